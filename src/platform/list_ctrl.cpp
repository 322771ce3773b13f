/*
 * Shows rows under a header and keeps scroll bars, header position and item count in step.
 * Whatever changes items, columns, font, images or size ends in UpdateLayout, which derives the
 * scroll ranges from the row height and column widths and then places the header. The scroll bars
 * themselves hold the position: the vertical value is the top row, the horizontal one a pixel
 * offset. Outside owner-data mode m_itemTexts has one entry per item, so methods that change
 * m_nItemCount must change both. Columns live in the current header, m_pHeader.
 */
#include "platform/list_ctrl.h"

#include "platform/cdc.h"
#include "platform/window_styles.h"

#include <QFontMetrics>
#include <QScrollBar>

#include <algorithm>

CListCtrl::CListCtrl(QWidget* parent, DWORD style)
    : QAbstractScrollArea(parent),
      m_dwStyle(style),
      m_pOwnHeader(new CHeaderCtrl(viewport())),
      m_pHeader(m_pOwnHeader)
{
    m_pOwnHeader->m_pList = this;
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    UpdateLayout();
}

CListCtrl::~CListCtrl()
{
    // Both headers are child widgets that the base class destroys after this body, so they must
    // not keep a pointer to a list that is already gone.
    m_pOwnHeader->m_pList = nullptr;
    m_pHeader->m_pList = nullptr;
}

BOOL CListCtrl::Create(DWORD style, const CRect& rect, QWidget* parent, UINT id)
{
    if (m_bHasWindow)
        return FALSE;
    m_dwStyle = style | (m_dwStyle & LVS_OWNERDATA);
    setParent(parent);
    setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    setFrameShape((style & WS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
    SetDlgCtrlID(this, static_cast<int>(id));
    m_bHasWindow = true;
    // The hook runs with parent, geometry and id in place and HasWindow already true, but before
    // this method shows the window.
    PreSubclassWindow();
    if (style & WS_VISIBLE)
        show();
    UpdateLayout();
    return TRUE;
}

void CListCtrl::PreSubclassWindow() {}

void CListCtrl::GetClientRect(CRect* rect) const
{
    rect->SetRect(0, 0, viewport()->width(), viewport()->height());
}

int CListCtrl::InsertColumn(int col, LPCTSTR heading, int format, int width, int /*subItem*/)
{
    HDITEM item;
    item.mask = HDI_TEXT | HDI_FORMAT | HDI_WIDTH;
    CString text(heading);
    item.pszText = text.GetBuffer();
    item.fmt = format;
    // A negative width, the default argument included, gives a column of width 0.
    item.cxy = width < 0 ? 0 : width;
    const int inserted = m_pHeader->InsertItem(col, &item);
    text.ReleaseBuffer();
    if (inserted >= 0)
        for (CStringArray& texts : m_itemTexts)
            texts.InsertAt(std::min(inserted, texts.GetSize()), CString());
    return inserted;
}

BOOL CListCtrl::DeleteColumn(int col)
{
    if (!m_pHeader->DeleteItem(col))
        return FALSE;
    for (CStringArray& texts : m_itemTexts)
        if (col < texts.GetSize())
            texts.RemoveAt(col);
    return TRUE;
}

int CListCtrl::GetColumnWidth(int col) const
{
    HDITEM item;
    item.mask = HDI_WIDTH;
    return m_pHeader->GetItem(col, &item) ? item.cxy : 0;
}

BOOL CListCtrl::SetColumnWidth(int col, int width)
{
    HDITEM item;
    item.mask = HDI_WIDTH;
    item.cxy = width;
    return m_pHeader->SetItem(col, &item);
}

BOOL CListCtrl::GetColumnOrderArray(int* order, int count) const
{
    return m_pHeader->GetOrderArray(order, count);
}

void CListCtrl::SubclassHeader(CHeaderCtrl* header)
{
    if (!header || header == m_pHeader)
        return;
    // The columns are copied before the switch because UpdateLayout takes the widths from
    // m_pHeader. The list's own header is hidden, not deleted, as HeaderDestroyed falls back to
    // it.
    header->m_items = m_pHeader->m_items;
    header->setParent(viewport());
    header->m_pList = this;
    m_pHeader->hide();
    m_pHeader = header;
    header->show();
    UpdateLayout();
}

void CListCtrl::HeaderDestroyed(CHeaderCtrl* header)
{
    if (header == m_pHeader)
        m_pHeader = m_pOwnHeader;
}

void CListCtrl::SetItemCount(int count)
{
    m_nItemCount = std::max(0, count);
    // Shrinking drops the texts of the last rows, growing adds rows without texts; an owner-data
    // list changes its count alone.
    if (!(m_dwStyle & LVS_OWNERDATA))
        m_itemTexts.resize(m_nItemCount);
    UpdateLayout();
}

int CListCtrl::InsertItem(int item, LPCTSTR text)
{
    if (item < 0 || (m_dwStyle & LVS_OWNERDATA))
        return -1;
    // An index past the end appends: with 3 items, 10 becomes 3, and that is the index returned.
    item = std::min(item, m_nItemCount);
    CStringArray texts;
    // Even a list without columns gets a text for column 0; SetItemText accepts that column for
    // the same reason.
    texts.SetSize(std::max(1, m_pHeader->GetItemCount()));
    texts[0] = text;
    m_itemTexts.insert(m_itemTexts.begin() + item, texts);
    ++m_nItemCount;
    UpdateLayout();
    return item;
}

BOOL CListCtrl::DeleteItem(int item)
{
    if (item < 0 || item >= m_nItemCount)
        return FALSE;
    if (!(m_dwStyle & LVS_OWNERDATA))
        m_itemTexts.erase(m_itemTexts.begin() + item);
    --m_nItemCount;
    UpdateLayout();
    return TRUE;
}

BOOL CListCtrl::DeleteAllItems()
{
    m_itemTexts.clear();
    m_nItemCount = 0;
    UpdateLayout();
    return TRUE;
}

CString CListCtrl::GetItemText(int item, int subItem) const
{
    if (item < 0 || item >= static_cast<int>(m_itemTexts.size()) || subItem < 0
        || subItem >= m_itemTexts[item].GetSize())
        return CString();
    return m_itemTexts[item][subItem];
}

BOOL CListCtrl::SetItemText(int item, int subItem, LPCTSTR text)
{
    if (item < 0 || item >= static_cast<int>(m_itemTexts.size()) || subItem < 0
        || subItem >= std::max(1, m_pHeader->GetItemCount()))
        return FALSE;
    m_itemTexts[item].SetAtGrow(subItem, CString(text));
    viewport()->update();
    return TRUE;
}

int CListCtrl::GetTopIndex() const
{
    return verticalScrollBar()->value();
}

int CListCtrl::GetCountPerPage() const
{
    // RowHeight is positive with or without images, so the division has no zero case.
    return std::max(0, ItemArea().Height() / RowHeight());
}

BOOL CListCtrl::EnsureVisible(int item, BOOL partialOK)
{
    if (item < 0 || item >= m_nItemCount)
        return FALSE;
    const int top = GetTopIndex();
    const int perPage = GetCountPerPage();
    if (item < top) {
        verticalScrollBar()->setValue(item);
    } else if (item >= top + perPage) {
        // A row that shows only in part at the bottom is visible when partial visibility counts.
        const bool partlyShown = partialOK && item == top + perPage
                                 && ItemArea().Height() > perPage * RowHeight();
        // With top row 0 and 10 rows per page, item 12 sets the top to 3, so that rows 3 to 12
        // show. When not even one row fits, the item itself becomes the top row.
        if (!partlyShown)
            verticalScrollBar()->setValue(item - std::max(1, perPage) + 1);
    }
    return TRUE;
}

BOOL CListCtrl::Scroll(CSize size)
{
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + size.cx);
    // The division drops the remainder: with 20-pixel rows, 50 pixels move 2 rows. The scroll bars
    // clamp positions outside their range.
    verticalScrollBar()->setValue(verticalScrollBar()->value() + size.cy / RowHeight());
    return TRUE;
}

int CListCtrl::GetScrollPos(int bar) const
{
    return bar == SB_HORZ ? horizontalScrollBar()->value() : verticalScrollBar()->value();
}

BOOL CListCtrl::GetItemRect(int item, CRect* rect, UINT code) const
{
    if (!rect || code != LVIR_BOUNDS || item < 0 || item >= m_nItemCount)
        return FALSE;
    const int left = -horizontalScrollBar()->value();
    // With rows starting at 24, a height of 20 and top row 5, item 7 begins at 64. Items scrolled
    // out of view still get a rectangle, outside the item area.
    const int top = ItemArea().top + (item - GetTopIndex()) * RowHeight();
    rect->SetRect(left, top, left + ColumnsWidth(), top + RowHeight());
    return TRUE;
}

CImageList* CListCtrl::SetImageList(CImageList* imageList, int imageListType)
{
    if (imageListType != LVSIL_SMALL)
        return nullptr;
    CImageList* previous = m_pSmallImages;
    // Only the pointer is kept, and RowHeight reads through it, so the image list must live as
    // long as it is set here.
    m_pSmallImages = imageList;
    UpdateLayout();
    return previous;
}

CImageList* CListCtrl::GetImageList(int imageListType) const
{
    return imageListType == LVSIL_SMALL ? m_pSmallImages : nullptr;
}

void CListCtrl::SetFont(CFont* font, BOOL redraw)
{
    SetWindowFont(this, font);
    UpdateLayout();
    if (redraw)
        Invalidate();
}

void CListCtrl::SetRedraw(BOOL redraw)
{
    setUpdatesEnabled(redraw != FALSE);
    if (redraw)
        Invalidate();
}

void CListCtrl::Invalidate(BOOL /*erase*/)
{
    // A hidden list is painted whole when it is shown; owners filling it cell by cell pay nothing.
    if (viewport()->isVisible())
        viewport()->update();
}

void CListCtrl::UpdateWindow()
{
    // Paints before returning, whereas the update in Invalidate waits for the event loop.
    viewport()->repaint();
}

CRect CListCtrl::ItemArea() const
{
    CRect area;
    GetClientRect(&area);
    CRect header;
    m_pHeader->OnLayout(&area, &header);
    return area;
}

int CListCtrl::RowHeight() const
{
    // An image list whose images have a height sets the row height; it is the way owners size
    // their rows.
    if (m_pSmallImages && m_pSmallImages->GetImageHeight() > 0)
        return m_pSmallImages->GetImageHeight();
    return QFontMetrics(font()).height() + 4;
}

int CListCtrl::ColumnsWidth() const
{
    int width = 0;
    for (int col = 0; col < m_pHeader->GetItemCount(); ++col)
        width += GetColumnWidth(col);
    return width;
}

void CListCtrl::ColumnsChanged()
{
    UpdateLayout();
    viewport()->update();
}

void CListCtrl::UpdateLayout()
{
    const int perPage = GetCountPerPage();
    QScrollBar* vertical = verticalScrollBar();
    // 100 items at 10 per page give positions 0 to 90, the last showing rows 90 to 99. A value
    // clamped by the new range can re-enter here through scrollContentsBy; the nested call then
    // finds it in range.
    vertical->setRange(0, std::max(0, m_nItemCount - perPage));
    vertical->setPageStep(std::max(1, perPage));
    vertical->setSingleStep(1);

    const int clientWidth = viewport()->width();
    QScrollBar* horizontal = horizontalScrollBar();
    horizontal->setRange(0, std::max(0, ColumnsWidth() - clientWidth));
    horizontal->setPageStep(std::max(1, clientWidth));
    horizontal->setSingleStep(std::max(1, QFontMetrics(font()).averageCharWidth()));

    CRect area;
    GetClientRect(&area);
    CRect header;
    m_pHeader->OnLayout(&area, &header);
    // Read after setRange, which may have clamped it.
    const int scroll = horizontal->value();
    // The header moves left by the scroll offset and is widened by as much, so it still reaches
    // the right edge: a 300-pixel band scrolled by 40 runs from -40 to 300.
    m_pHeader->setGeometry(header.left - scroll, header.top,
                           std::max(header.Width() + scroll, ColumnsWidth()), header.Height());
}

void CListCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(client, RGB(255, 255, 255));
    dc.SetBkMode(TRANSPARENT);
    // One row beyond the full page covers a row cut off at the bottom. The loop's bound on
    // m_itemTexts leaves an owner-data list plain white here.
    const int last = std::min(m_nItemCount, GetTopIndex() + GetCountPerPage() + 1);
    for (int item = GetTopIndex(); item < last && item < static_cast<int>(m_itemTexts.size()); ++item) {
        CRect row;
        GetItemRect(item, &row, LVIR_BOUNDS);
        CRect cell = row;
        for (int col = 0; col < m_pHeader->GetItemCount(); ++col) {
            cell.right = cell.left + GetColumnWidth(col);
            CRect text = cell;
            text.DeflateRect(2, 0);
            dc.DrawText(GetItemText(item, col), &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
            cell.left = cell.right;
        }
    }
}

void CListCtrl::paintEvent(QPaintEvent*)
{
    OnPaint();
}

void CListCtrl::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateLayout();
}

void CListCtrl::scrollContentsBy(int /*dx*/, int /*dy*/)
{
    // The header is placed by hand, so a horizontal scroll has to move it along with the columns.
    UpdateLayout();
    viewport()->update();
}
