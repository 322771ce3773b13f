// Ground-line files with one line, three lines or a block of lines per section (import formats
// 3 and 5 to 8): each section becomes one row of station, centre elevation, left and right line.

#include "datainput/import_rows.h"

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "geometry/number_text.h"

namespace {

enum GroundLineColumn { StationColumn = 1, CentreColumn = 2, LeftColumn = 3, RightColumn = 4 };

// Offsets nearer the centre than this are on neither side.
constexpr double kCentreOffset = 0.000001;

const char* const kUnpairedReason = "平距与高差不成对";

// The sides of a section read point by point, each kept from the centre outwards.
class SideLines {
public:
    // A point at offset text d (its sign included) with value text v. An offset at the centre
    // gives the centre value: within the threshold when nearCentre, else only exactly 0 (other
    // offsets inside the threshold are passed over). The reason when d or v is no number.
    CString Add(const CString& d, const CString& v, bool nearCentre, CString& centre)
    {
        double offset = 0.0;
        double value = 0.0;
        if (!ParseImportNumber(d, offset))
            return NotANumberReason(d);
        if (!ParseImportNumber(v, value))
            return NotANumberReason(v);
        if (offset < -kCentreOffset)
            m_left = d.Mid(1) + ";" + v + "|" + m_left;
        else if (offset > kCentreOffset)
            m_right += d + ";" + v + "|";
        else if (nearCentre || offset == 0.0)
            centre = v;
        return CString();
    }

    // Writes both sides into the row, as gathered when keepBars, and starts the next section.
    void Close(CStringArray& row, bool keepBars = false)
    {
        row[LeftColumn] = keepBars ? m_left : WithoutLastBar(m_left);
        row[RightColumn] = keepBars ? m_right : WithoutLastBar(m_right);
        m_left.Empty();
        m_right.Empty();
    }

    bool IsEmpty() const { return m_left.IsEmpty() && m_right.IsEmpty(); }

private:
    static CString WithoutLastBar(const CString& text)
    {
        return text.IsEmpty() ? text : text.Left(text.GetLength() - 1);
    }

    CString m_left;
    CString m_right;
};

// The values of a side line up to its first empty field, pointSize to a point: ";" inside a
// point, "|" between points. The reason when a value is no number or the last point is not whole.
CString JoinSidePoints(const CStringArray& fields, int pointSize, const char* unwholeReason,
                       CString& text)
{
    int count = 0;
    for (; count < fields.GetSize() && !fields[count].IsEmpty(); ++count) {
        double value = 0.0;
        if (!ParseImportNumber(fields[count], value))
            return NotANumberReason(fields[count]);
        if (count > 0)
            text += count % pointSize ? ";" : "|";
        text += fields[count];
    }
    return count % pointSize ? CString(unwholeReason) : CString();
}

// The station and the centre value of a section's row as their columns take them; the reason
// when a column refuses its text.
CString TakeStationAndCentre(const CImportRows& rows, CStringArray& row)
{
    CString reason = rows.Take(StationColumn, row[StationColumn]);
    if (reason.IsEmpty())
        reason = rows.Take(CentreColumn, row[CentreColumn]);
    return reason;
}

// Formats 3 (X;Y;H points) and 5 (offset;height difference): a station line, then the left and
// the right side line as they follow in the file. A station line holds the station and the
// centre elevation only, and the stations run forwards: a line out of its place in the three
// (a side line missing or doubled) is named where it breaks the order.
void ReadThreeLineSections(CImportLineReader& lines, int format, CImportRows& rows,
                           CImportRefusal& refusal)
{
    const int pointSize = format == 3 ? 3 : 2;
    const char* unwhole = format == 3 ? "三维坐标个数不是3的倍数" : kUnpairedReason;
    CStringArray fields;
    CString lastStation;
    while (!rows.IsFull() && lines.NextFields(fields)) {
        for (int i = 2; i < fields.GetSize(); ++i)
            if (!fields[i].IsEmpty())
                return refusal.Set(lines.GetLineNumber(), "桩号行只应有桩号和中桩高程两项数据");
        CStringArray& row = rows.AddRow();
        row[StationColumn] = fields[0];
        if (fields.GetSize() > 1)
            row[CentreColumn] = fields[1];
        CString reason = TakeStationAndCentre(rows, row);
        const CString& station = row[StationColumn];
        if (reason.IsEmpty() && g_pPmZdView && !lastStation.IsEmpty()
            && g_pPmZdView->ParseStation(station) < g_pPmZdView->ParseStation(lastStation))
            reason = "桩号“" + station + "”小于前一断面的桩号“" + lastStation + "”";
        if (!reason.IsEmpty())
            return refusal.Set(lines.GetLineNumber(), reason);
        lastStation = station;
        for (int column : {LeftColumn, RightColumn}) {
            CString line;
            if (!lines.NextLine(line))
                return;
            // A side line of blanks is a side without points, as an empty line is.
            CStringArray values;
            if (!IsBlankImportLine(line.view()))
                SplitString(line, values, lines.GetSeparator());
            reason = JoinSidePoints(values, pointSize, unwhole, row[column]);
            if (!reason.IsEmpty())
                return refusal.Set(lines.GetLineNumber(), reason);
        }
    }
}

// Format 6: station, then offset and value pairs, all on one line.
void ReadOneLineSections(CImportLineReader& lines, CImportRows& rows, CImportRefusal& refusal)
{
    CStringArray fields;
    SideLines sides;
    while (!rows.IsFull() && lines.NextFields(fields)) {
        CStringArray& row = rows.AddRow();
        row[StationColumn] = fields[0];
        for (int i = 1; i < fields.GetSize(); i += 2) {
            const CString& d = fields[i];
            const CString v = i + 1 < fields.GetSize() ? fields[i + 1] : CString();
            if (d.IsEmpty() && v.IsEmpty())
                continue;
            const CString reason = d.IsEmpty() || v.IsEmpty()
                                       ? CString(kUnpairedReason)
                                       : sides.Add(d, v, true, row[CentreColumn]);
            if (!reason.IsEmpty())
                return refusal.Set(lines.GetLineNumber(), reason);
        }
        const CString reason = TakeStationAndCentre(rows, row);
        if (!reason.IsEmpty())
            return refusal.Set(lines.GetLineNumber(), reason);
        sides.Close(row);
    }
}

// Format 7: "BEGIN" lines open sections ("BEGIN," + station, a ":" and what follows cut off),
// offset,value lines are their points, a "NEXT" line ends the points of a section.
void ReadCassSections(CImportLineReader& lines, CImportRows& rows, CImportRefusal& refusal)
{
    CString line;
    SideLines sides;
    CStringArray* section = nullptr;
    bool takingPoints = false;
    // The preview shows the sides as they are gathered, their closing "|" included.
    const bool keepBars = rows.IsPreview();
    while (lines.NextLine(line)) {
        if (IsBlankImportLine(line.view()))
            continue;
        if (line.Find("BEGIN") >= 0) {
            // A section without any data line leaves no row: the next one takes its place. One
            // with only its centre keeps its row, so that no elevation read is lost.
            if (!section || !sides.IsEmpty() || !(*section)[CentreColumn].IsEmpty()) {
                if (section)
                    sides.Close(*section, keepBars);
                if (rows.IsFull())
                    return;
                section = &rows.AddRow();
            }
            CString station = line.Mid(6);
            const int colon = station.Find(':');
            if (colon > 0)
                station = station.Left(colon);
            (*section)[StationColumn] = station;
            const CString reason = rows.Take(StationColumn, (*section)[StationColumn]);
            if (!reason.IsEmpty())
                return refusal.Set(lines.GetLineNumber(), reason);
            takingPoints = true;
        } else if (line.Find("NEXT") >= 0) {
            takingPoints = false;
        } else if (takingPoints) {
            CStringArray fields;
            SplitString(line, fields, ',');
            fields.SetSize(2);
            CString reason = sides.Add(fields[0], fields[1], false, (*section)[CentreColumn]);
            if (reason.IsEmpty())
                reason = rows.Take(CentreColumn, (*section)[CentreColumn]);
            if (!reason.IsEmpty())
                return refusal.Set(lines.GetLineNumber(), reason);
        }
    }
    if (section)
        sides.Close(*section, keepBars);
}

// A side line of format 8 as its fields: tabs and runs of blanks are one separator.
CStringArray SplitBlankSeparated(CString line)
{
    line.Replace('\t', ' ');
    line.Trim(' ');
    while (line.Replace("  ", " ") > 0) {
    }
    line.Replace(' ', ',');
    CStringArray fields;
    SplitString(line, fields, ',');
    return fields;
}

// Format 8: a station line, then the left and the right side line, each a count followed by
// offset and value pairs; the file's header line is passed over.
void ReadBlankSeparatedSections(CImportLineReader& lines, CImportRows& rows, CImportRefusal& refusal)
{
    CString line;
    while (!rows.IsFull() && lines.NextLine(line)) {
        if (line.Find("HINT") >= 0 && line.Find("HDM_SHUJU") >= 0)
            continue;
        line.Replace('\t', ' ');
        line.Trim(' ');
        if (line.IsEmpty())
            continue;
        CStringArray& row = rows.AddRow();
        row[StationColumn] = line;
        const CString reason = rows.Take(StationColumn, row[StationColumn]);
        if (!reason.IsEmpty())
            return refusal.Set(lines.GetLineNumber(), reason);
        for (int column : {LeftColumn, RightColumn}) {
            CString side;
            lines.NextLine(side);
            const CStringArray fields = SplitBlankSeparated(side);
            if (fields.GetSize() % 2 == 0)
                return refusal.Set(lines.GetLineNumber(), kUnpairedReason);
            CString& text = row[column];
            for (int i = 1; i + 1 < fields.GetSize(); i += 2) {
                double value = 0.0;
                for (int k : {i, i + 1})
                    if (!ParseImportNumber(fields[k], value))
                        return refusal.Set(lines.GetLineNumber(), NotANumberReason(fields[k]));
                text += (text.IsEmpty() ? "" : "|") + fields[i] + ";" + fields[i + 1];
            }
        }
    }
}

} // namespace

void ReadGroundLineFile(CImportLineReader& lines, int format, CImportRows& rows,
                        CImportRefusal& refusal)
{
    switch (format) {
    case 3:
    case 5:
        return ReadThreeLineSections(lines, format, rows, refusal);
    case 6:
        return ReadOneLineSections(lines, rows, refusal);
    case 7:
        return ReadCassSections(lines, rows, refusal);
    case 8:
        return ReadBlankSeparatedSections(lines, rows, refusal);
    default:
        return;
    }
}
