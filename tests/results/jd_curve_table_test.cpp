// The line, curve and deflection-angle table of a line holding a symmetric spiral curve, a
// circular curve turning left, a double-JD pair and a special curve of two arcs: the circular
// curve against its closed forms, the main points against the spiral lengths, and what each of
// the three layouts leaves empty.

#include "../alignment/jd_table_fixture.h"
#include "result_reading.h"

#include "curve_reference.h"
#include "geometry/angle_text.h"
#include "geometry/plane_geometry.h"
#include "platform/c_locale.h"

#include <cmath>
#include <vector>

namespace {

using Row = std::vector<CString>;

class JdCurveTableTest : public ResultReading<JdTableTest> {
protected:
    static constexpr double kCircleRadius = 600.0;
    static constexpr double kCircleTurn = 40 * kDegree;

    // QD, JD1 spirals of 100 m around R 800 turning 30 degrees right, JD2 R 600 turning 40
    // degrees left, the pair JD3 and JD4 (spirals 60 m and 80 m around R 400, 30 degrees each),
    // JD5 two arcs of R 500 turning 60 degrees, ZD.
    void LayLine()
    {
        const auto p = Traverse({0, 0}, {{0, 1000}, {30, 1200}, {-10, 600}, {20, 300}, {50, 900},
                                         {110, 800}});
        const double t = 500 * std::tan(30 * kDegree);
        const CString half = FormatDouble(500 * 60 * kDegree / 2, -9);
        const CString twoArcs = "T;" + FormatDouble(t, -9) + ";" + FormatDouble(t, -9) + "|圆;" +
                                half + ";500|圆;" + half + ";500";
        AddJd("QD", "K0+000", p[0]);
        AddJd("JD1", "", p[1], {.ls1 = "100", .radius = "800", .ls2 = "100"});
        AddJd("JD2", "", p[2], {.radius = "600"});
        AddJd("JD3", "", p[3], {.ls1 = "60", .radius = "400", .ls2 = "80"});
        AddJd("JD4", "", p[4], {.radius = "-1"});
        AddJd("JD5", "", p[5], {.radius = twoArcs});
        AddJd("ZD", "", p[6]);
    }

    // Metres of a "K<km>+<m>" text.
    static double Metres(const CString& station)
    {
        const int plus = station.Find('+');
        EXPECT_GT(plus, 1) << station.GetString();
        return 1000.0 * atoi_c(station.Mid(1, plus - 1)) + atof_c(station.Mid(plus + 1));
    }

    double Angle(int row, int col) { return ParseAngleText(Cell(row, col)); }
};

TEST_F(JdCurveTableTest, OneRowPerPoint)
{
    LayLine();
    View().m_nCurveTableType = 0;
    ASSERT_TRUE(View().ShowCalcTable("ZHQZHJ", -1)) << Reported();
    EXPECT_EQ(View().m_strTitle, CString("直线、曲线及转角表"));
    ASSERT_EQ(View().GetRowCount(), 7);
    ASSERT_EQ(View().GetColCount(), 19);
    for (int c = 1; c <= 19; ++c)
        EXPECT_EQ(View().GetColumnCarry(c), c >= 17) << c;
    EXPECT_EQ(View().m_arrColumns[12].m_strHeading, CString("曲线主点桩号"));
    EXPECT_EQ(View().m_arrColumns[12].m_nSpan, 5);

    // The start point: name, station, the typed coordinates and the whole first leg.
    const double t1 = atof_c(Cell(2, 9));
    EXPECT_EQ(Cells(1, 1, 5), (Row{"QD", "K0+000.000", Jd(0).m_strX, Jd(0).m_strY, ""}));
    EXPECT_EQ(FilledColumns(1), (std::vector<int>{1, 2, 3, 4, 17, 18, 19}));
    EXPECT_EQ(Cell(1, 17), CString("1000.000"));
    EXPECT_NEAR(atof_c(Cell(1, 18)), 1000 - t1, 1e-3);
    EXPECT_NEAR(Angle(1, 19), 0.0, 1e-9);

    // The spiral curve: ZH + Ls1 = HY, the arc's middle between HY and YH, YH + Ls2 = HZ.
    EXPECT_EQ(Cells(2, 6, 8), (Row{"100.000", "800.000", "100.000"}));
    EXPECT_NEAR(Angle(2, 5), 30 * kDegree, 1e-6);
    EXPECT_EQ(Cell(2, 9), Cell(2, 10));
    EXPECT_NEAR(Metres(Cell(2, 12)) + 100, Metres(Cell(2, 13)), 1e-3);
    EXPECT_NEAR((Metres(Cell(2, 13)) + Metres(Cell(2, 15))) / 2, Metres(Cell(2, 14)), 1e-3);
    EXPECT_NEAR(Metres(Cell(2, 15)) + 100, Metres(Cell(2, 16)), 1e-3);
    EXPECT_NEAR(Metres(Cell(2, 16)) - Metres(Cell(2, 12)), atof_c(Cell(2, 11)), 1e-3);

    // The circular curve, left: T = R tan(a/2), length R a, no spirals; ZY and YZ from the point.
    const double t = kCircleRadius * std::tan(kCircleTurn / 2);
    const double length = kCircleRadius * kCircleTurn;
    EXPECT_NEAR(Angle(3, 5), -kCircleTurn, 1e-6);
    EXPECT_EQ(Cells(3, 6, 8), (Row{"", "600.000", ""}));
    EXPECT_NEAR(atof_c(Cell(3, 9)), t, 1e-3);
    EXPECT_NEAR(atof_c(Cell(3, 10)), t, 1e-3);
    EXPECT_NEAR(atof_c(Cell(3, 11)), length, 1e-3);
    const double jd2 = Metres(Cell(3, 2));
    EXPECT_EQ(Cell(3, 12), CString(""));
    EXPECT_NEAR(Metres(Cell(3, 13)), jd2 - t, 1e-3);
    EXPECT_NEAR(Metres(Cell(3, 14)), jd2 - t + length / 2, 1e-3);
    EXPECT_NEAR(Metres(Cell(3, 15)), jd2 - t + length, 1e-3);
    EXPECT_EQ(Cell(3, 16), CString(""));
    EXPECT_NEAR(Angle(3, 19), NormalizedAngle(-10 * kDegree), 1e-6);

    // The pair: the first point carries the curve, the second only says so. No straight lies
    // between them.
    EXPECT_EQ(Cells(4, 17, 18), (Row{"300.000", ""}));
    EXPECT_EQ(Cells(5, 1, 2), (Row{"JD4", "双交点"}));
    EXPECT_NEAR(Angle(5, 5), 30 * kDegree, 1e-6);
    EXPECT_EQ(FilledColumns(5), (std::vector<int>{1, 2, 3, 4, 5, 17, 18, 19}));

    // Two arcs: "5单元" for the radius and no main point, as no one element is any of them.
    EXPECT_EQ(Cell(6, 7), CString("5单元"));
    EXPECT_EQ(FilledColumns(6), (std::vector<int>{1, 2, 3, 4, 5, 7, 9, 10, 11, 17, 18, 19}));
    EXPECT_NEAR(atof_c(Cell(6, 11)), 500 * 60 * kDegree, 1e-3);

    EXPECT_EQ(FilledColumns(7), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(JdCurveTableTest, TwoRowsPerPoint)
{
    LayLine();
    View().m_nCurveTableType = 1;
    ASSERT_TRUE(View().ShowCalcTable("ZHQZHJ", -1)) << Reported();
    ASSERT_EQ(View().GetRowCount(), 14);
    ASSERT_EQ(View().GetColCount(), 10);
    for (int c = 1; c <= 10; ++c) {
        EXPECT_EQ(View().GetColumnCarry(c), c == 10) << c;
        EXPECT_EQ(View().m_arrRows[6].m_arrCols[c].m_bJoined, 1) << c;
        EXPECT_EQ(View().m_arrRows[5].m_arrCols[c].m_bJoined, 0) << c;
    }
    // JD2 in rows 5 and 6.
    const double t = kCircleRadius * std::tan(kCircleTurn / 2);
    EXPECT_EQ(Cell(5, 1), CString("JD2"));
    EXPECT_EQ(Cells(5, 5, 6), (Row{"", "600.000"}));
    EXPECT_NEAR(atof_c(Cell(5, 4)), t, 1e-3);
    EXPECT_NEAR(Angle(6, 2), -kCircleTurn, 1e-6);
    EXPECT_EQ(Cells(6, 1, 1), (Row{""}));
    EXPECT_EQ(Cell(6, 3), Jd(2).m_strY);
    EXPECT_NEAR(atof_c(Cell(6, 6)), kCircleRadius * kCircleTurn, 1e-3);
    EXPECT_EQ(Cell(5, 7), CString(""));
    EXPECT_NEAR(Metres(Cell(6, 7)), Metres(Cell(5, 2)) - t, 1e-3);
    EXPECT_EQ(Cells(5, 9, 10), (Row{"", "600.000"}));
    EXPECT_EQ(Cell(6, 9), CString(""));
    // The pair's second point and the curve of two arcs say so under their names.
    EXPECT_EQ(Cell(10, 1), CString("双交点"));
    EXPECT_EQ(Cell(9, 2), CString(""));
    EXPECT_EQ(Cell(12, 1), CString("5单元"));
    EXPECT_EQ(Cell(11, 6), CString(""));
}

TEST_F(JdCurveTableTest, ThreeRowsWithTheMainPointsCoordinates)
{
    LayLine();
    ASSERT_EQ(View().m_nCurveTableType, 2);
    ASSERT_TRUE(View().ShowCalcTable("ZHQZHJ", -1)) << Reported();
    ASSERT_EQ(View().GetRowCount(), 21);
    ASSERT_EQ(View().GetColCount(), 14);
    EXPECT_EQ(View().m_nHeaderRows, 4);
    EXPECT_EQ(View().m_arrColumns[1].m_strLine2, CString(" "));
    EXPECT_EQ(View().m_arrColumns[1].m_strLine3, CString("名称"));
    EXPECT_EQ(View().m_arrColumns[8].m_strLine4, CString("外距"));
    EXPECT_EQ(View().m_arrColumns[14].m_strLine3, CString("方位角"));
    for (int c = 1; c <= 14; ++c) {
        EXPECT_EQ(View().m_arrRows[8].m_arrCols[c].m_bJoined, 1) << c;
        EXPECT_EQ(View().m_arrRows[9].m_arrCols[c].m_bJoined, 1) << c;
        EXPECT_EQ(View().m_arrRows[7].m_arrCols[c].m_bJoined, 0) << c;
    }

    // JD1, rows 4 to 6: spirals from the straights have no outer radius; A = sqrt(Ls R); the
    // arc turns 30 degrees less two spiral angles Ls / 2R.
    EXPECT_EQ(Cells(4, 4, 6), (Row{"", "100.000", "282.843"}));
    EXPECT_EQ(Cell(5, 4), CString("800.000"));
    EXPECT_NEAR(atof_c(Cell(5, 5)), 800 * (30 * kDegree - 0.125), 1e-3);
    EXPECT_EQ(Cell(5, 6), CString(""));
    EXPECT_EQ(Cells(6, 4, 6), (Row{"", "100.000", "282.843"}));
    EXPECT_NE(Cell(6, 8), CString("")) << "a symmetric curve has its external distance";

    // JD2, rows 7 to 9: the circular curve's main points worked from the intersection point.
    const double t = kCircleRadius * std::tan(kCircleTurn / 2);
    const double jdX = atof_c(Jd(2).m_strX);
    const double jdY = atof_c(Jd(2).m_strY);
    EXPECT_EQ(Cell(7, 1), CString("JD2"));
    EXPECT_EQ(Cells(8, 2, 2), (Row{Jd(2).m_strX}));
    EXPECT_EQ(Cells(9, 2, 2), (Row{Jd(2).m_strY}));
    EXPECT_NEAR(Angle(8, 3), -kCircleTurn, 1e-6);
    EXPECT_EQ(Cells(7, 4, 6), (Row{"", "", ""}));
    EXPECT_EQ(Cell(8, 4), CString("600.000"));
    EXPECT_NEAR(atof_c(Cell(8, 5)), kCircleRadius * kCircleTurn, 1e-3);
    EXPECT_NEAR(atof_c(Cell(7, 7)), t, 1e-3);
    EXPECT_NEAR(atof_c(Cell(9, 7)), t, 1e-3);
    EXPECT_NEAR(atof_c(Cell(9, 8)), kCircleRadius * (1 / std::cos(kCircleTurn / 2) - 1), 1e-3);
    EXPECT_EQ(Cells(7, 9, 9), (Row{""}));
    EXPECT_NEAR(atof_c(Cell(8, 10)), jdX - t * std::cos(30 * kDegree), 1e-3);
    EXPECT_NEAR(atof_c(Cell(9, 10)), jdY - t * std::sin(30 * kDegree), 1e-3);
    EXPECT_NEAR(atof_c(Cell(8, 12)), jdX + t * std::cos(-10 * kDegree), 1e-3);
    EXPECT_NEAR(atof_c(Cell(9, 12)), jdY + t * std::sin(-10 * kDegree), 1e-3);
    EXPECT_NEAR(PointDistance(jdX, jdY, atof_c(Cell(8, 11)), atof_c(Cell(9, 11))),
                atof_c(Cell(9, 8)), 2e-3);
    EXPECT_EQ(Cells(7, 13, 13), (Row{""}));
    EXPECT_NEAR(atof_c(Cell(7, 14)), 600.0, 1e-3);
    EXPECT_NEAR(Angle(9, 14), NormalizedAngle(-10 * kDegree), 1e-6);

    // JD3 of spirals 60 m and 80 m: no external distance; no straight before JD4.
    EXPECT_EQ(Cells(12, 8, 8), (Row{""}));
    EXPECT_EQ(Cells(10, 5, 5), (Row{"60.000"}));
    EXPECT_EQ(Cells(12, 5, 5), (Row{"80.000"}));
    EXPECT_EQ(Cell(11, 14), CString(""));
    EXPECT_EQ(Cell(14, 1), CString("双交点"));
    // JD5 of two arcs: no radius, no arc length, no main point, HY or ZY left empty too.
    EXPECT_EQ(Cell(17, 1), CString("5单元"));
    EXPECT_EQ(Cells(17, 4, 5), (Row{"", ""}));
    for (int c = 9; c <= 13; ++c)
        EXPECT_TRUE(Cell(16, c).IsEmpty() && Cell(17, c).IsEmpty() && Cell(18, c).IsEmpty()) << c;

    // A layout only a project file could hold builds this one; the setting stays.
    View().m_nCurveTableType = -3;
    ASSERT_TRUE(View().ShowCalcTable("ZHQZHJ", -1));
    EXPECT_EQ(View().GetColCount(), 14);
    EXPECT_EQ(View().m_nCurveTableType, -3);
}

TEST_F(JdCurveTableTest, SpiralsAroundTwoArcsGiveTheOuterMainPoints)
{
    using namespace curve_reference;
    const double alpha = 60 * kDegree;
    const auto pieces = JdCurve(alpha, 60, 500, 60, 0, 0);
    double t1 = 0.0;
    double t2 = 0.0;
    TangentLengths(pieces, &t1, &t2);
    const CString half = FormatDouble(pieces[1].length / 2, -9);
    const auto p = Traverse({0, 0}, {{0, 600}, {60, 700}});
    AddJd("QD", "K0+000", p[0]);
    AddJd("JD1", "", p[1],
          {.radius = "T;" + FormatDouble(t1, -9) + ";" + FormatDouble(t2, -9) + "|缓;60;|圆;" +
                     half + ";500|圆;" + half + ";500|缓;60;"});
    AddJd("ZD", "", p[2]);
    View().m_nCurveTableType = 0;
    ASSERT_TRUE(View().ShowCalcTable("ZHQZHJ", -1)) << Reported();
    EXPECT_EQ(Cell(2, 7), CString("5单元"));
    EXPECT_NEAR(Metres(Cell(2, 12)), 600 - t1, 1e-3);
    EXPECT_NEAR(Metres(Cell(2, 13)), 600 - t1 + 60, 1e-3);
    EXPECT_EQ(Cell(2, 14), CString(""));
    EXPECT_NEAR(Metres(Cell(2, 15)), 600 - t1 + 60 + pieces[1].length, 1e-3);
    EXPECT_NEAR(Metres(Cell(2, 16)), 600 - t1 + 120 + pieces[1].length, 1e-3);
}

TEST_F(JdCurveTableTest, TouchingCurvesAndASpiralPairWithoutArc)
{
    // Two R 500 curves of 40 degrees whose tangents meet end to end: no straight between.
    const double t = 500 * std::tan(20 * kDegree);
    const auto p = Traverse({0, 0}, {{0, 500}, {40, 2 * t}, {0, 500}});
    AddJd("QD", "K0+000", p[0]);
    AddJd("JD1", "", p[1], {.radius = "500"});
    AddJd("JD2", "", p[2], {.radius = "500"});
    AddJd("ZD", "", p[3]);
    View().m_nCurveTableType = 0;
    ASSERT_TRUE(View().ShowCalcTable("ZHQZHJ", -1)) << Reported();
    EXPECT_NE(Cell(2, 17), CString(""));
    EXPECT_EQ(Cell(2, 18), CString(""));
    EXPECT_NE(Cell(2, 19), CString(""));
    EXPECT_NE(Cell(1, 18), CString(""));

    // Spirals of 100 m into R 500 turning 2 x 100 / 1000 rad meet with no arc: HY, QZ and YH
    // are the one point where they join.
    View().m_arrJd.RemoveAll();
    const auto q = Traverse({0, 0}, {{0, 600}, {0.2 / kDegree, 600}});
    AddJd("QD", "K0+000", q[0]);
    AddJd("JD1", "", q[1], {.ls1 = "100", .radius = "500", .ls2 = "100"});
    AddJd("ZD", "", q[2]);
    View().m_bPlanDone = 0;
    View().m_nCurveTableType = 2;
    ASSERT_TRUE(View().ShowCalcTable("ZHQZHJ", -1)) << Reported();
    EXPECT_NEAR(Metres(Cell(4, 9)) + 100, Metres(Cell(4, 10)), 1e-3);
    EXPECT_EQ(Cell(4, 10), Cell(4, 11));
    EXPECT_EQ(Cell(4, 11), Cell(4, 12));
    EXPECT_EQ(Cells(5, 10, 12), (Row{Cell(5, 11), Cell(5, 11), Cell(5, 11)}));
    EXPECT_EQ(Cells(6, 10, 12), (Row{Cell(6, 11), Cell(6, 11), Cell(6, 11)}));
}

TEST_F(JdCurveTableTest, AngleLabelsAndTheElementMethod)
{
    LayLine();
    View().m_nAngleUnit = 4;
    ASSERT_TRUE(View().ShowCalcTable("ZHQZHJ", -1));
    View().CalcColumnWidths(-1, -1, FALSE);
    EXPECT_EQ(View().m_arrColumns[3].m_strLine2, CString("( °)"));
    View().m_nCurveTableType = 0;
    ASSERT_TRUE(View().ShowCalcTable("ZHQZHJ", -1));
    View().CalcColumnWidths(-1, -1, FALSE);
    EXPECT_EQ(View().m_arrColumns[5].m_strLine2, CString("( °)"));
    EXPECT_EQ(View().m_arrColumns[19].m_strLine2, CString("( °)"));
    EXPECT_NEAR(atof_c(Cell(3, 5)), -40.0, 1e-4);

    View().m_nPlanDataType = 1;
    const CString message = "只有交点法计算才有“直线、曲线及转角表”，线元法请使用“线元一览表”";
    EXPECT_FALSE(View().ShowCalcTable("ZHQZHJ", -1));
    EXPECT_EQ(View().GetColCount(), 0);
    EXPECT_EQ(View().m_strErrorText, message);
    View().SetErrorText("");
    EXPECT_FALSE(View().ShowJdCurveTable());
    EXPECT_EQ(View().m_strErrorText, message);
    EXPECT_EQ(Reported(), message);
}

} // namespace
