// Curve set-up at intersection points: spiral outer radii left empty are taken from a
// neighbouring arc where tangents overlap, or searched where the first or last curve does not fit
// between its tangent and the end of the line. Every radius found is judged by the curve
// integrated in the test (curve_reference.h), not by the solver that found it.

#include "jd_table_fixture.h"

#include "alignment/pm_element.h"
#include "curve_reference.h"
#include "platform/c_locale.h"

#include <gtest/gtest.h>

namespace {

using namespace curve_reference;

class JdCurveSetup : public JdTableTest {
protected:
    static double ReferenceT1(double alphaDeg, double ls1, double r, double ls2, double r1,
                              double r2)
    {
        double t1 = 0.0;
        double t2 = 0.0;
        TangentLengths(JdCurve(alphaDeg * kDegree, ls1, r, ls2, r1, r2), &t1, &t2);
        return t1;
    }
    static double ReferenceT2(double alphaDeg, double ls1, double r, double ls2, double r1,
                              double r2)
    {
        double t1 = 0.0;
        double t2 = 0.0;
        TangentLengths(JdCurve(alphaDeg * kDegree, ls1, r, ls2, r1, r2), &t1, &t2);
        return t2;
    }
};

// Two curves on a leg too short for both: the second one's first spiral may start on the first
// one's arc when both turn the same way and the first ends without spiral.
TEST_F(JdCurveSetup, OverlappingCurvesShareTheArcRadius)
{
    struct Case {
        const char* what;
        double firstTurnDeg;
        const char* firstRadius;
        double inferred;
    } cases[] = {
        {"same turn", 30, "400", 400},
        {"opposite turns", -30, "400", 0},
        {"neighbour radius equal to the circle: the solver refuses it", 30, "600", 0},
    };
    for (const Case& c : cases) {
        View().m_arrJd.RemoveAll();
        const auto points =
            Traverse({0, 0}, {{0, 500}, {c.firstTurnDeg, 300}, {c.firstTurnDeg + 40, 700}});
        AddJd("A", "K0+000", points[0]);
        AddJd("JD1", "", points[1], {.radius = c.firstRadius});
        AddJd("JD2", "", points[2], {.ls1 = "80", .radius = "600", .ls2 = "80"});
        AddJd("E", "", points[3]);
        ASSERT_EQ(View().CheckJdData(), 1) << c.what << (const char*)Reported();
        EXPECT_EQ(Jd(2).m_dRs1, c.inferred) << c.what;
        EXPECT_NEAR(Jd(2).m_dT1, ReferenceT1(40, 80, 600, 80, c.inferred, 0), 1e-4) << c.what;
        EXPECT_TRUE(Jd(2).m_strStartRadius.IsEmpty()) << "the typed cell stays as it was";
    }
}

// A special curve whose text was made for a first spiral from the previous arc: built from the
// straight it misses its tangent, with the previous arc's radius it fits.
TEST_F(JdCurveSetup, SpecialCurveTakesThePreviousArcRadius)
{
    const auto pieces = JdCurve(40 * kDegree, 80, 600, 80, 400, 0);
    double t1 = 0.0;
    double t2 = 0.0;
    TangentLengths(pieces, &t1, &t2);
    const CString text = "T;" + FormatDouble(t1, -9) + ";" + FormatDouble(t2, -9) + "|缓;80;|圆;" +
                         FormatDouble(pieces[1].length, -9) + ";600|缓;80;";
    const auto points = Traverse({0, 0}, {{0, 500}, {30, 300}, {70, 700}});
    AddJd("A", "K0+000", points[0]);
    AddJd("JD1", "", points[1], {.radius = "400"});
    AddJd("JD2", "", points[2], {.radius = text});
    AddJd("E", "", points[3]);
    ASSERT_EQ(View().CheckJdData(), 1) << (const char*)Reported();
    EXPECT_EQ(Jd(2).m_dRs1, 400.0);

    CArray<CPmZdView::CPmElement> elements;
    double dT = 0.0;
    double dN = 0.0;
    EXPECT_EQ(View().BuildSpecialCurve(2, elements, dT, dN), CString());
    EXPECT_NEAR(dT, 0.0, 1e-4);
    EXPECT_NEAR(dN, 0.0, 1e-4);
}

// The first curve reaches back past the start point (distance d0 to it): an empty start radius of
// its first spiral is searched so that the curve starts at the start point; a typed one stays.
TEST_F(JdCurveSetup, FirstCurveFittedToTheStartPoint)
{
    const double full = ReferenceT1(40, 100, 500, 100, 0, 0);
    struct Case {
        double d0;
        const char* startRadius;
        bool fits;
    } cases[] = {{210, "", true}, {20, "", false}, {210, "2000", false}};
    for (const Case& c : cases) {
        View().m_arrJd.RemoveAll();
        const auto points = Traverse({0, 0}, {{0, c.d0}, {40, 900}});
        AddJd("A", "K0+000", points[0]);
        AddJd("JD1", "", points[1],
              {.ls1 = "100", .radius = "500", .ls2 = "100", .startRadius = c.startRadius});
        AddJd("E", "", points[2]);
        ASSERT_EQ(View().CheckJdData(), 1) << c.d0 << (const char*)Reported();
        const double rs1 = Jd(1).m_dRs1;
        if (c.fits) {
            EXPECT_GT(rs1, 500.0) << c.d0;
            EXPECT_NEAR(ReferenceT1(40, 100, 500, 100, rs1, 0), c.d0,
                        View().m_dStationTolerance)
                << "Rs1 " << rs1;
        } else if (c.startRadius[0] != '\0') {
            EXPECT_EQ(rs1, atof_c(c.startRadius)) << "a typed radius is never replaced";
        } else {
            EXPECT_EQ(rs1, 0.0) << "no fit: the spiral starts from the straight";
            EXPECT_NEAR(Jd(1).m_dT1, full, 1e-4);
        }
    }
}

TEST_F(JdCurveSetup, LastCurveFittedToTheEndPoint)
{
    const double de = 210.0;
    const auto points = Traverse({0, 0}, {{0, 900}, {-40, de}});
    AddJd("A", "K0+000", points[0]);
    AddJd("JD1", "", points[1], {.ls1 = "100", .radius = "500", .ls2 = "100"});
    AddJd("E", "", points[2]);
    ASSERT_EQ(View().CheckJdData(), 1) << (const char*)Reported();
    const double re2 = Jd(1).m_dRe2;
    EXPECT_GT(re2, 500.0);
    EXPECT_NEAR(ReferenceT2(40, 100, 500, 100, 0, re2), de, View().m_dStationTolerance)
        << "Re2 " << re2;
    EXPECT_EQ(Jd(1).m_dRs1, 0.0);
}

} // namespace
