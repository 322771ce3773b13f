// Numbers typed into tables and read from project files follow the C library's reading whatever
// locale the desktop sets: leading number taken, empty or non-numeric text reads as 0.

#include "platform/c_locale.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>

namespace {

void ExpectCReading()
{
    struct Case {
        const char* text;
        double value;
        int integer;
    };
    const Case cases[] = {
        {"1500.208", 1500.208, 1500},
        {"  -12.5abc", -12.5, -12},
        {"", 0.0, 0},
        {"abc", 0.0, 0},
        {"1,5", 1.0, 1},
        {"3e2", 300.0, 3},
        {"+7", 7.0, 7},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(atof_c(c.text), c.value) << c.text;
        EXPECT_EQ(atoi_c(c.text), c.integer) << c.text;
    }
    char* end = nullptr;
    const char* text = "12.5;3";
    EXPECT_DOUBLE_EQ(strtod_c(text, &end), 12.5);
    EXPECT_EQ(end, text + 4);
    EXPECT_DOUBLE_EQ(atof_c(nullptr), 0.0);

    // Value and end as the C library gives them, in the forms it alone reads too.
    const char* const texts[] = {"-.5",   ".",      "-",       "1e",      "1e+",     " \t-3.5e2x", "0x1p3",
                                 "-0X10", "inf",    "-nan",    "1e400",   "-1e400",  "1e-400",  "4.9e-324",
                                 "+-1",   "--1",    "1..2",    "1.5e-3.2", "007",    "-0",      "0.1e+",
                                 "12345678901234567890123", "1.7976931348623157e308", "\v\f9"};
    for (const char* t : texts) {
        char* expectedEnd = nullptr;
        const double expected = strtod_l(t, &expectedEnd, CLocaleScope::Handle());
        const double value = strtod_c(t, &end);
        EXPECT_EQ(end, expectedEnd) << t;
        if (std::isnan(expected))
            EXPECT_TRUE(std::isnan(value)) << t;
        else
            EXPECT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << t << ": " << value;
        EXPECT_EQ(atol_c(t), strtol_l(t, nullptr, 10, CLocaleScope::Handle())) << t;
    }
    // Short decimals, the survey form, bit for bit as the C library reads them: up to 15 digits
    // and on both sides of that, point anywhere, some with a tail.
    std::mt19937_64 random(15);
    constexpr double kUntouched = 0.5;
    for (int n = 0; n < 20000; ++n) {
        const int digits = 1 + static_cast<int>(random() % 17);
        std::string t = random() % 4 == 0 ? "-" : "";
        const int point = static_cast<int>(random() % (digits + 1));
        for (int i = 0; i < digits; ++i) {
            if (i == point)
                t += '.';
            t += static_cast<char>('0' + random() % 10);
        }
        if (n % 5 == 0)
            t += n % 10 == 0 ? "e3" : ";1";
        char* expectedEnd = nullptr;
        const double expected = strtod_l(t.c_str(), &expectedEnd, CLocaleScope::Handle());
        const double value = strtod_c(t.c_str(), &end);
        ASSERT_EQ(end, expectedEnd) << t;
        ASSERT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << t << ": " << value;
        // Read whole, the same value, or nothing for a text the C library reads only part of.
        const bool whole = *expectedEnd == '\0';
        for (const bool exponent : {true, false}) {
            double read = 0.5;
            const bool taken = whole && (exponent || t.find('e') == std::string::npos);
            ASSERT_EQ(ReadWholeDecimal(t, exponent, read), taken) << t;
            ASSERT_EQ(std::memcmp(&read, taken ? &expected : &kUntouched, sizeof read), 0) << t << ": " << read;
        }
    }
    for (const char* t : {"9223372036854775807", "9223372036854775808", "-9223372036854775808",
                          "-99999999999999999999", " +42,7", "-0012x"})
        EXPECT_EQ(atol_c(t), strtol_l(t, nullptr, 10, CLocaleScope::Handle())) << t;
}

} // namespace

TEST(CNumberReading, FollowsTheCLibrary)
{
    ExpectCReading();
}

TEST(CNumberReading, IgnoresACommaDecimalLocale)
{
    CommaLocaleScope comma;
    ASSERT_TRUE(comma.Available()) << "no comma-decimal locale: run the tests through ctest once";
    ASSERT_DOUBLE_EQ(std::atof("1,5"), 1.5);  // the locale really is in force
    ExpectCReading();
}
