// The terrain models in the drawing view: a model's triangles with its elevations, as a drawing
// of its own over the riro or added to the drawing on show; its triangle areas; and its 3-D point
// rows, which the drawing's commands edit.

#include "crosssection/hdm.h"

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "graphics/draw_view.h"
#include "platform/user_interaction.h"
#include "platform/wait_cursor.h"

#include <cmath>

namespace {

constexpr double kCrossLineHalf = 30.0;

// The model's points with their elevations (all of them only where labels is set) and its live
// edges. Two or three points have no triangle to show, so a polyline joins them, closed for three.
void DrawTinNetwork(CDrawView& view, const CTin& tin, const CString& triangleLayer, const CString& pointLayer,
                    BOOL labels, int elevationDecimals)
{
    const CArray<CVertex>& points = tin.GetPoints();
    const int n = points.GetSize();
    const bool joined = n == 2 || n == 3;
    const int polyLine = joined ? view.AddPolyLine(triangleLayer) : -1;
    if (labels) {
        view.ReserveTexts(n);
        for (const CVertex& p : points) {
            view.AddText(pointLayer, FormatDouble(p.z, elevationDecimals), p.x, p.y, 1, 0.0, 0);
            if (joined)
                view.AddPolyLineVertex(p.x, p.y, 0.0, polyLine);
        }
        view.TrimTexts();
        if (n == 3)
            view.AddPolyLineVertex(points[0].x, points[0].y, 0.0, polyLine);
    }
    const int m = tin.GetEdgeCount();
    view.ReserveLines(m);
    // Edges come in the order their triangles were made while their ends lie anywhere in the
    // point list: on a large model the ends of an edge some way ahead are fetched meanwhile.
    constexpr int kFetchAhead = 16;
    const CVertex* vertex = points.GetData();
    for (int e = 0; e < m; ++e) {
        if (e + kFetchAhead < m) {
            const CEdge& ahead = tin.EdgeAt(e + kFetchAhead);
            if (!ahead.IsDead()) {
                __builtin_prefetch(vertex + ahead.a);
                __builtin_prefetch(vertex + ahead.b);
            }
        }
        const CEdge& edge = tin.EdgeAt(e);
        if (!edge.IsDead())
            view.AddLine(triangleLayer, vertex[edge.a].x, vertex[edge.a].y, vertex[edge.b].x, vertex[edge.b].y);
    }
    view.TrimLines();
}

// A cross line and the station at every stake of the stake table, square to the riro.
void DrawStakeCrossLines(CDrawView& view, CPmZdView& line)
{
    for (const CZh& z : line.m_arrZh) {
        if (!(z.kind & line.m_nStationTableStations) || !(z.doneFlags & CZh::DonePlan))
            continue;
        double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
        PolarPoint(z.x, z.y, z.azimuth - M_PI / 2, kCrossLineHalf, &x1, &y1);
        PolarPoint(z.x, z.y, z.azimuth + M_PI / 2, kCrossLineHalf, &x2, &y2);
        view.AddLine("数模横断面线", x1, y1, x2, y2);
        view.AddText("数模横断面线", line.FormatStation(z.station, 1, -100), z.x, z.y, 13, z.azimuth - M_PI / 2, 0);
    }
}

bool IsTerrainModel(int model)
{
    return model == 0 || model == 1;
}

} // namespace

int CHdm::DrawTin(int model, int overlay, int editable)
{
    if (!g_pDrawView || !g_pPmZdView || !IsTerrainModel(model) ||
        (!m_bTinBuilt[model] && !BuildTerrainModel(model, 0)))
        return 0;
    CDrawView& view = *g_pDrawView;
    CPmZdView& line = *g_pPmZdView;
    view.SetLayer("数模横断面线", -1, 1, -1, TRUE);
    const CTin& tin = m_tin[model];
    const int n = tin.GetPointCount();
    if (!overlay && n >= m_nTinPointLimit) {
        CString question;
        question.Format("数模已生成，已经可以用于生成横断面地面线或施工线、计算数模高程等。\n当前数模点数量：%d"
                        "万。\n绘制数模图形预计费时。\n是否确定要绘制图形？",
                        n / 10000);
        if (AfxMessageBox(question, MB_YESNO) != IDYES)
            return 1;
    }
    CWaitCursor wait;
    CString triangleLayer = "数模三角网";
    CString pointLayer = "数模高程点";
    if (overlay) {
        if (n == 1)
            return 1;
        triangleLayer = model == 0 ? "自然数模三角网" : "设计数模三角网";
        pointLayer = model == 0 ? "自然地形点" : "设计地形点";
    } else {
        // Computing the whole line lays its plan out on a new drawing, so it comes first.
        const bool stakes =
            line.GetPlanElementCount() > 0 && (line.m_bWholeLineDone || line.ComputeWholeLine());
        view.NewDrawing(13);
        line.DrawCenterLine(-1, TRUE);
        if (stakes)
            DrawStakeCrossLines(view, line);
    }
    DrawTinNetwork(view, tin, triangleLayer, pointLayer, n < m_nTinPointLimit, line.m_nElevationDecimals);
    if (editable) {
        CTin* target = &m_tin[model];
        view.AddUndoStep("重组三角形", target, CDrawView::MODIFY_PICK, &CTin::CmdFlipEdge);
        view.AddUndoStep("删除三角形", target, CDrawView::MODIFY_PICK, &CTin::CmdDeleteTriangle);
        view.AddUndoStep("撤销修改\tCtrl+Z", target, CDrawView::MODIFY_IMMEDIATE, &CTin::CmdUndo);
    }
    return 1;
}

int CHdm::DrawTinArea(int model)
{
    if (!g_pDrawView || !g_pPmZdView || !IsTerrainModel(model) ||
        (!m_bTinBuilt[model] && !BuildTerrainModel(model, 0)))
        return 0;
    CDrawView& view = *g_pDrawView;
    CPmZdView& line = *g_pPmZdView;
    const CTin& tin = m_tin[model];
    const int triangleSlots = tin.GetNodeCount();
    if (triangleSlots == 0) {
        line.ActivateTable(CString(), "尚未生成数字地面模型");
        return 0;
    }
    if (triangleSlots > m_nTinPointLimit && AfxMessageBox("本数据量较大，是否确定要绘制面积图？", MB_YESNO) != IDYES)
        return 1;
    CWaitCursor wait;
    view.SetLayer("数模面积", -1, 1, -1, TRUE);
    view.NewDrawing(11);
    // One text row apart on paper.
    const double row = view.GetScale() / 10000.0 * view.GetTextHeight() * 1.2;
    DrawTinNetwork(view, tin, "数模三角网", "数模高程点", TRUE, line.m_nElevationDecimals);
    view.ReserveTexts(3 * triangleSlots);
    for (int k = 0; k < triangleSlots; ++k) {
        const CTin::CNode* node = tin.GetNode(k);
        const CTriangle* triangle = node ? node->m_pTriangle : nullptr;
        if (!triangle)
            continue;
        double cx = 0.0, cy = 0.0;
        for (int corner = 0; corner < 3; ++corner) {
            double x = 0.0, y = 0.0, z = 0.0;
            tin.GetPoint(triangle->Point(corner), x, y, z);
            cx += x / 3.0;
            cy += y / 3.0;
        }
        CString number;
        number.Format("(%d)", k + 1);
        view.AddText("数模编号", number, cx + row, cy, 3, 0.0, 0);
        view.AddText("数模面积", "水平" + FormatDouble(tin.TriangleArea(triangle, FALSE), -3), cx, cy, 3, 0.0, 0);
        view.AddText("数模面积", "三维" + FormatDouble(tin.TriangleArea(triangle, TRUE), -3), cx - row, cy, 3, 0.0, 0);
    }
    view.TrimTexts();
    return 1;
}

void CHdm::DrawTinPoints(int model, int modelLayer)
{
    if (!g_pDrawView || !g_pPmZdView || !IsTerrainModel(model))
        return;
    CDrawView& view = *g_pDrawView;
    CWaitCursor wait;
    view.NewDrawing(13);
    if (!m_bTinPtChecked[model] && !CheckTinPoints(model))
        return;
    CString layer = "数模高程点";
    if (modelLayer)
        layer = model == 0 ? "自然地形点" : "设计地形点";
    g_pPmZdView->DrawCenterLine(-1, TRUE);
    for (const CTinPt& point : m_arTinPt[model])
        view.AddDetailPoint(layer, point.m_strName, point.m_strH, point.m_dX, point.m_dY, m_nTinPointShow);
    view.AddUndoStep("添加坐标点", this, CDrawView::MODIFY_POINT,
                     [](CHdm* owner, int, double x, double y, double z, CString text) {
                         return AddTinPointByPick(owner, x, y, z, text);
                     });
    view.AddUndoStep("删除坐标点", this, CDrawView::MODIFY_WINDOW,
                     [](CHdm* owner, int, double x, double y, double z, CString text) {
                         return DeleteTinPointsInRect(owner, x, y, z, text);
                     });
    view.SetNoticeText("本数据修改后，需要在“数模管理”中重新生成才会更新数模数据");
}
