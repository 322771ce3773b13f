#include "traverse/ui/dx_view.h"

#include "model/pending_entry_points.h"

void CDxView::ResetData()
{
    CDxModel::ResetData();
    m_bFitPaperWidth = 1;
    m_bFitPaperHeight = 0;
    m_nAngleDecimals = 0;
    m_nDistanceDecimals = 3;
    m_nHeightDiffDecimals = 3;
    m_nCoordDecimals = 3;
    m_nElevationDecimals = 3;
}

void CDxView::OnSchemeSettings()
{
    pending_entry_points::Called("CDxView::OnSchemeSettings");
}

void CDxView::BuildTables(CString key)
{
    m_strTableKey = key;
}

void CDxView::ExportTables(int toWord)
{
    pending_entry_points::Called("CDxView::ExportTables", {toWord});
}

void CDxView::SeekTraverseError()
{
    pending_entry_points::Called("CDxView::SeekTraverseError");
}

void CDxView::DrawTraverseSketch()
{
    pending_entry_points::Called("CDxView::DrawTraverseSketch");
}

void CDxView::DrawHeightSketch()
{
    pending_entry_points::Called("CDxView::DrawHeightSketch");
}
