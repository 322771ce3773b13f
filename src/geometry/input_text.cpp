#include "geometry/input_text.h"

#include "platform/c_locale.h"

#include <cmath>

namespace {

bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads digits from at on; false when there is none.
bool SkipDigits(const CString& text, int& at)
{
    const int from = at;
    while (at < text.GetLength() && IsAsciiDigit(text[at]))
        ++at;
    return at > from;
}

bool SkipChar(const CString& text, int& at, char c)
{
    if (at < text.GetLength() && text[at] == c) {
        ++at;
        return true;
    }
    return false;
}

// Digits with at most one point, at least one digit, from at to the end of the text.
bool IsDecimalTail(const CString& text, int at, bool point)
{
    const bool whole = SkipDigits(text, at);
    bool fraction = false;
    if (point && SkipChar(text, at, '.'))
        fraction = SkipDigits(text, at);
    return (whole || fraction) && at == text.GetLength();
}

bool WithinLimit(double value, double limit)
{
    return std::isfinite(value) && std::fabs(value) <= limit;
}

} // namespace

const CInputLimit* InputLimitOfHeading(const CString& heading)
{
    for (const CInputLimit& entry : kInputLimits)
        if (heading.Find(entry.headingWord) >= 0)
            return &entry;
    return nullptr;
}

double InputLimit(const CString& heading)
{
    const CInputLimit* entry = InputLimitOfHeading(heading);
    return entry ? entry->limit : kInputLimit;
}

bool IsInputNumber(const CString& text, InputSign sign, bool point, double limit)
{
    int at = 0;
    if (sign != InputSign::None && !SkipChar(text, at, '-') && sign == InputSign::Either)
        SkipChar(text, at, '+');
    return IsDecimalTail(text, at, point) && WithinLimit(atof_c(text), limit);
}

bool IsInputStation(const CString& text, double limit)
{
    int at = 0;
    SkipChar(text, at, '*');
    if (!SkipChar(text, at, '-'))
        SkipChar(text, at, '+');
    CString digits = text.Mid(at);
    if (SkipChar(text, at, 'K')) {
        // The kilometres and the metres read as one number, as the station is read.
        const int kilometres = at;
        if (!SkipDigits(text, at))
            return false;
        digits = text.Mid(kilometres, at - kilometres);
        if (SkipChar(text, at, '+'))
            digits += text.Mid(at);
        else
            digits = text.Mid(kilometres);
    }
    return IsDecimalTail(text, at, true) && WithinLimit(atof_c(digits), limit);
}

bool IsInputAngle(const CString& text, bool sign)
{
    CString rest = text;
    if (sign && rest.Left(1) == "-")
        rest.Delete(0);
    for (const char* mark : {"°", "′", "″"})
        rest.Replace(mark, "");
    for (int i = 0; i < rest.GetLength(); ++i) {
        const char c = rest[i];
        if (!IsAsciiDigit(c) && c != ' ' && c != '.' && c != ':' && c != '\'' && c != '"')
            return false;
    }
    return true;
}
