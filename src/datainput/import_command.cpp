// The import command of the data-input view: the dialog, the file, appending or replacing, the
// ground-line types a format reads under, the generic table import, and the store and compute
// that follow. Every reader builds its rows whole first; a refused file changes nothing.

#include "datainput/data_view.h"
#include "datainput/ground_line_types.h"
#include "datainput/import_rows.h"

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "crosssection/ui/data_in_set_dlg.h"
#include "document/document_lock.h"
#include "geometry/field_scan.h"
#include "geometry/input_text.h"
#include "geometry/number_text.h"
#include "geometry/small_utilities.h"
#include "platform/c_locale.h"
#include "platform/user_interaction.h"
#include "platform/wait_cursor.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The column type of a grid column the import dialog does not list.
constexpr int kHiddenColumnType = 12;
constexpr int kWidestListedColumn = 100;
constexpr int kLongestListedTitle = 256;

// The ground-line types a format's rows are read under; {-1, -1} for a format that keeps the
// table's types.
struct FormatTypes {
    int offset;
    int height;
    bool Sets() const { return offset >= 0; }
};
FormatTypes TypesOfFormat(int format)
{
    switch (format) {
    case 1:
    case 2:
    case 3:
        return {2, 2};
    case 4:
    case 7:
        return {0, 2};
    case 8:
        return {1, 1};
    default:
        return {-1, -1};
    }
}

// Cell c of the row gets the field the map names for column c, when the line has it.
void MapFields(const CStringArray& fields, const CArray<int>& columnMap, CStringArray& row)
{
    const int last = std::min(row.GetSize(), columnMap.GetSize());
    for (int c = 1; c < last; ++c) {
        const int n = columnMap[c];
        if (n >= 1 && n <= fields.GetSize())
            row[c] = fields[n - 1];
    }
}

// Format 0: field n of a line feeds the grid column whose target has column number n, as the
// column takes it; a field the column refuses refuses the file, and so does a line that lacks a
// field the file's first line gave.
void ReadTableColumns(CImportLineReader& lines, const CArray<int>& columnMap, CImportRows& rows,
                      CImportRefusal& refusal)
{
    const int mapped = std::min(rows.GetColumnCount(), columnMap.GetSize());
    int highest = 0;
    for (int c = 1; c < mapped; ++c)
        highest = std::max(highest, columnMap[c]);
    // The grid columns each field of a line feeds, by the field's place: a line is split straight
    // into its row.
    std::vector<std::vector<int>> feeds(static_cast<size_t>(highest));
    for (int c = 1; c < mapped; ++c)
        if (columnMap[c] >= 1)
            feeds[static_cast<size_t>(columnMap[c] - 1)].push_back(c);
    int needed = -1;
    std::string_view line;
    CStringArray fields;
    // Where the fields a row takes lie in the line, found in the pass that finds its end.
    std::vector<std::pair<size_t, size_t>> spans(static_cast<size_t>(highest));
    // The columns of a line whose fields are judged the long way, once the line is known whole.
    std::vector<int> untaken;
    for (;;) {
        int count = 0;
        const auto onField = [&](size_t from, size_t to) {
            if (count < highest)
                spans[static_cast<size_t>(count)] = {from, to};
            ++count;
        };
        if (!lines.NextDataLineFields(line, onField))
            break;
        CStringArray& row = rows.AddRow();
        untaken.clear();
        // Most lines hold nothing that cleaning changes: their fields are judged by their ends.
        const bool cleanLine = LineHoldsNoCleanedByte(line);
        for (int n = 0; n < std::min(count, highest); ++n) {
            const auto [from, to] = spans[static_cast<size_t>(n)];
            const std::string_view field = TrimmedField(line, from, to);
            for (const int c : feeds[static_cast<size_t>(n)]) {
                row[c].SetString(field.data(), static_cast<int>(field.size()));
                if (!rows.HoldsAsItStands(c, field, cleanLine))
                    untaken.push_back(c);
            }
        }
        if (lines.TakesQuotedFieldsOf(line)) {
            SplitCsvLine(CString(line), fields);
            for (CString& text : row)
                text.Empty();
            untaken.clear();
            count = fields.GetSize();
            for (int n = 0; n < std::min(count, highest); ++n)
                for (const int c : feeds[static_cast<size_t>(n)]) {
                    row[c] = fields[n];
                    untaken.push_back(c);
                }
        }
        if (needed < 0)
            needed = std::min(count, highest);
        if (count < needed)
            return refusal.Set(lines.GetLineNumber(), MissingFieldsReason(count, needed));
        // The first refusal in the grid's column order names the line.
        std::sort(untaken.begin(), untaken.end());
        for (const int c : untaken) {
            const CString reason = rows.Take(c, row[c]);
            if (!reason.IsEmpty())
                return refusal.Set(lines.GetLineNumber(), reason);
        }
    }
}

} // namespace

CImportRows::CImportRows(int columns, CListEx* grid) : m_nColumns(columns), m_pGrid(grid), m_rows(columns, grid)
{
    if (grid)
        for (int c = 0; c < columns; ++c)
            m_rules.push_back(grid->ColumnTextRule(c));
}

CStringArray& CImportRows::AddRow()
{
    return m_rows.Add();
}

CString CImportRows::Take(int c, CString& text) const
{
    if (!m_pGrid)
        return CString();
    if (c < 0 || c >= static_cast<int>(m_rules.size()))
        return m_pGrid->RefusalOfFileText(c, text);
    return m_rules[static_cast<size_t>(c)].Take(text) ? CString() : m_pGrid->FileTextRefusal(c, text);
}

void CImportLineReader::TakeQuotedFields()
{
    m_bQuotedFields = m_cSeparator == ',';
    m_nNextQuote = m_file.GetText().find('"');
}

BOOL CImportLineReader::NextLine(std::string_view& line)
{
    if (m_nCutLine > 0 || !m_file.ReadLine(line))
        return FALSE;
    ++m_nLine;
    if (m_file.IsLineCut()) {
        m_nCutLine = m_nLine;
        return FALSE;
    }
    return TRUE;
}

BOOL CImportLineReader::NextLine(CString& line)
{
    std::string_view text;
    const BOOL read = NextLine(text);
    line.SetString(text.data(), static_cast<int>(text.size()));
    return read;
}

BOOL CImportLineReader::NextDataLine(std::string_view& line)
{
    while (NextLine(line))
        if (m_nLine >= m_nStartLine && !IsBlankImportLine(line))
            return TRUE;
    return FALSE;
}

BOOL CImportLineReader::NextFields(CStringArray& fields)
{
    std::string_view line;
    if (!NextDataLine(line))
        return FALSE;
    m_strLine.SetString(line.data(), static_cast<int>(line.size()));
    if (m_bQuotedFields)
        SplitCsvLine(m_strLine, fields);
    else
        SplitString(m_strLine, fields, m_cSeparator);
    return TRUE;
}

char ImportSeparator(int index)
{
    switch (index) {
    case CDataInSetDlg::SeparatorSemicolon:
        return ';';
    case CDataInSetDlg::SeparatorTab:
        return '\t';
    case CDataInSetDlg::SeparatorBlank:
        return ' ';
    default:
        return ',';
    }
}

namespace {

// The whole text read as a number, finite or not; false when it is no number.
bool ReadWholeNumber(const CString& text, double& value)
{
    if (text.IsEmpty())
        return false;
    char* end = nullptr;
    value = strtod_c(text, &end);
    return end && *end == '\0' && end != static_cast<const char*>(text);
}

} // namespace

CString NotANumberReason(const CString& field)
{
    double value = 0.0;
    if (ReadWholeNumber(field, value) && std::isfinite(value) && std::fabs(value) > kInputLimit)
        return "“" + field + "”超出范围";
    return "“" + field + "”不是数字";
}

BOOL ParseImportNumber(const CString& text, double& value)
{
    // Taken as a number cell takes typing: digits, a sign and a point, of meaningful size.
    return ReadInputNumber(text.view(), InputSign::Either, true, kInputLimit, value);
}

void CDataView::OnImport()
{
    if (!AskToUnlock(kUnlockToUseQuestion))
        return;
    const CString key = m_strDataType;
    CDataInSetDlg dialog;
    dialog.m_bPointImport = key.Left(7) == "TIN_PT_";
    dialog.m_strKey = key;
    const int columnCount = m_List.GetColumnCount();
    for (int c = 0; c < columnCount; ++c) {
        dialog.m_aColTitles.Add(m_List.GetColumnTitle(c).Left(kLongestListedTitle));
        const bool hidden = c < m_List.m_arrColAttrib.GetSize()
                            && m_List.m_arrColAttrib[c].m_nType == kHiddenColumnType;
        dialog.m_aColWidths.Add(hidden ? 0 : std::min(m_List.GetColumnWidth(c), kWidestListedColumn));
    }
    if (dialog.DoModal() == IDOK)
        ImportChosenFile(*this, dialog);
}

void ImportChosenFile(CDataView& view, const CDataInSetDlg& dialog)
{
    CListEx& grid = view.m_List;
    const CString key = view.m_strDataType;
    const int columnCount = grid.GetColumnCount();
    const char separator = ImportSeparator(dialog.m_nSeparator);
    if (dialog.m_bPointImport && dialog.m_bDirectTin) {
        view.ImportTerrainPoints(dialog.m_strFile, dialog, separator);
        return;
    }
    CImportText file;
    CFileException error;
    if (!file.Open(dialog.m_strFile, &error)) {
        error.ReportError();
        return;
    }

    const int format = dialog.m_nFormat;
    // Formats 1 and 2 place points by the plan: refused before anything is asked or changed.
    if ((format == 1 || format == 2) && (!g_pPmZdView || g_pPmZdView->GetPlanElementCount() == 0)) {
        AfxMessageBox("请先输入平面设计线数据", MB_OK);
        return;
    }
    const CGroundLineTypes owner = GroundLineTypesOf(key);
    const FormatTypes formatTypes = TypesOfFormat(format);
    bool replace = false;
    if (grid.GetRowCount() - 1 > 0) {
        replace = AfxMessageBox("当前表格中已有数据，按“是”将导入的数据添加在表格后面，按否则清空当前数据",
                                MB_YESNO) == IDNO;
        // One pair of types covers the whole table: appended rows of another pair would change
        // the meaning of the rows already there.
        if (!replace && owner.Exists() && formatTypes.Sets()
            && (*owner.offset != formatTypes.offset || *owner.height != formatTypes.height)) {
            AfxMessageBox("表格中已有的地面线数据格式与导入格式不同，请按“否”清空后导入，或先用“转换”统一格式。",
                          MB_OK);
            return;
        }
    }

    CWaitCursor wait;
    CImportRows rows(columnCount, &grid);
    CImportRefusal refusal;
    CImportLineReader lines(file, dialog.m_nStartRow, separator);
    CImportDrops drops;
    if (format == 0) {
        lines.TakeQuotedFields();
        ReadTableColumns(lines, dialog.m_aColMap, rows, refusal);
    } else if (format == 1 || format == 2 || format == 4) {
        ReadPointListFile(lines, dialog, key, rows, refusal, drops);
    } else {
        ReadGroundLineFile(lines, format, rows, refusal);
    }
    // The readers stop at a line cut inside a character; every refusal they gave is before it.
    if (!refusal.IsSet() && lines.GetCutLine() > 0)
        refusal.Set(lines.GetCutLine(), kCutCharacterReason);
    if (refusal.IsSet()) {
        AfxMessageBox(refusal.GetMessage(), MB_OK);
        return;
    }
    if (drops.m_nCount > 0 && AfxMessageBox(drops.GetQuestion(), MB_YESNO) == IDNO)
        return;

    int cursor = grid.GetRowCount() - 1;
    if (replace) {
        grid.DeleteAllRows();
        grid.InsertRow(0, "");
        cursor = 0;
    }
    // The rows go in at the grid's end, all at once; the readers never write column 0, and the
    // grid keeps exactly one empty row after them.
    grid.WriteRowsFrom(cursor, std::move(rows.Rows()));
    if (owner.Exists() && formatTypes.Sets()) {
        *owner.offset = formatTypes.offset;
        *owner.height = formatTypes.height;
    }
    grid.PushUndo();
    view.m_btnUndo.setEnabled(true);
    grid.Invalidate();
    grid.UpdateWindow();
    view.StoreGridToDoc(TRUE);
    view.OnCompute();
}

CImportRows ReadImportPreview(CImportText& file, const CDataInSetDlg& settings, int columns,
                              int records)
{
    CImportRows rows(columns);
    rows.SetPreview(records);
    CImportLineReader lines(file, settings.m_nStartRow, ImportSeparator(settings.m_nSeparator));
    const int format = settings.m_nFormat;
    if (format == 0 || format == 1 || format == 2 || format == 4) {
        if (format == 0)
            lines.TakeQuotedFields();
        CStringArray fields;
        while (!rows.IsFull() && lines.NextFields(fields))
            MapFields(fields, settings.m_aColMap, rows.AddRow());
        return rows;
    }
    // A refused line ends the preview where it stands: the rows before it show what was read.
    CImportRefusal refusal;
    ReadGroundLineFile(lines, format, rows, refusal);
    return rows;
}
