// The orientation sign against exact rational arithmetic (GMP) where rounding decides a plain
// evaluation: a grid of neighbouring doubles against a far line, and near-collinear points at
// survey coordinates.

#include "crosssection/tin/predicates.h"

#include <gmp.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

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

int PlainSign(double ax, double ay, double bx, double by, double cx, double cy)
{
    const double d = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    return d > 0 ? 1 : (d < 0 ? -1 : 0);
}

TEST(TinPredicates, OrientSignIsExactOnANeighbourhoodOfDoubles)
{
    int plainWrong = 0;
    double x = 0.5;
    for (int i = 0; i < 256; ++i, x = std::nextafter(x, 1.0)) {
        double y = 0.5;
        for (int j = 0; j < 256; ++j, y = std::nextafter(y, 1.0)) {
            const int exact = RationalOrientSign(12, 12, 24, 24, x, y);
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
        const double t = n % 4 == 0 ? std::round(along(random) * 4) / 4 : along(random);
        double cx = ax + t * (bx - ax), cy = ay + t * (by - ay);
        for (int k = ulps(random); k != 0; k += k > 0 ? -1 : 1)
            cx = std::nextafter(cx, k > 0 ? 1e300 : -1e300);
        const int exact = RationalOrientSign(ax, ay, bx, by, cx, cy);
        ASSERT_EQ(OrientSign(ax, ay, bx, by, cx, cy), exact) << n;
        // The same three points in every order give the sign of their turn.
        ASSERT_EQ(OrientSign(bx, by, cx, cy, ax, ay), exact) << n;
        ASSERT_EQ(OrientSign(bx, by, ax, ay, cx, cy), -exact) << n;
        zeros += exact == 0;
    }
    EXPECT_GT(zeros, 0);
    EXPECT_EQ(OrientSign(0, 0, 1, 1, std::nan(""), 0), 0);
}

} // namespace
