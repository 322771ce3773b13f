// Layers addressed as the user types them: sections by station, points on a layer line by a
// lateral position name or an offset, and the planned check rows of a layer over a range.

#include "inspection/jc_model.h"

#include "alignment/pmzd_view.h"
#include "geometry/number_text.h"
#include "model/kept_columns.h"
#include "model/model_host.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

// The whole line's station text, the plain number without a whole line.
CString LookupStationText(double station, int decimals)
{
    if (CPmZdView* line = model_host::WholeLineModel())
        return line->FormatStation(station, 1, decimals);
    // A value under -20, such as the -100 passed for section rows, is no count of decimals for
    // FormatDouble, so 3 stands in for it.
    return FormatDouble(station, decimals < -20 ? 3 : decimals);
}

// Takes a pointer to member so that station and distance decimals share one null check; without a
// whole line the answer is 3.
int LookupDecimals(int CPmZdView::*member)
{
    const CPmZdView* line = model_host::WholeLineModel();
    return line ? line->*member : 3;
}

// The cumulative outer-edge offset of a side's reference plate for a kind of reference edge;
// 0, the centre line, where the kind names none.
double ReferenceOffset(const CZh& station, bool left, int kind)
{
    const CPmZdView* line = model_host::WholeLineModel();
    if (!line || kind == 2)
        return 0.0;
    // Both plate indices are negative when the side has no such plate. With no median and the
    // carriageway at plate 2, kinds 0 and 1 both pick plate 1, the one just inside it. With the
    // median at plate 0, kind 0 picks plate 0. A carriageway at plate 0 leaves kind 1 with -1,
    // which ends as offset 0 through the range test below.
    const int median = left ? line->m_BzhHdm.m_nLeftMedian : line->m_BzhHdm.m_nRightMedian;
    const int lane = left ? line->m_BzhHdm.m_nLeftCarriageway : line->m_BzhHdm.m_nRightCarriageway;
    int plate = -1;
    if (kind == 0)
        plate = median >= 0 ? median : lane - 1;
    else if (kind == 1)
        plate = lane >= 0 ? lane - 1 : median;
    const CArray<CZh::CBk>& plates = left ? station.leftPlates : station.rightPlates;
    return plate >= 0 && plate < plates.GetSize() ? plates[plate].offset : 0.0;
}

// The names a lateral position may start with, each followed by a distance outward.
constexpr std::string_view kPositionNames[] = {"左路基", "左外侧", "右路基", "右外侧", "左内侧", "右内侧"};

// The distance written after a position name: empty when it reads whole (none is 0), else its
// refusal.
CString ReadPositionDistance(const CString& text, std::string_view name, double& beyond)
{
    // The name's length is counted in bytes, not characters, which is what cuts these Chinese
    // names off whole.
    return ReadTextNumber(text.Mid(static_cast<int>(name.size())), beyond);
}

// A position name at the start of a text, and the distance written after it. The start is
// looked at in place: a sheet tries the names on every point it checks.
bool PositionName(const CString& text, std::string_view name, double& beyond)
{
    if (!text.view().starts_with(name))
        return false;
    // The refusal is dropped here: the answer says only that the name matched. PositionTextFault
    // is where a bad distance is reported.
    ReadPositionDistance(text, name, beyond);
    return true;
}

} // namespace

// A segment is missing after a point of type 2 or -1 and before a point of type 1. Both the
// interpolation and the drawing of layer lines rely on this one test for gaps.
bool CJcModel::CFcx::Joined(const CDataUnit& from, const CDataUnit& to)
{
    return from.nType != 2 && from.nType != -1 && to.nType != 1;
}

// Walks the points outward, which needs their distances to ascend. A point within 0.001 answers
// with its own elevation; otherwise the first point beyond the distance closes the segment to
// interpolate on. Between (2, 10.0) and (6, 10.4), distance 3 gives 10.0 + 0.4 * 1 / 4 = 10.1.
// Before the first point, after the last or in a gap the result is false and elevation stays
// -1e10.
bool CJcModel::CFcx::ElevationAt(double distance, double& elevation) const
{
    elevation = -1e10;
    for (int k = 0; k < m_points.GetSize(); ++k) {
        const CDataUnit& p = m_points[k];
        if (std::fabs(p.x - distance) <= 0.001) {
            elevation = p.y;
            return true;
        }
        if (p.x > distance) {
            if (k == 0 || !Joined(m_points[k - 1], p))
                return false;
            const CDataUnit& a = m_points[k - 1];
            // The divisor cannot be zero: the point before lies more than 0.001 short of the
            // distance and this one more than 0.001 past it, or the loop would have returned
            // already.
            elevation = a.y + (p.y - a.y) * (distance - a.x) / (p.x - a.x);
            return true;
        }
    }
    return false;
}

// Null covers an index out of range and a layer without points alike, so a caller given a line may
// read m_points[0] without a further test.
const CJcModel::CFcx* CJcModel::CFcDm::Layer(bool left, int layer) const
{
    const CArray<CFcx>& layers = left ? m_leftLayers : m_rightLayers;
    if (layer < 0 || layer >= layers.GetSize() || layers[layer].m_points.IsEmpty())
        return nullptr;
    return &layers[layer];
}

// The sign of the offset picks the side, negative for left, and each side's line is searched by
// its positive distance.
bool CJcModel::CFcDm::ElevationAt(int layer, double offset, double& elevation) const
{
    elevation = -1e10;
    // The centre belongs to both sides. One line starting there is enough, but if both do they
    // must agree within 0.001: 10.000 and 10.004 give false, although elevation then holds the
    // left value.
    if (offset == 0.0) {
        elevation = 0.0;
        bool found = false;
        const CFcx* left = Layer(true, layer);
        if (left && std::fabs(left->m_points[0].x) <= 0.001) {
            elevation = left->m_points[0].y;
            found = true;
        }
        const CFcx* right = Layer(false, layer);
        if (right && std::fabs(right->m_points[0].x) <= 0.001) {
            if (found)
                return std::fabs(right->m_points[0].y - elevation) <= 0.001;
            elevation = right->m_points[0].y;
            found = true;
        }
        return found;
    }
    if (offset < 0.0) {
        const CFcx* left = Layer(true, layer);
        // The lower bound turns away the -1e10 that PointOnLayer uses for an offset not found,
        // before any line is searched.
        return offset >= -1e9 && left && left->ElevationAt(-offset, elevation);
    }
    const CFcx* right = Layer(false, layer);
    return right && right->ElevationAt(offset, elevation);
}

int CJcModel::SectionFromStation(double station) const
{
    const double tolerance = model_host::StationTolerance();
    // The sections ascend: the first whose station lies above station - tolerance is the only
    // candidate for the first match.
    int low = 0, high = m_sections.GetSize();
    // Everything before low lies at or below station - tolerance and everything from high on lies
    // above it, so the loop ends on the first section that can match.
    while (low < high) {
        const int middle = (low + high) / 2;
        if (m_sections[middle].m_section->m_Zh.station - station > -tolerance)
            high = middle;
        else
            low = middle + 1;
    }
    // The candidate may still lie too far above the station, hence the second test. With a
    // tolerance of 0.01 and sections at 99.995 and 100.005, station 100 gives the first of them.
    if (low < m_sections.GetSize() && std::fabs(station - m_sections[low].m_section->m_Zh.station) < tolerance)
        return low;
    return -1;
}

CString CJcModel::SectionRangeFromStations(int, const CString& start, const CString& end, int& first,
                                           int& last) const
{
    // The sections ascend: both ends are found by halving, as an export asks once a record. The
    // index of the first section where reached(station) holds, the count when none does.
    const auto firstReaching = [this](auto reached) {
        return static_cast<int>(std::partition_point(m_sections.begin(), m_sections.end(),
                                                     [&](const CFcDm& section) {
                                                         // partition_point wants the true answers first, so
                                                         // the test is turned round: true for the sections
                                                         // not yet reached.
                                                         return !reached(section.m_section->m_Zh.station);
                                                     }) -
                                m_sections.begin());
    };
    // An empty text leaves its end open, so two empty texts give all sections. Without sections
    // last is -1 and the range is refused.
    first = 0;
    last = m_sections.GetSize() - 1;
    if (!start.IsEmpty()) {
        const double s = model_host::ParseStation(start);
        // With sections at 0, 20 and 40, a start of 10 gives first = 1. A start of 50 is reached
        // by none, so first becomes 3, past last, and the range is refused.
        first = firstReaching([s](double station) { return station >= s; });
    }
    if (!end.IsEmpty()) {
        const double e = model_host::ParseStation(end);
        // The section before the first one lying beyond the end: for an end of 30 that is 2 - 1 =
        // 1. A section exactly at the end is included; one before all sections gives -1.
        last = firstReaching([e](double station) { return station > e; }) - 1;
    }
    return last < first ? CString("起止桩号有误，该范围内无断面。") : CString();
}

// The checks run before rows is cleared, so a refusal leaves the caller's rows as they were. The
// layering has to be built first, as both the layer count and the sections come from it.
CString CJcModel::CollectLayerRows(int layer, int kind, int first, int last, const CStringArray* positions,
                                   CStringArray& rows)
{
    if (!m_layeringReady && !BuildLayering())
        return CString();
    // Tested before the indices are clamped, so a reversed range is refused and not cut to fit.
    if (last < first)
        return "起止桩号有误，该范围内无断面。";
    if (layer < 0 || layer >= m_builtLayerCount)
        return "层名不存在。";
    rows.RemoveAll();
    first = std::max(first, 0);
    last = std::min(last, m_sections.GetSize() - 1);
    const int stationDecimals = std::max(3, LookupDecimals(&CPmZdView::m_nStationDecimals));
    const int offsetDecimals = std::max(3, LookupDecimals(&CPmZdView::m_nDistanceDecimals));
    CArray<CDataUnit> list;
    for (int s = first; s <= last; ++s) {
        const CFcDm& section = m_sections[s];
        const double station = section.m_section->m_Zh.station;
        // From kind 3 on, a section gives one row with its station alone, provided either side has
        // the layer; positions play no part.
        if (kind >= 3) {
            if (section.Layer(true, layer) || section.Layer(false, layer))
                rows.Add(LookupStationText(station, -100));
            continue;
        }
        // Kind 1 adds all points of the layer to the named positions. The list is emptied on each
        // call, so nothing carries over from the section before.
        GetCheckPositions(s, layer, list, kind == 1, positions);
        if (list.IsEmpty())
            continue;
        const CString text = LookupStationText(station, stationDecimals);
        for (int k = 0; k < list.GetSize(); ++k)
            rows.Add(text + ";" + FormatDouble(list[k].x, offsetDecimals));
    }
    return rows.IsEmpty() ? CString("该分层线在起终点桩号范围内无数据") : CString();
}

// A layer beyond the last unit takes that unit's reference: with three units, layer 5 reads unit
// 2. A negative layer, or no units at all, gives 0.
int CJcModel::LayerSideRef(int layer) const
{
    if (layer < 0 || m_layerUnits.IsEmpty())
        return 0;
    return m_layerUnits[std::min(layer, m_layerUnits.GetSize() - 1)].m_sideRef;
}

// Gives the last point of the side's line, the outermost as distances ascend. It must lie strictly
// beyond the reference edge, and a line of a single point is refused. On false, point is left
// untouched.
bool CJcModel::LayerOuterPoint(int section, int layer, bool left, CDataUnit& point) const
{
    if (section < 0 || section >= m_sections.GetSize())
        return false;
    const CFcDm& layered = m_sections[section];
    const CFcx* line = layered.Layer(left, layer);
    if (!line || line->m_points.GetSize() < 2)
        return false;
    const CDataUnit& last = line->m_points[line->m_points.GetSize() - 1];
    if (last.x <= ReferenceOffset(layered.m_section->m_Zh, left, LayerSideRef(layer)))
        return false;
    point = last;
    return true;
}

bool CJcModel::LayerPointAtPlateEdge(int section, int layer, bool left, CDataUnit& point) const
{
    if (section < 0 || section >= m_sections.GetSize())
        return false;
    const CFcDm& layered = m_sections[section];
    const CFcx* line = layered.Layer(left, layer);
    if (!line)
        return false;
    const double reference = ReferenceOffset(layered.m_section->m_Zh, left, LayerSideRef(layer));
    // Takes the first vertex at or beyond the edge, without interpolating: with the edge at 1.5
    // and points at 0, 2.0 and 6.0 the answer is the one at 2.0. Unlike the outer point, a line of
    // one point can serve.
    for (int k = 0; k < line->m_points.GetSize(); ++k)
        if (line->m_points[k].x >= reference) {
            point = line->m_points[k];
            return true;
        }
    return false;
}

// Tries the names in the same way as PointOnLayer does, so a text is judged by the reading it will
// later get: name and distance first, else an offset. The number itself is thrown away.
CString CJcModel::PositionTextFault(const CString& position)
{
    double number = 0.0;
    for (const std::string_view name : kPositionNames)
        if (position.view().starts_with(name))
            return ReadPositionDistance(position, name, number);
    const CPmZdView* line = model_host::WholeLineModel();
    return line ? line->OffsetTextFault(position) : ReadTextNumber(position, number);
}

CString CJcModel::PositionListFault(const CStringArray& positions)
{
    // Stops at the first position that does not read whole; an empty list has no fault.
    for (const CString& position : positions)
        if (const CString fault = PositionTextFault(position); !fault.IsEmpty())
            return "检测位置中" + fault;
    return CString();
}

// Turns the position into a signed offset and then asks the section for the elevation there. On
// false the two outputs may already hold new values, so only the return value tells whether they
// count.
bool CJcModel::PointOnLayer(int section, int layer, const CString& position, double& offset, double& z) const
{
    z = -1e10;
    offset = -1e10;
    if (section < 0 || section >= m_sections.GetSize())
        return false;
    const CFcDm& layered = m_sections[section];
    double beyond = 0.0;
    CDataUnit point;
    if (PositionName(position, "左路基", beyond) || PositionName(position, "左外侧", beyond)) {
        if (!LayerOuterPoint(section, layer, true, point))
            return false;
        // The distance counts outward, and left offsets are negative: an outer point at 12.5 with
        // a distance of -0.5 gives -12.0. A distance above the 0.001 tolerance leads past the end
        // of the line, where ElevationAt finds nothing.
        offset = -point.x - beyond;
    } else if (PositionName(position, "右路基", beyond) || PositionName(position, "右外侧", beyond)) {
        if (!LayerOuterPoint(section, layer, false, point))
            return false;
        offset = point.x + beyond;
    } else if (PositionName(position, "左内侧", beyond)) {
        if (!LayerPointAtPlateEdge(section, layer, true, point))
            return false;
        offset = -point.x - beyond;
        if (offset == 0.0)
            offset = 0.0;   // +0, not -0
    } else if (PositionName(position, "右内侧", beyond)) {
        // The inner position starts from a vertex within the line, so a positive distance can
        // still land on it, as far as the last point reaches.
        if (!LayerPointAtPlateEdge(section, layer, false, point))
            return false;
        offset = point.x + beyond;
    } else {
        CPmZdView* line = model_host::WholeLineModel();
        // ParseOffsetText works on a copy of the station, so the section's own record is out of
        // its reach.
        CZh station = layered.m_section->m_Zh;
        if (line)
            offset = line->ParseOffsetText(station, position);
        else
            ReadTextNumber(position, offset);
    }
    return layered.ElevationAt(layer, offset, z);
}

// This overload and the next write straight into the point's fields, so those are overwritten on
// false too.
bool CJcModel::PointOnLayer(int section, int layer, const CString& position, CCheckPt& point) const
{
    return PointOnLayer(section, layer, position, point.m_offset, point.z);
}

bool CJcModel::PointOnLayer(int section, int layer, const CString& position, CJcPt& point) const
{
    return PointOnLayer(section, layer, position, point.m_offset, point.z);
}

// Named positions come first, in the order given; with allLayerPoints the layer's own vertices are
// then merged in. The return is 1 even when nothing was found, so callers have to look at the
// list.
int CJcModel::GetCheckPositions(int section, int layer, CArray<CDataUnit>& positions, bool allLayerPoints,
                                const CStringArray* names) const
{
    positions.RemoveAll();
    if (names)
        for (int k = 0; k < names->GetSize(); ++k) {
            double offset = 0.0, z = 0.0;
            // A name that misses the layer in this section is passed over without a word, so
            // sections of one layer can give different numbers of positions.
            if (!PointOnLayer(section, layer, (*names)[k], offset, z))
                continue;
            // A name at the offset of the one before it adds nothing.
            if (!positions.IsEmpty() && std::fabs(positions[positions.GetSize() - 1].x - offset) < 1e-5)
                continue;
            positions.Add(CDataUnit{offset, z});
        }
    if (!allLayerPoints || section < 0 || section >= m_sections.GetSize())
        return 1;
    const CFcDm& layered = m_sections[section];
    CArray<CDataUnit> vertices;
    bool centreGiven = false;
    // The left line is read from its outer end inward and the right one outward, so the offsets
    // ascend across the whole section: -6, -2, 0, 2, 6.
    if (const CFcx* left = layered.Layer(true, layer))
        for (int k = left->m_points.GetSize() - 1; k >= 0; --k) {
            const CDataUnit& p = left->m_points[k];
            centreGiven = centreGiven || p.x == 0.0;
            // Negating a zero distance would give -0, hence the separate case.
            vertices.Add(CDataUnit{p.x == 0.0 ? 0.0 : -p.x, p.y});
        }
    if (const CFcx* right = layered.Layer(false, layer))
        for (int k = 0; k < right->m_points.GetSize(); ++k) {
            const CDataUnit& p = right->m_points[k];
            // When both sides start at the centre, the left one has already supplied it.
            if (k == 0 && p.x == 0.0 && centreGiven)
                continue;
            vertices.Add(CDataUnit{p.x, p.y});
        }
    if (positions.IsEmpty()) {
        positions.Copy(vertices);
        return 1;
    }
    for (int v = 0; v < vertices.GetSize(); ++v) {
        const CDataUnit& vertex = vertices[v];
        // Each vertex goes in before the first position with a larger offset, or at the end.
        // Positions -6 and 6 with vertices at -6, -2, 0 and 6 become -6, -2, 0, 6. The result
        // ascends only if the named positions already did.
        int at = positions.GetSize();
        bool near = false;
        for (int k = 0; k < positions.GetSize(); ++k) {
            // A vertex within 0.001 of a position is dropped, so the named one stays with its own
            // offset and elevation.
            if (std::fabs(positions[k].x - vertex.x) <= 0.001) {
                near = true;
                break;
            }
        }
        if (near)
            continue;
        for (int k = 0; k < positions.GetSize(); ++k)
            if (positions[k].x > vertex.x) {
                at = k;
                break;
            }
        positions.InsertAt(at, vertex);
    }
    return 1;
}
