#pragma once
// Asks for one value in a combo box that offers choices and takes typed text; the value may be
// checked as a real number, an integer or a positive integer, and against names already in use.

#include "platform/cstringarray.h"
#include "platform/dialog.h"

class QComboBox;
class QLabel;
class QPushButton;

class CGetOneDataDlg : public CDialog {
public:
    enum { IDD = 522, IDC_PROMPT = 1067, IDC_VALUE = 1314 };
    // Value types: 8 no check, 4 real number, 2 integer, 1 positive integer.
    enum { ValueAny = 8, ValueReal = 4, ValueInteger = 2, ValuePositiveInteger = 1 };

    CGetOneDataDlg();

    void SetCaption(CString caption) { m_strCaption = caption; }
    void SetPrompt(CString prompt) { m_strPrompt = prompt; }
    void AddChoice(CString choice) { m_arrChoices.Add(choice); }
    void SetValueType(int type) { m_nValueType = type; }
    void SetExistingNames(CStringArray* names) { m_pExistingNames = names; }

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    QComboBox* m_cbValue;
    CString m_strPrompt;
    CString m_strValue;
    CStringArray* m_pExistingNames = nullptr;
    CStringArray m_arrChoices;
    CString m_strCaption = "请选择";
    int m_nValueType = ValueAny;

    QLabel* m_stPrompt;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;

private:
    // Shows the message and keeps the dialog open with the value field focused.
    void Refuse(const char* message);
};
