#pragma once
// Number text is always written and read with the C library's "C" locale, whatever locale the
// toolkit set for the process: the decimal point is "." in every project file and table.

#include <locale.h>

#include <string_view>

// Switches the calling thread to the C locale for the scope's lifetime.
class CLocaleScope {
public:
    CLocaleScope();
    ~CLocaleScope();
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

    static locale_t Handle();

private:
    locale_t m_previous;
};

// The C library's number reading: leading white space skipped, the longest numeric prefix taken,
// 0 for an empty or non-numeric text.
double atof_c(const char* text);
int atoi_c(const char* text);
long atol_c(const char* text);
double strtod_c(const char* text, char** end);

// A number given as a text (typed, read from a file, entered in a dialog) read whole: a sign,
// decimal digits with at most one point and, where exponent is set, a decimal exponent, and nothing
// else (no blanks, hexadecimal, "inf" or "nan"), of a finite value. False, value untouched, for any
// other text: the C library would read part of it, or a number no computation can use.
bool ReadWholeDecimal(std::string_view text, bool exponent, double& value);
