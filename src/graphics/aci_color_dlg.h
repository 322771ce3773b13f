#pragma once
// The modal dialog "选择颜色" in which the user picks a CAD colour index. The opener sets the
// initial and the chosen index, runs it and, on OK, takes the chosen index. So far the index is
// typed; the chart of coloured cells joins it later.

#include "platform/dialog.h"

class QLineEdit;

class CAciColorDlg : public CDialog {
public:
    enum { IDD = 311, IDC_COLOR_INDEX = 1011 };

    CAciColorDlg();

    void DoDataExchange(CDataExchange* pDX) override;

    int m_nInitialColor = 7;
    int m_nColor = 7;

    QLineEdit* m_editColor;
};
