#include "crosssection/tin/tin_indexes.h"

#include "crosssection/tin/tin.h"
#include "crosssection/tin/predicates.h"
#include "platform/huge_pages.h"

#include <algorithm>
#include <utility>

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

void CEdgeIndex::Prefetch(int a, int b) const
{
    if (!m_slots.empty())
        __builtin_prefetch(&m_slots[Home(a, b)]);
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
    // Every lookup reads buckets at random.
    m_head.clear();
    ReserveHugePaged(m_head, buckets);
    m_head.assign(buckets, -1);
    m_far.clear();
    for (int i = 0; i < m_nIndexed; ++i)
        Insert(vertices, i);
}

void CPointIndex::Reserve(const CArray<CVertex>& vertices, int count)
{
    const size_t room = static_cast<size_t>(std::max(count, 0));
    if (m_next.capacity() < room) {
        std::vector<int> next;
        ReserveHugePaged(next, room);
        next.assign(m_next.begin(), m_next.end());
        m_next.swap(next);
    }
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

void CPointIndex::Prefetch(double x, double y) const
{
    if (m_head.empty() || !InCellRange(x) || !InCellRange(y))
        return;
    for (const double cx : {x - kMergeReach, x + kMergeReach})
        for (const double cy : {y - kMergeReach, y + kMergeReach})
            __builtin_prefetch(&m_head[Bucket(CellOf(cx), CellOf(cy))]);
}

void CPointIndex::PrefetchVertices(const CArray<CVertex>& vertices, double x, double y) const
{
    if (m_head.empty() || !InCellRange(x) || !InCellRange(y))
        return;
    for (const double cx : {x - kMergeReach, x + kMergeReach}) {
        for (const double cy : {y - kMergeReach, y + kMergeReach}) {
            // Only indexed vertices are listed, and those lie within the array.
            const int head = m_head[Bucket(CellOf(cx), CellOf(cy))];
            if (head >= 0)
                __builtin_prefetch(vertices.GetData() + head);
        }
    }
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

bool IsCellable(const TriangleBox& box)
{
    return std::isfinite(box.minX) && std::isfinite(box.minY) && std::isfinite(box.maxX)
           && std::isfinite(box.maxY) && box.maxX - box.minX < 1e300 && box.maxY - box.minY < 1e300;
}

// How many cells a box meets; more than most for a box that fits no cells.
long CellSpread(const CPlanCells& cells, const TriangleBox& box, long most)
{
    if (!IsCellable(box))
        return most + 1;
    return static_cast<long>(cells.CellX(box.maxX) - cells.CellX(box.minX) + 1)
           * (cells.CellY(box.maxY) - cells.CellY(box.minY) + 1);
}

template <class Visit>
void ForEachCell(const CPlanCells& cells, const TriangleBox& box, Visit visit)
{
    for (int cy = cells.CellY(box.minY); cy <= cells.CellY(box.maxY); ++cy)
        for (int cx = cells.CellX(box.minX); cx <= cells.CellX(box.maxX); ++cx)
            visit(cells.Cell(cx, cy));
}

// Lays cells over the items' boxes, about perCell items to a cell, and lists every item in the
// cells its box meets where meets(item) (cx, cy) holds, counting first and then placing, so that
// each cell lists its items in order. describe(i, item, box) gives item i and its box, or false for
// an item left out; an item whose box meets more than mostCells cells, or none, goes to wide.
template <class Item, class Describe, class Meets>
void ListInCells(int count, double perCell, long mostCells, Describe describe, Meets meets, CPlanCells& cells,
                 std::vector<size_t>& cellStart, std::vector<Item>& items, std::vector<Item>& wide)
{
    Item item{};
    TriangleBox box{};
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    double cellable = 0.0;
    for (int i = 0; i < count; ++i) {
        if (!describe(i, item, box) || !IsCellable(box))
            continue;
        cellable += 1.0;
        minX = std::min(minX, box.minX);
        minY = std::min(minY, box.minY);
        maxX = std::max(maxX, box.maxX);
        maxY = std::max(maxY, box.maxY);
    }
    if (cellable > 0.0)
        cells.Fit(minX, minY, maxX, maxY, cellable / perCell);
    const size_t cellCount = cells.Count();
    ReserveHugePaged(cellStart, cellCount + 1);
    cellStart.assign(cellCount + 1, 0);
    // Which cells of its box each item meets, a bit a cell in the box's order, found once for both
    // passes.
    static_assert(sizeof(uint64_t) * 8 >= 64);
    mostCells = std::min(mostCells, 64L);
    std::vector<uint64_t> met(static_cast<size_t>(count), 0);
    for (const bool place : {false, true}) {
        std::vector<size_t> fill;
        if (place) {
            for (size_t c = 0; c < cellCount; ++c)
                cellStart[c + 1] += cellStart[c];
            ReserveHugePaged(items, cellStart[cellCount]);
            items.resize(cellStart[cellCount]);
            fill.assign(cellStart.begin(), cellStart.end() - 1);
        }
        for (int i = 0; i < count; ++i) {
            if (!describe(i, item, box))
                continue;
            if (CellSpread(cells, box, mostCells) > mostCells) {
                if (place)
                    wide.push_back(item);
                continue;
            }
            uint64_t& bits = met[static_cast<size_t>(i)];
            if (!place) {
                const auto meetsCell = meets(item);
                int bit = 0;
                for (int cy = cells.CellY(box.minY); cy <= cells.CellY(box.maxY); ++cy)
                    for (int cx = cells.CellX(box.minX); cx <= cells.CellX(box.maxX); ++cx, ++bit)
                        if (meetsCell(cx, cy))
                            bits |= uint64_t{1} << bit;
            }
            int bit = 0;
            for (int cy = cells.CellY(box.minY); cy <= cells.CellY(box.maxY); ++cy) {
                for (int cx = cells.CellX(box.minX); cx <= cells.CellX(box.maxX); ++cx, ++bit) {
                    if (!(bits >> bit & 1))
                        continue;
                    const size_t cell = cells.Cell(cx, cy);
                    if (place)
                        items[fill[cell]++] = item;
                    else
                        ++cellStart[cell + 1];
                }
            }
        }
    }
}

// Which cells of its box may hold a point on or inside a triangle: all but those whose bounds lie
// wholly outside one of its sides, for a clockwise triangle. A cell holding a corner, or a box one
// cell across, needs no test. Each side is tried at the corner of the bounds that lies farthest
// inside it, the orientation being linear in the point; the signs are exact, so a point the cell
// holds is never refused by a triangle it is on.
class CellsOfTriangle {
public:
    CellsOfTriangle(const CTriangleLocator::Triangle& triangle, const CPlanCells& cells)
        : m_corner(triangle.corner), m_cells(cells)
    {
        for (int k = 0; k < 3; ++k) {
            m_cornerX[k] = cells.CellX(m_corner[k].x);
            m_cornerY[k] = cells.CellY(m_corner[k].y);
        }
        const auto [lowX, highX] = std::minmax({m_cornerX[0], m_cornerX[1], m_cornerX[2]});
        const auto [lowY, highY] = std::minmax({m_cornerY[0], m_cornerY[1], m_cornerY[2]});
        m_bTest = lowX < highX && lowY < highY
                  && OrientSign(m_corner[0].x, m_corner[0].y, m_corner[1].x, m_corner[1].y, m_corner[2].x,
                                m_corner[2].y)
                         < 0;
    }

    bool operator()(int cx, int cy) const
    {
        if (!m_bTest)
            return true;
        for (int k = 0; k < 3; ++k)
            if (m_cornerX[k] == cx && m_cornerY[k] == cy)
                return true;
        double minX = 0, minY = 0, maxX = 0, maxY = 0;
        if (!m_cells.Bounds(cx, cy, minX, minY, maxX, maxY))
            return true;
        for (int k = 0; k < 3; ++k) {
            const CVertex& p = m_corner[k];
            const CVertex& q = m_corner[(k + 1) % 3];
            // A difference of doubles has the sign of the exact difference.
            const double x = q.y - p.y < 0.0 ? minX : maxX;
            const double y = q.x - p.x > 0.0 ? minY : maxY;
            if (OrientSign(p.x, p.y, q.x, q.y, x, y) > 0)
                return false;
        }
        return true;
    }

private:
    const CVertex* m_corner;
    const CPlanCells& m_cells;
    int m_cornerX[3] = {}, m_cornerY[3] = {};
    bool m_bTest = false;
};

// Puts the triangles in the order of the cells their boxes' centres lie in, those that fit no cells
// last, keeping their order within a cell; the new place of each. The cells are taken a tile of
// kTile by kTile at a time: the triangles a cell lists are mostly its neighbours' across, which
// then lie side by side instead of a row of cells apart.
std::vector<int> PlanOrder(const CPlanCells& cells, std::vector<CTriangleLocator::Triangle>& triangles)
{
    constexpr size_t kTile = 4;
    const size_t count = triangles.size();
    const size_t tilesAcross = (static_cast<size_t>(cells.CellX(1e300)) + kTile) / kTile;
    const size_t tilesUp = (static_cast<size_t>(cells.CellY(1e300)) + kTile) / kTile;
    const size_t last = tilesAcross * tilesUp * kTile * kTile;
    std::vector<size_t> key(count);
    for (size_t i = 0; i < count; ++i) {
        const TriangleBox box = BoxOf(triangles[i]);
        if (!IsCellable(box)) {
            key[i] = last;
            continue;
        }
        const auto cx = static_cast<size_t>(cells.CellX(0.5 * (box.minX + box.maxX)));
        const auto cy = static_cast<size_t>(cells.CellY(0.5 * (box.minY + box.maxY)));
        key[i] = ((cy / kTile) * tilesAcross + cx / kTile) * kTile * kTile + (cy % kTile) * kTile + cx % kTile;
    }
    std::vector<int> start(last + 2, 0);
    for (const size_t k : key)
        ++start[k + 1];
    for (size_t k = 0; k <= last; ++k)
        start[k + 1] += start[k];
    std::vector<int> place(count);
    for (size_t i = 0; i < count; ++i)
        place[i] = start[key[i]]++;
    // In place, a cycle of the permutation at a time: a model's triangles are most of its bytes.
    std::vector<bool> moved(count, false);
    for (size_t i = 0; i < count; ++i) {
        if (moved[i])
            continue;
        CTriangleLocator::Triangle carried = triangles[i];
        for (auto at = static_cast<size_t>(place[i]);; at = static_cast<size_t>(place[at])) {
            std::swap(carried, triangles[at]);
            moved[at] = true;
            if (at == i)
                break;
        }
    }
    return place;
}

} // namespace

CTriangleLocator::CTriangleLocator(const CTin& tin)
{
    Triangle triangle;
    // Queries read these tables at random: huge pages spare them most page-table walks.
    ReserveHugePaged(m_triangles, static_cast<size_t>(tin.GetNodeCount()));
    for (int node = 0; node < tin.GetNodeCount(); ++node)
        if (TriangleOfNode(tin, node, triangle))
            m_triangles.push_back(triangle);
    // A triangle meeting more cells than this is tried for every query instead. A cell to a
    // triangle: few bounding boxes meet one cell, so a query tries few triangles, and each triangle
    // is listed in few cells.
    constexpr long kMostCells = 64;
    std::vector<size_t> cellStart;
    std::vector<int> listed;
    ListInCells(static_cast<int>(m_triangles.size()), 1.0, kMostCells,
                [this](int i, int& item, TriangleBox& box) {
                    item = i;
                    box = BoxOf(m_triangles[i]);
                    return true;
                },
                [this](int i) { return CellsOfTriangle(m_triangles[i], m_cells); }, m_cells, cellStart, listed,
                m_everywhere);
    // Listed in node order, renumbered in plan order: the triangles a cell lists then lie on few
    // lines side by side, where in node order each would be a read of its own.
    const std::vector<int> place = PlanOrder(m_cells, m_triangles);
    for (int& i : listed)
        i = place[i];
    for (int& i : m_everywhere)
        i = place[i];
    m_lists.Take(cellStart, listed);
}

void CCellLists::Take(const std::vector<size_t>& start, const std::vector<int>& items)
{
    const size_t cells = start.size() - 1;
    // Queries read the cells at random: huge pages spare them most page-table walks.
    ReserveHugePaged(m_table, cells);
    m_table.assign(cells, Cell());
    m_overflow.clear();
    for (size_t c = 0; c < cells; ++c) {
        Cell& cell = m_table[c];
        cell.count = static_cast<int>(start[c + 1] - start[c]);
        const auto first = items.begin() + static_cast<ptrdiff_t>(start[c]);
        if (cell.count > kHeld) {
            cell.held[0] = static_cast<int>(m_overflow.size());
            cell.held[1] = cell.count;
            m_overflow.insert(m_overflow.end(), first, first + cell.count);
        } else {
            std::copy(first, first + cell.count, cell.held);
        }
    }
}

void CCellLists::Add(size_t cell, int item)
{
    Cell& c = m_table[cell];
    const int* const listed = Items(cell);
    if (std::find(listed, listed + c.count, item) != listed + c.count)
        return;
    if (c.count < kHeld) {
        c.held[c.count++] = item;
        return;
    }
    // A full list moves to the end of the overflow with room for as many again, so that a cell
    // listed edit after edit moves a few times, not at every edit.
    if (c.count == kHeld || c.count == c.held[1]) {
        const auto at = static_cast<ptrdiff_t>(m_overflow.size());
        m_overflow.resize(m_overflow.size() + 2 * static_cast<size_t>(c.count));
        const int* const from = c.count == kHeld ? c.held : m_overflow.data() + c.held[0];
        std::copy(from, from + c.count, m_overflow.begin() + at);
        c.held[0] = static_cast<int>(at);
        c.held[1] = 2 * c.count;
    }
    m_overflow[static_cast<size_t>(c.held[0] + c.count++)] = item;
}

void CPlanCells::Fit(double minX, double minY, double maxX, double maxY, double count)
{
    const double cells = std::max(1.0, count);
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
    m_dWidthX = m_dScaleX > 0.0 ? 1.0 / m_dScaleX : 0.0;
    m_dWidthY = m_dScaleY > 0.0 ? 1.0 / m_dScaleY : 0.0;
}

bool CPlanCells::Bounds(int cx, int cy, double& minX, double& minY, double& maxX, double& maxY) const
{
    if (!(m_dWidthX > 0.0) || !(m_dWidthY > 0.0))
        return false;
    // A point falls in a cell by two roundings of a few parts in 1e16 each; the margin holds them
    // many times over.
    const auto widen = [](double origin, double width, int c, double& low, double& high) {
        low = origin + c * width;
        high = low + width;
        const double margin = 1e-3 * width + 1e-12 * (std::fabs(low) + std::fabs(high));
        low -= margin;
        high += margin;
    };
    widen(m_dX0, m_dWidthX, cx, minX, maxX);
    widen(m_dY0, m_dWidthY, cy, minY, maxY);
    return std::isfinite(minX) && std::isfinite(maxX) && std::isfinite(minY) && std::isfinite(maxY);
}

namespace {

// An edge meeting more cells than this, or one with no finite box, is tried for every pick.
constexpr long kEdgeMostCells = 16;
// A pick square meeting more cells than this walks all edges instead.
constexpr long kPickMostCells = 256;

TriangleBox SegmentBox(const CVertex& a, const CVertex& b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

TriangleBox EdgeBox(const CArray<CVertex>& vertices, const CEdge& edge)
{
    return SegmentBox(vertices[edge.a], vertices[edge.b]);
}

bool IsReadable(const CArray<CVertex>& vertices, const CEdge& edge)
{
    return edge.a < vertices.GetSize() && edge.b >= 0 && edge.b < vertices.GetSize();
}

} // namespace

void CEdgeGrid::Reset()
{
    // Called for every triangle a load links: only a built grid has anything to drop.
    if (m_bBuilt)
        *this = CEdgeGrid();
}

void CEdgeGrid::Build(const CArray<CVertex>& vertices, const CArray<CEdge>& edges)
{
    Reset();
    m_bBuilt = true;
    for (int e = 0; e < edges.GetSize(); ++e)
        if (!edges[e].IsDead() && !IsReadable(vertices, edges[e]))
            m_unreadable.push_back(e);
    // A cell to two edges: a pick tries a handful of edges.
    std::vector<size_t> cellStart;
    std::vector<int> items;
    ListInCells(edges.GetSize(), 2.0, kEdgeMostCells,
                [&](int e, int& item, TriangleBox& box) {
                    if (edges[e].IsDead() || !IsReadable(vertices, edges[e]))
                        return false;
                    item = e;
                    box = EdgeBox(vertices, edges[e]);
                    return true;
                },
                [](int) { return [](int, int) { return true; }; }, m_cells, cellStart, items, m_long);
    m_lists.Take(cellStart, items);
}

void CEdgeGrid::List(const CArray<CVertex>& vertices, const CArray<CEdge>& edges, int e)
{
    const CEdge& edge = edges[e];
    if (!m_bBuilt || edge.IsDead() || !IsReadable(vertices, edge))
        return;
    const TriangleBox box = EdgeBox(vertices, edge);
    if (CellSpread(m_cells, box, kEdgeMostCells) > kEdgeMostCells)
        m_long.push_back(e);
    else
        ForEachCell(m_cells, box, [&](size_t cell) { m_lists.Add(cell, e); });
}

void CEdgeGrid::PrefetchCells(const CVertex& a, const CVertex& b) const
{
    const TriangleBox box = SegmentBox(a, b);
    if (m_bBuilt && CellSpread(m_cells, box, kEdgeMostCells) <= kEdgeMostCells)
        ForEachCell(m_cells, box, [&](size_t cell) { m_lists.Prefetch(cell); });
}

bool CEdgeGrid::Near(double x, double y, double reach, std::vector<int>& out) const
{
    out.clear();
    const TriangleBox box = {x - reach, y - reach, x + reach, y + reach};
    if (CellSpread(m_cells, box, kPickMostCells) > kPickMostCells)
        return false;
    ForEachCell(m_cells, box, [&](size_t cell) {
        const int* const listed = m_lists.Items(cell);
        out.insert(out.end(), listed, listed + m_lists.Count(cell));
    });
    out.insert(out.end(), m_long.begin(), m_long.end());
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return true;
}
