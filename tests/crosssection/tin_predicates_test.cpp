// The orientation and in-circle signs against exact rational arithmetic (GMP) where rounding
// decides a plain evaluation: a grid of neighbouring doubles against a far line or a circle,
// near-collinear and near-cocircular points at survey coordinates, and exactly cocircular ones.

#include "crosssection/tin/predicates.h"

#include <gmp.h>
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>
#include <vector>

namespace {

// Compares the signs from OrientSign and InCircleSign with the same determinants evaluated in
// rational numbers, where a finite double converts without loss and no step rounds. The inputs are
// placed where the determinant is zero or nearly so, because only there can rounding turn a sign.
// The random generators have fixed seeds, so a failing index can be reproduced. Counters kept
// beside the comparisons make a test fail if its inputs never reached the difficult cases.
int RationalOrientSign(double ax, double ay, double bx, double by, double cx, double cy)
{
    mpq_t v[6], left, right, t;
    const double values[6] = {ax, ay, bx, by, cx, cy};
    for (int i = 0; i < 6; ++i) {
        mpq_init(v[i]);
        mpq_set_d(v[i], values[i]);
    }
    mpq_inits(left, right, t, nullptr);
    mpq_sub(left, v[2], v[0]);   // bx - ax
    mpq_sub(t, v[5], v[1]);      // cy - ay
    mpq_mul(left, left, t);
    mpq_sub(right, v[3], v[1]);  // by - ay
    mpq_sub(t, v[4], v[0]);      // cx - ax
    mpq_mul(right, right, t);
    mpq_sub(t, left, right);
    const int sign = mpq_sgn(t);
    mpq_clears(left, right, t, nullptr);
    for (mpq_t& value : v)
        mpq_clear(value);
    return sign;
}

// The same determinant in ordinary doubles, where the differences and products may round. It
// serves only to show that the chosen inputs are hard, not as a reference.
int PlainSign(double ax, double ay, double bx, double by, double cx, double cy)
{
    const double d = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    return d > 0 ? 1 : (d < 0 ? -1 : 0);
}

TEST(TinPredicates, OrientSignIsExactOnANeighbourhoodOfDoubles)
{
    int plainWrong = 0;
    double x = 0.5;
    // Doubles from 0.5 upwards are 2^-53 apart, so the whole grid is only 256 such steps wide.
    for (int i = 0; i < 256; ++i, x = std::nextafter(x, 1.0)) {
        double y = 0.5;
        for (int j = 0; j < 256; ++j, y = std::nextafter(y, 1.0)) {
            // Both fixed points lie on y = x, so the exact value is 12 (y - x): zero for i = j,
            // positive for j > i and negative for j < i.
            const int exact = RationalOrientSign(12, 12, 24, 24, x, y);
            // A fatal assertion stops at the first wrong point instead of reporting up to 65536 of
            // them.
            ASSERT_EQ(OrientSign(12, 12, 24, 24, x, y), exact) << i << "," << j;
            plainWrong += PlainSign(12, 12, 24, 24, x, y) != exact;
        }
    }
    // The grid is one where a plain evaluation errs, so the comparison above has teeth.
    EXPECT_GT(plainWrong, 0);
}

TEST(TinPredicates, OrientSignIsExactNearCollinearAtSurveyCoordinates)
{
    std::mt19937_64 random(3500000);
    std::uniform_real_distribution<double> offset(-500.0, 500.0);
    std::uniform_real_distribution<double> along(-1.0, 2.0);
    std::uniform_int_distribution<int> ulps(-3, 3);
    int zeros = 0;
    for (int n = 0; n < 20000; ++n) {
        const double ax = 3512345.0 + offset(random), ay = 498765.0 + offset(random);
        const double bx = 3512345.0 + offset(random), by = 498765.0 + offset(random);
        // Every fourth point uses a multiple of a quarter, so 0.37 becomes 0.25. A t of 0 puts c
        // exactly on a, which yields truly collinear cases among the nearly collinear ones.
        const double t = n % 4 == 0 ? std::round(along(random) * 4) / 4 : along(random);
        double cx = ax + t * (bx - ax), cy = ay + t * (by - ay);
        // Moves cx by up to three neighbouring doubles, with k counting towards zero from either
        // side. At this size of X one step is 2^-31, about 5e-10.
        for (int k = ulps(random); k != 0; k += k > 0 ? -1 : 1)
            cx = std::nextafter(cx, k > 0 ? 1e300 : -1e300);
        const int exact = RationalOrientSign(ax, ay, bx, by, cx, cy);
        ASSERT_EQ(OrientSign(ax, ay, bx, by, cx, cy), exact) << n;
        // The same three points in every order give the sign of their turn.
        ASSERT_EQ(OrientSign(bx, by, cx, cy, ax, ay), exact) << n;
        // Exchanging two points reverses the turn; a zero stays zero.
        ASSERT_EQ(OrientSign(bx, by, ax, ay, cx, cy), -exact) << n;
        zeros += exact == 0;
    }
    // Without exact zeros in the sample, a predicate that never returned 0 could pass.
    EXPECT_GT(zeros, 0);
    // NaN has no rational value, so the expected 0 is written out instead of being taken from the
    // reference.
    EXPECT_EQ(OrientSign(0, 0, 1, 1, std::nan(""), 0), 0);
}

struct Point {
    double x, y;
};

// Moves d to the origin and takes the sign of the in-circle determinant: positive when d is inside
// and a, b, c run counter-clockwise. For (0, 0), (0.5, 0), (0, 0.5) and d = (0.25, 0.25) it is
// 0.03125, so 1. Each first operand is made rational before the subtraction, since subtracting two
// doubles would already round.
int RationalInCircleSign(Point a, Point b, Point c, Point d)
{
    const mpq_class adx = mpq_class(a.x) - d.x, ady = mpq_class(a.y) - d.y;
    const mpq_class bdx = mpq_class(b.x) - d.x, bdy = mpq_class(b.y) - d.y;
    const mpq_class cdx = mpq_class(c.x) - d.x, cdy = mpq_class(c.y) - d.y;
    return sgn((adx * adx + ady * ady) * (bdx * cdy - bdy * cdx) + (bdx * bdx + bdy * bdy) * (cdx * ady - cdy * adx)
               + (cdx * cdx + cdy * cdy) * (adx * bdy - ady * bdx));
}

int InCircle(Point a, Point b, Point c, Point d)
{
    return InCircleSign(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y);
}

TEST(TinPredicates, InCircleSignIsExactNearTheCircle)
{
    struct Case {
        const char* name;
        Point a, b, c;   // counter-clockwise, the circle passing through (0.5, 0.5) or its shift
        Point middle;    // the point on the circle the grid of neighbouring doubles surrounds
    };
    const Case cases[] = {
        {"circle through the grid's corner", {0, 0}, {0.5, 0}, {0, 0.5}, {0.5, 0.5}},
        {"the same at survey coordinates", {3512345, 498765}, {3512345.5, 498765}, {3512345, 498765.5},
         {3512345.5, 498765.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int signs[3] = {0, 0, 0};
        double x0 = c.middle.x, y0 = c.middle.y;
        // Going back 128 doubles in both directions puts the middle point at i = j = 128, where
        // the exact sign is 0.
        for (int i = 0; i < 128; ++i) {
            x0 = std::nextafter(x0, -1e300);
            y0 = std::nextafter(y0, -1e300);
        }
        double x = x0;
        for (int i = 0; i < 256; ++i, x = std::nextafter(x, 1e300)) {
            double y = y0;
            for (int j = 0; j < 256; ++j, y = std::nextafter(y, 1e300)) {
                const int exact = RationalInCircleSign(c.a, c.b, c.c, {x, y});
                ASSERT_EQ(InCircle(c.a, c.b, c.c, {x, y}), exact) << i << "," << j;
                // Clockwise, the sign turns.
                ASSERT_EQ(InCircle(c.b, c.a, c.c, {x, y}), -exact) << i << "," << j;
                // Index 0 counts points outside the circle, 1 points on it and 2 points inside.
                ++signs[exact + 1];
            }
        }
        // All three outcomes must occur, or the grid did not straddle the circle.
        EXPECT_GT(signs[0], 0);
        EXPECT_GT(signs[1], 0);
        EXPECT_GT(signs[2], 0);
    }
}

TEST(TinPredicates, InCircleSignIsExactNearCocircularAtSurveyCoordinates)
{
    // The twelve points of a circle of radius 5 about a survey point, each exactly representable:
    // every four of them lie on one circle.
    const Point centre{3512345.25, 498765.75};
    std::vector<Point> ring;
    const std::pair<int, int> offsets[] = {{5, 0},  {4, 3},   {3, 4},   {0, 5},  {-3, 4}, {-4, 3},
                                           {-5, 0}, {-4, -3}, {-3, -4}, {0, -5}, {3, -4}, {4, -3}};
    // The offsets are whole numbers and the centre has quarter fractions, so these sums do not
    // round and the points stay exactly on the circle.
    for (const auto& [dx, dy] : offsets)
        ring.push_back({centre.x + dx, centre.y + dy});
    // All 220 triples are tried against all 12 points. The fourth point may equal one of the
    // three, which must also give 0.
    for (size_t i = 0; i < ring.size(); ++i)
        for (size_t j = i + 1; j < ring.size(); ++j)
            for (size_t k = j + 1; k < ring.size(); ++k)
                for (size_t m = 0; m < ring.size(); ++m)
                    ASSERT_EQ(InCircle(ring[i], ring[j], ring[k], ring[m]), 0) << i << j << k << m;

    std::mt19937_64 random(498765);
    std::uniform_int_distribution<size_t> pick(0, ring.size() - 1);
    std::uniform_int_distribution<int> ulps(-3, 3);
    int inside = 0, outside = 0;
    for (int n = 0; n < 20000; ++n) {
        // A copy, because the steps below move the point while the ring has to stay exact.
        Point d = ring[pick(random)];
        // X and Y are moved independently by up to three doubles each; where both draws are 0 the
        // point stays on the circle.
        for (int k = ulps(random); k != 0; k += k > 0 ? -1 : 1)
            d.x = std::nextafter(d.x, k > 0 ? 1e300 : -1e300);
        for (int k = ulps(random); k != 0; k += k > 0 ? -1 : 1)
            d.y = std::nextafter(d.y, k > 0 ? 1e300 : -1e300);
        // Offsets (5, 0), (-3, 4) and (-3, -4) run counter-clockwise, so a positive sign means
        // inside. Moving the point at (5, 0) one step up in X puts it outside, giving -1.
        const Point& a = ring[0];
        const Point& b = ring[4];
        const Point& c = ring[8];
        const int exact = RationalInCircleSign(a, b, c, d);
        ASSERT_EQ(InCircle(a, b, c, d), exact) << n;
        inside += exact > 0;
        outside += exact < 0;
    }
    // Both sides must have been hit; a sample lying wholly on one side would not show that the
    // sign turns at the circle.
    EXPECT_GT(inside, 0);
    EXPECT_GT(outside, 0);
}

} // namespace
