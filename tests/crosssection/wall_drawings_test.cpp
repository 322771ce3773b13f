// The reference drawings of the wall tables: a library wall's shape with its numbers, ratios,
// dimensions and area, a placement row's preview of both walls over their sections, a face wall
// on its reference slope, and the connection lines of each wall type on either side; coordinates
// worked out by hand from the outlines.

#include "capped_section_fixture.h"
#include "drawn_entities.h"
#include "section_line_fixture.h"
#include "wall_records.h"

#include "alignment/station_records.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace {

// A rectangle 2 m wide and 5 m high, entered counter-clockwise: steps (2, 0), (0, 5), (-2, 0),
// (0, -5).
const char* const kRectangle = "1000;2 | 0;5 | 1000;-2 | 0;-5";
// Four corners: 2 m down, 1 m out and up again; the second and third corners are level.
const char* const kLevelFoot = "0;-2 | 1000;1 | 0;2";

struct ExpectedDimension {
    double x1, y1, x2, y2;
    int side;
    const char* text;
};

void ExpectDimensions(const std::vector<const CDrawView::CDim*>& actual, const std::vector<ExpectedDimension>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t k = 0; k < actual.size(); ++k) {
        const ExpectedDimension& e = expected[k];
        EXPECT_NEAR(actual[k]->m_pt1.x, e.x1, 1e-9) << k;
        EXPECT_NEAR(actual[k]->m_pt1.y, e.y1, 1e-9) << k;
        EXPECT_NEAR(actual[k]->m_pt2.x, e.x2, 1e-9) << k;
        EXPECT_NEAR(actual[k]->m_pt2.y, e.y2, 1e-9) << k;
        EXPECT_EQ(actual[k]->m_nFlag, e.side) << k;
        EXPECT_EQ(actual[k]->m_strText, e.text) << k;
    }
}

void ExpectTextAt(const CDrawView::CText& text, const CString& value, double x, double y, int align)
{
    EXPECT_EQ(text.m_strText, value);
    EXPECT_NEAR(text.m_pt.x, x, 1e-9) << value;
    EXPECT_NEAR(text.m_pt.y, y, 1e-9) << value;
    EXPECT_EQ(text.m_nAlign, align) << value;
}

class WallDrawings : public SectionLineTest {
protected:
    void SetUp() override
    {
        SectionLineTest::SetUp();
        m_view.SetDefaults();
        g_pDrawView = &m_view;
        LayLine("0", "3000", 3000.0);
        ASSERT_EQ(Line().CheckAllData(), 1);
        m_model.m_arDqMb.RemoveAll();
        for (const CHdm::CDqMb& wall : {Wall("路肩墙", kRectangle, "", "", "R"), Wall("路肩墙", kLevelFoot, "", "", "L4"),
                                        Wall("护脚墙", kOutline, "0.7", "", "T1"), Wall("路堤墙", kOutline, "", "3", "E3")})
            m_model.m_arDqMb.Add(wall);
        ASSERT_EQ(m_model.CheckWallLibrary(), 1) << m_view.m_strNoDrawingText;
    }

    // One text height of the template drawing on show, in metres.
    double Unit() const { return m_view.m_dScale / 10000.0 * m_view.m_dTextHeight; }

    // The only row of a side's placement table, resolved by its check.
    CHdm::CDqSet& Place(BOOL left, const char* start, const char* end, const char* wall)
    {
        CHdm::CDqSet row;
        row.m_strStartStation = start;
        row.m_strEndStation = end;
        row.m_strStartWall = row.m_strEndWall = wall;
        EXPECT_EQ(m_model.CheckWallTransition(&row, left), "");
        CArray<CHdm::CDqSet>& rows = m_model.m_arDqSet[left ? 0 : 1];
        rows.RemoveAll();
        rows.Add(row);
        return rows[0];
    }

    CZh Evaluated(double chainage)
    {
        CZh station;
        station.station = chainage;
        EXPECT_EQ(Line().EvaluateStation(station, false, false), 1);
        return station;
    }

    LabelRecordingView m_view;
};

TEST_F(WallDrawings, RectangleIsNumberedDimensionedAndMeasured)
{
    ASSERT_EQ(m_model.DrawWallShape(0), 1);
    EXPECT_EQ(m_view.m_nDrawingKind, 19);
    const DrawnEntities drawn(m_view);
    ASSERT_EQ(drawn.Polylines("横断面挡墙").size(), 1u);
    ExpectVertices(drawn.Polylines("横断面挡墙")[0], {{0, 0}, {0, 2}, {5, 2}, {5, 0}, {0, 0}});
    ExpectVertices(drawn.Polylines("挡墙")[0], {{0, 0}});

    // Points 1 to 4 at the corners, the closing corner unnumbered.
    const auto numbers = drawn.Texts("挡墙点序号");
    ASSERT_EQ(numbers.size(), 4u);
    const double corners[4][2] = {{0, 0}, {0, 2}, {5, 2}, {5, 0}};
    for (int k = 0; k < 4; ++k)
        ExpectTextAt(*numbers[k], FormatInt(k + 1), corners[k][0], corners[k][1], 1);

    // 2 under the bottom and above the top, 5 right of the right edge and left of the left one.
    ExpectDimensions(drawn.Dimensions("尺寸标注"),
                     {{0, 0, 0, 2, 1, "2"}, {0, 2, 5, 2, 1, "5"}, {5, 0, 5, 2, 0, "2"}, {0, 0, 5, 0, 0, "5"}});
    EXPECT_TRUE(drawn.Texts("横断面坡比标注").empty());

    // Under the wall, centred on it.
    const auto area = drawn.Texts("挡墙面积");
    ASSERT_EQ(area.size(), 1u);
    ExpectTextAt(*area[0], "挡墙面积：10.000㎡", -8.0 * Unit(), 1.0, 3);
    EXPECT_GT(Unit(), 0.0);

    // The shoulder wall joins the riro 3 m towards -Y from its insertion point.
    ASSERT_EQ(drawn.Marks("挡墙插入点").size(), 1u);
    ExpectVertices(drawn.Polylines("挡墙接线")[0], {{0, 0}, {0, -3}});
}

TEST_F(WallDrawings, StepThresholdsGiveRatiosAndDimensions)
{
    // One step (dh, dv) from the origin; a ratio is "1:" dh/dv. A dimension of a step that is
    // mostly across lies under it, one text height lower where a ratio is written there.
    const double u = 100.0 / 10000.0 * 20.0;
    const struct {
        double dh, dv;
        BOOL mirror;
        const char* ratio;
        std::vector<ExpectedDimension> dimensions;
    } cases[] = {
        {0.5, 1.0, FALSE, "1:0.5", {{0, 0.5, 1, 0.5, 1, "1"}}},
        {0.04, 3.0, FALSE, nullptr, {{0, 0.04, 3, 0.04, 1, "3"}}},
        {0.3, 0.3, FALSE, nullptr, {}},
        {3.0, 1.0, FALSE, "1:3", {{-u, 0, -u, 3, 1, "3"}}},
        {3.0, 1.0, TRUE, "1:3", {{1 - u, -3, 1 - u, 0, 1, "3"}}},
        {0.5, -1.0, TRUE, "1:0.5", {{-1, -0.5, 0, -0.5, 1, "1"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dh << ", " << c.dv << (c.mirror ? " mirrored" : ""));
        m_view.NewDrawing(19);
        ASSERT_NEAR(Unit(), u, 1e-12);
        CArray<CDataUnit> outline;
        outline.Add(CDataUnit{c.dh, c.dv});
        CHdm::DrawWallOutline(outline, c.mirror, &m_view, 0.0, 0.0);
        const DrawnEntities drawn(m_view);
        const auto ratios = drawn.Texts("横断面坡比标注");
        ASSERT_EQ(ratios.size(), c.ratio ? 1u : 0u);
        if (c.ratio) {
            EXPECT_EQ(ratios[0]->m_strText, c.ratio);
        }
        ExpectDimensions(drawn.Dimensions("尺寸标注"), c.dimensions);
    }
}

TEST_F(WallDrawings, MirroredOutlineKeepsDimensionsRunningRightAndUp)
{
    m_view.NewDrawing(19);
    CHdm::DrawWallOutline(m_model.m_arDqMb[0].m_arrOutline, TRUE, &m_view, 80.0, 0.0);
    const DrawnEntities drawn(m_view);
    ExpectVertices(drawn.Polylines("横断面挡墙")[0], {{0, 80}, {0, 78}, {5, 78}, {5, 80}, {0, 80}});
    // Still outside the wall: under the bottom, left of the left edge, above the top, right of the
    // right edge.
    ExpectDimensions(drawn.Dimensions("尺寸标注"),
                     {{0, 78, 0, 80, 1, "2"}, {0, 78, 5, 78, 0, "5"}, {5, 78, 5, 80, 0, "2"}, {0, 80, 5, 80, 1, "5"}});
}

TEST_F(WallDrawings, PreviewOfARightRowPlacesEachWallOnItsSection)
{
    Place(FALSE, "100", "200", "L4");
    ASSERT_EQ(m_model.DrawWallPreview(0, 0), 1);
    EXPECT_EQ(m_view.m_nDrawingKind, 19);
    const DrawnEntities drawn(m_view);
    const double u = Unit();

    const auto separators = drawn.Lines("分隔线");
    ASSERT_EQ(separators.size(), 2u);
    EXPECT_EQ(separators[0]->m_ptStart.x, -20.0);
    EXPECT_EQ(separators[0]->m_ptStart.y, -40.0);
    EXPECT_EQ(separators[0]->m_ptEnd.y, 120.0);
    EXPECT_EQ(separators[1]->m_ptStart.x, -60.0);
    EXPECT_EQ(separators[1]->m_ptEnd.x, 20.0);
    EXPECT_EQ(separators[1]->m_ptEnd.y, 40.0);
    const auto titles = drawn.Texts("分隔线");
    ASSERT_EQ(titles.size(), 4u);
    ExpectTextAt(*titles[0], "起点挡墙断面", -20 + 6 * u, 0, 3);
    ExpectTextAt(*titles[1], "起点戴帽横断面预览", -20 - 6 * u, 0, 3);
    ExpectTextAt(*titles[2], "终点挡墙断面", -20 + 6 * u, 80, 3);
    ExpectTextAt(*titles[3], "终点戴帽横断面预览", -20 - 6 * u, 80, 3);
    for (const CDrawView::CText* title : titles)
        EXPECT_EQ(title->m_nSize, 2);

    // Per panel the wall's shape, then the wall placed at the riro edge of its section, whose
    // centre-line level lies at X = -40.
    const auto walls = drawn.Polylines("横断面挡墙");
    ASSERT_EQ(walls.size(), 4u);
    EXPECT_EQ(drawn.Polylines("挡墙").size(), 2u);
    const auto numbers = drawn.Texts("挡墙点编号");
    ASSERT_EQ(numbers.size(), 6u);
    const auto centreLines = drawn.Lines("横断中线");
    ASSERT_EQ(centreLines.size(), 2u);
    ASSERT_EQ(m_view.framed.size(), 2u);
    ASSERT_EQ(m_view.LabelsOn("平距高程标注").size(), 2u);
    for (int end = 0; end < 2; ++end) {
        SCOPED_TRACE(end ? "end" : "start");
        const double b = 80.0 * end;
        ExpectVertices(walls[2 * end], {{0, b}, {-2, b}, {-2, b + 1}, {0, b + 1}});

        const CZh station = Evaluated(Chainage(end ? "200" : "100"));
        const double h = station.rightWidth;
        const double v = station.GetSideEdgeElevation(0);
        const double dX = -40.0 - station.centreLevel;
        ExpectVertices(walls[2 * end + 1], {{v + dX, b + h}, {v - 2 + dX, b + h}, {v - 2 + dX, b + h + 1}, {v + dX, b + h + 1}});
        EXPECT_EQ(centreLines[end]->m_ptStart.y, b);
        EXPECT_LT(std::min(centreLines[end]->m_ptStart.x, centreLines[end]->m_ptEnd.x), -40.0);
        EXPECT_GT(std::max(centreLines[end]->m_ptStart.x, centreLines[end]->m_ptEnd.x), -40.0);

        // Numbers 1 to 3, the offset and elevation of the first corner, and one box for the
        // level foot at the third corner.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(numbers[3 * end + k]->m_strText, FormatInt(k + 1));
        const LabelRecordingView::Label first = m_view.LabelsOn("平距高程标注")[end];
        EXPECT_NEAR(first.x, v + dX, 1e-9);
        EXPECT_NEAR(first.y, b + h, 1e-9);
        EXPECT_NEAR(first.offset, h, 1e-9);
        EXPECT_NEAR(first.elevation, v, 1e-9);
        EXPECT_EQ(first.up, 1);
        const LabelRecordingView::Framed& box = m_view.framed[end];
        EXPECT_EQ(box.layer, "高程标注");
        EXPECT_NEAR(box.x, v - 2 + dX, 1e-9);
        EXPECT_NEAR(box.y, b + h + 1, 1e-9);
        EXPECT_EQ(box.text, FormatDouble(v - 2, -Line().m_nElevationDecimals));
        EXPECT_EQ(box.position, 0);
    }
    // A shoulder wall stands at the riro edge: no design line walked to it.
    EXPECT_TRUE(drawn.Polylines("横断面设计线").empty());
    EXPECT_TRUE(drawn.Texts("错误提示").empty());
}

TEST_F(WallDrawings, PreviewOfALeftRowIsMirrored)
{
    CHdm::CDqSet& row = Place(TRUE, "100", "200", "E3");
    ASSERT_EQ(m_model.DrawWallPreview(0, 1), 1);
    const DrawnEntities drawn(m_view);
    const auto walls = drawn.Polylines("横断面挡墙");
    ASSERT_EQ(walls.size(), 4u);
    // kOutline's corners (h, v) drawn at (v, -h).
    ExpectVertices(walls[0], {{0, 0}, {0, 0.1}, {-1.5, 0.1}, {-1.5, -0.775}, {0, -0.4}, {0, 0}});

    CZh station = Evaluated(Chainage("100"));
    CArray<CDataUnit> placed;
    CArray<CDataUnit> path;
    ASSERT_EQ(m_model.PlaceRetainingWall(&station, TRUE, &row, placed, path, FALSE), "");
    const double dX = -40.0 - station.centreLevel;
    ASSERT_EQ(placed.GetSize(), 6);
    DrawnVertices expected;
    for (const CDataUnit& p : placed)
        expected.emplace_back(p.y + dX, -p.x);
    ExpectVertices(walls[1], expected);

    // The fill walked down to the wall, with a ratio over every rise of more than 1 m.
    ASSERT_GE(path.GetSize(), 2);
    DrawnVertices design;
    for (const CDataUnit& p : path)
        design.emplace_back(p.y + dX, -p.x);
    ExpectVertices(drawn.Polylines("横断面设计线")[0], design);
    std::vector<const CDrawView::CText*> previewRatios;
    for (const CDrawView::CText* text : drawn.Texts("横断面坡比标注"))
        if (text->m_pt.x < -20.0 && text->m_pt.y < 40.0)
            previewRatios.push_back(text);
    int rises = 0;
    for (int j = 1; j < path.GetSize(); ++j) {
        const double rise = path[j].y - path[j - 1].y;
        if (std::fabs(rise) <= 1.0)
            continue;
        ASSERT_LT(rises, static_cast<int>(previewRatios.size()));
        const CDrawView::CText& ratio = *previewRatios[rises++];
        EXPECT_EQ(ratio.m_strText, "1:" + FormatDouble(std::fabs((path[j].x - path[j - 1].x) / rise), -3));
        EXPECT_NEAR(ratio.m_pt.x, (path[j].y + path[j - 1].y) / 2 + dX, 1e-9);
        EXPECT_NEAR(ratio.m_pt.y, -(path[j].x + path[j - 1].x) / 2, 1e-9);
    }
    EXPECT_GE(rises, 1);
    EXPECT_EQ(rises, static_cast<int>(previewRatios.size()));

    // Boxes at the inner corners, but not at the third, level with the fourth.
    ASSERT_EQ(m_view.framed.size(), 6u);
    const int boxed[3] = {1, 3, 4};
    for (int k = 0; k < 3; ++k) {
        const int corner = boxed[k];
        EXPECT_NEAR(m_view.framed[k].x, placed[corner].y + dX, 1e-9) << corner;
        EXPECT_NEAR(m_view.framed[k].y, -placed[corner].x, 1e-9) << corner;
    }
}

TEST_F(WallDrawings, APreviewThatCannotBePlacedSaysWhyInItsPanel)
{
    // A toe wall needs capping against the ground: both shapes, no preview.
    Place(FALSE, "100", "200", "T1");
    ASSERT_EQ(m_model.DrawWallPreview(0, 0), 1);
    {
        const DrawnEntities drawn(m_view);
        const auto reasons = drawn.Texts("错误提示");
        ASSERT_EQ(reasons.size(), 2u);
        for (int end = 0; end < 2; ++end)
            ExpectTextAt(*reasons[end], "该挡墙无法绘制戴帽横断面预览：护脚墙需要地面线戴帽，请参考上方挡墙断面进行挡墙布置。",
                         -40.0, 80.0 * end, 3);
        EXPECT_EQ(drawn.Polylines("横断面挡墙").size(), 2u);
        EXPECT_TRUE(drawn.Lines("横断中线").empty());
    }

    // An end beyond the line: the start is previewed, the end says so.
    Place(FALSE, "100", "200", "L4").m_dEndStation = 3500.0;
    ASSERT_EQ(m_model.DrawWallPreview(0, 0), 1);
    const DrawnEntities drawn(m_view);
    const auto reasons = drawn.Texts("错误提示");
    ASSERT_EQ(reasons.size(), 1u);
    ExpectTextAt(*reasons[0], "该挡墙无法绘制戴帽横断面预览：桩号不在平面或纵断面范围内", -40.0, 80.0, 3);
    EXPECT_EQ(drawn.Polylines("横断面挡墙").size(), 3u);
    EXPECT_EQ(drawn.Lines("横断中线").size(), 1u);
}

TEST_F(WallDrawings, ConnectionLinesByTypeAndSide)
{
    // Side 1 is a left wall, its riro towards +Y; texts towards the riro are aligned 1 on the left
    // and 2 on the right, the outer ones the other way.
    struct Case {
        const char* type;
        double fill;
        double exposedX, exposedY;   // no exposed point where both are NaN
        int side;
        double originH, originV;
        DrawnVertices inner;
        const char* innerText;
        std::vector<double> outer;   // exposed point, then the line's end
        const char* outerText;
    };
    const double none = std::nan("");
    const Case cases[] = {
        {"路堤墙", 4.5, none, none, 1, 0, 0, {{0, 0}, {4.5, 6.75}, {4.5, 8.75}}, "按填方边坡填土4.5米后接路基边缘", {}, nullptr},
        {"路堤墙", 4.5, none, none, 0, 0, 0, {{0, 0}, {4.5, -6.75}, {4.5, -8.75}}, "按填方边坡填土4.5米后接路基边缘", {}, nullptr},
        {"路堤墙", 0.0, none, none, 0, 0, 0, {{0, 0}, {0, -3}}, "接路基边缘", {}, nullptr},
        {"路肩墙", 0.0, none, none, 0, 0, 0, {{0, 0}, {0, -3}}, "接路基边缘", {}, nullptr},
        {"路肩墙", 0.0, 0.4, -1.0, 0, 80, 0, {{0, 80}, {0, 77}}, "接路基边缘", {-1, 80.4, -3, 83.4}, "接填方边坡"},
        {"路堑墙", 0.0, 1.0, 3.0, 1, 0, -5, {{-5, 0}, {-5, 3}}, "接路基边缘或边沟", {-2, -1, 0, -3}, "接挖方边坡"},
        {"护脚墙", 0.0, 0.4, -0.7, 1, 0, 0, {{0, 0}, {2, 3}}, "接填方边坡", {-0.7, -0.4, -0.7, -2.4}, "接排水沟或沟外边坡"},
        {"衡重墙", 0.0, 0.5, -1.0, 0, 0, 0, {{0, 0}}, nullptr, {-1, 0.5, -1, 2.5}, "接排水沟或沟外边坡"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " side " << c.side << " fill " << c.fill);
        CHdm::CDqMb wall;
        wall.m_strType = c.type;
        wall.m_dFillHeight = c.fill;
        if (!std::isnan(c.exposedX)) {
            wall.m_dExposedX = c.exposedX;
            wall.m_dExposedY = c.exposedY;
            wall.m_nExposedSegment = 1;
        }
        m_view.NewDrawing(19);
        wall.DrawConnectionLines(&m_view, c.side, c.originH, c.originV);
        const DrawnEntities drawn(m_view);
        EXPECT_EQ(drawn.Layer("挡墙接线")->m_nColor, 6);
        EXPECT_EQ(drawn.Layer("挡墙插入点")->m_nColor, 6);
        const auto insertion = drawn.Marks("挡墙插入点");
        ASSERT_EQ(insertion.size(), 1u);
        EXPECT_EQ(insertion[0]->m_pt.x, c.originV);
        EXPECT_EQ(insertion[0]->m_pt.y, c.originH);
        EXPECT_EQ(insertion[0]->m_nStyle, 3);
        EXPECT_NEAR(insertion[0]->m_dAngle, std::numbers::pi / 2, 1e-12);
        EXPECT_EQ(insertion[0]->m_bSymbol, 1);

        const auto polylines = drawn.Polylines("挡墙接线");
        ASSERT_EQ(polylines.size(), 1u);
        ExpectVertices(polylines[0], c.inner);
        const auto texts = drawn.Texts("挡墙接线");
        std::size_t next = 0;
        if (c.innerText) {
            ASSERT_GE(texts.size(), 1u);
            ExpectTextAt(*texts[next++], c.innerText, c.inner.back().first, c.inner.back().second, c.side ? 1 : 2);
        }
        const auto exposed = drawn.Marks("挡墙接线");
        const auto lines = drawn.Lines("挡墙接线");
        if (c.outer.empty()) {
            EXPECT_TRUE(exposed.empty());
            EXPECT_TRUE(lines.empty());
            EXPECT_EQ(texts.size(), next);
            continue;
        }
        ASSERT_EQ(exposed.size(), 1u);
        EXPECT_NEAR(exposed[0]->m_pt.x, c.outer[0], 1e-9);
        EXPECT_NEAR(exposed[0]->m_pt.y, c.outer[1], 1e-9);
        EXPECT_EQ(exposed[0]->m_nStyle, 3);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NEAR(lines[0]->m_ptStart.x, c.outer[0], 1e-9);
        EXPECT_NEAR(lines[0]->m_ptStart.y, c.outer[1], 1e-9);
        EXPECT_NEAR(lines[0]->m_ptEnd.x, c.outer[2], 1e-9);
        EXPECT_NEAR(lines[0]->m_ptEnd.y, c.outer[3], 1e-9);
        ASSERT_EQ(texts.size(), next + 1);
        ExpectTextAt(*texts[next], c.outerText, c.outer[2], c.outer[3], c.side ? 2 : 1);
    }
}

TEST_F(WallDrawings, FaceWallStandsOnItsReferenceSlope)
{
    CHdm::CHmqMb wall;
    wall.m_strName = "H6";
    wall.m_dHeight = 6.0;
    wall.m_dBaseDepth = 1.0;
    wall.m_dBaseSlope = 4.0;
    wall.m_dTopWidth = 0.5;
    wall.m_strHeightMode = "等厚";
    m_model.m_arHmqMb.RemoveAll();
    m_model.m_arHmqMb.Add(wall);
    // A layer that exists keeps its attributes.
    m_view.SetLayer("护面墙", 1, 3, 0, 0);

    ASSERT_EQ(m_model.DrawFaceWall(0), 1);
    EXPECT_EQ(m_view.m_nDrawingKind, 19);
    const DrawnEntities drawn(m_view);
    // From the foot at the origin round the outline, whose last point is the slope's top at offset
    // 3 and elevation 6, back to the foot.
    CArray<CDataUnit> outline;
    wall.BuildOutline(0.0, 0.0, 3.0, 6.0, outline);
    DrawnVertices expected = {{0, 0}};
    for (const CDataUnit& p : outline)
        expected.emplace_back(p.y, p.x);
    expected.emplace_back(0, 0);
    const auto faces = drawn.Polylines("护面墙");
    ASSERT_EQ(faces.size(), 1u);
    ExpectVertices(faces[0], expected);
    EXPECT_EQ(faces[0][faces[0].size() - 2], std::make_pair(6.0, 3.0));
    ExpectVertices(drawn.Polylines("护面墙接线")[0], {{0, 0}, {0, -3}});
    const auto marks = drawn.Marks("护面墙插入点");
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0]->m_pt.x, 0.0);
    EXPECT_EQ(marks[0]->m_pt.y, 0.0);
    EXPECT_EQ(marks[0]->m_nStyle, 3);
    EXPECT_EQ(drawn.Layer("护面墙")->m_nColor, 3);
    EXPECT_EQ(drawn.Layer("护面墙插入点")->m_nColor, 5);
}

TEST_F(WallDrawings, RowsOutsideTheirTableDrawNothing)
{
    // The grid's blank last row lies past the end of its table: nothing is read there.
    Place(TRUE, "100", "200", "L4");
    Place(FALSE, "100", "200", "L4");
    CHdm::CDqMb empty;
    empty.m_strName = "空";
    m_model.m_arDqMb.Add(empty);
    const CString chooseARow = "请在数据窗口选择一行数据，以便绘制其图形。";
    const struct {
        const char* call;
        std::function<int()> draw;
        CString reason;
    } cases[] = {
        {"wall past the library", [&] { return m_model.DrawWallShape(m_model.m_arDqMb.GetSize()); }, chooseARow},
        {"face wall past the library", [&] { return m_model.DrawFaceWall(m_model.m_arHmqMb.GetSize()); }, chooseARow},
        {"left row past the table", [&] { return m_model.DrawWallPreview(1, 1); }, chooseARow},
        {"right row past the table", [&] { return m_model.DrawWallPreview(1, 0); }, chooseARow},
        {"no wall", [&] { return m_model.DrawWallShape(-1); }, ""},
        {"no face wall", [&] { return m_model.DrawFaceWall(-1); }, ""},
        {"no row", [&] { return m_model.DrawWallPreview(-1, 0); }, ""},
        {"wall without outline", [&] { return m_model.DrawWallShape(m_model.m_arDqMb.GetSize() - 1); }, "尚未输入挡墙数据。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        m_view.NewDrawing(10);
        m_view.AddLine("旧图", 0, 0, 1, 1);
        EXPECT_EQ(c.draw(), 0);
        EXPECT_EQ(m_view.m_nDrawingKind, 19);
        EXPECT_EQ(m_view.m_strNoDrawingText, c.reason);
        EXPECT_EQ(DrawnEntities(m_view).Count(), 0);
    }
}

} // namespace
