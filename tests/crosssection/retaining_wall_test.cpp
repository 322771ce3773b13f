// The retaining-wall record: the derived area and exposed point of its outline, its check rules
// in order, and its height.

#include "wall_records.h"

#include <gtest/gtest.h>

namespace {

// The same points as kOutline the other way round.
const char* const kReversed = "1000; 0.4 | 0.25; -1.5 | 1000; -0.875 | 0; 1.5 | 1000; 0.1";

} // namespace

TEST(RetainingWall, ExampleToeWallIsValidWithItsExposedPointOnTheBatteredFace)
{
    CHdm::CDqMb wall = Wall("护脚墙", kOutline, "0.7");
    EXPECT_EQ(wall.Check(), CString());
    ASSERT_EQ(wall.m_arrOutline.GetSize(), 5);
    // Shoelace over the five corners.
    const double xs[] = {0.0, -0.1, -0.1, 0.775, 0.4};
    const double ys[] = {0.0, 0.0, -1.5, -1.5, 0.0};
    double twiceArea = 0.0;
    for (int i = 0; i < 5; ++i)
        twiceArea += xs[i] * ys[(i + 1) % 5] - xs[(i + 1) % 5] * ys[i];
    EXPECT_GT(wall.m_dArea, 0.0);
    EXPECT_NEAR(wall.m_dArea, twiceArea / 2.0, 1e-12);
    // The face runs from (0.775, -1.5) to (0.4, 0); the level -0.7 lies 0.8 above its foot.
    EXPECT_NEAR(wall.m_dExposedX, 0.775 - 0.8 / 1.5 * 0.375, 1e-12);
    EXPECT_DOUBLE_EQ(wall.m_dExposedY, -0.7);
    EXPECT_EQ(wall.m_nExposedSegment, 3);

    double height = 0.0;
    ASSERT_TRUE(wall.GetWallHeight(height));
    EXPECT_DOUBLE_EQ(height, 1.5);
}

TEST(RetainingWall, ExposedPointAtASegmentEndAndOfACuttingWall)
{
    // A level within 0.001 of a rising segment's end takes that end.
    CHdm::CDqMb wall = Wall("路肩墙", kOutline, "0.0005");
    EXPECT_EQ(wall.Check(), CString());
    EXPECT_EQ(wall.m_nExposedSegment, 3);
    EXPECT_DOUBLE_EQ(wall.m_dExposedX, 0.4);

    // A cutting wall takes its highest segment start, the first of equally high ones, with no
    // exposed height typed.
    // (0, 0), (0, -2), (1.5, -2), (1.5, 1), (1, 1), back to (0, 0).
    CHdm::CDqMb cut = Wall("路堑墙", "0;-2|1000;1.5|0;3|1000;-0.5|-1;-1");
    EXPECT_EQ(cut.Check(), CString());
    EXPECT_EQ(cut.m_nExposedSegment, 3);
    EXPECT_DOUBLE_EQ(cut.m_dExposedX, 1.5);
    EXPECT_DOUBLE_EQ(cut.m_dExposedY, 1.0);
    CHdm::CDqMb flatTop = Wall("路堑墙", "1000;-1|0;-1|1000;1|0;1");
    EXPECT_EQ(flatTop.Check(), CString());
    EXPECT_EQ(flatTop.m_nExposedSegment, 0);
    EXPECT_DOUBLE_EQ(flatTop.m_dExposedY, 0.0);
}

TEST(RetainingWall, CheckReportsTheFirstFailingRule)
{
    struct Case {
        CHdm::CDqMb wall;
        const char* message;
    };
    const Case cases[] = {
        {Wall("护脚墙", kOutline, "0.7", "", ""), "挡墙名称必须输入。"},
        {Wall("", kOutline), "挡墙类型必须选择。"},
        {Wall("路堤墙", "1;2;3"),
         "数据输入格式有误，格式应为“坡度;高度或宽度|坡度;高度或宽度”，即坡度与高度或宽度间以分号分隔，各组“坡度;高度或宽度”间以“|”号分隔。坡度仅需输入1：m中的m值，垂直时输入0，水平可输大于或等于1000的数，m值大于1时应输入宽度，否则输入高差。"},
        {Wall("路堤墙", "1000;1|0;0"), "数据输入有误，“坡度”后的“高度或宽度”不可输0。"},
        {Wall("护脚墙", kReversed, "0.7"),
         "标准挡墙以右侧挡墙为样板输入，且数据输入顺序为逆时针，请在“数据”栏按右键在对话框中根据情况按“反向”或“反序”进行调整。"},
        {Wall("路肩墙", kOutline, "", "1"), "挡墙类型不为“路堤墙”，填土高度请勿输入。"},
        {Wall("护脚墙", kOutline, "0.7", "0.5"), "挡墙类型不为“路堤墙”，填土高度请勿输入。"},
        {Wall("路堑墙", kOutline, "0.7"), "挡墙类型为“路堑墙”，外露高度请勿输入。"},
        {Wall("护脚墙", kOutline), "挡墙类型为“护脚墙”，外露高度必须输入。"},
        {Wall("护脚墙", kOutline, "2"), "挡墙输入有外露高度，但该高度不正确，应在挡墙总高度范围内。"},
        {Wall("路堤墙", "", "1"), "挡墙输入有外露高度，但该高度不正确，应在挡墙总高度范围内。"},
        // A fill height that reads as 0 is no fill height, for a toe wall too.
        {Wall("护脚墙", kOutline, "0.7", "0"), ""},
        {Wall("路肩墙", kOutline, "", "0.00005"), ""},
        {Wall("路堤墙", kOutline, "", "3"), ""},
        {Wall("路堤墙", ""), ""},
    };
    for (const Case& c : cases) {
        CHdm::CDqMb wall = c.wall;
        EXPECT_EQ(wall.Check(), CString(c.message))
            << wall.m_strType.GetString() << " " << wall.m_strOutline.GetString();
    }
}

TEST(RetainingWall, EmptyOutlineHasNoAreaAndNoHeight)
{
    CHdm::CDqMb wall = Wall("路堤墙", "");
    wall.m_dArea = 5.0;
    EXPECT_EQ(wall.Check(), CString());
    EXPECT_EQ(wall.m_dArea, 0.0);
    EXPECT_EQ(wall.m_nExposedSegment, -1);
    double height = 7.0;
    EXPECT_FALSE(wall.GetWallHeight(height));
    EXPECT_EQ(height, 7.0);
}

TEST(RetainingWall, ResetReturnsToTheNewState)
{
    CHdm::CDqMb wall = Wall("护脚墙", kOutline, "0.7", "0");
    ASSERT_EQ(wall.Check(), CString());
    wall.Reset();
    EXPECT_EQ(wall.m_strName + wall.m_strType + wall.m_strFillHeight + wall.m_strExposedHeight +
                  wall.m_strOutline,
              CString());
    EXPECT_EQ(wall.m_dFillHeight + wall.m_dArea + wall.m_dExposedX + wall.m_dExposedY, 0.0);
    EXPECT_EQ(wall.m_nExposedSegment, -1);
    EXPECT_EQ(wall.m_arrOutline.GetSize(), 0);
}
