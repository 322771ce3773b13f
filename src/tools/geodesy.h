#pragma once
// One reference ellipsoid and the geodetic computations on it: geodetic <-> spatial rectangular
// coordinates, the Gauss-Krueger projection both ways, the correction for a changed semi-major
// axis, and the reductions of measured lines to the Gauss plane and to a reduction surface.
// Angles in radians, lengths in metres; plane x is the northing, y the easting, which may carry the
// 500 km false easting but never a zone number.
//
// The survey tools' calculations know five operations by other names; they forward here, so there
// is one implementation of each:
//   BlhToXyz             -> GeodeticToCartesian
//   XyzToBlh             -> CartesianToGeodetic
//   AdjustForAxisChange  -> ShiftSemiMajorAxis (returns 1)
//   LatitudeOfPlanePoint -> LatitudeFromGauss
//   DirectionCorrections -> ArcToChordBothEnds
//
// A non-finite input (a garbled cell, an overflow upstream) gives NaN outputs at once, and every
// iteration stops after a bounded number of rounds, so no input can hang a calculation.

class CGeodesy {
public:
    CGeodesy();

    // Ellipsoid codes 1-4 are 北京54, 西安80, WGS-84 and 国家2000; any other code takes a and
    // invFlattening. A height above 1e-6 m in size enlarges a by the method 0-4 (the flattening
    // kept); height and latitude are also kept as the projection surface and survey area.
    void SetEllipsoid(int system, int yHas500km, double a, double invFlattening, double height,
                      double latitude, int method);
    // a and the inverse flattening of the ellipsoid of a code 1-4; false for any other code.
    static bool NamedEllipsoid(int system, double* a, double* invFlattening);
    void SetReferenceHeight(double h);

    // These two and ShiftSemiMajorAxis do not check the set-up: their callers set it up first.
    void GeodeticToCartesian(double B, double L, double H, double* X, double* Y, double* Z) const;
    void CartesianToGeodetic(double X, double Y, double Z, double* B, double* L, double* H) const;

    void GaussForward(double B, double L, double L0, double* x, double* y) const;
    void GaussInverse(double x, double y, double L0, double* B, double* L) const;
    void ShiftSemiMajorAxis(double* B, double* H, double da) const;

    void ReduceToGaussPlane(double x1, double y1, double x2, double y2, double* d) const;
    void ReduceDistance(double x1, double y1, double h1, double x2, double y2, double h2, double* d,
                        int toGaussPlane) const;
    void ReduceLine(double x1, double y1, double h1, double x2, double y2, double h2,
                    double* delta12, double* delta21, double* d) const;
    void ArcToChordBothEnds(double x1, double y1, double x2, double y2, double* delta12,
                            double* delta21) const;
    void ArcToChordCorrection(double x1, double y1, double x2, double y2, double* delta12) const;
    // y without the false easting; 0.0 when not set up.
    double LatitudeFromGauss(double x, double y) const;
    // Whether a plane x lies within the meridian's quadrant, from the equator to either pole.
    bool IsWithinProjection(double x) const;

    void BlhToXyz(double B, double L, double H, double* X, double* Y, double* Z) const
    {
        GeodeticToCartesian(B, L, H, X, Y, Z);
    }
    void XyzToBlh(double X, double Y, double Z, double* B, double* L, double* H) const
    {
        CartesianToGeodetic(X, Y, Z, B, L, H);
    }
    int AdjustForAxisChange(double* B, double* h, double da) const
    {
        ShiftSemiMajorAxis(B, h, da);
        return 1;
    }
    double LatitudeOfPlanePoint(double x, double y) const { return LatitudeFromGauss(x, y); }
    void DirectionCorrections(double x1, double y1, double x2, double y2, double* delta12,
                              double* delta21) const
    {
        ArcToChordBothEnds(x1, y1, x2, y2, delta12, delta21);
    }

    double semiMajorAxis;    // a after any enlargement
    int isSetUp;
    double polarRadius;      // c = a^2 / b
    double e2;               // first eccentricity squared
    double ep2;              // second eccentricity squared
    // Meridian arc X(B) = arcA0 B - arcA2 sin 2B + arcA4 sin 4B - arcA6 sin 6B + arcA8 sin 8B.
    double arcA0;
    double arcA2;
    double arcA4;
    double arcA6;
    double arcA8;
    double referenceHeight;    // H0 of the distance reductions
    double surveyAreaLatitude;
    double projectionSurfaceHeight;
    int yHas500km;

private:
    // What the reductions share for one line.
    struct LineTerms {
        double y1;    // ordinates without the false easting
        double y2;
        double ym;
        double dy;
        double Bm;
        double R;     // mean radius at Bm
        double kG;    // Gauss-plane scale
    };

    bool CheckSetUp() const;
    double MeridianArc(double B) const;
    // Footpoint latitude of a plane x, iterated to 1e-12.
    double FootpointLatitude(double x) const;
    double LatitudeAtFootpoint(double Bf, double y) const;
    LineTerms LineTermsOf(double x1, double y1, double x2, double y2) const;
    // Scale from the line's mean height to the reduction surface.
    double SurfaceFactor(const LineTerms& line, double x1, double y1, double h1, double x2,
                         double y2, double h2) const;
    void ArcToChord(const LineTerms& line, double x1, double x2, double* delta12,
                    double* delta21) const;
};
