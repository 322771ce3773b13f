#pragma once
// "生成隧道断面测量示例数据": the settings for sample measured points of tunnel sections, which
// chainages, how the points spread over a section, how far they stray from the design outline
// and which parts they cover. It edits the values the tunnel model keeps from one opening to the
// next.

#include "platform/dialog.h"

class CGenSdClDataValues;
class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QPushButton;

class CGenSdClDataDlg : public CDialog {
public:
    enum {
        IDD = 479,
        IDC_ADD_BY_INTERVAL = 1203,
        IDC_CLEAR = 1204,
        IDC_HELP = 1206,
        IDC_CUSTOM_LIST = 1271,
        IDC_LEFT_SIDE = 1310,
        IDC_HEIGHT_RANGE = 1311,
        IDC_CUSTOM_STATIONS = 1312,
        IDC_FEATURE_POINTS = 1313,
        IDC_STATION_DEVIATION = 1314,
        IDC_STATION_INTERVAL = 1315,
        IDC_POINT_SPACING = 1316,
        IDC_SPACING_DEVIATION = 1317,
        IDC_OVER_UNDER_FROM = 1318,
        IDC_OVER_UNDER_TO = 1319,
        IDC_START_STATION = 1320,
        IDC_END_STATION = 1321,
        IDC_RIGHT_SIDE = 1322,
        IDC_MIN_HEIGHT = 1323,
        IDC_MAX_HEIGHT = 1324,
        IDC_HINT = 1365,
    };
    enum { HelpTopic = 212 };

    explicit CGenSdClDataDlg(CGenSdClDataValues& values, QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnHeightRange();
    void OnCustomStations();
    void OnAddByInterval();
    void OnClear();
    void OnHelp();

    CGenSdClDataValues& m_values;
    QComboBox* m_cbStartStation;
    QComboBox* m_cbEndStation;
    QComboBox* m_cbOverUnderFrom;
    QComboBox* m_cbOverUnderTo;
    QCheckBox* m_chkHeightRange;
    QComboBox* m_cbStationDeviation;
    QComboBox* m_cbMinHeight;
    QComboBox* m_cbMaxHeight;
    QComboBox* m_cbPointSpacing;
    QComboBox* m_cbSpacingDeviation;
    QComboBox* m_cbStationInterval;
    QCheckBox* m_chkCustomStations;
    QPlainTextEdit* m_editCustomList;
    QCheckBox* m_chkFeaturePoints;
    QPlainTextEdit* m_editHint;
    QCheckBox* m_chkLeftSide;
    QCheckBox* m_chkRightSide;
    QPushButton* m_btnAddByInterval;
    QPushButton* m_btnClear;
    QPushButton* m_btnHelp;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;
};
