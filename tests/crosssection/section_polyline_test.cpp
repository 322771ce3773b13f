// A section polyline cut at the centre line: which side each part goes to, both parts from the
// centre outwards, the crossing point on the straight between its neighbours, repeated points
// dropped, and the polylines that do not reach the centre refused.

#include "crosssection/section_polyline.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using PolylinePoints = std::vector<std::pair<double, double>>;

// Every vertex gets the same z of 7.0, bulge of 0.5 and name "v". A crossing point made by the
// split carries other values, so a test can tell a copied vertex from a new one.
CArray<CCadPt> SectionPolyline(const PolylinePoints& points)
{
    CArray<CCadPt> polyline;
    for (const auto& [x, y] : points)
        AddCadPt(polyline, x, y, 7.0, 0.5, "v");
    return polyline;
}

// Keeps only the pairs, so one == checks count, order and exact coordinates together. The z, bulge
// and name drop out here and are checked in the second test.
PolylinePoints CoordinatesOf(const CArray<CCadPt>& points)
{
    PolylinePoints coordinates;
    for (const CCadPt& point : points)
        coordinates.push_back({point.x, point.y});
    return coordinates;
}

TEST(SplitPolylineAtCentre, PartsRunFromTheCentreOutwards)
{
    struct Case {
        const char* name;
        PolylinePoints polyline;
        // Expected return value: 1 for a cut, 0 for a refusal with both parts empty. The ends
        // decide: (-5, 99), (5, 100), (-6, 98) crosses the centre twice and is still refused.
        int split;
        PolylinePoints left, right;
    };
    // Crossings by hand: from (-5, 99) to (5, 101) the level at x = 0 is 99 + 2 * 5 / 10 = 100;
    // from (4, 10) to (-2, 13) it is 10 + 3 * 4 / 6 = 12.
    const Case cases[] = {
        {"starting on the centre to the left", {{0, 100}, {-7.5, 99.85}, {-12, 96.85}}, 1,
         {{0, 100}, {-7.5, 99.85}, {-12, 96.85}}, {}},
        {"ending on the centre from the left", {{-12, 96.85}, {-7.5, 99.85}, {0.0005, 100}}, 1,
         {{0.0005, 100}, {-7.5, 99.85}, {-12, 96.85}}, {}},
        {"starting on the centre to the right", {{0, 100}, {4, 98}}, 1, {}, {{0, 100}, {4, 98}}},
        {"ending on the centre from the right", {{4, 98}, {0, 100}}, 1, {}, {{0, 100}, {4, 98}}},
        {"crossing from left to right", {{-5, 99}, {5, 101}}, 1, {{0, 100}, {-5, 99}}, {{0, 100}, {5, 101}}},
        {"crossing from right to left", {{4, 10}, {-2, 13}}, 1, {{0, 12}, {-2, 13}}, {{0, 12}, {4, 10}}},
        {"crossing through a vertex on the centre", {{-3, 1}, {-1, 2}, {0, 3}, {2, 4}}, 1,
         {{0, 3}, {-1, 2}, {-3, 1}}, {{0, 3}, {2, 4}}},
        {"crossing and coming back stays on the far side", {{-2, 0}, {2, 2}, {-1, 3}, {3, 4}}, 1,
         {{0, 1}, {-2, 0}}, {{0, 1}, {2, 2}, {-1, 3}, {3, 4}}},
        {"repeated vertices within 1 mm", {{0, 100}, {-2, 99}, {-2.0009, 99.0009}, {-4, 98}}, 1,
         {{0, 100}, {-2, 99}, {-4, 98}}, {}},
        {"both ends on the left", {{-5, 99}, {5, 100}, {-6, 98}}, 0, {}, {}},
        {"both ends on the right", {{15, 96}, {16, 95}}, 0, {}, {}},
        {"one point", {{0, 100}}, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both outputs start with a stray point (9, 9). The expected parts do not hold it, so the
        // split has to clear them, on a refusal too.
        CArray<CCadPt> left = SectionPolyline({{9, 9}});
        CArray<CCadPt> right = SectionPolyline({{9, 9}});
        EXPECT_EQ(SplitPolylineAtCentre(SectionPolyline(c.polyline), left, right), c.split);
        // Nothing is rounded: an end at x = 0.0005 counts as on the centre but keeps its own x.
        // The dropped vertex (-2.0009, 99.0009) is 0.9 mm off in each coordinate, though about
        // 1.27 mm away in a straight line.
        EXPECT_EQ(CoordinatesOf(left), c.left);
        EXPECT_EQ(CoordinatesOf(right), c.right);
    }
}

TEST(SplitPolylineAtCentre, ACrossingIsANewPointAndTheOthersAreCopiedWhole)
{
    CArray<CCadPt> left;
    CArray<CCadPt> right;
    ASSERT_EQ(SplitPolylineAtCentre(SectionPolyline({{-5, 99}, {5, 101}}), left, right), 1);
    // Parts run from the centre outwards, so index 0 is the crossing and index 1 the input vertex
    // (5, 101). The ASSERT above keeps a refused split from being indexed.
    const CCadPt& crossing = right[0];
    EXPECT_EQ(crossing.z, CCadPt::kUnsetZ);
    EXPECT_EQ(crossing.bulge, 0.0);
    EXPECT_EQ(crossing.name, "");
    const CCadPt& end = right[1];
    EXPECT_EQ(end.z, 7.0);
    EXPECT_EQ(end.bulge, 0.5);
    EXPECT_EQ(end.name, "v");
}

} // namespace
