// How the grid looks and answers the mouse and the keyboard: painting, hit testing, in-place
// editing, drag selection, keys and the cell tips.

#include "table/list_ex.h"

#include <algorithm>
#include <vector>

void CListEx::GetCellRect(int row, int col, CRect* rc)
{
    GetItemRect(row, rc, LVIR_BOUNDS);
    const int columns = GetHeaderCtrl()->GetItemCount();
    std::vector<int> order(std::max(columns, 0));
    GetColumnOrderArray(order.data(), columns);
    for (int i = 0; i < columns && order[i] != col; ++i)
        rc->left += GetColumnWidth(order[i]);
    rc->right = rc->left + GetColumnWidth(col);
    rc->bottom -= 1;
}

int CListEx::HitTest(int x, int y, int* row, int* col)
{
    *row = -1;
    *col = -1;
    const int n = GetRowCount();
    if (n == 0)
        return 0;
    const int top = GetTopIndex();
    const int end = std::min(n, top + GetCountPerPage() + 1);
    for (int r = top; r < end; ++r) {
        CRect item;
        GetItemRect(r, &item, LVIR_BOUNDS);
        if (y < item.top)
            return 0;
        if (y < item.bottom) {
            *row = r;
            break;
        }
    }
    if (*row < 0)
        return 0;
    const int columns = GetHeaderCtrl()->GetItemCount();
    for (int c = 0; c < columns; ++c) {
        CRect cell;
        GetCellRect(*row, c, &cell);
        if (x < cell.left)
            return 0;
        if (x < cell.right) {
            *col = c;
            return x > cell.right - cell.Height() ? 2 : 1;
        }
    }
    return 0;
}
