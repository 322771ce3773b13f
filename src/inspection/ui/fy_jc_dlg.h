#pragma once
// "放样与检测(窗口支持拉宽和最大化)" (template 375), a member of every table view: a table of design
// points cut into batches by blank rows, with the options of the structure inspection tables
// made from it. Its commands fill the table from the owner view's points, a file or CAD, name
// the points and propose the set-up of every batch from the line, and split it into batches.

#include "app/control_tips.h"
#include "platform/cfont.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "table/list_ex.h"

#include <QRect>

#include <vector>

class CTableView;
class QComboBox;
class QCheckBox;
class QLabel;

class CFyJcDlg : public CDialog {
public:
    enum {
        IDD = 375,
        IDC_GRID = 1011,
        IDC_INSERT_ROW = 1014,
        IDC_DELETE_ROW = 1015,
        IDC_SPLIT_EVERY = 1016,
        IDC_HELP = 1206,
        IDC_IMPORT = 1208,
        IDC_TOLERANCE_BUTTON = 1209,
        IDC_DATA_SETTINGS = 1210,
        IDC_MAKE_STAKEOUT = 1310,
        IDC_MAKE_PLAN = 1311,
        IDC_MAKE_LEVELLING = 1312,
        IDC_MAKE_SPOT_CHECK = 1313,
        IDC_MAKE_SELF_CHECK = 1314,
        IDC_MAKE_MEASURED = 1315,
        IDC_SPOT_RATIO = 1403,
        IDC_PROJECT_PART = 1405,
        IDC_STATISTICS = 1406,
        IDC_TOLERANCE = 1407,
        IDC_STATION_SETUP = 1517,
        IDC_POINT_NAMES = 1518,
        ID_SELECT_STATION = 2024,
    };
    enum { HELP_TOPIC = 226 };

    explicit CFyJcDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // The owner's points into the table, its title less "表", "计算" and "坐标" into the part; 0
    // without an owner or points.
    int LoadFromOwnerTable(int mode);
    // The children stretched to the width (at most 1.5 times the template's), the grid to the
    // client area less its margin.
    void LayoutControls();
    void UpdateStatistics();
    BOOL IsBatchBreak(int row) const;

    void OnSplitEvery();
    void OnMakePointNames();
    void OnStationSetup();
    void OnSelectStation();
    void OnImport();
    // The points of a measured-point file below the table's rows, a new batch when it held any.
    void ImportFile(const CString& path);
    void OnTolerance();
    void OnHelp();
    void OnExit();
    void OnCancel() override { OnExit(); }

    CTableView* m_ownerView = nullptr;
    CListEx m_grid;
    std::vector<QWidget*> m_children;    // in the template's order, the grid among them
    std::vector<QRect> m_childRects;     // their geometry as the template places them
    BOOL m_makeStakeout = TRUE;
    BOOL m_makePlan = TRUE;
    BOOL m_makeLevelling = TRUE;
    BOOL m_makeMeasured = TRUE;
    BOOL m_makeSelfCheck = TRUE;
    BOOL m_makeSpotCheck = TRUE;
    double m_spotRatio = 30;
    CString m_projectPart;
    QComboBox* m_cbTolerance;
    CString m_toleranceText;
    QRect m_initialRect;                 // empty before the first opening

    QComboBox* m_cbProjectPart;
    QComboBox* m_cbSpotRatio;
    QCheckBox* m_checks[6];              // 1310, 1311, 1312, 1315, 1314, 1313
    QLabel* m_stStatistics;
    CControlTips m_tooltip;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetUpColumns();
    CFont m_font;
};
