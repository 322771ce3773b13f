#pragma once
// "施工线输入" (template 376): the construction lines of one stake as two point grids, typed or
// generated for one side or both; or, over a range of stakes, lines generated straight into the
// data-input view's construction-line table.

#include "app/control_tips.h"
#include "geometry/data_unit.h"
#include "platform/carray.h"
#include "platform/cfont.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "table/list_ex.h"

class CZh;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class CShgxInputDlg : public CDialog {
public:
    enum {
        IDD = 376,
        IDC_ELEVATION_CONSTANT = 1016,
        IDC_HELP = 1018,
        IDC_GENERATE_ALL = 1203,
        IDC_GENERATE_LEFT = 1204,
        IDC_LEFT = 1205,
        IDC_RIGHT = 1206,
        IDC_GENERATE_RIGHT = 1207,
        IDC_STATION = 1224,
        IDC_CENTRE_ELEVATION = 1225,
        IDC_EDGE_ELEVATION_LEFT = 1226,
        IDC_BY_CROSSFALL = 1227,
        IDC_CROSSFALL_LEFT = 1228,
        IDC_TO_DESIGN_LINE = 1229,
        IDC_BY_EDGE_ELEVATION = 1230,
        IDC_CROSSFALL_RIGHT = 1231,
        IDC_EDGE_ELEVATION_RIGHT = 1232,
        IDC_SINGLE_STATION = 1233,
        IDC_STATION_RANGE = 1234,
        IDC_AS_TROUGH = 1235,
        IDC_AS_CLEARING = 1236,
        IDC_REFERENCE = 1237,
        IDC_CROSSFALL_MODE = 1238,
        IDC_FROM_CAD = 1239,
        IDC_START_STATION = 1314,
        IDC_END_STATION = 1366,
    };
    enum { HELP_PAGE = 214 };
    enum { ModeSingleStation = 0, ModeStationRange = 1 };
    enum { MethodFromCad = 5 };

    explicit CShgxInputDlg(QWidget* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // OK closes only when the controls and grids are taken.
    void OnOK() override { OnOkClicked(); }

    void OnOkClicked();
    void OnGenerateAll();
    void OnGenerateLeft() { GenerateSide(1); }
    void OnGenerateRight() { GenerateSide(0); }
    void OnModeChanged() { UpdateControlStates(); }
    void OnHelp();

    // Takes the controls into the fields and the grids into the line texts; 0 when a value is
    // refused, after its message.
    int CollectLines();
    static int FillGridFromLine(CString line, CListEx* grid);
    void UpdateControlStates();

    // Side (1 left, 0 right) of capped section `section` by the chosen method; empty on success,
    // else the message.
    CString GenerateSideLine(int section, int side, double* centreElevation, CArray<CDataUnit>* points,
                             CString enteredLine);
    // 1 when the user brought a polyline from CAD, 0 when cancelled or it held no vertex.
    int ImportSideFromCad(int side, CArray<CDataUnit>* points);
    // The points after the centre as a line text of the current construction line's types.
    static int FormatSideLine(const CZh* stake, double centreElevation, const CArray<CDataUnit>* points, CString* line,
                              int side);

    CControlTips m_tooltip;
    CString m_strStation;
    double m_dCenterElevation = 0.0;
    CListEx m_listLeft;
    CListEx m_listRight;
    CString m_strLeft;
    CString m_strRight;
    // 0 by crossfall, 1 by the edge-stake elevations, 2 the entered line to the design line, 3 as
    // the trough line, 4 as the clearing line, 5 from CAD.
    int m_nMethod = 0;
    double m_dCrossfallLeft = -3.0;     // percent
    double m_dCrossfallRight = -3.0;
    double m_dEdgeElevationLeft = 0.0;
    double m_dEdgeElevationRight = 0.0;
    int m_nMode = ModeSingleStation;
    int m_nCrossfallMode = 3;           // "按各板块横坡", "车道外按车道", "全按车道横坡", "按指定横坡"
    int m_nReference = 0;               // "设计高程", "地面高程", "前期施工高程"
    double m_dElevationConstant = -1.0;
    CString m_strStartStation;
    CString m_strEndStation;
    QComboBox* m_cbStartStation;
    QComboBox* m_cbEndStation;

    QLineEdit* m_edStation;
    QLineEdit* m_edCenterElevation;
    QLineEdit* m_edCrossfallLeft;
    QLineEdit* m_edCrossfallRight;
    QLineEdit* m_edEdgeElevationLeft;
    QLineEdit* m_edEdgeElevationRight;
    QLineEdit* m_edElevationConstant;
    QComboBox* m_cbReference;
    QComboBox* m_cbCrossfallMode;
    QRadioButton* m_rbModes[2];
    QRadioButton* m_rbMethods[6];
    QPushButton* m_btnGenerateLeft;
    QPushButton* m_btnGenerateRight;
    QPushButton* m_btnGenerateAll;

private:
    // The side operation of 生成左侧 and 生成右侧.
    void GenerateSide(int side);
    void GenerateAtStation(int side);
    void GenerateOverEnteredRows(int side);
    void GenerateOverRange(int side);
    // After a run over the data-input table: undo step, store, compute, project modified.
    void StoreGeneratedTable();

    CFont m_font;
};
