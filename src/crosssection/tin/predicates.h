#pragma once
// Geometric predicates whose sign is exact for every finite input: a floating-point estimate
// answers when its error bound allows, and exact expansion arithmetic decides the rest. A model's
// triangles, point location and sections all turn on these signs, so that two neighbouring
// triangles never both refuse, or both claim, a point near their shared edge.

// The sign of (bx - ax)(cy - ay) - (by - ay)(cx - ax): +1 when c lies to the left of a->b, -1 to
// the right, 0 on the line. 0 also for a non-finite result.
int OrientSign(double ax, double ay, double bx, double by, double cx, double cy);

// The sign of the in-circle determinant: for a, b, c counter-clockwise +1 when d lies inside
// their circle, -1 outside, 0 on it; the signs swap when a, b, c run clockwise. 0 also for a
// non-finite result.
int InCircleSign(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy);
