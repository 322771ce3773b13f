#include "geometry/aci_palette.h"
#include "geometry/random_in_range.h"
#include "geometry/small_utilities.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(AciPalette, FixedColoursHuesAndGreys)
{
    struct Case {
        int index;
        int r, g, b;
    };
    const Case cases[] = {
        {0, 255, 255, 255}, {1, 255, 0, 0}, {2, 255, 255, 0}, {3, 0, 255, 0},
        {4, 0, 255, 255}, {5, 0, 0, 255}, {6, 255, 0, 255}, {7, 0, 0, 0},
        {8, 128, 128, 128}, {9, 192, 192, 192},
        {10, 255, 0, 0}, {11, 255, 128, 128}, {12, 166, 0, 0}, {16, 76, 0, 0},
        {20, 255, 64, 0}, {21, 255, 159, 128}, {22, 166, 41, 0},
        // Hue 120 (green), 240 (blue) and 345, from the HSV formula by hand.
        {90, 0, 255, 0}, {171, 128, 128, 255}, {240, 255, 0, 64}, {249, 38, 19, 24},
        {250, 84, 84, 84}, {251, 118, 118, 118}, {254, 221, 221, 221}, {255, 255, 255, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const COLORREF colour = AciToRgb(c.index);
        EXPECT_EQ(colour, RGB(c.r, c.g, c.b));
        EXPECT_EQ(colour >> 24, 0u);
    }
    EXPECT_EQ(AciToRgb(5), 0x00FF0000u);  // 0x00BBGGRR
    EXPECT_EQ(AciToRgb(-1), AciToRgb(0));
    EXPECT_EQ(AciToRgb(256), AciToRgb(0));
}

TEST(RandomNumbers, SeededSequenceRepeatsTheRuntimeGenerator)
{
    // The first values of the classic runtime generator after seed 1.
    SeedRandom(1);
    for (int expected : {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464})
        EXPECT_EQ(NextRandom(), expected);

    SeedRandom(12345);
    const int first = NextRandom();
    const int second = NextRandom();
    SeedRandom(12345);
    EXPECT_EQ(NextRandom(), first);
    EXPECT_EQ(NextRandom(), second);

    SeedRandom(7);
    for (int i = 0; i < 100000; ++i) {
        const int value = NextRandom();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, kRandomMax);
    }
}

TEST(RandomNumbers, RandomInRange)
{
    SeedRandom(1);
    EXPECT_DOUBLE_EQ(RandomInRange(10.0, 20.0), 10.0 + 10.0 * 41 / 32767.0);
    EXPECT_DOUBLE_EQ(RandomInRange(-1.0, 1.0), -1.0 + 2.0 * 18467 / 32767.0);
    // Equal limits draw nothing: the sequence goes on where it was.
    EXPECT_EQ(RandomInRange(5.0, 5.0), 5.0);
    EXPECT_EQ(RandomInRange(5.0, 5.0 + 1e-11), 5.0);
    EXPECT_EQ(NextRandom(), 6334);

    SeedRandom(99);
    for (int i = 0; i < 1000; ++i) {
        const double value = RandomInRange(3.0, -2.0);
        ASSERT_LE(value, 3.0);
        ASSERT_GE(value, -2.0);
    }
}

TEST(SmallUtilities, CompareWithTolerance)
{
    EXPECT_EQ(CompareWithTolerance(1.0, 1.0005, 0.001), 0);
    EXPECT_EQ(CompareWithTolerance(1.0, 1.1, 0.001), -1);
    EXPECT_EQ(CompareWithTolerance(1.1, 1.0, 0.001), 1);
    EXPECT_EQ(CompareWithTolerance(2.0, 2.5, 0.5), 0);  // the tolerance itself still counts as equal
    EXPECT_EQ(CompareWithTolerance(-3.0, -3.0, 0.0), 0);
}

TEST(SmallUtilities, AnsiToUtf8)
{
    // GBK 中文 is D6 D0 CE C4; UTF-8 is E4 B8 AD E6 96 87.
    const CString utf8 = AnsiToUtf8(CString("\xD6\xD0\xCE\xC4 K1+200"));
    EXPECT_EQ(utf8.str(), "\xE4\xB8\xAD\xE6\x96\x87 K1+200");
    EXPECT_EQ(AnsiToUtf8("plain").str(), "plain");
    EXPECT_TRUE(AnsiToUtf8("").IsEmpty());
    EXPECT_EQ(AnsiToUtf8("點").str(), "\xE9\xBB\x9E");
}

} // namespace

namespace {

// A cell written by QuoteCsvField comes back whole from SplitCsvLine: a comma inside a cell must
// not split it into two columns.
TEST(CsvFields, QuotedCellsRoundTripAndPlainLinesSplitAsBefore)
{
    struct Case {
        const char* line;
        std::vector<const char*> fields;
    } cases[] = {
        {"a, b ,,c,", {"a", "b", "", "c", ""}},
        {"\"a,b\",c", {"a,b", "c"}},
        {"x,\"say \"\"hi\"\"\",\"\"", {"x", "say \"hi\"", ""}},
        {" \"q\" ,1", {"q", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        CStringArray fields;
        SplitCsvLine(c.line, fields);
        ASSERT_EQ(fields.GetSize(), static_cast<int>(c.fields.size()));
        for (int i = 0; i < fields.GetSize(); ++i)
            EXPECT_EQ(fields[i], c.fields[i]);
    }
    for (const char* cell : {"plain", "a,b", "say \"hi\"", "控,一"}) {
        SCOPED_TRACE(cell);
        CStringArray fields;
        SplitCsvLine(QuoteCsvField(cell) + "," + QuoteCsvField(cell), fields);
        ASSERT_EQ(fields.GetSize(), 2);
        EXPECT_EQ(fields[0], cell);
        EXPECT_EQ(fields[1], cell);
    }
    EXPECT_EQ(QuoteCsvField("plain"), "plain");
    EXPECT_EQ(QuoteCsvField("a\"b"), "\"a\"\"b\"");
}

} // namespace
