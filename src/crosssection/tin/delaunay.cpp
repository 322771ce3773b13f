#include "crosssection/tin/delaunay.h"

#include "crosssection/tin/predicates.h"
#include "platform/huge_pages.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <tuple>
#include <utility>

namespace {

// The corner every ghost triangle shares: it stands beyond each hull edge, so that a point outside
// the hull finds a triangle to conflict with, just as one inside does.
constexpr int kInfinite = -1;
// Below this many points a round is not halved again.
constexpr size_t kSmallestRound = 64;
constexpr uint64_t kOrderSeed = 0x7465727261696eULL;

uint64_t HilbertIndex(uint32_t x, uint32_t y)
{
    constexpr uint32_t side = 1u << 16;
    uint64_t index = 0;
    for (uint32_t s = side / 2; s > 0; s /= 2) {
        const uint32_t rx = (x & s) ? 1 : 0;
        const uint32_t ry = (y & s) ? 1 : 0;
        index += static_cast<uint64_t>(s) * s * ((3 * rx) ^ ry);
        // In the lower half, turned over (side - 1 - v, by a mask as v < side) on the right and
        // mirrored; by masks, as the halves come at random and a branch would guess wrong.
        const uint32_t turn = (0u - (rx & (ry ^ 1u))) & (side - 1);
        x ^= turn;
        y ^= turn;
        const uint32_t mirror = (0u - (ry ^ 1u)) & (x ^ y);
        x ^= mirror;
        y ^= mirror;
    }
    return index;
}

// Sorts distinct keys whose bits lie below lowBits and from bit 32 up, a digit at a time from the
// lowest: the work grows as the keys do, where a comparison sort's grows faster.
void RadixSort(uint64_t* keys, size_t count, int lowBits, std::vector<uint64_t>& scratch)
{
    constexpr int kDigit = 11;
    std::vector<std::pair<int, int>> digits;   // shift and width
    for (int shift = 0; shift < lowBits; shift += kDigit)
        digits.emplace_back(shift, std::min(kDigit, lowBits - shift));
    for (int shift = 32; shift < 64; shift += kDigit)
        digits.emplace_back(shift, std::min(kDigit, 64 - shift));
    scratch.resize(count);
    uint64_t* from = keys;
    uint64_t* to = scratch.data();
    std::vector<size_t> start(size_t{1} << kDigit);
    for (const auto& [shift, width] : digits) {
        const uint64_t mask = (uint64_t{1} << width) - 1;
        std::fill(start.begin(), start.end(), 0);
        for (size_t i = 0; i < count; ++i)
            ++start[(from[i] >> shift) & mask];
        size_t sum = 0;
        for (size_t& s : start)
            sum += std::exchange(s, sum);
        for (size_t i = 0; i < count; ++i)
            to[start[(from[i] >> shift) & mask]++] = from[i];
        std::swap(from, to);
    }
    if (from != keys)
        std::copy(from, from + count, keys);
}

// Random rounds, each half the size of the next and sorted along a Hilbert curve: neighbours in
// the order are near in plan, so the walk to each point is short, while the rounds keep any one
// insertion from undoing much of the work before it.
std::vector<uint64_t> InsertionOrder(const std::vector<CPlanPoint>& points)
{
    double minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (const CPlanPoint& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const double span = std::max(maxX - minX, maxY - minY);
    const double scale = span > 0.0 ? 65535.0 / span : 0.0;
    // The curve's index above, the point's own below: sorting the numbers sorts along the curve.
    std::vector<uint64_t> order;
    ReserveHugePaged(order, points.size());
    order.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const auto cellX = static_cast<uint32_t>((points[i].x - minX) * scale);
        const auto cellY = static_cast<uint32_t>((points[i].y - minY) * scale);
        order[i] = HilbertIndex(cellX, cellY) << 32 | i;
    }
    // The swaps reach all over the keys: each partner is drawn some swaps ahead and asked for then,
    // so that the reads overlap. The draws come in the same sequence either way.
    std::mt19937_64 random(kOrderSeed);
    constexpr size_t kAhead = 8;
    size_t partner[kAhead] = {};
    size_t drawn = order.size() - 1;
    const auto draw = [&] {
        const size_t j = random() % (drawn + 1);
        partner[drawn % kAhead] = j;
        __builtin_prefetch(&order[j]);
        --drawn;
    };
    for (size_t k = 0; k < kAhead && drawn > 0; ++k)
        draw();
    for (size_t i = order.size() - 1; i > 0; --i) {
        const size_t j = partner[i % kAhead];
        if (drawn > 0)
            draw();
        std::swap(order[i], order[j]);
    }
    int indexBits = 1;
    while ((size_t{1} << indexBits) < order.size())
        ++indexBits;
    constexpr size_t kRadixRound = 1 << 14;
    std::vector<uint64_t> scratch;
    for (size_t end = order.size(); end > 0;) {
        const size_t begin = end > kSmallestRound ? end / 2 : 0;
        if (end - begin >= kRadixRound)
            RadixSort(order.data() + begin, end - begin, indexBits, scratch);
        else
            std::sort(order.begin() + static_cast<ptrdiff_t>(begin), order.begin() + static_cast<ptrdiff_t>(end));
        end = begin;
    }
    return order;
}

// Bowyer-Watson insertion over triangles held counter-clockwise in flat arrays, with ghost
// triangles (corner 2 infinite) closing the hull. Every insertion replaces the triangles whose
// circles hold the new point strictly by a fan around it; the fan has two triangles more than the
// cavity, so the cavity's slots are used again and slots are never left empty.
class Triangulator {
public:
    explicit Triangulator(const std::vector<CPlanPoint>& points) : m_input(points) {}

    bool Run(CTriangleMesh& mesh);

private:
    struct CavityEdge {
        int from;
        int to;
        int outside;
    };

    bool IsGhost(int t) const { return m_slot[t].corners[2] == kInfinite; }
    int Corner(int t, int k) const { return m_slot[t].corners[k]; }
    // The side of t running from a to b, which t has.
    int SideOf(int t, int a, int b) const;
    int OrientOf(int a, int b, const CPlanPoint& p) const;
    bool InConflict(int t, const CPlanPoint& p) const;
    // A triangle in conflict with the point, or -1 when the point is a corner already.
    int Locate(const CPlanPoint& p) const;
    void SetCorners(int t, int a, int b, int c);
    int NewSlot();
    bool Start(size_t& second, size_t& third);
    void Insert(int point);
    void Export(CTriangleMesh& mesh);

    const std::vector<CPlanPoint>& m_input;
    // The points in the order they go in, so that the points a walk and a cavity touch lie close
    // together in memory too; their places in the input.
    std::vector<CPlanPoint> m_points;
    std::vector<int> m_inputIndex;
    // Counter-clockwise here, their corners in insertion order and their neighbours slots; laid out
    // as the mesh's triangles, so that the mesh is made in their room.
    using Slot = CMeshTriangle;
    std::vector<Slot> m_slot;
    std::vector<uint32_t> m_mark;
    uint32_t m_stamp = 0;
    int m_nSlots = 0;
    int m_last = 0;
    std::vector<int> m_cavity;
    std::vector<CavityEdge> m_edges;
};

int Triangulator::SideOf(int t, int a, int b) const
{
    // Only sides of t are asked for: when the first two are not it, the third is, and no index
    // falls outside the triangle's three.
    for (int k = 0; k < 2; ++k)
        if (Corner(t, k) == a && Corner(t, k + 1) == b)
            return k;
    return 2;
}

int Triangulator::OrientOf(int a, int b, const CPlanPoint& p) const
{
    const CPlanPoint& pa = m_points[a];
    const CPlanPoint& pb = m_points[b];
    return OrientSign(pa.x, pa.y, pb.x, pb.y, p.x, p.y);
}

bool Triangulator::InConflict(int t, const CPlanPoint& p) const
{
    const int a = Corner(t, 0), b = Corner(t, 1);
    if (IsGhost(t)) {
        // Beyond the hull edge a->b, or on the edge between its ends.
        const int side = OrientOf(a, b, p);
        if (side != 0)
            return side > 0;
        const CPlanPoint& pa = m_points[a];
        const CPlanPoint& pb = m_points[b];
        if (pa.x != pb.x)
            return std::min(pa.x, pb.x) < p.x && p.x < std::max(pa.x, pb.x);
        return std::min(pa.y, pb.y) < p.y && p.y < std::max(pa.y, pb.y);
    }
    const CPlanPoint& pa = m_points[a];
    const CPlanPoint& pb = m_points[b];
    const CPlanPoint& pc = m_points[Corner(t, 2)];
    return InCircleSign(pa.x, pa.y, pb.x, pb.y, pc.x, pc.y, p.x, p.y) > 0;
}

int Triangulator::Locate(const CPlanPoint& p) const
{
    // A walk that crosses each side the point lies strictly beyond; on a Delaunay triangulation
    // it cannot circle. It ends in a triangle that holds the point or in the ghost of a hull edge
    // the point lies beyond.
    int t = m_last;
    if (IsGhost(t))
        t = m_slot[t].neighbours[0];
    for (;;) {
        if (IsGhost(t))
            return t;
        int beyond = -1;
        for (int k = 0; k < 3 && beyond < 0; ++k)
            if (OrientOf(Corner(t, k), Corner(t, (k + 1) % 3), p) < 0)
                beyond = k;
        if (beyond < 0)
            break;
        t = m_slot[t].neighbours[beyond];
    }
    for (int k = 0; k < 3; ++k) {
        const CPlanPoint& corner = m_points[Corner(t, k)];
        if (corner.x == p.x && corner.y == p.y)
            return -1;
    }
    return t;
}

void Triangulator::SetCorners(int t, int a, int b, int c)
{
    // Turned so that a ghost's infinite corner comes last.
    if (a == kInfinite)
        std::tie(a, b, c) = std::make_tuple(b, c, a);
    else if (b == kInfinite)
        std::tie(a, b, c) = std::make_tuple(c, a, b);
    m_slot[t].corners[0] = a;
    m_slot[t].corners[1] = b;
    m_slot[t].corners[2] = c;
}

int Triangulator::NewSlot()
{
    // The arrays are sized for every slot a triangulation can need, 2 n - 2.
    return m_nSlots++;
}

bool Triangulator::Start(size_t& second, size_t& third)
{
    // The first point, the next at another place, and the next off their line.
    const int a = 0;
    for (second = 1; second < m_points.size(); ++second)
        if (m_points[second].x != m_points[0].x || m_points[second].y != m_points[0].y)
            break;
    const int b = static_cast<int>(second);
    for (third = second + 1; third < m_points.size(); ++third) {
        const int c = static_cast<int>(third);
        const int turn = OrientOf(a, b, m_points[c]);
        if (turn == 0)
            continue;
        const int solid = NewSlot();
        const int ghosts[3] = {NewSlot(), NewSlot(), NewSlot()};
        const int ring[3] = {a, turn > 0 ? b : c, turn > 0 ? c : b};
        SetCorners(solid, ring[0], ring[1], ring[2]);
        for (int k = 0; k < 3; ++k) {
            // Ghost k lies beyond side k of the solid triangle; ghost k + 1 follows it round.
            SetCorners(ghosts[k], ring[(k + 1) % 3], ring[k], kInfinite);
            m_slot[solid].neighbours[k] = ghosts[k];
            m_slot[ghosts[k]].neighbours[0] = solid;
            m_slot[ghosts[k]].neighbours[1] = ghosts[(k + 2) % 3];
            m_slot[ghosts[k]].neighbours[2] = ghosts[(k + 1) % 3];
        }
        m_last = solid;
        return true;
    }
    return false;
}

void Triangulator::Insert(int point)
{
    const CPlanPoint& p = m_points[point];
    const int start = Locate(p);
    if (start < 0)
        return;
    m_stamp += 2;
    const uint32_t inside = m_stamp, outside = m_stamp + 1;
    m_cavity.clear();
    m_edges.clear();
    m_cavity.push_back(start);
    m_mark[start] = inside;
    for (size_t i = 0; i < m_cavity.size(); ++i) {
        const int t = m_cavity[i];
        for (int k = 0; k < 3; ++k) {
            const int n = m_slot[t].neighbours[k];
            if (m_mark[n] == inside)
                continue;
            if (m_mark[n] != outside && InConflict(n, p)) {
                m_mark[n] = inside;
                m_cavity.push_back(n);
                continue;
            }
            m_mark[n] = outside;
            m_edges.push_back({Corner(t, k), Corner(t, (k + 1) % 3), n});
        }
    }
    // The cavity is a star around the point: one new triangle on each of its edges.
    std::vector<int>& newSlots = m_cavity;
    while (newSlots.size() < m_edges.size())
        newSlots.push_back(NewSlot());
    for (size_t i = 0; i < m_edges.size(); ++i)
        SetCorners(newSlots[i], m_edges[i].from, m_edges[i].to, point);
    for (size_t i = 0; i < m_edges.size(); ++i) {
        const CavityEdge& edge = m_edges[i];
        const int t = newSlots[i];
        m_slot[t].neighbours[SideOf(t, edge.from, edge.to)] = edge.outside;
        m_slot[edge.outside].neighbours[SideOf(edge.outside, edge.to, edge.from)] = t;
        for (size_t j = 0; j < m_edges.size(); ++j) {
            if (m_edges[j].from == edge.to)
                m_slot[t].neighbours[SideOf(t, edge.to, point)] = newSlots[j];
            if (m_edges[j].to == edge.from)
                m_slot[t].neighbours[SideOf(t, point, edge.from)] = newSlots[j];
        }
        if (!IsGhost(t))
            m_last = t;
    }
}

void Triangulator::Export(CTriangleMesh& mesh)
{
    // Solid triangles in slot order, numbered first.
    int count = 0;
    for (int t = 0; t < m_nSlots; ++t)
        m_mark[t] = IsGhost(t) ? UINT32_MAX : static_cast<uint32_t>(count++);
    const auto place = [this](int t) { return m_mark[t] == UINT32_MAX ? -1 : static_cast<int>(m_mark[t]); };
    // A triangle's neighbours and corners lie anywhere in their arrays: those of a triangle some
    // slots ahead are asked for early, so that the reads overlap.
    constexpr int kAhead = 16;
    for (int t = 0; t < m_nSlots; ++t) {
        if (t + kAhead < m_nSlots) {
            const Slot& ahead = m_slot[t + kAhead];
            for (int k = 0; k < 3; ++k) {
                __builtin_prefetch(&m_mark[ahead.neighbours[k]]);
                if (ahead.corners[k] != kInfinite)
                    __builtin_prefetch(&m_inputIndex[ahead.corners[k]]);
            }
        }
        const int to = place(t);
        if (to < 0)
            continue;
        // Clockwise: corners 0, 2, 1, whose sides are the counter-clockwise sides 2, 1 and 0. A
        // triangle's number is at most its slot's, so it goes over this slot or one read already.
        const Slot slot = m_slot[t];
        for (int k = 0; k < 3; ++k) {
            m_slot[to].corners[k] = m_inputIndex[slot.corners[(3 - k) % 3]];
            m_slot[to].neighbours[k] = place(slot.neighbours[2 - k]);
        }
    }
    m_slot.resize(static_cast<size_t>(count));
    mesh.triangles = std::move(m_slot);
}

bool Triangulator::Run(CTriangleMesh& mesh)
{
    if (m_input.size() < 3)
        return false;
    {
        const std::vector<uint64_t> order = InsertionOrder(m_input);
        ReserveHugePaged(m_points, order.size());
        ReserveHugePaged(m_inputIndex, order.size());
        m_points.resize(order.size());
        m_inputIndex.resize(order.size());
        // The input's order has nothing to do with the curve's: a point some places ahead is asked
        // for early, so that the reads overlap.
        constexpr size_t kAhead = 16;
        for (size_t i = 0; i < order.size(); ++i) {
            if (i + kAhead < order.size())
                __builtin_prefetch(&m_input[order[i + kAhead] & 0xFFFFFFFFu]);
            m_inputIndex[i] = static_cast<int>(order[i] & 0xFFFFFFFFu);
            m_points[i] = m_input[m_inputIndex[i]];
        }
    }
    // Walks and cavities reach all over these arrays; huge pages spare most page-table walks and
    // first-touch faults, which otherwise grow faster than the points.
    const size_t slotCount = 2 * m_points.size();
    ReserveHugePaged(m_slot, slotCount);
    ReserveHugePaged(m_mark, slotCount);
    m_slot.assign(slotCount, Slot{{kInfinite, kInfinite, kInfinite}, {-1, -1, -1}});
    m_mark.assign(slotCount, 0);
    size_t second = 0, third = 0;
    if (!Start(second, third))
        return false;
    for (size_t i = 1; i < m_points.size(); ++i)
        if (i != second && i != third)
            Insert(static_cast<int>(i));
    std::vector<CPlanPoint>().swap(m_points);
    Export(mesh);
    return true;
}

double Distance(const CPlanPoint& a, const CPlanPoint& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

// The angle at corner a between the sides to b and to c.
double AngleAt(const CPlanPoint& a, const CPlanPoint& b, const CPlanPoint& c)
{
    const double ux = b.x - a.x, uy = b.y - a.y, vx = c.x - a.x, vy = c.y - a.y;
    return std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy);
}

} // namespace

bool TriangulateDelaunay(const std::vector<CPlanPoint>& points, CTriangleMesh& mesh)
{
    mesh = CTriangleMesh();
    return Triangulator(points).Run(mesh);
}

void FilterEdgeTriangles(const std::vector<CPlanPoint>& points, double maxEdgeFactor, double minAngleDegrees,
                         CTriangleMesh& mesh)
{
    const int count = mesh.TriangleCount();
    if (count < 2)
        return;
    std::vector<CMeshTriangle>& triangles = mesh.triangles;
    const auto point = [&](int t, int k) -> const CPlanPoint& { return points[triangles[t].corners[k % 3]]; };

    double total = 0.0;
    long long edges = 0;
    // Boundary edges at each vertex: two for a vertex on a simple boundary, none inside.
    std::vector<unsigned char> boundaryEdges(points.size(), 0);
    // The corners of a triangle lie anywhere among the points: those of a triangle some triangles
    // ahead are asked for early, so that the reads overlap.
    constexpr int kAhead = 16;
    for (int t = 0; t < count; ++t) {
        if (t + kAhead < count)
            for (int k = 0; k < 3; ++k)
                __builtin_prefetch(&points[triangles[t + kAhead].corners[k]]);
        for (int k = 0; k < 3; ++k) {
            const int n = triangles[t].neighbours[k];
            if (n < 0) {
                ++boundaryEdges[triangles[t].corners[k]];
                ++boundaryEdges[triangles[t].corners[(k + 1) % 3]];
            }
            if (n < t) {
                total += Distance(point(t, k), point(t, k + 1));
                ++edges;
            }
        }
    }
    const double longestKept = maxEdgeFactor * total / static_cast<double>(edges);
    const double smallestKept = minAngleDegrees * 3.14159265358979323846 / 180.0;
    const auto outsideLimits = [&](int t) {
        double longest = 0.0, smallest = 10.0;
        for (int k = 0; k < 3; ++k) {
            longest = std::max(longest, Distance(point(t, k), point(t, k + 1)));
            smallest = std::min(smallest, AngleAt(point(t, k), point(t, k + 1), point(t, k + 2)));
        }
        return longest > longestKept || smallest < smallestKept;
    };

    enum : unsigned char { Waiting, Queued, Removed };
    std::vector<unsigned char> state(static_cast<size_t>(count), Waiting);
    std::vector<int> queue;
    for (int t = 0; t < count; ++t) {
        const int* const next = triangles[t].neighbours;
        if (next[0] < 0 || next[1] < 0 || next[2] < 0) {
            queue.push_back(t);
            state[t] = Queued;
        }
    }
    int remaining = count;
    for (size_t head = 0; head < queue.size() && remaining > 1; ++head) {
        const int t = queue[head];
        state[t] = Waiting;
        int open = 0, openSide = -1;
        for (int k = 0; k < 3; ++k) {
            if (triangles[t].neighbours[k] < 0) {
                ++open;
                openSide = k;
            }
        }
        // One boundary side with the opposite corner inside, or two sides: taking the triangle
        // away leaves the boundary one simple ring.
        const bool ear = open == 2 || (open == 1 && boundaryEdges[triangles[t].corners[(openSide + 2) % 3]] == 0);
        if (!ear || !outsideLimits(t))
            continue;
        state[t] = Removed;
        --remaining;
        for (int k = 0; k < 3; ++k) {
            const int a = triangles[t].corners[k], b = triangles[t].corners[(k + 1) % 3];
            const int n = triangles[t].neighbours[k];
            if (n < 0) {
                --boundaryEdges[a];
                --boundaryEdges[b];
                continue;
            }
            ++boundaryEdges[a];
            ++boundaryEdges[b];
            for (int& across : triangles[n].neighbours)
                if (across == t)
                    across = -1;
            if (state[n] == Waiting) {
                state[n] = Queued;
                queue.push_back(n);
            }
        }
    }

    std::vector<int> place(static_cast<size_t>(count), -1);
    int kept = 0;
    for (int t = 0; t < count; ++t)
        if (state[t] != Removed)
            place[t] = kept++;
    if (kept == count)
        return;
    for (int t = 0; t < count; ++t) {
        if (t + kAhead < count)
            for (int k = 0; k < 3; ++k)
                __builtin_prefetch(&place[std::max(triangles[t + kAhead].neighbours[k], 0)]);
        const int to = place[t];
        if (to < 0)
            continue;
        for (int k = 0; k < 3; ++k) {
            triangles[to].corners[k] = triangles[t].corners[k];
            const int n = triangles[t].neighbours[k];
            triangles[to].neighbours[k] = n < 0 ? -1 : place[n];
        }
    }
    triangles.resize(static_cast<size_t>(kept));
}
