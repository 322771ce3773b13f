#include "crosssection/tin/tin.h"

#include "crosssection/tin/delaunay.h"
#include "crosssection/tin/predicates.h"
#include "geometry/number_text.h"
#include "platform/huge_pages.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace {

constexpr int kNodeBlock = 4096;

CString IndexFault(const char* what, int index)
{
    return CString(what) + FormatInt(index);
}

} // namespace

CTin::CNode& CTin::CNode::operator=(const CNode& other)
{
    if (this == &other)
        return *this;
    m_nBuild[0] = other.m_nBuild[0];
    m_nBuild[1] = other.m_nBuild[1];
    m_pChain = other.m_pChain;
    for (int k = 0; k < 3; ++k)
        m_pChild[k] = other.m_pChild[k];
    m_bAlive = other.m_bAlive;
    if (other.m_pTriangle) {
        CreateTriangle();
        *m_pTriangle = *other.m_pTriangle;
    } else {
        m_pTriangle = nullptr;
    }
    return *this;
}

void CTin::CNode::CreateTriangle()
{
    if (!m_pTriangle) {
        m_triangle = CTriangle();
        m_pTriangle = &m_triangle;
    }
}

void OrderPair(double& lo, double& hi)
{
    if (hi < lo)
        std::swap(lo, hi);
}

CTin::CTin() = default;

// The nodes go with their blocks.
CTin::~CTin() = default;

void CTin::DropTriangles()
{
    // Assigned afresh, so that the room of a large model goes back too. The nodes go with their
    // blocks, not one by one.
    m_arEdge = CArray<CEdge>();
    m_arNode = CArray<CNode*>();
    m_pChainHead = nullptr;
    m_nChainCount = 0;
    m_nodeBlocks.clear();
    m_freeNodes.clear();
    m_arUndo.RemoveAll();
    m_edgeIndex.Reset();
    TrianglesChanged();
}

void CTin::Clear(int reserve)
{
    DropTriangles();
    m_arVertex = CArray<CVertex>();
    ReserveHugePaged(m_arVertex, reserve);
    m_dMinX = m_dMinY = m_dMinZ = 1e20;
    m_dMaxX = m_dMaxY = m_dMaxZ = -1e20;
    m_nMergesWithOtherZ = 0;
    m_pointIndex.Reset();
}

void CTin::AddPoint(double x, double y, double z)
{
    const CVertex vertex(x, y, z);
    MakeRoomHugePaged(m_arVertex);
    m_arVertex.Add(vertex);
    IncludeInRange(vertex);
}

void CTin::SetPoints(CArray<CVertex> points)
{
    Clear(0);
    m_arVertex = std::move(points);
    for (const CVertex& vertex : m_arVertex)
        IncludeInRange(vertex);
}

void CTin::IncludeInRange(const CVertex& vertex)
{
    m_dMinX = std::min(m_dMinX, vertex.x);
    m_dMaxX = std::max(m_dMaxX, vertex.x);
    m_dMinY = std::min(m_dMinY, vertex.y);
    m_dMaxY = std::max(m_dMaxY, vertex.y);
    m_dMinZ = std::min(m_dMinZ, vertex.z);
    m_dMaxZ = std::max(m_dMaxZ, vertex.z);
}

int CTin::AddPointUnique(double x, double y, double z)
{
    const int found = m_pointIndex.FindLast(m_arVertex, x, y);
    if (found >= 0) {
        if (std::fabs(z - m_arVertex[found].z) > CPointIndex::kTolerance)
            ++m_nMergesWithOtherZ;
        return found;
    }
    AddPoint(x, y, z);
    return m_arVertex.GetSize() - 1;
}

void CTin::KeepUniquePoints()
{
    // Moved out rather than copied: a large model's vertices fill many megabytes.
    const CArray<CVertex> points = std::move(m_arVertex);
    Clear(points.GetSize());
    m_pointIndex.Reserve(m_arVertex, points.GetSize());
    AddEachPointUnique(points.GetData(), static_cast<size_t>(points.GetSize()), nullptr);
    // The index serves adding points one by one; a built model's records take its room.
    m_pointIndex.Release();
}

void CTin::AddEachPointUnique(const CVertex* points, size_t count, int* indices)
{
    // Each lookup reads buckets at random and then the vertices they name; asking for the buckets
    // of a point some points ahead, and for their vertices half as far ahead, lets the reads
    // overlap instead of waiting one after another.
    constexpr size_t kAhead = 16;
    for (size_t i = 0; i < count; ++i) {
        if (i + kAhead < count)
            m_pointIndex.Prefetch(points[i + kAhead].x, points[i + kAhead].y);
        if (i + kAhead / 2 < count)
            m_pointIndex.PrefetchVertices(m_arVertex, points[i + kAhead / 2].x, points[i + kAhead / 2].y);
        const int index = AddPointUnique(points[i].x, points[i].y, points[i].z);
        if (indices)
            indices[i] = index;
    }
}

BOOL CTin::GetPoint(int i, double& x, double& y, double& z) const
{
    x = y = z = 0.0;
    if (i < 0 || i >= m_arVertex.GetSize())
        return FALSE;
    const CVertex& v = m_arVertex[i];
    x = v.x;
    y = v.y;
    z = v.z;
    return TRUE;
}

int CTin::GetEdgeCount() const
{
    return m_arEdge.GetSize();
}

BOOL CTin::GetEdge(int i, int& a, int& b) const
{
    a = b = -1;
    if (i < 0 || i >= m_arEdge.GetSize())
        return FALSE;
    a = m_arEdge[i].a;
    b = m_arEdge[i].b;
    return TRUE;
}

const CEdge& CTin::EdgeAt(int i) const
{
    return m_arEdge[i];
}

double CTin::Orient(int i, int j, int k) const
{
    return Orient(i, j, m_arVertex[k].x, m_arVertex[k].y);
}

double CTin::Orient(int i, int j, double px, double py) const
{
    const CVertex& vi = m_arVertex[i];
    const CVertex& vj = m_arVertex[j];
    return (vj.x - vi.x) * (py - vi.y) - (vj.y - vi.y) * (px - vi.x);
}

CTin::CNode* CTin::NewNode()
{
    CNode* node = nullptr;
    if (!m_freeNodes.empty()) {
        node = m_freeNodes.back();
        m_freeNodes.pop_back();
        *node = CNode();
    } else {
        if (m_nodeBlocks.empty() || m_nodeBlocks.back().size() == m_nodeBlocks.back().capacity())
            StartNodeBlock(GrownNodeBlock());
        // Made where it is first needed: within the block's room no node moves.
        node = &m_nodeBlocks.back().emplace_back();
    }
    node->m_bFree = false;
    node->CreateTriangle();
    return node;
}

void CTin::ReserveNodes(int count)
{
    const int room =
        static_cast<int>(m_freeNodes.size())
        + (m_nodeBlocks.empty() ? 0 : static_cast<int>(m_nodeBlocks.back().capacity() - m_nodeBlocks.back().size()));
    if (room < count)
        StartNodeBlock(std::max(count - room, kNodeBlock));
}

int CTin::GrownNodeBlock() const
{
    // As large as the blocks before it, so that a model grown triangle by triangle takes few
    // blocks and its nodes lie in huge pages as a reserved model's do. The room a last block
    // leaves is never touched.
    size_t made = 0;
    for (const std::vector<CNode>& block : m_nodeBlocks)
        made += block.capacity();
    return static_cast<int>(std::clamp<size_t>(made, kNodeBlock, INT_MAX / 2));
}

void CTin::StartNodeBlock(int size)
{
    // A large model's nodes fill hundreds of megabytes; huge pages spare most first-touch faults.
    ReserveHugePaged(m_nodeBlocks.emplace_back(), static_cast<size_t>(size));
}

int CTin::AddNode(CNode* node)
{
    TrianglesChanged();
    return m_arNode.Add(node);
}

int CTin::FindEdge(int a, int b) const
{
    return m_edgeIndex.Find(m_arEdge, a, b);
}

int CTin::AppendEdge(const CEdge& edge)
{
    MakeRoomHugePaged(m_arEdge);
    return m_arEdge.Add(edge);
}

int CTin::LinkTriangle(CNode* node)
{
    return LinkSides(node, nullptr);
}

int CTin::LinkSides(CNode* node, const int* found)
{
    if (!node || !node->m_pTriangle)
        return 0;
    TrianglesChanged();
    CTriangle& t = *node->m_pTriangle;
    int conflicts = 0;
    for (int k = 0; k < 3; ++k) {
        const int a = t.Point(k), b = t.Point((k + 1) % 3), c = t.Point((k + 2) % 3);
        const int existing = found ? found[k] : FindEdge(a, b);
        if (existing < 0) {
            CEdge edge;
            edge.a = a;
            edge.b = b;
            edge.node1 = node;
            edge.apex1 = c;
            t.SetEdge(k, AppendEdge(edge));
            continue;
        }
        t.SetEdge(k, existing);
        CEdge& edge = m_arEdge[existing];
        const bool forward = edge.a == a;
        CNode*& side = forward ? edge.node1 : edge.node2;
        int& apex = forward ? edge.apex1 : edge.apex2;
        if ((apex >= 0 || side) && apex != c)
            ++conflicts;
        apex = c;
        side = node;
    }
    return conflicts;
}

void CTin::FreeNode(CNode*& node)
{
    if (!node)
        return;
    // Children first, without recursion: a builder's history can be deep.
    std::vector<CNode*> pending{node};
    while (!pending.empty()) {
        CNode* current = pending.back();
        pending.pop_back();
        if (current->m_bFree)
            continue;
        for (CNode* child : current->m_pChild)
            if (child)
                pending.push_back(child);
        *current = CNode();
        current->m_bFree = true;
        m_freeNodes.push_back(current);
    }
    node = nullptr;
    TrianglesChanged();
}

void CTin::FreeNodes()
{
    if (m_pChainHead) {
        // Taken in full first: freeing a node's children can reach nodes further down the chain.
        // A chain that closes on itself ends after as many nodes as were ever made.
        size_t made = 0;
        for (const std::vector<CNode>& block : m_nodeBlocks)
            made += block.size();
        std::vector<CNode*> chain;
        for (CNode* node = m_pChainHead; node && chain.size() < made; node = node->m_pChain)
            chain.push_back(node);
        for (CNode* node : chain)
            FreeNode(node);
        m_pChainHead = nullptr;
        m_nChainCount = 0;
    } else {
        for (CNode*& node : m_arNode)
            FreeNode(node);
    }
    m_arNode.RemoveAll();
    TrianglesChanged();
}

void CTin::ReserveTriangles(int vertexCount)
{
    DropTriangles();
    // At most 2 n - 5 triangles join n vertices.
    ReserveNodes(std::max(2 * vertexCount - 5, 1));
}

void CTin::SetTriangles(CTriangleMesh mesh)
{
    // An earlier model goes; the room ReserveTriangles made for the nodes stays.
    const bool onlyReserved = m_arNode.IsEmpty() && m_arEdge.IsEmpty() && m_arUndo.IsEmpty()
                              && m_nodeBlocks.size() == 1 && m_nodeBlocks[0].empty();
    if (onlyReserved)
        TrianglesChanged();
    else
        DropTriangles();

    const int count = mesh.TriangleCount();
    int boundary = 0;
    for (const CMeshTriangle& t : mesh.triangles)
        for (const int n : t.neighbours)
            boundary += n < 0;
    // The nodes of a model made afresh lie in one block, in order.
    ReserveNodes(count);
    ReserveHugePaged(m_arNode, count);
    // Until its edges are made, a triangle's edge indices hold the neighbours across its sides, so
    // that the flat mesh is gone before the edges take its room.
    for (int t = 0; t < count; ++t) {
        CNode* node = NewNode();
        node->m_bAlive = 1;
        CTriangle& triangle = *node->m_pTriangle;
        for (int k = 0; k < 3; ++k) {
            triangle.SetPoint(k, mesh.triangles[t].corners[k]);
            triangle.SetEdge(k, mesh.triangles[t].neighbours[k]);
        }
        m_arNode.Add(node);
    }
    mesh = CTriangleMesh();
    CNode* const nodes = count > 0 ? m_arNode[0] : nullptr;

    ReserveHugePaged(m_arEdge, (3 * count + boundary) / 2);
    // A side whose edge the neighbour across it made already holds -2 - that edge instead of the
    // neighbour, so that no record is read back to find the edge. The neighbours of a triangle
    // and their edges lie anywhere: those of a triangle some triangles ahead are asked for early,
    // so that the reads overlap.
    constexpr int kAhead = 16;
    for (int t = 0; t < count; ++t) {
        if (t + kAhead < count) {
            for (int k = 0; k < 3; ++k) {
                const int n = nodes[t + kAhead].m_triangle.Edge(k);
                if (n > t)
                    __builtin_prefetch(&nodes[n].m_triangle, 1);
                else if (n <= -2)
                    __builtin_prefetch(m_arEdge.GetData() + (-2 - n), 1);
            }
        }
        CNode* node = &nodes[t];
        CTriangle& triangle = node->m_triangle;
        for (int k = 0; k < 3; ++k) {
            const int n = triangle.Edge(k);
            const int a = triangle.Point(k), b = triangle.Point((k + 1) % 3), apex = triangle.Point((k + 2) % 3);
            if (n <= -2) {
                // The neighbour came first and made the edge running b->a.
                CEdge& edge = m_arEdge[-2 - n];
                edge.node2 = node;
                edge.apex2 = apex;
                triangle.SetEdge(k, -2 - n);
                continue;
            }
            CEdge edge;
            edge.a = a;
            edge.b = b;
            edge.node1 = node;
            edge.apex1 = apex;
            const int made = m_arEdge.Add(edge);
            triangle.SetEdge(k, made);
            if (n < 0)
                continue;
            CTriangle& across = nodes[n].m_triangle;
            for (int j = 0; j < 3; ++j)
                if (across.Edge(j) == t)
                    across.SetEdge(j, -2 - made);
        }
    }
}

int CTin::PushUndo(const CUndo& undo)
{
    return m_arUndo.Add(undo);
}

int CTin::GetUndoCount() const
{
    return m_arUndo.GetSize();
}

CTin::CNode* CTin::NodeAcross(int edge, const CNode* node) const
{
    const CEdge& e = m_arEdge[edge];
    return e.node1 == node ? e.node2 : e.node1;
}

void CTin::TrianglesChanged()
{
    m_locator.reset();
    m_boundaryEdges.reset();
    m_edgeGrid.Reset();
}

void CTin::TrianglesEdited()
{
    m_locator.reset();
    m_boundaryEdges.reset();
    // An edit moves or kills edges, which the edge lookup cannot follow.
    m_edgeIndex.Reset();
}

bool CTin::CheckTriangle(const CTriangle& t, CString* fault) const
{
    const int vertices = m_arVertex.GetSize(), edges = m_arEdge.GetSize();
    for (int k = 0; k < 3; ++k) {
        if (t.Point(k) < 0 || t.Point(k) >= vertices) {
            *fault = IndexFault("三角形的顶点序号超出范围：", t.Point(k));
            return false;
        }
    }
    for (int k = 0; k < 3; ++k) {
        const int e = t.Edge(k);
        if (e < 0 || e >= edges) {
            *fault = IndexFault("三角形的边序号超出范围：", e);
            return false;
        }
        const CEdge& edge = m_arEdge[e];
        const int a = t.Point(k), b = t.Point((k + 1) % 3);
        if (!((edge.a == a && edge.b == b) || (edge.a == b && edge.b == a))) {
            *fault = IndexFault("三角形的边与顶点不相连：", e);
            return false;
        }
    }
    const CVertex& v0 = m_arVertex[t.p0];
    const CVertex& v1 = m_arVertex[t.p1];
    const CVertex& v2 = m_arVertex[t.p2];
    if (OrientSign(v0.x, v0.y, v1.x, v1.y, v2.x, v2.y) >= 0) {
        *fault = "三角形不是顺时针方向";
        return false;
    }
    return true;
}

BOOL CTin::CheckInvariants(CString* fault) const
{
    CString local;
    CString& why = fault ? *fault : local;
    why.Empty();
    const auto fail = [&](const CString& text) {
        why = text;
        return FALSE;
    };
    std::unordered_set<const CNode*> listed, live;
    for (int i = 0; i < m_arNode.GetSize(); ++i) {
        const CNode* node = m_arNode[i];
        if (!node)
            continue;
        const CString where = "节点" + FormatInt(i) + "：";
        if (!listed.insert(node).second)
            return fail(where + "在节点表中重复");
        if (!node->m_pTriangle) {
            if (node->m_bAlive)
                return fail(where + "无三角形却标为有效");
            continue;
        }
        if (node->m_bAlive != 1)
            return fail(where + "有三角形却未标为有效");
        live.insert(node);
        const CTriangle& t = *node->m_pTriangle;
        CString triangleFault;
        if (!CheckTriangle(t, &triangleFault))
            return fail(where + triangleFault);
        for (int k = 0; k < 3; ++k) {
            const CEdge& edge = m_arEdge[t.Edge(k)];
            const bool forward = edge.a == t.Point(k);
            const CNode* side = forward ? edge.node1 : edge.node2;
            const int apex = forward ? edge.apex1 : edge.apex2;
            if (side != node || apex != t.Point((k + 2) % 3))
                return fail(where + IndexFault("边的侧与三角形不符：", t.Edge(k)));
        }
    }
    for (int e = 0; e < m_arEdge.GetSize(); ++e) {
        const CEdge& edge = m_arEdge[e];
        if (edge.node1 && edge.node1 == edge.node2)
            return fail(IndexFault("边的两侧为同一三角形：", e));
        for (const int side : {1, 2}) {
            const CNode* node = side == 1 ? edge.node1 : edge.node2;
            const int apex = side == 1 ? edge.apex1 : edge.apex2;
            if ((node != nullptr) != (apex >= 0))
                return fail(IndexFault("边的顶点与三角形不对应：", e));
            if (!node)
                continue;
            if (edge.IsDead() || !live.count(node))
                return fail(IndexFault("边指向不在数模中的三角形：", e));
            const CTriangle& t = *node->m_pTriangle;
            if (t.e0 != e && t.e1 != e && t.e2 != e)
                return fail(IndexFault("边指向不含该边的三角形：", e));
        }
    }
    for (int u = 0; u < m_arUndo.GetSize(); ++u) {
        const CUndo& undo = m_arUndo[u];
        const bool edgeGone = undo.m_nKind < -1 || undo.m_nKind >= m_arEdge.GetSize();
        const bool nodeGone = undo.m_nKind == -1 && undo.m_pNode && !listed.count(undo.m_pNode);
        if (edgeGone || nodeGone)
            return fail(IndexFault("撤销记录指向不存在的记录：", u));
    }
    return TRUE;
}
