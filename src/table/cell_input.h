#pragma once
// What a grid cell takes as its whole text, by its column's input mode (the type code): the one
// check that typing, paste, fill, the cell dialogs and the import all pass a text through, so
// that no way into a cell lets through a text that typing would not give. The numbers, stations
// and angles, and the limits of what they can mean, are those of geometry/input_text.h.

#include "platform/cstring.h"
#include "platform/cstringarray.h"

// Turns text into what a cell of a column of this type code, heading and choices holds: blanks
// trimmed and full-width separators made plain, as an edit's commit does, and an angle written
// in degrees, minutes and seconds. False, with text unchanged, when the column refuses it: a
// number column takes a number within its limit as its whole text; a drop list one of its
// choices; a check cell "是", "否" or nothing. A free-text column whose heading names a limited
// quantity (a radius) takes a number within its limit, or a compound text that its dialog wrote
// (one holding ';').
bool TakeCellText(int type, const CString& heading, const CStringArray& choices, CString& text);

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
// of which the table had room for fitted, and inTable in all, unit "列" or "行":
// "粘贴内容有4列，表格只有2列，第3-4列未粘贴。".
CString PasteLeftOut(int pasted, int fitted, int inTable, const char* unit);
