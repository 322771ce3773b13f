// Which station a point belongs to on the solved chain: a main point or the normal through an end
// of the chain answers at once; otherwise every element that reaches the point offers its foot
// point, and the one nearest to the point wins.

#include "geometry/clothoid.h"
#include "geometry/plane_geometry.h"
#include "model/result_table.h"
#include "setout/dlfy_element_chain.h"
#include "setout/dlfy_model.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kNotFound = -1e10;
// A spiral search whose step is never reversed never shrinks its step: it gives up after this many
// rounds, which is far beyond what a search that converges needs.
constexpr int kMaxSpiralRounds = 200;
// Points this close to an arc's centre, relative to its radius, belong to no arc.
constexpr double kArcCentreShare = 0.05;

// The distance to the point and its direction against the tangent there, in [0, 2pi).
double Bearing(double x0, double y0, double tangent, double x, double y, double* distance)
{
    double azimuth = 0.0;
    InverseAzimuth(x0, y0, x, y, &azimuth, distance);
    return NormalizedAngle(azimuth - tangent);
}

bool Behind(double bearing)
{
    return bearing > kHalfPi && bearing < 3.0 * kHalfPi;
}

// Left of the forward tangent when the bearing passes a half turn.
const char* Side(double bearing, const char* left, const char* right)
{
    return bearing > kPi ? left : right;
}

CString WithDistance(const CString& prefix, double distance, int decimals)
{
    CString text;
    text.Format("%s%.*f", prefix.GetString(), decimals, distance);
    return text;
}

CString JoinedTypes(char before, char after)
{
    CString text;
    text += before;
    text += after;
    return text;
}

// The foot of the point on a clothoid by halving the step along it: the distance into the element,
// the offset and the bearing there; false when the search does not settle or the clothoid cannot
// be evaluated.
bool SpiralFoot(const CDlFyModel::CElement& element, double tolerance, double x, double y, double* along,
                double* offset, double* bearing)
{
    CClothoid spiral;
    PrepareElementSpiral(element, spiral);
    const double length = element.m_dLength;
    double s = 0.0;
    double step = length / 2.0;
    for (int round = 0; round < kMaxSpiralRounds; ++round) {
        double qx = 0.0;
        double qy = 0.0;
        double qa = 0.0;
        if (!PointOnElement(element, spiral, s, &qx, &qy, &qa).IsEmpty())
            return false;
        *bearing = Bearing(qx, qy, qa, x, y, offset);
        if (std::fabs(step) < tolerance) {
            *along = s;
            return true;
        }
        if (Behind(*bearing) == (step > 0.0))
            step = -step / 2.0;
        s = std::min(s + step, length);
    }
    return false;
}

} // namespace

double CDlFyModel::FindStation(double x, double y, CString* position)
{
    const int n = m_arElements.GetSize();
    const double tolerance = m_dStationTolerance;
    const int decimals = StakeTable().GetDecimals(CResultTable::Quantity::Distance);
    double bestOffset = 1e10;
    double station = kNotFound;
    *position = "未找到";
    for (int i = 0; i < n; ++i) {
        const CElement& element = m_arElements[i];
        double distance = 0.0;
        const double bearing = Bearing(element.m_dX, element.m_dY, element.m_dAzimuth, x, y, &distance);
        if (distance < tolerance) {
            *position = i == 0       ? CString("QD")
                        : i == n - 1 ? CString("ZD")
                                     : JoinedTypes(m_arElements[i - 1].m_cType, element.m_cType);
            return element.m_dStation;
        }
        if (i == 0 || i == n - 1) {
            double off = bearing - kHalfPi;
            if (std::fabs(off) > 1.0)
                off = bearing - 3.0 * kHalfPi;
            if (std::fabs(off) < 0.1 && std::sin(std::fabs(off)) * distance < tolerance) {
                *position = WithDistance(CString(i == 0 ? "QD" : "ZD") + Side(bearing, "左", "右"), distance,
                                         decimals);
                return element.m_dStation;
            }
            // The last point starts no element.
            if (i == n - 1)
                break;
        }
        switch (element.m_cType) {
        case 'Z':
        case 'H': {
            if (Behind(bearing))
                continue;
            const CElement& next = m_arElements[i + 1];
            double nextDistance = 0.0;
            const double nextBearing = Bearing(next.m_dX, next.m_dY, next.m_dAzimuth, x, y, &nextDistance);
            if (nextDistance < tolerance) {
                *position = i + 1 == n - 1 ? CString("ZD") : JoinedTypes(element.m_cType, next.m_cType);
                return next.m_dStation;
            }
            if (nextBearing < kHalfPi || nextBearing > 3.0 * kHalfPi)
                continue;
            if (element.m_cType == 'Z') {
                const double across = std::fabs(std::sin(bearing) * distance);
                if (across < bestOffset) {
                    bestOffset = across;
                    station = element.m_dStation + std::cos(bearing) * distance;
                    *position = WithDistance(Side(bearing, "直左", "直右"), across, decimals);
                }
                continue;
            }
            double along = 0.0;
            double offset = 0.0;
            double footBearing = 0.0;
            if (SpiralFoot(element, tolerance, x, y, &along, &offset, &footBearing) && offset < bestOffset) {
                bestOffset = offset;
                station = element.m_dStation + along;
                *position = WithDistance(Side(footBearing, "缓左", "缓右"), offset, decimals);
            }
            continue;
        }
        case 'Y': {
            const double radius = element.m_dRadius1;
            double cx = 0.0;
            double cy = 0.0;
            PolarPoint(element.m_dX, element.m_dY, element.m_dAzimuth + element.m_nTurn * kHalfPi, radius, &cx,
                       &cy);
            double toPoint = 0.0;
            double centreDistance = 0.0;
            InverseAzimuth(cx, cy, x, y, &toPoint, &centreDistance);
            if (centreDistance < kArcCentreShare * radius)
                continue;
            const bool turnsRight = element.m_nTurn > 0;
            const bool right = turnsRight ? centreDistance < radius : centreDistance >= radius;
            const double offset = std::fabs(centreDistance - radius);
            if (!(offset < bestOffset))
                continue;
            double toStart = 0.0;
            double startDistance = 0.0;
            InverseAzimuth(cx, cy, element.m_dX, element.m_dY, &toStart, &startDistance);
            double swept = turnsRight ? toPoint - toStart : toStart - toPoint;
            // A point a hair before the start lies on it, not a whole turn on.
            swept = swept > -1e-6 && swept < 0.0 ? 0.0 : NormalizedAngle(swept);
            const double arc = swept * radius;
            if (arc > element.m_dLength)
                continue;
            bestOffset = offset;
            station = element.m_dStation + arc;
            *position = WithDistance(right ? "圆右" : "圆左", offset, decimals);
            continue;
        }
        default:
            continue;
        }
    }
    return station;
}
