// Plan elements: their definition checks and their end values. Arcs are checked against the closed
// form of the circle, spirals against a numerical integration of the linear curvature written
// here, and both against the geometry library and the clothoid they are built on.

#include "alignment/pmzd_view.h"
#include "geometry/plane_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using CPmElement = CPmZdView::CPmElement;

// End point and heading of a spiral whose curvature runs linearly from 1/r1 to 1/r2 (radius
// above 1e9 infinite), by Simpson's rule on the heading and the coordinates.
void IntegrateSpiral(double x0, double y0, double az0, double length, double r1, double r2,
                     int turn, double* x, double* y, double* az)
{
    const long double k1 = r1 > 1e9 ? 0.0L : 1.0L / r1;
    const long double k2 = r2 > 1e9 ? 0.0L : 1.0L / r2;
    auto heading = [&](long double s) {
        return az0 + turn * (k1 * s + (k2 - k1) * s * s / (2.0L * length));
    };
    const int n = 20000;
    const long double h = length / n;
    long double sx = 0.0L;
    long double sy = 0.0L;
    for (int i = 0; i <= n; ++i) {
        const long double w = (i == 0 || i == n) ? 1.0L : (i % 2 ? 4.0L : 2.0L);
        sx += w * std::cos(heading(i * h));
        sy += w * std::sin(heading(i * h));
    }
    *x = static_cast<double>(x0 + sx * h / 3.0L);
    *y = static_cast<double>(y0 + sy * h / 3.0L);
    long double a = std::fmod(heading(length), 2.0L * 3.14159265358979L);
    if (a < 0)
        a += 2.0L * 3.14159265358979L;
    *az = static_cast<double>(a);
}

TEST(PlanElementTest, NewElementHoldsItsInitialValues)
{
    const CPmElement e;
    EXPECT_EQ(e.m_cType, ' ');
    EXPECT_EQ(e.m_dStartRadius, 1e10);
    EXPECT_EQ(e.m_dEndRadius, 1e10);
    EXPECT_EQ(e.m_nTurn, 1);
    EXPECT_EQ(e.m_dEndAzimuth, 10.0);
    EXPECT_FALSE(e.IsEndComputed());
    EXPECT_EQ(e.m_dLength, 0.0);
    EXPECT_EQ(e.m_Clothoid.m_bParamsSet, 0);
}

TEST(PlanElementTest, RefusedDefinitionsLeaveTheElementReset)
{
    struct Case {
        char kind;
        double r1;
        double r2;
        const char* message;
    };
    const Case cases[] = {
        {'Y', 0.0, 0.0, "圆曲线半径不可为0"},
        {'Y', -200.0, 0.0, "圆曲线半径不可为0"},
        {'H', 0.0, 0.0, "缓和曲线两端半径不可相等"},     // both infinite
        {'H', 300.0, 300.0005, "缓和曲线两端半径不可相等"},
    };
    for (const Case& c : cases) {
        CPmElement e;
        e.SetElement('Z', 1, 5.0, 1.0, 2.0, 0.3, 50.0, 0.0, 0.0);
        EXPECT_EQ(e.SetElement(c.kind, -1, 1000.0, 10.0, 20.0, 1.0, 100.0, c.r1, c.r2),
                  CString(c.message));
        EXPECT_EQ(e.m_cType, ' ');
        EXPECT_EQ(e.m_dLength, 0.0);
        EXPECT_EQ(e.m_dStartX, 0.0);
        EXPECT_EQ(e.m_dEndAzimuth, 10.0);
        EXPECT_EQ(e.m_nTurn, 1);
    }
}

TEST(PlanElementTest, StraightsAndArcsEndWhereGeometrySays)
{
    CPmElement straight;
    EXPECT_EQ(straight.SetElement('Z', 1, 1000000.0, 0.0, 0.0, 0.0, 100.0, 0.0, 0.0), CString(""));
    EXPECT_DOUBLE_EQ(straight.m_dEndX, 100.0);
    EXPECT_NEAR(straight.m_dEndY, 0.0, 1e-12);
    EXPECT_EQ(straight.m_dEndAzimuth, 0.0);
    EXPECT_EQ(straight.m_dTurnAngle, 0.0);
    EXPECT_EQ(straight.m_dStartRadius, 1e20);
    EXPECT_EQ(straight.m_dEndRadius, 1e20);
    EXPECT_EQ(straight.m_dStartMileage, 1000000.0);

    // Arc of radius 200 and length 100: central angle 0.5, chord 2R sin(0.25) along az + 0.25.
    for (int turn : {1, -1}) {
        CPmElement arc;
        const double az = 0.7;
        EXPECT_EQ(arc.SetElement('Y', turn, 0.0, 10.0, 20.0, az, 100.0, 200.0, 999.0), CString(""));
        EXPECT_DOUBLE_EQ(arc.m_dTurnAngle, 0.5 * turn);
        EXPECT_EQ(arc.m_dEndRadius, 200.0);
        const double chord = 400.0 * std::sin(0.25);
        EXPECT_NEAR(arc.m_dEndX, 10.0 + chord * std::cos(az + 0.25 * turn), 1e-9);
        EXPECT_NEAR(arc.m_dEndY, 20.0 + chord * std::sin(az + 0.25 * turn), 1e-9);
        EXPECT_NEAR(arc.m_dEndAzimuth, az + 0.5 * turn, 1e-12);
        double x, y, a;
        PointOnArc(10.0, 20.0, az, 200.0, 100.0, turn, &x, &y, &a);
        EXPECT_EQ(arc.m_dEndX, x);
        EXPECT_EQ(arc.m_dEndY, y);
        EXPECT_EQ(arc.m_dEndAzimuth, a);
        EXPECT_TRUE(arc.IsEndComputed());
    }
}

TEST(PlanElementTest, TerminalAndZeroLengthElementsEndAtTheirStart)
{
    CPmElement terminal;
    EXPECT_EQ(terminal.SetElement(' ', 1, 2000.0, 5.0, 6.0, 1.2, 35.0, 0.0, 0.0), CString(""));
    EXPECT_EQ(terminal.m_dLength, 0.0);
    EXPECT_EQ(terminal.m_dEndX, 5.0);
    EXPECT_EQ(terminal.m_dEndY, 6.0);
    EXPECT_EQ(terminal.m_dEndAzimuth, 1.2);
    EXPECT_EQ(terminal.m_dStartRadius, 1e20);

    CPmElement spiral;
    EXPECT_EQ(spiral.SetElement('H', -1, 0.0, 5.0, 6.0, 1.2, 0.0, 0.0, 300.0), CString(""));
    EXPECT_EQ(spiral.m_dEndX, 5.0);
    EXPECT_EQ(spiral.m_dEndAzimuth, 1.2);
    EXPECT_EQ(spiral.m_dTurnAngle, 0.0);
    EXPECT_EQ(spiral.m_Clothoid.m_bParamsSet, 0);
}

TEST(PlanElementTest, SpiralsEndWhereTheirCurvatureLeads)
{
    struct Case {
        double r1;
        double r2;
        int turn;
        double length;
    };
    const Case cases[] = {
        {0.0, 500.0, 1, 100.0},      // from a straight into R 500
        {500.0, 0.0, -1, 100.0},     // out of R 500 into a straight
        {800.0, 300.0, 1, 80.0},     // between two arcs, tightening
        {300.0, 800.0, -1, 80.0},    // loosening
    };
    for (const Case& c : cases) {
        CPmElement e;
        const double x0 = 3000.0, y0 = 5000.0, az0 = 5.9;
        ASSERT_EQ(e.SetElement('H', c.turn, 100.0, x0, y0, az0, c.length, c.r1, c.r2), CString(""));
        double x, y, az;
        IntegrateSpiral(x0, y0, az0, c.length, c.r1 <= 0 ? 1e20 : c.r1, c.r2 <= 0 ? 1e20 : c.r2,
                        c.turn, &x, &y, &az);
        EXPECT_NEAR(e.m_dEndX, x, 2e-4) << c.r1 << "->" << c.r2;
        EXPECT_NEAR(e.m_dEndY, y, 2e-4) << c.r1 << "->" << c.r2;
        EXPECT_NEAR(e.m_dEndAzimuth, az, 1e-6) << c.r1 << "->" << c.r2;
        // Turn angle: the mean curvature times the length, signed by the turn.
        const double k1 = c.r1 <= 0 ? 0.0 : 1.0 / c.r1;
        const double k2 = c.r2 <= 0 ? 0.0 : 1.0 / c.r2;
        EXPECT_NEAR(e.m_dTurnAngle, c.turn * c.length * (k1 + k2) / 2.0, 1e-12);
        EXPECT_EQ(e.m_dA, e.m_Clothoid.m_dA);
        EXPECT_GT(e.m_dA, 0.0);

        // The element's own clothoid ends where a clothoid set up the same way does.
        CClothoid reference;
        reference.SetByLengthRadii(c.length, c.r1 <= 0 ? 1e20 : c.r1, c.r2 <= 0 ? 1e20 : c.r2,
                                   c.turn);
        reference.SetStartPoint(x0, y0, az0);
        double rx, ry, raz;
        EXPECT_EQ(reference.GetPointAt(c.length, &rx, &ry, &raz), CString(""));
        EXPECT_EQ(e.m_dEndX, rx);
        EXPECT_EQ(e.m_dEndY, ry);
        EXPECT_EQ(e.m_dEndAzimuth, raz);
    }
}

TEST(PlanElementTest, SpiralWithEqualRadiiReportsTheClothoidsText)
{
    // Set up directly, past the definition check: the clothoid refuses and says why.
    CPmElement e;
    e.m_cType = 'H';
    e.m_dLength = 60.0;
    e.m_dStartRadius = 400.0;
    e.m_dEndRadius = 400.0;
    CString message;
    e.ComputeEndPoint(message);
    EXPECT_EQ(message, CString("回旋线未正确设置，或尚未设置起点绝对坐标，不能计算回旋线的坐标"));
    EXPECT_EQ(e.m_dEndAzimuth, 10.0);
    EXPECT_EQ(e.m_dTurnAngle, 0.0);
    EXPECT_EQ(e.m_dA, 0.0);
}

TEST(PlanElementTest, UnknownKindsKeepTheirRadiiAndComputeNothing)
{
    CPmElement e;
    CString message = "x";
    e.Create(message, 'Q', -1, 0.0, 1.0, 2.0, 0.5, 40.0, 123.0, 456.0);
    EXPECT_EQ(message, CString(""));
    EXPECT_EQ(e.m_dStartRadius, 123.0);
    EXPECT_EQ(e.m_dEndRadius, 456.0);
    EXPECT_EQ(e.m_nTurn, -1);
    EXPECT_EQ(e.m_dEndAzimuth, 10.0);
}

}  // namespace
