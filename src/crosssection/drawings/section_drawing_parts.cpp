/*
 * Supplies what the section drawings have in common: sizes that follow the drawing scale, the
 * background grid, the staged height text, station texts and the stepping from one section to the
 * next. Sizes are derived once from the drawing's scale and text height, and callers place labels
 * and rows as multiples of them. The drawing and the whole-line model come from the model host and
 * may be absent, in which case station texts are empty and callers must check the drawing pointer.
 */
#include "crosssection/drawings/section_drawing_parts.h"

#include "alignment/pmzd_view.h"
#include "geometry/number_text.h"
#include "model/drawing_builder.h"
#include "model/model_host.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// T and S are computed from the members scale and textHeight, which must be declared ahead of
// them. Scale 2000 and text height 2.5 give T = 0.6 and S = 1.26.
SectionUnits::SectionUnits(const CDrawingBuilder& drawing)
    : scale(drawing.GetScale()), textHeight(drawing.GetTextHeight()),
      T(scale / 10000.0 * textHeight * 1.2), S(scale / 10000.0 * (textHeight + 1.0) * 1.8)
{
}

// Counts half a text height per character, plus two characters for the frame: a text of six at
// scale 2000 and height 2.5 is 2.0 wide.
double SectionUnits::FramedWidth(const CString& text) const
{
    return (text.GetLength() + 2) * 0.5 * textHeight * scale / 10000.0;
}

CDrawingBuilder* NewSectionDrawing()
{
    CDrawingBuilder* drawing = model_host::MainDrawing();
    if (drawing)
        drawing->NewDrawing(18);
    return drawing;
}

// The spacing g must be positive, since it is both divisor and loop step. With g = 5, elevations
// 12 to 17 give lines from 5 to 25, and offsets -23 to 23 give lines from -25 to 25.
void DrawSectionGrid(CDrawingBuilder& drawing, int g, double lo, double hi, double left, double right, double dX,
                     double dY, const char* elevationLayer, const char* offsetLayer)
{
    const double m = g == 1 ? 2.0 : g;
    // fmod keeps the sign of its first argument, so a negative bound rounds toward zero first.
    const double vLo = lo - std::fmod(lo, g) - m;
    const double vHi = hi - std::fmod(hi, g) + g + m;
    const double hL = left - std::fmod(left, g) - m;
    const double hR = right - std::fmod(right, g) + m;
    // Only lines at even values are numbered, so a spacing of 5 numbers every second line.
    const auto even = [](double value) { return std::fmod(value, 2.0) == 0.0; };
    for (double v = vLo; v <= vHi; v += g) {
        drawing.AddLine("网格", v + dX, hL + dY, v + dX, hR + dY);
        if (even(v)) {
            const CString number = FormatInt(static_cast<int>(v));
            drawing.AddText(elevationLayer, number, v + dX, hL + dY, 2, 0.0, 0);
            drawing.AddText(elevationLayer, number, v + dX, hR + dY, 1, 0.0, 0);
        }
    }
    for (double h = hL; h <= hR; h += g) {
        drawing.AddLine("网格", vLo + dX, h + dY, vHi + dX, h + dY);
        if (even(h))
            drawing.AddText(offsetLayer, FormatInt(static_cast<int>(h)), vHi + dX, h + dY, 13, 1.570796326794895, 0);
    }
}

// The left side is tried first and the first side with both lines supplies the text. Otherwise the
// result is empty and *lower stays untouched, so callers must initialise it.
CString StagedCentreHeights(CHdm::CDDmSj& section, int decimals, double* lower)
{
    for (int side : {1, 0}) {
        // The staged computation fills a side's two lines together; a side holding only its end
        // line has no start height to measure from.
        if (section.StageEnd(side).IsEmpty() || section.StageStart(side).IsEmpty())
            continue;
        const double h1 = section.StageStart(side)[0].y;
        const double h2 = section.StageEnd(side)[0].y;
        const double d = h2 - h1;
        CString text;
        text.Format(d >= 0.0 ? "H1=%.*f  H2=%.*f  Ht=%.*f" : "H1=%.*f  H2=%.*f  Hw=%.*f", decimals, h1, decimals, h2,
                    decimals, std::fabs(d));
        *lower = std::min(h1, h2);
        return text;
    }
    return CString();
}

void AskForATableRow(CDrawingBuilder& drawing)
{
    drawing.SetNoDrawingText("请在数据窗口选择一行数据，以便绘制其图形。");
}

WholeLineTexts::WholeLineTexts() : line(model_host::WholeLineModel())
{
    if (line) {
        distanceDecimals = line->m_nDistanceDecimals;
        elevationDecimals = line->m_nElevationDecimals;
    }
}

CString WholeLineTexts::Station(double chainage, int kForm) const
{
    return line ? line->FormatStation(chainage, kForm, -100) : CString();
}

SectionColumns::SectionColumns(const CHdm& model, bool byKilometre) : m_model(model), m_bByKilometre(byKilometre)
{
}

void SectionColumns::Next(double chainage)
{
    if (m_bByKilometre) {
        // The kilometre of the station as the chain-break segment counts it, so a column holds
        // one labelled kilometre.
        CString plain = m_texts.Station(chainage, 0);
        plain.TrimLeft('*');
        // The small addition keeps a value just under a whole kilometre, such as 12.99999999999,
        // from counting as 12.
        const int k = static_cast<int>(std::trunc(ReadOwnNumber(plain) / 1000.0 + 1e-10));
        if (k != m_nKilometre) {
            y += m_model.m_dDrawKmSpacing;
            v = 0.0;
            m_nKilometre = k;
            return;
        }
    }
    // Within a column, each section goes one spacing below the last.
    v -= m_model.m_dDrawSpacing;
}
