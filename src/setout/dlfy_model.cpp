#include "setout/dlfy_model.h"

#include <algorithm>
#include <type_traits>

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
    ForEachKindList(*this, [&](const auto& rows) {
        if (i++ == kind)
            count = rows.GetSize();
    });
    return count;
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
