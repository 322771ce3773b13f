// Painting and printing of the table view: the screen picture through a memory context with the
// selection colours, the row marker and the button band; paper page by page through QPrinter,
// scaled to the printer, with the page number filled into the page text.

#include "table/table_view.h"

#include "app/command_ids.h"
#include "app/data_view_font.h"
#include "platform/codepage.h"
#include "platform/my_mem_dc.h"
#include "platform/user_interaction.h"

#include <QPageSize>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QScrollBar>

#include <algorithm>
#include <optional>

namespace {

// Sum of colours for the marked range, the frame of a single anchor cell and the text in the error
// window; DrawCell swaps text to white wherever it fills with kSelection.
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kSelection = RGB(49, 105, 198);
constexpr COLORREF kErrorText = RGB(255, 0, 0);

// Takes the current page first and the page count second, in the order DrawHeaderTexts passes
// them.
const char kPrintedPageFormat[] = "第 %d 页  共 %d 页";
constexpr UINT kOneLine = DT_SINGLELINE | DT_VCENTER;

} // namespace

void CTableView::paintEvent(QPaintEvent*)
{
    CPaintDC dc(this);
    OnDraw(&dc);
}

// Recolours just the read-only text boxes: their base takes the table's background, and the error
// window also gets red text. Other children keep their palette.
void CTableView::OnCtlColor(QWidget* child)
{
    auto* edit = qobject_cast<QPlainTextEdit*>(child);
    if (!edit || !edit->isReadOnly())
        return;
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, ToQColor(m_crBackground));
    if (edit == m_pErrorWindow)
        palette.setColor(QPalette::Text, ToQColor(kErrorText));
    edit->setPalette(palette);
}

// Draws screen and paper through one path: IsPrinting decides whether a memory context, the error
// window, the hint text and the button band take part. An error text replaces the table, so a
// print with one draws no cells.
void CTableView::OnDraw(CDC* pDC)
{
    const bool printing = pDC->IsPrinting();
    // A negative position has a snapshot recorded before anything is painted.
    if (m_nUndoPos < 0)
        RecordSnapshot(TRUE);
    const int g = g_nRowHeight;
    const CRect client(0, 0, width(), height());
    // With a row height of 20 a window 39 pixels high is left unpainted, one of 40 is drawn. Paper
    // is exempt because client measures the window, not the page.
    if (!printing && client.Height() < 2 * g)
        return;

    // Declared outside the branch so that the context lives until OnDraw returns; dc points into
    // it for all the drawing below.
    std::optional<CMyMemDC> memDC;
    CDC* dc = pDC;
    if (!printing) {
        memDC.emplace(pDC, client, m_crBackground);
        dc = &*memDC;
    }
    // Leaves 20 pixels on each side and starts below the button band, which is g high.
    const CRect inner(client.left + 20, client.top + g + 20, client.right - 20, client.bottom - 20);

    if (!m_strErrorText.IsEmpty()) {
        if (!printing) {
            m_pErrorWindow->setGeometry(inner.left, inner.top, inner.Width(), inner.Height());
            m_pErrorWindow->setPlainText(
                ToQString(CString("当前数据有误或尚未输入完整：\r\n\r\n") + m_strErrorText));
            m_pErrorWindow->setFont(m_fontRegular.ToQFont());
            OnCtlColor(m_pErrorWindow);
            m_pErrorWindow->show();
        }
    } else {
        m_pErrorWindow->hide();
        if (m_nRows < 1 || m_nCols < 1) {
            if (!printing) {
                CFont* oldFont = dc->SelectObject(&m_fontRegular);
                dc->SetTextColor(kBlack);
                dc->SetBkMode(TRANSPARENT);
                CRect box = inner;
                if (!m_strHintText.IsEmpty())
                    dc->DrawText(CString("简要提示：\r\n\r\n") + m_strHintText, &box, DT_LEFT | DT_WORDBREAK);
                else
                    dc->DrawText("当前表格无内容或尚未计算！", &box, DT_CENTER | kOneLine);
                dc->SelectObject(oldFont);
            }
        } else {
            DrawTable(dc);
        }
    }
    // Painted after the table so that the band and the scroll bar corner lie on top of it.
    if (!printing)
        DrawButtonBand(dc);
}

// The selection is the rectangle between anchor and current cell, whichever way it was dragged:
// anchor (5,3) and current (2,4) cover rows 2 to 5 and columns 3 to 4. Any index below 1 means
// nothing is selected.
BOOL CTableView::IsCellSelected(int row, int col) const
{
    return m_nAnchorRow >= 1 && m_nAnchorCol >= 1 && m_nCurRow >= 1 && m_nCurCol >= 1
           && row >= std::min(m_nAnchorRow, m_nCurRow) && row <= std::max(m_nAnchorRow, m_nCurRow)
           && col >= std::min(m_nAnchorCol, m_nCurCol) && col <= std::max(m_nAnchorCol, m_nCurCol);
}

// Fills the cell by its selection state, then draws its top rule and centred text. The other rules
// come from DrawTable. On paper no fill is made and the caller's text colour and background mode
// stay in force.
void CTableView::DrawCell(CDC* dc, int row, int col, BOOL printing)
{
    const CCol& cell = Cell(row, col);
    const CRect rect = CellRect(row, col);
    CRect box = rect;
    if (!printing) {
        // The cell before may have left white text and an opaque background, so each screen cell
        // starts afresh.
        dc->SetTextColor(kBlack);
        dc->SetBkMode(TRANSPARENT);
        const bool anchor = row == m_nAnchorRow && col == m_nAnchorCol;
        const bool single = m_nAnchorRow == m_nCurRow && m_nAnchorCol == m_nCurCol;
        // An unprotected anchor is inset by one pixel at the left and top. Alone, it stays white
        // with a frame, and the opaque background colours just the text; within a range it is
        // filled like its neighbours.
        if (anchor && !cell.m_bProtected) {
            box.left += 1;
            box.top += 1;
            if (single) {
                dc->FillSolidRect(box, kWhite);
                dc->Draw3dRect(box, kSelection, kSelection);
                dc->SetBkMode(OPAQUE);
                dc->SetBkColor(kSelection);
            } else {
                dc->FillSolidRect(box, kSelection);
                dc->SetBkMode(TRANSPARENT);
            }
            dc->SetTextColor(kWhite);
        } else if (anchor || IsCellSelected(row, col)) {
            dc->FillSolidRect(box, kSelection);
            dc->SetBkMode(TRANSPARENT);
            dc->SetTextColor(kWhite);
        } else if (!cell.m_bProtected) {
            dc->FillSolidRect(box, kWhite);
            dc->SetBkMode(TRANSPARENT);
        }
    }
    // A joined cell leaves out its top rule, so that it reads as one with the cell above.
    if (!cell.m_bJoined) {
        dc->MoveTo(rect.left, rect.top);
        dc->LineTo(rect.right, rect.top);
    }
    dc->DrawText(cell.m_strText, &box, DT_CENTER | kOneLine);
}

// Draws the texts first..last: DrawTable passes 0..8 for those above the table and 9..11 for the
// footer. The page number is filled in on a copy, so the stored text keeps its blank words for the
// next page.
void CTableView::DrawHeaderTexts(CDC* dc, int first, int last, BOOL printing)
{
    for (int i = first; i <= last; ++i) {
        CRect box = m_rectHeaderTexts[i];
        if (box.IsRectEmpty())
            continue;
        CString text = m_strHeaderTexts[i];
        // The page numbers exist only on paper; the screen leaves the empty words out.
        if (printing && i < 9 && text == kBlankPageText)
            text.Format(kPrintedPageFormat, m_nCurPage, m_nPageCount);
        else if (!printing && text == kBlankPageText)
            text.Empty();
        if (!m_bHeaderFooterFixed)
            dc->FillSolidRect(box, kWhite);
        dc->SetBkMode(TRANSPARENT);
        dc->DrawText(text, &box, DT_LEFT | kOneLine);
    }
}

void CTableView::DrawTable(CDC* dc)
{
    const bool printing = dc->IsPrinting();
    // Has to come before the copies below, which would otherwise hold the positions of an outdated
    // layout.
    if (!m_bLayoutValid)
        CalcColumnWidths(-1, -1, FALSE);
    const int h = m_nRowHeight;
    const int L = m_nTableLeft;
    const int Y = m_nDataTop;
    const int R = m_nRows;
    const int C = m_nCols;
    const int tableRight = L + Column(C).m_nRight;

    CPen thinPen(PS_SOLID, 1, kBlack);
    CPen framePen(PS_SOLID, 2, kBlack);
    CBrush markerBrush(kBlack);
    dc->SetTextColor(kBlack);
    const int oldBkMode = dc->SetBkMode(TRANSPARENT);
    CPen* oldPen = dc->SelectObject(&thinPen);
    CFont* oldFont = dc->SelectObject(&m_fontRegular);
    // With 20 rows, a top row of 11 and 10 visible rows, 21 > 20 holds and the last row is in
    // view; with 30 rows it does not. CarriedTail adds height below the rows just in the first
    // case.
    const bool endShown = m_nTopRow + m_nVisibleRows > R;
    const int rowsBottom = Y + m_nVisibleRows * h + (endShown ? CarriedTail() : 0);
    int bottom = rowsBottom;

    for (int r = m_nTopRow; r < m_nTopRow + m_nVisibleRows; ++r) {
        for (int c = 1; c <= C; ++c)
            DrawCell(dc, r, c, printing);
        // The marker is a triangle left of the table pointing at the anchor row: with column 1
        // starting at x = 30 its tip lies at 15 and its base at 9.
        if (!printing && r == m_nAnchorRow) {
            const CRect first = CellRect(r, 1);
            const int x = first.left;
            const int middle = first.top + (first.bottom - first.top) / 2;
            const CPoint marker[3] = {{x - 15, middle}, {x - 21, middle - 4}, {x - 21, middle + 4}};
            CBrush* oldBrush = dc->SelectObject(&markerBrush);
            dc->Polygon(marker, 3);
            dc->SelectObject(oldBrush);
        }
    }

    // The last cell drawn may have been a selected one, leaving white text behind.
    dc->SetTextColor(kBlack);
    dc->SetBkMode(TRANSPARENT);
    DrawHeaderTexts(dc, 0, 8, printing);

    // The notes follow the last row: the label spans all note lines in column 1 and the texts
    // stand beside it. Moving bottom down makes the frame enclose them, while rowsBottom keeps the
    // end of the cells.
    if (endShown && m_nNoteLines > 0) {
        dc->MoveTo(L, bottom);
        dc->LineTo(tableRight, bottom);
        CRect label(L, bottom, L + Column(1).m_nRight, bottom + m_nNoteLines * h);
        dc->DrawText(m_strNotes[0], &label, DT_CENTER | kOneLine);
        CRect note = m_rectNotes[0];
        dc->DrawText(m_strNotes[1], &note, DT_LEFT | kOneLine);
        if (m_nNoteLines > 1) {
            note = m_rectNotes[1];
            dc->DrawText(m_strNotes[2], &note, DT_LEFT | kOneLine);
        }
        bottom += m_nNoteLines * h;
    }
    // Every printed page carries the footer, but the screen shows it once the last row is in view.
    if (m_nFooterLines == 1 && (printing || endShown))
        DrawHeaderTexts(dc, 9, 11, printing);

    dc->SelectObject(&m_fontTitle);
    if (!m_bTitleFixed)
        dc->FillSolidRect(m_rectTitle, kWhite);
    dc->SetBkMode(TRANSPARENT);
    CRect titleBox = m_rectTitle;
    dc->DrawText(m_strTitle, &titleBox, DT_CENTER | kOneLine);

    // The frame and the column rules come after the cells, whose fills would cover them.
    dc->SelectObject(&framePen);
    const int headTop = Y - m_nHeaderRows * h;
    dc->MoveTo(L, headTop);
    dc->LineTo(tableRight, headTop);
    dc->LineTo(tableRight, bottom);
    dc->LineTo(L, bottom);
    dc->LineTo(L, headTop);

    dc->SelectObject(&thinPen);
    dc->SelectObject(&m_fontRegular);
    for (int c = 1; c < C; ++c) {
        const int x = L + Column(c).m_nRight;
        dc->MoveTo(x, Y);
        // Only the rule right of column 1 runs on through the notes, parting the label from the
        // texts; the others stop at the cells, as a note spans the remaining columns.
        dc->LineTo(x, c == 1 ? bottom : rowsBottom);
    }
    DrawColumnHeadings(dc);
    dc->MoveTo(L, Y);
    dc->LineTo(tableRight, Y);

    // The pens are locals and must be out of the context before they are destroyed.
    dc->SelectObject(oldPen);
    dc->SelectObject(oldFont);
    dc->SetBkMode(oldBkMode);
}

// Writes the headings into the H rows above the data, with the pen, font and text colour the
// caller has selected.
void CTableView::DrawColumnHeadings(CDC* pDC)
{
    const int h = m_nRowHeight;
    const int L = m_nTableLeft;
    const int Y = m_nDataTop;
    const int H = m_nHeaderRows;
    // Top of heading row k, counted from 1: with Y = 100, h = 20 and H = 3, row 1 starts at 40 and
    // row 2 at 60, and k = 4 gives 100, the bottom of the last row.
    const auto rowTop = [&](int k) { return Y - (H - k + 1) * h; };
    for (int c = 1; c <= m_nCols; ++c) {
        const CColumn& column = Column(c);
        const int x0 = L + Column(c - 1).m_nRight;
        const int x1 = L + column.m_nRight;
        int ruleTop = Y - H * h;
        // Without a second line the heading is centred over the full heading height.
        if (column.m_strLine2.IsEmpty()) {
            CRect box(x0, Y - H * h, x1, Y);
            pDC->DrawText(column.m_strHeading, &box, DT_CENTER | kOneLine);
        } else {
            if (column.m_nSpan > 1) {
                // A span running past the last column is cut there: column 2 with a span of 3 in a
                // table of 3 columns ends at column 3.
                const int spanRight = L + Column(std::min(c + column.m_nSpan - 1, m_nCols)).m_nRight;
                CRect box(x0, rowTop(1), spanRight, rowTop(2));
                pDC->DrawText(column.m_strHeading, &box, DT_CENTER | kOneLine);
                pDC->MoveTo(x0, rowTop(2));
                pDC->LineTo(spanRight, rowTop(2));
            } else if (!column.m_strHeading.IsEmpty()) {
                CRect box(x0, rowTop(1), x1, rowTop(2));
                pDC->DrawText(column.m_strHeading, &box, DT_CENTER | kOneLine);
            } else {
                // An empty first line lies under a heading spanning from the left, so the rule
                // starts one row lower and does not cut through that heading.
                ruleTop = rowTop(2);
            }
            const CString* lines[3] = {&column.m_strLine2, &column.m_strLine3, &column.m_strLine4};
            for (int k = 2; k <= H; ++k) {
                CRect box(x0, rowTop(k), x1, rowTop(k + 1));
                pDC->DrawText(*lines[k - 2], &box, DT_CENTER | kOneLine);
            }
        }
        // The left edge of column 1 belongs to the frame.
        if (c > 1) {
            pDC->MoveTo(x0, ruleTop);
            pDC->LineTo(x0, Y);
        }
    }
}

void CTableView::DrawButtonBand(CDC* pDC)
{
    const int g = g_nRowHeight;
    const CRect client(0, 0, width(), height());
    const CRect band(client.left, client.top, client.right, client.top + g);
    pDC->FillSolidRect(band, GetSysColor(COLOR_BTNFACE));
    CPen light(PS_SOLID, 1, GetSysColor(COLOR_3DLIGHT));
    CPen dark(PS_SOLID, 1, GetSysColor(COLOR_3DDKSHADOW));
    CPen* oldPen = pDC->SelectObject(&light);
    pDC->MoveTo(band.left + 1, band.bottom);
    pDC->LineTo(band.left + 1, band.top + 1);
    pDC->LineTo(band.right - 1, band.top + 1);
    pDC->LineTo(band.right - 1, band.bottom);
    pDC->SelectObject(&dark);
    pDC->MoveTo(band.left, band.bottom);
    pDC->LineTo(band.left, band.top);
    pDC->LineTo(band.right - 2, band.top);
    pDC->LineTo(band.right - 2, band.bottom);
    pDC->MoveTo(band.left, client.bottom);
    pDC->LineTo(band.left, band.bottom - 1);
    pDC->LineTo(band.right, band.bottom - 1);
    pDC->SelectObject(oldPen);
    // Fills the 16-pixel square where the two scroll bars meet, which neither of them covers.
    if (m_pVScrollBar->isVisibleTo(this) && m_pHScrollBar->isVisibleTo(this))
        pDC->FillSolidRect(client.right - 16, client.bottom - 16, 16, 16, GetSysColor(COLOR_BTNFACE));
}

BOOL CTableView::OnPreparePrinting(CPrintInfo* pInfo)
{
    // A preview asks nothing: it shows what the paper cuts off.
    if (pInfo->m_bPreview)
        return TRUE;
    QPrinter& printer = *pInfo->m_pPrinter;
    if (!GetUserInteraction().ChoosePrinter(printer, !pInfo->m_bDirect, this))
        return FALSE;
    // Columns the paper cuts off are not printed without a word.
    if (m_bFitPaperWidth || !m_bFitWidthIsSetting ||
        UnfittedWidth() <= PrintableWidth(printer.pageLayout().fullRect(QPageLayout::Millimeter).width()))
        return TRUE;
    return AfxMessageBox("表格宽于纸张，超出纸边的列打印不出。要打印整个表格，请选中“打印表格宽度适应纸宽”，"
                         "或选用更宽的纸张。\n\n仍然打印吗？",
                         MB_OKCANCEL | MB_ICONWARNING) == IDOK;
}

void CTableView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    if (!pInfo)
        return;
    if (pDC->IsPrinting() && m_nRows > 0) {
        const int k = static_cast<int>(pInfo->m_nCurPage);
        m_nCurPage = k;
        const int P = m_nRowsPerPage;
        // A carried column repeats one row from page to page: with P = 30, page 2 starts at row
        // 30, the last of page 1, and without it at row 31.
        const int first = HasCarriedColumn() ? (P - 1) * (k - 1) + 1 : P * (k - 1) + 1;
        CalcColumnWidths(first, P, TRUE);
    }
    // A job without a page range prints its first page only.
    pInfo->m_bContinuePrinting =
        pInfo->GetMaxPage() != CPrintInfo::kDefaultMaxPage || pInfo->m_nCurPage == 1;
}

// Sets the scale from layout units to printer pixels and centres the table, then lets OnDraw draw
// in layout units. A window extent of 1000 against a viewport extent of 1000 * s makes one unit s
// pixels.
void CTableView::OnPrint(CDC* pDC, CPrintInfo*)
{
    if (m_nRows > 0) {
        pDC->SetMapMode(MM_ANISOTROPIC);
        pDC->SetWindowOrg(0, 0);
        const double D = pDC->GetDeviceCaps(HORZRES);
        const double s = m_dDeviceScale;
        const double tableWidth = Column(m_nCols).m_nRight + 2 * m_nTableLeft;
        if (FitsPrintWidth()) {
            // Shrinks as far as the width needs: a table wider than twice the paper still fits.
            const double right = Column(m_nCols).m_nRight;
            // Only the width shrinks: a table 800 wide on a printable width of 600 gets f = 0.75,
            // while its height keeps the scale s. A narrower table is not stretched.
            const double f = right > 0 ? std::min(1.0, m_dPrintableWidth / right) : 1.0;
            // Turns the margin difference into pixels through the ratio of layout to printed text
            // height. Margins 20 and 10, s = 4 and heights 16 and 4 give 160, and the halving
            // below moves the table 80 pixels to the right.
            const double shift = (m_nMarginLeft - m_nMarginRight) * s * m_nTextHeight / m_dPrintTextHeight;
            pDC->SetViewportOrg(static_cast<int>(0.5 * (D - tableWidth * s * f + shift)),
                                -pDC->GetDeviceCaps(PHYSICALOFFSETY));
            pDC->SetViewportExt(static_cast<int>(1000 * s * f), static_cast<int>(1000 * s));
        } else {
            pDC->SetViewportOrg(static_cast<int>(0.5 * (D - tableWidth * s)), 0);
            pDC->SetViewportExt(static_cast<int>(1000 * s), static_cast<int>(1000 * s));
        }
        pDC->SetWindowExt(1000, 1000);
    }
    OnDraw(pDC);
}

// Brings the view back from the page layout to the screen layout and repaints it.
void CTableView::OnEndPrinting(CDC*, CPrintInfo*)
{
    m_bWidthsValid = FALSE;
    m_bFitJobWidth = FALSE;
    if (m_bFitPaperHeight && m_nFillerRows > 0) {
        // Filler rows leave the table again: 60 rows with 4 fillers become 56. The count is copied
        // and cleared before SetRowCount runs.
        const int filler = m_nFillerRows;
        m_nFillerRows = 0;
        SetRowCount(m_nRows - filler);
    }
    // The scroll bar counts from 0 and rows count from 1.
    CalcColumnWidths(m_pVScrollBar->value() + 1, -1, FALSE);
    repaint();
}

void CTableView::PrintPages(CDC* pDC, CPrintInfo* pInfo)
{
    PrintJobPages(*this, pDC, pInfo);
}

BOOL CTableView::OnCommand(UINT id)
{
    switch (id) {
    case ID_FILE_PRINT:
        RunPrintJob(*this, TRUE, FALSE, this);
        return TRUE;
    case ID_FILE_PRINT_DIRECT:
        RunPrintJob(*this, FALSE, FALSE, this);
        return TRUE;
    case ID_FILE_PRINT_PREVIEW:
        RunPrintJob(*this, FALSE, TRUE, this);
        return TRUE;
    default:
        // Button commands are tried only when the edit commands have not taken the id.
        return OnEditCommand(id) || OnButtonCommand(id);
    }
}
