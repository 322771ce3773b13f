// The layered drawings: a capped section with its back-cut lines and layer lines, and the traces
// of a layer's edges across the line in plan.

#include "inspection/jc_model.h"

#include "alignment/pmzd_view.h"
#include "crosssection/section_record.h"
#include "geometry/plane_geometry.h"
#include "geometry/printf_number.h"
#include "model/drawing_builder.h"
#include "model/model_host.h"
#include "platform/prefetch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// A layer line as polylines, a new one wherever no segment joins two points; each point is
// placed by the function given.
template <class Place>
void DrawLayerPieces(CDrawingBuilder& view, const char* layer, const CArray<CDataUnit>& points, Place place)
{
    // A break between the second and third of four points gives two polylines of two vertices. No
    // polyline index is kept and the vertices pass -1, so the order of the calls alone ties a
    // vertex to its piece.
    for (int k = 0; k < points.GetSize(); ++k) {
        if (k == 0 || !CJcModel::CFcx::Joined(points[k - 1], points[k]))
            view.AddPolyLine(layer);
        double x = 0.0, y = 0.0;
        place(points[k], x, y);
        view.AddPolyLineVertex(x, y, 0.0, -1);
    }
}

// The text height of the section drawings: their scale and text size setting.
double SectionTextHeight(const CDrawingBuilder& view)
{
    const double* scale = model_host::SectionDrawingValue(0);
    const double* size = model_host::SectionDrawingValue(2);
    // A scale of 200 and a size of 2 give 200 / 10000 * 3 * 1.8 = 0.108. Each setting falls back
    // to the view's own value separately when it is null.
    return (scale ? *scale : view.GetScale()) / 10000.0 * ((size ? *size : view.GetTextHeight()) + 1.0) * 1.8;
}

} // namespace

// Elevation runs along the drawing's x and distance across along its y, left being negative. With
// x0 = -100 and y0 = 0, a point 5 out at elevation 102 lands at (2, -5) on the left and (2, 5) on
// the right. The result is 1 when at least one side has the layer.
int CJcModel::DrawSectionLayerLine(int section, int layer, double x0, double y0, CDrawingBuilder* view) const
{
    if (!view || section < 0 || section >= m_sections.GetSize())
        return 0;
    const CFcDm& layered = m_sections[section];
    const CFcx* left = layered.Layer(true, layer);
    const CFcx* right = layered.Layer(false, layer);
    if (left)
        DrawLayerPieces(*view, "横断面左分层线", left->m_points, [&](const CDataUnit& p, double& x, double& y) {
            x = x0 + p.y;
            y = y0 - p.x;
        });
    if (right)
        DrawLayerPieces(*view, "横断面右分层线", right->m_points, [&](const CDataUnit& p, double& x, double& y) {
            x = x0 + p.y;
            y = y0 + p.x;
        });
    return left || right ? 1 : 0;
}

void CJcModel::PrefetchDrawnSection(int section) const
{
    // The records of a layering of thousands of sections lie far beyond the cache, and a drawing
    // reads them line by line, each read waiting on the one before. The layers of the section
    // after are asked for too, so that where their lines lie is read from the cache when it comes
    // to be drawn.
    if (section < 0 || section >= m_sections.GetSize())
        return;
    // Only the layer arrays of the section after are fetched. Their point arrays wait for the next
    // call, since finding them means reading those very layer records.
    if (section + 1 < m_sections.GetSize()) {
        const CFcDm& after = m_sections[section + 1];
        for (const CArray<CFcx>* layers : {&after.m_leftLayers, &after.m_rightLayers})
            PrefetchBytes(layers->GetData(), static_cast<size_t>(layers->GetSize()) * sizeof(CFcx));
    }
    const CFcDm& layered = m_sections[section];
    const CHdm::CDDmSj& record = *layered.m_section;
    PrefetchBytes(&record, sizeof record);
    const auto points = [](const CArray<CDataUnit>& line) {
        PrefetchBytes(line.GetData(), static_cast<size_t>(line.GetSize()) * sizeof(CDataUnit));
    };
    for (const CArray<CDataUnit>* line :
         {&record.m_arClearL, &record.m_arClearR, &record.m_arSurfaceL, &record.m_arSurfaceR, &record.m_arSideL,
          &record.m_arSideR, &record.m_arOuterL, &record.m_arOuterR, &layered.m_leftBackCut, &layered.m_rightBackCut})
        points(*line);
    for (const CArray<CFcx>* layers : {&layered.m_leftLayers, &layered.m_rightLayers})
        for (const CFcx& layer : *layers)
            points(layer.m_points);
}

void CJcModel::DrawLayeredSection(int section, double x0, double y0, CDrawingBuilder* view) const
{
    if (!view || section < 0 || section >= m_sections.GetSize())
        return;
    const CFcDm& layered = m_sections[section];
    // The record is read only; its accessors are not const.
    CHdm::CDDmSj& record = const_cast<CHdm::CDDmSj&>(*layered.m_section);
    CPmZdView* line = model_host::WholeLineModel();
    for (const bool left : {true, false}) {
        const int side = left ? 1 : 0;
        // A side without ground points is left out entirely, its design line and labels included.
        if (record.Ground(side).IsEmpty())
            continue;
        const double sign = left ? -1.0 : 1.0;
        // Returns the polyline's index so that the side slope can be added to the design line
        // further down.
        auto polyline = [&](const char* layer, const CArray<CDataUnit>& points) {
            const int index = view->AddPolyLine(layer);
            for (int k = 0; k < points.GetSize(); ++k)
                view->AddPolyLineVertex(x0 + points[k].y, y0 + sign * points[k].x, 0.0, index);
            return index;
        };
        // The side is numbered in two ways here: the record's accessors take 1 for left and 0 for
        // right, DrawGreenBelt takes 1 and 2.
        if (line)
            line->DrawGreenBelt(record.m_Zh, left ? 1 : 2, x0, y0, view);
        polyline("横断面清表线", record.Clear(side));
        const CArray<CDataUnit>& backCut = left ? layered.m_leftBackCut : layered.m_rightBackCut;
        if (!backCut.IsEmpty())
            polyline("反挖边坡线", backCut);
        const char* designLayer = left ? "横断面左设计线" : "横断面右设计线";
        const CArray<CDataUnit>& design = record.Surface(side);
        const int designLine = polyline(designLayer, design);

        const int lane = !line ? -1 : left ? line->m_BzhHdm.m_nLeftCarriageway : line->m_BzhHdm.m_nRightCarriageway;
        const CArray<CZh::CBk>& plates = left ? record.m_Zh.leftPlates : record.m_Zh.rightPlates;
        const CArray<CPmZdView::CBzhHdm::CBk>* standard =
            line ? &(left ? line->m_BzhHdm.m_arrLeft : line->m_BzhHdm.m_arrRight) : nullptr;
        // The order of these tests matters: standard is null only without a whole line, and lane
        // is then -1, so the first test stops before it is dereferenced. Carriageways up to 1.0
        // wide get no label.
        if (lane >= 0 && lane < plates.GetSize() && lane < standard->GetSize() && plates[lane].width > 1.0) {
            const CZh::CBk& plate = plates[lane];
            // offset and level belong to the plate's outer edge, so the inner edge is worked back
            // from them. Offset 8, width 3.5, level 100 and crossfall -0.02 give an inner edge at
            // 4.5 and 100.07.
            const double innerD = plate.offset - plate.width;
            const double innerZ = plate.level - plate.width * plate.crossfall;
            // The label runs from the inner to the outer edge, which is towards negative y on the
            // left, hence the changed sign of the crossfall there.
            view->AddSlopeLabel((*standard)[lane].m_strName + "横坡", x0 + innerZ, y0 + sign * innerD, x0 + plate.level,
                                y0 + sign * plate.offset, left ? -plate.crossfall : plate.crossfall);
        }

        // Without design points the edge falls back to the centre line at the record's elevation,
        // so the label and the first slope segment still have a start.
        CDataUnit edge{0.0, record.m_Zh.elevation};
        if (!design.IsEmpty())
            edge = design[design.GetSize() - 1];
        view->AddElevationLabel("路基边缘平距高程标注", x0 + edge.y, y0 + sign * edge.x, edge.x, edge.y, 1);

        const CArray<CDataUnit>& slope = record.SideLine(side);
        CDataUnit previous = edge;
        for (int k = 0; k < slope.GetSize(); ++k) {
            const CDataUnit& p = slope[k];
            // The slope points are added to the design line's own polyline, so surface and slope
            // form one line running on from the edge.
            view->AddPolyLineVertex(x0 + p.y, y0 + sign * p.x, 0.0, designLine);
            // A ratio is written only where the segment rises or falls by more than 1.5: from 100
            // to 103 it is, from 100 to 101 it is not.
            if (std::fabs(p.y - previous.y) > 1.5)
                DrawSlopeRatioLabel(sign * previous.x, previous.y, sign * p.x, p.y, x0, y0, 0, view);
            previous = p;
        }

        const CDataUnit& catchPoint = record.OuterPoint(side);
        // A distance of 0.001 or less counts as no catch point, and the label is left out.
        if (catchPoint.x > 0.001)
            view->AddElevationLabel("坡口坡脚标注", x0 + catchPoint.y, y0 + sign * catchPoint.x, catchPoint.x,
                                    catchPoint.y, 1);
        // The outer ditch and the slope beyond it continue the design line of a fill side; a cut
        // side's intercepting ditch lies beyond the cut and outside the fill.
        if (!record.IsCut(side) && !record.Outer(side).IsEmpty())
            polyline(designLayer, record.Outer(side));

        const CArray<CDataUnit>& wall = left ? record.m_arWallL : record.m_arWallR;
        if (!wall.IsEmpty()) {
            const bool whole = record.WallKind(side) > 0;
            int piece = view->AddPolyLine("横断面挡墙");
            for (int k = 0; k < wall.GetSize(); ++k) {
                // Unless the wall is whole, a point with x above 1e6 is a separator: it is not
                // drawn, and the points after it go to a new polyline. Drawing it would send a
                // line far off the section.
                if (!whole && wall[k].x > 1e6) {
                    piece = view->AddPolyLine("横断面挡墙");
                    continue;
                }
                view->AddPolyLineVertex(x0 + wall[k].y, y0 + sign * wall[k].x, 0.0, piece);
            }
        }
    }

    // AddToDrawing is given y0 before x0, the reverse of the other drawing calls here.
    for (int k = 0; k < record.m_arExtraLine.GetSize(); ++k)
        record.m_arExtraLine[k].AddToDrawing(y0, x0, FALSE, view);

    const double h = SectionTextHeight(*view);
    const int decimals = line ? line->m_nElevationDecimals : 3;
    const double hsj = record.m_dDesignElev;
    const double hdm = record.m_dGroundElev;
    // "Hsj=%.*f  Hdm=%.*f  Hw=%.*f" (Ht for a fill), spelt without parsing the format: a sheet
    // draws a section for every station it checks.
    CString heights("Hsj=");
    AppendPrintfFixed(heights, hsj, decimals);
    heights += "  Hdm=";
    AppendPrintfFixed(heights, hdm, decimals);
    // A design elevation of 98.5 over ground at 100 is a cut, written "Hw" with 1.5. Equal
    // elevations fall to the other branch and read "Ht" with zero.
    if (hsj - hdm < 0) {
        heights += "  Hw=";
        AppendPrintfFixed(heights, std::fabs(hsj - hdm), decimals);
    } else {
        heights += "  Ht=";
        AppendPrintfFixed(heights, hsj - hdm, decimals);
    }
    // Finds the level below which the texts can stand: the lower of ground and design elevation at
    // the centre, lowered to the first clearing point if that lies deeper. The right side's
    // clearing line is asked only when the left has none.
    double base = std::min(hdm, hsj);
    if (!record.Clear(1).IsEmpty())
        base = std::min(base, record.Clear(1)[0].y);
    else if (!record.Clear(0).IsEmpty())
        base = std::min(base, record.Clear(0)[0].y);
    const CString station = line ? line->FormatStation(record.m_Zh.station, 1, -100) : CString();
    // With elevation along x, subtracting text heights moves down: the centre line starts 2
    // heights under the base, the station text stands at 4 and the heights text at 5.
    view->AddText("横断面桩号", station, x0 + base - 4 * h, y0, 3, 0.0, 1);
    view->AddText("横断面面积", heights, x0 + base - 5 * h, y0, 3, 0.0, 1);
    view->AddLine("横断面中线", x0 + base - 2 * h, y0, x0 + std::max(hdm, hsj) + 2 * h, y0);
}

int CJcModel::DrawPlanLayerLines(int section, int layer, CDrawingBuilder* view) const
{
    if (!view || section < 0 || section >= m_sections.GetSize())
        return 0;
    const CFcDm& layered = m_sections[section];
    const CZh& zh = layered.m_section->m_Zh;
    CPmZdView* line = model_host::WholeLineModel();
    // Points to the right of the line's direction. With an azimuth of 0 the cosine is 0 and the
    // sine 1, so a right point 5 out lies at zh.y + 5 and a left one at zh.y - 5.
    const double across = zh.azimuth + std::numbers::pi / 2;
    view->AddStationMark("断面桩号", zh.x, zh.y, line ? line->FormatStation(zh.station, 1, -100) : CString(), "", 1,
                         zh.azimuth - std::numbers::pi / 2, 1, 0.0);
    const CFcx* left = layered.Layer(true, layer);
    const CFcx* right = layered.Layer(false, layer);
    // PolarPoint's arithmetic with the direction's cosine and sine taken once for the section.
    const double cosine = std::cos(across), sine = std::sin(across);
    if (left)
        DrawLayerPieces(*view, "平面左分层线", left->m_points, [&](const CDataUnit& p, double& x, double& y) {
            x = zh.x + -p.x * cosine;
            y = zh.y + -p.x * sine;
        });
    if (right)
        DrawLayerPieces(*view, "平面右分层线", right->m_points, [&](const CDataUnit& p, double& x, double& y) {
            x = zh.x + p.x * cosine;
            y = zh.y + p.x * sine;
        });
    // The station mark has been drawn by now in either case; 0 only says that neither side has
    // this layer.
    return left || right ? 1 : 0;
}

BOOL CJcModel::DrawLayering(CDrawingBuilder* view)
{
    // The view is tested first, so no layering is built without one, and the drawing is begun only
    // once the layering is ready.
    if (!view || (!m_layeringReady && !BuildLayering()))
        return FALSE;
    view->NewDrawing(18);
    const CHdm* hdm = model_host::CrossSectionModel();
    // A missing or non-positive spacing becomes 50; with zero the sections would be drawn over one
    // another.
    const double spacing = hdm && hdm->m_dDrawSpacing > 0 ? hdm->m_dDrawSpacing : 50.0;
    double d = 0.0;
    for (int s = 0; s < m_sections.GetSize(); ++s) {
        const CFcDm& layered = m_sections[s];
        // Shifts each section so that its design elevation falls on d. With a spacing of 50, the
        // second section at design elevation 105 gets x0 = -50 - 105 = -155, and its elevation 105
        // lands at -50.
        const double x0 = d - layered.m_section->m_dDesignElev;
        // Asks for the next section while this one is being drawn. After the last section the
        // index is out of range, which PrefetchDrawnSection takes as nothing to do.
        PrefetchDrawnSection(s + 1);
        DrawLayeredSection(s, x0, 0.0, view);
        // The sides can differ in their number of layers; the larger count is used, and
        // DrawSectionLayerLine leaves out the side that has no such layer.
        const int layers = std::max(layered.m_leftLayers.GetSize(), layered.m_rightLayers.GetSize());
        for (int layer = 0; layer < layers; ++layer)
            DrawSectionLayerLine(s, layer, x0, 0.0, view);
        // Going down in x stacks the sections below one another in grid-free order of station, the
        // first at the top.
        d -= spacing;
    }
    return TRUE;
}
