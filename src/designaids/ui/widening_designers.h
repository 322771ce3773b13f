#pragma once
// The automatic widening and superelevation designers: for roads and for rail track.
// The whole-line design view owns one of each, made with no parent window and destroyed with the
// view, so that what the user chose lasts from one opening to the next. The settings and the
// design runs are model code (designaids/); these windows show, check and start them.

#include "designaids/rail_widening_design.h"
#include "designaids/road_widening_design.h"
#include "platform/dialog.h"
#include "platform/tool_tip_ctrl.h"
#include "table/list_ex.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// "自动加宽超高设计": designs the width and crossfall rows of a road whose widths are given per
// plate, from its grade, speed, maximum superelevation and widening class, or from rules typed
// into its two grids.
class CAutoJkChg : public CDialog, public CRoadWideningDesign {
public:
    enum {
        IDD = 346,
        IDC_TWO_PHASE = 1041,
        IDC_GRADE = 1042,
        IDC_SPEED = 1043,
        IDC_MAX_SUPERELEVATION = 1044,
        IDC_WIDENING_CLASS = 1045,
        IDC_WHOLE_SPIRAL = 1046,
        IDC_S_CURVE = 1049,
        IDC_HELP = 1059,
        IDC_WIDENING_GRID = 1085,
        IDC_SUPERELEVATION_GRID = 1086,
        IDC_NO_SUPERELEVATION_RADIUS = 1161,
        IDC_FRICTION = 1162,
        IDC_RUNOFF = 1163,
        IDC_CUSTOM_SUPERELEVATION = 1310,
    };
    enum { HelpTopic = 189 };

    explicit CAutoJkChg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Checks, builds both rule lists and runs the design; closes only when the design wrote.
    void OnOK() override;

    void OnSelchangeGrade();
    void OnSelchangeSpeed();
    void OnSelchangeWideningClass();
    void OnClickedCustomSuperelevation();
    void OnClickedHelp();
    // The speeds of the chosen grade, optionally with its usual widening class, then the states
    // and lists that follow from them.
    void FillSpeedList(bool setDefaultClass);
    // 1 when the fields, the carriageway plates and the custom widening rows allow a design;
    // otherwise 0 after saying why.
    int CheckInput();

    // The model's rule building, with the grids: the widening grid shows the rules built, the
    // custom superelevation rules come from the superelevation grid.
    int BuildWideningRules();
    int BuildSuperelevationRules();
    int DesignWidthsAndCrossfalls();

    CToolTipCtrl m_wndToolTip;
    QComboBox* m_cbGrade;
    QComboBox* m_cbSpeed;
    QComboBox* m_cbMaxSuperelevation;
    QComboBox* m_cbWideningClass;
    QCheckBox* m_chkTwoPhase;
    QCheckBox* m_chkWholeSpiral;
    QCheckBox* m_chkSCurve;
    QCheckBox* m_chkCustomSuperelevation;
    QLineEdit* m_editNoSuperelevationRadius;
    QLineEdit* m_editFriction;
    QLineEdit* m_editRunoff;
    CListEx m_wndWideningGrid;
    CListEx m_wndSuperelevationGrid;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;
    QPushButton* m_btnHelp;

protected:
    // The tool tips follow the mouse over the controls they describe.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetUpGrids();
    void SetUpToolTips();
    // The custom widening rules as the grid holds them, its blank last row left out.
    void ReadWideningGrid();
};

// "铁轨加宽超高设计": the same for a rail track, from its speed, superelevation coefficient,
// rounding step, rail measuring-point distance and largest superelevation.
class CRailJkChgDlg : public CDialog, public CRailWideningDesign {
public:
    enum {
        IDD = 367,
        IDC_SPEED = 1206,
        IDC_COEFFICIENT = 1207,
        IDC_STEP = 1208,
        IDC_MAX_SUPERELEVATION = 1209,
        IDC_RAIL_OFFSET = 1210,
    };

    explicit CRailJkChgDlg(QWidget* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    // Takes the values (kept even when the rows are then kept), designs and closes; stays open
    // when the user keeps the rows the line holds.
    void OnOK() override;

    QLineEdit* m_editSpeed;
    QComboBox* m_cbCoefficient;
    QLineEdit* m_editStep;
    QLineEdit* m_editRailOffset;
    QLineEdit* m_editMaxSuperelevation;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;
};
