#pragma once
// "碎部测量设置": the detail survey's observation mode, circle numbering, back sight, station and
// label choice, exchanged with a copy of the tools' settings. A station needs a name.

#include "app/control_tips.h"
#include "platform/dialog.h"
#include "tools/aux_model.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

class CSbClSetDlg : public CDialog {
public:
    enum {
        IDD = 278,
        IDC_BACKSIGHT_NAME = 285, IDC_BACKSIGHT_X = 286, IDC_BACKSIGHT_Y = 287,
        IDC_STATION_NAME = 288, IDC_STATION_X = 289, IDC_STATION_Y = 290,
        IDC_STATION_HEIGHT = 291, IDC_INSTRUMENT_HEIGHT = 292, IDC_INDEX_ERROR = 293,
        IDC_BACKSIGHT_HEIGHT = 295, IDC_CLOCKWISE = 296, IDC_DISPLAY = 297, IDC_OBSERVE_MODE = 1043,
    };

    explicit CSbClSetDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    CAuxModel::CSettings m_settings;
    CControlTips m_tips;
    QComboBox* m_cbObserveMode;
    QCheckBox* m_chkClockwise;
    QLineEdit* m_edBacksightName;
    QLineEdit* m_edBacksightX;
    QLineEdit* m_edBacksightY;
    QLineEdit* m_edStationName;
    QLineEdit* m_edStationX;
    QLineEdit* m_edStationY;
    QLineEdit* m_edStationHeight;
    QLineEdit* m_edInstrumentHeight;
    QLineEdit* m_edIndexError;
    QComboBox* m_cbDisplay;
    QLineEdit* m_edBacksightHeight;
};
