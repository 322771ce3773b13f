// The layering of capped sections into fill layers, each expected value from the closed form of
// the section's straight lines intersected by hand (1e-9 m).

#include "layering_fixture.h"
#include "scripted_interaction.h"

#include "../crosssection/shoelace_area.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using Pts = std::vector<std::pair<double, double>>;

// Thicknesses of the default layering rows, top down; the last repeats.
double DefaultDepth(int layer)
{
    const double rows[] = {0.2, 0.2, 0.2, 0.2, 0.2, 0.25, 0.25};
    double depth = 0.66;
    for (int i = 0; i < layer; ++i)
        depth += i < 7 ? rows[i] : 0.3;
    return depth;
}

Pts PointsOf(const CJcModel::CFcx& line)
{
    Pts points;
    for (int k = 0; k < line.m_points.GetSize(); ++k)
        points.emplace_back(line.m_points[k].x, line.m_points[k].y);
    return points;
}

TEST_F(LayeringTest, FillLayersRunAtTheLaneSlopeToTheFillSlopeOrTheGround)
{
    LayeredSection(0, 100.0, 100.0);
    ASSERT_TRUE(m_jc.BuildLayering());
    EXPECT_EQ(m_jc.m_layeringReady, 1);
    EXPECT_EQ(m_jc.m_builtLayerCount, 33);
    EXPECT_EQ(m_jc.m_layerTotal, 33);
    ASSERT_EQ(m_jc.m_zones.GetSize(), 3);
    const int zones[][3] = {{96, 0, 4}, {94, 4, 3}, {93, 7, 26}};
    for (int z = 0; z < 3; ++z) {
        EXPECT_EQ(m_jc.m_zones[z].m_label, zones[z][0]);
        EXPECT_EQ(m_jc.m_zones[z].m_firstLayer, zones[z][1]);
        EXPECT_EQ(m_jc.m_zones[z].m_zoneLayerCount, zones[z][2]);
    }
    ASSERT_EQ(m_jc.m_layerUnits.GetSize(), 33);
    EXPECT_NEAR(m_jc.m_layerUnits[32].m_thickness, 0.3, 1e-12);

    const CJcModel::CFcDm& section = m_jc.m_sections[0];
    ASSERT_EQ(section.m_leftLayers.GetSize(), 33) << "the 34th, 0.04 m at the centre, is dropped";
    ASSERT_EQ(section.m_rightLayers.GetSize(), 33);
    EXPECT_NEAR(section.m_leftLayers[0].m_width, 6.45 / (2.0 / 3.0 - 0.02), 1e-9);
    EXPECT_NEAR(section.m_leftLayers[1].m_width, 6.65 / (2.0 / 3.0 - 0.02), 1e-9);
    EXPECT_NEAR(section.m_leftLayers[32].m_width, 17.0, 1e-9);
    for (const bool left : {true, false})
        for (int i = 0; i < 33; ++i) {
            const double top = kCentre - DefaultDepth(i);
            // The lane slope meets the fill slope from the shoulder edge (9, 109.79), or the ground.
            const double onSlope = (109.79 + 6.0 - top) / (1.0 / 1.5 - 0.02);
            const double onGround = (top - 100.0) / 0.02;
            const double end = std::min(onSlope, onGround);
            Pts expected{{0.0, top}, {7.5, top - 0.15}};
            if (end > 9.0)
                expected.emplace_back(9.0, top - 0.18);
            expected.emplace_back(end, top - 0.02 * end);
            ExpectPoints(PointsOf(*section.Layer(left, i)), expected, "layer line");
        }
    ExpectSoundLayering();

    // The areas between successive lines, closed along the fill slope and the ground, add up to
    // the fill between the top line and the ground.
    const std::pair<double, double> toe{9.0 + 1.5 * 9.79, 100.0};
    auto closing = [&](const std::pair<double, double>& from, const std::pair<double, double>& to) {
        Pts path;
        if (from.second > 100.0 + 1e-9 && to.second <= 100.0 + 1e-9)
            path.push_back(toe);
        return path;
    };
    double layered = 0.0;
    for (int i = 0; i < 33; ++i) {
        Pts polygon = PointsOf(*section.Layer(true, i));
        Pts below = i < 32 ? PointsOf(*section.Layer(true, i + 1)) : Pts{{0.0, 100.0}, {17.0, 100.0}};
        const Pts path = closing(polygon.back(), below.back());
        polygon.insert(polygon.end(), path.begin(), path.end());
        polygon.insert(polygon.end(), below.rbegin(), below.rend());
        layered += ShoelaceArea(polygon);
    }
    Pts fill = PointsOf(*section.Layer(true, 0));
    fill.push_back(toe);
    fill.emplace_back(0.0, 100.0);
    EXPECT_NEAR(layered, ShoelaceArea(fill), 1e-6);
}

TEST_F(LayeringTest, CutSidesEndOnTheBackCutLineFromWhereTheTopLayerMeetsTheDesignLine)
{
    LayeredSection(0, 100.0, 112.0);
    // The top layer meets the ditch's inner wall from (9, 109.79) to (9.6, 109.0).
    const double wall = -0.79 / 0.6;
    const double eD = (-0.45 + 9.0 * wall) / (wall + 0.02);
    const double eZ = 109.34 - 0.02 * eD;
    for (const double slope : {1.5, 0.0}) {
        m_jc.m_backCutSlope = slope;
        ASSERT_TRUE(m_jc.BuildLayering());
        EXPECT_EQ(m_jc.m_layerTotal, 4) << "four layers above the back-cut depth";
        const CJcModel::CFcDm& section = m_jc.m_sections[0];
        ASSERT_EQ(section.m_rightLayers.GetSize(), 4);
        for (int i = 0; i < 4; ++i) {
            const double top = 109.34 - 0.2 * i;
            // The layer's line meets d = eD - slope (eZ - z).
            const double end = (eD - slope * (eZ - top)) / (1.0 + 0.02 * slope);
            Pts expected{{0.0, top}, {7.5, top - 0.15}};
            if (end > 9.0)
                expected.emplace_back(9.0, top - 0.18);
            expected.emplace_back(end, top - 0.02 * end);
            ExpectPoints(PointsOf(*section.Layer(false, i)), expected, "cut layer");
        }
        // The pit's bottom 0.8 m below the top layer, the foot of the back-cut slope, and E.
        const double footD = (eD - slope * (eZ - 108.54)) / (1.0 + 0.02 * slope);
        Pts outline{{0.0, 108.54}, {7.5, 108.39}};
        if (footD > 9.0 + 1e-9)
            outline.emplace_back(9.0, 108.36);
        outline.emplace_back(footD, 108.54 - 0.02 * footD);
        outline.emplace_back(eD, eZ);
        Pts backCut;
        for (int k = 0; k < section.m_leftBackCut.GetSize(); ++k)
            backCut.emplace_back(section.m_leftBackCut[k].x, section.m_leftBackCut[k].y);
        ExpectPoints(backCut, outline, slope > 0 ? "back-cut outline" : "vertical back-cut");
        ExpectSoundLayering();
    }
}

TEST_F(LayeringTest, AGroundHumpSplitsALayerIntoTwoPieces)
{
    LayeredSection(0, 100.0, 100.0, {{0.0, 100.0}, {3.0, 100.0}, {4.0, 108.4}, {5.0, 100.0}, {60.0, 100.0}});
    ASSERT_TRUE(m_jc.BuildLayering());
    const CJcModel::CFcx& layer = *m_jc.m_sections[0].Layer(true, 5);
    const double top = kCentre - DefaultDepth(5);
    // The layer's line against the hump's two flanks.
    const double up = (top - (100.0 - 25.2)) / (8.4 + 0.02);
    const double down = (142.0 - top) / (8.4 - 0.02);
    int ends = 0;
    for (int k = 0; k < layer.m_points.GetSize(); ++k) {
        const CDataUnit& p = layer.m_points[k];
        if (p.nType == 2) {
            ++ends;
            EXPECT_NEAR(p.x, up, 1e-9);
            EXPECT_EQ(layer.m_points[k + 1].nType, 1);
            EXPECT_NEAR(layer.m_points[k + 1].x, down, 1e-9);
        }
    }
    EXPECT_EQ(ends, 1);
    double z = 0.0;
    EXPECT_FALSE(layer.ElevationAt(4.0, z)) << "no segment across the hump";
    EXPECT_TRUE(layer.ElevationAt(2.0, z));
    EXPECT_NEAR(z, top - 0.04, 1e-9);
    ExpectSoundLayering();

    m_view.NewDrawing(18);
    EXPECT_EQ(m_jc.DrawSectionLayerLine(0, 5, 0.0, 0.0, &m_view), 1);
    EXPECT_EQ(Polylines("横断面左分层线").size(), 2u);
}

TEST_F(LayeringTest, OnlySoundSectionsOfTheComputedRangeAreLayeredInStationOrder)
{
    LayeredSection(0, 200.0, 100.0);
    LayeredSection(1, 150.0, 100.0).m_strCapError = "戴帽失败";
    LayeredSection(2, 100.0, 100.0);
    LayeredSection(3, 50.0, 100.0);
    m_model.m_nCalcFirst = 0;
    m_model.m_nCalcLast = 2;
    ASSERT_TRUE(m_jc.BuildLayering());
    ASSERT_EQ(m_jc.m_sections.GetSize(), 2);
    EXPECT_EQ(m_jc.m_sections[0].m_section, &m_model.m_arDDmSj[2]);
    EXPECT_EQ(m_jc.m_sections[1].m_section, &m_model.m_arDDmSj[0]);

    m_jc.m_layerStartStation = Station(150.0);
    ASSERT_TRUE(m_jc.BuildLayering());
    ASSERT_EQ(m_jc.m_sections.GetSize(), 1);
    EXPECT_EQ(m_jc.m_sections[0].m_section, &m_model.m_arDDmSj[0]);
}

TEST_F(LayeringTest, AFixedCountAndTheMinimumThickness)
{
    LayeredSection(0, 100.0, 100.0);
    m_jc.m_layerCount = 5;
    ASSERT_TRUE(m_jc.BuildLayering());
    EXPECT_EQ(m_jc.m_builtLayerCount, 5);
    EXPECT_EQ(m_jc.m_sections[0].m_leftLayers.GetSize(), 5);

    // A minimum below the 0.04 m left above the ground keeps that layer.
    m_jc.m_layerCount = 0;
    m_jc.m_minLayerThickness = 0.03;
    ASSERT_TRUE(m_jc.BuildLayering());
    EXPECT_EQ(m_jc.m_layerTotal, 34);
    EXPECT_NEAR(m_jc.m_sections[0].m_leftLayers[33].m_thickness, 0.04, 1e-9);
}

// A layering built after a reset fills the records of the one before, whose sections had other
// layers, back cuts and foundations, and were more.
TEST_F(LayeringTest, ALayeringBuiltAfterAResetIsTheOneBuiltAfresh)
{
    LayeredSection(0, 100.0, 100.0);
    LayeredSection(1, 120.0, 112.0);
    LayeredSection(2, 140.0, 100.0);
    ASSERT_TRUE(m_jc.BuildLayering());
    m_jc.ResetData();
    LayeredSection(0, 100.0, 112.0);
    LayeredSection(1, 120.0, 100.0);
    m_model.m_nCalcLast = 1;
    m_jc.m_layerCount = 6;
    ASSERT_TRUE(m_jc.BuildLayering());

    CJcModel fresh;
    fresh.m_layerCount = 6;
    ASSERT_TRUE(fresh.BuildLayering());
    auto expectSame = [](const CArray<CDataUnit>& rebuilt, const CArray<CDataUnit>& built, const char* what) {
        ASSERT_EQ(rebuilt.GetSize(), built.GetSize()) << what;
        for (int k = 0; k < built.GetSize(); ++k) {
            EXPECT_EQ(rebuilt[k].x, built[k].x) << what;
            EXPECT_EQ(rebuilt[k].y, built[k].y) << what;
            EXPECT_EQ(rebuilt[k].nType, built[k].nType) << what;
        }
    };
    ASSERT_EQ(m_jc.m_sections.GetSize(), 2);
    ASSERT_EQ(fresh.m_sections.GetSize(), 2);
    for (int s = 0; s < 2; ++s) {
        const CJcModel::CFcDm& rebuilt = m_jc.m_sections[s];
        const CJcModel::CFcDm& built = fresh.m_sections[s];
        EXPECT_EQ(rebuilt.m_section, built.m_section);
        EXPECT_EQ(rebuilt.m_lowestElevation, built.m_lowestElevation);
        expectSame(rebuilt.m_leftBackCut, built.m_leftBackCut, "left back cut");
        expectSame(rebuilt.m_rightBackCut, built.m_rightBackCut, "right back cut");
        expectSame(rebuilt.m_leftFoundation, built.m_leftFoundation, "left foundation");
        expectSame(rebuilt.m_rightFoundation, built.m_rightFoundation, "right foundation");
        for (const bool left : {true, false}) {
            const CArray<CJcModel::CFcx>& layers = left ? rebuilt.m_leftLayers : rebuilt.m_rightLayers;
            const CArray<CJcModel::CFcx>& expected = left ? built.m_leftLayers : built.m_rightLayers;
            ASSERT_EQ(layers.GetSize(), expected.GetSize()) << "section " << s;
            for (int i = 0; i < layers.GetSize(); ++i) {
                EXPECT_EQ(layers[i].m_thickness, expected[i].m_thickness);
                EXPECT_EQ(layers[i].m_depth, expected[i].m_depth);
                EXPECT_EQ(layers[i].m_width, expected[i].m_width);
                expectSame(layers[i].m_points, expected[i].m_points, "layer line");
            }
        }
    }
    EXPECT_TRUE(m_jc.m_sections[0].m_leftBackCut.GetSize() > 0 && m_jc.m_sections[1].m_leftBackCut.IsEmpty())
        << "the cut moved from the second section to the first";
}

TEST_F(LayeringTest, RefusalsLeaveTheLayeringUnbuilt)
{
    struct Case {
        const char* what;
        std::function<void()> set;
        const char* message;
    };
    const Case cases[] = {
        {"not capped and failing to cap",
         [this] {
             m_model.m_bCapped = 0;
             m_model.capResult = 0;
         },
         "分层填筑需先进行横断面戴帽。\n请先在横断工程下生成横断面图。"},
        {"no layer count", [this] { m_jc.m_layerPresets[1] = "0,0.2,94,按车道,不变"; },
         "分层序列第2行中层数必须输入一个大于0的整数"},
        {"zero thickness", [this] { m_jc.m_layerPresets[0] = "4,0,96,按车道,不变"; }, "分层序列第1行中层厚必须输入"},
        {"low compaction", [this] { m_jc.m_layerPresets[0] = "4,0.2,49,按车道,不变"; },
         "分层序列第1行中压实度必须正确输入"},
        {"last row passing", [this] { m_jc.m_layerPresets[3] = "1,0.3,93,,不变"; },
         "分层序列第4行有误，横坡方式首行及最后一行必须 输入，其他行不输可表示过渡"},
        {"no such mode", [this] { m_jc.m_layerPresets[2] = "2,0.25,94,abc,不变"; },
         "分层序列第3行中横坡方式“abc”无法识别，请选择或输入横坡值"},
        {"empty range", [this] { m_jc.m_layerStartStation = Station(500.0); }, "起止桩号有误，该范围内无断面。"},
        {"too many layers", [this] { m_jc.m_layerCount = 2001; }, "分层数超过2000层，请检查分层设置。"},
        {"nothing above the foundation",
         [this] {
             LayeredSection(0, 100.0, 112.0);
             m_jc.m_backCutDepth = 0.0;
         },
         "该范围内的断面均无分层，请检查分层设置及横断面的清表线。"},
    };
    for (const Case& c : cases) {
        m_jc.SetDefaults();
        LayeredSection(0, 100.0, 100.0);
        m_model.m_bCapped = 1;
        m_model.capResult = 1;
        c.set();
        Responder().ClearEvents();
        EXPECT_FALSE(m_jc.BuildLayering()) << c.what;
        EXPECT_EQ(m_jc.m_layeringReady, 0) << c.what;
        EXPECT_EQ(Responder().Messages(), std::vector<CString>{c.message}) << c.what;
    }
}

// Sections not capped yet (as in a project just opened) are capped first, once.
TEST_F(LayeringTest, SectionsNotCappedYetAreCappedFirst)
{
    LayeredSection(0, 100.0, 100.0);
    m_model.m_bCapped = 0;
    ASSERT_TRUE(m_jc.BuildLayering());
    EXPECT_EQ(m_model.capRuns, 1);
    EXPECT_TRUE(Responder().Messages().empty());
    EXPECT_EQ(m_jc.m_sections.GetSize(), 1);
    m_jc.ResetData();
    ASSERT_TRUE(m_jc.BuildLayering());
    EXPECT_EQ(m_model.capRuns, 1);
}

// The slope of a layer line over its first plate, in percent.
double FirstSlope(const CJcModel::CFcx& line)
{
    const CDataUnit& a = line.m_points[0];
    const CDataUnit& b = line.m_points[1];
    return (b.y - a.y) / (b.x - a.x) * 100.0;
}

TEST_F(LayeringTest, CrossSlopeModes)
{
    struct Case {
        const char* what;
        std::vector<const char*> presets;
        double leftLane, rightLane;   // crossfall of the carriageway plates, rising outward
        int layer;
        double left, right;           // slopes of the layer, percent
    };
    const Case cases[] = {
        {"lanes under superelevation", {"4,0.2,96,按车道,不变"}, 0.04, -0.04, 0, 4.0, -4.0},
        {"left;right", {"4,0.2,96,-3;3,不变"}, -0.02, -0.02, 1, -3.0, 3.0},
        {"one value both sides", {"4,0.2,96,-2.5,不变"}, -0.02, -0.02, 2, -2.5, -2.5},
        {"one plane from the left lane", {"4,0.2,96,按左车道,不变"}, -0.02, -0.02, 0, -2.0, 2.0},
        {"one plane from the right lane", {"4,0.2,96,按右车道,不变"}, 0.03, 0.03, 0, -3.0, 3.0},
        {"passing between rows", {"1,0.2,96,-2,不变", "3,0.2,96,,不变", "1,0.2,96,-4,不变"}, -0.02, -0.02, 2, -3.0,
         -3.0},
    };
    for (const Case& c : cases) {
        m_jc.SetDefaults();
        m_jc.m_layerPresets.RemoveAll();
        for (const char* row : c.presets)
            m_jc.m_layerPresets.Add(row);
        LayeredSection(0, 100.0, 90.0, {}, c.leftLane, c.rightLane);
        ASSERT_TRUE(m_jc.BuildLayering()) << c.what;
        const CJcModel::CFcDm& section = m_jc.m_sections[0];
        EXPECT_NEAR(FirstSlope(*section.Layer(true, c.layer)), c.left, 1e-9) << c.what;
        EXPECT_NEAR(FirstSlope(*section.Layer(false, c.layer)), c.right, 1e-9) << c.what;
        ExpectSoundLayering();
    }
}

TEST_F(LayeringTest, AMedianKeptOrSlopedFromTheCentre)
{
    SetPlates({{"中分带", "中分带", 1.5, -0.01}, {"行车道", "车道", 7.5, -0.02}, {"硬路肩", "硬路肩", 1.5, -0.04}});
    for (const char* median : {"不变", "从中线起算"}) {
        m_jc.m_layerPresets.RemoveAll();
        m_jc.m_layerPresets.Add(CString("4,0.2,96,按车道,") + median);
        LayeredSection(0, 100.0, 100.0);
        ASSERT_TRUE(m_jc.BuildLayering());
        const CJcModel::CFcx& top = *m_jc.m_sections[0].Layer(true, 0);
        CCheckPt point;
        ASSERT_TRUE(m_jc.PointOnLayer(0, 0, "左内侧", point)) << median;
        if (CString(median) == "不变") {
            // The median's own fall, then the lanes' slope.
            EXPECT_NEAR(top.m_points[1].x, 1.5, 1e-12);
            EXPECT_NEAR(top.m_points[1].y, 109.34 - 0.015, 1e-9);
            EXPECT_NEAR(top.m_points[2].y, 109.34 - 0.015 - 0.15, 1e-9);
            EXPECT_EQ(point.m_offset, -1.5);
        } else {
            EXPECT_NEAR(top.m_points[1].y, 109.34 - 0.03, 1e-9) << "the lanes' slope from the centre";
            EXPECT_EQ(point.m_offset, 0.0);
            EXPECT_FALSE(std::signbit(point.m_offset)) << "+0";
        }
        ExpectSoundLayering();
    }
}

TEST_F(LayeringTest, LayeredSectionsAreDrawnOneBelowTheOther)
{
    LayeredSection(0, 100.0, 100.0);
    LayeredSection(1, 120.0, 100.0);
    m_model.m_dDrawSpacing = 40.0;
    ASSERT_TRUE(m_jc.DrawLayering(&m_view));
    EXPECT_EQ(m_view.GetDrawingKind(), 18);
    const auto left = Polylines("横断面左分层线");
    ASSERT_EQ(left.size(), 66u);
    // Each section's top layer starts at its centre, the second 40 below the first.
    EXPECT_NEAR(left[0].front().first, -0.66, 1e-9);
    EXPECT_NEAR(left[33].front().first, -40.66, 1e-9);
    EXPECT_EQ(Polylines("横断面右分层线").size(), 66u);
}

} // namespace
