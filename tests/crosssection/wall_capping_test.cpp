// Retaining walls capped into one side of a hand-laid section: the walls of a fill side (shoulder,
// embankment and toe walls) and the cutting wall of a cut side, their outlines in the wall line,
// how the design line runs round or along them, and their refusals.

#include "capping_fixture.h"

namespace {

CHdm::CDqMb MakeWall(const char* type, const Points& vectors, int exposedSegment = -1, double exposedX = 0,
                     double exposedY = 0, double fillHeight = 0)
{
    CHdm::CDqMb wall;
    wall.m_strType = type;
    for (const auto& [x, y] : vectors)
        wall.m_arrOutline.Add(CDataUnit{x, y});
    wall.m_nExposedSegment = exposedSegment;
    wall.m_dExposedX = exposedX;
    wall.m_dExposedY = exposedY;
    wall.m_dFillHeight = fillHeight;
    return wall;
}

// The outline's corners from (x, y).
Points WallCorners(const CHdm::CDqMb& wall, double x, double y)
{
    Points corners = {{x, y}};
    for (const CDataUnit& v : wall.m_arrOutline) {
        x += v.x;
        y += v.y;
        corners.emplace_back(x, y);
    }
    return corners;
}

const Points kBox = {{0, -4}, {4, 0}, {0, 4}, {-4, 0}};

class WallCapping : public CappingTest {
protected:
    // Walls count whole in the quantities and stand in the ground unless a test says otherwise.
    void SetUp() override
    {
        CappingTest::SetUp();
        m_model.m_bFillWallNoBuriedVolume = 0;
        m_model.m_bCutWallNoVolume = 0;
        m_model.m_bCutWallAboveGround = 0;
    }
    CString Station() { return m_line.FormatStation(500, 1, -100); }
};

TEST_F(WallCapping, AnEmbankmentWallStandsWhereTheSlopeHasFallenByItsFillHeight)
{
    SetGround(kRight, {{0, 100}, {50, 100}});
    AddTemplateRow(kRightFillSlope, 0, {{12, -8}});
    CHdm::CDqMb wall = MakeWall("路堤墙", {{0, -3}, {2, 0}, {-1, 3}, {-1, 0}}, -1, 0, 0, 3);
    double x = 10;
    double y = 105;
    ASSERT_TRUE(m_model.CapFillWall(0, kRight, &wall, x, y));

    // 3 below the start on the 1:1.5 row, 4.5 out.
    const Points w = WallCorners(wall, 10 + 1.5 * 3, 105 - 3);
    // Back from the outline's end, segment 2 is the first to meet the ground.
    const SectionPoint h{w[2].first + (w[3].first - w[2].first) * (100 - w[2].second) / 3.0, 100};
    ExpectLine(Section().m_arWallR, w);
    ExpectLine(Section().m_arSideR, {w[0], w[0], w[1], w[2], h});
    ExpectLine(Section().m_arFaceWallR, {w[0], w[4], w[3], h});
    EXPECT_NEAR(x, h.first, 1e-9);
    EXPECT_NEAR(Section().m_OuterR.x, h.first, 1e-9);
    EXPECT_NEAR(Section().m_OuterR.y, 100, 1e-9);
    EXPECT_EQ(Section().m_nWallKindR, 3);
    EXPECT_EQ(Section().m_strCapReport[kRight], CString("填边坡戴帽至路堤墙填土高度:3\r\n路堤墙戴帽\r\n"));

    // A template that stops falling never reaches the fill height.
    ResetSection();
    SetGround(kRight, {{0, 100}, {50, 100}});
    m_model.m_arMb[kRightFillSlope][0].m_arDesignPts[0] = CDataUnit{4, 0};
    x = 10;
    y = 105;
    EXPECT_FALSE(m_model.CapFillWall(0, kRight, &wall, x, y));
    EXPECT_EQ(Section().m_strCapError,
              Station() + "右侧设置了路堤挡墙，指定有填土高度，但相应的填方边坡模板无法达到该填土高度，请检查相应的填方边坡模"
                          "板设置。");
}

TEST_F(WallCapping, AToeWallEndsTheSlopeSoThatItsExposedPointIsOnTheGround)
{
    SetGround(kRight, {{0, 100}, {50, 100}});
    AddTemplateRow(kRightFillSlope, 0, {{12, -8}});
    // Exposed 1.5 down and 1 out, at the end of the first segment.
    CHdm::CDqMb wall = MakeWall("护脚墙", {{1, -1.5}, {0, -1}, {-1.5, 0}, {0.5, 2.5}}, 0, 1, -1.5);
    double x = 10;
    double y = 105;
    ASSERT_TRUE(m_model.CapFillWall(0, kRight, &wall, x, y));

    // The 1:1.5 slope from the start moved by the exposed offset meets the ground at 100.
    const double groundX = 10 + 1 + 1.5 * (105 - 1.5 - 100);
    const SectionPoint top{groundX - 1, 101.5};
    const Points w = WallCorners(wall, top.first, top.second);
    ExpectLine(Section().m_arWallR, w);
    ExpectLine(Section().m_arSideR, {top, w[0], {groundX, 100}});
    ExpectLine(Section().m_arFaceWallR, {top, w[4], w[3], w[2], w[1], {groundX, 100}});
    EXPECT_NEAR(x, groundX, 1e-9);
    EXPECT_NEAR(y, 100, 1e-9);
    EXPECT_EQ(Section().m_nWallKindR, 4);
    EXPECT_EQ(Section().m_strCapReport[kRight], CString("填边坡戴帽至护脚墙\r\n护脚墙戴帽至外露高度:-1.5\r\n"));
}

TEST_F(WallCapping, AWallWhoseBuriedPartIsNotCountedLetsTheGroundTakeOver)
{
    m_model.m_bFillWallNoBuriedVolume = 1;
    SetGround(kRight, {{0, 100}, {15, 100}, {16, 101}, {17, 100}, {50, 100}});
    CHdm::CDqMb wall = MakeWall("路肩墙", kBox);
    double x = 14;
    double y = 102;
    ASSERT_TRUE(m_model.CapFillWall(0, kRight, &wall, x, y));
    const Points w = WallCorners(wall, 14, 102);
    // Down the wall to the ground, along it to the wall's far side.
    ExpectLine(Section().m_arSideR, {w[0], {14, 100}, {15, 100}, {16, 101}, {17, 100}, {18, 100}});
    ExpectLine(Section().m_arFaceWallR, {w[4], w[3], {18, 100}});
    EXPECT_NEAR(x, 18, 1e-9);
    EXPECT_EQ(Section().m_nWallKindR, 2);
    EXPECT_EQ(Section().m_strCapReport[kRight], CString("路肩墙戴帽\r\n"));
}

TEST_F(WallCapping, AWallMustNeitherHangNorLieWhollyBuried)
{
    SetGround(kRight, {{0, 100}, {50, 100}});
    CHdm::CDqMb wall = MakeWall("路肩墙", kBox);
    const struct {
        const char* what;
        int buriedNotCounted;
        double y;
        const char* error;
    } cases[] = {
        {"hanging, buried part not counted", 1, 110, "右侧挡墙不可悬空。高度设置有误或应设置外露高度。"},
        {"hanging", 0, 110, "右侧挡墙不可悬空或全埋在地面线下，高度设置有误或应设置外露高度。"},
        {"buried", 0, 90, "右侧挡墙不可悬空或全埋在地面线下，高度设置有误或应设置外露高度。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetSection();
        SetGround(kRight, {{0, 100}, {50, 100}});
        Section().m_strCapError = "earlier";
        m_model.m_bFillWallNoBuriedVolume = c.buriedNotCounted;
        double x = 14;
        double y = c.y;
        EXPECT_FALSE(m_model.CapFillWall(0, kRight, &wall, x, y));
        EXPECT_EQ(Section().m_strCapError, Station() + c.error);
    }

    // Wholly buried with its buried part not counted, the wall ends where it stands.
    ResetSection();
    SetGround(kRight, {{0, 100}, {50, 100}});
    m_model.m_bFillWallNoBuriedVolume = 1;
    double x = 14;
    double y = 90;
    ASSERT_TRUE(m_model.CapFillWall(0, kRight, &wall, x, y));
    EXPECT_TRUE(Section().m_arSideR.IsEmpty());
    EXPECT_EQ(Section().m_OuterR.y, 90);
}

TEST_F(WallCapping, AWallOfTheWrongKindForTheSideIsRefused)
{
    SetGround(kRight, {{0, 100}, {50, 100}});
    double x = 14;
    double y = 102;
    EXPECT_TRUE(m_model.CapFillWall(0, kRight, nullptr, x, y));
    EXPECT_TRUE(m_model.CapCuttingWall(0, kRight, nullptr, x, y));

    CHdm::CDqMb cutting = MakeWall("路堑墙", kBox, 0);
    Section().m_strCapError = "earlier";
    EXPECT_FALSE(m_model.CapFillWall(0, kLeft, &cutting, x, y));
    EXPECT_EQ(Section().m_strCapError, CString("左侧挡墙戴帽失败，填方挡墙类型不可为路堑墙"));

    // The log does not claim a cutting wall that was refused.
    CHdm::CDqMb fill = MakeWall("路堤墙", kBox);
    EXPECT_FALSE(m_model.CapCuttingWall(0, kRight, &fill, x, y));
    EXPECT_EQ(Section().m_strCapError, CString("右侧挡墙戴帽失败，挖方挡墙类型必须为路堑墙"));
    EXPECT_TRUE(Section().m_strCapReport[kRight].IsEmpty());
    EXPECT_TRUE(Section().m_arWallR.IsEmpty());
}

TEST_F(WallCapping, ACuttingWallIsExcavatedRoundOrFollowedAlongItsFace)
{
    // Foot, heel, top back corner (the highest, exposed point), top front corner.
    const CHdm::CDqMb wall = MakeWall("路堑墙", {{1.5, 0}, {0, 4}, {-1, 0}, {-0.5, -4}}, 2, 1.5, 4);
    const Points w = WallCorners(wall, 10, 100);
    const struct {
        const char* what;
        int notCounted;
        int aboveGround;
        double ground;
        Points side;
        Points surface;
    } cases[] = {
        {"round the wall", 0, 0, 105, {w[1], w[2]}, {w[4], w[3]}},
        {"round the wall up to the lower ground", 0, 1, 103, {w[1], {11.5, 103}}, {w[4], w[3]}},
        {"along its face, all buried", 1, 0, 105, {w[4], w[3], w[2]}, {w[4], w[3], w[2]}},
        {"along its face to the ground, then back round", 1, 0, 102,
         {w[4], {10.25, 102}, {11.5, 102}, w[2], w[2]}, {w[4], w[3], w[2]}},
        {"along its face to the ground, standing above it", 1, 1, 102, {w[4], {10.25, 102}, {11.5, 102}},
         {w[4], w[3], w[2]}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetSection();
        SetGround(kRight, {{0, c.ground}, {50, c.ground}});
        m_model.m_bCutWallNoVolume = c.notCounted;
        m_model.m_bCutWallAboveGround = c.aboveGround;
        CHdm::CDqMb placed = wall;
        double x = 10;
        double y = 100;
        ASSERT_TRUE(m_model.CapCuttingWall(0, kRight, &placed, x, y));
        ExpectLine(Section().m_arWallR, w);
        ExpectLine(Section().m_arSideR, c.side);
        ExpectLine(Section().m_arFaceWallR, c.surface);
        const auto& end = c.side.back();
        EXPECT_NEAR(x, end.first, 1e-9);
        EXPECT_NEAR(y, end.second, 1e-9);
        EXPECT_NEAR(Section().m_OuterR.y, end.second, 1e-9);
        EXPECT_EQ(Section().m_nWallKindR, -1);
        EXPECT_EQ(Section().m_strCapReport[kRight], CString("路堑墙戴帽\r\n"));
    }
}

} // namespace
