#pragma once
// "分组边桩数据": the side stakes of one group edited as a grid, one row per centre stake with its
// station, its angle and one column per side stake, packed into the cell as
// "station|angle|d1;...;dn|station|angle|...".

#include "app/cell_text_dlg.h"
#include "table/list_ex.h"

class QPushButton;
class QResizeEvent;

class CFzBzhDlg : public CCellTextDlg {
public:
    enum { IDD = 366, IDC_GRID = 1011 };
    // The template's width in pixels, which a narrow grid keeps.
    enum { TemplateWidth = 628, TemplateHeight = 360 };

    explicit CFzBzhDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override { OnBnClickedOk(); }
    void InitGrid();
    void OnBnClickedOk();
    // Places the grid and the two buttons in a client area of cx × cy pixels.
    void OnSize(int cx, int cy);

    CListEx m_grid;
    int m_nCount = 0;           // side stakes in the group
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
