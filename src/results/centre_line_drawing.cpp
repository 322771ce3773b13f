// The centre line of the plan as the drawings show it: straights and arcs as such, clothoids as
// polylines, a mark at every junction of two elements and at both ends, and for a plan entered by
// intersection points the line through them with a mark at every turn.

#include "alignment/jd_row.h"
#include "alignment/plan_polyline.h"
#include "alignment/pm_element.h"
#include "alignment/pmzd_view.h"
#include "model/drawing_builder.h"
#include "model/model_host.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const kCentreLineLayer = "平面道路中线";
const char* const kBoldCentreLineLayer = "道路中线加粗";
const char* const kMainPointLayer = "曲线主点";

// The chord step along a clothoid. The automatic step grows with the sharper of its radii, so
// that a flat spiral is not drawn with thousands of vertices; the stored step goes through the
// same guard as every sampled drawing, since a project file may hold no positive number.
double ClothoidStep(const CPmZdView& plan, const CPmZdView::CPmElement& element)
{
    if (!plan.m_bAutoStep)
        return SamplingStep(0, plan.m_dClothoidStep);
    const double radius = std::min(element.m_dStartRadius, element.m_dEndRadius);
    return std::min(5.0, std::max(1.0, 0.05 * std::sqrt(radius)));
}

void DrawIntersectionPoints(CPmZdView& plan, CDrawingBuilder& drawing)
{
    const CArray<CPmZdView::CJd>& points = plan.m_arrJd;
    drawing.AddPolyLine("交点线");
    for (const CPmZdView::CJd& jd : points)
        drawing.AddPolyLineVertex(jd.m_dX, jd.m_dY, 0.0, -1);
    for (int i = 1; i + 1 < points.GetSize(); ++i) {
        const CPmZdView::CJd& jd = points[i];
        const int kind = jd.m_dDeflection < 0.0 ? 2 : 1;
        // NaN counts as unset as well.
        if (jd.m_dStation > -1e9)
            drawing.AddStationMark("交点", jd.m_dX, jd.m_dY, jd.m_strName,
                                   plan.FormatStation(jd.m_dStation, 1, -100), kind,
                                   jd.m_dLegAzimuth - jd.m_dDeflection / 2.0, 1, 0.0);
        else
            drawing.AddStationMark("交点", jd.m_dX, jd.m_dY, jd.m_strName, "", kind,
                                   jd.m_dLegAzimuth + jd.m_dDeflection / 2.0, 1, 0.0);
    }
}

void DrawClothoid(CPmZdView& plan, CDrawingBuilder& drawing, const CString& layer,
                  CPmZdView::CPmElement& element, const CPmZdView::CPmElement& next)
{
    drawing.AddPolyLine(layer);
    drawing.AddPolyLineVertex(element.m_dStartX, element.m_dStartY, 0.0, -1);
    const double step = ClothoidStep(plan, element);
    // Counted, not summed, so that no rounding adds a vertex just short of the end.
    for (int k = 1; k * step < element.m_dLength; ++k) {
        double x = 0.0;
        double y = 0.0;
        double azimuth = 0.0;
        if (element.m_Clothoid.GetPointAt(k * step, &x, &y, &azimuth).IsEmpty())
            drawing.AddPolyLineVertex(x, y, 0.0, -1);
    }
    drawing.AddPolyLineVertex(next.m_dStartX, next.m_dStartY, 0.0, -1);
}

void AddMainPoint(CPmZdView& plan, CDrawingBuilder& drawing, const CString& name,
                  const CPmZdView::CPmElement& element)
{
    drawing.AddStationMark(kMainPointLayer, element.m_dStartX, element.m_dStartY, name,
                           plan.FormatStation(element.m_dStartMileage, 1, -100), 4,
                           element.m_dStartAzimuth, 1, 0.0);
}

} // namespace

void CPmZdView::DrawCenterLine(int /*currentIndex*/, BOOL bold)
{
    CDrawingBuilder* drawing = model_host::MainDrawing();
    if (!drawing || GetPlanElementCount() == 0)
        return;
    drawing->SetLayer("当前线元", -1, 1, 16, TRUE);
    drawing->SetLayer("当前交点", -1, 1, -1, TRUE);
    CString layer = kCentreLineLayer;
    if (bold) {
        layer = kBoldCentreLineLayer;
        drawing->SetLayer(layer, -1, 1, 16, TRUE);
    } else if (m_nPlanDataType == 0 && m_arrJd.GetSize() > 0) {
        DrawIntersectionPoints(*this, *drawing);
    }

    CArray<CPmElement>& chain = m_arrPmElement;
    const int count = chain.GetSize();
    if (count < 2)
        return;
    for (int i = 0; i + 1 < count; ++i) {
        CPmElement& element = chain[i];
        const CPmElement& next = chain[i + 1];
        if (i > 0) {
            const char name[] = {chain[i - 1].m_cType, element.m_cType, '\0'};
            AddMainPoint(*this, *drawing, name, element);
        }
        if (element.m_cType == 'Z')
            drawing->AddLine(layer, element.m_dStartX, element.m_dStartY, next.m_dStartX,
                             next.m_dStartY);
        else if (element.m_cType == 'Y')
            drawing->AddArcFromTangent(layer, element.m_dStartX, element.m_dStartY,
                                       next.m_dStartX, next.m_dStartY, element.m_dStartRadius,
                                       element.m_dStartAzimuth, element.m_nTurn);
        else
            DrawClothoid(*this, *drawing, layer, element, next);
    }
    AddMainPoint(*this, *drawing, "QD", chain[0]);
    AddMainPoint(*this, *drawing, "ZD", chain[count - 1]);
}
