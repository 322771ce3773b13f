// The spreadsheet link over .xlsx workbooks: opening (missing files, a workbook already open),
// cell addresses, reading and writing cells through save and reopen, a template's other parts
// kept byte for byte, and letting the workbook go.

#include "graphics/excel_link.h"
#include "platform/codepage.h"
#include "platform/file_paths.h"
#include "scripted_interaction.h"
#include "test_support.h"
#include "zip_reading.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <map>

namespace {

// Builds small workbooks with libxlsxwriter, drives them through CExcelLink and the cell
// functions, and checks the outcome in the workbook host, the scripted user's record and the file
// on disk. The fixture registers its own m_host before a test body and clears the registration
// afterwards, so links within one test share a host and its open count, while each test starts
// with a fresh one. Files go into a temporary directory owned by the fixture. Changes are verified
// by opening the written file again, and in one test also by comparing its zip entries with a
// snapshot taken earlier.
class ExcelLinkTest : public ::testing::Test {
protected:
    void SetUp() override { SetWorkbookHost(&m_host); }
    // Runs before the fixture's members are destroyed, so the registered pointer never outlives
    // m_host.
    void TearDown() override { SetWorkbookHost(nullptr); }

    CString TempPath(const char* name) const { return FromQtPath(m_dir.filePath(name)); }

    // A template of two sheets: shared strings, a number, a bold style, a second sheet.
    CString MakeTemplate(const char* name)
    {
        const CString path = TempPath(name);
        lxw_workbook* book = workbook_new(ToLinuxPath(path).c_str());
        lxw_worksheet* first = workbook_add_worksheet(book, GbkToUtf8("检测表").c_str());
        lxw_worksheet* second = workbook_add_worksheet(book, "Other");
        lxw_format* bold = workbook_add_format(book);
        format_set_bold(bold);
        // libxlsxwriter counts rows and columns from 0 while the cell functions under test count
        // from 1: the 7.0 written below at (2, 1) is read as row 3, column 2, which is B3.
        worksheet_write_string(first, 0, 0, GbkToUtf8("桩号").c_str(), bold);
        worksheet_write_number(first, 1, 0, 1234.5, nullptr);
        worksheet_write_number(first, 2, 1, 7.0, bold);
        worksheet_write_string(second, 4, 3, "kept", nullptr);
        // Closing is what writes the file and frees the book, so the path can be opened only after
        // this.
        EXPECT_EQ(workbook_close(book), LXW_NO_ERROR);
        return path;
    }

    // Keyed by entry name, so two packages can be compared whatever order their zip entries come
    // in.
    static std::map<std::string, std::string> Parts(const CString& path)
    {
        std::map<std::string, std::string> parts;
        for (const ReadEntry& entry : ReadWithLibzip(ReadFileBytes(path), nullptr))
            parts[entry.name] = entry.data;
        return parts;
    }

    QTemporaryDir m_dir;
    CWorkbookHost m_host;
};

TEST(ExcelCellAddress, LettersAndRows)
{
    // Columns count in letters without a zero digit: 28 is 26 + 2, giving AB, and 702 is 26 * 26 +
    // 26, giving ZZ, so 703 needs a third letter. XFD is 24 * 676 + 6 * 26 + 4 = 16384, the last
    // column an .xlsx sheet has.
    const struct {
        int row;
        int column;
        const char* address;
    } cases[] = {
        {1, 1, "A1"}, {5, 28, "AB5"}, {3, 26, "Z3"}, {1, 27, "AA1"}, {1, 702, "ZZ1"}, {1, 703, "AAA1"}, {9, 16384, "XFD9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExcelCellAddress(c.row, c.column), c.address) << c.column;
}

TEST_F(ExcelLinkTest, AWorkbookAlreadyOpenIsTakenAgain)
{
    const CString path = MakeTemplate("Book.xlsx");
    CExcelLink first;
    ASSERT_EQ(first.OpenWorkbook(path), 1);
    CString other = path;
    other.Replace("\\", "/");
    other.MakeUpper();
    // Linux tells the letter case apart: the file is found by its own name, the open workbook by
    // the name in any case.
    CExcelLink second;
    ASSERT_EQ(second.Attach(), 1);
    EXPECT_EQ(second.m_pWorkbooks->Find(other), first.m_pWorkbook);
    CString slashed = path;
    slashed.Replace("\\", "/");
    ASSERT_EQ(second.OpenWorkbook(slashed), 1);
    EXPECT_EQ(second.m_pWorkbook, first.m_pWorkbook);
    // Both links point at one workbook, so the second open must not add to the host's count.
    EXPECT_EQ(m_host.GetCount(), 1);
    EXPECT_TRUE(Responder().Messages().empty());
}

TEST_F(ExcelLinkTest, AMissingFileIsNamed)
{
    CExcelLink link;
    const CString path = TempPath("none.xlsx");
    EXPECT_EQ(link.OpenWorkbook(path), 0);
    EXPECT_EQ(link.OpenWorkbook(""), 0);
    // An empty path is reported as well, hence two messages; the assertion also guards the
    // indexing below.
    ASSERT_EQ(Responder().Messages().size(), 2u);
    EXPECT_EQ(Responder().Messages()[0], "Excel文件:\n" + DisplayPath(path) + "\n不存在，无法打开。");
}

TEST_F(ExcelLinkTest, CellsReadAndWriteThroughSaveAndReopen)
{
    const CString path = MakeTemplate("Template.xlsx");
    // Taken before the link opens the file, because Save writes back to the same path.
    const auto before = Parts(path);
    {
        CExcelLink link;
        ASSERT_EQ(link.OpenWorkbook(path), 1);
        link.m_sheet = CExcelSheet{link.m_pWorkbook, link.m_pWorkbook->FindSheet("检测表")};
        ASSERT_EQ(link.m_sheet.index, 0);
        EXPECT_EQ(ExcelGetCellText(link.m_sheet, 1, 1), "桩号");
        EXPECT_EQ(ExcelGetCellText(link.m_sheet, 2, 1), "1234.5");
        EXPECT_EQ(ExcelGetCellText(link.m_sheet, 3, 2), "7");
        EXPECT_EQ(ExcelGetCellText(link.m_sheet, 9, 9), "");
        // A position outside the sheet is no error for a read, which gives empty text; a write
        // there returns 0.
        EXPECT_EQ(ExcelGetCellText(link.m_sheet, -1, 1), "");
        EXPECT_EQ(ExcelSetCellText(link.m_sheet, 1, -1, "x"), 0);

        // The text holds XML markup characters, so it survives the reopen only if they are escaped
        // on writing and restored on reading.
        EXPECT_EQ(ExcelSetCellText(link.m_sheet, 3, 2, "合格<&>"), 1);
        // Row 12, column 30 is AD12 (26 + 4), a cell the template lacks, so both the row and the
        // cell have to be created.
        EXPECT_EQ(ExcelSetCellText(link.m_sheet, 12, 30, "K1+000"), 1);
        EXPECT_FALSE(link.m_pWorkbook->IsSaved());
        ASSERT_EQ(link.m_pWorkbook->Save(), "");
        EXPECT_TRUE(link.m_pWorkbook->IsSaved());
        link.Release();
    }
    EXPECT_EQ(m_host.GetCount(), 0) << "a saved workbook is closed";
    EXPECT_EQ(m_host.m_nQuitCount, 1) << "and the program quit";

    // The host holds no workbook by now, so these values come from the file and not from memory.
    CExcelLink again;
    ASSERT_EQ(again.OpenWorkbook(path), 1);
    CExcelSheet sheet{again.m_pWorkbook, 0};
    EXPECT_EQ(ExcelGetCellText(sheet, 3, 2), "合格<&>");
    EXPECT_EQ(ExcelGetCellText(sheet, 12, 30), "K1+000");
    EXPECT_EQ(ExcelGetCellText(sheet, 1, 1), "桩号");
    EXPECT_EQ(ExcelGetCellText(sheet, 2, 1), "1234.5");

    // Every other part is as the template had it; the changed cell keeps its style.
    const auto after = Parts(path);
    // Equal counts, together with finding each old name below, prove that no part was added or
    // dropped.
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [name, data] : before) {
        if (name == "xl/worksheets/sheet1.xml")
            continue;
        EXPECT_EQ(after.at(name), data) << name;
    }
    const std::string& sheetXml = after.at("xl/worksheets/sheet1.xml");
    // Style 1 is the template's bold format. The text sits inline in the cell, which lets the
    // shared strings part stay unchanged.
    EXPECT_NE(sheetXml.find("<c r=\"B3\" s=\"1\" t=\"inlineStr\">"), std::string::npos) << sheetXml;
    EXPECT_NE(sheetXml.find("<c r=\"AD12\""), std::string::npos);
}

TEST_F(ExcelLinkTest, AnUnsavedWorkbookIsHandedToTheUser)
{
    const CString path = MakeTemplate("Form.xlsx");
    const CString copy = TempPath("Mine.xlsx");
    CExcelLink link;
    ASSERT_EQ(link.OpenWorkbook(path), 1);
    CExcelSheet sheet{link.m_pWorkbook, 1};
    EXPECT_EQ(ExcelGetCellText(sheet, 5, 4), "kept");
    ExcelSetCellText(sheet, 5, 4, "changed");
    // The answer has to be queued before Release, which asks for a file name when changes are
    // unsaved.
    Responder().AnswerFileDialog(copy);
    link.Release();
    const auto opened = Responder().EventsOf(CScriptedInteraction::Kind::OpenedFile);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].text, copy);
    EXPECT_EQ(link.m_pWorkbook, nullptr);
    // The program is left running and shown.
    EXPECT_TRUE(m_host.m_bVisible);
    EXPECT_TRUE(m_host.m_bScreenUpdating);
    EXPECT_EQ(m_host.m_nProperty396, 1);
    EXPECT_EQ(m_host.m_nQuitCount, 0);

    CExcelLink check;
    // Reads the copy, not the template, to show that the edit reached the file the user chose.
    ASSERT_EQ(check.OpenWorkbook(copy), 1);
    CExcelSheet saved{check.m_pWorkbook, 1};
    EXPECT_EQ(ExcelGetCellText(saved, 5, 4), "changed");
}

} // namespace
