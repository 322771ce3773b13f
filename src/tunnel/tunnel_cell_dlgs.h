#pragma once
// The tunnel dialogs that edit one cell of the data-input grid: a design section's shape of one
// lining stage and the portal slope. Each takes the cell's text and gives it back after OK.

#include "platform/cstring.h"
#include "platform/dialog.h"

class CSdShjDmDlg : public CDialog {
public:
    explicit CSdShjDmDlg(QWidget* parent = nullptr) : CDialog(0, parent) {}
    CString m_strText;
};

class CYpSetDlg : public CDialog {
public:
    explicit CYpSetDlg(QWidget* parent = nullptr) : CDialog(0, parent) {}
    CString m_strText;
};
