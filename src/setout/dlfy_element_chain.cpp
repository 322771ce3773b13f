/*
 * Finds the point and tangent azimuth at a station of the model's chain. EvaluateStation picks the
 * element by its start station, prepares the member clothoid if needed and reads the point at the
 * remaining distance. The last element serves only as the end point: stations between the two ends
 * fall on an element before it.
 */
#include "setout/dlfy_element_chain.h"

#include <algorithm>

void PrepareElementSpiral(const CDlFyModel::CElement& element, CClothoid& spiral)
{
    // Leaves the spiral as it was, so it may still hold an earlier element's shape.
    if (element.m_cType == 'Z' || element.m_cType == 'Y')
        return;
    spiral.SetByLengthRadii(element.m_dLength, element.m_dRadius1, element.m_dRadius2,
                            element.m_nTurn);
    spiral.SetStartPoint(element.m_dX, element.m_dY, element.m_dAzimuth);
}

CString PointOnElement(const CDlFyModel::CElement& element, CClothoid& spiral, double d, double* x,
                       double* y, double* azimuth)
{
    switch (element.m_cType) {
    case 'Z':
        PolarPoint(element.m_dX, element.m_dY, element.m_dAzimuth, d, x, y);
        *azimuth = element.m_dAzimuth;
        return CString();
    case 'Y':
        PointOnArc(element.m_dX, element.m_dY, element.m_dAzimuth, element.m_dRadius1, d,
                   element.m_nTurn, x, y, azimuth);
        return CString();
    default:
        return spiral.GetPointAt(d, x, y, azimuth);
    }
}

int CDlFyModel::EvaluateStation(double station, double* x, double* y, double* azimuth)
{
    const int n = m_arElements.GetSize();
    if (n < 1)
        return 0;
    const CElement* chain = m_arElements.GetData();
    const CElement& first = chain[0];
    const CElement& end = chain[n - 1];
    const CElement* at = nullptr;
    if (station <= first.m_dStation) {
        // Within the tolerance the station is pulled to the start point itself; the chain is not
        // extended backwards.
        if (station < first.m_dStation - m_dStationTolerance)
            return 0;
        at = &first;
    } else if (station >= end.m_dStation) {
        if (station > end.m_dStation + m_dStationTolerance)
            return 0;
        at = &end;
    }
    if (at) {
        double a = at->m_dAzimuth;
        *x = at->m_dX;
        *y = at->m_dY;
        *azimuth = NormalizeAngle(&a);
        return 1;
    }
    // The element before the first successor that starts beyond the station, so that elements
    // of no length, whose successor starts where they do, are never chosen.
    const CElement* successor = std::upper_bound(
        chain + 1, chain + n, station,
        [](double s, const CElement& element) { return s < element.m_dStation; });
    // With starts 0, 100, 100 and 150, station 100 finds the successor at 150 and so the third
    // element, at distance 0.
    const CElement& element = successor[-1];
    PrepareElementSpiral(element, m_EvalClothoid);
    double px = 0.0;
    double py = 0.0;
    double a = 0.0;
    // The results go to locals first, so the caller's outputs stay untouched when the clothoid
    // fails.
    if (!PointOnElement(element, m_EvalClothoid, station - element.m_dStation, &px, &py, &a).IsEmpty())
        return 0;
    *x = px;
    *y = py;
    *azimuth = NormalizeAngle(&a);
    return 1;
}
