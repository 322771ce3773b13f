// The outer edges of the plates in plan, traced along the station list.

#include "alignment/plan_polyline.h"
#include "alignment/pmzd_view.h"
#include "geometry/plane_geometry.h"
#include "model/drawing_builder.h"
#include "results/plan_station_pass.h"

#include <algorithm>
#include <cmath>

namespace {

// A single bit of a station's kind. AddStation tests it with &, so a station that carries other
// kinds as well still counts as a broken point.
enum { KindBrokenPoint = 0x1000 };

const CArray<CPmZdView::CBzhHdm::CBk>& StandardPlatesOfSide(const CPmZdView& plan, int side)
{
    return side == 0 ? plan.m_BzhHdm.m_arrLeft : plan.m_BzhHdm.m_arrRight;
}

const CArray<CZh::CBk>& StationPlates(const CZh& station, int side)
{
    return side == 0 ? station.leftPlates : station.rightPlates;
}

bool WidthChanged(double a, double b)
{
    return std::fabs(a - b) > 0.002;
}

// A negative index means the side has no carriageway. A plate listed at only one of the two
// stations counts as unchanged, since there is no second width to compare.
bool CarriagewayChanged(const CZh& before, const CZh& station, int side, int carriageway)
{
    if (carriageway < 0)
        return false;
    const CArray<CZh::CBk>& a = StationPlates(before, side);
    const CArray<CZh::CBk>& b = StationPlates(station, side);
    return carriageway < a.GetSize() && carriageway < b.GetSize() &&
           WidthChanged(a[carriageway].width, b[carriageway].width);
}

} // namespace

// Gives each side one slot per standard plate, all -1 until AddStation opens the polylines. A
// slot's index is the plate's index, which is how the later loops match the two. The plan and the
// drawing are held by reference and must outlive this object.
CPlanPlateEdges::CPlanPlateEdges(CPmZdView& plan, CDrawingBuilder& drawing,
                                 const CPlateEdgeTrace& trace)
    : m_plan(plan), m_drawing(drawing), m_trace(trace)
{
    for (int side = 0; side < 2; ++side)
        m_polylines[side].assign(StandardPlatesOfSide(plan, side).GetSize(), -1);
}

// Call it in station order, since the open polylines and the active sides carry over from call to
// call. The sides are settled first, then the points since the station before are added, then this
// station's own, so that the vertices follow the line.
void CPlanPlateEdges::AddStation(const CZh& station, const CZh* before, const CZh* after)
{
    for (int side = 0; side < 2; ++side) {
        const bool carried = (station.sideMask & (side == 0 ? 1 : 2)) != 0;
        // Only a side that was inactive gets new polylines. Overwriting the old numbers is what
        // ends the former ones, so a gap is not bridged by a line.
        if (!m_active[side] && carried) {
            const CArray<CPmZdView::CBzhHdm::CBk>& plates = StandardPlatesOfSide(m_plan, side);
            for (int i = 0; i < plates.GetSize(); ++i)
                m_polylines[side][i] =
                    plates[i].m_bShown ? m_drawing.AddPolyLine(plates[i].m_strName) : -1;
        }
        m_active[side] = carried;
    }

    const bool centre = m_trace.centrePolyline >= 0;
    // The first station traced has no vertex to run from, even when a station before it is given,
    // so nothing is filled in there. Gaps of 1.0 or less are joined directly.
    if (m_started && before && (centre || m_active[0] || m_active[1]) &&
        station.station - before->station > 1.0)
        AddIntermediatePoints(*before, station);
    m_started = true;
    if (centre)
        AddVertex(station.x, station.y, 0.0, m_trace.centrePolyline);

    // At a broken point the outer side of the turn is closed by an arc or a sharp corner.
    const bool broken = (station.kind & KindBrokenPoint) && after;
    const double turn = broken ? AngleDifference(station.azimuth, after->azimuth, 0) : 0.0;
    // A positive turn has the left side (0) outside, a negative one the right side (1).
    const int outer = turn > 0.0 ? 0 : 1;
    double bulges[2] = {0.0, 0.0};
    // A polyline's bulge is the tangent of a quarter of the arc's angle, and its sign gives the
    // direction. A turn of +90° puts -0.414 on the left edge, one of -90° puts +0.414 on the
    // right.
    if (broken && m_plan.m_nPolylineCorner == 1)
        bulges[outer] = turn > 0.0 ? -std::tan(turn / 4.0) : std::tan(-turn / 4.0);

    // Edge points exist only once the widths are evaluated. The centre line's vertex is added
    // before this return and does not depend on them.
    if (!(station.doneFlags & CZh::DoneWidths))
        return;
    AddEdgePoints(station, bulges[0], bulges[1]);
    if (!broken || m_plan.m_nPolylineCorner != 0 || !m_active[outer])
        return;
    // A sharp corner lies beyond the edge point by the offset times the tangent of half the turn:
    // at 90° and an offset of 5, that is 5 further along the station's azimuth.
    const double reach = std::tan(std::fabs(turn) / 2.0);
    const CArray<CZh::CBk>& plates = StationPlates(station, outer);
    for (int i = 0; i < plates.GetSize() && i < static_cast<int>(m_polylines[outer].size()); ++i) {
        if (m_polylines[outer][i] < 0)
            continue;
        double x = 0.0, y = 0.0;
        PolarPoint(plates[i].x, plates[i].y, station.azimuth, reach * plates[i].offset, &x, &y);
        AddVertex(x, y, 0.0, m_polylines[outer][i]);
    }
}

void CPlanPlateEdges::AddVertex(double x, double y, double bulge, int polyline)
{
    double px = 0.0, py = 0.0;
    m_trace.frame.Map(x, y, &px, &py);
    m_drawing.AddPolyLineVertex(px, py, bulge, polyline);
    if (!m_trace.labels)
        return;
    // A rounded corner is kept clear as its chord.
    const auto [last, first] = m_lastVertex.try_emplace(polyline, px, py);
    // The first vertex of a polyline is only remembered, as one point makes no line. For a known
    // polyline try_emplace leaves the entry alone, so it still holds the previous point here.
    if (!first) {
        m_trace.labels->KeepClear(last->second.first, last->second.second, px, py);
        last->second = {px, py};
    }
}

void CPlanPlateEdges::AddEdgePoints(const CZh& station, double leftBulge, double rightBulge)
{
    for (int side = 0; side < 2; ++side) {
        if (!m_active[side])
            continue;
        const CArray<CZh::CBk>& plates = StationPlates(station, side);
        const std::vector<int>& polylines = m_polylines[side];
        // The station's plates and the polylines may differ in number, so the loop stops at the
        // shorter of the two.
        for (int i = 0; i < plates.GetSize() && i < static_cast<int>(polylines.size()); ++i)
            if (polylines[i] >= 0)
                AddVertex(plates[i].x, plates[i].y, side == 0 ? leftBulge : rightBulge,
                          polylines[i]);
    }
}

// The step of the points between two stations, 0 for none: close where the widths change,
// and where the line bends as close as the bend's radius asks.
double CPlanPlateEdges::IntermediateStep(const CZh& before, const CZh& station) const
{
    const CPmZdView::CBzhHdm& standard = m_plan.m_BzhHdm;
    const bool widthsChange =
        WidthChanged(before.leftWidth, station.leftWidth) ||
        WidthChanged(before.rightWidth, station.rightWidth) ||
        CarriagewayChanged(before, station, 0, standard.m_nLeftCarriageway) ||
        CarriagewayChanged(before, station, 1, standard.m_nRightCarriageway);
    if (widthsChange)
        return SamplingStep(m_plan.m_bAutoStep, m_plan.m_dEdgeLineStep);
    // Azimuths may lie on both sides of north: 6.2 and 0.1 differ by 6.1, which is folded to about
    // 0.18.
    double bend = std::fabs(station.azimuth - before.azimuth);
    if (bend > kPi)
        bend = kTwoPi - bend;
    if (bend <= 0.0001)
        return 0.0;
    if (!m_plan.m_bAutoStep)
        return SamplingStep(0, m_plan.m_dEdgeLineStep);
    // Gap over bend approximates the radius: 20 m with a bend of 0.05 gives 400, and so a step of
    // 0.1 * 20 = 2. The step never falls below 1.
    const double gap = station.station - before.station;
    return std::max(1.0, 0.1 * std::sqrt(gap / bend));
}

void CPlanPlateEdges::AddIntermediatePoints(const CZh& before, const CZh& station)
{
    const double step = IntermediateStep(before, station);
    if (step <= 0.0)
        return;
    // From 100 to 120 with a step of 5 the bound is 115, so the points are 105 and 110. With
    // stopBefore at 1 it is 119, and 115 is added.
    const double bound = station.station - (m_trace.stopBefore > 0.0 ? m_trace.stopBefore : step);
    CZh point;
    // Counted, not summed, so that rounding adds no point just short of the bound.
    for (int k = 1;; ++k) {
        const double at = before.station + k * step;
        if (!(at < bound))
            break;
        point.station = at;
        point.doneFlags = 0;
        // A point that can't be evaluated is left out, and the trace goes on with the next one.
        if (!m_plan.EvaluatePlan(point, false) || !m_plan.EvaluatePlateWidths(point, 0))
            continue;
        if (m_trace.centrePolyline >= 0)
            AddVertex(point.x, point.y, 0.0, m_trace.centrePolyline);
        AddEdgePoints(point, 0.0, 0.0);
    }
}
