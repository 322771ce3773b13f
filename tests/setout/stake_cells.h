#pragma once
// Reading back the numbers and station texts of a stake-out table in the setting-out tests.

#include "platform/c_locale.h"
#include "platform/cstring.h"

inline double Number(const CString& text)
{
    return atof_c(text);
}

// The station of a station text "K0+020.000" or "-K0+015.000".
inline double StationOf(const CString& text)
{
    const bool negative = text[0] == '-';
    const int plus = text.Find('+');
    const double station = Number(text.Mid(negative ? 2 : 1)) * 1000.0 + Number(text.Mid(plus + 1));
    return negative ? -station : station;
}
