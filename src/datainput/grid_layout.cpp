/*
 * Builds the columns of a CListEx grid from descriptions, sizes the grid to its records and turns
 * record numbers into cell text. GridColumn fills in a description, and AddGridColumns copies each
 * one into the grid's column attributes.
 */
#include "datainput/grid_layout.h"

#include "geometry/number_text.h"

namespace {

// Values at or below this have not been entered or computed.
constexpr double kUnsetLimit = -1e9;

} // namespace

CGridColumn GridColumn(const CString& heading, int width, int type, const CString& hint)
{
    CGridColumn column;
    column.heading = heading;
    column.width = width;
    column.type = type;
    column.hint = hint;
    return column;
}

CGridColumn GridColumn(const CInputColumn& column, int width, const CString& hint)
{
    return GridColumn(column.heading, width, column.type, hint);
}

void AddGridColumns(CListEx& grid, const std::vector<CGridColumn>& columns)
{
    // Starting at the present count appends the columns: with column 0 alone in the grid the first
    // lands at 1.
    int col = grid.GetColumnCount();
    for (const CGridColumn& column : columns) {
        grid.InsertColumn(col, column.heading, LVCFMT_LEFT, column.width, -1);
        CListEx::CColAttrib& attrib = grid.m_arrColAttrib[col];
        attrib.m_nType = column.type;
        attrib.m_strTip = column.hint;
        attrib.m_strHint = column.defaultHint;
        for (const CString& choice : column.choices)
            attrib.m_arrChoices.Add(choice);
        for (const auto& [id, text] : column.menu)
            attrib.AddMenuItem(id, text);
        attrib.m_pfnTip = column.hover;
        if (!column.subColumns.IsEmpty())
            attrib.SetSubColumns(column.subColumns);
        ++col;
    }
}

void SizeGridRows(CListEx& grid, int records)
{
    // Zero or negative counts still leave the blank row: 5 records give 6 rows, 0 give 1.
    grid.SetRowCount((records > 0 ? records : 0) + 1);
}

CString RecordNumberText(double value)
{
    return value > kUnsetLimit ? FormatDouble(value, -8) : CString();
}
