/*
 * Turns a table into the blocks of an export and the blocks into the bytes of a text file.
 * TableTextBytes collects the heading grid, notes and header texts from the Build functions and
 * writes them around the rows in the order they are read on the sheet. Lines of collected points
 * take a separate path that needs no view. Bytes stay GBK until EncodeExportText converts the
 * finished text. The view is only read; its rows and columns count from 1, those of the grids and
 * lines built here from 0.
 */
#include "table/table_export.h"

#include "geometry/input_text.h"
#include "geometry/small_utilities.h"
#include "platform/codepage.h"
#include "table/table_view.h"

#include <algorithm>

// Columns are taken from left to right, so a wide heading marks its neighbours as covered before
// their turn comes. The view needs one to four heading rows: the first is read for each column,
// and there are three further lines to fill the rest.
std::vector<std::vector<CHeadingCell>> BuildHeadingGrid(const CTableView& view)
{
    const int m = view.GetColCount();
    const int rows = view.m_nHeaderRows;
    std::vector<std::vector<CHeadingCell>> grid(rows, std::vector<CHeadingCell>(m));
    for (int c = 1; c <= m; ++c) {
        const CTableView::CColumn& column = view.m_arrColumns[c];
        std::vector<CHeadingCell*> cells;
        for (int k = 0; k < rows; ++k)
            cells.push_back(&grid[k][c - 1]);
        if (column.m_strLine2.IsEmpty() && !cells[0]->covered) {
            // A heading without a second line fills the block's height.
            cells[0]->text = column.m_strHeading;
            cells[0]->rowSpan = rows;
            for (int k = 1; k < rows; ++k)
                cells[k]->covered = true;
            continue;
        }
        if (!cells[0]->covered) {
            cells[0]->text = column.m_strHeading;
            if (column.m_nSpan > 1) {
                // The span is cut at the last column: a heading in column 5 of 6 with a span of 4
                // gets colSpan 2 and covers one cell.
                const int last = std::min(c + column.m_nSpan - 1, m);
                cells[0]->colSpan = last - c + 1;
                for (int other = c + 1; other <= last; ++other)
                    grid[0][other - 1].covered = true;
            }
        }
        // Runs for covered columns too: under a merged first line each column still shows its own
        // lower lines.
        const CString* lines[3] = {&column.m_strLine2, &column.m_strLine3, &column.m_strLine4};
        for (int k = 1; k < rows; ++k)
            cells[k]->text = *lines[k - 1];
    }
    return grid;
}

std::vector<CString> BuildNoteLines(const CTableView& view)
{
    std::vector<CString> lines;
    for (int k = 1; k <= view.m_nNoteLines; ++k) {
        CString line = k == 1 ? view.m_strNotes[0] : CString();
        // The blank goes between two non-empty texts only, so a label without a note gets no
        // trailing space.
        if (!line.IsEmpty() && !view.m_strNotes[k].IsEmpty())
            line += " ";
        lines.push_back(line + view.m_strNotes[k]);
    }
    return lines;
}

std::vector<CHeaderTextLine> BuildHeaderTextLines(const CTableView& view, bool below)
{
    const int first = below ? 3 : 0;
    // The texts lie in groups of three: groups 0 to 2 belong above the headings, group 3 (indexes
    // 9 to 11) is the footer. Without a footer line first equals last and the result is empty.
    const int last = below ? (view.m_nFooterLines == 1 ? 4 : 3) : std::clamp(view.m_nHeaderLines, 0, 3);
    std::vector<CHeaderTextLine> lines;
    for (int k = first; k < last; ++k) {
        CHeaderTextLine line;
        int previous = -1;
        for (int j = 0; j < 3; ++j) {
            const CString& text = view.m_strHeaderTexts[3 * k + j];
            line.columns[j] = view.HeaderTextColumn(3 * k + j) - 1;
            if (text != CTableView::kBlankPageText && !text.IsEmpty()) {
                // Boxes that begin in columns 0, 0 and 1 give columns 0, 1 and 2. Empty texts do
                // not push later ones along.
                line.texts[j] = text;
                // A cell holds one text.
                line.columns[j] = previous = std::max(line.columns[j], previous + 1);
            }
        }
        if (previous >= 0)
            lines.push_back(line);
    }
    return lines;
}

// plusSign is left untouched when the first test turns the text down, so callers must not read it
// after -1.
int PlainNumberDecimals(const CString& text, bool& plusSign)
{
    if (!IsInputNumber(text, InputSign::Either, true, kInputLimit))
        return -1;
    const std::string_view s = text.view();
    plusSign = s[0] == '+';
    const std::string_view digits = s.substr(s[0] == '-' || plusSign ? 1 : 0);
    const std::size_t point = digits.find('.');
    // For "-12.50" the digits are "12.50" and the point is at 2; four digits pass the limit, and 5
    // - 2 - 1 gives 2 decimals. "0.5" passes because its whole part is a single 0, while ".5" has
    // none and gives -1.
    const std::size_t whole = point == std::string_view::npos ? digits.size() : point;
    // "007" is a name, not seven; beyond fifteen digits a double would change the number.
    if (whole == 0 || (whole > 1 && digits[0] == '0') || digits.size() - (point == std::string_view::npos ? 0 : 1) > 15)
        return -1;
    return point == std::string_view::npos ? 0 : static_cast<int>(digits.size() - point - 1);
}

namespace {

void AppendTextCell(std::string& out, const CString& text, bool csv)
{
    out += csv ? QuoteCsvField(text).view() : text.view();
}

// A header-text line with as many separators as a row has, each text in its column.
void AppendHeaderTextLine(std::string& out, const CHeaderTextLine& line, int m, char separator, bool csv)
{
    // A text shifted past the last column makes the line longer than a row, so that it is not
    // lost.
    int fields = m;
    for (int j = 0; j < 3; ++j)
        if (!line.texts[j].IsEmpty())
            fields = std::max(fields, line.columns[j] + 1);
    for (int c = 0; c < fields; ++c) {
        if (c > 0)
            out += separator;
        for (int j = 0; j < 3; ++j)
            if (!line.texts[j].IsEmpty() && line.columns[j] == c)
                AppendTextCell(out, line.texts[j], csv);
    }
    out += "\r\n";
}

} // namespace

std::string TableTextBytes(const CTableView& view, bool csv)
{
    const int m = view.GetColCount();
    const int n = view.GetRowCount();
    const char separator = csv ? ',' : '\t';
    std::string out;
    // Twelve bytes a cell is an estimate that saves reallocations; longer texts still fit, as the
    // string grows.
    out.reserve(static_cast<std::size_t>(n + 4) * static_cast<std::size_t>(m) * 12);
    AppendTextCell(out, view.m_strTitle, csv);
    out += "\r\n";
    for (const CHeaderTextLine& line : BuildHeaderTextLines(view, false))
        AppendHeaderTextLine(out, line, m, separator, csv);
    for (const std::vector<CHeadingCell>& line : BuildHeadingGrid(view)) {
        for (int c = 0; c < m; ++c) {
            if (c > 0)
                out += separator;
            // A covered cell writes no text but keeps its separator, so the later headings stay
            // over their columns.
            if (!line[c].covered)
                AppendTextCell(out, line[c].text, csv);
        }
        out += "\r\n";
    }
    for (int r = 1; r <= n; ++r) {
        const CTableView::CRow& row = view.m_arrRows[r];
        for (int c = 1; c <= m; ++c) {
            if (c > 1)
                out += separator;
            AppendTextCell(out, row.m_arrCols[c].m_strText, csv);
        }
        out += "\r\n";
    }
    for (const CString& note : BuildNoteLines(view)) {
        AppendTextCell(out, note, csv);
        out += "\r\n";
    }
    for (const CHeaderTextLine& line : BuildHeaderTextLines(view, true))
        AppendHeaderTextLine(out, line, m, separator, csv);
    return out;
}

std::string PointTextBytes(const CStringArray& lines, bool dat)
{
    std::string out;
    for (int i = 0; i < lines.GetSize(); ++i) {
        const CString& line = lines[i];
        if (!dat) {
            out.append(line.GetString(), static_cast<std::size_t>(line.GetLength()));
        } else {
            // The name may hold commas; the four fields after it never come from input cells.
            CString fields[5];
            CString rest = line;
            // Fields are cut off from the right, so commas left over stay in the name.
            // "P1,10,20,5,T" becomes "P1,T,20,10,5"; a line without commas gives the name followed
            // by four empty fields.
            for (int f = 4; f > 0; --f) {
                const int comma = rest.ReverseFind(',');
                fields[f] = comma < 0 ? CString() : rest.Mid(comma + 1);
                rest = comma < 0 ? rest : rest.Left(comma);
            }
            fields[0] = rest;
            const CString reordered = fields[0] + "," + fields[4] + "," + fields[2] + "," + fields[1]
                                      + "," + fields[3];
            out.append(reordered.GetString(), static_cast<std::size_t>(reordered.GetLength()));
        }
        out += "\r\n";
    }
    return out;
}

std::string EncodeExportText(const std::string& gbk, bool utf8, bool byteOrderMark)
{
    if (!utf8)
        return gbk;
    // The mark matters for UTF-8 alone; GBK text has already been returned unchanged.
    return (byteOrderMark ? std::string("\xEF\xBB\xBF") : std::string()) + GbkToUtf8(gbk);
}
