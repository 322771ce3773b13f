#pragma once
// The help dialog (template 488, "Tesselin帮助"): a modeless window over a help-page browser with
// the buttons home, back, forward and contact support. The frame makes a new one for every help
// request, so that each starts with a fresh history: the start page, then the page asked for.

#include "platform/cstring.h"
#include "platform/dialog.h"

class CHelpBrowser;
class QPushButton;

class CHtmlHelpDlg : public CDialog {
public:
    enum { IDD = 488, IDC_HOME = 1203, IDC_BACK = 1204, IDC_FORWARD = 1376, IDC_CONTACT_SUPPORT = 1377 };

    CHtmlHelpDlg();

    // Creates the window, kept above the owner and usable while the owner is modal, and loads
    // the start page. The dialog object is not the owner's child: it outlives a closed owner.
    void Create(QWidget* owner);
    // Loads the start page.
    BOOL OnInitDialog() override;
    // Shows a page, at a bookmark when one is given.
    void ShowPage(int nPage, CString strBookmark);

    void OnHome();
    void OnBack();
    void OnForward();
    // The frame's support command: the project saved when asked, then the contact form.
    void OnContactSupport();

    CHelpBrowser* m_pBrowser;
    QPushButton* m_btnHome;
    QPushButton* m_btnBack;
    QPushButton* m_btnForward;
    QPushButton* m_btnContactSupport;
};
