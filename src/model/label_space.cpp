#include "model/label_space.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <numeric>

StationMarkLayout LayOutStationMark(int style, int bytes1, int bytes2, double leader, double h, double lineHeight)
{
    const double side = style < 0 ? -1.0 : 1.0;
    // A text read out along the tick from its start there, or on the other side back to it.
    const auto outward = [&](double start, int bytes) { return side > 0 ? start : -start - bytes * kByteWidth * h; };
    StationMarkLayout layout;
    switch (std::abs(style)) {
    case 1:
    case 2:
        layout.texts = 1;
        layout.corners[0] = {-bytes1 * h / 4.0, std::abs(style) == 1 ? 1.5 * h : -h / 2.0, false};
        break;
    case 4: {
        // Both texts centred on the leader and out beyond it the length given, one on either side
        // of it a fifth of a height clear, however tall a line is drawn; the leader reaches their ends.
        const int longest = std::max(bytes1, bytes2);
        const auto start = [&](int bytes) { return leader + ((longest - bytes) / 2 + 2) * (h / 2.0); };
        layout.tick = side * (leader + (longest * kByteWidth + 1.5) * h);
        layout.texts = 2;
        layout.corners[0] = {outward(start(bytes1), bytes1), 0.2 * h + lineHeight, true};
        layout.corners[1] = {outward(start(bytes2), bytes2), -0.2 * h, true};
        break;
    }
    case 5:
        layout.tick = h;
        layout.texts = 1;
        layout.corners[0] = {-bytes1 * h / 4.0, 2.2 * h, false};
        break;
    case 6:
        layout.tick = side * (leader + h);
        layout.texts = 1;
        layout.corners[0] = {outward(leader + 1.2 * h, bytes1), h / 2.0, true};
        break;
    case 7:
        layout.texts = 1;
        layout.corners[0] = {side < 0 ? -(bytes1 + 1) * h / 2.0 : h / 2.0, h / 2.0, false};
        break;
    default:
        break;
    }
    return layout;
}

bool PlacedTextCorner(int align, int bytes, double h, TextCorner& corner)
{
    corner.alongTick = false;
    switch (align) {
    case 1:
    case 10:
        corner.along = h / 2.0;
        break;
    case 2:
    case 11:
        corner.along = -(bytes + 1) * h / 2.0;
        break;
    case 3:
    case 12:
    case 13:
        corner.along = -bytes * h / 4.0;
        break;
    default:
        return false;
    }
    corner.up = align == 12 ? -h / 2.0 : align == 13 ? 1.5 * h : h / 2.0;
    return true;
}

LabelBox TextLineBox(double x, double y, double azimuth, const TextCorner& corner, double length, double lineHeight,
                     double margin)
{
    // The tick runs a quarter turn left of the mark's direction, and a text's tops a quarter turn
    // left of the way it reads.
    const double reads = corner.alongTick ? azimuth - std::acos(0.0) : azimuth;
    const double ax = std::cos(reads), ay = std::sin(reads);
    const double upX = ay, upY = -ax;
    const double along = corner.along + length / 2.0, up = corner.up - lineHeight / 2.0;
    return {x + along * ax + up * upX, y + along * ay + up * upY, ax, ay, length / 2.0 + margin,
            lineHeight / 2.0 + margin};
}

LabelBox LeaderBox(double x, double y, double direction, double tick)
{
    const double reads = direction - std::acos(0.0);
    const double ax = std::cos(reads), ay = std::sin(reads);
    return {x + tick / 2.0 * ax, y + tick / 2.0 * ay, ax, ay, std::fabs(tick) / 2.0, 0.0, true};
}

LabelBox PathBox(double x1, double y1, double x2, double y2)
{
    const double length = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    LabelBox box{(x1 + x2) / 2.0, (y1 + y2) / 2.0, 1.0, 0.0, length / 2.0, 0.0, false, true};
    if (length > 0.0) {
        box.alongX = (x2 - x1) / length;
        box.alongY = (y2 - y1) / length;
    }
    return box;
}

namespace {

struct Bounds {
    double minX = std::numeric_limits<double>::max();
    double minY = std::numeric_limits<double>::max();
    double maxX = -std::numeric_limits<double>::max();
    double maxY = -std::numeric_limits<double>::max();

    void Add(double x, double y)
    {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
};

Bounds BoundsOf(const LabelBox& box)
{
    const double reachX = std::fabs(box.alongX) * box.halfLength + std::fabs(box.alongY) * box.halfHeight;
    const double reachY = std::fabs(box.alongY) * box.halfLength + std::fabs(box.alongX) * box.halfHeight;
    return {box.x - reachX, box.y - reachY, box.x + reachX, box.y + reachY};
}

// How far the box reaches either side of its middle along a unit axis.
double ReachAlong(const LabelBox& box, double ax, double ay)
{
    return std::fabs(box.alongX * ax + box.alongY * ay) * box.halfLength +
           std::fabs(box.alongX * ay - box.alongY * ax) * box.halfHeight;
}

// Two boxes meet where no axis of either separates them; boxes that only touch do not.
bool BoxesMeet(const LabelBox& a, const LabelBox& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    for (const LabelBox* box : {&a, &b})
        for (const auto& [ax, ay] : {std::pair{box->alongX, box->alongY}, std::pair{-box->alongY, box->alongX}})
            if (std::fabs(dx * ax + dy * ay) >= ReachAlong(a, ax, ay) + ReachAlong(b, ax, ay))
                return false;
    return true;
}

bool CrossesBox(const LabelBox& box, const double* line)
{
    const double mx = (line[0] + line[2]) / 2.0 - box.x, my = (line[1] + line[3]) / 2.0 - box.y;
    const double hx = (line[2] - line[0]) / 2.0, hy = (line[3] - line[1]) / 2.0;
    const double length = std::hypot(hx, hy);
    const auto separates = [&](double ax, double ay) {
        return std::fabs(mx * ax + my * ay) >= ReachAlong(box, ax, ay) + std::fabs(hx * ax + hy * ay);
    };
    if (separates(box.alongX, box.alongY) || separates(-box.alongY, box.alongX))
        return false;
    return length == 0.0 || !separates(-hy / length, hx / length);
}

// Each occupied cell's last entry, by the cell's number. Labels lie along a line: a grid over their
// whole extent would be nearly all empty cells, and one coarse enough to stay small would crowd
// more labels into each cell the longer the line.
class CellHeads {
public:
    CellHeads() { Resize(16); }

    // The cell's last entry, -1 for none.
    int Head(int64_t cell) const
    {
        for (size_t k = Start(cell);; k = (k + 1) & (m_keys.size() - 1)) {
            if (m_keys[k] == cell)
                return m_heads[k];
            if (m_keys[k] == kEmpty)
                return -1;
        }
    }

    // The cell's last entry, made -1 for a cell not met before; valid until the next call.
    int& HeadToSet(int64_t cell)
    {
        if (2 * (m_used + 1) > m_keys.size())
            Resize(2 * m_keys.size());
        size_t k = Start(cell);
        while (m_keys[k] != cell && m_keys[k] != kEmpty)
            k = (k + 1) & (m_keys.size() - 1);
        if (m_keys[k] == kEmpty) {
            m_keys[k] = cell;
            m_heads[k] = -1;
            ++m_used;
        }
        return m_heads[k];
    }

private:
    static constexpr int64_t kEmpty = -1;

    size_t Start(int64_t cell) const
    {
        return static_cast<size_t>((static_cast<uint64_t>(cell) * 0x9E3779B97F4A7C15ull) >> m_shift);
    }

    // Its size a power of two, at most half of it used.
    void Resize(size_t size)
    {
        std::vector<int64_t> keys(size, kEmpty);
        std::vector<int> heads(size, -1);
        m_shift = 64 - std::countr_zero(size);
        for (size_t k = 0; k < m_keys.size(); ++k) {
            if (m_keys[k] == kEmpty)
                continue;
            size_t at = Start(m_keys[k]);
            while (keys[at] != kEmpty)
                at = (at + 1) & (size - 1);
            keys[at] = m_keys[k];
            heads[at] = m_heads[k];
        }
        m_keys = std::move(keys);
        m_heads = std::move(heads);
    }

    std::vector<int64_t> m_keys;
    std::vector<int> m_heads;
    size_t m_used = 0;
    int m_shift = 0;
};

// The boxes placed and the lines kept clear, in square cells over the room the candidates may
// take, so that telling whether a box has room looks only at its own cells.
class LabelSpace {
public:
    LabelSpace(const std::vector<LabelBox>& candidates, const std::vector<double>& lines, double cell) : m_cell(cell)
    {
        for (const LabelBox& box : candidates) {
            const Bounds b = BoundsOf(box);
            m_bounds.Add(b.minX, b.minY);
            m_bounds.Add(b.maxX, b.maxY);
        }
        if (candidates.empty())
            return;
        // Cells far smaller than the boxes or the lines would take many entries each: coarser
        // cells keep the entries to about the candidates' number, or to one cell over them all.
        const double enough = 16.0 * static_cast<double>(candidates.size()) + 4096.0;
        for (;; m_cell *= 2.0) {
            m_lastColumn = std::floor((m_bounds.maxX - m_bounds.minX) / m_cell);
            m_lastRow = std::floor((m_bounds.maxY - m_bounds.minY) / m_cell);
            if (!(CellsMet(candidates, lines) > enough) || (m_lastColumn < 1.0 && m_lastRow < 1.0))
                break;
        }
        m_rows = static_cast<int64_t>(m_lastRow) + 1;
    }

    // A line beyond every candidate is never met.
    void KeepClear(const double* line)
    {
        if (m_rows == 0 || Beyond(line))
            return;
        const int item = -2 - static_cast<int>(m_lines.size());
        m_lines.push_back(line);
        // The cells of each column the line passes, from where it enters the column to where it leaves.
        const double x1 = line[0], y1 = line[1], x2 = line[2], y2 = line[3];
        for (int64_t i = Column(std::min(x1, x2)); i <= Column(std::max(x1, x2)); ++i) {
            double from = y1, to = y2;
            if (x1 != x2) {
                const double left = std::max(std::min(x1, x2), m_bounds.minX + static_cast<double>(i) * m_cell);
                const double right = std::min(std::max(x1, x2), m_bounds.minX + static_cast<double>(i + 1) * m_cell);
                from = y1 + (left - x1) / (x2 - x1) * (y2 - y1);
                to = y1 + (right - x1) / (x2 - x1) * (y2 - y1);
            }
            for (int64_t j = Row(std::min(from, to)); j <= Row(std::max(from, to)); ++j)
                Enter(i * m_rows + j, item);
        }
    }

    // Whether the boxes have room; then they take it.
    bool Place(const LabelBox* boxes, int count)
    {
        for (int k = 0; k < count; ++k) {
            const LabelBox& box = boxes[k];
            bool meets = false;
            ForEachCell(box, [&](int64_t cell) {
                for (int entry = m_heads.Head(cell); entry >= 0 && !meets; entry = m_entries[entry].next) {
                    const int item = m_entries[entry].item;
                    meets = item >= 0 ? !box.path && BoxesMeet(box, m_placed[item])
                                      : !box.leader && CrossesBox(box, m_lines[-2 - item]);
                }
            });
            if (meets)
                return false;
        }
        for (int k = 0; k < count; ++k) {
            if (boxes[k].path)
                continue;
            const int item = static_cast<int>(m_placed.size());
            m_placed.push_back(boxes[k]);
            ForEachCell(boxes[k], [&](int64_t cell) { Enter(cell, item); });
        }
        return true;
    }

private:
    struct CellEntry {
        int item;   // a box placed, or -2 - the index of a line
        int next;   // the cell's entry before, -1 for none
    };

    // Clamped before the cast: a line may reach far beyond the candidates.
    int64_t Column(double x) const
    {
        return static_cast<int64_t>(std::clamp((x - m_bounds.minX) / m_cell, 0.0, m_lastColumn));
    }
    int64_t Row(double y) const { return static_cast<int64_t>(std::clamp((y - m_bounds.minY) / m_cell, 0.0, m_lastRow)); }

    bool Beyond(const double* line) const
    {
        return std::max(line[0], line[2]) < m_bounds.minX || std::min(line[0], line[2]) > m_bounds.maxX ||
               std::max(line[1], line[3]) < m_bounds.minY || std::min(line[1], line[3]) > m_bounds.maxY;
    }

    // How many cells of the present size the candidates and the lines would enter.
    double CellsMet(const std::vector<LabelBox>& candidates, const std::vector<double>& lines) const
    {
        double cells = 0.0;
        for (const LabelBox& box : candidates) {
            const Bounds b = BoundsOf(box);
            cells += static_cast<double>(Column(b.maxX) - Column(b.minX) + 1) *
                     static_cast<double>(Row(b.maxY) - Row(b.minY) + 1);
        }
        for (size_t k = 0; k < lines.size(); k += 4) {
            const double* line = &lines[k];
            if (!Beyond(line))
                cells += static_cast<double>(std::llabs(Column(line[2]) - Column(line[0])) +
                                             std::llabs(Row(line[3]) - Row(line[1])) + 1);
        }
        return cells;
    }

    void Enter(int64_t cell, int item)
    {
        int& head = m_heads.HeadToSet(cell);
        m_entries.push_back({item, head});
        head = static_cast<int>(m_entries.size()) - 1;
    }

    template <class Visit>
    void ForEachCell(const LabelBox& box, Visit visit) const
    {
        const Bounds b = BoundsOf(box);
        for (int64_t i = Column(b.minX); i <= Column(b.maxX); ++i)
            for (int64_t j = Row(b.minY); j <= Row(b.maxY); ++j)
                visit(i * m_rows + j);
    }

    double m_cell;
    Bounds m_bounds;
    double m_lastColumn = 0.0;
    double m_lastRow = 0.0;
    int64_t m_rows = 0;   // none without candidates
    CellHeads m_heads;
    std::vector<CellEntry> m_entries;
    std::vector<LabelBox> m_placed;
    std::vector<const double*> m_lines;
};

} // namespace

void CLabelClaims::Claim(int rank)
{
    m_claims.push_back({rank, static_cast<int>(m_placeStart.size())});
}

void CLabelClaims::Offer(const LabelBox* boxes, int count)
{
    if (m_claims.empty())
        return;
    m_placeStart.push_back(static_cast<int>(m_boxes.size()));
    m_boxes.insert(m_boxes.end(), boxes, boxes + count);
    ++m_claims.back().places;
}

void CLabelClaims::KeepClear(double x1, double y1, double x2, double y2)
{
    m_lines.insert(m_lines.end(), {x1, y1, x2, y2});
}

std::vector<int> CLabelClaims::Settle(double cell) const
{
    LabelSpace room(m_boxes, m_lines, cell);
    for (size_t k = 0; k < m_lines.size(); k += 4)
        room.KeepClear(&m_lines[k]);
    std::vector<int> order(m_claims.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return m_claims[a].rank < m_claims[b].rank; });
    const auto boxEnd = [&](int place) {
        return place + 1 < static_cast<int>(m_placeStart.size()) ? m_placeStart[place + 1]
                                                                  : static_cast<int>(m_boxes.size());
    };
    std::vector<int> taken(m_claims.size(), -1);
    for (const int c : order) {
        const Entry& claim = m_claims[c];
        for (int p = 0; p < claim.places; ++p) {
            const int place = claim.firstPlace + p;
            const int first = m_placeStart[place];
            if (room.Place(m_boxes.data() + first, boxEnd(place) - first)) {
                taken[c] = p;
                break;
            }
        }
    }
    return taken;
}
