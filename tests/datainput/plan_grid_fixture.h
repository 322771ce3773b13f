#pragma once
// The plan table of "PMZD_PM" shown afresh with the rows a test types into it, for the commands
// that read the grid.

#include "data_view_fixture.h"

#include "platform/c_locale.h"

#include <vector>

using GridRows = std::vector<std::vector<const char*>>;

class PlanGridFixture : public DataViewFixture {
protected:
    // Shows the plan table of an empty plan, then these rows in its columns 1 onward (the blank
    // row follows) and makes a cell current; the events so far are forgotten.
    void ShowPlan(const GridRows& rows, int curRow, int curCol)
    {
        m_line.m_arrJd.RemoveAll();
        m_line.m_arrJm.RemoveAll();
        m_view.ShowDataType("");
        m_view.ShowDataType("PMZD_PM");
        CListEx& grid = m_view.m_List;
        grid.SetRowCount(static_cast<int>(rows.size()) + 1);
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
                grid.SetCellText(r, c + 1, rows[r][c]);
        grid.SetCurCell(curRow, curCol);
        Responder().ClearEvents();
    }

    double Value(int row, int col) { return atof_c(m_view.m_List.GetCellText(row, col)); }
};
