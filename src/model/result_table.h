#pragma once
// The operations of a result table that model code fills: a table view answers them, so that a
// model writes its rows without knowing the window that shows them. Rows and columns count from
// 1; a cell outside the table throws std::invalid_argument.

#include "platform/cstring.h"
#include "platform/types.h"

class CResultTable {
public:
    // The quantities whose decimals the user sets for the table.
    enum class Quantity { Angle, Distance, Coordinate, Station };

    // Empties the table, then builds rows x cols empty cells under the title; FALSE (and an
    // empty table) for fewer than one row or column.
    virtual BOOL CreateTable(int rows, int cols, CString title, BOOL clearUndo = TRUE) = 0;
    // The same table of no rows yet, with room for rows, written row by row: AddRow before each
    // row's cells, EndRows after the last.
    virtual BOOL CreateTableByRows(int rows, int cols, CString title, BOOL clearUndo = TRUE) = 0;
    // Adds an empty row at the end and returns it.
    virtual int AddRow() = 0;
    virtual void EndRows() = 0;
    // Grows or cuts the rows, keeping the cells of the rows kept.
    virtual BOOL SetRowCount(int n) = 0;
    virtual int GetRowCount() const = 0;
    virtual int GetColCount() const = 0;
    // A heading spanning span columns stands over this column and the next span - 1.
    virtual void SetColumn(int col, CString heading, CString line2, int span = 0, int minChars = 4) = 0;
    virtual void SetCellText(int row, int col, CString text) = 0;
    virtual CString GetCellText(int row, int col) const = 0;
    virtual void SetCellDouble(int row, int col, double value, int decimals, BOOL showPlus = FALSE) = 0;
    // In the table's angle unit.
    virtual void SetCellAngle(int row, int col, double radians, int decimals, BOOL keepSign = FALSE) = 0;
    virtual void SetCellInt(int row, int col, int value, int width) = 0;
    // A caption and up to two note lines beside the title.
    virtual void SetTitleNotes(int lines, CString note1, CString note2, CString note3) = 0;
    virtual int GetDecimals(Quantity quantity) const = 0;

protected:
    CResultTable() = default;
    CResultTable(const CResultTable&) = default;
    CResultTable& operator=(const CResultTable&) = default;
    ~CResultTable() = default;
};
