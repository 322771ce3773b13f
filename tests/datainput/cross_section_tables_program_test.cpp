// The cross-section input tables in the running program: rows typed into the grid are stored
// and checked by the compute command, the fault shown in place of the drawing and on the table's
// node of the cross-section tree.

#include "../app/started_program_fixture.h"
#include "../app/navigation_tree_helpers.h"
#include "grid_typing.h"
#include "scripted_interaction.h"

#include "alignment/pmzd_view.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "datainput/data_view.h"
#include "graphics/draw_view.h"
#include "model/pending_entry_points.h"

#include <utility>
#include <vector>

namespace {

class CrossSectionTablesProgram : public StartedProgramTest {
protected:
    void StartInCrossSectionTree()
    {
        ASSERT_TRUE(StartAndRefresh());
        g_pLeftView->SelectMode(CLeftView::ModeCrossSection);
        Frame()->SwitchView("DATA");
    }

    // Shows a kind in its own layout and types the rows into its data columns.
    void TypeTable(const char* key, const std::vector<std::vector<const char*>>& rows)
    {
        CDataView& view = *g_pDataView;
        view.ShowDataType("");
        view.ShowDataType(key);
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
                TypeCell(view.m_List, r, c + 1, rows[r][c]);
    }

    CTree& Tree() { return *g_pLeftView->GetTree(CLeftView::ModeCrossSection); }
    std::pair<int, int> Images(const char* key) { return NodeImages(Tree(), g_pLeftView->GetCrossSectionTableNode(key)); }
    bool Selected(const char* key) { return Tree().GetSelectedItem() == g_pLeftView->GetCrossSectionTableNode(key); }
    CString Shown() { return g_pDrawView->GetShownText(); }
};

constexpr std::pair<int, int> kFaultImages{CLeftView::ImageFault, CLeftView::ImageLeafSelectedAlt};
constexpr std::pair<int, int> kSoundImages{CLeftView::ImageLeafSelected, CLeftView::ImageLeafSelectedAlt};

TEST_F(CrossSectionTablesProgram, TypedSlopeRowsAreExpandedCheckedAndMarked)
{
    StartInCrossSectionTree();
    TypeTable("HDM_MBK", {{"填方A", "填方边坡", "1.5;-8|0%;2"}});
    ASSERT_TRUE(Frame()->RunCommand(CDataView::IDC_COMPUTE));
    EXPECT_EQ(Images("HDM_MBK"), kSoundImages);
    // Typed over the first of a new project's library templates.
    ASSERT_EQ(g_pHdm->m_arMbLib.GetSize(), 33);
    EXPECT_EQ(g_pHdm->m_arMbLib[0].m_strName, "填方A");

    TypeTable("HDM_LTBP", {{"100", "是", "[填方A]"}, {"90", "", "[填方A]"}});
    pending_entry_points::Clear();
    ASSERT_TRUE(Frame()->RunCommand(CDataView::IDC_COMPUTE));
    const CListEx& grid = g_pDataView->m_List;
    EXPECT_EQ(grid.GetCellText(0, 3), "1.5;-8|0%;2");
    EXPECT_EQ(grid.GetCellText(1, 3), "1.5;-8|0%;2");
    const CArray<CHdm::CMbData>& fill = g_pHdm->m_arMb[0];
    ASSERT_EQ(fill.GetSize(), 2);
    EXPECT_EQ(fill[0].m_bTransition, 1);
    EXPECT_EQ(fill[0].m_arDesignPts.GetSize(), 2);
    EXPECT_EQ(Shown(), "当前图形无法显示：第2模板数据发现错误：桩号应比前一行桩号大。");
    EXPECT_EQ(Images("HDM_LTBP"), kFaultImages);
    EXPECT_TRUE(Selected("HDM_LTBP"));
    EXPECT_EQ(g_pDataView->m_strDataType, CString("HDM_LTBP"));
    EXPECT_EQ(pending_entry_points::Log().GetSize(), 0);

    TypeCell(g_pDataView->m_List, 1, 1, "120");
    ASSERT_TRUE(Frame()->RunCommand(CDataView::IDC_COMPUTE));
    EXPECT_EQ(Images("HDM_LTBP"), kSoundImages);
    EXPECT_TRUE(Shown().IsEmpty());
}

TEST_F(CrossSectionTablesProgram, FaultsMarkTheirNodesAndSelectOnlyWhereTheTableAsksIt)
{
    StartInCrossSectionTree();
    // A short chain: stations 1000 to 1100 do not exist.
    CPmZdView::CDuanLian chainBreak;
    chainBreak.m_strBackStation = "1000";
    chainBreak.m_strAheadStation = "1100";
    g_pPmZdView->m_arrDuanLian.Add(chainBreak);
    g_pPmZdView->m_bChainBreaksDone = 0;

    TypeTable("HDM_MBK", {{"A", "边沟", "1;-1"}, {"A", "边沟", "1;-1"}});
    EXPECT_EQ(Images("HDM_MBK"), kFaultImages);
    EXPECT_TRUE(Selected("HDM_MBK"));
    EXPECT_EQ(Shown(), "当前图形无法显示：第2模板数据发现错误：模板名称不可与1模板相同。");

    // The trough depths and the deduction ranges mark their node and leave the selection.
    TypeTable("HDM_LC", {{"900"}, {"1050"}});
    EXPECT_EQ(Images("HDM_LC"), kFaultImages);
    EXPECT_TRUE(Selected("HDM_MBK"));
    EXPECT_EQ(Shown(), "当前图形无法显示：第2行桩号(1050)不存在，请检查该桩号或断链数据。");

    g_pHdm->m_arFlKchQj.SetSize(1);
    g_pHdm->m_arFlKchQj[0].m_strStartStation = "1050";
    g_pHdm->m_arFlKchQj[0].m_strEndStation = "1200";
    EXPECT_EQ(g_pHdm->CheckDeductionRanges(), 0);
    EXPECT_EQ(Images("HDM_FLKCHQJ"), kFaultImages);
    EXPECT_TRUE(Selected("HDM_MBK"));
    g_pHdm->m_arFlKchQj.RemoveAll();
    EXPECT_EQ(g_pHdm->CheckDeductionRanges(), 1);
    EXPECT_EQ(Images("HDM_FLKCHQJ"), kSoundImages);
    EXPECT_TRUE(Shown().IsEmpty());

    // A fault while another tree is shown marks the node without selecting it.
    g_pLeftView->SelectMode(CLeftView::ModeWholeLine);
    TypeTable("HDM_LCHT", {{"200", "1"}, {"150", "1"}});
    EXPECT_EQ(Images("HDM_LCHT"), kFaultImages);
    EXPECT_FALSE(Selected("HDM_LCHT"));
}

} // namespace
