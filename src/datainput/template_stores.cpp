// The stores of the cross-section template library, the slope and ditch tables by station and
// the construction tables (trough depth, over-fill, drain-ditch levels, topsoil, soil classes,
// land widening). Every row is copied first; the model's check of the table then gives the
// result, so a faulty row stays in the grid and in the table as typed.

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "datainput/data_view.h"
#include "datainput/grid_rows.h"
#include "geometry/number_text.h"
#include "graphics/draw_view.h"
#include "model/model_host.h"

namespace {

// A bracketed library name in a design cell (or, on rows whose design cell holds none, in the
// lining cell being edited) becomes the template's lines, in the grid as in what is stored.
void ExpandTemplateReferences(CListEx& grid, int col)
{
    const int n = grid.GetRowCount() - 1;
    const bool hasLining = col + 1 < grid.GetColumnCount() && grid.GetColumnTitle(col + 1) == "砌护线";
    for (int r = 0; r < n; ++r) {
        CString text = grid.GetCellText(r, col);
        if (text.Find('[') < 0 && grid.GetCurCol() == col + 1)
            text = grid.GetCellText(r, col + 1);
        if (text.Find('[') < 0)
            continue;
        const CHdm::CMbData* entry = g_pHdm->FindTemplate(text);
        if (!entry)
            continue;
        grid.SetCellText(r, col, entry->m_strDesignLine);
        if (hasLining)
            grid.SetCellText(r, col + 1, entry->m_strLiningLine);
    }
}

// Tables from a station on: the station text and, until the check resolves it, no station.
template <class Row, class Fill>
void CopyStationRows(CArray<Row>& rows, const CListEx& grid, Fill fill)
{
    const int n = SizeToDataRows(rows, grid);
    for (int r = 0; r < n; ++r) {
        rows[r].m_strStation = grid.GetCellText(r, 1);
        rows[r].m_dStation = -1e10;
        fill(rows[r], r);
    }
}

// Drain-ditch bottom levels: the station texts as typed, the check resolves them.
void CopyDitchLevels(CArray<CHdm::CPsgLp>& rows, const CListEx& grid)
{
    static CString CHdm::CPsgLp::*const kStations[] = {&CHdm::CPsgLp::m_strStartStation,
                                                       &CHdm::CPsgLp::m_strEndStation};
    const int n = CopyRows(rows, grid, kStations);
    for (int r = 0; r < n; ++r) {
        rows[r].m_dStartElev = CellNumber(grid, r, 3);
        rows[r].m_dEndElev = CellNumber(grid, r, 4);
    }
}

} // namespace

int CDataView::StoreTemplateLibrary()
{
    CArray<CHdm::CMbData>& library = g_pHdm->m_arMbLib;
    const int n = SizeToDataRows(library, m_List);
    for (int r = 0; r < n; ++r) {
        library[r].m_strName = m_List.GetCellText(r, 1);
        library[r].m_strType = m_List.GetCellText(r, 2);
        library[r].m_strDesignLine = m_List.GetCellText(r, 3);
        library[r].m_strLiningLine = m_List.GetCellText(r, 4);
    }
    return g_pHdm->CheckTemplates(m_strDataType);
}

int CDataView::StoreSlopeDitchTemplates()
{
    const CString key = m_strDataType;
    const bool ditch = key.Find("JSG") >= 0;
    const bool slope = !ditch && key.Find("BP") >= 0;
    ExpandTemplateReferences(m_List, ditch ? 4 : slope ? 3 : 2);
    if (ditch) {
        CArray<CHdm::CMbJsg>& rows = g_pHdm->m_arJsg[key == "HDM_LJSG" ? 0 : 1];
        const int n = SizeToDataRows(rows, m_List);
        for (int r = 0; r < n; ++r) {
            rows[r].Set(m_List.GetCellText(r, 1), m_List.GetCellText(r, 2), CellNumber(m_List, r, 3),
                           m_List.GetCellText(r, 4), m_List.GetCellText(r, 5));
            rows[r].m_strName.Empty();
            rows[r].m_strType.Empty();
        }
        return g_pHdm->CheckTemplates(key);
    }
    const int table = CHdm::TemplateTableIndex(key);
    if (table < 0)
        return g_pHdm->CheckTemplates(key);
    CArray<CHdm::CMbData>& rows = g_pHdm->m_arMb[table];
    const int n = SizeToDataRows(rows, m_List);
    for (int r = 0; r < n; ++r) {
        if (slope)
            rows[r].Set(m_List.GetCellText(r, 1), m_List.GetCellText(r, 3), m_List.GetCellText(r, 2), "");
        else
            rows[r].Set(m_List.GetCellText(r, 1), m_List.GetCellText(r, 2), "", m_List.GetCellText(r, 3));
    }
    return g_pHdm->CheckTemplates(key);
}

int CDataView::StoreTroughDepth()
{
    const CPmZdView::CBzhHdm* section = g_pPmZdView ? &g_pPmZdView->m_BzhHdm : nullptr;
    const int left = section ? section->m_arrLeft.GetSize() : 0;
    const int right = section ? section->m_arrRight.GetSize() : 0;
    CArray<CHdm::CLcShd>& rows = g_pHdm->m_arLcShd;
    const int n = SizeToDataRows(rows, m_List);
    // Every row is kept before the first unknown station is reported, so a save keeps the grid.
    int unknown = -1;
    for (int r = 0; r < n; ++r) {
        CHdm::CLcShd& row = rows[r];
        row.m_strStation = m_List.GetCellText(r, 1);
        row.m_dStation = model_host::ParseStation(row.m_strStation);
        if (row.m_dStation < -1e9 && unknown < 0)
            unknown = r;
        row.m_arDepthL.SetSize(left);
        row.m_arDepthR.SetSize(right);
        int col = 2;
        for (int p = left - 1; p >= 0; --p)
            row.m_arDepthL[p] = CellNumber(m_List, r, col++);
        for (int p = 0; p < right; ++p)
            row.m_arDepthR[p] = CellNumber(m_List, r, col++);
    }
    if (unknown >= 0) {
        const CString message = "第" + FormatInt(unknown + 1) + "行桩号(" + rows[unknown].m_strStation +
                                ")不存在，请检查该桩号或断链数据。";
        model_host::ShowNoDrawingText(message);
        model_host::MarkCrossSectionTable(m_strDataType, true, false);
        return 0;
    }
    model_host::MarkCrossSectionTable(m_strDataType, false);
    return 1;
}

int CDataView::StoreLeftOverfillWidths()
{
    CopyStationRows(g_pHdm->m_arChaoTian[0], m_List,
                    [this](CHdm::CChaoTian& row, int r) { row.m_dWidth = CellNumber(m_List, r, 2); });
    return g_pHdm->CheckLeftOverfill();
}

int CDataView::StoreRightOverfillWidths()
{
    CopyStationRows(g_pHdm->m_arChaoTian[1], m_List,
                    [this](CHdm::CChaoTian& row, int r) { row.m_dWidth = CellNumber(m_List, r, 2); });
    return g_pHdm->CheckRightOverfill();
}

int CDataView::StoreLeftDitchLevels()
{
    CopyDitchLevels(g_pHdm->m_arPsgLp[0], m_List);
    return g_pHdm->CheckDrainSlope(1);
}

int CDataView::StoreRightDitchLevels()
{
    CopyDitchLevels(g_pHdm->m_arPsgLp[1], m_List);
    return g_pHdm->CheckDrainSlope(0);
}

int CDataView::StoreTopsoilStripping()
{
    static CString CHdm::CQchBt::*const kTexts[] = {
        &CHdm::CQchBt::m_strStartStation, &CHdm::CQchBt::m_strEndStation, nullptr,
        &CHdm::CQchBt::m_strClearStartL,  &CHdm::CQchBt::m_strClearEndL,
        &CHdm::CQchBt::m_strClearStartR,  &CHdm::CQchBt::m_strClearEndR,
    };
    CArray<CHdm::CQchBt>& rows = g_pHdm->m_arQchBt;
    const int n = SizeToDataRows(rows, m_List);
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < 7; ++c)
            if (kTexts[c])
                rows[r].*kTexts[c] = m_List.GetCellText(r, c + 1);
        rows[r].m_dThickness = CellNumber(m_List, r, 3);
    }
    return g_pHdm->CheckTopsoilRemoval();
}

int CDataView::StoreSoilRockRatios()
{
    CopyStationRows(g_pHdm->m_arTshFlBl, m_List, [this](CHdm::CTshFlBl& row, int r) {
        for (int k = 0; k < 6; ++k)
            row.m_dPercent[k] = CellNumber(m_List, r, k + 2);
    });
    return g_pHdm->CheckSoilClasses();
}

int CDataView::StoreLandTakeWidening()
{
    if (g_pDrawView)
        g_pDrawView->SetNoDrawingText("");
    // The grid shows fill before cut on each side; the record keeps cut before fill.
    CopyStationRows(g_pHdm->m_arZhdJk, m_List, [this](CHdm::CZhdJk& row, int r) {
        row.m_dCutWidenL = CellNumber(m_List, r, 3);
        row.m_dFillWidenL = CellNumber(m_List, r, 2);
        row.m_dCutWidenR = CellNumber(m_List, r, 5);
        row.m_dFillWidenR = CellNumber(m_List, r, 4);
    });
    return g_pHdm->CheckLandWidening();
}
