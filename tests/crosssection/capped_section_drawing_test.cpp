// One capped section in the drawing: its lines, the labels along them, the grid, the texts under
// it by mode, and the capping logs beside it. Sizes with the default scale 1:200 and text height
// 20: T = 0.48, S = 0.756, slope ratios above B = 0.96, cross slopes from G = 1.44.

#include "capped_section_fixture.h"

#include "crosssection/drawings/section_drawing_parts.h"

#include <cmath>

namespace {

// Draws one capped section record into a recording view and compares the polylines, texts and
// labels found on each layer. Section points are pairs of offset and elevation; in the drawing the
// elevation runs along x and the offset along y, shifted by the two insertion constants. A test
// fills record 0, adjusts model settings, calls the drawing and then reads the view. When it draws
// again it starts a new drawing first, and clears by hand the recorded slopes, labels or framed
// texts it reads again. The last tests place the capping logs beside the section in the same way.
constexpr double kDX = 100.0;
constexpr double kDY = 50.0;
// Row pitch of the texts below the section: row n stands n × 0.756 under the lowest elevation that
// counts. It holds only for the default scale and text height.
constexpr double kS = 0.756;

class CappedSectionDrawing : public CappedSectionTest {
protected:
    // Fill on the left with a drain ditch, cut on the right with a side ditch, an intercepting
    // ditch and a cutting wall; a fill wall on the left.
    CHdm::CDDmSj& FillLeftCutRight()
    {
        CHdm::CDDmSj& r = PlainSection(0, 1000.0, 10.0, 12.0);
        SetLine(r.m_arGroundL, {{0, 10}, {5, 9.5}, {20, 8}});
        SetLine(r.m_arClearL, {{0, 10}, {5, 9.5}, {20, 8}});
        SetLine(r.m_arGroundR, {{0, 10}, {20, 14}});
        SetLine(r.m_arClearR, {{0, 10}, {20, 14}});
        SetLine(r.m_arSurfaceL, {{0, 12}, {3.5, 11.93}, {7.5, 11.85}});
        SetLine(r.m_arSideL, {{8.0, 11.35}, {8.5, 11.35}, {10.0, 10.35}, {11.0, 10.35}, {14.0, 8.35}});
        // Slope numbering starts at the side point before this count, so 2 begins at (8.5, 11.35).
        // A count of 0, as on the right, begins at the last surface point instead.
        r.m_nSideDitchPtsL = 2;
        // The ditch starts exactly where the side slope ends, so the design line runs on through
        // it and holds the shared point once. On the right the ditch starts 1 m beyond the slope
        // and becomes a line of its own.
        SetLine(r.m_arOuterL, {{14.0, 8.35}, {14.5, 7.85}, {15.0, 7.85}, {15.5, 8.35}});
        r.m_OuterL = {14.0, 8.35};
        r.m_dLandL = 16.5;
        r.m_nWallKindL = 3;
        SetLine(r.m_arWallL, {{8, 11.85}, {8, 9}, {9, 9}, {9.5, 8}, {10, 8}, {10, 11.85}});
        r.m_bCutR = 1;
        SetLine(r.m_arSurfaceR, {{0, 12}, {7.5, 11.85}});
        SetLine(r.m_arSideR, {{8.0, 11.25}, {8.5, 11.25}, {9.0, 11.85}, {10.0, 13.35}, {11.0, 14.85}});
        r.m_nSideDitchPtsR = 0;
        SetLine(r.m_arOuterR, {{12, 15.2}, {12.5, 14.7}, {13, 14.7}, {13.5, 15.2}});
        // An offset of exactly one millimetre is the limit value and still counts as no catch
        // point. The land boundary below uses the same limit, so the right side gets neither
        // label.
        r.m_OuterR = {0.001, 14.85};
        r.m_dLandR = 0.001;
        r.m_nWallKindR = -1;
        SetLine(r.m_arWallR, {{7.6, 11}, {7.6, 12.5}, {8.2, 12.5}, {8.2, 11}, {7.9, 10.5}, {7.6, 11}});
        return r;
    }

    // Where a point of a side lands.
    static std::pair<double, double> At(int side, double h, double v)
    {
        // Side 1 is the left and goes to smaller y. The left catch point (14, 8.35) lands at
        // (108.35, 36), and the same point on the right would land at (108.35, 64).
        return {v + kDX, side ? kDY - h : kDY + h};
    }
    static SectionPoints Placed(int side, const SectionPoints& points)
    {
        SectionPoints placed;
        for (const auto& [h, v] : points)
            placed.push_back(At(side, h, v));
        return placed;
    }

    // Pairs each text with its place in the order of drawing, so the tests can check the sequence
    // as well as the values.
    std::vector<std::pair<CString, std::pair<double, double>>> NumbersOn(const char* layer)
    {
        std::vector<std::pair<CString, std::pair<double, double>>> found;
        for (const CDrawView::CText* text : Texts(layer))
            found.push_back({text->m_strText, {text->m_pt.x, text->m_pt.y}});
        return found;
    }

    // Drawing must return 1 in each mode used here. The expectation is not fatal, so the checks
    // that follow still run and show what is missing.
    void Draw(int mode = 0) { EXPECT_EQ(m_model.DrawCappedSection(0, kDX, kDY, mode), 1); }
};

TEST_F(CappedSectionDrawing, SizeUnitsFollowTheDrawingScale)
{
    const SectionUnits units(m_view);
    EXPECT_NEAR(units.T, 0.48, 1e-12);
    EXPECT_NEAR(units.S, kS, 1e-12);
    // Four characters need 1.2, and the seven of "100.125" need 1.8 in the staggering test below.
    EXPECT_NEAR(units.FramedWidth("1.25"), 1.2, 1e-12);
}

TEST_F(CappedSectionDrawing, DesignLinesRunOnOverTheFillDitchAndApartOnTheCutDitch)
{
    FillLeftCutRight();
    Draw();
    const auto design = Polylines("横断面设计线");
    // One line for the left, where slope and ditch join, and two for the right: the slope and the
    // separate intercepting ditch.
    ASSERT_EQ(design.size(), 3u);
    ExpectPoints(design[0],
                 Placed(1, {{0, 12}, {3.5, 11.93}, {7.5, 11.85}, {8.0, 11.35}, {8.5, 11.35}, {10.0, 10.35},
                            {11.0, 10.35}, {14.0, 8.35}, {14.5, 7.85}, {15.0, 7.85}, {15.5, 8.35}}),
                 "left design line");
    ExpectPoints(design[1],
                 Placed(0, {{0, 12}, {7.5, 11.85}, {8.0, 11.25}, {8.5, 11.25}, {9.0, 11.85}, {10.0, 13.35},
                            {11.0, 14.85}}),
                 "right design line");
    ExpectPoints(design[2], Placed(0, {{12, 15.2}, {12.5, 14.7}, {13, 14.7}, {13.5, 15.2}}), "intercepting ditch");
    ExpectPoints(Polylines("横断面地面线")[0], Placed(1, {{0, 10}, {5, 9.5}, {20, 8}}), "left ground");
    EXPECT_EQ(Polylines("横断面清表线").size(), 2u);
    // Started although the record holds no trough lines.
    ASSERT_EQ(Polylines("横断面路槽线").size(), 2u);
    EXPECT_TRUE(Polylines("横断面路槽线")[0].empty());
    ExpectPoints(Polylines("横断面挡墙")[1],
                 Placed(0, {{7.6, 11}, {7.6, 12.5}, {8.2, 12.5}, {8.2, 11}, {7.9, 10.5}, {7.6, 11}}), "cutting wall");

    // Only rises above B get a ratio: 1.0 and 2.0 on the left, 1.5 twice on the right, not 0.5
    // nor 0.6.
    std::vector<std::pair<CString, std::pair<double, double>>> ratios = NumbersOn("横断面坡比标注");
    // A ratio stands at the middle of its segment and gives the run for a rise of 1. From (8.5,
    // 11.35) to (10, 10.35) that is 1.5 / 1, written at (110.85, 40.75). On the right a run of 1
    // over a rise of 1.5 gives 0.667.
    const std::vector<std::pair<CString, std::pair<double, double>>> expected = {
        {"1:1.5", {(10.35 + 11.35) / 2 + kDX, kDY - (10.0 + 8.5) / 2}},
        {"1:1.5", {(8.35 + 10.35) / 2 + kDX, kDY - (14.0 + 11.0) / 2}},
        {"1:0.667", {(13.35 + 11.85) / 2 + kDX, kDY + (10.0 + 9.0) / 2}},
        {"1:0.667", {(14.85 + 13.35) / 2 + kDX, kDY + (11.0 + 10.0) / 2}},
    };
    ASSERT_EQ(ratios.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(ratios[k].first, expected[k].first);
        EXPECT_NEAR(ratios[k].second.first, expected[k].second.first, 1e-9) << k;
        EXPECT_NEAR(ratios[k].second.second, expected[k].second.second, 1e-9) << k;
    }
}

TEST_F(CappedSectionDrawing, SlopeAndWallNumbers)
{
    FillLeftCutRight();
    m_model.m_nSlopeNumber = 1;
    Draw();
    const auto numbers = NumbersOn("边坡编号");
    const std::vector<std::pair<CString, std::pair<double, double>>> slopes = {
        // From capped point 1, the one before the slope start count of 2.
        {"1", At(1, 8.5, 11.35)},   {"2", At(1, 10.0, 10.35)}, {"3", At(1, 11.0, 10.35)},
        {"4", At(1, 14.0, 8.35)},
        // From the template's end, the count being 0.
        {"1", At(0, 7.5, 11.85)},   {"2", At(0, 8.0, 11.25)},  {"3", At(0, 8.5, 11.25)},
        {"4", At(0, 9.0, 11.85)},   {"5", At(0, 10.0, 13.35)}, {"6", At(0, 11.0, 14.85)},
    };
    ASSERT_EQ(numbers.size(), slopes.size());
    for (size_t k = 0; k < slopes.size(); ++k) {
        EXPECT_EQ(numbers[k].first, slopes[k].first) << k;
        EXPECT_NEAR(numbers[k].second.first, slopes[k].second.first, 1e-9) << k;
        EXPECT_NEAR(numbers[k].second.second, slopes[k].second.second, 1e-9) << k;
    }
    EXPECT_TRUE(TextsOf("挡墙编号").empty());

    // A new drawing drops the slope numbers of the first pass. Without it the check that setting 2
    // writes none would find the old ones.
    m_view.NewDrawing(18);
    m_model.m_nSlopeNumber = 2;
    Draw();
    EXPECT_TRUE(TextsOf("边坡编号").empty());
    // Six points each: the fill wall all but its last, the cutting wall up to its last two.
    EXPECT_EQ(TextsOf("挡墙编号"), (std::vector<CString>{"1", "2", "3", "4", "5", "1", "2", "3", "4"}));

    // A cutting wall running off to a far marker is numbered up to the point before it.
    m_view.NewDrawing(18);
    m_model.m_arDDmSj[0].m_nWallKindL = -1;
    // The far marker is the fourth point. The first two points are numbered and the third,
    // directly before the marker, is not, just as a plain cutting wall leaves its last two without
    // numbers.
    SetLine(m_model.m_arDDmSj[0].m_arWallL, {{1, 0}, {2, 0}, {3, 0}, {2e6, 0}, {5, 0}, {6, 0}, {7, 0}});
    // The right wall has to go, since its numbers would follow those of the left on the same
    // layer.
    m_model.m_arDDmSj[0].m_arWallR.RemoveAll();
    Draw();
    EXPECT_EQ(TextsOf("挡墙编号"), (std::vector<CString>{"1", "2"}));
}

TEST_F(CappedSectionDrawing, CatchPointAndLandBoundaryOnlyBeyondAMillimetre)
{
    FillLeftCutRight();
    Draw();
    const auto catches = m_view.LabelsOn("坡口坡脚标注");
    ASSERT_EQ(catches.size(), 1u);
    EXPECT_NEAR(catches[0].x, 8.35 + kDX, 1e-9);
    EXPECT_NEAR(catches[0].y, kDY - 14.0, 1e-9);
    // The label carries the distance from the centre line without a sign, although the left side
    // is drawn at smaller y.
    EXPECT_EQ(catches[0].offset, 14.0);

    // The left boundary at 16.5 stands on the clearing line at 9.5 - 1.5 * 11.5 / 15.
    const double e = 9.5 - 1.5 * 11.5 / 15.0;
    const double t = 0.48;
    // The post is a closed rectangle of five points. With T = 0.48 it starts 0.12 below the
    // ground, ends 0.96 above it and is 0.12 wide toward the centre line. The ground there works
    // out at 8.35.
    const auto posts = Polylines("占地界");
    ASSERT_EQ(posts.size(), 1u);
    ExpectPoints(posts[0],
                 Placed(1, {{16.5, e - t / 4}, {16.5, e + 2 * t}, {16.5 - t / 4, e + 2 * t}, {16.5 - t / 4, e - t / 4},
                            {16.5, e - t / 4}}),
                 "land post");
    const auto land = m_view.LabelsOn("占地界");
    ASSERT_EQ(land.size(), 1u);
    // The label hangs at the top of the post but states the elevation of the ground at its foot.
    EXPECT_NEAR(land[0].x, e + 2 * t + kDX, 1e-9);
    EXPECT_NEAR(land[0].elevation, e, 1e-9);
    EXPECT_EQ(land[0].offset, 16.5);
    EXPECT_EQ(land[0].up, 1);

    // The ditch ends are labelled on both sides.
    EXPECT_EQ(m_view.LabelsOn("横断面平距高程标注").size(), 2u);
}

TEST_F(CappedSectionDrawing, DeductionStakeKeepsItsSurfaceOnly)
{
    CHdm::CDDmSj& r = FillLeftCutRight();
    r.m_nCapKind = -2;
    CHdm::CFlKchQj bridge;
    bridge.m_strName = "大桥";
    // The negative cap kind selects the stretch: -1 is the first row and -2 the second. With a
    // single row here, -2 finds no name, while -1 further down finds the bridge.
    m_model.m_arFlKchQj.Add(bridge);
    Draw();
    // Both design lines end with the road surface. The left one has 3 points where the full
    // section has 11, because slope and ditch are left out.
    ASSERT_EQ(Polylines("横断面设计线").size(), 2u);
    EXPECT_EQ(Polylines("横断面设计线")[0].size(), 3u);
    EXPECT_TRUE(Polylines("横断面挡墙").empty());
    EXPECT_TRUE(m_view.LabelsOn("坡口坡脚标注").empty());
    EXPECT_TRUE(Polylines("占地界").empty());
    // Stretch 1 has no row: the plain remark.
    EXPECT_EQ(TextsOf("横断面面积"), std::vector<CString>{"桥梁或隧道段"});
    EXPECT_TRUE(TextsOf("横断面中桩标高").empty());

    m_view.NewDrawing(18);
    r.m_nCapKind = -1;
    Draw();
    EXPECT_EQ(TextsOf("横断面面积"), std::vector<CString>{"大桥"});
}

TEST_F(CappedSectionDrawing, TemplateCrossSlopesOnlyWithADesignLineRow)
{
    CHdm::CDDmSj& r = FillLeftCutRight();
    SetLine(r.m_arSurfaceL, {{0, 12}, {3.5, 11.93}, {4.5, 11.91}, {6.0, 11.88}, {7.5, 11.85}});
    // An index of 0 or more means that the record has its own design-line row, and its surface
    // points are then labelled. With -1 the labels come from the plates.
    r.m_nEditSjx = 0;
    Draw();
    // Runs of 3.5, 1.5 and 1.5 on the left reach G, 1.0 does not; the right has one of 7.5.
    ASSERT_EQ(m_view.slopes.size(), 4u);
    const auto& first = m_view.slopes[0];
    EXPECT_EQ(first.layer, "横坡标注");
    // Left labels run from the point to the one before it.
    EXPECT_NEAR(first.x1, 11.93 + kDX, 1e-12);
    EXPECT_NEAR(first.y1, kDY - 3.5, 1e-12);
    EXPECT_NEAR(first.x2, 12 + kDX, 1e-12);
    EXPECT_NEAR(first.y2, kDY, 1e-12);
    // From 3.5 m out back to the centre the surface rises by 0.07, so the left grade is positive.
    // The right label runs outward and falls, which makes its grade negative for the same shape.
    EXPECT_NEAR(first.grade, 0.07 / 3.5, 1e-12);
    const auto& right = m_view.slopes[3];
    EXPECT_NEAR(right.y1, kDY, 1e-12);
    EXPECT_NEAR(right.y2, kDY + 7.5, 1e-12);
    EXPECT_NEAR(right.grade, -0.15 / 7.5, 1e-12);
    EXPECT_EQ(m_view.LabelsOn("路基边缘平距高程标注").size(), 2u);

    // Without the row the plates are labelled instead, and the standard section here has none.
    m_view.NewDrawing(18);
    // Cross slopes and labels are kept in lists of the test view and have to be emptied by hand,
    // or the checks below would see those of the first pass.
    m_view.slopes.clear();
    m_view.labels.clear();
    r.m_nEditSjx = -1;
    Draw();
    EXPECT_TRUE(m_view.slopes.empty());
    EXPECT_TRUE(m_view.LabelsOn("路基边缘平距高程标注").empty());
}

// Adds a section made of named plates, so that labels taken from the plates can be checked without
// a design-line row.
class CappedSectionPlates : public CappedSectionDrawing {
protected:
    struct Plate {
        const char* name;
        const char* kind;
        // Offset and level belong to the outer edge of the plate. A lane 3.75 wide outside a
        // median of 1.0 has offset 4.75, and with a crossfall of -0.02 its level is 12 - 0.075 =
        // 11.925.
        double width, crossfall, offset, level;
    };
    // Plates left and right alike on one stake.
    CHdm::CDDmSj& WithPlates(const std::vector<Plate>& plates)
    {
        CHdm::CDDmSj& r = PlainSection(0, 1000.0, 10.0, 12.0);
        // Name and kind are stored in the standard section, width and level in the stake's own
        // record. The two are matched by index, so the old plates are removed first and both lists
        // are filled in the same order.
        CPmZdView::CBzhHdm& standard = Line().m_BzhHdm;
        standard.m_arrLeft.RemoveAll();
        standard.m_arrRight.RemoveAll();
        standard.m_nLeftMedian = standard.m_nRightMedian = -1;
        for (const Plate& p : plates) {
            CPmZdView::CBzhHdm::CBk plate;
            plate.m_strName = p.name;
            plate.m_strKind = p.kind;
            // The same plate goes to both sides, so the right side also writes to layers whose
            // names begin with 左. Tests tell the sides apart by y or by order, not by layer.
            standard.m_arrLeft.Add(plate);
            standard.m_arrRight.Add(plate);
            CZh::CBk at;
            at.width = p.width;
            at.crossfall = p.crossfall;
            at.offset = p.offset;
            at.level = p.level;
            r.m_Zh.leftPlates.Add(at);
            r.m_Zh.rightPlates.Add(at);
        }
        return r;
    }
};

TEST_F(CappedSectionPlates, CrossSlopesAndEdgesByTheLabelSetting)
{
    WithPlates({{"中分带", "中分带", 1.0, 0.0, 1.0, 12.0},
                {"左行车道", "车道", 3.75, -0.02, 4.75, 11.925},
                {"左硬路肩", "硬路肩", 0.5, -0.03, 5.25, 11.91}});
    Draw();
    // The flat median and the narrow shoulder get no cross slope; the lane one a side.
    ASSERT_EQ(m_view.slopes.size(), 2u);
    EXPECT_EQ(m_view.slopes[0].layer, "左行车道横坡");
    // Left: from the outer edge to the inner one, grade -c.
    EXPECT_NEAR(m_view.slopes[0].x1, 11.925 + kDX, 1e-12);
    EXPECT_NEAR(m_view.slopes[0].y1, kDY - 4.75, 1e-12);
    // The inner edge is computed back from the outer one: 11.925 + 0.02 × 3.75 = 12, at an offset
    // of 4.75 - 3.75 = 1.
    EXPECT_NEAR(m_view.slopes[0].x2, 11.925 + 0.02 * 3.75 + kDX, 1e-12);
    EXPECT_NEAR(m_view.slopes[0].y2, kDY - 1.0, 1e-12);
    EXPECT_NEAR(m_view.slopes[0].grade, 0.02, 1e-12);
    // Right: from the inner edge to the outer one, grade c.
    EXPECT_NEAR(m_view.slopes[1].y1, kDY + 1.0, 1e-12);
    EXPECT_NEAR(m_view.slopes[1].y2, kDY + 4.75, 1e-12);
    EXPECT_NEAR(m_view.slopes[1].grade, -0.02, 1e-12);

    // Setting 0 labels only the outermost edge, 1 adds the lane but leaves out the median, and 2
    // labels every plate.
    const struct {
        int setting;
        std::vector<CString> layers;  // of the left side's edge labels
    } cases[] = {
        {0, {"左硬路肩平距高程标注"}},
        {1, {"左行车道平距高程标注", "左硬路肩平距高程标注"}},
        {2, {"中分带平距高程标注", "左行车道平距高程标注", "左硬路肩平距高程标注"}},
    };
    for (const auto& c : cases) {
        m_view.NewDrawing(18);
        m_view.labels.clear();
        m_model.m_nPlateLabel = c.setting;
        Draw();
        std::vector<CString> left;
        for (const auto& label : m_view.labels)
            if (label.y < kDY)
                left.push_back(label.layer);
        EXPECT_EQ(left, c.layers) << c.setting;
    }
}

TEST_F(CappedSectionPlates, FlatLaneStillGetsItsCrossSlope)
{
    WithPlates({{"行车道", "车道", 3.75, 0.0, 3.75, 12.0}});
    Draw();
    ASSERT_EQ(m_view.slopes.size(), 2u);
    // The flat lane is labelled because of its kind; the flat median in the test above is not. The
    // left grade is the negated crossfall, and a negative zero still compares equal to 0.0.
    EXPECT_EQ(m_view.slopes[0].grade, 0.0);
}

TEST_F(CappedSectionPlates, FramedEdgesStaggerAlongASide)
{
    // Seven-byte elevations make every frame 1.8 wide.
    WithPlates({{"甲", "车道", 3.0, 0.0, 3.0, 100.125},
                {"乙", "车道", 1.0, 0.0, 4.0, 100.125},
                {"丙", "车道", 1.0, 0.0, 5.0, 100.125}});
    // The centre elevation also gets seven characters, so its frame is as wide as those of the
    // plates.
    m_model.m_arDDmSj[0].m_dDesignElev = 100.125;
    m_model.m_bPlateElevOnly = 1;
    m_model.m_nPlateLabel = 2;
    Draw();
    // Left three, the centre, right three.
    ASSERT_EQ(m_view.framed.size(), 7u);
    // Position 1 puts the frame outward of its edge and 2 inward; 4.5 is the raised leader. Edges
    // lie 1 m apart and frames are 1.8 wide, so neighbours have to change side or height to stay
    // apart.
    const struct {
        int position;
        double leader;
    } left[] = {{1, 2.5}, {2, 4.5}, {2, 2.5}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(m_view.framed[k].text, "100.125");
        EXPECT_EQ(m_view.framed[k].position, left[k].position) << k;
        EXPECT_EQ(m_view.framed[k].leader, left[k].leader) << k;
        EXPECT_NEAR(m_view.framed[k].y, kDY - 3.0 - k, 1e-12);
    }
    EXPECT_EQ(m_view.framed[3].layer, "中桩高程标注");
    EXPECT_EQ(m_view.framed[3].position, 1);
    // The right side starts from the centre label's width: 3.0 does not clear 1.8 + 1.8, so it
    // goes outward and, being over the next edge, higher.
    EXPECT_EQ(m_view.framed[4].position, 1);
    EXPECT_EQ(m_view.framed[4].leader, 4.5);

    // With a median and every plate labelled the centre is left to the median's labels.
    m_view.NewDrawing(18);
    // Framed texts are collected in a list of their own, which has to be emptied before the second
    // pass or the count of six would include the first seven.
    m_view.framed.clear();
    Line().m_BzhHdm.m_nLeftMedian = 0;
    Draw();
    ASSERT_EQ(m_view.framed.size(), 6u);
    EXPECT_EQ(m_view.framed[3].position, 2);  // the right's first fits inward from reach 0
    EXPECT_EQ(m_view.framed[3].leader, 2.5);
}

TEST_F(CappedSectionDrawing, GridOfTheWorkedExample)
{
    CHdm::CDDmSj& r = PlainSection(0, 1000.0, 21.2, 23.6);
    r.m_OuterL = {15.0, 19.8};
    r.m_OuterR = {15.0, 24.1};
    SetLine(r.m_arOuterL, {{16.0, 19.5}, {17.0, 18.9}});
    r.m_dLandL = 20.0;
    r.m_dLandR = 21.6;
    m_model.m_bDrawGrid = 5;
    // Drawn at the origin, so the grid coordinates below are plain elevations and offsets.
    EXPECT_EQ(m_model.DrawCappedSection(0, 0.0, 0.0, 0), 1);
    const auto [across, along] = GridLines();
    // The lowest elevation is cut down to the multiple 15, and one spacing less gives 10. The
    // highest, 24.1, is cut to 20, and two spacings more give 30. Across, 21.6 is cut to 20 and
    // one spacing more gives 25.
    EXPECT_EQ(across, (std::vector<double>{10, 15, 20, 25, 30}));
    EXPECT_EQ(along, (std::vector<double>{-25, -20, -15, -10, -5, 0, 5, 10, 15, 20, 25}));
    // Only multiples of 10 are numbered although the lines are 5 apart. Each elevation is written
    // at both ends of its line, the left one first.
    EXPECT_EQ(TextsOf("网格高程"), (std::vector<CString>{"10", "10", "20", "20", "30", "30"}));
    EXPECT_EQ(TextsOf("网格偏距"), (std::vector<CString>{"-20", "-10", "0", "10", "20"}));
    const auto numbers = Texts("网格高程");
    EXPECT_EQ(numbers[0]->m_pt.y, -25.0);
    EXPECT_EQ(numbers[0]->m_nAlign, 2);
    EXPECT_EQ(numbers[1]->m_pt.y, 25.0);
    EXPECT_EQ(numbers[1]->m_nAlign, 1);
    EXPECT_EQ(Texts("网格偏距")[0]->m_nAlign, 13);
    EXPECT_EQ(Texts("网格偏距")[0]->m_pt.x, 30.0);
}

TEST_F(CappedSectionDrawing, GridTruncatesTowardZeroAndKeepsTheRemaindersSign)
{
    // Bounds are truncated, their remainder by the spacing is removed and a margin is added; the
    // upper elevation gets one spacing more. For spacing 1 that gives 11 - 2 = 9, 12 + 1 + 2 = 15
    // and 4 + 2 = 6. Spacing 0 draws no grid.
    const struct {
        int g;
        double ground, design, land;
        double vLo, vHi, hL, hR;
    } cases[] = {
        // lo = trunc(-3.5) = -3: -3 - (-3) - 10.
        {10, -3.5, 0.0, 0.0, -10, 20, -10, 10},
        // Spacing 1 keeps a margin of 2.
        {1, 11.2, 12.6, 4.4, 9, 15, -6, 6},
        {0, 11.2, 12.6, 4.4, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        m_view.NewDrawing(18);
        CHdm::CDDmSj& r = PlainSection(0, 1000.0, c.ground, c.design);
        r.m_OuterL = r.m_OuterR = {0.0, c.design};
        r.m_dLandL = r.m_dLandR = c.land;
        m_model.m_bDrawGrid = c.g;
        m_model.DrawCappedSection(0, 0.0, 0.0, 0);
        const auto lines = Lines("网格");
        if (c.g == 0) {
            EXPECT_TRUE(lines.empty());
            continue;
        }
        ASSERT_FALSE(lines.empty()) << c.g;
        EXPECT_EQ(lines.front()->m_ptStart.x, c.vLo) << c.g;
        EXPECT_EQ(lines.front()->m_ptStart.y, c.hL) << c.g;
        EXPECT_EQ(lines.front()->m_ptEnd.y, c.hR) << c.g;
        // Lines of equal elevation are drawn first, so the one at index rows - 1 is the highest.
        // For spacing 10 there are 30 / 10 + 1 = 4 of them, then 20 / 10 + 1 = 3 along the road, 7
        // in all.
        const int rows = static_cast<int>((c.vHi - c.vLo) / c.g) + 1;
        EXPECT_EQ(lines[rows - 1]->m_ptStart.x, c.vHi) << c.g;
        EXPECT_EQ(static_cast<int>(lines.size()), rows + static_cast<int>((c.hR - c.hL) / c.g) + 1) << c.g;
    }
}

TEST_F(CappedSectionDrawing, TextsUnderTheSectionByMode)
{
    Line().m_nElevationDecimals = 1;
    m_model.m_nAreaDecimals = 1;
    CHdm::CDDmSj& r = PlainSection(0, 1000.0, 11.2, 13.6);
    r.m_dFillArea = 12.34;
    r.m_dCutArea = 0.0;
    r.m_dOverfillArea = 1.2;
    r.m_dTopsoilArea = 2.1;
    r.m_dTopsoilDepth = 0.3;
    Draw();
    // low is the ground, the lower of the two.
    const double low = 11.2;
    // Each text keeps its fixed row, counted in steps of S below the lower of ground and design. A
    // null text stands for the station, which is formatted by the fixture.
    const struct {
        const char* layer;
        const char* text;
        int row;
    } rows[] = {
        {"横断面桩号", nullptr, 4},
        {"横断面中桩标高", "Hsj=13.6  Hdm=11.2  Ht=2.4", 5},
        {"横断面面积", "At=12.3  Aw=0.0", 6},
        {"横断面图备注", "(超填:1.2  清表：2.1  厚度：0.3)", 7},
    };
    for (const auto& row : rows) {
        const auto texts = Texts(row.layer);
        ASSERT_EQ(texts.size(), 1u) << row.layer;
        EXPECT_EQ(texts[0]->m_strText, row.text ? CString(row.text) : Station(1000.0));
        EXPECT_NEAR(texts[0]->m_pt.x, low - row.row * kS + kDX, 1e-9) << row.layer;
        EXPECT_EQ(texts[0]->m_pt.y, kDY);
        EXPECT_EQ(texts[0]->m_nAlign, 3);
        EXPECT_EQ(texts[0]->m_nSize, 1);
    }
    // The centre line overhangs the section by 2 S at both ends, here from 9.688 to 15.112 before
    // the insertion offset.
    const auto centre = Lines("横断面中线");
    ASSERT_EQ(centre.size(), 1u);
    EXPECT_NEAR(centre[0]->m_ptStart.x, low - 2 * kS + kDX, 1e-9);
    EXPECT_NEAR(centre[0]->m_ptEnd.x, 13.6 + 2 * kS + kDX, 1e-9);

    // Parts of the note with no area are left out, and the stripping depth goes with its area. An
    // area of 1e-6 counts as none, so the third case has no note at all. The height reads Ht with
    // the design above the ground and Hw below it: 14.0 - 13.6 = 0.4.
    const struct {
        double overfill, topsoil, bench;
        int clearing;
        const char* note;  // empty: none
        const char* heights;
        double ground;
    } notes[] = {
        {0.0, 2.1, 0.5, 1, "(填方清表：2.1  厚度：0.3  挖台阶:0.5)", "Hsj=13.6  Hdm=11.2  Ht=2.4", 11.2},
        {0.0, 0.0, 0.5, 2, "(挖台阶:0.5)", "Hsj=13.6  Hdm=14.0  Hw=0.4", 14.0},
        {1e-6, 1e-6, 1e-6, 2, "", "Hsj=13.6  Hdm=11.2  Ht=2.4", 11.2},
    };
    for (const auto& n : notes) {
        m_view.NewDrawing(18);
        r.m_dOverfillArea = n.overfill;
        r.m_dTopsoilArea = n.topsoil;
        r.m_dBenchArea = n.bench;
        r.m_dGroundElev = n.ground;
        m_model.m_nTopsoilMode = n.clearing;
        Draw();
        EXPECT_EQ(TextsOf("横断面图备注"), *n.note ? std::vector<CString>{n.note} : std::vector<CString>{});
        EXPECT_EQ(TextsOf("横断面中桩标高"), std::vector<CString>{n.heights});
    }

    // With elevations only the widths follow the height.
    m_view.NewDrawing(18);
    m_model.m_bPlateElevOnly = 1;
    Line().m_nDistanceDecimals = 2;
    r.m_Zh.leftWidth = 12.5;
    r.m_Zh.rightWidth = 12.25;
    Draw();
    EXPECT_EQ(TextsOf("横断面中桩标高"), std::vector<CString>{"Ht=2.4  Wz=12.50  Wy=12.25"});
}

TEST_F(CappedSectionDrawing, FailedAndModifiedSections)
{
    CHdm::CDDmSj& r = PlainSection(0, 1000.0, 11.2, 13.6);
    // The clearing line lies below the ground on purpose. The two cases differ only in which of
    // them the texts are measured from: 11.2 for a failed section and 10.0 for a sound one.
    SetLine(r.m_arClearL, {{0, 10.0}, {20, 10.0}});
    r.m_strCapError = "右填边坡戴帽失败,地面线宽度不足";
    r.m_nXgHdm = 0;
    Draw();
    // Under the ground, not under the lower clearing line.
    const auto error = Texts("横断面面积");
    ASSERT_EQ(error.size(), 1u);
    EXPECT_EQ(error[0]->m_strText, r.m_strCapError);
    EXPECT_NEAR(error[0]->m_pt.x, 11.2 - 6 * kS + kDX, 1e-9);
    const auto centre = Lines("横断面中线");
    ASSERT_EQ(centre.size(), 1u);
    // A failed section has no design line to reach, so the centre line spans 2 S on both sides of
    // the ground elevation and ignores the design value 13.6.
    EXPECT_NEAR(centre[0]->m_ptStart.x, 11.2 - 2 * kS + kDX, 1e-9);
    EXPECT_NEAR(centre[0]->m_ptEnd.x, 11.2 + 2 * kS + kDX, 1e-9);
    EXPECT_TRUE(TextsOf("横断面中桩标高").empty());
    const auto station = Texts("横断面桩号");
    // The remark on a modified section shares the station's layer and comes second, in row 7,
    // below the error text in row 6.
    ASSERT_EQ(station.size(), 2u);
    EXPECT_EQ(station[1]->m_strText, "(该断面已由用户修改，本图仅为示意)");
    EXPECT_NEAR(station[1]->m_pt.x, 11.2 - 7 * kS + kDX, 1e-9);

    // A sound section measures from its lowest clearing point.
    m_view.NewDrawing(18);
    r.m_strCapError.Empty();
    Draw();
    EXPECT_NEAR(Texts("横断面桩号")[0]->m_pt.x, 10.0 - 4 * kS + kDX, 1e-9);
}

TEST_F(CappedSectionDrawing, ModeOneWritesOnlyCentreLineAndStation)
{
    CHdm::CDDmSj& r = FillLeftCutRight();
    // The modified mark and the fill area are set so that mode 1 has something to leave out. The
    // station must still be the only text on its layer.
    r.m_nXgHdm = 0;
    r.m_dFillArea = 5.0;
    Draw(1);
    EXPECT_EQ(TextsOf("横断面桩号"), std::vector<CString>{Station(1000.0)});
    EXPECT_EQ(Lines("横断面中线").size(), 1u);
    for (const char* layer : {"横断面中桩标高", "横断面面积", "横断面图备注"})
        EXPECT_TRUE(TextsOf(layer).empty()) << layer;
    // The section above stays whole.
    EXPECT_EQ(Polylines("横断面设计线").size(), 3u);
}

TEST_F(CappedSectionDrawing, ModeTwoShowsTheStage)
{
    Line().m_nElevationDecimals = 2;
    m_model.m_nAreaDecimals = 2;
    CHdm::CDDmSj& r = PlainSection(0, 1000.0, 11.0, 12.0);
    r.m_nXgHdm = 0;
    r.m_dStagedFillArea = 3.5;
    r.m_dStagedCutArea = 0.25;
    r.m_dStagedOverfillArea = 0.5;
    // Stage 1 lines mark the start and stage 2 lines the end of the stage. A side supplies the
    // centre heights only when it has both, and the left comes first once it does.
    SetLine(r.m_arStage1R, {{0, 10.5}, {10, 10.5}});
    SetLine(r.m_arStage2R, {{0, 11.5}, {10, 11.5}});
    // A left end line without its start line gives no heights: the right side's are taken.
    SetLine(r.m_arStage2L, {{0, 9.0}, {10, 9.0}});
    Draw(2);
    EXPECT_EQ(Polylines("计量结束线").size(), 2u);
    EXPECT_EQ(Polylines("计量开始线").size(), 1u);
    // low drops to the lower centre height, 10.5.
    const auto heights = Texts("横断面中桩标高");
    ASSERT_EQ(heights.size(), 1u);
    EXPECT_EQ(heights[0]->m_strText, "H1=10.50  H2=11.50  Ht=1.00");
    EXPECT_NEAR(heights[0]->m_pt.x, 10.5 - 5 * kS + kDX, 1e-9);
    EXPECT_EQ(TextsOf("横断面面积"), (std::vector<CString>{"At=3.50  Aw=0.25", "(已计入超填:0.50)"}));
    EXPECT_EQ(TextsOf("横断面桩号"), std::vector<CString>{Station(1000.0)});

    m_view.NewDrawing(18);
    // A single point at the centre is enough to complete the left side. Its heights now replace
    // those of the right, and since 9.0 lies below 9.5 the text changes from Ht to Hw.
    SetLine(r.m_arStage1L, {{0, 9.5}});
    r.m_dStagedOverfillArea = 1e-6;
    Draw(2);
    EXPECT_EQ(TextsOf("横断面中桩标高"), std::vector<CString>{"H1=9.50  H2=9.00  Hw=0.50"});
    EXPECT_EQ(TextsOf("横断面面积"), std::vector<CString>{"At=3.50  Aw=0.25"});

    m_view.NewDrawing(18);
    // In mode 2 a deducted stake gets one fixed remark in place of the areas, and no heights.
    r.m_nCapKind = -1;
    Draw(2);
    EXPECT_EQ(TextsOf("横断面面积"), std::vector<CString>{"扣除段"});
    EXPECT_TRUE(TextsOf("横断面中桩标高").empty());
}

TEST_F(CappedSectionDrawing, ExtraLinesComeLast)
{
    CHdm::CDDmSj& r = PlainSection(0, 1000.0, 11.0, 12.0);
    CHdm::CHdmx lining;
    lining.m_strName = "衬砌线";
    lining.m_nKind = 1;
    // The points are drawn on the left, as the expected placement below shows, and the line must
    // be the last polyline of the whole drawing.
    SetLine(lining.m_arPts, {{2.0, 11.0}, {3.0, 10.0}});
    r.m_arExtraLine.Add(lining);
    Draw();
    ASSERT_EQ(Polylines("衬砌线").size(), 1u);
    ExpectPoints(Polylines("衬砌线")[0], Placed(1, {{2.0, 11.0}, {3.0, 10.0}}), "extra line");
    EXPECT_EQ(m_view.m_arrPolyLines[m_view.m_arrPolyLines.GetSize() - 1].m_nLayer, Layer("衬砌线"));
}

// Checks the two capping logs by the place of each text line. Places returns them in the order of
// drawing, so front and back are the first and the last line written.
class CappingLog : public CappedSectionTest {
protected:
    std::vector<std::pair<double, double>> Places() const
    {
        std::vector<std::pair<double, double>> places;
        for (const CDrawView::CText* text : Texts("横断面戴帽步骤"))
            places.emplace_back(text->m_pt.x, text->m_pt.y);
        return places;
    }
};

TEST_F(CappingLog, WorkedExample)
{
    CHdm::CDDmSj& r = PlainSection(0, 1000.0, 1.2, 3.6);
    r.m_dLandL = 12.5;
    r.m_dLandR = 8.0;
    // Index 0 holds the log of the right side and index 1 that of the left. Lines end in a
    // carriage return and a line feed here; the next test uses the line feed alone.
    r.m_strCapReport[0] = "右填挖类型:填\r\n填边坡戴帽至地面线\r\n右侧戴帽完成\r\n";
    r.m_strCapReport[1] = "左填挖类型:挖\r\n";
    EXPECT_EQ(m_model.DrawCappingSteps(0, 0.0, 0.0), 1);
    const auto texts = Texts("横断面戴帽步骤");
    // The line feed ending each log adds no empty text.
    ASSERT_EQ(texts.size(), 4u);
    // The middle of ground and design is 2.4, the first line stands 3 T above it and each next one
    // T lower. Across, 5 + 5 T is added to the land boundary: 12.5 gives 19.9 on the left, and on
    // the right 8.0 is raised to 10 and gives 17.4.
    const std::pair<double, double> expected[] = {{3.84, 17.4}, {3.36, 17.4}, {2.88, 17.4}, {3.84, -19.9}};
    for (size_t k = 0; k < texts.size(); ++k) {
        EXPECT_NEAR(texts[k]->m_pt.x, expected[k].first, 1e-9) << k;
        EXPECT_NEAR(texts[k]->m_pt.y, expected[k].second, 1e-9) << k;
        EXPECT_EQ(texts[k]->m_nAlign, k < 3 ? 1 : 2);
    }
    // The line is drawn without the line end that closed it.
    EXPECT_EQ(texts[0]->m_strText, "右填挖类型:填");
}

TEST_F(CappingLog, EightLinesSpanFromThreeAboveToFourBelowTheMiddle)
{
    CHdm::CDDmSj& r = PlainSection(0, 1000.0, 10.0, 12.0);
    // No line feed follows the last line, and it still has to be written, so eight texts are
    // expected.
    r.m_strCapReport[1] = "1\n2\n3\n4\n5\n6\n7\n8";
    m_model.DrawCappingSteps(0, 100.0, 0.0);
    const auto places = Places();
    ASSERT_EQ(places.size(), 8u);
    // The middle is (10 + 12) / 2 plus the insertion offset of 100. The first line stands 3 T
    // above it whatever the number of lines, so the eighth ends 4 T below.
    EXPECT_NEAR(places.front().first, 111.0 + 3 * 0.48, 1e-9);
    EXPECT_NEAR(places.back().first, 111.0 - 4 * 0.48, 1e-9);
    // A land boundary nearer than 10 m counts as 10.
    EXPECT_NEAR(places.front().second, -(10.0 + 5.0 + 5 * 0.48), 1e-9);
}

} // namespace
