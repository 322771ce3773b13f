#pragma once
// The one-line edit an owner lays over a cell to edit it. Its input mode (the column's type code
// 0-8) filters typed characters; when it loses the focus it trims and cleans the text, puts an
// angle into degrees, minutes and seconds, and reports the end of the edit to its owner at once
// with WM_INPLACE_EDIT_END. It never writes into the owner's data.

#include "geometry/input_text.h"
#include "platform/cfont.h"
#include "platform/cstring.h"
#include "platform/geometry_types.h"
#include "platform/types.h"
#include "platform/window_message.h"

#include <QLineEdit>

// To the owner: wParam the owner's control id, lParam the NMLVDISPINFO record of the edit.
inline constexpr UINT WM_INPLACE_EDIT_END = WM_USER + 100;

// The editor is shown and holds the focus, itself or a part of it: the keys of text editing,
// select-all, the caret keys, cut, copy, a single value's paste and undo, are its own.
bool IsEditorInUse(const QWidget& editor);
// A clipboard text that fills one cell: no TAB, comma or line break splits it into cells.
bool IsOneCellText(const CString& text);
// Sends the end-of-edit record of editor to its owner; cancelled marks an edit ended by Escape.
void SendEditEnd(QWidget* editor, QWidget* owner, UINT message, int row, int col, CString text,
                 BOOL cancelled);

class CInPlaceEdit : public QLineEdit {
public:
    CInPlaceEdit();

    // Makes the edit a child of parent (placed in its client area), hidden unless the styles
    // include WS_VISIBLE; ES_CENTER centres the text and writes degrees three wide.
    BOOL Create(DWORD style, const CRect& rect, QWidget* parent, UINT id);
    bool HasWindow() const { return m_bHasWindow; }
    // The owner the edit reports to.
    QWidget* GetParent() const { return m_pParent; }
    void MoveWindow(const CRect& rect);

    // Starts editing a cell; call it after moving the edit onto the cell.
    void BeginEdit(int nRow, int nCol, CString strText, int nType);
    virtual void SetReadOnly(BOOL bReadOnly);
    void SetEditFont(CFont* pFont);

    int m_nRow = -1;
    int m_nCol = -1;
    int m_nType = 8;
    CString m_strText;
    BOOL m_bEscape = FALSE;

protected:
    // The input filter of a typed character; accepted characters go to the default handling.
    void OnChar(UINT nChar, QKeyEvent* event);
    void OnKillFocus();
    void OnMove();
    void OnNcCalcSize();
    void OnPaint();

    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ApplyParentFont();
    // Steps of BeginEdit that OnMove repeats: the text shown, the caret under the pointer.
    void ShowTextAtPointer();
    bool Accepts(UINT nChar) const;

    QWidget* m_pParent = nullptr;
    bool m_bHasWindow = false;
    bool m_bCentred = false;
    // The text as BeginEdit received it, reported back when the edit is cancelled.
    CString m_strBeginText;
    // A character of this edit was refused and nothing has mended the text since.
    bool m_bRefusing = false;
};
