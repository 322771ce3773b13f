#pragma once
// The extraction of the variable-section structure rows from the bridge data into the bridge
// model (template 563); IDOK when rows were extracted.

#include "platform/dialog.h"

class CExtractBjmDlg : public CDialog {
public:
    enum { IDD = 563 };

    explicit CExtractBjmDlg(QWidget* parent = nullptr) : CDialog(IDD, parent) {}
};
