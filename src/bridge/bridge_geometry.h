#pragma once
// The bridge model's small numeric helpers: a point of a pier's skew local frame placed in the
// survey frame, a size tapered by a slope ratio, and the longitudinal axis of a template drawing.

#include "platform/cstring.h"

// On entry x is a longitudinal and y a transverse distance from the centre (x0, y0); on return
// they hold the point reached by going y along the transverse azimuth and then x along the
// longitudinal azimuth. The axes need not be square to each other.
void AxisOffsetPoint(double x0, double y0, double transverseAzimuth, double longitudinalAzimuth,
                     double& x, double& y);
inline void PierLocalToWorld(double x0, double y0, double transverseAzimuth,
                             double longitudinalAzimuth, double& x, double& y)
{
    AxisOffsetPoint(x0, y0, transverseAzimuth, longitudinalAzimuth, x, y);
}

// size - height / ratio for a slope of ratio:1; a ratio of 0 keeps the size.
double ApplySlopeRatio(double size, double height, double ratio);

// The longitudinal azimuth of a template's model pier, whose transverse axis points along +Y:
// square to it for an empty angle text, else turned from it by the typed angle.
double TemplateLongitudinalAzimuth(const CString& angleText);
