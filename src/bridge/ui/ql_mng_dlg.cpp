/*
 * Manages the model's list of bridges in a grid. Data runs both ways: the buttons change the list
 * first and refill the grid from it with RefreshGrid, while typing in the grid arrives through
 * event and OnGridNotify, which carry row count and names over to the list. OnOK copies names and
 * remarks once more and refuses to close while a name is empty. Each path marks the project
 * modified itself, since there is no later step that would apply or discard the changes.
 */
#include "bridge/ui/ql_mng_dlg.h"

#include "app/dialog_units.h"
#include "bridge/bridge.h"
#include "geometry/number_text.h"
#include "model/model_host.h"
#include "platform/codepage.h"
#include "platform/window_message.h"
#include "platform/window_styles.h"
#include "table/grid_columns.h"

#include <QPushButton>

#include <algorithm>

namespace {

// Grid column type codes: a drop-down that also takes typed text, a read-only cell.
constexpr int kNameColumnType = 9;
constexpr int kReadOnlyColumnType = 12;

} // namespace

CQlMngDlg::CQlMngDlg(CBridge& bridges, QWidget* parent) : CDialog(IDD, parent), m_bridges(bridges)
{
    SetWindowText("桥梁管理");
    // No close box: the dialog is left by 确定 or Esc.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    const CDialogUnits units(this);

    // The buttons are 58 wide and start 78 apart, so 20 stays free between them: the first ends at
    // 65, the next begins at 85.
    struct ListButton {
        int id;
        const char* text;
        int x;
        void (CQlMngDlg::*handler)();
    };
    const ListButton listButtons[] = {
        {IDC_ADD, "添加", 7, &CQlMngDlg::OnAdd},           {IDC_INSERT, "插入", 85, &CQlMngDlg::OnInsert},
        {IDC_DELETE, "删除", 163, &CQlMngDlg::OnDelete},   {IDC_MOVE_UP, "上移", 241, &CQlMngDlg::OnMoveUp},
        {IDC_MOVE_DOWN, "下移", 319, &CQlMngDlg::OnMoveDown},
    };
    for (const ListButton& entry : listButtons) {
        QPushButton* button = units.AddButton(entry.id, entry.text, entry.x, 7, 58, 17);
        // The handler is captured by value: the table and its entries are gone once the
        // constructor returns, but the buttons still need it.
        connect(button, &QPushButton::clicked, this, [this, handler = entry.handler] { (this->*handler)(); });
    }
    m_grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA, CRect(0, 0, 300, 200),
                  this, IDC_GRID);
    units.Place(&m_grid, 7, 35, 373, 221);
    units.AddLabel("注：桥梁添加删除后不可恢复，请谨慎操作。", 7, 267, 187, 8);
    QPushButton* ok = units.AddButton(IDOK, "确定", 329, 265, 51, 17);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    // Grid and 确定 both end at 380 (7 + 373 and 329 + 51), which leaves the same margin of 7 on the
    // right as on the left.
    units.ResizeDialog(387, 289);
}

BOOL CQlMngDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The order has to match ColName, ColRemark and ColPierCount, with the row number as column 0.
    // The pier count is derived from the model and so cannot be typed over.
    SetUpGrid(m_grid, {
                          {"序号", 60, 0, "", {}},
                          {"桥梁名称", 160, kNameColumnType, "", {"XX大桥", "XX桥"}},
                          {"备注", 120, 0, "", {}},
                          {"已输数据量", 80, kReadOnlyColumnType, "", {}},
                      });
    m_grid.m_bFixedRows = TRUE;
    RefreshGrid();
    return TRUE;
}

// Writes the whole list over the grid. Callers that select a row do so afterwards, when the rows
// match the list again.
int CQlMngDlg::RefreshGrid()
{
    const int count = m_bridges.m_aQl.GetSize();
    m_grid.SetRowCount(count);
    for (int i = 0; i < count; ++i) {
        const CBridge::CQl& bridge = m_bridges.m_aQl[i];
        m_grid.SetCellText(i, ColName, bridge.m_strName);
        m_grid.SetCellText(i, ColRemark, bridge.m_strRemark);
        m_grid.SetCellText(i, ColPierCount, FormatInt(bridge.m_aDt.GetSize()));
    }
    return 1;
}

bool CQlMngDlg::ResizeList(int rows)
{
    // Reporting no change here keeps notices that leave the row count alone from marking the
    // project modified.
    if (m_bridges.m_aQl.GetSize() == rows)
        return false;
    m_bridges.m_aQl.SetSize(rows);
    return true;
}

LRESULT CQlMngDlg::OnGridNotify()
{
    // The list takes the grid's row count before the loop, so that each index is valid on both
    // sides.
    bool changed = ResizeList(m_grid.GetRowCount());
    for (int i = 0; i < m_bridges.m_aQl.GetSize(); ++i) {
        CString& name = m_bridges.m_aQl[i].m_strName;
        const CString& typed = m_grid.GetCellText(i, ColName);
        // Names are compared before they are copied, so a notice that altered no name and no row
        // count leaves the project unmarked.
        if (name != typed) {
            name = typed;
            changed = true;
        }
    }
    // Esc keeps what the grid changed, so the document must know at once.
    if (changed)
        model_host::SetModified();
    return 1;
}

bool CQlMngDlg::event(QEvent* event)
{
    // Grid notices arrive as window message events, and the result goes back to the sender in the
    // event. Everything else belongs to the base class.
    if (CWindowMessageEvent* notice = CListEx::NoticeIn(event)) {
        notice->m_result = OnGridNotify();
        return true;
    }
    return CDialog::event(event);
}

void CQlMngDlg::OnAdd()
{
    // The new bridge has no name yet; OnOK will not close the dialog until it gets one.
    const int row = m_bridges.m_aQl.Add(CBridge::CQl());
    model_host::SetModified();
    RefreshGrid();
    // The new bridge is named at once: typing, pasting and Return go to its name cell, not to
    // the button pressed or the dialog's OK.
    m_grid.setFocus();
    m_grid.SelectCells(row, ColName, 0);
    m_grid.StartEdit();
}

void CQlMngDlg::OnInsert()
{
    // The new bridge goes in front of the current row: at row 1 of 3 it becomes bridge 1 and the
    // old one moves to 2. Without a current row (-1), or with an empty list, it goes to the front.
    const int at = std::clamp(m_grid.GetCurRow(), 0, std::min(m_grid.GetRowCount(), m_bridges.m_aQl.GetSize()));
    m_bridges.m_aQl.InsertAt(at, CBridge::CQl());
    model_host::SetModified();
    RefreshGrid();
}

void CQlMngDlg::OnDelete()
{
    // The selection array and the list may differ in length; only rows present in both are looked
    // at.
    const int rows = std::min(m_bridges.m_aQl.GetSize(), m_grid.m_arrRowSel.GetSize());
    const auto marked = [this](int row) { return m_grid.m_arrRowSel[row] != 0; };
    // Counted before anything is removed, so answering no leaves the list as it was. Only bridges
    // with piers are counted: of 3 marked bridges, 1 with piers, the question names 1, yet yes
    // deletes all 3. Marked bridges without piers go without a question.
    int withPiers = 0;
    for (int i = rows - 1; i >= 0; --i)
        if (marked(i) && m_bridges.m_aQl[i].m_aDt.GetSize() > 0)
            ++withPiers;
    if (withPiers > 0) {
        const CString question =
            "即将删除" + FormatInt(withPiers) + "座输入有墩台数据的桥梁，\n删除后不可恢复，是否继续？";
        if (MessageBox(question, nullptr, MB_YESNO) != IDYES)
            return;
    }
    bool deleted = false;
    // From the bottom up, because a removal shifts only the rows below it: with 1 and 2 marked, 2
    // goes first and 1 still has its index.
    for (int i = rows - 1; i >= 0; --i) {
        if (marked(i)) {
            m_bridges.m_aQl.RemoveAt(i);
            deleted = true;
        }
    }
    if (deleted)
        model_host::SetModified();
    RefreshGrid();
}

void CQlMngDlg::Exchange(int first, int selectRow)
{
    // A copy carries the computed flag, so each flag stays with the bridge it was computed for.
    CArray<CBridge::CQl>& bridges = m_bridges.m_aQl;
    // Has to be a copy, not a reference: the next line overwrites this record.
    const CBridge::CQl moved = bridges[first + 1];
    bridges[first + 1] = bridges[first];
    bridges[first] = moved;
    model_host::SetModified();
    RefreshGrid();
    // The selection goes with the bridge that was moved, to r - 1 after moving up and r + 1 after
    // moving down. The cells are refilled first.
    m_grid.SelectCells(selectRow, 0, 0);
}

void CQlMngDlg::OnMoveUp()
{
    const int r = m_grid.GetCurRow();
    // Row 0 has nothing above it, and -1 means no current row; both only beep.
    if (r < 1 || r >= std::min(m_grid.GetRowCount(), m_bridges.m_aQl.GetSize())) {
        MessageBeep(0xFFFFFFFF);
        return;
    }
    Exchange(r - 1, r - 1);
}

void CQlMngDlg::OnMoveDown()
{
    const int r = m_grid.GetCurRow();
    // The last bridge has nothing below it: with 3 bridges, rows 0 and 1 can move and row 2 beeps.
    // With an empty list the limit is -1 and every row is refused.
    if (r < 0 || r >= std::min(m_grid.GetRowCount(), m_bridges.m_aQl.GetSize()) - 1) {
        MessageBeep(0xFFFFFFFF);
        return;
    }
    Exchange(r, r + 1);
}

void CQlMngDlg::OnOK()
{
    const int rows = m_grid.GetRowCount();
    // Gives the list a record for each grid row before the loop writes to them.
    ResizeList(rows);
    for (int i = 0; i < rows; ++i) {
        CBridge::CQl& bridge = m_bridges.m_aQl[i];
        bridge.m_strName = m_grid.GetCellText(i, ColName);
        bridge.m_strRemark = m_grid.GetCellText(i, ColRemark);
        if (bridge.m_strName.IsEmpty()) {
            // The rows up to and including this one are already copied into the model, so it is
            // marked modified although the dialog stays open.
            model_host::SetModified();
            MessageBox("第" + FormatInt(i + 1) + "行桥梁名称必须输入");
            return;
        }
    }
    model_host::SetModified();
    EndDialog(IDOK);
}
