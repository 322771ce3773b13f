// The cut and fill areas of capped sections: the region walk between a ground and a design line
// against exact integrals, the whole section's lines, the widening of an old riro, intercepting
// ditches, over-fill and topsoil.

#include "capping_fixture.h"

#include "crosssection/section_lines.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {

// The plain TEST bodies below are not fixture members, so they reach the fixture's static line
// builder through this pointer.
constexpr auto AreaLine = &CappingTest::LineOf;

// The ground is level at 100 and the design lines lie within offsets -10 to 10, so the expected
// areas are rectangles and triangles. Crossing twice: the first segment climbs from 98 to 102 over
// 5 m and meets the ground halfway, giving a cut and a fill triangle of 2.5 x 2 / 2 = 2.5 on that
// side. The other side mirrors it, and the flat middle adds 10 x 2 = 20 of fill.
TEST(CutFillArea, RegionsBetweenGroundAndDesign)
{
    const CArray<CDataUnit> level = AreaLine({{-20, 100}, {20, 100}});
    const struct {
        const char* what;
        Points design;
        double cut;
        double fill;
    } cases[] = {
        {"2 m below", {{-10, 98}, {10, 98}}, 40, 0},
        {"2 m above", {{-10, 102}, {10, 102}}, 0, 40},
        {"crossing once in the middle", {{-10, 99}, {10, 101}}, 5, 5},
        // The crossing found again on the next segment is the region's start, not a new region.
        {"touching at a vertex", {{-10, 98}, {0, 100}, {10, 98}}, 20, 0},
        {"ending on its last crossing", {{-10, 98}, {0, 100}}, 10, 0},
        {"crossing twice", {{-10, 98}, {-5, 102}, {5, 102}, {10, 98}}, 2 * 2.5, 2 * 2.5 + 20},
    };
    for (const auto& c : cases) {
        // Both areas start at -1, so an expected 0 shows that the call wrote the result itself.
        double fill = -1.0;
        double cut = -1.0;
        EXPECT_EQ(CHdm::ComputeCutFillArea(level, AreaLine(c.design), fill, cut), 1) << c.what;
        EXPECT_NEAR(cut, c.cut, 1e-9) << c.what;
        EXPECT_NEAR(fill, c.fill, 1e-9) << c.what;
    }

    // Beyond the ground line its end elevation holds; too short a ground line gives none.
    double fill = -1.0;
    double cut = -1.0;
    // The ground covers only half of the design's 20 m. Holding its end elevation of 100 out to
    // both design ends gives 20 x 2 = 40, where the shared stretch alone would give 20.
    EXPECT_EQ(CHdm::ComputeCutFillArea(AreaLine({{-5, 100}, {5, 100}}), AreaLine({{-10, 98}, {10, 98}}), fill, cut), 1);
    EXPECT_NEAR(cut, 40.0, 1e-9);
    EXPECT_EQ(CHdm::ComputeCutFillArea(AreaLine({{0, 100}}), AreaLine({{-10, 98}, {10, 98}}), fill, cut), 0);
    // A design of one point bounds no area, so this counts as success with zero areas even though
    // the ground is empty.
    EXPECT_EQ(CHdm::ComputeCutFillArea(CArray<CDataUnit>(), AreaLine({{-10, 98}}), fill, cut), 1);
    EXPECT_EQ(fill + cut, 0.0);
}

// Elevation of a line with rising offsets at x inside it.
double ElevationAt(const CArray<CDataUnit>& line, double x)
{
    // The line needs at least two points. The search stops at the last segment, and an x equal to
    // a vertex takes the segment that ends there, so both design ends can be asked for.
    int k = 1;
    while (k < line.GetSize() - 1 && line[k].x < x)
        ++k;
    const CDataUnit& a = line[k - 1];
    const CDataUnit& b = line[k];
    return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
}

// The difference of two polylines is linear between neighbouring breaks, so once its sign changes
// are breaks too, the trapezoids summed here are exact and can serve as the reference for the
// walk.
TEST(CutFillArea, EqualsTheExactIntegralsOverRandomLines)
{
    // The fixed seed repeats the same sequence of lines on each run with the same library, so a
    // failure can be reproduced by its index.
    std::mt19937 random(85);
    std::uniform_real_distribution<double> elevation(95.0, 105.0);
    auto randomLine = [&](double from, double to, int n) {
        // Both ends go in first, so the line spans exactly from..to. The loop adds n - 2 inner
        // offsets, and sorting makes them rise as ElevationAt requires.
        std::vector<double> xs{from, to};
        std::uniform_real_distribution<double> offset(from, to);
        for (int k = 2; k < n; ++k)
            xs.push_back(offset(random));
        std::sort(xs.begin(), xs.end());
        CArray<CDataUnit> line;
        for (double x : xs)
            line.Add(CDataUnit{x, elevation(random)});
        return line;
    };
    int tested = 0;
    // A rejected pair does not raise the count, so 200 pairs really are compared.
    while (tested < 200) {
        const CArray<CDataUnit> ground = randomLine(-30.0, 30.0, 25);
        const CArray<CDataUnit> design = randomLine(-20.0, 20.0, 12);
        // Breaks of the difference: the vertices of both lines and the crossings between them.
        std::vector<double> breaks;
        for (const CDataUnit& p : design)
            breaks.push_back(p.x);
        // Ground vertices outside the design's span bound no area, and the design's own ends are
        // already in the list.
        for (const CDataUnit& p : ground)
            if (p.x > design[0].x && p.x < design[design.GetSize() - 1].x)
                breaks.push_back(p.x);
        std::sort(breaks.begin(), breaks.end());
        std::vector<double> crossings;
        const size_t vertices = breaks.size();
        for (size_t k = 0; k + 1 < vertices; ++k) {
            // Ground minus design: positive is cut, negative is fill.
            const double d0 = ElevationAt(ground, breaks[k]) - ElevationAt(design, breaks[k]);
            const double d1 = ElevationAt(ground, breaks[k + 1]) - ElevationAt(design, breaks[k + 1]);
            // Zero counts as not negative, so a touch from above adds no crossing. The fraction d0
            // / (d0 - d1) places the zero: 3 and -1 give 0.75 of the way.
            if ((d0 < 0.0) != (d1 < 0.0))
                crossings.push_back(breaks[k] + (breaks[k + 1] - breaks[k]) * d0 / (d0 - d1));
        }
        // Crossings closer than 0.01 to each other or to the design's ends are merged by the walk.
        std::vector<double> events = crossings;
        events.push_back(design[0].x);
        events.push_back(design[design.GetSize() - 1].x);
        std::sort(events.begin(), events.end());
        bool close = false;
        // The limit is twice the merging distance, so no accepted pair comes near the case where
        // walk and integral may differ.
        for (size_t k = 0; k + 1 < events.size(); ++k)
            close = close || events[k + 1] - events[k] < 0.02;
        if (close)
            continue;
        // With the crossings inserted no interval changes sign, which the clamping below relies
        // on. Differences of 2 and -2 over 4 m taken as one piece would give a cut of 4 instead of
        // 2.
        breaks.insert(breaks.end(), crossings.begin(), crossings.end());
        std::sort(breaks.begin(), breaks.end());
        double cut = 0.0;
        double fill = 0.0;
        for (size_t k = 0; k + 1 < breaks.size(); ++k) {
            const double dx = breaks[k + 1] - breaks[k];
            const double d0 = ElevationAt(ground, breaks[k]) - ElevationAt(design, breaks[k]);
            const double d1 = ElevationAt(ground, breaks[k + 1]) - ElevationAt(design, breaks[k + 1]);
            cut += dx * (std::max(d0, 0.0) + std::max(d1, 0.0)) / 2.0;
            fill += dx * (std::max(-d0, 0.0) + std::max(-d1, 0.0)) / 2.0;
        }
        double walkedFill = 0.0;
        double walkedCut = 0.0;
        // The fill argument comes before the cut. Swapping the two would still compile, since both
        // are doubles.
        ASSERT_EQ(CHdm::ComputeCutFillArea(ground, design, walkedFill, walkedCut), 1);
        // The tolerance is relative for large areas and absolute below an area of 1, where a
        // relative one would be too strict.
        EXPECT_NEAR(walkedCut, cut, 1e-9 * std::max(cut, 1.0)) << tested;
        EXPECT_NEAR(walkedFill, fill, 1e-9 * std::max(fill, 1.0)) << tested;
        ++tested;
    }
}

TEST(SectionLines, MirrorAndClip)
{
    CArray<CDataUnit> out;
    EXPECT_EQ(MirrorPolyline(AreaLine({{0, 1}, {2, 3}, {5, 4}}), out), 1);
    // Mirroring negates the offsets and reverses the order, so they still rise. The centre becomes
    // -0.0, which compares equal to 0.
    EXPECT_EQ(CappingTest::PointsOf(out), (Points{{-5, 4}, {-2, 3}, {-0.0, 1}}));

    const CArray<CDataUnit> line = AreaLine({{0, 100}, {10, 110}, {20, 100}});
    // The clip point is interpolated: at 6 on a rise of 1 per metre it is 106.
    EXPECT_EQ(ClipPolylineFrom(line, out, 6), 1);
    EXPECT_EQ(CappingTest::PointsOf(out), (Points{{6, 106}, {10, 110}, {20, 100}}));
    // Within 0.002 the next point stands for the clip.
    EXPECT_EQ(ClipPolylineFrom(line, out, 9.999), 1);
    EXPECT_EQ(CappingTest::PointsOf(out), (Points{{10, 110}, {20, 100}}));
    EXPECT_EQ(ClipPolylineFrom(line, out, 0), 1);
    EXPECT_EQ(out.GetSize(), 3);
    // A clip at the last offset leaves nothing to draw, so the result is 0 and the output of the
    // previous call is emptied.
    EXPECT_EQ(ClipPolylineFrom(line, out, 20), 0);
    EXPECT_TRUE(out.IsEmpty());
    EXPECT_EQ(ClipPolylineFrom(CArray<CDataUnit>(), out, -1), 0);
}

// One section on level ground at 100 with a design 20 m wide, so the areas can be worked out by
// hand. Each test changes the lines it is about and recomputes.
class SectionAreas : public CappingTest {
protected:
    void SetUp() override
    {
        CappingTest::SetUp();
        m_model.m_nTopsoilMode = 0;
        m_model.m_bBenching = 0;
        // The range holds just the section at index 0.
        m_model.m_nCalcFirst = m_model.m_nCalcLast = 0;
        Section().m_Zh.elevation = 100.0;
        for (int side : {kLeft, kRight})
            SetGround(side, {{0, 100}, {30, 100}});
        SetDesign(98.0, 98.0);
    }
    // Each side's riro part from the centre to offset 10, where it continues with no side line.
    void SetDesign(double left, double right)
    {
        // The centre takes the mean of both edges so that the halves meet: 99 and 101 put it at
        // 100.
        SetLine(Section().m_arRiroL, {{0, (left + right) / 2}, {10, left}});
        SetLine(Section().m_arRiroR, {{0, (left + right) / 2}, {10, right}});
        Section().m_nJoinL = Section().m_nJoinR = 0;
        // A side lying exactly at the ground elevation counts as fill.
        Section().m_bCutL = left < 100.0;
        Section().m_bCutR = right < 100.0;
    }
    void ExpectAreas(double cut, double fill)
    {
        // The return value is 1 even for sections whose areas fail; those are told apart by their
        // message.
        EXPECT_EQ(m_model.ComputeAreas(-1), 1);
        EXPECT_NEAR(Section().m_dCutArea, cut, 1e-9);
        EXPECT_NEAR(Section().m_dFillArea, fill, 1e-9);
    }
};

TEST_F(SectionAreas, WholeSectionBetweenItsClearingAndDesignLines)
{
    const struct {
        double left;
        double right;
        double cut;
        double fill;
    } cases[] = {{98, 98, 40, 0}, {102, 102, 0, 40}, {99, 101, 5, 5}};
    for (const auto& c : cases) {
        SetDesign(c.left, c.right);
        ExpectAreas(c.cut, c.fill);
        // Without an old edge on this side its height is set to 1e10, far beyond any real
        // elevation.
        EXPECT_EQ(Section().m_OldEdgeL.dHeight, 1e10);
    }
    CArray<CDataUnit> line;
    m_model.GetSectionDesignLine(0, line);
    // The section still holds the loop's last case, 99 and 101. The line runs from left to right
    // and keeps the centre point of both halves.
    EXPECT_EQ(PointsOf(line), (Points{{-10, 99}, {-0.0, 100}, {0, 100}, {10, 101}}));

    // A fill side's drain ditch belongs to the design line; a cut side's intercepting ditch is
    // counted on its own.
    SetDesign(98, 98);
    // The ditch is a triangle 1 m wide and 0.5 m deep, which adds 0.25 to the cut of 40.
    SetLine(Section().m_arOuterR, {{13, 100}, {13.5, 99.5}, {14, 100}});
    ExpectAreas(40.25, 0);
    m_model.GetSectionDesignLine(0, line);
    EXPECT_EQ(line.GetSize(), 4);
    // Changing the flag alone brings the three ditch points into the design line, 4 + 3 = 7.
    Section().m_bCutR = 0;
    m_model.GetSectionDesignLine(0, line);
    EXPECT_EQ(line.GetSize(), 7);
}

TEST_F(SectionAreas, WideningAnOldRiroCountsFromItsEdge)
{
    // On the left just the 4 m from the old edge at 6 to the new one at 10 count, 4 x 2 = 8; the
    // right side counts in full, 20.
    Section().m_OldEdgeL.x = 6.0;
    // This leftover height has no old edge behind it, so the computation has to replace it.
    Section().m_OldEdgeR.dHeight = -5.0;
    ExpectAreas(4 * 2 + 10 * 2, 0);
    EXPECT_NEAR(Section().m_OldEdgeL.dHeight, 98.0, 1e-9);
    EXPECT_EQ(Section().m_OldEdgeR.dHeight, 1e10);
}

TEST_F(SectionAreas, FailuresAppendTheModesMessage)
{
    SetGround(kLeft, {});
    SetGround(kRight, {{0, 100}});
    Section().m_strCapError.Empty();
    ExpectAreas(0, 0);
    EXPECT_EQ(Section().m_strCapError, CString("方量计算失败，可能地面线不足"));

    // The message is appended to, so it must be emptied before the next text can be compared. With
    // an old edge on the right, the text names that side.
    Section().m_strCapError.Empty();
    Section().m_OldEdgeR.x = 3.0;
    ExpectAreas(0, 0);
    EXPECT_EQ(Section().m_strCapError, CString("方量计算失败，可能右侧地面线不足"));

    // A failed or deducted section keeps no areas, but its width counts.
    for (int kind : {0, -1}) {
        Section().m_strCapError = kind ? "" : "失败";
        Section().m_nCapKind = kind;
        Section().m_dCutArea = 7.0;
        // The second pass is one metre wider, 28 after 27, so the maximum has to be updated by a
        // deducted section as well.
        Section().m_dLandL = 12.0 - kind;
        Section().m_dLandR = 15.0;
        ExpectAreas(0, 0);
        EXPECT_EQ(m_model.m_dMaxSectionWidth, 27.0 - kind);
    }
}

TEST_F(SectionAreas, OverfillOfAFillSideWithoutWall)
{
    SetDesign(98, 102);
    SetLine(Section().m_arSideR, {{10, 102}, {16, 98}});
    m_model.ComputeAreas(0);
    // The fill before any over-fill row exists is the base that the cases add to.
    const double fill = Section().m_dFillArea;
    CHdm::CChaoTian row;
    row.m_dStation = 0.0;
    m_model.m_arChaoTian[1].Add(row);
    const struct {
        double width;
        int wall;
        double overfill;
    } cases[] = {{0.5, 0, 0.5 * (102 - 98)}, {0.001, 0, 0}, {0.5, 2, 0}};
    // The fill height is 102 - 98 = 4, so a width of 0.5 adds 2. A width of 0.001 counts as none,
    // and so does a side with a wall. Each pass recomputes the areas from the lines, so nothing
    // adds up between cases.
    for (const auto& c : cases) {
        m_model.m_arChaoTian[1][0].m_dWidth = c.width;
        Section().m_nWallKindR = c.wall;
        m_model.ComputeAreas(0);
        EXPECT_NEAR(Section().m_dOverfillArea, c.overfill, 1e-9) << c.width;
        EXPECT_NEAR(Section().m_dFillArea, fill + c.overfill, 1e-9) << c.width;
    }
    // Without a riro part the fill height is taken from the centre's design elevation.
    Section().m_nWallKindR = 0;
    m_model.m_arChaoTian[1][0].m_dWidth = 0.5;
    Section().m_arRiroR.RemoveAll();
    Section().m_Zh.elevation = 101.0;
    m_model.ComputeAreas(0);
    // The height is now 101 - 98 = 3, which gives 1.5.
    EXPECT_NEAR(Section().m_dOverfillArea, 0.5 * (101 - 98), 1e-9);
}

TEST_F(SectionAreas, TopsoilByWidthOrBetweenEditedClearingLines)
{
    m_model.m_nTopsoilMode = 2;
    Section().m_dClearWidthL = 20.0;
    Section().m_dClearWidthR = 18.0;
    Section().m_dTopsoilDepth = 0.3;
    m_model.ComputeAreas(0);
    // The area is the sum of both clearing widths times the depth: 38 x 0.3 = 11.4.
    EXPECT_NEAR(Section().m_dTopsoilArea, 11.4, 1e-9);

    // Clearing lines typed by hand: the ground above them, whichever reaches further.
    m_model.m_arEditSjx.SetSize(1);
    m_model.m_arEditSjx[0].m_strClearL = "0;99.7|30;99.7";
    // The section refers to its row of typed lines by index, so the row has to exist first.
    Section().m_nEditSjx = 0;
    SetLine(Section().m_arClearL, {{0, 99.7}, {30, 99.7}});
    // This line runs 10 m past the end of the ground at 30, and that stretch adds nothing: the
    // result is 18, not 21.
    SetLine(Section().m_arClearR, {{0, 99.7}, {40, 99.7}});
    m_model.ComputeAreas(0);
    EXPECT_NEAR(Section().m_dTopsoilArea, 2 * 30 * 0.3, 1e-9);
}

TEST_F(SectionAreas, RepeatedClearingPointsGoWhenClearingOrBenching)
{
    // The third point lies 0.0005 from the second in both directions and is a repeat. The fourth
    // shares the offset 5 but lies 0.3 lower, a real step that must survive.
    SetLine(Section().m_arClearR, {{0, 100}, {5, 100}, {5.0005, 100.0005}, {5, 99.7}, {30, 99.7}});
    CArray<CDataUnit> line;
    m_model.GetSectionGroundLine(0, line, 0);
    EXPECT_EQ(Section().m_arClearR.GetSize(), 5);
    m_model.m_bBenching = 1;
    m_model.GetSectionGroundLine(0, line, 0);
    // The points are removed from the section's stored line itself, not just from the line
    // returned.
    EXPECT_EQ(PointsOf(Section().m_arClearR), (Points{{0, 100}, {5, 100}, {5, 99.7}, {30, 99.7}}));
    EXPECT_EQ(PointsOf(line), (Points{{-30, 100}, {-0.0, 100}, {0, 100}, {5, 100}, {5, 99.7}, {30, 99.7}}));
    // Swapped: the section seen from the other direction.
    m_model.GetSectionGroundLine(0, line, 1);
    // Swapping exchanges the sides and negates the offsets, so the step at 5 on the right appears
    // at -5.
    EXPECT_EQ(PointsOf(line), (Points{{-30, 99.7}, {-5, 99.7}, {-5, 100}, {-0.0, 100}, {0, 100}, {30, 100}}));
}

} // namespace
