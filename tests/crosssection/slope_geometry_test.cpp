// What capping asks of a section and its templates: the slope template in force, blended over a
// transition; one side's design line, slope start and slope length; the working ground; and the
// fill slope past a toe wall.

#include "section_line_fixture.h"

#include "geometry/plane_geometry.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

using SlopeSteps = std::vector<std::pair<double, double>>;

// Replaces whatever the line held, so a test can lay the same line again. Only x and y are given.
void SetSteps(CArray<CDataUnit>& line, const SlopeSteps& points)
{
    line.RemoveAll();
    for (const auto& [x, y] : points)
        line.Add(CDataUnit{x, y});
}

// Keeps x and y alone. A comparison through it is exact but says nothing of dHeight and nType,
// which the tests check on the units themselves.
SlopeSteps StepsOf(const CArray<CDataUnit>& line)
{
    SlopeSteps steps;
    for (const CDataUnit& unit : line)
        steps.emplace_back(unit.x, unit.y);
    return steps;
}

// Tests of the steps read from the slope tables at a chainage. AddRow writes table 1 and Steps
// reads side 0, so the two meet on the right fill slope; with cut set, Steps reads table 3, which
// AddRow leaves empty.
class SlopeTemplates : public SectionLineTest {
protected:
    // A new project's slope tables hold rows: each test lays its own.
    void SetUp() override
    {
        SectionLineTest::SetUp();
        for (CArray<CHdm::CMbData>& table : m_model.m_arMb)
            table.RemoveAll();
    }

    // A row of the right fill-slope table.
    void AddRow(double station, std::vector<CDataUnit> steps, int transition = 0)
    {
        // Rows are appended as they come, without sorting; the tests add them by rising station.
        CArray<CHdm::CMbData>& table = m_model.m_arMb[1];
        table.SetSize(table.GetSize() + 1);
        // In place: a copied row would leave the steps' controls behind.
        CHdm::CMbData& row = table[table.GetSize() - 1];
        row.m_dStation = station;
        row.m_bTransition = transition;
        for (const CDataUnit& step : steps)
            row.m_arDesignPts.Add(step);
    }

    CArray<CDataUnit> Steps(double chainage, BOOL cut = FALSE)
    {
        CArray<CDataUnit> steps;
        // Success is expected even from an empty table, since the default face counts as a result.
        EXPECT_TRUE(m_model.GetSlopeSteps(chainage, 0, cut, steps, FALSE));
        return steps;
    }
};

TEST_F(SlopeTemplates, WithoutARowInForceTheFaceIsSixMetresVertical)
{
    // The default is a single step with no run; only the sign of its rise tells fill from cut.
    EXPECT_EQ(StepsOf(Steps(100.0)), (SlopeSteps{{0.0, -6.0}}));
    EXPECT_EQ(StepsOf(Steps(100.0, TRUE)), (SlopeSteps{{0.0, 6.0}}));

    AddRow(100.0, {{1.5, -1.0, 8.0, 3}});
    // A row without steps is still in force from its station on, so at 250 the default face
    // returns instead of the steps of the row at 100.
    AddRow(200.0, {});
    // Before its first row a table applies that row, control data included.
    const CArray<CDataUnit> before = Steps(50.0);
    ASSERT_EQ(before.GetSize(), 1);
    EXPECT_EQ(before[0].dHeight, 8.0);
    EXPECT_EQ(before[0].nType, 3);
    EXPECT_EQ(StepsOf(Steps(250.0)), (SlopeSteps{{0.0, -6.0}}));
}

TEST_F(SlopeTemplates, TheTablesAreChosenBySideCutAndBeyondTheDitch)
{
    // Each table gets one step whose x is its own number, so the x read back names the table that
    // was used.
    for (int table = 0; table < 12; ++table) {
        m_model.m_arMb[table].SetSize(1);
        m_model.m_arMb[table][0].m_dStation = 0.0;
        m_model.m_arMb[table][0].m_arDesignPts.RemoveAll();
        m_model.m_arMb[table][0].m_arDesignPts.Add(CDataUnit{static_cast<double>(table), -1.0});
    }
    struct Case {
        int side;
        BOOL cut;
        BOOL beyondDitch;
        int table;
    };
    // The table number is 0 for side 1 or 1 for side 0, plus 2 for a cut, plus 8 beyond the ditch:
    // side 0, cut, beyond the ditch gives 1 + 2 + 8 = 11.
    const Case cases[] = {{1, FALSE, FALSE, 0}, {0, FALSE, FALSE, 1}, {1, TRUE, FALSE, 2},  {0, TRUE, FALSE, 3},
                          {1, FALSE, TRUE, 8},  {0, FALSE, TRUE, 9},  {1, TRUE, TRUE, 10}, {0, TRUE, TRUE, 11}};
    for (const Case& c : cases) {
        CArray<CDataUnit> steps;
        m_model.GetSlopeSteps(10.0, c.side, c.cut, steps, c.beyondDitch);
        ASSERT_EQ(steps.GetSize(), 1);
        EXPECT_EQ(steps[0].x, c.table);
    }
}

TEST_F(SlopeTemplates, ATransitionBlendsIntoTheNextRowOutsideTheToleranceOfEitherStake)
{
    Line().m_dStationTolerance = 0.005;
    AddRow(100.0, {{1.5, -8.0, 8.0, 3}, {2.0, 0.0, 0.0, 1}}, 1);
    AddRow(200.0, {{1.75, -10.0, 0.0, 0}, {3.0, 0.0, 2.0, 2}});
    // Halfway between the stakes the steps are paired by index and averaged: (1.625, -9) and (2.5,
    // 0).
    const CArray<CDataUnit> mean = Steps(150.0);
    ASSERT_EQ(mean.GetSize(), 2);
    const double expected[2][2] = {{(1.5 + 1.75) / 2, (-8.0 - 10.0) / 2}, {(2.0 + 3.0) / 2, 0.0}};
    for (int u = 0; u < 2; ++u) {
        EXPECT_NEAR(mean[u].x, expected[u][0], 1e-12);
        EXPECT_NEAR(mean[u].y, expected[u][1], 1e-12);
    }
    // The controls are the first row's.
    EXPECT_EQ(mean[0].dHeight, 8.0);
    EXPECT_EQ(mean[0].nType, 3);
    EXPECT_EQ(mean[1].nType, 1);
    // 0.002 past the first stake is within the tolerance of 0.005, so the row is returned
    // unblended. The same holds 0.001 before the second stake, where the controls are also the
    // second row's own.
    EXPECT_EQ(StepsOf(Steps(100.002)), (SlopeSteps{{1.5, -8.0}, {2.0, 0.0}}));
    const CArray<CDataUnit> second = Steps(199.999);
    EXPECT_EQ(StepsOf(second), (SlopeSteps{{1.75, -10.0}, {3.0, 0.0}}));
    EXPECT_EQ(second[1].nType, 2);
    // A quarter of the way.
    EXPECT_NEAR(Steps(125.0)[0].y, -8.0 + (-10.0 + 8.0) * 0.25, 1e-12);
}

TEST_F(SlopeTemplates, TheLongerRowOfATransitionGivesTheTail)
{
    // The first two steps are alike in all three rows, so blending leaves them as they are and
    // only the third step differs.
    AddRow(100.0, {{1.5, -8.0}, {2.0, 0.0}}, 1);
    AddRow(200.0, {{1.5, -8.0}, {2.0, 0.0}, {1.0, -4.0, 6.0, 4}}, 1);
    AddRow(300.0, {{1.5, -8.0}, {2.0, 0.0}});
    // Two steps into three: the third is the next row's shape without its control.
    const CArray<CDataUnit> growing = Steps(150.0);
    ASSERT_EQ(growing.GetSize(), 3);
    // The extra step comes at full size, not scaled by the share of the transition: 1.0 and -4.0
    // at halfway, not 0.5 and -2.0.
    EXPECT_EQ(growing[2].x, 1.0);
    EXPECT_EQ(growing[2].y, -4.0);
    EXPECT_EQ(growing[2].dHeight, 0.0);
    EXPECT_EQ(growing[2].nType, 0);
    // Three into two: the third is the row's own, whole.
    const CArray<CDataUnit> shrinking = Steps(250.0);
    ASSERT_EQ(shrinking.GetSize(), 3);
    EXPECT_EQ(shrinking[2].dHeight, 6.0);
    EXPECT_EQ(shrinking[2].nType, 4);
}

// Works on a single section, index 0, whose centre elevations are both 100. Its lines are laid by
// each test.
class SideGeometry : public SectionLineTest {
protected:
    void SetUp() override
    {
        SectionLineTest::SetUp();
        m_model.m_arDDmSj.SetSize(1);
        Section().m_Zh.elevation = 100.0;
        Section().m_dDesignElev = 100.0;
    }
    CHdm::CDDmSj& Section() { return m_model.m_arDDmSj[0]; }
};

TEST_F(SideGeometry, TheDesignLineIsTheRiroPartThenTheSideLineFromItsJoin)
{
    // With no surface or trough laid, the line begins at the centre point (0, 100).
    SetSteps(Section().m_arSideR, {{5.0, 99.0}, {6.0, 98.0}});
    CArray<CDataUnit> line;
    ASSERT_TRUE(m_model.GetSideDesignLine(0, 0, line));
    EXPECT_EQ(StepsOf(line), (SlopeSteps{{0.0, 100.0}, {5.0, 99.0}, {6.0, 98.0}}));

    // The trough, not extended on a fill side, is closed up to the surface's edge first.
    m_model.m_bFillTroughExtend = 0;
    SetSteps(Section().m_arSurfaceL, {{0.0, 100.0}, {4.0, 99.9}});
    SetSteps(Section().m_arRiroL, {{0.0, 99.5}, {4.0, 99.4}});
    SetSteps(Section().m_arSideL, {{4.0, 99.9}, {7.0, 97.9}});
    ASSERT_TRUE(m_model.GetSideDesignLine(0, 1, line));
    EXPECT_EQ(Section().m_nJoinL, 0);
    // With the join at 0 the side line is taken from its first point, which repeats the surface
    // edge (4, 99.9) just added. A join of 1 skips that point. The second call also shows that the
    // output is replaced, not appended to.
    EXPECT_EQ(StepsOf(line), (SlopeSteps{{0.0, 99.5}, {4.0, 99.4}, {4.0, 99.9}, {4.0, 99.9}, {7.0, 97.9}}));
    Section().m_nJoinL = 1;
    ASSERT_TRUE(m_model.GetSideDesignLine(0, 1, line));
    EXPECT_EQ(StepsOf(line), (SlopeSteps{{0.0, 99.5}, {4.0, 99.4}, {4.0, 99.9}, {7.0, 97.9}}));
}

TEST_F(SideGeometry, TheSlopeStartsBeyondTheSideDitchOrAtTheSurfaceEdge)
{
    double x = 0.0;
    double y = 0.0;
    // The start falls back in steps: the centre point when no surface is laid, then the surface's
    // last point, then the last of the ditch points that lead the side line.
    ASSERT_TRUE(m_model.GetSlopeStartPoint(0, 0, x, y));
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(0.0, 100.0));
    SetSteps(Section().m_arSurfaceR, {{0.0, 100.0}, {4.0, 99.9}});
    ASSERT_TRUE(m_model.GetSlopeStartPoint(0, 0, x, y));
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(4.0, 99.9));
    SetSteps(Section().m_arSideR, {{4.5, 99.2}, {5.0, 99.2}, {5.5, 99.9}, {9.0, 102.0}});
    // Three ditch points make the third point of the side line, (5.5, 99.9), the start.
    Section().m_nSideDitchPtsR = 3;
    ASSERT_TRUE(m_model.GetSlopeStartPoint(0, 0, x, y));
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(5.5, 99.9));
    // There is one section, so indexes 1 and -1 are both out of range and refused.
    EXPECT_FALSE(m_model.GetSlopeStartPoint(1, 0, x, y));
    EXPECT_FALSE(m_model.GetSlopeStartPoint(-1, 0, x, y));

    // The slope runs on from the ditch's end along the side line.
    EXPECT_NEAR(m_model.GetSlopeLength(0, 0), PointDistance(5.5, 99.9, 9.0, 102.0), 1e-12);
    // Along a face wall when there is one, from the slope start, however long the side line.
    SetSteps(Section().m_arFaceWallR, {{6.0, 100.5}, {7.0, 101.0}, {7.5, 102.5}});
    // About 3.48 in all, against 4.08 along the side line, so the two sources can't be confused.
    const double alongWall = PointDistance(5.5, 99.9, 6.0, 100.5) + PointDistance(6.0, 100.5, 7.0, 101.0) +
                             PointDistance(7.0, 101.0, 7.5, 102.5);
    EXPECT_NEAR(m_model.GetSlopeLength(0, 0), alongWall, 1e-12);
    // The left side has no lines, and its length is zero.
    EXPECT_EQ(m_model.GetSlopeLength(0, 1), 0.0);
}

TEST_F(SideGeometry, TheWorkingGroundIsTheClearingLineNotExtended)
{
    SetSteps(Section().m_arClearL, {{0.0, 100.0}, {10.0, 101.0}, {20.0, 103.0}});
    double elevation = 0.0;
    ASSERT_TRUE(m_model.GetSideLineElevation(0, 1, 15.0, elevation));
    EXPECT_NEAR(elevation, 102.0, 1e-12);
    // Past the last point its elevation is held: 103 at 50, where carrying on the last segment
    // would give 109.
    ASSERT_TRUE(m_model.GetSideLineElevation(0, 1, 50.0, elevation));
    EXPECT_EQ(elevation, 103.0);
    // The right side has no clearing line, which is reported as failure.
    EXPECT_FALSE(m_model.GetSideLineElevation(0, 0, 5.0, elevation));
}

// The fill slope played as a fixed fall of 1:1.5 to 6 m below the point it starts from.
class PlayedFillSlope : public CHdm {
public:
    // Records the start and drain row it is handed, so the test can see what the toe wall code
    // passes on. Offset and elevation move only on success; a failure leaves them at the start and
    // adds to the error text.
    BOOL CapFillSlope(int i, int side, int drainRow, double& offset, double& elevation) override
    {
        m_start = {offset, elevation};
        m_drainRow = drainRow;
        if (!m_bSucceed) {
            m_arDDmSj[i].m_strCapError += "填方边坡戴帽失败。";
            return FALSE;
        }
        offset += 9.0;
        elevation -= 6.0;
        m_arDDmSj[i].SideLine(side).Add(CDataUnit{offset, elevation});
        return TRUE;
    }
    std::pair<double, double> m_start;
    int m_drainRow = 0;
    bool m_bSucceed = true;
};

TEST(ToeWall, TheFillSlopePassesTheWallsKeyPointAndIsMovedBackOnSuccessOnly)
{
    PlayedFillSlope model;
    model.m_arDDmSj.SetSize(1);
    SetSteps(model.m_arDDmSj[0].m_arSideL, {{5.0, 99.0}});
    CHdm::CDqMb wall;
    wall.m_dExposedX = 0.5;
    wall.m_dExposedY = -2.0;
    double offset = 5.0;
    double elevation = 99.0;
    ASSERT_TRUE(model.CapFillSlopeOverToeWall(0, 1, &wall, offset, elevation));
    // The slope starts at the wall's key point: (5 + 0.5, 99 - 2).
    EXPECT_EQ(model.m_start, std::make_pair(5.5, 97.0));
    EXPECT_EQ(model.m_drainRow, -1);
    // The played fall ends at (14.5, 91); taking the wall's (0.5, -2) off again gives (14, 93).
    EXPECT_EQ(std::make_pair(offset, elevation), std::make_pair(14.0, 93.0));
    // The shift back covers the whole side line, so the point laid before the call moves too, from
    // (5, 99) to (4.5, 101).
    EXPECT_EQ(StepsOf(model.m_arDDmSj[0].m_arSideL), (SlopeSteps{{4.5, 101.0}, {14.0, 93.0}}));
    EXPECT_EQ(model.m_arDDmSj[0].m_strCapReport[1], "填边坡戴帽至护脚墙\r\n");

    model.m_bSucceed = false;
    offset = 5.0;
    elevation = 99.0;
    EXPECT_FALSE(model.CapFillSlopeOverToeWall(0, 1, &wall, offset, elevation));
    // After a failure the caller's point stays at the key point and the side line is as the first
    // run left it, not shifted a second time.
    EXPECT_EQ(std::make_pair(offset, elevation), std::make_pair(5.5, 97.0));
    EXPECT_EQ(StepsOf(model.m_arDDmSj[0].m_arSideL), (SlopeSteps{{4.5, 101.0}, {14.0, 93.0}}));
    // The wall's hint is appended to the slope's own message, which is kept in front.
    EXPECT_EQ(model.m_arDDmSj[0].m_strCapError, "填方边坡戴帽失败。也可能该桩填土高度不足以设置指定的护脚墙");
}

} // namespace
