// The rigorous plane adjustment of a traverse or network: error equations of the typed angles and
// sides at the current coordinates, the iteration to convergence, Helmert's re-weighting of
// angles against sides, and the accuracy of points and legs.

#include "traverse/dx_model.h"

#include "geometry/plane_geometry.h"
#include "platform/user_interaction.h"

#include <algorithm>
#include <cmath>

namespace {

// Arc seconds in one radian, 180 · 3600 / π.
constexpr double kPlaneRho = 206264.806247096;
constexpr const char* kPlaneNotConverged = "平面平差时循环迭代平差未能收敛，请检查数据准确性。";

void ShowCoincidentPoints(const CArray<CDxModel::CUnit>& rows, int first, int second)
{
    CString text;
    text.Format("第%d点(%s)与第%d点(%s)的近似坐标相同，无法组成误差方程。", first + 1,
                rows[first].name.GetString(), second + 1, rows[second].name.GetString());
    AfxMessageBox(text);
}

// The engine's columns of a row's point: 2k for unknown point k, -1 for a known point.
int PlaneColumn(const CDxModel::CUnit& unit)
{
    // Only an unknown point's planeIndex counts positions in unknownPoints, so planeKnown is
    // tested before the index is used.
    return unit.planeKnown == 1 || unit.planeIndex < 0 ? -1 : 2 * unit.planeIndex;
}

// A known point's -1 must stay -1: adding 1 would give 0, the x column of the first unknown point.
int NextColumn(int column)
{
    return column < 0 ? -1 : column + 1;
}

} // namespace

// Each typed side, and each typed angle with a row before and after it, gets one equation
// linearised at the current coordinates. distRow and angleRow advance even when a point has no
// coordinates, so distCount and angleCount must be counted by the same conditions. setWeights is
// nonzero in the first round only, so later rounds do not write the prior weights over those
// Helmert has rescaled.
int CDxModel::BuildPlaneEquations(int setWeights)
{
    const int n = rows.GetSize();
    planeEngine.Init(2 * unknownPoints.GetSize(), angleCount, distCount);
    int angleRow = 0;
    int distRow = 0;
    for (int i = 0; i < n; ++i) {
        const CUnit& unit = rows[i];
        double x = 0.0;
        double y = 0.0;
        if (!unit.textSide.IsEmpty() && i + 1 < n) {
            double x2 = 0.0;
            double y2 = 0.0;
            if (GetRowXY(i, &x, &y) && GetRowXY(i + 1, &x2, &y2)) {
                const double dx = x2 - x;
                const double dy = y2 - y;
                const double s0 = std::sqrt(dx * dx + dy * dy);
                // The negated test also stops a NaN length, which s0 <= 0.0 would let through.
                if (!(s0 > 0.0)) {
                    ShowCoincidentPoints(rows, i, i + 1);
                    return 0;
                }
                // Computed minus observed, in millimetres: 100.012 m against a side of 100.000 m
                // gives 12.
                planeEngine.constants2[distRow] = (s0 - unit.side) * 1000.0;
                const int a = PlaneColumn(unit);
                const int b = PlaneColumn(rows[i + 1]);
                const int columns[4] = {a, NextColumn(a), b, NextColumn(b)};
                // Derivatives of the length, the leg's unit vector with opposite signs at its
                // ends: dx = 30, dy = 40 gives -0.6, -0.8, 0.6, 0.8.
                const double coefficients[4] = {-dx / s0, -dy / s0, dx / s0, dy / s0};
                planeEngine.AddTerms(planeEngine.rows2, distRow, columns, coefficients, 4);
            }
            if (setWeights) {
                const double error = DistanceError(unit.side);
                planeEngine.weights2[distRow] = 1.0 / (error * error);
            }
            ++distRow;
        }
        if (!unit.textAngle.IsEmpty() && i > 0 && i + 1 < n) {
            double xb = 0.0;
            double yb = 0.0;
            double xf = 0.0;
            double yf = 0.0;
            if (GetRowXY(i, &x, &y) && GetRowXY(i - 1, &xb, &yb) && GetRowXY(i + 1, &xf, &yf)) {
                const double dxb = xb - x;
                const double dyb = yb - y;
                const double dxf = xf - x;
                const double dyf = yf - y;
                const double sb2 = dxb * dxb + dyb * dyb;
                const double sf2 = dxf * dxf + dyf * dyf;
                if (!(sb2 > 0.0) || !(sf2 > 0.0)) {
                    ShowCoincidentPoints(rows, i, sb2 > 0.0 ? i + 1 : i - 1);
                    return 0;
                }
                const double computed = NormalizedAngle(NormalizedAngle(std::atan2(dyf, dxf)) -
                                                        NormalizedAngle(std::atan2(dyb, dxb)));
                double l = (computed - unit.angle) * kPlaneRho;
                // Two nearly equal angles on either side of zero differ by almost a full turn:
                // 0.5" computed against 359°59'59.5" observed gives -1295999", which becomes 1".
                // Beyond half a turn, 648000", a full turn is taken off.
                if (l < -648000.0)
                    l += 1296000.0;
                else if (l > 648000.0)
                    l -= 1296000.0;
                planeEngine.constants1[angleRow] = l;
                // Seconds by which a direction turns per millimetre its far point moves: dxb = 100
                // m, dyb = 0 gives bb of about 2.06.
                const double ab = -dyb / sb2 * kPlaneRho / 1000.0;
                const double bb = dxb / sb2 * kPlaneRho / 1000.0;
                const double af = -dyf / sf2 * kPlaneRho / 1000.0;
                const double bf = dxf / sf2 * kPlaneRho / 1000.0;
                const int s = PlaneColumn(unit);
                const int b = PlaneColumn(rows[i - 1]);
                const int f = PlaneColumn(rows[i + 1]);
                const int columns[6] = {s, NextColumn(s), b, NextColumn(b), f, NextColumn(f)};
                // Moving the station turns both directions. The x and the y coefficients each sum
                // to zero, since shifting all three points together leaves the angle unchanged.
                const double coefficients[6] = {ab - af, bb - bf, -ab, -bb, af, bf};
                planeEngine.AddTerms(planeEngine.rows1, angleRow, columns, coefficients, 6);
            }
            if (setWeights)
                planeEngine.weights1[angleRow] = 1.0 / (m_dAngleError * m_dAngleError);
            ++angleRow;
        }
    }
    return 1;
}

// Runs rounds until the largest correction is at most 1 mm, then, if asked, alternates
// re-weighting with further rounds, and last derives accuracy and residuals. Only a Network gets
// its approximate coordinates here; other types must bring them in unknownPoints. Corrections
// enter unknownPoints round by round and stay there after a failure, while the rows take the
// adjusted coordinates only once every round has succeeded.
int CDxModel::AdjustPlaneNetwork()
{
    if (m_nTraverseType == Network && !ComputeApproxCoordinates())
        return 0;
    const int unknowns = unknownPoints.GetSize();
    // One round: equations, solution, corrections applied; the largest correction (mm), or a
    // negative value once the run has stopped.
    auto round = [&](int setWeights) {
        if (!BuildPlaneEquations(setWeights))
            return -1e10;
        const double largest = planeEngine.Adjust();
        if (largest < -1.0)
            return largest;
        // The solution is in millimetres, the coordinates in metres. A NaN result passes the test
        // above and is applied too; the caller then ends the run on it.
        for (int k = 0; k < unknowns; ++k) {
            unknownPoints[k].x += planeEngine.solution[2 * k] / 1000.0;
            unknownPoints[k].y += planeEngine.solution[2 * k + 1] / 1000.0;
        }
        return largest;
    };

    double previous = 1e8;
    double largest = 0.0;
    // Growing corrections are tolerated for the first ten rounds; after that growth ends the run,
    // and 500 rounds is the ceiling.
    for (int r = 1;; ++r) {
        largest = round(r == 1);
        if (largest < -1.0)
            return 0;
        // A NaN correction passes every comparison: it is a divergence.
        if (!std::isfinite(largest) || (r > 10 && largest > previous) || r > 500) {
            AfxMessageBox(kPlaneNotConverged);
            return 0;
        }
        previous = largest;
        if (largest <= 1.0)
            break;
    }

    if (m_nHelmert) {
        double previousDifference = 1e10;
        for (int r = 0;;) {
            // The starting difference of 1e10 forces at least one re-weighting. Weights,
            // unit-weight error and coordinates must all have settled, because new weights move
            // the coordinates again.
            if (previousDifference <= 0.001 && std::fabs(planeEngine.sigma0 - 1.0) <= 0.001 && largest <= 1.0)
                break;
            const double difference = planeEngine.ReweightHelmert();
            if (difference < 0.0) {
                AfxMessageBox("平面平差Helmert验后方差迭代定权时发现错误，可能先验误差设置严重偏离，也可能因为本网角度或"
                              "边长多余观测分量太少等原因不适合使用Helmert定权，请取消Helmert验后方差定权后重试。");
                return 0;
            }
            largest = round(0);
            if (largest < -1.0)
                return 0;
            if (!std::isfinite(largest)) {
                AfxMessageBox(kPlaneNotConverged);
                return 0;
            }
            ++r;
            if ((r > 50 && difference > previousDifference) || r > 500) {
                AfxMessageBox("平面平差时Helmert验后方差迭代定权未能收敛，可能先验误差设置严重偏离，也可能因为本网不适合"
                              "使用Helmert定权，请取消Helmert验后方差定权后重试。");
                return 0;
            }
            previousDifference = difference;
        }
    }

    planeSigma0 = planeEngine.sigma0;
    // The redundancy, with two unknowns per point: 5 angles and 4 sides for 3 new points leave 3.
    if (distCount + angleCount - 2 * unknowns > 0)
        EvaluatePlaneAccuracy();
    for (int i = 0; i < rows.GetSize(); ++i)
        if (rows[i].planeIndex >= 0)
            GetRowXY(i, &rows[i].x, &rows[i].y);
    ComputePlaneResiduals();
    return 1;
}

int CDxModel::EvaluatePlaneAccuracy()
{
    const double sigma = planeSigma0;
    auto q = [&](int i, int j) { return planeEngine.cofactor.GetAt(i, j); };
    for (int k = 0; k < unknownPoints.GetSize(); ++k) {
        CPd& point = unknownPoints[k];
        const double qxx = q(2 * k, 2 * k);
        const double qyy = q(2 * k + 1, 2 * k + 1);
        const double qxy = q(2 * k, 2 * k + 1);
        point.mx = qxx < 1e-10 ? 0.0 : sigma * std::sqrt(qxx);
        point.my = qyy < 1e-10 ? 0.0 : sigma * std::sqrt(qyy);
        point.mp = std::sqrt(point.mx * point.mx + point.my * point.my);
        // The spread between the two eigenvalues of the point's cofactors. With qxx = 5, qyy = 2,
        // qxy = 2 it is 5, so the squared semi-axes are (7 + 5) / 2 = 6 and (7 - 5) / 2 = 1,
        // before scaling by sigma.
        const double k2 = std::sqrt((qxx - qyy) * (qxx - qyy) + 4.0 * qxy * qxy);
        point.errE = sigma * std::sqrt((qxx + qyy + k2) / 2.0);
        // A circular figure leaves the minor axis' difference a rounding error below zero.
        point.errF = sigma * std::sqrt(std::max((qxx + qyy - k2) / 2.0, 0.0));
        point.errPhi = NormalizedAngle(std::atan2(2.0 * qxy, qxx - qyy)) / 2.0;
    }
    const int n = rows.GetSize();
    for (int i = 0; i + 1 < n; ++i) {
        CUnit& unit = rows[i];
        double x1 = 0.0;
        double y1 = 0.0;
        double x2 = 0.0;
        double y2 = 0.0;
        if (!GetRowXY(i, &x1, &y1) || !GetRowXY(i + 1, &x2, &y2))
            continue;
        const int a = PlaneColumn(unit);
        const int b = PlaneColumn(rows[i + 1]);
        double qxx = 0.0;
        double qyy = 0.0;
        double qxy = 0.0;
        if (a >= 0 && b >= 0) {
            // Cofactors of the coordinate difference: the points' shared part cancels, so 4 and 5
            // with a covariance of 3 give 4 + 5 - 6 = 3.
            qxx = q(a, a) + q(b, b) - 2.0 * q(a, b);
            qyy = q(a + 1, a + 1) + q(b + 1, b + 1) - 2.0 * q(a + 1, b + 1);
            qxy = q(a, a + 1) + q(b, b + 1) - q(a, b + 1) - q(a + 1, b);
        } else if (a >= 0 || b >= 0) {
            // A known end has no error, so the unknown end's cofactors are those of the
            // difference.
            const int c = a >= 0 ? a : b;
            qxx = q(c, c);
            qyy = q(c + 1, c + 1);
            qxy = q(c, c + 1);
        }
        const double dx = x2 - x1;
        const double dy = y2 - y1;
        if (!unit.textSide.IsEmpty()) {
            const double cx = dx / unit.side;
            const double cy = dy / unit.side;
            unit.sideError = sigma * std::sqrt(std::max(cx * cx * qxx + cy * cy * qyy + 2.0 * cx * cy * qxy, 0.0));
        }
        const double s2 = dx * dx + dy * dy;
        if ((a >= 0 || b >= 0) && s2 > 0.0) {
            const double ca = -dy / s2 * kPlaneRho / 1000.0;
            const double cb = dx / s2 * kPlaneRho / 1000.0;
            unit.azimuthError = sigma * std::sqrt(std::max(ca * ca * qxx + cb * cb * qyy + 2.0 * ca * cb * qxy, 0.0));
            unit.relativeError = sigma * std::sqrt(qxx + qyy);
        }
    }
    return 1;
}
