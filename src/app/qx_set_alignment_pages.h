#pragma once
// The alignment pages of the project settings: stations and computation range, the plan design
// line, the profile, and the superelevation rotation axis. Members carry the settings as the
// opener hands them in (tolerances and the clothoid precision in millimetres).

#include "app/qx_set_page.h"

class QComboBox;

class CQxSetBaseDlg : public CQxSetPage {
public:
    enum { IDD = 271, IDC_INTERVAL = 1025, IDC_TOLERANCE = 1027, IDC_PREFIX_ON = 1065,
           IDC_PREFIX_INCREMENT = 1315, IDC_PREFIX = 1031, IDC_RANGE_ALL = 1098,
           IDC_RANGE_PART = 1099, IDC_RANGE_START = 1014, IDC_RANGE_END = 1015,
           IDC_NUMBERING = 1042, IDC_EXTENSION = 1028, IDC_PROFILE_TOLERANCE = 1029 };

    CQxSetBaseDlg();
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnClickedPrefixOn();
    void OnClickedRange();

    double m_dInterval = 20;             // m
    double m_dStationTolerance = 1;      // mm
    int m_bPrefix = 0;
    int m_nPrefixIncrement = 0;          // 不递增, 按字母, 按数字, 自由输入
    CString m_strPrefix;
    int m_nRangeMode = 0;                // 0 the whole line, 1 between two stations
    CString m_strRangeStart;
    CString m_strRangeEnd;
    int m_nNumberingMode = 0;            // 0 整桩号, 1 起点递增
    double m_dBackCalcExtension = 0;     // m
    double m_dProfileTolerance = 1;      // mm
};

class CQxSetPmDlg : public CQxSetPage {
public:
    enum { IDD = 272, IDC_PRECISION = 1026, IDC_SPIRAL_STEP = 1028, IDC_AUTO_STEP = 1030,
           IDC_METHOD_JD = 1103, IDC_METHOD_ELEMENT = 1104, IDC_MAKE_DEFAULT = 1063,
           IDC_EDGE_STEP = 1029, IDC_CORNER = 1449 };

    CQxSetPmDlg();
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnClickedAutoStep();

    double m_dClothoidPrecision = 0.1;   // mm
    double m_dSpiralStep = 1;            // m
    int m_bAutoStep = 1;
    int m_nPlanDataType = 0;             // 0 intersection points, 1 elements
    int m_bMakeDefault = 0;
    double m_dEdgeStep = 1;              // m
    int m_nCornerTreatment = 0;          // 保持折线, 圆弧过渡
};

class CQxSetZdmDlg : public CQxSetPage {
public:
    enum { IDD = 273, IDC_FIRST_KIND = 1041, IDC_RULER = 1103, IDC_FIRST_BAND = 1050,
           IDC_CURVE_METHOD = 1136, IDC_PAVEMENT = 1104 };

    CQxSetZdmDlg();
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    int m_bKinds[9] = {};                // the station kinds of the profile tables
    int m_nRulerInterval = 1;            // m
    int m_bBands[8] = {};                // the bands of the profile drawing
    int m_nCurveMethod = 0;              // 传统算法, 精确算法
    double m_dPavementThickness = 0;     // m
};

class CQxSetJkChgDlg : public CQxSetPage {
public:
    enum { IDD = 274, IDC_AXIS = 1023, IDC_AXIS_OFFSET = 1020, IDC_AXIS_OFFSET_LABEL = 1062 };

    CQxSetJkChgDlg();
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSelChangeAxis();

    int m_nAxis = 0;                     // see the combo's items
    double m_dAxisOffset = 0;            // m
    QComboBox* m_cbAxis;
};
