// The level across the riro at any offset under the construction crossfall modes, the plate
// found at an offset, offsets given as text and the mirroring of old offset lists.

#include "cross_section_fixture.h"

#include <cmath>

namespace {

// Evaluates a record on a straight plan and asks for the design level, crossfall and plate at an
// offset from the plan line, negative to the left. Station prepares the record: plate widths come
// first, then plate levels, and the level queries read both from the record and its done flags.
// The plates in the view supply the carriageway indexes, so a test that changes the riro type has
// to build a new record for level queries. The remaining tests cover offsets typed as text, levels
// at plan points and the mirroring of offset lists.
class DesignLevelTest : public CrossSectionTest {
protected:
    void SetUp() override
    {
        CrossSectionTest::SetUp();
        StraightPlan();
        // The base SetUp has already chosen type 1; the levels and edges expected in most tests
        // belong to type 0, so this must come after it.
        SetPlates(0);
    }

    // A station with the plates of its riro type and no widening: centre level 100, right
    // carriageway outer edge at 13.5 m and 99.76 (riro type 0).
    CZh Station(double metres = 500.0)
    {
        // The record starts with plan and elevation marked as done, so the two evaluations below
        // add just the widths and levels. Changing the plates afterwards does not alter a record
        // already returned.
        CZh zh = OnStraight(metres, 100.0);
        EXPECT_EQ(View().EvaluatePlateWidths(zh, 0), 1);
        EXPECT_EQ(View().EvaluatePlateLevels(zh), 1);
        return zh;
    }
};

TEST_F(DesignLevelTest, LevelAtAnOffsetUnderEachMode)
{
    CZh zh = Station();
    ASSERT_NEAR(zh.rightPlates[1].level, 99.76, 1e-12);
    struct Case {
        double offset;
        const char* mode;
        int median;
        double level;
        double crossfall;
        const char* why;
    };
    // The median is level and ends at 1.5 m; the carriageway falls 2 % from there, so 7.5 m gives
    // 100 - 6 * 0.02 = 99.88. A typed -3 works from the median edge with code 0, 100 - 6 * 0.03 =
    // 99.82, and from the centre line with code 2, 100 - 7.5 * 0.03 = 99.775. The left
    // carriageway's plane, carried across to +7.5, rises over the 9 m from its edge at -1.5 and
    // gives 100.18.
    const Case cases[] = {
        {7.5, "", 0, 99.88, -0.02, "own plane of the carriageway"},
        {7.5, "按各板块", 3, 99.88, -0.02, "the same, whatever the median code"},
        {1.0, "", 0, 100.0, 0.0, "on the median"},
        {-7.5, "", 0, 99.88, -0.02, "the left side mirrors it"},
        {20.0, "", 0, 99.6775 - 2.75 * 0.03, -0.03, "beyond the riro the last plane runs on"},
        {7.5, "-3", 0, 99.82, -0.03, "the median keeps its plane, -3 % from its edge"},
        {1.0, "-3", 0, 100.0, 0.0, "inside the median"},
        {7.5, "-3", 2, 99.775, -0.03, "-3 % from the centre line"},
        {7.5, "-3", 3, 99.82, -0.03, "-3 % from the plate inside the carriageway"},
        {-7.5, "-3;3", 2, 99.775, -0.03, "two numbers: the left one"},
        {7.5, "-3;3", 2, 100.225, 0.03, "two numbers: the right one"},
        {7.5, "按左车道", 0, 100.18, 0.02, "left carriageway plane across the plan line"},
        {-7.5, "按左车道", 0, 99.88, -0.02, "on its own side"},
        {-7.5, "按右车道", 0, 100.18, 0.02, "right carriageway plane across the plan line"},
        {-7.5, "按车道", 0, 99.88, -0.02, "carriageway crossfall from the median edge"},
        {0.0, "-3", 0, 100.0, 0.0, "the centre level at the plan line"},
        {0.0, "-3", 3, 100.0 + 1.5 * 0.03, -0.03, "median code 3 computes the plan line too"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        double level = 0.0;
        // Starts at a value no case expects, so a crossfall that is not written shows up.
        double crossfall = 1.0;
        EXPECT_EQ(View().GetDesignLevelAtOffset(zh, c.offset, &level, &crossfall, c.mode, c.median),
                  1);
        EXPECT_NEAR(level, c.level, 1e-9);
        EXPECT_NEAR(crossfall, c.crossfall, 1e-12);
    }
}

TEST_F(DesignLevelTest, LevelNeedsPlateLevelsAndTheModesCarriageway)
{
    CZh zh = Station();
    double level = 0.0;
    double crossfall = 1.0;
    // Without the levels flag the query returns 0, but it still writes both outputs: -1e10 for the
    // level and 0 for the crossfall.
    zh.doneFlags &= ~CZh::DoneLevels;
    EXPECT_EQ(View().GetDesignLevelAtOffset(zh, 5.0, &level, &crossfall, "", 0), 0);
    EXPECT_EQ(level, -1e10);
    EXPECT_EQ(crossfall, 0.0);

    SetPlates(1);  // no median; carriageways at index 0
    // The earlier record carries the plates of type 0 and a cleared flag, so a new one is built
    // for type 1.
    zh = Station();
    View().m_BzhHdm.m_nLeftCarriageway = -1;
    EXPECT_EQ(View().GetDesignLevelAtOffset(zh, 5.0, &level, &crossfall, "按左车道", 0), 0);
    // Without a right carriageway the left one at index 0 lends its crossfall, mirrored.
    View().m_BzhHdm.m_nLeftCarriageway = 0;
    View().m_BzhHdm.m_nRightCarriageway = -1;
    EXPECT_EQ(View().GetDesignLevelAtOffset(zh, 2.0, &level, &crossfall, "按车道", 0), 1);
    EXPECT_NEAR(crossfall, 0.02, 1e-12);
    // There is no median in this type, so the mirrored 2 % rises from the centre: 100 + 2 * 0.02 =
    // 100.04.
    EXPECT_NEAR(level, 100.04, 1e-12);
    // The left carriageway stands in at index 0 alone; at index 1 the mode has nothing to work
    // with and the query returns 0.
    View().m_BzhHdm.m_nLeftCarriageway = 1;
    EXPECT_EQ(View().GetDesignLevelAtOffset(zh, 2.0, &level, &crossfall, "按车道", 0), 0);
}

TEST_F(DesignLevelTest, PlateDescriptionAtAnOffset)
{
    SetPlates(1);
    CZh zh = Station();
    struct Case {
        double offset;
        const char* text;
        int result;
    };
    // An offset of 1e-12 is not the centre line: its sign tells the two sides of it apart, so the
    // description must not round it to zero. Offsets past the last plate still return 2, with a
    // text for outside the plates.
    const Case cases[] = {
        {0.5, "右行车道", 2},  {4.0, "右硬路肩", 2}, {6.0, "右土路肩", 2}, {40.0, "右板块外", 2},
        {1e-12, "中右", 2},    {0.0, "中桩", 2},     {-1e-12, "中左", 2}, {-2.0, "左行车道", 2},
        {-6.5, "左板块外", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        CSidePoint point;
        EXPECT_EQ(View().DescribePlateAt(zh, c.offset, &point), c.result);
        EXPECT_EQ(point.plateText, CString(c.text));
        EXPECT_EQ(point.offset, c.offset);
        double level = 0.0;
        double crossfall = 0.0;
        View().GetDesignLevelAtOffset(zh, c.offset, &level, &crossfall, "", 0);
        // The expected level comes from the direct query, so the two methods are held to the same
        // answer in place of fixed numbers.
        EXPECT_NEAR(point.z, level, 1e-12);
        EXPECT_EQ(point.crossfall, crossfall);
        EXPECT_NEAR(point.x, 500.0, 1e-9);
        EXPECT_NEAR(point.y, c.offset, 1e-9);
    }

    CLevelRule rule;
    rule.m_strCrossfallMode = "-3";
    rule.m_nMedian = 2;
    rule.m_dDrop = 0.3;
    CSidePoint point;
    EXPECT_EQ(View().DescribePlateAt(zh, 2.0, &point, &rule), 2);
    // Median code 2 counts the 3 % from the centre line, 2 * 0.03 = 0.06, and the drop of 0.3 is
    // then taken off the level.
    EXPECT_NEAR(point.z, 100.0 - 0.06 - 0.3, 1e-12);
    EXPECT_NEAR(point.crossfall, -0.03, 1e-12);

    // A mode that needs a carriageway the riro lacks names the missing one.
    View().m_BzhHdm.m_nRightCarriageway = -1;
    View().m_BzhHdm.m_nLeftCarriageway = -1;
    rule.m_strCrossfallMode = "按车道";
    EXPECT_EQ(View().DescribePlateAt(zh, 2.0, &point, &rule), 1);
    EXPECT_EQ(point.plateText, CString("无右车道"));
    EXPECT_TRUE(std::isnan(point.z));

    CZh noWidths = OnStraight(500.0);
    EXPECT_EQ(View().DescribePlateAt(noWidths, 2.0, &point), 0);
    EXPECT_EQ(point.plateText, CString("无板块宽度"));
    // Without widths there is no level, yet the position is still computed because the plan part
    // is done; the blank record below has not even that, and its x is NaN.
    EXPECT_NEAR(point.y, 2.0, 1e-9);
    CZh nowhere;
    EXPECT_EQ(View().DescribePlateAt(nowhere, 2.0, &point), 0);
    EXPECT_EQ(point.plateText, CString("不在线路范围"));
    EXPECT_TRUE(std::isnan(point.x));
}

TEST_F(DesignLevelTest, TrackPointTurnsWithTheSuperelevation)
{
    SetPlates(6);
    CZh zh = Station();
    // Set apart from the elevation of 100, so the results tell which of the two levels a rule
    // starts from.
    zh.centreLevel = 100.2;
    CLevelRule rule;
    rule.m_dSlope = 0.05;
    rule.m_dShift = 0.1;
    rule.m_dDrop = 0.5;
    CSidePoint point;
    EXPECT_EQ(View().DescribePlateAt(zh, -0.6, &point, &rule), 2);
    // The shift is added to the signed offset, -0.6 + 0.1 = -0.5, which brings this left-hand
    // point nearer to the line.
    EXPECT_NEAR(point.offset, -0.5, 1e-12);
    EXPECT_NEAR(point.y, -0.5, 1e-9);
    EXPECT_NEAR(point.crossfall, -0.05, 1e-12);
    // Without rotation the slope does not enter the level: the elevation 100 less the drop gives
    // 99.5.
    EXPECT_NEAR(point.z, 100.0 - 0.5, 1e-12);
    rule.m_bRotate = 1;
    View().DescribePlateAt(zh, -0.6, &point, &rule);
    // With rotation the level starts from the centre level and uses the offset before the shift:
    // 100.2 - 0.6 * 0.05 - 0.5 = 99.67.
    EXPECT_NEAR(point.z, -0.6 * 0.05 + 100.2 - 0.5, 1e-12);
    zh.doneFlags = CZh::DonePlan;
    EXPECT_EQ(View().DescribePlateAt(zh, -0.6, &point, &rule), 1);
}

TEST_F(DesignLevelTest, OffsetsGivenAsText)
{
    CZh zh = Station();
    CLevelRule halves;
    halves.m_dOffsetDivisor = 2.0;
    struct Case {
        const char* text;
        int negate;
        const CLevelRule* rule;
        double offset;
    };
    // The negate flag turns a plain number round, -3 into 3, but leaves the side of a named place
    // alone. A plate's name means its outer edge, 13.5 m for the carriageway, and a number after
    // it moves outwards when positive. The divisor applies to the typed number and not to the
    // edge: 13.5 + 0.5 / 2 = 13.75, on the left side -13.75.
    const Case cases[] = {
        {"中桩", 0, nullptr, 0.0},         {"中左", 0, nullptr, -1e-15},
        {"中右", 1, nullptr, 1e-15},       {"-3", 1, nullptr, 3.0},
        {"－3", 0, nullptr, -3.0},         {"4.5", 0, &halves, 2.25},
        {"左土路肩", 0, nullptr, -17.25},  {"右行车道+0.5", 0, nullptr, 14.0},
        {"左行车道+0.5", 1, &halves, -13.75}, {"右硬路肩-1", 0, nullptr, 15.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Compared exactly, because a tolerance would hide the 1e-15 that separates left and right
        // of centre from the centre itself.
        EXPECT_EQ(View().ParseOffsetText(zh, c.text, c.negate, const_cast<CLevelRule*>(c.rule)),
                  c.offset);
        EXPECT_EQ(View().OffsetTextFault(c.text), "");
    }
    // The number is read whole or not at all: "4x5" was 4 m, "A.0" the centre line.
    const struct {
        const char* text;
        const char* fault;   // of the number after a plate's name, or of the whole text
    } refused[] = {{"4x5", "“4x5”"}, {"A.0", "“A.0”"}, {"1e1", "“1e1”"}, {"右行车道+0.5x", "“+0.5x”"}, {"左土路肩O", "“O”"}};
    // The quoted part is what could not be read as a number; a recognised plate name is left out
    // of it, while the sign stays.
    for (const auto& r : refused)
        EXPECT_EQ(View().OffsetTextFault(r.text), CString(r.fault) + "不是有效的数值") << r.text;

    SetPlates(6);
    // With this type the two centre names give exactly 0 and not the tiny signed offsets of type
    // 0.
    EXPECT_EQ(View().ParseOffsetText(zh, "中左"), 0.0);
    EXPECT_EQ(View().ParseOffsetText(zh, "中右"), 0.0);
}

TEST_F(DesignLevelTest, LevelAtAPlanPointAndPlateOffsetsOfAStationToEvaluate)
{
    // A flat profile at 100 gives the same centre level as Station, so the levels expected at an
    // offset can be reused here.
    Profile({"0,100", "2000,100"});
    struct Case {
        double x;
        double y;
        double hint;
        int result;
        double level;
    };
    // On this line Y is the offset itself. The hint is a mileage near the point, with -1e10 for
    // none; both ways must find the station. A point off the line returns 0 and sets the level to
    // +1e10, whereas the query by offset uses -1e10.
    const Case cases[] = {
        {500.0, 7.5, -1e10, 1, 99.88},
        {500.0, -20.0, kOrigin + 480.0, 1, 99.6775 - 2.75 * 0.03},
        {-100.0, 0.0, -1e10, 0, 1e10},  // before the start beyond any extension
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        double level = 0.0;
        EXPECT_EQ(View().GetDesignLevelAtPoint(c.x, c.y, c.hint, &level, "", 0), c.result);
        EXPECT_NEAR(level, c.level, 1e-9);
    }

    // A station without plate widths is evaluated before a plate offset is read from it.
    CZh zh;
    zh.station = kOrigin + 300.0;
    // Reading the plate's edge evaluates the record in place, which is why the flags are complete
    // afterwards: 13.5 + 1 = 14.5.
    EXPECT_EQ(View().ParseOffsetText(zh, "右行车道+1"), 14.5);
    EXPECT_EQ(zh.doneFlags, CZh::DoneAll);
    CZh beyond;
    beyond.station = kOrigin + 5000.0;
    // The plan ends at 2000 m, so this station cannot be evaluated and the offset comes back as 0.
    EXPECT_EQ(View().ParseOffsetText(beyond, "右行车道+1"), 0.0);
}

TEST_F(DesignLevelTest, OldOffsetListsAreMirrored)
{
    // Plain numbers change sign, while entries that start with a side or centre name stay as they
    // are. Empty entries keep their place, and a semicolon follows each entry, so the result ends
    // with one.
    EXPECT_EQ(CPmZdView::NegateOffsetList("3;-2;左1;;中"), CString("-3;2;左1;;中;"));
    // Blanks around a number are dropped before its sign is turned.
    EXPECT_EQ(CPmZdView::NegateOffsetList("右2; 5 "), CString("右2;-5;"));
    EXPECT_EQ(CPmZdView::NegateOffsetList(""), CString());
}

}  // namespace
