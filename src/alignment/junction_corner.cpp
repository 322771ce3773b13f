/*
 * Computes a junction corner in two stages. ComputeCurveValues derives curve sizes and tangent
 * distances from the angle, edge offsets and radii, and ComputeEdgePoints then places the edge
 * points from them. A caller can drop the curves in between with ClearCurves, and the sign of the
 * tangent tells the second stage which case applies.
 */
#include "alignment/pmzd_view.h"

#include "geometry/plane_geometry.h"

#include <cmath>

void CPmZdView::CJchk::CCorner::ClearCurves()
{
    for (int k = 0; k < 2; ++k) {
        // The mark for no curve is -1, because 0 is a real tangent: a radius of 0 gives a sharp
        // corner.
        m_dTangent[k] = -1.0;
        m_dExternal[k] = 0.0;
        m_dMainTangentDistance[k] = 0.0;
        m_dCrossTangentDistance[k] = 0.0;
        m_dCurveLength[k] = 0.0;
    }
}

void CPmZdView::CJchk::CCorner::ComputeCurveValues()
{
    ClearCurves();
    // The corner angle is the deflection from the main edge to the crossing edge; at pi the
    // two riros run the same way and no corner exists.
    const double gamma = m_dGamma;
    if (!(gamma >= 1e-10 && gamma < kPi))
        return;
    const double skew = gamma - kHalfPi;
    for (int k = 0; k < 2; ++k) {
        const double a = m_dMainEdgeOffset[k];
        const double w = m_dCrossEdgeDistance[k];
        const double r = m_dRadius[k];
        if (!(a > 0.0 && w > 0.0))
            continue;
        // A positive radius is an arc; otherwise its size is the length a straight chamfer cuts
        // off each edge. At 90 degrees, 10 gives tangent 10 and length 15.708, while -10 gives
        // tangent 10 and length 14.142.
        if (r > 0.0) {
            m_dTangent[k] = r * std::tan(gamma / 2.0);
            m_dExternal[k] = r / std::cos(gamma / 2.0) - r;
            m_dCurveLength[k] = r * gamma;
        } else {
            const double c = std::fabs(r);
            m_dTangent[k] = c;
            m_dExternal[k] = c * std::cos((kPi - gamma) / 2.0);
            m_dCurveLength[k] = 2.0 * c * std::sin((kPi - gamma) / 2.0);
        }
        // At a right angle the skew is 0, so a = 5, w = 4 and tangent 10 put the tangent points 14
        // along the main line and 15 along the crossing.
        m_dMainTangentDistance[k] = w / std::cos(skew) + a * std::tan(skew) + m_dTangent[k];
        m_dCrossTangentDistance[k] = a / std::cos(skew) + w * std::tan(skew) + m_dTangent[k];
    }
}

void CPmZdView::CJchk::CCorner::ComputeEdgePoints(double mainLength, double branchLength)
{
    if (m_dGamma < 1e-10 || m_dGamma >= kPi)
        return;
    const double x0 = m_dJunctionX;
    const double y0 = m_dJunctionY;
    PolarPoint(x0, y0, m_dCrossDirection, branchLength, &m_dBranchEndX, &m_dBranchEndY);
    double qx = 0.0;
    double qy = 0.0;
    PolarPoint(x0, y0, m_dMainDirection, mainLength, &qx, &qy);
    const double mainEdgeSide = m_dMainDirection + m_nSide * kHalfPi;
    // The sign is opposite to the main edge's, so that both offsets point into the same corner.
    const double crossEdgeSide = m_dCrossDirection - m_nSide * kHalfPi;

    for (int k = 0; k < 2; ++k) {
        // Each edge has four points: main end, tangent point on the main edge, tangent point on
        // the crossing edge, branch end.
        double* px = m_dEdgeX + 4 * k;
        double* py = m_dEdgeY + 4 * k;
        const double a = m_dMainEdgeOffset[k];
        const double w = m_dCrossEdgeDistance[k];
        if (mainLength < m_dMainTangentDistance[k])
            m_dTangent[k] = -1.0;
        if (m_dTangent[k] >= 0.0) {
            double tx = 0.0;
            double ty = 0.0;
            PolarPoint(qx, qy, mainEdgeSide, a, &px[0], &py[0]);
            PolarPoint(x0, y0, m_dMainDirection, m_dMainTangentDistance[k], &tx, &ty);
            PolarPoint(tx, ty, mainEdgeSide, a, &px[1], &py[1]);
            PolarPoint(x0, y0, m_dCrossDirection, m_dCrossTangentDistance[k], &tx, &ty);
            PolarPoint(tx, ty, crossEdgeSide, w, &px[2], &py[2]);
            PolarPoint(m_dBranchEndX, m_dBranchEndY, crossEdgeSide, w, &px[3], &py[3]);
        } else if (w > 0.0) {
            // Without a curve only points 0 and 3 are written; 1 and 2 keep their former values.
            PolarPoint(x0, y0, crossEdgeSide, w, &px[0], &py[0]);
            PolarPoint(m_dBranchEndX, m_dBranchEndY, crossEdgeSide, w, &px[3], &py[3]);
        } else {
            px[0] = x0;
            py[0] = y0;
            px[3] = m_dBranchEndX;
            py[3] = m_dBranchEndY;
        }
    }
}
