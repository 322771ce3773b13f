// Structure templates in the running program: a pier calls every part of a sample template from
// the selection dialog, and a template renamed in its editor is renamed in every pier.

#include "../app/started_program_fixture.h"
#include "../datainput/grid_typing.h"
#include "scripted_interaction.h"

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "bridge/ui/ql_jg_mb_dlg.h"
#include "bridge/ui/ql_jg_mb_sel_dlg.h"
#include "datainput/data_view.h"

#include <QComboBox>
#include <QTabBar>

#include <gtest/gtest.h>

namespace {

using TemplateProgram = StartedProgramTest;

// A straight line of 1 km northward, level at 100, and bridge 沙河大桥 with pier 1#墩 at K0+100.
void LayLineWithOnePier()
{
    CPmZdView& line = *g_pPmZdView;
    line.m_arrJd.SetSize(2);
    line.m_arrJd[0].m_strName = "QD";
    line.m_arrJd[0].m_strStation = "0";
    line.m_arrJd[0].m_strX = line.m_arrJd[0].m_strY = "0";
    line.m_arrJd[1].m_strName = "ZD";
    line.m_arrJd[1].m_strX = "1000";
    line.m_arrJd[1].m_strY = "0";
    line.m_arrZdmShj.SetSize(2);
    line.m_arrZdmShj[0].m_strStation = "0";
    line.m_arrZdmShj[1].m_strStation = "1000";
    line.m_arrZdmShj[0].m_strElevation = line.m_arrZdmShj[1].m_strElevation = "100";
    line.m_bPlanDone = line.m_bProfileDesignDone = 0;
    CBridge::CQl bridge;
    bridge.m_strName = "沙河大桥";
    CBridge::CQlDt pier;
    pier.m_strName = "1#墩";
    pier.m_strStation = "K0+100";
    bridge.m_aDt.Add(pier);
    g_pBridge->m_aQl.Add(bridge);
}

TEST_F(TemplateProgram, PierCallsEveryPartOfASampleTemplate)
{
    ASSERT_TRUE(StartAndRefresh());
    Frame()->SwitchView("DATA");
    LayLineWithOnePier();
    CDataView& view = *g_pDataView;
    view.ShowDataType("PMZD_BRIDGE0");
    view.m_List.SetCurCell(0, 4);
    Responder().AnswerDialog<CQlJgMbSelDlg>(IDOK, [](CQlJgMbSelDlg& d) {
        EXPECT_EQ(d.m_strLabel, "沙河大桥1#墩");
        d.m_tab->setCurrentIndex(CQlJgMbSelDlg::ModeTemplate);
        d.m_cbTemplate->setCurrentIndex(d.m_cbTemplate->findText(ToQString("示例公路桥墩")));
        d.OnSelChangeTemplate();
        d.m_cbPart->setCurrentIndex(CQlJgMbSelDlg::PartEach);
        d.OnSelChangePart();
    });
    view.m_List.OnColumnCommand(CDataView::ID_STRUCTURE_TEMPLATE_DIALOG);
    Responder().VerifyAllAnswersUsed();

    const char* const parts[] = {"桩基", "承台", "系梁", "墩柱", "盖梁", "垫石"};
    const CBridge::CQl& bridge = g_pBridge->m_aQl[0];
    ASSERT_EQ(bridge.m_aDt.GetSize(), 6);
    for (int row = 0; row < 6; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(view.m_List.GetCellText(row, 4), CString("示例公路桥墩-") + parts[row]);
        EXPECT_EQ(bridge.m_aDt[row].m_strJg, CString("示例公路桥墩-") + parts[row]);
        EXPECT_EQ(bridge.m_aDt[row].m_strName, "1#墩");
    }
    EXPECT_EQ(bridge.m_bComputed, 1);
    EXPECT_EQ(g_pPmZdView->m_strErrorText, "");
    EXPECT_TRUE(g_pDoc->IsModified());
}

TEST_F(TemplateProgram, RenamedTemplateIsRenamedInEveryPier)
{
    ASSERT_TRUE(StartAndRefresh());
    Frame()->SwitchView("DATA");
    LayLineWithOnePier();
    CBridge::CQl& bridge = g_pBridge->m_aQl[0];
    bridge.m_aDt[0].m_strJg = "示例铁路桥墩-桩基";
    bridge.m_aDt.Add(bridge.m_aDt[0]);
    bridge.m_aDt[1].m_strJg = "示例铁路桥墩";
    CDataView& view = *g_pDataView;
    view.ShowDataType("PMZD_QLDTMB");
    g_pDoc->SetModifiedFlag(FALSE);
    view.m_List.SetCurCell(0, 1);
    Responder().AnswerDialog<CQlJgMbDlg>(IDCANCEL, [](CQlJgMbDlg& d) {
        d.m_cbNewName->setEditText(ToQString("铁路墩"));
        d.OnRename();
    });
    view.m_List.OnColumnCommand(CDataView::ID_PIER_TEMPLATE_DIALOG);
    Responder().VerifyAllAnswersUsed();

    EXPECT_EQ(bridge.m_aDt[0].m_strJg, "铁路墩-桩基");
    EXPECT_EQ(bridge.m_aDt[1].m_strJg, "铁路墩");
    EXPECT_EQ(g_pBridge->m_aJgMb[2].m_strMbName, "铁路墩");
    EXPECT_EQ(view.m_List.GetCellText(0, 1), "铁路墩");
    EXPECT_EQ(Responder().Messages().back(), "模板名称已经由：\n示例铁路桥墩\n更换为：\n铁路墩\n并同步更新了桥梁数据中的2处调用。");
    EXPECT_TRUE(g_pDoc->IsModified());
}

TEST_F(TemplateProgram, GoingToTheTemplateTableShowsTheTemplateCalled)
{
    ASSERT_TRUE(StartAndRefresh());
    Frame()->SwitchView("DATA");
    LayLineWithOnePier();
    g_pBridge->m_aQl[0].m_aDt[0].m_strJg = "示例公路桥墩-承台";
    CDataView& view = *g_pDataView;
    view.ShowDataType("PMZD_BRIDGE0");
    view.m_List.SetCurCell(0, 4);
    Responder().AnswerDialog<CQlJgMbSelDlg>(IDOK, [](CQlJgMbSelDlg& d) {
        d.OnGoToTemplates();
        EXPECT_EQ(d.GetModalResult(), IDCANCEL);
    });
    view.m_List.OnColumnCommand(CDataView::ID_STRUCTURE_TEMPLATE_DIALOG);
    Responder().VerifyAllAnswersUsed();

    EXPECT_EQ(view.m_strDataType, "PMZD_QLDTMB");
    // The sample railway pier's three rows come first.
    ASSERT_GT(view.m_List.m_arrRowSel.GetSize(), 3);
    EXPECT_NE(view.m_List.m_arrRowSel[3], 0);
    EXPECT_EQ(view.m_List.m_arrRowSel[2], 0);
    EXPECT_EQ(g_pBridge->m_aQl[0].m_aDt[0].m_strJg, "示例公路桥墩-承台") << "the pier row is not changed";
}

} // namespace
