// Circle and ellipse fits: against the points' own circle and ellipse where they lie on one, and,
// for scattered points, against an independent fit of the same objective found by a simplex
// search in this test.

#include "geometry/circle_ellipse_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

using std::numbers::pi;

// Parallel arrays: index i of x and of y is one point, so both must be appended to together.
struct Points {
    std::vector<double> x;
    std::vector<double> y;
};

// A fixed scatter of up to +-5 mm: a linear congruential sequence, the same on every run.
double Noise(unsigned& state)
{
    // Unsigned arithmetic wraps by definition, so the sequence is the same on any platform with a
    // 32-bit unsigned.
    state = state * 1103515245u + 12345u;
    // The low eight bits of such a sequence repeat with short periods and are dropped. The
    // remainder 0..10000 maps to -0.005..+0.005; 5000 gives 0.
    return ((state >> 8) % 10001) / 10000.0 * 0.01 - 0.005;
}

// Both ends are included, so count must be at least 2 or the step divides by zero. The scatter is
// purely radial.
Points OnCircle(double cx, double cy, double r, double from, double to, int count, bool noisy)
{
    Points p;
    unsigned state = 7;
    for (int i = 0; i < count; ++i) {
        const double t = from + (to - from) * i / (count - 1);
        const double d = noisy ? r + Noise(state) : r;
        p.x.push_back(cx + d * std::cos(t));
        p.y.push_back(cy + d * std::sin(t));
    }
    return p;
}

// The sum of squared distances from the circle of mean radius about c.
double Objective(const Points& p, double cx, double cy)
{
    // For a given centre the mean distance is the radius with the least sum of squares, so the
    // search has only two unknowns.
    double mean = 0.0;
    for (size_t i = 0; i < p.x.size(); ++i)
        mean += std::hypot(p.x[i] - cx, p.y[i] - cy);
    mean /= p.x.size();
    double sum = 0.0;
    for (size_t i = 0; i < p.x.size(); ++i) {
        const double e = std::hypot(p.x[i] - cx, p.y[i] - cy) - mean;
        sum += e * e;
    }
    return sum;
}

// Nelder-Mead over the centre from a start, run until the simplex is far smaller than the
// tolerance asked of the fit.
std::array<double, 3> SimplexFit(const Points& p, double x0, double y0)
{
    std::array<std::array<double, 2>, 3> s{{{x0, y0}, {x0 + 0.5, y0}, {x0, y0 + 0.5}}};
    const auto f = [&](const std::array<double, 2>& v) { return Objective(p, v[0], v[1]); };
    for (int iteration = 0; iteration < 20000; ++iteration) {
        // The branches below rely on this order: s[0] is the best vertex, s[2] the worst and the
        // one replaced.
        std::sort(s.begin(), s.end(), [&](const auto& a, const auto& b) { return f(a) < f(b); });
        if (std::hypot(s[2][0] - s[0][0], s[2][1] - s[0][1]) < 1e-12)
            break;
        const std::array<double, 2> centroid{(s[0][0] + s[1][0]) / 2, (s[0][1] + s[1][1]) / 2};
        // Points on the line through the centroid and the worst vertex: t = 1 is that vertex, 0
        // the centroid, -1 its mirror image, -2 twice as far out, 0.5 halfway in.
        const auto along = [&](double t) {
            return std::array<double, 2>{centroid[0] + t * (s[2][0] - centroid[0]), centroid[1] + t * (s[2][1] - centroid[1])};
        };
        const auto reflected = along(-1.0);
        if (f(reflected) < f(s[0])) {
            const auto expanded = along(-2.0);
            s[2] = f(expanded) < f(reflected) ? expanded : reflected;
        } else if (f(reflected) < f(s[1])) {
            s[2] = reflected;
        } else {
            const auto contracted = along(0.5);
            if (f(contracted) < f(s[2])) {
                s[2] = contracted;
            } else {
                // Nothing on the line helped, so the triangle halves towards s[0], which stays put
                // and keeps the best value found.
                for (int k = 1; k < 3; ++k)
                    s[k] = {(s[k][0] + s[0][0]) / 2, (s[k][1] + s[0][1]) / 2};
            }
        }
    }
    double mean = 0.0;
    for (size_t i = 0; i < p.x.size(); ++i)
        mean += std::hypot(p.x[i] - s[0][0], p.y[i] - s[0][1]);
    return {s[0][0], s[0][1], mean / p.x.size()};
}

TEST(CircleFit, PointsOnAnArcGiveItsCircle)
{
    // 30 to 150 degrees in 24 steps of 5 degrees.
    const Points arc = OnCircle(0.3, 1.2, 5.45, pi / 2 - pi / 3, pi / 2 + pi / 3, 25, false);
    CFittedCircle c;
    ASSERT_TRUE(FitCircle(arc.x, arc.y, c));
    EXPECT_NEAR(c.cx, 0.3, 1e-9);
    EXPECT_NEAR(c.cy, 1.2, 1e-9);
    EXPECT_NEAR(c.radius, 5.45, 1e-9);
    EXPECT_LT(c.rms, 1e-9);
}

TEST(CircleFit, ScatteredPointsAgreeWithASimplexFit)
{
    const struct {
        const char* what;
        double from;
        double to;
    } cases[] = {{"a crown arc of 120 degrees", pi / 6, 5 * pi / 6}, {"a full circle", 0.0, 2 * pi * 39 / 40}};
    // The full circle ends at 351 degrees: 40 points 9 degrees apart, without repeating the first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Points p = OnCircle(0.3, 1.2, 5.45, c.from, c.to, 40, true);
        CFittedCircle fitted;
        ASSERT_TRUE(FitCircle(p.x, p.y, fitted));
        // The scatter moves the best centre off (0.3, 1.2), so the fit is held against the search
        // result, not the nominal circle.
        const auto reference = SimplexFit(p, 0.0, 0.0);
        EXPECT_NEAR(fitted.cx, reference[0], 1e-6);
        EXPECT_NEAR(fitted.cy, reference[1], 1e-6);
        EXPECT_NEAR(fitted.radius, reference[2], 1e-6);
    }
}

TEST(CircleFit, TooFewOrCollinearPointsFitNothing)
{
    CFittedCircle c;
    // Passed as both x and y, two gives (0,0) and (1,1); line with flat gives three points on the
    // x axis, which no finite circle passes through.
    const std::vector<double> two{0.0, 1.0}, line{0.0, 1.0, 2.0}, flat{0.0, 0.0, 0.0};
    EXPECT_FALSE(FitCircle(two, two, c));
    EXPECT_FALSE(FitCircle(line, flat, c));
}

TEST(EllipseFit, PointsOnARotatedEllipseGiveItsAxes)
{
    // A half turn maps an ellipse onto itself, so its rotation is only defined modulo pi. 2.5 lies
    // beyond pi/2 and would expose a result folded into a quarter turn.
    for (double rotation : {0.3, 2.5}) {
        SCOPED_TRACE(rotation);
        Points p;
        for (int i = 0; i < 36; ++i) {
            // 5.05 and 4.95 are semi-axes, while the fit reports full lengths, 10.1 and 9.9.
            const double t = 2 * pi * i / 36, u = 5.05 * std::cos(t), v = 4.95 * std::sin(t);
            p.x.push_back(0.2 + u * std::cos(rotation) - v * std::sin(rotation));
            p.y.push_back(1.1 + u * std::sin(rotation) + v * std::cos(rotation));
        }
        CFittedEllipse e;
        ASSERT_TRUE(FitEllipse(p.x, p.y, e));
        EXPECT_NEAR(e.longAxis, 10.1, 1e-6);
        EXPECT_NEAR(e.shortAxis, 9.9, 1e-6);
        EXPECT_NEAR(e.rotation, rotation, 1e-6);
        EXPECT_NEAR(e.cx, 0.2, 1e-6);
        EXPECT_NEAR(e.cy, 1.1, 1e-6);
    }
    CFittedEllipse e;
    // Used for both coordinates, these lie on one diagonal with (0,0) twice; an ellipse has five
    // unknowns, more than four points can settle.
    const std::vector<double> four{0.0, 1.0, 0.0, -1.0};
    EXPECT_FALSE(FitEllipse(four, four, e));
}

} // namespace
