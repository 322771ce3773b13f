// Station and offset of a point: the foot on each kind of element, the prolongations at the
// ends, kinks, the three search modes and the failures. Points are built first from the
// element's own definition (closed forms, or a clothoid of their own) and projected back.

#include "whole_line_model_fixture.h"

#include "alignment/pm_element.h"
#include "geometry/clothoid.h"
#include "geometry/plane_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class PointProjection : public WholeLineModelTest {
protected:
    // Appends an element that starts where the chain ends (or at the given start).
    CPmZdView::CPmElement& Add(char type, int turn, double length, double r1 = 1e20,
                               double r2 = 1e20)
    {
        CArray<CPmZdView::CPmElement>& chain = View().m_arrPmElement;
        double x = m_x0, y = m_y0, azimuth = m_a0, station = 1000000.0;
        if (chain.GetSize() > 0) {
            const CPmZdView::CPmElement& last = chain[chain.GetSize() - 1];
            x = last.m_dEndX;
            y = last.m_dEndY;
            azimuth = last.m_dEndAzimuth;
            station = last.m_dStartMileage + last.m_dLength;
        }
        CPmZdView::CPmElement e;
        EXPECT_EQ(e.SetElement(type, turn, station, x, y, azimuth, length, r1, r2), CString());
        chain.Add(e);
        return chain[chain.GetSize() - 1];
    }
    void Close() { Add(' ', 1, 0.0); }

    // The point at a signed offset (right positive) from a foot and its tangent.
    static void Offset(double fx, double fy, double azimuth, double offset, double* x, double* y)
    {
        PolarPoint(fx, fy, azimuth + kHalfPi, offset, x, y);
    }

    double m_x0 = 1000.0;
    double m_y0 = 2000.0;
    double m_a0 = 0.3;
};

TEST_F(PointProjection, TenMetresEitherSideOfEveryElementKind)
{
    Add('Z', 1, 100.0);
    Add('H', 1, 80.0, 1e20, 400.0);
    Add('Y', 1, 120.0, 400.0, 400.0);
    Add('H', 1, 80.0, 400.0, 1e20);
    Add('Z', 1, 100.0);
    Close();

    struct Case {
        int element;
        double distance;  // from the element's start
        double tolerance; // of the station: the spiral search stops below a millimetre step
    } cases[] = {{0, 50.0, 1e-9}, {1, 40.0, 2e-3}, {2, 60.0, 1e-9}, {3, 25.0, 2e-3},
                 {4, 70.0, 1e-9}};
    for (const Case& c : cases) {
        const CPmZdView::CPmElement& e = View().m_arrPmElement[c.element];
        double fx = 0.0, fy = 0.0, fa = 0.0;
        if (e.m_cType == 'Z') {
            PolarPoint(e.m_dStartX, e.m_dStartY, e.m_dStartAzimuth, c.distance, &fx, &fy);
            fa = e.m_dStartAzimuth;
        } else if (e.m_cType == 'Y') {
            // Right turn: the centre lies on the right, the radius to the foot turns with it.
            const double r = e.m_dStartRadius;
            const double cx = e.m_dStartX + r * std::cos(e.m_dStartAzimuth + kHalfPi);
            const double cy = e.m_dStartY + r * std::sin(e.m_dStartAzimuth + kHalfPi);
            fa = e.m_dStartAzimuth + c.distance / r;
            fx = cx + r * std::cos(fa - kHalfPi);
            fy = cy + r * std::sin(fa - kHalfPi);
        } else {
            CClothoid spiral;
            spiral.SetByLengthRadii(e.m_dLength, e.m_dStartRadius, e.m_dEndRadius, 1);
            spiral.SetStartPoint(e.m_dStartX, e.m_dStartY, e.m_dStartAzimuth);
            ASSERT_EQ(spiral.GetPointAt(c.distance, &fx, &fy, &fa), CString());
        }
        for (double side : {10.0, -10.0}) {
            double x = 0.0, y = 0.0;
            Offset(fx, fy, fa, side, &x, &y);
            double station = 0.0, offset = 0.0;
            ASSERT_TRUE(View().PointToStationOffset(x, y, &station, &offset)) << c.element;
            EXPECT_NEAR(station, e.m_dStartMileage + c.distance, c.tolerance) << c.element;
            EXPECT_NEAR(offset, side, 1e-5) << c.element << " " << side;
        }
    }
}

TEST_F(PointProjection, BeforeTheStartAndPastTheEnd)
{
    Add('Z', 1, 100.0);
    Add('Y', -1, 50.0, 300.0, 300.0);
    const CPmZdView::CPmElement end = Add(' ', 1, 0.0);
    double station = 0.0, offset = 0.0, x = 0.0, y = 0.0;

    PolarPoint(m_x0, m_y0, m_a0, -0.5, &x, &y);
    ASSERT_TRUE(View().PointToStationOffset(x, y, &station, &offset));
    EXPECT_NEAR(station, 1000000.0 - 0.5, 1e-9);
    EXPECT_NEAR(offset, 0.0, 1e-9);
    PolarPoint(m_x0, m_y0, m_a0, -25.0, &x, &y);
    EXPECT_FALSE(View().PointToStationOffset(x, y, &station, &offset));
    EXPECT_EQ(station, -1e10);

    PolarPoint(end.m_dStartX, end.m_dStartY, end.m_dStartAzimuth, 15.0, &x, &y);
    ASSERT_TRUE(View().PointToStationOffset(x, y, &station, &offset));
    EXPECT_NEAR(station, end.m_dStartMileage + 15.0, 1e-9);
    PolarPoint(end.m_dStartX, end.m_dStartY, end.m_dStartAzimuth, 25.0, &x, &y);
    EXPECT_FALSE(View().PointToStationOffset(x, y, &station, &offset));
    View().m_dBackCalcExtension = 30.0;
    EXPECT_TRUE(View().PointToStationOffset(x, y, &station, &offset)) << "the setting is read";
}

TEST_F(PointProjection, OutsideAKinkOfTwoStraights)
{
    m_x0 = 0.0;
    m_y0 = 0.0;
    m_a0 = 0.0;
    Add('Z', 1, 100.0);
    CPmZdView::CPmElement& second = Add('Z', 1, 100.0);
    second.SetElement('Z', 1, 1000100.0, 100.0, 0.0, kHalfPi, 100.0, 1e20, 1e20);
    Close();

    // 3 m past the first straight's end and 4 m behind the second's start: 5 m from the kink.
    CZh zh;
    View().m_nPolylineCorner = 1;
    ASSERT_TRUE(View().ProjectPoint(103.0, -4.0, &zh, -1e10, CPmZdView::ProjectNearest));
    EXPECT_NEAR(zh.station, 1000100.0, 1e-9);
    EXPECT_NEAR(zh.offset, -5.0, 1e-9) << "the line turns right: the wedge is on its left";
    EXPECT_NEAR(zh.x, 100.0, 1e-9);
    EXPECT_NEAR(zh.azimuth, std::atan2(-4.0, 3.0) + kTwoPi + kHalfPi - kTwoPi, 1e-9);
    EXPECT_EQ(zh.doneFlags, 1);

    View().m_nPolylineCorner = 0;
    ASSERT_TRUE(View().ProjectPoint(103.0, -4.0, &zh, -1e10, CPmZdView::ProjectNearest));
    EXPECT_NEAR(zh.station, 1000100.0, 1e-9);
    EXPECT_NEAR(zh.offset, -4.0, 1e-9) << "the larger of the offsets from the two straights";
    EXPECT_NEAR(zh.x, 103.0, 1e-9);
    EXPECT_NEAR(zh.y, 0.0, 1e-9);
    EXPECT_NEAR(zh.azimuth, 0.0, 1e-12);
}

TEST_F(PointProjection, CentreOfAnArcAndPointsOutOfReach)
{
    CZh zh;
    EXPECT_FALSE(View().ProjectPoint(0.0, 0.0, &zh, -1e10, CPmZdView::ProjectNearest));
    EXPECT_EQ(zh.station, -1e10) << "an empty chain";

    m_x0 = 0.0;
    m_y0 = 0.0;
    m_a0 = 0.0;
    // The centre itself lies on the arc's start normal and projects onto its start; a point
    // just ahead of it is left to the other elements.
    CPmZdView::CPmElement& arc = Add('Y', 1, 50.0 * kHalfPi, 50.0, 50.0);
    EXPECT_EQ(arc.ProjectPoint(0.0005, 50.0, &zh, 0.001), 0);
    EXPECT_EQ(zh.text, CString("点接近圆心"));
    Close();
    ASSERT_TRUE(View().ProjectPoint(0.0005, 50.0, &zh, -1e10, CPmZdView::ProjectNearest));
    EXPECT_NEAR(zh.station, 1000000.0 + 50.0 * kHalfPi, 1e-9) << "the closing element";
    EXPECT_NEAR(zh.offset, 49.9995, 1e-9);

    double station = 0.0;
    double offset = 123.0;
    EXPECT_FALSE(View().PointToStationOffset(-1000.0, 2500.0, &station, &offset));
    EXPECT_EQ(station, -1e10);
    EXPECT_EQ(offset, 123.0) << "a failure leaves the offset as it was";
}

// A hairpin: out along a straight, round a half circle, back along a straight 100 m beside the
// first. The point lies 40 m from the way out and 60 m from the way back.
TEST_F(PointProjection, SearchModesOnALinePassingTwice)
{
    m_x0 = 0.0;
    m_y0 = 0.0;
    m_a0 = 0.0;
    Add('Z', 1, 200.0);
    Add('Y', 1, 50.0 * kPi, 50.0, 50.0);
    Add('Z', 1, 200.0);
    Close();
    const double out = 1000100.0;
    const double back = 1000000.0 + 200.0 + 50.0 * kPi + 100.0;

    struct Case {
        const char* what;
        int mode;
        double hint;
        double station;
        double offset;
    } cases[] = {
        {"nearest", CPmZdView::ProjectNearest, -1e10, out, 40.0},
        {"hint mode without a hint is the nearest mode", CPmZdView::ProjectHint, -1e10, out, 40.0},
        {"hint before the way out: its first passage", CPmZdView::ProjectHint, 1000000.0, out, 40.0},
        {"hint after the way back: the passage nearer to it", CPmZdView::ProjectHint, 1000600.0,
         back, 60.0},
        {"forward from the arc: the way back, although farther from the line",
         CPmZdView::ProjectForward, 1000250.0, back, 60.0},
        {"forward from the start", CPmZdView::ProjectForward, 1000000.0, out, 40.0},
    };
    for (const Case& c : cases) {
        CZh zh;
        ASSERT_TRUE(View().ProjectPoint(100.0, 40.0, &zh, c.hint, c.mode)) << c.what;
        EXPECT_NEAR(zh.station, c.station, 1e-9) << c.what;
        EXPECT_NEAR(zh.offset, c.offset, 1e-9) << c.what;
    }

    CZh zh;
    ASSERT_TRUE(View().ProjectPointNearStation(100.0, 40.0, &zh, "K0+250"));
    EXPECT_NEAR(zh.station, back, 1e-9);
    ASSERT_TRUE(View().ProjectPointNearStation(100.0, 40.0, &zh, ""));
    EXPECT_NEAR(zh.station, out, 1e-9) << "no station text: nearest mode";
    EXPECT_FALSE(View().ProjectPoint(100.0, 40.0, &zh, 1000700.0, CPmZdView::ProjectForward))
        << "nothing at or after the hint";
}

TEST_F(PointProjection, SpiralShorterThanFourTolerancesTakesItsMiddle)
{
    m_x0 = 0.0;
    m_y0 = 0.0;
    m_a0 = 0.0;
    CPmZdView::CPmElement& spiral = Add('H', 1, 0.03, 1e20, 300.0);
    CZh zh;
    ASSERT_EQ(spiral.ProjectPoint(0.012, -5.0, &zh, 0.01), 1);
    EXPECT_NEAR(zh.station, 1000000.015, 1e-9);
}

} // namespace
