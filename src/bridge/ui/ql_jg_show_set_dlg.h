#pragma once
// "桥梁结构显示设置" (template 557): one row per structure part, whether its structures are shown
// and which of their points are computed. The grid is filled from a list of settings and read
// back into the model's list on OK; nothing else touches the model.

#include "bridge/bridge.h"
#include "platform/carray.h"
#include "platform/dialog.h"
#include "table/list_ex.h"

class CQlJgShowSetSDlg : public CDialog {
public:
    enum {
        IDD = 557,
        IDC_GRID = 1011,
        IDC_RESTORE_DEFAULTS = 1203,
        IDC_CLOSE_ALL = 1204,
        IDC_OPEN_SELECTED = 1206,
        IDC_OPEN_ALL = 1207,
    };
    enum { ColPart = 1, ColShow = 2, ColCenter = 3, ColCorner = 4, ColCross = 5, ColCount = 6 };

    explicit CQlJgShowSetSDlg(CBridge& bridges, QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override { OnBnClickedOk(); }

    // One row per setting with a part name, their names added to the part column's choices, and
    // the blank last row.
    void FillGrid(const CArray<CBridge::CQlJgShow>& settings);
    // The defaults of every part the templates use, into the grid only: Cancel keeps the model.
    void OnRestoreDefaults();
    void OnCloseAll() { SetShown([](int) { return false; }); }
    void OnOpenAll() { SetShown([](int) { return true; }); }
    void OnOpenSelected();
    // The rows replace the model's settings; the document is marked modified when they changed.
    void OnBnClickedOk();

    CListEx m_grid;

private:
    template <class Shown>
    void SetShown(Shown shown)
    {
        for (int row = 0; row + 1 < m_grid.GetRowCount(); ++row)
            m_grid.SetCellText(row, ColShow, shown(row) ? "是" : "否");
    }

    CBridge& m_bridges;
};
