#pragma once
// The tips of a dialog's controls: the program's usual tips (always shown, after 50 ms, for 30 s,
// at most 200 pixels wide), each shown while the pointer moves over its control.

#include "platform/cstring.h"
#include "platform/tool_tip_ctrl.h"

#include <QObject>

class CControlTips : public QObject {
public:
    void Create(QWidget* dialog);
    void Add(QWidget* control, const char* text);
    CString TextOf(QWidget* control) const { return m_tip.GetToolText(control); }
    const CToolTipCtrl& Control() const { return m_tip; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CToolTipCtrl m_tip;
};
