#pragma once
// The CAD plan and cross-section annotation dialogs. The whole-line design view owns one of each,
// made with no parent window, run modally from the navigation tree and destroyed with the view;
// their pages join them later.

#include "platform/dialog.h"

class CCadBzhDlg : public CDialog {
public:
    enum { IDD = 620 };

    explicit CCadBzhDlg(QWidget* parent = nullptr);
};

class CCadBzhDmDlg : public CDialog {
public:
    enum { IDD = 638 };

    explicit CCadBzhDmDlg(QWidget* parent = nullptr);
};
