#pragma once
// The one spelling of a number that the writers of model texts, CASS files and ground lines use,
// read in one pass without the C library.

#include <cstdint>
#include <iterator>

// Decimals the reader takes; a number with more is left to the C library.
constexpr int kPlainNumberDecimals = 8;

// A number as the writers spell it, [-]digits[.digits], read from p on; p is left where it ends.
// Up to 15 digits with no more than kPlainNumberDecimals decimals: the digits and the power of ten
// are exact doubles, so one division gives the value the C library reads. whole is the part before
// the point, as the C library reads an integer from the same text. False for any other spelling,
// which is left to the C library.
inline bool ReadPlainNumber(const char*& p, const char* end, long& whole, double& value)
{
    static constexpr long kScales[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
    static_assert(std::size(kScales) == kPlainNumberDecimals + 1);
    constexpr int kMostDigits = 15;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const bool negative = p < end && *p == '-';
    if (negative)
        ++p;
    const char* const digits = p;
    whole = 0;
    for (; p < end && isDigit(*p) && p - digits < 18; ++p)
        whole = whole * 10 + (*p - '0');
    value = static_cast<double>(whole);
    if (p < end && *p == '.') {
        const char* const point = p++;
        long fraction = 0;
        for (; p < end && isDigit(*p) && p - point <= kPlainNumberDecimals; ++p)
            fraction = fraction * 10 + (*p - '0');
        const long decimals = p - point - 1;
        if ((point - digits) + decimals > kMostDigits || (point == digits && decimals == 0))
            return false;
        value = static_cast<double>(whole * kScales[decimals] + fraction) / static_cast<double>(kScales[decimals]);
    } else if (p == digits) {
        return false;
    }
    if (negative) {
        whole = -whole;
        value = -value;   // "-0" is a number of its own
    }
    return true;
}
