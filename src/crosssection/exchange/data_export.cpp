#include "crosssection/exchange/data_export.h"

#include "geometry/number_text.h"
#include "geometry/small_utilities.h"
#include "platform/codepage.h"

#include <string>
#include <string_view>

namespace {

enum ExportedGroundColumn { ExportedStation = 1, ExportedCentre = 2, ExportedLeft = 3, ExportedRight = 4 };
// The columns of a point row.
enum ExportedPointColumn { ExportedName = 1, ExportedX = 2, ExportedY = 3, ExportedH = 4, ExportedAttribute = 5 };

const CString& ExportedCell(const CStringArray& row, int column)
{
    static const CString empty;
    return column < row.GetSize() ? row[column] : empty;
}

// A side's points with every value separated by a comma, as the other programs list them.
CString CommaSeparatedValues(CString side)
{
    side.Replace(';', ',');
    side.Replace('|', ',');
    return side;
}

CString SameLayoutLine(const CStringArray& row, const CDataExportChoice& choice)
{
    const bool csv = choice.fileType == ExportCsv;
    CString line;
    for (int c = 1; c <= choice.lastColumn; ++c) {
        if (c > 1)
            line += ",";
        line += csv ? QuoteCsvField(ExportedCell(row, c)) : ExportedCell(row, c);
    }
    return line;
}

// East before north, as CASS lists coordinates; a table without an attribute column gives none.
CString CassPointLine(const CStringArray& row, const CDataExportChoice& choice)
{
    const CString attribute = choice.columnCount > ExportedAttribute ? ExportedCell(row, ExportedAttribute) : CString();
    return ExportedCell(row, ExportedName) + "," + attribute + "," + ExportedCell(row, ExportedY) + ","
           + ExportedCell(row, ExportedX) + "," + ExportedCell(row, ExportedH);
}

// A side's points appended to out as CommaSeparatedValues gives them once the breaks at its end,
// and with trimFront those at its start, are trimmed: in one walk over its characters, where the
// second byte of a double-byte character is neither a break nor a separator.
void AppendSideValues(std::string_view side, bool trimFront, std::string& out)
{
    const size_t base = out.size();
    size_t kept = base;  // the end of the last character that is no break
    size_t i = 0;
    if (trimFront)
        while (i < side.size() && side[i] == '|')
            ++i;
    for (; i < side.size(); ++i) {
        const char c = side[i];
        if (IsGbkLeadByte(static_cast<unsigned char>(c)) && i + 1 < side.size()) {
            out.push_back(c);
            out.push_back(side[++i]);
            kept = out.size();
            continue;
        }
        out.push_back(c == ';' || c == '|' ? ',' : c);
        if (c != '|')
            kept = out.size();
    }
    out.resize(kept);
}

// The three lines of a ground-line row, without their line ends.
void ThreeLinesOf(const CStringArray& row, std::string (&lines)[3])
{
    for (std::string& line : lines)
        line.clear();
    lines[0] = ExportedCell(row, ExportedStation).view();
    if (const CString& centre = ExportedCell(row, ExportedCentre); !centre.IsEmpty())
        lines[0].append(",").append(centre.view());
    AppendSideValues(ExportedCell(row, ExportedLeft).view(), true, lines[1]);
    // A right side that starts with a break keeps it: the line then starts with an empty value,
    // which the three-line readers take as an empty side.
    AppendSideValues(ExportedCell(row, ExportedRight).view(), false, lines[2]);
}

void WriteExportLine(CStdioFile& file, CString line, bool utf8)
{
    if (utf8)
        line = AnsiToUtf8(line);
    line += "\n";
    file.WriteString(line);
}

} // namespace

void GroundLineThreeLines(const CStringArray& row, CString lines[3])
{
    std::string texts[3];
    ThreeLinesOf(row, texts);
    for (int i = 0; i < 3; ++i)
        lines[i] = CString(texts[i]);
}

CString GroundLineSingleLine(const CStringArray& row)
{
    CString line = ExportedCell(row, ExportedStation) + ",";
    CString left = ExportedCell(row, ExportedLeft);
    left.Trim('|');
    // The left points go outermost first, as a section is read across from left to right.
    CStringArray points;
    SplitString(left, points, '|');
    for (int i = points.GetSize() - 1; i >= 0; --i)
        line += "-" + CommaSeparatedValues(points[i]) + ",";
    if (!ExportedCell(row, ExportedCentre).IsEmpty())
        line += "0," + ExportedCell(row, ExportedCentre) + ",";
    CString right = ExportedCell(row, ExportedRight);
    return line + CommaSeparatedValues(right.Trim('|'));
}

CString ExportRowsBeyondGbk(const CDataExportChoice& choice, const std::vector<CExportRow>& rows)
{
    const bool sameLayout = choice.format == ExportSameLayout;
    if (sameLayout && choice.utf8)
        return CString();
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int c = 1; c < rows[r]->GetSize(); ++c)
            if (const CString words = BeyondGbkWords((*rows[r])[c]); !words.IsEmpty())
                return "第" + FormatInt(static_cast<int>(r) + 1) + "行“" + (*rows[r])[c] + "”" + words +
                       "，ANSI编码的文件无法保存该字符。\n" + (sameLayout ? "请选用UTF-8编码导出。" : "请修改后再导出。");
    return CString();
}

void WriteExportRows(CStdioFile& file, const CDataExportChoice& choice, const CStringArray& titles,
                     const std::vector<CExportRow>& rows)
{
    if (choice.format == ExportSameLayout) {
        const bool utf8 = choice.utf8;
        if (choice.fileType == ExportCsv)
            WriteExportLine(file, SameLayoutLine(titles, choice), utf8);
        for (CExportRow row : rows)
            WriteExportLine(file, choice.fileType == ExportCassDat ? CassPointLine(*row, choice)
                                                           : SameLayoutLine(*row, choice), utf8);
        return;
    }
    // Other programs read ground lines in the multibyte code page only.
    if (choice.format == ExportGroundLineSingleLine) {
        for (CExportRow row : rows)
            WriteExportLine(file, GroundLineSingleLine(*row), false);
        return;
    }
    // A row's lines go to the file in one write, each as WriteString writes it: up to a zero byte
    // it may hold, which then takes the line's end with it.
    std::string lines[3];
    std::string written;
    for (CExportRow row : rows) {
        ThreeLinesOf(*row, lines);
        written.clear();
        for (const std::string& line : lines) {
            const size_t zero = line.find('\0');
            written.append(line, 0, zero);
            if (zero == std::string::npos)
                written.push_back('\n');
        }
        file.Write(written.data(), static_cast<UINT>(written.size()));
    }
}
