#pragma once
// Small helpers shared by many subsystems.

#include "platform/cstring.h"

// 0 when a and b differ by at most the tolerance, else +1 when a > b and -1 otherwise.
int CompareWithTolerance(double a, double b, double tolerance);
// The UTF-8 bytes of a GBK text, for output that needs UTF-8.
CString AnsiToUtf8(const CString& text);
