#include "platform/c_locale.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <system_error>

locale_t CLocaleScope::Handle()
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return cLocale;
}

CLocaleScope::CLocaleScope() : m_previous(uselocale(Handle())) {}

CLocaleScope::~CLocaleScope() { uselocale(m_previous); }

namespace {

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// Moves past leading white space and a sign; says whether the sign was a minus.
bool SkipSpaceAndSign(const char*& p)
{
    while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
        ++p;
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-')
        ++p;
    return negative;
}

// The characters a decimal number can hold after its sign.
bool MayContinueNumber(char c)
{
    return IsDecimalDigit(c) || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
}

// A number of at most 15 digits and no exponent, the common form of survey values: its digits as
// an integer and the power of ten it is divided by are both exact doubles, so the division's one
// rounding gives the nearest double, the value from_chars gives, at a fraction of its cost. Read up
// to end, or, where end is null, up to the first character that is no digit.
bool ReadShortDecimal(const char* p, const char* end, const char*& stop, double& value)
{
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    constexpr int kMostDigits = 15;
    const auto is = [end](const char* at, bool (*test)(char)) { return (!end || at < end) && test(*at); };
    const auto point = [](char c) { return c == '.'; };
    const auto exponent = [](char c) { return c == 'e' || c == 'E'; };
    uint64_t digits = 0;
    int count = 0, decimals = 0;
    for (; is(p, IsDecimalDigit); ++p) {
        if (++count > kMostDigits)
            return false;
        digits = digits * 10 + static_cast<uint64_t>(*p - '0');
    }
    if (is(p, point)) {
        for (++p; is(p, IsDecimalDigit); ++p, ++decimals) {
            if (++count > kMostDigits)
                return false;
            digits = digits * 10 + static_cast<uint64_t>(*p - '0');
        }
    }
    if (count == 0 || is(p, exponent))
        return false;
    stop = p;
    value = static_cast<double>(digits) / kPowersOfTen[decimals];
    return true;
}

} // namespace

double strtod_c(const char* text, char** end)
{
    if (!text)
        text = "";
    // Tables read hundreds of thousands of numbers: a plain decimal number goes through
    // from_chars, several times faster than the C library and giving the same value. Hexadecimal,
    // infinity, NaN and a value out of range are left to the C library.
    const char* p = text;
    const bool negative = SkipSpaceAndSign(p);
    const bool hexadecimal = p[0] == '0' && (p[1] == 'x' || p[1] == 'X');
    if ((IsDecimalDigit(*p) || *p == '.') && !hexadecimal) {
        // Bounded by the number's own characters, so that reading a long line number by number
        // stays linear.
        double value = 0.0;
        const char* stop = nullptr;
        if (ReadShortDecimal(p, nullptr, stop, value)) {
            if (end)
                *end = const_cast<char*>(stop);
            return negative ? -value : value;
        }
        const char* last = p;
        while (MayContinueNumber(*last))
            ++last;
        const auto [longStop, error] = std::from_chars(p, last, value);
        if (error == std::errc()) {
            if (end)
                *end = const_cast<char*>(longStop);
            return negative ? -value : value;
        }
    }
    return strtod_l(text, end, CLocaleScope::Handle());
}

double atof_c(const char* text) { return strtod_c(text, nullptr); }

long atol_c(const char* text)
{
    if (!text)
        text = "";
    // As for strtod_c: plain decimal digits are read here; a value out of range, which the C
    // library clamps, is left to it.
    const char* p = text;
    const bool negative = SkipSpaceAndSign(p);
    unsigned long magnitude = 0;
    int digits = 0;
    for (; IsDecimalDigit(*p) && digits < 18; ++p, ++digits)
        magnitude = magnitude * 10 + static_cast<unsigned long>(*p - '0');
    if (!IsDecimalDigit(*p))
        return negative ? -static_cast<long>(magnitude) : static_cast<long>(magnitude);
    return strtol_l(text, nullptr, 10, CLocaleScope::Handle());
}

int atoi_c(const char* text) { return static_cast<int>(atol_c(text)); }

bool ReadWholeDecimal(std::string_view text, bool exponent, double& value)
{
    // from_chars reads a minus but no plus, and "inf" or "nan" after either: the sign and what
    // follows it are judged here, the digits, the point and the exponent where they are read.
    const size_t at = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (at == text.size() || !(IsDecimalDigit(text[at]) || text[at] == '.'))
        return false;
    const char* const end = text.data() + text.size();
    double read = 0.0;
    if (const char* shortStop = nullptr; ReadShortDecimal(text.data() + at, end, shortStop, read) && shortStop == end) {
        value = text[0] == '-' ? -read : read;
        return true;
    }
    const auto [stop, error] = std::from_chars(text.data() + (text[0] == '+'), end, read,
                                               exponent ? std::chars_format::general : std::chars_format::fixed);
    if (stop != end)
        return false;
    // Beyond what a double holds either way: read as the C library reads it, infinite or nearly 0.
    if (error == std::errc::result_out_of_range)
        read = atof_c(std::string(text).c_str());
    if (!std::isfinite(read))
        return false;
    value = read;
    return true;
}
