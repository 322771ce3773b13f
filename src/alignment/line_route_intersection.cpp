#include "alignment/pm_element.h"
#include "geometry/plane_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

struct Crossing {
    double best = 1e10;
    double station = 0.0;
    double x = 0.0;
    double y = 0.0;
    double azimuth = 0.0;

    void Offer(double distance, double atStation, double atX, double atY, double atAzimuth)
    {
        if (!(std::fabs(distance) < best))
            return;
        best = std::fabs(distance);
        station = atStation;
        x = atX;
        y = atY;
        azimuth = atAzimuth;
    }
};

// Halving a step of 40 m down to the station tolerance takes a few dozen turns; the bound only
// keeps a zero tolerance from walking forever.
constexpr int kMaxSpiralSteps = 10000;

} // namespace

BOOL CPmZdView::IntersectLineWithRoute(double x, double y, double azimuth, double* station,
                                       double* crossX, double* crossY, double* routeAzimuth)
{
    const int count = m_arrPmElement.GetSize();
    if (count < 2)
        return FALSE;
    const double tolerance = m_dStationTolerance;
    Crossing crossing;

    for (int i = 0; i <= count - 2; ++i) {
        const CPmElement& element = m_arrPmElement[i];
        double along = 0.0;
        double across = 0.0;
        WorldToLocal(x, y, azimuth, element.m_dStartX, element.m_dStartY, &along, &across);
        if (std::fabs(across) < tolerance) {
            crossing.Offer(along, element.m_dStartMileage, element.m_dStartX, element.m_dStartY,
                           element.m_dStartAzimuth);
            continue;
        }
        const double length = element.m_dLength;
        if (std::fabs(across) > length)
            continue;

        if (element.m_cType == 'Z') {
            const CPmElement& next = m_arrPmElement[i + 1];
            double nextAlong = 0.0;
            double nextAcross = 0.0;
            WorldToLocal(x, y, azimuth, next.m_dStartX, next.m_dStartY, &nextAlong, &nextAcross);
            if (!((across > 0.0 && nextAcross < 0.0) || (across < 0.0 && nextAcross > 0.0)))
                continue;
            const double t = std::fabs(across) * length / (std::fabs(nextAcross) + std::fabs(across));
            double px = 0.0;
            double py = 0.0;
            PolarPoint(element.m_dStartX, element.m_dStartY, element.m_dStartAzimuth, t, &px, &py);
            double pAlong = 0.0;
            double pAcross = 0.0;
            WorldToLocal(x, y, azimuth, px, py, &pAlong, &pAcross);
            crossing.Offer(pAlong, element.m_dStartMileage + t, px, py, element.m_dStartAzimuth);
        } else if (element.m_cType == 'Y') {
            const double radius = element.m_dStartRadius;
            const int turn = element.m_nTurn;
            double cx = 0.0;
            double cy = 0.0;
            PolarPoint(element.m_dStartX, element.m_dStartY,
                       element.m_dStartAzimuth + turn * kHalfPi, radius, &cx, &cy);
            double centreAlong = 0.0;
            double centreAcross = 0.0;
            WorldToLocal(x, y, azimuth, cx, cy, &centreAlong, &centreAcross);
            if (std::fabs(centreAcross) > radius)
                continue;
            const double h = std::sqrt(radius * radius - centreAcross * centreAcross);
            double startDirection = element.m_dStartAzimuth + turn * kHalfPi + kPi;
            NormalizeAngle(&startDirection);
            const double candidates[2] = {
                centreAlong >= 0.0 ? centreAlong - h : centreAlong + h,
                centreAlong >= 0.0 ? centreAlong + h : centreAlong - h,
            };
            for (const double d : candidates) {
                double px = 0.0;
                double py = 0.0;
                PolarPoint(x, y, azimuth, d, &px, &py);
                const double direction = AzimuthOf(cx, cy, px, py);
                double theta = turn > 0 ? direction - startDirection : startDirection - direction;
                if (theta > -1e-6 && theta < 0.0)
                    theta = 0.0;
                NormalizeAngle(&theta);
                if (theta <= length / radius) {
                    double routeDirection = element.m_dStartAzimuth + turn * theta;
                    crossing.Offer(d, element.m_dStartMileage + radius * theta, px, py,
                                   NormalizeAngle(&routeDirection));
                    break;
                }
            }
        } else if (element.m_cType == 'H') {
            m_Clothoid.SetByLengthRadii(length, element.m_dStartRadius, element.m_dEndRadius,
                                        element.m_nTurn);
            m_Clothoid.SetStartPoint(element.m_dStartX, element.m_dStartY, element.m_dStartAzimuth);
            double s = 40.0;
            double step = 40.0;
            double previous = across;
            for (int k = 0; k < kMaxSpiralSteps; ++k) {
                s = std::min(s, length);
                double px = 0.0;
                double py = 0.0;
                double tangent = 0.0;
                if (!m_Clothoid.GetPointAt(s, &px, &py, &tangent).IsEmpty())
                    break;
                double pAlong = 0.0;
                double pAcross = 0.0;
                WorldToLocal(x, y, azimuth, px, py, &pAlong, &pAcross);
                if (std::fabs(step) < tolerance || std::fabs(pAcross) < tolerance) {
                    crossing.Offer(pAlong, element.m_dStartMileage + s, px, py, tangent);
                    break;
                }
                if ((pAcross > 0.0) == (previous > 0.0)) {
                    if (s > length - 1e-6)
                        break;
                    s += step;
                } else {
                    step = -step / 2.0;
                    previous = pAcross;
                    s += step;
                }
            }
        }
    }

    if (!(crossing.best < 1e9))
        return FALSE;
    *station = crossing.station;
    *crossX = crossing.x;
    *crossY = crossing.y;
    *routeAzimuth = crossing.azimuth;
    return TRUE;
}
