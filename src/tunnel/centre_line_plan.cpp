// The tunnel centre line in plan: each layout row's stretch cut where a plan element starts or
// an offset row changes the offset's slope, every piece drawn as exactly as its geometry allows.

#include "alignment/pm_element.h"
#include "alignment/pmzd_view.h"
#include "geometry/number_text.h"
#include "model/drawing_builder.h"
#include "model/model_host.h"
#include "tunnel/sui_dao.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr const char* kTunnelPlanLayer = "隧道平面中线";
// Pieces shorter than this get no stake at their end.
constexpr double kShortestPiece = 0.0001;
// Pieces that are neither straight nor arcs of constant offset are drawn through points this far
// apart, the last inner one kept this far from the end.
constexpr double kPolylineStep = 1.0;
constexpr double kPolylineEndGap = 0.1;

struct BreakStation {
    double station;
    char type;              // of the plan element the piece starting here lies in
    double signedRadius;    // radius times turn
};

struct CentrePoint {
    double station = 0.0;
    double offset = 0.0;
    double x = 0.0;
    double y = 0.0;
    double azimuth = 0.0;
};

BreakStation BreakOf(const CPmZdView::CPmElement& element, double station)
{
    return {station, element.m_cType, element.m_dStartRadius * element.m_nTurn};
}

// The stations where a piece of [start, end] begins: element starts inside it and its ends.
// Nothing is collected past the start of the last element, the chain's zero-length closing one.
std::vector<BreakStation> ElementBreaks(CPmZdView& line, double start, double end)
{
    std::vector<BreakStation> breaks;
    const CArray<CPmZdView::CPmElement>& chain = line.m_arrPmElement;
    const int n = chain.GetSize();
    // Elements wholly before the stretch add nothing; the one before the found one may still
    // hold its start.
    for (int i = std::max(0, line.FindPlanElement(start) - 1); i < n; ++i) {
        const double s = chain[i].m_dStartMileage;
        if (start <= s && s < end)
            breaks.push_back(BreakOf(chain[i], s));
        if (i == n - 1)
            break;
        const double next = chain[i + 1].m_dStartMileage;
        if (s < start && start < next)
            breaks.push_back(BreakOf(chain[i], start));
        if (s <= end && end <= next) {
            breaks.push_back(BreakOf(chain[i], end));
            break;
        }
    }
    return breaks;
}

// The offset rows' stations inside the stretch put between the element breaks, each taking the
// element of the break before it. A row on a break repeats it, giving a piece of no length; a row
// before the first break or on the last one finds no piece and is left out.
std::vector<BreakStation> WithOffsetRows(const std::vector<BreakStation>& breaks,
                                         const CArray<CSuiDao::CSdZhx>& rows, double start, double end)
{
    std::vector<BreakStation> merged;
    merged.reserve(breaks.size() + rows.GetSize());
    auto row = std::lower_bound(rows.begin(), rows.end(), start,
                                [](const CSuiDao::CSdZhx& r, double s) { return r.m_dStation < s; });
    if (!breaks.empty())
        while (row != rows.end() && row->m_dStation < breaks.front().station)
            ++row;
    for (std::size_t b = 0; b < breaks.size(); ++b) {
        merged.push_back(breaks[b]);
        if (b + 1 == breaks.size())
            break;
        for (; row != rows.end() && row->m_dStation <= end && row->m_dStation < breaks[b + 1].station; ++row)
            merged.push_back({row->m_dStation, breaks[b].type, breaks[b].signedRadius});
    }
    return merged;
}

class CentreLinePlan {
public:
    CentreLinePlan(CSuiDao& tunnel, CPmZdView& line, CDrawingBuilder& drawing)
        : m_tunnel(tunnel), m_line(line), m_drawing(drawing)
    {
    }

    // False when a tunnel centre could not be evaluated; what was drawn stays.
    bool DrawStretch(const std::vector<BreakStation>& breaks)
    {
        if (breaks.size() < 2)
            return true;
        CentrePoint from;
        if (!Evaluate(breaks[0].station, from))
            return false;
        AddStake(from);
        for (std::size_t k = 0; k + 1 < breaks.size(); ++k) {
            CentrePoint to;
            if (!Evaluate(breaks[k + 1].station, to))
                return false;
            if (to.station - from.station > kShortestPiece)
                AddStake(to);
            if (!DrawPiece(breaks[k], from, to))
                return false;
            from = to;
        }
        return true;
    }

private:
    bool Evaluate(double station, CentrePoint& point)
    {
        double level = 0.0;
        point.station = station;
        return m_tunnel.EvaluateTunnelCentre(station, point.offset, point.x, point.y, level, point.azimuth, 0) &
               CSuiDao::CentrePlanFound;
    }

    void AddStake(const CentrePoint& point)
    {
        const double direction = point.offset > 0.0 ? point.azimuth + std::numbers::pi : point.azimuth;
        m_drawing.AddStationMark("隧道中线桩", point.x, point.y,
                                 "偏" + FormatDouble(point.offset, m_line.m_nDistanceDecimals),
                                 m_line.FormatStation(point.station), 4, direction, 1, 0.0);
    }

    bool DrawPiece(const BreakStation& piece, const CentrePoint& from, const CentrePoint& to)
    {
        if (piece.type == 'Z') {
            m_drawing.AddLine(kTunnelPlanLayer, from.x, from.y, to.x, to.y);
            return true;
        }
        if (piece.type == 'Y' && std::fabs(to.offset - from.offset) < kShortestPiece) {
            // A constant offset from an arc is the concentric arc.
            m_drawing.AddArcFromTangent(kTunnelPlanLayer, from.x, from.y, to.x, to.y,
                                        std::fabs(piece.signedRadius - from.offset), from.azimuth,
                                        piece.signedRadius > 0.0 ? 1 : -1);
            return true;
        }
        m_drawing.AddPolyLine(kTunnelPlanLayer);
        m_drawing.AddPolyLineVertex(from.x, from.y, 0.0, -1);
        CentrePoint inner;
        for (int i = 1;; ++i) {
            const double station = from.station + i * kPolylineStep;
            if (station >= to.station - kPolylineEndGap)
                break;
            if (!Evaluate(station, inner))
                return false;
            m_drawing.AddPolyLineVertex(inner.x, inner.y, 0.0, -1);
        }
        m_drawing.AddPolyLineVertex(to.x, to.y, 0.0, -1);
        return true;
    }

    CSuiDao& m_tunnel;
    CPmZdView& m_line;
    CDrawingBuilder& m_drawing;
};

} // namespace

void CSuiDao::DrawCentreLinePlan(int kind)
{
    if (!m_bOffsetTableChecked && !CheckOffsetTable())
        return;
    CPmZdView* line = model_host::WholeLineModel();
    CDrawingBuilder* drawing = model_host::MainDrawing();
    if (!line || !drawing)
        return;
    drawing->NewDrawing(kind);
    drawing->SetFixedTextHeight(0);
    drawing->SetLayer(kTunnelPlanLayer, -1, 1, 16, 1);
    line->DrawCenterLine(-1, FALSE);

    CentreLinePlan plan(*this, *line, *drawing);
    for (const CSdShjDmSet& stretch : m_arShjDmSet) {
        const double start = stretch.m_dStartStation, end = stretch.m_dEndStation;
        if (!plan.DrawStretch(WithOffsetRows(ElementBreaks(*line, start, end), m_arZhx, start, end))) {
            drawing->SetNoDrawingText("计算失败");
            return;
        }
    }
}
