#include "geometry/angle_text.h"

#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "geometry/printf_number.h"
#include "platform/c_locale.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace {

// The degree sign of the system code page.
const char kDegreeSign[] = "°";
const char kSecondsMark = '"';

struct Dms {
    double degrees;  // whole units, held as doubles so that no magnitude overflows an int
    double minutes;
    double seconds;
};

// Truncation that never yields -0, which would print as "-0".
double WholePart(double value)
{
    return std::trunc(value) + 0.0;
}

// Splits a ddd.mmss magnitude; the 0.001 nudges keep a typed 29.99999 from losing a unit.
Dms SplitDmsValue(double magnitude)
{
    Dms dms;
    dms.degrees = WholePart(magnitude + 0.001);
    const double minutes = (magnitude - dms.degrees) * 100.0;
    dms.minutes = WholePart(minutes + 0.001);
    dms.seconds = (minutes - dms.minutes) * 100.0;
    if (dms.seconds < 0.0)
        dms.seconds = 0.0;
    return dms;
}

// Splits a non-negative angle in degrees by truncation, without nudges.
Dms SplitDegrees(double degrees)
{
    Dms dms;
    dms.degrees = WholePart(degrees);
    const double minutes = (degrees - dms.degrees) * 60.0;
    dms.minutes = WholePart(minutes);
    dms.seconds = (minutes - dms.minutes) * 60.0;
    if (dms.seconds < 0.0)
        dms.seconds = 0.0;
    return dms;
}

void CarryMinutes(Dms& dms)
{
    if (dms.minutes >= 60) {
        dms.degrees += 1;
        dms.minutes -= 60;
        if (dms.degrees >= 360)
            dms.degrees -= 360;
    }
}

// The angle texts below are assembled in one string with the digits printf would spell, without
// printf: sheets write an azimuth a row.

// Whether a value is a whole number the digits below spell as printf would: not negative, not
// -0, below 10^15.
bool IsShortWhole(double value)
{
    return value >= 0.0 && value < 1e15 && !std::signbit(value) && value == std::trunc(value);
}

// A short whole value's digits, padded to width at least, written from `to`; where they end.
char* WriteWhole(char* to, double value, int width, char pad)
{
    char digits[24];
    char* const end = std::to_chars(digits, std::end(digits), static_cast<std::uint64_t>(value)).ptr;
    for (int i = static_cast<int>(end - digits); i < width; ++i)
        *to++ = pad;
    for (const char* d = digits; d != end; ++d)
        *to++ = *d;
    return to;
}

// An integral value as "%*.0f" (pad ' ') or "%0*.0f" (pad '0') spells it, at most 3 wide.
void AppendWhole(CString& text, double value, int width, char pad)
{
    if (!IsShortWhole(value)) {
        text.AppendFormat(pad == '0' ? "%0*.0f" : "%*.0f", width, value);
        return;
    }
    char bytes[24];
    text += CString(bytes, static_cast<int>(WriteWhole(bytes, value, width, pad) - bytes));
}

// Degrees (at least degreesWidth wide, at most 3), the separator, minutes and the separator before
// the seconds; the seconds rounded to decimals with the carries into minutes and degrees, always
// with two integer digits, and without their point for the compact form.
void AppendDms(CString& text, Dms dms, int decimals, int degreesWidth, const char* separator,
               const char* secondsSeparator, bool secondsPoint)
{
    const double half = 0.5 * PowerOfTen(-decimals);
    if (60.0 - dms.seconds <= half) {
        dms.minutes += 1;
        dms.seconds = 0.0;
    }
    CarryMinutes(dms);
    const bool secondsZero = half < 10.0 - dms.seconds;
    // The usual angle, assembled in one piece: sheets write an azimuth a row, and adding it piece
    // by piece cost more than its digits.
    if (IsShortWhole(dms.degrees) && IsShortWhole(dms.minutes) && decimals <= 20 && std::isfinite(dms.seconds) &&
        std::fabs(dms.seconds) < 1e6) {
        CString digits;
        FormatDoubleInto(digits, std::fabs(dms.seconds), decimals);
        // Digits, separators (two bytes at most each), a zero, a sign and the seconds.
        char bytes[96];
        char* to = WriteWhole(bytes, dms.degrees, degreesWidth, ' ');
        for (const char* c = separator; *c; ++c)
            *to++ = *c;
        to = WriteWhole(to, dms.minutes, 2, '0');
        for (const char* c = secondsSeparator; *c; ++c)
            *to++ = *c;
        if (secondsZero)
            *to++ = '0';
        if (std::signbit(dms.seconds))
            *to++ = '-';
        for (const char c : digits.view())
            if (c != '.' || secondsPoint)
                *to++ = c;
        text += CString(bytes, static_cast<int>(to - bytes));
        return;
    }
    AppendWhole(text, dms.degrees, degreesWidth, ' ');
    text += separator;
    AppendWhole(text, dms.minutes, 2, '0');
    text += secondsSeparator;
    const int seconds = text.GetLength();
    if (secondsZero)
        text += '0';
    AppendPrintfFixed(text, dms.seconds, decimals);
    if (!secondsPoint) {
        const int point = text.Find('.', seconds);
        if (point >= 0)
            text.Delete(point);
    }
}

const char* StyleSeparator(int style)
{
    switch (style) {
    case AngleStyleBlanks:
        return " ";
    case AngleStyleSymbols:
        return kDegreeSign;
    case AngleStyleColons:
        return ":";
    default:
        return ".";
    }
}

} // namespace

double DmsToRadian(double dms)
{
    const Dms parts = SplitDmsValue(std::fabs(dms));
    const double radians =
        (parts.seconds / 3600.0 + parts.minutes / 60.0 + parts.degrees) / kDegreesPerRadian;
    return dms < 0.0 ? -radians : radians;
}

double RadianToDms(double radians)
{
    double angle = std::fabs(radians);
    NormalizeAngle(&angle);
    const Dms parts = SplitDegrees(angle * kDegreesPerRadian);
    const double dms = parts.degrees + parts.minutes / 100.0 + parts.seconds / 10000.0;
    return radians < 0.0 ? -dms : dms;
}

CString FormatDmsValue(double dms, int precision)
{
    CString text;
    if (dms < 0.0)
        text += '-';
    AppendDms(text, SplitDmsValue(std::fabs(dms)), std::abs(precision), 3, " ", " ", true);
    if (precision < 0)
        StripTrailingZeros(text);
    return text;
}

CString FormatAngle(double radians, int style, int precision, int keepSign)
{
    CString text;
    double angle = radians;
    if (style == AngleStyleDegrees || style == AngleStyleRadians) {
        if (!keepSign)
            NormalizeAngle(&angle);
        if (style == AngleStyleDegrees)
            AppendPrintfFixed(text, angle * kDegreesPerRadian, precision + 4);
        else
            AppendPrintfFixed(text, angle, precision + 6);
        return text;
    }
    if (style < AngleStyleCompact || style > AngleStyleColons)
        style = AngleStyleCompact;

    const bool negative = keepSign && angle < 0.0;
    if (negative) {
        angle = -angle;
        text += '-';
    }
    NormalizeAngle(&angle);
    Dms parts = SplitDegrees(angle * kDegreesPerRadian);
    // The sign of a compact angle stands right before its digits.
    const int degreesWidth = negative && style == AngleStyleCompact ? 0 : 3;

    if (precision <= -20) {
        if (parts.seconds >= 30.0)
            parts.minutes += 1;
        CarryMinutes(parts);
        AppendWhole(text, parts.degrees, degreesWidth, ' ');
        text += StyleSeparator(style);
        AppendWhole(text, parts.minutes, 2, '0');
        return text;
    }
    const int decimals = std::abs(precision);
    switch (style) {
    case AngleStyleBlanks:
        AppendDms(text, parts, decimals, degreesWidth, " ", " ", true);
        break;
    case AngleStyleSymbols:
        AppendDms(text, parts, decimals, degreesWidth, kDegreeSign, "'", true);
        text += kSecondsMark;
        break;
    case AngleStyleColons:
        AppendDms(text, parts, decimals, degreesWidth, ":", ":", true);
        break;
    default:
        AppendDms(text, parts, decimals, degreesWidth, ".", "", false);
        break;
    }
    if (precision < 0)
        StripTrailingZeros(text);
    return text;
}

namespace {

// The compact form "ddd.mmss" (a sign, digits, a point and digits, nothing else), which tables
// hold in the hundreds of thousands, read where it stands as the general reading below reads it;
// false for any other text.
bool ReadCompactAngle(std::string_view text, double& radians)
{
    const bool negative = !text.empty() && text[0] == '-';
    const std::string_view digits = text.substr(negative ? 1 : 0);
    const size_t point = digits.find('.');
    const std::string_view whole = digits.substr(0, point);
    std::string_view decimals = point == std::string_view::npos ? std::string_view() : digits.substr(point + 1);
    const auto allDigits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // At most nine whole digits: the degrees read as an int reads them.
    constexpr size_t kMostDecimals = 30;
    if (whole.empty() || whole.size() > 9 || decimals.size() > kMostDecimals || !allDigits(whole)
        || !allDigits(decimals))
        return false;
    int degrees = 0;
    std::from_chars(whole.data(), whole.data() + whole.size(), degrees);
    // Fewer than four decimals are padded with zeros; the seconds are the decimals after the
    // minutes' two, with their point after two of them.
    char padded[kMostDecimals + 4];
    decimals.copy(padded, decimals.size());
    size_t length = decimals.size();
    if (length < 4) {
        std::memcpy(padded + length, "0000", 4);
        length += 4;
    }
    const int minutes = (padded[0] - '0') * 10 + (padded[1] - '0');
    char secondsText[kMostDecimals + 6];
    std::memcpy(secondsText, padded + 2, 2);
    secondsText[2] = '.';
    std::memcpy(secondsText + 3, padded + 4, length - 4);
    secondsText[length - 1] = '\0';
    const double seconds = atof_c(secondsText);
    const double value = (minutes / 60.0 + degrees + seconds / 3600.0) / kDegreesPerRadian;
    radians = negative ? -value : value;
    return true;
}

} // namespace

double ParseAngleText(const CString& source)
{
    double compact = 0.0;
    if (ReadCompactAngle(source.view(), compact))
        return compact;
    CString text = source;
    text.Trim();
    if (text.IsEmpty())
        return 0.0;
    bool negative = false;
    if (text[0] == '-') {
        negative = true;
        text.Delete(0);
        text.TrimLeft();
    }
    if (text.Find(kDegreeSign) >= 0) {
        text.TrimRight(kSecondsMark);
        text.Replace(kDegreeSign, " ");
        text.Replace('\'', ' ');
    } else if (text.Find(':') >= 0) {
        text.Replace(':', ' ');
    }

    double degrees = 0.0;
    double minutes = 0.0;
    double seconds = 0.0;
    const int blank = text.Find(' ');
    if (blank >= 1) {
        degrees = atoi_c(text.Left(blank));
        CString rest = text.Mid(blank + 1);
        rest.TrimLeft();
        const int next = rest.Find(' ');
        if (next < 0) {
            minutes = atoi_c(rest);
        } else {
            minutes = atoi_c(rest.Left(next));
            CString secondsText = rest.Mid(next + 1);
            secondsText.TrimLeft();
            seconds = secondsText.IsEmpty() ? 0.0 : atof_c(secondsText);
        }
    } else {
        const int point = text.Find('.');
        CString decimals;
        if (point < 0) {
            degrees = atoi_c(text);
        } else {
            degrees = atoi_c(text.Left(point));
            decimals = text.Mid(point + 1);
        }
        if (decimals.GetLength() < 4)
            decimals += "0000";
        minutes = atoi_c(decimals.Left(2));
        CString secondsText = decimals.Mid(2);
        secondsText.Insert(secondsText.GetLength() < 2 ? secondsText.GetLength() : 2, '.');
        seconds = atof_c(secondsText);
    }

    const double radians = (minutes / 60.0 + degrees + seconds / 3600.0) / kDegreesPerRadian;
    return negative ? -radians : radians;
}
