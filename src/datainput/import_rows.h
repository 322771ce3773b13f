#pragma once
// What the readers of the data-input view's import build before the grid changes: the rows to
// write, the ground-line types they read under, and the reason a file was refused. Nothing of a
// file reaches the grid or the models until the whole file was read without a refusal.

#include "crosssection/tin/vertex.h"
#include "geometry/field_scan.h"
#include "geometry/input_text.h"
#include "platform/carray.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "platform/import_text.h"
#include "table/list_ex.h"

#include <string>
#include <string_view>
#include <vector>

class CDataInSetDlg;
class CDataView;

// Fills the grid of the view's kind from the file the import dialog chose, after its OK.
void ImportChosenFile(CDataView& view, const CDataInSetDlg& settings);

// Rows to append at the row cursor; per row one text per grid column, an empty text leaving the
// cell as it is.
class CImportRows {
public:
    // The texts are taken as the grid's columns take typing, the rows made in the grid's spare
    // ones; without a grid (a preview) as they stand.
    explicit CImportRows(int columns, CListEx* grid = nullptr);
    CStringArray& AddRow();
    int GetColumnCount() const { return m_nColumns; }
    // The text as grid column c takes it; the reason when the column refuses it.
    CString Take(int c, CString& text) const;
    // Whether grid column c takes the text as it stands, found in one pass for a field that needs
    // no change; false leaves the verdict to Take. cleanBytes: the text is known to hold no byte
    // that cleaning changes (LineHoldsNoCleanedByte), as a whole line was found to.
    bool HoldsAsItStands(int c, std::string_view text, bool cleanBytes) const
    {
        if (!m_pGrid)
            return true;
        if (c < 0 || c >= static_cast<int>(m_rules.size()))
            return false;
        const CCellTextRule& rule = m_rules[static_cast<size_t>(c)];
        return cleanBytes ? rule.HoldsCleanBytesAsItStands(text) : rule.HoldsAsItStands(text);
    }
    CListEx::CNewRows& Rows() { return m_rows; }
    // A preview takes its first records only, and shows CASS sides as the file builds them.
    void SetPreview(int records) { m_nPreviewRecords = records; }
    bool IsPreview() const { return m_nPreviewRecords > 0; }
    // The readers stop once a preview holds its records.
    bool IsFull() const { return IsPreview() && m_rows.GetSize() >= m_nPreviewRecords; }

private:
    int m_nColumns;
    const CListEx* m_pGrid;
    std::vector<CCellTextRule> m_rules;   // the grid's columns' checks, resolved for the whole file
    int m_nPreviewRecords = 0;
    CListEx::CNewRows m_rows;
};

// Points of a point list that cannot be placed: how many, and the first of them.
class CImportDrops {
public:
    void Add(int line, const CString& reason);
    // The question whether to import the other points.
    CString GetQuestion() const;
    int m_nCount = 0;
    int m_nFirstLine = 0;
    CString m_strFirstReason;
};

// A line of nothing but blanks and tabs, as other programs pad their files, holds no data: it is
// passed over as an empty line is.
inline bool IsBlankImportLine(std::string_view line)
{
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

// The lines of an import file from the chosen start line on, blank lines passed over, split at the
// separator; the number of the line last read, counted from 1.
class CImportLineReader {
public:
    CImportLineReader(CImportText& file, int startLine, char separator)
        : m_file(file), m_nStartLine(startLine), m_cSeparator(separator) {}
    // Comma-separated fields in double quotes are taken as one field without the quotes, as
    // spreadsheets write them.
    void TakeQuotedFields();
    BOOL NextFields(CStringArray& fields);
    // The line NextFields would split next, as a view into the file's text valid while it is
    // read, for a reader that splits it where it stands.
    BOOL NextDataLine(std::string_view& line);
    // NextDataLine splitting the line at the separator as ForEachField does, in the pass that
    // finds where it ends: onField(from, to) for each of its fields, as offsets into line, which
    // begins where the line does before the first field is given. The
    // fields of a line in double quotes are to be taken by SplitCsvLine instead
    // (TakesQuotedFieldsOf); a line cut inside a character may have given fields when it returns
    // FALSE.
    template <class OnField>
    BOOL NextDataLineFields(std::string_view& line, OnField onField);
    // Whether NextFields would take a field of the line in double quotes as one; the line is
    // the one the reader gave last.
    bool TakesQuotedFieldsOf(std::string_view line)
    {
        if (!m_bQuotedFields)
            return false;
        const std::string& text = m_file.GetText();
        const size_t start = static_cast<size_t>(line.data() - text.data());
        if (m_nNextQuote < start)
            m_nNextQuote = text.find('"', start);
        return m_nNextQuote < start + line.size();
    }
    // The next line of the file as it stands, whatever its number or content. A line that ends
    // inside a character ends the reading, as the end of the file would.
    BOOL NextLine(CString& line);
    BOOL NextLine(std::string_view& line);
    int GetLineNumber() const { return m_nLine; }
    char GetSeparator() const { return m_cSeparator; }
    // The line where the file was cut inside a character, 0 for none.
    int GetCutLine() const { return m_nCutLine; }

private:
    CImportText& m_file;
    int m_nStartLine;
    char m_cSeparator;
    bool m_bQuotedFields = false;
    // The file's first double quote at or after the line being split, found once for all the
    // lines before it.
    size_t m_nNextQuote = std::string::npos;
    int m_nLine = 0;
    int m_nCutLine = 0;
    // The line being split, kept so that its room serves every line.
    CString m_strLine;
};

template <class OnField>
BOOL CImportLineReader::NextDataLineFields(std::string_view& line, OnField onField)
{
    for (;;) {
        // Lines before the start, and a line that may hold nothing but blanks, are looked at
        // before they are split.
        const char first = m_file.NextByte();
        if (m_nLine + 1 < m_nStartLine || first == ' ' || first == '\t') {
            if (!NextDataLine(line))
                return FALSE;
            ForEachField(line, m_cSeparator, onField);
            return TRUE;
        }
        if (m_nCutLine > 0 || !m_file.ReadLineFields(line, m_cSeparator, onField))
            return FALSE;
        ++m_nLine;
        if (m_file.IsLineCut()) {
            m_nCutLine = m_nLine;
            return FALSE;
        }
        // An empty line holds no field.
        if (!line.empty())
            return TRUE;
    }
}

// The adjusted preview of the import dialog: at most records rows as the import reads them,
// except that formats 0, 1, 2 and 4 give each line its row through the column map, unplaced and
// ungrouped. Rows are as wide as columns.
CImportRows ReadImportPreview(CImportText& file, const CDataInSetDlg& settings, int columns,
                              int records);

// A point or a line that lacks one of its three coordinates.
inline constexpr const char* kIncompleteCoordinatesReason = "三维坐标不全";

// The separator character of the dialog's choice; any other index is the comma.
char ImportSeparator(int index);
// "“" + field + "”不是数字", or "超出范围" for a number beyond what any column can mean
CString NotANumberReason(const CString& field);
// The text read as a whole number as a number cell takes it typed; FALSE when it is none or one
// beyond what any column can mean.
BOOL ParseImportNumber(const CString& text, double& value);

// The readers of the formats other than the generic table import; each leaves rows empty and
// sets the refusal when the file cannot be imported.
// Formats 3 and 5 to 8: one line, three lines or a block of lines per section.
void ReadGroundLineFile(CImportLineReader& lines, int format, CImportRows& rows,
                        CImportRefusal& refusal);
// Formats 1, 2 and 4: single points gathered into sections, or check groups for "HDM_CHQWJC";
// the points that cannot be placed are counted in drops.
void ReadPointListFile(CImportLineReader& lines, const CDataInSetDlg& settings, const CString& key,
                       CImportRows& rows, CImportRefusal& refusal, CImportDrops& drops);

// What the direct import of 3-D points reads of a file before the terrain model changes: the
// points in file order, thinned as read when the point filter is on; the first coordinate the
// point table's column refuses, or the first incomplete line of a file that gives no point; the
// incomplete lines of one that does.
struct CTerrainPointScan {
    CArray<CVertex> points;
    CImportRefusal refusal;
    CImportDrops drops;
};
// Reads the whole file and takes each X, Y and H as columns 2, 3 and 4 of the point table's grid
// take typing; FALSE, with error set, when the file cannot be read.
BOOL ScanTerrainPointFile(const CString& path, const CListEx& grid, const CDataInSetDlg& settings, char separator,
                          CTerrainPointScan& scan, CFileException& error);
