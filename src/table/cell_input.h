#pragma once
// The messages of the texts a grid did not take: cells refused by their columns (TakeCellText,
// geometry/input_text.h) and a paste left out for want of room.

#include "geometry/input_text.h"
#include "platform/cstring.h"

// Cells a command did not write because their columns refused the texts; the command writes
// every other cell and then names these to the user in one message.
class CRefusedCells {
public:
    // A drop-list column's refusal says to pick one of its choices.
    void Add(int row, const CString& heading, const CString& text, bool dropList = false);
    bool IsEmpty() const { return m_nCount == 0; }
    int GetCount() const { return m_nCount; }
    // The count and the first few cells, one line each: "第3行“坐标X(m)”：abc".
    CString GetMessage() const;
    // Shows the message when any cell was refused.
    void Report() const;

private:
    int m_nCount = 0;
    CStringArray m_arrFirst;
};

// What a paste left out for want of room, empty when all of it fitted: pasted columns (or rows)
// of which the table had room for fitted, counted from its column (or row) first, where the
// paste starts, unit "列" or "行": "粘贴内容有4列，表格只有2列，第3-4列未粘贴。" from the first,
// "粘贴内容有3列，表格从第3列起只有2列，粘贴内容的第3列未粘贴。" from another.
CString PasteLeftOut(int pasted, int fitted, int first, const char* unit);
