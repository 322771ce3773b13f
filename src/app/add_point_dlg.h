#pragma once
// Asks for a point's name and its X, Y and H; the caller fills X and Y with a picked point.

#include "platform/cstring.h"
#include "platform/dialog.h"

class QLineEdit;
class QPushButton;

class CAddPointDlg : public CDialog {
public:
    enum { IDD = 464, IDC_NAME = 1157, IDC_X = 1074, IDC_Y = 1077, IDC_H = 1337 };

    explicit CAddPointDlg(QWidget* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;

    CString m_strName;
    CString m_strX;
    CString m_strY;
    CString m_strH;

    QLineEdit* m_editName;
    QLineEdit* m_editX;
    QLineEdit* m_editY;
    QLineEdit* m_editH;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;
};
