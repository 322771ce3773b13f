#pragma once
// "桥梁管理" (template 502): the bridges of the model, edited in place. Every button and every grid
// notice changes the model at once and cannot be undone; grid row i is always bridge i.

#include "platform/dialog.h"
#include "table/list_ex.h"

class CBridge;

class CQlMngDlg : public CDialog {
public:
    enum {
        IDD = 502,
        IDC_GRID = 1011,
        IDC_INSERT = 1014,
        IDC_DELETE = 1015,
        IDC_MOVE_UP = 1016,
        IDC_MOVE_DOWN = 1017,
        IDC_ADD = 1195,
    };
    enum { ColName = 1, ColRemark = 2, ColPierCount = 3 };

    explicit CQlMngDlg(CBridge& bridges, QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // One row per bridge: name, remark and how many piers it has. Always 1.
    int RefreshGrid();
    // The list takes the grid's row count and names; remarks wait for OK. Always 1.
    LRESULT OnGridNotify();
    void OnAdd();
    void OnInsert();
    void OnDelete();
    void OnMoveUp();
    void OnMoveDown();

    CListEx m_grid;
    CBridge& m_bridges;

protected:
    bool event(QEvent* event) override;

private:
    // The list gets exactly rows records: new ones at the end, surplus ones dropped from the end.
    // Whether the list changed.
    bool ResizeList(int rows);
    // Bridges first and first + 1 change places, each with its computed flag; the lower row is
    // selected afterwards as a whole row.
    void Exchange(int first, int selectRow);
};
