/*
 * Lays out the plan line from its intersection points as a gapless run of straights, spirals and
 * arcs. A running end carries position, azimuth and station from one element to the next, and each
 * point takes first the straight before it, then its curve. The geometry of a point is built
 * before its tangents and station are judged, since the diagnosis texts read the elements laid so
 * far. The chain break check has to succeed first, and the done flag is set only when no point
 * failed.
 */
#include "alignment/jd_chain_diagnosis.h"
#include "alignment/jd_row.h"
#include "alignment/pm_element.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "model/model_host.h"

#include <algorithm>
#include <cmath>

namespace {

// The running end of the chain: where the next element starts.
struct ChainEnd {
    double x = 0.0;
    double y = 0.0;
    double azimuth = 0.0;
    double station = 0.0;

    // Takes the end values the element computed for itself, so the element has to be created
    // before it is passed here. The station runs on by the element's length.
    void MoveTo(const CPmZdView::CPmElement& element)
    {
        x = element.m_dEndX;
        y = element.m_dEndY;
        azimuth = element.m_dEndAzimuth;
        station = element.m_dStartMileage + element.m_dLength;
    }
};

} // namespace

int CPmZdView::BuildChainFromJd()
{
    model_host::StartPlanDrawing();
    // Lowered before anything can fail, so an early return leaves the plan marked as not done.
    m_bPlanDone = 0;
    m_arrPmElement.RemoveAll();
    DropPlanChainIndex();
    if (!m_bChainBreaksDone && !CheckChainBreaks())
        return 0;
    const int n = m_arrJd.GetSize();
    // No points is a finished, empty plan, while a single point has no leg to lay out and fails.
    if (n == 0) {
        m_bPlanDone = 1;
        return 1;
    }
    if (n == 1)
        return 0;

    // Captured by reference, so the failure handler marks the row the loop has reached, not row 0.
    int current = 0;
    auto fail = [this, &current](const CString& message) {
        // The point that failed has no station: what was computed for it is no station of the line.
        CJd& failed = m_arrJd[current];
        // Only a computed station is wiped; one that was typed stays as it was read.
        if (failed.m_strStation.IsEmpty())
            failed.m_dStation = -1e10;
        ActivateTable("PM", message);
        return 0;
    };

    const double tol = m_dStationTolerance;
    CJd& start = m_arrJd[0];
    // Counted back along the first leg: a second point at 1500 with a leg of 200 puts the start at
    // 1300.
    if (start.m_strStation.IsEmpty())
        start.m_dStation = m_arrJd[1].m_dStation - start.m_dLegLength;
    ChainEnd end;
    end.x = start.m_dX;
    end.y = start.m_dY;
    end.azimuth = start.m_dLegAzimuth;
    end.station = start.m_dStation;

    for (int i = 1; i < n; ++i) {
        current = i;
        CJd& jd = m_arrJd[i];
        // The second point of a double-JD pair gets no curve of its own, because the curve of the
        // first turns through both.
        if (jd.m_nDoubleJd > 0)
            continue;
        const CJd& previous = m_arrJd[i - 1];
        const int dir = jd.m_dDeflection < 0.0 ? -1 : 1;

        // What the two tangents leave of the leg: 300 - 80 - 100 gives 120. It is negative when
        // the tangents overlap, which is refused only at the end of the loop.
        const double straight = previous.m_dLegLength - previous.m_dT2 - jd.m_dT1;
        if (straight >= std::min(tol, 0.001)) {
            CPmElement element;
            element.SetElement('Z', 1, end.station, end.x, end.y, end.azimuth, straight, 1e20,
                               1e20);
            jd.m_nStraightElement = m_arrPmElement.Add(element);
            // The station stays at the start of the straight here, because the computed station
            // below adds the straight itself.
            end.x = element.m_dEndX;
            end.y = element.m_dEndY;
        }
        // The station at the tangent intersection: an end at 1000, a straight of 120 and a tangent
        // of 100 give 1220. A typed station takes precedence and is compared with this value
        // later.
        const double computed = straight + end.station + jd.m_dT1;
        if (jd.m_strStation.IsEmpty())
            jd.m_dStation = computed;

        if (jd.m_dT1 == 0.0) {
            // A point without curve: the chain only bends there.
            end.station = jd.m_dStation;
            end.x = jd.m_dX;
            end.y = jd.m_dY;
            end.azimuth = jd.m_dLegAzimuth;
            // A line that ends without a curve is closed by an element of length 0 holding the end
            // position.
            if (i == n - 1) {
                CPmElement element;
                element.SetElement(' ', 1, end.station, end.x, end.y, end.azimuth, 0.0, 1e20,
                                   1e20);
                m_arrPmElement.Add(element);
            }
        } else if (jd.IsSpecialCurve()) {
            CArray<CPmElement> elements;
            double dT = 1e10;
            double dN = 1e10;
            const CString error = BuildSpecialCurve(i, elements, dT, dN);
            if (!error.IsEmpty())
                return fail("第" + FormatInt(i + 1) + "行数据有误：" + error);
            // Arcs of length 0 build nothing, and nothing would be left to continue from.
            if (elements.IsEmpty())
                return fail("第" + FormatInt(i + 1) +
                            "行数据有误：特殊曲线中没有长度大于0的圆曲线或缓和曲线");
            const int m = elements.GetSize();
            // The elements are appended one after another, so the index range is known before the
            // first is added.
            jd.m_nFirstElement = m_arrPmElement.GetSize();
            jd.m_nLastElement = jd.m_nFirstElement + m - 1;
            int arcs = 0;
            for (int k = 0; k < m; ++k) {
                const int index = m_arrPmElement.Add(elements[k]);
                if (elements[k].m_cType == 'H') {
                    // Only a spiral at either end of the curve is recorded; one between two arcs
                    // is not.
                    if (k == 0)
                        jd.m_nFirstSpiralElement = index;
                    else if (k == m - 1)
                        jd.m_nLastSpiralElement = index;
                } else if (elements[k].m_cType == 'Y') {
                    // The arc index names the one arc of a curve; a curve of several has none.
                    jd.m_nArcElement = ++arcs == 1 ? index : -1;
                }
            }
            end.MoveTo(elements[m - 1]);
        } else {
            // The curve starts from the point itself, stepped back by its first tangent along the
            // incoming leg, rather than from the end of the straight. Rounding in the straight is
            // thus not carried into the curve.
            end.azimuth = previous.m_dLegAzimuth;
            PolarPoint(jd.m_dX, jd.m_dY, end.azimuth + 3.14159265358979, jd.m_dT1, &end.x,
                       &end.y);
            end.station = jd.m_dStation - jd.m_dT1;
            jd.m_dSpecialLength = 0.0;
            const double radius = jd.m_dFirstRadius;

            double beta1 = 0.0;
            if (jd.m_dLs1 > 1e-10) {
                CPmElement element;
                CString error;
                element.Create(error, 'H', dir, end.station, end.x, end.y, end.azimuth, jd.m_dLs1,
                               jd.m_dRs1, radius);
                if (!error.IsEmpty())
                    return fail("第" + FormatInt(i + 1) + "交点(" + jd.m_strName +
                                ")前缓和曲线有误:" + error);
                const int index = m_arrPmElement.Add(element);
                jd.m_nFirstElement = index;
                jd.m_nLastElement = index;
                jd.m_nFirstSpiralElement = index;
                jd.m_dSpecialLength += jd.m_dLs1;
                end.MoveTo(element);
                beta1 = std::fabs(element.m_dTurnAngle);
            }

            double beta2 = 0.0;
            if (jd.m_dLs2 > 1e-10) {
                // The turn of the second spiral is needed before the arc, which gets what both
                // spirals leave, but the spiral itself can be laid only from the arc's end.
                m_Clothoid.SetByLengthRadii(jd.m_dLs2, radius, jd.m_dRe2, dir);
                beta2 = m_Clothoid.m_dTangentChange;
            }

            // A double-JD curve turns through the deflections of both its points.
            double theta = jd.m_dDeflection;
            if (i + 1 < n && m_arrJd[i + 1].m_nDoubleJd > 0)
                theta += m_arrJd[i + 1].m_dDeflection;
            // With a turn of 0.8 and spirals turning 0.1 and 0.15, the arc keeps 0.55, which at
            // radius 200 is 110 long. A shortfall is refused only when it exceeds twice the
            // station tolerance as an arc length.
            const double arcTurn = std::fabs(theta) - std::fabs(beta1 + beta2);
            if (arcTurn < 0.0 && std::fabs(arcTurn * radius) > 2.0 * tol)
                return fail(JdSpiralAngleText(*this, i, beta1, beta2));

            // Without a measurable arc the two spirals meet directly, and the arc index is left
            // untouched.
            if (arcTurn > 1e-10 && radius * arcTurn > 1e-5) {
                CPmElement element;
                CString error;
                element.Create(error, 'Y', dir, end.station, end.x, end.y, end.azimuth,
                               radius * arcTurn, radius, radius);
                const int index = m_arrPmElement.Add(element);
                jd.m_nArcElement = index;
                if (jd.m_nFirstElement < 0)
                    jd.m_nFirstElement = index;
                jd.m_nLastElement = index;
                jd.m_dSpecialLength += element.m_dLength;
                end.MoveTo(element);
            }

            if (jd.m_dLs2 > 1e-10) {
                CPmElement element;
                CString error;
                element.Create(error, 'H', dir, end.station, end.x, end.y, end.azimuth, jd.m_dLs2,
                               radius, jd.m_dRe2);
                if (!error.IsEmpty())
                    return fail("第" + FormatInt(i + 1) + "交点(" + jd.m_strName +
                                ")后缓和曲线有误:" + error);
                const int index = m_arrPmElement.Add(element);
                jd.m_nLastSpiralElement = index;
                jd.m_dSpecialLength += jd.m_dLs2;
                // Reached with a negative index when neither a first spiral nor an arc was laid.
                if (jd.m_nFirstElement < 0)
                    jd.m_nFirstElement = index;
                jd.m_nLastElement = index;
                end.MoveTo(element);
            }
        }

        // Overlap is reported before a station mismatch. An overlap within the tolerance passes,
        // with no straight laid.
        if (straight < -tol)
            return fail(JdTangentOverlapText(*this, i, straight));
        if (!jd.m_strStation.IsEmpty() && std::fabs(jd.m_dStation - computed) > tol)
            return fail(JdStationMismatchText(*this, i, computed));
    }

    m_bPlanDone = 1;
    return 1;
}
