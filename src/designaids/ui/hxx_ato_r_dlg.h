#pragma once
// "由缓和曲线参数推算半径": the radius at the sought end of a spiral from its parameter A, its
// length and the radius at its known end (0 for a straight end).

#include "app/control_tips.h"
#include "platform/dialog.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

class CHxxAtoRDlg : public CDialog {
public:
    enum {
        IDD = 337,
        IDC_COMPUTE = 1059,
        IDC_PARAMETER = 1111,
        IDC_LENGTH = 1112,
        IDC_KNOWN_RADIUS = 1113,
        IDC_SOUGHT_RADIUS = 1114,
        IDC_DECREASING = 1137,
        IDC_INCREASING = 1138,
    };
    // How the radius changes from the known end to the sought end.
    enum { Decreasing = 0, Increasing = 1 };

    CHxxAtoRDlg();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Closes only when the computation succeeds.
    void OnOK() override;
    void OnBnClickedCompute();

    CControlTips m_tips;
    BOOL m_bComputed = FALSE;
    double m_dA = 0.0;
    double m_dLength = 0.0;
    double m_dKnownRadius = 0.0;
    int m_nChange = Decreasing;
    double m_dSoughtRadius = 0.0;

    QLineEdit* m_editA;
    QLineEdit* m_editLength;
    QLineEdit* m_editKnownRadius;
    QRadioButton* m_rbDecreasing;
    QRadioButton* m_rbIncreasing;
    QLineEdit* m_editSoughtRadius;
    QPushButton* m_btnCompute;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;
};
