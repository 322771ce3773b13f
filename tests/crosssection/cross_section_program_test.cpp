// The cross-section model in the running program: a new project starts from its defaults, and the
// stretch checks mark and select their nodes of the cross-section tree.

#include "../app/navigation_tree_helpers.h"
#include "../app/started_program_fixture.h"

#include "app/command_ids.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "graphics/draw_view.h"

namespace {

// Node looks the handle up by key on each call, so the cases need not keep tree handles across a
// check.
class CrossSectionProgram : public StartedProgramTest {
protected:
    CTree& Tree() { return *g_pLeftView->GetTree(CLeftView::ModeCrossSection); }
    HTREEITEM Node(const char* key) { return g_pLeftView->GetCrossSectionTableNode(key); }
};

TEST_F(CrossSectionProgram, FileNewStartsFromTheDefaults)
{
    ASSERT_TRUE(StartAndRefresh());
    // The reference is used again after the command, so File New has to reset this same object
    // rather than replace it.
    CHdm& model = *g_pHdm;
    EXPECT_EQ(model.m_arMbLib.GetSize(), 33);
    // Moves each value away from its default first (4 for 0 rows, 1 for 33, 0 for 2), so the
    // checks below can only pass if the command restores them.
    model.m_arDmx.SetSize(4);
    model.m_arMbLib.SetSize(1);
    model.m_nGroundHeightType = 0;
    model.m_arShgX.RemoveAll();

    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_NEW));
    EXPECT_EQ(model.m_arDmx.GetSize(), 0);
    EXPECT_EQ(model.m_arMbLib.GetSize(), 33);
    EXPECT_EQ(model.m_nGroundHeightType, 2);
    ASSERT_EQ(model.m_arShgX.GetSize(), 2);
    EXPECT_EQ(model.m_arShgX[1].m_strName, "二期");
}

TEST_F(CrossSectionProgram, DrainSlopeAndTopsoilFaultsSelectTheirNodesDeductionFaultsDoNot)
{
    ASSERT_TRUE(StartAndRefresh());
    g_pLeftView->SelectMode(CLeftView::ModeCrossSection);
    CHdm& model = *g_pHdm;
    // Array index 0 is the left ditch, yet CheckDrainSlope takes 1 for the left side.
    model.m_arPsgLp[0].SetSize(1);
    model.m_arPsgLp[0][0].m_strEndStation = "100";
    EXPECT_EQ(model.CheckDrainSlope(1), 0);
    // The pair is the normal and the selected image; a fault changes only the first.
    EXPECT_EQ(NodeImages(Tree(), Node("HDM_LPSGLP")),
              std::make_pair(int(CLeftView::ImageFault), int(CLeftView::ImageLeafSelectedAlt)));
    EXPECT_EQ(Tree().GetSelectedItem(), Node("HDM_LPSGLP"));
    EXPECT_EQ(Tree().GetItemText(Tree().GetSelectedItem()), "左排水沟拉坡");

    model.m_arFlKchQj.SetSize(1);
    EXPECT_EQ(model.CheckDeductionRanges(), 0);
    EXPECT_EQ(NodeImages(Tree(), Node("HDM_FLKCHQJ")).first, int(CLeftView::ImageFault));
    // The selection is still the one made by the drain slope check: a deduction fault marks its
    // node without moving to it.
    EXPECT_EQ(Tree().GetSelectedItem(), Node("HDM_LPSGLP"));

    model.m_arQchBt.SetSize(1);
    model.m_arQchBt[0].m_strStartStation = "200";
    model.m_arQchBt[0].m_strEndStation = "100";
    EXPECT_EQ(model.CheckTopsoilRemoval(), 0);
    EXPECT_EQ(Tree().GetItemText(Tree().GetSelectedItem()), "清除表土");
    // Rows are counted from 1 in the message, so index 0 is reported as row 1.
    EXPECT_EQ(g_pDrawView->m_strNoDrawingText, CString("第1行清除表土数据发现错误：终点桩号应大于起点桩号。"));

    // An empty table passes, and passing also clears the fault image and the message left by the
    // failed check.
    model.m_arQchBt.RemoveAll();
    EXPECT_EQ(model.CheckTopsoilRemoval(), 1);
    EXPECT_EQ(NodeImages(Tree(), Node("HDM_QCHBT")),
              std::make_pair(int(CLeftView::ImageLeafSelected), int(CLeftView::ImageLeafSelectedAlt)));
    EXPECT_TRUE(g_pDrawView->m_strNoDrawingText.IsEmpty());
}

} // namespace
