#pragma once
// Ends an in-place edit of a grid cell with a text, as the edit box reports it to the grid; and
// reads a grid back as texts.

#include "table/list_ex.h"

#include <string>
#include <vector>

inline void TypeCell(CListEx& grid, int row, int col, const char* text)
{
    grid.SetCurCell(row, col);
    std::string typed(text);
    NMLVDISPINFO info;
    info.item.iItem = row;
    info.item.iSubItem = col;
    info.item.pszText = typed.data();
    grid.OnEditEnd(&info, &grid.m_wndEdit);
}

// Every row of the grid, its data cells joined by ";".
inline std::vector<CString> JoinedRows(CListEx& grid)
{
    std::vector<CString> rows;
    for (int r = 0; r < grid.GetRowCount(); ++r) {
        CString row;
        for (int c = 1; c < grid.GetColumnCount(); ++c)
            row += (c > 1 ? ";" : "") + grid.GetCellText(r, c);
        rows.push_back(row);
    }
    return rows;
}
