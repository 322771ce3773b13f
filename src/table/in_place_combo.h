#pragma once
// The drop-down an owner lays over a cell to edit it: CBS_DROPDOWN where typing is allowed,
// CBS_DROPDOWNLIST where only a choice may be picked. Commas are refused while typing; when it
// loses the focus it reports the text (the part before any comma) to its owner at once with
// WM_INPLACE_COMBO_END. Escape cancels the edit.

#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "platform/geometry_types.h"
#include "platform/types.h"
#include "platform/window_message.h"

#include <QComboBox>

class QLineEdit;

// To the owner: wParam the owner's control id, lParam the NMLVDISPINFO record of the edit.
inline constexpr UINT WM_INPLACE_COMBO_END = WM_USER + 101;

class CInPlaceCombo : public QComboBox {
public:
    CInPlaceCombo();

    // Makes the combo a child of parent (placed in its client area), hidden unless the styles
    // include WS_VISIBLE. Owners destroy and create it again to change its style.
    BOOL Create(DWORD style, const CRect& rect, QWidget* parent, UINT id);
    BOOL DestroyWindow();
    bool HasWindow() const { return m_bHasWindow; }
    QWidget* GetParent() const { return m_pParent; }
    // rect is the closed combo with the room for its dropped list below.
    void MoveWindow(const CRect& rect);

    // Starts with a text only; the list keeps what it holds.
    void BeginEdit(int nRow, int nCol, CString strText);
    // Starts with a list of choices; a drop list selects the choice the text names.
    void BeginEditList(int nRow, int nCol, CString strText, const CStringArray& arrChoices);

    // Index -1 is the selection field, any other the list items.
    int GetItemHeight(int index) const;
    int SetItemHeight(int index, UINT height);
    int GetCurSel() const { return currentIndex(); }

    int m_nRow = -1;
    int m_nCol = -1;
    CString m_strText;
    // Escape ended the edit; cleared when an edit starts.
    BOOL m_bEscape = FALSE;

protected:
    void OnCbnEditChange();
    void OnCbnKillFocus();
    void OnPaint();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void StartEdit(int nRow, int nCol, CString strText);
    // Whether the list holds these items, in this order.
    bool HoldsItems(const QStringList& items) const;
    // The selection field's height and the dropped list's rows follow the window rectangle.
    void ApplyGeometry();
    // Gives the combo its edit part (typing allowed) or takes it away; a combo that already
    // has the form keeps its edit part, so that keys typed meanwhile stay with it.
    void SetTyping(bool typing);
    void WatchEditPart(QLineEdit* edit);
    // True when the focus went somewhere outside the combo, its edit part and its list.
    bool FocusLeftCombo() const;

    QWidget* m_pParent = nullptr;
    bool m_bHasWindow = false;
    CRect m_rcWindow;
    int m_nFieldHeight = 0;
    int m_nListItemHeight = 0;
    // The text as the edit began with it, reported back when the edit is cancelled.
    CString m_strBeginText;
};
