// The geodetic computations against GeographicLib (an independent implementation: Krueger's
// series of order six for the projection, exact geodesics), on the same ellipsoid.

#include "tools/geodesy.h"

#include "scripted_interaction.h"
#include "watchdog.h"

#include <GeographicLib/Geocentric.hpp>
#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/TransverseMercator.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

// CGeodesy takes and returns radians while the GeographicLib calls work in degrees, so this factor
// stands wherever a value passes from one to the other.
constexpr double kDeg = 3.14159265358979323846 / 180.0;
constexpr double kArcSecond = kDeg / 3600.0;

// a is the semi-major axis in metres and invF the reciprocal of the flattening. GeographicLib
// wants the flattening itself, hence the 1.0 / e.invF in its constructors.
struct Ellipsoid {
    int code;
    double a;
    double invF;
};

// The four fixed ellipsoids and a custom one, given by code 0.
const Ellipsoid kEllipsoids[] = {
    {1, 6378245.0, 298.3},
    {2, 6378140.0, 298.257},
    {3, 6378137.0, 298.257223563},
    {4, 6378137.0, 298.257222101},
    {0, 6378000.0, 300.0},
};

// Height 0 leaves the axis unenlarged, so the object works on the very ellipsoid of the table.
// Codes 1 to 4 use the axis built into CGeodesy, whatever a is passed, so the figures of
// kEllipsoids must equal the built-in ones for the comparisons to hold.
CGeodesy GeodesyOn(const Ellipsoid& e, int yHas500km = 0)
{
    CGeodesy g;
    g.SetEllipsoid(e.code, yHas500km, e.a, e.invF, 0.0, 0.0, 4);
    return g;
}

// Radii of curvature at latitude B, from their closed forms.
struct Radii {
    // M is the radius along the meridian: a latitude difference times M is a distance north. N
    // belongs to the prime vertical: a longitude difference times N cos B is a distance east.
    double M;
    double N;
};
// B is in radians. At the equator W is 1, so N is a and M is a(1 - e2), for GRS80 about 6378137
// and 6335439 m.
Radii RadiiAt(const Ellipsoid& e, double B)
{
    const double f = 1.0 / e.invF;
    const double e2 = f * (2.0 - f);
    const double W = std::sqrt(1.0 - e2 * std::sin(B) * std::sin(B));
    return {e.a * (1.0 - e2) / (W * W * W), e.a / W};
}

} // namespace

TEST(Geodesy, GaussProjectionAgreesWithTransverseMercatorOverThreeAndSixDegreeZones)
{
    for (const Ellipsoid& e : kEllipsoids) {
        // The last argument is the scale on the central meridian. It must be 1 for the Gauss
        // projection; another value would stretch x and y alike.
        const GeographicLib::TransverseMercator tm(e.a, 1.0 / e.invF, 1.0);
        for (double centralDeg : {114.0, 111.0})
            for (double halfZone : {1.5, 3.0})
                for (int flag : {0, 1}) {
                    const CGeodesy g = GeodesyOn(e, flag);
                    for (int latDeg = 0; latDeg <= 80; latDeg += 5)
                        for (double share : {-1.0, -0.5, 0.0, 0.5, 1.0}) {
                            // The share places the point between the zone's edges: centre 114,
                            // half width 3 and share -1 give longitude 111, the western edge.
                            const double lonDeg = centralDeg + share * halfZone;
                            double easting, northing;
                            // GeographicLib returns easting before northing, while in CGeodesy x
                            // points north and y east. The pairs are therefore compared crosswise,
                            // x with northing and y with easting.
                            tm.Forward(centralDeg, latDeg, lonDeg, easting, northing);
                            // The reference has no false easting, so it is added here when the
                            // object under test works with one.
                            if (flag)
                                easting += 500000.0;
                            double x = 0, y = 0;
                            g.GaussForward(latDeg * kDeg, lonDeg * kDeg, centralDeg * kDeg, &x, &y);
                            SCOPED_TRACE(testing::Message() << "ellipsoid " << e.code << " L0 "
                                                            << centralDeg << " B " << latDeg
                                                            << " L " << lonDeg << " flag " << flag);
                            EXPECT_NEAR(x, northing, 1e-3);
                            EXPECT_NEAR(y, easting, 1e-3);

                            double B = 0, L = 0;
                            // The inverse starts from the reference's plane coordinates and not
                            // from the x and y just computed, so an error of the forward
                            // projection cannot cancel against the same error in the inverse.
                            g.GaussInverse(northing, easting, centralDeg * kDeg, &B, &L);
                            const Radii r = RadiiAt(e, latDeg * kDeg);
                            // Angle errors are turned into metres before they are judged. A bare
                            // longitude tolerance would mean less and less ground distance towards
                            // latitude 80.
                            const double dNorth = (B - latDeg * kDeg) * r.M;
                            const double dEast = (L - lonDeg * kDeg) * r.N * std::cos(latDeg * kDeg);
                            EXPECT_LT(std::hypot(dNorth, dEast), 1e-3);
                        }
                }
    }
}

TEST(Geodesy, SpatialCoordinatesAgreeWithGeocentricBothWays)
{
    // Height from the distance to the axis over cos B degrades near the poles, and height from Z
    // over sin B near the equator. The list reaches both ends and steps across 45 degrees on both
    // hemispheres, where a choice between such formulas may change over.
    const double latitudes[] = {0.0, 23.5, 44.99, 45.01, 60.0, 89.9, -30.3, -45.01, -89.5};
    // The last two values lie on either side of the 180 degree meridian, where a wrong quadrant
    // would show as a jump of a whole turn.
    const double longitudes[] = {0.0, 114.3, -120.15, 179.99, -179.99};
    const double heights[] = {-1000.0, 0.0, 2500.0, 10000.0};
    for (const Ellipsoid& e : kEllipsoids) {
        const GeographicLib::Geocentric reference(e.a, 1.0 / e.invF);
        const CGeodesy g = GeodesyOn(e);
        for (double lat : latitudes)
            for (double lon : longitudes)
                for (double h : heights) {
                    SCOPED_TRACE(testing::Message() << "ellipsoid " << e.code << " B " << lat
                                                    << " L " << lon << " H " << h);
                    double X0, Y0, Z0;
                    reference.Forward(lat, lon, h, X0, Y0, Z0);
                    double X, Y, Z;
                    g.GeodeticToCartesian(lat * kDeg, lon * kDeg, h, &X, &Y, &Z);
                    EXPECT_NEAR(X, X0, 1e-4);
                    EXPECT_NEAR(Y, Y0, 1e-4);
                    EXPECT_NEAR(Z, Z0, 1e-4);

                    double B, L, H;
                    g.CartesianToGeodetic(X0, Y0, Z0, &B, &L, &H);
                    // 1e-11 rad is about 0.06 mm on the ground, in line with the 0.1 mm allowed
                    // for the height.
                    EXPECT_NEAR(B, lat * kDeg, 1e-11);
                    EXPECT_NEAR(L, lon * kDeg, 1e-11);
                    EXPECT_NEAR(H, h, 1e-4);
                }
    }
}

// Lines up to 10 km anywhere in a 3-degree zone, laid out on the plane; their end points are
// projected back with GeographicLib and measured there by an exact geodesic.
TEST(Geodesy, LineReductionsAgreeWithGeodesicsBetweenTheProjectedEnds)
{
    const double centralDeg = 114.0;
    for (const Ellipsoid& e : {kEllipsoids[1], kEllipsoids[3]}) {
        const double f = 1.0 / e.invF;
        const GeographicLib::TransverseMercator tm(e.a, f, 1.0);
        const GeographicLib::Geodesic geodesic(e.a, f);
        for (int flag : {0, 1}) {
            CGeodesy g = GeodesyOn(e, flag);
            const double falseEasting = flag ? 500000.0 : 0.0;
            for (double latDeg : {5.0, 30.0, 55.0})
                for (double y1 : {-160000.0, -60000.0, 0.0, 90000.0, 150000.0})
                    for (double azimuthDeg : {0.0, 37.0, 90.0, 161.0, 250.0, 315.0})
                        for (double length : {800.0, 10000.0}) {
                            double easting, x1;
                            // Projecting a point of the central meridian yields its meridian arc
                            // as x1. Taken with y1, the starting point lies only near latDeg,
                            // which does no harm because its true latitude is recovered by
                            // Reverse.
                            tm.Forward(centralDeg, latDeg, centralDeg, easting, x1);
                            // The azimuth counts from x (north) towards y (east), so x takes the
                            // cosine. Azimuth 37 and length 800 give steps of 638.9 m in x and
                            // 481.5 m in y.
                            const double x2 = x1 + length * std::cos(azimuthDeg * kDeg);
                            const double y2 = y1 + length * std::sin(azimuthDeg * kDeg);
                            double lat1, lon1, gamma1, k1, lat2, lon2, gamma2, k2;
                            // Reverse takes the easting first and knows no false easting, so the
                            // bare y1 goes in here and y1 + falseEasting goes to CGeodesy. It also
                            // returns the convergence gamma, in degrees, needed for the directions
                            // below.
                            tm.Reverse(centralDeg, y1, x1, lat1, lon1, gamma1, k1);
                            tm.Reverse(centralDeg, y2, x2, lat2, lon2, gamma2, k2);
                            double s, azi1, azi2;
                            geodesic.Inverse(lat1, lon1, lat2, lon2, s, azi1, azi2);
                            SCOPED_TRACE(testing::Message() << "ellipsoid " << e.code << " flag "
                                                            << flag << " B " << latDeg << " y1 "
                                                            << y1 << " azimuth " << azimuthDeg
                                                            << " length " << length);

                            // d is both input and output: the geodesic length on the ellipsoid
                            // goes in, and the plane length comes out, which must be the length
                            // the line was laid out with.
                            double d = s;
                            g.ReduceToGaussPlane(x1, y1 + falseEasting, x2, y2 + falseEasting, &d);
                            EXPECT_NEAR(d, length, 1e-3);

                            // Grid azimuth of the chord = geodesic azimuth - convergence + the
                            // arc-to-chord correction, at each end.
                            double delta12 = 0, delta21 = 0;
                            g.ArcToChordBothEnds(x1, y1 + falseEasting, x2, y2 + falseEasting,
                                                 &delta12, &delta21);
                            const double chord12 = std::atan2(y2 - y1, x2 - x1);
                            const double chord21 = std::atan2(y1 - y2, x1 - x2);
                            const double grid12 = (azi1 - gamma1) * kDeg + delta12;
                            // azi2 is the geodesic's forward direction at the second end, pointing
                            // away from the first. Half a turn is added to look back along the
                            // line.
                            const double grid21 = (azi2 + 180.0 - gamma2) * kDeg + delta21;
                            // The remainder removes whole turns. For azimuth 250, atan2 gives -110
                            // degrees while the geodesic side may be near 250; the difference of
                            // 360 counts as 0.
                            EXPECT_NEAR(std::remainder(grid12 - chord12, 2 * M_PI), 0.0,
                                        0.1 * kArcSecond);
                            EXPECT_NEAR(std::remainder(grid21 - chord21, 2 * M_PI), 0.0,
                                        0.1 * kArcSecond);
                        }
        }
    }
}

// The surface factor 1 - h/RA + h^2/RA^2 stands for RA/(RA + h), RA being the radius of the
// line's azimuth at its mean latitude (first order in e^2).
TEST(Geodesy, SurfaceReductionScalesByTheRadiusInTheLinesAzimuth)
{
    const Ellipsoid& e = kEllipsoids[3];
    const double f = 1.0 / e.invF;
    const double e2 = f * (2.0 - f);
    const GeographicLib::TransverseMercator tm(e.a, f, 1.0);
    CGeodesy g = GeodesyOn(e);
    g.SetReferenceHeight(120.0);
    const double x1 = 3380000.0, y1 = 40000.0;
    for (double azimuthDeg : {0.0, 45.0, 90.0, 200.0})
        for (double hm : {-5000.0, -300.0, 0.0, 1500.0, 5000.0}) {
            const double x2 = x1 + 5000.0 * std::cos(azimuthDeg * kDeg);
            const double y2 = y1 + 5000.0 * std::sin(azimuthDeg * kDeg);
            double Bm, lon, gamma, k;
            // Only the latitude of the midpoint is used. It does not depend on the central
            // meridian, so 0 serves as well as another.
            tm.Reverse(0.0, (y1 + y2) / 2, (x1 + x2) / 2, Bm, lon, gamma, k);
            const Radii r = RadiiAt(e, Bm * kDeg);
            const double cosB = std::cos(Bm * kDeg);
            // In azimuth 0 the cosine is 1 and RA falls below the mean radius sqrt(MN), towards M;
            // in azimuth 90 it rises above it, towards N.
            const double RA = std::sqrt(r.M * r.N)
                * (1.0 - e2 / 2.0 * cosB * cosB * std::cos(2.0 * azimuthDeg * kDeg));
            // hm is the height above the reduction surface at 120 m, and the factor depends on
            // this difference: hm = 1500 means a line at 1620 m.
            const double h = 120.0 + hm;
            double d = 5000.0;
            // The ends lie 7 m below and above h, so the result is right only if the mean of the
            // two heights is used.
            g.ReduceDistance(x1, y1, h - 7.0, x2, y2, h + 7.0, &d, 0);
            // The series leaves out the cube of hm/RA. At 5000 m that is about 4.8e-10, which
            // still fits into the tolerance.
            EXPECT_NEAR(d / 5000.0, RA / (RA + hm), 1e-9) << azimuthDeg << " " << hm;
        }
}

TEST(Geodesy, ShiftingTheSemiMajorAxisKeepsTheSpatialPoint)
{
    // The same spatial point seen from an ellipsoid 100 m larger, the flattening kept; the shift
    // is first order, so the second-order remainder (da^2/a) stays in the tolerance.
    const Ellipsoid& e = kEllipsoids[1];
    // Code 0 is needed here, since the fixed codes would ignore the larger axis.
    const Ellipsoid larger{0, e.a + 100.0, e.invF};
    const CGeodesy g = GeodesyOn(e);
    const CGeodesy g2 = GeodesyOn(larger);
    for (double latDeg : {0.0, 25.0, 50.0, -70.0}) {
        double B = latDeg * kDeg, H = 350.0;
        double X, Y, Z;
        g.GeodeticToCartesian(B, 0.3, H, &X, &Y, &Z);
        double B2, L2, H2;
        g2.CartesianToGeodetic(X, Y, Z, &B2, &L2, &H2);
        // B and H are changed in place, so the spatial point has to be taken from them before this
        // call.
        EXPECT_EQ(g.AdjustForAxisChange(&B, &H, 100.0), 1);
        EXPECT_NEAR(B, B2, 1e-9) << latDeg;
        // da^2/a is 100 * 100 / 6378140, or 1.6 mm, just inside the 2 mm allowed.
        EXPECT_NEAR(H, H2, 2e-3) << latDeg;
    }
}

TEST(Geodesy, EdgeCases)
{
    // A new object projects and reduces nothing: each call says so and leaves its outputs.
    {
        const CGeodesy g;
        // The calls share one signature so that a single loop can check them. LatitudeFromGauss
        // has no output argument; its return value is mapped so that the expected 0 leaves the 7.0
        // the loop looks for.
        const std::function<void(double*)> calls[] = {
            [&](double* out) { g.GaussForward(0.5, 2.0, 2.0, out, out + 1); },
            [&](double* out) { g.GaussInverse(3e6, 5e5, 2.0, out, out + 1); },
            [&](double* out) { out[0] = g.LatitudeFromGauss(3e6, 1000.0) == 0.0 ? 7.0 : 8.0; },
            [&](double* out) { g.ReduceToGaussPlane(0, 0, 10, 10, out); },
            [&](double* out) { g.ReduceDistance(0, 0, 1, 10, 10, 1, out, 1); },
            [&](double* out) { g.ReduceLine(0, 0, 1, 10, 10, 1, out, out + 1, out + 2); },
            [&](double* out) { g.ArcToChordBothEnds(0, 0, 10, 10, out, out + 1); },
            [&](double* out) { g.ArcToChordCorrection(0, 0, 10, 10, out); },
        };
        for (const auto& call : calls) {
            // Without clearing, messages of the previous call would add to the count of one
            // expected below.
            Responder().ClearEvents();
            double out[3] = {7.0, 7.0, 7.0};
            call(out);
            ASSERT_EQ(Responder().Messages().size(), 1u);
            EXPECT_EQ(Responder().Messages()[0], "发生错误，尚未设置坐标类型");
            EXPECT_EQ(out[0], 7.0);
            EXPECT_EQ(out[1], 7.0);
            EXPECT_EQ(out[2], 7.0);
        }
        Responder().ClearEvents();
    }

    // Codes other than 1-4 take the custom ellipsoid; the fixed ones ignore it.
    const struct {
        int code;
        double height;
        int method;
        double a;
    } axes[] = {
        {0, 0.0, 4, 6378000.0},
        {5, 0.0, 4, 6378000.0},
        {2, 0.0, 4, 6378140.0},
        {4, 0.0, 4, 6378137.0},
        {0, 100.0, 0, 6378100.0},
        {0, 1e-6, 0, 6378000.0},
        {0, 100.0, 7, 6378000.0},
    };
    for (const auto& c : axes) {
        CGeodesy g;
        g.SetEllipsoid(c.code, 0, 6378000.0, 300.0, c.height, 0.4, c.method);
        EXPECT_EQ(g.semiMajorAxis, c.a) << c.code << " " << c.height << " " << c.method;
        EXPECT_EQ(g.projectionSurfaceHeight, c.height);
        EXPECT_EQ(g.surveyAreaLatitude, 0.4);
    }

    const Ellipsoid& wgs = kEllipsoids[2];
    const CGeodesy plain = GeodesyOn(wgs, 0);
    const CGeodesy flagged = GeodesyOn(wgs, 1);
    const double L0 = 114.0 * kDeg;

    // The false easting is added and removed exactly.
    double x0, y0, x1, y1;
    plain.GaussForward(0.6, L0 + 0.02, L0, &x0, &y0);
    // Both objects run the same series, so x agrees to the last bit and exact comparison is right.
    flagged.GaussForward(0.6, L0 + 0.02, L0, &x1, &y1);
    EXPECT_EQ(x1, x0);
    EXPECT_EQ(y1, y0 + 500000.0);
    // (B0 and B1 are baud-rate macros of the serial port's header in the same unity batch.)
    double lat0, L0out, lat1, L1out;
    // 12345.5 and 512345.5 are exact in binary, so taking off 500000 leaves no rounding to excuse
    // a difference.
    plain.GaussInverse(3500000.0, 12345.5, L0, &lat0, &L0out);
    flagged.GaussInverse(3500000.0, 512345.5, L0, &lat1, &L1out);
    EXPECT_EQ(lat1, lat0);
    EXPECT_EQ(L1out, L0out);

    // On the central meridian y is zero and x the meridian arc, which the five-term series gives
    // to within a tenth of a millimetre of the exact arc.
    const GeographicLib::TransverseMercator tm(wgs.a, 1.0 / wgs.invF, 1.0);
    for (double latDeg : {0.0, 30.0, 60.0, 80.0}) {
        double x, y;
        flagged.GaussForward(latDeg * kDeg, L0, L0, &x, &y);
        double easting, northing;
        tm.Forward(114.0, latDeg, 114.0, easting, northing);
        EXPECT_EQ(y, 500000.0);
        EXPECT_NEAR(x, northing, 2e-4) << latDeg;
    }

    // The polar axis, and longitudes left between -pi and pi.
    double B, L, H;
    plain.CartesianToGeodetic(0.0, 0.0, -6356000.0, &B, &L, &H);
    // The literal is not the double nearest to -pi/2, so the exact comparison holds only while the
    // code returns this very constant for points on the axis.
    EXPECT_EQ(B, -1.570796326794895);
    EXPECT_EQ(L, 0.0);
    // With X and Y both negative the longitude lies in the third quadrant, about -2.214 rad. A
    // plain arctangent of Y/X would give 0.927.
    plain.CartesianToGeodetic(-3e6, -4e6, 1e6, &B, &L, &H);
    EXPECT_NEAR(L, std::atan2(-4e6, -3e6), 1e-15);

    // A line on the central meridian keeps its length on the plane and has no arc-to-chord
    // correction; a line at the height of the reduction surface keeps its length.
    double d = 1000.0, delta12 = 1.0, delta21 = 1.0;
    // With the false easting set, y = 500000 is the central meridian itself, where the scale is 1.
    flagged.ReduceToGaussPlane(3e6, 500000.0, 3.001e6, 500000.0, &d);
    EXPECT_EQ(d, 1000.0);
    flagged.ArcToChordBothEnds(3e6, 500000.0, 3.001e6, 500000.0, &delta12, &delta21);
    EXPECT_EQ(delta12, 0.0);
    EXPECT_EQ(delta21, 0.0);
    CGeodesy surface = GeodesyOn(wgs, 0);
    surface.SetReferenceHeight(850.0);
    d = 1000.0;
    // The end heights 845 and 855 average to the 850 of the surface, so the factor is exactly 1.
    surface.ReduceDistance(3e6, 40000.0, 845.0, 3.0008e6, 40600.0, 855.0, &d, 0);
    EXPECT_EQ(d, 1000.0);

    // No change of the axis changes nothing.
    double Bs = 0.7, Hs = 123.4;
    plain.ShiftSemiMajorAxis(&Bs, &Hs, 0.0);
    EXPECT_EQ(Bs, 0.7);
    EXPECT_EQ(Hs, 123.4);
}

// A blank or garbled cell read as NaN or infinity must not hang an iteration: every output is NaN.
TEST(Geodesy, NonFiniteInputsGiveNaNAtOnce)
{
    const CGeodesy g = GeodesyOn(kEllipsoids[3], 1);
    const double bad[] = {std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};
    for (double v : bad) {
        // A loop that waits for a difference to fall below a limit can run on for ever when the
        // difference is NaN, so the calls run under a time limit of five seconds.
        const std::vector<double> outputs = WithinSeconds(5, [&g, v] {
            // The slots start at 0, so an output that a call leaves untouched fails just like a
            // wrong finite one.
            std::vector<double> out(20, 0.0);
            g.CartesianToGeodetic(v, 1e6, 1e6, &out[0], &out[1], &out[2]);
            g.CartesianToGeodetic(1e6, 1e6, v, &out[3], &out[4], &out[5]);
            g.GaussInverse(v, 500000.0, 2.0, &out[6], &out[7]);
            g.GaussInverse(3e6, v, 2.0, &out[8], &out[9]);
            g.GaussForward(v, 2.0, 2.0, &out[10], &out[11]);
            g.GaussForward(0.5, v, 2.0, &out[12], &out[13]);
            out[14] = g.LatitudeFromGauss(v, 0.0);
            g.GeodeticToCartesian(0.5, v, 0.0, &out[15], &out[16], &out[17]);
            // ReduceLine needs a finite length to start from. Its two corrections land in slot 19,
            // which is then set to 0.5 as the latitude of the last call, so these steps must keep
            // their order.
            out[18] = 100.0;
            g.ReduceLine(v, 5e5, 0, 3e6, 5e5, 0, &out[19], &out[19], &out[18]);
            out[19] = 0.5;
            double h = 0.0;
            g.ShiftSemiMajorAxis(&out[19], &h, v);
            return out;
        });
        for (size_t i = 0; i < outputs.size(); ++i)
            EXPECT_TRUE(std::isnan(outputs[i])) << "output " << i << " of input " << v;
    }
}
