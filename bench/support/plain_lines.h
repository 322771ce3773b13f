#pragma once
// The reference of the file benchmarks: the lines of a file written and read with the plain file
// class alone, nothing parsed or kept; timed, as the benchmarks that use it time their own work, in
// the thread's processor seconds.

#include "platform/cfile.h"
#include "process_memory.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// The lines of a file, each kept with its line feed and a terminating zero, ready for a plain
// WriteString each.
inline std::vector<char> LinesOf(const CString& path)
{
    CStdioFile file(path, CFile::modeRead);
    std::vector<char> lines;
    CString line;
    while (file.ReadString(line)) {
        lines.insert(lines.end(), line.GetString(), line.GetString() + line.GetLength());
        lines.push_back('\n');
        lines.push_back('\0');
    }
    return lines;
}

inline double PlainWrite(const std::vector<char>& lines, const CString& path)
{
    const double start = ThreadCpuSeconds();
    CStdioFile file(path, CFile::modeCreate | CFile::modeWrite);
    for (size_t at = 0; at < lines.size(); at += std::char_traits<char>::length(&lines[at]) + 1)
        file.WriteString(&lines[at]);
    file.Close();
    return ThreadCpuSeconds() - start;
}

// The seconds of a plain read; the number of lines in count.
inline double PlainRead(const CString& path, long& count)
{
    const double start = ThreadCpuSeconds();
    CStdioFile file(path, CFile::modeRead);
    CString line;
    count = 0;
    while (file.ReadString(line))
        ++count;
    benchmark::DoNotOptimize(count);
    return ThreadCpuSeconds() - start;
}
