// Capped sections laid out: the failed ones one under the other, runs in kilometre columns, and
// numbered paper sheets.

#include "crosssection/drawings/section_drawing_parts.h"

#include "alignment/pmzd_view.h"
#include "crosssection/hdm.h"
#include "geometry/number_text.h"
#include "model/drawing_builder.h"
#include "model/model_host.h"
#include "platform/user_interaction.h"
#include "platform/wait_cursor.h"

#include <algorithm>
#include <cmath>

namespace {

// The paper sheets' measures at the drawing's scale, in metres.
struct SheetMeasures {
    // W, H, M and T come from GetSheetSize. The rest is derived from them, s and R first, because
    // AW, AH and G are computed from those two.
    double W = 0.0;   // sheet width and height, margin
    double H = 0.0;
    double M = 0.0;
    int T = 1;        // title rows
    double s = 0.0;   // metres per paper millimetre
    double R = 0.0;   // label pitch
    double AW = 0.0;  // width and height left for sections
    double AH = 0.0;
    double G = 0.0;   // gap between sheets

    // The drawing's first coordinate runs up the sheet and its second to the right, so this is a
    // first coordinate and Right gives a second one.
    double Top() const { return H - M; }
    // The inner right edge of sheet p, counted from 1.
    double Right(int p) const { return (p - 1) * (W + G) + W - M; }
};

} // namespace

// Goes through the calculation range and draws the sections that carry a capping error, which a
// section can do although the capping as a whole succeeded.
void CHdm::FindFailedSections()
{
    CWaitCursor wait;
    CDrawingBuilder* drawing = NewSectionDrawing();
    if (!drawing)
        return;
    if (!m_bCapped && !CapSections(-1, 0))
        return;
    const int first = m_nCalcFirst;
    // A negative first means an empty range: -1 gives last = -2, so the loop does not run and the
    // count last - first + 1 below is 0.
    const int last = first < 0 ? first - 1 : m_nCalcLast;
    double x = 0.0;
    int drawn = 0;
    int skipped = 0;
    for (int i = first; i <= last; ++i) {
        const CDDmSj& section = m_arDDmSj[i];
        if (section.m_nCapKind < 0) {
            ++skipped;
        } else if (!section.m_strCapError.IsEmpty()) {
            // Stepping down before drawing puts the design elevation at x. With a spacing of 50
            // and a design elevation of 123.4 the first failed section is shifted by -173.4, so
            // that its design elevation lands at -50.
            x -= m_dDrawSpacing;
            ++drawn;
            DrawCappedSection(i, x - section.m_dDesignElev, 0.0, 0);
        }
    }
    // For a range 4 to 9 this needs 6 skipped sections. An empty range also ends here, as 0 >= 0,
    // and so does not get the success text.
    if (skipped >= last - first + 1)
        drawing->SetNoDrawingText(
            "所有横断面位于桥梁隧道段，无有效横断面，请检查地面线桩号及全线测设的“桥梁隧道”数据。");
    else if (drawn == 0)
        drawing->SetNoDrawingText("戴帽成功，未发现错误横断面");
    drawing->ZoomAll();
}

// An index of 0 or more draws that one section and must be valid in m_arDDmSj; a negative one
// draws the calculation range. Kilometre columns are used for the range alone.
int CHdm::DrawSections(int index)
{
    CWaitCursor wait;
    CDrawingBuilder* drawing = NewSectionDrawing();
    if (!drawing)
        return 0;
    if (!m_bCapped && !CapSections(index, 0))
        return 0;
    const int first = index >= 0 ? index : m_nCalcFirst;
    const int last = index >= 0 ? index : first < 0 ? first - 1 : m_nCalcLast;
    SectionColumns place(*this, m_bDrawPageByKm && index < 0);
    for (int i = first; i <= last; ++i) {
        const CDDmSj& section = m_arDDmSj[i];
        if (section.m_nCapKind < 0)
            continue;
        // Has to run before dX is taken, since it moves v and y to this section's place.
        place.Next(section.m_Zh.station);
        const double dX = place.v - section.m_dDesignElev;
        if (!DrawCappedSection(i, dX, place.y, 0) || !DrawCappingSteps(i, dX, place.y))
            return 0;
    }
    return 1;
}

int CHdm::DrawSectionSheets(int mode)
{
    CWaitCursor wait;
    CDrawingBuilder* drawing = NewSectionDrawing();
    if (!drawing)
        return 0;
    const bool staged = mode != 0;
    // Mode 0 lays out the plain capped sections, any other mode a stage. A stage measured on
    // construction lines alone (m_nStagedMeasure 0) is drawn without capping.
    const bool onCapped = !staged || m_nStagedMeasure != 0;
    if (onCapped && !m_bCapped && !CapSections(-1, 0))
        return 0;
    if (m_nCalcFirst < 0)
        return 0;

    const WholeLineTexts texts;
    SheetMeasures sheet;
    const int frameType = texts.line ? texts.line->m_nFrameType : 0;
    drawing->GetSheetSize(frameType, texts.line ? texts.line->m_nPaperType : 3, &sheet.W, &sheet.H, &sheet.M, &sheet.T);
    // At a scale of 200 a paper millimetre is 0.2 m. A sheet 84 m wide with a margin of 2 m then
    // leaves AW = 84 - 4 - 4 = 76 m, and the gap G is 20 m.
    sheet.s = drawing->GetScale() / 1000.0;
    sheet.R = SectionUnits(*drawing).T;
    sheet.AW = sheet.W - 2 * sheet.M - 20 * sheet.s;
    sheet.AH = sheet.H - 2 * sheet.M - 4 * sheet.T * sheet.R;
    sheet.G = 100 * sheet.s;
    if (sheet.AW < 10.0 || sheet.AH < 10.0) {
        AfxMessageBox("纸张设置中纸张太小或页边距过大。");
        return 0;
    }
    // Without a set count, as many columns as fit the widest section plus 6 label pitches: AW 76,
    // R 1 and a width of 30 give 76 / 36, so 2. A section wider than the sheet still gets one
    // column.
    if (!m_bPageColumnsSet)
        m_nPageColumns = std::max(1, static_cast<int>(std::trunc(sheet.AW / (6 * sheet.R + m_dMaxSectionWidth))));
    // A count of 0 typed by the user would put every column at infinity.
    const int columns = std::max(1, m_nPageColumns);
    const double R = sheet.R;

    // First pass: the box each section needs, from its lowest to its highest line and labels.
    const int first = m_nCalcFirst;
    const int last = m_nCalcLast;
    // Both passes and the look-ahead for the column capacity must leave out the same sections, or
    // the capacity would not match what is placed.
    const auto leftOut = [&](const CDDmSj& section) {
        return section.m_nCapKind < 0 ||
               (staged && section.m_dStagedFillArea < 0.0001 && section.m_dStagedCutArea < 0.0001);
    };
    for (int i = first; i <= last; ++i) {
        CDDmSj& section = m_arDDmSj[i];
        // Tested ahead of leftOut, so a failed section stops the sheets even if it would not be
        // drawn, and before any section has been placed.
        if (!section.m_strCapError.IsEmpty()) {
            drawing->SetNoDrawingText("横断面" + texts.Station(section.m_Zh.station) +
                                      "戴帽失败，请使用“查找错误横断面”功能查看。");
            return 0;
        }
        if (leftOut(section)) {
            section.m_dLowY = section.m_dHighY = 0.0;
            continue;
        }
        double bottom = std::min(section.m_dGroundElev, section.m_dDesignElev);
        double top = std::max(section.m_dGroundElev, section.m_dDesignElev);
        const auto take = [&](double v) {
            bottom = std::min(bottom, v);
            top = std::max(top, v);
        };
        for (int side : {1, 0})
            if (section.OuterPoint(side).x > 0.001)
                take(section.OuterPoint(side).y);
        for (int side : {1, 0})
            if (!section.FaceWall(side).IsEmpty())
                take(section.FaceWall(side)[section.FaceWall(side).GetSize() - 1].y);
        bottom = std::trunc(bottom);
        top = std::trunc(top);
        // The stage's end points are taken after the truncation, so their heights enter the box
        // unrounded.
        if (staged)
            for (int side : {1, 0})
                if (!section.StageEnd(side).IsEmpty())
                    take(section.StageEnd(side)[section.StageEnd(side).GetSize() - 1].y);
        // The flag doubles as the grid spacing in metres. With R = 1 a spacing of 5 adds 10 m
        // above and below; without a grid it is 7 m above and 5 m below.
        const int g = m_bDrawGrid;
        top += g >= 1 ? std::max(7 * R, 2.0 * g) : 7 * R;
        bottom -= g >= 1 ? std::max(5 * R, 2.0 * g) : 5 * R;
        section.m_dLowY = bottom;
        section.m_dHighY = top;
    }

    // Second pass: columns filled from the bottom, as many sections as the height holds, spread
    // evenly; columns left to right, sheets side by side.
    const auto height = [&](int i) { return m_arDDmSj[i].m_dHighY - m_arDDmSj[i].m_dLowY; };
    const double top = sheet.Top();
    int page = 1, column = 1, inColumn = 0, capacity = 1;
    int pageFirst = -1, placed = -1;
    double gap = 0.0, cursor = 0.0, centre = 0.0;
    int tooTall = 0;
    int firstTooTall = -1;
    // Reads pageFirst and placed as they stand when called, so it has to run before pageFirst is
    // reset for the next sheet.
    const auto closePage = [&](int p) {
        // A sheet that holds no section names no stations.
        if (pageFirst < 0)
            return;
        drawing->AddText("页码", texts.Station(m_arDDmSj[pageFirst].m_Zh.station) + "～" +
                                      texts.Station(m_arDDmSj[placed].m_Zh.station),
                         top - R, sheet.Right(p) - 12 * R, 3, 0.0, 0);
    };
    for (int i = first; i <= last; ++i) {
        const CDDmSj& section = m_arDDmSj[i];
        if (leftOut(section))
            continue;
        if (++inColumn > capacity) {
            ++column;
            inColumn = 1;
            if (column > columns) {
                closePage(page);
                ++page;
                column = 1;
                pageFirst = -1;
            }
        }
        if (inColumn == 1) {
            if (column == 1)
                pageFirst = i;
            // Sheet 2, column 1 of 2, with W 84, G 20, M 2, s 0.2, AW 76 and no adjustment: 104 +
            // 2 + 4 + 0.5 * 38 = 129.
            centre = (page - 1) * (sheet.W + sheet.G) + m_nPageHAdjust + sheet.M + 20 * sheet.s +
                     (column - 0.5) * sheet.AW / columns;
            capacity = 1;
            // Sections are added while the heights leave 6R for each one already counted. With AH
            // 60, R 1 and heights of 20, the second fits (40 <= 54) and the third does not (60 >
            // 48), so the capacity is 2.
            double used = height(i);
            for (int j = i + 1; j <= last; ++j) {
                if (leftOut(m_arDDmSj[j]))
                    continue;
                used += height(j);
                if (used > sheet.AH - 6 * capacity * R) {
                    used -= height(j);
                    break;
                }
                ++capacity;
            }
            // The spare height is shared by the gaps below, between and above the sections: (60 -
            // 40) / 3 = 6.67 in that example. The minimum of 2R matters for a section that nearly
            // fills the sheet or exceeds it.
            gap = std::max(2 * R, (sheet.AH - used) / (capacity + 1));
            cursor = 0.0;
        }
        if (height(i) > sheet.AH && tooTall++ == 0)
            firstTooTall = i;
        const double bottomLine = cursor + gap;
        // Brings the bottom of the box to bottomLine above the margin and the title rows. With M
        // 2, T 1, R 1, bottomLine 6 and a low of 100 the shift is -84, so elevation 100 lands at
        // 16.
        const double dX = bottomLine - section.m_dLowY + sheet.M + (4 * sheet.T + 4) * R;
        const int drawn = staged && m_nStagedMeasure == 0 ? DrawConstructionLineSection(i, dX, centre)
                                                          : DrawCappedSection(i, dX, centre, mode);
        if (!drawn)
            return 0;
        cursor = bottomLine + height(i);
        placed = i;
    }
    // The loop closes a sheet when it starts the next one, so the last sheet is closed here.
    closePage(page);

    // Drawn after the placing because the total number of sheets is known only now. The upper row,
    // left undivided, holds the stations that closePage wrote.
    for (int q = 1; q <= page; ++q) {
        const double yr = sheet.Right(q);
        drawing->AddLine("页码", top - 2 * R, yr, top - 2 * R, yr - 24 * R);
        drawing->AddLine("页码", top - 4 * R, yr, top - 4 * R, yr - 24 * R);
        drawing->AddLine("页码", top - 2 * R, yr - 12 * R, top - 4 * R, yr - 12 * R);
        drawing->AddLine("页码", top, yr - 24 * R, top - 4 * R, yr - 24 * R);
        CString number, count;
        number.Format("第 %d 页", q);
        count.Format("共 %d 页", page);
        drawing->AddText("页码", number, top - 3 * R, yr - 18 * R, 3, 0.0, 0);
        drawing->AddText("页码", count, top - 3 * R, yr - 6 * R, 3, 0.0, 0);
    }
    if (texts.line) {
        const CPmZdView& line = *texts.line;
        drawing->AddSheetFrame(frameType, 0.0, 0.0, sheet.W, sheet.H, sheet.M, page, line.m_strProjectName,
                               line.m_strSectionTitle, line.m_strClient, line.SheetUnitName(), line.m_strSectionNumber,
                               line.m_strDesignDate);
    }
    if (tooTall > 0) {
        // Such a section keeps a column of its own and runs off its sheet: the user must know.
        const CString station = texts.Station(m_arDDmSj[firstTooTall].m_Zh.station);
        drawing->SetNoticeText(tooTall == 1 ? "横断面" + station + "高度超出图纸可用高度，请加大纸张或减小横断面图比例。"
                                            : "横断面" + station + "等" + FormatInt(tooTall) +
                                                  "个断面高度超出图纸可用高度，请加大纸张或减小横断面图比例。");
    }
    return 1;
}

int CHdm::DrawStagedSectionSheets()
{
    CWaitCursor wait;
    // The staged areas must exist before the sheets are laid out, since DrawSectionSheets uses
    // them to decide which sections take part.
    if (!m_bStagedDone && !ComputeStagedQuantities())
        return 0;
    CDrawingBuilder* drawing = NewSectionDrawing();
    if (!drawing)
        return 0;
    drawing->SetLayer("计量开始线", -1, 20, -1, 1);
    drawing->SetLayer("计量结束线", -1, 5, -1, 1);
    DrawSectionSheets(2);
    return 1;
}
