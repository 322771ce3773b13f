/*
 * Adds and deletes terrain points from the drawing, keeping the point array and the data-input
 * grid in step. Both commands ignore the owner passed in and take the model from the table on
 * show, so they refuse when it is not a terrain point table. On success each changes the array
 * first, then the grid, then pushes an undo step and marks the project modified. Adding marks the
 * new point on the drawing directly, while deleting runs a compute.
 */
#include "crosssection/hdm.h"

#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "document/project_objects.h"
#include "geometry/number_text.h"
#include "graphics/draw_view.h"
#include "model/model_host.h"

#include <cmath>

namespace {

// The model whose point table the data-input view shows, -1 for any other table.
int ShownTinModel()
{
    // A result of 0 or 1 therefore also means both globals are set, and the callers use them
    // without another check.
    if (!g_pHdm || !g_pDataView)
        return -1;
    const CString& key = g_pDataView->m_strDataType;
    return key == "TIN_PT_1" ? 0 : key == "TIN_PT_2" ? 1 : -1;
}

} // namespace

CString CHdm::AddTinPointByPick(void*, double x, double y, double z, CString text)
{
    const int model = ShownTinModel();
    if (model < 0)
        return "错误数据";
    CTinPt point;
    point.m_strName = text;
    point.m_strX = FormatDouble(x, -8);
    point.m_strY = FormatDouble(y, -8);
    point.m_strH = FormatDouble(z, -8);
    point.m_dX = x;
    point.m_dY = y;
    point.m_dH = z;
    g_pHdm->m_arTinPt[model].Add(point);

    CDataView& view = *g_pDataView;
    CListEx& grid = view.m_List;
    // The new row goes in above the grid's last row: with 6 rows it takes index 5 and the old last
    // row moves to 6.
    const int row = grid.GetRowCount() - 1;
    grid.InsertRow(row, "");
    grid.SetCellText(row, 1, point.m_strName);
    grid.SetCellText(row, 2, point.m_strX);
    grid.SetCellText(row, 3, point.m_strY);
    grid.SetCellText(row, 4, point.m_strH);
    view.PushUndoAndUpdateButtons();
    grid.EnsureVisible(row, FALSE);
    view.UpdateButtonStates();

    if (g_pDrawView) {
        g_pDrawView->AddStationMark("数模高程点", x, y, point.m_strName, point.m_strH, 4, M_PI, 1, 0.0);
        g_pDrawView->Redraw();
    }
    model_host::SetModified();
    return "";
}

CString CHdm::DeleteTinPointsInRect(void*, double x, double y, double, CString text)
{
    const int model = ShownTinModel();
    // For "120.5,80" the comma is at 5, so the other corner reads as 120.5 and 80.
    const int comma = text.Find(',');
    if (model < 0 || comma < 0)
        return "错误数据";
    CArray<int> removed;
    // The drawing writes the window's other corner as "x,y".
    g_pHdm->RemoveTinPointsInRect(model, x, y, ReadOwnNumber(text.Left(comma)), ReadOwnNumber(text.Mid(comma + 1)), removed);
    // A window that catches no point leaves no undo step and does not mark the project modified.
    if (removed.IsEmpty())
        return "";
    CDataView& view = *g_pDataView;
    view.m_List.DeleteRows(removed);
    view.PushUndoAndUpdateButtons();
    view.UpdateButtonStates();
    model_host::SetModified();
    // The compute draws the points afresh, which resets the tool; the user goes on deleting.
    const int tool = g_pDrawView ? g_pDrawView->m_nTool : -1;
    view.OnCompute();
    if (g_pDrawView)
        g_pDrawView->m_nTool = tool;
    return "";
}
