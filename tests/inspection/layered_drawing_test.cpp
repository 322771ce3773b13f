// The layered drawings of a section and of a layer in plan, on layer lines made by hand.

#include "layering_fixture.h"

#include <cmath>
#include <numbers>

namespace {

// Drawings are checked by the polylines and texts they leave on named drawing layers. OneSection()
// makes a single record and wraps it in m_jc, the test adds layer lines through Layered() and
// walls or ditches through the record, and the drawing call then gets an origin. Points come out
// as (elevation + first shift, signed offset), with the left side negative.
class LayeredDrawingTest : public LayeringTest {
protected:
    // One layered section at K0+100 whose record the test then shapes.
    CHdm::CDDmSj& OneSection(double ground)
    {
        CHdm::CDDmSj& record = LayeredSection(0, 100.0, ground);
        // Clearing first makes the new section index 0, the one Layered() returns. A reference
        // kept from Layered() does not outlast the next call of OneSection().
        m_jc.m_sections.RemoveAll();
        CJcModel::CFcDm section;
        section.m_section = &record;
        m_jc.m_sections.Add(section);
        return record;
    }
    CJcModel::CFcDm& Layered() { return m_jc.m_sections[0]; }

    // The width is not set here, unlike the points, so a test that needs m_width has to fill it in
    // itself.
    static CJcModel::CFcx LineOf(std::initializer_list<CDataUnit> points)
    {
        CJcModel::CFcx line;
        for (const CDataUnit& p : points)
            line.m_points.Add(p);
        return line;
    }
};

// A shift of -100 turns elevation 109 at distance 2 into (9, 2) on the right and (9, -2) on the
// left.
TEST_F(LayeredDrawingTest, LayerLinesBreakWhereNoSegmentJoinsTwoPoints)
{
    OneSection(100.0);
    // The empty line keeps the place of layer 0 on the left, so the left line added below becomes
    // layer 1. The right side has no layer 1 at all.
    Layered().m_leftLayers.Add(CJcModel::CFcx());
    Layered().m_rightLayers.Add(LineOf({{0.0, 109.0}, {2.0, 108.9}, {4.0, 108.8, 0.0, 1}, {6.0, 108.7}}));
    Layered().m_leftLayers.Add(LineOf({{0.0, 108.0}, {2.0, 107.9, 0.0, 2}, {4.0, 107.8}}));
    struct Case {
        int layer;
        int result;
        std::vector<SectionPoints> left, right;
    };
    // The result is 1 when either side has the layer and 0 when neither does. A piece of one
    // point, such as {7.8, -4.0}, still counts as a polyline.
    const Case cases[] = {
        // A layer only on the right; the third point starts a new piece.
        {0, 1, {}, {{{9.0, 0.0}, {8.9, 2.0}}, {{8.8, 4.0}, {8.7, 6.0}}}},
        // A piece ending at the second point: two polylines again.
        {1, 1, {{{8.0, 0.0}, {7.9, -2.0}}, {{7.8, -4.0}}}, {}},
        {2, 0, {}, {}},
    };
    for (const Case& c : cases) {
        // A new drawing for each case keeps the polylines of the case before out of the counts.
        m_view.NewDrawing(18);
        EXPECT_EQ(m_jc.DrawSectionLayerLine(0, c.layer, -100.0, 0.0, &m_view), c.result) << c.layer;
        const auto left = Polylines("横断面左分层线");
        const auto right = Polylines("横断面右分层线");
        // The sizes are asserted because the loops below use the same index for the drawn and the
        // expected pieces.
        ASSERT_EQ(left.size(), c.left.size()) << c.layer;
        ASSERT_EQ(right.size(), c.right.size()) << c.layer;
        for (std::size_t k = 0; k < left.size(); ++k)
            ExpectPoints(left[k], c.left[k], "left piece");
        for (std::size_t k = 0; k < right.size(); ++k)
            ExpectPoints(right[k], c.right[k], "right piece");
    }
}

TEST_F(LayeredDrawingTest, TheLayeredSectionWithItsWallsTextsAndLabels)
{
    struct Case {
        const char* what;
        double ground;             // at the centre; the design lies at 110
        double laneWidth;
        int wallKind;
        int cut;                   // the left side's fill/cut state
        const char* heights;
        std::size_t wallPieces;
        std::size_t slopeLabels;
        std::size_t designPieces;  // the outer ditch is drawn on a fill side only
    };
    // The heights text takes the difference as fill or cut: 110 - 100 gives Ht=10.000, 112.5 - 110
    // gives Hw=2.500, and level ground reads as a fill of zero. The 1 m lane gets no slope label.
    const Case cases[] = {
        {"fill, wall in pieces", 100.0, 7.5, 0, 0, "Hsj=110.000  Hdm=100.000  Ht=10.000", 2, 1, 2},
        {"cut, one wall", 112.5, 7.5, 3, 1, "Hsj=110.000  Hdm=112.500  Hw=2.500", 1, 1, 1},
        {"level, a narrow lane", 110.0, 1.0, 0, 0, "Hsj=110.000  Hdm=110.000  Ht=0.000", 2, 0, 2},
    };
    for (const Case& c : cases) {
        SetPlates({{"行车道", "车道", c.laneWidth, -0.02}, {"硬路肩", "硬路肩", 1.5, -0.04}});
        CHdm::CDDmSj& record = OneSection(c.ground);
        // The point at 2e6 is a break, not a place on the wall. With kind 0 it splits the wall
        // into two polylines of two points; with kind 3 one polyline is expected.
        SetLine(record.m_arWallL, {{9.0, 109.0}, {9.5, 108.0}, {2e6, 0.0}, {10.0, 107.0}, {10.5, 106.0}});
        record.m_nWallKindL = c.wallKind;
        record.m_bCutL = c.cut;
        SetLine(record.m_arOuterL, {{12.0, 106.0}, {12.5, 105.5}, {13.0, 106.0}});
        Layered().m_leftBackCut.Add(CDataUnit{0.0, 108.5});
        Layered().m_leftBackCut.Add(CDataUnit{9.5, 109.2});
        CHdm::CHdmx named;
        named.m_strName = "边沟沟底线";
        named.m_arPts.Add(CDataUnit{9.0, 109.0});
        named.m_arPts.Add(CDataUnit{9.6, 109.0});
        record.m_arExtraLine.RemoveAll();
        record.m_arExtraLine.Add(named);
        // The recorded slopes are emptied so that the label count below covers this case only.
        m_view.slopes.clear();

        CDrawView other;
        other.SetDefaults();
        other.NewDrawing(18);
        m_view.NewDrawing(18);
        m_jc.DrawLayeredSection(0, -110.0, 0.0, &m_view);
        EXPECT_EQ(TextsOf("横断面面积"), std::vector<CString>{c.heights}) << c.what;
        EXPECT_EQ(TextsOf("横断面桩号"), std::vector<CString>{Station(100.0)}) << c.what;
        EXPECT_EQ(Polylines("横断面挡墙").size(), c.wallPieces) << c.what;
        EXPECT_EQ(Polylines("反挖边坡线").size(), 1u) << c.what;
        ASSERT_EQ(Polylines("横断面左设计线").size(), c.designPieces) << c.what;
        // The outer ditch is the second design polyline. With the shift of -110, its point {12.0,
        // 106.0} lands at (-4, -12).
        if (c.designPieces > 1)
            ExpectPoints(Polylines("横断面左设计线")[1], {{-4.0, -12.0}, {-4.5, -12.5}, {-4.0, -13.0}}, c.what);
        EXPECT_EQ(Polylines("横断面清表线").size(), 2u) << c.what;
        std::size_t laneLabels = 0;
        for (const auto& slope : m_view.slopes)
            laneLabels += slope.layer == "行车道横坡";
        // Both sides carry the label, hence twice the number in the table.
        EXPECT_EQ(laneLabels, 2 * c.slopeLabels) << c.what;
        // The named line lands in the drawing asked for.
        EXPECT_EQ(Polylines("边沟沟底线").size(), 1u) << c.what;
        // The same section goes into a second view after the first. Its named line has to appear
        // there once, so nothing may tie the line to the view that was drawn first.
        m_jc.DrawLayeredSection(0, -110.0, 0.0, &other);
        int inOther = 0;
        for (const CDrawView::CPolyLine& polyline : other.m_arrPolyLines)
            inOther += other.m_arrLayers[polyline.m_nLayer].m_strName == "边沟沟底线";
        EXPECT_EQ(inOther, 1) << c.what;
    }
}

// The section lies at (100, 0) on a line running along x, so offsets go into y: the left end at
// 9.5 becomes (100, -9.5) and the right end (100, 9).
TEST_F(LayeredDrawingTest, PlanTracesCrossTheLineAtTheStation)
{
    OneSection(100.0);
    Layered().m_leftLayers.Add(LineOf({{0.0, 109.0}, {9.5, 108.8}}));
    Layered().m_rightLayers.Add(LineOf({{0.0, 109.0}, {9.0, 108.8}}));
    m_view.NewDrawing(10);
    EXPECT_EQ(m_jc.DrawPlanLayerLines(0, 0, &m_view), 1);
    EXPECT_EQ(OnLayer(m_view.m_arrStationMarks, m_view.m_nStationMarkCount, "断面桩号").size(), 1u);
    // The line runs north through (100, 0): left lies west.
    ExpectPoints(Polylines("平面左分层线")[0], {{100.0, 0.0}, {100.0, -9.5}}, "left trace");
    ExpectPoints(Polylines("平面右分层线")[0], {{100.0, 0.0}, {100.0, 9.0}}, "right trace");
    // Neither side has a layer 1, so nothing is drawn and the result is 0.
    EXPECT_EQ(m_jc.DrawPlanLayerLines(0, 1, &m_view), 0);
}

} // namespace
