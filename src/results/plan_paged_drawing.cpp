// The plan cut into pages of one paper size: each stretch of the line turned to run left to
// right across its sheet with its plate edges, station marks, structures, element labels,
// intersection points and curve element table, control points and junctions, a page-number box
// and a north arrow; the sheets then framed side by side.

#include "alignment/control_point_row.h"
#include "alignment/jd_row.h"
#include "alignment/junction_records.h"
#include "alignment/pm_element.h"
#include "alignment/pmzd_view.h"
#include "geometry/angle_text.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "model/drawing_builder.h"
#include "model/model_host.h"
#include "platform/user_interaction.h"
#include "platform/wait_cursor.h"
#include "results/plan_station_pass.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

const char* const kPlanPageNumberLayer = "页码";
const char* const kPlanCurveTableLayer = "曲线要素表";

// What every page shares: p one paper millimetre, u the row unit, the sheet's width W, height
// H, margin m and title-block rows c, and L the longest stretch of line a page holds.
struct PlanPageSheet {
    double p = 0.0;
    double u = 0.0;
    double W = 0.0;
    double H = 0.0;
    double m = 0.0;
    int c = 1;
    double L = 0.0;

    double CentreX() const { return 4.0 * c * u + H / 2.0; }
    // The left edge of sheet k (from 1).
    double Offset(int k) const { return (k - 1) * (W + 100.0 * p); }
};

// The columns of the curve element table: heading, middle and right boundary in row units from
// the table's left edge.
struct CurveTableColumn {
    const char* heading;
    double middle;
    double right;
};

const CurveTableColumn kCurveTableColumns[] = {
    {"交点名", 3.5, 7.0},   {"桩号", 11.0, 15.0},   {"坐标X", 18.5, 22.0},
    {"坐标Y", 25.5, 29.0},  {"转角(左-右+)", 32.5, 36.0}, {"Rs", 39.0, 42.0},
    {"R", 45.0, 48.0},      {"Re", 51.0, 54.0},     {"Ls1", 56.5, 59.0},
    {"Lc", 61.5, 64.0},     {"Ls2", 66.5, 69.0},    {"L", 71.5, 74.0},
    {"T1", 76.5, 79.0},     {"T2", 81.5, 84.0},
};
enum CurveTableCell {
    CellName, CellStation, CellX, CellY, CellDeflection, CellRs, CellR, CellRe, CellLs1, CellLc,
    CellLs2, CellL, CellT1, CellT2
};

// The stations of one page in order, each evaluated in plan; the first and the last are its ends.
using PlanPageStations = std::vector<const CZh*>;

class CPlanPager {
public:
    CPlanPager(CPmZdView& plan, CDrawingBuilder& drawing, const PlanPageSheet& sheet)
        : m_plan(plan),
          m_drawing(drawing),
          m_sheet(sheet),
          m_junctionsByStation(CPmZdView::CJchk::ByStation(plan.m_arrJchk))
    {
    }

    void DrawPage(const PlanPageStations& stations, int k);

private:
    void Ticks(const CZh& station, const char* layer, CPlanLabels& labels);
    void LineAndMarks(const PlanPageStations& stations, CPlanLabels& labels);
    void ElementLabels(const CZh& a, const CZh& b, CPlanLabels& labels);
    void IntersectionPoints(const CZh& a, const CZh& b, CPlanLabels& labels);
    void CurveTable(const std::vector<int>& points, double yc);
    void ControlPoints(double offset);
    void Junctions(const CZh& a);
    void PageNumberBox(const CZh& a, const CZh& b, int k, double offset);

    void Map(double x, double y, double* px, double* py) const { m_frame.Map(x, y, px, py); }
    // The line through the intersection point's back leg meets the page end's cross line there:
    // a vertex of the page's intersection-point line. None where the two run parallel.
    void CutVertex(int point, const CZh& end, int polyline, CPlanLabels& labels);
    // A vertex of the page's intersection-point line, whose legs the labels keep clear of.
    void IntersectionVertex(double x, double y, int polyline, CPlanLabels& labels);

    CPmZdView& m_plan;
    CDrawingBuilder& m_drawing;
    const PlanPageSheet& m_sheet;
    CPlanFrame m_frame;
    // Both carry over from page to page, so that no page searches its lists from their start.
    int m_nextElement = 0;
    int m_nextPoint = 0;
    std::vector<int> m_junctionsByStation;
    // The last vertex of the page's intersection-point line, none before the first.
    bool m_hasLastVertex = false;
    double m_lastVertexX = 0.0;
    double m_lastVertexY = 0.0;
};

void CPlanPager::DrawPage(const PlanPageStations& stations, int k)
{
    const CZh& a = *stations.front();
    const CZh& b = *stations.back();
    double minX = a.x, maxX = a.x, minY = a.y, maxY = a.y;
    for (const CZh* station : stations) {
        minX = std::min(minX, station->x);
        maxX = std::max(maxX, station->x);
        minY = std::min(minY, station->y);
        maxY = std::max(maxY, station->y);
    }
    const double offset = m_sheet.Offset(k);
    m_frame = {(minX + maxX) / 2.0, (minY + maxY) / 2.0, AzimuthOf(a.x, a.y, b.x, b.y) - kHalfPi,
               m_sheet.CentreX(), offset + m_sheet.W / 2.0 + 10.0 * m_sheet.p};

    CPlanLabels labels(m_drawing);
    Ticks(a, "起点桩", labels);
    Ticks(b, "终点桩", labels);
    LineAndMarks(stations, labels);
    ElementLabels(a, b, labels);
    if (m_plan.m_nPlanDataType == 0)
        IntersectionPoints(a, b, labels);
    labels.Draw();
    ControlPoints(offset);
    Junctions(a);
    PageNumberBox(a, b, k, offset);
}

void CPlanPager::Ticks(const CZh& station, const char* layer, CPlanLabels& labels)
{
    const double reach = 10.0 * m_sheet.p;
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    PolarPoint(station.x, station.y, station.azimuth - kHalfPi, reach, &x1, &y1);
    PolarPoint(station.x, station.y, station.azimuth + kHalfPi, reach, &x2, &y2);
    m_frame.Line(m_drawing, layer, x1, y1, x2, y2);
    double u1 = 0.0, v1 = 0.0, u2 = 0.0, v2 = 0.0;
    Map(x1, y1, &u1, &v1);
    Map(x2, y2, &u2, &v2);
    labels.KeepClear(u1, v1, u2, v2);
}

void CPlanPager::LineAndMarks(const PlanPageStations& stations, CPlanLabels& labels)
{
    CPlateEdgeTrace trace;
    trace.frame = m_frame;
    trace.labels = &labels;
    trace.centrePolyline = m_drawing.AddPolyLine("道路中线");
    trace.stopBefore = 1.0;
    CPlanPlateEdges edges(m_plan, m_drawing, trace);
    const std::size_t count = stations.size();
    for (std::size_t i = 0; i < count; ++i) {
        const CZh& station = *stations[i];
        edges.AddStation(station, i > 0 ? stations[i - 1] : nullptr,
                         i + 1 < count ? stations[i + 1] : nullptr);
        DrawPlanStationMark(m_plan, m_drawing, labels, station, 0, &m_frame);
    }
}

// An element is labelled on the page its middle falls on; the last record only closes the line.
void CPlanPager::ElementLabels(const CZh& a, const CZh& b, CPlanLabels& labels)
{
    const CArray<CPmZdView::CPmElement>& chain = m_plan.m_arrPmElement;
    for (; m_nextElement < chain.GetSize() - 1; ++m_nextElement) {
        const CPmZdView::CPmElement& element = chain[m_nextElement];
        CZh middle;
        middle.station = element.m_dStartMileage + element.m_dLength / 2.0;
        if (middle.station > b.station)
            return;
        if (middle.station < a.station - 1e-6 || !m_plan.EvaluatePlan(middle, false))
            continue;
        double x = 0.0, y = 0.0;
        Map(middle.x, middle.y, &x, &y);
        labels.AddTextAlong("曲线参数", PlanElementLabel(element, m_plan.m_nDistanceDecimals), x, y,
                            12, m_frame.Turn(middle.azimuth));
    }
}

void CPlanPager::IntersectionVertex(double x, double y, int polyline, CPlanLabels& labels)
{
    m_drawing.AddPolyLineVertex(x, y, 0.0, polyline);
    if (m_hasLastVertex)
        labels.KeepClear(m_lastVertexX, m_lastVertexY, x, y);
    m_hasLastVertex = true;
    m_lastVertexX = x;
    m_lastVertexY = y;
}

void CPlanPager::CutVertex(int point, const CZh& end, int polyline, CPlanLabels& labels)
{
    const CArray<CPmZdView::CJd>& points = m_plan.m_arrJd;
    double x = 0.0, y = 0.0;
    if (IntersectRays(points[point].m_dX, points[point].m_dY,
                      points[point - 1].m_dLegAzimuth + kPi, end.x, end.y,
                      end.azimuth - kHalfPi, &x, &y, 1) == -2)
        return;
    double px = 0.0, py = 0.0;
    Map(x, y, &px, &py);
    IntersectionVertex(px, py, polyline, labels);
}

// NaN counts as unset as well.
bool JdStationSet(double station)
{
    return station > -1e9;
}

void CPlanPager::IntersectionPoints(const CZh& a, const CZh& b, CPlanLabels& labels)
{
    const CArray<CPmZdView::CJd>& points = m_plan.m_arrJd;
    const int count = points.GetSize();
    std::vector<int> onPage;
    const int polyline = m_drawing.AddPolyLine("交点线");
    m_hasLastVertex = false;
    int i = m_nextPoint;
    for (; i < count; ++i) {
        const CPmZdView::CJd& jd = points[i];
        double along = 0.0;
        if (JdStationSet(jd.m_dStation)) {
            along = jd.m_dStation - jd.m_dT1 + jd.m_dSpecialLength / 2.0;
        } else {
            // A point without a foot on the line has no place on any page.
            CZh foot;
            if (!m_plan.ProjectPoint(jd.m_dX, jd.m_dY, &foot, -1e10, CPmZdView::ProjectNearest))
                continue;
            along = foot.station;
        }
        if (along <= a.station - 1e-6)
            continue;
        if (onPage.empty() && i > 0)
            CutVertex(i, a, polyline, labels);
        if (along >= b.station + 1e-5) {
            // The next page looks again from the point before, whose leg it may cut.
            if (i > 0) {
                m_nextPoint = i - 1;
                CutVertex(i, b, polyline, labels);
            }
            break;
        }
        double x = 0.0, y = 0.0;
        Map(jd.m_dX, jd.m_dY, &x, &y);
        IntersectionVertex(x, y, polyline, labels);
        onPage.push_back(i);
        if (i > 0 && i < count - 1)
            labels.AddFixedMark(
                "交点", x, y, jd.m_strName,
                JdStationSet(jd.m_dStation) ? m_plan.FormatStation(jd.m_dStation, 1, -100)
                                            : CString(),
                jd.m_dDeflection < 0.0 ? 2 : 1,
                m_frame.Turn(points[i - 1].m_dLegAzimuth + jd.m_dDeflection / 2.0));
    }
    if (i == count)
        m_nextPoint = count;
    if (!onPage.empty())
        CurveTable(onPage, m_frame.shiftY);
}

void CPlanPager::CurveTable(const std::vector<int>& points, double yc)
{
    const double u = m_sheet.u;
    const int n = static_cast<int>(points.size());
    const double yL = yc - 42.0 * u;
    const double xT = m_sheet.m + (4.0 * m_sheet.c + 4.0 + 1.5 * (n + 1)) * u;
    const double xBottom = xT - 1.5 * (n + 1) * u;
    auto line = [&](double x1, double y1, double x2, double y2) {
        m_drawing.AddLine(kPlanCurveTableLayer, x1, y1, x2, y2);
    };
    auto text = [&](double x, int column, const CString& value) {
        m_drawing.AddText(kPlanCurveTableLayer, value, x,
                          yL + kCurveTableColumns[column].middle * u, 3, 0.0, 0);
    };

    m_drawing.AddText(kPlanCurveTableLayer, "曲线要素表", xT + 2.0 * u, yL + 42.0 * u, 3, 0.0, 0);
    for (int column = 0; column < static_cast<int>(std::size(kCurveTableColumns)); ++column)
        text(xT - 0.75 * u, column, kCurveTableColumns[column].heading);
    line(xT, yL, xT, yL + 84.0 * u);
    line(xT, yL, xBottom, yL);
    for (const CurveTableColumn& column : kCurveTableColumns)
        line(xT, yL + column.right * u, xBottom, yL + column.right * u);

    const CArray<CPmZdView::CPmElement>& chain = m_plan.m_arrPmElement;
    const int d = m_plan.m_nDistanceDecimals;
    const int last = m_plan.m_arrJd.GetSize() - 1;
    for (int r = 1; r <= n; ++r) {
        const int i = points[r - 1];
        const CPmZdView::CJd& jd = m_plan.m_arrJd[i];
        const double xr = xT - 1.5 * r * u;
        line(xr, yL, xr, yL + 84.0 * u);
        const double x = xr - 0.75 * u;
        text(x, CellName, jd.m_strName);
        text(x, CellX, jd.m_strX);
        text(x, CellY, jd.m_strY);
        if (i > 0 && i < last)
            text(x, CellDeflection, FormatAngle(jd.m_dDeflection, 1, m_plan.m_nAngleDecimals, 1));
        if (jd.m_nDoubleJd > 0)
            text(x, CellStation, "双交点");
        else if (JdStationSet(jd.m_dStation))
            text(x, CellStation, m_plan.FormatStation(jd.m_dStation, 1, -100));
        if (!(jd.m_dT1 > 0.0))
            continue;
        // Radii and spiral lengths drop their trailing zeros; lengths keep every decimal.
        const auto radius = [&](int column, double value) {
            if (value > 0.0 && value < 1e9)
                text(x, column, FormatDouble(value, -d));
        };
        if (jd.m_nFirstSpiralElement >= 0) {
            radius(CellRs, jd.m_dRs1);
            text(x, CellLs1, FormatDouble(jd.m_dLs1, -d));
        }
        if (jd.m_nArcCount > 1)
            text(x, CellR, FormatInt(2 * jd.m_nArcCount + 1) + "单元");
        else if (jd.m_dFirstRadius > 0.0)
            text(x, CellR, FormatDouble(jd.m_dFirstRadius, -d));
        if (jd.m_nArcElement >= 0 && jd.m_nArcElement < chain.GetSize())
            text(x, CellLc, FormatDouble(chain[jd.m_nArcElement].m_dLength, d));
        if (jd.m_nLastSpiralElement >= 0) {
            radius(CellRe, jd.m_dRe2);
            text(x, CellLs2, FormatDouble(jd.m_dLs2, -d));
        }
        text(x, CellL, FormatDouble(jd.m_dSpecialLength, d));
        text(x, CellT1, FormatDouble(jd.m_dT1, d));
        text(x, CellT2, FormatDouble(jd.m_dT2, d));
    }
    line(xBottom, yL, xBottom, yL + 84.0 * u);
}

// Only inside the page's band: clear of the title block, the page-number box and the sheet's
// edges, so a point near a page end may stand on both pages.
void CPlanPager::ControlPoints(double offset)
{
    const PlanPageSheet& s = m_sheet;
    for (const CPmZdView::CKzd& point : m_plan.m_arrKzd) {
        if (!HasPlanPlace(point))
            continue;
        double x = 0.0, y = 0.0;
        Map(point.m_dX, point.m_dY, &x, &y);
        if (x > s.m + (8.0 * s.c + 1.0) * s.u && x < s.H - s.m - s.u &&
            y > offset + s.m + 20.0 * s.p && y < offset + s.W - s.m)
            m_drawing.AddControlPoint(point.m_strName, 1, x, y,
                                      FormatDouble(point.m_dH, m_plan.m_nElevationDecimals), -1.0,
                                      -1.0, -1.0);
    }
}

// Every junction whose station lies within a page length of the page start, so that one just
// beyond the page's last station is not lost.
void CPlanPager::Junctions(const CZh& a)
{
    const CArray<CPmZdView::CJchk>& junctions = m_plan.m_arrJchk;
    auto i = std::lower_bound(m_junctionsByStation.begin(), m_junctionsByStation.end(), a.station,
                              [&](int index, double station) {
                                  return junctions[index].m_dStation < station;
                              });
    const double last = a.station + m_sheet.L;
    for (; i != m_junctionsByStation.end() && junctions[*i].m_dStation <= last; ++i)
        junctions[*i].DrawInFrame(&m_plan, m_drawing, m_frame.originX, m_frame.originY,
                                  m_frame.azimuth, m_frame.shiftX, m_frame.shiftY);
}

// In the inner frame's upper right corner: the station range over the page number and count.
void CPlanPager::PageNumberBox(const CZh& a, const CZh& b, int k, double offset)
{
    const double u = m_sheet.u;
    const double top = m_sheet.H - m_sheet.m;
    const double right = offset + m_sheet.W - m_sheet.m;
    m_drawing.AddLine(kPlanPageNumberLayer, top - 2.0 * u, right, top - 2.0 * u, right - 24.0 * u);
    m_drawing.AddLine(kPlanPageNumberLayer, top - 4.0 * u, right, top - 4.0 * u, right - 24.0 * u);
    m_drawing.AddLine(kPlanPageNumberLayer, top - 2.0 * u, right - 12.0 * u, top - 4.0 * u,
                      right - 12.0 * u);
    m_drawing.AddLine(kPlanPageNumberLayer, top, right - 24.0 * u, top - 4.0 * u, right - 24.0 * u);
    CString number;
    number.Format("第 %d 页", k);
    m_drawing.AddText(kPlanPageNumberLayer, number, top - 3.0 * u, right - 18.0 * u, 3, 0.0, 0);
    m_drawing.AddText(kPlanPageNumberLayer,
                      m_plan.FormatStation(a.station, 1, -100) + "～" +
                          m_plan.FormatStation(b.station, 1, -100),
                      top - u, right - 12.0 * u, 3, 0.0, 0);
    m_drawing.AddNorthArrow(top - 4.0 * u - 30.0 * m_sheet.p, right - 12.0 * u, -m_frame.azimuth,
                            10.0 * m_sheet.p);
}

bool IsPlanEvaluated(const CZh& station)
{
    return (station.doneFlags & CZh::DonePlan) != 0;
}

} // namespace

BOOL CPmZdView::DrawPlanPages()
{
    CDrawingBuilder* drawing = model_host::MainDrawing();
    if (!drawing)
        return FALSE;
    drawing->NewDrawing(16);
    if (!m_bWholeLineDone) {
        if (!ComputeWholeLine())
            return FALSE;
        // The plan's computation draws the line into a plan drawing of its own.
        drawing->NewDrawing(16);
    }
    if (!m_bControlPointsDone && !CheckControlPoints()) {
        drawing->SetNoDrawingText("控制点数据有误！");
        return FALSE;
    }
    if (m_arrZh.GetSize() < 2 || m_arrPmElement.IsEmpty())
        return FALSE;

    CWaitCursor wait;
    PlanPageSheet sheet;
    drawing->GetSheetSize(m_nFrameType, m_nPaperType, &sheet.W, &sheet.H, &sheet.m, &sheet.c);
    sheet.p = drawing->GetScale() / 1000.0;
    sheet.u = 1.2 * drawing->GetTextHeight() * drawing->GetScale() / 10000.0;
    sheet.L = sheet.W - 2.0 * sheet.m - 50.0 * sheet.p;
    if (sheet.L < 20.0) {
        AfxMessageBox("项目设置中纸张太小或页边距过大，或图形设置中比例不当。", MB_OK);
        return FALSE;
    }

    CPlanPager pager(*this, *drawing, sheet);
    const int count = m_arrZh.GetSize();
    // A page starts at a station of the list or, after a stretch without one, where the page
    // before had to end; next is the first station of the list after the start.
    CZh start, end;
    bool started = false;
    int next = 0;
    int pages = 0;
    CString skipped;
    for (;;) {
        if (!started) {
            while (next < count && !IsPlanEvaluated(m_arrZh[next]))
                ++next;
            if (next == count)
                break;
            start = m_arrZh[next++];
            started = true;
        }
        PlanPageStations stations{&start};
        int scan = next;
        int lastIndex = -1;
        for (; scan < count && m_arrZh[scan].station <= start.station + sheet.L + 0.001; ++scan) {
            if (IsPlanEvaluated(m_arrZh[scan])) {
                stations.push_back(&m_arrZh[scan]);
                lastIndex = scan;
            }
        }
        if (lastIndex < 0) {
            int resume = scan;
            while (resume < count && !IsPlanEvaluated(m_arrZh[resume]))
                ++resume;
            if (resume == count)
                break;
            // The next station lies beyond a page: the page ends a page length on, where the
            // line can be placed; where it cannot, the stretch up to that station is left out
            // and named.
            end = CZh();
            end.station = start.station + sheet.L;
            if (!EvaluatePlan(end, false)) {
                if (!skipped.IsEmpty())
                    skipped += "；";
                skipped += "桩号" + FormatStation(start.station, 1, -100) + "至" +
                           FormatStation(m_arrZh[resume].station, 1, -100) +
                           "之间无法计算平面位置，未绘制。";
                started = false;
                next = resume;
                continue;
            }
            EvaluatePlateWidths(end, 0);
            stations.push_back(&end);
        }
        pager.DrawPage(stations, ++pages);
        start = *stations.back();
        next = lastIndex < 0 ? scan : lastIndex + 1;
    }

    const double u = sheet.u;
    for (int k = 1; k <= pages; ++k) {
        CString total;
        total.Format("共 %d 页", pages);
        drawing->AddText(kPlanPageNumberLayer, total, sheet.H - sheet.m - 3.0 * u,
                         sheet.Offset(k) + sheet.W - sheet.m - 6.0 * u, 3, 0.0, 0);
    }
    drawing->AddSheetFrame(m_nFrameType, 0.0, 0.0, sheet.W, sheet.H, sheet.m, pages,
                           m_strProjectName, m_strPlanTitle, m_strClient,
                           m_strContractor.IsEmpty() ? m_strDesignUnit : m_strContractor,
                           m_strPlanNumber, m_strDesignDate);
    CQhData::SetLeftOutNotice(*drawing, m_QhData.m_arrLeftOut, skipped);
    drawing->ZoomAll();
    return TRUE;
}
