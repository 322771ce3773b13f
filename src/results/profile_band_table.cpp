// The band table under the profile sheet: geology, grades, design, ground and fill elevations,
// stations, the plan's curvature and the superelevation diagram, each band in its rows.

#include "alignment/pm_element.h"
#include "alignment/profile_records.h"
#include "alignment/width_crossfall_row.h"
#include "geometry/number_text.h"
#include "model/drawing_builder.h"
#include "results/profile_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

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

BOOL GetProfileScale(CPmZdView& line, CDrawingBuilder& drawing, CProfileScale* scale)
{
    const double ratio = line.m_dProfileExaggeration;
    if (!(ratio > 0.0) || !std::isfinite(ratio)) {
        drawing.SetNoDrawingText("纵断面纵横比应大于0，请在项目设置中重新输入。");
        return FALSE;
    }
    scale->ratio = ratio;
    scale->rulerStep = std::clamp(line.m_nProfileScalePrecision, 1, 10) * ratio;
    return TRUE;
}

CProfileBandTable::CProfileBandTable(CPmZdView& line, CDrawingBuilder& drawing, double k,
                                     double U, double S0, double S1)
    : m_line(line),
      m_drawing(drawing),
      m_k(k),
      m_U(U),
      m_B(4.0 * U),
      m_S0(S0),
      m_S1(S1),
      m_t(line.m_dPavementThickness),
      m_twoDesignRows(std::fabs(line.m_dPavementThickness) > 1e-10),
      m_elevationDecimals(std::min(line.m_nElevationDecimals, 3))
{
    for (int band = 0; band < CPmZdView::ProfileBandCount; ++band) {
        m_rowOf[band] = 0;
        if (!line.m_nProfileBands[band])
            continue;
        m_rowOf[band] = m_rows + 1;
        m_rows += band == Design && m_twoDesignRows ? 2 : 1;
    }

    if (m_rowOf[PlaneCurves]) {
        double smallest = 1e10;
        for (const CPmZdView::CPmElement& element : line.m_arrPmElement) {
            if (element.m_cType == 'Z')
                continue;
            for (double radius : {element.m_dStartRadius, element.m_dEndRadius})
                if (CPmZdView::IsUsableRadius(radius))
                    smallest = std::min(smallest, radius);
        }
        m_planeCurveScale = smallest * 1.5 * U;
    }
    if (m_rowOf[Superelevation]) {
        const int lane[2] = {line.m_BzhHdm.m_nLeftCarriageway, line.m_BzhHdm.m_nRightCarriageway};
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

void CProfileBandTable::AddValue(const char* layer, const CString& text, int row, double y)
{
    m_drawing.AddText(layer, text, RowCentre(row), y, 5, 0.0, 0);
}

void CProfileBandTable::AddStationValues(const CZh& station, bool first, bool last)
{
    if (!(station.kind & m_line.m_nProfileStations))
        return;
    double y = station.station;
    if (first)
        y += 0.5 * m_U;
    else if (last)
        y -= 0.5 * m_U;

    const double design = station.elevation;
    if (m_rowOf[Design]) {
        AddValue("设计高程", DecimalText("%.*f", m_elevationDecimals, design), m_rowOf[Design], y);
        if (m_twoDesignRows)
            AddValue("设计高程", DecimalText("%.*f", m_elevationDecimals, design - m_t),
                     m_rowOf[Design] + 1, y);
    }
    double ground = 0.0;
    if (m_line.GetGroundElevation(station.station, ground)) {
        if (m_rowOf[Ground])
            AddValue("地面高程", DecimalText("%.*f", m_elevationDecimals, ground), m_rowOf[Ground], y);
        if (m_rowOf[Fill])
            AddValue("填挖高度", DecimalText("%+.*f", m_elevationDecimals, design - m_t - ground),
                     m_rowOf[Fill], y);
    }
    if (m_rowOf[Stations]) {
        const CString text =
            StationBandText(m_line.FormatStation(station.station, 1, -100), first, &y);
        AddValue("纵断面图", text, m_rowOf[Stations], y);
    }
}

// The metres of a station, a whole kilometre as "K3+0"; the first station also writes its
// kilometre at y and moves y one row unit on for the metres.
CString CProfileBandTable::StationBandText(const CString& station, bool first, double* y)
{
    if (station.Left(1) == "-")
        return WithoutTrailingZeros(station);
    const int plus = station.Find('+');
    if (plus < 0)
        return station;
    const CString metres = station.Mid(plus);
    if (std::fabs(std::atof(metres)) < 0.001)
        return station.Left(plus + 2);
    if (first) {
        AddValue("纵断面图", station.Left(plus), m_rowOf[Stations], *y);
        *y += m_U;
    }
    return WithoutTrailingZeros(metres);
}

void CProfileBandTable::DrawFrameAndContents()
{
    const double titleLeft = m_S0 - 30.0 * m_k;
    m_drawing.AddLine(kFrameLayer, m_top, titleLeft, m_top, m_S1);
    for (int band = 0; band < CPmZdView::ProfileBandCount; ++band) {
        const int row = m_rowOf[band];
        if (!row)
            continue;
        const int rows = band == Design && m_twoDesignRows ? 2 : 1;
        const double titleY = m_S0 - 15.0 * m_k;
        if (rows == 2) {
            m_drawing.AddText(kFrameLayer, "路面高程", RowTop(row) - 0.5 * m_B, titleY, 3, 0.0, 1);
            m_drawing.AddText(kFrameLayer, "路基高程", RowTop(row + 1) - 0.5 * m_B, titleY, 3, 0.0,
                              1);
        } else {
            m_drawing.AddText(kFrameLayer, kBandTitles[band], RowTop(row) - 0.5 * m_B, titleY, 3,
                              0.0, 1);
        }
        for (int r = row; r < row + rows; ++r)
            m_drawing.AddLine(kFrameLayer, RowBottom(r), titleLeft, RowBottom(r), m_S1);
        if (band == Grades)
            DrawGrades(row);
        else if (band == PlaneCurves)
            DrawPlaneCurves(row);
        else if (band == Superelevation)
            m_line.DrawSuperelevationDiagram(m_S0, m_S1, RowCentre(row), 0.0,
                                             m_superelevationScale, 2.0 * m_U, 1);
    }
}

// Each grade point's station and elevation, a separator where there is room for one, and each
// grade as a line rising or falling across the row with its grade and length.
void CProfileBandTable::DrawGrades(int row)
{
    const CArray<CPmZdView::CBpd>& points = m_line.m_arrBpd;
    const int count = points.GetSize();
    const double near = 0.5 * m_U * m_k;
    for (int i = 0; i < count; ++i) {
        const CPmZdView::CBpd& point = points[i];
        const double station = point.m_dMileage;
        if (i + 1 < count && points[i + 1].m_dMileage < m_S0)
            continue;
        if (station > m_S1)
            break;
        if (station >= m_S0) {
            const CString full = m_line.FormatStation(station, 1, -100);
            const int plus = full.Find('+');
            const CString part = plus < 0 ? full : full.Mid(plus);
            const CString level = DecimalText("%.*f", m_line.m_nElevationDecimals, point.m_dElevation);
            double partY = station - 0.5 * m_U;
            double levelY = station + 0.5 * m_U;
            if (station - m_S0 < near) {
                partY = m_S0 + 0.5 * m_U;
                levelY = m_S0 + 1.5 * m_U;
            } else if (station > m_S1 - near) {
                partY = m_S1 - 1.5 * m_U;
                levelY = m_S1 - 0.5 * m_U;
            } else {
                m_drawing.AddLine(kGradePointLayer, RowTop(row), station, RowBottom(row), station);
            }
            AddValue(kGradePointLayer, part, row, partY);
            AddValue(kGradePointLayer, level, row, levelY);
        }
        if (i + 1 == count)
            break;

        const CPmZdView::CBpd& next = points[i + 1];
        const double length = next.m_dMileage - station;
        const double rise = next.m_dElevation - point.m_dElevation;
        if (length < 1.0)
            continue;
        const bool level = std::fabs(rise) < 0.0001;
        const bool rising = !level && rise > 0.0;
        const double middle = (station + next.m_dMileage) / 2.0;
        if (middle >= m_S0 && middle < m_S1) {
            const int lengthMode = level ? 3 : rising ? 1 : 2;
            const int gradeMode = level ? 3 : rising ? 2 : 1;
            m_drawing.AddText(kGradePointLayer,
                              DecimalText("%.*f", m_line.m_nDistanceDecimals, length),
                              LowerTextLine(row), middle, lengthMode, 0.0, 0);
            // A level grade reads as zero, never as a signed zero.
            m_drawing.AddText(kGradePointLayer,
                              DecimalText("%.*f%%", m_line.m_nSlopeDecimals,
                                    level ? 0.0 : rise / length * 100.0),
                              UpperTextLine(row), middle, gradeMode, 0.0, 0);
        }
        const double from = std::max(station, m_S0);
        const double to = std::min(next.m_dMileage, m_S1);
        if (level) {
            m_drawing.AddLine("坡度坡长", RowCentre(row), from, RowCentre(row), to);
            continue;
        }
        const double f0 = station < m_S0 ? (m_S0 - station) / length * m_B : 0.0;
        const double f1 = next.m_dMileage > m_S1 ? (m_S1 - station) / length * m_B : m_B;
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
    for (int i = 0; i < count; ++i) {
        const CPmZdView::CPmElement& element = elements[i];
        const double a = element.m_dStartMileage;
        if (a > m_S1)
            break;
        const bool last = i + 1 == count;
        const bool straight = element.m_cType == 'Z';
        const double sign = element.m_nTurn >= 0 ? 1.0 : -1.0;
        const double startOffset = CurveOffset(element.m_dStartRadius);
        const double endOffset = CurveOffset(element.m_dEndRadius);
        const double b = last ? a : elements[i + 1].m_dStartMileage;
        const double length = element.m_dLength;
        if (a < m_S0) {
            if (last)
                break;
            if (b <= m_S0 + 1.0)
                continue;
            const double offset =
                straight ? 0.0 : startOffset + (endOffset - startOffset) * (m_S0 - a) / (b - a);
            m_drawing.AddPolyLineVertex(centre + sign * offset, m_S0, 0.0, polyline);
        } else {
            m_drawing.AddLine(kFrameLayer, RowBottom(row), a, RowTop(row), a);
            m_drawing.AddPolyLineVertex(straight ? centre : centre + sign * startOffset, a, 0.0,
                                        polyline);
            if (last)
                break;
        }

        const double end = std::min(b, m_S1);
        double offset = straight ? 0.0 : endOffset;
        if (!straight && b > m_S1 + tolerance)
            offset = startOffset + (endOffset - startOffset) * (m_S1 - a) / length;
        m_drawing.AddPolyLineVertex(centre + sign * offset, end, 0.0, polyline);

        const double middle = (a + b) / 2.0;
        if (middle < m_S0 || middle >= m_S1 || !(length > 0.1))
            continue;
        const double y = (std::max(a, m_S0) + end) / 2.0;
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
        m_drawing.AddText("平曲线", text, element.m_nTurn < 0 ? centre + m_U : centre - m_U, y, 3,
                          0.0, 0);
    }
}
