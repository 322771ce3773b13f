#pragma once
// The design-aid dialogs that edit one cell of the data-input grid: the junction's vertical
// design and plan, the special curve of an intersection point and the rail superelevation
// rotation. Each takes the cell's text and gives the edited text back after OK.

#include "platform/cstring.h"
#include "platform/dialog.h"

// The junction's vertical design; it works on the junction data itself and returns nothing.
class CJchkShxDlg : public CDialog {
public:
    explicit CJchkShxDlg(QWidget* parent = nullptr) : CDialog(0, parent) {}
};

// The junction plan: the text of "交叉口数据".
class CJchkDlg : public CDialog {
public:
    explicit CJchkDlg(QWidget* parent = nullptr) : CDialog(0, parent) {}
    CString m_strText;
};

// A special curve at an intersection point: the text of its circular-radius cell.
class CJdfTshQxDlg : public CDialog {
public:
    explicit CJdfTshQxDlg(QWidget* parent = nullptr) : CDialog(0, parent) {}
    CString m_strText;
};

// How a rail superelevation is rotated: the text of "超高旋转".
class CRailChgSetDlg : public CDialog {
public:
    explicit CRailChgSetDlg(QWidget* parent = nullptr) : CDialog(0, parent) {}
    CString m_strText;
};
