// The placing of labels that the drawings share: a label moved from where it first stood may not
// pass over a line kept clear to its other side, while the way it moved takes no room.

#include "model/label_space.h"

#include <gtest/gtest.h>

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

} // namespace
