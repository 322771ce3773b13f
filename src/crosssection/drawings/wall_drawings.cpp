// The reference drawings beside the wall tables: a library wall's shape, a placement row's start
// and end walls each over the section it stands on, a face wall on its reference slope, and how a
// retaining wall joins the riro and the ground.

#include "crosssection/drawings/section_drawing_parts.h"

#include "alignment/pmzd_view.h"
#include "alignment/station_records.h"
#include "crosssection/hdm.h"
#include "geometry/number_text.h"
#include "model/drawing_builder.h"
#include "model/model_host.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Insertion and exposed points are marked pointing up the page.
constexpr double kWallMarkDirection = 1.570796326794895;

// The label unit of a template drawing: one text height in metres.
double WallLabelUnit(const CDrawingBuilder& drawing)
{
    return drawing.GetScale() / 10000.0 * drawing.GetTextHeight();
}

void AddWallMark(CDrawingBuilder& drawing, const char* layer, double x, double y)
{
    drawing.AddStationMark(layer, x, y, "", "", 3, kWallMarkDirection, 1, 0.0);
}

// A new template drawing of the main view for row index of a table of count rows; null, with
// nothing more drawn, without a view or for a row outside the table, where the grid's blank row
// past the end asks for a row to be chosen.
CDrawingBuilder* StartWallSketch(int index, int count)
{
    CDrawingBuilder* drawing = model_host::MainDrawing();
    if (!drawing)
        return nullptr;
    drawing->NewDrawing(19);
    if (index < 0)
        return nullptr;
    if (index >= count) {
        AskForATableRow(*drawing);
        return nullptr;
    }
    return drawing;
}

// The preview panels: the walls above the level separator, their sections below it, the start
// left and the end right of the upright one.
constexpr double kPreviewCentreLevel = -40.0;
constexpr double kPreviewColumns[2] = {0.0, 80.0};

// A wall placed on the section of its chainage, drawn under its shape: the design line walked
// from the riro edge with the ratios of its steep steps, and the wall with its corner numbers,
// first-point label and elevation boxes. Points (h, v) land at (v + dX, column ± h).
void DrawPlacedWall(CDrawingBuilder& drawing, const CArray<CDataUnit>& designLine, const CArray<CDataUnit>& wall,
                    BOOL left, double dX, double column, int elevationDecimals)
{
    const double across = left ? -1.0 : 1.0;
    if (designLine.GetSize() > 1) {
        const int polyline = drawing.AddPolyLine("横断面设计线");
        for (int j = 0; j < designLine.GetSize(); ++j) {
            const CDataUnit& p = designLine[j];
            drawing.AddPolyLineVertex(p.y + dX, column + across * p.x, 0.0, polyline);
            if (j == 0 || std::fabs(p.y - designLine[j - 1].y) <= 1.0)
                continue;
            const CDataUnit& q = designLine[j - 1];
            // The ratio is written from the left end of the step.
            if (left)
                DrawSlopeRatioLabel(-p.x, p.y, -q.x, q.y, dX, column, 0, &drawing);
            else
                DrawSlopeRatioLabel(q.x, q.y, p.x, p.y, dX, column, 0, &drawing);
        }
    }
    const int m = wall.GetSize();
    const int polyline = drawing.AddPolyLine("横断面挡墙");
    for (int j = 0; j < m; ++j) {
        const CDataUnit& p = wall[j];
        const double x = p.y + dX;
        const double y = column + across * p.x;
        drawing.AddPolyLineVertex(x, y, 0.0, polyline);
        if (j == 0)
            drawing.AddElevationLabel("平距高程标注", x, y, p.x, p.y, 1);
        // The last corner closes the outline on the first and is not numbered.
        if (j < m - 1)
            drawing.AddText("挡墙点编号", FormatInt(j + 1), x, y, 1, 0.0, 0);
        // A corner level with the next one shares that one's box.
        const bool levelWithNext = j < m - 2 && std::fabs(p.y - wall[j + 1].y) < 0.001;
        if (j >= 1 && j <= m - 2 && !levelWithNext)
            drawing.AddFramedText("高程标注", x, y, FormatDouble(p.y, -elevationDecimals), -1.0, 0, 0.0);
    }
}

} // namespace

void CHdm::DrawWallOutline(const CArray<CDataUnit>& outline, BOOL mirror, CDrawingBuilder* view, double hStart,
                           double vStart)
{
    const int n = outline.GetSize();
    if (n < 1 || !view)
        return;
    const double across = mirror ? -1.0 : 1.0;
    // The upright dimensions stand in the columns of the outline's outermost corners.
    double run = 0.0;
    double runMin = std::numeric_limits<double>::max();
    double runMax = std::numeric_limits<double>::lowest();
    for (const CDataUnit& step : outline) {
        run += step.x;
        runMin = std::min(runMin, run);
        runMax = std::max(runMax, run);
    }
    const double hDown = hStart + across * runMin;
    const double hUp = hStart + across * runMax;
    const double unit = WallLabelUnit(*view);

    const int polyline = view->AddPolyLine("横断面挡墙");
    view->AddPolyLineVertex(vStart, hStart, 0.0, polyline);
    double vP = vStart;
    double hP = hStart;
    for (int i = 0; i < n; ++i) {
        const double vQ = vP + outline[i].y;
        const double hQ = hP + across * outline[i].x;
        const double dh = hQ - hP;
        const double dv = vQ - vP;
        const bool ratio = (std::fabs(dh) > 0.049 && std::fabs(dv) > 0.99) ||
                           (std::fabs(dh) > 0.99 && std::fabs(dv) > 0.049);
        if (ratio) {
            if (dh > 0.0)
                DrawSlopeRatioLabel(hP, vP, hQ, vQ, 0.0, 0.0, 0, view);
            else
                DrawSlopeRatioLabel(hQ, vQ, hP, vP, 0.0, 0.0, 0, view);
        }
        view->AddText("挡墙点序号", FormatInt(i + 1), vP, hP, 1, 0.0, 0);
        // Each dimension runs left to right or bottom to top, and its side puts it outside a wall
        // entered counter-clockwise; a bottom edge carrying a ratio has its dimension one unit
        // lower.
        if (std::fabs(dh) > std::fabs(dv) && std::fabs(dh) >= 0.499) {
            if (dh >= 0.0) {
                const double level = std::min(vP, vQ) - (ratio && !mirror ? unit : 0.0);
                view->AddDimension("尺寸标注", level, hP, level, hQ, "", 1, mirror ? 0 : 1, 0.0);
            } else {
                const double level = std::max(vP, vQ) - (ratio && mirror ? unit : 0.0);
                view->AddDimension("尺寸标注", level, hQ, level, hP, "", 1, mirror ? 1 : 0, 0.0);
            }
        } else if (std::fabs(dv) >= std::fabs(dh) && std::fabs(dv) >= 0.499) {
            if (dv < 0.0)
                view->AddDimension("尺寸标注", vQ, hDown, vP, hDown, "", 1, mirror ? 1 : 0, 0.0);
            else
                view->AddDimension("尺寸标注", vP, hUp, vQ, hUp, "", 1, mirror ? 0 : 1, 0.0);
        }
        view->AddPolyLineVertex(vQ, hQ, 0.0, polyline);
        vP = vQ;
        hP = hQ;
    }
}

int CHdm::DrawWallShape(int index)
{
    CDrawingBuilder* drawing = StartWallSketch(index, m_arDqMb.GetSize());
    if (!drawing)
        return 0;
    const CDqMb& wall = m_arDqMb[index];
    if (wall.m_arrOutline.IsEmpty()) {
        drawing->SetNoDrawingText("尚未输入挡墙数据。");
        return 0;
    }
    // The wall's origin always lies inside the drawing.
    drawing->AddPolyLine("挡墙");
    drawing->AddPolyLineVertex(0.0, 0.0, 0.0, -1);
    DrawWallOutline(wall.m_arrOutline, FALSE, drawing, 0.0, 0.0);
    double minX = 0.0;
    double minY = 0.0;
    double maxX = 0.0;
    double maxY = 0.0;
    drawing->GetExtents(&minX, &minY, &maxX, &maxY);
    drawing->AddText("挡墙面积", "挡墙面积：" + FormatDouble(wall.m_dArea, 3) + "㎡",
                     minX - 8.0 * WallLabelUnit(*drawing), (minY + maxY) / 2.0, 3, 0.0, 0);
    wall.DrawConnectionLines(drawing, 0, 0.0, 0.0);
    return 1;
}

int CHdm::DrawWallPreview(int row, int left)
{
    CArray<CDqSet>& rows = m_arDqSet[left ? 0 : 1];
    CDrawingBuilder* drawing = StartWallSketch(row, rows.GetSize());
    if (!drawing)
        return 0;
    CDqSet& placement = rows[row];
    const double unit = WallLabelUnit(*drawing);
    const WholeLineTexts texts;

    drawing->AddLine("分隔线", -20.0, -40.0, -20.0, 120.0);
    drawing->AddLine("分隔线", -60.0, 40.0, 20.0, 40.0);
    const char* const titles[2][2] = {{"起点挡墙断面", "起点戴帽横断面预览"}, {"终点挡墙断面", "终点戴帽横断面预览"}};
    for (int end = 0; end < 2; ++end) {
        drawing->AddText("分隔线", titles[end][0], -20.0 + 6.0 * unit, kPreviewColumns[end], 3, 0.0, 2);
        drawing->AddText("分隔线", titles[end][1], -20.0 - 6.0 * unit, kPreviewColumns[end], 3, 0.0, 2);
    }

    for (int end = 0; end < 2; ++end) {
        const CDqMb& wall = end ? placement.m_EndWall : placement.m_StartWall;
        const double column = kPreviewColumns[end];
        drawing->AddPolyLine("挡墙");
        DrawWallOutline(wall.m_arrOutline, left != 0, drawing, column, 0.0);
        wall.DrawConnectionLines(drawing, left, column, 0.0);

        CZh station;
        station.station = end ? placement.m_dEndStation : placement.m_dStartStation;
        CArray<CDataUnit> placed;
        CArray<CDataUnit> designLine;
        CString reason;
        if (wall.m_strType == "护脚墙")
            reason = "护脚墙需要地面线戴帽，请参考上方挡墙断面进行挡墙布置。";
        else if (!texts.line || !texts.line->EvaluateStation(station, false, false))
            reason = "桩号不在平面或纵断面范围内";
        else
            reason = PlaceRetainingWall(&station, left != 0, &placement, placed, designLine, FALSE);
        if (!reason.IsEmpty()) {
            drawing->AddText("错误提示", "该挡墙无法绘制戴帽横断面预览：" + reason, kPreviewCentreLevel, column, 3, 0.0,
                             0);
            continue;
        }
        const double dX = kPreviewCentreLevel - station.centreLevel;
        texts.line->DrawCrossSection(station, dX, column, 0.0, 0, drawing);
        DrawPlacedWall(*drawing, designLine, placed, left != 0, dX, column, texts.elevationDecimals);
    }
    return 1;
}

int CHdm::DrawFaceWall(int index)
{
    CDrawingBuilder* drawing = StartWallSketch(index, m_arHmqMb.GetSize());
    if (!drawing)
        return 0;
    const CHmqMb& wall = m_arHmqMb[index];
    drawing->SetLayer("护面墙", 1, 1, 16, 1);
    const int polyline = drawing->AddPolyLine("护面墙");
    drawing->AddPolyLineVertex(0.0, 0.0, 0.0, polyline);
    // The reference slope rises 1:0.5 from the foot at the origin to the wall's height.
    CArray<CDataUnit> outline;
    wall.BuildOutline(0.0, 0.0, 0.5 * wall.m_dHeight, wall.m_dHeight, outline);
    if (outline.IsEmpty())
        return 0;
    for (const CDataUnit& p : outline)
        drawing->AddPolyLineVertex(p.y, p.x, 0.0, polyline);
    drawing->AddPolyLineVertex(0.0, 0.0, 0.0, polyline);
    const int joint = drawing->AddPolyLine("护面墙接线");
    drawing->AddPolyLineVertex(0.0, 0.0, 0.0, joint);
    drawing->AddPolyLineVertex(0.0, -3.0, 0.0, joint);
    drawing->SetLayer("护面墙插入点", 1, 5, -1, 1);
    AddWallMark(*drawing, "护面墙插入点", 0.0, 0.0);
    return 1;
}

void CHdm::CDqMb::DrawConnectionLines(CDrawingBuilder* view, int side, double originH, double originV) const
{
    if (!view)
        return;
    // A left wall's riro lies towards +across, a right wall's towards -across; the texts stand
    // on the side their line runs to.
    const double d = side ? 1.0 : -1.0;
    const int towardsRiro = side ? 1 : 2;
    const int awayFromRiro = side ? 2 : 1;
    view->SetLayer("挡墙接线", -1, 6, -1, 1);
    view->SetLayer("挡墙插入点", -1, 6, -1, 1);
    AddWallMark(*view, "挡墙插入点", originV, originH);

    const int polyline = view->AddPolyLine("挡墙接线");
    view->AddPolyLineVertex(originV, originH, 0.0, polyline);
    double endV = originV;
    double endH = originH;
    CString text;
    const double f = m_dFillHeight;
    const auto reach = [&](double v, double h) {
        endV = v;
        endH = h;
        view->AddPolyLineVertex(v, h, 0.0, polyline);
    };
    if (m_strType == "路肩墙" || (m_strType == "路堤墙" && f == 0.0)) {
        reach(originV, originH + 3.0 * d);
        text = "接路基边缘";
    } else if (m_strType == "路堤墙") {
        // Filled on a 1:1.5 slope up to the fill height, then 2 m on to the riro edge.
        reach(originV + f, originH + 1.5 * f * d);
        reach(originV + f, originH + (1.5 * f + 2.0) * d);
        text = "按填方边坡填土" + FormatDouble(f, -3) + "米后接路基边缘";
    } else if (m_strType == "护脚墙") {
        reach(originV + 2.0, originH + 3.0 * d);
        text = "接填方边坡";
    } else if (m_strType == "路堑墙") {
        reach(originV, originH + 3.0 * d);
        text = "接路基边缘或边沟";
    }
    view->AddText("挡墙接线", text, endV, endH, towardsRiro, 0.0, 0);

    if (m_nExposedSegment < 0)
        return;
    const double rv = originV + m_dExposedY;
    const double rh = originH - d * m_dExposedX;
    AddWallMark(*view, "挡墙接线", rv, rh);
    double outV = rv;
    double outH = rh - 2.0 * d;
    CString outer = "接排水沟或沟外边坡";
    if (m_strType == "路堑墙") {
        outV = rv + 2.0;
        outer = "接挖方边坡";
    } else if (m_strType == "路肩墙") {
        outV = rv - 2.0;
        outH = rh - 3.0 * d;
        outer = "接填方边坡";
    }
    view->AddLine("挡墙接线", rv, rh, outV, outH);
    view->AddText("挡墙接线", outer, outV, outH, awayFromRiro, 0.0, 0);
}
