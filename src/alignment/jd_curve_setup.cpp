/*
 * Computes the tangent lengths of curves at intersection points and fills in blank spiral end
 * radii where curves do not fit their legs. InferSpiralRadii first walks the inner points and
 * tries the arc radius of a neighbouring curve, then searches numerically for the first spiral at
 * the first point and the second spiral at the last one. Trial radii are written into the row
 * itself and the curve is recomputed from it, so row and tangent lengths stay in step. The rows
 * must already hold their deflections, leg lengths and parsed numbers, and the ordinary curves
 * their first tangent lengths.
 */
#include "alignment/input_columns.h"
#include "alignment/jd_row.h"
#include "alignment/pm_element.h"
#include "geometry/curve_solvers.h"

#include <algorithm>
#include <cmath>

namespace {

// What one evaluation of a curve during a radius search tells the search.
struct Probe {
    bool invalid = false;   // the curve could not be evaluated: step upward
    // With success and down both false, the radius must grow.
    bool success = false;
    bool down = false;      // the radius must shrink
};

// The callers relax their success test for rounds above 48, so rounds 49 and 50 can still accept a
// coarser fit.
constexpr int kSearchRounds = 50;
constexpr double kWideningLimit = 200000.0;

// A deflection of zero is opposite to nothing, so a point without a turn does not rule out a
// shared radius.
bool OppositeTurns(double a, double b)
{
    return (a > 0.0 && b < 0.0) || (a < 0.0 && b > 0.0);
}

// Varies one radius v until the probe reports success. A bracketing search halves back and forth
// around the start; a widening one doubles its step while the radius must grow. A search that
// finds nothing leaves the radius infinite (0), with the curve evaluated once more for it.
template <class Evaluate>
void SearchRadius(double* v, double start, double firstStep, bool bracketing, Evaluate evaluate)
{
    *v = start;
    double s = firstStep;
    for (int k = 1; k <= kSearchRounds; ++k) {
        const Probe probe = evaluate(k, s);
        if (probe.invalid) {
            // An invalid curve after a step of -100 turns the search back up by 50; a step that is
            // already positive is repeated unchanged.
            if (s < 0.0)
                s = -s / 2.0;
            *v += s;
            continue;
        }
        if (probe.success)
            return;
        if (probe.down) {
            if (s > 0.0)
                s = -s / 2.0;
            // Takes away at most half of the radius, so it stays positive however often the probe
            // asks for less: 300 with a step of -200 goes to 150, not 100.
            if (bracketing)
                s = std::max(s, -*v / 2.0);
        } else if (s < 0.0) {
            // The target was passed while shrinking, so the search turns round with half the step:
            // -100 becomes +50.
            s = -s / 2.0;
        } else if (!bracketing) {
            // The step doubles before it is added: from 302 with a first step of 1000 the radii
            // are 302, 2302, 6302, 14302 and so on up to 254302. If that still has to grow, the
            // loop ends and the radius counts as infinite.
            if (*v > kWideningLimit)
                break;
            s *= 2.0;
        }
        *v += s;
    }
    *v = 0.0;
    evaluate(kSearchRounds + 1, s);
}

} // namespace

// Returns the solver's message; an empty text means success or a row with nothing to solve here.
// The tangent lengths of a special curve come from its own text and are left alone.
CString CPmZdView::ComputeJdTangents(int i)
{
    const int n = m_arrJd.GetSize();
    if (i < 1 || i >= n - 1)
        return CString();
    CJd& jd = m_arrJd[i];
    if (jd.IsSpecialCurve())
        return CString();
    // The second point of a pair only takes over T2, so that a comparison along its outgoing leg
    // can read T2 from that row.
    if (jd.m_nDoubleJd) {
        jd.m_dT2 = m_arrJd[i - 1].m_dT2;
        return CString();
    }
    CJd& next = m_arrJd[i + 1];
    // A pair is solved at its first point, from both deflections and the leg between them. T2 is
    // copied on at once because InferSpiralRadii calls this for the first point alone and then
    // reads T2 from the second.
    if (next.m_nDoubleJd) {
        const CString error =
            ComputeDoubleJdCurve(jd.m_dDeflection, next.m_dDeflection, jd.m_dLegLength, jd.m_dLs1,
                                 jd.m_dFirstRadius, jd.m_dLs2, jd.m_dRs1, jd.m_dRe2, &jd.m_dT1,
                                 &jd.m_dT2);
        next.m_dT2 = jd.m_dT2;
        return error;
    }
    return ComputeCurveTangentLengths(jd.m_dDeflection, jd.m_dLs1, jd.m_dFirstRadius, jd.m_dLs2,
                                      jd.m_dRs1, jd.m_dRe2, &jd.m_dT1, &jd.m_dT2);
}

// Gives the arc radius from which the first spiral of point i could start, or 0 if there is none.
// Point 1 has only the start row before it.
double CPmZdView::PreviousCurveEndRadius(int i)
{
    if (i < 2 || i >= m_arrJd.GetSize())
        return 0.0;
    const CJd& jd = m_arrJd[i];
    if (jd.m_nDoubleJd || jd.m_dLs1 < 1e-6)
        return 0.0;
    int j = i - 1;
    if (m_arrJd[j].m_nDoubleJd) {
        // The previous curve is a double-JD curve whose parameters sit on its first point.
        if (i == 2)
            return 0.0;
        j = i - 2;
    }
    const CJd& previous = m_arrJd[j];
    // The neighbour must end in its arc, without a second spiral, and must not turn the other way;
    // otherwise the spiral has to start from a straight.
    if (previous.m_dLs2 > 1e-6 || OppositeTurns(jd.m_dDeflection, previous.m_dDeflection))
        return 0.0;
    return previous.m_dLastRadius;
}

// Mirror of PreviousCurveEndRadius for the second spiral: the next curve must begin with its arc
// and must not turn the other way.
double CPmZdView::NextCurveStartRadius(int i)
{
    const int n = m_arrJd.GetSize();
    if (i < 0 || i >= n - 2)
        return 0.0;
    const CJd& jd = m_arrJd[i];
    if (jd.m_nDoubleJd || jd.m_dLs2 < 1e-6)
        return 0.0;
    // If row i + 1 is the second half of this curve, the neighbour is two rows on. Reaching the
    // last row means the end point, which has no curve.
    const int k = m_arrJd[i + 1].m_nDoubleJd ? i + 2 : i + 1;
    if (k >= n - 1)
        return 0.0;
    const CJd& next = m_arrJd[k];
    if (next.m_dLs1 > 1e-6 || OppositeTurns(jd.m_dDeflection, next.m_dDeflection))
        return 0.0;
    return next.m_dFirstRadius;
}

// Fills only radii whose cells are blank. The order matters: each accepted radius changes T1 and
// T2, which the comparisons for later points read.
void CPmZdView::InferSpiralRadii()
{
    const int n = m_arrJd.GetSize();
    const double tol = m_dStationTolerance;
    CArray<CPmElement> elements;
    double dT = 1e10;
    double dN = 1e10;

    // Between consecutive curves: a spiral whose tangents overlap the neighbour's may run from or
    // onto the neighbour's arc.
    for (int i = 1; i <= n - 2; ++i) {
        CJd& jd = m_arrJd[i];
        if (jd.m_nDoubleJd)
            continue;
        if (jd.IsSpecialCurve()) {
            BuildSpecialCurve(i, elements, dT, dN);
            // A dT of 1e9 or more is treated as no usable result; offsets within the tolerance
            // mean the curve already fits and needs no inferred radius.
            if (dT >= 1e9 || (std::fabs(dT) <= tol && std::fabs(dN) <= tol))
                continue;
            bool inferred = false;
            if (jd.m_dLs1 > 0.0 && jd.m_strStartRadius.IsEmpty()) {
                jd.m_dRs1 = PreviousCurveEndRadius(i);
                inferred = jd.m_dRs1 > 0.0;
            }
            if (jd.m_dLs2 > 0.0 && jd.m_strEndRadius.IsEmpty()) {
                jd.m_dRe2 = NextCurveStartRadius(i);
                inferred = inferred || jd.m_dRe2 > 0.0;
            }
            if (inferred) {
                BuildSpecialCurve(i, elements, dT, dN);
                // The borrowed radii gave no usable curve, so the values from the cells return and
                // the curve is rebuilt with them.
                if (dT > 1e9) {
                    jd.m_dRs1 = TakenNumber(jd, &CJd::m_strStartRadius, whole_line_columns::kIntersectionPoints);
                    jd.m_dRe2 = TakenNumber(jd, &CJd::m_strEndRadius, whole_line_columns::kIntersectionPoints);
                    BuildSpecialCurve(i, elements, dT, dN);
                }
            }
            continue;
        }

        const CJd& previous = m_arrJd[i - 1];
        // The curves overlap when the leg is too short for both tangents: with T2 = 120 and T1 =
        // 95 a leg of 200 lacks 15.
        if (previous.m_dLegLength + tol < previous.m_dT2 + jd.m_dT1 &&
            jd.m_strStartRadius.IsEmpty()) {
            const double r = PreviousCurveEndRadius(i);
            if (r > 0.0) {
                jd.m_dRs1 = r;
                // When the solver rejects the borrowed radius, the spiral returns to an infinite
                // start and is solved again, so T1 and T2 do not stay behind from the failed
                // trial.
                if (!ComputeJdTangents(i).IsEmpty()) {
                    jd.m_dRs1 = 0.0;
                    ComputeJdTangents(i);
                }
            }
        }
        // For a pair the outgoing leg belongs to row i + 1, while the curve parameters, including
        // the end radius, stay on row i.
        const bool pair = m_arrJd[i + 1].m_nDoubleJd != 0;
        const int j = pair ? i + 1 : i;
        const int k = j + 1;
        if (k < n && m_arrJd[j].m_dLegLength + tol < m_arrJd[j].m_dT2 + m_arrJd[k].m_dT1 &&
            jd.m_strEndRadius.IsEmpty()) {
            const double r = NextCurveStartRadius(i);
            if (r > 0.0) {
                jd.m_dRe2 = r;
                if (!ComputeJdTangents(i).IsEmpty()) {
                    jd.m_dRe2 = 0.0;
                    ComputeJdTangents(i);
                }
            }
        }
    }

    // The first intersection point: a curve that does not fit between the start point and its
    // point may start its first spiral on a finite radius.
    if (n >= 3) {
        CJd& jd = m_arrJd[1];
        const double d0 = m_arrJd[0].m_dLegLength;
        if (jd.IsSpecialCurve()) {
            const CString message = BuildSpecialCurve(1, elements, dT, dN);
            const double r = jd.m_dFirstRadius;
            const double ls = jd.m_dLs1;
            if (dT < 1e9 && ls > 0.0 && jd.m_strStartRadius.IsEmpty() && r > 0.0 &&
                !message.IsEmpty() && dT < -tol) {
                // The trial lies just beyond the arc radius, at the Ls/30 margin that the input
                // check demands of ordinary rows: R = 300 and Ls = 60 give 302. If the curve still
                // reaches too far back, the search starts at 298 and goes down, otherwise at 302
                // and goes up.
                jd.m_dRs1 = r + ls / 30.0;
                BuildSpecialCurve(1, elements, dT, dN);
                const bool bracketing = dT < 0.0;
                const double start = bracketing ? r - ls / 30.0 : r + ls / 30.0;
                SearchRadius(&jd.m_dRs1, start, bracketing ? -start / 3.0 : 1000.0, bracketing,
                             [&](int k, double) {
                                 Probe probe;
                                 const CString e = BuildSpecialCurve(1, elements, dT, dN);
                                 // While widening, a dT above 1e9 is not marked invalid; being
                                 // positive, it simply asks for a larger radius.
                                 probe.invalid = bracketing && dT > 1e9;
                                 probe.success =
                                     e.IsEmpty() && (std::fabs(dT) < tol / 10.0 || k > 48);
                                 probe.down = dT < 0.0;
                                 return probe;
                             });
            }
        } else if (jd.m_dLs1 > 0.0 && jd.m_strStartRadius.IsEmpty() &&
                   jd.m_dT1 > d0 + std::max(0.01, tol)) {
            // Solves the curve without its first spiral to choose the search direction. If T1 is
            // too long even then, radii below that of the arc are tried. The length must be
            // restored before the search, whose evaluations read it from the row.
            jd.m_dLs1 = 0.0;
            const CString message = ComputeJdTangents(1);
            jd.m_dLs1 = TakenNumber(jd, &CJd::m_strLs1, whole_line_columns::kIntersectionPoints);
            const double r = jd.m_dFirstRadius;
            const double ls = jd.m_dLs1;
            const bool bracketing = message.IsEmpty() && jd.m_dT1 > d0 + tol;
            const double start = bracketing ? r - ls / 30.0 : r + ls / 30.0;
            SearchRadius(&jd.m_dRs1, start, bracketing ? -r / 3.0 : 1000.0, bracketing,
                         [&](int k, double) {
                             Probe probe;
                             const CString e = ComputeJdTangents(1);
                             const double miss = std::fabs(jd.m_dT1 - d0);
                             probe.invalid = !e.IsEmpty();
                             // A tenth of the tolerance is demanded at first; the last two rounds
                             // accept the full tolerance.
                             probe.success = e.IsEmpty() && miss < tol &&
                                             (miss < tol / 10.0 || k > 48);
                             probe.down = jd.m_dT1 > d0;
                             return probe;
                         });
        }
    }

    // The last intersection point, against the end point of the line.
    int m = n - 2;
    // A pair at the end keeps its parameters on its first point, one row earlier. If that would be
    // the start row, there is no curve to adjust.
    if (m >= 1 && m_arrJd[m].m_nDoubleJd)
        m = n - 3;
    if (m < 1)
        return;
    CJd& jd = m_arrJd[m];
    const CJd& last = m_arrJd[n - 2]; // for a double-JD curve it carries the copy of T2
    const double de = last.m_dLegLength;
    if (jd.IsSpecialCurve()) {
        const CString message = BuildSpecialCurve(m, elements, dT, dN);
        const double r = jd.m_dLastRadius;
        const double ls = jd.m_dLs2;
        if (dT < 1e9 && ls > 0.0 && jd.m_strEndRadius.IsEmpty() && r > 0.0 &&
            !message.IsEmpty() && std::fabs(dN) > 0.001) {
            jd.m_dRe2 = r + ls / 30.0;
            BuildSpecialCurve(m, elements, dT, dN);
            const bool bracketing = dN < 0.0;
            const double start = bracketing ? r - ls / 30.0 : r + ls / 30.0;
            SearchRadius(&jd.m_dRe2, start, bracketing ? -start / 3.0 : 1000.0, bracketing,
                         [&](int k, double) {
                             Probe probe;
                             const CString e = BuildSpecialCurve(m, elements, dT, dN);
                             probe.invalid = bracketing && dT > 1e9;
                             probe.success = e.IsEmpty() && std::fabs(dN) < 0.001 &&
                                             (std::fabs(dN) < 0.0001 || k > 48);
                             probe.down = dN < 0.0;
                             return probe;
                         });
        }
    } else if (jd.m_dLs2 > 0.0 && jd.m_strEndRadius.IsEmpty() && last.m_dT2 > de + tol) {
        // Same choice of direction as at the first point, here without the second spiral and
        // against the leg to the end point.
        jd.m_dLs2 = 0.0;
        const CString message = ComputeJdTangents(m);
        jd.m_dLs2 = TakenNumber(jd, &CJd::m_strLs2, whole_line_columns::kIntersectionPoints);
        const double r = jd.m_dFirstRadius;
        const double ls = jd.m_dLs2;
        // The search also waits for a small step, so that the radius itself has settled: a
        // tolerance of 0.01 gives 0.01 for R = 600, but 0.005 for R = 5, and never less than
        // 0.002.
        const double stepTolerance = std::max(0.002, std::min(tol, r / 1000.0));
        const bool bracketing = message.IsEmpty() && last.m_dT2 > de + tol;
        const double start = bracketing ? r - ls / 30.0 : r + ls / 30.0;
        SearchRadius(&jd.m_dRe2, start, bracketing ? -r / 3.0 : 1000.0, bracketing,
                     [&](int k, double s) {
                         Probe probe;
                         const CString e = ComputeJdTangents(m);
                         probe.invalid = !e.IsEmpty();
                         probe.success = e.IsEmpty() && std::fabs(last.m_dT2 - de) < tol &&
                                         (std::fabs(s) < stepTolerance || k > 48);
                         probe.down = last.m_dT2 > de;
                         return probe;
                     });
    }
}
