/*
 * Replaces the rows of a whole template, or of one of its parts, by the given records, putting
 * them where the old rows stood so that the template stays in one run.
 */
#include "bridge/bridge.h"
#include "model/model_host.h"

void CBridge::SaveTemplate(const CString& name, const CString& part, CArray<CQlJg> records)
{
    int insertAt = -1;
    if (part.IsEmpty()) {
        for (int i = 0; i < m_aJgMb.GetSize();) {
            if (m_aJgMb[i].m_strMbName != name) {
                // The index moves on only past a kept row, since RemoveAt brings the next row to
                // the same place.
                ++i;
                continue;
            }
            if (insertAt < 0)
                insertAt = i;
            m_aJgMb.RemoveAt(i);
        }
    } else {
        int nameIndex = -1;
        int partIndex = -1;
        for (int i = 0; i < m_aJgMb.GetSize();) {
            const CQlJg& row = m_aJgMb[i];
            if (row.m_strMbName != name) {
                ++i;
                continue;
            }
            if (nameIndex < 0)
                nameIndex = i;
            if (row.m_strPart != part) {
                ++i;
                continue;
            }
            if (partIndex < 0)
                partIndex = i;
            m_aJgMb.RemoveAt(i);
        }
        // A part the template lacks goes before its first structure.
        insertAt = partIndex > nameIndex ? partIndex : nameIndex;
    }
    if (insertAt < 0)
        insertAt = m_aJgMb.GetSize();
    for (CQlJg& record : records) {
        record.m_strMbName = name;
        m_aJgMb.InsertAt(insertAt++, std::move(record));
    }
    // Every pier and variable-section template calling the template must be computed again.
    ClearComputed();
    model_host::SetModified();
}
