#pragma once
// One element of the plan element chain: a straight ('Z'), a circular arc ('Y'), a clothoid ('H')
// or the zero-length terminal element (' ') that closes every chain.

#include "alignment/pmzd_view.h"

class CPmZdView::CPmElement {
public:
    CPmElement();

    // Defines the element and computes its end values; empty on success, else the error text.
    CString SetElement(char kind, int turn, double startStation, double startX, double startY,
                       double startAzimuth, double length, double startRadius, double endRadius);
    // End point, end azimuth, turn angle and clothoid parameter from the start values; empty on
    // success, else the clothoid's error text.
    CString ComputeEnd();

    // The same two operations with the message as an out argument.
    void Create(CString& message, char kind, int turn, double startStation, double startX,
                double startY, double startAzimuth, double length, double startRadius,
                double endRadius)
    {
        message = SetElement(kind, turn, startStation, startX, startY, startAzimuth, length,
                             startRadius, endRadius);
    }
    void ComputeEndPoint(CString& message) { message = ComputeEnd(); }

    // The foot of a point on this element, within the tolerance at its start and end; 1 when
    // the foot lies on it, with the station, foot, tangent azimuth and signed offset in result.
    int ProjectPoint(double x, double y, CZh* result, double tolerance);

    // An end azimuth above this (no normalised azimuth reaches it) marks end values not computed.
    static constexpr double kEndNotComputed = 7.0;
    bool IsEndComputed() const { return m_dEndAzimuth <= kEndNotComputed; }

    double m_dStartX;
    double m_dStartY;
    double m_dStartAzimuth;
    double m_dLength;
    double m_dStartRadius;      // the arc's radius for 'Y'; 1e10 infinite, 1e9 or more counts as infinite
    double m_dEndRadius;
    double m_dA;                // clothoid parameter, once the end values are computed
    double m_dStartMileage;     // continuous
    char m_cType;
    int m_nTurn;                // +1 right, -1 left
    double m_dEndX;
    double m_dEndY;
    double m_dEndAzimuth;       // 10.0 until computed
    double m_dTurnAngle;        // signed change of direction over the element
    CClothoid m_Clothoid;

private:
    void Reset();
};
