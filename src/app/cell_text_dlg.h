#pragma once
// The base of the dialogs that edit the compound text of one data-input cell: the cell's text
// goes in, the edited text comes back after OK.

#include "platform/cstring.h"
#include "platform/dialog.h"

class CCellTextDlg : public CDialog {
public:
    explicit CCellTextDlg(UINT templateId = 0, QWidget* parent = nullptr) : CDialog(templateId, parent) {}

    CString m_strText;
};
