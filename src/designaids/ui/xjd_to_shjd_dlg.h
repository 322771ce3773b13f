#pragma once
// "虚交点转双交点": a virtual intersection point behind a switchback replaced by two real
// intersection points that carry one double-intersection-point curve, built from the virtual
// point's position and an extension distance, or from the curve's first and last main points;
// optionally checked against the design turn.

#include "platform/dialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class CXjdToShjdDlg : public CDialog {
public:
    enum {
        IDD = 477,
        IDC_HELP = 1018,
        IDC_TURN = 1037,
        IDC_CHECK_TURN = 1310,
        IDC_POSITION = 1314,
        IDC_BY_POSITION = 1357,
        IDC_BY_MAIN_POINTS = 1358,
        IDC_AX = 1359,
        IDC_AY = 1360,
        IDC_BX = 1361,
        IDC_BY = 1362,
        IDC_EXTENSION = 1363,
    };
    enum { ByPosition = 0, ByMainPoints = 1 };
    // Where the virtual point lies.
    enum { BehindBoth = 0, OnFirstLeg = 1, OnSecondLeg = 2 };
    // Coordinates below this are not set.
    static constexpr double kUnset = -1e20;

    CXjdToShjdDlg();

    void DoDataExchange(CDataExchange* pDX) override;
    // Computes the two new points and closes, or tells why not and stays open.
    void OnOK() override;
    void OnBnClickedHelp();

    int m_nMethod = ByPosition;
    double m_dAx = kUnset;          // the ZH (or ZY) point, where the curve begins
    double m_dBx = kUnset;          // the HZ (or YZ) point, where it ends
    double m_dAy = kUnset;
    double m_dBy = kUnset;
    double m_dPrevX = kUnset;       // the intersection point before the virtual one
    double m_dNextX = kUnset;       // and the one after it
    double m_dPrevY = kUnset;
    double m_dNextY = kUnset;
    double m_dJd1X = kUnset;        // the new points: the first on the leg from the previous point
    double m_dJd2X = kUnset;
    double m_dJd1Y = kUnset;
    double m_dJd2Y = kUnset;
    double m_dVirtualX = kUnset;
    double m_dVirtualY = kUnset;
    int m_nPosition = BehindBoth;
    BOOL m_bCheckTurn = TRUE;
    double m_dDesignTurn = 0.0;     // ddd.mmss, left negative
    double m_dExtension = 300.0;

    QRadioButton* m_rbByPosition;
    QRadioButton* m_rbByMainPoints;
    QLineEdit* m_editAx;
    QLineEdit* m_editAy;
    QLineEdit* m_editBx;
    QLineEdit* m_editBy;
    QComboBox* m_cbPosition;
    QCheckBox* m_chkCheckTurn;
    QLineEdit* m_editDesignTurn;
    QComboBox* m_cbExtension;
    QPushButton* m_btnHelp;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;

private:
    // Turns both tangent directions by half their misfit against the design turn; FALSE when the
    // misfit is too large to be rounding.
    BOOL FitTurn(double& a1, double& a2) const;
};
