// The composite symbols every drawing marks the same way: elevation labels, grade labels with
// their downhill arrow, level marks and the north arrow, all stored as ordinary entities.

#include "graphics/draw_view.h"

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace {

// The whole-line design's decimal places, or a new project's.
struct SymbolDecimals {
    int distance = 3;
    int elevation = 3;
    int grade = 3;
};

// Read afresh for each label, so a label takes the decimals in force when it is added. The
// struct's initial values remain when there is no whole-line view.
SymbolDecimals WholeLineDecimals()
{
    SymbolDecimals decimals;
    if (g_pPmZdView) {
        decimals.distance = g_pPmZdView->m_nDistanceDecimals;
        decimals.elevation = g_pPmZdView->m_nElevationDecimals;
        decimals.grade = g_pPmZdView->m_nSlopeDecimals;
    }
    return decimals;
}

} // namespace

void CDrawView::AddElevationLabel(CString strLayer, double x, double y, double dValue1, double dValue2, int bUp)
{
    // The text height is in tenths of a millimetre on paper, and h is that height in drawing
    // units: at 1:1000 a height of 25 gives 1000 / 10000 * 25 = 2.5, which prints as 2.5 mm.
    const double h = m_dScale / 10000.0 * m_dTextHeight;
    const double tick = bUp ? 5.0 * h : -5.0 * h;
    const int layer = FindOrAddLayer(std::move(strLayer), 1);
    AddLineOn(layer, x, y, x + tick, y);
    // Both texts are centred on the tick's middle, dValue1 on the side of smaller y and dValue2 on
    // the side of larger y, each with its own number of decimals.
    const double xt = x + tick / 2.0;
    const SymbolDecimals decimals = WholeLineDecimals();
    AddTextOn(layer, FormatDouble(dValue1, decimals.distance), xt, y - 0.6 * h, 5, 0.0, 0);
    AddTextOn(layer, FormatDouble(dValue2, decimals.elevation), xt, y + 0.6 * h, 5, 0.0, 0);
}

// Needs y1 below y2, and dGrade as a ratio equal to (x2 - x1) / (y2 - y1): the two ends are moved
// along y and their x follows from the grade, so another value would tilt the piece off the line
// it labels.
void CDrawView::AddSlopeLabel(CString strLayer, double x1, double y1, double x2, double y2, double dGrade)
{
    const double h = m_dScale / 10000.0 * m_dTextHeight;
    const CString text = FormatDouble(std::fabs(dGrade) * 100.0, -WholeLineDecimals().grade) + "%";
    const int n = text.GetLength();
    // Cut from each end so that the middle piece is as long as the text and one text height.
    const double d = ((y2 - y1) - n * h / 2.0 - h) / 2.0;
    // With h = 2.5, a text of 4 bytes and a span of 40, d is (40 - 5 - 2.5) / 2 = 16.25 and the
    // piece is 7.5 long. On a span shorter than the piece d turns negative and the ends reach past
    // y1 and y2.
    const double p1x = x1 + h + d * dGrade;
    const double p1y = y1 + d;
    const double p2x = x2 + h - d * dGrade;
    const double p2y = y2 - d;
    double textY = p1y;
    // The text is never empty, so the layer is used whichever entities come.
    const int layer = FindOrAddLayer(std::move(strLayer), 1);
    // A level grade has no downhill end, so it gets its text alone, without line or arrow.
    if (std::fabs(dGrade) > 0.000001) {
        AddLineOn(layer, p1x, p1y, p2x, p2y);
        // A falling grade has its low end at p2, a rising one at p1. The single barb goes there,
        // and the text moves a quarter of its height away from that end.
        if (dGrade < 0.0) {
            AddLineOn(layer, p2x, p2y, p2x + h / 4.0, p2y - 3.0 * h / 4.0);
            textY = p1y - h / 4.0;
        } else {
            AddLineOn(layer, p1x, p1y, p1x + h / 4.0, p1y + 3.0 * h / 4.0);
            textY = p1y + h / 4.0;
        }
    }
    AddTextOn(layer, text, p1x + h, textY, 10, std::numbers::pi / 2.0 - std::atan(dGrade), 0);
}

void CDrawView::AddLevelMark(CString strLayer, double x, double y, CString strText, double dSize, int nMode,
                             double dLeader)
{
    // As dSize is in tenths of a millimetre too, 30 at 1:1000 makes a triangle 3 units high. Zero
    // takes 0.7 and a negative size 1.2 of the text height, so 1.75 and 3 for h = 2.5.
    const double h = m_dScale / 10000.0 * m_dTextHeight;
    double height = dSize > 0.0 ? dSize * m_dScale / 10000.0 : dSize < 0.0 ? 1.2 * h : 0.7 * h;
    double leader = nMode == 0 || nMode == 3 || dLeader <= 0.0 ? 0.0 : dLeader * h;
    // Modes 3 and up hang below the point, leader included.
    if (nMode >= 3) {
        height = -height;
        leader = -leader;
    }
    // Each byte of the text counts half a text height, with one height to spare: 6 bytes at h =
    // 2.5 make a shelf of 10.
    const double shelf = (strText.GetLength() + 2) * h / 2.0;
    AddLine(strLayer, x, y, x + height, y - height / 2.0);
    AddLine(strLayer, x + height, y - height / 2.0, x + height, y + height / 2.0);
    AddLine(strLayer, x + height, y + height / 2.0, x, y);
    if (leader != 0.0)
        AddLine(strLayer, x + height, y, x + height + leader, y);
    const double t = x + height + leader;
    const int align = nMode >= 3 ? 12 : 13;
    // Modes 0 and 3 set the text straight at the triangle, 1 and 4 on a shelf towards larger y, 2
    // and 5 on one towards smaller y. Any other mode leaves the mark without text.
    switch (nMode) {
    case 0:
    case 3:
        AddText(strLayer, strText, t, y, align, std::numbers::pi / 2.0, 0);
        break;
    case 1:
    case 4:
        AddLine(strLayer, t, y, t, y + shelf);
        AddText(strLayer, strText, t, y + shelf / 2.0, align, std::numbers::pi / 2.0, 0);
        break;
    case 2:
    case 5:
        AddLine(strLayer, t, y, t, y - shelf);
        AddText(strLayer, strText, t, y - shelf / 2.0, align, std::numbers::pi / 2.0, 0);
        break;
    default:
        break;
    }
}

void CDrawView::AddNorthArrow(double x, double y, double dAzimuth, double dRadius)
{
    const CString layer = "指北针";
    AddCircle(layer, x, y, dRadius);
    // The tip and both tail corners lie at the same reach, the corners 150 degrees to either side
    // of the tip. The tail lines run back to the centre, which gives the arrow its notch.
    const double reach = 1.5 * dRadius;
    double tipX, tipY, leftX, leftY, rightX, rightY;
    PolarPoint(x, y, dAzimuth, reach, &tipX, &tipY);
    PolarPoint(x, y, dAzimuth + 5.0 * std::numbers::pi / 6.0, reach, &leftX, &leftY);
    PolarPoint(x, y, dAzimuth - 5.0 * std::numbers::pi / 6.0, reach, &rightX, &rightY);
    AddLine(layer, x, y, tipX, tipY);
    AddLine(layer, leftX, leftY, tipX, tipY);
    AddLine(layer, leftX, leftY, x, y);
    AddLine(layer, rightX, rightY, tipX, tipY);
    AddLine(layer, rightX, rightY, x, y);
}
