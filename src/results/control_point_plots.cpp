// The control-point table drawn: plane control points in plan, labelled with their elevations,
// and bench marks standing in a profile drawing.

#include "alignment/control_point_row.h"
#include "alignment/pmzd_view.h"
#include "geometry/number_text.h"
#include "model/drawing_builder.h"
#include "model/model_host.h"

#include <algorithm>

namespace {

const char* const kBenchMarkLayer = "水准点";

} // namespace

// FALSE means the table failed its check; with no main drawing the result is still TRUE.
BOOL CPmZdView::DrawControlPoints()
{
    if (!m_bControlPointsDone && !CheckControlPoints())
        return FALSE;
    CDrawingBuilder* drawing = model_host::MainDrawing();
    if (!drawing)
        return TRUE;
    // Must precede DrawCenterLine, which fetches the same main drawing and adds the line to it.
    drawing->NewDrawing(10);
    DrawCenterLine(-1, FALSE);
    for (const CKzd& point : m_arrKzd) {
        // The texts are tested because a blank coordinate could not be told from a real 0 by its
        // number.
        if (point.m_strX.IsEmpty() || point.m_strY.IsEmpty())
            continue;
        drawing->AddControlPoint(point.m_strName, 1, point.m_dX, point.m_dY,
                                 FormatDouble(point.m_dH, m_nElevationDecimals), -1.0, -1.0, -1.0);
    }
    return TRUE;
}

// Adds to the current drawing without starting a new one. Levels run along x and stations, less
// stationOrigin, along y.
BOOL CPmZdView::DrawBenchMarks(double stationOrigin, double baseLevel, double fromStation,
                               double toStation)
{
    if (!m_bControlPointsDone && !CheckControlPoints())
        return FALSE;
    CDrawingBuilder* drawing = model_host::MainDrawing();
    if (!drawing)
        return TRUE;
    const double h = drawing->GetScale() / 10000.0 * drawing->GetTextHeight();
    for (const CKzd& point : m_arrKzd) {
        const double station = point.m_dStation;
        // The negated comparison also skips a NaN station. Both ends of the range are included.
        if (!(station > -1e9) || station < fromStation || station > toStation)
            continue;
        const double s = station - stationOrigin;
        // Staff and bar grow with their texts, counted in bytes as they are written.
        const double staff = std::max(point.m_strRemark.GetLength() + 1, 9) * h / 2.0;
        // With h = 2, a 13-byte remark gives a staff of 14; remarks of up to 8 bytes get the
        // minimum of 9.
        const double top = baseLevel + staff;
        drawing->AddLine(kBenchMarkLayer, baseLevel, s, top, s);
        drawing->AddText(kBenchMarkLayer, point.m_strRemark, baseLevel + staff / 2.0, s - h, 5, 0.0,
                         0);
        // Remark and elevation stand at half the staff's height, one h to either side of it.
        drawing->AddText(kBenchMarkLayer, point.m_strH, baseLevel + staff / 2.0, s + h, 5, 0.0, 0);
        // Half the bar's length, as it is drawn to both sides: with h = 2, a 7-byte name gives 4,
        // a bar of 8.
        const double bar = std::max(point.m_strName.GetLength() + 1, 5) * h / 4.0;
        drawing->AddLine(kBenchMarkLayer, top, s - bar, top, s + bar);
        drawing->AddText(kBenchMarkLayer, point.m_strName, top + h, s, 3, 0.0, 0);
    }
    return TRUE;
}
