// Annotation symbols and sheet frames as the entities they add, on a bare view beside a
// whole-line model that carries the decimal places and the project's title-block texts.

#include "drawing_view_fixture.h"
#include "scripted_interaction.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Each test sets what it needs on Plan(), starts an empty drawing with Restart, makes one or more
// Add calls on the view and then reads back the entities left in its arrays. Points hold north in
// x and east in y. Text heights are tenths of a millimetre on paper, so a height in metres is
// scale / 10000 × height: 1000 / 10000 × 30 = 3. SheetFrameTest reuses the same helpers for whole
// frames, and Restart leaves the plan's settings alone.
class DrawingSymbolsTest : public DrawingViewTest {
protected:
    void SetUp() override
    {
        DrawingViewTest::SetUp();
        Restart(18);
    }

    // A new drawing of the kind at 1:1000 with texts 3 mm high (h = 3 m).
    void Restart(int kind, double scale = 1000, double textHeight = 30)
    {
        View().NewDrawing(kind);
        // Set after NewDrawing, so the expected numbers hold whatever scale and text height a new
        // drawing starts with.
        View().m_dScale = scale;
        View().m_dTextHeight = textHeight;
    }

    std::vector<CDrawView::CLine> Lines() const
    {
        // Copies only the first m_nLineCount entries, as the count and not the array's size says
        // how many lines the drawing holds. A copy taken earlier does not see symbols added later.
        return {m_pView->m_arrLines.begin(), m_pView->m_arrLines.begin() + m_pView->m_nLineCount};
    }
    std::vector<CDrawView::CText> Texts() const
    {
        return {m_pView->m_arrTexts.begin(), m_pView->m_arrTexts.begin() + m_pView->m_nTextCount};
    }
    // Compares the whole string and returns the first match, or nullptr. The pointer leads into
    // the view's own array, so use it before anything more is drawn.
    const CDrawView::CText* TextOf(const char* text) const
    {
        for (int i = 0; i < m_pView->m_nTextCount; ++i)
            if (m_pView->m_arrTexts[i].m_strText == text)
                return &m_pView->m_arrTexts[i];
        return nullptr;
    }
};

// The shelf leaves room for n characters half a text height wide plus one height. For "2%" the cut
// is d = (100 - 2 × 1.5 - 3) / 2 = 47, so the shelf runs from east 47 to 53; for "1.5%" d is 45.5.
TEST_F(DrawingSymbolsTest, SlopeLabelWritesTheGradeAndPointsDownhill)
{
    Plan().m_nSlopeDecimals = 3;
    const double h = 3;
    struct Case {
        double grade;
        const char* text;
        bool strokeAtSecondEnd;
    } cases[] = {{0.02, "2%", false}, {-0.015, "1.5%", true}};
    for (const Case& c : cases) {
        Restart(18);
        View().AddSlopeLabel("坡度", 100, 0, 100 + 100 * c.grade, 100, c.grade);
        const auto texts = Texts();
        ASSERT_EQ(texts.size(), 1u) << c.text;
        EXPECT_EQ(texts[0].m_strText, c.text);
        EXPECT_EQ(texts[0].m_nAlign, 10);
        EXPECT_NEAR(texts[0].m_dAngle, std::numbers::pi / 2 - std::atan(c.grade), 1e-12);
        const auto lines = Lines();
        ASSERT_EQ(lines.size(), 2u) << c.text;
        const double n = CString(c.text).GetLength();
        const double d = (100 - n * h / 2 - h) / 2;
        // The shelf, h above the segment, cut by d at each end.
        EXPECT_NEAR(lines[0].m_ptStart.y, d, 1e-9);
        EXPECT_NEAR(lines[0].m_ptStart.x, 100 + h + d * c.grade, 1e-9);
        EXPECT_NEAR(lines[0].m_ptEnd.y, 100 - d, 1e-9);
        const CPtEx& strokeFrom = lines[1].m_ptStart;
        // A positive grade rises eastward, so downhill is the first end: the stroke starts at 47
        // and runs back to 49.25. With the negative grade it starts at 54.5 and runs back to
        // 52.25.
        EXPECT_NEAR(strokeFrom.y, c.strokeAtSecondEnd ? 100 - d : d, 1e-9) << c.text;
        EXPECT_NEAR(lines[1].m_ptEnd.y - strokeFrom.y, c.strokeAtSecondEnd ? -3 * h / 4 : 3 * h / 4, 1e-9);
        EXPECT_NEAR(texts[0].m_pt.y, d + (c.grade < 0 ? -h / 4 : h / 4), 1e-9);
    }
    // A level segment gets the text alone; a short one a negative cut, the text beyond its ends.
    Restart(18);
    View().AddSlopeLabel("坡度", 0, 0, 0.0000005, 100, 0.000001);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(Texts()[0].m_strText, "0%");
    View().AddSlopeLabel("坡度", 0, 0, 0.04, 2, 0.02);
    EXPECT_LT(Lines()[0].m_ptStart.y, 0);
    EXPECT_GT(Lines()[0].m_ptEnd.y, 2);
}

TEST_F(DrawingSymbolsTest, LevelMarkModesLeadersAndSizes)
{
    // Mode 0 and 3 ignore the leader: a triangle and the text at its base.
    View().AddLevelMark("标高", 10, 20, "12.5", 10, 0, 2);
    EXPECT_EQ(Lines().size(), 3u);
    EXPECT_DOUBLE_EQ(TextOf("12.5")->m_pt.x, 10 + 1); // 10 tenths of a mm at 1:1000
    EXPECT_EQ(TextOf("12.5")->m_nAlign, 13);
    // Marks pile up in one drawing here, so the line counts are running totals: 3, then 6, then
    // 11.
    View().AddLevelMark("标高", 10, 20, "3.5", 10, 3, 2);
    EXPECT_EQ(Lines().size(), 6u);
    EXPECT_DOUBLE_EQ(TextOf("3.5")->m_pt.x, 10 - 1);
    EXPECT_EQ(TextOf("3.5")->m_nAlign, 12);

    // Mode 1: a leader of two text heights and a shelf to the right, the text in its middle.
    View().AddLevelMark("标高", 0, 0, "abcd", -1, 1, 2);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 11u);
    const double H = 1.2 * 3;
    EXPECT_DOUBLE_EQ(lines[9].m_ptEnd.x, H + 6);
    EXPECT_DOUBLE_EQ(lines[10].m_ptEnd.y, (4 + 2) * 3 / 2.0);
    EXPECT_DOUBLE_EQ(TextOf("abcd")->m_pt.y, (4 + 2) * 3 / 4.0);

    // Mode 6: the triangle below the point and the leader, no text.
    Restart(18, 200, 25);
    View().AddLevelMark("标高", 0, 0, "x", 0, 6, 1);
    const auto below = Lines();
    ASSERT_EQ(below.size(), 4u);
    EXPECT_TRUE(Texts().empty());
    // 0.7 text heights: 0.7 × 200 / 10000 × 25 = 0.35 m.
    EXPECT_NEAR(below[0].m_ptEnd.x, -0.35, 1e-12);
    // One text height is 200 / 10000 × 25 = 0.5 m, and the leader of one height goes on from the
    // triangle's 0.35 m down to -0.85.
    EXPECT_NEAR(below[3].m_ptEnd.x, -0.35 - 0.5, 1e-12);
}

TEST_F(DrawingSymbolsTest, ElevationLabelAndNorthArrow)
{
    Plan().m_nDistanceDecimals = 2;
    Plan().m_nElevationDecimals = 3;
    // The two numbers take different decimals: 3.5 is written with the distance's two, 101.25 with
    // the elevation's three. The first stands halfway along the 15 m line.
    View().AddElevationLabel("高程", 100, 5, 3.5, 101.25, 1);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_DOUBLE_EQ(Lines()[0].m_ptEnd.x, 115);
    ASSERT_NE(TextOf("3.50"), nullptr);
    EXPECT_DOUBLE_EQ(TextOf("3.50")->m_pt.x, 107.5);
    EXPECT_DOUBLE_EQ(TextOf("3.50")->m_pt.y, 5 - 1.8);
    ASSERT_NE(TextOf("101.250"), nullptr);
    EXPECT_EQ(TextOf("101.250")->m_nAlign, 5);

    Restart(10);
    // No layer is passed in; the arrow picks its own, and its circle and five lines must share it.
    // The angle of π/2 turns the tip due east, so its north stays 100.
    View().AddNorthArrow(100, 200, std::numbers::pi / 2, 10);
    ASSERT_EQ(View().m_arrCircles.GetSize(), 1);
    const int layer = View().m_arrCircles[0].m_nLayer;
    EXPECT_EQ(View().m_arrLayers[layer].m_strName, "指北针");
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 5u);
    for (const auto& line : lines)
        EXPECT_EQ(line.m_nLayer, layer);
    // The tip lies 15 m east of the centre.
    EXPECT_NEAR(lines[0].m_ptEnd.x, 100, 1e-9);
    EXPECT_NEAR(lines[0].m_ptEnd.y, 215, 1e-9);
}

// Draws whole frames through the inherited fixture. At 1:1000 a paper millimetre is a metre in the
// drawing, so paper sizes compare directly with coordinates.
class SheetFrameTest : public DrawingSymbolsTest {
protected:
    struct Sheet {
        double width, height, margin;
        int blocks;
    };
    Sheet SizeOf(int frameType, int paper) const
    {
        Sheet s{};
        m_pView->GetSheetSize(frameType, paper, &s.width, &s.height, &s.margin, &s.blocks);
        return s;
    }
    void Frame(int frameType, int paper, int count = 1, const char* project = "某某公路工程")
    {
        const Sheet s = SizeOf(frameType, paper);
        View().AddSheetFrame(frameType, 0, 0, s.width, s.height, s.margin, count, project, "路 线 平 面 图",
                             "建设单位甲", "施工单位乙", "SV-2", "2026.12");
    }
    // nth counts from 0 and drops only on a layer match, since && tests the name first. Without a
    // match the static empty polyline keeps the returned reference valid.
    const CDrawView::CPolyLine& PolyOn(const char* layer, int nth = 0) const
    {
        for (const CDrawView::CPolyLine& poly : m_pView->m_arrPolyLines)
            if (m_pView->m_arrLayers[poly.m_nLayer].m_strName == layer && nth-- == 0)
                return poly;
        static const CDrawView::CPolyLine none;
        return none;
    }
};

TEST_F(SheetFrameTest, PaperSizesAndBindingMargins)
{
    // Papers 6, 7 and -1 all give this 280 wide sheet with its margin of 5, so an index outside
    // the table falls back to the plan's own size.
    Plan().m_dPaperWidth = 280;
    Plan().m_dPaperHeight = 200;
    Plan().m_dPageMargin = 5;
    struct Case {
        int paper;
        double width, margin, binding;
    } cases[] = {{5, 210, 10, 10}, {6, 280, 5, 10}, {4, 297, 10, 20}, {0, 1189, 21.33333333334, 20},
                 {7, 280, 5, 10},  {-1, 280, 5, 10}};
    for (const Case& c : cases) {
        Restart(10);
        const Sheet s = SizeOf(0, c.paper);
        EXPECT_DOUBLE_EQ(s.width, c.width) << c.paper;
        EXPECT_DOUBLE_EQ(s.margin, c.margin) << c.paper;
        Frame(0, c.paper);
        // The inner frame's first corner lies past the margin and the binding edge: 10 + 20 = 30
        // for paper 4, but 10 + 10 = 20 for paper 5.
        EXPECT_NEAR(PolyOn("图内框").m_arrY[0], c.margin + c.binding, 1e-9) << c.paper;
    }
    EXPECT_EQ(SizeOf(2, 3).blocks, 6);
    EXPECT_EQ(SizeOf(1, 3).blocks, 1);
}

TEST_F(SheetFrameTest, SideStripFollowsTheTextHeight)
{
    for (const auto& [textHeight, strip] : {std::pair{30.0, 10.0}, std::pair{35.0, 11.0}}) {
        Restart(10, 1000, textHeight);
        Frame(0, 3);
        // At 1:1000 a millimetre is a metre.
        const CDrawView::CPolyLine& side = PolyOn("图框", 1);
        // On a single type 0 sheet the second polyline of this layer is the side strip. Its length
        // is 12 times its width, so 120 at text height 30 and 132 at 35.
        ASSERT_EQ(side.m_arrX.GetSize(), 4);
        EXPECT_NEAR(side.m_arrY[0] - side.m_arrY[1], strip, 1e-9);
        EXPECT_NEAR(side.m_arrX[1] - side.m_arrX[2], 12 * strip, 1e-9);
    }
}

TEST_F(SheetFrameTest, SheetsStandSideBySideAndTypeTwoDrawsNoTitleBlock)
{
    Frame(2, 3, 3);
    EXPECT_EQ(View().m_nSheetCount, 3);
    EXPECT_DOUBLE_EQ(View().m_dSheetWidth, 420);
    EXPECT_DOUBLE_EQ(View().m_dSheetHeight, 297);
    for (int p = 0; p < 3; ++p)
        EXPECT_DOUBLE_EQ(PolyOn("图框", p).m_arrY[0], 520.0 * p);
    EXPECT_EQ(View().m_arrPolyLines.GetSize(), 6);
    EXPECT_EQ(View().m_nLineCount, 0);
    EXPECT_EQ(View().m_nTextCount, 0);
    EXPECT_EQ(Layer("图内框").m_nLineStyle, 16);
}

TEST_F(SheetFrameTest, TitleBlockTextsSizesAndScales)
{
    Frame(0, 3);
    ASSERT_NE(TextOf("比例　1：1000"), nullptr);
    EXPECT_EQ(TextOf("某某公路工程")->m_nSize, 2);
    EXPECT_EQ(TextOf("施工单位乙")->m_nAlign, 3);
    // A name too long for size 1 is written at size 0.
    Frame(0, 3, 1, "某某省某某市至某某县高速公路改扩建工程第三合同段");
    EXPECT_EQ(TextOf("某某省某某市至某某县高速公路改扩建工程第三合同段")->m_nSize, 0);

    Restart(17);
    // Must be set before the frame is drawn, as the vertical scale is worked out then: 1000 / 10 =
    // 100.
    Plan().m_dProfileExaggeration = 10;
    Frame(0, 3);
    EXPECT_NE(TextOf("水平比例　1：1000"), nullptr);
    EXPECT_NE(TextOf("垂直比例　1：100"), nullptr);
    EXPECT_NE(TextOf("图号：SV-2"), nullptr);
    // Holds because TextOf matches whole strings, so the horizontal scale's text does not count,
    // and because Restart cleared the earlier frames.
    EXPECT_EQ(TextOf("比例　1：1000"), nullptr);
}

TEST_F(SheetFrameTest, SignOffNamesByFrameType)
{
    Plan().m_strSupervisorCaption = "监理";
    Plan().m_strReviewerCaption = "审核";
    Plan().m_strSupervisor = "王五";
    Plan().m_strReviewer = "李四";
    Plan().m_bPrintNames = 1;
    Frame(101, 3);
    EXPECT_NE(TextOf("监理"), nullptr);
    EXPECT_NE(TextOf("王五"), nullptr);
    EXPECT_EQ(TextOf("审核"), nullptr);
    EXPECT_EQ(TextOf("监理意见："), nullptr);
    // Clears the first frame's texts; otherwise the supervisor's name from type 101 would still be
    // found below.
    Restart(10);
    Frame(102, 3);
    EXPECT_NE(TextOf("审核"), nullptr);
    EXPECT_NE(TextOf("李四"), nullptr);
    EXPECT_NE(TextOf("监理意见："), nullptr);
    EXPECT_EQ(TextOf("王五"), nullptr);

    Plan().m_strDesignUnit = "设计院";
    Plan().m_strContractor = "";
    EXPECT_EQ(CDrawView::SheetUnitName(), "设计院");
    // A contractor's name takes precedence over the design unit, which stays set here.
    Plan().m_strContractor = "路桥公司";
    EXPECT_EQ(CDrawView::SheetUnitName(), "路桥公司");
}

TEST_F(SheetFrameTest, AScaleThatIsNoPositiveNumberIsRefused)
{
    // NaN is listed because it fails every ordered comparison: a test for scale <= 0 alone would
    // let it through.
    for (const double scale : {0.0, -500.0, std::nan("")}) {
        Restart(10, scale);
        Frame(0, 3, 2);
        EXPECT_EQ(View().m_arrPolyLines.GetSize(), 0) << scale;
        // Two sheets were asked for, so a count of 1 shows the refusal comes before the count is
        // stored.
        EXPECT_EQ(View().m_nSheetCount, 1) << scale;
    }
    // One message for each of the three scales, gathered over the whole loop.
    EXPECT_EQ(Responder().Messages().size(), 3u);
}

} // namespace
