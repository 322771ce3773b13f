#pragma once
// The one spelling of a number that the writers of model texts, CASS files and ground lines use,
// read in one pass without the C library.

#include "platform/byte_words.h"

#include <bit>
#include <cstdint>
#include <iterator>

// Decimals the reader takes; a number with more is left to the C library.
constexpr int kPlainNumberDecimals = 8;
// 10^k for the decimals the reader takes.
inline constexpr long kPlainNumberScales[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
static_assert(std::size(kPlainNumberScales) == kPlainNumberDecimals + 1);

// The number the lowest count (1 to 8) bytes of digits spell, values 0 to 9, the first byte the
// most significant digit: moved to the top bytes, zeros before them, then summed in pairs, fours
// and eights.
inline long SumOfDigits(uint64_t digits, int count)
{
    uint64_t sum = digits << (8 * (8 - count));
    sum = sum * 10 + (sum >> 8);
    sum = (((sum & 0x000000FF000000FF) * (100 + (1000000ULL << 32))) +
           (((sum >> 16) & 0x000000FF000000FF) * (1 + (10000ULL << 32)))) >>
          32;
    return static_cast<long>(sum);
}

// The top bit of each byte of word that is no digit, each byte judged alone.
inline uint64_t NonDigitBytes(uint64_t word)
{
    const uint64_t below = ~((word | kTopBits) - kEachByte * '0') & ~word & kTopBits;
    const uint64_t above = (((word & ~kTopBits) + kEachByte * (0x80 - ':')) | word) & kTopBits;
    return below | above;
}

// Up to most digits from p on, each taken into number as number * 10 + digit; p is left after
// them. Eight bytes are judged and summed at once where the text has them, so that a number's
// length steers no loop.
inline void ReadPlainDigits(const char*& p, const char* end, long most, long& number)
{
    const char* const first = p;
    while (end - p >= 8 && most - (p - first) >= 8) {
        const uint64_t word = LoadWord(p);
        const uint64_t digits = word - kEachByte * '0';
        // A byte below '0' borrows, one above '9' carries into its top bit; the bytes before the
        // first such byte are digits and pass nothing on, so the lowest top bit marks it.
        const uint64_t others = (digits | (word + kEachByte * (0x80 - ':'))) & kTopBits;
        const int count = others == 0 ? 8 : std::countr_zero(others) / 8;
        if (count == 0)
            return;
        number = number * kPlainNumberScales[count] + SumOfDigits(digits, count);
        p += count;
        if (count < 8)
            return;
    }
    for (; p < end && *p >= '0' && *p <= '9' && p - first < most; ++p)
        number = number * 10 + (*p - '0');
}

// A number as the writers spell it, [-]digits[.digits], read from p on; p is left where it ends.
// Up to 15 digits with no more than kPlainNumberDecimals decimals: the digits and the power of ten
// are exact doubles, so one division gives the value the C library reads. whole is the part before
// the point, as the C library reads an integer from the same text. False for any other spelling,
// which is left to the C library.
inline bool ReadPlainNumber(const char*& p, const char* end, long& whole, double& value)
{
    constexpr int kMostDigits = 15;
    const bool negative = p < end && *p == '-';
    if (negative)
        ++p;
    // Most numbers of a ground line or a model text, "12.35" or "1234.567", have their point and
    // their end inside one word: both parts are summed from it, with no loop.
    if (end - p >= 8) {
        const uint64_t word = LoadWord(p);
        const uint64_t others = NonDigitBytes(word);
        const int point = std::countr_zero(others) / 8;
        const int stop = std::countr_zero(others & (others - 1)) / 8;
        if (point > 0 && stop < 8 && stop > point + 1 && p[point] == '.') {
            const uint64_t digitValues = word & (kEachByte * 0x0F);
            const int decimals = stop - point - 1;
            whole = SumOfDigits(digitValues, point);
            // The digits either side of the point closed up are summed once for the value; the
            // whole part alone is summed only where a caller reads it.
            const uint64_t wholeBytes = (uint64_t{1} << (8 * point)) - 1;
            const uint64_t joined = (digitValues & wholeBytes) | ((digitValues >> 8) & ~wholeBytes);
            value = static_cast<double>(SumOfDigits(joined, stop - 1)) / static_cast<double>(kPlainNumberScales[decimals]);
            p += stop;
            if (negative) {
                whole = -whole;
                value = -value;
            }
            return true;
        }
    }
    const char* const digits = p;
    whole = 0;
    ReadPlainDigits(p, end, 18, whole);
    value = static_cast<double>(whole);
    if (p < end && *p == '.') {
        const char* const point = p++;
        long fraction = 0;
        ReadPlainDigits(p, end, kPlainNumberDecimals, fraction);
        const long decimals = p - point - 1;
        if ((point - digits) + decimals > kMostDigits || (point == digits && decimals == 0))
            return false;
        value = static_cast<double>(whole * kPlainNumberScales[decimals] + fraction) / static_cast<double>(kPlainNumberScales[decimals]);
    } else if (p == digits) {
        return false;
    }
    if (negative) {
        whole = -whole;
        value = -value;   // "-0" is a number of its own
    }
    return true;
}
