// The layering: the fill layers cut from the capped cross-sections.
//
// Sections: the capped sections (capped first where they are not, as in a project just opened),
// every section of the computed range that capped without error and lies inside the layering's
// station range, in ascending station order.
//
// Layers: the layering rows expanded top down (count x thickness, compaction, modes), the last row
// repeated below them. A fixed layer count N takes N layers; without one, layers are added until
// one lies below the foundation in every section, and N is the deepest layer kept + 1. Zones are
// the runs of equal compaction.
//
// Per side, the top of layer i starts at the centre at the design elevation less the pavement and
// the layers above it (with the median mode "不变", it follows the finished median lowered by that
// depth to the median's edge) and runs on at the row's cross slope: "按车道" the side's carriageway
// plate at the station, "按左车道"/"按右车道" one plane across both sides, "a" both sides, "a;b" left
// and right, in percent; a row without a mode passes linearly, layer by layer, from the row above
// to the row below. A layer never rises above the one above it, and keeps a vertex at every plate
// edge it spans, where the lateral positions find their points.
//
// Bounds: outward a layer ends on the design line on a fill side; on a cut side, where the ground
// stands above the point E at which the top layer meets the design line, on the back-cut line that
// runs from E down and inward at 1:n. The foundation is the lower of the clearing line and the top
// layer lowered by the back-cut depth; only what lies above it is kept, and a gap leaves pen code 2
// on a piece's last point and 1 on the next piece's first. The deepest layer of a side that is
// nowhere as thick as the minimum thickness is dropped. The back-cut outline runs from the pit's
// bottom, where the ground stood above it, out to its foot on the slope and up to E.

#include "inspection/jc_model.h"

#include "alignment/pmzd_view.h"
#include "geometry/number_text.h"
#include "inspection/input_columns.h"
#include "model/kept_columns.h"
#include "model/model_host.h"
#include "platform/user_interaction.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
namespace layer_cut {

constexpr double kEps = 1e-9;
constexpr int kMostLayers = 2000;

struct Vtx {
    double d;
    double z;
};
using Line = std::vector<Vtx>;

// Elevation at d on the segment from a to b, a's for a segment of no length.
double Between(const Vtx& a, const Vtx& b, double d)
{
    const double run = b.d - a.d;
    return run < 1e-12 ? a.z : a.z + (b.z - a.z) * (d - a.d) / run;
}

// Elevation of a line at a distance, level beyond its ends.
double At(const Line& line, double d)
{
    if (line.empty())
        return 0.0;
    if (d <= line.front().d)
        return line.front().z;
    if (d >= line.back().d)
        return line.back().z;
    const auto next = std::upper_bound(line.begin(), line.end(), d, [](double v, const Vtx& p) { return v < p.d; });
    return Between(*(next - 1), *next, d);
}

// At() for distances asked in ascending order, each found from where the last one was.
class Walker {
public:
    explicit Walker(const Line& line) : m_line(line) {}

    double At(double d)
    {
        const Line& line = m_line;
        if (line.empty())
            return 0.0;
        if (d <= line.front().d)
            return line.front().z;
        if (d >= line.back().d)
            return line.back().z;
        if (m_k >= line.size() || line[m_k].d > d)
            m_k = 0;
        while (m_k + 1 < line.size() && line[m_k + 1].d < d)
            ++m_k;
        return Between(line[m_k], line[m_k + 1], d);
    }

private:
    const Line& m_line;
    std::size_t m_k = 0;
};

// At() itself, bit for bit, for distances asked in ascending order: on a line whose distances
// ascend, the segment At's search would find is found from where the last one was. Unlike the
// Walker, a distance on a vertex takes the segment that starts there, as the search does.
class Follower {
public:
    explicit Follower(const Line& line) : m_line(line)
    {
        // Written so that a distance that is not a number leaves the line to At().
        for (std::size_t k = 1; k < line.size() && m_ascending; ++k)
            m_ascending = line[k - 1].d <= line[k].d;
    }

    double At(double d)
    {
        const Line& line = m_line;
        if (!m_ascending || line.empty() || !(d > line.front().d) || !(d < line.back().d))
            return layer_cut::At(line, d);
        // m_next: the first vertex beyond d.
        if (line[m_next - 1].d > d)
            m_next = 1;
        while (line[m_next].d <= d)
            ++m_next;
        return Between(line[m_next - 1], line[m_next], d);
    }

private:
    const Line& m_line;
    bool m_ascending = true;
    std::size_t m_next = 1;
};

void Push(Line& line, double d, double z)
{
    if (!line.empty() && std::fabs(line.back().d - d) < kEps) {
        line.back().z = z;
        return;
    }
    line.push_back({d, z});
}

void FromUnits(const CArray<CDataUnit>& points, Line& line)
{
    line.clear();
    line.reserve(points.GetSize());
    for (const CDataUnit& p : points)
        line.push_back({p.x, p.y});
}

// The lower of two lines over the first one's reach, with their crossings as vertices.
void LowerOf(const Line& a, const Line& b, Line& out)
{
    out.clear();
    if (a.empty())
        return;
    const double end = a.back().d;
    std::size_t j = 0;
    while (j < b.size() && b[j].d <= a.front().d + kEps)
        ++j;
    Follower onA(a), onB(b);
    double lastD = a.front().d;
    double lastDiff = a.front().z - onB.At(lastD);
    Push(out, lastD, std::min(a.front().z, a.front().z - lastDiff));
    std::size_t i = 1;
    while (i < a.size() || (j < b.size() && b[j].d < end - kEps)) {
        double d;
        if (j < b.size() && b[j].d < end - kEps && (i >= a.size() || b[j].d < a[i].d - kEps)) {
            d = b[j++].d;
        } else {
            d = a[i].d;
            if (j < b.size() && std::fabs(b[j].d - d) <= kEps)
                ++j;
            ++i;
        }
        const double za = onA.At(d);
        const double zb = onB.At(d);
        const double diff = za - zb;
        if ((lastDiff > kEps && diff < -kEps) || (lastDiff < -kEps && diff > kEps)) {
            const double t = lastDiff / (lastDiff - diff);
            const double dc = lastD + t * (d - lastD);
            Push(out, dc, onA.At(dc));
        }
        Push(out, d, std::min(za, zb));
        lastD = d;
        lastDiff = diff;
    }
}

// Where the design line first drops below a layer going outward, from its vertex `from` on: the
// design line's vertices and the layer's between them, crossings found linearly between successive
// ones. A deeper layer drops below it nowhere before a higher one did, so the search for the next
// layer starts where this one ended: `from` is left at the segment of the crossing. False when
// the design line never drops below the layer.
bool FirstDropBelow(const Line& design, const Line& layer, Vtx& crossing, std::size_t& from)
{
    if (design.empty() || layer.empty() || from >= design.size())
        return false;
    Walker onLayer(layer);
    double lastD = design[from].d;
    double lastF = design[from].z - onLayer.At(lastD);
    if (lastF < -kEps) {
        crossing = {lastD, At(layer, lastD)};
        return true;
    }
    std::size_t j = 0;
    for (std::size_t k = from + 1; k < design.size(); ++k) {
        const Vtx& p = design[k];
        // Layer vertices inside the design segment first.
        while (j < layer.size() && layer[j].d <= lastD + kEps)
            ++j;
        auto step = [&](double d, double f) {
            if (f < -kEps) {
                const double t = d - lastD < 1e-12 ? 0.0 : lastF / (lastF - f);
                const double dc = lastD + t * (d - lastD);
                crossing = {dc, At(layer, dc)};
                from = k - 1;
                return true;
            }
            lastD = d;
            lastF = f;
            return false;
        };
        while (j < layer.size() && layer[j].d < p.d - kEps) {
            const double d = layer[j++].d;
            const double zd = design[k - 1].z + (p.z - design[k - 1].z) * (d - design[k - 1].d) / (p.d - design[k - 1].d);
            if (step(d, zd - layer[j - 1].z))
                return true;
        }
        if (step(p.d, p.z - onLayer.At(p.d)))
            return true;
    }
    from = design.size();
    return false;
}

// Where a layer reaches the back-cut line through e at 1:slope, going outward: the first distance
// whose point stands on or outside that line.
double BackCutEnd(const Line& layer, const Vtx& e, double slope)
{
    if (slope <= 0.0)
        return std::min(e.d, layer.back().d);
    auto g = [&](const Vtx& p) { return p.d - e.d + slope * (e.z - p.z); };
    double last = g(layer.front());
    if (last >= 0.0)
        return layer.front().d;
    for (std::size_t k = 1; k < layer.size(); ++k) {
        const double v = g(layer[k]);
        if (v >= 0.0) {
            const double t = last / (last - v);
            return layer[k - 1].d + t * (layer[k].d - layer[k - 1].d);
        }
        last = v;
    }
    return layer.back().d;
}

// The line cut at a distance.
void CutAt(const Line& line, double end, Line& out)
{
    out.clear();
    for (const Vtx& p : line) {
        if (p.d >= end - kEps)
            break;
        out.push_back(p);
    }
    Push(out, end, At(line, end));
}

// The elevation at d on the segment of a line that ends at vertex `end` (level beyond its ends).
double OnSegment(const Line& line, std::size_t end, double d)
{
    if (end == 0)
        return line.front().z;
    if (end >= line.size())
        return line.back().z;
    const Vtx& a = line[end - 1];
    const Vtx& b = line[end];
    const double run = b.d - a.d;
    return run < 1e-12 ? b.z : a.z + (b.z - a.z) * (d - a.d) / run;
}

// The elevations of a run of vertices whose distances ascend by at least a thousandth of a
// millimetre and stay within a thousand kilometres: invalid where one does not, or an elevation is
// not a number.
struct Spread {
    bool valid = true;
    double low = HUGE_VAL;
    double high = -HUGE_VAL;
    double big = 0.0;   // the greatest magnitude

    double last = -HUGE_VAL;   // the distance added last

    // Without branches, which would mispredict here; an infinite elevation leaves a margin built
    // on `big` infinite.
    void Add(const Vtx& p)
    {
        valid &= (p.z == p.z) & (std::fabs(p.d) <= 1e6) & (p.d - last >= 1e-6);
        last = p.d;
        low = std::min(low, p.z);
        high = std::max(high, p.z);
        big = std::max(big, std::fabs(p.z));
    }
};

// Whether a line stands clear above every foundation vertex its walk with KeepAbove() can meet,
// from `from` on. Its visits there find elevations within the spread of each line, off
// by the rounding of an interpolation and, where a distance falls up to kEps outside its segment,
// by that little extrapolation along segments at least 1e-6 long; the margin is far above both.
bool ClearAbove(const Line& line, const Line& foundation, std::size_t from)
{
    if (from >= foundation.size())
        return false;
    Spread onLine, onGround;
    for (const Vtx& p : line)
        onLine.Add(p);
    // Along an ascending line the walk never passes the first foundation vertex beyond its end.
    const double reach = line.back().d + kEps;
    for (std::size_t k = from; k < foundation.size(); ++k) {
        onGround.Add(foundation[k]);
        if (foundation[k].d > reach)
            break;
    }
    const double margin = 2e-12 * (1.0 + onLine.big + onGround.big) +
                          2e-3 * ((onLine.high - onLine.low) + (onGround.high - onGround.low));
    return onLine.valid && onGround.valid && onLine.low - onGround.high > kEps + margin;
}

// The pieces of a line above the foundation, as section points with pen codes marking the gaps.
// Both lines are walked together; the foundation's own vertices only find where it rises through
// the line.
void KeepAbove(const Line& line, const Line& foundation, CArray<CDataUnit>& points)
{
    points.RemoveAll();
    // A line cut back to its first point has no length to keep.
    if (line.size() < 2)
        return;
    points.Reserve(int(line.size()) + 8);
    bool inside = false;
    bool gap = false;
    double lastD = 0.0, lastZ = 0.0, lastDiff = 0.0;
    // A foundation vertex that stayed on the line's side is the last visit only for the crossing
    // that may follow it, so its elevation on the line is found only then.
    std::size_t pending = foundation.size(), pendingSegment = 0;
    auto keepPoint = [&](double d, double z, int pen) {
        if (points.GetSize() > 0 && pen == 0 && std::fabs(points[points.GetSize() - 1].x - d) < kEps)
            return;
        points.Add(CDataUnit{d, z, 0.0, pen});
    };
    auto visit = [&](double d, double z, double base, bool first, bool vertex) {
        const double diff = z - base;
        const bool above = diff > kEps;
        if (!first && above != inside) {
            if (pending < foundation.size()) {
                lastD = foundation[pending].d;
                lastZ = OnSegment(line, pendingSegment, lastD);
                lastDiff = lastZ - foundation[pending].z;
            }
            // Both lines run straight between two visits: the crossing lies on that stretch.
            const double t = lastDiff / (lastDiff - diff);
            const double dc = lastD + t * (d - lastD);
            const double zc = lastZ + t * (z - lastZ);
            if (inside) {
                keepPoint(dc, zc, 0);
                points[points.GetSize() - 1].nType = 2;
                gap = true;
            } else {
                keepPoint(dc, zc, gap ? 1 : 0);
            }
        }
        if (above && vertex)
            keepPoint(d, z, 0);
        inside = above;
        lastD = d;
        lastZ = z;
        lastDiff = diff;
        pending = foundation.size();
    };
    const double end = line.back().d;
    // j: the first foundation vertex beyond the distance last visited.
    std::size_t j = 0;
    while (j < foundation.size() && foundation[j].d <= line.front().d + kEps)
        ++j;
    // Every visit of a line clear above the foundation would find it above and keep each vertex.
    if (ClearAbove(line, foundation, j > 0 ? j - 1 : 0)) {
        for (const Vtx& p : line)
            keepPoint(p.d, p.z, 0);
        return;
    }
    visit(line.front().d, line.front().z, OnSegment(foundation, j, line.front().d), true, true);
    for (std::size_t i = 1; i < line.size();) {
        if (j < foundation.size() && foundation[j].d < line[i].d - kEps && foundation[j].d < end) {
            // The foundation vertices on this segment that lie on its side farther than the
            // rounding of an interpolation between its ends could move it cannot change the side.
            // A margin far above that rounding keeps the test sure; non-finite ends make it fail.
            const Vtx& a = line[i - 1];
            const Vtx& b = line[i];
            const double margin = 2e-12 * (1.0 + std::fabs(a.z) + std::fabs(b.z));
            const double below = std::min(a.z, b.z) - kEps - margin;
            const double over = std::max(a.z, b.z) - kEps + margin;
            const std::size_t from = j;
            while (j < foundation.size() && foundation[j].d < line[i].d - kEps && foundation[j].d < end &&
                   foundation[j].d >= a.d && (inside ? foundation[j].z < below : foundation[j].z > over))
                ++j;
            if (j > from) {
                pending = j - 1;
                pendingSegment = i;
            } else {
                const double d = foundation[j].d;
                visit(d, OnSegment(line, i, d), foundation[j].z, false, false);
                ++j;
            }
        } else {
            const double d = line[i].d;
            while (j < foundation.size() && foundation[j].d <= d + kEps && std::fabs(foundation[j].d - d) <= kEps)
                ++j;
            visit(d, line[i].z, OnSegment(foundation, j, d), false, true);
            ++i;
        }
    }
    if (points.GetSize() > 0 && points[points.GetSize() - 1].nType == 2)
        points[points.GetSize() - 1].nType = 0;
}

bool AnyAbove(const Line& line, const Line& foundation)
{
    Walker onFoundation(foundation);
    for (const Vtx& p : line)
        if (p.z - onFoundation.At(p.d) > kEps)
            return true;
    Walker onLine(line);
    for (const Vtx& p : foundation)
        if (p.d >= line.front().d && p.d <= line.back().d && onLine.At(p.d) - p.z > kEps)
            return true;
    return false;
}

// A cross-slope mode read: a lane of the road, or slopes in percent.
struct SlopeMode {
    enum Kind { Lane, LeftLane, RightLane, Given, Transition, Invalid } kind = Invalid;
    double left = 0.0;
    double right = 0.0;
};

bool ReadNumber(CString text, double& value)
{
    text.Trim();
    return !text.IsEmpty() && ReadTextNumber(text, value).IsEmpty();
}

SlopeMode ReadSlopeMode(CString text)
{
    SlopeMode mode;
    text.Trim();
    if (text.IsEmpty())
        mode.kind = SlopeMode::Transition;
    else if (text == "按车道")
        mode.kind = SlopeMode::Lane;
    else if (text == "按左车道")
        mode.kind = SlopeMode::LeftLane;
    else if (text == "按右车道")
        mode.kind = SlopeMode::RightLane;
    else {
        const int split = text.Find(';');
        const bool read = split < 0 ? ReadNumber(text, mode.left) && ReadNumber(text, mode.right)
                                    : ReadNumber(text.Left(split), mode.left) &&
                                          ReadNumber(text.Mid(split + 1), mode.right);
        if (read)
            mode.kind = SlopeMode::Given;
    }
    return mode;
}

// One row of the layering sequence, checked as the settings dialog checks it.
struct PresetRow {
    int count = 0;
    double thickness = 0.0;
    int compaction = 0;
    SlopeMode mode;
    CString modeText;
    CString median;
    bool fromCentre = false;   // the median mode "从中线起算"
    int first = 0;   // its first layer index
};

// The reason a row cannot be used, empty when it can.
CString CheckPresetRow(const CString& text, int row, bool firstOrLast, PresetRow& out)
{
    CStringArray fields;
    SplitString(text, fields, ',');
    fields.SetSize(std::max(fields.GetSize(), 5));
    const CString number = FormatInt(row + 1);
    double numbers[inspection_columns::kLayerPresetNumbers] = {};
    if (const CString fault = inspection_columns::ReadLayerPresetNumbers(fields, numbers); !fault.IsEmpty())
        return "分层序列第" + number + "行中" + fault;
    out.count = static_cast<int>(numbers[0]);
    out.thickness = numbers[1];
    out.compaction = static_cast<int>(numbers[2]);
    out.modeText = fields[3];
    out.median = fields[4];
    if (out.count < 1)
        return "分层序列第" + number + "行中层数必须输入一个大于0的整数";
    if (out.thickness < 0.01)
        return "分层序列第" + number + "行中层厚必须输入";
    if (out.compaction < 50)
        return "分层序列第" + number + "行中压实度必须正确输入";
    if (firstOrLast && out.modeText.IsEmpty())
        return "分层序列第" + number + "行有误，横坡方式首行及最后一行必须 输入，其他行不输可表示过渡";
    out.mode = ReadSlopeMode(out.modeText);
    if (out.mode.kind == SlopeMode::Invalid)
        return "分层序列第" + number + "行中横坡方式“" + out.modeText + "”无法识别，请选择或输入横坡值";
    out.fromCentre = out.median == "从中线起算";
    if (!out.median.IsEmpty() && out.median != "不变" && !out.fromCentre)
        return "分层序列第" + number + "行中中分带横坡“" + out.median + "”无法识别，请选择“不变”或“从中线起算”";
    return CString();
}

// The layering sequence, row by row, each layer index finding its row.
class Sequence {
public:
    CString Read(const CStringArray& presets, double pavement)
    {
        if (presets.GetSize() == 0)
            return "请输入分层序列";
        int first = 0;
        for (int r = 0; r < presets.GetSize(); ++r) {
            PresetRow row;
            const CString problem = CheckPresetRow(presets[r], r, r == 0 || r == presets.GetSize() - 1, row);
            if (!problem.IsEmpty())
                return problem;
            row.first = first;
            first += row.count;
            m_rows.push_back(row);
        }
        m_pavement = pavement;
        return CString();
    }

    int RowOf(int layer) const
    {
        for (int r = 0; r < int(m_rows.size()); ++r)
            if (layer < m_rows[r].first + m_rows[r].count)
                return r;
        return int(m_rows.size()) - 1;
    }
    const PresetRow& Row(int layer)
    {
        Reach(layer);
        return m_rows[m_rowOf[layer]];
    }

    // Depth of a layer's top below the centre design elevation.
    double Depth(int layer)
    {
        Reach(layer);
        return m_depths[layer];
    }

    // The mode rows a passing row runs between: the last layer of the nearest row above with a
    // mode and the first of the nearest one below.
    void TransitionEnds(int layer, int& above, int& below, const SlopeMode*& top, const SlopeMode*& bottom) const
    {
        int r = RowOf(layer);
        int up = r, down = r;
        while (up > 0 && m_rows[up].mode.kind == SlopeMode::Transition)
            --up;
        while (down < int(m_rows.size()) - 1 && m_rows[down].mode.kind == SlopeMode::Transition)
            ++down;
        above = m_rows[up].first + m_rows[up].count - 1;
        below = m_rows[down].first;
        top = &m_rows[up].mode;
        bottom = &m_rows[down].mode;
    }

private:
    // Every layer's row and depth up to the index asked, each found once for all sections.
    void Reach(int layer)
    {
        while (int(m_depths.size()) <= layer) {
            const int i = int(m_depths.size());
            m_depths.push_back(i == 0 ? m_pavement : m_depths.back() + m_rows[m_rowOf.back()].thickness);
            m_rowOf.push_back(RowOf(i));
        }
    }

    std::vector<PresetRow> m_rows;
    std::vector<int> m_rowOf;
    std::vector<double> m_depths;
    double m_pavement = 0.0;
};


double SlopeOf(const SlopeMode& mode, bool left, double laneLeft, double laneRight)
{
    switch (mode.kind) {
    case SlopeMode::Lane: return left ? laneLeft : laneRight;
    case SlopeMode::LeftLane: return left ? laneLeft : -laneLeft;
    case SlopeMode::RightLane: return left ? -laneRight : laneRight;
    case SlopeMode::Given: return (left ? mode.left : mode.right) / 100.0;
    default: return 0.0;
    }
}

// What one side of a capped section offers the layering.
struct SideFrame {
    bool present = false;
    Line design;
    Line clearing;
    Line surface;
    std::vector<double> plateEdges;
    double medianEdge = -1.0;   // the median plate's outer edge, below 0 without a median
    double laneSlope = 0.0;     // the carriageway plate's cross slope, rising outward
    double reach = 0.0;         // where the design line ends
};

// A side's frame, made in the room of the one before; `design` holds the design line's points.
void FrameOf(CHdm& hdm, int index, bool left, const CPmZdView* line, CArray<CDataUnit>& design, SideFrame& frame)
{
    const int side = left ? 1 : 0;
    CHdm::CDDmSj& section = hdm.m_arDDmSj[index];
    hdm.GetSideDesignLine(index, side, design);
    FromUnits(design, frame.design);
    frame.present = !frame.design.empty() && section.Ground(side).GetSize() > 0;
    frame.clearing.clear();
    frame.surface.clear();
    frame.plateEdges.clear();
    frame.medianEdge = -1.0;
    frame.laneSlope = 0.0;
    frame.reach = 0.0;
    if (!frame.present)
        return;
    FromUnits(section.Clear(side), frame.clearing);
    FromUnits(section.Surface(side), frame.surface);
    frame.reach = frame.design.back().d;
    const CArray<CZh::CBk>& plates = left ? section.m_Zh.leftPlates : section.m_Zh.rightPlates;
    for (const CZh::CBk& plate : plates)
        frame.plateEdges.push_back(plate.offset);
    int median = -1, lane = -1;
    if (line) {
        median = left ? line->m_BzhHdm.m_nLeftMedian : line->m_BzhHdm.m_nRightMedian;
        lane = left ? line->m_BzhHdm.m_nLeftCarriageway : line->m_BzhHdm.m_nRightCarriageway;
    }
    if (median == 0 && plates.GetSize() > 0)
        frame.medianEdge = plates[0].offset;
    // Without a carriageway the first plate beyond the median carries the road's slope.
    if (lane < 0)
        lane = median == 0 ? 1 : 0;
    if (lane < plates.GetSize())
        frame.laneSlope = plates[lane].crossfall;
}

// The top of a layer before it is bounded: from the centre, or along the median lowered by the
// depth, then straight at the slope with a vertex at each plate edge.
void TopLine(const SideFrame& frame, double centre, double depth, double slope, bool followMedian, Line& out)
{
    out.clear();
    double d0 = 0.0;
    double z0 = centre - depth;
    if (followMedian && frame.medianEdge > kEps && !frame.surface.empty()) {
        for (const Vtx& p : frame.surface) {
            if (p.d >= frame.medianEdge - kEps)
                break;
            Push(out, p.d, p.z - depth);
        }
        d0 = frame.medianEdge;
        z0 = At(frame.surface, d0) - depth;
    }
    Push(out, d0, z0);
    for (double edge : frame.plateEdges)
        if (edge > d0 + kEps && edge < frame.reach - kEps)
            Push(out, edge, z0 + slope * (edge - d0));
    if (frame.reach > d0 + kEps)
        Push(out, frame.reach, z0 + slope * (frame.reach - d0));
}

// The greatest thickness of a kept layer between its top, the next top and the foundation; the
// deepest layer of a side is dropped by it.
double Thickness(const CArray<CDataUnit>& points, const Line& top, const Line& next, const Line& foundation)
{
    if (points.IsEmpty())
        return 0.0;
    const double from = points[0].x, to = points[points.GetSize() - 1].x;
    double most = -1e300;
    // Each list of distances ascends, so each is walked with walkers of its own.
    auto sampleAll = [&](auto distanceOf, int count) {
        Walker onTop(top), onNext(next), onFoundation(foundation);
        for (int k = 0; k < count; ++k) {
            const double d = distanceOf(k);
            if (d < from - kEps || d > to + kEps)
                continue;
            const double below = next.empty() ? onFoundation.At(d) : std::max(onFoundation.At(d), onNext.At(d));
            most = std::max(most, onTop.At(d) - below);
        }
    };
    sampleAll([&](int k) { return points[k].x; }, points.GetSize());
    sampleAll([&](int k) { return next[k].d; }, int(next.size()));
    sampleAll([&](int k) { return foundation[k].d; }, int(foundation.size()));
    return std::max(most, 0.0);
}

// The back-cut outline of a cut side: the pit's bottom where the ground stood above it, the foot
// of the slope, and e.
void BackCutOutline(const Line& foundation, const Line& clearing, const Vtx& e, double slope, CArray<CDataUnit>& out)
{
    out.RemoveAll();
    Vtx foot{e.d, At(foundation, e.d)};
    if (slope > 0.0) {
        auto h = [&](double d) { return e.z - (e.d - d) / slope - At(foundation, d); };
        std::vector<double> ds{e.d};
        for (auto p = foundation.rbegin(); p != foundation.rend(); ++p)
            if (p->d < e.d - kEps && p->d > kEps)
                ds.push_back(p->d);
        ds.push_back(0.0);
        foot = {0.0, e.z - e.d / slope};
        double lastD = ds[0], last = h(lastD);
        for (std::size_t k = 1; k < ds.size(); ++k) {
            const double v = h(ds[k]);
            if (v <= 0.0) {
                const double t = last / (last - v);
                const double d = lastD + t * (ds[k] - lastD);
                foot = {d, At(foundation, d)};
                break;
            }
            lastD = ds[k];
            last = v;
        }
    }
    // The pit's bottom, inward from the foot while the ground stands above it.
    std::vector<Vtx> bottom{foot};
    auto rise = [&](double d) { return At(clearing, d) - At(foundation, d); };
    double lastD = foot.d, last = rise(foot.d);
    for (auto p = foundation.rbegin(); p != foundation.rend() && last > kEps; ++p) {
        if (p->d >= lastD - kEps)
            continue;
        const double v = rise(p->d);
        if (v <= kEps) {
            const double t = last / (last - v);
            const double d = lastD + t * (p->d - lastD);
            bottom.push_back({d, At(foundation, d)});
            last = v;
            break;
        }
        bottom.push_back(*p);
        lastD = p->d;
        last = v;
    }
    for (auto p = bottom.rbegin(); p != bottom.rend(); ++p)
        out.Add(CDataUnit{p->d, p->z});
    if (std::fabs(foot.d - e.d) > kEps || std::fabs(foot.z - e.z) > kEps)
        out.Add(CDataUnit{e.d, e.z});
}

} // namespace layer_cut
} // namespace

CHdm* CJcModel::CappedSections()
{
    CHdm* hdm = model_host::CrossSectionModel();
    if (hdm && (hdm->m_bCapped == 1 || hdm->CapSections(-1, FALSE)) && hdm->m_arDDmSj.GetSize() > 0)
        return hdm;
    AfxMessageBox("分层填筑需先进行横断面戴帽。\n请先在横断工程下生成横断面图。", MB_OK);
    return nullptr;
}

BOOL CJcModel::BuildLayering()
{
    using namespace layer_cut;
    CHdm* hdm = CappedSections();
    if (!hdm)
        return FALSE;
    Sequence sequence;
    CString problem = sequence.Read(m_layerPresets, m_pavementThickness);
    if (problem.IsEmpty() && m_layerCount > kMostLayers)
        problem = "分层数超过2000层，请检查分层设置。";
    if (!problem.IsEmpty()) {
        AfxMessageBox(problem, MB_OK);
        return FALSE;
    }

    // An empty station text leaves that end open; one that is no station admits no section.
    const double from = m_layerStartStation.IsEmpty() ? -1e300 : model_host::ParseStation(m_layerStartStation);
    const double to = m_layerEndStation.IsEmpty() ? 1e300 : model_host::ParseStation(m_layerEndStation);
    const bool readable = (m_layerStartStation.IsEmpty() || from > -1e9) && (m_layerEndStation.IsEmpty() || to > -1e9);
    std::vector<int> chosen;
    const int first = std::max(hdm->m_nCalcFirst, 0);
    const int last = std::min(hdm->m_nCalcLast, hdm->m_arDDmSj.GetSize() - 1);
    if (readable)
        for (int i = first; i <= last; ++i) {
            const CHdm::CDDmSj& section = hdm->m_arDDmSj[i];
            const double station = section.m_Zh.station;
            if (section.m_strCapError.IsEmpty() && station >= from - kEps && station <= to + kEps)
                chosen.push_back(i);
        }
    if (chosen.empty()) {
        AfxMessageBox("起止桩号有误，该范围内无断面。", MB_OK);
        return FALSE;
    }
    std::stable_sort(chosen.begin(), chosen.end(), [&](int a, int b) {
        return hdm->m_arDDmSj[a].m_Zh.station < hdm->m_arDDmSj[b].m_Zh.station;
    });

    const CPmZdView* line = model_host::WholeLineModel();
    const int fixed = m_layerCount > 0 ? m_layerCount : 0;
    CArray<CFcDm> sections = std::move(m_spareSections);
    m_spareSections.RemoveAll();
    sections.SetSize(int(chosen.size()));
    int deepest = -1;
    Line top, next, cut, foundation, shifted, deepestTop, deepestNext, topLayer;
    SideFrame frames[2];
    CArray<CDataUnit> designPoints;
    for (std::size_t s = 0; s < chosen.size(); ++s) {
        const int index = chosen[s];
        CFcDm& layered = sections[int(s)];
        layered.m_section = &hdm->m_arDDmSj[index];
        layered.m_lowestElevation = CFcDm().m_lowestElevation;
        const double centre = layered.m_section->m_dDesignElev;
        FrameOf(*hdm, index, true, line, designPoints, frames[0]);
        FrameOf(*hdm, index, false, line, designPoints, frames[1]);
        for (int sideIndex = 0; sideIndex < 2; ++sideIndex) {
            const bool left = sideIndex == 0;
            const SideFrame& frame = frames[sideIndex];
            CArray<CFcx>& layers = left ? layered.m_leftLayers : layered.m_rightLayers;
            CArray<CDataUnit>& outline = left ? layered.m_leftBackCut : layered.m_rightBackCut;
            CArray<CDataUnit>& base = left ? layered.m_leftFoundation : layered.m_rightFoundation;
            // A record taken back from the last layering still holds that section's lines.
            outline.RemoveAll();
            base.RemoveAll();
            if (!frame.present) {
                layers.RemoveAll();
                continue;
            }
            auto slopeAt = [&](int i) {
                const PresetRow& row = sequence.Row(i);
                if (row.mode.kind != SlopeMode::Transition)
                    return SlopeOf(row.mode, left, frames[0].laneSlope, frames[1].laneSlope);
                int above = 0, below = 0;
                const SlopeMode *upper = nullptr, *lower = nullptr;
                sequence.TransitionEnds(i, above, below, upper, lower);
                const double a = SlopeOf(*upper, left, frames[0].laneSlope, frames[1].laneSlope);
                const double b = SlopeOf(*lower, left, frames[0].laneSlope, frames[1].laneSlope);
                return below > above ? a + (b - a) * (i - above) / double(below - above) : a;
            };
            auto topOf = [&](int i, const Line* above, Line& out) {
                TopLine(frame, centre, sequence.Depth(i), slopeAt(i), !sequence.Row(i).fromCentre, out);
                if (above) {
                    LowerOf(out, *above, shifted);
                    out.swap(shifted);
                }
            };

            layers.Reserve(fixed ? fixed : 64);
            topOf(0, nullptr, top);
            topLayer = top;
            Vtx e{frame.reach, At(topLayer, frame.reach)};
            std::size_t dropFrom = 0;
            FirstDropBelow(frame.design, topLayer, e, dropFrom);
            dropFrom = 0;
            const bool cutSide = !frame.clearing.empty() && At(frame.clearing, e.d) > e.z + kEps;
            shifted = topLayer;
            for (Vtx& p : shifted)
                p.z -= m_backCutDepth;
            LowerOf(shifted, frame.clearing.empty() ? shifted : frame.clearing, foundation);
            if (cutSide)
                BackCutOutline(foundation, frame.clearing, e, m_backCutSlope, outline);
            base.Reserve(int(foundation.size()));
            for (const Vtx& p : foundation)
                base.Add(CDataUnit{p.d, p.z});

            int built = 0;
            for (;; ++built) {
                const int i = built;
                if (fixed && i >= fixed)
                    break;
                if (!AnyAbove(top, foundation))
                    break;
                if (i >= kMostLayers) {
                    AfxMessageBox("分层数超过2000层，请检查分层设置。", MB_OK);
                    return FALSE;
                }
                const double end = cutSide ? BackCutEnd(top, e, m_backCutSlope)
                                           : [&] {
                                                 Vtx c;
                                                 return FirstDropBelow(frame.design, top, c, dropFrom) ? c.d
                                                                                                       : frame.reach;
                                             }();
                CutAt(top, end, cut);
                CFcx& layer = i < layers.GetSize() ? layers[i] : layers.AddNew();
                layer.m_depth = sequence.Depth(i);
                layer.m_thickness = sequence.Row(i).thickness;
                KeepAbove(cut, foundation, layer.m_points);
                topOf(i + 1, &top, next);
                if (!layer.m_points.IsEmpty()) {
                    deepestTop = top;
                    deepestNext = next;
                }
                top.swap(next);
            }
            layers.SetSize(built);
            // Only layers with points count; the deepest one too thin to build is dropped.
            auto trim = [&] {
                while (layers.GetSize() > 0 && layers[layers.GetSize() - 1].m_points.IsEmpty())
                    layers.SetSize(layers.GetSize() - 1);
            };
            trim();
            if (layers.GetSize() > 0) {
                CFcx& deepest = layers[layers.GetSize() - 1];
                deepest.m_thickness = Thickness(deepest.m_points, deepestTop, deepestNext, foundation);
                if (deepest.m_thickness < m_minLayerThickness - kEps) {
                    layers.SetSize(layers.GetSize() - 1);
                    trim();
                }
            }
            // Held apart from the section, which the points might otherwise alias.
            double lowest = layered.m_lowestElevation;
            for (int i = 0; i < layers.GetSize(); ++i) {
                CFcx& layer = layers[i];
                const int n = layer.m_points.GetSize();
                layer.m_width = n ? layer.m_points[n - 1].x : 0.0;
                for (const CDataUnit& p : layer.m_points)
                    lowest = std::min(lowest, p.y);
            }
            layered.m_lowestElevation = lowest;
            deepest = std::max(deepest, layers.GetSize() - 1);
        }
    }
    if (deepest < 0) {
        AfxMessageBox("该范围内的断面均无分层，请检查分层设置及横断面的清表线。", MB_OK);
        return FALSE;
    }

    // The layering replaced is freed, not kept as rooms: that would hold two layerings at once.
    m_sections.RemoveAll();
    ClearLayering();
    m_sections = std::move(sections);
    m_layerTotal = deepest + 1;
    m_builtLayerCount = fixed ? fixed : m_layerTotal;
    for (int i = 0; i < m_builtLayerCount; ++i) {
        const int r = sequence.RowOf(i);
        const PresetRow& row = sequence.Row(i);
        CFcUnit unit;
        unit.m_thickness = row.thickness;
        unit.m_depth = sequence.Depth(i);
        unit.m_compaction = row.compaction;
        unit.m_slopeMode = row.modeText;
        unit.m_medianMode = row.median;
        unit.m_sideRef = row.fromCentre ? 2 : 0;
        unit.m_presetRow = r;
        unit.m_rowLayer = i - row.first;
        m_layerUnits.Add(unit);
        if (m_zones.GetSize() > 0 && m_zones[m_zones.GetSize() - 1].m_label == row.compaction) {
            ++m_zones[m_zones.GetSize() - 1].m_zoneLayerCount;
        } else {
            CFqUnit zone;
            zone.m_label = row.compaction;
            zone.m_firstLayer = i;
            zone.m_zoneLayerCount = 1;
            m_zones.Add(zone);
        }
    }
    m_layeringReady = 1;
    return TRUE;
}
