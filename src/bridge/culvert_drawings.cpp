// A culvert body in the plan drawings (its mark, outline, axis, structure lines and point names)
// and its mark in the profile drawings (station, elevation label and a symbol of its form).

#include "alignment/pmzd_view.h"
#include "bridge/small_bridge_data.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "model/drawing_builder.h"
#include "model/model_host.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

constexpr const char* kOutlineLayer = "小桥涵";
constexpr const char* kAxisLayer = "小桥涵轴线";
constexpr const char* kStructureLineLayer = "小桥涵结构线";
constexpr const char* kStructureNameLayer = "小桥涵结构点名";
constexpr const char* kCornerNameLayer = "小桥涵主体点名";
constexpr const char* kProfileLayer = "构造物";

// Text alignments that set a turned name to one side of its point or the other: names of the
// left end and of the right end both lie outside the body.
constexpr int kNameBefore = 10;
constexpr int kNameAfter = 11;

void CulvertLine(CDrawingBuilder& drawing, const char* layer, const CPtEx& a, const CPtEx& b)
{
    drawing.AddLine(layer, a.x, a.y, b.x, b.y);
}

// A point name along the axis, on the left end's side (leftEnd) or the right end's.
void CulvertName(CDrawingBuilder& drawing, const char* layer, const CPtEx& point, double axis,
          bool leftEnd)
{
    const bool along = model_host::TurnsPlanStationLabels();
    const int align = leftEnd == along ? kNameBefore : kNameAfter;
    drawing.AddText(layer, point.name, point.x, point.y, align, along ? axis : axis + kPi, 0);
}

// A polyline through (X, Y) vertices in the profile's sense.
void SymbolPolyline(CDrawingBuilder& drawing, std::initializer_list<std::pair<double, double>> points)
{
    const int index = drawing.AddPolyLine(kProfileLayer);
    for (const auto& [x, y] : points)
        drawing.AddPolyLineVertex(x, y, 0.0, index);
}

} // namespace

BOOL CQhBody::DrawPlan(CDrawingBuilder& drawing, BOOL drawNames)
{
    if (!m_bComputed && !ComputePlacement().IsEmpty())
        return FALSE;
    CPmZdView* line = model_host::WholeLineModel();
    const CString station = line ? line->FormatStation(m_zhStation.station) : CString();
    drawing.AddStationMark(kPlanMarkLayer, m_ptCenter.x, m_ptCenter.y, Label(), station, 4,
                           m_zhStation.azimuth, 1, 0.0);
    return DrawPlanBody(drawing, drawNames);
}

BOOL CQhBody::DrawPlanBody(CDrawingBuilder& drawing, BOOL drawNames)
{
    if (!m_bComputed && !ComputePlacement().IsEmpty())
        return FALSE;
    if (!m_strCenterOffset.IsEmpty())
        drawing.AddLine(kPlanMarkLayer, m_zhStation.x, m_zhStation.y, m_ptCenter.x, m_ptCenter.y);

    const int count = m_arrStructurePoints.GetSize();
    for (int i = 0; i < count - 1; i += 2) {
        const CPtEx& left = m_arrStructurePoints[i];
        const CPtEx& right = m_arrStructurePoints[i + 1];
        if (ShowsStructurePoint(left))
            CulvertLine(drawing, kStructureLineLayer, left, right);
        if (drawNames) {
            CulvertName(drawing, kStructureNameLayer, left, m_dAxisAzimuth, true);
            CulvertName(drawing, kStructureNameLayer, right, m_dAxisAzimuth, false);
        }
    }

    CulvertLine(drawing, kOutlineLayer, m_ptCorners[0], m_ptCorners[1]);
    CulvertLine(drawing, kOutlineLayer, m_ptCorners[2], m_ptCorners[3]);
    if (Shows("轴线"))
        CulvertLine(drawing, kAxisLayer, m_ptAxisEnds[0], m_ptAxisEnds[1]);

    if (drawNames) {
        CulvertName(drawing, kCornerNameLayer, m_ptCorners[0], m_dAxisAzimuth, true);
        CulvertName(drawing, kCornerNameLayer, m_ptCorners[2], m_dAxisAzimuth, true);
        CulvertName(drawing, kCornerNameLayer, m_ptCorners[3], m_dAxisAzimuth, false);
        CulvertName(drawing, kCornerNameLayer, m_ptCorners[1], m_dAxisAzimuth, false);
    }
    return TRUE;
}

BOOL CQhBody::DrawInProfile(CDrawingBuilder& drawing, double designElevation, double stationOrigin,
                            double elevationOrigin, double verticalOffset)
{
    CPmZdView* line = model_host::WholeLineModel();
    const double exaggeration = line ? line->m_dProfileExaggeration : 10.0;
    const double scale = drawing.GetScale();
    const double s = 4.0 * scale / 1000.0;
    const double q = s / 4.0;
    const double t = 1.2 * scale * drawing.GetTextHeight() / 10000.0;
    const double d = 6.0 * scale / 1000.0 / exaggeration;

    const bool levels = HasElevations();
    double z = m_ptCenter.z;
    if (!levels) {
        double ground = 1e10;
        if (!line || !line->GetGroundElevation(m_zhStation.station, ground))
            ground = 1e10;
        z = m_strStructureForm == "天桥" ? designElevation + d
                                          : std::min(ground, designElevation - d);
    }

    const double h = m_zhStation.station - stationOrigin;
    const double v = (z - elevationOrigin) * exaggeration + verticalOffset;
    const double vDesign = (designElevation - elevationOrigin) * exaggeration + verticalOffset;
    const CString station = line ? line->FormatStation(m_zhStation.station) : CString();
    drawing.AddStationMark(kProfileLayer, std::max(vDesign, v) + exaggeration, h, Label(), station,
                           4, kHalfPi, 0, 0.0);

    if (levels) {
        SymbolPolyline(drawing, {{v - q, h + q}, {v, h}, {v - q, h - q}, {v - q, h + s + 4.5 * t}});
        const int decimals = line ? line->m_nElevationDecimals : 3;
        drawing.AddText(kProfileLayer, FormatDouble(m_ptCenter.z, -decimals), v - q + t / 2.0,
                        h + s, 1, 0.0, 0);
    }

    const CString& form = m_strStructureForm;
    if (form == "圆管涵") {
        drawing.AddCircle(kProfileLayer, v + s / 2.0, h, s / 2.0);
    } else if (form == "盖板涵") {
        SymbolPolyline(drawing, {{v + s, h - 3 * s / 4}, {v + s, h + 3 * s / 4}, {v + s, h + s / 2},
                           {v, h + s / 2}, {v, h - s / 2}, {v + s, h - s / 2}});
    } else if (form == "箱涵") {
        SymbolPolyline(drawing, {{v + s, h - s / 2}, {v, h - s / 2}, {v, h + s / 2}, {v + s, h + s / 2},
                           {v + s, h - s / 2}});
    } else if (form == "拱涵") {
        const double spring = v + 3 * s / 4;
        SymbolPolyline(drawing, {{spring, h - s / 2}, {v, h - s / 2}, {v, h + s / 2}, {spring, h + s / 2}});
        drawing.AddArcFromTangent(kProfileLayer, spring, h - s / 2, spring, h + s / 2, s / 2, 0.0, 0);
    } else if (form == "通道") {
        SymbolPolyline(drawing, {{v, h - 3 * s / 4}, {v, h + 3 * s / 4}, {v, h + s / 2}, {v + s, h + s / 2},
                           {v + s, h - s / 2}, {v, h - s / 2}});
    } else if (form == "天桥") {
        SymbolPolyline(drawing, {{v + s / 2, h - s / 2}, {v, h - s / 2}, {v, h + s / 2},
                           {v + s / 2, h + s / 2}});
    }
    return TRUE;
}

void CQhData::DrawBodiesInPlan(CDrawingBuilder& drawing)
{
    CStringArray faults;
    for (int i = 0; i < m_arrBody.GetSize(); ++i) {
        const CString fault = PlaceBody(i);
        if (fault.IsEmpty())
            m_arrBody[i].DrawPlan(drawing, TRUE);
        else
            faults.Add(fault);
    }
    SetLeftOutNotice(drawing, faults);
}

void CQhData::SetLeftOutNotice(CDrawingBuilder& drawing, const CStringArray& faults, const CString& otherNotice)
{
    CString notice = otherNotice;
    if (!faults.IsEmpty()) {
        if (!notice.IsEmpty())
            notice += "；";
        notice += "以下小桥涵数据有误，未绘入本图：";
        for (int i = 0; i < faults.GetSize(); ++i)
            notice += (i > 0 ? "；" : "") + faults[i];
    }
    if (!notice.IsEmpty())
        drawing.SetNoticeText(notice);
}
