// The elevation of a section line at an offset: its end tolerances, vertices and vertical steps,
// and the continuation of the end segments.

#include "crosssection/hdm.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

CArray<CDataUnit> Line(const std::vector<std::pair<double, double>>& points)
{
    CArray<CDataUnit> line;
    for (const auto& [x, y] : points)
        line.Add(CDataUnit{x, y, 0.0, 0});
    return line;
}

} // namespace

TEST(GetPolylineElevation, EndsVerticesStepsAndExtension)
{
    const CArray<CDataUnit> stepped = Line({{0, 10}, {5, 9}, {5, 8}, {10, 8}});
    // Sloped end segments: their continuation is the straight line through the segment's points.
    const CArray<CDataUnit> sloped = Line({{1, 10}, {3, 9}, {6, 9}, {8, 13}});
    const auto before = [](double x) { return 10.0 + (10.0 - 9.0) / (1.0 - 3.0) * (x - 1.0); };
    const auto beyond = [](double x) { return 13.0 + (13.0 - 9.0) / (8.0 - 6.0) * (x - 8.0); };
    struct Case {
        const CArray<CDataUnit>* line;
        double offset;
        int extend;
        double elevation;
        int index;
    };
    const Case cases[] = {
        // The vertical step at 5 gives its far end.
        {&stepped, 5.0, 0, 8.0, 2},
        {&stepped, 5.00005, 0, 8.0, 2},
        {&stepped, 5.0005, 0, 9.0, 1},
        {&stepped, 7.5, 0, 8.0, 2},
        {&stepped, 2.5, 0, 9.5, 0},
        {&stepped, 12.0, 0, 8.0, 4},
        {&stepped, 12.0, 1, 8.0, 4},
        {&stepped, 10.0015, 0, 8.0, 3},
        {&stepped, -0.0015, 0, 10.0, 0},
        {&stepped, -0.003, 0, 10.0, -1},
        {&stepped, -0.003, 1, 10.0 + 0.003 / 5.0, -1},
        {&sloped, 3.0008, 0, 9.0, 1},
        {&sloped, 4.5, 0, 9.0, 1},
        {&sloped, 7.0, 0, 11.0, 2},
        {&sloped, -1.0, 1, before(-1.0), -1},
        {&sloped, -1.0, 0, 10.0, -1},
        {&sloped, 11.0, 1, beyond(11.0), 4},
        {&sloped, 11.0, 0, 13.0, 4},
    };
    for (const Case& c : cases) {
        double elevation = -99.0;
        int index = -99;
        EXPECT_EQ(CHdm::GetPolylineElevation(*c.line, c.offset, &elevation, &index, c.extend), 1) << c.offset;
        EXPECT_NEAR(elevation, c.elevation, 1e-12) << c.offset << " extend " << c.extend;
        EXPECT_EQ(index, c.index) << c.offset << " extend " << c.extend;
    }
}

TEST(GetPolylineElevation, ALineOfOnePointHasNoElevation)
{
    for (const CArray<CDataUnit>& line : {Line({}), Line({{0, 10}})}) {
        double elevation = -99.0;
        int index = -99;
        EXPECT_EQ(CHdm::GetPolylineElevation(line, 0.0, &elevation, &index, 1), 0);
        EXPECT_EQ(elevation, 0.0);
        EXPECT_EQ(index, -1);
    }
}

// An end segment shorter than 0.001 is not continued: its slope means nothing.
TEST(GetPolylineElevation, AShortEndSegmentIsNotContinued)
{
    const CArray<CDataUnit> line = Line({{0, 10}, {10, 8}, {10.0005, 5}});
    double elevation = 0.0;
    int index = 0;
    CHdm::GetPolylineElevation(line, 12.0, &elevation, &index, 1);
    EXPECT_EQ(elevation, 5.0);
    EXPECT_EQ(index, 3);
}
