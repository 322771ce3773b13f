#pragma once
// "表格属性设置": the display font, printed text height, header and footer lines, decimals, angle
// unit, print fitting and margins of one table view. The view fills the fields, shows the dialog
// and takes them back after OK.

#include "platform/dialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class CTableSetDlg : public CDialog {
public:
    enum {
        IDD = 141,
        IDC_FONT_HEIGHT = 1008,
        IDC_PRINT_HEIGHT = 1009,
        IDC_HEADER_LINES = 1010,
        IDC_FOOTER_LINES = 1011,
        IDC_ANGLE_DECIMALS = 1012,
        IDC_DISTANCE_DECIMALS = 1013,
        IDC_HEIGHT_DIFF_DECIMALS = 1014,
        IDC_ELEVATION_DECIMALS = 1015,
        IDC_COORD_DECIMALS = 1016,
        IDC_STATION_DECIMALS = 1017,
        IDC_SLOPE_DECIMALS = 1018,
        IDC_LATLON_DECIMALS = 1019,
        IDC_ANGLE_UNIT = 1020,
        IDC_FIT_WIDTH = 1041,
        IDC_FIT_HEIGHT = 1042,
        IDC_MARGIN_TOP = 1045,
        IDC_MARGIN_BOTTOM = 1046,
        IDC_MARGIN_LEFT = 1047,
        IDC_MARGIN_RIGHT = 1048,
    };

    CTableSetDlg();

    void DoDataExchange(CDataExchange* pDX) override;

    int m_nFontHeight = 0;
    double m_dPrintTextHeight = 0;
    int m_nHeaderLines = 0;
    int m_nFooterLines = 0;
    int m_nAngleDecimals = 0;
    int m_nDistanceDecimals = 0;
    int m_nHeightDiffDecimals = 0;
    int m_nElevationDecimals = 0;
    int m_nCoordDecimals = 0;
    int m_nStationDecimals = 0;
    int m_nSlopeDecimals = 0;
    int m_nLatLonDecimals = 0;
    int m_nAngleUnit = 0;
    BOOL m_bFitPaperHeight = FALSE;
    BOOL m_bFitPaperWidth = FALSE;
    int m_nMarginTop = 0;
    int m_nMarginBottom = 0;
    int m_nMarginLeft = 0;
    int m_nMarginRight = 0;

    QLineEdit* m_editFontHeight;
    QLineEdit* m_editPrintHeight;
    QComboBox* m_cbHeaderLines;
    QComboBox* m_cbFooterLines;
    // Angle, distance, height difference, elevation, coordinate, station, grade, latitude and
    // longitude, in the order of their ids.
    QLineEdit* m_editDecimals[8];
    QComboBox* m_cbAngleUnit;
    QCheckBox* m_chkFitHeight;
    QCheckBox* m_chkFitWidth;
    QLineEdit* m_editMarginTop;
    QLineEdit* m_editMarginBottom;
    QLineEdit* m_editMarginLeft;
    QLineEdit* m_editMarginRight;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;
};
