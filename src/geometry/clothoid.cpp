#include "geometry/clothoid.h"

#include "geometry/angle_text.h"
#include "geometry/plane_geometry.h"

#include <cmath>

double g_dSpiralLimit = 0.0001;

namespace {

const char* const kNotSet = "回旋线未正确设置";
const char* const kNotPlaced = "回旋线未正确设置，或尚未设置起点绝对坐标，不能计算回旋线的坐标";

} // namespace

CClothoid::CClothoid()
{
    Reset();
}

void CClothoid::Reset()
{
    m_dLength = 0.0;
    m_dA = 0.0;
    m_dOriginDistance = 0.0;
    m_dStartRadius = 0.0;
    m_dEndRadius = 0.0;
    m_dStartTangentAngle = 0.0;
    m_dTangentChange = 0.0;
    m_dOriginStartX = 0.0;
    m_dOriginStartY = 0.0;
    m_nRadiusDirection = 1;
    m_nTurn = 1;
    m_bParamsSet = 0;
    m_bOriginStartCached = 0;
    m_bStartSet = 0;
}

int CClothoid::SetByLengthRadii(double length, double startRadius, double endRadius, double turn)
{
    const double r1 = startRadius < 1e-10 ? kInfiniteRadius : startRadius;
    const double r2 = endRadius < 1e-10 ? kInfiniteRadius : endRadius;
    // A station loop sets the spiral of its element up again for every station: the same shape
    // keeps what was worked out of it, the origin start only at the precision it was found at; the
    // start point is still to be set.
    if (m_bParamsSet && length == m_dLength && r1 == m_dStartRadius && r2 == m_dEndRadius &&
        (turn < 0.0 ? -1 : 1) == m_nTurn) {
        if (m_dOriginStartLimit != g_dSpiralLimit)
            m_bOriginStartCached = 0;
        m_bStartSet = 0;
        return 1;
    }
    Reset();
    m_dLength = length;
    m_dStartRadius = r1;
    m_dEndRadius = r2;
    m_nTurn = turn < 0.0 ? -1 : 1;

    if (length < 1e-6) {
        m_dA = 0.0;
        m_dStartTangentAngle = 0.0;
        m_dTangentChange = 0.0;
        m_nRadiusDirection = 1;
        m_dOriginDistance = 0.0;
        m_bParamsSet = 1;
        return 1;
    }
    if (std::fabs(r1 - r2) < 1e-6) {
        // No spiral joins two equal radii; the element stays unusable.
        Reset();
        return 0;
    }
    m_nRadiusDirection = r1 > r2 ? 1 : -1;

    double a2 = 0.0;
    if (r1 > 1e9) {
        m_dOriginDistance = 0.0;
        a2 = length * r2;
        m_dStartTangentAngle = 0.0;
        m_dTangentChange = length / (2.0 * r2);
    } else if (r2 > 1e9) {
        m_dOriginDistance = length;
        a2 = length * r1;
        m_dStartTangentAngle = length / (2.0 * r1);
        m_dTangentChange = m_dStartTangentAngle;
    } else if (r1 > r2) {
        const double l0 = length * r2 / (r1 - r2);
        m_dOriginDistance = l0;
        a2 = (length + l0) * r2;
        m_dStartTangentAngle = l0 / (2.0 * r1);
        m_dTangentChange = std::fabs((length + l0) / (2.0 * r2) - m_dStartTangentAngle);
    } else {
        const double s1 = length * r2 / (r2 - r1);
        m_dOriginDistance = s1;
        a2 = s1 * r1;
        m_dStartTangentAngle = s1 / (2.0 * r1);
        m_dTangentChange = m_dStartTangentAngle - (s1 - length) / (2.0 * r2);
    }
    m_dA = std::sqrt(a2);
    m_bParamsSet = 1;
    return 1;
}

int CClothoid::SetStartPoint(double x, double y, double azimuth)
{
    m_dStartX = x;
    m_dStartY = y;
    m_dStartAzimuth = azimuth;
    m_bStartSet = 1;
    return 1;
}

CString CClothoid::SeriesCoordinates(double arcLength, double parameter, double* x, double* y) const
{
    *x = 0.0;
    *y = 0.0;
    const double s = std::fabs(arcLength);
    if (s < 1e-6 || parameter < 1e-10)
        return CString();

    const double tau = s * s / (2.0 * parameter * parameter);
    double sumX = 0.0;
    double sumY = 0.0;
    // c carries s * tau^(k) / k! with the alternating sign, one factor tau/k at a time, so that
    // neither the power nor the factorial is ever formed on its own.
    double c = s;
    for (int n = 1;; ++n) {
        if (n > 1)
            c = -c * tau / (2 * n - 2);
        const double termX = c / (4 * n - 3);
        sumX += termX;
        c = c * tau / (2 * n - 1);
        const double termY = c / (4 * n - 1);
        sumY += termY;
        if (std::fabs(c) > 1e12 || n > 50) {
            *x = sumX;
            *y = sumY;
            CString text = "遇到不切实际的回旋线!计算结果不精确。\r\n请更改回旋线长度或起终点处半径后重试。\r\n\r\n";
            text.AppendFormat("计算过程中回旋线转角为%f度\r\n回旋线计算精度为%fm\r\n\r\n回旋线长度%fm\r\n"
                              "回旋线起点处半径%fm\r\n回旋线终点处半径%fm",
                              tau * kDegreesPerRadian, g_dSpiralLimit, m_dLength, m_dStartRadius,
                              m_dEndRadius);
            return text;
        }
        if (!(std::fabs(termX) > g_dSpiralLimit || std::fabs(termY) > g_dSpiralLimit || n < 2))
            break;
    }
    *x = sumX;
    *y = sumY;
    return CString();
}

CString CClothoid::GetOriginPointAt(double arcLength, double* x, double* y)
{
    if (!m_bParamsSet)
        return kNotSet;
    if (!m_bOriginStartCached) {
        CString error = SeriesCoordinates(m_dOriginDistance, m_dA, &m_dOriginStartX, &m_dOriginStartY);
        if (!error.IsEmpty())
            return error;
        // Every point of a sampled drawing turns by this angle.
        m_dStartTangentCos = std::cos(m_dStartTangentAngle);
        m_dStartTangentSin = std::sin(m_dStartTangentAngle);
        m_dOriginStartLimit = g_dSpiralLimit;
        m_bOriginStartCached = 1;
    }
    return SeriesCoordinates(arcLength, m_dA, x, y);
}

CString CClothoid::GetLocalPointAt(double distance, double* u, double* v, double* tangentChange)
{
    if (!m_bParamsSet)
        return kNotSet;
    if (m_dLength < 1e-6) {
        *u = 0.0;
        *v = 0.0;
        *tangentChange = 0.0;
        return CString();
    }
    const double a2x2 = 2.0 * m_dA * m_dA;
    if (m_dOriginDistance < 1e-6) {
        // The element starts at the origin: its start frame is the origin frame.
        *tangentChange = distance * distance / a2x2;
        return GetOriginPointAt(distance, u, v);
    }
    if (std::fabs(distance) < 0.001) {
        *u = 0.0;
        *v = 0.0;
        *tangentChange = 0.0;
        return CString();
    }
    double s = m_nRadiusDirection * distance + m_dOriginDistance;
    if (s < 0.0)
        s = 0.0;
    double ox = 0.0;
    double oy = 0.0;
    CString error = GetOriginPointAt(s, &ox, &oy);
    if (!error.IsEmpty())
        return error;
    const double dX = ox - m_dOriginStartX;
    const double dY = oy - m_dOriginStartY;
    const double c = m_dStartTangentCos;
    const double sn = m_dStartTangentSin;
    const double along = dX * c + dY * sn;
    *u = m_nRadiusDirection > 0 ? along : -along;
    *v = dY * c - dX * sn;
    *tangentChange = std::fabs(s * s / a2x2 - m_dStartTangentAngle);
    return CString();
}

CString CClothoid::GetPointAt(double distance, double* x, double* y, double* azimuth)
{
    if (!m_bParamsSet || !m_bStartSet)
        return kNotPlaced;
    double u = 0.0;
    double v = 0.0;
    double t = 0.0;
    CString error = GetLocalPointAt(distance, &u, &v, &t);
    if (!error.IsEmpty())
        return error;
    if (std::fabs(u) < 1e-10 && std::fabs(v) < 1e-10) {
        *x = m_dStartX;
        *y = m_dStartY;
        *azimuth = m_dStartAzimuth;
        return CString();
    }
    // The point lies at distance |(u, v)| from the start, turned by atan2(v, u) from the start
    // azimuth (back for a left turn): the start frame turned onto the azimuth, whose cosine and
    // sine serve every point of the spiral.
    if (!(m_dTurnedAzimuth == m_dStartAzimuth)) {
        m_dStartAzimuthCos = std::cos(m_dStartAzimuth);
        m_dStartAzimuthSin = std::sin(m_dStartAzimuth);
        m_dTurnedAzimuth = m_dStartAzimuth;
    }
    const double across = m_nTurn < 0 ? -v : v;
    if (m_nTurn < 0)
        t = -t;
    *x = m_dStartX + (u * m_dStartAzimuthCos - across * m_dStartAzimuthSin);
    *y = m_dStartY + (u * m_dStartAzimuthSin + across * m_dStartAzimuthCos);
    double endAzimuth = m_dStartAzimuth + t;
    *azimuth = NormalizeAngle(&endAzimuth);
    return CString();
}

CString CClothoid::GetShiftAndTangentIncrease(double* shift, double* tangentIncrease)
{
    double u = 0.0;
    double v = 0.0;
    double t = 0.0;
    CString error = GetLocalPointAt(m_dLength, &u, &v, &t);
    if (!error.IsEmpty())
        return error;
    const double tau = m_dTangentChange;
    const double r = m_dEndRadius;
    *shift = v - r * (1.0 - std::cos(tau));
    *tangentIncrease = u - r * std::sin(tau);
    return CString();
}
