/*
 * Shows a combo box over a table cell for one edit at a time and reports the outcome to the
 * parent. Create sets the parent and whether typing is allowed; BeginEdit or BeginEditList then
 * sets font, heights and text and calls StartEdit. Loss of focus ends the edit: focusOutEvent
 * calls OnCbnKillFocus, which sends WM_INPLACE_COMBO_END with the cell, the text and the escape
 * flag. Escape and a right click hand the focus to the parent and so take that same path.
 */
#include "table/in_place_combo.h"

#include "platform/cdc.h"
#include "platform/cfont.h"
#include "platform/codepage.h"
#include "platform/user_interaction.h"
#include "platform/window_styles.h"
#include "table/in_place_edit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cstdlib>

namespace {

// The row whose texts the table view edits in its combo; a right click there stays the edit's.
constexpr int kHeaderFooterRow = -20;

// Sizes the dropped list's items to the combo's list item height.
class CItemHeightDelegate : public QStyledItemDelegate {
public:
    explicit CItemHeightDelegate(CInPlaceCombo* combo) : QStyledItemDelegate(combo), m_pCombo(combo) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(m_pCombo->GetItemHeight(0));
        return size;
    }

private:
    CInPlaceCombo* m_pCombo;
};

// An empty start matches every text, so BeginEditList makes no partial search for an empty cell.
bool BeginsWith(const CString& text, const CString& start)
{
    return text.Left(start.GetLength()) == start;
}

} // namespace

CInPlaceCombo::CInPlaceCombo()
{
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setItemDelegate(new CItemHeightDelegate(this));
    // The combo filters itself as well as its edit part, so that a right click on either reaches
    // eventFilter.
    installEventFilter(this);
}

BOOL CInPlaceCombo::Create(DWORD style, const CRect& rect, QWidget* parent, UINT id)
{
    if (m_bHasWindow || !parent)
        return FALSE;
    m_pParent = parent;
    // The Qt parent is the client area, while m_pParent keeps the window itself, which supplies
    // the font and gets the focus and the end message.
    setParent(ClientAreaOf(parent));
    SetDlgCtrlID(this, static_cast<int>(id));
    // CBS_DROPDOWN is 2 and CBS_DROPDOWNLIST is 3, so both bits must be compared: testing bit 2
    // alone would allow typing in a pure list too.
    SetTyping((style & CBS_DROPDOWNLIST) == CBS_DROPDOWN);
    MoveWindow(rect);
    setVisible((style & WS_VISIBLE) != 0);
    m_bHasWindow = true;
    return TRUE;
}

// The object itself lives on and can go through Create again; the heights go back to 0, so that
// the next use takes them from the font until they are set.
BOOL CInPlaceCombo::DestroyWindow()
{
    if (!m_bHasWindow)
        return FALSE;
    hide();
    clear();
    m_nFieldHeight = 0;
    m_nListItemHeight = 0;
    m_bHasWindow = false;
    return TRUE;
}

void CInPlaceCombo::SetTyping(bool typing)
{
    if (isEditable() == typing)
        return;
    QLineEdit* old = lineEdit();
    setEditable(typing);
    // Qt would delete the old edit part later, in the middle of the next edit, and its deletion
    // takes the focus from the combo, which then ends that edit after its first key.
    delete old;
    // setEditable(true) makes a new edit part, which starts without the event filter and the comma
    // check.
    if (QLineEdit* edit = lineEdit())
        WatchEditPart(edit);
}

void CInPlaceCombo::WatchEditPart(QLineEdit* edit)
{
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textEdited, this, [this] { OnCbnEditChange(); });
}

void CInPlaceCombo::MoveWindow(const CRect& rect)
{
    m_rcWindow = rect;
    ApplyGeometry();
}

void CInPlaceCombo::ApplyGeometry()
{
    // m_rcWindow includes the dropped list. With a height of 200, a field of 20 and items of 18,
    // the closed combo is 26 high and (200 - 26) / 18 gives 9 visible items.
    const int closedHeight = GetItemHeight(-1) + 6;
    setGeometry(m_rcWindow.left, m_rcWindow.top, m_rcWindow.Width(), closedHeight);
    setMaxVisibleItems(std::max(1, (m_rcWindow.Height() - closedHeight) / std::max(1, GetItemHeight(0))));
}

int CInPlaceCombo::GetItemHeight(int index) const
{
    // A negative index means the closed field, any other the list items; a stored height of 0
    // means that none is set.
    const int fontHeight = QFontMetrics(font()).height();
    if (index < 0)
        return m_nFieldHeight > 0 ? m_nFieldHeight : fontHeight + 2;
    return m_nListItemHeight > 0 ? m_nListItemHeight : fontHeight;
}

int CInPlaceCombo::SetItemHeight(int index, UINT height)
{
    if (height == 0)
        return -1;
    if (index < 0)
        m_nFieldHeight = static_cast<int>(height);
    else
        m_nListItemHeight = static_cast<int>(height);
    ApplyGeometry();
    return 0;
}

void CInPlaceCombo::StartEdit(int nRow, int nCol, CString strText)
{
    m_nRow = nRow;
    m_nCol = nCol;
    m_strText = strText;
    // Kept for Escape, which gives this text back. The flag is cleared below, or an earlier
    // cancelled edit would cancel this one too.
    m_strBeginText = strText;
    m_bEscape = FALSE;
    if (QLineEdit* edit = lineEdit())
        edit->setContextMenuPolicy(nRow == kHeaderFooterRow ? Qt::DefaultContextMenu
                                                             : Qt::PreventContextMenu);
}

void CInPlaceCombo::BeginEdit(int nRow, int nCol, CString strText)
{
    LOGFONT logFont;
    if (GetWindowFont(m_pParent, &logFont)) {
        CFont parentFont;
        parentFont.CreateFontIndirect(logFont);
        setFont(parentFont.ToQFont());
    }
    // The font is set before this, because an unset item height comes from it: 16 pixels become
    // 22.
    SetItemHeight(0, static_cast<UINT>(GetItemHeight(0) * 1.25 + 2));
    StartEdit(nRow, nCol, strText);
    if (QLineEdit* edit = lineEdit()) {
        setEditText(ToQString(strText));
        edit->setFocus();
        edit->selectAll();
    } else {
        setFocus();
    }
}

void CInPlaceCombo::BeginEditList(int nRow, int nCol, CString strText, const CStringArray& arrChoices)
{
    int height = 14;
    LOGFONT logFont;
    if (GetWindowFont(m_pParent, &logFont)) {
        CFont parentFont;
        parentFont.CreateFontIndirect(logFont);
        setFont(parentFont.ToQFont());
        // lfHeight is negative when it gives the character height, hence the abs: -16 gives 16 *
        // 1.5 - 4 = 20.
        height = static_cast<int>(std::abs(static_cast<int>(logFont.lfHeight)) * 1.5) - 4;
    }
    SetItemHeight(-1, static_cast<UINT>(height));
    SetItemHeight(0, static_cast<UINT>(height));
    StartEdit(nRow, nCol, strText);

    QStringList items;
    items.reserve(arrChoices.GetSize());
    int selected = -1;
    // Among equal choices the last exact match is kept, whereas the partial search further down
    // takes the first that fits.
    for (int i = 0; i < arrChoices.GetSize(); ++i) {
        items.append(ToQString(arrChoices[i]));
        if (arrChoices[i] == strText)
            selected = i;
    }
    // The list's model announces every insertion to its views, and a project read lists its
    // sign-off choices again, mostly the same ones: a list that holds them already stays, other
    // choices are added in one insertion.
    if (!HoldsItems(items)) {
        clear();
        addItems(items);
    }
    // The prefix may lie on either side: a cell "ab" finds the choice "abc", and a cell "abc"
    // finds "ab".
    if (selected < 0 && !strText.IsEmpty()) {
        for (int i = 0; i < arrChoices.GetSize() && selected < 0; ++i)
            if (BeginsWith(arrChoices[i], strText) || BeginsWith(strText, arrChoices[i]))
                selected = i;
    }

    if (QLineEdit* edit = lineEdit()) {
        // A drop-down shows the text as it is; the choice found is not applied.
        setCurrentIndex(-1);
        setEditText(ToQString(strText));
        edit->setFocus();
        edit->selectAll();
    } else {
        // Without a match this is -1, and the list opens with nothing selected.
        setCurrentIndex(selected);
        setFocus();
    }
}

bool CInPlaceCombo::HoldsItems(const QStringList& items) const
{
    if (count() != items.size())
        return false;
    for (int i = 0; i < count(); ++i)
        if (itemText(i) != items[i])
            return false;
    return true;
}

void CInPlaceCombo::OnCbnEditChange()
{
    QLineEdit* edit = lineEdit();
    if (!edit || !edit->text().contains(QLatin1Char(',')))
        return;
    MessageBeep(0xFFFFFFFF);
    // Pasting can bring several commas at once, and all of them go: "1,2,3" becomes "123".
    QString text = edit->text();
    text.remove(QLatin1Char(','));
    // setText does not emit textEdited, so this does not run the handler again.
    edit->setText(text);
    edit->setCursorPosition(text.size());
}

void CInPlaceCombo::OnCbnKillFocus()
{
    // Once the combo is hidden, a late loss of focus sends no end message.
    if (!isVisible())
        return;
    const CString text = CommittedChoice(CleanEditedText(FromQString(currentText())));
    // A cancelled edit is reported too, with the text it began with.
    m_strText = m_bEscape ? m_strBeginText : text;
    SendEditEnd(this, m_pParent, WM_INPLACE_COMBO_END, m_nRow, m_nCol, m_strText, m_bEscape);
}

void CInPlaceCombo::OnPaint()
{
    CPaintDC dc(this);
    CRect frame(0, 0, width(), height());
    frame.DeflateRect(1, 1);
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    dc.SelectObject(&red);
    // Without the null brush the rectangle would be filled and cover the combo drawn before it.
    dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(frame);
}

bool CInPlaceCombo::FocusLeftCombo() const
{
    const QWidget* focus = QApplication::focusWidget();
    // No focus widget at all means that the application has lost the focus, which ends the edit as
    // well.
    if (!focus)
        return true;
    // The dropped list sits in a window of its own, which isAncestorOf on the combo does not
    // reach, so it is tested separately.
    return focus != this && !isAncestorOf(focus) && !view()->window()->isAncestorOf(focus)
           && focus != view()->window();
}

bool CInPlaceCombo::eventFilter(QObject* watched, QEvent* event)
{
    // The header and footer row is left out because StartEdit gives its edit part the default
    // context menu.
    if (event->type() == QEvent::MouseButtonRelease && m_nRow != kHeaderFooterRow) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            // The combo commits, and the owner gets the right click for its context menu.
            if (m_pParent)
                m_pParent->setFocus();
            PostMouseClickAtCursor(Qt::RightButton);
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

void CInPlaceCombo::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Set before the focus moves, since setFocus can run focusOutEvent at once and
        // OnCbnKillFocus reads the flag.
        m_bEscape = TRUE;
        if (m_pParent)
            m_pParent->setFocus();
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void CInPlaceCombo::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    // Dropping the list down is no loss of focus.
    if (event->reason() != Qt::PopupFocusReason && FocusLeftCombo())
        OnCbnKillFocus();
}

void CInPlaceCombo::paintEvent(QPaintEvent* event)
{
    QComboBox::paintEvent(event);
    OnPaint();
}
