// The bridges and tunnels in plan on a straight due north from the origin, where a point s metres
// along the line and d to its right lies at (s, d): span lines along the skew, edges, portals and
// the three marks of each structure.

#include "../alignment/cross_section_fixture.h"
#include "result_reading.h"

#include "alignment/bridge_tunnel_row.h"

#include <cmath>
#include <numbers>

namespace {

// Each test appends rows to the view's structure table, calls DrawStructures and reads back what
// the drawing holds under 构造物. The entities are checked by index, so the order in which they are
// drawn is part of what is tested: span lines right before left, edges left before right, marks
// from start to end. SetUp lays the line first, and it is long enough for every station used here.
class StructureDrawingTest : public ResultReading<CrossSectionTest> {
protected:
    void SetUp() override
    {
        ResultReading<CrossSectionTest>::SetUp();
        StraightPlan(1000.0);
    }

    // Rows add up until the test removes them. The name is fixed because the marks are expected to
    // carry it, as in 甲起点. Angle and widths left empty draw as square and 10 m a side.
    void AddRow(const char* type, const char* start, const char* end, const char* spans = "",
                const char* angle = "", const char* left = "", const char* right = "")
    {
        CPmZdView::CQlSdData row;
        row.m_strType = type;
        row.m_strName = "甲";
        row.m_strStartStation = start;
        row.m_strEndStation = end;
        row.m_strSpans = spans;
        row.m_strAngle = angle;
        row.m_strLeftWidth = left;
        row.m_strRightWidth = right;
        View().m_arrQlSd.Add(row);
    }

    // 0 is the left edge, 1 the right. A fatal assertion cannot be used in a function that returns
    // a value, so a wrong count is recorded and an empty static polyline returned, which keeps the
    // reference valid and lets the caller's size checks fail.
    const CDrawView::CPolyLine& Edge(int which)
    {
        const auto edges = PolyLines("构造物");
        EXPECT_EQ(edges.size(), 2u);
        static const CDrawView::CPolyLine none;
        return edges.size() == 2 ? *edges[which] : none;
    }
};

TEST_F(StructureDrawingTest, BridgeWithoutSpansMarksItsStartMiddleAndEnd)
{
    AddRow("桥梁", "K0+100", "K0+140");
    View().DrawStructures();
    EXPECT_EQ(Drawing().m_nDrawingKind, 10);
    EXPECT_FALSE(Lines("平面道路中线").empty());

    // Without a span description the check makes the whole bridge one span: an abutment line a
    // side at each end, 10 m long at right angles, right first, then left.
    const auto lines = Lines("构造物");
    ASSERT_EQ(lines.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(lines[i]->m_ptStart.x, i < 2 ? 100.0 : 140.0, 1e-9);
        EXPECT_NEAR(lines[i]->m_ptStart.y, 0.0, 1e-9);
        EXPECT_NEAR(lines[i]->m_ptEnd.x, lines[i]->m_ptStart.x, 1e-9);
        EXPECT_NEAR(lines[i]->m_ptEnd.y, i % 2 == 0 ? 10.0 : -10.0, 1e-9);
    }
    // Edges come left first, the reverse of the abutment lines above.
    const CDrawView::CPolyLine& left = Edge(0);
    const CDrawView::CPolyLine& right = Edge(1);
    ASSERT_EQ(left.m_arrX.GetSize(), 2);
    ASSERT_EQ(right.m_arrX.GetSize(), 2);
    EXPECT_NEAR(left.m_arrY[1], -10.0, 1e-9);
    EXPECT_NEAR(right.m_arrY[1], 10.0, 1e-9);
    EXPECT_NEAR(right.m_arrX[1], 140.0, 1e-9);

    const auto marks = Marks("构造物");
    ASSERT_EQ(marks.size(), 3u);
    // The middle mark stands at (100 + 140) / 2 = 120. AddRow sets no label, so its text is read
    // from the row after drawing.
    const struct {
        CString first;
        CString second;
        double metres;
    } expected[] = {{"甲起点", KText(100), 100},
                    {View().m_arrQlSd[0].m_strLabel, KText(120), 120},
                    {"甲终点", KText(140), 140}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(marks[i]->m_strText1, expected[i].first);
        EXPECT_EQ(marks[i]->m_strText2, expected[i].second);
        EXPECT_NEAR(marks[i]->m_pt.x, expected[i].metres, 1e-9);
        EXPECT_EQ(marks[i]->m_nStyle, 4);
        EXPECT_EQ(marks[i]->m_bSymbol, 1);
        EXPECT_NEAR(marks[i]->m_dLeader, 10.0, 1e-9);
    }
}

TEST_F(StructureDrawingTest, SkewBridgeLinesStandAtEverySpanAlongTheSkew)
{
    AddRow("桥梁", "K0+100", "K0+140", "20m+20m", "60");
    View().DrawStructures();
    // The 10 m width is measured square to the line, so at 60 degrees a span line is 10 / sin 60 =
    // 11.547 m long.
    const double width = 10.0 / std::sin(std::numbers::pi / 3.0);
    const auto lines = Lines("构造物");
    // Two spans have three support lines, at 100, 120 and 140, each drawn once a side.
    ASSERT_EQ(lines.size(), 6u);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        for (int side = 0; side < 2; ++side) {
            const CDrawView::CLine& line = *lines[2 * k + side];
            EXPECT_NEAR(line.m_ptStart.x, 100.0 + 20.0 * k, 1e-9);
            const double dx = line.m_ptEnd.x - line.m_ptStart.x;
            const double dy = line.m_ptEnd.y - line.m_ptStart.y;
            EXPECT_NEAR(std::hypot(dx, dy), width, 1e-9);
            // 60 degrees clockwise from north on the right, the opposite way on the left.
            const double azimuth = std::atan2(side == 0 ? dy : -dy, side == 0 ? dx : -dx);
            EXPECT_NEAR(azimuth, std::numbers::pi / 3.0, 1e-9);
        }
    }
    EXPECT_EQ(Edge(0).m_arrX.GetSize(), 3);
    EXPECT_EQ(Edge(1).m_arrX.GetSize(), 3);
}

TEST_F(StructureDrawingTest, SideOfNoWidthHasNoEdge)
{
    AddRow("桥梁", "K0+100", "K0+140", "20m+20m", "", "0", "5");
    View().DrawStructures();
    const auto lines = Lines("构造物");
    // A typed 0 is not the same as an empty width: the left lines vanish instead of taking 10 m.
    ASSERT_EQ(lines.size(), 3u);
    for (const CDrawView::CLine* line : lines)
        EXPECT_NEAR(line->m_ptEnd.y, 5.0, 1e-9);
    // The left polyline is still there without points, so the right edge keeps index 1.
    EXPECT_EQ(Edge(0).m_arrX.GetSize(), 0);
    EXPECT_EQ(Edge(1).m_arrX.GetSize(), 3);
}

TEST_F(StructureDrawingTest, TunnelEdgesEveryTwentyFiveMetresAtMostAndPortalsAcross)
{
    // 100 m is cut into five steps of 20 m, not four of 25; 24.9 m stays one step with only its
    // two ends.
    const struct {
        const char* end;
        int stations;
        double step;
    } cases[] = {{"K0+200", 6, 20.0}, {"K0+124.9", 2, 24.9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end);
        // The previous tunnel would otherwise be drawn again and Edge would find four polylines.
        View().m_arrQlSd.RemoveAll();
        AddRow("隧道", "K0+100", c.end, "", "", "4", "6");
        View().DrawStructures();
        for (int side = 0; side < 2; ++side) {
            const CDrawView::CPolyLine& edge = Edge(side);
            ASSERT_EQ(edge.m_arrX.GetSize(), c.stations);
            for (int k = 0; k < c.stations; ++k) {
                EXPECT_NEAR(edge.m_arrX[k], 100.0 + k * c.step, 1e-6);
                EXPECT_NEAR(edge.m_arrY[k], side == 0 ? -4.0 : 6.0, 1e-9);
            }
        }
        // A portal is a single line from the right edge to the left, unlike the two halves of an
        // abutment.
        const auto portals = Lines("构造物");
        ASSERT_EQ(portals.size(), 2u);
        for (int end = 0; end < 2; ++end) {
            const double x = end == 0 ? 100.0 : 100.0 + (c.stations - 1) * c.step;
            EXPECT_NEAR(portals[end]->m_ptStart.x, x, 1e-6);
            EXPECT_NEAR(portals[end]->m_ptEnd.x, x, 1e-6);
            EXPECT_NEAR(portals[end]->m_ptStart.y, 6.0, 1e-9);
            EXPECT_NEAR(portals[end]->m_ptEnd.y, -4.0, 1e-9);
        }
        EXPECT_EQ(Marks("构造物").size(), 3u);
    }
}

TEST_F(StructureDrawingTest, EmptyOrFaultyTableLeavesAnEmptyPlanDrawing)
{
    // Starting from another kind shows that DrawStructures itself sets kind 10, even with no rows.
    Drawing().NewDrawing(17);
    View().DrawStructures();
    EXPECT_EQ(Drawing().m_nDrawingKind, 10);
    EXPECT_EQ(EntityCount(), 0);

    // The end lies before the start: the fault is reported and not even the centre line is drawn.
    AddRow("桥梁", "K0+140", "K0+100");
    View().DrawStructures();
    EXPECT_EQ(EntityCount(), 0);
    EXPECT_FALSE(Reported().IsEmpty());
}

} // namespace
