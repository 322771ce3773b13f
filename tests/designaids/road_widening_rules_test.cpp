// The road designer's rules: the superelevation of a radius from the speed's figures, the
// widening of a radius by class, and the transition lengths, against hand calculations.

#include "designaids/road_widening_design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Rule = CRoadWideningDesign::CJkChgRQj;

// The superelevation rows recomputed from the design formula: R = V²/127 / (e + f(e)), the
// side friction growing from 0.00015·V with the sum of the squares of the steps, here summed
// in closed form n(n+1)(2n+1)/6 - 1.
std::vector<Rule> FormulaRows(int V, double f, int emax, double Rns, double k)
{
    auto squares = [](int n) { return n * (n + 1) * (2 * n + 1) / 6.0 - 1.0; };
    const double f0 = 0.00015 * V;
    std::vector<Rule> rows{{Rns, k}};
    for (int i = 2; i <= emax; ++i) {
        const double fi = f0 + (f - f0) * squares(i) / squares(emax);
        rows.push_back({std::floor(V * V / 127.0 / (i / 100.0 + fi)), i / 100.0});
    }
    return rows;
}

void ExpectRows(const CArray<Rule>& actual, const std::vector<Rule>& expected)
{
    ASSERT_EQ(actual.GetSize(), static_cast<int>(expected.size()));
    for (int r = 0; r < actual.GetSize(); ++r) {
        EXPECT_DOUBLE_EQ(actual[r].m_dRadius, expected[r].m_dRadius) << "row " << r;
        EXPECT_DOUBLE_EQ(actual[r].m_dValue, expected[r].m_dValue) << "row " << r;
    }
}

CRoadWideningDesign Design80(double k = -0.02)
{
    CRoadWideningDesign design;
    design.m_nGrade = 2;
    design.m_strSpeed = "80";
    design.m_strMaxSuperelevation = "8";
    design.m_dCrossfall = k;
    return design;
}

TEST(RoadWideningRules, SuperelevationOfAStandardGrade)
{
    // 80 km/h at 8 %: the bands of the route design code's table of superelevation by radius.
    CRoadWideningDesign design = Design80();
    design.BuildSuperelevationRules({});
    ExpectRows(design.m_arrSuperelevation, {{2500, -0.02}, {1410, 0.02}, {960, 0.03}, {710, 0.04},
                                            {550, 0.05}, {420, 0.06}, {320, 0.07}, {250, 0.08}});
    // At 6 % the table is not known here: the bands follow from the side friction.
    CRoadWideningDesign six = Design80();
    six.m_strMaxSuperelevation = "6";
    six.BuildSuperelevationRules({});
    ExpectRows(six.m_arrSuperelevation, FormulaRows(80, 0.13, 6, 2500.0, -0.02));
    // The settings' own f and Rns are not the table's.
    EXPECT_EQ(design.m_dFriction, 0.1);
    EXPECT_EQ(design.m_dNoSuperelevationRadius, 2500.0);

    const struct {
        double radius;
        double superelevation;
    } cases[] = {{3000, -0.02}, {2500, -0.02}, {2499, 0.02}, {600, 0.05}, {249, 0.08}, {200, 0.08}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(design.GetSuperelevation(c.radius), c.superelevation) << c.radius;

    // A crown steeper than 2 % keeps its slope to a larger radius; the table is for a crown of
    // 2 % or less, so the friction gives the bands.
    CRoadWideningDesign steep = Design80(-0.025);
    steep.BuildSuperelevationRules({});
    ExpectRows(steep.m_arrSuperelevation, FormulaRows(80, 0.13, 8, 3350.0, -0.025));
}

TEST(RoadWideningRules, RunoffRateByGradeAndAxis)
{
    // Turning about a carriageway edge: 50 off the table's 200, kept for the dialog to show,
    // and the same again at the next build.
    CRoadWideningDesign edge = Design80();
    edge.m_bCentreRotation = 0;
    edge.BuildSuperelevationRules({});
    EXPECT_EQ(edge.m_dRunoff, 150.0);
    edge.BuildSuperelevationRules({});
    EXPECT_EQ(edge.m_dRunoff, 150.0);

    // A custom grade uses what was typed, at any speed and either axis.
    CRoadWideningDesign custom = Design80();
    custom.m_nGrade = CRoadWideningDesign::CustomGrade;
    custom.m_bCentreRotation = 0;
    custom.m_dFriction = 0.14;
    custom.m_dNoSuperelevationRadius = 3000.0;
    custom.m_dRunoff = 180.0;
    custom.BuildSuperelevationRules({});
    EXPECT_EQ(custom.m_dRunoff, 180.0);
    ExpectRows(custom.m_arrSuperelevation, FormulaRows(80, 0.14, 8, 3000.0, -0.02));
}

TEST(RoadWideningRules, CustomSuperelevationBands)
{
    CRoadWideningDesign design = Design80();
    design.m_bCustomSuperelevation = 1;
    CArray<Rule> grid;
    const double radii[] = {3000, 1500, 1000, 0, 0, 0, 0, 0, 0, 0};
    for (int r = 0; r < 10; ++r)
        grid.Add({radii[r], r == 0 ? 0.0 : r + 1.0});
    design.BuildSuperelevationRules(grid);
    ASSERT_EQ(design.m_arrSuperelevation.GetSize(), 10);
    const struct {
        double radius;
        double superelevation;
    } cases[] = {{5000, -0.02}, {3000, -0.02}, {2999, 0.02}, {1500, 0.02},
                 {1499, 0.03}, {1000, 0.03}, {999, 0.04}, {10, 0.04}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(design.GetSuperelevation(c.radius), c.superelevation) << c.radius;
}

TEST(RoadWideningRules, WideningByClass)
{
    CRoadWideningDesign design;
    // A new design holds the third class.
    EXPECT_EQ(design.m_arrWidening.GetSize(), 6);
    EXPECT_DOUBLE_EQ(design.GetWidening(150), 1.0);

    design.m_nWideningClass = 1;
    design.BuildWideningRules();
    const struct {
        double radius;
        double widening;
    } firstClass[] = {{251, 0.0}, {250, 0.4}, {200, 0.4}, {199, 0.6}, {15, 2.5}, {10, 2.5}};
    for (const auto& c : firstClass)
        EXPECT_DOUBLE_EQ(design.GetWidening(c.radius), c.widening) << c.radius;

    // The half classes halve the full ones.
    design.m_nWideningClass = 5;
    design.BuildWideningRules();
    const double half[] = {0, 0.3, 0.35, 0.45, 0.6, 0.75, 1.0};
    ASSERT_EQ(design.m_arrWidening.GetSize(), 7);
    for (int r = 0; r < 7; ++r)
        EXPECT_DOUBLE_EQ(design.m_arrWidening[r].m_dValue, half[r]);

    // The custom class keeps what the list holds; no widening empties it.
    design.m_nWideningClass = 7;
    design.BuildWideningRules();
    EXPECT_EQ(design.m_arrWidening.GetSize(), 7);
    design.m_nWideningClass = 0;
    design.BuildWideningRules();
    EXPECT_TRUE(design.m_arrWidening.IsEmpty());
    EXPECT_EQ(design.GetWidening(10), 0.0);
}

TEST(RoadWideningRules, TransitionLengths)
{
    // Hand calculations: the runoff needs |c1 - c0|·b·p about the centre, twice the higher end's
    // crossfall (or twice the change) about an edge; 15 m per metre of widening; at least 20 m
    // with a crossfall change, 10 m for widening alone; whole 5 m, halves up.
    const struct {
        const char* what;
        double b, p;
        int centre, wholeSpiral;
        double dw, c0, c1, spiral;
        double length;
    } cases[] = {
        {"-2 % to 6 %: 0.08 * 3.75 * 200", 3.75, 200, 1, 0, 0.0, -0.02, 0.06, 0, 60},
        {"widening 1.5 m: 22.5", 3.75, 200, 1, 0, 1.5, -0.02, -0.02, 0, 25},
        {"widening 0.4 m: the least 10", 3.75, 200, 1, 0, 0.4, -0.02, -0.02, 0, 10},
        {"no change", 3.75, 200, 1, 0, 0.0005, -0.02, -0.0205, 0, 0},
        {"a small change: the least 20", 3.75, 200, 1, 0, 0.0, -0.02, -0.005, 0, 20},
        {"37.5 up to 40", 3.75, 250, 1, 0, 0.0, -0.02, 0.02, 0, 40},
        {"32.4 down to 30", 3.6, 225, 1, 0, 0.0, -0.02, 0.02, 0, 30},
        {"32.5 up to 35", 3.25, 250, 1, 0, 0.0, -0.02, 0.02, 0, 35},
        {"edge: 2 * 0.06 * 3.75 * 150 = 67.5", 3.75, 150, 0, 0, 0.0, -0.02, 0.06, 0, 70},
        {"edge, both ends not negative: 2 * 0.06", 3.75, 150, 0, 0, 0.0, 0.06, 0.0, 0, 70},
        {"whole spiral", 3.75, 200, 1, 1, 0.0, -0.02, 0.06, 60, 60},
        {"whole spiral, but a spiral of 5 m", 3.75, 200, 1, 1, 0.0, -0.02, 0.06, 5, 60},
        {"spiral 70, 60 needed, 99 at 1/330", 3.75, 200, 1, 0, 0.0, -0.02, 0.06, 70, 70},
        {"spiral 70, 60 needed, 64.35 at 1/330", 3.25, 60 / 0.195, 1, 0, 0.0, -0.02, 0.04, 70, 60},
        {"spiral 50, 55 needed", 3.75, 55 / 0.3, 1, 0, 0.0, -0.02, 0.06, 50, 50},
        {"spiral 50, 65 needed", 3.75, 65 / 0.3, 1, 0, 0.0, -0.02, 0.06, 50, 65},
        {"spiral 70, widening only", 3.75, 200, 1, 0, 0.8, -0.02, -0.02, 70, 70},
    };
    for (const auto& c : cases) {
        CRoadWideningDesign design;
        design.m_dLaneWidth = c.b;
        design.m_dRunoff = c.p;
        design.m_bCentreRotation = c.centre;
        design.m_bWholeSpiral = c.wholeSpiral;
        EXPECT_DOUBLE_EQ(design.GetTransitionLength(c.dw, c.c0, c.c1, c.spiral), c.length) << c.what;
    }
}

} // namespace
