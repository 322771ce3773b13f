// The grid's editing commands: undo, clipboard, fill, rows, data groups, and the menus that
// offer them.

#include "table/list_ex.h"

#include "app/list_input_dlg.h"
#include "app/process_objects.h"
#include "document/document_lock.h"
#include "document/vaza_doc.h"
#include "geometry/number_text.h"
#include "geometry/serial_names.h"
#include "model/kept_columns.h"
#include "platform/menu.h"
#include "platform/user_interaction.h"
#include "table/cell_input.h"
#include "table/cell_snapshot.h"
#include "table/data_fill_dlg.h"
#include "table/list_calc_dlg.h"

#include <QCursor>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Passed to AskToUnlock at the head of the editing commands. When that returns false the command
// returns at once, with no cell changed, no undo step added and no notice sent.
const char* const kLockQuestion = "文件已锁定，解除锁定后才能进行本操作。\n是否解锁?";
const char* const kCalcLockQuestion = "文件已锁定，请解锁后再使用本功能。\n是否解锁?";

// The part of a label after the tab is only text. The keys themselves are handled in
// PreTranslateKey and OnKeyDown, so a shortcut changed there has to be changed here as well.
struct CommandLabel {
    UINT id;
    const char* label;
};

const CommandLabel kCommandLabels[] = {
    {CListEx::ID_GRID_UNDO, "撤消\tCtrl+Z"},
    {CListEx::ID_GRID_REDO, "恢复\tCtrl+Y"},
    {CListEx::ID_GRID_CUT, "剪切\tCtrl+X"},
    {CListEx::ID_GRID_COPY, "复制\tCtrl+C"},
    {CListEx::ID_GRID_PASTE, "粘贴\tCtrl+V"},
    {CListEx::ID_GRID_HINTS_TO_DATA, "提示转数据\tCtrl+G"},
    {CListEx::ID_GRID_INSERT_ROW, "插入行\tCtrl+I"},
    {CListEx::ID_GRID_DELETE_ROW, "删除行\tCtrl+D"},
    {CListEx::ID_GRID_CLEAR, "清除数据\tDel"},
    {CListEx::ID_GRID_COMPUTE_FIND, "运算与查找\tCtrl+F"},
    {CListEx::ID_GRID_FILL_ROWS, "数据自动填充多行\tCtrl+B"},
    {CListEx::ID_GRID_COPY_INSERT_ROW, "复制插入到下一行\tCtrl+R"},
    {CListEx::ID_GRID_MOVE_UP, "上移一行"},
    {CListEx::ID_GRID_MOVE_DOWN, "下移一行"},
    {CListEx::ID_GRID_UNLOCK_FILE, "解锁文件"},
};

// An id missing from the table gives an empty string, never null, so a command added to a menu
// without a row in the table, or a label of its own, appears as a blank item.
const char* CommandLabelOf(UINT id)
{
    for (const CommandLabel& command : kCommandLabels)
        if (command.id == id)
            return command.label;
    return "";
}

// A label passed in takes the place of the one in the table, which lets a menu show the same
// command in other words; ShowHeaderMenu does so to leave out the shortcut.
void AppendCommand(CMenu& menu, UINT id, bool enabled = true, const char* label = nullptr)
{
    menu.AppendMenu(MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), id, label ? label : CommandLabelOf(id));
}

} // namespace

// A grid that can grow ends in a blank row for typing, and that row is not data: 5 rows hold 4 of
// data. With no rows at all the result is -1, which the loops that use it treat as nothing to do.
int CListEx::DataRowCount() const
{
    return m_bFixedRows ? GetRowCount() : GetRowCount() - 1;
}

// Records the cells as they are now, so it is called after a change and not before it. The step at
// m_nUndoPos is therefore the state on screen, and undoing means going back to the step before it.
BOOL CListEx::PushUndo()
{
    const int m = GetColumnCount();
    const int n = GetRowCount();
    if (m < 2 || n > 10000) {
        // Older steps would skip over this unrecorded change, so none are kept.
        m_arrUndo.RemoveAll();
        // With the position at -1 the next OnPaint calls PushUndo again, so recording starts
        // afresh from the contents of that moment once the grid is small enough.
        m_nUndoPos = -1;
        return FALSE;
    }
    // Column 0 is left out, hence m - 1 columns. A row whose text array is short is padded with
    // empty strings, so that each row puts the same number of cells into the snapshot.
    CCellSnapshotWriter writer(n, m - 1);
    for (const CItem& item : m_arrItems) {
        const CStringArray& texts = item.m_arrText;
        for (int col = 1; col < m; ++col)
            writer.Add(col < texts.GetSize() ? texts[col] : CString());
    }
    // The limit passed along falls as the grid grows: 100 rows give 90, cut to 30; 990 rows give
    // 10; 10000 rows give 0, raised to 3.
    AddUndoStep(m_arrUndo, m_nUndoPos, writer.Take(), std::clamp(10000 / (n + 10), 3, 30));
    return TRUE;
}

void CListEx::OnUndo()
{
    if (!AskToUnlock(kLockQuestion))
        return;
    // Step 0 is the oldest state and has nothing before it, so a position of 1 is the least that
    // can be undone. The test also catches -1, when nothing is recorded.
    if (m_nUndoPos < 1 || GetColumnCount() < 2) {
        MessageBeep(0xFFFFFFFF);
        return;
    }
    --m_nUndoPos;
    RestoreSnapshot();
}

void CListEx::OnRedo()
{
    if (!AskToUnlock(kLockQuestion))
        return;
    // The last step is the newest state, so redo needs a position before it: with 4 steps,
    // positions 0 to 2 can go forward and position 3 only beeps.
    if (m_arrUndo.IsEmpty() || m_nUndoPos >= m_arrUndo.GetSize() - 1 || GetColumnCount() < 2) {
        MessageBeep(0xFFFFFFFF);
        return;
    }
    ++m_nUndoPos;
    RestoreSnapshot();
}

// Rebuilds the grid from the step at m_nUndoPos, which the caller has already moved. It must not
// call PushUndo, since that would record the restored state as a new change.
void CListEx::RestoreSnapshot()
{
    CCellSnapshotReader snapshot(m_arrUndo[m_nUndoPos]);
    const int m = GetColumnCount();
    const int rows = snapshot.GetRowCount();
    SetRowCount(0);
    SetRowCount(rows);
    // The reader hands out cells one after another with no row or column of their own, so these
    // loops have to walk rows and columns in the order in which PushUndo wrote them.
    for (int row = 0; row < rows; ++row) {
        CStringArray& texts = m_arrItems[row].m_arrText;
        for (int col = 1; col < m; ++col)
            texts.SetAtGrow(col, snapshot.Next());
    }
    // The restored state may have fewer rows than the one it replaces, so the current row is
    // brought into range: row 9 in a state of 6 rows becomes row 5.
    if (rows > 0)
        SelectCells(std::clamp(m_nCurRow, 0, rows - 1), std::max(m_nCurCol, 1), 0);
    Invalidate();
    SendNotice(NOTIFY_DATA_CHANGED);
}

// Builds the clipboard form of the selection, with tabs between cells and a newline after each
// row, and empties the cells on the way if clear is set. The blank last row of a growing grid is
// not included.
CString CListEx::TakeSelectedText(bool clear)
{
    const int rows = DataRowCount();
    const int m = GetColumnCount();
    std::string text;
    for (int row = 0; row < rows; ++row) {
        // The selection flags are brought to the grid's size during painting, so until then the
        // array may be shorter than the row count. A row beyond its end counts as not selected.
        if (row >= m_arrRowSel.GetSize() || !m_arrRowSel[row])
            continue;
        std::string line;
        for (int col = 1; col < m && col < m_arrColSel.GetSize(); ++col) {
            if (!m_arrColSel[col])
                continue;
            line += GetCellText(row, col).view();
            line += '\t';
            // Cut empties the cells clear would: read-only columns keep their texts.
            if (clear && m_arrColAttrib[col].m_nType != 13)
                m_arrItems[row].m_arrText.SetAtGrow(col, CString());
        }
        // Each cell adds its text and a tab, and the last tab is turned into the newline: "a", "b"
        // becomes "a\tb\n". Selected cells that are empty still leave their tabs, so a line is
        // empty only when no column is selected.
        if (!line.empty()) {
            line.back() = '\n';
            text += line;
        }
    }
    return CString(text);
}

void CListEx::OnEditCopy()
{
    SetClipboardText(TakeSelectedText(false));
}

void CListEx::OnEditCut()
{
    if (!AskToUnlock(kLockQuestion))
        return;
    // Nothing is emptied unless the clipboard takes the text.
    if (!SetClipboardText(TakeSelectedText(false)))
        return;
    // The second pass is run for its clearing alone; the text it returns is already on the
    // clipboard.
    TakeSelectedText(true);
    Invalidate();
    PushUndo();
    SendNotice(NOTIFY_DATA_CHANGED);
}

// Unlike the clearing done by a cut, this goes through the blank last row too and leaves the
// clipboard alone. Columns of type 13 keep their texts in both.
void CListEx::OnEditClear()
{
    if (!AskToUnlock(kLockQuestion))
        return;
    const int n = GetRowCount();
    const int m = GetColumnCount();
    for (int row = 0; row < n && row < m_arrRowSel.GetSize(); ++row) {
        if (!m_arrRowSel[row])
            continue;
        for (int col = 1; col < m && col < m_arrColSel.GetSize(); ++col)
            if (m_arrColSel[col] && m_arrColAttrib[col].m_nType != 13)
                m_arrItems[row].m_arrText.SetAtGrow(col, CString());
    }
    Invalidate();
    PushUndo();
    SendNotice(NOTIFY_DATA_CHANGED);
}

// Pastes in one of two ways. A single value is put into all selected editable cells, while a block
// is laid out from an origin derived from the kind of selection. Either way PutCellText may refuse
// a text, and the refusals are gathered and reported once at the end.
void CListEx::OnEditPaste()
{
    if (!AskToUnlock(kLockQuestion))
        return;
    setFocus();
    CString text;
    if (m_nCurRow < 0 || m_nCurRow >= GetRowCount() || !GetClipboardText(text) || text.IsEmpty())
        return;
    const int m = GetColumnCount();
    CRefusedCells refused;
    if (IsOneCellText(text)) {
        text.Remove('\r');
        for (int row = 0; row < GetRowCount(); ++row)
            for (int col = 1; col < m; ++col)
                if (IsCellSelected(row, col) && IsColumnEditable(col))
                    PutCellText(row, col, text, refused);
        Invalidate();
        PushUndo();
        SendNotice(NOTIFY_DATA_CHANGED);
        refused.Report();
        return;
    }

    // The current cell is only the fallback. The branches below replace it with the top left
    // corner of the selection, so that a block lands there even when the current cell is another
    // corner.
    int originRow = std::max(0, m_nCurRow);
    int originCol = std::max(1, m_nCurCol);
    const auto firstSet = [](const CArray<BYTE>& flags, int from) {
        for (int i = from; i < flags.GetSize(); ++i)
            if (flags[i])
                return i;
        return -1;
    };
    // Mode 7 is the whole grid, 1 is whole rows and 2 is whole columns. Rows paste from column 1
    // and columns paste from row 0, each at the first one selected.
    if (m_nSelMode == 7) {
        originRow = 0;
        originCol = 1;
    } else if (m_nSelMode == 1) {
        const int row = firstSet(m_arrRowSel, 0);
        if (row >= 0)
            originRow = row;
        originCol = 1;
    } else if (m_nSelMode == 2) {
        originRow = 0;
        const int col = firstSet(m_arrColSel, 1);
        if (col >= 0)
            originCol = col;
    } else if (m_nAnchorRow >= 0 && m_nAnchorCol >= 1) {
        // A range may have been dragged in either direction, so the smaller index is taken on each
        // axis: from row 5, column 4 to row 2, column 6 the origin is row 2, column 4.
        originRow = std::min(m_nAnchorRow, m_nCurRow);
        originCol = std::min(m_nAnchorCol, m_nCurCol);
    }

    text.Remove('\r');
    // A copied block ends in a newline, as TakeSelectedText writes it. That newline closes the
    // last row and must not count as the start of another, empty one.
    if (text.Right(1) == "\n")
        text = text.Left(text.GetLength() - 1);
    CStringArray lines;
    SplitString(text, lines, '\n');
    enum class Outside { Unasked, Allowed, Skipped };
    Outside outside = Outside::Unasked;
    CStringArray parts;
    int pastedCols = 0;
    int pastedRows = 0;
    for (int i = 0; i < lines.GetSize(); ++i) {
        CString line = lines[i];
        // A line with tabs is split at them and its commas become underscores, so "1,5\t2" gives
        // "1_5" and "2". Only a line without a tab is split at commas, so "1,5" gives two cells.
        if (line.Find('\t') >= 0) {
            line.Replace(",", "_");
            SplitString(line, parts, '\t');
        } else {
            SplitString(line, parts, ',');
        }
        const int row = originRow + i;
        m_nCurRow = row;
        pastedRows = i + 1;
        pastedCols = std::max(pastedCols, static_cast<int>(parts.GetSize()));
        for (int j = 0; j < parts.GetSize(); ++j) {
            const int col = originCol + j;
            if (col >= m)
                break;
            // The question is put once, at the first cell outside the selection, and the answer
            // holds for the rest of the paste. If every cell lies inside, it is never asked and
            // outside stays Unasked.
            if (!IsCellSelected(row, col)) {
                if (outside == Outside::Unasked)
                    outside = AfxMessageBox("要粘贴的内容超出当前选择区域，\n按“是”允许超出，按“否”忽略超出部分",
                                            MB_YESNO) == IDYES
                                  ? Outside::Allowed
                                  : Outside::Skipped;
                if (outside == Outside::Skipped)
                    continue;
            }
            if (!IsColumnEditable(col))
                continue;
            PutCellText(row, col, parts[j], refused);
            m_nCurCol = col;
        }
        // A growing grid gets a new row below as soon as its last one is used, so the next line
        // has a place to go and a blank row remains at the end. A fixed grid stops here, which
        // leaves pastedRows short of the number of lines.
        if (row == GetRowCount() - 1) {
            if (m_bFixedRows)
                break;
            InsertRow(row + 1, CString());
        }
    }
    PushUndo();
    SendNotice(NOTIFY_DATA_CHANGED);
    SetCurCell(m_nCurRow, m_nCurCol);
    // 4 is the flag a Shift press carries, so this extends the selection from the last pasted cell
    // back to the origin and shows the pasted block as selected.
    SelectCells(originRow, originCol, 4);
    Invalidate();
    refused.Report();
    // What the user let go past the selection but the table has no room for is named.
    if (outside != Outside::Skipped) {
        // The first two arguments are what the text held and what there was room for. With 6
        // columns and an origin at column 3 there is room for 3, so a block 5 wide is 2 over.
        CString leftOut = PasteLeftOut(pastedCols, m - originCol, originCol, "列");
        leftOut += PasteLeftOut(static_cast<int>(lines.GetSize()), pastedRows, originRow + 1, "行");
        if (!leftOut.IsEmpty())
            AfxMessageBox(leftOut);
    }
}

// Turns hints into real texts, but only in selected, editable cells that are still empty, so
// nothing the user typed is replaced.
void CListEx::OnHintsToData()
{
    if (!AskToUnlock(kLockQuestion))
        return;
    setFocus();
    const int rows = DataRowCount();
    const int m = GetColumnCount();
    for (int row = 0; row < rows; ++row) {
        for (int col = 1; col < m; ++col) {
            if (!IsCellSelected(row, col) || !IsColumnEditable(col) || !GetCellText(row, col).IsEmpty())
                continue;
            const CString hint = GetCellHint(row, col);
            // "同上" means "same as above". It refers to another row and is no value in itself, so
            // it is not written into the cell.
            if (!hint.IsEmpty() && hint != "同上")
                m_arrItems[row].m_arrText.SetAtGrow(col, hint);
        }
    }
    Invalidate();
    PushUndo();
    SendNotice(NOTIFY_DATA_CHANGED);
}

// Leaves out the blank last row, which must stay at the end: with 5 rows only rows 0 to 3 pass. A
// fixed grid never passes.
bool CListEx::CanRunRowCommand() const
{
    return !m_bFixedRows && m_nCurRow >= 0 && m_nCurRow < GetRowCount() - 1;
}

// Inserts all the rows in one step and neither records undo nor notifies the owner, which is left
// to the caller.
void CListEx::InsertBlankRows(int row, int count)
{
    CItem item;
    item.m_arrText.SetSize(m_nColCount);
    m_arrItems.InsertAt(row, item, count);
    // The items have already grown here, so the count is taken off again to bring the flags to
    // their old length before they are inserted. With 3 rows added to 10, the flags are set to 10
    // and then grow to 13, matching the rows.
    m_arrRowSel.SetSize(GetRowCount() - count);
    m_arrRowSel.InsertAt(row, 0, count);
    SetItemCount(GetRowCount());
    Invalidate();
}

// The new row takes the index of the current one and pushes it down. The command is refused while
// whole columns are selected, which bit 2 of the mode tells.
void CListEx::OnInsertRow()
{
    if (!AskToUnlock(kLockQuestion))
        return;
    if (!CanRunRowCommand() || (m_nSelMode & 2)) {
        MessageBeep(0xFFFFFFFF);
        return;
    }
    // m_arrChangedRows tells the owner which rows the notice is about, so it has to be filled
    // before SendNotice is called.
    m_arrChangedRows.RemoveAll();
    InsertRow(m_nCurRow, CString());
    m_arrChangedRows.Add(m_nCurRow);
    PushUndo();
    // The owner hears of the rows before the row it may compute from is set.
    SendNotice(NOTIFY_ROWS_INSERTED);
    SelectCells(m_nCurRow, 0, 0);
}

void CListEx::OnCopyInsertRow()
{
    if (!AskToUnlock(kLockQuestion))
        return;
    if (!CanRunRowCommand() || (m_nSelMode & 2)) {
        MessageBeep(0xFFFFFFFF);
        return;
    }
    m_arrChangedRows.RemoveAll();
    // The current row moves down first, so the new row is inserted at m_nCurRow and the row to
    // copy is the one above it. Column 0 is not copied.
    ++m_nCurRow;
    InsertRow(m_nCurRow, CString());
    m_arrChangedRows.Add(m_nCurRow);
    for (int col = 1; col < m_nColCount; ++col)
        m_arrItems[m_nCurRow].m_arrText[col] = GetCellText(m_nCurRow - 1, col);
    PushUndo();
    SendNotice(NOTIFY_ROWS_INSERTED);
    SelectCells(m_nCurRow, m_nCurCol, 0);
}

// Deletes the rows that are flagged as selected, which need not include the current one; the
// current row only decides whether the command may run.
void CListEx::OnDeleteRow()
{
    if (!AskToUnlock(kLockQuestion))
        return;
    if (!CanRunRowCommand()) {
        MessageBeep(0xFFFFFFFF);
        return;
    }
    m_arrChangedRows.RemoveAll();
    m_arrRowSel.SetSize(GetRowCount());
    // The blank row is never deleted; each run of selected rows goes in one step.
    int row = GetRowCount() - 2;
    while (row >= 0) {
        if (!m_arrRowSel[row]) {
            --row;
            continue;
        }
        // Working from the bottom up keeps the indexes of the rows above valid. With rows 2, 3 and
        // 5 selected, row 5 goes first, then the run ends with last = 3 and row = 1, and 2 rows
        // are removed from index 2. The owner gets the old indexes in the order 5, 3, 2.
        const int last = row;
        while (row >= 0 && m_arrRowSel[row]) {
            m_arrChangedRows.Add(row);
            m_arrRowSel[row] = 0;
            --row;
        }
        m_arrItems.RemoveAt(row + 1, last - row);
        m_arrRowSel.RemoveAt(row + 1, last - row);
    }
    SetItemCount(GetRowCount());
    if (GetRowCount() == 0)
        InsertRow(0, CString());
    // With no row flagged nothing was removed, so no undo step is added and the owner is not told.
    if (m_arrChangedRows.IsEmpty())
        return;
    m_nCurRow = std::clamp(m_nCurRow - 1, 0, GetRowCount() - 1);
    PushUndo();
    SendNotice(NOTIFY_ROWS_DELETED);
    SelectCells(m_nCurRow, 0, 0);
    Invalidate();
}

// Exchanges the contents of two rows but leaves column 0 and the selection flags where they are.
// The arrays are lengthened first, because a row may hold fewer texts or hints than there are
// columns.
void CListEx::SwapRowTexts(int a, int b)
{
    CItem& first = m_arrItems[a];
    CItem& second = m_arrItems[b];
    first.m_arrText.SetSize(std::max(first.m_arrText.GetSize(), m_nColCount));
    second.m_arrText.SetSize(std::max(second.m_arrText.GetSize(), m_nColCount));
    // Hints go with their rows.
    const int hints = std::max(first.m_arrHint.GetSize(), second.m_arrHint.GetSize());
    first.m_arrHint.SetSize(hints);
    second.m_arrHint.SetSize(hints);
    for (int col = 1; col < m_nColCount; ++col)
        std::swap(first.m_arrText[col], second.m_arrText[col]);
    for (int col = 1; col < hints; ++col)
        std::swap(first.m_arrHint[col], second.m_arrHint[col]);
    Invalidate();
}

void CListEx::OnMoveRowUp()
{
    if (!AskToUnlock(kLockQuestion))
        return;
    // Row 0 has no row above it, and the blank last row must not move, so with 5 rows only rows 1
    // to 3 can go up.
    if (m_bFixedRows || m_nCurRow < 1 || m_nCurRow > GetRowCount() - 2) {
        MessageBeep(0xFFFFFFFF);
        return;
    }
    SwapRowTexts(m_nCurRow, m_nCurRow - 1);
    // The current cell goes along with the moved row, so repeating the command carries the same
    // row further.
    SetCurCell(m_nCurRow - 1, m_nCurCol);
    SelectCells(m_nCurRow, 1, 0);
    PushUndo();
    SendNotice(NOTIFY_DATA_CHANGED);
}

void CListEx::OnMoveRowDown()
{
    if (!AskToUnlock(kLockQuestion))
        return;
    // The row below must be a data row as well. With 5 rows, rows 0 to 2 can go down, while row 3
    // would change places with the blank row.
    if (m_bFixedRows || m_nCurRow < 0 || m_nCurRow >= GetRowCount() - 2) {
        MessageBeep(0xFFFFFFFF);
        return;
    }
    SwapRowTexts(m_nCurRow, m_nCurRow + 1);
    SetCurCell(m_nCurRow + 1, m_nCurCol);
    SelectCells(m_nCurRow, 1, 0);
    PushUndo();
    SendNotice(NOTIFY_DATA_CHANGED);
}

// Prepares the dialog from the current cell and leaves the filling to FillDown. The dialog gets
// the row counted from 1, while the grid counts from 0.
void CListEx::OnFillRows()
{
    if (!AskToUnlock(kLockQuestion))
        return;
    const int n = GetRowCount();
    const int col = m_nCurCol;
    if (m_nCurRow < 0 || m_nCurRow >= n || col < 1 || col >= GetColumnCount())
        return;
    CDataFillDlg dialog;
    dialog.m_bNoInsert = m_bFixedRows;
    dialog.m_nCurRow = m_nCurRow + 1;
    dialog.m_strValue = GetCellText(m_nCurRow, col);
    const CString title = GetColumnTitle(col);
    dialog.m_strColumn.Format("%d %s", col, title.GetString());
    // The column title picks the starting choice: titles about stations or mileage count up by 20,
    // titles with "编号" count up by 1, and the others repeat the value.
    if (title.Find("桩号") >= 0 || title.Find("里程") >= 0) {
        dialog.m_nFillMode = 0;
        dialog.m_dInterval = 20.0;
    } else if (title.Find("编号") >= 0) {
        dialog.m_nFillMode = 0;
        dialog.m_dInterval = 1.0;
    } else {
        dialog.m_nFillMode = 1;
        dialog.m_dInterval = 1.0;
    }
    // Offers the rows left below the current one, at least 1. With 10 rows and current row 3 that
    // is 6 in a fixed grid and 5 in a growing one, whose blank last row is not counted.
    dialog.m_nRows = std::max(1, m_bFixedRows ? n - m_nCurRow - 1 : n - m_nCurRow - 2);
    if (dialog.DoModal() != IDOK)
        return;
    // Commas and line breaks separate cells and lines in pasted text; without them the value stays
    // the text of a single cell.
    dialog.m_strValue.Remove('\r');
    dialog.m_strValue.Remove('\n');
    dialog.m_strValue.Remove(',');
    if (dialog.m_nRows > 2000) {
        CString question;
        question.Format("即将填充的行数为%d，数据量较大，是否继续？", dialog.m_nRows);
        if (AfxMessageBox(question, MB_YESNO) != IDYES)
            return;
    }
    FillDown(dialog);
}

// Writes the value to the current cell and then goes down row by row, moving m_nCurRow along. Fill
// mode 0 counts up and other modes repeat the value; write mode 0 goes over existing rows and
// other modes insert new ones.
void CListEx::FillDown(const CDataFillDlg& dialog)
{
    const int col = m_nCurCol;
    const CString& value = dialog.m_strValue;
    const bool increment = dialog.m_nFillMode == 0;
    const bool overwrite = dialog.m_nWriteMode == 0;
    CRefusedCells refused;
    PutCellText(m_nCurRow, col, value, refused);

    CString prefix;
    double number = 0.0;
    // A value ending in a letter steps its letter within A-Z or a-z.
    int letter = 0;
    int letterStep = 0;
    int rows = dialog.m_nRows;
    if (increment) {
        int serial = 1;
        int kind = 0;
        // A plain number has no prefix. Other text is split, so the prefix is repeated and only
        // the serial behind it counts; a kind other than 0 means the serial is a letter's
        // character code.
        if (IsNumericText(value)) {
            number = TakenNumber(value);
        } else {
            SplitSerialName(value, prefix, serial, kind);
            number = serial;
        }
        if (kind != 0) {
            letter = serial;
            const long rounded = std::lround(dialog.m_dInterval);
            // A step that rounds to 0 would repeat the same letter, so it becomes 1 or -1 by its
            // sign: 0.3 gives 1 and -0.3 gives -1.
            letterStep = rounded != 0 ? static_cast<int>(rounded) : (dialog.m_dInterval < 0 ? -1 : 1);
            const char first = kind == 1 ? 'A' : 'a';
            const char last = kind == 1 ? 'Z' : 'z';
            // Counts the steps that fit before the alphabet ends. From C by 2 it is (90 - 67) / 2
            // = 11, ending at Y; from C by -1 it is 2, ending at A. From Z upwards it is 0, and
            // only the current cell is written.
            const int room = letterStep > 0 ? (last - letter) / letterStep : (letter - first) / -letterStep;
            rows = std::min(rows, std::max(room, 0));
        }
        number += dialog.m_dInterval;
    }
    // The rows are inserted after the letter limit has cut their number, so no inserted row is
    // left without a value.
    if (!overwrite)
        InsertBlankRows(m_nCurRow + 1, rows);
    for (int k = 0; k < rows; ++k) {
        // A fixed grid fills no further than its last row.
        if (m_bFixedRows && m_nCurRow >= GetRowCount() - 1)
            break;
        ++m_nCurRow;
        // Taken before a row is inserted, because the insertion changes the row count.
        const bool lastRow = m_nCurRow == GetRowCount() - 1;
        // The new row goes in at the index of the blank one and pushes it down, so the growing
        // grid still ends in a blank row.
        if (overwrite && lastRow && !m_bFixedRows)
            InsertRow(m_nCurRow, CString());
        if (letterStep != 0) {
            letter += letterStep;
            PutCellText(m_nCurRow, col, prefix + CString(static_cast<char>(letter)), refused);
        } else {
            PutCellText(m_nCurRow, col, increment ? prefix + FormatDouble(number, -8) : value, refused);
        }
        if (overwrite && lastRow && m_bFixedRows)
            break;
        if (dialog.m_bCopyOtherColumns) {
            CStringArray& texts = m_arrItems[m_nCurRow].m_arrText;
            // The row above was itself filled on the pass before, so the other texts of the
            // starting row are handed down to each new row in turn.
            const CStringArray& above = m_arrItems[m_nCurRow - 1].m_arrText;
            for (int other = 0; other < m_nColCount; ++other)
                if (other != col)
                    texts.SetAtGrow(other, other < above.GetSize() ? above[other] : CString());
        }
        number += dialog.m_dInterval;
    }
    SelectCells(m_nCurRow, col, 0);
    PushUndo();
    SendNotice(NOTIFY_DATA_CHANGED);
    refused.Report();
}

// The dialog is not modal and is made at first use; after that, as long as m_pCalcDlgWindow is
// set, the same window is shown and raised again.
void CListEx::OnComputeAndFind()
{
    if (!AskToUnlock(kCalcLockQuestion))
        return;
    if (!m_pCalcDlgWindow) {
        auto* dialog = new CListCalcDlg(this);
        dialog->OnInitDialog();
        dialog->show();
        // Centred on the window that holds the grid.
        const QRect frame = window()->frameGeometry();
        dialog->move(frame.center() - QPoint(dialog->width() / 2, dialog->height() / 2));
        dialog->m_pList = this;
        m_pCalcDlgWindow = dialog;
        return;
    }
    m_pCalcDlgWindow->show();
    m_pCalcDlgWindow->raise();
}

void CListEx::OnEditDataGroup()
{
    if (!AskToUnlock(kLockQuestion))
        return;
    const int row = m_nCurRow;
    const int col = m_nCurCol;
    if (row < 0 || row >= GetRowCount() || col < 0 || col >= GetColumnCount())
        return;
    CListInputDlg dialog;
    // The dialog gets a pointer into the column's own attributes, not a copy, so those must stay
    // in place while it is open. The text is a copy and goes back to the cell only on OK.
    dialog.m_pSubCols = &m_arrColAttrib[col].m_arrSubCol;
    dialog.m_strText = GetCellText(row, col);
    dialog.m_strTitle = GetColumnTitle(col);
    if (dialog.DoModal() != IDOK)
        return;
    SetCellText(row, col, dialog.m_strText);
    PushUndo();
    SendNotice(NOTIFY_DATA_CHANGED);
}

void CListEx::OnUnlockFile()
{
    if (g_pDoc)
        g_pDoc->m_bLocked = FALSE;
}

// Commands a column brings with it have no meaning to the grid and are passed to the parent
// window.
void CListEx::OnColumnCommand(UINT id)
{
    SendMessage(GetParent(), WM_COMMAND, id, 0);
}

// Menus and keys both come through here. The result tells whether the id was known, and OnKeyDown
// returns it to say that the key was used.
BOOL CListEx::OnCommand(UINT id)
{
    if (id >= ID_COLUMN_COMMAND_FIRST && id <= ID_COLUMN_COMMAND_LAST) {
        OnColumnCommand(id);
        return TRUE;
    }
    switch (id) {
    case ID_INPUT_FROM_DIALOG: OnEditDataGroup(); break;
    case ID_GRID_UNDO: OnUndo(); break;
    case ID_GRID_REDO: OnRedo(); break;
    case ID_GRID_CUT: OnEditCut(); break;
    case ID_GRID_COPY: OnEditCopy(); break;
    case ID_GRID_PASTE: OnEditPaste(); break;
    case ID_GRID_INSERT_ROW: OnInsertRow(); break;
    case ID_GRID_DELETE_ROW: OnDeleteRow(); break;
    case ID_GRID_CLEAR: OnEditClear(); break;
    case ID_GRID_MOVE_UP: OnMoveRowUp(); break;
    case ID_GRID_MOVE_DOWN: OnMoveRowDown(); break;
    case ID_GRID_FILL_ROWS: OnFillRows(); break;
    case ID_GRID_COPY_INSERT_ROW: OnCopyInsertRow(); break;
    case ID_GRID_COMPUTE_FIND: OnComputeAndFind(); break;
    case ID_GRID_HINTS_TO_DATA: OnHintsToData(); break;
    case ID_GRID_UNLOCK_FILE: OnUnlockFile(); break;
    default: return FALSE;
    }
    return TRUE;
}

// A right click inside the selection keeps it, so the menu acts on all of it; a click elsewhere
// first selects the cell, or the row if it falls on column 0.
void CListEx::OnRButtonUp(UINT /*flags*/, CPoint point)
{
    int row = -1;
    int col = -1;
    if (HitTest(point.x, point.y, &row, &col) == 0)
        return;
    if (col == 0) {
        if (row >= m_arrRowSel.GetSize() || !m_arrRowSel[row])
            SelectCells(row, 0, 0);
    } else if (!IsCellSelected(row, col)) {
        SelectCells(row, col, 0);
        // Paints the new selection at once, so it is visible while the menu is open.
        UpdateWindow();
    }
    ShowCellMenu(point);
}

void CListEx::ShowCellMenu(CPoint point)
{
    CMenu menu;
    menu.CreatePopupMenu();
    if (IsDocumentLocked()) {
        AppendCommand(menu, ID_GRID_COPY);
        AppendCommand(menu, ID_GRID_UNLOCK_FILE);
    } else {
        const int n = GetRowCount();
        // The column's own items are offered only for a single cell. Ids and texts are two arrays
        // matched by index, and an id without a text gets an empty one.
        if (m_nSelMode == 0 && m_nCurCol >= 1 && m_nCurCol < m_arrColAttrib.GetSize()) {
            const CColAttrib& column = m_arrColAttrib[m_nCurCol];
            if (!column.m_arrMenuId.IsEmpty()) {
                for (int i = 0; i < column.m_arrMenuId.GetSize(); ++i)
                    menu.AppendMenu(MF_STRING, column.m_arrMenuId[i],
                                    i < column.m_arrMenuText.GetSize() ? column.m_arrMenuText[i].GetString() : "");
                menu.AppendMenu(MF_SEPARATOR);
            }
        }
        const UINT enabled = GetEnabledCommands();
        // Like CanRunRowCommand but without the test for a fixed grid, because filling is offered
        // there too.
        const bool dataRow = m_nCurRow >= 0 && m_nCurRow < n - 1;
        AppendCommand(menu, ID_GRID_UNDO, m_nUndoPos > 0);
        AppendCommand(menu, ID_GRID_REDO, !m_arrUndo.IsEmpty() && m_nUndoPos < m_arrUndo.GetSize() - 1);
        AppendCommand(menu, ID_GRID_CUT);
        AppendCommand(menu, ID_GRID_COPY);
        AppendCommand(menu, ID_GRID_PASTE, IsClipboardTextAvailable() != FALSE);
        AppendCommand(menu, ID_GRID_HINTS_TO_DATA);
        if (!m_bFixedRows) {
            AppendCommand(menu, ID_GRID_INSERT_ROW, dataRow);
            AppendCommand(menu, ID_GRID_DELETE_ROW, dataRow);
        }
        AppendCommand(menu, ID_GRID_CLEAR);
        AppendCommand(menu, ID_GRID_COMPUTE_FIND);
        AppendCommand(menu, ID_GRID_FILL_ROWS, dataRow);
        if (!m_bFixedRows) {
            AppendCommand(menu, ID_GRID_COPY_INSERT_ROW, dataRow);
            AppendCommand(menu, ID_GRID_MOVE_UP, (enabled & 4) != 0);
            AppendCommand(menu, ID_GRID_MOVE_DOWN, (enabled & 8) != 0);
        }
    }
    const QPoint global = viewport()->mapToGlobal(QPoint(point.x, point.y));
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, global.x(), global.y(), this);
}

// Returning FALSE means that no column was picked, and the press then goes on to the header
// itself, which can resize the column.
BOOL CListEx::OnHeaderMouse(Qt::MouseButton button, UINT flags, CPoint point)
{
    const int scroll = GetScrollPos(SB_HORZ);
    int col = -1;
    for (int i = 0; i < GetHeaderCtrl()->GetItemCount(); ++i) {
        CRect item;
        GetHeaderCtrl()->GetItemRect(i, &item);
        // Item positions do not count the scrolling, while the point does: a column at 300 with
        // the grid scrolled by 120 is found at 180.
        item.OffsetRect(-scroll, 0);
        // Presses near a divider resize the column and pick none.
        item.DeflateRect(10, 0);
        if (item.PtInRect(point)) {
            col = i;
            break;
        }
    }
    if (col < 0)
        return FALSE;
    setFocus();
    if (button == Qt::LeftButton) {
        SelectCells(-1, col, flags);
        return TRUE;
    }
    // A right press on a column that is already selected as a whole keeps the selection, so the
    // menu can act on several columns.
    const bool wholeColumnSelected = col < m_arrColSel.GetSize() && m_arrColSel[col] && (m_nSelMode & 2);
    if (!wholeColumnSelected)
        SelectCells(-1, col, flags);
    if (!IsDocumentLocked())
        ShowHeaderMenu(point);
    return TRUE;
}

void CListEx::ShowHeaderMenu(CPoint point)
{
    CMenu menu;
    menu.CreatePopupMenu();
    AppendCommand(menu, ID_GRID_UNDO, m_nUndoPos > 0);
    AppendCommand(menu, ID_GRID_REDO, !m_arrUndo.IsEmpty() && m_nUndoPos < m_arrUndo.GetSize() - 1);
    AppendCommand(menu, ID_GRID_CUT);
    AppendCommand(menu, ID_GRID_COPY);
    AppendCommand(menu, ID_GRID_PASTE, IsClipboardTextAvailable() != FALSE);
    AppendCommand(menu, ID_GRID_CLEAR);
    if (!m_bFixedRows)
        AppendCommand(menu, ID_GRID_DELETE_ROW);
    AppendCommand(menu, ID_GRID_COMPUTE_FIND, true, "运算与查找");
    const QPoint global = viewport()->mapToGlobal(QPoint(point.x, point.y));
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, global.x(), global.y(), this);
}
