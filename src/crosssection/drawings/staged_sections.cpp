// The sections of a construction stage, and the sketch of a construction line's rows as typed.

#include "crosssection/drawings/section_drawing_parts.h"

#include "alignment/pmzd_view.h"
#include "crosssection/hdm.h"
#include "crosssection/input_columns.h"
#include "crosssection/section_strings.h"
#include "geometry/number_text.h"
#include "model/drawing_builder.h"
#include "model/model_host.h"
#include "platform/wait_cursor.h"

namespace {

// The section of the computation range whose chainage lies within the tolerance of a station,
// -1 none. The range runs in station order, so the first section not below the tolerance band
// decides.
int FindRangeSection(const CHdm& model, double station, double tolerance)
{
    if (model.m_nCalcFirst < 0)
        return -1;
    int lo = model.m_nCalcFirst;
    // hi is one past the range, so lo can end there when every station is too low; the return
    // tests for that before it reads the section.
    int hi = model.m_nCalcLast + 1;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (model.m_arDDmSj[mid].m_Zh.station < station - tolerance)
            lo = mid + 1;
        else
            hi = mid;
    }
    // With stations 100, 120, 140 and a tolerance of 0.01, a search for 120 stops at 120 and
    // accepts it. A search for 130 stops at 140, which lies above 130.01, and gives -1.
    return lo <= model.m_nCalcLast && model.m_arDDmSj[lo].m_Zh.station <= station + tolerance ? lo : -1;
}

} // namespace

// Draws the sections that have staged fill or cut, computing the quantities first where needed.
// Measured on capped sections they can go into kilometre columns; on construction lines alone they
// hang in a single column.
int CHdm::DrawStagedSections()
{
    if (!m_bStagedDone && !ComputeStagedQuantities())
        return 0;
    CWaitCursor wait;
    CDrawingBuilder* drawing = NewSectionDrawing();
    if (!drawing)
        return 0;
    const auto takesPart = [](const CDDmSj& section) {
        return section.m_dStagedFillArea > 0.0001 || section.m_dStagedCutArea > 0.0001;
    };
    const int first = m_nStagedFirst;
    // With no staged range, first is negative and last falls below it, so neither loop runs and
    // the drawing stays without sections.
    const int last = first < 0 ? first - 1 : m_nStagedLast;
    if (m_nStagedMeasure != 0) {
        drawing->SetLayer("计量开始线", -1, 20, -1, 1);
        drawing->SetLayer("计量结束线", -1, 5, -1, 1);
        SectionColumns place(*this, m_bDrawPageByKm != 0);
        for (int i = first; i <= last; ++i) {
            const CDDmSj& section = m_arDDmSj[i];
            if (!takesPart(section))
                continue;
            place.Next(section.m_Zh.station);
            if (!DrawCappedSection(i, place.v - section.m_dDesignElev, place.y, 2))
                return 0;
        }
        return 1;
    }
    // The staged computation on construction lines alone replaced the section records with its
    // own: whatever needs capped sections next must prepare them again.
    m_bPrepared = m_bCapped = 0;
    drawing->SetLayer("结束施工线", -1, 1, 16, 1);
    double v = 0.0;
    for (int i = first; i <= last; ++i) {
        const CDDmSj& section = m_arDDmSj[i];
        if (!takesPart(section))
            continue;
        // Moves down one spacing for each section drawn, not for each one passed over, so sections
        // left out make no holes in the column.
        v -= m_dDrawSpacing;
        if (!DrawConstructionLineSection(i, v - section.m_dDesignElev, 0.0))
            return 0;
    }
    return 1;
}

// Picks the measurement's start or end line and draws its rows through the overload, where -2
// stands for the whole line. With 3 lines, 0 to 2 are real lines, -1 as the start is the ground
// and 3 as the end is the design line.
void CHdm::DrawConstructionLines(int end)
{
    const int line = end ? m_nMeasureEndLine : m_nMeasureStartLine;
    if (line >= 0 && line < m_arShgX.GetSize())
        return DrawConstructionLines(line, -2);
    // The measurement starts at the ground or ends at the design line, or names no line at all.
    CDrawingBuilder* drawing = NewSectionDrawing();
    if (!drawing)
        return;
    // The special values count on their own side only: -1 as the end line, or the number of lines
    // as the start line, falls through to the text for a line that does not exist.
    if (!end && line == -1)
        drawing->SetNoDrawingText("计量开始线为地面线，无开始施工线图形。");
    else if (end && line == m_arShgX.GetSize())
        drawing->SetNoDrawingText("计量结束线为设计线，无结束施工线图形。");
    else
        drawing->SetNoDrawingText(end ? "计量结束线不存在，无结束施工线图形。" : "计量开始线不存在，无开始施工线图形。");
}

// Draws the typed rows of one construction line: row 0 or more a single row, below -1 the whole
// line, while -1 means none is chosen. Rows are checked as they are drawn, and the first faulty
// one ends the drawing with its message.
void CHdm::DrawConstructionLines(int line, int row)
{
    CDrawingBuilder* drawing = NewSectionDrawing();
    if (!drawing || line < 0 || line >= m_arShgX.GetSize())
        return;
    const CShgX& shgx = m_arShgX[line];
    const int n = shgx.m_arDmx.GetSize();
    if (row == -1 || row >= n) {
        drawing->SetNoDrawingText("请在数据窗口选择一行数据，并点击“全显”命令查看图形。");
        return;
    }
    const bool allRows = row < -1;
    const int first = allRows ? 0 : row;
    const int last = allRows ? n - 1 : row;
    const bool onCapped = m_nStagedMeasure != 0;
    const WholeLineTexts texts;
    const double R = SectionUnits(*drawing).T;
    for (int r = first; r <= last; ++r) {
        const CStrDmx& typed = shgx.m_arDmx[r];
        const CString N = FormatInt(r + 1);
        const CString incomplete = "第" + N + "条施工线数据存在错误或尚未输入完整：";
        // Returns void, so that "return stop(...)" can show the message and leave the method in
        // one statement.
        const auto stop = [&](const CString& text) { drawing->SetNoDrawingText(text); };
        if (typed.m_strStation.IsEmpty())
            return stop(incomplete + "桩号必须输入");
        if (typed.m_strCenterElev.IsEmpty())
            return stop(incomplete + "施工中桩高程必须输入");
        if (typed.m_strGroundL.IsEmpty() && typed.m_strGroundR.IsEmpty())
            return stop(incomplete + "左侧与右侧施工线至少输入一项");
        const double station = model_host::ParseStation(typed.m_strStation);
        // A value this far below zero is how ParseStation reports a station it cannot place.
        if (station < -1e9)
            return stop("第" + N + "条施工线数据存在错误：桩号不存在，请检查桩号及断链数据");

        // The typed text is checked against the rules of its input column before TakenNumber turns
        // it into the height that the row's shift and points depend on.
        const CInputColumn& centre = cross_section_columns::kConstructionLines[1].column;
        if (const CString fault = KeptTextFault(centre, typed.m_strCenterElev); !fault.IsEmpty())
            return stop("第" + N + "条施工线数据存在错误：" + fault);
        // Stacked, each row's centre elevation lies r spacings up; alone, at its true elevation.
        const double hc = TakenNumber(centre, typed.m_strCenterElev);
        const double V = allRows ? r * m_dDrawSpacing - hc : 0.0;
        double cx = 0.0;
        double cy = 0.0;
        if (onCapped) {
            if (m_arDmx.IsEmpty())
                return stop("您选择的是按戴帽断面分期计量，需要输入横断面地面线数据。");
            if (!m_bCapped && !CapSections(-1, 0))
                return stop("戴帽未成功，请先检查横断面图。");
            // The typed station is matched within the station tolerance, because the row is laid
            // over the capped section at that place and takes its centre coordinates from there.
            const int i = FindRangeSection(*this, station, model_host::StationTolerance());
            if (i < 0)
                return stop("您选择的是按戴帽断面分期，第" + N +
                            "条施工线桩号不在已戴帽成功的横断图中，即在横断面地面线数据中无该桩号，或不在指定的计算范围"
                            "中，请先检查横断面图。");
            cx = m_arDDmSj[i].m_Zh.x;
            cy = m_arDDmSj[i].m_Zh.y;
            DrawCappedSection(i, V, 0.0, 1);
        } else {
            // Without a capped section to draw on, the row gets its own axis, 4 m up and down from
            // the centre height, with the station and the height written below its foot.
            drawing->AddLine("横断面中线", hc + V - 4, 0.0, hc + V + 4, 0.0);
            drawing->AddText("横断面桩号", texts.Station(station), hc + V - 4 * R - 4, 0.0, 3, 0.0, 1);
            drawing->AddText("横断面中桩", "H=" + FormatDouble(hc, texts.elevationDecimals), hc + V - 6 * R - 4, 0.0,
                             3, 0.0, 1);
            // Offset type 2 derives the offsets from coordinates, so the centre's plan position is
            // needed. The other types go on with cx and cy at 0.
            if (shgx.m_nOffsetType == 2) {
                CZh stake;
                stake.station = station;
                if (!texts.line || !texts.line->EvaluatePlan(stake, true))
                    return stop("第" + N + "条施工线桩号无法获得中桩坐标，“平距类型”不能使用“由坐标反算”。");
                cx = stake.x;
                cy = stake.y;
            }
        }

        // Side 1 is the left and 0 the right. One of them may be empty; the check above made sure
        // that not both are.
        for (int side : {1, 0}) {
            const CString& text = side ? typed.m_strGroundL : typed.m_strGroundR;
            if (text.IsEmpty())
                continue;
            CArray<CDataUnit> points;
            const CString fault =
                ParseGroundLinePoints(text, points, shgx.m_nOffsetType, shgx.m_nHeightType, hc, cx, cy);
            if (!fault.IsEmpty())
                return stop("第" + N + (side ? "条施工线左侧数据存在错误：" : "条施工线右侧数据存在错误：") + fault);
            // A polyline per side, so the two halves are not joined across the centre when a side
            // does not begin there.
            const int polyline = drawing->AddPolyLine("施工线");
            for (int k = 0; k < points.GetSize(); ++k) {
                // Points hold a positive offset in x and an elevation in y, which the drawing
                // takes the other way round, the left side negated. A left point 3.5 out at 122.0
                // with V = -23.4 goes to 98.6, -3.5.
                const double x = V + points[k].y;
                const double y = side ? -points[k].x : points[k].x;
                drawing->AddPolyLineVertex(x, y, 0.0, polyline);
                // On capped sections the section's own labels say enough.
                if (!onCapped && k > 0)
                    drawing->AddElevationLabel(side ? "地面线标注" : "施工线标注", x, y, points[k].x, points[k].y, 0);
            }
        }
    }
}
