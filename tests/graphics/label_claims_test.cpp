// The placing of labels that the drawings share: a label moved from where it first stood may not
// pass over a line kept clear to its other side, while the way it moved takes no room.

#include "model/label_space.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

namespace {

// A label one wide and a half high, its middle at (x, y).
LabelBox Label(double x, double y)
{
    return {x, y, 1.0, 0.0, 0.5, 0.25};
}

// A label first on the right of the line x = 0 and crossing it offers two places moved more than a
// width: beyond the line, where it would meet nothing, then away from it. With the way it moves
// offered it takes the place away from the line; without, it would jump to the line's other side.
TEST(LabelClaims, AMovedLabelStaysOnItsSideOfALineKeptClear)
{
    const LabelBox first = Label(0.4, 0.0);
    for (const bool pathOffered : {false, true}) {
        SCOPED_TRACE(pathOffered);
        CLabelClaims claims;
        claims.KeepClear(0.0, -5.0, 0.0, 5.0);
        claims.Claim(0);
        claims.Offer(&first, 1);
        for (const double x : {-1.6, 1.6}) {
            const LabelBox moved[] = {Label(x, 0.0), PathBox(first.x, first.y, x, 0.0)};
            claims.Offer(moved, pathOffered ? 2 : 1);
        }
        EXPECT_EQ(claims.Settle(1.0), std::vector<int>{pathOffered ? 2 : 1});
    }
}

// The way a label moved is no room of its own: a later label may stand across it.
TEST(LabelClaims, AMovedLabelsWayTakesNoRoom)
{
    CLabelClaims claims;
    claims.Claim(0);
    const LabelBox moved[] = {Label(3.0, 0.0), PathBox(0.0, 0.0, 3.0, 0.0)};
    claims.Offer(moved, 2);
    claims.Claim(1);
    const LabelBox across = {1.5, 0.0, 0.0, 1.0, 1.0, 0.25};
    claims.Offer(&across, 1);
    EXPECT_EQ(claims.Settle(1.0), (std::vector<int>{0, 0}));
}

// The cells only find what a box may meet: settled in cells of a few label sizes, labels strewn
// along a winding line 50 km long (and a cluster far off it) take the same places as in one cell
// holding everything, where every box is tried against every other.
TEST(LabelClaims, CellsTakeTheSamePlacesAsOneCellOverAll)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    CLabelClaims claims;
    const auto along = [](double s) { return std::pair{s, 3000.0 * std::sin(s / 4000.0)}; };
    for (int k = 0; k < 1500; ++k) {
        const double s = 50000.0 * unit(random);
        const auto [x, y] = k % 10 == 0 ? std::pair{9.0e5 + 40.0 * unit(random), 40.0 * unit(random)} : along(s);
        claims.KeepClear(x - 6.0, y - 6.0, x + 6.0 * unit(random), y + 6.0);
        claims.Claim(static_cast<int>(3 * unit(random)));
        for (int place = 0; place < 3; ++place) {
            const double turn = 6.3 * unit(random);
            const LabelBox box{x + 4.0 * (unit(random) - 0.5), y + 4.0 * (unit(random) - 0.5), std::cos(turn),
                               std::sin(turn), 1.0 + 3.0 * unit(random), 0.5, k % 7 == 0};
            claims.Offer(&box, 1);
        }
    }
    const std::vector<int> everyPair = claims.Settle(1e12);
    EXPECT_GT(std::count(everyPair.begin(), everyPair.end(), -1), 0);
    EXPECT_LT(std::count(everyPair.begin(), everyPair.end(), -1), 1500);
    for (const double cell : {0.5, 4.0, 100.0})
        EXPECT_EQ(claims.Settle(cell), everyPair) << cell;
}

} // namespace
