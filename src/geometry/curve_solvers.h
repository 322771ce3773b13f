#pragma once
// Curves at an intersection point (JD) solved backwards from a tangent length, an external
// distance or the distance between two JDs, and the forward tangent lengths they rest on.
//
// A JD curve is a first spiral of length ls1 from the outer radius r1 to the circle radius R, the
// arc, and a second spiral of length ls2 from R to the outer radius r2. An outer radius below 1e-10
// is infinite. Angles are radians; the deflection's sign is its turn, and the solvers use its size.
// Every function returns an error text, empty on success, and touches nothing but its outputs; on
// failure the outputs hold the last iterate (or 0 where a solver refuses its input at once).

#include "platform/cstring.h"

// Guards the searches that march with a constant step toward a target that keeps receding. An
// honest march takes ten rounds per multiple of its start value; a short spiral from a finite
// radius starts the radius at Ls / 2delta, so a 1 m spiral reaching R 5000 takes 10^5 rounds.
inline constexpr int kRoundLimit = 1000000;

// t1 runs from the first spiral's start to the JD, t2 from the JD to the second spiral's end.
CString ComputeCurveTangentLengths(double alpha, double ls1, double radius, double ls2, double r1,
                                   double r2, double* t1, double* t2);

// Symmetric curve from and to straights: spirals of equal length ls on the circle radius.
CString SymmetricCurveSpiralFromTangent(double radius, double alpha, double tangent, double* ls,
                                        double* p, double* q);
CString SymmetricCurveRadiusFromTangent(double ls, double alpha, double tangent, double* radius,
                                        double* p, double* q);

// Convex curve: two spirals from the straights meeting at radius R with no arc between them.
CString ConvexCurveSpiralFromExternal(double alpha, double external, double* ls, double* radius);
CString ConvexCurveSpiralFromTangent(double alpha, double tangent, double* ls, double* radius);
// Fills the spiral lengths a convex curve of the given radius leaves open.
CString CheckConvexCurveSpirals(double alpha, double radius, double* ls1, double* ls2);
// The radius at which the two spirals together turn through the deflection.
CString ConvexCurveRadiusFromSpirals(double alpha, double ls1, double ls2, double r1, double r2,
                                     double* radius);

// The radius whose first tangent length is tangent1.
CString CompositeCurveRadiusFromTangent(double alpha, double ls1, double ls2, double r1, double r2,
                                        double tangent1, double* radius);

// One curve replacing the JDs A and B, distance apart: t1 runs from the curve's start to A, t2
// from B to the curve's end.
CString ComputeDoubleJdCurve(double alphaA, double alphaB, double distance, double ls1,
                             double radius, double ls2, double r1, double r2, double* t1,
                             double* t2);
CString DoubleJdCurveRadius(double alphaA, double alphaB, double distance, double ls1, double ls2,
                            double r1, double r2, double tangent1, double* radius);

// The radius of the curve whose arc touches the baseline between the JDs A and B.
CString TangentBaselineCurveRadius(double alphaA, double alphaB, double baseline, double ls1,
                                   double ls2, double r1, double r2, double* radius);
