// The plan sheet of the whole line: the edge lines of the plates and the centre line, each
// following the plan elements as one polyline.

#include "alignment/pmzd_view.h"
#include "alignment/plan_polyline.h"
#include "alignment/pm_element.h"
#include "model/drawing_builder.h"
#include "model/model_host.h"

namespace {

// The centre line from the start of the line to its end, as one polyline on the layer.
void AddCentreLine(CPmZdView& plan, CDrawingBuilder& drawing, const CString& layer)
{
    const CArray<CPmZdView::CPmElement>& chain = plan.m_arrPmElement;
    const double start = chain[0].m_dStartMileage;
    const double end = chain[chain.GetSize() - 1].m_dStartMileage;
    CPlanPolyline polyline(drawing, layer);
    if (!polyline.AddNormalPoint(plan, start, 0.0))
        return;
    polyline.FollowPlan(plan, 0.0, start, end, 0,
                        SamplingStep(plan.m_bAutoStep, plan.m_dClothoidStep));
    polyline.AddNormalPoint(plan, end, 0.0);
}

} // namespace

BOOL CPmZdView::DrawPlanSheet(int /*mode*/)
{
    CDrawingBuilder* drawing = model_host::MainDrawing();
    // A plan computed here has started the plan drawing already; without a plan nothing is drawn.
    if (!drawing || GetPlanElementCount() < 2)
        return FALSE;
    model_host::StartPlanDrawing();
    if (m_BzhHdm.m_nWidthType == 1) {
        for (int side = 1; side >= 0; --side) {
            const CArray<CBzhHdm::CBk>& plates = side == 1 ? m_BzhHdm.m_arrLeft : m_BzhHdm.m_arrRight;
            CArray<CDlBx>& lines = side == 1 ? m_arrDlBxLeft : m_arrDlBxRight;
            for (int i = 0; i < plates.GetSize() && i < lines.GetSize(); ++i)
                if (plates[i].m_bShown)
                    lines[i].DrawEdgeLine(*drawing);
        }
    }
    AddCentreLine(*this, *drawing, "道路中线");
    drawing->ZoomAll();
    return TRUE;
}
