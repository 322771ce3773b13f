/*
 * Keeps the columns of a list header, paints them and lets the user drag their widths. Only widths
 * are stored; positions are summed from them whenever needed. SetItem, InsertItem, DeleteItem and
 * a drag end in ItemsChanged, which tells the list and repaints. Qt's mouse and paint events are
 * passed to the virtual On... handlers, and m_nTrackItem carries a drag from press to release.
 */
#include "platform/header_ctrl.h"

#include "platform/cdc.h"
#include "platform/list_ctrl.h"
#include "platform/window_message.h"

#include <QFontMetrics>
#include <QMouseEvent>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// How far from a divider a press still takes it.
constexpr int kDividerReach = 4;

} // namespace

CHeaderCtrl::CHeaderCtrl(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt reports moves only while a button is down, and the cursor could not
    // change over a divider.
    setMouseTracking(true);
}

CHeaderCtrl::~CHeaderCtrl()
{
    if (m_pList)
        m_pList->HeaderDestroyed(this);
}

// The sum of the widths before index, which is not checked: callers pass 0 to the item count.
int CHeaderCtrl::ItemLeft(int index) const
{
    int left = 0;
    for (int i = 0; i < index; ++i)
        left += m_items[i].width;
    return left;
}

void CHeaderCtrl::Apply(const HDITEM& source, Item& target)
{
    // Fields outside the mask keep their value, so InsertItem leaves a new item's defaults in
    // place.
    if (source.mask & HDI_WIDTH)
        target.width = std::max(0, source.cxy);
    if (source.mask & HDI_FORMAT)
        target.format = source.fmt;
    if (source.mask & HDI_TEXT)
        target.text = source.pszText;
}

BOOL CHeaderCtrl::GetItemRect(int index, CRect* rect) const
{
    if (!rect || index < 0 || index >= GetItemCount())
        return FALSE;
    const int left = ItemLeft(index);
    rect->SetRect(left, 0, left + m_items[index].width, height());
    return TRUE;
}

BOOL CHeaderCtrl::GetItem(int index, HDITEM* item) const
{
    if (!item || index < 0 || index >= GetItemCount())
        return FALSE;
    const Item& source = m_items[index];
    if (item->mask & HDI_WIDTH)
        item->cxy = source.width;
    if (item->mask & HDI_FORMAT)
        item->fmt = source.format;
    // A missing buffer only skips the text; the call still returns TRUE. With cchTextMax 8 a text
    // of 10 bytes gives 7 bytes and the zero at index 7.
    if ((item->mask & HDI_TEXT) && item->pszText && item->cchTextMax > 0) {
        const int length = std::min(source.text.GetLength(), item->cchTextMax - 1);
        std::memcpy(item->pszText, source.text.GetString(), length);
        item->pszText[length] = '\0';
    }
    return TRUE;
}

CString CHeaderCtrl::GetItemText(int index) const
{
    return index >= 0 && index < GetItemCount() ? m_items[index].text : CString();
}

BOOL CHeaderCtrl::SetItem(int index, const HDITEM* item)
{
    if (!item || index < 0 || index >= GetItemCount())
        return FALSE;
    Apply(*item, m_items[index]);
    ItemsChanged();
    return TRUE;
}

int CHeaderCtrl::InsertItem(int index, const HDITEM* item)
{
    if (!item || index < 0)
        return -1;
    Item added;
    Apply(*item, added);
    index = std::min(index, GetItemCount());
    m_items.insert(m_items.begin() + index, added);
    ItemsChanged();
    return index;
}

BOOL CHeaderCtrl::DeleteItem(int index)
{
    if (index < 0 || index >= GetItemCount())
        return FALSE;
    m_items.erase(m_items.begin() + index);
    // Ends a running drag: the index could now mean another column or lie past the end, and
    // OnMouseMove uses it unchecked.
    m_nTrackItem = -1;
    ItemsChanged();
    return TRUE;
}

BOOL CHeaderCtrl::GetOrderArray(int* order, int count) const
{
    if (!order || count != GetItemCount())
        return FALSE;
    for (int i = 0; i < count; ++i)
        order[i] = i;
    return TRUE;
}

void CHeaderCtrl::GetClientRect(CRect* rect) const
{
    rect->SetRect(0, 0, width(), height());
}

QWidget* CHeaderCtrl::GetParent() const
{
    // The owning list, not Qt's parent widget; null while no list is set.
    return m_pList;
}

void CHeaderCtrl::OnLayout(CRect* area, CRect* header)
{
    // With a font height of 14 the header is 20 high, and an area starting at 0 then starts at 20.
    const int height = QFontMetrics(font()).height() + 6;
    header->SetRect(area->left, area->top, area->right, area->top + height);
    area->top = header->bottom;
}

void CHeaderCtrl::ItemsChanged()
{
    if (m_pList)
        m_pList->ColumnsChanged();
    update();
}

int CHeaderCtrl::DividerAt(int x) const
{
    // The last divider in reach wins, so that a column dragged to no width can be widened again.
    int found = -1;
    int right = 0;
    for (int i = 0; i < GetItemCount(); ++i) {
        right += m_items[i].width;
        // Widths 50, 0 and 80 put the edges at 50, 50 and 130. A press at x 52 is in reach of the
        // first two, and item 1, the one without width, is taken.
        if (std::abs(x - right) <= kDividerReach)
            found = i;
    }
    return found;
}

void CHeaderCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
    CFont font;
    LOGFONT logFont;
    if (GetWindowFont(this, &logFont))
        font.CreateFontIndirect(logFont);
    dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    for (int i = 0; i < GetItemCount(); ++i) {
        CRect item;
        GetItemRect(i, &item);
        CRect text = item;
        // Only the text is inset; the frame below uses the full item, so neighbouring frames meet.
        text.DeflateRect(3, 0);
        dc.DrawText(m_items[i].text, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        dc.Draw3dRect(item, GetSysColor(COLOR_3DHILIGHT), GetSysColor(COLOR_3DDKSHADOW));
    }
}

void CHeaderCtrl::OnLButtonDown(UINT /*flags*/, CPoint point)
{
    // A press away from a divider stores -1, so HasCapture stays false and no drag starts.
    m_nTrackItem = DividerAt(point.x);
}

void CHeaderCtrl::OnMouseMove(UINT /*flags*/, CPoint point)
{
    if (HasCapture()) {
        // The dragged edge follows the pointer: with the item's left at 50, x 120 gives width 70,
        // and x 30 is held at 0. The return below leaves the cursor as it is during the drag.
        m_items[m_nTrackItem].width = std::max(0, point.x - ItemLeft(m_nTrackItem));
        ItemsChanged();
        return;
    }
    if (DividerAt(point.x) >= 0)
        setCursor(Qt::SplitHCursor);
    else
        unsetCursor();
}

void CHeaderCtrl::OnLButtonUp(UINT /*flags*/, CPoint /*point*/)
{
    m_nTrackItem = -1;
}

void CHeaderCtrl::paintEvent(QPaintEvent*)
{
    OnPaint();
}

void CHeaderCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(MouseKeyFlags(event), MousePoint(event));
    else
        QWidget::mousePressEvent(event);
}

void CHeaderCtrl::mouseMoveEvent(QMouseEvent* event)
{
    // Qt keeps sending moves to the widget that took the press until release, so a drag goes on
    // outside the header.
    OnMouseMove(MouseKeyFlags(event), MousePoint(event));
}

void CHeaderCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonUp(MouseKeyFlags(event), MousePoint(event));
    else
        QWidget::mouseReleaseEvent(event);
}
