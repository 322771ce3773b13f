#include "table/pick_combo.h"

#include "geometry/number_text.h"
#include "platform/cdc.h"
#include "platform/window_styles.h"

#include <QAbstractItemDelegate>
#include <QFocusEvent>
#include <QImage>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <algorithm>

namespace {

const COLORREF kPickHighlight = RGB(50, 50, 150);
const int kPickFieldHeight = 14;
const int kPickItemHeight = 16;
// The frame of a closed combo around its selection field.
const int kPickFrame = 6;
const int kLastDrawnItem = 20;

// Draws one item of the combo through its owner drawing into an image, which the painter shows.
void PaintPickItem(CPickCombo* combo, QPainter* painter, const QRect& rect, int item, bool selected)
{
    if (rect.isEmpty())
        return;
    QImage picture(rect.size(), QImage::Format_RGB32);
    {
        CDC dc(&picture);
        DRAWITEMSTRUCT draw;
        draw.itemID = static_cast<UINT>(item);
        draw.itemState = selected ? ODS_SELECTED : 0;
        draw.pDC = &dc;
        draw.rcItem = CRect(0, 0, rect.width(), rect.height());
        combo->DrawItem(&draw);
    }
    painter->drawImage(rect.topLeft(), picture);
}

// The dropped list's items, drawn by the combo and as high as it measures them.
class CPickItemDelegate : public QAbstractItemDelegate {
public:
    explicit CPickItemDelegate(CPickCombo* combo) : QAbstractItemDelegate(combo), m_combo(combo) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        PaintPickItem(m_combo, painter, option.rect, index.row(), option.state.testFlag(QStyle::State_Selected));
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return QSize(option.rect.width(), kPickItemHeight);
    }

private:
    CPickCombo* m_combo;
};

} // namespace

int LineTypePenStyle(int lineType)
{
    return lineType < 10 ? lineType : PS_SOLID;
}

int LineTypePenWidth(int lineType)
{
    return lineType < 10 ? 1 : lineType - 13;
}

void DrawLineTypeSample(CDC* dc, int lineType, COLORREF colour, int x0, int x1, int y, CRect labelArea)
{
    const int width = LineTypePenWidth(lineType);
    CPen pen(LineTypePenStyle(lineType), width, colour);
    CPen* previous = dc->SelectObject(&pen);
    dc->MoveTo(x0, y);
    dc->LineTo(x1, y);
    dc->SelectObject(previous);
    if (width >= 2) {
        CString label;
        label.Format("%.1f", (width + 3) / 10.0 + 0.001);
        dc->SetTextColor(colour);
        dc->DrawText(label, &labelArea, DT_RIGHT | DT_TOP | DT_SINGLELINE);
    }
}

CPickCombo::CPickCombo()
{
    m_font.CreatePointFont(90, "宋体");
    setItemDelegate(new CPickItemDelegate(this));
}

BOOL CPickCombo::Create(DWORD dwStyle, const CRect& rect, QWidget* pParentWnd, UINT nID)
{
    if (m_bHasWindow || !pParentWnd)
        return FALSE;
    // Always a drop list of strings that the combo draws itself.
    dwStyle |= CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
    m_pParent = pParentWnd;
    setParent(ClientAreaOf(pParentWnd));
    SetDlgCtrlID(this, static_cast<int>(nID));
    setEditable(false);
    setFont(m_font.ToQFont());
    MoveWindow(rect);
    setVisible((dwStyle & WS_VISIBLE) != 0);
    m_bHasWindow = true;
    return TRUE;
}

void CPickCombo::MoveWindow(const CRect& rect)
{
    const int closedHeight = kPickFieldHeight + kPickFrame;
    setGeometry(rect.left, rect.top, rect.Width(), closedHeight);
    setMaxVisibleItems(std::max(1, (rect.Height() - closedHeight) / kPickItemHeight));
}

int CPickCombo::AddString(LPCTSTR text)
{
    addItem(QString::fromLatin1(text));
    return count() - 1;
}

int CPickCombo::SetCurSel(int index)
{
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
    return currentIndex();
}

void CPickCombo::DrawItem(DRAWITEMSTRUCT* lpDrawItemStruct)
{
    const int item = static_cast<int>(lpDrawItemStruct->itemID);
    if (item > kLastDrawnItem || item >= count())
        return;
    CDC* dc = lpDrawItemStruct->pDC;
    const CRect& rect = lpDrawItemStruct->rcItem;
    const bool selected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    const COLORREF ink = selected ? RGB(255, 255, 255) : RGB(0, 0, 0);
    dc->FillSolidRect(rect, selected ? kPickHighlight : RGB(255, 255, 255));
    dc->SetBkMode(TRANSPARENT);
    dc->SelectObject(&m_font);
    const int lineType = ReadOwnInteger(itemText(item).toLatin1().constData());
    const int x0 = (rect.left + rect.right) / 2 - rect.Width() / 2 + 5;
    DrawLineTypeSample(dc, lineType, ink, x0, x0 + rect.Width() - 10, (rect.top + rect.bottom) / 2, rect);
}

void CPickCombo::OnCbnKillFocus()
{
    if (!isVisible())
        return;
    CString text;
    if (currentIndex() >= 0)
        text = itemText(currentIndex()).toLatin1().constData();
    SendMessage(m_pParent, WM_PICK_END, static_cast<WPARAM>(GetDlgCtrlID(m_pParent)),
                reinterpret_cast<LPARAM>(&text));
}

void CPickCombo::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (currentIndex() < 0)
        return;
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    PaintPickItem(this, &painter, field, currentIndex(), hasFocus());
}

void CPickCombo::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    // Dropping the list down is no loss of focus.
    if (event->reason() != Qt::PopupFocusReason)
        OnCbnKillFocus();
}
