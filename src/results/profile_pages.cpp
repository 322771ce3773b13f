// The longitudinal profile on paper sheets side by side: each page a stretch of the line with
// its own elevation window, the ground, design and grade lines, vertical curves, ruler and grid,
// bench marks, culverts, structures and junctions, the band table under it and a page-number box.

#include "alignment/bridge_tunnel_row.h"
#include "alignment/junction_records.h"
#include "alignment/pmzd_view.h"
#include "alignment/profile_records.h"
#include "model/drawing_builder.h"
#include "model/model_host.h"
#include "platform/user_interaction.h"
#include "platform/wait_cursor.h"
#include "results/profile_drawing.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// What every page shares: p one paper millimetre, u the row unit, the sheet's width w, height h
// and margin m, x0 the plot's bottom over the band table, H the plot's height and W the metres
// of line a page holds.
struct ProfilePageSheet {
    // H is a whole number of ruler steps, and W is what remains of the width after both margins
    // and the 50 mm kept for titles and ruler.
    double p = 0.0;
    double u = 0.0;
    double w = 0.0;
    double h = 0.0;
    double m = 0.0;
    double x0 = 0.0;
    double H = 0.0;
    double W = 0.0;
};

// One pager draws the whole run of pages. Its walk positions only move forward, so DrawPage has to
// be called in rising station order, each page starting where the one before ended.
class CProfilePager {
public:
    // The line, the drawing and the band table are held by reference and must outlive the pager;
    // the scale and the sheet are copied. The curve walk starts from the curve that S lies inside,
    // if there is one.
    CProfilePager(CPmZdView& line, CDrawingBuilder& drawing, const CProfileScale& scale,
                  const ProfilePageSheet& sheet, CProfileBandTable& bands, double S)
        : m_line(line),
          m_drawing(drawing),
          m_scale(scale),
          m_sheet(sheet),
          m_bands(bands),
          m_t(line.m_dPavementThickness),
          m_junctionsByStation(CPmZdView::CJchk::ByStation(line.m_arrJchk)),
          m_curve(CurrentVerticalCurve(line, S, 0.001))
    {
    }

    // P0 to P1 are the page's stations, Yp the y at which its paper begins.
    void DrawPage(int page, int pages, double P0, double P1, double Yp);

private:
    void DrawPageNumber(int page, int pages);
    void DrawCurveBrackets();
    void DrawRulerAndGrid();
    void DrawGroundLine();
    void DrawDesignLine();
    void DrawStructures();
    void DrawJunctions();

    CPmZdView& m_line;
    CDrawingBuilder& m_drawing;
    const CProfileScale m_scale;
    const ProfilePageSheet m_sheet;
    CProfileBandTable& m_bands;
    const double m_t;
    // Indices into the junction array in station order, which lets the walk stop at the first
    // junction past the page.
    std::vector<int> m_junctionsByStation;

    // The page being drawn.
    double m_P0 = 0.0;
    double m_P1 = 0.0;
    // The y of the page's first station and of its right margin.
    double m_yL = 0.0;
    double m_yR = 0.0;
    CProfilePlacement m_at;
    // The grade line's points of the page and the lowest and highest elevation around them.
    std::vector<std::pair<double, double>> m_gradeLine;
    double m_low = 1e20;
    double m_high = -1e20;

    // Where the previous page's walks stopped.
    int m_groundRow = 0;
    int m_station = 0;
    // Index of the vertical curve the station walk is inside, -1 outside one; it carries over to
    // the next page, so a curve cut by the page end goes on being filled there.
    int m_curve;
    int m_gradePoint = 0;
    int m_structure = 0;
    int m_junction = 0;
};

// The order matters: the brackets gather the elevations that fix the window, the window fixes
// m_at, and everything after that is placed through m_at. The band table needs its stretch before
// the grades and values are written.
void CProfilePager::DrawPage(int page, int pages, double P0, double P1, double Yp)
{
    const ProfilePageSheet& s = m_sheet;
    m_P0 = P0;
    m_P1 = P1;
    // These 50 mm are the ones left out of W, so m_yL + W falls exactly on m_yR.
    m_yL = Yp + s.m + 50.0 * s.p;
    m_yR = Yp + s.w - s.m;
    DrawPageNumber(page, pages);
    DrawCurveBrackets();

    // The window's bottom: a whole multiple of the ruler precision, cut toward zero, that keeps
    // the middle of the page's elevations in the middle of the plot.
    const double half = s.H / 2.0 / m_scale.ratio;
    // The min keeps the lowest point inside even when the range is taller than the plot, which
    // then runs over the top. With H = 200, ratio 10, precision 5 and elevations 92 to 104, half
    // is 10, v = min(92, 93) = 92 and the level becomes 90, a window of 90 to 110.
    const double v = std::min(m_low, (m_low + m_high) / 2.0 - half + m_scale.precision);
    const long long whole = static_cast<long long>(std::trunc(v));
    // Makes P0 fall on m_yL: with P0 = 1000 and m_yL = 60 the shift is -940, and station 1100 lies
    // at y = 160.
    m_at.shift = m_yL - P0;
    m_at.base = s.x0;
    m_at.level = static_cast<double>(whole - whole % m_scale.precision);
    m_at.ratio = m_scale.ratio;

    const int grade = m_drawing.AddPolyLine("变坡线");
    for (const auto& [station, elevation] : m_gradeLine)
        m_drawing.AddPolyLineVertex(m_at.X(elevation), m_at.Y(station), 0.0, grade);
    m_bands.SetStretch(m_at, P0, P1, m_yL + s.W);
    m_bands.DrawGrades();
    DrawRulerAndGrid();
    DrawGroundLine();
    // The offset is passed the other way round here, station minus y, which is the negative of
    // m_at.shift; the culverts take it like this too.
    m_line.DrawBenchMarks(P0 - m_yL, s.x0, P0, P1);
    DrawDesignLine();
    DrawStructures();
    DrawJunctions();
    m_bands.DrawFrameAndContents();
}

// A box in the page's top right corner: the page's number, the count and its station range.
void CProfilePager::DrawPageNumber(int page, int pages)
{
    const char* const layer = "页码";
    const double u = m_sheet.u;
    // Only two sides and the inner lines are drawn, since the other two sides lie on the sheet's
    // margin. The upper row, 2u high, holds the stations, the lower one the two page texts,
    // centred 6u and 18u from the right.
    const double top = m_sheet.h - m_sheet.m;
    m_drawing.AddLine(layer, top - 2.0 * u, m_yR, top - 2.0 * u, m_yR - 24.0 * u);
    m_drawing.AddLine(layer, top - 4.0 * u, m_yR, top - 4.0 * u, m_yR - 24.0 * u);
    m_drawing.AddLine(layer, top - 2.0 * u, m_yR - 12.0 * u, top - 4.0 * u, m_yR - 12.0 * u);
    m_drawing.AddLine(layer, top, m_yR - 24.0 * u, top - 4.0 * u, m_yR - 24.0 * u);
    CString text;
    text.Format("第 %d 页", page);
    m_drawing.AddText(layer, text, top - 3.0 * u, m_yR - 18.0 * u, 3, 0.0, 0);
    text.Format("共 %d 页", pages);
    m_drawing.AddText(layer, text, top - 3.0 * u, m_yR - 6.0 * u, 3, 0.0, 0);
    m_drawing.AddText(layer,
                      m_line.FormatStation(m_P0, 1, -100) + "～" + m_line.FormatStation(m_P1, 1, -100),
                      top - u, m_yR - 12.0 * u, 3, 0.0, 0);
}

// Over the plot a bracket along each vertical curve of the page, its ends bent toward the curve
// and cut open where the page cuts it, with the curve's elements at its grade point; meanwhile
// the grade line's points and the elevations the page's window must hold are gathered.
void CProfilePager::DrawCurveBrackets()
{
    const double u = m_sheet.u;
    // The plot leaves 8u free below the top margin, so the brackets run at least one u over it.
    const double xT = m_sheet.h - m_sheet.m - 7.0 * u;
    const double len = m_P1 - m_P0;
    auto y = [&](double station) { return m_yL + station - m_P0; };
    // The list and the limits belong to one page; the limits start beyond real elevations so that
    // the first sample replaces both.
    m_gradeLine.clear();
    m_low = 1e20;
    m_high = -1e20;
    auto sample = [&](double elevation) {
        m_low = std::min(m_low, elevation);
        m_high = std::max(m_high, elevation);
    };
    double elevation = 0.0;
    // The page seldom starts on a grade point, so the grade line is given its own point at P0, and
    // likewise at P1 below.
    if (m_line.GetGradeLineElevation(m_P0, elevation)) {
        sample(elevation);
        m_gradeLine.emplace_back(m_P0, elevation);
    }

    const CArray<CPmZdView::CBpd>& points = m_line.m_arrBpd;
    const int decimals = m_line.m_nDistanceDecimals;
    for (int i = m_gradePoint; i < points.GetSize(); ++i) {
        const CPmZdView::CBpd& point = points[i];
        const double station = point.m_dMileage;
        // The curve ends before this page and so before the later ones too; the next page's walk
        // begins after it. A curve reaching over the page end is not passed and gets its remaining
        // part there.
        if (m_P0 > station + point.m_dT2) {
            m_gradePoint = i + 1;
            continue;
        }
        if (station - point.m_dT1 > m_P1)
            break;
        // -1 for a crest, +1 for a sag: grades of 0.03 then -0.02 give -1, so the bracket's ends
        // bend down.
        const double d = point.m_dGradeIn > point.m_dGradeOut ? -1.0 : 1.0;
        if (point.m_dT > 0.5) {
            const int bracket = m_drawing.AddPolyLine("竖曲参数");
            const double start = station - point.m_dT1;
            const double end = station + point.m_dT2;
            // A curve begun on an earlier page starts at the page edge with a single vertex; the
            // missing bent end shows that it continues.
            if (m_P0 > start) {
                m_drawing.AddPolyLineVertex(xT, m_yL, 0.0, bracket);
            } else {
                m_drawing.AddPolyLineVertex(xT + 0.5 * u * d, y(start), 0.0, bracket);
                m_drawing.AddPolyLineVertex(xT, y(start), 0.0, bracket);
            }
            if (end > m_P1) {
                m_drawing.AddPolyLineVertex(xT, m_yL + len, 0.0, bracket);
            } else {
                m_drawing.AddPolyLineVertex(xT, y(end), 0.0, bracket);
                m_drawing.AddPolyLineVertex(xT + 0.5 * u * d, y(end), 0.0, bracket);
            }
        }
        // Half open, so a grade point exactly on a page boundary is labelled once, by the page
        // that starts there; the point added at P1 still closes this page's grade line.
        if (station < m_P0 || station >= m_P1)
            continue;
        sample(point.m_dElevation);
        m_gradeLine.emplace_back(station, point.m_dElevation);
        if (point.m_dT > 0.5) {
            // The tick and the text lie on opposite sides of the bracket: for a crest the tick
            // points up and the text stands below, for a sag the reverse.
            m_drawing.AddLine("竖曲线要素", xT, y(station), xT - d * u, y(station));
            CString text;
            text.Format("R=%.*f  T=%.*f  E=%.*f", decimals, point.m_dRadius, decimals, point.m_dT,
                        decimals, point.m_dE);
            m_drawing.AddText("竖曲线要素", text, xT + d * u, y(station), 3, 0.0, 0);
        }
    }

    if (m_line.GetGradeLineElevation(m_P1, elevation)) {
        sample(elevation);
        m_gradeLine.emplace_back(m_P1, elevation);
    }
    for (double end : {m_P0, m_P1})
        if (m_line.GetGroundElevation(end, elevation))
            sample(elevation);
    const CArray<CPmZdView::CZdmDmx>& rows = m_line.m_arrZdmDmx;
    // Reads ahead with a local index and leaves m_groundRow alone, because DrawGroundLine still
    // has to walk the same rows.
    for (int i = m_groundRow; i < rows.GetSize(); ++i) {
        const double station = rows[i].m_dMileage;
        if (station > m_P1)
            break;
        if (station >= m_P0)
            sample(rows[i].m_dElevation);
    }
}

// The ruler left of the plot with its alternating bar and elevations, the grid across the page.
void CProfilePager::DrawRulerAndGrid()
{
    const char* const layer = "标尺";
    const double p = m_sheet.p;
    const double x0 = m_sheet.x0;
    const double H = m_sheet.H;
    const double step = m_scale.rulerStep;
    // The plot's left edge runs on down through the band table, whose rows are 4u high.
    const double tableBottom = x0 - m_bands.RowCount() * 4.0 * m_sheet.u;
    m_drawing.AddLine(layer, tableBottom, m_yL, x0 + H, m_yL);
    m_drawing.AddLine(layer, x0, m_yL - 1.5 * p, x0 + H, m_yL - 1.5 * p);
    m_drawing.AddLine(layer, x0, m_yL - 0.75 * p, x0 + H, m_yL - 0.75 * p);
    // H is a multiple of the step, so the small slack keeps rounding from dropping the topmost
    // tick.
    for (int j = 1; j * step < H + 0.01; ++j) {
        const double x = x0 + j * step;
        m_drawing.AddLine(layer, x, m_yL, x, m_yL - 1.5 * p);
        m_drawing.AddLine("网格", x, m_yL, x, m_yL + m_P1 - m_P0);
        CString text;
        // Back from drawing units to metres: with a step of 50, ratio 10 and level 90 the first
        // tick reads 95.
        text.Format("%.0f", j * step / m_scale.ratio + m_at.level);
        m_drawing.AddText(layer, text, x, m_yL - 2.0 * p, 2, 0.0, 0);
        // The bar changes between the centres of the ruler's two 0.75 mm strips, odd steps in the
        // one next to the plot.
        const double bar = m_yL - (j % 2 ? 0.375 : 1.125) * p;
        m_drawing.AddLine(layer, x - step, bar, x, bar);
    }
}

void CProfilePager::DrawGroundLine()
{
    const int polyline = m_drawing.AddPolyLine("纵断面地面线");
    double ground = 0.0;
    if (m_line.GetGroundElevation(m_P0, ground))
        m_drawing.AddPolyLineVertex(m_at.X(ground), m_yL, 0.0, polyline);
    const CArray<CPmZdView::CZdmDmx>& rows = m_line.m_arrZdmDmx;
    // Stops on the first row past P1, which is where the next page goes on; a row exactly at P1 is
    // drawn here, and the next page opens with its own ground elevation at P0.
    for (; m_groundRow < rows.GetSize(); ++m_groundRow) {
        const CPmZdView::CZdmDmx& row = rows[m_groundRow];
        if (row.m_dMileage > m_P1)
            break;
        if (row.m_dMileage >= m_P0)
            m_drawing.AddPolyLineVertex(m_at.X(row.m_dElevation), m_at.Y(row.m_dMileage), 0.0,
                                        polyline);
    }
    if (m_line.GetGroundElevation(m_P1, ground))
        m_drawing.AddPolyLineVertex(m_at.X(ground), m_at.Y(m_P1), 0.0, polyline);
}

// The design line (with the subgrade line under it when the pavement has a thickness) through
// the page's ends and stations, filled in inside vertical curves; with it the curves' main
// points, the culverts, the whole-station grid lines and the band values.
void CProfilePager::DrawDesignLine()
{
    const bool subgrade = std::fabs(m_t) > 1e-10;
    const int design = m_drawing.AddPolyLine(subgrade ? "纵断面路面线" : "纵断面设计线");
    const int under = subgrade ? m_drawing.AddPolyLine("纵断面路基线") : -1;
    auto addVertex = [&](double elevation, double station) {
        m_drawing.AddPolyLineVertex(m_at.X(elevation), m_at.Y(station), 0.0, design);
        if (subgrade)
            m_drawing.AddPolyLineVertex(m_at.X(elevation - m_t), m_at.Y(station), 0.0, under);
    };
    const double u = m_sheet.u;
    const double W = m_sheet.W;
    const double len = m_P1 - m_P0;
    CZh end;
    end.station = m_P0;
    const bool startKnown = m_line.EvaluateElevation(end, false) != 0;
    if (startKnown)
        addVertex(end.elevation, m_P0);
    // Written half a row unit inside the page edge. When the elevation is unknown the null pointer
    // leaves out the design and fill values.
    m_bands.AddValues(m_P0, startKnown ? &end.elevation : nullptr, m_yL + 0.5 * u, true);

    const CArray<CZh>& stations = m_line.m_arrZh;
    const CArray<CPmZdView::CBpd>& points = m_line.m_arrBpd;
    CArray<CQhBody>& culverts = m_line.m_QhData.m_arrBody;
    const int mask = m_line.m_nProfileStations;
    for (int j = m_station; j < stations.GetSize(); ++j) {
        const CZh& zh = stations[j];
        if (zh.station < m_P0)
            continue;
        if (zh.station > m_P1)
            break;
        if (!(zh.doneFlags & CZh::DoneElevation))
            continue;
        // Remembers the last usable station on the page, not the one after it, so the next page
        // steps over it again by the P0 test.
        m_station = j;
        const int code = zh.profileCode;
        // The gap before this station belongs to the state left by the previous ones, so m_curve
        // is used here and updated only afterwards: the stretch up to a curve's end is still
        // filled, the one up to its start stays straight.
        if (m_curve >= 0 && j > 0) {
            const double q = VerticalCurveStep(points[m_curve], m_scale.ratio);
            // Filling starts one step after the previous station or the page start and stops a
            // metre short of this station: from 100 to 120 with q = 5 it adds 105, 110 and 115.
            for (double s = std::max(m_P0, stations[j - 1].station) + q; s < zh.station - 1.0;
                 s += q)
                addVertex(ProfileDesignElevation(m_line, s), s);
            addVertex(zh.elevation, zh.station);
        } else if (code >= 0 || code == ProfileCurveEnd || code == ProfileGradePointWithoutCurve) {
            addVertex(zh.elevation, zh.station);
        }
        if (code >= 0)
            m_curve = code;
        else if (code == ProfileCurveEnd)
            m_curve = -1;

        if (zh.kind & ProfileCurveMainPoint) {
            m_drawing.AddStationMark("竖曲主点", m_at.X(zh.elevation), m_at.Y(zh.station), "",
                                     ProfilePointText(m_line, zh.station, zh.elevation), 0,
                                     kProfileMarkDirection, 1, 0.0);
            m_drawing.AddFindItem(m_line.FormatStation(zh.station, 1, -100));
        }
        // Culverts are drawn only if the station mask selects them, and the source index is
        // checked against the array before use.
        if ((zh.kind & mask & ProfileCulvert) && zh.sourceIndex >= 0 &&
            zh.sourceIndex < culverts.GetSize())
            culverts[zh.sourceIndex].DrawInProfile(m_drawing, zh.elevation, m_P0 - m_yL,
                                                   m_at.level, m_sheet.x0);
        // Stations outside the mask have shaped the line by now but get no values or grid line.
        if (!(zh.kind & mask))
            continue;
        // Its values would run into the page's end: the next page writes them.
        if (m_P1 - zh.station < u)
            break;
        // Too close to the values already written at the page start, which would be overwritten.
        if (zh.station - m_P0 < u)
            continue;
        m_bands.AddValues(zh.station, &zh.elevation, m_at.Y(zh.station), false);
        if (zh.kind & ProfileWholeStation)
            m_drawing.AddLine("网格", m_sheet.x0, m_at.Y(zh.station), m_sheet.x0 + m_sheet.H,
                              m_at.Y(zh.station));
    }

    end.station = m_P1;
    const bool endKnown = m_line.EvaluateElevation(end, false) != 0;
    if (endKnown)
        addVertex(end.elevation, m_P1);
    // A full page writes its last values half a row unit inside its end, a shorter one at its own
    // end: with W = 700 and u = 4 that is 698 for a full page and 300 for a last page of 300 m.
    m_bands.AddValues(m_P1, endKnown ? &end.elevation : nullptr, m_yL + std::min(len, W - 0.5 * u),
                      false);
}

void CProfilePager::DrawStructures()
{
    const CArray<CPmZdView::CQlSdData>& records = m_line.m_arrQlSd;
    // Only structures that end before the page are passed for good; one that crosses the boundary
    // stays, and each page draws its own part from P0 to P1.
    while (m_structure < records.GetSize() && records[m_structure].m_dEndStation < m_P0)
        ++m_structure;
    for (int i = m_structure; i < records.GetSize(); ++i) {
        const CPmZdView::CQlSdData& record = records[i];
        if (record.m_dStartStation > m_P1)
            break;
        // Tested again because a structure further on in the list may still end before the page.
        if (record.m_dEndStation >= m_P0)
            DrawProfileStructure(m_line, m_drawing, m_at, record, m_P0, m_P1, m_sheet.p, 20.0);
    }
}

void CProfilePager::DrawJunctions()
{
    const CArray<CPmZdView::CJchk>& junctions = m_line.m_arrJchk;
    const int count = static_cast<int>(m_junctionsByStation.size());
    // Only junctions before P0 are passed, so one exactly on a page boundary appears on both
    // pages.
    while (m_junction < count && junctions[m_junctionsByStation[m_junction]].m_dStation < m_P0)
        ++m_junction;
    for (int i = m_junction; i < count; ++i) {
        const CPmZdView::CJchk& junction = junctions[m_junctionsByStation[i]];
        if (junction.m_dStation > m_P1)
            break;
        DrawProfileJunction(m_line, m_drawing, m_at, junction);
    }
}

} // namespace

BOOL CPmZdView::DrawProfilePages()
{
    CDrawingBuilder* drawing = model_host::MainDrawing();
    if (!drawing)
        return FALSE;
    if (!m_bProfileStationsDone && !ComputeProfileElevations())
        return FALSE;
    if (m_arrBpd.GetSize() < 2) {
        drawing->SetNoDrawingText("无纵断面数据！");
        return FALSE;
    }
    if (!m_bGroundLineDone && !CheckGroundLine())
        return FALSE;
    drawing->NewDrawing(17);
    if (m_arrZh.GetSize() < 2)
        return FALSE;
    CWaitCursor wait;
    CProfileScale scale;
    if (!GetProfileScale(*this, *drawing, &scale))
        return FALSE;
    // The superelevation band reads the crossfall rows as their check leaves them.
    if (m_nProfileBands[ProfileBandCount - 1] && m_arrHpData.GetSize() > 0 && !m_bCrossfallsDone &&
        !CheckCrossfallChanges())
        return FALSE;

    ProfilePageSheet sheet;
    sheet.m = 10.0;
    int titleRows = 0;
    drawing->GetSheetSize(m_nFrameType, m_nPaperType, &sheet.w, &sheet.h, &sheet.m, &titleRows);
    sheet.p = drawing->GetScale() / 1000.0;
    // The same 1.2 text heights as a row unit: height 25 at scale 2000 gives 6, and a table row of
    // 4u is then 24 high.
    sheet.u = 1.2 * drawing->GetTextHeight() * drawing->GetScale() / 10000.0;
    CProfileBandTable bands(*this, *drawing, CProfileBandTable::Pages, sheet.p, sheet.u);
    // The band table knows its row count once constructed, and its top depends on that count,
    // hence SetTop afterwards. The sheet's title rows take the same height as the bands.
    const double tableHeight = (bands.RowCount() + titleRows) * 4.0 * sheet.u;
    sheet.x0 = sheet.m + tableHeight;
    bands.SetTop(sheet.x0);
    const double room = sheet.h - tableHeight - 2.0 * sheet.m - 8.0 * sheet.u;
    // Cut to whole ruler steps so that the plot ends on a tick: a room of 437 with a step of 50
    // gives 400.
    sheet.H = std::trunc(room / scale.rulerStep) * scale.rulerStep;
    sheet.W = sheet.w - 2.0 * sheet.m - 50.0 * sheet.p;

    // Only the stretch covered by both the stations and the grade points is drawn: stations 0 to
    // 5000 with grade points 200 to 4800 give 200 to 4800. Where they do not overlap L is negative
    // and the test below ends the drawing.
    const double S = std::max(m_arrZh[0].station, m_arrBpd[0].m_dMileage);
    const double E = std::min(m_arrZh[m_arrZh.GetSize() - 1].station,
                              m_arrBpd[m_arrBpd.GetSize() - 1].m_dMileage);
    const double L = E - S;
    if (L < 1e-6) {
        drawing->SetNoDrawingText("在指定的桩号区间内无纵断面设计数据。");
        return FALSE;
    }
    // A page must hold 30 m, or the whole line if that is shorter. L is positive here, so passing
    // this test also guarantees a positive W for the page count's division.
    if (std::min(L, 30.0) > sheet.W) {
        AfxMessageBox("项目设置中纸张太小或页边距过大，或图形设置中比例不当。", MB_OK);
        return FALSE;
    }
    if (sheet.H < 0.0) {
        AfxMessageBox("项目设置中纸张太小或页边距过大，\n\n或者图形设置中比例、字高设置过大。", MB_OK);
        return FALSE;
    }

    drawing->SetLayer("构造物", -1, 6, -1, 1);
    drawing->SetLayer("交叉口", -1, 6, -1, 1);
    if (m_nProfileBands[ProfileBandCount - 1])
        drawing->SetLayer("超高图右线", -1, -1, 1, 1);
    if (std::fabs(m_dPavementThickness) > 1e-6) {
        drawing->SetLayer("纵断面路面线", -1, 1, 16, 1);
        drawing->SetLayer("纵断面路基线", -1, 5, -1, 1);
    } else {
        drawing->SetLayer("纵断面设计线", -1, 1, 16, 1);
    }

    // The tolerance keeps a line that just fills its pages from starting an empty one: with W =
    // 700 and a tolerance of 0.001, 1400 m give 2 pages and 1500 m give 3.
    const int pages = static_cast<int>(std::trunc((L - m_dStationTolerance) / sheet.W)) + 1;
    CProfilePager pager(*this, *drawing, scale, sheet, bands, S);
    double P0 = S;
    double Yp = 0.0;
    for (int page = 1; page <= pages; ++page) {
        // The last page ends at E; the others are a full W long, each starting at the previous
        // page's end as the pager's walks require.
        pager.DrawPage(page, pages, P0, std::min(E, P0 + sheet.W), Yp);
        P0 += sheet.W;
        Yp += sheet.w + 100.0 * sheet.p;
    }
    drawing->AddSheetFrame(m_nFrameType, 0.0, 0.0, sheet.w, sheet.h, sheet.m, pages,
                           m_strProjectName, m_strProfileTitle, m_strClient, SheetUnitName(),
                           m_strProfileNumber, m_strDesignDate);
    CQhData::SetLeftOutNotice(*drawing, m_QhData.m_arrLeftOut);
    return TRUE;
}
