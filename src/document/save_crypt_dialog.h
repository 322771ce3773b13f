#pragma once
// The password prompt of project files: the password typed twice, both edits masked. It serves
// both for setting a password and for opening an enciphered file.

#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/types.h"

class QLabel;
class QLineEdit;
class QPushButton;

class CSaveCryptDlg : public CDialog {
public:
    enum { IDD = 331 };
    enum { IDC_PASSWORD = 1142, IDC_PASSWORD2 = 1143, IDC_NOTE = 1144 };
    enum { kMaxPasswordLength = 8 };

    explicit CSaveCryptDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    CString m_strPassword;
    CString m_strPassword2;
    QLabel* m_wndNote;
    BOOL m_bAskForOpen = FALSE;

    // The controls, by their ids' order; reached by tests as a user would type into them.
    QLineEdit* m_editPassword;
    QLineEdit* m_editPassword2;
    QPushButton* m_btnOk;
    QPushButton* m_btnCancel;
};

// Letters and digits of ASCII only; an empty text passes.
bool IsValidFilePassword(const CString& password);
