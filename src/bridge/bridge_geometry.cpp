/*
 * Stateless arithmetic: skew placement chains two polar steps, the rest tapers a size and derives
 * an azimuth.
 */
#include "bridge/bridge_geometry.h"

#include "geometry/angle_text.h"
#include "geometry/plane_geometry.h"

#include <cmath>

void AxisOffsetPoint(double x0, double y0, double transverseAzimuth, double longitudinalAzimuth,
                     double& x, double& y)
{
    const double along = x;
    double qx = 0.0;
    double qy = 0.0;
    PolarPoint(x0, y0, transverseAzimuth, y, &qx, &qy);
    PolarPoint(qx, qy, longitudinalAzimuth, along, &x, &y);
}

double ApplySlopeRatio(double size, double height, double ratio)
{
    if (std::fabs(ratio) < 1e-10)
        return size;
    // Size 4, height 3 and ratio 10 give 3.7; a negative ratio adds 0.3 instead.
    return size - height / ratio;
}

double TemplateLongitudinalAzimuth(const CString& angleText)
{
    // A typed right angle gives 0, the same as empty text.
    return angleText.IsEmpty() ? 0.0 : kHalfPi - ParseAngleText(angleText);
}
