#pragma once
// "CAD断面图标注": labels a cross-section drawing open in CAD with the offsets and elevations of
// picked points or of the vertices of selected lines, and with the slopes between them. The
// drawing is first calibrated: one base point picked in CAD gets its known offset and elevation,
// and every drawing point (x, y) then stands for offset x + offset shift and elevation
// y + elevation shift, one drawing unit a metre. The whole-line view owns the dialog for the
// program's life, so the settings and the calibration stay from one opening to the next; none is
// saved.

#include "platform/dialog.h"

class CCadLink;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

class CCadBzhDmDlg : public CDialog {
public:
    enum {
        IDD = 638,
        IDC_CALIBRATE = 1203,
        IDC_LABEL_OFFSET = 1310,
        IDC_LABEL_SLOPE = 1312,
        IDC_SLOPE_POSITION = 1494,
        IDC_POINT_STYLE = 1495,
        IDC_TEXT_HEIGHT = 1496,
        IDC_LEADER_HEIGHT = 1497,
        IDC_FLAT_SLOPE = 1498,
        IDC_POINT_BY_POINT = 1573,
        IDC_SELECT_LINES = 1574,
        IDC_HINT = 1577,
        IDC_HELP = 1578,
        IDC_THRESHOLD = 1592,
        IDC_START = 1595,
    };
    // Point label styles.
    enum { STYLE_BOTH_ABOVE, STYLE_BOTH_BELOW, STYLE_ABOVE, STYLE_BELOW, STYLE_RIGHT_LEADER, STYLE_LEFT_LEADER };

    explicit CCadBzhDmDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // Draws the offset and elevation label of a drawing point; 1.
    int LabelPoint(CCadLink& link, double x, double y);
    // Draws the slope label of a segment; 1 when one was drawn.
    int LabelSlope(CCadLink& link, double x1, double y1, double x2, double y2);
    void OnStartLabel();
    void OnCalibrate();
    void OnLabelSlopeCheck();
    void OnLabelOffsetCheck();
    void OnLabelStyleChange();
    void OnPointByPointMode();
    void OnSelectLinesMode();
    void OnHelp();

    BOOL m_bLabelOffset = 1;
    BOOL m_bLabelSlope = 0;
    double m_dThreshold = 10.0;
    int m_nPickMode = 0;
    double m_dTextHeight = 0.56;
    int m_nPointStyle = STYLE_BOTH_ABOVE;
    int m_nSlopePosition = 1;
    double m_dElevationShift = -1e20;
    double m_dOffsetShift = -1e20;
    QLabel* m_stHint;
    double m_dLeaderHeight = 3.0;
    QComboBox* m_cbPointStyle;
    QPushButton* m_btnStart;
    QComboBox* m_cbFlatSlope;
    int m_nFlatSlopeOption = 0;

    QCheckBox* m_chkLabelOffset;
    QCheckBox* m_chkLabelSlope;
    QComboBox* m_cbThreshold;
    QComboBox* m_cbTextHeight;
    QComboBox* m_cbLeaderHeight;
    QComboBox* m_cbSlopePosition;
    QRadioButton* m_rbPointByPoint;
    QRadioButton* m_rbSelectLines;
    QPushButton* m_btnCalibrate;
    QPushButton* m_btnHelp;
    QPushButton* m_btnExit;

private:
    bool IsCalibrated() const { return m_dElevationShift >= -1e18 && m_dOffsetShift >= -1e18; }
    // The hint, painted at once: the program does not return to its event loop meanwhile.
    void ShowHint(const CString& text);
    void ShowCounts(int points, int slopes);
    // The labels of one run, until a pick or selection in CAD fails.
    void PickPoints(CCadLink& link, int& points, int& slopes);
    void SelectLines(CCadLink& link, int& points, int& slopes);
};
