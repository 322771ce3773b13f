// Curve solvers at intersection points. Forward tangent lengths are checked against curves
// integrated from their curvature (curve_reference.h), which shares nothing with the clothoid
// series; every solver is then handed the tangent length (or external distance, or baseline) of
// such a curve and must find the curve back, and must refuse a target no curve can reach.

#include "geometry/curve_solvers.h"

#include "curve_reference.h"
#include "geometry/clothoid.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

namespace {

using namespace curve_reference;

constexpr double kDegree = 3.14159265358979323846 / 180.0;

class CurveSolvers : public ::testing::Test {
protected:
    void SetUp() override { m_savedLimit = g_dSpiralLimit; g_dSpiralLimit = 0.0001; }
    void TearDown() override { g_dSpiralLimit = m_savedLimit; }

private:
    double m_savedLimit = 0.0;
};

struct JdCase {
    const char* name;
    double alphaDeg;
    double ls1;
    double radius;
    double ls2;
    double r1;  // 0 is infinite
    double r2;
};

// Curves at one JD: plain arc, equal and unequal spirals, spirals from finite radii (wider and
// tighter than the circle), flat and sharp deflections.
const JdCase kJdCases[] = {
    {"arc only", 60, 0, 500, 0, 0, 0},
    {"equal spirals", 60, 100, 500, 100, 0, 0},
    {"unequal spirals", 45, 80, 300, 120, 0, 0},
    {"finite outer radii", 50, 60, 250, 90, 600, 1000},
    {"spiral from a tighter arc", 40, 50, 400, 70, 150, 0},
    {"flat curve", 5, 100, 2000, 100, 0, 0},
    {"sharp curve", 150, 100, 200, 60, 0, 0},
    {"one spiral", 30, 0, 800, 100, 0, 0},
};

// The spiral (from the straight to R) in the start frame: shift p and tangent increase q.
void ReferenceShift(double ls, double radius, double* p, double* q)
{
    const Pose end = RunCurve({{ls, 0.0, 1.0 / radius}});
    *q = end.x - radius * std::sin(end.heading);
    *p = end.y - radius * (1.0 - std::cos(end.heading));
}

} // namespace

TEST_F(CurveSolvers, TangentLengthsOfTheKnownCurves)
{
    double t1 = 0.0;
    double t2 = 0.0;
    ASSERT_EQ(ComputeCurveTangentLengths(60 * kDegree, 0, 500, 0, 0, 0, &t1, &t2), "");
    EXPECT_NEAR(t1, 500 * std::tan(30 * kDegree), 1e-9);
    EXPECT_NEAR(t1, 288.675, 0.0005);
    EXPECT_NEAR(t2, 288.675, 0.0005);

    ASSERT_EQ(ComputeCurveTangentLengths(60 * kDegree, 100, 500, 100, 0, 0, &t1, &t2), "");
    EXPECT_NEAR(t1, 339.139, 0.0005);
    EXPECT_NEAR(t2, 339.139, 0.0005);
    // The same with the turn to the left.
    ASSERT_EQ(ComputeCurveTangentLengths(-60 * kDegree, 100, 500, 100, 0, 0, &t1, &t2), "");
    EXPECT_NEAR(t1, 339.139, 0.0005);
}

TEST_F(CurveSolvers, TangentLengthsMatchIntegratedCurves)
{
    g_dSpiralLimit = 1e-10;
    for (const JdCase& c : kJdCases) {
        SCOPED_TRACE(c.name);
        double ref1 = 0.0;
        double ref2 = 0.0;
        TangentLengths(JdCurve(c.alphaDeg * kDegree, c.ls1, c.radius, c.ls2, c.r1, c.r2), &ref1,
                       &ref2);
        double t1 = 0.0;
        double t2 = 0.0;
        ASSERT_EQ(ComputeCurveTangentLengths(c.alphaDeg * kDegree, c.ls1, c.radius, c.ls2, c.r1,
                                             c.r2, &t1, &t2),
                  "");
        EXPECT_NEAR(t1, ref1, 1e-6);
        EXPECT_NEAR(t2, ref2, 1e-6);
    }
}

TEST_F(CurveSolvers, ReverseLoopHasItsJdBehindTheStart)
{
    g_dSpiralLimit = 1e-10;
    // A 270 degree turn: the tangents cross behind the curve's start and past its end.
    double ref1 = 0.0;
    double ref2 = 0.0;
    TangentLengths(JdCurve(270 * kDegree, 50, 100, 50, 0, 0), &ref1, &ref2);
    ASSERT_LT(ref1, 0.0);
    double t1 = 0.0;
    double t2 = 0.0;
    ASSERT_EQ(ComputeCurveTangentLengths(270 * kDegree, 50, 100, 50, 0, 0, &t1, &t2), "");
    EXPECT_NEAR(t1, -ref1, 1e-6);
    EXPECT_NEAR(t2, -ref2, 1e-6);
}

TEST_F(CurveSolvers, TangentLengthsRefusedOrZero)
{
    double t1 = 7.0;
    double t2 = 7.0;
    EXPECT_EQ(ComputeCurveTangentLengths(179.95 * kDegree, 0, 500, 0, 0, 0, &t1, &t2),
              CString("交点转角接近180度，为避免误差扩大，请选择“特殊曲线”进行计算!"));
    EXPECT_EQ(ComputeCurveTangentLengths(0.0, 100, 500, 100, 0, 0, &t1, &t2), "");
    EXPECT_EQ(t1, 0.0);
    EXPECT_EQ(t2, 0.0);
    t1 = t2 = 7.0;
    EXPECT_EQ(ComputeCurveTangentLengths(60 * kDegree, 100, 0, 100, 0, 0, &t1, &t2), "");
    EXPECT_EQ(t1, 0.0);
    EXPECT_EQ(t2, 0.0);

    // A long first spiral against none on a flat deflection pushes the circle past the second
    // tangent.
    CString expected;
    expected.Format("计算切线长时出错!两缓和曲线转角之和大于交点转角：交点转角为%f度，"
                    "第一缓和曲线转角为%f度，第二缓和曲线转角为%f度。",
                    2.0, 0.75 / kDegree, 0.0);
    EXPECT_EQ(ComputeCurveTangentLengths(2 * kDegree, 150, 100, 0, 0, 0, &t1, &t2), expected);
}

TEST_F(CurveSolvers, SymmetricSpiralFromTangent)
{
    double ls = 0.0;
    double p = 0.0;
    double q = 0.0;
    ASSERT_EQ(SymmetricCurveSpiralFromTangent(500, 60 * kDegree, 339.139, &ls, &p, &q), "");
    EXPECT_NEAR(ls, 100.0, 0.002);
    EXPECT_NEAR(p, 0.8330, 0.0005);
    EXPECT_NEAR(q, 49.9833, 0.0005);

    struct Case {
        double radius;
        double alphaDeg;
        double ls;
    };
    const Case cases[] = {{500, 60, 100}, {300, 25, 60}, {1200, 12, 150}, {150, 100, 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        double t = 0.0;
        double t2 = 0.0;
        TangentLengths(JdCurve(c.alphaDeg * kDegree, c.ls, c.radius, c.ls, 0, 0), &t, &t2);
        ASSERT_EQ(SymmetricCurveSpiralFromTangent(c.radius, c.alphaDeg * kDegree, t, &ls, &p, &q),
                  "");
        EXPECT_NEAR(ls, c.ls, 0.002);
        double refP = 0.0;
        double refQ = 0.0;
        ReferenceShift(ls, c.radius, &refP, &refQ);
        EXPECT_NEAR(p, refP, 0.0002);
        EXPECT_NEAR(q, refQ, 0.0002);
    }
}

TEST_F(CurveSolvers, SymmetricSpiralAtTheEndsOfItsReach)
{
    double ls = 5.0;
    double p = 0.0;
    double q = 0.0;
    const CString outOfReach = "对称基本型由切线长反算缓和曲线长失败，无法达到指定的切线长!";
    // Below R tan(alpha/2) = 288.675 even the plain arc is too long: the curve keeps no spirals.
    ls = 5.0;
    EXPECT_EQ(SymmetricCurveSpiralFromTangent(500, 60 * kDegree, 200, &ls, &p, &q), "");
    EXPECT_EQ(ls, 0.0);
    EXPECT_EQ(p, 0.0);
    // Beyond the curve of spirals alone (Ls = R alpha) the spirals would overlap.
    EXPECT_EQ(SymmetricCurveSpiralFromTangent(500, 60 * kDegree, 1000, &ls, &p, &q), outOfReach);
    EXPECT_GT(ls, 500 * 60 * kDegree);
    // The tangent of the plain arc, typed to the millimetre, is met by Ls = 0.
    EXPECT_EQ(SymmetricCurveSpiralFromTangent(500, 60 * kDegree, 288.675, &ls, &p, &q), "");
    EXPECT_NEAR(ls, 0.0, 0.002);

    ls = 5.0;
    const CString refused = "对称基本型由切线长反算缓和曲线长时，半径R与切线长T都应大于0";
    EXPECT_EQ(SymmetricCurveSpiralFromTangent(0, 60 * kDegree, 339.139, &ls, &p, &q), refused);
    EXPECT_EQ(ls, 0.0);
    EXPECT_EQ(SymmetricCurveSpiralFromTangent(500, 60 * kDegree, 0, &ls, &p, &q), refused);
}

TEST_F(CurveSolvers, SymmetricRadiusFromTangent)
{
    struct Case {
        double ls;
        double alphaDeg;
        double radius;
    };
    const Case cases[] = {{100, 60, 500}, {60, 25, 300}, {150, 12, 1200}, {80, 100, 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        double t = 0.0;
        double t2 = 0.0;
        TangentLengths(JdCurve(c.alphaDeg * kDegree, c.ls, c.radius, c.ls, 0, 0), &t, &t2);
        double radius = 0.0;
        double p = 0.0;
        double q = 0.0;
        ASSERT_EQ(SymmetricCurveRadiusFromTangent(c.ls, c.alphaDeg * kDegree, t, &radius, &p, &q),
                  "");
        EXPECT_NEAR(radius, c.radius, 0.002);
    }

    const CString failed = "对称基本型由切线长反算半径R时失败，通常由于切线长太短或缓和曲线太长!";
    double radius = 0.0;
    double p = 0.0;
    double q = 0.0;
    // 100 m spirals on 60 degrees need R >= 95.5 and a tangent of 107.2 at least: 30 m ends in
    // the series' collapse, 60 m on a radius whose spirals would overlap.
    EXPECT_EQ(SymmetricCurveRadiusFromTangent(100, 60 * kDegree, 30, &radius, &p, &q), failed);
    EXPECT_EQ(SymmetricCurveRadiusFromTangent(100, 60 * kDegree, 60, &radius, &p, &q), failed);
    radius = 5.0;
    EXPECT_EQ(SymmetricCurveRadiusFromTangent(100, 60 * kDegree, 0, &radius, &p, &q),
              CString("对称基本型由切线长反算半径R时失败，切线长应大于0!"));
    EXPECT_EQ(radius, 0.0);
}

TEST_F(CurveSolvers, ConvexCurveSpiralFromTangentAndExternal)
{
    struct Case {
        double alphaDeg;
        double ls;
    };
    const Case cases[] = {{30, 100}, {60, 150}, {10, 40}, {120, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alphaDeg);
        const double alpha = c.alphaDeg * kDegree;
        const double radius = c.ls / alpha;
        const std::vector<Piece> curve = {{c.ls, 0.0, 1.0 / radius}, {c.ls, 1.0 / radius, 0.0}};
        double t = 0.0;
        double t2 = 0.0;
        TangentLengths(curve, &t, &t2);
        // The external distance runs from the JD to the meeting point of the spirals.
        const Pose middle = RunCurve({curve[0]});
        const double external = std::hypot(middle.x - t, middle.y);

        double ls = 0.0;
        double r = 0.0;
        ASSERT_EQ(ConvexCurveSpiralFromTangent(alpha, t, &ls, &r), "");
        EXPECT_NEAR(ls, c.ls, 0.002);
        EXPECT_NEAR(r, radius, 0.002 / alpha);
        ASSERT_EQ(ConvexCurveSpiralFromExternal(alpha, external, &ls, &r), "");
        // A flat convex curve has a small external distance: its errors weigh more in Ls.
        EXPECT_NEAR(ls, c.ls, 0.0002 * c.ls / external + 0.0002);
        EXPECT_NEAR(r * alpha, ls, 1e-9);
    }

    double ls = 0.0;
    double r = 0.0;
    EXPECT_EQ(ConvexCurveSpiralFromTangent(30 * kDegree, -5, &ls, &r),
              CString("凸形曲线由切线长反算缓和曲线长时，切线长T应大于0"));
    EXPECT_EQ(ConvexCurveSpiralFromExternal(30 * kDegree, 0, &ls, &r),
              CString("凸形曲线由外距反算缓和曲线长时，外距E应大于0"));
    // Without a deflection no spiral length gives a tangent; the search must stop and say so.
    EXPECT_EQ(ConvexCurveSpiralFromTangent(0.0, 100, &ls, &r),
              CString("凸形曲线由切线长反算缓和曲线长失败，无法达到指定的切线长!"));
    EXPECT_EQ(ConvexCurveSpiralFromExternal(0.0, 10, &ls, &r),
              CString("凸形曲线由外距反算缓和曲线长失败，无法达到指定的外距!"));
}

TEST_F(CurveSolvers, CheckConvexCurveSpiralsFillsTheOpenLength)
{
    struct Case {
        double ls1;
        double ls2;
        const char* error;
        double expected1;
        double expected2;
    };
    // alpha 0.2 rad on R 400: the spirals share 0.2 * 2 * 400 = 160 m.
    const Case cases[] = {
        {50, 0, "", 50, 110},
        {0, 30, "", 130, 30},
        {0, 0, "", 80, 80},
        {200, 0, "凸形曲线的第一缓和曲线转角大于交点转角，无法设置第二缓和曲线!", 200, 0},
        {0, 170, "凸形曲线的第二缓和曲线转角大于交点转角，无法设置第一缓和曲线!", 0, 170},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ls1 << " " << c.ls2);
        double ls1 = c.ls1;
        double ls2 = c.ls2;
        EXPECT_EQ(CheckConvexCurveSpirals(-0.2, 400, &ls1, &ls2), CString(c.error));
        EXPECT_NEAR(ls1, c.expected1, 1e-9);
        EXPECT_NEAR(ls2, c.expected2, 1e-9);
    }
}

TEST_F(CurveSolvers, ConvexCurveRadiusFromSpirals)
{
    struct Case {
        double radius;
        double ls1;
        double ls2;
        double r1;
        double r2;
    };
    const Case cases[] = {
        {400, 80, 120, 0, 0},
        {250, 60, 40, 900, 0},   // the search crosses the first spiral's band around 900
        {300, 50, 70, 0, 1500},
        {40, 30, 30, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        const double k = 1.0 / c.radius;
        const double alpha = SpiralTurn(c.ls1, Curvature(c.r1), k) +
                             SpiralTurn(c.ls2, Curvature(c.r2), k);
        double r = 0.0;
        ASSERT_EQ(ConvexCurveRadiusFromSpirals(alpha, c.ls1, c.ls2, c.r1, c.r2, &r), "");
        EXPECT_NEAR(r, c.radius, 0.002);
    }

    // A spiral from a 100 m arc turns through at least 0.5 rad whatever the apex radius, so a
    // deflection of 0.3 is out of reach: the search must end instead of marching on.
    double r = 0.0;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ConvexCurveRadiusFromSpirals(0.3, 100, 0, 100, 0, &r),
              CString("凸形曲线反算半径R失败，缓和曲线长度不合适!"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(CurveSolvers, CompositeCurveRadiusFromEitherTangent)
{
    for (const JdCase& c : kJdCases) {
        SCOPED_TRACE(c.name);
        const double alpha = c.alphaDeg * kDegree;
        double t1 = 0.0;
        double t2 = 0.0;
        TangentLengths(JdCurve(alpha, c.ls1, c.radius, c.ls2, c.r1, c.r2), &t1, &t2);
        const double tolerance = 0.0005 / std::tan(alpha / 2) + 0.0005;
        double r = 0.0;
        ASSERT_EQ(CompositeCurveRadiusFromTangent(alpha, c.ls1, c.ls2, c.r1, c.r2, t1, &r), "");
        EXPECT_NEAR(r, c.radius, tolerance);
        // Seen from its end, the curve is solved from its second tangent.
        ASSERT_EQ(CompositeCurveRadiusFromTangent(-alpha, c.ls2, c.ls1, c.r2, c.r1, t2, &r), "");
        EXPECT_NEAR(r, c.radius, tolerance);
    }
}

TEST_F(CurveSolvers, CompositeCurveCrossesTheBandOfItsOuterRadius)
{
    // The circle is wider than the arc the first spiral comes from; the search climbs past 600.
    const double alpha = 50 * kDegree;
    double t1 = 0.0;
    double t2 = 0.0;
    TangentLengths(JdCurve(alpha, 60, 700, 90, 600, 0), &t1, &t2);
    double r = 0.0;
    ASSERT_EQ(CompositeCurveRadiusFromTangent(alpha, 60, 90, 600, 0, t1, &r), "");
    EXPECT_NEAR(r, 700, 0.002);
}

TEST_F(CurveSolvers, CompositeCurveRefusesImpossibleTangents)
{
    double r = 5.0;
    EXPECT_EQ(CompositeCurveRadiusFromTangent(60 * kDegree, 100, 100, 0, 0, 0, &r),
              CString("综合曲线由切线长反算半径R时T应大于0"));
    EXPECT_EQ(r, 0.0);
    // Two 100 m spirals on 60 degrees need a tangent of about 107.2 m: below it the tangent is
    // met only on radii whose spirals overlap.
    const CString outOfReach = "综合曲线由切线长反算半径R失败，无法达到指定的切线长!";
    EXPECT_EQ(CompositeCurveRadiusFromTangent(60 * kDegree, 100, 100, 0, 0, 40, &r), outOfReach);
    EXPECT_EQ(CompositeCurveRadiusFromTangent(60 * kDegree, 100, 100, 0, 0, 100, &r), outOfReach);
    ASSERT_EQ(CompositeCurveRadiusFromTangent(60 * kDegree, 100, 100, 0, 0, 120, &r), "");
    EXPECT_LT(100 / r, 60 * kDegree);
}

namespace {

struct DoubleJdCase {
    const char* name;
    double aDeg;
    double bDeg;
    double distance;
    double ls1;
    double radius;
    double ls2;
    double r1;
    double r2;
};

const DoubleJdCase kDoubleJdCases[] = {
    {"plain", 30, 25, 150, 80, 400, 60, 0, 0},
    {"finite start radius", 20, 35, 120, 50, 300, 90, 800, 0},
    {"circle wider than the start radius", 20, 35, 120, 50, 900, 90, 600, 0},
    {"turning past a half circle", 100, 100, 300, 40, 100, 40, 0, 0},
};

// The curve of the whole turn with JD A on its start tangent and JD B on its end tangent, the
// leg A-B at the heading of A's deflection: returns start-to-A and B-to-end.
void ReferenceDoubleJd(const DoubleJdCase& c, double* t1, double* t2)
{
    const double a = c.aDeg * kDegree;
    const double b = c.bDeg * kDegree;
    const Pose end = RunCurve(JdCurve(a + b, c.ls1, c.radius, c.ls2, c.r1, c.r2));
    // B = (t1 + D cos a, D sin a) lies on the end tangent.
    *t1 = end.x - c.distance * std::cos(a) +
          (c.distance * std::sin(a) - end.y) * std::cos(end.heading) / std::sin(end.heading);
    const double bx = *t1 + c.distance * std::cos(a);
    const double by = c.distance * std::sin(a);
    *t2 = (end.x - bx) * std::cos(end.heading) + (end.y - by) * std::sin(end.heading);
}

} // namespace

TEST_F(CurveSolvers, DoubleJdTangentsMatchTheConstruction)
{
    g_dSpiralLimit = 1e-10;
    for (const DoubleJdCase& c : kDoubleJdCases) {
        SCOPED_TRACE(c.name);
        double ref1 = 0.0;
        double ref2 = 0.0;
        ReferenceDoubleJd(c, &ref1, &ref2);
        ASSERT_GT(ref1, 0.0);
        ASSERT_GT(ref2, 0.0);
        double t1 = 0.0;
        double t2 = 0.0;
        ASSERT_EQ(ComputeDoubleJdCurve(c.aDeg * kDegree, c.bDeg * kDegree, c.distance, c.ls1,
                                       c.radius, c.ls2, c.r1, c.r2, &t1, &t2),
                  "");
        EXPECT_NEAR(t1, ref1, 1e-6);
        EXPECT_NEAR(t2, ref2, 1e-6);
    }
    double t1 = 0.0;
    double t2 = 0.0;
    EXPECT_EQ(ComputeDoubleJdCurve(30 * kDegree, -10 * kDegree, 150, 50, 400, 50, 0, 0, &t1, &t2),
              CString("对于双交点曲线，两交点转向应该相同，即转角应同号"));
}

TEST_F(CurveSolvers, DoubleJdCurveRadiusFindsTheCurveBack)
{
    for (const DoubleJdCase& c : kDoubleJdCases) {
        SCOPED_TRACE(c.name);
        double t1 = 0.0;
        double t2 = 0.0;
        ReferenceDoubleJd(c, &t1, &t2);
        double r = 0.0;
        ASSERT_EQ(DoubleJdCurveRadius(c.aDeg * kDegree, c.bDeg * kDegree, c.distance, c.ls1,
                                      c.ls2, c.r1, c.r2, t1, &r),
                  "");
        EXPECT_NEAR(r, c.radius, 0.005);
        // Both turns to the left describe the same curve.
        ASSERT_EQ(DoubleJdCurveRadius(-c.aDeg * kDegree, -c.bDeg * kDegree, c.distance, c.ls1,
                                      c.ls2, c.r1, c.r2, t1, &r),
                  "");
        EXPECT_NEAR(r, c.radius, 0.005);
    }
}

TEST_F(CurveSolvers, DoubleJdCurveRadiusEndsOnAnUnreachableTangent)
{
    double r = 0.0;
    EXPECT_EQ(DoubleJdCurveRadius(30 * kDegree, -10 * kDegree, 150, 50, 50, 0, 0, 100, &r),
              CString("对于双交点曲线，两交点转向应该相同，即转角应同号"));
    r = 5.0;
    EXPECT_EQ(DoubleJdCurveRadius(30 * kDegree, 20 * kDegree, 150, 50, 50, 0, 0, 0, &r),
              CString("双交点曲线由切线长反算半径R时T应大于0"));
    EXPECT_EQ(r, 0.0);

    // Turning 200 degrees, the first tangent shrinks as R grows from its largest value
    // 300 sin 80 / sin 20 = 863.8 at R = 0; 1000 m lies beyond it and the search, halving its step
    // at R = 0, must end.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(DoubleJdCurveRadius(100 * kDegree, 100 * kDegree, 300, 0, 0, 0, 0, 1000, &r),
              CString("双交点曲线由切线长反算半径R失败，无法达到指定的切线长!"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    // A first tangent of 1 cm needs R = 72.85, where spirals of 80 and 60 m turn through more than
    // the 55 degrees of the curve.
    EXPECT_EQ(DoubleJdCurveRadius(30 * kDegree, 25 * kDegree, 150, 80, 60, 0, 0, 0.01, &r),
              CString("双交点曲线由切线长反算半径R失败，无法达到指定的切线长!"));
    // Just inside the reach it still converges.
    ASSERT_EQ(DoubleJdCurveRadius(100 * kDegree, 100 * kDegree, 300, 0, 0, 0, 0, 850, &r), "");
    EXPECT_NEAR(300 * std::sin(80 * kDegree) / std::sin(20 * kDegree) - r * std::tan(80 * kDegree),
                850, 0.0005);
}

TEST_F(CurveSolvers, TangentBaselineCurveRadiusFindsTheCurveBack)
{
    struct Case {
        const char* name;
        double aDeg;
        double bDeg;
        double ls1;
        double radius;
        double ls2;
        double r1;
        double r2;
    };
    const Case cases[] = {
        {"two spirals", 30, 40, 80, 300, 100, 0, 0},
        {"finite start radius", 20, 25, 50, 500, 0, 700, 0},
        {"no spirals", 35, 15, 0, 250, 0, 0, 0},
        {"finite end radius", 25, 30, 60, 350, 80, 0, 1200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double a = c.aDeg * kDegree;
        const double b = c.bDeg * kDegree;
        std::vector<Piece> curve = JdCurve(a + b, c.ls1, c.radius, c.ls2, c.r1, c.r2);
        // The arc touches the baseline where the heading reaches A's deflection.
        const double k = 1.0 / c.radius;
        const double toTouch = (a - SpiralTurn(c.ls1, Curvature(c.r1), k)) * c.radius;
        ASSERT_GT(toTouch, 0.0);
        ASSERT_LT(toTouch, curve[1].length);
        const Pose touch = RunCurve({curve[0], {toTouch, k, k}});
        const Pose end = RunCurve(curve);
        const double toA = AlongToCrossing(touch.x, touch.y, a, 0.0, 0.0, 0.0);
        const double toB = AlongToCrossing(touch.x, touch.y, a, end.x, end.y, end.heading);
        const double baseline = toB - toA;

        double r = 0.0;
        ASSERT_EQ(TangentBaselineCurveRadius(a, b, baseline, c.ls1, c.ls2, c.r1, c.r2, &r), "");
        EXPECT_NEAR(r, c.radius, 0.002);
        ASSERT_EQ(TangentBaselineCurveRadius(-a, -b, baseline, c.ls1, c.ls2, c.r1, c.r2, &r), "");
        EXPECT_NEAR(r, c.radius, 0.002);
    }

    double r = 0.0;
    EXPECT_EQ(TangentBaselineCurveRadius(30 * kDegree, -40 * kDegree, 300, 80, 100, 0, 0, &r),
              CString("切基线曲线交点A转向与交点B转向应该相同，即转角应同号"));
    // The spirals alone span more than 10 m of baseline.
    EXPECT_NE(TangentBaselineCurveRadius(30 * kDegree, 40 * kDegree, 10, 80, 100, 0, 0, &r), "");
}
