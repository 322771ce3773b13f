// The single traverses: the open traverse carried forward, the closed or connecting traverse and
// the non-oriented traverse adjusted approximately (or handed to the rigorous adjustment), their
// height routes, and the location of a single blunder in a closed or connecting traverse.

#include "traverse/dx_model.h"

#include "geometry/angle_text.h"
#include "geometry/plane_geometry.h"
#include "model/kept_columns.h"
#include "platform/user_interaction.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kTraverseRho = 206264.806247096;
constexpr const char* kNoSidesToDistribute = "边长之和为0，无法按边长分配闭合差。";
constexpr const char* kNoRouteToDistribute = "高程路线长度之和为0，无法分配高程闭合差。";

// A closure can be spread in proportion to parts only when they sum to something, or when there
// is nothing to spread.
bool CanDistribute(double sum, double closureA, double closureB, const char* refusal)
{
    // The test against zero is exact. A zero sum passes only when both closures are zero too, a
    // case in which ShareOf returns 0 without dividing.
    if (sum != 0.0 || (closureA == 0.0 && closureB == 0.0))
        return true;
    AfxMessageBox(refusal);
    return false;
}

// The share of a closure that a part of the sum takes, with the sign that removes it.
double ShareOf(double closure, double part, double sum)
{
    // A closure of 0.010 m over 500 m of sides gives a 100 m side -0.010 * 100 / 500 = -0.002 m.
    // Testing for a zero closure first keeps 0/0 out.
    return closure == 0.0 ? 0.0 : -closure * part / sum;
}

// The next point from row i's increments and its share of the closure (m) by side length; the
// corrections kept in mm.
void CorrectLeg(CArray<CDxModel::CUnit>& rows, int i, double closureX, double closureY, double total)
{
    CDxModel::CUnit& unit = rows[i];
    unit.dxCorrection = ShareOf(closureX, unit.side, total);
    unit.dyCorrection = ShareOf(closureY, unit.side, total);
    // Point i + 1 builds on point i, which already has its correction, so callers must take the
    // legs in ascending order. The corrections are still in metres here, and dx and dy stay
    // uncorrected.
    rows[i + 1].x = unit.x + unit.dx + unit.dxCorrection;
    rows[i + 1].y = unit.y + unit.dy + unit.dyCorrection;
    unit.dxCorrection *= 1000.0;
    unit.dyCorrection *= 1000.0;
}

// Within the tolerance; a NaN never is.
bool WithinTolerance(double difference, double tolerance)
{
    return std::fabs(difference) <= tolerance;
}

// Brings the difference of two azimuths into -π..π by at most one turn, enough when both lie
// within one turn. With a = 0.001 and b = 2π - 0.001 the raw -6.281 becomes 0.002.
double WrappedDifference(double a, double b)
{
    double d = a - b;
    if (d < -kPi)
        d += kTwoPi;
    else if (d > kPi)
        d -= kTwoPi;
    return d;
}

} // namespace

// Gives the N of a relative closure 1/N: 1234.5 m with a closure of 50 mm gives 24690.
int CDxModel::ClosureRatio(double totalMetres, double closureMm)
{
    // A perfect closure, or one too small for an int, reads as 1/∞.
    constexpr int kInfinite = 2147483647;
    if (!(closureMm > 0.0))
        return kInfinite;
    const double ratio = totalMetres * 1000.0 / closureMm;
    if (!(ratio < 2147483647.0))
        return kInfinite;
    return ratio > -2147483647.0 ? static_cast<int>(ratio) : -kInfinite;
}

// Row i holds the leg from point i to point i + 1. Rows 0 and 1 need coordinates beforehand, since
// they give the first azimuth; the dx and dy of row 0 are not set here. The adjusting methods also
// use this run for their raw closure.
int CDxModel::ComputeOpenTraverse()
{
    const int n = rows.GetSize();
    if (hasPlaneData) {
        rows[0].azimuth = AzimuthOf(rows[0].x, rows[0].y, rows[1].x, rows[1].y);
        for (int i = 1; i + 1 < n; ++i) {
            CUnit& unit = rows[i];
            // The angle lies to the left of the direction of travel: after a leg at 90°, an angle
            // of 180° keeps 90° and one of 270° turns to 180°.
            unit.azimuth = NormalizedAngle(rows[i - 1].azimuth + unit.angle - kPi);
            unit.dx = std::cos(unit.azimuth) * unit.side;
            unit.dy = std::sin(unit.azimuth) * unit.side;
            rows[i + 1].x = unit.x + unit.dx;
            rows[i + 1].y = unit.y + unit.dy;
        }
    }
    if (hasHeightData)
        for (int i = 1; i + 1 < n; ++i)
            rows[i + 1].h = rows[i].h + rows[i].heightDiff;
    return 1;
}

// Carries heights from row first, whose height must be set, to row last, whose height must be a
// known one, and spreads the closure by section length, or by its square when m_nHeightType is 1.
// Sections of 1 and 3 with a closure of 8 mm take -2 and -6 mm, or -0.8 and -7.2 mm when squared.
int CDxModel::AdjustHeightRoute(int first, int last)
{
    const bool squared = m_nHeightType == 1;
    double weights = 0.0;
    for (int i = first; i < last; ++i) {
        rows[i + 1].h = rows[i].h + rows[i].heightDiff;
        weights += squared ? rows[i].weightLength * rows[i].weightLength : rows[i].weightLength;
    }
    const double known = knownHeights[rows[last].heightIndex].h;
    const double closure = rows[last].h - known;
    wh = closure * 1000.0;
    if (m_nRigorous) {
        for (const CUnit& unit : rows)
            if (unit.heightIndex >= 0 && unit.heightKnown != 1) {
                unknownHeights[unit.heightIndex].h = unit.h;
                unknownHeights[unit.heightIndex].hasHeight = 1;
            }
        return AdjustLevelling();
    }
    if (!CanDistribute(weights, closure, 0.0, kNoRouteToDistribute))
        return 0;
    for (int i = first; i < last; ++i) {
        CUnit& unit = rows[i];
        const double w = squared ? unit.weightLength * unit.weightLength : unit.weightLength;
        unit.heightDiffCorrection = ShareOf(closure, w, weights);
        unit.heightDiff += unit.heightDiffCorrection;
        unit.heightDiffCorrection *= 1000.0;
        rows[i + 1].h = unit.h + unit.heightDiff;
    }
    return 1;
}

// Gives the unknown points the coordinates carried along the rows before the rigorous adjustment.
// Known points are passed over; where two rows share a planeIndex, the later row's coordinates
// stay.
void CDxModel::HandOverPlaneCoordinates(int lastRow)
{
    for (int i = 0; i <= lastRow; ++i) {
        const CUnit& unit = rows[i];
        if (unit.planeIndex >= 0 && unit.planeKnown != 1) {
            CPd& point = unknownPoints[unit.planeIndex];
            point.x = unit.x;
            point.y = unit.y;
            point.hasCoords = 1;
        }
    }
}

// Rows 0 and n - 1 are orientation points, row 1 the start and row k = n - 2 the end. wx, wy, ws
// and relT describe the closure with the angles as observed; fx, fy, fs and relF describe it with
// the angles corrected.
int CDxModel::AdjustClosedTraverse()
{
    const int n = rows.GetSize();
    const int k = n - 2;
    // A last row named like row 2 makes a loop: the closing sight goes to the first unknown point,
    // so the end azimuth is that of the first leg.
    const bool closed = rows[n - 1].name == rows[2].name;
    if (hasPlaneData) {
        ComputeOpenTraverse();
        const CPd& end = knownPoints[rows[k].planeIndex];
        const double endAzimuth =
            closed ? rows[1].azimuth
                   : AzimuthOf(end.x, end.y, knownPoints[rows[n - 1].planeIndex].x, knownPoints[rows[n - 1].planeIndex].y);
        angularClosure = WrappedDifference(rows[k].azimuth, endAzimuth);
        wx = (rows[k].x - end.x) * 1000.0;
        wy = (rows[k].y - end.y) * 1000.0;
        ws = std::sqrt(wx * wx + wy * wy);
        relT = ClosureRatio(totalLength, ws);
        // The connecting angle of a loop does not enter its closure.
        const int corrected = closed ? n - 3 : n - 2;
        // Equal shares: with n = 8 and a closure of +12", a connecting traverse has 6 angles at
        // -2" each and a loop 5 at -2.4". The closure must still be in radians here.
        const double v = -angularClosure / corrected;

        // The azimuths again with the angles corrected, and the closure they leave.
        auto closeWithCorrectedAngles = [&](bool correctRows) {
            double sumX = 0.0;
            double sumY = 0.0;
            for (int i = 1; i <= n - 2; ++i) {
                CUnit& unit = rows[i];
                const double correction = closed && i == 1 ? 0.0 : v;
                double angle = unit.angle + correction;
                // Only the approximate adjustment changes the stored angles. With false the
                // azimuths, dx and dy are still rewritten, but the angles remain as observed.
                if (correctRows) {
                    unit.angle = angle;
                    unit.angleCorrection = correction * kTraverseRho;
                }
                unit.azimuth = NormalizedAngle(rows[i - 1].azimuth + angle - kPi);
                if (i < n - 2) {
                    unit.dx = std::cos(unit.azimuth) * unit.side;
                    unit.dy = std::sin(unit.azimuth) * unit.side;
                    sumX += unit.dx;
                    sumY += unit.dy;
                }
            }
            if (!WithinTolerance(WrappedDifference(rows[k].azimuth, endAzimuth), 1e-6))
                AfxMessageBox("方位角计算出错，或计算精度不足！");
            const double closureX = sumX + rows[1].x - end.x;
            const double closureY = sumY + rows[1].y - end.y;
            fx = closureX * 1000.0;
            fy = closureY * 1000.0;
            fs = std::sqrt(fx * fx + fy * fy);
            relF = ClosureRatio(totalLength, fs);
            return std::pair<double, double>(closureX, closureY);
        };

        if (!m_nRigorous) {
            const auto [closureX, closureY] = closeWithCorrectedAngles(true);
            if (!CanDistribute(totalLength, closureX, closureY, kNoSidesToDistribute))
                return 0;
            for (int i = 1; i <= n - 3; ++i)
                CorrectLeg(rows, i, closureX, closureY, totalLength);
            if (!WithinTolerance(rows[k].x - end.x, 1e-4) || !WithinTolerance(rows[k].y - end.y, 1e-4))
                AfxMessageBox("坐标计算出错，或计算精度不足！");
            // ComputeOpenTraverse ran on past the end point and overwrote the last row, so its
            // coordinates are put back: from the adjusted row 2 for a loop, from the known point
            // otherwise.
            CUnit& last = rows[n - 1];
            if (closed) {
                last.x = rows[2].x;
                last.y = rows[2].y;
            } else {
                last.x = knownPoints[last.planeIndex].x;
                last.y = knownPoints[last.planeIndex].y;
            }
            if (m_nRecomputeFromCoords)
                ComputePlaneResiduals();
        } else {
            if (!m_nClosureBeforeAngleCorrection)
                closeWithCorrectedAngles(false);
            // x and y still come from the run with observed angles, as the lambda does not touch
            // them. The last two rows are left out: the end point and its orientation point.
            HandOverPlaneCoordinates(n - 3);
            if (!AdjustPlaneNetwork())
                return 0;
        }
        angularClosure *= kTraverseRho;
        LocateTraverseBlunder(closed ? 1 : 0);
    }
    if (!hasHeightData)
        return 1;
    // The carry along the rows ran past the route's end onto the orientation point: it keeps
    // its own height, or none.
    CUnit& last = rows[n - 1];
    if (!closed && !GetRowHeight(n - 1, &last.h))
        last.h = 0.0;
    const int result = AdjustHeightRoute(1, k);
    if (!result || m_nRigorous)
        return result;
    if (!WithinTolerance(rows[k].h - knownHeights[rows[k].heightIndex].h, 1e-4))
        AfxMessageBox("高程计算出错！");
    if (closed)
        last.h = rows[2].h;
    return 1;
}

int CDxModel::AdjustNonOrientedTraverse()
{
    const int n = rows.GetSize();
    if (hasPlaneData) {
        CUnit& start = rows[0];
        // A provisional frame with the first side along X, turned onto the known end point.
        rows[1].x = start.x + start.side;
        rows[1].y = start.y;
        ComputeOpenTraverse();
        const CPd& end = knownPoints[rows[n - 1].planeIndex];
        // The provisional first side has azimuth 0, so the turn that brings the end onto the known
        // direction is itself that side's azimuth: a known direction of 75° and a provisional one
        // of 20° give 55°.
        start.azimuth = NormalizedAngle(AzimuthOf(start.x, start.y, end.x, end.y) -
                                        AzimuthOf(start.x, start.y, rows[n - 1].x, rows[n - 1].y));
        PolarPoint(start.x, start.y, start.azimuth, start.side, &rows[1].x, &rows[1].y);
        ComputeOpenTraverse();
        wx = fx = (rows[n - 1].x - end.x) * 1000.0;
        wy = fy = (rows[n - 1].y - end.y) * 1000.0;
        ws = fs = std::sqrt(fx * fx + fy * fy);
        relT = relF = ClosureRatio(totalLength, fs);
        if (!m_nRigorous) {
            const double closureX = fx / 1000.0;
            const double closureY = fy / 1000.0;
            if (!CanDistribute(totalLength, closureX, closureY, kNoSidesToDistribute))
                return 0;
            // ComputeOpenTraverse fills dx and dy from row 1 on; row 0, a real leg in this type,
            // needs them before CorrectLeg.
            for (int i = 0; i + 1 < n; ++i) {
                CUnit& unit = rows[i];
                unit.dx = std::cos(unit.azimuth) * unit.side;
                unit.dy = std::sin(unit.azimuth) * unit.side;
                CorrectLeg(rows, i, closureX, closureY, totalLength);
            }
            if (!WithinTolerance(rows[n - 1].x - end.x, 1e-4) || !WithinTolerance(rows[n - 1].y - end.y, 1e-4))
                AfxMessageBox("坐标计算出错，或计算精度不足！");
            if (m_nRecomputeFromCoords)
                ComputePlaneResiduals();
        } else {
            HandOverPlaneCoordinates(n - 1);
            if (!AdjustPlaneNetwork())
                return 0;
        }
    }
    if (!hasHeightData)
        return 1;
    return AdjustHeightRoute(0, n - 1);
}

// Runs the traverse forward from its start and backward from its end, then scores each angle and
// side in errorSearchRows as a percentage. The rows must already hold the first azimuth and the
// end coordinates.
int CDxModel::LocateTraverseBlunder(int closedLoop)
{
    if (!hasPlaneData || m_nTraverseType != ClosedTraverse)
        return 0;
    const int n = rows.GetSize();
    const int k = n - 2;
    errorSearchRows.RemoveAll();
    errorSearchRows.SetSize(n);
    CArray<CUnit>& forward = errorSearchRows;
    struct Station {
        double x = 0.0;
        double y = 0.0;
        double azimuth = 0.0;
    };
    std::vector<Station> backward(static_cast<size_t>(n));
    // The typed texts are read again because the numbers in rows may already contain corrections.
    auto typedAngle = [&](int row) { return ParseAngleText(rows[row].textAngle); };
    auto typedSide = [&](int row) { return TakenNumber(rows[row].textSide); };

    forward[0].azimuth = rows[0].azimuth;
    forward[1].x = rows[1].x;
    forward[1].y = rows[1].y;
    Station& end = backward[static_cast<size_t>(k)];
    // A backward station's azimuth is that of arriving there from the next station. For the end
    // this is the reversed sight to the orientation point, or in a loop the reversed first leg.
    end.azimuth = NormalizedAngle(closedLoop ? typedAngle(1) + forward[0].azimuth : rows[k].azimuth + kPi);
    end.x = rows[k].x;
    end.y = rows[k].y;
    for (int i = 1; i <= k - 1; ++i) {
        CUnit& f = forward[i];
        f.azimuth = NormalizedAngle(typedAngle(i) + forward[i - 1].azimuth - kPi);
        PolarPoint(f.x, f.y, f.azimuth, typedSide(i), &forward[i + 1].x, &forward[i + 1].y);
        const int j = n - 1 - i;
        Station& from = backward[static_cast<size_t>(j)];
        Station& to = backward[static_cast<size_t>(j - 1)];
        to.azimuth = NormalizedAngle(from.azimuth - typedAngle(j) + kPi);
        PolarPoint(from.x, from.y, to.azimuth, typedSide(j - 1), &to.x, &to.y);
    }

    // An angle blunder makes the two runs meet at its point; a side blunder leaves a closure
    // parallel to its side (either way round).
    const double theta = NormalizedAngle(std::atan2(rows[k].y - forward[k].y, rows[k].x - forward[k].x));
    const double smallestAngle = kPi / 60.0;
    double angleSum = 0.0;
    double sideSum = 0.0;
    for (int i = 1; i <= k; ++i) {
        CUnit& f = forward[i];
        if (!(closedLoop && i == 1)) {
            const Station& b = backward[static_cast<size_t>(i)];
            const double d = std::max(std::hypot(f.x - b.x, f.y - b.y), 1e-9);
            // From here on angle and side hold weights, not observations. Two stations where the
            // runs lie 2 m and 6 m apart score 1/2 and 1/6; if they were the only ones, they would
            // end as 75% and 25%.
            f.angle = 1.0 / d;
            angleSum += f.angle;
        }
        if (i < k) {
            const double delta = f.azimuth - theta;
            // Parallel either way counts as 0, across the jump at a full turn too: 350° against
            // 172° differs by 178°, which is 2° from parallel and is then raised to the 3°
            // minimum.
            const double a = std::min({std::fabs(delta), std::fabs(delta + kPi), std::fabs(delta - kPi),
                                       std::fabs(delta - kTwoPi), std::fabs(delta + kTwoPi)});
            f.side = 1.0 / std::max(a, smallestAngle);
            sideSum += f.side;
        }
    }
    for (int i = 1; i <= k; ++i) {
        CUnit& f = forward[i];
        if (!(closedLoop && i == 1))
            f.angle = f.angle / angleSum * 100.0;
        if (i < k)
            f.side = f.side / sideSum * 100.0;
    }
    return 1;
}
