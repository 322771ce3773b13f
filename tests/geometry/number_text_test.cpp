#include "geometry/number_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(NumberText, FormatDouble)
{
    struct Case {
        double value;
        int precision;
        BOOL showPlus;
        const char* expected;
    };
    const Case cases[] = {
        {2.5, 3, TRUE, "+2.500"},
        {2.5, -3, FALSE, "2.5"},
        {3.0, -2, FALSE, "3"},
        {120.0, -8, FALSE, "120"},   // zeros of the integer part stay
        {0.0, -8, FALSE, "0"},
        {-0.5, -8, FALSE, "-0.5"},
        {1234.5678, 2, FALSE, "1234.57"},
        {-1.6, 0, TRUE, "-2"},
        {2.0, -2, TRUE, "+2"},
        {1e20, -1, FALSE, "100000000000000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(FormatDouble(c.value, c.precision, c.showPlus), CString(c.expected));
    }
    EXPECT_EQ(FormatDouble(7.126, 2), "7.13");
    EXPECT_EQ(FormatInt(-42), "-42");
    EXPECT_EQ(FormatInt(0), "0");
}

TEST(NumberText, RoundToDecimalsRoundsHalvesAwayFromZero)
{
    EXPECT_DOUBLE_EQ(RoundToDecimals(2.5, 0), 3.0);
    EXPECT_DOUBLE_EQ(RoundToDecimals(-2.5, 0), -3.0);
    EXPECT_DOUBLE_EQ(RoundToDecimals(1234.5, -2), 1200.0);
    EXPECT_DOUBLE_EQ(RoundToDecimals(1.23456, 3), 1.235);
    EXPECT_DOUBLE_EQ(RoundToDecimals(-1.23446, 3), -1.234);
}

std::vector<CString> Split(const CString& text, char separator)
{
    CStringArray fields;
    fields.Add("stale");  // the array is emptied first
    SplitString(text, &fields, separator);
    return std::vector<CString>(fields.begin(), fields.end());
}

TEST(NumberText, SplitStringKeepsEmptyFields)
{
    struct Case {
        const char* text;
        char separator;
        std::vector<CString> fields;
    };
    const Case cases[] = {
        {"a, b,,c,", ',', {"a", "b", "", "c", ""}},
        {",x", ',', {"", "x"}},
        {",", ',', {"", ""}},
        {" ", ',', {""}},
        {"", ',', {}},
        {"  left  |\tright\t", '|', {"left", "\tright\t"}},  // only spaces are trimmed
        {"1;2;;", ';', {"1", "2", "", ""}},
        {"no separator", ',', {"no separator"}},
        // The second byte of these characters is the separator byte; they never split.
        {"東|質", '|', {"東", "質"}},
        {"東", '|', {"東"}},
        {"東|", '|', {"東", ""}},
        {"億質東", '|', {"億質東"}},
        {"運\\禱", '\\', {"運", "禱"}},
        {"禱", '\\', {"禱"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Split(c.text, c.separator), c.fields);
    }
    CStringArray fields;
    SplitString("a,b", fields, ',');
    EXPECT_EQ(fields.GetSize(), 2);
}

TEST(NumberText, IsNumericText)
{
    for (const char* text : {"-12.5", "+3", "0", "-", "+", ".", "12.", ".5"})
        EXPECT_TRUE(IsNumericText(text)) << text;
    for (const char* text : {"", "1.2.3", "1e5", "12-", " 1", "1 ", "+-1", "１", "12点"})
        EXPECT_FALSE(IsNumericText(text)) << text;
}

} // namespace
