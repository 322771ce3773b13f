/*
 * Finds the radius missing at one end of a spiral row by laying trial spirals until one fits the
 * next row. The fit is by turn angle when both azimuths are set, otherwise by chord length when
 * both points are set. One case is solved directly; the others search with a step that grows or
 * halves as the sign of the misfit tells. A result of 0 means that no radius was inferred.
 */
#include "alignment/jm_row.h"
#include "alignment/pm_element.h"
#include "geometry/plane_geometry.h"

#include <cmath>

namespace {

// What the trial spiral must match: the turn between the two typed azimuths, or the chord
// between the two typed points.
struct SpiralTarget {
    bool byDeflection = false;
    double value = 0.0;
    double tolerance = 0.0;
};

// Lays the trial spiral of length from the known radius to the trial one; false when it cannot
// be set up. match is positive while the trial radius is too small.
bool EvaluateTrial(const SpiralTarget& target, double length, double knownRadius,
                   double trialRadius, int turn, double* match)
{
    CPmZdView::CPmElement trial;
    if (!trial.SetElement('H', turn, 0.0, 0.0, 0.0, 0.0, length, knownRadius, trialRadius)
             .IsEmpty())
        return false;
    // A tighter spiral turns more and has a shorter chord, so the two differences are taken in
    // opposite order to keep one sign for both targets.
    if (target.byDeflection)
        *match = std::fabs(trial.m_dTurnAngle) - target.value;
    else
        *match = target.value - PointDistance(0.0, 0.0, trial.m_dEndX, trial.m_dEndY);
    return true;
}

} // namespace

double CPmZdView::InferSpiralRadius(int row)
{
    const int n = m_arrJm.GetSize();
    if (row < 0 || row >= n - 1)
        return 0.0;
    const CJm& jm = m_arrJm[row];
    const CJm& next = m_arrJm[row + 1];
    if (jm.m_strKind.Find("缓") < 0 || jm.m_strStation.IsEmpty() || next.m_strStation.IsEmpty())
        return 0.0;
    const double length = next.m_dStation - jm.m_dStation;
    if (length < 1e-5 || length > 10000.0)
        return 0.0;

    // The first row's spiral is laid from its end, whose radius is the known one.
    double known = 0.0;
    if (row == 0) {
        if (!jm.m_strStartRadius.IsEmpty())
            return 0.0;
        known = jm.m_dEndRadius;
    } else {
        if (!jm.m_strEndRadius.IsEmpty())
            return 0.0;
        known = jm.m_dStartRadius;
    }

    SpiralTarget target;
    if (jm.m_dAzimuth > -1e19 && next.m_dAzimuth > -1e19) {
        target.byDeflection = true;
        target.value = std::fabs(AngleDifference(jm.m_dAzimuth, next.m_dAzimuth, 0));
        target.tolerance = 5e-5;
    } else if (jm.m_dX > -1e19 && jm.m_dY > -1e19 && next.m_dX > -1e19 && next.m_dY > -1e19) {
        target.value = PointDistance(jm.m_dX, jm.m_dY, next.m_dX, next.m_dY);
        target.tolerance = m_dStationTolerance;
    } else {
        return 0.0;
    }

    const int turn = jm.m_nTurn;
    double match = 0.0;
    double radius = 0.0;
    double step = 0.0;
    bool doubling = false;
    if (target.byDeflection) {
        if (!IsUsableRadius(known)) {
            // A spiral from an infinite radius turns by L / 2R.
            if (target.value < 1e-12)
                return 0.0;
            // For example, a length of 60 and a turn of 0.1 give a radius of 300.
            return 0.5 * length / target.value;
        }
        if (EvaluateTrial(target, length, known, 0.0, turn, &match) && std::fabs(match) < 2e-5)
            return 0.0;
        // An arc of the known radius would turn by length / known. With 60 / 300 = 0.2 against a
        // target of 0.15, the other end must be flatter, here 600, so the search goes upwards.
        doubling = length / known - target.value > 0.0;
    } else if (!IsUsableRadius(known)) {
        known = 0.0;
        doubling = true;
        radius = length / 30.0;
        step = 1000.0;
    } else {
        if (EvaluateTrial(target, length, known, 0.0, turn, &match) &&
            std::fabs(match) < target.tolerance / 2.0)
            return 0.0;
        if (!EvaluateTrial(target, length, known, known + length / 30.0, turn, &match))
            return 0.0;
        doubling = match >= 0.0;
    }
    if (known > 0.0) {
        if (doubling) {
            radius = known + length / 30.0;
            step = 1000.0;
        } else {
            radius = known - length / 30.0;
            step = -radius / 2.0;
        }
    }

    for (int k = 1; k <= 50; ++k) {
        if (!EvaluateTrial(target, length, known, radius, turn, &match)) {
            // A trial that cannot be set up is handled like a radius that is too small.
            if (step < 0.0)
                step = -step / 2.0;
            else if (doubling)
                step *= 2.0;
        } else {
            // A fit just inside the tolerance is refined further until it is ten times better, the
            // step is below 0.002 or the trials are nearly used up.
            if (std::fabs(match) < target.tolerance &&
                (std::fabs(match) < target.tolerance / 10.0 || k > 48 || std::fabs(step) < 0.002))
                return radius;
            if (match > 0.0) {
                if (step < 0.0)
                    step = -step / 2.0;
                else if (doubling)
                    step *= 2.0;
            } else {
                if (step > 0.0)
                    step = -step / 2.0;
                // Limits a downward step to half the radius so that it stays positive: from radius
                // 2, a step of -500 becomes -1.
                if (step < -radius / 2.0)
                    step = -radius / 2.0;
            }
        }
        radius += step;
        if (radius > 200000.0)
            return 0.0;
    }
    return 0.0;
}
