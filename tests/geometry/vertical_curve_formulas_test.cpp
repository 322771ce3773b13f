// The parabolic vertical curve. References are the parabola written out by hand: tangent
// elevations from the grade point, and the offset x^2 / 2R from the nearer curve end.

#include "geometry/vertical_curve_formulas.h"

#include <gtest/gtest.h>

TEST(VerticalCurveFormulas, ElementsFromGradeDifference)
{
    struct Case {
        double w;
        double radius;
        double tangent;
        double external;
    };
    const Case cases[] = {
        {-0.03, 2000, 30, 0.225},  // E = T^2 / 2R
        {0.05, 10000, 250, 3.125},
        {0.0, 5000, 0, 0},
    };
    for (const Case& c : cases) {
        double t = -1.0;
        double e = -1.0;
        VerticalCurveElements(c.w, c.radius, &t, &e);
        EXPECT_NEAR(t, c.tangent, 1e-12);
        EXPECT_NEAR(e, c.external, 1e-12);
        EXPECT_NEAR(e, t * t / (2 * c.radius), 1e-12);
    }
}

TEST(VerticalCurveFormulas, ElevationAlongCrestAndSag)
{
    struct Case {
        double gradeIn;
        double gradeOut;
        double x;
        double elevation;
    };
    // Grade point at 100 m, T = 30, R = 2000.
    const Case cases[] = {
        {0.02, -0.01, 0, 99.4},      // curve start on the incoming tangent
        {0.02, -0.01, 30, 99.775},   // crest: 100 - 30^2 / 4000
        {0.02, -0.01, 60, 99.7},     // curve end on the outgoing tangent
        {0.02, -0.01, 10, 99.6 - 0.025},
        {0.02, -0.01, 45, 99.85 - 0.05625},
        {-0.01, 0.02, 30, 100.225},  // sag
        {-0.01, 0.02, 50, 100.4 + 0.025},
        {0.01, 0.01, 30, 100.0 - 900 / 2e10}, // equal grades: a radius of 1e10, no curve to see
        {0.01, 0.01, 0, 99.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gradeIn << " " << c.gradeOut << " " << c.x);
        EXPECT_NEAR(VerticalCurveElevation(100, c.gradeIn, c.gradeOut, 30, 2000, c.x), c.elevation,
                    1e-9);
    }
}
