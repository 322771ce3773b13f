#pragma once
// The support contact form: the user's name, a contact number, a description of the problem and
// attachments are packed with the saved project into one archive in the support folder, which is
// then put on the clipboard and shown in the file manager, ready to be sent to the maker.

#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/types.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class ZipWriter;

class CContactDlg : public CDialog {
public:
    enum {
        IDD = 572,
        IDC_NAME = 1157,
        IDC_DESCRIPTION = 1496,
        IDC_ATTACHMENTS = 1205,
        IDC_ADD_ATTACHMENT = 1203,
        IDC_REMOVE_ATTACHMENT = 1204,
        IDC_CONTACT_KIND = 1494,
        IDC_CONTACT = 1162,
    };

    explicit CContactDlg(QWidget* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnAddAttachment();
    void OnRemoveAttachment();
    void OnOK() override;

    // The archive's password: the profile value "SupportArchivePassword" of section "settings";
    // an empty value writes an archive without encryption.
    static CString SupportArchivePassword();
    // The folder the form writes into.
    static CString SupportFolder();

    CString m_strName;
    CString m_strDescription;
    QListWidget* m_lstAttachments;
    CString m_strContactKind;
    CString m_strContact;
    QComboBox* m_cmbContactKind;

    QLineEdit* m_editName;
    QPlainTextEdit* m_editDescription;
    QLineEdit* m_editContact;
    QPushButton* m_btnAddAttachment;
    QPushButton* m_btnRemoveAttachment;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;

private:
    // The problem text as it is packed, each line ended by "\n".
    CString ProblemText() const;
    // Adds the project, the problem text and the attachments: ZIP_OK, or the error that stops the
    // archive, with refusal telling the user when an attachment is at fault.
    DWORD AddEntries(ZipWriter& zip, const CString& projectPath, const CString& textPath,
                     CString& refusal) const;
};

// Puts one file on the clipboard, for pasting into a file manager or a chat window, as a copy
// (copy TRUE) or a move; length is the byte length of path. FALSE when the clipboard cannot be
// opened.
BOOL CopyFileToClipboard(const char* path, int length, BOOL copy);
