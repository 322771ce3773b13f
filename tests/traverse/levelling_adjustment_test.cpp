/*
 * Checks the height adjustment and the values written back to the rows against results worked by
 * hand. The levelling tests enter rows as text and go through RunAdjustment, from the input check
 * to the corrections. The row tests set coordinates directly and call ComputePlaneResiduals,
 * GetRowXY or GetRowHeight on their own. Heights and sides are in metres, their corrections in
 * millimetres and angle corrections in seconds.
 */
#include "traverse/dx_model.h"

#include "geometry/angle_text.h"
#include "geometry/plane_geometry.h"
#include "scripted_interaction.h"
#include "traverse_rows.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace traverse_test;

namespace {

// Seconds of arc in one radian, 648000 / π. It turns the small offsets of the angle cases into
// radians.
constexpr double kRhoSeconds = 206264.806247096;

} // namespace

// A (0) - P - B (1) observed +0.6 and +0.42 over 1 km each: P is 0.59, both residuals -10 mm,
// σ0 = √200 and P's error 10 mm (worked by hand: v1 = x, v2 = -x - 20).
TEST(LevellingAdjustment, ThreePointLineThroughTheDriver)
{
    CDxModel model;
    model.m_nTraverseType = CDxModel::Network;
    SetRows(model, {{"A", "", "", "0", "", "", "0.6", "1"}, {"P", "", "", "", "", "", "0.42", "1"},
                    {"B", "", "", "1"}});
    ASSERT_EQ(model.RunAdjustment(), 1);
    EXPECT_TRUE(Responder().Messages().empty());
    EXPECT_EQ(model.isComputed, 1);
    EXPECT_NEAR(model.rows[1].h, 0.59, 1e-12);
    // A row holds the difference to the row after it, here already corrected: 0.6 m less 10 mm.
    EXPECT_NEAR(model.rows[0].heightDiff, 0.59, 1e-12);
    EXPECT_NEAR(model.rows[1].heightDiff, 0.41, 1e-12);
    EXPECT_NEAR(model.rows[0].heightDiffCorrection, -10.0, 1e-9);
    EXPECT_NEAR(model.rows[1].heightDiffCorrection, -10.0, 1e-9);
    // The squared residuals sum to 200, and two observations for one unknown leave a redundancy of
    // 1. P's cofactor is 1/2, which gives its error as √(200 / 2) = 10 mm.
    EXPECT_NEAR(model.heightSigma0, std::sqrt(200.0), 1e-9);
    EXPECT_NEAR(model.unknownHeights[0].m, 10.0, 1e-9);
}

TEST(LevellingAdjustment, TrigonometricHeightsWeighBySquaredLengths)
{
    CDxModel model;
    model.m_nTraverseType = CDxModel::Network;
    model.m_nHeightType = 1;
    SetRows(model, {{"A", "", "", "0", "", "", "0.6", "2"}, {"P", "", "", "", "", "", "0.42", "1"},
                    {"B", "", "", "1"}});
    ASSERT_EQ(model.RunAdjustment(), 1);
    // With this height type the weight is 1/L², so 2 km gives 0.25 where 1/L would give 0.5.
    EXPECT_DOUBLE_EQ(model.heightEngine.weights1[0], 0.25);
    EXPECT_DOUBLE_EQ(model.heightEngine.weights1[1], 1.0);
    // -20 mm shared in inverse proportion to the weights: 16 mm and 4 mm.
    EXPECT_NEAR(model.rows[1].h, 0.584, 1e-12);
}

// A line between two benchmarks distributes its misclosure w as -w·Lᵢ/ΣL.
TEST(LevellingAdjustment, ALineDistributesItsMisclosureByLength)
{
    const double lengths[4] = {0.8, 1.3, 0.5, 2.4};
    const double observed[4] = {0.512, -0.230, 1.107, 0.620};
    const double start = 10.0;
    const double end = 12.0;
    // The observed differences add up to 2.009 m against a rise of 2 m, so w ends at 9 mm. Over a
    // total of 5 km the corrections are -1.44, -2.34, -0.90 and -4.32 mm.
    double w = start - end;
    double total = 0.0;
    for (int i = 0; i < 4; ++i) {
        w += observed[i];
        total += lengths[i];
    }
    CDxModel model;
    model.m_nTraverseType = CDxModel::Network;
    char buffer[4][2][32];
    std::vector<RowTexts> rows;
    for (int i = 0; i < 4; ++i) {
        // Three decimals for the differences and one for the lengths print these values in full,
        // so the model works with the same numbers as w and total.
        std::snprintf(buffer[i][0], sizeof buffer[i][0], "%.3f", observed[i]);
        std::snprintf(buffer[i][1], sizeof buffer[i][1], "%.1f", lengths[i]);
    }
    rows.push_back({"A", "", "", "10", "", "", buffer[0][0], buffer[0][1]});
    rows.push_back({"P1", "", "", "", "", "", buffer[1][0], buffer[1][1]});
    rows.push_back({"P2", "", "", "", "", "", buffer[2][0], buffer[2][1]});
    rows.push_back({"P3", "", "", "", "", "", buffer[3][0], buffer[3][1]});
    rows.push_back({"B", "", "", "12"});
    SetRows(model, rows);
    ASSERT_EQ(model.RunAdjustment(), 1);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(model.rows[i].heightDiffCorrection, -w * 1000.0 * lengths[i] / total, 1e-9) << i;
}

// P carries no height difference, which cuts the line after it. Q and R are tied only to each
// other, and the one message names Q, the first of them.
TEST(LevellingAdjustment, APointWithoutAWayToAKnownHeightIsNamed)
{
    CDxModel model;
    model.m_nTraverseType = CDxModel::Network;
    SetRows(model, {{"A", "", "", "0", "", "", "0.5", "1"}, {"P"}, {"Q", "", "", "", "", "", "0.3", "1"},
                    {"R", "", "", "", "", "", "-0.3", "1"}, {"Q"}});
    EXPECT_EQ(model.RunAdjustment(), 0);
    EXPECT_EQ(Responder().Messages(),
              std::vector<CString>{"第3点(Q)未能推算得近似高程，\n请检查该点是否直接或间接与高程已知点相连"});
    // The run stops before the height engine receives an equation.
    EXPECT_EQ(model.heightEngine.rowCount1, 0);
    EXPECT_EQ(model.isComputed, 0);
}

// One difference determines one unknown, so P fits exactly at 5.6 m with no residual. Sigma0 is
// then -1 and P's error stays 0. C has a name but no observation, and it does not stop the run.
TEST(LevellingAdjustment, WithoutRedundancyHeightsAndResidualsButNoErrors)
{
    CDxModel model;
    model.m_nTraverseType = CDxModel::Network;
    SetRows(model, {{"A", "", "", "5", "", "", "0.6", "1"}, {"P"}, {"C"}});
    ASSERT_EQ(model.RunAdjustment(), 1);
    EXPECT_EQ(model.heightSigma0, -1.0);
    EXPECT_EQ(model.unknownHeights[0].m, 0.0);
    EXPECT_NEAR(model.rows[1].h, 5.6, 1e-12);
    EXPECT_NEAR(model.rows[0].heightDiffCorrection, 0.0, 1e-9);
}

TEST(RowResults, AnglesAndResidualsFromTheRowsCoordinates)
{
    struct Case { const char* what; double x2, y2; double observed; double residual; };
    double x2 = 0.0;
    double y2 = 0.0;
    // Puts C 2 seconds short of due south of B, so the angle from A to C at B is 359°59'58".
    PolarPoint(100.0, 0.0, (179.0 + 59.0 / 60 + 58.0 / 3600) / kDegreesPerRadian, 100.0, &x2, &y2);
    const double right = 270.0 / kDegreesPerRadian;
    // A correction is the computed angle minus the observed one, brought back by a full circle of
    // 1296000 seconds when it is too large. Across north, 359°59'58" minus 5" becomes -7. In the
    // third case 648001 becomes -647999, while exactly -648000 is left as it is.
    const Case cases[] = {
        {"+10 seconds", 100.0, 100.0, right - 10.0 / kRhoSeconds, 10.0},
        {"across north", x2, y2, 5.0 / kRhoSeconds, -7.0},
        {"648001 reduced", 100.0, 100.0, right - 648001.0 / kRhoSeconds, -647999.0},
        {"-648000 kept", 200.0, 0.0, 2 * kPi, -648000.0},
    };
    for (const Case& c : cases) {
        CDxModel model;
        SetRows(model, {{"A"}, {"B"}, {"C"}});
        model.rows[1].x = 100.0;
        model.rows[2].x = c.x2;
        model.rows[2].y = c.y2;
        model.rows[1].observedAngle = c.observed;
        // The computed side is 100 m, so this gives a correction of +10 mm.
        model.rows[0].observedSide = 99.99;
        ASSERT_TRUE(model.ComputePlaneResiduals());
        EXPECT_NEAR(model.rows[1].angleCorrection, c.residual, 1e-5) << c.what;
        EXPECT_NEAR(model.rows[0].sideCorrection, 10.0, 1e-9) << c.what;
        EXPECT_NEAR(model.rows[0].azimuth, 0.0, 1e-15) << c.what;
    }
    // One row: nothing to do.
    CDxModel single;
    SetRows(single, {{"A"}});
    // A marker value: it must survive the call, which still returns true for a single row.
    single.rows[0].side = 7.0;
    EXPECT_TRUE(single.ComputePlaneResiduals());
    EXPECT_EQ(single.rows[0].side, 7.0);
}

TEST(RowResults, RowPointsBeforeAndAfterTheirCoordinatesAreDerived)
{
    CDxModel model;
    model.m_nTraverseType = CDxModel::Network;
    SetRows(model, {{"A", "100", "100", "1", "", "50", "0.5", "1"}, {"P", "", "", "", "", "50", "0.5", "1"},
                    {"B", "200", "100", "2"}});
    // The check has to run first, as it fills unknownPoints, which is indexed below.
    ASSERT_EQ(model.CheckInput(), 1);
    double x = -1.0;
    double y = -1.0;
    // 0 means the point has no coordinates yet, and the outputs keep their old values. A known
    // point gives 1, a derived one 2.
    EXPECT_EQ(model.GetRowXY(1, &x, &y), 0);
    EXPECT_EQ(x, -1.0);
    EXPECT_EQ(model.GetRowXY(0, &x, &y), 1);
    EXPECT_EQ(x, 100.0);
    // Sets by hand what the derivation of coordinates would supply.
    model.unknownPoints[0].hasCoords = 1;
    model.unknownPoints[0].x = 150.0;
    EXPECT_EQ(model.GetRowXY(1, &x, &y), 2);
    EXPECT_EQ(x, 150.0);
    double h = -1.0;
    // P's height already gives 2 after the check alone. Row 5 lies beyond the three rows and gives
    // 0.
    EXPECT_EQ(model.GetRowHeight(1, &h), 2);
    EXPECT_EQ(model.GetRowHeight(5, &h), 0);
}
