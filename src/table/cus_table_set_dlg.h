#pragma once
// "自定义表格设置": which columns a custom table of the adjustment view holds, and its name. The
// adjustment view fills and reads the fields.

#include "platform/cstring.h"
#include "platform/dialog.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

class CCusTableSetDlg : public CDialog {
public:
    enum { IDD = 170, IDC_FIRST_CHECK = 1041, IDC_NAME = 1064, ContentCount = 21 };

    CCusTableSetDlg();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // "坐标XY" to "高差平差值", in the order of the check boxes 1041..1061.
    BOOL m_bContents[ContentCount] = {};
    // Empty is a name too: the table is then called by its number, which the name box shows
    // greyed while it is empty.
    CString m_strName;
    CString m_strNumberedTitle;

    QCheckBox* m_chkContents[ContentCount];
    QLineEdit* m_editName;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;
};
