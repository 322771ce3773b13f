#include "crosssection/tin/tin_indexes.h"

#include "crosssection/tin/tin.h"
#include "platform/huge_pages.h"

#include <algorithm>

namespace {

constexpr uint64_t kGoldenRatio = 0x9E3779B97F4A7C15ULL;

// The size of a table of at least twice count slots, and never fewer than 16.
size_t SlotsFor(size_t count)
{
    size_t capacity = 16;
    while (capacity < 2 * count)
        capacity *= 2;
    return capacity;
}

size_t SpreadBits(uint64_t key, size_t capacity)
{
    return static_cast<size_t>((key * kGoldenRatio) >> 32) & (capacity - 1);
}

// Beyond this, 0.0001 is below the spacing of doubles near a coordinate, and a cell number's
// rounding could skip a neighbouring cell.
constexpr double kCellRange = 4294967296.0;   // 2^32

bool InCellRange(double v)
{
    return std::fabs(v) < kCellRange;
}

// A window of the tolerance plus this on either side of a position holds every vertex within the
// tolerance even after rounding. Cells twice as wide as the window keep it within 2 x 2 cells, and
// within one cell half the time each way.
constexpr double kMergeReach = CPointIndex::kTolerance + 1e-6;
constexpr double kCellSize = 4 * kMergeReach;

int64_t CellOf(double v)
{
    return static_cast<int64_t>(std::floor(v / kCellSize));
}

} // namespace

void CEdgeIndex::Reset()
{
    m_slots.clear();
    m_nIndexed = 0;
    m_nFilled = 0;
}

size_t CEdgeIndex::Home(int a, int b) const
{
    const auto lo = static_cast<uint32_t>(std::min(a, b));
    const auto hi = static_cast<uint32_t>(std::max(a, b));
    return SpreadBits((static_cast<uint64_t>(lo) << 32) | hi, m_slots.size());
}

void CEdgeIndex::Insert(const CArray<CEdge>& edges, int edge)
{
    const CEdge& record = edges[edge];
    if (record.IsDead())
        return;
    const size_t mask = m_slots.size() - 1;
    for (size_t slot = Home(record.a, record.b);; slot = (slot + 1) & mask) {
        const int held = m_slots[slot];
        if (held < 0) {
            m_slots[slot] = edge;
            ++m_nFilled;
            return;
        }
        const CEdge& other = edges[held];
        if ((other.a == record.a && other.b == record.b) || (other.a == record.b && other.b == record.a)) {
            m_slots[slot] = edge;   // the later edge is the one a backward search meets first
            return;
        }
    }
}

void CEdgeIndex::Reserve(int count)
{
    if (m_slots.size() < 2 * static_cast<size_t>(std::max(count, 0)) || m_slots.empty()) {
        m_slots.assign(SlotsFor(static_cast<size_t>(std::max(count, 0))), -1);
        m_nFilled = 0;
        m_nIndexed = 0;
    }
}

void CEdgeIndex::Follow(const CArray<CEdge>& edges)
{
    const int count = edges.GetSize();
    if (m_nIndexed == count)
        return;
    Reserve(count);
    for (; m_nIndexed < count; ++m_nIndexed)
        Insert(edges, m_nIndexed);
}

int CEdgeIndex::Find(const CArray<CEdge>& edges, int a, int b)
{
    Follow(edges);
    if (m_slots.empty())
        return -1;
    const size_t mask = m_slots.size() - 1;
    for (size_t slot = Home(a, b);; slot = (slot + 1) & mask) {
        const int held = m_slots[slot];
        if (held < 0)
            return -1;
        const CEdge& edge = edges[held];
        if ((edge.a == a && edge.b == b) || (edge.a == b && edge.b == a))
            return held;
    }
}

void CEdgeIndex::Forget(const CArray<CEdge>& edges, int edge)
{
    Follow(edges);
    const CEdge& record = edges[edge];
    if (m_slots.empty() || record.IsDead())
        return;
    const size_t mask = m_slots.size() - 1;
    size_t hole = Home(record.a, record.b);
    while (m_slots[hole] != edge) {
        if (m_slots[hole] < 0)
            return;
        hole = (hole + 1) & mask;
    }
    // Moves later entries of the probe run back over the hole, so that no run is broken.
    for (size_t slot = (hole + 1) & mask; m_slots[slot] >= 0; slot = (slot + 1) & mask) {
        const CEdge& moved = edges[m_slots[slot]];
        const size_t home = Home(moved.a, moved.b);
        const bool homeAfterHole = hole <= slot ? (home > hole && home <= slot) : (home > hole || home <= slot);
        if (!homeAfterHole) {
            m_slots[hole] = m_slots[slot];
            hole = slot;
        }
    }
    m_slots[hole] = -1;
    --m_nFilled;
}

void CPointIndex::Reset()
{
    m_head.clear();
    m_next.clear();
    m_far.clear();
    m_nIndexed = 0;
}

size_t CPointIndex::Bucket(int64_t cellX, int64_t cellY) const
{
    const uint64_t key = static_cast<uint64_t>(cellX) * 0xD6E8FEB86659FD93ULL ^ static_cast<uint64_t>(cellY);
    return SpreadBits(key, m_head.size());
}

void CPointIndex::Insert(const CArray<CVertex>& vertices, int vertex)
{
    const CVertex& v = vertices[vertex];
    if (std::isnan(v.x) || std::isnan(v.y))
        return;   // never within any distance of anything
    if (!InCellRange(v.x) || !InCellRange(v.y)) {
        m_far.push_back(vertex);
        return;
    }
    const size_t bucket = Bucket(CellOf(v.x), CellOf(v.y));
    m_next[vertex] = m_head[bucket];
    m_head[bucket] = vertex;
}

void CPointIndex::Rehash(const CArray<CVertex>& vertices, size_t buckets)
{
    m_head.assign(buckets, -1);
    m_far.clear();
    for (int i = 0; i < m_nIndexed; ++i)
        Insert(vertices, i);
}

void CPointIndex::Reserve(const CArray<CVertex>& vertices, int count)
{
    const size_t room = static_cast<size_t>(std::max(count, 0));
    m_next.reserve(room);
    if (m_head.size() < room)
        Rehash(vertices, SlotsFor(room));
}

void CPointIndex::Follow(const CArray<CVertex>& vertices)
{
    const int count = vertices.GetSize();
    if (m_nIndexed == count)
        return;
    m_next.resize(static_cast<size_t>(count), -1);
    Reserve(vertices, count);
    for (; m_nIndexed < count; ++m_nIndexed)
        Insert(vertices, m_nIndexed);
}

int CPointIndex::FindLast(const CArray<CVertex>& vertices, double x, double y)
{
    Follow(vertices);
    const auto near = [&](int i) {
        const CVertex& v = vertices[i];
        return std::fabs(x - v.x) < kTolerance && std::fabs(y - v.y) < kTolerance;
    };
    int found = -1;
    for (auto it = m_far.rbegin(); it != m_far.rend(); ++it) {
        if (near(*it)) {
            found = *it;
            break;
        }
    }
    if (m_head.empty() || !std::isfinite(x) || !std::isfinite(y))
        return found;
    const double lowX = std::max(x - kMergeReach, -kCellRange), highX = std::min(x + kMergeReach, kCellRange);
    const double lowY = std::max(y - kMergeReach, -kCellRange), highY = std::min(y + kMergeReach, kCellRange);
    if (lowX > highX || lowY > highY)
        return found;
    for (int64_t cx = CellOf(lowX); cx <= CellOf(highX); ++cx) {
        for (int64_t cy = CellOf(lowY); cy <= CellOf(highY); ++cy) {
            // Buckets list their vertices from the highest down.
            for (int i = m_head[Bucket(cx, cy)]; i > found; i = m_next[i]) {
                if (near(i)) {
                    found = i;
                    break;
                }
            }
        }
    }
    return found;
}

namespace {

struct TriangleBox {
    double minX, minY, maxX, maxY;
};

// A node's triangle with its corners; false for a node that locates nothing (no triangle, or a
// corner out of range).
bool TriangleOfNode(const CTin& tin, int node, CTriangleLocator::Triangle& triangle)
{
    const CTin::CNode* n = tin.GetNode(node);
    if (!n || !n->m_pTriangle)
        return false;
    const CArray<CVertex>& vertices = tin.GetPoints();
    for (int k = 0; k < 3; ++k) {
        const int p = n->m_pTriangle->Point(k);
        if (p < 0 || p >= vertices.GetSize())
            return false;
        triangle.corner[k] = vertices[p];
    }
    triangle.node = node;
    return true;
}

TriangleBox BoxOf(const CTriangleLocator::Triangle& triangle)
{
    TriangleBox box = {1e300, 1e300, -1e300, -1e300};
    for (const CVertex& v : triangle.corner) {
        box.minX = std::min(box.minX, v.x);
        box.minY = std::min(box.minY, v.y);
        box.maxX = std::max(box.maxX, v.x);
        box.maxY = std::max(box.maxY, v.y);
    }
    return box;
}

// A query on a large model reads its cell at random: huge pages spare it most page-table walks.
template <class T>
void ReserveHugePaged(std::vector<T>& table, size_t count)
{
    table.reserve(count);
    AdviseHugePages(table.data(), count * sizeof(T));
}

bool IsCellable(const TriangleBox& box)
{
    return std::isfinite(box.minX) && std::isfinite(box.minY) && std::isfinite(box.maxX)
           && std::isfinite(box.maxY) && box.maxX - box.minX < 1e300 && box.maxY - box.minY < 1e300;
}

} // namespace

CTriangleLocator::CTriangleLocator(const CTin& tin)
{
    // A triangle meeting more cells than this is tried for every query instead.
    constexpr long kMostCells = 64;
    const int nodeCount = tin.GetNodeCount();
    Triangle triangle;
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    double cellable = 0.0;
    for (int i = 0; i < nodeCount; ++i) {
        if (!TriangleOfNode(tin, i, triangle))
            continue;
        const TriangleBox box = BoxOf(triangle);
        if (!IsCellable(box))
            continue;
        cellable += 1.0;
        minX = std::min(minX, box.minX);
        minY = std::min(minY, box.minY);
        maxX = std::max(maxX, box.maxX);
        maxY = std::max(maxY, box.maxY);
    }
    if (cellable > 0.0) {
        // A cell to a triangle, the cells as square as the extent allows: few bounding boxes meet
        // one cell, so a query tries few triangles, and each triangle is copied into few cells.
        const double cells = std::max(1.0, cellable);
        const double width = maxX - minX, height = maxY - minY;
        double nx = 1.0, ny = 1.0;
        if (width > 0.0 && height > 0.0) {
            nx = std::clamp(std::round(std::sqrt(cells * width / height)), 1.0, cells);
            ny = std::clamp(std::round(cells / nx), 1.0, cells);
        } else if (width > 0.0) {
            nx = cells;
        } else if (height > 0.0) {
            ny = cells;
        }
        m_nX = static_cast<int>(nx);
        m_nY = static_cast<int>(ny);
        m_dX0 = minX;
        m_dY0 = minY;
        m_dScaleX = width > 0.0 ? m_nX / width : 0.0;
        m_dScaleY = height > 0.0 ? m_nY / height : 0.0;
        if (!std::isfinite(m_dScaleX) || !std::isfinite(m_dScaleY)) {
            m_nX = m_nY = 1;
            m_dScaleX = m_dScaleY = 0.0;
        }
    }
    const size_t cellCount = static_cast<size_t>(m_nX) * m_nY;
    ReserveHugePaged(m_cellStart, cellCount + 1);
    m_cellStart.assign(cellCount + 1, 0);
    // Counts, then places; nodes are taken in order, so every cell lists its triangles in order.
    for (const bool place : {false, true}) {
        std::vector<size_t> fill;
        if (place) {
            for (size_t c = 0; c < cellCount; ++c)
                m_cellStart[c + 1] += m_cellStart[c];
            ReserveHugePaged(m_items, m_cellStart[cellCount]);
            m_items.resize(m_cellStart[cellCount]);
            fill.assign(m_cellStart.begin(), m_cellStart.end() - 1);
        }
        for (int i = 0; i < nodeCount; ++i) {
            if (!TriangleOfNode(tin, i, triangle))
                continue;
            const TriangleBox box = BoxOf(triangle);
            const long spread = IsCellable(box) ? static_cast<long>(CellX(box.maxX) - CellX(box.minX) + 1)
                                                      * (CellY(box.maxY) - CellY(box.minY) + 1)
                                                : kMostCells + 1;
            if (spread > kMostCells) {
                if (place)
                    m_everywhere.push_back(triangle);
                continue;
            }
            for (int cy = CellY(box.minY); cy <= CellY(box.maxY); ++cy) {
                for (int cx = CellX(box.minX); cx <= CellX(box.maxX); ++cx) {
                    const size_t cell = static_cast<size_t>(cy) * m_nX + cx;
                    if (place)
                        m_items[fill[cell]++] = triangle;
                    else
                        ++m_cellStart[cell + 1];
                }
            }
        }
    }
}

// Both cell numbers grow with the coordinate (a difference and a product by a positive number
// keep order under rounding), so a point inside a triangle lies in one of the cells of its box.
int CTriangleLocator::CellX(double x) const
{
    const double t = (x - m_dX0) * m_dScaleX;
    if (!(t > 0.0))
        return 0;
    return t >= m_nX ? m_nX - 1 : static_cast<int>(t);
}

int CTriangleLocator::CellY(double y) const
{
    const double t = (y - m_dY0) * m_dScaleY;
    if (!(t > 0.0))
        return 0;
    return t >= m_nY ? m_nY - 1 : static_cast<int>(t);
}
