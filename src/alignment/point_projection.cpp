#include "alignment/pm_element.h"
#include "geometry/plane_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// The foot on the tangent through (x0, y0) at the distance along it.
void SetTangentFoot(CZh* result, double station, double x0, double y0, double azimuth,
                    double along, double offset)
{
    result->station = station;
    PolarPoint(x0, y0, azimuth, along, &result->x, &result->y);
    result->azimuth = azimuth;
    result->offset = offset;
    result->doneFlags = CZh::DonePlan;
}

} // namespace

int CPmZdView::CPmElement::ProjectPoint(double x, double y, CZh* result, double tolerance)
{
    if (!IsEndComputed())
        ComputeEnd();
    result->Reset();
    double along = 0.0;
    double across = 0.0;
    WorldToLocal(m_dStartX, m_dStartY, m_dStartAzimuth, x, y, &along, &across);

    bool onArc = false;
    if (along < 1e-5) {
        if (along > -tolerance) {
            SetTangentFoot(result, m_dStartMileage + along, m_dStartX, m_dStartY, m_dStartAzimuth,
                           along, across);
            return 1;
        }
        // Only an arc of half a circle or more can come round behind its own start.
        if (m_cType != 'Y' || std::fabs(m_dTurnAngle) < kPi)
            return 0;
        onArc = true;
    } else if (m_cType == 'Z') {
        if (along > m_dLength + 1e-5)
            return 0;
        SetTangentFoot(result, m_dStartMileage + along, m_dStartX, m_dStartY, m_dStartAzimuth,
                       along, across);
        return 1;
    } else if (m_cType == 'Y') {
        onArc = true;
    } else if (m_cType != 'H') {
        return 0;
    }

    if (onArc) {
        const double radius = m_dStartRadius;
        const int turn = m_nTurn;
        double cx = 0.0;
        double cy = 0.0;
        PolarPoint(m_dStartX, m_dStartY, m_dStartAzimuth + turn * kHalfPi, radius, &cx, &cy);
        double startDirection = m_dStartAzimuth + turn * kHalfPi + kPi;
        NormalizeAngle(&startDirection);
        double pointDirection = 0.0;
        double distance = 0.0;
        InverseAzimuth(cx, cy, x, y, &pointDirection, &distance);
        if (distance < 0.001) {
            result->text = "点接近圆心";
            return 0;
        }
        double offset = distance - radius;
        if (turn > 0)
            offset = -offset;
        double swept = turn > 0 ? pointDirection - startDirection : startDirection - pointDirection;
        if (swept < 0.0 && swept * radius >= -0.001)
            swept = 0.0;
        else
            NormalizeAngle(&swept);
        const double s = swept * radius;
        if (!(s < m_dLength + tolerance))
            return 0;
        result->station = m_dStartMileage + s;
        PointOnArc(m_dStartX, m_dStartY, m_dStartAzimuth, radius, s, turn, &result->x, &result->y,
                   &result->azimuth);
        result->offset = offset;
        result->doneFlags = CZh::DonePlan;
        return 1;
    }

    double endAlong = 0.0;
    double endAcross = 0.0;
    WorldToLocal(m_dEndX, m_dEndY, m_dEndAzimuth, x, y, &endAlong, &endAcross);
    if (std::fabs(endAlong) < tolerance) {
        result->station = m_dStartMileage + m_dLength + endAlong;
        result->x = m_dEndX;
        result->y = m_dEndY;
        result->azimuth = m_dEndAzimuth;
        result->offset = endAcross;
        result->doneFlags = CZh::DonePlan;
        return 1;
    }
    if (endAlong > 0.0)
        return 0;

    // Halve the step each time the normal at s passes the point.
    double s = m_dLength / 2.0;
    double step = m_dLength / 4.0;
    for (int k = 0; k < 100; ++k) {
        if (!m_Clothoid.GetPointAt(s, &result->x, &result->y, &result->azimuth).IsEmpty())
            return 0;
        double pointAlong = 0.0;
        double pointAcross = 0.0;
        WorldToLocal(result->x, result->y, result->azimuth, x, y, &pointAlong, &pointAcross);
        if (std::fabs(step) < tolerance) {
            result->station = m_dStartMileage + s;
            result->offset = pointAcross;
            result->doneFlags = CZh::DonePlan;
            return 1;
        }
        if ((pointAlong > 0.0 && step < 0.0) || (pointAlong <= 0.0 && step > 0.0))
            step = -step / 2.0;
        s += step;
    }
    return 0;
}

int CPmZdView::ProjectPoint(double x, double y, CZh* result, double hintStation, int mode)
{
    return ProjectPointOnChain(x, y, result, m_arrPmElement, hintStation, mode);
}

int CPmZdView::ProjectPointOnChain(double x, double y, CZh* result, CArray<CPmElement>& chain,
                                   double hintStation, int mode)
{
    const double extension = std::max(m_dStationTolerance, m_dBackCalcExtension);
    const double elementTolerance = std::min(0.001, m_dStationTolerance);
    result->Reset();
    const int count = chain.GetSize();
    if (count == 0)
        return FALSE;
    if (mode == ProjectHint && !(hintStation > -1e9))
        mode = ProjectNearest;

    double best = 2000.0;
    CZh candidate;
    for (int i = 0; i < count; ++i) {
        CPmElement& element = chain[i];
        if (mode == ProjectHint && element.m_dStartMileage - hintStation > best)
            break;
        if (mode == ProjectForward && element.m_dStartMileage + element.m_dLength < hintStation)
            continue;
        double along = 0.0;
        double across = 0.0;
        WorldToLocal(element.m_dStartX, element.m_dStartY, element.m_dStartAzimuth, x, y, &along,
                     &across);
        if (mode == ProjectNearest && std::fabs(across) > best + element.m_dLength)
            continue;

        bool found = true;
        if (along < 0.0 && std::fabs(along) < elementTolerance) {
            candidate.Reset();
            candidate.station = element.m_dStartMileage;
            candidate.x = element.m_dStartX;
            candidate.y = element.m_dStartY;
            candidate.azimuth = element.m_dStartAzimuth;
            candidate.offset = across;
            candidate.doneFlags = CZh::DonePlan;
        } else if (along < 0.0 && i == 0) {
            if (-along <= extension) {
                candidate.Reset();
                SetTangentFoot(&candidate, element.m_dStartMileage + along, element.m_dStartX,
                               element.m_dStartY, element.m_dStartAzimuth, along, across);
            } else {
                found = element.ProjectPoint(x, y, &candidate, elementTolerance) != 0;
            }
        } else if (along < 0.0) {
            CPmElement& before = chain[i - 1];
            if (!before.IsEndComputed())
                before.ComputeEnd();
            double along2 = 0.0;
            double across2 = 0.0;
            WorldToLocal(before.m_dEndX, before.m_dEndY, before.m_dEndAzimuth, x, y, &along2,
                         &across2);
            if (along2 >= 0.0) {
                // Outside the kink between the two elements.
                candidate.Reset();
                candidate.station = element.m_dStartMileage;
                candidate.doneFlags = CZh::DonePlan;
                if (m_nPolylineCorner == 1) {
                    candidate.x = element.m_dStartX;
                    candidate.y = element.m_dStartY;
                    double direction = 0.0;
                    double distance = 0.0;
                    InverseAzimuth(element.m_dStartX, element.m_dStartY, x, y, &direction,
                                   &distance);
                    if (distance < 1e-5) {
                        candidate.offset = 0.0;
                        candidate.azimuth = element.m_dStartAzimuth;
                    } else {
                        const double kink =
                            AngleDifference(before.m_dEndAzimuth, element.m_dStartAzimuth, 0);
                        double azimuth = 0.0;
                        if (kink > 0.0) {
                            candidate.offset = -distance;
                            azimuth = direction + kHalfPi;
                        } else {
                            candidate.offset = distance;
                            azimuth = direction - kHalfPi;
                        }
                        candidate.azimuth = NormalizeAngle(&azimuth);
                    }
                } else if (std::fabs(across2) > std::fabs(across)) {
                    PolarPoint(before.m_dEndX, before.m_dEndY, before.m_dEndAzimuth, along2,
                               &candidate.x, &candidate.y);
                    candidate.azimuth = before.m_dEndAzimuth;
                    candidate.offset = across2;
                } else {
                    PolarPoint(element.m_dStartX, element.m_dStartY, element.m_dStartAzimuth, along,
                               &candidate.x, &candidate.y);
                    candidate.azimuth = element.m_dStartAzimuth;
                    candidate.offset = across;
                }
            } else {
                found = element.ProjectPoint(x, y, &candidate, elementTolerance) != 0;
            }
        } else if (i == count - 1 && along <= extension) {
            // Beyond the end, on the prolonged tangent of the closing element.
            candidate.Reset();
            SetTangentFoot(&candidate, element.m_dStartMileage + along, element.m_dStartX,
                           element.m_dStartY, element.m_dStartAzimuth, along, across);
        } else {
            found = element.ProjectPoint(x, y, &candidate, elementTolerance) != 0;
        }
        if (!found)
            continue;

        if (mode == ProjectNearest) {
            if (std::fabs(candidate.offset) < best) {
                *result = candidate;
                best = std::fabs(candidate.offset);
                if (best < m_dStationTolerance)
                    return TRUE;
            }
        } else if (mode == ProjectHint) {
            const double delta = candidate.station - hintStation;
            if (std::fabs(delta) < best) {
                *result = candidate;
                if (delta >= -0.001)
                    return TRUE;
                best = std::fabs(delta);
            }
        } else if (candidate.station >= hintStation) {
            *result = candidate;
            return TRUE;
        }
    }
    return result->station > -1e9 ? TRUE : FALSE;
}

int CPmZdView::ProjectPointNearStation(double x, double y, CZh* result, CString station)
{
    if (!station.IsEmpty()) {
        const double hint = ParseStation(station);
        if (hint > -1e9)
            return ProjectPointOnChain(x, y, result, m_arrPmElement, hint, ProjectForward);
    }
    return ProjectPointOnChain(x, y, result, m_arrPmElement, -1e10, ProjectNearest);
}

BOOL CPmZdView::PointToStationOffset(double x, double y, double* station, double* offset)
{
    CZh work;
    if (!ProjectPointOnChain(x, y, &work, m_arrPmElement, -1e10, ProjectNearest)) {
        *station = -1e10;
        return FALSE;
    }
    *station = work.station;
    *offset = work.offset;
    return TRUE;
}
