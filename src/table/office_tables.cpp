#include "table/office_tables.h"

#include "document/zip_writer.h"
#include "geometry/number_text.h"
#include "platform/codepage.h"
#include "platform/file_paths.h"
#include "platform/safe_file_save.h"
#include "table/table_export.h"
#include "table/table_view.h"

#include <xlsxwriter.h>

#include <QFont>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <cerrno>
#include <csignal>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace {

std::string OfficeUtf8(const CString& text)
{
    return GbkToUtf8(std::string_view(text.GetString(), static_cast<std::size_t>(text.GetLength())));
}

// Why the workbook could not be written, in the user's words. The library's own files go to the
// system's temporary folder, so a failure to write them names that folder, with the cause the
// system gave (osError, 0 when it gave none).
CString WorkbookProblem(const CString& path, lxw_error error, int osError = 0, const CString& folder = CString())
{
    CString cause;
    switch (error) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        cause = "内存不足。";
        break;
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        cause = osError != 0 ? CFileException(CFileException::OsErrorToException(osError), osError, folder)
                                   .GetErrorMessage()
                             : "无法写入临时文件夹 " + DisplayPath(folder) + "。";
        break;
    case LXW_ERROR_SHEETNAME_ALREADY_USED:
        cause = "工作表名称重复。";
        break;
    case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED:
        cause = "单元格文字过长。";
        break;
    default:
        cause.Format("Excel工作簿出错（代码%d）。", static_cast<int>(error));
        break;
    }
    return "无法写入Excel文件“" + DisplayPath(path) + "”：" + cause;
}

constexpr char kXlsxFolderPrefix[] = "tesselin-xlsx-";

// The folders of the library's files that exports of processes no longer running left behind: a
// folder is named after its process, so a running export keeps its own.
void RemoveDeadExportFolders(const std::filesystem::path& temporaries)
{
    std::error_code ec;
    const std::string prefix(kXlsxFolderPrefix);
    for (std::filesystem::directory_iterator it(temporaries, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::size_t dash = name.find('-', prefix.size());
        if (dash == std::string::npos || dash == prefix.size())
            continue;
        const std::string digits = name.substr(prefix.size(), dash - prefix.size());
        if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9)
            continue;
        const pid_t pid = static_cast<pid_t>(std::stol(digits));
        std::error_code kind;
        if (pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH && it->is_directory(kind))
            std::filesystem::remove_all(it->path(), kind);
    }
}

// Tables print on A4 with the view's margins, turned when they are wider than it stands.
constexpr double kPaperWidthMm = 210.0;
constexpr double kPaperHeightMm = 297.0;

double PortraitTextWidthMm(const CTableView& view)
{
    return kPaperWidthMm - view.m_nMarginLeft - view.m_nMarginRight;
}

// The widths of a spreadsheet's columns in characters of its standard font.
double SheetColumnWidth(const CTableView& view, int c)
{
    return std::max(view.m_arrColumns[c].m_nChars, 4) + 2.0;
}

} // namespace

CString OfficeTargetProblem(const CString& path)
{
    // The temporary file a save makes beside the target, abandoned at once.
    CSafeFileSave probe;
    CFile file;
    CFileException error;
    if (!probe.Begin(path, file, CFile::typeBinary, &error))
        return error.GetErrorMessage();
    probe.Abandon(file);
    return CString();
}

CXlsxTables::CXlsxTables(const CString& path) : m_strPath(path)
{
    std::error_code ec;
    const std::filesystem::path temporaries = std::filesystem::temp_directory_path(ec);
    RemoveDeadExportFolders(temporaries);
    std::string folder =
        (temporaries / (kXlsxFolderPrefix + std::to_string(::getpid()) + "-XXXXXX")).string();
    if (::mkdtemp(folder.data()) == nullptr)
        return;
    m_tempFolder = folder;
    m_workbookPath = folder + "/book.xlsx";
    lxw_workbook_options options {};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = m_tempFolder.data();
    m_pWorkbook = workbook_new_opt(m_workbookPath.c_str(), &options);
}

CXlsxTables::~CXlsxTables()
{
    if (m_pWorkbook) {
        // Closing is the library's only way to release a workbook; what it writes is dropped.
        workbook_close(m_pWorkbook);
    }
    RemoveTempFolder();
}

void CXlsxTables::RemoveTempFolder()
{
    if (!m_tempFolder.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(m_tempFolder, ec);
    }
    m_tempFolder.clear();
}

lxw_format* CXlsxTables::NumberFormat(int decimals, bool plusSign)
{
    lxw_format*& format = m_numberFormats[{decimals, plusSign}];
    if (!format) {
        format = workbook_add_format(m_pWorkbook);
        format_set_border(format, LXW_BORDER_THIN);
        const std::string digits = decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0";
        // Positive and zero values keep the sign they were shown with ("+0" among them).
        const std::string pattern = plusSign ? "+" + digits + ";-" + digits + ";+" + digits : digits;
        format_set_num_format(format, pattern.c_str());
    }
    return format;
}

std::string CXlsxTables::SheetName(const CString& title, const std::set<std::string>& taken)
{
    QString base = ToQString(title);
    base.remove(QRegularExpression(QStringLiteral("[\\[\\]:*?/\\\\]")));
    base = base.trimmed();
    while (base.startsWith(QLatin1Char('\'')))
        base.remove(0, 1);
    while (base.endsWith(QLatin1Char('\'')))
        base.chop(1);
    if (base.isEmpty())
        base = QStringLiteral("Sheet");
    const auto clipped = [](const QString& text, int length) {
        const QList<uint> points = text.toUcs4();
        return points.size() <= length
                   ? text
                   : QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), length);
    };
    QString name = clipped(base, 31);
    for (int k = 2; taken.count(name.toLower().toStdString()); ++k) {
        const QString suffix = QStringLiteral("(%1)").arg(k);
        name = clipped(base, 31 - static_cast<int>(suffix.size())) + suffix;
    }
    return name.toStdString();
}

CString CXlsxTables::AddTable(const CTableView& view, const std::function<void(int)>& progress)
{
    if (!m_pWorkbook)
        return "无法建立Excel工作簿的临时文件。";
    const CString problem = OfficeTargetProblem(m_strPath);
    if (!problem.IsEmpty())
        return problem;
    const std::string name = SheetName(view.m_strTitle, m_sheetNames);
    lxw_worksheet* sheet = workbook_add_worksheet(m_pWorkbook, name.c_str());
    if (!sheet)
        return WorkbookProblem(m_strPath, LXW_ERROR_SHEETNAME_ALREADY_USED);
    m_sheetNames.insert(QString::fromStdString(name).toLower().toStdString());
    ++m_nTables;

    lxw_format* titleFormat = workbook_add_format(m_pWorkbook);
    format_set_bold(titleFormat);
    format_set_align(titleFormat, LXW_ALIGN_CENTER);
    lxw_format* headingFormat = workbook_add_format(m_pWorkbook);
    format_set_align(headingFormat, LXW_ALIGN_CENTER);
    format_set_align(headingFormat, LXW_ALIGN_VERTICAL_CENTER);
    format_set_border(headingFormat, LXW_BORDER_THIN);
    lxw_format* cellFormat = workbook_add_format(m_pWorkbook);
    format_set_border(cellFormat, LXW_BORDER_THIN);

    const int m = view.GetColCount();
    const int n = view.GetRowCount();
    lxw_error error = LXW_NO_ERROR;
    const auto keep = [&error](lxw_error result) {
        if (error == LXW_NO_ERROR)
            error = result;
    };
    double widthMm = 0.0;
    for (int c = 1; c <= m; ++c) {
        keep(worksheet_set_column(sheet, static_cast<lxw_col_t>(c - 1), static_cast<lxw_col_t>(c - 1),
                                  SheetColumnWidth(view, c), nullptr));
        // A column of w characters is 7w + 5 pixels of 96 to the inch in the standard font.
        widthMm += (7.0 * SheetColumnWidth(view, c) + 5.0) * 25.4 / 96.0;
    }
    // Rows go out in order: a merged range is registered with its first cell only, so the rows
    // it covers stay open for their own cells.
    const auto write = [&](int row, int col, int lastRow, int lastCol, const CString& text,
                           lxw_format* format) {
        const std::string utf8 = OfficeUtf8(text);
        if (lastRow > row || lastCol > col)
            keep(worksheet_merge_range(sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col),
                                       static_cast<lxw_row_t>(lastRow), static_cast<lxw_col_t>(lastCol),
                                       utf8.c_str(), nullptr));
        keep(worksheet_write_string(sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col),
                                    utf8.c_str(), format));
    };
    write(0, 0, 0, std::max(m - 1, 0), view.m_strTitle, titleFormat);
    // The next row: after the header-text lines the headings, after the notes the footer line.
    int nextRow = 1;
    const auto writeHeaderTextLine = [&](const CHeaderTextLine& line) {
        for (int j = 0; j < 3; ++j)
            if (!line.texts[j].IsEmpty())
                write(nextRow, line.columns[j], nextRow, line.columns[j], line.texts[j], nullptr);
        ++nextRow;
    };
    for (const CHeaderTextLine& line : BuildHeaderTextLines(view, false))
        writeHeaderTextLine(line);
    const std::vector<std::vector<CHeadingCell>> headings = BuildHeadingGrid(view);
    for (int k = 0; k < static_cast<int>(headings.size()); ++k)
        for (int c = 0; c < m; ++c) {
            const CHeadingCell& cell = headings[k][c];
            if (!cell.covered)
                write(nextRow + k, c, nextRow + k + cell.rowSpan - 1, c + cell.colSpan - 1, cell.text, headingFormat);
        }
    const int first = nextRow + static_cast<int>(headings.size());
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= m; ++c) {
            const CString& text = view.m_arrRows[r].m_arrCols[c].m_strText;
            const lxw_row_t row = static_cast<lxw_row_t>(first + r - 1);
            const lxw_col_t col = static_cast<lxw_col_t>(c - 1);
            // Numbers go in as numbers, so that sums and sorting work, shown with their decimals.
            bool plusSign = false;
            const int decimals = PlainNumberDecimals(text, plusSign);
            if (decimals >= 0)
                keep(worksheet_write_number(sheet, row, col, ReadOwnNumber(text), NumberFormat(decimals, plusSign)));
            else
                keep(worksheet_write_string(sheet, row, col, OfficeUtf8(text).c_str(), cellFormat));
        }
        if (progress && (r == n || r % 200 == 0))
            progress(r * 100 / n);
    }
    // Notes (a total) run across the table under its rows.
    int noteRow = first + n;
    for (const CString& note : BuildNoteLines(view)) {
        write(noteRow, 0, noteRow, std::max(m - 1, 0), note, nullptr);
        ++noteRow;
    }
    nextRow = noteRow;
    for (const CHeaderTextLine& line : BuildHeaderTextLines(view, true))
        writeHeaderTextLine(line);

    // Printed one page wide, the headings on every page.
    worksheet_set_paper(sheet, 9);
    worksheet_set_margins(sheet, view.m_nMarginLeft / 25.4, view.m_nMarginRight / 25.4, view.m_nMarginTop / 25.4,
                          view.m_nMarginBottom / 25.4);
    if (widthMm > PortraitTextWidthMm(view))
        worksheet_set_landscape(sheet);
    else
        worksheet_set_portrait(sheet);
    worksheet_fit_to_pages(sheet, 1, 0);
    if (!headings.empty())
        keep(worksheet_repeat_rows(sheet, static_cast<lxw_row_t>(first - static_cast<int>(headings.size())),
                                   static_cast<lxw_row_t>(first - 1)));
    return error == LXW_NO_ERROR ? CString() : WorkbookProblem(m_strPath, error, 0, FromLinuxPath(m_tempFolder));
}

CString CXlsxTables::Save()
{
    if (!m_pWorkbook)
        return "无法建立Excel工作簿的临时文件。";
    errno = 0;
    const lxw_error error = workbook_close(m_pWorkbook);
    const int osError = errno;
    m_pWorkbook = nullptr;
    CString problem;
    if (error != LXW_NO_ERROR) {
        problem = WorkbookProblem(m_strPath, error, osError, FromLinuxPath(m_tempFolder));
    } else {
        const CString written = FromLinuxPath(m_workbookPath);
        // Copied through the file the save gives, so that its failure comes with its cause.
        problem = SaveThroughTempFile(m_strPath, [&](const CString& tempPath) {
            CFile source(written, CFile::modeRead | CFile::typeBinary);
            CFile target(tempPath, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
            std::vector<char> buffer(1 << 16);
            while (const UINT got = source.Read(buffer.data(), static_cast<UINT>(buffer.size())))
                target.Write(buffer.data(), got);
            target.Close();
            return CString();
        });
    }
    RemoveTempFolder();
    return problem;
}

namespace {

std::string XmlText(const CString& text)
{
    std::string out;
    for (char ch : OfficeUtf8(text)) {
        switch (ch) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            // Control characters other than TAB have no place in XML text.
            if (static_cast<unsigned char>(ch) >= 0x20 || ch == '\t')
                out += ch;
        }
    }
    return out;
}

// Word measures in twentieths of a point and sizes fonts in half points.
constexpr int kTwipsPerInch = 1440;
constexpr int kBodySize = 21;     // 10.5 pt
constexpr int kSmallestSize = 12; // 6 pt
constexpr int kCellMargin = 57;   // 1 mm each side of a cell's text
// The side margins a table too wide for its page may take down to: printers leave less unprinted.
constexpr double kLeastSideMarginMm = 10.0;
// What a cell's rules and a reader's rounding of the widths take besides the margins.
constexpr int kCellSlack = 30;
// A column of empty cells is as wide as two Chinese characters.
constexpr double kNarrowestColumn = 2.0; // ems

int Twips(double millimetres)
{
    return static_cast<int>(std::lround(millimetres * kTwipsPerInch / 25.4));
}

// The faces the tables name: a reader sets Latin letters and digits in the one and Chinese in the
// other, choosing by script.
const char kLatinFace[] = "Times New Roman";
const char kEastAsianFace[] = "宋体";

// Widths of texts in ems of the table's font, each character as wide as the widest of the faces a
// reader may set it in: the two named, what stands in for them where they are missing, and the
// faces common readers have. A column with the room its widest text needs so holds every text on
// one line whichever of them the reader has.
class CWordTextWidths {
public:
    CWordTextWidths()
    {
        const char* const faces[] = {kLatinFace,         kEastAsianFace,     "SimSun",          "SimHei",
                                     "Microsoft YaHei",  "Arial",            "Calibri",         "Liberation Serif",
                                     "Liberation Sans",  "DejaVu Serif",     "DejaVu Sans",     "Noto Serif CJK SC",
                                     "Noto Sans CJK SC", "WenQuanYi Micro Hei"};
        for (const char* face : faces) {
            QFont font(ToQString(face));
            font.setPixelSize(kUnitsPerEm);
            font.setHintingPreference(QFont::PreferNoHinting);
            m_metrics.emplace_back(font);
        }
        for (int ch = 0; ch < 128; ++ch)
            m_ascii[ch] = Widest(QChar(ch));
    }

    double Of(const CString& text)
    {
        double units = 0;
        for (const QChar ch : ToQString(text)) {
            if (ch.unicode() < 128) {
                units += m_ascii[ch.unicode()];
                continue;
            }
            const auto [found, added] = m_other.try_emplace(ch.unicode(), 0.0);
            if (added)
                found->second = Widest(ch);
            units += found->second;
        }
        return units / kUnitsPerEm;
    }

private:
    static constexpr int kUnitsPerEm = 1000;

    double Widest(QChar ch) const
    {
        double widest = 0;
        for (const QFontMetricsF& metrics : m_metrics)
            widest = std::max(widest, metrics.horizontalAdvance(ch));
        return widest;
    }

    std::vector<QFontMetricsF> m_metrics;
    double m_ascii[128] = {};
    std::unordered_map<char16_t, double> m_other;
};

// A text in the cell of columns first..last (from 0).
struct CSpannedText {
    int first;
    int last;
    CString text;
};

// The cells of a header-text line on the table's grid: each text from the column it begins in to
// the next text's column, so that it has the room of the empty columns after it and stands over
// its column however wide the reader sets it (a tab stop it had passed would send the next text
// on to a default stop). A text past the last column shares the last cell; an empty cell fills
// the line's start.
std::vector<CSpannedText> HeaderTextCells(const CHeaderTextLine& line, int m)
{
    std::vector<std::pair<int, CString>> texts;
    for (int j = 0; j < 3; ++j) {
        if (line.texts[j].IsEmpty())
            continue;
        const int column = std::min(line.columns[j], m - 1);
        if (!texts.empty() && texts.back().first == column)
            texts.back().second += "　" + line.texts[j];
        else
            texts.emplace_back(column, line.texts[j]);
    }
    if (texts.empty() || texts.front().first > 0)
        texts.emplace(texts.begin(), 0, CString());
    std::vector<CSpannedText> cells;
    for (std::size_t k = 0; k < texts.size(); ++k)
        cells.push_back({texts[k].first, (k + 1 < texts.size() ? texts[k + 1].first : m) - 1, texts[k].second});
    return cells;
}

// The widths of a table's columns in twips at a font size (half points): each column the room of
// the widest text it holds alone, then the columns under a text spanning several widened in
// proportion until that text has its room too.
class CWordColumnRoom {
public:
    explicit CWordColumnRoom(int columns) : m_ems(static_cast<std::size_t>(columns), kNarrowestColumn) {}

    void Add(int first, int last, const CString& text)
    {
        if (text.IsEmpty())
            return;
        const double ems = m_textWidths.Of(text);
        if (first == last)
            m_ems[static_cast<std::size_t>(first)] = std::max(m_ems[static_cast<std::size_t>(first)], ems);
        else
            m_spans.push_back({first, last, ems});
    }

    std::vector<int> Widths(int size) const
    {
        const auto room = [size](double ems) {
            return static_cast<int>(std::ceil(ems * 10 * size)) + 2 * kCellMargin + kCellSlack;
        };
        std::vector<int> widths;
        for (const double ems : m_ems)
            widths.push_back(room(ems));
        for (const CSpan& span : m_spans) {
            long long have = 0;
            for (int c = span.first; c <= span.last; ++c)
                have += widths[static_cast<std::size_t>(c)];
            const long long shortfall = room(span.ems) - have;
            if (shortfall <= 0)
                continue;
            long long given = 0;
            for (int c = span.first; c <= span.last; ++c) {
                int& width = widths[static_cast<std::size_t>(c)];
                const long long extra = c < span.last ? shortfall * width / have : shortfall - given;
                given += extra;
                width += static_cast<int>(extra);
            }
        }
        return widths;
    }

private:
    struct CSpan {
        int first;
        int last;
        double ems;
    };
    CWordTextWidths m_textWidths;
    std::vector<double> m_ems;
    std::vector<CSpan> m_spans;
};

int Sum(const std::vector<int>& widths)
{
    int sum = 0;
    for (const int width : widths)
        sum += width;
    return sum;
}

std::string WordFaces()
{
    const std::string latin = OfficeUtf8(kLatinFace);
    return "<w:rFonts w:ascii=\"" + latin + "\" w:eastAsia=\"" + OfficeUtf8(kEastAsianFace) + "\" w:hAnsi=\"" + latin
           + "\" w:cs=\"" + latin + "\"/>";
}

std::string WordRun(const CString& text, int size, bool bold)
{
    if (text.IsEmpty())
        return std::string();
    const std::string sz = std::to_string(size);
    return "<w:r><w:rPr>" + WordFaces() + std::string(bold ? "<w:b/>" : "") + "<w:sz w:val=\"" + sz
           + "\"/><w:szCs w:val=\"" + sz + "\"/></w:rPr><w:t xml:space=\"preserve\">" + XmlText(text) + "</w:t></w:r>";
}

std::string WordParagraph(const CString& text, int size, bool centred, bool bold)
{
    return std::string("<w:p>") + (centred ? "<w:pPr><w:jc w:val=\"center\"/></w:pPr>" : "") + WordRun(text, size, bold)
           + "</w:p>";
}

// How a table's cells are set: the font size in half points, and whether their texts are kept
// on one line, the columns leaving each its room (then a reader fitting the table to its content
// keeps them whole too).
struct CWordCellSetting {
    int size;
    bool whole;
};

std::string WordCell(int width, const std::string& merging, const std::string& borders, bool heading,
                     const CString& text, const CWordCellSetting& setting)
{
    return "<w:tc><w:tcPr><w:tcW w:w=\"" + std::to_string(width) + "\" w:type=\"dxa\"/>" + merging + borders
           + (setting.whole ? "<w:noWrap/>" : "") + (heading ? "<w:vAlign w:val=\"center\"/>" : "") + "</w:tcPr>"
           + WordParagraph(text, setting.size, heading, false) + "</w:tc>";
}

// The cells of a header-text line in a row of the table's grid, without lines but the one under
// the row when it is ruled below.
std::string WordHeaderTextCells(const CHeaderTextLine& line, const std::vector<int>& columnLeft,
                                const CWordCellSetting& setting, bool ruledBelow)
{
    const int m = static_cast<int>(columnLeft.size()) - 1;
    const std::string borders = std::string("<w:tcBorders><w:top w:val=\"nil\"/><w:left w:val=\"nil\"/>")
                                + (ruledBelow ? "" : "<w:bottom w:val=\"nil\"/>")
                                + "<w:right w:val=\"nil\"/></w:tcBorders>";
    std::string row;
    for (const CSpannedText& cell : HeaderTextCells(line, m)) {
        const int span = cell.last - cell.first + 1;
        const std::string merging = span > 1 ? "<w:gridSpan w:val=\"" + std::to_string(span) + "\"/>" : "";
        row += WordCell(columnLeft[cell.last + 1] - columnLeft[cell.first], merging, borders, false, cell.text,
                        setting);
    }
    return row;
}

const char kWordContentTypes[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/word/document.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
    "<Override PartName=\"/word/styles.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
    "</Types>";
const char kWordPackageRelations[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"word/document.xml\"/></Relationships>";
const char kWordDocumentRelations[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
    "Target=\"styles.xml\"/></Relationships>";

// The document's defaults name the faces too, and Chinese as the east-Asian language, so that
// what a reader adds to the document is set as the tables are.
std::string WordStyles()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
           "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:docDefaults>"
           "<w:rPrDefault><w:rPr>"
           + WordFaces() + "<w:sz w:val=\"" + std::to_string(kBodySize) + "\"/><w:szCs w:val=\""
           + std::to_string(kBodySize)
           + "\"/><w:lang w:val=\"en-US\" w:eastAsia=\"zh-CN\" w:bidi=\"ar-SA\"/></w:rPr></w:rPrDefault>"
             "<w:pPrDefault/></w:docDefaults></w:styles>";
}

} // namespace

CString CDocxTables::AddTable(const CTableView& view)
{
    const CString problem = OfficeTargetProblem(m_strPath);
    if (!problem.IsEmpty())
        return problem;
    const int m = view.GetColCount();
    const int n = view.GetRowCount();
    const std::vector<CHeaderTextLine> headerLines = BuildHeaderTextLines(view, false);
    const std::vector<CHeaderTextLine> footerLines = BuildHeaderTextLines(view, true);
    const std::vector<std::vector<CHeadingCell>> headings = BuildHeadingGrid(view);

    // Every text's room: the cells', the headings' and the header texts'.
    CWordColumnRoom room(m);
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= m; ++c)
            room.Add(c - 1, c - 1, view.m_arrRows[r].m_arrCols[c].m_strText);
    for (const std::vector<CHeadingCell>& row : headings)
        for (int c = 0; c < m; ++c)
            if (!row[c].covered)
                room.Add(c, c + row[c].colSpan - 1, row[c].text);
    for (const std::vector<CHeaderTextLine>* lines : {&headerLines, &footerLines})
        for (const CHeaderTextLine& line : *lines)
            for (const CSpannedText& cell : HeaderTextCells(line, m))
                room.Add(cell.first, cell.last, cell.text);

    // The page: portrait unless the table at the body size is wider than its text; the font as
    // large as lets the table fit the text width, down to the smallest size.
    const bool landscape = Sum(room.Widths(kBodySize)) > Twips(PortraitTextWidthMm(view));
    const double pageWidth = landscape ? kPaperHeightMm : kPaperWidthMm;
    const double pageHeight = landscape ? kPaperWidthMm : kPaperHeightMm;
    int marginLeft = Twips(view.m_nMarginLeft);
    int marginRight = Twips(view.m_nMarginRight);
    int textWidth = Twips(pageWidth) - marginLeft - marginRight;
    int size = kBodySize;
    std::vector<int> widths = room.Widths(size);
    while (size > kSmallestSize && Sum(widths) > textWidth)
        widths = room.Widths(--size);
    // Still too wide: the side margins give way, alike as far as each can, before any text wraps.
    const int least = Twips(kLeastSideMarginMm);
    const int give = std::min(Sum(widths), Twips(pageWidth) - 2 * least) - textWidth;
    if (give > 0) {
        const int spareLeft = std::max(0, marginLeft - least);
        const int spareRight = std::max(0, marginRight - least);
        const int fromLeft = std::clamp(give / 2, std::max(0, give - spareRight), spareLeft);
        marginLeft -= fromLeft;
        marginRight -= give - fromLeft;
        textWidth += give;
    }
    // The columns then share out the text width in proportion, a narrow table stretched as
    // fit-to-width printing does; one wider still is shrunk to it, and only then do texts wrap.
    const int natural = Sum(widths);
    const bool wholeTexts = natural <= textWidth;
    if (m > 0 && natural != textWidth) {
        int shared = 0;
        for (int& width : widths) {
            width = static_cast<int>(static_cast<long long>(width) * textWidth / natural);
            shared += width;
        }
        widths.back() += textWidth - shared;
    }
    std::vector<int> columnLeft{0};
    for (const int width : widths)
        columnLeft.push_back(columnLeft.back() + width);
    const CWordCellSetting setting{size, wholeTexts};

    if (m_nTables > 0)
        m_body += "<w:p><w:pPr>" + m_section + "</w:pPr></w:p>";
    m_section = "<w:sectPr><w:pgSz w:w=\"" + std::to_string(Twips(pageWidth)) + "\" w:h=\""
                + std::to_string(Twips(pageHeight)) + "\"" + (landscape ? " w:orient=\"landscape\"" : "")
                + "/><w:pgMar w:top=\"" + std::to_string(Twips(view.m_nMarginTop)) + "\" w:right=\""
                + std::to_string(marginRight) + "\" w:bottom=\"" + std::to_string(Twips(view.m_nMarginBottom))
                + "\" w:left=\"" + std::to_string(marginLeft)
                + "\" w:header=\"567\" w:footer=\"567\" w:gutter=\"0\"/></w:sectPr>";
    m_body += WordParagraph(view.m_strTitle, size + 4, true, true);
    // A table on the grid of the columns, ruled or not, with the same cell margins.
    const auto tableStart = [&](bool ruled) {
        std::string start = "<w:tbl><w:tblPr><w:tblW w:w=\"" + std::to_string(textWidth)
                            + "\" w:type=\"dxa\"/><w:jc w:val=\"center\"/>";
        if (ruled) {
            start += "<w:tblBorders>";
            for (const char* edge : {"top", "left", "bottom", "right", "insideH", "insideV"})
                start += std::string("<w:") + edge + " w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>";
            start += "</w:tblBorders>";
        }
        start += "<w:tblLayout w:type=\"fixed\"/><w:tblCellMar><w:left w:w=\"" + std::to_string(kCellMargin)
                 + "\" w:type=\"dxa\"/><w:right w:w=\"" + std::to_string(kCellMargin)
                 + "\" w:type=\"dxa\"/></w:tblCellMar></w:tblPr><w:tblGrid>";
        for (const int width : widths)
            start += "<w:gridCol w:w=\"" + std::to_string(width) + "\"/>";
        return start + "</w:tblGrid>";
    };
    m_body += tableStart(true);
    // The sheet's header lines go with the headings onto every page, as the printed sheet has them.
    for (std::size_t k = 0; k < headerLines.size(); ++k)
        m_body += "<w:tr><w:trPr><w:tblHeader/></w:trPr>"
                  + WordHeaderTextCells(headerLines[k], columnLeft, setting, k + 1 == headerLines.size()) + "</w:tr>";
    for (int k = 0; k < static_cast<int>(headings.size()); ++k) {
        m_body += "<w:tr><w:trPr><w:tblHeader/></w:trPr>";
        for (int c = 0; c < m; ++c) {
            const CHeadingCell& cell = headings[k][c];
            // Row 0 is covered only by a heading spanning columns, the rows below only by one
            // spanning rows.
            if (cell.covered && k == 0)
                continue;
            std::string merging;
            if (cell.colSpan > 1)
                merging += "<w:gridSpan w:val=\"" + std::to_string(cell.colSpan) + "\"/>";
            if (cell.rowSpan > 1)
                merging += "<w:vMerge w:val=\"restart\"/>";
            else if (cell.covered)
                merging += "<w:vMerge/>";
            m_body += WordCell(columnLeft[c + cell.colSpan] - columnLeft[c], merging, std::string(), true,
                               cell.covered ? CString() : cell.text, setting);
        }
        m_body += "</w:tr>";
    }
    for (int r = 1; r <= n; ++r) {
        m_body += "<w:tr>";
        for (int c = 1; c <= m; ++c)
            m_body += WordCell(widths[c - 1], std::string(), std::string(), false,
                               view.m_arrRows[r].m_arrCols[c].m_strText, setting);
        m_body += "</w:tr>";
    }
    m_body += "</w:tbl>";
    for (const CString& note : BuildNoteLines(view))
        m_body += WordParagraph(note, size, false, false);
    if (!footerLines.empty()) {
        // A short gap, as on screen, keeps Word from joining the sign-off line to the table.
        m_body += "<w:p><w:pPr><w:spacing w:before=\"0\" w:after=\"0\" w:line=\"100\" w:lineRule=\"exact\"/></w:pPr></w:p>"
                  + tableStart(false);
        for (const CHeaderTextLine& line : footerLines)
            m_body += "<w:tr>" + WordHeaderTextCells(line, columnLeft, setting, false) + "</w:tr>";
        m_body += "</w:tbl>";
    }
    ++m_nTables;
    return CString();
}

CString CDocxTables::Save()
{
    const std::string document =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>"
        + m_body + m_section + "</w:body></w:document>";
    const std::string styles = WordStyles();
    return SaveThroughTempFile(m_strPath, [&](const CString& tempPath) {
        ZipWriter zip;
        const std::pair<const char*, std::string_view> parts[] = {
            {"[Content_Types].xml", kWordContentTypes},
            {"_rels/.rels", kWordPackageRelations},
            {"word/document.xml", document},
            {"word/_rels/document.xml.rels", kWordDocumentRelations},
            {"word/styles.xml", styles},
        };
        DWORD result = zip.CreateOnFile(tempPath);
        for (const auto& [name, data] : parts)
            if (result == ZIP_OK)
                result = zip.AddFromMemory(name, data.data(), static_cast<DWORD>(data.size()));
        const DWORD closed = zip.Close();
        if (result == ZIP_OK)
            result = closed;
        return result == ZIP_OK ? CString() : ZipWriteFailure(zip, m_strPath, "Word文件");
    });
}
