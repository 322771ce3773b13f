// Benches cut into steep ground under the fill of a side: treads of the set width and cross slope
// with vertical risers, the runs of steep ground they replace, and the area cut out.

#include "capping_fixture.h"

#include "geometry/plane_geometry.h"

#include <cmath>

namespace {

class Benching : public CappingTest {
protected:
    void SetUp() override
    {
        CappingTest::SetUp();
        m_model.m_bBenching = 1;
        m_model.m_dBenchMinSlope = 5.0;
        m_model.m_dBenchWidth = 2.0;
        m_model.m_dBenchSlope = 2.0;
        Section().m_nJoinR = 0;
    }
    // Ground falling from the centre by 2 m over run, then level; the fill's riro part runs level
    // at 101 to that run and its slope falls 1:1 beyond.
    void LayFill(double run)
    {
        SetGround(kRight, {{0, 100}, {run, 98}, {run + 14, 98}});
        SetLine(Section().m_arRiroR, {{0, 101}, {run, 101}});
        SetLine(Section().m_arSideR, {{run + 4, 97}});
    }
    static double ShoelaceArea(const Points& polygon)
    {
        double sum = 0.0;
        for (size_t k = 0; k < polygon.size(); ++k) {
            const auto& [x1, y1] = polygon[k];
            const auto& [x2, y2] = polygon[(k + 1) % polygon.size()];
            sum += x1 * y2 - x2 * y1;
        }
        return sum / 2.0;
    }
};

TEST_F(Benching, SteepGroundUnderFillBecomesTreadsWithRisers)
{
    LayFill(6.0);
    const double area = m_model.BenchSide(0, kRight);
    // Three treads 2 m wide on ground falling 1:3, each 2 % (0.04 m) lower at its inner end and
    // reached by a vertical step down from the ground.
    Points treads{{0, 100}};
    for (int k = 0; k < 3; ++k) {
        const double inner = 2.0 * k;
        const double outer = inner + 2.0;
        treads.emplace_back(inner, 100.0 - outer / 3.0 - 0.04);
        treads.emplace_back(outer, 100.0 - outer / 3.0);
    }
    Points expected{{0, 100}};
    expected.insert(expected.end(), treads.begin(), treads.end());
    expected.emplace_back(20, 98);
    ExpectLine(Section().m_arClearR, expected);

    Points polygon = treads;
    polygon.emplace_back(6, 98);
    polygon.emplace_back(0, 100);
    EXPECT_GT(area, 0.0);
    EXPECT_NEAR(area, ShoelaceArea(polygon), 1e-9);
    // Each tread cuts a triangle 2 m wide and (2/3 + 0.04) m deep at its inner end.
    EXPECT_NEAR(area, 3 * 0.5 * 2.0 * (2.0 / 3.0 + 0.04), 1e-9);
}

TEST_F(Benching, GroundFlatterThanTheLimitStaysAsItIs)
{
    LayFill(12.0);
    CArray<CDataUnit> before;
    before.Copy(Section().m_arClearR);
    EXPECT_EQ(m_model.BenchSide(0, kRight), 0.0);
    // The line gains only points on itself: the stretch's ends.
    for (double x = 0.0; x <= 26.0; x += 0.5) {
        double was = 0.0;
        double now = 0.0;
        int index = 0;
        CHdm::GetPolylineElevation(before, x, &was, &index, 0);
        CHdm::GetPolylineElevation(Section().m_arClearR, x, &now, &index, 0);
        EXPECT_NEAR(now, was, 1e-9) << x;
    }
}

TEST_F(Benching, NothingIsBenchedWhereItMustNotBe)
{
    const struct {
        const char* what;
        int benching;
        bool edited;
        const char* fault;
        int cut;
        double width;
    } cases[] = {
        {"benching off", 0, false, "", 0, 2.0},
        {"edited design line", 1, true, "", 0, 2.0},
        {"capping fault", 1, false, "失败", 0, 2.0},
        {"cut side", 1, false, "", 1, 2.0},
        // A bench needs a width to advance by; without one the ground is kept.
        {"no width", 1, false, "", 0, 0.0},
    };
    for (const auto& c : cases) {
        LayFill(6.0);
        if (c.cut)
            SetLine(Section().m_arRiroR, {{0, 95}, {6, 95}});
        m_model.m_bBenching = c.benching;
        m_model.m_dBenchWidth = c.width;
        m_model.m_arEditSjx.SetSize(1);
        m_model.m_arEditSjx[0].m_strDesignR = c.edited ? "1:1.5" : "";
        Section().m_nEditSjx = 0;
        Section().m_strCapError = c.fault;
        EXPECT_EQ(m_model.BenchSide(0, kRight), 0.0) << c.what;
        // Benching leaves repeated points, which the areas drop.
        CArray<CDataUnit> kept;
        for (const CDataUnit& p : Section().m_arClearR)
            if (kept.IsEmpty() || p.x != kept[kept.GetSize() - 1].x || p.y != kept[kept.GetSize() - 1].y)
                kept.Add(p);
        EXPECT_EQ(PointsOf(kept), (Points{{0, 100}, {6, 98}, {20, 98}})) << c.what;
    }
}

TEST_F(Benching, ALowRiserStaysWithinTheRunAndAHighOneEndsIt)
{
    const CDataUnit start{0, 100};
    const struct {
        double riser;
        int runs;
    } cases[] = {{0.5, 1}, {1.5, 2}};
    for (const auto& c : cases) {
        const double foot = 99 - c.riser;
        const CArray<CDataUnit> ground = LineOf({{0, 100}, {3, 99}, {3, foot}, {6, foot - 1}});
        const CDataUnit end{6, foot - 1};
        CArray<CDataUnit> bench;
        const double area = m_model.BenchFillStretch(0, 2, start, end, ground, bench);
        // The same ground benched as one run, or as two with the riser's foot between them.
        CArray<CDataUnit> expected;
        double expectedArea = 0.0;
        if (c.runs == 1) {
            expectedArea = m_model.BuildBenchSteps(ground, expected);
        } else {
            expectedArea = m_model.BuildBenchSteps(LineOf({{0, 100}, {3, 99}, {3, foot}}), expected);
            expected.Add(CDataUnit{3, foot});
            expectedArea += m_model.BuildBenchSteps(LineOf({{3, foot}, {6, foot - 1}}), expected);
        }
        EXPECT_EQ(PointsOf(bench), PointsOf(expected)) << c.riser;
        EXPECT_NEAR(area, expectedArea, 1e-12) << c.riser;
        EXPECT_GT(area, 0.0);
    }
}

} // namespace
