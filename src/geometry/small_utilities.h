#pragma once
// Small helpers shared by many subsystems.

#include "platform/cstring.h"
#include "platform/cstringarray.h"

// 0 when a and b differ by at most the tolerance, else +1 when a > b and -1 otherwise.
int CompareWithTolerance(double a, double b, double tolerance);
// The UTF-8 bytes of a GBK text, for output that needs UTF-8.
CString AnsiToUtf8(const CString& text);
// A cell of a comma-separated line: quoted when it holds a comma, a quote or a line break, its
// quotes doubled, so that spreadsheets and our own reader keep it one cell.
CString QuoteCsvField(const CString& text);
// A comma-separated line cut into its fields as SplitString cuts it, except that a field in
// double quotes is one field without its quotes, a doubled quote inside it standing for one.
void SplitCsvLine(const CString& line, CStringArray& fields);
