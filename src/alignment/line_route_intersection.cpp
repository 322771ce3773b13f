/*
 * Finds where the line through a point at a given azimuth crosses the route, looking both ahead of
 * the point and behind it. Each element tried offers at most one crossing, worked out by its kind:
 * straight, arc or spiral. A running best keeps the offer nearest the point, and its distance is
 * also the limit by which the tree search passes over subtrees that cannot do better. The element
 * chain is read as it stands, and with fewer than two elements there is no result.
 */
#include "alignment/plan_chain_index.h"
#include "alignment/pm_element.h"
#include "geometry/clothoid.h"
#include "geometry/plane_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// The crossing nearest the point along the line; of two as near, the one of the earlier element,
// which the scan in chain order kept.
struct Crossing {
    double best = 1e10;
    int element = -1;
    double station = 0.0;
    double x = 0.0;
    double y = 0.0;
    double azimuth = 0.0;

    void Offer(int atElement, double distance, double atStation, double atX, double atY,
               double atAzimuth)
    {
        const double d = std::fabs(distance);
        // The tree is not visited in chain order, so a tie needs the index test: offers of -30
        // from element 7 and 30 from element 4 leave element 4, whichever came first. Written as a
        // negated test, it also turns away a distance that is not a number.
        if (!(d < best || (d == best && atElement < element)))
            return;
        best = d;
        element = atElement;
        station = atStation;
        x = atX;
        y = atY;
        azimuth = atAzimuth;
    }
};

// Halving a step of 40 m down to the station tolerance takes a few dozen turns; the bound only
// keeps a zero tolerance from walking forever.
constexpr int kMaxSpiralSteps = 10000;

// The line through a point and the crossing each element offers.
class LineCrossings {
public:
    LineCrossings(const CArray<CPmZdView::CPmElement>& chain, double x, double y, double azimuth,
                  double tolerance)
        : m_chain(chain),
          m_dX(x),
          m_dY(y),
          m_dAzimuth(azimuth),
          m_dCos(std::cos(azimuth)),
          m_dSin(std::sin(azimuth)),
          m_dTolerance(tolerance)
    {
    }

    // Reads element i + 1 for a straight, so i must not be the last index.
    void Offer(int i, Crossing& crossing) const;

    // A crossing lies on the elements, within a few tolerances of the line: none of the node's
    // elements offers one nearer the point, along the line, than this.
    double DistanceBound(const CPlanChainIndex::Node& node) const;

private:
    // Held by reference: the chain must outlive this object and stay unchanged during the search.
    const CArray<CPmZdView::CPmElement>& m_chain;
    const double m_dX;
    const double m_dY;
    const double m_dAzimuth;
    const double m_dCos;
    const double m_dSin;
    const double m_dTolerance;
};

double LineCrossings::DistanceBound(const CPlanChainIndex::Node& node) const
{
    // The extents along and across the line of the box corners, or of the chord ends of a
    // leaf, widened by its band.
    const double corners[4][2] = {{node.x0, node.y0}, {node.x1, node.y1}, {node.x0, node.y1},
                            {node.x1, node.y0}};
    const int count = node.IsLeaf() ? 2 : 4;
    const double width = node.IsLeaf() ? node.width : 0.0;
    double alongMin = 1e300;
    double alongMax = -1e300;
    double acrossMin = 1e300;
    double acrossMax = -1e300;
    for (int k = 0; k < count; ++k) {
        const double dx = corners[k][0] - m_dX;
        const double dy = corners[k][1] - m_dY;
        const double along = dx * m_dCos + dy * m_dSin;
        const double across = dy * m_dCos - dx * m_dSin;
        alongMin = std::min(alongMin, along - width);
        alongMax = std::max(alongMax, along + width);
        acrossMin = std::min(acrossMin, across - width);
        acrossMax = std::max(acrossMax, across + width);
    }
    // A spiral's crossing is found to within two halved steps below the tolerance.
    const double reach = 4.0 * m_dTolerance + 0.01;
    // The whole node lies to one side of the line; 1e300 is above the limit in use, so the search
    // passes it over.
    if (acrossMin > reach || acrossMax < -reach)
        return 1e300;
    // Zero when the extent reaches both ahead of the point and behind it. An extent from -80 to
    // -30 gives 30, and 29.99 after the margin, so rounding cannot hide an equally near crossing.
    const double along = alongMin > 0.0 ? alongMin : alongMax < 0.0 ? -alongMax : 0.0;
    return along - 0.01;
}

void LineCrossings::Offer(int i, Crossing& crossing) const
{
    const CPmZdView::CPmElement& element = m_chain[i];
    const double x = m_dX;
    const double y = m_dY;
    const double azimuth = m_dAzimuth;
    const double tolerance = m_dTolerance;
    double along = 0.0;
    double across = 0.0;
    WorldToLocal(x, y, azimuth, element.m_dStartX, element.m_dStartY, &along, &across);
    // An element that starts on the line is settled by its start point, whatever its kind.
    if (std::fabs(across) < tolerance) {
        crossing.Offer(i, along, element.m_dStartMileage, element.m_dStartX, element.m_dStartY,
                       element.m_dStartAzimuth);
        return;
    }
    const double length = element.m_dLength;
    // No point of an element lies farther from its start than its length, so a line farther off
    // than that cannot meet it.
    if (std::fabs(across) > length)
        return;

    if (element.m_cType == 'Z') {
        const CPmZdView::CPmElement& next = m_chain[i + 1];
        double nextAlong = 0.0;
        double nextAcross = 0.0;
        WorldToLocal(x, y, azimuth, next.m_dStartX, next.m_dStartY, &nextAlong, &nextAcross);
        // The ends must lie strictly on opposite sides, which also keeps the divisor below above
        // zero.
        if (!((across > 0.0 && nextAcross < 0.0) || (across < 0.0 && nextAcross > 0.0)))
            return;
        // Similar triangles: offsets of 3 and -1 over a length of 100 put the crossing at 100 * 3
        // / 4 = 75 from the start.
        const double t = std::fabs(across) * length / (std::fabs(nextAcross) + std::fabs(across));
        double px = 0.0;
        double py = 0.0;
        PolarPoint(element.m_dStartX, element.m_dStartY, element.m_dStartAzimuth, t, &px, &py);
        double pAlong = 0.0;
        double pAcross = 0.0;
        WorldToLocal(x, y, azimuth, px, py, &pAlong, &pAcross);
        crossing.Offer(i, pAlong, element.m_dStartMileage + t, px, py, element.m_dStartAzimuth);
    } else if (element.m_cType == 'Y') {
        const double radius = element.m_dStartRadius;
        const int turn = element.m_nTurn;
        double cx = 0.0;
        double cy = 0.0;
        PolarPoint(element.m_dStartX, element.m_dStartY, element.m_dStartAzimuth + turn * kHalfPi,
                   radius, &cx, &cy);
        double centreAlong = 0.0;
        double centreAcross = 0.0;
        WorldToLocal(x, y, azimuth, cx, cy, &centreAlong, &centreAcross);
        if (std::fabs(centreAcross) > radius)
            return;
        const double h = std::sqrt(radius * radius - centreAcross * centreAcross);
        double startDirection = element.m_dStartAzimuth + turn * kHalfPi + kPi;
        NormalizeAngle(&startDirection);
        // Nearer intersection with the full circle first, so the first one that lies on the arc is
        // the one to offer. With the centre at -50 and h = 20 they are -30 and -70.
        const double candidates[2] = {
            centreAlong >= 0.0 ? centreAlong - h : centreAlong + h,
            centreAlong >= 0.0 ? centreAlong + h : centreAlong - h,
        };
        for (const double d : candidates) {
            double px = 0.0;
            double py = 0.0;
            PolarPoint(x, y, azimuth, d, &px, &py);
            const double direction = AzimuthOf(cx, cy, px, py);
            double theta = turn > 0 ? direction - startDirection : startDirection - direction;
            // Rounding at the arc's start can give a tiny negative angle, which normalizing would
            // turn into almost a full circle and so off the arc.
            if (theta > -1e-6 && theta < 0.0)
                theta = 0.0;
            NormalizeAngle(&theta);
            // Theta is the angle swept from the arc's start in its turning direction. With radius
            // 200 and length 100 it may reach 0.5; a theta of 0.3 adds 60 to the station.
            if (theta <= length / radius) {
                double routeDirection = element.m_dStartAzimuth + turn * theta;
                crossing.Offer(i, d, element.m_dStartMileage + radius * theta, px, py,
                               NormalizeAngle(&routeDirection));
                return;
            }
        }
    } else if (element.m_cType == 'H') {
        CClothoid spiral;
        spiral.SetByLengthRadii(length, element.m_dStartRadius, element.m_dEndRadius,
                                element.m_nTurn);
        spiral.SetStartPoint(element.m_dStartX, element.m_dStartY, element.m_dStartAzimuth);
        // Walks in 40 m steps until the side changes, then turns back with half the step. On a 100
        // m spiral crossed at 50, s runs 40, 80, 60, 40, 50.
        double s = 40.0;
        double step = 40.0;
        double previous = across;
        for (int k = 0; k < kMaxSpiralSteps; ++k) {
            // Clamped so that the end itself is tested before the search gives up.
            s = std::min(s, length);
            double px = 0.0;
            double py = 0.0;
            double tangent = 0.0;
            if (!spiral.GetPointAt(s, &px, &py, &tangent).IsEmpty())
                return;
            double pAlong = 0.0;
            double pAcross = 0.0;
            WorldToLocal(x, y, azimuth, px, py, &pAlong, &pAcross);
            if (std::fabs(step) < tolerance || std::fabs(pAcross) < tolerance) {
                crossing.Offer(i, pAlong, element.m_dStartMileage + s, px, py, tangent);
                return;
            }
            if ((pAcross > 0.0) == (previous > 0.0)) {
                // The end is reached with no change of side, so this spiral offers nothing.
                if (s > length - 1e-6)
                    return;
                s += step;
            } else {
                step = -step / 2.0;
                // The side to compare with is now the one just reached, so the next change is seen
                // when walking back over the line.
                previous = pAcross;
                s += step;
            }
        }
    }
}

} // namespace

// Every element but the last offers its crossing; the first one is kept apart from the tree.
BOOL CPmZdView::IntersectLineWithRoute(double x, double y, double azimuth, double* station,
                                       double* crossX, double* crossY, double* routeAzimuth)
{
    const int count = m_arrPmElement.GetSize();
    if (count < 2)
        return FALSE;
    const LineCrossings line(m_arrPmElement, x, y, azimuth, m_dStationTolerance);
    Crossing crossing;
    auto offer = [&](int i) {
        line.Offer(i, crossing);
        return crossing.best;
    };
    // Offered before the search, its crossing already narrows the limit the tree starts with.
    offer(0);
    PlanChainIndex().Search(
        [&line](const CPlanChainIndex::Node& node) { return line.DistanceBound(node); }, offer,
        crossing.best, false);

    // With no offer the best is still its initial 1e10; the outputs are then left untouched.
    if (!(crossing.best < 1e9))
        return FALSE;
    *station = crossing.station;
    *crossX = crossing.x;
    *crossY = crossing.y;
    *routeAzimuth = crossing.azimuth;
    return TRUE;
}
