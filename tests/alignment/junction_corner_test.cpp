// Corner curves and chamfers between the main riro and a crossing riro, checked against the edge
// lines built independently in the test: the curve must touch both edges at its tangent points.

#include "alignment/pmzd_view.h"

#include "geometry/plane_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using CCorner = CPmZdView::CJchk::CCorner;

constexpr double kJx = 3000.0;
constexpr double kJy = 5000.0;
constexpr double kMainAzimuth = 0.7;

struct Vec {
    double x;
    double y;
};

Vec Dir(double azimuth) { return {std::cos(azimuth), std::sin(azimuth)}; }
Vec Add(Vec p, Vec d, double t) { return {p.x + d.x * t, p.y + d.y * t}; }
double Dist(Vec a, Vec b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Where the lines p + s*u and q + t*v meet.
Vec Meet(Vec p, Vec u, Vec q, Vec v)
{
    const double det = u.x * -v.y - u.y * -v.x;
    const double s = ((q.x - p.x) * -v.y - (q.y - p.y) * -v.x) / det;
    return Add(p, u, s);
}

// A corner set up the way the junction check sets it: which corner, the crossing angle beta.
CCorner MakeCorner(int which, double beta, double a, double w, double r)
{
    CCorner c;
    const bool left = which == CPmZdView::CJchk::LeftAhead || which == CPmZdView::CJchk::LeftBehind;
    const bool ahead =
        which == CPmZdView::CJchk::LeftAhead || which == CPmZdView::CJchk::RightAhead;
    c.m_dMainDirection = kMainAzimuth + (ahead ? 0.0 : kPi);
    NormalizeAngle(&c.m_dMainDirection);
    c.m_dCrossDirection = kMainAzimuth + (left ? -beta : beta);
    NormalizeAngle(&c.m_dCrossDirection);
    c.m_dGamma = ahead ? kPi - beta : beta;
    c.m_nSide = (left == ahead) ? -1 : 1;
    c.m_dJunctionX = kJx;
    c.m_dJunctionY = kJy;
    for (int k = 0; k < 2; ++k) {
        c.m_dMainEdgeOffset[k] = a + 2.0 * k;
        c.m_dCrossEdgeDistance[k] = w + 1.5 * k;
        c.m_dRadius[k] = k == 0 ? r : -std::fabs(r) / 2.0;
    }
    return c;
}

TEST(JunctionCornerTest, RightAngleExampleValues)
{
    // Lane edge 3.75 from the main centre line, crossing lane edge 3.5, kerb radius 15; the
    // subgrade edge is a chamfer of 10.
    CCorner c = MakeCorner(CPmZdView::CJchk::LeftAhead, kHalfPi, 3.75, 3.5, 15.0);
    c.m_dRadius[1] = -10.0;
    c.ComputeCurveValues();
    EXPECT_NEAR(c.m_dTangent[0], 15.0, 1e-9);
    EXPECT_NEAR(c.m_dExternal[0], 6.2132, 5e-5);
    EXPECT_NEAR(c.m_dCurveLength[0], 23.5619, 5e-5);
    EXPECT_NEAR(c.m_dMainTangentDistance[0], 18.5, 1e-9);
    EXPECT_NEAR(c.m_dCrossTangentDistance[0], 18.75, 1e-9);
    EXPECT_NEAR(c.m_dTangent[1], 10.0, 1e-12);
    EXPECT_NEAR(c.m_dExternal[1], 7.0711, 5e-5);
    EXPECT_NEAR(c.m_dCurveLength[1], 14.1421, 5e-5);
}

TEST(JunctionCornerTest, CurvesTouchBothEdgesAtEveryCornerAndAngle)
{
    const int corners[] = {CPmZdView::CJchk::LeftAhead, CPmZdView::CJchk::LeftBehind,
                           CPmZdView::CJchk::RightAhead, CPmZdView::CJchk::RightBehind};
    const double betas[] = {kHalfPi, kPi / 3.0, 2.0 * kPi / 3.0, 1.3, 0.4};
    const Vec j{kJx, kJy};
    for (int which : corners) {
        for (double beta : betas) {
            SCOPED_TRACE(testing::Message() << "corner " << which << " beta " << beta);
            CCorner c = MakeCorner(which, beta, 3.75, 3.5, 20.0);
            c.ComputeCurveValues();
            const double mainLength = 200.0;
            const double branchLength = 150.0;
            c.ComputeEdgePoints(mainLength, branchLength);

            const Vec u = Dir(c.m_dMainDirection);
            const Vec v = Dir(c.m_dCrossDirection);
            const Vec nMain = Dir(c.m_dMainDirection + c.m_nSide * kHalfPi);
            const Vec nCross = Dir(c.m_dCrossDirection - c.m_nSide * kHalfPi);
            const Vec branchEnd = Add(j, v, branchLength);
            EXPECT_NEAR(Dist({c.m_dBranchEndX, c.m_dBranchEndY}, branchEnd), 0.0, 1e-9);

            for (int k = 0; k < 2; ++k) {
                SCOPED_TRACE(k == 0 ? "lane edge" : "subgrade edge");
                const double a = c.m_dMainEdgeOffset[k];
                const double w = c.m_dCrossEdgeDistance[k];
                const Vec mainEdge = Add(j, nMain, a);
                const Vec crossEdge = Add(j, nCross, w);
                // The edges of the two riros meet at the corner's vertex, on the side the
                // corner faces: ahead of the junction along both riros.
                const Vec vertex = Meet(mainEdge, u, crossEdge, v);
                const Vec p[4] = {{c.m_dEdgeX[4 * k], c.m_dEdgeY[4 * k]},
                                  {c.m_dEdgeX[4 * k + 1], c.m_dEdgeY[4 * k + 1]},
                                  {c.m_dEdgeX[4 * k + 2], c.m_dEdgeY[4 * k + 2]},
                                  {c.m_dEdgeX[4 * k + 3], c.m_dEdgeY[4 * k + 3]}};
                const double t = c.m_dTangent[k];
                ASSERT_GT(t, 0.0);
                EXPECT_NEAR(Dist(p[0], Add(mainEdge, u, mainLength)), 0.0, 1e-9);
                EXPECT_NEAR(Dist(p[1], Add(vertex, u, t)), 0.0, 1e-8);
                EXPECT_NEAR(Dist(p[2], Add(vertex, v, t)), 0.0, 1e-8);
                EXPECT_NEAR(Dist(p[3], Add(branchEnd, nCross, w)), 0.0, 1e-9);
                if (k == 0) {
                    // Arc: the centre lies R inside the main edge at P1 and R from P2.
                    const double r = c.m_dRadius[0];
                    const Vec centre = Add(p[1], nMain, r);
                    EXPECT_NEAR(Dist(centre, p[2]), r, 1e-8);
                    EXPECT_NEAR(Dist(centre, vertex) - r, c.m_dExternal[0], 1e-8);
                    const double turned = std::acos(
                        ((p[1].x - centre.x) * (p[2].x - centre.x) +
                         (p[1].y - centre.y) * (p[2].y - centre.y)) / (r * r));
                    EXPECT_NEAR(turned * r, c.m_dCurveLength[0], 1e-7);
                } else {
                    // Chamfer: a chord from P1 to P2; E is the vertex's distance to its middle.
                    EXPECT_NEAR(Dist(p[1], p[2]), c.m_dCurveLength[1], 1e-8);
                    const Vec middle{(p[1].x + p[2].x) / 2.0, (p[1].y + p[2].y) / 2.0};
                    EXPECT_NEAR(Dist(vertex, middle), c.m_dExternal[1], 1e-8);
                }
            }
        }
    }
}

TEST(JunctionCornerTest, EdgesWithoutOffsetsOrAngleHaveNoCurve)
{
    struct Case {
        const char* what;
        double gamma;
        double a;
        double w;
    };
    const Case cases[] = {
        {"no main edge", kHalfPi, 0.0, 3.5},
        {"no crossing edge", kHalfPi, 3.75, -1.0},
        {"side not computed", 0.0, 3.75, 3.5},
        {"riros running the same way", kPi, 3.75, 3.5},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.what);
        CCorner c = MakeCorner(CPmZdView::CJchk::RightAhead, kHalfPi, cs.a, cs.w, 15.0);
        c.m_dGamma = cs.gamma;
        c.m_dMainEdgeOffset[1] = cs.a;
        c.m_dCrossEdgeDistance[1] = cs.w;
        c.m_dExternal[0] = 5.0;  // left from an earlier check
        c.ComputeCurveValues();
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(c.m_dTangent[k], -1.0);
            EXPECT_EQ(c.m_dExternal[k], 0.0);
            EXPECT_EQ(c.m_dMainTangentDistance[k], 0.0);
            EXPECT_EQ(c.m_dCrossTangentDistance[k], 0.0);
            EXPECT_EQ(c.m_dCurveLength[k], 0.0);
        }
    }
}

TEST(JunctionCornerTest, ZeroRadiusIsASharpCornerAtTheEdgesMeeting)
{
    CCorner c = MakeCorner(CPmZdView::CJchk::RightBehind, 1.1, 3.75, 3.5, 0.0);
    c.m_dRadius[1] = 0.0;
    c.ComputeCurveValues();
    c.ComputeEdgePoints(100.0, 100.0);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(c.m_dTangent[k], 0.0);
        EXPECT_EQ(c.m_dCurveLength[k], 0.0);
        EXPECT_NEAR(c.m_dEdgeX[4 * k + 1], c.m_dEdgeX[4 * k + 2], 1e-9);
        EXPECT_NEAR(c.m_dEdgeY[4 * k + 1], c.m_dEdgeY[4 * k + 2], 1e-9);
    }
}

TEST(JunctionCornerTest, ShortMainRiroDropsTheCurveAndKeepsTheCrossingEdge)
{
    CCorner c = MakeCorner(CPmZdView::CJchk::LeftAhead, kHalfPi, 3.75, 3.5, 15.0);
    c.m_dCrossEdgeDistance[1] = 0.0;  // the subgrade edge has no crossing edge
    c.ComputeCurveValues();
    const double p1x = 123.0;
    c.m_dEdgeX[1] = p1x;
    c.ComputeEdgePoints(18.0, 60.0);  // the lane-edge curve needs 18.5 of main riro

    EXPECT_EQ(c.m_dTangent[0], -1.0);
    const double cross = c.m_dCrossDirection - c.m_nSide * kHalfPi;
    double x = 0.0;
    double y = 0.0;
    PolarPoint(kJx, kJy, cross, 3.5, &x, &y);
    EXPECT_NEAR(c.m_dEdgeX[0], x, 1e-9);
    EXPECT_NEAR(c.m_dEdgeY[0], y, 1e-9);
    PolarPoint(c.m_dBranchEndX, c.m_dBranchEndY, cross, 3.5, &x, &y);
    EXPECT_NEAR(c.m_dEdgeX[3], x, 1e-9);
    EXPECT_NEAR(c.m_dEdgeY[3], y, 1e-9);
    EXPECT_EQ(c.m_dEdgeX[1], p1x);  // tangent points of a dropped curve are left alone

    // The subgrade edge has no curve and no crossing offset: its line is the crossing centre line.
    EXPECT_EQ(c.m_dEdgeX[4], kJx);
    EXPECT_EQ(c.m_dEdgeY[4], kJy);
    EXPECT_EQ(c.m_dEdgeX[7], c.m_dBranchEndX);
    EXPECT_EQ(c.m_dEdgeY[7], c.m_dBranchEndY);

    // A corner without an angle is left as it was.
    CCorner idle;
    idle.m_dEdgeX[0] = 7.0;
    idle.ComputeEdgePoints(100.0, 100.0);
    EXPECT_EQ(idle.m_dEdgeX[0], 7.0);
    EXPECT_EQ(idle.m_dBranchEndX, 0.0);
}

} // namespace
