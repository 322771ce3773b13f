// The clothoid element. Shape values are checked against closed forms of the clothoid
// (A^2 = R * s, tangent angle s^2 / 2A^2); points are checked against an independent numerical
// integration of the curvature in long double, which shares nothing with the series.

#include "geometry/clothoid.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> g_allocations{0};

} // namespace

// Counts every allocation of the test binary, so that a test can prove a loop allocates nothing.
void* operator new(std::size_t size)
{
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

const char* const kNotPlaced = "回旋线未正确设置，或尚未设置起点绝对坐标，不能计算回旋线的坐标";
const char* const kNotSet = "回旋线未正确设置";

class ClothoidTest : public ::testing::Test {
protected:
    void SetUp() override { m_savedLimit = g_dSpiralLimit; g_dSpiralLimit = 0.0001; }
    void TearDown() override { g_dSpiralLimit = m_savedLimit; }

private:
    double m_savedLimit = 0.0;
};

struct ReferencePoint {
    long double x, y, azimuth;
};

// Walks the spiral by Simpson's rule: the curvature runs linearly from 1/R1 to 1/R2 over the
// length, so the heading is a quadratic in the distance and only the position needs integrating.
ReferencePoint IntegrateSpiral(double x0, double y0, double a0, double length, double r1, double r2,
                               int turn, double distance)
{
    const long double k1 = (r1 < 1e-10 || r1 > 1e9) ? 0.0L : 1.0L / r1;
    const long double k2 = (r2 < 1e-10 || r2 > 1e9) ? 0.0L : 1.0L / r2;
    const long double len = length;
    auto heading = [&](long double s) {
        return a0 + turn * (k1 * s + (k2 - k1) * s * s / (2.0L * len));
    };
    const int steps = 20000;
    const long double h = distance / static_cast<long double>(steps);
    long double sx = 0.0L;
    long double sy = 0.0L;
    for (int i = 0; i <= steps; ++i) {
        const long double w = (i == 0 || i == steps) ? 1.0L : (i % 2 ? 4.0L : 2.0L);
        const long double a = heading(i * h);
        sx += w * std::cos(a);
        sy += w * std::sin(a);
    }
    const long double twoPi = 2.0L * std::acos(-1.0L);
    long double az = std::fmod(heading(distance), twoPi);
    if (az < 0)
        az += twoPi;
    return {x0 + sx * h / 3.0L, y0 + sy * h / 3.0L, az};
}

TEST_F(ClothoidTest, SetUpFromLengthAndRadii)
{
    struct Case {
        double length, r1, r2, turn;
        double originDistance, a2, startAngle, change;
        int radiusDirection;
        const char* source;
    };
    // Closed forms: A^2 = R * s at either end; tangent angle s / 2R; the change over the element
    // is L (1/R1 + 1/R2) / 2 with an infinite radius adding nothing.
    const Case cases[] = {
        {100, 0, 500, 1, 0, 50000, 0, 0.1, 1, "from the straight to R 500"},
        {100, 500, 0, 1, 100, 50000, 0.1, 0.1, -1, "from R 500 back to the straight"},
        {100, 200, 400, 1, 200, 40000, 0.5, 0.375, -1, "opening from R 200 to R 400"},
        {100, 400, 200, -1, 100, 40000, 0.125, 0.375, 1, "tightening from R 400 to R 200"},
        {60, 1e10, 90, -0.5, 0, 5400, 0, 60.0 / 180, 1, "1e10 as the infinite radius"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        CClothoid clothoid;
        ASSERT_EQ(clothoid.SetByLengthRadii(c.length, c.r1, c.r2, c.turn), 1);
        EXPECT_EQ(clothoid.m_bParamsSet, 1);
        EXPECT_NEAR(clothoid.m_dOriginDistance, c.originDistance, 1e-9);
        EXPECT_NEAR(clothoid.m_dA * clothoid.m_dA, c.a2, 1e-6);
        EXPECT_NEAR(clothoid.m_dStartTangentAngle, c.startAngle, 1e-12);
        EXPECT_NEAR(clothoid.m_dTangentChange, c.change, 1e-12);
        EXPECT_EQ(clothoid.m_nRadiusDirection, c.radiusDirection);
        EXPECT_EQ(clothoid.m_nTurn, c.turn < 0 ? -1 : 1);
        EXPECT_EQ(clothoid.m_dStartRadius, c.r1 < 1e-10 ? 1e10 : c.r1);
        EXPECT_EQ(clothoid.m_dEndRadius, c.r2 < 1e-10 ? 1e10 : c.r2);
    }
}

TEST_F(ClothoidTest, DegenerateSetUps)
{
    CClothoid clothoid;
    // Too short to bend: usable, with nothing to turn.
    EXPECT_EQ(clothoid.SetByLengthRadii(0.0000005, 100, 200, 1), 1);
    EXPECT_EQ(clothoid.m_bParamsSet, 1);
    EXPECT_EQ(clothoid.m_dA, 0.0);
    EXPECT_EQ(clothoid.m_dTangentChange, 0.0);

    // No spiral joins equal radii; the element is left unusable.
    for (const double r2 : {300.0, 300.0000005}) {
        EXPECT_EQ(clothoid.SetByLengthRadii(100, 300, r2, 1), 0);
        EXPECT_EQ(clothoid.m_bParamsSet, 0);
        clothoid.SetStartPoint(10, 20, 0.5);
        double x = -1;
        double y = -1;
        double a = -1;
        EXPECT_EQ(clothoid.GetPointAt(50, &x, &y, &a), kNotPlaced);
        EXPECT_EQ(x, -1);
        EXPECT_EQ(a, -1);
    }
    // Both ends straight are equal radii too.
    EXPECT_EQ(clothoid.SetByLengthRadii(100, 0, 0, 1), 0);
}

TEST_F(ClothoidTest, QueriesBeforeSetUpAnswerWithTheirTexts)
{
    CClothoid clothoid;
    double a = 0;
    double b = 0;
    double c = 0;
    EXPECT_EQ(clothoid.GetPointAt(10, &a, &b, &c), kNotPlaced);
    EXPECT_EQ(clothoid.GetLocalPointAt(10, &a, &b, &c), kNotSet);
    EXPECT_EQ(clothoid.GetOriginPointAt(10, &a, &b), kNotSet);
    EXPECT_EQ(clothoid.GetShiftAndTangentIncrease(&a, &b), kNotSet);

    // Set up but not yet placed.
    ASSERT_EQ(clothoid.SetByLengthRadii(100, 0, 500, 1), 1);
    EXPECT_EQ(clothoid.GetPointAt(10, &a, &b, &c), kNotPlaced);
    EXPECT_TRUE(clothoid.GetLocalPointAt(10, &a, &b, &c).IsEmpty());

    // A new set-up takes the placement away: it belongs to the old shape.
    clothoid.SetStartPoint(0, 0, 0);
    EXPECT_TRUE(clothoid.GetPointAt(10, &a, &b, &c).IsEmpty());
    clothoid.SetByLengthRadii(100, 0, 400, 1);
    EXPECT_EQ(clothoid.GetPointAt(10, &a, &b, &c), kNotPlaced);
}

// A station loop sets one spiral up again and again: each set-up must answer as a new spiral
// would, whatever the one before left behind.
TEST_F(ClothoidTest, TheSameShapeSetUpAgainAnswersAsANewSpiral)
{
    const auto pointOf = [](CClothoid& clothoid, double x0, double y0, double a0) {
        clothoid.SetStartPoint(x0, y0, a0);
        double x = 0, y = 0, a = 0;
        EXPECT_TRUE(clothoid.GetPointAt(60, &x, &y, &a).IsEmpty());
        return std::array<double, 3>{x, y, a};
    };
    const auto newPointOf = [&](int turn, double x0, double y0, double a0) {
        CClothoid fresh;
        EXPECT_EQ(fresh.SetByLengthRadii(100, 200, 400, turn), 1);
        return pointOf(fresh, x0, y0, a0);
    };
    CClothoid reused;
    ASSERT_EQ(reused.SetByLengthRadii(100, 200, 400, 1), 1);
    EXPECT_EQ(pointOf(reused, 3512345.678, 512345.678, 0.7), newPointOf(1, 3512345.678, 512345.678, 0.7));

    // Still not placed, and placed anew at another start and azimuth.
    ASSERT_EQ(reused.SetByLengthRadii(100, 200, 400, 1), 1);
    double x = -1, y = -1, a = -1;
    EXPECT_EQ(reused.GetPointAt(60, &x, &y, &a), kNotPlaced);
    EXPECT_EQ(pointOf(reused, -500, 300, 4.0), newPointOf(1, -500, 300, 4.0));

    // The other turn, and a finer precision, are other set-ups.
    ASSERT_EQ(reused.SetByLengthRadii(100, 200, 400, -1), 1);
    EXPECT_EQ(pointOf(reused, -500, 300, 4.0), newPointOf(-1, -500, 300, 4.0));
    const std::array<double, 3> coarse = pointOf(reused, -500, 300, 4.0);
    g_dSpiralLimit = 1e-12;
    ASSERT_EQ(reused.SetByLengthRadii(100, 200, 400, -1), 1);
    const std::array<double, 3> fine = pointOf(reused, -500, 300, 4.0);
    EXPECT_EQ(fine, newPointOf(-1, -500, 300, 4.0));
    EXPECT_NE(fine, coarse);
}

TEST_F(ClothoidTest, ShiftAndTangentIncreaseOfTheClassicTransition)
{
    CClothoid clothoid;
    ASSERT_EQ(clothoid.SetByLengthRadii(100, 0, 500, 1), 1);
    EXPECT_NEAR(clothoid.m_dA, 223.6068, 0.00005);
    EXPECT_NEAR(clothoid.m_dTangentChange, 0.1, 1e-12);
    double p = 0;
    double q = 0;
    ASSERT_TRUE(clothoid.GetShiftAndTangentIncrease(&p, &q).IsEmpty());
    EXPECT_NEAR(p, 0.8330, 0.00005);
    EXPECT_NEAR(q, 49.9833, 0.00005);

    // The textbook series p = L^2/24R - L^4/2688R^3, q = L/2 - L^3/240R^2 agree to well below
    // the precision for so gentle a spiral.
    const double L = 100;
    const double R = 500;
    EXPECT_NEAR(p, L * L / (24 * R) - std::pow(L, 4) / (2688 * std::pow(R, 3)), 0.0001);
    EXPECT_NEAR(q, L / 2 - std::pow(L, 3) / (240 * R * R), 0.0001);
}

TEST_F(ClothoidTest, LocalPointOfASpiralRunningIntoItsOrigin)
{
    CClothoid clothoid;
    ASSERT_EQ(clothoid.SetByLengthRadii(100, 500, 0, 1), 1);
    double u = 0;
    double v = 0;
    double t = 0;
    ASSERT_TRUE(clothoid.GetLocalPointAt(100, &u, &v, &t).IsEmpty());
    EXPECT_NEAR(u, 99.7335, 0.00005);
    EXPECT_NEAR(v, 6.6591, 0.00005);
    EXPECT_NEAR(t, 0.1, 1e-12);
}

TEST_F(ClothoidTest, PointsAgreeWithIntegratedCurvature)
{
    struct Case {
        double length, r1, r2;
        int turn;
        double x0, y0, a0;
        const char* shape;
    };
    const Case cases[] = {
        {100, 0, 500, 1, 3512345.678, 512345.678, 0.7, "straight to R 500, right"},
        {100, 0, 500, -1, 0, 0, 0.0, "straight to R 500, left, heading north"},
        {100, 500, 0, 1, 1000, 2000, 6.1, "R 500 to straight, across north"},
        {100, 200, 400, 1, -500, 300, 2.0, "opening between finite radii"},
        {100, 400, 200, -1, 250, -750, 4.0, "tightening between finite radii, left"},
        {150, 0, 60, 1, 0, 0, 1.0, "sharp: 1.25 rad of turn"},
        {80, 1000, 150, -1, 42, 42, 3.3, "compound-curve spiral"},
        {120, 75, 0, -1, 9, 9, 5.0, "sharp, running out to the straight"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        CClothoid clothoid;
        ASSERT_EQ(clothoid.SetByLengthRadii(c.length, c.r1, c.r2, c.turn), 1);
        clothoid.SetStartPoint(c.x0, c.y0, c.a0);
        for (const double fraction : {0.0, 0.01, 0.25, 1.0 / 3.0, 0.5, 0.9, 1.0}) {
            const double l = c.length * fraction;
            SCOPED_TRACE(l);
            double x = 0;
            double y = 0;
            double a = 0;
            ASSERT_TRUE(clothoid.GetPointAt(l, &x, &y, &a).IsEmpty());
            const ReferencePoint ref =
                IntegrateSpiral(c.x0, c.y0, c.a0, c.length, c.r1, c.r2, c.turn, l);
            EXPECT_NEAR(x, static_cast<double>(ref.x), g_dSpiralLimit);
            EXPECT_NEAR(y, static_cast<double>(ref.y), g_dSpiralLimit);
            EXPECT_NEAR(a, static_cast<double>(ref.azimuth), 1e-9);
        }
    }
}

TEST_F(ClothoidTest, AFinerPrecisionGivesFinerPoints)
{
    g_dSpiralLimit = 1e-9;
    CClothoid clothoid;
    ASSERT_EQ(clothoid.SetByLengthRadii(150, 0, 60, 1), 1);
    clothoid.SetStartPoint(0, 0, 1.0);
    double x = 0;
    double y = 0;
    double a = 0;
    ASSERT_TRUE(clothoid.GetPointAt(150, &x, &y, &a).IsEmpty());
    const ReferencePoint ref = IntegrateSpiral(0, 0, 1.0, 150, 0, 60, 1, 150);
    EXPECT_NEAR(x, static_cast<double>(ref.x), 1e-8);
    EXPECT_NEAR(y, static_cast<double>(ref.y), 1e-8);
}

TEST_F(ClothoidTest, AnyDistanceUnderAMillimetreIsTheStartPoint)
{
    CClothoid clothoid;
    ASSERT_EQ(clothoid.SetByLengthRadii(100, 400, 200, 1), 1);
    clothoid.SetStartPoint(123.4, 567.8, 2.5);
    for (const double l : {0.0, 0.0005, -0.0005}) {
        double x = 0;
        double y = 0;
        double a = 0;
        ASSERT_TRUE(clothoid.GetPointAt(l, &x, &y, &a).IsEmpty());
        EXPECT_EQ(x, 123.4);
        EXPECT_EQ(y, 567.8);
        EXPECT_EQ(a, 2.5);
    }
}

TEST_F(ClothoidTest, AnUnrealisticSpiralStopsWithItsText)
{
    // 1000 m from the straight to R 10 turns by 50 rad: the series terms pass 1e12.
    CClothoid clothoid;
    ASSERT_EQ(clothoid.SetByLengthRadii(1000, 0, 10, 1), 1);
    clothoid.SetStartPoint(0, 0, 0);
    double x = -1;
    double y = -1;
    double a = -1;
    const CString error = clothoid.GetPointAt(1000, &x, &y, &a);
    const CString expected =
        "遇到不切实际的回旋线!计算结果不精确。\r\n请更改回旋线长度或起终点处半径后重试。\r\n\r\n"
        "计算过程中回旋线转角为2864.788976度\r\n回旋线计算精度为0.000100m\r\n\r\n"
        "回旋线长度1000.000000m\r\n回旋线起点处半径10000000000.000000m\r\n"
        "回旋线终点处半径10.000000m";
    EXPECT_EQ(error, expected);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(a, -1);
    double p = 0;
    double q = 0;
    EXPECT_EQ(clothoid.GetShiftAndTangentIncrease(&p, &q), expected);
}

TEST_F(ClothoidTest, TheSeriesGivesUpAfterFiftyTerms)
{
    // A precision of zero is never reached; the term cap must end the loop.
    g_dSpiralLimit = 0.0;
    CClothoid clothoid;
    double x = 0;
    double y = 0;
    const CString error = clothoid.SeriesCoordinates(100, std::sqrt(50000.0), &x, &y);
    EXPECT_EQ(error.Find("遇到不切实际的回旋线!"), 0);
    // The partial sums are kept: after 50 terms of so small a series they are the point itself.
    const ReferencePoint ref = IntegrateSpiral(0, 0, 0, 100, 0, 500, 1, 100);
    EXPECT_NEAR(x, static_cast<double>(ref.x), 1e-9);
    EXPECT_NEAR(y, static_cast<double>(ref.y), 1e-9);
}

TEST_F(ClothoidTest, SeriesNeedsLengthAndParameter)
{
    CClothoid clothoid;
    double x = 5;
    double y = 5;
    EXPECT_TRUE(clothoid.SeriesCoordinates(0.0000005, 100, &x, &y).IsEmpty());
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
    EXPECT_TRUE(clothoid.SeriesCoordinates(50, 0, &x, &y).IsEmpty());
    EXPECT_EQ(x, 0.0);
}

TEST_F(ClothoidTest, PointsAllocateNothing)
{
    CClothoid clothoid;
    ASSERT_EQ(clothoid.SetByLengthRadii(100, 400, 200, 1), 1);
    clothoid.SetStartPoint(1000, 2000, 1.0);
    double x = 0;
    double y = 0;
    double a = 0;
    clothoid.GetPointAt(1, &x, &y, &a); // fills the cached origin start
    const long before = g_allocations.load();
    bool allEmpty = true;
    for (int i = 0; i <= 1000; ++i)
        allEmpty = clothoid.GetPointAt(i * 0.1, &x, &y, &a).IsEmpty() && allEmpty;
    const long after = g_allocations.load();
    EXPECT_TRUE(allEmpty);
    EXPECT_EQ(after - before, 0);
}

} // namespace
