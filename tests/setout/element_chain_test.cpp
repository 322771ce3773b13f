// Stations on a solved curve's chain: the tolerance at both ends, the choice of the element (zero
// lengths passed over, an inner start station taken by the element it starts), and the point on
// straights, arcs and clothoids against closed forms and an independent curvature integration.

#include "curve_reference.h"

#include "geometry/clothoid.h"
#include "geometry/plane_geometry.h"
#include "setout/ui/dlfy_view.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Element = CDlFyModel::CElement;

Element MakeElement(char type, double station, double length, double x, double y, double azimuth,
                    double r1, double r2, int turn = 1)
{
    Element e;
    e.m_cType = type;
    e.m_dStation = station;
    e.m_dLength = length;
    e.m_dX = x;
    e.m_dY = y;
    e.m_dAzimuth = azimuth;
    e.m_dRadius1 = r1;
    e.m_dRadius2 = r2;
    e.m_nTurn = turn;
    return e;
}

constexpr double kR = 100.0;
constexpr double kSpiral = 40.0;

// A straight of 100 m along +x, a transition of no length, an arc of R 100 over 50 m turning
// right, a spiral from R 100 back to the straight over 40 m, and the closing element. Start
// points are those of an independent integration, so every element joins its neighbour.
class ElementChain : public ::testing::Test {
protected:
    void SetUp() override
    {
        using curve_reference::Advance;
        using curve_reference::Pose;
        const Pose arcStart{100.0, 0.0, 0.0};
        m_spiralStart = Advance(arcStart, {50.0, 1.0 / kR, 1.0 / kR});
        const Pose end = Advance(m_spiralStart, {kSpiral, 1.0 / kR, 0.0});
        CArray<Element>& chain = m_view.m_arElements;
        chain.Add(MakeElement('Z', 0.0, 100.0, 0.0, 0.0, 0.0, 0.0, 0.0));
        chain.Add(MakeElement('H', 100.0, 0.0, 100.0, 0.0, 0.0, 1e10, kR));
        chain.Add(MakeElement('Y', 100.0, 50.0, 100.0, 0.0, 0.0, kR, kR));
        chain.Add(MakeElement('H', 150.0, kSpiral, m_spiralStart.x, m_spiralStart.y,
                              m_spiralStart.heading, kR, 1e10));
        chain.Add(MakeElement('Z', 190.0, 0.0, end.x, end.y, end.heading, 0.0, 0.0));
        m_end = end;
    }

    struct Result {
        int found;
        double x, y, azimuth;
    };

    // Outputs start at a value no evaluation writes, so that "untouched" shows.
    Result Evaluate(double station)
    {
        Result r{0, -7.0, -7.0, -7.0};
        r.found = m_view.EvaluateStation(station, &r.x, &r.y, &r.azimuth);
        return r;
    }

    CDlFyView m_view;
    curve_reference::Pose m_spiralStart;
    curve_reference::Pose m_end;
};

TEST_F(ElementChain, EndsAnswerWithinTheStationTolerance)
{
    ASSERT_DOUBLE_EQ(m_view.m_dStationTolerance, 0.002);
    const struct {
        double station;
        int found;
        double x, y;
    } cases[] = {
        {-0.001, 1, 0.0, 0.0},
        {0.0, 1, 0.0, 0.0},
        {-0.010, 0, -7.0, -7.0},
        // The end station gives the closing element's point, not the spiral at its full length.
        {190.0, 1, m_end.x, m_end.y},
        {190.001, 1, m_end.x, m_end.y},
        {190.010, 0, -7.0, -7.0},
    };
    for (const auto& c : cases) {
        const Result r = Evaluate(c.station);
        EXPECT_EQ(r.found, c.found) << c.station;
        EXPECT_DOUBLE_EQ(r.x, c.x) << c.station;
        EXPECT_DOUBLE_EQ(r.y, c.y) << c.station;
    }
}

TEST_F(ElementChain, InnerStartStationsBelongToTheElementTheyStart)
{
    // 150 starts the spiral: its stored start values, not the arc's end computed again.
    m_view.m_arElements[3].m_dX = 1234.5;
    Result r = Evaluate(150.0);
    EXPECT_EQ(r.found, 1);
    EXPECT_DOUBLE_EQ(r.x, 1234.5);
    EXPECT_DOUBLE_EQ(r.y, m_spiralStart.y);

    // Just after the transition of no length the arc answers, from its own start.
    r = Evaluate(100.5);
    ASSERT_EQ(r.found, 1);
    EXPECT_NEAR(r.x, 100.0 + kR * std::sin(0.005), 1e-9);
    EXPECT_NEAR(r.y, kR * (1.0 - std::cos(0.005)), 1e-9);
    EXPECT_NEAR(r.azimuth, 0.005, 1e-12);
}

TEST_F(ElementChain, PointsMatchClosedFormsAndTheIntegration)
{
    // On the straight the azimuth is the element's own.
    Result r = Evaluate(30.0);
    EXPECT_DOUBLE_EQ(r.x, 30.0);
    EXPECT_DOUBLE_EQ(r.y, 0.0);
    EXPECT_DOUBLE_EQ(r.azimuth, 0.0);

    // 50 m into an arc of R 100 turning right turns the tangent by 0.5 rad; the point is
    // (R sin 0.5, R (1 - cos 0.5)) in the arc's start frame.
    r = Evaluate(149.999999);
    const double phi = 0.49999999;
    EXPECT_NEAR(r.azimuth, phi, 1e-12);
    EXPECT_NEAR(r.x, 100.0 + kR * std::sin(phi), 1e-9);
    EXPECT_NEAR(r.y, kR * (1.0 - std::cos(phi)), 1e-9);

    // Into the spiral, against the Gauss-Legendre integration of its linear curvature: 0.1 mm.
    for (const double d : {0.5, 10.0, 25.0, 39.9}) {
        const curve_reference::Pose expected =
            curve_reference::Advance(m_spiralStart, {d, 1.0 / kR, (1.0 - d / kSpiral) / kR});
        r = Evaluate(150.0 + d);
        ASSERT_EQ(r.found, 1) << d;
        EXPECT_NEAR(r.x, expected.x, 1e-4) << d;
        EXPECT_NEAR(r.y, expected.y, 1e-4) << d;
        EXPECT_NEAR(r.azimuth, expected.heading, 1e-7) << d;
    }
}

TEST_F(ElementChain, AChainOfItsClosingElementAloneAnswersOnlyAroundIt)
{
    CArray<Element>& chain = m_view.m_arElements;
    chain.RemoveAll();
    chain.Add(MakeElement('Z', 500.0, 0.0, 10.0, 20.0, 1.0, 0.0, 0.0));
    Result r = Evaluate(500.0015);
    EXPECT_EQ(r.found, 1);
    EXPECT_DOUBLE_EQ(r.x, 10.0);
    EXPECT_DOUBLE_EQ(r.azimuth, 1.0);
    EXPECT_EQ(Evaluate(499.99).found, 0);
    EXPECT_EQ(Evaluate(500.01).found, 0);
    chain.RemoveAll();
    EXPECT_EQ(Evaluate(500.0).found, 0);
}

TEST_F(ElementChain, AClothoidThatCannotBeSetUpLeavesTheOutputsUntouched)
{
    // Equal radii at both ends make no spiral.
    m_view.m_arElements[3].m_dRadius2 = kR;
    const Result r = Evaluate(160.0);
    EXPECT_EQ(r.found, 0);
    EXPECT_EQ(r.x, -7.0);
    EXPECT_EQ(r.y, -7.0);
    EXPECT_EQ(r.azimuth, -7.0);
}

} // namespace
