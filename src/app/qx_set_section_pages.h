#pragma once
// The cross-section and tunnel pages of the project settings: ground lines, ditches and the
// cross-section drawing; the earthwork rules; splitting measured tunnel points into sections and
// the tunnel drawing.

#include "app/qx_set_page.h"

class QCheckBox;

class CHdmSetDlg1 : public CQxSetPage {
public:
    enum { IDD = 322, IDC_OFFSET_TYPE = 1042, IDC_HEIGHT_TYPE = 1043, IDC_DITCH_TOLERANCE = 1125,
           IDC_EXTENSION = 1044, IDC_COLUMNS_FIXED = 1041, IDC_COLUMNS = 1129, IDC_TRUNCATE = 1198,
           IDC_TRUNCATE_WIDTH = 1199, IDC_LABEL_GROUND = 1200, IDC_VERTICAL_SPACING = 1130,
           IDC_KM_SPACING = 1133, IDC_NUMBER_LABELS = 1448, IDC_DITCH_AS_FILL = 1310,
           IDC_HORIZONTAL_ADJUST = 1132, IDC_SPLIT_BY_KM = 1045, IDC_FILL_OUTSIDE_DITCH = 1311,
           IDC_GRID = 1046, IDC_PLATE_LABELS = 1314, IDC_LABEL_SLOPES = 1201,
           IDC_ELEVATIONS_ONLY = 1202 };

    CHdmSetDlg1();
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnClickedColumnsFixed();
    void OnClickedTruncate() {}

    int m_nOffsetType = 0;          // 相对中桩, 相对前点, 由坐标反算
    int m_nHeightType = 0;          // 相对中桩, 相对前点, 绝对高程
    double m_dDitchTolerance = 0;   // m
    int m_nExtension = 0;           // 不延伸, 坡度不变, 水平延伸
    int m_bColumnsFixed = 0;
    int m_nColumns = 0;
    int m_bTruncate = 0;
    double m_dTruncateWidth = 0;    // m
    int m_bLabelGround = 0;
    double m_dVerticalSpacing = 10;
    double m_dKmSpacing = 50;
    int m_nNumberLabels = 0;        // 不标注, 标注边坡, 标注挡墙
    int m_bDitchAsFill = 0;
    int m_nHorizontalAdjust = 0;
    int m_bSplitByKm = 0;
    int m_bFillOutsideDitch = 0;
    int m_nGrid = 0;                // grid spacing 0 to 10, 0 none
    int m_nPlateLabels = 0;         // 仅路基边缘, 路基边缘与车道, 全部板块
    int m_bLabelSlopes = 0;
    int m_bElevationsOnly = 0;
};

class CHdmSetDlg2 : public CQxSetPage {
public:
    enum { IDD = 324, IDC_FIRST_SWELL = 1130, IDC_ROCK_FIRST = 1233, IDC_AVERAGE_AREA = 1139,
           IDC_PRISMOID = 1138, IDC_TOPSOIL = 1344, IDC_OVERFILL = 1230, IDC_FILL_TROUGH = 1231,
           IDC_CUT_WALLS = 1232, IDC_BENCHING = 1234, IDC_FILL_WALLS = 1235, IDC_BENCH_SLOPE = 1134,
           IDC_BENCH_CROSSFALL = 1137, IDC_BENCH_WIDTH = 1135, IDC_WALLS_ABOVE = 1236,
           IDC_WALL_LENGTH = 1345, IDC_CUT_TROUGH = 1237 };

    CHdmSetDlg2();
    void DoDataExchange(CDataExchange* pDX) override;

    double m_dSwell[4] = {1, 1, 1, 1};   // class I, II, III soil and rock
    int m_bRockFirst = 0;
    int m_nVolumeMethod = 0;             // 0 average end areas, 1 prismoid
    int m_nTopsoil = 0;
    int m_bOverfill = 0;
    int m_bFillTrough = 0;
    int m_bCutWallsExcluded = 0;
    int m_bBenching = 0;
    int m_bFillWallsExcluded = 0;
    double m_dBenchSlope = 1;            // 1:n
    double m_dBenchCrossfall = 0;        // %
    double m_dBenchWidth = 0.5;          // m
    int m_bWallsAboveGround = 0;
    int m_nWallLength = 0;               // 按桩号, 按实际
    int m_bCutTrough = 0;
};

class CQxSetSdDlg : public CQxSetPage {
public:
    enum { IDD = 360, IDC_SPLIT_AUTO = 1180, IDC_SPLIT_CODE = 1181, IDC_SPLIT_STATION = 1182,
           IDC_TOLERANCE = 1183, IDC_CODE = 1184, IDC_CLOCKWISE = 1241, IDC_SPACING = 1185,
           IDC_POINT_NAMES = 1310, IDC_REMOVE_DIFFERENCE = 1311, IDC_VERTICAL_ADJUST = 1186,
           IDC_COLUMNS = 1187, IDC_DATUM = 1314, IDC_SIGN = 1315, IDC_UNIT = 1316,
           IDC_AREA_METHOD = 1317, IDC_AREA_GAP = 1318, IDC_LOCAL_AREA = 1312,
           IDC_SHOW_EXCAVATION = 1313 };

    CQxSetSdDlg();
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Takes the page into the members, with their checks, then enables the code box for
    // splitting by code and the gap box while local areas are ticked.
    void ApplyRules();

    int m_nSplitMode = 0;            // 0 by station difference, 1 by point code, 2 by typed stations
    double m_dTolerance = 0.1;       // m
    CString m_strCode;
    int m_bClockwise = 0;
    double m_dSpacing = 10;
    int m_bPointNames = 0;
    int m_bRemoveDifference = 0;
    int m_nVerticalAdjust = 0;
    int m_nColumns = 0;
    int m_nDatum = 0;                // 线路中桩, 纵断设计高程, 路面高程
    int m_nSign = 0;                 // 文字表示, 超正欠负, 超负欠正
    int m_nUnit = 0;                 // 米, 厘米, 毫米
    int m_nAreaMethod = 0;           // 折线, 拟合
    double m_dAreaGap = 1;           // m
    int m_bLocalArea = 0;
    QCheckBox* m_chkLocalArea;
    int m_bShowExcavation = 0;
};
