#pragma once
// Controls as the user sees and works them: a drop-down list's items, the item shown, an item
// picked; a grid's first two value columns, read and filled.

#include "platform/codepage.h"
#include "platform/cstring.h"
#include "table/list_ex.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

inline std::vector<CString> Items(const QComboBox* combo)
{
    std::vector<CString> items;
    for (int i = 0; i < combo->count(); ++i)
        items.push_back(FromQString(combo->itemText(i)));
    return items;
}

inline CString Current(const QComboBox* combo)
{
    return FromQString(combo->currentText());
}

// The user picks an item, which the list reports as a selection change.
inline void Choose(QComboBox* combo, const char* item)
{
    const int index = combo->findText(ToQString(item));
    ASSERT_GE(index, 0) << item;
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// "column 1/column 2" per row of a grid, its blank last row included.
inline std::vector<CString> GridRows(const CListEx& grid)
{
    std::vector<CString> rows;
    for (int r = 0; r < grid.GetRowCount(); ++r)
        rows.push_back(grid.GetCellText(r, 1) + "/" + grid.GetCellText(r, 2));
    return rows;
}

// Replaces a grid's rows by "column 1/column 2" rows, then the blank row.
inline void FillGridRows(CListEx& grid, const std::vector<std::pair<const char*, const char*>>& rows)
{
    grid.DeleteAllRows();
    for (const auto& [first, second] : rows) {
        const int r = grid.InsertRow(grid.GetRowCount(), CString());
        grid.SetCellText(r, 1, first);
        grid.SetCellText(r, 2, second);
    }
    grid.InsertRow(grid.GetRowCount(), CString());
}
