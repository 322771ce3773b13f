// The automatic widening and superelevation design: what it refuses, and which designer it runs.

#include "../app/started_program_fixture.h"
#include "cross_section_fixture.h"

#include "alignment/jd_row.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "designaids/ui/widening_designers.h"
#include "scripted_interaction.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Runs the command on a cross-section fixture whose dialogs are answered by script, and reads back
// from the recorded events what was run.
class AutoWidening : public CrossSectionTest {
protected:
    // The dialogs run, by class name, and the messages shown, in order.
    std::vector<CString> Dialogs() const
    {
        // Messages are events too, so only those of the dialog kind are kept, in the order they
        // came.
        std::vector<CString> names;
        for (const CScriptedInteraction::Event& event : Responder().Events()) {
            if (event.kind == CScriptedInteraction::Kind::Dialog)
                names.push_back(event.text);
        }
        return names;
    }
};

// The same plan is used for both halves and only the plate type changes, so the type alone decides
// between the two designers.
TEST_F(AutoWidening, RoadsRunTheRoadDesignerTracksTheRailOne)
{
    StraightPlan();
    SetPlates(4);  // carriageways of 7.5 m on both sides, falling 2 %
    // The answer has to be scripted before the call, because the dialog runs inside it.
    Responder().AnswerDialog<CAutoJkChg>(IDOK);
    EXPECT_EQ(View().AutoWidenAndSuperelevate(), 0);
    EXPECT_EQ(Dialogs(), std::vector<CString>{"CAutoJkChg"});
    EXPECT_TRUE(Responder().Messages().empty());

    // Without this the road designer's event would still be in the list compared after the second
    // run.
    Responder().ClearEvents();
    SetPlates(6);
    Responder().AnswerDialog<CRailJkChgDlg>(IDCANCEL);
    View().AutoWidenAndSuperelevate();
    EXPECT_EQ(Dialogs(), std::vector<CString>{"CRailJkChgDlg"});
    EXPECT_TRUE(Responder().Messages().empty());
    // Fails if a scripted answer is left over, which would mean that an expected dialog did not
    // run.
    Responder().VerifyAllAnswersUsed();
}

TEST_F(AutoWidening, RefusalsOfThePlatesAndThePlan)
{
    const CString lanesUnequal =
        "项目设置的道路板块中左右车道必须设置并输入标准车道宽度与横坡，\n且其宽度、横坡都相等才能进行自"
        "动的加宽超高设计。\n否则请直接输入路幅宽度与横坡数据进行计算。";
    // The preparation is a plain function pointer, so the lambdas below capture nothing and get
    // the view as their argument.
    struct Case {
        const char* what;
        void (*prepare)(CPmZdView&);
        CString message;  // empty: none shown
    };
    // Each case spoils one thing in a setup that is otherwise accepted, the type 4 plates on a
    // straight plan, so the message can be traced to that one change.
    const Case cases[] = {
        {"plates by edge lines", [](CPmZdView& v) { v.m_BzhHdm.m_nWidthType = 1; },
         "自动加宽超高设计，只适用于项目设置中“道路类型与板块设置”的宽度类型选择“板块宽度”时使用。"},
        {"a right carriageway of 7.0 m",
         [](CPmZdView& v) { v.m_BzhHdm.m_arrRight[0].m_dWidth = 7.0; }, lanesUnequal},
        {"no right carriageway",
         [](CPmZdView& v) { v.m_BzhHdm.m_nRightCarriageway = -1; }, lanesUnequal},
        {"crossfalls of -2 % and -1.5 %",
         [](CPmZdView& v) { v.m_BzhHdm.m_arrRight[0].m_dCrossfall = -0.015; },
         "项目设置的道路板块中左右车道横坡度应相等才能进行自动的加宽超高设计。\n否则请直接输入路幅宽度"
         "与横坡数据进行计算。"},
        {"plates not checked and faulty",
         [](CPmZdView& v) {
             // A name of one character is too short. Index 1 is the second plate, as the message
             // counts from 1, and clearing m_bValid makes the command check the plates again.
             v.m_BzhHdm.m_arrLeft[1].m_strName = "左";
             v.m_BzhHdm.m_bValid = 0;
         },
         "道路板块设置有误：左第2板块名称太短"},
        {"no plan rows",
         [](CPmZdView& v) {
             // The done flag is cleared along with the rows, or the plan would still count as
             // computed.
             v.m_arrPmElement.RemoveAll();
             v.m_bPlanDone = 0;
         },
         "请先输入平面数据。"},
        {"a plan that fails its check (it reports itself)",
         [](CPmZdView& v) {
             // A single row makes no plan, but the row list is not empty, so this reaches the
             // plan's own check and not the message about missing data.
             CPmZdView::CJd start;
             start.m_strName = "QD";
             v.m_arrJd.Add(start);
             v.m_bPlanDone = 0;
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows left by the case before are removed first, and the good setup is rebuilt before the
        // next case spoils it.
        View().m_arrPmElement.RemoveAll();
        View().m_arrJd.RemoveAll();
        StraightPlan();
        SetPlates(4);
        c.prepare(View());
        Responder().ClearEvents();
        // The result is 0 here as it is after an accepted designer, so it cannot show a refusal.
        // The dialogs and messages checked next do.
        EXPECT_EQ(View().AutoWidenAndSuperelevate(), 0);
        EXPECT_TRUE(Dialogs().empty());
        if (c.message.IsEmpty())
            EXPECT_TRUE(Responder().Messages().empty());
        else
            EXPECT_EQ(Responder().Messages(), std::vector<CString>{c.message});
    }
}

// In the program the navigation panel brings up the table to work on next.
class AutoWideningInTheProgram : public StartedProgramTest {
protected:
    // The base class sets up first, then the program is started, and only then is there a left
    // view whose mode can be chosen.
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(StartAndRefresh());
        g_pLeftView->SelectMode(CLeftView::ModeWholeLine);
    }

    HTREEITEM Selected() const
    {
        return g_pLeftView->GetTree(CLeftView::ModeWholeLine)->GetSelectedItem();
    }
};

// Covers both ways out of the command: after the designer the width table is selected and run, and
// without plan rows the plan table is.
TEST_F(AutoWideningInTheProgram, TheWidthTableComesUpAfterTheDesignerAndThePlanWithoutOne)
{
    CPmZdView& view = *g_pPmZdView;
    view.m_BzhHdm.SetDefaultsForType(4);
    view.m_BzhHdm.m_nRiroType = 4;
    // An assertion, because with faulty plates the command would refuse and the rest of the test
    // would say nothing about the tables.
    ASSERT_EQ(view.m_BzhHdm.CheckPlates(), 1);
    for (const char* point : {"1000", "1500"}) {
        CPmZdView::CJd row;
        row.m_strName = point;
        row.m_strStation = "K0+000";
        row.m_strX = point;
        row.m_strY = "2000";
        view.m_arrJd.Add(row);
    }
    // Only the first point keeps a station; the loop gave both the same one.
    view.m_arrJd[1].m_strStation.Empty();

    // The width table was shown already: it is run again all the same.
    const HTREEITEM widths = g_pLeftView->GetTableNode("LK");
    g_pLeftView->SelectTreeNode(widths);
    // Set to 0 so that the 50 expected below can only come from a dispatch made by the command,
    // and not from the selection just before.
    g_pLeftView->m_nDispatchedCode = 0;
    g_pDataView->ShowDataType("PMZD_LK");
    Responder().AnswerDialog<CAutoJkChg>(IDOK);
    view.AutoWidenAndSuperelevate();
    EXPECT_EQ(Selected(), widths);
    EXPECT_EQ(g_pLeftView->m_nDispatchedCode, 50u);
    EXPECT_EQ(g_pDataView->m_strDataType, CString("PMZD_LK")) << "the grid is filled anew";

    // Without plan rows the plan table comes up, with the message.
    view.m_arrJd.RemoveAll();
    // Cleared with the rows, so that the command looks at the plan again instead of relying on the
    // run before.
    view.m_bPlanDone = 0;
    Responder().ClearEvents();
    view.AutoWidenAndSuperelevate();
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"请先输入平面数据。"});
    // The selection was on the width table until now, so finding the plan node shows that the
    // refusal moved it.
    EXPECT_EQ(Selected(), g_pLeftView->GetTableNode("PM"));
    EXPECT_EQ(g_pLeftView->m_nDispatchedCode, 20u);
    Responder().VerifyAllAnswersUsed();
}

} // namespace
