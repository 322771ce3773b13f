// Where a line crosses the route: on a straight, through an element's start, on an arc cut twice
// or only outside its angle, on a spiral, and nowhere.

#include "whole_line_model_fixture.h"

#include "alignment/pm_element.h"
#include "geometry/clothoid.h"
#include "geometry/plane_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class LineRouteIntersection : public WholeLineModelTest {
protected:
    // Along +x from (0, 0): a straight of 100, a right quarter circle of radius 100 about
    // (100, 100) to (200, 100), a 30 m spiral from 100 to a straight, a straight of 100.
    void SetUp() override
    {
        WholeLineModelTest::SetUp();
        Add('Z', 100.0, 1e20, 1e20);
        Add('Y', 50.0 * kPi, 100.0, 100.0);
        Add('H', 30.0, 100.0, 1e20);
        Add('Z', 100.0, 1e20, 1e20);
        Add(' ', 0.0, 1e20, 1e20);
    }

    void Add(char type, double length, double r1, double r2)
    {
        CArray<CPmZdView::CPmElement>& chain = View().m_arrPmElement;
        double x = 0.0, y = 0.0, azimuth = 0.0, station = 1000000.0;
        if (chain.GetSize() > 0) {
            const CPmZdView::CPmElement& last = chain[chain.GetSize() - 1];
            x = last.m_dEndX;
            y = last.m_dEndY;
            azimuth = last.m_dEndAzimuth;
            station = last.m_dStartMileage + last.m_dLength;
        }
        CPmZdView::CPmElement e;
        ASSERT_EQ(e.SetElement(type, 1, station, x, y, azimuth, length, r1, r2), CString());
        chain.Add(e);
    }

    struct Crossing {
        double station = 0.0;
        double x = 0.0;
        double y = 0.0;
        double azimuth = 0.0;
    };
    BOOL Cross(double x, double y, double azimuth, Crossing* c)
    {
        return View().IntersectLineWithRoute(x, y, azimuth, &c->station, &c->x, &c->y,
                                             &c->azimuth);
    }
};

TEST_F(LineRouteIntersection, StraightsAndElementStarts)
{
    Crossing c;
    ASSERT_TRUE(Cross(30.0, -40.0, std::atan2(40.0, 20.0), &c)) << "oblique, through the middle";
    EXPECT_NEAR(c.station, 1000050.0, 1e-9);
    EXPECT_NEAR(c.x, 50.0, 1e-9);
    EXPECT_NEAR(c.y, 0.0, 1e-9);
    EXPECT_NEAR(c.azimuth, 0.0, 1e-12);

    ASSERT_TRUE(Cross(100.0, -30.0, kHalfPi, &c)) << "square across the arc's start";
    EXPECT_EQ(c.station, 1000100.0);
    EXPECT_EQ(c.x, View().m_arrPmElement[1].m_dStartX);
    EXPECT_EQ(c.y, View().m_arrPmElement[1].m_dStartY);
    EXPECT_EQ(c.azimuth, View().m_arrPmElement[1].m_dStartAzimuth);

    EXPECT_FALSE(Cross(-50.0, -10.0, 0.0, &c)) << "parallel to the first straight";
    c.station = 7.0;
    EXPECT_FALSE(Cross(-50.0, -10.0, kPi, &c));
    EXPECT_EQ(c.station, 7.0) << "no output is written";
}

TEST_F(LineRouteIntersection, ArcCutTwiceGivesTheNearerCrossing)
{
    // The line through the arc's points at 30 and 60 degrees from its start.
    const double x1 = 100.0 + 100.0 * std::sin(kPi / 6.0), y1 = 100.0 - 100.0 * std::cos(kPi / 6.0);
    const double x2 = 100.0 + 100.0 * std::sin(kPi / 3.0), y2 = 100.0 - 100.0 * std::cos(kPi / 3.0);
    const double azimuth = AzimuthOf(x1, y1, x2, y2);
    struct Case {
        double fromX, fromY, azimuth, station, x, y;
    } cases[] = {
        {x1 - 50.0 * std::cos(azimuth), y1 - 50.0 * std::sin(azimuth), azimuth,
         1000100.0 + 100.0 * kPi / 6.0, x1, y1},
        {x2 + 50.0 * std::cos(azimuth), y2 + 50.0 * std::sin(azimuth), azimuth + kPi,
         1000100.0 + 100.0 * kPi / 3.0, x2, y2},
    };
    for (const Case& k : cases) {
        Crossing c;
        ASSERT_TRUE(Cross(k.fromX, k.fromY, k.azimuth, &c));
        EXPECT_NEAR(c.station, k.station, 1e-9);
        EXPECT_NEAR(c.x, k.x, 1e-9);
        EXPECT_NEAR(c.y, k.y, 1e-9);
        EXPECT_NEAR(c.azimuth, (k.station - 1000100.0) / 100.0, 1e-9);
    }
}

TEST_F(LineRouteIntersection, CircleCutOnlyOutsideTheArc)
{
    // x = 50 cuts the arc's circle 66.6 m ahead of the line's point, outside the arc's angle;
    // the only crossing is the first straight's, 120 m behind.
    Crossing c;
    ASSERT_TRUE(Cross(50.0, 120.0, kHalfPi, &c));
    EXPECT_NEAR(c.station, 1000050.0, 1e-9);
    EXPECT_NEAR(c.y, 0.0, 1e-9);
}

TEST_F(LineRouteIntersection, Spiral)
{
    const CPmZdView::CPmElement& e = View().m_arrPmElement[2];
    CClothoid spiral;
    spiral.SetByLengthRadii(30.0, 100.0, 0.0, 1);
    spiral.SetStartPoint(e.m_dStartX, e.m_dStartY, e.m_dStartAzimuth);
    double x = 0.0, y = 0.0, azimuth = 0.0;
    ASSERT_EQ(spiral.GetPointAt(20.0, &x, &y, &azimuth), CString());

    // Square to the spiral, from 15 m to its left.
    Crossing c;
    ASSERT_TRUE(Cross(x + 15.0 * std::cos(azimuth - kHalfPi), y + 15.0 * std::sin(azimuth - kHalfPi),
                      azimuth + kHalfPi, &c));
    const double tolerance = View().m_dStationTolerance;
    EXPECT_NEAR(c.station, e.m_dStartMileage + 20.0, tolerance);
    EXPECT_LT(PointDistance(c.x, c.y, x, y), tolerance);
    EXPECT_NEAR(c.azimuth, azimuth, 1e-4);

    // A station tolerance of 0 from a project file: the halving never gets below it, and the
    // walk along the spiral must still end.
    View().m_dStationTolerance = 0.0;
    Cross(x + 15.0 * std::cos(azimuth - kHalfPi), y + 15.0 * std::sin(azimuth - kHalfPi),
          azimuth + kHalfPi + 0.1, &c);
}

TEST_F(LineRouteIntersection, NeedsTwoElements)
{
    View().m_arrPmElement.SetSize(1);
    Crossing c;
    EXPECT_FALSE(Cross(50.0, -20.0, kHalfPi, &c));
}

} // namespace
