#pragma once
// "CAD平面图标注": labels points of a plan drawing open in CAD with their station, offset, design
// level, plate, crossfall and grade on the current line, point by point or for every point of
// selected entities (filtered by sample entities on request), and may record each point as a row
// of the fixed-point stake-out table. The whole-line view owns the dialog for the program's life,
// so the settings stay from one opening to the next; none is saved.

#include "graphics/cad/cad_rules.h"
#include "platform/carray.h"
#include "platform/dialog.h"
#include "table/list_ex.h"

class CCadLink;
class IDispatch;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class CCadBzhDlg : public CDialog {
public:
    enum {
        IDD = 620,
        IDC_RAIL_SETTINGS = 4,
        IDC_RECORD = 1313,
        IDC_ORIENTATION = 1494,
        IDC_LINE_LAYOUT = 1495,
        IDC_TEXT_HEIGHT = 1496,
        IDC_POSITION = 1497,
        IDC_CROSSFALL = 1498,
        IDC_MEDIAN = 1499,
        IDC_NEXT_NUMBER = 1500,
        IDC_LEADER_ANGLE = 1508,
        IDC_LEADER_LENGTH = 1509,
        IDC_ROTATION = 1510,
        IDC_FRAME = 1563,
        IDC_SEPARATORS = 1564,
        IDC_HEIGHT_DIFF = 1565,
        IDC_DOT_MARK = 1566,
        IDC_START = 1567,
        IDC_AUTO_INCREMENT = 1568,
        IDC_FIXED_LEADER = 1569,
        IDC_CROSSFALL_LABEL = 1570,
        IDC_ROTATION_LABEL = 1571,
        IDC_MEDIAN_LABEL = 1572,
        IDC_MODE_POINTS = 1573,
        IDC_GRID = 1574,
        IDC_MODE_BATCH = 1575,
        IDC_MODE_SAMPLES = 1576,
        IDC_STATUS = 1577,
        IDC_HELP = 1578,
    };
    enum { ORIENT_HORIZONTAL = 0, ORIENT_TO_START = 1, ORIENT_TO_END = 2 };

    explicit CCadBzhDlg(QWidget* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show);
    void UpdateControls();
    void OnOptionChanged();
    void OnRailSettings();
    void OnHelp();
    void OnStart();
    BOOL CheckSettings();
    void AddSampleRule(CCadLink& link, IDispatch* entity);
    // Labels one point: X north, Y east, H its third coordinate, and where its text goes.
    void LabelPoint(CCadLink& link, double x, double y, double h, double textX, double textY);

    CArray<CBzhContent> m_arrContent;
    CArray<CCadRule> m_arrSampleRules;
    double m_dHeightDiff = 0.0;
    CString m_strCrossfallMode = "按各板块";
    CString m_strMedianMode = "不变";
    double m_dTextHeight = 2.0;
    int m_nOrientation = ORIENT_HORIZONTAL;
    int m_nLineLayout = 0;
    BOOL m_bDrawFrame = 1;
    BOOL m_bDrawSeparators = 1;
    QComboBox* m_cbCrossfall;
    QComboBox* m_cbMedian;
    CString m_strNextNumber = "1";
    BOOL m_bRecord = 0;
    QComboBox* m_cbPosition;
    int m_nPosition = 0;
    BOOL m_bDotMark = 0;
    BOOL m_bAutoIncrement = 1;
    QComboBox* m_cbLineLayout;
    BOOL m_bFixedLeader = 1;
    CString m_strLeaderAngle = "45";
    double m_dLeaderLength = 0.0;
    QCheckBox* m_chkFixedLeader;
    QLabel* m_stCrossfall;
    QComboBox* m_cbRotation;
    CString m_strRotation = "否";
    QLabel* m_stRotation;
    QPushButton* m_btnRailSettings;
    QLabel* m_stMedian;
    int m_nRunMode = 0;
    CListEx m_grid;
    QLabel* m_stStatus;
    CString m_strNamePrefix;
    BOOL m_bNameLabelled = 1;
    BOOL m_bMeasuredLabelled = 0;

    QLineEdit* m_edHeightDiff;
    QComboBox* m_cbTextHeight;
    QComboBox* m_cbOrientation;
    QComboBox* m_cbNextNumber;
    QComboBox* m_cbLeaderAngle;
    QComboBox* m_cbLeaderLength;
    QCheckBox* m_chkFrame;
    QCheckBox* m_chkSeparators;
    QCheckBox* m_chkRecord;
    QCheckBox* m_chkDotMark;
    QCheckBox* m_chkAutoIncrement;
    QRadioButton* m_rbPoints;
    QRadioButton* m_rbBatch;
    QRadioButton* m_rbSamples;
    QPushButton* m_btnStart;
    QPushButton* m_btnHelp;
    QPushButton* m_btnExit;

private:
    // The status, painted at once: the program does not return to its event loop meanwhile.
    void ShowStatus(const CString& text);
    // The runs until a pick or selection in CAD fails; FALSE when the run ends without closing.
    void PickPoints(CCadLink& link);
    BOOL LabelSelections(CCadLink& link);
};
