#pragma once
// "方案设置": the stake interval, the clothoid precision and the station tolerance (both in
// millimetres) and how interval stakes are stepped. The view fills the fields and takes them back
// after OK.

#include "platform/dialog.h"

class QComboBox;
class QLineEdit;
class QPushButton;

class CDlFySetDlg : public CDialog {
public:
    enum {
        IDD = 173,
        IDC_STAKE_INTERVAL = 1025,
        IDC_SPIRAL_PRECISION = 1026,
        IDC_STATION_TOLERANCE = 1028,
        IDC_INCREMENT_MODE = 1042,
    };
    // The entries of the increment-mode list.
    enum { WholeStations = 0, FromStart = 1 };

    CDlFySetDlg();

    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    double m_dStakeInterval = 0.0;     // m
    double m_dSpiralPrecision = 0.0;   // mm
    double m_dStationTolerance = 0.0;  // mm
    int m_nIncrementMode = WholeStations;

    QLineEdit* m_editStakeInterval;
    QLineEdit* m_editSpiralPrecision;
    QLineEdit* m_editStationTolerance;
    QComboBox* m_cbIncrementMode;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;
};
