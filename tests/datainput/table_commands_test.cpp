// The form's commands on the whole table: the assist menu and its items, the sort by the first
// column, and the conversion between input forms.

#include "data_view_fixture.h"

#include "test_support.h"

#include "alignment/jd_row.h"
#include "crosssection/construction_line.h"
#include "crosssection/ui/dmx_convert_dlg.h"
#include "platform/codepage.h"

namespace {

// Rows are laid out by hand under a table key, and the store functions of that key are replaced,
// so a command can be tested without a complete model behind the table.
class TableCommands : public DataViewFixture {
protected:
    // The conversion dialog rewrites the program's data-input grid.
    void SetUp() override
    {
        DataViewFixture::SetUp();
        g_pDataView = &m_view;
    }
    void TearDown() override
    {
        // The global pointer is cleared before the base fixture takes its part down, so nothing
        // run from there can reach the form through it.
        g_pDataView = nullptr;
        DataViewFixture::TearDown();
    }

    CListEx& Grid() { return m_view.m_List; }

    std::vector<CString> Column(int c)
    {
        std::vector<CString> texts;
        // Unlike a count of the data, this includes the blank last row, which is why the expected
        // columns below end in an empty text.
        for (int r = 0; r < Grid().GetRowCount(); ++r)
            texts.push_back(Grid().GetCellText(r, c));
        return texts;
    }

    // A store of the key that counts its runs.
    int CountStores(const char* key)
    {
        AcceptAnyStore(key);
        m_stores = 0;
        // Replaces the store set just above; the comma expression counts the run and answers 1.
        // The function writes into this fixture, so it is valid only as long as the test runs.
        // Laying out a table may store as well, so tests reset m_stores right before the command
        // they measure.
        CDataView::SetStoreFunction(key, [this](CDataView&, int) { return ++m_stores, 1; });
        return m_stores;
    }

    void Lock() { m_doc.m_bLocked = TRUE; }

    int m_stores = 0;
};

// What an assist callback was given, and what it answers.
struct AssistCall {
    void* context = nullptr;
    CString key;
    // A value the callback overwrites with the row it is given; if -2 is still there after a
    // command, the callback did not run.
    int row = -2;
    CString answer;
};
// RecordAssistCall is a free function with no object of its own, so what it was given and what it
// shall answer are kept here. Tests assign {} before a run to drop the values of the one before.
AssistCall g_assistCall;

CString RecordAssistCall(void* context, CString key, int row)
{
    g_assistCall.context = context;
    g_assistCall.key = key;
    g_assistCall.row = row;
    return g_assistCall.answer;
}

TEST_F(TableCommands, AssistMenuListsTheItemsAndRunsTheChosenOne)
{
    LayOut("PMZD_ZHXQJ1", {"起点坐标X"}, {{"1"}, {"2"}});
    int context = 0;
    m_view.AddAssistCommand("甲", &context, 0, RecordAssistCall);
    m_view.AddAssistCommand("乙", &context, 0, RecordAssistCall);
    Grid().SetCurCell(1, 1);

    // Picks the second entry, since item n of the menu has the id ID_ASSIST_FIRST + n. The answer
    // must be queued before the menu opens.
    Responder().AnswerMenu(CDataView::ID_ASSIST_FIRST + 1);
    g_assistCall = {};
    // A text returned by the callback is an error and is shown behind the label of the item; an
    // empty one means success.
    g_assistCall.answer = "缺少数据";
    ASSERT_TRUE(m_view.OnCommand(CDataView::IDC_ASSIST));
    const std::vector<CMenu::Item> menu = Responder().LastMenu();
    ASSERT_EQ(menu.size(), 2u);
    EXPECT_EQ(menu[0].id, 4024u);
    EXPECT_EQ(menu[1].label, "乙");
    EXPECT_EQ(g_assistCall.context, &context);
    EXPECT_EQ(g_assistCall.key, "PMZD_ZHXQJ1");
    EXPECT_EQ(g_assistCall.row, 1);
    EXPECT_EQ(Responder().Messages(), (std::vector<CString>{"乙功能使用错误:\n缺少数据"}));

    // Success says nothing.
    Responder().ClearEvents();
    g_assistCall.answer = "";
    m_view.OnCommand(CDataView::ID_ASSIST_FIRST);
    EXPECT_TRUE(Responder().Messages().empty());

    // Refusing to unlock runs nothing; an id beyond the items does nothing, not even ask.
    Lock();
    g_assistCall = {};
    Responder().AnswerMessageBox(IDNO, "文件已锁定，请解锁后再使用本功能。");
    m_view.OnCommand(CDataView::ID_ASSIST_FIRST);
    EXPECT_EQ(g_assistCall.row, -2);
    // Only 甲 and 乙 exist, so offset 2 is the first id without an item. It is still reported as
    // handled, and the one message counted below is the question asked for 甲.
    EXPECT_TRUE(m_view.OnCommand(CDataView::ID_ASSIST_FIRST + 2));
    EXPECT_TRUE(m_view.OnCommand(CDataView::ID_ASSIST_LAST));
    EXPECT_EQ(Responder().Messages().size(), 1u);
    Responder().VerifyAllAnswersUsed();
}

TEST_F(TableCommands, WidthTableItemsRunByPosition)
{
    m_line.m_BzhHdm.m_nWidthType = 1;  // refused by the automatic design, which says why
    // Showing the table installs its three items, so the offsets 0, 1 and 3 used below mean the
    // first, the second and none.
    m_view.ShowDataType("PMZD_LK");
    ASSERT_EQ(m_view.m_arrAssist.GetSize(), 3);
    EXPECT_EQ(m_view.m_arrAssist[2].m_strText, "加宽超高辅助输入");
    m_view.OnCommand(CDataView::ID_ASSIST_FIRST);
    ASSERT_EQ(Responder().Messages().size(), 1u);
    // Position 0 means that the message begins with this text; the rest of it is left open.
    EXPECT_EQ(Responder().Messages()[0].Find("自动加宽超高设计，只适用于"), 0);

    // Merging asks for rows first; a fourth item does not exist.
    Responder().ClearEvents();
    m_view.OnCommand(CDataView::ID_ASSIST_FIRST + 1);
    EXPECT_EQ(Responder().Messages(), (std::vector<CString>{"数据过少，请先输入数据。"}));
    Responder().ClearEvents();
    m_view.OnCommand(CDataView::ID_ASSIST_FIRST + 3);
    // Events are checked here and not just messages, so any recorded reaction would fail the test.
    EXPECT_TRUE(Responder().Events().empty());
}

TEST_F(TableCommands, SortByStationKeepsRowsWholeAndUndoes)
{
    CountStores("PMZD_ZDMDMX");
    LayOut("PMZD_ZDMDMX", {"桩号", "地面高程(m)"}, {{"1500", "15"}, {"1200", "12"}, {"", "0"}, {"1300", "13"}});
    // Each hint repeats the text of its cell, so a hint left behind by the sort would no longer
    // match its row.
    for (int r = 0; r < 4; ++r)
        Grid().SetCellHint(r, 2, Grid().GetCellText(r, 2) + "h");
    // Records the unsorted table, the state that the undo at the end has to bring back.
    m_view.PushUndoAndUpdateButtons();
    m_stores = 0;

    m_view.OnCommand(CDataView::IDC_SORT);
    // The row without a station goes behind all stations instead of counting as 0, and takes its
    // elevation 0 and its hint along.
    EXPECT_EQ(Column(1), (std::vector<CString>{"1200", "1300", "1500", "", ""}));
    EXPECT_EQ(Column(2), (std::vector<CString>{"12", "13", "15", "0", ""}));
    EXPECT_EQ(Grid().GetCellHint(2, 2), "15h");
    EXPECT_EQ(Grid().GetCellHint(3, 2), "0h");
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_GE(m_stores, 2) << "stored and computed";
    EXPECT_TRUE(Responder().Messages().empty());

    m_view.OnCommand(CDataView::IDC_UNDO);
    // The undo restores the empty station to its old place in the middle as well.
    EXPECT_EQ(Column(1), (std::vector<CString>{"1500", "1200", "", "1300", ""}));
}

TEST_F(TableCommands, SortRefusals)
{
    // A station in the gap of a short chain break lies in no segment.
    m_line.m_arrDuanLian.SetSize(1);
    m_line.m_arrDuanLian[0].m_strBackStation = "2000";
    m_line.m_arrDuanLian[0].m_strAheadStation = "2100";
    AcceptAnyStore("PMZD_ZDMDMX");
    LayOut("PMZD_ZDMDMX", {"桩号"}, {{"1500"}, {"2050"}, {"1200"}});
    m_view.OnCommand(CDataView::IDC_SORT);
    // Rows are counted from 1 in the message. The whole sort is given up, so the valid rows keep
    // their order too.
    EXPECT_EQ(Responder().Messages(), (std::vector<CString>{"第2行桩号有误"}));
    EXPECT_EQ(Column(1), (std::vector<CString>{"1500", "2050", "1200", ""}));

    Responder().ClearEvents();
    LayOut("PMZD_ZDMDMX", {"桩号"}, {{"1500"}});
    m_view.OnCommand(CDataView::IDC_SORT);
    EXPECT_EQ(Responder().Messages(), (std::vector<CString>{"数据过少，请先输入数据。"}));

    Responder().ClearEvents();
    Lock();
    // Both stations are valid and out of order, so the declined unlocking is what keeps them as
    // they are.
    LayOut("PMZD_ZDMDMX", {"桩号"}, {{"1500"}, {"1200"}});
    Responder().AnswerMessageBox(IDNO, "是否解锁");
    m_view.OnCommand(CDataView::IDC_SORT);
    EXPECT_EQ(Column(1), (std::vector<CString>{"1500", "1200", ""}));
}

TEST_F(TableCommands, ColumnHeadingChoosesStationOrNumber)
{
    // "K2+000" is station 2000 but the number 0.
    const std::pair<const char*, std::vector<CString>> cases[] = {
        {"变化点桩号", {"1500", "K2+000", ""}},
        {"里程", {"1500", "K2+000", ""}},
        {"点号", {"K2+000", "1500", ""}},
        {"名称", {"K2+000", "1500", ""}},
    };
    for (const auto& [heading, sorted] : cases) {
        AcceptAnyStore("PMZD_JZH");
        LayOut("PMZD_JZH", {heading}, {{"K2+000"}, {"1500"}});
        m_view.OnSort();
        EXPECT_EQ(Column(1), sorted) << heading;
    }
}

TEST_F(TableCommands, GroundLineFormatConversion)
{
    m_view.ShowDataType("HDM_DMX");
    m_view.OnCommand(CDataView::IDC_CONVERT);
    EXPECT_EQ(Responder().Messages(), (std::vector<CString>{"无数据需要转换"}));

    CountStores("HDM_DMX");
    LayOut("HDM_DMX", {"桩号", "中桩高程", "左地面线", "右地面线"}, {{"100", "10", "1;1", "2;2"}});
    // These two values are the present format of the ground lines, which the dialog must offer as
    // its source.
    m_sections.m_nGroundOffsetType = 1;
    m_sections.m_nGroundHeightType = 0;

    // Cancelled: nothing stored, nothing marked.
    m_doc.SetModifiedFlag(FALSE);
    m_stores = 0;
    Responder().AnswerDialog("CDmxConvertDlg", IDCANCEL);
    m_view.OnConvert();
    EXPECT_EQ(m_stores, 0);
    EXPECT_FALSE(m_doc.IsModified());

    // Confirmed: the target becomes the format, the grid is stored, computed and marked.
    Responder().AnswerDialog<CDmxConvertDlg>(IDOK, [](CDmxConvertDlg& dialog) {
        EXPECT_EQ(dialog.m_strKey, "HDM_DMX");
        EXPECT_EQ(dialog.m_nSrcOffsetType, 1);
        EXPECT_EQ(dialog.m_nDstHeightType, 0);
        dialog.m_nDstOffsetType = 0;
        // Carries the changed members into the controls; confirming reads the controls back and
        // would otherwise overwrite the new target with the old one. The height target is left at
        // the 0 it started with.
        dialog.UpdateData(FALSE);
    });
    m_view.OnConvert();
    EXPECT_EQ(m_sections.m_nGroundOffsetType, 0);
    EXPECT_EQ(m_sections.m_nGroundHeightType, 0);
    // The cancelled run left the counter at 0, so these stores belong to the confirmed one.
    EXPECT_GE(m_stores, 2);
    EXPECT_TRUE(m_doc.IsModified());

    // A construction-line set converts its own format.
    m_sections.m_arShgX.SetSize(4);
    m_sections.m_arShgX[3].m_nOffsetType = 2;
    m_sections.m_arShgX[3].m_nHeightType = 1;
    CountStores("HDM_FQSHGX");
    LayOut("HDM_FQSHGX3", {"桩号"}, {{"100"}});
    Responder().AnswerDialog<CDmxConvertDlg>(IDOK, [](CDmxConvertDlg& dialog) {
        EXPECT_EQ(dialog.m_nSrcOffsetType, 2);
        EXPECT_EQ(dialog.m_nSrcHeightType, 1);
        dialog.m_nDstOffsetType = 0;
        dialog.m_nDstHeightType = 2;
        dialog.UpdateData(FALSE);
    });
    m_view.OnConvert();
    EXPECT_EQ(m_sections.m_arShgX[3].m_nOffsetType, 0);
    EXPECT_EQ(m_sections.m_arShgX[3].m_nHeightType, 2);
    EXPECT_EQ(m_sections.m_arShgX[0].m_nOffsetType, 0);
    EXPECT_EQ(m_sections.m_nGroundOffsetType, 0);
    Responder().VerifyAllAnswersUsed();
}

TEST_F(TableCommands, PlanAndBridgeConversion)
{
    DataHomeScope dataHome;  // the plan conversion backs the project up
    CPmZdView::CJd point;
    point.m_strName = "QD";
    point.m_strX = "1000";
    point.m_strY = "2000";
    m_line.m_arrJd.Add(point);  // one point is no line: the method switches without converting
    m_view.ShowDataType("PMZD_PM");
    ASSERT_EQ(Grid().GetCellText(0, 1), "QD");

    // The same question is answered twice. With no, the method stays 0 and the grid keeps its
    // point; with yes, the method becomes 1 and the grid changes to the columns of that method.
    Responder().AnswerMessageBox(IDNO, "不能转换为线元法");
    m_view.OnCommand(CDataView::IDC_CONVERT);
    EXPECT_EQ(m_line.m_nPlanDataType, 0);
    EXPECT_EQ(Grid().GetCellText(0, 1), "QD");

    Responder().AnswerMessageBox(IDYES, "不能转换为线元法");
    m_view.OnCommand(CDataView::IDC_CONVERT);
    EXPECT_EQ(m_line.m_nPlanDataType, 1);
    // The button now names the way back, as it offers the conversion opposite to the current
    // method.
    EXPECT_EQ(FromQString(m_view.m_btnConvert.text()), "转交点");
    EXPECT_EQ(Grid().GetColumnTitle(1), "桩号");

    // Variable-section rows come from bridges only.
    Responder().ClearEvents();
    // No rows are given and the line has no bridges, so the command can only report the missing
    // source.
    LayOut("PMZD_BJMQLJG_FY", {"名称"});
    m_view.OnConvert();
    EXPECT_EQ(Responder().Messages(), (std::vector<CString>{"未输入桥梁数据，无法提取变截面结构数据。"}));
    Responder().VerifyAllAnswersUsed();
}

} // namespace
