#pragma once
// What every layout of the data-input view does the same way: its data columns described as a
// table and inserted after column 0, one row per record of the owner plus the blank row in which
// a new record is typed, and numbers of records shown as cell text.

#include "model/kept_columns.h"
#include "platform/carray.h"
#include "platform/cstring.h"
#include "table/list_ex.h"

#include <cstddef>
#include <utility>
#include <vector>

class CGridColumn {
public:
    CString heading;
    int width = 60;                 // weight of the column's share of the grid's width
    int type = 8;                   // the cell editor (CListEx type codes)
    CString hint;                   // tooltip: what to type
    CString defaultHint;            // grey text of the column's empty cells, "同上" for instance
    std::vector<CString> choices;   // drop-down entries, in display order
    std::vector<std::pair<int, CString>> menu;  // right-click commands: id, text, in menu order
    CListEx::TipProvider hover = nullptr;       // shown instead of the hint when set
    CArray<CListEx::CColAttrib> subColumns;     // the columns of the cell's table dialog
};

// A column with its heading, width weight, editor and hint; the other fields as they start.
CGridColumn GridColumn(const CString& heading, int width, int type, const CString& hint);
// The same for a column of a kept-text table, its heading and editor as the table gives them.
CGridColumn GridColumn(const CInputColumn& column, int width, const CString& hint);
// Inserts the columns after the grid's last column, in order, left-aligned, with their fields.
void AddGridColumns(CListEx& grid, const std::vector<CGridColumn>& columns);
// One row per record and the blank row.
void SizeGridRows(CListEx& grid, int records);
// A number of a record as its cell shows it: up to eight decimals, empty while the value is unset.
CString RecordNumberText(double value);

// The text of a "同上" column: empty where the record above holds the same text.
template <class T>
CString UnlessAsAbove(const CArray<T>& list, int r, CString T::*field)
{
    const CString& text = list[r].*field;
    return r > 0 && list[r - 1].*field == text ? CString() : text;
}

// The records' listed texts into grid columns 1.., one row per record and the blank row.
template <class T, std::size_t N>
void ShowRows(CListEx& grid, const CArray<T>& list, CString T::*const (&fields)[N])
{
    grid.SetRows(list.GetSize(), [&](int r, CStringArray& texts) {
        for (std::size_t i = 0; i < N; ++i)
            texts[static_cast<int>(i) + 1] = list[r].*fields[i];
    });
}

template <class T, std::size_t N>
void ShowRows(CListEx& grid, const CArray<T>& list, const CKeptColumn<T> (&columns)[N])
{
    grid.SetRows(list.GetSize(), [&](int r, CStringArray& texts) {
        for (std::size_t i = 0; i < N; ++i)
            texts[static_cast<int>(i) + 1] = list[r].*columns[i].text;
    });
}
