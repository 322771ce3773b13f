#pragma once
// "填写横断面数据" (template 307): edits one cell's line or template text ("坡度;高度或宽度|...",
// "平距;高差|...") as a table of one row per segment or point, with inserters for a standard
// slope, platform and ditch, a template copied from the library, a polyline taken from CAD, and
// the mirror and reversal of the rows. The opener sets the text, the title, the headings, the
// switches and the hint before the run and reads the text after OK.

#include "app/control_tips.h"
#include "model/cad_pt.h"
#include "platform/carray.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "table/list_ex.h"

#include <initializer_list>
#include <utility>

class QComboBox;
class QPlainTextEdit;
class QPushButton;

class CGetHdmDataDlg : public CDialog {
public:
    enum {
        IDD = 307,
        IDC_IMPORT_CAD = 3,
        IDC_MIRROR = 4,
        IDC_REVERSE = 5,
        IDC_GRID = 1011,
        IDC_HINT = 1115,
        IDC_ADD_DITCH = 1203,
        IDC_ADD_PLATFORM = 1204,
        IDC_ADD_SLOPE = 1205,
        IDC_REF_TEMPLATE = 1356,
        IDC_DITCH_TOP = 1420,
        IDC_DITCH_BOTTOM = 1421,
        IDC_DITCH_DEPTH = 1422,
        IDC_PLATFORM_SLOPE = 1423,
        IDC_PLATFORM_WIDTH = 1424,
        IDC_SLOPE_RATIO = 1425,
        IDC_SLOPE_HEIGHT = 1426,
    };

    CGetHdmDataDlg();

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnAddSlope();
    void OnAddPlatform();
    void OnAddDitch();
    void OnSelchangeRefTemplate();
    void OnImportFromCad();
    void OnMirror();
    void OnReverseOrder();

    CControlTips m_tooltip;
    CListEx m_grid;
    CString m_strData;                      // in: the cell's text; out: the joined rows
    CString m_strCaption = "获取横断面数据";
    CString m_strCol1Title = "平距";
    CString m_strCol2Title = "高差";
    CString m_strCol3Title;                 // empty: no column 3, unless m_bControlType
    int m_bCadImport = 0;                   // the kind's lines may come from CAD and be mirrored
    int m_bControlType = 0;                 // slope templates: a third column, the control type
    CString m_strHint;
    CString m_strRefTemplate;
    double m_dSlopeRatio = 1.5;             // m of 1:m
    double m_dSlopeHeight = -6.0;           // up positive
    double m_dPlatformSlope = 3.0;          // crossfall in percent
    double m_dPlatformWidth = 1.0;
    double m_dDitchTop = 1.0;
    double m_dDitchBottom = 1.0;
    double m_dDitchDepth = 1.0;
    QComboBox* m_cbRefTemplate;

    QComboBox* m_cbSlopeRatio;
    QComboBox* m_cbSlopeHeight;
    QComboBox* m_cbPlatformSlope;
    QComboBox* m_cbPlatformWidth;
    QComboBox* m_cbDitchTop;
    QComboBox* m_cbDitchBottom;
    QComboBox* m_cbDitchDepth;
    QPlainTextEdit* m_edHint;
    QPushButton* m_btnImportCad;
    QPushButton* m_btnMirror;
    QPushButton* m_btnReverse;
    QPushButton* m_btnAddSlope;
    QPushButton* m_btnAddPlatform;
    QPushButton* m_btnAddDitch;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;

private:
    // The rows of a "|" and ";" text, blanks removed and trailing "|" dropped, with as many
    // fields as the grid has data columns; then the blank last row.
    void FillGrid(CString text);
    // Where the inserters put their rows: before the current data row or at the end, as the
    // user chooses; -1 when the choice was cancelled.
    int ChooseInsertRow();
    // Inserts the rows (columns 1 and 2) at row and selects the last of them.
    void InsertRows(int row, std::initializer_list<std::pair<CString, CString>> rows);
    void ImportGroundLine(CArray<CCadPt>& vertices);
    void ImportTemplate(const CArray<CCadPt>& vertices);
};
