#pragma once
// The data-group input dialog: edits the sub-table that one grid cell holds, rows separated by
// "|" and cells by ";" (a one-column sub-table is a list of values separated by ";"). Here the
// sub-table is edited as text, one sub-row a line, under the sub-columns' headings.

#include "platform/carray.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "table/list_ex.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

class CListInputDlg : public CDialog {
public:
    enum { IDD = 625 };

    CListInputDlg();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // Set by the caller before DoModal; m_strText is read back after IDOK.
    CArray<CListEx::CColAttrib>* m_pSubCols = nullptr;
    CString m_strText;
    CString m_strTitle;

    QLabel* m_stColumns;
    QPlainTextEdit* m_editRows;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;

private:
    // The separator between sub-rows: "|", or ";" for a one-column sub-table.
    char RowSeparator() const;
};
