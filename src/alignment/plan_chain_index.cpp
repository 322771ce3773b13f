#include "alignment/plan_chain_index.h"

#include "alignment/pm_element.h"
#include "alignment/station_search.h"
#include "geometry/plane_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using CPmElement = CPmZdView::CPmElement;
using Node = CPlanChainIndex::Node;

// Room for rounding between a foot and the element points the box is built from.
constexpr double kFootMargin = 0.01;

// A curve of length L from S to E lies in the ellipse of the points whose distances from S and E
// add up to L at most, grown by the millimetre an arc foot may lie past the end: the band of the
// ellipse's half minor axis around the chord SE holds it.
void SetElementBand(const CPmElement& element, Node* leaf)
{
    const double c = 0.5 * std::hypot(element.m_dEndX - element.m_dStartX,
                                      element.m_dEndY - element.m_dStartY);
    const double a = std::max(0.5 * std::fabs(element.m_dLength) + 0.001, c);
    leaf->x0 = element.m_dStartX;
    leaf->y0 = element.m_dStartY;
    leaf->x1 = element.m_dEndX;
    leaf->y1 = element.m_dEndY;
    leaf->width = std::sqrt(std::max(0.0, a * a - c * c)) + kFootMargin;
}

// The box of a node: its own for a branch, that of its band for a leaf.
Node Box(const Node& node)
{
    if (!node.IsLeaf())
        return node;
    Node box;
    box.x0 = std::min(node.x0, node.x1) - node.width;
    box.y0 = std::min(node.y0, node.y1) - node.width;
    box.x1 = std::max(node.x0, node.x1) + node.width;
    box.y1 = std::max(node.y0, node.y1) + node.width;
    return box;
}

double DistanceToSegment(double x, double y, double x0, double y0, double x1, double y1)
{
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const double squared = dx * dx + dy * dy;
    double t = squared > 0.0 ? ((x - x0) * dx + (y - y0) * dy) / squared : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = x - (x0 + t * dx);
    const double ey = y - (y0 + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

// A foot on the element gives an offset short of the point's distance from the box by no more
// than the millimetre of a foot on a prolonged tangent; the foot the halving search finds on a
// spiral lies up to two steps below the tolerance from the true one, which for a point as far as
// the search radius on the outside of the curve shortens its offset by a little more.
double CurveSlack(const CPmElement& element)
{
    if (element.m_cType != 'H')
        return kFootMargin;
    const double radius =
        std::min(std::fabs(element.m_dStartRadius), std::fabs(element.m_dEndRadius));
    return kFootMargin * (1.0 + CPlanChainIndex::kSearchRadius / radius);
}

// A point outside the kink between two elements gets the larger of its offsets from the two
// tangents, or its distance from the kink: it lies at least sin(angle between the lines / 2) of
// its distance from the start away from one of them, less the gap between the elements. At a
// slight kink it must also lie between the two normals, close to the start: then 1 / (1 + tan)
// of the distance, less the gap grown by the same tilt.
void SetKinkBound(const CPmElement& before, const CPmElement& element, Node* node)
{
    const double gap =
        std::hypot(element.m_dStartX - before.m_dEndX, element.m_dStartY - before.m_dEndY);
    const double turn =
        std::fabs(std::remainder(element.m_dStartAzimuth - before.m_dEndAzimuth, kTwoPi));
    double scale = std::sin(0.5 * std::max(0.0, std::min(turn, kPi - turn)));
    double slack = gap;
    const double cosine = std::cos(turn);
    if (cosine > 0.0) {
        const double tilt = 1.0 + std::tan(turn);
        if (1.0 / tilt > scale) {
            scale = 1.0 / tilt;
            slack = gap * (1.0 + 1.0 / cosine) / tilt;
        }
    }
    // A reversing kink bounds nothing: its elements are always tried.
    if (!(scale > 0.0) || !std::isfinite(slack)) {
        scale = 0.0;
        slack = 0.0;
    }
    node->scale = scale;
    node->slack = std::max(node->slack, slack);
}

// Greatest so far, passing over values that are not numbers, as the comparisons do.
double Reach(double previous, double value)
{
    return value > previous ? value : previous;
}

} // namespace

double CPlanChainIndex::Node::OffsetBound(double x, double y) const
{
    double distance = 0.0;
    if (IsLeaf()) {
        distance = std::max(DistanceToSegment(x, y, x0, y0, x1, y1) - width, 0.0);
    } else {
        const double dx = std::max({x0 - x, x - x1, 0.0});
        const double dy = std::max({y0 - y, y - y1, 0.0});
        distance = std::sqrt(dx * dx + dy * dy);
    }
    return scale * distance - slack;
}

CPlanChainIndex::CPlanChainIndex(CArray<CPmZdView::CPmElement>& chain)
{
    const int count = chain.GetSize();
    m_pData = chain.GetData();
    m_nCount = count;
    m_reach.reserve(count);
    ReachPair reach{-std::numeric_limits<double>::infinity(),
                    -std::numeric_limits<double>::infinity()};
    for (CPmElement& element : chain) {
        if (!element.IsEndComputed())
            element.ComputeEnd();
        reach.start = Reach(reach.start, element.m_dStartMileage);
        reach.end = Reach(reach.end, element.m_dStartMileage + element.m_dLength);
        m_reach.push_back(reach);
    }
    if (count == 0)
        return;
    const CPmElement& first = chain[0];
    const CPmElement& last = chain[count - 1];
    m_dFirstKey[0] = first.m_dStartMileage;
    m_dFirstKey[1] = first.m_dStartX;
    m_dFirstKey[2] = first.m_dStartY;
    m_dLastKey[0] = last.m_dStartMileage;
    m_dLastKey[1] = last.m_dStartX;
    m_dLastKey[2] = last.m_dStartY;

    // The first and the last element give feet on prolonged tangents as long as the settings
    // allow: the searches try them apart.
    if (count < 2)
        return;
    for (int end = 0; end < 2; ++end) {
        const int i = end == 0 ? 0 : count - 1;
        const CPmElement& element = chain[i];
        Node& leaf = m_endLeaves[end];
        leaf.element = i;
        SetElementBand(element, &leaf);
        leaf.slack = CurveSlack(element);
        if (i > 0)
            SetKinkBound(chain[i - 1], element, &leaf);
        m_dEndTangents[end][0] = element.m_dStartX;
        m_dEndTangents[end][1] = element.m_dStartY;
        m_dEndTangents[end][2] = element.m_dStartAzimuth;
    }
    if (count < 3)
        return;
    std::vector<Node> leaves(count);
    for (int i = 1; i < count - 1; ++i) {
        Node& leaf = leaves[i];
        leaf.element = i;
        SetElementBand(chain[i], &leaf);
        leaf.slack = CurveSlack(chain[i]);
        SetKinkBound(chain[i - 1], chain[i], &leaf);
    }
    m_nodes.reserve(2 * count);
    BuildTree(1, count - 2, leaves);
}

double CPlanChainIndex::EndOffsetBound(int end, double x, double y, double extension) const
{
    const double* tangent = m_dEndTangents[end];
    double farX = 0.0;
    double farY = 0.0;
    PolarPoint(tangent[0], tangent[1], tangent[2], end == 0 ? -extension : extension, &farX, &farY);
    const double prolonged =
        DistanceToSegment(x, y, tangent[0], tangent[1], farX, farY) - kFootMargin;
    return std::min(m_endLeaves[end].OffsetBound(x, y), prolonged);
}

void CPlanChainIndex::BuildTree(int first, int last, const std::vector<Node>& leaves)
{
    const int index = static_cast<int>(m_nodes.size());
    if (first == last) {
        m_nodes.push_back(leaves[first]);
        return;
    }
    m_nodes.emplace_back();
    const int middle = first + (last - first) / 2;
    BuildTree(first, middle, leaves);
    const int second = static_cast<int>(m_nodes.size());
    BuildTree(middle + 1, last, leaves);
    const Node a = Box(m_nodes[index + 1]);
    const Node b = Box(m_nodes[second]);
    Node& node = m_nodes[index];
    node.x0 = std::min(a.x0, b.x0);
    node.y0 = std::min(a.y0, b.y0);
    node.x1 = std::max(a.x1, b.x1);
    node.y1 = std::max(a.y1, b.y1);
    node.scale = std::min(m_nodes[index + 1].scale, m_nodes[second].scale);
    node.slack = std::max(m_nodes[index + 1].slack, m_nodes[second].slack);
    node.second = second;
}

bool CPlanChainIndex::Describes(const CArray<CPmZdView::CPmElement>& chain) const
{
    const int count = chain.GetSize();
    if (chain.GetData() != m_pData || count != m_nCount)
        return false;
    if (count == 0)
        return true;
    const CPmElement& first = chain[0];
    const CPmElement& last = chain[count - 1];
    return first.m_dStartMileage == m_dFirstKey[0] && first.m_dStartX == m_dFirstKey[1] &&
           first.m_dStartY == m_dFirstKey[2] && last.m_dStartMileage == m_dLastKey[0] &&
           last.m_dStartX == m_dLastKey[1] && last.m_dStartY == m_dLastKey[2];
}

int CPlanChainIndex::FirstReaching(double start, double end) const
{
    return FirstReached(0, m_nCount,
                        [&](int i) { return m_reach[i].start >= start || m_reach[i].end >= end; });
}

bool CPlanChainIndex::StationScanStartsAt(int k, double station) const
{
    if (k < 0 || k >= m_nCount)
        return false;
    const double end = station - StationSlack(station);
    const bool reached = m_reach[k].start >= station || m_reach[k].end >= end;
    return reached && (k == 0 || (m_reach[k - 1].start < station && m_reach[k - 1].end < end));
}
