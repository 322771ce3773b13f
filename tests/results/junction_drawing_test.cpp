// Junctions in plan: the mark, the crossing centre line and the corners' edges, arcs and
// chamfers against points built by hand; faulty rows named in place of the drawing; the same
// entities mapped into a page frame.

#include "../alignment/structure_line_fixture.h"
#include "result_reading.h"

#include "alignment/junction_records.h"
#include "geometry/plane_geometry.h"

#include <cmath>

namespace {

using CJchk = CPmZdView::CJchk;

// Left riro at 90 degrees, 50 m long: lane-edge radii 15 and subgrade chamfers 10 on both
// corners, crossing edges 3.5 (lane) and 5 (subgrade); no right riro.
const char* const kLeftRiro = "1;90;50;15;-10;15;-10;3.5;5;3.5;5|0";

struct XY {
    double x;
    double y;
};

XY Polar(XY from, double azimuth, double distance)
{
    return {from.x + distance * std::cos(azimuth), from.y + distance * std::sin(azimuth)};
}

class JunctionDrawingTest : public ResultReading<StructureLineTest> {
protected:
    void SetUp() override
    {
        ResultReading<StructureLineTest>::SetUp();
        // Lane 3.75, hard shoulder 1.5, soil shoulder 0.75 on each side.
        View().m_BzhHdm.SetDefaultsForType(1);
        AddLine();
    }

    CJchk& AddJunction(const char* name, const CString& station, const char* data = kLeftRiro)
    {
        CJchk row;
        row.m_strName = name;
        row.m_strStation = station;
        row.m_strData = data;
        View().m_arrJchk.Add(row);
        View().m_bJunctionsDone = 0;
        return View().m_arrJchk[View().m_arrJchk.GetSize() - 1];
    }

    static void ExpectAt(const CPtEx& p, XY expected, const char* what)
    {
        EXPECT_NEAR(p.x, expected.x, 1e-6) << what;
        EXPECT_NEAR(p.y, expected.y, 1e-6) << what;
    }

    // The ends of a line in either order.
    static void ExpectLine(const CDrawView::CLine& line, XY a, XY b, const char* what)
    {
        const bool forward = std::hypot(line.m_ptStart.x - a.x, line.m_ptStart.y - a.y) < 1e-6;
        ExpectAt(line.m_ptStart, forward ? a : b, what);
        ExpectAt(line.m_ptEnd, forward ? b : a, what);
    }
};

TEST_F(JunctionDrawingTest, RightAngleJunctionOnAStraight)
{
    AddJunction("J1", "K0+300");
    ASSERT_TRUE(View().DrawIntersections()) << Reported();
    EXPECT_EQ(Drawing().m_nDrawingKind, 10);
    EXPECT_FALSE(Lines("平面道路中线").empty()) << "the centre line under the junction";

    const auto marks = Marks("交叉口");
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0]->m_strText1, CString("J1"));
    EXPECT_EQ(marks[0]->m_strText2, CString("K0+300.000"));
    EXPECT_EQ(marks[0]->m_nStyle, 4);
    EXPECT_EQ(marks[0]->m_dAngle, 0.0);
    ExpectAt(marks[0]->m_pt, {300, 0}, "mark");

    const auto centre = Lines("交叉道路中线");
    ASSERT_EQ(centre.size(), 1u);
    ExpectLine(*centre[0], {300, 0}, {300, -50}, "crossing centre line");

    // Built by hand: the lane edges (3.75 west of the main riro, 3.5 north and south of the
    // crossing one) meet at a corner; the tangent points lie R tan(45 deg) = 15 from it along
    // each edge, the arc's centre 15 from both inside the corner. The subgrade edges (6 and 5)
    // are joined by a chamfer 10 from their corner.
    const auto edges = Lines("交叉口边线");
    const auto arcs = Arcs("交叉口曲线");
    ASSERT_EQ(edges.size(), 10u);
    ASSERT_EQ(arcs.size(), 2u);
    const double north = 0.0;
    const double west = -kHalfPi;
    for (int corner = 0; corner < 2; ++corner) {
        SCOPED_TRACE(corner == 0 ? "ahead" : "behind");
        const double along = corner == 0 ? north : kPi;
        const XY lane = Polar(Polar({300, 0}, along, 3.5), west, 3.75);
        const XY p1 = Polar(lane, along, 15.0);
        const XY p2 = Polar(lane, west, 15.0);
        const CDrawView::CLine* const* lines = &edges[5 * corner];
        ExpectLine(*lines[0], Polar(Polar({300, 0}, along, 23.5), west, 3.75), p1, "P0-P1");
        ExpectLine(*lines[1], p2, Polar({300, -50}, along, 3.5), "P2-P3");
        ExpectAt(arcs[corner]->m_ptCenter, Polar(p1, west, 15.0), "arc centre");
        EXPECT_NEAR(arcs[corner]->m_dRadius, 15.0, 1e-9);
        const bool startsAtP1 = std::hypot(arcs[corner]->m_ptStart.x - p1.x,
                                           arcs[corner]->m_ptStart.y - p1.y) < 1e-6;
        ExpectAt(arcs[corner]->m_ptStart, startsAtP1 ? p1 : p2, "arc end");
        ExpectAt(arcs[corner]->m_ptEnd, startsAtP1 ? p2 : p1, "arc end");

        const XY subgrade = Polar(Polar({300, 0}, along, 5.0), west, 6.0);
        ExpectLine(*lines[4], Polar(subgrade, along, 10.0), Polar(subgrade, west, 10.0), "chamfer");
    }
    EXPECT_EQ(Layer("交叉口曲线").m_nLineStyle, 16);
    EXPECT_EQ(Layer("交叉口曲线").m_nColor, 1);
}

TEST_F(JunctionDrawingTest, ARadiusOfNoLengthIsAChamferNotAnArc)
{
    // The check makes a chamfer of length 0 of a radius 0: both tangent points at the corner.
    AddJunction("J1", "K0+300", "1;90;50;0;;0;;3.5;;3.5;|0");
    ASSERT_TRUE(View().DrawIntersections()) << Reported();
    EXPECT_TRUE(Arcs("交叉口曲线").empty());
    const auto edges = Lines("交叉口边线");
    ASSERT_EQ(edges.size(), 6u);
    ExpectLine(*edges[2], {303.5, -3.75}, {303.5, -3.75}, "chamfer");
}

TEST_F(JunctionDrawingTest, FaultyRowsAreNamedAndTheOthersDrawn)
{
    for (const char* station : {"K0+100", "K0+300", "K0+500", "K0+600"})
        AddJunction(station, station);
    ASSERT_TRUE(View().CheckIntersectionData()) << Reported();
    View().m_arrJchk[1].m_strError = "桩号未找到";
    View().m_arrJchk[3].m_strError = "不能同名";
    ASSERT_TRUE(View().DrawIntersections());
    const auto marks = Marks("交叉口");
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0]->m_strText1, CString("K0+100"));
    EXPECT_EQ(marks[1]->m_strText1, CString("K0+500"));
    EXPECT_EQ(Reported(), CString("第4行交叉口数据有误：不能同名"));
}

TEST_F(JunctionDrawingTest, NoRowsFailingCheckAndNoCrossingRiro)
{
    Drawing().AddLine("旧图", 0, 0, 1, 1);
    ASSERT_TRUE(View().DrawIntersections());
    EXPECT_EQ(Drawing().m_nDrawingKind, 10);
    EXPECT_EQ(EntityCount(), 0) << "not even the centre line";

    AddJunction("", "K0+300");
    EXPECT_FALSE(View().DrawIntersections());
    EXPECT_EQ(EntityCount(), 0);
    EXPECT_EQ(Reported(), CString("第1行交叉口数据名称必须输入"));

    View().m_arrJchk[0].m_strName = "J1";
    View().m_arrJchk[0].m_strData = "0|0";
    View().m_bJunctionsDone = 0;
    ASSERT_TRUE(View().DrawIntersections());
    EXPECT_EQ(Marks("交叉口").size(), 1u);
    EXPECT_TRUE(Lines("交叉道路中线").empty());
    EXPECT_TRUE(Lines("交叉口边线").empty());
}

TEST_F(JunctionDrawingTest, InThePageFrameOfTheMainRiro)
{
    // On the straight after the curve, running at 60 degrees.
    const double mileage = CurveEnd() + 300.0;
    CJchk& row = AddJunction("J1", View().FormatStation(mileage, 1, 6));
    ASSERT_TRUE(View().CheckIntersectionData()) << Reported();
    const double azimuth = 60 * kDegree;
    ASSERT_NEAR(row.m_dAzimuth, azimuth, 1e-9);

    Drawing().NewDrawing(16);
    ASSERT_TRUE(row.DrawInFrame(&View(), Drawing(), row.m_dX, row.m_dY, row.m_dAzimuth, 10.0, 20.0));
    const auto marks = Marks("交叉口");
    ASSERT_EQ(marks.size(), 1u);
    ExpectAt(marks[0]->m_pt, {10, 20}, "mark at the shifted origin");
    EXPECT_NEAR(marks[0]->m_dAngle, 0.0, 1e-12);
    const auto centre = Lines("交叉道路中线");
    ASSERT_EQ(centre.size(), 1u);
    ExpectLine(*centre[0], {10, 20}, {10, -30}, "along page azimuth -90 degrees");
    // The lane edge's tangent point on the main riro, as on a riro running up the page.
    const auto edges = Lines("交叉口边线");
    ASSERT_EQ(edges.size(), 10u);
    ExpectLine(*edges[0], {10 + 23.5, 20 - 3.75}, {10 + 18.5, 20 - 3.75}, "P0-P1");
    const auto arcs = Arcs("交叉口曲线");
    ASSERT_EQ(arcs.size(), 2u);
    ExpectAt(arcs[0]->m_ptCenter, {10 + 18.5, 20 - 18.75}, "arc centre");
    EXPECT_EQ(Layer("交叉口曲线").m_nLineStyle, 16);
}

} // namespace
