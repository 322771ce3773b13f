#pragma once
// The list of the most recently opened files, newest first, kept in the profile section
// "Recent File List" as "File1", "File2" ... as the class library keeps it.

#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "platform/types.h"

class CWinApp;

class CRecentFileList {
public:
    CRecentFileList(UINT start, LPCTSTR section, LPCTSTR entryFormat, int size);

    int GetSize() const { return m_nSize; }
    // Entry i, empty when the list is shorter.
    CString operator[](int index) const;
    // The number of entries that hold a path.
    int GetCount() const;

    // Moves the path to the front; a path already listed (letter case ignored) is not repeated,
    // and the oldest entry falls off a full list.
    void Add(LPCTSTR path);
    void Remove(int index);

    void ReadList(CWinApp& app);
    // A list that cannot be written is told, and the profile keeps the one it held.
    void WriteList(CWinApp& app) const;

    // The command id of entry 0; entry i has m_nStart + i.
    UINT m_nStart;

private:
    CString m_strSection;
    CString m_strEntryFormat;
    int m_nSize;
    CStringArray m_arrNames;
};

// The application's list, which a document adds its path to; null until the application loads it.
CRecentFileList* GetRecentFileList();
void SetRecentFileList(CRecentFileList* list);
