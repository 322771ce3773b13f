/*
 * Rebuilds a grid's columns from a list of records, in list order, and fits the widths once all
 * columns are in.
 */
#include "table/grid_columns.h"

void SetUpGrid(CListEx& grid, std::initializer_list<CDialogGridColumn> columns)
{
    grid.Reset();
    int col = 0;
    for (const CDialogGridColumn& column : columns) {
        grid.InsertColumn(col, column.heading, LVCFMT_LEFT, column.width, -1);
        CListEx::CColAttrib& attrib = grid.m_arrColAttrib[col];
        // Type 0 leaves the type the column has after its insertion.
        if (column.type)
            attrib.m_nType = column.type;
        attrib.m_strHint = column.hint;
        for (const char* choice : column.choices)
            attrib.m_arrChoices.Add(choice);
        ++col;
    }
    grid.FitColumnWidths();
}
