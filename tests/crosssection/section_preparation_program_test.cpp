// The section preparation in the running program: a ground-line stake typed out of order is
// reported in place of the drawing and on the ground-line node once a modified section is typed,
// whose store prepares the sections, and the mended table is marked sound.

#include "../app/navigation_tree_helpers.h"
#include "../app/started_program_fixture.h"
#include "../datainput/grid_typing.h"
#include "scripted_interaction.h"

#include "app/command_ids.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "datainput/data_view.h"
#include "graphics/draw_view.h"

namespace {

using SectionPreparationProgram = StartedProgramTest;

TEST_F(SectionPreparationProgram, AStakeOutOfOrderIsShownAndMarkedUntilMended)
{
    ASSERT_TRUE(StartAndRefresh());
    Responder().AnswerFileDialog(TESSELIN_FIXTURES "/cross_section/prepared_line.kvf");
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_OPEN));
    ASSERT_EQ(g_pHdm->m_arDmx.GetSize(), 3);
    g_pLeftView->SelectMode(CLeftView::ModeCrossSection);
    CTree& tree = *g_pLeftView->GetTree(CLeftView::ModeCrossSection);
    const HTREEITEM groundLines = g_pLeftView->GetCrossSectionTableNode("HDM_DMX");
    ASSERT_NE(groundLines, nullptr);
    CDataView& view = *g_pDataView;
    CListEx& grid = view.m_List;

    view.ShowDataType("HDM_DMX");
    TypeCell(grid, 1, 1, "K0+090");
    view.ShowDataType("HDM_XGHDM");
    TypeCell(grid, 0, 1, "K0+100");
    EXPECT_EQ(g_pDrawView->GetShownText(),
              "当前图形无法显示：横断面地面线数据有误：序号2桩号K0+090发现错误：桩号需要按顺序输入，应比前一桩号大，如为长链重复"
              "桩号的后一个，请前加*号。如输入顺序有误，可以尝试使用“排序”命令自动排序。");
    EXPECT_EQ(NodeImages(tree, groundLines),
              std::make_pair(int(CLeftView::ImageFault), int(CLeftView::ImageLeafSelectedAlt)));
    EXPECT_EQ(g_pHdm->m_bPrepared, 0);

    view.ShowDataType("HDM_DMX");
    TypeCell(grid, 1, 1, "K0+120");
    view.ShowDataType("HDM_XGHDM");
    TypeCell(grid, 0, 2, "12.5");
    EXPECT_EQ(g_pHdm->m_bPrepared, 1);
    EXPECT_EQ(NodeImages(tree, groundLines),
              std::make_pair(int(CLeftView::ImageLeafSelected), int(CLeftView::ImageLeafSelectedAlt)));
    ASSERT_EQ(g_pHdm->m_arDDmSj.GetSize(), 3);
    EXPECT_EQ(g_pHdm->m_arDDmSj[1].m_Zh.doneFlags, CZh::DoneAll);
}

} // namespace
