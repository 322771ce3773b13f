#pragma once
// The base of the system's modal dialogs: a QDialog with the class library's life cycle.
// DoModal runs through the interaction seam, so a test decides how a dialog ends without any
// window being shown; OnInitDialog fills the controls, OK exchanges and validates the data and
// ends with IDOK, Cancel, Esc and the close box end with IDCANCEL.

#include "platform/cstring.h"
#include "platform/types.h"
#include "platform/user_interaction.h"

#include <QDialog>

#include <typeinfo>

// The readable C++ name of a class ("CGetOneDataDlg", "CPmZdView::CJdDlg").
CString ClassNameOf(const std::type_info& type);

// Passed to DoDataExchange: FALSE moves members into controls, TRUE reads and checks them.
class CDataExchange {
public:
    explicit CDataExchange(BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate) {}
    // Ends the exchange as failed; UpdateData then returns FALSE and OK leaves the dialog open.
    [[noreturn]] void Fail();

    BOOL m_bSaveAndValidate;
    // The control exchanged last, which a failed check gives the focus to.
    QWidget* m_pLastControl = nullptr;
};

class CDialog : public QDialog {
    Q_OBJECT

public:
    explicit CDialog(UINT templateId = 0, QWidget* parent = nullptr);

    UINT GetTemplateId() const { return m_templateId; }

    virtual int DoModal();
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    void EndDialog(int result);

    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    // The field whose check failed the last exchange; null after one that passed.
    QWidget* GetFailedControl() const { return m_pFailedControl; }
    virtual void DoDataExchange(CDataExchange* pDX);

    void SetWindowText(LPCTSTR text);
    void GetWindowText(CString& text) const;
    CString GetWindowText() const;
    // A message box owned by this dialog; a null caption gives the application title.
    int MessageBox(LPCTSTR text, LPCTSTR caption = nullptr, UINT type = MB_OK);

    // The dialog's C++ class name ("CGetOneDataDlg"), by which tests pick their answer.
    CString GetDialogClassName() const;

    // For the interaction seams that run a modal session: BeginModalSession runs the
    // initialisation, after which the session lasts until EndDialog.
    void BeginModalSession();
    bool IsModalSessionEnded() const { return m_ended; }
    int GetModalResult() const { return m_result; }

    void done(int result) override;
    void accept() override;
    void reject() override;

private:
    UINT m_templateId;
    QWidget* m_pFailedControl = nullptr;
    bool m_ended = false;
    int m_result = IDCANCEL;
};
