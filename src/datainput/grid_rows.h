#pragma once
// Copying the data rows of the data-input grid into an owner's records. The last grid row is the
// blank row and is never stored; texts are copied exactly as the grid holds them.

#include "model/kept_columns.h"
#include "platform/c_locale.h"
#include "platform/carray.h"
#include "platform/cstring.h"
#include "table/list_ex.h"

#include <algorithm>
#include <cstddef>

// The leading number of a cell, read with the C locale; 0 for an empty or non-numeric cell.
inline double CellNumber(const CListEx& grid, int row, int col)
{
    return atof_c(grid.GetCellText(row, col).GetString());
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
