#include "table/in_place_edit.h"

#include "app/data_view_font.h"
#include "platform/c_locale.h"
#include "platform/cdc.h"
#include "platform/codepage.h"
#include "platform/list_ctrl.h"
#include "platform/user_interaction.h"
#include "platform/window_styles.h"

#include <QApplication>
#include <QCursor>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cctype>

namespace {

constexpr UINT kSimpleBeep = 0xFFFFFFFF;

// The character a key types, as the window's character message would carry it; 0 for keys
// that type none (arrows, Delete, function keys).
UINT TypedChar(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    default:
        break;
    }
    const QString text = event->text();
    if (text.isEmpty() || text.at(0).unicode() < 32 || text.at(0).unicode() == 127)
        return 0;
    return text.at(0).unicode();
}

bool IsDigit(UINT ch)
{
    return ch < 128 && std::isdigit(static_cast<int>(ch));
}

} // namespace

bool IsEditorInUse(const QWidget& editor)
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && editor.isVisible() && (focus == &editor || editor.isAncestorOf(focus));
}

bool IsOneCellText(const CString& text)
{
    return text.Find(',') < 0 && text.Find('\t') < 0 && text.Find('\n') < 0;
}

void SendEditEnd(QWidget* editor, QWidget* owner, UINT message, int row, int col, CString text,
                 BOOL cancelled)
{
    NMLVDISPINFO info;
    info.hdr.hwndFrom = owner;
    info.hdr.idFrom = static_cast<UINT>(GetDlgCtrlID(editor));
    info.hdr.code = LVN_ENDLABELEDIT;
    info.item.mask = LVIF_TEXT;
    info.item.iItem = row;
    info.item.iSubItem = col;
    info.item.cchTextMax = text.GetLength();
    info.item.pszText = text.GetBuffer();
    info.bCancelled = cancelled;
    SendMessage(owner, message, static_cast<WPARAM>(GetDlgCtrlID(owner)),
                reinterpret_cast<LPARAM>(&info));
    text.ReleaseBuffer();
}

CInPlaceEdit::CInPlaceEdit()
{
    setFrame(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
}

BOOL CInPlaceEdit::Create(DWORD style, const CRect& rect, QWidget* parent, UINT id)
{
    if (m_bHasWindow || !parent)
        return FALSE;
    m_pParent = parent;
    setParent(ClientAreaOf(parent));
    SetDlgCtrlID(this, static_cast<int>(id));
    m_bCentred = (style & ES_CENTER) != 0;
    setAlignment((m_bCentred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    QLineEdit::setReadOnly((style & ES_READONLY) != 0);
    MoveWindow(rect);
    setVisible((style & WS_VISIBLE) != 0);
    m_bHasWindow = true;
    ApplyParentFont();
    return TRUE;
}

void CInPlaceEdit::MoveWindow(const CRect& rect)
{
    setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
}

void CInPlaceEdit::ApplyParentFont()
{
    LOGFONT logFont;
    if (!GetWindowFont(m_pParent, &logFont))
        return;
    CFont font;
    font.CreateFontIndirect(logFont);
    SetEditFont(&font);
}

void CInPlaceEdit::BeginEdit(int nRow, int nCol, CString strText, int nType)
{
    ApplyParentFont();
    m_nRow = nRow;
    m_nCol = nCol;
    m_nType = nType;
    m_strText = strText;
    m_strBeginText = strText;
    m_bEscape = FALSE;
    m_bRefusing = false;
    setFocus();
    ShowTextAtPointer();
}

void CInPlaceEdit::ShowTextAtPointer()
{
    if (isReadOnly()) {
        setText(ToQString(m_strText));
        selectAll();
        return;
    }
    m_strText.TrimLeft(' ');
    setText(ToQString(m_strText));
    // A pointer outside the edit has no character under it: everything is selected instead.
    const QPoint pointer = mapFromGlobal(QCursor::pos());
    if (rect().contains(pointer))
        setCursorPosition(cursorPositionAt(pointer));
    else
        selectAll();
}

void CInPlaceEdit::SetReadOnly(BOOL bReadOnly)
{
    setFocus();
    QLineEdit::setReadOnly(bReadOnly != FALSE);
    // An editable editor leaves the right button to its owner's context menu.
    setContextMenuPolicy(bReadOnly ? Qt::DefaultContextMenu : Qt::PreventContextMenu);
}

void CInPlaceEdit::SetEditFont(CFont* pFont)
{
    if (!pFont)
        return;
    setFont(pFont->ToQFont());
    OnNcCalcSize();
    repaint();
}

bool CInPlaceEdit::Accepts(UINT nChar) const
{
    if (nChar == 8)
        return true;
    // The character is judged against the text it leaves: a selection it replaces is gone.
    QString kept = text();
    int caret = cursorPosition();
    if (hasSelectedText()) {
        caret = selectionStart();
        kept.remove(caret, selectionLength());
    }
    CString text = FromQString(kept);
    const int length = text.GetLength();
    text.TrimLeft(' ');
    const bool caretAtStart = FromQString(kept.left(caret)).GetLength() <= length - text.GetLength();
    const auto holds = [&text](char ch) { return text.Find(ch) >= 0; };
    const bool signAllowed = text.IsEmpty() || (caretAtStart && !holds('-'));
    switch (m_nType) {
    case 1:
        return IsDigit(nChar);
    case 2:
        return IsDigit(nChar) || (nChar == '-' && signAllowed);
    case 3:
        return IsDigit(nChar) || (nChar == '.' && !holds('.'));
    case 4:
        return IsDigit(nChar) || (nChar == '.' && !holds('.'))
               || ((nChar == '-' || nChar == '+') && signAllowed && !holds('+'));
    case 5:
        return IsDigit(nChar)
               || ((nChar == '-' || nChar == '+' || nChar == 'K' || nChar == '.' || nChar == '*')
                   && !holds(static_cast<char>(nChar)));
    case 6:
    case 7:
        return IsDigit(nChar) || nChar == ' ' || (nChar == '.' && !holds('.'))
               || (m_nType == 7 && nChar == '-' && signAllowed);
    default:
        return true;
    }
}

void CInPlaceEdit::OnChar(UINT nChar, QKeyEvent* event)
{
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        MessageBeep(kSimpleBeep);
        return;
    }
    if (nChar == 27 || nChar == 13) {
        if (nChar == 27)
            m_bEscape = TRUE;
        // Losing the focus ends the edit.
        if (m_pParent)
            m_pParent->setFocus();
        return;
    }
    // After a refused character the ones that follow would make another value than the one
    // typed: they are refused too, until the user mends the text.
    if (nChar == 8)
        m_bRefusing = false;
    if (m_bRefusing || nChar == ',' || !Accepts(nChar)) {
        m_bRefusing = true;
        MessageBeep(kSimpleBeep);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CInPlaceEdit::OnKillFocus()
{
    // Hiding an editor that still holds the focus commits nothing.
    if (!isVisible())
        return;
    CString text = CleanEditedText(FromQString(this->text()));
    if ((m_nType == 6 || m_nType == 7) && !text.IsEmpty())
        text = NormalizeAngleText(text, m_bCentred);
    m_strText = m_bEscape ? m_strBeginText : text;
    SendEditEnd(this, m_pParent, WM_INPLACE_EDIT_END, m_nRow, m_nCol, m_strText, m_bEscape);
}

void CInPlaceEdit::OnMove()
{
    setFocus();
    ShowTextAtPointer();
}

void CInPlaceEdit::OnNcCalcSize()
{
    // One line of text stands vertically centred in a cell taller than the font.
    const int top = std::max(0, (height() - g_nTextHeight) / 2 - 2);
    setTextMargins(0, top, 0, 0);
}

void CInPlaceEdit::OnPaint()
{
    CPaintDC dc(this);
    const CRect window(0, 0, width(), height());
    const QRect text = contentsRect().marginsRemoved(textMargins());
    dc.SaveDC();
    dc.IntersectClipRect(window);
    dc.ExcludeClipRect(CRect(text.left(), text.top(), text.right() + 1, text.bottom() + 1));
    dc.FillSolidRect(window, dc.GetBkColor());
    dc.RestoreDC(-1);
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    dc.SelectObject(&red);
    dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(window);
}

void CInPlaceEdit::keyPressEvent(QKeyEvent* event)
{
    // Control keys (copy, cut, paste, undo) are not filtered; they, the caret keys and Delete
    // mend the text.
    const UINT nChar = TypedChar(event);
    if ((event->modifiers() & Qt::ControlModifier) || nChar == 0) {
        m_bRefusing = false;
        QLineEdit::keyPressEvent(event);
        return;
    }
    OnChar(nChar, event);
    // A character typed into the edit is its own, never its dialog's.
    event->accept();
}

void CInPlaceEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // Composed text passes the filter as a whole: the number modes take none, no mode a comma.
    const QString commit = event->commitString();
    if (!isReadOnly() && !commit.isEmpty()
        && ((m_nType >= 1 && m_nType <= 7) || commit.contains(QLatin1Char(',')))) {
        MessageBeep(kSimpleBeep);
        QInputMethodEvent withoutCommit(event->preeditString(), event->attributes());
        QLineEdit::inputMethodEvent(&withoutCommit);
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void CInPlaceEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A context menu borrows the focus without ending the edit.
    if (event->reason() != Qt::PopupFocusReason)
        OnKillFocus();
}

void CInPlaceEdit::moveEvent(QMoveEvent* event)
{
    QLineEdit::moveEvent(event);
    OnMove();
}

void CInPlaceEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    OnNcCalcSize();
}

void CInPlaceEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    OnPaint();
}

void CInPlaceEdit::mouseDoubleClickEvent(QMouseEvent*)
{
    selectAll();
}

void CInPlaceEdit::mousePressEvent(QMouseEvent* event)
{
    m_bRefusing = false;
    QLineEdit::mousePressEvent(event);
}

void CInPlaceEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton && !isReadOnly()) {
        // The edit commits, and the owner gets the right click for its context menu.
        if (m_pParent)
            m_pParent->setFocus();
        PostMouseClickAtCursor(Qt::RightButton);
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}
