#pragma once
// Copying the data rows of the data-input grid into an owner's records. The last grid row is the
// blank row and is never stored; texts are copied exactly as the grid holds them.

#include "model/kept_columns.h"
#include "platform/carray.h"
#include "platform/cstring.h"
#include "platform/user_interaction.h"
#include "table/list_ex.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>

// The refusal of a cell's text that its column would not take as a number, a station or an
// angle when typed, "“17x.3”不是有效的数值"; empty when it takes it. A table the model keeps as texts
// may hold what a file brought, so a command judges the cells it computes from before it writes
// anything, as the open judged them.
inline CString CellTextFault(const CListEx& grid, int row, int col)
{
    if (col < 0 || col >= grid.m_arrColAttrib.GetSize())
        return CString();
    const CString& text = grid.GetCellText(row, col);
    // A plain number is taken whatever the column's heading: judged in one pass, without it.
    if (TakesPlainNumber(grid.m_arrColAttrib[col].m_nType, text.view()))
        return CString();
    const CString heading = grid.GetColumnTitle(col);
    return KeptTextFault({heading.GetString(), grid.m_arrColAttrib[col].m_nType}, text);
}

// The refusal of the first of these cells of a row that CellTextFault refuses, under the head the
// checks list a row's faults with: "第3行处发现错误：“17x.3”不是有效的数值"; empty when none is.
inline CString CellsFault(const CListEx& grid, int row, std::initializer_list<int> cols)
{
    for (const int col : cols)
        if (const CString fault = CellTextFault(grid, row, col); !fault.IsEmpty())
            return RowFaultHead(CString(), row + 1, CString(), CString()) + fault;
    return CString();
}

// The same for every cell of the row.
inline CString RowCellsFault(const CListEx& grid, int row)
{
    for (int col = 1; col < grid.m_arrColAttrib.GetSize(); ++col)
        if (const CString fault = CellsFault(grid, row, {col}); !fault.IsEmpty())
            return fault;
    return CString();
}

// Names the row's first cell that CellTextFault refuses; true when there was one, and the command
// should change nothing. A row outside the grid holds none.
inline bool RefuseUntakenRow(const CListEx& grid, int row)
{
    if (row < 0 || row >= grid.GetRowCount())
        return false;
    const CString fault = RowCellsFault(grid, row);
    if (!fault.IsEmpty())
        AfxMessageBox(fault, MB_OK);
    return !fault.IsEmpty();
}

// The same for the first of these rows that holds such a cell.
inline bool RefuseUntakenRows(const CListEx& grid, std::initializer_list<int> rows)
{
    return std::any_of(rows.begin(), rows.end(), [&grid](int row) { return RefuseUntakenRow(grid, row); });
}

// The same over every row, for a command that reads rows anywhere in a short table.
inline bool RefuseUntakenGridRows(const CListEx& grid)
{
    for (int row = 0; row < grid.GetRowCount(); ++row)
        if (RefuseUntakenRow(grid, row))
            return true;
    return false;
}

// The number of a cell, read whole as ReadTextNumber reads one: 0 for an empty cell and for one
// that holds no number. A number column's cell holds what the column took or the program wrote.
inline double CellNumber(const CListEx& grid, int row, int col)
{
    double value = 0.0;
    ReadTextNumber(grid.GetCellText(row, col), value);
    return value;
}

// Sizes the owner's list to the grid's data rows; records that stay keep what no column writes.
template <class T>
int SizeToDataRows(CArray<T>& list, const CListEx& grid)
{
    const int n = grid.GetRowCount() - 1;
    list.SetSize(n > 0 ? n : 0);
    return list.GetSize();
}

// Copies grid columns 1.. of row r into the listed texts of a record, in order.
template <class T, size_t N>
void CopyRow(const CListEx& grid, int r, T& record, CString T::*const (&fields)[N])
{
    for (size_t i = 0; i < N; ++i)
        record.*fields[i] = grid.GetCellText(r, static_cast<int>(i) + 1);
}

template <class T, size_t N>
void CopyRow(const CListEx& grid, int r, T& record, const CKeptColumn<T> (&columns)[N])
{
    for (size_t i = 0; i < N; ++i)
        record.*columns[i].text = grid.GetCellText(r, static_cast<int>(i) + 1);
}

// Whether the list holds the grid's data rows as CopyRows would copy them.
template <class T, size_t N>
bool RowsMatch(const CArray<T>& list, const CListEx& grid, CString T::*const (&fields)[N])
{
    if (list.GetSize() != std::max(grid.GetRowCount() - 1, 0))
        return false;
    for (int r = 0; r < list.GetSize(); ++r)
        for (size_t i = 0; i < N; ++i)
            if (list[r].*fields[i] != grid.GetCellText(r, static_cast<int>(i) + 1))
                return false;
    return true;
}

template <class T, size_t N>
bool RowsMatch(const CArray<T>& list, const CListEx& grid, const CKeptColumn<T> (&columns)[N])
{
    if (list.GetSize() != std::max(grid.GetRowCount() - 1, 0))
        return false;
    for (int r = 0; r < list.GetSize(); ++r)
        for (size_t i = 0; i < N; ++i)
            if (list[r].*columns[i].text != grid.GetCellText(r, static_cast<int>(i) + 1))
                return false;
    return true;
}

// The whole list from the grid's data rows, columns 1.. into the listed texts; the count.
template <class T, size_t N>
int CopyRows(CArray<T>& list, const CListEx& grid, CString T::*const (&fields)[N])
{
    const int n = SizeToDataRows(list, grid);
    for (int r = 0; r < n; ++r)
        CopyRow(grid, r, list[r], fields);
    return n;
}

template <class T, size_t N>
int CopyRows(CArray<T>& list, const CListEx& grid, const CKeptColumn<T> (&columns)[N])
{
    const int n = SizeToDataRows(list, grid);
    for (int r = 0; r < n; ++r)
        CopyRow(grid, r, list[r], columns);
    return n;
}

// A column whose empty cell takes the last text typed above it in the same column; read its rows
// in order.
class CarriedColumn {
public:
    explicit CarriedColumn(int column, const char* first = "") : m_column(column), m_text(first) {}

    const CString& Read(const CListEx& grid, int r)
    {
        const CString& text = grid.GetCellText(r, m_column);
        if (!text.IsEmpty())
            m_text = text;
        return m_text;
    }

private:
    int m_column;
    CString m_text;
};
