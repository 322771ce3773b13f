// The radius left open at the outer end of the first or the last spiral row, found from the two
// typed azimuths or the two typed points, and stored by the element-method check.

#include "jm_table_fixture.h"

#include "geometry/angle_text.h"
#include "geometry/clothoid.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class SpiralRadiusInference : public JmTableTest {
protected:
    static CString AngleText(double radians) { return FormatAngle(radians, AngleStyleCompact, 6, 0); }

    // A first row of 100 m that turns right from azimuth 0 to beta.
    void FirstSpiral(const char* kind, const char* startRadius, const char* endRadius, double beta)
    {
        const CString azimuth = AngleText(beta);
        AddJm({"0", "0", "0", "0", kind, startRadius, endRadius});
        AddJm({"100", "", "", (const char*)azimuth});
    }
};

TEST_F(SpiralRadiusInference, NothingToInfer)
{
    struct Case {
        const char* what;
        const char* kind;
        const char* start;
        const char* end;
        const char* nextStation;
        const char* nextAzimuth;
    } cases[] = {
        {"an arc row", "圆左转", "300", "", "100", "0.0547"},
        {"a start radius typed", "缓右转", "800", "500", "100", "0.0547"},
        {"a length below 1e-5", "缓右转", "", "500", "0.000001", "0.0547"},
        {"a length above 10000", "缓右转", "", "500", "10000.1", "0.0547"},
        {"neither azimuths nor points on both rows", "缓右转", "", "500", "100", ""},
    };
    for (const Case& c : cases) {
        View().m_arrJm.RemoveAll();
        AddJm({"0", "0", "0", "0", c.kind, c.start, c.end});
        AddJm({c.nextStation, "", "", c.nextAzimuth});
        ASSERT_EQ(View().CheckElementData(), 1) << c.what << Reported();
        EXPECT_EQ(View().InferSpiralRadius(0), 0.0) << c.what;
    }
    EXPECT_EQ(View().InferSpiralRadius(1), 0.0) << "the end row starts no element";
    EXPECT_EQ(View().InferSpiralRadius(-1), 0.0);
}

TEST_F(SpiralRadiusInference, FirstRowFromTheTwoAzimuths)
{
    // A spiral from infinity to 500 turns by L / 2R: the open start is infinite.
    FirstSpiral("缓右转", "", "500", 0.1);
    ASSERT_EQ(View().CheckElementData(), 1) << Reported();
    EXPECT_EQ(View().InferSpiralRadius(0), 0.0);
    EXPECT_EQ(Jm(0).m_dStartRadius, 0.0);
    EXPECT_TRUE(Jm(0).m_strStartRadius.IsEmpty());

    // From an infinite end the answer is L / 2 beta at once.
    View().m_arrJm.RemoveAll();
    FirstSpiral("缓右转", "", "0", 0.1);
    ASSERT_EQ(View().CheckElementData(), 1) << Reported();
    EXPECT_NEAR(Jm(0).m_dStartRadius, 500.0, 1e-6);

    // A spiral from 2000 into 500 turns by L/2 (1/2000 + 1/500); the search stops within a
    // tenth of 5e-5 rad, which is 0.4 m of radius here.
    View().m_arrJm.RemoveAll();
    const double beta = 50.0 * (1.0 / 2000.0 + 1.0 / 500.0);
    FirstSpiral("缓右转", "", "500", beta);
    ASSERT_EQ(View().CheckElementData(), 1) << Reported();
    const double found = Jm(0).m_dStartRadius;
    EXPECT_NEAR(found, 2000.0, 1.0);
    CPmZdView::CPmElement spiral;
    ASSERT_EQ(spiral.SetElement('H', 1, 0, 0, 0, 0, 100.0, found, 500.0), CString());
    EXPECT_NEAR(spiral.m_dTurnAngle, beta, 5e-5);

    // The same spiral seen from the other end needs a smaller radius than its known one.
    View().m_arrJm.RemoveAll();
    FirstSpiral("缓右转", "", "2000", beta);
    ASSERT_EQ(View().CheckElementData(), 1) << Reported();
    EXPECT_NEAR(Jm(0).m_dStartRadius, 500.0, 0.1);
}

TEST_F(SpiralRadiusInference, LastRowFromTheTwoPoints)
{
    // The last element row is a spiral from 800 towards an open end; the points on both of its
    // rows come from a 70 m spiral from 800 to 300 laid out on its own.
    CClothoid spiral;
    spiral.SetByLengthRadii(70.0, 800.0, 300.0, -1);
    spiral.SetStartPoint(100.0, 0.0, 0.0);
    double x = 0.0;
    double y = 0.0;
    double a = 0.0;
    ASSERT_EQ(spiral.GetPointAt(70.0, &x, &y, &a), CString());
    AddJm({"0", "0", "0", "0", "直线"});
    AddJm({"100", "100", "0", "", "缓左转", "800"});
    const CString xText = FormatDouble(x, 9);
    const CString yText = FormatDouble(y, 9);
    AddJm({"170", xText, yText});
    ASSERT_EQ(View().CheckElementData(), 1) << Reported();

    // The chord hardly depends on the radius: the search stops within a tenth of the station
    // tolerance of it, a few metres of radius.
    const double found = Jm(1).m_dEndRadius;
    EXPECT_NEAR(found, 300.0, 5.0);
    CPmZdView::CPmElement trial;
    ASSERT_EQ(trial.SetElement('H', -1, 0, 0, 0, 0, 70.0, 800.0, found), CString());
    EXPECT_NEAR(std::hypot(trial.m_dEndX, trial.m_dEndY), std::hypot(x - 100.0, y),
                View().m_dStationTolerance);
}

} // namespace
