// A section drawn by the start and end lines of a construction stage alone.

#include "crosssection/drawings/section_drawing_parts.h"

#include "crosssection/hdm.h"
#include "geometry/number_text.h"
#include "model/drawing_builder.h"
#include "model/model_host.h"

#include <algorithm>
#include <cmath>

// Adds to the current drawing, as DrawCappedSection does, and returns 1 with or without one. The
// index must be a valid section.
int CHdm::DrawConstructionLineSection(int index, double dX, double dY)
{
    CDrawingBuilder* drawing = model_host::MainDrawing();
    if (!drawing)
        return 1;
    CDDmSj& section = m_arDDmSj[index];
    const double s = SectionUnits(*drawing).S;
    const WholeLineTexts texts;

    if (m_bDrawGrid > 0) {
        // The grid must cover the ends of the stage's end lines as well as the land width. The
        // left bound is negative: a land width of 12 and a line ending at 15.4 give -15.4,
        // truncated to -15, and the margin added by DrawSectionGrid covers the rest.
        double lo = std::min(section.m_dGroundElev, section.m_dDesignElev);
        double hi = std::max(section.m_dGroundElev, section.m_dDesignElev);
        double left = -section.m_dLandL;
        double right = section.m_dLandR;
        for (int side : {1, 0}) {
            const CArray<CDataUnit>& end = section.StageEnd(side);
            if (end.IsEmpty())
                continue;
            const CDataUnit& last = end[end.GetSize() - 1];
            lo = std::min(lo, last.y);
            hi = std::max(hi, last.y);
            if (side)
                left = std::min(left, -last.x);
            else
                right = std::max(right, last.x);
        }
        DrawSectionGrid(*drawing, m_bDrawGrid, std::trunc(lo), std::trunc(hi), std::trunc(left), std::trunc(right), dX,
                        dY, "网格", "网格");
    }

    // The end line lies on top where the stake is filled, so its labels stand above and the
    // start line's below, and the other way round in cut.
    const int fill = section.m_dGroundElev <= section.m_dDesignElev ? 1 : 0;
    // The end line decides whether a side is drawn; a side without one is skipped along with its
    // start line.
    for (int side : {1, 0}) {
        if (section.StageEnd(side).IsEmpty())
            continue;
        for (int end : {1, 0}) {
            const CArray<CDataUnit>& line = end ? section.StageEnd(side) : section.StageStart(side);
            if (line.IsEmpty())
                continue;
            const int polyline = drawing->AddPolyLine(end ? "结束施工线" : "开始施工线");
            for (int j = 0; j < line.GetSize(); ++j) {
                const double x = line[j].y + dX;
                const double y = side ? dY - line[j].x : dY + line[j].x;
                drawing->AddPolyLineVertex(x, y, 0.0, polyline);
                // Only a point further out than the one before it is labelled, so a vertical step
                // does not get two labels at one offset. Offsets 0, 5, 5 and 8 are labelled at the
                // first 5 and at 8; the centre point has none.
                if (j >= 1 && line[j].x > line[j - 1].x + 0.01)
                    drawing->AddElevationLabel(end ? "结束施工线标注" : "开始施工线标注", x, y, line[j].x, line[j].y,
                                               end ? fill : 1 - fill);
            }
        }
    }

    const double low = std::min(section.m_dGroundElev, section.m_dDesignElev);
    const double high = std::max(section.m_dGroundElev, section.m_dDesignElev);
    // Each row is k spacings of S below the lower centre height, with the same row numbers as in
    // the capped section: 4 for the station, 5 for heights, 6 for areas and 7 for overfill.
    const auto row = [&](const char* layer, const CString& text, int k) {
        drawing->AddText(layer, text, low - k * s + dX, dY, 3, 0.0, 1);
    };
    // A negative cap kind marks an excluded stretch, so one word replaces the heights and areas.
    if (section.m_nCapKind < 0) {
        row("横断面面积", "扣除段", 5);
    } else {
        double lower = 0.0;
        row("横断面中桩标高", StagedCentreHeights(section, texts.elevationDecimals, &lower), 5);
        row("横断面面积",
            "At=" + FormatDouble(section.m_dStagedFillArea, m_nAreaDecimals) + "  Aw=" +
                FormatDouble(section.m_dStagedCutArea, m_nAreaDecimals),
            6);
        if (section.m_dStagedOverfillArea > 1e-6)
            row("横断面面积", "(已计入超填:" + FormatDouble(section.m_dStagedOverfillArea, m_nAreaDecimals) + ")", 7);
    }
    drawing->AddLine("横断面中线", low - 2 * s + dX, dY, high + 2 * s + dX, dY);
    row("横断面桩号", texts.Station(section.m_Zh.station), 4);
    return 1;
}
