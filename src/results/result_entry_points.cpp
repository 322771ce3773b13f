// The whole line's result tables and drawings, and its project settings command, as the
// navigation tree and the data-input view call them. Their builders join later.

#include "alignment/pmzd_view.h"
#include "model/pending_entry_points.h"

BOOL CPmZdView::ShowCalcTable(CString id, int currentRow)
{
    // No table id: the result table of the previous data kind goes.
    if (id.IsEmpty())
        ResetTable(TRUE);
    m_strCurrentTable = id;
    m_nCurrentRow = currentRow;
    return FALSE;
}

void CPmZdView::OnProjectSettings()
{
    pending_entry_points::Called("CPmZdView::OnProjectSettings");
}

void CPmZdView::DrawStandardCrossSection()
{
    pending_entry_points::Called("CPmZdView::DrawStandardCrossSection");
}

void CPmZdView::DrawPlanPages()
{
    pending_entry_points::Called("CPmZdView::DrawPlanPages");
}

void CPmZdView::DrawProfileSheet()
{
    pending_entry_points::Called("CPmZdView::DrawProfileSheet");
}

void CPmZdView::DrawProfilePages()
{
    pending_entry_points::Called("CPmZdView::DrawProfilePages");
}

void CPmZdView::DrawGroundProfile()
{
    pending_entry_points::Called("CPmZdView::DrawGroundProfile");
}

void CPmZdView::DrawProfileLines()
{
    pending_entry_points::Called("CPmZdView::DrawProfileLines");
}

void CPmZdView::DrawLaneWidthChanges()
{
    pending_entry_points::Called("CPmZdView::DrawLaneWidthChanges");
}

void CPmZdView::DrawSuperelevation()
{
    pending_entry_points::Called("CPmZdView::DrawSuperelevation");
}

void CPmZdView::DrawStructures()
{
    pending_entry_points::Called("CPmZdView::DrawStructures");
}

void CPmZdView::DrawIntersections()
{
    pending_entry_points::Called("CPmZdView::DrawIntersections");
}

void CPmZdView::StartNamedPlanDrawing()
{
    pending_entry_points::Called("CPmZdView::StartNamedPlanDrawing");
}

void CPmZdView::ShowCulvertBodyTable()
{
    pending_entry_points::Called("CPmZdView::ShowCulvertBodyTable");
}

void CPmZdView::DrawEdgeLines(int left, int number)
{
    pending_entry_points::Called("CPmZdView::DrawEdgeLines", {left, number});
}

void CPmZdView::DrawControlPoints()
{
    pending_entry_points::Called("CPmZdView::DrawControlPoints");
    CheckControlPoints();
}
