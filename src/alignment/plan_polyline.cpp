/*
 * Turns a stretch of the plan into polyline vertices at a constant offset. FollowPlan walks the
 * element chain and takes points from the elements' stored ends or from AddNormalPoint; both feed
 * AddVertex, which holds one vertex back until a different place follows or the object dies. The
 * drawing is held by reference and written to in the destructor, so it must outlive the polyline.
 */
#include "alignment/plan_polyline.h"

#include "alignment/pm_element.h"
#include "geometry/plane_geometry.h"
#include "model/drawing_builder.h"

#include <algorithm>
#include <cmath>

namespace {

// Vertices closer than this are one place.
constexpr double kSamePlace = 1e-6;

} // namespace

double SamplingStep(int automatic, double setting)
{
    const double step = automatic ? 1.0 : setting;
    // NaN fails the comparison and infinity the finite test, so both give 1.0.
    return step > 0.0 && std::isfinite(step) ? step : 1.0;
}

CPlanPolyline::CPlanPolyline(CDrawingBuilder& drawing, const CString& layer)
    : m_drawing(drawing), m_nIndex(drawing.AddPolyLine(layer))
{
}

CPlanPolyline::~CPlanPolyline()
{
    Flush();
}

void CPlanPolyline::AddVertex(double x, double y, double bulge)
{
    // At a shared place the newer vertex wins, and with it its bulge, which shapes the segment
    // starting there: the 0.0 that closes one element gives way to the bulge of a following arc.
    if (m_bPending && (std::fabs(x - m_x) >= kSamePlace || std::fabs(y - m_y) >= kSamePlace))
        Flush();
    m_x = x;
    m_y = y;
    m_dBulge = bulge;
    m_bPending = true;
}

void CPlanPolyline::Flush()
{
    if (!m_bPending)
        return;
    m_drawing.AddPolyLineVertex(m_x, m_y, m_dBulge, m_nIndex);
    m_bPending = false;
}

bool CPlanPolyline::AddNormalPoint(CPmZdView& plan, double station, double offset, double bulge, int element)
{
    m_zh.station = station;
    if (!(element < 0 ? plan.EvaluatePlan(m_zh, false) : plan.EvaluatePlanIn(m_zh, element)))
        return false;
    double x = 0.0;
    double y = 0.0;
    PolarPoint(m_zh.x, m_zh.y, m_zh.azimuth + kHalfPi, offset, &x, &y);
    AddVertex(x, y, bulge);
    return true;
}

void CPlanPolyline::FollowPlan(CPmZdView& plan, double offset, double s0, double sEnd, int k,
                               double step)
{
    CArray<CPmZdView::CPmElement>& chain = plan.m_arrPmElement;
    // The last entry only closes the one before it by its start station; it is not drawn itself.
    const int terminal = chain.GetSize() - 1;
    if (terminal < 1)
        return;
    if (k < 0) {
        s0 = chain[0].m_dStartMileage;
        if (!AddNormalPoint(plan, s0, offset))
            return;
        k = 0;
    }
    do {
        if (k >= terminal)
            return;
        CPmZdView::CPmElement& element = chain[k];
        if (!element.IsEndComputed())
            element.ComputeEnd();
        const double s1 = std::min(chain[k + 1].m_dStartMileage, sEnd);
        double x = 0.0;
        double y = 0.0;
        if (element.m_cType == 'Z') {
            // With s0 inside the straight no vertex is added for it, so the caller must have
            // placed one there.
            if (s0 <= element.m_dStartMileage) {
                PolarPoint(element.m_dStartX, element.m_dStartY, element.m_dStartAzimuth + kHalfPi,
                           offset, &x, &y);
                AddVertex(x, y, 0.0);
            }
            if (sEnd < element.m_dStartMileage + element.m_dLength) {
                if (!AddNormalPoint(plan, sEnd, offset))
                    return;
            } else {
                PolarPoint(element.m_dEndX, element.m_dEndY, element.m_dEndAzimuth + kHalfPi,
                           offset, &x, &y);
                AddVertex(x, y, 0.0);
            }
        } else if (element.m_cType == 'Y') {
            const double radius = element.m_dStartRadius;
            const double parallel = radius - element.m_nTurn * offset;
            // Beyond the arc's centre the parallel arc runs round the other way.
            const double angle =
                parallel == 0.0 ? 0.0 : (s1 - s0) * parallel / radius / std::fabs(parallel);
            // The bulge is the tangent of a quarter of the arc's angle. Radius 100, turn 1, offset
            // 3 and 50 of station give parallel 97, angle 0.5 and bulge -0.126.
            if (!AddNormalPoint(plan, s0, offset, -element.m_nTurn * std::tan(angle / 4.0)) ||
                !AddNormalPoint(plan, s1, offset))
                return;
        } else {
            // Samples end more than a step short of s1, so the piece after the last one is longer
            // than a step: 0 to 10 by 3 gives 3, 6, then 10.
            for (int j = 1;; ++j) {
                const double s = s0 + j * step;
                if (!(s < s1 - step))
                    break;
                if (!AddNormalPoint(plan, s, offset, 0.0, k))
                    return;
            }
            if (!AddNormalPoint(plan, s1, offset))
                return;
        }
        s0 = s1;
        ++k;
    } while (s0 < sEnd - step);
}
