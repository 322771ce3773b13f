// The stores of the retaining walls, face walls and deduction ranges. Texts are copied as typed;
// the model derives stations, wall shapes and outlines when it checks the tables.

#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "datainput/data_view.h"
#include "datainput/grid_rows.h"
#include "datainput/section_row_fields.h"

namespace {

// Face-wall names one per slope level: full-width separators become ";", none at either end.
CString NormalizeFaceWallList(CString text)
{
    text.Replace("；", ";");
    text.Trim(';');
    return text;
}

} // namespace

int CDataView::StoreWallLibrary()
{
    CArray<CHdm::CDqMb>& walls = g_pHdm->m_arDqMb;
    const int n = CopyRows(walls, m_List, cross_section_columns::kWallLibrary);
    // The outline and its area are rebuilt from the dimension text by the wall check.
    for (int r = 0; r < n; ++r) {
        walls[r].m_dFillHeight = TakenNumber(walls[r], &CHdm::CDqMb::m_strFillHeight, cross_section_columns::kWallLibrary);
        walls[r].m_dArea = 0.0;
        walls[r].m_arrOutline.RemoveAll();
    }
    return 1;
}

int CDataView::StoreWallRanges()
{
    CopyRows(g_pHdm->m_arDqSet[m_strDataType == "HDM_LDQSET" ? 0 : 1], m_List, cross_section_columns::kWallStretches);
    return 1;
}

int CDataView::StoreWallStakeout(int left)
{
    CopyRows(g_pHdm->m_arDqFyData[left ? 0 : 1], m_List, kWallStakeoutFields);
    return 1;
}

int CDataView::StoreFaceWallLibrary()
{
    static double CHdm::CHmqMb::*const kNumbers[] = {
        &CHdm::CHmqMb::m_dHeight,   &CHdm::CHmqMb::m_dBaseDepth, &CHdm::CHmqMb::m_dBaseSlope,
        &CHdm::CHmqMb::m_dTopWidth, &CHdm::CHmqMb::m_dBaseWidth, &CHdm::CHmqMb::m_dEarSpacing,
        &CHdm::CHmqMb::m_dEarBaseWidth,
    };
    CArray<CHdm::CHmqMb>& walls = g_pHdm->m_arHmqMb;
    const int n = SizeToDataRows(walls, m_List);
    for (int r = 0; r < n; ++r) {
        walls[r].m_strName = m_List.GetCellText(r, 1);
        walls[r].m_strHeightMode = m_List.GetCellText(r, 2);
        for (int k = 0; k < 7; ++k)
            walls[r].*kNumbers[k] = CellNumber(m_List, r, k + 3);
    }
    return 1;
}

int CDataView::StoreFaceWallRanges()
{
    CArray<CHdm::CHmqSet>& ranges = g_pHdm->m_arHmqSet[m_strDataType == "HDM_LHMQSET" ? 0 : 1];
    const int n = SizeToDataRows(ranges, m_List);
    for (int r = 0; r < n; ++r) {
        ranges[r].m_strStartStation = m_List.GetCellText(r, 1);
        ranges[r].m_strEndStation = m_List.GetCellText(r, 2);
        ranges[r].m_strWalls = NormalizeFaceWallList(m_List.GetCellText(r, 3));
    }
    return 1;
}

int CDataView::StoreDeductionRanges()
{
    CopyRows(g_pHdm->m_arFlKchQj, m_List, cross_section_columns::kDeductions);
    return 1;
}
