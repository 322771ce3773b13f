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

// Runs a Python script with the file's path as sys.argv[1] (and the others' after it); its output
// lines.
inline std::vector<std::string> RunPythonOnFile(const CString& path, const QString& script,
                                                const std::vector<CString>& others = {})
{
    QStringList arguments = {"-c", script, ToQtPath(path)};
    for (const CString& other : others)
        arguments.append(ToQtPath(other));
    QProcess python;
    // The interpreter of the Debian package, whatever python3 the PATH finds first.
    python.start("/usr/bin/python3", arguments);
    EXPECT_TRUE(python.waitForFinished(60000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    std::vector<std::string> lines;
    for (const QByteArray& line : python.readAllStandardOutput().split('\n'))
        if (!line.isEmpty())
            lines.push_back(line.toStdString());
    return lines;
}

// Python defining load(path, **options): openpyxl's reading of the workbook as the spreadsheet
// program, which knows the extensions the branches of a group of alternatives (mc:AlternateContent)
// require, reads it: each group stands as its first branch (its fallback when it has none).
// openpyxl itself passes such a group over, and so counts a list of formats holding one short.
inline const char* const kOpenpyxlLoad = R"(import io, sys, zipfile, openpyxl
import xml.etree.ElementTree as ET
COMPATIBILITY = '{http://schemas.openxmlformats.org/markup-compatibility/2006}'
def _branches(element):
    children = []
    for child in element:
        if child.tag == COMPATIBILITY + 'AlternateContent':
            branch = child.find(COMPATIBILITY + 'Choice')
            if branch is None:
                branch = child.find(COMPATIBILITY + 'Fallback')
            children.extend([] if branch is None else list(branch))
        else:
            children.append(child)
    element[:] = children
    for child in children:
        _branches(child)
def load(path, **options):
    with zipfile.ZipFile(path) as package:
        parts = [(name, package.read(name)) for name in package.namelist()]
    if not any(b'AlternateContent' in data for name, data in parts):
        return openpyxl.load_workbook(path, **options)
    resolved = io.BytesIO()
    with zipfile.ZipFile(resolved, 'w') as package:
        for name, data in parts:
            if name.endswith('.xml') and b'AlternateContent' in data:
                root = ET.fromstring(data)
                _branches(root)
                data = ET.tostring(root)
            package.writestr(name, data)
    return openpyxl.load_workbook(resolved, **options)
)";

// Runs a Python script with openpyxl on the workbook, loaded as `book` by load(); its output lines.
inline std::vector<std::string> RunOpenpyxl(const CString& path, const char* script)
{
    return RunPythonOnFile(path, QString(kOpenpyxlLoad) + "book = load(sys.argv[1])\n" + script);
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
