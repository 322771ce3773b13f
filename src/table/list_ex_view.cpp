// How the grid looks and answers the mouse and the keyboard: painting, hit testing, in-place
// editing, drag selection, keys and the cell tips.

#include "table/list_ex.h"

#include "app/data_view_font.h"
#include "app/process_objects.h"
#include "document/document_lock.h"
#include "document/vaza_doc.h"
#include "platform/gdi_objects.h"
#include "platform/my_mem_dc.h"
#include "platform/user_interaction.h"
#include "platform/window_styles.h"
#include "table/cell_input.h"
#include "table/list_cells.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// A COLORREF holds blue, green and red from the high byte to the low: 0xEACAB6 is red B6, green
// CA, blue EA, a light blue, and 0x6FC0FF is an orange.
const COLORREF kSelectedBack = 0xEACAB6;
const COLORREF kReadOnlyBack = 0xF0F0F0;
const COLORREF kHintText = 0xB4B487;
const COLORREF kGridLine = 0xC0C0C0;
const COLORREF kFrame = 0xC66931;
const COLORREF kWholeSelectedBack = 0x903F00;
const COLORREF kPartSelectedBack = 0x6FC0FF;
const COLORREF kArrow = 0x505050;

// A hint as wide as the cell allows: one too long for it ends in "…", so that what is left of it
// is not read as data; the tip gives it whole.
CString FittedHint(const CDC* dc, const CString& hint, int width)
{
    if (dc->GetTextExtent(hint).cx <= width)
        return hint;
    const CString more = "…";
    int bytes = hint.GetLength();
    CString shown;
    // Takes off one byte per pass and lets LeftWholeCharacters drop a character cut in the middle,
    // so a character of several bytes is never shown in part. When even one character is too wide,
    // the "…" is left alone.
    do {
        shown = LeftWholeCharacters(hint, --bytes) + more;
    } while (bytes > 0 && dc->GetTextExtent(shown).cx > width);
    return shown;
}

void DrawFrame(CDC* dc, const CRect& rect)
{
    dc->Draw3dRect(rect, kFrame, kFrame);
}

} // namespace

// Columns may be shown in another order than their indexes, so the left edge is the sum of the
// widths shown before this one. With widths 40, 80, 60 and the order 0, 2, 1, column 1 runs from
// 100 to 180. The lowest pixel row is left to the grid line.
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

// Returns 0 outside the cells, 1 in a cell and 2 in its right end, where a choice column has its
// arrow. The row is set even when no column is hit, so to the right of the last column it returns
// 0 with a valid row and col at -1.
int CListEx::HitTest(int x, int y, int* row, int* col)
{
    *row = -1;
    *col = -1;
    const int n = GetRowCount();
    if (n == 0)
        return 0;
    const int top = GetTopIndex();
    // Only rows in view can be hit. The extra row is the one that may show in part at the bottom:
    // with top row 20 and 10 rows a page, rows 20 to 30 are tried.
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
            // The right end is as wide as the cell is high: in a cell from 100 to 180 with height
            // 20, x from 161 on gives 2.
            return x > cell.right - cell.Height() ? 2 : 1;
        }
    }
    return 0;
}

void CListEx::OnPaint()
{
    CPaintDC paintDC(this);
    // The first painting records the starting contents as step 0. Without it the first edit would
    // become step 0 itself and could not be undone.
    if (m_nUndoPos < 0)
        PushUndo();
    if (GetItemCount() != GetRowCount())
        SetItemCount(GetRowCount());
    CRect client;
    GetClientRect(&client);
    CMyMemDC dc(&paintDC, client, WindowBackground());
    PaintGrid(&dc);
}

COLORREF CListEx::WindowBackground() const
{
    return isEnabled() ? RGB(255, 255, 255) : GetSysColor(COLOR_BTNFACE);
}

// Draws the visible rows from the stored texts and returns the number of cells drawn, row numbers
// included. It also brings the selection and column arrays to the grid's size, which other methods
// index by row and column.
int CListEx::PaintGrid(CDC* dc)
{
    const int n = GetRowCount();
    const int m = GetColumnCount();
    const COLORREF window = WindowBackground();
    // The pens selected below are local objects. RestoreDC at the end puts the earlier ones back
    // before these are destroyed.
    const int saved = dc->SaveDC();
    if (m_pFont)
        dc->SelectObject(m_pFont);
    CPen gridPen(PS_SOLID, 1, kGridLine);
    CPen arrowPen(PS_SOLID, 1, kArrow);
    dc->SelectObject(&gridPen);
    dc->SetBkMode(TRANSPARENT);
    // The attributes only ever grow here, so those set for a column are not lost when fewer
    // columns are shown.
    if (m_arrColAttrib.GetSize() < m)
        m_arrColAttrib.SetSize(m);
    m_arrRowSel.SetSize(n);
    m_arrColSel.SetSize(m);

    // The margin is a third of the text height but at most 5: a height of 12 gives 4 and a height
    // of 18 gives 5.
    const int inset = std::min(5, g_nTextHeight / 3);
    const int top = GetTopIndex();
    const int last = std::min(n, top + GetCountPerPage() + 2) - 1;
    const int painted = last - top + 1;
    int cells = 0;
    for (int r = top; r <= last; ++r) {
        CRect item;
        GetItemRect(r, &item, LVIR_BOUNDS);
        CRect cell;
        GetCellRect(r, 0, &cell);
        const bool rowSelected = m_arrRowSel[r] != 0;
        const bool wholeRows = (m_nSelMode & 1) != 0;
        // Whole selected rows get a dark number cell with white text. A row touched by a selection
        // of another kind gets the lighter colour with black text.
        dc->FillSolidRect(cell, rowSelected ? (wholeRows ? kWholeSelectedBack : kPartSelectedBack)
                                            : GetSysColor(COLOR_BTNFACE));
        DrawRaisedFrame(dc, cell);
        dc->SetTextColor(rowSelected && wholeRows ? RGB(255, 255, 255) : RGB(0, 0, 0));
        CString number = GetCellText(r, 0);
        // A text stored in column 0 takes the place of the running number. With a first number of
        // 1, row 4 shows "5".
        if (number.IsEmpty())
            number.Format("%d", m_nFirstRowNumber + r);
        CRect text = cell;
        text.DeflateRect(inset, 0);
        dc->DrawText(number, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        ++cells;

        for (int c = 1; c < m; ++c) {
            cell.left = cell.right;
            cell.right = cell.left + GetColumnWidth(c);
            COLORREF back = window;
            // The current cell keeps the window colour, so it stands out from the selection around
            // it. For the others, selection goes before read-only.
            if (!(r == m_nCurRow && c == m_nCurCol)) {
                if (IsCellSelected(r, c))
                    back = kSelectedBack;
                else if (!IsCellEditable(r, c))
                    back = kReadOnlyBack;
            }
            dc->FillSolidRect(cell, back);
            CString value = GetCellText(r, c);
            dc->SetTextColor(RGB(0, 0, 0));
            // The vertical lines are drawn once, from the bottom of the last row upwards, and not
            // in pieces for each row: 12 painted rows of height 20 give lines of 240.
            if (r == last) {
                dc->MoveTo(cell.right - 1, item.bottom);
                dc->LineTo(cell.right - 1, item.bottom - painted * item.Height());
            }
            text = cell;
            text.DeflateRect(inset, 0);
            if (value.IsEmpty()) {
                value = FittedHint(dc, GetCellHint(r, c), text.Width());
                dc->SetTextColor(kHintText);
            }
            const CColAttrib& column = m_arrColAttrib[c];
            // The value may have been replaced by the hint by now. The check columns below go by
            // the stored text, so a hint is never shown as a mark.
            const CString& stored = GetCellText(r, c);
            UINT align = DT_LEFT;
            switch (column.m_nType) {
            case 11:
                if (!column.m_arrChoices.IsEmpty()) {
                    const int width = std::min(2 * m_nFontHeight, cell.Height() - 2);
                    CRect button(std::max(cell.right - width, cell.left), cell.top, cell.right, cell.bottom);
                    button.DeflateRect(1, 1);
                    dc->FillSolidRect(button, GetSysColor(COLOR_BTNFACE));
                    const CPoint centre = button.CenterPoint();
                    const int a = button.Height() / 7;
                    CPen* old = dc->SelectObject(&arrowPen);
                    // Two strokes run up from the lowest point to form the arrow. With a button 21
                    // high, a is 3: the point lies 3 below the centre and the ends 3 above it, 6
                    // to each side.
                    dc->MoveTo(centre.x, centre.y + a);
                    dc->LineTo(centre.x - 2 * a, centre.y - a);
                    dc->MoveTo(centre.x, centre.y + a);
                    dc->LineTo(centre.x + 2 * a, centre.y - a);
                    dc->SelectObject(old);
                    // The text ends where the button begins, so the two do not overlap.
                    text.right = button.left;
                }
                // The width is judged at 6 pixels a byte. A cell 60 wide takes 10 bytes, so a text
                // of 12 is cut to at most 7 and gets three dots.
                if (value.GetLength() > 3 && value.GetLength() > cell.Width() / 6)
                    value = LeftWholeCharacters(value, std::max(0, cell.Width() / 6 - 3)) + "...";
                break;
            case 21:
                // Type 21 ticks "是" and leaves the rest blank. Type 20 crosses "否" and ticks any
                // other text that is not empty. Type 22 ticks "是", crosses "否" and shows nothing
                // for other texts.
                value = stored == "是" ? "√" : "";
                align = DT_CENTER;
                break;
            case 20:
                value = stored == "否" ? "×" : (stored.IsEmpty() ? "" : "√");
                break;
            case 22:
                value = stored == "是" ? "√" : (stored == "否" ? "×" : "");
                break;
            default:
                break;
            }
            dc->DrawText(value, &text, align | DT_VCENTER | DT_SINGLELINE);
            ++cells;
        }
        dc->MoveTo(item.left, item.bottom - 1);
        dc->LineTo(item.right, item.bottom - 1);
    }

    // Frames a dragged range. The anchor can be any of its corners, so the smaller and larger
    // indexes are taken, and both outer corners must still be selected for the frame to be drawn.
    if ((m_nSelMode & 4) && m_nAnchorRow >= 0 && m_nCurRow >= 0) {
        const int row1 = std::min(m_nAnchorRow, m_nCurRow);
        const int col1 = std::min(m_nAnchorCol, m_nCurCol);
        const int row2 = std::max(m_nAnchorRow, m_nCurRow);
        const int col2 = std::max(m_nAnchorCol, m_nCurCol);
        if (IsCellSelected(row1, col1) && IsCellSelected(row2, col2)) {
            CRect first;
            CRect second;
            GetCellRect(row1, col1, &first);
            GetCellRect(row2, col2, &second);
            DrawFrame(dc, CRect(first.left, first.top, second.right, second.bottom));
        }
    }
    if (IsCellSelected(m_nCurRow, m_nCurCol)) {
        CRect current;
        GetCellRect(m_nCurRow, m_nCurCol, &current);
        DrawFrame(dc, current);
    }
    dc->SetTextColor(RGB(0, 0, 0));
    DrawHeader(dc);
    dc->RestoreDC(saved);
    return cells;
}

void CListEx::DrawHeader(CDC* dc)
{
    if (!m_wndHeader.parentWidget())
        return;
    const bool wholeColumns = (m_nSelMode & 2) != 0;
    DrawListHeader(dc, m_wndHeader, viewport()->width(), GetScrollPos(SB_HORZ),
                   [&](int c, const CRect& item) {
                       // The header may have more items than there are flags, so the index is
                       // checked first.
                       const bool selected = c < m_arrColSel.GetSize() && m_arrColSel[c];
                       if (selected)
                           dc->FillSolidRect(item, wholeColumns ? kWholeSelectedBack : kPartSelectedBack);
                       // The text colour stays set in the dc from one item to the next, so it has
                       // to be set for unselected items too.
                       dc->SetTextColor(selected && wholeColumns ? RGB(255, 255, 255) : RGB(0, 0, 0));
                   });
}

// Opens the editor that suits the current cell, or flips a check cell on the spot. Returns 1 for
// the edit box, 2 for the combo box, 4 for a flipped cell and 0 if nothing was done, as in a
// locked document or while an editor is already open. Callers choose their next step by this
// number.
int CListEx::StartEdit()
{
    const int r = m_nCurRow;
    const int c = m_nCurCol;
    if (IsDocumentLocked() || m_wndEdit.isVisible() || m_wndCombo.isVisible() || r < 0 || r >= GetRowCount()
        || c < 1 || c >= GetColumnCount() || !IsCellEditable(r, c))
        return 0;
    CRect rect;
    GetCellRect(r, c, &rect);
    const CColAttrib& column = m_arrColAttrib[c];
    switch (GetColumnEditKind(c)) {
    case 1:
        // The edit box is made once and then moved from cell to cell. The event filter lets
        // PreTranslateKey see its keys before it does.
        if (!m_wndEdit.HasWindow()) {
            m_wndEdit.Create(WS_CHILD | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, rect, this, 100);
            m_wndEdit.BeginEdit(-1, -1, CString(), 8);
            m_wndEdit.installEventFilter(this);
        }
        m_wndEdit.MoveWindow(rect);
        m_wndEdit.BeginEdit(r, c, GetCellText(r, c), column.m_nType);
        m_wndEdit.show();
        m_wndEdit.setFocus();
        return 1;
    case 2:
        // Whether the user may type freely is part of the combo's style, fixed when it is created:
        // type 10 allows only the listed choices. So the box is made anew for each edit.
        if (m_wndCombo.HasWindow())
            m_wndCombo.DestroyWindow();
        m_wndCombo.Create(WS_CHILD | WS_VSCROLL | WS_TABSTOP | CBS_AUTOHSCROLL
                              | (column.m_nType == 10 ? CBS_DROPDOWNLIST : CBS_DROPDOWN),
                          rect, this, 101);
        m_wndCombo.installEventFilter(this);
        // The height given to a drop-down combo also covers its opened list, so it is far greater
        // than that of the cell.
        rect.bottom = rect.top + 400;
        m_wndCombo.MoveWindow(rect);
        m_wndCombo.BeginEditList(r, c, GetCellText(r, c), column.m_arrChoices);
        m_wndCombo.show();
        m_wndCombo.setFocus();
        return 2;
    default:
        break;
    }
    // A check cell in the blank last row is not flipped. The text editors may be used there,
    // because OnEditEnd adds a new blank row afterwards, and this path adds none.
    if (!m_bFixedRows && r == GetRowCount() - 1)
        return 0;
    const CString text = GetCellText(r, c);
    CString toggled;
    // Type 20 changes between "是" and "否" and starts with "是" when empty. Type 21 changes between
    // "是" and empty. Type 22 goes round from empty to "是", "否" and back to empty.
    switch (column.m_nType) {
    case 20:
        toggled = text == "是" ? "否" : "是";
        break;
    case 21:
        toggled = text == "是" ? "" : "是";
        break;
    case 22:
        toggled = text == "是" ? "否" : (text == "否" ? "" : "是");
        break;
    default:
        return 0;
    }
    SetCellText(r, c, toggled);
    PushUndo();
    Invalidate();
    SendNotice(NOTIFY_DATA_CHANGED);
    return 4;
}

// Takes over the text of a finished edit. Row and column come from the editor's own record and not
// from the current cell, which may have moved on in the meantime.
LRESULT CListEx::OnEditEnd(const NMLVDISPINFO* info, QWidget* editor)
{
    const int row = info->item.iItem;
    const int col = info->item.iSubItem;
    CRefusedCells refused;
    CString text(info->item.pszText);
    // Escape keeps the cell as it was, and so does a text the column refuses.
    if (!info->bCancelled && row >= 0 && row < GetRowCount()) {
        const CString old = GetCellText(row, col);
        const int n = GetRowCount();
        if (PutCellText(row, col, text, refused)) {
            if (!m_bFixedRows) {
                // Keeps one blank row at the end of a growing grid. With 5 rows, emptying row 3
                // makes it the blank one and row 4 goes; filling row 4 adds row 5.
                if (row == n - 2 && IsRowEmpty(row)) {
                    DeleteItem(n - 1);
                    EnsureVisible(row, FALSE);
                } else if (row == n - 1 && !IsRowEmpty(row)) {
                    InsertRow(row + 1, CString());
                    EnsureVisible(row, FALSE);
                }
            }
            // An edit that leaves the text as it was adds no undo step and sends no notice.
            if (GetCellText(row, col) != old) {
                PushUndo();
                SendNotice(NOTIFY_DATA_CHANGED);
            }
        }
    }
    // The editor is hidden on every path, after Escape or a refused text too, because StartEdit
    // opens nothing while an editor is visible.
    editor->hide();
    refused.Report();
    return 0;
}

void CListEx::OnLButtonDown(UINT flags, CPoint point)
{
    setFocus();
    // Rows may have been removed since the last press, so the current row is first brought back
    // into the grid.
    m_nCurRow = std::min(m_nCurRow, GetRowCount() - 1);
    int row = -1;
    int col = -1;
    HitTest(point.x, point.y, &row, &col);
    m_nPressRow = row;
    m_nPressCol = col;
    m_ptPress = point;
    // 2 means that the press fell on the cell that was already current, 1 that it fell elsewhere.
    // This has to be settled before SelectCells moves the current cell.
    m_nClickState = row == m_nCurRow && col == m_nCurCol ? 2 : 1;
    SelectCells(row, col, flags);
    if (row < 0) {
        m_nClickState = 0;
        return;
    }
    m_ptDrag = point;
    // Holding the mouse lets the drag go on beyond the edge of the grid. The timer, every 50 ms,
    // scrolls while the pointer rests there and sends no moves.
    viewport()->grabMouse();
    m_dragTimer.start(50);
}

bool CListEx::HasCapture() const
{
    return QWidget::mouseGrabber() == viewport();
}

// Releases the mouse only if the grid's own viewport holds it, so a grab by another widget is left
// alone.
void CListEx::ReleaseCapture()
{
    if (HasCapture())
        viewport()->releaseMouse();
}

void CListEx::OnLButtonUp(UINT flags, CPoint point)
{
    // Read before the release, since the test below needs to know whether this button press began
    // in the grid's rows.
    const bool hadCapture = HasCapture();
    if (hadCapture) {
        ReleaseCapture();
        m_dragTimer.stop();
    }
    // A press with Shift or Ctrl only changes the selection and must not open an editor, even on
    // the current cell.
    if ((flags & (MK_SHIFT | MK_CONTROL)) || !hadCapture || IsDocumentLocked())
        return;
    int row = -1;
    int col = -1;
    const int hit = HitTest(point.x, point.y, &row, &col);
    // The press made the cell current; only a press on the cell that was current edits it.
    if (m_nClickState != 2 || row != m_nCurRow || col != m_nCurCol || row < 0)
        return;
    const CColAttrib& column = m_arrColAttrib[col];
    // In a choice column the arrow opens the list, and the rest of the cell runs the first command
    // of the column's menu, if it has one. Other columns go straight to StartEdit.
    if (column.m_nType == 11 && col >= 1) {
        if (hit == 2 && !column.m_arrChoices.IsEmpty()) {
            if (StartEdit() == 2)
                m_wndCombo.showPopup();
        } else if (!column.m_arrMenuId.IsEmpty()) {
            SendMessage(this, WM_COMMAND, column.m_arrMenuId[0], 0);
        }
        return;
    }
    StartEdit();
}

void CListEx::OnLButtonDblClk(UINT /*flags*/, CPoint point)
{
    setFocus();
    int row = -1;
    int col = -1;
    // The press that began the double click saw the cells as the user aimed at them; the
    // double click may reach the grid after its view has laid itself out anew.
    const int slack = QApplication::startDragDistance();
    if (m_nPressCol >= 0 && std::abs(point.x - m_ptPress.x) <= slack
        && std::abs(point.y - m_ptPress.y) <= slack) {
        row = m_nPressRow;
        col = m_nPressCol;
    } else {
        HitTest(point.x, point.y, &row, &col);
    }
    // The remembered press serves one double click only. With the column at -1 a later one without
    // a press of its own is tested at its own point.
    m_nPressRow = m_nPressCol = -1;
    // The answer is not needed here, because StartEdit checks the lock again and opens nothing if
    // the file is still locked.
    if (IsDocumentLocked())
        AskToUnlock("文件已锁定，不可修改。\n是否要解锁？");
    // A double click on the row number or outside the cells is passed to the parent window.
    if (col < 1) {
        SendMessage(GetParent(), WM_LBUTTONDBLCLK, 0, 0);
        return;
    }
    m_nClickState = 2;
    SelectCells(row, col, 0);
    StartEdit();
}

void CListEx::OnMButtonDown(UINT flags, CPoint point)
{
    setFocus();
    int row = -1;
    int col = -1;
    HitTest(point.x, point.y, &row, &col);
    SelectCells(row, col, flags);
}

void CListEx::OnMouseMove(UINT flags, CPoint point)
{
    if (GetRowCount() == 0)
        return;
    int row = -1;
    int col = -1;
    // While dragging, the selection grows from the anchor to the cell under the pointer. Off the
    // rows it stays as it is, and OnTimer goes on from the point kept in m_ptDrag.
    if ((flags & MK_LBUTTON) && HasCapture()) {
        m_ptDrag = point;
        HitTest(point.x, point.y, &row, &col);
        if (row >= 0) {
            SelectCells(row, col, 4);
            UpdateWindow();
        }
        return;
    }
    UpdateTip(point);
}

// Looks through the visible cells for the one under the pointer and gives the tip its text.
// Outside all cells the remembered rectangle and the text are emptied, so coming back to the same
// cell sets the tip again.
void CListEx::UpdateTip(CPoint point)
{
    const int n = GetRowCount();
    const int top = GetTopIndex();
    const int end = std::min(n, top + GetCountPerPage() + 1);
    const int columns = GetHeaderCtrl()->GetItemCount();
    for (int r = top; r < end; ++r) {
        for (int c = 0; c < columns; ++c) {
            CRect cell;
            GetCellRect(r, c, &cell);
            if (!cell.PtInRect(point))
                continue;
            // The cell's tip is made again each time: an unlock or an edit changes what it says.
            const CString tip = TipText(r, c);
            // Moving within a cell whose text has not changed leaves the tip alone, apart from
            // showing it again if it has gone.
            if (cell == m_rcTipCell && tip == m_strTipCellText) {
                if (!m_wndToolTip.isVisible())
                    m_wndToolTip.ShowTip();
                return;
            }
            m_rcTipCell = cell;
            m_strTipCellText = tip;
            m_wndToolTip.SetTipText(tip, this);
            return;
        }
    }
    m_rcTipCell.SetRectEmpty();
    m_wndToolTip.SetTipText(CString(), this);
}

// The first source that applies wins: the column's own function, the lock message, a text holding
// groups, the hint of an empty cell, and last the column's tip or the advice for a selected cell.
// A column with its own function never shows the lock message.
CString CListEx::TipText(int row, int col)
{
    const CColAttrib* column = col < m_arrColAttrib.GetSize() ? &m_arrColAttrib[col] : nullptr;
    const CString columnTip = column ? column->m_strTip : CString();
    if (column && column->m_pfnTip) {
        const CString tip = column->m_pfnTip(this, row, col);
        return tip.IsEmpty() ? columnTip : tip;
    }
    if (IsDocumentLocked())
        return "文件已锁定，请在工具条或双击解锁";
    CString text = GetCellText(row, col);
    // A text with "|" is laid out as a small table, one group to a line: "1;2|3;4" becomes two
    // lines with a tab between their values.
    if (text.Find('|') >= 0) {
        text.Replace(";", "\t");
        text.Replace("|", "\n");
        return text;
    }
    // An empty cell's hint, which the cell may show cut short, is read here whole.
    if (columnTip.IsEmpty() && text.IsEmpty() && !GetCellHint(row, col).IsEmpty())
        return GetCellHint(row, col);
    if (IsCellSelected(row, col))
        return columnTip.IsEmpty() ? CString("按右键进行编辑操作") : columnTip;
    return columnTip;
}

// Scrolls one step per tick while the pointer is held outside the rows during a drag, and extends
// the selection to the cell that came into view.
void CListEx::OnTimer(UINT id)
{
    if (id != DRAG_TIMER)
        return;
    // The grab can end without a button release reaching the grid, so the timer stops itself here.
    if (!HasCapture()) {
        m_dragTimer.stop();
        return;
    }
    if (GetRowCount() == 0 || m_nCurCol < 1)
        return;
    CRect client;
    GetClientRect(&client);
    int topLimit = m_wndHeader.height();
    // Rows begin below the header, so the upper limit is the top of the first visible row; the
    // header's height serves when there is none.
    if (GetTopIndex() < GetRowCount()) {
        CRect first;
        GetCellRect(GetTopIndex(), 0, &first);
        topLimit = first.top;
    }
    const CPoint p = m_ptDrag;
    const int x = std::clamp(p.x, client.left, client.right);
    CPoint target;
    // The target is put at the edge the pointer has passed, so that HitTest can find a cell: with
    // a right edge of 600 and the pointer at 750, x becomes 599. Above and below are tested before
    // the sides, so at a corner only the vertical scroll runs.
    if (p.y >= client.bottom) {
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        target = CPoint(x, client.bottom);
    } else if (p.y < topLimit) {
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        target = CPoint(x, topLimit + 1);
    } else if (p.x >= client.right) {
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        target = CPoint(client.right - 1, std::clamp(p.y, client.top, client.bottom));
    } else if (p.x < client.left) {
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        target = CPoint(client.left + 1, std::clamp(p.y, client.top, client.bottom));
    } else {
        return;
    }
    int row = -1;
    int col = -1;
    HitTest(target.x, target.y, &row, &col);
    if (row >= 0)
        SelectCells(row, col, 4);
}

// Searches to the right of the current cell and then from column 1 of each row below. With 5
// columns, the search from row 2, column 4 goes on at row 3, column 1. If nothing is found, row
// and col keep their values.
bool CListEx::NextEditableCell(int& row, int& col)
{
    const int n = GetRowCount();
    const int m = GetColumnCount();
    for (int r = m_nCurRow, c = m_nCurCol + 1; r < n; ++r, c = 1) {
        for (; c < m; ++c) {
            if (IsCellEditable(r, c)) {
                row = r;
                col = c;
                return true;
            }
        }
    }
    return false;
}

// Sees each key first, whether it comes from the grid through keyPressEvent or from an open editor
// through eventFilter. True means that the key is used up and the editor does not get it; false
// lets it go on.
bool CListEx::PreTranslateKey(QKeyEvent* event)
{
    if (m_nCurRow < 0 || m_nCurCol < 0)
        return false;
    const bool ctrl = (event->modifiers() & Qt::ControlModifier) != 0;
    const bool shift = (event->modifiers() & Qt::ShiftModifier) != 0;
    const int key = event->key();
    const bool inEditor = IsEditorInUse(m_wndEdit) || IsEditorInUse(m_wndCombo);
    if (ctrl) {
        UINT command = 0;
        switch (key) {
        case Qt::Key_A:
            // In an editor Ctrl+A is left to the editor for its own text; on the grid it selects
            // everything.
            if (inEditor)
                return false;
            SelectCells(-1, 0, 0);
            return true;
        case Qt::Key_B: command = ID_GRID_FILL_ROWS; break;
        case Qt::Key_D: command = ID_GRID_DELETE_ROW; break;
        case Qt::Key_F: command = ID_GRID_COMPUTE_FIND; break;
        case Qt::Key_G: command = ID_GRID_HINTS_TO_DATA; break;
        case Qt::Key_I: command = ID_GRID_INSERT_ROW; break;
        case Qt::Key_R: command = ID_GRID_COPY_INSERT_ROW; break;
        case Qt::Key_Y: command = ID_GRID_REDO; break;
        case Qt::Key_Home:
        case Qt::Key_End:
            setFocus();
            SelectCells(key == Qt::Key_Home ? 0 : GetRowCount() - 1, std::max(m_nCurCol, 1), 0);
            return true;
        case Qt::Key_V: {
            // A single value is pasted by the editor, or by the grid's own key handling.
            CString text;
            if (!GetClipboardText(text) || IsOneCellText(text))
                return false;
            command = ID_GRID_PASTE;
            break;
        }
        // Ctrl+C, Ctrl+X and Ctrl+Z end here. In an editor they then work on its own text, and on
        // the grid OnKeyDown takes them next.
        default: return false;
        }
        OnCommand(command);
        return true;
    }
    // Tells whether the focus is somewhere other than the grid after a click. Left and Right then
    // belong to the caret in the text and do not change the cell.
    const bool editorHasFocus = m_nClickState >= 1 && !hasFocus() && !viewport()->hasFocus();
    const int n = GetRowCount();
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        setFocus();
        int row = -1;
        int col = -1;
        if (NextEditableCell(row, col))
            SelectCells(row, col, 0);
        return true;
    }
    case Qt::Key_Left:
        if (editorHasFocus || (inEditor && shift) || m_nCurCol <= 1)
            return false;
        setFocus();
        SelectCells(m_nCurRow, m_nCurCol - 1, 0);
        return true;
    case Qt::Key_Right:
        if (editorHasFocus || (inEditor && shift))
            return false;
        setFocus();
        // Past the last column Right goes on to column 1 of the next row. In the last cell it does
        // nothing, but the key still counts as used.
        if (m_nCurCol < GetColumnCount() - 1)
            SelectCells(m_nCurRow, m_nCurCol + 1, 0);
        else if (m_nCurRow + 1 < n)
            SelectCells(m_nCurRow + 1, 1, 0);
        return true;
    case Qt::Key_Up:
        if (m_nCurRow <= 0)
            return false;
        setFocus();
        SelectCells(m_nCurRow - 1, m_nCurCol, 0);
        return true;
    case Qt::Key_Down:
        if (m_nCurRow >= n - 1)
            return false;
        setFocus();
        SelectCells(m_nCurRow + 1, m_nCurCol, 0);
        return true;
    case Qt::Key_End:
        // The view is moved, but false is returned, so the key also gets its usual handling
        // afterwards.
        if (!inEditor)
            EnsureVisible(n - 1, FALSE);
        return false;
    case Qt::Key_Home:
        if (!inEditor)
            EnsureVisible(0, FALSE);
        return false;
    default:
        return false;
    }
}

// Handles the keys that PreTranslateKey let through. Some keys are in both because PreTranslateKey
// passes on everything when there is no current cell, and also Ctrl+V when the clipboard holds a
// single value.
bool CListEx::OnKeyDown(QKeyEvent* event)
{
    const bool ctrl = (event->modifiers() & Qt::ControlModifier) != 0;
    if (!ctrl)
        return event->key() == Qt::Key_Delete && OnCommand(ID_GRID_CLEAR);
    switch (event->key()) {
    case Qt::Key_A: SelectCells(-1, 0, 0); return true;
    case Qt::Key_B: return OnCommand(ID_GRID_FILL_ROWS);
    case Qt::Key_C: return OnCommand(ID_GRID_COPY);
    case Qt::Key_D: return OnCommand(ID_GRID_DELETE_ROW);
    case Qt::Key_I: return OnCommand(ID_GRID_INSERT_ROW);
    case Qt::Key_V: return OnCommand(ID_GRID_PASTE);
    case Qt::Key_X: return OnCommand(ID_GRID_CUT);
    case Qt::Key_Y: return OnCommand(ID_GRID_REDO);
    case Qt::Key_Z: return OnCommand(ID_GRID_UNDO);
    default: return false;
    }
}

// Typing on a cell opens its editor and hands it the same key, so the first character is not lost.
// In a check cell any printable key flips the value and is used up.
bool CListEx::OnChar(QKeyEvent* event)
{
    if ((event->modifiers() & Qt::ControlModifier) || event->text().isEmpty() || !event->text()[0].isPrint())
        return false;
    switch (StartEdit()) {
    case 1: {
        // With the old text selected, the character sent next replaces it instead of being added
        // to it.
        m_wndEdit.selectAll();
        QKeyEvent typed(QEvent::KeyPress, event->key(), event->modifiers(), event->text());
        QCoreApplication::sendEvent(&m_wndEdit, &typed);
        return true;
    }
    case 2: {
        QKeyEvent typed(QEvent::KeyPress, event->key(), event->modifiers(), event->text());
        QCoreApplication::sendEvent(&m_wndCombo, &typed);
        return true;
    }
    case 4:
        return true;
    default:
        return false;
    }
}

void CListEx::keyPressEvent(QKeyEvent* event)
{
    // The order matters: commands and movement come first, then the grid's own shortcuts, then
    // typing. The base class gets only what all three turned down.
    if (PreTranslateKey(event) || OnKeyDown(event) || OnChar(event))
        return;
    CListCtrl::keyPressEvent(event);
}

// The right button is not handled on the press; selection and menu wait for its release.
void CListEx::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(MouseKeyFlags(event), MousePoint(event));
    else if (event->button() == Qt::MiddleButton)
        OnMButtonDown(MouseKeyFlags(event), MousePoint(event));
}

void CListEx::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonUp(MouseKeyFlags(event), MousePoint(event));
    else if (event->button() == Qt::RightButton)
        OnRButtonUp(MouseKeyFlags(event), MousePoint(event));
}

void CListEx::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonDblClk(MouseKeyFlags(event), MousePoint(event));
}

void CListEx::mouseMoveEvent(QMouseEvent* event)
{
    OnMouseMove(MouseKeyFlags(event), MousePoint(event));
}

void CListEx::wheelEvent(QWheelEvent* event)
{
    setFocus();
    CListCtrl::wheelEvent(event);
}

// Watches the two editors and the header on behalf of the grid. True stops the event there, so
// keys used by PreTranslateKey never reach the editor.
bool CListEx::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == &m_wndEdit || watched == &m_wndCombo))
        return PreTranslateKey(static_cast<QKeyEvent*>(event));
    if (watched == &m_wndHeader && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton && mouse->button() != Qt::RightButton)
            return false;
        // Uses the same values as the mouse flags of the cells, 8 for Ctrl and 4 for Shift; with
        // both held, Ctrl wins.
        const UINT flags = (mouse->modifiers() & Qt::ControlModifier) ? 8 : ((mouse->modifiers() & Qt::ShiftModifier) ? 4 : 0);
        // OnHeaderMouse works in the coordinates of the viewport, which it also uses to place the
        // menu, so the header's point is converted first.
        const QPoint point = m_wndHeader.mapTo(viewport(), mouse->position().toPoint());
        return OnHeaderMouse(mouse->button(), flags, CPoint(point.x(), point.y()));
    }
    return CListCtrl::eventFilter(watched, event);
}
