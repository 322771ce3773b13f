#pragma once
// What the cross-section result tables share: the whole-line table they fill, the capping they
// wait for, the range of sections they list, the rows they take and the points across a stake.

#include "alignment/pmzd_view.h"
#include "crosssection/hdm.h"
#include "results/result_columns.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>

namespace section_tables {

inline constexpr char kCappingFailed[] = "戴帽不成功。请检查横断面图";

// A precondition's fault, in place of the table and in both drawing views.
void ShowFault(CPmZdView& view, const char* fault);

// Caps the sections unless they are capped; FALSE after showing fault in place of the table.
BOOL EnsureCapped(CHdm& model, CPmZdView& view, const char* fault);

// The sections of the computation range; 0 where the range does not lie in the section list.
int RangeCount(const CHdm& model);

// A new table of rows under its columns, the undo list cleared; the total-station button offers
// the table's points only when totalStation is set.
template <std::size_t N>
void StartTable(CPmZdView& view, int rows, const char* title, const CResultColumn (&columns)[N],
                BOOL totalStation = FALSE)
{
    view.EnableTotalStation(totalStation);
    view.CreateTable(rows, static_cast<int>(N), title, TRUE);
    SetResultColumns(view, columns);
}

// The same table written row by row, room made for the rows given: a cursor over it adds each
// row as it is taken, its cells emptied as they come, so that a long table goes through memory
// once rather than emptied in a pass of its own and then written.
template <std::size_t N>
void StartTableByRows(CPmZdView& view, int rows, const char* title, const CResultColumn (&columns)[N])
{
    view.EnableTotalStation(FALSE);
    view.CreateTableByRows(rows, static_cast<int>(N), title, TRUE);
    SetResultColumns(view, columns);
}

// Takes the rows of a table one after the other from row 1. Every change of the row count lays
// the whole table out again, so a row beyond the table raises the count ahead: by the block
// asked for, or by the rows already taken where they are more, which keeps a long table from
// being laid out once per block.
class CRowCursor {
public:
    // addsRows for a table started by rows, which grows by each row taken.
    explicit CRowCursor(CResultTable& table, bool addsRows = false) : m_table(table), m_bAddsRows(addsRows) {}

    int Next(int ahead)
    {
        if (m_bAddsRows)
            return m_nRow = m_table.AddRow();
        if (++m_nRow > m_table.GetRowCount())
            m_table.SetRowCount(m_nRow + (ahead > 0 ? std::max(ahead, m_nRow) : 0));
        return m_nRow;
    }
    int Row() const { return m_nRow; }
    // Cuts the table to the rows taken.
    void Finish()
    {
        if (m_bAddsRows)
            m_table.EndRows();
        else
            m_table.SetRowCount(m_nRow);
    }

private:
    CResultTable& m_table;
    const bool m_bAddsRows;
    int m_nRow = 0;
};

// A stake whose capping failed ends the table at its row, marked in the given columns; 0.
int EndAtFailedStake(CPmZdView& view, CRowCursor& rows, std::initializer_list<int> columns, const char* mark);

// Points at signed offsets across a stake, left negative, square to its azimuth. A section lists
// dozens of them, so the two directions are found once per stake.
class CAcrossStake {
public:
    explicit CAcrossStake(const CZh& stake);
    void PointAt(double offset, double& x, double& y) const;

private:
    double m_x;
    double m_y;
    double m_leftCos;
    double m_leftSin;
    double m_rightCos;
    double m_rightSin;
};

} // namespace section_tables
