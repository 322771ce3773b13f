// The plans drawn from the capped sections: the slope tops and toes, and the land taken by the
// riro. Both lay the centre line and the subgrade edges through the stakes and continue them
// through the earthwork deduction ranges, where no section was capped, from the alignment itself.

#include "alignment/pmzd_view.h"
#include "crosssection/hdm.h"
#include "crosssection/tables/section_tables.h"
#include "geometry/number_text.h"
#include "model/drawing_builder.h"
#include "model/model_host.h"
#include "platform/wait_cursor.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDeductionStep = 25.0;

// A side's subgrade edge: the outer edge of its last plate, the centre without plates.
void EdgePoint(const CZh& z, int left, double& x, double& y)
{
    const CArray<CZh::CBk>& plates = left ? z.leftPlates : z.rightPlates;
    x = plates.IsEmpty() ? z.x : plates[plates.GetSize() - 1].x;
    y = plates.IsEmpty() ? z.y : plates[plates.GetSize() - 1].y;
}

// The station without the zeros its decimals end in.
CString PlanStationText(CPmZdView& view, double station)
{
    CString text = view.FormatStation(station, 1, -100);
    StripTrailingZeros(text);
    return text;
}

// The polylines of a plan: the centre line, what the plan shows on each side, and the two
// subgrade edges.
struct PlanLines {
    int centre = -1;
    int sideLeft = -1;
    int sideRight = -1;
    int left = -1;
    int right = -1;

    void AddEdges(CDrawingBuilder& drawing, const CZh& z) const
    {
        double x = 0.0, y = 0.0;
        EdgePoint(z, 1, x, y);
        drawing.AddPolyLineVertex(x, y, 0.0, left);
        EdgePoint(z, 0, x, y);
        drawing.AddPolyLineVertex(x, y, 0.0, right);
    }

    void AddStake(CDrawingBuilder& drawing, const CZh& z) const
    {
        drawing.AddPolyLineVertex(z.x, z.y, 0.0, centre);
        AddEdges(drawing, z);
    }

    // A station inside a deduction range, evaluated on the alignment: the centre where its plan
    // position is known, the edges where its plates are; TRUE with the plates.
    BOOL AddEvaluated(CDrawingBuilder& drawing, CPmZdView& view, double station, CZh& z) const
    {
        z.Reset();
        z.station = station;
        if (view.EvaluatePlan(z, true))
            drawing.AddPolyLineVertex(z.x, z.y, 0.0, centre);
        if (!view.EvaluatePlateWidths(z))
            return FALSE;
        AddEdges(drawing, z);
        return TRUE;
    }
};

// The plans are drawn from capped sections: capped first where they are not; null after showing
// the failure, or where there is nothing to draw into.
CDrawingBuilder* CappedPlanDrawing(CHdm& model)
{
    CDrawingBuilder* drawing = model_host::MainDrawing();
    if (!drawing || !model_host::WholeLineModel())
        return nullptr;
    if (!model.m_bCapped && !model.CapSections(-1, FALSE)) {
        drawing->SetNoDrawingText(section_tables::kCappingFailed);
        return nullptr;
    }
    return drawing;
}

// A new plan drawing with its layers (the centre line's where asked) and its polylines opened,
// the two side layers named; FALSE, the drawing left empty, without sections to draw.
BOOL OpenPlan(CHdm& model, CDrawingBuilder& drawing, bool centreLayer, const char* sideLeft,
              const char* sideRight, PlanLines& lines)
{
    drawing.NewDrawing(10);
    if (section_tables::RangeCount(model) == 0)
        return FALSE;
    if (centreLayer)
        drawing.SetLayer("道路中线", -1, 1, 3, TRUE);
    drawing.SetLayer("左路基", -1, -1, 16, TRUE);
    drawing.SetLayer("右路基", -1, -1, 16, TRUE);
    lines.centre = drawing.AddPolyLine("道路中线");
    lines.sideLeft = drawing.AddPolyLine(sideLeft);
    lines.sideRight = drawing.AddPolyLine(sideRight);
    lines.left = drawing.AddPolyLine("左路基");
    lines.right = drawing.AddPolyLine("右路基");
    return TRUE;
}

} // namespace

void CHdm::DrawSlopeEdgePlan()
{
    CDrawingBuilder* drawing = CappedPlanDrawing(*this);
    if (!drawing)
        return;
    CWaitCursor wait;
    PlanLines lines;
    if (!OpenPlan(*this, *drawing, true, "左坡口坡脚", "右坡口坡脚", lines))
        return;
    CPmZdView& view = *model_host::WholeLineModel();
    bool interrupted = false;
    // A turned label keeps its leader on the same side when its kind is turned too.
    const int leaderKind = view.m_nPlanLabelDirection ? -4 : 4;

    for (int i = m_nCalcFirst; i <= m_nCalcLast; ++i) {
        const CDDmSj& r = m_arDDmSj[i];
        const CZh& z = r.m_Zh;
        lines.AddStake(*drawing, z);
        drawing->AddStationMark("中桩", z.x, z.y, PlanStationText(view, z.station), "", 2, z.azimuth - M_PI / 2, 1, 0.0);
        if (r.m_nCapKind < 0) {
            if (i < m_nCalcLast) {
                const double next = m_arDDmSj[i + 1].m_Zh.station;
                CZh inside;
                for (double s = z.station + kDeductionStep; s < next - 5.0; s += kDeductionStep)
                    lines.AddEvaluated(*drawing, view, s, inside);
            }
            interrupted = true;
            continue;
        }
        if (interrupted) {
            lines.sideLeft = drawing->AddPolyLine("左坡口坡脚");
            lines.sideRight = drawing->AddPolyLine("右坡口坡脚");
            interrupted = false;
        }
        if (!r.m_strCapError.IsEmpty()) {
            drawing->SetNoDrawingText(section_tables::kCappingFailed);
            return;
        }
        const section_tables::CAcrossStake across(z);
        for (int side : {1, 0}) {
            const CDataUnit& edge = side ? r.m_OuterL : r.m_OuterR;
            double x = 0.0, y = 0.0;
            across.PointAt(side ? -edge.x : edge.x, x, y);
            drawing->AddPolyLineVertex(x, y, 0.0, side ? lines.sideLeft : lines.sideRight);
            // Capping leaves a side without ground at its subgrade edge: nothing to label.
            if ((side ? r.m_arGroundL : r.m_arGroundR).IsEmpty())
                continue;
            drawing->AddStationMark("坡口坡脚标注", x, y, FormatDouble(edge.x, view.m_nDistanceDecimals),
                                    FormatDouble(edge.y, view.m_nElevationDecimals),
                                    side ? leaderKind : -leaderKind, z.azimuth, 0, 0.0);
            double ex = 0.0, ey = 0.0;
            EdgePoint(z, side, ex, ey);
            drawing->AddLine("坡口坡脚", x, y, ex, ey);
        }
    }
}

void CHdm::DrawLandUseMap()
{
    CDrawingBuilder* drawing = CappedPlanDrawing(*this);
    if (!drawing)
        return;
    CWaitCursor wait;
    PlanLines lines;
    if (!OpenPlan(*this, *drawing, false, "左占地界", "右占地界", lines))
        return;
    CPmZdView& view = *model_host::WholeLineModel();

    for (int i = m_nCalcFirst; i <= m_nCalcLast; ++i) {
        const CDDmSj& r = m_arDDmSj[i];
        const CZh& z = r.m_Zh;
        // A range is drawn from the stake before it; only a range the computation starts in is
        // drawn from its first stake inside.
        if (r.m_nCapKind < 0 && i != m_nCalcFirst)
            continue;
        lines.AddStake(*drawing, z);
        const section_tables::CAcrossStake across(z);
        for (int side : {1, 0}) {
            const double d = side ? r.m_dLandL : r.m_dLandR;
            if (d <= 0.001) {
                drawing->AddPolyLineVertex(z.x, z.y, 0.0, side ? lines.sideLeft : lines.sideRight);
                continue;
            }
            double x = 0.0, y = 0.0, ex = 0.0, ey = 0.0;
            across.PointAt(side ? -d : d, x, y);
            drawing->AddPolyLineVertex(x, y, 0.0, side ? lines.sideLeft : lines.sideRight);
            EdgePoint(z, side, ex, ey);
            drawing->AddLine("公路用地图", x, y, ex, ey);
            // Both labels read across the riro from right to left, each outside its boundary.
            drawing->AddText("用地标注", FormatDouble(d, view.m_nDistanceDecimals), x, y, side ? 10 : 11,
                             z.azimuth - M_PI / 2, 0);
        }
        drawing->AddStationMark("中桩", z.x, z.y, PlanStationText(view, z.station), "", 2, z.azimuth - M_PI / 2, 1, 0.0);

        const int range = std::abs(r.m_nCapKind) - 1;
        if (i == m_nCalcLast || r.m_nCapKind == 0 || range >= m_arFlKchQj.GetSize())
            continue;
        const double start = m_arFlKchQj[range].m_dStartStation;
        const double end = m_arFlKchQj[range].m_dEndStation;
        // No section stands inside the range: the boundary lies the widening of the stake before
        // it beyond the plates.
        const double widenLeft = GetSectionLandWidening(i, 1);
        const double widenRight = GetSectionLandWidening(i, 0);
        CZh inside;
        for (double s = std::max(start, z.station); s < end + 1e-6;) {
            if (lines.AddEvaluated(*drawing, view, s, inside)) {
                const section_tables::CAcrossStake insideAcross(inside);
                double x = 0.0, y = 0.0;
                insideAcross.PointAt(-(inside.leftWidth + widenLeft), x, y);
                drawing->AddPolyLineVertex(x, y, 0.0, lines.sideLeft);
                insideAcross.PointAt(inside.rightWidth + widenRight, x, y);
                drawing->AddPolyLineVertex(x, y, 0.0, lines.sideRight);
            }
            const auto markEnd = [&] {
                drawing->AddStationMark("中桩", inside.x, inside.y, PlanStationText(view, s), "", 1,
                                        inside.azimuth + M_PI / 2, 1, 0.0);
            };
            if (std::fabs(s - start) < 0.0001)
                markEnd();
            if (std::fabs(s - end) < 0.0001) {
                markEnd();
                break;
            }
            s += kDeductionStep;
            if (s - end > 0.0001)
                s = end;
        }
    }
}
