/*
 * Evaluates positions, elevations, plate values and crossings along a route by walking the arrays
 * of a CPmZdView from the front. No function here fills those arrays, so the plan, profile and row
 * tables must be computed before a call. Results come back through reference or pointer arguments,
 * and the return value tells whether there is an answer. On one CZh, EvaluatePlan must run before
 * EvaluateElevation, because the first overwrites doneFlags and the second adds its bit.
 * ProjectPoint chooses between elements and leaves the geometry of a single one to
 * ElementProjectPoint; LookupPlateValue reads its rows through RowEntry.
 */
#pragma once
// The lookups along the line as plain scans from the first element, point or row: the reference
// the indexed lookups must agree with bit for bit.

#include "alignment/edge_line.h"
#include "alignment/pm_element.h"
#include "alignment/pmzd_view.h"
#include "alignment/profile_records.h"
#include "alignment/width_crossfall_row.h"
#include "geometry/clothoid.h"
#include "geometry/plane_geometry.h"

#include <algorithm>
#include <cmath>

namespace linear_reference {

// Finds the first element that holds the station and turns the distance d from its start into a
// point and azimuth. A station outside the chain is placed on a tangent if it is within the
// tolerance. On a return of 0 the station's coordinates and flags stay as they were.
inline int EvaluatePlan(CPmZdView& view, CZh& station, bool allowExtension)
{
    const double s = station.station;
    const int count = view.m_arrPmElement.GetSize();
    // Written as a negated comparison so that a NaN station is refused as well as the very low
    // value that stands for an unset one.
    if (!(s > -1e9) || count == 0)
        return 0;
    // The extension can only widen the reach: the larger of the two distances counts, so a small
    // m_dBackCalcExtension never cuts into the normal tolerance.
    const double tolerance = allowExtension
                                 ? std::max(view.m_dStationTolerance, view.m_dBackCalcExtension)
                                 : view.m_dStationTolerance;
    double x = 0.0;
    double y = 0.0;
    double azimuth = 0.0;
    int i = 0;
    for (; i < count; ++i) {
        CPmZdView::CPmElement& element = view.m_arrPmElement[i];
        const double d = s - element.m_dStartMileage;
        // Both ends are included, so a station on a joint belongs to the earlier element. With
        // elements of 100 m starting at 0 and 100, station 100 gives d = 100 on the first, not d =
        // 0 on the second.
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
                if (!element.m_Clothoid.GetPointAt(d, &x, &y, &azimuth).IsEmpty())
                    return 0;
                break;
            }
        }
        // Reached when the station lies before this element, or exactly at its start with a type
        // not handled above. After the first element this means a small gap between neighbours, or
        // a closing element, and the start point is the answer.
        if (d <= 0.0) {
            if (i > 0) {
                x = element.m_dStartX;
                y = element.m_dStartY;
                azimuth = element.m_dStartAzimuth;
                break;
            }
            // Before the first element d is negative, and the line is continued backwards along
            // the start tangent. A distance equal to the tolerance is still accepted here, whereas
            // the test at the far end refuses it.
            if (tolerance < -d)
                return 0;
            PolarPoint(element.m_dStartX, element.m_dStartY, element.m_dStartAzimuth, d, &x, &y);
            azimuth = element.m_dStartAzimuth;
            break;
        }
        // Past the last element the point is laid on that element's start tangent. With a closing
        // element of no length, d is the distance beyond the end of the route.
        if (i == count - 1 && tolerance > d) {
            PolarPoint(element.m_dStartX, element.m_dStartY, element.m_dStartAzimuth, d, &x, &y);
            azimuth = element.m_dStartAzimuth;
            break;
        }
    }
    // Every successful case leaves the loop by break with i below count, so i == count means that
    // no element took the station.
    if (i == count)
        return 0;
    station.x = x;
    station.y = y;
    station.azimuth = azimuth;
    // An assignment, not an OR: an elevation bit set earlier is dropped, since it belonged to the
    // former state of the station.
    station.doneFlags = CZh::DonePlan;
    return 1;
}

// Picks the grade point whose incoming straight or vertical curve covers the station, then
// computes on that straight or curve. Outside the outer points it extends the outer grades as far
// as the tolerance allows.
inline int EvaluateElevation(CPmZdView& view, CZh& station, bool allowExtension)
{
    const CArray<CPmZdView::CBpd>& points = view.m_arrBpd;
    const double s = station.station;
    const int n = points.GetSize();
    if (!(s > -1e9) || n < 2)
        return 0;
    const double tolerance = allowExtension
                                 ? std::max(view.m_dStationTolerance, view.m_dBackCalcExtension)
                                 : view.m_dStationTolerance;
    const CPmZdView::CBpd& first = points[0];
    const CPmZdView::CBpd& last = points[n - 1];
    // The grade is stored before the distance is checked, so it changes even if the call returns
    // 0. Example: first point at 1000 with elevation 50 and incoming grade 0.02; station 990 gives
    // 50 - 10 * 0.02 = 49.8.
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
    // Starts at the second point because the stretch between points 0 and 1 is described by the
    // incoming grade of point 1.
    int i = 1;
    for (; i < n; ++i) {
        if (i < n - 1 && s > points[i + 1].m_dMileage)
            continue;
        // A point owns the stretch up to the end of its curve; what follows is the incoming
        // straight of the next point. With points at 0, 100 and 300 and m_dT2 = 20 at 100, station
        // 110 takes point 1 and station 150 takes point 2.
        if (s <= points[i].m_dMileage + points[i].m_dT2)
            break;
    }
    if (i >= n)
        return 0;
    const CPmZdView::CBpd& point = points[i];
    // Ahead of the curve's start the incoming straight still applies, measured back from the grade
    // point itself.
    if (s <= point.m_dMileage - point.m_dT1) {
        station.grade = point.m_dGradeIn;
        station.elevation = point.m_dElevation - (point.m_dMileage - s) * point.m_dGradeIn;
    } else {
        station.elevation = view.GetVerticalCurveElevation(i, s);
        // The horizontal distance to the circle's centre over the radius is the sine of the slope
        // angle. With centre 500, radius 1000 and station 490 the grade is about 0.01: still
        // rising ahead of a crest. Where the grade increases through the point, the curve is a sag
        // and the sign turns round, giving about -0.01.
        double grade = std::tan(std::asin((point.m_dCenterMileage - s) / point.m_dRadius));
        if (point.m_dGradeOut >= point.m_dGradeIn)
            grade = -grade;
        station.grade = grade;
    }
    station.doneFlags |= CZh::DoneElevation;
    return 1;
}

// Returns the index of the last element starting at or before the mileage. Two negative results
// are distinct: -2 for an empty chain, -1 for a mileage before the first start.
inline int FindPlanElement(const CPmZdView& view, double mileage)
{
    const int count = view.m_arrPmElement.GetSize();
    if (count == 0)
        return -2;
    for (int k = 0; k < count; ++k) {
        const double start = view.m_arrPmElement[k].m_dStartMileage;
        // Must come before the comparison below: with a start at 100, mileage 99.9995 counts as
        // that start and gives k, where the plain comparison would give k - 1.
        if (std::fabs(mileage - start) < 0.001)
            return k;
        if (start > mileage)
            return k - 1;
    }
    // There is no upper limit: a mileage beyond the end still gives the last index.
    return count - 1;
}

// Writes the foot of a perpendicular on the straight through (x0, y0), with along and offset
// already measured in that straight's frame. Fields it doesn't write keep their values, so callers
// reset the result first.
inline void SetTangentFoot(CZh* result, double station, double x0, double y0, double azimuth,
                           double along, double offset)
{
    result->station = station;
    PolarPoint(x0, y0, azimuth, along, &result->x, &result->y);
    result->azimuth = azimuth;
    result->offset = offset;
    result->doneFlags = CZh::DonePlan;
}

// Projects a point on one element and returns 1 with the foot, or 0 if no normal of the element
// reaches the point. The position relative to the start tangent decides first, then the element
// type. The result is reset even when nothing is found.
inline int ElementProjectPoint(CPmZdView::CPmElement& e, double x, double y, CZh* result,
                               double tolerance)
{
    result->Reset();
    double along = 0.0;
    double across = 0.0;
    WorldToLocal(e.m_dStartX, e.m_dStartY, e.m_dStartAzimuth, x, y, &along, &across);

    bool onArc = false;
    // The small positive limit treats a point level with the start, up to rounding, as lying at
    // the start, whatever the type. Behind the start, the tangent foot serves as far as the
    // tolerance.
    if (along < 1e-5) {
        if (along > -tolerance) {
            SetTangentFoot(result, e.m_dStartMileage + along, e.m_dStartX, e.m_dStartY,
                           e.m_dStartAzimuth, along, across);
            return 1;
        }
        // Only an arc of half a circle or more can come round behind its own start.
        if (e.m_cType != 'Y' || std::fabs(e.m_dTurnAngle) < kPi)
            return 0;
        onArc = true;
    } else if (e.m_cType == 'Z') {
        if (along > e.m_dLength + 1e-5)
            return 0;
        SetTangentFoot(result, e.m_dStartMileage + along, e.m_dStartX, e.m_dStartY,
                       e.m_dStartAzimuth, along, across);
        return 1;
    } else if (e.m_cType == 'Y') {
        onArc = true;
    } else if (e.m_cType != 'H') {
        // Other types, such as the closing element, have no length to project on.
        return 0;
    }

    if (onArc) {
        const double radius = e.m_dStartRadius;
        const int turn = e.m_nTurn;
        double cx = 0.0;
        double cy = 0.0;
        // The centre lies square to the start azimuth on the side given by turn, one radius away.
        // The opposite direction leads from the centre to the start and is the zero from which the
        // swept angle counts.
        PolarPoint(e.m_dStartX, e.m_dStartY, e.m_dStartAzimuth + turn * kHalfPi, radius, &cx, &cy);
        double startDirection = e.m_dStartAzimuth + turn * kHalfPi + kPi;
        NormalizeAngle(&startDirection);
        double pointDirection = 0.0;
        double distance = 0.0;
        InverseAzimuth(cx, cy, x, y, &pointDirection, &distance);
        // At the centre every radius is equally near, so no foot can be singled out; the text
        // carries the reason to the caller.
        if (distance < 0.001) {
            result->text = "点接近圆心";
            return 0;
        }
        // The centre lies on the side to which the arc turns, so a point outside the circle is on
        // the other side. With radius 100 and distance 103 the offset is -3 for turn 1 and 3 for
        // turn -1.
        double offset = distance - radius;
        if (turn > 0)
            offset = -offset;
        double swept = turn > 0 ? pointDirection - startDirection : startDirection - pointDirection;
        // A sweep up to 0.001 m short of the start is rounding and becomes zero. Normalised
        // instead, it would come out near a full turn and fail the length test.
        if (swept < 0.0 && swept * radius >= -0.001)
            swept = 0.0;
        else
            NormalizeAngle(&swept);
        const double s = swept * radius;
        // The arc may be overrun by the tolerance. The negated form also refuses a NaN.
        if (!(s < e.m_dLength + tolerance))
            return 0;
        result->station = e.m_dStartMileage + s;
        PointOnArc(e.m_dStartX, e.m_dStartY, e.m_dStartAzimuth, radius, s, turn, &result->x,
                   &result->y, &result->azimuth);
        result->offset = offset;
        result->doneFlags = CZh::DonePlan;
        return 1;
    }

    // What remains is a spiral with the point ahead of its start. The end tangent is tried before
    // the search: close to the end normal the end point is the foot, and beyond it there is no
    // foot on this element.
    double endAlong = 0.0;
    double endAcross = 0.0;
    WorldToLocal(e.m_dEndX, e.m_dEndY, e.m_dEndAzimuth, x, y, &endAlong, &endAcross);
    if (std::fabs(endAlong) < tolerance) {
        // The station takes up the small remainder endAlong, while the coordinates stay exactly on
        // the end point.
        result->station = e.m_dStartMileage + e.m_dLength + endAlong;
        result->x = e.m_dEndX;
        result->y = e.m_dEndY;
        result->azimuth = e.m_dEndAzimuth;
        result->offset = endAcross;
        result->doneFlags = CZh::DonePlan;
        return 1;
    }
    if (endAlong > 0.0)
        return 0;

    // Halve the step each time the normal at s passes the point.
    double s = e.m_dLength / 2.0;
    double step = e.m_dLength / 4.0;
    for (int k = 0; k < 100; ++k) {
        if (!e.m_Clothoid.GetPointAt(s, &result->x, &result->y, &result->azimuth).IsEmpty())
            return 0;
        double pointAlong = 0.0;
        double pointAcross = 0.0;
        WorldToLocal(result->x, result->y, result->azimuth, x, y, &pointAlong, &pointAcross);
        // Checked after the point at s is computed, so coordinates, azimuth and station belong to
        // the same s. The step, not the remaining distance, ends the search: from 20 m down below
        // 0.001 m takes 15 halvings.
        if (std::fabs(step) < tolerance) {
            result->station = e.m_dStartMileage + s;
            result->offset = pointAcross;
            result->doneFlags = CZh::DonePlan;
            return 1;
        }
        // The step reverses only when it points away from the foot; otherwise s goes on with the
        // same step.
        if ((pointAlong > 0.0 && step < 0.0) || (pointAlong <= 0.0 && step > 0.0))
            step = -step / 2.0;
        s += step;
    }
    // The number of rounds is limited, so a search that doesn't settle ends as not found instead
    // of running on.
    return 0;
}

// Takes one candidate foot per element and chooses by mode: ProjectNearest wants the smallest
// offset, ProjectHint the station closest to hintStation, and the remaining case the first station
// not below it. The result is reset at the start and stays so if no candidate is taken.
inline int ProjectPoint(CPmZdView& view, double x, double y, CZh* result, double hintStation,
                        int mode)
{
    CArray<CPmZdView::CPmElement>& chain = view.m_arrPmElement;
    const double extension = std::max(view.m_dStationTolerance, view.m_dBackCalcExtension);
    const double elementTolerance = std::min(0.001, view.m_dStationTolerance);
    result->Reset();
    const int count = chain.GetSize();
    if (count == 0)
        return FALSE;
    // Without a usable hint there is nothing to measure stations against, so the search falls back
    // to the smallest offset.
    if (mode == CPmZdView::ProjectHint && !(hintStation > -1e9))
        mode = CPmZdView::ProjectNearest;

    // Holds an offset in nearest mode and a station difference in hint mode. The starting value is
    // a limit as well: a candidate 2000 m or more away is not taken in either.
    double best = 2000.0;
    CZh candidate;
    for (int i = 0; i < count; ++i) {
        CPmZdView::CPmElement& element = chain[i];
        // Elements are in station order, so once one starts further past the hint than the best
        // difference, the rest can't improve on it.
        if (mode == CPmZdView::ProjectHint && element.m_dStartMileage - hintStation > best)
            break;
        if (mode == CPmZdView::ProjectForward &&
            element.m_dStartMileage + element.m_dLength < hintStation)
            continue;
        double along = 0.0;
        double across = 0.0;
        WorldToLocal(element.m_dStartX, element.m_dStartY, element.m_dStartAzimuth, x, y, &along,
                     &across);
        // No point of an element is further from its start than its length. With best = 10, length
        // 50 and across = 70 the element is at least 20 m away and can be passed over.
        if (mode == CPmZdView::ProjectNearest && std::fabs(across) > best + element.m_dLength)
            continue;

        bool found = true;
        // A point a hair behind the start is put on the start itself, so that rounding at a joint
        // opens no gap between two elements.
        if (along < 0.0 && std::fabs(along) < elementTolerance) {
            candidate.Reset();
            candidate.station = element.m_dStartMileage;
            candidate.x = element.m_dStartX;
            candidate.y = element.m_dStartY;
            candidate.azimuth = element.m_dStartAzimuth;
            candidate.offset = across;
            candidate.doneFlags = CZh::DonePlan;
        } else if (along < 0.0 && i == 0) {
            // Ahead of the route the start tangent is extended. Further back, only a long arc
            // coming round behind its own start can still give a foot.
            if (-along <= extension) {
                candidate.Reset();
                SetTangentFoot(&candidate, element.m_dStartMileage + along, element.m_dStartX,
                               element.m_dStartY, element.m_dStartAzimuth, along, across);
            } else {
                found = ElementProjectPoint(element, x, y, &candidate, elementTolerance) != 0;
            }
        } else if (along < 0.0) {
            // Behind this start, the previous element decides. If the point is also past that
            // element's end, it lies in the wedge outside a bend, where neither normal reaches it;
            // the corner then gives the station.
            CPmZdView::CPmElement& before = chain[i - 1];
            double along2 = 0.0;
            double across2 = 0.0;
            WorldToLocal(before.m_dEndX, before.m_dEndY, before.m_dEndAzimuth, x, y, &along2,
                         &across2);
            if (along2 >= 0.0) {
                candidate.Reset();
                candidate.station = element.m_dStartMileage;
                candidate.doneFlags = CZh::DonePlan;
                // With this setting the corner is the foot and the offset is the true distance to
                // it. The azimuth is turned square to the direction of the point, so it swings
                // from one leg to the other across the wedge.
                if (view.m_nPolylineCorner == 1) {
                    candidate.x = element.m_dStartX;
                    candidate.y = element.m_dStartY;
                    double direction = 0.0;
                    double distance = 0.0;
                    InverseAzimuth(element.m_dStartX, element.m_dStartY, x, y, &direction,
                                   &distance);
                    // On the corner itself the direction to the point is undefined, so the azimuth
                    // of the outgoing element is used.
                    if (distance < 1e-5) {
                        candidate.offset = 0.0;
                        candidate.azimuth = element.m_dStartAzimuth;
                    } else {
                        // The sense of the bend tells on which side the wedge lies, and so sets
                        // both the sign of the offset and the way the quarter turn goes.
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
                    // Otherwise the foot lies on one of the two legs extended past the corner, the
                    // one with the larger offset. The station remains that of the corner, though
                    // the foot is away from it.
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
                // The point is not past the previous end, so that element covers it in its own
                // pass; here just an arc curling back can answer.
                found = ElementProjectPoint(element, x, y, &candidate, elementTolerance) != 0;
            }
        } else if (i == count - 1 && along <= extension) {
            // The last element is treated as a straight as far as the extension reaches, which
            // lets a closing element of no length carry points beyond the end.
            candidate.Reset();
            SetTangentFoot(&candidate, element.m_dStartMileage + along, element.m_dStartX,
                           element.m_dStartY, element.m_dStartAzimuth, along, across);
        } else {
            found = ElementProjectPoint(element, x, y, &candidate, elementTolerance) != 0;
        }
        if (!found)
            continue;

        if (mode == CPmZdView::ProjectNearest) {
            // The strict comparison keeps the earlier of two equal offsets. An offset below the
            // station tolerance can't be usefully improved and ends the scan.
            if (std::fabs(candidate.offset) < best) {
                *result = candidate;
                best = std::fabs(candidate.offset);
                if (best < view.m_dStationTolerance)
                    return TRUE;
            }
        } else if (mode == CPmZdView::ProjectHint) {
            // With hint 500, a candidate at 480 sets best to 20 and the scan goes on. One at 510
            // then replaces it and returns, being at or past the hint; one at 530 is refused and
            // 480 stays.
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
    // A station still at its reset value shows that no candidate was accepted.
    return result->station > -1e9 ? TRUE : FALSE;
}

// The crossing of a line with the route: station, point and route azimuth; false without one.
struct Crossing {
    double station = 0.0;
    double x = 0.0;
    double y = 0.0;
    double azimuth = 0.0;
};

// Works in the frame of the given line, where across is a route point's signed distance from the
// line; a crossing is where it changes sign. Among several crossings the one nearest to (x, y)
// wins, ahead or behind.
inline bool IntersectLineWithRoute(const CPmZdView& view, double x, double y, double azimuth,
                                   Crossing* found)
{
    const CArray<CPmZdView::CPmElement>& chain = view.m_arrPmElement;
    const int count = chain.GetSize();
    // The loop below stops before the last element, which serves as the end of the one before it,
    // so at least two are needed.
    if (count < 2)
        return false;
    const double tolerance = view.m_dStationTolerance;
    double best = 1e10;
    // Keeps the nearest crossing so far. Distances are compared without sign, and the earlier of
    // two equal ones stays.
    auto offer = [&](double distance, double station, double px, double py, double tangent) {
        if (!(std::fabs(distance) < best))
            return;
        best = std::fabs(distance);
        *found = {station, px, py, tangent};
    };

    for (int i = 0; i <= count - 2; ++i) {
        const CPmZdView::CPmElement& element = chain[i];
        double along = 0.0;
        double across = 0.0;
        WorldToLocal(x, y, azimuth, element.m_dStartX, element.m_dStartY, &along, &across);
        // The element begins on the line: its start is the crossing, and the rest of the element
        // is not searched.
        if (std::fabs(across) < tolerance) {
            offer(along, element.m_dStartMileage, element.m_dStartX, element.m_dStartY,
                  element.m_dStartAzimuth);
            continue;
        }
        const double length = element.m_dLength;
        // An element can't reach a line that is further from its start than its own length.
        if (std::fabs(across) > length)
            continue;

        if (element.m_cType == 'Z') {
            const CPmZdView::CPmElement& next = chain[i + 1];
            double nextAlong = 0.0;
            double nextAcross = 0.0;
            WorldToLocal(x, y, azimuth, next.m_dStartX, next.m_dStartY, &nextAlong, &nextAcross);
            if (!((across > 0.0 && nextAcross < 0.0) || (across < 0.0 && nextAcross > 0.0)))
                continue;
            // Similar triangles on both sides of the line: with across = 3, nextAcross = -1 and
            // length 40, t = 3 * 40 / 4 = 30.
            const double t =
                std::fabs(across) * length / (std::fabs(nextAcross) + std::fabs(across));
            double px = 0.0;
            double py = 0.0;
            PolarPoint(element.m_dStartX, element.m_dStartY, element.m_dStartAzimuth, t, &px, &py);
            double pAlong = 0.0;
            double pAcross = 0.0;
            WorldToLocal(x, y, azimuth, px, py, &pAlong, &pAcross);
            offer(pAlong, element.m_dStartMileage + t, px, py, element.m_dStartAzimuth);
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
            // Half the chord that the line cuts from the full circle. The test above keeps the
            // root's argument from going negative.
            const double h = std::sqrt(radius * radius - centreAcross * centreAcross);
            double startDirection = element.m_dStartAzimuth + turn * kHalfPi + kPi;
            NormalizeAngle(&startDirection);
            // The nearer intersection comes first, so the loop may stop at the first one on the
            // arc. centreAlong = 50 and h = 30 give 20, then 80; centreAlong = -50 gives -20, then
            // -80.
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
                // Keeps an intersection at the arc's start from being normalised to nearly a full
                // turn and missed.
                if (theta > -1e-6 && theta < 0.0)
                    theta = 0.0;
                NormalizeAngle(&theta);
                if (theta <= length / radius) {
                    double routeDirection = element.m_dStartAzimuth + turn * theta;
                    offer(d, element.m_dStartMileage + radius * theta, px, py,
                          NormalizeAngle(&routeDirection));
                    break;
                }
            }
        } else if (element.m_cType == 'H') {
            // The spiral is built afresh from length, radii and turn, so the const element is left
            // alone.
            CClothoid spiral;
            spiral.SetByLengthRadii(length, element.m_dStartRadius, element.m_dEndRadius,
                                    element.m_nTurn);
            spiral.SetStartPoint(element.m_dStartX, element.m_dStartY, element.m_dStartAzimuth);
            // Walks in steps of 40 m until the side changes, then steps back by half, and so on.
            // Across values of 5 at the start, 2 at 40 and -1 at 80 lead to s = 60; if that is
            // positive again, s = 70.
            double s = 40.0;
            double step = 40.0;
            double previous = across;
            for (int k = 0; k < 10000; ++k) {
                // Brings the last step back to the end of the spiral, so that a crossing in a
                // final piece shorter than the step is seen.
                s = std::min(s, length);
                double px = 0.0;
                double py = 0.0;
                double tangent = 0.0;
                if (!spiral.GetPointAt(s, &px, &py, &tangent).IsEmpty())
                    break;
                double pAlong = 0.0;
                double pAcross = 0.0;
                WorldToLocal(x, y, azimuth, px, py, &pAlong, &pAcross);
                if (std::fabs(step) < tolerance || std::fabs(pAcross) < tolerance) {
                    offer(pAlong, element.m_dStartMileage + s, px, py, tangent);
                    break;
                }
                if ((pAcross > 0.0) == (previous > 0.0)) {
                    // The end is reached on the same side as before: no change of side was met,
                    // and the element offers nothing.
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
    return best < 1e9;
}

// Gives a pointer into the row's own array, or null if the row has no such plate on that side.
// Side 0 is left, any other value right. The pointer holds only while the array is unchanged.
inline const CPmZdView::CLkHpData::CBk* RowEntry(const CPmZdView::CLkHpData& row, int side,
                                                 int plate)
{
    const CArray<CPmZdView::CLkHpData::CBk>& entries = side == 0 ? row.m_arrLeft : row.m_arrRight;
    if (plate < 0 || plate >= entries.GetSize())
        return nullptr;
    return &entries[plate];
}

// Each entry names the rows between which its value runs, and these need not be neighbours. The
// row interval at the station leads to the entry, and the entry to its two end rows. A return of 0
// leaves value unwritten.
inline int LookupPlateValue(const CArray<CPmZdView::CLkHpData>& rows, int side, int plate,
                            double station, bool crossfall, double* value)
{
    const int m = rows.GetSize();
    if (m == 0)
        return 0;
    if (station <= rows[0].m_dStation) {
        const CPmZdView::CLkHpData::CBk* entry = RowEntry(rows[0], side, plate);
        if (!entry)
            return 0;
        *value = entry->m_dValue;
        return 1;
    }
    // Beyond the last row the value stays constant. It comes from the row the entry refers back
    // to, or from the entry itself if that reference leads nowhere.
    if (station >= rows[m - 1].m_dStation) {
        const CPmZdView::CLkHpData::CBk* entry = RowEntry(rows[m - 1], side, plate);
        if (!entry)
            return 0;
        const int a = entry->m_nPrevRow;
        const CPmZdView::CLkHpData::CBk* given =
            a >= 0 && a < m ? RowEntry(rows[a], side, plate) : nullptr;
        *value = given ? given->m_dValue : entry->m_dValue;
        return 1;
    }
    for (int k = 1; k < m; ++k) {
        // Both ends count, so a station on an inner row is answered by the interval before it.
        if (!(rows[k - 1].m_dStation <= station && station <= rows[k].m_dStation))
            continue;
        const CPmZdView::CLkHpData::CBk* entry = RowEntry(rows[k - 1], side, plate);
        if (!entry)
            return 0;
        const int a = entry->m_nPrevRow;
        const int b = entry->m_nNextRow;
        if (a < 0 || a >= m)
            return 0;
        const CPmZdView::CLkHpData::CBk* start = RowEntry(rows[a], side, plate);
        // A next row that isn't after the start row, or lacks the plate, means there is no
        // transition: the start value holds.
        const CPmZdView::CLkHpData::CBk* end =
            a < b && b < m ? RowEntry(rows[b], side, plate) : nullptr;
        if (!start)
            return 0;
        if (!end) {
            *value = start->m_dValue;
            return 1;
        }
        // Measured between the referenced rows, not the neighbouring ones. With rows at 0, 50 and
        // 100 and a transition from the first to the third, station 75 gives length 100 and
        // distance 75.
        const double length = rows[b].m_dStation - rows[a].m_dStation;
        const double distance = station - rows[a].m_dStation;
        if (crossfall)
            CrossfallTransitionValue(rows[a].m_nTransitionType != 0, start->m_dValue,
                                     end->m_dValue, length, distance, value);
        else
            TransitionValue(rows[a].m_nTransitionType, start->m_dValue, end->m_dValue, length,
                            distance, value);
        return 1;
    }
    return 0;
}

// Rounds the kink in each rail's value at a row by a curve over the length m_dCircleImprovement.
// Both outputs are zeroed first, so they can be read whatever is returned; a return of 1 may also
// come with zero corrections.
inline int GetTrackCircleCorrection(const CPmZdView& view, double station, double* left,
                                    double* right)
{
    *left = 0.0;
    *right = 0.0;
    if (!view.IsTrackLine() || !view.m_bCrossfallsDone)
        return 0;
    const CArray<CPmZdView::CLkHpData>& rows = view.m_arrHpData;
    const int m = rows.GetSize();
    if (m == 0)
        return 1;
    int i = 0;
    double d = 0.0;
    for (; i < m; ++i) {
        const double length = rows[i].m_dCircleImprovement;
        if (std::fabs(length) < 1e-6)
            continue;
        // The zone is centred on its row, and d counts from the zone's start: row at 1000, length
        // 20, station 995 gives d = 5. The first zone not yet passed is taken; a negative d means
        // the station is still ahead of it.
        d = station - rows[i].m_dStation + length / 2.0;
        if (d <= length)
            break;
    }
    if (i == m)
        return 1;
    if (d < 0.0)
        return 0;
    const double length = rows[i].m_dCircleImprovement;
    double* out[2] = {left, right};
    for (int side = 0; side < 2; ++side) {
        auto rail = [&](int row) -> double {
            const CArray<CPmZdView::CLkHpData::CBk>& entries =
                side == 0 ? rows[row].m_arrLeft : rows[row].m_arrRight;
            return entries.GetSize() > 0 ? entries[0].m_dValue : 0.0;
        };
        double g1 = 0.0;
        double g2 = 0.0;
        // A missing neighbour at either end of the table counts as a level run with slope 0.
        if (i > 0)
            g1 = (rail(i) - rail(i - 1)) / (rows[i].m_dStation - rows[i - 1].m_dStation);
        if (i < m - 1)
            g2 = (rail(i + 1) - rail(i)) / (rows[i + 1].m_dStation - rows[i].m_dStation);
        const double dg = g2 - g1;
        if (std::fabs(dg) <= 1e-6)
            continue;
        // The correction grows with the square of the distance from the nearer zone end and so
        // vanishes at both. With length 20 and dg = 0.01 the radius is 2000: d = 5 gives 0.00625,
        // and the middle gives 100 / 4000 = 0.025.
        const double radius = length / std::fabs(dg);
        double correction = d <= length / 2.0 ? d * d / (2.0 * radius)
                                              : (length - d) * (length - d) / (2.0 * radius);
        // A falling change of slope is a crest, which the rounding lowers; a sag is raised.
        if (dg < -1e-6)
            correction = -correction;
        *out[side] = correction;
    }
    return 1;
}

// Interpolates between ground points without extending past either end. On a return of 0,
// elevation keeps the caller's value.
inline int GetGroundElevation(const CPmZdView& view, double mileage, double& elevation)
{
    const CArray<CPmZdView::CZdmDmx>& points = view.m_arrZdmDmx;
    const int n = points.GetSize();
    for (int i = 0; i < n; ++i) {
        const CPmZdView::CZdmDmx& point = points[i];
        // Tested first, so a mileage a hair outside the first or last point still gets that
        // point's elevation.
        if (std::fabs(mileage - point.m_dMileage) < view.m_dStationTolerance) {
            elevation = point.m_dElevation;
            return 1;
        }
        if (point.m_dMileage > mileage || i == n - 1)
            return 0;
        const CPmZdView::CZdmDmx& next = points[i + 1];
        if (next.m_dMileage > mileage) {
            // Here point is at or before the mileage and next is beyond it, so the divisor is
            // positive.
            elevation = point.m_dElevation + (next.m_dElevation - point.m_dElevation) *
                                                 (mileage - point.m_dMileage) /
                                                 (next.m_dMileage - point.m_dMileage);
            return 1;
        }
    }
    return 0;
}

// Follows the straight lines between grade points and leaves out the vertical curves, so near a
// point it differs from EvaluateElevation.
inline int GetGradeLineElevation(const CPmZdView& view, double mileage, double& elevation)
{
    const CArray<CPmZdView::CBpd>& points = view.m_arrBpd;
    const int n = points.GetSize();
    if (n < 2)
        return 0;
    for (int k = 1; k < n; ++k) {
        const CPmZdView::CBpd& from = points[k - 1];
        const CPmZdView::CBpd& to = points[k];
        // A mileage within the tolerance before the first point passes, and the first segment is
        // then extended backwards. Past the last point there is no such allowance.
        if (from.m_dMileage - view.m_dStationTolerance > mileage)
            return 0;
        if (mileage <= to.m_dMileage) {
            elevation = from.m_dElevation + (mileage - from.m_dMileage) /
                                                (to.m_dMileage - from.m_dMileage) *
                                                (to.m_dElevation - from.m_dElevation);
            return 1;
        }
    }
    return 0;
}

// The first change point of an edge line past the station.
inline int FirstChangePointAfter(const CDlBx& line, double station)
{
    // A point exactly at the station counts as passed: with points at 0, 50 and 80, station 50
    // gives index 2. If none follows, the result is the array size, so callers must check it
    // before indexing.
    int i = 0;
    while (i < line.m_arrElements.GetSize() && line.m_arrElements[i].m_dStation <= station)
        ++i;
    return i;
}

} // namespace linear_reference
