/*
 * Keeps a result table in memory as formatted text. CreateTable sizes and blanks it, the SetCell
 * methods convert values at once, and the texts are read back through GetCellText or the public
 * fields. Cells are reached through Cell(), which counts rows and columns from 1 and throws
 * outside the table.
 */
#pragma once
// A result table of texts, for model tests without a window: cells, headings and notes as the
// table view would write them (numbers through FormatDouble, angles through FormatAngle).

#include "geometry/angle_text.h"
#include "geometry/number_text.h"
#include "model/result_table.h"

#include <map>
#include <utility>
#include <vector>

namespace traverse_test {

class CTextTable : public CResultTable {
public:
    // Read when an angle cell is set, so a later change leaves written cells as they are;
    // CreateTable does not reset it.
    int angleUnit = 1;
    CString title;
    int noteLines = 0;
    CString notes[3];
    std::map<int, std::pair<CString, CString>> headings;
    std::map<int, int> spans;

    BOOL CreateTable(int rows, int cols, CString newTitle, BOOL) override
    {
        m_rows = rows;
        m_cols = cols;
        title = newTitle;
        m_cells.assign(static_cast<size_t>(rows * cols), CString());
        headings.clear();
        spans.clear();
        noteLines = 0;
        return rows >= 1 && cols >= 1;
    }
    BOOL CreateTableByRows(int, int cols, CString newTitle, BOOL clearUndo) override
    {
        // With 0 rows CreateTable returns FALSE, so its result is dropped and the column count
        // decides; rows then come from AddRow.
        CreateTable(0, cols, newTitle, clearUndo);
        return cols >= 1;
    }
    int AddRow() override
    {
        SetRowCount(m_rows + 1);
        // The new count is also the 1-based number of the added row: 1 for the first.
        return m_rows;
    }
    void EndRows() override {}
    BOOL SetRowCount(int n) override
    {
        // Row-major storage with an unchanged column count keeps existing cells in place: going
        // from 2 to 3 rows of 4 columns appends elements 8 to 11.
        m_cells.resize(static_cast<size_t>(n * m_cols));
        m_rows = n;
        return TRUE;
    }
    int GetRowCount() const override { return m_rows; }
    int GetColCount() const override { return m_cols; }
    void SetColumn(int col, CString heading, CString line2, int span, int) override
    {
        headings[col] = {heading, line2};
        spans[col] = span;
    }
    void SetCellText(int row, int col, CString text) override { Cell(row, col) = text; }
    CString GetCellText(int row, int col) const override
    {
        // Cell() has no const form; the cast serves to read a copy and changes nothing.
        return const_cast<CTextTable*>(this)->Cell(row, col);
    }
    void SetCellDouble(int row, int col, double value, int decimals, BOOL showPlus) override
    {
        Cell(row, col) = FormatDouble(value, decimals, showPlus);
    }
    void SetCellAngle(int row, int col, double radians, int decimals, BOOL keepSign) override
    {
        Cell(row, col) = FormatAngle(radians, angleUnit, decimals, keepSign);
    }
    void SetCellInt(int row, int col, int value, int width) override
    {
        Cell(row, col).Format("%*d", width, value);
    }
    void SetTitleNotes(int lines, CString note1, CString note2, CString note3) override
    {
        noteLines = lines;
        notes[0] = note1;
        notes[1] = note2;
        notes[2] = note3;
    }
    int GetDecimals(Quantity) const override { return 3; }

private:
    CString& Cell(int row, int col)
    {
        if (row < 1 || col < 1 || row > m_rows || col > m_cols)
            throw std::invalid_argument("cell outside the table");
        // Row 2, column 3 of a table with 4 columns is element (2 - 1) * 4 + 3 - 1 = 6.
        return m_cells[static_cast<size_t>((row - 1) * m_cols + col - 1)];
    }

    int m_rows = 0;
    int m_cols = 0;
    std::vector<CString> m_cells;
};

} // namespace traverse_test
