#pragma once
// "获取数据": one number for a caller, with the caller's title, prompt and explanation, refused
// while its magnitude is below the caller's minimum.

#include "platform/cstring.h"
#include "platform/dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

class CGetDataDlg : public CDialog {
public:
    enum { IDD = 171, IDC_VALUE = 1066, IDC_PROMPT = 1067, IDC_NOTE = 1068 };

    CGetDataDlg();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    CString m_strTitle = "获取数据";
    CString m_strPrompt;
    CString m_strNote;
    double m_dValue = 0.0;
    double m_dMinAbs = -1.0;   // the default accepts every value

    QLabel* m_stPrompt;
    QLabel* m_stNote;
    QLineEdit* m_editValue;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;
};
