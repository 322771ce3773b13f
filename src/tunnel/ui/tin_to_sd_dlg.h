#pragma once
// "从点云生成隧道数据": the stations at which sections are generated from the terrain model of a
// scanned point cloud, a stretch at an interval or a typed list, and the lining stage they go to.
// The generator reads the values after OK.

#include "platform/cstring.h"
#include "platform/dialog.h"

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QPushButton;

class CTinToSdDlg : public CDialog {
public:
    enum {
        IDD = 643,
        IDC_HELP = 55,
        IDC_ADD_BY_INTERVAL = 1203,
        IDC_CLEAR = 1204,
        IDC_CUSTOM_STATIONS = 1312,
        IDC_STATION_INTERVAL = 1315,
        IDC_START_STATION = 1320,
        IDC_END_STATION = 1321,
        IDC_STAGE = 1596,
        IDC_CUSTOM_LIST = 1598,
    };

    explicit CTinToSdDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCustomStations();
    void OnAddByInterval();
    void OnClear();

    CString m_strStartStation;
    CString m_strEndStation;
    double m_dStationInterval = 5.0;
    int m_nStage = 0;
    BOOL m_bCustomStations = FALSE;
    CString m_strCustomStations;

    QComboBox* m_cbStartStation;
    QComboBox* m_cbEndStation;
    QComboBox* m_cbStationInterval;
    QComboBox* m_cbStage;
    QCheckBox* m_chkCustomStations;
    QPlainTextEdit* m_editCustomList;
    QPushButton* m_btnAddByInterval;
    QPushButton* m_btnClear;
    QPushButton* m_btnHelp;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;
};
