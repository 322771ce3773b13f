// The compute button of the adjustment view in the started program: what runs for each traverse
// type, which result the tree shows afterwards, and that a failed run leaves nothing computed.

#include "../../app/started_program_fixture.h"
#include "scripted_interaction.h"

#include "app/left_view.h"
#include "app/process_objects.h"
#include "app/tree.h"
#include "model/pending_entry_points.h"
#include "traverse/ui/dx_view.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Cells of the input table of types 0 to 3: name, angle, side, height difference, length, X, Y, H.
using TypedRow = std::vector<const char*>;

class ComputeDriverTest : public StartedProgramTest {
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(StartAndRefresh());
        view = g_pDxView;
        tree = g_pLeftView->GetTree(CLeftView::ModeTraverse);
    }

    // The rows typed into the input table of the type, shown through the tree.
    void Type(int traverseType, const std::vector<TypedRow>& typed)
    {
        view->m_nTraverseType = traverseType;
        view->rows.SetSize(static_cast<int>(typed.size()));
        g_pLeftView->BuildTrees(CLeftView::ModeTraverse);
        g_pLeftView->SelectMode(CLeftView::ModeTraverse);
        tree->SelectItem(Nodes().hInput);
        ASSERT_EQ(view->m_strTableKey, CString(CDxView::kInputTable));
        for (int r = 0; r < static_cast<int>(typed.size()); ++r)
            for (int c = 0; c < static_cast<int>(typed[r].size()); ++c)
                view->SetCellText(r + 1, c + 1, typed[r][c]);
    }

    void Compute()
    {
        Responder().ClearEvents();
        view->OnCommand(CTableView::IDC_COMPUTE);
    }

    const CLeftView::CTraverseNodes& Nodes() const { return g_pLeftView->m_traverseNodes; }

    CDxView* view = nullptr;
    CTree* tree = nullptr;
};

// A closed loop from B through P1, P2, P3 with a diagonal, oriented on A (coordinates in metres).
const std::vector<TypedRow> kPlaneRows = {
    {"A", "", "", "", "", "0", "0"},
    {"B", "179.23051843", "372.0245"},
    {"P1", "245.38033531", "388.3258"},
    {"P2", "282.25012084", "340.1520"},
    {"P3", "256.45533519", "468.7197"},
    {"B", "", "", "", "", "400", "300"},
    {"P1", "", "457.9341"},
    {"P3"},
};

const std::vector<TypedRow> kHeightRows = {
    {"A", "", "", "0.6", "1", "", "", "0"},
    {"P", "", "", "0.42", "1"},
    {"B", "", "", "", "", "", "", "1"},
};

} // namespace

TEST_F(ComputeDriverTest, PlaneOrHeightAloneRunsItsOwnAdjustmentAndShowsItsTable)
{
    Type(CDxModel::Network, kPlaneRows);
    Compute();
    EXPECT_TRUE(Responder().Messages().empty());
    EXPECT_EQ(view->isComputed, 1);
    EXPECT_GT(view->planeSigma0, 0.0);
    EXPECT_EQ(view->heightSigma0, -1.0);
    // From the input table the plane table is shown.
    EXPECT_EQ(tree->GetSelectedItem(), Nodes().hPlanTable);

    // A second run from the same texts gives the same rows.
    const CArray<CDxModel::CUnit> first = view->rows;
    Compute();
    ASSERT_EQ(view->rows.GetSize(), first.GetSize());
    for (int i = 0; i < first.GetSize(); ++i) {
        EXPECT_EQ(view->rows[i].x, first[i].x);
        EXPECT_EQ(view->rows[i].y, first[i].y);
        EXPECT_EQ(view->rows[i].angleCorrection, first[i].angleCorrection);
        EXPECT_EQ(view->rows[i].sideCorrection, first[i].sideCorrection);
        EXPECT_EQ(view->rows[i].sideError, first[i].sideError);
    }
    // A leaf selected before stays selected; a folder gives way to the plane table.
    EXPECT_EQ(tree->GetSelectedItem(), Nodes().hPlanTable);
    tree->SelectItem(Nodes().hResults);
    Compute();
    EXPECT_EQ(tree->GetSelectedItem(), Nodes().hPlanTable);

    Type(CDxModel::Network, kHeightRows);
    Compute();
    EXPECT_TRUE(Responder().Messages().empty());
    EXPECT_EQ(view->isComputed, 1);
    EXPECT_EQ(view->planeSigma0, -1.0);
    EXPECT_GT(view->heightSigma0, 0.0);
    EXPECT_EQ(tree->GetSelectedItem(), Nodes().hHeightTable);
}

TEST_F(ComputeDriverTest, AFailedCheckLeavesNothingComputedAndAResultTableComputesAgain)
{
    std::vector<TypedRow> rows = kPlaneRows;
    rows[5] = {"B"};   // one known point only
    Type(CDxModel::Network, rows);
    Compute();
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"平面计算时已知平面坐标的点不应少于两个！"});
    EXPECT_EQ(view->isComputed, 0);
    EXPECT_EQ(tree->GetSelectedItem(), Nodes().hInput);

    view->SetCellText(6, 6, "400");
    view->SetCellText(6, 7, "300");
    view->StoreInputTable();
    Responder().ClearEvents();
    tree->SelectItem(Nodes().hPlanTable);
    EXPECT_TRUE(Responder().Messages().empty());
    EXPECT_EQ(view->isComputed, 1);
    EXPECT_EQ(tree->GetSelectedItem(), Nodes().hPlanTable);
}

// An open traverse completes once its check passed, and the reduction never runs after a
// levelling record: its heights are final.
TEST_F(ComputeDriverTest, OpenTraversesAlwaysCompleteAndRecordsAreNotReduced)
{
    Type(CDxModel::OpenTraverse, {{"A", "", "", "", "", "0", "0"},
                                   {"B", "90", "100", "", "", "100", "0"},
                                   {"P1", "180", "100"},
                                   {"P2"}});
    Compute();
    EXPECT_EQ(view->isComputed, 1);

    view->m_nTraverseType = CDxModel::Levelling;
    view->m_nPreliminaryReduction = 1;
    view->m_strTableKey.Empty();
    view->rows.SetSize(3);
    const char* names[3] = {"A", "P", "B"};
    for (int i = 0; i < 3; ++i)
        view->rows[i].name = names[i];
    view->rows[0].textH = "10";
    view->rows[0].textBacksight = "1.5";
    view->rows[1].textForesight = "1.2";
    view->rows[1].textBacksight = "1.4";
    view->rows[2].textForesight = "1.6";
    view->rows[2].textH = "10.1";
    pending_entry_points::Clear();
    Compute();
    EXPECT_EQ(view->isComputed, 1);
    for (const CString& call : pending_entry_points::Log())
        EXPECT_EQ(call.Find("ReduceObservations"), -1) << call.GetString();
}
