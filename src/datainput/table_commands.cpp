// The form's commands on the whole table: the assist menu, the conversion of the kind's input
// form, and the sort by the first column, which can merge the rows of one station.

#include "datainput/data_view.h"
#include "datainput/ground_line_types.h"

#include "alignment/pmzd_view.h"
#include "alignment/ui/whole_line_dialogs.h"
#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "bridge/ui/extract_bjm_dlg.h"
#include "crosssection/construction_line.h"
#include "crosssection/hdm.h"
#include "crosssection/ui/dmx_convert_dlg.h"
#include "document/document_lock.h"
#include "datainput/grid_rows.h"
#include "platform/menu.h"
#include "platform/user_interaction.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

// The sort key of an empty cell: such rows go last.
constexpr double kEmptyCellKey = 1e15;
// Rows whose keys differ by less than this hold one station.
constexpr double kEqualKeyTolerance = 1e-10;
// ParseStation's answer for a text that names no station lies at or below this.
constexpr double kUnplacedStation = -1e9;

// The assist items registered without a callback, run by the kind's key and the item's position.
struct BuiltInAssist {
    const char* key;
    int index;
    void (*run)(CDataView& view);
};

void AutoWidenAndSuperelevate(CDataView&)
{
    if (g_pPmZdView)
        g_pPmZdView->AutoWidenAndSuperelevate();
}

void OpenWideningInputAssistant(CDataView&)
{
    if (g_pPmZdView)
        InputWideningAndSuperelevation(*g_pPmZdView);
}

void MergeRowsOfOneStation(CDataView& view)
{
    view.SortRows(1, TRUE, TRUE);
}

const BuiltInAssist kBuiltInAssists[] = {
    {"PMZD_LK", 0, AutoWidenAndSuperelevate},
    {"PMZD_HP", 0, AutoWidenAndSuperelevate},
    {"PMZD_LK", 1, MergeRowsOfOneStation},
    {"PMZD_HP", 1, MergeRowsOfOneStation},
    {"HDM_SJX", 0, [](CDataView& view) { view.OnFetchCappingData(); }},
    {"HDM_SJX", 1, [](CDataView& view) { view.ExtendDesignLines(); }},
    {"PMZD_HP", 2, [](CDataView& view) { view.InsertSuperelevationStakes(); }},
    // Roads only: a track line lists no such item.
    {"PMZD_LK", 2, OpenWideningInputAssistant},
    {"PMZD_HP", 3, OpenWideningInputAssistant},
};

// Two rows of one key that hold different texts in one column, which a merge would lose.
struct MergeConflict {
    int first = -1;  // rows in grid order
    int second = -1;
    int column = -1;
};

// The first conflict among the data rows whose keys are equal; none when first is -1.
MergeConflict FindMergeConflict(CListEx& grid, const std::vector<double>& keys)
{
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] < keys[b]; });
    const int columns = grid.GetColumnCount();
    MergeConflict conflict;
    size_t start = 0;
    while (start < order.size()) {
        size_t end = start + 1;
        while (end < order.size() && std::fabs(keys[order[end]] - keys[order[end - 1]]) <= kEqualKeyTolerance)
            ++end;
        for (int col = 1; col < columns && end - start > 1; ++col) {
            int holder = -1;
            for (size_t k = start; k < end; ++k) {
                const int row = order[k];
                const CString& text = grid.GetCellText(row, col);
                if (text.IsEmpty())
                    continue;
                if (holder < 0) {
                    holder = row;
                } else if (text != grid.GetCellText(holder, col)) {
                    conflict.first = std::min(holder, row);
                    conflict.second = std::max(holder, row);
                    conflict.column = col;
                    return conflict;
                }
            }
        }
        start = end;
    }
    return conflict;
}

} // namespace

void CDataView::OnAssist()
{
    CMenu menu;
    menu.CreatePopupMenu();
    for (int i = 0; i < m_arrAssist.GetSize(); ++i)
        menu.AppendMenu(MF_STRING, ID_ASSIST_FIRST + i, m_arrAssist[i].m_strText);
    const QPoint corner = m_btnAssist.mapToGlobal(QPoint(0, m_btnAssist.height()));
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, corner.x(), corner.y(), this);
}

void CDataView::OnAssistCommand(UINT id)
{
    const int index = static_cast<int>(id) - ID_ASSIST_FIRST;
    if (index < 0 || index >= m_arrAssist.GetSize())
        return;
    if (!AskToUnlock(kUnlockToUseQuestion))
        return;
    // The command may lay the kind out again, which empties the array.
    const CAssistCommand item = m_arrAssist[index];
    if (item.m_pfnCallback) {
        const CString error = item.m_pfnCallback(item.m_pContext, m_strDataType, m_List.GetCurRow());
        if (!error.IsEmpty())
            AfxMessageBox(item.m_strText + "功能使用错误:\n" + error, MB_OK);
        return;
    }
    for (const BuiltInAssist& builtIn : kBuiltInAssists) {
        if (m_strDataType == builtIn.key && index == builtIn.index) {
            builtIn.run(*this);
            return;
        }
    }
}

void CDataView::OnConvert()
{
    if (!AskToUnlock(kUnlockToUseQuestion))
        return;
    const CString key = m_strDataType;
    if (key == "PMZD_PM") {
        if (!g_pPmZdView || !g_pPmZdView->ConvertJdToElementData())
            return;
        // Emptied first, so that the plan table is laid out afresh in the method now in force.
        ShowDataType("");
        ShowDataType("PMZD_PM");
    } else if (key == "HDM_DMX" || key.Find("HDM_FQSHGX") == 0) {
        if (m_List.GetRowCount() <= 1) {
            AfxMessageBox("无数据需要转换", MB_OK);
            return;
        }
        const CGroundLineTypes types = GroundLineTypesOf(key);
        if (!types.Exists())
            return;
        CDmxConvertDlg dialog;
        dialog.m_strKey = key;
        dialog.m_nSrcOffsetType = dialog.m_nDstOffsetType = *types.offset;
        dialog.m_nSrcHeightType = dialog.m_nDstHeightType = *types.height;
        if (dialog.DoModal() != IDOK)
            return;
        *types.offset = dialog.m_nDstOffsetType;
        *types.height = dialog.m_nDstHeightType;
        PushUndoAndUpdateButtons();
    } else if (key == "PMZD_BJMQLJG_FY") {
        if (!g_pBridge || g_pBridge->m_aQl.GetSize() == 0) {
            AfxMessageBox("未输入桥梁数据，无法提取变截面结构数据。", MB_OK);
            return;
        }
        CExtractBjmDlg dialog;
        if (dialog.DoModal() == IDOK)
            ShowVarSectionStakeout(true);
    }
    StoreGridToDoc(TRUE);
    OnCompute();
    SetDocumentModified();
}

void CDataView::OnSort()
{
    if (!AskToUnlock(kUnlockToUseQuestion))
        return;
    if (m_strDataType.Find("SD_LXCLDM") == 0) {
        OnSortByCoordinates();
    } else {
        const CString heading = m_List.GetColumnCount() > 1 ? m_List.GetColumnTitle(1) : CString();
        SortRows(1, heading.Find("桩号") >= 0 || heading.Find("里程") >= 0, FALSE);
    }
    StoreGridToDoc(TRUE);
    OnCompute();
}

void CDataView::OnSortByCoordinates()
{
    const int n = m_List.GetRowCount() - 1;
    if (n < 2) {
        AfxMessageBox("数据过少，不需排序。", MB_OK);
        return;
    }
    if (!g_pPmZdView || g_pPmZdView->GetPlanElementCount() < 1) {
        AfxMessageBox("全线测设的平面设计数据尚未正确输入。", MB_OK);
        return;
    }
    // Every row's cells are read and checked before any point is projected, so that their reads
    // overlap instead of each waiting behind a projection; a row's projection still comes before
    // the fault of any row after it.
    std::vector<double> xs(n), ys(n);
    CString fault;
    int checked = 0;
    for (; checked < n; ++checked) {
        const CString& x = m_List.GetCellText(checked, 2);
        const CString& y = m_List.GetCellText(checked, 3);
        if (x.IsEmpty() || y.IsEmpty()) {
            fault.Format("第%d行数据的X、Y坐标输入不完整。", checked + 1);
            break;
        }
        // Plain numbers, as nearly every coordinate is, are judged and read in one pass.
        if (m_List.TakesPlainNumber(2, x.view(), xs[checked]) && m_List.TakesPlainNumber(3, y.view(), ys[checked]))
            continue;
        fault = CellsFault(m_List, checked, {2, 3});
        if (!fault.IsEmpty())
            break;
        xs[checked] = CellNumber(m_List, checked, 2);
        ys[checked] = CellNumber(m_List, checked, 3);
    }
    std::vector<double> keys(n);
    for (int i = 0; i < checked; ++i) {
        double offset = 0.0;
        if (!g_pPmZdView->PointToStationOffset(xs[i], ys[i], &keys[i], &offset)) {
            CString message;
            message.Format("第%d行数据的X、Y坐标未能查询到其对应的桩号。请检查坐标及全线测设数据", i + 1);
            AfxMessageBox(message, MB_OK);
            return;
        }
    }
    if (!fault.IsEmpty()) {
        AfxMessageBox(fault, MB_OK);
        return;
    }
    m_List.SortRowsByKeys(keys.data(), TRUE);
    PushUndoAndUpdateButtons();
}

void CDataView::SortRows(int column, BOOL byStation, BOOL mergeEqual)
{
    if (!AskToUnlock(kUnlockToUseQuestion))
        return;
    if (column < 1 || column >= m_List.GetColumnCount())
        return;
    const int n = m_List.GetRowCount() - 1;
    if (n < 2 || m_List.GetColumnCount() <= 1) {
        AfxMessageBox("数据过少，请先输入数据。", MB_OK);
        return;
    }
    std::vector<double> keys(n);
    for (int i = 0; i < n; ++i) {
        const CString& text = m_List.GetCellText(i, column);
        if (text.IsEmpty()) {
            keys[i] = kEmptyCellKey;
        } else if (!byStation) {
            if (const CString fault = CellsFault(m_List, i, {column}); !fault.IsEmpty()) {
                AfxMessageBox(fault, MB_OK);
                return;
            }
            keys[i] = CellNumber(m_List, i, column);
        } else {
            keys[i] = g_pPmZdView ? g_pPmZdView->ParseStation(text) : kUnplacedStation;
            if (!(keys[i] > kUnplacedStation)) {
                CString message;
                message.Format("第%d行桩号有误", i + 1);
                AfxMessageBox(message, MB_OK);
                return;
            }
        }
    }
    if (mergeEqual) {
        // A merge fills empty cells only: two texts of one cell would lose one without a word.
        const MergeConflict conflict = FindMergeConflict(m_List, keys);
        if (conflict.first >= 0) {
            CString message;
            message.Format("第%d行与第%d行桩号相同，但第%d列数据不同，无法合并。", conflict.first + 1,
                           conflict.second + 1, conflict.column);
            AfxMessageBox(message, MB_OK);
            return;
        }
    }
    m_List.SortRowsByKeys(keys.data(), TRUE);
    if (mergeEqual)
        m_List.MergeEqualRows(keys.data());
    PushUndoAndUpdateButtons();
    StoreGridToDoc(TRUE);
    OnCompute();
}
