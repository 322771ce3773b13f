#include "setout/ui/dlfy_view.h"

#include "model/pending_entry_points.h"

#include <algorithm>
#include <type_traits>

const char* const CDlFyView::kKindKeys[KindCount] = {
    "DLFY_ZHXFY", "DLFY_YQXFY", "DLFY_HXXFY", "DLFY_YQX",   "DLFY_DCHJBX", "DLFY_ZHQX",
    "DLFY_TXQX",  "DLFY_QJXQX", "DLFY_XJDQX", "DLFY_SXQX",  "DLFY_YWFQX",  "DLFY_YWLXX",
    "DLFY_SHQX",  "DLFY_ZHPFY", "DLFY_JCHK",  "DLFY_YXNH",
};

int CDlFyView::FindKind(const CString& key)
{
    for (int i = 0; i < KindCount; ++i)
        if (key == kKindKeys[i])
            return i;
    return -1;
}

int CDlFyView::GetRowCount(const CString& key) const
{
    const int kind = FindKind(key);
    int count = 0;
    int i = 0;
    ForEachKindList(*this, [&](const auto& rows) {
        if (i++ == kind)
            count = rows.GetSize();
    });
    return count;
}

void CDlFyView::ResetData()
{
    ForEachKindList(*this, [](auto& rows) { rows.RemoveAll(); });
}

void CDlFyView::MirrorGridRows(const CString& key, const CArray<int>& rows, BOOL inserted)
{
    const int kind = FindKind(key);
    if (kind < 0 || key == "DLFY_JCHK" || key == "DLFY_YXNH")
        return;
    int i = 0;
    ForEachKindList(*this, [&](auto& records) {
        if (i++ != kind)
            return;
        using Record = std::remove_reference_t<decltype(records[0])>;
        for (const int row : rows) {
            if (inserted)
                records.InsertAt(std::clamp(row, 0, records.GetSize()), Record());
            else if (row >= 0 && row < records.GetSize())
                records.RemoveAt(row);
        }
    });
}

void CDlFyView::Calculate(CString key, int n)
{
    m_strCalcKey = key;
    m_nCalcRow = n;
}

void CDlFyView::OnSettings()
{
    pending_entry_points::Called("CDlFyView::OnSettings");
}

void CDlFyView::FitCircleCentre(int row)
{
    pending_entry_points::Called("CDlFyView::FitCircleCentre", {row});
}
