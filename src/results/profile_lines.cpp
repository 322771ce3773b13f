// The working profile drawings that follow the input: the ground line alone, or with the design
// line, its vertical curves and the grade line, each point marked with its station and level.

#include "alignment/pmzd_view.h"
#include "alignment/profile_records.h"
#include "geometry/number_text.h"
#include "model/drawing_builder.h"
#include "model/model_host.h"
#include "results/profile_drawing.h"

#include <algorithm>

namespace {

// Stations go to y and exaggerated elevations to x, in the stored order of the rows: at an
// exaggeration of 10 a row at station 120 and elevation 35.5 becomes the vertex (355, 120).
void DrawGroundRows(CPmZdView& line, CDrawingBuilder& drawing)
{
    const double r = line.m_dProfileExaggeration;
    const int polyline = drawing.AddPolyLine("地面线");
    for (const CPmZdView::CZdmDmx& row : line.m_arrZdmDmx)
        drawing.AddPolyLineVertex(row.m_dElevation * r, row.m_dMileage, 0.0, polyline);
}

// A base line under everything drawn and an upright at the first station reaching over it.
void DrawProfileFrame(CDrawingBuilder& drawing)
{
    // The extents cover only what has been added so far, so the callers draw the frame last. They
    // are read once, before the two lines go in, so the frame does not widen itself; a drawing
    // without extents gets no frame.
    double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
    if (!drawing.GetExtents(&minX, &minY, &maxX, &maxY))
        return;
    drawing.AddLine("纵断面", minX - 20.0, minY, minX - 20.0, maxY);
    drawing.AddLine("纵断面", minX - 20.0, minY, maxX + 50.0, minY);
}

// A point's marks: one showing its station and level when picked, one labelling it.
void MarkProfilePoint(CPmZdView& line, CDrawingBuilder& drawing, const char* layer,
                      double station, double elevation)
{
    const double x = elevation * line.m_dProfileExaggeration;
    const CString stationText = line.FormatStation(station, 1, -100);
    CString picked;
    picked.Format("桩号：%s 高程：%.4f", static_cast<const char*>(stationText), elevation);
    drawing.AddStationMark(layer, x, station, "", picked, 0, kProfileMarkDirection, 1, 0.0);
    CString level;
    level.Format("%.4f", elevation);
    drawing.AddStationMark("变坡点", x, station, level, stationText, 4, kProfileMarkDirection, 1, 0.0);
}

} // namespace

// FALSE means that the ground line check failed; having no drawing or no ground rows counts as
// TRUE with nothing drawn.
BOOL CPmZdView::DrawGroundProfile()
{
    CDrawingBuilder* drawing = model_host::MainDrawing();
    if (!drawing)
        return TRUE;
    drawing->NewDrawing(17);
    if (!m_bGroundLineDone && !CheckGroundLine())
        return FALSE;
    if (m_arrZdmDmx.GetSize() == 0)
        return TRUE;
    DrawGroundRows(*this, *drawing);
    DrawProfileFrame(*drawing);
    return TRUE;
}

// Works in stages, ground first and design after it, and stops at the first stage whose check or
// data fails; what was added before stays in the drawing.
void CPmZdView::DrawProfileLines()
{
    CDrawingBuilder* drawing = model_host::MainDrawing();
    if (!drawing)
        return;
    drawing->NewDrawing(17);
    if (!m_bGroundLineDone && !CheckGroundLine())
        return;
    if (m_arrZdmDmx.GetSize() >= 2)
        DrawGroundRows(*this, *drawing);
    if (!m_bProfileDesignDone && !CheckProfileDesign())
        return;
    if (m_arrBpd.GetSize() < 2)
        return;

    const double r = m_dProfileExaggeration;
    // One text row, 1.2 text heights, in drawing units, the height being held in tenths of a paper
    // millimetre: scale 2000 and height 30 give 2000 / 1000 / 10 * 30 * 1.2 = 7.2.
    const double u = drawing->GetScale() / 1000.0 / 10.0 * drawing->GetTextHeight() * 1.2;
    const int design = drawing->AddPolyLine("纵断面设计线");
    const int grade = drawing->AddPolyLine("纵断面坡度线");
    auto number = [&](double value) { return FormatDouble(value, -m_nDistanceDecimals); };
    for (int i = 0; i < m_arrBpd.GetSize(); ++i) {
        const CBpd& point = m_arrBpd[i];
        const double s = point.m_dMileage;
        const double z = point.m_dElevation;
        MarkProfilePoint(*this, *drawing, "变坡点", s, z);
        drawing->AddPolyLineVertex(z * r, s, 0.0, grade);
        // Without a tangent length there is no curve to sample, so the design line takes the grade
        // point itself and coincides with the grade line here.
        if (point.m_dT1 < 0.00001) {
            drawing->AddPolyLineVertex(z * r, s, 0.0, design);
            drawing->AddFindItem(FormatStation(s, 1, -100));
            continue;
        }

        const double start = s - point.m_dT1;
        // Back along the incoming grade, a fraction and not a percentage: a point at station 500,
        // level 100, with T1 = 50 and a grade of 0.03 starts its curve at 450, level 98.5.
        const double startLevel = z - point.m_dT1 * point.m_dGradeIn;
        drawing->AddPolyLineVertex(startLevel * r, start, 0.0, design);
        drawing->AddFindItem(FormatStation(start, 1, -100));
        MarkProfilePoint(*this, *drawing, "竖曲线主点", start, startLevel);

        // A fifth of the tangent or a hundredth of the radius, whichever is shorter: T = 50 and R
        // = 3000 give 10. The floor of 0.2 keeps tiny curves from producing a flood of vertices.
        const double h = std::max(0.2, std::min(point.m_dT / 5.0, point.m_dRadius / 100.0));
        // Counted, not summed, so that rounding adds no vertex just short of the grade point.
        for (int n = 1; start + n * h < s - h; ++n)
            drawing->AddPolyLineVertex(GetVerticalCurveElevation(i, start + n * h) * r,
                                       start + n * h, 0.0, design);
        drawing->AddFindItem(FormatStation(s, 1, -100));
        // The level on the curve, which differs from z at the grade point: the design line takes
        // this one while the grade line keeps z.
        const double middle = GetVerticalCurveElevation(i, s);
        drawing->AddPolyLineVertex(middle * r, s, 0.0, design);

        // The texts hang from the lower of the two lines, one and two rows down, so they stay
        // clear of both.
        const double textX = std::min(z, middle) * r;
        drawing->AddText("纵断面要素",
                         "R=" + number(point.m_dRadius) + "  T=" + number(point.m_dT) + "  E=" +
                             number(point.m_dE),
                         textX - u, s, 12, kProfileMarkDirection, 0);
        drawing->AddText("纵断面要素",
                         "前坡:" + number(100.0 * point.m_dGradeIn) + "% 后坡:" +
                             number(100.0 * point.m_dGradeOut) + "%",
                         textX - 2.0 * u, s, 12, kProfileMarkDirection, 0);

        // The second half counts from the grade point again. The strict limit leaves the curve's
        // end to the vertex added after the loop: with T2 = 50 and h = 10 the loop stops at s +
        // 40.
        for (int n = 1; s + n * h < s + point.m_dT2; ++n)
            drawing->AddPolyLineVertex(GetVerticalCurveElevation(i, s + n * h) * r, s + n * h,
                                       0.0, design);
        const double end = s + point.m_dT2;
        const double endLevel = z + point.m_dT2 * point.m_dGradeOut;
        drawing->AddPolyLineVertex(endLevel * r, end, 0.0, design);
        MarkProfilePoint(*this, *drawing, "竖曲线主点", end, endLevel);
    }
    DrawProfileFrame(*drawing);
}
