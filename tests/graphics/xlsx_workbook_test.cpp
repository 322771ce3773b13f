// The workbook reader on packages other programs write: chart sheets among the worksheets, a
// damaged sheet, the format's "_xHHHH_" escapes, many cells showing one shared string, two entries
// of one name, and parts that inflate far beyond what they hold. The packages are built here
// entry by entry, so that each can carry exactly the fault it shows.

#include "graphics/excel/excel_mb.h"
#include "graphics/xlsx_workbook.h"
#include "openpyxl_reading.h"
#include "platform/codepage.h"
#include "platform/file_paths.h"
#include "scripted_interaction.h"
#include "test_support.h"
#include "zip_reading.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <xlsxwriter.h>
#include <zlib.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

// One member of a zip archive in the form ZipOf writes it. The size and crc go into the headers as
// they stand, for stored entries too, and are not worked out again from the data. A test can
// therefore flip a bit of the crc or state a false size and leave the data alone.
struct PackageEntry {
    std::string name;
    std::string data;      // the deflated data when deflated is set
    bool deflated = false;
    std::uint32_t size = 0; // inflated, for a deflated entry
    std::uint32_t crc = 0;  // for a deflated entry
};

// Packs data as it is, so the compressed and the inflated size are both its length. The checksum
// belongs to the data given here: whoever changes the data afterwards has to build the entry anew,
// as the test of wrapped formats does with the relationships.
PackageEntry StoredEntry(const std::string& name, const std::string& data)
{
    return {name, data, false, static_cast<std::uint32_t>(data.size()),
            static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())))};
}

// Appends the low bytes of value, lowest first, as zip headers hold their numbers: 0x04034b50 in 4
// bytes becomes 50 4B 03 04. Higher bytes are dropped, so a value written in 2 bytes has to stay
// below 65,536.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes)
{
    // The shift has to stay below the 32 bits of value, so bytes may be 4 at most.
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A zip archive as the format lays it out: local headers with their data, the central
// directory, its end record.
std::string ZipOf(const std::vector<PackageEntry>& entries)
{
    std::string out;
    // The central directory is gathered beside the entries and appended after them, as it has to
    // follow the last entry's data.
    std::string directory;
    for (const PackageEntry& e : entries) {
        // Taken before the local header is written, because the directory record points at the
        // start of that header: 0 for the first entry, then the length of all that came before.
        const std::uint32_t offset = static_cast<std::uint32_t>(out.size());
        // Writes either kind of header, since the two share their fields from the version needed
        // to the extra field's length in the same order. The central one adds the version it was
        // made by in front, and the comment, disk, attribute and offset fields before the name.
        const auto header = [&](std::string& to, bool central) {
            PutLittleEndian(to, central ? 0x02014b50u : 0x04034b50u, 4);
            if (central)
                PutLittleEndian(to, 20, 2);
            PutLittleEndian(to, 20, 2);                   // version needed
            // With no flag set, the sizes and the checksum are those in the header itself, not in
            // a descriptor after the data.
            PutLittleEndian(to, 0, 2);                    // flags
            PutLittleEndian(to, e.deflated ? 8 : 0, 2);   // method
            PutLittleEndian(to, 0, 2);                    // time
            // A date packs the years since 1980 above bit 9, the month from bit 5 and the day
            // below: 0, 1 << 5 and 1 make 0x21. Month and day count from 1, so a plain 0 would be
            // no date.
            PutLittleEndian(to, 0x21, 2);                 // 1980-01-01
            PutLittleEndian(to, e.crc, 4);
            // The compressed size is measured from the data, so a reader finds the next header
            // even where the inflated size beside it is false.
            PutLittleEndian(to, static_cast<std::uint32_t>(e.data.size()), 4);
            PutLittleEndian(to, e.size, 4);
            PutLittleEndian(to, static_cast<std::uint32_t>(e.name.size()), 2);
            PutLittleEndian(to, 0, 2);                    // extra field
            if (central) {
                PutLittleEndian(to, 0, 2);                // comment
                PutLittleEndian(to, 0, 2);                // disk
                PutLittleEndian(to, 0, 2);                // internal attributes
                PutLittleEndian(to, 0, 4);                // external attributes
                PutLittleEndian(to, offset, 4);
            }
            // The name follows the fixed fields directly, in both kinds of header; its length has
            // been given above.
            to += e.name;
        };
        header(out, false);
        out += e.data;
        header(directory, true);
    }
    // Has to be read before the directory is appended, since the end record states where the
    // directory begins.
    const std::uint32_t directoryOffset = static_cast<std::uint32_t>(out.size());
    out += directory;
    PutLittleEndian(out, 0x06054b50u, 4);
    // Four zero bytes fill two fields of two bytes: the number of this disk and that of the disk
    // where the directory starts.
    PutLittleEndian(out, 0, 4);
    // The count is given twice, for this disk and for the whole archive. They are equal as the
    // archive is in one piece.
    PutLittleEndian(out, static_cast<std::uint32_t>(entries.size()), 2);
    PutLittleEndian(out, static_cast<std::uint32_t>(entries.size()), 2);
    PutLittleEndian(out, static_cast<std::uint32_t>(directory.size()), 4);
    PutLittleEndian(out, directoryOffset, 4);
    PutLittleEndian(out, 0, 2);
    return out;
}

// A deflated entry of head, copies times block and tail, made without holding the inflated data:
// after a full flush the compressor starts afresh, so one block's deflated bytes stand for every
// copy. declaredSize, when given, is what the headers say instead of the true size.
PackageEntry RepeatedEntry(const std::string& name, const std::string& head, const std::string& block,
                           std::size_t copies, const std::string& tail, std::uint32_t declaredSize = 0)
{
    // Zeroed, so that zlib finds null allocators and takes its own.
    z_stream z{};
    // The negative window size asks for a raw deflate stream without zlib's header and trailer,
    // which is what method 8 of a zip entry holds.
    EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY), Z_OK);
    // Feeds one more piece to the same stream and returns the bytes it gave out. The calls share
    // z, so they have to come in the order of the stream: head, block, block, tail.
    const auto deflated = [&](const std::string& in, int flush) {
        std::string out;
        char buffer[65536];
        // The cast is there because zlib declares next_in without const; deflate just reads from
        // it.
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
        z.avail_in = static_cast<uInt>(in.size());
        // A buffer filled to the end may mean that more output is waiting, so deflate is called
        // again with the same flush until it leaves room. If nothing was waiting after all, that
        // last call returns Z_BUF_ERROR, which does no harm; hence the check is against
        // Z_STREAM_ERROR alone.
        do {
            z.next_out = reinterpret_cast<Bytef*>(buffer);
            z.avail_out = sizeof buffer;
            EXPECT_NE(deflate(&z, flush), Z_STREAM_ERROR);
            out.append(buffer, sizeof buffer - z.avail_out);
        } while (z.avail_out == 0);
        return out;
    };
    // The full flush ends the head on a byte boundary and forgets its text. Without it the first
    // block could refer back into the head and would differ from the later ones.
    PackageEntry e{name, deflated(head, Z_FULL_FLUSH), true, 0, 0};
    const std::string first = deflated(block, Z_FULL_FLUSH);
    // The block is deflated a second time to show that its bytes do not depend on what stood
    // before. With copies at 1 this second output is compared and then left out; the tail still
    // inflates, as after a full flush it refers to nothing earlier.
    const std::string second = deflated(block, Z_FULL_FLUSH);
    EXPECT_EQ(first, second) << "a block after a full flush deflates alike";
    // The first copy goes in unconditionally, while the checksum and the size below count by
    // copies, so copies has to be at least 1.
    e.data += first;
    for (std::size_t i = 1; i < copies; ++i)
        e.data += second;
    // Z_FINISH marks the last deflate block, which tells the inflater where the stream ends.
    e.data += deflated(tail, Z_FINISH);
    deflateEnd(&z);
    const auto crcOf = [](const std::string& s) {
        return crc32(0, reinterpret_cast<const Bytef*>(s.data()), static_cast<uInt>(s.size()));
    };
    // The checksum of the whole is put together from those of its parts: crc32_combine takes the
    // checksum so far, that of the next part and the next part's length. The inflated text itself
    // is never needed in one piece.
    uLong crc = crcOf(head);
    for (std::size_t i = 0; i < copies; ++i)
        crc = crc32_combine(crc, crcOf(block), static_cast<z_off_t>(block.size()));
    crc = crc32_combine(crc, crcOf(tail), static_cast<z_off_t>(tail.size()));
    const std::uint64_t size = head.size() + copies * block.size() + tail.size();
    // A declaredSize of 0 counts as not given. The true size is held to 0xFFFFFFFE because
    // 0xFFFFFFFF in this field tells a reader to look for a zip64 record, and ZipOf writes none.
    e.size = declaredSize ? declaredSize : static_cast<std::uint32_t>(std::min<std::uint64_t>(size, 0xFFFFFFFEu));
    // The checksum stays that of the true data even when declaredSize is false, so the stated size
    // is then the one thing wrong with the entry.
    e.crc = static_cast<std::uint32_t>(crc);
    return e;
}

const char* const kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
// Serves twice: as the namespace of the r:id attributes and, with a name such as "/worksheet"
// added, as the type of a relationship.
const char* const kRelations = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// The rows go in unescaped and unchecked, so a test can pass markup that is not well formed. Tests
// also search the result for its sheetData and closing worksheet tags to insert text there, so a
// change to this frame has to keep those findable.
std::string SheetPart(const std::string& rows)
{
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"") + kMain +
           "\"><sheetData>" + rows + "</sheetData></worksheet>";
}

// The package's frame: content types, the workbook listing sheets (name in GBK, sheetId,
// relationship type, target), its relationships, and shared strings when given.
std::vector<PackageEntry> Frame(const std::vector<std::tuple<std::string, int, std::string, std::string>>& sheets,
                                const std::string& sharedStrings = std::string())
{
    // The workbook alone gets a content type of its own; the sheets and the shared strings fall
    // under the default for the xml extension.
    std::string types = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types xmlns=\"http://schemas.openxmlformats.org/"
                        "package/2006/content-types\"><Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                        "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-"
                        "officedocument.spreadsheetml.sheet.main+xml\"/></Types>";
    std::string book = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook xmlns=\"") + kMain +
                       "\" xmlns:r=\"" + kRelations + "\"><sheets>";
    std::string relations = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://schemas."
                            "openxmlformats.org/package/2006/relationships\">";
    // Relationship ids count the sheets by position and have nothing to do with sheetId: a second
    // sheet with sheetId 7 gets rId2.
    int id = 0;
    for (const auto& [name, sheetId, type, target] : sheets) {
        const std::string rid = "rId" + std::to_string(++id);
        // The name is turned into UTF-8, the encoding the part declares. The target in the next
        // line is written as given, so a caller may pass one relative to xl/ or one from the
        // package root with a leading slash.
        book += "<sheet name=\"" + GbkToUtf8(name) + "\" sheetId=\"" + std::to_string(sheetId) + "\" r:id=\"" + rid + "\"/>";
        relations += "<Relationship Id=\"" + rid + "\" Type=\"" + kRelations + "/" + type + "\" Target=\"" + target + "\"/>";
    }
    // An empty text means no shared strings at all, neither relationship nor part. The id rId99
    // stays clear of the sheets' ids as long as there are fewer than 99 of them.
    if (!sharedStrings.empty())
        relations += "<Relationship Id=\"rId99\" Type=\"" + std::string(kRelations) +
                     "/sharedStrings\" Target=\"sharedStrings.xml\"/>";
    book += "</sheets></workbook>";
    relations += "</Relationships>";
    // Callers rely on this order: the relationships are entries[2], and the shared strings, when
    // given, are the last entry, which two tests overwrite through back(). The sheets' own parts
    // are not made here; each test appends them.
    std::vector<PackageEntry> entries = {StoredEntry("[Content_Types].xml", types), StoredEntry("xl/workbook.xml", book),
                                         StoredEntry("xl/_rels/workbook.xml.rels", relations)};
    if (!sharedStrings.empty())
        entries.push_back(StoredEntry("xl/sharedStrings.xml", sharedStrings));
    return entries;
}

// A cell names a string by its place in items, counted from 0. The items are raw XML, and
// xml:space keeps blanks at their ends.
std::string SharedStrings(const std::vector<std::string>& items)
{
    std::string xml = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><sst xmlns=\"") + kMain + "\">";
    for (const std::string& item : items)
        xml += "<si><t xml:space=\"preserve\">" + item + "</t></si>";
    return xml + "</sst>";
}

// Gives each test a folder of its own for its packages, and a way to run a reading under a memory
// limit without putting the test program itself at risk.
class XlsxWorkbookTest : public ::testing::Test {
protected:
    CString Put(const char* name, const std::vector<PackageEntry>& entries) const
    {
        const CString path = FromQtPath(m_dir.filePath(name));
        WriteFileBytes(path, ZipOf(entries));
        return path;
    }

    // Runs check in a child process whose address space may grow by capMiB only: its exit code,
    // or -1 when it did not end by itself.
    static int UnderCap(std::size_t capMiB, const std::function<int()>& check)
    {
        // Empties the stdio buffers first; otherwise the child would inherit unwritten output and
        // could write it a second time.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            std::size_t pages = 0;
            // The first number in statm is the size of the process's whole address space, in
            // pages. The child starts with all that the test has built so far, so this has to be
            // measured and not assumed.
            std::ifstream("/proc/self/statm") >> pages;
            const rlim_t used = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
            // The cap lies on top of what is in use already: a capMiB of 512 adds 536,870,912
            // bytes. Soft and hard limit are equal, so the child cannot raise it again. It counts
            // address space, thus also memory that is reserved but not touched.
            const rlimit cap{used + (static_cast<rlim_t>(capMiB) << 20), used + (static_cast<rlim_t>(capMiB) << 20)};
            setrlimit(RLIMIT_AS, &cap);
            // Leaves without running exit handlers or destructors, which belong to the parent's
            // copy of the test program. The exit code is all that comes back: an expectation
            // failing inside check would be lost to the parent, so a check returns a number for
            // each way it can fail.
            _exit(check());
        }
        int status = 0;
        waitpid(child, &status, 0);
        // A child ended by a signal, as by an abort when memory runs out, has no exit code. The -1
        // then differs from the 0 the tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Deletes the folder and the packages in it when the test ends.
    QTemporaryDir m_dir;
};

// An address-space cap takes the sanitizer's own reservations for the program's.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCapsAddressSpace = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The question to __has_feature stands in an #if of its own, since a compiler that lacks it could
// not parse it within a joint condition.
constexpr bool kCapsAddressSpace = false;
#else
constexpr bool kCapsAddressSpace = true;
#endif
#else
// A compiler with neither the macro nor __has_feature is taken to build without the sanitizer.
constexpr bool kCapsAddressSpace = true;
#endif

// Puts a chart sheet between two worksheets and checks that it takes no index and cannot be found
// by name, yet still blocks its name and its id, and that saving carries its part along unchanged.
TEST_F(XlsxWorkbookTest, ChartSheetsAreNoWorksheets)
{
    // The chart's part is also called sheet1.xml, in another folder, so parts have to be told
    // apart by their full path. It holds the highest sheetId, and the last sheet's target is given
    // from the package root.
    std::vector<PackageEntry> entries =
        Frame({{"Sheet1", 1, "worksheet", "worksheets/sheet1.xml"},
               {"Chart1", 7, "chartsheet", "chartsheets/sheet1.xml"},
               {"Sheet2", 2, "worksheet", "/xl/worksheets/sheet2.xml"}});
    const std::string chart = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><chartsheet xmlns=\"") + kMain +
                              "\"><sheetViews><sheetView workbookViewId=\"0\"/></sheetViews></chartsheet>";
    entries.push_back(StoredEntry("xl/worksheets/sheet1.xml", SheetPart("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>one</t></is></c></row>")));
    entries.push_back(StoredEntry("xl/chartsheets/sheet1.xml", chart));
    entries.push_back(StoredEntry("xl/worksheets/sheet2.xml", SheetPart("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>two</t></is></c></row>")));
    const CString path = Put("chart.xlsx", entries);

    CXlsxWorkbook book;
    ASSERT_EQ(book.Open(path), "");
    ASSERT_EQ(book.GetSheetCount(), 2);
    EXPECT_EQ(book.GetSheetName(0), "Sheet1");
    EXPECT_EQ(book.GetSheetName(1), "Sheet2");
    // Sheets count from 0, rows and columns from 1. The sheet at index 1 is Sheet2, since the
    // chart between them is passed over.
    EXPECT_EQ(book.GetCellText(1, 1, 1), "two");
    EXPECT_EQ(book.FindSheet("Chart1"), -1);
    // Names and ids stay unique over every kind of sheet.
    EXPECT_FALSE(book.SetSheetName(0, "Chart1"));
    const int added = book.AddSheet();
    ASSERT_EQ(added, 2);
    EXPECT_EQ(book.GetSheetName(added), "Sheet3");
    ASSERT_TRUE(book.SetCellText(added, 1, 1, "three"));
    const CString saved = FromQtPath(m_dir.filePath("saved.xlsx"));
    ASSERT_EQ(book.Save(saved), "");

    std::map<std::string, std::string> parts;
    // The saved package is looked at entry by entry, so that parts the workbook class does not
    // offer, such as the chart, can be compared too.
    for (const ReadEntry& entry : ReadWithLibzip(ReadFileBytes(saved), nullptr))
        parts[entry.name] = entry.data;
    EXPECT_EQ(parts["xl/chartsheets/sheet1.xml"], chart);
    // The new sheet's id is 8, one above the chart's 7. Counting the worksheets alone would give 3
    // here, and an id already taken would show up in the same way.
    EXPECT_NE(parts["xl/workbook.xml"].find("<sheet name=\"Sheet3\" sheetId=\"8\""), std::string::npos)
        << parts["xl/workbook.xml"];
    CXlsxWorkbook again;
    ASSERT_EQ(again.Open(saved), "");
    ASSERT_EQ(again.GetSheetCount(), 3);
    EXPECT_EQ(again.GetCellText(2, 1, 1), "three");
    EXPECT_EQ(again.GetCellText(1, 1, 1), "two");
}

// A sheet is damaged when its part fails its CRC, or when its XML is not whole: cut inside a row,
// stopped by the reader's bound on entity expansion, or naming an undeclared prefix. Nothing of it
// is read or written; the other sheet reads as ever.
TEST_F(XlsxWorkbookTest, ADamagedSheetIsNamedWhereItIsRead)
{
    // The cut below falls before the value of row 2, so row 1 is still complete in the damaged
    // text. That its cell reads empty all the same shows that a sheet read in part is dropped as a
    // whole.
    const std::string whole = SheetPart("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row><row r=\"2\"><c r=\"A2\"><v>2</v></c></row>");
    // One reference to b expands to 100 references to a of 100 letters each, so four characters in
    // the cell stand for 10,000.
    std::string entities = "<!ENTITY a \"" + std::string(100, 'a') + "\">";
    std::string expansion;
    for (int i = 0; i < 100; ++i)
        expansion += "&a;";
    entities += "<!ENTITY b \"" + expansion + "\">";
    const struct {
        const char* fault;
        std::string data;
        bool badCrc;
    } cases[] = {
        {"CRC", whole, true},
        {"cut inside a row", whole.substr(0, whole.find("<v>2")), false},
        {"entity bound", "<?xml version=\"1.0\"?><!DOCTYPE worksheet [" + entities + "]><worksheet xmlns=\"" + kMain +
                             "\"><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>&b;</t></is></c></row></sheetData></worksheet>",
         false},
        {"undeclared prefix", SheetPart("<row r=\"1\"><x:c r=\"A1\"><v>1</v></x:c></row>"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        std::vector<PackageEntry> entries = Frame({{"Sheet1", 1, "worksheet", "worksheets/sheet1.xml"},
                                                   {"数据", 2, "worksheet", "worksheets/sheet2.xml"}});
        entries.push_back(StoredEntry("xl/worksheets/sheet1.xml", SheetPart("<row r=\"2\"><c r=\"B2\"><v>5</v></c></row>")));
        PackageEntry damaged = StoredEntry("xl/worksheets/sheet2.xml", c.data);
        // One flipped bit in the stored checksum leaves the XML well formed, so the checksum alone
        // can give this case away.
        if (c.badCrc)
            damaged.crc ^= 1;
        entries.push_back(damaged);
        const CString path = Put("damaged.xlsx", entries);

        CXlsxWorkbook book;
        // Opening succeeds in spite of the damage, which belongs to the one sheet and is reported
        // when that sheet is asked for.
        ASSERT_EQ(book.Open(path), "");
        EXPECT_EQ(book.CheckSheet(0), "");
        EXPECT_EQ(book.GetCellText(0, 2, 2), "5");
        EXPECT_EQ(book.CheckSheet(1), "工作簿中“数据”工作表已损坏。");
        // After the damage, reading gives an empty text and the changing calls return false, so a
        // caller who wants the reason has to ask CheckSheet.
        EXPECT_EQ(book.GetCellText(1, 1, 1), "");
        EXPECT_FALSE(book.SetCellText(1, 1, 1, "x"));
        EXPECT_FALSE(book.DeleteUsedRows(1));
        EXPECT_FALSE(book.RepeatRows(1, 1, 1, 1));
        // An index past the last sheet has no damage to report. An empty answer is thus no proof
        // that the sheet exists.
        EXPECT_EQ(book.CheckSheet(5), "");
    }
}

// A template whose settings sheet is damaged is named to the user and left as it is.
TEST_F(XlsxWorkbookTest, ATemplateWithADamagedSettingsSheetSaysSo)
{
    std::vector<PackageEntry> entries = Frame({{"Sheet1", 1, "worksheet", "worksheets/sheet1.xml"},
                                               {CExcelMb::kSettingsSheet, 2, "worksheet", "worksheets/sheet2.xml"}});
    entries.push_back(StoredEntry("xl/worksheets/sheet1.xml", SheetPart("")));
    PackageEntry damaged = StoredEntry("xl/worksheets/sheet2.xml", SheetPart("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"));
    damaged.crc ^= 0x100;
    entries.push_back(damaged);
    const CString path = Put("template.xlsx", entries);
    // Kept to show at the end that the failed SaveSettings left the file the same byte for byte.
    const std::string before = ReadFileBytes(path);

    CWorkbookHost host;
    SetWorkbookHost(&host);
    CExcelMb model;
    model.m_strFolder = FromQtPath(m_dir.path()) + "\\";
    model.m_strFileName = "template.xlsx";
    model.m_arrTables.SetSize(1);
    model.m_arrTables[0].m_strTableName = "表";
    EXPECT_FALSE(model.LoadSettings(""));
    EXPECT_FALSE(model.SaveSettings());
    // The host is a local of this test, so it is taken out again before ASSERT_EQ, which leaves
    // the function at once when it fails.
    SetWorkbookHost(nullptr);
    const std::vector<CString> messages = Responder().Messages();
    // Loading and saving make two messages, and both have to name the settings sheet.
    ASSERT_EQ(messages.size(), 2u);
    for (const CString& message : messages)
        EXPECT_NE(message.Find(CString("工作簿中“") + CExcelMb::kSettingsSheet + "”工作表已损坏。"), -1)
            << GbkToUtf8(message.str());
    EXPECT_EQ(ReadFileBytes(path), before);
}

// Stores each text in three ways, as a shared string in column A, an inline string in B and a
// formula's result in C, and expects the same reading from all three. Column D then takes the text
// through writing, saving and reading again.
TEST_F(XlsxWorkbookTest, EscapesAreReadAndWrittenAsTheFormatHasThem)
{
    // Decoding goes once from left to right and does not look at its own result again: in
    // _x005F_x0000_ the first seven characters give an underscore, the rest x0000_ stays, and the
    // text is _x0000_. The last case fails the form in four ways: two digits, a capital X, a
    // letter that is no hex digit, no closing underscore.
    const struct {
        const char* stored;
        CString text;
    } cases[] = {
        {"a_x000D_b", "a\rb"},                  // what XML would turn into a line feed
        {"_x005F_x0000_", "_x0000_"},           // a text that looks like an escape itself
        {"_x0009_x_x000a_", "\tx\n"},           // hex digits of either case
        {"_x4E2D__x6587_", "中文"},
        {"_x005f_", "_"},
        {"_x12_ _X0041_ _x00G1_ _x0041", "_x12_ _X0041_ _x00G1_ _x0041"}, // none of the form
    };
    std::string shared;
    std::vector<std::string> items;
    std::string rows;
    int row = 0;
    for (const auto& c : cases) {
        ++row;
        items.push_back(c.stored);
        // Rows count from 1 but shared strings from 0, hence row - 1: the cell A1 shows string 0.
        rows += "<row r=\"" + std::to_string(row) + "\"><c r=\"A" + std::to_string(row) + "\" t=\"s\"><v>" +
                std::to_string(row - 1) + "</v></c><c r=\"B" + std::to_string(row) +
                "\" t=\"inlineStr\"><is><t>" + c.stored + "</t></is></c><c r=\"C" + std::to_string(row) +
                "\" t=\"str\"><f>A1</f><v>" + c.stored + "</v></c></row>";
    }
    std::vector<PackageEntry> entries =
        Frame({{"Sheet1", 1, "worksheet", "worksheets/sheet1.xml"}}, SharedStrings(items));
    entries.push_back(StoredEntry("xl/worksheets/sheet1.xml", SheetPart(rows)));
    const CString path = Put("escapes.xlsx", entries);

    CXlsxWorkbook book;
    ASSERT_EQ(book.Open(path), "");
    row = 0;
    for (const auto& c : cases) {
        ++row;
        for (int column = 1; column <= 3; ++column)
            EXPECT_EQ(book.GetCellText(0, row, column), c.text) << c.stored << " column " << column;
        ASSERT_TRUE(book.SetCellText(0, row, 4, c.text));
    }
    const CString saved = FromQtPath(m_dir.filePath("saved.xlsx"));
    ASSERT_EQ(book.Save(saved), "");
    std::string sheet;
    for (const ReadEntry& entry : ReadWithLibzip(ReadFileBytes(saved), nullptr))
        if (entry.name == "xl/worksheets/sheet1.xml")
            sheet = entry.data;
    // A carriage return needs its escape, as an XML parser would hand it back as a line feed. A
    // text that looks like an escape gets its first underscore escaped, while tab, line feed and
    // near misses are written plainly. The angle brackets make the search match a whole text, not
    // a part of one.
    for (const char* written : {">a_x000D_b<", ">_x005F_x0000_<", ">\tx\n<", ">_x12_ _X0041_ _x00G1_ _x0041<"})
        EXPECT_NE(sheet.find(written), std::string::npos) << written;
    CXlsxWorkbook again;
    ASSERT_EQ(again.Open(saved), "");
    row = 0;
    for (const auto& c : cases)
        EXPECT_EQ(again.GetCellText(0, ++row, 4), c.text) << c.stored;
}

// Names of parts are compared without regard to case, so the second spelling is the same part as
// the first. The package is refused rather than one of the two sheets being picked, and the
// workbook is left with no sheets.
TEST_F(XlsxWorkbookTest, TwoEntriesOfOneNameAreRefused)
{
    for (const char* second : {"xl/worksheets/sheet1.xml", "XL/Worksheets/Sheet1.XML"}) {
        std::vector<PackageEntry> entries = Frame({{"Sheet1", 1, "worksheet", "worksheets/sheet1.xml"}});
        entries.push_back(StoredEntry("xl/worksheets/sheet1.xml", SheetPart("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>")));
        entries.push_back(StoredEntry(second, SheetPart("<row r=\"1\"><c r=\"A1\"><v>2</v></c></row>")));
        CXlsxWorkbook book;
        EXPECT_EQ(book.Open(Put("twice.xlsx", entries)), "工作簿文件已损坏。") << second;
        EXPECT_EQ(book.GetSheetCount(), 0);
    }
}

// 12,000 cells show one string of a mebibyte: held once, they take what the file holds, not the
// 12 GiB of a copy per cell.
TEST_F(XlsxWorkbookTest, CellsShowingOneSharedStringHoldItOnce)
{
    // 1 << 20 is 1,048,576 letters. They deflate to around a thousandth, further than the 200 to 1
    // refused for 32 MiB in the next test; at this size the part still has to open.
    const std::string longText(1 << 20, 'a');
    // The 1,200 rows hold 10 cells each. The cells carry no reference of their own, so their
    // columns follow from their order in the row.
    const std::string rows = [] {
        std::string xml;
        for (int r = 1; r <= 1200; ++r) {
            xml += "<row r=\"" + std::to_string(r) + "\">";
            for (int c = 0; c < 10; ++c)
                xml += "<c t=\"s\"><v>0</v></c>";
            xml += "</row>";
        }
        return xml;
    }();
    // Frame lists the shared strings for a text that is not empty; the entry it adds for them
    // comes last and is overwritten in the next statement.
    std::vector<PackageEntry> entries = Frame({{"Sheet1", 1, "worksheet", "worksheets/sheet1.xml"}}, "-");
    entries.back() = RepeatedEntry("xl/sharedStrings.xml",
                                   std::string("<sst xmlns=\"") + kMain + "\" count=\"12000\" uniqueCount=\"2\"><si><t>",
                                   longText, 1, "</t></si><si><t>b</t></si></sst>");
    entries.push_back(RepeatedEntry("xl/worksheets/sheet1.xml", std::string("<worksheet xmlns=\"") + kMain + "\"><sheetData>",
                                    rows, 1, "</sheetData></worksheet>"));
    const CString path = Put("shared.xlsx", entries);

    if (!kCapsAddressSpace)
        GTEST_SKIP() << "the sanitizer's reservations leave no cap to set";
    // The workbook is made inside the child, so what it takes counts against the 512 MiB. Exit
    // code 1 means that it did not open, 2 that a cell read or written was not as expected.
    EXPECT_EQ(UnderCap(512, [&] {
                  CXlsxWorkbook book;
                  if (!book.Open(path).IsEmpty())
                      return 1;
                  // The first and the last cell of the block both show the long string; the write
                  // then goes to column 11, just beside the block.
                  const bool read = book.GetCellText(0, 1, 1).GetLength() == (1 << 20) &&
                                    book.GetCellText(0, 1200, 10).GetLength() == (1 << 20) &&
                                    book.SetCellText(0, 1, 11, "b");
                  return read ? 0 : 2;
              }),
              0);
}

// Parts that inflate beyond their bound, whether their headers say so or not: refused, the
// program alive, its memory within a cap far below what they would take.
TEST_F(XlsxWorkbookTest, PartsBeyondTheirBoundAreRefused)
{
    const std::string spaces(1 << 16, ' ');
    std::string rowBlock;
    // 26 is the length of the row being added. 2,520 of them fit, 65,520 bytes, and as the block
    // ends with a whole row, its copies still make well-formed XML.
    while (rowBlock.size() + 26 <= (1 << 16))
        rowBlock += "<row><c><v>1</v></c></row>";
    const std::string sstHead = std::string("<sst xmlns=\"") + kMain + "\"><si><t>";
    const std::string sheetHead = std::string("<worksheet xmlns=\"") + kMain + "\"><sheetData>";
    // 1 GiB in blocks of 64 KiB makes 16,384 copies.
    const std::size_t gib = (std::size_t{1} << 30) / (1 << 16);
    // The reason tells two kinds apart: a part whose headers admit its size is refused as too
    // large or damaged, one that inflates past the 64 KiB it declares as damaged. The third case,
    // 512 blocks or 32 MiB, is far smaller than the others and is refused for how strongly it is
    // deflated.
    const struct {
        const char* what;
        PackageEntry part;
        const char* reason;
    } cases[] = {
        {"shared strings of 1 GiB", RepeatedEntry("xl/sharedStrings.xml", sstHead, spaces, gib, "</t></si></sst>"),
         "工作簿文件过大或已损坏。"},
        {"a sheet of 1 GiB", RepeatedEntry("xl/worksheets/sheet1.xml", sheetHead, rowBlock, gib, "</sheetData></worksheet>"),
         "工作簿文件过大或已损坏。"},
        {"shared strings of 32 MiB deflated over 200 to 1",
         RepeatedEntry("xl/sharedStrings.xml", sstHead, std::string(1 << 16, 'a'), 512, "</t></si></sst>"),
         "工作簿文件过大或已损坏。"},
        {"shared strings of 1 GiB whose headers say 64 KiB",
         RepeatedEntry("xl/sharedStrings.xml", sstHead, spaces, gib, "</t></si></sst>", 1 << 16), "工作簿文件已损坏。"},
    };
    for (const auto& c : cases) {
        // The part's name decides where it goes: a sheet is appended to the frame, shared strings
        // take the place of the small ones that Frame put last.
        const bool sheetBomb = c.part.name == "xl/worksheets/sheet1.xml";
        std::vector<PackageEntry> entries =
            Frame({{"Sheet1", 1, "worksheet", "worksheets/sheet1.xml"}}, sheetBomb ? "" : SharedStrings({"x"}));
        if (sheetBomb)
            entries.push_back(c.part);
        else
            entries.back() = c.part;
        // With oversized shared strings the sheet is still there and in order, so that the refusal
        // can come from the strings alone.
        if (!sheetBomb)
            entries.push_back(StoredEntry("xl/worksheets/sheet1.xml", SheetPart("")));
        const CString path = Put("bomb.xlsx", entries);
        // Under 4 MiB on disk, so the size of the file gives no hint of what its part inflates to.
        EXPECT_LT(ReadFileBytes(path).size(), std::size_t{4} << 20) << c.what;
        const auto refused = [&] {
            CXlsxWorkbook book;
            return book.Open(path) == c.reason ? 0 : 1;
        };
        // Where no cap can be set, the refusal is still checked, in the test's own process and
        // without the limit on memory.
        if (kCapsAddressSpace)
            EXPECT_EQ(UnderCap(256, refused), 0) << c.what;
        else
            EXPECT_EQ(refused(), 0) << c.what;
    }
}

// A sheet within its bound that needs more memory than the machine has left: named with the
// memory message, the workbook and its other sheets still there.
TEST_F(XlsxWorkbookTest, ASheetBeyondTheMemoryLeftIsRefusedAndTheRestReads)
{
    if (!kCapsAddressSpace)
        GTEST_SKIP() << "the sanitizer's reservations leave no cap to set";
    // The 24 values differ, beginning 0, 7919, 5831, so the rows deflate less far than one row
    // repeated would. The sheet has to stay within the bounds of the test before, or it would be
    // refused for another reason than memory.
    std::string pattern;
    for (int r = 0; r < 24; ++r)
        pattern += "<row><c><v>" + std::to_string(r * 7919 % 10007) + "</v></c></row>";
    std::string block;
    while (block.size() + pattern.size() <= (1 << 16))
        block += pattern;
    std::vector<PackageEntry> entries = Frame({{"Big", 1, "worksheet", "worksheets/sheet1.xml"},
                                               {"Small", 2, "worksheet", "worksheets/sheet2.xml"}});
    // 960 blocks of nearly 64 KiB inflate to a little under 60 MiB of XML. It is the cells read
    // from them that outgrow the 256 MiB allowed below.
    entries.push_back(RepeatedEntry("xl/worksheets/sheet1.xml", std::string("<worksheet xmlns=\"") + kMain + "\"><sheetData>",
                                    block, 960, "</sheetData></worksheet>"));
    entries.push_back(StoredEntry("xl/worksheets/sheet2.xml", SheetPart("<row r=\"1\"><c r=\"A1\"><v>7</v></c></row>")));
    const CString path = Put("memory.xlsx", entries);
    EXPECT_LT(ReadFileBytes(path).size(), std::size_t{4} << 20);

    EXPECT_EQ(UnderCap(256, [&] {
                  CXlsxWorkbook book;
                  // The shortage concerns one sheet, so opening has to succeed. The exit codes
                  // tell the steps apart: 1 for opening, 2 for the message, 3 for what can be read
                  // afterwards.
                  if (!book.Open(path).IsEmpty())
                      return 1;
                  if (book.CheckSheet(0) != "内存不足，无法读取该文件。")
                      return 2;
                  // The small sheet is read after the large one has failed, so the failed attempt
                  // must have left enough memory for it.
                  return book.GetCellText(0, 1, 1).IsEmpty() && !book.SetCellText(0, 1, 1, "x") &&
                                 book.GetCellText(1, 1, 1) == "7"
                             ? 0
                             : 3;
              }),
              0);
}

// What a workbook of some thousands of rows holds reads as it always did.
TEST_F(XlsxWorkbookTest, AnOrdinaryWorkbookOfTwoMegabytesReads)
{
    // Has libxlsxwriter build the file, so the reader meets a package that the helpers above had
    // no part in.
    const CString path = FromQtPath(m_dir.filePath("big.xlsx"));
    lxw_workbook* book = workbook_new(ToLinuxPath(path).c_str());
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Data");
    const int rows = 80000;
    for (int r = 0; r < rows; ++r) {
        // The writer counts rows and columns from 0 and the reader from 1, so row r here is read
        // as r + 1 below, and column 2 as column 3.
        worksheet_write_string(sheet, static_cast<lxw_row_t>(r), 0, ("K" + std::to_string(r) + "+000").c_str(), nullptr);
        worksheet_write_number(sheet, static_cast<lxw_row_t>(r), 1, r * 0.25, nullptr);
        worksheet_write_string(sheet, static_cast<lxw_row_t>(r), 2, ("point " + std::to_string(r * 7919 % 100003)).c_str(), nullptr);
        worksheet_write_number(sheet, static_cast<lxw_row_t>(r), 3, r * 1.5 + 0.125, nullptr);
    }
    // Closing is what writes the file and frees the writer's memory; nothing can be read before
    // it.
    ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
    // Makes sure that the file is as large as the test's name says, should its contents ever be
    // changed.
    ASSERT_GE(ReadFileBytes(path).size(), std::size_t{2} << 20);

    CXlsxWorkbook read;
    ASSERT_EQ(read.Open(path), "");
    // The first two rows, one in the middle and the last stand for all 80,000.
    for (const int r : {0, 1, rows / 2, rows - 1}) {
        EXPECT_EQ(read.GetCellText(0, r + 1, 1), CString(("K" + std::to_string(r) + "+000").c_str()));
        EXPECT_EQ(read.GetCellText(0, r + 1, 3), CString(("point " + std::to_string(r * 7919 % 100003)).c_str()));
        // Compared as a number, so the way its digits are written does not matter. The values are
        // whole eighths, which a double holds exactly: row 1 gives 1.625, the last one 119998.625.
        EXPECT_DOUBLE_EQ(std::stod(read.GetCellText(0, r + 1, 4).str()), r * 1.5 + 0.125);
    }
}

// Rows are the main namespace's, in either form of it, and stand in the sheet data alone: the
// anchor of a form control after it names drawing rows, which stay as they are.
TEST_F(XlsxWorkbookTest, RowsAreTheSheetDatasOwnInEitherFormOfTheMainNamespace)
{
    // The anchor has elements whose local name is row, in the drawing namespace. A reader going by
    // the local name alone would take them for rows of the sheet.
    const std::string controls =
        "<controls><mc:AlternateContent xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\">"
        "<mc:Choice Requires=\"x14\"><control shapeId=\"1025\" r:id=\"rId1\" name=\"Check Box 1\"><controlPr>"
        "<anchor><from><xdr:col>1</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>4</xdr:row><xdr:rowOff>0</xdr:rowOff>"
        "</from><to><xdr:col>2</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>5</xdr:row><xdr:rowOff>0</xdr:rowOff></to>"
        "</anchor></controlPr></control></mc:Choice></mc:AlternateContent></controls></worksheet>";
    std::string anchored = SheetPart("<row r=\"1\"><c r=\"A1\"><v>7</v></c></row>");
    // Replaces the quote and bracket that end the worksheet tag with the further namespace
    // declarations and the same two characters again.
    anchored.replace(anchored.find("\"><sheetData>"), 2,
                     std::string("\" xmlns:r=\"") + kRelations +
                         "\" xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\" "
                         "xmlns:x14=\"http://schemas.microsoft.com/office/spreadsheetml/2009/9/main\">");
    // 12 is the length of the closing worksheet tag; controls brings its own at its end.
    anchored.replace(anchored.find("</worksheet>"), 12, controls);
    std::vector<PackageEntry> entries = Frame({{"Anchored", 1, "worksheet", "worksheets/sheet1.xml"},
                                               {"Strict", 2, "worksheet", "worksheets/sheet2.xml"}});
    entries.push_back(StoredEntry("xl/worksheets/sheet1.xml", anchored));
    entries.push_back(StoredEntry("xl/worksheets/sheet2.xml",
                                  "<worksheet xmlns=\"http://purl.oclc.org/ooxml/spreadsheetml/main\"><sheetData>"
                                  "<row r=\"2\"><c r=\"B2\" t=\"inlineStr\"><is><t>strict</t></is></c></row>"
                                  "</sheetData></worksheet>"));
    const CString path = Put("anchored.xlsx", entries);

    CXlsxWorkbook book;
    ASSERT_EQ(book.Open(path), "");
    EXPECT_EQ(book.GetCellText(1, 2, 2), "strict");
    // Row 2 does not exist yet, so this makes the writer find a place for a new row, which has to
    // be after row 1 and within the sheet data.
    ASSERT_TRUE(book.SetCellText(0, 2, 1, "written"));
    const CString saved = FromQtPath(m_dir.filePath("saved.xlsx"));
    ASSERT_EQ(book.Save(saved), "");
    std::map<std::string, std::string> parts;
    for (const ReadEntry& entry : ReadWithLibzip(ReadFileBytes(saved), nullptr))
        parts[entry.name] = entry.data;
    const std::string& sheet = parts["xl/worksheets/sheet1.xml"];
    // All that follows the sheet data has to come out character for character as it went in.
    EXPECT_TRUE(sheet.ends_with("</sheetData>" + controls)) << sheet;
    CXlsxWorkbook again;
    ASSERT_EQ(again.Open(saved), "");
    EXPECT_EQ(again.CheckSheet(0), "");
    EXPECT_EQ(again.GetCellText(0, 1, 1), "7");
    EXPECT_EQ(again.GetCellText(0, 2, 1), "written");
    // The anchor's row elements hold 4 and 5. Had they been taken for rows or renumbered,
    // something could show up in these rows below the written one.
    for (int row = 3; row <= 7; ++row)
        EXPECT_EQ(again.GetCellText(0, row, 1), "") << row;
}

// A group of alternative formats counts as one, and a wrapped copy of it is made of its fallback
// with the namespaces it uses declared on the way there; a group without a fallback gives no copy.
// openpyxl reads the wrapped cells as the spreadsheet program would.
TEST_F(XlsxWorkbookTest, AWrappedFormatIsCopiedAsAReaderCountsTheFormats)
{
    // The list of cell formats has four children, numbered from 0: a plain one, a group with a
    // fallback, a plain one with number format 1, and a group without a fallback. The cells below
    // use the last three of them.
    const std::string styles =
        std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><styleSheet xmlns=\"") + kMain +
        "\"><fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts><fills count=\"1\"><fill>"
        "<patternFill patternType=\"none\"/></fill></fills><borders count=\"1\"><border><left/><right/><top/>"
        "<bottom/><diagonal/></border></borders><cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" "
        "fillId=\"0\" borderId=\"0\"/></cellStyleXfs><cellXfs count=\"4\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" "
        "borderId=\"0\" xfId=\"0\"/><mc:AlternateContent "
        "xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" xmlns:e=\"urn:extension\">"
        "<mc:Choice Requires=\"e\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" e:a=\"1\">"
        "<alignment horizontal=\"center\"/></xf></mc:Choice><mc:Fallback><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" "
        "borderId=\"0\" xfId=\"0\" e:b=\"1\"><alignment horizontal=\"center\"/></xf></mc:Fallback>"
        "</mc:AlternateContent><xf numFmtId=\"1\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" "
        "applyNumberFormat=\"1\"/><mc:AlternateContent "
        "xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\"><mc:Choice Requires=\"x14ac\" "
        "xmlns:x14ac=\"http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac\"><xf numFmtId=\"2\" fontId=\"0\" "
        "fillId=\"0\" borderId=\"0\" xfId=\"0\" x14ac:a=\"1\"/></mc:Choice></mc:AlternateContent></cellXfs>"
        "</styleSheet>";
    std::vector<PackageEntry> entries = Frame({{"Sheet1", 1, "worksheet", "worksheets/sheet1.xml"}});
    std::string& relations = entries[2].data;
    relations.insert(relations.find("</Relationships>"), std::string("<Relationship Id=\"rId9\" Type=\"") + kRelations +
                                                             "/styles\" Target=\"styles.xml\"/>");
    // The entry is built anew because its size and checksum were taken before the insertion.
    entries[2] = StoredEntry(entries[2].name, relations);
    entries.push_back(StoredEntry("xl/styles.xml", styles));
    entries.push_back(StoredEntry("xl/worksheets/sheet1.xml",
                                  SheetPart("<row r=\"1\"><c r=\"A1\" s=\"1\"/><c r=\"B1\" s=\"2\"/><c r=\"C1\" s=\"3\"/></row>")));
    const CString path = Put("alternatives.xlsx", entries);

    CXlsxWorkbook book;
    ASSERT_EQ(book.Open(path), "");
    for (int column : {1, 2, 3})
        ASSERT_TRUE(book.SetCellText(0, 1, column, "a\nb"));
    EXPECT_TRUE(book.SetCellWrap(0, 1, 1));
    EXPECT_TRUE(book.SetCellWrap(0, 1, 2));
    // The third format's group offers nothing but a choice that needs an extension, so there is
    // nothing to copy and the cell keeps the format it had.
    EXPECT_FALSE(book.SetCellWrap(0, 1, 3));
    const CString saved = FromQtPath(m_dir.filePath("wrapped.xlsx"));
    ASSERT_EQ(book.Save(saved), "");
    // With formats 0 to 3 there already, the two copies become 4 and 5. A1 keeps the centring from
    // its fallback and B1 its number format 1, shown as 0; C1 still has format 3, unwrapped, with
    // number format 2, shown as 0.00.
    EXPECT_EQ(RunOpenpyxl(saved, "sheet = book.worksheets[0]\n"
                                 "for cell in sheet[1]:\n"
                                 "    print(cell.coordinate, cell.style_id, cell.alignment.wrap_text,"
                                 " cell.alignment.horizontal, cell.number_format)\n"),
              (std::vector<std::string>{"A1 4 True center General", "B1 5 True None 0", "C1 3 None None 0.00"}));
}

// The rows the copies cover lose what they held, merged ranges included; with none left the list of
// merged ranges goes too, as the format has no empty one. A row below the copies stays.
TEST_F(XlsxWorkbookTest, RepeatedRowsReplaceWhatTheyCover)
{
    std::string sheet = SheetPart("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>page</t></is></c></row>"
                                  "<row r=\"3\" ht=\"40\" customHeight=\"1\"><c r=\"A3\" t=\"inlineStr\"><is><t>old</t>"
                                  "</is></c></row><row r=\"7\"><c r=\"A7\" t=\"inlineStr\"><is><t>below</t></is></c></row>");
    // The merged range lies wholly within rows 3 and 4, which the first copy covers.
    sheet.insert(sheet.find("</worksheet>"), "<mergeCells count=\"1\"><mergeCell ref=\"A3:B4\"/></mergeCells>");
    std::vector<PackageEntry> entries = Frame({{"Sheet1", 1, "worksheet", "worksheets/sheet1.xml"}});
    entries.push_back(StoredEntry("xl/worksheets/sheet1.xml", sheet));
    const CString path = Put("covered.xlsx", entries);

    CXlsxWorkbook book;
    ASSERT_EQ(book.Open(path), "");
    // Rows 1 and 2 are repeated twice, onto rows 3 and 4 and then 5 and 6. Row 7 is the first one
    // past the copies.
    ASSERT_TRUE(book.RepeatRows(0, 1, 2, 2));
    const CString saved = FromQtPath(m_dir.filePath("repeated.xlsx"));
    ASSERT_EQ(book.Save(saved), "");
    const std::vector<ReadEntry> read = ReadWithLibzip(ReadFileBytes(saved), nullptr);
    const auto part =
        std::find_if(read.begin(), read.end(), [](const ReadEntry& e) { return e.name == "xl/worksheets/sheet1.xml"; });
    // Has to stop the test when the part is not found, as the next statement reads through the
    // iterator.
    ASSERT_NE(part, read.end());
    // The whole part is compared. Row 3 has lost its height along with its old text, and the list
    // of merged ranges is gone. Row 2 held nothing, so its copies leave no rows 4 and 6.
    EXPECT_EQ(part->data, SheetPart("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>page</t></is></c></row>"
                                    "<row r=\"3\"><c r=\"A3\" t=\"inlineStr\"><is><t>page</t></is></c></row>"
                                    "<row r=\"5\"><c r=\"A5\" t=\"inlineStr\"><is><t>page</t></is></c></row>"
                                    "<row r=\"7\"><c r=\"A7\" t=\"inlineStr\"><is><t>below</t></is></c></row>"));
}

} // namespace
