// The structure templates of a pier or abutment, chosen several at once: the pier's rows hold one
// structure each, so every further template gets a row of its own below the current one.

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "bridge/ui/ql_jg_mb_sel_dlg.h"
#include "datainput/data_view.h"
#include "geometry/number_text.h"

#include <cmath>

namespace {

constexpr const char* kBridgeKeyPrefix = "PMZD_BRIDGE";
// Rows of one pier closer than this share its station.
constexpr double kSameStationTolerance = 0.001;

// A row whose station is empty or equal to the row above belongs to the same pier.
bool SharesStationWithRowAbove(const CListEx& grid, int row)
{
    const CString& station = grid.GetCellText(row, 2);
    if (station.IsEmpty())
        return true;
    return g_pPmZdView &&
           std::fabs(g_pPmZdView->ParseStation(station) - g_pPmZdView->ParseStation(grid.GetCellText(row - 1, 2))) <
               kSameStationTolerance;
}

bool SamePier(const CBridge::CQlDt& a, const CBridge::CQlDt& b)
{
    return a.m_strName == b.m_strName && a.m_strStation == b.m_strStation;
}

} // namespace

void CDataView::OnBridgeTemplateSelect()
{
    const int row = m_List.GetCurRow();
    const int col = m_List.GetCurCol();
    if (row < 0)
        return;
    CQlJgMbSelDlg dialog;
    dialog.m_strText = m_List.GetCellText(row, col);
    const CArray<CBridge::CQlDt>* piers = nullptr;   // the anchor's bridge, when row is its pier
    if (m_strDataType.Find(kBridgeKeyPrefix) == 0) {
        if (dialog.m_strText.IsEmpty() && row > 0 && SharesStationWithRowAbove(m_List, row)) {
            // A template of the row above is offered again; structure data is not.
            const CString& above = m_List.GetCellText(row - 1, col);
            if (above.Find('|') < 0)
                dialog.m_strText = above;
        }
        const int bridge = ReadOwnInteger(m_strDataType.Mid(CString(kBridgeKeyPrefix).GetLength()));
        if (g_pBridge && bridge >= 0 && bridge < g_pBridge->m_aQl.GetSize()) {
            const CBridge::CQl& record = g_pBridge->m_aQl[bridge];
            const bool known = row < record.m_aDt.GetSize();
            dialog.m_strLabel = record.m_strName + (known ? record.m_aDt[row].m_strName : CString("XX墩"));
            if (known)
                piers = &record.m_aDt;
        }
    }
    if (dialog.DoModal() != IDOK)
        return;

    CStringArray results;
    results.Copy(dialog.m_arrSelected);
    // Templates the pier already has are left out, except a single choice, which always goes
    // into the current cell.
    bool rowHoldsChoice = false;
    if (!dialog.m_bStructureData && results.GetSize() >= 2 && piers) {
        int first = row;
        while (first > 0 && SamePier((*piers)[first - 1], (*piers)[row]))
            --first;
        for (int k = first; k < piers->GetSize() && SamePier((*piers)[k], (*piers)[row]); ++k) {
            for (int i = 0; i < results.GetSize(); ++i) {
                if (results[i] == (*piers)[k].m_strJg) {
                    results.RemoveAt(i);
                    if (k == row)
                        rowHoldsChoice = true;
                    break;
                }
            }
        }
    }
    int target = row;
    for (int k = 0; k < results.GetSize(); ++k) {
        if (k > 0 || rowHoldsChoice) {
            ++target;
            m_List.InsertRow(target, CString());
        }
        m_List.SetCellText(target, col, results[k]);
    }
    PushUndoAndUpdateButtons();
    StoreGridToDoc(TRUE);
    OnCompute();
}
