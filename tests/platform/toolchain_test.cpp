// The compiler as the build sets it up: GCC 12.2 from -O1 on lost a copy between two members of
// one object made in a function it did not inline, so a retaining wall's end point kept its
// insertion point in the optimised build. The build turns the faulty analysis off where the
// compiler has it; this guards that.

#include "geometry/data_unit.h"

#include <gtest/gtest.h>

namespace {

struct CMovedEnd {
    const CDataUnit target;
    CDataUnit end;

    [[gnu::noinline]] void MoveToTarget() { end = target; }
};

// The end read back coordinate by coordinate, as the wall capping reads its end point.
[[gnu::noinline]] void MoveEnd(double& x, double& y)
{
    CMovedEnd moved{CDataUnit{x + 1, y - 1}, CDataUnit{x, y}};
    moved.MoveToTarget();
    x = moved.end.x;
    y = moved.end.y;
}

} // namespace

TEST(Toolchain, ACopyBetweenMembersInAFunctionNotInlinedReachesTheCaller)
{
    double x = 15.25;
    double y = 101.5;
    MoveEnd(x, y);
    EXPECT_EQ(x, 16.25);
    EXPECT_EQ(y, 100.5);
}
