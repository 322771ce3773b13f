#pragma once
// Geometric predicates whose sign is exact for every finite input: a floating-point estimate
// answers when its error bound allows, and exact expansion arithmetic decides the rest. A model's
// triangles, point location and sections all turn on these signs, so that two neighbouring
// triangles never both refuse, or both claim, a point near their shared edge.

#include <cmath>

// OrientSign decided with care for every input; OrientSign calls it only near zero.
int OrientSignCarefully(double ax, double ay, double bx, double by, double cx, double cy);

// The sign of (bx - ax)(cy - ay) - (by - ay)(cx - ax): +1 when c lies to the left of a->b, -1 to
// the right, 0 on the line. 0 also for a non-finite result. Inline and without a data-dependent
// branch in the common case, so that a point location's test overlaps the memory reads around it.
inline int OrientSign(double ax, double ay, double bx, double by, double cx, double cy)
{
    // The bound of the estimate's rounding error relative to the sum of its terms' magnitudes.
    constexpr double kHalfUlpOfOne = 1.1102230246251565e-16;   // 2^-53
    constexpr double kErrorBound = (3.0 + 16.0 * kHalfUlpOfOne) * kHalfUlpOfOne;
    const double left = (bx - ax) * (cy - ay);
    const double right = (by - ay) * (cx - ax);
    const double estimate = left - right;
    const double bound = kErrorBound * (std::fabs(left) + std::fabs(right));
    // NaN and zero fail both tests.
    if (estimate > bound)
        return 1;
    if (-estimate > bound)
        return -1;
    return OrientSignCarefully(ax, ay, bx, by, cx, cy);
}

// The sign of the in-circle determinant: for a, b, c counter-clockwise +1 when d lies inside
// their circle, -1 outside, 0 on it; the signs swap when a, b, c run clockwise. 0 also for a
// non-finite result.
int InCircleSign(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy);
