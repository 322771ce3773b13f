#pragma once
// The import dialog of the data-input view (template 329 "导入数据"): which file, how its lines
// are split, from which line on, in which format, and which field of a line feeds each target
// column, with a preview of the raw file and of the rows the import would write. The caller
// fills the kind's key and columns before it is shown and reads the choice after OK.

#include "app/control_tips.h"
#include "platform/carray.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "platform/dialog.h"
#include "table/list_ex.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Kinds of ground-line rows, one row a stake (the construction lines only in that form), which
// the ground-line file formats read and write.
bool IsGroundLineRowKind(const CString& key);

class CDataInSetDlg : public CDialog {
public:
    enum {
        IDD = 329,
        IDC_PREVIEW = 3,
        IDC_PREVIEW_RAW = 4,
        IDC_SEPARATOR = 1042,
        IDC_FORMAT = 1043,
        IDC_TEMPLATE = 1044,
        IDC_CHOOSE_FILE = 1059,
        IDC_MAP_GRID = 1084,
        IDC_PREVIEW_GRID = 1085,
        IDC_RAW_GRID = 1086,
        IDC_PATH = 1140,
        IDC_START_ROW = 1141,
        IDC_STATION_TOLERANCE = 1142,
        IDC_DIRECT_TIN = 1310,
        IDC_FILTER = 1311,
        IDC_FILTER_INTERVAL = 1492,
        IDC_FORMAT_LABEL = 1493,
    };
    // Separator choices, in the order of the combo box.
    enum { SeparatorComma, SeparatorSemicolon, SeparatorTab, SeparatorBlank };
    // Templates, in the order of the combo box.
    enum { TemplatePlain, TemplateCass, TemplateYxh };
    enum { PreviewRecords = 10, RawPreviewLines = 11 };
    // The previews read no more of a file than this: a point cloud may be gigabytes long.
    static constexpr size_t PreviewBytes = 1 << 20;

    explicit CDataInSetDlg(QWidget* parent = nullptr);
    ~CDataInSetDlg() override;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override { OnBnClickedOk(); }

    void OnChooseFile();
    void OnPreviewRaw();
    // FALSE when the preview could not run: no path, or a file that cannot be opened.
    BOOL OnPreview();
    void OnSelchangeFormat();
    void OnSelchangeTemplate();
    void OnSelchangeSeparator() { FillRawPreview(); }
    void OnDirectTin();
    void FillRawPreview();
    void OnBnClickedOk();

    // Set by the caller.
    int m_bPointImport = FALSE;       // a terrain point table ("TIN_PT_")
    CString m_strKey;
    CStringArray m_aColTitles;        // one per grid column, column 0 included
    // Per target column c the 1-based source field, 0 for none; entry 0 is not read.
    CArray<int> m_aColMap;
    CArray<int> m_aColWidths;         // one per grid column; 0 for one without an in-place editor
    CControlTips m_tips;
    // Read by the caller after OK.
    CString m_strFile;
    int m_nSeparator = SeparatorComma;
    int m_nStartRow = 1;
    int m_nFormat = 0;                // the format's place in the list, which is its number
    CListEx m_lstMap;
    CListEx m_lstPreview;
    QComboBox* m_cbFormat;
    double m_dStationTol = 2.0;       // metres, 0.5 to 10
    QComboBox* m_cbTemplate;
    QComboBox* m_cbSeparator;
    int m_nTemplate = TemplatePlain;
    CListEx m_lstRaw;
    QCheckBox* m_chkDirectTin;
    QCheckBox* m_chkFilter;
    QComboBox* m_cbInterval;
    QLabel* m_stFormat;
    int m_bDirectTin = TRUE;
    int m_bFilter = FALSE;
    int m_nFilterInterval = 2;
    int m_nLineEstimate = 0;

private:
    // Which columns the mapping and preview grids show: 1 for formats 1 and 2, 4 for format 4,
    // 0 for the data-input grid's own.
    static int LayoutOf(int format);
    // Lays both grids out for the format's columns; the map gets one entry per column.
    void LayOutGrids(int format);
    void WriteColumnMap();
    void ReadColumnMap();
    // The file opened for reading, others reading and writing alike; the error message when
    // it cannot be opened.
    BOOL OpenSource(class CStdioFile& file, bool reportError);
    // The whole lines of the file's start, as the import reads them.
    BOOL OpenSourceStart(class CImportText& text, bool reportError);
    // The mean length of the first data lines divided into the file's length, plus one.
    int EstimateLineCount();

    int m_nLaidOutLayout = -1;
    QLineEdit* m_editPath;
    QLineEdit* m_editStartRow;
    QLineEdit* m_editTolerance;
    QPushButton* m_btnChooseFile;
    QPushButton* m_btnPreviewRaw;
    QPushButton* m_btnPreview;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;
};
