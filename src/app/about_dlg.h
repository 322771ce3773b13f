#pragma once
// The About box: the version line, the maker's notice and phone line, and links to the maker's web
// page and two mail addresses. "取消" closes it.

#include "platform/dialog.h"

class QLabel;
class QPushButton;

class CAboutDlg : public CDialog {
public:
    enum { IDD = 102, IDC_NOTICE = 1088, IDC_PHONE = 1089, IDC_WEB = 1090, IDC_MAIL1 = 1091,
           IDC_MAIL2 = 1092, IDC_VERSION = 1093 };

    CAboutDlg();

    BOOL OnInitDialog() override;

    QLabel* m_stNotice;
    QLabel* m_stPhone;
    QLabel* m_linkWeb;
    QLabel* m_linkMail1;
    QLabel* m_linkMail2;
    QLabel* m_stVersion;
    QPushButton* m_btnCancel;
};
