/*
 * Computes a vertical curve's elements and its elevations, taken as offsets from the two tangents.
 */
#include "geometry/vertical_curve_formulas.h"

#include <cmath>

void VerticalCurveElements(double gradeDifference, double radius, double* tangent,
                           double* external)
{
    const double w = std::fabs(gradeDifference);
    *tangent = w * radius / 2.0;
    *external = *tangent * w / 4.0;
}

double VerticalCurveElevation(double z0, double gradeIn, double gradeOut, double tangent,
                              double radius, double x)
{
    // Equal grades have no curve; the huge radius makes the correction vanish.
    if (gradeIn == gradeOut)
        radius = 1e10;
    double onTangent;
    double d;
    if (x <= tangent) {
        onTangent = z0 - (tangent - x) * gradeIn;
        d = x;
    } else {
        onTangent = z0 + (x - tangent) * gradeOut;
        d = 2.0 * tangent - x;
    }
    // d runs from the nearer end of the curve. With z0 100, grades 0.03 and -0.02, tangent 100 and
    // radius 4000, x = 100 gives 100 - 1.25 = 98.75.
    const double y = d * d / (2.0 * radius);
    return gradeOut - gradeIn > 0.0 ? onTangent + y : onTangent - y;
}
