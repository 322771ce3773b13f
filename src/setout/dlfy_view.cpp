/*
 * Turns a kind's key into its position, uses that position to pick the row list to count, and
 * records the key of a compute request.
 */
#include "setout/dlfy_view.h"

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
    // The lists are told apart by visiting order alone, so kKindKeys must follow it; -1 matches
    // none and gives 0.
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

void CDlFyView::Calculate(CString key, int /*n*/)
{
    m_strCalcKey = key;
}
