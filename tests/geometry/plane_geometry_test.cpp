// Plane geometry: every expected value comes from a closed form worked by hand (noted per row) or
// from a point built first and measured back, never from a run of the code under test.

#include "geometry/plane_geometry.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

const double kExactPi = std::acos(-1.0);

TEST(PlaneGeometry, TruncatedConstantsAreTheFixedValues)
{
    EXPECT_EQ(kPi, 3.14159265358979);
    EXPECT_EQ(kTwoPi, 6.28318530717958);
    EXPECT_EQ(kHalfPi, 1.570796326794895);
    // The truncation is real: a normalised angle may never reach the true 2 pi.
    EXPECT_LT(kTwoPi, 2.0 * kExactPi);
}

TEST(PlaneGeometry, AzimuthAndDistance)
{
    struct Case {
        double x1, y1, x2, y2;
        double azimuth, distance;
        const char* source;
    };
    const Case cases[] = {
        {0, 0, 0, 1, kExactPi / 2, 1, "due east"},
        {0, 0, -1, 0, kExactPi, 1, "due south"},
        {0, 0, 1, -1, 7 * kExactPi / 4, std::sqrt(2.0), "north-west, 7 pi / 4"},
        {0, 0, 1, 0, 0, 1, "due north"},
        {5, 5, 5, 5, 0, 0, "equal points give 0"},
        {100, 200, 103, 204, std::atan2(4.0, 3.0), 5, "3-4-5 triangle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_NEAR(AzimuthOf(c.x1, c.y1, c.x2, c.y2), c.azimuth, 1e-13);
        EXPECT_NEAR(PointDistance(c.x1, c.y1, c.x2, c.y2), c.distance, 1e-13);
        double a = -1;
        double d = -1;
        InverseAzimuth(c.x1, c.y1, c.x2, c.y2, &a, &d);
        EXPECT_NEAR(a, c.azimuth, 1e-13);
        EXPECT_NEAR(d, c.distance, 1e-13);
    }
}

TEST(PlaneGeometry, AzimuthsStayBelowTheTruncatedTwoPi)
{
    // A direction a hair west of north must not come back as the truncated 2 pi itself.
    for (const double dy : {-1e-17, -1e-16, -1e-15, -1e-12}) {
        const double a = AzimuthOf(0, 0, 1, dy);
        EXPECT_GE(a, 0.0);
        EXPECT_LT(a, kTwoPi);
    }
}

TEST(PlaneGeometry, NormalizeAngle)
{
    struct Case {
        double in, out;
        const char* source;
    };
    const Case cases[] = {
        {-0.1, 6.18318530717958, "one step up by the truncated 2 pi"},
        {6.28318530717958, 0, "the bound itself wraps to 0"},
        {1.0, 1.0, "in range"},
        {3 * 6.28318530717958 + 0.5, 0.5, "three turns down"},
        {-2 * 6.28318530717958 - 0.5, 6.28318530717958 - 0.5, "three turns up"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        double a = c.in;
        const double r = NormalizeAngle(&a);
        EXPECT_NEAR(r, c.out, 1e-12);
        EXPECT_EQ(a, r);
    }
}

TEST(PlaneGeometry, NormalizeAngleEndsForAnglesItCannotStepInto)
{
    // Guards against a hang: stepping by 2 pi never reaches range from infinity, and far out a
    // step is lost in rounding.
    double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(std::isnan(NormalizeAngle(&inf)));
    double huge = 1e300;
    const double r = NormalizeAngle(&huge);
    EXPECT_GE(r, 0.0);
    EXPECT_LT(r, kTwoPi);
    double far = 1e7 + 1.0;
    EXPECT_NEAR(NormalizeAngle(&far), std::fmod(1e7 + 1.0, kTwoPi), 1e-8);
}

TEST(PlaneGeometry, AngleDifference)
{
    struct Case {
        double a, b;
        int mode;
        double expected;
        const char* source;
    };
    const Case cases[] = {
        {6.2, 0.1, 0, 0.1 - 6.2 + 6.28318530717958, "short way across north"},
        {6.2, 0.1, 1, 0.1 - 6.2 + 6.28318530717958, "turn right, same here"},
        {6.2, 0.1, -1, -6.1, "turn left, the long way"},
        {0.1, 6.2, 0, 6.2 - 0.1 - 6.28318530717958, "short way back across north"},
        {1.0, 2.0, 0, 1.0, "plain difference"},
        {2.0, 1.0, 1, 6.28318530717958 - 1.0, "right turn of 2 pi - 1"},
        {2.0, 1.0, -1, -1.0, "left turn of 1"},
        {1.0, 1.0, -1, 0.0, "no turn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_NEAR(AngleDifference(c.a, c.b, c.mode), c.expected, 1e-12);
    }
}

TEST(PlaneGeometry, DeflectionAngleIsPositiveToTheRight)
{
    // North, then east: a right turn of pi/2; north, then west: a left turn.
    EXPECT_NEAR(DeflectionAngle(0, 0, 10, 0, 10, 10), kExactPi / 2, 1e-12);
    EXPECT_NEAR(DeflectionAngle(0, 0, 10, 0, 10, -10), -kExactPi / 2, 1e-12);
    EXPECT_NEAR(DeflectionAngle(0, 0, 10, 0, 20, 0), 0, 1e-12);
}

TEST(PlaneGeometry, PolarPointAndWorldToLocalAreInverse)
{
    struct Case {
        double x0, y0, azimuth, along, across;
    };
    const Case cases[] = {
        {0, 0, 0, 10, 3},
        {1000, 2000, 1.2, -25.5, -7.25},
        {-50, 80, 4.5, 0.001, 120},
        {3e6, 5e5, 6.2, 350, 0},
    };
    for (const Case& c : cases) {
        // Built by hand: along the azimuth, then across to its right (azimuth + pi/2).
        const double x = c.x0 + c.along * std::cos(c.azimuth) + c.across * std::cos(c.azimuth + kExactPi / 2);
        const double y = c.y0 + c.along * std::sin(c.azimuth) + c.across * std::sin(c.azimuth + kExactPi / 2);
        double along = 0;
        double across = 0;
        EXPECT_EQ(WorldToLocal(c.x0, c.y0, c.azimuth, x, y, &along, &across), 1);
        EXPECT_NEAR(along, c.along, 1e-8);
        EXPECT_NEAR(across, c.across, 1e-8);

        double px = 0;
        double py = 0;
        PolarPoint(c.x0, c.y0, c.azimuth, c.along, &px, &py);
        EXPECT_NEAR(px, c.x0 + c.along * std::cos(c.azimuth), 1e-8);
        EXPECT_NEAR(py, c.y0 + c.along * std::sin(c.azimuth), 1e-8);
    }
}

TEST(PlaneGeometry, PointOnArc)
{
    struct Case {
        double x0, y0, a0, radius, length;
        int turn;
        double x, y, azimuth;
        const char* source;
    };
    const Case cases[] = {
        {0, 0, 0, 100, 157.0796326794895, 1, 100, 100, kExactPi / 2, "right quarter circle"},
        {0, 0, 0, 100, 157.0796326794895, -1, 100, -100, 3 * kExactPi / 2, "left quarter circle"},
        {0, 0, 0, 100, 314.159265358979, 1, 0, 200, kExactPi, "right half circle"},
        {5, 6, 1.0, 100, 0, 1, 5, 6, 1.0, "no length: the start itself"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        double x = 0;
        double y = 0;
        double a = 0;
        EXPECT_EQ(PointOnArc(c.x0, c.y0, c.a0, c.radius, c.length, c.turn, &x, &y, &a), 1);
        EXPECT_NEAR(x, c.x, 1e-9);
        EXPECT_NEAR(y, c.y, 1e-9);
        EXPECT_NEAR(a, c.azimuth, 1e-9);
    }
}

TEST(PlaneGeometry, PointOnArcAgreesWithTheCircleThroughItsCentre)
{
    struct Case {
        double x0, y0, a0, radius, length;
        int turn;
    };
    const Case cases[] = {
        {2500, 4100, 0.3, 600, 80, 1},
        {2500, 4100, 0.3, 600, 80, -1},
        {0, 0, 6.1, 45, 200, 1},
        {-100, 20, 3.5, 2000, -150, -1},
    };
    for (const Case& c : cases) {
        // The centre lies at the radius on the side of the turn; the point is reached by turning
        // the radius vector through the central angle l / R.
        const double side = c.a0 + c.turn * kExactPi / 2;
        const double cx = c.x0 + c.radius * std::cos(side);
        const double cy = c.y0 + c.radius * std::sin(side);
        const double back = side + kExactPi + c.turn * c.length / c.radius;
        const double ex = cx + c.radius * std::cos(back);
        const double ey = cy + c.radius * std::sin(back);
        double ea = c.a0 + c.turn * c.length / c.radius;
        ea = std::fmod(std::fmod(ea, 2 * kExactPi) + 2 * kExactPi, 2 * kExactPi);

        double x = 0;
        double y = 0;
        double a = 0;
        PointOnArc(c.x0, c.y0, c.a0, c.radius, c.length, c.turn, &x, &y, &a);
        EXPECT_NEAR(x, ex, 1e-8);
        EXPECT_NEAR(y, ey, 1e-8);
        EXPECT_NEAR(a, ea, 1e-12);
    }
}

TEST(PlaneGeometry, IntersectRays)
{
    struct Case {
        double x1, y1, a1, x2, y2, a2;
        int linesOnly;
        int result;
        double x, y;
        const char* source;
    };
    const double untouched = -999;
    const Case cases[] = {
        {0, 0, 0, 10, 10, 3 * kExactPi / 2, 0, 1, 10, 0, "both rays reach (10, 0)"},
        {0, 0, 0, 10, 10, kExactPi / 2, 0, -2, 10, 0, "crossing behind the second start"},
        {0, 0, 0, 10, 10, kExactPi / 2, 1, 1, 10, 0, "as lines they cross"},
        {0, 0, 0, 5, 5, 0, 0, -2, untouched, untouched, "parallel"},
        {0, 0, 0, 5, 5, kExactPi, 1, -2, untouched, untouched, "antiparallel"},
        {3, 4, 1.0, 3, 4, 2.0, 0, -1, 3, 4, "same start point"},
        {0, 0, -2 * kExactPi, 10, 10, 3 * kExactPi / 2 - 4 * kExactPi, 0, 1, 10, 0,
         "azimuths outside [0, 2 pi)"},
        // Survey coordinates: the crossing lies just west of north of the first start by rounding
        // alone, so its azimuth is a hair below 2 pi while the ray's is 0. It still lies ahead.
        {48.137, 15.873, 0, 88.329, 23.563, 3.3317945091811376, 0, 1, 48.387, 15.873,
         "ray toward north, crossing azimuth near 2 pi"},
        {0, 0, 0.5, 0, 0, 0.5, 0, -1, 0, 0, "identical rays"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        double x = untouched;
        double y = untouched;
        EXPECT_EQ(IntersectRays(c.x1, c.y1, c.a1, c.x2, c.y2, c.a2, &x, &y, c.linesOnly), c.result);
        EXPECT_NEAR(x, c.x, 1e-9);
        EXPECT_NEAR(y, c.y, 1e-9);
    }
}

TEST(PlaneGeometry, SignedDistancesToIntersection)
{
    struct Case {
        double x1, y1, a1, a2, x2, y2;
        int result;
        double d1, d2;
        const char* source;
    };
    const double untouched = -999;
    const Case cases[] = {
        {0, 0, 0, kExactPi / 2, 10, 20, 1, 10, 20, "route north 10 then east 20"},
        {0, 0, kExactPi, kExactPi / 2, 10, 20, 1, -10, 20, "crossing behind point 1"},
        {0, 0, 0, 3 * kExactPi / 2, 10, 20, 1, 10, -20, "point 2 behind the crossing"},
        {0, 0, 0, 0, 0, 5, 0, untouched, untouched, "parallel lines"},
        {7, 7, 1.0, 2.0, 7.000001, 7.000001, 1, 0, 0, "coincident points"},
        {0, 0, 2 * kExactPi, kExactPi / 2 + 2 * kExactPi, 10, 20, 1, 10, 20,
         "azimuths a turn too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        double d1 = untouched;
        double d2 = untouched;
        EXPECT_EQ(SignedDistancesToIntersection(c.x1, c.y1, c.a1, c.a2, c.x2, c.y2, &d2, &d1), c.result);
        EXPECT_NEAR(d1, c.d1, 1e-9);
        EXPECT_NEAR(d2, c.d2, 1e-9);
    }
}

TEST(PlaneGeometry, PointSideOfLine)
{
    struct Case {
        double x1, y1, x2, y2, x, y;
        int side;
        const char* source;
    };
    const Case cases[] = {
        {0, 0, 10, 0, 5, 1, 1, "heading north, east is right"},
        {0, 0, 10, 0, 5, -1, -1, "heading north, west is left"},
        {10, 0, 0, 0, 5, 1, -1, "heading south, east is left"},
        {0, 0, 10, 0, 20, 0, 0, "on the line, beyond its end"},
        {0, 0, 0, 10, 1, 5, -1, "heading east, north is left"},
        {0, 0, 0, 10, -1, 5, 1, "heading east, south is right"},
        {0, 10, 0, 0, 1, 5, 1, "heading west, north is right"},
        {0, 0, 0, 10, 0, -3, 0, "on a vertical line"},
        {0, 0, 10, 10, 0, 10, 1, "north-east, the point to the east"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(PointSideOfLine(c.x1, c.y1, c.x2, c.y2, c.x, c.y), c.side);
    }
}

TEST(PlaneGeometry, IntersectSegments)
{
    struct Case {
        double x1, y1, x2, y2, x3, y3, x4, y4;
        int result;
        double x, y;
        const char* source;
    };
    const double untouched = -999;
    const Case cases[] = {
        {0, 0, 10, 10, 0, 10, 10, 0, 1, 5, 5, "an X"},
        {0, 0, 10, 0, 5, 0, 5, 10, 1, 5, 0, "touching at an end point"},
        {0, 0, 10, 0, 5, 0, 15, 0, 0, untouched, untouched, "collinear overlapping"},
        {0, 0, 10, 0, 0, 5, 10, 5, 0, untouched, untouched, "parallel"},
        {0, 0, 10, 10, 20, 0, 11, 9, 0, untouched, untouched, "lines cross beyond the segments"},
        {0, 0, 0.000001, 0, 0, -1, 0, 1, 0, untouched, untouched, "first segment too short"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        double x = untouched;
        double y = untouched;
        EXPECT_EQ(IntersectSegments(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, &x, &y), c.result);
        EXPECT_NEAR(x, c.x, 1e-9);
        EXPECT_NEAR(y, c.y, 1e-9);
    }
}

TEST(PlaneGeometry, CircleCircleIntersect)
{
    struct Case {
        double x1, y1, r1, x2, y2, r2;
        int result;
        double x, y;
        const char* source;
    };
    const double untouched = -999;
    const Case cases[] = {
        {0, 0, 5, 8, 0, 5, 1, 4, -3, "3-4-5: the crossing left of centre 1 to centre 2"},
        {0, 0, 5, 0, 0, 5, -1, untouched, untouched, "concentric"},
        {0, 0, 5, 20, 0, 5, -2, untouched, untouched, "too far apart"},
        {0, 0, 1, 0.5, 0, 5, -2, untouched, untouched, "one inside the other"},
        {0, 0, 5, 10, 0, 5, 1, 5, 0, "touching from outside"},
        // Touching from inside; rounding leaves r1^2 - a^2 a hair below zero. The touching point
        // lies on the line of centres, r1 away from centre 1 on the far side: -1.1 * (0.6, 0.8).
        {0, 0, 1.1, 0.3, 0.4, 1.6, 1, -0.66, -0.88, "touching from inside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        double x = untouched;
        double y = untouched;
        EXPECT_EQ(CircleCircleIntersect(c.x1, c.y1, c.r1, c.x2, c.y2, c.r2, &x, &y), c.result);
        EXPECT_NEAR(x, c.x, 1e-7);
        EXPECT_NEAR(y, c.y, 1e-7);
    }
}

TEST(PlaneGeometry, Areas)
{
    CArray<double> xs;
    CArray<double> ys;
    EXPECT_EQ(PolygonArea(xs, ys), 0.0);
    // Unit square taken counterclockwise in the x-right, y-up sense, then reversed.
    for (const auto& p : {std::pair{0.0, 0.0}, {2.0, 0.0}, {2.0, 3.0}, {0.0, 3.0}}) {
        xs.Add(p.first);
        ys.Add(p.second);
    }
    EXPECT_DOUBLE_EQ(PolygonArea(xs, ys), 6.0);
    CArray<double, double> rx;
    CArray<double, double> ry;
    for (int i = xs.GetSize() - 1; i >= 0; --i) {
        rx.Add(xs[i]);
        ry.Add(ys[i]);
    }
    EXPECT_DOUBLE_EQ(PolygonArea(rx, ry), -6.0);
    rx.SetSize(2);
    EXPECT_EQ(PolygonArea(rx, ry), 0.0);

    struct Case {
        double length, radius, area;
        const char* source;
    };
    const Case cases[] = {
        {kExactPi * 10, 10, kExactPi * 100 / 2, "half circle: half the disc"},
        {kExactPi * 20, 10, kExactPi * 100, "full circle: the disc"},
        {10 * kExactPi / 2, 10, 100 * (kExactPi / 2 - 1) / 2, "quarter: sector less triangle"},
        {0.000009, 10, 0, "too short"},
        {5, 0.000009, 0, "radius too small"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_NEAR(CircularSegmentArea(c.length, c.radius), c.area, 1e-9);
    }
}

// The shoelace sum in exact rational arithmetic over the very doubles the function is given.
double ExactPolygonArea(const CArray<double>& xs, const CArray<double>& ys)
{
    mpq_class sum = 0;
    const int n = xs.GetSize();
    for (int i = 0; i < n; ++i) {
        const int next = (i + 1) % n;
        sum += mpq_class(xs[i]) * mpq_class(ys[next]) - mpq_class(xs[next]) * mpq_class(ys[i]);
    }
    return mpq_class(sum / 2).get_d();
}

TEST(PlaneGeometry, AreaAtSurveyCoordinatesKeepsItsDecimals)
{
    // Raw products at these coordinates are 1e12 to 5e13, whose rounding alone is 1e-4 to 1e-2;
    // the area must hold to far less than the printed millimetre of a square metre.
    struct Case {
        double x0, y0;
        std::vector<std::pair<double, double>> offsets;    // vertices about (x0, y0)
        const char* source;
    };
    std::vector<std::pair<double, double>> ring;
    for (int k = 0; k < 97; ++k) {
        const double a = 2 * kExactPi * k / 97;
        const double r = 300 + 45.3 * std::sin(5 * a);
        ring.emplace_back(r * std::cos(a) + 0.001 * k, r * std::sin(a));
    }
    const Case cases[] = {
        {4237375.475, 520778.769, {{0, 0}, {-20.275, -10.853}, {3.138, -11.591}},
         "survey triangle of about 134.532 m2"},
        {1000000.123, 38512345.678, {{0, 0}, {0.5, 0}, {0.5, 0.25}, {0, 0.25}}, "small rectangle"},
        {9876543.21, 4567890.12, ring, "97-vertex star, clockwise"},
        {2500000.0, 20500000.0, {{0, 0}, {800, 10}, {10, 900}, {790, 880}}, "self-crossing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        CArray<double> xs;
        CArray<double> ys;
        for (const auto& [dx, dy] : c.offsets) {
            xs.Add(c.x0 + dx);
            ys.Add(c.y0 + dy);
        }
        EXPECT_NEAR(PolygonArea(xs, ys), ExactPolygonArea(xs, ys), 1e-7);
    }
}

// Angles as an observer at P would read them: the clockwise angle from one direction to another.
double ObservedAngle(double xP, double yP, double xFrom, double yFrom, double xTo, double yTo)
{
    const double from = std::atan2(yFrom - yP, xFrom - xP);
    const double to = std::atan2(yTo - yP, xTo - xP);
    double a = std::fmod(to - from, 2 * kExactPi);
    if (a < 0)
        a += 2 * kExactPi;
    return a;
}

TEST(PlaneGeometry, ResectionFindsThePointTheAnglesWereMeasuredFrom)
{
    struct Case {
        double xA, yA, xB, yB, xC, yC, xP, yP;
        int result;
        bool located; // on the circle itself P is not determined
        const char* source;
    };
    // A, B and C run counterclockwise around P on the map, so that alpha and beta lie in (0, pi).
    const Case cases[] = {
        {0, 1000, 1000, 1000, 1000, 0, 200, 300, 1, true, "targets around the north-east"},
        {5100.75, 3050, 5600, 2100, 5230.5, 1200.25, 4200, 2000, 1, true, "three survey marks"},
        // Far off, yet within 20 degrees of the circle through the targets: flagged, still solved.
        {90, 180, 150, 60, 100, -50, -300, 40, -1, true, "far off and weak"},
        // Due south of B the slope of P from B is infinite.
        {-100, 0, 0, 100, 100, 0, 0, -400, 1, true, "due south of the middle target"},
        // P placed on the circle through A, B and C (centre (0, 0), radius 100): the weak case.
        {-100, 0, 0, 100, 100, 0, 0, -100, -1, false, "on the danger circle"},
        {-100, 0, 0, 100, 100, 0, 0, -130, -1, true, "near the danger circle"},
        {-100, 0, 0, 100, 100, 0, 30, -400, 1, true, "clear of the danger circle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // alpha runs from the direction to B to the direction to A; beta from C to B.
        const double alpha = ObservedAngle(c.xP, c.yP, c.xB, c.yB, c.xA, c.yA);
        const double beta = ObservedAngle(c.xP, c.yP, c.xC, c.yC, c.xB, c.yB);
        ASSERT_LT(alpha, kExactPi);
        ASSERT_LT(beta, kExactPi);
        double x = 0;
        double y = 0;
        EXPECT_EQ(Resection(c.xA, c.yA, c.xB, c.yB, c.xC, c.yC, alpha, beta, &x, &y), c.result);
        if (c.located) {
            EXPECT_NEAR(x, c.xP, 1e-6);
            EXPECT_NEAR(y, c.yP, 1e-6);
        }
    }
}

TEST(PlaneGeometry, ForwardIntersection)
{
    double x = 0;
    double y = 0;
    EXPECT_EQ(ForwardIntersection(0, 0, 100, 0, kExactPi / 4, kExactPi / 4, &x, &y), 1);
    EXPECT_NEAR(x, 50, 1e-9);
    EXPECT_NEAR(y, -50, 1e-9);

    // A point built first on the left of A -> B, and the angles at A and B measured to it.
    const double xA = 2000, yA = 1500, xB = 2300, yB = 1900, xP = 2350, yP = 1450;
    const double alpha = ObservedAngle(xA, yA, xP, yP, xB, yB);
    const double beta = ObservedAngle(xB, yB, xA, yA, xP, yP);
    EXPECT_EQ(ForwardIntersection(xA, yA, xB, yB, alpha, beta, &x, &y), 1);
    EXPECT_NEAR(x, xP, 1e-7);
    EXPECT_NEAR(y, yP, 1e-7);

    x = y = -999;
    EXPECT_EQ(ForwardIntersection(0, 0, 100, 0, 2.0, 1.2, &x, &y), -2);
    EXPECT_EQ(x, -999);
}

TEST(PlaneGeometry, TrigonometricLevelling)
{
    struct Case {
        double alpha, s, i, v, k;
        double horizontal, height;
        const char* source;
    };
    // With k = 1 the curvature term vanishes: plain right-triangle values. With a level sight the
    // term is (1 - k) D^2 / 2R for the mean earth radius 6371014.7 m, 0.0674935 m for 1 km, k 0.14.
    const Case cases[] = {
        {0.3, 500, 1.5, 2.0, 1.0, 500 * std::cos(0.3), 500 * std::sin(0.3) - 0.5, "no curvature"},
        {0, 1000, 1.45, 1.45, 0.14, 1000, 0.86 * 1e6 / (2 * 6371014.7), "level sight over 1 km"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        double d = 0;
        double h = 0;
        TrigLevelingFromSlope(c.alpha, c.s, c.i, c.v, c.k, &d, &h);
        EXPECT_NEAR(d, c.horizontal, 1e-5);
        EXPECT_NEAR(h, c.height, 1e-7);
        TrigLevelingFromHorizontal(c.alpha, c.horizontal, c.i, c.v, c.k, &h);
        EXPECT_NEAR(h, c.height, 1e-5);
    }
}

TEST(PlaneGeometry, PolarStakeOutValues)
{
    struct Case {
        double x0, y0, orientation, x, y;
        double distance, angle;
        const char* source;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 10, 10, kExactPi / 2, "east of a north orientation"},
        {0, 0, kExactPi / 2, 10, 0, 10, 3 * kExactPi / 2, "north of an east orientation"},
        {100, 100, 1.0, 103, 104, 5, std::atan2(4.0, 3.0) - 1.0 + 2 * kExactPi, "3-4-5 target"},
        {5, 5, 2.0, 5, 5, 0, 0, "target on the station"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        double d = -1;
        double a = -1;
        EXPECT_EQ(PolarStakeOutValues(c.x0, c.y0, c.orientation, c.x, c.y, &d, &a), 1);
        EXPECT_NEAR(d, c.distance, 1e-12);
        EXPECT_NEAR(a, c.angle, 1e-12);
    }
}

TEST(PlaneGeometry, TransitionValue)
{
    struct Case {
        int law;
        double a, b, length, at, value;
        const char* source;
    };
    const Case cases[] = {
        // Fourth power: 4t^3 - 3t^4 at t = 1/2 is 0.3125, and the slow end is always at zero.
        {2, 0.0, 0.5, 10, 5, 0.15625, "fourth power, growing"},
        {2, 0.5, 0.0, 10, 5, 0.15625, "fourth power, shrinking"},
        {2, 0.0, -0.5, 10, 5, -0.15625, "fourth power, growing negative"},
        {2, -0.5, 0.0, 10, 5, -0.15625, "fourth power, shrinking negative"},
        {2, 0.0, 1.0, 10, 2, 4 * 0.008 - 3 * 0.0016, "fourth power at t = 0.2"},
        {1, 0.0, 0.5, 10, 5, 0.25, "cubic, growing"},
        {1, 0.5, 0.0, 10, 5, 0.25, "cubic, shrinking"},
        {1, 0.0, 1.0, 10, 2, 3 * 0.04 - 2 * 0.008, "cubic at t = 0.2"},
        {0, 2.0, 4.0, 8, 2, 2.5, "linear"},
        {0, 2.0, 2.0000001, 8, 2, 2.0, "no change to make"},
        {2, 2.0, 4.0, 8, 0.0000005, 2.0, "at the start"},
        {0, 2.0, 4.0, 0, 1, 4.0, "no length: a step"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        double v = -999;
        TransitionValue(c.law, c.a, c.b, c.length, c.at, &v);
        EXPECT_NEAR(v, c.value, 1e-12);
    }
}

TEST(PlaneGeometry, CrossfallTransitionValue)
{
    struct Case {
        int cubic;
        double a, b, length, at, value;
        const char* source;
    };
    const Case cases[] = {
        {0, -0.02, 0.04, 30, 10, 0.0, "linear, a third of the way"},
        {1, -0.02, 0.04, 30, 15, 0.01, "cubic, half way is the mean"},
        {1, 0.0, 1.0, 10, 2, 3 * 0.04 - 2 * 0.008, "cubic at t = 0.2"},
        {0, 0.02, 0.0200005, 30, 10, 0.02, "no change to make"},
        {0, 0.02, -0.02, 0, 0, 0.02, "no length, at its start"},
        {0, 0.02, -0.02, 0, 5, -0.02, "no length, past it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        double v = -999;
        CrossfallTransitionValue(c.cubic, c.a, c.b, c.length, c.at, &v);
        EXPECT_NEAR(v, c.value, 1e-12);
    }
}

TEST(PlaneGeometry, PolylineExtent)
{
    double box[4] = {1, 2, 3, 4};
    CArray<CDataUnit> points;
    EXPECT_EQ(GetPolylineExtent(points, box, 0), 0);
    EXPECT_EQ(box[0], 1e20);
    EXPECT_EQ(box[1], 1e20);
    EXPECT_EQ(box[2], -1e20);
    EXPECT_EQ(box[3], -1e20);

    for (const auto& p : {std::pair{2.0, 1.0}, {-3.0, 4.0}, {5.0, -2.0}}) {
        CDataUnit unit;
        unit.x = p.first;
        unit.y = p.second;
        points.Add(unit);
    }
    // Order of the box: smallest second value, smallest first, largest second, largest first.
    EXPECT_EQ(GetPolylineExtent(points, box, 0), 1);
    EXPECT_EQ(box[0], -2.0);
    EXPECT_EQ(box[1], -3.0);
    EXPECT_EQ(box[2], 4.0);
    EXPECT_EQ(box[3], 5.0);

    // As increments the points are (2, 1), (-1, 5), (4, 3); the start (0, 0) does not count.
    EXPECT_EQ(GetPolylineExtent(points, box, 1), 1);
    EXPECT_EQ(box[0], 1.0);
    EXPECT_EQ(box[1], -1.0);
    EXPECT_EQ(box[2], 5.0);
    EXPECT_EQ(box[3], 4.0);
}

} // namespace
