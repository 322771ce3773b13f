#pragma once
// "坐标转换参数计算": the common points of the four-parameter (mode 1) or the seven-parameter
// (mode 2) transformation, typed before and after the transformation. OK replaces the tools
// view's list of the mode.

#include "platform/dialog.h"
#include "table/list_ex.h"

class QLabel;

class CZbZhhCshDlg : public CDialog {
public:
    enum { IDD = 385, IDC_POINTS = 1011, IDC_PROMPT = 1067 };

    explicit CZbZhhCshDlg(QWidget* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    CListEx m_wndList;
    QLabel* m_stPrompt;
    int m_nMode = 1;

private:
    // The data cells of a row in this mode: 4 or 6.
    int DataColumns() const;
    // The first row that leaves a data cell empty, or holds a cell that is no number, told to the
    // user: false then.
    bool RowsComplete(int rows);
};
