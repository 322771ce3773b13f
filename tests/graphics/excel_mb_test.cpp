// The Excel template model: its check and cell numbers, and its settings written into and read
// from the hidden sheet of a template workbook made here, with the program's state around it;
// templates of the older form, which only a conversion by LibreOffice reads.

#include "document/base64.h"
#include "excel_template_fixture.h"
#include "graphics/excel_link.h"
#include "scripted_interaction.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// The bracket is left open on purpose: each expected message goes on with ")" and its own wording.
// The table number and name must agree with PassingTable.
const char* const kPrefix = "EXCEL模板设置中第1表(全站仪放样记录表";

// A table whose settings pass the check.
CExcelMb::CExcelTable PassingTable()
{
    // The last body row equals the page's row count, the highest value the check accepts, so a
    // single step to 41 is enough to make it fail. The same holds for the first body row, which is
    // then beyond the page.
    CExcelMb::CExcelTable table;
    table.m_strTableName = "全站仪放样记录表";
    table.m_strSheetName = "检测表";
    table.m_nPageRows = 40;
    table.m_nBodyFirstRow = 6;
    table.m_nBodyLastRow = 40;
    table.m_colMap.Add("B", "2");
    return table;
}

// Each case starts from a table that passes and changes it by one edit, so the message expected is
// the one for that edit. Faults are looked for in a fixed order and the first one found is
// returned; an empty text means the settings pass.
TEST(ExcelMbCheck, FirstFaultInTableOrder)
{
    using Edit = void (*)(CExcelMb::CExcelTable&);
    const CString rows = CString(kPrefix) + ")设置有误：\n";
    // This hint ends the messages about rows and about a missing column list; the messages about a
    // single column or cell entry go without it.
    const char* const skip = "\n如不需导出该表，请将工作表名留空。";
    const CString column = CString(kPrefix) + ")正文列索引中第1行中的";
    const struct {
        const char* what;
        Edit edit;
        CString message;
    } cases[] = {
        {"passing", [](CExcelMb::CExcelTable&) {}, ""},
        {"no sheet", [](CExcelMb::CExcelTable& t) { t.m_strSheetName = ""; },
         "EXCEL模板设置中所有表格均未选择对应的工作表！"},
        {"no sheet passes whatever else it holds",
         [](CExcelMb::CExcelTable& t) {
             // A table without a sheet is not exported, so its negative row count and empty column
             // list are not reported. What remains is the fault that no table has a sheet at all.
             t.m_strSheetName = "";
             t.m_nPageRows = -3;
             t.m_colMap.RemoveAll();
         },
         "EXCEL模板设置中所有表格均未选择对应的工作表！"},
        {"page rows", [](CExcelMb::CExcelTable& t) { t.m_nPageRows = 0; }, rows + "请输入总行数！" + skip},
        {"first row", [](CExcelMb::CExcelTable& t) { t.m_nBodyFirstRow = 0; }, rows + "请输入正文起始行！" + skip},
        {"first beyond page", [](CExcelMb::CExcelTable& t) { t.m_nBodyFirstRow = 41; },
         rows + "正文起始行不可大于总行数！" + skip},
        {"last row", [](CExcelMb::CExcelTable& t) { t.m_nBodyLastRow = 0; }, rows + "请输入正文结束行！" + skip},
        {"6-41 of 40", [](CExcelMb::CExcelTable& t) { t.m_nBodyLastRow = 41; }, rows + "正文结束行不可大于总行数！" + skip},
        {"7-6",
         [](CExcelMb::CExcelTable& t) {
             // Both rows lie inside the page of 40, so only their order is at fault: the last row,
             // 6, comes before the first row, 7.
             t.m_nBodyFirstRow = 7;
             t.m_nBodyLastRow = 6;
         },
         rows + "设置有误：正文结束行不可小于起始行！" + skip},
        {"no columns", [](CExcelMb::CExcelTable& t) { t.m_colMap.RemoveAll(); }, rows + "请输入正文列索引！" + skip},
        {"empty letters", [](CExcelMb::CExcelTable& t) { t.m_colMap.m_arrFirst[0] = ""; }, column + "单元格列号必须输入。"},
        {"ABC", [](CExcelMb::CExcelTable& t) { t.m_colMap.m_arrFirst[0] = "ABC"; },
         column + "单元格列号输入不正确，应为大写字母表示。如“A”、“AC”等，请在EXCEL模板文件中查看。"},
        {"1", [](CExcelMb::CExcelTable& t) { t.m_colMap.m_arrFirst[0] = "1"; },
         column + "单元格列号输入不正确，应为大写字母表示。如“A”、“AC”等，请在EXCEL模板文件中查看。"},
        // The trail bytes of "列" and "号" fall in the letter range; only real letters count.
        {"double-byte text", [](CExcelMb::CExcelTable& t) { t.m_colMap.m_arrFirst[0] = "列号"; },
         column + "单元格列号输入不正确，应为大写字母表示。如“A”、“AC”等，请在EXCEL模板文件中查看。"},
        {"empty table column",
         [](CExcelMb::CExcelTable& t) {
             // The letters are upper-cased before the table column is looked at, which is why the
             // message names column AC although "ac" was entered.
             t.m_colMap.m_arrFirst[0] = "ac";
             t.m_colMap.m_arrSecond[0] = "";
         },
         column + "表格列号必须输入，即在模板文件中的列AC，对应本软件中表格中的哪一列。要输入数字 序号如“1”、“3”等。"},
        {"bad cell",
         [](CExcelMb::CExcelTable& t) {
             // The first cell is good, so the fault must be found in the second one. The message
             // counts from 1 and calls index 1 the second row; the stray colon after D5 is what
             // makes it unusable.
             t.m_arrCells.SetSize(2);
             t.m_arrCells[0].m_strCellNo = "D5";
             t.m_arrCells[1].m_strCellNo = "D5:";
         },
         CString(kPrefix) +
             ")入单项数据中第2行中的单元格号输入不正确，由字母（表示列号）加数字（表示行号）如“D5”等，请在EXCEL模板文件中查看。"},
    };
    for (const auto& c : cases) {
        CExcelMb model;
        // Without a file name the check would return the fault about the missing template file and
        // hide the one under test.
        model.m_strFileName = "a.xlsx";
        model.m_arrTables.Add(PassingTable());
        c.edit(model.m_arrTables[0]);
        EXPECT_EQ(model.CheckSettings(), c.message) << c.what;
    }

    // The table itself passes, so the empty file name is the only thing left to report.
    CExcelMb unnamed;
    unnamed.m_arrTables.Add(PassingTable());
    EXPECT_EQ(unnamed.CheckSettings(), "EXCEL模板文件不可为空！");

    // The second table is numbered 2; a first table without a sheet is not looked at.
    CExcelMb second;
    second.m_strFileName = "a.xlsx";
    second.m_arrTables.SetSize(1);
    // A value that would be a fault in a table with a sheet. The check has to pass over it and yet
    // count the table, so that the next one is called number 2.
    second.m_arrTables[0].m_nPageRows = -1;
    second.m_arrTables.Add(PassingTable());
    second.m_arrTables[1].m_nPageRows = 0;
    EXPECT_EQ(second.CheckSettings(),
              "EXCEL模板设置中第2表(全站仪放样记录表)设置有误：\n请输入总行数！\n如不需导出该表，请将工作表名留空。");
}

// The check does more than judge: it rewrites the column letters and fills in the numeric position
// of each cell, so a caller that needs m_nRow and m_nCol has to run it first.
TEST(ExcelMbCheck, PassingTablesGetUpperCaseLettersAndCellPositions)
{
    CExcelMb model;
    model.m_strFileName = "a.xlsx";
    model.m_arrTables.Add(PassingTable());
    CExcelMb::CExcelTable& table = model.m_arrTables[0];
    table.m_colMap.Add("ac", "3");
    // Only the letters are kept, so "A1" becomes "A". A text with no letters at all, such as "1",
    // is refused instead.
    table.m_colMap.Add("A1", "4");
    table.m_arrCells.SetSize(1);
    table.m_arrCells[0].m_strCellNo = "aa10";
    ASSERT_EQ(model.CheckSettings(), "");
    EXPECT_EQ(table.m_colMap.m_arrFirst[1], "AC");
    EXPECT_EQ(table.m_colMap.m_arrFirst[2], "A");
    // The cell number keeps the case it was typed in, unlike the column letters. Its position is
    // worked out all the same: aa is 1 * 26 + 1 = 27.
    EXPECT_EQ(table.m_arrCells[0].m_strCellNo, "aa10");
    EXPECT_EQ(table.m_arrCells[0].m_nRow, 10);
    EXPECT_EQ(table.m_arrCells[0].m_nCol, 27);
}

TEST(ExcelMbCell, CellNumbers)
{
    // Row and column are filled in even when the text is unusable, so callers must go by the
    // return value. The limits are column 702 and row 10000: ZZ is 26 * 26 + 26 = 702 and passes,
    // AAA is 703 and fails. In "5D" the digits are read as row 5, but the letter after them gives
    // no column. Overlong texts stop at 1000000 in either direction.
    const struct {
        const char* text;
        bool usable;
        int row;
        int col;
    } cases[] = {
        {"D5", true, 5, 4},       {"aa10", true, 10, 27}, {"ZZ10000", true, 10000, 702}, {"A1", true, 1, 1},
        {"AAA1", false, 1, 703},  {"A10001", false, 10001, 1}, {"D0", false, 0, 4},     {"D", false, 0, 4},
        {"", false, 0, 0},        {"5D", false, 5, 0},    {"D5:", false, 5, 4},
        // Long texts are refused, not overflowed.
        {"D99999999999999999999", false, 1000000, 4}, {"ZZZZZZZZZZZZZZZZZ1", false, 1, 1000000},
    };
    for (const auto& c : cases) {
        CExcelMb::CExcelCell cell;
        cell.m_strCellNo = c.text;
        EXPECT_EQ(cell.ParseCellNo() != FALSE, c.usable) << c.text;
        EXPECT_EQ(cell.m_nRow, c.row) << c.text;
        EXPECT_EQ(cell.m_nCol, c.col) << c.text;
    }
}

TEST(ExcelMbModel, ConstructionAndResetKeepTheOwnersFields)
{
    CExcelMb model;
    EXPECT_EQ(model.m_arrTables.GetSize(), 0);
    CExcelMb::CExcelTable table = PassingTable();
    EXPECT_EQ(table.m_nFlag, 1);
    // The constructor sets the flag to 1. Setting it to 0 here shows that a reset leaves the
    // owner's value alone and does not fall back to the default.
    table.m_nFlag = 0;
    table.m_arrVariables.Add("[测站X]");
    table.m_arrCells.SetSize(1);
    model.m_arrTables.Add(table);
    model.m_arrSheetNames.Add("检测表");
    model.m_strFileName = "a.xlsx";
    // The folder carries its own trailing backslash, and GetFilePath joins folder and name without
    // adding one.
    model.m_strFolder = "/tmp/t\\";
    model.ResetSettings();
    const CExcelMb::CExcelTable& reset = model.m_arrTables[0];
    EXPECT_EQ(model.m_arrSheetNames.GetSize(), 0);
    EXPECT_EQ(reset.m_strSheetName, "");
    EXPECT_EQ(reset.m_nPageRows + reset.m_nBodyFirstRow + reset.m_nBodyLastRow, 0);
    EXPECT_EQ(reset.m_colMap.GetSize() + reset.m_arrCells.GetSize(), 0);
    EXPECT_EQ(reset.m_strTableName, "全站仪放样记录表");
    EXPECT_EQ(reset.m_nFlag, 0);
    EXPECT_EQ(reset.m_arrVariables.GetSize(), 1);
    EXPECT_EQ(model.GetFilePath(), "/tmp/t\\a.xlsx");
}

// Each XML part parses to its end.
void ExpectWellFormed(const std::map<std::string, std::string>& parts)
{
    // Parts that are not XML by their extension are passed over. Relationship parts end in .rels
    // but are XML too.
    for (const auto& [name, data] : parts) {
        if (!name.ends_with(".xml") && !name.ends_with(".rels"))
            continue;
        QXmlStreamReader xml(QByteArray::fromStdString(data));
        // The reader reaches its end on an error as well as at the end of the document, so the
        // loop finishes for a damaged part and hasError afterwards tells the two apart.
        while (!xml.atEnd())
            xml.readNext();
        EXPECT_FALSE(xml.hasError()) << name << ": " << xml.errorString().toStdString();
    }
}

// Every relationship of the workbook names a part, and every worksheet part has its content type.
void ExpectPackageConsistent(const std::map<std::string, std::string>& parts)
{
    QXmlStreamReader rels(QByteArray::fromStdString(parts.at("xl/_rels/workbook.xml.rels")));
    // readNextStartElement also returns false at the end of each element, so its result alone
    // would stop the walk after the first relationship. The second condition carries the loop on
    // to the end of the document, and the start element test inside skips those extra stops.
    while (rels.readNextStartElement() || !rels.atEnd()) {
        if (rels.isStartElement() && rels.name() == u"Relationship") {
            // Targets are relative to the xl folder: worksheets/sheet1.xml stands for the part
            // xl/worksheets/sheet1.xml.
            const std::string target = rels.attributes().value(QLatin1String("Target")).toString().toStdString();
            EXPECT_TRUE(parts.contains("xl/" + target)) << target;
        }
    }
    const std::string& types = parts.at("[Content_Types].xml");
    for (const auto& [name, data] : parts) {
        if (name.starts_with("xl/worksheets/") && name.ends_with(".xml")) {
            // Content types name a part from the package root, hence the leading slash. With the
            // closing quote included, sheet1.xml cannot be satisfied by an entry for a longer
            // name.
            EXPECT_NE(types.find("PartName=\"/" + name + "\""), std::string::npos) << name;
        }
    }
}

TEST_F(ExcelTemplateTest, SettingsRoundTripThroughTheHiddenSheet)
{
    const CString path = MakeTemplate("路基.xlsx");
    // The parts as they were before the save, to tell what it adds and changes from what it must
    // leave alone byte for byte.
    const auto before = Parts(path);
    CExcelMb model;
    SetUpModel(model, "路基.xlsx");
    CExcelMb::CExcelTable& second = model.m_arrTables[1];
    second.m_strSheetName = "检测表";
    second.m_nPageRows = 40;
    second.m_nBodyFirstRow = 6;
    second.m_nBodyLastRow = 40;
    // Separators typed where no check looks come back as one entry each.
    second.m_colMap.Add("A", "1,2");
    second.m_colMap.Add("C", "3");
    second.m_arrCells.SetSize(2);
    // The semicolon is the separator between a cell number and its data, so it has to be stored in
    // another form or it would split the entry in the wrong place.
    second.m_arrCells[0].m_strCellNo = "D5;";
    second.m_arrCells[0].m_strData = "X=[测站X]，Y=[测站Y]";
    second.m_arrCells[1].m_strCellNo = "E5";
    second.m_arrCells[1].m_strData = "[测站X]";
    // A read-only template is no obstacle: the save lifts the attribute, leaves it lifted and says
    // nothing about it.
    SetFileReadOnly(path, TRUE);
    ASSERT_TRUE(model.SaveSettings());
    EXPECT_FALSE(IsFileReadOnly(path));
    EXPECT_TRUE(Responder().Messages().empty());

    const auto after = Parts(path);
    ExpectWellFormed(after);
    ExpectPackageConsistent(after);
    for (const auto& [name, data] : before) {
        // Adding a sheet has to touch the workbook, its relationships and the content types. Any
        // other part that differs means the user's own sheets were altered, and at() throws if one
        // has vanished.
        if (name != "xl/workbook.xml" && name != "xl/_rels/workbook.xml.rels" && name != "[Content_Types].xml") {
            EXPECT_EQ(after.at(name), data) << name;
        }
    }
    // The one part more is the settings sheet.
    EXPECT_EQ(after.size(), before.size() + 1);
    EXPECT_NE(after.at("xl/workbook.xml").find("state=\"hidden\""), std::string::npos);

    CXlsxWorkbook book;
    ASSERT_EQ(book.Open(path), "");
    ASSERT_EQ(book.GetSheetCount(), 3);
    EXPECT_EQ(book.GetSheetName(2), "模板设置");
    EXPECT_EQ(book.GetSheetVisibility(2), CXlsxWorkbook::SheetHidden);
    EXPECT_EQ(book.GetSheetVisibility(0), CXlsxWorkbook::SheetVisible);
    const CBase64 codec;
    // Decodes a text of the settings sheet, the third sheet of the workbook. The second argument
    // has to be the one the text was encoded with. Row 1 is not read through this helper, because
    // the warning to the user stands there as plain text.
    const auto cell = [&](int row, int col) { return codec.Decode(book.GetCellText(2, row, col), 4); };
    EXPECT_EQ(book.GetCellText(2, 1, 1), "Tesselin模板设置，请勿手工修改或删除！");
    EXPECT_EQ(cell(2, 1), "Tesselin模板设置");
    EXPECT_EQ(cell(2, 2), "13500");
    // A row for the table without a sheet too; its empty column map is an empty text.
    EXPECT_EQ(cell(3, 1), "全站仪放样记录表");
    EXPECT_EQ(cell(3, 2), "");
    EXPECT_EQ(cell(3, 3), "0");
    EXPECT_EQ(cell(3, 6), "");
    EXPECT_EQ(cell(4, 1), "平面位置检测表");
    // Entries are separated by "," and the two halves of an entry by ";". The comma typed inside
    // "1,2" was stored as "，", so the text splits into "A;1，2" and "C;3" and not into three
    // entries.
    EXPECT_EQ(cell(4, 6), "A;1，2,C;3");
    EXPECT_EQ(cell(4, 7), "D5；;X=[测站X]，Y=[测站Y],E5;[测站X]");
    // Rows 3 and 4 hold the two tables; the row after them must be empty.
    EXPECT_EQ(book.GetCellText(2, 5, 1), "");
    EXPECT_EQ(book.GetCellText(0, 6, 2), "12.5");

    CExcelMb loaded;
    // The model starts without a file name, so the name it has afterwards can only be the one
    // LoadSettings was given.
    SetUpModel(loaded, "");
    ASSERT_TRUE(loaded.LoadSettings("路基.xlsx"));
    EXPECT_EQ(loaded.m_strFileName, "路基.xlsx");
    // The settings sheet is not among the names gathered, so a user is not offered it as a place
    // for data: three sheets in the book, two in the list.
    ASSERT_EQ(loaded.m_arrSheetNames.GetSize(), 2);
    EXPECT_EQ(loaded.m_arrSheetNames[0], "检测表");
    EXPECT_EQ(loaded.m_arrSheetNames[1], "Other");
    const CExcelMb::CExcelTable& first = loaded.m_arrTables[0];
    EXPECT_EQ(first.m_strSheetName, "");
    EXPECT_EQ(first.m_colMap.GetSize() + first.m_arrCells.GetSize(), 0);
    const CExcelMb::CExcelTable& back = loaded.m_arrTables[1];
    EXPECT_EQ(back.m_strSheetName, "检测表");
    EXPECT_EQ(back.m_nPageRows, 40);
    EXPECT_EQ(back.m_nBodyFirstRow, 6);
    EXPECT_EQ(back.m_nBodyLastRow, 40);
    ASSERT_EQ(back.m_colMap.GetSize(), 2);
    EXPECT_EQ(back.m_colMap.m_arrSecond[0], "1，2");
    EXPECT_EQ(back.m_colMap.m_arrFirst[1], "C");
    ASSERT_EQ(back.m_arrCells.GetSize(), 2);
    EXPECT_EQ(back.m_arrCells[0].m_strCellNo, "D5；");
    EXPECT_EQ(back.m_arrCells[0].m_strData, "X=[测站X]，Y=[测站Y]");
    EXPECT_EQ(back.m_arrCells[1].m_strCellNo, "E5");
    // The owner's fields are the owner's: the flag is never written, the variables never cleared.
    EXPECT_EQ(back.m_nFlag, 0);
    EXPECT_EQ(back.m_arrVariables.GetSize(), 1);
}

TEST_F(ExcelTemplateTest, ASecondSaveRewritesTheOneSettingsSheet)
{
    MakeTemplate("t.xlsx");
    CExcelMb model;
    SetUpModel(model, "t.xlsx");
    model.m_arrTables[0].m_strSheetName = "Other";
    ASSERT_TRUE(model.SaveSettings());
    {
        // A row left behind by older settings.
        CXlsxWorkbook book;
        ASSERT_EQ(book.Open(model.GetFilePath()), "");
        // Two tables use rows 3 and 4, so row 9 lies beyond anything the next save writes and
        // disappears only if the old contents are cleared.
        book.SetCellText(2, 9, 1, "old");
        ASSERT_EQ(book.Save(), "");
    }
    const auto first = Parts(model.GetFilePath());
    // A change of value, not of structure: the second save must find the existing settings sheet
    // by its name and refill it.
    model.m_arrTables[0].m_strSheetName = "检测表";
    ASSERT_TRUE(model.SaveSettings());
    const auto second = Parts(model.GetFilePath());
    // The workbook's structure is as the first save left it.
    for (const char* name : {"xl/workbook.xml", "xl/_rels/workbook.xml.rels", "[Content_Types].xml"})
        EXPECT_EQ(second.at(name), first.at(name)) << name;
    CXlsxWorkbook book;
    ASSERT_EQ(book.Open(model.GetFilePath()), "");
    EXPECT_EQ(book.GetSheetCount(), 3);
    EXPECT_EQ(book.GetCellText(2, 9, 1), "");
    // Row 3, column 2 is the sheet name of the first table, now the value of the second save and
    // no longer Other.
    EXPECT_EQ(CBase64().Decode(book.GetCellText(2, 3, 2), 4), "检测表");
}

TEST_F(ExcelTemplateTest, AWorkbookCopiesItsUntouchedPartsFromTheFileItOpened)
{
    const CString path = MakeTemplate("t.xlsx");
    const auto before = Parts(path);
    {
        // Saved over its own path twice: the second save copies from the file the first replaced.
        CXlsxWorkbook book;
        ASSERT_EQ(book.Open(path), "");
        ASSERT_TRUE(book.SetCellText(0, 10, 1, "一"));
        ASSERT_EQ(book.Save(), "");
        ASSERT_TRUE(book.SetCellText(0, 11, 1, "二"));
        ASSERT_EQ(book.Save(), "");
    }
    const auto after = Parts(path);
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [name, data] : before) {
        // Both texts went into the first sheet, so its part is the only one allowed to differ.
        if (name != "xl/worksheets/sheet1.xml") {
            EXPECT_EQ(after.at(name), data) << name;
        }
    }
    CXlsxWorkbook saved;
    ASSERT_EQ(saved.Open(path), "");
    EXPECT_EQ(saved.GetCellText(0, 10, 1), "一");
    EXPECT_EQ(saved.GetCellText(0, 11, 1), "二");
    // A cell of the second sheet, which neither save touched, can still be read from the copied
    // part.
    EXPECT_EQ(saved.GetCellText(1, 3, 4), "kept");

    // Another program wrote the file over in place: its parts are no longer where the directory
    // read at opening says, so nothing is saved from it and its bytes stay as that program left them.
    const std::string bytes = ReadFileBytes(path);
    // Cutting the file in half is enough to make the parts unreachable at the places noted when it
    // was opened.
    const std::string written = bytes.substr(0, bytes.size() / 2);
    WriteFileBytes(path, written);
    // The edit succeeds because it is held in memory; the change on disk is noticed when Save goes
    // back to the file.
    ASSERT_TRUE(saved.SetCellText(0, 12, 1, "三"));
    EXPECT_EQ(saved.Save(), "工作簿文件已被其他程序修改，无法保存。");
    EXPECT_EQ(ReadFileBytes(path), written);
}

TEST_F(ExcelTemplateTest, ATemplateWithoutSettingsGathersItsSheetsOnly)
{
    MakeTemplate("t.xlsx");
    CExcelMb model;
    SetUpModel(model, "t.xlsx");
    // A value left from an earlier template. LoadSettings has to clear it even when it returns
    // FALSE, or the table would point at a sheet of another workbook.
    model.m_arrTables[0].m_strSheetName = "stale";
    EXPECT_FALSE(model.LoadSettings(""));
    EXPECT_EQ(model.m_arrSheetNames.GetSize(), 2);
    EXPECT_EQ(model.m_arrTables[0].m_strSheetName, "");
    EXPECT_EQ(model.m_arrTables[1].m_arrVariables.GetSize(), 1);
    EXPECT_EQ(model.m_arrTables[1].m_nFlag, 0);

    // A settings sheet whose marker is not ours, and a row naming a table the model lacks.
    ASSERT_TRUE(model.SaveSettings());
    CXlsxWorkbook book;
    ASSERT_EQ(book.Open(model.GetFilePath()), "");
    const CBase64 codec;
    // Rows are matched to tables by name and not by position. Row 3 now names a table the model
    // does not have and is skipped, so the first table stays empty, while row 4 still finds the
    // second table.
    book.SetCellText(2, 3, 1, codec.Encode("其他表", 4));
    book.SetCellText(2, 4, 2, codec.Encode("Other", 4));
    ASSERT_EQ(book.Save(), "");
    EXPECT_TRUE(model.LoadSettings(""));
    EXPECT_EQ(model.m_arrTables[0].m_strSheetName, "");
    EXPECT_EQ(model.m_arrTables[1].m_strSheetName, "Other");

    // Row 2, column 1 holds the marker. With another text there the sheet is not taken for
    // settings at all: the result is FALSE and the Other loaded a moment ago is cleared, though
    // the sheet names are still gathered.
    book.SetCellText(2, 2, 1, codec.Encode("其他模板设置", 4));
    ASSERT_EQ(book.Save(), "");
    EXPECT_FALSE(model.LoadSettings(""));
    EXPECT_EQ(model.m_arrSheetNames.GetSize(), 2);
    EXPECT_EQ(model.m_arrTables[1].m_strSheetName, "");

    // No file name or no file: FALSE without a word.
    EXPECT_FALSE(model.LoadSettings("none.xlsx"));
    // The file name is emptied last, since the loads before it depend on it or replace it.
    model.m_strFileName = "";
    EXPECT_FALSE(model.SaveSettings());
    EXPECT_TRUE(Responder().Messages().empty());
}

// The model works through the host set up by the fixture, whose quit count, open workbooks,
// visibility and alert setting show what was done to the program. What the model may close depends
// on whether the user can see the program.
TEST_F(ExcelTemplateTest, TheProgramIsLeftAsTheUserHadIt)
{
    MakeTemplate("t.xlsx");
    CExcelMb model;
    SetUpModel(model, "t.xlsx");
    ASSERT_TRUE(model.SaveSettings());
    // Unseen: the workbook is closed and the program quit after each step.
    EXPECT_EQ(m_host.m_nQuitCount, 1);
    EXPECT_EQ(m_host.GetCount(), 0);
    EXPECT_TRUE(m_host.m_bDisplayAlerts);
    ASSERT_TRUE(model.LoadSettings(""));
    EXPECT_EQ(m_host.m_nQuitCount, 2);

    // Shown to the user: the template stays open, the program running.
    m_host.m_bVisible = TRUE;
    ASSERT_TRUE(model.LoadSettings(""));
    ASSERT_TRUE(model.SaveSettings());
    EXPECT_EQ(m_host.m_nQuitCount, 2);
    EXPECT_EQ(m_host.GetCount(), 1);
    EXPECT_TRUE(m_host.m_bVisible);
    EXPECT_TRUE(m_host.m_bDisplayAlerts);

    // The user saved the template in another program meanwhile: it is read again, not overwritten
    // with what was held.
    CXlsxWorkbook other;
    ASSERT_EQ(other.Open(model.GetFilePath()), "");
    other.SetCellText(1, 1, 1, "edited");
    ASSERT_EQ(other.Save(), "");
    // The host still holds the template as it was before the other save. Writing that copy out
    // would lose the text "edited", so its presence afterwards proves that the file was opened
    // anew.
    ASSERT_TRUE(model.SaveSettings());
    CXlsxWorkbook check;
    ASSERT_EQ(check.Open(model.GetFilePath()), "");
    EXPECT_EQ(check.GetCellText(1, 1, 1), "edited");
}

// The programs found are those of PATH, here one folder the test chose.
class SearchPathScope {
public:
    // The old value is taken in the initializer, before the body replaces it. As the object is
    // local to a test, the destructor puts PATH back even when an assertion returns early.
    explicit SearchPathScope(const QString& folder) : m_previous(qgetenv("PATH")) { qputenv("PATH", QFile::encodeName(folder)); }
    ~SearchPathScope() { qputenv("PATH", m_previous); }
    // A copy would restore PATH a second time when it goes, possibly in the middle of another
    // scope, so copying is ruled out.
    SearchPathScope(const SearchPathScope&) = delete;
    SearchPathScope& operator=(const SearchPathScope&) = delete;

private:
    QByteArray m_previous;
};

TEST_F(ExcelTemplateTest, AnOlderFormTemplateIsNeitherReadNorSavedWithoutLibreOffice)
{
    const CString path = Folder() + "旧模板.xls";
    const std::string bytes("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    WriteFileBytes(path, bytes);
    CExcelMb model;
    SetUpModel(model, "旧模板.xls");
    QTemporaryDir noPrograms;
    // An empty folder as the whole search path makes LibreOffice impossible to find, even on a
    // machine that has it.
    const SearchPathScope programs(noPrograms.path());
    EXPECT_FALSE(model.SaveSettings());
    EXPECT_FALSE(model.LoadSettings(""));
    const char* const wayOn = ".xls格式的EXCEL文件需要LibreOffice，本机未安装。请安装LibreOffice（sudo apt-get install "
                              "libreoffice-calc-nogui），或在EXCEL中将该文件另存为.xlsx格式后重新选择。";
    // The two messages share their ending, which tells the user what to do; the save names only
    // the action, while the load also names the file. Each operation tells its failure once.
    EXPECT_EQ(Responder().Messages(),
              (std::vector<CString>{CString("保存") + wayOn, "Excel文件:\n" + DisplayPath(path) + "\n读取" + wayOn}));
    EXPECT_EQ(ReadFileBytes(path), bytes);
    EXPECT_EQ(model.m_strFileName, "旧模板.xls");
}

// Runs a script of python3 with the arguments; its output, empty when it failed.
QByteArray RunPython(const char* script, const QStringList& arguments)
{
    // Python is started by its full path and so does not depend on PATH. With -c the arguments
    // that follow become sys.argv[1] onwards in the script.
    QProcess python;
    python.start("/usr/bin/python3", QStringList{"-c", script} + arguments);
    EXPECT_TRUE(python.waitForFinished(60000));
    // The error output is put into the failure message, so a missing module or a fault in the
    // script can be seen in the test log. The caller gets an empty result and has to check it.
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return python.exitCode() == 0 ? python.readAllStandardOutput() : QByteArray();
}

// Each cell becomes [row, column, text] with indexes from 0, the form in which the python scripts
// take cells in and print them, so expected and actual arrays can be compared directly.
QJsonArray TextCells(std::initializer_list<std::pair<int, CString>> row, int rowIndex)
{
    QJsonArray cells;
    for (const auto& [column, text] : row)
        cells.append(QJsonArray{rowIndex, column, ToQString(text)});
    return cells;
}

// An older-form template as python3-xlwt writes it (a sheet with a merged title, placeholders and
// a page break; the settings sheet hidden, holding settings of a table the model no longer has),
// its settings saved through LibreOffice, then read by python3-xlrd and by the model itself.
TEST_F(ExcelTemplateTest, AnOlderFormTemplateIsSavedThroughLibreOfficeWithItsSettings)
{
    const CBase64 codec;
    const auto encoded = [&codec](const char* text) { return codec.Encode(text, 4); };
    const CString path = Folder() + "旧模板.xls";
    // Indexes count from 0 here, so row 0 is the first row of the sheet, which holds the warning,
    // and row 1 the one with the marker.
    QJsonArray old = TextCells({{0, "Tesselin模板设置，请勿手工修改或删除！"}}, 0);
    for (const QJsonValue& cell : TextCells({{0, encoded("Tesselin模板设置")}, {1, encoded("13500")}}, 1))
        old.append(cell);
    // Three rows of the former table, at 2, 3 and 4. The model has two tables and fills only rows
    // 2 and 3, so the third old row is left over unless the save clears the sheet.
    for (int row = 2; row < 5; ++row)
        for (const QJsonValue& cell : TextCells({{0, encoded("旧表")}, {1, encoded("平面")}}, row))
            old.append(cell);
    // Texts reach python as JSON: the script's own literals are GBK bytes.
    RunPython(R"(import json, sys, xlwt
texts = json.loads(sys.argv[2])
book = xlwt.Workbook(encoding='utf-8')
sheet = book.add_sheet(texts['sheet'])
sheet.write_merge(0, 0, 0, 5, texts['title'], xlwt.easyxf('font: bold on'))
sheet.write(2, 3, texts['placeholder'])
sheet.write(19, 0, texts['signature'])
sheet.horz_page_breaks = [(20, 0, 255)]
hidden = book.add_sheet(texts['settings'])
hidden.visibility = 1
for row, column, text in texts['cells']:
    hidden.write(row, column, text)
book.save(sys.argv[1])
)",
              {ToQtPath(path), QJsonDocument(QJsonObject{{"sheet", QStringLiteral(u"平面")},
                                                         {"title", QStringLiteral(u"平面位置检测表")},
                                                         {"placeholder", QStringLiteral(u"[桩号范围]")},
                                                         {"signature", QStringLiteral(u"测量：[测量员]")},
                                                         {"settings", QStringLiteral(u"模板设置")},
                                                         {"cells", old}})
                                   .toJson(QJsonDocument::Compact)});
    // The script's failure is already reported by RunPython; stopping here keeps the rest of the
    // test from running on a file that was never made.
    ASSERT_TRUE(PathFileExists(path)) << "python3-xlwt installed?";

    CExcelMb model;
    SetUpModel(model, "旧模板.xls");
    CExcelMb::CExcelTable& plan = model.m_arrTables[1];
    plan.m_strSheetName = "平面";
    plan.m_nPageRows = 20;
    plan.m_nBodyFirstRow = 6;
    plan.m_nBodyLastRow = 15;
    plan.m_colMap.Add("A", "1");
    plan.m_colMap.Add("C", "3");
    CExcelMb::CExcelCell cell;
    cell.m_strCellNo = "D3";
    cell.m_strData = "[桩号范围]";
    plan.m_arrCells.Add(cell);
    ASSERT_TRUE(model.SaveSettings()) << "LibreOffice is installed by scripts/setup.sh --tests";
    EXPECT_TRUE(Responder().Messages().empty());

    const QJsonDocument read = QJsonDocument::fromJson(RunPython(R"(import json, sys, xlrd
book = xlrd.open_workbook(sys.argv[1], formatting_info=True)
print(json.dumps([{'name': s.name, 'hidden': s.visibility, 'merged': [list(m) for m in s.merged_cells],
                   'breaks': [b[0] for b in s.horizontal_page_breaks],
                   'cells': [[r, c, s.cell_value(r, c)] for r in range(s.nrows) for c in range(s.ncols)
                             if s.cell_value(r, c) != '']} for s in book.sheets()]))
)",
                                                                  {ToQtPath(path)}));
    ASSERT_TRUE(read.isArray()) << "python3-xlrd installed?";
    const QJsonArray sheets = read.array();
    // Still two sheets: the existing settings sheet was reused, not joined by another.
    ASSERT_EQ(sheets.size(), 2);
    EXPECT_EQ(sheets[0]["name"].toString(), QStringLiteral(u"平面"));
    EXPECT_EQ(sheets[0]["hidden"].toInt(), 0);
    // A list of one list made element by element: braces around one array copy it.
    QJsonArray titleMerge;
    // xlrd gives a merged range with its ends excluded. The title was merged over row 0 and
    // columns 0 to 5, both included, which reads back as 0, 1, 0, 6.
    titleMerge.append(QJsonArray{0, 1, 0, 6});
    EXPECT_EQ(sheets[0]["merged"].toArray(), titleMerge);
    EXPECT_EQ(sheets[0]["breaks"].toArray(), QJsonArray{20});
    QJsonArray page = TextCells({{0, "平面位置检测表"}}, 0);
    // TextCells returns an array of cells, and [0] takes out the single one. The cells are added
    // by row and then by column, the order in which the python script lists them.
    page.append(TextCells({{3, "[桩号范围]"}}, 2)[0]);
    page.append(TextCells({{0, "测量：[测量员]"}}, 19)[0]);
    EXPECT_EQ(sheets[0]["cells"].toArray(), page);

    EXPECT_EQ(sheets[1]["name"].toString(), QStringLiteral(u"模板设置"));
    EXPECT_EQ(sheets[1]["hidden"].toInt(), 1);
    QJsonArray settings = TextCells({{0, "Tesselin模板设置，请勿手工修改或删除！"}}, 0);
    const std::initializer_list<std::pair<int, CString>> rows[] = {
        {{0, encoded("Tesselin模板设置")}, {1, encoded("13500")}},
        {{0, encoded("全站仪放样记录表")}, {1, encoded("")}, {2, encoded("0")}, {3, encoded("0")}, {4, encoded("0")}},
        {{0, encoded("平面位置检测表")}, {1, encoded("平面")}, {2, encoded("20")}, {3, encoded("6")}, {4, encoded("15")},
         {5, encoded("A;1,C;3")}, {6, encoded("D3;[桩号范围]")}},
    };
    // The first entry belongs to row index 1, below the warning in row 0. Empty texts are left out
    // because the python script prints only cells that are not empty.
    for (int row = 0; row < 3; ++row)
        for (const QJsonValue& value : TextCells(rows[row], row + 1))
            if (!value[2].toString().isEmpty())
                settings.append(value);
    EXPECT_EQ(sheets[1]["cells"].toArray(), settings) << "the older rows are gone";

    CExcelMb back;
    SetUpModel(back, "旧模板.xls");
    ASSERT_TRUE(back.LoadSettings(""));
    // Only the page sheet is offered; the settings sheet of the older form is left out just as in
    // an .xlsx file.
    EXPECT_EQ(back.m_arrSheetNames.GetSize(), 1);
    const CExcelMb::CExcelTable& table = back.m_arrTables[1];
    EXPECT_EQ(table.m_strSheetName, "平面");
    EXPECT_EQ(std::vector<int>({table.m_nPageRows, table.m_nBodyFirstRow, table.m_nBodyLastRow}),
              std::vector<int>({20, 6, 15}));
    ASSERT_EQ(table.m_colMap.GetSize(), 2);
    // The letter C and the table column 3 joined into one text, so a single comparison covers both
    // halves of the second entry.
    EXPECT_EQ(table.m_colMap.m_arrFirst[1] + table.m_colMap.m_arrSecond[1], "C3");
    ASSERT_EQ(table.m_arrCells.GetSize(), 1);
    EXPECT_EQ(table.m_arrCells[0].m_strData, "[桩号范围]");
    EXPECT_TRUE(back.m_arrTables[0].m_strSheetName.IsEmpty());
}

// A LibreOffice that reads the template but cannot write the older form, and one that writes it
// while the template is made read-only behind the program's back, so that the converted file
// cannot be put over it: either way the template stays as it was, and the message says why.
TEST_F(ExcelTemplateTest, AnOlderFormTemplateThatCannotBeWrittenStaysAsItWas)
{
    // The name starts with a dash and holds a space. Passed on as it is, it could be taken for an
    // option or be split, which the check of the arguments at the end of each round rules out.
    const CString path = Folder() + "-旧 模板.xls";
    const QString shownPath = ToQtPath(path);
    struct Case {
        const char* xlsStep;
        CString message;
    };
    const Case cases[] = {
        {"echo 'Error: source file could not be loaded' >&2",
         "LibreOffice无法将该文件转换为.xls格式：\nError: source file could not be loaded\n原文件未改变。"},
        {"cp \"$here/converted.xlsx\" \"$out/workbook.xls\"; chmod a-w \"$TEMPLATE\"",
         "拒绝访问 " + FromQString(shownPath) + "。\n原文件未改变。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xlsStep);
        QTemporaryDir programs;
        const CString converted = FromQtPath(programs.path()) + "\\converted.xlsx";
        WriteFileBytes(converted, ReadFileBytes(MakeTemplate("t.xlsx")));
        QFile script(programs.filePath("soffice"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The script sets a PATH of its own because the test's holds only this folder, without cp
        // or dirname. It notes its working directory and arguments, overwriting the notes of the
        // run before, so the file shows the last step, to .xls. The java warning goes to the error
        // output in both steps and must not turn up in the message.
        script.write("#!/bin/sh\n"
                     "PATH=/usr/bin:/bin\n"
                     "TEMPLATE='" + shownPath.toUtf8() + "'\n"
                     "here=$(dirname \"$0\")\n"
                     "printf '%s\\n' \"$PWD\" \"$@\" > \"$here/arguments\"\n"
                     "while [ $# -gt 0 ]; do\n"
                     "  case $1 in --convert-to) format=$2; shift ;; --outdir) out=$2; shift ;; esac\n"
                     "  shift\n"
                     "done\n"
                     "echo 'Warning: failed to launch javaldx - java may not function correctly' >&2\n"
                     "if [ \"$format\" = xlsx ]; then cp \"$here/converted.xlsx\" \"$out/workbook.xlsx\";\n"
                     "else " + QByteArray(c.xlsStep) + "; fi\n");
        script.close();
        ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QFile::setPermissions(shownPath, QFile::ReadOwner | QFile::WriteOwner);
        const std::string bytes = "older form";
        WriteFileBytes(path, bytes);
        CExcelMb model;
        SetUpModel(model, "-旧 模板.xls");
        model.m_arrTables[0].m_strSheetName = "检测表";

        // Events add up over the rounds of the loop, and making the template belongs to the setup,
        // so the list is emptied just before the save under test.
        Responder().ClearEvents();
        const SearchPathScope search(programs.path());
        EXPECT_FALSE(model.SaveSettings());
        EXPECT_EQ(Responder().Messages(), std::vector<CString>{c.message});
        EXPECT_EQ(ReadFileBytes(path), bytes);
        // The template and t.xlsx. Hidden files are counted too, so a temporary file with a
        // leading dot would be noticed.
        EXPECT_EQ(QDir(ToQtPath(Folder())).entryList(QDir::Files | QDir::Hidden).size(), 2)
            << "nothing is left beside it";

        // Converted in its own folder, as a file of a plain name given by its whole path.
        QFile arguments(programs.filePath("arguments"));
        ASSERT_TRUE(arguments.open(QIODevice::ReadOnly));
        const QStringList given = QString::fromUtf8(arguments.readAll()).split('\n', Qt::SkipEmptyParts);
        ASSERT_GE(given.size(), 4);
        EXPECT_EQ(given.mid(given.indexOf("--convert-to"), 2), (QStringList{"--convert-to", "xls"}));
        // The first line noted is the working directory, so this says that the output goes into
        // the very folder the program was started in.
        EXPECT_EQ(given.mid(given.indexOf("--outdir"), 2), (QStringList{"--outdir", given[0]}));
        EXPECT_EQ(given.last(), given[0] + "/workbook.xlsx");
    }
}

TEST_F(ExcelTemplateTest, AFileLibreOfficeCannotConvertIsRefused)
{
    const CString path = Folder() + "bad.xls";
    // The name says .xls but the contents do not. The installed LibreOffice is used here, and its
    // failure must become a message that names the file.
    WriteFileBytes(path, "%PDF-1.4\n");
    CExcelMb model;
    SetUpModel(model, "bad.xls");
    EXPECT_FALSE(model.LoadSettings(""));
    EXPECT_EQ(Responder().Messages(),
              std::vector<CString>{"Excel文件:\n" + DisplayPath(path) +
                                   "\nLibreOffice无法将该文件转换为.xlsx格式，它可能不是有效的Excel工作簿。"})
        << "LibreOffice is installed by scripts/setup.sh --tests";
    // Nothing was read, so no sheet names may be offered.
    EXPECT_EQ(model.m_arrSheetNames.GetSize(), 0);
}

// A LibreOffice that never ends: stopped at the time limit with the processes it started, having
// been handed a copy of the file under a name of its own.
TEST(XlsConversion, AConversionOverItsTimeIsStoppedWhole)
{
    QTemporaryDir folder;
    const QString program = folder.filePath("soffice");
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The background sleep plays a process started by LibreOffice itself, and wait keeps the
    // script alive with it. The id of the sleep is written down so that the test can see whether
    // it was stopped too and not only the script.
    script.write("#!/bin/sh\n"
                 "PATH=/usr/bin:/bin\n"
                 "printf '%s\\n' \"$@\" > \"$(dirname \"$0\")/arguments\"\n"
                 "sleep 600 &\n"
                 "echo $! > \"$(dirname \"$0\")/pid\"\n"
                 "wait\n");
    script.close();
    ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const CString path = FromQtPath(folder.path()) + "\\旧模板.xls";
    WriteFileBytes(path, "old");

    const SearchPathScope programs(folder.path());
    CString reason;
    QElapsedTimer clock;
    clock.start();
    // The limit is in milliseconds: 1000 appears as one second in the message. A conversion that
    // gives no workbook returns -1 and explains itself in reason.
    EXPECT_EQ(OpenXlsAsXlsx(path, reason, 1000), -1);
    // A wide margin for a slow machine, yet far below the 600 seconds of the sleep, so waiting for
    // the child to finish would be caught.
    EXPECT_LT(clock.elapsed(), 20000);
    EXPECT_EQ(reason, "LibreOffice未能在1秒内将该文件转换为.xlsx格式，转换已停止。");

    QFile arguments(folder.filePath("arguments"));
    ASSERT_TRUE(arguments.open(QIODevice::ReadOnly));
    const QStringList given = QString::fromUtf8(arguments.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(given.size(), 4);
    EXPECT_TRUE(given.contains("--headless"));
    EXPECT_EQ(given.mid(given.indexOf("--convert-to"), 2), (QStringList{"--convert-to", "xlsx"}));
    EXPECT_TRUE(given.last().endsWith("/workbook.xls")) << given.last().toStdString();
    EXPECT_FALSE(given.join(' ').contains(folder.path())) << "the user's file is not handed over";

    QFile pidFile(folder.filePath("pid"));
    ASSERT_TRUE(pidFile.open(QIODevice::ReadOnly));
    // The id was written by echo with a line end, which has to go before it can be part of a path.
    const QString stat = "/proc/" + QString::fromLatin1(pidFile.readAll().trimmed()) + "/stat";
    // Gone, or a zombie that its new parent has yet to reap.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        QFile proc(stat);
        // On Linux the process state follows the bracketed program name in this file, so ") Z "
        // marks a zombie. If the file cannot be opened, the process is gone. The check is repeated
        // for up to five seconds, as stopping and reaping take a moment.
        return !proc.open(QIODevice::ReadOnly) || proc.readAll().contains(") Z ");
    }, 5000));
}

} // namespace
