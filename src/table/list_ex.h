#pragma once
// The editable grid in which the user types the program's input: a report list in owner-data
// mode whose rows, cell texts and grey hints the grid keeps itself. Column 0 shows the row
// number; data live in columns 1 onward. Unless the owner fixes the rows, the last row is always
// blank, ready for a new row, and owners that store the grid skip it.
//
// The grid reports to its parent window with WM_GRID_NOTIFY, always sent, never posted: rows
// inserted or deleted (lParam the address of m_arrChangedRows, valid during the send; deleted
// rows largest first), the current row set, and data changed (lParam the grid).

#include "app/tool_tip_dlg.h"
#include "geometry/input_text.h"
#include "platform/carray.h"
#include "platform/cfont.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "platform/image_list.h"
#include "platform/list_ctrl.h"
#include "platform/window_message.h"
#include "table/header_ctrl_ex.h"
#include "table/in_place_combo.h"
#include "table/in_place_edit.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <string_view>
#include <vector>

class CDC;
class CRefusedCells;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

class CListEx : public CListCtrl {
public:
    enum : UINT { WM_GRID_NOTIFY = WM_USER + 200 };
    enum : WPARAM {
        NOTIFY_ROWS_INSERTED = 1324,
        NOTIFY_ROWS_DELETED = 1325,
        NOTIFY_CUR_ROW_CHANGED = 1327,
        NOTIFY_DATA_CHANGED = 1328,
    };
    // The column menu entry that opens the data-group dialog.
    enum { ID_INPUT_FROM_DIALOG = 1124 };
    // The grid's own commands, shown in its menus; column menus use 2024 to 3023, which go to
    // the parent window.
    enum : UINT {
        ID_GRID_UNDO = 1225,
        ID_GRID_REDO = 1226,
        ID_GRID_CUT = 1227,
        ID_GRID_COPY = 1228,
        ID_GRID_PASTE = 1229,
        ID_GRID_INSERT_ROW = 1230,
        ID_GRID_DELETE_ROW = 1231,
        ID_GRID_CLEAR = 1232,
        ID_GRID_MOVE_UP = 1233,
        ID_GRID_MOVE_DOWN = 1234,
        ID_GRID_FILL_ROWS = 1235,
        ID_GRID_COPY_INSERT_ROW = 1236,
        ID_GRID_COMPUTE_FIND = 1237,
        ID_GRID_HINTS_TO_DATA = 1238,
        ID_GRID_UNLOCK_FILE = 1244,
        ID_COLUMN_COMMAND_FIRST = 2024,
        ID_COLUMN_COMMAND_LAST = 3023,
    };

    // Tooltip provider of a column.
    using TipProvider = CString (*)(CListEx* grid, int row, int col);

    // One column as its owner describes it; the grid only reads it. Type codes: 0-8 edit box
    // with that input mode, 9 drop-down, 10 drop list, 11 data group, 13 read-only, 20-22 check
    // cells.
    class CColAttrib {
    public:
        void AddMenuItem(int id, CString text);
        // The columns of a data group's sub-table; adds the entry that opens its dialog.
        void SetSubColumns(const CArray<CColAttrib>& subColumns);

        CString m_strTitle;
        int m_nType = 8;
        CStringArray m_arrChoices;
        CString m_strTip;
        CString m_strHint;
        int m_nWidth = 60;            // weight for FitColumnWidths
        TipProvider m_pfnTip = nullptr;
        CArray<int> m_arrMenuId;
        CArray<CString> m_arrMenuText;
        CArray<CColAttrib> m_arrSubCol;
    };

    // One row: a text per column and the grey hints of its cells (a missing hint is empty).
    class CItem {
    public:
        CStringArray m_arrText;
        CStringArray m_arrHint;
    };

    // A cell the user may not edit; a negative row counts from the end (-1 the last row).
    class CNoEditCell {
    public:
        int m_nRow = 0;
        int m_nCol = 0;
    };

    CListEx();
    ~CListEx() override;

    // Rows and cells.
    int GetRowCount() const { return m_arrItems.GetSize(); }
    // Valid until the grid's rows change; an empty text outside the grid.
    const CString& GetCellText(int row, int col) const;
    // Sends no notice and takes no undo snapshot: callers acting for the user do both.
    BOOL SetCellText(int row, int col, CString text);
    // The text as the cell's column takes it (TakeCellText); false when the column refuses it.
    bool TakeColumnText(int col, CString& text) const;
    // The same for a text a file gives: empty when the column takes it, else why not, naming the
    // text and the column as the imports tell it.
    CString RefusalOfFileText(int col, CString& text) const;
    // The check of column col resolved once, for the fields of a whole file; a column the grid
    // does not judge takes every text as it stands. Valid while the grid's columns stay as they
    // are.
    CCellTextRule ColumnTextRule(int col) const;
    // Why column col refuses a text of a file: "“abc”不符合“坐标X(m)”列的输入要求".
    CString FileTextRefusal(int col, const CString& text) const;
    // Whether the column takes a plain number as it stands, and its number, judged and read in one
    // pass (TakesPlainNumber); false for any other text, which TakeColumnText judges.
    bool TakesPlainNumber(int col, std::string_view text, double& value) const;
    // SetCellText for a text the user gave: written as the column takes it, or else left out and
    // noted in refused, which the caller reports once its command is done.
    bool PutCellText(int row, int col, CString text, CRefusedCells& refused);
    // Replaces the rows: count rows whose texts, as wide as the grid, fill(row, texts) writes,
    // then the blank row of a growing grid; one repaint for all, no notice, no undo snapshot.
    template <class Fill>
    void SetRows(int count, Fill&& fill)
    {
        count = std::max(count, 0);
        const int total = count + (m_bFixedRows ? 0 : 1);
        SetRowCount(0);
        // Each row is emptied as it is written, so that its texts are gone through once.
        GrowRows(total);
        for (int row = 0; row < total; ++row) {
            CStringArray& texts = EmptiedRow(m_arrItems[row], m_nColCount);
            if (row < count)
                fill(row, texts);
        }
        SetItemCount(total);
        m_arrRowSel.SetSize(total);
        Invalidate();
    }
    // Rows made aside, for a reader that must read a whole file before the grid changes, and
    // written into the grid at once (WriteRowsFrom). They are made in the rows the grid keeps
    // spare, so that a file read into a grid that showed as many rows before allocates no row;
    // the rows not written go back to the grid's spare rows. The grid outlives them.
    class CNewRows {
    public:
        // Rows of width texts; without a grid, rows of their own.
        explicit CNewRows(int width, CListEx* grid = nullptr);
        CNewRows(CNewRows&& other) noexcept;
        CNewRows& operator=(CNewRows&&) = delete;
        ~CNewRows();
        // A new row at the end, its texts empty; valid until the next one is added.
        CStringArray& Add()
        {
            if (m_nCount == m_items.GetSize())
                m_items.Add(CItem());
            return EmptiedRow(m_items.GetData()[m_nCount++], m_nWidth);
        }
        int GetSize() const { return m_nCount; }
        const CStringArray& operator[](int row) const { return m_items[row].m_arrText; }

    private:
        friend class CListEx;
        CListEx* m_pGrid;
        int m_nWidth;
        // The rows made, then rows of the grid's spare ones not yet made into any.
        CArray<CItem> m_items;
        int m_nCount = 0;
    };
    // Writes the rows from row first on, first at most the row count: a row already there gets
    // the non-empty texts of its row, a new row takes its row's texts over (as wide as the grid);
    // then the blank row of a growing grid. One repaint, no notice, no undo snapshot.
    void WriteRowsFrom(int first, CNewRows&& rows);
    CString GetCellHint(int row, int col) const;
    BOOL SetCellHint(int row, int col, CString hint);
    void SetRowCount(int n);
    BOOL DeleteAllRows();
    int InsertRow(int row, CString text);
    virtual BOOL DeleteItem(int row);
    // Deletes the listed rows in one pass; the current row stays on a row.
    void DeleteRows(const CArray<int>& rows);
    BOOL IsRowEmpty(int row) const;
    void KeepOneBlankRow();

    // Columns.
    virtual int InsertColumn(int col, LPCTSTR heading, int format, int width, int subItem);
    int GetColumnCount();
    CString GetColumnTitle(int col) const;
    BOOL SetColumnTitle(int col, CString title);
    // 0 none, 1 edit box, 2 combo, 3 data group, 4 check cell.
    int GetColumnEditKind(int col) const;
    BOOL IsColumnEditable(int col) const { return GetColumnEditKind(col) != 0; }
    void FitColumnWidths();
    void EnsureColumnVisible(int col);

    void AddNoEditCell(int row, int col);
    BOOL IsCellEditable(int row, int col) const;

    // Current cell and selection.
    int GetCurRow() const { return m_nCurRow; }
    int GetCurCol() const { return m_nCurCol; }
    // Makes the cell current (a negative col keeps the column), scrolls it into view and sends
    // the current-row notice, whether or not the row changed.
    BOOL SetCurCell(int row, int col);
    // row -1 with col 0 selects everything, row -1 a column, col 0 a row, anything else a cell;
    // flags 4 (Shift) extends from the current cell, 8 (Ctrl) toggles, 0 replaces.
    BOOL SelectCells(int row, int col, UINT flags);
    BOOL IsCellSelected(int row, int col) const;
    // Bits 4 move up, 8 move down, 16 undo, 32 redo.
    UINT GetEnabledCommands();

    // Whole table.
    void Reset();
    CString GetTableText(char rowSep, char cellSep);
    BOOL SetTableText(CString text, char rowSep, char cellSep);
    BOOL SortByColumn(int col, BOOL ascending);
    BOOL SortRowsByKeys(double* keys, BOOL ascending);
    BOOL MergeEqualRows(const double* keys);

    // Font and rows.
    void SetFont(CFont* font);
    void SetRowHeight(int height);

    // Sends a notice to the parent window: the changed rows with the row notices, the grid with
    // the others.
    LRESULT SendNotice(WPARAM code);
    // The grid's notice to its parent when the event is one, else null.
    static CWindowMessageEvent* NoticeIn(QEvent* event);

    // The cell under a point in client coordinates: 0 none, 1 a cell, 2 the square at the
    // cell's right end (a data group's drop-down button).
    int HitTest(int x, int y, int* row, int* col);
    void GetCellRect(int row, int col, CRect* rc);
    // Starts editing the current cell: 1 the edit box opened, 2 the combo, 4 a check cell
    // toggled, 0 nothing.
    int StartEdit();
    // Paints the visible rows, the frames and the header picture onto dc; returns the number of
    // cells painted.
    int PaintGrid(CDC* dc);
    void DrawHeader(CDC* dc);
    // Ends an in-place edit with what the editor reported: the cell takes the text, the blank
    // row follows, and a change is recorded and told to the owner.
    LRESULT OnEditEnd(const NMLVDISPINFO* info, QWidget* editor);

    // Mouse and timer handlers; flags as in a mouse message, points in client coordinates.
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnMButtonDown(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    // Timer 513 steps a drag selection that left the window: one row or column a tick.
    void OnTimer(UINT id);
    enum { DRAG_TIMER = 513 };
    // The keys the grid takes before the list control and its editors: Ctrl shortcuts, Tab,
    // Enter and the arrows; true when consumed.
    bool PreTranslateKey(QKeyEvent* event);
    // Delete and the Ctrl keys while the grid itself has the focus.
    bool OnKeyDown(QKeyEvent* event);
    // A typed character replaces the current cell's text.
    bool OnChar(QKeyEvent* event);
    bool HasCapture() const;

    // Undo: a snapshot of every text of columns 1 onward as the newest step; FALSE, with the
    // history emptied, when the grid is too small or too large to keep one.
    BOOL PushUndo();

    // Editing commands. Each that changes data first asks to unlock a locked project, takes a
    // snapshot afterwards and tells the owner; owners' buttons call them as well.
    void OnUndo();
    void OnRedo();
    void OnEditCut();
    void OnEditCopy();
    void OnEditPaste();
    void OnEditClear();
    void OnHintsToData();
    void OnInsertRow();
    void OnDeleteRow();
    void OnCopyInsertRow();
    void OnMoveRowUp();
    void OnMoveRowDown();
    void OnFillRows();
    void OnComputeAndFind();
    void OnEditDataGroup();
    void OnUnlockFile();
    void OnColumnCommand(UINT id);
    // The fill of OnFillRows with the fill dialog's answers, from the current cell down.
    void FillDown(const class CDataFillDlg& dialog);
    // Runs the grid's command id (a column command goes to the parent); FALSE for another id.
    BOOL OnCommand(UINT id);

    // The cell menu at a point in client coordinates, and a press on the header (flags 8 Ctrl,
    // 4 Shift) at a point in the grid's client coordinates.
    void OnRButtonUp(UINT flags, CPoint point);
    // TRUE when the press picked a header item.
    BOOL OnHeaderMouse(Qt::MouseButton button, UINT flags, CPoint point);

    void PreSubclassWindow() override;

    BOOL m_bFixedRows = FALSE;
    int m_nFirstRowNumber = 1;
    CArray<int> m_arrChangedRows;
    CArray<CColAttrib> m_arrColAttrib;
    CArray<CItem> m_arrItems;
    int m_nColCount = 0;
    CHeaderCtrlEx m_wndHeader;
    CImageList m_imgRowHeight;
    int m_nCurRow = -1;
    int m_nNotifiedRow = -1;
    int m_nCurCol = -1;
    CtoolTipDlg m_wndToolTip;
    CRect m_rcTipCell;
    CString m_strTipCellText;   // the tip made for that cell
    CInPlaceCombo m_wndCombo;
    CInPlaceEdit m_wndEdit;
    CFont* m_pFont = nullptr;
    int m_nFontHeight = 12;
    int m_nClickState = 0;
    int m_nUndoPos = -1;
    CArray<CString> m_arrUndo;
    CArray<CNoEditCell> m_arrNoEdit;
    CArray<BYTE> m_arrRowSel;     // one flag per row, non-zero when selected
    CArray<BYTE> m_arrColSel;     // one flag per column
    int m_nAnchorRow = -1;
    int m_nAnchorCol = -1;
    int m_nSelMode = 0;           // 0 cell, 1 rows, 2 columns, 4 block, 7 everything
    // The window of the table operations dialog once it exists; it goes away with the grid.
    QPointer<QWidget> m_pCalcDlgWindow;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void OnPaint() override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Rows of data: all rows of a fixed grid, all but the blank row of a growing one.
    int DataRowCount() const;
    // Moves every row to the spare rows.
    void SpareRows();
    // Moves the items to the spare rows, leaving items empty.
    void SpareItems(CArray<CItem>& items);
    // Grows the rows to n, taking spare rows before it makes new ones; the rows added still hold
    // what they held (EmptiedRow).
    void GrowRows(int n);
    // The row's texts emptied, width of them, and its hints gone; texts keep their room.
    static CStringArray& EmptiedRow(CItem& item, int width)
    {
        CStringArray& texts = item.m_arrText;
        if (texts.GetSize() != width)
            texts.SetSize(width);
        for (CString& text : texts)
            text.Empty();
        item.m_arrHint.RemoveAll();
        return texts;
    }
    // The selected cells of the data rows as clipboard text; with clear, those cells are emptied.
    CString TakeSelectedText(bool clear);
    // Inserts count empty rows at row (and list items), in one step.
    void InsertBlankRows(int row, int count);
    void SwapRowTexts(int a, int b);
    // Rebuilds the rows from the undo step at m_nUndoPos.
    void RestoreSnapshot();
    // Whether row commands may run: a growing grid with a data row current.
    bool CanRunRowCommand() const;
    void ShowCellMenu(CPoint point);
    void ShowHeaderMenu(CPoint point);

    COLORREF WindowBackground() const;
    void ReleaseCapture();
    // The tip of the cell under the pointer, shown, replaced or hidden.
    void UpdateTip(CPoint point);
    CString TipText(int row, int col);
    // The editable cell after the current one, in its row and then the rows below.
    bool NextEditableCell(int& row, int& col);

    // Empty as KeepOneBlankRow counts it: read-only and check columns are not looked at.
    bool IsRowBlank(int row) const;
    // Sets or clears the flags first..last, whichever is smaller first.
    static void SetFlags(CArray<BYTE>& flags, int first, int last, bool selected);
    void HideCalcDlg();

    // The rows of the tables shown before, for the next rows to take over: a table shown again
    // at its size neither frees nor allocates its rows. Rows only move between the two, so the
    // grid holds no more rows than it once showed at the same time.
    CArray<CItem> m_spareItems;
    // The font made from the parent's when the grid is attached without one.
    CFont m_fontFromParent;
    // The drag selection's timer and the pointer's last position during the drag.
    QTimer m_dragTimer;
    CPoint m_ptDrag;
    // The cell under the last left press and where it was: a double click edits that cell even
    // when the view it stands in changes its layout on the double click.
    int m_nPressRow = -1;
    int m_nPressCol = -1;
    CPoint m_ptPress;
};
