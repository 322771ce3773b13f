#pragma once
// Plane surveying geometry shared by the whole program. x is the northing, y the easting; azimuths
// run clockwise from +x in radians; the right side of a direction lies at azimuth + pi/2, and a turn
// of +1 is to the right. No function keeps state or reports to the user: degenerate input is
// answered by a return code or a fixed fallback value.

#include "geometry/data_unit.h"
#include "platform/carray.h"

#include <cmath>

// The truncated values every normalisation and comparison uses, so that a normalised angle lies
// in [0, kTwoPi) with exactly this bound.
inline constexpr double kPi = 3.14159265358979;
inline constexpr double kTwoPi = 6.28318530717958;
inline constexpr double kHalfPi = 1.570796326794895;

// Inline, as a section's walk over a terrain model calls these at every edge it meets.
inline double PointDistance(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

inline int PointSideOfLine(double x1, double y1, double x2, double y2, double x, double y)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    if (std::fabs(dx) < 1e-10) {
        const double e = x - (dx / dy * (y - y1) + x1);
        if (std::fabs(e) < 1e-10)
            return 0;
        if (e > 0.0)
            return dy > 0.0 ? -1 : 1;
        return dy > 0.0 ? 1 : -1;
    }
    const double e = y - (dy / dx * (x - x1) + y1);
    if (std::fabs(e) < 1e-10)
        return 0;
    if (e > 0.0)
        return dx > 0.0 ? 1 : -1;
    return dx > 0.0 ? -1 : 1;
}

inline int IntersectSegments(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                             double y4, double* x, double* y)
{
    if (std::fabs(x2 - x1) + std::fabs(y2 - y1) < 1e-5 ||
        std::fabs(x4 - x3) + std::fabs(y4 - y3) < 1e-5)
        return 0;
    if (PointSideOfLine(x3, y3, x4, y4, x1, y1) == PointSideOfLine(x3, y3, x4, y4, x2, y2))
        return 0;
    if (PointSideOfLine(x1, y1, x2, y2, x3, y3) == PointSideOfLine(x1, y1, x2, y2, x4, y4))
        return 0;
    const double d1 = x1 - x2;
    const double e1 = y2 - y1;
    const double c1 = e1 * x1 + d1 * y1;
    const double d2 = x3 - x4;
    const double e2 = y4 - y3;
    const double c2 = e2 * x4 + d2 * y4;
    const double det = d1 * e2 - e1 * d2;
    if (det == 0.0)
        return 0;
    *x = (d1 * c2 - c1 * d2) / det;
    *y = (c1 * e2 - e1 * c2) / det;
    return 1;
}

double AzimuthOf(double x1, double y1, double x2, double y2);
void InverseAzimuth(double x1, double y1, double x2, double y2, double* azimuth, double* distance);
void PolarPoint(double x0, double y0, double azimuth, double distance, double* x, double* y);
double NormalizeAngle(double* angle);
// The angle brought into [0, 2π), for use inside expressions.
inline double NormalizedAngle(double angle)
{
    NormalizeAngle(&angle);
    return angle;
}
double AngleDifference(double a, double b, int mode);
double DeflectionAngle(double x1, double y1, double x2, double y2, double x3, double y3);
int WorldToLocal(double x0, double y0, double azimuth, double x, double y, double* along,
                 double* across);
int PointOnArc(double x0, double y0, double startAzimuth, double radius, double length, int turn,
               double* x, double* y, double* azimuth);
int IntersectRays(double x1, double y1, double azimuth1, double x2, double y2, double azimuth2,
                  double* x, double* y, int linesOnly);
int SignedDistancesToIntersection(double x1, double y1, double azimuth1, double azimuth2, double x2,
                                  double y2, double* distance2, double* distance1);
int CircleCircleIntersect(double x1, double y1, double r1, double x2, double y2, double r2,
                          double* x, double* y);
double CircularSegmentArea(double arcLength, double radius);
int Resection(double xA, double yA, double xB, double yB, double xC, double yC, double alpha,
              double beta, double* x, double* y);
int ForwardIntersection(double xA, double yA, double xB, double yB, double alpha, double beta,
                        double* x, double* y);
void TrigLevelingFromSlope(double verticalAngle, double slopeDistance, double instrumentHeight,
                           double targetHeight, double refraction, double* horizontalDistance,
                           double* heightDifference);
void TrigLevelingFromHorizontal(double verticalAngle, double horizontalDistance,
                                double instrumentHeight, double targetHeight, double refraction,
                                double* heightDifference);
int PolarStakeOutValues(double x0, double y0, double orientation, double x, double y,
                        double* distance, double* angle);
void CrossfallTransitionValue(int cubic, double a, double b, double length, double distance,
                              double* value);
void TransitionValue(int law, double a, double b, double length, double distance, double* value);

// Signed area of the polygon; the y list must be at least as long as the x list. The products
// are taken about the first vertex: at survey coordinates (millions of metres) products of the
// raw values would be some 1e13 and lose the area's decimals.
template <class ARG1, class ARG2>
double PolygonArea(const CArray<double, ARG1>& xs, const CArray<double, ARG2>& ys)
{
    const int count = xs.GetSize();
    if (count < 3)
        return 0.0;
    double sum = 0.0;
    for (int i = 1; i + 1 < count; ++i)
        sum += (xs[i] - xs[0]) * (ys[i + 1] - ys[0]) - (xs[i + 1] - xs[0]) * (ys[i] - ys[0]);
    return sum / 2.0;
}

// box receives the smallest y, the smallest x, the largest y and the largest x; with cumulative
// set the records are increments and their running sums are the points.
template <class ARG>
int GetPolylineExtent(const CArray<CDataUnit, ARG>& points, double box[4], int cumulative)
{
    box[0] = 1e20;
    box[1] = 1e20;
    box[2] = -1e20;
    box[3] = -1e20;
    if (points.GetSize() == 0)
        return 0;
    double u = 0.0;
    double v = 0.0;
    for (const CDataUnit& point : points) {
        if (cumulative) {
            u += point.x;
            v += point.y;
        } else {
            u = point.x;
            v = point.y;
        }
        if (v < box[0])
            box[0] = v;
        if (u < box[1])
            box[1] = u;
        if (v > box[2])
            box[2] = v;
        if (u > box[3])
            box[3] = u;
    }
    return 1;
}
