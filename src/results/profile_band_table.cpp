// The band table under a profile: geology, grades, design, ground and fill elevations,
// stations, the plan's curvature and the superelevation diagram, each band in its rows.

#include "alignment/bridge_tunnel_row.h"
#include "alignment/junction_records.h"
#include "alignment/pm_element.h"
#include "alignment/profile_records.h"
#include "alignment/width_crossfall_row.h"
#include "geometry/number_text.h"
#include "model/drawing_builder.h"
#include "results/profile_drawing.h"

#include <algorithm>
#include <cmath>

namespace {

// Indexed by band number, so the order has to match the bands of CPmZdView. When the design band
// takes two rows, DrawTitleAndLines writes two titles of its own in place of the one here.
const char* const kBandTitles[CPmZdView::ProfileBandCount] = {
    "地质概况", "坡度坡长", "设计高程", "地面高程", "填挖高度", "里程桩号", "平曲线", "超高渐变图"};
const char* const kFrameLayer = "栏目";
const char* const kGradePointLayer = "变坡点";

CString DecimalText(const char* format, int decimals, double value)
{
    CString text;
    text.Format(format, decimals, value);
    return text;
}

// The metres of a station text without their trailing zeros and point.
CString WithoutTrailingZeros(CString text)
{
    if (text.Find('.') >= 0)
        StripTrailingZeros(text);
    return text;
}

} // namespace

// The comparison is written as a negation so that a NaN ratio is refused along with zero and
// negative ones. On FALSE the scale is left untouched and the drawing carries the message instead.
BOOL GetProfileScale(CPmZdView& line, CDrawingBuilder& drawing, CProfileScale* scale)
{
    const double ratio = line.m_dProfileExaggeration;
    if (!(ratio > 0.0) || !std::isfinite(ratio)) {
        drawing.SetNoDrawingText("纵断面纵横比应大于0，请在项目设置中重新输入。");
        return FALSE;
    }
    scale->ratio = ratio;
    // The precision is held to 1 to 10 before the ruler step is taken from it: a precision of 2 at
    // a ratio of 10 gives a step of 20.
    scale->precision = std::clamp(line.m_nProfileScalePrecision, 1, 10);
    scale->rulerStep = scale->precision * ratio;
    return TRUE;
}

// Returns 0.0 where the elevation can't be evaluated, which a caller can't tell from a true level
// of zero.
double ProfileDesignElevation(CPmZdView& line, double station)
{
    CZh point;
    point.station = station;
    return line.EvaluateElevation(point, false) ? point.elevation : 0.0;
}

CString ProfilePointText(CPmZdView& line, double station, double elevation)
{
    CString text;
    // A variadic Format takes no class object for %s, hence the cast to a plain character pointer.
    text.Format("桩号：%s，高程：%.*f", static_cast<const char*>(line.FormatStation(station, 1, -100)),
                line.m_nElevationDecimals, elevation);
    return text;
}

// Returns the index of the curve the station lies on, or -1. It takes the first point with a real
// radius whose curve doesn't end before the station, which relies on points in ascending order.
// With a point at 500, both tangents 40 and no slack, station 470 finds it and 450 gives -1, while
// 550 moves on to the next point.
int CurrentVerticalCurve(const CPmZdView& line, double station, double endSlack)
{
    const CArray<CPmZdView::CBpd>& points = line.m_arrBpd;
    for (int i = 0; i < points.GetSize(); ++i) {
        const CPmZdView::CBpd& point = points[i];
        if (point.m_dRadius < 0.001 || point.m_dMileage + point.m_dT2 + endSlack < station)
            continue;
        return station < point.m_dMileage - point.m_dT1 - 0.001 ? -1 : i;
    }
    return -1;
}

// The finer of a fifth of the first tangent and a share of the radius, but at least 0.2. A tangent
// of 50 and a radius of 5000 at a ratio of 10 give min(10, 5) = 5.
double VerticalCurveStep(const CPmZdView::CBpd& point, double ratio)
{
    return std::max(0.2, std::min(point.m_dT1 / 5.0, point.m_dRadius / (100.0 * ratio)));
}

// Draws the part of a structure between from and to as one polyline, with elevations along X and
// stations along Y. It rises or drops from the design line at the start, follows the deck or the
// crown, and returns to the design line at the end. The start is not compared with to, nor the end
// with from, so the caller must pass a structure that meets the stretch.
void DrawProfileStructure(CPmZdView& line, CDrawingBuilder& drawing, const CProfilePlacement& at,
                          const CPmZdView::CQlSdData& record, double from, double to, double k,
                          double crownStep)
{
    const bool bridge = record.m_strType == "桥梁";
    const bool tunnel = record.m_strType == "隧道";
    const double deck = 4.0 * k;
    auto design = [&](double station) { return at.X(ProfileDesignElevation(line, station)); };
    // A bridge's line lies a fixed drawing distance below the design line, so that is taken off
    // after scaling. The crown of the others is 5 units of elevation above it and is scaled with
    // the level.
    auto level = [&](double station) {
        const double e = ProfileDesignElevation(line, station);
        return bridge ? at.X(e) - deck : at.X(e + 5.0);
    };
    const double start = record.m_dStartStation;
    const double end = record.m_dEndStation;
    const double centre = record.m_dCenterStation;
    if (centre >= from && centre <= to) {
        const double e = ProfileDesignElevation(line, centre);
        drawing.AddStationMark("构造物", at.X(tunnel ? e + 5.0 : e) + deck, at.Y(centre),
                               record.m_strName, line.FormatStation(centre, 1, -100), 4,
                               kProfileMarkDirection, 0, 0.0);
    }

    // As long as this is -1 nothing has been begun. A structure that starts before the stretch
    // leaves it so, and the code below opens the polyline at the first place it needs one.
    int polyline = -1;
    if (start >= from) {
        polyline = drawing.AddPolyLine("构造物");
        drawing.AddPolyLineVertex(design(start), at.Y(start), 0.0, polyline);
        drawing.AddPolyLineVertex(level(start), at.Y(start), 0.0, polyline);
    }
    if (bridge) {
        double pier = record.m_dFirstSpanStation;
        bool beyond = false;
        // There is one pier more than there are spans: a first pier at 100 with spans of 30 and 30
        // gives 100, 130 and 160. The span is added before the tests, so piers skipped ahead of
        // the stretch still advance the station.
        for (int j = 0; j <= record.m_arrSpans.GetSize(); ++j) {
            if (j > 0)
                pier += record.m_arrSpans[j - 1];
            if (pier < from)
                continue;
            if (pier > to) {
                beyond = true;
                break;
            }
            // The first pier met opens the polyline. If spans precede it, the deck already runs in
            // from before, so it starts at the edge of the stretch.
            if (polyline < 0) {
                polyline = drawing.AddPolyLine("构造物");
                if (j > 0)
                    drawing.AddPolyLineVertex(level(from), at.Y(from), 0.0, polyline);
            }
            const double e = ProfileDesignElevation(line, pier);
            const double top = at.X(e) - deck;
            drawing.AddPolyLineVertex(top, at.Y(pier), 0.0, polyline);
            // A pier is drawn at least 2 deep. For a design level of 50, ground at 45 is used as
            // it is, while ground at 49, or none known, becomes 48.
            double ground = 0.0;
            if (!line.GetGroundElevation(pier, ground) || ground > e - 2.0)
                ground = e - 2.0;
            for (double y : {at.Y(pier) - 0.5 * k, at.Y(pier) + 0.5 * k})
                drawing.AddLine("构造物", top, y, at.X(ground), y);
        }
        // A pier beyond the stretch means the deck goes on, so it is drawn up to the edge.
        if (beyond && polyline >= 0)
            drawing.AddPolyLineVertex(level(to), at.Y(to), 0.0, polyline);
    } else {
        double s = std::max(start, from);
        const double stop = std::min(end, to);
        // The step has to be above zero, or the loop would not advance.
        for (; s < stop; s += crownStep) {
            if (polyline < 0)
                polyline = drawing.AddPolyLine("构造物");
            drawing.AddPolyLineVertex(level(s), at.Y(s), 0.0, polyline);
        }
        // A roof running on past the stretch reaches its edge.
        if (end > to && polyline >= 0)
            drawing.AddPolyLineVertex(level(to), at.Y(to), 0.0, polyline);
    }
    // The structure ends within the stretch. The polyline may still be unopened here, when no pier
    // or crown point fell into the stretch, and then it starts at the near edge.
    if (end <= to) {
        if (polyline < 0) {
            polyline = drawing.AddPolyLine("构造物");
            drawing.AddPolyLineVertex(level(from), at.Y(from), 0.0, polyline);
        }
        drawing.AddPolyLineVertex(level(end), at.Y(end), 0.0, polyline);
        drawing.AddPolyLineVertex(design(end), at.Y(end), 0.0, polyline);
    }
}

// The mark stands 1 unit of elevation above the design line. The station is not checked against
// any stretch; choosing the junctions to draw is up to the caller.
void DrawProfileJunction(CPmZdView& line, CDrawingBuilder& drawing, const CProfilePlacement& at,
                         const CPmZdView::CJchk& junction)
{
    const double station = junction.m_dStation;
    drawing.AddStationMark("交叉口", at.X(ProfileDesignElevation(line, station) + 1.0),
                           at.Y(station), junction.m_strName, line.FormatStation(station, 1, -100),
                           4, kProfileMarkDirection, 0, 0.0);
}

// Settles what holds for every stretch: the row of each band and the scales of the curvature and
// superelevation bands, which are taken over the whole line so that all pages share them.
// Elevations are written with at most 3 decimals, whatever the line asks for.
CProfileBandTable::CProfileBandTable(CPmZdView& line, CDrawingBuilder& drawing, Layout layout,
                                     double k, double U)
    : m_line(line),
      m_drawing(drawing),
      m_layout(layout),
      m_k(k),
      m_U(U),
      m_B(4.0 * U),
      m_t(line.m_dPavementThickness),
      m_twoDesignRows(std::fabs(line.m_dPavementThickness) > 1e-10),
      m_elevationDecimals(std::min(line.m_nElevationDecimals, 3))
{
    // Rows count from 1, and 0 marks a band that is switched off. A design band with a pavement
    // thickness takes two rows, so if it starts at row 3 the next band shown gets row 5.
    for (int band = 0; band < CPmZdView::ProfileBandCount; ++band) {
        m_rowOf[band] = 0;
        if (!line.m_nProfileBands[band])
            continue;
        m_rowOf[band] = m_rows + 1;
        m_rows += band == Design && m_twoDesignRows ? 2 : 1;
    }

    if (m_rowOf[PlaneCurves]) {
        // The smallest radius is drawn 1.5 row units off the centre line. The pages take it from
        // the line's first radius and the curves' end radii.
        const CArray<CPmZdView::CPmElement>& elements = line.m_arrPmElement;
        double smallest = 1e10;
        auto consider = [&](double radius) {
            if (CPmZdView::IsUsableRadius(radius))
                smallest = std::min(smallest, radius);
        };
        for (int i = 0; i < elements.GetSize(); ++i) {
            const CPmZdView::CPmElement& element = elements[i];
            // This comes before straights are skipped, so on the pages the first element's start
            // radius counts even when that element is a straight.
            if (layout == Pages && i == 0)
                consider(element.m_dStartRadius);
            if (element.m_cType == 'Z')
                continue;
            if (layout == OneSheet)
                consider(element.m_dStartRadius);
            consider(element.m_dEndRadius);
        }
        // CurveOffset divides this by a radius. If the smallest is 200, a radius of 200 lies 1.5
        // row units off the centre and one of 400 lies 0.75 off.
        m_planeCurveScale = smallest * 1.5 * U;
    }
    if (m_rowOf[Superelevation]) {
        const int lane[2] = {line.m_BzhHdm.m_nLeftCarriageway, line.m_BzhHdm.m_nRightCarriageway};
        // Finds the largest absolute crossfall of the two carriageways, which is then drawn 1.5
        // row units off the zero line. If it is 6, a value of 2 lies 0.5 off. Rows without an
        // entry for the carriageway are passed over.
        double largest = -1e10;
        for (const CPmZdView::CLkHpData& row : line.m_arrHpData) {
            for (int side = 0; side < 2; ++side) {
                const CArray<CPmZdView::CLkHpData::CBk>& entries =
                    side == 0 ? row.m_arrLeft : row.m_arrRight;
                if (lane[side] >= 0 && lane[side] < entries.GetSize())
                    largest = std::max(largest, std::fabs(entries[lane[side]].m_dValue));
            }
        }
        // Without a value off zero the band lies on its zero line instead of at infinity.
        m_superelevationScale = largest > 1e-10 ? 1.5 * U / largest : 0.0;
    }
}

// Call this before drawing a stretch. The ends from and to are stations, whereas lineEnd is
// already a drawing coordinate. The places where DrawGrades and DrawPlaneCurves resume are not
// reset here, so one table must be taken through its stretches in ascending order.
void CProfileBandTable::SetStretch(const CProfilePlacement& at, double from, double to,
                                   double lineEnd)
{
    m_at = at;
    m_from = from;
    m_to = to;
    m_lineEnd = lineEnd;
}

void CProfileBandTable::AddValue(const char* layer, const CString& text, int row, double y)
{
    m_drawing.AddText(layer, text, RowCentre(row), y, 5, 0.0, 0);
}

// Writes a station's values only if its kind is among those chosen for the profile. The first and
// last are moved half a row unit inwards, so that their texts stay within the table's ends; the
// first also carries its kilometre.
void CProfileBandTable::AddStationValues(const CZh& station, bool first, bool last)
{
    if (!(station.kind & m_line.m_nProfileStations))
        return;
    double y = station.station;
    if (first)
        y += 0.5 * m_U;
    else if (last)
        y -= 0.5 * m_U;
    AddValues(station.station, &station.elevation, m_at.Y(y), first);
}

// A null design leaves out the design and fill values, while ground and station are still written.
// y is a drawing coordinate, not a station.
void CProfileBandTable::AddValues(double station, const double* design, double y,
                                  bool withKilometre)
{
    if (design && m_rowOf[Design]) {
        AddValue("设计高程", DecimalText("%.*f", m_elevationDecimals, *design), m_rowOf[Design], y);
        if (m_twoDesignRows)
            AddValue(m_layout == Pages ? "路基高程" : "设计高程",
                     DecimalText("%.*f", m_elevationDecimals, *design - m_t), m_rowOf[Design] + 1,
                     y);
    }
    double ground = 0.0;
    // Without a known ground level both the ground and the fill cell stay blank. Fill is measured
    // from below the pavement: a design of 102, a thickness of 0.5 and ground at 100 give +1.5.
    if (m_line.GetGroundElevation(station, ground)) {
        if (m_rowOf[Ground])
            AddValue("地面高程", DecimalText("%.*f", m_elevationDecimals, ground), m_rowOf[Ground], y);
        if (design && m_rowOf[Fill])
            AddValue("填挖高度", DecimalText("%+.*f", m_elevationDecimals, *design - m_t - ground),
                     m_rowOf[Fill], y);
    }
    // The station band has to come last, since StationBandText may move y, and the other bands
    // need it unmoved.
    if (m_rowOf[Stations]) {
        const CString text =
            StationBandText(m_line.FormatStation(station, 1, -100), withKilometre, &y);
        AddValue("纵断面图", text, m_rowOf[Stations], y);
    }
}

// The metres of a station, a whole kilometre as "K3+0"; with the kilometre, that is written at
// y first and y moves one row unit on for the metres.
CString CProfileBandTable::StationBandText(const CString& station, bool withKilometre, double* y)
{
    // A negative station is returned with its kilometre, not cut at the plus.
    if (station.Left(1) == "-")
        return WithoutTrailingZeros(station);
    const int plus = station.Find('+');
    if (plus < 0)
        return station;
    const CString metres = station.Mid(plus);
    // Two characters from the plus on keep the sign and one zero, so "K3+000" gives "K3+0". This
    // text already names its kilometre, so it returns before the step that would write it
    // separately.
    if (std::fabs(ReadOwnNumber(metres)) < 0.001)
        return station.Left(plus + 2);
    // "K3+250.50" puts "K3" at y and returns "+250.5" for one row unit further on.
    if (withKilometre) {
        AddValue("纵断面图", station.Left(plus), m_rowOf[Stations], *y);
        *y += m_U;
    }
    return WithoutTrailingZeros(metres);
}

// Titles and lines begin left of the stretch, 15 and 30 units of m_k before its start. Each row
// draws only its bottom line, which serves as the top of the row beneath; the table's uppermost
// line comes from DrawFrameAndContents.
void CProfileBandTable::DrawTitleAndLines(int band)
{
    const int row = m_rowOf[band];
    const double titleY = m_at.Y(m_from) - 15.0 * m_k;
    const double titleLeft = m_at.Y(m_from) - 30.0 * m_k;
    const int rows = band == Design && m_twoDesignRows ? 2 : 1;
    if (rows == 2) {
        m_drawing.AddText(kFrameLayer, "路面高程", RowTop(row) - 0.5 * m_B, titleY, 3, 0.0, 1);
        m_drawing.AddText(kFrameLayer, "路基高程", RowTop(row + 1) - 0.5 * m_B, titleY, 3, 0.0, 1);
    } else {
        m_drawing.AddText(kFrameLayer, kBandTitles[band], RowTop(row) - 0.5 * m_B, titleY, 3, 0.0,
                          1);
    }
    for (int r = row; r < row + rows; ++r)
        m_drawing.AddLine(kFrameLayer, RowBottom(r), titleLeft, RowBottom(r), m_lineEnd);
}

// Needs the stretch set by SetStretch. With the Pages layout DrawGrades is not called from here.
// The other bands get only a title and lines, their values being written by AddValues.
void CProfileBandTable::DrawFrameAndContents()
{
    m_drawing.AddLine(kFrameLayer, m_top, m_at.Y(m_from) - 30.0 * m_k, m_top, m_lineEnd);
    for (int band = 0; band < CPmZdView::ProfileBandCount; ++band) {
        const int row = m_rowOf[band];
        if (!row)
            continue;
        DrawTitleAndLines(band);
        if (band == Grades && m_layout == OneSheet)
            DrawGrades();
        else if (band == PlaneCurves)
            DrawPlaneCurves(row);
        else if (band == Superelevation)
            m_line.DrawSuperelevationDiagram(m_from, m_to, RowCentre(row), m_at.shift,
                                             m_superelevationScale, 2.0 * m_U, 1);
    }
}

// Each grade point's station and elevation, a separator where there is room for one, and each
// grade as a line rising or falling across the row with its grade and length. On the pages the
// grade points are marked here, and a point near a page's end is judged by the full page length.
void CProfileBandTable::DrawGrades()
{
    const int row = m_rowOf[Grades];
    if (!row)
        return;
    const bool pages = m_layout == Pages;
    const CArray<CPmZdView::CBpd>& points = m_line.m_arrBpd;
    const int count = points.GetSize();
    const double near = pages ? m_U * m_k : 0.5 * m_U * m_k;
    // The page's drawn length is turned back into a station. A page starting at 1000 and 700 long
    // reaches to 1700, even when the line stops at 1500.
    const double endReach = pages ? m_from + (m_lineEnd - m_at.Y(m_from)) : m_to;
    for (int i = m_firstGradePoint; i < count; ++i) {
        const CPmZdView::CBpd& point = points[i];
        const double station = point.m_dMileage;
        // A point whose successor also lies before the stretch is not needed again, so later calls
        // start after it. The last point before the stretch is kept, because its grade runs into
        // it.
        if (i + 1 < count && points[i + 1].m_dMileage < m_from) {
            m_firstGradePoint = i + 1;
            continue;
        }
        if (station > m_to)
            break;
        if (station >= m_from) {
            if (pages)
                m_drawing.AddStationMark(kGradePointLayer, m_at.X(point.m_dElevation),
                                         m_at.Y(station), "",
                                         ProfilePointText(m_line, station, point.m_dElevation), 0,
                                         kProfileMarkDirection, 1, 0.0);
            const CString full = m_line.FormatStation(station, 1, -100);
            const int plus = full.Find('+');
            const CString part = plus < 0 ? full : full.Mid(plus);
            const CString level = DecimalText("%.*f", m_line.m_nElevationDecimals, point.m_dElevation);
            double partY = m_at.Y(station) - 0.5 * m_U;
            double levelY = m_at.Y(station) + 0.5 * m_U;
            // Near the start both texts go after the point, half and one and a half row units on;
            // near the end they go before it in the same way. Elsewhere they stand on either side
            // of a separator, for which there is no room at the ends.
            if (station - m_from < near) {
                partY = m_at.Y(pages ? station : m_from) + 0.5 * m_U;
                levelY = partY + m_U;
            } else if (station > endReach - near) {
                levelY = m_at.Y(pages ? station : m_to) - 0.5 * m_U;
                partY = levelY - m_U;
            } else {
                m_drawing.AddLine(kGradePointLayer, RowTop(row), m_at.Y(station), RowBottom(row),
                                  m_at.Y(station));
            }
            AddValue(kGradePointLayer, part, row, partY);
            AddValue(kGradePointLayer, level, row, levelY);
        }
        if (i + 1 == count)
            break;

        const CPmZdView::CBpd& next = points[i + 1];
        const double length = next.m_dMileage - station;
        const double rise = next.m_dElevation - point.m_dElevation;
        // Grades shorter than 1 are passed over, which also keeps the division by the length below
        // sound when two points share a station.
        if (length < 1.0)
            continue;
        const bool level = std::fabs(rise) < 0.0001;
        const bool rising = !level && rise > 0.0;
        const double middle = (station + next.m_dMileage) / 2.0;
        // The near edge is included and the far one is not, so a grade whose middle falls where
        // two stretches meet is labelled on one of them only.
        if (middle >= m_from && middle < m_to) {
            const int lengthMode = level ? 3 : rising ? 1 : 2;
            const int gradeMode = level ? 3 : rising ? 2 : 1;
            m_drawing.AddText(kGradePointLayer,
                              DecimalText("%.*f", m_line.m_nDistanceDecimals, length),
                              LowerTextLine(row), m_at.Y(middle), lengthMode, 0.0, 0);
            // A level grade reads as zero, never as a signed zero.
            m_drawing.AddText(kGradePointLayer,
                              DecimalText("%.*f%%", m_line.m_nSlopeDecimals,
                                    level ? 0.0 : rise / length * 100.0),
                              UpperTextLine(row), m_at.Y(middle), gradeMode, 0.0, 0);
        }
        const double from = m_at.Y(std::max(station, m_from));
        const double to = m_at.Y(std::min(next.m_dMileage, m_to));
        if (level) {
            m_drawing.AddLine("坡度坡长", RowCentre(row), from, RowCentre(row), to);
            continue;
        }
        // The share of the row height covered at each edge of the stretch. For a grade from 100 to
        // 300 seen between 150 and 250, the line runs from 0.25 to 0.75 of the height, so
        // neighbouring stretches join without a jump.
        const double f0 = station < m_from ? (m_from - station) / length * m_B : 0.0;
        const double f1 = next.m_dMileage > m_to ? (m_to - station) / length * m_B : m_B;
        if (rising)
            m_drawing.AddLine("坡度坡长", RowBottom(row) + f0, from, RowBottom(row) + f1, to);
        else
            m_drawing.AddLine("坡度坡长", RowTop(row) - f0, from, RowTop(row) - f1, to);
    }
}

// A straight and an infinite radius lie on the centre line.
double CProfileBandTable::CurveOffset(double radius) const
{
    return CPmZdView::IsUsableRadius(radius) ? m_planeCurveScale / radius : 0.0;
}

// The plan's curvature along the stations: straights on the centre line, curves off it to the
// side they turn, by the inverse of their radius, with a boundary at each element start.
void CProfileBandTable::DrawPlaneCurves(int row)
{
    const CArray<CPmZdView::CPmElement>& elements = m_line.m_arrPmElement;
    const int count = elements.GetSize();
    const double centre = RowCentre(row);
    const int decimals = m_line.m_nDistanceDecimals;
    const double tolerance = m_line.m_dStationTolerance;
    const int polyline = m_drawing.AddPolyLine("平曲线");
    for (int i = m_firstElement; i < count; ++i) {
        const CPmZdView::CPmElement& element = elements[i];
        const double a = element.m_dStartMileage;
        if (a > m_to)
            break;
        // The next stretch resumes at the last element visited here, which may still run on into
        // it.
        m_firstElement = i;
        const bool last = i + 1 == count;
        const bool straight = element.m_cType == 'Z';
        // A turn of 0 counts as positive.
        const double sign = element.m_nTurn >= 0 ? 1.0 : -1.0;
        const double startOffset = CurveOffset(element.m_dStartRadius);
        const double endOffset = CurveOffset(element.m_dEndRadius);
        // The last element has no successor to give its end. It only closes the band, with its
        // boundary and one vertex, after which the loop is left.
        const double b = last ? a : elements[i + 1].m_dStartMileage;
        const double length = element.m_dLength;
        if (a < m_from) {
            if (last)
                break;
            // An element that reaches no more than 1.0 into the stretch is skipped, and the curve
            // then begins at the next element's start.
            if (b <= m_from + 1.0)
                continue;
            // The offset is interpolated at the edge: a curve going from 0 to 1.5 row units
            // between 100 and 200 enters a stretch at 150 with 0.75.
            const double offset =
                straight ? 0.0 : startOffset + (endOffset - startOffset) * (m_from - a) / (b - a);
            m_drawing.AddPolyLineVertex(centre + sign * offset, m_at.Y(m_from), 0.0, polyline);
        } else {
            m_drawing.AddLine(kFrameLayer, RowBottom(row), m_at.Y(a), RowTop(row), m_at.Y(a));
            // The element before ended at this same station with its own offset, so a sudden
            // change of radius shows as a step across the row.
            m_drawing.AddPolyLineVertex(straight ? centre : centre + sign * startOffset, m_at.Y(a),
                                        0.0, polyline);
            if (last)
                break;
        }

        const double end = std::min(b, m_to);
        // An element that ends within the stretch closes at its end offset. One cut by the far
        // edge takes the offset it has reached there.
        double offset = straight ? 0.0 : endOffset;
        if (!straight && b > m_to + tolerance)
            offset = startOffset + (endOffset - startOffset) * (m_to - a) / length;
        m_drawing.AddPolyLineVertex(centre + sign * offset, m_at.Y(end), 0.0, polyline);

        const double middle = (a + b) / 2.0;
        // The middle of the whole element decides which stretch labels it, so it is not labelled
        // twice where stretches adjoin. Elements of 0.1 or less get no text.
        if (middle < m_from || middle >= m_to || !(length > 0.1))
            continue;
        // The text is centred on the visible part: an element from 100 to 300 in a stretch
        // starting at 150 gets it at 225, not at 200.
        const double y = m_at.Y((std::max(a, m_from) + end) / 2.0);
        CString text;
        if (straight) {
            text.Format("L=%.*f", decimals, length);
            m_drawing.AddText("平曲线", text, centre - m_U, y, 3, 0.0, 0);
            continue;
        }
        if (element.m_cType == 'Y')
            text.Format("R=%.*f L=%.*f", decimals, element.m_dStartRadius, decimals, length);
        else
            text.Format("A=%.*f L=%.*f", decimals, element.m_dA, decimals, length);
        // The text goes to the side of the centre line the curve does not use: a negative turn is
        // drawn below the centre coordinate, so its text stands above it.
        m_drawing.AddText("平曲线", text, element.m_nTurn < 0 ? centre + m_U : centre - m_U, y, 3,
                          0.0, 0);
    }
}
