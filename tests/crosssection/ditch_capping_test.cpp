// The ditches of a capped side and the slopes beyond them: the side ditch as drawn, the drain
// ditch's outer wall ending on the ground or not, the intercepting ditch on the natural ground,
// and the slope beyond a ditch fitted level by level to the clearing line.

#include "capping_fixture.h"

#include "crosssection/section_lines.h"

#include <cmath>

namespace {

// These four numbers are indexes into the model's template tables, m_arMb. AddTemplateRow takes
// the same number, so it must name the table that the tested call reads, or the row goes
// unnoticed.
constexpr int kRightSideDitch = 5;
constexpr int kRightDrain = 7;
constexpr int kRightFillBeyond = 9;
constexpr int kRightCutBeyond = 11;

using DitchCapping = CappingTest;

// A row holds from its own start station until the next row's start, which already belongs to the
// next row: 499.999 takes the three-step ditch and 500.0 the two-step one.
TEST_F(DitchCapping, SideDitchTakesTheRowStartedByTheStakeAndIgnoresTheGround)
{
    // The forced control of a step plays no part in placing a ditch.
    AddTemplateRow(kRightSideDitch, 0.0, {{0.4, -0.6, 0.0, 1}, {0.4, 0.0}, {0.4, 0.6}}, {{0.0, -0.8}, {1.2, 0.0}});
    AddTemplateRow(kRightSideDitch, 500.0, {{1.0, -1.0}, {1.0, 1.0}});
    // At x = 10 this ground lies at 124, 24 above the ditch's start, so any fitting to the ground
    // would show up as different points.
    SetGround(kRight, {{0, 120}, {50, 140}});
    const struct {
        double chainage;
        Points side;
        int count;
    } cases[] = {
        {499.999, {{10.4, 99.4}, {10.8, 99.4}, {11.2, 100}}, 3},
        {500.0, {{11, 99}, {12, 100}}, 2},
    };
    // The side line, the point count and the report are compared whole, so each case starts from a
    // reset section.
    for (const auto& c : cases) {
        Section().Reset();
        Section().m_Zh.station = c.chainage;
        double x = 10.0;
        double y = 100.0;
        EXPECT_EQ(m_model.CapSideDitch(0, kRight, x, y), 1);
        // The side line holds the end of each step but not the starting point. The steps add up:
        // (10, 100) plus (0.4, -0.6) gives (10.4, 99.4), then (10.8, 99.4), then (11.2, 100).
        ExpectLine(Section().m_arSideR, c.side);
        EXPECT_EQ(Section().m_nSideDitchPtsR, c.count);
        // x and y go in as the ditch's start and come back as its last point, from which the next
        // part of the side can go on; m_OuterR takes the same point.
        EXPECT_NEAR(x, c.side.back().first, 1e-9);
        EXPECT_NEAR(y, c.side.back().second, 1e-9);
        EXPECT_NEAR(Section().m_OuterR.x, x, 1e-9);
        EXPECT_NEAR(Section().m_OuterR.y, y, 1e-9);
        EXPECT_EQ(Section().m_strCapReport[kRight], CString("边沟戴帽\r\n"));
    }
    // The first row's lining line, drawn on the right.
    Section().Reset();
    Section().m_Zh.station = 10.0;
    double x = 10.0;
    double y = 100.0;
    m_model.CapSideDitch(0, kRight, x, y);
    ASSERT_EQ(Section().m_arExtraLine.GetSize(), 1);
    EXPECT_EQ(Section().m_arExtraLine[0].m_strName, CString("砌护线"));
    // The kind of an extra line carries the side it was drawn for.
    EXPECT_EQ(Section().m_arExtraLine[0].m_nKind, kRight);
    // Unlike the side line, the lining line includes its starting point. Its offsets are steps
    // too: 0.8 down from (10, 100), then 1.2 across from there to (11.2, 99.2).
    ExpectLine(Section().m_arExtraLine[0].m_arPts, {{10, 100}, {10, 99.2}, {11.2, 99.2}});
}

// A stake before the first row is no failure: the call still returns 1, reports that there is no
// side ditch and leaves the point where it was.
TEST_F(DitchCapping, NoSideDitchBeforeTheFirstRow)
{
    AddTemplateRow(kRightSideDitch, 100.0, {{0.4, -0.6}});
    Section().m_Zh.station = 99.0;
    // A value that no ditch from (10, 100) would give, so the last check can tell an untouched
    // outer point from one that was written again.
    Section().m_OuterR = CDataUnit{-7.0, -7.0};
    double x = 10.0;
    double y = 100.0;
    EXPECT_EQ(m_model.CapSideDitch(0, kRight, x, y), 1);
    EXPECT_EQ(Section().m_strCapReport[kRight], CString("无边沟\r\n"));
    EXPECT_TRUE(Section().m_arSideR.IsEmpty());
    EXPECT_TRUE(Section().m_arExtraLine.IsEmpty());
    EXPECT_EQ(Section().m_nSideDitchPtsR, 0);
    EXPECT_EQ(x, 10.0);
    EXPECT_EQ(y, 100.0);
    EXPECT_EQ(Section().m_OuterR.x, -7.0);
}

TEST_F(DitchCapping, DrainWallEndsOnTheGroundOnlyNearItsOwnHeight)
{
    // From (10, 100) the ditch's bottom reaches (11.5, 99); the outer wall starts there.
    const struct {
        const char* what;
        double ground;
        // The greatest difference between the wall's own rise and the ground's height over the
        // wall's foot at which the wall is still cut or carried to the ground.
        double allowance;
        // The ditch's last step, as run and rise. With (0.5, 1.0) and ground 0.9 above the foot,
        // the wall stops at 11.5 + 0.5 * 0.9 = 11.95.
        CDataUnit wall;
        Points outer;
        const char* report;
    } cases[] = {
        // 0.9 above: within 0.2 of the wall's 1.0, the wall ends on the ground.
        {"near", 99.9, 0.2, {0.5, 1.0}, {{10, 100}, {11, 99}, {11.5, 99}, {11.95, 99.9}}, "排水沟戴帽\r\n"},
        // 1.5 above: the full wall, then a cut slope beyond (the vertical default step).
        {"far", 100.5, 0.2, {0.5, 1.0}, {{10, 100}, {11, 99}, {11.5, 99}, {12, 100}, {12, 100.5}},
         "排水沟戴帽\r\n右沟外挖边坡戴帽至地面线\r\n"},
        {"flatter than 1:5", 99.9, 0.2, {1.0, 0.1}, {{10, 100}, {11, 99}, {11.5, 99}, {12.5, 99.1}, {12.5, 99.9}},
         "排水沟戴帽\r\n右沟外挖边坡戴帽至地面线\r\n"},
        {"no allowance", 99.9, 0.0, {0.5, 1.0}, {{10, 100}, {11, 99}, {11.5, 99}, {12, 100}, {12, 99.9}},
         "排水沟戴帽\r\n右沟外填边坡戴帽至地面线\r\n"},
        // A wall going down ends wherever it meets the ground.
        {"falling", 98.0, 0.2, {0.5, -2.0}, {{10, 100}, {11, 99}, {11.5, 99}, {11.75, 98}}, "排水沟戴帽\r\n"},
    };
    for (const auto& c : cases) {
        // Each case adds its row at station 0, so the last case's row has to go first; otherwise
        // two rows would compete for the same stake.
        m_model.m_arMb[kRightDrain].RemoveAll();
        AddTemplateRow(kRightDrain, 0.0, {{1.0, -1.0}, {0.5, 0.0}, c.wall}, {{0.0, -0.2}});
        m_model.m_dDrainOutsideDz = c.allowance;
        Section().Reset();
        // The ground is level, so its height above the wall's foot is simply the case's value less
        // 99, wherever the wall ends.
        SetGround(kRight, {{0, c.ground}, {40, c.ground}});
        double x = 10.0;
        double y = 100.0;
        EXPECT_EQ(m_model.CapDrain(0, kRight, 0, x, y), 1) << c.what;
        ExpectLine(Section().m_arOuterR, c.outer);
        // The report grows in the order of the work: the drain's line comes first, followed by the
        // slope's line if the full wall stopped off the ground.
        EXPECT_EQ(Section().m_strCapReport[kRight], CString(c.report)) << c.what;
        EXPECT_NEAR(x, c.outer.back().first, 1e-9) << c.what;
        EXPECT_NEAR(y, c.outer.back().second, 1e-9) << c.what;
        // The one extra line is the drain's lining; the slope beyond adds none.
        EXPECT_EQ(Section().m_arExtraLine.GetSize(), 1) << c.what;
    }
}

// A row index of -1 means no drain. The point is then joined to the ground by the slope beyond,
// unless it is already close enough: a gap of 0.002 is left alone, while 0.003 gets a slope.
TEST_F(DitchCapping, WithoutADrainTheOuterPointStillEndsOnTheGround)
{
    SetGround(kRight, {{0, 100}, {40, 100}});
    const struct {
        double y;
        const char* report;
        int points;
    } cases[] = {
        {100.002, "无排水沟\r\n", 0},
        {100.003, "无排水沟\r\n右沟外填边坡戴帽至地面线\r\n", 2},
        {99.997, "无排水沟\r\n右沟外挖边坡戴帽至地面线\r\n", 2},
    };
    for (const auto& c : cases) {
        // Just the report and the outer line are emptied, because the ground set before the loop
        // serves all three cases.
        Section().m_strCapReport[kRight].Empty();
        Section().m_arOuterR.RemoveAll();
        double x = 10.0;
        double y = c.y;
        EXPECT_EQ(m_model.CapDrain(0, kRight, -1, x, y), 1) << c.y;
        EXPECT_EQ(Section().m_strCapReport[kRight], CString(c.report)) << c.y;
        EXPECT_EQ(Section().m_arOuterR.GetSize(), c.points) << c.y;
        // Without a slope y keeps the value passed in, even though it is 0.002 off the ground;
        // with one it lands on the ground at 100.
        EXPECT_NEAR(y, c.points ? 100.0 : c.y, 1e-9);
    }

    // No ground under the outer point: the fault is appended to what the section already holds.
    SetGround(kLeft, {{0, 100}});
    // Text placed here beforehand shows that a fault is added to the end and does not replace an
    // earlier one.
    Section().m_strCapError = "前";
    double x = 10.0;
    double y = 100.0;
    EXPECT_EQ(m_model.CapDrain(0, kLeft, -1, x, y), 0);
    EXPECT_EQ(Section().m_strCapError, CString("前左地面线不足，排水沟戴帽失败。"));
}

// Sets up a right side whose ground follows y = 100 + x / 2, with the slope top (10, 105) lying on
// it. Rows go into m_arJsg[1], the right side's table; index 0 is the left side's.
class InterceptingDitch : public CappingTest {
protected:
    void SetUp() override
    {
        CappingTest::SetUp();
        // Ground rising 1:2 outward; the cut slope's top at (10, 105).
        SetGround(kRight, {{0, 100}, {100, 150}});
    }
    void AddRow(double start, double end, double distance, const std::vector<CDataUnit>& steps)
    {
        CArray<CHdm::CMbJsg>& rows = m_model.m_arJsg[1];
        rows.SetSize(rows.GetSize() + 1);
        // The reference is taken after the array has grown, since growing may move the elements
        // and leave an earlier reference dangling.
        CHdm::CMbJsg& row = rows[rows.GetSize() - 1];
        row.m_dStation = start;
        row.m_dEndStation = end;
        // Measured horizontally outward from the slope top: a distance of 3 puts the ditch's start
        // at x = 13, where the ground is at 106.5.
        row.m_dSlopeTopDistance = distance;
        for (const CDataUnit& step : steps)
            row.m_arDesignPts.Add(step);
        row.m_arLiningPts.Add(CDataUnit{0.0, -0.3});
    }
    int Cap(double& x, double& y)
    {
        // The start is written afresh on every call, so a test can call again without carrying on
        // from the point the last call returned.
        x = 10.0;
        y = 105.0;
        return m_model.CapInterceptingDitch(0, kRight, x, y);
    }
};

TEST_F(InterceptingDitch, TheLastCoveringRowStartsOnTheGroundAndEndsOnIt)
{
    AddRow(0.0, 1000.0, 2.0, {{0.5, -0.5}, {0.5, 0.5}});
    AddRow(100.0, 900.0, 3.0, {{0.5, -0.5}, {0.5, 0.5}});
    // This later row does not cover the fixture's stake. Were it chosen, the ditch would start at
    // x = 15; the expected 13 comes from the row before it, which wins over the first row though
    // both cover the stake.
    AddRow(600.0, 700.0, 5.0, {{0.5, -0.5}, {0.5, 0.5}});
    double x = 0.0;
    double y = 0.0;
    EXPECT_EQ(Cap(x, y), 1);
    // From (13, 106.5) down to (13.5, 106), then up 1:1 until the ground y = 100 + x / 2.
    const double t = (100.0 + 13.5 / 2.0 - 106.0) / (1.0 - 0.5);
    // Here t = 0.75 / 0.5 = 1.5, so the last step is carried on to three times its drawn run of
    // 0.5 and ends at (15, 107.5).
    ExpectLine(Section().m_arOuterR, {{13, 106.5}, {13.5, 106}, {13.5 + t, 106 + t}});
    EXPECT_NEAR(x, 15.0, 1e-9);
    EXPECT_NEAR(y, 107.5, 1e-9);
    EXPECT_EQ(Section().m_strCapReport[kRight], CString("截水沟戴帽\r\n"));
    ASSERT_EQ(Section().m_arExtraLine.GetSize(), 1);
    ExpectLine(Section().m_arExtraLine[0].m_arPts, {{13, 106.5}, {13, 106.2}});

    // Ends take the slack of 1e-6; a stake no row covers gets nothing.
    for (double chainage : {1000.0000009, -0.0000009}) {
        Section().m_strCapReport[kRight].Empty();
        Section().m_Zh.station = chainage;
        EXPECT_EQ(Cap(x, y), 1);
        EXPECT_EQ(Section().m_strCapReport[kRight], CString("截水沟戴帽\r\n")) << chainage;
    }
    Section().m_strCapReport[kRight].Empty();
    // This stake is 0.00001 past the end, ten times the slack. Having no row is not a fault: the
    // call returns 1, reports nothing and leaves x alone.
    Section().m_Zh.station = 1000.00001;
    EXPECT_EQ(Cap(x, y), 1);
    EXPECT_TRUE(Section().m_strCapReport[kRight].IsEmpty());
    EXPECT_EQ(x, 10.0);
}

TEST_F(InterceptingDitch, FailsWithoutGroundOrWhenItsLastStepTurnsAway)
{
    // From (13.5, 106) the last step falls while the ground above it, at 106.75, keeps rising, so
    // carrying the step on can never bring the two together.
    AddRow(0.0, 1000.0, 3.0, {{0.5, -0.5}, {0.5, -0.5}});
    double x = 0.0;
    double y = 0.0;
    EXPECT_EQ(Cap(x, y), 0);
    // The points placed before the failure stay in the outer line.
    ExpectLine(Section().m_arOuterR, {{13, 106.5}, {13.5, 106}});
    EXPECT_EQ(Section().m_strCapError, CString("右截水沟戴帽失败。"));

    // The left side gets the same rows, so that its failure comes from the ground, a single point,
    // and not from a lack of rows.
    m_model.m_arJsg[0].Copy(m_model.m_arJsg[1]);
    SetGround(kLeft, {{0, 100}});
    Section().m_strCapError.Empty();
    x = 10.0;
    EXPECT_EQ(m_model.CapInterceptingDitch(0, kLeft, x, y), 0);
    EXPECT_EQ(Section().m_strCapError, CString("左地面线不足，截水沟戴帽失败。"));
    // The ground is found wanting before any point is placed, unlike the failure above.
    EXPECT_TRUE(Section().m_arOuterL.IsEmpty());
}

TEST(IntersectPolylineSegment, FirstCrossingInTheLinesOrder)
{
    CArray<CDataUnit> line;
    double x = -1.0;
    double y = -1.0;
    // A single point makes no segment, so there is nothing to cross and the result is 0.
    line.Add(CDataUnit{0.0, 0.0});
    EXPECT_EQ(IntersectPolylineSegment(line, 0, -1, 0, 1, x, y), 0);
    // A zigzag crossed three times by a level segment: its first segment's crossing, not the
    // nearest to the segment's start.
    line.Add(CDataUnit{2.0, 2.0});
    line.Add(CDataUnit{4.0, 0.0});
    line.Add(CDataUnit{6.0, 2.0});
    // The level segment runs from right to left and meets the zigzag at x = 5, 3 and 1. The line's
    // own order decides, so 1 is returned although 5 is met first.
    EXPECT_EQ(IntersectPolylineSegment(line, 10, 1, -10, 1, x, y), 1);
    EXPECT_NEAR(x, 1.0, 1e-12);
    EXPECT_NEAR(y, 1.0, 1e-12);
    // Touching at a vertex counts.
    EXPECT_EQ(IntersectPolylineSegment(line, 2, 5, 2, 2, x, y), 1);
    // The vertical segment ends exactly on the zigzag's peak at (2, 2).
    EXPECT_NEAR(y, 2.0, 1e-12);
    // Both values are set again so that the checks below prove a miss leaves the caller's point
    // unwritten.
    x = y = -1.0;
    EXPECT_EQ(IntersectPolylineSegment(line, 0, 5, 6, 5, x, y), 0);
    EXPECT_EQ(x, -1.0);
    EXPECT_EQ(y, -1.0);
}

// Keeps the right ground level at 100, so the expected end of a slope follows from simple
// proportion.
class SlopeBeyondDitch : public CappingTest {
protected:
    // Level ground at 100 on the right.
    void SetUp() override
    {
        CappingTest::SetUp();
        SetGround(kRight, {{0, 100}, {300, 100}});
    }
    // Where a step from (x, y) by (run, rise) carried on meets the level ground.
    static double MeetsGround(double x, double y, double run, double rise) { return x + run * (100.0 - y) / rise; }
};

TEST_F(SlopeBeyondDitch, LevelsAreFittedToTheGroundByTheirControl)
{
    const struct {
        const char* what;
        // Run, rise, a limit and a control code. In these cases code 1 is a forced step, 2 a
        // change by height, 3 a maximum height and 4 a minimum height; a step without a code is
        // free.
        std::vector<CDataUnit> steps;
        double y;
        // The last level is carried on until it meets the ground. With a maximum height of 8,
        // ground 7 below is reached on the first slope at x = 20.5; ground 9 below ends that level
        // at its drawn (19, 103), and the next slope reaches the ground at x = 23.5.
        Points outer;
    } cases[] = {
        {"one free level from 3 m above", {{12, -8}}, 103, {{10, 103}, {MeetsGround(10, 103, 12, -8), 100}}},
        {"extended from 10 m above", {{12, -8}}, 110, {{10, 110}, {MeetsGround(10, 110, 12, -8), 100}}},
        {"minimum height as free", {{12, -8, 3, 4}}, 103, {{10, 103}, {MeetsGround(10, 103, 12, -8), 100}}},
        {"a free level that misses, then the next",
         {{1, -1}, {2, -4}},
         110,
         {{10, 110}, {11, 109}, {MeetsGround(11, 109, 2, -4), 100}}},
        {"a missed change by height is left out",
         {{1, -1, 5, 2}, {2, -4}},
         110,
         {{10, 110}, {MeetsGround(10, 110, 2, -4), 100}}},
        {"maximum height carried to the ground 7 m below",
         {{9, -6, 8, 3}, {3, -2}},
         107,
         {{10, 107}, {MeetsGround(10, 107, 9, -6), 100}}},
        {"maximum height above ground 9 m below",
         {{9, -6, 8, 3}, {3, -2}},
         109,
         {{10, 109}, {19, 103}, {MeetsGround(19, 103, 3, -2), 100}}},
        {"forced steps never look at the ground", {{1, -1, 0, 1}, {1, -1, 0, 1}}, 101, {{10, 101}, {11, 100}, {12, 99}}},
    };
    for (const auto& c : cases) {
        m_model.m_arMb[kRightFillBeyond].RemoveAll();
        AddTemplateRow(kRightFillBeyond, 0.0, c.steps);
        Section().m_arOuterR.RemoveAll();
        Section().m_strCapReport[kRight].Empty();
        double x = 10.0;
        double y = c.y;
        EXPECT_EQ(m_model.CapSlopeBeyondDitch(0, kRight, 0, x, y), 1) << c.what;
        SCOPED_TRACE(c.what);
        ExpectLine(Section().m_arOuterR, c.outer);
        EXPECT_NEAR(x, c.outer.back().first, 1e-9);
        EXPECT_NEAR(y, c.outer.back().second, 1e-9);
        // The forced case gives this text too, although its line ends at (12, 99), one below the
        // ground.
        EXPECT_EQ(Section().m_strCapReport[kRight], CString("右沟外填边坡戴帽至地面线\r\n"));
        EXPECT_TRUE(Section().m_strCapError.IsEmpty());
    }
}

// With no rows in the table the slope is a vertical line to the ground, up or down. A point equal
// to the outer line's last one is not added twice, while an empty line first receives the starting
// point.
TEST_F(SlopeBeyondDitch, AnEmptyTableFacesStraightToTheGroundAndAMissFails)
{
    // The outer ditch line goes on from its last point.
    SetLine(Section().m_arOuterR, {{8, 101}, {10, 103}});
    double x = 10.0;
    double y = 103.0;
    EXPECT_EQ(m_model.CapSlopeBeyondDitch(0, kRight, 0, x, y), 1);
    ExpectLine(Section().m_arOuterR, {{8, 101}, {10, 103}, {10, 100}});
    SetGround(kLeft, {{0, 100}, {300, 100}});
    x = 10.0;
    y = 97.0;
    EXPECT_EQ(m_model.CapSlopeBeyondDitch(0, kLeft, 1, x, y), 1);
    ExpectLine(Section().m_arOuterL, {{10, 97}, {10, 100}});
    EXPECT_EQ(Section().m_strCapReport[kLeft], CString("左沟外挖边坡戴帽至地面线\r\n"));

    // A fill slope starting below the ground never meets it.
    AddTemplateRow(kRightFillBeyond, 0.0, {{1, -1}});
    // The cut row would reach the ground from here, yet it is not used: the call's third argument,
    // 0 for fill and 1 for cut, picks the table, not the ground's position.
    AddTemplateRow(kRightCutBeyond, 0.0, {{1, 1}});
    Section().m_arOuterR.RemoveAll();
    Section().m_strCapError = "前";
    x = 10.0;
    y = 99.0;
    EXPECT_EQ(m_model.CapSlopeBeyondDitch(0, kRight, 0, x, y), 0);
    // The level that missed is still drawn at its own length, from (10, 99) to (11, 98).
    ExpectLine(Section().m_arOuterR, {{10, 99}, {11, 98}});
    EXPECT_EQ(Section().m_strCapError, CString("前右沟外填边坡戴帽失败。"));
}

} // namespace
