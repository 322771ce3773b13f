#pragma once
// The table of a table view written out: the heading block as a grid of merged cells, and the
// bytes of the text export (the whole table, or the collected points).

#include "platform/cstring.h"
#include "platform/cstringarray.h"

#include <string>
#include <vector>

class CTableView;

// One cell of the heading block; a covered cell lies under a merged neighbour and shows nothing.
struct CHeadingCell {
    CString text;
    int rowSpan = 1;
    int colSpan = 1;
    bool covered = false;
};

// The heading rows (m_nHeaderRows of them) of columns 1..m, indexed [row][column - 1], merged as
// the view paints them.
std::vector<std::vector<CHeadingCell>> BuildHeadingGrid(const CTableView& view);

// The notes under the rows (a total, a remark), one text a line: the label and the first note on
// the first line, the second note on the second; none when the table has no notes.
std::vector<CString> BuildNoteLines(const CTableView& view);

// One line of the texts a table shows above its headings or under its notes (the sheet's own
// header and sign-off lines): three texts, each in the column its box begins in on screen
// (counted from 0; a text the screen shows in the column of the one before goes one column on,
// past the table's last column if need be). An empty text's column holds nothing.
struct CHeaderTextLine {
    CString texts[3];
    int columns[3] = {0, 1, 2};
};

// The header-text lines the table shows above its headings, or (below) its footer line, as the
// screen shows them with the widths laid out last: lines with nothing to show left out, the blank
// page text too.
std::vector<CHeaderTextLine> BuildHeaderTextLines(const CTableView& view, bool below);

// The decimals of a cell text that is a plain decimal number ("-12.50" has 2; "+2", a deviation
// written with its sign, has 0 and sets plusSign), so that a spreadsheet gets it as a number
// shown alike; -1 for any other text (stations, angles, names, numbers with leading zeros or
// more digits than a double holds).
int PlainNumberDecimals(const CString& text, bool& plusSign);

// The whole table as GBK text: the title, the header-text lines, the heading lines, the rows, the
// note lines and the footer line, TAB between cells, or commas with quotes as RFC 4180 asks for csv; CR LF after every line.
std::string TableTextBytes(const CTableView& view, bool csv);
// Collected "name,X,Y,H,code" lines as GBK text; the coordinate data file takes
// "name,code,Y,X,H". CR LF after every line.
std::string PointTextBytes(const CStringArray& lines, bool dat);
// GBK text in the chosen encoding: unchanged, or UTF-8 (with a byte-order mark for csv, by which
// spreadsheets tell UTF-8).
std::string EncodeExportText(const std::string& gbk, bool utf8, bool byteOrderMark);
