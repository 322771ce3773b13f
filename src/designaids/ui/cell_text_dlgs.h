#pragma once
// The design-aid dialogs that edit one cell of the data-input grid: the junction's vertical
// design and plan and the rail superelevation rotation.

#include "app/cell_text_dlg.h"
#include "platform/dialog.h"

// The junction's vertical design; it works on the junction data itself and returns nothing.
class CJchkShxDlg : public CDialog {
public:
    explicit CJchkShxDlg(QWidget* parent = nullptr) : CDialog(0, parent) {}
};

// The junction plan: the text of "交叉口数据".
class CJchkDlg : public CCellTextDlg {};

// How a rail superelevation is rotated: the text of "超高旋转".
class CRailChgSetDlg : public CCellTextDlg {};
