#pragma once
// The stake-out and inspection records dialog, a member of every table view; its records come
// with the inspection records.

#include "platform/dialog.h"

class CFyJcDlg : public CDialog {
public:
    enum { IDD = 375 };

    explicit CFyJcDlg(QWidget* parent = nullptr) : CDialog(IDD, parent) {}
};
