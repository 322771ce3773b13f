/*
 * Finds, counts, checks and edits the typed row records by kind key. FindKind turns a key into a
 * position, and the keyed methods walk the lists with ForEachKindList, counting up to that
 * position, because the lists differ in record type and cannot be indexed at run time. Row numbers
 * are zero-based; the fault head shows them from one.
 */
#include "setout/dlfy_model.h"

#include "model/kept_columns.h"
#include "setout/dlfy_kind_columns.h"
#include "setout/file/dlfy_section.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

// Must keep the order in which ForEachKindList visits the lists: a key moved here alone would
// reach another kind's records.
const char* const CDlFyModel::kKindKeys[KindCount] = {
    "DLFY_ZHXFY", "DLFY_YQXFY", "DLFY_HXXFY", "DLFY_YQX",   "DLFY_DCHJBX", "DLFY_ZHQX",
    "DLFY_TXQX",  "DLFY_QJXQX", "DLFY_XJDQX", "DLFY_SXQX",  "DLFY_YWFQX",  "DLFY_YWLXX",
    "DLFY_SHQX",  "DLFY_ZHPFY", "DLFY_JCHK",  "DLFY_YXNH",
};

int CDlFyModel::FindKind(const CString& key)
{
    for (int i = 0; i < KindCount; ++i)
        if (key == kKindKeys[i])
            return i;
    return -1;
}

int CDlFyModel::GetRowCount(const CString& key) const
{
    const int kind = FindKind(key);
    int count = 0;
    int i = 0;
    // The counter never equals -1, so an unknown key leaves count at 0.
    ForEachKindList(*this, [&](const auto& rows) {
        if (i++ == kind)
            count = rows.GetSize();
    });
    return count;
}

CString CDlFyModel::UntakenRowTexts(const CString& key, int row) const
{
    const int kind = FindKind(key);
    const SetoutKindLayout* layout = FindSetoutKindLayout(key);
    CString faults;
    int i = 0;
    ForEachKindList(*this, [&](const auto& rows) {
        if (i++ != kind || row < 0 || row >= rows.GetSize() || !layout)
            return;
        const CString* fields = rows[row].m_str;
        faults = UntakenSetoutTexts(key, fields);
        if (faults.IsEmpty())
            return;
        const SetoutColumn& first = layout->columns.front();
        const CString& firstText = fields[DlfyKindColumnsOf(kind).columnFields.front()];
        // Searched by key, not indexed by kind, since the two tables differ at the end: position
        // 14 is the junction in kKindKeys but the circle fitting in kDlFyBlocks.
        const auto block = std::find_if(std::begin(kDlFyBlocks), std::end(kDlFyBlocks),
                                        [&](const CDlFyBlockFormat& b) { return key == b.key; });
        faults = RowFaultHead(block->name, row + 1, first.heading, firstText) + "\n" + faults;
    });
    return faults;
}

void CDlFyModel::MirrorGridRows(const CString& key, const CArray<int>& rows, BOOL inserted)
{
    const int kind = FindKind(key);
    if (kind < 0 || key == "DLFY_JCHK" || key == "DLFY_YXNH")
        return;
    int i = 0;
    ForEachKindList(*this, [&](auto& records) {
        if (i++ != kind)
            return;
        using Record = std::remove_reference_t<decltype(records[0])>;
        // Each index applies to the list as the earlier ones left it: removing 2 then 5 takes out
        // the rows first at 2 and 6.
        for (const int row : rows) {
            if (inserted)
                records.InsertAt(std::clamp(row, 0, records.GetSize()), Record());
            else if (row >= 0 && row < records.GetSize())
                records.RemoveAt(row);
        }
    });
}

void CDlFyModel::ResetModelData()
{
    m_bCoordinates = 0;
    m_Clothoid.Reset();
    m_dStationTolerance = 0.002;
    m_dStakeInterval = 5.0;
    m_nIncrementMode = 0;
    m_strRefText.Empty();
    m_arElements.RemoveAll();
    ForEachKindList(*this, [](auto& rows) { rows.RemoveAll(); });
    m_dSideAngle = kHalfPi;
    m_arLeftOffsets.RemoveAll();
    m_arRightOffsets.RemoveAll();
}
