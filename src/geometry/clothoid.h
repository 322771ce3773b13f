#pragma once
// A clothoid (spiral transition) between two radii. It is set up from its length and end radii,
// placed by its start point and azimuth, and evaluated by the power series of the clothoid through
// its origin (the point of infinite radius). Queries return an error text, empty on success.

#include "platform/cstring.h"

#include <limits>

// The radius that stands for an infinite one (a straight) in the curve computations.
inline constexpr double kInfiniteRadius = 1e10;

// The project's clothoid precision in metres: the series stops once its terms fall below it.
extern double g_dSpiralLimit;

class CClothoid {
public:
    CClothoid();

    void Reset();
    int SetByLengthRadii(double length, double startRadius, double endRadius, double turn);
    int SetStartPoint(double x, double y, double azimuth);

    CString GetPointAt(double distance, double* x, double* y, double* azimuth);
    CString GetShiftAndTangentIncrease(double* shift, double* tangentIncrease);
    CString GetLocalPointAt(double distance, double* u, double* v, double* tangentChange);
    CString GetOriginPointAt(double arcLength, double* x, double* y);
    CString SeriesCoordinates(double arcLength, double parameter, double* x, double* y) const;

    double m_dLength = 0.0;
    double m_dA = 0.0;                // clothoid parameter, A^2 = radius x distance from the origin
    double m_dOriginDistance = 0.0;   // arc length from the origin to the start point
    double m_dStartRadius = 0.0;      // 1e10 is infinite
    double m_dEndRadius = 0.0;        // 1e10 is infinite
    double m_dStartTangentAngle = 0.0; // origin tangent to start tangent
    double m_dTangentChange = 0.0;    // from start to end, not negative
    double m_dOriginStartX = 0.0;     // start point in the origin frame, cached
    double m_dOriginStartY = 0.0;
    double m_dStartTangentCos = 1.0;  // of m_dStartTangentAngle, cached with the start point
    double m_dStartTangentSin = 0.0;
    int m_nRadiusDirection = 1;       // +1 runs away from the origin, -1 toward it
    int m_nTurn = 1;                  // +1 right, -1 left
    double m_dStartX = 0.0;
    double m_dStartY = 0.0;
    double m_dStartAzimuth = 0.0;
    int m_bParamsSet = 0;
    int m_bOriginStartCached = 0;
    int m_bStartSet = 0;

private:
    double m_dOriginStartLimit = 0.0;   // the precision the origin start was worked out at
    // The cosine and sine of the start azimuth they were taken of, which a spiral set up again at
    // the same start keeps.
    double m_dTurnedAzimuth = std::numeric_limits<double>::quiet_NaN();
    double m_dStartAzimuthCos = 1.0;
    double m_dStartAzimuthSin = 0.0;
};
