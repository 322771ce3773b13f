// A single measured tunnel section typed into the running program and computed: checked,
// marked on the tunnel tree, its points analysed against the sample tunnel's 二衬.

#include "../app/navigation_tree_helpers.h"
#include "../app/started_program_fixture.h"
#include "grid_typing.h"

#include "alignment/pmzd_view.h"
#include "app/left_view.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "geometry/number_text.h"
#include "graphics/draw_view.h"
#include "platform/status_bar.h"
#include "tunnel/sui_dao.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <numbers>

namespace {

using SingleSectionProgram = StartedProgramTest;

// A point at a direction (degrees from up, clockwise) and distance from the centre of the
// 二衬 crown arc (radius 5.4 about height 2.75), as "name;X;Y;H" for a section at X 1000,
// Y 2000, H 50 looking north: the offset runs along +Y.
CString CrownPoint(const char* name, double degrees, double distance)
{
    const double a = degrees * std::numbers::pi / 180.0;
    return CString(name) + ";1000;" + FormatDouble(2000 + distance * std::sin(a), 10) + ";" +
           FormatDouble(50 + 2.75 + distance * std::cos(a), 10);
}

TEST_F(SingleSectionProgram, ATypedSectionIsCheckedOnceAndAnalysedAlongTheOutline)
{
    ASSERT_TRUE(StartAndRefresh());
    g_pLeftView->SelectMode(CLeftView::ModeTunnel);
    CTree& tree = *g_pLeftView->GetTree(CLeftView::ModeTunnel);
    const HTREEITEM node = g_pLeftView->m_tunnelNodes.hSingleSection;
    tree.SelectItem(node);
    CDataView& view = *g_pDataView;
    // The grid above the result table; no drawing is shown.
    ASSERT_EQ(Frame()->m_strCurrentView, "PMZD_DATATABLE");
    ASSERT_EQ(view.m_strDataType, "SD_DCLDM");

    // Typed out of outline order: on the outline 30° right, 5 cm outside 20° left, 3 cm inside
    // at the crown.
    const CString points = CrownPoint("on", 30, 5.4) + "|" + CrownPoint("out", -20, 5.45) + "|" +
                           CrownPoint("in", 0, 5.37);
    const char* cells[] = {"1500", "1000", "2000", "50", "0", "0", "一号隧道", "示例隧道", "二衬"};
    for (int c = 0; c < 9; ++c)
        TypeCell(view.m_List, 0, c + 1, cells[c]);
    TypeCell(view.m_List, 0, 10, points.GetString());
    ASSERT_EQ(g_pSuiDao->m_arDClDm.GetSize(), 1);

    tree.SetItemImage(node, CLeftView::ImageLeaf, CLeftView::ImageLeaf);
    g_pSuiDao->m_bSingleSectionResult[CSuiDao::SingleSectionsChecked] = 0;
    ASSERT_TRUE(Frame()->RunCommand(CDataView::IDC_COMPUTE));
    EXPECT_EQ(NodeImages(tree, node), std::make_pair(int(CLeftView::ImageLeafSelected), int(CLeftView::ImageLeafSelectedAlt)));
    ASSERT_EQ(g_pSuiDao->m_arDClDmFx.GetSize(), 1);
    const CArray<CSuiDao::CSdClPt>& analysed = g_pSuiDao->m_arDClDmFx[0].m_arPoint;
    ASSERT_EQ(analysed.GetSize(), 4);
    const struct {
        const char* name;
        double distance;
    } expected[] = {{"out", -0.05}, {"in", 0.03}, {"on", 0.0}, {"out", -0.05}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(analysed[i].m_strName, expected[i].name) << i;
        EXPECT_NEAR(analysed[i].m_dNormalDistance, expected[i].distance, 1e-6) << i;
    }
    // Said on the status bar, and the pane under the grid shows the analysis in place of its
    // empty table.
    EXPECT_EQ(Frame()->m_wndStatusBar->GetPaneText(0),
              "单断面超欠挖分析已完成，结果见“单断面分析数据表”和“单断面分析图”。");
    EXPECT_EQ(Frame()->m_strCurrentView, "PMZD_DATATABLE");
    EXPECT_EQ(g_pPmZdView->m_strTitle, "单断面分析数据表");
    EXPECT_EQ(g_pPmZdView->GetRowCount(), 5);
    EXPECT_EQ(g_pPmZdView->GetCellText(1, 2), "out");
    EXPECT_EQ(g_pDrawView->GetShownText(), "");
    EXPECT_GT(g_pDrawView->m_arrPolyLines.GetSize(), 0);

    // Checked already: a second compute analyses without checking again.
    tree.SetItemImage(node, CLeftView::ImageLeaf, CLeftView::ImageLeaf);
    ASSERT_TRUE(Frame()->RunCommand(CDataView::IDC_COMPUTE));
    EXPECT_EQ(NodeImages(tree, node), std::make_pair(int(CLeftView::ImageLeaf), int(CLeftView::ImageLeaf)));
    EXPECT_EQ(g_pSuiDao->m_arDClDmFx[0].m_arPoint.GetSize(), 4);

    // Its analysis table, reached through the tree: the points, the section's line and, as only
    // the crown was measured, a note that the chord closing it counts the rest as underbreak.
    const HTREEITEM table = FindNode(tree, {"隧道单断面分析", "单断面分析数据表"});
    ASSERT_TRUE(table);
    g_pLeftView->SelectTreeNode(table);
    EXPECT_EQ(Frame()->m_strCurrentView, "PMZD_TABLE");
    EXPECT_EQ(g_pPmZdView->m_strTitle, "单断面分析数据表");
    ASSERT_EQ(g_pPmZdView->GetRowCount(), 5);
    EXPECT_EQ(g_pPmZdView->GetCellText(1, 1), "K1+500.000");
    EXPECT_EQ(g_pPmZdView->GetCellText(1, 2), "out");
    EXPECT_EQ(g_pPmZdView->GetCellText(4, 1), "本断面");
    EXPECT_EQ(g_pPmZdView->GetCellText(5, 1), "注");
    EXPECT_EQ(g_pPmZdView->GetCellText(5, 2), "K1+500.000：闭合弦长4.6m，未测部分计入欠挖");
    // The table stands under the sections' grid too.
    SendMessage(g_pLeftView, WM_TREEITEM, static_cast<WPARAM>(CLeftView::ModeTunnel), static_cast<LPARAM>(4010));
    EXPECT_EQ(Frame()->m_strCurrentView, "PMZD_DATATABLE");
    EXPECT_EQ(g_pPmZdView->m_strTitle, "单断面分析数据表");

    // Its analysis drawing: the section's outline and measured line at the tunnel scale, and the
    // same table behind it. It is shown whole, also after the user zoomed into the design
    // section's drawing (of the same kind) in the pane under the grid.
    SendMessage(g_pLeftView, WM_TREEITEM, static_cast<WPARAM>(CLeftView::ModeTunnel), static_cast<LPARAM>(2000));
    QTest::qWait(1);
    QWheelEvent wheel(QPointF(100, 100), QPointF(g_pDrawView->mapToGlobal(QPoint(100, 100))), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(g_pDrawView, &wheel);
    ASSERT_TRUE(g_pDrawView->m_bUserMovedView);
    SendMessage(g_pLeftView, WM_TREEITEM, static_cast<WPARAM>(CLeftView::ModeTunnel), static_cast<LPARAM>(4020));
    QTest::qWait(1);
    EXPECT_EQ(Frame()->m_strCurrentView, "DRAW");
    EXPECT_EQ(g_pDrawView->GetShownText(), "");
    EXPECT_EQ(g_pDrawView->m_nDrawingKind, 20);
    EXPECT_GT(g_pDrawView->m_arrPolyLines.GetSize(), 0);
    const double shown = g_pDrawView->m_dViewScale;
    g_pDrawView->ZoomAll();
    EXPECT_DOUBLE_EQ(shown, g_pDrawView->m_dViewScale);
    EXPECT_EQ(g_pPmZdView->m_strTitle, "单断面分析数据表");
    ASSERT_EQ(g_pPmZdView->GetRowCount(), 5);

    // Rows that fail their check leave no notice of the analysis before them.
    SendMessage(g_pLeftView, WM_TREEITEM, static_cast<WPARAM>(CLeftView::ModeTunnel), static_cast<LPARAM>(4010));
    TypeCell(view.m_List, 0, 10, "on;1500;2000;50");
    EXPECT_EQ(Frame()->m_wndStatusBar->GetPaneText(0), "就绪");
    EXPECT_NE(g_pPmZdView->m_strErrorText.Find("实测断面数据"), -1) << g_pPmZdView->m_strErrorText.GetString();

    // Storing the library discards the analysis, which referred into it.
    view.ShowDataType("SD_SHJDMK");
    TypeCell(view.m_List, 1, 1, "B");
    EXPECT_EQ(g_pSuiDao->m_arDClDmFx.GetSize(), 0);
    EXPECT_EQ(g_pSuiDao->m_bSingleSectionResult[CSuiDao::SingleSectionsChecked], 0);
}

} // namespace
