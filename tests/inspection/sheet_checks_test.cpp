// The tolerance check and deviation texts every sheet uses, and the slopes between check points.

#include "inspection/sheet_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

TEST(SheetChecks, DeviationsOnTheirBoundsPassWithSurveySizedRounding)
{
    struct Case {
        double deviation, low, high;
        bool passes;
    };
    const Case cases[] = {
        {0.0, -15, 10, true},
        {10.0, -15, 10, true},
        {-15.0, -15, 10, true},
        {10.5, -15, 10, false},
        {-15.5, -15, 10, false},
        {10.001, -15, 10, false},
        // (4000.010 - 4000.000) x 1000 lies 2.2e-10 mm above the bound.
        {(4000.010 - 4000.000) * 1000.0, -15, 10, true},
        // A plan offset the coordinates put on a 50 mm bound.
        {std::hypot(3456789.032 - 3456789.002, 512345.040 - 512345.000) * 1000.0, -50, 50, true},
        {-0.4, 0, kNoUpperBound, false},
        {0.4, 0, kNoUpperBound, true},
        {1e6, 0, kNoUpperBound, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PassesTolerance(c.deviation, c.low, c.high), c.passes) << c.deviation;
}

TEST(SheetChecks, ADeviationTextReadsAsItsCheckDecided)
{
    struct Case {
        double value;
        int decimals;
        bool sign;
        double low, high;
        const char* text;
    };
    const Case cases[] = {
        // A width 0.4 mm narrow fails: never "-0", which reads as a pass.
        {-0.4, 0, true, 0, kNoUpperBound, "-0.4"},
        {0.4, 0, true, 0, kNoUpperBound, "+0"},
        // A zero that passes loses its minus.
        {-0.4, 0, true, -15, 10, "+0"},
        {-0.4, 0, false, -15, 10, "0"},
        {10.3, 0, true, -15, 10, "+10.3"},
        {10.0000001, 0, true, -15, 10, "+10"},
        {-15.04, 0, true, -15, 10, "-15.04"},
        {50.0004, 0, false, -50, 50, "50.0004"},
        {10.00003, 0, true, -15, 10, "+10.00003"},
        {-3.26, 1, true, -15, 10, "-3.3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDeviation(c.value, c.decimals, c.sign, c.low, c.high), c.text) << c.value;
    EXPECT_EQ(FormatPassRate(2, 3), "66.7");
    EXPECT_EQ(FormatPassRate(3, 3), "100.0");
}

TEST(SheetChecks, EveryDeviationTextReadsBackAsItsValueDecides)
{
    // Values on a grid through zero and both bounds, close to each and far from them: whatever
    // the decimals, the text read back passes or fails as the value does, and a zero has no minus.
    std::vector<double> values;
    for (const double at : {0.0, -15.0, 10.0, -15.00001, 10.00001})
        for (const double step : {1e-4, 3e-4, 0.002, 0.03, 0.4, 0.5, 0.7, 5.0, 123.456})
            for (const double side : {-1.0, 1.0})
                values.push_back(at + side * step);
    for (const double value : values)
        for (const int decimals : {0, 1, 2, 3})
            for (const bool sign : {false, true}) {
                const CString text = FormatDeviation(value, decimals, sign, -15, 10);
                const double shown = std::atof(text);
                EXPECT_EQ(PassesTolerance(shown, -15, 10), PassesTolerance(value, -15, 10)) << value << " " << text;
                if (shown == 0.0) {
                    EXPECT_NE(text[0], '-') << value;
                }
            }
}

TEST(SheetChecks, NeighbouringPointsPairOnOneSideOnly)
{
    auto point = [](double offset, double z) {
        CCheckPt p;
        p.m_offset = offset;
        p.z = z;
        return p;
    };
    struct Case {
        double previous, current;
        CSlopePair::Side side;
        bool slope;
    };
    const Case cases[] = {
        {-9.0, 0.0, CSlopePair::Left, true},
        {0.0, 9.0, CSlopePair::Right, true},
        {-9.0, -3.0, CSlopePair::Left, true},
        {-3.0, 3.0, CSlopePair::None, false},
        {-3.0, -2.5, CSlopePair::Left, false},   // 0.5 m apart
        {3.0, 3.6, CSlopePair::Right, true},
    };
    for (const Case& c : cases) {
        const CCheckPt previous = point(c.previous, 100.0), current = point(c.current, 100.1);
        const CSlopePair pair = SlopePairOf(previous, current);
        EXPECT_EQ(pair.side, c.side) << c.previous << " " << c.current;
        EXPECT_EQ(pair.HasSlope(), c.slope) << c.previous << " " << c.current;
        if (c.side == CSlopePair::Left) {
            EXPECT_EQ(pair.outer, &previous);
        }
    }
    // Outward falls are negative on both sides.
    EXPECT_NEAR(CrossSlope(99.8, 100.0, 10.0), -2.0, 1e-12);
}

TEST(SheetChecks, ASectionKeepsItsOuterAndInnerPointsOfEachSide)
{
    CSectionCheckPositions positions;
    positions.Take(100, -2.0, 109.30, 109.31);
    positions.Take(100, -6.0, 109.22, 109.20);
    positions.Take(100, -4.0, 109.26, 109.26);
    positions.Take(100, 5.0, 109.24, 109.25);
    EXPECT_EQ(positions.point[CSectionCheckPositions::LeftOuter].m_offset, -6.0);
    EXPECT_EQ(positions.point[CSectionCheckPositions::LeftInner].m_offset, -2.0);
    // One point on the right stands for both of its positions.
    EXPECT_EQ(positions.point[CSectionCheckPositions::RightInner].m_offset, 5.0);
    EXPECT_EQ(positions.point[CSectionCheckPositions::RightOuter].m_offset, 5.0);
    positions.ComputeSlopes();
    EXPECT_NEAR(positions.measuredLeft, (109.20 - 109.31) / 4.0 * 100.0, 1e-9);
    EXPECT_NEAR(positions.designLeft, (109.22 - 109.30) / 4.0 * 100.0, 1e-9);
    EXPECT_TRUE(std::isnan(positions.measuredRight));
    EXPECT_EQ(positions.CentrePosition(false), -1) << "neither inner point lies on the centre line";

    positions.Reset();
    positions.Take(100, 0.0, 109.34, 109.35);
    EXPECT_EQ(positions.point[CSectionCheckPositions::LeftInner].m_offset, 0.0);
    EXPECT_EQ(positions.point[CSectionCheckPositions::RightInner].m_offset, 0.0);
    EXPECT_EQ(positions.CentrePosition(false), CSectionCheckPositions::LeftInner);
    positions.Reset();
    positions.Take(100, 3.0, 109.28, 109.29);
    EXPECT_EQ(positions.CentrePosition(false), CSectionCheckPositions::RightInner) << "no left value";
    EXPECT_EQ(positions.CentrePosition(true), CSectionCheckPositions::RightInner);
}

} // namespace
