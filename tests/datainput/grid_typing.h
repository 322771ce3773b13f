#pragma once
// Ends an in-place edit of a grid cell with a text, as the edit box reports it to the grid.

#include "table/list_ex.h"

#include <string>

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
