// A drawing leaving for CAD: as a DXF file or into the drawing open in CAD. The drawing arrives at
// 1:1000 (one unit a metre) with CAD's x east and y north, so that printing it at 1 mm = s/1000
// units gives the drawing's scale 1:s; symbols are what the printer draws of them.

#include "graphics/draw_view.h"

#include "graphics/cad_link.h"
#include "graphics/cad_output.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kDegreesARadian = 180.0 / std::numbers::pi;

bool Finite(const CPtEx& pt)
{
    return std::isfinite(pt.x) && std::isfinite(pt.y);
}

// Runs the painter's symbols with every layer on (the file keeps each layer's switch itself) and
// the view's origin at the drawing's corner, then puts the view back as it was.
class SymbolOutput : public CDrawView::CLayerObserver {
public:
    SymbolOutput(CDrawView& view, CCadOutput& output) : m_view(view), m_output(output) {}

    void Run()
    {
        const double factor = m_view.m_dViewFactor;
        const int originX = m_view.m_nOriginX;
        const int originY = m_view.m_nOriginY;
        std::vector<int> switches;
        for (CDrawView::CLayer& layer : m_view.m_arrLayers) {
            switches.push_back(layer.m_bOn);
            layer.m_bOn = 1;
        }
        m_view.m_nOriginX = 0;
        m_view.m_nOriginY = 0;
        const double unit = m_view.m_dScale / 10000.0; // metres a logical unit of 0.1 mm on paper
        CCadOutputDC dc(m_output, CCadOutputDC::Mapping{m_view.m_dMinY, m_view.m_dMaxX, unit, unit});
        m_dc = &dc;
        m_view.DrawSymbols(&dc, this);
        m_dc = nullptr;
        // The painter may have added the point layers.
        for (int i = 0; i < m_view.m_arrLayers.GetSize() && i < static_cast<int>(switches.size()); ++i)
            m_view.m_arrLayers[i].m_bOn = switches[static_cast<std::size_t>(i)];
        m_view.m_dViewFactor = factor;
        m_view.m_nOriginX = originX;
        m_view.m_nOriginY = originY;
    }

    void PenLayer(int layer) override { m_dc->SetPenLayer(layer); }
    void TextLayer(int layer) override { m_dc->SetTextLayer(layer); }

private:
    CDrawView& m_view;
    CCadOutput& m_output;
    CCadOutputDC* m_dc = nullptr;
};

// Where the painter puts a text of this code about its point, as a DXF justification, with the
// distance in text heights along and across the text that the painter leaves.
struct TextPlace {
    int horizontal;
    int vertical;
    double along;
    double up;
};

TextPlace PlaceOf(int align)
{
    switch (align) {
    case 1: return {DXF_TEXT_LEFT, DXF_TEXT_MIDDLE, 0.5, 0.0};
    case 2: return {DXF_TEXT_RIGHT, DXF_TEXT_MIDDLE, -0.5, 0.0};
    case 3:
    case CDrawView::CText::TurnedCentred: return {DXF_TEXT_CENTER, DXF_TEXT_MIDDLE, 0.0, 0.0};
    case 10: return {DXF_TEXT_LEFT, DXF_TEXT_MIDDLE, 0.5, 0.0};
    case 11: return {DXF_TEXT_RIGHT, DXF_TEXT_MIDDLE, -0.5, 0.0};
    case 12: return {DXF_TEXT_CENTER, DXF_TEXT_TOP, 0.0, -0.5};
    case 13: return {DXF_TEXT_CENTER, DXF_TEXT_BOTTOM, 0.0, 0.5};
    default: return {DXF_TEXT_LEFT, DXF_TEXT_TOP, 0.0, 0.0};
    }
}

} // namespace

std::vector<CCadLayerStyle> CDrawView::CadLayers()
{
    // The painter adds the control points' layers as it draws them: they must be in the table
    // before the entities.
    if (!m_arrControlPoints.IsEmpty())
        ControlPointLayers();
    std::vector<CCadLayerStyle> layers;
    for (const CLayer& layer : m_arrLayers)
        layers.push_back({layer.m_strName, layer.m_nColor, layer.m_bOn != 0, layer.m_nLineStyle});
    return layers;
}

void CDrawView::OutputDrawing(CCadOutput& output)
{
    const int layers = m_arrLayers.GetSize();
    const auto valid = [layers](int layer) { return layer >= 0 && layer < layers; };

    for (int i = 0; i < m_nLineCount && i < m_arrLines.GetSize(); ++i) {
        const CLine& line = m_arrLines[i];
        if (valid(line.m_nLayer) && Finite(line.m_ptStart) && Finite(line.m_ptEnd))
            output.Line(line.m_nLayer, line.m_ptStart.y, line.m_ptStart.x, line.m_ptEnd.y, line.m_ptEnd.x);
    }

    std::vector<CDxfVertex> vertices;
    for (const CPolyLine& poly : m_arrPolyLines) {
        const int count = std::min(poly.m_arrX.GetSize(), poly.m_arrY.GetSize());
        if (count < 2 || !valid(poly.m_nLayer))
            continue;
        vertices.clear();
        bool finite = true;
        for (int i = 0; i < count && finite; ++i) {
            const double bulge = i < poly.m_arrBulge.GetSize() ? poly.m_arrBulge[i] : 0.0;
            finite = std::isfinite(poly.m_arrX[i]) && std::isfinite(poly.m_arrY[i]) && std::isfinite(bulge);
            // A bulge on the map turns the same way in CAD: both have north up and east right.
            vertices.push_back({poly.m_arrY[i], poly.m_arrX[i], 0.0, i + 1 < count ? bulge : 0.0});
        }
        if (finite)
            output.Polyline(poly.m_nLayer, vertices, false);
    }

    for (const CArc& arc : m_arrArcs) {
        if (!valid(arc.m_nLayer) || !Finite(arc.m_ptCenter) || !Finite(arc.m_ptStart) || !Finite(arc.m_ptEnd) ||
            !(arc.m_dRadius > 0.0))
            continue;
        const CPtEx& c = arc.m_ptCenter;
        const double start = std::atan2(arc.m_ptStart.x - c.x, arc.m_ptStart.y - c.y) * kDegreesARadian;
        const double end = std::atan2(arc.m_ptEnd.x - c.x, arc.m_ptEnd.y - c.y) * kDegreesARadian;
        output.Arc(arc.m_nLayer, c.y, c.x, arc.m_dRadius, start < 0 ? start + 360.0 : start,
                   end < 0 ? end + 360.0 : end);
    }

    for (const CCircle& circle : m_arrCircles)
        if (valid(circle.m_nLayer) && Finite(circle.m_ptCenter) && circle.m_dRadius > 0.0)
            output.Circle(circle.m_nLayer, circle.m_ptCenter.y, circle.m_ptCenter.x, circle.m_dRadius);

    // Text heights on paper (tenths of a millimetre) of the three size classes, in metres.
    const double unit = m_dScale / 10000.0;
    for (int i = 0; i < m_nTextCount && i < m_arrTexts.GetSize(); ++i) {
        const CText& text = m_arrTexts[i];
        const int align = text.m_nAlign;
        if (!valid(text.m_nLayer) || !Finite(text.m_pt) || align <= 0 || (align >= 7 && align <= 9) || align >= 14)
            continue;
        const int sizeClass = text.m_nSize < 0 ? 0 : std::min(text.m_nSize, 2);
        const double h = (m_dTextHeight + 10.0 * sizeClass) * unit;
        // Codes 1-3 stand level, 4-6 run down the page, 10-13 along their azimuth.
        const double rotation = align >= 10 ? 90.0 - text.m_dAngle * kDegreesARadian : align >= 4 ? -90.0 : 0.0;
        CCadTextPlacement p;
        p.height = h;
        p.rotation = rotation;
        double along = 0.0;
        double up = 0.0;
        if (align == 4 || align == 5) {
            // The painter's top-left corner of a text turned a quarter clockwise.
            const int n = text.m_strText.GetLength();
            along = align == 4 ? -0.5 : n / 4.0;
            up = -0.5;
            p.horizontal = DXF_TEXT_LEFT;
            p.vertical = DXF_TEXT_TOP;
            // Along the text is down the page, up the characters is east.
            p.x = text.m_pt.y + up * h;
            p.y = text.m_pt.x - along * h;
        } else {
            const TextPlace place = PlaceOf(align);
            along = place.along;
            up = place.up;
            p.horizontal = place.horizontal;
            p.vertical = place.vertical;
            const double c = std::cos(rotation / kDegreesARadian);
            const double s = std::sin(rotation / kDegreesARadian);
            p.x = text.m_pt.y + (along * c - up * s) * h;
            p.y = text.m_pt.x + (along * s + up * c) * h;
        }
        output.Text(text.m_nLayer, p, text.m_strText);
    }

    SymbolOutput(*this, output).Run();
}

BOOL CDrawView::ExportToFile(CString strPath, CString* pReason)
{
    CString reason = DrawingScaleProblem();
    if (reason.IsEmpty()) {
        CDxfFileOutput file(strPath, CadLayers(), m_dScale / 1000.0);
        OutputDrawing(file);
        reason = file.Finish();
    }
    if (pReason)
        *pReason = reason;
    return reason.IsEmpty();
}

BOOL CDrawView::OutputDrawingToCad(CCadLink& link)
{
    if (!CheckDrawingScale())
        return FALSE;
    CCadLinkOutput cad(link, CadLayers());
    OutputDrawing(cad);
    return TRUE;
}
