#pragma once
// The line-type drop list of the layer list: it draws every choice itself, as a sample of the
// line with the width label of the thick ones. When it loses the focus while shown it reports the
// chosen item's text (empty when none is chosen) to its parent with WM_PICK_END.
//
// A line-type number n has the pen style n below 10 and solid from 10 on, one pixel wide below
// 10 and n - 13 pixels from 10 on; a pen of two or more pixels is labelled with its width in
// millimetres on paper, "%.1f" of (width + 3) / 10.

#include "platform/cfont.h"
#include "platform/colorref.h"
#include "platform/cstring.h"
#include "platform/geometry_types.h"
#include "platform/types.h"
#include "platform/window_message.h"

#include <QComboBox>

class CDC;

// To the parent: wParam the parent's control id, lParam the address of a CString with the chosen
// item's text, valid during the send.
inline constexpr UINT WM_PICK_END = WM_USER + 101;

inline constexpr UINT ODS_SELECTED = 0x0001;

// What an owner-drawn control hands its drawing function for one item.
struct DRAWITEMSTRUCT {
    UINT itemID = 0;
    UINT itemState = 0;
    CDC* pDC = nullptr;
    CRect rcItem;
};

int LineTypePenStyle(int lineType);
int LineTypePenWidth(int lineType);
// The sample of a line type from x0 to x1 at y in colour; a pen of two or more pixels gets its
// label right-aligned at the top of labelArea, in colour too.
void DrawLineTypeSample(CDC* dc, int lineType, COLORREF colour, int x0, int x1, int y,
                        CRect labelArea);

class CPickCombo : public QComboBox {
public:
    CPickCombo();

    // A drop list drawn by DrawItem, in the combo's own font, its field 14 pixels high.
    virtual BOOL Create(DWORD dwStyle, const CRect& rect, QWidget* pParentWnd, UINT nID);
    bool HasWindow() const { return m_bHasWindow; }
    // rect is the closed combo with the room for its dropped list below.
    void MoveWindow(const CRect& rect);
    int AddString(LPCTSTR text);
    // An index outside the items leaves none selected.
    int SetCurSel(int index);
    int GetCurSel() const { return currentIndex(); }

    // Draws items 0 to 20; the selected one white on the highlight colour.
    virtual void DrawItem(DRAWITEMSTRUCT* lpDrawItemStruct);
    void OnCbnKillFocus();

    CFont m_font;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QWidget* m_pParent = nullptr;
    bool m_bHasWindow = false;
};
