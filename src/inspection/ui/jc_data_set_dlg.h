#pragma once
// "资料数据设置": the records' settings outside the layering (tolerances of the fill layers, the
// differences a spot check may show against the self check, the staff range of generated
// readings and the sheet layouts), edited on copies the records view gives and takes back.

#include "platform/dialog.h"
#include "platform/tool_tip_ctrl.h"

class CJcModel;
class QCheckBox;
class QComboBox;

class CJcDataSetDlg : public CDialog {
    Q_OBJECT

public:
    enum { IDD = 512 };
    enum {
        IDC_ROWS_ABOVE = 1010, IDC_SHOW_ANGLE_DISTANCE = 1310, IDC_SHOW_INTERMEDIATE = 1311,
        IDC_SHOW_ALL_POINTS = 1312, IDC_SHOW_STAKEOUT_ELEVATION = 1313, IDC_ONE_COLUMN = 1314,
        IDC_SLOPE_FROM_LEVELLING = 1315, IDC_SHOW_TURNING_ELEVATION = 1316, IDC_SHOW_DISPLACEMENT = 1317,
        IDC_SHOW_SERIAL = 1318, IDC_TOL_PLAN = 1394, IDC_TOL_ELEV_LOW = 1395, IDC_TOL_CROSS_SLOPE = 1396,
        IDC_TOL_ELEV_HIGH = 1398, IDC_ROWS_BELOW = 1399, IDC_STAFF_MIN = 1400, IDC_STAFF_MAX = 1401,
        IDC_DIFF_PLAN = 1402, IDC_DIFF_ELEV = 1403, IDC_DIFF_WIDTH = 1404, IDC_TOL_CLOSURE = 1408,
        IDC_OVERFILL_LOW = 1409, IDC_OVERFILL_HIGH = 1410, IDC_LINK_SPOT = 1415, IDC_CROSS_SLOPE_STYLE = 1494,
    };

    explicit CJcDataSetDlg(QWidget* parent = nullptr);

    // The records' values, the over-fill bounds in millimetres, and the view's rows above and
    // below its tables; and back.
    void Load(const CJcModel& records, int rowsAbove, int rowsBelow);
    void Store(CJcModel& records, int& rowsAbove, int& rowsBelow) const;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Refuses elevation bounds that are not rising.
    void OnOK() override;

    int m_rowsAbove = 2, m_rowsBelow = 1;
    BOOL m_oneColumn = 1, m_showAngleDistance = 1, m_showStakeoutElevation = 1, m_showIntermediate = 1;
    double m_staffMin = 0.3, m_staffMax = 4.7;
    double m_diffPlan = 5, m_diffElev = 5, m_diffWidth = 10;
    BOOL m_linkSpot = 1, m_slopeFromLevelling = 1;
    double m_tolPlan = 50, m_tolCrossSlope = 0.3, m_tolElevLow = -15, m_tolElevHigh = 10, m_tolClosure = 6;
    double m_overfillLow = 300, m_overfillHigh = 350;   // millimetres
    BOOL m_showTurningElevation = 0, m_showDisplacement = 0;
    int m_crossSlopeStyle = 1;
    BOOL m_showSerial = 0, m_showAllPoints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QComboBox* Combo(int id) const;
    QCheckBox* Check(int id) const;

    CToolTipCtrl m_tip;
};
