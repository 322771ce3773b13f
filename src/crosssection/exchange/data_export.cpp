#include "crosssection/exchange/data_export.h"

#include "geometry/number_text.h"
#include "geometry/small_utilities.h"
#include "platform/codepage.h"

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
    lines[0] = ExportedCell(row, ExportedStation);
    if (!ExportedCell(row, ExportedCentre).IsEmpty())
        lines[0] += "," + ExportedCell(row, ExportedCentre);
    CString left = ExportedCell(row, ExportedLeft);
    lines[1] = CommaSeparatedValues(left.Trim('|'));
    // A right side that starts with a break keeps it: the line then starts with an empty value,
    // which the three-line readers take as an empty side.
    CString right = ExportedCell(row, ExportedRight);
    lines[2] = CommaSeparatedValues(right.TrimRight('|'));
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
    CString lines[3];
    for (CExportRow row : rows) {
        GroundLineThreeLines(*row, lines);
        for (const CString& line : lines)
            WriteExportLine(file, line, false);
    }
}
