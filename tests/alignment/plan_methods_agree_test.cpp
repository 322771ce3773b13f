// One alignment typed twice, by intersection points and by elements, must give one element chain.
// The intersection points are placed from the design's element lengths with tangent lengths
// computed here by numerical integration of the clothoid, independently of the program's series.

#include "jd_table_fixture.h"

#include "alignment/jm_row.h"
#include "alignment/pm_element.h"
#include "geometry/plane_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Spiral from a straight into radius r over length l, in its own frame: end point by Simpson's
// rule on the Fresnel integrands, then the shift p and the tangent increase q.
void SpiralShift(double l, double r, double* p, double* q)
{
    const int n = 4000;
    const double h = l / n;
    double sx = 0.0;
    double sy = 0.0;
    for (int k = 0; k <= n; ++k) {
        const double s = k * h;
        const double phi = s * s / (2.0 * r * l);
        const double w = (k == 0 || k == n) ? 1.0 : (k % 2 ? 4.0 : 2.0);
        sx += w * std::cos(phi);
        sy += w * std::sin(phi);
    }
    const double x = sx * h / 3.0;
    const double y = sy * h / 3.0;
    const double beta = l / (2.0 * r);
    *p = y - r * (1.0 - std::cos(beta));
    *q = x - r * std::sin(beta);
}

// Tangent lengths of a curve of two spirals and an arc through deflection alpha (its size).
void TangentLengths(double alpha, double ls1, double r, double ls2, double* t1, double* t2)
{
    double p1 = 0.0;
    double q1 = 0.0;
    double p2 = 0.0;
    double q2 = 0.0;
    SpiralShift(ls1, r, &p1, &q1);
    SpiralShift(ls2, r, &p2, &q2);
    *t1 = q1 + (r + p1) * std::tan(alpha / 2.0) + (p2 - p1) / std::sin(alpha);
    *t2 = q2 + (r + p2) * std::tan(alpha / 2.0) + (p1 - p2) / std::sin(alpha);
}

class PlanMethodsAgree : public JdTableTest {
protected:
    void AddJm(const char* station, const CString& x, const CString& y, const char* azimuth,
               const char* kind, const char* startRadius = "", const char* endRadius = "")
    {
        CPmZdView::CJm row;
        row.m_strStation = station;
        row.m_strX = x;
        row.m_strY = y;
        row.m_strAzimuth = azimuth;
        row.m_strKind = kind;
        row.m_strStartRadius = startRadius;
        row.m_strEndRadius = endRadius;
        View().m_arrJm.Add(row);
    }

    // Position and tangent at a station, from the chain's own elements.
    static void PointAt(CArray<CPmZdView::CPmElement>& chain, double station, double* x, double* y,
                        double* azimuth)
    {
        int k = 0;
        while (k + 1 < chain.GetSize() && chain[k + 1].m_dStartMileage <= station)
            ++k;
        CPmZdView::CPmElement& e = chain[k];
        const double s = station - e.m_dStartMileage;
        if (e.m_cType == 'Y') {
            PointOnArc(e.m_dStartX, e.m_dStartY, e.m_dStartAzimuth, e.m_dStartRadius, s, e.m_nTurn,
                       x, y, azimuth);
        } else if (e.m_cType == 'H') {
            EXPECT_EQ(e.m_Clothoid.GetPointAt(s, x, y, azimuth), CString());
        } else {
            PolarPoint(e.m_dStartX, e.m_dStartY, e.m_dStartAzimuth, s, x, y);
            *azimuth = e.m_dStartAzimuth;
        }
    }

};

TEST_F(PlanMethodsAgree, SameChainAndSameCoordinates)
{
    // The design: a straight, a right curve of equal spirals, a straight, a left curve of unequal
    // spirals, a straight.
    const double a0 = 30.0 * kDegree;
    const double l1 = 200.0, ls11 = 60.0, r1 = 300.0, lc1 = 150.0, ls12 = 60.0;
    const double l2 = 250.0, ls21 = 50.0, r2 = 400.0, lc2 = 120.0, ls22 = 70.0;
    const double l3 = 180.0;
    const double theta1 = ls11 / (2 * r1) + lc1 / r1 + ls12 / (2 * r1);
    const double theta2 = -(ls21 / (2 * r2) + lc2 / r2 + ls22 / (2 * r2));

    double t11 = 0.0, t12 = 0.0, t21 = 0.0, t22 = 0.0;
    TangentLengths(theta1, ls11, r1, ls12, &t11, &t12);
    TangentLengths(-theta2, ls21, r2, ls22, &t21, &t22);
    const Point start{3000.0, 5000.0};
    const auto points = Traverse(start, {{a0 / kDegree, l1 + t11},
                                         {(a0 + theta1) / kDegree, t12 + l2 + t21},
                                         {(a0 + theta1 + theta2) / kDegree, t22 + l3}});
    AddJd("QD", "0", points[0]);
    AddJd("JD1", "", points[1], {"60", "300", "60"});
    AddJd("JD2", "", points[2], {"50", "400", "70"});
    AddJd("ZD", "", points[3]);

    const CString x0 = FormatDouble(start.x, 9);
    const CString y0 = FormatDouble(start.y, 9);
    AddJm("0", x0, y0, "30", "直线");
    AddJm("200", "", "", "", "缓右转", "", "300");
    AddJm("260", "", "", "", "圆右转", "300");
    AddJm("410", "", "", "", "缓右转");
    AddJm("470", "", "", "", "直线");
    AddJm("720", "", "", "", "缓左转", "", "400");
    AddJm("770", "", "", "", "圆左转", "400");
    AddJm("890", "", "", "", "缓左转");
    AddJm("960", "", "", "", "直线");
    AddJm("1140", "", "", "", "");

    View().m_nPlanDataType = 0;
    ASSERT_EQ(View().ComputePlan(), 1) << Reported();
    CArray<CPmZdView::CPmElement> byPoints;
    byPoints.Copy(View().m_arrPmElement);
    View().m_nPlanDataType = 1;
    ASSERT_EQ(View().ComputePlan(), 1) << Reported();
    CArray<CPmZdView::CPmElement>& byElements = View().m_arrPmElement;

    ASSERT_EQ(byPoints.GetSize(), 10);
    ASSERT_EQ(byElements.GetSize(), 10);
    for (int i = 0; i < 10; ++i) {
        const CPmZdView::CPmElement& p = byPoints[i];
        const CPmZdView::CPmElement& e = byElements[i];
        EXPECT_EQ(p.m_cType, e.m_cType) << i;
        EXPECT_EQ(p.m_nTurn, e.m_nTurn) << i;
        EXPECT_NEAR(p.m_dStartMileage, e.m_dStartMileage, 1e-6) << i;
        EXPECT_NEAR(p.m_dLength, e.m_dLength, 1e-6) << i;
        EXPECT_NEAR(p.m_dStartX, e.m_dStartX, 1e-6) << i;
        EXPECT_NEAR(p.m_dStartY, e.m_dStartY, 1e-6) << i;
        EXPECT_NEAR(p.m_dEndX, e.m_dEndX, 1e-6) << i;
        EXPECT_NEAR(p.m_dEndY, e.m_dEndY, 1e-6) << i;
        EXPECT_NEAR(p.m_dStartAzimuth, e.m_dStartAzimuth, 1e-9) << i;
        EXPECT_EQ(p.m_dStartRadius, e.m_dStartRadius) << i;
        EXPECT_EQ(p.m_dEndRadius, e.m_dEndRadius) << i;
    }
    EXPECT_NEAR(byElements[9].m_dStartX, points[3].x, 1e-6) << "the design's end point";
    EXPECT_NEAR(byElements[9].m_dStartY, points[3].y, 1e-6);

    for (double s = 0.0; s <= 1140.0; s += 7.3) {
        double xp = 0.0, yp = 0.0, ap = 0.0, xe = 0.0, ye = 0.0, ae = 0.0;
        PointAt(byPoints, 1000000.0 + s, &xp, &yp, &ap);
        PointAt(byElements, 1000000.0 + s, &xe, &ye, &ae);
        EXPECT_LT(PointDistance(xp, yp, xe, ye), 1e-6) << s;
        EXPECT_NEAR(ap, ae, 1e-9) << s;
    }
}

} // namespace
