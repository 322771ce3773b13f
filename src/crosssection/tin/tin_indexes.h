#pragma once
// The lookups that keep a terrain model's loading and queries from walking its lists: edges by
// their end vertices, vertices by plan position, triangles by plan cell. Each answers exactly
// what a walk over the list would.

#include "crosssection/tin/vertex.h"
#include "platform/carray.h"

#include <cmath>
#include <cstdint>
#include <vector>

class CEdge;
class CTin;

// The last live edge joining two vertices, in either direction. It follows edges appended
// since its last use by itself; Reset makes it start again from the first edge.
class CEdgeIndex {
public:
    void Reset();
    // Room for count edges at once, so that a load of known size is not rehashed as it grows.
    void Reserve(int count);
    int Find(const CArray<CEdge>& edges, int a, int b);
    // Starts the read of the slot where a search for a and b begins, so that a load can look
    // ahead instead of waiting on each search in turn.
    void Prefetch(int a, int b) const;
    // Forgets an edge about to die, which no earlier live edge joins the same vertices as.
    void Forget(const CArray<CEdge>& edges, int edge);

private:
    void Follow(const CArray<CEdge>& edges);
    void Insert(const CArray<CEdge>& edges, int edge);
    size_t Home(int a, int b) const;

    std::vector<int> m_slots;   // edge indices, -1 for an empty slot; linear probing
    int m_nIndexed = 0;         // edges looked at so far
    int m_nFilled = 0;
};

// The last vertex within 0.0001 of a plan position in x and in y. Cells of four times that size
// hold the vertices, so the 2 x 2 cells around a position hold every candidate. Follows appended
// vertices.
class CPointIndex {
public:
    static constexpr double kTolerance = 0.0001;

    void Reset();
    // Gives its room back; what is asked of it next indexes the vertices again.
    void Release() { *this = CPointIndex(); }
    // Room for count vertices at once, as for the edges.
    void Reserve(const CArray<CVertex>& vertices, int count);
    int FindLast(const CArray<CVertex>& vertices, double x, double y);
    // Starts reading the buckets FindLast will read for (x, y).
    void Prefetch(double x, double y) const;
    // Starts reading the first vertex of each of those buckets, once they have been read.
    void PrefetchVertices(const CArray<CVertex>& vertices, double x, double y) const;

private:
    void Follow(const CArray<CVertex>& vertices);
    void Rehash(const CArray<CVertex>& vertices, size_t buckets);
    void Insert(const CArray<CVertex>& vertices, int vertex);
    size_t Bucket(int64_t cellX, int64_t cellY) const;

    std::vector<int> m_head;    // per bucket the highest vertex in it, -1 for none
    std::vector<int> m_next;    // per vertex the next lower one in its bucket
    std::vector<int> m_far;     // vertices too far out for cells, in order
    int m_nIndexed = 0;
};

// A grid of cells over a plan extent, as square as the extent allows. Both cell numbers grow with
// the coordinate (a difference and a product by a positive number keep order under rounding), so a
// point inside a box lies in one of the cells of that box; coordinates beyond the extent fall in
// the border cells.
class CPlanCells {
public:
    // About count cells over the extent.
    void Fit(double minX, double minY, double maxX, double maxY, double count);
    // Inline, as a point location asks them at every query.
    int CellX(double x) const { return CellOf(x, m_dX0, m_dScaleX, m_nX); }
    int CellY(double y) const { return CellOf(y, m_dY0, m_dScaleY, m_nY); }
    size_t Cell(int cx, int cy) const { return static_cast<size_t>(cy) * m_nX + cx; }
    size_t Count() const { return static_cast<size_t>(m_nX) * m_nY; }
    // A box holding every point within the extent that falls in cell (cx, cy), wider than the cell
    // by more than the rounding of the cell numbers; false when the cells cannot say.
    bool Bounds(int cx, int cy, double& minX, double& minY, double& maxX, double& maxY) const;

private:
    static int CellOf(double v, double origin, double scale, int count)
    {
        const double t = (v - origin) * scale;
        if (!(t > 0.0))
            return 0;
        return t >= count ? count - 1 : static_cast<int>(t);
    }

    double m_dX0 = 0.0, m_dY0 = 0.0;
    double m_dScaleX = 0.0, m_dScaleY = 0.0;
    double m_dWidthX = 0.0, m_dWidthY = 0.0;   // of a cell; 0 with no scale
    int m_nX = 1, m_nY = 1;
};

// A list of items for each cell of a plan grid, where a cell is one cache line holding its first
// items: a query on a large model reads a cell's items at once, instead of first reading where
// they start. Longer lists lie in an overflow table.
class CCellLists {
public:
    // Cell c lists items[start[c]] up to items[start[c + 1]], in that order.
    void Take(const std::vector<size_t>& start, const std::vector<int>& items);
    int Count(size_t cell) const { return m_table[cell].count; }
    const int* Items(size_t cell) const
    {
        const Cell& c = m_table[cell];
        return c.count <= kHeld ? c.held : m_overflow.data() + c.held[0];
    }
    // Lists item last in cell, where the cell does not list it yet.
    void Add(size_t cell, int item);
    void Prefetch(size_t cell) const { __builtin_prefetch(&m_table[cell]); }

private:
    static constexpr int kHeld = 15;
    // More than kHeld items are listed in m_overflow from held[0] on, with room there for held[1].
    struct alignas(64) Cell {
        int count = 0;
        int held[kHeld] = {};
    };

    std::vector<Cell> m_table;
    std::vector<int> m_overflow;
};

// The triangles that may hold a point of each cell of a grid over the model, listed in node order:
// those whose bounding boxes meet the cell, less the clockwise ones the cell lies wholly outside.
// Triangles spread over many cells, or with corners no cell can hold, are tried for every query.
// A cell is one cache line at a place its plan position gives, listing its triangles, whose
// corners lie in one table: a query on a large model reads the cell and then its triangles all at
// once, instead of one read waiting for another.
class CTriangleLocator {
public:
    struct Triangle {
        CVertex corner[3];   // in the node's corner order
        int node = -1;
    };

    explicit CTriangleLocator(const CTin& tin);

    // The triangle of the lowest node for which inTriangle(triangle) holds, or null; only
    // triangles whose bounding boxes hold (x, y) are tried.
    template <class InTriangle>
    const Triangle* FindFirst(double x, double y, InTriangle inTriangle) const;

private:
    CPlanCells m_cells;
    CCellLists m_lists;
    std::vector<Triangle> m_triangles;   // in plan order, by the cell of each one's centre
    std::vector<int> m_everywhere;
};

template <class InTriangle>
const CTriangleLocator::Triangle* CTriangleLocator::FindFirst(double x, double y, InTriangle inTriangle) const
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return nullptr;
    const Triangle* found = nullptr;
    const size_t cell = m_cells.Cell(m_cells.CellX(x), m_cells.CellY(y));
    const int count = m_lists.Count(cell);
    const int* const held = m_lists.Items(cell);
    // The reads start together, before the first test waits on any of them.
    for (int i = 0; i < count; ++i) {
        const char* const at = reinterpret_cast<const char*>(&m_triangles[held[i]]);
        __builtin_prefetch(at);
        __builtin_prefetch(at + sizeof(Triangle) - 1);
    }
    for (int i = 0; i < count; ++i) {
        if (inTriangle(m_triangles[held[i]])) {
            found = &m_triangles[held[i]];
            break;
        }
    }
    for (const int i : m_everywhere) {
        if (found && m_triangles[i].node > found->node)
            break;
        if (inTriangle(m_triangles[i]))
            return &m_triangles[i];
    }
    return found;
}

// The edges whose bounding boxes meet each cell of a grid over the model, for picking an edge at a
// plan point. Edits keep it instead of dropping it: an edge listed where it no longer runs is
// refused by the caller's own test, and a flipped edge is listed again where it now runs.
class CEdgeGrid {
public:
    bool IsBuilt() const { return m_bBuilt; }
    void Reset();
    void Build(const CArray<CVertex>& vertices, const CArray<CEdge>& edges);
    // Lists the edge where it runs now.
    void List(const CArray<CVertex>& vertices, const CArray<CEdge>& edges, int edge);
    // Starts the reads of the cells an edge from a to b would be listed in.
    void PrefetchCells(const CVertex& a, const CVertex& b) const;
    // The edges listed in the cells that the square of half side reach around (x, y) meets,
    // ascending and each once; false when the square meets so many cells that a walk over all
    // edges costs less.
    bool Near(double x, double y, double reach, std::vector<int>& out) const;
    // The live edges whose ends are no vertices, ascending.
    const std::vector<int>& Unreadable() const { return m_unreadable; }

private:
    CPlanCells m_cells;
    CCellLists m_lists;
    std::vector<int> m_long;
    std::vector<int> m_unreadable;
    bool m_bBuilt = false;
};
