// The table view's editing commands on the selection: clear, cut, copy, paste, rows inserted,
// deleted and moved, and undo and redo by whole-table snapshots.

#include "table/table_view.h"

#include "app/process_objects.h"
#include "document/document_lock.h"
#include "geometry/number_text.h"
#include "instrument/ui/port_dlg.h"
#include "platform/menu.h"
#include "platform/user_interaction.h"
#include "table/cell_input.h"
#include "table/cell_snapshot.h"

#include <QCursor>
#include <QPushButton>

#include <algorithm>
#include <string>

namespace {

// MessageBeep takes this value where a command refuses to run.
constexpr UINT kTableViewBeep = 0xFFFFFFFF;
const char kPasteBeyondQuestion[] =
    "要粘贴的内容超出当前选择区域，\r\n按“是”允许超出，按“否”忽略超出部分";
// Tables longer than this keep no snapshots.
constexpr int kMaxUndoRows = 10000;

// How many undo steps a table of n rows keeps: fewer for long tables.
int UndoDepth(int rows)
{
    // The 10 added to the row count keeps the division defined for an empty table. A table of 1
    // row gives 10000 / 11 = 909, cut to 30 steps; 500 rows give 10000 / 510 = 19; 5000 rows give
    // 1, raised to 3.
    return std::clamp(kMaxUndoRows / (rows + 10), 3, 30);
}

} // namespace

// TRUE means that the id belongs to this group, not that anything changed: ID_CUT still answers
// TRUE when OnCut refused on a read-only table. FALSE leaves the id to the caller.
BOOL CTableView::OnEditCommand(UINT id)
{
    switch (id) {
    case ID_UNDO:
        OnUndo();
        return TRUE;
    case ID_REDO:
        OnRedo();
        return TRUE;
    case ID_CUT:
        OnCut();
        return TRUE;
    case ID_COPY:
        OnCopy();
        return TRUE;
    case ID_PASTE:
        OnPaste();
        return TRUE;
    case ID_INSERT_ROW:
        OnInsertRow();
        return TRUE;
    case ID_DELETE_ROWS:
        OnDeleteRows();
        return TRUE;
    case ID_CLEAR:
        OnClear();
        return TRUE;
    case ID_ROW_UP:
        OnRowUp();
        return TRUE;
    case ID_ROW_DOWN:
        OnRowDown();
        return TRUE;
    case ID_DATA_CHANGED:
        OnDataChanged();
        return TRUE;
    default:
        return FALSE;
    }
}

// With the layout marked stale, HitTestCell finds no cell until the columns are laid out again,
// while EnsureCellVisible lays them out itself before it measures.
void CTableView::OnDataChanged()
{
    m_bLayoutValid = FALSE;
    update();
    SetDocumentModified();
}

// The anchor may lie on any side of the current cell: anchor (5,3) with current (2,4) gives rows 2
// to 5 and columns 3 to 4. The four outputs are written even when the answer is FALSE, which
// happens when a corner is off the table, such as the negative anchor rows a click on the title or
// a note leaves.
BOOL CTableView::GetSelection(int& r0, int& c0, int& r1, int& c1) const
{
    r0 = std::min(m_nAnchorRow, m_nCurRow);
    r1 = std::max(m_nAnchorRow, m_nCurRow);
    c0 = std::min(m_nAnchorCol, m_nCurCol);
    c1 = std::max(m_nAnchorCol, m_nCurCol);
    return r0 >= 1 && c0 >= 1 && r1 <= m_nRows && c1 <= m_nCols;
}

// Has to come before the first cell is touched, since a refused unlock must leave the table as it
// was. A read-only table beeps and is not offered an unlock.
BOOL CTableView::BeginChange()
{
    if (m_bReadOnly) {
        MessageBeep(kTableViewBeep);
        return FALSE;
    }
    return AskToUnlock(kUnlockToEditQuestion);
}

// The change is announced before the snapshot is taken, so texts altered while the announcement is
// handled belong to the same undo step as the edit itself.
void CTableView::EndChange()
{
    OnCommand(ID_DATA_CHANGED);
    PushUndo();
}

CString CTableView::GetBlockText(int r0, int c0, int r1, int c1) const
{
    std::string text;
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            text += GetCellText(r, c).view();
            text += c < c1 ? "\t" : "\r\n";
        }
    CString block(std::move(text));
    // Trailing tabs and line ends go as well, so empty cells at the end leave no trace: a 2 by 2
    // block with just "a" in its first cell gives "a", and a blank block gives an empty text.
    block.TrimRight();
    return block;
}

// Expects a range that GetSelection has accepted. Read-only cells inside it keep their texts, and
// neither the document nor the undo list learns of the clearing until the caller runs EndChange.
void CTableView::ClearCells(int r0, int c0, int r1, int c1)
{
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            if (!IsCellReadOnly(r, c))
                Cell(r, c).m_strText.Empty();
    // The texts were emptied directly in the cells, so the whole range is reported once here.
    OnCellTextChanged(r0, r1);
    update();
}

void CTableView::OnClear()
{
    if (!BeginChange())
        return;
    int r0, c0, r1, c1;
    if (!GetSelection(r0, c0, r1, c1))
        return;
    ClearCells(r0, c0, r1, c1);
    EndChange();
}

// Works on read-only and locked tables too, because nothing in the table changes; hence no
// BeginChange.
void CTableView::OnCopy()
{
    int r0, c0, r1, c1;
    if (!GetSelection(r0, c0, r1, c1)) {
        MessageBeep(kTableViewBeep);
        return;
    }
    SetClipboardText(GetBlockText(r0, c0, r1, c1));
}

void CTableView::OnCut()
{
    if (!BeginChange())
        return;
    int r0, c0, r1, c1;
    // Cells are emptied only once their texts are safe on the clipboard.
    if (!GetSelection(r0, c0, r1, c1) || !SetClipboardText(GetBlockText(r0, c0, r1, c1)))
        return;
    ClearCells(r0, c0, r1, c1);
    EndChange();
}

// Fills cells from the upper left corner of the selection, one clipboard line to a row. Rows may
// be added if the user agrees, but columns beyond the last are dropped and reported at the end.
void CTableView::OnPaste()
{
    if (!BeginChange())
        return;
    int r0, c0, r1, c1;
    if (!GetSelection(r0, c0, r1, c1))
        return;
    CString text;
    if (!GetClipboardText(text))
        return;
    // Line ends become single line feeds, then one trailing line feed is dropped, so that
    // "a\r\nb\r\n" fills two rows and does not touch a third.
    text.Replace("\r\n", "\n");
    if (!text.IsEmpty() && text[text.GetLength() - 1] == '\n')
        text = text.Left(text.GetLength() - 1);
    if (text.IsEmpty())
        return;
    CStringArray lines;
    SplitString(text, lines, '\n');

    // One answer covers both directions: the question comes up at most once, and a No given for
    // extra rows also holds back extra columns.
    enum { Undecided, Allowed, Refused } excess = Undecided;
    const auto ask = [&excess] {
        excess = AfxMessageBox(kPasteBeyondQuestion, MB_YESNO) == IDYES ? Allowed : Refused;
    };
    // Rows the paste adds take their texts whatever their cells' protection: the owner sets
    // that when it learns of the change.
    const int oldRows = m_nRows;
    // With the selection starting at row 3, four lines end at row 6. The question is asked here,
    // before the table grows and before the first cell is written.
    const int lastRow = r0 + lines.GetSize() - 1;
    if (lastRow > r1) {
        ask();
        if (excess == Allowed && lastRow > m_nRows)
            SetRowCount(lastRow);
    }
    CStringArray fields;
    int pastedCols = 0;
    for (int i = 0; i < lines.GetSize(); ++i) {
        const int r = r0 + i;
        if ((excess == Refused && r > r1) || r > m_nRows)
            break;
        // The anchor travels to the last row and furthest column reached. SelectCell with MK_SHIFT
        // then puts the current cell on the start corner, so the pasted block ends up selected:
        // two lines of three fields at (4,2) leave the anchor at (5,4), if it was no further right
        // before.
        m_nAnchorRow = r;
        CString line = lines[i];
        // Decided line by line. In a line with tabs commas are text and become underscores, so
        // "1,5\tA" gives "1_5" and "A"; without a tab the commas separate the fields.
        if (line.Find('\t') >= 0) {
            line.Replace(',', '_');
            SplitString(line, fields, '\t');
        } else {
            SplitString(line, fields, ',');
        }
        pastedCols = std::max(pastedCols, static_cast<int>(fields.GetSize()));
        for (int j = 0; j < fields.GetSize(); ++j) {
            const int c = c0 + j;
            if (c > m_nCols)
                break;
            if (c > c1) {
                if (excess == Undecided)
                    ask();
                if (excess == Refused)
                    break;
            }
            if (r > oldRows || !IsCellReadOnly(r, c))
                SetCellText(r, c, fields[j]);
            m_nAnchorCol = std::max(m_nAnchorCol, c);
        }
    }
    SelectCell(r0, c0, MK_SHIFT);
    update();
    EndChange();
    // From column 6 of 8 there is room for 8 - 6 + 1 = 3 columns. After a No the user knows what
    // was left out, so no message follows.
    const CString leftOut = PasteLeftOut(pastedCols, m_nCols - c0 + 1, c0, "列");
    if (excess != Refused && !leftOut.IsEmpty())
        AfxMessageBox(leftOut);
}

void CTableView::OnInsertRow()
{
    // Taking the focus ends an open cell edit, so that the editor does not stay open over rows
    // that are about to move.
    setFocus();
    if (m_bReadOnly || m_nAnchorRow < 1 || m_nAnchorRow > m_nRows) {
        MessageBeep(kTableViewBeep);
        return;
    }
    if (!AskToUnlock(kUnlockToEditQuestion))
        return;
    InsertRow(m_nAnchorRow);
    // A selection of several rows shrinks to the height of the inserted row.
    m_nCurRow = m_nAnchorRow;
    update();
    EndChange();
}

void CTableView::OnDeleteRows()
{
    setFocus();
    if (m_bReadOnly || m_nAnchorRow < 1 || m_nCurRow < 1 || m_nAnchorRow > m_nRows
        || m_nCurRow > m_nRows) {
        MessageBeep(kTableViewBeep);
        return;
    }
    if (!AskToUnlock(kUnlockToEditQuestion))
        return;
    const int first = std::min(m_nAnchorRow, m_nCurRow);
    const int last = std::max(m_nAnchorRow, m_nCurRow);
    DeleteRows(first, last - first + 1);
    // The table keeps at least one row, so there is still a cell to select and type in.
    if (m_nRows == 0)
        SetRowCount(1);
    // After rows 8 to 10 of 10 are deleted, an anchor on row 8 moves to row 7, the new last row.
    m_nAnchorRow = std::min(m_nAnchorRow, m_nRows);
    SelectCell(m_nAnchorRow, m_nAnchorCol, 0);
    update();
    EndChange();
}

// Exchanges cell texts with the row above, so row 1 is refused; anything else held for a cell
// stays in its place. The anchor follows the moved text, which lets a repeated command carry it
// further up.
void CTableView::OnRowUp()
{
    if (m_bReadOnly || m_nAnchorRow < 2 || m_nAnchorRow > m_nRows) {
        MessageBeep(kTableViewBeep);
        return;
    }
    if (!AskToUnlock(kUnlockToEditQuestion))
        return;
    for (int c = 1; c <= m_nCols; ++c)
        std::swap(Cell(m_nAnchorRow, c).m_strText, Cell(m_nAnchorRow - 1, c).m_strText);
    // No column's widest text changes, but it may move to another band of rows.
    m_textExtents.RowsChanged(m_nAnchorRow - 1, m_nAnchorRow);
    --m_nAnchorRow;
    EndChange();
}

void CTableView::OnRowDown()
{
    if (m_bReadOnly || m_nAnchorRow < 1 || m_nAnchorRow >= m_nRows) {
        MessageBeep(kTableViewBeep);
        return;
    }
    if (!AskToUnlock(kUnlockToEditQuestion))
        return;
    for (int c = 1; c <= m_nCols; ++c)
        std::swap(Cell(m_nAnchorRow, c).m_strText, Cell(m_nAnchorRow + 1, c).m_strText);
    m_textExtents.RowsChanged(m_nAnchorRow, m_nAnchorRow + 1);
    ++m_nAnchorRow;
    EndChange();
}

BOOL CTableView::PushUndo()
{
    return RecordSnapshot(FALSE);
}

// Records the table as it stands after a change. The flag lifts the lock test alone; a read-only
// table is still refused. TRUE tells that a snapshot was made, whether or not AddUndoStep reported
// a new step.
BOOL CTableView::RecordSnapshot(BOOL evenWhenLocked)
{
    if ((!evenWhenLocked && IsDocumentLocked()) || m_bReadOnly || m_nCols < 1)
        return FALSE;
    if (m_nRows > kMaxUndoRows) {
        // Older steps would skip over this unrecorded change, so none are kept.
        ClearUndo();
        return FALSE;
    }
    CCellSnapshotWriter writer(m_nRows, m_nCols);
    for (int r = 1; r <= m_nRows; ++r)
        for (int c = 1; c <= m_nCols; ++c)
            writer.Add(Cell(r, c).m_strText);
    if (AddUndoStep(m_arrUndo, m_nUndoPos, writer.Take(), UndoDepth(m_nRows)))
        UpdateUndoButtons();
    return TRUE;
}

// Reads the texts in the order RecordSnapshot wrote them, row by row over m_nCols columns, so the
// table must have as many columns as when the step was recorded. The row count is set first
// because rows may have been added or deleted since.
void CTableView::RestoreSnapshot()
{
    CCellSnapshotReader snapshot(m_arrUndo[m_nUndoPos]);
    const int rows = snapshot.GetRowCount();
    SetRowCount(rows);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= m_nCols; ++c)
            Cell(r, c).m_strText = snapshot.Next();
    OnCellTextChanged(1, rows);
    // std::clamp needs its lower bound not above its upper one, so a snapshot without rows skips
    // the selection.
    if (rows >= 1)
        SelectCell(std::clamp(m_nAnchorRow, 1, rows), std::max(m_nAnchorCol, 1), 0);
    // EndChange would also record a snapshot; here the position has just moved within the list, so
    // the change is announced without one.
    OnCommand(ID_DATA_CHANGED);
    UpdateUndoButtons();
}

// m_nUndoPos is the index of the snapshot that matches the table now. Undo needs an earlier one,
// so a single recorded state, at position 0, offers nothing to undo.
BOOL CTableView::CanUndo() const
{
    return !m_bReadOnly && m_nCols >= 1 && m_nUndoPos > 0;
}

BOOL CTableView::CanRedo() const
{
    return !m_bReadOnly && m_nCols >= 1 && !m_arrUndo.IsEmpty()
           && m_nUndoPos < m_arrUndo.GetSize() - 1;
}

void CTableView::OnUndo()
{
    if (!CanUndo()) {
        MessageBeep(kTableViewBeep);
        return;
    }
    if (!AskToUnlock(kUnlockToEditQuestion))
        return;
    // The position moves only after the unlock is granted; otherwise it would no longer match the
    // table.
    --m_nUndoPos;
    RestoreSnapshot();
}

void CTableView::OnRedo()
{
    if (!CanRedo()) {
        MessageBeep(kTableViewBeep);
        return;
    }
    if (!AskToUnlock(kUnlockToEditQuestion))
        return;
    ++m_nUndoPos;
    RestoreSnapshot();
}

void CTableView::ClearUndo()
{
    m_arrUndo.RemoveAll();
    // -1 stands for no recorded state, which turns both CanUndo and CanRedo to FALSE.
    m_nUndoPos = -1;
    UpdateUndoButtons();
}

void CTableView::UpdateUndoButtons()
{
    for (QPushButton* button : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
        const int id = GetDlgCtrlID(button);
        if (id == ID_UNDO)
            button->setEnabled(CanUndo());
        else if (id == ID_REDO)
            button->setEnabled(CanRedo());
    }
}

// The button itself holds this state, and the context menu reads it from there; a view without the
// button counts as disabled.
BOOL CTableView::IsTotalStationEnabled() const
{
    for (const QPushButton* button : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        if (GetDlgCtrlID(button) == IDC_TOTAL_STATION)
            return button->isEnabled();
    return FALSE;
}

void CTableView::EnableTotalStation(BOOL enable)
{
    if (QPushButton* button = GetButton(IDC_TOTAL_STATION))
        button->setEnabled(enable);
}

void CTableView::OnRButtonUp(UINT, CPoint point)
{
    int row = 0, col = 0;
    if (!HitTestCell(point.x, point.y, &row, &col))
        return;
    setFocus();
    // A right click inside the selection keeps it, so that the menu acts on the whole block; a
    // click outside selects the cell under it first.
    if (!IsCellSelected(row, col) && SelectCell(row, col, 0))
        repaint();

    CMenu menu;
    menu.CreatePopupMenu();
    const auto add = [&menu](UINT id, const char* label, BOOL enabled) {
        menu.AppendMenu(MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED | MF_DISABLED), id, label);
    };
    // On a read-only or locked table the editing entries are left out altogether instead of
    // greyed; copying remains.
    const BOOL editable = !m_bReadOnly && !IsDocumentLocked();
    if (editable) {
        add(ID_UNDO, "撤消\tCtrl+Z", CanUndo());
        add(ID_REDO, "恢复\tCtrl+Y", CanRedo());
        add(ID_CUT, "剪切\tCtrl+X", TRUE);
    }
    add(ID_COPY, "复制\tCtrl+C", TRUE);
    if (editable) {
        add(ID_PASTE, "粘贴\tCtrl+V", IsClipboardTextAvailable());
        add(ID_INSERT_ROW, "插入行\tCtrl+I", TRUE);
        add(ID_DELETE_ROWS, "删除行\tCtrl+D", TRUE);
        add(ID_CLEAR, "清除\tDel", TRUE);
        // The same row limits as in OnRowUp and OnRowDown, so the entry is grey where the command
        // would beep.
        add(ID_ROW_UP, "上移一行", m_nAnchorRow >= 2 && m_nAnchorRow <= m_nRows);
        add(ID_ROW_DOWN, "下移一行", m_nAnchorRow >= 1 && m_nAnchorRow < m_nRows);
    }
    const BOOL totalStation = IsTotalStationEnabled();
    add(ID_UPLOAD_TO_TOTAL_STATION, "批量上传到全站仪", totalStation);
    add(ID_REAL_TIME_STAKEOUT, "全站仪实时放样", totalStation);
    // The stake-out runs unseen: here is where it is ended.
    if (g_pPortDlg && g_pPortDlg->IsStakingOutFrom(this))
        add(ID_STOP_STAKEOUT, "停止全站仪放样", TRUE);
    const QPoint cursor = QCursor::pos();
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, cursor.x(), cursor.y(), this);
}
