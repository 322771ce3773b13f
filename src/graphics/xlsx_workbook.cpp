#include "graphics/xlsx_workbook.h"

#include "document/zip_writer.h"
#include "platform/codepage.h"
#include "platform/file_paths.h"
#include "platform/safe_file_save.h"

#include <QString>
#include <QXmlStreamReader>

#include <minizip/unzip.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace {

const char* const kSheetDataOpen = "<sheetData>";
const char* const kSheetDataClose = "</sheetData>";

std::string Utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

QString Decode(const std::string& bytes)
{
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

CString Gbk(const std::string& utf8)
{
    const std::string gbk = Utf8ToGbk(utf8);
    return CString(gbk.c_str(), static_cast<int>(gbk.size()));
}

std::string EscapeXml(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c; break;
        }
    }
    return out;
}

// Every entry of the archive with its bytes, in order; the reason when it cannot be read.
CString ReadArchive(const CString& path, std::vector<std::pair<std::string, std::string>>& parts)
{
    unzFile zip = unzOpen64(ToLinuxPath(path).c_str());
    if (!zip)
        return "不是有效的Excel工作簿(.xlsx)文件。";
    CString reason;
    for (int at = unzGoToFirstFile(zip); at == UNZ_OK; at = unzGoToNextFile(zip)) {
        unz_file_info64 info{};
        char name[1024];
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK ||
            unzOpenCurrentFile(zip) != UNZ_OK) {
            reason = "工作簿文件已损坏。";
            break;
        }
        std::string data;
        char buffer[65536];
        int read = 0;
        while ((read = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0)
            data.append(buffer, static_cast<std::size_t>(read));
        // Closing checks the entry's CRC.
        if (read < 0 || unzCloseCurrentFile(zip) != UNZ_OK) {
            reason = "工作簿文件已损坏。";
            break;
        }
        parts.emplace_back(name, std::move(data));
    }
    unzClose(zip);
    return reason;
}

// The text of every <t> within the current element (rich runs joined, phonetic runs left out),
// the reader left on its end.
QString ElementText(QXmlStreamReader& xml)
{
    QString text;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"rPh") {
                xml.skipCurrentElement();
            } else if (xml.name() == u"t") {
                text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else {
                ++depth;
            }
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return text;
}

// "AB12" -> column 28, row 12; 0 for what is not a cell reference.
void ParseReference(QStringView reference, int* row, int* column)
{
    *row = *column = 0;
    qsizetype i = 0;
    for (; i < reference.size() && reference[i].isLetter(); ++i)
        *column = *column * 26 + (reference[i].toUpper().unicode() - 'A' + 1);
    *row = reference.mid(i).toInt();
}

// A number as its shortest text.
std::string NumberText(const QString& value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok)
        return Utf8(value);
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

// "worksheets/sheet1.xml" from xl/ or "/xl/worksheets/sheet1.xml" as the archive names it.
std::string PartName(const QString& folder, const QString& target)
{
    return Utf8(target.startsWith('/') ? target.mid(1) : folder + target);
}

} // namespace

std::string XlsxColumnName(int column)
{
    std::string name;
    for (int c = column; c > 0; c = (c - 1) / 26)
        name.insert(name.begin(), static_cast<char>('A' + (c - 1) % 26));
    return name;
}

std::size_t CXlsxWorkbook::FindPart(const std::string& name) const
{
    for (std::size_t i = 0; i < m_parts.size(); ++i)
        if (m_parts[i].first == name)
            return i;
    return m_parts.size();
}

CString CXlsxWorkbook::Open(const CString& path)
{
    m_strPath = path;
    m_parts.clear();
    m_sheets.clear();
    m_sharedStrings.clear();
    m_bSaved = true;
    const CString reason = ReadArchive(path, m_parts);
    if (!reason.IsEmpty())
        return reason;

    const std::size_t workbook = FindPart("xl/workbook.xml");
    const std::size_t relations = FindPart("xl/_rels/workbook.xml.rels");
    if (workbook == m_parts.size() || relations == m_parts.size())
        return "不是有效的Excel工作簿(.xlsx)文件。";

    std::map<QString, QString> targets;
    std::string sharedStrings = "xl/sharedStrings.xml";
    QXmlStreamReader rels(Decode(m_parts[relations].second));
    while (rels.readNextStartElement() || !rels.atEnd()) {
        if (!rels.isStartElement() || rels.name() != u"Relationship")
            continue;
        const QXmlStreamAttributes a = rels.attributes();
        targets[a.value(QLatin1String("Id")).toString()] = a.value(QLatin1String("Target")).toString();
        if (a.value(QLatin1String("Type")).endsWith(u"/sharedStrings"))
            sharedStrings = PartName(QStringLiteral("xl/"), a.value(QLatin1String("Target")).toString());
    }

    QXmlStreamReader book(Decode(m_parts[workbook].second));
    while (!book.atEnd()) {
        book.readNext();
        if (!book.isStartElement() || book.name() != u"sheet")
            continue;
        const QXmlStreamAttributes a = book.attributes();
        QString id;
        for (const QXmlStreamAttribute& attribute : a)
            if (attribute.name() == u"id")
                id = attribute.value().toString();
        const auto target = targets.find(id);
        const std::size_t part = target == targets.end() ? m_parts.size()
                                                         : FindPart(PartName(QStringLiteral("xl/"), target->second));
        // Chart sheets and sheets whose part is missing hold no cells to reach.
        if (part < m_parts.size())
            m_sheets.push_back(Sheet{Utf8(a.value(QLatin1String("name")).toString()), part, false, false, {}, {}, {}});
    }

    const std::size_t strings = FindPart(sharedStrings);
    if (strings < m_parts.size()) {
        QXmlStreamReader xml(Decode(m_parts[strings].second));
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"si")
                m_sharedStrings.push_back(Utf8(ElementText(xml)));
        }
    }
    return CString();
}

CString CXlsxWorkbook::GetSheetName(int sheet) const
{
    if (sheet < 0 || sheet >= GetSheetCount())
        return CString();
    return Gbk(m_sheets[static_cast<std::size_t>(sheet)].name);
}

int CXlsxWorkbook::FindSheet(const CString& name) const
{
    const std::string wanted = GbkToUtf8(name.str());
    for (int i = 0; i < GetSheetCount(); ++i)
        if (m_sheets[static_cast<std::size_t>(i)].name == wanted)
            return i;
    return -1;
}

void CXlsxWorkbook::ReadCells(Sheet& sheet)
{
    if (sheet.read)
        return;
    sheet.read = true;
    const QString text = Decode(m_parts[sheet.part].second);
    QXmlStreamReader xml(text);
    qsizetype rowsBegin = -1;
    qsizetype rowsEnd = -1;
    int rowNumber = 0;
    Row* row = nullptr;
    int column = 0;
    qsizetype cellStart = 0;
    Cell cell;
    QString type;
    QString value;
    while (!xml.atEnd()) {
        xml.readNext();
        const qsizetype at = xml.characterOffset();
        if (xml.isStartElement()) {
            const QStringView name = xml.name();
            const qsizetype tagStart = text.lastIndexOf(u'<', at - 1);
            if (name == u"sheetData") {
                rowsBegin = tagStart;
            } else if (name == u"row" && rowsBegin >= 0) {
                const int number = xml.attributes().value(QLatin1String("r")).toInt();
                rowNumber = number > 0 ? number : rowNumber + 1;
                row = &sheet.rows[rowNumber];
                QString tag = text.mid(tagStart, at - tagStart);
                if (tag.endsWith(u"/>"))
                    tag = tag.left(tag.size() - 2) + u'>';
                row->openTag = Utf8(tag);
                column = 0;
            } else if (name == u"c" && row) {
                const QXmlStreamAttributes a = xml.attributes();
                int cellRow = 0;
                int cellColumn = 0;
                ParseReference(a.value(QLatin1String("r")), &cellRow, &cellColumn);
                column = cellColumn > 0 ? cellColumn : column + 1;
                cellStart = tagStart;
                cell = Cell{};
                cell.style = Utf8(a.value(QLatin1String("s")).toString());
                type = a.value(QLatin1String("t")).toString();
                value.clear();
            } else if (name == u"v") {
                value = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (name == u"is") {
                value = ElementText(xml);
            }
        } else if (xml.isEndElement()) {
            const QStringView name = xml.name();
            if (name == u"c" && row) {
                cell.raw = Utf8(text.mid(cellStart, at - cellStart));
                if (type == u"s") {
                    const std::size_t index = static_cast<std::size_t>(std::max(0, value.toInt()));
                    cell.text = index < m_sharedStrings.size() && !value.isEmpty() ? m_sharedStrings[index] : std::string();
                } else if (type == u"b") {
                    cell.text = value.isEmpty() ? std::string() : value == u"1" ? "TRUE" : "FALSE";
                } else if (type == u"inlineStr" || type == u"str" || type == u"e" || value.isEmpty()) {
                    cell.text = Utf8(value);
                } else {
                    cell.text = NumberText(value);
                }
                row->cells[column] = cell;
            } else if (name == u"row") {
                row = nullptr;
            } else if (name == u"sheetData") {
                rowsEnd = at;
            }
        }
    }
    if (rowsBegin < 0 || rowsEnd < 0) {
        // A sheet without cells keeps its text; written cells go before its end.
        const qsizetype end = text.lastIndexOf(u"</");
        sheet.head = Utf8(text.left(std::max<qsizetype>(0, end)));
        sheet.tail = Utf8(text.mid(std::max<qsizetype>(0, end)));
        return;
    }
    sheet.head = Utf8(text.left(rowsBegin));
    sheet.tail = Utf8(text.mid(rowsEnd));
}

CString CXlsxWorkbook::GetCellText(int sheet, int row, int column)
{
    if (sheet < 0 || sheet >= GetSheetCount() || row < 1 || column < 1)
        return CString();
    Sheet& s = m_sheets[static_cast<std::size_t>(sheet)];
    ReadCells(s);
    const auto r = s.rows.find(row);
    if (r == s.rows.end())
        return CString();
    const auto c = r->second.cells.find(column);
    return c == r->second.cells.end() ? CString() : Gbk(c->second.text);
}

BOOL CXlsxWorkbook::SetCellText(int sheet, int row, int column, const CString& text)
{
    if (sheet < 0 || sheet >= GetSheetCount() || row < 1 || column < 1)
        return FALSE;
    Sheet& s = m_sheets[static_cast<std::size_t>(sheet)];
    ReadCells(s);
    Cell& cell = s.rows[row].cells[column];
    cell.text = GbkToUtf8(text.str());
    cell.written = true;
    s.changed = true;
    m_bSaved = false;
    return TRUE;
}

std::string CXlsxWorkbook::SheetXml(const Sheet& sheet) const
{
    std::string xml = sheet.head;
    xml += kSheetDataOpen;
    for (const auto& [number, row] : sheet.rows) {
        xml += row.openTag.empty() ? "<row r=\"" + std::to_string(number) + "\">" : row.openTag;
        for (const auto& [column, cell] : row.cells) {
            if (!cell.written) {
                xml += cell.raw;
                continue;
            }
            const std::string style = cell.style.empty() ? std::string() : " s=\"" + cell.style + "\"";
            const std::string reference = XlsxColumnName(column) + std::to_string(number);
            if (cell.text.empty())
                xml += "<c r=\"" + reference + "\"" + style + "/>";
            else
                xml += "<c r=\"" + reference + "\"" + style + " t=\"inlineStr\"><is><t xml:space=\"preserve\">" +
                       EscapeXml(cell.text) + "</t></is></c>";
        }
        xml += "</row>";
    }
    xml += kSheetDataClose;
    xml += sheet.tail;
    return xml;
}

CString CXlsxWorkbook::Save(const CString& path)
{
    const CString target = path.IsEmpty() ? m_strPath : path;
    std::vector<std::string> rewritten(m_parts.size());
    std::vector<bool> changed(m_parts.size(), false);
    for (const Sheet& sheet : m_sheets)
        if (sheet.changed) {
            rewritten[sheet.part] = SheetXml(sheet);
            changed[sheet.part] = true;
        }
    const CString reason = SaveThroughTempFile(target, [&](const CString& tempPath) {
        ZipWriter zip;
        if (zip.CreateOnFile(tempPath) != ZIP_OK)
            return CString("无法写入工作簿文件。");
        for (std::size_t i = 0; i < m_parts.size(); ++i) {
            const std::string& data = changed[i] ? rewritten[i] : m_parts[i].second;
            if (zip.AddFromMemory(CString(m_parts[i].first), data.data(), static_cast<DWORD>(data.size())) != ZIP_OK) {
                zip.Close();
                return CString("无法写入工作簿文件。");
            }
        }
        return zip.Close() == ZIP_OK ? CString() : CString("无法写入工作簿文件。");
    });
    if (!reason.IsEmpty())
        return reason;
    if (path.IsEmpty() || path == m_strPath)
        m_bSaved = true;
    return CString();
}

namespace {

// "/" and "\\" alike, letter case ignored.
bool SamePath(const CString& a, const CString& b)
{
    CString x = a;
    CString y = b;
    x.Replace("/", "\\");
    y.Replace("/", "\\");
    return x.CompareNoCase(y) == 0;
}

CWorkbookHost* g_pWorkbookHost = nullptr;

} // namespace

std::shared_ptr<CXlsxWorkbook> CWorkbookHost::Find(const CString& path) const
{
    for (const auto& workbook : m_workbooks)
        if (SamePath(workbook->GetPath(), path))
            return workbook;
    return nullptr;
}

std::shared_ptr<CXlsxWorkbook> CWorkbookHost::Open(const CString& path, CString& reason)
{
    auto workbook = std::make_shared<CXlsxWorkbook>();
    reason = workbook->Open(path);
    if (!reason.IsEmpty())
        return nullptr;
    m_workbooks.push_back(workbook);
    return workbook;
}

void CWorkbookHost::Close(const std::shared_ptr<CXlsxWorkbook>& workbook)
{
    std::erase(m_workbooks, workbook);
}

CWorkbookHost& GetWorkbookHost()
{
    static CWorkbookHost plain;
    return g_pWorkbookHost ? *g_pWorkbookHost : plain;
}

CWorkbookHost* SetWorkbookHost(CWorkbookHost* host)
{
    CWorkbookHost* previous = g_pWorkbookHost;
    g_pWorkbookHost = host;
    return previous;
}
