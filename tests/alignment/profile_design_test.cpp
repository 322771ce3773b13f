// The profile design: grade points, their vertical curves as parabolas and as circular arcs, the
// check that lists every faulty row and refuses overlapping curves, and the elevations along the
// grade line and inside a curve.

#include "whole_line_model_fixture.h"

#include <cmath>

namespace {

// Each test fills the design table m_arrZdmShj with text rows, runs CheckProfileDesign, and then
// reads the grade points it built in m_arrBpd, either through Point or through the elevation
// queries. The check has to run after the last change to the table or to the curve setting,
// because the points come from it and not from the rows themselves.
class ProfileDesignTest : public WholeLineModelTest {
protected:
    // An empty radius stands for a grade point without a vertical curve.
    void AddRow(const char* station, const char* elevation, const char* radius = "")
    {
        CPmZdView::CZdmShj row;
        row.m_strStation = station;
        row.m_strElevation = elevation;
        row.m_strRadius = radius;
        View().m_arrZdmShj.Add(row);
        // Cleared with each added row, so a test that finds the flag at 1 knows the check set it.
        View().m_bProfileDesignDone = 0;
    }

    // Crest at K0+100: up 1 % from K0+000 at 100 m, down 1 % to K0+200.
    void AddCrest(const char* radius)
    {
        // The grades change by 0.02 at the middle row, so the parabola's tangent length is R *
        // 0.02 / 2 = R / 100: 20 m for a radius of 2000 and 200 m for 20000.
        AddRow("K0+000", "100");
        AddRow("K0+100", "101", radius);
        AddRow("K0+200", "100");
    }

    // Valid after a check that built points; a refused table leaves m_arrBpd empty, and then no
    // index may be used.
    const CPmZdView::CBpd& Point(int k) { return View().m_arrBpd[k]; }
};

TEST_F(ProfileDesignTest, TwoRowsMakeOneGradeWithoutCurves)
{
    AddRow("K0+000", "100", "3000");  // cleared silently at the start
    AddRow("K0+250", "105");
    ASSERT_EQ(View().CheckProfileDesign(), 1);
    EXPECT_EQ(View().m_bProfileDesignDone, 1);
    EXPECT_TRUE(View().m_arrZdmShj[0].m_strRadius.IsEmpty());
    ASSERT_EQ(View().m_arrBpd.GetSize(), 2);
    // An end point has a grade on one side, so that grade fills both fields: 5 m over 250 m gives
    // 0.02 in all four places.
    for (int k = 0; k < 2; ++k) {
        EXPECT_DOUBLE_EQ(Point(k).m_dGradeIn, 0.02);
        EXPECT_DOUBLE_EQ(Point(k).m_dGradeOut, 0.02);
        EXPECT_EQ(Point(k).m_dRadius, 0.0);
        EXPECT_EQ(Point(k).m_dT, 0.0);
        EXPECT_EQ(Point(k).m_dT1 + Point(k).m_dT2 + Point(k).m_dE, 0.0);
        EXPECT_EQ(Point(k).m_dCenterMileage, Point(k).m_dMileage);
        EXPECT_EQ(Point(k).m_dCenterElevation, Point(k).m_dElevation);
    }
    EXPECT_EQ(Point(0).m_dCumulativeLength, 0.0);
    // The length runs along the slope, not along the mileage: about 250.05 m for 250 m of
    // stationing.
    EXPECT_DOUBLE_EQ(Point(1).m_dCumulativeLength, std::hypot(250.0, 5.0));
}

TEST_F(ProfileDesignTest, ParabolaElementsAndElevations)
{
    AddCrest("2000");
    ASSERT_EQ(View().CheckProfileDesign(), 1);
    const CPmZdView::CBpd& crest = Point(1);
    EXPECT_DOUBLE_EQ(crest.m_dGradeIn, 0.01);
    EXPECT_DOUBLE_EQ(crest.m_dGradeOut, -0.01);
    // T = 2000 * 0.02 / 2 = 20 and E = T * T / (2R) = 400 / 4000 = 0.1.
    EXPECT_NEAR(crest.m_dT, 20.0, 1e-9);
    EXPECT_NEAR(crest.m_dE, 0.1, 1e-12);
    EXPECT_NEAR(crest.m_dT1, 20.0, 1e-9);
    EXPECT_NEAR(crest.m_dT2, 20.0, 1e-9);
    EXPECT_DOUBLE_EQ(Point(2).m_dGradeIn, -0.01);
    EXPECT_DOUBLE_EQ(Point(2).m_dGradeOut, -0.01);

    // The parabola written from the curve start: z(s) = z0 + i1 s + (i2 - i1) s^2 / (4T).
    const double start = 1000080.0;
    // Elevation of the incoming grade 20 m before the crest, 100.8. With 4T = 80 the curve gives
    // 100.8 + 0.2 - 0.1 = 100.9 at s = 20 and comes back to 100.8 at s = 40, which is the outgoing
    // grade's value there.
    const double z0 = 101.0 - 20.0 * 0.01;
    for (double s = 0.0; s <= 40.0; s += 2.5) {
        const double expected = z0 + 0.01 * s + (-0.02) * s * s / 80.0;
        EXPECT_NEAR(View().GetVerticalCurveElevation(1, start + s), expected, 1e-9) << s;
    }
    EXPECT_NEAR(View().GetVerticalCurveElevation(1, 1000100.0), 101.0 - 0.1, 1e-9);
}

TEST_F(ProfileDesignTest, ExactCurvesAreCirclesTouchingBothGrades)
{
    struct Case {
        const char* middle;  // elevation of the middle grade point
        const char* radiusText;
        double radius;
    };
    const Case cases[] = {{"101", "2000", 2000.0}, {"97", "3000", 3000.0}};  // crest, sag
    for (const Case& c : cases) {
        // Both cases share one view, so the rows of the previous case must go before new ones are
        // added.
        View().m_arrZdmShj.RemoveAll();
        View().m_bExactVerticalCurves = 1;
        AddRow("K0+000", "100");
        AddRow("K0+100", c.middle, c.radiusText);
        AddRow("K0+200", "100");
        ASSERT_EQ(View().CheckProfileDesign(), 1);
        const CPmZdView::CBpd& p = Point(1);
        // Exact curves are measured by the angle between the grade lines, not by the difference of
        // the grades. T is held to R * d / 2: for the crest, R * tan(d / 2) would be about 0.0007
        // m longer and fail the tolerance.
        const double a1 = std::atan(p.m_dGradeIn);
        const double a2 = std::atan(p.m_dGradeOut);
        const double d = std::fabs(a2 - a1);
        EXPECT_NEAR(p.m_dT, c.radius * d / 2.0, 1e-9);
        EXPECT_NEAR(p.m_dE, p.m_dT * d / 4.0, 1e-12);
        EXPECT_NEAR(p.m_dArcLength, c.radius * d, 1e-9);

        // The centre lies R away from both grade lines, on the side the curve bends to.
        const double cm = p.m_dCenterMileage;
        const double ce = p.m_dCenterElevation;
        // Perpendicular distance from the centre to the grade line through the grade point: the
        // vertical gap at the centre's mileage divided by hypot(1, grade).
        const auto distanceToGrade = [&](double grade) {
            return std::fabs(grade * (cm - p.m_dMileage) - (ce - p.m_dElevation)) /
                   std::hypot(1.0, grade);
        };
        EXPECT_NEAR(distanceToGrade(p.m_dGradeIn), c.radius, 1e-6);
        EXPECT_NEAR(distanceToGrade(p.m_dGradeOut), c.radius, 1e-6);
        const bool sag = p.m_dGradeOut > p.m_dGradeIn;
        // The centre is above the grade point in a sag and below it on a crest.
        EXPECT_EQ(ce > p.m_dElevation, sag);

        // The curve leaves and joins the grade lines at T1 before and T2 after the grade point.
        const double startMileage = p.m_dMileage - p.m_dT1;
        const double endMileage = p.m_dMileage + p.m_dT2;
        EXPECT_NEAR(View().GetVerticalCurveElevation(1, startMileage),
                    p.m_dElevation - p.m_dT1 * p.m_dGradeIn, 1e-6);
        EXPECT_NEAR(View().GetVerticalCurveElevation(1, endMileage),
                    p.m_dElevation + p.m_dT2 * p.m_dGradeOut, 1e-6);
        for (double m = startMileage; m <= endMileage; m += 5.0) {
            const double z = View().GetVerticalCurveElevation(1, m);
            EXPECT_NEAR(std::hypot(m - cm, z - ce), c.radius, 1e-6) << m;
        }
    }
}

TEST_F(ProfileDesignTest, OverlappingCurvesAreRefusedWithBothRows)
{
    // The first row counts with a tangent length of 0, so the curve's 200 m must fit into the 100
    // m to that row and exceeds it by 100 m. The second and third rows overlap by as much, yet the
    // text names just the first pair.
    AddCrest("20000");
    View().m_bProfileDesignDone = 1;  // a stale flag must not survive the failure
    EXPECT_EQ(View().CheckProfileDesign(), 0);
    EXPECT_EQ(View().m_bProfileDesignDone, 0);
    EXPECT_EQ(View().m_arrBpd.GetSize(), 0);
    const CString expected =
        "第1行数据的变坡点处切线长为：0.000m，第2行数据的变坡点处切线长为：200.000m，"
        "两变坡点的间距为：100.000m，切线长之和大于变坡点间距100.000m，请检查相邻变坡点的桩号、"
        "高程与半径，如切线长与间距相差较小且数据检查无误，则可能由于所输入的变坡点桩号、高程、"
        "半径数据精度不足，可尝试以下操作："
        "\r\n  1、如果设计提供的坡度较为精确，可以在变坡点高程处按右键，选择由坡度推算变坡点高程，"
        "主要用于起点及终点；"
        "\r\n  2、将凸曲线处变坡点高程调低一个微小量，或将凹曲线处变坡点高程调高一个微小量；"
        "\r\n  3、在后一变坡点的半径处使用右键菜单中的“与前曲线相接”功能调整至合适的半径。";
    EXPECT_EQ(m_draw1.m_strNoDrawingText, expected);
}

TEST_F(ProfileDesignTest, OverlapBetweenTwoCurvesAndTheAcceptedMargin)
{
    struct Case {
        const char* radius;
        int result;
    };
    // Curves at K0+100 and K0+200, grades +1 %, -1 %, +1 %: T = R / 100 at both.
    // R 5005 overlaps by 0.1 m: 0.01 / 10010 stays within 0.005, as does R 5200 by 4 m:
    // 16 / 10400. R 5500 overlaps by 10 m: 100 / 11000 is beyond it.
    const Case cases[] = {{"5005", 1}, {"5200", 1}, {"5500", 0}, {"4000", 1}};
    for (const Case& c : cases) {
        View().m_arrZdmShj.RemoveAll();
        AddRow("K0+000", "100");
        AddRow("K0+100", "101", c.radius);
        AddRow("K0+200", "100", c.radius);
        AddRow("K0+300", "101");
        EXPECT_EQ(View().CheckProfileDesign(), c.result) << c.radius;
        EXPECT_EQ(View().m_arrBpd.GetSize(), c.result ? 4 : 0);
        const CString head = "第2行数据的变坡点处切线长为：55.000m，第3行数据的变坡点处切线长为："
                             "55.000m，两变坡点的间距为：100.000m，切线长之和大于变坡点间距10.000m，";
        // The head holds the numbers of this case; the advice after it is compared in full in the
        // test above.
        if (!c.result) {
            EXPECT_EQ(m_draw1.m_strNoDrawingText.Left(head.GetLength()), head);
        }
    }
}

TEST_F(ProfileDesignTest, EveryFaultyRowIsListed)
{
    AddChainBreak("1100", "1200");  // stations 1100..1200 do not exist
    // The radius on the first row is dropped without a message, so the list starts with the second
    // row.
    AddRow("K0+000", "100", "500");
    AddRow("", "101", "2000");
    AddRow("K1+150", "", "2000");
    // Valid in itself and not listed, although the two rows before it are faulty. The next row
    // repeats its station and is refused because mileages must strictly increase.
    AddRow("K1+300", "99");
    AddRow("K1+300", "98", "2000");
    AddRow("K1+500", "97", "1000");
    EXPECT_EQ(View().CheckProfileDesign(), 0);
    EXPECT_TRUE(View().m_arrZdmShj[0].m_strRadius.IsEmpty());
    EXPECT_EQ(View().m_arrBpd.GetSize(), 0);
    const CString expected =
        "纵断面数据第2点（桩号）处发现错误：\n"
        "  桩号不能为空；\n"
        "  该桩所对应的里程应大于上一桩号所对应的里程，如为长链重复桩号的后一个，请前加*号；\n"
        "纵断面数据第3点（桩号K1+150）处发现错误：\n"
        "  该桩号不存在，请与断链数据校核；\n"
        "  该桩所对应的里程应大于上一桩号所对应的里程，如为长链重复桩号的后一个，请前加*号；\n"
        "  必须输入变坡点高程；\n"
        "纵断面数据第5点（桩号K1+300）处发现错误：\n"
        "  该桩所对应的里程应大于上一桩号所对应的里程，如为长链重复桩号的后一个，请前加*号；\n"
        "纵断面数据第6点（桩号K1+500）处发现错误：\n"
        "  终点处不应输入半径；或尚未输入到线路终点，请继续输入下一变坡点桩号与高程\n";
    EXPECT_EQ(m_draw1.m_strNoDrawingText, expected);
}

TEST_F(ProfileDesignTest, ShortTablesAndFaultyChainBreaks)
{
    AddRow("K0+000", "100");
    EXPECT_EQ(View().CheckProfileDesign(), 0);
    EXPECT_EQ(m_draw1.m_strNoDrawingText,
              CString("纵断面数据变坡点数应至少两个(路段起、终点)，请继续输入。"));

    View().m_arrZdmShj.RemoveAll();
    // An empty table returns 1 but leaves the flag at 0 and no points, so a result of 1 alone does
    // not mean that there is a profile to read. The text of the failed check before it is cleared
    // as well.
    EXPECT_EQ(View().CheckProfileDesign(), 1);
    EXPECT_EQ(View().m_bProfileDesignDone, 0);
    EXPECT_EQ(View().m_arrBpd.GetSize(), 0);
    EXPECT_EQ(m_draw1.m_strNoDrawingText, CString());

    AddCrest("2000");
    // The rows are valid here; the incomplete chain break alone makes the check fail.
    AddChainBreak("1100", "");
    EXPECT_EQ(View().CheckProfileDesign(), 0);
    EXPECT_EQ(View().m_arrBpd.GetSize(), 0);
}

TEST_F(ProfileDesignTest, GradeLineElevation)
{
    double elevation = -99.0;
    EXPECT_EQ(View().GetGradeLineElevation(1000050.0, elevation), 0);  // no grade points

    AddCrest("2000");
    ASSERT_EQ(View().CheckProfileDesign(), 1);
    struct Case {
        double mileage;
        int found;
        double elevation;
    };
    // Tolerance 0.005 before the first point extends the first grade; the curve is ignored.
    const Case cases[] = {
        {1000000.0, 1, 100.0},       {1000100.0, 1, 101.0},  {1000200.0, 1, 100.0},
        {1000050.0, 1, 100.5},       {1000150.0, 1, 100.5},  {999999.996, 1, 99.99996},
        {999999.994, 0, 0.0},        {1000200.001, 0, 0.0},
    };
    for (const Case& c : cases) {
        // Reset for each case so that a value left by the previous one cannot pass.
        elevation = -99.0;
        EXPECT_EQ(View().GetGradeLineElevation(c.mileage, elevation), c.found) << c.mileage;
        if (c.found) {
            EXPECT_NEAR(elevation, c.elevation, 1e-9) << c.mileage;
        }
    }
}

TEST_F(ProfileDesignTest, AGradePointWithoutCurveGivesItsGradeLines)
{
    // Parabola formulas divide by the radius; a point without one must still answer finitely.
    for (int exact : {0, 1}) {
        View().m_arrZdmShj.RemoveAll();
        View().m_bExactVerticalCurves = exact;
        AddCrest("");
        ASSERT_EQ(View().CheckProfileDesign(), 1);
        EXPECT_NEAR(View().GetVerticalCurveElevation(1, 1000100.0), 101.0, 1e-12);
        EXPECT_NEAR(View().GetVerticalCurveElevation(1, 1000090.0), 100.9, 1e-9);
        EXPECT_NEAR(View().GetVerticalCurveElevation(1, 1000110.0), 100.9, 1e-9);
    }
    // Written straight into the row, so the check must run again to rebuild the points. The exact
    // setting is still 1 from the last pass, and 5000 m past the grade point is farther than the
    // radius of 2000, where the circle has no elevation; the answer must still be finite.
    View().m_arrZdmShj[1].m_strRadius = "2000";
    ASSERT_EQ(View().CheckProfileDesign(), 1);
    EXPECT_TRUE(std::isfinite(View().GetVerticalCurveElevation(1, 1000100.0 + 5000.0)));
}

}  // namespace
