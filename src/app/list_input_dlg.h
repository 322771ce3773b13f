#pragma once
// The data-group input dialog: edits, in a grid of the caller's columns, the small table that one
// value holds, and hands it back as one text, rows separated by "|" and cells by ";" (";" also
// between the rows of a one-column table).

#include "platform/carray.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/geometry_types.h"
#include "table/list_ex.h"

class QPushButton;

class CListInputDlg : public CDialog {
public:
    enum { IDD = 625, IDC_LIST = 1011, IDC_HELP = 1206 };

    CListInputDlg();

    int DoModal() override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnHelp();

    // The size the dialog grows to for columns of a total width weight: wider and taller by the
    // weight's excess over 260, within half the screen.
    static CSize GrownSize(CSize size, int totalWeight, CSize screen);

    // Set by the caller before DoModal; m_strText is read back after IDOK.
    int m_nHelpPage = 0;              // 0: no Help button
    CString m_strHelpBookmark;
    CArray<CListEx::CColAttrib>* m_pSubCols = nullptr;   // the caller's columns, not owned
    int m_bKeepUsable = 0;            // the main window stays usable while the dialog runs
    CString m_strText;
    CString m_strTitle;

    CListEx m_wndList;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;
    QPushButton* m_btnHelp;

private:
    // The separator between rows: "|", or ";" for a one-column table.
    char RowSeparator() const;
    // Enables or disables the navigation panel and the data-input view.
    static void EnableInputPanes(bool enable);
};
