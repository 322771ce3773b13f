#pragma once
// The side stakes of a group, edited for the number of stakes the group has.

#include "platform/cstring.h"
#include "platform/dialog.h"

class CFzBzhDlg : public CDialog {
public:
    explicit CFzBzhDlg(QWidget* parent = nullptr) : CDialog(0, parent) {}

    CString m_strText;          // the group's side stakes, also the result after OK
    int m_nCount = 0;           // side stakes in the group
};
