#pragma once
// A list of text pairs: two parallel string lists that always hold the same number of entries.

#include "platform/cstring.h"
#include "platform/cstringarray.h"

class CStringPairArray {
public:
    CStringPairArray() = default;

    void Add(const CString& first, const CString& second)
    {
        m_arrFirst.Add(first);
        m_arrSecond.Add(second);
    }
    void RemoveAll()
    {
        m_arrFirst.RemoveAll();
        m_arrSecond.RemoveAll();
    }
    // New entries are empty texts; 0 empties both lists.
    void SetSize(int count)
    {
        m_arrFirst.SetSize(count);
        m_arrSecond.SetSize(count);
    }
    int GetSize() const { return m_arrFirst.GetSize(); }

    CStringArray m_arrFirst;
    CStringArray m_arrSecond;
};
