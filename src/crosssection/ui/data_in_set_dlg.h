#pragma once
// The import dialog of the data-input view (template 329 "导入数据"): which file, how its lines
// are split, from which line on, in which format, and which field of a line feeds each target.
// The caller fills the kind's key and columns before it is shown and reads the choice after OK.

#include "platform/carray.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "platform/dialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class CDataInSetDlg : public CDialog {
public:
    enum {
        IDD = 329,
        IDC_SEPARATOR = 1042,
        IDC_FORMAT = 1043,
        IDC_PATH = 1140,
        IDC_START_LINE = 1141,
        IDC_STATION_TOLERANCE = 1142,
        IDC_BUILD_DIRECTLY = 1310,
        IDC_POINT_FILTER = 1311,
        IDC_FILTER_SPACING = 1492,
        IDC_COLUMNS = 1493,
        IDC_BROWSE = 1144,
    };
    // Separator choices, in the order of the combo box.
    enum { SeparatorComma, SeparatorSemicolon, SeparatorTab, SeparatorBlank };

    explicit CDataInSetDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Refuses an empty path; estimates the file's line count.
    void OnOK() override;
    void OnBrowse();

    // The numbers of the formats the dialog offers for its key, in the order it lists them.
    CArray<int> OfferedFormats() const;

    // Set by the caller.
    BOOL m_bTerrain = FALSE;          // a terrain point table ("TIN_PT_")
    CString m_strKey;
    CStringArray m_arrTitles;         // one per grid column, column 0 included
    CArray<int> m_arrWidths;          // one per grid column; 0 hides a column in the lists

    // Read by the caller after OK.
    CString m_strPath;
    int m_nSeparator = SeparatorComma;
    int m_nStartLine = 1;
    int m_nFormat = 0;                // the format's number, not its place in the list
    CArray<int> m_arrColumns;         // per target, the 1-based source field; 0 for none
    double m_dStationTolerance = 0.5; // metres, 0.5 to 10
    BOOL m_bBuildDirectly = FALSE;
    BOOL m_bPointFilter = FALSE;
    int m_nFilterSpacing = 2;
    int m_nEstimatedLines = 0;

private:
    CArray<int> m_arrOfferedFormats;
    QLineEdit* m_editPath;
    QPushButton* m_btnBrowse;
    QComboBox* m_cbSeparator;
    QLineEdit* m_editStartLine;
    QComboBox* m_cbFormat;
    QLineEdit* m_editColumns;
    QLineEdit* m_editTolerance;
    QCheckBox* m_chkBuildDirectly;
    QCheckBox* m_chkPointFilter;
    QComboBox* m_cbFilterSpacing;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;
};
