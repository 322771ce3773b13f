#pragma once
// The parabolic vertical curve at a grade point: its elements and the elevation along it.

// Tangent length and external distance for the grade difference w and the radius.
void VerticalCurveElements(double gradeDifference, double radius, double* tangent,
                           double* external);

// Elevation at the distance x from the curve's start, for the grade point's elevation z0 and the
// grades in and out as fractions.
double VerticalCurveElevation(double z0, double gradeIn, double gradeOut, double tangent,
                              double radius, double x);
