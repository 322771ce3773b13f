// The station marks of the plan: one mark per shown station, chosen by what lies there, and the
// culverts, bridges and tunnels that stand at the station.

#include "alignment/bridge_tunnel_row.h"
#include "alignment/chain_break_records.h"
#include "alignment/junction_records.h"
#include "alignment/pmzd_view.h"
#include "bridge/bridge.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "model/drawing_builder.h"
#include "model/kept_columns.h"
#include "results/plan_station_pass.h"

#include <cmath>

namespace {

enum {
    KindChainBreak = 0x1,
    KindWholeStation = 0x2,
    KindMainPoint = 0x4,
    KindWidthChange = 0x10,
    KindCrossfallChange = 0x20,
    KindAddedStake = 0x80,
    KindCulvert = 0x100,
    KindStructure = 0x200,
    KindPier = 0x400,
};

// A station text without the zeros of its decimals, and without the point when none is left.
CString ShortForm(CString text)
{
    if (text.Find('.') >= 0) {
        text.TrimRight('0');
        text.TrimRight('.');
    }
    return text;
}

// How far the numbering jumps at the chain break ending at the mileage: below 0 a long chain.
double ChainLength(const CPmZdView& plan, double mileage)
{
    const CArray<CPmZdView::CDlQj>& segments = plan.m_arrDlQj;
    for (int i = 0; i + 1 < segments.GetSize(); ++i)
        if (std::fabs(segments[i].m_dEndMileage - mileage) <= 1e-6)
            return segments[i + 1].m_dStartStation - segments[i].m_dEndStation;
    return 0.0;
}

struct StationMark {
    const char* layer = nullptr;  // null: no mark
    CString text1;
    CString text2;
    int kind = 0;
    MarkPriority priority = MarkPriority::Ordinary;
};

// The texts of a whole station's mark, and its layer and kind.
StationMark WholeStationLabels(const CPmZdView& plan, const CString& full)
{
    const CString shortText = ShortForm(full);
    if (plan.m_bFullStationsInPlan)
        return {"整桩号", shortText, full, 6};
    if (shortText.Find('.') >= 0 || shortText.GetLength() <= 3)
        return {};
    const int plus = shortText.Find('+');
    const CString kilometres = plus < 0 ? shortText : shortText.Left(plus);
    const bool kilometre = shortText.Right(3) == "000";
    if (plan.m_bPlanLabelHundreds) {
        if (kilometre)
            return {"公里桩", kilometres, full, 5};
        // The hundreds digit, a negative station's as a positive one's.
        if (shortText.Right(2) == "00")
            return {"百米桩", shortText.Mid(plus + 1, 1), full, 5};
        return {};
    }
    if (kilometre)
        return {"公里桩", kilometres, full, 6};
    const bool negative = shortText.Left(1) == "-";
    return {"整桩号", negative || plus < 0 ? shortText : shortText.Mid(plus), full, 6};
}

StationMark WholeStationMark(const CPmZdView& plan, const CString& full)
{
    StationMark mark = WholeStationLabels(plan, full);
    mark.priority = mark.layer && CString(mark.layer) == "公里桩" ? MarkPriority::Kilometre
                                                                  : MarkPriority::WholeStation;
    return mark;
}

// A junction's centre is listed as an extra station, but the junction draws its own mark there.
bool IsJunctionCentre(const CPmZdView& plan, const CZh& station)
{
    for (const CPmZdView::CJchk& junction : plan.m_arrJchk)
        if (std::fabs(junction.m_dStation - station.station) <= 1e-6 && junction.m_strName == station.text)
            return true;
    return false;
}

StationMark ChooseMark(CPmZdView& plan, const CZh& station, const CString& full)
{
    const int kind = station.kind;
    if (kind & KindChainBreak) {
        const double chain = ChainLength(plan, station.station);
        CString text1;
        text1.Format(chain < 0.0 ? "长链%.*f米" : "短链%.*f米", plan.m_nStationDecimals,
                     std::fabs(chain));
        return {"断链桩", text1, ShortForm(full) + ShortForm(station.text), 4};
    }
    if (kind & KindMainPoint)
        return {"曲线主点", station.text.Left(2), full, 4};
    if ((plan.m_nStationTableStations & KindAddedStake) && (kind & KindAddedStake)) {
        if (IsJunctionCentre(plan, station))
            return {};
        if (station.text.IsEmpty())
            return {"加桩", full, full, 6};
        return {"加桩", station.text, full, 4};
    }
    if (kind & KindWholeStation)
        return WholeStationMark(plan, full);
    if (kind & KindWidthChange)
        return {"宽度变化点", full, full, 6};
    if (kind & KindCrossfallChange)
        return {"横坡变化点", full, full, 6};
    return {};
}

// Puts what a station draws into the frame it is drawn in: its lines, kept clear of the labels,
// and its marks, to be placed with the others beyond the road there.
class CFramedDrawing {
public:
    CFramedDrawing(CDrawingBuilder& drawing, CPlanLabels& labels, const CPlanFrame& frame,
                   double leftReach, double rightReach)
        : m_drawing(drawing), m_labels(labels), m_frame(frame), m_leftReach(leftReach),
          m_rightReach(rightReach)
    {
    }

    void Line(const char* layer, double x1, double y1, double x2, double y2)
    {
        m_frame.Line(m_drawing, layer, x1, y1, x2, y2);
        KeepClear(x1, y1, x2, y2);
    }
    void KeepClear(double x1, double y1, double x2, double y2)
    {
        double u1 = 0.0, v1 = 0.0, u2 = 0.0, v2 = 0.0;
        m_frame.Map(x1, y1, &u1, &v1);
        m_frame.Map(x2, y2, &u2, &v2);
        m_labels.KeepClear(u1, v1, u2, v2);
    }
    void Mark(const char* layer, double x, double y, const CString& text1, const CString& text2,
              int kind, double azimuth, double leader,
              MarkPriority priority = MarkPriority::Ordinary)
    {
        double u = 0.0, v = 0.0;
        m_frame.Map(x, y, &u, &v);
        m_labels.AddMark(layer, u, v, text1, text2, kind, m_frame.Turn(azimuth), leader,
                         m_leftReach, m_rightReach, priority);
    }

private:
    CDrawingBuilder& m_drawing;
    CPlanLabels& m_labels;
    const CPlanFrame& m_frame;
    double m_leftReach;
    double m_rightReach;
};

void DrawStructure(CFramedDrawing& drawing, const CZh& station, const CPmZdView::CQlSdData& row,
                   const CString& full, bool paged)
{
    const double left = StructureWidth(row.m_strLeftWidth, station.leftWidth, row.m_dCrossingAngle);
    const double right =
        StructureWidth(row.m_strRightWidth, station.rightWidth, row.m_dCrossingAngle);
    const double axis = station.azimuth + row.m_dCrossingAngle;
    double rx = 0.0, ry = 0.0, lx = 0.0, ly = 0.0;
    PolarPoint(station.x, station.y, axis, right, &rx, &ry);
    PolarPoint(station.x, station.y, axis, -left, &lx, &ly);

    // A tunnel's ends are its portals, drawn across the riro.
    CString text = row.m_strLabel;
    const bool atStart = station.station < row.m_dStartStation + 1e-6;
    if (atStart || station.station > row.m_dEndStation - 1e-6) {
        text = (paged ? row.m_strLabel : row.m_strName) + (atStart ? " 起点" : " 终点");
        if (row.m_strType == "隧道")
            drawing.Line(kStructureLayer, rx, ry, lx, ly);
    }
    if (station.kind & KindStructure)
        drawing.Mark(kStructureLayer, station.x, station.y, text, full, 4, station.azimuth, left);
    if (station.kind & KindPier) {
        if (right > 1e-6)
            drawing.Line(kStructureLayer, station.x, station.y, rx, ry);
        if (left > 1e-6)
            drawing.Line(kStructureLayer, station.x, station.y, lx, ly);
    }
}

// Whether the bridge manager holds a bridge of the structure table, by its name.
bool HoldsBridge(const CBridge* bridges, const CPmZdView::CQlSdData& row)
{
    if (!bridges || row.m_strType != "桥梁")
        return false;
    for (const CBridge::CQl& bridge : bridges->m_aQl)
        if (bridge.m_strName == row.m_strName)
            return true;
    return false;
}

// A culvert on a page: its mark at the centre line and its two end lines, when it was computed.
void DrawPagedCulvert(CFramedDrawing& drawing, const CQhBody& body, const CZh& station,
                      const CString& full)
{
    if (!body.m_bComputed)
        return;
    drawing.Mark(CQhBody::kPlanMarkLayer, body.m_zhStation.x, body.m_zhStation.y, body.Label(), full,
                 4, station.azimuth, 0.0);
    const CPtEx* corners = body.m_ptCorners;
    drawing.Line("小桥涵", corners[0].x, corners[0].y, corners[1].x, corners[1].y);
    drawing.Line("小桥涵", corners[2].x, corners[2].y, corners[3].x, corners[3].y);
}

// A culvert on the plan sheet: its body, and its mark at its centre placed with the others.
void DrawSheetCulvert(CFramedDrawing& drawing, CDrawingBuilder& sheet, CQhBody& body,
                      const CString& full, int pointNames)
{
    if (!body.DrawPlanBody(sheet, pointNames))
        return;
    drawing.Mark(CQhBody::kPlanMarkLayer, body.m_ptCenter.x, body.m_ptCenter.y, body.Label(), full,
                 4, body.m_zhStation.azimuth, 0.0);
    const CPtEx* corners = body.m_ptCorners;
    drawing.KeepClear(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
    drawing.KeepClear(corners[2].x, corners[2].y, corners[3].x, corners[3].y);
}

} // namespace

void DrawPlanStationMark(CPmZdView& plan, CDrawingBuilder& drawing, CPlanLabels& labels,
                         const CZh& station, int culvertPointNames, const CPlanFrame* page,
                         const CBridge* bridges)
{
    const int mask = plan.m_nStationTableStations;
    if (!(station.kind & mask))
        return;
    const CPlanFrame frame = page ? *page : CPlanFrame();
    CFramedDrawing framed(drawing, labels, frame, RoadReach(plan, station, 0),
                          RoadReach(plan, station, 1));
    const CString full = plan.FormatStation(station.station, 1, -100);
    const StationMark mark = ChooseMark(plan, station, full);
    if (mark.layer)
        framed.Mark(mark.layer, station.x, station.y, mark.text1, mark.text2, mark.kind,
                    station.azimuth, 0.0, mark.priority);

    CArray<CQhBody>& culverts = plan.m_QhData.m_arrBody;
    if ((station.kind & KindCulvert) && (mask & KindCulvert) && station.sourceIndex >= 0 &&
        station.sourceIndex < culverts.GetSize()) {
        if (page)
            DrawPagedCulvert(framed, culverts[station.sourceIndex], station, full);
        else
            DrawSheetCulvert(framed, drawing, culverts[station.sourceIndex], full, culvertPointNames);
    }

    if (!(mask & KindStructure))
        return;
    for (int index : station.indexList)
        if (index >= 0 && index < plan.m_arrQlSd.GetSize() && !HoldsBridge(bridges, plan.m_arrQlSd[index]))
            DrawStructure(framed, station, plan.m_arrQlSd[index], full, page != nullptr);
}

double StructureWidth(const CString& typed, double riroWidth, double crossingAngle)
{
    // The structure rows' widths were judged with their rows.
    return typed.IsEmpty() ? riroWidth / std::sin(crossingAngle) : TakenNumber(typed);
}
