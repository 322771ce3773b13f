#pragma once
// The drawing-output dialog of a table view, a member of every table view and hidden with it; its
// fields come with the drawing output.

#include "platform/dialog.h"

class CExportCadSetDlg : public CDialog {
public:
    enum { IDD = 163 };

    explicit CExportCadSetDlg(QWidget* parent = nullptr) : CDialog(IDD, parent) {}
};
