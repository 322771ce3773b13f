/*
 * Holds the table's data side: it makes and resets the table, changes rows, columns and cells, and
 * keeps the texts, fonts and modes around it. A new table goes through ResetTable and then
 * StartTable, and column settings come after that, since a reset empties the columns. Both arrays
 * are one longer than their counts because index 0 is reserved. Changes that may alter the
 * measurements drop m_bWidthsValid or m_bLayoutValid, and the next layout finds them again. Rows
 * of the table last reset wait in m_spareRows, where EmptyRowCells takes their cells for the new
 * one.
 */
#include "table/table_view.h"

#include "app/data_view_font.h"
#include "app/process_objects.h"
#include "geometry/angle_text.h"
#include "geometry/number_text.h"
#include "graphics/draw_view.h"
#include "instrument/ui/port_dlg.h"
#include "model/fresh_header_texts.h"
#include "platform/window_message.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

CTableView::CRow::CRow(const CRow& other)
{
    *this = other;
}

CTableView::CRow& CTableView::CRow::operator=(const CRow& other)
{
    // Without this test a row assigned to itself would lose its cell 0, which is reset below.
    if (this == &other)
        return *this;
    const int size = other.m_arrCols.GetSize();
    m_arrCols.SetSize(size);
    // SetSize keeps the cells already there, so an old cell 0 would survive in a reused row. A row
    // without cells has none to reset.
    if (size > 0)
        m_arrCols[0] = CCol();
    for (int i = 1; i < size; ++i)
        m_arrCols[i] = other.m_arrCols[i];
    m_arrRects = other.m_arrRects;
    return *this;
}

// The child widgets and the timer get this view as parent, so Qt deletes them with it and the
// destructor need not.
CTableView::CTableView(QWidget* parent)
    : QWidget(parent),
      m_pErrorWindow(new QPlainTextEdit(this)),
      m_pVScrollBar(new QScrollBar(Qt::Vertical, this)),
      m_pHScrollBar(new QScrollBar(Qt::Horizontal, this)),
      m_pDragTimer(new QTimer(this))
{
    for (int i = 0; i < HeaderTextCount; ++i)
        m_strHeaderTexts[i] = kFreshHeaderTexts[i];

    m_pErrorWindow->setReadOnly(true);
    m_pErrorWindow->hide();
    m_pVScrollBar->hide();
    m_pHScrollBar->hide();
    // The view paints every pixel through its memory picture.
    setAttribute(Qt::WA_OpaquePaintEvent);

    // This first call also fills m_textWidths, which StartTable dereferences, so it must come
    // before a table is made. There are no rows yet, so nothing is measured.
    SetFontHeight(g_nTextHeight, 3.0);
    m_nTableLeft = 3 * g_nRowHeight;
    CreateInteractionControls();
    // A newer view takes the dialog over from an older one, so the destructor clears the pointer
    // only while it still names the view that goes.
    if (g_pPortDlg)
        g_pPortDlg->m_pTableView = this;
}

CTableView::~CTableView()
{
    // The dialog must not keep a view that is gone.
    if (g_pPortDlg && g_pPortDlg->m_pTableView == this)
        g_pPortDlg->m_pTableView = nullptr;
}

// Row and column are used as array indexes without a check; the caller keeps them within
// 0..m_nRows and 0..m_nCols.
CTableView::CCol& CTableView::Cell(int row, int col)
{
    return m_arrRows[row].m_arrCols[col];
}

const CTableView::CCol& CTableView::Cell(int row, int col) const
{
    return m_arrRows[row].m_arrCols[col];
}

CTableView::CColumn& CTableView::Column(int col)
{
    return m_arrColumns[col];
}

const CTableView::CColumn& CTableView::Column(int col) const
{
    return m_arrColumns[col];
}

BOOL CTableView::CreateTable(int rows, int cols, CString title, BOOL clearUndo)
{
    // The reset runs before the sizes are tested, so a call refused for its sizes has already
    // emptied the old table.
    if (!ResetTable(clearUndo) || rows < 1 || cols < 1)
        return FALSE;
    StartTable(rows, cols, title);
    m_spareRows.RemoveAll();
    CalcColumnWidths(-1, -1, FALSE);
    update();
    return TRUE;
}

BOOL CTableView::CreateTableByRows(int rows, int cols, CString title, BOOL clearUndo)
{
    // Zero rows are accepted here, unlike in CreateTable, as the rows come later.
    if (!ResetTable(clearUndo) || rows < 0 || cols < 1)
        return FALSE;
    StartTable(0, cols, title);
    // One more than the rows because of row 0: for 500 rows there is room for 501, and AddRow does
    // not have to move what is already written.
    m_arrRows.Reserve(rows + 1);
    return TRUE;
}

int CTableView::AddRow()
{
    // The array holds m_nRows + 1 rows, so the added one lands at the index that m_nRows has after
    // the increment.
    m_arrRows.Add(CRow());
    ++m_nRows;
    EmptyRowCells(m_arrRows[m_nRows].m_arrCols, TRUE);
    return m_nRows;
}

void CTableView::EndRows()
{
    m_spareRows.RemoveAll();
    update();
}

void CTableView::StartTable(int rows, int cols, CString title)
{
    m_nAnchorRow = 0;
    // The column count must be set before ResizeRows, which sizes the cells of new rows by it.
    m_nCols = cols;
    m_arrColumns.SetSize(cols + 1);
    ResizeRows(rows);
    m_textExtents.Blank(rows, cols, *m_textWidths);
    m_strTitle = title;
    m_bWidthsValid = FALSE;
    m_bLayoutValid = FALSE;
}

BOOL CTableView::ResetTable(BOOL clearUndo)
{
    if (!m_bReadOnly)
        setFocus();
    setToolTip(QString());
    m_nTopRow = 1;
    m_nVisibleRows = 0;
    m_pVScrollBar->setValue(0);
    m_pHScrollBar->setValue(0);
    m_nTableLeft = 3 * g_nRowHeight;
    m_strErrorText.Empty();
    m_strHintText.Empty();
    m_arrItemRows.RemoveAll();
    // A table reset twice keeps the rows of the last that had any.
    if (m_arrRows.GetSize() > 1) {
        // The swap hands the rows over without copying a cell, and the RemoveAll below then frees
        // the older spares. After a table of 100 rows, one of 40 takes the cells of spare rows
        // 1..40; spare row 0 is passed over.
        std::swap(m_spareRows, m_arrRows);
        m_nNextSpareRow = 1;
    }
    m_arrRows.RemoveAll();
    m_textExtents.Forget();
    m_arrColumns.RemoveAll();
    m_nRows = 0;
    m_nCols = 0;
    m_nAnchorRow = m_nAnchorCol = m_nCurRow = m_nCurCol = 0;
    m_strTitle.Empty();
    m_nHeaderRows = 2;
    m_bTitleFixed = 1;
    m_bHeaderFooterFixed = 0;
    m_nNoteLines = 0;
    for (CString& note : m_strNotes)
        note.Empty();
    if (clearUndo)
        ClearUndo();
    return TRUE;
}

void CTableView::ResizeRows(int n)
{
    // The old size counts row 0. Going from 10 rows to 7, old is 11 and rows 8..10 are reported
    // while their texts can still be read; the loop below then does nothing. After a reset old is
    // 0, so row 0 is made as well.
    const int old = m_arrRows.GetSize();
    // Rows added are empty and widen nothing.
    if (n + 1 < old)
        OnRowsGoing(n + 1, old - 1);
    m_arrRows.SetSize(n + 1);
    for (int r = old; r <= n; ++r)
        EmptyRowCells(m_arrRows[r].m_arrCols, r > 0);
    m_nRows = n;
}

void CTableView::EmptyRowCells(CArray<CCol>& cells, BOOL takeSpare)
{
    if (takeSpare && m_nNextSpareRow < m_spareRows.GetSize()) {
        cells = std::move(m_spareRows[m_nNextSpareRow++].m_arrCols);
        // Cutting before clearing saves work on cells that would go anyway. A spare row of 9 cells
        // for 5 columns is cut to 6 and those are cleared; for 12 columns all 9 are cleared and
        // the last SetSize adds 4 more.
        cells.SetSize(std::min(cells.GetSize(), m_nCols + 1));
        for (int c = 0; c < cells.GetSize(); ++c)
            cells[c] = CCol();
    }
    cells.SetSize(m_nCols + 1);
}

BOOL CTableView::SetRowCount(int n)
{
    if (n == m_nRows)
        return TRUE;
    // No columns means no table has been made, so there is nothing to add rows to.
    if (m_nCols == 0)
        return FALSE;
    ResizeRows(n);
    m_bLayoutValid = FALSE;
    CalcColumnWidths(-1, -1, FALSE);
    update();
    return TRUE;
}

int CTableView::InsertRow(int before)
{
    CRow row;
    row.m_arrCols.SetSize(m_nCols + 1);
    // An empty row widens nothing; one put between moves the rows after it.
    if (before < 0) {
        m_arrRows.Add(row);
    } else {
        // Row numbers are array indexes: inserting before row 3 makes the old row 3 row 4, so what
        // is cached from row 3 on no longer fits.
        m_arrRows.InsertAt(before, row);
        m_textExtents.RowsChangedFrom(before);
    }
    ++m_nRows;
    m_bLayoutValid = FALSE;
    update();
    return m_nRows;
}

int CTableView::DeleteRow(int row)
{
    DeleteRows(row < 0 ? m_nRows : row, 1);
    return m_nRows;
}

void CTableView::DeleteRows(int first, int count)
{
    // This must come before RemoveAt, because it reads the texts of the rows that go.
    OnRowsGoing(first, first + count - 1);
    m_arrRows.RemoveAt(first, count);
    m_nRows -= count;
    // m_nRows is already the new count here. With 20 rows, top row 15 and 6 visible, deleting 3
    // leaves 17 - 15 + 1 = 3 visible; a top row past the new end gives 0.
    m_nVisibleRows = std::max(0, std::min(m_nVisibleRows, m_nRows - m_nTopRow + 1));
    m_bLayoutValid = FALSE;
    update();
}

void CTableView::SetColumn(int col, CString heading, CString line2, int span, int minChars)
{
    m_bWidthsValid = FALSE;
    m_bLayoutValid = FALSE;
    // Key, hint, input type, carry and the extra heading lines are left as they were.
    CColumn& column = Column(col);
    column.m_strHeading = heading;
    column.m_strLine2 = line2;
    column.m_nSpan = span;
    column.m_nMinChars = minChars;
}

void CTableView::SetColumnExtraLines(int col, CString line3, CString line4)
{
    CColumn& column = Column(col);
    // The count only grows here, since the column with the most lines decides for the whole
    // heading; ResetTable puts it back to 2.
    m_nHeaderRows = std::max(m_nHeaderRows, line4.IsEmpty() ? 3 : 4);
    column.m_strLine3 = line3;
    column.m_strLine4 = line4;
    m_bLayoutValid = FALSE;
}

void CTableView::SetColumnInputType(int col, int type)
{
    Column(col).m_nInputType = type;
}

void CTableView::SetColumnCarry(int col, BOOL carry)
{
    Column(col).m_bCarry = carry;
}

BOOL CTableView::GetColumnCarry(int col) const
{
    return col >= 1 && col <= m_nCols ? Column(col).m_bCarry : 0;
}

BOOL CTableView::HasCarriedColumn() const
{
    for (int c = 1; c <= m_nCols; ++c)
        if (Column(c).m_bCarry == 1)
            return TRUE;
    return FALSE;
}

void CTableView::SetColumnKey(int col, CString key)
{
    Column(col).m_strKey = key;
}

CString CTableView::GetColumnKey(int col) const
{
    return Column(col).m_strKey;
}

void CTableView::SetColumnHint(int col, CString hint)
{
    Column(col).m_strHint = hint;
}

CString CTableView::GetColumnHint(int col, int row) const
{
    const CString& hint = Column(col).m_strHint;
    // In a table of 10 rows, row 10 is looked up as "|10|" and then as "|-1|", row 9 as "|9|" and
    // then "|-2|". The bars on both sides keep row 1 from matching "|10|".
    for (int number : {row, row - m_nRows - 1}) {
        CString entry;
        entry.Format("|%d|", number);
        const int at = hint.Find(entry);
        if (at >= 0) {
            const int start = at + entry.GetLength();
            const int end = hint.Find('|', start);
            // With the hint "a|3|b|-1|c", row 3 gives "b", the last row gives "c", which has no
            // bar after it, and the other rows fall through to "a".
            return end < 0 ? hint.Mid(start) : hint.Mid(start, end - start);
        }
    }
    const int bar = hint.Find('|');
    return bar < 0 ? hint : hint.Left(bar);
}

void CTableView::SetColumnReadOnly(int col, BOOL protect)
{
    // Only the rows present now are changed; rows added later start protected, as CCol does.
    for (int r = 1; r <= m_nRows; ++r)
        Cell(r, col).m_bProtected = protect;
    update();
}

void CTableView::OnCellTextChanged(int first, int last)
{
    m_textExtents.RowsChanged(first, last);
    // When the widths are already dropped a repaint is due, so filling a table does not ask for
    // one per cell. The extents are told first in either case.
    if (!m_bWidthsValid)
        return;
    m_bWidthsValid = FALSE;
    m_bLayoutValid = FALSE;
    update();
}

void CTableView::OnRowsGoing(int first, int last)
{
    m_textExtents.RowsChangedFrom(first);
    // The widths are dropped only when a row that goes holds a column's widest text. The cells are
    // read through RowCellsOf, since RowCells would report each row as changed.
    if (m_bWidthsValid && m_textExtents.HoldWidest(first, last, m_nCols, [this](int r) { return RowCellsOf(r); })) {
        m_bWidthsValid = FALSE;
        m_bLayoutValid = FALSE;
    }
}

void CTableView::SetCellText(int row, int col, CString text)
{
    Cell(row, col).m_strText = std::move(text);
    OnCellTextChanged(row, row);
}

CString CTableView::GetCellText(int row, int col) const
{
    return Cell(row, col).m_strText;
}

int CTableView::GetDecimals(Quantity quantity) const
{
    switch (quantity) {
    case Quantity::Angle:
        return m_nAngleDecimals;
    case Quantity::Distance:
        return m_nDistanceDecimals;
    case Quantity::Coordinate:
        return m_nCoordDecimals;
    case Quantity::Station:
        return m_nStationDecimals;
    }
    // Reached only by a value outside the listed quantities, which gets the coordinate decimals.
    return m_nCoordDecimals;
}

void CTableView::SetCellDouble(int row, int col, double value, int decimals, BOOL showPlus)
{
    // Spelt straight into the cell: result tables set millions of numbers.
    FormatDoubleInto(Cell(row, col).m_strText, value, decimals, showPlus);
    OnCellTextChanged(row, row);
}

void CTableView::SetCellAngle(int row, int col, double radians, int decimals, BOOL keepSign)
{
    // The cell keeps the text and not the angle, spelt in the unit set at this moment.
    SetCellText(row, col, FormatAngle(radians, m_nAngleUnit, decimals, keepSign));
}

void CTableView::SetCellInt(int row, int col, int value, int width)
{
    FormatIntInto(Cell(row, col).m_strText, value, width);
    OnCellTextChanged(row, row);
}

void CTableView::SetCellReadOnly(int row, int col, BOOL protect)
{
    // Builders protect every cell of tables of many rows, most of them protected already.
    CCol& cell = Cell(row, col);
    if (cell.m_bProtected == protect)
        return;
    cell.m_bProtected = protect;
    update();
}

BOOL CTableView::IsCellReadOnly(int row, int col) const
{
    return Cell(row, col).m_bProtected;
}

CTableView::CCol* CTableView::RowCells(int row)
{
    CCol* const cells = m_arrRows[row].m_arrCols.GetData();
    // The change is reported as the pointer is handed out, not when the cells are written, so the
    // builder must write them before the table is next measured.
    OnCellTextChanged(row, row);
    return cells;
}

CRect CTableView::CellRect(int row, int col) const
{
    const CArray<CRect>& rects = m_arrRows[row].m_arrRects;
    // The bound is the number of rectangles, which is 0 for a row not laid out; the row itself
    // must exist.
    return col >= 0 && col < rects.GetSize() ? rects[col] : CRect();
}

BOOL CTableView::SetCellJoined(int row, int col, BOOL joined)
{
    Cell(row, col).m_bJoined = joined;
    // As for a text: while the widths wait to be found again, the repaint that finds them is due.
    if (m_bWidthsValid)
        update();
    return TRUE;
}

void CTableView::SetHeaderText(int index, CString text)
{
    if (index < 0 || index >= HeaderTextCount)
        throw std::invalid_argument("CTableView::SetHeaderText");
    m_strHeaderTexts[index] = text;
    m_bLayoutValid = FALSE;
    update();
}

CString CTableView::GetHeaderText(int index) const
{
    if (index < 0 || index >= HeaderTextCount)
        throw std::invalid_argument("CTableView::GetHeaderText");
    return m_strHeaderTexts[index];
}

void CTableView::ReplaceHeaderTextByPrefix(CString prefix, CString text)
{
    // A matching text is replaced whole, not just its prefix. An empty prefix matches every text.
    for (CString& header : m_strHeaderTexts)
        if (header.Left(prefix.GetLength()) == prefix)
            header = text;
}

void CTableView::SetTitleNotes(int lines, CString note1, CString note2, CString note3)
{
    m_nNoteLines = std::clamp(lines, 0, 2);
    m_strNotes[0] = note1;
    m_strNotes[1] = note2;
    m_strNotes[2] = note3;
    // The old boxes belong to the old notes, so they are emptied until the next layout.
    m_rectNotes[0].SetRectEmpty();
    m_rectNotes[1].SetRectEmpty();
    m_bLayoutValid = FALSE;
    update();
}

void CTableView::SetErrorText(CString text)
{
    m_strErrorText = text;
    update();
}

void CTableView::SetHintText(CString text)
{
    m_strHintText = text;
    update();
}

void CTableView::SetProgressText(CString text)
{
    if (!m_dlgProgress.HasWindow())
        return;
    m_dlgProgress.SetText(text);
    // Painted at once, because update() would wait for the event loop, which does not run during a
    // long step.
    m_dlgProgress.repaint();
}

int CTableView::SetFontHeight(int textHeight, double printTextHeightMm)
{
    const int previous = m_nTextHeight;
    m_nTextHeight = textHeight;
    // A text height of 12 gives 20.01, cut to a row height of 20, and below 16.01, cut to a title
    // font of 16.
    m_nRowHeight = static_cast<int>(1.5 * textHeight + 2.01);
    m_nDataTop = (m_nHeaderLines + 4) * m_nRowHeight + 2 * g_nRowHeight;
    m_fontRegular.DeleteObject();
    m_fontRegular.CreateFont(textHeight, (textHeight + 1) / 2, 0, 0, FW_NORMAL, 0, 0, 0,
                             DEFAULT_CHARSET, "");
    // The measurer belongs to one font, so it is made anew whenever the regular font is.
    m_textWidths.emplace(m_fontRegular.ToQFont());
    m_fontTitle.DeleteObject();
    m_fontTitle.CreateFont(static_cast<int>(1.25 * textHeight + 1.01), 0, 0, 0, FW_HEAVY, 0, 0, 0,
                           DEFAULT_CHARSET, "");
    if (m_nRows > 0) {
        m_bWidthsValid = FALSE;
        CalcColumnWidths(-1, -1, FALSE);
        update();
    }
    m_dPrintTextHeight = printTextHeightMm;
    return previous;
}

void CTableView::SetEditMode(BOOL readOnly, BOOL titleFixed, BOOL headerFooterFixed)
{
    m_bReadOnly = readOnly;
    m_bTitleFixed = titleFixed;
    m_bHeaderFooterFixed = headerFooterFixed;
    m_crBackground = readOnly ? RGB(255, 255, 255) : GetSysColor(COLOR_BTNFACE);
    // Needs the new m_crBackground, which it hands to the error window.
    OnCtlColor(m_pErrorWindow);
    update();
}

BOOL CTableView::SetItemRow(int item, int row)
{
    // Items may come in any order, so the list grows to reach the index. ResetTable empties it, so
    // item rows are set after the table is made.
    if (item >= m_arrItemRows.GetSize())
        m_arrItemRows.SetSize(item + 1);
    m_arrItemRows[item] = row;
    return TRUE;
}

void CTableView::SetPointColumns(int name, int offset, int x, int y, int h, int code, int c7,
                                 int c8, int c9)
{
    const int columns[PointColumnCount] = {name, offset, x, y, h, code, c7, c8, c9};
    std::copy(std::begin(columns), std::end(columns), m_nPointColumns);
}

void CTableView::ShowGraphicsButtons(int mode)
{
    m_nGraphicsButtons = mode;
    ApplyGraphicsButtons();
    for (CDrawView* view : {g_pDrawView, g_pDrawView2})
        if (view)
            view->ShowSwitchButtons(mode);
}

void CTableView::ResetInPlaceCombo(const CStringArray& choices)
{
    if (m_wndInPlaceCombo.HasWindow())
        m_wndInPlaceCombo.BeginEditList(-1, -10, CString(), choices);
}

CString CTableView::GetSignOffLine() const
{
    // Empty texts still leave their commas, so there are always eleven separators and
    // SetSignOffValue finds each text at its index.
    CString line = kSignOffKey;
    for (int i = 0; i < HeaderTextCount; ++i) {
        if (i > 0)
            line += ",";
        line += m_strHeaderTexts[i];
    }
    return line;
}

void CTableView::SetSignOffValue(const CString& value)
{
    int start = 0;
    // A start equal to the length still counts, so a closing comma yields an empty text: "A,B,"
    // sets texts 0, 1 and 2 to "A", "B" and nothing. Texts after the last field keep their values,
    // and fields past the twelfth are ignored.
    for (int i = 0; i < HeaderTextCount && start <= value.GetLength(); ++i) {
        const int comma = value.Find(',', start);
        const int end = comma < 0 ? value.GetLength() : comma;
        SetHeaderText(i, value.Mid(start, end - start));
        start = end + 1;
    }
}
