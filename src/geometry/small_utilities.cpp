#include "geometry/small_utilities.h"

#include "platform/codepage.h"

#include <cmath>

int CompareWithTolerance(double a, double b, double tolerance)
{
    if (std::fabs(a - b) <= tolerance)
        return 0;
    return a - b > 0.0 ? 1 : -1;
}

CString AnsiToUtf8(const CString& text)
{
    return CString(GbkToUtf8(text.str()));
}
