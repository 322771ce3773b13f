/*
 * Turns lines, arcs, circles, points and texts into CAD entities, as DXF text in a file or as
 * calls on a CAD link. CCadOutputDC sits in front: painting code draws on it as on a printer, and
 * it maps logical points to drawing units for the CCadOutput it was given. The file output gathers
 * text in its writer, moves it to the file in pieces, and commits only in Finish, which must come
 * last. The link output passes entities on at once.
 */
#include "graphics/cad_output.h"

#include "graphics/cad_link.h"
#include "platform/cfont.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kRadiansADegree = std::numbers::pi / 180.0;
// The writer's buffer goes to the file whenever it grows past this.
constexpr std::size_t kFlushBytes = 1 << 20;

// Dashes of the view's pen styles 1-4 (dash, dot, dash-dot, dash-dot-dot) in millimetres of paper.
const struct {
    const char* name;
    const char* description;
    std::vector<double> pattern;
} kDashes[] = {
    {"DASHED", "__ __ __ __", {4.0, -2.0}},
    {"DOT", ". . . . . .", {0.0, -1.0}},
    {"DASHDOT", "__ . __ . __", {4.0, -1.0, 0.0, -1.0}},
    {"DIVIDE", "__ . . __ . .", {4.0, -1.0, 0.0, -1.0, 0.0, -1.0}},
};

CString LayerName(const std::vector<CString>& names, int layer)
{
    // An index outside the list falls back to "0", so the entity is still written; Width counts
    // such a layer as thin.
    return layer >= 0 && layer < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(layer)]
                                                                : CString("0");
}

std::vector<CString> LayerNames(const std::vector<CCadLayerStyle>& layers)
{
    std::vector<CString> names;
    names.reserve(layers.size());
    for (const CCadLayerStyle& layer : layers)
        names.push_back(layer.name);
    return names;
}

// The two halves of a circle as a closed polyline with bulges 1.
std::vector<CDxfVertex> CircleVertices(double x, double y, double radius)
{
    // A bulge of 1 is tan(180 / 4 degrees), a half circle: one segment bends to the second vertex,
    // the closing one bends back.
    return {{x - radius, y, 0.0, 1.0}, {x + radius, y, 0.0, 1.0}};
}

// The arc as one polyline segment; the bulge is the tangent of a quarter of its angle.
std::vector<CDxfVertex> ArcVertices(double x, double y, double radius, double startAngle, double endAngle)
{
    // fmod keeps the sign of the difference, so an arc across the x axis may come out negative and
    // gets a turn added: from 350 to 10 degrees, -340 becomes 20, and the bulge is tan(5 degrees),
    // about 0.087.
    double sweep = std::fmod(endAngle - startAngle, 360.0);
    if (sweep <= 0.0)
        sweep += 360.0;
    const double a0 = startAngle * kRadiansADegree;
    const double a1 = a0 + sweep * kRadiansADegree;
    return {{x + radius * std::cos(a0), y + radius * std::sin(a0), 0.0, std::tan(sweep * kRadiansADegree / 4.0)},
            {x + radius * std::cos(a1), y + radius * std::sin(a1), 0.0, 0.0}};
}

} // namespace

CDxfFileOutput::CDxfFileOutput(const CString& path, const std::vector<CCadLayerStyle>& layers,
                               double unitsPerMillimetre)
    : m_layerNames(LayerNames(layers))
{
    CFileException error;
    // A failed open is only noted here: later entities are dropped by Flush, and Finish returns
    // the reason.
    m_bOpen = m_save.Begin(path, m_file, CFile::typeBinary, &error) != FALSE;
    if (!m_bOpen)
        m_strError = error.GetErrorMessage();

    // The patterns are in millimetres of paper, the table in drawing units: at 0.5 units a
    // millimetre the 4 mm dash becomes 2 units.
    std::vector<CDxfLineType> lineTypes;
    for (const auto& dash : kDashes) {
        CDxfLineType type{dash.name, dash.description, dash.pattern};
        for (double& element : type.pattern)
            element *= unitsPerMillimetre;
        lineTypes.push_back(std::move(type));
    }
    std::vector<CDxfLayer> table;
    std::vector<CString> tableLineTypes;
    for (const CCadLayerStyle& layer : layers) {
        // Colours are pulled into 1-255, so 0 becomes 1 and 256 becomes 255; in DXF those two mean
        // "by block" and "by layer", not a layer's own colour.
        table.push_back(CDxfLayer{layer.name, std::clamp(layer.color, 1, 255), layer.on, false});
        // Styles 1-4 pick kDashes[0] to kDashes[3], so that table must keep the order of the style
        // numbers. Styles 15-20 give wide pens: 15 is (15 - 10) / 10 = 0.5 mm, 20 is 1 mm.
        tableLineTypes.push_back(layer.lineStyle >= 1 && layer.lineStyle <= 4 ? kDashes[layer.lineStyle - 1].name : "");
        // Pens up to 0.4 mm print as the thin line CAD draws anyway.
        m_widths.push_back(layer.lineStyle >= 15 && layer.lineStyle <= 20
                               ? (layer.lineStyle - 10) / 10.0 * unitsPerMillimetre
                               : 0.0);
    }
    m_writer.BeginDrawing(table, lineTypes, tableLineTypes);
}

CDxfFileOutput::~CDxfFileOutput()
{
    if (m_bOpen)
        m_save.Abandon(m_file);
}

void CDxfFileOutput::Fail(const CString& reason)
{
    // The first reason is the one kept for Finish to report.
    if (m_strError.IsEmpty())
        m_strError = reason;
    if (m_bOpen)
        m_save.Abandon(m_file);
    m_bOpen = false;
}

void CDxfFileOutput::Flush()
{
    const std::string& data = m_writer.Data();
    if (m_bOpen && !data.empty()) {
        try {
            m_file.Write(data.data(), static_cast<UINT>(data.size()));
        } catch (const CFileException& e) {
            Fail(e.GetErrorMessage());
        }
    }
    // Done even when nothing was written, so that after a failure the buffer does not grow with
    // the rest of the drawing.
    m_writer.DataTaken();
}

double CDxfFileOutput::Width(int layer) const
{
    return layer >= 0 && layer < static_cast<int>(m_widths.size()) ? m_widths[static_cast<std::size_t>(layer)] : 0.0;
}

void CDxfFileOutput::Written()
{
    if (m_writer.Data().size() > kFlushBytes)
        Flush();
}

CString CDxfFileOutput::Finish()
{
    m_writer.EndDrawing();
    Flush();
    // The header went to the file before the entities that fix its extents.
    try {
        // Asked for after the last flush, because the patches concern data already in the file.
        // Each overwrites bytes in place at its own offset.
        for (const CDxfPatch& patch : m_writer.PatchesOfTakenData()) {
            if (!m_bOpen)
                break;
            m_file.Seek(static_cast<LONGLONG>(patch.offset), CFile::begin);
            m_file.Write(patch.text.data(), static_cast<UINT>(patch.text.size()));
        }
    } catch (const CFileException& e) {
        Fail(e.GetErrorMessage());
    }
    if (!m_bOpen)
        return m_strError;
    // Cleared before the commit, so the destructor does not abandon the file afterwards, whatever
    // Commit returns.
    m_bOpen = false;
    CFileException error;
    if (!m_save.Commit(m_file, &error))
        return error.GetErrorMessage();
    return CString();
}

void CDxfFileOutput::Line(int layer, double x1, double y1, double x2, double y2)
{
    const double width = Width(layer);
    if (width > 0.0) {
        const CDxfVertex ends[2] = {{x1, y1, 0.0, 0.0}, {x2, y2, 0.0, 0.0}};
        m_writer.WidePolyline(LayerName(m_layerNames, layer), ends, 2, false, width);
    } else {
        m_writer.Line(LayerName(m_layerNames, layer), x1, y1, 0.0, x2, y2, 0.0);
    }
    Written();
}

void CDxfFileOutput::Polyline(int layer, const std::vector<CDxfVertex>& vertices, bool closed)
{
    const double width = Width(layer);
    m_writer.WidePolyline(LayerName(m_layerNames, layer), vertices.data(), vertices.size(), closed, width);
    Written();
}

void CDxfFileOutput::Arc(int layer, double x, double y, double radius, double startAngle, double endAngle)
{
    const double width = Width(layer);
    if (width > 0.0) {
        const std::vector<CDxfVertex> arc = ArcVertices(x, y, radius, startAngle, endAngle);
        m_writer.WidePolyline(LayerName(m_layerNames, layer), arc.data(), arc.size(), false, width);
    } else {
        m_writer.Arc(LayerName(m_layerNames, layer), x, y, 0.0, radius, startAngle, endAngle);
    }
    Written();
}

void CDxfFileOutput::Circle(int layer, double x, double y, double radius)
{
    const double width = Width(layer);
    if (width > 0.0) {
        const std::vector<CDxfVertex> circle = CircleVertices(x, y, radius);
        m_writer.WidePolyline(LayerName(m_layerNames, layer), circle.data(), circle.size(), true, width);
    } else {
        m_writer.Circle(LayerName(m_layerNames, layer), x, y, 0.0, radius);
    }
    Written();
}

void CDxfFileOutput::Point(int layer, double x, double y)
{
    m_writer.Point(LayerName(m_layerNames, layer), x, y, 0.0);
    Written();
}

void CDxfFileOutput::Text(int layer, const CCadTextPlacement& p, const CString& text)
{
    if (text.IsEmpty())
        return;
    m_writer.Text(LayerName(m_layerNames, layer), p.x, p.y, p.height, p.rotation, text, p.horizontal, p.vertical);
    Written();
}

CCadLinkOutput::CCadLinkOutput(CCadLink& link, const std::vector<CCadLayerStyle>& layers)
    : m_link(link), m_layerNames(LayerNames(layers))
{
}

void CCadLinkOutput::Line(int layer, double x1, double y1, double x2, double y2)
{
    m_link.AddLine(LayerName(m_layerNames, layer), x1, y1, x2, y2);
}

void CCadLinkOutput::ArcChords(int layer, double x, double y, double radius, double a0, double a1)
{
    // Chords of at most 5 degrees, fewer where they would be shorter than a millimetre at 1:1000.
    const double sweep = a1 - a0;
    // The smaller of two counts is rounded up, and is at least 1. An arc of 88 degrees with radius
    // 100 gives min(17.6, 153.6), so 18 chords; with radius 2 its length of 3.07 units is smaller
    // and gives 4.
    const int chords = std::max(1, static_cast<int>(std::ceil(std::min(std::abs(sweep) / (5.0 * kRadiansADegree),
                                                                      std::abs(sweep) * radius / 1.0))));
    double px = x + radius * std::cos(a0);
    double py = y + radius * std::sin(a0);
    for (int i = 1; i <= chords; ++i) {
        const double a = a0 + sweep * i / chords;
        const double nx = x + radius * std::cos(a);
        const double ny = y + radius * std::sin(a);
        m_link.AddLine(LayerName(m_layerNames, layer), px, py, nx, ny);
        px = nx;
        py = ny;
    }
}

void CCadLinkOutput::Polyline(int layer, const std::vector<CDxfVertex>& vertices, bool closed)
{
    const std::size_t n = vertices.size();
    // The test for n > 0 keeps the unsigned n - 1 from wrapping round; with no vertices the loop,
    // and its modulo by n, does not run.
    const std::size_t segments = closed ? n : (n > 0 ? n - 1 : 0);
    for (std::size_t i = 0; i < segments; ++i) {
        const CDxfVertex& a = vertices[i];
        const CDxfVertex& b = vertices[(i + 1) % n];
        const double chord = std::hypot(b.x - a.x, b.y - a.y);
        // Written as a negation so that a NaN bulge also counts as straight. Coinciding ends go
        // here too, as the chord's length is a divisor below.
        if (!(std::abs(a.bulge) > 1e-9) || chord <= 0.0) {
            m_link.AddLine(LayerName(m_layerNames, layer), a.x, a.y, b.x, b.y);
            continue;
        }
        // The centre lies on the chord's perpendicular, on the left for a counter-clockwise arc.
        const double theta = 4.0 * std::atan(a.bulge);
        // The bulge is tan(theta / 4): a chord of 2 with bulge 0.4142 turns 90 degrees, so the
        // radius is 2 / (2 * 0.7071) = 1.414.
        const double radius = chord / (2.0 * std::sin(std::abs(theta) / 2.0));
        // Distance from the chord's middle to the centre, positive to the left. In the same
        // example it is 1.414 * 0.7071 = 1, so from (0, 0) to (2, 0) the centre is (1, 1). Past a
        // half turn the cosine is negative and puts the centre on the chord's other side.
        const double toCentre = radius * std::cos(theta / 2.0) * (a.bulge > 0 ? 1.0 : -1.0);
        const double mx = (a.x + b.x) / 2.0;
        const double my = (a.y + b.y) / 2.0;
        const double cx = mx - (b.y - a.y) / chord * toCentre;
        const double cy = my + (b.x - a.x) / chord * toCentre;
        const double a0 = std::atan2(a.y - cy, a.x - cx);
        // The end angle is a0 plus the signed theta; an atan2 of b would lose the direction and
        // jump at 180 degrees.
        ArcChords(layer, cx, cy, radius, a0, a0 + theta);
    }
}

void CCadLinkOutput::Arc(int layer, double x, double y, double radius, double startAngle, double endAngle)
{
    double sweep = std::fmod(endAngle - startAngle, 360.0);
    if (sweep <= 0.0)
        sweep += 360.0;
    ArcChords(layer, x, y, radius, startAngle * kRadiansADegree, (startAngle + sweep) * kRadiansADegree);
}

void CCadLinkOutput::Circle(int layer, double x, double y, double radius)
{
    m_link.AddCircle(LayerName(m_layerNames, layer), x, y, radius);
}

void CCadLinkOutput::Point(int layer, double x, double y)
{
    m_link.AddPoint(LayerName(m_layerNames, layer), x, y, 0.0);
}

void CCadLinkOutput::Text(int layer, const CCadTextPlacement& p, const CString& text)
{
    // The link places a text by the left end of its baseline: the justification is undone with
    // the width the painter reckons, half the height a byte.
    const double width = text.GetLength() * p.height / 2.0;
    // Moves along and across the baseline, before turning. A text of 4 bytes and height 2 is
    // reckoned 4 wide: centred it moves back by 2, right-justified by 4.
    const double along = p.horizontal == DXF_TEXT_CENTER ? -width / 2.0 : p.horizontal == DXF_TEXT_RIGHT ? -width : 0.0;
    const double up = p.vertical == DXF_TEXT_MIDDLE ? -p.height / 2.0 : p.vertical == DXF_TEXT_TOP ? -p.height : 0.0;
    // The moves turn with the text: at 90 degrees, along = -2 shifts the insertion point 2 down in
    // y instead of 2 left.
    const double c = std::cos(p.rotation * kRadiansADegree);
    const double s = std::sin(p.rotation * kRadiansADegree);
    m_link.AddText(LayerName(m_layerNames, layer), p.x + along * c - up * s, p.y + along * s + up * c, text,
                   p.height, p.rotation * kRadiansADegree);
}

// CCadOutputDevice comes before CDC among the bases, so m_device exists when CDC takes its
// address. The output is held by reference and must outlive the context.
CCadOutputDC::CCadOutputDC(CCadOutput& output, const Mapping& mapping)
    : CDC(&m_device, TRUE), m_output(output), m_map(mapping)
{
    m_device.setDotsPerMeterX(3780);
    m_device.setDotsPerMeterY(3780);
}

BOOL CCadOutputDC::LineTo(int x, int y)
{
    // Read before MoveTo makes the end the current position, from which the next LineTo goes on.
    const CPoint from = GetCurrentPosition();
    m_output.Line(m_nPenLayer, X(from.x), Y(from.y), X(x), Y(y));
    CDC::MoveTo(x, y);
    return TRUE;
}

BOOL CCadOutputDC::Polyline(const CPoint* points, int count)
{
    std::vector<CDxfVertex> vertices;
    // A negative count would turn into a huge size here. Fewer than two points draw nothing, yet
    // the call succeeds.
    vertices.reserve(static_cast<std::size_t>(std::max(0, count)));
    for (int i = 0; i < count; ++i)
        vertices.push_back(Vertex(points[i]));
    if (vertices.size() >= 2)
        m_output.Polyline(m_nPenLayer, vertices, false);
    return TRUE;
}

BOOL CCadOutputDC::PolyPolyline(const CPoint* points, const DWORD* counts, int polylines)
{
    for (int i = 0; i < polylines; ++i) {
        Polyline(points, static_cast<int>(counts[i]));
        // All the lines share one array: with counts 3 and 2, the second line starts at points[3].
        points += counts[i];
    }
    return TRUE;
}

BOOL CCadOutputDC::Polygon(const CPoint* points, int count)
{
    std::vector<CDxfVertex> vertices;
    for (int i = 0; i < count; ++i)
        vertices.push_back(Vertex(points[i]));
    if (vertices.size() >= 2)
        m_output.Polyline(m_nPenLayer, vertices, true);
    return TRUE;
}

BOOL CCadOutputDC::Ellipse(int x1, int y1, int x2, int y2)
{
    // The painters draw circles only.
    const double radius = std::abs((x2 - x1) * m_map.scale) / 2.0;
    // The radius comes from the box's width alone. Dividing by 2.0 keeps the middle of an odd box:
    // x from 0 to 5 centres on 2.5.
    m_output.Circle(m_nPenLayer, X((x1 + x2) / 2.0), Y((y1 + y2) / 2.0), radius);
    return TRUE;
}

BOOL CCadOutputDC::PolyBezier(const CPoint* points, int count)
{
    // Each cubic piece as eight chords.
    std::vector<CDxfVertex> vertices;
    if (count < 4)
        return TRUE;
    vertices.push_back(Vertex(points[0]));
    // Neighbouring pieces share a point, hence the step of 3: 7 points are two pieces and give 1 +
    // 2 * 8 = 17 vertices. Points that do not fill a piece are left out.
    for (int i = 0; i + 3 < count; i += 3) {
        const CDxfVertex p0 = Vertex(points[i]);
        const CDxfVertex p1 = Vertex(points[i + 1]);
        const CDxfVertex p2 = Vertex(points[i + 2]);
        const CDxfVertex p3 = Vertex(points[i + 3]);
        for (int step = 1; step <= 8; ++step) {
            const double t = step / 8.0;
            const double u = 1.0 - t;
            const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
            vertices.push_back({a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y,
                                0.0, 0.0});
        }
    }
    m_output.Polyline(m_nPenLayer, vertices, false);
    return TRUE;
}

COLORREF CCadOutputDC::SetPixel(int x, int y, COLORREF colour)
{
    m_output.Point(TextLayer(), X(x), Y(y));
    return colour;
}

void CCadOutputDC::FontOf(double* height, double* rotation) const
{
    // Zeroed, so that without a font the height and turn come out 0. lfHeight may be negative in
    // Windows, hence the absolute value below; lfEscapement counts tenths of a degree, so 900 is
    // 90.
    LOGFONT font{};
    const CFont* current = GetCurrentFont();
    if (current)
        current->GetLogFont(&font);
    *height = std::abs(font.lfHeight * m_map.scale);
    *rotation = font.lfEscapement / 10.0;
}

int CCadOutputDC::DrawText(const CString& text, CRect* rect, UINT format)
{
    // A request to measure goes to the base class and makes no entity.
    if (format & DT_CALCRECT)
        return CDC::DrawText(text, rect, format);
    CCadTextPlacement p;
    FontOf(&p.height, &p.rotation);
    // Text in a box stands upright whatever the font's turn.
    p.rotation = 0.0;
    // Sorted after mapping, because a negative yScale turns the box over: with y0 = 100 and yScale
    // = -1, rect top 0 and bottom 10 become 100 and 90.
    const double left = std::min(X(rect->left), X(rect->right));
    const double right = std::max(X(rect->left), X(rect->right));
    const double bottom = std::min(Y(rect->top), Y(rect->bottom));
    const double top = std::max(Y(rect->top), Y(rect->bottom));
    // DT_LEFT and DT_TOP are 0 and cannot be tested for, so left and top are what remains without
    // the other flags.
    if (format & DT_CENTER) {
        p.x = (left + right) / 2.0;
        p.horizontal = DXF_TEXT_CENTER;
    } else if (format & DT_RIGHT) {
        p.x = right;
        p.horizontal = DXF_TEXT_RIGHT;
    } else {
        p.x = left;
    }
    if (format & DT_VCENTER) {
        p.y = (bottom + top) / 2.0;
        p.vertical = DXF_TEXT_MIDDLE;
    } else if (format & DT_BOTTOM) {
        p.y = bottom;
        p.vertical = DXF_TEXT_BOTTOM;
    } else {
        p.y = top;
        p.vertical = DXF_TEXT_TOP;
    }
    m_output.Text(TextLayer(), p, text);
    // Back in logical units for the painter: a font height of 20 at scale 0.5 is 10 drawing units
    // and returns 20.
    return static_cast<int>(std::lround(p.height / std::abs(m_map.scale)));
}

BOOL CCadOutputDC::TextOut(int x, int y, const CString& text)
{
    CCadTextPlacement p;
    FontOf(&p.height, &p.rotation);
    // The painters place a text by its top-left corner.
    p.x = X(x);
    // Unlike DrawText, this keeps the font's turn.
    p.y = Y(y);
    p.vertical = DXF_TEXT_TOP;
    m_output.Text(TextLayer(), p, text);
    return TRUE;
}
