// The navigation panel on its own, over models set up by the test: the trees it builds, the
// modes, its layout and painting, the start node after a refresh, and the error marks of the
// whole-line checks.

#include "navigation_tree_helpers.h"
#include "scripted_interaction.h"

#include "alignment/control_point_row.h"
#include "alignment/edge_line.h"
#include "alignment/jd_row.h"
#include "alignment/pmzd_view.h"
#include "app/data_view_font.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "crosssection/hdm.h"
#include "document/vaza_doc.h"
#include "graphics/draw_view.h"
#include "platform/codepage.h"
#include "setout/ui/dlfy_view.h"
#include "table/property_list.h"
#include "tools/ui/aux_view.h"
#include "traverse/ui/dx_view.h"
#include "traverse/ui/fan_set_dlg.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <algorithm>
#include <string>

namespace {

// Builds the panel over model objects that the fixture owns and publishes through the global
// pointers. A test changes a model member, calls BuildTrees, SelectMode or RefreshFromDocument,
// and then reads the trees or the last dispatched node. SetUp already fills the trees, so a later
// change to a model shows up in the nodes after a rebuild.
class NavigationPanelTest : public ::testing::Test {
protected:
    // The globals are set before the panel exists, so that its construction and first update find
    // the models. g_pLeftView follows as soon as there is a panel, ahead of show() and
    // OnInitialUpdate().
    void SetUp() override
    {
        g_pPmZdView = &m_wholeLine;
        g_pDxView = &m_traverse;
        g_pBridge = &m_bridge;
        g_pHdm = &m_hdm;
        g_pDlFyView = &m_localCurves;
        g_pAuxView = &m_tools;
        g_pDrawView = &m_draw;
        g_pDrawView2 = &m_draw2;
        m_panel = std::make_unique<CLeftView>();
        g_pLeftView = m_panel.get();
        // The refresh of the first paint is run by the tests that want it.
        m_panel->m_bRefreshPending = FALSE;
        // The refresh flag has to be down before show(): a paint delivered after that could
        // otherwise run the refresh and change the mode before the test body starts.
        m_panel->resize(240, 900);
        m_panel->show();
        m_panel->OnInitialUpdate();
        // Delivers the pending resize, show and paint events here, so that they don't arrive in
        // the middle of a test.
        QApplication::processEvents();
    }

    void TearDown() override
    {
        // The panel goes first, while the globals still point at live models. They are cleared
        // afterwards because the models die with the fixture, and the next test brings its own.
        m_panel.reset();
        g_pLeftView = nullptr;
        g_pPmZdView = nullptr;
        g_pDxView = nullptr;
        g_pBridge = nullptr;
        g_pHdm = nullptr;
        g_pDlFyView = nullptr;
        g_pAuxView = nullptr;
        g_pDrawView = nullptr;
        g_pDrawView2 = nullptr;
    }

    CTree& Tree(int mode) { return *m_panel->GetTree(mode); }
    // For trees that have a selection. Tests that expect none compare GetSelectedItem() itself
    // with nullptr.
    DWORD_PTR SelectedCode(int mode) { return Tree(mode).GetItemData(Tree(mode).GetSelectedItem()); }
    // The pair of tree and node code that the panel recorded last. It stays until the next
    // dispatch, so a test that wants to prove that nothing was dispatched calls ForgetDispatch()
    // first.
    std::pair<int, DWORD_PTR> Dispatched()
    {
        return {m_panel->m_nDispatchedTree, m_panel->m_nDispatchedCode};
    }
    // The tree number -1 is the mark for "nothing", as modes count from 0. Code 0 would not do on
    // its own, because selecting a folder is recorded as a dispatch with code 0.
    void ForgetDispatch()
    {
        m_panel->m_nDispatchedTree = -1;
        m_panel->m_nDispatchedCode = 0;
    }

    // A straight line between two intersection points: a plan that computes.
    void TypePlan()
    {
        // The coordinates are typed as text, as in the table. The line runs from (1000, 2000) to
        // (1500, 3100), about 1208.3 long, and only its first point is given a station.
        m_wholeLine.m_arrJd.SetSize(2);
        m_wholeLine.m_arrJd[0].m_strStation = "K0+000";
        for (const int i : {0, 1}) {
            m_wholeLine.m_arrJd[i].m_strX = i == 0 ? "1000" : "1500";
            m_wholeLine.m_arrJd[i].m_strY = i == 0 ? "2000" : "3100";
        }
    }

public:
    // These members are public because the case functions of the refresh test take a
    // NavigationPanelTest&. The class of a test derives from the fixture and can't reach protected
    // members through a reference to the base.
    CVazaDoc m_doc;
    CPmZdView m_wholeLine;
    CDxView m_traverse;
    CBridge m_bridge;
    CHdm m_hdm;
    CDlFyView m_localCurves;
    CAuxView m_tools;
    CDrawView m_draw;
    CDrawView m_draw2;
    // Declared last and so destroyed before the models, even when TearDown has not run. It is a
    // pointer because the panel must be built in SetUp, after the globals are set.
    std::unique_ptr<CLeftView> m_panel;
};

using Texts = std::vector<CString>;
using Codes = std::vector<DWORD_PTR>;

} // namespace

TEST_F(NavigationPanelTest, InitialUpdateSetsUpTheTreesAndTheSettingOutList)
{
    // m_nIndex has to equal the mode, and the trees share the panel's one image list, which is
    // compared by address.
    for (int mode = 0; mode < CLeftView::ModeCount; ++mode) {
        EXPECT_EQ(Tree(mode).m_nIndex, mode);
        EXPECT_EQ(Tree(mode).GetImageList(), &m_panel->m_imageList);
        EXPECT_GT(Tree(mode).GetCount(), 0u) << mode;
        // The offscreen screen is 800 pixels wide: no buttons, no root lines.
        EXPECT_EQ(Tree(mode).GetStyle() & (TVS_HASBUTTONS | TVS_LINESATROOT), 0u);
    }
    // The control ids do not follow the mode numbers: the whole-line tree is mode 1 with id 1000,
    // the traverse tree mode 0 with id 1001. An id can't be computed by adding the mode to 1000.
    EXPECT_EQ(GetDlgCtrlID(&Tree(CLeftView::ModeWholeLine)), 1000);
    EXPECT_EQ(GetDlgCtrlID(&Tree(CLeftView::ModeTraverse)), 1001);
    EXPECT_EQ(GetDlgCtrlID(&Tree(CLeftView::ModeHelp)), 1004);
    EXPECT_EQ(m_panel->m_imageList.GetImageCount(), 6);

    const CPropertyList& list = *m_panel->m_pPropertyList;
    ASSERT_EQ(list.GetHeaderCtrl()->GetItemCount(), 2);
    const char* const headings[] = {"项目", "数据"};
    for (int col = 0; col < 2; ++col) {
        char heading[32];
        HDITEM item;
        item.mask = HDI_TEXT;
        // The header copies its text into this buffer. cchTextMax counts the terminator too, so up
        // to 31 chars of text fit, and sizeof gives the right count because a char is one byte.
        item.pszText = heading;
        item.cchTextMax = sizeof(heading);
        ASSERT_TRUE(list.GetHeaderCtrl()->GetItem(col, &item));
        EXPECT_EQ(CString(heading), CString(headings[col]));
    }
    EXPECT_EQ(list.GetColumnWidth(0), 60);
    EXPECT_EQ(list.GetColumnWidth(1), 120);
    // The rows of the control and the entries of m_arrItem run in parallel, row i being described
    // by m_arrItem[i]. Both counts are asserted before the loop indexes them.
    ASSERT_EQ(list.GetItemCount(), 7);
    ASSERT_EQ(list.m_arrItem.GetSize(), 7);
    const char* const captions[] = {"方式：", "设站：", "后视：", "夹角：", "左边距：", "右边距：", "加桩："};
    const int kinds[] = {10, 9, 9, 7, 8, 8, 8};
    for (int row = 0; row < 7; ++row) {
        EXPECT_EQ(list.GetItemText(row, 0), CString(captions[row]));
        EXPECT_EQ(list.m_arrItem[row].m_nType, kinds[row]);
    }
    EXPECT_EQ(list.m_arrItem[0].m_strTip, CString("选择放样方式"));
    EXPECT_EQ(list.m_arrItem[6].m_strTip, CString("加桩，输入多个桩号时用分号分隔"));
}

TEST_F(NavigationPanelTest, TraverseTreeFollowsTheTraverseKind)
{
    struct Case {
        int kind;
        Texts roots;
        Texts results;
    };
    // The texts are compared in order, so a moved node fails as well as a lost one. Kind 0 alone
    // has the "查错" node; kind 5 also lacks the drawing and the two exports.
    const Case cases[] = {
        {0,
         {"计算方案", "数据输入", "计算成果表", "图形", "一键导出到WORD", "一键导出到EXCEL", "查错", "自定义成果表"},
         {"平面计算表", "高程计算表", "控制点成果表", "平差成果表", "精度评定表"}},
        {3,
         {"计算方案", "数据输入", "计算成果表", "图形", "一键导出到WORD", "一键导出到EXCEL", "自定义成果表"},
         {"平面计算表", "高程计算表", "控制点成果表", "平差成果表", "精度评定表"}},
        {4,
         {"计算方案", "数据输入", "计算成果表", "图形", "一键导出到WORD", "一键导出到EXCEL", "自定义成果表"},
         {"坐标导线平差计算表", "控制点成果表", "平差成果表"}},
        {5, {"计算方案", "数据输入", "计算成果表", "自定义成果表"}, {"水准测量记录计算表"}},
    };
    CTree& tree = Tree(CLeftView::ModeTraverse);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        m_traverse.m_nTraverseType = c.kind;
        m_panel->BuildTrees(CLeftView::ModeTraverse);
        const CLeftView::CTraverseNodes& nodes = m_panel->m_traverseNodes;
        EXPECT_EQ(ChildTexts(tree, nullptr), c.roots);
        EXPECT_EQ(ChildTexts(tree, nodes.hResults), c.results);
        // Every kind leaves the selection on the custom tables' folder, whose code is 0.
        // SelectMode therefore has no node to run again there and falls back to the mode's default
        // node.
        EXPECT_EQ(tree.GetSelectedItem(), nodes.hCustomTables);
        EXPECT_EQ(tree.GetItemData(nodes.hCustomTables), 0u);
    }
    // Kind 5 has only the height table, kind 4 one table for both.
    const CLeftView::CTraverseNodes& nodes = m_panel->m_traverseNodes;
    // The loop ended with kind 5, the state checked here. nodes refers to the panel's own member,
    // so after the rebuild for kind 4 below it gives the new handles without being fetched again.
    EXPECT_EQ(nodes.hPlanTable, nullptr);
    EXPECT_EQ(tree.GetItemData(nodes.hHeightTable), 21u);
    m_traverse.m_nTraverseType = 4;
    m_panel->BuildTrees(CLeftView::ModeTraverse);
    EXPECT_EQ(tree.GetItemText(nodes.hPlanTable), CString("坐标导线平差计算表"));
    EXPECT_EQ(tree.GetItemData(nodes.hPlanTable), 20u);
    // With one table for plan and height, both members hold the same handle, so code that asks for
    // either of them reaches the node with code 20.
    EXPECT_EQ(nodes.hHeightTable, nodes.hPlanTable);
}

TEST_F(NavigationPanelTest, CustomTablesShowTheirTitlesOrTheirNumbers)
{
    // Tables 0 and 3 get a name, the others stay empty and show a number counted from 1: index 1
    // becomes "自定义表格2".
    m_traverse.customTables[0].name = "闭合差汇总";
    m_traverse.customTables[3].name = "点位误差";
    m_panel->BuildTrees(CLeftView::ModeTraverse);
    const CTree& tree = Tree(CLeftView::ModeTraverse);
    HTREEITEM folder = m_panel->m_traverseNodes.hCustomTables;
    const Texts expected{"闭合差汇总", "自定义表格2", "自定义表格3", "点位误差", "自定义表格5",
                         "自定义表格6", "自定义表格7", "自定义表格8", "自定义表格9", "自定义表格10"};
    EXPECT_EQ(ChildTexts(tree, folder), expected);
    // The code is 100 plus the index whether or not the table has a name, so naming a table does
    // not change what its node opens.
    const Codes codes{100, 101, 102, 103, 104, 105, 106, 107, 108, 109};
    EXPECT_EQ(ChildCodes(tree, folder), codes);
    ASSERT_EQ(m_panel->m_arrCustomTableNodes.GetSize(), 10);
    EXPECT_EQ(tree.GetItemText(m_panel->m_arrCustomTableNodes[2]), CString("自定义表格3"));
}

TEST_F(NavigationPanelTest, WholeLineInputNodesFollowTheRiroTypeAndTheWidthMethod)
{
    CTree& tree = Tree(CLeftView::ModeWholeLine);
    const CLeftView::CWholeLineNodes& nodes = m_panel->m_wholeLineNodes;

    // Plate tables.
    EXPECT_EQ(tree.GetItemData(FindNode(tree, {"数据输入", "路幅宽度变化数据"})), 50u);
    // GetTableNode finds the node of a table by the table's id. "LK" gives the width node as long
    // as widths come from the plate tables.
    EXPECT_EQ(m_panel->GetTableNode("LK"), nodes.hWidths);
    EXPECT_EQ(tree.GetSelectedItem(), nodes.hPlan);

    // A track with edge lines typed: the track's own nodes, no edge-line folder.
    m_wholeLine.m_BzhHdm.m_nRiroType = 6;
    // The width method is set to edge lines and two of them exist, yet type 6 takes precedence:
    // the input folder gets the track's nodes with the codes 50 and 51.
    m_wholeLine.m_BzhHdm.m_nWidthType = 1;
    m_wholeLine.m_arrDlBxLeft.SetSize(2);
    m_panel->BuildTrees(CLeftView::ModeWholeLine);
    EXPECT_EQ(tree.GetItemData(FindNode(tree, {"数据输入", "轨道宽度变化数据"})), 50u);
    EXPECT_EQ(tree.GetItemData(FindNode(tree, {"数据输入", "轨道超高变化数据"})), 51u);
    EXPECT_EQ(FindNode(tree, {"数据输入", "路幅宽度变化数据"}), nullptr);
    EXPECT_EQ(tree.GetItemText(nodes.hPointStakeout), CString("轨道定点放样"));
    EXPECT_NE(FindNode(tree, {"查询与放样", "轨道粗调计算"}), nullptr);

    // Edge lines: one leaf per named edge line, the crossfall node after the folder.
    m_wholeLine.m_BzhHdm.m_nRiroType = 0;
    // m_nWidthType is still 1 from the track step. With the type back at 0 it now decides, and the
    // rebuild replaces the width leaf by a folder.
    m_wholeLine.m_arrDlBxLeft.SetSize(3);
    m_wholeLine.m_arrDlBxRight.SetSize(0);
    const char* const names[] = {"左中分带", "左行车道", "左硬路肩"};
    for (int i = 0; i < 3; ++i)
        m_wholeLine.m_arrDlBxLeft[i].m_strPlateName = names[i];
    m_panel->BuildTrees(CLeftView::ModeWholeLine);
    HTREEITEM edges = FindNode(tree, {"数据输入", "路幅宽度变化数据"});
    ASSERT_NE(edges, nullptr);
    EXPECT_EQ(ChildTexts(tree, edges), (Texts{"左中分带", "左行车道", "左硬路肩"}));
    // Codes of the left edge lines are 3000 plus the index, so the third one, "左硬路肩", has 3002.
    EXPECT_EQ(ChildCodes(tree, edges), (Codes{3000, 3001, 3002}));
    EXPECT_EQ(tree.GetItemText(tree.GetNextSiblingItem(edges)), CString("横坡变化数据"));
    EXPECT_EQ(nodes.hCrossfalls, tree.GetNextSiblingItem(edges));
    // The folder is not kept as a table node: hWidths is null and "LK" finds nothing. Callers of
    // GetTableNode have to expect null for a known table id.
    EXPECT_EQ(nodes.hWidths, nullptr);
    EXPECT_EQ(m_panel->GetTableNode("LK"), nullptr);
    EXPECT_EQ(tree.GetSelectedItem(), nodes.hPlan);
}

TEST_F(NavigationPanelTest, BridgeNodesFollowTheBridgeModel)
{
    const CTree& tree = Tree(CLeftView::ModeWholeLine);
    const Texts fixed{"桥梁管理", "桥梁结构显示设置", "桥梁结构模板", "变截面桥梁结构模板", "变截面桥梁结构放样",
                      "桥梁总图"};
    EXPECT_EQ(ChildTexts(tree, m_panel->m_wholeLineNodes.hBridges), fixed);
    // Without bridges there are only the fixed nodes, and the handle array is empty rather than
    // filled with nulls.
    EXPECT_EQ(m_panel->m_arrBridgeNodes.GetSize(), 0);

    m_bridge.m_aQl.SetSize(2);
    m_bridge.m_aQl[0].m_strName = "沙河大桥";
    m_bridge.m_aQl[1].m_strName = "K3跨线桥";
    m_panel->BuildTrees(CLeftView::ModeWholeLine);
    Texts withBridges = fixed;
    // Bridges come after the fixed nodes. The text counts from 1 and the code from 5100, so index
    // 1 gives "2、K3跨线桥" with code 5101.
    withBridges.push_back("1、沙河大桥");
    withBridges.push_back("2、K3跨线桥");
    EXPECT_EQ(ChildTexts(tree, m_panel->m_wholeLineNodes.hBridges), withBridges);
    ASSERT_EQ(m_panel->m_arrBridgeNodes.GetSize(), 2);
    EXPECT_EQ(tree.GetItemData(m_panel->m_arrBridgeNodes[0]), 5100u);
    EXPECT_EQ(tree.GetItemData(m_panel->m_arrBridgeNodes[1]), 5101u);
    EXPECT_EQ(NodeImages(tree, m_panel->m_arrBridgeNodes[1]),
              std::make_pair(int(CLeftView::ImageLeaf), int(CLeftView::ImageLeafSelectedAlt)));
}

TEST_F(NavigationPanelTest, TreesHoldTheirNodesWithCodesAndImages)
{
    struct Case {
        int mode;
        std::vector<const char*> path;
        DWORD_PTR code;
        int image;
        int selectedImage;
    };
    // Each row gives the path of texts from the root, the code and the two image indexes. Code 0
    // stands for a node that opens nothing itself, such as "盾构姿态与圆心拟合", whose child in the next
    // row has a code. The selected image differs between nodes (1, 2 or 4), so it is checked for
    // each of them.
    const Case cases[] = {
        {CLeftView::ModeCrossSection, {"横断面分期施工工程量", "分期施工计算成果", "施工线图表", "结束施工线图形"}, 1515, 0, 2},
        {CLeftView::ModeCrossSection, {"数模与方格网土石方", "设计地形数模", "数模管理"}, 119, 0, 2},
        {CLeftView::ModeCrossSection, {"横断面自动戴帽设计", "横断面模板定义", "右沟外挖边坡"}, 335, 0, 2},
        {CLeftView::ModeCrossSection, {"挡墙图表"}, 0, 4, 4},
        {CLeftView::ModeTunnel, {"隧道连续断面分析", "附二断面分析", "周边炮眼坐标计算"}, 3450, 0, 1},
        {CLeftView::ModeTunnel, {"隧道连续断面分析", "盾构姿态与圆心拟合"}, 0, 0, 2},
        {CLeftView::ModeTunnel, {"隧道连续断面分析", "盾构姿态与圆心拟合", "隧道圆心与椭圆度检测"}, 2140, 0, 2},
        {CLeftView::ModeInspection, {"路基分层填筑", "监理抽检资料", "纵断高程与横坡检测"}, 1141, 0, 2},
        {CLeftView::ModeLocalCurve, {"特殊曲线", "传统卵形线"}, 320, 0, 2},
        {CLeftView::ModeTools, {"交会", "6、边角后方交会"}, 250, 0, 2},
        {CLeftView::ModeTools, {"碎部测量记录"}, 300, 0, 2},
        {CLeftView::ModeHelp, {"横断面及工程量", "八、横断面分期工程量"}, 214, 0, 2},
        {CLeftView::ModeHelp, {"访问官方网站"}, 500, 0, 2},
    };
    for (const Case& c : cases) {
        const CTree& tree = Tree(c.mode);
        HTREEITEM node = FindNode(tree, c.path);
        SCOPED_TRACE(c.path.back());
        // FindNode gives null when a text on the path has no match, so the test must stop here
        // before the handle is used.
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(tree.GetItemData(node), c.code);
        EXPECT_EQ(NodeImages(tree, node), std::make_pair(c.image, c.selectedImage));
    }

    // Start nodes and open folders.
    EXPECT_EQ(SelectedCode(CLeftView::ModeCrossSection), 300u);
    EXPECT_EQ(SelectedCode(CLeftView::ModeTunnel), 2000u);
    EXPECT_EQ(SelectedCode(CLeftView::ModeLocalCurve), 10u);
    EXPECT_EQ(SelectedCode(CLeftView::ModeHelp), 180u);
    // These two trees start without a selection. The first SelectMode on such a tree has to choose
    // a default node, as the mode test shows for the inspection tree.
    EXPECT_EQ(Tree(CLeftView::ModeInspection).GetSelectedItem(), nullptr);
    EXPECT_EQ(Tree(CLeftView::ModeTools).GetSelectedItem(), nullptr);
    const CTree& tunnel = Tree(CLeftView::ModeTunnel);
    EXPECT_TRUE(FindNode(tunnel, {"隧道连续断面分析", "开挖断面分析"})->isExpanded());
    EXPECT_FALSE(FindNode(tunnel, {"隧道连续断面分析", "初支断面分析"})->isExpanded());
    EXPECT_TRUE(FindNode(Tree(CLeftView::ModeHelp), {"欢迎使用"})->isExpanded());
    EXPECT_FALSE(FindNode(Tree(CLeftView::ModeWholeLine), {"项目综合线路图"})->isExpanded());
    EXPECT_EQ(tunnel.GetItemData(m_panel->m_tunnelNodes.hStageMeasured[2]), 3200u);
}

TEST_F(NavigationPanelTest, RebuildingOneTreeLeavesTheOthersAsTheyWere)
{
    m_panel->SelectMode(CLeftView::ModeWholeLine);
    // Moves the selection off the start node hPlan. A rebuild of this tree would put it back
    // there, which the comparison below would notice.
    Tree(CLeftView::ModeWholeLine).SelectItem(m_panel->m_wholeLineNodes.hProfile);
    struct State {
        HTREEITEM root;
        HTREEITEM selected;
    };
    // Handles are kept rather than texts, since a tree that was emptied and filled again would
    // show the same texts.
    std::vector<State> before;
    for (int mode = 0; mode < CLeftView::ModeCount; ++mode)
        before.push_back({Tree(mode).GetRootItem(), Tree(mode).GetSelectedItem()});
    // Copies on purpose: a reference would compare the panel's member with itself and pass
    // whatever BuildTrees had done to it.
    const CLeftView::CWholeLineNodes wholeLine = m_panel->m_wholeLineNodes;
    const CLeftView::CCrossSectionNodes crossSection = m_panel->m_crossSectionNodes;
    const HTREEITEM custom = m_panel->m_arrCustomTableNodes[4];

    m_panel->BuildTrees(CLeftView::ModeTunnel);

    for (int mode = 0; mode < CLeftView::ModeCount; ++mode) {
        if (mode == CLeftView::ModeTunnel)
            continue;
        EXPECT_EQ(Tree(mode).GetRootItem(), before[mode].root) << mode;
        EXPECT_EQ(Tree(mode).GetSelectedItem(), before[mode].selected) << mode;
    }
    EXPECT_EQ(m_panel->m_wholeLineNodes.hProfile, wholeLine.hProfile);
    EXPECT_EQ(m_panel->m_wholeLineNodes.hBridges, wholeLine.hBridges);
    EXPECT_EQ(m_panel->m_crossSectionNodes.hTinNet[1], crossSection.hTinNet[1]);
    EXPECT_EQ(m_panel->m_arrCustomTableNodes[4], custom);
    // The handles of the rebuilt tree must have been renewed as well, so the text is read through
    // one of them.
    EXPECT_EQ(Tree(CLeftView::ModeTunnel).GetItemText(m_panel->m_tunnelNodes.hDesignLibrary),
              CString("设计断面库"));
}

TEST_F(NavigationPanelTest, SelectModeShowsTheTreeAndRunsItsNodeAgain)
{
    // The mode already shown: no layout, no report.
    ASSERT_EQ(m_panel->GetMode(), CLeftView::ModeTraverse);
    ForgetDispatch();
    // An odd size that a layout would replace. If it survives the call, SelectMode returned
    // without laying out the panel.
    Tree(CLeftView::ModeTraverse).setGeometry(0, 0, 10, 10);
    m_panel->SelectMode(CLeftView::ModeTraverse);
    EXPECT_EQ(Tree(CLeftView::ModeTraverse).geometry(), QRect(0, 0, 10, 10));
    EXPECT_EQ(m_panel->m_nDispatchedTree, -1);

    // A tree whose selected node has a code dispatches it again.
    m_panel->SelectMode(CLeftView::ModeWholeLine);
    // The whole-line tree is mode 1, and its selected start node, the plan data, has code 20.
    EXPECT_EQ(Dispatched(), std::make_pair(1, DWORD_PTR(20)));
    EXPECT_TRUE(Tree(CLeftView::ModeWholeLine).isVisible());
    EXPECT_FALSE(Tree(CLeftView::ModeTraverse).isVisible());
    Tree(CLeftView::ModeWholeLine).SelectItem(m_panel->m_wholeLineNodes.hProfile);
    EXPECT_EQ(Dispatched(), std::make_pair(1, DWORD_PTR(31)));
    m_panel->SelectMode(CLeftView::ModeCrossSection);
    EXPECT_EQ(Dispatched(), std::make_pair(2, DWORD_PTR(300)));
    // Each tree keeps its own selection while another mode is shown. Coming back runs the profile
    // node, 31, and not the start node, 20.
    m_panel->SelectMode(CLeftView::ModeWholeLine);
    EXPECT_EQ(Dispatched(), std::make_pair(1, DWORD_PTR(31)));

    // A folder selected (code 0): the mode's default node. The input table has no rows, so it
    // opens the scheme (cancelled) and moves the selection on to the custom tables' folder.
    Responder().AnswerDialog<CFAnSetDlg>(IDCANCEL);
    // The scheme dialog opens inside this call, so its answer has to be registered beforehand. The
    // pair read afterwards is (0, 0) because the last dispatch is that of the folder, not that of
    // the default node.
    m_panel->SelectMode(CLeftView::ModeTraverse);
    EXPECT_EQ(Dispatched(), std::make_pair(0, DWORD_PTR(0)));
    EXPECT_EQ(Tree(CLeftView::ModeTraverse).GetSelectedItem(), m_panel->m_traverseNodes.hCustomTables);

    // The inspection tree takes only codes above 10.
    m_panel->SelectMode(CLeftView::ModeInspection);
    // Nothing was selected in this tree, so the default node with code 20 is selected and
    // dispatched.
    EXPECT_EQ(Dispatched(), std::make_pair(4, DWORD_PTR(20)));
    // Code 10 is the edge of the rule: it is dispatched when the user selects the node, but on the
    // return to this mode it is not above 10, so the default node with code 20 takes its place.
    Tree(CLeftView::ModeInspection).SelectItem(FindNode(Tree(CLeftView::ModeInspection), {"结构物放样与检测", "资料批量生成"}));
    EXPECT_EQ(Dispatched(), std::make_pair(4, DWORD_PTR(10)));
    m_panel->SelectMode(CLeftView::ModeLocalCurve);
    // The limit belongs to the inspection tree alone; here a selected node with code 10 is run
    // again.
    EXPECT_EQ(Dispatched(), std::make_pair(5, DWORD_PTR(10)));
    EXPECT_TRUE(m_panel->m_pPropertyList->isVisible());
    m_panel->SelectMode(CLeftView::ModeInspection);
    EXPECT_EQ(Dispatched(), std::make_pair(4, DWORD_PTR(20)));
    EXPECT_EQ(Tree(CLeftView::ModeInspection).GetSelectedItem(),
              m_panel->m_inspectionNodes.hStructureRecords[0][0]);
    EXPECT_FALSE(m_panel->m_pPropertyList->isVisible());

    // Selections in another mode's tree are not dispatched; quiet loading ends at any report.
    ForgetDispatch();
    // The tunnel tree is hidden, so the selection below is not dispatched, but it still clears the
    // flag. Code that needs quiet loading to last must not change a selection in between.
    m_doc.m_bQuietLoad = TRUE;
    Tree(CLeftView::ModeTunnel).SelectItem(m_panel->m_tunnelNodes.hLift);
    EXPECT_EQ(m_panel->m_nDispatchedTree, -1);
    EXPECT_FALSE(m_doc.m_bQuietLoad);
}

TEST_F(NavigationPanelTest, LayoutFollowsThePanelsWidthAndTheTextHeight)
{
    // The expected sizes are worked out from the current text and row heights, so the test does
    // not depend on the font. For h = 16, e is 19.2 + 4 = 23.2, cut to 23.
    const int h = g_nTextHeight;
    const int H = g_nRowHeight;
    const int e = static_cast<int>(h * 1.2 + 4);
    struct Case {
        int width;
        int comboWidth;
        int buttonWidth;
    };
    // The widths test the lower limit of 16. The second one is a pixel short of the width where
    // the combo box reaches 16 by itself: for h = 16 it is 71, and 71 - 48 - 8 = 15 is raised to
    // 16. In the first row the buttons share what is left beside the auto-hide button, up to 10
    // text heights each.
    const Case cases[] = {
        {240, 240 - 3 * h - 8, std::min(10 * h, (240 - H - 20) / 2)},
        {16 + 3 * h + 8 - 1, 16, 16},
        {40, 16, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        m_panel->resize(c.width, 600);
        QApplication::processEvents();
        EXPECT_EQ(m_panel->m_cbRoute->geometry(), QRect(3 * h, 5, c.comboWidth, e + 6));
        const int y = 12 + e + 2;
        EXPECT_EQ(m_panel->m_btnNewRoute->geometry(), QRect(5, y, c.buttonWidth, H - 2));
        EXPECT_EQ(m_panel->m_btnDeleteRoute->geometry(), QRect(10 + c.buttonWidth, y, c.buttonWidth, H - 2));
        // The auto-hide button keeps to the right edge until the other two reach it. At width 40
        // the buttons are 16 wide and 12 + 32 = 44 is the larger value, so it starts beyond the
        // panel's edge instead of covering them.
        EXPECT_EQ(m_panel->m_btnAutoHide->geometry(),
                  QRect(std::max(12 + 2 * c.buttonWidth, c.width - H), y, H - 2, H - 2));
    }

    m_panel->resize(240, 600);
    m_panel->SelectMode(CLeftView::ModeLocalCurve);
    const int top = 12 + e + 3 + H;
    // Only the local curve mode gives its lower part to the property list. For h = 16 the split is
    // at 600 - 240 + 10 = 370; the list fills rows 370 to 599, as QRect::bottom() is the last row
    // inside. In the tools mode, checked at the end, the tree takes the full height.
    const int split = 600 - 15 * h + 10;
    EXPECT_EQ(Tree(CLeftView::ModeLocalCurve).geometry(), QRect(H + 2, top, 240 - 1 - (H + 2), split - top));
    EXPECT_EQ(m_panel->m_pPropertyList->geometry().top(), split);
    EXPECT_EQ(m_panel->m_pPropertyList->geometry().bottom(), 599);
    EXPECT_EQ(Tree(CLeftView::ModeLocalCurve).GetItemHeight(), static_cast<int>(1.5 * h));
    m_panel->SelectMode(CLeftView::ModeTools);
    EXPECT_EQ(Tree(CLeftView::ModeTools).geometry(), QRect(H + 2, top, 240 - 1 - (H + 2), 600 - top));
}

TEST_F(NavigationPanelTest, PaintingShowsTheCurrentTabAndTheSelectedLeafInRed)
{
    m_panel->SelectMode(CLeftView::ModeWholeLine);
    QApplication::processEvents();
    const QImage panel = m_panel->grab().toImage();
    const CRect& tab = m_panel->m_rcTab[CLeftView::ModeWholeLine];
    // An empty rectangle would place the sample point outside the tab and make the colour checks
    // meaningless.
    ASSERT_GT(tab.Height(), 0);
    // COLORREF 0xFFF0F0 is blue 255, green 240, red 240.
    EXPECT_EQ(panel.pixelColor(tab.left + 2, tab.top + 2), QColor(240, 240, 255));
    const CRect& other = m_panel->m_rcTab[CLeftView::ModeTunnel];
    EXPECT_NE(panel.pixelColor(other.left + 2, other.top + 2), QColor(240, 240, 255));

    // Clicking another tab selects its mode.
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(other.left + 2, other.top + 2),
                      m_panel->mapToGlobal(QPointF(other.left + 2, other.top + 2)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers the click before it returns, so the mode can be checked at once.
    QApplication::sendEvent(m_panel.get(), &click);
    EXPECT_EQ(m_panel->GetMode(), CLeftView::ModeTunnel);
    m_panel->SelectMode(CLeftView::ModeWholeLine);
    QApplication::processEvents();

    CTree& tree = Tree(CLeftView::ModeWholeLine);
    const QImage rows = tree.viewport()->grab().toImage();
    // Counts strongly red dots in the grabbed picture over the height of the node's row.
    // visualItemRect and the picture both use viewport coordinates. The limits drop the blended
    // edges of letters: pure red (255, 0, 0) counts, but half mixed with the background (240, 240,
    // 255) it is about (247, 120, 127) and does not.
    auto redPixels = [&](HTREEITEM node) {
        const QRect row = tree.visualItemRect(node);
        int count = 0;
        for (int y = row.top(); y <= row.bottom(); ++y)
            for (int x = 0; x < rows.width(); ++x) {
                const QColor colour = rows.pixelColor(x, y);
                count += colour.red() > 180 && colour.green() < 90 && colour.blue() < 90;
            }
        return count;
    };
    ASSERT_EQ(tree.GetSelectedItem(), m_panel->m_wholeLineNodes.hPlan);
    EXPECT_GT(redPixels(m_panel->m_wholeLineNodes.hPlan), 0);
    // The colour belongs to the selected leaf: neither its parent folder nor another leaf may show
    // any red.
    EXPECT_EQ(redPixels(FindNode(tree, {"数据输入"})), 0);
    EXPECT_EQ(redPixels(m_panel->m_wholeLineNodes.hProfile), 0);
    // No highlight bar: the background of the selected row is the tree's.
    const QRect selectedRow = tree.visualItemRect(m_panel->m_wholeLineNodes.hPlan);
    // Sampled three pixels from the right edge, clear of the name, where a highlight bar across
    // the row would show.
    EXPECT_EQ(rows.pixelColor(rows.width() - 3, selectedRow.center().y()), QColor(240, 240, 255));
}

// A node name longer than the panel is wide is not cut at the panel's edge for good: the
// horizontal scroll bar brings its end into view, in the cross-section and the tunnel trees.
TEST_F(NavigationPanelTest, ANameLongerThanThePanelIsReachedByTheScrollBar)
{
    m_panel->resize(200, 900);
    const struct {
        int mode;
        std::vector<const char*> path;
    } cases[] = {
        {CLeftView::ModeCrossSection, {"横断面地面线", "横断面地面线(单行输入)"}},
        {CLeftView::ModeTunnel, {"隧道连续断面分析", "开挖断面分析", "圆心与椭圆度检测数据表"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.back());
        m_panel->SelectMode(c.mode);
        CTree& tree = Tree(c.mode);
        const HTREEITEM node = FindNode(tree, c.path);
        ASSERT_NE(node, nullptr);
        // Brings the row into the viewport vertically; otherwise its rectangle would lie outside
        // the grabbed picture.
        tree.scrollToItem(node);
        QScrollBar& bar = *tree.horizontalScrollBar();
        // The right end of the name as painted: its last dark dot.
        const auto nameEnd = [&](int scroll) {
            // The picture must be taken after the events have run, so that it shows the new scroll
            // position.
            bar.setValue(scroll);
            QApplication::processEvents();
            const QImage rows = tree.viewport()->grab().toImage();
            const QRect row = tree.visualItemRect(node);
            // Stays -1 when the row has no dark dot. The limit of 128 also takes in the selected
            // leaf's red, as qGray(255, 0, 0) is 87, while the background (240, 240, 255) gives
            // 242.
            int end = -1;
            for (int y = std::max(0, row.top()); y <= std::min(rows.height() - 1, row.bottom()); ++y)
                for (int x = 0; x < rows.width(); ++x)
                    if (qGray(rows.pixel(x, y)) < 128)
                        end = std::max(end, x);
            return std::pair(end, rows.width());
        };
        const auto [cutEnd, width] = nameEnd(bar.minimum());
        // Proves that the case tests anything: unscrolled, the name must run to within one text
        // height of the right edge.
        EXPECT_GT(cutEnd, width - tree.fontMetrics().height()) << "the name is no longer than the panel";
        // With a maximum of 0 the second measurement would only repeat the first.
        ASSERT_GT(bar.maximum(), 0);
        const auto [end, sameWidth] = nameEnd(bar.maximum());
        EXPECT_GT(end, 0);
        // At full scroll the last two pixel columns must be free of dark dots, which shows that
        // the name ends there and is not cut. The check above rules out -1, a row with nothing
        // painted.
        EXPECT_LT(end, sameWidth - 2);
    }
}

TEST_F(NavigationPanelTest, RefreshPicksTheModeAndNodeOfTheDataPresent)
{
    struct Case {
        const char* what;
        std::function<void(NavigationPanelTest&)> type;
        int mode;
        DWORD_PTR code;
    };
    // The combined rows show which data wins: a profile over traverse rows, three traverse rows
    // over ground lines, terrain points over curves, curves over tools. Data that does not count,
    // such as two traverse rows, a lone oval curve or the open traverse tool, ends at the plan
    // data, mode 1 with code 20, just as an empty document does.
    const Case cases[] = {
        {"nothing", [](NavigationPanelTest&) {}, 1, 20},
        {"two traverse rows", [](NavigationPanelTest& t) { t.m_traverse.rows.SetSize(2); }, 1, 20},
        {"three traverse rows", [](NavigationPanelTest& t) { t.m_traverse.rows.SetSize(3); }, 0, 10},
        {"traverse rows and a profile",
         [](NavigationPanelTest& t) {
             t.m_traverse.rows.SetSize(3);
             t.m_wholeLine.m_arrZdmShj.SetSize(1);
         },
         1, 20},
        {"ground lines and traverse rows",
         [](NavigationPanelTest& t) {
             t.m_hdm.m_arDmx.SetSize(1);
             t.m_traverse.rows.SetSize(3);
         },
         0, 10},
        {"ground lines and terrain points",
         [](NavigationPanelTest& t) {
             // Terrain points alone lead to their own node, 10 or 110. With ground lines present
             // as well, the cross-section tree starts at 300.
             t.m_hdm.m_arDmx.SetSize(1);
             t.m_hdm.m_arTinPt[0].SetSize(5);
         },
         2, 300},
        {"natural terrain points", [](NavigationPanelTest& t) { t.m_hdm.m_arTinPt[0].SetSize(5); }, 2, 10},
        {"design terrain points", [](NavigationPanelTest& t) { t.m_hdm.m_arTinPt[1].SetSize(5); }, 2, 110},
        {"terrain points and curves",
         [](NavigationPanelTest& t) {
             t.m_hdm.m_arTinPt[1].SetSize(5);
             t.m_localCurves.m_arYqx.SetSize(1);
         },
         2, 110},
        {"a circular curve",
         [](NavigationPanelTest& t) { t.m_localCurves.m_arYqx.SetSize(1); },
         5, 100},
        {"a transition and a circular curve",
         [](NavigationPanelTest& t) {
             // The order of filling does not matter: the transition curve's node, 30, is chosen
             // over the circular curve's 100, though it is filled second.
             t.m_localCurves.m_arYqx.SetSize(1);
             t.m_localCurves.m_arHxxFy.SetSize(2);
         },
         5, 30},
        {"an oval curve only",
         [](NavigationPanelTest& t) { t.m_localCurves.m_arYwLxx.SetSize(1); },
         1, 20},
        {"curves and tools",
         [](NavigationPanelTest& t) {
             t.m_localCurves.m_arZhpFy.SetSize(1);
             t.m_tools.m_arrToolRows[CAuxView::FindTool("GSZHSH")].Add("1,2");
         },
         5, 410},
        {"a rotation", [](NavigationPanelTest& t) { t.m_tools.m_arrToolRows[CAuxView::FindTool("ZBXZH")].Add("1"); }, 6, 73},
        {"a resection and a detail survey",
         [](NavigationPanelTest& t) {
             t.m_tools.m_arrToolRows[CAuxView::FindTool("SBCLDATA")].Add("1");
             t.m_tools.m_arrToolRows[CAuxView::FindTool("HFJH")].Add("1");
         },
         6, 240},
        {"an open traverse tool only",
         [](NavigationPanelTest& t) { t.m_tools.m_arrToolRows[CAuxView::FindTool("ZHDX")].Add("1"); },
         1, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One fixture serves all the cases, so what the case before filled has to go first. A new
        // case that fills another container needs a line here too, or its data leaks into the
        // cases after it.
        m_wholeLine.m_arrZdmShj.RemoveAll();
        m_traverse.rows.RemoveAll();
        m_hdm.m_arDmx.RemoveAll();
        m_hdm.m_arTinPt[0].RemoveAll();
        m_hdm.m_arTinPt[1].RemoveAll();
        m_localCurves.ResetData();
        for (CStringArray& rows : m_tools.m_arrToolRows)
            rows.RemoveAll();
        c.type(*this);
        // Shown first in another mode, so that the refresh always changes the mode.
        m_panel->SelectMode(CLeftView::ModeHelp);
        // Must come after SelectMode, which dispatches the help node itself. The pair compared
        // below can then only come from the refresh.
        ForgetDispatch();
        m_panel->RefreshFromDocument();
        EXPECT_EQ(m_panel->GetMode(), c.mode);
        EXPECT_EQ(SelectedCode(c.mode), c.code);
        EXPECT_EQ(Dispatched(), std::make_pair(c.mode, c.code));
    }
}

TEST_F(NavigationPanelTest, ActivateTableMarksTheWholeLineNodeOfEveryTable)
{
    const char* const ids[] = {"DUANLIAN", "PM", "ZDMDMX", "ZDMSHJ", "LK", "HP", "QLSD", "JCHK"};
    const char* const texts[] = {"断链数据", "平面设计线数据", "纵断面地面线高程", "纵断面设计数据",
                                 "路幅宽度变化数据", "横坡变化数据", "桥梁隧道标注", "平面交叉口"};
    CTree& tree = Tree(CLeftView::ModeWholeLine);
    // Another mode is shown, so that ActivateTable has to mark the node without moving the
    // whole-line tree's selection.
    m_panel->SelectMode(CLeftView::ModeCrossSection);
    const HTREEITEM selected = tree.GetSelectedItem();
    const std::pair<int, int> sound(CLeftView::ImageLeaf, CLeftView::ImageLeafSelected);
    // The same image for both states, so that the mark stays visible when the faulty node is
    // selected.
    const std::pair<int, int> faulty(CLeftView::ImageFault, CLeftView::ImageFault);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(ids[i]);
        HTREEITEM node = m_panel->GetTableNode(ids[i]);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(tree.GetItemText(node), CString(texts[i]));

        m_wholeLine.ActivateTable(ids[i], "数据有误");
        EXPECT_EQ(NodeImages(tree, node), faulty);
        EXPECT_EQ(tree.GetSelectedItem(), selected) << "another mode is shown";
        // The stored text is the bare message; the drawing view puts its own words in front when
        // it shows it.
        EXPECT_EQ(m_draw.GetShownText(), CString("当前图形无法显示：数据有误"));
        EXPECT_EQ(m_draw2.m_strNoDrawingText, CString("数据有误"));

        // An empty message means that the table is in order: it restores the images and removes
        // the text from both drawing views.
        m_wholeLine.ActivateTable(ids[i], "");
        EXPECT_EQ(NodeImages(tree, node), sound);
        EXPECT_TRUE(m_draw.m_strNoDrawingText.IsEmpty());
        EXPECT_TRUE(m_draw2.m_strNoDrawingText.IsEmpty());

        // During quiet loading a message changes neither the node nor the drawing text. The flag
        // is put back by hand so that the next table is marked again.
        m_doc.m_bQuietLoad = TRUE;
        m_wholeLine.ActivateTable(ids[i], "数据有误");
        m_doc.m_bQuietLoad = FALSE;
        EXPECT_EQ(NodeImages(tree, node), sound);
        EXPECT_TRUE(m_draw.m_strNoDrawingText.IsEmpty());
    }

    // An id without a node still passes its message to both drawing views.
    m_wholeLine.ActivateTable("XYZ", "无此表格");
    EXPECT_EQ(m_draw.m_strNoDrawingText, CString("无此表格"));
    EXPECT_EQ(m_draw2.m_strNoDrawingText, CString("无此表格"));

    // Shown in the whole-line mode, the faulty table is selected and dispatched.
    m_panel->SelectMode(CLeftView::ModeWholeLine);
    // The selection was on the plan data, so both the move to the junction node and the dispatch
    // of 82 come from this call.
    m_wholeLine.ActivateTable("JCHK", "交叉口有误");
    EXPECT_EQ(tree.GetSelectedItem(), m_panel->m_wholeLineNodes.hJunctions);
    EXPECT_EQ(Dispatched(), std::make_pair(1, DWORD_PTR(82)));

    // Edge lines: "LK" marks nothing.
    m_wholeLine.m_BzhHdm.m_nWidthType = 1;
    m_panel->BuildTrees(CLeftView::ModeWholeLine);
    m_wholeLine.ActivateTable("LK", "路宽有误");
    // Walks the direct children of the input folder, where the width node would be. None may carry
    // the mark, although the message still reaches the drawing view.
    for (HTREEITEM node = FindNode(tree, {"数据输入"})->child(0); node; node = tree.GetNextSiblingItem(node))
        EXPECT_NE(NodeImages(tree, node), faulty) << FromQString(node->text(0)).GetString();
    EXPECT_EQ(m_draw.m_strNoDrawingText, CString("路宽有误"));
}

TEST_F(NavigationPanelTest, ControlPointAndBridgeChecksMarkAndSelectTheirNodes)
{
    CTree& tree = Tree(CLeftView::ModeWholeLine);
    HTREEITEM controlPoints = m_panel->m_wholeLineNodes.hControlPoints;
    TypePlan();
    CPmZdView::CKzd point;
    point.m_strX = "1100";
    point.m_strY = "2100";
    point.m_strH = "50";
    m_wholeLine.m_arrKzd.Add(point);
    // The point has coordinates and a height but no name. Adding the name below is the only change
    // before the check succeeds, so the missing name is what fails it.
    EXPECT_FALSE(m_wholeLine.CheckControlPoints());
    // Only the unselected image changes here, unlike the table nodes, where both do. When the
    // check succeeds, that image becomes ImageLeafSelected and not ImageLeaf.
    EXPECT_EQ(NodeImages(tree, controlPoints),
              std::make_pair(int(CLeftView::ImageFault), int(CLeftView::ImageLeafSelectedAlt)));
    m_wholeLine.m_arrKzd[0].m_strName = "BM1";
    EXPECT_TRUE(m_wholeLine.CheckControlPoints());
    EXPECT_EQ(NodeImages(tree, controlPoints),
              std::make_pair(int(CLeftView::ImageLeafSelected), int(CLeftView::ImageLeafSelectedAlt)));

    // A plan that cannot be computed sends the bridge check to the plan data.
    m_wholeLine.m_arrJd.SetSize(1);
    // The plan now has a single point, but results worked out from two may still be held, so they
    // are dropped to make the next check compute again.
    m_wholeLine.ClearResults();
    m_wholeLine.m_arrQlSd.SetSize(1);
    m_panel->SelectMode(CLeftView::ModeWholeLine);
    // Starts from the bridge and tunnel node, so that the jump to the plan data is visible. The
    // whole-line mode has to be shown for the move to be dispatched.
    tree.SelectItem(m_panel->m_wholeLineNodes.hBridgeTunnel);
    EXPECT_EQ(m_wholeLine.CheckBridgeTunnelData(), 0);
    EXPECT_EQ(tree.GetSelectedItem(), m_panel->m_wholeLineNodes.hPlan);
    EXPECT_EQ(Dispatched(), std::make_pair(1, DWORD_PTR(20)));
}
