#pragma once
// The drawing view, a widget of the main frame. So far it holds the reason text that the input
// checks hand it when the current drawing cannot be made; the drawing itself joins it later.

#include "platform/cstring.h"

#include <QWidget>

class QPushButton;

class CDrawView : public QWidget {
public:
    explicit CDrawView(QWidget* parent = nullptr) : QWidget(parent) {}
    virtual ~CDrawView() = default;
    CDrawView(const CDrawView&) = delete;
    CDrawView& operator=(const CDrawView&) = delete;

    // While not empty the view shows "当前图形无法显示：" and the text instead of the drawing.
    void SetNoDrawingText(CString text);
    CString GetShownText() const;
    // 0 hides both plan/section switch buttons, 1 shows the first, 2 both; nothing happens
    // before the buttons exist.
    void ShowSwitchButtons(int mode);
    // Fits the drawing's extents into the view.
    void ZoomAll();

    CString m_strNoDrawingText;
    QPushButton* m_pSwitchButtons[2] = {nullptr, nullptr};
};
