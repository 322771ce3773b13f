/*
 * Converts positions between latitude and longitude, earth-centred X, Y, Z and Gauss plane
 * coordinates, and reduces measured lines to that plane. SetEllipsoid has to run first, because it
 * fills the radii, eccentricities and arc coefficients that the other calculations read. The Gauss
 * plane conversions and line reductions test this through CheckSetUp and leave their output
 * arguments untouched when it fails. Forward conversion sums a meridian arc and a series in
 * longitude difference; the inverse goes through the footpoint latitude, which the line reductions
 * also use to find the radius at mid-line. Angles are in radians.
 */
#include "tools/geodesy.h"

#include "platform/user_interaction.h"

#include <cmath>
#include <initializer_list>
#include <limits>

namespace {

// The constants of the survey programs these results are compared with, kept to their digits.
constexpr double kGeodesyPi = 3.14159265358979;
constexpr double kGeodesyTwoPi = 6.28318530717958;
constexpr double kGeodesyHalfPi = 1.570796326794895;
constexpr double kGeodesyQuarterPi = 0.7853981633974475;

// In radians: on an earth-sized ellipsoid, 1e-12 is about 0.006 mm along the meridian.
constexpr double kGeodesyTolerance = 1e-12;
// Finite inputs converge in fewer than ten rounds.
constexpr int kGeodesyMaxRounds = 100;

constexpr double kGeodesyNaN = std::numeric_limits<double>::quiet_NaN();

// Tested before any iteration, since a NaN change never satisfies "change <= tolerance" and the
// loop would run through all its rounds.
bool AllGeodesyInputsFinite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

void SetGeodesyOutputsNaN(std::initializer_list<double*> outputs)
{
    for (double* p : outputs)
        *p = kGeodesyNaN;
}

} // namespace

CGeodesy::CGeodesy()
    : semiMajorAxis(0.0), isSetUp(0), polarRadius(0.0), e2(0.0), ep2(0.0), arcA0(0.0), arcA2(0.0),
      arcA4(0.0), arcA6(0.0), arcA8(0.0), referenceHeight(0.0), surveyAreaLatitude(20.0),
      projectionSurfaceHeight(0.0), yHas500km(0)
{
}

// An unknown number leaves both outputs as they were. SetEllipsoid relies on this: it preloads
// them with the caller's own axis and inverse flattening and ignores the result.
bool CGeodesy::NamedEllipsoid(int system, double* a, double* invFlattening)
{
    switch (system) {
    case 1: *a = 6378245.0; *invFlattening = 298.3; return true;
    case 2: *a = 6378140.0; *invFlattening = 298.257; return true;
    case 3: *a = 6378137.0; *invFlattening = 298.257223563; return true;
    case 4: *a = 6378137.0; *invFlattening = 298.257222101; return true;
    default: return false;
    }
}

// The order matters: the flattening is fixed first, the axis is then raised to the projection
// surface, and the radii and arc coefficients are derived from the raised axis. For systems 1 to 4
// the arguments a and invFlattening have no effect. The latitude is in radians.
void CGeodesy::SetEllipsoid(int system, int yHas500kmFlag, double a, double invFlattening,
                            double height, double latitude, int method)
{
    double axis = a;
    double inverseF = invFlattening;
    NamedEllipsoid(system, &axis, &inverseF);
    const double f = 1.0 / inverseF;
    projectionSurfaceHeight = height;
    surveyAreaLatitude = latitude;

    if (std::fabs(height) > 1e-6) {
        const double e02 = 1.0 - (1.0 - f) * (1.0 - f);
        const double sinB = std::sin(latitude);
        const double W0 = std::sqrt(1.0 - e02 * sinB * sinB);
        // Each method enlarges the axis at an unchanged flattening. With axis 6378137 and height
        // 100, method 0 gives 6378237. Method 2 replaces the W0 of method 1 by a straight line in
        // latitude; the two agree at the equator (divisor 1) and at the north pole (divisor 1 -
        // f). An unlisted method keeps the axis, though the height is still recorded.
        switch (method) {
        case 0: axis += height; break;
        case 1: axis += height / W0; break;
        case 2: axis += height / (1.0 - 2.0 * f * latitude / kGeodesyPi); break;
        case 3: axis += height * W0; break;
        case 4: axis += height * W0 * W0 / (1.0 - f); break;
        default: break;
        }
    }

    const double b = (1.0 - f) * axis;
    // The radius of curvature at the pole. With it the radius across the meridian is c / sqrt(1 +
    // ep2 * cos² B), the form the Gauss formulas below use.
    const double c = axis * axis / b;
    semiMajorAxis = axis;
    polarRadius = c;
    ep2 = c / b - 1.0;
    e2 = 1.0 - b * b / (axis * axis);

    // m0 to m8 are the coefficients of the meridian radius of curvature expanded in even powers of
    // sin B. a0 to a8 regroup them by cosines of 2B, 4B, 6B and 8B, and the divisions by 2, 4, 6
    // and 8 come from integrating those cosines to the sines in MeridianArc. A change to one group
    // must be carried through the others.
    const double m0 = axis * (1.0 - e2);
    const double m2 = 1.5 * e2 * m0;
    const double m4 = 1.25 * e2 * m2;
    const double m6 = (7.0 / 6.0) * e2 * m4;
    const double m8 = 1.125 * e2 * m6;
    const double a0 = m0 + m2 / 2.0 + 3.0 * m4 / 8.0 + 5.0 * m6 / 16.0 + 35.0 * m8 / 128.0;
    const double a2 = m2 / 2.0 + m4 / 2.0 + 15.0 * m6 / 32.0 + 7.0 * m8 / 16.0;
    const double a4 = m4 / 8.0 + 3.0 * m6 / 16.0 + 7.0 * m8 / 32.0;
    const double a6 = m6 / 32.0 + m8 / 16.0;
    const double a8 = m8 / 128.0;
    arcA0 = a0;
    arcA2 = a2 / 2.0;
    arcA4 = a4 / 4.0;
    arcA6 = a6 / 6.0;
    arcA8 = a8 / 8.0;

    yHas500km = yHas500kmFlag;
    isSetUp = 1;
}

// Read by SurfaceFactor as the level that line heights are counted from. SetEllipsoid does not
// reset it, so the two may be called in either order.
void CGeodesy::SetReferenceHeight(double h)
{
    referenceHeight = h;
}

bool CGeodesy::CheckSetUp() const
{
    if (isSetUp)
        return true;
    AfxMessageBox("发生错误，尚未设置坐标类型", MB_OK);
    return false;
}

// Length along the meridian from the equator to B, negative for southern latitudes.
double CGeodesy::MeridianArc(double B) const
{
    return arcA0 * B - arcA2 * std::sin(2.0 * B) + arcA4 * std::sin(4.0 * B)
        - arcA6 * std::sin(6.0 * B) + arcA8 * std::sin(8.0 * B);
}

// acos(0) is a quarter turn, so the limit is the arc from equator to pole, roughly 10002 km. A NaN
// fails the comparison and gives false.
bool CGeodesy::IsWithinProjection(double x) const
{
    return std::fabs(x) <= MeridianArc(std::acos(0.0));
}

// There is no CheckSetUp here, so the caller must have set the ellipsoid. H is measured along the
// ellipsoid normal.
void CGeodesy::GeodeticToCartesian(double B, double L, double H, double* X, double* Y,
                                   double* Z) const
{
    if (!AllGeodesyInputsFinite({B, L, H})) {
        SetGeodesyOutputsNaN({X, Y, Z});
        return;
    }
    const double sinB = std::sin(B);
    const double cosB = std::cos(B);
    const double N = semiMajorAxis / std::sqrt(1.0 - e2 * sinB * sinB);
    *X = (N + H) * cosB * std::cos(L);
    *Y = (N + H) * cosB * std::sin(L);
    *Z = (N * (1.0 - e2) + H) * sinB;
}

void CGeodesy::CartesianToGeodetic(double X, double Y, double Z, double* B, double* L,
                                   double* H) const
{
    if (!AllGeodesyInputsFinite({X, Y, Z})) {
        SetGeodesyOutputsNaN({B, L, H});
        return;
    }
    // On the rotation axis longitude has no meaning, so it is set to 0. The height is |Z| less the
    // semi-minor axis, which equals a * sqrt(1 - e2).
    if (std::fabs(X) < 1e-10 && std::fabs(Y) < 1e-10) {
        *L = 0.0;
        *B = Z >= 0.0 ? kGeodesyHalfPi : -kGeodesyHalfPi;
        *H = std::fabs(Z) - semiMajorAxis * std::sqrt(1.0 - e2);
        return;
    }
    *L = std::atan2(Y, X);
    const double P = std::sqrt(X * X + Y * Y);
    double lat = std::atan2(Z, P);
    double N = 0.0;
    // N depends on the latitude being sought, so each round computes N from the last estimate and
    // then a better latitude from N.
    for (int round = 0; round < kGeodesyMaxRounds; ++round) {
        const double sinB = std::sin(lat);
        N = semiMajorAxis / std::sqrt(1.0 - e2 * sinB * sinB);
        const double next = std::atan2(Z + e2 * N * sinB, P);
        const double change = std::fabs(next - lat);
        lat = next;
        if (change <= kGeodesyTolerance)
            break;
    }
    *B = lat;
    // Both formulas give the same height, but the first divides by a cosine that vanishes at the
    // poles and the second by a sine that vanishes at the equator. Switching at 45 degrees keeps
    // the divisor at about 0.7 or more.
    if (std::fabs(lat) < kGeodesyQuarterPi)
        *H = P / std::cos(lat) - N;
    else
        *H = Z / std::sin(lat) - (1.0 - e2) * N;
}

// x runs north from the equator and y east from the central meridian L0. The difference L - L0 is
// not wrapped, so both must be given on the same turn.
void CGeodesy::GaussForward(double B, double L, double L0, double* x, double* y) const
{
    if (!CheckSetUp())
        return;
    if (!AllGeodesyInputsFinite({B, L, L0})) {
        SetGeodesyOutputsNaN({x, y});
        return;
    }
    const double l = L - L0;
    const double l2 = l * l;
    const double sinB = std::sin(B);
    const double cosB = std::cos(B);
    const double cos2 = cosB * cosB;
    const double t = sinB / cosB;
    const double t2 = t * t;
    const double eta2 = ep2 * cos2;
    const double N = polarRadius / std::sqrt(1.0 + eta2);

    *x = MeridianArc(B)
        + N / 2.0 * sinB * cosB * l2
            * (1.0 + (5.0 - t2 + 9.0 * eta2 + 4.0 * eta2 * eta2) * cos2 * l2 / 12.0
               + (61.0 - 58.0 * t2 + t2 * t2) * cos2 * cos2 * l2 * l2 / 360.0);
    *y = N * cosB * l
        * (1.0 + (1.0 - t2 + eta2) * cos2 * l2 / 6.0
           + (5.0 - 18.0 * t2 + t2 * t2 + 14.0 * eta2 - 58.0 * eta2 * t2) * cos2 * cos2 * l2 * l2
               / 120.0);
    // For example, a point 12345.678 west of the central meridian gets y = 487654.322.
    // GaussInverse and LineTermsOf take the same amount off again.
    if (yHas500km)
        *y += 500000.0;
}

// Finds the latitude whose meridian arc is x. MeridianArc(Bf) - arcA0 * Bf is just the sine part,
// which is small, so moving it to the other side and dividing by arcA0 shrinks the error some 200
// times a round. arcA0 must not be zero; the callers run CheckSetUp first.
double CGeodesy::FootpointLatitude(double x) const
{
    double Bf = x / arcA0;
    for (int round = 0; round < kGeodesyMaxRounds; ++round) {
        const double next = (x - (MeridianArc(Bf) - arcA0 * Bf)) / arcA0;
        const double change = std::fabs(next - Bf);
        Bf = next;
        if (change <= kGeodesyTolerance)
            break;
    }
    return Bf;
}

// Steps from the footpoint to the point's own latitude. y must be free of the 500000 offset; its
// sign does not matter, as only even powers occur.
double CGeodesy::LatitudeAtFootpoint(double Bf, double y) const
{
    const double cosB = std::cos(Bf);
    const double t = std::tan(Bf);
    const double t2 = t * t;
    const double eta2 = ep2 * cosB * cosB;
    const double V = std::sqrt(1.0 + eta2);
    const double N = polarRadius / V;
    const double M = N / (V * V);
    const double y2 = y * y;
    const double N2 = N * N;
    return Bf
        - t * y2 / (2.0 * M * N)
            * (1.0 - (5.0 + 3.0 * t2 + eta2 - 9.0 * eta2 * t2) * y2 / (12.0 * N2)
               + (61.0 + 90.0 * t2 + 45.0 * t2 * t2) * y2 * y2 / (360.0 * N2 * N2));
}

// y is used as given, counted from the central meridian. The two failures differ: 0.0 without an
// ellipsoid, NaN for non-finite input.
double CGeodesy::LatitudeFromGauss(double x, double y) const
{
    if (!CheckSetUp())
        return 0.0;
    if (!AllGeodesyInputsFinite({x, y}))
        return kGeodesyNaN;
    return LatitudeAtFootpoint(FootpointLatitude(x), y);
}

void CGeodesy::GaussInverse(double x, double y, double L0, double* B, double* L) const
{
    if (!CheckSetUp())
        return;
    if (!AllGeodesyInputsFinite({x, y, L0})) {
        SetGeodesyOutputsNaN({B, L});
        return;
    }
    const double yy = yHas500km ? y - 500000.0 : y;
    const double Bf = FootpointLatitude(x);
    *B = LatitudeAtFootpoint(Bf, yy);

    const double cosBf = std::cos(Bf);
    const double t = std::tan(Bf);
    const double t2 = t * t;
    const double eta2 = ep2 * cosBf * cosBf;
    const double N = polarRadius / std::sqrt(1.0 + eta2);
    const double y2 = yy * yy;
    // The quotient in the first longitude term already contributes part of the fifth-order term
    // when expanded. The coefficients 5, 44, 32, -2 and -16 over 360 supply just the remainder, so
    // the two terms can only be changed together.
    const double N5 = N * N * N * N * N;
    *L = L0 + yy / (cosBf * (N + (1.0 + 2.0 * t2 + eta2) * y2 / (6.0 * N)))
        + (5.0 + 44.0 * t2 + 32.0 * t2 * t2 - 2.0 * eta2 - 16.0 * eta2 * t2) * y2 * y2 * yy
            / (360.0 * N5 * cosBf);
}

// Adjusts a position for a semi-major axis longer by da at the same flattening; the object's own
// ellipsoid stays as it is. At the equator da = 100 lowers H by 100 and leaves B alone. B is
// updated first because its formula needs the old H, and W is taken beforehand from the old B.
void CGeodesy::ShiftSemiMajorAxis(double* B, double* H, double da) const
{
    if (!AllGeodesyInputsFinite({*B, *H, da})) {
        SetGeodesyOutputsNaN({B, H});
        return;
    }
    if (std::fabs(da) < 1e-10)
        return;
    const double sinB = std::sin(*B);
    const double W = std::sqrt(1.0 - e2 * sinB * sinB);
    const double M = semiMajorAxis * (1.0 - e2) / (W * W * W);
    *B += e2 * sinB * std::cos(*B) * da / ((M + *H) * W);
    *H -= W * da;
}

// Gathers what the reductions share, with y freed of any 500000 offset and R the mean radius at
// the line's middle latitude. kG is the plane's scale: with ym = 100000, dy = 0 and R = 6371000 it
// is about 1.000123, so 1000 m becomes 1000.123 m.
CGeodesy::LineTerms CGeodesy::LineTermsOf(double x1, double y1, double x2, double y2) const
{
    LineTerms line;
    line.y1 = yHas500km ? y1 - 500000.0 : y1;
    line.y2 = yHas500km ? y2 - 500000.0 : y2;
    line.ym = (line.y1 + line.y2) / 2.0;
    line.dy = line.y2 - line.y1;
    line.Bm = LatitudeAtFootpoint(FootpointLatitude((x1 + x2) / 2.0), line.ym);
    const double cosB = std::cos(line.Bm);
    const double V = std::sqrt(1.0 + ep2 * cosB * cosB);
    const double N = polarRadius / V;
    const double M = N / (V * V);
    line.R = std::sqrt(M * N);
    const double R2 = line.R * line.R;
    line.kG = 1.0 + line.ym * line.ym / (2.0 * R2) + line.dy * line.dy / (24.0 * R2);
    return line;
}

// Uses the radius of curvature in the line's own direction. The y values may keep their offset,
// since it cancels in y2 - y1. The result approximates RA / (RA + hm): a mean height of 637.1 over
// a radius of 6371000 gives 0.99990001.
double CGeodesy::SurfaceFactor(const LineTerms& line, double x1, double y1, double h1, double x2,
                               double y2, double h2) const
{
    double azimuth = std::atan2(y2 - y1, x2 - x1);
    if (azimuth < 0.0)
        azimuth += kGeodesyTwoPi;
    const double cosB = std::cos(line.Bm);
    const double RA = line.R * (1.0 - e2 / 2.0 * cosB * cosB * std::cos(2.0 * azimuth));
    const double hm = (h1 + h2) / 2.0 - referenceHeight;
    return 1.0 - hm / RA + hm * hm / (RA * RA);
}

// Results are in radians and change sign with the line's direction. With x2 - x1 = 10000, both y
// at 100000 and R = 6371000, delta12 is about -0.0000123 (2.5 seconds of arc) and delta21 the same
// amount positive.
void CGeodesy::ArcToChord(const LineTerms& line, double x1, double x2, double* delta12,
                          double* delta21) const
{
    const double sixR2 = 6.0 * line.R * line.R;
    *delta12 = (x1 - x2) * (2.0 * line.y1 + line.y2) / sixR2;
    *delta21 = (x2 - x1) * (2.0 * line.y2 + line.y1) / sixR2;
}

// The distance is scaled in place, so a second call would apply the factor twice.
void CGeodesy::ReduceToGaussPlane(double x1, double y1, double x2, double y2, double* d) const
{
    if (!CheckSetUp())
        return;
    if (!AllGeodesyInputsFinite({x1, y1, x2, y2, *d})) {
        SetGeodesyOutputsNaN({d});
        return;
    }
    *d *= LineTermsOf(x1, y1, x2, y2).kG;
}

// Without toGaussPlane the distance stays on the reference surface and the plane's scale is left
// out.
void CGeodesy::ReduceDistance(double x1, double y1, double h1, double x2, double y2, double h2,
                              double* d, int toGaussPlane) const
{
    if (!CheckSetUp())
        return;
    if (!AllGeodesyInputsFinite({x1, y1, h1, x2, y2, h2, *d})) {
        SetGeodesyOutputsNaN({d});
        return;
    }
    const LineTerms line = LineTermsOf(x1, y1, x2, y2);
    *d *= SurfaceFactor(line, x1, y1, h1, x2, y2, h2);
    if (toGaussPlane)
        *d *= line.kG;
}

void CGeodesy::ReduceLine(double x1, double y1, double h1, double x2, double y2, double h2,
                          double* delta12, double* delta21, double* d) const
{
    if (!CheckSetUp())
        return;
    if (!AllGeodesyInputsFinite({x1, y1, h1, x2, y2, h2, *d})) {
        SetGeodesyOutputsNaN({delta12, delta21, d});
        return;
    }
    // Computed once for both the directions and the distance, because it includes the footpoint
    // iteration.
    const LineTerms line = LineTermsOf(x1, y1, x2, y2);
    ArcToChord(line, x1, x2, delta12, delta21);
    *d = *d * SurfaceFactor(line, x1, y1, h1, x2, y2, h2) * line.kG;
}

void CGeodesy::ArcToChordBothEnds(double x1, double y1, double x2, double y2, double* delta12,
                                  double* delta21) const
{
    if (!CheckSetUp())
        return;
    if (!AllGeodesyInputsFinite({x1, y1, x2, y2})) {
        SetGeodesyOutputsNaN({delta12, delta21});
        return;
    }
    ArcToChord(LineTermsOf(x1, y1, x2, y2), x1, x2, delta12, delta21);
}

void CGeodesy::ArcToChordCorrection(double x1, double y1, double x2, double y2,
                                    double* delta12) const
{
    if (!CheckSetUp())
        return;
    if (!AllGeodesyInputsFinite({x1, y1, x2, y2})) {
        SetGeodesyOutputsNaN({delta12});
        return;
    }
    // ArcToChord writes both ends, so the unwanted one needs somewhere to go.
    double delta21 = 0.0;
    ArcToChord(LineTermsOf(x1, y1, x2, y2), x1, x2, delta12, &delta21);
}
