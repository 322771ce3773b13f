#pragma once
// "回旋线参数计算": a clothoid's length from its parameter A, or A from the length, for the
// radii at its two ends (0 for a straight end).

#include "app/control_tips.h"
#include "platform/dialog.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

class CHxxCshDlg : public CDialog {
public:
    enum {
        IDD = 305,
        IDC_COMPUTE = 3,
        IDC_START_RADIUS = 1109,
        IDC_END_RADIUS = 1110,
        IDC_PARAMETER = 1111,
        IDC_LENGTH = 1112,
        IDC_A_TO_L = 1114,
        IDC_L_TO_A = 1115,
    };
    enum { LengthFromParameter = 0, ParameterFromLength = 1 };

    CHxxCshDlg();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Closes only when the chosen computation succeeds.
    void OnOK() override;
    void OnBnClickedCompute();
    void OnBnClickedAToL();
    void OnBnClickedLToA();
    // Computes L (LengthFromParameter) or A and shows the fields; FALSE, with the fields as they
    // were, after telling the user why not.
    BOOL Compute(int direction);

    CControlTips m_tips;
    int m_nDirection = LengthFromParameter;
    double m_dStartRadius = 0.0;
    double m_dEndRadius = 0.0;
    double m_dA = 0.0;
    double m_dLength = 0.0;

    QRadioButton* m_rbAToL;
    QRadioButton* m_rbLToA;
    QLineEdit* m_editStartRadius;
    QLineEdit* m_editEndRadius;
    QLineEdit* m_editA;
    QLineEdit* m_editLength;
    QPushButton* m_btnCompute;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;
};
