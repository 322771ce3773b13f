// The line texts of the cross-section tables: ground lines "平距;高差|..." or "X;Y;H|...", wall
// outlines "坡度;高度或宽度|..." and slope templates "坡度;高差;控制|...".

#include "crosssection/section_strings.h"
#include "crosssection/slope_template.h"
#include "geometry/number_text.h"
#include "platform/c_locale.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace {

const char* const kFormatMessage =
    "数据输入格式有误，格式应为“坡度;高度或宽度|坡度;高度或宽度”，即坡度与高度或宽度间以分号分隔，各组“坡度;高度或宽度”间以“|”号分隔。坡度仅需输入1：m中的m值，垂直时输入0，水平可输大于或等于1000的数，m值大于1时应输入宽度，否则输入高差。";
const char* const kZeroMessage = "数据输入有误，“坡度”后的“高度或宽度”不可输0。";

// One expected point. Outlines use it as a step of width and height, ground lines as offset and
// elevation.
struct OutlineStep {
    double x;
    double y;
};

} // namespace

TEST(ParseSlopeSegments, StepsAndFaultsOfEveryForm)
{
    struct Case {
        const char* text;
        const char* error;          // empty: success
        std::vector<OutlineStep> steps;    // what the list holds afterwards
    };
    // For |m| up to 1 the second number is a height: 0.5;-2 gives width |0.5 * -2| = 1. Above 1 it
    // is a width: -1.5;3 gives height 3 / -1.5 = -2. From 1000 on the step is level, and the sign
    // of the slope is dropped. Closing bars are harmless, but an empty group before a filled one
    // is a format fault.
    const Case cases[] = {
        {"1000;2", "", {{2, 0}}},
        {"-1500;-3", "", {{-3, 0}}},
        {"1.5;3", "", {{3, 2}}},
        {"-1.5;3", "", {{3, -2}}},
        {"0.5;-2", "", {{1, -2}}},
        {"-2;4", "", {{4, -2}}},
        {"1;1", "", {{1, 1}}},          // |m| = 1 is still a height
        {"0;-1.5", "", {{0, -1.5}}},
        {"1000;2|", "", {{2, 0}}},
        {" 1 000 ; 2 |0.5;\t-2||", "", {{2, 0}, {1, -2}}},
        {"", "", {}},
        {"||", "", {}},
        {"1;0", kZeroMessage, {}},
        {"1000;2|0.5;0.0000001", kZeroMessage, {{2, 0}}},   // parsed units stay
        {"1;2;3", kFormatMessage, {}},
        {"1000;2|5", kFormatMessage, {{2, 0}}},
        {"|1000;2", kFormatMessage, {}},
        {"1000;2||0;1", kFormatMessage, {{2, 0}}},
        // The slope is 1:m, no grade; a number that does not read whole is refused.
        {"1000;2|2%;3", "“2%”不是有效的数值", {{2, 0}}},
        {"1.5x;3", "“1.5x”不是有效的数值", {}},
        {"1.5;3O", "“3O”不是有效的数值", {}},
    };
    for (const Case& c : cases) {
        CArray<CDataUnit> units;
        // A stale unit that no expected list contains: it shows that the list is emptied even for
        // an empty text or a fault in the first group.
        units.Add(CDataUnit{9.0, 9.0, 9.0, 9});
        EXPECT_EQ(ParseSlopeSegments(c.text, units), CString(c.error)) << c.text;
        // Stops here on a wrong count, since the loop below indexes the expected steps by the
        // parsed size.
        ASSERT_EQ(units.GetSize(), static_cast<int>(c.steps.size())) << c.text;
        for (int i = 0; i < units.GetSize(); ++i) {
            EXPECT_DOUBLE_EQ(units[i].x, c.steps[i].x) << c.text << " step " << i;
            EXPECT_DOUBLE_EQ(units[i].y, c.steps[i].y) << c.text << " step " << i;
            // An outline has no control height or type; both stay 0 in this parser.
            EXPECT_EQ(units[i].dHeight, 0.0);
            EXPECT_EQ(units[i].nType, 0);
        }
    }
}

TEST(SplitLineGroups, BlanksGoAndOnlySingleByteBarsEndAGroup)
{
    struct Case {
        const char* text;
        std::vector<const char*> groups;
    };
    // With its blanks removed the third text reads 1;2|3;4||. Empty groups at the end are dropped,
    // whereas one between two filled groups is kept, so that a parser can still see the fault.
    const Case cases[] = {
        {"", {}},
        {"|||", {}},
        {" 1 ; 2\t|\r\n3;4 | |", {"1;2", "3;4"}},
        {"1;2||3;4", {"1;2", "", "3;4"}},
        // The trail byte of "東" is the byte of "|": it neither splits nor is stripped.
        {"1;東|2;東", {"1;東", "2;東"}},
        {"1;東", {"1;東"}},
    };
    for (const Case& c : cases) {
        CStringArray groups;
        SplitLineGroups(c.text, groups);
        ASSERT_EQ(groups.GetSize(), static_cast<int>(c.groups.size())) << c.text;
        for (int i = 0; i < groups.GetSize(); ++i)
            EXPECT_EQ(groups[i], CString(c.groups[i])) << c.text;
    }
}

// The reader is checked against the slower path of SplitLineGroups, SplitString and atof_c: the
// same groups, the same fields and the same numbers. A change to either path has to keep the two
// in step.
TEST(CLineGroupReader, ReadsTheFieldsASplitGivesAndTheirNumbersAsTheCLibrary)
{
    // Plain numbers in every spelling the fast reading takes, and what it leaves to the C library:
    // exponents, signs, hexadecimal, trailing letters, too many digits or decimals, double-byte
    // characters, blanks.
    const char* const texts[] = {
        "1.75;1234.5|3.5;-0.25|-0;.5|5.;007.125|-.5;12",
        "1e3;+2|0x1A;3abc|1.123456789;12345678901234567|1234567890.1234567;-1234567890.12345",
        "9007199254740993;-99999999999999999999|0.00000001;-;.",
        "1;東|2;東;3|;|4",
        " 1 ; 2 |3;4\t|",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const CString line(text);
        CStringArray groups;
        SplitLineGroups(line, groups);
        CLineGroupReader reader(line);
        int g = 0;
        // g counts the groups the reader gives. The check inside the loop catches one too many,
        // the comparison after it one too few.
        for (CLineGroup group; reader.Next(group); ++g) {
            ASSERT_LT(g, groups.GetSize());
            CStringArray fields;
            SplitString(groups[g], fields, ';');
            ASSERT_EQ(group.count, fields.GetSize()) << groups[g];
            // count tells how many fields the group has, which may be more than the reader keeps,
            // so the loop is bounded by both.
            for (int f = 0; f < group.count && f < CLineGroup::kFieldsRead; ++f) {
                EXPECT_EQ(CString(std::string(group.fields[f])), fields[f]);
                // Bits are compared because -0.0 == 0.0 holds for doubles; a lost sign in "-0"
                // would pass an ordinary comparison.
                EXPECT_EQ(std::bit_cast<std::uint64_t>(group.Number(f)),
                          std::bit_cast<std::uint64_t>(atof_c(fields[f].GetString())))
                    << fields[f];
            }
        }
        EXPECT_EQ(g, groups.GetSize());
    }
}

TEST(ParseGroundLinePoints, OffsetAndHeightTypesAndTheirFaults)
{
    const char* const kPairFormat =
        "数据输入格式有误，单行输入方式的格式应为“平距;高差|平距;高差”，即平距与高差间以分号分隔，各组“平距;高差”间以“|”号分隔，或切换到多行输入方式下进行输入。";
    const char* const kPairIncomplete =
        "数据输入有误，测量点的平距与高差（或高程）应当输入完整。可在“项目”中设置为其它数据类型。";
    const char* const kXyzFormat =
        "数据输入格式有误，单行输入方式的格式应为“X;Y;H|X;Y;H……”，即坐标X、坐标Y、高程H间以分号分隔，各组三维坐标间以“|”号分隔，或切换到多行输入方式下进行输入。";
    const char* const kXydzFormat =
        "数据输入格式有误，单行输入方式的格式应为“X;Y;高差|X;Y;高差……”，即坐标X、Y、高差间以分号分隔，各组“X;Y;高差”间以“|”号分隔，或切换到多行输入方式下进行输入。";
    const char* const kXyzIncomplete =
        "数据输入有误，您选择的是三维坐标格式，测量点的X、Y、H或高差应当输入完整。可在“项目”中设置为其它数据类型。";
    // The centre stake stands at (1000, 2000), its ground at 100.
    const double c = 100.0;
    // Offset type 0 counts from the centre, 1 from the point before, and 2 takes plane
    // coordinates. Height type 0 is a difference from the centre, 1 one from the point before, and
    // 2 an elevation as it stands.
    struct Case {
        const char* text;
        int offsetType;
        int heightType;
        const char* error;
        std::vector<OutlineStep> points;   // offset, elevation; the centre point first
    };
    // With types 1 and 1, 2;-0.5|3;-1 adds up to offset 5 and elevation 98.5. The centre point
    // comes first once there is a group to read, and after a fault it stays with the points read
    // before it. A text without groups yields no point at all. Heights 0.00005 apart at one offset
    // count as a repeated point.
    const Case cases[] = {
        {"", 0, 2, "", {}},
        {"|||", 0, 2, "", {}},
        {"3;0.5|3;0.5", 0, 0, "", {{0, c}, {3, c + 0.5}}},
        {" 3 ; 0.5 | 3;0.50005 |", 0, 0, "", {{0, c}, {3, c + 0.5}}},
        {"2;-0.5|3;-1", 1, 1, "", {{0, c}, {2, c - 0.5}, {5, c - 1.5}}},
        {"2;99|-1;98.5", 0, 2, "", {{0, c}, {2, 99}, {-1, 98.5}}},
        // A blank or a closing "|" anywhere, in the first eight bytes or after them.
        {"2;99|-1\t;98.5", 0, 2, "", {{0, c}, {2, 99}, {-1, 98.5}}},
        {"2;99|-1;98.5|", 0, 2, "", {{0, c}, {2, 99}, {-1, 98.5}}},
        {"2;99|-1;98.5 ", 0, 2, "", {{0, c}, {2, 99}, {-1, 98.5}}},
        // A repeated point is dropped, so the next one counts from the point before it.
        {"2;1|0;0|1;1", 1, 1, "", {{0, c}, {2, c + 1}, {3, c + 2}}},
        {"0;0|1;0", 0, 0, "", {{0, c}, {1, c}}},
        {"1;2;3", 0, 2, kPairFormat, {{0, c}}},
        {"1;2|5", 1, 2, kPairFormat, {{0, c}, {1, 2}}},
        {"1;", 0, 2, kPairIncomplete, {{0, c}}},
        {";1", 0, 2, kPairIncomplete, {{0, c}}},
        // Coordinates: the offset is the plane distance from the centre stake, 3-4-5.
        {"1003;2004;98|997;1996;-1", 2, 2, "", {{0, c}, {5, 98}, {5, -1}}},
        {"1003;2004;-2|1006;2008;1", 2, 1, "", {{0, c}, {5, c - 2}, {10, c - 1}}},
        {"1003;2004", 2, 2, kXyzFormat, {{0, c}}},
        {"1003;2004", 2, 0, kXydzFormat, {{0, c}}},
        {"1003;2004;1;1", 2, 1, kXydzFormat, {{0, c}}},
        {"1003;;1", 2, 2, kXyzIncomplete, {{0, c}}},
    };
    for (const Case& k : cases) {
        CArray<CDataUnit> points;
        // A leftover point that has to be gone afterwards, also when the text is empty.
        points.Add(CDataUnit{9.0, 9.0, 9.0, 9});
        EXPECT_EQ(ParseGroundLinePoints(k.text, points, k.offsetType, k.heightType, c, 1000.0, 2000.0),
                  CString(k.error))
            << k.text;
        ASSERT_EQ(points.GetSize(), static_cast<int>(k.points.size())) << k.text;
        for (int i = 0; i < points.GetSize(); ++i) {
            EXPECT_NEAR(points[i].x, k.points[i].x, 1e-12) << k.text << " point " << i;
            EXPECT_NEAR(points[i].y, k.points[i].y, 1e-12) << k.text << " point " << i;
            EXPECT_EQ(points[i].dHeight, 0.0);
            EXPECT_EQ(points[i].nType, 0);
        }
    }
}

// The third field sets the type: 0 for free or nothing, 1 for 强制, 2 for 变坡, 3 for 最大, and 4 for 最小
// or a bare number. Types 3 and 4 also store a height without its sign.
TEST(ParseSlopeTemplate, ControlFieldsAndTheirLimits)
{
    struct Case {
        const char* text;
        const char* error;   // empty: parsed into steps
        std::vector<CDataUnit> steps;
    };
    const char* const kMaxTooLow = "数据输入有误，控制类型为“最大坡高”控制，此时后面的最大坡高应大于正常坡高。";
    const char* const kMinOnFlat = "数据输入有误，控制类型为“最小坡高”控制，此边坡不应为平台，正常坡高不应太小。";
    // Here 1:m always takes a height, unlike in the wall outlines: 1.5;-6 gives width 1.5 * 6 = 9.
    // A slope in percent takes a width instead: -3%;2 gives height -0.06. A limit has to differ
    // clearly from the normal height: for 6, a maximum of 6.002 passes and 6.0005 does not. 自由
    // wins over a 最大 in the same field.
    const Case cases[] = {
        {"", "", {}},
        {"|||", "", {}},
        {"0%;1", "", {{1, 0, 0, 0}}},
        {"-3%;2|0;-1", "", {{2, -0.06, 0, 0}, {0, -1, 0, 0}}},
        {"1.5;-6;最大8", "", {{9, -6, 8, 3}}},
        {"1.5;-6;最大-8", "", {{9, -6, 8, 3}}},
        {"1;6;2", "", {{6, 6, 2, 4}}},
        {"1;6;最小2", "", {{6, 6, 2, 4}}},
        {"1;6; 强制 ;x", "", {{6, 6, 0, 1}}},
        {"1;6;自由最大", "", {{6, 6, 0, 0}}},
        {"1;6;变坡|1;6;", "", {{6, 6, 0, 2}, {6, 6, 0, 0}}},
        {"1;6;最大6", kMaxTooLow, {}},
        {"1;6;最大6.002|1;6;最大6.0005", kMaxTooLow, {{6, 6, 6.002, 3}}},
        {"0%;1;最小0.05", kMinOnFlat, {}},
        {"0%;1;最大5", "数据输入有误，控制类型为“最大坡高”控制，此边坡不应为平台，正常坡高不应太小。", {}},
        {"1;6;最小5.9995", "数据输入有误，控制类型为“最小坡高”控制，该最小坡高应小于正常坡高。", {}},
    };
    for (const Case& c : cases) {
        CArray<CDataUnit> steps;
        EXPECT_EQ(ParseSlopeTemplate(c.text, steps), CString(c.error)) << c.text;
        // Steps parsed before the fault stay in the list, so the size is checked for the refused
        // texts as well.
        ASSERT_EQ(steps.GetSize(), static_cast<int>(c.steps.size())) << c.text;
        for (int i = 0; i < steps.GetSize(); ++i) {
            EXPECT_NEAR(steps[i].x, c.steps[i].x, 1e-12) << c.text << " step " << i;
            EXPECT_NEAR(steps[i].y, c.steps[i].y, 1e-12) << c.text << " step " << i;
            EXPECT_NEAR(steps[i].dHeight, c.steps[i].dHeight, 1e-12) << c.text << " step " << i;
            EXPECT_EQ(steps[i].nType, c.steps[i].nType) << c.text << " step " << i;
        }
    }
}
