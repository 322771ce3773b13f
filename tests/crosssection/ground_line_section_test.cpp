// Ground lines drawn as typed, before any design: one stake or the whole computation range, the
// labels, grid, centre line and texts of each (at 1:200 with text height 20, T = 0.48).

#include "capped_section_fixture.h"

#include "geometry/number_text.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr double kT = 0.48;
constexpr const char* kChooseRow = "请在数据窗口选择一行横断面数据，并点击“全显”命令查看图形。";
constexpr const char* kOutsideRange = "该断面不位于在项目设置中指定的计算区间内。";

class GroundLineSection : public CappedSectionTest {
protected:
    void SetUp() override
    {
        CappedSectionTest::SetUp();
        // Offsets and heights both from the centre point.
        m_model.m_nGroundOffsetType = 0;
        m_model.m_nGroundHeightType = 0;
        m_model.m_bDrawGrid = 0;
        m_model.m_bPrepared = 1;
    }

    // Stake i at chainage 1000 + 20 i with centre ground cE and the two typed ground lines; the
    // computation range covers every stake given so far.
    void Stake(int i, double cE, const char* left, const char* right)
    {
        if (m_model.m_arDmx.GetSize() <= i)
            m_model.m_arDmx.SetSize(i + 1);
        CHdm::CStrDmx& row = m_model.m_arDmx[i];
        row.m_strGroundL = left;
        row.m_strGroundR = right;
        CHdm::CDDmSj& section = Section(i);
        section.m_Zh.station = 1000.0 + 20.0 * i;
        section.m_dGroundElev = cE;
        m_model.m_nCalcFirst = 0;
        m_model.m_nCalcLast = i;
    }

    std::vector<double> Numbers(int alignment) const
    {
        std::vector<double> numbers;
        for (const CDrawView::CText* text : Texts("网格"))
            if (text->m_nAlign == alignment)
                numbers.push_back(atof(text->m_strText.GetString()));
        return numbers;
    }
    static std::vector<double> Sorted(std::vector<double> values)
    {
        std::sort(values.begin(), values.end());
        return values;
    }
};

TEST_F(GroundLineSection, OneStakeAtItsOrigin)
{
    Stake(0, 90.0, "", "");
    Stake(1, 100.0, "5;-1|12;2", "4;1|9;0");
    ASSERT_EQ(m_view.GetScale(), 200.0);
    ASSERT_EQ(m_view.GetTextHeight(), 20.0);
    m_model.DrawGroundLineSection(1, 10.0, 30.0);

    EXPECT_EQ(m_view.GetDrawingKind(), 18);
    EXPECT_TRUE(m_view.m_strNoDrawingText.IsEmpty());
    // Single mode keeps the elevations: X = v + dX, Y = dY -/+ h.
    const auto left = Polylines("横断面左地面线");
    const auto right = Polylines("横断面右地面线");
    ASSERT_EQ(left.size(), 1u);
    ASSERT_EQ(right.size(), 1u);
    ExpectPoints(left[0], {{110.0, 30.0}, {109.0, 25.0}, {112.0, 18.0}}, "left ground");
    ExpectPoints(right[0], {{110.0, 30.0}, {111.0, 34.0}, {110.0, 39.0}}, "right ground");

    // Every point after the centre is labelled downward with its own offset and elevation.
    const auto labels = m_view.LabelsOn("地面线标注");
    ASSERT_EQ(labels.size(), 4u);
    const struct {
        double x, y, offset, elevation;
    } expected[] = {{109.0, 25.0, 5.0, 99.0}, {112.0, 18.0, 12.0, 102.0}, {111.0, 34.0, 4.0, 101.0},
                    {110.0, 39.0, 9.0, 100.0}};
    for (size_t k = 0; k < labels.size(); ++k) {
        EXPECT_NEAR(labels[k].x, expected[k].x, 1e-9) << k;
        EXPECT_NEAR(labels[k].y, expected[k].y, 1e-9) << k;
        EXPECT_NEAR(labels[k].offset, expected[k].offset, 1e-9) << k;
        EXPECT_NEAR(labels[k].elevation, expected[k].elevation, 1e-9) << k;
        EXPECT_EQ(labels[k].up, 0) << k;
    }

    const auto centre = Lines("横断面中线");
    ASSERT_EQ(centre.size(), 1u);
    EXPECT_NEAR(centre[0]->m_ptStart.x, 106.0, 1e-9);
    EXPECT_NEAR(centre[0]->m_ptEnd.x, 114.0, 1e-9);
    EXPECT_NEAR(centre[0]->m_ptStart.y, 30.0, 1e-9);
    EXPECT_NEAR(centre[0]->m_ptEnd.y, 30.0, 1e-9);
    const auto station = Texts("横断面桩号");
    const auto height = Texts("横断面中桩标高");
    ASSERT_EQ(station.size(), 1u);
    ASSERT_EQ(height.size(), 1u);
    EXPECT_EQ(station[0]->m_strText, Station(1020.0));
    EXPECT_NEAR(station[0]->m_pt.x, 110.0 - 4.0 - 3.0 * kT, 1e-9);
    EXPECT_NEAR(station[0]->m_pt.y, 30.0, 1e-9);
    EXPECT_EQ(height[0]->m_strText, "H=100.000");
    EXPECT_NEAR(height[0]->m_pt.x, 110.0 - 4.0 - 5.0 * kT, 1e-9);
    for (const CDrawView::CText* text : {station[0], height[0]}) {
        EXPECT_EQ(text->m_nAlign, 3);
        EXPECT_EQ(text->m_nSize, 1);
    }
    EXPECT_TRUE(Lines("网格").empty());
}

TEST_F(GroundLineSection, TheRangeStacksCentreGroundsOneSpacingApart)
{
    Stake(0, 70.0, "5;1", "5;1");
    Stake(1, 100.0, "5;1", "");
    Stake(2, 120.5, "", "6;-2");
    Stake(3, 90.0, "", "");
    Stake(4, 60.0, "5;1", "5;1");
    m_model.m_nCalcFirst = 1;
    m_model.m_nCalcLast = 3;
    ASSERT_EQ(m_model.m_dDrawSpacing, 50.0);
    m_model.DrawGroundLineSection(-2);

    const auto centre = Lines("横断面中线");
    ASSERT_EQ(centre.size(), 3u);
    const double expected[] = {0.0, -50.0, -100.0};
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR((centre[k]->m_ptStart.x + centre[k]->m_ptEnd.x) / 2, expected[k], 1e-9) << k;
    EXPECT_EQ(TextsOf("横断面桩号"), (std::vector<CString>{Station(1020.0), Station(1040.0), Station(1060.0)}));
    // Each line hangs from its own stake's centre.
    ExpectPoints(Polylines("横断面左地面线")[0], {{0.0, 0.0}, {1.0, -5.0}}, "stake 1");
    ExpectPoints(Polylines("横断面右地面线")[0], {{-50.0, 0.0}, {-52.0, 6.0}}, "stake 2");

    // The tree's call, the one-argument form, is the same run at the origin.
    const int lines = m_view.m_nLineCount;
    m_model.DrawGroundLineSection(-2, 0.0, 0.0);
    EXPECT_EQ(m_view.m_nLineCount, lines);

    // A range that holds no stake draws nothing.
    m_model.m_nCalcFirst = m_model.m_nCalcLast = -1;
    m_model.DrawGroundLineSection(-2);
    EXPECT_EQ(m_view.m_nLineCount, 0);
    EXPECT_TRUE(m_view.m_strNoDrawingText.IsEmpty());
}

TEST_F(GroundLineSection, RowsOutsideTheTableOrTheRangeSayWhy)
{
    for (int i = 0; i < 5; ++i)
        Stake(i, 100.0, "5;1", "5;1");
    m_model.m_nCalcFirst = 1;
    m_model.m_nCalcLast = 3;
    const struct {
        int index;
        const char* reason;
    } cases[] = {
        {-1, kChooseRow}, {5, kChooseRow}, {0, kOutsideRange}, {4, kOutsideRange}, {1, ""}, {3, ""},
    };
    for (const auto& c : cases) {
        m_model.DrawGroundLineSection(c.index, 0.0, 0.0);
        EXPECT_EQ(m_view.m_strNoDrawingText, c.reason) << c.index;
        EXPECT_EQ(Lines("横断面中线").size(), c.reason[0] ? 0u : 1u) << c.index;
    }
}

TEST_F(GroundLineSection, EmptyAndOnePointLines)
{
    // "0;0" lies on the centre point, which the parser keeps alone.
    Stake(0, 100.0, "0;0", "");
    m_model.DrawGroundLineSection(0);
    const auto left = Polylines("横断面左地面线");
    ASSERT_EQ(left.size(), 1u);
    ExpectPoints(left[0], {{100.0, 0.0}}, "one point");
    EXPECT_TRUE(Polylines("横断面右地面线").empty());
    EXPECT_TRUE(m_view.labels.empty());
    EXPECT_EQ(Lines("横断面中线").size(), 1u);
    EXPECT_EQ(TextsOf("横断面中桩标高"), std::vector<CString>{"H=100.000"});
}

TEST_F(GroundLineSection, GridAroundTheOuterEnds)
{
    // Bounds: whole elevations from the lower to the higher of both ends and the centre, offsets
    // from the left end to the right end, each widened to the spacing and a margin (2 for a
    // spacing of 1, else the spacing); numbers at even values only.
    const struct {
        int g;
        double cE;
        const char* left;
        const char* right;
        std::vector<double> across;   // elevations of the lines across
        std::vector<double> along;    // offsets of the lines along
        std::vector<double> numbers;  // elevation numbers, each left and right
        std::vector<double> offsets;  // offset numbers
    } cases[] = {
        // Empty lines: the grid spans -m .. +m around the centre.
        {5, 100.3, "", "", {95, 100, 105, 110}, {-5, 0, 5}, {100, 110}, {0}},
        {1, 100.5, "", "", {98, 99, 100, 101, 102, 103}, {-2, -1, 0, 1, 2}, {98, 100, 102}, {-2, 0, 2}},
        // vLo = 95 - 5 = 90 and vHi = 105 + 5 + 5: 95 and 105 are not numbered.
        {5, 97.0, "12.7;0", "3;11", {90, 95, 100, 105, 110, 115}, {-15, -10, -5, 0, 5}, {90, 100, 110}, {-10, 0}},
    };
    for (const auto& c : cases) {
        m_model.m_bDrawGrid = c.g;
        Stake(0, c.cE, c.left, c.right);
        m_model.DrawGroundLineSection(0);
        const auto [across, along] = GridLines();
        EXPECT_EQ(across, c.across) << c.g << " " << c.cE;
        EXPECT_EQ(along, c.along) << c.g << " " << c.cE;
        EXPECT_EQ(Sorted(Numbers(2)), c.numbers) << c.g << " " << c.cE;
        EXPECT_EQ(Sorted(Numbers(1)), c.numbers) << c.g << " " << c.cE;
        EXPECT_EQ(Sorted(Numbers(13)), c.offsets) << c.g << " " << c.cE;
    }
}

TEST_F(GroundLineSection, UnpreparedSectionsArePreparedFirst)
{
    // Without a whole-line design the preparation fails and its fault stays in place of the
    // drawing.
    Stake(0, 100.0, "5;1", "5;1");
    m_model.m_bPrepared = 0;
    m_model.DrawGroundLineSection(0);
    EXPECT_FALSE(m_view.m_strNoDrawingText.IsEmpty());
    EXPECT_NE(m_view.m_strNoDrawingText, kChooseRow) << m_view.m_strNoDrawingText;
    EXPECT_EQ(m_view.m_nLineCount, 0);
    EXPECT_TRUE(m_view.m_arrPolyLines.IsEmpty());
}

} // namespace
