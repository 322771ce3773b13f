// Hover texts of the bridge tables' cells, read from the data-input grid.

#include "bridge/bridge.h"
#include "table/list_ex.h"

CString CBridge::DescribeCenterAxisCell(CListEx* grid, int row, int col)
{
    if (!grid || row < 0 || row >= grid->GetRowCount() || col < 0 || col >= grid->GetColumnCount())
        return CString();
    return DescribeCenterAxis(grid->GetCellText(row, col));
}
