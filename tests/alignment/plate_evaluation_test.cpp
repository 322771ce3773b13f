// Plate widths and levels of a station: from the standard plates, the width and crossfall
// tables, the per-plate edge lines and the rail superelevation; the centre level by the
// superelevation axis; the rows of old project files.

#include "cross_section_fixture.h"

#include "app/process_objects.h"
#include "document/vaza_doc.h"
#include "geometry/plane_geometry.h"

#include <cmath>

namespace {

class PlateEvaluationTest : public CrossSectionTest {
protected:
    void SetUp() override
    {
        CrossSectionTest::SetUp();
        StraightPlan();
        Profile({"0,100", "2000,120"});
    }

    // Widths and levels of a record on the straight; both steps must succeed.
    CZh Evaluate(double metres, double elevation = 100.0)
    {
        CZh zh = OnStraight(metres, elevation);
        EXPECT_EQ(View().EvaluatePlateWidths(zh, 0), 1);
        EXPECT_EQ(View().EvaluatePlateLevels(zh), 1);
        EXPECT_EQ(zh.doneFlags, CZh::DoneAll);
        return zh;
    }
};

// Each outer edge must lie square to the centre line at its offset, on its own side, and each
// level must be the inner level plus crossfall times width.
void ExpectSoundPlates(const CZh& zh, double centreLevel)
{
    for (int side = 0; side < 2; ++side) {
        const CArray<CZh::CBk>& plates = side == 0 ? zh.leftPlates : zh.rightPlates;
        double inner = centreLevel;
        double total = 0.0;
        for (int i = 0; i < plates.GetSize(); ++i) {
            SCOPED_TRACE(testing::Message() << (side == 0 ? "left " : "right ") << i);
            const CZh::CBk& plate = plates[i];
            total += plate.width;
            EXPECT_NEAR(plate.offset, total, 1e-9);
            double along = 0.0;
            double across = 0.0;
            WorldToLocal(zh.x, zh.y, zh.azimuth, plate.x, plate.y, &along, &across);
            EXPECT_NEAR(along, 0.0, 1e-9);
            EXPECT_NEAR(across, side == 0 ? -plate.offset : plate.offset, 1e-9);
            EXPECT_NEAR(plate.level, inner + plate.crossfall * plate.width, 1e-9);
            inner = plate.level;
        }
        EXPECT_NEAR(side == 0 ? zh.leftWidth : zh.rightWidth, total, 1e-9);
    }
}

TEST_F(PlateEvaluationTest, StandardPlatesWithoutTables)
{
    SetPlates(0);
    CZh zh = OnStraight(300.0, 101.5);
    zh.azimuth = 0.7;  // any direction: the plates are laid square to it
    zh.x = 12.0;
    zh.y = -4.0;
    ASSERT_EQ(View().EvaluatePlateWidths(zh, 0), 1);
    ASSERT_EQ(View().EvaluatePlateLevels(zh), 1);
    EXPECT_EQ(zh.doneFlags, CZh::DoneAll);
    EXPECT_EQ(zh.centreLevel, 101.5);
    const double offsets[] = {1.5, 13.5, 16.5, 17.25};
    const double levels[] = {101.5, 101.26, 101.2, 101.1775};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(zh.leftPlates[i].offset, offsets[i], 1e-12);
        EXPECT_NEAR(zh.rightPlates[i].offset, offsets[i], 1e-12);
        EXPECT_NEAR(zh.rightPlates[i].level, levels[i], 1e-12);
        EXPECT_EQ(zh.leftPlates[i].crossfall, View().m_BzhHdm.m_arrLeft[i].m_dCrossfall);
    }
    ExpectSoundPlates(zh, 101.5);
}

TEST_F(PlateEvaluationTest, StepsNeedTheirBits)
{
    CZh zh = OnStraight(300.0);
    zh.doneFlags = CZh::DoneElevation;
    EXPECT_EQ(View().EvaluatePlateWidths(zh, 0), 0);
    EXPECT_EQ(zh.doneFlags, CZh::DoneElevation);
    EXPECT_EQ(View().EvaluatePlateLevels(zh), 0);

    zh.doneFlags = CZh::DonePlan;
    ASSERT_EQ(View().EvaluatePlateWidths(zh, 0), 1);
    EXPECT_EQ(View().EvaluatePlateLevels(zh), 0);  // no elevation
    EXPECT_EQ(zh.doneFlags, CZh::DonePlan | CZh::DoneWidths);
}

TEST_F(PlateEvaluationTest, WidthsAlongTheTable)
{
    // A row without a value passes the stretch over: 100 to 200 is one transition.
    AddWidthRow(Row("100", "", {"3.5"}, {"3.5"}));
    AddWidthRow(Row("150", "", {""}, {"4.5"}));
    AddWidthRow(Row("200", "", {"4.5"}, {""}));
    struct Case {
        double metres;
        double left;
        double right;
    };
    const Case cases[] = {
        {50.0, 3.5, 3.5},  {100.0, 3.5, 3.5}, {125.0, 3.75, 4.0}, {150.0, 4.0, 4.5},
        {175.0, 4.25, 4.5}, {200.0, 4.5, 4.5}, {900.0, 4.5, 4.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.metres);
        const CZh zh = Evaluate(c.metres);
        EXPECT_NEAR(zh.leftPlates[0].width, c.left, 1e-12);
        EXPECT_NEAR(zh.rightPlates[0].width, c.right, 1e-12);
        EXPECT_NEAR(zh.rightPlates[1].width, 1.5, 1e-12);  // untyped plates keep the standard
        ExpectSoundPlates(zh, 100.0);
    }
    EXPECT_EQ(View().m_bWidthsDone, 1);  // the evaluation ran the check it needed
}

TEST_F(PlateEvaluationTest, QuarticWidthFromTheNarrowEnd)
{
    AddWidthRow(Row("100", "四次抛物线", {"3.5"}, {"4.5"}));
    AddWidthRow(Row("200", "", {"4.5"}, {"3.5"}));
    const CZh zh = Evaluate(150.0);
    EXPECT_NEAR(zh.leftPlates[0].width, 3.8125, 1e-12);
    EXPECT_NEAR(zh.rightPlates[0].width, 3.5 + (4 * 0.125 - 3 * 0.0625), 1e-12);
}

TEST_F(PlateEvaluationTest, FaultyWidthTableLeavesNoWidths)
{
    AddWidthRow(Row("100", "", {"-1"}, {}));
    CZh zh = OnStraight(150.0);
    EXPECT_EQ(View().EvaluatePlateWidths(zh, 0), 0);
    EXPECT_EQ(zh.doneFlags & CZh::DoneWidths, 0);
}

TEST_F(PlateEvaluationTest, CrossfallsAndTheCentreLevelByAxis)
{
    // Full superelevation to the right: the left carriageway rises, the right one falls.
    AddCrossfallRow(Row("100", "", {"4"}, {"-4"}));
    const double lane = 3.75;
    struct Case {
        int axis;
        double distance;
        double centre;
        const char* why;
    };
    const Case cases[] = {
        {0, 0.0, 100.0, "centre line"},
        {1, lane, 100.0 + lane * 0.04, "inner lane edge: the lower, right side"},
        {2, lane, 100.0 - lane * 0.04, "outer lane edge: the higher, left side"},
        {4, 2.0, 100.0 - 2.0 * 0.04, "left of the plan line, inside the lane"},
        {5, lane + 1.0, 100.0 + lane * 0.04 + 1.0 * 0.02, "right, on the hard shoulder"},
        // Beyond the last left plate (6 m) its crossfall runs on to the axis.
        {4, 8.0, 100.0 - (lane * 0.04 - 1.5 * 0.02 - 0.75 * 0.03 - 2.0 * 0.03), "beyond"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        View().m_nSuperAxis = c.axis;
        View().m_dSuperAxisOffset = c.distance;
        const CZh zh = Evaluate(500.0);
        EXPECT_NEAR(zh.leftPlates[0].crossfall, 0.04, 1e-12);
        EXPECT_NEAR(zh.rightPlates[0].crossfall, -0.04, 1e-12);
        EXPECT_NEAR(zh.centreLevel, c.centre, 1e-12);
        ExpectSoundPlates(zh, zh.centreLevel);
    }
}

TEST_F(PlateEvaluationTest, AxisBesideTheMedianLevelsIt)
{
    SetPlates(5);
    View().m_BzhHdm.m_arrLeft[0].m_dCrossfall = 0.02;  // a median that would fall otherwise
    View().m_nSuperAxis = 3;
    const CZh zh = Evaluate(500.0);
    EXPECT_EQ(zh.leftPlates[0].crossfall, 0.0);
    EXPECT_EQ(zh.centreLevel, 100.0);
    EXPECT_NEAR(zh.leftPlates[0].level, 100.0, 1e-12);
}

TEST_F(PlateEvaluationTest, SidewalkKerbRaisesItsInnerEdge)
{
    SetPlates(2);
    CPmZdView::CBzhHdm::CBk& walk = View().m_BzhHdm.m_arrRight[1];
    walk.m_dWidth = 3.0;
    walk.m_dKerbHeight = 0.2;
    View().m_BzhHdm.CheckPlates();
    CZh zh = Evaluate(500.0);
    EXPECT_NEAR(zh.rightPlates[1].level - zh.rightPlates[0].level, 0.26, 1e-12);

    walk.m_dWidth = 0.0;
    View().m_BzhHdm.CheckPlates();
    zh = Evaluate(500.0);
    EXPECT_NEAR(zh.rightPlates[1].level, zh.rightPlates[0].level, 1e-12);
}

TEST_F(PlateEvaluationTest, RailSuperelevationTiltsTheTrack)
{
    SetPlates(6);
    // Equal rails: level track at the rail height.
    CZh level = OnStraight(500.0, 100.0);
    ASSERT_EQ(View().EvaluatePlateWidths(level, 0), 1);
    EXPECT_EQ(level.doneFlags, CZh::DoneAll);  // the width step sets the levels of a track
    EXPECT_EQ(View().EvaluatePlateLevels(level), 1);
    EXPECT_EQ(level.centreLevel, 100.0);
    EXPECT_EQ(level.leftPlates[0].crossfall, 0.0);
    EXPECT_EQ(level.rightPlates[0].width, 0.75);

    AddCrossfallRow(Row("100", "", {"0"}, {"0.15"}));
    CZh tilted = OnStraight(500.0, 100.0);
    ASSERT_EQ(View().EvaluatePlateWidths(tilted, 0), 1);
    const CZh::CBk& left = tilted.leftPlates[0];
    const CZh::CBk& right = tilted.rightPlates[0];
    EXPECT_EQ(left.level, 100.0);
    EXPECT_EQ(right.level, 100.15);
    // The 1.5 m between the rails is now a slope: its plan projection is shorter.
    const double run = left.width + right.width;
    EXPECT_NEAR(std::hypot(run, 0.15), 1.5, 1e-12);
    EXPECT_NEAR(left.width, right.width, 1e-12);
    EXPECT_NEAR(right.crossfall, 0.15 / run, 1e-12);
    EXPECT_NEAR(left.crossfall, -0.15 / run, 1e-12);
    EXPECT_NEAR(tilted.centreLevel, 100.075, 1e-12);
    EXPECT_NEAR(right.offset, run / 2.0, 1e-12);

    // Without an elevation the levels are not complete.
    CZh noElevation = OnStraight(500.0);
    noElevation.doneFlags = CZh::DonePlan;
    ASSERT_EQ(View().EvaluatePlateWidths(noElevation, 0), 1);
    EXPECT_EQ(noElevation.doneFlags, CZh::DonePlan | CZh::DoneWidths);
}

TEST_F(PlateEvaluationTest, EdgeLinesGiveTheWidths)
{
    SetPlates(1, 1);
    CPmZdView& v = View();
    v.m_arrDlBxLeft.SetSize(3);
    v.m_arrDlBxRight.SetSize(2);  // one plate has no edge line yet
    for (int i = 0; i < 3; ++i)
        v.m_arrDlBxLeft[i].SetSideElementReference(&v, 1, i);
    for (int i = 0; i < 2; ++i)
        v.m_arrDlBxRight[i].SetSideElementReference(&v, 0, i);
    v.m_arrDlBxLeft[0].m_strInput = "100,3.5,,,线性,|200,4.5,,,,";

    CZh zh = OnStraight(150.0);
    EXPECT_EQ(v.EvaluatePlateWidths(zh, 0), 0);
    EXPECT_EQ(zh.doneFlags & CZh::DoneWidths, 0);

    v.m_arrDlBxRight.SetSize(3);
    v.m_arrDlBxRight[2].SetSideElementReference(&v, 0, 2);
    ASSERT_EQ(v.EvaluatePlateWidths(zh, 0), 1);
    EXPECT_NEAR(zh.leftPlates[0].width, 4.0, 1e-12);
    EXPECT_NEAR(zh.leftPlates[1].width, 5.25 - 4.0, 1e-12);
    EXPECT_NEAR(zh.leftPlates[2].width, 0.75, 1e-12);
    EXPECT_NEAR(zh.leftWidth, 6.0, 1e-12);
    EXPECT_NEAR(zh.rightWidth, 6.0, 1e-12);
    ASSERT_EQ(v.EvaluatePlateLevels(zh), 1);
    ExpectSoundPlates(zh, 100.0);
}

TEST_F(PlateEvaluationTest, RowsOfOldFilesKeepTheirMeaning)
{
    CVazaDoc doc;
    g_pDoc = &doc;
    struct Case {
        int version;
        double at125;
        double at175;
    };
    const Case cases[] = {{730, 3.5, 4.0}, {731, 3.75, 4.25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        doc.m_nFileVersion = c.version;
        View().m_arrLkData.RemoveAll();
        View().m_arrHpData.RemoveAll();
        AddWidthRow(Row("100", "", {"3.5"}, {}));
        AddWidthRow(Row("150", "", {""}, {}));
        AddWidthRow(Row("200", "", {"4.5"}, {}));
        AddCrossfallRow(Row("100", "", {""}, {"-2"}));
        AddCrossfallRow(Row("300", "", {"3"}, {""}));
        View().CompleteOldWidthRows(2, 1);
        const CArray<CPmZdView::CLkHpData>& widths = View().m_arrLkData;
        const CArray<CPmZdView::CLkHpData>& crossfalls = View().m_arrHpData;
        if (c.version == 730) {
            EXPECT_EQ(widths[0].m_strTransition, CString("四次抛物线"));
            EXPECT_EQ(widths[1].m_arrLeft[0].m_strText, CString("3.5"));
            EXPECT_EQ(widths[0].m_arrRight[1].m_strText, CString("1.5"));
            EXPECT_EQ(crossfalls[0].m_strTransition, CString("三次抛物线"));
            EXPECT_EQ(crossfalls[0].m_arrLeft[0].m_strText, CString("-2"));
            EXPECT_EQ(crossfalls[0].m_arrLeft[2].m_strText, CString("-3"));
            EXPECT_EQ(crossfalls[1].m_arrRight[0].m_strText, CString());
            // The quartic law would hide what the rows mean.
            View().m_arrLkData[0].m_strTransition = "线性";
        } else {
            EXPECT_EQ(widths[0].m_strTransition, CString());
            EXPECT_EQ(widths[1].m_arrLeft[0].m_strText, CString());
        }
        EXPECT_NEAR(Evaluate(125.0).leftPlates[0].width, c.at125, 1e-12);
        EXPECT_NEAR(Evaluate(175.0).leftPlates[0].width, c.at175, 1e-12);
    }
    g_pDoc = nullptr;
}

// Every table present, on a plan with a bend: the whole evaluation reaches all four bits, and
// the plate edges stand square to the centre line wherever it turns.
TEST_F(PlateEvaluationTest, WholeStationWithEveryTable)
{
    View().m_arrPmElement.RemoveAll();
    AddElement('Z', 200.0);
    AddElement('Y', 400.0, 300.0, -1);
    AddElement('Z', 400.0);
    ClosePlan();
    SetPlates(0);
    AddWidthRow(Row("150", "", {"", "12"}, {"", "12"}));
    AddWidthRow(Row("250", "三次抛物线", {"", "12.5"}, {"", ""}));
    AddWidthRow(Row("700", "", {"", "12"}, {"", "13"}));
    AddCrossfallRow(Row("180", "", {"", "-2"}, {"", "-2"}));
    AddCrossfallRow(Row("230", "", {"", "2"}, {"", "-4"}));
    AddCrossfallRow(Row("580", "", {"", ""}, {"", ""}));
    AddCrossfallRow(Row("630", "", {"", "-2"}, {"", "-2"}));
    View().m_nSuperAxis = 1;
    View().m_dSuperAxisOffset = 1.5;

    for (double metres = 0.0; metres <= 1000.0; metres += 62.5) {
        SCOPED_TRACE(metres);
        CZh zh;
        zh.station = kOrigin + metres;
        ASSERT_EQ(View().EvaluateStation(zh, false, false), 1);
        EXPECT_EQ(zh.doneFlags, CZh::DoneAll);
        ASSERT_EQ(zh.leftPlates.GetSize(), 4);
        ASSERT_EQ(zh.rightPlates.GetSize(), 4);
        ExpectSoundPlates(zh, zh.centreLevel);
        // Axis at the inner carriageway edge, 1.5 m out: there the surface keeps the design
        // elevation, on whichever side is lower.
        const CArray<CZh::CBk>& inner =
            zh.rightPlates[1].crossfall <= zh.leftPlates[1].crossfall ? zh.rightPlates
                                                                      : zh.leftPlates;
        EXPECT_NEAR(inner[0].level, zh.elevation, 1e-9);
    }
}

}  // namespace
