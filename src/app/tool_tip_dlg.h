#pragma once
// The pop-up tip of the grids: a borderless window with rounded corners that shows a longer
// explanation next to the pointer while the pointer rests on its owner. It sizes itself to its
// text in lines of its font, keeps inside the screen's work area, ends with a "..." line when the
// text is taller than three quarters of that area, and hides once the pointer leaves the owner.

#include "platform/colorref.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/geometry_types.h"

#include <QTimer>

#include <functional>

class QPlainTextEdit;

class CtoolTipDlg : public CDialog {
public:
    enum { IDD = 611, IDC_TIP_TEXT = 1345, IDC_TIP_MORE = 1346 };

    explicit CtoolTipDlg(QWidget* pParent = nullptr);

    // Makes the pop-up window of the tip for the window that keeps it.
    BOOL Create(QWidget* parent);
    bool HasWindow() const { return m_bHasWindow; }

    // Trims the text, makes every line end (CR LF or a lone LF) one CR LF and keeps it; an empty
    // text or no owner hides the tip, anything else shows it.
    void SetTipText(CString text, QWidget* owner);
    // Shows the kept text near the pointer, sized to it.
    void ShowTip();

    BOOL OnInitDialog() override;

    // Where the text of a tip goes: its rectangle on the screen, and whether the text is cut
    // short by the "..." line.
    struct CTipLayout {
        CRect rcText;
        BOOL bOverflow = FALSE;
    };
    // textLength in bytes; charWidth and lineHeight of the tip's font; lineCount gives the
    // number of lines the text takes at a width in pixels.
    static CTipLayout LayoutTip(int textLength, BOOL hasLineBreak, double charWidth, int lineHeight,
                                CRect workArea, CPoint pointer,
                                const std::function<int(int width)>& lineCount);

    QPlainTextEdit* m_editText;
    QPlainTextEdit* m_editMore;   // measures the text, and shows the "..." line
    QWidget* m_pOwner = nullptr;
    CString m_strText;
    COLORREF m_crBack = RGB(245, 245, 245);

    // Hides the tip once the pointer is no longer over the owner.
    void OnTimer();

protected:
    void paintEvent(QPaintEvent* event) override;

    // Where the tip may go, where the pointer is and which window lies under it; tests put their
    // own screen here.
    virtual CRect GetWorkArea() const;
    virtual CPoint GetPointerPos() const;
    virtual QWidget* GetWindowUnderPointer() const;

private:

    QTimer m_timer;
    bool m_bHasWindow = false;
};
