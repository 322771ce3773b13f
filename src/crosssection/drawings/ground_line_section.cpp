// The ground lines of a stake as typed, drawn before any design so that they can be checked on
// their own.

#include "crosssection/drawings/section_drawing_parts.h"

#include "crosssection/hdm.h"
#include "crosssection/section_strings.h"
#include "geometry/number_text.h"
#include "model/drawing_builder.h"
#include "model/model_host.h"

#include <algorithm>
#include <cmath>

void CHdm::DrawGroundLineSection(int index)
{
    DrawGroundLineSection(index, 0.0, 0.0);
}

// Starts a new drawing, unlike the section functions that add to the current one. An index of -1
// or past the table asks for a row, a valid index draws that stake, and any lower negative index
// draws the whole calculation range.
void CHdm::DrawGroundLineSection(int index, double dX, double dY)
{
    CDrawingBuilder* drawing = model_host::MainDrawing();
    if (!drawing)
        return;
    drawing->NewDrawing(18);
    // The centre elevations used below come from the prepared sections, so preparation has to
    // succeed first.
    if (!m_bPrepared && !PrepareSections())
        return;
    const double T = SectionUnits(*drawing).T;

    if (index == -1 || index > m_arDmx.GetSize() - 1) {
        drawing->SetNoDrawingText("请在数据窗口选择一行横断面数据，并点击“全显”命令查看图形。");
        return;
    }
    if (index >= 0 && (index < m_nCalcFirst || index > m_nCalcLast)) {
        drawing->SetNoDrawingText("该断面不位于在项目设置中指定的计算区间内。");
        return;
    }
    const bool range = index < 0;
    const int first = range ? std::max(m_nCalcFirst, 0) : index;
    // The loop reads both arrays with the same index, so the last stake is held within the shorter
    // of them.
    const int last = std::min({range ? m_nCalcLast : index, m_arDDmSj.GetSize() - 1, m_arDmx.GetSize() - 1});

    const WholeLineTexts texts;
    CArray<CDataUnit> points;
    for (int i = first; i <= last; ++i) {
        const CDDmSj& section = m_arDDmSj[i];
        const CStrDmx& row = m_arDmx[i];
        const double cE = section.m_dGroundElev;
        // A run stacks the sections by their centre ground, one spacing apart.
        const double x0 = range ? dX - cE : dX;
        // Index 1 is the left and 0 the right. A side without points keeps the centre values, so
        // it does not widen the grid.
        double endElevation[2] = {cE, cE};
        double endOffset[2] = {0.0, 0.0};
        for (int side : {1, 0}) {
            const CString& text = side ? row.m_strGroundL : row.m_strGroundR;
            if (text.IsEmpty())
                continue;
            // What the parser read before a fault is still worth seeing; the fault itself is the
            // table check's to report.
            ParseGroundLinePoints(text, points, m_nGroundOffsetType, m_nGroundHeightType, cE, section.m_Zh.x,
                                  section.m_Zh.y);
            const int polyline = drawing->AddPolyLine(side ? "横断面左地面线" : "横断面右地面线");
            for (int j = 0; j < points.GetSize(); ++j) {
                const double x = points[j].y + x0;
                const double y = side ? dY - points[j].x : dY + points[j].x;
                drawing->AddPolyLineVertex(x, y, 0.0, polyline);
                // The first point gets no label; the centre elevation is written under the section
                // instead.
                if (j >= 1)
                    drawing->AddElevationLabel("地面线标注", x, y, points[j].x, points[j].y, 0);
            }
            if (!points.IsEmpty()) {
                const CDataUnit& end = points[points.GetSize() - 1];
                // The grid expects signed offsets, so the left end becomes negative.
                endOffset[side] = side ? -end.x : end.x;
                endElevation[side] = end.y;
            }
        }
        if (m_bDrawGrid > 0)
            DrawSectionGrid(*drawing, m_bDrawGrid, std::trunc(std::min({endElevation[1], endElevation[0], cE})),
                            std::trunc(std::max({endElevation[1], endElevation[0], cE})), std::trunc(endOffset[1]),
                            std::trunc(endOffset[0]), x0, dY, "网格", "网格");
        // The centre line reaches a fixed 4.0 either way, while the texts below it move with T.
        drawing->AddLine("横断面中线", cE + x0 - 4.0, dY, cE + x0 + 4.0, dY);
        drawing->AddText("横断面桩号", texts.Station(section.m_Zh.station), cE + x0 - 4.0 - 3.0 * T, dY, 3, 0.0, 1);
        drawing->AddText("横断面中桩标高", "H=" + FormatDouble(cE, texts.elevationDecimals), cE + x0 - 4.0 - 5.0 * T, dY,
                         3, 0.0, 1);
        // In a run each centre ground lands on dX itself, so a spacing of 30 puts stakes at 105.2
        // and 98.7 on 0 and -30. A single stake keeps its true elevations.
        dX -= m_dDrawSpacing;
    }
}
