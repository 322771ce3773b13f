#pragma once
// The first row of each name of a library, so that checks find an entry or a repeated name
// without walking the library for every row.

#include "platform/carray.h"
#include "platform/cstring.h"

#include <string>
#include <unordered_map>

class CFirstNameIndex {
public:
    CFirstNameIndex() = default;
    template <class Row>
    explicit CFirstNameIndex(const CArray<Row>& rows)
    {
        for (int i = 0; i < rows.GetSize(); ++i)
            Add(rows[i].m_strName, i);
    }

    // Takes the row of a name unless an earlier one has it: that earlier row, else -1.
    int Add(const CString& name, int row)
    {
        const auto [entry, added] = m_rows.try_emplace(Key(name), row);
        return added ? -1 : entry->second;
    }
    // The first row of the name, -1 none.
    int Find(const CString& name) const
    {
        const auto entry = m_rows.find(Key(name));
        return entry == m_rows.end() ? -1 : entry->second;
    }

private:
    static std::string Key(const CString& name) { return std::string(name.GetString(), name.GetLength()); }

    std::unordered_map<std::string, int> m_rows;
};
