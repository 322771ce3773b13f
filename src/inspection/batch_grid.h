#pragma once
// A grid of the records cut into batches: runs of rows that hold something, separated by rows
// whose key cells are empty, the grid closed by one empty row. Column 0 numbers the rows batch by
// batch, one column holds the spot-check mark "是". The generation dialog's sections and the
// records dialog's points are such grids; the grids are windows' and their cells are read and
// written through this interface, so that the rules run on a test's rows as well.

#include "platform/cstring.h"

class CBatchGridCells {
public:
    virtual ~CBatchGridCells() = default;
    virtual int GetRowCount() const = 0;
    virtual const CString& GetCellText(int row, int col) const = 0;
    virtual void SetCellText(int row, int col, const CString& text) = 0;

    // A negative row, the closing row and beyond, and a row whose key cells are all empty.
    bool IsBreakRow(int row) const;
    // Numbers the rows of every batch ("2-3": the third row of the second batch), gives the
    // break rows a blank number and "否"; the statistics of batches, rows and marks.
    CString RenumberAndCount();
    // The spot-check marks of every batch: ratio percent of each batch's rows marked "是", evenly
    // spaced or at random; with no spot check, or a ratio of 0.01 or less, none; from 99.99 on,
    // every row. Renumbers and counts; the statistics.
    CString SampleSpotChecks(bool spotCheck, double ratio, bool random);
    // Marks ceil(ratio × n / 100) of the batch's n rows first..last, "否" on the others.
    void SampleBatch(int first, int last, double ratio, bool random);

protected:
    // The key cells are columns firstKey..lastKey; the statistics of a grid without batches.
    CBatchGridCells(int firstKey, int lastKey, int markColumn, const char* emptyStatistics)
        : m_firstKey(firstKey), m_lastKey(lastKey), m_markColumn(markColumn), m_emptyStatistics(emptyStatistics)
    {
    }

private:
    // Run on every change of the grid: a cell already right is not written again.
    void PutCell(int row, int col, const char* text);

    int m_firstKey;
    int m_lastKey;
    int m_markColumn;
    const char* m_emptyStatistics;
};
