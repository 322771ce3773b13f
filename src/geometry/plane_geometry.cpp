/*
 * Works out azimuths, crossings, arc points, station coordinates, height differences and
 * transition values. Results leave through pointers; a code of 1 means success, while 0 or a
 * negative number may leave the outputs untouched. AzimuthOf and NormalizeAngle supply the
 * directions for the crossings, the resection and the stake-out, which rely on their range of [0,
 * 2 pi). SignedDistancesToIntersection builds on IntersectRays, and DeflectionAngle on
 * AngleDifference.
 */
#include "geometry/plane_geometry.h"

#include <cmath>
#include <limits>

namespace {

// Earth curvature less refraction, per metre squared, for a refraction coefficient of 0.
constexpr double kEarthDiameter = 12742029.4;

// 20 degrees: a resection point this close to the circle through its three targets is weak.
constexpr double kDangerCircleAngle = 0.349065850398866;

// True when the crossing lies ahead of the ray's start point (or on it).
bool CrossingAhead(double x0, double y0, double azimuth, double x, double y)
{
    // A crossing on the start point has no usable direction, so it is accepted here. Any other
    // lies on the ray's own line, its azimuth off by about 0 or pi, and a limit of 1 radian tells
    // the two apart.
    if (std::fabs(x - x0) < 1e-8 && std::fabs(y - y0) < 1e-8)
        return true;
    // The wrapped difference keeps a ray toward north from being taken as pointing away when
    // rounding puts the crossing's azimuth just below 2 pi.
    return std::fabs(AngleDifference(AzimuthOf(x0, y0, x, y), azimuth, 0)) <= 1.0;
}

} // namespace

// With x north and y east, atan2(dy, dx) runs clockwise from north: (0, 0) to (0, 10) gives pi/2.
// Coincident points give 0, the same as due north, so a caller that must tell them apart tests the
// distance too.
double AzimuthOf(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    if (dx == 0.0 && dy == 0.0)
        return 0.0;
    return NormalizedAngle(std::atan2(dy, dx));
}

void InverseAzimuth(double x1, double y1, double x2, double y2, double* azimuth, double* distance)
{
    *distance = PointDistance(x1, y1, x2, y2);
    *azimuth = AzimuthOf(x1, y1, x2, y2);
}

void PolarPoint(double x0, double y0, double azimuth, double distance, double* x, double* y)
{
    *x = x0 + distance * std::cos(azimuth);
    *y = y0 + distance * std::sin(azimuth);
}

double NormalizeAngle(double* angle)
{
    double a = *angle;
    if (!std::isfinite(a)) {
        // Stepping by 2 pi never brings an infinite angle into range.
        a = std::numeric_limits<double>::quiet_NaN();
    } else if (std::fabs(a) > 1e6) {
        // Far out, one step of 2 pi is lost in rounding; reduce first so the loops end.
        a = std::fmod(a, kTwoPi);
    }
    while (a < 0.0)
        a += kTwoPi;
    // Has to follow the loop above: -1e-17 plus 2 pi rounds to 2 pi itself, which this loop takes
    // down to 0.
    while (a >= kTwoPi)
        a -= kTwoPi;
    *angle = a;
    return a;
}

// Turn from a to b. Mode 0 gives the shorter way with its sign and wraps only once, so both angles
// must lie in [0, 2 pi); a positive mode gives the clockwise turn, a negative one the
// counterclockwise turn as a value in (-2 pi, 0]. From 350 to 10 degrees these are 20, 20 and
// -340.
double AngleDifference(double a, double b, int mode)
{
    if (mode == 0) {
        const double d = b - a;
        if (d > kPi)
            return d - kTwoPi;
        if (d < -kPi)
            return d + kTwoPi;
        return d;
    }
    if (mode > 0)
        return NormalizedAngle(b - a);
    return -NormalizedAngle(a - b);
}

double DeflectionAngle(double x1, double y1, double x2, double y2, double x3, double y3)
{
    return AngleDifference(AzimuthOf(x1, y1, x2, y2), AzimuthOf(x2, y2, x3, y3), 0);
}

// Across is positive to the right: facing east from the origin, the point (-3, 5) gives along 5
// and across 3.
int WorldToLocal(double x0, double y0, double azimuth, double x, double y, double* along,
                 double* across)
{
    const double dx = x - x0;
    const double dy = y - y0;
    const double c = std::cos(azimuth);
    const double s = std::sin(azimuth);
    *along = dx * c + dy * s;
    *across = dy * c - dx * s;
    return 1;
}

int PointOnArc(double x0, double y0, double startAzimuth, double radius, double length, int turn,
               double* x, double* y, double* azimuth)
{
    if (std::fabs(length) < 1e-10) {
        *x = x0;
        *y = y0;
        *azimuth = startAzimuth;
        return 1;
    }
    // The chord leaves the start tangent by half the arc's angle. Radius 100, length 157.08 and
    // turn 1 from the origin at azimuth 0 give half 0.7854, chord 141.42 and the end (100, 100)
    // with azimuth pi/2.
    const double half = turn * length * 0.5 / radius;
    // A negative length goes back along the arc, so its chord points backwards too.
    double chord = 2.0 * radius * std::sin(std::fabs(half));
    if (length < 0.0)
        chord = -chord;
    *x = x0 + chord * std::cos(startAzimuth + half);
    *y = y0 + chord * std::sin(startAzimuth + half);
    *azimuth = NormalizedAngle(startAzimuth + 2.0 * half);
    return 1;
}

// Returns -1 for coincident start points and -2 for nearly parallel directions or, unless
// linesOnly is set, for a crossing behind a start point; in that last case x and y already hold
// the crossing.
int IntersectRays(double x1, double y1, double azimuth1, double x2, double y2, double azimuth2,
                  double* x, double* y, int linesOnly)
{
    NormalizeAngle(&azimuth1);
    NormalizeAngle(&azimuth2);
    if (std::fabs(y2 - y1) < 1e-8 && std::fabs(x2 - x1) < 1e-8) {
        *x = x1;
        *y = y1;
        return -1;
    }
    const double s = std::sin(azimuth1 - azimuth2);
    if (std::fabs(s) < 1e-6)
        return -2;
    // t is the signed distance from point 2 along azimuth2. A line east through (0, 0) and one
    // south from (5, 10) give s = -1, t = 5 and the crossing (0, 10).
    const double t = (std::cos(azimuth1) * (y2 - y1) - std::sin(azimuth1) * (x2 - x1)) / s;
    const double cx = x2 + t * std::cos(azimuth2);
    const double cy = y2 + t * std::sin(azimuth2);
    *x = cx;
    *y = cy;
    if (linesOnly)
        return 1;
    if (!CrossingAhead(x1, y1, azimuth1, cx, cy) || !CrossingAhead(x2, y2, azimuth2, cx, cy))
        return -2;
    return 1;
}

// distance1 is positive when the crossing lies ahead of point 1, distance2 when point 2 lies ahead
// of the crossing; distance2 comes first in the parameter list. Parallel lines return 0 and leave
// both untouched.
int SignedDistancesToIntersection(double x1, double y1, double azimuth1, double azimuth2, double x2,
                                  double y2, double* distance2, double* distance1)
{
    if (std::fabs(x1 - x2) < 1e-5 && std::fabs(y1 - y2) < 1e-5) {
        *distance1 = 0.0;
        *distance2 = 0.0;
        return 1;
    }
    double cx = 0.0;
    double cy = 0.0;
    if (IntersectRays(x1, y1, azimuth1, x2, y2, azimuth2, &cx, &cy, 1) != 1)
        return 0;
    // The wrapped difference needs both of its azimuths in [0, 2 pi).
    const double a1 = NormalizedAngle(azimuth1);
    const double a2 = NormalizedAngle(azimuth2);
    double d1 = PointDistance(x1, y1, cx, cy);
    if (std::fabs(AngleDifference(AzimuthOf(x1, y1, cx, cy), a1, 0)) >= kHalfPi)
        d1 = -d1;
    double d2 = PointDistance(cx, cy, x2, y2);
    if (std::fabs(AngleDifference(AzimuthOf(cx, cy, x2, y2), a2, 0)) >= kHalfPi)
        d2 = -d2;
    *distance1 = d1;
    *distance2 = d2;
    return 1;
}

// Gives the crossing left of the direction from centre 1 to centre 2; exchanging the circles gives
// the other. Centres (0, 0) and (8, 0) with radii 5 give a = 4, h = 3 and the point (4, -3).
int CircleCircleIntersect(double x1, double y1, double r1, double x2, double y2, double r2,
                          double* x, double* y)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double d = std::sqrt(dx * dx + dy * dy);
    if (d <= 1e-8)
        return -1;
    const double a = (r1 * r1 - r2 * r2 + d * d) / (2.0 * d);
    if (a > r1 || d > r1 + r2 || r2 > d + r1 || r1 > d + r2)
        return -2;
    // Touching circles can leave a rounding residue just below zero.
    const double h2 = r1 * r1 - a * a;
    const double h = h2 > 0.0 ? std::sqrt(h2) : 0.0;
    *x = x1 + (a * dx + h * dy) / d;
    *y = y1 + (a * dy - h * dx) / d;
    return 1;
}

double CircularSegmentArea(double arcLength, double radius)
{
    if (arcLength < 1e-5 || radius < 1e-5)
        return 0.0;
    return radius * (arcLength - radius * std::sin(arcLength / radius)) / 2.0;
}

// alpha is the angle at P between A and B, beta that between B and C. Order matters: A (0, 10), B
// (0, 0), C (0, -10) with 45 degrees each give P (-10, 0); with A and C exchanged it is (10, 0).
int Resection(double xA, double yA, double xB, double yB, double xC, double yC, double alpha,
              double beta, double* x, double* y)
{
    const double xa = xA - xB;
    const double ya = yA - yB;
    const double xc = xC - xB;
    const double yc = yC - yB;
    double gamma = AzimuthOf(xB, yB, xC, yC) - AzimuthOf(xB, yB, xA, yA);
    NormalizeAngle(&alpha);
    NormalizeAngle(&beta);
    NormalizeAngle(&gamma);
    // Opposite corners of a quadrilateral in a circle add up to pi, which is the case tested here.
    // The point is computed all the same, so -1 is a warning.
    const int code = std::fabs(alpha + beta + gamma - kPi) < kDangerCircleAngle ? -1 : 1;

    const double ca = 1.0 / std::tan(alpha);
    const double cb = 1.0 / std::tan(beta);
    const double p = yc * cb + xc;
    const double q = xc * cb - yc;
    // k = num / den is the slope dy / dx of P from B; kept as a fraction because den vanishes
    // whenever P lies due north or south of B.
    const double num = ya * ca - xa + p;
    const double den = xa * ca + ya + q;
    const double f = (p * den - q * num) / (num * num + den * den);
    const double dx = den * f;
    const double dy = num * f;
    *x = xB + dx;
    *y = yB + dy;
    return code;
}

// P comes out left of the direction from A to B: A (0, 0) and B (0, 10) with 45 degrees each give
// (5, 5). Angles adding up to pi or more close no triangle.
int ForwardIntersection(double xA, double yA, double xB, double yB, double alpha, double beta,
                        double* x, double* y)
{
    if (alpha + beta >= kPi)
        return -2;
    const double ta = std::tan(alpha);
    const double tb = std::tan(beta);
    if (std::fabs(ta + tb) < 1e-6)
        return -2;
    *x = (ta * xA + tb * xB + (yB - yA) * ta * tb) / (ta + tb);
    *y = (ta * yA + tb * yB + (xA - xB) * ta * tb) / (ta + tb);
    return 1;
}

void TrigLevelingFromSlope(double verticalAngle, double slopeDistance, double instrumentHeight,
                           double targetHeight, double refraction, double* horizontalDistance,
                           double* heightDifference)
{
    const double c = (1.0 - refraction) / kEarthDiameter;
    const double cosA = std::cos(verticalAngle);
    const double s = slopeDistance;
    *horizontalDistance = s * std::cos(verticalAngle + c * s * cosA);
    *heightDifference =
        c * s * s * cosA * cosA + s * std::sin(verticalAngle) + instrumentHeight - targetHeight;
}

void TrigLevelingFromHorizontal(double verticalAngle, double horizontalDistance,
                                double instrumentHeight, double targetHeight, double refraction,
                                double* heightDifference)
{
    // The term c * d * d corrects for curvature and refraction: 1000 m with a refraction of 0.14
    // adds 0.067 m.
    const double c = (1.0 - refraction) / kEarthDiameter;
    const double d = horizontalDistance;
    *heightDifference = d * std::tan(verticalAngle) + c * d * d + instrumentHeight - targetHeight;
}

int PolarStakeOutValues(double x0, double y0, double orientation, double x, double y,
                        double* distance, double* angle)
{
    double azimuth = 0.0;
    InverseAzimuth(x0, y0, x, y, &azimuth, distance);
    // On the station itself the azimuth means nothing, so the angle is fixed at 0.
    if (*distance < 1e-10)
        *angle = 0.0;
    else
        *angle = NormalizedAngle(azimuth - orientation);
    return 1;
}

void CrossfallTransitionValue(int cubic, double a, double b, double length, double distance,
                              double* value)
{
    if (std::fabs(b - a) < 1e-6) {
        *value = a;
        return;
    }
    // A transition without length is a step; dividing by it would give no number at all.
    if (std::fabs(length) < 1e-6) {
        *value = distance < 1e-6 ? a : b;
        return;
    }
    // Nothing clamps t. From -2 to 4 over a length of 40, distance 10 gives -0.5 on the straight
    // law and -1.0625 on the cubic one, which starts and ends flat.
    const double t = distance / length;
    if (cubic == 0)
        *value = a + t * (b - a);
    else
        *value = a + (3.0 * t * t - 2.0 * t * t * t) * (b - a);
}

void TransitionValue(int law, double a, double b, double length, double distance, double* value)
{
    if (std::fabs(b - a) < 1e-6 || std::fabs(distance) < 1e-6) {
        *value = a;
        return;
    }
    if (std::fabs(length) < 1e-6) {
        *value = b;
        return;
    }
    const double t = distance / length;
    if (law == 0) {
        *value = a + t * (b - a);
        return;
    }
    if (law == 1) {
        *value = a + (3.0 * t * t - 2.0 * t * t * t) * (b - a);
        return;
    }
    // The slow end of the fourth-power law always lies at the smaller magnitude.
    const double mean = (a + b) / 2.0;
    const bool shrinking = (mean < 0.0 && b > a) || (mean >= 0.0 && b < a);
    // Runs the curve from the far end, so narrowing mirrors widening: 8 to 0 and 0 to 8 both give
    // 2.5 at t = 0.5.
    if (shrinking) {
        const double s = 1.0 - t;
        *value = b - (4.0 * s * s * s - 3.0 * s * s * s * s) * (b - a);
    } else {
        *value = a + (4.0 * t * t * t - 3.0 * t * t * t * t) * (b - a);
    }
}
