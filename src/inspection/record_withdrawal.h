#pragma once
// Taking back the records an export appended. The user may have inserted, deleted or edited rows
// since, so the records are found by their content wherever they now stand, not by the count
// the array had before: a row typed by the user is never taken instead, and a record edited
// since the export is the user's and stays.

#include "geometry/number_text.h"
#include "platform/carray.h"
#include "platform/cstring.h"

#include <algorithm>
#include <vector>

// The records an array gained behind its first count rows.
template <class Record>
std::vector<Record> RecordsAddedSince(const CArray<Record>& rows, int count)
{
    std::vector<Record> added;
    for (int r = std::max(count, 0); r < rows.GetSize(); ++r)
        added.push_back(rows[r]);
    return added;
}

template <class Record>
bool HoldsAnyOf(const CArray<Record>& rows, const std::vector<Record>& added)
{
    for (int r = 0; r < rows.GetSize(); ++r)
        for (const Record& record : added)
            if (rows[r] == record)
                return true;
    return false;
}

// Removes every added record still in rows, the last match first (twins typed before the export
// stay); the number of added records no longer found.
template <class Record>
int WithdrawRecords(CArray<Record>& rows, const std::vector<Record>& added)
{
    int missing = 0;
    for (auto record = added.rbegin(); record != added.rend(); ++record) {
        int r = rows.GetSize() - 1;
        while (r >= 0 && !(rows[r] == *record))
            --r;
        if (r >= 0)
            rows.RemoveAt(r);
        else
            ++missing;
    }
    return missing;
}

// The closing message of a withdrawal that left kept records in place.
inline CString WithdrawalDoneText(int kept)
{
    return kept == 0 ? CString("撤销完成") : "撤销完成，其中" + FormatInt(kept) + "个检测表已被修改，未撤回。";
}
