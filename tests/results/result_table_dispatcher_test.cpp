// The result-table dispatcher: what every call resets, which builder an id reaches with which
// argument, the plan drawing of the plan-based ids and their texts without a plan, and the wait
// cursor taken down on every way out.

#include "../alignment/cross_section_fixture.h"
#include "result_reading.h"

#include "scripted_interaction.h"

#include <QApplication>

#include <vector>

namespace {

class DispatcherTest : public ResultReading<CrossSectionTest> {
protected:
    BOOL Show(const char* id, int row = -1)
    {
        const BOOL shown = View().ShowCalcTable(id, row);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << id;
        return shown;
    }
};

TEST_F(DispatcherTest, AnEmptyIdEmptiesTheTableAndLeavesTheDrawing)
{
    AddGradeRows({"K0+000,100", "K0+500,95"});
    ASSERT_TRUE(Show("ZDMELEMENT"));
    ASSERT_EQ(View().GetRowCount(), 2);
    View().SetErrorText("旧的错误");
    Drawing().NewDrawing(10);
    Drawing().AddLine("甲", 0, 0, 10, 10);

    EXPECT_FALSE(Show(""));
    EXPECT_EQ(View().GetRowCount(), 0);
    EXPECT_EQ(View().GetColCount(), 0);
    EXPECT_EQ(View().m_strErrorText, CString());
    EXPECT_EQ(View().m_strCurrentTable, CString());
    EXPECT_EQ(EntityCount(), 1);
    EXPECT_EQ(Drawing().m_nDrawingKind, 10);
}

TEST_F(DispatcherTest, WithoutAPlanThePlanBasedIdsAskForOne)
{
    const CString shortText = "请先输入平面数据！";
    const CString longText = "请先输入平面数据！如果仅需查询加桩的纵断面设计高程，您仍然可以输入在“加桩”中，"
                             "然后在“纵断面高程计算表”中查看。”";
    const struct {
        const char* id;
        bool gradePoints;
        const CString& text;
    } cases[] = {
        {"PMZD_BKCHX", false, shortText}, {"PMZD_UNKNOWN", false, shortText},
        {"PMZD_ZHCHX", false, shortText}, {"PMZD_ZHCHX", true, longText},
        {"PMZD_ZBCHX", true, shortText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        View().m_arrZdmShj.RemoveAll();
        if (c.gradePoints) {
            AddGradeRows({"K0+000,100", "K0+500,95"});
            ASSERT_EQ(View().CheckProfileDesign(), 1);
        } else {
            View().CheckProfileDesign();
        }
        EXPECT_FALSE(Show(c.id));
        EXPECT_EQ(View().m_strErrorText, c.text);
        EXPECT_EQ(Reported(), c.text) << "in place of the drawing as well";
        EXPECT_EQ(Drawing().m_nDrawingKind, 10);
    }
    EXPECT_TRUE(Responder().Messages().empty());
}

TEST_F(DispatcherTest, PlanBasedIdsDrawTheCentreLineUnderWhatTheyShow)
{
    StraightPlan(500.0);
    const struct {
        const char* id;
        int centreLines;
    } cases[] = {
        // The plate query stops at the plan; the others have only the drawing to show.
        {"PMZD_BKCHX", 0}, {"PMZD_QH_BODY", 1}, {"PMZD_JGWZB", 1}, {"PMZD_DDFY", 1},
        {"PMZD_DZHFY_FZ", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Drawing().NewDrawing(1);
        EXPECT_TRUE(Show(c.id, 2));
        EXPECT_EQ(Drawing().m_nDrawingKind, 10);
        EXPECT_EQ(Lines("平面道路中线").size(), std::size_t(c.centreLines));
        EXPECT_EQ(View().GetRowCount(), 0);
    }
    EXPECT_TRUE(Responder().Messages().empty());

    EXPECT_TRUE(Show("PMZD_NO_SUCH_TABLE"));
    EXPECT_EQ(Lines("平面道路中线").size(), 1u);
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"未知的道路全线测设计算类型"});
    EXPECT_EQ(Responder().Events().back().type & MB_TYPEMASK, MB_OK);
}

TEST_F(DispatcherTest, TheStakeOutIdsTakeTheInputRow)
{
    // The polar stake-out is asked for a row its one input row is not.
    StraightPlan(500.0);
    AddGradeRows({"K0+000,100", "K0+500,95"});
    View().m_arrJzbFy.SetSize(1);
    EXPECT_FALSE(Show("PMZD_JZBFY", 4));
    EXPECT_EQ(View().m_strErrorText, CString("请选择或输入需要计算的一行数据"));
    EXPECT_EQ(View().m_strCurrentTable, CString("PMZD_JZBFY"));
    EXPECT_EQ(View().m_nCurrentRow, 4);
    // The stake-out tables shown by their coded ids: the grouped one's result whatever it is.
    EXPECT_TRUE(Show("PMZD_DZHFY_D"));
    EXPECT_TRUE(Show("PMZD_DZHFY_LX", 1));
}

TEST_F(DispatcherTest, EveryCallClearsThePointColumnsAndTheTotalStation)
{
    View().OnInitialUpdate();
    StraightPlan(500.0);
    AddGradeRows({"K0+000,100", "K0+500,95"});
    for (const char* id : {"", "ZDMELEMENT", "JSHZDM", "PMZD_BKCHX", "PMZD_DDFY"}) {
        SCOPED_TRACE(id);
        View().SetPointColumns(1, 2, 3, 4, 5, 6, 7, 8, 9);
        View().EnableTotalStation(TRUE);
        ASSERT_TRUE(View().IsTotalStationEnabled());
        Show(id);
        EXPECT_FALSE(View().IsTotalStationEnabled());
        for (const int column : View().m_nPointColumns)
            EXPECT_EQ(column, 0);
    }
}

} // namespace
