#pragma once
// "由上一交点推算本交点坐标": how an intersection point is to be placed, by a distance and an
// azimuth or a turn from the previous point (the next one for the start point), or by correcting
// its coordinates to a design turn. The caller computes and writes the point.

#include "platform/dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

class CJdZbTshDlg : public CDialog {
public:
    enum {
        IDD = 161,
        IDC_DISTANCE = 1033,
        IDC_BY_AZIMUTH = 1034,
        IDC_BY_TURN = 1035,
        IDC_AZIMUTH = 1036,
        IDC_TURN = 1037,
        IDC_DESIGN_TURN = 1039,
        IDC_DISTANCE_LABEL = 1353,
        IDC_NOTES = 1365,
        IDC_INFER = 1551,
        IDC_CORRECT = 1552,
    };
    enum { ByAzimuth = 0, ByTurn = 1 };
    enum { Infer = 0, Correct = 1 };

    CJdZbTshDlg();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    // Enables the fields of the chosen method and angle.
    void UpdateControls();

    int m_nStartMode = 0;          // non-zero: the start point from the next point
    double m_dDistance = 0.0;
    double m_dAzimuth = 0.0;       // ddd.mmss
    double m_dTurn = 0.0;          // ddd.mmss of the previous point, left negative
    int m_nAngleChoice = ByTurn;
    int m_nMethod = Infer;
    CString m_strDesignTurn;       // this point's turn, ddd.mmss text
    CString m_strProposedTurn;     // the design turn as the dialog opened

    QLabel* m_stDistance;
    QLineEdit* m_editDistance;
    QLineEdit* m_editAzimuth;
    QLineEdit* m_editTurn;
    QLineEdit* m_editDesignTurn;
    QRadioButton* m_rbByAzimuth;
    QRadioButton* m_rbByTurn;
    QRadioButton* m_rbInfer;
    QRadioButton* m_rbCorrect;
    QTextEdit* m_editNotes;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;
};
