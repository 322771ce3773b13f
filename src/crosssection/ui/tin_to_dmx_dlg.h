#pragma once
// The window of "从数字地形生成地面线" (template 397): where the ground lines come from, which
// stations, how wide and how thinned, and into which table; it shows and takes back the choices
// its model-side object keeps.

#include "crosssection/tin_to_dmx_dlg.h"
#include "platform/dialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

class CTinToDmxDlg::CWindow : public CDialog {
public:
    enum {
        IDD = 397,
        IDC_RANGE_START = 1014,
        IDC_RANGE_END = 1015,
        IDC_WIDTH = 1016,
        IDC_FILTER_DISTANCE = 1017,
        IDC_FILTER_HEIGHT = 1018,
        IDC_HELP = 1019,
        IDC_SKIP_COMPLETE = 1310,
        IDC_LIMIT_RANGE = 1311,
        IDC_PROFILE_GROUND = 1312,
        IDC_WHOLE_STATIONS = 1313,
        IDC_FILTER = 1314,
        IDC_ADD_DEDUCTIONS = 1315,
        IDC_STATION_TABLE = 1332,
        IDC_CUSTOM_STATIONS = 1333,
        IDC_TARGET = 1343,
    };
    enum { HELP_PAGE = 218 };

    CWindow(CTinToDmxDlg& choices, const CStringArray& constructionLines, QWidget* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void UpdateControls();
    void OnStationModeClicked();
    void OnTargetChanged();
    void OnHelp();

    CTinToDmxDlg& m_choices;
    CStringArray m_arrLines;
    QRadioButton* m_rbStationTable;
    QRadioButton* m_rbCustom;
    QCheckBox* m_chkLimitRange;
    QLineEdit* m_editRangeStart;
    QLineEdit* m_editRangeEnd;
    QCheckBox* m_chkSkipComplete;
    QLineEdit* m_editWidth;
    QCheckBox* m_chkProfileGround;
    QComboBox* m_cbTarget;
    QCheckBox* m_chkWholeStations;
    QCheckBox* m_chkFilter;
    QLineEdit* m_editFilterDistance;
    QLineEdit* m_editFilterHeight;
    QCheckBox* m_chkAddDeductions;
};
