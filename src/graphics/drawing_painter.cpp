// Painting a drawing view: the window through an off-screen buffer with its reason box, hint,
// scale read-out and button strip, and the entity lists on screen or on a printer page. Logical
// units are 0.1 mm with y up; everything far outside the window is left out or clipped in double
// before it reaches the device, so no coordinate overflows however far the view is zoomed in.

#include "graphics/draw_view.h"

#include "app/data_view_font.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "geometry/aci_palette.h"
#include "geometry/plane_geometry.h"
#include "model/label_space.h"
#include "platform/cdc.h"
#include "platform/codepage.h"
#include "platform/my_mem_dc.h"

#include <QPlainTextEdit>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <exception>
#include <latch>
#include <limits>
#include <vector>

namespace {

int SaturateToInt(double value)
{
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::clamp(value, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

bool IsFinite(const CPtEx& pt)
{
    return std::isfinite(pt.x) && std::isfinite(pt.y);
}

// A logical rectangle with top <= bottom numerically.
struct Area {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;

    bool Contains(double x, double y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    // The square of half-side r about (x, y) meets the area.
    bool MeetsSquare(double x, double y, double r) const
    {
        return x + r >= left && x - r <= right && y + r >= top && y - r <= bottom;
    }
    // An area of no number meets every other: it is left to the drawing calls.
    bool MeetsArea(const Area& other) const
    {
        return !(other.right < left || other.left > right || other.bottom < top || other.top > bottom);
    }
    // Both points beyond one edge.
    bool BothBeyondOneEdge(double x1, double y1, double x2, double y2) const
    {
        return (x1 < left && x2 < left) || (x1 > right && x2 > right) || (y1 < top && y2 < top) ||
               (y1 > bottom && y2 > bottom);
    }
    Area Inflated(double dx, double dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }
};

// Moves an end lying more than 100 units beyond an edge onto that edge, along the line.
void ClipEnd(double& x, double& y, double ox, double oy, const Area& area)
{
    if (x < area.left - 100 && ox != x) {
        y += (area.left - x) * (oy - y) / (ox - x);
        x = area.left;
    } else if (x > area.right + 100 && ox != x) {
        y += (area.right - x) * (oy - y) / (ox - x);
        x = area.right;
    }
}

void ClipEndVertically(double& x, double& y, double ox, double oy, const Area& area)
{
    if (y < area.top - 100 && oy != y) {
        x += (area.top - y) * (ox - x) / (oy - y);
        y = area.top;
    } else if (y > area.bottom + 100 && oy != y) {
        x += (area.bottom - y) * (ox - x) / (oy - y);
        y = area.bottom;
    }
}

// Unit direction of an azimuth on the page (x right, y up).
struct Direction {
    double x;
    double y;
    explicit Direction(double azimuth) : x(std::sin(azimuth)), y(std::cos(azimuth)) {}
};

// Brings a polyline's reach up to the vertices added since; vertices are only ever appended,
// or all removed together.
void UpdateReach(CDrawView::CPolyLine& poly)
{
    CDrawView::CPolyLine::CReach& reach = poly.m_reach;
    const int count = std::min(poly.m_arrX.GetSize(), poly.m_arrY.GetSize());
    if (reach.vertices > count)
        reach = CDrawView::CPolyLine::CReach();
    for (int i = reach.vertices; i < count; ++i) {
        const double x = poly.m_arrX[i];
        const double y = poly.m_arrY[i];
        reach.finite = reach.finite && std::isfinite(x) && std::isfinite(y);
        if (i == 0) {
            reach.minX = reach.maxX = x;
            reach.minY = reach.maxY = y;
            continue;
        }
        reach.minX = std::min(reach.minX, x);
        reach.minY = std::min(reach.minY, y);
        reach.maxX = std::max(reach.maxX, x);
        reach.maxY = std::max(reach.maxY, y);
        // An arc keeps within twice its rise of its chord, and the chord is no longer than its
        // two legs.
        const double bulge = i - 1 < poly.m_arrBulge.GetSize() ? poly.m_arrBulge[i - 1] : 0.0;
        const double leg = std::abs(y - poly.m_arrY[i - 1]) + std::abs(x - poly.m_arrX[i - 1]);
        reach.widestArc = std::max(reach.widestArc, std::abs(bulge) * leg);
    }
    reach.vertices = count;
}

// What the painters of one paint share, found before any of them runs: the bands of a picture
// are painted at once, looking the control points' layers up may add them to the table, and the
// polylines' reaches are brought up to date.
struct PaintFrame {
    CRect client;
    CDrawView::CControlPointLayers pointLayers{};

    explicit PaintFrame(CDrawView& view) : client(view.ClientRect())
    {
        if (!view.m_arrControlPoints.IsEmpty())
            pointLayers = view.ControlPointLayers();
        for (CDrawView::CPolyLine& poly : view.m_arrPolyLines)
            UpdateReach(poly);
    }
};

// One paint of the entity lists: the fonts, pens and rectangles it keeps while it runs.
class EntityPainter {
public:
    EntityPainter(CDrawView& view, CDC* dc, const PaintFrame& frame, CDrawView::CLayerObserver* observer = nullptr)
        : m_view(view), m_dc(dc), m_frame(frame), m_bPrinting(dc->IsPrinting()), m_pObserver(observer) {}

    void Paint();
    // Ellipses, detail and control points, station marks and dimensions alone.
    void PaintSymbols();

private:
    void SetUpArea();
    void CreateFonts();
    void DrawLines();
    void DrawPolyLines();
    void DrawCircles();
    void DrawArcs();
    // Ellipses, detail and control points, station marks and dimensions, in that order.
    void DrawSymbolLists();
    void DrawEllipses();
    void DrawDetailPoints();
    void DrawControlPoints();
    void DrawStationMarks();
    void DrawDimensions();
    void DrawTexts();

    bool LayerShown(int layer) const
    {
        return layer >= 0 && layer < m_view.m_arrLayers.GetSize() && m_view.m_arrLayers[layer].m_bOn;
    }
    COLORREF LayerColour(int layer) const { return AciToRgb(m_view.m_arrLayers[layer].m_nColor); }
    void UseLayerPen(int layer);
    // Texts in the layer's colour until EndTextLayer.
    void UseTextLayer(int layer);
    void EndTextLayer();
    void UseFont(CFont* font);
    // The font of height h along the azimuth; rebuilt only when the turn or height moved more
    // than the tolerances.
    void UseRotatedFont(double azimuth, double escapementTolerance, int heightTolerance);
    // Text whose top-left corner is P + a·d + b·u in the frame of the azimuth.
    void TextAlong(double px, double py, double azimuth, double a, double b, const CString& text);
    // On screen: false when both ends lie beyond one edge of the visible rectangle, else the ends
    // lying far beyond an edge are moved onto it.
    bool ClipToScreen(double& x1, double& y1, double& x2, double& y2) const;
    // A segment in logical units: culled and clipped on screen, then drawn, or, while a stroke
    // is open, joined to the stroke when it starts where the stroke ends.
    void Segment(double x1, double y1, double x2, double y2);
    // The chords and pieces of a polyline go to the device as few strokes, not one call each.
    void BeginStroke();
    void EndStroke();
    void FlushStroke();
    void Circle(int x, int y, int r)
    {
        if (m_bPrinting || m_drawable.MeetsSquare(x, y, r))
            m_dc->Ellipse(x - r, y - r, x + r, y + r);
    }
    // Circle of radius 8 with the point set.
    void MarkCircle(int x, int y, COLORREF colour);
    // Chords of the arc about (cx, cy) from angle a0 to a1 on the page.
    void ArcChords(double cx, double cy, double r, double a0, double a1, bool counterClockwise);
    void Logical(const CPtEx& pt, double* x, double* y) const { m_view.WorldToLogical(pt, x, y); }

    // Prepares the context for the entity lists and undoes it after.
    void Begin();
    void End();

    CDrawView& m_view;
    CDC* m_dc;
    const PaintFrame& m_frame;
    const bool m_bPrinting;
    CDrawView::CLayerObserver* m_pObserver;
    int m_nOldMapMode = 0;
    CPen* m_pOldPen = nullptr;
    CFont* m_pOldFont = nullptr;
    CGdiObject* m_pOldBrush = nullptr;
    double m_k = 1.0;
    Area m_visible;
    Area m_wide;
    // What the context may draw on (one band of the picture when the bands are painted at once),
    // with room for the widest pen: what lies wholly beyond it is left out, for it draws nothing.
    Area m_drawable;
    // The same in drawing units, east across and north up, for leaving entities out unmapped.
    Area m_drawableInDrawing;
    // A polyline's vertices in logical units.
    std::vector<double> m_vertexX;
    std::vector<double> m_vertexY;
    int m_h = 0;
    int m_h2 = 0;
    int m_h3 = 0;
    int m_cw = 0;
    // The height of a line of the font of height h as the device draws it, its leading included.
    int m_nLineHeight = 0;
    bool m_bTexts = true;

    CPen m_penBlack;
    CPen m_penLayer;
    int m_nPenLayer = -1;
    CFont m_fontUpright[3];
    CFont m_fontTurned[3];
    CFont m_fontRotated;
    double m_dRotatedEscapement = std::numeric_limits<double>::quiet_NaN();
    int m_nRotatedHeight = 0;
    CFont* m_pFont = nullptr;
    bool m_bStroke = false;
    std::vector<CPoint> m_stroke;
    // One device pixel in logical units.
    double m_dPixel = 1.0;
    // Pieces of a stroke shorter than this are merged into the next: a wide pen's stroker spends
    // most of a paint on the round joins of arc chords shorter than a pixel, which show nothing.
    double m_dMergeBelow = 0.0;
};

void EntityPainter::Begin()
{
    // Step 2: the factor, transparent text.
    if (m_bPrinting) {
        m_view.m_dViewFactor = 10000.0 / m_view.m_dScale;
    }
    m_k = m_view.m_dViewFactor;
    m_dc->SetBkMode(TRANSPARENT);

    // Step 3.
    if (m_bPrinting) {
        m_nOldMapMode = m_dc->SetMapMode(MM_LOMETRIC);
    } else {
        m_nOldMapMode = m_view.SetMetricMapMode(m_dc);
        m_view.DrawMarkFlag(m_dc);
    }
    SetUpArea();

    // Step 4.
    m_penBlack.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    m_pOldPen = m_dc->SelectObject(&m_penBlack);
    CreateFonts();
    m_pOldFont = m_dc->SelectObject(&m_fontUpright[0]);
    m_pFont = &m_fontUpright[0];
    m_nLineHeight = std::max(m_h, static_cast<int>(m_dc->GetTextExtent("K").cy));
    m_pOldBrush = m_dc->SelectStockObject(HOLLOW_BRUSH);
}

void EntityPainter::End()
{
    // Step 17.
    m_dc->SetMapMode(m_nOldMapMode);
    m_dc->SelectObject(m_pOldBrush);
    m_dc->SelectObject(m_pOldPen);
    m_dc->SelectObject(m_pOldFont);
}

void EntityPainter::Paint()
{
    Begin();
    DrawLines();
    DrawPolyLines();
    DrawCircles();
    DrawArcs();
    DrawSymbolLists();
    DrawTexts();
    if (!m_bPrinting)
        m_view.DrawScaleText(m_dc);
    End();
}

void EntityPainter::PaintSymbols()
{
    Begin();
    DrawSymbolLists();
    End();
}

void EntityPainter::DrawSymbolLists()
{
    DrawEllipses();
    DrawDetailPoints();
    DrawControlPoints();
    if (m_view.m_bFixedTextHeight)
        UseFont(&m_fontUpright[0]);
    DrawStationMarks();
    DrawDimensions();
}

void EntityPainter::SetUpArea()
{
    CRect client = m_frame.client;
    m_dc->DPtoLP(&client);
    client.NormalizeRect();
    const int margin = std::min(client.Height() / 2, std::max(100, SaturateToInt(100 * m_k)));
    m_visible = Area{static_cast<double>(client.left), static_cast<double>(client.top),
                     static_cast<double>(client.right), static_cast<double>(client.bottom)}
                    .Inflated(margin, margin);
    m_wide = m_visible.Inflated(m_visible.right - m_visible.left, m_visible.bottom - m_visible.top);
    CPoint pixels[2] = {CPoint(0, 0), CPoint(1000, 0)};
    m_dc->DPtoLP(pixels, 2);
    m_dPixel = std::abs(pixels[1].x - pixels[0].x) / 1000.0;

    CRect box;
    m_dc->GetClipBox(&box);
    box.NormalizeRect();
    int widest = 1;
    for (const CDrawView::CLayer& layer : m_view.m_arrLayers)
        widest = std::max(widest, layer.m_nLineStyle - 10);
    const double room = widest + 8 * m_dPixel;
    m_drawable = Area{static_cast<double>(box.left), static_cast<double>(box.top), static_cast<double>(box.right),
                      static_cast<double>(box.bottom)}
                     .Inflated(room, room);
    // Two units wider, for the rounding of the way back.
    const CDrawView& v = m_view;
    m_drawableInDrawing = Area{(m_drawable.left - v.m_nOriginX) / m_k + v.m_dMinY,
                               (m_drawable.top - v.m_nOriginY) / m_k + v.m_dMaxX,
                               (m_drawable.right - v.m_nOriginX) / m_k + v.m_dMinY,
                               (m_drawable.bottom - v.m_nOriginY) / m_k + v.m_dMaxX}
                              .Inflated(2.0 / m_k, 2.0 / m_k);
}

void EntityPainter::CreateFonts()
{
    const CDrawView& v = m_view;
    if (m_bPrinting) {
        m_h = static_cast<int>(v.m_dTextHeight + 0.001);
        m_h2 = m_h + 10;
        m_h3 = m_h + 20;
    } else if (v.m_bFixedTextHeight) {
        m_h = v.m_nDisplayTextHeight;
        m_h2 = m_h + 10;
        m_h3 = m_h + 20;
    } else {
        const double ratio = v.m_dScale / v.m_dViewScale;
        m_h = SaturateToInt(ratio * v.m_dTextHeight + 0.001);
        m_h2 = SaturateToInt(ratio * (v.m_dTextHeight + 10) + 0.001);
        m_h3 = SaturateToInt(ratio * (v.m_dTextHeight + 20) + 0.001);
        m_bTexts = m_h >= 6;
    }
    m_cw = (m_h + 1) / 2;
    const int heights[3] = {m_h, m_h2, m_h3};
    for (int i = 0; i < 3; ++i) {
        // A font of no height would be drawn at the application's size.
        const int height = std::max(1, heights[i]);
        m_fontUpright[i].CreateFont(height, (height + 1) / 2, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, "宋体");
        m_fontTurned[i].CreateFont(height, (height + 1) / 2, 2700, 2700, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, "宋体");
    }
}

void EntityPainter::UseLayerPen(int layer)
{
    if (layer == m_nPenLayer)
        return;
    m_view.SelectLayerPen(layer, &m_penLayer);
    m_dc->SelectObject(&m_penLayer);
    m_nPenLayer = layer;
    if (m_pObserver)
        m_pObserver->PenLayer(layer);
}

void EntityPainter::UseTextLayer(int layer)
{
    m_dc->SetTextColor(LayerColour(layer));
    if (m_pObserver)
        m_pObserver->TextLayer(layer);
}

void EntityPainter::EndTextLayer()
{
    m_dc->SetTextColor(RGB(0, 0, 0));
    if (m_pObserver)
        m_pObserver->TextLayer(-1);
}

void EntityPainter::UseFont(CFont* font)
{
    if (font == m_pFont)
        return;
    m_dc->SelectObject(font);
    m_pFont = font;
}

void EntityPainter::UseRotatedFont(double azimuth, double escapementTolerance, int heightTolerance)
{
    // An azimuth turns clockwise from north and a font counter-clockwise from east: the font
    // turns by a quarter less the azimuth, so that the glyphs run along d of the text's frame.
    const double escapement = (90.0 - azimuth * 180.0 / kPi) * 10.0;
    const int height = std::max(1, m_h);
    if (!(std::abs(escapement - m_dRotatedEscapement) <= escapementTolerance) ||
        std::abs(height - m_nRotatedHeight) > heightTolerance) {
        m_fontRotated.DeleteObject();
        const int turn = SaturateToInt(escapement);
        m_fontRotated.CreateFont(height, (height + 1) / 2, turn, turn, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, "宋体");
        m_dRotatedEscapement = escapement;
        m_nRotatedHeight = height;
        m_pFont = nullptr;
    }
    UseFont(&m_fontRotated);
}

void EntityPainter::TextAlong(double px, double py, double azimuth, double a, double b, const CString& text)
{
    const Direction d(azimuth);
    // u, toward the top of the characters, is d turned a quarter counter-clockwise.
    const double x = px + a * d.x - b * d.y;
    const double y = py + a * d.y + b * d.x;
    m_dc->TextOut(SaturateToInt(x), SaturateToInt(y), text);
}

bool EntityPainter::ClipToScreen(double& x1, double& y1, double& x2, double& y2) const
{
    if (m_bPrinting)
        return true;
    if (m_visible.BothBeyondOneEdge(x1, y1, x2, y2))
        return false;
    // Each move runs along the line through the ends as already moved.
    ClipEnd(x1, y1, x2, y2, m_visible);
    ClipEnd(x2, y2, x1, y1, m_visible);
    ClipEndVertically(x1, y1, x2, y2, m_visible);
    ClipEndVertically(x2, y2, x1, y1, m_visible);
    return true;
}

void EntityPainter::Segment(double x1, double y1, double x2, double y2)
{
    if (!ClipToScreen(x1, y1, x2, y2))
        return;
    const CPoint from(SaturateToInt(x1), SaturateToInt(y1));
    const CPoint to(SaturateToInt(x2), SaturateToInt(y2));
    if (!m_bStroke) {
        m_dc->MoveTo(from.x, from.y);
        m_dc->LineTo(to.x, to.y);
        return;
    }
    if (m_stroke.empty() || m_stroke.back() != from) {
        FlushStroke();
        m_stroke.push_back(from);
    }
    const size_t n = m_stroke.size();
    if (n >= 2 && m_dMergeBelow > 0.0) {
        const double dx = static_cast<double>(m_stroke[n - 1].x) - m_stroke[n - 2].x;
        const double dy = static_cast<double>(m_stroke[n - 1].y) - m_stroke[n - 2].y;
        if (dx * dx + dy * dy < m_dMergeBelow * m_dMergeBelow) {
            m_stroke.back() = to;
            return;
        }
    }
    m_stroke.push_back(to);
}

void EntityPainter::BeginStroke()
{
    m_bStroke = true;
    const CPen* pen = m_dc->GetCurrentPen();
    m_dMergeBelow = pen && pen->GetWidth() > 1 ? m_dPixel : 0.0;
}

void EntityPainter::FlushStroke()
{
    if (m_stroke.size() >= 2)
        m_dc->Polyline(m_stroke.data(), static_cast<int>(m_stroke.size()));
    m_stroke.clear();
}

void EntityPainter::EndStroke()
{
    FlushStroke();
    m_bStroke = false;
}

void EntityPainter::MarkCircle(int x, int y, COLORREF colour)
{
    Circle(x, y, 8);
    m_dc->SetPixel(x, y, colour);
}

void EntityPainter::DrawLines()
{
    // The lines of a layer go to the device in one call with the layer pen selected once; the
    // layers follow in the order of their first lines.
    std::vector<std::vector<CPoint>> ends(m_view.m_arrLayers.GetSize());
    std::vector<int> order;
    std::vector<bool> seen(ends.size());
    for (const CDrawView::CLine& line : m_view.m_arrLines) {
        if (!LayerShown(line.m_nLayer) || !IsFinite(line.m_ptStart) || !IsFinite(line.m_ptEnd))
            continue;
        if (!m_bPrinting && seen[line.m_nLayer] &&
            m_drawableInDrawing.BothBeyondOneEdge(line.m_ptStart.y, line.m_ptStart.x, line.m_ptEnd.y, line.m_ptEnd.x))
            continue;
        double x1, y1, x2, y2;
        Logical(line.m_ptStart, &x1, &y1);
        Logical(line.m_ptEnd, &x2, &y2);
        if (!ClipToScreen(x1, y1, x2, y2))
            continue;
        // The layer order is that of the whole picture in every band.
        if (!seen[line.m_nLayer]) {
            seen[line.m_nLayer] = true;
            order.push_back(line.m_nLayer);
        }
        if (!m_bPrinting && m_drawable.BothBeyondOneEdge(x1, y1, x2, y2))
            continue;
        std::vector<CPoint>& layerEnds = ends[line.m_nLayer];
        layerEnds.emplace_back(SaturateToInt(x1), SaturateToInt(y1));
        layerEnds.emplace_back(SaturateToInt(x2), SaturateToInt(y2));
    }
    for (const int layer : order) {
        const std::vector<CPoint>& layerEnds = ends[layer];
        if (layerEnds.empty())
            continue;
        const std::vector<DWORD> counts(layerEnds.size() / 2, 2);
        UseLayerPen(layer);
        m_dc->PolyPolyline(layerEnds.data(), counts.data(), static_cast<int>(counts.size()));
    }
}

void EntityPainter::ArcChords(double cx, double cy, double r, double a0, double a1, bool counterClockwise)
{
    const double step = std::clamp(1000.0 / r, 0.002, 0.05);
    if (counterClockwise && a1 < a0)
        a1 += 2 * kPi;
    else if (!counterClockwise && a1 > a0)
        a1 -= 2 * kPi;
    const double direction = counterClockwise ? 1.0 : -1.0;
    // Chord ends are rounded, so that they keep within half a unit of the circle.
    const auto at = [&](double angle, double* x, double* y) {
        *x = std::round(cx + r * std::cos(angle));
        *y = std::round(cy + r * std::sin(angle));
    };
    double x, y;
    at(a0, &x, &y);
    const int steps = static_cast<int>((a1 - a0) * direction / step);
    for (int i = 1; i < steps; ++i) {
        double nx, ny;
        at(a0 + direction * step * i, &nx, &ny);
        Segment(x, y, nx, ny);
        x = nx;
        y = ny;
    }
    double ex, ey;
    at(a1, &ex, &ey);
    Segment(x, y, ex, ey);
}

void EntityPainter::DrawPolyLines()
{
    for (const CDrawView::CPolyLine& poly : m_view.m_arrPolyLines) {
        const int count = std::min(poly.m_arrX.GetSize(), poly.m_arrY.GetSize());
        const CDrawView::CPolyLine::CReach& reach = poly.m_reach;
        if (count < 2 || !LayerShown(poly.m_nLayer) || !reach.finite)
            continue;
        // The reach in drawing units, east across and north up.
        if (!m_bPrinting && !m_drawableInDrawing.MeetsArea(Area{reach.minY, reach.minX, reach.maxY, reach.maxX}.Inflated(
                                reach.widestArc, reach.widestArc)))
            continue;
        const auto bulgeAt = [&poly](int i) { return i < poly.m_arrBulge.GetSize() ? poly.m_arrBulge[i] : 0.0; };
        m_vertexX.resize(count);
        m_vertexY.resize(count);
        for (int i = 0; i < count; ++i) {
            CPtEx vertex;
            vertex.x = poly.m_arrX[i];
            vertex.y = poly.m_arrY[i];
            Logical(vertex, &m_vertexX[i], &m_vertexY[i]);
        }
        UseLayerPen(poly.m_nLayer);
        BeginStroke();
        for (int i = 1; i < count; ++i) {
            const double x1 = m_vertexX[i - 1];
            const double y1 = m_vertexY[i - 1];
            const double x2 = m_vertexX[i];
            const double y2 = m_vertexY[i];
            const double bulge = bulgeAt(i - 1);
            if (!(std::abs(bulge) > 1e-6)) {
                Segment(x1, y1, x2, y2);
                continue;
            }
            // An arc keeps within twice its rise of its chord, and its rounded chord ends within
            // one unit more: beyond that, every chord would be left out one by one.
            const double reach = std::abs(bulge) * std::hypot(x2 - x1, y2 - y1) + 1.0;
            if (!m_bPrinting && m_visible.Inflated(reach, reach).BothBeyondOneEdge(x1, y1, x2, y2))
                continue;
            CPtEx from;
            from.x = poly.m_arrX[i - 1];
            from.y = poly.m_arrY[i - 1];
            double azimuth = 0.0;
            double chord = 0.0;
            InverseAzimuth(from.x, from.y, poly.m_arrX[i], poly.m_arrY[i], &azimuth, &chord);
            if (chord <= 0.0) {
                Segment(x1, y1, x2, y2);
                continue;
            }
            const double theta = 4.0 * std::atan(std::abs(bulge));
            const double radius = chord / 2.0 / std::sin(theta / 2.0);
            const double turn = kHalfPi - theta / 2.0;
            CPtEx centre;
            PolarPoint(from.x, from.y, bulge >= 0 ? azimuth - turn : azimuth + turn, radius, &centre.x, &centre.y);
            double cx, cy;
            Logical(centre, &cx, &cy);
            ArcChords(cx, cy, radius * m_k, std::atan2(y1 - cy, x1 - cx), std::atan2(y2 - cy, x2 - cx), bulge > 0);
        }
        EndStroke();
    }
}

void EntityPainter::DrawCircles()
{
    for (const CDrawView::CCircle& circle : m_view.m_arrCircles) {
        const double r = circle.m_dRadius * m_k;
        if (!LayerShown(circle.m_nLayer) || !IsFinite(circle.m_ptCenter) || !(r >= 1.0))
            continue;
        double x, y;
        Logical(circle.m_ptCenter, &x, &y);
        if (!m_bPrinting && !(m_visible.MeetsSquare(x, y, r) && m_drawable.MeetsSquare(x, y, r)))
            continue;
        UseLayerPen(circle.m_nLayer);
        const int cx = SaturateToInt(x);
        const int cy = SaturateToInt(y);
        const int ir = SaturateToInt(r);
        m_dc->Ellipse(cx - ir, cy - ir, cx + ir, cy + ir);
    }
}

void EntityPainter::DrawArcs()
{
    for (const CDrawView::CArc& arc : m_view.m_arrArcs) {
        const double r = arc.m_dRadius * m_k;
        if (!LayerShown(arc.m_nLayer) || !(r >= 1.0) || !IsFinite(arc.m_ptCenter) ||
            !IsFinite(arc.m_ptStart) || !IsFinite(arc.m_ptEnd))
            continue;
        double cx, cy, sx, sy, ex, ey;
        Logical(arc.m_ptCenter, &cx, &cy);
        if (!m_bPrinting && !(m_visible.MeetsSquare(cx, cy, r) && m_drawable.MeetsSquare(cx, cy, r)))
            continue;
        Logical(arc.m_ptStart, &sx, &sy);
        Logical(arc.m_ptEnd, &ex, &ey);
        UseLayerPen(arc.m_nLayer);
        const double a0 = std::atan2(sy - cy, sx - cx);
        double a1 = std::atan2(ey - cy, ex - cx);
        if (a1 < a0)
            a1 += 2 * kPi;
        const double step = std::clamp(1000.0 / r, 0.002, 0.05);
        // On screen the pen lifts over points 16000 units or more from the origin.
        const auto inside = [this](double x, double y) {
            return m_bPrinting || (std::abs(x) < 16000 && std::abs(y) < 16000);
        };
        bool open = inside(sx, sy);
        if (open)
            m_dc->MoveTo(SaturateToInt(sx), SaturateToInt(sy));
        for (double a = a0 + step; a < a1; a += step) {
            const double x = cx + r * std::cos(a);
            const double y = cy + r * std::sin(a);
            if (!inside(x, y)) {
                open = false;
            } else if (open) {
                m_dc->LineTo(SaturateToInt(x), SaturateToInt(y));
            } else {
                m_dc->MoveTo(SaturateToInt(x), SaturateToInt(y));
                open = true;
            }
        }
        if (open && inside(ex, ey))
            m_dc->LineTo(SaturateToInt(ex), SaturateToInt(ey));
    }
}

void EntityPainter::DrawEllipses()
{
    for (const CDrawView::CEllipse& ellipse : m_view.m_arrEllipses) {
        const double a = ellipse.m_dA * m_k;
        if (!LayerShown(ellipse.m_nLayer) || !(a >= 1.0) || !(ellipse.m_dA > 1e-10) || !IsFinite(ellipse.m_ptCenter))
            continue;
        double x, y;
        Logical(ellipse.m_ptCenter, &x, &y);
        if (!m_bPrinting && !m_visible.MeetsSquare(x, y, a))
            continue;
        UseLayerPen(ellipse.m_nLayer);
        m_view.DrawEllipse(m_dc, SaturateToInt(x), SaturateToInt(y), a, ellipse.m_dB * m_k, ellipse.m_dAngle);
    }
}

void EntityPainter::DrawDetailPoints()
{
    const UINT centred = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP;
    for (const CDrawView::CSbd& point : m_view.m_arrDetailPoints) {
        if (!LayerShown(point.m_nLayer) || !IsFinite(point.m_pt))
            continue;
        double lx, ly;
        Logical(point.m_pt, &lx, &ly);
        if (!m_bPrinting && !m_visible.Contains(lx, ly))
            continue;
        UseLayerPen(point.m_nLayer);
        const int x = SaturateToInt(lx);
        const int y = SaturateToInt(ly);
        const int h = m_h;
        if (!m_bTexts) {
            Circle(x, y, 5);
            continue;
        }
        if (point.m_nFlag == 0 || point.m_nFlag == 1) {
            const int r = std::max(1, h / 10);
            Circle(x, y, r);
            m_dc->TextOut(x + h / 3, y + r + h / 2, point.m_nFlag == 0 ? point.m_strText2 : point.m_strText1);
            continue;
        }
        Circle(x, y, std::max(1, h / 5));
        const int w = (std::max(point.m_strText1.GetLength(), point.m_strText2.GetLength()) + 2) * m_cw;
        m_dc->MoveTo(x, y);
        m_dc->LineTo(x + w, y);
        const int lift = SaturateToInt(1.5 * h);
        CRect box(x - 15, y + lift, x + w + 15, y);
        m_dc->DrawText(point.m_strText1, &box, centred);
        box.OffsetRect(0, -lift);
        m_dc->DrawText(point.m_strText2, &box, centred);
    }
}

void EntityPainter::DrawControlPoints()
{
    CDrawView& v = m_view;
    if (v.m_arrControlPoints.IsEmpty())
        return;
    const CDrawView::CControlPointLayers& layers = m_frame.pointLayers;
    const int ellipseLayer = layers.ellipse;
    const int knownSymbol = layers.knownSymbol;
    const int otherSymbol = layers.otherSymbol;
    const int knownLabel = layers.knownLabel;
    const int otherLabel = layers.otherLabel;
    const double f = (m_bPrinting ? 10.0 : m_k) / v.m_dEllipseScale;
    const UINT centred = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP;
    const int h = m_h;
    for (const CDrawView::CKzd& point : v.m_arrControlPoints) {
        if (!IsFinite(point.m_pt))
            continue;
        double lx, ly;
        Logical(point.m_pt, &lx, &ly);
        if (!m_bPrinting && !m_visible.Contains(lx, ly))
            continue;
        const int x = SaturateToInt(lx);
        const int y = SaturateToInt(ly);

        bool ellipse = false;
        if (LayerShown(ellipseLayer) && point.m_dEllipseA > 1e-10) {
            UseLayerPen(ellipseLayer);
            v.DrawEllipse(m_dc, x, y, point.m_dEllipseA * f, point.m_dEllipseB * f, point.m_dEllipseAngle);
            ellipse = true;
        }

        const bool known = point.m_nKind != 0;
        const int symbolLayer = known ? knownSymbol : otherSymbol;
        if (LayerShown(symbolLayer) && !ellipse) {
            UseLayerPen(symbolLayer);
            switch (known ? v.m_nKnownPointType : v.m_nOtherPointType) {
            case 0: {
                const CPoint up[3] = {{x - 15, y - 15}, {x + 15, y - 15}, {x, y + 15}};
                m_dc->Polygon(up, 3);
                break;
            }
            case 1: {
                const CPoint down[3] = {{x - 15, y + 15}, {x + 15, y + 15}, {x, y - 15}};
                m_dc->Polygon(down, 3);
                break;
            }
            case 2: {
                const CPoint square[4] = {{x - 10, y - 10}, {x + 10, y - 10}, {x + 10, y + 10}, {x - 10, y + 10}};
                m_dc->Polygon(square, 4);
                break;
            }
            case 3:
                Circle(x, y, m_bPrinting ? 8 : 12);
                break;
            default:
                break;
            }
        }

        const int labelLayer = known ? knownLabel : otherLabel;
        if (!LayerShown(labelLayer))
            continue;
        const COLORREF colour = LayerColour(labelLayer);
        UseTextLayer(labelLayer);
        m_dc->SetPixel(x, y, colour);
        const int w = std::max(8, point.m_strName.GetLength() + 2) * m_cw;
        const int xl = x + h / 2;
        if (v.m_nDrawingKind == 0) {
            if (m_bTexts)
                m_dc->TextOut(xl, y + h / 2, point.m_strName);
        } else {
            UseLayerPen(labelLayer);
            m_dc->MoveTo(xl, y);
            m_dc->LineTo(xl + w, y);
            if (m_bTexts) {
                CRect box(xl - 15, y + h + 20, xl + w + 15, y);
                m_dc->DrawText(point.m_strName, &box, centred);
                box.OffsetRect(0, -(h + 20));
                m_dc->DrawText(point.m_strLabel, &box, centred);
            }
        }
        EndTextLayer();
    }
}

void EntityPainter::DrawStationMarks()
{
    const int h = m_h;
    for (const CDrawView::CDlZh& mark : m_view.m_arrStationMarks) {
        if (!LayerShown(mark.m_nLayer) || !IsFinite(mark.m_pt))
            continue;
        double lx, ly;
        Logical(mark.m_pt, &lx, &ly);
        if (!m_bPrinting && !(mark.m_dLeader > 0.1 ? m_wide : m_visible).Contains(lx, ly))
            continue;
        const int mode = std::abs(mark.m_nStyle);
        if (mode > 7)
            continue;
        UseLayerPen(mark.m_nLayer);
        const COLORREF colour = LayerColour(mark.m_nLayer);
        m_dc->SetTextColor(colour);
        const double theta = mark.m_dAngle;
        const int t1 = mark.m_strText1.GetLength();
        const int t2 = mark.m_strText2.GetLength();
        const double leader = mark.m_dLeader * m_k;
        const int x = SaturateToInt(lx);
        const int y = SaturateToInt(ly);
        const Direction d(theta);
        // u, toward the tops of the characters along theta.
        const double ux = -d.y;
        const double uy = d.x;
        const double phi = theta + 3.0 * kHalfPi;
        const double rotatedTolerance = 0.001;

        const StationMarkLayout layout = LayOutStationMark(mark.m_nStyle, t1, t2, leader, h, m_nLineHeight);
        if (mode == 0 || m_view.m_bFixedTextHeight) {
            MarkCircle(x, y, colour);
            if (m_bTexts) {
                UseFont(&m_fontUpright[0]);
                m_dc->TextOut(x + h / 2, y + h / 2, mark.m_strText1);
            }
            m_dc->SetTextColor(RGB(0, 0, 0));
            continue;
        }
        // A leader mark has its circle only when asked, a tick none.
        if (mode == 4 ? mark.m_bSymbol != 0 : mode != 5 && mode != 6)
            MarkCircle(x, y, colour);
        if (layout.tick != 0.0)
            Segment(lx, ly, lx + layout.tick * ux, ly + layout.tick * uy);
        for (int k = 0; m_bTexts && k < layout.texts; ++k) {
            const TextCorner& corner = layout.corners[k];
            const double along = corner.alongTick ? phi : theta;
            UseRotatedFont(along, rotatedTolerance, 0);
            TextAlong(lx, ly, along, corner.along, corner.up, k == 0 ? mark.m_strText1 : mark.m_strText2);
        }
        m_dc->SetTextColor(RGB(0, 0, 0));
    }
}

void EntityPainter::DrawDimensions()
{
    const int h = m_h;
    for (const CDrawView::CDim& dim : m_view.m_arrDimensions) {
        if (!LayerShown(dim.m_nLayer) || !IsFinite(dim.m_pt1) || !IsFinite(dim.m_pt2))
            continue;
        double x1, y1, x2, y2;
        Logical(dim.m_pt1, &x1, &y1);
        Logical(dim.m_pt2, &x2, &y2);
        const int s = dim.m_nStyle;
        if (!m_bPrinting) {
            const double grow = SaturateToInt(dim.m_dOffset * m_k + 4.0 * h * s);
            if (m_visible.Inflated(grow, grow).BothBeyondOneEdge(x1, y1, x2, y2))
                continue;
        }
        UseLayerPen(dim.m_nLayer);
        const double alpha = dim.m_dAzimuth;
        const double gap = h / 2 + (s > 1 ? 1.5 * h : 0.0);
        double beta = 0.0;
        double distance = 0.0;
        if (dim.m_nFlag == 0) {
            beta = alpha - kHalfPi;
            distance = (s - 1) * 2.5 * h + 2 * h + dim.m_dOffset * m_k;
        } else {
            beta = alpha + kHalfPi;
            distance = s * 2.5 * h + h / 2 + dim.m_dOffset * m_k;
        }
        const Direction e(beta);
        const double reach = distance + h / 2;
        Segment(x1 + (distance - gap) * e.x, y1 + (distance - gap) * e.y, x1 + reach * e.x, y1 + reach * e.y);
        Segment(x2 + (distance - gap) * e.x, y2 + (distance - gap) * e.y, x2 + reach * e.x, y2 + reach * e.y);
        const double rx1 = x1 + distance * e.x;
        const double ry1 = y1 + distance * e.y;
        const double rx2 = x2 + distance * e.x;
        const double ry2 = y2 + distance * e.y;
        Segment(rx1, ry1, rx2, ry2);
        const double arrow = h / 2;
        const double tenDegrees = kPi / 18.0;
        for (const double turn : {-tenDegrees, tenDegrees}) {
            const Direction forward(alpha + turn);
            Segment(rx1, ry1, rx1 + arrow * forward.x, ry1 + arrow * forward.y);
            const Direction back(alpha + kPi + turn);
            Segment(rx2, ry2, rx2 + arrow * back.x, ry2 + arrow * back.y);
        }
        if (!dim.m_strText.IsEmpty() && m_bTexts) {
            m_dc->SetTextColor(LayerColour(dim.m_nLayer));
            UseRotatedFont(alpha, 0.0001, 1);
            TextAlong((rx1 + rx2) / 2, (ry1 + ry2) / 2, alpha, -dim.m_strText.GetLength() * h / 4, 1.5 * h,
                      dim.m_strText);
            m_dc->SetTextColor(RGB(0, 0, 0));
        }
    }
}

void EntityPainter::DrawTexts()
{
    for (const CDrawView::CText& text : m_view.m_arrTexts) {
        if (!LayerShown(text.m_nLayer) || !IsFinite(text.m_pt))
            continue;
        const int size = text.m_nSize;
        if (!m_bPrinting) {
            const bool shown = size < 0 ? true : size == 0 ? m_bTexts : size == 1 ? m_h2 > 2 : m_h3 > 2;
            if (!shown)
                continue;
        }
        double lx, ly;
        Logical(text.m_pt, &lx, &ly);
        if (!m_bPrinting && !m_visible.Contains(lx, ly))
            continue;
        const int align = text.m_nAlign;
        if (align <= 0 || (align >= 7 && align <= 9) || align >= 14)
            continue;
        m_dc->SetTextColor(LayerColour(text.m_nLayer));
        const int sizeClass = std::clamp(size, 0, 2);
        const int s = size < 0 ? m_h : sizeClass == 0 ? m_h : sizeClass == 1 ? m_h2 : m_h3;
        // A capping log keeps the carriage return that ended each of its lines; it is no glyph.
        const CString* glyphs = &text.m_strText;
        CString trimmed;
        if (glyphs->GetLength() > 0 && (*glyphs)[glyphs->GetLength() - 1] == '\r') {
            trimmed = glyphs->Left(glyphs->GetLength() - 1);
            glyphs = &trimmed;
        }
        const int n = glyphs->GetLength();
        const int x = SaturateToInt(lx);
        const int y = SaturateToInt(ly);
        const int fontIndex = size < 0 ? 0 : sizeClass;
        TextCorner corner;
        if (align == 4 || align == 5) {
            UseFont(size < 0 ? &m_fontUpright[0] : &m_fontTurned[fontIndex]);
            m_dc->TextOut(x - s / 2, align == 4 ? y + s / 2 : y - n * s / 4, *glyphs);
        } else if (align == CDrawView::CText::TurnedCentred) {
            // The glyphs run down the page with their tops to the right of the corner.
            UseFont(size < 0 ? &m_fontUpright[0] : &m_fontTurned[fontIndex]);
            m_dc->TextOut(x + s / 2, y + n * s / 4, *glyphs);
        } else if (align < 10 && PlacedTextCorner(align, n, s, corner)) {
            UseFont(&m_fontUpright[fontIndex]);
            m_dc->TextOut(SaturateToInt(lx + corner.along), SaturateToInt(ly + corner.up), *glyphs);
        } else if (PlacedTextCorner(align, n, m_h, corner)) {
            UseRotatedFont(text.m_dAngle, 0.0001, 1);
            TextAlong(lx, ly, text.m_dAngle, corner.along, corner.up, *glyphs);
        }
        m_dc->SetTextColor(RGB(0, 0, 0));
    }
}

// The find box's entries from the drawing: K labels of station marks, K texts that are no
// ranges, and the control points while the list is short.
void FillFindList(CDrawView& view)
{
    for (const CDrawView::CDlZh& mark : view.m_arrStationMarks) {
        if (mark.m_strText1.Find("K") >= 0)
            view.AddFindItem(mark.m_strText1);
        else if (mark.m_strText2.Find("K") >= 0)
            view.AddFindItem(mark.m_strText2);
    }
    for (const CDrawView::CText& text : view.m_arrTexts)
        if (text.m_strText.Find("K") >= 0 && text.m_strText.Find("~") < 0)
            view.AddFindItem(text.m_strText);
    if (view.FindItemCount() < 10)
        for (const CDrawView::CKzd& point : view.m_arrControlPoints)
            view.AddFindItem(point.m_strName);
}

// Once per drawing: the first paint after ResetFind.
void FillFindListOnce(CDrawView& view)
{
    if (view.m_cbFind && !view.m_bFindListFilled) {
        view.m_nFindPos = -1;
        FillFindList(view);
        view.m_bFindListFilled = true;
    }
}

} // namespace

int CDrawView::SetMetricMapMode(CDC* pDC)
{
    const int previous = pDC->SetMapMode(MM_ANISOTROPIC);
    pDC->SetViewportOrg(0, 0);
    pDC->SetViewportExt(1000, 1000);
    pDC->SetWindowOrg(0, 0);
    const int k = 254000 / std::max(1, pDC->GetDeviceCaps(LOGPIXELSX));
    pDC->SetWindowExt(k, -k);
    return previous;
}

void CDrawView::WorldToLogical(const CPtEx& pt, double* x, double* y) const
{
    *x = (pt.y - m_dMinY) * m_dViewFactor + m_nOriginX;
    *y = (pt.x - m_dMaxX) * m_dViewFactor + m_nOriginY;
}

CPoint CDrawView::WorldToScreen(CPtEx pt) const
{
    double x, y;
    WorldToLogical(pt, &x, &y);
    return CPoint(SaturateToInt(x), SaturateToInt(y));
}

void CDrawView::ScreenToWorld(const CPoint& pt, CPtEx& out) const
{
    out.y = (pt.x - m_nOriginX) / m_dViewFactor + m_dMinY;
    out.x = (pt.y - m_nOriginY) / m_dViewFactor + m_dMaxX;
}

void CDrawView::SelectLayerPen(int layer, CPen* pen)
{
    const CLayer& entry = m_arrLayers[layer];
    pen->DeleteObject();
    const COLORREF colour = AciToRgb(entry.m_nColor);
    if (entry.m_nLineStyle <= 10)
        pen->CreatePen(entry.m_nLineStyle, 1, colour);
    else
        pen->CreatePen(PS_SOLID, entry.m_nLineStyle - 10, colour);
}

void CDrawView::DrawEllipse(CDC* pDC, int cx, int cy, double a, double b, double azimuth)
{
    const double kappa = 0.5522847498308;
    const double u[13] = {-a, -a, -kappa * a, 0, kappa * a, a, a, a, kappa * a, 0, -kappa * a, -a, -a};
    const double v[13] = {0, kappa * b, b, b, b, kappa * b, 0, -kappa * b, -b, -b, -b, -kappa * b, 0};
    const double sine = std::sin(azimuth);
    const double cosine = std::cos(azimuth);
    CPoint points[13];
    for (int i = 0; i < 13; ++i) {
        const double pu = std::trunc(u[i]);
        const double pv = std::trunc(v[i]);
        points[i] = CPoint(SaturateToInt(cx + pu * sine + pv * cosine), SaturateToInt(cy + pu * cosine - pv * sine));
    }
    pDC->PolyBezier(points, 13);
    pDC->MoveTo(points[0]);
    pDC->LineTo(points[6]);
    pDC->MoveTo(points[3]);
    pDC->LineTo(points[9]);
}

void CDrawView::DrawMarkFlag(CDC* pDC)
{
    const double x = m_ptMark.x;
    const double y = m_ptMark.y;
    if (!(x >= m_dMinX && x <= m_dMaxX && y >= m_dMinY && y <= m_dMaxY))
        return;
    const CPoint p = WorldToScreen(m_ptMark);
    CPen pen(PS_SOLID, 5, RGB(255, 0, 0));
    CBrush brush(RGB(255, 0, 0));
    CPen* oldPen = pDC->SelectObject(&pen);
    CBrush* oldBrush = pDC->SelectObject(&brush);
    const int s = 2 * g_nRowHeight * (254000 / std::max(1, pDC->GetDeviceCaps(LOGPIXELSX))) / 1000;
    pDC->MoveTo(p);
    pDC->LineTo(p.x, p.y + s);
    const CPoint flag[3] = {{p.x, p.y + s}, {p.x + s / 2, p.y + s - s / 4}, {p.x, p.y + s - s / 2}};
    pDC->Polygon(flag, 3);
    pDC->SelectObject(oldBrush);
    pDC->SelectObject(oldPen);
}

void CDrawView::DrawScaleText(CDC* pDC)
{
    const double unit = 254.0 / std::max(1, pDC->GetDeviceCaps(LOGPIXELSX));
    CFont font;
    font.CreateFont(static_cast<int>(g_nTextHeight * unit + 5), 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, "宋体");
    CFont* oldFont = pDC->SelectObject(&font);
    pDC->SetTextColor(RGB(0, 0, 0));
    CString text;
    if (m_dViewFactor > 1000)
        text.Format("比例1：%.1f", m_dViewScale);
    else
        text.Format("比例1：%.0f", m_dViewScale);
    if (m_nDrawingKind == 0)
        text.AppendFormat("  椭圆比例1：%.3f", m_dEllipseScale);
    while (text.GetLength() < 15)
        text += ' ';
    text += ' ';
    if (!m_strNoticeText.IsEmpty())
        text += CString("提示：") + m_strNoticeText;
    pDC->TextOut(100, static_cast<int>(-(g_nRowHeight * unit) - 60), text);
    pDC->SelectObject(oldFont);
}

void CDrawView::DrawButtonStrip(CDC* pDC)
{
    const CRect client = ClientRect();
    const CRect strip(client.left, client.top, client.right, client.top + g_nRowHeight);
    pDC->FillSolidRect(strip, GetSysColor(COLOR_BTNFACE));
    CPen light(PS_SOLID, 1, GetSysColor(COLOR_3DHILIGHT));
    CPen dark(PS_SOLID, 1, GetSysColor(COLOR_3DDKSHADOW));
    CPen* oldPen = pDC->SelectObject(&light);
    pDC->MoveTo(strip.left + 1, strip.bottom);
    pDC->LineTo(strip.left + 1, strip.top + 1);
    pDC->LineTo(strip.right - 1, strip.top + 1);
    pDC->LineTo(strip.right - 1, strip.bottom);
    pDC->SelectObject(&dark);
    pDC->MoveTo(strip.left, strip.bottom);
    pDC->LineTo(strip.left, strip.top);
    pDC->LineTo(strip.right - 2, strip.top);
    pDC->LineTo(strip.right - 2, strip.bottom);
    pDC->MoveTo(client.left, client.bottom);
    pDC->LineTo(strip.left, strip.bottom);
    pDC->LineTo(strip.right, strip.bottom);
    pDC->SelectObject(oldPen);
}

void CDrawView::OnCtlColor(QWidget* child)
{
    if (child != m_edReason || !m_edReason)
        return;
    QPalette palette = m_edReason->palette();
    palette.setColor(QPalette::Text, ToQColor(RGB(255, 0, 0)));
    palette.setColor(QPalette::Base, ToQColor(RGB(255, 255, 255)));
    m_edReason->setPalette(palette);
}

void CDrawView::DrawEntities(CDC* pDC)
{
    FillFindListOnce(*this);
    const PaintFrame frame(*this);
    EntityPainter(*this, pDC, frame).Paint();
}

void CDrawView::DrawEntitiesInBands(CDC* pDC)
{
    std::vector<std::unique_ptr<CDC>> bands = pDC->CreateBandContexts(m_nPaintBands);
    if (bands.size() < 2) {
        DrawEntities(pDC);
        return;
    }
    FillFindListOnce(*this);
    const PaintFrame frame(*this);
    if (!m_pPaintThreads) {
        m_pPaintThreads = new QThreadPool(this);
        // Kept for the view's life: each thread keeps the glyphs it has rendered.
        m_pPaintThreads->setExpiryTimeout(-1);
    }
    // Waiting for the pool itself to be done would end its threads. The bands paint through the
    // frame and the band contexts: they are waited for however the first band ends, and a band
    // that fails makes the paint fail as one painter's would.
    std::latch done(static_cast<std::ptrdiff_t>(bands.size()) - 1);
    std::vector<std::exception_ptr> failures(bands.size());
    for (size_t i = 1; i < bands.size(); ++i)
        m_pPaintThreads->start([this, &frame, &done, &failure = failures[i], band = bands[i].get()] {
            try {
                EntityPainter(*this, band, frame).Paint();
            } catch (...) {
                failure = std::current_exception();
            }
            done.count_down();
        });
    try {
        EntityPainter(*this, bands[0].get(), frame).Paint();
    } catch (...) {
        failures[0] = std::current_exception();
    }
    done.wait();
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

CDrawView::CControlPointLayers CDrawView::ControlPointLayers()
{
    return CControlPointLayers{FindOrAddLayer("点位误差椭圆", 1), FindOrAddLayer("已知点符号", 1),
                               FindOrAddLayer("未知点符号", 1), FindOrAddLayer("已知点", 1),
                               FindOrAddLayer("未知点", 1)};
}

void CDrawView::DrawSymbols(CDC* pDC, CLayerObserver* observer)
{
    const PaintFrame frame(*this);
    EntityPainter(*this, pDC, frame, observer).PaintSymbols();
}

void CDrawView::OnDraw(CDC* pDC)
{
    if (pDC->IsPrinting()) {
        DrawEntities(pDC);
        return;
    }
    const CRect client = ClientRect();
    if (client.Height() < 2 * g_nRowHeight)
        return;
    CMyMemDC dc(pDC, client, RGB(255, 255, 255), &m_bmpPaint);
    const CRect inner(client.left + 20, client.top + g_nRowHeight + 20, client.right - 20, client.bottom - 20);
    if (!m_strNoDrawingText.IsEmpty()) {
        if (m_edReason) {
            m_edReason->setPlainText(ToQString(CString("当前图形无法显示：\r\n\r\n") + m_strNoDrawingText));
            m_edReason->setFont(m_fontButtons.ToQFont());
            OnCtlColor(m_edReason);
            m_edReason->setGeometry(inner.left, inner.top, inner.Width(), inner.Height());
            m_edReason->show();
        }
    } else {
        if (m_edReason)
            m_edReason->hide();
        const bool hint = !m_strHintText.IsEmpty() && g_pMainFrame &&
                          g_pMainFrame->m_strCurrentView == "PMZD_DATADRAW" && m_dMinX == 0.0 &&
                          m_dMaxX == 0.0 && m_dMinY == 0.0 && m_dMaxY == 0.0;
        if (hint) {
            CFont font;
            font.CreateFont(g_nTextHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, "宋体");
            CFont* oldFont = dc.SelectObject(&font);
            dc.SetTextColor(RGB(0, 0, 0));
            dc.SetBkMode(TRANSPARENT);
            CRect area = inner;
            dc.DrawText(CString("简要提示：\r\n\r\n") + m_strHintText, &area, DT_LEFT | DT_WORDBREAK);
            dc.SelectObject(oldFont);
        } else {
            DrawEntitiesInBands(&dc);
        }
    }
    DrawButtonStrip(&dc);
}
