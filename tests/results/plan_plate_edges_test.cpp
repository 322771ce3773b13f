// The plates' outer edges on the plan sheet, traced along the station list: a vertex at every
// station, points between stations where the line bends or the widths change, corners and arcs
// at broken points, and new polylines where a side's plates return. Points are checked against
// the offset lines and circles of the plan, built in the test.

#include "../alignment/cross_section_fixture.h"
#include "result_reading.h"

#include "alignment/junction_records.h"

#include <cmath>
#include <vector>

namespace {

class PlanPlateEdgesTest : public ResultReading<CrossSectionTest> {
protected:
    static constexpr double kEdge = 12.0;  // the outer edge of the sidewalks

    void SetUp() override
    {
        ResultReading<CrossSectionTest>::SetUp();
        // Carriageway 7.5 and sidewalk 4.5 on each side.
        CPmZdView::CBzhHdm& plates = View().m_BzhHdm;
        plates.SetDefaultsForType(2);
        plates.m_nRiroType = 2;
        plates.m_arrLeft[1].m_dWidth = 4.5;
        plates.m_arrRight[1].m_dWidth = 4.5;
        ASSERT_EQ(plates.CheckPlates(), 1);
    }

    void Sheet()
    {
        ASSERT_TRUE(View().DrawPlanSheet(0)) << Reported();
    }

    const CDrawView::CPolyLine& Edge(const char* plate, std::size_t which = 0)
    {
        const auto polylines = PolyLines(plate);
        EXPECT_GT(polylines.size(), which) << plate;
        static const CDrawView::CPolyLine none;
        return polylines.size() > which ? *polylines[which] : none;
    }

    // The vertex of the edge nearest to x.
    static int VertexNear(const CDrawView::CPolyLine& edge, double x)
    {
        int best = 0;
        for (int i = 1; i < edge.m_arrX.GetSize(); ++i)
            if (std::fabs(edge.m_arrX[i] - x) < std::fabs(edge.m_arrX[best] - x))
                best = i;
        return best;
    }
};

TEST_F(PlanPlateEdgesTest, StraightWithConstantWidthsHasAVertexPerStation)
{
    StraightPlan(200.0);
    Sheet();
    // Stations every 20 m from K0+000 to K0+200.
    ASSERT_EQ(View().m_arrZh.GetSize(), 11);
    for (const char* plate : {"左车行道", "左人行道", "右车行道", "右人行道"}) {
        SCOPED_TRACE(plate);
        EXPECT_EQ(PolyLines(plate).size(), 1u);
    }
    const CDrawView::CPolyLine& left = Edge("左人行道");
    const CDrawView::CPolyLine& right = Edge("右人行道");
    ASSERT_EQ(left.m_arrX.GetSize(), 11);
    ASSERT_EQ(right.m_arrX.GetSize(), 11);
    for (int i = 0; i < 11; ++i) {
        // The centre line is the x axis: a vertex's distance from it is its |y|.
        EXPECT_NEAR(left.m_arrX[i], 20.0 * i, 1e-9);
        EXPECT_NEAR(left.m_arrY[i], -kEdge, 1e-9);
        EXPECT_NEAR(right.m_arrY[i], kEdge, 1e-9);
        EXPECT_EQ(left.m_arrBulge[i], 0.0);
    }
    EXPECT_NEAR(Edge("左车行道").m_arrY[3], -7.5, 1e-9);
}

TEST_F(PlanPlateEdgesTest, PointsAlongABendByItsRadiusOrTheStoredStep)
{
    ArcPlan();
    // The arc from K0+100, its centre 400 m east; the left edge is the circle of 412 about it.
    const auto onLeftEdge = [](double metres) {
        const double angle = (metres - 100.0) / 400.0;
        return std::pair{100.0 + (400.0 + kEdge) * std::sin(angle),
                         400.0 - (400.0 + kEdge) * std::cos(angle)};
    };
    const struct {
        int automatic;
        double step;
        std::vector<double> between;  // points after K0+100, before K0+120
    } cases[] = {
        // 0.05 rad over 20 m: h = max(1, 0.1 sqrt(20 / 0.05)) = 2, up to 20 - 2 exclusive.
        {1, 5.0, {102, 104, 106, 108, 110, 112, 114, 116}},
        {0, 5.0, {105, 110}},
        // A stored step of no length walks every metre.
        {0, 0.0, {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116,
                  117, 118}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        View().m_bAutoStep = c.automatic;
        View().m_dEdgeLineStep = c.step;
        Sheet();
        const CDrawView::CPolyLine& left = Edge("左人行道");
        const int start = VertexNear(left, 100.0);
        ASSERT_LT(start + 1 + static_cast<int>(c.between.size()), left.m_arrX.GetSize());
        for (std::size_t k = 0; k <= c.between.size(); ++k) {
            const double metres = k < c.between.size() ? c.between[k] : 120.0;
            const auto [x, y] = onLeftEdge(metres);
            EXPECT_NEAR(left.m_arrX[start + 1 + k], x, 1e-6) << metres;
            EXPECT_NEAR(left.m_arrY[start + 1 + k], y, 1e-6) << metres;
        }
        // The straights get no points between their stations.
        EXPECT_NEAR(left.m_arrX[start - 1], 80.0, 1e-9);
    }
}

TEST_F(PlanPlateEdgesTest, StationsAMetreApartNeedNothingBetweenThem)
{
    ArcPlan();
    View().m_dStationInterval = 1.0;
    Sheet();
    const CArray<CZh>& stations = View().m_arrZh;
    const CDrawView::CPolyLine& left = Edge("左人行道");
    ASSERT_EQ(left.m_arrX.GetSize(), stations.GetSize());
    for (int i = 0; i < stations.GetSize(); ++i) {
        const CZh::CBk& plate = stations[i].leftPlates[1];
        EXPECT_DOUBLE_EQ(left.m_arrX[i], plate.x);
        EXPECT_DOUBLE_EQ(left.m_arrY[i], plate.y);
    }
}

TEST_F(PlanPlateEdgesTest, AWidthChangeIsFollowedMetreByMetre)
{
    StraightPlan(200.0);
    // The left carriageway widens from 7.5 to 9.5 between K0+040 and K0+060.
    AddWidthRow(Row("40", "", {"7.5"}, {}));
    AddWidthRow(Row("60", "", {"9.5"}, {}));
    Sheet();
    const CDrawView::CPolyLine& left = Edge("左人行道");
    ASSERT_EQ(left.m_arrX.GetSize(), 11 + 18);
    // K0+040, every metre up to K0+058, then K0+060.
    const int start = VertexNear(left, 40.0);
    for (int k = 0; k <= 19; ++k) {
        const double metres = k < 19 ? 40.0 + k : 60.0;
        EXPECT_NEAR(left.m_arrX[start + k], metres, 1e-9);
        EXPECT_NEAR(left.m_arrY[start + k], -(kEdge + 2.0 * (metres - 40.0) / 20.0), 1e-9);
    }
    // The right side follows the same stations.
    EXPECT_EQ(Edge("右人行道").m_arrX.GetSize(), 11 + 18);
}

TEST_F(PlanPlateEdgesTest, BrokenPointGetsAnOuterCornerOrArc)
{
    // A straight of 110 m, then one turned 0.2 rad to the right.
    AddElement('Z', 110.0);
    AddElement('Z', 100.0, 0.0, 1, 0.2);
    ClosePlan();

    View().m_nPolylineCorner = 0;
    Sheet();
    const CDrawView::CPolyLine& left = Edge("左人行道");
    const CDrawView::CPolyLine& right = Edge("右人行道");
    EXPECT_EQ(left.m_arrX.GetSize(), right.m_arrX.GetSize() + 1);
    // The corner is where the two straights' left edges meet: the first along y = -12, the
    // second through the point 12 m left of K0+110 at azimuth 0.2.
    const double a = 0.2;
    const double qx = 110.0 + kEdge * std::sin(a);
    const double qy = -kEdge * std::cos(a);
    const double t = (-kEdge - qy) / std::sin(a);
    // The broken point's station stands 1e-5 m short of the second straight.
    const int kink = VertexNear(left, 110.0 - 1e-5);
    EXPECT_NEAR(left.m_arrX[kink], 110.0 - 1e-5, 1e-9);
    EXPECT_NEAR(left.m_arrX[kink + 1], qx + t * std::cos(a), 2e-5);
    EXPECT_NEAR(left.m_arrY[kink + 1], -kEdge, 1e-6);
    EXPECT_NEAR(left.m_arrX[kink + 1] - left.m_arrX[kink], kEdge * std::tan(0.1), 1e-6);

    View().m_nPolylineCorner = 1;
    Sheet();
    const CDrawView::CPolyLine& rounded = Edge("左人行道");
    EXPECT_EQ(rounded.m_arrX.GetSize(), Edge("右人行道").m_arrX.GetSize());
    const int at = VertexNear(rounded, 110.0 - 1e-5);
    EXPECT_NEAR(rounded.m_arrBulge[at], -std::tan(0.05), 1e-12);
    for (int i = 0; i < rounded.m_arrX.GetSize(); ++i) {
        if (i != at) {
            EXPECT_EQ(rounded.m_arrBulge[i], 0.0) << i;
        }
    }
    for (double bulge : Edge("右人行道").m_arrBulge)
        EXPECT_EQ(bulge, 0.0);
}

TEST_F(PlanPlateEdgesTest, PlatesThatLapseStartAgainAfterTheGap)
{
    // A left riro at K0+300 with its corners: inside the junction's zone the left plates give
    // way to the corners' edges.
    StraightPlan(600.0);
    CPmZdView::CJchk junction;
    junction.m_strName = "J1";
    junction.m_strStation = "K0+300";
    junction.m_strData = "1;90;50;15;-10;15;-10;3.5;5;3.5;5|0";
    View().m_arrJchk.Add(junction);
    Sheet();
    for (const char* plate : {"左车行道", "左人行道"}) {
        SCOPED_TRACE(plate);
        ASSERT_EQ(PolyLines(plate).size(), 2u);
        const CDrawView::CPolyLine& before = Edge(plate, 0);
        const CDrawView::CPolyLine& after = Edge(plate, 1);
        EXPECT_NEAR(before.m_arrX[before.m_arrX.GetSize() - 1], 276.5, 1e-6);
        EXPECT_NEAR(after.m_arrX[0], 323.5, 1e-6);
    }
    EXPECT_EQ(PolyLines("右人行道").size(), 1u);
    EXPECT_EQ(Marks("交叉口").size(), 1u);
}

} // namespace
