#pragma once
// The message dialog with up to four buttons labelled by the caller: a caption, a long message in
// a scrolling read-only field, and the buttons. DoModal returns the index 0 to 3 of the pressed
// button; any other way of closing it (Esc, the close box, Enter) gives 0.

#include "platform/dialog.h"

#include <array>

class QPlainTextEdit;
class QPushButton;

class CMessageDlg : public CDialog {
public:
    enum { IDD = 543, IDC_MESSAGE = 1446, IDC_BUTTON0 = 1447, IDC_BUTTON1 = 3, IDC_BUTTON2 = 4,
           IDC_BUTTON3 = 5 };

    CMessageDlg();

    int DoModal() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Pressing button k ends the dialog with result k, through the cancel path.
    void OnButton(int index);

    CString m_strMessage;
    QPlainTextEdit* m_editMessage;
    QPushButton* m_btnButton[4];
    int m_nResult = 0;
    CString m_strCaption;
    CString m_strLabel[4];

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Builds the dialog, sets its caption, text and labels, runs it and returns the pressed index.
int RunMessageDlg(CString caption, CString text, CString label0, CString label1, CString label2,
                  CString label3);
