#include "graphics/xlsx_workbook.h"

#include "document/zip_writer.h"
#include "geometry/number_text.h"
#include "platform/codepage.h"
#include "platform/file_paths.h"
#include "platform/memory_shortage.h"
#include "platform/program_paths.h"
#include "platform/safe_file_save.h"
#include "platform/wait_cursor.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

#include <fcntl.h>
#include <minizip/unzip.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <tuple>

namespace {

const char* const kMainNamespace = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const char* const kStrictMainNamespace = "http://purl.oclc.org/ooxml/spreadsheetml/main";
const char* const kCompatibilityNamespace = "http://schemas.openxmlformats.org/markup-compatibility/2006";

// The format's main namespace, in its transitional or its strict form: what names its elements.
bool IsMainNamespace(QStringView uri)
{
    return uri == QLatin1String(kMainNamespace) || uri == QLatin1String(kStrictMainNamespace);
}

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

bool IsHex(char c)
{
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// A text as the workbook stores it. The format writes a character XML cannot hold (a control
// character, a carriage return XML would read as a line feed) as "_xHHHH_", so a text holding
// that form itself has its underscore written "_x005F_".
std::string EscapeXstring(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '_' && i + 6 < text.size() && text[i + 1] == 'x' && IsHex(text[i + 2]) && IsHex(text[i + 3]) &&
            IsHex(text[i + 4]) && IsHex(text[i + 5]) && text[i + 6] == '_') {
            out += "_x005F_";
        } else if (c < 0x20 && c != '\t' && c != '\n') {
            char escape[8];
            std::snprintf(escape, sizeof escape, "_x%04X_", c);
            out += escape;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

QString DecodeXstring(const QString& text)
{
    if (!text.contains(QLatin1String("_x")))
        return text;
    const auto hex = [&](qsizetype at) { return IsHex(text[at].toLatin1()); };
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && hex(i + 2) && hex(i + 3) && hex(i + 4) &&
            hex(i + 5) && text[i + 6] == u'_') {
            out += QChar(text.mid(i + 2, 4).toUShort(nullptr, 16));
            i += 6;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The archive reader's file access: positioned reads of the descriptor the workbook holds, so
// that the directory is read from the very file the parts are later read and copied from.
struct ArchiveStream {
    int fd = -1;
    ZPOS64_T position = 0;
    // The bytes last read from blockStart on: the reader takes headers a few bytes at a time.
    std::string block;
    ZPOS64_T blockStart = 0;
};

constexpr std::size_t kArchiveBlockSize = 65536;

voidpf ZCALLBACK OpenStream(voidpf, const void* fd, int)
{
    auto* stream = new ArchiveStream;
    stream->fd = *static_cast<const int*>(fd);
    return stream;
}

uLong ZCALLBACK ReadStream(voidpf, voidpf stream, void* buffer, uLong size)
{
    auto* s = static_cast<ArchiveStream*>(stream);
    uLong done = 0;
    while (done < size) {
        if (s->position < s->blockStart || s->position >= s->blockStart + s->block.size()) {
            // The directory's end is looked for backwards from the file's end, a kilobyte a step:
            // a read before the block in hand takes the block that ends where the read does.
            const ZPOS64_T end = s->position + (size - done);
            const ZPOS64_T start = s->position < s->blockStart
                                       ? std::min(s->position, end > kArchiveBlockSize ? end - kArchiveBlockSize : 0)
                                       : s->position;
            s->block.resize(kArchiveBlockSize);
            const ssize_t got = ::pread(s->fd, s->block.data(), kArchiveBlockSize, static_cast<off_t>(start));
            s->block.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
            s->blockStart = start;
            if (got <= 0 || s->position >= s->blockStart + s->block.size())
                break;
        }
        const std::size_t at = static_cast<std::size_t>(s->position - s->blockStart);
        const std::size_t n = std::min<std::size_t>(size - done, s->block.size() - at);
        std::memcpy(static_cast<char*>(buffer) + done, s->block.data() + at, n);
        done += static_cast<uLong>(n);
        s->position += n;
    }
    return done;
}

uLong ZCALLBACK WriteStream(voidpf, voidpf, const void*, uLong)
{
    return 0;
}

ZPOS64_T ZCALLBACK TellStream(voidpf, voidpf stream)
{
    return static_cast<ArchiveStream*>(stream)->position;
}

long ZCALLBACK SeekStream(voidpf, voidpf stream, ZPOS64_T offset, int origin)
{
    auto* s = static_cast<ArchiveStream*>(stream);
    ZPOS64_T base = 0;
    if (origin == ZLIB_FILEFUNC_SEEK_CUR) {
        base = s->position;
    } else if (origin == ZLIB_FILEFUNC_SEEK_END) {
        struct stat info {};
        if (::fstat(s->fd, &info) != 0)
            return -1;
        base = static_cast<ZPOS64_T>(info.st_size);
    }
    s->position = base + offset;
    return 0;
}

int ZCALLBACK CloseStream(voidpf, voidpf stream)
{
    delete static_cast<ArchiveStream*>(stream);
    return 0;
}

int ZCALLBACK StreamError(voidpf, voidpf)
{
    return 0;
}

const char* const kBeyondBound = "工作簿文件过大或已损坏。";

// What one part may inflate to: what a workbook's biggest sheet takes, and far more than
// spreadsheet XML gains over its deflated form, but never what a few bytes inflate to when
// they were made to. Small parts compress beyond any ratio.
constexpr std::uint64_t kPartBound = 100u << 20;
constexpr std::uint64_t kRatioFreePart = 16u << 20;
constexpr std::uint64_t kPartRatioBound = 200;
// What the parts inflated at once may add up to.
constexpr std::uint64_t kInflatedBound = 400u << 20;

bool BeyondPartBound(const XlsxPart& part)
{
    // The stored data are read whole before they are inflated.
    return part.size > kPartBound || part.storedSize > kPartBound ||
           (part.size > kRatioFreePart && part.size > kPartRatioBound * std::uint64_t{part.storedSize});
}

// A part name as part names are compared: without ASCII case.
std::string FoldedPartName(std::string name)
{
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// Every entry of the archive open on fd with where its data are stored, in order; the reason when
// it cannot be read.
CString ReadArchive(int fd, std::vector<XlsxPart>& parts)
{
    zlib_filefunc64_def access{OpenStream, ReadStream, WriteStream, TellStream,
                               SeekStream, CloseStream, StreamError, nullptr};
    unzFile zip = unzOpen2_64(&fd, &access);
    if (!zip)
        return "不是有效的Excel工作簿(.xlsx)文件。";
    struct stat file {};
    if (::fstat(fd, &file) != 0) {
        unzClose(zip);
        return "工作簿文件已损坏。";
    }
    CString reason;
    // Part names differ in more than their letters' case; a second entry of a name would be read
    // by neither the spreadsheet program nor us as the writer meant.
    std::set<std::string> names;
    for (int at = unzGoToFirstFile(zip); at == UNZ_OK; at = unzGoToNextFile(zip)) {
        unz_file_info64 info{};
        char name[1024];
        int method = 0;
        int level = 0;
        // Enciphered entries are no part of a workbook the program can open. Opening an entry
        // raw checks its local header and finds where its data begin, reading none of them.
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK ||
            (info.flag & 1) != 0 || info.uncompressed_size > 0xFFFFFFFEu || info.compressed_size > 0xFFFFFFFEu ||
            unzOpenCurrentFile2(zip, &method, &level, 1) != UNZ_OK) {
            reason = "工作簿文件已损坏。";
            break;
        }
        XlsxPart part;
        part.name = name;
        part.offset = unzGetCurrentFileZStreamPos64(zip);
        part.storedSize = static_cast<DWORD>(info.compressed_size);
        part.method = static_cast<WORD>(info.compression_method);
        part.crc = static_cast<DWORD>(info.crc);
        part.size = static_cast<DWORD>(info.uncompressed_size);
        if (unzCloseCurrentFile(zip) != UNZ_OK ||
            part.offset + part.storedSize > static_cast<std::uint64_t>(file.st_size) ||
            !names.insert(FoldedPartName(part.name)).second) {
            reason = "工作簿文件已损坏。";
            break;
        }
        if (BeyondPartBound(part)) {
            reason = kBeyondBound;
            break;
        }
        parts.push_back(std::move(part));
    }
    unzClose(zip);
    return reason;
}

// The data of a stored or deflated entry of the archive open on fd, checked against their size
// and CRC; false when they cannot be had.
bool Inflate(int fd, const XlsxPart& part, std::string& data)
{
    data.clear();
    std::string stored(part.storedSize, '\0');
    for (std::size_t done = 0; done < stored.size();) {
        const ssize_t got = ::pread(fd, stored.data() + done, stored.size() - done, static_cast<off_t>(part.offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += static_cast<std::size_t>(got);
    }
    if (part.method == 0) {
        data = std::move(stored);
    } else if (part.method == 8) {
        z_stream stream{};
        if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
            return false;
        stream.next_in = reinterpret_cast<Bytef*>(stored.data());
        stream.avail_in = static_cast<uInt>(stored.size());
        char buffer[65536];
        int result = Z_OK;
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            result = inflate(&stream, Z_NO_FLUSH);
            data.append(buffer, sizeof buffer - stream.avail_out);
        } while (result == Z_OK && data.size() <= part.size);
        inflateEnd(&stream);
        if (result != Z_STREAM_END)
            return false;
    } else {
        return false;
    }
    return data.size() == part.size &&
           crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())) == part.crc;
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

// A number as its shortest text; a text that is no number as it stands, number set false.
std::string NumberText(const QString& value, bool* isNumber)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    *isNumber = ok;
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

std::pair<qint64, qint64> FileStamp(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return {-1, -1};
    return {static_cast<qint64>(info.st_size), static_cast<qint64>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

// Taken straight from the file system, as every open and save takes it.
std::pair<qint64, qint64> DiskStamp(const CString& path)
{
    struct stat info {};
    if (::stat(ToLinuxPath(path).c_str(), &info) != 0)
        return {-1, -1};
    return {static_cast<qint64>(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000,
            static_cast<qint64>(info.st_size)};
}

// The value of an attribute of the list, "" when it is missing.
std::string AttributeValue(const std::vector<std::pair<std::string, std::string>>& attributes,
                           const std::string& name)
{
    for (const auto& [key, value] : attributes)
        if (key == name)
            return value;
    return std::string();
}

// Sets an attribute of the list, added after `after` (or last) when missing; an empty value
// removes it.
void SetAttribute(std::vector<std::pair<std::string, std::string>>& attributes, const std::string& name,
                  const std::string& value, const std::string& after = std::string())
{
    const auto found = std::find_if(attributes.begin(), attributes.end(), [&](const auto& a) { return a.first == name; });
    if (found != attributes.end()) {
        if (value.empty())
            attributes.erase(found);
        else
            found->second = value;
        return;
    }
    if (value.empty())
        return;
    auto at = std::find_if(attributes.begin(), attributes.end(), [&](const auto& a) { return a.first == after; });
    attributes.insert(at == attributes.end() ? at : at + 1, {name, value});
}

// Inserts text in front of the part's closing tag, which the caller made sure of.
void InsertBeforeClosingTag(std::string& part, const std::string& text)
{
    part.insert(part.rfind("</"), text);
}

// Where an element of the name begins in the text from `from`, npos when it is missing.
std::size_t XlsxFindElement(const std::string& xml, const std::string& name, std::size_t from = 0)
{
    const std::string open = "<" + name;
    for (std::size_t at = xml.find(open, from); at != std::string::npos; at = xml.find(open, at + 1)) {
        const char next = at + open.size() < xml.size() ? xml[at + open.size()] : '\0';
        if (next == ' ' || next == '>' || next == '/' || next == '\n' || next == '\r' || next == '\t')
            return at;
    }
    return std::string::npos;
}

// Where the value of the opening tag's attribute begins, npos when the tag lacks it.
std::size_t XlsxAttributeAt(const std::string& element, const std::string& name)
{
    const std::size_t tagEnd = element.find('>');
    const std::string key = name + "=\"";
    for (std::size_t at = element.find(key); at != std::string::npos && at < tagEnd; at = element.find(key, at + 1))
        if (at > 0 && std::isspace(static_cast<unsigned char>(element[at - 1])))
            return at + key.size();
    return std::string::npos;
}

// A whole decimal integer of the workbook's XML, the fallback for any other text: a damaged file's
// count or index is never the digits before a slip.
int XlsxInteger(std::string_view text, int fallback)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

// Sets an attribute of the element's opening tag, added at the tag's end when missing.
void XlsxSetTagAttribute(std::string& element, const std::string& name, const std::string& value)
{
    const std::size_t at = XlsxAttributeAt(element, name);
    if (at != std::string::npos) {
        element.replace(at, element.find('"', at) - at, value);
        return;
    }
    const std::size_t tagEnd = element.find('>');
    element.insert(element[tagEnd - 1] == '/' ? tagEnd - 1 : tagEnd, " " + name + "=\"" + value + "\"");
}

// Appends items to a list element of a part's text, raising its count attributes; a missing list is
// made in front of the first element that must follow it, or of the part's end. The elements are
// named with the prefix (with its colon) the part gives the format's namespace.
void XlsxAppendToList(std::string& xml, const std::string& prefix, const std::string& listName,
                      const std::string& items, int added, std::initializer_list<const char*> counts,
                      std::initializer_list<const char*> followers)
{
    const std::string list = prefix + listName;
    std::size_t at = XlsxFindElement(xml, list);
    if (at == std::string::npos) {
        at = xml.rfind("</");
        for (const char* follower : followers)
            at = std::min(at, XlsxFindElement(xml, prefix + follower));
        xml.insert(at, "<" + list + "></" + list + ">");
    }
    std::size_t tagEnd = xml.find('>', at);
    if (xml[tagEnd - 1] == '/') {
        xml.replace(tagEnd - 1, 2, "></" + list + ">");
        --tagEnd;
    }
    xml.insert(xml.find("</" + list + ">", tagEnd), items);
    std::string tag = xml.substr(at, tagEnd + 1 - at);
    for (const char* count : counts) {
        const std::size_t value = XlsxAttributeAt(tag, count);
        const int before =
            value == std::string::npos ? 0 : XlsxInteger(std::string_view(tag).substr(value, tag.find('"', value) - value), 0);
        XlsxSetTagAttribute(tag, count, std::to_string(before + added));
    }
    xml.replace(at, tagEnd + 1 - at, tag);
}

// The elements a worksheet's merged ranges and row breaks must come before, in schema order.
const std::initializer_list<const char*> kXlsxAfterRowBreaks = {
    "colBreaks", "customProperties", "cellWatches", "ignoredErrors", "smartTags", "drawing", "legacyDrawing",
    "legacyDrawingHF", "drawingHF", "picture", "oleObjects", "controls", "webPublishItems", "tableParts", "extLst"};
const std::initializer_list<const char*> kXlsxAfterMergeCells = {
    "phoneticPr", "conditionalFormatting", "dataValidations", "hyperlinks", "printOptions", "pageMargins",
    "pageSetup", "headerFooter", "rowBreaks", "colBreaks", "customProperties", "cellWatches", "ignoredErrors",
    "smartTags", "drawing", "legacyDrawing", "legacyDrawingHF", "drawingHF", "picture", "oleObjects", "controls",
    "webPublishItems", "tableParts", "extLst"};

// Where the first element of the name from `from` on begins and where it ends (past its end tag);
// both npos when there is none.
std::pair<std::size_t, std::size_t> XlsxElementSpan(const std::string& xml, const std::string& name,
                                                    std::size_t from = 0)
{
    const std::size_t at = XlsxFindElement(xml, name, from);
    const std::size_t tagEnd = at == std::string::npos ? at : xml.find('>', at);
    if (tagEnd == std::string::npos)
        return {std::string::npos, std::string::npos};
    if (xml[tagEnd - 1] == '/')
        return {at, tagEnd + 1};
    const std::string close = "</" + name + ">";
    const std::size_t end = xml.find(close, tagEnd);
    if (end == std::string::npos)
        return {std::string::npos, std::string::npos};
    return {at, end + close.size()};
}

// The prefix, with its colon, that the part's root element names the format's main namespace with;
// "" when it is the default namespace there.
std::string MainPrefixOf(const std::string& xml)
{
    QXmlStreamReader reader(QByteArray::fromRawData(xml.data(), static_cast<qsizetype>(xml.size())));
    if (!reader.readNextStartElement() || !IsMainNamespace(reader.namespaceUri()) || reader.prefix().isEmpty())
        return std::string();
    return Utf8(reader.prefix().toString()) + ":";
}

// The cell formats of a styles part in the order a reader counts them, each copied to stand on its
// own at the end of their list; empty for one no copy can be made of. A group of alternatives
// (mc:AlternateContent) is one format: a reader takes one of its branches, and the copy is made of
// its fallback, with the namespaces declared on the way there. Nothing for a part without the list
// or whose XML breaks off before its end.
std::optional<std::vector<std::string>> CellFormatCopies(const std::string& styles)
{
    const QString text = Decode(styles);
    QXmlStreamReader xml(text);
    const auto inMain = [&](const char16_t* name) { return IsMainNamespace(xml.namespaceUri()) && xml.name() == name; };
    const auto inCompatibility = [&](const char16_t* name) {
        return xml.namespaceUri() == QLatin1String(kCompatibilityNamespace) && xml.name() == name;
    };
    using Declarations = std::map<QString, QString>; // prefix, "" for the default, and namespace
    const auto declare = [&](Declarations& declarations) {
        for (const QXmlStreamNamespaceDeclaration& declaration : xml.namespaceDeclarations())
            declarations[declaration.prefix().toString()] = declaration.namespaceUri().toString();
    };
    // The element the reader stands on, the declarations it does not make itself added to its tag.
    const auto copy = [&](const Declarations& around) {
        const qsizetype start = text.lastIndexOf(u'<', xml.characterOffset() - 1);
        const std::string name = Utf8(xml.qualifiedName().toString());
        Declarations own;
        declare(own);
        std::string added;
        for (const auto& [prefix, uri] : around)
            if (!own.count(prefix))
                added += (prefix.isEmpty() ? std::string(" xmlns") : " xmlns:" + Utf8(prefix)) + "=\"" +
                         EscapeXml(Utf8(uri)) + "\"";
        xml.skipCurrentElement();
        std::string element = Utf8(text.mid(start, xml.characterOffset() - start));
        return element.insert(1 + name.size(), added);
    };
    // The list stands in the root element.
    if (!xml.readNextStartElement())
        return std::nullopt;
    while (xml.readNextStartElement() && !inMain(u"cellXfs"))
        xml.skipCurrentElement();
    if (!xml.isStartElement())
        return std::nullopt;
    std::vector<std::string> formats;
    while (xml.readNextStartElement()) {
        if (inMain(u"xf")) {
            formats.push_back(copy({}));
        } else if (inCompatibility(u"AlternateContent")) {
            Declarations around;
            declare(around);
            std::string fallback;
            while (xml.readNextStartElement()) {
                if (!inCompatibility(u"Fallback") || !fallback.empty()) {
                    xml.skipCurrentElement();
                    continue;
                }
                declare(around);
                while (xml.readNextStartElement())
                    if (fallback.empty() && inMain(u"xf"))
                        fallback = copy(around);
                    else
                        xml.skipCurrentElement();
            }
            formats.push_back(fallback);
        } else {
            xml.skipCurrentElement();
        }
    }
    if (xml.hasError())
        return std::nullopt;
    return formats;
}

// A cell reference "AB12" read into its row and column; false when it is none.
bool XlsxReadReference(const std::string& reference, int& row, int& column)
{
    std::size_t k = 0;
    column = 0;
    for (; k < reference.size() && std::isalpha(static_cast<unsigned char>(reference[k])); ++k)
        column = column * 26 + (std::toupper(static_cast<unsigned char>(reference[k])) - 'A' + 1);
    row = XlsxInteger(std::string_view(reference).substr(k), 0);
    return k > 0 && column > 0 && row > 0;
}

const char* const kRelationshipsNamespace = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// The range of a merged cell's element ("A1:F1", or one cell alone) read into its first and last
// row and column; false when it is none.
bool XlsxReadRange(const std::string& element, int& row1, int& column1, int& row2, int& column2)
{
    const std::size_t value = XlsxAttributeAt(element, "ref");
    if (value == std::string::npos)
        return false;
    const std::string range = element.substr(value, element.find('"', value) - value);
    const std::size_t colon = range.find(':');
    return XlsxReadReference(range.substr(0, colon), row1, column1) &&
           XlsxReadReference(colon == std::string::npos ? range : range.substr(colon + 1), row2, column2) &&
           row1 <= row2 && column1 <= column2;
}

// The last row a worksheet may hold.
constexpr int kXlsxLastRow = 1048576;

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
        if (m_parts[i].name == name)
            return i;
    return m_parts.size();
}

CXlsxWorkbook::~CXlsxWorkbook()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

CString CXlsxWorkbook::Open(const CString& path)
{
    const CString reason = ReadWithinMemory([&] { return OpenPackage(path); });
    if (!reason.IsEmpty()) {
        // What a refused file made is no workbook to go on with.
        m_parts = {};
        m_sheets = {};
        m_otherSheets = {};
        m_sharedStrings = {};
        m_inflatedBytes = 0;
    }
    return reason;
}

CString CXlsxWorkbook::OpenPackage(const CString& path)
{
    m_strPath = path;
    m_parts.clear();
    m_sheets.clear();
    m_otherSheets.clear();
    m_sharedStrings.clear();
    m_wrappedStyles.clear();
    m_inflatedBytes = 0;
    m_bSaved = true;
    if (m_fd >= 0)
        ::close(m_fd);
    if (IsXlsPath(path)) {
        // The older form is read from the copy converted from it; the file itself is never written.
        CString reason;
        m_fd = OpenXlsAsXlsx(path, reason);
        if (m_fd < 0)
            return reason;
    } else {
        m_fd = ::open(ToLinuxPath(path).c_str(), O_RDONLY | O_CLOEXEC);
        if (m_fd < 0)
            return "不是有效的Excel工作簿(.xlsx)文件。";
    }
    m_openedStamp = FileStamp(m_fd);
    const CString reason = ReadArchive(m_fd, m_parts);
    if (!reason.IsEmpty())
        return reason;

    const std::size_t workbook = FindPart("xl/workbook.xml");
    const std::size_t relations = FindPart("xl/_rels/workbook.xml.rels");
    if (workbook == m_parts.size() || relations == m_parts.size())
        return "不是有效的Excel工作簿(.xlsx)文件。";
    if (!PartData(workbook) || !PartData(relations))
        return m_parts[workbook].beyondBound || m_parts[relations].beyondBound ? kBeyondBound : "工作簿文件已损坏。";

    std::map<QString, QString> targets;
    std::map<QString, QString> types;
    std::string sharedStrings = "xl/sharedStrings.xml";
    QXmlStreamReader rels(Decode(*PartData(relations)));
    while (rels.readNextStartElement() || !rels.atEnd()) {
        if (!rels.isStartElement() || rels.name() != u"Relationship")
            continue;
        const QXmlStreamAttributes a = rels.attributes();
        targets[a.value(QLatin1String("Id")).toString()] = a.value(QLatin1String("Target")).toString();
        types[a.value(QLatin1String("Id")).toString()] = a.value(QLatin1String("Type")).toString();
        if (a.value(QLatin1String("Type")).endsWith(u"/sharedStrings"))
            sharedStrings = PartName(QStringLiteral("xl/"), a.value(QLatin1String("Target")).toString());
    }

    const QString bookText = Decode(*PartData(workbook));
    QXmlStreamReader book(bookText);
    while (!book.atEnd()) {
        book.readNext();
        if (!book.isStartElement() || book.name() != u"sheet")
            continue;
        const QXmlStreamAttributes a = book.attributes();
        Sheet sheet;
        QString id;
        for (const QXmlStreamNamespaceDeclaration& declaration : book.namespaceDeclarations()) {
            const QString name = declaration.prefix().isEmpty() ? QStringLiteral("xmlns")
                                                                : QStringLiteral("xmlns:") + declaration.prefix().toString();
            sheet.attributes.emplace_back(Utf8(name), Utf8(declaration.namespaceUri().toString()));
        }
        for (const QXmlStreamAttribute& attribute : a) {
            if (attribute.name() == u"id")
                id = attribute.value().toString();
            sheet.attributes.emplace_back(Utf8(attribute.qualifiedName().toString()), Utf8(attribute.value().toString()));
        }
        const auto target = targets.find(id);
        sheet.part = target == targets.end() ? m_parts.size() : FindPart(PartName(QStringLiteral("xl/"), target->second));
        // Chart sheets (and dialog and macro sheets) hold no cells, nor do sheets whose part is
        // missing. A relationship of no type is taken for a worksheet, as it always was.
        const QString type = target == targets.end() ? QString() : types[id];
        if (sheet.part == m_parts.size() || (!type.isEmpty() && !type.endsWith(u"/worksheet"))) {
            m_otherSheets.emplace_back(Utf8(a.value(QLatin1String("name")).toString()),
                                       a.value(QLatin1String("sheetId")).toInt());
            continue;
        }
        const qsizetype at = book.characterOffset();
        const qsizetype tagStart = bookText.lastIndexOf(u'<', at - 1);
        sheet.element = Utf8(bookText.mid(tagStart, at - tagStart));
        sheet.tag = Utf8(book.qualifiedName().toString());
        sheet.name = Utf8(a.value(QLatin1String("name")).toString());
        m_sheets.push_back(std::move(sheet));
    }

    const std::size_t strings = FindPart(sharedStrings);
    if (strings < m_parts.size()) {
        const std::string* data = PartData(strings);
        if (!data)
            return m_parts[strings].beyondBound ? kBeyondBound : "工作簿文件已损坏。";
        QXmlStreamReader xml(Decode(*data));
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"si")
                m_sharedStrings.push_back(Utf8(DecodeXstring(ElementText(xml))));
        }
    }
    m_diskStamp = DiskStamp(path);
    return CString();
}

BOOL CXlsxWorkbook::ChangedOnDisk() const
{
    return DiskStamp(m_strPath) != m_diskStamp;
}

CString CXlsxWorkbook::GetSheetName(int sheet) const
{
    if (sheet < 0 || sheet >= GetSheetCount())
        return CString();
    return Gbk(m_sheets[static_cast<std::size_t>(sheet)].name);
}

bool CXlsxWorkbook::NameTaken(const std::string& name) const
{
    return std::any_of(m_sheets.begin(), m_sheets.end(), [&](const Sheet& sheet) { return sheet.name == name; }) ||
           std::any_of(m_otherSheets.begin(), m_otherSheets.end(), [&](const auto& sheet) { return sheet.first == name; });
}

int CXlsxWorkbook::FindSheet(const CString& name) const
{
    const std::string wanted = GbkToUtf8(name.str());
    for (int i = 0; i < GetSheetCount(); ++i)
        if (m_sheets[static_cast<std::size_t>(i)].name == wanted)
            return i;
    return -1;
}

const std::string* CXlsxWorkbook::PartData(std::size_t index)
{
    XlsxPart& part = m_parts[index];
    if (!part.inflated && !part.damaged) {
        part.beyondBound = m_inflatedBytes + part.size > kInflatedBound;
        part.damaged = part.beyondBound || !Inflate(m_fd, part, part.data);
        part.inflated = !part.damaged;
        m_inflatedBytes += part.inflated ? part.size : 0;
    }
    return part.damaged ? nullptr : &part.data;
}

std::string* CXlsxWorkbook::EditPart(const std::string& name)
{
    const std::size_t index = FindPart(name);
    if (index == m_parts.size() || !PartData(index))
        return nullptr;
    m_parts[index].written = true;
    return &m_parts[index].data;
}

void CXlsxWorkbook::RewriteSheetElement(Sheet& sheet)
{
    std::string element = "<" + sheet.tag;
    for (const auto& [name, value] : sheet.attributes)
        element += " " + name + "=\"" + EscapeXml(value) + "\"";
    element += sheet.element.ends_with("/>") || sheet.element.empty() ? "/>" : ">";
    std::string& book = *EditPart("xl/workbook.xml");
    const std::size_t at = sheet.element.empty() ? std::string::npos : book.find(sheet.element);
    if (at != std::string::npos) {
        book.replace(at, sheet.element.size(), element);
    } else {
        // A new sheet goes last in the list of sheets, whose end AddSheet found.
        const std::size_t colon = sheet.tag.find(':');
        const std::string prefix = colon == std::string::npos ? std::string() : sheet.tag.substr(0, colon + 1);
        book.insert(book.rfind("</" + prefix + "sheets>"), element);
    }
    sheet.element = element;
    m_bSaved = false;
}

int CXlsxWorkbook::AddSheet()
{
    // Open read the workbook part and its relationships; a package lists its content types.
    std::string* types = EditPart("[Content_Types].xml");
    if (m_sheets.empty() || !types)
        return -1;
    const Sheet& last = m_sheets.back();
    Sheet sheet;
    sheet.tag = last.tag;
    // The relationship id takes the prefix the other sheets give it.
    std::string idName = "r:id";
    int sheetId = 0;
    for (const auto& [name, id] : m_otherSheets)
        sheetId = std::max(sheetId, id);
    for (const Sheet& other : m_sheets)
        for (const auto& [name, value] : other.attributes) {
            if (name == "sheetId")
                sheetId = std::max(sheetId, XlsxInteger(value, 0));
            else if (name.ends_with(":id"))
                idName = name;
        }
    const std::string prefix = idName.substr(0, idName.size() - 3);
    // Where the new sheet and its relationship go; a part without them is left alone.
    const std::size_t colon = last.tag.find(':');
    const std::string sheetsEnd = "</" + (colon == std::string::npos ? std::string() : last.tag.substr(0, colon + 1)) + "sheets>";
    std::string* relationsPart = EditPart("xl/_rels/workbook.xml.rels");
    if (PartData(FindPart("xl/workbook.xml"))->rfind(sheetsEnd) == std::string::npos ||
        relationsPart->rfind("</") == std::string::npos || types->rfind("</") == std::string::npos)
        return -1;

    // A name another part has in other letter case alone would make a package no reader takes.
    const auto partNameTaken = [this](const std::string& name) {
        return std::any_of(m_parts.begin(), m_parts.end(),
                           [&](const XlsxPart& part) { return FoldedPartName(part.name) == name; });
    };
    int number = 1;
    while (partNameTaken("xl/worksheets/sheet" + std::to_string(number) + ".xml"))
        ++number;
    const std::string target = "worksheets/sheet" + std::to_string(number) + ".xml";
    std::string& relations = *relationsPart;
    int relation = static_cast<int>(m_sheets.size()) + 1;
    while (relations.find("Id=\"rId" + std::to_string(relation) + "\"") != std::string::npos)
        ++relation;
    const std::string relationId = "rId" + std::to_string(relation);
    InsertBeforeClosingTag(relations, "<Relationship Id=\"" + relationId + "\" Type=\"" + kRelationshipsNamespace +
                                          "/worksheet\" Target=\"" + target + "\"/>");
    InsertBeforeClosingTag(*types,
                           "<Override PartName=\"/xl/" + target +
                               "\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>");

    int free = GetSheetCount() + 1;
    while (NameTaken("Sheet" + std::to_string(free)))
        ++free;
    sheet.name = "Sheet" + std::to_string(free);
    sheet.attributes = {{"name", sheet.name}, {"sheetId", std::to_string(sheetId + 1)}};
    // The workbook declares the prefix on its root; a sheet that declared it itself is followed.
    if (AttributeValue(last.attributes, "xmlns:" + prefix) == kRelationshipsNamespace)
        sheet.attributes.emplace_back("xmlns:" + prefix, kRelationshipsNamespace);
    sheet.attributes.emplace_back(idName, relationId);
    RewriteSheetElement(sheet);

    sheet.part = m_parts.size();
    sheet.read = true;
    sheet.changed = true;
    sheet.head = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<worksheet xmlns=\"") +
                 kMainNamespace + "\" xmlns:r=\"" + kRelationshipsNamespace + "\">";
    sheet.tail = "</worksheet>";
    XlsxPart part;
    part.name = "xl/" + target;
    part.inflated = true;
    part.written = true;
    m_parts.push_back(std::move(part));
    m_sheets.push_back(std::move(sheet));
    return GetSheetCount() - 1;
}

BOOL CXlsxWorkbook::SetSheetName(int sheet, const CString& name)
{
    if (sheet < 0 || sheet >= GetSheetCount() || name.IsEmpty())
        return FALSE;
    const int other = FindSheet(name);
    if (other >= 0)
        return other == sheet;
    const std::string utf8 = GbkToUtf8(name.str());
    if (NameTaken(utf8))
        return FALSE;
    Sheet& s = m_sheets[static_cast<std::size_t>(sheet)];
    s.name = utf8;
    SetAttribute(s.attributes, "name", s.name);
    RewriteSheetElement(s);
    return TRUE;
}

int CXlsxWorkbook::GetSheetVisibility(int sheet) const
{
    if (sheet < 0 || sheet >= GetSheetCount())
        return SheetVisible;
    const std::string state = AttributeValue(m_sheets[static_cast<std::size_t>(sheet)].attributes, "state");
    return state == "hidden" ? SheetHidden : state == "veryHidden" ? SheetVeryHidden : SheetVisible;
}

BOOL CXlsxWorkbook::SetSheetVisibility(int sheet, int visibility)
{
    if (sheet < 0 || sheet >= GetSheetCount())
        return FALSE;
    if (GetSheetVisibility(sheet) == visibility)
        return TRUE;
    Sheet& s = m_sheets[static_cast<std::size_t>(sheet)];
    SetAttribute(s.attributes, "state",
                 visibility == SheetHidden ? "hidden" : visibility == SheetVeryHidden ? "veryHidden" : "", "sheetId");
    RewriteSheetElement(s);
    return TRUE;
}

BOOL CXlsxWorkbook::DeleteUsedRows(int sheet)
{
    if (sheet < 0 || sheet >= GetSheetCount())
        return FALSE;
    Sheet& s = m_sheets[static_cast<std::size_t>(sheet)];
    ReadCells(s);
    if (s.damaged)
        return FALSE;
    if (s.rows.empty())
        return TRUE;
    s.rows.clear();
    s.changed = true;
    m_bSaved = false;
    return TRUE;
}

void CXlsxWorkbook::ReadCells(Sheet& sheet)
{
    if (sheet.read)
        return;
    sheet.read = true;
    const std::string* data = PartData(sheet.part);
    const CString damaged = "工作簿中“" + Gbk(sheet.name) + "”工作表已损坏。";
    // A damaged sheet reads as empty and is never written over.
    if (!data) {
        sheet.damaged = true;
        sheet.fault = m_parts[sheet.part].beyondBound ? CString(kBeyondBound) : damaged;
        return;
    }
    sheet.fault = ReadWithinMemory([&] { return ReadSheetXml(sheet, *data) ? CString() : damaged; });
    if (!sheet.fault.IsEmpty()) {
        sheet.damaged = true;
        sheet.rows = {};
        sheet.head = sheet.tail = std::string();
    }
}

CString CXlsxWorkbook::CheckSheet(int sheet)
{
    if (sheet < 0 || sheet >= GetSheetCount())
        return CString();
    Sheet& s = m_sheets[static_cast<std::size_t>(sheet)];
    ReadCells(s);
    return s.fault;
}

const std::string& CXlsxWorkbook::TextOf(const Cell& cell) const
{
    return cell.shared >= 0 ? m_sharedStrings[static_cast<std::size_t>(cell.shared)] : cell.text;
}

void CXlsxWorkbook::ReadCellValue(Cell& cell, const QString& type, const QString& value)
{
    if (type == u"b") {
        cell.kind = Cell::Kind::Boolean;
        cell.text = value == u"1" ? "TRUE" : "FALSE";
    } else if (type == u"inlineStr" || type == u"str") {
        cell.text = Utf8(DecodeXstring(value));
    } else if (type == u"e") {
        cell.kind = Cell::Kind::Error;
        cell.text = Utf8(value);
    } else {
        bool number = false;
        cell.text = NumberText(value, &number);
        cell.kind = number ? Cell::Kind::Number : Cell::Kind::Text;
    }
}

bool CXlsxWorkbook::ReadSheetXml(Sheet& sheet, const std::string& data)
{
    sheet.prefix = MainPrefixOf(data);
    const QString text = Decode(data);
    QXmlStreamReader xml(text);
    qsizetype rowsBegin = -1;
    qsizetype rowsEnd = -1;
    // Rows stand in the sheet data alone: the anchors of embedded objects and form controls after
    // it hold rows of another namespace.
    bool inRows = false;
    int rowNumber = 0;
    Row* row = nullptr;
    int column = 0;
    qsizetype cellStart = 0;
    bool inCell = false;
    Cell cell;
    QString type;
    QString value;
    while (!xml.atEnd()) {
        xml.readNext();
        const qsizetype at = xml.characterOffset();
        if ((!xml.isStartElement() && !xml.isEndElement()) || !IsMainNamespace(xml.namespaceUri()))
            continue;
        const QStringView name = xml.name();
        if (xml.isStartElement()) {
            const qsizetype tagStart = text.lastIndexOf(u'<', at - 1);
            if (name == u"sheetData" && rowsBegin < 0) {
                rowsBegin = tagStart;
                inRows = true;
            } else if (name == u"row" && inRows && !row) {
                const int number = xml.attributes().value(QLatin1String("r")).toInt();
                rowNumber = number > 0 ? number : rowNumber + 1;
                row = &sheet.rows[rowNumber];
                QString tag = text.mid(tagStart, at - tagStart);
                if (tag.endsWith(u"/>"))
                    tag = tag.left(tag.size() - 2) + u'>';
                row->openTag = Utf8(tag);
                column = 0;
            } else if (name == u"c" && row && !inCell) {
                const QXmlStreamAttributes a = xml.attributes();
                int cellRow = 0;
                int cellColumn = 0;
                ParseReference(a.value(QLatin1String("r")), &cellRow, &cellColumn);
                column = cellColumn > 0 ? cellColumn : column + 1;
                cellStart = tagStart;
                inCell = true;
                cell = Cell{};
                cell.style = Utf8(a.value(QLatin1String("s")).toString());
                type = a.value(QLatin1String("t")).toString();
                value.clear();
            } else if (inCell && name == u"f") {
                cell.formula = true;
            } else if (inCell && name == u"v") {
                value = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (inCell && name == u"is") {
                value = ElementText(xml);
            }
        } else if (name == u"c" && inCell) {
            inCell = false;
            cell.raw = Utf8(text.mid(cellStart, at - cellStart));
            if (type == u"s") {
                const std::size_t index = static_cast<std::size_t>(std::max(0, value.toInt()));
                if (index < m_sharedStrings.size() && !value.isEmpty())
                    cell.shared = static_cast<int>(index);
            } else if (!value.isEmpty()) {
                ReadCellValue(cell, type, value);
            }
            row->cells[column] = cell;
        } else if (name == u"row" && row && !inCell) {
            row = nullptr;
        } else if (name == u"sheetData" && inRows) {
            rowsEnd = at;
            inRows = false;
        }
    }
    // Cut short, or stopped by the reader's limits: what was read is not the sheet.
    if (xml.hasError())
        return false;
    if (rowsBegin < 0 || rowsEnd < 0) {
        // A sheet without cells keeps its text; written cells go before its end.
        const qsizetype end = text.lastIndexOf(u"</");
        sheet.head = Utf8(text.left(std::max<qsizetype>(0, end)));
        sheet.tail = Utf8(text.mid(std::max<qsizetype>(0, end)));
        return true;
    }
    sheet.head = Utf8(text.left(rowsBegin));
    sheet.tail = Utf8(text.mid(rowsEnd));
    return true;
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
    return c == r->second.cells.end() ? CString() : Gbk(TextOf(c->second));
}

BOOL CXlsxWorkbook::SetCellText(int sheet, int row, int column, const CString& text)
{
    if (sheet < 0 || sheet >= GetSheetCount() || row < 1 || column < 1)
        return FALSE;
    Sheet& s = m_sheets[static_cast<std::size_t>(sheet)];
    ReadCells(s);
    if (s.damaged)
        return FALSE;
    Cell& cell = s.rows[row].cells[column];
    cell.text = GbkToUtf8(text.str());
    cell.shared = -1;
    cell.kind = Cell::Kind::Text;
    cell.formula = false;
    cell.written = true;
    s.changed = true;
    m_bSaved = false;
    return TRUE;
}

CXlsxWorkbook::Sheet* CXlsxWorkbook::EditableSheet(int sheet)
{
    if (sheet < 0 || sheet >= GetSheetCount())
        return nullptr;
    Sheet& s = m_sheets[static_cast<std::size_t>(sheet)];
    ReadCells(s);
    return s.damaged ? nullptr : &s;
}

BOOL CXlsxWorkbook::SetCellWrap(int sheet, int row, int column)
{
    Sheet* s = EditableSheet(sheet);
    if (!s || row < 1 || column < 1)
        return FALSE;
    std::string style;
    if (const auto r = s->rows.find(row); r != s->rows.end())
        if (const auto c = r->second.cells.find(column); c != r->second.cells.end())
            style = c->second.style;
    auto wrapped = m_wrappedStyles.find(style);
    if (wrapped == m_wrappedStyles.end()) {
        const std::size_t part = FindPart("xl/styles.xml");
        const std::string* styles = part < m_parts.size() ? PartData(part) : nullptr;
        const std::optional<std::vector<std::string>> formats = styles ? CellFormatCopies(*styles) : std::nullopt;
        const int index = XlsxInteger(style, 0);
        if (!formats || index < 0 || index >= static_cast<int>(formats->size()) ||
            (*formats)[static_cast<std::size_t>(index)].empty())
            return FALSE;
        std::string element = (*formats)[static_cast<std::size_t>(index)];
        const std::string prefix = MainPrefixOf(*styles);
        const std::size_t tagEnd = element.find('>');
        const bool empty = tagEnd + 1 == element.size();
        const std::string xfEnd = "</" + element.substr(1, element.find_first_of(" \t\r\n/>") - 1) + ">";
        const std::size_t alignment = XlsxFindElement(element, prefix + "alignment");
        const std::string wrapping = "<" + prefix + "alignment wrapText=\"1\"/>";
        if (alignment != std::string::npos) {
            std::string tag = element.substr(alignment);
            XlsxSetTagAttribute(tag, "wrapText", "1");
            element = element.substr(0, alignment) + tag;
        } else if (empty) {
            element.replace(element.size() - 2, 2, ">" + wrapping + xfEnd);
        } else {
            element.insert(tagEnd + 1, wrapping);
        }
        XlsxSetTagAttribute(element, "applyAlignment", "1");
        XlsxAppendToList(*EditPart("xl/styles.xml"), prefix, "cellXfs", element, 1, {"count"}, {});
        wrapped = m_wrappedStyles.emplace(style, std::to_string(formats->size())).first;
    }
    Cell& cell = s->rows[row].cells[column];
    cell.style = wrapped->second;
    cell.written = true;
    s->changed = true;
    m_bSaved = false;
    return TRUE;
}

BOOL CXlsxWorkbook::RepeatRows(int sheet, int first, int last, int count)
{
    Sheet* s = EditableSheet(sheet);
    if (!s || first < 1 || last < first || count < 0 ||
        last + std::int64_t{count} * (last - first + 1) > kXlsxLastRow)
        return FALSE;
    if (count == 0)
        return TRUE;
    const int height = last - first + 1;
    const int coveredEnd = last + count * height;
    const std::vector<std::pair<int, Row>> block(s->rows.lower_bound(first), s->rows.upper_bound(last));
    // What the copies cover is theirs alone, also where the block has no row.
    s->rows.erase(s->rows.upper_bound(last), s->rows.upper_bound(coveredEnd));
    for (int k = 1; k <= count; ++k) {
        for (const auto& [number, row] : block) {
            const int target = number + k * height;
            Row copy;
            copy.openTag = row.openTag;
            if (!copy.openTag.empty())
                XlsxSetTagAttribute(copy.openTag, "r", std::to_string(target));
            for (const auto& [column, cell] : row.cells) {
                Cell moved = cell;
                // A formula would point at the first page: the copy holds its value.
                if (moved.formula) {
                    moved.raw.clear();
                    moved.formula = false;
                    moved.written = true;
                } else if (!moved.written) {
                    XlsxSetTagAttribute(moved.raw, "r", XlsxColumnName(column) + std::to_string(target));
                }
                copy.cells.emplace(column, std::move(moved));
            }
            s->rows[target] = std::move(copy);
        }
    }

    // Merged ranges over a covered row go with it; those inside the block are repeated.
    const std::string list = s->prefix + "mergeCells";
    const auto [listBegin, listEnd] = XlsxElementSpan(s->tail, list);
    std::string kept;
    std::string copies;
    int keptCount = 0;
    int copyCount = 0;
    for (auto [at, end] = XlsxElementSpan(s->tail, s->prefix + "mergeCell", listBegin); at < listEnd && end <= listEnd;
         std::tie(at, end) = XlsxElementSpan(s->tail, s->prefix + "mergeCell", end)) {
        const std::string element = s->tail.substr(at, end - at);
        int row1 = 0, column1 = 0, row2 = 0, column2 = 0;
        const bool read = XlsxReadRange(element, row1, column1, row2, column2);
        if (read && row2 > last && row1 <= coveredEnd)
            continue;
        kept += element;
        ++keptCount;
        if (!read || row1 < first || row2 > last)
            continue;
        for (int k = 1; k <= count; ++k) {
            copies += "<" + s->prefix + "mergeCell ref=\"";
            copies += XlsxColumnName(column1) + std::to_string(row1 + k * height);
            copies += ':';
            copies += XlsxColumnName(column2) + std::to_string(row2 + k * height);
            copies += "\"/>";
            ++copyCount;
        }
    }
    if (listEnd != std::string::npos) {
        // The format has no empty list of merged ranges.
        std::string merges;
        if (keptCount + copyCount > 0) {
            merges = s->tail.substr(listBegin, s->tail.find('>', listBegin) + 1 - listBegin);
            if (merges.ends_with("/>"))
                merges.replace(merges.size() - 2, 2, ">");
            XlsxSetTagAttribute(merges, "count", std::to_string(keptCount + copyCount));
            merges += kept + copies + "</" + list + ">";
        }
        s->tail.replace(listBegin, listEnd - listBegin, merges);
    } else if (copyCount > 0) {
        XlsxAppendToList(s->tail, s->prefix, "mergeCells", copies, copyCount, {"count"}, kXlsxAfterMergeCells);
    }
    s->changed = true;
    m_bSaved = false;
    return TRUE;
}

BOOL CXlsxWorkbook::AddRowBreak(int sheet, int row)
{
    Sheet* s = EditableSheet(sheet);
    if (!s || row < 1)
        return FALSE;
    std::string item = "<" + s->prefix + "brk id=\"";
    item += std::to_string(row);
    item += "\" max=\"16383\" man=\"1\"/>";
    XlsxAppendToList(s->tail, s->prefix, "rowBreaks", item, 1, {"count", "manualBreakCount"}, kXlsxAfterRowBreaks);
    s->changed = true;
    m_bSaved = false;
    return TRUE;
}

std::string CXlsxWorkbook::SheetXml(const Sheet& sheet) const
{
    // In the prefix the part gives the namespace, or its elements would be in none.
    const std::string& p = sheet.prefix;
    std::string xml = sheet.head;
    xml += "<" + p + "sheetData>";
    for (const auto& [number, row] : sheet.rows) {
        xml += row.openTag.empty() ? "<" + p + "row r=\"" + std::to_string(number) + "\">" : row.openTag;
        for (const auto& [column, cell] : row.cells) {
            if (!cell.written) {
                xml += cell.raw;
                continue;
            }
            const std::string style = cell.style.empty() ? std::string() : " s=\"" + cell.style + "\"";
            const std::string start = "<" + p + "c r=\"" + XlsxColumnName(column) + std::to_string(number) + "\"" + style;
            const std::string& text = TextOf(cell);
            const auto value = [&](const std::string& stored) {
                return "><" + p + "v>" + stored + "</" + p + "v></" + p + "c>";
            };
            if (text.empty())
                xml += start + "/>";
            else if (cell.kind == Cell::Kind::Number)
                xml += start + value(text);
            else if (cell.kind == Cell::Kind::Boolean)
                xml += start + " t=\"b\"" + value(text == "TRUE" ? "1" : "0");
            else if (cell.kind == Cell::Kind::Error)
                xml += start + " t=\"e\"" + value(EscapeXml(text));
            else
                xml += start + " t=\"inlineStr\"><" + p + "is><" + p + "t xml:space=\"preserve\">" +
                       EscapeXml(EscapeXstring(text)) + "</" + p + "t></" + p + "is></" + p + "c>";
        }
        xml += "</" + p + "row>";
    }
    xml += "</" + p + "sheetData>";
    xml += sheet.tail;
    return xml;
}

namespace {

QString XlsConverter()
{
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

// The conversions' own folders, removed with everything in them when they are done.
QString ConversionFolderPattern()
{
    return ToQtPath(CProgramPaths::TempFolder()) + QStringLiteral("/tesselin-xls-XXXXXX");
}

// Has LibreOffice convert the file, a copy under a plain name in the conversion's own folder, to
// the format ("xlsx" or "xls") beside it; "" when it ran to its end, else why not. What it said
// of the file (its warnings left out) is put in said when asked.
CString RunXlsConverter(const QTemporaryDir& folder, const QString& file, const QString& format, int timeLimitMs,
                        CString* said = nullptr)
{
    const CString form = "." + FromQString(format);
    QProcess office;
    office.setProgram(XlsConverter());
    // A profile of its own, so that a LibreOffice the user has open neither takes the
    // conversion over nor sees it. No shell comes between, and the file's path is absolute, so
    // nothing of it is read as an option.
    const QDir place(folder.path());
    office.setArguments({QStringLiteral("-env:UserInstallation=") +
                             QUrl::fromLocalFile(place.absoluteFilePath(QStringLiteral("profile"))).toString(),
                         QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--nolockcheck"),
                         QStringLiteral("--convert-to"), format, QStringLiteral("--outdir"), place.absolutePath(),
                         place.absoluteFilePath(file)});
    office.setWorkingDirectory(place.absolutePath());
    office.setStandardOutputFile(QProcess::nullDevice());
    const QString log = place.absoluteFilePath(QStringLiteral("converter.log"));
    office.setStandardErrorFile(log);
    // A process group of its own, so that a conversion over its time is stopped with every
    // process it started.
    office.setChildProcessModifier([] { ::setpgid(0, 0); });
    office.start();
    if (!office.waitForStarted())
        return "无法启动LibreOffice，该文件未能转换为" + form + "格式。";
    if (!office.waitForFinished(timeLimitMs)) {
        ::kill(-static_cast<pid_t>(office.processId()), SIGKILL);
        office.waitForFinished();
        return "LibreOffice未能在" + FormatInt(timeLimitMs / 1000) + "秒内将该文件转换为" + form + "格式，转换已停止。";
    }
    QFile errors(log);
    if (said && errors.open(QIODevice::ReadOnly)) {
        QStringList lines;
        for (const QString& line : QString::fromUtf8(errors.readAll()).split(u'\n', Qt::SkipEmptyParts))
            if (!line.startsWith(QStringLiteral("Warning:")))
                lines.append(line.trimmed());
        *said = FromQString(lines.join(u'\n'));
    }
    return CString();
}

// The archive written into the conversion's folder is converted to the older form there, and the
// result saved over the file at path as any file is (written beside it, then renamed over it):
// on any failure the file stays as it was.
CString SaveAsXls(const CString& path, const std::function<CString(const CString&)>& writeArchive, int timeLimitMs)
{
    const CString missing = XlsConverterMissing("保存");
    if (!missing.IsEmpty())
        return missing;
    CWaitCursor wait;
    const char* const unchanged = "\n原文件未改变。";
    QTemporaryDir folder(ConversionFolderPattern());
    if (!folder.isValid())
        return CString("无法建立转换为.xls格式所需的临时文件夹。") + unchanged;
    const CString written = writeArchive(FromQtPath(folder.filePath(QStringLiteral("workbook.xlsx"))));
    if (!written.IsEmpty())
        return written + unchanged;
    CString said;
    const CString failed =
        RunXlsConverter(folder, QStringLiteral("workbook.xlsx"), QStringLiteral("xls"), timeLimitMs, &said);
    if (!failed.IsEmpty())
        return failed + unchanged;
    QFile converted(folder.filePath(QStringLiteral("workbook.xls")));
    if (!converted.open(QIODevice::ReadOnly))
        return "LibreOffice无法将该文件转换为.xls格式" + (said.IsEmpty() ? CString("。") : "：\n" + said) + unchanged;
    const QByteArray bytes = converted.readAll();
    const CString saved = SaveFileBytes(path, std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
    return saved.IsEmpty() ? saved : saved + unchanged;
}

} // namespace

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
    // Unchanged parts are copied from the file as opened; written over in place since, it no longer
    // holds them as listed.
    if (FileStamp(m_fd) != m_openedStamp)
        return "工作簿文件已被其他程序修改，无法保存。";
    const auto writeArchive = [&](const CString& tempPath) {
        // Named as the user knows it: the temporary beside the target is hidden, while the older
        // form's archive is written where it is converted.
        const CString named = IsXlsPath(target) ? tempPath : target;
        ZipWriter zip;
        DWORD result = zip.CreateOnFile(tempPath);
        for (std::size_t i = 0; i < m_parts.size() && result == ZIP_OK; ++i) {
            const XlsxPart& part = m_parts[i];
            const CString name(part.name.c_str());
            const std::string& data = changed[i] ? rewritten[i] : part.data;
            // What the workbook never changed is copied as the archive held it.
            result = changed[i] || part.written
                         ? zip.AddFromMemory(name, data.data(), static_cast<DWORD>(data.size()))
                         : zip.AddCompressed(name, m_fd, part.offset, part.storedSize, part.method, part.crc, part.size);
        }
        const DWORD closed = zip.Close();
        if (result == ZIP_OK)
            result = closed;
        return result == ZIP_OK ? CString() : ZipWriteFailure(zip, named, "工作簿文件");
    };
    // The older form is written as LibreOffice converts the archive.
    const CString reason = IsXlsPath(target) ? SaveAsXls(target, writeArchive, kXlsConversionTimeLimitMs)
                                             : SaveThroughTempFile(target, writeArchive);
    if (!reason.IsEmpty())
        return reason;
    if (path.IsEmpty() || path == m_strPath) {
        m_bSaved = true;
        m_diskStamp = DiskStamp(m_strPath);
    }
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

void CWorkbookHost::Quit()
{
    m_workbooks.clear();
    m_bVisible = FALSE;
    ++m_nQuitCount;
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

bool IsXlsPath(const CString& path)
{
    CString extension = path.Right(4);
    return extension.MakeLower() == ".xls";
}

CString XlsConverterMissing(const char* work)
{
    if (!XlsConverter().isEmpty())
        return CString();
    return CString(work) + ".xls格式的EXCEL文件需要LibreOffice，本机未安装。请安装LibreOffice"
                           "（sudo apt-get install libreoffice-calc-nogui），或在EXCEL中将该文件另存为.xlsx格式后重新选择。";
}

int OpenXlsAsXlsx(const CString& path, CString& reason, int timeLimitMs)
{
    reason = XlsConverterMissing("读取");
    if (!reason.IsEmpty())
        return -1;
    CWaitCursor wait;
    QTemporaryDir folder(ConversionFolderPattern());
    // LibreOffice works on a copy under a plain name: the user's file and its name never reach it.
    const QString copy = folder.filePath(QStringLiteral("workbook.xls"));
    if (!folder.isValid() || !QFile::copy(ToQtPath(path), copy)) {
        reason = "无法复制该文件以转换为.xlsx格式。";
        return -1;
    }
    reason = RunXlsConverter(folder, QStringLiteral("workbook.xls"), QStringLiteral("xlsx"), timeLimitMs);
    if (!reason.IsEmpty())
        return -1;
    const int fd = ::open(QFile::encodeName(folder.filePath(QStringLiteral("workbook.xlsx"))).constData(),
                          O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        reason = "LibreOffice无法将该文件转换为.xlsx格式，它可能不是有效的Excel工作簿。";
    return fd;
}
