// How the table view answers the mouse and the keyboard: the selection, hit testing, dragging
// with automatic scrolling, the scroll bars and the wheel, the status panes and tooltips, and
// the in-place editing of cells, the title and the header and footer texts.

#include "table/table_view.h"

#include "app/data_view_font.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "document/document_lock.h"
#include "platform/codepage.h"
#include "platform/list_ctrl.h"
#include "platform/print_command.h"
#include "platform/status_bar.h"
#include "platform/user_interaction.h"
#include "platform/window_styles.h"

#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>

namespace {

const char kRowLabel[] = "当前行：";
const char kColumnLabel[] = "当前列：";
const char kPageAdvice[] =
    "建议页码从下拉列表中选择，这样程序在打印或分页输出到WORD时会自动填写第几页共几页";
constexpr int kTableTipShowMs = 30000;
constexpr int kTableTipWidth = 200;
// The margin of the client area outside which a held button scrolls.
constexpr int kDragMargin = 30;

void SetStatusPanes(const CString& row, const CString& col)
{
    // The view can run without a main frame or status bar; the panes are then skipped.
    if (!g_pMainFrame || !g_pMainFrame->m_wndStatusBar)
        return;
    g_pMainFrame->m_wndStatusBar->SetPaneText(1, row, TRUE);
    g_pMainFrame->m_wndStatusBar->SetPaneText(2, col, TRUE);
}

// Carries Shift and Ctrl only. The mouse handlers get their flags from MouseKeyFlags instead,
// since they also test for a held button.
UINT KeyFlags(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? MK_SHIFT : 0)
           | (modifiers & Qt::ControlModifier ? MK_CONTROL : 0);
}

// The scroll code of a scroll bar's action; SB_RELAYOUT for none.
UINT ScrollCode(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        return CTableView::SB_LINEUP;
    case QAbstractSlider::SliderSingleStepAdd:
        return CTableView::SB_LINEDOWN;
    case QAbstractSlider::SliderPageStepSub:
        return CTableView::SB_PAGEUP;
    case QAbstractSlider::SliderPageStepAdd:
        return CTableView::SB_PAGEDOWN;
    case QAbstractSlider::SliderToMinimum:
        return CTableView::SB_TOP;
    case QAbstractSlider::SliderToMaximum:
        return CTableView::SB_BOTTOM;
    case QAbstractSlider::SliderMove:
        return CTableView::SB_THUMBTRACK;
    default:
        return CTableView::SB_RELAYOUT;
    }
}

// The scroll bar's new position for a scroll code, before the bar clamps it.
int ScrollPosition(const QScrollBar* bar, UINT code, int trackPos, int line, int page)
{
    switch (code) {
    case CTableView::SB_LINEUP:
        return bar->value() - line;
    case CTableView::SB_LINEDOWN:
        return bar->value() + line;
    case CTableView::SB_PAGEUP:
        return bar->value() - page;
    case CTableView::SB_PAGEDOWN:
        return bar->value() + page;
    case CTableView::SB_THUMBPOSITION:
    case CTableView::SB_THUMBTRACK:
        // The dragged slider's own position is taken as it is; the step sizes do not matter here.
        return trackPos;
    case CTableView::SB_TOP:
        return bar->minimum();
    case CTableView::SB_BOTTOM:
        return bar->maximum();
    default:
        // SB_RELAYOUT ends here: the position stays, and the scroll handlers just lay the table
        // out again.
        return bar->value();
    }
}

} // namespace

void CTableView::CreateInteractionControls()
{
    m_wndInPlaceEdit.Create(WS_CHILD | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | ES_CENTER,
                            CRect(0, 0, 0, 0), this, IDC_INPLACE_EDIT);
    // Gives the editor a place that is neither a cell nor the title, so an end message before the
    // first real edit changes nothing in OnEditEnd.
    m_wndInPlaceEdit.BeginEdit(-1, -1, CString(), 8);
    m_wndInPlaceCombo.Create(WS_CHILD | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWN | CBS_AUTOHSCROLL,
                             CRect(0, 0, 0, 0), this, IDC_INPLACE_COMBO);
    SetDlgCtrlID(m_pVScrollBar, IDC_VSCROLL);
    SetDlgCtrlID(m_pHScrollBar, IDC_HSCROLL);
    // Qt sends this signal when sliderPosition has moved but value has not, so OnVScroll works out
    // the new value from the code, or takes the slider position when the thumb is dragged.
    connect(m_pVScrollBar, &QScrollBar::actionTriggered, this,
            [this](int action) { OnVScroll(ScrollCode(action), m_pVScrollBar->sliderPosition()); });
    connect(m_pHScrollBar, &QScrollBar::actionTriggered, this,
            [this](int action) { OnHScroll(ScrollCode(action), m_pHScrollBar->sliderPosition()); });
    m_pDragTimer->setInterval(DRAG_TIMER_MS);
    connect(m_pDragTimer, &QTimer::timeout, this, [this] { OnTimer(DRAG_TIMER); });
    // Keys and wheel turns that go to the editors or scroll bars pass through eventFilter first;
    // without this, Tab or Enter in an open editor would not move to another cell.
    for (QObject* child : {static_cast<QObject*>(&m_wndInPlaceEdit),
                           static_cast<QObject*>(&m_wndInPlaceCombo),
                           static_cast<QObject*>(m_pVScrollBar), static_cast<QObject*>(m_pHScrollBar)})
        child->installEventFilter(this);
    // Move events are needed with no button held as well, for the status panes and the tips.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // The right button's menu is the view's own, on release.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

// Moves the selection. With MK_SHIFT the anchor stays and only the current corner moves: from
// anchor (2,1) to (5,3) selects rows 2 to 5 and columns 1 to 3. If the anchor is not on a cell,
// Shift is ignored and the cell is selected alone. FALSE means that nothing changed, which
// OnMouseMove uses to skip a repaint.
BOOL CTableView::SelectCell(int row, int col, UINT flags)
{
    if (row < 1 || row > m_nRows || col < 1 || col > m_nCols)
        return FALSE;
    if (flags & MK_SHIFT) {
        if (row == m_nCurRow && col == m_nCurCol)
            return FALSE;
        if (m_nAnchorRow >= 1 && m_nAnchorRow <= m_nRows && m_nAnchorCol >= 1
            && m_nAnchorCol <= m_nCols) {
            m_nCurRow = row;
            m_nCurCol = col;
            update();
            return TRUE;
        }
    }
    m_nAnchorRow = m_nCurRow = row;
    m_nAnchorCol = m_nCurCol = col;
    // A selection extended with Shift does not scroll; while dragging, OnTimer does that.
    EnsureCellVisible(row, col, FALSE);
    update();
    return TRUE;
}

// Stores the corners unchecked and does not scroll, so callers must pass cells of the table.
void CTableView::SelectRange(int r0, int c0, int r1, int c1)
{
    m_nAnchorRow = r0;
    m_nAnchorCol = c0;
    m_nCurRow = r1;
    m_nCurCol = c1;
    update();
}

// Searches the rows laid out on screen, so the answer matches what is drawn. With top row 11, 20
// visible rows and 25 rows in all, rows 11 to 25 are tried. The outputs are written on a hit only;
// while the layout is stale there is none.
BOOL CTableView::HitTestCell(int x, int y, int* row, int* col) const
{
    if (!m_bLayoutValid || m_nRows < 1)
        return FALSE;
    const CPoint point(x, y);
    const int last = std::min(m_nRows, m_nTopRow + m_nVisibleRows - 1);
    for (int r = std::max(1, m_nTopRow); r <= last; ++r)
        for (int c = 1; c <= m_nCols; ++c)
            if (CellRect(r, c).PtInRect(point)) {
                *row = r;
                *col = c;
                return TRUE;
            }
    return FALSE;
}

// Scrolls vertically first and then sideways by the smallest step that shows the cell; toTop puts
// its row first even if it is in view already.
void CTableView::EnsureCellVisible(int row, int col, BOOL toTop)
{
    if (row < 1 || row > m_nRows || col < 1 || col > m_nCols)
        return;
    if (!m_bLayoutValid)
        CalcColumnWidths(-1, -1, FALSE);
    const CRect usable(10, 0, width() - 30, height() - 40);
    // k is how many rows fit below the top one. With usable.bottom 560, m_nDataTop 140 and rows of
    // 20, k is 21; row 40 then sets the bar to 18, which makes row 19 the top one and row 40 the
    // last that fits.
    const int k = (usable.bottom - m_nDataTop) / m_nRowHeight;
    if (row < m_nTopRow || toTop) {
        m_pVScrollBar->setValue(row - 1);
        OnVScroll(SB_RELAYOUT, 0);
    } else if (row > m_nTopRow + k) {
        m_pVScrollBar->setValue(row - k - 1);
        OnVScroll(SB_RELAYOUT, 0);
    }
    // Read after the vertical scroll, because the rectangle depends on the rows laid out. A cell
    // at most one pixel high is not shown, and there is nothing to scroll sideways for.
    const CRect rect = CellRect(row, col);
    if (rect.Height() <= 1)
        return;
    if (rect.left < usable.left)
        m_pHScrollBar->setValue(m_pHScrollBar->value() - (usable.left - rect.left));
    else if (rect.right > usable.right)
        m_pHScrollBar->setValue(m_pHScrollBar->value() + (rect.right - usable.right));
    else
        return;
    OnHScroll(SB_RELAYOUT, 0);
}

// Leaves out the top strip, one g_nRowHeight high, and 16 pixels for each scroll bar shown.
void CTableView::InvalidateGrid()
{
    const int right = width() - (m_pVScrollBar->isVisible() ? 16 : 0);
    const int bottom = height() - (m_pHScrollBar->isVisible() ? 16 : 0);
    update(QRect(0, g_nRowHeight, right, bottom - g_nRowHeight));
}

BOOL CTableView::SelectItemRow(int nItem)
{
    if (m_nRows < 1 || nItem < 0 || nItem >= m_arrItemRows.GetSize())
        return FALSE;
    int row = m_arrItemRows[nItem];
    // An item without a row of its own takes the row of the nearest earlier item that has one:
    // with rows {3, 0, 0, 7}, item 2 selects row 3.
    for (int item = nItem - 1; row <= 0 && item >= 0; --item)
        row = m_arrItemRows[item];
    SelectRange(row, 1, row, m_nCols);
    EnsureCellVisible(row, 1, TRUE);
    return TRUE;
}

// The tip is read as HTML, so the text is escaped; a "<" in a hint would otherwise start a tag.
QString CTableView::ToolTipHtml(const CString& text)
{
    // A table of fixed width makes a long tip wrap.
    return QString("<table width=\"%1\"><tr><td>%2</td></tr></table>")
        .arg(kTableTipWidth)
        .arg(ToQString(text).toHtmlEscaped());
}

// Text and rectangle are remembered even when the view is hidden, since OnMouseMove compares
// against them to avoid showing the same tip again at each move. An empty text removes the tip.
void CTableView::ShowToolTip(const CString& text, const CRect& rect)
{
    m_strToolTip = text;
    m_rectToolTip = rect;
    if (text.IsEmpty()) {
        setToolTip(QString());
        QToolTip::hideText();
        return;
    }
    const QString tip = ToolTipHtml(text);
    setToolTip(tip);
    if (isVisible())
        QToolTip::showText(QCursor::pos(), tip, this,
                           QRect(rect.left, rect.top, rect.Width(), rect.Height()), kTableTipShowMs);
}

// Tries the title, the header texts, the notes, the cells and then the strips beside the cells,
// and stops at the first hit. What is not a cell leaves a negative anchor row (-10 title, -20
// header text, -30 note, -1 nothing), which GetSelection refuses; -10 and -20 also tell OnEditEnd
// and OnComboEnd where a text belongs.
void CTableView::OnLButtonDown(UINT flags, CPoint point)
{
    setFocus();
    if (!m_strErrorText.IsEmpty() || m_nRows == 0)
        return;
    // On a locked document a click on the title or a header text opens no editor, but notes and
    // cells still answer.
    if (!IsDocumentLocked()) {
        if (!m_bTitleFixed && m_rectTitle.PtInRect(point)) {
            m_wndInPlaceEdit.SetReadOnly(FALSE);
            m_wndInPlaceEdit.MoveWindow(m_rectTitle);
            m_wndInPlaceEdit.BeginEdit(-10, -1, m_strTitle, 8);
            m_wndInPlaceEdit.SetEditFont(&m_fontTitle);
            m_wndInPlaceEdit.show();
            m_nAnchorRow = -10;
            return;
        }
        if (!m_bHeaderFooterFixed)
            for (int i = 0; i < HeaderTextCount; ++i) {
                if (!m_rectHeaderTexts[i].PtInRect(point))
                    continue;
                CRect rect = m_rectHeaderTexts[i];
                rect.bottom += 200;
                m_wndInPlaceCombo.MoveWindow(rect);
                m_wndInPlaceCombo.setFont(m_fontRegular.ToQFont());
                m_wndInPlaceCombo.BeginEdit(-20, i, m_strHeaderTexts[i]);
                m_wndInPlaceCombo.show();
                m_wndInPlaceCombo.setFocus();
                m_nAnchorRow = -20;
                return;
            }
    }
    for (int k = 1; k <= m_nNoteLines; ++k) {
        if (!m_rectNotes[k - 1].PtInRect(point))
            continue;
        // Read-only: the note can be marked and copied, and OnEditEnd ignores row -30.
        m_wndInPlaceEdit.SetReadOnly(TRUE);
        m_wndInPlaceEdit.MoveWindow(m_rectNotes[k - 1]);
        m_wndInPlaceEdit.BeginEdit(-30, k, m_strNotes[k], 8);
        m_wndInPlaceEdit.SetEditFont(&m_fontRegular);
        m_wndInPlaceEdit.show();
        m_nAnchorRow = -30;
        return;
    }
    int row = 0, col = 0;
    if (HitTestCell(point.x, point.y, &row, &col)) {
        SelectCell(row, col, flags);
        // From here until the button is released the timer keeps checking whether the pointer has
        // left the grid, and scrolls if so.
        m_bCapture = TRUE;
        m_pDragTimer->start();
        return;
    }

    const int top = m_nTopRow;
    if (top < 1 || top > m_nRows) {
        m_nAnchorRow = -1;
        update();
        return;
    }
    // The strips lie two row heights above the top row and to the left of column 1. A click above
    // a column selects the whole column, one left of a row the whole row, and one in the corner
    // between them the table.
    const int strip = 2 * m_nRowHeight;
    const bool keepAnchor = (flags & (MK_SHIFT | MK_CONTROL)) != 0;
    for (int c = 1; c <= m_nCols; ++c) {
        CRect rect = CellRect(top, c);
        rect.top -= strip;
        if (rect.PtInRect(point)) {
            // Shift or Ctrl extends from the anchor: with the anchor in column 2, a click above
            // column 5 selects columns 2 to 5. Without either key the clicked column is selected
            // alone.
            const int first = keepAnchor && m_nAnchorCol >= 1 ? m_nAnchorCol : c;
            SelectRange(1, first, m_nRows, c);
            return;
        }
    }
    const int last = std::min(m_nRows, top + m_nVisibleRows - 1);
    for (int r = top; r <= last; ++r) {
        CRect rect = CellRect(r, 1);
        rect.left -= strip;
        if (rect.PtInRect(point)) {
            const int first = keepAnchor && m_nAnchorRow >= 1 ? m_nAnchorRow : r;
            SelectRange(first, 1, r, m_nCols);
            return;
        }
    }
    CRect corner = CellRect(top, 1);
    corner.left -= strip;
    corner.top -= strip;
    if (corner.PtInRect(point)) {
        SelectRange(1, 1, m_nRows, m_nCols);
        return;
    }
    // A click on nothing clears the selection, since -1 is no row.
    m_nAnchorRow = -1;
    update();
}

void CTableView::OnLButtonUp(UINT flags, CPoint point)
{
    if (m_bCapture) {
        m_bCapture = FALSE;
        m_pDragTimer->stop();
    }
    if (flags & (MK_SHIFT | MK_CONTROL))
        return;
    int row = 0, col = 0;
    // Editing starts on release, and only over the cell the press anchored, so a drag to another
    // cell leaves a selection and opens no editor.
    if (HitTestCell(point.x, point.y, &row, &col) && row == m_nAnchorRow && col == m_nAnchorCol)
        BeginCellEdit();
}

void CTableView::OnLButtonDblClk(UINT flags, CPoint point)
{
    if (IsDocumentLocked()) {
        // Once unlocked, the double click counts as a press, so the title or header text under the
        // pointer opens straight away.
        if (AskToUnlock(kUnlockToUseQuestion))
            OnLButtonDown(flags, point);
        return;
    }
    if (g_pMainFrame)
        g_pMainFrame->ToggleResultPane();
}

// Beside the cells the anchor cell is selected again, which scrolls it back into view; SelectCell
// refuses if the anchor is on no cell.
void CTableView::OnMButtonDown(UINT flags, CPoint point)
{
    setFocus();
    if (!m_strErrorText.IsEmpty() || m_nRows < 1)
        return;
    int row = 0, col = 0;
    if (HitTestCell(point.x, point.y, &row, &col))
        SelectCell(row, col, flags);
    else
        SelectCell(m_nAnchorRow, m_nAnchorCol, flags);
}

void CTableView::OnMouseMove(UINT flags, CPoint point)
{
    // Back to bare labels first, so that old numbers do not linger once the pointer leaves the
    // cells.
    SetStatusPanes(kRowLabel, kColumnLabel);
    if (m_nRows == 0) {
        ShowToolTip(CString(), CRect());
        return;
    }
    if (!m_bTitleFixed && m_rectTitle.PtInRect(point)) {
        setCursor(Qt::IBeamCursor);
        return;
    }
    if (!m_bHeaderFooterFixed)
        for (int i = 0; i < HeaderTextCount; ++i) {
            const CRect& rect = m_rectHeaderTexts[i];
            if (!rect.PtInRect(point))
                continue;
            setCursor(Qt::IBeamCursor);
            const CString& text = m_strHeaderTexts[i];
            // The page advice appears for texts that contain 页, and not again while its rectangle
            // is the one remembered.
            if (rect != m_rectToolTip && text.Find("页") >= 0 && text != kBlankPageText)
                ShowToolTip(kPageAdvice, rect);
            return;
        }

    int row = 0, col = 0;
    const BOOL onCell = HitTestCell(point.x, point.y, &row, &col);
    // During a drag the move just extends the selection; the cursor shape and tips wait until the
    // button is up.
    if (flags & MK_LBUTTON) {
        if (onCell && SelectCell(row, col, MK_SHIFT))
            repaint();
        return;
    }
    if (!onCell) {
        unsetCursor();
        ShowToolTip(CString(), CRect());
        return;
    }
    CString number;
    number.Format("%d", row);
    CString rowText = CString(kRowLabel) + number;
    number.Format("%d", col);
    SetStatusPanes(rowText, CString(kColumnLabel) + number);
    setCursor(Qt::IBeamCursor);
    const CRect rect = CellRect(row, col);
    // Made again each time: the cell's tip changes once the file is unlocked.
    const CString tip = IsCellReadOnly(row, col) || Column(col).m_strHint.IsEmpty() ? CString()
                        : IsDocumentLocked()                                       ? CString(kLockedTip)
                                                                                   : GetColumnHint(col, row);
    // The tip is renewed when either the cell or its text differs, since an unlock changes the
    // text while the pointer stays on the same cell.
    if (tip.IsEmpty())
        ShowToolTip(CString(), CRect());
    else if (rect != m_rectToolTip || tip != m_strToolTip)
        ShowToolTip(tip, rect);
}

// One row for each wheel event, however large delta is; a delta of 0 scrolls down.
BOOL CTableView::OnMouseWheel(UINT, short delta, CPoint)
{
    setFocus();
    OnVScroll(delta <= 0 ? SB_LINEDOWN : SB_LINEUP, 0);
    return TRUE;
}

void CTableView::OnTimer(UINT id)
{
    if (id != DRAG_TIMER || m_nCols < 1 || m_nAnchorCol < 1)
        return;
    // The cursor is read here because a pointer resting outside the grid sends no move events, and
    // scrolling has to go on all the same.
    const QPoint cursor = mapFromGlobal(QCursor::pos());
    CRect shrunk(0, 0, width(), height());
    shrunk.DeflateRect(kDragMargin, kDragMargin);
    const bool rowShown = m_nVisibleRows > 0 && m_nTopRow >= 1 && m_nTopRow <= m_nRows;
    // The upper limit is the top edge of the first row shown, so a pointer over the headings
    // already scrolls up. The fallback serves while no row is laid out.
    const int upper = rowShown ? CellRect(m_nTopRow, 1).top : shrunk.top + 60;
    // In a window too small for the margins the limits cross; the lower one wins.
    const int x = std::max(shrunk.left, std::min(cursor.x(), shrunk.right));
    const int y = std::max(upper, std::min(cursor.y(), shrunk.bottom));
    CPoint target;
    // One direction a tick, vertical before horizontal. The target is moved back to the edge of
    // the grid so that the hit test meets a cell just scrolled in: in a window 600 high the limit
    // is 570, and a cursor at 590 scrolls down and extends the selection to the row at 570.
    if (cursor.y() > shrunk.bottom) {
        OnVScroll(SB_LINEDOWN, 0);
        target = CPoint(x, shrunk.bottom);
    } else if (cursor.y() < upper) {
        OnVScroll(SB_LINEUP, 0);
        target = CPoint(x, upper + 1);
    } else if (cursor.x() > shrunk.right) {
        OnHScroll(SB_LINEDOWN, 0);
        target = CPoint(shrunk.right - 1, y);
    } else if (cursor.x() < shrunk.left) {
        OnHScroll(SB_LINEUP, 0);
        target = CPoint(shrunk.left + 1, y);
    } else {
        return;
    }
    int row = 0, col = 0;
    if (HitTestCell(target.x, target.y, &row, &col))
        SelectCell(row, col, MK_SHIFT);
}

// Goes through read-only cells too and stops at the last cell of the table; the first cell of the
// next row follows the last of this one.
void CTableView::SelectNextCell()
{
    if (m_nAnchorCol < m_nCols)
        SelectCell(m_nAnchorRow, m_nAnchorCol + 1, 0);
    else if (m_nAnchorRow < m_nRows)
        SelectCell(m_nAnchorRow + 1, 1, 0);
}

void CTableView::SelectPreviousCell()
{
    if (m_nAnchorCol > 1)
        SelectCell(m_nAnchorRow, m_nAnchorCol - 1, 0);
    else if (m_nAnchorRow > 1)
        SelectCell(m_nAnchorRow - 1, m_nCols, 0);
}

void CTableView::SelectPreviousEditableCell()
{
    if (m_nAnchorRow < 1)
        return;
    // From (4,1) the search starts at column 0, so row 4 offers nothing and row 3 is searched from
    // its last column. Cells at most one pixel high are passed over, and if none fits the
    // selection stays.
    for (int r = m_nAnchorRow, c = m_nAnchorCol - 1; r >= 1; --r, c = m_nCols)
        for (; c >= 1; --c)
            if (!IsCellReadOnly(r, c) && CellRect(r, c).Height() > 1) {
                SelectCell(r, c, 0);
                return;
            }
}

void CTableView::SelectNextEditableCell()
{
    // Without an anchor on a row the search starts at cell (1,1), so Tab also works before
    // anything was selected.
    for (int r = std::max(m_nAnchorRow, 1), c = m_nAnchorRow >= 1 ? m_nAnchorCol + 1 : 1;
         r <= m_nRows; ++r, c = 1)
        for (; c <= m_nCols; ++c)
            if (!IsCellReadOnly(r, c) && CellRect(r, c).Height() > 1) {
                SelectCell(r, c, 0);
                return;
            }
}

// Sees the events of the view and, through eventFilter, those of its editors and scroll bars,
// before they act on them. TRUE ends the event there; FALSE lets it go on to the widget it was
// sent to.
BOOL CTableView::PreTranslateMessage(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint at = mapFromGlobal(wheel->globalPosition().toPoint());
        return OnMouseWheel(KeyFlags(wheel->modifiers()),
                            static_cast<short>(wheel->angleDelta().y()), CPoint(at.x(), at.y()));
    }
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton)
            return FALSE;
        if (g_pMainFrame)
            g_pMainFrame->ToggleResultPane();
        return TRUE;
    case QEvent::KeyPress:
        break;
    default:
        return FALSE;
    }
    if (m_nRows < 1)
        return FALSE;
    auto* key = static_cast<QKeyEvent*>(event);
    // Several keys mean one thing in an open editor and another on the grid.
    const bool inEditor = IsEditorInUse(m_wndInPlaceEdit) || IsEditorInUse(m_wndInPlaceCombo);
    if (key->modifiers() & Qt::ControlModifier) {
        switch (key->key()) {
        case Qt::Key_A:
            if (inEditor)
                return FALSE;
            setFocus();
            SelectRange(1, 1, m_nRows, m_nCols);
            return TRUE;
        case Qt::Key_D:
            setFocus();
            OnDeleteRows();
            return TRUE;
        case Qt::Key_I:
            setFocus();
            OnInsertRow();
            return TRUE;
        case Qt::Key_V: {
            CString text;
            // A text for a single cell is left to the open editor, which inserts it at the caret;
            // a block of cells leaves the editor and goes to OnPaste. The clipboard is read only
            // when an editor is open.
            if (m_nAnchorRow <= 0 || (inEditor && GetClipboardText(text) && IsOneCellText(text)))
                return FALSE;
            setFocus();
            OnPaste();
            return TRUE;
        }
        case Qt::Key_Y:
            setFocus();
            OnRedo();
            return TRUE;
        default:
            // Ctrl+C, X and Z pass on, so an open editor handles them on its own text; when the
            // view has the focus they arrive in OnKeyDown.
            return FALSE;
        }
    }
    switch (key->key()) {
    case Qt::Key_Backtab:
        setFocus();
        if (!m_bReadOnly) {
            if (m_nAnchorRow <= m_nRows)
                SelectPreviousEditableCell();
        } else {
            SelectPreviousCell();
        }
        return TRUE;
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Leaves an open editor before the selection moves on. An editable table then jumps over
        // read-only cells, a read-only one steps from cell to cell.
        setFocus();
        if (!m_bReadOnly) {
            if (m_nAnchorRow >= 0 && m_nAnchorRow <= m_nRows)
                SelectNextEditableCell();
        } else {
            SelectNextCell();
        }
        return TRUE;
    case Qt::Key_Right:
        // While an editor has the focus, Left and Right move its caret and not the selection.
        if (!hasFocus())
            return FALSE;
        SelectNextCell();
        return TRUE;
    case Qt::Key_Left:
        if (!hasFocus() || m_nAnchorCol <= 1)
            return FALSE;
        SelectCell(m_nAnchorRow, m_nAnchorCol - 1, 0);
        return TRUE;
    case Qt::Key_Up:
        if (m_nAnchorRow > 0) {
            setFocus();
            SelectCell(m_nAnchorRow - 1, m_nAnchorCol, 0);
        }
        // FALSE although the selection may have moved: the key still goes on to its widget. On row
        // 1, SelectCell refuses row 0 and the selection stays.
        return FALSE;
    case Qt::Key_Down:
        if (m_nAnchorRow < m_nRows) {
            setFocus();
            SelectCell(m_nAnchorRow + 1, m_nAnchorCol, 0);
        }
        return FALSE;
    case Qt::Key_Home:
        if (!inEditor)
            OnVScroll(SB_TOP, 0);
        return FALSE;
    case Qt::Key_End:
        if (!inEditor)
            OnVScroll(SB_BOTTOM, 0);
        return FALSE;
    default:
        return FALSE;
    }
}

// Ctrl+C, X and Z and Delete come here because PreTranslateMessage lets them through. The other
// letters arrive when it declined them, as on a table without rows or, for Ctrl+V, without a
// selected row.
void CTableView::OnKeyDown(int key, UINT flags)
{
    if (key == Qt::Key_Delete) {
        OnClear();
        return;
    }
    if (!(flags & MK_CONTROL))
        return;
    switch (key) {
    case Qt::Key_A:
        SelectRange(1, 1, m_nRows, m_nCols);
        break;
    case Qt::Key_C:
        OnCopy();
        break;
    case Qt::Key_D:
        OnDeleteRows();
        break;
    case Qt::Key_I:
        OnInsertRow();
        break;
    case Qt::Key_V:
        OnPaste();
        break;
    case Qt::Key_X:
        OnCut();
        break;
    case Qt::Key_Y:
        OnRedo();
        break;
    case Qt::Key_Z:
        OnUndo();
        break;
    default:
        break;
    }
}

void CTableView::OnChar(QKeyEvent* event)
{
    // Delete types no character.
    const QString text = event->text();
    if (text.isEmpty() || text == QChar(0x7F) || (event->modifiers() & Qt::ControlModifier)
        || !BeginCellEdit())
        return;
    // With the old text marked, the typed character replaces it. The key was sent to the view, so
    // a copy of the event is passed to the editor that has just opened.
    m_wndInPlaceEdit.selectAll();
    QKeyEvent typed(QEvent::KeyPress, event->key(), event->modifiers(), event->text());
    QCoreApplication::sendEvent(&m_wndInPlaceEdit, &typed);
}

// Opens the editor on the anchor cell and returns TRUE only then. A locked document shows a tip at
// the cell instead of a question, since each plain click on a cell comes through here.
BOOL CTableView::BeginCellEdit()
{
    if (IsDocumentLocked()) {
        const BOOL onCell = m_nAnchorRow >= 1 && m_nAnchorRow <= m_nRows && m_nAnchorCol >= 1
                            && m_nAnchorCol <= m_nCols;
        ShowToolTip(kLockedTip, onCell ? CellRect(m_nAnchorRow, m_nAnchorCol) : CRect());
        return FALSE;
    }
    // The file was unlocked since: its tip no longer holds.
    if (m_strToolTip == kLockedTip)
        ShowToolTip(CString(), CRect());
    if (m_wndInPlaceEdit.isVisible() || m_bReadOnly || m_nAnchorRow < 1 || m_nAnchorRow > m_nRows
        || m_nAnchorCol < 1 || m_nAnchorCol > m_nCols)
        return FALSE;
    if (m_bAutoAppend && m_nAnchorRow == m_nRows) {
        // Taken before the row is added and the change announced, because both may alter what it
        // records. TakeBackAppendedRow compares against it to tell whether the edit left any
        // change.
        m_appendedForEdit = {m_nAnchorRow, IsDocumentModified(), RowText(m_nAnchorRow)};
        SetRowCount(m_nRows + 1);
        OnCommand(ID_DATA_CHANGED);
    }
    const int row = m_nAnchorRow;
    const int col = m_nAnchorCol;
    // Tested after the append on purpose: once a blank row follows, the edited row is no longer
    // the last, and a column with m_bCarry can be edited. Without the append such a cell in the
    // last row is refused.
    if (IsCellReadOnly(row, col) || (row == m_nRows && Column(col).m_bCarry)) {
        TakeBackAppendedRow();
        return FALSE;
    }
    CRect rect = CellRect(row, col);
    // One pixel in from the left and top.
    rect.left += 1;
    rect.top += 1;
    m_wndInPlaceEdit.MoveWindow(rect);
    m_wndInPlaceEdit.BeginEdit(row, col, GetCellText(row, col), Column(col).m_nInputType);
    m_wndInPlaceEdit.SetEditFont(&m_fontRegular);
    m_wndInPlaceEdit.SetReadOnly(FALSE);
    m_wndInPlaceEdit.show();
    m_wndInPlaceEdit.setFocus();
    return TRUE;
}

// Trailing empty cells drop out of the text, so a row without any content gives an empty one.
CString CTableView::RowText(int row) const
{
    return GetBlockText(row, 1, row, m_nCols);
}

// An edit of the last row that stored nothing leaves the table and the project as they were: the
// blank row appended for it goes, and the project is unmodified again unless the view filled the
// edited row meanwhile (values carried down from the row above are a change).
void CTableView::TakeBackAppendedRow()
{
    const CAppendedEdit appended = m_appendedForEdit;
    // Cleared before the rows change, so a second call finds nothing to take back. If the row
    // count is no longer one more than the edited row, the table has changed in the meantime and
    // is left alone.
    m_appendedForEdit.row = 0;
    if (appended.row < 1 || appended.row != m_nRows - 1)
        return;
    if (RowText(m_nRows).view().find_first_not_of("\t\r\n") == std::string_view::npos) {
        SetRowCount(m_nRows - 1);
        m_bLayoutValid = FALSE;
    }
    if (!appended.documentWasModified && RowText(appended.row) == appended.rowText)
        SetDocumentUnmodified();
}

// Row and column are those passed to BeginEdit: a cell, or -10 for the title. Other rows, such as
// -30 for a note, store nothing.
void CTableView::OnEditEnd(const NMLVDISPINFO* info)
{
    const int row = info->item.iItem;
    const int col = info->item.iSubItem;
    const CString text(info->item.pszText ? info->item.pszText : "");
    // Escape leaves the cell, the document and the undo list as they were.
    BOOL stored = FALSE;
    if (!info->bCancelled) {
        if (row >= 1 && row <= m_nRows && col >= 1 && col <= m_nCols) {
            // An unchanged text is not stored, so opening and leaving a cell adds no undo step and
            // does not mark the document.
            if (!IsCellReadOnly(row, col) && GetCellText(row, col) != text) {
                SetCellText(row, col, text);
                OnCommand(ID_DATA_CHANGED);
                PushUndo();
                stored = TRUE;
            }
        } else if (row == -10 && m_strTitle != text) {
            m_strTitle = text;
            // No undo step here: snapshots hold the texts of the cells, not the title.
            SetDocumentModified();
        }
    }
    // A stored text makes the appended row permanent by dropping its record; otherwise the row is
    // withdrawn.
    if (stored)
        m_appendedForEdit.row = 0;
    else
        TakeBackAppendedRow();
    m_wndInPlaceEdit.hide();
    update();
}

void CTableView::OnComboEnd(const NMLVDISPINFO* info)
{
    const int i = info->item.iSubItem;
    const CString text(info->item.pszText ? info->item.pszText : "");
    // -20 marks a header text, and the sub-item is its index. The combo box is hidden in any case,
    // also after a cancel.
    if (!info->bCancelled && info->item.iItem == -20 && i >= 0 && i < HeaderTextCount
        && m_strHeaderTexts[i] != text) {
        SetHeaderText(i, text);
        OnCommand(ID_DATA_CHANGED);
    }
    m_wndInPlaceCombo.hide();
}

void CTableView::OnVScroll(UINT code, int trackPos)
{
    // A user's scroll ends an open edit; a re-layout after a size change takes no focus.
    if (!m_bReadOnly && code != SB_RELAYOUT)
        setFocus();
    // Steps are 1 row for a line and 10 for a page. The bar limits the value to its range, so the
    // layout reads it back from the bar: value 0 puts row 1 on top.
    m_pVScrollBar->setValue(ScrollPosition(m_pVScrollBar, code, trackPos, 1, 10));
    CalcColumnWidths(m_pVScrollBar->value() + 1, -1, FALSE);
    update();
}

void CTableView::OnHScroll(UINT code, int trackPos)
{
    if (!m_bReadOnly && code != SB_RELAYOUT)
        setFocus();
    m_pHScrollBar->setValue(ScrollPosition(m_pHScrollBar, code, trackPos, 50, 500));
    // The table moves left as the bar moves right: with a row height of 20 and the bar at 150, the
    // left edge is at 60 - 150 = -90.
    m_nTableLeft = 3 * g_nRowHeight - m_pHScrollBar->value();
    CalcColumnWidths(-1, -1, FALSE);
    update();
}

// The ranges of the bars come first, because both scroll handlers read positions that the new size
// may have limited.
void CTableView::OnSize()
{
    UpdateScrollBars();
    OnVScroll(SB_RELAYOUT, 0);
    OnHScroll(SB_RELAYOUT, 0);
}

void CTableView::OnShowWindow(BOOL show)
{
    if (m_dlgProgress.HasWindow())
        m_dlgProgress.setVisible(show);
    if (!show) {
        // Remembers whether the dialog was open, so that showing the view again does not open one
        // the user had closed.
        m_bExportCadHiddenWithView = m_dlgExportCad.isVisible();
        m_dlgExportCad.hide();
    } else if (m_bExportCadHiddenWithView) {
        m_bExportCadHiddenWithView = FALSE;
        m_dlgExportCad.show();
    }
}

bool CTableView::event(QEvent* event)
{
    CPrintRequest request;
    if (ReceivePrintCommand(event, request)) {
        // The shell's print-to names the printer of its direct print.
        if (!request.m_strPrinterName.IsEmpty()) {
            RunPrintJob(*this, FALSE, FALSE, this, request.m_strPrinterName);
            return true;
        }
        return OnCommand(request.m_nCommand);
    }
    if (event->type() == CWindowMessageEvent::EventType()) {
        auto* message = static_cast<CWindowMessageEvent*>(event);
        // The parameter points to edit data for the two in-place messages alone; the other
        // branches must not read it through info.
        const auto* info = reinterpret_cast<const NMLVDISPINFO*>(message->m_lParam);
        if (message->m_message == WM_INPLACE_EDIT_END)
            OnEditEnd(info);
        else if (message->m_message == WM_INPLACE_COMBO_END)
            OnComboEnd(info);
        else if (message->m_message == WM_COMMAND)
            OnCommand(static_cast<UINT>(message->m_wParam));
        else if (message->m_message == CProgressDlg::WM_PROGRESS_NOTIFY)
            message->m_result = OnOfficeExportStep(message->m_wParam);
        else
            return QWidget::event(event);
        return true;
    }
    if (PreTranslateMessage(this, event)) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

// The same rules as for the view's own events, applied before the watched child gets the event.
bool CTableView::eventFilter(QObject* watched, QEvent* event)
{
    return PreTranslateMessage(watched, event) || QWidget::eventFilter(watched, event);
}

void CTableView::showEvent(QShowEvent*)
{
    OnShowWindow(TRUE);
}

void CTableView::hideEvent(QHideEvent*)
{
    OnShowWindow(FALSE);
}

void CTableView::resizeEvent(QResizeEvent*)
{
    OnSize();
}

void CTableView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(MouseKeyFlags(event), MousePoint(event));
    else if (event->button() == Qt::MiddleButton)
        OnMButtonDown(MouseKeyFlags(event), MousePoint(event));
}

void CTableView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonUp(MouseKeyFlags(event), MousePoint(event));
    else if (event->button() == Qt::RightButton)
        OnRButtonUp(MouseKeyFlags(event), MousePoint(event));
}

void CTableView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonDblClk(MouseKeyFlags(event), MousePoint(event));
}

void CTableView::mouseMoveEvent(QMouseEvent* event)
{
    OnMouseMove(MouseKeyFlags(event), MousePoint(event));
}

void CTableView::keyPressEvent(QKeyEvent* event)
{
    // Both run for each key: OnKeyDown carries out commands and OnChar starts typing. OnChar skips
    // Ctrl combinations and Delete, so a command key does not also open an editor.
    OnKeyDown(event->key(), KeyFlags(event->modifiers()));
    OnChar(event);
}
