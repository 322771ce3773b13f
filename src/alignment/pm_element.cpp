/*
 * Holds one element of the plan and derives its end point, end azimuth and turn angle from its
 * start, length and radii. SetElement checks and stores the input, then hands over to ComputeEnd,
 * which can also be called later on the stored fields, as FollowPlan does. Both report failure as
 * a text and success as an empty string.
 */
#include "alignment/pm_element.h"

#include "geometry/plane_geometry.h"

#include <cmath>

CPmZdView::CPmElement::CPmElement()
{
    Reset();
}

void CPmZdView::CPmElement::Reset()
{
    m_dStartX = 0.0;
    m_dStartY = 0.0;
    m_dStartAzimuth = 0.0;
    m_dLength = 0.0;
    m_dStartRadius = 1e10;
    m_dEndRadius = 1e10;
    m_dA = 0.0;
    m_dStartMileage = 0.0;
    m_cType = ' ';
    m_nTurn = 1;
    m_dEndX = 0.0;
    m_dEndY = 0.0;
    m_dEndAzimuth = 10.0;
    m_dTurnAngle = 0.0;
    m_Clothoid.Reset();
}

CString CPmZdView::CPmElement::SetElement(char kind, int turn, double startStation, double startX,
                                          double startY, double startAzimuth, double length,
                                          double startRadius, double endRadius)
{
    Reset();
    switch (kind) {
    case 'Z':
    case ' ':
        startRadius = 1e20;
        endRadius = 1e20;
        break;
    case 'Y':
        // The radius later divides the length, and a negative one is refused as well: the side of
        // the bend comes from turn alone.
        if (startRadius < 1e-5)
            return "圆曲线半径不可为0";
        endRadius = startRadius;
        break;
    case 'H':
        // A radius of zero or less means a straight end: 0 and 300 become 1e20 and 300. Two such
        // ends come out equal and are refused below.
        if (startRadius <= 0.0)
            startRadius = 1e20;
        if (endRadius <= 0.0)
            endRadius = 1e20;
        if (std::fabs(startRadius - endRadius) < 0.001)
            return "缓和曲线两端半径不可相等";
        break;
    default:
        break;
    }
    // Fields are stored only after the checks, so a refused element stays in its reset state.
    m_dStartMileage = startStation;
    m_dStartX = startX;
    m_dStartY = startY;
    m_dStartAzimuth = startAzimuth;
    m_cType = kind;
    m_dLength = length;
    m_dStartRadius = startRadius;
    m_dEndRadius = endRadius;
    m_nTurn = turn;
    return ComputeEnd();
}

CString CPmZdView::CPmElement::ComputeEnd()
{
    m_Clothoid.Reset();
    // A blank element loses any length it was given, and its end falls on its start.
    if (m_cType == ' ' || m_dLength == 0.0) {
        m_dLength = 0.0;
        m_dEndX = m_dStartX;
        m_dEndY = m_dStartY;
        m_dEndAzimuth = m_dStartAzimuth;
        m_dTurnAngle = 0.0;
        return CString();
    }
    switch (m_cType) {
    case 'Z':
        m_dEndAzimuth = m_dStartAzimuth;
        m_dTurnAngle = 0.0;
        PolarPoint(m_dStartX, m_dStartY, m_dStartAzimuth, m_dLength, &m_dEndX, &m_dEndY);
        return CString();
    case 'Y':
        // The angle is signed by the turn: length 50 on radius 100 gives 0.5 radians, or -0.5 with
        // turn -1.
        m_dTurnAngle = m_dLength / m_dStartRadius * m_nTurn;
        PointOnArc(m_dStartX, m_dStartY, m_dStartAzimuth, m_dStartRadius, m_dLength, m_nTurn,
                   &m_dEndX, &m_dEndY, &m_dEndAzimuth);
        return CString();
    case 'H':
        // The shape has to be set before its parameter and tangent change are read, and the start
        // point before the end is asked for.
        m_Clothoid.SetByLengthRadii(m_dLength, m_dStartRadius, m_dEndRadius, m_nTurn);
        m_dA = m_Clothoid.m_dA;
        m_dTurnAngle = m_nTurn * m_Clothoid.m_dTangentChange;
        m_Clothoid.SetStartPoint(m_dStartX, m_dStartY, m_dStartAzimuth);
        return m_Clothoid.GetPointAt(m_dLength, &m_dEndX, &m_dEndY, &m_dEndAzimuth);
    default:
        return CString();
    }
}
