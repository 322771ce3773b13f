#include "alignment/plan_chain_index.h"
#include "alignment/pm_element.h"
#include "geometry/clothoid.h"
#include "geometry/plane_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace {

// The foot on the tangent through (x0, y0) at the distance along it.
void SetTangentFoot(CZh* result, double station, double x0, double y0, double azimuth,
                    double along, double offset)
{
    result->station = station;
    PolarPoint(x0, y0, azimuth, along, &result->x, &result->y);
    result->azimuth = azimuth;
    result->offset = offset;
    result->doneFlags = CZh::DonePlan;
}

// Which side of the spiral's normal at a point a given point lies on, found by turning the
// spiral's own coordinates into place instead of placing the point through its polar angle.
class SpiralSide {
public:
    SpiralSide(CClothoid& spiral, double x, double y)
        : m_spiral(spiral),
          m_dX(x),
          m_dY(y),
          m_dCos(std::cos(spiral.m_dStartAzimuth)),
          m_dSin(std::sin(spiral.m_dStartAzimuth))
    {
    }

    // The point's distance along the tangent at s; false where the exact placement
    // (CClothoid::GetPointAt) could put it on the other side of the normal, or fails.
    bool Along(double s, double* along) const
    {
        if (!m_spiral.m_bParamsSet || !m_spiral.m_bStartSet)
            return false;
        double u = 0.0;
        double v = 0.0;
        double tangent = 0.0;
        if (!m_spiral.GetLocalPointAt(s, &u, &v, &tangent).IsEmpty())
            return false;
        if (std::fabs(u) < 1e-10 && std::fabs(v) < 1e-10)
            return false;
        const double turn = m_spiral.m_nTurn < 0 ? -1.0 : 1.0;
        const double px = m_spiral.m_dStartX + m_dCos * u - turn * m_dSin * v;
        const double py = m_spiral.m_dStartY + m_dSin * u + turn * m_dCos * v;
        const double azimuth = m_spiral.m_dStartAzimuth + turn * tangent;
        const double dx = m_dX - px;
        const double dy = m_dY - py;
        *along = dx * std::cos(azimuth) + dy * std::sin(azimuth);
        // The two placements differ by the rounding of coordinates and angles, far below this.
        const double doubt = 1e-6 + 1e-12 * (std::fabs(dx) + std::fabs(dy)) +
                             1e-14 * (std::fabs(px) + std::fabs(py));
        return std::fabs(*along) > doubt;
    }

private:
    CClothoid& m_spiral;
    const double m_dX;
    const double m_dY;
    const double m_dCos;
    const double m_dSin;
};

} // namespace

int CPmZdView::CPmElement::ProjectPoint(double x, double y, CZh* result, double tolerance)
{
    if (!IsEndComputed())
        ComputeEnd();
    result->Reset();
    double along = 0.0;
    double across = 0.0;
    WorldToLocal(m_dStartX, m_dStartY, m_dStartAzimuth, x, y, &along, &across);

    bool onArc = false;
    if (along < 1e-5) {
        if (along > -tolerance) {
            SetTangentFoot(result, m_dStartMileage + along, m_dStartX, m_dStartY, m_dStartAzimuth,
                           along, across);
            return 1;
        }
        // Only an arc of half a circle or more can come round behind its own start.
        if (m_cType != 'Y' || std::fabs(m_dTurnAngle) < kPi)
            return 0;
        onArc = true;
    } else if (m_cType == 'Z') {
        if (along > m_dLength + 1e-5)
            return 0;
        SetTangentFoot(result, m_dStartMileage + along, m_dStartX, m_dStartY, m_dStartAzimuth,
                       along, across);
        return 1;
    } else if (m_cType == 'Y') {
        onArc = true;
    } else if (m_cType != 'H') {
        return 0;
    }

    if (onArc) {
        const double radius = m_dStartRadius;
        const int turn = m_nTurn;
        double cx = 0.0;
        double cy = 0.0;
        PolarPoint(m_dStartX, m_dStartY, m_dStartAzimuth + turn * kHalfPi, radius, &cx, &cy);
        double startDirection = m_dStartAzimuth + turn * kHalfPi + kPi;
        NormalizeAngle(&startDirection);
        double pointDirection = 0.0;
        double distance = 0.0;
        InverseAzimuth(cx, cy, x, y, &pointDirection, &distance);
        if (distance < 0.001) {
            result->text = "点接近圆心";
            return 0;
        }
        double offset = distance - radius;
        if (turn > 0)
            offset = -offset;
        double swept = turn > 0 ? pointDirection - startDirection : startDirection - pointDirection;
        if (swept < 0.0 && swept * radius >= -0.001)
            swept = 0.0;
        else
            NormalizeAngle(&swept);
        const double s = swept * radius;
        if (!(s < m_dLength + tolerance))
            return 0;
        result->station = m_dStartMileage + s;
        PointOnArc(m_dStartX, m_dStartY, m_dStartAzimuth, radius, s, turn, &result->x, &result->y,
                   &result->azimuth);
        result->offset = offset;
        result->doneFlags = CZh::DonePlan;
        return 1;
    }

    double endAlong = 0.0;
    double endAcross = 0.0;
    WorldToLocal(m_dEndX, m_dEndY, m_dEndAzimuth, x, y, &endAlong, &endAcross);
    if (std::fabs(endAlong) < tolerance) {
        result->station = m_dStartMileage + m_dLength + endAlong;
        result->x = m_dEndX;
        result->y = m_dEndY;
        result->azimuth = m_dEndAzimuth;
        result->offset = endAcross;
        result->doneFlags = CZh::DonePlan;
        return 1;
    }
    if (endAlong > 0.0)
        return 0;

    // Halve the step each time the normal at s passes the point. Until the step is small enough
    // only the side of that normal counts, which the spiral's own frame tells more cheaply.
    const SpiralSide side(m_Clothoid, x, y);
    double s = m_dLength / 2.0;
    double step = m_dLength / 4.0;
    for (int k = 0; k < 100; ++k) {
        double pointAlong = 0.0;
        if (std::fabs(step) < tolerance || !side.Along(s, &pointAlong)) {
            if (!m_Clothoid.GetPointAt(s, &result->x, &result->y, &result->azimuth).IsEmpty())
                return 0;
            double pointAcross = 0.0;
            WorldToLocal(result->x, result->y, result->azimuth, x, y, &pointAlong, &pointAcross);
            if (std::fabs(step) < tolerance) {
                result->station = m_dStartMileage + s;
                result->offset = pointAcross;
                result->doneFlags = CZh::DonePlan;
                return 1;
            }
        }
        if ((pointAlong > 0.0 && step < 0.0) || (pointAlong <= 0.0 && step > 0.0))
            step = -step / 2.0;
        s += step;
    }
    return 0;
}

namespace {

// One call of the chain search: the point, the tolerances derived from the settings, and the
// candidate foot each element gives. The linear scan over the chain decides by these rules:
// - nearest mode keeps a candidate whose |offset| is below the best so far, which starts at the
//   search radius, and returns at once below the station tolerance; an element whose start
//   tangent lies farther from the point than best + its length is passed over unseen;
// - hint mode keeps a candidate nearer the hint than the best so far and returns at once when it
//   lies at or after the hint (less a millimetre); it ends at an element that starts more than
//   best after the hint;
// - forward mode passes over elements that end before the hint and returns the first candidate
//   at or after it.
class ChainSearch {
public:
    ChainSearch(const CPmZdView& view, CArray<CPmZdView::CPmElement>& chain, double x, double y)
        : m_chain(chain),
          m_nCount(chain.GetSize()),
          m_dX(x),
          m_dY(y),
          m_dExtension(std::max(view.m_dStationTolerance, view.m_dBackCalcExtension)),
          m_dElementTolerance(std::min(0.001, view.m_dStationTolerance)),
          m_dStationTolerance(view.m_dStationTolerance),
          m_nPolylineCorner(view.m_nPolylineCorner)
    {
    }

    int Nearest(const CPlanChainIndex& index, CZh* result) const;
    int NearestInChainOrder(const CPlanChainIndex& index, CZh* result) const;
    int Scan(const CPlanChainIndex& index, double hint, int mode, CZh* result) const;

private:
    // The candidate of element i, false when it gives none; across: the point's offset from the
    // element's start tangent.
    bool Candidate(int i, CZh* candidate, double* across) const;
    void CornerCandidate(int i, double along, double across, double along2, double across2,
                         CZh* candidate) const;
    // What the nearest mode's search of the tree passes over: no element in the node gives a
    // candidate nearer the line.
    double OffsetBound(const CPlanChainIndex::Node& node) const
    {
        return node.OffsetBound(m_dX, m_dY);
    }

    CArray<CPmZdView::CPmElement>& m_chain;
    const int m_nCount;
    const double m_dX;
    const double m_dY;
    const double m_dExtension;
    const double m_dElementTolerance;
    const double m_dStationTolerance;
    const int m_nPolylineCorner;
};

bool ChainSearch::Candidate(int i, CZh* candidate, double* across) const
{
    CPmZdView::CPmElement& element = m_chain[i];
    double along = 0.0;
    WorldToLocal(element.m_dStartX, element.m_dStartY, element.m_dStartAzimuth, m_dX, m_dY, &along,
                 across);
    if (along < 0.0 && std::fabs(along) < m_dElementTolerance) {
        candidate->Reset();
        candidate->station = element.m_dStartMileage;
        candidate->x = element.m_dStartX;
        candidate->y = element.m_dStartY;
        candidate->azimuth = element.m_dStartAzimuth;
        candidate->offset = *across;
        candidate->doneFlags = CZh::DonePlan;
        return true;
    }
    if (along < 0.0 && i == 0) {
        if (-along <= m_dExtension) {
            candidate->Reset();
            SetTangentFoot(candidate, element.m_dStartMileage + along, element.m_dStartX,
                           element.m_dStartY, element.m_dStartAzimuth, along, *across);
            return true;
        }
        return element.ProjectPoint(m_dX, m_dY, candidate, m_dElementTolerance) != 0;
    }
    if (along < 0.0) {
        const CPmZdView::CPmElement& before = m_chain[i - 1];
        double along2 = 0.0;
        double across2 = 0.0;
        WorldToLocal(before.m_dEndX, before.m_dEndY, before.m_dEndAzimuth, m_dX, m_dY, &along2,
                     &across2);
        if (along2 >= 0.0) {
            CornerCandidate(i, along, *across, along2, across2, candidate);
            return true;
        }
        return element.ProjectPoint(m_dX, m_dY, candidate, m_dElementTolerance) != 0;
    }
    if (i == m_nCount - 1 && along <= m_dExtension) {
        // Beyond the end, on the prolonged tangent of the closing element.
        candidate->Reset();
        SetTangentFoot(candidate, element.m_dStartMileage + along, element.m_dStartX,
                       element.m_dStartY, element.m_dStartAzimuth, along, *across);
        return true;
    }
    return element.ProjectPoint(m_dX, m_dY, candidate, m_dElementTolerance) != 0;
}

// Outside the kink between elements i - 1 and i.
void ChainSearch::CornerCandidate(int i, double along, double across, double along2,
                                  double across2, CZh* candidate) const
{
    const CPmZdView::CPmElement& element = m_chain[i];
    const CPmZdView::CPmElement& before = m_chain[i - 1];
    candidate->Reset();
    candidate->station = element.m_dStartMileage;
    candidate->doneFlags = CZh::DonePlan;
    if (m_nPolylineCorner == 1) {
        candidate->x = element.m_dStartX;
        candidate->y = element.m_dStartY;
        double direction = 0.0;
        double distance = 0.0;
        InverseAzimuth(element.m_dStartX, element.m_dStartY, m_dX, m_dY, &direction, &distance);
        if (distance < 1e-5) {
            candidate->offset = 0.0;
            candidate->azimuth = element.m_dStartAzimuth;
            return;
        }
        const double kink = AngleDifference(before.m_dEndAzimuth, element.m_dStartAzimuth, 0);
        double azimuth = 0.0;
        if (kink > 0.0) {
            candidate->offset = -distance;
            azimuth = direction + kHalfPi;
        } else {
            candidate->offset = distance;
            azimuth = direction - kHalfPi;
        }
        candidate->azimuth = NormalizeAngle(&azimuth);
    } else if (std::fabs(across2) > std::fabs(across)) {
        PolarPoint(before.m_dEndX, before.m_dEndY, before.m_dEndAzimuth, along2, &candidate->x,
                   &candidate->y);
        candidate->azimuth = before.m_dEndAzimuth;
        candidate->offset = across2;
    } else {
        PolarPoint(element.m_dStartX, element.m_dStartY, element.m_dStartAzimuth, along,
                   &candidate->x, &candidate->y);
        candidate->azimuth = element.m_dStartAzimuth;
        candidate->offset = across;
    }
}

// What the scan of the nearest mode keeps, whatever the order the elements come in: the first
// element within the station tolerance, else the first of least offset.
class NearestChoice {
public:
    explicit NearestChoice(double tolerance) : m_dTolerance(tolerance) {}

    // True when the element becomes the chosen one.
    bool Offer(int element, double offset)
    {
        if (!(offset < CPlanChainIndex::kSearchRadius))
            return false;
        const int before = Chosen();
        if (offset < m_dTolerance && (m_nClose < 0 || element < m_nClose))
            m_nClose = element;
        if (offset < m_dLeast || (offset == m_dLeast && element < m_nLeast)) {
            m_dLeast = offset;
            m_nLeast = element;
        }
        return Chosen() != before;
    }
    // No element whose offset must exceed this can change the choice.
    double Limit() const { return m_nClose >= 0 ? m_dTolerance : m_dLeast; }
    int Chosen() const { return m_nClose >= 0 ? m_nClose : m_nLeast; }

private:
    const double m_dTolerance;
    int m_nClose = -1;
    int m_nLeast = -1;
    double m_dLeast = CPlanChainIndex::kSearchRadius;
};

// The elements are tried nearest first and the scan's choice is kept. The scan would differ only
// by passing over the chosen element unseen: when the element's start tangent lies farther from
// the point than its offset and its length together. The scan itself decides then.
int ChainSearch::Nearest(const CPlanChainIndex& index, CZh* result) const
{
    NearestChoice choice(m_dStationTolerance);
    CZh candidate;
    double across = 0.0;
    double chosenAcross = 0.0;
    auto offer = [&](int i) {
        if (Candidate(i, &candidate, &across) && choice.Offer(i, std::fabs(candidate.offset))) {
            std::swap(*result, candidate);
            chosenAcross = across;
        }
        return choice.Limit();
    };
    index.Search([this](const CPlanChainIndex::Node& node) { return OffsetBound(node); }, offer,
                 choice.Limit(), false);
    if (m_nCount == 1) {
        offer(0);
    } else {
        for (const int end : {0, 1}) {
            if (index.EndOffsetBound(end, m_dX, m_dY, m_dExtension) <= choice.Limit())
                offer(end == 0 ? 0 : m_nCount - 1);
        }
    }
    const int chosen = choice.Chosen();
    if (chosen < 0)
        return FALSE;
    if (!(std::fabs(chosenAcross) <= std::fabs(result->offset) + m_chain[chosen].m_dLength))
        return NearestInChainOrder(index, result);
    return result->station > -1e9 ? TRUE : FALSE;
}

// The scan itself, through the elements in chain order that may come nearer than its best.
int ChainSearch::NearestInChainOrder(const CPlanChainIndex& index, CZh* result) const
{
    result->Reset();
    double best = CPlanChainIndex::kSearchRadius;
    bool done = false;
    CZh candidate;
    double across = 0.0;
    auto step = [&](int i) {
        if (done)
            return -std::numeric_limits<double>::infinity();
        if (Candidate(i, &candidate, &across) &&
            !(std::fabs(across) > best + m_chain[i].m_dLength) &&
            std::fabs(candidate.offset) < best) {
            *result = candidate;
            best = std::fabs(candidate.offset);
            done = best < m_dStationTolerance;
        }
        return done ? -std::numeric_limits<double>::infinity() : best;
    };
    step(0);
    index.Search([this](const CPlanChainIndex::Node& node) { return OffsetBound(node); }, step,
                 best, true);
    if (m_nCount > 1)
        step(m_nCount - 1);
    return result->station > -1e9 ? TRUE : FALSE;
}

int ChainSearch::Scan(const CPlanChainIndex& index, double hint, int mode, CZh* result) const
{
    int i = 0;
    if (mode == CPmZdView::ProjectHint) {
        // A candidate lies no more than a millimetre past the end of its element, except on the
        // prolonged tangent of the last one: an element that starts and ends farther than the
        // search radius (and a metre) before the hint gives none near enough to it.
        const double from = hint - CPlanChainIndex::kSearchRadius - 1.0;
        i = std::min(index.FirstReaching(from, from), m_nCount - 1);
    } else {
        i = index.FirstReaching(CPlanChainIndex::kUnbounded, hint);
    }
    double best = CPlanChainIndex::kSearchRadius;
    CZh candidate;
    double across = 0.0;
    for (; i < m_nCount; ++i) {
        const CPmZdView::CPmElement& element = m_chain[i];
        if (mode == CPmZdView::ProjectHint && element.m_dStartMileage - hint > best)
            break;
        if (mode == CPmZdView::ProjectForward &&
            element.m_dStartMileage + element.m_dLength < hint)
            continue;
        if (!Candidate(i, &candidate, &across))
            continue;
        if (mode == CPmZdView::ProjectHint) {
            const double delta = candidate.station - hint;
            if (std::fabs(delta) < best) {
                *result = candidate;
                if (delta >= -0.001)
                    return TRUE;
                best = std::fabs(delta);
            }
        } else if (candidate.station >= hint) {
            *result = candidate;
            return TRUE;
        }
    }
    return result->station > -1e9 ? TRUE : FALSE;
}

} // namespace

int CPmZdView::ProjectPoint(double x, double y, CZh* result, double hintStation, int mode)
{
    return ProjectPointOnChain(x, y, result, m_arrPmElement, hintStation, mode);
}

int CPmZdView::ProjectPointOnChain(double x, double y, CZh* result, CArray<CPmElement>& chain,
                                   double hintStation, int mode)
{
    result->Reset();
    if (chain.GetSize() == 0)
        return FALSE;
    if (mode == ProjectHint && !(hintStation > -1e9))
        mode = ProjectNearest;
    std::optional<CPlanChainIndex> own;
    const CPlanChainIndex& index =
        &chain == &m_arrPmElement ? PlanChainIndex() : own.emplace(chain);
    const ChainSearch search(*this, chain, x, y);
    if (mode == ProjectNearest)
        return search.Nearest(index, result);
    return search.Scan(index, hintStation, mode, result);
}

int CPmZdView::ProjectPointNearStation(double x, double y, CZh* result, CString station)
{
    if (!station.IsEmpty()) {
        const double hint = ParseStation(station);
        if (hint > -1e9)
            return ProjectPointOnChain(x, y, result, m_arrPmElement, hint, ProjectForward);
    }
    return ProjectPointOnChain(x, y, result, m_arrPmElement, -1e10, ProjectNearest);
}

BOOL CPmZdView::PointToStationOffset(double x, double y, double* station, double* offset)
{
    CZh work;
    if (!ProjectPointOnChain(x, y, &work, m_arrPmElement, -1e10, ProjectNearest)) {
        *station = -1e10;
        return FALSE;
    }
    *station = work.station;
    *offset = work.offset;
    return TRUE;
}
