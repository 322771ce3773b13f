// The stores of the cross-section kinds: the stake-out rows, the ground lines and construction
// lines in their single-row and multi-row forms, the per-section rows and the terrain-model
// points. Texts are copied as typed; the cross-section model parses and checks them when it
// prepares its sections.

#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "datainput/data_view.h"
#include "datainput/grid_rows.h"
#include "datainput/section_row_fields.h"
#include "geometry/number_text.h"
#include "graphics/draw_view.h"

namespace {

// A slope-template cell holding the bracketed name of a library template reads as that
// template's design line, in the grid as in the record; any other text stays as typed.
void ExpandTemplateNames(CListEx& grid, int col)
{
    const int n = grid.GetRowCount() - 1;
    for (int r = 0; r < n; ++r) {
        const CString text = grid.GetCellText(r, col);
        if (text.Find('[') < 0)
            continue;
        if (const CHdm::CMbData* entry = g_pHdm->FindTemplate(text))
            grid.SetCellText(r, col, entry->m_strDesignLine);
    }
}

// Appends one point of a multi-row line (its cells joined by ";", then "|") unless all its
// cells are empty; empty cells stay empty fields.
void AppendLinePoint(const CListEx& grid, int row, int firstCol, int cells, CString& line)
{
    bool any = false;
    for (int c = 0; c < cells && !any; ++c)
        any = !grid.GetCellText(row, firstCol + c).IsEmpty();
    if (!any)
        return;
    for (int c = 0; c < cells; ++c) {
        if (c > 0)
            line += ";";
        line += grid.GetCellText(row, firstCol + c);
    }
    line += "|";
}

// The multi-row form into one line per stake: a row with a stake (and row 0) starts a stake,
// the rows below it without one carry its further points. Column 0 numbers the stakes and is
// blank on the rows that continue one. Ground lines also take the fill/cut and old-riro cells of
// a stake's first row.
void StoreMultiRowLines(CListEx& grid, CArray<CHdm::CStrDmx>& lines, int offsetType, bool groundLine)
{
    const int cells = offsetType == 2 ? 3 : 2;   // X;Y;height, or offset;height
    const int leftCol = 3;
    const int rightCol = leftCol + cells;
    const int typeCol = rightCol + cells;
    const int rows = grid.GetRowCount() - 1;
    lines.RemoveAll();
    int stakes = 0;
    for (int r = 0; r < rows;) {
        CHdm::CStrDmx line;
        line.m_strStation = grid.GetCellText(r, 1);
        line.m_strCenterElev = grid.GetCellText(r, 2);
        if (groundLine) {
            line.m_strFillCutL = grid.GetCellText(r, typeCol);
            line.m_strFillCutR = grid.GetCellText(r, typeCol + 1);
            line.m_strOldRiroL = grid.GetCellText(r, typeCol + 2);
            line.m_strOldRiroR = grid.GetCellText(r, typeCol + 3);
        }
        grid.SetCellText(r, 0, FormatInt(++stakes));
        for (const int first = r; r < rows && (r == first || grid.GetCellText(r, 1).IsEmpty()); ++r) {
            AppendLinePoint(grid, r, leftCol, cells, line.m_strGroundL);
            AppendLinePoint(grid, r, rightCol, cells, line.m_strGroundR);
            if (r != first)
                grid.SetCellText(r, 0, " ");
        }
        line.m_strGroundL.TrimRight('|');
        line.m_strGroundR.TrimRight('|');
        lines.Add(line);
    }
    if (rows >= 0)
        grid.SetCellText(rows, 0, " ");
}

} // namespace

int CDataView::StoreHdmDzhFyD()
{
    CopyRows(g_pHdm->m_arDzhFyD, m_List, kSideStakeSingleFields);
    return 1;
}

int CDataView::StoreHdmDzhFyLx()
{
    CArray<CHdm::CDzhFyLx>& rows = g_pHdm->m_arDzhFyLx;
    CopyRows(rows, m_List, kSideStakeRangeFields);
    // The stake-out steps every stretch by whole stations, whatever the grid offers.
    for (int r = 0; r < rows.GetSize(); ++r)
        rows[r].m_strIncrement = "整桩号";
    return 1;
}

int CDataView::StoreHdmDzhFy()
{
    ExpandTemplateNames(m_List, 9);
    CopyRows(g_pHdm->m_arHdmDzhFy, m_List, kStationStakeoutFields);
    return 1;
}

int CDataView::StoreHdmDdFy()
{
    ExpandTemplateNames(m_List, 11);
    CopyRows(g_pHdm->m_arHdmDdFy, m_List, kPointStakeoutFields);
    return 1;
}

int CDataView::StoreGroundLines()
{
    CopyRows(g_pHdm->m_arDmx, m_List, cross_section_columns::kGroundLines);
    return 1;
}

int CDataView::StoreGroundLinesMultiRow()
{
    StoreMultiRowLines(m_List, g_pHdm->m_arDmx, g_pHdm->m_nGroundOffsetType, true);
    return 1;
}

int CDataView::StoreConstructionLine(int index)
{
    if (index < 0 || index >= g_pHdm->m_arShgX.GetSize())
        return 0;
    CopyRows(g_pHdm->m_arShgX[index].m_arDmx, m_List, cross_section_columns::kConstructionLines);
    return 1;
}

int CDataView::StoreConstructionLineMultiRow(int index)
{
    if (index < 0 || index >= g_pHdm->m_arShgX.GetSize())
        return 0;
    CHdm::CShgX& line = g_pHdm->m_arShgX[index];
    StoreMultiRowLines(m_List, line.m_arDmx, line.m_nOffsetType, false);
    return 1;
}

int CDataView::StoreExcavationChecks()
{
    CopyRows(g_pHdm->m_arChqwJc, m_List, kExcavationCheckFields);
    return 1;
}

int CDataView::StoreSectionEdits()
{
    CopyRows(g_pHdm->m_arXgHdm, m_List, cross_section_columns::kModifiedSections);
    if (g_pDrawView)
        g_pDrawView->ClearDrawing();
    return g_pHdm->CheckModifiedSections();
}

int CDataView::StoreDtmPoints(int model)
{
    CopyRows(g_pHdm->m_arTinPt[model], m_List, cross_section_columns::kTerrainPoints);
    return 1;
}

int CDataView::StoreDtmQueryPoints(int model)
{
    // The code of a query point is not a column: it stays as it was.
    CopyRows(g_pHdm->m_arTinQuery[model], m_List, cross_section_columns::kQueryPoints);
    return 1;
}

int CDataView::StoreDtmTwoModelQuery()
{
    CopyRows(g_pHdm->m_arTinQuery12, m_List, cross_section_columns::kNameAndPlace);
    return 1;
}

int CDataView::StoreEarthworkBoundary()
{
    CopyRows(g_pHdm->m_arGridBoundary, m_List, cross_section_columns::kNameAndPlace);
    return 1;
}
