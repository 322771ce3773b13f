// Numbers typed into tables and read from project files follow the C library's reading whatever
// locale the desktop sets: leading number taken, empty or non-numeric text reads as 0.

#include "platform/c_locale.h"
#include "test_support.h"

#include <gtest/gtest.h>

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
