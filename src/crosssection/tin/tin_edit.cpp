#include "crosssection/tin/predicates.h"
#include "crosssection/tin/tin.h"
#include "geometry/plane_geometry.h"
#include "model/drawing_builder.h"
#include "model/model_host.h"
#include "platform/prefetch.h"
#include "platform/user_interaction.h"

#include <cmath>

namespace {

const char* const kTinLayer = "数模三角网";
const char* const kModelFault = "三角网生成存在错误信息";

// A pick square a little wider than the tolerance, so that rounding of the along and across
// distances never leaves an edge the exact test would pick out of the candidates.
double PickReach(double tolerance, double x, double y)
{
    return std::fabs(tolerance) * 1.001 + 1e-9 * (1.0 + std::fabs(x) + std::fabs(y));
}

// Item i, where it is one.
template <class T>
void PrefetchAt(const CArray<T>& items, int i)
{
    if (i >= 0 && i < items.GetSize())
        __builtin_prefetch(items.GetData() + i);
}

} // namespace

int CTin::PickTest(int e, double x, double y, double tolerance, bool inclusive) const
{
    const CEdge& edge = m_arEdge[e];
    double ax, ay, az, bx, by, bz;
    if (!GetPoint(edge.a, ax, ay, az) || !GetPoint(edge.b, bx, by, bz))
        return -1;
    double azimuth = 0.0, length = 0.0, along = 0.0, across = 0.0;
    InverseAzimuth(ax, ay, bx, by, &azimuth, &length);
    WorldToLocal(ax, ay, azimuth, x, y, &along, &across);
    const bool beside = inclusive ? std::fabs(across) <= tolerance : std::fabs(across) < tolerance;
    return along >= 0.0 && along <= length && beside ? 1 : 0;
}

int CTin::PickEdge(double x, double y, double tolerance, bool boundaryOnly, bool inclusive,
                   bool& unreadable) const
{
    unreadable = false;
    const auto eligible = [&](int e) {
        const CEdge& edge = m_arEdge[e];
        return !edge.IsDead() && !(boundaryOnly && edge.node1 && edge.node2);
    };
    // The candidates near the point, or every edge when the pick square is too large for cells.
    if (!m_edgeGrid.IsBuilt())
        m_edgeGrid.Build(m_arVertex, m_arEdge);
    std::vector<int> candidates;
    if (!m_edgeGrid.Near(x, y, PickReach(tolerance, x, y), candidates)) {
        candidates.resize(m_arEdge.GetSize());
        for (int e = 0; e < m_arEdge.GetSize(); ++e)
            candidates[e] = e;
    } else {
        // In a model beyond the cache each candidate edge, its ends and what a flip of it reads
        // next are a wait on memory each: the edges near the pick are asked for together, then
        // the ends, triangles and apexes of each, before the first test waits on any of them.
        for (const int e : candidates)
            PrefetchAt(m_arEdge, e);
        for (const int e : candidates) {
            const CEdge& edge = m_arEdge[e];
            PrefetchAt(m_arVertex, edge.a);
            PrefetchAt(m_arVertex, edge.b);
            if (!eligible(e))
                continue;
            for (const CNode* side : {edge.node1, edge.node2})
                PrefetchBytes(side, sizeof(CNode));
            PrefetchAt(m_arVertex, edge.apex1);
            PrefetchAt(m_arVertex, edge.apex2);
        }
    }
    int picked = -1;
    for (const int e : candidates) {
        if (!eligible(e))
            continue;
        if (PickTest(e, x, y, tolerance, inclusive) == 1) {
            picked = e;
            break;
        }
    }
    // Edges without readable ends are never listed in cells; one before the pick ends the walk.
    for (const int e : m_edgeGrid.Unreadable()) {
        if (picked >= 0 && e > picked)
            break;
        if (eligible(e) && PickTest(e, x, y, tolerance, inclusive) < 0) {
            unreadable = true;
            return -1;
        }
    }
    return picked;
}

int CTin::FindEdgeNear(double x, double y, double tolerance) const
{
    bool unreadable = false;
    return PickEdge(x, y, tolerance, false, false, unreadable);
}

int CTin::EdgePosition(const CTriangle& triangle, int edge)
{
    for (int k = 0; k < 3; ++k)
        if (triangle.Edge(k) == edge)
            return k;
    return -1;
}

CString CTin::FlipEdge(int e)
{
    if (e < 0 || e >= m_arEdge.GetSize())
        return kModelFault;
    CEdge& edge = m_arEdge[e];
    CNode* const t1 = edge.node1;
    CNode* const t2 = edge.node2;
    if (!t1 || !t2)
        return "必须选中左右两侧都有三角形的边，才能进行三角形重组";
    const int a = edge.a, b = edge.b, c1 = edge.apex1, c2 = edge.apex2;
    double x, y, z;
    if (!GetPoint(a, x, y, z) || !GetPoint(b, x, y, z) || !GetPoint(c1, x, y, z) || !GetPoint(c2, x, y, z)
        || !t1->m_pTriangle || !t2->m_pTriangle)
        return kModelFault;
    // The outer edges, which take the new triangles, and the cells the turned edge is listed in
    // are asked for while the turn is judged.
    for (const CNode* node : {t1, t2})
        for (int k = 0; k < 3; ++k)
            PrefetchAt(m_arEdge, node->m_pTriangle->Edge(k));
    m_edgeGrid.PrefetchCells(m_arVertex[c1], m_arVertex[c2]);
    // The quadrilateral C1-A-C2-B must be strictly convex at A and B; judged by the exact sign of
    // both new triangles, because a turn computed from rounded azimuths can pass a sliver that
    // would come out flat or anticlockwise, where point location finds nothing.
    const CVertex& va = m_arVertex[a];
    const CVertex& vb = m_arVertex[b];
    const CVertex& v1 = m_arVertex[c1];
    const CVertex& v2 = m_arVertex[c2];
    if (OrientSign(v1.x, v1.y, v2.x, v2.y, vb.x, vb.y) >= 0 || OrientSign(v1.x, v1.y, va.x, va.y, v2.x, v2.y) >= 0)
        return "该三角形无法重组。";
    CTriangle& first = *t1->m_pTriangle;
    CTriangle& second = *t2->m_pTriangle;
    const int k = EdgePosition(first, e), m = EdgePosition(second, e);
    if (k < 0 || m < 0)
        return kModelFault;
    const int f1 = first.Edge((k + 1) % 3), g1 = first.Edge((k + 2) % 3);    // B-C1, C1-A
    const int f2 = second.Edge((m + 1) % 3), g2 = second.Edge((m + 2) % 3);  // A-C2, C2-B

    edge.a = c1;
    edge.b = c2;
    edge.apex1 = b;
    edge.apex2 = a;
    first = CTriangle();
    first.p0 = c1, first.p1 = c2, first.p2 = b;
    first.e0 = e, first.e1 = g2, first.e2 = f1;
    second = CTriangle();
    second.p0 = c1, second.p1 = a, second.p2 = c2;
    second.e0 = g1, second.e1 = f2, second.e2 = e;
    // Each outer edge takes its triangle on the side where it runs in that triangle's order.
    const auto setSide = [this](int outer, int from, CNode* node, int apex) {
        CEdge& o = m_arEdge[outer];
        (o.a == from ? o.node1 : o.node2) = node;
        (o.a == from ? o.apex1 : o.apex2) = apex;
    };
    setSide(g1, c1, t2, c2);
    setSide(f2, a, t2, c1);
    setSide(g2, c2, t1, c1);
    setSide(f1, b, t1, c2);
    TrianglesEdited();
    m_edgeGrid.List(m_arVertex, m_arEdge, e);

    if (CDrawingBuilder* drawing = model_host::MainDrawing())
        drawing->MoveLine(va.x, va.y, vb.x, vb.y, v1.x, v1.y, v2.x, v2.y);
    return CString();
}

void CTin::RecordFlipUndo(int edge)
{
    CUndo undo;
    undo.m_nKind = edge;
    PushUndo(undo);
}

void CTin::RecordDeleteUndo(CNode* node)
{
    if (!node || !node->m_pTriangle)
        return;
    const CTriangle& t = *node->m_pTriangle;
    for (int k = 0; k < 3; ++k) {
        const int e = t.Edge(k);
        if (e < 0 || e >= m_arEdge.GetSize() || m_arEdge[e].IsDead())
            return;
    }
    CUndo undo;
    undo.m_nKind = -1;
    undo.m_pNode = node;
    undo.m_nodeCopy = *node;
    for (int k = 0; k < 3; ++k)
        undo.m_edgeCopy[k] = m_arEdge[t.Edge(k)];
    PushUndo(undo);
}

void CTin::DetachSide(int e, const CNode* node)
{
    CEdge& edge = m_arEdge[e];
    if (edge.node1 == node) {
        edge.node1 = nullptr;
        edge.apex1 = -1;
    } else {
        edge.node2 = nullptr;
        edge.apex2 = -1;
    }
}

CString CTin::DeleteTriangleNear(double x, double y, double tolerance)
{
    bool unreadable = false;
    const int j = PickEdge(x, y, tolerance, true, true, unreadable);
    if (unreadable)
        return kModelFault;
    if (j < 0)
        return "请选择三角网边缘的一条边进行删除，中间三角形不可删除。";
    // A triangle that does not hold the edge it hangs on is refused before anything changes.
    for (CNode* side : {m_arEdge[j].node1, m_arEdge[j].node2})
        if (side && (!side->m_pTriangle || EdgePosition(*side->m_pTriangle, j) < 0))
            return kModelFault;

    CDrawingBuilder* drawing = model_host::MainDrawing();
    const auto eraseLine = [&](const CEdge& edge) {
        double ax, ay, bx, by, z;
        if (drawing && GetPoint(edge.a, ax, ay, z) && GetPoint(edge.b, bx, by, z))
            drawing->DeleteLine(ax, ay, bx, by);
    };
    for (const int side : {1, 2}) {
        CNode* node = side == 1 ? m_arEdge[j].node1 : m_arEdge[j].node2;
        if (!node)
            continue;
        RecordDeleteUndo(node);
        const CTriangle& t = *node->m_pTriangle;
        const int k = EdgePosition(t, j);
        for (const int other : {t.Edge((k + 1) % 3), t.Edge((k + 2) % 3)}) {
            DetachSide(other, node);
            CEdge& edge = m_arEdge[other];
            if (!edge.node1 && !edge.node2) {
                eraseLine(edge);
                edge.a = -1;
            }
        }
        node->m_bAlive = 0;
        node->DeleteTriangle();
        DetachSide(j, node);
    }
    eraseLine(m_arEdge[j]);
    m_arEdge[j].a = -1;
    TrianglesEdited();
    return CString();
}

bool CTin::Undo()
{
    if (m_arUndo.IsEmpty())
        return false;
    const int last = m_arUndo.GetSize() - 1;
    const CUndo& undo = m_arUndo[last];
    if (undo.m_nKind >= 0) {
        FlipEdge(undo.m_nKind);
        m_arUndo.RemoveAt(last);
        return true;
    }
    if (!undo.m_pNode)
        return false;
    CNode& node = *undo.m_pNode;
    node = undo.m_nodeCopy;
    if (!node.m_pTriangle)
        return false;
    CDrawingBuilder* drawing = model_host::MainDrawing();
    for (int k = 0; k < 3; ++k) {
        const int e = node.m_pTriangle->Edge(k);
        if (e < 0 || e >= m_arEdge.GetSize())
            continue;
        CEdge& edge = m_arEdge[e];
        edge = undo.m_edgeCopy[k];
        m_edgeGrid.List(m_arVertex, m_arEdge, e);
        double ax, ay, bx, by, z;
        // Lines of edges with triangles on both sides were never erased.
        if (drawing && !(edge.node1 && edge.node2) && GetPoint(edge.a, ax, ay, z) && GetPoint(edge.b, bx, by, z))
            drawing->AddLine(kTinLayer, ax, ay, bx, by);
    }
    m_arUndo.RemoveAt(last);
    TrianglesEdited();
    return true;
}

CString CTin::CmdFlipEdge(CTin* tin, int, double x, double y, double tolerance, CString)
{
    const int e = tin->FindEdgeNear(x, y, tolerance);
    if (e < 0)
        return "未选中可重组的三角形边";
    const CString refused = tin->FlipEdge(e);
    if (!refused.IsEmpty())
        return refused;
    tin->RecordFlipUndo(e);
    return CString();
}

CString CTin::CmdDeleteTriangle(CTin* tin, int, double x, double y, double tolerance, CString)
{
    return tin->DeleteTriangleNear(x, y, tolerance);
}

CString CTin::CmdUndo(CTin* tin, int, double, double, double, CString)
{
    if (!tin->Undo())
        MessageBeep(0xFFFFFFFF);
    return CString();
}
