// The grid-earthwork container: element defaults and the reset, which leaves the line sets.

#include "crosssection/grid_earthwork.h"

#include <gtest/gtest.h>

namespace {

// Default values are checked on freshly sized elements, then the scalars, a counter and the line
// sets are changed before Reset, so those later checks show real work and not untouched defaults.
TEST(GridEarthwork, ResetEmptiesAllButTheLineSets)
{
    CGridEarthwork grid;
    grid.m_arPoints.SetSize(2);
    EXPECT_EQ(grid.m_arPoints[1].m_dValue[4], 0.0);
    EXPECT_EQ(grid.m_arPoints[1].m_nFlag, 0);
    EXPECT_EQ(grid.m_arPoints[1].m_nLink1, -1);
    EXPECT_EQ(grid.m_arPoints[1].m_nLink2, -1);
    grid.m_arLinesX.SetSize(1);
    EXPECT_EQ(grid.m_arLinesX[0].m_nFirst, -1);
    EXPECT_EQ(grid.m_arLinesX[0].m_nLast, -1);
    EXPECT_EQ(grid.m_arLinesX[0].m_dValue[3], -1e20);
    EXPECT_EQ(grid.m_arLinesX[0].m_nFlag2, 0);
    grid.m_arCells.SetSize(3);
    grid.m_arCells[2].m_arPts.SetSize(4);
    EXPECT_EQ(grid.m_arCells[2].m_dValue[8], 0.0);

    grid.m_nColumns = 4;
    grid.m_nRows = 5;
    grid.m_dSpacing = 7.5;
    grid.m_dSubSpacing = 2.5;
    grid.m_nCounters[4] = 9;
    grid.m_dMinX = grid.m_dMaxY = 3.0;
    grid.m_dValue = 1.5;
    grid.m_arLinesY.SetSize(2);
    // A marker: finding 6 after Reset shows that the element itself survived, not merely that the
    // array has the same size.
    grid.m_arLinesX[0].m_nFlag1 = 6;
    grid.Reset();

    EXPECT_EQ(grid.m_dSpacing, 20.0);
    EXPECT_EQ(grid.m_dSubSpacing, 10.0);
    EXPECT_EQ(grid.m_nColumns + grid.m_nRows, 0);
    for (const int counter : grid.m_nCounters)
        EXPECT_EQ(counter, 0);
    // Bounds start inverted, minimum above maximum, so an ordinary first coordinate such as 3.0
    // lies below 1e20 and above -1e20 and would replace both in a min/max update.
    EXPECT_EQ(grid.m_dMinX, 1e20);
    EXPECT_EQ(grid.m_dMaxX, -1e20);
    EXPECT_EQ(grid.m_dMinY, 1e20);
    EXPECT_EQ(grid.m_dMaxY, -1e20);
    EXPECT_EQ(grid.m_dValue, 0.0);
    EXPECT_EQ(grid.m_arCells.GetSize(), 0);
    EXPECT_EQ(grid.m_arPoints.GetSize(), 0);
    ASSERT_EQ(grid.m_arLinesX.GetSize(), 1);
    EXPECT_EQ(grid.m_arLinesX[0].m_nFlag1, 6);
    EXPECT_EQ(grid.m_arLinesY.GetSize(), 2);
}

} // namespace
