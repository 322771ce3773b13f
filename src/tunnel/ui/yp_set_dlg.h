#pragma once
// "仰坡设置" (template 403): the portal slope a measured point of the slope table belongs to, its
// start station, elevation and ratio, and an optional side slope on either side. The cell's coded
// text goes in and, after OK, comes back as the nine values joined by ";".

#include "app/cell_text_dlg.h"
#include "platform/tool_tip_ctrl.h"

class QLineEdit;

class CYpSetDlg : public CCellTextDlg {
public:
    enum {
        IDD = 403,
        IDC_PORTAL_STATION = 1070,
        IDC_PORTAL_ELEVATION = 1071,
        IDC_PORTAL_RATIO = 1072,
        IDC_LEFT_OFFSET = 1073,
        IDC_LEFT_ELEVATION = 1074,
        IDC_LEFT_RATIO = 1075,
        IDC_RIGHT_OFFSET = 1076,
        IDC_RIGHT_ELEVATION = 1077,
        IDC_RIGHT_RATIO = 1078,
    };
    enum { ValueCount = 9 };

    explicit CYpSetDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    // In the order of the edits 1070 to 1078.
    CString m_strValue[ValueCount];
    QLineEdit* m_edit[ValueCount];
    CToolTipCtrl m_tip;
};
