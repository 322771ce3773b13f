/*
 * Keeps the whole content of a report grid in its own row array and tells the list control only
 * how many rows there are. Column 0 stays outside the data: text export, import, sorting and the
 * blank test start at column 1. Unless its rows are fixed, a grid ends in one blank row, which the
 * data loops leave out. Cell selection is a pair of flag arrays, one for rows and one for columns,
 * that must follow the sizes of the table. Changes of the current cell and of the rows reach the
 * parent window through SendNotice.
 */
#include "table/list_ex.h"

#include "geometry/number_text.h"
#include "app/data_view_font.h"
#include "model/kept_columns.h"
#include "table/cell_input.h"

#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <utility>
#include <string>
#include <utility>

// Both arrays grow together, so the id and the text of an entry share one index.
void CListEx::CColAttrib::AddMenuItem(int id, CString text)
{
    m_arrMenuId.Add(id);
    m_arrMenuText.Add(text);
}

void CListEx::CColAttrib::SetSubColumns(const CArray<CColAttrib>& subColumns)
{
    m_arrSubCol.RemoveAll();
    if (subColumns.IsEmpty())
        return;
    for (const CColAttrib& source : subColumns) {
        // Just title, type, choices, tip and width are carried over; a source's hint, menu and own
        // sub columns are not. A width of 40 becomes 75, one of 120 stays.
        CColAttrib column;
        column.m_strTitle = source.m_strTitle;
        column.m_nType = source.m_nType;
        column.m_arrChoices = source.m_arrChoices;
        column.m_strTip = source.m_strTip;
        column.m_nWidth = std::max(source.m_nWidth, 75);
        m_arrSubCol.Add(column);
    }
    AddMenuItem(ID_INPUT_FROM_DIALOG, "从对话框输入");
}

CListEx::CListEx() : CListCtrl(nullptr, LVS_REPORT | LVS_OWNERDATA)
{
    // In report view the height of the small image list sets the row height, so this
    // one-pixel-wide list serves as the row spacer. SetRowHeight replaces it.
    m_imgRowHeight.Create(1, 18, ILC_COLOR4, 0, 0);
    Reset();
    QObject::connect(&m_dragTimer, &QTimer::timeout, this, [this] { OnTimer(DRAG_TIMER); });
    // The cell tips follow the pointer without a button held.
    viewport()->setMouseTracking(true);
    // Scrolling takes the focus to the grid, ending an edit; the header picture follows the
    // horizontal position.
    QObject::connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { setFocus(); });
    QObject::connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this, [this] { setFocus(); });
}

CListEx::~CListEx() = default;

void CListEx::PreSubclassWindow()
{
    CListCtrl::PreSubclassWindow();
    LOGFONT logFont;
    // A font given earlier through SetFont wins over the parent's. Font heights may be negative,
    // which in a LOGFONT means character height, hence the absolute value.
    if (!m_pFont && GetWindowFont(GetParent(), &logFont)) {
        m_nFontHeight = std::abs(static_cast<int>(logFont.lfHeight));
        m_fontFromParent.DeleteObject();
        m_fontFromParent.CreateFontIndirect(logFont);
        m_pFont = &m_fontFromParent;
    }
    SetImageList(&m_imgRowHeight, LVSIL_SMALL);
    m_wndToolTip.Create(this);
    SubclassHeader(&m_wndHeader);
    SetWindowFont(&m_wndHeader, m_pFont);
    // A font height of 12 gives a header of 24 pixels; FitColumnWidths uses the same formula.
    m_wndHeader.m_nHeight = static_cast<int>(1.5 * m_nFontHeight + 6);
    m_wndHeader.installEventFilter(this);
}

// Returns a reference in all cases, to a shared empty text when the cell is out of range or its
// row's list is shorter than the column count. A reference to a real cell must not be kept across
// a change of the rows.
const CString& CListEx::GetCellText(int row, int col) const
{
    static const CString empty;
    if (row < 0 || row >= GetRowCount() || col < 0 || col >= m_nColCount)
        return empty;
    // Checked above: stores read every cell of large tables through here.
    const CStringArray& texts = m_arrItems.GetData()[row].m_arrText;
    return col < texts.GetSize() ? texts.GetData()[col] : empty;
}

// Stores the text as given: no column rule is applied, no undo step recorded and no notice sent. A
// row's list grows up to the written column when it is shorter.
BOOL CListEx::SetCellText(int row, int col, CString text)
{
    if (row < 0 || row >= GetRowCount() || col < 0 || col >= m_nColCount)
        return FALSE;
    CStringArray& texts = m_arrItems[row].m_arrText;
    if (col >= texts.GetSize())
        texts.SetSize(col + 1);
    texts[col] = std::move(text);
    Invalidate();
    return TRUE;
}

// Returns whether the column accepts the text. A column without attributes accepts any text.
bool CListEx::TakeColumnText(int col, CString& text) const
{
    if (col < 0 || col >= m_arrColAttrib.GetSize())
        return true;
    const CColAttrib& column = m_arrColAttrib[col];
    // Judged before the heading is asked of the header: imports judge every field of a file.
    if (::TakesPlainNumber(column.m_nType, text.view()))
        return true;
    return TakeCellText(column.m_nType, GetColumnTitle(col), column.m_arrChoices, text);
}

bool CListEx::TakesPlainNumber(int col, std::string_view text, double& value) const
{
    return col >= 0 && col < m_arrColAttrib.GetSize() && ::TakesPlainNumber(m_arrColAttrib[col].m_nType, text, value);
}

// An empty result means the text was accepted; otherwise it is the message naming the text and the
// column.
CString CListEx::RefusalOfFileText(int col, CString& text) const
{
    return TakeColumnText(col, text) ? CString() : FileTextRefusal(col, text);
}

CCellTextRule CListEx::ColumnTextRule(int col) const
{
    if (col < 0 || col >= m_arrColAttrib.GetSize())
        return CCellTextRule();
    const CColAttrib& column = m_arrColAttrib[col];
    return CCellTextRule(column.m_nType, GetColumnTitle(col), column.m_arrChoices);
}

CString CListEx::FileTextRefusal(int col, const CString& text) const
{
    // A refused text is left as it was.
    return "“" + text + "”不符合“" + GetColumnTitle(col) + "”列的输入要求";
}

bool CListEx::PutCellText(int row, int col, CString text, CRefusedCells& refused)
{
    if (!TakeColumnText(col, text)) {
        // The index is valid here: a refusal can come only from a column that has attributes, as
        // TakeColumnText accepts everything for the others.
        refused.Add(row, GetColumnTitle(col), text, m_arrColAttrib[col].m_nType == 10);
        return false;
    }
    return SetCellText(row, col, std::move(text));
}

CString CListEx::GetCellHint(int row, int col) const
{
    // The blank row of a growing grid has no hints.
    const int dataRows = m_bFixedRows ? GetRowCount() : GetRowCount() - 1;
    if (row < 0 || col < 0 || row >= dataRows)
        return CString();
    // A hint set on the cell itself goes before the one of its column.
    const CStringArray& hints = m_arrItems[row].m_arrHint;
    if (col < hints.GetSize() && !hints[col].IsEmpty())
        return hints[col];
    if (col >= m_arrColAttrib.GetSize())
        return CString();
    const CString& hint = m_arrColAttrib[col].m_strHint;
    // "Same as above" has no row above it in row 0.
    if (row == 0 && hint == "同上")
        return CString();
    return hint;
}

BOOL CListEx::SetCellHint(int row, int col, CString hint)
{
    if (row < 0 || row >= GetRowCount() || col < 0 || col >= m_nColCount)
        return FALSE;
    CStringArray& hints = m_arrItems[row].m_arrHint;
    if (col >= hints.GetSize())
        hints.SetSize(col + 1);
    hints[col] = std::move(hint);
    return TRUE;
}

// Sets the number of rows and brings the control's count and the row flags along. Going to 0 puts
// the rows in the spare store, while a smaller cut drops the surplus. Growing from 5 to 8 empties
// rows 5, 6 and 7, because rows taken from the spare store may still hold their former texts.
void CListEx::SetRowCount(int n)
{
    const int old = GetRowCount();
    if (n == 0) {
        SpareRows();
    } else if (n < old) {
        m_arrItems.SetSize(n);
    } else {
        GrowRows(n);
        for (int row = old; row < n; ++row)
            EmptiedRow(m_arrItems[row], m_nColCount);
    }
    SetItemCount(n);
    m_arrRowSel.SetSize(n);
}

void CListEx::SpareRows()
{
    SpareItems(m_arrItems);
}

// Moves the rows of items to the spare store and leaves items empty. With 1000 rows in items and 3
// spare, the two arrays change places first and just 3 rows are moved.
void CListEx::SpareItems(CArray<CItem>& items)
{
    // The fewer rows are moved.
    if (items.GetSize() > m_spareItems.GetSize())
        std::swap(items, m_spareItems);
    for (CItem& item : items)
        m_spareItems.Add(std::move(item));
    items.RemoveAll();
}

// Adds rows without clearing them; SetRowCount empties them afterwards. Growing from 2 to 10 with
// 5 spare rows takes those 5 and lets SetSize create the other 3.
void CListEx::GrowRows(int n)
{
    const int old = GetRowCount();
    if (n <= old)
        return;
    const int spare = m_spareItems.GetSize();
    const int taken = std::min(n - old, spare);
    // An empty grid that needs the entire spare store takes the array over in one swap.
    if (old == 0 && taken == spare) {
        std::swap(m_arrItems, m_spareItems);
    } else {
        m_arrItems.Reserve(n);
        // Taken from the end, so that the store can then simply be cut to its remaining size.
        for (int k = 1; k <= taken; ++k)
            m_arrItems.Add(std::move(m_spareItems[spare - k]));
        m_spareItems.SetSize(spare - taken);
    }
    m_arrItems.SetSize(n);
}

// Borrows the grid's spare rows for as long as this object lives; the destructor gives back what
// is left, so the grid must outlive it. Without a grid it starts with no rows.
CListEx::CNewRows::CNewRows(int width, CListEx* grid) : m_pGrid(grid), m_nWidth(std::max(width, 0))
{
    if (grid)
        std::swap(m_items, grid->m_spareItems);
}

// The source loses its grid pointer, so only the new object returns rows to the grid.
CListEx::CNewRows::CNewRows(CNewRows&& other) noexcept
    : m_pGrid(std::exchange(other.m_pGrid, nullptr)), m_nWidth(other.m_nWidth),
      m_items(std::move(other.m_items)), m_nCount(std::exchange(other.m_nCount, 0))
{
}

CListEx::CNewRows::~CNewRows()
{
    if (m_pGrid)
        m_pGrid->SpareItems(m_items);
}

// Writes the made rows from row first on and ends the table after them, plus the blank row of a
// growing grid; old rows further down are cut off. With 5 rows, first 3 and 4 made rows, end is 7
// and total 8: two made rows are merged into rows 3 and 4, two are appended as 5 and 6, and row 7
// is the blank one. first must not exceed the row count, since new rows are appended at the end.
void CListEx::WriteRowsFrom(int first, CNewRows&& rows)
{
    const int old = GetRowCount();
    const int count = rows.m_nCount;
    const int end = first + count;
    const int total = end + (m_bFixedRows ? 0 : 1);
    CArray<CItem>& made = rows.m_items;
    // The rows made for rows already there.
    const int over = std::clamp(old - first, 0, count);
    for (int k = 0; k < over; ++k) {
        CStringArray& texts = made[k].m_arrText;
        CStringArray& cells = m_arrItems[first + k].m_arrText;
        const int width = std::min(texts.GetSize(), m_nColCount);
        if (cells.GetSize() < width)
            cells.SetSize(width);
        // An empty made text leaves the existing cell as it is.
        for (int col = 0; col < width; ++col)
            if (!texts[col].IsEmpty())
                cells[col] = std::move(texts[col]);
    }
    if (first == 0 && old <= count) {
        // The rows made become the grid's, those already there put in their places: imports
        // write a hundred thousand rows at once into a grid of one.
        for (int row = 0; row < old; ++row)
            std::swap(m_arrItems[row], made[row]);
        // After this made holds the grid's former array, and m_arrItems may have more rows than
        // were filled, left from the spare store. Those from total on go back to made, to be
        // spared again by its destructor.
        std::swap(m_arrItems, made);
        for (int row = total; row < m_arrItems.GetSize(); ++row)
            made.Add(std::move(m_arrItems[row]));
        m_arrItems.SetSize(total);
        // The row after the made ones may be such a leftover with old text in it.
        if (total > count)
            EmptiedRow(m_arrItems[count], m_nColCount);
    } else if (total <= old) {
        // Here the written rows all lay within the old ones and are already merged, so only the
        // end is cut.
        m_arrItems.SetSize(total);
    } else {
        m_arrItems.Reserve(total);
        for (int k = over; k < count; ++k)
            m_arrItems.Add(std::move(made[k]));
        made.RemoveAt(over, count - over);
        m_arrItems.SetSize(total);
    }
    rows.m_nCount = 0;
    // Rows that are new to the table are brought to the full column count; those already there
    // keep their length.
    for (int row = old; row < total; ++row)
        if (m_arrItems[row].m_arrText.GetSize() != m_nColCount)
            m_arrItems[row].m_arrText.SetSize(m_nColCount);
    SetItemCount(total);
    m_arrRowSel.SetSize(total);
    Invalidate();
}

// Leaves not even the blank row, and KeepOneBlankRow adds none to a table without rows.
BOOL CListEx::DeleteAllRows()
{
    SetRowCount(0);
    return TRUE;
}

// Puts text into column 0 of a new row and returns the index used; a row beyond the end is
// appended. The grid must have at least one column, as cell 0 is written unconditionally.
int CListEx::InsertRow(int row, CString text)
{
    const int r = std::min(row, GetRowCount());
    CItem item;
    item.m_arrText.SetSize(m_nColCount);
    item.m_arrText[0] = text;
    m_arrItems.InsertAt(r, item);
    m_arrRowSel.InsertAt(r, 0);
    SetItemCount(GetRowCount());
    Invalidate();
    return r;
}

BOOL CListEx::DeleteItem(int row)
{
    if (row < 0 || row >= GetRowCount())
        return FALSE;
    // The flags may be shorter than the table, and RemoveAt below needs an entry for this row.
    m_arrRowSel.SetSize(GetRowCount());
    CListCtrl::DeleteItem(row);
    m_arrRowSel.RemoveAt(row);
    m_arrItems.RemoveAt(row);
    // The row that moved up becomes current. Deleting the last of 5 rows makes row 3 current,
    // deleting the only row gives -1.
    m_nCurRow = std::min(row, GetRowCount() - 1);
    return TRUE;
}

// Marks the rows first and then closes the gaps in one pass, so the list may be unsorted and may
// hold duplicates or numbers out of range. Removing 1 and 3 from 5 rows moves row 2 to 1 and row 4
// to 2. The current row keeps its number unless that now lies past the end.
void CListEx::DeleteRows(const CArray<int>& rows)
{
    const int n = GetRowCount();
    std::vector<bool> doomed(n, false);
    for (int row : rows)
        if (row >= 0 && row < n)
            doomed[row] = true;
    m_arrRowSel.SetSize(n);
    int kept = 0;
    for (int row = 0; row < n; ++row) {
        if (doomed[row])
            continue;
        if (kept != row) {
            m_arrItems[kept] = std::move(m_arrItems[row]);
            m_arrRowSel[kept] = m_arrRowSel[row];
        }
        ++kept;
    }
    m_arrItems.SetSize(kept);
    m_arrRowSel.SetSize(kept);
    SetItemCount(kept);
    m_nCurRow = std::min(m_nCurRow, kept - 1);
}

BOOL CListEx::IsRowEmpty(int row) const
{
    for (int col = 1; col < m_nColCount; ++col)
        if (!GetCellText(row, col).IsEmpty())
            return FALSE;
    return TRUE;
}

// Unlike IsRowEmpty, ignores columns of edit kind 0 and 4: a row with text only in those still
// counts as blank.
bool CListEx::IsRowBlank(int row) const
{
    for (int col = 1; col < m_nColCount; ++col) {
        const int kind = GetColumnEditKind(col);
        if (kind != 0 && kind != 4 && !GetCellText(row, col).IsEmpty())
            return false;
    }
    return true;
}

// Brings a growing grid to exactly one blank row at its end. If rows 3, 4 and 5 of 6 are blank,
// first becomes 3 and surplus 2, so rows 3 and 4 go and the last one stays as row 3. If the last
// row has data, a new row is appended.
void CListEx::KeepOneBlankRow()
{
    if (m_bFixedRows)
        return;
    const int n = GetRowCount();
    if (GetItemCount() != n)
        SetItemCount(n);
    if (n == 0)
        return;
    if (!IsRowBlank(n - 1)) {
        InsertRow(n, CString());
    } else {
        int first = n - 1;
        while (first > 0 && IsRowBlank(first - 1))
            --first;
        const int surplus = n - 1 - first;
        if (surplus > 0) {
            m_arrItems.RemoveAt(first, surplus);
            // The flag array can be shorter than the table, so no more is removed than it holds.
            if (first < m_arrRowSel.GetSize())
                m_arrRowSel.RemoveAt(first, std::min(surplus, m_arrRowSel.GetSize() - first));
        }
        SetItemCount(GetRowCount());
    }
    Invalidate();
}

int CListEx::InsertColumn(int col, LPCTSTR heading, int format, int width, int subItem)
{
    m_nColCount = std::max(col + 1, m_nColCount);
    m_arrColSel.SetSize(m_nColCount);
    m_arrColSel.InsertAt(col, 0);
    if (m_arrColAttrib.GetSize() < m_nColCount)
        m_arrColAttrib.SetSize(m_nColCount);
    const int result = CListCtrl::InsertColumn(col, heading, format, width, subItem);
    // Only the title and width of the attributes are written; a type or choices already set for
    // this index stay.
    m_arrColAttrib[col].m_strTitle = heading;
    m_arrColAttrib[col].m_nWidth = width;
    HDITEM item;
    item.mask = HDI_FORMAT;
    // The format is read first so that the owner-draw bit is added to the existing alignment bits.
    if (GetHeaderCtrl()->GetItem(col, &item)) {
        item.fmt |= HDF_OWNERDRAW;
        GetHeaderCtrl()->SetItem(col, &item);
    }
    for (CItem& row : m_arrItems)
        if (row.m_arrText.GetSize() < m_nColCount)
            row.m_arrText.SetSize(m_nColCount);
    return result;
}

// More than a getter: it refreshes m_nColCount from the header, the limit that GetCellText and
// SetCellText check columns against.
int CListEx::GetColumnCount()
{
    m_nColCount = GetHeaderCtrl()->GetItemCount();
    return m_nColCount;
}

CString CListEx::GetColumnTitle(int col) const
{
    // Asked for every field an import judges: taken as the header holds it.
    return GetHeaderCtrl()->GetItemText(col);
}

// Changes the header's text, which GetColumnTitle reads back; the title in the column attributes
// stays.
BOOL CListEx::SetColumnTitle(int col, CString title)
{
    HDITEM item;
    item.mask = HDI_TEXT;
    item.pszText = title.GetBuffer();
    const BOOL set = GetHeaderCtrl()->SetItem(col, &item);
    title.ReleaseBuffer();
    return set;
}

// The order of the tests decides. Types below 9 other than 13 give 1 even with choices; from 9 on,
// choices give 2 before the type is looked at, so type 11 gives 3 only without them. Kind 0 makes
// a column's cells uneditable in IsCellEditable. The column must have attributes.
int CListEx::GetColumnEditKind(int col) const
{
    const CColAttrib& column = m_arrColAttrib[col];
    const int type = column.m_nType;
    if (type == 13)
        return 0;
    if (type < 9)
        return 1;
    if (!column.m_arrChoices.IsEmpty() || type == 9 || type == 10)
        return 2;
    if (type == 11)
        return 3;
    if (type == 20 || type == 21 || type == 22)
        return 4;
    return 0;
}

// Shares the width among the columns by weight, no column getting less than its heading needs.
// With 600 pixels to share, weights adding up to 300 and font height 12, the cap is about 2.67 and
// unit is 2, so weight 100 gets 200 pixels. A heading of length 8 needs 12 * 8 / 2 + 6 = 54. Below
// two columns only the heights are set.
void CListEx::FitColumnWidths()
{
    SetRedraw(FALSE);
    m_wndToolTip.hide();
    const int columns = GetColumnCount();
    if (columns >= 2) {
        int weights = 0;
        for (int col = 0; col < columns && col < m_arrColAttrib.GetSize(); ++col)
            weights += m_arrColAttrib[col].m_nWidth;
        const double cap = std::max(2.0, m_nFontHeight / 4.5);
        // Without any weight every column takes its heading's width.
        double unit = weights > 0 ? (width() - (g_nRowHeight + 2)) / static_cast<double>(weights) : 0.0;
        unit = std::min(unit, cap);
        for (int col = 0; col < columns; ++col) {
            const int weight = col < m_arrColAttrib.GetSize() ? m_arrColAttrib[col].m_nWidth : 0;
            const int headingWidth = m_nFontHeight * GetColumnTitle(col).GetLength() / 2 + 6;
            SetColumnWidth(col, std::max(static_cast<int>(weight * unit), headingWidth));
        }
    }
    SetRowHeight(static_cast<int>(1.5 * m_nFontHeight + 2));
    m_wndHeader.m_nHeight = static_cast<int>(1.5 * m_nFontHeight + 6);
    SetRedraw(TRUE);
}

void CListEx::EnsureColumnVisible(int col)
{
    const int columns = GetHeaderCtrl()->GetItemCount();
    if (col < 0 || col >= columns)
        return;
    // Columns can be displayed in another order than their indexes, so the left edge is summed
    // over the display order.
    std::vector<int> order(columns);
    GetColumnOrderArray(order.data(), columns);
    CRect bounds;
    GetItemRect(0, &bounds, LVIR_BOUNDS);
    int x = bounds.left;
    for (int i = 0; i < columns && order[i] != col; ++i)
        x += GetColumnWidth(order[i]);
    const int w = GetColumnWidth(col);
    CRect client;
    GetClientRect(&client);
    if (x >= 0 && x + w <= client.right)
        return;
    // Row 0's left bound already includes the scroll position, so x is the distance that brings
    // the column to the left edge; a column hidden on the left has a negative x and scrolls back.
    Scroll(CSize(x, 0));
}

void CListEx::AddNoEditCell(int row, int col)
{
    CNoEditCell cell;
    cell.m_nRow = row;
    cell.m_nCol = col;
    m_arrNoEdit.Add(cell);
}

BOOL CListEx::IsCellEditable(int row, int col) const
{
    if (GetColumnEditKind(col) == 0)
        return FALSE;
    const int rows = GetRowCount();
    for (const CNoEditCell& cell : m_arrNoEdit) {
        // A negative row counts from the end: in a table of 10 rows, -1 protects row 9 and keeps
        // doing so as the table grows.
        const int protectedRow = cell.m_nRow < 0 ? rows + cell.m_nRow : cell.m_nRow;
        if (cell.m_nCol == col && protectedRow == row)
            return FALSE;
    }
    return TRUE;
}

// Makes the cell current, scrolls it into view and sends the notice even when the row is
// unchanged. A negative col keeps the current column.
BOOL CListEx::SetCurCell(int row, int col)
{
    m_nCurRow = row;
    if (row != m_nNotifiedRow)
        Invalidate();
    if (col >= 0)
        m_nCurCol = col;
    EnsureVisible(row, FALSE);
    EnsureColumnVisible(col);
    m_nNotifiedRow = row;
    SendNotice(NOTIFY_CUR_ROW_CHANGED);
    return TRUE;
}

// Both ends are included, may come in either order and are clipped to the array: 5 and 2 set the
// flags 2 to 5.
void CListEx::SetFlags(CArray<BYTE>& flags, int first, int last, bool selected)
{
    if (first > last)
        std::swap(first, last);
    for (int i = std::max(first, 0); i <= last && i < flags.GetSize(); ++i)
        flags[i] = selected ? 1 : 0;
}

// A cell is selected when its row and its column are both flagged, so a selection is always whole
// rows crossed with whole columns. m_nSelMode is 0 for one cell, 1 for rows, 2 for columns, 4 for
// a block and 7 for everything. Flag 4 extends the selection, flag 8 toggles and yields to 4,
// neither starts a new one. Column 0 stands for a whole row, a negative row for a whole column,
// both together for the full table. Returns FALSE when nothing was done.
BOOL CListEx::SelectCells(int row, int col, UINT flags)
{
    const int n = GetRowCount();
    const int m = GetColumnCount();
    if (n < 1)
        return FALSE;
    // A current row at or past the end (rows were removed) is no row.
    if (m_nCurRow >= n)
        m_nCurRow = 0;
    m_arrRowSel.SetSize(n);
    m_arrColSel.SetSize(m);
    const bool extend = (flags & 4) != 0;
    const bool toggle = !extend && (flags & 8) != 0;

    if (col < 0 || row > n - 1 || col > m - 1) {
        // Outside the grid: the current cell stands in, unless the selection was to grow.
        if (extend || toggle || m_nCurRow < 0)
            return FALSE;
        row = m_nCurRow;
        col = std::max(m_nCurCol, 1);
        m_nSelMode = 0;
    } else if (row < 0) {
        if (col == 0) {
            m_nSelMode = 7;
            m_nAnchorRow = -1;
            m_nAnchorCol = -1;
            SetFlags(m_arrRowSel, 0, n - 1, true);
            SetFlags(m_arrColSel, 0, m - 1, true);
            SetCurCell(0, 1);
            Invalidate();
            return TRUE;
        }
        m_nSelMode = 2;
    }

    // Selecting everything also flags column 0; other selections leave it out.
    SetFlags(m_arrColSel, 0, 0, false);
    if (extend) {
        // Extending to the same cell again, as a drag within one cell would, needs no work.
        if (m_nAnchorRow == row && m_nAnchorCol == col)
            return FALSE;
        if (row == m_nCurRow && col == m_nCurCol)
            m_nSelMode = 0;
        if (m_nSelMode == 1 || col == 0) {
            // The current row is the fixed end and the anchor the moving one. With current row 2
            // and anchor 6, extending to 4 clears 2 to 6 and then sets 2 to 4; without the
            // clearing a selection could not shrink.
            m_nSelMode = 1;
            if (m_nCurRow < 0)
                m_nCurRow = row;
            else if (m_nAnchorRow >= 0)
                SetFlags(m_arrRowSel, m_nAnchorRow, m_nCurRow, false);
            SetFlags(m_arrRowSel, row, m_nCurRow, true);
            m_nAnchorRow = row;
        } else if (m_nSelMode == 2) {
            if (m_nCurCol < 1)
                m_nCurCol = col;
            else if (m_nAnchorCol >= 0)
                SetFlags(m_arrColSel, m_nAnchorCol, m_nCurCol, false);
            SetFlags(m_arrColSel, col, m_nCurCol, true);
            m_nAnchorCol = col;
        } else {
            // A block applies the same clear and set to rows and columns separately, around the
            // current cell.
            m_nSelMode = 4;
            if (m_nCurRow < 0 || m_nCurCol < 1) {
                SetCurCell(row, col);
            } else {
                if (m_nAnchorRow >= 0)
                    SetFlags(m_arrRowSel, m_nAnchorRow, m_nCurRow, false);
                SetFlags(m_arrRowSel, row, m_nCurRow, true);
                m_nAnchorRow = row;
                if (m_nAnchorCol >= 0)
                    SetFlags(m_arrColSel, m_nAnchorCol, m_nCurCol, false);
                SetFlags(m_arrColSel, col, m_nCurCol, true);
                m_nAnchorCol = col;
            }
        }
    } else if (toggle) {
        bool columnPicked = false;
        // Without an anchor, a later extension clears no earlier span before setting its own.
        m_nAnchorRow = -1;
        m_nAnchorCol = -1;
        // In row mode the current row cannot be toggled off, and the same holds for the current
        // column in column mode.
        if (m_nSelMode == 1) {
            if (row != m_nCurRow)
                m_arrRowSel[row] = m_arrRowSel[row] ? 0 : 1;
            else
                m_arrRowSel[row] = 1;
        } else if (col == 0) {
            m_nSelMode = 1;
            m_arrRowSel[row] = 1;
        } else if (m_nSelMode != 2) {
            if (row < 0) {
                m_nSelMode = 2;
                m_nCurCol = col;
                m_arrColSel[col] = 1;
                columnPicked = true;
            } else {
                m_arrRowSel[row] = 1;
            }
        } else if (col != m_nCurCol) {
            if (!m_arrColSel[col]) {
                m_arrColSel[col] = 1;
                m_nCurCol = col;
            } else {
                m_arrColSel[col] = 0;
            }
        } else {
            m_arrColSel[col] = 1;
        }
        // Row 0 behaves like every other row: the toggled cell becomes current.
        if (!columnPicked && row >= 0 && m_arrRowSel[row])
            SetCurCell(row, col);
    } else if (row >= 0) {
        SetFlags(m_arrRowSel, 0, n - 1, false);
        m_arrRowSel[row] = 1;
        if (col != 0) {
            m_nSelMode = 0;
            m_nAnchorRow = row;
            m_nAnchorCol = col;
            SetFlags(m_arrColSel, 0, m - 1, false);
            m_arrColSel[col] = 1;
        } else {
            m_nSelMode = 1;
            m_nAnchorRow = -1;
            m_nAnchorCol = -1;
        }
        SetCurCell(row, col);
    } else {
        m_nSelMode = 2;
        SetFlags(m_arrColSel, 1, m - 1, false);
        m_arrColSel[col] = 1;
        SetFlags(m_arrRowSel, 0, n - 1, true);
        m_nCurCol = col;
    }

    // Completes the flags of whole rows and columns: row mode flags each column from 1 on, column
    // mode flags each row and makes the cell in row 0 current, which also notifies the parent.
    if (m_nSelMode == 1 && m_nCurRow >= 0) {
        m_nCurCol = 1;
        SetFlags(m_arrColSel, 1, m - 1, true);
    } else if (m_nSelMode == 2 && m_nCurCol >= 0) {
        SetCurCell(0, col);
        SetFlags(m_arrRowSel, 0, n - 1, true);
    }
    Invalidate();
    return TRUE;
}

// Checks against the flag arrays' own sizes, as they can differ from the table's until SelectCells
// resizes them.
BOOL CListEx::IsCellSelected(int row, int col) const
{
    if (row < 0 || col < 0 || row >= m_arrRowSel.GetSize() || col >= m_arrColSel.GetSize())
        return FALSE;
    return m_arrRowSel[row] && m_arrColSel[col];
}

// Returns a bit mask. In a growing grid of 6 rows, whose row 5 is the blank one, bit 4 is set for
// current rows 1 to 4 and bit 8 for rows 0 to 3. Bits 16 and 32 tell whether the undo list has an
// entry before or after the current position.
UINT CListEx::GetEnabledCommands()
{
    const int rows = GetRowCount();
    const int columns = GetColumnCount();
    UINT commands = 0;
    if (!m_bFixedRows && m_nCurRow >= 1 && m_nCurRow < rows - 1)
        commands |= 4;
    if (!m_bFixedRows && m_nCurRow >= 0 && m_nCurRow < rows - 2)
        commands |= 8;
    if (m_nUndoPos > 0 && columns >= 2)
        commands |= 16;
    if (!m_arrUndo.IsEmpty() && m_nUndoPos < m_arrUndo.GetSize() - 1 && columns >= 2)
        commands |= 32;
    return commands;
}

void CListEx::Reset()
{
    m_nCurRow = -1;
    m_nNotifiedRow = -1;
    m_nCurCol = -1;
    m_nFirstRowNumber = 1;
    m_rcTipCell.SetRectEmpty();
    m_bFixedRows = FALSE;
    m_arrRowSel.RemoveAll();
    m_arrColSel.RemoveAll();
    m_nAnchorRow = -1;
    m_nAnchorCol = -1;
    m_arrNoEdit.RemoveAll();
    m_arrChangedRows.RemoveAll();
    // From the last column down, so that the remaining indexes stay valid while columns disappear.
    for (int col = GetHeaderCtrl()->GetItemCount() - 1; col >= 0; --col)
        DeleteColumn(col);
    SetItemCount(0);
    HideCalcDlg();
    m_nColCount = 0;
    // The rows are kept as spares, so the next filling can reuse their storage. The font is left
    // alone by a reset.
    SpareRows();
    m_arrColAttrib.RemoveAll();
    m_nClickState = 0;
    m_nUndoPos = -1;
    m_arrUndo.RemoveAll();
}

// Joins the cells from column 1 on, without the trailing blank row. Rows a, b and c, empty give
// "a,b;c," with ; and , as separators. Separators inside a cell are not escaped, so they must not
// occur in the texts. An empty growing grid yields rows = -1, which the loops skip.
CString CListEx::GetTableText(char rowSep, char cellSep)
{
    KeepOneBlankRow();
    const int rows = m_bFixedRows ? GetRowCount() : GetRowCount() - 1;
    const int columns = GetColumnCount();
    // The text is sized from its first rows, so that a large table is rarely copied again as
    // it grows, and the cells are read only once.
    const int sampled = std::min(rows, 64);
    size_t sampleLength = 0;
    for (int row = 0; row < sampled; ++row)
        for (int col = 1; col < columns; ++col)
            sampleLength += GetCellText(row, col).GetLength() + 1;
    std::string text;
    // If 64 sampled rows take 640 bytes, 1000 rows reserve 10 * 1000 * 9 / 8 + 64 = 11314.
    if (sampled > 0)
        text.reserve(sampleLength / sampled * rows * 9 / 8 + 64);
    for (int row = 0; row < rows; ++row) {
        if (row > 0)
            text += rowSep;
        for (int col = 1; col < columns; ++col) {
            if (col > 1)
                text += cellSep;
            text += GetCellText(row, col).view();
        }
    }
    return CString(text);
}

// Replaces all rows by the split text, the counterpart of GetTableText. FALSE means the text was
// empty and the table was cleared. Column rules are not applied, no undo step is recorded and no
// notice sent.
BOOL CListEx::SetTableText(CString text, char rowSep, char cellSep)
{
    if (text.IsEmpty()) {
        // Nothing of the old rows stays: the blank row is blank.
        SetRowCount(0);
        SetRowCount(m_bFixedRows ? 0 : 1);
        return FALSE;
    }
    CStringArray lines;
    SplitString(text, lines, rowSep);
    // Going through 0 makes each row a freshly emptied one; otherwise a line with fewer cells
    // would leave old text in the rest of its row.
    SetRowCount(0);
    SetRowCount(lines.GetSize() + (m_bFixedRows ? 0 : 1));
    const int dataColumns = GetColumnCount() - 1;
    CStringArray parts;
    for (int row = 0; row < lines.GetSize(); ++row) {
        SplitString(lines[row], parts, cellSep);
        CStringArray& texts = m_arrItems[row].m_arrText;
        // Surplus parts of a line are dropped, and missing ones leave their cells empty. Part k
        // belongs in column k + 1, as column 0 is not in the text.
        const int count = std::min(parts.GetSize(), dataColumns);
        for (int k = 0; k < count; ++k)
            texts.SetAtGrow(k + 1, parts[k]);
    }
    Invalidate();
    return TRUE;
}

BOOL CListEx::SortByColumn(int col, BOOL ascending)
{
    if (col < 1 || col >= GetColumnCount())
        return FALSE;
    const int rows = m_bFixedRows ? GetRowCount() : GetRowCount() - 1;
    std::vector<double> keys(std::max(rows, 0));
    for (int row = 0; row < rows; ++row)
        keys[row] = TakenNumber(GetCellText(row, col));   // a text that is no number sorts as 0
    return SortRowsByKeys(keys.data(), ascending);
}

namespace {

// Sorts keys[lo..hi] and the row numbers beside them by the keys, rows of equal keys in the order
// the sort has always left them.
void SortRange(double* keys, int* rows, int lo, int hi, bool ascending)
{
    // A strict comparison: both scans stop at a key equal to the pivot, which keeps them inside
    // the range.
    const auto before = [ascending](double a, double b) { return ascending ? a < b : a > b; };
    int i = lo;
    int j = hi;
    // Keys 3, 1, 2 ascending have pivot 1: the first swap gives 1, 3, 2, the part from index 1 on
    // then 1, 2, 3, and the row numbers end as 1, 2, 0. The order of equal keys follows from this
    // pivot and these swaps, so another sort routine could arrange such rows differently.
    const double pivot = keys[(lo + hi) / 2];
    while (i <= j) {
        while (before(keys[i], pivot))
            ++i;
        while (before(pivot, keys[j]))
            --j;
        if (i <= j) {
            if (i != j) {
                std::swap(keys[i], keys[j]);
                std::swap(rows[i], rows[j]);
            }
            ++i;
            --j;
        }
    }
    if (lo < j)
        SortRange(keys, rows, lo, j, ascending);
    if (i < hi)
        SortRange(keys, rows, i, hi, ascending);
}

} // namespace

// keys needs an entry for each data row and comes back sorted too. The blank row of a growing grid
// stays last. Selection flags and the current row are not moved with the rows; they stay at their
// positions.
BOOL CListEx::SortRowsByKeys(double* keys, BOOL ascending)
{
    if (!keys)
        return FALSE;
    const int rows = m_bFixedRows ? GetRowCount() : GetRowCount() - 1;
    if (rows > 1) {
        // The order is found on row numbers, and each row then moved once: a row is two lists,
        // each swap of which would cost more than that of a number.
        std::vector<int> order(static_cast<size_t>(rows));
        std::iota(order.begin(), order.end(), 0);
        SortRange(keys, order.data(), 0, rows - 1, ascending != FALSE);
        std::vector<CItem> sorted(static_cast<size_t>(rows));
        // order[k] is the former index of the row that belongs at k. The rows pass through a
        // second array, since moving them directly would overwrite rows still needed.
        for (int k = 0; k < rows; ++k)
            sorted[static_cast<size_t>(k)] = std::move(m_arrItems[order[static_cast<size_t>(k)]]);
        for (int k = 0; k < rows; ++k)
            m_arrItems[k] = std::move(sorted[static_cast<size_t>(k)]);
    }
    Invalidate();
    return TRUE;
}

// Joins neighbouring rows whose keys differ by less than 1e-10; only neighbours are compared, so
// equal keys must already lie together. The upper row keeps its texts and takes the lower one's
// only where its own cell is empty.
BOOL CListEx::MergeEqualRows(const double* keys)
{
    if (!keys)
        return FALSE;
    const int last = m_bFixedRows ? GetRowCount() - 1 : GetRowCount() - 2;
    const int columns = GetColumnCount();
    // Going upwards keeps keys and rows in step, as a removal shifts only rows already handled.
    // With three equal keys, row 2 fills row 1 and goes, then row 1 fills row 0, so texts from row
    // 2 can reach row 0.
    for (int i = last; i >= 1; --i) {
        if (std::fabs(keys[i] - keys[i - 1]) >= 1e-10)
            continue;
        for (int col = 1; col < columns; ++col)
            if (GetCellText(i - 1, col).IsEmpty())
                SetCellText(i - 1, col, GetCellText(i, col));
        m_arrItems.RemoveAt(i);
        // The selection stays with the rows that remain.
        if (i < m_arrRowSel.GetSize())
            m_arrRowSel.RemoveAt(i);
    }
    SetItemCount(GetRowCount());
    Invalidate();
    return TRUE;
}

// Keeps the pointer, so the font must live as long as the grid uses it. A null or empty font
// changes nothing. Row and header heights follow at the next FitColumnWidths.
void CListEx::SetFont(CFont* font)
{
    LOGFONT logFont;
    if (!font || !font->GetLogFont(&logFont))
        return;
    m_pFont = font;
    m_nFontHeight = std::abs(static_cast<int>(logFont.lfHeight));
    CListCtrl::SetFont(font, TRUE);
}

// Heights below 20 become 20.
void CListEx::SetRowHeight(int height)
{
    m_imgRowHeight.DeleteImageList();
    m_imgRowHeight.Create(1, std::max(height, 20), ILC_COLOR4, 0, 0);
    SetImageList(&m_imgRowHeight, LVSIL_SMALL);
}

// Returns the event as a grid notice, or null for anything else. The type is checked first because
// the cast itself checks nothing.
CWindowMessageEvent* CListEx::NoticeIn(QEvent* event)
{
    if (event->type() != CWindowMessageEvent::EventType())
        return nullptr;
    auto* message = static_cast<CWindowMessageEvent*>(event);
    return message->m_message == WM_GRID_NOTIFY ? message : nullptr;
}

// The last message parameter depends on the code: the list of changed rows for inserted or deleted
// rows, the grid itself otherwise, so a receiver must look at the code before casting. Returns the
// parent's answer.
LRESULT CListEx::SendNotice(WPARAM code)
{
    if (code == NOTIFY_ROWS_INSERTED || code == NOTIFY_ROWS_DELETED) {
        if (code == NOTIFY_ROWS_DELETED)
            std::sort(m_arrChangedRows.begin(), m_arrChangedRows.end(), std::greater<int>());
        return SendMessage(GetParent(), WM_GRID_NOTIFY, code, reinterpret_cast<LPARAM>(&m_arrChangedRows));
    }
    return SendMessage(GetParent(), WM_GRID_NOTIFY, code, reinterpret_cast<LPARAM>(this));
}

void CListEx::HideCalcDlg()
{
    if (m_pCalcDlgWindow)
        m_pCalcDlgWindow->hide();
}

bool CListEx::event(QEvent* event)
{
    // The table operations dialog goes away together with its grid.
    if (m_pCalcDlgWindow && m_pCalcDlgWindow->isVisible() && !isVisible())
        HideCalcDlg();
    if (event->type() == CWindowMessageEvent::EventType()) {
        auto* message = static_cast<CWindowMessageEvent*>(event);
        // A command that OnCommand does not take goes on to the base class.
        if (message->m_message == WM_COMMAND && OnCommand(static_cast<UINT>(message->m_wParam)))
            return true;
        if (message->m_message == WM_INPLACE_EDIT_END || message->m_message == WM_INPLACE_COMBO_END) {
            QWidget* editor = message->m_message == WM_INPLACE_EDIT_END ? static_cast<QWidget*>(&m_wndEdit)
                                                                        : static_cast<QWidget*>(&m_wndCombo);
            // The answer travels back to the sender in the message's result.
            message->m_result = OnEditEnd(reinterpret_cast<const NMLVDISPINFO*>(message->m_lParam), editor);
            return true;
        }
    }
    // Tab would move the focus on: the grid takes it, as it takes it from its editors.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    return CListCtrl::event(event);
}
