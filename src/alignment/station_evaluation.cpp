// Evaluation of one station: the centre-line point and azimuth from the plan element chain, the
// design elevation and grade from the grade points, then the plate widths and plate levels. The
// done bits of the record say which of the four results it holds.

#include "alignment/plan_chain_index.h"
#include "alignment/pm_element.h"
#include "alignment/profile_records.h"
#include "alignment/station_search.h"
#include "geometry/plane_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsSetStation(double station)
{
    // NaN fails this test as well.
    return station > -1e9;
}

// The station's plan position is set; 1.
int Placed(CZh& station, double x, double y, double azimuth)
{
    station.x = x;
    station.y = y;
    station.azimuth = azimuth;
    station.doneFlags = CZh::DonePlan;
    return 1;
}

} // namespace

int CPmZdView::EvaluateStation(CZh& station, bool allowExtension, bool keepPlan)
{
    if (keepPlan && (station.doneFlags & CZh::DonePlan)) {
        station.doneFlags = CZh::DonePlan;
    } else {
        station.doneFlags = 0;
        EvaluatePlan(station, allowExtension);
    }
    // Each step runs whatever the one before gave; the widths need only the plan, the levels
    // need the elevation and the widths, and each sets only its own bit.
    EvaluateElevation(station, allowExtension);
    EvaluatePlateWidths(station, 0);
    EvaluatePlateLevels(station);
    return station.doneFlags == CZh::DoneAll ? 1 : 0;
}

int CPmZdView::EvaluatePlan(CZh& station, bool allowExtension)
{
    const double s = station.station;
    const int count = m_arrPmElement.GetSize();
    if (!IsSetStation(s) || count == 0)
        return 0;
    const double tolerance =
        allowExtension ? std::max(m_dStationTolerance, m_dBackCalcExtension) : m_dStationTolerance;

    // The scan never stops at an element that starts and ends before the station, except at
    // the last one.
    const CPlanChainIndex& index = PlanChainIndex();
    int i = std::min(index.FirstReaching(s, s - StationSlack(s)), count - 1);
    double x = 0.0;
    double y = 0.0;
    double azimuth = 0.0;
    for (; i < count; ++i) {
        CPmElement& element = m_arrPmElement[i];
        const double d = s - element.m_dStartMileage;
        if (d >= 0.0 && d <= element.m_dLength) {
            if (element.m_cType == 'Z') {
                PolarPoint(element.m_dStartX, element.m_dStartY, element.m_dStartAzimuth, d, &x,
                           &y);
                azimuth = element.m_dStartAzimuth;
                break;
            }
            if (element.m_cType == 'Y') {
                PointOnArc(element.m_dStartX, element.m_dStartY, element.m_dStartAzimuth,
                           element.m_dStartRadius, d, element.m_nTurn, &x, &y, &azimuth);
                break;
            }
            if (element.m_cType == 'H') {
                // A spiral that cannot be evaluated leaves the outputs unset; the station then
                // has no position rather than a stale one reported as computed.
                if (!element.m_Clothoid.GetPointAt(d, &x, &y, &azimuth).IsEmpty())
                    return 0;
                break;
            }
        }

        if (d <= 0.0) {
            if (i > 0) {
                // In a gap between two elements the next element's start stands for the station.
                x = element.m_dStartX;
                y = element.m_dStartY;
                azimuth = element.m_dStartAzimuth;
                break;
            }
            if (tolerance < -d)
                return 0;
            PolarPoint(element.m_dStartX, element.m_dStartY, element.m_dStartAzimuth, d, &x, &y);
            azimuth = element.m_dStartAzimuth;
            break;
        }

        // Past the closing zero-length element the end tangent is prolonged.
        if (i == count - 1 && tolerance > d) {
            PolarPoint(element.m_dStartX, element.m_dStartY, element.m_dStartAzimuth, d, &x, &y);
            azimuth = element.m_dStartAzimuth;
            break;
        }
    }
    if (i == count)
        return 0;
    return Placed(station, x, y, azimuth);
}

int CPmZdView::EvaluatePlanIn(CZh& station, int k)
{
    const double s = station.station;
    if (k < 0 || k >= m_arrPmElement.GetSize())
        return EvaluatePlan(station, false);
    CPmElement& element = m_arrPmElement[k];
    const double d = s - element.m_dStartMileage;
    if (element.m_cType != 'H' || !(d >= 0.0 && d <= element.m_dLength) ||
        !PlanChainIndex().StationScanStartsAt(k, s))
        return EvaluatePlan(station, false);
    double x = 0.0;
    double y = 0.0;
    double azimuth = 0.0;
    if (!element.m_Clothoid.GetPointAt(d, &x, &y, &azimuth).IsEmpty())
        return 0;
    return Placed(station, x, y, azimuth);
}

int CPmZdView::EvaluateElevation(CZh& station, bool allowExtension)
{
    const double s = station.station;
    const int n = m_arrBpd.GetSize();
    if (!IsSetStation(s) || n < 2)
        return 0;
    const double tolerance =
        allowExtension ? std::max(m_dStationTolerance, m_dBackCalcExtension) : m_dStationTolerance;

    const CBpd& first = m_arrBpd[0];
    const CBpd& last = m_arrBpd[n - 1];
    if (s < first.m_dMileage) {
        station.grade = first.m_dGradeIn;
        if (first.m_dMileage - s > tolerance)
            return 0;
        station.elevation = first.m_dElevation + (s - first.m_dMileage) * station.grade;
        station.doneFlags |= CZh::DoneElevation;
        return 1;
    }
    if (s > last.m_dMileage) {
        station.grade = last.m_dGradeOut;
        if (s - last.m_dMileage > tolerance)
            return 0;
        station.elevation = last.m_dElevation + (s - last.m_dMileage) * station.grade;
        station.doneFlags |= CZh::DoneElevation;
        return 1;
    }

    // Where the curves of two neighbouring points overlap, the earlier curve takes the station.
    // The scan starts at the point before the first one, after the second, that the station does
    // not pass: the points are in station order.
    int i = FirstReached(2, n, [&](int k) { return s <= m_arrBpd[k].m_dMileage; }) - 1;
    for (; i < n; ++i) {
        if (i < n - 1 && s > m_arrBpd[i + 1].m_dMileage)
            continue;
        if (s <= m_arrBpd[i].m_dMileage + m_arrBpd[i].m_dT2)
            break;
    }
    if (i >= n)
        return 0;

    const CBpd& point = m_arrBpd[i];
    if (s <= point.m_dMileage - point.m_dT1) {
        station.grade = point.m_dGradeIn;
        station.elevation = point.m_dElevation - (point.m_dMileage - s) * point.m_dGradeIn;
    } else {
        station.elevation = GetVerticalCurveElevation(i, s);
        // The grade is the circle's also where the elevations follow the parabola.
        double grade = std::tan(std::asin((point.m_dCenterMileage - s) / point.m_dRadius));
        if (point.m_dGradeOut >= point.m_dGradeIn)
            grade = -grade;
        station.grade = grade;
    }
    station.doneFlags |= CZh::DoneElevation;
    return 1;
}
