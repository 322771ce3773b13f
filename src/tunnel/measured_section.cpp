// Measured sections against their design outline: every point's nearest outline point, its
// signed normal distance (positive inside, under-excavation), and the distances to the outline
// along the horizontal and the vertical through it. All in the section frame: offset to the
// right and height up from the tunnel centre, directions from straight up, clockwise.

#include "geometry/plane_geometry.h"
#include "model/model_host.h"
#include "tunnel/sui_dao.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

using Element = CSuiDao::CSdElement;

constexpr double kFullTurn = 2.0 * std::numbers::pi;
constexpr double kSectionQuarterTurn = std::numbers::pi / 2.0;
constexpr double kNoOutlineCrossing = 1e10;

// The notice that a single section was analysed, naming the nodes that show the analysis (text
// codec, alphabet 1).
constexpr const char* kSectionPageNotice =
    "gG-OzPKtm}z.gPxGgji6jg!Xz(Zz|G6m1(]Q:)z)_iBUNiiK9:GxUm)O|1O:xi.g_i]}zG]9gG-OzPKtgji6jmOP_i]T_9";

// The direction from a point to another (offset, height), not brought into range.
double RawDirection(double fromOffset, double fromHeight, double toOffset, double toHeight)
{
    return std::atan2(toOffset - fromOffset, toHeight - fromHeight);
}

// The angle an arc turns through from its start to the direction of a point seen from its
// centre (the radial direction at the start is the start direction less a quarter turn).
double SweptAngle(const Element& arc, double rawDirection)
{
    return NormalizedAngle(arc.m_nTurn * (rawDirection - arc.m_dStartDirection) + kSectionQuarterTurn);
}

// Whether a point of the arc's circle lies on the arc, with 2 mm of slack at its end.
bool OnArc(const Element& arc, double offset, double height)
{
    const double swept =
        SweptAngle(arc, RawDirection(arc.m_dCentreOffset, arc.m_dCentreHeight, offset, height));
    return swept * arc.m_dRadius < arc.m_dLength + 0.002;
}

// The crossing of a straight element's line across the other axis at a value between its ends;
// along a nearly level (or plumb) element the end nearer the point.
double StraightCrossing(double a1, double b1, double a2, double b2, double a, double b)
{
    if (std::fabs(a1 - a2) < 0.0001)
        return std::fabs(b2 - b) > std::fabs(b1 - b) ? b1 : b2;
    return b1 + (a - a1) / (a2 - a1) * (b2 - b1);
}

bool Between(double value, double end1, double end2)
{
    return (value >= end1 && value <= end2) || (value >= end2 && value <= end1);
}

// Where the horizontal (or the vertical) through a point crosses an outline element: the signed
// distance to the crossing and, for an arc, the point of its circle, which the arc itself may not
// reach.
struct AxisCrossing {
    double distance;
    const Element* arc;   // null for a straight element
    double offset;
    double height;
};

// The crossings in element order, two at most for an arc, with their place in that order. The
// horizontal distance counts from the left wall left of the start point, so that inside is
// positive on both sides; the vertical distance is the crossing's height above the point.
template <class Visit>
void ForEachCrossing(const CArray<Element>& elements, bool horizontal, double u, double v, double startOffset,
                     Visit visit)
{
    const auto horizontalDistance = [&](double crossing) { return startOffset > crossing ? u - crossing : crossing - u; };
    for (int i = 0; i < elements.GetSize(); ++i) {
        const Element& element = elements[i];
        if (element.IsArc()) {
            const double r = element.m_dRadius;
            const double cu = element.m_dCentreOffset;
            const double cv = element.m_dCentreHeight;
            if (horizontal && r >= std::fabs(cv - v)) {
                const double h = std::sqrt(r * r - (cv - v) * (cv - v));
                visit(AxisCrossing{horizontalDistance(cu - h), &element, cu - h, v}, 2 * i);
                visit(AxisCrossing{horizontalDistance(cu + h), &element, cu + h, v}, 2 * i + 1);
            } else if (!horizontal && std::fabs(cu - u) <= r) {
                const double h = std::sqrt(r * r - (cu - u) * (cu - u));
                visit(AxisCrossing{cv + h - v, &element, u, cv + h}, 2 * i);
                visit(AxisCrossing{cv - h - v, &element, u, cv - h}, 2 * i + 1);
            }
        } else {
            const double o1 = element.m_dStartOffset, e1 = element.m_dStartHeight;
            const double o2 = element.m_dEndOffset, e2 = element.m_dEndHeight;
            if (horizontal && Between(v, e1, e2))
                visit(AxisCrossing{horizontalDistance(StraightCrossing(e1, o1, e2, o2, v, u)), nullptr, 0.0, 0.0},
                      2 * i);
            else if (!horizontal && Between(u, o1, o2))
                visit(AxisCrossing{StraightCrossing(o1, e1, o2, e2, u, v) - v, nullptr, 0.0, 0.0}, 2 * i);
        }
    }
}

// The nearest crossing that lies on its element, the first in element order among equally near
// ones; kNoOutlineCrossing for none. Crossings are tried nearest first, as telling whether an arc
// reaches one costs far more than finding it.
double NearestCrossing(const CArray<Element>& elements, bool horizontal, double u, double v, double startOffset)
{
    double triedMagnitude = -1.0;
    int triedPlace = -1;
    for (;;) {
        AxisCrossing next{};
        double nextMagnitude = kNoOutlineCrossing;
        int nextPlace = -1;
        ForEachCrossing(elements, horizontal, u, v, startOffset, [&](const AxisCrossing& crossing, int place) {
            const double magnitude = std::fabs(crossing.distance);
            const bool untried = magnitude > triedMagnitude || (magnitude == triedMagnitude && place > triedPlace);
            if (untried && magnitude < nextMagnitude) {
                next = crossing;
                nextMagnitude = magnitude;
                nextPlace = place;
            }
        });
        if (nextPlace < 0)
            return kNoOutlineCrossing;
        if (!next.arc || OnArc(*next.arc, next.offset, next.height))
            return next.distance;
        triedMagnitude = nextMagnitude;
        triedPlace = nextPlace;
    }
}

// Whether a point plainly lies beside an arc, seen from its centre more than a hundredth of a
// radian beyond either end (or behind the start), which tells it without the angle's arc tangent.
// The sines of the point's angle past the start and past the end, with the arc's sweep, place it.
bool PlainlyBesideArc(const Element& arc, double offset, double height, double fromCentre)
{
    constexpr double kMargin = 0.01;   // far wider than the ends' slack on a radius of 0.2 m or more
    const double r = arc.m_dRadius, sweep = arc.m_dLength / r;
    if (r < 0.2 || !(sweep < kFullTurn - 10.0 * kMargin))
        return false;
    const double vo = offset - arc.m_dCentreOffset, vh = height - arc.m_dCentreHeight;
    const double so = arc.m_dStartOffset - arc.m_dCentreOffset, sh = arc.m_dStartHeight - arc.m_dCentreHeight;
    const double eo = arc.m_dEndOffset - arc.m_dCentreOffset, eh = arc.m_dEndHeight - arc.m_dCentreHeight;
    // Times the radius and the distance from the centre.
    const double pastStart = arc.m_nTurn * (vo * sh - vh * so);
    const double pastEnd = arc.m_nTurn * (vo * eh - vh * eo);
    const double least = std::sin(kMargin) * r * fromCentre;
    const bool beyondEnd = pastEnd >= least;      // between the end and half a turn past it
    const bool behindStart = pastStart <= -least;   // in the half turn before the start
    return sweep <= std::numbers::pi ? beyondEnd || behindStart : beyondEnd && behindStart;
}

// The outline's nearest point to a section point, as ProjectMeasuredPoint answers it; the foot
// point and the normal's direction are found only when asked, as they cost about as much as the rest.
template <bool WithFoot>
double ProjectOnOutline(const CArray<Element>& elements, double offset, double height, double* footOffset,
                        double* footHeight, double* normalDistance, double* normalDirection, int* elementIndex)
{
    *elementIndex = -1;
    if (elements.IsEmpty())
        return -1e10;
    double best = 1e10;
    double result = -1.0;
    const int count = elements.GetSize();

    // Directions are costly: each is found only for an element that would come nearer.
    for (int i = 0; i < count; ++i) {
        const Element& element = elements[i];
        if (element.IsArc()) {
            const double radius = element.m_dRadius;
            const double fromCentre = PointDistance(element.m_dCentreOffset, element.m_dCentreHeight, offset, height);
            const double d = element.m_nTurn * (radius - fromCentre);
            if (std::fabs(d) >= best || PlainlyBesideArc(element, offset, height, fromCentre))
                continue;
            const double raw = RawDirection(element.m_dCentreOffset, element.m_dCentreHeight, offset, height);
            // A point up to 1 mm before the start counts as at the start, also where the start
            // lies straight above the centre and the angle has wrapped to nearly a full turn.
            double swept = SweptAngle(element, raw);
            if ((kFullTurn - swept) * radius <= 0.001)
                swept = 0.0;
            const double along = radius * swept;
            if (along > element.m_dLength + 1e-5)
                continue;
            best = std::fabs(d);
            *elementIndex = i;
            result = along + element.m_dStartParameter;
            *normalDistance = d;
            if constexpr (WithFoot) {
                const double direction = NormalizedAngle(raw);
                *normalDirection = direction;
                PolarPoint(element.m_dCentreHeight, element.m_dCentreOffset, direction, radius, footHeight,
                           footOffset);
            }
            if (best < 0.01 && element.m_dLength - along >= best)
                break;
        } else {
            const double travel = element.m_dStartDirection;
            const double sine = std::sin(travel), cosine = std::cos(travel);
            const double dOffset = offset - element.m_dStartOffset;
            const double dHeight = height - element.m_dStartHeight;
            double along = dOffset * sine + dHeight * cosine;
            const double across = dOffset * cosine - dHeight * sine;
            if (along < -0.001)
                continue;
            if (along < 0.0)
                along = 0.0;
            else if (along > element.m_dLength + 1e-5)
                continue;
            if (std::fabs(across) >= best)
                continue;
            best = std::fabs(across);
            *elementIndex = i;
            result = along + element.m_dStartParameter;
            *normalDistance = across;
            if constexpr (WithFoot) {
                *footOffset = element.m_dStartOffset + along * sine;
                *footHeight = element.m_dStartHeight + along * cosine;
                *normalDirection = NormalizedAngle(travel - kSectionQuarterTurn);
            }
            if (best < 0.01 && element.m_dLength - along >= best)
                break;
        }
    }

    // A vertex takes the place of a perpendicular foot only when strictly nearer.
    for (int i = 0; i < count; ++i) {
        const Element& element = elements[i];
        // Most vertices lie plainly farther: the squared distance, with room for its rounding,
        // tells them without the root.
        const double dOffset = offset - element.m_dEndOffset, dHeight = height - element.m_dEndHeight;
        if (dOffset * dOffset + dHeight * dHeight > best * best * (1.0 + 1e-12))
            continue;
        const double distance = PointDistance(element.m_dEndOffset, element.m_dEndHeight, offset, height);
        if (distance >= best)
            continue;
        const double direction =
            NormalizedAngle(RawDirection(element.m_dEndOffset, element.m_dEndHeight, offset, height));
        best = distance;
        *elementIndex = i;
        result = element.m_dStartParameter + element.m_dLength;
        const bool outside = NormalizedAngle(element.m_dEndDirection - direction) < kFullTurn / 2.0;
        // Left of the outline's direction: outside.
        *normalDistance = outside ? -distance : distance;
        if constexpr (WithFoot) {
            *normalDirection = outside ? direction : NormalizedAngle(direction + kFullTurn / 2.0);
            *footOffset = element.m_dEndOffset;
            *footHeight = element.m_dEndHeight;
        }
        if (distance < 0.1)
            return result;
    }
    return result;
}

} // namespace

void CSuiDao::CSdElement::PointAt(double into, double& offset, double& height, double& direction) const
{
    if (!IsArc()) {
        direction = m_dStartDirection;
        offset = m_dStartOffset + into * std::sin(direction);
        height = m_dStartHeight + into * std::cos(direction);
        return;
    }
    direction = m_dStartDirection + m_nTurn * into / m_dRadius;
    const double radial = direction - m_nTurn * kSectionQuarterTurn;
    offset = m_dCentreOffset + m_dRadius * std::sin(radial);
    height = m_dCentreHeight + m_dRadius * std::cos(radial);
}

double CSuiDao::CSdShjDmX::ProjectMeasuredPoint(double offset, double height, double* footOffset,
                                                double* footHeight, double* normalDistance,
                                                double* normalDirection, int* elementIndex) const
{
    return ProjectOnOutline<true>(m_arElement, offset, height, footOffset, footHeight, normalDistance,
                                  normalDirection, elementIndex);
}

double CSuiDao::CSdShjDmX::OutlineParameter(double offset, double height, double* normalDistance) const
{
    int element = -1;
    return ProjectOnOutline<false>(m_arElement, offset, height, nullptr, nullptr, normalDistance, nullptr,
                                   &element);
}

int CSuiDao::CSdShjDmX::AxisDistances(double offset, double height, double* horizontal,
                                      double* vertical) const
{
    *horizontal = NearestCrossing(m_arElement, true, offset, height, m_dStartOffset);
    *vertical = NearestCrossing(m_arElement, false, offset, height, m_dStartOffset);
    return 0;
}

int CSuiDao::CSdDmFx::Compute(int orderByOutline)
{
    m_strMessage.Empty();
    m_arFurtherPoint.RemoveAll();
    if (!m_bOutlineValid || !m_pOutline || m_arPoint.IsEmpty()) {
        m_strMessage = "本断面设计断面或实测断面有误";
        return 0;
    }
    const CSdShjDmX& outline = *m_pOutline;
    // A list analysed before ends with its closing copy; analysing again starts without it.
    const int n = m_arPoint.GetSize();
    if (n > 1 &&
        std::fabs(m_arPoint[n - 1].m_dParameter - m_arPoint[0].m_dParameter - outline.m_dPerimeter) < 1e-6)
        m_arPoint.RemoveAt(n - 1);

    for (CSdClPt& point : m_arPoint) {
        point.m_dArea = 0.0;
        point.m_bShown = 1;
        point.m_dParameter = outline.ProjectMeasuredPoint(point.m_dOffset, point.m_dHeight, &point.m_dFootOffset,
                                                          &point.m_dFootHeight, &point.m_dNormalDistance,
                                                          &point.m_dNormalDirection, &point.m_nElement);
        outline.AxisDistances(point.m_dOffset, point.m_dHeight, &point.m_dHorizontal, &point.m_dVertical);
    }
    if (orderByOutline)
        OrderAlongOutline(outline);

    m_arPoint.Reserve(m_arPoint.GetSize() + 1);
    CSdClPt closing = m_arPoint[0];
    closing.m_dParameter += outline.m_dPerimeter;
    closing.m_nElement += outline.m_arElement.GetSize();
    m_arPoint.Add(std::move(closing));
    return 1;
}

void CSuiDao::CSdDmFx::OrderAlongOutline(const CSdShjDmX& outline)
{
    // Points whose feet share a corner lie round it: they follow the outline's turn there, in the
    // order of their reach along the bisector of its two directions of travel, so that either
    // measuring order gives one line. Other equal parameters keep their measured order.
    struct Place {
        double along;
        double roundCorner;
    };
    std::vector<Place> places;
    places.reserve(m_arPoint.GetSize());
    for (const CSdClPt& point : m_arPoint) {
        Place place{point.m_dParameter, 0.0};
        const int corner = outline.CornerOf(point);
        if (corner >= 0) {
            const Element& before = outline.m_arElement[corner];
            const Element& after = outline.m_arElement[(corner + 1) % outline.m_arElement.GetSize()];
            const double bisector =
                before.m_dEndDirection + std::remainder(after.m_dStartDirection - before.m_dEndDirection, kFullTurn) / 2.0;
            place.roundCorner = (point.m_dOffset - point.m_dFootOffset) * std::sin(bisector) +
                                (point.m_dHeight - point.m_dFootHeight) * std::cos(bisector);
        }
        places.push_back(place);
    }
    const auto earlier = [&](int a, int b) {
        return places[a].along < places[b].along ||
               (places[a].along == places[b].along && places[a].roundCorner < places[b].roundCorner);
    };
    std::vector<int> order(places.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    // Points are mostly measured along the outline already.
    if (std::is_sorted(order.begin(), order.end(), earlier))
        return;
    std::stable_sort(order.begin(), order.end(), earlier);
    CArray<CSdClPt> ordered;
    ordered.Reserve(m_arPoint.GetSize() + 1);
    for (const int i : order)
        ordered.Add(std::move(m_arPoint[i]));
    m_arPoint = std::move(ordered);
}

int CSuiDao::CSdShjDmX::CornerOf(const CSdClPt& point) const
{
    const int count = m_arElement.GetSize();
    if (count == 0 || point.m_nElement < 0)
        return -1;
    const int i = point.m_nElement % count;
    const Element& before = m_arElement[i];
    const Element& after = m_arElement[(i + 1) % count];
    const bool atEnd = point.m_dFootOffset == before.m_dEndOffset && point.m_dFootHeight == before.m_dEndHeight;
    const bool joined = std::fabs(after.m_dStartOffset - before.m_dEndOffset) < 1e-6 &&
                        std::fabs(after.m_dStartHeight - before.m_dEndHeight) < 1e-6;
    const bool bends = std::fabs(std::remainder(after.m_dStartDirection - before.m_dEndDirection, kFullTurn)) > 1e-9;
    return atEnd && joined && bends ? i : -1;
}

int CSuiDao::CSdDmFx::ClearResult()
{
    m_nAreaResult = 0;
    return 0;
}

void CSuiDao::CSdDmFx::ShowStoredPage(int, double, double, int, int) const
{
    // The grid's page shows no drawing: the notice goes to the status bar, where reading files and
    // building terrain models say they are done.
    if (m_bOutlineValid)
        model_host::ShowStatusText(model_host::StoredText(kSectionPageNotice));
}
