/*
 * Derives cell rectangles from a list's row bounds and column widths and paints grid lines and
 * header pictures for lists that draw their own rows. GetListCellRect is the base: the hit test
 * and the column lines both go through it, so what is drawn and what is hit agree. The functions
 * keep no state; position and scrolling come from the list or the caller at each call, and
 * PaintListRows and DrawListHeader hand the row content and title background back to the caller.
 */
#include "table/list_cells.h"

#include "platform/cdc.h"
#include "platform/header_ctrl.h"
#include "platform/list_ctrl.h"

#include <algorithm>

void DrawRaisedFrame(CDC* dc, const CRect& rect)
{
    dc->Draw3dRect(rect, GetSysColor(COLOR_3DHILIGHT), GetSysColor(COLOR_3DDKSHADOW));
}

void GetListCellRect(const CListCtrl& list, int row, int col, CRect* rect)
{
    list.GetItemRect(row, rect, LVIR_BOUNDS);
    rect->bottom -= 1;
    // Widths are added by column index, not by display order. With widths 30, 50 and 40, column 2
    // of a row starting at 0 spans 80 to 120.
    for (int earlier = 0; earlier < col; ++earlier)
        rect->left += list.GetColumnWidth(earlier);
    rect->right = rect->left + list.GetColumnWidth(col);
}

void HitTestListCells(const CListCtrl& list, CPoint point, int* row, int* col, int minWidth)
{
    *row = -1;
    *col = -1;
    const int columns = list.GetHeaderCtrl()->GetItemCount();
    for (int r = 0; r < list.GetItemCount(); ++r) {
        for (int c = 0; c < columns; ++c) {
            // A skipped column still counts towards the left edge of the columns after it.
            if (list.GetColumnWidth(c) < minWidth)
                continue;
            CRect cell;
            GetListCellRect(list, r, c, &cell);
            if (cell.PtInRect(point)) {
                *row = r;
                *col = c;
                return;
            }
        }
    }
}

void RedrawListRow(CListCtrl& list, int row)
{
    CRect bounds;
    if (list.GetItemRect(row, &bounds, LVIR_BOUNDS))
        list.viewport()->update(bounds.left, bounds.top, bounds.Width(), bounds.Height());
}

void PaintListRows(CDC* dc, const CListCtrl& list,
                   const std::function<void(int row, const CRect& bounds)>& paintRow)
{
    const int top = list.GetTopIndex();
    // With 12 rows, top row 5 and 10 rows a page, the smaller of 12 and 16 ends the loop after row
    // 11.
    const int end = std::min(list.GetItemCount(), top + list.GetCountPerPage() + 1);
    if (end <= top)
        return;
    CRect bounds;
    for (int row = top; row < end; ++row) {
        list.GetItemRect(row, &bounds, LVIR_BOUNDS);
        paintRow(row, bounds);
        dc->MoveTo(bounds.left, bounds.bottom - 1);
        dc->LineTo(bounds.right, bounds.bottom - 1);
    }
    CRect first;
    list.GetItemRect(top, &first, LVIR_BOUNDS);
    const int columns = list.GetHeaderCtrl()->GetItemCount();
    for (int col = 0; col < columns; ++col) {
        CRect cell;
        GetListCellRect(list, end - 1, col, &cell);
        dc->MoveTo(cell.right - 1, first.top);
        // After the loop bounds still holds the last painted row, so the column lines stop there
        // and not at the window's bottom.
        dc->LineTo(cell.right - 1, bounds.bottom);
    }
}

void DrawListHeader(CDC* dc, const CHeaderCtrl& header, int width, int scroll,
                    const std::function<void(int col, const CRect& item)>& itemBack)
{
    CRect band(0, 0, width, header.height());
    dc->FillSolidRect(band, GetSysColor(COLOR_3DFACE));
    DrawRaisedFrame(dc, band);
    char title[256];
    for (int col = 0; col < header.GetItemCount(); ++col) {
        CRect item;
        header.GetItemRect(col, &item);
        item.OffsetRect(-scroll, 0);
        // Runs before the title is drawn, otherwise the background would cover it.
        if (itemBack)
            itemBack(col, item);
        HDITEM hd;
        hd.mask = HDI_TEXT;
        hd.pszText = title;
        hd.cchTextMax = sizeof(title);
        if (header.GetItem(col, &hd))
            dc->DrawText(CString(title), &item, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        DrawRaisedFrame(dc, item);
    }
}
