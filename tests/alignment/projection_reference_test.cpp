// Projection of points and crossing of lines through the element index, against the plain scans
// over the whole chain kept in linear_reference.h: the same candidate of the same element, bit
// for bit, on a long line and on a chain of kinks, gaps, a hairpin and degenerate elements.

#include "element_chain_fixture.h"
#include "linear_reference.h"

#include "geometry/plane_geometry.h"
#include "geometry/random_in_range.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kStart = 1000000.0;

void ExpectSameCandidate(const CZh& actual, const CZh& expected)
{
    EXPECT_EQ(actual.station, expected.station);
    EXPECT_EQ(actual.offset, expected.offset);
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.azimuth, expected.azimuth);
    EXPECT_EQ(actual.doneFlags, expected.doneFlags);
}

// Projects the point in one mode both ways; true when both found a foot.
bool ExpectSameProjection(CPmZdView& view, double x, double y, double hint, int mode)
{
    CZh expected;
    const int found = linear_reference::ProjectPoint(view, x, y, &expected, hint, mode);
    CZh actual;
    EXPECT_EQ(view.ProjectPoint(x, y, &actual, hint, mode), found);
    ExpectSameCandidate(actual, expected);
    return found != 0;
}

TEST_F(ElementChainTest, TenThousandPointsBesideALineOfTwoThousandCurves)
{
    // Pieces of 500 m: a straight of 190 m and a curve of 80 + 150 + 80 m turning right and left
    // in turn, 8,002 elements and 1,000 km in all.
    std::vector<ChainPiece> pieces;
    for (int k = 0; k < 2000; ++k) {
        const int turn = k % 2 ? -1 : 1;
        pieces.push_back({'Z', 1, 190.0});
        pieces.push_back({'H', turn, 80.0, 0.0, 800.0});
        pieces.push_back({'Y', turn, 150.0, 800.0});
        pieces.push_back({'H', turn, 80.0, 800.0, 0.0});
    }
    pieces.push_back({'Z', 1, 10.0});
    const double end = LayChain({3512345.678, 512345.678, 0.7}, kStart, pieces);
    ASSERT_EQ(View().m_arrPmElement.GetSize(), 8002);

    SeedRandom(19);
    int projected = 0;
    for (int i = 0; i < 10000; ++i) {
        CZh foot;
        foot.station = RandomInRange(kStart, end);
        ASSERT_EQ(View().EvaluatePlan(foot, false), 1);
        double x = 0.0;
        double y = 0.0;
        PolarPoint(foot.x, foot.y, foot.azimuth + kHalfPi, RandomInRange(-50.0, 50.0), &x, &y);
        SCOPED_TRACE(testing::Message() << "point " << i << " beside " << foot.station);
        projected += ExpectSameProjection(View(), x, y, -1e10, CPmZdView::ProjectNearest);
        if (i % 10 == 0) {
            ExpectSameProjection(View(), x, y, foot.station - 30.0, CPmZdView::ProjectHint);
            ExpectSameProjection(View(), x, y, foot.station - 30.0, CPmZdView::ProjectForward);
        }
    }
    EXPECT_EQ(projected, 10000);
}

// One element of a hand-laid chain: where it starts against the end of the one before.
struct ReferencePiece {
    char type;
    int turn;
    double length;
    double r1 = 0.0;
    double r2 = 0.0;
    double bend = 0.0;     // start azimuth against the end azimuth before it
    double skip = 0.0;     // start station against the end station before it
    double aside = 0.0;    // start point moved square to the start tangent
};

// A kink, a gap, a hairpin of a half circle and more, an overlap within the station tolerance,
// zero-length elements, an element of negative length (which the nearest scan's cheap rejection
// may pass over while it gives the nearest foot) and a sharp spiral.
const std::vector<ReferencePiece> kAwkwardChain = {
    {'Z', 1, 120.0},
    {'Z', 1, 80.0, 0.0, 0.0, 0.9},
    {'H', 1, 50.0, 0.0, 200.0},
    {'Y', 1, 700.0, 200.0},
    {'H', 1, 50.0, 200.0, 0.0},
    {'Z', 1, 0.0},
    {'Z', 1, 60.0, 0.0, 0.0, -0.4, 6.0, 3.0},
    {'Y', -1, 0.0, 300.0},
    {'Y', -1, 90.0, 300.0, 0.0, 0.0, -0.003},
    {'Z', 1, -4.0, 0.0, 0.0, 0.0, 0.0, 2.0},
    {'Z', 1, 70.0, 0.0, 0.0, 2.5},
    {'H', -1, 30.0, 25.0, 0.0},
    {'Z', 1, 40.0},
    {' ', 1, 0.0},
};

class AwkwardChainTest : public ElementChainTest {
protected:
    void SetUp() override
    {
        ElementChainTest::SetUp();
        CArray<CPmZdView::CPmElement>& chain = View().m_arrPmElement;
        double x = 2000.0;
        double y = 3000.0;
        double azimuth = 1.0;
        double station = kStart;
        for (const ReferencePiece& piece : kAwkwardChain) {
            azimuth += piece.bend;
            station += piece.skip;
            PolarPoint(x, y, azimuth + kHalfPi, piece.aside, &x, &y);
            CPmZdView::CPmElement element;
            ASSERT_EQ(element.SetElement(piece.type, piece.turn, station, x, y, azimuth,
                                         piece.length, piece.r1, piece.r2),
                      CString());
            chain.Add(element);
            x = element.m_dEndX;
            y = element.m_dEndY;
            azimuth = element.m_dEndAzimuth;
            station += element.m_dLength;
        }
        View().m_bPlanDone = 1;
    }

    // A point up to `reach` metres either way in x and y from the start of a random element.
    void RandomPoint(double reach, double* x, double* y)
    {
        const CArray<CPmZdView::CPmElement>& chain = View().m_arrPmElement;
        const int count = chain.GetSize();
        const int i = std::min(static_cast<int>(RandomInRange(0.0, count)), count - 1);
        *x = chain[i].m_dStartX + RandomInRange(-reach, reach);
        *y = chain[i].m_dStartY + RandomInRange(-reach, reach);
    }
};

TEST_F(AwkwardChainTest, PointsNearAndFarInEveryModeAndCornerMode)
{
    SeedRandom(23);
    for (const int corner : {0, 1}) {
        View().m_nPolylineCorner = corner;
        int found = 0;
        for (int i = 0; i < 4000; ++i) {
            // Half the points near the elements, the rest anywhere up to 2.5 km out.
            double x = 0.0;
            double y = 0.0;
            RandomPoint(i % 2 ? 60.0 : 2500.0, &x, &y);
            const double hint = kStart + RandomInRange(-50.0, 1400.0);
            SCOPED_TRACE(testing::Message() << "corner mode " << corner << ", point " << i);
            found += ExpectSameProjection(View(), x, y, -1e10, CPmZdView::ProjectNearest);
            ExpectSameProjection(View(), x, y, hint, CPmZdView::ProjectHint);
            ExpectSameProjection(View(), x, y, hint, CPmZdView::ProjectForward);
        }
        EXPECT_GT(found, 1000);
    }
}

TEST_F(AwkwardChainTest, PointsOnTheElementsAndAtTheirEnds)
{
    // Exactly on a foot the scan returns at once; at an element boundary two elements give the
    // same foot and the earlier one is kept.
    const CArray<CPmZdView::CPmElement>& chain = View().m_arrPmElement;
    for (int i = 0; i < chain.GetSize(); ++i) {
        const CPmZdView::CPmElement& e = chain[i];
        for (const double offset : {0.0, 1e-4, 0.003, -2.0}) {
            SCOPED_TRACE(testing::Message() << "element " << i << ", offset " << offset);
            double x = 0.0;
            double y = 0.0;
            PolarPoint(e.m_dStartX, e.m_dStartY, e.m_dStartAzimuth + kHalfPi, offset, &x, &y);
            ExpectSameProjection(View(), x, y, -1e10, CPmZdView::ProjectNearest);
            PolarPoint(e.m_dEndX, e.m_dEndY, e.m_dEndAzimuth + kHalfPi, offset, &x, &y);
            ExpectSameProjection(View(), x, y, -1e10, CPmZdView::ProjectNearest);
        }
    }
}

TEST_F(AwkwardChainTest, NearestFootPassedOverByTheCheapRejection)
{
    // Half a metre from the start of the element of negative length and 1.5 m beyond the end of
    // the arc before it: with 1.5 m as its best, the scan passes over the nearer element, whose
    // start tangent lies farther from the point than best + its length.
    const CPmZdView::CPmElement& arc = View().m_arrPmElement[8];
    const CPmZdView::CPmElement& negative = View().m_arrPmElement[9];
    double x = 0.0;
    double y = 0.0;
    PolarPoint(negative.m_dStartX, negative.m_dStartY, negative.m_dStartAzimuth + kHalfPi, -0.5,
               &x, &y);
    CZh zh;
    ASSERT_TRUE(ExpectSameProjection(View(), x, y, -1e10, CPmZdView::ProjectNearest));
    ASSERT_TRUE(View().ProjectPoint(x, y, &zh, -1e10, CPmZdView::ProjectNearest));
    EXPECT_NEAR(zh.station, arc.m_dStartMileage + arc.m_dLength, 1e-6);
    EXPECT_NEAR(std::fabs(zh.offset), 1.5, 1e-6);
}

TEST_F(AwkwardChainTest, LinesCrossingTheRoute)
{
    SeedRandom(29);
    int crossed = 0;
    for (int i = 0; i < 3000; ++i) {
        double x = 0.0;
        double y = 0.0;
        RandomPoint(i % 2 ? 50.0 : 1500.0, &x, &y);
        const double azimuth = RandomInRange(0.0, kTwoPi);
        SCOPED_TRACE(testing::Message() << "line " << i);
        linear_reference::Crossing expected;
        const bool found =
            linear_reference::IntersectLineWithRoute(View(), x, y, azimuth, &expected);
        linear_reference::Crossing actual;
        ASSERT_EQ(View().IntersectLineWithRoute(x, y, azimuth, &actual.station, &actual.x,
                                                &actual.y, &actual.azimuth) != 0,
                  found);
        if (!found)
            continue;
        ++crossed;
        EXPECT_EQ(actual.station, expected.station);
        EXPECT_EQ(actual.x, expected.x);
        EXPECT_EQ(actual.y, expected.y);
        EXPECT_EQ(actual.azimuth, expected.azimuth);
    }
    EXPECT_GT(crossed, 1000);
}

} // namespace
