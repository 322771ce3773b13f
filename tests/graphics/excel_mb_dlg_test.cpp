// The Excel template dialog: the grids stored into the model, the column and cell read-ins from
// a scripted spreadsheet selection, choosing and importing templates, and its closing commands.

#include "app/process_objects.h"
#include "excel_template_fixture.h"
#include "graphics/excel/ui/excel_mb_dlg.h"
#include "graphics/excel/ui/excel_selection.h"
#include "inspection/ui/jc_view.h"
#include "scripted_interaction.h"

namespace {

// The spreadsheet program's selection as the test sets it.
class ScriptedSelection : public CExcelSelectionSource {
public:
    // The path the dialog asks about is ignored. An empty address counts as no selection and gives
    // FALSE, which is the state before the first Select, so a test that has selected nothing sees
    // a failed read.
    BOOL GetSelection(const CString&, CString& activeSheet, CString& address) override
    {
        activeSheet = m_sheet;
        address = m_address;
        return !m_address.IsEmpty();
    }
    // Both values stay in force for later reads until the next call, so one Select can serve a
    // column read and then a cell read.
    void Select(const char* sheet, const char* address)
    {
        m_sheet = sheet;
        m_address = address;
    }

    CString m_sheet;
    CString m_address;
};

class ExcelMbDlgTest : public ExcelTemplateTest {
protected:
    // The order matters: the template file must exist before SaveSettings writes into it, and the
    // model must be filled before LoadModel shows it. The dialog's handlers are then called
    // directly, without a modal loop.
    void SetUp() override
    {
        ExcelTemplateTest::SetUp();
        SetExcelSelectionSource(&m_selection);
        g_pJcView = &m_view;
        m_view.CreateTable(3, 6, "检测记录", TRUE);
        m_view.m_nCurCol = 3;
        // The remembered answer to the overwrite question is a global and outlives a test. Setting
        // it to -1 makes the question come up again; otherwise the IDNO left by the cell number
        // test would silence it in a later one.
        g_nCellNoOverwrite = -1;
        MakeTemplate("t.xlsx");
        SetUpModel(m_model, "t.xlsx");
        CExcelMb::CExcelTable& table = m_model.m_arrTables[0];
        table.m_strSheetName = "检测表";
        table.m_nPageRows = 40;
        table.m_nBodyFirstRow = 6;
        table.m_nBodyLastRow = 40;
        table.m_colMap.Add("B", "2");
        table.m_colMap.Add("F", "6");
        table.m_arrCells.SetSize(1);
        table.m_arrCells[0].m_strCellNo = "E5";
        table.m_arrCells[0].m_strData = "[测站X]";
        // The settings also go into t.xlsx on disk, so a copy of that file imported under another
        // name brings the sheet name 检测表 with it.
        ASSERT_TRUE(m_model.SaveSettings());
        m_dialog.OnInitDialog();
        m_dialog.LoadModel(&m_model);
    }
    // Both globals point at members of this fixture, which are destroyed after TearDown returns,
    // so they are cleared here before they can dangle.
    void TearDown() override
    {
        g_pJcView = nullptr;
        SetExcelSelectionSource(nullptr);
        ExcelTemplateTest::TearDown();
    }

    // The column and table-column texts of a grid's data rows.
    static std::vector<std::pair<CString, CString>> Rows(CListEx& grid)
    {
        std::vector<std::pair<CString, CString>> rows;
        // The last row of the grid is the blank one kept for typing and is left out: a grid of
        // three rows gives two pairs, and a grid of one row gives none.
        for (int row = 0; row + 1 < grid.GetRowCount(); ++row)
            rows.emplace_back(grid.GetCellText(row, 1), grid.GetCellText(row, 2));
        return rows;
    }
    using Rows_ = std::vector<std::pair<CString, CString>>;

    // Members are built in this order and destroyed in reverse. The data home therefore stands
    // before the view, the model and the dialog exist, and the dialog goes before the model it was
    // given by pointer.
    DataHomeScope m_dataHome;
    ScriptedSelection m_selection;
    CJcView m_view;
    CExcelMb m_model;
    CExcelMbDlg m_dialog;
};

TEST_F(ExcelMbDlgTest, LoadingShowsTheFirstTable)
{
    EXPECT_EQ(m_dialog.m_nCurTable, 0);
    EXPECT_EQ(m_dialog.m_gridTables.GetRowCount(), 2);
    EXPECT_EQ(m_dialog.m_gridTables.GetCellText(0, 2), "检测表");
    EXPECT_EQ(m_dialog.m_gridTables.GetCellText(1, 3), "0");
    EXPECT_EQ(Rows(m_dialog.m_gridColumns), (Rows_{{"B", "2"}, {"F", "6"}}));
    EXPECT_EQ(m_dialog.m_gridTables.m_arrColAttrib[2].m_arrChoices.GetSize(), 2);
    EXPECT_FALSE(m_dialog.m_bModified);

    // Moving to the second table's row makes it current.
    m_dialog.m_gridTables.SetCurCell(1, 1);
    EXPECT_EQ(m_dialog.m_nCurTable, 1);
    EXPECT_EQ(m_dialog.m_gridCells.m_arrColAttrib[2].m_arrChoices[0], "[测站X]");
    // The second table has no column entries, so only the blank row is left.
    EXPECT_EQ(m_dialog.m_gridColumns.GetRowCount(), 1);
    // With two tables the indexes are 0 and 1; 2 is the first one past the end and is refused.
    EXPECT_FALSE(m_dialog.SelectTable(2));
}

TEST_F(ExcelMbDlgTest, TypedTextIsStoredAsTheSettingsSheetHoldsIt)
{
    CListEx& cells = m_dialog.m_gridCells;
    cells.SetCellText(0, 1, "d6");
    // A half-width comma and semicolon separate entries in the settings text, so typed ones are
    // stored full-width, and the line break is dropped: ",\r\n" becomes "，" and ";" becomes "；".
    cells.SetCellText(0, 2, "X=[测站X],\r\nY=[测站Y];H");
    cells.SendNotice(CListEx::NOTIFY_DATA_CHANGED);
    m_dialog.m_gridColumns.SetCellText(1, 1, "ac");
    m_dialog.m_gridColumns.SendNotice(CListEx::NOTIFY_DATA_CHANGED);
    // The number is taken from the leading digits, so "5行" is stored as 5.
    m_dialog.m_gridTables.SetCellText(0, 3, "5行");
    m_dialog.m_gridTables.SendNotice(CListEx::NOTIFY_DATA_CHANGED);

    EXPECT_TRUE(m_dialog.m_bModified);
    const CExcelMb::CExcelTable& table = m_model.m_arrTables[0];
    EXPECT_EQ(table.m_arrCells[0].m_strCellNo, "D6");
    EXPECT_EQ(table.m_arrCells[0].m_strData, "X=[测站X]，Y=[测站Y]；H");
    EXPECT_EQ(table.m_colMap.m_arrFirst[1], "AC");
    EXPECT_EQ(table.m_nPageRows, 5);
    EXPECT_EQ(cells.GetRowCount(), 2) << "one blank row stays last";
}

TEST_F(ExcelMbDlgTest, ColumnLettersAreReadInColumnOrder)
{
    // The letter comes from the selected range and the number from the view's current column:
    // D5:D20 with column 3 gives D and 3. The entry lands between B and F, which makes row 1 the
    // current row.
    m_selection.Select("检测表", "D5:D20");
    m_dialog.OnReadColumnNo();
    EXPECT_EQ(Rows(m_dialog.m_gridColumns), (Rows_{{"B", "2"}, {"D", "3"}, {"F", "6"}}));
    EXPECT_EQ(m_dialog.m_gridColumns.GetCurRow(), 1);

    // B is already listed, so its table column changes from 2 to 5 in place and no second B row
    // appears.
    m_view.m_nCurCol = 5;
    m_selection.Select("检测表", "B7");
    m_dialog.OnReadColumnNo();
    EXPECT_EQ(Rows(m_dialog.m_gridColumns), (Rows_{{"B", "5"}, {"D", "3"}, {"F", "6"}}));
    EXPECT_EQ(m_model.m_arrTables[0].m_colMap.m_arrSecond[0], "5");
    EXPECT_TRUE(m_dialog.m_bModified);

    // A sorts before B and becomes the first row. The view is still at column 5, so A and B both
    // map to 5, which the read-in accepts without a message.
    m_selection.Select("检测表", "A1");
    m_dialog.OnReadColumnNo();
    EXPECT_EQ(Rows(m_dialog.m_gridColumns).front(), (std::pair<CString, CString>("A", "5")));
    EXPECT_TRUE(Responder().Messages().empty());
    // The template stays open in the program for the next read.
    EXPECT_EQ(m_host.GetCount(), 1);
}

TEST_F(ExcelMbDlgTest, AColumnReadIntoAnEmptyGridGoesFirst)
{
    // With no rows left there is no letter to sort against, and the new entry must still find its
    // place ahead of the blank row.
    m_dialog.m_gridColumns.SetRows(0, [](int, CStringArray&) {});
    m_selection.Select("检测表", "C3");
    m_dialog.OnReadColumnNo();
    EXPECT_EQ(Rows(m_dialog.m_gridColumns), (Rows_{{"C", "3"}}));
}

TEST_F(ExcelMbDlgTest, ReadInsTellWhatIsMissing)
{
    // The view's table was made with six columns, so 7 is no column of it. No spreadsheet
    // selection is set either at this point, and the message about the view's column is the one
    // given.
    m_view.m_nCurCol = 7;
    m_dialog.OnReadColumnNo();
    m_view.m_nCurCol = 3;
    // The current table is tied to 检测表, so a selection on Other is refused by both the column and
    // the cell read-in, each with its own message.
    m_selection.Select("Other", "D5");
    m_dialog.OnReadColumnNo();
    m_dialog.OnReadCellNo();
    // The second table has no sheet name yet. That is told first, whatever is selected in the
    // spreadsheet.
    m_dialog.m_gridTables.SetCurCell(1, 1);
    m_dialog.OnReadCellNo();
    const auto messages = Responder().Messages();
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[0], "请在本软件的表格“全站仪放样记录表”选中一列，然后在EXCEL模板文件的工作表“检测表”的表格正文中选中"
                           "相应的列，\n，再点“读入”。");
    EXPECT_EQ(messages[1], "请先在EXCEL模板文件的工作表“检测表”的表格正文中选中一列，\n然后在本软件的表格“全站仪放样记录表”"
                           "选中对应的列，再点“读入”。\n如确实无法读入，请直接填写列号。");
    EXPECT_EQ(messages[2], "请先在EXCEL模板文件的工作表“检测表”中选择要填写数据的单元格，再点“读入”。\n如确实无法读入，请"
                           "复制单元格号填写到软件中。");
    EXPECT_EQ(messages[3], "请先选择当前表格对应的模板文件中的工作表名称。");
    EXPECT_EQ(Rows(m_dialog.m_gridColumns).size(), 0u);
}

TEST_F(ExcelMbDlgTest, CellNumbersAreFoundOverwrittenOrAppended)
{
    CListEx& cells = m_dialog.m_gridCells;
    // Already listed: that row is selected and nothing changes.
    m_selection.Select("检测表", "E5:F7");
    m_dialog.OnReadCellNo();
    EXPECT_EQ(Rows(cells), (Rows_{{"E5", "[测站X]"}}));
    EXPECT_EQ(cells.GetCurRow(), 0);

    // The current row holds another number: asked once, No appends, and later conflicts append
    // without asking.
    m_selection.Select("检测表", "d5");
    // The number is upper-cased before it is compared and shown, so the selected d5 appears as D5
    // in the question. The answer No is kept in g_nCellNoOverwrite.
    Responder().AnswerMessageBox(IDNO, "即将读入的单元格号为“D5”，\n但当前行中已填写单元格号“E5”，\n按“是”覆盖，按“否”则添加到末尾。");
    m_dialog.OnReadCellNo();
    // Moving back to the E5 row sets up the same conflict again. G9 is now appended on the
    // strength of the remembered No, and the message count stays at one.
    cells.SetCurCell(0, 1);
    m_selection.Select("检测表", "G9");
    m_dialog.OnReadCellNo();
    EXPECT_EQ(Rows(cells), (Rows_{{"E5", "[测站X]"}, {"D5", ""}, {"G9", ""}}));
    EXPECT_EQ(g_nCellNoOverwrite, IDNO);
    EXPECT_EQ(Responder().Messages().size(), 1u);

    // An empty current row takes the number.
    cells.SetCurCell(3, 1);
    m_selection.Select("检测表", "H2");
    m_dialog.OnReadCellNo();
    EXPECT_EQ(Rows(cells).back().first, "H2");
    EXPECT_EQ(m_model.m_arrTables[0].m_arrCells.GetSize(), 4);
}

TEST_F(ExcelMbDlgTest, TemplatesChosenInsideLoadInPlaceAndFromOutsideAreImported)
{
    MakeTemplate("second.xlsx");
    Responder().AnswerFileDialog(Folder() + "second.xlsx");
    m_dialog.OnChooseTemplate();
    EXPECT_EQ(m_model.m_strFileName, "second.xlsx");
    // second.xlsx holds no settings of its own, so the sheet name of the previous template must
    // not linger in the table.
    EXPECT_EQ(m_model.m_arrTables[0].m_strSheetName, "");

    QTemporaryDir outside;
    const CString outsideFolder = FromQtPath(outside.path()) + "\\";
    const CString imported = outsideFolder + "t.xlsx";
    CopyFile(Folder() + "t.xlsx", imported, FALSE);
    // The name exists in the folder: No ends the command without a word.
    Responder().AnswerFileDialog(imported);
    // The expected text is only a part of the message, as the two differing fragments used for the
    // one question in the OK test also show.
    Responder().AnswerMessageBox(IDNO, "但该位置已存在同名的模板文件，继续导入将会覆盖，是否继续 ? ");
    m_dialog.OnChooseTemplate();
    EXPECT_EQ(m_model.m_strFileName, "second.xlsx");

    const CString fresh = outsideFolder + "新模板.xlsx";
    CopyFile(Folder() + "t.xlsx", fresh, FALSE);
    Responder().AnswerFileDialog(fresh);
    m_dialog.OnChooseTemplate();
    EXPECT_EQ(m_model.m_strFileName, "新模板.xlsx");
    EXPECT_TRUE(PathFileExists(Folder() + "新模板.xlsx"));
    // The settings saved into t.xlsx by SetUp travelled with the copied file and were loaded from
    // it.
    EXPECT_EQ(m_model.m_arrTables[0].m_strSheetName, "检测表");
    EXPECT_EQ(m_dialog.m_editFile->text(), ToQString("新模板.xlsx"));
    EXPECT_EQ(Responder().Messages().size(), 1u);

    // A copy that fails is told and the file name stays.
    ASSERT_TRUE(CreateFolder(Folder() + "坏.xlsx"));
    const CString blocked = outsideFolder + "坏.xlsx";
    CopyFile(Folder() + "t.xlsx", blocked, FALSE);
    Responder().AnswerFileDialog(blocked);
    Responder().AnswerMessageBox(IDYES, "继续导入将会覆盖");
    m_dialog.OnChooseTemplate();
    // Left counts bytes: the nine double-byte characters of the prefix make 18.
    EXPECT_EQ(Responder().Messages().back().Left(18), "导入模板文件失败：");
    EXPECT_EQ(m_model.m_strFileName, "新模板.xlsx");
}

TEST_F(ExcelMbDlgTest, OpenTemplateOffersItsSheetsAndShowsIt)
{
    m_dialog.OnOpenTemplate();
    const CStringArray& choices = m_dialog.m_gridTables.m_arrColAttrib[2].m_arrChoices;
    // One empty choice for no sheet, then one for each of the template's three sheets: 检测表, Other
    // and the settings sheet, whose entry is blank.
    ASSERT_EQ(choices.GetSize(), 4);
    EXPECT_EQ(choices[0], "");
    EXPECT_EQ(choices[1], "检测表");
    EXPECT_EQ(choices[3], "") << "the settings sheet is offered as no sheet";
    EXPECT_TRUE(m_host.m_bVisible);
    m_dialog.OnOpenFolder();
    const auto opened = Responder().EventsOf(CScriptedInteraction::Kind::OpenedFile);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].text, m_model.GetFilePath());
    const auto shown = Responder().EventsOf(CScriptedInteraction::Kind::ShowFile);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, m_model.GetFilePath());
}

TEST_F(ExcelMbDlgTest, OkSavesDespiteFaultsOnlyWhenTheUserSaysSo)
{
    // A table that has a sheet name but no row counts fails the check, so the OK command has to
    // ask before it saves.
    m_dialog.m_gridTables.SetCellText(1, 2, "Other");
    m_dialog.m_gridTables.SendNotice(CListEx::NOTIFY_DATA_CHANGED);
    const std::string before = ReadFileBytes(m_model.GetFilePath());
    Responder().AnswerMessageBox(IDNO, "\n设置存在错误，是否仍然要保存并退出？");
    m_dialog.OnOkCommand();
    EXPECT_FALSE(m_dialog.IsModalSessionEnded());
    EXPECT_EQ(ReadFileBytes(m_model.GetFilePath()), before);

    Responder().AnswerMessageBox(IDYES, "EXCEL模板设置中第2表(平面位置检测表)设置有误：\n请输入总行数！");
    m_dialog.OnOkCommand();
    EXPECT_TRUE(m_dialog.IsModalSessionEnded());
    CExcelMb check;
    SetUpModel(check, "t.xlsx");
    // An empty name makes the model load from the file name it already has. A fresh model is used
    // so that the values can only come from the file.
    ASSERT_TRUE(check.LoadSettings(""));
    EXPECT_EQ(check.m_arrTables[1].m_strSheetName, "Other");
}

TEST_F(ExcelMbDlgTest, CancelAsksToSaveAChange)
{
    m_dialog.m_gridTables.SetCellText(0, 2, "Other");
    m_dialog.m_gridTables.SendNotice(CListEx::NOTIFY_DATA_CHANGED);
    // Cancel in the question keeps the dialog open and the change pending, so the next closing
    // command asks again; Yes then saves, clears the flag and ends the session.
    Responder().AnswerMessageBox(IDCANCEL, "是否保存当前模板设置？");
    m_dialog.OnCancelCommand();
    EXPECT_FALSE(m_dialog.IsModalSessionEnded());
    Responder().AnswerMessageBox(IDYES, "是否保存当前模板设置？");
    m_dialog.OnCancelCommand();
    EXPECT_TRUE(m_dialog.IsModalSessionEnded());
    EXPECT_FALSE(m_dialog.m_bModified);
    CExcelMb check;
    SetUpModel(check, "t.xlsx");
    ASSERT_TRUE(check.LoadSettings(""));
    EXPECT_EQ(check.m_arrTables[0].m_strSheetName, "Other");
}

TEST(ExcelMbDlgStatic, CellReferenceColumns)
{
    // Letters count in base 26 from A = 1: "ab7" is 1 * 26 + 2 = 28. A missing row does no harm,
    // as "Z" shows, but text that starts with a digit gives column 0.
    const struct {
        const char* text;
        int col;
    } cases[] = {{"D5", 4}, {"ab7", 28}, {"Z", 26}, {"5D", 0}, {"", 0}};
    for (const auto& c : cases) {
        int row = -1;
        int col = -1;
        CExcelMbDlg::ParseCellRef(c.text, row, col);
        EXPECT_EQ(col, c.col) << c.text;
    }
}

} // namespace
