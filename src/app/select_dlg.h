#pragma once
// Asks the user to pick one of up to six choices shown as radio buttons, with an optional prompt
// above them. A second click on a choice within half a second picks it and closes the dialog.

#include "platform/cstringarray.h"
#include "platform/dialog.h"

class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class CSelectDlg : public CDialog {
public:
    enum { IDD = 517, IDC_PROMPT = 1115, IDC_RADIO1 = 1402, ChoiceLimit = 6 };

    CSelectDlg();

    // Appends a choice while fewer than six are held; further ones are ignored.
    void AddItem(CString text);
    void SetPrompt(CString text) { m_strPrompt = text; }
    // The chosen index after OK (-1 when none was checked), -1 after cancel.
    int GetSelection() const { return m_nSelection; }

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCancel() override;
    void OnRadioClicked();

    CString m_strCaption = "请选择";
    CString m_strPrompt;
    QRadioButton* m_radio[ChoiceLimit];
    int m_nSelection = 0;
    CStringArray m_arrChoices;
    DWORD m_dwLastClick = 0;

    QPlainTextEdit* m_editPrompt;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;
};
