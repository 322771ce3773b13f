/*
 * Keeps a fixed number of path slots in which an empty string marks an unused one. Add and Remove
 * shift the slots in memory only; ReadList and WriteList carry them from and to the profile, slot
 * i under number i + 1. The pointer shared through GetRecentFileList is stored as given and never
 * deleted here.
 */
#include "platform/recent_file_list.h"

#include "platform/cwinapp.h"

namespace {

CRecentFileList* g_recentFileList = nullptr;

} // namespace

CRecentFileList* GetRecentFileList()
{
    return g_recentFileList;
}

void SetRecentFileList(CRecentFileList* list)
{
    g_recentFileList = list;
}

CRecentFileList::CRecentFileList(UINT start, LPCTSTR section, LPCTSTR entryFormat, int size)
    : m_nStart(start), m_strSection(section), m_strEntryFormat(entryFormat), m_nSize(size)
{
    m_arrNames.SetSize(size);
}

CString CRecentFileList::operator[](int index) const
{
    if (index < 0 || index >= m_nSize)
        return CString();
    return m_arrNames[index];
}

int CRecentFileList::GetCount() const
{
    int count = 0;
    for (int i = 0; i < m_nSize; ++i)
        if (!m_arrNames[i].IsEmpty())
            ++count;
    return count;
}

void CRecentFileList::Add(LPCTSTR path)
{
    // Copied before the slots move, since the path may point into one of them.
    const CString name(path);
    if (name.IsEmpty() || m_nSize <= 0)
        return;
    // An unlisted path takes the last slot, so the shift overwrites the oldest entry. With four
    // slots and the path found in slot 2, slots 0 and 1 move to 1 and 2, and slot 3 stays.
    int found = m_nSize - 1;
    for (int i = 0; i < m_nSize; ++i) {
        if (m_arrNames[i].CompareNoCase(name) == 0) {
            found = i;
            break;
        }
    }
    for (int i = found; i > 0; --i)
        m_arrNames[i] = m_arrNames[i - 1];
    m_arrNames[0] = name;
}

void CRecentFileList::Remove(int index)
{
    if (index < 0 || index >= m_nSize)
        return;
    for (int i = index; i < m_nSize - 1; ++i)
        m_arrNames[i] = m_arrNames[i + 1];
    m_arrNames[m_nSize - 1].Empty();
}

void CRecentFileList::ReadList(CWinApp& app)
{
    for (int i = 0; i < m_nSize; ++i) {
        CString entry;
        entry.Format(m_strEntryFormat, i + 1);
        m_arrNames[i] = app.GetProfileString(m_strSection, entry);
    }
}

void CRecentFileList::WriteList(CWinApp& app) const
{
    // The section is written afresh, so entries beyond the list do not linger; in one write, so
    // that a failing one leaves the old list.
    CProfileChanges list;
    list.String(m_strSection, nullptr, nullptr);
    for (int i = 0; i < m_nSize; ++i) {
        // A gap keeps its number: with slots 0 and 2 filled, numbers 1 and 3 are written and
        // ReadList restores the same slots.
        if (m_arrNames[i].IsEmpty())
            continue;
        CString entry;
        entry.Format(m_strEntryFormat, i + 1);
        list.String(m_strSection, entry, m_arrNames[i]);
    }
    app.SaveProfileChanges(list);
}
