#include "crosssection/tin/tin.h"

#include "crosssection/tin/predicates.h"
#include "geometry/plane_geometry.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Closer than this to a corner, a crossing is taken as passing through the corner.
constexpr double kCornerReach = 0.001;

// Elevation at (x, y) on the line through p and q, extended beyond both; p's own elevation when
// the two share one position.
double ElevationOnLine(const CVertex& p, const CVertex& q, double x, double y)
{
    double azimuth = 0.0, length = 0.0;
    InverseAzimuth(p.x, p.y, q.x, q.y, &azimuth, &length);
    if (length == 0.0)
        return p.z;
    double along = 0.0, across = 0.0;
    WorldToLocal(p.x, p.y, azimuth, x, y, &along, &across);
    return p.z + (q.z - p.z) * along / length;
}

// Elevation at (x, y) on the plane through a, b and c, extended beyond them; on the line through
// the two farthest apart when the three stand on one line in plan.
double PlaneThrough(const CVertex& a, const CVertex& b, const CVertex& c, double x, double y)
{
    const double nx = (b.y - a.y) * (c.z - a.z) - (b.z - a.z) * (c.y - a.y);
    const double ny = (b.z - a.z) * (c.x - a.x) - (b.x - a.x) * (c.z - a.z);
    const double nz = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (nz != 0.0)
        return a.z - (nx * (x - a.x) + ny * (y - a.y)) / nz;
    const double ab = PointDistance(a.x, a.y, b.x, b.y);
    const double bc = PointDistance(b.x, b.y, c.x, c.y);
    const double ca = PointDistance(c.x, c.y, a.x, a.y);
    if (bc > ab && bc >= ca)
        return ElevationOnLine(b, c, x, y);
    if (ca > ab)
        return ElevationOnLine(c, a, x, y);
    return ElevationOnLine(a, b, x, y);
}

// 1 inside the clockwise triangle of corners p0, p1, p2, 0 on its boundary, -1 outside; side gets
// the last side tested (k from corner k to the next), -1 when none was. Inline: a query tries a few
// triangles, and a call for each cost as much as the tests.
[[gnu::always_inline]] inline int LocateInCorners(const CVertex& p0, const CVertex& p1, const CVertex& p2, double x,
                                                  double y, int& side)
{
    side = -1;
    if (!std::isfinite(x) || !std::isfinite(y))
        return -1;
    const CVertex* const corner[4] = {&p0, &p1, &p2, &p0};
    for (int k = 0; k < 3; ++k) {
        side = k;
        const CVertex& p = *corner[k];
        const CVertex& q = *corner[k + 1];
        // The sign of L - R, decided exactly: a rounded comparison can put a point beside a
        // shared edge outside both of its triangles.
        const int sign = OrientSign(p.x, p.y, q.x, q.y, x, y);
        if (sign > 0)
            return -1;
        if (sign == 0) {
            if (p.x != q.x)
                return std::min(p.x, q.x) <= x && x <= std::max(p.x, q.x) ? 0 : -1;
            return std::min(p.y, q.y) <= y && y <= std::max(p.y, q.y) ? 0 : -1;
        }
    }
    return 1;
}

double SquaredDistance(double x1, double y1, double x2, double y2)
{
    return (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
}

} // namespace

bool CTin::CornersValid(const CTriangle& triangle) const
{
    const int count = m_arVertex.GetSize();
    return triangle.p0 >= 0 && triangle.p0 < count && triangle.p1 >= 0 && triangle.p1 < count
           && triangle.p2 >= 0 && triangle.p2 < count;
}

double CTin::PlaneElevation(const CTriangle& triangle, double x, double y) const
{
    return PlaneThrough(m_arVertex[triangle.p0], m_arVertex[triangle.p1], m_arVertex[triangle.p2], x, y);
}

int CTin::LocateInTriangle(double x, double y, const CNode* node, int& edge) const
{
    edge = -1;
    if (!node || !node->m_pTriangle || !CornersValid(*node->m_pTriangle))
        return -1;
    const CTriangle& t = *node->m_pTriangle;
    int side = -1;
    const int where = LocateInCorners(m_arVertex[t.p0], m_arVertex[t.p1], m_arVertex[t.p2], x, y, side);
    if (side >= 0)
        edge = t.Edge(side);
    return where;
}

const CTriangleLocator::Triangle* CTin::LocateByIndex(double x, double y) const
{
    if (!m_locator)
        m_locator = std::make_unique<CTriangleLocator>(*this);
    return m_locator->FindFirst(x, y, [x, y](const CTriangleLocator::Triangle& t) {
        int side = -1;
        return LocateInCorners(t.corner[0], t.corner[1], t.corner[2], x, y, side) >= 0;
    });
}

BOOL CTin::GetElevation(double x, double y, double& z, int& nodeIndex) const
{
    z = -1e20;
    nodeIndex = -1;
    const int count = m_arVertex.GetSize();
    if (count == 0)
        return FALSE;
    if (count == 1) {
        z = m_arVertex[0].z;
        return TRUE;
    }
    if (count == 2) {
        z = ElevationOnLine(m_arVertex[0], m_arVertex[1], x, y);
        return TRUE;
    }
    if (count == 3) {
        z = PlaneThrough(m_arVertex[0], m_arVertex[1], m_arVertex[2], x, y);
        int edge = -1;
        if (!m_arNode.IsEmpty() && LocateInTriangle(x, y, m_arNode[0], edge) == 1)
            nodeIndex = 0;
        return TRUE;
    }
    const CTriangleLocator::Triangle* found = LocateByIndex(x, y);
    if (!found)
        return FALSE;
    z = PlaneThrough(found->corner[0], found->corner[1], found->corner[2], x, y);
    nodeIndex = found->node;
    return TRUE;
}

const std::vector<int>& CTin::BoundaryEdges() const
{
    if (!m_boundaryEdges) {
        m_boundaryEdges = std::make_unique<std::vector<int>>();
        for (int e = 0; e < m_arEdge.GetSize(); ++e) {
            const CEdge& edge = m_arEdge[e];
            const bool side1 = edge.node1 && edge.node1->m_pTriangle;
            const bool side2 = edge.node2 && edge.node2->m_pTriangle;
            if (!edge.IsDead() && side1 != side2)
                m_boundaryEdges->push_back(e);
        }
    }
    return *m_boundaryEdges;
}

BOOL CTin::GetElevationNear(double x, double y, double& z, double maxDistance) const
{
    int nodeIndex = -1;
    if (GetElevation(x, y, z, nodeIndex))
        return TRUE;
    if (maxDistance <= 0.0)
        return FALSE;
    double best = maxDistance * maxDistance;
    const CNode* taken = nullptr;
    const int count = m_arVertex.GetSize();
    const auto valid = [count](int i) { return i >= 0 && i < count; };
    // First the boundary edges crossed on the way from their triangle's apex to the point.
    for (const int e : BoundaryEdges()) {
        const CEdge& edge = m_arEdge[e];
        const bool onSide1 = edge.node1 && edge.node1->m_pTriangle;
        const int apex = onSide1 ? edge.apex1 : edge.apex2;
        if (!valid(edge.a) || !valid(edge.b) || !valid(apex))
            continue;
        const CVertex& a = m_arVertex[edge.a];
        const CVertex& b = m_arVertex[edge.b];
        const CVertex& c = m_arVertex[apex];
        double xi = 0.0, yi = 0.0;
        if (!IntersectSegments(a.x, a.y, b.x, b.y, c.x, c.y, x, y, &xi, &yi))
            continue;
        const double q = SquaredDistance(x, y, xi, yi);
        if (q < best) {
            best = q;
            taken = onSide1 ? edge.node1 : edge.node2;
            if (q < 0.5)
                break;
        }
    }
    // Else the nearest boundary corner.
    if (!taken) {
        bool near = false;
        for (const int e : BoundaryEdges()) {
            const CEdge& edge = m_arEdge[e];
            for (const int end : {edge.a, edge.b}) {
                if (!valid(end))
                    continue;
                const double q = SquaredDistance(x, y, m_arVertex[end].x, m_arVertex[end].y);
                if (q < best) {
                    best = q;
                    taken = edge.node1 && edge.node1->m_pTriangle ? edge.node1 : edge.node2;
                    near = q < 0.5;
                    if (near)
                        break;
                }
            }
            if (near)
                break;
        }
    }
    if (!taken || !CornersValid(*taken->m_pTriangle))
        return FALSE;
    z = PlaneElevation(*taken->m_pTriangle, x, y);
    return TRUE;
}

BOOL CTin::TraceSection(double x1, double y1, double x2, double y2, int startNode,
                        CArray<CVertex>& out) const
{
    out.RemoveAll();
    const int count = m_arVertex.GetSize();
    if (count == 0)
        return FALSE;
    if (count <= 3) {
        double z = 0.0;
        if (!GetElevationNear(x2, y2, z, 0.0))
            return FALSE;
        out.Add(CVertex(x2, y2, z));
        return TRUE;
    }
    if (startNode < 0 || startNode >= m_arNode.GetSize())
        return FALSE;
    CNode* start = m_arNode[startNode];
    if (!start || !start->m_pTriangle || !CornersValid(*start->m_pTriangle))
        return FALSE;
    TraceStep step;
    step.kind = TraceStep::Across;
    step.x = x1;
    step.y = y1;
    step.from = start;
    for (int k = 0; k < 3; ++k) {
        const int p = start->m_pTriangle->Point(k);
        if (std::fabs(x1 - m_arVertex[p].x) + std::fabs(y1 - m_arVertex[p].y) < kCornerReach) {
            step.kind = TraceStep::FromVertex;
            step.via = p;
            break;
        }
    }
    // A straight section meets each triangle and each edge a bounded number of times; a damaged
    // fan could lead it round in circles.
    const long long limit = 3LL * m_arNode.GetSize() + 2LL * m_arEdge.GetSize() + 16;
    int budget = static_cast<int>(std::min<long long>(limit, INT_MAX));
    while (step.kind != TraceStep::Stop && budget-- > 0) {
        if (step.kind == TraceStep::Across)
            step = TraceAcross(step.x, step.y, x2, y2, step.from, step.via, out);
        else
            step = TraceFromVertex(step.x, step.y, x2, y2, step.from, step.via, out, budget);
    }
    return TRUE;
}

CTin::TraceStep CTin::TraceAcross(double x1, double y1, double x2, double y2, CNode* from, int via,
                                  CArray<CVertex>& out) const
{
    TraceStep next;
    if (via >= m_arEdge.GetSize())
        return next;
    CNode* node = via < 0 ? from : NodeAcross(via, from);
    if (!node || !node->m_pTriangle || !CornersValid(*node->m_pTriangle))
        return next;
    const CTriangle& t = *node->m_pTriangle;
    const CEdge* const edges = m_arEdge.GetData();
    const int edgeCount = m_arEdge.GetSize();
    // The edge left through is read next, and then the node beyond it: the reads of the edges
    // start now, and that of the node as soon as the edge is known.
    for (int k = 0; k < 3; ++k)
        if (t.Edge(k) >= 0 && t.Edge(k) < edgeCount)
            __builtin_prefetch(edges + t.Edge(k));
    const CVertex* const vertices = m_arVertex.GetData();
    const auto startsOnEdgeLine = [&](const CEdge& edge) {
        return edge.a >= 0 && edge.b >= 0 && edge.a < m_arVertex.GetSize() && edge.b < m_arVertex.GetSize()
               && OrientSign(vertices[edge.a].x, vertices[edge.a].y, vertices[edge.b].x, vertices[edge.b].y, x1,
                             y1) == 0;
    };
    int entered = via;
    int remembered = -1;
    double rememberedX = 0.0, rememberedY = 0.0;
    for (int k = 0; k < 3; ++k) {
        const int e = t.Edge(k);
        if (e == entered || e < 0 || e >= edgeCount)
            continue;
        const int pk = t.Point(k), pn = t.Point((k + 1) % 3);
        const CVertex& p = vertices[pk];
        const CVertex& q = vertices[pn];
        double xi = 0.0, yi = 0.0;
        if (!IntersectSegments(x1, y1, x2, y2, p.x, p.y, q.x, q.y, &xi, &yi))
            continue;
        const double d = PointDistance(p.x, p.y, xi, yi);
        const double length = PointDistance(p.x, p.y, q.x, q.y);
        if (d < kCornerReach) {
            out.Add(CVertex(xi, yi, p.z));
            return {TraceStep::FromVertex, xi, yi, node, pk};
        }
        if (length - d < kCornerReach) {
            out.Add(CVertex(xi, yi, q.z));
            return {TraceStep::FromVertex, xi, yi, node, pn};
        }
        if (entered >= 0 || !startsOnEdgeLine(edges[e])) {
            out.Add(CVertex(xi, yi, p.z + (q.z - p.z) * d / length));
            __builtin_prefetch(NodeAcross(e, node));
            return {TraceStep::Across, xi, yi, node, e};
        }
        // Starting on this edge's line, the section may run along it: the other edges decide.
        remembered = e;
        rememberedX = xi;
        rememberedY = yi;
        entered = e;
    }
    if (remembered >= 0)
        return {TraceStep::Across, rememberedX, rememberedY, node, remembered};
    return next;
}

CTin::TraceStep CTin::TraceFromVertex(double x1, double y1, double x2, double y2, CNode* from,
                                      int vertex, CArray<CVertex>& out, int& budget) const
{
    TraceStep next;
    const auto cornerOf = [vertex](const CNode* node) {
        const CTriangle& t = *node->m_pTriangle;
        return t.p0 == vertex ? 0 : (t.p1 == vertex ? 1 : (t.p2 == vertex ? 2 : -1));
    };
    const auto usable = [this](const CNode* node) {
        return node && node->m_pTriangle && CornersValid(*node->m_pTriangle);
    };
    // The node across the node's edge at position k, when it is one to go on with.
    const auto across = [&](const CNode* node, int k) -> CNode* {
        const int e = node->m_pTriangle->Edge(k);
        if (e < 0 || e >= m_arEdge.GetSize())
            return nullptr;
        CNode* other = NodeAcross(e, node);
        return usable(other) && cornerOf(other) >= 0 ? other : nullptr;
    };
    // Whether the section leaves the node through the edge opposite the vertex; next says where
    // it goes on.
    const auto crossesOpposite = [&](CNode* node) {
        const CTriangle& t = *node->m_pTriangle;
        const int kv = cornerOf(node);
        const int i = (kv + 1) % 3, j = (kv + 2) % 3;
        const CVertex& p = m_arVertex[t.Point(i)];
        const CVertex& q = m_arVertex[t.Point(j)];
        double xi = 0.0, yi = 0.0;
        if (!IntersectSegments(x1, y1, x2, y2, p.x, p.y, q.x, q.y, &xi, &yi))
            return false;
        const double d = PointDistance(p.x, p.y, xi, yi);
        const double length = PointDistance(p.x, p.y, q.x, q.y);
        if (d < kCornerReach) {
            out.Add(CVertex(xi, yi, p.z));
            next = {TraceStep::FromVertex, xi, yi, node, t.Point(i)};
        } else if (length - d < kCornerReach) {
            out.Add(CVertex(xi, yi, q.z));
            next = {TraceStep::FromVertex, xi, yi, node, t.Point(j)};
        } else {
            out.Add(CVertex(xi, yi, p.z + (q.z - p.z) * d / length));
            next = {TraceStep::Across, xi, yi, node, t.Edge(i)};
        }
        return true;
    };
    if (!usable(from) || cornerOf(from) < 0)
        return next;
    // The node the trace came through is passed over; where the section starts at the vertex it
    // is the first to try.
    if (out.IsEmpty() && crossesOpposite(from))
        return next;
    CNode* last = from;
    for (CNode* node = across(from, cornerOf(from)); node && node != from && budget-- > 0;
         node = across(node, cornerOf(node))) {
        if (crossesOpposite(node))
            return next;
        last = node;
    }
    // Round the other way, from the vertex's other edge in the first node.
    CNode* node = across(from, (cornerOf(from) + 2) % 3);
    if (!node || node == last)
        return next;
    while (budget-- > 0) {
        if (crossesOpposite(node))
            return next;
        CNode* following = across(node, (cornerOf(node) + 2) % 3);
        if (!following || following == node || following == from)
            return next;
        node = following;
    }
    return next;
}

double CTin::TriangleArea(const CTriangle* triangle, BOOL threeD) const
{
    if (!triangle || !CornersValid(*triangle))
        return 0.0;
    const CVertex* corners[3] = {&m_arVertex[triangle->p0], &m_arVertex[triangle->p1],
                                 &m_arVertex[triangle->p2]};
    double sides[3];
    for (int k = 0; k < 3; ++k) {
        const CVertex& p = *corners[k];
        const CVertex& q = *corners[(k + 1) % 3];
        const double dz = threeD ? q.z - p.z : 0.0;
        sides[k] = std::sqrt((q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y) + dz * dz);
    }
    // Heron's formula with the sides in falling order and its factors grouped so that a nearly
    // flat triangle keeps its precision; a product left negative by rounding means no area.
    std::sort(sides, sides + 3, [](double u, double v) { return u > v; });
    const double a = sides[0], b = sides[1], c = sides[2];
    const double product = (a + (b + c)) * (c - (a - b)) * (c + (a - b)) * (a + (b - c));
    return product > 0.0 ? 0.25 * std::sqrt(product) : 0.0;
}
