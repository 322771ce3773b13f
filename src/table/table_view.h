#pragma once
// The table view that every result view derives from, a widget of the main frame. It holds one
// table of texts at a time (title, rows of cells, column headings, twelve header and footer
// texts, notes), lays it out for the screen or a printed page, paints it, and prints it page by
// page. Rows and columns count from 1; row 0, cell 0 of every row and column 0 exist and are
// never shown. A view can be made without a frame, as tests do.

#include "app/progress_dlg.h"
#include "graphics/excel_link.h"
#include "graphics/export_cad_set_dlg.h"
#include "inspection/fy_jc_dlg.h"
#include "platform/carray.h"
#include "platform/cdc.h"
#include "platform/cfont.h"
#include "platform/colorref.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "platform/geometry_types.h"
#include "platform/print_info.h"
#include "table/in_place_combo.h"
#include "table/in_place_edit.h"

#include <QWidget>

class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QScrollBar;

class CTableView : public QWidget {
public:
    enum { HeaderTextCount = 12, PointColumnCount = 9 };
    // Ids of the two graphics buttons of the button row.
    enum : UINT { IDC_GRAPHICS = 1133, IDC_SECTION_GRAPHICS = 1134 };

    // One cell.
    struct CCol {
        CString m_strText;
        CRect m_rect;            // in the current layout; empty while the row is not laid out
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

    // Building a table.
    BOOL CreateTable(int rows, int cols, CString title, BOOL clearUndo = TRUE);
    BOOL ResetTable(BOOL clearUndo = TRUE);
    BOOL SetRowCount(int n);
    // Before the given row, or appended when before is negative; returns the new row count.
    int InsertRow(int before);
    // The last row when row is negative; returns the new row count.
    int DeleteRow(int row);
    int GetRowCount() const { return m_nRows; }
    int GetColCount() const { return m_nCols; }

    // Columns.
    void SetColumn(int col, CString heading, CString line2, int span = 0, int minChars = 4);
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
    void SetCellText(int row, int col, CString text);
    CString GetCellText(int row, int col) const;
    void SetCellDouble(int row, int col, double value, int decimals, BOOL showPlus = FALSE);
    // In the table's angle unit.
    void SetCellAngle(int row, int col, double radians, int decimals, BOOL keepSign = FALSE);
    void SetCellInt(int row, int col, int value, int width);
    void SetCellReadOnly(int row, int col, BOOL protect);
    BOOL IsCellReadOnly(int row, int col) const;
    BOOL SetCellJoined(int row, int col, BOOL joined);

    // Texts of the view.
    // Title-block text 0..11: three per line, lines 0-2 above the table, line 3 below it.
    void SetHeaderText(int index, CString text);
    CString GetHeaderText(int index) const;
    void ReplaceHeaderTextByPrefix(CString prefix, CString text);
    void SetTitleNotes(int lines, CString note1, CString note2, CString note3);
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

    // Painting and printing.
    virtual void OnDraw(CDC* pDC);
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    // Prints every page of the job on the context; the print state is undone on every path.
    void PrintPages(CDC* pDC, CPrintInfo* pInfo);
    // Gives the view's read-only edit children the table's background, the error window red text.
    void OnCtlColor(QWidget* child);
    // Print (57607), print without asking (57608) and print preview (57609); TRUE when handled.
    virtual BOOL OnCommand(UINT id);

    // The "签署栏:" line of the section writers: the twelve texts joined by ",".
    static constexpr const char* kSignOffKey = "签署栏:";
    CString GetSignOffLine() const;
    // Takes the texts of a "签署栏:" value (the part after the key) by index.
    void SetSignOffValue(const CString& value);

    // Display and print settings.
    int m_nAngleUnit = 1;            // 0 ddd.mmss, 1 blanks, 2 symbols, 3 colons, 4 degrees, 5 radians
    double m_dPrintTextHeight = 3.0; // mm
    int m_bFitPaperWidth = 1;
    int m_bFitPaperHeight = 1;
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
    QPushButton* m_pGraphicsButtons[2];
    int m_nGraphicsButtons = 0;      // the mode last asked for
    QPlainTextEdit* m_pErrorWindow;
    CInPlaceCombo m_wndInPlaceCombo;
    CInPlaceEdit m_wndInPlaceEdit;
    QScrollBar* m_pVScrollBar;
    QScrollBar* m_pHScrollBar;
    CFont m_fontRegular;
    CFont m_fontTitle;               // bold

protected:
    // Takes the first undo snapshot before the first paint; the undo list comes with editing.
    virtual void OnFirstPaint() {}
    void DrawColumnHeadings(CDC* pDC);
    void DrawButtonBand(CDC* pDC);

    // The frame's print commands reach the view as window messages.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    CCol& Cell(int row, int col);
    const CCol& Cell(int row, int col) const;
    CColumn& Column(int col);
    const CColumn& Column(int col) const;
    // n rows of data; rows added get m + 1 empty cells.
    void ResizeRows(int n);
    // A cell's text changed: a cached width may no longer hold.
    void OnCellTextChanged();
    void RelabelAngleUnits();
    BOOL IsInSelection(int row, int col) const;
    void DrawTable(CDC* dc);
    void DrawCell(CDC* dc, int row, int col, BOOL printing);
    // Header and footer texts first..last; on paper the page text gets its numbers.
    void DrawHeaderTexts(CDC* dc, int first, int last, BOOL printing);
    void LayoutHeaderLine(int first, int top, int bottom);
    // Printing through QPrinter: asks for the printer (or shows the preview) and prints.
    void PrintThroughPrinter(BOOL askUser, BOOL preview);
};
