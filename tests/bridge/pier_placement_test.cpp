// Piers laid on the straight and the arc of a riro: centre and axis azimuths against the line
// azimuth worked out by hand, short names, the reach past the line's end, and every fault.

#include "culvert_line_fixture.h"

#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "geometry/plane_geometry.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double kPierTol = 1e-7;
constexpr double kPierDegree = std::numbers::pi / 180.0;
// The arc of radius 500 turning 60 degrees starts 500·tan 30° before JD1 at K0+1000.
const double kArcStart = 1000.0 - 500.0 * std::tan(30 * kPierDegree);

class PierPlacementTest : public CulvertLineTest {
protected:
    void SetUp() override
    {
        CulvertLineTest::SetUp();
        g_pBridge = &m_bridges;
        ASSERT_GT(View().GetPlanElementCount(), 0);
    }

    void TearDown() override
    {
        g_pBridge = nullptr;
        CulvertLineTest::TearDown();
    }

    static CBridge::CQlDt Pier(const char* station, const char* centre, const char* structure = "")
    {
        CBridge::CQlDt pier;
        pier.m_strName = "1#墩";
        pier.m_strStation = station;
        pier.m_strCenter = centre;
        pier.m_strJg = structure;
        return pier;
    }

    // Continuous station of the line's end.
    double LineEnd()
    {
        const CArray<CPmZdView::CPmElement>& chain = View().m_arrPmElement;
        return chain[chain.GetSize() - 1].m_dStartMileage;
    }

    CBridge m_bridges;
};

// The difference of two azimuths, as a signed angle within half a turn.
double Turn(double from, double to)
{
    return std::remainder(to - from, 2 * std::numbers::pi);
}

TEST_F(PierPlacementTest, CentreAndAxesOnTheStraightAndOnTheArc)
{
    struct Line {
        const char* station;
        double x, y, azimuth;   // the line point and azimuth, by hand
    };
    const double arcTurn = (1000.0 - kArcStart) / 500.0;
    // On the arc the centre of curvature lies 500 m to the right of the arc's start.
    const double cx = kArcStart, cy = 500.0;
    const Line lines[] = {
        {"300", 300.0, 0.0, 0.0},
        {"1000", cx + 500.0 * std::sin(arcTurn), cy - 500.0 * std::cos(arcTurn), arcTurn},
    };
    struct Case {
        const char* centre;
        double transverse;    // from the line azimuth, degrees
        double longitudinal;  // from the line azimuth, degrees
        double offsetTurn;    // direction of the offset from the line azimuth, degrees
        double offset;
    };
    const Case cases[] = {
        {"斜向偏移;0;夹角;90;夹角;90", 90, 0, 0, 0},
        {"", 90, 0, 0, 0},
        {"垂直偏移;2;夹角;60;夹角;90", 60, -30, 90, 2},
        {"斜向偏移;2;夹角;60;夹角;90", 60, -30, 60, 2},
        {";-2;夹角;60;夹角;45", 60, 15, 60, -2},
        {"斜向偏移;0.000001;夹角;60;夹角;90", 60, -30, 0, 0},
        {"垂直偏移;1;夹角;;平行中线;45", 90, 0, 90, 1},
        {"斜向偏移;0;夹角;240;夹角;270", 60, -30, 0, 0},   // both reduced by 180 degrees
    };
    for (const Line& line : lines) {
        for (const Case& c : cases) {
            CBridge::CQlDt pier = Pier(line.station, c.centre);
            ASSERT_EQ(pier.ComputePlacement(), "") << c.centre;
            const double alpha = pier.m_zh.azimuth;
            EXPECT_NEAR(alpha, line.azimuth, kPierTol);
            EXPECT_NEAR(pier.m_zh.x, line.x, 1e-6);
            EXPECT_NEAR(pier.m_zh.y, line.y, 1e-6);
            EXPECT_NEAR(pier.m_dHzAzimuth - alpha, c.transverse * kPierDegree, kPierTol) << c.centre;
            EXPECT_NEAR(Turn(alpha, pier.m_dZzAzimuth), c.longitudinal * kPierDegree, kPierTol) << c.centre;
            const double direction = alpha + c.offsetTurn * kPierDegree;
            EXPECT_NEAR(pier.m_dCenterX, line.x + c.offset * std::cos(direction), 1e-6) << c.centre;
            EXPECT_NEAR(pier.m_dCenterY, line.y + c.offset * std::sin(direction), 1e-6) << c.centre;
        }
    }
    CBridge::CQlDt pier = Pier("300", ";1.5");
    ASSERT_EQ(pier.ComputePlacement(), "");
    EXPECT_EQ(pier.m_strOffsetMode, "斜向偏移");
    EXPECT_EQ(pier.m_dOffset, 1.5);
    EXPECT_EQ(pier.m_strDtNo, "1");
}

TEST_F(PierPlacementTest, AzimuthsPointTheAxesRightAndForward)
{
    struct Case {
        const char* centre;
        double transverse;    // azimuth, degrees
        double longitudinal;
    };
    // On the straight the line runs north (azimuth 0).
    const Case cases[] = {
        {"斜向偏移;0;方位角;70;方位角;340", 70, 340},
        {"斜向偏移;0;方位角;250;方位角;160", 70, 340},   // both turned round
        {"斜向偏移;0;方位角;90;平行中线;", 90, 0},
        {"斜向偏移;0;方位角;135.3020;夹角;90", 135 + 30 / 60.0 + 20 / 3600.0, 45 + 30 / 60.0 + 20 / 3600.0},
    };
    for (const Case& c : cases) {
        CBridge::CQlDt pier = Pier("300", c.centre);
        ASSERT_EQ(pier.ComputePlacement(), "") << c.centre;
        EXPECT_NEAR(pier.m_dHzAzimuth, c.transverse * kPierDegree, kPierTol) << c.centre;
        EXPECT_NEAR(NormalizedAngle(pier.m_dZzAzimuth), c.longitudinal * kPierDegree, kPierTol) << c.centre;
    }
}

TEST_F(PierPlacementTest, ShortNamesOfThePierPoints)
{
    const struct {
        const char* name;
        const char* shortName;
    } cases[] = {{"3#墩", "3"}, {"12号台", "12"}, {"#1", "#1"}, {"P1", "P1"}, {"A号#", "A号"}};
    for (const auto& c : cases) {
        CBridge::CQlDt pier = Pier("300", "");
        pier.m_strName = c.name;
        ASSERT_EQ(pier.ComputePlacement(), "");
        EXPECT_EQ(pier.m_strDtNo, c.shortName) << c.name;
    }
}

TEST_F(PierPlacementTest, FaultsInTheOrderOfTheSteps)
{
    AddChainBreak("800", "900");   // stations 800..900 do not exist
    CBridge::CQlJg emptyTemplate;
    emptyTemplate.m_strMbName = "空模板";
    emptyTemplate.m_strPart = "承台";
    emptyTemplate.m_strForm = "四边形";
    m_bridges.m_aJgMb.Add(emptyTemplate);
    struct Case {
        const char* station;
        const char* centre;
        const char* structure;
        const char* fault;
    };
    const Case cases[] = {
        {"850", "", "", "墩台桩号不存在"},
        {"5000", "", "", "墩台桩号超出线路范围"},
        {"300", ";;夹角;0", "", "墩台横轴夹角不可太小"},
        {"300", ";;夹角;181", "", "墩台横轴夹角不可太小"},
        {"300", ";;夹角;180", "", "墩台横轴夹角不可太小"},
        {"300", ";;夹角;abc", "", "墩台横轴夹角不可太小"},
        {"300", ";;夹角;90;夹角;5", "", "墩台纵轴夹角不可太小"},
        {"300", ";;;;;0", "", "墩台纵轴夹角不可太小"},
        {"300", "", "XX桥1#墩", "桥梁墩台数据中桥梁结构模板( 名称：XX桥1#墩 )不存在，请重新选择模板或直接录入数据。"},
        {"300", "", "桩基圆形|1;0;0;1", "桥梁墩台数据中桥梁结构数据有误。"},
        {"300", "", "桩基;圆角形|1;0;0;2;2", "桥梁墩台数据中桥梁结构数据有误。"},
        {"300", "", "空模板", "桥梁墩台数据中桥梁结构模板数据有误。"},
    };
    for (const Case& c : cases) {
        CBridge::CQlDt pier = Pier(c.station, c.centre, c.structure);
        EXPECT_EQ(pier.ComputePlacement(), c.fault) << c.station << " " << c.centre << " " << c.structure;
    }

    // What the steps before a fault worked out stays.
    CBridge::CQlDt pier = Pier("300", "垂直偏移;2;夹角;90;夹角;0");
    pier.m_strName = "7#墩";
    EXPECT_EQ(pier.ComputePlacement(), "墩台纵轴夹角不可太小");
    EXPECT_EQ(pier.m_strDtNo, "7");
    EXPECT_EQ(pier.m_strOffsetMode, "垂直偏移");
    EXPECT_NEAR(pier.m_dHzAzimuth, 90 * kPierDegree, kPierTol);
    EXPECT_NEAR(pier.m_zh.x, 300, 1e-6);
}

TEST_F(PierPlacementTest, StructuresAreRebuiltFromTheText)
{
    CBridge::CQlDt pier = Pier("300", "", "示例公路桥墩");
    ASSERT_EQ(pier.ComputePlacement(), "");
    std::vector<int> units;
    for (const CBridge::CQlJg& component : pier.m_aJg)
        units.push_back(component.m_aUnit.GetSize());
    EXPECT_EQ(units, (std::vector<int>{2, 2, 1, 2, 1, 8}));
    EXPECT_EQ(pier.m_aJg[0].m_aUnit[1].m_ptCenter.name, "*Z2");

    // An empty station unsets the station and keeps the components; so does an empty structure.
    pier.m_strStation.Empty();
    ASSERT_EQ(pier.ComputePlacement(), "");
    EXPECT_FALSE(pier.m_zh.HasStation());
    EXPECT_EQ(pier.m_aJg.GetSize(), 6);
    pier.m_strStation = "300";
    pier.m_strJg.Empty();
    ASSERT_EQ(pier.ComputePlacement(), "");
    EXPECT_EQ(pier.m_aJg.GetSize(), 6);

    pier.m_strJg = "桩基;圆形|1;0;0;1.5";
    ASSERT_EQ(pier.ComputePlacement(), "");
    ASSERT_EQ(pier.m_aJg.GetSize(), 1);
    EXPECT_EQ(pier.m_aJg[0].m_aUnit[0].m_strSizeText, "D1.5");
}

TEST_F(PierPlacementTest, StationsJustPastTheEndLieOnTheEndTangent)
{
    const double end = LineEnd() - kOrigin;
    // The line ends at JD2 = JD1 + 1000 m at azimuth 60 degrees, JD1 being (1000, 0).
    const double endX = 1000.0 + 1000.0 * std::cos(60 * kPierDegree);
    const double endY = 1000.0 * std::sin(60 * kPierDegree);
    const double reach = View().m_dBackCalcExtension - 1.0;
    CBridge::CQlDt pier = Pier(FormatDouble(end + reach, 6), "垂直偏移;3");
    ASSERT_EQ(pier.ComputePlacement(), "");
    EXPECT_NEAR(pier.m_zh.x, endX + reach * std::cos(60 * kPierDegree), 1e-6);
    EXPECT_NEAR(pier.m_zh.y, endY + reach * std::sin(60 * kPierDegree), 1e-6);
    EXPECT_NEAR(pier.m_dCenterX, pier.m_zh.x + 3 * std::cos(150 * kPierDegree), 1e-6);
    EXPECT_NEAR(pier.m_dCenterY, pier.m_zh.y + 3 * std::sin(150 * kPierDegree), 1e-6);

    pier.m_strStation = FormatDouble(end + View().m_dBackCalcExtension + 0.01, 6);
    EXPECT_EQ(pier.ComputePlacement(), "墩台桩号超出线路范围");
}

} // namespace
