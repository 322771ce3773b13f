// The plan sheet of the whole line at true coordinates: intersection points, plate edges, station
// marks and structures, the centre line element by element with its parameters, control points
// and junctions.

#include "alignment/control_point_row.h"
#include "alignment/edge_line.h"
#include "alignment/jd_row.h"
#include "alignment/junction_records.h"
#include "alignment/plan_polyline.h"
#include "alignment/pm_element.h"
#include "alignment/pmzd_view.h"
#include "bridge/bridge.h"
#include "geometry/clothoid.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "model/drawing_builder.h"
#include "model/model_host.h"
#include "platform/wait_cursor.h"
#include "results/plan_station_pass.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const kSheetCentreLayer = "道路中线";
const char* const kElementLabelLayer = "曲线参数";

void DrawIntersectionLine(CPmZdView& plan, CDrawingBuilder& drawing, CPlanLabels& labels)
{
    const CArray<CPmZdView::CJd>& points = plan.m_arrJd;
    const int polyline = drawing.AddPolyLine("交点线");
    for (int i = 0; i < points.GetSize(); ++i) {
        const CPmZdView::CJd& jd = points[i];
        drawing.AddPolyLineVertex(jd.m_dX, jd.m_dY, 0.0, polyline);
        if (i > 0)
            labels.KeepClear(points[i - 1].m_dX, points[i - 1].m_dY, jd.m_dX, jd.m_dY);
        if (i == 0 || i + 1 == points.GetSize())
            continue;
        const CPmZdView::CJd& previous = points[i - 1];
        const CPmZdView::CJd& next = points[i + 1];
        const double in = AzimuthOf(previous.m_dX, previous.m_dY, jd.m_dX, jd.m_dY);
        const double deflection =
            AngleDifference(in, AzimuthOf(jd.m_dX, jd.m_dY, next.m_dX, next.m_dY), 0);
        // NaN counts as unset as well.
        const CString station =
            jd.m_dStation > -1e9 ? plan.FormatStation(jd.m_dStation, 1, -100) : CString();
        labels.AddFixedMark("交点", jd.m_dX, jd.m_dY, jd.m_strName, station,
                            deflection < 0.0 ? 2 : 1, in + deflection / 2.0);
    }
}

void DrawPlateEdgeLines(CPmZdView& plan, CDrawingBuilder& drawing)
{
    for (int side = 0; side < 2; ++side) {
        const CArray<CPmZdView::CBzhHdm::CBk>& plates =
            side == 0 ? plan.m_BzhHdm.m_arrLeft : plan.m_BzhHdm.m_arrRight;
        CArray<CDlBx>& lines = side == 0 ? plan.m_arrDlBxLeft : plan.m_arrDlBxRight;
        for (int i = 0; i < plates.GetSize() && i < lines.GetSize(); ++i)
            if (plates[i].m_bShown)
                lines[i].DrawEdgeLine(drawing);
    }
}

// The chord step along a clothoid: finer where its sharper end bends more.
double SheetClothoidStep(const CPmZdView& plan, const CPmZdView::CPmElement& element)
{
    if (!plan.m_bAutoStep)
        return SamplingStep(0, plan.m_dClothoidStep);
    const double radius = std::min({element.m_dStartRadius, element.m_dEndRadius, kInfiniteRadius});
    return std::max(1.0, 0.1 * std::sqrt(radius));
}

void DrawClothoidElement(CPmZdView& plan, CDrawingBuilder& drawing,
                         const CPmZdView::CPmElement& element, const CPmZdView::CPmElement& next)
{
    const int polyline = drawing.AddPolyLine(kSheetCentreLayer);
    drawing.AddPolyLineVertex(element.m_dStartX, element.m_dStartY, 0.0, polyline);
    CClothoid& clothoid = plan.m_Clothoid;
    clothoid.SetByLengthRadii(element.m_dLength, element.m_dStartRadius, element.m_dEndRadius,
                              element.m_nTurn);
    clothoid.SetStartPoint(element.m_dStartX, element.m_dStartY, element.m_dStartAzimuth);
    const double step = SheetClothoidStep(plan, element);
    // Counted, not summed, so that rounding adds no vertex just short of the end.
    for (int k = 1; k * step < element.m_dLength; ++k) {
        double x = 0.0, y = 0.0, azimuth = 0.0;
        if (clothoid.GetPointAt(k * step, &x, &y, &azimuth).IsEmpty())
            drawing.AddPolyLineVertex(x, y, 0.0, polyline);
    }
    clothoid.Reset();
    drawing.AddPolyLineVertex(next.m_dStartX, next.m_dStartY, 0.0, polyline);
}

// Every element as it is (line, arc or chorded clothoid), its length, radius or parameter
// written along it at its middle.
void DrawCentreLineElements(CPmZdView& plan, CDrawingBuilder& drawing, CPlanLabels& labels)
{
    const CArray<CPmZdView::CPmElement>& chain = plan.m_arrPmElement;
    const int decimals = plan.m_nDistanceDecimals;
    for (int i = 0; i + 1 < chain.GetSize(); ++i) {
        const CPmZdView::CPmElement& element = chain[i];
        const CPmZdView::CPmElement& next = chain[i + 1];
        CZh middle;
        middle.station = element.m_dStartMileage + element.m_dLength / 2.0;
        plan.EvaluatePlan(middle, false);
        if (element.m_cType == 'Z')
            drawing.AddLine(kSheetCentreLayer, element.m_dStartX, element.m_dStartY,
                            next.m_dStartX, next.m_dStartY);
        else if (element.m_cType == 'Y')
            drawing.AddArcFromTangent(kSheetCentreLayer, element.m_dStartX, element.m_dStartY,
                                      next.m_dStartX, next.m_dStartY, element.m_dStartRadius,
                                      element.m_dStartAzimuth, element.m_nTurn);
        else
            DrawClothoidElement(plan, drawing, element, next);
        labels.AddTextAlong(kElementLabelLayer, PlanElementLabel(element, decimals), middle.x,
                            middle.y, 12, middle.azimuth);
    }
}

void DrawSheetControlPoints(CPmZdView& plan, CDrawingBuilder& drawing)
{
    if (!plan.m_bControlPointsDone && !plan.CheckControlPoints())
        return;
    for (const CPmZdView::CKzd& point : plan.m_arrKzd) {
        if (!HasPlanPlace(point))
            continue;
        drawing.AddControlPoint(point.m_strName, 1, point.m_dX, point.m_dY,
                                FormatDouble(point.m_dH, plan.m_nElevationDecimals), -1.0, -1.0,
                                -1.0);
    }
}

// A faulty junction row is left out; the notice over the drawing names each one, and each culvert
// the station list left out, so that the sheet does not pass for complete.
void DrawSheetJunctions(CPmZdView& plan, CDrawingBuilder& drawing)
{
    CString skipped;
    for (int i = 0; i < plan.m_arrJchk.GetSize(); ++i) {
        const CPmZdView::CJchk& junction = plan.m_arrJchk[i];
        if (junction.Draw(&plan, drawing))
            continue;
        if (!skipped.IsEmpty())
            skipped += "；";
        skipped += "第" + FormatInt(i + 1) + "行交叉口数据有误：" + junction.m_strError;
    }
    CQhData::SetLeftOutNotice(drawing, plan.m_QhData.m_arrLeftOut, skipped);
}

} // namespace

CString PlanElementLabel(const CPmZdView::CPmElement& element, int decimals)
{
    CString label;
    if (element.m_cType == 'Z')
        label.Format("L=%.*f", decimals, element.m_dLength);
    else if (element.m_cType == 'Y')
        label.Format("R=%.*f", decimals, element.m_dStartRadius);
    else
        label.Format("A=%.*f", decimals, element.m_dA);
    return label;
}

bool HasPlanPlace(const CPmZdView::CKzd& point)
{
    return !point.m_strX.IsEmpty() || point.m_dStation > -1e9;
}

BOOL CPmZdView::DrawPlanSheet(int mode)
{
    CWaitCursor wait;
    CDrawingBuilder* drawing = model_host::MainDrawing();
    if (!drawing)
        return FALSE;
    if (!m_bWholeLineDone && !ComputeWholeLine())
        return FALSE;
    if (m_arrPmElement.GetSize() < 2)
        return FALSE;
    drawing->NewDrawing(10);
    CPlanLabels labels(*drawing);
    if (m_nPlanDataType == 0 && !m_arrJd.IsEmpty())
        DrawIntersectionLine(*this, *drawing, labels);
    const bool tracedEdges = m_BzhHdm.m_nWidthType == 0;
    if (!tracedEdges)
        DrawPlateEdgeLines(*this, *drawing);

    // Mode 1 is the sheet for the structures' details: culverts name their structure points, and
    // the bridges of the bridge manager stand on the piers placed there. Their points go
    // unnumbered: at the sheet's scale a number is taller than a pile and would hide the pier and
    // the road; the bridge's own plan numbers them.
    CBridge* bridges = mode == 1 ? model_host::BridgeModel() : nullptr;
    CPlateEdgeTrace trace;
    trace.labels = &labels;
    CPlanPlateEdges edges(*this, *drawing, trace);
    for (int i = 0; i < m_arrZh.GetSize(); ++i) {
        if (!(m_arrZh[i].doneFlags & CZh::DonePlan))
            continue;
        if (tracedEdges)
            edges.AddStation(m_arrZh[i], i > 0 ? &m_arrZh[i - 1] : nullptr,
                             i + 1 < m_arrZh.GetSize() ? &m_arrZh[i + 1] : nullptr);
        DrawPlanStationMark(*this, *drawing, labels, m_arrZh[i], mode == 1 ? 1 : 0, nullptr,
                            bridges);
    }
    const int marksBeforeBridges = drawing->GetStationMarkCount();
    if (bridges && !bridges->m_aQl.IsEmpty() && !bridges->DrawBridgePlan(-1, 0, 0))
        return FALSE;
    labels.TakeMarksDrawnSince(marksBeforeBridges);

    DrawCentreLineElements(*this, *drawing, labels);
    labels.Draw();
    DrawSheetControlPoints(*this, *drawing);
    DrawSheetJunctions(*this, *drawing);
    drawing->ZoomAll();
    return TRUE;
}
