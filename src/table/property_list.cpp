/*
 * Shows properties as painted rows and edits a value directly over its cell. A left click finds
 * the cell, tells the parent about a changed row and opens the edit or the combo; the end of that
 * edit comes back as a message through event(), and EndValueEdit stores the text and starts the
 * computation. Clicks, tips and painting all look up m_arrItem by row number, so its records must
 * stand in row order, and a click opens an editor only when their count equals the number of rows.
 * Moving the focus to the list is what ends an open edit, for a click as for a key.
 */
#include "table/property_list.h"

#include "app/data_view_font.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "document/document_lock.h"
#include "platform/cdc.h"
#include "platform/my_mem_dc.h"
#include "platform/user_interaction.h"
#include "platform/window_styles.h"
#include "table/list_cells.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace {

const COLORREF kPropertyBack = RGB(240, 240, 255);
const COLORREF kPropertyGridLine = RGB(200, 200, 200);
const COLORREF kReadOnlyText = RGB(150, 150, 150);
// The CItem::m_nType whose value is painted grey and answers a click with a beep.
const int kReadOnlyType = 12;
// The dropped list of a value's combo below the cell.
const int kDropDownHeight = 200;

} // namespace

CPropertyList::CPropertyList()
{
    // Without tracking Qt reports mouse moves only while a button is down, and the tips would not
    // follow the pointer.
    viewport()->setMouseTracking(true);
}

// The owner-draw flag is added to the format read back from the header, so the alignment given in
// nFormat is kept. The index returned by the base class is used, not nCol.
int CPropertyList::InsertColumn(int nCol, LPCTSTR lpszHeading, int nFormat, int nWidth, int nSubItem)
{
    const int column = CListCtrl::InsertColumn(nCol, lpszHeading, nFormat, nWidth, nSubItem);
    HDITEM item;
    item.mask = HDI_FORMAT;
    if (GetHeaderCtrl()->GetItem(column, &item)) {
        item.fmt |= HDF_OWNERDRAW;
        GetHeaderCtrl()->SetItem(column, &item);
    }
    GetHeaderCtrl()->update();
    return column;
}

// The rows take their height from the small image list, so an image one pixel wide and as high as
// a row is enough. A text height of 16 gives rows of 24 and a header of 30 pixels. It reads g_Font
// and g_nTextHeight, so it has to run again after they change.
void CPropertyList::UpdateRowHeight()
{
    SetRedraw(FALSE);
    SetFont(&g_Font);
    const int height = static_cast<int>(1.5 * g_nTextHeight);
    m_imageList.DeleteImageList();
    m_imageList.Create(1, height, ILC_COLOR4, 1, 1);
    SetImageList(&m_imageList, LVSIL_SMALL);
    m_header.m_nHeight = height + 6;
    SetRedraw(TRUE);
}

// Rows start 16 pixels high until UpdateRowHeight is called. The tooltip gets its tool here with
// an empty text, which OnMouseMove later replaces.
void CPropertyList::PreSubclassWindow()
{
    CListCtrl::PreSubclassWindow();
    m_imageList.Create(1, 16, ILC_COLOR4, 1, 1);
    SetImageList(&m_imageList, LVSIL_SMALL);
    m_tooltip.CreateStandard(this);
    m_tooltip.AddTool(this, "");
    SubclassHeader(&m_header);
    SetWindowFont(&m_header, &g_Font);
}

// Ends a running edit, moves the current cell to the point and opens the editor for it. The focus
// is taken before m_nCurRow changes, so the old edit is finished while its row is still the
// current one.
void CPropertyList::OnLButtonDown(UINT /*flags*/, CPoint point)
{
    // Made at the first click and kept for later edits. The event filter lets eventFilter see its
    // Enter and Escape keys.
    if (!m_edit.HasWindow()) {
        m_edit.Create(WS_CHILD | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, CRect(), this, IDC_EDIT);
        m_edit.BeginEdit(-1, -1, CString(), 8);
        m_edit.installEventFilter(this);
    }
    // An open editor commits what was typed.
    setFocus();

    const int rows = GetItemCount();
    if (rows == 0)
        return;
    // Below, the record is fetched by row number, so a count that differs from the rows ends the
    // click here.
    if (m_arrItem.GetSize() != rows) {
        AfxMessageBox("尚未设置m_arrItem");
        return;
    }

    if (m_nCurRow >= 0)
        RedrawListRow(*this, m_nCurRow);
    m_nPrevRow = m_nCurRow;
    HitTestListCells(*this, point, &m_nCurRow, &m_nCurCol);
    // While the parent handles this, m_nPrevRow still holds the row being left and m_nCurRow the
    // new one; afterwards both are equal. A click beside the rows is reported too if a row was
    // current before.
    if (m_nCurRow != m_nPrevRow)
        SendMessage(GetParent(), WM_LIST_NOTIFY, NOTIFY_CUR_ROW_CHANGED, 0);
    m_nPrevRow = m_nCurRow;
    if (m_nCurRow < 0)
        return;

    // The row is the list's focused item; the list shows it by the editor alone.
    if (m_nCurCol == 0) {
        RedrawListRow(*this, m_nCurRow);
        return;
    }
    const CItem& item = m_arrItem[m_nCurRow];
    if (item.m_nType == kReadOnlyType) {
        MessageBeep(0xFFFFFFFF);
        RedrawListRow(*this, m_nCurRow);
        return;
    }
    CRect cell;
    GetListCellRect(*this, m_nCurRow, m_nCurCol, &cell);
    cell.InflateRect(0, 1);
    // The tip over the value says how to unlock.
    if (IsDocumentLocked()) {
        RedrawListRow(*this, m_nCurRow);
        return;
    }

    const CString text = GetItemText(m_nCurRow, m_nCurCol);
    // Read-only rows have already returned, so types 9 to 11 get the combo and 0 to 8 the edit,
    // which takes the type as its input filter.
    if (item.m_nType > 8) {
        // Made again for every edit, so that its style follows the property's type.
        if (m_combo.HasWindow())
            m_combo.DestroyWindow();
        m_combo.Create(WS_CHILD | WS_VSCROLL | WS_TABSTOP | CBS_AUTOHSCROLL
                           | (item.m_nType == 9 ? CBS_DROPDOWN : CBS_DROPDOWNLIST),
                       cell, this, IDC_COMBO);
        m_combo.installEventFilter(this);
        m_combo.BeginEditList(m_nCurRow, m_nCurCol, text, item.m_arrChoices);
        // The height given to the combo includes its dropped list: a cell 26 pixels high makes a
        // rectangle of 226.
        CRect dropped = cell;
        dropped.bottom += kDropDownHeight;
        m_combo.MoveWindow(dropped);
        m_combo.show();
        m_combo.setFocus();
    } else {
        m_edit.MoveWindow(cell);
        m_edit.BeginEdit(m_nCurRow, m_nCurCol, text, item.m_nType);
        m_edit.show();
        m_edit.setFocus();
    }
    RedrawListRow(*this, m_nCurRow);
}

// Row and column come from the message and not from m_nCurRow. The old text must be read before
// SetItemText replaces it, and the new one must be in the list before OnCompute runs. An unchanged
// text starts no computation, but the editor is hidden in either case.
LRESULT CPropertyList::EndValueEdit(const NMLVDISPINFO* info, QWidget* editor)
{
    const int row = info->item.iItem;
    const int col = info->item.iSubItem;
    const CString old = GetItemText(row, col);
    const CString text(info->item.pszText);
    SetItemText(row, col, text);
    // The data-input view stores the grid before it computes, and so takes the new value into
    // the current row's record at once.
    if (text != old && g_pDataView)
        g_pDataView->OnCompute();
    editor->hide();
    return 0;
}

LRESULT CPropertyList::OnEditEnd(const NMLVDISPINFO* info)
{
    return EndValueEdit(info, &m_edit);
}

LRESULT CPropertyList::OnComboEnd(const NMLVDISPINFO* info)
{
    return EndValueEdit(info, &m_combo);
}

// Only the value column has tips, so nothing happens until the second column exists. A row without
// a record gets an empty tip.
void CPropertyList::OnMouseMove(UINT /*flags*/, CPoint point)
{
    if (GetItemCount() == 0 || GetHeaderCtrl()->GetItemCount() < 2)
        return;
    for (int row = 0; row < GetItemCount(); ++row) {
        CRect cell;
        GetListCellRect(*this, row, 1, &cell);
        if (!cell.PtInRect(point))
            continue;
        // Made again each time: the row's tip changes once the file is unlocked.
        const CString tip = IsDocumentLocked() ? CString(kLockedTip)
                            : row < m_arrItem.GetSize() ? m_arrItem[row].m_strTip
                                                         : CString();
        // Moves within one cell leave the tip alone. The text is compared as well, because the
        // lock can change while the pointer stays over the same cell.
        if (cell == m_rcTip && tip == m_tooltip.GetToolText(this))
            return;
        m_tooltip.Activate(TRUE);
        m_tooltip.UpdateTipText(tip, this);
        m_rcTip = cell;
        return;
    }
    // With the remembered cell cleared, coming back to the same cell activates the tip again.
    m_rcTip.SetRectEmpty();
    m_tooltip.Activate(FALSE);
}

// The name column gets four text heights and 2 pixels, but at most half the width; the value gets
// the rest less 2. With a text height of 16, a width of 200 gives 66 and 132, and a width of 100
// gives 50 and 48.
void CPropertyList::OnSize()
{
    if (GetHeaderCtrl()->GetItemCount() < 2)
        return;
    CRect client;
    GetClientRect(&client);
    const int nameWidth = std::min(4 * g_nTextHeight + 2, client.Width() / 2);
    SetColumnWidth(0, nameWidth);
    SetColumnWidth(1, client.Width() - nameWidth - 2);
}

void CPropertyList::OnPaint()
{
    CPaintDC paintDC(this);
    CRect client;
    GetClientRect(&client);
    CMyMemDC dc(&paintDC, client, kPropertyBack);
    CPen gridPen(PS_SOLID, 1, kPropertyGridLine);
    dc.SelectObject(&gridPen);
    if (g_Font.GetSafeHandle())
        dc.SelectObject(&g_Font);
    dc.SetBkMode(TRANSPARENT);
    const int columns = GetHeaderCtrl()->GetItemCount();
    PaintListRows(&dc, *this, [&](int row, const CRect&) {
        // Painting can come before the records are filled, hence the check of the size. The colour
        // is set for each row, since the row before may have left grey behind.
        const bool readOnly = row < m_arrItem.GetSize() && m_arrItem[row].m_nType == kReadOnlyType;
        dc.SetTextColor(readOnly ? kReadOnlyText : RGB(0, 0, 0));
        for (int col = 0; col < columns; ++col) {
            CRect cell;
            GetListCellRect(*this, row, col, &cell);
            cell.left += 2;
            dc.DrawText(GetItemText(row, col), &cell, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        }
    });
    // The last row may have been a grey one; the header, drawn after the rows, starts from black.
    dc.SetTextColor(RGB(0, 0, 0));
    DrawHeader(&dc);
}

void CPropertyList::DrawHeader(CDC* pDC)
{
    if (m_header.parentWidget())
        DrawListHeader(pDC, m_header, viewport()->width(), GetScrollPos(SB_HORZ));
}

bool CPropertyList::event(QEvent* event)
{
    if (event->type() == CWindowMessageEvent::EventType()) {
        auto* message = static_cast<CWindowMessageEvent*>(event);
        // For other messages lParam need not be such an address; the pointer is used only after
        // one of the two messages is recognised.
        const auto* info = reinterpret_cast<const NMLVDISPINFO*>(message->m_lParam);
        if (message->m_message == WM_INPLACE_EDIT_END) {
            message->m_result = OnEditEnd(info);
            return true;
        }
        if (message->m_message == WM_INPLACE_COMBO_END) {
            message->m_result = OnComboEnd(info);
            return true;
        }
    }
    return CListCtrl::event(event);
}

bool CPropertyList::eventFilter(QObject* watched, QEvent* event)
{
    // Enter and Escape take the focus back before the editor sees the key, so the editor commits
    // what was typed: Escape keeps the typed value here, as Enter does.
    if (event->type() == QEvent::KeyPress && (watched == &m_edit || watched == &m_combo)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            setFocus();
            return true;
        }
    }
    return CListCtrl::eventFilter(watched, event);
}

// A left press is not passed to the base class, so the list's own handling of it does not run; the
// other buttons go there.
void CPropertyList::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(MouseKeyFlags(event), MousePoint(event));
    else
        CListCtrl::mousePressEvent(event);
}

void CPropertyList::mouseMoveEvent(QMouseEvent* event)
{
    m_tooltip.RelayEvent();
    OnMouseMove(MouseKeyFlags(event), MousePoint(event));
}

void CPropertyList::resizeEvent(QResizeEvent* event)
{
    CListCtrl::resizeEvent(event);
    OnSize();
}
