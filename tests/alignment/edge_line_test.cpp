// Riro edge lines: the change points built from the typed rows, their faults, and the offset of
// the edge at any station by the transition laws, along straights and along arcs in plan.

#include "cross_section_fixture.h"

#include "app/process_objects.h"
#include "document/vaza_doc.h"
#include "geometry/plane_geometry.h"

#include <cmath>

namespace {

class EdgeLineTest : public CrossSectionTest {
protected:
    // Edge line of plate 0 on a side (1 left, 0 right) with the given rows.
    CDlBx& Line(int side, const char* rows, int plate = 0)
    {
        CPmZdView& v = View();
        v.m_arrDlBxLeft.SetSize(v.m_BzhHdm.m_arrLeft.GetSize());
        v.m_arrDlBxRight.SetSize(v.m_BzhHdm.m_arrRight.GetSize());
        CDlBx& line = side == 1 ? v.m_arrDlBxLeft[plate] : v.m_arrDlBxRight[plate];
        line.SetSideElementReference(&v, side, plate);
        line.m_strInput = rows;
        line.Reset();
        return line;
    }

    // Offset of a built line at a station on the straight plan.
    static double OffsetAt(CDlBx& line, double metres)
    {
        CZh zh = OnStraight(metres);
        double offset = 0.0;
        double x = 0.0;
        double y = 0.0;
        EXPECT_EQ(line.GetOffsetAt(zh, offset, x, y), 1);
        // The edge point lies across the plan line at that offset.
        EXPECT_NEAR(x, metres, 1e-9);
        EXPECT_NEAR(y, offset, 1e-9);
        return offset;
    }
};

TEST_F(EdgeLineTest, ChangePointsAndEndsFromTheRows)
{
    StraightPlan();
    CDlBx& line = Line(0, "1000,3.5,,,三次抛物线,|1040,5.0,,,,");
    ASSERT_EQ(line.BuildElements(), CString());
    EXPECT_EQ(line.m_bBuilt, 1);
    ASSERT_EQ(line.m_arrElements.GetSize(), 4);
    struct Point {
        double metres;
        double offset;
        int kind;
    };
    // The repeated cubic kind of the last row gives way to the constant run appended after it.
    const Point expected[] = {{0.0, 3.5, 0}, {1000.0, 3.5, 1}, {1040.0, 5.0, 0}, {2000.0, 5.0, 0}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const CDlBx::CDlBxElement& e = line.m_arrElements[i];
        EXPECT_EQ(e.m_dStation, kOrigin + expected[i].metres);
        EXPECT_EQ(e.m_dOffset, expected[i].offset);
        EXPECT_EQ(e.m_nKind, expected[i].kind);
        EXPECT_NEAR(e.m_dX, expected[i].metres, 1e-9);
        EXPECT_NEAR(e.m_dY, expected[i].offset, 1e-9);
    }
    EXPECT_EQ(line.m_arrElements[1].m_nPlanElement, 0);

    struct Case {
        double metres;
        double offset;
    };
    const Case cases[] = {
        {-5.0, 3.5},  // before the first change point
        {500.0, 3.5},
        {1020.0, 4.25},  // t = 0.5 on the cubic: 3t^2 - 2t^3 = 0.5
        {1010.0, 3.5 + 1.5 * (3 * 0.0625 - 2 * 0.015625)},
        {1040.0, 5.0},  // a change point belongs to the segment that begins there
        {2005.0, 5.0},  // after the last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.metres);
        EXPECT_NEAR(OffsetAt(line, c.metres), c.offset, 1e-12);
    }
}

TEST_F(EdgeLineTest, QuarticLawFromTheNarrowEndOnBothSides)
{
    StraightPlan();
    struct Case {
        int side;
        const char* rows;
        double offset;  // at 10 m of 40
    };
    const Case cases[] = {
        {0, "1000,3.5,,,四次抛物线,|1040,5.0,,,,", 3.576171875},  // widening: law from the start
        {0, "1000,5.0,,,四次抛物线,|1040,3.5,,,,", 4.607421875},  // narrowing: mirrored
        {1, "1000,3.5,,,四次抛物线,|1040,5.0,,,,", -3.576171875},
        {1, "1000,5.0,,,四次抛物线,|1040,3.5,,,,", -4.607421875},
        // An empty kind repeats the quartic of the row above.
        {0, "900,3.5,,,四次抛物线,|1000,3.5,,,,|1040,5.0,,,线性,", 3.576171875},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        CDlBx& line = Line(c.side, c.rows);
        ASSERT_EQ(line.BuildElements(), CString());
        EXPECT_NEAR(OffsetAt(line, 1010.0), c.offset, 1e-12);
    }
}

TEST_F(EdgeLineTest, LeftLineStoresNegativeOffsetsAndItsPlateGetsTheDistance)
{
    StraightPlan();
    SetPlates(1);
    CDlBx& line = Line(1, "1000,3.5,,,,", 0);
    EXPECT_EQ(line.m_strPlateName, CString("左行车道"));
    ASSERT_EQ(line.BuildElements(), CString());
    for (const CDlBx::CDlBxElement& e : line.m_arrElements)
        EXPECT_EQ(e.m_dOffset, -3.5);

    CZh zh = OnStraight(700.0);
    ASSERT_EQ(line.SetPlateEdge(zh), 1);
    ASSERT_EQ(zh.leftPlates.GetSize(), 3);
    ASSERT_EQ(zh.rightPlates.GetSize(), 3);
    EXPECT_EQ(zh.leftPlates[0].offset, 3.5);
    EXPECT_NEAR(zh.leftPlates[0].x, 700.0, 1e-9);
    EXPECT_NEAR(zh.leftPlates[0].y, -3.5, 1e-9);

    // Without a plan position there is nothing to evaluate and the plate keeps its values.
    CZh noPlan = OnStraight(700.0);
    noPlan.doneFlags = CZh::DoneElevation;
    noPlan.leftPlates.SetSize(3);
    noPlan.leftPlates[0].offset = 9.0;
    double offset = 0.0;
    double x = 0.0;
    double y = 0.0;
    EXPECT_EQ(line.GetOffsetAt(noPlan, offset, x, y), 0);
    EXPECT_EQ(offset, 1e10);
    EXPECT_EQ(line.SetPlateEdge(noPlan), 0);
    EXPECT_EQ(noPlan.leftPlates[0].offset, 9.0);
}

TEST_F(EdgeLineTest, WithoutRowsTheEdgeFollowsTheStandardPlate)
{
    StraightPlan();
    SetPlates(1);
    CDlBx& line = Line(0, "", 1);
    ASSERT_EQ(line.BuildElements(), CString());
    EXPECT_EQ(line.m_bBuilt, 0);
    ASSERT_EQ(line.m_arrElements.GetSize(), 2);
    EXPECT_EQ(line.m_arrElements[0].m_dStation, kOrigin);
    EXPECT_EQ(line.m_arrElements[1].m_dStation, kOrigin + 2000.0);
    EXPECT_NEAR(OffsetAt(line, 800.0), 5.25, 1e-12);

    // Not being built, it is built again at every evaluation and sees the new plate.
    View().m_BzhHdm.m_arrRight[1].m_dWidth = 2.0;
    View().m_BzhHdm.CheckPlates();
    EXPECT_NEAR(OffsetAt(line, 800.0), 5.75, 1e-12);

    // A single row holds over the whole riro.
    CDlBx& single = Line(0, "1000,3.75,,,,||");
    ASSERT_EQ(single.BuildElements(), CString());
    ASSERT_EQ(single.m_arrElements.GetSize(), 3);
    EXPECT_EQ(single.m_arrElements[0].m_dStation, kOrigin);
    EXPECT_EQ(single.m_arrElements[2].m_dStation, kOrigin + 2000.0);
    EXPECT_NEAR(OffsetAt(single, 10.0), 3.75, 1e-12);
    EXPECT_NEAR(OffsetAt(single, 1990.0), 3.75, 1e-12);
}

TEST_F(EdgeLineTest, RowFaults)
{
    StraightPlan();
    SetPlates(1);
    struct Case {
        const char* rows;
        const char* message;
    };
    const Case cases[] = {
        {"1000,3.5,,,", "右行车道 第1行数据有误"},
        {"1000,,,,,", "右行车道 第1行数据有误：该行应输入变化点的桩号偏距或者输入坐标。"},
        {"1000,3.5,,,,|1100,3.5,100,,,", "右行车道 第2行数据有误：该行变化点的坐标未输入完整。"},
        {"5000,3.5,,,,", "右行车道 第1行数据有误：该行所输入的桩号不在平面设计线范围内。"},
        // A number that does not read whole is no offset, coordinate or radius of its digits.
        {"1000,3.5,,,,|1100,3.S,,,,", "右行车道 第2行数据有误：“3.S”不是有效的数值。"},
        {"1000,3.5,,,圆右转,3OO|1100,3.5,,,,", "右行车道 第1行数据有误：“3OO”不是有效的数值。"},
        {"1000,3.5,,,圆右转,|1100,3.5,,,,",
         "右行车道 第1行数据有误：该行选择圆过渡，此时应输入半径。"},
        {"1000,3.5,,,圆右转,0.05|1100,3.5,,,,",
         "右行车道 第1行数据有误：该行选择圆过渡，半径不应过小。"},
        // The chord of 100 m cannot be reached with a radius of 40 m; the arc's own row is named.
        {"900,3.5,,,线性,|1000,3.5,,,圆左转,40|1100,3.5,,,,",
         "右行车道 第2行数据有误：该行选择圆过渡，但半径过小或下一点距离太远，无法连接到下一点。"},
        // Blank rows are dropped and do not count.
        {"1000,3.5,,,,||  |1500,3.5,,,,|1485,3.5,,,,",
         "右行车道 第3行数据有误：该行对应里程(K1+485.000）应大于上一行里程(K1+500.000)。"
         "边线不应出现来回的折线，也不可相互交叉。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        CDlBx& line = Line(0, c.rows);
        EXPECT_EQ(line.BuildElements(), CString(c.message));
        EXPECT_EQ(line.m_bBuilt, 0);
        CZh zh = OnStraight(1000.0);
        double offset = 0.0;
        double x = 0.0;
        double y = 0.0;
        EXPECT_EQ(line.GetOffsetAt(zh, offset, x, y), 0);
    }

    // Up to 10 m back is accepted; the last row may choose an arc without a radius.
    CDlBx& back = Line(0, "1000,3.5,,,,|995,3.6,,,圆右转,");
    EXPECT_EQ(back.BuildElements(), CString());

    // A chain of the terminal element alone is no plan.
    View().m_arrPmElement.RemoveAt(0);
    EXPECT_EQ(Line(0, "").BuildElements(), CString("需要先输入平面设计线数据"));
    CDlBx unbound;
    EXPECT_EQ(unbound.BuildElements(), CString());
    EXPECT_EQ(unbound.m_arrElements.GetSize(), 0);
}

// An edge typed on an arc of the plan is an arc of its own; typed concentric with the plan arc
// it must stay at a constant distance from the centre line wherever it is evaluated.
TEST_F(EdgeLineTest, ArcEdgeParallelToAnArcOfThePlan)
{
    const double radius = 500.0;
    AddElement('Z', 100.0);
    AddElement('Y', 300.0, radius, 1);  // turns right: its centre lies on the right
    AddElement('Z', 100.0);
    ClosePlan();
    const CPmZdView::CPmElement& arc = View().m_arrPmElement[1];
    double cx = 0.0;
    double cy = 0.0;
    PolarPoint(arc.m_dStartX, arc.m_dStartY, arc.m_dStartAzimuth + kHalfPi, radius, &cx, &cy);

    struct Case {
        int side;
        const char* rows;
        double width;  // distance of the edge from the centre line
    };
    const Case cases[] = {
        {0, "100,3.5,,,圆右转,496.5|400,3.5,,,,", 3.5},  // inside the bend
        {1, "100,4.0,,,圆右转,504|400,4.0,,,,", 4.0},    // outside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        CDlBx& line = Line(c.side, c.rows);
        ASSERT_EQ(line.BuildElements(), CString());
        for (double metres = 110.0; metres < 400.0; metres += 37.5) {
            SCOPED_TRACE(metres);
            // The plan point at this station, from the circle of the plan arc.
            const double angle = (metres - 100.0) / radius;
            CZh zh;
            zh.station = kOrigin + metres;
            zh.azimuth = arc.m_dStartAzimuth + angle;
            PolarPoint(cx, cy, zh.azimuth - kHalfPi, radius, &zh.x, &zh.y);
            zh.doneFlags = CZh::DonePlan;
            double offset = 0.0;
            double x = 0.0;
            double y = 0.0;
            ASSERT_EQ(line.GetOffsetAt(zh, offset, x, y), 1);
            EXPECT_NEAR(offset, c.side == 1 ? -c.width : c.width, 1e-6);
            const double fromCentre = PointDistance(cx, cy, x, y);
            EXPECT_NEAR(fromCentre, c.side == 1 ? radius + c.width : radius - c.width, 1e-6);
        }
    }
}

TEST_F(EdgeLineTest, ArcSegmentsShorterAndLongerThanAHalfCircle)
{
    StraightPlan();
    // A quarter circle of radius 10 to the right from 3 m off the plan line to 13 m off it
    // 10 m further on.
    CDlBx& line = Line(0, "1000,3,,,圆右转,10|1010,13,,,线性,|1050,13,,,,");
    ASSERT_EQ(line.BuildElements(), CString());
    const CDlBx::CDlBxElement& start = line.m_arrElements[1];
    EXPECT_NEAR(start.m_dLength, 10.0 * kHalfPi, 1e-9);
    EXPECT_NEAR(start.m_dAzimuth, 0.0, 1e-9);
    struct Case {
        double metres;
        double offset;
    };
    const Case cases[] = {
        {1000.0, 3.0},
        {1005.0, 3.0 + 10.0 - std::sqrt(75.0)},
        {1010.0, 13.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.metres);
        EXPECT_NEAR(OffsetAt(line, c.metres), c.offset, 1e-9);
    }

    // The longer arc through the same two points (negative radius) bulges round the far side of
    // its circle: the normals between the change points meet the circle only beyond the arc's
    // end, and the next change point answers.
    CDlBx& major = Line(0, "1000,3,,,圆右转,-10|1010,13,,,线性,|1050,13,,,,");
    ASSERT_EQ(major.BuildElements(), CString());
    EXPECT_NEAR(major.m_arrElements[1].m_dLength, 10.0 * 3.0 * kHalfPi, 1e-9);
    // The normal at 1000 touches the circle: the root of a rounding error is all that is left.
    EXPECT_NEAR(OffsetAt(major, 1000.0), 3.0, 1e-6);
    EXPECT_NEAR(OffsetAt(major, 1002.0), 13.0, 1e-9);
    EXPECT_NEAR(OffsetAt(major, 1005.0), 13.0, 1e-9);
}

TEST_F(EdgeLineTest, StraightSegmentsInPlan)
{
    StraightPlan();
    // An edge that runs straight from 3 m off at 1000 to 5 m off at 1100 in plan.
    CDlBx& line = Line(0, "1000,3,,,直线,|1100,5,,,线性,");
    ASSERT_EQ(line.BuildElements(), CString());
    EXPECT_NEAR(line.m_arrElements[1].m_dLength, std::hypot(100.0, 2.0), 1e-9);
    EXPECT_NEAR(OffsetAt(line, 1025.0), 3.5, 1e-9);
    EXPECT_NEAR(OffsetAt(line, 1100.0), 5.0, 1e-9);

    // Crossing to the left of the plan line gives a negative offset.
    CDlBx& crossing = Line(0, "1000,3,,,直线,|1100,-1,,,线性,");
    ASSERT_EQ(crossing.BuildElements(), CString());
    EXPECT_NEAR(OffsetAt(crossing, 1090.0), -0.6, 1e-9);
}

TEST_F(EdgeLineTest, CoordinateRowsTakeTheirStationAndSideFromTheProjection)
{
    StraightPlan();
    CDlBx& line = Line(1, "1000,3,,,,|,,1200,-4,,|,,1300,2,,");
    ASSERT_EQ(line.BuildElements(), CString());
    ASSERT_EQ(line.m_arrElements.GetSize(), 5);
    const CDlBx::CDlBxElement& typed = line.m_arrElements[2];
    EXPECT_NEAR(typed.m_dStation, kOrigin + 1200.0, 1e-9);
    EXPECT_NEAR(typed.m_dOffset, -4.0, 1e-9);  // not negated again on the left
    EXPECT_EQ(typed.m_dX, 1200.0);
    EXPECT_NEAR(line.m_arrElements[3].m_dOffset, 2.0, 1e-9);
    EXPECT_NEAR(OffsetAt(line, 1100.0), -3.5, 1e-9);
    EXPECT_NEAR(OffsetAt(line, 1250.0), -1.0, 1e-9);

    EXPECT_EQ(Line(0, ",,-500,0,,").BuildElements(),
              CString("右行车道 第1行数据有误：该行所输入的坐标无法查询到对应的桩号。"
                      "可能超出平面设计线范围。"));
}

// Where the centre line kinks, an edge typed as two straights meeting at the inner corner
// keeps its distance only when the corner is taken to the kink's station.
TEST_F(EdgeLineTest, CornerMovesToTheBendOfTheCentreLine)
{
    const double bend = 0.3;
    AddElement('Z', 100.0);
    AddElement('Z', 100.0, 0.0, 1, bend);
    ClosePlan();
    // The inner corner of the two lines 5 m right of the straights lies before the kink.
    const double before = 5.0 * std::tan(bend / 2.0);
    CString rows;
    rows.Format("50,5,,,直线,|%.10f,5,,,,|150,5,,,线性,", 100.0 - before);
    CDlBx& line = Line(0, rows);
    ASSERT_EQ(line.BuildElements(), CString());
    const CDlBx::CDlBxElement& corner = line.m_arrElements[2];
    EXPECT_EQ(corner.m_dStation, kOrigin + 100.0);
    EXPECT_EQ(corner.m_nCorner, -1);
    EXPECT_EQ(corner.m_nPlanElement, 1);
    EXPECT_NEAR(corner.m_dAzimuth, bend, 1e-9);

    for (double metres : {60.0, 99.5, 100.5, 140.0}) {
        SCOPED_TRACE(metres);
        CZh zh;
        zh.station = kOrigin + metres;
        ASSERT_EQ(View().EvaluatePlan(zh, false), 1);
        double offset = 0.0;
        double x = 0.0;
        double y = 0.0;
        ASSERT_EQ(line.GetOffsetAt(zh, offset, x, y), 1);
        EXPECT_NEAR(offset, 5.0, 1e-9);
    }
}

TEST_F(EdgeLineTest, OldWidthRowsBecomeEdgeLineRows)
{
    StraightPlan();
    CVazaDoc doc;
    g_pDoc = &doc;
    CPmZdView& v = View();
    Line(0, "leftover");
    v.m_arrDlBxLeft[1].m_strInput = "leftover";
    AddWidthRow(Row("100", "", {"3.5"}, {}));
    AddWidthRow(Row("150", "三次抛物线", {"", "1.5"}, {"3.75"}));
    AddWidthRow(Row("200", "", {"4"}, {"", "", "1"}));

    doc.m_nFileVersion = 1051;
    v.ConvertLegacyWidthRows();
    EXPECT_EQ(v.m_arrLkData.GetSize(), 3);

    doc.m_nFileVersion = 1050;
    v.ConvertLegacyWidthRows();
    EXPECT_EQ(v.m_arrLkData.GetSize(), 0);
    EXPECT_EQ(v.m_arrDlBxLeft[0].m_strInput, CString("100,3.5,,,,|200,4,,,三次抛物线,|"));
    EXPECT_EQ(v.m_arrDlBxLeft[1].m_strInput, CString("150,1.5,,,三次抛物线,|"));
    EXPECT_EQ(v.m_arrDlBxRight[0].m_strInput, CString("150,3.75,,,三次抛物线,|"));
    EXPECT_EQ(v.m_arrDlBxRight[2].m_strInput, CString("200,1,,,三次抛物线,|"));
    g_pDoc = nullptr;

    // The converted rows build as they are.
    v.m_arrDlBxLeft[0].SetSideElementReference(&v, 1, 0);
    ASSERT_EQ(v.m_arrDlBxLeft[0].BuildElements(), CString());
    EXPECT_NEAR(OffsetAt(v.m_arrDlBxLeft[0], 150.0), -3.75, 1e-12);
}

}  // namespace
