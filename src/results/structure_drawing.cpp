// The bridges and tunnels of the structure table in plan over the centre line: a bridge's pier
// and abutment lines along its skew with its two edges, a tunnel's edges and portals, and the
// marks of every structure's start, label station and end.

#include "alignment/bridge_tunnel_row.h"
#include "alignment/pmzd_view.h"
#include "geometry/plane_geometry.h"
#include "model/drawing_builder.h"
#include "model/model_host.h"
#include "results/plan_station_pass.h"

#include <cmath>
#include <numbers>

namespace {

// Without a typed width a structure is drawn 10 m wide on that side, along its skew.
constexpr double kUntypedWidth = 10.0;

class CStructurePlan {
public:
    CStructurePlan(CPmZdView& line, CDrawingBuilder& drawing, const CPmZdView::CQlSdData& row)
        : m_line(line), m_drawing(drawing), m_row(row),
          m_left(StructureWidth(row.m_strLeftWidth, kUntypedWidth, row.m_dCrossingAngle)),
          m_right(StructureWidth(row.m_strRightWidth, kUntypedWidth, row.m_dCrossingAngle))
    {
    }

    void Draw()
    {
        m_leftEdge = m_drawing.AddPolyLine(kStructureLayer);
        m_rightEdge = m_drawing.AddPolyLine(kStructureLayer);
        const bool bridge = m_row.m_strType == "桥梁";
        if (bridge)
            DrawSpanLines();
        else
            DrawTunnelEdges();
        Mark(m_row.m_dStartStation, m_row.m_strName + "起点", !bridge);
        Mark(m_row.m_dCenterStation, m_row.m_strLabel, false);
        Mark(m_row.m_dEndStation, m_row.m_strName + "终点", !bridge);
    }

private:
    bool At(double station)
    {
        m_zh.doneFlags = 0;
        m_zh.station = station;
        return m_line.EvaluatePlan(m_zh, false) != 0;
    }

    // The edge points at the distances either side along the direction; a side of no width has
    // no edge. With lines, each is joined to the centre point, the right one first.
    void AddEdgePoints(double azimuth, bool lines)
    {
        const struct {
            double width;
            int edge;
        } sides[] = {{m_right, m_rightEdge}, {-m_left, m_leftEdge}};
        for (const auto& side : sides) {
            if (side.width == 0.0)
                continue;
            double x = 0.0, y = 0.0;
            PolarPoint(m_zh.x, m_zh.y, azimuth, side.width, &x, &y);
            if (lines)
                m_drawing.AddLine(kStructureLayer, m_zh.x, m_zh.y, x, y);
            m_drawing.AddPolyLineVertex(x, y, 0.0, side.edge);
        }
    }

    void DrawSpanLines()
    {
        double station = m_row.m_dFirstSpanStation;
        for (int k = 0; k <= m_row.m_arrSpans.GetSize(); ++k) {
            if (At(station))
                AddEdgePoints(m_zh.azimuth + m_row.m_dCrossingAngle, true);
            if (k < m_row.m_arrSpans.GetSize())
                station += m_row.m_arrSpans[k];
        }
    }

    // Every 25 m at most, in equal steps from portal to portal.
    void DrawTunnelEdges()
    {
        const double length = m_row.m_dLength;
        const int steps = 1 + static_cast<int>(length / 25.0);
        for (int k = 0; k <= steps; ++k)
            if (At(m_row.m_dStartStation + length * k / steps))
                AddEdgePoints(m_zh.azimuth + std::numbers::pi / 2.0, false);
    }

    // A portal runs square to the line, whatever the structure's angle.
    void Mark(double station, const CString& text, bool portal)
    {
        if (!At(station))
            return;
        m_drawing.AddStationMark(kStructureLayer, m_zh.x, m_zh.y, text,
                                 m_line.FormatStation(station, 1, -100), 4, m_zh.azimuth, 1,
                                 m_left);
        if (!portal)
            return;
        const double across = m_zh.azimuth + std::numbers::pi / 2.0;
        double rx = 0.0, ry = 0.0, lx = 0.0, ly = 0.0;
        PolarPoint(m_zh.x, m_zh.y, across, m_right, &rx, &ry);
        PolarPoint(m_zh.x, m_zh.y, across, -m_left, &lx, &ly);
        m_drawing.AddLine(kStructureLayer, rx, ry, lx, ly);
    }

    CPmZdView& m_line;
    CDrawingBuilder& m_drawing;
    const CPmZdView::CQlSdData& m_row;
    const double m_left;
    const double m_right;
    int m_leftEdge = -1;
    int m_rightEdge = -1;
    CZh m_zh;
};

} // namespace

void CPmZdView::DrawStructures()
{
    CDrawingBuilder* drawing = model_host::MainDrawing();
    if (!drawing)
        return;
    drawing->NewDrawing(10);
    if (!CheckBridgeTunnelData() || m_arrQlSd.IsEmpty())
        return;
    DrawCenterLine(-1, FALSE);
    for (const CQlSdData& row : m_arrQlSd)
        CStructurePlan(*this, *drawing, row).Draw();
}
