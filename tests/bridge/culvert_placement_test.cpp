// Culvert bodies laid on the straight and the arc of a riro: corners, axis ends and structure
// points against plane geometry worked out by hand, and every fault in check order.

#include "culvert_line_fixture.h"

#include "geometry/plane_geometry.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kTol = 1e-6;
constexpr double kDeg = std::numbers::pi / 180.0;

class CulvertPlacementTest : public CulvertLineTest {
protected:
    static void ExpectAt(const CPtEx& point, double x, double y)
    {
        EXPECT_NEAR(point.x, x, kTol) << point.name;
        EXPECT_NEAR(point.y, y, kTol) << point.name;
    }

    // Signed distance of a point from the axis, positive to the front: towards azimuth A - 90
    // degrees, which leans towards the larger stations for every skew.
    static double FromAxis(const CQhBody& body, const CPtEx& point)
    {
        const double a = body.m_dAxisAzimuth;
        return (point.x - body.m_ptCenter.x) * std::sin(a) - (point.y - body.m_ptCenter.y) * std::cos(a);
    }
};

TEST_F(CulvertPlacementTest, SquareBodyOnTheStraight)
{
    CQhBody body = Body();
    ASSERT_EQ(body.ComputePlacement(), CString(""));
    EXPECT_EQ(body.m_bComputed, 1);
    EXPECT_EQ(body.m_strOpeningDirection, CString("斜交斜做"));
    EXPECT_NEAR(body.m_dAxisAzimuth, std::numbers::pi / 2, kTol);
    ExpectAt(body.m_ptCenter, 500, 0);
    EXPECT_EQ(body.m_ptCenter.name, CString("P"));
    EXPECT_EQ(body.m_ptCenter.code, CString("中心点"));
    ExpectAt(body.m_ptAxisEnds[0], 500, -5);
    ExpectAt(body.m_ptAxisEnds[1], 500, 7);
    // Back is the smaller station.
    const struct {
        const char* name;
        const char* code;
        double x, y;
    } corners[] = {{"ZT1", "左后", 497, -5}, {"ZT2", "右后", 497, 7}, {"ZT3", "左前", 503, -5},
                   {"ZT4", "右前", 503, 7}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(body.m_ptCorners[i].name, CString(corners[i].name));
        EXPECT_EQ(body.m_ptCorners[i].code, CString(corners[i].code));
        ExpectAt(body.m_ptCorners[i], corners[i].x, corners[i].y);
        // No elevations typed: level 0 everywhere.
        EXPECT_EQ(body.m_ptCorners[i].z, 0.0);
    }
}

TEST_F(CulvertPlacementTest, SkewedBodyKeepsItsSideLinesParallelToTheAxis)
{
    const struct {
        const char* angle;
        const char* opening;
        double skewDeg;
        double leftCapDeg;   // from the axis, 0 for a cap parallel to the riro
        double rightCapDeg;
    } cases[] = {
        {"60", "", 60, 0, 0},
        {"270", "", 90, 0, 0},  // read as 90
        {"60", "斜交正做", 60, 90, 90},
        {"60", "60;110", 60, 60, 110},
        {"60", "60", 60, 60, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.angle) + " / " + c.opening);
        CQhBody body = Body();
        body.m_strAngle = c.angle;
        body.m_strOpeningDirection = c.opening;
        body.m_strWidth = "2;3";
        ASSERT_EQ(body.ComputePlacement(), CString(""));
        const double axis = c.skewDeg * kDeg;
        EXPECT_NEAR(body.m_dAxisAzimuth, axis, kTol);
        // The caps: parallel to the riro (azimuth 0) or at the angle from the axis.
        const double left = c.leftCapDeg == 0 ? 0.0 : axis - c.leftCapDeg * kDeg;
        const double right = c.rightCapDeg == 0 ? 0.0 : axis - c.rightCapDeg * kDeg;
        const double capOf[4] = {left, right, left, right};
        for (int i = 0; i < 4; ++i) {
            const CPtEx& corner = body.m_ptCorners[i];
            const CPtEx& end = body.m_ptAxisEnds[i % 2];
            // Front corners 2 m ahead of the axis, back ones 3 m behind it.
            EXPECT_NEAR(FromAxis(body, corner), i < 2 ? -3.0 : 2.0, kTol) << corner.name;
            // Each corner lies on its end's cap line.
            const double dx = corner.x - end.x;
            const double dy = corner.y - end.y;
            EXPECT_NEAR(dx * std::sin(capOf[i]) - dy * std::cos(capOf[i]), 0.0, kTol) << corner.name;
        }
        ExpectAt(body.m_ptAxisEnds[0], 500 - 5 * std::cos(axis), -5 * std::sin(axis));
        ExpectAt(body.m_ptAxisEnds[1], 500 + 7 * std::cos(axis), 7 * std::sin(axis));
    }
}

TEST_F(CulvertPlacementTest, AxisOfASquareBodyOnTheArcRunsThroughTheArcCentre)
{
    // The arc starts where the tangent length R tan 30 falls short of JD1; its centre lies R to
    // the right of that point.
    const double zy = 1000 - 500 * std::tan(30 * kDeg);
    const double cx = zy;
    const double cy = 500;
    CQhBody body = Body();
    body.m_strCenterStation = FormatDouble(zy + 100, 9);
    ASSERT_EQ(body.ComputePlacement(), CString(""));
    const double phi = 100.0 / 500.0;
    ExpectAt(body.m_ptCenter, cx + 500 * std::sin(phi), cy - 500 * std::cos(phi));
    EXPECT_NEAR(body.m_dAxisAzimuth, phi + std::numbers::pi / 2, kTol);
    EXPECT_NEAR(std::hypot(body.m_ptAxisEnds[0].x - cx, body.m_ptAxisEnds[0].y - cy), 505, kTol);
    EXPECT_NEAR(std::hypot(body.m_ptAxisEnds[1].x - cx, body.m_ptAxisEnds[1].y - cy), 493, kTol);
}

TEST_F(CulvertPlacementTest, OffsetsLevelsAndStructureLines)
{
    CQhBody body = Body();
    body.m_strAngle = "60";
    body.m_strCenterOffset = "1";
    ASSERT_EQ(body.ComputePlacement(), CString(""));
    ExpectAt(body.m_ptCenter, 500 + 0.5, std::sqrt(3.0) / 2);
    body.m_strCenterOffset = "＊1";
    ASSERT_EQ(body.ComputePlacement(), CString(""));
    EXPECT_EQ(body.m_strCenterOffset, CString("*1"));
    ExpectAt(body.m_ptCenter, 500, 1);

    body = Body();
    body.m_strLeftElevation = "＊100.5";
    body.m_strRightElevation = "101";
    body.m_strEdgeLines = "墙身;QS1;0.5;-0.2|基础;JC1;1|";
    ASSERT_EQ(body.ComputePlacement(), CString(""));
    EXPECT_EQ(body.m_strLeftElevation, CString("*100.5"));
    const double grade = 0.5 / 12;
    EXPECT_NEAR(body.m_dAxisGrade, grade, 1e-12);
    EXPECT_NEAR(body.m_ptCenter.z, 100.5 + 5 * grade, 1e-12);
    // The left opening is level; the right corners follow the grade.
    for (int i : {0, 2})
        EXPECT_NEAR(body.m_ptCorners[i].z, 100.5, 1e-12);
    for (int i : {1, 3})
        EXPECT_NEAR(body.m_ptCorners[i].z, 101.0, 1e-12);
    EXPECT_NEAR(body.m_ptAxisEnds[0].z, 100.5, 1e-12);

    // The item of three fields is skipped.
    ASSERT_EQ(body.m_arrStructurePoints.GetSize(), 2);
    const CPtEx& left = body.m_arrStructurePoints[0];
    const CPtEx& right = body.m_arrStructurePoints[1];
    EXPECT_EQ(left.name, CString("QS1"));
    EXPECT_EQ(right.name, CString("QS2"));
    EXPECT_EQ(left.code, CString("墙身"));
    ExpectAt(left, 500.5, -5);
    ExpectAt(right, 500.5, 7);
    EXPECT_NEAR(left.z, 100.3, 1e-12);
    EXPECT_NEAR(right.z, 100.8, 1e-12);

    // The centre is the left end when the left length is 0.
    body = Body();
    body.m_strLeftLength = "0";
    body.m_strRightLength = "10";
    body.m_strWidth = "2；3";
    ASSERT_EQ(body.ComputePlacement(), CString(""));
    EXPECT_EQ(body.m_strWidth, CString("2;3"));
    ExpectAt(body.m_ptAxisEnds[0], 500, 0);
    ExpectAt(body.m_ptCorners[2], 502, 0);
    ExpectAt(body.m_ptCorners[0], 497, 0);
}

// The opening angles of a custom layout: each side's cap line at its angle from the axis, a
// corner 1/sin(angle) times its distance from the axis along it; an angle at 0 or within 1e-5
// rad of 180 degrees lays the cap along the axis and is refused (1/sin 180° put corners 1e16 m
// away).
TEST_F(CulvertPlacementTest, OpeningAnglesAlongTheAxisAreRefused)
{
    const struct {
        const char* opening;
        const char* fault;
        double leftDeg;  // the accepted angles, from the axis
        double rightDeg;
    } cases[] = {
        {"60;110", "", 60, 110},
        {"179.59", "", 179 + 59.0 / 60, 179 + 59.0 / 60},
        {"180", "斜交布置方式中所输入的左侧夹角不可为0或180度。", 0, 0},
        {"180;90", "斜交布置方式中所输入的左侧夹角不可为0或180度。", 0, 0},
        {"90;180", "斜交布置方式中所输入的右侧夹角不可为0或180度。", 0, 0},
        {"179.5959", "斜交布置方式中所输入的左侧夹角不可为0或180度。", 0, 0},
        {"0", "斜交布置方式中所输入的左侧夹角不可为0。", 0, 0},
        {";0", "斜交布置方式中所输入的右侧夹角不可为0。", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opening);
        CQhBody body = Body();
        body.m_strOpeningDirection = c.opening;
        body.m_strWidth = "2;3";
        ASSERT_EQ(body.ComputePlacement(), CString(c.fault));
        if (*c.fault)
            continue;
        const double axis = body.m_dAxisAzimuth;
        EXPECT_NEAR(body.m_dLeftOpening, NormalizedAngle(axis - c.leftDeg * kDeg), kTol);
        EXPECT_NEAR(body.m_dRightOpening, NormalizedAngle(axis - c.rightDeg * kDeg), kTol);
        // The front corners, 2 m ahead of the axis, lie 2/sin(angle) from their ends.
        const double sides[2] = {c.leftDeg, c.rightDeg};
        for (int side = 0; side < 2; ++side) {
            const CPtEx& corner = body.m_ptCorners[2 + side];
            const CPtEx& end = body.m_ptAxisEnds[side];
            const double expected = 2.0 / std::sin(sides[side] * kDeg);
            EXPECT_NEAR(std::hypot(corner.x - end.x, corner.y - end.y), expected, expected * 1e-9) << corner.name;
        }
    }
}

TEST_F(CulvertPlacementTest, FaultsInCheckOrder)
{
    AddChainBreak("800", "900");  // stations 800..900 do not exist
    const struct {
        CString CQhBody::*text;
        const char* value;
        const char* fault;
    } cases[] = {
        {&CQhBody::m_strCenterStation, "", "必须输入桩号"},
        {&CQhBody::m_strCenterStation, "850", "所输入的桩号不存在，请对照检查断链数据。"},
        {&CQhBody::m_strCenterStation, "5000", "所输入的桩号不在平面设计线范围内。"},
        {&CQhBody::m_strLeftElevation, "100", "左右高程应同时输入，或同时不输。不输则不计算高程"},
        {&CQhBody::m_strWidth, "", "宽度必须输入"},
        {&CQhBody::m_strWidth, "-1;1", "宽度必须大于0"},
        {&CQhBody::m_strRightLength, "-5", "所输入的左右长度不可为0。"},
        {&CQhBody::m_strAngle, "0", "所输入的夹角不可为0或180度。"},
        {&CQhBody::m_strAngle, "180", "所输入的夹角不可为0或180度。"},
        {&CQhBody::m_strAngle, "360", "所输入的夹角不可为0或180度。"},
        {&CQhBody::m_strOpeningDirection, "0;90", "斜交布置方式中所输入的左侧夹角不可为0。"},
        {&CQhBody::m_strOpeningDirection, "90;0", "斜交布置方式中所输入的右侧夹角不可为0。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        CQhBody body = Body();
        body.*c.text = c.value;
        body.m_bComputed = 1;
        EXPECT_EQ(body.ComputePlacement(), CString(c.fault));
        EXPECT_EQ(body.m_bComputed, 0);
        EXPECT_TRUE(std::isnan(body.m_ptCorners[0].x));
    }

    CQhBody body = Body();
    WholeLineModelTest::SetUp();  // a new project: no plan
    EXPECT_EQ(body.ComputePlacement(), CString("必须输入平面设计线数据"));
}

TEST_F(CulvertPlacementTest, CheckingStopsAtTheFirstFaultyBodyAndNamesItsRow)
{
    CQhData& data = View().m_QhData;
    for (int i = 0; i < 3; ++i)
        data.m_arrBody.Add(Body());
    data.m_arrBody[1].m_strCenterStation = "600";
    data.m_arrBody[1].m_strWidth.Empty();
    EXPECT_EQ(data.CheckBodies(), CString("小桥涵主体数据第2行，桩号:600，发现错误:宽度必须输入"));
    EXPECT_EQ(data.m_arrBody[0].m_bComputed, 1);
    EXPECT_EQ(data.m_arrBody[2].m_bComputed, 0);

    // A placed body is not placed again: its points stay as they were.
    data.m_arrBody[1].m_strWidth = "4";
    data.m_arrBody[0].m_ptCenter.x = 1.0;
    EXPECT_EQ(data.CheckBodies(), CString(""));
    EXPECT_EQ(data.m_arrBody[0].m_ptCenter.x, 1.0);
    EXPECT_EQ(data.m_arrBody[2].m_bComputed, 1);

    data.ClearComputed();
    EXPECT_EQ(data.m_arrBody[0].m_bComputed, 0);
    EXPECT_EQ(data.m_arrBody[1].m_strWidth, CString("4"));
}

} // namespace
