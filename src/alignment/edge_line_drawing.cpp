// An edge line drawn as one polyline on the layer of its plate: change points joined by their
// laws, transitions sampled along the plan, constant runs following the plan elements.

#include "alignment/edge_line.h"

#include "alignment/plan_polyline.h"
#include "alignment/pm_element.h"
#include "model/drawing_builder.h"

#include <cmath>

namespace {

// These kinds define the offset as a function of station, not a shape in plan, so their course
// between change points has to be worked out.
bool IsTransition(int kind)
{
    return kind >= 0 && kind <= 2;
}

} // namespace

// For each change point the segment leading to it is drawn first, then its own vertex. Straights
// and arcs add nothing in between: the bulge on the starting vertex carries the arc.
int CDlBx::DrawEdgeLine(CDrawingBuilder& view)
{
    if (!m_pOwner)
        return 0;
    CPmZdView& owner = *m_pOwner;
    if (!m_bBuilt) {
        const CString message = BuildElements();
        if (!message.IsEmpty()) {
            view.SetNoDrawingText(message);
            return 0;
        }
    }
    const CArray<CPmZdView::CPmElement>& chain = owner.m_arrPmElement;
    const int count = m_arrElements.GetSize();
    // An empty polyline would stay in the drawing and in what goes to CAD.
    if (count == 0 || chain.GetSize() < 2)
        return 0;

    const double step = SamplingStep(owner.m_bAutoStep, owner.m_dEdgeLineStep);
    const double lineStart = chain[0].m_dStartMileage;
    const double lineEnd = chain[chain.GetSize() - 1].m_dStartMileage;
    CPlanPolyline polyline(view, m_strPlateName);
    CZh zh;
    for (int i = 0; i < count; ++i) {
        const CDlBxElement& point = m_arrElements[i];
        if (point.m_dStation < lineStart - step)
            continue;
        if (i > 0) {
            const CDlBxElement& from = m_arrElements[i - 1];
            const double s0 = from.m_dStation;
            if (point.m_dStation - s0 > 1.1) {
                if (s0 > lineEnd)
                    return 1;
                if (IsTransition(from.m_nKind)) {
                    if (point.m_dStation - s0 <= 5.0 ||
                        std::fabs(from.m_dOffset - point.m_dOffset) >= 0.001) {
                        for (int j = 1;; ++j) {
                            zh.station = s0 + j * step;
                            // Sampling stops at least one step before the next change point, which
                            // adds its own vertex. From 100 to 120 with step 5 the samples are 105
                            // and 110.
                            if (!(zh.station < point.m_dStation - step))
                                break;
                            double offset = 0.0;
                            double x = 0.0;
                            double y = 0.0;
                            // The plan must be evaluated first, because GetOffsetAt refuses a
                            // record without it. A failure ends the sampling of this segment only.
                            if (!owner.EvaluatePlan(zh, false) || !GetOffsetAt(zh, offset, x, y))
                                break;
                            polyline.AddVertex(x, y, 0.0);
                        }
                    } else {
                        polyline.FollowPlan(owner, from.m_dOffset, s0, point.m_dStation,
                                            from.m_nPlanElement, step);
                    }
                }
            }
        }
        double bulge = 0.0;
        // Bulge is the tangent of a quarter of the swept angle, which is length over radius, and
        // is negative for a right turn: a right half circle gives -1. The last point starts no
        // segment and stays at 0.
        if (point.m_nKind == 4 && i < count - 1)
            bulge = -point.m_nTurn * std::tan(point.m_dLength / std::fabs(point.m_dRadius) / 4.0);
        polyline.AddVertex(point.m_dX, point.m_dY, bulge);
    }
    return 1;
}
