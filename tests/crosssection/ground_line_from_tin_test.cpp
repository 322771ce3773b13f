// A stake's ground line cut out of a terrain model: heights against the closed form of a planar
// model in every distance and height type, the point filter at its thresholds, stakes on the
// model's edge and off it, and models too small to hold a triangle.

#include "../alignment/cross_section_fixture.h"
#include "tin_models.h"

#include "crosssection/hdm.h"
#include "geometry/plane_geometry.h"
#include "platform/c_locale.h"

#include <cmath>
#include <vector>

namespace {

using tin_models::GroundGroup;
using tin_models::GroundGroups;

double SectionPlane(double x, double y)
{
    return 100.0 + 0.02 * x - 0.01 * y;
}

class GroundLineFromTin : public CrossSectionTest {
protected:
    void SetUp() override
    {
        CrossSectionTest::SetUp();
        m_hdm.SetDefaults();
        View().m_nDistanceDecimals = 6;
        View().m_nCoordDecimals = 6;
        View().m_nElevationDecimals = 6;
    }

    // A stake off the alignment, its plan position already known.
    static CZh Stake(double x, double y, double azimuth)
    {
        CZh stake;
        stake.x = x;
        stake.y = y;
        stake.azimuth = azimuth;
        stake.doneFlags = CZh::DonePlan;
        return stake;
    }

    int Cut(CZh stake, int distanceType = 0, int heightType = 0)
    {
        m_row.m_strStation = "K0+050";
        m_row.m_strCenterElev = m_row.m_strGroundL = m_row.m_strGroundR = "old";
        return m_hdm.GroundLineFromTin(0, distanceType, heightType, &stake, &m_row);
    }

    CHdm m_hdm;
    CHdm::CStrDmx m_row;
};

// Every group's point, rebuilt from its distance part, lies on the plane at the height its
// height part gives, whatever the types.
TEST_F(GroundLineFromTin, HeightsFollowThePlaneInEveryType)
{
    tin_models::BuildGrid(m_hdm.m_tin[0], 40, 40, 5.0, -100.0, -100.0, SectionPlane);
    m_hdm.m_dTinLineWidth = 30.0;
    const CZh stake = Stake(12.3, 4.7, 0.3);
    const double centre = SectionPlane(stake.x, stake.y);
    for (int distanceType : {0, 1, 2}) {
        for (int heightType : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "distance " << distanceType << " height " << heightType);
            ASSERT_EQ(Cut(stake, distanceType, heightType), 1);
            EXPECT_NEAR(atof_c(m_row.m_strCenterElev), centre, 1e-6);
            EXPECT_EQ(m_row.m_strStation, "K0+050");
            for (int left : {1, 0}) {
                const std::vector<GroundGroup> groups = GroundGroups(left ? m_row.m_strGroundL : m_row.m_strGroundR);
                ASSERT_GT(groups.size(), 5u);
                const double azimuth = stake.azimuth + (left ? -M_PI / 2 : M_PI / 2);
                double offset = 0.0;
                double previousZ = centre;
                for (const GroundGroup& group : groups) {
                    double x = 0.0, y = 0.0;
                    if (distanceType == 2) {
                        ASSERT_EQ(group.size(), 3u);
                        x = group[0];
                        y = group[1];
                        // The coordinates lie on the section line.
                        double along = 0.0, across = 0.0;
                        WorldToLocal(stake.x, stake.y, azimuth, x, y, &along, &across);
                        EXPECT_NEAR(across, 0.0, 1e-6);
                        EXPECT_GT(along, offset);
                        offset = along;
                    } else {
                        ASSERT_EQ(group.size(), 2u);
                        EXPECT_GT(group[0], 0.0);
                        offset = distanceType == 0 ? group[0] : offset + group[0];
                        PolarPoint(stake.x, stake.y, azimuth, offset, &x, &y);
                    }
                    const double h = group.back();
                    const double z = heightType == 0 ? centre + h : heightType == 1 ? previousZ + h : h;
                    // Six decimals a group, summed over up to thirty groups in the relative types.
                    EXPECT_NEAR(z, SectionPlane(x, y), 5e-5);
                    previousZ = z;
                }
                // The last crossing falls short of the half width.
                EXPECT_LT(offset, 30.0);
                EXPECT_GT(offset, 30.0 - 5.0 * std::sqrt(2.0));
            }
        }
    }
}

// Crossings 0.4 m apart: with a rise of 0.1 every other one is dropped and the next kept one is
// measured from the last kept point; a rise of 0.3 keeps all; crossings 0.5 m apart are kept.
// The stake lies on a grid row, so the crossings fall at each row and at each diagonal between.
TEST_F(GroundLineFromTin, FilterDropsOnlyPointsCloseInBothDistanceAndHeight)
{
    struct Case {
        double size;
        double rise;
        const char* right;
    };
    const Case cases[] = {
        {0.8, 0.25, "0.800000;0.200000|0.800000;0.200000|0.800000;0.200000"},
        {0.8, 0.75, "0.400000;0.300000|0.400000;0.300000|0.400000;0.300000|0.400000;0.300000|"
                    "0.400000;0.300000|0.400000;0.300000"},
        {1.0, 0.2, "0.500000;0.100000|0.500000;0.100000|0.500000;0.100000|0.500000;0.100000|"
                   "0.500000;0.100000|0.500000;0.100000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // Columns put the stake between two, rows at y = 0 and three squares on each side.
        tin_models::BuildGrid(m_hdm.m_tin[0], 4, 6, c.size, 50.0 - 2.5 * c.size, -3.0 * c.size,
                              [&](double, double y) { return 100.0 + c.rise * y; });
        ASSERT_EQ(Cut(Stake(50.0, 0.0, 0.0), 1, 1), 1);
        EXPECT_EQ(m_row.m_strGroundR, c.right);
    }
    // Without the filter every crossing is written.
    m_hdm.m_bTinLineFilter = 0;
    tin_models::BuildGrid(m_hdm.m_tin[0], 4, 6, 0.8, 48.0, -2.4, [](double, double y) { return 100.0 + 0.25 * y; });
    ASSERT_EQ(Cut(Stake(50.0, 0.0, 0.0), 0, 0), 1);
    EXPECT_EQ(m_row.m_strGroundR, "0.400000;0.100000|0.800000;0.200000|1.200000;0.300000|1.600000;0.400000|"
                                  "2.000000;0.500000|2.400000;0.600000");
}

TEST_F(GroundLineFromTin, StakeOnTheEdgeBuildsTheInnerSideOnly)
{
    tin_models::BuildGrid(m_hdm.m_tin[0], 10, 10, 5.0, 0.0, 0.0, SectionPlane);
    // Due north along the model's west edge: the left side lies off the model.
    ASSERT_EQ(Cut(Stake(22.0, 0.0, 0.0)), 1);
    EXPECT_NEAR(atof_c(m_row.m_strCenterElev), SectionPlane(22.0, 0.0), 1e-6);
    EXPECT_TRUE(m_row.m_strGroundL.IsEmpty());
    EXPECT_FALSE(m_row.m_strGroundR.IsEmpty());
    EXPECT_NE(m_row.m_strGroundR.Right(1), "|");

    // Off the model altogether: nothing, and the texts stay empty.
    EXPECT_EQ(Cut(Stake(22.0, -1.0, 0.0)), 0);
    EXPECT_TRUE(m_row.m_strCenterElev.IsEmpty());
    EXPECT_TRUE(m_row.m_strGroundL.IsEmpty());
    EXPECT_TRUE(m_row.m_strGroundR.IsEmpty());
}

TEST_F(GroundLineFromTin, ModelsWithoutTrianglesGiveNoLine)
{
    CTin& tin = m_hdm.m_tin[0];
    tin.Clear(0);
    tin.AddPoint(0.0, 0.0, 100.0);
    EXPECT_EQ(Cut(Stake(0.0, 0.0, 0.0)), 0);
    tin.AddPoint(10.0, 0.0, 101.0);
    EXPECT_EQ(Cut(Stake(5.0, 0.0, 0.0)), 0);
    EXPECT_TRUE(m_row.m_strCenterElev.IsEmpty());
}

// A stake known only by its station is placed on the alignment first; one beyond it is refused.
TEST_F(GroundLineFromTin, EvaluatesTheStakeWhereItsPlanIsMissing)
{
    StraightPlan(200.0);
    tin_models::BuildGrid(m_hdm.m_tin[0], 20, 20, 5.0, 0.0, -50.0, SectionPlane);
    CZh stake;
    stake.station = kOrigin + 50.0;
    ASSERT_EQ(m_hdm.GroundLineFromTin(0, 0, 0, &stake, &m_row), 1);
    EXPECT_NEAR(stake.x, 50.0, 1e-9);
    EXPECT_NEAR(atof_c(m_row.m_strCenterElev), SectionPlane(50.0, 0.0), 1e-6);
    const CHdm::CStrDmx evaluated = m_row;
    ASSERT_EQ(Cut(OnStraight(50.0)), 1);
    EXPECT_EQ(m_row.m_strGroundL, evaluated.m_strGroundL);
    EXPECT_EQ(m_row.m_strGroundR, evaluated.m_strGroundR);

    CZh beyond;
    beyond.station = kOrigin + 5000.0;
    EXPECT_EQ(m_hdm.GroundLineFromTin(0, 0, 0, &beyond, &m_row), 0);
    EXPECT_TRUE(m_row.m_strCenterElev.IsEmpty());
}

} // namespace
