#pragma once
// "数据自动填充": how the grid's fill command fills the rows below the current cell: by increment
// or by copying, how many rows, overwriting or inserting, and whether the other columns are
// copied along.

#include "platform/cstring.h"
#include "platform/dialog.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class CDataFillDlg : public CDialog {
public:
    enum {
        IDD = 365,
        IDC_INCREMENT = 1200,
        IDC_COPY = 1201,
        IDC_ROWS = 1204,
        IDC_CUR_ROW = 1205,
        IDC_OVERWRITE = 1206,
        IDC_INSERT = 1207,
        IDC_VALUE = 1208,
        IDC_COLUMN = 1209,
        IDC_COPY_OTHERS = 1310,
        IDC_INTERVAL = 1314,
    };

    CDataFillDlg();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCopyMode();
    void OnIncrementMode();

    BOOL m_bNoInsert = FALSE;
    int m_nFillMode = 0;          // 0 increment, 1 copy
    double m_dInterval = 20.0;
    int m_nCurRow = 0;            // counted from 1
    CString m_strValue = "0";
    int m_nWriteMode = 0;         // 0 overwrite, 1 insert new rows
    int m_nRows = 10;
    QComboBox* m_cbInterval;
    CString m_strColumn;
    BOOL m_bCopyOtherColumns = FALSE;
    QRadioButton* m_btnInsert;

    QRadioButton* m_btnIncrement;
    QRadioButton* m_btnCopy;
    QRadioButton* m_btnOverwrite;
    QLineEdit* m_editColumn;
    QLineEdit* m_editCurRow;
    QLineEdit* m_editValue;
    QLineEdit* m_editRows;
    QCheckBox* m_chkCopyOthers;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;
};
