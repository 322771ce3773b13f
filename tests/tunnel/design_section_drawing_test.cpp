// The design section drawing: one library section or a layout row's two side by side, with
// their outlines, axes, elevation marks and names, and what stands in place of a drawing.

#include "app/process_objects.h"
#include "graphics/draw_view.h"
#include "tunnel/sui_dao.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

// Draws sections from a tunnel's library into an in-memory view, then reads the view's arrays back
// to check what landed there. The fixture publishes its own view through the global g_pDrawView,
// so the tunnel's drawing call needs no view argument. Each test starts with a fresh view and
// tunnel, calls DrawDesignSections, and compares entities by layer, position and text. Drawing x
// is the height and drawing y the offset from the centre line.
class DesignSectionDrawing : public ::testing::Test {
protected:
    void SetUp() override { g_pDrawView = &m_drawing; }
    // The view dies with the fixture, so the global must not keep pointing at it.
    void TearDown() override { g_pDrawView = nullptr; }

    CString LayerOf(int layer) const { return m_drawing.m_arrLayers[layer].m_strName; }

    // Entities by layer: lines, arcs, polylines and texts.
    std::map<CString, int> Count() const
    {
        // A layer without entities has no key, so comparing whole maps also catches entities on an
        // unexpected layer. Texts are keyed by their content, not their layer.
        std::map<CString, int> count;
        for (int i = 0; i < m_drawing.m_nLineCount; ++i)
            ++count["line " + LayerOf(m_drawing.m_arrLines[i].m_nLayer)];
        for (const CDrawView::CArc& arc : m_drawing.m_arrArcs)
            ++count["arc " + LayerOf(arc.m_nLayer)];
        for (const CDrawView::CPolyLine& polyLine : m_drawing.m_arrPolyLines)
            ++count["polyline " + LayerOf(polyLine.m_nLayer)];
        for (int i = 0; i < m_drawing.m_nTextCount; ++i)
            ++count["text " + m_drawing.m_arrTexts[i].m_strText];
        return count;
    }

    double TextHeight() const { return m_drawing.GetScale() / 10000.0 * m_drawing.GetTextHeight() * 1.2; }

    CDrawView m_drawing;
    CSuiDao m_tunnel;
};

TEST_F(DesignSectionDrawing, TheSampleSectionAloneDrawsItsThreeOutlinesAxesMarkAndName)
{
    // A layer that exists keeps its own attributes.
    m_drawing.SetLayer("隧道设计二衬", 1, 99, 5, 0);
    m_tunnel.DrawDesignSections(0, -1);
    EXPECT_EQ(m_drawing.m_nDrawingKind, 20);
    EXPECT_EQ(m_drawing.GetShownText(), "");
    // Each side of 开挖 and 初支: four arcs and one straight; of 二衬: four arcs. Wedges for
    // 开挖's arcs only.
    const std::map<CString, int> expected = {
        {"arc 隧道设计开挖", 8},     {"line 隧道设计开挖", 2}, {"arc 隧道设计初支", 8},
        {"line 隧道设计初支", 2},    {"arc 隧道设计二衬", 8},  {"polyline 隧道圆心角开挖", 8},
        {"line 隧道中线", 2},        {"polyline 隧道高程标注", 1}, {"text 示例隧道", 1},
    };
    EXPECT_EQ(Count(), expected);

    const CSuiDao::CSdShjDmK& sample = m_tunnel.m_arShjDmK[0];
    for (const CDrawView::CPolyLine& polyLine : m_drawing.m_arrPolyLines) {
        if (LayerOf(polyLine.m_nLayer) != "隧道高程标注")
            continue;
        // A closed triangle with its tip at height 0: up to (0.5, 0.25), across to (0.5, -0.25),
        // and back to the repeated first point.
        const double heights[] = {0, 0.5, 0.5, 0}, offsets[] = {0, 0.25, -0.25, 0};
        ASSERT_EQ(polyLine.m_arrX.GetSize(), 4);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(polyLine.m_arrX[i], heights[i]);
            EXPECT_EQ(polyLine.m_arrY[i], offsets[i]);
        }
    }
    const CDrawView::CText& name = m_drawing.m_arrTexts[0];
    // The sample's lowest point is about -2.7001, so the name stands at about -5.7001 less one
    // text height.
    EXPECT_NEAR(name.m_pt.x, sample.m_dMinHeight - 3.0 - TextHeight(), 1e-12);
    EXPECT_EQ(name.m_pt.y, 0.0);
    EXPECT_EQ(name.m_nAlign, 3);
    // An arc of 二衬 drawn at (height, offset) about its own centre; the view keeps a clockwise
    // arc from its end point.
    const CSuiDao::CSdElement& crownLeft = sample.m_Outline[2].m_arElement[3];
    bool found = false;
    for (const CDrawView::CArc& arc : m_drawing.m_arrArcs) {
        if (LayerOf(arc.m_nLayer) != "隧道设计二衬" || std::fabs(arc.m_ptEnd.y - crownLeft.m_dStartOffset) > 1e-12 ||
            std::fabs(arc.m_ptEnd.x - crownLeft.m_dStartHeight) > 1e-12)
            continue;
        found = true;
        EXPECT_NEAR(arc.m_ptCenter.x, crownLeft.m_dCentreHeight, 1e-9);
        EXPECT_NEAR(arc.m_ptCenter.y, crownLeft.m_dCentreOffset, 1e-9);
        EXPECT_NEAR(arc.m_dRadius, crownLeft.m_dRadius, 1e-12);
    }
    // Without this flag the test would pass even if no arc matched and the checks in the loop
    // never ran.
    EXPECT_TRUE(found);
    const int lining = m_drawing.FindOrAddLayer("隧道设计二衬", 0);
    EXPECT_EQ(m_drawing.m_arrLayers[lining].m_nColor, 99);
    // This layer did not exist before the draw, so it shows the colour the drawing gives, unlike
    // the 99 kept above.
    EXPECT_EQ(m_drawing.m_arrLayers[m_drawing.FindOrAddLayer("隧道设计初支", 0)].m_nColor, 3);
}

TEST_F(DesignSectionDrawing, TwoSectionsStandSideBySideWithTheirLabels)
{
    CSuiDao::CSdShjDmK second = m_tunnel.m_arShjDmK[0];
    second.m_strName = "第二";
    m_tunnel.m_arShjDmK.Add(second);
    m_tunnel.m_bLibraryChecked = 0;

    // The same index twice counts as one section.
    m_tunnel.DrawDesignSections(0, 0);
    EXPECT_EQ(Count().count("text 起点处断面"), 0u) << "one section, no labels";

    m_tunnel.DrawDesignSections(0, 1);
    const std::map<CString, int> count = Count();
    EXPECT_EQ(count.at("line 隧道中线"), 4);
    EXPECT_EQ(count.at("line 线路中线"), 1);
    // Two sections of 8 arcs each. The earlier call's 8 are gone, or this would be 24, so each
    // draw replaces the last.
    EXPECT_EQ(count.at("arc 隧道设计二衬"), 16);
    EXPECT_EQ(count.at("text 起点处断面"), 1);
    EXPECT_EQ(count.at("text 终点处断面"), 1);
    const double h = TextHeight();
    for (int i = 0; i < m_drawing.m_nTextCount; ++i) {
        const CDrawView::CText& text = m_drawing.m_arrTexts[i];
        // The second entry is a copy with the same extents, so the first one's lowest point serves
        // both.
        const double lowest = m_tunnel.m_arShjDmK[0].m_dMinHeight;
        if (text.m_strText == "第二") {
            EXPECT_EQ(text.m_pt.y, 30.0);
        }
        if (text.m_strText == "起点处断面" || text.m_strText == "终点处断面") {
            // That is 2 plus one text height below where a section drawn alone has its name.
            EXPECT_NEAR(text.m_pt.x, lowest - 5.0 - 2.0 * h, 1e-12) << text.m_strText;
            EXPECT_EQ(text.m_pt.y, text.m_strText == "起点处断面" ? 0.0 : 30.0);
        }
    }
    // The second section's vertical axis, on both centre-line layers.
    for (int i = 0; i < m_drawing.m_nLineCount; ++i) {
        const CDrawView::CLine& line = m_drawing.m_arrLines[i];
        if (LayerOf(line.m_nLayer) == "线路中线") {
            // Equal y at both ends makes the line vertical, because y is the offset; 30 is the
            // second section's centre.
            EXPECT_EQ(line.m_ptStart.y, 30.0);
            EXPECT_EQ(line.m_ptEnd.y, 30.0);
        }
    }
}

TEST_F(DesignSectionDrawing, WithoutASectionOrWithAFaultyLibraryATextStandsInPlace)
{
    // The grid's blank last row.
    m_tunnel.DrawDesignSections(1, -1);
    EXPECT_EQ(m_drawing.GetShownText(), "当前图形无法显示：请在设计断面库中选择需显示的设计断面。");
    EXPECT_TRUE(Count().empty());

    // A crown point alone gives no elements and hence no area. The two stages before it still have
    // valid texts, yet nothing of them is drawn.
    m_tunnel.m_arShjDmK[0].m_strStage[2] = "0;8";
    m_tunnel.DrawDesignSections(0, -1);
    EXPECT_EQ(m_drawing.GetShownText(), "当前图形无法显示：隧道设计断面库数据有误或尚未输入完整：第1隧道设计断面隧道二衬断面无法计算面积");
    EXPECT_TRUE(Count().empty());
}

} // namespace
