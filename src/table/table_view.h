#pragma once
// The table view that every result view derives from, a widget of the main frame. It holds one
// table of texts at a time (title, rows of cells, column headings, twelve header and footer
// texts, notes), lays it out for the screen or a printed page, paints it, and prints it page by
// page. Rows and columns count from 1; row 0, cell 0 of every row and column 0 exist and are
// never shown. A view can be made without a frame, as tests do.

#include "app/progress_dlg.h"
#include "graphics/excel_link.h"
#include "graphics/export_cad_set_dlg.h"
#include "inspection/ui/fy_jc_dlg.h"
#include "model/result_table.h"
#include "platform/carray.h"
#include "platform/cdc.h"
#include "platform/cfont.h"
#include "platform/colorref.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "platform/geometry_types.h"
#include "platform/print_info.h"
#include "platform/print_job.h"
#include "table/in_place_combo.h"
#include "table/in_place_edit.h"
#include "table/office_tables.h"
#include "table/table_text_widths.h"

#include <QWidget>

#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

class CDrawView;
class CTableSetDlg;
class QKeyEvent;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QScrollBar;
class QTimer;
struct NMLVDISPINFO;

class CTableView : public QWidget, public CPrintJobView, public CResultTable {
public:
    enum { HeaderTextCount = 12, PointColumnCount = 9 };
    // The buttons of the button row; the last two are the undo and redo commands.
    enum : UINT { IDC_PROJECT = 1124, IDC_TABLE_SETTINGS = 1125, IDC_COMPUTE = 1126,
                  IDC_CUSTOM_TABLE = 1127, IDC_EXPORT_TEXT = 1128, IDC_EXPORT_WORD = 1129,
                  IDC_EXPORT_EXCEL = 1130, IDC_EXPORT_CAD = 1203, IDC_INSPECTION = 1144,
                  IDC_GRAPHICS = 1133, IDC_SECTION_GRAPHICS = 1134 };
    // The total-station button of the button row, which the context menu's upload items follow.
    enum : UINT { IDC_TOTAL_STATION = 1132 };
    enum { ButtonCount = 14 };
    // Where an Office export sequence writes.
    enum { OFFICE_NONE = 0, OFFICE_WORD = 2, OFFICE_EXCEL = 3 };
    // The editing commands, the change notice the view sends itself, and the total-station
    // commands of the context menu.
    enum : UINT {
        ID_UNDO = 1225, ID_REDO = 1226, ID_CUT = 1227, ID_COPY = 1228, ID_PASTE = 1229,
        ID_INSERT_ROW = 1230, ID_DELETE_ROWS = 1231, ID_CLEAR = 1232, ID_ROW_UP = 1233,
        ID_ROW_DOWN = 1234, ID_DATA_CHANGED = 1324, ID_UPLOAD_TO_TOTAL_STATION = 2425,
        ID_REAL_TIME_STAKEOUT = 2426, ID_STOP_STAKEOUT = 2427
    };
    enum : UINT { IDC_INPLACE_EDIT = 100, IDC_INPLACE_COMBO = 101, IDC_VSCROLL = 1000,
                  IDC_HSCROLL = 1001 };
    // Scrolls and extends a drag selection while the left button is held outside the rows.
    enum : UINT { DRAG_TIMER = 513, DRAG_TIMER_MS = 50 };
    // Scroll codes of the scroll handlers; SB_RELAYOUT lays out again at the current position.
    enum : UINT { SB_LINEUP = 0, SB_LINEDOWN = 1, SB_PAGEUP = 2, SB_PAGEDOWN = 3,
                  SB_THUMBPOSITION = 4, SB_THUMBTRACK = 5, SB_TOP = 6, SB_BOTTOM = 7,
                  SB_RELAYOUT = 100 };

    // One cell.
    struct CCol {
        CString m_strText;
        int m_bProtected = 1;
        int m_bJoined = 0;       // no rule at its top edge
    };

    // One row: its cells, cell 0 reserved. A copy takes cells 1..m only; its cell 0 keeps the
    // default state.
    class CRow {
    public:
        CRow() = default;
        CRow(const CRow& other);
        CRow& operator=(const CRow& other);
        CRow(CRow&&) noexcept = default;
        CRow& operator=(CRow&&) noexcept = default;

        CArray<CCol> m_arrCols;
        // Cell c's rectangle at [c] in the current layout, none while the row is not laid out:
        // only the rows on the screen hold them, and a long table's cells stay small.
        CArray<CRect> m_arrRects;
    };

    // One column description.
    struct CColumn {
        int m_nWidth = 0;        // pixels
        int m_nRight = 0;        // sum of the widths of columns 1..this one
        int m_nChars = 0;        // width in characters
        int m_nMinChars = 4;
        int m_bCarry = 0;        // values stand between two rows
        CString m_strHeading;
        CString m_strLine2;      // usually the unit
        CString m_strLine3;
        CString m_strLine4;
        int m_nSpan = 0;         // 2 or more: the heading covers this and the next columns
        int m_nInputType = 8;    // the in-place editor's filter
        CString m_strKey;
        CString m_strHint;       // default text, then "|row|text" entries
    };

    explicit CTableView(QWidget* parent = nullptr);
    ~CTableView() override;
    CTableView(const CTableView&) = delete;
    CTableView& operator=(const CTableView&) = delete;

    // Builds the button row, its tooltips and the header-text choices, once.
    virtual void OnInitialUpdate();
    // The button of the button row with this id, null before the row is built.
    QPushButton* GetButton(UINT id) const;
    // The buttons side by side from the left, in places as wide as the text height asks, narrower
    // where the view's width holds fewer than the given number of places.
    void PlaceButtonsInRow(std::initializer_list<UINT> ids, int places, int rowHeight, int textHeight);

    // Building a table.
    BOOL CreateTable(int rows, int cols, CString title, BOOL clearUndo = TRUE) override;
    // A table of no rows yet, with room for rows, that its builder writes row by row: AddRow
    // before each row's cells, EndRows after the last. Each row's cells, taken over from the last
    // table's rows, are emptied as the row comes, so that a long table goes through memory once
    // rather than emptied in a pass of its own and then written.
    BOOL CreateTableByRows(int rows, int cols, CString title, BOOL clearUndo = TRUE) override;
    // Adds an empty row at the end and returns it; nothing is laid out.
    int AddRow() override;
    // The last table's rows not taken over are freed; the table is measured and laid out when it
    // is next painted.
    void EndRows() override;
    BOOL ResetTable(BOOL clearUndo = TRUE);
    BOOL SetRowCount(int n) override;
    // Before the given row, or appended when before is negative; returns the new row count.
    int InsertRow(int before);
    // The last row when row is negative; returns the new row count.
    int DeleteRow(int row);
    int GetRowCount() const override { return m_nRows; }
    int GetColCount() const override { return m_nCols; }
    int GetDecimals(Quantity quantity) const override;

    // Columns.
    void SetColumn(int col, CString heading, CString line2, int span = 0, int minChars = 4) override;
    void SetColumnExtraLines(int col, CString line3, CString line4);
    void SetColumnInputType(int col, int type);
    void SetColumnCarry(int col, BOOL carry);
    BOOL GetColumnCarry(int col) const;
    BOOL HasCarriedColumn() const;
    void SetColumnKey(int col, CString key);
    CString GetColumnKey(int col) const;
    void SetColumnHint(int col, CString hint);
    // The hint's text for the row: its "|row|" entry, else its "|-k|" entry counted from the end
    // (-1 the last row), else the text before the first "|".
    CString GetColumnHint(int col, int row) const;
    void SetColumnReadOnly(int col, BOOL protect);

    // Cells.
    void SetCellText(int row, int col, CString text) override;
    CString GetCellText(int row, int col) const override;
    void SetCellDouble(int row, int col, double value, int decimals, BOOL showPlus = FALSE) override;
    // In the table's angle unit.
    void SetCellAngle(int row, int col, double radians, int decimals, BOOL keepSign = FALSE) override;
    void SetCellInt(int row, int col, int value, int width) override;
    void SetCellReadOnly(int row, int col, BOOL protect);
    BOOL IsCellReadOnly(int row, int col) const;
    BOOL SetCellJoined(int row, int col, BOOL joined);
    // The cell's rectangle in the current layout; empty while its row is not laid out.
    CRect CellRect(int row, int col) const;
    // The cells of a row, cell c at [c], for a builder to set directly: a table of hundreds of
    // thousands of rows is filled without a lookup per cell. As after SetCellText, the widths are
    // found again.
    CCol* RowCells(int row);

    // Texts of the view.
    // Title-block text 0..11: three per line, lines 0-2 above the table, line 3 below it.
    void SetHeaderText(int index, CString text);
    CString GetHeaderText(int index) const;
    void ReplaceHeaderTextByPrefix(CString prefix, CString text);
    void SetTitleNotes(int lines, CString note1, CString note2, CString note3) override;
    // While not empty the view shows it instead of its table.
    void SetErrorText(CString text);
    void SetHintText(CString text);
    void SetProgressText(CString text);

    // Settings and modes.
    // Rebuilds the fonts for a display text height in pixels and a print text height in mm, and
    // the row height from them; returns the previous display height.
    int SetFontHeight(int textHeight, double printTextHeightMm);
    void SetEditMode(BOOL readOnly, BOOL titleFixed, BOOL headerFooterFixed);
    BOOL SetItemRow(int item, int row);
    void SetPointColumns(int name, int offset, int x, int y, int h, int code, int c7, int c8, int c9);
    // 0 hides the graphics buttons, 1 shows "图形", any other mode "平面图" and "断面图".
    void ShowGraphicsButtons(int mode);
    void ResetInPlaceCombo(const CStringArray& choices);

    // Layout (rows first..first+count-1; -1 keeps the top row, a count of -1 fills the window).
    void CalcColumnWidths(int first, int count, BOOL printing);
    void UpdateScrollBars();
    // The column (1..m) in which header or footer text i begins, as the widths laid out last place
    // its box, whether or not its line is shown: the exports put each text where the screen does.
    int HeaderTextColumn(int i) const;

    // Painting and printing.
    virtual void OnDraw(CDC* pDC);
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    QPageLayout StartingPage(const QPageLayout& setup) override;
    // Prints every page of the job on the context; the print state is undone on every path.
    void PrintPages(CDC* pDC, CPrintInfo* pInfo);
    // Gives the view's read-only edit children the table's background, the error window red text.
    void OnCtlColor(QWidget* child);
    // Print (57607), print without asking (57608), print preview (57609) and the editing
    // commands; TRUE when handled.
    virtual BOOL OnCommand(UINT id);

    // Selection: the anchor cell and the end cell span it.
    // Outside the table FALSE; with MK_SHIFT and a valid anchor only the end cell moves.
    BOOL SelectCell(int row, int col, UINT flags);
    BOOL IsCellSelected(int row, int col) const;
    BOOL HitTestCell(int x, int y, int* row, int* col) const;
    void EnsureCellVisible(int row, int col, BOOL toTop);
    void InvalidateGrid();
    // Selects the row that shows the owner's item and scrolls it to the top.
    BOOL SelectItemRow(int nItem);
    // Opens the edit on the anchor cell when that cell may be edited.
    BOOL BeginCellEdit();
    void TakeBackAppendedRow();
    // The row's texts, tab-separated, as copied to the clipboard.
    CString RowText(int row) const;

    // Mouse, keys, scrolling and the editors' reports, as their window messages carry them.
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnMButtonDown(UINT flags, CPoint point);
    // The context menu of the cell under the pointer.
    void OnRButtonUp(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    // Keys are Qt key codes, flags MK_SHIFT and MK_CONTROL.
    void OnKeyDown(int key, UINT flags);
    void OnChar(QKeyEvent* event);
    void OnVScroll(UINT code, int trackPos);
    void OnHScroll(UINT code, int trackPos);
    void OnSize();
    void OnShowWindow(BOOL show);
    void OnTimer(UINT id);
    void OnEditEnd(const NMLVDISPINFO* info);
    void OnComboEnd(const NMLVDISPINFO* info);
    // Keys, wheel turns and middle double clicks aimed at the view or its editors, before the
    // window that has them; TRUE when swallowed.
    virtual BOOL PreTranslateMessage(QObject* target, QEvent* event);

    // Editing commands.
    void OnUndo();
    void OnRedo();
    void OnCut();
    void OnCopy();
    void OnPaste();
    void OnInsertRow();
    void OnDeleteRows();
    void OnClear();
    void OnRowUp();
    void OnRowDown();
    // Every change of the data ends here: the layout is dropped and the document modified.
    virtual void OnDataChanged();
    BOOL PushUndo();
    void ClearUndo();
    void UpdateUndoButtons();
    // Whether the context menu's total-station items are offered.
    BOOL IsTotalStationEnabled() const;
    // Offers the table's points to the total station, or stops offering them; nothing before the
    // button row is built.
    void EnableTotalStation(BOOL enable);

    // The base view's commands of the button row and the context menu.
    virtual void OnTableSettings();
    // The table properties dialog filled from this view's settings, and its fields taken back;
    // the print fitting and margins only when asked.
    void FillTableSetDlg(CTableSetDlg& dialog) const;
    void StoreTableSetDlg(const CTableSetDlg& dialog, BOOL withPrintPage);
    void OnExportText();
    void OnShowPlanDrawing();
    void OnShowSectionDrawing();
    void OnUploadToTotalStation();
    void OnRealTimeStakeout();
    // CAD: the drawing-output window for this table.
    void OnExportCad();
    // The table's ruling and cell texts as printed, one unit a printed millimetre: into a DXF
    // file (FALSE with the reason when it could not be written) or into CAD through a connected
    // link.
    BOOL OutputTableToDxf(CString path, CString* reason = nullptr);
    BOOL OutputTableToCad(CCadLink& link);
    // WORD and EXCEL: asks for the file and opens the progress dialog on the table shown.
    void StartOfficeExport(int target);
    // Opens a sequence to target: ends one still open, asks for the file and shows the progress
    // dialog. FALSE, with no sequence open, when the file choice is cancelled.
    BOOL BeginOfficeExport(int target);
    // The progress dialog's buttons: 2025 exports the table shown, 2026 finishes.
    LRESULT OnOfficeExportStep(WPARAM code);

    // Lines "name,X,Y,H,fifth" of the table's point columns (recognised from the headings where
    // not set); FALSE, with no lines, when the table has neither X and Y nor H.
    BOOL CollectPoints(BOOL allRows, BOOL otherFormat, BOOL forInspection, CStringArray* lines);
    // One step of an Office export sequence: the table shown into the open file.
    BOOL ExportToOffice();
    BOOL WriteOfficeTable();
    // Writes the sequence's file, opens it, and ends the sequence.
    void FinishOfficeExport();

    // The "签署栏:" line of the section writers: the twelve texts joined by ",".
    static constexpr const char* kSignOffKey = "签署栏:";
    // The page text a printout fills with its page numbers.
    static constexpr const char* kBlankPageText = "第   页  共   页";
    CString GetSignOffLine() const;
    // Takes the texts of a "签署栏:" value (the part after the key) by index.
    void SetSignOffValue(const CString& value);

    // Display and print settings.
    int m_nAngleUnit = 1;            // 0 ddd.mmss, 1 blanks, 2 symbols, 3 colons, 4 degrees, 5 radians
    double m_dPrintTextHeight = 3.0; // mm
    int m_bFitPaperWidth = 1;
    int m_bFitPaperHeight = 1;
    // A sheet whose owner offers no fit-to-width setting prints on landscape paper when that holds
    // it, else fitted to the paper width.
    BOOL m_bFitWidthIsSetting = TRUE;
    int m_nMarginTop = 20;           // mm
    int m_nMarginBottom = 20;
    int m_nMarginLeft = 20;
    int m_nMarginRight = 20;
    int m_nHeaderLines = 1;          // header-text lines above the table, 0..3
    int m_nFooterLines = 1;          // below it, 0 or 1
    int m_nAngleDecimals = 1;        // of the seconds
    int m_nDistanceDecimals = 3;
    int m_nHeightDiffDecimals = 3;
    int m_nCoordDecimals = 3;
    int m_nElevationDecimals = 3;
    int m_nStationDecimals = 3;
    int m_nSlopeDecimals = 3;
    int m_nLatLonDecimals = 4;
    int m_bStripStationZeros = 0;

    // Texts.
    CString m_strTitle;
    CString m_strErrorText;
    CString m_strHintText;
    CString m_strHeaderTexts[HeaderTextCount];
    CString m_strNotes[3];
    int m_nNoteLines = 0;            // 0..2

    // The table.
    int m_nRows = 0;
    int m_nCols = 0;
    CArray<CRow> m_arrRows;
    CArray<CColumn> m_arrColumns;
    int m_nHeaderRows = 2;           // 3 or 4 with third and fourth heading lines

    // Layout.
    BOOL m_bWidthsValid = FALSE;
    BOOL m_bLayoutValid = FALSE;
    int m_nTextHeight = 12;          // F, display text height in pixels
    int m_nRowHeight = 20;           // (int)(1.5 F + 2.01)
    int m_nTopRow = 1;
    int m_nVisibleRows = 0;
    int m_nTableLeft = 0;            // L
    int m_nDataTop = 0;              // Y, top of the top row's cells
    double m_dPrintableWidth = 0;    // W, layout units, set while printing
    CRect m_rectTitle;
    CRect m_rectHeaderTexts[HeaderTextCount];
    CRect m_rectNotes[2];
    int m_nPageCount = 0;
    int m_nCurPage = 0;
    int m_nRowsPerPage = 0;          // P
    int m_nFillerRows = 0;           // blank rows added for printing
    BOOL m_bFitJobWidth = FALSE;     // a sheet without the setting fitted for the job under way
    double m_dDeviceScale = 1.0;     // printer pixels per layout unit

    // Interaction.
    int m_nAnchorRow = 0;
    int m_nAnchorCol = 0;
    int m_nCurRow = 0;
    int m_nCurCol = 0;
    int m_bReadOnly = 1;
    int m_bTitleFixed = 1;
    int m_bHeaderFooterFixed = 0;
    int m_bAutoAppend = 0;
    // The last row whose edit appended a blank row below it, while that edit is open (row 0: none).
    struct CAppendedEdit {
        int row = 0;
        bool documentWasModified = false;
        CString rowText;
    } m_appendedForEdit;
    BOOL m_bExportCadHiddenWithView = FALSE;
    CString m_strToolTip;            // the text of the view's tooltip, empty when none
    CRect m_rectToolTip;             // where it was shown last
    COLORREF m_crBackground = RGB(255, 255, 255);

    // Undo: the position of the current snapshot, -1 before the first.
    int m_nUndoPos = -1;
    CStringArray m_arrUndo;

    CArray<int> m_arrItemRows;       // table row of the owner's item k
    int m_nPointColumns[PointColumnCount] = {};

    // Members built with the view.
    CFyJcDlg m_dlgFyJc;
    CExcelLink m_ExcelLink;
    CExportCadSetDlg m_dlgExportCad;
    CProgressDlg m_dlgProgress;      // shown while a table is exported
    int m_nOfficeTarget = OFFICE_NONE;
    std::unique_ptr<CDocxTables> m_pWordDocument; // the open document of a Word sequence
    CString m_strOfficeProblem;      // why the last table could not be written
    QPushButton* m_pButtons[ButtonCount] = {};
    int m_nGraphicsButtons = 0;      // the mode last asked for
    QPlainTextEdit* m_pErrorWindow;
    CInPlaceCombo m_wndInPlaceCombo;
    CInPlaceEdit m_wndInPlaceEdit;
    QScrollBar* m_pVScrollBar;
    QScrollBar* m_pHScrollBar;
    QTimer* m_pDragTimer;
    BOOL m_bCapture = FALSE;         // the left button went down on a cell and is held
    CFont m_fontRegular;
    CFont m_fontTitle;               // bold

protected:
    void DrawColumnHeadings(CDC* pDC);
    void DrawButtonBand(CDC* pDC);

    // Print commands, window messages, and keys before the focus chain takes Tab.
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    CCol& Cell(int row, int col);
    const CCol& Cell(int row, int col) const;
    CColumn& Column(int col);
    const CColumn& Column(int col) const;
    // Half a row under the last row when that row carries a value, which stands between it and
    // the row after; 0 otherwise.
    int CarriedTail() const;
    // The table's width in layout units by the screen's column rule, which the printer keeps when
    // the columns are not fitted to the paper.
    int UnfittedWidth();
    // W for paper of that width.
    double PrintableWidth(double paperWidthMm) const;
    // The columns are fitted to the paper: by the setting, or for the job of a sheet without one.
    BOOL FitsPrintWidth() const { return m_bFitPaperWidth || m_bFitJobWidth; }
    // The columns and n empty rows of a new table, nothing laid out.
    void StartTable(int rows, int cols, CString title);
    // n rows of data; rows added get m + 1 empty cells.
    void ResizeRows(int n);
    // m + 1 empty cells, in a spare row's room where asked and there is one.
    void EmptyRowCells(CArray<CCol>& cells, BOOL takeSpare);
    // Rows first..last hold other texts: a cached width may no longer hold.
    void OnCellTextChanged(int first, int last);
    // Rows first..last are about to go and the rows after them to move up: a column whose widest
    // text goes with them narrows at the next layout.
    void OnRowsGoing(int first, int last);
    // Row r's cells, cell c at [c], read without marking the row changed.
    const CCol* RowCellsOf(int r) const { return m_arrRows[r].m_arrCols.GetData(); }
    void RelabelAngleUnits();
    // The editors, the drag timer and the scroll bars' ids and handlers.
    void CreateInteractionControls();
    void CreateButtonRow();
    void ApplyGraphicsButtons();
    BOOL OnButtonCommand(UINT id);
    // The table view and a graphics view change places.
    void ShowDrawingInPlace(CDrawView* shown);
    // Points the total-station dialog at rows first..last and opens it in mode.
    void OpenTotalStation(int first, int last, int mode);
    // The save dialog of an Office file; FALSE when cancelled or it cannot be opened.
    BOOL OpenOfficeFile();
    BOOL OnEditCommand(UINT id);
    BOOL CanUndo() const;
    BOOL CanRedo() const;
    // Rows first..first+count-1 removed in one pass.
    void DeleteRows(int first, int count);
    void ClearCells(int r0, int c0, int r1, int c1);
    // The first snapshot is taken whatever the document's lock: it records the table as shown.
    BOOL RecordSnapshot(BOOL evenWhenLocked);
    void RestoreSnapshot();
    // The selection's rows and columns; FALSE when there is none.
    BOOL GetSelection(int& r0, int& c0, int& r1, int& c1) const;
    // The texts of the block, tab between cells, CR LF between rows, no trailing white space.
    CString GetBlockText(int r0, int c0, int r1, int c1) const;
    // The common start of a changing command: FALSE (after a beep or the lock question) when it
    // must stop.
    BOOL BeginChange();
    void EndChange();
    void ShowToolTip(const CString& text, const CRect& rect);
    // A tip's text, wrapped at the tips' width.
    static QString ToolTipHtml(const CString& text);
    void SelectRange(int r0, int c0, int r1, int c1);
    // Tab and Enter: the next editable, laid-out cell in reading order; Shift+Tab the one before.
    void SelectNextEditableCell();
    void SelectPreviousEditableCell();
    void SelectNextCell();
    void SelectPreviousCell();
    void DrawTable(CDC* dc);
    void DrawCell(CDC* dc, int row, int col, BOOL printing);
    // Header and footer texts first..last; on paper the page text gets its numbers.
    void DrawHeaderTexts(CDC* dc, int first, int last, BOOL printing);
    void LayoutHeaderLine(int first, int top, int bottom);
    // The left and right edges, from the table's left, of the boxes of header texts first..first + 2.
    std::array<std::pair<int, int>, 3> HeaderLineSpans(int first) const;

    // Measuring a font's characters costs as much as laying out a screen of rows.
    std::optional<CTableTextWidths> m_textWidths; // of the regular font
    CColumnTextExtents m_textExtents;
    // The rows of the table last reset, row r at [r], for the next table's rows to take over
    // emptied, from row m_nNextSpareRow on: a table made again at its size neither frees nor
    // allocates its cells. Kept until the next table is made, or written row by row.
    CArray<CRow> m_spareRows;
    int m_nNextSpareRow = 1;
};
