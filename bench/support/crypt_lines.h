#pragma once
// The reference of the section benchmarks: a section's lines written and read through
// `CCryptFile` alone, with the same key, nothing parsed or kept.

#include "model/crypt_file.h"

#include <vector>

inline std::vector<CString> LinesOf(const CString& path)
{
    CCryptFile file;
    file.Open(path, CFile::modeRead);
    std::vector<CString> lines;
    CString line;
    while (file.ReadString(line, TRUE))
        lines.push_back(line);
    return lines;
}

inline void WriteLines(const std::vector<CString>& lines, const CString& path, const char* password)
{
    CCryptFile out;
    out.Open(path, CFile::modeCreate | CFile::modeWrite);
    out.SetKey(password);
    for (const CString& line : lines)
        out.WriteString(line + "\n", TRUE);
    out.Close();
}

inline int ReadLines(const CString& path, const char* password)
{
    CCryptFile in;
    in.Open(path, CFile::modeRead);
    in.SetKey(password);
    CString line;
    int read = 0;
    while (in.ReadString(line, TRUE))
        ++read;
    in.Close();
    return read;
}
