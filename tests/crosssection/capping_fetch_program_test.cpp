// Capping in the running program: a project opened, the capping of a design-line row's stake
// fetched into the row by the table's assist, and the row computed into its section drawing.

#include "../app/started_program_fixture.h"
#include "../datainput/grid_typing.h"
#include "scripted_interaction.h"
#include "test_support.h"

#include "app/command_ids.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "crosssection/input_columns.h"
#include "datainput/data_view.h"
#include "graphics/draw_view.h"
#include "platform/file_paths.h"

namespace {

class CappingFetchProgram : public StartedProgramTest {
protected:
    DataHomeScope m_dataHome; // the backups go to a folder of the test's own
};

TEST_F(CappingFetchProgram, AFetchedRowHoldsTheCappedSectionAndIsDrawn)
{
    ASSERT_TRUE(StartAndRefresh());
    Responder().AnswerFileDialog(TESSELIN_FIXTURES "/cross_section/prepared_line.kvf");
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_OPEN));
    g_pLeftView->SelectMode(CLeftView::ModeCrossSection);
    CHdm& model = *g_pHdm;
    CDataView& view = *g_pDataView;
    CListEx& grid = view.m_List;
    const CString backup = App().m_pDocument->BackupPathOf(4);
    ASSERT_FALSE(PathFileExists(backup));

    view.ShowDataType("HDM_SJX");
    TypeCell(grid, 0, 1, "K0+120");
    grid.SetCurCell(0, 1);
    // The opened project is locked until the user agrees to edit it.
    Responder().AnswerMessageBox(IDYES, "文件已锁定，请解锁后再使用本功能。\n是否解锁?");
    Responder().AnswerMessageDlg(1);
    ASSERT_EQ(view.m_arrAssist[0].m_strText, "获取戴帽数据");
    ASSERT_TRUE(view.OnCommand(CDataView::ID_ASSIST_FIRST));
    Responder().VerifyAllAnswersUsed();

    // The row shows and stores the section capped from the templates: cut on the left behind
    // its side ditch, fill on the right.
    ASSERT_EQ(model.m_arEditSjx.GetSize(), 1);
    const CHdm::CStrSjx& row = model.m_arEditSjx[0];
    for (int c = 2; c <= 8; ++c)
        EXPECT_EQ(grid.GetCellText(0, c), row.*cross_section_columns::kDesignLines[c - 1].text) << c;
    EXPECT_GE(row.m_strDesignL.Find("边沟|"), 0) << row.m_strDesignL.GetString();
    EXPECT_GE(row.m_strDesignR.Find(";边坡"), 0) << row.m_strDesignR.GetString();
    const CHdm::CDDmSj& section = model.m_arDDmSj[1];
    EXPECT_TRUE(section.m_strCapError.IsEmpty()) << section.m_strCapError.GetString();
    EXPECT_EQ(section.m_bCutL, 1);
    EXPECT_EQ(section.m_bCutR, 0);
    // The right slope falls 1:1.5 from the riro edge (the design 101.2 less the plates' fall)
    // to the right ground through (6, 100.2) and (15, 99), extended beyond its last point.
    const double edgeX = 1.5 + 12 + 3 + 0.75;
    const double edgeY = 101.2 - 12 * 0.02 - 3 * 0.02 - 0.75 * 0.03;
    const double groundFall = 1.2 / 9.0;
    // edgeY - (x - edgeX) / 1.5 = 99 - groundFall * (x - 15)
    const double toeX = (edgeY - 99 + edgeX / 1.5 - groundFall * 15) / (1 / 1.5 - groundFall);
    ASSERT_EQ(section.m_arSideR.GetSize(), 1);
    EXPECT_NEAR(section.m_arSideR[0].x, toeX, 1e-3);
    EXPECT_NEAR(section.m_arSideR[0].y, edgeY - (toeX - edgeX) / 1.5, 1e-3);
    // One section capped is no whole run, but the run still left its backup.
    EXPECT_EQ(model.m_bCapped, 0);
    EXPECT_TRUE(PathFileExists(backup));

    g_pDrawView->SetNoDrawingText("横断面计算功能暂不可用。");
    g_pDrawView->m_arrPolyLines.RemoveAll();
    grid.m_nCurRow = 0;
    ASSERT_TRUE(Frame()->RunCommand(CDataView::IDC_COMPUTE));
    EXPECT_EQ(g_pDrawView->GetShownText(), "");
    int design = 0;
    for (const CDrawView::CPolyLine& line : g_pDrawView->m_arrPolyLines)
        design += g_pDrawView->m_arrLayers[line.m_nLayer].m_strName == "横断面设计线";
    EXPECT_EQ(design, 2);
}

} // namespace
