// The plane junction table checked on a computed plan with the standard widths: the junction
// point and zone, corners fitted to the straight, and the row faults. Edge points are compared
// with points worked out by hand on a line running due north (x is the northing).

#include "structure_line_fixture.h"

#include "geometry/plane_geometry.h"
#include "scripted_interaction.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using CJchk = CPmZdView::CJchk;

// Left: compute, beta 90, branch 50, kerb radii 15, subgrade chamfers 10, widths 3.5 and 5.
const char* const kLeftRightAngle = "1;90;50;15;-10;15;-10;3.5;5;3.5;5";

class JunctionCheck : public StructureLineTest {
protected:
    void SetUp() override
    {
        StructureLineTest::SetUp();
        // Lane 3.75, hard shoulder 1.5, soil shoulder 0.75 on each side: subgrade edge at 6.
        View().m_BzhHdm.SetDefaultsForType(1);
        View().m_bWidthsDone = 0;
    }

    CJchk& AddJunction(const char* name, const char* station, const char* data)
    {
        CJchk row;
        row.m_strName = name;
        row.m_strStation = station;
        row.m_strData = data;
        View().m_arrJchk.Add(row);
        return Junction(View().m_arrJchk.GetSize() - 1);
    }

    CJchk& Junction(int i) { return View().m_arrJchk[i]; }

    // A straight line due north from K0+000 to K1+000, with a point that does not bend it at
    // K0+500, so that the line is two collinear straights.
    void AddStraightLine()
    {
        AddJd("QD", "K0+000", {0, 0});
        AddJd("JD1", "", {500, 0});
        AddJd("ZD", "", {1000, 0});
    }

    static void ExpectPoint(const CJchk::CCorner& c, int index, double x, double y)
    {
        EXPECT_NEAR(c.m_dEdgeX[index], x, 1e-6) << "point " << index;
        EXPECT_NEAR(c.m_dEdgeY[index], y, 1e-6) << "point " << index;
    }
};

TEST_F(JunctionCheck, EmptyTableIsDoneWithoutAPlan)
{
    m_draw1.SetNoDrawingText("earlier fault");
    EXPECT_TRUE(View().CheckIntersectionData());
    EXPECT_EQ(View().m_bJunctionsDone, 1);
    EXPECT_EQ(View().m_bPlanDone, 0);
    EXPECT_TRUE(Reported().IsEmpty());
}

TEST_F(JunctionCheck, JunctionsNeedAPlanOfTwoElements)
{
    AddJunction("J1", "K0+100", kLeftRightAngle);
    EXPECT_FALSE(View().CheckIntersectionData());  // no intersection points: no element
    EXPECT_TRUE(Reported().IsEmpty());

    // A chain of the terminal element alone.
    View().m_bPlanDone = 1;
    View().m_arrPmElement.SetSize(1);
    EXPECT_FALSE(View().CheckIntersectionData());
    EXPECT_EQ(Reported(), CString("请在输入平面交叉口数据前先输入平面数据"));
    EXPECT_EQ(View().m_bJunctionsDone, 0);
}

TEST_F(JunctionCheck, RightAngleCornerOnALongStraight)
{
    AddLine();
    CJchk& row = AddJunction("J1", "K0+300", kLeftRightAngle);  // no "|": no right side
    row.m_dRightBranchLength = 2.0;
    ASSERT_TRUE(View().CheckIntersectionData()) << Reported();
    EXPECT_EQ(View().m_bJunctionsDone, 1);
    EXPECT_TRUE(row.m_strNote.IsEmpty());
    EXPECT_DOUBLE_EQ(row.m_dStation, kOrigin + 300.0);
    EXPECT_NEAR(row.m_dX, 300.0, 1e-9);
    EXPECT_NEAR(row.m_dY, 0.0, 1e-9);
    EXPECT_EQ(row.m_bLeftComputed, 1);
    EXPECT_EQ(row.m_bRightComputed, 0);

    const CJchk::CCorner& c = row.m_Corners[CJchk::LeftAhead];
    EXPECT_NEAR(c.m_dGamma, kHalfPi, 1e-12);
    EXPECT_EQ(c.m_nSide, -1);
    EXPECT_NEAR(c.m_dMainEdgeOffset[0], 3.75, 1e-12);
    EXPECT_NEAR(c.m_dMainEdgeOffset[1], 6.0, 1e-12);
    EXPECT_NEAR(c.m_dTangent[0], 15.0, 1e-9);
    EXPECT_NEAR(c.m_dExternal[0], 6.2132, 5e-5);
    EXPECT_NEAR(c.m_dCurveLength[0], 23.5619, 5e-5);
    EXPECT_NEAR(c.m_dMainTangentDistance[0], 18.5, 1e-9);
    EXPECT_NEAR(c.m_dCrossTangentDistance[0], 18.75, 1e-9);
    EXPECT_NEAR(c.m_dTangent[1], 10.0, 1e-9);
    EXPECT_NEAR(c.m_dMainTangentDistance[1], 15.0, 1e-9);  // W 5 + T 10

    // The zone reaches 5 m past the farthest tangent point; the branch keeps its typed length.
    EXPECT_NEAR(row.m_dAheadLength, 23.5, 1e-9);
    EXPECT_NEAR(row.m_dBehindLength, 23.5, 1e-9);
    EXPECT_NEAR(row.m_dZoneStart, kOrigin + 276.5, 1e-9);
    EXPECT_NEAR(row.m_dZoneEnd, kOrigin + 323.5, 1e-9);
    EXPECT_DOUBLE_EQ(row.m_dLeftBranchLength, 50.0);
    EXPECT_DOUBLE_EQ(row.m_dRightBranchLength, 5.0);

    // Lane edge of the left-ahead corner: the main edge 3.75 west, the crossing edge 3.5 north.
    ExpectPoint(c, 0, 323.5, -3.75);
    ExpectPoint(c, 1, 318.5, -3.75);
    ExpectPoint(c, 2, 303.5, -18.75);
    ExpectPoint(c, 3, 303.5, -50.0);
    // Left-behind mirrors it south of the crossing riro.
    const CJchk::CCorner& b = row.m_Corners[CJchk::LeftBehind];
    EXPECT_EQ(b.m_nSide, 1);
    ExpectPoint(b, 0, 276.5, -3.75);
    ExpectPoint(b, 1, 281.5, -3.75);
    ExpectPoint(b, 2, 296.5, -18.75);
    ExpectPoint(b, 3, 296.5, -50.0);

    for (int which : {CJchk::RightAhead, CJchk::RightBehind}) {
        EXPECT_EQ(row.m_Corners[which].m_dGamma, 0.0);
        EXPECT_EQ(row.m_Corners[which].m_dTangent[0], -1.0);
    }
}

TEST_F(JunctionCheck, SkewRightSideTakesItsOwnFields)
{
    AddLine();
    CJchk& row = AddJunction("J1", "K0+300", "0|1;60;40;20;;25;;3.5;;4");
    ASSERT_TRUE(View().CheckIntersectionData()) << Reported();
    EXPECT_EQ(row.m_bLeftComputed, 0);
    EXPECT_EQ(row.m_bRightComputed, 1);
    const double beta = 60 * kDegree;
    const CJchk::CCorner& ahead = row.m_Corners[CJchk::RightAhead];
    const CJchk::CCorner& behind = row.m_Corners[CJchk::RightBehind];
    EXPECT_NEAR(ahead.m_dGamma, kPi - beta, 1e-12);
    EXPECT_NEAR(behind.m_dGamma, beta, 1e-12);
    EXPECT_NEAR(ahead.m_dCrossDirection, beta, 1e-12);
    EXPECT_NEAR(behind.m_dMainDirection, kPi, 1e-12);
    EXPECT_EQ(ahead.m_nSide, 1);
    EXPECT_EQ(behind.m_nSide, -1);
    EXPECT_DOUBLE_EQ(ahead.m_dRadius[0], 20.0);
    EXPECT_DOUBLE_EQ(behind.m_dRadius[0], 25.0);
    EXPECT_DOUBLE_EQ(ahead.m_dCrossEdgeDistance[0], 3.5);
    EXPECT_DOUBLE_EQ(behind.m_dCrossEdgeDistance[0], 4.0);
    // The subgrade edges have no crossing width: no curve there.
    EXPECT_EQ(ahead.m_dTangent[1], -1.0);
    EXPECT_NEAR(ahead.m_dTangent[0], 20.0 * std::tan((kPi - beta) / 2.0), 1e-9);
    // The branch reaches 5 m past the farthest tangent point on it.
    const double reach = std::max(ahead.m_dCrossTangentDistance[0],
                                  behind.m_dCrossTangentDistance[0]) + 5.0;
    EXPECT_GT(reach, 40.0);
    EXPECT_DOUBLE_EQ(row.m_dRightBranchLength, reach);
}

TEST_F(JunctionCheck, CurvesThatDoNotFitOnTheStraightAreDropped)
{
    AddLine();
    const double afterCurve = CurveEnd() - kOrigin + 10.0;
    AddJunction("J1", View().FormatStation(CurveEnd() + 10.0, 1, 6), kLeftRightAngle);
    AddJunction("J2", "K0+900", kLeftRightAngle);
    ASSERT_TRUE(View().CheckIntersectionData()) << Reported();
    const CJchk& row = Junction(0);
    const CJchk& onArc = Junction(1);

    // Only 10 m of straight behind: the behind corners lose their curves, the zone keeps 10 m.
    EXPECT_NEAR(row.m_dBehindLength, 10.0, 1e-5);
    EXPECT_NEAR(row.m_dZoneStart, kOrigin + afterCurve - 10.0, 1e-5);
    EXPECT_NEAR(row.m_dAheadLength, 23.5, 1e-9);
    const CJchk::CCorner& behind = row.m_Corners[CJchk::LeftBehind];
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(behind.m_dTangent[k], -1.0);
        EXPECT_EQ(behind.m_dMainTangentDistance[k], 0.0);
    }
    EXPECT_GT(row.m_Corners[CJchk::LeftAhead].m_dTangent[0], 0.0);

    // On the arc: a note, a zone of no length, and only the crossing riro's edges.
    EXPECT_EQ(onArc.m_strNote, CString("非直线段"));
    EXPECT_DOUBLE_EQ(onArc.m_dZoneStart, onArc.m_dStation);
    EXPECT_DOUBLE_EQ(onArc.m_dZoneEnd, onArc.m_dStation);
    for (const CJchk::CCorner& c : onArc.m_Corners) {
        if (c.m_dGamma == 0.0)
            continue;
        EXPECT_EQ(c.m_dTangent[0], -1.0);
        double x = 0.0;
        double y = 0.0;
        PolarPoint(onArc.m_dX, onArc.m_dY, c.m_dCrossDirection - c.m_nSide * kHalfPi,
                   c.m_dCrossEdgeDistance[0], &x, &y);
        ExpectPoint(c, 0, x, y);
    }
}

TEST_F(JunctionCheck, CollinearStraightsJoinIntoOneStraight)
{
    AddStraightLine();
    CJchk& row = AddJunction("J1", "K0+490", kLeftRightAngle);
    ASSERT_TRUE(View().CheckIntersectionData()) << Reported();
    // 10 m to the point at K0+500, then the next straight: the curves fit.
    EXPECT_NEAR(row.m_dAheadLength, 23.5, 1e-9);
    EXPECT_GT(row.m_Corners[CJchk::LeftAhead].m_dTangent[0], 0.0);
}

TEST_F(JunctionCheck, StationsAtAndPastTheEndsOfTheLine)
{
    AddStraightLine();
    AddJunction("J1", "K0+000", kLeftRightAngle);
    AddJunction("J2", "K1+000", kLeftRightAngle);
    ASSERT_TRUE(View().CheckIntersectionData()) << Reported();

    AddJunction("J3", "K1+000.001", kLeftRightAngle);  // one millimetre past the end
    EXPECT_FALSE(View().CheckIntersectionData());
    EXPECT_EQ(Reported(), CString("第3行交叉口数据桩号不位于平面设计线范围内"));
    EXPECT_EQ(Junction(2).m_strError, CString("桩号不位于平面设计线范围内"));
    EXPECT_EQ(View().m_bJunctionsDone, 0);
}

TEST_F(JunctionCheck, NearTheEndTheJunctionsOwnWidthsStandIn)
{
    AddStraightLine();
    View().m_dBackCalcExtension = 0.0;  // 2 m past the end cannot be evaluated
    CJchk& row = AddJunction("J1", "K0+999", kLeftRightAngle);
    ASSERT_TRUE(View().CheckIntersectionData()) << Reported();
    const CJchk::CCorner& c = row.m_Corners[CJchk::LeftAhead];
    EXPECT_NEAR(c.m_dMainEdgeOffset[0], 3.75, 1e-12);
    EXPECT_NEAR(c.m_dMainEdgeOffset[1], 6.0, 1e-12);
    EXPECT_NEAR(row.m_dAheadLength, 1.0, 1e-9);
}

TEST_F(JunctionCheck, OutermostCarriagewayGivesTheLaneEdge)
{
    AddStraightLine();
    // Motor lanes 7.5, a planted strip 2, then the non-motor lanes 5 and a footway 6.5.
    View().m_BzhHdm.SetDefaultsForType(4);
    CJchk& row = AddJunction("J1", "K0+300", "1;90;50;15;15;15;15;3.5;5;3.5;5");
    ASSERT_TRUE(View().CheckIntersectionData()) << Reported();
    const CJchk::CCorner& c = row.m_Corners[CJchk::LeftAhead];
    EXPECT_NEAR(c.m_dMainEdgeOffset[0], 14.5, 1e-12);
    EXPECT_NEAR(c.m_dMainEdgeOffset[1], 21.0, 1e-12);
}

TEST_F(JunctionCheck, FirstFaultyRowIsReported)
{
    AddLine();
    AddChainBreak("600", "650");  // stations between the two do not exist
    struct Case {
        const char* what;
        const char* name;
        const char* station;
        const char* note;
        CString message;
    };
    const Case cases[] = {
        {"no name", "", "K0+400", "名称必须输入", "第5行交叉口数据名称必须输入"},
        {"same name as row 2", "J2", "K0+400", "不能同名", "第5行交叉口数据名称不应 与第2行同名"},
        {"station in a gap", "J5", "K0+620", "桩号未找到", "第5行交叉口数据桩号未找到"},
        {"station past the end", "J5", "K2+000", "桩号不位于平面设计线范围内",
         "第5行交叉口数据桩号不位于平面设计线范围内"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        View().m_arrJchk.RemoveAll();
        for (const char* name : {"J1", "J2", "J3", "J4"})
            AddJunction(name, "K0+100", kLeftRightAngle);
        AddJunction(c.name, c.station, kLeftRightAngle).m_strNote = "非直线段";
        AddJunction("J6", "K0+200", kLeftRightAngle).m_dZoneEnd = -5.0;  // from an earlier check
        const CJchk& faulty = Junction(4);
        const CJchk& later = Junction(5);
        EXPECT_FALSE(View().CheckIntersectionData());
        EXPECT_EQ(Reported(), c.message);
        EXPECT_EQ(faulty.m_strError, CString(c.note));
        EXPECT_TRUE(faulty.m_strNote.IsEmpty());
        EXPECT_EQ(later.m_dZoneEnd, -5.0);
        EXPECT_EQ(View().m_bJunctionsDone, 0);
    }
    EXPECT_TRUE(Responder().Messages().empty());
}

} // namespace
