// The longitudinal profile of the whole line on one framed sheet: a station s at y = s, an
// elevation z at x = z times the exaggeration, the band table under the ruler's bottom.

#include "alignment/bridge_tunnel_row.h"
#include "alignment/junction_records.h"
#include "alignment/pmzd_view.h"
#include "alignment/profile_records.h"
#include "model/drawing_builder.h"
#include "model/model_host.h"
#include "platform/wait_cursor.h"
#include "results/profile_drawing.h"

#include <algorithm>
#include <cmath>

namespace {

// Draws the stretch from m_S0 to m_S1 in one pass through Draw, with the line's data and the
// drawing held by reference. The ground, design and grade lines, the structures and the junctions
// go in first, because DrawRuler measures the drawing's extents to set m_top and m_bot. The curve
// brackets, grid lines, band table and sheet frame then take their place from those two levels.
// CPmZdView::DrawProfileSheet prepares the data, settles the range and builds one object for a
// single Draw call.
class CProfileSheet {
public:
    // Text and band sizes follow the drawing scale: at scale 2000 and text height 3, m_k is 2, m_U
    // is 0.2 * 3 * 1.2 = 0.72 and the band row height m_B is 2.88.
    CProfileSheet(CPmZdView& line, CDrawingBuilder& drawing, const CProfileScale& scale,
                  double S0, double S1)
        : m_line(line),
          m_drawing(drawing),
          m_r(scale.ratio),
          m_h(scale.rulerStep),
          m_k(drawing.GetScale() / 1000.0),
          m_U(drawing.GetScale() / 10000.0 * drawing.GetTextHeight() * 1.2),
          m_B(4.0 * m_U),
          m_t(line.m_dPavementThickness),
          m_tol(line.m_dStationTolerance),
          m_S0(S0),
          m_S1(S1),
          m_bands(line, drawing, CProfileBandTable::OneSheet, m_k, m_U)
    {
        m_at.ratio = m_r;
        m_bands.SetStretch(m_at, S0, S1, S1);
    }

    void Draw(double margin, int titleRows);

private:
    void DrawGroundLine();
    void DrawDesignLine();
    void DrawGradeLine();
    bool DrawRuler();
    void DrawVerticalCurves();
    void DrawStations();
    void DrawFrame(double margin, int titleRows);

    CPmZdView& m_line;
    CDrawingBuilder& m_drawing;
    const double m_r;
    const double m_h;
    // Members are initialised in declaration order, so m_U has to stay above m_B, and m_k and m_U
    // above m_bands, whose constructor takes both.
    const double m_k;
    const double m_U;
    const double m_B;
    const double m_t;
    const double m_tol;
    const double m_S0;
    const double m_S1;
    CProfileBandTable m_bands;
    CProfilePlacement m_at;
    // Both levels are exaggerated x values, not elevations, and hold nothing usable until
    // DrawRuler has returned true.
    double m_top = 0.0;
    double m_bot = 0.0;
};

// The two ends come from GetGroundElevation, so the line reaches the sheet's edges even where no
// ground row lies there; an end whose lookup fails is left out. Stopping at the first row past
// m_S1 relies on rows in ascending station order.
void CProfileSheet::DrawGroundLine()
{
    const int polyline = m_drawing.AddPolyLine("纵断面地面线");
    double ground = 0.0;
    if (m_line.GetGroundElevation(m_S0, ground))
        m_drawing.AddPolyLineVertex(ground * m_r, m_S0, 0.0, polyline);
    for (const CPmZdView::CZdmDmx& row : m_line.m_arrZdmDmx) {
        if (row.m_dMileage < m_S0)
            continue;
        if (row.m_dMileage > m_S1)
            break;
        m_drawing.AddPolyLineVertex(row.m_dElevation * m_r, row.m_dMileage, 0.0, polyline);
    }
    if (m_line.GetGroundElevation(m_S1, ground))
        m_drawing.AddPolyLineVertex(ground * m_r, m_S1, 0.0, polyline);
}

// Straight grades are drawn through their grade points and the ends alone; inside a vertical
// curve the gaps between stations are filled in at a step the curve's size allows.
void CProfileSheet::DrawDesignLine()
{
    m_drawing.SetLayer("构造物", -1, 6, -1, 1);
    m_drawing.SetLayer("交叉口", -1, 6, -1, 1);
    m_drawing.SetLayer("纵断面路面线", -1, 1, 16, 1);
    const int design = m_drawing.AddPolyLine("纵断面路面线");
    // Stays -1 when there is no pavement thickness, which tells addVertex to draw the design line
    // alone.
    int subgrade = -1;
    if (std::fabs(m_t) > 1e-10) {
        m_drawing.SetLayer("纵断面路基线", -1, 5, -1, 1);
        subgrade = m_drawing.AddPolyLine("纵断面路基线");
    }
    // Keeps both lines vertex for vertex. The thickness comes off before the exaggeration:
    // elevation 120, thickness 0.6 and ratio 10 give x = 1200 and 1194.
    auto addVertex = [&](double elevation, double station) {
        m_drawing.AddPolyLineVertex(elevation * m_r, station, 0.0, design);
        if (subgrade >= 0)
            m_drawing.AddPolyLineVertex((elevation - m_t) * m_r, station, 0.0, subgrade);
    };

    // Index into the grade points of the vertical curve being passed through, or negative on a
    // straight grade. It needs a starting value because the sheet may begin inside a curve.
    int curve = CurrentVerticalCurve(m_line, m_S0, -m_tol);
    const CArray<CZh>& stations = m_line.m_arrZh;
    CArray<CQhBody>& culverts = m_line.m_QhData.m_arrBody;
    const CArray<CPmZdView::CBpd>& points = m_line.m_arrBpd;
    const CZh* previous = nullptr;
    for (const CZh& zh : stations) {
        if (zh.station < m_S0 - m_tol)
            continue;
        if (zh.station > m_S1 + m_tol)
            break;
        // A station the grade points do not reach has no elevation to draw.
        if (!(zh.doneFlags & CZh::DoneElevation))
            continue;
        // The first station drawn always gets a vertex. Later ones on a straight grade lie on the
        // line already, so there only the station at m_S1 is taken for its position.
        bool taken = previous == nullptr;
        if (!taken && curve < 0) {
            taken = std::fabs(zh.station - m_S1) <= m_tol;
        } else if (!taken) {
            const CPmZdView::CBpd& point = points[curve];
            const double step = VerticalCurveStep(point, m_r);
            // The 1.0 keeps a filled-in point from crowding the next station: from 100 to 120 at
            // step 5 it adds 105, 110 and 115, and stops at 120 because that is not below 119.
            for (int n = 1; previous->station + n * step < zh.station - 1.0; ++n) {
                const double station = previous->station + n * step;
                addVertex(ProfileDesignElevation(m_line, station), station);
            }
            taken = true;
        }
        // The state changes only after the gap before this station has been filled, so the last
        // gap of a curve is still drawn curved and the gap leading up to a curve's start stays
        // straight.
        const int code = zh.profileCode;
        if (code >= 0)
            curve = code;
        else if (code == ProfileCurveEnd)
            curve = -1;
        if (code >= 0 || code == ProfileCurveEnd || code == ProfileGradePointWithoutCurve || taken)
            addVertex(zh.elevation, zh.station);
        previous = &zh;

        if ((zh.kind & ProfileCulvert) && (m_line.m_nProfileStations & ProfileCulvert) &&
            zh.sourceIndex >= 0 && zh.sourceIndex < culverts.GetSize())
            culverts[zh.sourceIndex].DrawInProfile(m_drawing, zh.elevation, 0.0, 0.0, 0.0);
    }
}

void CProfileSheet::DrawGradeLine()
{
    const int polyline = m_drawing.AddPolyLine("变坡线");
    double elevation = 0.0;
    if (m_line.GetGradeLineElevation(m_S0, elevation))
        m_drawing.AddPolyLineVertex(elevation * m_r, m_S0, 0.0, polyline);
    for (const CPmZdView::CBpd& point : m_line.m_arrBpd) {
        const double station = point.m_dMileage;
        // The extra 0.001 keeps a last grade point that rounding puts just past m_S1.
        if (station < m_S0 || station > m_S1 + 0.001)
            continue;
        const double x = point.m_dElevation * m_r;
        m_drawing.AddPolyLineVertex(x, station, 0.0, polyline);
        m_drawing.AddStationMark("变坡点", x, station, "", ProfilePointText(m_line, station, point.m_dElevation), 0,
                                 kProfileMarkDirection, 1, 0.0);
    }
    if (m_line.GetGradeLineElevation(m_S1, elevation))
        m_drawing.AddPolyLineVertex(elevation * m_r, m_S1, 0.0, polyline);
}

// The ruler's top and bottom at whole steps, cut toward zero, around what is drawn; then the
// ruler with its alternating bar and the grid. FALSE when nothing was drawn to lay it around.
bool CProfileSheet::DrawRuler()
{
    double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
    if (!m_drawing.GetExtents(&minX, &minY, &maxX, &maxY))
        return false;
    // With step 10, extents of 1187 to 1234 give a top of 1230 + 20 = 1250 and a bottom of 1180 -
    // 10 = 1170. Cutting toward zero raises a negative minimum, and the extra step down makes up
    // for it: -15 becomes -10, then -20.
    m_top = std::trunc(maxX / m_h) * m_h + 2.0 * m_h;
    m_bot = std::trunc(minX / m_h) * m_h - m_h;
    m_bands.SetTop(m_bot);

    const char* const layer = "标尺";
    m_drawing.AddLine(layer, m_bot - m_bands.RowCount() * m_B, m_S0, m_top, m_S0);
    m_drawing.AddLine(layer, m_bot, m_S0 - 1.5 * m_k, m_top, m_S0 - 1.5 * m_k);
    m_drawing.AddLine(layer, m_bot, m_S0 - 0.75 * m_k, m_top, m_S0 - 0.75 * m_k);
    // Marks run from one step above the bottom to the top itself; the 0.01 keeps floating-point
    // error from dropping the top one. From 1170 to 1250 at step 10 that is 1180 to 1250.
    for (int c = 0; m_bot + (c + 1) * m_h < m_top + 0.01; ++c) {
        const double x = m_bot + (c + 1) * m_h;
        m_drawing.AddLine(layer, x, m_S0, x, m_S0 - 1.5 * m_k);
        m_drawing.AddLine("网格", x, m_S0, x, m_S1);
        CString text;
        // Dividing by the exaggeration turns x back into an elevation, rounded to a whole number:
        // 1180 at ratio 10 reads 118.
        text.Format("%.0f", x / m_r);
        m_drawing.AddText(layer, text, x, m_S0 - 2.0 * m_k, 2, 0.0, 0);
        // The offsets are the middles of the two strips between the ruler's lines at 0, 0.75 and
        // 1.5, so successive steps alternate between strips.
        const double bar = m_S0 - (c % 2 == 0 ? 0.375 : 1.125) * m_k;
        m_drawing.AddLine(layer, x - m_h, bar, x, bar);
    }
    return true;
}

// A bracket over every vertical curve longer than half a metre, its ends bent toward the curve,
// with a tick at the grade point and the curve's elements on the other side.
void CProfileSheet::DrawVerticalCurves()
{
    const double L = m_top + m_B - m_U;
    const int decimals = m_line.m_nDistanceDecimals;
    for (const CPmZdView::CBpd& point : m_line.m_arrBpd) {
        const double station = point.m_dMileage;
        const double first = station - point.m_dT1;
        const double last = station + point.m_dT2;
        if (last < m_S0)
            continue;
        if (first > m_S1)
            break;
        if (!(point.m_dT > 0.5))
            continue;
        // A grade falling from 3 to -2 gives -1: the bracket's ends and the text go below the line
        // and the tick above it. A rising change turns all three over.
        const double dir = point.m_dGradeIn > point.m_dGradeOut ? -1.0 : 1.0;
        const int polyline = m_drawing.AddPolyLine("竖曲线要素");
        // A curve cut by the sheet's edge gets no bent end there, so the bracket shows that it
        // runs on.
        if (first < m_S0) {
            m_drawing.AddPolyLineVertex(L, m_S0, 0.0, polyline);
        } else {
            m_drawing.AddPolyLineVertex(L + 0.5 * m_U * dir, first, 0.0, polyline);
            m_drawing.AddPolyLineVertex(L, first, 0.0, polyline);
        }
        if (last > m_S1) {
            m_drawing.AddPolyLineVertex(L, m_S1, 0.0, polyline);
        } else {
            m_drawing.AddPolyLineVertex(L, last, 0.0, polyline);
            m_drawing.AddPolyLineVertex(L + 0.5 * m_U * dir, last, 0.0, polyline);
        }
        // The bracket may be on the sheet while its grade point is not; tick and text are then
        // left out.
        if (station < m_S0 || station >= m_S1)
            continue;
        m_drawing.AddLine("竖曲线要素", L, station, L - dir * m_U, station);
        CString text;
        text.Format("R=%.*f  T=%.*f  E=%.*f", decimals, point.m_dRadius, decimals, point.m_dT,
                    decimals, point.m_dE);
        m_drawing.AddText("竖曲线要素", text, L + dir * m_U, station, 3, 0.0, 0);
    }
}

void CProfileSheet::DrawStations()
{
    const CArray<CZh>& stations = m_line.m_arrZh;
    const int count = stations.GetSize();
    for (int i = 0; i < count; ++i) {
        const CZh& zh = stations[i];
        if (!(zh.doneFlags & CZh::DoneElevation))
            continue;
        if (zh.kind & ProfileWholeStation)
            m_drawing.AddLine("网格", m_bot, zh.station, m_top, zh.station);
        if (zh.kind & ProfileCurveMainPoint) {
            m_drawing.AddStationMark("竖曲主点", zh.elevation * m_r, zh.station, "",
                                     ProfilePointText(m_line, zh.station, zh.elevation), 0, kProfileMarkDirection, 1, 0.0);
            m_drawing.AddFindItem(m_line.FormatStation(zh.station, 1, -100));
        }
        m_bands.AddStationValues(zh, i == 0, i == count - 1);
    }
}

// The frame's width runs along the stations and its height along x. With m_S0 = 0, m_S1 = 1000,
// margin 20 and m_k = 2, y0 is -120 and the width 1140.
void CProfileSheet::DrawFrame(double margin, int titleRows)
{
    const double x0 = m_bot - (titleRows + m_bands.RowCount() + 1) * m_B - margin;
    const double y0 = m_S0 - margin - 50.0 * m_k;
    m_drawing.AddSheetFrame(m_line.m_nFrameType, x0, y0, m_S1 + margin - y0,
                            m_top + m_B + 4.0 * m_U + margin - x0, margin, 1,
                            m_line.m_strProjectName, m_line.m_strProfileTitle, m_line.m_strClient,
                            m_line.SheetUnitName(), m_line.m_strProfileNumber,
                            m_line.m_strDesignDate);
}

void CProfileSheet::Draw(double margin, int titleRows)
{
    DrawGroundLine();
    DrawDesignLine();
    for (const CPmZdView::CQlSdData& record : m_line.m_arrQlSd) {
        // Ending here relies on records ordered by start station; the end test below keeps a
        // structure that began before the sheet but reaches into it.
        if (record.m_dStartStation > m_S1)
            break;
        if (record.m_dEndStation >= m_S0)
            DrawProfileStructure(m_line, m_drawing, m_at, record, m_S0, m_S1, m_k, 10.0);
    }
    for (const CPmZdView::CJchk& junction : m_line.m_arrJchk)
        if (junction.m_dStation >= m_S0 && junction.m_dStation <= m_S1)
            DrawProfileJunction(m_line, m_drawing, m_at, junction);
    DrawGradeLine();
    // Without extents m_top and m_bot are unset, so nothing that depends on them may be drawn.
    if (!DrawRuler())
        return;
    m_line.DrawBenchMarks(0.0, m_bot, m_S0, m_S1);
    DrawVerticalCurves();
    DrawStations();
    // Comes after DrawStations, which hands the table its station values.
    m_bands.DrawFrameAndContents();
    DrawFrame(margin, titleRows);
}

} // namespace

void CPmZdView::DrawProfileSheet()
{
    CDrawingBuilder* drawing = model_host::MainDrawing();
    if (!drawing)
        return;
    if (!m_bProfileStationsDone && !ComputeProfileElevations())
        return;
    // A grade needs two grade points to run between.
    if (m_arrBpd.GetSize() < 2) {
        drawing->SetNoDrawingText("无纵断面数据！");
        return;
    }
    CProfileScale scale;
    if (!GetProfileScale(*this, *drawing, &scale))
        return;
    if (!m_bGroundLineDone && !CheckGroundLine())
        return;
    drawing->NewDrawing(17);
    CWaitCursor wait;

    double width = 0.0, height = 0.0, margin = 0.0;
    int titleRows = 1;
    drawing->GetSheetSize(m_nFrameType, m_nPaperType, &width, &height, &margin, &titleRows);
    // The range below reads the first and last station, so an empty array has to end here.
    if (m_arrZh.GetSize() == 0)
        return;
    // The sheet covers only what stations and grade points share: stations 0 to 5000 with grade
    // points 120 to 4800 give 120 to 4800. Where they do not overlap, S1 - S0 is negative and the
    // test below catches that too.
    const double S0 = std::max(m_arrZh[0].station, m_arrBpd[0].m_dMileage);
    const double S1 =
        std::min(m_arrZh[m_arrZh.GetSize() - 1].station, m_arrBpd[m_arrBpd.GetSize() - 1].m_dMileage);
    if (S1 - S0 < 1e-6) {
        drawing->SetNoDrawingText("在指定的桩号区间内无纵断面设计数据。");
        return;
    }
    // The superelevation band reads the crossfall rows as their check leaves them.
    if (m_nProfileBands[ProfileBandCount - 1] && m_arrHpData.GetSize() > 0 && !m_bCrossfallsDone &&
        !CheckCrossfallChanges())
        return;
    CProfileSheet(*this, *drawing, scale, S0, S1).Draw(margin, titleRows);
    CQhData::SetLeftOutNotice(*drawing, m_QhData.m_arrLeftOut);
}
