// A bridge typed into the running program and computed: its coordinate table and its plan.

#include "../app/started_program_fixture.h"
#include "../app/straight_line.h"
#include "../datainput/grid_typing.h"
#include "drawn_entities.h"

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "datainput/data_view.h"
#include "geometry/number_text.h"
#include "graphics/draw_view.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using BridgeComputeProgram = StartedProgramTest;

// The straight line and the bridge 沙河大桥 without piers.
CPmZdView& LayLineWithBridge()
{
    // To be called only after StartAndRefresh, since the bridge is added through g_pBridge.
    CPmZdView& line = LayStraightLine();
    CBridge::CQl bridge;
    bridge.m_strName = "沙河大桥";
    g_pBridge->m_aQl.Add(bridge);
    return line;
}

TEST_F(BridgeComputeProgram, TypedPierIsTabulatedAndDrawn)
{
    ASSERT_TRUE(StartAndRefresh());
    Frame()->SwitchView("DATA");
    CPmZdView& line = LayLineWithBridge();
    CDataView& view = *g_pDataView;
    view.ShowDataType("PMZD_BRIDGE0");
    TypeCell(view.m_List, 0, 1, "1#墩");
    TypeCell(view.m_List, 0, 2, "K0+100");
    // Column 3, the centre, stays empty, which places the pier without offset; the plan label
    // below therefore ends in 偏距0.
    TypeCell(view.m_List, 0, 4, "示例公路桥墩");
    TypeCell(view.m_List, 0, 5, "D-2");
    ASSERT_TRUE(Frame()->RunCommand(CDataView::IDC_COMPUTE));

    // Checked first so that a failed computation reports its reason instead of a row of wrong
    // cells.
    ASSERT_EQ(line.m_strErrorText, "");
    // A component's name joins the pier's number and the unit's: 1#墩 and Z1 give 1Z1.
    EXPECT_EQ(line.GetCellText(1, 5), "1Z1");
    EXPECT_EQ(line.GetCellText(2, 5), "1Z2");
    for (int row : {1, 2}) {
        const double y = row == 1 ? -3.55 : 3.55;
        double level = 0.0;
        // The design level is asked for at the pile's own point, not at the centre line, because
        // it may differ across the road. D-2 then means 2 m below that level.
        ASSERT_EQ(line.GetDesignLevelAtPoint(100, y, -1e10, &level, "按车道", 3), 1);
        EXPECT_EQ(line.GetCellText(row, 6), "100.000");
        EXPECT_EQ(line.GetCellText(row, 7), FormatDouble(y, 3));
        EXPECT_EQ(line.GetCellText(row, 8), FormatDouble(level - 2, 3));
    }

    const DrawnEntities drawn(*g_pDrawView);
    int piles = 0;
    // The template's piles have diameter 1.6, so they are drawn with radius 0.8. Layer and radius
    // together keep other circles out of the count.
    for (const CDrawView::CCircle& circle : g_pDrawView->m_arrCircles)
        if (circle.m_nLayer == drawn.LayerIndex("桩基") && std::abs(circle.m_dRadius - 0.8) < 1e-12)
            ++piles;
    EXPECT_EQ(piles, 2);
    ASSERT_EQ(drawn.Marks("墩台标注").size(), 1u);
    EXPECT_EQ(drawn.Marks("墩台标注")[0]->m_strText1, "沙河大桥1#墩 偏距0");
}

TEST_F(BridgeComputeProgram, VariableSectionIsStakedOutPerConstructionElevation)
{
    ASSERT_TRUE(StartAndRefresh());
    Frame()->SwitchView("DATA");
    CPmZdView& line = LayLineWithBridge();
    CDataView& view = *g_pDataView;
    // The sample railway pier tapering by 100:1 over 20 m.
    view.ShowDataType("PMZD_BJMQLJG_MB");
    TypeCell(view.m_List, 0, 1, "铁路墩渐变");
    TypeCell(view.m_List, 0, 2, "示例铁路桥墩");
    TypeCell(view.m_List, 0, 4, "20");
    TypeCell(view.m_List, 0, 5, "100");
    TypeCell(view.m_List, 0, 6, "100");
    // The second table refers to the template and the bridge by name, so both have to exist before
    // the computation.
    view.ShowDataType("PMZD_BJMQLJG_FY");
    TypeCell(view.m_List, 0, 1, "沙河大桥");
    TypeCell(view.m_List, 0, 2, "1#墩");
    TypeCell(view.m_List, 0, 3, "K0+100");
    TypeCell(view.m_List, 0, 5, "铁路墩渐变");
    TypeCell(view.m_List, 0, 6, "300");
    // Two construction elevations in one cell, 5 m and 10 m above the 300 in column 6; each gets
    // its own block of rows in the result.
    TypeCell(view.m_List, 0, 7, "305;310");
    ASSERT_TRUE(Frame()->RunCommand(CDataView::IDC_COMPUTE));

    ASSERT_EQ(line.m_strErrorText, "");
    EXPECT_EQ(line.m_strTitle, "沙河大桥1#墩计算表");
    EXPECT_EQ(line.GetCellText(1, 1), "1");
    EXPECT_EQ(line.GetCellText(1, 2), "305");
    EXPECT_EQ(line.GetCellText(1, 3), "桩基");
    // The sample pile has diameter 1 and narrows by 1/100 of the height on each side: 5 m up, 1 -
    // 2 x 0.05 = 0.9; 10 m up, 1 - 2 x 0.1 = 0.8.
    EXPECT_EQ(line.GetCellText(1, 4), "D0.9");
    // Finds the first row of the second block; 0 means there is none and stops the test at the
    // assertion below.
    int second = 0;
    for (int r = 1; r <= line.GetRowCount() && !second; ++r)
        if (line.GetCellText(r, 1) == "2")
            second = r;
    ASSERT_GT(second, 1);
    EXPECT_EQ(line.GetCellText(second, 2), "310");
    EXPECT_EQ(line.GetCellText(second, 4), "D0.8");
    // The first block fills rows 1 to second - 1, and the second must be just as long because both
    // cut the same components.
    EXPECT_EQ(line.GetRowCount(), 2 * (second - 1));

    const DrawnEntities views(*g_pDrawView2);
    // A layer index of 0 or more shows only that the layer exists; the polylines checked
    // afterwards show that something was drawn.
    for (const char* layer : {"渐变开始模板", "变截面放样", "当前变截面结构"})
        EXPECT_GE(views.LayerIndex(layer), 0) << layer;
    EXPECT_FALSE(views.Polylines("当前变截面结构").empty());
}

} // namespace
