#pragma once
// Office files read back by independent readers: the Debian package's openpyxl for workbooks,
// Python's own zipfile and ElementTree for anything else.

#include "platform/cstring.h"
#include "platform/file_paths.h"

#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Runs a Python script with the file's path as sys.argv[1]; its output lines.
inline std::vector<std::string> RunPythonOnFile(const CString& path, const QString& script)
{
    QProcess python;
    // The interpreter of the Debian package, whatever python3 the PATH finds first.
    python.start("/usr/bin/python3", {"-c", script, ToQtPath(path)});
    EXPECT_TRUE(python.waitForFinished(60000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    std::vector<std::string> lines;
    for (const QByteArray& line : python.readAllStandardOutput().split('\n'))
        if (!line.isEmpty())
            lines.push_back(line.toStdString());
    return lines;
}

// Runs a Python script with openpyxl on the workbook, loaded as `book`; its output lines.
inline std::vector<std::string> RunOpenpyxl(const CString& path, const char* script)
{
    return RunPythonOnFile(path, QString("import openpyxl, sys\n"
                                         "book = openpyxl.load_workbook(sys.argv[1])\n")
                                     + script);
}

// The cell values of every worksheet as openpyxl reads them: "title|v|v|..." per sheet (UTF-8),
// empty cells left out, a number marked with "#".
inline std::vector<std::string> ReadBackWithOpenpyxl(const CString& path)
{
    return RunOpenpyxl(path, "for sheet in book:\n"
                             "    values = [('#%s' % v if isinstance(v, (int, float)) else str(v))"
                             " for row in sheet.iter_rows(values_only=True) for v in row if v is not None]\n"
                             "    print('|'.join([sheet.title] + values))\n");
}
