// Retaining-wall placement in the running program: rows typed into the grid are resolved by the
// compute command against the library, the heights the rows leave to the library are shown as
// hints, and an overlapping row is reported in place of the drawing and on its node.

#include "../app/navigation_tree_helpers.h"
#include "../app/straight_line.h"
#include "../app/started_program_fixture.h"
#include "grid_typing.h"
#include "scripted_interaction.h"

#include "alignment/pmzd_view.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "datainput/data_view.h"
#include "graphics/draw_view.h"

#include <utility>
#include <vector>

namespace {

class WallPlacementProgram : public StartedProgramTest {
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(StartAndRefresh());
        g_pLeftView->SelectMode(CLeftView::ModeCrossSection);
        Frame()->SwitchView("DATA");
        LayStraightLine();
    }

    void TypeRows(const std::vector<std::vector<const char*>>& rows)
    {
        CDataView& view = *g_pDataView;
        view.ShowDataType("");
        view.ShowDataType("HDM_LDQSET");
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
                TypeCell(view.m_List, r, c + 1, rows[r][c]);
    }

    CTree& Tree() { return *g_pLeftView->GetTree(CLeftView::ModeCrossSection); }
    std::pair<int, int> Images() { return NodeImages(Tree(), g_pLeftView->GetCrossSectionTableNode("HDM_LDQSET")); }
};

} // namespace

TEST_F(WallPlacementProgram, ResolvedHeightsAreHintsAndAnOverlapIsReported)
{
    // Columns: start, end, start wall, end wall, start and end fill height, start and end exposed
    // height.
    TypeRows({{"100", "200", "路堤墙衡重式36", "路堤墙衡重式16", "", "2.5"}, {"200", "300", "路肩墙仰斜式06"}});
    ASSERT_TRUE(Frame()->RunCommand(CDataView::IDC_COMPUTE));
    EXPECT_TRUE(g_pDrawView->GetShownText().IsEmpty()) << g_pDrawView->GetShownText();
    EXPECT_EQ(Images(), std::make_pair(int(CLeftView::ImageLeafSelected), int(CLeftView::ImageLeafSelectedAlt)));
    const CListEx& grid = g_pDataView->m_List;
    EXPECT_EQ(grid.GetCellHint(0, 5), "3");
    EXPECT_EQ(grid.GetCellText(0, 6), "2.5");
    EXPECT_EQ(grid.GetCellHint(1, 7), "3");
    EXPECT_EQ(grid.GetCellHint(1, 8), "3");
    EXPECT_EQ(g_pHdm->m_arDqSet[0][0].m_EndWall.m_dFillHeight, 2.5);

    TypeCell(g_pDataView->m_List, 1, 1, "150");
    ASSERT_TRUE(Frame()->RunCommand(CDataView::IDC_COMPUTE));
    EXPECT_EQ(g_pDrawView->GetShownText(),
              "当前图形无法显示：第2行挡墙数据发现错误：起点桩号不应小于上一行数据的终点桩号。");
    EXPECT_EQ(Images(), std::make_pair(int(CLeftView::ImageFault), int(CLeftView::ImageLeafSelectedAlt)));
    EXPECT_EQ(Tree().GetSelectedItem(), g_pLeftView->m_crossSectionNodes.hWalls[0]);
    EXPECT_EQ(g_pDataView->m_strDataType, CString("HDM_LDQSET"));
}
