// The wall-outline chain "坡度;高度或宽度|...": one step per group, the slope m of 1:m deciding
// which of the two increments is typed.

#include "crosssection/section_strings.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const char* const kFormatMessage =
    "数据输入格式有误，格式应为“坡度;高度或宽度|坡度;高度或宽度”，即坡度与高度或宽度间以分号分隔，各组“坡度;高度或宽度”间以“|”号分隔。坡度仅需输入1：m中的m值，垂直时输入0，水平可输大于或等于1000的数，m值大于1时应输入宽度，否则输入高差。";
const char* const kZeroMessage = "数据输入有误，“坡度”后的“高度或宽度”不可输0。";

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
    };
    for (const Case& c : cases) {
        CArray<CDataUnit> units;
        units.Add(CDataUnit{9.0, 9.0, 9.0, 9});
        EXPECT_EQ(ParseSlopeSegments(c.text, units), CString(c.error)) << c.text;
        ASSERT_EQ(units.GetSize(), static_cast<int>(c.steps.size())) << c.text;
        for (int i = 0; i < units.GetSize(); ++i) {
            EXPECT_DOUBLE_EQ(units[i].x, c.steps[i].x) << c.text << " step " << i;
            EXPECT_DOUBLE_EQ(units[i].y, c.steps[i].y) << c.text << " step " << i;
            EXPECT_EQ(units[i].dHeight, 0.0);
            EXPECT_EQ(units[i].nType, 0);
        }
    }
}
