#pragma once
// Input of a list of named points with X, Y and H in a grid. The points travel in and out as
// one text: rows joined by "|", the cells name;X;Y;H (X;Y;H without the name column).

#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "platform/dialog.h"
#include "table/list_ex.h"

class QPlainTextEdit;
class QPushButton;

class CInputPtDlg : public CDialog {
public:
    enum { IDD = 473, IDC_LIST = 1011, IDC_NOTE = 1115 };

    explicit CInputPtDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // Reads the grid into the table text; an incomplete row or a repeated name is shown and
    // leaves the text as it was. 1 on success.
    int StorePoints();

    CString m_strTitle = "输入坐标数据";
    int m_nNameMode = 1;     // 0 no name column, 1 names offered or typed, 2 offered names only
    CStringArray m_arrNames;
    CString m_strText;
    CListEx m_wndList;
    CString m_strNote;

    QPlainTextEdit* m_editNote;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;
};
