// Hover texts of the bridge tables' cells, read from the data-input grid.

#include "bridge/bridge.h"
#include "table/list_ex.h"

CString CBridge::DescribeCenterAxisCell(CListEx* grid, int row, int col)
{
    if (!grid || row < 0 || row >= grid->GetRowCount() || col < 0 || col >= grid->GetColumnCount())
        return CString();
    return DescribeCenterAxis(grid->GetCellText(row, col));
}

CString GetStructureSizeHint(CListEx* grid, int row, int col)
{
    if (!grid || row < 0 || col < 1 || row >= grid->GetRowCount() || col >= grid->GetColumnCount())
        return CString();
    const CString& form = grid->GetCellText(row, col - 1);
    CString units = grid->GetCellText(row, col);
    if (form.IsEmpty() || units.IsEmpty())
        return CString();
    CString tip = "编号\t纵距\t横距\t";
    if (form.Find("圆形") == 0) {
        tip += "直径";
    } else if (form.Find("其他") == 0) {
        tip += "半径";
    } else {
        tip += "横长\t纵长";
        if (form.Find("圆角") == 0)
            tip += "\t半径";
    }
    units.Replace("|", "\n");
    units.Replace(";", "\t");
    return tip + "\n" + units + "\n\n";
}
