#pragma once
// The export dialog of the data-input view (template 335): the input table on show written to a
// text, CSV or CASS coordinate file, or, for kinds whose every row has a result table of its own,
// the result tables of all or of the selected rows handed one after another to Excel or Word.

#include "platform/cstring.h"
#include "platform/dialog.h"

#include <vector>

class QComboBox;
class QPushButton;
class QRadioButton;
class CListEx;
class CTableView;

class CDataOutSetDlg : public CDialog {
public:
    enum {
        IDD = 335,
        IDC_FILE_TYPE = 1042,
        IDC_FORMAT = 1043,
        IDC_TARGET = 1044,
        IDC_CONTENT = 1045,
        IDC_ENCODING = 1496,
        IDC_INPUT_TABLE = 1503,
        IDC_BATCH = 1504,
        IDC_HELP = 1206,
    };
    // The two modes, as the radio group numbers them.
    enum { ModeInputTable = 0, ModeResultTables = 1 };
    enum { TargetExcel = 0, TargetWord = 1 };
    enum { ContentAllTables = 0, ContentSelectedRows = 1 };
    enum { EncodingAnsi = 0, EncodingUtf8 = 1 };
    enum { HelpPage = 209 };

    explicit CDataOutSetDlg(QWidget* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override { OnBnClickedOk(); }
    void OnBnClickedOk();
    void OnHelp();
    // 1 when a file was written, 0 when the export was refused or cancelled.
    int ExportInputTable();

    CString m_strKey;
    int m_nFormat = 0;
    int m_nFileType = 0;
    QComboBox* m_cbFormat;
    int m_nMode = ModeInputTable;
    int m_nContent = ContentAllTables;
    int m_nTarget = TargetExcel;
    QRadioButton* m_rbBatch;
    QComboBox* m_cbTarget;
    QComboBox* m_cbContent;
    int m_nEncoding = EncodingAnsi;
    QComboBox* m_cbFileType;

private:
    // The rows of the input grid whose result tables the batch exports; empty after a refusal.
    std::vector<int> ChooseBatchRows(const CListEx& grid) const;
    // The table view in the lower pane of the frame's inner splitter, null when none is shown.
    static CTableView* LowerTableView();
    void ExportResultTables();

    QRadioButton* m_rbInputTable;
    QComboBox* m_cbEncoding;
    QPushButton* m_btnHelp;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;
};
