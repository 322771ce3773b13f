#pragma once
// The result-table pages of the project settings: the curve and element tables, the subgrade
// design table, the coordinate table with the plan labels, and the table fonts and precisions.

#include "app/qx_set_page.h"

class CQxSetZhqbDlg : public CQxSetPage {
public:
    enum { IDD = 275, IDC_CURVE_TABLE_FIRST = 1101, IDC_ELEMENT_TABLE_FIRST = 1104 };

    CQxSetZhqbDlg();
    void DoDataExchange(CDataExchange* pDX) override;

    int m_nCurveTableType = 0;     // 0 one line, 1 two lines, 2 three lines with coordinates
    int m_nElementTableType = 0;   // 0 by element, 1 by main point
};

class CQxSetLjbDlg : public CQxSetPage {
public:
    enum { IDD = 277, IDC_FIRST_KIND = 1041, IDC_STYLE_FIRST = 1107 };

    CQxSetLjbDlg();
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    int m_bKinds[8] = {};
    int m_nTableStyle = 0;
};

class CQxSetZhzhZbDlg : public CQxSetPage {
public:
    enum { IDD = 276, IDC_FIRST_KIND = 1041, IDC_HUNDRED_ONLY = 1054, IDC_COLUMNS = 1168,
           IDC_FULL_STATION = 1055, IDC_LABEL_DIRECTION = 1314 };

    CQxSetZhzhZbDlg();
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    int m_nCoordTableKind = 0;     // carried through; no control shows it
    int m_bKinds[9] = {};
    int m_bHundredOnly = 0;
    int m_nCentreColumns = 1;
    int m_bFullStation = 0;
    int m_nLabelDirection = 0;     // 小里程, 大里程
};

class CQxSetXshQwDlg : public CQxSetPage {
public:
    enum { IDD = 326, IDC_DISPLAY_HEIGHT = 1008, IDC_PRINT_HEIGHT = 1009, IDC_HEADER_ROWS = 1010,
           IDC_FOOTER_ROWS = 1011, IDC_FIRST_DECIMALS = 1012, IDC_ANGLE_UNIT = 1020,
           IDC_EARTHWORK_DECIMALS = 1021, IDC_AREA_DECIMALS = 1022, IDC_FIRST_MARGIN = 1045,
           IDC_FIT_WIDTH = 1041, IDC_FILL_HEIGHT = 1042, IDC_STRIP_ZEROS = 1310 };
    // The decimals of 1012 to 1019 in m_nDecimals.
    enum { ANGLE, DISTANCE, HEIGHT_DIFFERENCE, ELEVATION, COORDINATE, STATION, GRADE, LATLONG };

    CQxSetXshQwDlg();
    void DoDataExchange(CDataExchange* pDX) override;

    int m_nDisplayHeight = 12;
    double m_dPrintHeight = 3;     // mm
    int m_nHeaderRows = 0;
    int m_nFooterRows = 0;
    int m_nDecimals[8] = {};
    int m_nAngleUnit = 0;
    int m_nMargins[4] = {};        // mm: top, bottom, left, right
    int m_nEarthworkDecimals = 0;
    int m_bFitWidth = 0;
    int m_bFillHeight = 0;
    int m_nAreaDecimals = 0;
    int m_bStripZeros = 0;
};
