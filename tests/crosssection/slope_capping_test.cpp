// The fill and cut slopes of a capped side, fitted row by row to hand-laid clearing lines: where
// each row meets the ground (by the closed form of two lines), how the control types of the rows
// change that, the pull-slope level of a drain ditch, and the face walls on the steep cut levels.

#include "capping_fixture.h"

#include "crosssection/face_wall_rows.h"

namespace {

// The offset at which a row of run dx and rise dy from (x, y) reaches level.
double AtLevel(double x, double y, double dx, double dy, double level)
{
    return x + dx * (level - y) / dy;
}

// One slope capped from (10, y) over a ground: the side line it leaves.
struct SlopeCase {
    const char* what;
    std::vector<CDataUnit> rows;
    Points ground;
    Points side;
};

class SlopeCapping : public CappingTest {
protected:
    // Caps each case with success, its end as the catch point and the one log line.
    void ExpectCapped(bool cut, double y0, const std::vector<SlopeCase>& cases, const char* report)
    {
        for (const SlopeCase& c : cases) {
            SCOPED_TRACE(c.what);
            ResetSection();
            SetGround(kRight, c.ground);
            SetRows(cut ? kRightCutSlope : kRightFillSlope, c.rows);
            double x = 10;
            double y = y0;
            ASSERT_TRUE(cut ? m_model.CapCutSlope(0, kRight, x, y) : CapFill(x, y));
            ExpectLine(Section().m_arSideR, c.side);
            EXPECT_NEAR(x, c.side.back().first, 1e-9);
            EXPECT_NEAR(y, c.side.back().second, 1e-9);
            EXPECT_NEAR(Section().m_OuterR.x, x, 1e-9);
            EXPECT_NEAR(Section().m_OuterR.y, y, 1e-9);
            EXPECT_EQ(Section().m_strCapReport[kRight], CString(report));
            EXPECT_TRUE(Section().m_strCapError.IsEmpty());
        }
    }
    void SetRows(int table, const std::vector<CDataUnit>& rows)
    {
        m_model.m_arMb[table].RemoveAll();
        AddTemplateRow(table, 0.0, rows);
    }
    BOOL CapFill(double& x, double& y, int drainRow = -1)
    {
        return m_model.CapFillSlope(0, kRight, drainRow, x, y);
    }
};

TEST_F(SlopeCapping, FillSlopeEndsWhereItsRowsFirstMeetTheGround)
{
    const CDataUnit fall{12, -8};      // 1:1.5 of 8 m
    const CDataUnit berm{2, 0};
    ExpectCapped(false, 105, {
        {"flat ground", {fall}, {{0, 100}, {50, 100}}, {{AtLevel(10, 105, 12, -8, 100), 100}}},
        {"ground rising 1:10", {fall}, {{0, 100}, {50, 105}},
         {LineCrossing({10, 105}, {22, 97}, {0, 100}, {50, 105})}},
        // Normal height 2, at most 3: the ground within 3 ends the slope on that row.
        {"within the maximum height", {{3, -2, 3, 3}, fall}, {{0, 102.5}, {50, 102.5}},
         {{AtLevel(10, 105, 3, -2, 102.5), 102.5}}},
        {"beyond the maximum height", {{3, -2, 3, 3}, fall}, {{0, 101.5}, {50, 101.5}},
         {{13, 103}, {AtLevel(13, 103, 12, -8, 101.5), 101.5}}},
        // A minimum of 1 met 0.4 below: the steep row before the berm is lengthened instead.
        {"below the minimum height", {{6, -4}, berm, {2, -2, 1, 4}}, {{0, 100.6}, {50, 100.6}},
         {{AtLevel(16, 101, 6, -4, 100.6), 100.6}}},
        // A slope-change row (left out above the ground) stops that search.
        {"minimum height after a slope change", {{6, -4}, {2, 0, 0, 2}, {2, -2, 1, 4}}, {{0, 100.6}, {50, 100.6}},
         {{16, 101}, {AtLevel(16, 101, 2, -2, 100.6), 100.6}}},
        {"a forced last row", {{3, -2, 0, 1}}, {{0, 90}, {50, 90}}, {{13, 103}}},
        {"the last row lengthened", {{3, -2}}, {{0, 100}, {50, 100}}, {{AtLevel(10, 105, 3, -2, 100), 100}}},
    }, "填边坡戴帽至地面线\r\n");
}

TEST_F(SlopeCapping, FillSlopeFailsOnTooLittleGround)
{
    SetRows(kRightFillSlope, {{12, -8}});
    Section().m_OuterR = CDataUnit{1, 2};

    SetGround(kRight, {{0, 100}});
    double x = 10;
    double y = 105;
    EXPECT_FALSE(CapFill(x, y));
    EXPECT_EQ(Section().m_strCapError, CString("右地面线不足，边坡戴帽失败。"));
    EXPECT_TRUE(Section().m_arSideR.IsEmpty());

    // Even a hundred times longer the last row misses a ground that ends at 11.
    SetGround(kRight, {{0, 100}, {11, 100}});
    const struct {
        int mode;
        const char* error;
    } cases[] = {
        {0, "右填边坡戴帽失败,地面线宽度不足，可尝试设置地面线延伸方式。"},
        {1, "右填边坡戴帽失败,地面线宽度不足且最外侧一条线太陡或边坡设计线太平,地面线延伸后仍无法与边坡设计线相交。"},
    };
    for (const auto& c : cases) {
        ResetSection();
        Section().m_OuterR = CDataUnit{1, 2};
        SetGround(kRight, {{0, 100}, {11, 100}});
        m_model.m_nGroundExtendMode = c.mode;
        x = 10;
        y = 105;
        EXPECT_FALSE(CapFill(x, y));
        EXPECT_EQ(Section().m_strCapError, CString(c.error));
        ExpectLine(Section().m_arSideR, {{22, 97}});
        EXPECT_EQ(Section().m_OuterR.x, 1);
        EXPECT_EQ(Section().m_OuterR.y, 2);
    }
}

TEST_F(SlopeCapping, FillSlopeBelowAToeWallKeepsItsLogAndTheSurfaceLineFollows)
{
    SetGround(kRight, {{0, 100.6}, {50, 100.6}});
    SetRows(kRightFillSlope, {{6, -4}, {2, 0}, {2, -2, 1, 4}});
    Section().m_strCapReport[kRight] = "填边坡戴帽至护脚墙\r\n";
    // A wall's bare face already laid is continued as the side line is, after the lengthening.
    SetLine(Section().m_arFaceWallR, {{5, 110}});
    double x = 10;
    double y = 105;
    ASSERT_TRUE(CapFill(x, y));
    const SectionPoint end{AtLevel(16, 101, 6, -4, 100.6), 100.6};
    ExpectLine(Section().m_arSideR, {end});
    ExpectLine(Section().m_arFaceWallR, {{5, 110}, end});
    EXPECT_EQ(Section().m_strCapReport[kRight], CString("填边坡戴帽至护脚墙\r\n"));
}

TEST_F(SlopeCapping, FillSlopeBesideAPulledDrainDitchEndsAtTheDitchLevel)
{
    SetGround(kRight, {{0, 90}, {50, 90}});
    CHdm::CPsgLp pull;
    pull.m_dStartStation = 0;
    pull.m_dEndStation = 1000;
    pull.m_dStartElev = pull.m_dEndElev = 100.4;
    m_model.m_arPsgLp[1].Add(pull);
    m_model.m_arDrainDepth[1].Add(0.6);
    const double target = 101.0;
    const struct {
        const char* what;
        std::vector<CDataUnit> rows;
        double startY;
        Points side;
    } cases[] = {
        {"the row cut at the level", {{12, -8}}, 105, {{AtLevel(10, 105, 12, -8, target), target}}},
        {"the last row lengthened", {{3, -2}}, 105, {{AtLevel(10, 105, 3, -2, target), target}}},
        {"a start already below", {{12, -8}}, 100.5, {{10, 100.5}}},
        {"a slope-change row left out", {{3, -2}, {1, -0.5, 0, 2}, {3, -2}}, 105,
         {{13, 103}, {AtLevel(13, 103, 3, -2, target), target}}},
        {"a minimum-height row dropped", {{6, -3}, {3, -2, 1.5, 4}}, 105,
         {{AtLevel(16, 102, 6, -3, target), target}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetSection();
        SetGround(kRight, {{0, 90}, {50, 90}});
        SetRows(kRightFillSlope, c.rows);
        double x = 10;
        double y = c.startY;
        ASSERT_TRUE(CapFill(x, y, 0));
        ExpectLine(Section().m_arSideR, c.side);
        EXPECT_NEAR(Section().m_OuterR.y, c.side.back().second, 1e-9);
        EXPECT_EQ(Section().m_strCapReport[kRight], CString("填边坡戴帽至排水沟拉坡后高程\r\n"));
    }

    // Without a pull slope at the stake the ground is the aim.
    ResetSection();
    SetGround(kRight, {{0, 100}, {50, 100}});
    SetRows(kRightFillSlope, {{12, -8}});
    Section().m_Zh.station = 1500;
    double x = 10;
    double y = 105;
    ASSERT_TRUE(CapFill(x, y, 0));
    ExpectLine(Section().m_arSideR, {{17.5, 100}});
}

TEST_F(SlopeCapping, APullSlopeCannotBeReachedOnALevelOutermostRow)
{
    CHdm::CPsgLp pull;
    pull.m_dEndStation = 1000;
    pull.m_dStartElev = pull.m_dEndElev = 101;
    m_model.m_arPsgLp[1].Add(pull);
    m_model.m_arDrainDepth[1].Add(0.0);
    SetGround(kRight, {{0, 90}, {50, 90}});
    SetRows(kRightFillSlope, {{3, -2}, {4, 0.0005}});
    Section().m_strCapError = "earlier";
    Section().m_OuterR = CDataUnit{1, 2};
    double x = 10;
    double y = 105;
    EXPECT_FALSE(CapFill(x, y, 0));
    EXPECT_EQ(Section().m_strCapError, CString("右填方边坡模板最外侧边坡太平，无法进行排水沟拉坡"));
    ExpectLine(Section().m_arSideR, {{13, 103}});
    EXPECT_EQ(Section().m_OuterR.x, 1);
}

TEST_F(SlopeCapping, ALevelMaximumHeightRowIsTestedAsItStands)
{
    // A blend of templates may leave a level row of the maximum-height type. Carried to its height
    // it would run nearly level far out and meet the hill beyond; as it stands it meets nothing,
    // and the next row reaches the ground before the hill.
    SetGround(kRight, {{0, 100}, {20, 100}, {21, 106}, {50, 106}});
    SetRows(kRightFillSlope, {{2, 1e-12, 3, 3}, {12, -8}});
    double x = 10;
    double y = 105;
    ASSERT_TRUE(CapFill(x, y));
    ExpectLine(Section().m_arSideR, {{12, 105}, {AtLevel(12, 105, 12, -8, 100), 100}});
}

class CutSlopeCapping : public SlopeCapping {
protected:
    void SetUp() override
    {
        SlopeCapping::SetUp();
        for (const double height : {8.0, 6.0}) {
            CHdm::CHmqMb wall;
            wall.m_dHeight = height;
            wall.m_dBaseDepth = 0.5;
            wall.m_dBaseSlope = 5;
            wall.m_dTopWidth = 0.5;
            wall.m_dBaseWidth = 1.0;
            m_model.m_arHmqMb.Add(wall);
        }
        CHdm::CHmqSet row;
        row.m_dStartStation = 0;
        row.m_dEndStation = 1000;
        row.m_arLevelWalls.Add(0);
        row.m_arLevelWalls.Add(1);
        m_model.m_arHmqSet[1].Add(row);
    }
    CArray<CDataUnit> Outline(int wall, SectionPoint from, SectionPoint to)
    {
        CArray<CDataUnit> outline;
        m_model.m_arHmqMb[wall].BuildOutline(from.first, from.second, to.first, to.second, outline);
        return outline;
    }
};

TEST_F(CutSlopeCapping, FaceWallsStandOnTheListedSteepLevels)
{
    // Three 1:1 levels of 8 m: a berm rising 0.2 between the first two is no level of its own.
    SetRows(kRightCutSlope, {{8, 8}, {2, 0.2}, {8, 8}, {2, 0}, {8, 8}});
    SetGround(kRight, {{0, 120}, {50, 120}});
    const Points bare = {{10, 100}, {18, 108}, {20, 108.2}, {28, 116.2}, {30, 116.2}, {33.8, 120}};
    for (const int notCounted : {1, 0}) {
        SCOPED_TRACE(notCounted);
        ResetSection();
        SetGround(kRight, {{0, 120}, {50, 120}});
        m_model.m_bCutWallNoVolume = notCounted;
        double x = 10;
        double y = 100;
        ASSERT_TRUE(m_model.CapCutSlope(0, kRight, x, y));
        EXPECT_NEAR(x, 33.8, 1e-9);
        EXPECT_NEAR(y, 120, 1e-9);
        EXPECT_NEAR(Section().m_OuterR.x, 33.8, 1e-9);
        EXPECT_EQ(Section().m_strCapReport[kRight], CString("挖边坡戴帽至地面线\r\n护面墙戴帽\r\n"));

        const CArray<CDataUnit> wallA = Outline(0, bare[0], bare[1]);
        const CArray<CDataUnit> wallB = Outline(1, bare[2], bare[3]);
        ASSERT_EQ(Section().m_arExtraLine.GetSize(), 2);
        for (int k = 0; k < 2; ++k) {
            const CHdm::CHdmx& line = Section().m_arExtraLine[k];
            Points closed = PointsOf(k == 0 ? wallA : wallB);
            closed.push_back(closed.front());
            EXPECT_EQ(line.m_strName, CString("横断面护面墙"));
            EXPECT_EQ(line.m_nKind, kRight);
            ExpectLine(line.m_arPts, closed);
        }
        if (notCounted) {
            ExpectLine(Section().m_arSideR, Points(bare.begin() + 1, bare.end()));
            EXPECT_TRUE(Section().m_arFaceWallR.IsEmpty());
        } else {
            Points side = PointsOf(wallA);
            side.push_back(bare[2]);
            const Points b = PointsOf(wallB);
            side.insert(side.end(), b.begin(), b.end());
            side.insert(side.end(), bare.begin() + 4, bare.end());
            ExpectLine(Section().m_arSideR, side);
            ExpectLine(Section().m_arFaceWallR, {bare[0], bare[1], bare[2], bare[3]});
        }
    }
}

TEST_F(CutSlopeCapping, CutSlopeControlsAndFailure)
{
    m_model.m_arHmqSet[1].RemoveAll();
    ExpectCapped(true, 100, {
        // A minimum of 1 met 0.4 above: the steep row before is lengthened to the ground.
        {"below the minimum height", {{4, 4}, {1, 2, 1, 4}}, {{0, 104.4}, {50, 104.4}},
         {{AtLevel(10, 100, 4, 4, 104.4), 104.4}}},
        {"a forced last row", {{4, 4, 0, 1}}, {{0, 120}, {50, 120}}, {{14, 104}}},
    }, "挖边坡戴帽至地面线\r\n");

    ResetSection();
    Section().m_OuterR = CDataUnit{1, 2};
    SetGround(kRight, {{0, 120}, {11, 120}});
    SetRows(kRightCutSlope, {{1, 1}, {4, 4}});
    m_model.m_nGroundExtendMode = 0;
    double x = 10;
    double y = 100;
    EXPECT_FALSE(m_model.CapCutSlope(0, kRight, x, y));
    EXPECT_EQ(Section().m_strCapError, CString("右挖边坡戴帽失败,地面线宽度不足，可尝试设置地面线延伸方式。"));
    ExpectLine(Section().m_arSideR, {{11, 101}, {15, 105}});
    EXPECT_EQ(Section().m_OuterR.x, 1);
}

} // namespace
