// Point collection: the rows of whatever table is shown as "name,X,Y,H,fifth" lines, for the
// total-station upload, the inspection records and the coordinate export.

#include "table/table_view.h"

#include "geometry/number_text.h"

#include <algorithm>
#include <cmath>

namespace {

// Column titles may be spaced out, so "X (m)" and "X(m)" have to compare alike. Only the ASCII
// space is taken out, and from a copy: the column keeps its title.
CString WithoutBlanks(CString text)
{
    text.Remove(' ');
    return text;
}

bool ContainsAny(const CString& text, std::initializer_list<const char*> parts)
{
    for (const char* part : parts)
        if (text.Find(part) >= 0)
            return true;
    return false;
}

bool EndsWith(const CString& text, const char* tail)
{
    const int length = static_cast<int>(std::strlen(tail));
    return text.GetLength() >= length && text.Right(length) == tail;
}

// The station followed by "中", or "左"/"右" and the offset without its sign, trailing zeros and
// point, and "m".
CString StationAndOffsetName(const CString& station, CString offset)
{
    // Zeros are trimmed only behind a decimal point, or "100" would shrink to "1". "3.500" becomes
    // "3.5" and "3.000" becomes "3".
    if (offset.Find('.') >= 0) {
        offset.TrimRight('0');
        offset.TrimRight('.');
    }
    // A result table's offset, which the caller found numeric.
    const double value = ReadOwnNumber(offset);
    if (std::fabs(value) <= 1e-10)
        return station + "中";
    // The side character stands for the sign, so the sign goes: station "K1+200" with offset
    // "-3.500" gives "K1+200左3.5m".
    if (value < 0) {
        offset.TrimLeft('-');
        return station + "左" + offset + "m";
    }
    if (offset.Left(1) == "+")
        offset = offset.Mid(1);
    return station + "右" + offset + "m";
}

} // namespace

// Fills lines with one text per row, after finding the columns that are not set. The list is
// emptied first, so it is empty after FALSE, which means no columns at all or neither an X and Y
// pair nor a height column. A table without rows gives TRUE and no lines.
BOOL CTableView::CollectPoints(BOOL allRows, BOOL, BOOL forInspection, CStringArray* lines)
{
    lines->RemoveAll();
    const int m = m_nCols;
    const int n = m_nRows;
    if (m <= 0)
        return FALSE;
    // Columns above the table are missing; stored group columns above it are dropped for good.
    for (int i = 6; i < PointColumnCount; ++i)
        if (m_nPointColumns[i] > m)
            m_nPointColumns[i] = 0;
    int col[PointColumnCount];
    for (int i = 0; i < PointColumnCount; ++i)
        col[i] = m_nPointColumns[i] > m ? 0 : m_nPointColumns[i];
    // The references write into the local col, so a column found by the searches below serves this
    // call alone and the stored m_nPointColumns stay unset.
    int& name = col[0];
    int& offset = col[1];
    int& x = col[2];
    int& y = col[3];
    int& h = col[4];
    const int code = col[5];
    const auto line2 = [this](int c) { return Column(c).m_strLine2; };

    // The leftmost match wins. The last column is not tried, here or as X, since c stops below m.
    if (name <= 0)
        for (int c = 1; c < m && name <= 0; ++c)
            if (ContainsAny(Column(c).m_strHeading, {"点名", "桩号"}))
                name = c;
    // If either coordinate is missing both are searched again, as a pair of neighbours: second
    // heading lines "X(m)", "Y(m)", "H(m)" in columns 4 to 6 give x = 4, y = 5, h = 6. Differences
    // such as "dX" are passed over.
    if (x <= 0 || y <= 0) {
        for (int c = 1; c < m; ++c) {
            const CString first = WithoutBlanks(line2(c));
            if (first.Find('X') < 0 || ContainsAny(first, {"dX", "△X"})
                || WithoutBlanks(line2(c + 1)).Find('Y') < 0)
                continue;
            x = c;
            y = c + 1;
            if (h <= 0 && c + 1 < m && ContainsAny(line2(c + 2), {"H", "高程"}))
                h = c + 2;
            break;
        }
    }
    // With a known Y the search starts right of it, so a height column further left is not found;
    // without one it covers all columns.
    if (h <= 0) {
        for (int c = y > 0 ? y + 1 : 1; c <= m; ++c) {
            const CString text = WithoutBlanks(line2(c));
            if ((EndsWith(text, "H") || text.Find("H(m)") >= 0) && !ContainsAny(text, {"dH", "△H"})) {
                h = c;
                break;
            }
        }
    }
    if ((x <= 0 || y <= 0) && h <= 0)
        return FALSE;

    // The anchor may lie below the current row, hence min and max. A range that leaves the table
    // is replaced by all rows.
    int first = std::min(m_nAnchorRow, m_nCurRow);
    int last = std::max(m_nAnchorRow, m_nCurRow);
    if (allRows || first < 1 || last > n) {
        first = 1;
        last = n;
    }
    // An offset column counts only to the right of the name column; otherwise the name cell is
    // used alone.
    const bool offsetRight = name > 0 && offset > name;
    const bool stationMode = offsetRight
                             && ContainsAny(Column(name).m_strHeading, {"桩号", "里程"})
                             && (ContainsAny(Column(offset).m_strHeading, {"偏距", "边距", "平距"})
                                 || ContainsAny(line2(offset), {"偏距", "边距", "平距", "距隧中"}));
    // The lambda returns a reference, so the empty text for a column that was not found must
    // outlive the call.
    static const CString kNoCell;
    const auto text = [this](int r, int c) -> const CString& { return c > 0 ? Cell(r, c).m_strText : kNoCell; };

    CString lastStation;
    CString groups[3];
    CString previousKey;
    for (int r = first; r <= last; ++r) {
        CString pointName;
        if (name <= 0) {
            pointName.Format("%d", r);
        } else if (!offsetRight) {
            pointName = text(r, name);
        } else {
            CString station = text(r, name);
            // A blank station repeats the last one seen. Before any was seen the rows above are
            // searched, which matters when the range starts at row 5 and the station stands in row
            // 3.
            if (!station.IsEmpty())
                lastStation = station;
            else if (!lastStation.IsEmpty())
                station = lastStation;
            else
                for (int above = r - 1; above >= 1 && station.IsEmpty(); --above)
                    station = text(above, name);
            const CString offsetText = text(r, offset);
            if (stationMode && IsNumericText(offsetText))
                pointName = StationAndOffsetName(station, offsetText);
            else
                pointName = station + " " + offsetText;
        }

        CString fifth;
        if (forInspection) {
            // A blank group cell keeps the value from further up in the range. Groups "A" and "1"
            // give "A1"; a next row with blank and "2" gives "A2".
            for (int g = 0; g < 3; ++g) {
                if (col[6 + g] <= 0)
                    continue;
                const CString value = text(r, col[6 + g]);
                if (!value.IsEmpty())
                    groups[g] = value;
                fifth += groups[g];
            }
            // An empty line parts two runs of rows with different groups; the test for an empty
            // list keeps one from standing before the first point.
            if (fifth != previousKey && !lines->IsEmpty())
                lines->Add(CString());
            previousKey = fifth;
        } else {
            fifth = text(r, code);
        }
        // One text grown in place: a table of points adds hundreds of thousands of lines.
        CString line = std::move(pointName);
        const auto add = [&line](const CString& part) {
            line += ',';
            line += part;
        };
        add(text(r, x));
        add(text(r, y));
        add(text(r, h));
        add(fifth);
        lines->Add(std::move(line));
    }
    return TRUE;
}
