// The design-line table's commands on a cross-section model whose section computation the test
// plays: which stakes fetch which section's capping, and how fits of design lines to the ground
// are written back or reported.

#include "data_view_fixture.h"

#include "alignment/chain_break_records.h"
#include "crosssection/input_columns.h"
#include "datainput/grid_rows.h"
#include "model/pending_entry_points.h"

#include <map>
#include <tuple>
#include <utility>

namespace {

// A preparation that lays out the sections and range the test gave (a store of the grid drops
// them), a capping that only logs which section it was asked for, and design lines fitted by
// appending a mark to the side's text unless a failure is queued for that row and side.
class PlayedSections : public CHdm {
public:
    int CapSections(int index, BOOL keepDesignLines) override
    {
        return pending_entry_points::Called("CHdm::CapSections", {index, keepDesignLines});
    }
    int PrepareSections() override
    {
        ++m_nPrepareCalls;
        if (!m_nPrepareResult)
            return 0;
        m_arDDmSj.Copy(m_preparedSections);
        m_nCalcFirst = m_preparedSections.GetSize() > 0 ? m_nPreparedFirst : -1;
        m_nCalcLast = m_preparedSections.GetSize() - 1;
        m_bPrepared = 1;
        return 1;
    }
    int GenerateDesignLines() override
    {
        m_bDesignLinesMade = 1;
        return 1;
    }
    CString FitDesignLineToGround(int row, int left) override
    {
        m_fitCalls.push_back({row, left});
        if (m_bRealFit)
            return CHdm::FitDesignLineToGround(row, left);
        const auto failure = m_failures.find({row, left});
        if (failure != m_failures.end())
            return failure->second;
        CStrSjx& record = m_arEditSjx[row];
        (left ? record.m_strDesignL : record.m_strDesignR) += "|fit";
        return CString();
    }

    CArray<CDDmSj> m_preparedSections;
    int m_nPreparedFirst = 0;
    int m_nPrepareResult = 1;
    int m_nPrepareCalls = 0;
    std::map<std::pair<int, int>, CString> m_failures;
    std::vector<std::pair<int, int>> m_fitCalls;
    bool m_bRealFit = false;
};

class DesignLineCommands : public DataViewFixture {
protected:
    void SetUp() override
    {
        DataViewFixture::SetUp();
        g_pHdm = &m_model;
        ComputeStraightPlan(m_line);
        // A long chain: the stakes 100 to 150 come twice, the second time with "*".
        CPmZdView::CDuanLian chainBreak;
        chainBreak.m_strBackStation = "150";
        chainBreak.m_strAheadStation = "100";
        m_line.m_arrDuanLian.Add(chainBreak);
        m_line.m_bChainBreaksDone = 0;
    }

    // Ground-line stakes and their sections, the station of each a little off the stake where
    // a test wants it; a deducted stake gets a negative mark. The range covers them all.
    void AddSections(const std::vector<std::tuple<const char*, double, bool>>& sections)
    {
        for (const auto& [stake, off, deducted] : sections) {
            CHdm::CStrDmx ground;
            ground.m_strStation = stake;
            m_model.m_arDmx.Add(ground);
            CHdm::CDDmSj section;
            section.m_Zh.station = m_line.ParseStation(stake) + off;
            section.m_nCapKind = deducted ? -1 : 0;
            m_model.m_preparedSections.Add(section);
        }
        m_model.m_bPrepared = 0;
    }

    // The rows, shown through the table's own layout.
    void ShowDesignLines(const std::vector<std::vector<const char*>>& rows)
    {
        m_model.m_arEditSjx.RemoveAll();
        for (const auto& cells : rows) {
            CHdm::CStrSjx record;
            for (size_t k = 0; k < cells.size(); ++k)
                record.*cross_section_columns::kDesignLines[k].text = cells[k];
            m_model.m_arEditSjx.Add(record);
        }
        m_view.ShowDataType("");
        m_view.ShowDataType("HDM_SJX");
        m_doc.SetModifiedFlag(FALSE);
        pending_entry_points::Clear();
    }

    // The sections whose capping was fetched, in order.
    static std::vector<CString> Fetched()
    {
        std::vector<CString> fetched;
        for (const CString& call : pending_entry_points::Log())
            if (call.Find("CHdm::CapSections(") == 0 && call.Find(", 1)") > 0)
                fetched.push_back(call.Mid(18, call.Find(',') - 18));
        return fetched;
    }

    CString Cell(int row, int col) { return m_view.m_List.GetCellText(row, col); }

    PlayedSections m_model;
};

TEST_F(DesignLineCommands, ACurrentRowFetchesTheSectionItsStakeNames)
{
    AddSections({{"0", 0, false}, {"100", 1e-6, false}, {"120", 0, false}, {"*120", 0, false},
                 {"200", 2e-5, false}, {"300", 0, true}});
    const struct {
        const char* stake;
        std::vector<CString> fetched;
    } cases[] = {
        {"100", {"1"}},
        {"120", {"2"}},
        {"*120", {"3"}},
        {"200", {}},       // 2e-5 m off the section
        {"300", {}},       // deducted
        {"250", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stake);
        ShowDesignLines({{c.stake, "typed"}});
        m_view.m_List.SetCurCell(0, 1);
        Responder().AnswerMessageDlg(1, "修改横断设计线功能不是必须的");
        ASSERT_TRUE(m_view.OnCommand(CDataView::ID_FETCH_AUTO_CAP_DATA));
        EXPECT_EQ(Fetched(), c.fetched);
        EXPECT_EQ(Cell(0, 2), c.fetched.empty() ? "typed" : "");
        // Stored as an edit either way.
        EXPECT_TRUE(m_doc.IsModified());
    }
    Responder().VerifyAllAnswersUsed();
}

TEST_F(DesignLineCommands, AllRowsAndAllSections)
{
    AddSections({{"0", 0, false}, {"100", 0, false}, {"*120", 0, false}, {"200", 0, true}, {"300", 0, false}});
    ShowDesignLines({{"100"}, {""}, {"*250"}, {"*120"}, {"200"}, {"120"}});
    Responder().AnswerMessageDlg(2);
    m_view.OnFetchCappingData();
    EXPECT_EQ(Fetched(), (std::vector<CString>{"1", "2"}));

    // The table is rebuilt from the range's sections, the deducted one left out, each stake as
    // the ground-line table has it.
    m_model.m_nPreparedFirst = 1;
    m_model.m_bPrepared = 0;
    pending_entry_points::Clear();
    Responder().AnswerMessageDlg(3);
    m_view.OnFetchCappingData();
    EXPECT_EQ(Fetched(), (std::vector<CString>{"1", "2", "4"}));
    ASSERT_EQ(m_view.m_List.GetRowCount(), 4);
    EXPECT_EQ(Cell(0, 1), "100");
    EXPECT_EQ(Cell(1, 1), "*120");
    EXPECT_EQ(Cell(2, 1), "300");
    EXPECT_EQ(m_model.m_arEditSjx.GetSize(), 3);
    Responder().VerifyAllAnswersUsed();
}

TEST_F(DesignLineCommands, FetchRefusals)
{
    // A preparation that fails ends the command quietly.
    m_model.m_nPrepareResult = 0;
    ShowDesignLines({{"100"}});
    m_view.OnFetchCappingData();
    EXPECT_EQ(m_model.m_nPrepareCalls, 1);
    EXPECT_TRUE(Responder().Messages().empty());

    // Prepared, the sections are not prepared again.
    m_model.m_nPrepareResult = 1;
    m_view.OnFetchCappingData();
    m_view.OnFetchCappingData();
    EXPECT_EQ(m_model.m_nPrepareCalls, 2);
    EXPECT_EQ(Responder().Messages(), (std::vector<CString>{"指定的计算区间内无横断面地面线数据。",
                                                            "指定的计算区间内无横断面地面线数据。"}));
    Responder().ClearEvents();

    AddSections({{"100", 0, false}});
    const struct {
        std::vector<std::vector<const char*>> rows;
        int currentRow;
        int choice;
        const char* message;
    } cases[] = {
        {{{"100"}}, 1, 1, "请先选择一行数据并输入桩号。"},
        {{{"", "L"}}, 0, 1, "请先输入桩号。"},
        {{{"*250"}}, 0, 1, "该桩号不存在。"},
        {{}, -1, 2, "请先输入桩号。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ShowDesignLines(c.rows);
        m_view.m_List.SetCurCell(c.currentRow, 1);
        Responder().ClearEvents();
        Responder().AnswerMessageDlg(c.choice);
        m_view.OnFetchCappingData();
        EXPECT_EQ(Responder().Messages().back(), c.message);
        EXPECT_FALSE(m_doc.IsModified());
    }
    m_model.m_arDmx.RemoveAll();
    Responder().AnswerMessageDlg(3);
    m_view.OnFetchCappingData();
    EXPECT_EQ(Responder().Messages().back(), "请先输入横断面地面线数据。");
    Responder().AnswerMessageDlg(0);
    m_view.OnFetchCappingData();
    EXPECT_TRUE(Fetched().empty());
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(DesignLineCommands, OneDesignLineIsFittedFromItsOwnColumn)
{
    ShowDesignLines({{"100", "L", "", "", "R"}, {"120", "L2", "", "", "R2"}});
    m_model.m_failures[{0, 0}] = "当前断面右侧地面线无效";
    m_model.m_failures[{1, 1}] = "当前断面位于扣除路段";

    // Only the two design-line columns fit, and only on a data row.
    for (int col : {1, 3, 4, 6, 7, 8}) {
        m_view.m_List.SetCurCell(0, col);
        m_view.OnCommand(CDataView::ID_FIT_CURRENT_DESIGN_LINES);
    }
    m_view.m_List.SetCurCell(2, 2);
    m_view.OnExtendDesignLine();
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"请先选择一行数据进行延伸或截断。"});
    EXPECT_TRUE(m_model.m_fitCalls.empty());

    m_view.m_List.SetCurCell(0, 2);
    m_view.OnExtendDesignLine();
    EXPECT_EQ(Cell(0, 2), "L|fit");
    EXPECT_TRUE(m_doc.IsModified());

    Responder().ClearEvents();
    m_doc.SetModifiedFlag(FALSE);
    m_view.m_List.SetCurCell(0, 5);
    m_view.OnExtendDesignLine();
    m_view.m_List.SetCurCell(1, 2);
    m_view.OnExtendDesignLine();
    EXPECT_EQ(Responder().Messages(),
              (std::vector<CString>{"第1行桩号(100)右侧设计线截断/延伸失败: 当前断面右侧地面线无效\r\n",
                                    "第2行桩号(120)左侧设计线截断 / 延伸失败: 当前断面位于扣除路段\r\n"}));
    EXPECT_EQ(Cell(0, 5), "R");
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(DesignLineCommands, AllOrSelectedRowsFitBothSidesAndReportFailuresTogether)
{
    ShowDesignLines({{"100", "L", "", "", "R"}, {"120", "L2", "", "", "R2"}, {"140", "L3", "", "", "R3"}});
    m_model.m_failures[{1, 0}] = "设计线中未输入有边坡";
    Responder().AnswerMessageDlg(2, "导入横断设计线后");
    m_view.ExtendDesignLines();
    const std::vector<CScriptedInteraction::Event> dialogs =
        Responder().EventsOf(CScriptedInteraction::Kind::MessageDlg);
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[1].caption, "错误");
    EXPECT_EQ(dialogs[1].text, "桩号(120)右侧设计线截断/延伸失败: 设计线中未输入有边坡\r\n");
    EXPECT_EQ(dialogs[1].labels[0], "退出");
    EXPECT_EQ(dialogs[1].labels[1], "");
    EXPECT_EQ(RowTexts(0)[1], "L|fit");
    EXPECT_EQ(RowTexts(1)[1], "L2|fit");
    EXPECT_EQ(RowTexts(1)[4], "R2");
    EXPECT_EQ(RowTexts(2)[4], "R3|fit");
    EXPECT_TRUE(m_doc.IsModified());

    // The selected rows only, both sides each.
    ShowDesignLines({{"100", "L"}, {"120", "L2"}, {"140", "L3"}});
    m_model.m_fitCalls.clear();
    m_view.m_List.SelectCells(2, 0, 0);
    m_view.m_List.SelectCells(0, 0, 8);
    Responder().ClearEvents();
    Responder().AnswerMessageDlg(1);
    m_view.ExtendDesignLines();
    EXPECT_EQ(m_model.m_fitCalls, (std::vector<std::pair<int, int>>{{0, 1}, {0, 0}, {2, 1}, {2, 0}}));

    m_view.m_List.SelectCells(0, 1, 0);
    Responder().AnswerMessageDlg(1);
    m_view.ExtendDesignLines();
    EXPECT_EQ(Responder().Messages().back(), "请先选择要延伸/截断的数据。");

    ShowDesignLines({});
    m_view.ExtendDesignLines();
    EXPECT_EQ(Responder().Messages().back(), "无设计线数据需要延伸与截断。");
    Responder().VerifyAllAnswersUsed();
}

TEST_F(DesignLineCommands, AllRowsFitToTheirSectionsGround)
{
    // Two capped sections whose slopes fall 1:1 from (8, 99) to (10, 97) onto level ground at
    // 96; the second has no ground on its right.
    ShowDesignLines({{"100", "-2%;8|1;-2", "", "", "-2%;8|1;-2"}, {"120", "1;-2", "", "", "1;-2"}});
    m_model.m_bRealFit = true;
    m_model.m_nGroundExtendMode = 0;
    m_model.m_nTopsoilMode = 0;
    m_model.m_arDDmSj.SetSize(2);
    for (int i = 0; i < 2; ++i) {
        CHdm::CDDmSj& section = m_model.m_arDDmSj[i];
        for (int side : {0, 1}) {
            if (i == 0 || side == 1) {
                section.Ground(side).Add(CDataUnit{0.0, 96.0});
                section.Ground(side).Add(CDataUnit{30.0, 96.0});
            }
            section.SideLine(side).Add(CDataUnit{8.0, 99.0});
            section.SideLine(side).Add(CDataUnit{10.0, 97.0});
        }
    }
    for (int row = 0; row < 2; ++row)
        m_model.m_arEditSjx[row].m_nSection = row;
    Responder().AnswerMessageDlg(2, "导入横断设计线后");
    m_view.ExtendDesignLines();
    const std::vector<CScriptedInteraction::Event> dialogs =
        Responder().EventsOf(CScriptedInteraction::Kind::MessageDlg);
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[1].text, "桩号(120)右侧设计线截断/延伸失败: 当前断面无右侧地面线，不需输入右设计线\r\n");
    // The edges run on down to 96, one more metre out.
    EXPECT_EQ(RowTexts(0)[1], "-2%;8|1;-3");
    EXPECT_EQ(RowTexts(0)[4], "-2%;8|1;-3");
    EXPECT_EQ(RowTexts(1)[1], "1;-3");
    EXPECT_EQ(RowTexts(1)[4], "1;-2");
    // Stored as an edit, the design lines made again from what was stored, and one undo step back
    // to the lines as typed, in the grid and in the model.
    EXPECT_TRUE(RowsMatch(m_model.m_arEditSjx, m_view.m_List, cross_section_columns::kDesignLines));
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_EQ(m_model.m_bDesignLinesMade, 1);
    m_view.m_List.OnUndo();
    EXPECT_EQ(RowTexts(0)[1], "-2%;8|1;-2");
    EXPECT_EQ(RowTexts(1)[1], "1;-2");
    EXPECT_EQ(m_model.m_arEditSjx[0].m_strDesignL, "-2%;8|1;-2");
    EXPECT_EQ(m_model.m_arEditSjx[0].m_strDesignR, "-2%;8|1;-2");
    Responder().VerifyAllAnswersUsed();
}

TEST_F(DesignLineCommands, TheAssistItemsRunTheFetchAndTheFit)
{
    AddSections({{"100", 0, false}});
    ShowDesignLines({{"100", "L"}});
    Responder().AnswerMessageDlg(2, "修改横断设计线功能不是必须的");
    m_view.OnCommand(CDataView::ID_ASSIST_FIRST);
    EXPECT_EQ(Fetched(), std::vector<CString>{"0"});
    Responder().AnswerMessageDlg(0, "导入横断设计线后");
    m_view.OnCommand(CDataView::ID_ASSIST_FIRST + 1);
    Responder().VerifyAllAnswersUsed();
}

} // namespace
