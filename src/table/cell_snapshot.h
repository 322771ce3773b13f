#pragma once
// Undo snapshots of a table of texts: the row count, then every cell after a ",", with "\" and
// "," escaped by a "\", so that any text comes back byte for byte (commas and outer blanks
// included). The escape works on bytes, which is safe for GBK: a trail byte that equals "\" is
// escaped and restored like any other.

#include "platform/cstring.h"

#include <string>
#include <string_view>

class CCellSnapshotWriter {
public:
    CCellSnapshotWriter(int rows, int cellsPerRow);
    void Add(const CString& text);
    CString Take() { return CString(m_snapshot); }

private:
    std::string m_snapshot;
};

class CCellSnapshotReader {
public:
    explicit CCellSnapshotReader(const CString& snapshot);
    int GetRowCount() const { return m_nRows; }
    // The next cell; an empty text once the snapshot is used up.
    CString Next();

private:
    const std::string_view m_snapshot;
    int m_nRows = 0;
    size_t m_pos = 0;
};

// Adds snapshot to an undo list after its step pos, which it becomes: the steps after pos go,
// and the oldest ones beyond depth + 1. A snapshot equal to step pos changed nothing and is no
// step; false then.
template <class Steps>
bool AddUndoStep(Steps& steps, int& pos, CString snapshot, int depth)
{
    if (pos >= 0 && pos < steps.GetSize() && steps[pos] == snapshot)
        return false;
    pos = pos + 1 > 0 ? pos + 1 : 0;
    if (pos > depth) {
        steps.RemoveAt(0, pos - depth);
        pos = depth;
    }
    steps.SetSize(pos + 1);
    steps[pos] = std::move(snapshot);
    return true;
}
