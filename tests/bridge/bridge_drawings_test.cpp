// The bridge drawings read back from the main drawing view: a pier's components by display
// setting and label mode, the bridge plan's labels over the centre line, and the pier template
// about its model pier.

#include "culvert_line_fixture.h"
#include "drawn_entities.h"

#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "geometry/plane_geometry.h"

#include <cmath>
#include <vector>

namespace {

class BridgeDrawingsTest : public CulvertLineTest {
protected:
    void SetUp() override
    {
        CulvertLineTest::SetUp();
        g_pBridge = &m_bridges;
        View().m_BzhHdm.SetDefaultsForType(1);
        ASSERT_EQ(View().m_BzhHdm.CheckPlates(), 1);
        AddGradeRows({"0,100", "2000,100"});
        ASSERT_EQ(View().CheckProfileDesign(), 1);
        ASSERT_GT(View().GetPlanElementCount(), 0);
        m_draw1.NewDrawing(12);
    }

    void TearDown() override
    {
        g_pBridge = nullptr;
        CulvertLineTest::TearDown();
    }

    CBridge::CQlJgShow& Setting(const char* part)
    {
        m_bridges.FindShowSetting(part);
        for (CBridge::CQlJgShow& setting : m_bridges.m_aJgShow)
            if (setting.m_strPart == part)
                return setting;
        return m_bridges.m_aJgShow[0];
    }

    // A pier on the line at K0+300, square to it, placed.
    CBridge::CQlDt PlacedPier(const char* structure)
    {
        CBridge::CQlDt pier;
        pier.m_strName = "1#墩";
        pier.m_strStation = "300";
        pier.m_strJg = structure;
        EXPECT_EQ(pier.PlaceComponents(), "");
        return pier;
    }

    DrawnEntities Drawn() const { return DrawnEntities(m_draw1); }

    CBridge m_bridges;
};

TEST_F(BridgeDrawingsTest, ComponentsBySettingAndLabelMode)
{
    // Round ends with all corners: one closed polyline carrying the arcs as bulges.
    CBridge::CQlDt pier = PlacedPier("墩身;圆端形|*S1;0;0;4;2.2");
    EXPECT_EQ(pier.DrawComponents(0), 1);
    ASSERT_EQ(m_draw1.m_arrPolyLines.GetSize(), 1);
    const CDrawView::CPolyLine& outline = m_draw1.m_arrPolyLines[0];
    ASSERT_EQ(outline.m_arrX.GetSize(), 7);
    EXPECT_NEAR(outline.m_arrBulge[0], -std::tan(kPi / 8), 1e-12);
    EXPECT_EQ(outline.m_arrBulge[2], 0.0);
    EXPECT_EQ(outline.m_arrX[6], outline.m_arrX[0]);
    EXPECT_TRUE(m_draw1.m_arrArcs.IsEmpty());
    EXPECT_EQ(m_draw1.m_nTextCount + m_draw1.m_nStationMarkCount, 0) << "label mode 0 writes nothing";

    // Rectangle corners: the rectangle, and the true ends as two arcs over it; numbers with mode 1.
    m_draw1.NewDrawing(12);
    Setting("墩身").m_nCorner = 2;
    Setting("墩身").m_bCross = 1;
    pier = PlacedPier("墩身;圆端形|*S1;0;0;4;2.2");
    pier.DrawComponents(1);
    EXPECT_EQ(m_draw1.m_arrPolyLines[0].m_arrX.GetSize(), 5);
    ASSERT_EQ(m_draw1.m_arrArcs.GetSize(), 2);
    EXPECT_NEAR(m_draw1.m_arrArcs[0].m_dRadius, 1.1, 1e-12);
    EXPECT_EQ(Drawn().Lines("墩身十字线").size(), 2u);
    EXPECT_EQ(Drawn().Texts("墩身十字线编号").size(), 4u);
    EXPECT_EQ(Drawn().Texts("墩身编号").size(), 4u);
    EXPECT_EQ(Drawn().Marks("墩身中心").size(), 1u);
    ASSERT_EQ(Drawn().Texts("墩身中心").size(), 1u);
    EXPECT_EQ(Drawn().Texts("墩身中心")[0]->m_strText, "1S1中心");
    // Numbers turn half a turn from the transverse axis unless the plan keeps them along it.
    EXPECT_NEAR(Drawn().Texts("墩身中心")[0]->m_dAngle, kHalfPi + kPi, 1e-12);

    m_draw1.NewDrawing(12);
    Setting("墩柱").m_nCorner = 2;
    pier = PlacedPier("墩柱;圆角形|*R1;0;0;4;2;0.5");
    pier.DrawComponents(2);
    EXPECT_EQ(m_draw1.m_arrArcs.GetSize(), 4);
    EXPECT_NEAR(Drawn().Texts("墩柱中心")[0]->m_dAngle, kHalfPi, 1e-12);

    // Circles on the part's layer, a hidden part not at all.
    m_draw1.NewDrawing(12);
    Setting("承台").m_bShow = 0;
    pier = PlacedPier("示例公路桥墩");
    pier.DrawComponents(1);
    ASSERT_EQ(m_draw1.m_arrCircles.GetSize(), 2);
    EXPECT_NEAR(m_draw1.m_arrCircles[0].m_dRadius, 0.8, 1e-12);
    EXPECT_TRUE(Drawn().Polylines("承台").empty());

    CBridge::CQlDt empty;
    m_draw1.NewDrawing(12);
    EXPECT_EQ(empty.DrawComponents(1), 1);
    EXPECT_EQ(Drawn().Count(), 0);
}

TEST_F(BridgeDrawingsTest, PlanLabelsEachPierOnce)
{
    CBridge::CQl bridge;
    bridge.m_strName = "沙河大桥";
    CBridge::CQlDt row;
    row.m_strName = "1#墩";
    row.m_strStation = "300";
    row.m_strJg = "示例公路桥墩";
    for (int i = 0; i < 3; ++i)
        bridge.m_aDt.Add(row);
    bridge.m_aDt[2].m_strRemark = "右幅";
    CBridge::CQlDt second = row;
    second.m_strName = "2#墩";
    second.m_strStation = "340";
    second.m_strCenter = "垂直偏移;-5.2";
    bridge.m_aDt.Add(second);
    m_bridges.m_aQl.Add(bridge);

    ASSERT_EQ(m_bridges.DrawBridgePlan(-1, 1, 1), 1);
    const std::vector<const CDrawView::CDlZh*> marks = Drawn().Marks("墩台标注");
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[0]->m_strText1, "沙河大桥1#墩 偏距0");
    EXPECT_EQ(marks[0]->m_strText2, View().FormatStation(kOrigin + 300, 1, -100));
    EXPECT_EQ(marks[1]->m_strText1, "沙河大桥1#墩 偏距0");   // its remark differs
    EXPECT_EQ(marks[2]->m_strText1, "沙河大桥2#墩 偏距-5.2");
    // Offset 0 counts as left: pointing along the line, out past the left edge.
    EXPECT_NEAR(marks[0]->m_dAngle, 0.0, 1e-12);
    EXPECT_EQ(marks[0]->m_nStyle, 4);
    // Only the perpendicular pier is tied to the centre line.
    ASSERT_EQ(Drawn().Lines("墩台标注").size(), 1u);
    EXPECT_NEAR(Drawn().Lines("墩台标注")[0]->m_ptEnd.y, 0.0, 1e-9);
    EXPECT_EQ(m_draw1.m_arrCircles.GetSize(), 8);   // two piles on each of four rows

    // A bridge that fails names itself; the bridges before it stay drawn.
    CBridge::CQl bad;
    bad.m_strName = "乙桥";
    bad.m_aDt.Add(CBridge::CQlDt());
    m_bridges.m_aQl.Add(bad);
    EXPECT_EQ(m_bridges.DrawBridgePlan(7, 1, 1), 0);
    EXPECT_EQ(View().m_strErrorText, "乙桥计算有误：第1行数据有误，桩号必须输入。");
    EXPECT_EQ(Drawn().Marks("墩台标注").size(), 3u);
}

TEST_F(BridgeDrawingsTest, TemplateAboutItsModelPier)
{
    // The sample highway pier: cross lines reach ±6 (cap beam) across and ±1.25 (caps) along.
    ASSERT_EQ(m_bridges.DrawPierTemplate(3), 1);
    std::vector<const CDrawView::CLine*> axes = Drawn().Lines("墩台轴线方向");
    ASSERT_EQ(axes.size(), 3u);
    EXPECT_NEAR(axes[0]->m_ptStart.y, -9.0, 1e-9);
    EXPECT_NEAR(axes[0]->m_ptEnd.y, 9.0, 1e-9);
    EXPECT_NEAR(axes[1]->m_ptEnd.x, -1.25 - 3, 1e-9);
    EXPECT_NEAR(axes[2]->m_ptEnd.x, 1.25 + 3, 1e-9);
    const std::vector<const CDrawView::CText*> labels = Drawn().Texts("墩台轴线方向");
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[2]->m_strText, "示例公路桥墩");
    EXPECT_NEAR(labels[2]->m_pt.x, -1.25 - 4, 1e-9);

    // A turned longitudinal axis; a template that cannot be placed shows why.
    CBridge::CQlJg row = m_bridges.m_aJgMb[3];
    row.m_strMbName = "斜墩";
    row.m_strZzAngle = "60";
    m_bridges.m_aJgMb.Add(row);
    row.m_strPart = "墩身";
    row.m_strForm = "圆端形";
    row.m_strSize = "*S1;0;0;4;2.2";
    m_bridges.m_aJgMb.Add(row);
    ASSERT_EQ(m_bridges.CheckStructureTemplates(), 1);
    EXPECT_EQ(m_bridges.DrawPierTemplate(9), 0);
    EXPECT_EQ(m_draw1.m_strNoDrawingText,
              "模板：斜墩墩身的结构形式为圆端形，该形式只适用于纵横轴垂直的情况，可以在结构尺寸中纵横轴长度输入负号表示垂直。"
              "结构物确实纵横轴不垂直但又存在圆弧，请选择结构 形式为“其他”。");
    EXPECT_EQ(Drawn().Count(), 0);
}

} // namespace
