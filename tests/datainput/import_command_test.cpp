// The import command of the data-input view: appending or replacing, the line reader and the
// generic table import, driven through button 1019 with the import dialog answered by script.

#include "data_view_fixture.h"

#include "crosssection/ui/data_in_set_dlg.h"
#include "datainput/ground_line_types.h"
#include "datainput/import_rows.h"
#include "geometry/number_text.h"
#include "platform/cfile.h"
#include "platform/codepage.h"
#include "test_support.h"

#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <string>

namespace {

// TESSELIN_FIXTURES has to be a string literal, because it is joined to the text after it at
// compile time and the file name is appended at run time.
CString FixturePath(const char* name)
{
    return CString(TESSELIN_FIXTURES "/import/") + name;
}

// Answers the import dialog with OK on a file and a column choice.
void AnswerImport(const CString& path, int separator, int startLine, std::vector<int> columns,
                  int format = 0)
{
    // The answer is merely registered here and runs later, when the import command opens its
    // dialog. AnswerImport has returned by then, so the lambda captures its arguments by value;
    // capturing by reference would leave it reading dead locals.
    Responder().AnswerDialog<CDataInSetDlg>(IDOK, [=](CDataInSetDlg& dialog) {
        dialog.m_strFile = path;
        dialog.m_nSeparator = separator;
        dialog.m_nStartRow = startLine;
        dialog.m_nFormat = format;
        // A point table takes the file through its grid; the direct import has its own tests.
        dialog.m_bDirectTin = FALSE;
        // Entry 0 of the map is a filler, so that entry k names the field feeding grid column k.
        // Fields count from 1 and a 0 leaves the column unfed: columns {1, 0, 3} become the map
        // {0, 1, 0, 3}, which feeds column 1 from field 1 and column 3 from field 3.
        dialog.m_aColMap.RemoveAll();
        dialog.m_aColMap.Add(0);
        for (int n : columns)
            dialog.m_aColMap.Add(n);
        // Ends as OK would, past the dialog's own checks, which its tests cover.
        dialog.EndDialog(IDOK);
    });
}

using Rows = std::vector<std::vector<std::string>>;

// Base of the import tests. A test lays out a table, scripts the dialog and the message boxes,
// then runs the command; the scripting has to come first because OnCommand asks its questions
// while it runs.
class ImportCommand : public DataViewFixture {
protected:
    // Writes a file of these bytes in the test's folder and returns its path.
    CString WriteFile(const char* name, const std::string& bytes)
    {
        // The same name may be written again within one test, as the tests looping over cases do:
        // modeCreate empties a file that is already there. The CFile is a local, so it is closed
        // before the path reaches the import.
        const CString path = CString(m_folder.path().toLocal8Bit().constData()) + "/" + name;
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
        return path;
    }

    void LayOutControlPoints(const std::vector<std::vector<const char*>>& rows = {})
    {
        // A row may give fewer cells than there are columns: {"K0", "1", "2", "3"} leaves the
        // remark empty. Without rows the grid still has its one blank row at the end.
        LayOut("PMZD_KZD", {"点名", "X", "Y", "H", "备注"}, rows);
    }

    // Reads from column 1, so column 0 is left out. The blank row at the end of the grid is
    // included, which is why expected tables close with a row of empty strings and row counts are
    // one above the data.
    std::vector<std::vector<std::string>> GridRows(int columns = 5)
    {
        std::vector<std::vector<std::string>> rows;
        for (int r = 0; r < m_view.m_List.GetRowCount(); ++r) {
            rows.emplace_back();
            for (int c = 1; c <= columns; ++c)
                rows.back().push_back(m_view.m_List.GetCellText(r, c).str());
        }
        return rows;
    }

    // The folder and what was written in it are removed when the fixture is destroyed, so paths
    // from WriteFile hold for the whole test body and no longer.
    QTemporaryDir m_folder;
};

// Taken through CString and str() so that it has the same form as the cell and model texts it is
// compared with.
const std::string kControlPointName = CString("控一").str();

TEST_F(ImportCommand, AppendingPutsTheFileRowsAfterTheTypedRowAndStoresThemAll)
{
    LayOutControlPoints({{"K0", "1", "2", "3"}});
    Responder().AnswerMessageBox(IDYES, "当前表格中已有数据");
    AnswerImport(FixturePath("table_kzd.csv"), CDataInSetDlg::SeparatorComma, 2, {1, 2, 3, 4, 5});
    ASSERT_TRUE(m_view.OnCommand(CDataView::IDC_IMPORT));

    using Rows = std::vector<std::vector<std::string>>;
    // KZ3 has no elevation in the file and is taken with an empty cell, since this table accepts
    // that. The blank row stays last, after the appended ones.
    EXPECT_EQ(GridRows(), (Rows{{"K0", "1", "2", "3", ""},
                                {"KZ1", "3000.123", "5000.456", "12.3", ""},
                                {kControlPointName, "3100.5", "5100.25", "13.1", CString("基岩").str()},
                                {"KZ3", "3200", "5200", "", ""},
                                {"", "", "", "", ""}}));
    // The grid shows five rows but the model gets four, because the blank last row is not stored.
    // The size is asserted, not just expected, as the next line indexes the array.
    ASSERT_EQ(m_line.m_arrKzd.GetSize(), 4);
    EXPECT_EQ(m_line.m_arrKzd[2].m_strName.str(), kControlPointName);
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_TRUE(m_view.m_btnUndo.isEnabled());
}

TEST_F(ImportCommand, ReplacingLeavesExactlyTheFileRows)
{
    LayOutControlPoints({{"K0", "1", "2", "3"}, {"K00", "4", "5", "6"}});
    Responder().AnswerMessageBox(IDNO, "当前表格中已有数据");
    AnswerImport(FixturePath("table_kzd.csv"), CDataInSetDlg::SeparatorComma, 2, {1, 2, 3, 4, 5});
    m_view.OnCommand(CDataView::IDC_IMPORT);

    // Three rows from the file and the blank one. Had the two typed rows stayed, the count would
    // be 6.
    ASSERT_EQ(m_view.m_List.GetRowCount(), 4);
    EXPECT_EQ(m_view.m_List.GetCellText(0, 1), "KZ1");
    EXPECT_EQ(m_view.m_List.GetCellText(1, 1).str(), kControlPointName);
    ASSERT_EQ(m_line.m_arrKzd.GetSize(), 3);
    EXPECT_EQ(m_line.m_arrKzd[1].m_strName.str(), kControlPointName);
}

// Start line 3 passes over two lines whatever they hold; a target fed by field 0 or by a field
// no line has keeps its cell; CR LF and LF give the same rows.
TEST_F(ImportCommand, LinesFromTheStartLineFeedTheTargetsTheirFields)
{
    using Rows = std::vector<std::vector<std::string>>;
    const Rows expected = {{"A", "", "a3", "", ""}, {"B", "", "", "", ""}, {"", "", "", "", ""}};
    for (const char* lineEnd : {"\n", "\r\n"}) {
        SCOPED_TRACE(lineEnd[0] == '\r' ? "CR LF" : "LF");
        const std::string e = lineEnd;
        const CString path = WriteFile("table.txt", "skip;me" + e + e + "A;a2;a3" + e + e + "B;;" + e);
        // Laid out again for each line ending. Rows left by the first round would bring up the
        // question about existing data and add to the second result.
        LayOutControlPoints();
        AnswerImport(path, CDataInSetDlg::SeparatorSemicolon, 3, {1, 0, 3, 9});
        m_view.OnCommand(CDataView::IDC_IMPORT);
        EXPECT_EQ(GridRows(), expected);
    }
}

TEST_F(ImportCommand, FileOfEmptyLinesAddsNothingButStillStores)
{
    // The model starts with one point while the grid is empty. The point disappearing is what
    // shows that the command stored the grid even though the file gave no row.
    m_line.m_arrKzd.SetSize(1);
    LayOutControlPoints();
    AnswerImport(WriteFile("empty.txt", "\n\r\n\n"), CDataInSetDlg::SeparatorComma, 1, {1, 2});
    m_view.OnCommand(CDataView::IDC_IMPORT);
    EXPECT_EQ(m_view.m_List.GetRowCount(), 1);
    EXPECT_EQ(m_line.m_arrKzd.GetSize(), 0);
    EXPECT_TRUE(m_doc.IsModified());
}

// A field is taken as its column takes typing, or the file is refused at its line: "200,abc" must
// not become a ground point of an elevation nobody gave.
TEST_F(ImportCommand, AFieldItsColumnRefusesRefusesTheFile)
{
    struct Case {
        const char* bytes;
        const char* message; // null: imported
    };
    const Case cases[] = {
        {"100,1200.5\n200,abc\n", "文件第2行数据有误：“abc”不符合“地面高程(m)”列的输入要求。\n未导入任何数据。"},
        {"100,1e300\n", "文件第1行数据有误：“1e300”不符合“地面高程(m)”列的输入要求。\n未导入任何数据。"},
        {"100,12.5\n12+345,1\n", "文件第2行数据有误：“12+345”不符合“桩号”列的输入要求。\n未导入任何数据。"},
        {"k0+100, 1200.5 \n", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        m_line.m_arrZdmDmx.RemoveAll();
        // Switching to no table and back fills the grid from the array just emptied, so a case
        // does not see the rows of the one before. The modified flag is cleared after the switch,
        // so that a set flag can come from the import alone.
        m_view.ShowDataType("");
        m_view.ShowDataType("PMZD_ZDMDMX");
        m_doc.SetModifiedFlag(FALSE);
        Responder().ClearEvents();
        AnswerImport(WriteFile("ground.txt", c.bytes), CDataInSetDlg::SeparatorComma, 1, {1, 2});
        m_view.OnCommand(CDataView::IDC_IMPORT);
        if (c.message) {
            // The whole list is compared, not just its last entry, so an extra message or question
            // fails the case too. That needs the ClearEvents above, as messages pile up across
            // imports.
            EXPECT_EQ(Responder().Messages(), std::vector<CString>{c.message});
            EXPECT_EQ(m_view.m_List.GetRowCount(), 1);
            EXPECT_EQ(m_line.m_arrZdmDmx.GetSize(), 0);
            EXPECT_FALSE(m_doc.IsModified());
        } else {
            ASSERT_EQ(m_line.m_arrZdmDmx.GetSize(), 1);
            EXPECT_EQ(m_view.m_List.GetCellText(0, 1), "K0+100");
            EXPECT_EQ(m_view.m_List.GetCellText(0, 2), "1200.5");
        }
    }
}

// Fields are judged as each line is split, yet a line's first refusal is that of the grid's first
// column, whatever field feeds it; a line in double quotes among plain ones is split as CSV; a
// field may feed more than one column.
TEST_F(ImportCommand, FieldsAreJudgedInColumnOrderAndQuotedLinesSplitAsCsv)
{
    // In the first case column 1 is fed by field 2 and column 2 by field 1. Both "abc" and "xyz"
    // are bad, and the message must name xyz, the one that goes to the first column, although abc
    // comes first in the file. In "\"1,5\",1" the quotes keep the comma inside the field, so the
    // line has two fields and 1,5 is judged as a station.
    struct Case {
        const char* bytes;
        std::vector<int> columns;
        const char* message;  // null: imported
        Rows rows;
    };
    const Case cases[] = {
        {"abc,xyz\n", {2, 1}, "文件第1行数据有误：“xyz”不符合“桩号”列的输入要求。\n未导入任何数据。", {}},
        {"100,1200.5\n200\n", {1, 2}, "文件第2行数据有误：该行只有1项数据，应有2项，数据不全。\n未导入任何数据。", {}},
        {"100,1200.5\n\"200\",\"1201\"\n 300 ,1202\n", {1, 2}, nullptr,
         {{"100", "1200.5"}, {"200", "1201"}, {"300", "1202"}}},
        {"\"1,5\",1\n", {1, 2}, "文件第1行数据有误：“1,5”不符合“桩号”列的输入要求。\n未导入任何数据。", {}},
        // One field feeding two columns: each column judges it as the file gives it.
        {"100\n", {1, 1}, nullptr, {{"100", "100"}}},
        {"k0+100\n", {1, 1}, "文件第1行数据有误：“k0+100”不符合“地面高程(m)”列的输入要求。\n未导入任何数据。", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        m_line.m_arrZdmDmx.RemoveAll();
        m_view.ShowDataType("");
        m_view.ShowDataType("PMZD_ZDMDMX");
        Responder().ClearEvents();
        AnswerImport(WriteFile("ground.txt", c.bytes), CDataInSetDlg::SeparatorComma, 1, c.columns);
        m_view.OnCommand(CDataView::IDC_IMPORT);
        EXPECT_EQ(Responder().Messages(), c.message ? std::vector<CString>{c.message} : std::vector<CString>{});
        // A refused file has no rows in its case, so what is expected is the blank row alone.
        Rows expected = c.rows;
        expected.push_back({"", ""});
        EXPECT_EQ(GridRows(2), expected);
    }
}

TEST_F(ImportCommand, MissingFileOrCancelledDialogChangesNothing)
{
    // The cancelled dialog says nothing, so the one message counted below comes from the second
    // import, whose file does not exist. Two rows are the typed K0 and the blank one.
    LayOutControlPoints({{"K0", "1", "2", "3"}});
    Responder().AnswerDialog<CDataInSetDlg>(IDCANCEL);
    m_view.OnCommand(CDataView::IDC_IMPORT);
    AnswerImport(FixturePath("no_such_file.csv"), CDataInSetDlg::SeparatorComma, 1, {1});
    m_view.OnCommand(CDataView::IDC_IMPORT);

    EXPECT_EQ(Responder().Messages().size(), 1u);
    EXPECT_EQ(m_view.m_List.GetRowCount(), 2);
    EXPECT_FALSE(m_doc.IsModified());
}

// Ground-line tables: the rows of a format and the ground-line types it leaves.
class GroundLineImport : public ImportCommand {
protected:
    // The base fixture must be set up first, since the layout works on the view it prepares. Each
    // test then starts with an empty ground-line table.
    void SetUp() override
    {
        ImportCommand::SetUp();
        AcceptAnyStore("HDM_DMX");
        LayOutGroundLines();
    }

    void LayOutGroundLines(const std::vector<std::vector<const char*>>& rows = {})
    {
        LayOut("HDM_DMX", {"中桩桩号", "中桩高程", "左侧地面线", "右侧地面线"}, rows);
    }

    // Offset type first, elevation type second. The pair is (0, 2) in a fresh fixture, and the
    // tests expecting that pair check that nothing has touched it.
    std::pair<int, int> Types() const
    {
        return {m_sections.m_nGroundOffsetType, m_sections.m_nGroundHeightType};
    }
};

TEST_F(GroundLineImport, FormatsGiveTheirRowsAndTypes)
{
    // A side is a list of points from the centre outwards, parted by '|', with the values of a
    // point parted by ';': "5;11.0|10;11.2" is two points. Format 3 gives three values a point.
    // Starting from (1, 0), formats 7, 8 and 3 must move the types to (0, 2), (1, 1) and (2, 2),
    // while formats 5 and 6 must end at (1, 0).
    struct Case {
        const char* fixture;
        int format;
        Rows rows;
        std::pair<int, int> types;  // from (1, 0) before
    } cases[] = {
        {"dmx_cass.hdm", 7,
         {{"0.000", "10.8", "5;11.0|10;11.2", "5;10.9|10;11.5"},
          {"20.000", "11.4", "", ""},
          {"40.000", "12.0", "3;11.9", ""}},
         {0, 2}},
        {"dmx_line.txt", 6, {{"1500", "100", "5;1.2", "4;0.8"}, {"1520", "101", "2;0.5", "3;-0.4"}}, {1, 0}},
        {"dmx_weidi.hdm", 8, {{"1500", "", "2.0;0.5|3.0;-0.2|1.5;0.1", "4.0;0.3"}, {"1520", "", "1.0;0.2|2.0;0.4", ""}}, {1, 1}},
        {"dmx_3d.txt", 3, {{"K0+100", "12.5", "3000;5000;12.1|2999;4999;11.8", "3001;5001;12.9"}}, {2, 2}},
        {"dmx_dh3.txt", 5, {{"100", "10.5", "3;0.5|4;0.2", "5;-0.3"}, {"120", "", "2;0.1", ""}}, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        LayOutGroundLines();
        // Set back in every round, because the import before has left the types of its own format.
        m_sections.m_nGroundOffsetType = 1;
        m_sections.m_nGroundHeightType = 0;
        // The start line counts for formats 3, 5 and 6 only; formats 7 and 8 read from the top.
        AnswerImport(FixturePath(c.fixture), CDataInSetDlg::SeparatorComma, 1, {}, c.format);
        m_view.OnCommand(CDataView::IDC_IMPORT);
        Rows expected = c.rows;
        expected.push_back({"", "", "", ""});
        EXPECT_EQ(GridRows(4), expected);
        EXPECT_EQ(Types(), c.types);
    }
}

TEST_F(GroundLineImport, RefusedFileNamesItsLineAndChangesNothing)
{
    // Each format counts its lines from the top of the file in the message, whatever lines make up
    // one section. The types must stay at (0, 2) even for formats such as 8 and 3, which change
    // them on success.
    struct Case {
        const char* fixture;
        int format;
        const char* message;
    } cases[] = {
        {"bad_number_f6.txt", 6, "文件第2行数据有误：“abc”不是数字。\n未导入任何数据。"},
        {"bad_unpaired_f5.txt", 5, "文件第2行数据有误：平距与高差不成对。\n未导入任何数据。"},
        {"bad_unpaired_f6.txt", 6, "文件第1行数据有误：平距与高差不成对。\n未导入任何数据。"},
        {"bad_unpaired_f8.hdm", 8, "文件第2行数据有误：平距与高差不成对。\n未导入任何数据。"},
        {"bad_xyz_count_f3.txt", 3, "文件第2行数据有误：三维坐标个数不是3的倍数。\n未导入任何数据。"},
        {"bad_number_f7.hdm", 7, "文件第3行数据有误：“x5”不是数字。\n未导入任何数据。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        Responder().ClearEvents();
        AnswerImport(FixturePath(c.fixture), CDataInSetDlg::SeparatorComma, 1, {}, c.format);
        m_view.OnCommand(CDataView::IDC_IMPORT);
        EXPECT_EQ(Responder().Messages(), std::vector<CString>{c.message});
        EXPECT_EQ(m_view.m_List.GetRowCount(), 1);
        EXPECT_EQ(Types(), std::make_pair(0, 2));
        EXPECT_FALSE(m_doc.IsModified());
    }
}

// Appending under other types would change what the rows already there mean.
TEST_F(GroundLineImport, AppendingUnderOtherTypesIsRefused)
{
    // The typed row is held under the types (0, 2), while a format 8 file brings (1, 1). Its 5;11
    // would be read differently after the types changed, so yes to appending ends in a refusal.
    LayOutGroundLines({{"0", "10", "5;11", ""}});
    Responder().AnswerMessageBox(IDYES, "当前表格中已有数据");
    AnswerImport(FixturePath("dmx_weidi.hdm"), CDataInSetDlg::SeparatorComma, 1, {}, 8);
    m_view.OnCommand(CDataView::IDC_IMPORT);
    // The question about the existing data is in the list as well, so the refusal is looked for at
    // the end.
    EXPECT_EQ(Responder().Messages().back(),
              "表格中已有的地面线数据格式与导入格式不同，请按“否”清空后导入，或先用“转换”统一格式。");
    EXPECT_EQ(GridRows(4), (Rows{{"0", "10", "5;11", ""}, {"", "", "", ""}}));
    EXPECT_EQ(Types(), std::make_pair(0, 2));
}

TEST_F(GroundLineImport, ConstructionLineSetBeyondTheSetsImportsWithoutTypes)
{
    // Five sets have the numbers 0 to 4, so the key with 7 names a table without a pair of types.
    // The two sections of the file must still come in, and the loop checks that their types were
    // not written into one of the five sets or into the ground lines.
    m_sections.m_arShgX.SetSize(5);
    AcceptAnyStore("HDM_FQSHGX7");
    LayOut("HDM_FQSHGX7", {"桩号", "中桩高程", "左施工线", "右施工线"});
    AnswerImport(FixturePath("dmx_weidi.hdm"), CDataInSetDlg::SeparatorComma, 1, {}, 8);
    m_view.OnCommand(CDataView::IDC_IMPORT);
    EXPECT_EQ(m_view.m_List.GetRowCount(), 3);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(std::make_pair(m_sections.m_arShgX[i].m_nOffsetType, m_sections.m_arShgX[i].m_nHeightType),
                  std::make_pair(0, 2));
    EXPECT_EQ(Types(), std::make_pair(0, 2));
}

// The import and the conversion find a key's pair here; the set number is read as the data kinds
// read it, so a key that shows a set's table reaches that set's pair.
TEST_F(GroundLineImport, KeysNameThePairOfTheSetTheirTableShows)
{
    // The expected values are addresses of elements in this array, so it has to get its size
    // before they are taken and must not be resized afterwards.
    m_sections.m_arShgX.SetSize(5);
    using Pair = std::pair<int*, int*>;
    const auto setPair = [this](int set) {
        return Pair{&m_sections.m_arShgX[set].m_nOffsetType, &m_sections.m_arShgX[set].m_nHeightType};
    };
    // A key without a number means set 0, blanks before the number are skipped and letters after
    // it are ignored. With five sets, 5 and -1 are out of range and give two null pointers.
    // 4294967296 is 2 to the 32nd: cut to 32 bits it would become 0 and wrongly reach the first
    // set.
    const std::pair<const char*, Pair> cases[] = {
        {"HDM_DMX", {&m_sections.m_nGroundOffsetType, &m_sections.m_nGroundHeightType}},
        {"HDM_FQSHGX3", setPair(3)},
        {"HDM_FQSHGX", setPair(0)},
        {"HDM_FQSHGX 2", setPair(2)},
        {"HDM_FQSHGX4x", setPair(4)},
        {"HDM_FQSHGX5", {}},
        {"HDM_FQSHGX-1", {}},
        {"HDM_FQSHGX4294967296", {}},
        {"PMZD_KZD", {}},
    };
    for (const auto& [key, pair] : cases) {
        SCOPED_TRACE(key);
        const CGroundLineTypes types = GroundLineTypesOf(key);
        EXPECT_EQ(Pair(types.offset, types.height), pair);
    }
}

TEST_F(GroundLineImport, CoordinateFormatsNeedThePlanBeforeAnything)
{
    // The grid already holds a row, so a question about it would appear among the messages. The
    // exact list below therefore also checks that the missing plan is reported before that
    // question is asked.
    LayOutGroundLines({{"0", "10", "5;11", ""}});
    AnswerImport(FixturePath("pts_auto.csv"), CDataInSetDlg::SeparatorComma, 1, {1, 2, 3, 4}, 2);
    m_view.OnCommand(CDataView::IDC_IMPORT);
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"请先输入平面设计线数据"});
    EXPECT_EQ(m_view.m_List.GetRowCount(), 2);
    EXPECT_EQ(Types(), std::make_pair(0, 2));
}

// Sections from points: stations within the tolerance, each side from the centre outwards, the
// centre taken from a point near it or interpolated between the nearest two.
TEST_F(GroundLineImport, PointListsFormSections)
{
    // Needed for the projected points, as format 2 is refused without a plan.
    ComputeStraightPlan(m_line);
    // The centre between (-2, 100) and (3, 101) is 100 + 2/5 = 100.4. By projection, the points at
    // 1.0 and 1.5 form a section at their mean 1.25, with elevation 10.0 + 1.5/2.0 * 0.2 = 10.15.
    // The point at 1.7 is 0.2 from 1.5 but 0.7 from 1.0, above the tolerance of 0.5, so it starts
    // its own section; with a right side alone there is nothing to interpolate and its centre
    // stays empty.
    struct Case {
        const char* name;
        CString path;
        int format;
        std::vector<int> columns;
        Rows rows;
    } cases[] = {
        {"offset and elevation", FixturePath("offset_elev.csv"), 4, {1, 2, 3},
         {{"1500.000", "10.8", "5;11.2|10;11.5", "6;10.6"}}},
        {"interpolated centre", WriteFile("f4.csv", "100,-2,100\n100,3,101\n"), 4, {1, 2, 3},
         {{"100.000", "100.400", "2;100", "3;101"}}},
        {"equal distances, the right is the centre", WriteFile("f4tie.csv", "10,-0.1,5\n10,0.1,6\n"), 4,
         {1, 2, 3}, {{"10.000", "6", "0.1;5", ""}}},
        {"stations as attributes", FixturePath("pts_attr.csv"), 1, {1, 2, 3, 4, 5},
         {{"5.000", "10.0", "5;-3;10.1", "5.15;4;10.3"},
          {"5.250", "10.700", "5.25;-2;10.6", "5.25;2;10.8"}}},
        {"stations by projection", FixturePath("pts_auto.csv"), 2, {1, 2, 3, 4},
         {{"1.250", "10.150", "1.0;-1.5;10.0", "1.5;0.5;10.2"}, {"1.700", "", "", "1.7;2.0;10.4"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayOutGroundLines();
        // AnswerImport does not set the station tolerance, so the dialog is answered here
        // directly. Separator and start line stay at the dialog's own values. Capturing by
        // reference works because the command runs within the same round of the loop, while c is
        // alive.
        Responder().AnswerDialog<CDataInSetDlg>(IDOK, [&](CDataInSetDlg& dialog) {
            dialog.m_strFile = c.path;
            dialog.m_nFormat = c.format;
            dialog.m_dStationTol = 0.5;
            dialog.m_aColMap.RemoveAll();
            dialog.m_aColMap.Add(0);
            for (int n : c.columns)
                dialog.m_aColMap.Add(n);
            // Ends as OK would, past the dialog's own checks, which its tests cover.
            dialog.EndDialog(IDOK);
        });
        m_view.OnCommand(CDataView::IDC_IMPORT);
        Rows expected = c.rows;
        expected.push_back({"", "", "", ""});
        EXPECT_EQ(GridRows(4), expected);
    }
}

TEST_F(GroundLineImport, CheckGroupsGatherPointsAroundTheirMeanStation)
{
    ComputeStraightPlan(m_line);
    AcceptAnyStore("HDM_CHQWJC");
    LayOut("HDM_CHQWJC", {"桩号", "实测数据"});
    AnswerImport(FixturePath("pts_auto.csv"), CDataInSetDlg::SeparatorComma, 1, {1, 2, 3, 4}, 2);
    m_view.OnCommand(CDataView::IDC_IMPORT);
    // This table gathers all three points into one row, where the section table made two sections
    // of the same file. The station is the mean (1.0 + 1.5 + 1.7) / 3 = 1.4.
    ASSERT_EQ(m_view.m_List.GetRowCount(), 2);
    EXPECT_EQ(m_view.m_List.GetCellText(0, 1), "1.400");
    // The second byte of this name is 0x7C, the code of '|', which also parts the points within
    // the cell. Code that cuts the text byte by byte would split the name in two; the name has to
    // come through whole.
    const std::string trailByteName = CString("\xB0\x7C").str();
    EXPECT_EQ(m_view.m_List.GetCellText(0, 2).str(),
              CString("点1").str() + ";1.0;-1.5;10.0|" + trailByteName + "2;1.5;0.5;10.2|P3;1.7;2.0;10.4");
}

TEST_F(GroundLineImport, UnplaceablePointsAreImportedOnlyWhenConfirmed)
{
    const CString path = WriteFile("f4drop.csv", "100,-2,100\n100,3\n");
    for (int answer : {IDNO, IDYES}) {
        Responder().AnswerMessageBox(answer, "有1个点无法导入（如文件第2行：平距、高程不全）");
        AnswerImport(path, CDataInSetDlg::SeparatorComma, 1, {1, 2, 3}, 4);
        m_view.OnCommand(CDataView::IDC_IMPORT);
        EXPECT_EQ(m_view.m_List.GetRowCount(), answer == IDNO ? 1 : 2);
    }
}

// Each import with a file that one damage spoils, into the kind's own layout: the message names
// the file's line, and the grid, the model and the document stay as they were.
TEST_F(ImportCommand, ADamageIsNamedByItsFileLineAndTakesNothing)
{
    // The plan and one stored section give the ground-line table something to lose. A refusal that
    // came after the grid was emptied would show up as a missing row.
    ComputeStraightPlan(m_line);
    CHdm::CStrDmx section;
    section.m_strStation = "50";
    section.m_strCenterElev = "10";
    section.m_strGroundL = "5;11";
    m_sections.m_arDmx.Add(section);
    // One byte of a two-byte character. Put at the very end of the file, it looks like a file
    // whose copying broke off.
    const std::string cutCharacter = CString("地").str().substr(0, 1);
    struct Case {
        const char* name;
        const char* key;
        int format;
        std::vector<int> columns;
        std::string bytes;
        const char* message;
    };
    const Case cases[] = {
        {"format 5, a centre of letters", "HDM_DMX", 5, {}, "100,10.5\n3,0.5\n5,-0.3\n120,abc\n2,0.1\n\n",
         "文件第4行数据有误：“abc”不符合“中桩高程”列的输入要求。"},
        {"format 5, an empty line after a left side", "HDM_DMX", 5, {},
         "100,10.5\n3,0.5,4,0.2\n\n5,-0.3,6,-0.5\n120,11\n2,0.1\n\n",
         "文件第4行数据有误：桩号行只应有桩号和中桩高程两项数据。"},
        {"format 5, a station going back", "HDM_DMX", 5, {}, "100,10.5\n3,0.5\n5,-0.3\n80,11\n2,0.1\n\n",
         "文件第4行数据有误：桩号“80”小于前一断面的桩号“100”。"},
        {"format 5, a station of letters", "HDM_DMX", 5, {}, "abc,10.5\n3,0.5\n5,-0.3\n",
         "文件第1行数据有误：“abc”不符合“中桩桩号”列的输入要求。"},
        {"format 4, a station of letters", "HDM_DMX", 4, {1, 2, 3}, "100,-2,100\nabc,3,101\n",
         "文件第2行数据有误：“abc”不符合“中桩桩号”列的输入要求。"},
        {"format 4, a letter inside a station", "HDM_DMX", 4, {1, 2, 3}, "K0+04x0,-2,100\n",
         "文件第1行数据有误：“K0+04x0”不符合“中桩桩号”列的输入要求。"},
        {"format 6, a station of letters", "HDM_DMX", 6, {}, "100,-5,1.2,0,100\nabc,-5,1.2,0,100,4,0.8\n",
         "文件第2行数据有误：“abc”不符合“中桩桩号”列的输入要求。"},
        {"format 6, a centre with a letter", "HDM_DMX", 6, {}, "100,-5,1.2,0,1OO\n",
         "文件第1行数据有误：“1OO”不是数字。"},
        {"format 3, a station line with a side's values", "HDM_DMX", 3, {},
         "100,10.5\n1,2,3\n4,5,6\n7,8,9,1\n", "文件第4行数据有误：桩号行只应有桩号和中桩高程两项数据。"},
        {"format 7, a station of letters", "HDM_DMX", 7, {}, "BEGIN,0.000:5\n0,10.8\nBEGIN,K0+0a0:5\n0,10.9\n",
         "文件第3行数据有误：“K0+0a0”不符合“中桩桩号”列的输入要求。"},
        {"format 8, a station of letters", "HDM_DMX", 8, {}, "abc\n1 2.0 0.5\n1 4.0 0.3\n",
         "文件第1行数据有误：“abc”不符合“中桩桩号”列的输入要求。"},
        {"format 0, a row cut short", "PMZD_ZDMDMX", 0, {1, 2}, "100,1200.5\n200\n300,1201\n",
         "文件第2行数据有误：该行只有1项数据，应有2项，数据不全。"},
        {"format 0, a character cut at the end", "PMZD_ZDMDMX", 0, {1, 2}, "100,1200.5\n200,1" + cutCharacter,
         "文件第2行数据有误：该行末尾的汉字不完整，文件可能被截断。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_view.ShowDataType("");
        m_view.ShowDataType(c.key);
        m_doc.SetModifiedFlag(FALSE);
        // Taken after the table is shown, so it holds what the import finds. The ground-line table
        // has the stored section and the blank row, which brings the question; PMZD_ZDMDMX has the
        // blank row alone and is not asked about.
        const Rows before = GridRows(4);
        const int sections = m_sections.m_arDmx.GetSize();
        Responder().ClearEvents();
        // Replacing is chosen: a refused file still leaves the rows there were.
        if (before.size() > 1)
            Responder().AnswerMessageBox(IDNO, "当前表格中已有数据");
        AnswerImport(WriteFile("damaged.txt", c.bytes), CDataInSetDlg::SeparatorComma, 1, c.columns, c.format);
        m_view.OnCommand(CDataView::IDC_IMPORT);
        // The question may stand before the refusal, hence the last message. The closing sentence
        // is common to all cases and is added here instead of in the table.
        EXPECT_EQ(Responder().Messages().back(), CString(c.message) + "\n未导入任何数据。");
        EXPECT_EQ(GridRows(4), before);
        EXPECT_EQ(m_sections.m_arDmx.GetSize(), sections);
        EXPECT_FALSE(m_doc.IsModified());
    }
}

// Other programs pad their files with lines of blanks: such a line is passed over as an empty one,
// wherever the import starts, and the lines after it keep their numbers in a refusal.
TEST_F(ImportCommand, LinesOfBlanksAreNoRowsFromEveryStartLine)
{
    ComputeStraightPlan(m_line);
    const std::string pad = "   \n\n \t \n";
    struct Case {
        const char* name;
        const char* key;
        int format;
        std::vector<int> columns;
        std::string bytes;
        // The start lines to import from, each with the rows it must give, without the blank last
        // row.
        std::vector<std::pair<int, Rows>> fromLine;
        const char* message;  // null: imported
    };
    using Row = std::vector<std::string>;
    const Rows fromP2 = {{"P2", "10", "0", "1"}, {"P3", "0", "10", "1"}, {"P4", "10", "10", "2"}};
    Rows fromP1 = {{"P1", "0", "0", "1"}};
    fromP1.insert(fromP1.end(), fromP2.begin(), fromP2.end());
    const Row section100 = {"100", "10", "5;1.2", ""};
    const Row section120 = {"120", "11", "5;1.3", "4;0.8"};
    // Here 5;1.2 is on the right, unlike in section100. The blank line directly after the station
    // line takes the place of the left side, so the values that follow are the right side. A blank
    // line after both sides is just passed over.
    const Rows threeLines = {{"100", "10", "", "5;1.2"}, section120};
    const Case cases[] = {
        {"terrain points", "TIN_PT_1", 0, {1, 2, 3, 4}, "P1,0,0,1\n" + pad + "P2,10,0,1\nP3,0,10,1\nP4,10,10,2\n  ",
         {{1, fromP1}, {2, fromP2}, {3, fromP2}, {4, fromP2}, {5, fromP2}}, nullptr},
        {"terrain points, a short line after the blanks", "TIN_PT_1", 0, {1, 2, 3, 4}, "P1,0,0,1\n" + pad + "P2,10,0,1\nP3,0\n",
         {{1, {}}, {2, {}}}, "文件第6行数据有误：该行只有2项数据，应有4项，数据不全。\n未导入任何数据。"},
        {"ground lines, one line a section", "HDM_DMX", 6, {}, "100,-5,1.2,0,10\n" + pad + "120,-5,1.3,0,11,4,0.8\n\t",
         {{1, {section100, section120}}, {2, {section120}}, {4, {section120}}}, nullptr},
        {"ground lines, offset and elevation points", "HDM_DMX", 4, {1, 2, 3},
         "100,-5,1.2\n" + pad + "100,0,10\n \n120,-5,1.3\n120,0,11\n120,4,0.8\n",
         {{1, {{"100.000", "10", "5;1.2", ""}, {"120.000", "11", "5;1.3", "4;0.8"}}},
          {2, {{"100.000", "10", "", ""}, {"120.000", "11", "5;1.3", "4;0.8"}}},
          {6, {{"120.000", "11", "5;1.3", "4;0.8"}}}},
         nullptr},
        {"ground lines, a station line and its two side lines", "HDM_DMX", 5, {},
         pad + "100,10\n \t\n5,1.2\n \n120,11\n5,1.3\n4,0.8\n\t",
         {{1, threeLines}, {2, threeLines}, {4, threeLines}}, nullptr},
        {"ground lines, CASS sections read from the top", "HDM_DMX", 7, {},
         "BEGIN,100:3\n" + pad + "-5,1.2\n  \n0,10\nNEXT\nBEGIN,120:3\n-5,1.3\n0,11\n\t\n4,0.8\n",
         {{1, {section100, section120}}}, nullptr},
    };
    for (const Case& c : cases) {
        for (const auto& [startLine, rows] : c.fromLine) {
            SCOPED_TRACE(std::string(c.name) + " from line " + std::to_string(startLine));
            // Both arrays are emptied before the table is shown again. Otherwise the rows from the
            // previous start line would return and bring the question about existing data.
            m_sections.m_arTinPt[0].RemoveAll();
            m_sections.m_arDmx.RemoveAll();
            m_view.ShowDataType("");
            m_view.ShowDataType(c.key);
            Responder().ClearEvents();
            AnswerImport(WriteFile("padded.txt", c.bytes), CDataInSetDlg::SeparatorComma, startLine, c.columns,
                         c.format);
            m_view.OnCommand(CDataView::IDC_IMPORT);
            EXPECT_EQ(Responder().Messages(), c.message ? std::vector<CString>{c.message} : std::vector<CString>{});
            Rows expected = rows;
            expected.push_back({"", "", "", ""});
            EXPECT_EQ(GridRows(4), expected);
        }
    }
}

// A file that reads whole as UTF-8 is taken as UTF-8, with a byte-order mark or without; any
// other as GBK.
TEST_F(ImportCommand, AUtf8FileGivesTheRowsItsGbkTwinGives)
{
    const std::string gbk = ReadFileBytes(FixturePath("table_kzd.csv"));
    const std::string utf8 = GbkToUtf8(gbk);
    // If the fixture were plain ASCII, its UTF-8 form would be the same bytes and the comparison
    // below would say nothing.
    ASSERT_NE(utf8, gbk);
    std::vector<std::vector<std::string>> imported;
    for (const std::string& bytes : {gbk, utf8, "\xEF\xBB\xBF" + utf8}) {
        LayOutControlPoints();
        AnswerImport(WriteFile("points.csv", bytes), CDataInSetDlg::SeparatorComma, 2, {1, 2, 3, 4, 5});
        m_view.OnCommand(CDataView::IDC_IMPORT);
        // Checks one name against a known text. Comparing the three imports with each other would
        // still pass if all of them were garbled in the same way.
        EXPECT_EQ(m_view.m_List.GetCellText(1, 1).str(), kControlPointName);
        // The GBK file comes first and its rows become the measure for the two UTF-8 ones.
        if (imported.empty())
            imported = GridRows();
        EXPECT_EQ(GridRows(), imported);
    }
}

// 3-D points straight into the terrain model, past the grid.
class TerrainImport : public ImportCommand {
protected:
    // The point (7, 7, 7) marks the old model. A successful import must replace it, and a refused
    // one must leave it as the single point. Terrain 0 is the model that goes with TIN_PT_1.
    void SetUp() override
    {
        ImportCommand::SetUp();
        AcceptAnyStore("TIN_PT_1");
        LayOut("TIN_PT_1", {"点号", "X", "Y", "高程", "属性"});
        m_sections.m_tin[0].Clear(0);
        m_sections.m_tin[0].AddPoint(7, 7, 7);
    }

    // The fields of 点号, X, Y, H and 属性 in columns, 0 for none.
    void Import(const CString& path, int startLine, int filterSpacing = 0, std::vector<int> columns = {1, 1, 2, 3},
                int separator = CDataInSetDlg::SeparatorComma)
    {
        Responder().AnswerDialog<CDataInSetDlg>(IDOK, [=](CDataInSetDlg& dialog) {
            dialog.m_strFile = path;
            dialog.m_nSeparator = separator;
            dialog.m_nStartRow = startLine;
            dialog.m_bDirectTin = TRUE;
            dialog.m_bFilter = filterSpacing > 0;
            dialog.m_nFilterInterval = filterSpacing;
            dialog.m_aColMap.RemoveAll();
            dialog.m_aColMap.Add(0);
            for (int n : columns)
                dialog.m_aColMap.Add(n);
            // Ends as OK would, past the dialog's own checks, which its tests cover.
            dialog.EndDialog(IDOK);
        });
        m_view.OnCommand(CDataView::IDC_IMPORT);
    }

    // Points come in the order of the model, and the tests compare them as lists, so the import
    // must also keep the order of the file.
    std::vector<std::vector<double>> ModelPoints() const
    {
        std::vector<std::vector<double>> points;
        const CArray<CVertex>& vertices = m_sections.m_tin[0].GetPoints();
        for (int i = 0; i < vertices.GetSize(); ++i)
            points.push_back({vertices[i].x, vertices[i].y, vertices[i].z});
        return points;
    }
};

TEST_F(TerrainImport, LinesWithAllThreeCoordinatesBecomeThePoints)
{
    Responder().AnswerMessageBox(IDYES, "有1个点无法导入（如文件第3行：三维坐标不全），按“是”导入其余的点");
    Import(FixturePath("terrain_xyz.txt"), 2);
    // The 40-digit X is read from its first 30 characters.
    EXPECT_EQ(ModelPoints(), (std::vector<std::vector<double>>{
                                 {100, 200, 10.5}, {101, 202, 11}, {103, 203, 12}}));
    // The direct import leaves the grid with its blank row, and it does not mark the document as
    // modified.
    EXPECT_EQ(m_view.m_List.GetRowCount(), 1);
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(TerrainImport, RefusedOrEmptyFileLeavesTheModel)
{
    // The events are not cleared between these imports, so the messages below are in the order of
    // the calls. A line without all its coordinates is refused outright when the file has no other
    // point, as in short.txt, but is asked about when good points remain, as in cut.txt. An
    // unreadable or far too large value refuses the file in either case.
    Import(FixturePath("bad_number_terrain.txt"), 1);
    Import(WriteFile("none.txt", "\n\r\n"), 1);
    Import(WriteFile("short.txt", "1,2\n"), 1);
    Import(WriteFile("far.txt", "1,2,3\n1e300,2,3\n"), 1);
    // The point that is asked about is not taken when the answer is no.
    Responder().AnswerMessageBox(IDNO, "有1个点无法导入（如文件第2行：三维坐标不全）");
    Import(WriteFile("cut.txt", "1,2,3\n4,5\n6,7,8\n"), 1);
    EXPECT_EQ(Responder().Messages(),
              (std::vector<CString>{"文件第2行数据有误：“2O1”不是数字。\n未导入任何数据。",
                                    "未读入有效三维点，请先设置并预览正确再导入",
                                    "文件第1行数据有误：三维坐标不全。\n未导入任何数据。",
                                    "文件第2行数据有误：“1e300”超出范围。\n未导入任何数据。",
                                    "有1个点无法导入（如文件第2行：三维坐标不全），按“是”导入其余的点，按“否”不导入。"}));
    EXPECT_EQ(ModelPoints(), (std::vector<std::vector<double>>{{7, 7, 7}}));
}

TEST_F(TerrainImport, FilterKeepsPointsFartherThanTheSpacingAndOnePerCell)
{
    // The spacing is measured along each axis: (5, 3) is 5.83 m from the first point, yet neither
    // difference exceeds 5 and it is dropped. With cells of 2 m from -6, the points -5.5 and -4.1
    // give 0.25 and 0.95, the same cell, so one stays. From 4, the points 5.5 and 6.9 give 0.75
    // and 1.45, two cells. Both stay although 1.4 m apart, as the point just before the later one
    // is far away.
    struct Case {
        const char* name;
        int spacing;
        const char* file;
        std::vector<std::vector<double>> kept;
    } cases[] = {
        {"spacing", 5, "0,0,1\n5,3,1\n5.01,0,1\n", {{0, 0, 1}, {5.01, 0, 1}}},
        // The cells start a metre below the whole metres of the smallest X: -6 and 4.
        {"negative origin", 2, "-5.5,0,1\n100,100,1\n-4.1,0.5,1\n", {{-5.5, 0, 1}, {100, 100, 1}}},
        {"positive origin", 2, "5.5,0,1\n100,100,1\n6.9,0.5,1\n", {{5.5, 0, 1}, {100, 100, 1}, {6.9, 0.5, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The model is not reset between the cases, since every successful import replaces all its
        // points.
        Import(WriteFile("filter.txt", c.file), 1, c.spacing);
        EXPECT_EQ(ModelPoints(), c.kept);
    }
}

// The triangles of a triangulation of n points over their hull, h of them on its boundary:
// 2n - h - 2. A point lies on the boundary when a line through it and another point has every
// point on one side.
int HullTriangleCount(const std::vector<std::vector<double>>& points)
{
    // For the 4 by 3 grid of points used below, n is 12 and 10 of them are on the boundary, which
    // gives 24 - 10 - 2 = 12 triangles, two for each of the 6 squares. The points must differ in
    // plan and not all lie on one line. The three nested loops are acceptable for a handful of
    // points.
    const int n = static_cast<int>(points.size());
    int boundary = 0;
    for (const auto& p : points) {
        bool onBoundary = false;
        for (const auto& q : points) {
            // Compared by address, so a point is left out as its own partner. Paired with itself
            // it would give 0 for every side and pass as a boundary point.
            if (&q == &p)
                continue;
            int left = 0, right = 0;
            for (const auto& r : points) {
                // Positive when r is to the left of the line from p to q, negative to the right
                // and 0 on it. Points on the line count for neither side, so a point in the middle
                // of a hull edge is on the boundary too.
                const double side = (q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0]);
                left += side > 0;
                right += side < 0;
            }
            onBoundary = onBoundary || left == 0 || right == 0;
        }
        boundary += onBoundary;
    }
    return 2 * n - boundary - 2;
}

// Every kind of file the import takes, into the point table as the program lays it out: the
// points, every message and question, and the model built of them. A cut last line is asked about
// as any incomplete line is; before, it refused the file.
TEST_F(TerrainImport, TheLaidOutTableTakesEachFileWhole)
{
    // The table as the program lays it out has columns with input rules. A bad value is therefore
    // refused in the name of its column, as with 1e5 in X, where the plain layout from SetUp gives
    // a message about the number itself.
    m_view.ShowDataType("");
    m_view.ShowDataType("TIN_PT_1");
    using Points = std::vector<std::vector<double>>;
    std::string cass = "点号,编码,Y,X,H\r\n";
    Points grid;
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 4; ++i) {
            const double x = 3500000 + 10 * i, y = 500000 + 10 * j, h = 100 + i + j / 10.0;
            // The line break is put before each row except the first, whose break comes with the
            // header, so the file ends without one. Y is written before X, as the header says, and
            // the columns {1, 4, 3, 5, 2} bring them back into the order of the table.
            cass += (j > 0 || i > 0 ? "\r\n" : "") + ("P" + std::to_string(4 * j + i) + ",地面,")
                    + FormatDouble(y, 3).str() + "," + FormatDouble(x, 3).str() + "," + FormatDouble(h, 3).str();
            grid.push_back({x, y, h});
        }
    }
    const std::string square = "0,0,1\n10,0,1\n0,10,1\n10,10,1";
    const Points squarePoints = {{0, 0, 1}, {10, 0, 1}, {0, 10, 1}, {10, 10, 1}};
    // A line of tabs alone counts as empty and raises no question. A point 0.00005 from an earlier
    // one is the same place in plan, so the first elevation stays and a message tells of it. In
    // the cut file, "20,20,1" has all its coordinates, but the half character behind it still
    // takes the line out; with no other point in the file this becomes a refusal.
    struct Case {
        const char* name;
        std::string bytes;
        int startLine;
        std::vector<int> columns;
        int separator;
        int spacing;
        const char* question;               // answered 是
        std::vector<CString> messages;
        Points points;                      // empty: the model is kept
    } cases[] = {
        {"a field book's name,code,Y,X,H after a header, CR LF, no last break", cass, 2,
         {1, 4, 3, 5, 2}, CDataInSetDlg::SeparatorComma, 0, nullptr, {}, grid},
        {"tabs, a lone CR, empty lines, signs, points at either end and blanks about a number",
         "0\t0\t1\r+10\t.5\t2.\r\n\r\n\t\t\n5.\t 20 \t-3\n-7.25\t8\t0", 1, {0, 1, 2, 3, 0},
         CDataInSetDlg::SeparatorTab, 0, nullptr, {}, {{0, 0, 1}, {10, 0.5, 2}, {5, 20, -3}, {-7.25, 8, 0}}},
        {"coordinates beyond 1e8, read the long way", "123456789.5,0,1\n123456799.5,0,1\n123456789.5,10,1\n123456799.5,10.5,1\n",
         1, {0, 1, 2, 3, 0}, CDataInSetDlg::SeparatorComma, 0, nullptr, {},
         {{123456789.5, 0, 1}, {123456799.5, 0, 1}, {123456789.5, 10, 1}, {123456799.5, 10.5, 1}}},
        {"a repeat of another elevation", "0,0,1\n10,0,1\n0,10,1\n0.00005,10,2\n10,10,1\n", 1, {0, 1, 2, 3, 0},
         CDataInSetDlg::SeparatorComma, 0, nullptr,
         {"有1个三维点与前面的点平面位置相同（X、Y相差小于0.0001）而高程不同，已采用先出现的点的高程。"}, squarePoints},
        {"thinned at 5 m", "0,0,1\n3,1,1\n20,0,1\n0,20,1\n20,20,1\n", 1, {0, 1, 2, 3, 0},
         CDataInSetDlg::SeparatorComma, 5, nullptr, {}, {{0, 0, 1}, {20, 0, 1}, {0, 20, 1}, {20, 20, 1}}},
        {"a UTF-8 file with a byte-order mark", "\xEF\xBB\xBF" + GbkToUtf8("点号,X,Y,H\n甲,0,0,1\n乙,10,0,1\n丙,0,10,1\n"), 2,
         {1, 2, 3, 4, 0}, CDataInSetDlg::SeparatorComma, 0, nullptr, {}, {{0, 0, 1}, {10, 0, 1}, {0, 10, 1}}},
        {"an incomplete line", "0,0,1\n10,0\n10,0,1\n0,10,1\n", 1, {0, 1, 2, 3, 0}, CDataInSetDlg::SeparatorComma, 0,
         "有1个点无法导入（如文件第2行：三维坐标不全）",
         {"有1个点无法导入（如文件第2行：三维坐标不全），按“是”导入其余的点，按“否”不导入。"},
         {{0, 0, 1}, {10, 0, 1}, {0, 10, 1}}},
        {"a last line cut inside a character", square + "\n20,20,1,\xB5", 1, {0, 1, 2, 3, 0},
         CDataInSetDlg::SeparatorComma, 0, "有1个点无法导入（如文件第5行：该行末尾的汉字不完整",
         {"有1个点无法导入（如文件第5行：该行末尾的汉字不完整，文件可能被截断），按“是”导入其余的点，按“否”不导入。"},
         squarePoints},
        {"nothing but a cut line", "20,20,1,\xB5", 1, {0, 1, 2, 3, 0}, CDataInSetDlg::SeparatorComma, 0, nullptr,
         {"文件第1行数据有误：该行末尾的汉字不完整，文件可能被截断。\n未导入任何数据。"}, {}},
        {"an exponent", "0,0,1\n1e5,0,1\n", 1, {0, 1, 2, 3, 0}, CDataInSetDlg::SeparatorComma, 0, nullptr,
         {"文件第2行数据有误：“1e5”不符合“X”列的输入要求。\n未导入任何数据。"}, {}},
        {"beyond every column's limit", "0,0,1\n0,1000000001,1\n", 1, {0, 1, 2, 3, 0}, CDataInSetDlg::SeparatorComma,
         0, nullptr, {"文件第2行数据有误：“1000000001”不符合“Y”列的输入要求。\n未导入任何数据。"}, {}},
        {"full-width digits", "0,0,１\n", 1, {0, 1, 2, 3, 0}, CDataInSetDlg::SeparatorComma, 0, nullptr,
         {"文件第1行数据有误：“１”不符合“H”列的输入要求。\n未导入任何数据。"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts again from the marker point and a model flagged as not built, because
        // the case before may have replaced both.
        m_sections.m_tin[0].Clear(0);
        m_sections.m_tin[0].AddPoint(7, 7, 7);
        m_sections.m_bTinBuilt[0] = 0;
        Responder().ClearEvents();
        // Scripted just for the cases that are asked something. The question also has to appear in
        // the list of messages, which is compared whole.
        if (c.question)
            Responder().AnswerMessageBox(IDYES, c.question);
        Import(WriteFile("points.txt", c.bytes), c.startLine, c.spacing, c.columns, c.separator);
        EXPECT_EQ(Responder().Messages(), c.messages);
        if (c.points.empty()) {
            EXPECT_EQ(ModelPoints(), (Points{{7, 7, 7}}));
            EXPECT_FALSE(m_sections.m_bTinBuilt[0]);
            // The checks below apply to a built model. For an empty point list HullTriangleCount
            // would return -2.
            continue;
        }
        EXPECT_EQ(ModelPoints(), c.points);
        const CTin& tin = m_sections.m_tin[0];
        CString fault;
        EXPECT_TRUE(tin.CheckInvariants(&fault)) << fault;
        int triangles = 0;
        // Nodes without a triangle have a null m_pTriangle and are left out, so the sum is the
        // number of triangles and not of nodes.
        for (int i = 0; i < tin.GetNodeCount(); ++i)
            triangles += tin.GetNode(i)->m_pTriangle != nullptr;
        EXPECT_EQ(triangles, HullTriangleCount(c.points));
    }
}

// Lines ended by CR alone were once found by a search for LF to the file's end at every line:
// each kind of line end, and a mix, reads the same points in about the time CR LF takes.
TEST_F(TerrainImport, EveryKindOfLineEndScansInLinearTime)
{
    // A file of this size is about half a megabyte. Searching to its end at each of the 40000
    // lines would read some ten gigabytes, which the time limit below cannot miss, while a single
    // pass is over quickly.
    constexpr int kLines = 40000;
    m_view.ShowDataType("");
    m_view.ShowDataType("TIN_PT_1");
    // Used as a bare set of settings and not opened. The scan is called directly, so neither the
    // dialog nor the triangulation is in the measured time. The map starts with its filler, leaves
    // name and attribute unfed and takes X, Y and H from fields 1 to 3.
    CDataInSetDlg settings;
    for (int n : {0, 0, 1, 2, 3, 0})
        settings.m_aColMap.Add(n);
    settings.m_nStartRow = 1;
    // The line ends are taken in turn, so the mixed file goes CR LF, CR, LF and round again. Line
    // k follows from its number: k = 100 gives "100,3.5,9", as 100 % 97 is 3 and 100 % 13 is 9.
    const auto fileWith = [](const char* const* ends, int kinds) {
        std::string bytes;
        for (int k = 0; k < kLines; ++k)
            bytes += std::to_string(k) + "," + std::to_string(k % 97) + ".5," + std::to_string(k % 13) + ends[k % kinds];
        return bytes;
    };
    const char* const crLf[] = {"\r\n"};
    const char* const cr[] = {"\r"};
    const char* const lf[] = {"\n"};
    const char* const mixed[] = {"\r\n", "\r", "\n"};
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {{"CR LF", fileWith(crLf, 1)}, {"CR", fileWith(cr, 1)}, {"LF", fileWith(lf, 1)},
                 {"mixed", fileWith(mixed, 3)}};
    // 0 means not yet measured. The CR LF file has to stay first in the table, because its time
    // becomes the measure for the others. The fixed 0.02 s in the limit keeps very short times
    // from failing on clock noise.
    double crLfSeconds = 0.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CString path = WriteFile("scan.txt", c.bytes);
        // The best of three runs: a shared machine slows single runs now and then.
        double seconds = 1e9;
        for (int run = 0; run < 3; ++run) {
            // A new scan for each run, so the points of an earlier run cannot add to the count.
            CTerrainPointScan scan;
            CFileException error;
            const auto start = std::chrono::steady_clock::now();
            ASSERT_TRUE(ScanTerrainPointFile(path, m_view.m_List, settings, ',', scan, error));
            seconds = std::min(seconds, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            EXPECT_FALSE(scan.refusal.IsSet());
            EXPECT_EQ(scan.drops.m_nCount, 0);
            ASSERT_EQ(scan.points.GetSize(), kLines);
            // Counted and checked once, so a fault gives one failure and not up to 40000. The
            // values are whole numbers or end in .5, which doubles hold exactly, so they can be
            // compared for equality.
            int wrong = 0;
            for (int k = 0; k < kLines; ++k)
                wrong += scan.points[k].x != k || scan.points[k].y != k % 97 + 0.5 || scan.points[k].z != k % 13;
            EXPECT_EQ(wrong, 0);
        }
        if (crLfSeconds == 0.0)
            crLfSeconds = seconds;
        else
            EXPECT_LT(seconds, 3 * crLfSeconds + 0.02);
    }
}

TEST_F(TerrainImport, TooManyCellsOfferALargerSpacing)
{
    // The two points span 100000 m each way. At 2 m that is 50000 cells a side, or 2.5 billion in
    // all; at the offered 5 m it is 20000 a side, or 400 million. Answering No gives up the import
    // and the old model stays.
    Responder().AnswerMessageBox(IDNO, "如确认无错误数据，按“是”自动将过滤的采样间隔调整到5米后继续");
    Import(WriteFile("wide.txt", "0,0,1\n100000,100000,2\n"), 1, 2);
    EXPECT_EQ(ModelPoints(), (std::vector<std::vector<double>>{{7, 7, 7}}));
}

} // namespace
