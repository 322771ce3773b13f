// The seven setting-out values of the current row (method, station and backsight points, side-stake
// angle, left and right offsets, extra stakes), which live in the row's record and not in the grid:
// the navigation panel's property list shows and edits them.

#include "app/left_view.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "setout/dlfy_kind_columns.h"
#include "setout/stakeout_inputs.h"
#include "setout/ui/dlfy_view.h"
#include "table/property_list.h"

namespace {

constexpr int kParameterRows = 7;
constexpr int kMethodRow = 0;

} // namespace

void CDataView::ShowStakeoutParameters()
{
    if (m_strDataType.Find("DLFY_") < 0)
        return;
    CPropertyList* list = g_pLeftView ? g_pLeftView->m_pPropertyList : nullptr;
    if (!list || list->m_arrItem.GetSize() < kParameterRows)
        return;
    const int r = m_List.GetCurRow();
    const std::span<const SetoutCommonRow> rows = SetoutCommonRowsOf(m_strDataType);
    for (int i = 0; i < kParameterRows; ++i) {
        list->m_arrItem[i].m_nType = rows[static_cast<size_t>(i)].column.type;
        list->m_arrItem[i].m_strTip = rows[static_cast<size_t>(i)].hint;
    }
    list->Invalidate();
    for (int i = 0; i < kParameterRows; ++i)
        list->SetItemText(i, 1, "");
    if (r < 0)
        return;

    // The kinds that keep the values in their records; the others show the default method only.
    const int kind = CDlFyView::FindKind(m_strDataType);
    const DlfyKindColumns* columns = kind >= 0 ? &DlfyKindColumnsOf(kind) : nullptr;
    if (columns && columns->common != DlfyCommonValues::None && g_pDlFyView) {
        // The trailing blank row has no record and shows nothing, not even the default method.
        if (r >= g_pDlFyView->GetRowCount(m_strDataType))
            return;
        int k = 0;
        CDlFyView::ForEachKindList(*g_pDlFyView, [&](const auto& records) {
            if (k++ != kind)
                return;
            for (int i = 0; i < kParameterRows; ++i)
                if (columns->commonFields[i] >= 0)
                    list->SetItemText(i, 1, records[r].m_str[columns->commonFields[i]]);
        });
    }
    if (m_strDataType != "DLFY_SHQX") {
        const CString method = list->GetItemText(kMethodRow, 1);
        if (method.IsEmpty() || method == kShownAsPolarMethod)
            list->SetItemText(kMethodRow, 1, kPolarMethod);
    }
}
