#pragma once
// "填写横断面数据" (template 307): edits one cell's line or template text ("坡度;高度或宽度|...",
// "平距;高差|...") as a table of one row per segment or point. The opener sets the text, the
// title, the headings, the switches and the hint before the run and reads the text after OK.

#include "platform/cstring.h"
#include "platform/dialog.h"
#include "table/list_ex.h"

class QPlainTextEdit;
class QPushButton;

class CGetHdmDataDlg : public CDialog {
public:
    enum { IDD = 307, IDC_GRID = 1011, IDC_HINT = 1115 };

    CGetHdmDataDlg();

    BOOL OnInitDialog() override;
    void OnOK() override;

    CListEx m_grid;
    CString m_strData;                      // in: the cell's text; out: the joined rows
    CString m_strCaption = "获取横断面数据";
    CString m_strCol1Title = "平距";
    CString m_strCol2Title = "高差";
    int m_bCadImport = 0;                   // the kind's lines may come from CAD and be mirrored
    int m_bControlType = 0;                 // slope templates: a third column, the control type
    CString m_strHint;

    QPlainTextEdit* m_edHint;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;
};
