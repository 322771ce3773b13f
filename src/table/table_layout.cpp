// The table view's geometry: column widths from the texts, the rectangles of the rows on screen or
// on one printed page, the title, header, footer and note boxes, the scroll ranges and the print
// pagination. All of it is in pixels of the display font; on paper F layout units are T mm.

#include "table/table_view.h"

#include "app/data_view_font.h"
#include "table/table_text_widths.h"

#include <QPageLayout>
#include <QPageSize>
#include <QScrollBar>

#include <algorithm>
#include <cstdlib>

namespace {

// Neither replacement label contains "(°", the mark RelabelAngleUnits searches for, so a heading
// it has already relabelled is passed over on the next run.
const char kSecondsLabel[] = "(°' \")";
const char kMinutesLabel[] = "(°')";
const char kDegreesLabel[] = "( °)";
const char kRadiansLabel[] = "(弧度)";

} // namespace

void CTableView::RelabelAngleUnits()
{
    if (m_nAngleUnit != 4 && m_nAngleUnit != 5)
        return;
    const char* label = m_nAngleUnit == 4 ? kDegreesLabel : kRadiansLabel;
    for (int c = 1; c <= m_nCols; ++c) {
        CColumn& column = Column(c);
        if (column.m_nInputType == 6 || column.m_nInputType == 7 || column.m_strLine2.Find("(°") < 0)
            continue;
        column.m_strLine2.Replace(kSecondsLabel, label);
        column.m_strLine2.Replace(kMinutesLabel, label);
    }
}

// Gives the left and right edges of the three boxes of one header line, relative to the table's
// left edge. Each box ends at its third of the table width or where its text ends, whichever is
// further. With a 900 px table and a first text needing 400 px, the spans start 0 to 400, then 405
// to at least 600.
std::array<std::pair<int, int>, 3> CTableView::HeaderLineSpans(int first) const
{
    const int c = (m_nTextHeight + 1) / 2;
    const int third = Column(m_nCols).m_nRight / 3;
    // Each text's box holds it as drawn, so that a long one pushes its neighbour on.
    const CTableTextWidths& widths = *m_textWidths;
    std::array<std::pair<int, int>, 3> spans;
    int left = 0;
    for (int i = 0; i < 3; ++i) {
        const CString& text = m_strHeaderTexts[first + i];
        const int width = std::max((text.GetLength() + 2) * c, widths.Of(text) + 2 * c);
        const int right = std::max((i + 1) * third, left + width);
        spans[i] = {left, right};
        left = right + 5;
    }
    return spans;
}

// Adds m_nTableLeft to the spans, so the table's left edge and the column widths must be settled
// before this is called.
void CTableView::LayoutHeaderLine(int first, int top, int bottom)
{
    const std::array<std::pair<int, int>, 3> spans = HeaderLineSpans(first);
    for (int i = 0; i < 3; ++i)
        m_rectHeaderTexts[first + i].SetRect(m_nTableLeft + spans[i].first, top, m_nTableLeft + spans[i].second,
                                             bottom);
}

// Finds the first column whose right edge lies beyond the left edge of header text i, or the last
// column if none does. Text 7, for example, is the second box of the line starting at text 6.
int CTableView::HeaderTextColumn(int i) const
{
    const int left = HeaderLineSpans(i - i % 3)[i % 3].first;
    int column = 1;
    while (column < m_nCols && Column(column).m_nRight <= left)
        ++column;
    return column;
}

// Lays out count rows from row first. A first below 1 keeps the current top row, and a count below
// 1 takes as many rows as the view's height holds. With no rows it returns before touching any
// state.
void CTableView::CalcColumnWidths(int first, int count, BOOL printing)
{
    const int n = m_nRows;
    const int m = m_nCols;
    if (n == 0)
        return;
    const int h = m_nRowHeight;
    const int g = g_nRowHeight;
    const int charWidth = (m_nTextHeight + 1) / 2;

    // The rows that leave the layout lose their rectangles.
    m_nVisibleRows = std::clamp(m_nVisibleRows, 0, std::max(0, n - m_nTopRow + 1));
    // The clamp above matters when rows have been removed since the last layout: without it this
    // loop would index past the last row.
    for (int r = m_nTopRow; r < m_nTopRow + m_nVisibleRows; ++r)
        m_arrRows[r].m_arrRects.RemoveAll();

    if (first >= 1)
        m_nTopRow = std::min(n, first);
    if (count < 1)
        count = height() / h;
    m_nVisibleRows = std::max(0, std::min(count, n - m_nTopRow + 1));

    // Text widths are measured only while this flag is clear, so scrolling and later printed pages
    // reuse them. Whatever changes a text, a heading or the padding has to clear it.
    if (!m_bWidthsValid) {
        m_bWidthsValid = TRUE;
        RelabelAngleUnits();
        const int extraChars = printing && FitsPrintWidth() ? 1 : 3;
        // A font whose Latin letters and digits are wider than half its height (the fallback for
        // a missing SimSun) is measured: a column is as wide as its widest text drawn.
        const CTableTextWidths& widths = *m_textWidths;
        const std::vector<CColumnTextExtents::Widest>& widest =
            m_textExtents.Measure(n, m, widths, [this](int r) { return RowCellsOf(r); });
        int right = 0;
        for (int c = 1; c <= m; ++c) {
            CColumn& column = Column(c);
            int chars = std::max({column.m_nMinChars, column.m_strLine2.GetLength(), widest[c].chars});
            int pixels = std::max(widest[c].pixels, widths.Of(column.m_strLine2));
            // A heading that spans several columns does not widen this one.
            if (column.m_nSpan < 2) {
                chars = std::max(chars, column.m_strHeading.GetLength());
                pixels = std::max(pixels, widths.Of(column.m_strHeading));
            }
            column.m_nChars = chars;
            // With a text height of 16, charWidth is 8. Ten characters drawn 90 px wide with 3
            // extra characters give max(80, 90) + 24 = 114 px.
            column.m_nWidth = std::max(chars * charWidth, pixels) + extraChars * charWidth;
            right += column.m_nWidth;
            column.m_nRight = right;
        }
    }

    const int headerBlock = (m_nHeaderRows + 2 + m_nHeaderLines) * h;
    if (!printing) {
        m_nDataTop = 3 * g + headerBlock;
        // Only horizontal scrolling shifts the table. Vertical scrolling changes m_nTopRow, and
        // the data area stays at the same height.
        m_nTableLeft = 3 * g - m_pHScrollBar->value();
    } else {
        m_nTableLeft = 60;
        m_nDataTop = static_cast<int>(m_nMarginTop * m_nTextHeight / m_dPrintTextHeight) + headerBlock;
        if (FitsPrintWidth()) {
            // This runs for each printed page on the cached widths, yet widens them once. With
            // 1000 px printable, 900 px used and 8 columns, each gains 12 px, and the 4 px left
            // over then yield 0. A table that is too wide gives no positive share and is left as
            // it is.
            const int extra = static_cast<int>((m_dPrintableWidth - Column(m).m_nRight) / m);
            if (extra > 0) {
                int right = 0;
                for (int c = 1; c <= m; ++c) {
                    CColumn& column = Column(c);
                    column.m_nWidth += extra;
                    right += column.m_nWidth;
                    column.m_nRight = right;
                }
            }
        }
    }
    const int L = m_nTableLeft;
    const int Y = m_nDataTop;

    const int lastVisible = m_nTopRow + m_nVisibleRows - 1;
    // True when the last row is in the layout: with 10 rows, top row 8 and 3 visible, 11 > 10.
    const bool endVisible = m_nTopRow + m_nVisibleRows > n;
    const int tail = endVisible ? CarriedTail() : 0;
    for (int r = m_nTopRow; r <= lastVisible; ++r) {
        const int top = Y + (r - m_nTopRow) * h;
        CArray<CRect>& rects = m_arrRows[r].m_arrRects;
        rects.SetSize(m + 1);
        for (int c = 1; c <= m; ++c) {
            const CColumn& column = Column(c);
            CRect& rect = rects[c];
            // Column 0 is read as the left neighbour of column 1, so its right edge must be 0 for
            // the table to begin at L.
            rect.SetRect(L + Column(c - 1).m_nRight, top, L + column.m_nRight, top + h);
            if (column.m_bCarry) {
                // Carried cells sit half a row lower, straddling two rows. In the last row they
                // are cut back to end level with the other columns, unless text there needs the
                // tail: for h = 20 and top = 100 the cell covers 110 to 120 instead of 110 to 130.
                rect.OffsetRect(0, h / 2);
                if (r == lastVisible && tail == 0)
                    rect.bottom = rect.top + h / 2;
            }
        }
    }

    const int tableRight = Column(m).m_nRight;
    const int A = m_nHeaderLines;
    const int H = m_nHeaderRows;
    m_rectTitle.SetRect(L, Y - (A + H + 2) * h, L + tableRight, Y - (A + H + 1) * h + 4);
    // Lines are stacked upwards from the data. With A = 2, H = 1, h = 20 and Y = 200 they cover
    // 135 to 155 and 155 to 175, and the unused third collapses to zero height at 175.
    for (int k = 1; k <= 3; ++k)
        LayoutHeaderLine(3 * (k - 1), Y - (std::max(A - k + 1, 0) + H) * h - 5,
                         Y - (std::max(A - k, 0) + H) * h - 5);

    // Cleared first because the footer is placed only below the table's end or at the foot of a
    // printed page. On screen, with the end scrolled out of view, its boxes stay empty.
    for (int i = 9; i < HeaderTextCount; ++i)
        m_rectHeaderTexts[i].SetRectEmpty();
    if (m_nFooterLines == 1 && m_nVisibleRows > 0) {
        if (endVisible) {
            const int top = std::max(Y, CellRect(n, 1).bottom + tail) + m_nNoteLines * h + 5;
            LayoutHeaderLine(9, top, top + h);
        } else if (printing) {
            const int top = std::max(Y, CellRect(lastVisible, 1).bottom) + 5;
            LayoutHeaderLine(9, top, top + h);
        }
    }

    if (endVisible && m_nNoteLines > 0 && m_nVisibleRows > 0) {
        const CRect first = CellRect(n, 1);
        const int top = std::max(Y, first.bottom + tail);
        m_rectNotes[0].SetRect(first.right + 10, top, CellRect(n, m).right, top + h);
        m_rectNotes[1] = m_rectNotes[0];
        m_rectNotes[1].OffsetRect(0, h);
    }

    m_bLayoutValid = TRUE;
    UpdateScrollBars();
}

// The height by which the last row's carried cells hang below the table: half a row if one of them
// has text, otherwise 0. Footer and notes are moved down by it.
int CTableView::CarriedTail() const
{
    if (m_nRows < 1)
        return 0;
    for (int c = 1; c <= m_nCols; ++c)
        if (Column(c).m_bCarry && !Cell(m_nRows, c).m_strText.IsEmpty())
            return m_nRowHeight / 2;
    return 0;
}

void CTableView::UpdateScrollBars()
{
    const int g = g_nRowHeight;
    const int h = m_nRowHeight;
    CRect client(0, g, width(), height());
    const int tableWidth = 9 * g + (m_nCols > 0 ? Column(m_nCols).m_nRight : 0);

    // Counted in rows, while the horizontal range is in pixels. With 2 header lines, no notes, 400
    // px of client height, 20 px rows, 50 rows and 1 footer line it is 2 + 10 - 20 + 50 + 1 = 43.
    const int vMax = m_nHeaderLines + 10 + (m_nNoteLines - std::abs(client.Height()) / h) + m_nRows
                     + m_nFooterLines;
    m_pVScrollBar->setRange(0, m_nRows > 0 && vMax >= 0 ? vMax : 0);
    m_pVScrollBar->setPageStep(1);
    m_pHScrollBar->setRange(0, std::max(0, tableWidth - std::abs(client.Width())));
    m_pHScrollBar->setPageStep(50);

    const int thickness = g_nTextHeight + 4;
    const bool vertical = m_pVScrollBar->maximum() >= 1;
    const bool horizontal = m_pHScrollBar->maximum() >= 1;
    // When both bars show, each is shortened by the other's thickness so that they do not overlap
    // in the corner.
    if (vertical)
        m_pVScrollBar->setGeometry(client.right - thickness, client.top, thickness,
                                   client.Height() - (horizontal ? thickness : 0));
    if (horizontal)
        m_pHScrollBar->setGeometry(0, client.bottom - thickness,
                                   client.Width() - (vertical ? thickness : 0), thickness);
    m_pVScrollBar->setVisible(vertical);
    m_pHScrollBar->setVisible(horizontal);
}

int CTableView::UnfittedWidth()
{
    if (m_nRows <= 0 || m_nCols <= 0)
        return 0;
    // This does a whole screen layout, not just a measurement, so the visible rows and their
    // rectangles are replaced as well.
    if (!m_bWidthsValid)
        CalcColumnWidths(-1, -1, FALSE);
    return Column(m_nCols).m_nRight;
}

double CTableView::PrintableWidth(double paperWidthMm) const
{
    // The 0.1 keeps a paper size computed as 209.99 mm from being truncated to 209. For 210 mm
    // paper, margins of 20 and 15, text height 16 and print height 4, the result is 175 * 16 / 4 =
    // 700 px.
    return (static_cast<int>(paperWidthMm + 0.1) - m_nMarginRight - m_nMarginLeft) * m_nTextHeight /
           m_dPrintTextHeight;
}

QPageLayout CTableView::StartingPage(const QPageLayout& setup)
{
    if (m_bFitWidthIsSetting || m_bFitPaperWidth || setup.orientation() == QPageLayout::Landscape)
        return setup;
    const QSizeF paper = setup.pageSize().size(QPageSize::Millimeter);
    const int width = UnfittedWidth();
    // The page is turned only if that makes the table fit. If 700 px are printable upright and
    // 1048 px turned, a 900 px table goes landscape, while one of 1200 px keeps the given setup.
    if (width <= PrintableWidth(paper.width()) || width > PrintableWidth(paper.height()))
        return setup;
    QPageLayout landscape = setup;
    landscape.setOrientation(QPageLayout::Landscape);
    return landscape;
}

void CTableView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    const double ph = pDC->GetDeviceCaps(PHYSICALHEIGHT);
    const double pw = pDC->GetDeviceCaps(PHYSICALWIDTH);
    const double rx = pDC->GetDeviceCaps(LOGPIXELSX);
    const double ry = pDC->GetDeviceCaps(LOGPIXELSY);
    const double F = m_nTextHeight;
    const double T = m_dPrintTextHeight;
    // Device pixels per layout pixel: dots per mm times the mm one layout pixel stands for.
    m_dDeviceScale = ry / 25.4 * T / F;
    m_dPrintableWidth = PrintableWidth(pw * 25.4 / rx);
    // Measured before the widths are cleared: the screen's widths are the unfitted print widths.
    m_bFitJobWidth = !m_bFitWidthIsSetting && !m_bFitPaperWidth && UnfittedWidth() > m_dPrintableWidth;
    m_bWidthsValid = FALSE;
    m_nFillerRows = 0;
    if (m_nRows <= 0)
        return;

    const int paperHeightMm = static_cast<int>(ph * 25.4 / ry + 0.1);
    // The rows left after title, header, headings and footer. The minimum of 2 also keeps the
    // division by P - 1 below from dividing by zero.
    const int P = std::max(2, static_cast<int>(((paperHeightMm - m_nMarginBottom - m_nMarginTop) * F / T)
                                               / m_nRowHeight)
                                  - m_nFooterLines - m_nHeaderLines - m_nHeaderRows - 2);
    m_nRowsPerPage = P;
    const int n = m_nRows;
    const bool carried = HasCarriedColumn();
    int pages = std::max(1, (n - 1) / P + 1);
    if (pages > 1 && carried)
        pages = (n - P - 1) / (P - 1) + 2;
    m_nPageCount = pages;
    if (m_bFitPaperHeight) {
        // Blank rows that fill up the last page, less the room for notes. Without a carried
        // column, 100 rows on 3 pages of 45 with 2 note lines need 135 - 2 - 100 = 33.
        const int filler = carried ? (pages - 1) * (P - 1) + P + 1 - m_nNoteLines - n
                                   : std::max(0, P * pages - m_nNoteLines - n);
        if (filler > 0) {
            m_nFillerRows = filler;
            // The rows are really added to the table, so m_nRows no longer counts data alone.
            // m_nFillerRows records how many are padding.
            SetRowCount(n + filler);
        }
    }
    pInfo->SetMaxPage(pages);
}
