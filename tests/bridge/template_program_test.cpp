// Structure templates in the running program: a pier calls every part of a sample template from
// the selection dialog, a template renamed in its editor is renamed in every pier, and a pier
// drawn in CAD becomes the template its row calls.

#include "../app/started_program_fixture.h"
#include "../app/straight_line.h"
#include "../datainput/grid_typing.h"
#include "scripted_cad_program.h"
#include "scripted_interaction.h"

#include "alignment/pmzd_view.h"
#include "app/get_one_data_dlg.h"
#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "bridge/ui/ql_dt_center_dlg.h"
#include "bridge/ui/ql_jg_mb_dlg.h"
#include "bridge/ui/ql_jg_mb_sel_dlg.h"
#include "datainput/data_view.h"
#include "platform/codepage.h"
#include "platform/file_paths.h"

#include <QComboBox>
#include <QTabBar>

#include <gtest/gtest.h>

#include <vector>

namespace {

using TemplateProgram = StartedProgramTest;

// The straight line and bridge 沙河大桥 with pier 1#墩 at K0+100.
void LayLineWithOnePier()
{
    LayStraightLine();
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

// The drawing has two piles 4 m apart across the pier, a 6 by 4 cap and the pier's label; the pier
// stands at K0+100 on the route, which runs up the drawing's y axis.
TEST_F(TemplateProgram, PierDrawnInCadBecomesTheTemplateItsRowCalls)
{
    ASSERT_TRUE(StartAndRefresh());
    Frame()->SwitchView("DATA");
    LayLineWithOnePier();
    CScriptedCadProgram cad;
    CadProgramScope scope(&cad);
    ASSERT_EQ(cad.OpenDrawing(FromQtPath(QString(TESSELIN_FIXTURES) + "/cad/pier_structures.dxf")), "");
    CDataView& view = *g_pDataView;
    view.ShowDataType("PMZD_BRIDGE0");
    TypeCell(view.m_List, 0, 5, "D-2");
    g_pDoc->SetModifiedFlag(FALSE);
    view.m_List.SetCurCell(0, 3);
    // The centre, the right end of the transverse axis and the forward end of the longitudinal one.
    cad.QueuePoint(0, 100);
    cad.QueuePoint(5, 100);
    cad.QueuePoint(0, 105);
    cad.QueueSelection({0, 1, 2, 3});
    Responder().AnswerDialog<CQlDtCenterDlg>(IDOK, [](CQlDtCenterDlg& d) { d.OnPickFromCad(); });
    Responder().AnswerDialog<CGetOneDataDlg>(IDOK, [](CGetOneDataDlg& prompt) {
        prompt.m_cbValue->setEditText(ToQString("沙河大桥1#墩"));
    });
    view.m_List.OnColumnCommand(CDataView::ID_PIER_CENTER_DIALOG);
    Responder().VerifyAllAnswersUsed();

    EXPECT_EQ(view.m_List.GetCellText(0, 2), "100.000");
    EXPECT_EQ(view.m_List.GetCellText(0, 3), "斜向偏移;0;夹角;90.0000;夹角;90.0000");
    EXPECT_EQ(view.m_List.GetCellText(0, 4), "沙河大桥1#墩");
    // The CAD link hands a selection over last selected first.
    std::vector<CString> rows;
    for (const CBridge::CQlJg& row : g_pBridge->m_aJgMb)
        if (row.m_strMbName == "沙河大桥1#墩")
            rows.push_back(row.m_strPart + "/" + row.m_strForm + "/" + row.m_strSize);
    EXPECT_EQ(rows, (std::vector<CString>{"承台/四边形/*S1;0;0;6;4", "桩基/圆形/*Z1;0;2;1.2|*Z2;0;-2;1.2"}));
    EXPECT_GE(cad.m_nMinimizations, 1);

    // The pier is computed from the new template: its piles stand at the drawn places.
    const CBridge::CQl& bridge = g_pBridge->m_aQl[0];
    EXPECT_EQ(bridge.m_aDt[0].m_strJg, "沙河大桥1#墩");
    EXPECT_EQ(bridge.m_bComputed, 1);
    const CPmZdView& line = *g_pPmZdView;
    ASSERT_EQ(line.m_strErrorText, "");
    std::vector<CString> piles;
    for (int r = 1; r <= line.GetRowCount(); ++r)
        if (line.GetCellText(r, 5).Left(2) == "1Z")
            piles.push_back(line.GetCellText(r, 5) + " " + line.GetCellText(r, 6) + " " + line.GetCellText(r, 7));
    EXPECT_EQ(piles, (std::vector<CString>{"1Z1 100.000 2.000", "1Z2 100.000 -2.000"}));
    EXPECT_TRUE(g_pDoc->IsModified());
}

} // namespace
