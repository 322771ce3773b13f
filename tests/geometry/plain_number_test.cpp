/*
 * Checks ReadPlainNumber in two ways: fixed texts are compared with strtod and strtol, and random
 * texts with ReadByBytes, a plain loop that serves as the reference. Both readers take a cursor by
 * reference and move it, so the tests judge where reading stopped as well as what was read.
 * Doubles are compared by their bits, which tells -0.0 from 0.0 and allows no rounding difference.
 */
#include "geometry/plain_number.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <random>
#include <string>

namespace {

// The reader one byte at a time, the second algorithm the word-wise reader must agree with.
bool ReadByBytes(const char*& p, const char* end, long& whole, double& value)
{
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const bool negative = p < end && *p == '-';
    if (negative)
        ++p;
    const char* const digits = p;
    whole = 0;
    // At most 18 digits are taken, which keeps whole below 10^18 and inside a 64-bit long; a 19th
    // digit is left at p.
    for (; p < end && isDigit(*p) && p - digits < 18; ++p)
        whole = whole * 10 + (*p - '0');
    value = static_cast<double>(whole);
    if (p < end && *p == '.') {
        const char* const point = p++;
        long fraction = 0;
        for (; p < end && isDigit(*p) && p - point <= kPlainNumberDecimals; ++p)
            fraction = fraction * 10 + (*p - '0');
        // p stands one past the last decimal, so the point itself is subtracted.
        const long decimals = p - point - 1;
        // Fifteen digits in total stay below 2^53, so the joined integer is an exact double.
        // 1234567890.123456 has 10 + 6 = 16 and is refused, as is a point with no digit on either
        // side.
        if ((point - digits) + decimals > 15 || (point == digits && decimals == 0))
            return false;
        // For 7.25 this is (7 * 100 + 25) / 100: one division, hence one rounding, as strtod
        // gives.
        value = static_cast<double>(whole * kPlainNumberScales[decimals] + fraction) /
                static_cast<double>(kPlainNumberScales[decimals]);
    } else if (p == digits) {
        return false;
    }
    if (negative) {
        whole = -whole;
        // Negating the double, not the integer, is what gives "-0" its -0.0.
        value = -value;
    }
    return true;
}

} // namespace

TEST(PlainNumber, ReadsAsTheCLibraryReads)
{
    // Lengths around the eight bytes read at once, the text ending inside a number or after it.
    for (const char* text : {"1234.567;", "0.5", "-0", "1234567.12345678|", "123456789012345678", "-7.25;1",
                             "99999999", "3.14159265", "10000000.0000001;"}) {
        const std::string s(text);
        const char* p = s.data();
        long whole = 0;
        double value = 0.0;
        ASSERT_TRUE(ReadPlainNumber(p, s.data() + s.size(), whole, value)) << text;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(std::strtod(text, nullptr)))
            << text;
        EXPECT_EQ(whole, std::strtol(text, nullptr, 10)) << text;
        EXPECT_EQ(p - s.data(), static_cast<long>(s.find_first_of(";|") == std::string::npos ? s.size()
                                                                                             : s.find_first_of(";|")))
            << text;
    }
    for (const char* text : {"", "-", ".", "-.", ";1", "1234567890.123456", "0.123456789;"}) {
        const std::string s(text);
        const char* p = s.data();
        long whole = 0;
        double value = 0.0;
        const bool read = ReadPlainNumber(p, s.data() + s.size(), whole, value);
        // Success is allowed here if the cursor stops short of the end, since a caller can then
        // see that text is left over.
        EXPECT_TRUE(!read || p != s.data() + s.size()) << text;
    }
}

TEST(PlainNumber, WordsReadAsBytesRead)
{
    // Digits, points, signs, separators and the bytes just outside the digits, also past 0x80, read
    // from every place of texts up to well beyond two words: verdict, end, whole part and value.
    const std::string alphabet = std::string("0123456789012345678901234567890123456789..-;|e ") + '/' + ':' +
                                 static_cast<char>(0xB0) + static_cast<char>(0xBA) + static_cast<char>(0x81);
    std::mt19937 random(11);
    for (int i = 0; i < 20000; ++i) {
        std::string text(random() % 28, ' ');
        for (char& c : text)
            c = alphabet[random() % alphabet.size()];
        // from also takes the value text.size(), which tests an empty range.
        for (size_t from = 0; from <= text.size(); ++from) {
            const char* end = text.data() + text.size();
            const char* p = text.data() + from;
            const char* q = p;
            long whole = 0;
            long expectedWhole = 0;
            double value = 0.0;
            double expectedValue = 0.0;
            const bool read = ReadPlainNumber(p, end, whole, value);
            ASSERT_EQ(read, ReadByBytes(q, end, expectedWhole, expectedValue)) << text << " from " << from;
            // The cursor must agree after a refusal too, whereas whole and value are compared only
            // after a successful read.
            ASSERT_EQ(p, q) << text << " from " << from;
            if (read) {
                ASSERT_EQ(whole, expectedWhole) << text << " from " << from;
                ASSERT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(expectedValue))
                    << text << " from " << from;
            }
        }
    }
}
