#include "platform/cdc.h"

#include "platform/codepage.h"
#include "platform/window_message.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygon>
#include <QPrinter>
#include <QRegion>
#include <QTransform>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <shared_mutex>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {

// The font a context starts with: none created, so it draws in the application's font.
CFont* SystemFont()
{
    static CFont font;
    return &font;
}

// The bitmap a memory context holds before one is selected into it: one black pixel.
CBitmap* StockBitmap()
{
    static CBitmap bitmap = [] {
        CBitmap stock;
        CDC screen;
        stock.CreateCompatibleBitmap(&screen, 1, 1);
        return stock;
    }();
    return &bitmap;
}

QPen ToQPen(const CPen& pen)
{
    if (pen.GetStyle() == PS_NULL)
        return QPen(Qt::NoPen);
    QPen result(ToQColor(pen.GetColor()));
    const int width = pen.GetWidth();
    if (width <= 1) {
        // One device pixel whatever the mapping, as the class library draws its thin and styled
        // pens; the line leaves out its end point.
        result.setWidth(width);
        result.setCosmetic(true);
        result.setCapStyle(Qt::FlatCap);
        switch (pen.GetStyle()) {
        case PS_DASH:
            result.setStyle(Qt::DashLine);
            break;
        case PS_DOT:
            result.setStyle(Qt::DotLine);
            break;
        case PS_DASHDOT:
            result.setStyle(Qt::DashDotLine);
            break;
        case PS_DASHDOTDOT:
            result.setStyle(Qt::DashDotDotLine);
            break;
        default:
            break;
        }
    } else {
        // Wider pens are drawn solid with round ends and joins.
        result.setWidth(width);
        result.setCapStyle(Qt::RoundCap);
        result.setJoinStyle(Qt::RoundJoin);
    }
    return result;
}

QBrush ToQBrush(const CBrush& brush)
{
    if (brush.IsHollow())
        return QBrush(Qt::NoBrush);
    return QBrush(ToQColor(brush.GetColor()));
}

QRect ToQRect(const CRect& rect)
{
    CRect normal = rect;
    normal.NormalizeRect();
    return QRect(normal.left, normal.top, normal.Width(), normal.Height());
}

CRect FromQRect(const QRect& rect)
{
    return CRect(rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height());
}

QPolygon ToQPolygon(const CPoint* points, int count)
{
    QPolygon polygon(count);
    for (int i = 0; i < count; ++i)
        polygon.setPoint(i, points[i].x, points[i].y);
    return polygon;
}

// Points mapped and rounded to whole units, as the class library maps them.
void MapPoints(const QTransform& transform, CPoint* points, int count)
{
    for (int i = 0; i < count; ++i) {
        const QPointF mapped = transform.map(QPointF(points[i].x, points[i].y));
        points[i] = CPoint(qRound(mapped.x()), qRound(mapped.y()));
    }
}

void MapRect(const QTransform& transform, CRect* rect)
{
    CPoint corners[2] = {rect->TopLeft(), rect->BottomRight()};
    MapPoints(transform, corners, 2);
    rect->SetRect(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
}

// Everything but the turn, which the toolkit's font does not hold.
bool SameFaceAndSize(const LOGFONT& a, const LOGFONT& b)
{
    return a.lfHeight == b.lfHeight && a.lfWidth == b.lfWidth && a.lfWeight == b.lfWeight &&
           a.lfItalic == b.lfItalic && a.lfUnderline == b.lfUnderline && a.lfStrikeOut == b.lfStrikeOut &&
           a.lfCharSet == b.lfCharSet && a.lfFaceName == b.lfFaceName;
}

int RegionKind(const QRegion& region)
{
    if (region.isEmpty())
        return NULLREGION;
    return region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// Turned text costs the toolkit a FreeType rendering at every new turn, as it keeps glyphs for
// only a few turns of a font. So each turned text drawn on an image is remembered with the pixels
// under its footprint within the clipping before and after: drawn again over the same pixels, it
// writes the same result back. Text is blended pixel by pixel, and clipping only leaves pixels out,
// so equal pixels under the footprint give exactly the toolkit's own result. Its corner stands on
// a whole device pixel, where the toolkit's glyphs come out the same at every place: a text moved
// by a pan is found again, its pixels kept relative to the corner.
struct TurnedTextKey {
    QString text;
    QFont font;
    int escapement = 0;
    QRgb colour = 0;
    QImage::Format format = QImage::Format_Invalid;

    bool operator==(const TurnedTextKey& other) const
    {
        return escapement == other.escapement && colour == other.colour && format == other.format &&
               text == other.text && font == other.font;
    }
};

struct TurnedTextKeyHash {
    size_t operator()(const TurnedTextKey& key) const
    {
        return qHashMulti(0, key.text, key.escapement, key.colour);
    }
};

// Where a turned text is drawn: its corner in device pixels, and the part of the device it may
// draw on (the clipping within the device).
struct TurnedTextPlace {
    QPoint corner;
    QRect area;
};

struct TurnedTextPixels {
    // Everything the glyphs may touch, from the corner.
    QRect patch;
    // The area the text was drawn within, from the corner; empty when the patch lay wholly inside
    // it, and the pixels then hold wherever the patch lies inside the area again.
    QRect clippedTo;
    // Pixels under the text's footprint, from the corner.
    std::vector<QPoint> offsets;
    std::vector<QRgb> before;
    std::vector<QRgb> after;
};

class TurnedTextMemo {
public:
    // Writes the remembered result when it holds at this place and every pixel under the
    // footprint is as it was before.
    bool Replay(const TurnedTextKey& key, const TurnedTextPlace& place, QImage& image) const
    {
        const auto found = m_entries.find(key);
        if (found == m_entries.end())
            return false;
        const TurnedTextPixels& pixels = found->second;
        const QRect area = place.area.translated(-place.corner);
        if (pixels.clippedTo.isEmpty() ? !area.contains(pixels.patch) : pixels.clippedTo != area)
            return false;
        auto* bits = reinterpret_cast<QRgb*>(image.bits());
        const qsizetype stride = image.bytesPerLine() / 4;
        const auto at = [&](const QPoint& offset) {
            return (place.corner.y() + offset.y()) * stride + place.corner.x() + offset.x();
        };
        for (size_t i = 0; i < pixels.offsets.size(); ++i)
            if (bits[at(pixels.offsets[i])] != pixels.before[i])
                return false;
        for (size_t i = 0; i < pixels.offsets.size(); ++i)
            bits[at(pixels.offsets[i])] = pixels.after[i];
        return true;
    }

    // shown is the part of patch drawn on; before is the image under it before drawing the text,
    // footprint the same part with the text drawn in white on black.
    void Remember(const TurnedTextKey& key, const TurnedTextPlace& place, const QImage& image, const QRect& patch,
                  const QRect& shown, const QImage& before, const QImage& footprint)
    {
        // Bounded: a drawing panned about for long would otherwise keep every text it showed.
        if (m_entries.size() >= kMaxEntries)
            m_entries.clear();
        TurnedTextPixels pixels;
        pixels.patch = patch.translated(-place.corner);
        if (!place.area.contains(patch))
            pixels.clippedTo = place.area.translated(-place.corner);
        for (int y = 0; y < shown.height(); ++y) {
            const auto* was = reinterpret_cast<const QRgb*>(before.constScanLine(y));
            const auto* now = reinterpret_cast<const QRgb*>(image.constScanLine(shown.top() + y)) + shown.left();
            const auto* ink = reinterpret_cast<const QRgb*>(footprint.constScanLine(y));
            for (int x = 0; x < shown.width(); ++x) {
                if (qRed(ink[x]) == 0 && qGreen(ink[x]) == 0 && qBlue(ink[x]) == 0 && was[x] == now[x])
                    continue;
                pixels.offsets.push_back(QPoint(shown.left() + x, shown.top() + y) - place.corner);
                pixels.before.push_back(was[x]);
                pixels.after.push_back(now[x]);
            }
        }
        m_entries.insert_or_assign(key, std::move(pixels));
    }

private:
    static constexpr size_t kMaxEntries = 20000;

    std::unordered_map<TurnedTextKey, TurnedTextPixels, TurnedTextKeyHash> m_entries;
};

// One memo for all threads: the bands of a picture are drawn on whichever threads are free.
TurnedTextMemo& TurnedTexts()
{
    static TurnedTextMemo memo;
    return memo;
}

// Replays only read the memo, and each writes inside its own clipping: they run side by side.
std::shared_mutex& TurnedTextsLock()
{
    static std::shared_mutex lock;
    return lock;
}

} // namespace

// What a device context handle holds: its device, the painter that draws on it, and the
// attributes selected into it.
struct CDC::State {
    struct Attributes {
        CPen pen = CPen(PS_SOLID, 0, RGB(0, 0, 0));
        CPen* selectedPen = static_cast<CPen*>(GetStockObject(BLACK_PEN));
        CBrush brush = CBrush(RGB(255, 255, 255));
        CBrush* selectedBrush = static_cast<CBrush*>(GetStockObject(WHITE_BRUSH));
        QFont font;
        // The logical font the font was made from, when it was made from a created one.
        LOGFONT fontMadeFrom;
        bool fontMade = false;
        int escapement = 0; // tenths of a degree, counter-clockwise on the page
        CFont* selectedFont = SystemFont();
        COLORREF textColour = RGB(0, 0, 0);
        COLORREF backColour = RGB(255, 255, 255);
        int backMode = OPAQUE;
        int mapMode = MM_TEXT;
        CPoint windowOrg;
        CPoint viewportOrg;
        CSize windowExt = CSize(1, 1);
        CSize viewportExt = CSize(1, 1);
        // Device pixels; none means the whole device.
        std::optional<QRegion> clip;
    };

    QPaintDevice* device = nullptr;
    // A band context's own view of its source's image.
    std::unique_ptr<QImage> bandImage;
    // The device whose measures a memory context reports: its target's.
    QPaintDevice* referenceDevice = nullptr;
    // The bitmap of a memory context; null for any other.
    CBitmap* bitmap = nullptr;
    std::unique_ptr<QPainter> painter;
    bool painterStale = true;
    // The selected pen is the painter's pen; text drawing and selection change that.
    bool penSet = false;
    // The font last given to the painter; a new painter has its own.
    QFont painterFont;
    bool painterFontSet = false;
    // The selected font at the device's size, made again only when the font or the mapping's
    // scale changes: each font of a new size is looked up again by the toolkit.
    QFont deviceFont;
    QFont deviceFontSource;
    double deviceFontScale = 0.0;
    double deviceFontScaleX = 0.0;
    bool deviceFontMade = false;
    // Its line height and the wider of that and its widest character, in device pixels: asking
    // the toolkit takes a lock that all painting threads share.
    int deviceFontHeight = 0;
    int deviceFontReach = 0;
    Attributes attributes;
    std::vector<Attributes> saved;
    CPoint position;

    QTransform Transform() const
    {
        const Attributes& a = attributes;
        double sx = 1.0;
        double sy = 1.0;
        if (a.mapMode != MM_TEXT && a.windowExt.cx != 0 && a.windowExt.cy != 0 &&
            a.viewportExt.cx != 0 && a.viewportExt.cy != 0) {
            sx = static_cast<double>(a.viewportExt.cx) / a.windowExt.cx;
            sy = static_cast<double>(a.viewportExt.cy) / a.windowExt.cy;
        }
        return QTransform(sx, 0, 0, sy, a.viewportOrg.x - a.windowOrg.x * sx,
                          a.viewportOrg.y - a.windowOrg.y * sy);
    }

    QRect DeviceRect() const
    {
        return device ? QRect(0, 0, device->width(), device->height()) : QRect();
    }

    // Sets a value of the mapping or clipping and returns the one it replaces.
    template <class T>
    T Remap(T& field, const T& value)
    {
        const T previous = field;
        field = value;
        painterStale = true;
        return previous;
    }

    QRegion ClipRegion() const { return attributes.clip ? *attributes.clip : QRegion(DeviceRect()); }

    QRect ToDevice(const CRect& rect) const { return Transform().mapRect(ToQRect(rect)); }
};

CDC::CDC() : m_ownState(std::make_unique<State>()), m_pState(m_ownState.get()) {}

CDC::CDC(QPaintDevice* device, BOOL printing) : CDC()
{
    m_pState->device = device;
    m_pState->referenceDevice = device;
    m_bPrinting = printing;
}

CDC::~CDC()
{
    if (m_ownState)
        EndPainting();
}

BOOL CDC::CreateCompatibleDC(CDC* target)
{
    if (!m_ownState || m_pState->device)
        return FALSE;
    m_pState->referenceDevice = target ? target->m_pState->referenceDevice : nullptr;
    m_pState->bitmap = StockBitmap();
    m_pState->device = &m_pState->bitmap->Image();
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    if (!m_ownState)
        return FALSE;
    EndPainting();
    *m_pState = State();
    return TRUE;
}

void CDC::ShareState(CDC* other)
{
    m_pState = other->m_pState;
}

void CDC::ForgetSharedState()
{
    m_pState = m_ownState.get();
}

BOOL CDC::StartPage()
{
    return Painter() != nullptr;
}

QPainter* CDC::Painter()
{
    State& s = *m_pState;
    if (!s.device)
        return nullptr;
    if (!s.painter) {
        s.painter = std::make_unique<QPainter>();
        if (!s.painter->begin(s.device)) {
            s.painter.reset();
            return nullptr;
        }
        s.painterStale = true;
        s.penSet = false;
        s.painterFontSet = false;
    }
    if (s.painterStale) {
        // Clipping is in device pixels: it is set with no mapping in force.
        s.painter->resetTransform();
        if (s.attributes.clip)
            s.painter->setClipRegion(*s.attributes.clip);
        else
            s.painter->setClipping(false);
        s.painter->setWorldTransform(s.Transform());
        s.painterStale = false;
    }
    return s.painter.get();
}

QPainter* CDC::ShapePainter(bool withBrush)
{
    QPainter* painter = Painter();
    if (!painter)
        return nullptr;
    State& s = *m_pState;
    if (!s.penSet) {
        painter->setPen(ToQPen(s.attributes.pen));
        s.penSet = true;
    }
    if (withBrush)
        painter->setBrush(ToQBrush(s.attributes.brush));
    else if (painter->brush().style() != Qt::NoBrush)
        // Lines come by the ten thousand: a brush set again for each costs more than the line.
        painter->setBrush(Qt::NoBrush);
    return painter;
}

QFont CDC::DeviceFont() const
{
    State& s = *m_pState;
    const QFont& font = s.attributes.font;
    const QTransform transform = s.Transform();
    const double scale = std::abs(transform.m22());
    const double scaleX = std::abs(transform.m11());
    if (!s.deviceFontMade || scale != s.deviceFontScale || scaleX != s.deviceFontScaleX ||
        font != s.deviceFontSource) {
        s.deviceFont = font;
        if (font.pixelSize() > 0 && scale != 1.0)
            s.deviceFont.setPixelSize(std::max(1, qRound(font.pixelSize() * scale)));
        // A mapping that shrinks one way more than the other narrows or widens the text with it,
        // so that a text keeps within the box it was measured for.
        if (font.pixelSize() > 0 && scale > 0 && scaleX != scale) {
            const int stretch = font.stretch() > 0 ? font.stretch() : 100;
            s.deviceFont.setStretch(qBound(1, qRound(stretch * scaleX / scale), 4000));
        }
        s.deviceFontSource = font;
        s.deviceFontScale = scale;
        s.deviceFontScaleX = scaleX;
        s.deviceFontMade = true;
        const QFontMetrics metrics(s.deviceFont);
        s.deviceFontHeight = metrics.height();
        s.deviceFontReach = std::max(metrics.maxWidth(), metrics.height());
    }
    return s.deviceFont;
}

void CDC::EndPainting()
{
    if (m_pState->painter) {
        m_pState->painter->end();
        m_pState->painter.reset();
    }
}

int CDC::GetDeviceCaps(int index) const
{
    const QPaintDevice* device = m_pState->referenceDevice;
    if (!device)
        return 0;
    const auto* printer = dynamic_cast<const QPrinter*>(device);
    switch (index) {
    case HORZSIZE:
        return device->widthMM();
    case VERTSIZE:
        return device->heightMM();
    case HORZRES:
        return device->width();
    case VERTRES:
        return device->height();
    case LOGPIXELSX:
        return device->logicalDpiX();
    case LOGPIXELSY:
        return device->logicalDpiY();
    case PHYSICALWIDTH:
        return printer ? qRound(printer->paperRect(QPrinter::DevicePixel).width()) : 0;
    case PHYSICALHEIGHT:
        return printer ? qRound(printer->paperRect(QPrinter::DevicePixel).height()) : 0;
    case PHYSICALOFFSETX:
        return printer ? qRound(printer->pageRect(QPrinter::DevicePixel).left()
                                - printer->paperRect(QPrinter::DevicePixel).left())
                       : 0;
    case PHYSICALOFFSETY:
        return printer ? qRound(printer->pageRect(QPrinter::DevicePixel).top()
                                - printer->paperRect(QPrinter::DevicePixel).top())
                       : 0;
    default:
        return 0;
    }
}

CPen* CDC::SelectObject(CPen* pen)
{
    if (!pen)
        return nullptr;
    State::Attributes& a = m_pState->attributes;
    CPen* previous = a.selectedPen;
    a.pen = *pen;
    a.selectedPen = pen;
    m_pState->penSet = false;
    return previous;
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    if (!brush)
        return nullptr;
    State::Attributes& a = m_pState->attributes;
    CBrush* previous = a.selectedBrush;
    a.brush = *brush;
    a.selectedBrush = brush;
    return previous;
}

CFont* CDC::SelectObject(CFont* font)
{
    if (!font)
        return nullptr;
    State::Attributes& a = m_pState->attributes;
    CFont* previous = a.selectedFont;
    LOGFONT logFont;
    const bool created = font->GetLogFont(&logFont);
    // Fonts turned one after another differ only in their turn: making a QFont takes a lock that
    // all painting threads share.
    if (!created || !a.fontMade || !SameFaceAndSize(logFont, a.fontMadeFrom)) {
        a.font = font->ToQFont();
        a.fontMade = created;
        a.fontMadeFrom = logFont;
    }
    a.escapement = created ? static_cast<int>(logFont.lfEscapement) : 0;
    a.selectedFont = font;
    return previous;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    State& s = *m_pState;
    // Only a memory context takes a bitmap.
    if (!bitmap || bitmap->Image().isNull() || !s.bitmap)
        return nullptr;
    EndPainting();
    CBitmap* previous = s.bitmap;
    s.bitmap = bitmap;
    s.device = &bitmap->Image();
    return previous;
}

CGdiObject* CDC::SelectObject(CGdiObject* object)
{
    if (auto* pen = dynamic_cast<CPen*>(object))
        return SelectObject(pen);
    if (auto* brush = dynamic_cast<CBrush*>(object))
        return SelectObject(brush);
    if (auto* font = dynamic_cast<CFont*>(object))
        return SelectObject(font);
    if (auto* bitmap = dynamic_cast<CBitmap*>(object))
        return SelectObject(bitmap);
    return nullptr;
}

CGdiObject* CDC::SelectStockObject(int index)
{
    return SelectObject(GetStockObject(index));
}

int CDC::SaveDC()
{
    m_pState->saved.push_back(m_pState->attributes);
    return static_cast<int>(m_pState->saved.size());
}

BOOL CDC::RestoreDC(int savedLevel)
{
    std::vector<State::Attributes>& saved = m_pState->saved;
    const int count = static_cast<int>(saved.size());
    const int level = savedLevel < 0 ? count + 1 + savedLevel : savedLevel;
    if (level < 1 || level > count)
        return FALSE;
    m_pState->attributes = saved[level - 1];
    saved.resize(level - 1);
    m_pState->painterStale = true;
    m_pState->penSet = false;
    return TRUE;
}

COLORREF CDC::SetTextColor(COLORREF colour)
{
    const COLORREF previous = m_pState->attributes.textColour;
    m_pState->attributes.textColour = colour;
    return previous;
}

COLORREF CDC::GetTextColor() const { return m_pState->attributes.textColour; }

COLORREF CDC::SetBkColor(COLORREF colour)
{
    const COLORREF previous = m_pState->attributes.backColour;
    m_pState->attributes.backColour = colour;
    return previous;
}

COLORREF CDC::GetBkColor() const { return m_pState->attributes.backColour; }

int CDC::SetBkMode(int mode)
{
    const int previous = m_pState->attributes.backMode;
    if (mode == TRANSPARENT || mode == OPAQUE)
        m_pState->attributes.backMode = mode;
    return previous;
}

int CDC::GetBkMode() const { return m_pState->attributes.backMode; }

int CDC::SetMapMode(int mode)
{
    State::Attributes& a = m_pState->attributes;
    const int previous = a.mapMode;
    if (mode != MM_TEXT && mode != MM_LOMETRIC && mode != MM_ANISOTROPIC)
        return 0;
    a.mapMode = mode;
    if (mode == MM_TEXT) {
        a.windowExt = CSize(1, 1);
        a.viewportExt = CSize(1, 1);
    } else if (mode == MM_LOMETRIC) {
        a.windowExt = CSize(254, 254);
        a.viewportExt = CSize(GetDeviceCaps(LOGPIXELSX), -GetDeviceCaps(LOGPIXELSY));
    }
    m_pState->painterStale = true;
    return previous;
}

int CDC::GetMapMode() const { return m_pState->attributes.mapMode; }

CPoint CDC::SetWindowOrg(int x, int y)
{
    return m_pState->Remap(m_pState->attributes.windowOrg, CPoint(x, y));
}

CPoint CDC::GetWindowOrg() const { return m_pState->attributes.windowOrg; }

CPoint CDC::SetViewportOrg(int x, int y)
{
    return m_pState->Remap(m_pState->attributes.viewportOrg, CPoint(x, y));
}

CPoint CDC::GetViewportOrg() const { return m_pState->attributes.viewportOrg; }

// Extents are fixed in MM_TEXT, and a zero extent would map everything onto nothing.
CSize CDC::SetWindowExt(int cx, int cy)
{
    State::Attributes& a = m_pState->attributes;
    if (a.mapMode != MM_ANISOTROPIC || cx == 0 || cy == 0)
        return a.windowExt;
    return m_pState->Remap(a.windowExt, CSize(cx, cy));
}

CSize CDC::GetWindowExt() const { return m_pState->attributes.windowExt; }

CSize CDC::SetViewportExt(int cx, int cy)
{
    State::Attributes& a = m_pState->attributes;
    if (a.mapMode != MM_ANISOTROPIC || cx == 0 || cy == 0)
        return a.viewportExt;
    return m_pState->Remap(a.viewportExt, CSize(cx, cy));
}

CSize CDC::GetViewportExt() const { return m_pState->attributes.viewportExt; }

void CDC::LPtoDP(CPoint* points, int count) const
{
    MapPoints(m_pState->Transform(), points, count);
}

void CDC::LPtoDP(CRect* rect) const
{
    MapRect(m_pState->Transform(), rect);
}

void CDC::DPtoLP(CPoint* points, int count) const
{
    MapPoints(m_pState->Transform().inverted(), points, count);
}

void CDC::DPtoLP(CRect* rect) const
{
    MapRect(m_pState->Transform().inverted(), rect);
}

int CDC::IntersectClipRect(const CRect& rect)
{
    State& s = *m_pState;
    s.attributes.clip = s.ClipRegion().intersected(s.ToDevice(rect));
    s.painterStale = true;
    return RegionKind(*s.attributes.clip);
}

int CDC::ExcludeClipRect(const CRect& rect)
{
    State& s = *m_pState;
    s.attributes.clip = s.ClipRegion().subtracted(s.ToDevice(rect));
    s.painterStale = true;
    return RegionKind(*s.attributes.clip);
}

int CDC::GetClipBox(CRect* rect) const
{
    const QRegion region = m_pState->ClipRegion();
    *rect = FromQRect(m_pState->Transform().inverted().mapRect(region.boundingRect()));
    return RegionKind(region);
}

CPen* CDC::GetCurrentPen() const { return m_pState->attributes.selectedPen; }

CFont* CDC::GetCurrentFont() const { return m_pState->attributes.selectedFont; }

CPoint CDC::MoveTo(int x, int y)
{
    const CPoint previous = m_pState->position;
    m_pState->position = CPoint(x, y);
    return previous;
}

BOOL CDC::LineTo(int x, int y)
{
    const CPoint from = m_pState->position;
    m_pState->position = CPoint(x, y);
    QPainter* painter = ShapePainter(false);
    if (!painter)
        return FALSE;
    painter->drawLine(from.x, from.y, x, y);
    return TRUE;
}

CPoint CDC::GetCurrentPosition() const { return m_pState->position; }

BOOL CDC::Polyline(const CPoint* points, int count)
{
    if (!points || count < 2)
        return FALSE;
    QPainter* painter = ShapePainter(false);
    if (!painter)
        return FALSE;
    painter->drawPolyline(ToQPolygon(points, count));
    return TRUE;
}

BOOL CDC::PolyPolyline(const CPoint* points, const DWORD* counts, int polylines)
{
    if (!points || !counts || polylines < 1)
        return FALSE;
    QPainter* painter = ShapePainter(false);
    if (!painter)
        return FALSE;
    // A line at a time: the toolkit's thin lines drawn together differ from lines drawn alone
    // by a pixel at some ends.
    for (int i = 0; i < polylines; ++i) {
        const int count = static_cast<int>(counts[i]);
        if (count == 2)
            painter->drawLine(points[0].x, points[0].y, points[1].x, points[1].y);
        else if (count > 2)
            painter->drawPolyline(ToQPolygon(points, count));
        points += count;
    }
    return TRUE;
}

BOOL CDC::Polygon(const CPoint* points, int count)
{
    if (!points || count < 2)
        return FALSE;
    QPainter* painter = ShapePainter(true);
    if (!painter)
        return FALSE;
    painter->drawPolygon(ToQPolygon(points, count));
    return TRUE;
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2)
{
    QPainter* painter = ShapePainter(true);
    if (!painter)
        return FALSE;
    painter->drawEllipse(ToQRect(CRect(x1, y1, x2, y2)));
    return TRUE;
}

BOOL CDC::PolyBezier(const CPoint* points, int count)
{
    if (!points || count < 4 || (count - 1) % 3 != 0)
        return FALSE;
    QPainter* painter = ShapePainter(false);
    if (!painter)
        return FALSE;
    QPainterPath path(QPointF(points[0].x, points[0].y));
    for (int i = 1; i + 2 < count; i += 3)
        path.cubicTo(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, points[i + 2].x,
                     points[i + 2].y);
    painter->drawPath(path);
    return TRUE;
}

COLORREF CDC::SetPixel(int x, int y, COLORREF colour)
{
    QPainter* painter = Painter();
    if (!painter)
        return colour;
    // Points come by the thousand: the painter's save and restore would cost more than the pixel.
    const QTransform mapping = painter->worldTransform();
    const QPointF at = mapping.map(QPointF(x, y));
    painter->resetTransform();
    painter->fillRect(QRect(qFloor(at.x()), qFloor(at.y()), 1, 1), ToQColor(colour));
    painter->setWorldTransform(mapping);
    return colour;
}

BOOL CDC::Rectangle(const CRect& rect)
{
    QPainter* painter = Painter();
    if (!painter)
        return FALSE;
    const QRect area = ToQRect(rect);
    const State::Attributes& a = m_pState->attributes;
    if (!a.brush.IsHollow())
        painter->fillRect(area, ToQColor(a.brush.GetColor()));
    if (a.pen.GetStyle() != PS_NULL && area.width() > 0 && area.height() > 0) {
        painter = ShapePainter(false);
        // The frame runs along the inside of the right and bottom edges.
        painter->drawRect(area.adjusted(0, 0, -1, -1));
    }
    return TRUE;
}

void CDC::FillRect(const CRect& rect, CBrush* brush)
{
    QPainter* painter = Painter();
    if (!painter || !brush || brush->IsHollow())
        return;
    painter->fillRect(ToQRect(rect), ToQColor(brush->GetColor()));
}

void CDC::FillSolidRect(const CRect& rect, COLORREF colour)
{
    SetBkColor(colour);
    if (QPainter* painter = Painter())
        painter->fillRect(ToQRect(rect), ToQColor(colour));
}

BOOL CDC::DrawState(CPoint point, CSize size, const QPixmap& picture)
{
    QPainter* painter = Painter();
    if (!painter || picture.isNull())
        return FALSE;
    painter->drawPixmap(ToQRect(CRect(point.x, point.y, point.x + size.cx, point.y + size.cy)), picture);
    return TRUE;
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF colour)
{
    FillSolidRect(CRect(x, y, x + cx, y + cy), colour);
}

void CDC::Draw3dRect(const CRect& rect, COLORREF topLeft, COLORREF bottomRight)
{
    const int x = rect.left;
    const int y = rect.top;
    const int cx = rect.Width();
    const int cy = rect.Height();
    FillSolidRect(x, y, cx - 1, 1, topLeft);
    FillSolidRect(x, y, 1, cy - 1, topLeft);
    FillSolidRect(x + cx - 1, y, 1, cy, bottomRight);
    FillSolidRect(x, y + cy - 1, cx, 1, bottomRight);
}

int CDC::DrawText(const CString& text, CRect* rect, UINT format)
{
    if (!rect)
        return 0;
    QString line = ToQString(text);
    int flags = (format & DT_CENTER) ? Qt::AlignHCenter : (format & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
    if (format & DT_SINGLELINE) {
        line.remove(QLatin1Char('\r'));
        line.replace(QLatin1Char('\n'), QLatin1Char(' '));
        flags |= Qt::TextSingleLine;
        flags |= (format & DT_VCENTER) ? Qt::AlignVCenter : (format & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop;
    } else {
        line.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        line.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        flags |= Qt::AlignTop;
        if (format & DT_WORDBREAK)
            flags |= Qt::TextWordWrap;
    }
    if (format & DT_EXPANDTABS)
        flags |= Qt::TextExpandTabs;
    if (format & DT_NOCLIP)
        flags |= Qt::TextDontClip;

    // Text is laid out in device pixels, so that a mapping with y up does not mirror it.
    const State::Attributes& a = m_pState->attributes;
    const QTransform transform = m_pState->Transform();
    const QRect area = transform.mapRect(ToQRect(*rect));
    const QFont font = DeviceFont();
    const QFontMetrics metrics(font);
    QRect bounds;
    if (format & DT_SINGLELINE) {
        // One line is as high as the font, as its extent says.
        bounds.setSize(QSize(metrics.horizontalAdvance(line), metrics.height()));
        const int x = (format & DT_CENTER) ? area.left() + (area.width() - bounds.width()) / 2
                      : (format & DT_RIGHT) ? area.right() + 1 - bounds.width()
                                            : area.left();
        const int y = (format & DT_VCENTER) ? area.top() + (area.height() - bounds.height()) / 2
                      : (format & DT_BOTTOM) ? area.bottom() + 1 - bounds.height()
                                             : area.top();
        bounds.moveTo(x, y);
    } else {
        bounds = metrics.boundingRect(area, flags, line);
    }
    const int deviceHeight = (format & (DT_VCENTER | DT_BOTTOM)) && (format & DT_SINGLELINE)
                                 ? bounds.bottom() + 1 - area.top()
                                 : bounds.height();
    const int height = qRound(deviceHeight / std::abs(transform.m22()));
    if (format & DT_CALCRECT) {
        rect->right = rect->left + qRound(bounds.width() / std::abs(transform.m11()));
        rect->bottom = rect->top + (transform.m22() < 0 ? -1 : 1) * qRound(bounds.height() / std::abs(transform.m22()));
        return qRound(bounds.height() / std::abs(transform.m22()));
    }
    QPainter* painter = Painter();
    if (!painter)
        return 0;
    painter->save();
    painter->resetTransform();
    if (a.backMode == OPAQUE) {
        const QRect back = (format & DT_NOCLIP) ? bounds : bounds.intersected(area);
        painter->fillRect(back, ToQColor(a.backColour));
    }
    painter->setFont(font);
    painter->setPen(ToQColor(a.textColour));
    painter->drawText(area, flags, line);
    painter->restore();
    return height;
}

BOOL CDC::TextOut(int x, int y, const CString& text)
{
    QPainter* painter = Painter();
    if (!painter)
        return FALSE;
    const State::Attributes& a = m_pState->attributes;
    const QFont font = DeviceFont();
    const int height = m_pState->deviceFontHeight;
    // Upright in device pixels, turned about the top-left corner; device y runs down, so the
    // page's counter-clockwise turn is a negative one here. A painter's save and restore would
    // cost a font lookup for every text of a drawing.
    const QTransform mapping = painter->worldTransform();
    const QPointF at = mapping.map(QPointF(x, y));
    // A text wholly outside the device or the clipping draws nothing; the toolkit would still
    // shape it and render its glyphs, at every new turn again. Turned any way, it keeps within
    // its length plus two characters of its corner (a text has no more characters than bytes).
    const double reach = (text.GetLength() + 2.0) * m_pState->deviceFontReach;
    const QRectF area = m_pState->attributes.clip ? QRectF(m_pState->attributes.clip->boundingRect())
                                                  : QRectF(m_pState->DeviceRect());
    if (!area.adjusted(-reach, -reach, reach, reach).contains(at))
        return TRUE;
    // Upright, it keeps well within a line's height above and below its line.
    if (a.escapement == 0 && (at.y() + 2 * height < area.top() || at.y() - height > area.bottom()))
        return TRUE;
    const QString line = ToQString(text);
    const QFontMetrics metrics(font);
    QTransform place = QTransform::fromTranslate(at.x(), at.y());
    if (a.escapement != 0)
        place.rotate(-a.escapement / 10.0);
    painter->setWorldTransform(place);
    if (a.backMode == OPAQUE)
        painter->fillRect(QRect(0, 0, metrics.horizontalAdvance(line), metrics.height()),
                          ToQColor(a.backColour));
    if (!m_pState->painterFontSet || font != m_pState->painterFont) {
        painter->setFont(font);
        m_pState->painterFont = font;
        m_pState->painterFontSet = true;
    }
    painter->setPen(ToQColor(a.textColour));
    m_pState->penSet = false;
    if (a.escapement != 0 && a.backMode == TRANSPARENT)
        DrawTurnedText(painter, place, line, metrics);
    else
        painter->drawText(QPoint(0, metrics.ascent()), line);
    painter->setWorldTransform(mapping);
    return TRUE;
}

void CDC::DrawTurnedText(QPainter* painter, const QTransform& place, const QString& line, const QFontMetrics& metrics)
{
    const QPoint baseline(0, metrics.ascent());
    auto* image = dynamic_cast<QImage*>(m_pState->device);
    const QRegion clip = m_pState->ClipRegion();
    const bool remembered = image && image->devicePixelRatio() == 1.0 &&
                            (image->format() == QImage::Format_RGB32 ||
                             image->format() == QImage::Format_ARGB32_Premultiplied) &&
                            clip.rectCount() == 1;
    // Everything the glyphs may touch, with a margin for their smoothing.
    const auto patchAt = [&](const QTransform& at) {
        return at.mapRect(QRectF(metrics.boundingRect(line)).translated(baseline)
                              .united(QRectF(0, 0, metrics.horizontalAdvance(line), metrics.height())))
            .toAlignedRect()
            .adjusted(-2, -2, 2, 2);
    };
    if (!remembered) {
        if (!(patchAt(place) & clip.boundingRect() & m_pState->DeviceRect()).isEmpty())
            painter->drawText(baseline, line);
        return;
    }
    // Half a pixel at most from where it was asked for, which no reader of the screen can see.
    const QPoint corner(qRound(place.dx()), qRound(place.dy()));
    const QTransform placed(place.m11(), place.m12(), place.m21(), place.m22(), corner.x(), corner.y());
    painter->setWorldTransform(placed);
    const TurnedTextPlace where{corner, clip.boundingRect() & m_pState->DeviceRect()};
    const TurnedTextKey key{line, painter->font(), m_pState->attributes.escapement,
                            ToQColor(m_pState->attributes.textColour).rgb(), image->format()};
    TurnedTextMemo& memo = TurnedTexts();
    {
        const std::shared_lock<std::shared_mutex> hold(TurnedTextsLock());
        if (memo.Replay(key, where, *image))
            return;
    }
    const QRect patch = patchAt(placed);
    const QRect shown = patch & where.area;
    // A text wholly outside the clipping is remembered too, as drawing nothing; its copy would be
    // of a null rectangle, which is the whole image.
    const QImage before = shown.isEmpty() ? QImage() : image->copy(shown);
    if (!shown.isEmpty())
        painter->drawText(baseline, line);
    QImage footprint(shown.size(), image->format());
    footprint.fill(Qt::black);
    if (!shown.isEmpty()) {
        QPainter ink(&footprint);
        ink.setWorldTransform(placed * QTransform::fromTranslate(-shown.left(), -shown.top()));
        ink.setFont(painter->font());
        ink.setPen(Qt::white);
        ink.drawText(baseline, line);
    }
    const std::lock_guard<std::shared_mutex> hold(TurnedTextsLock());
    memo.Remember(key, where, *image, patch, shown, before, footprint);
}

CSize CDC::GetTextExtent(const CString& text) const
{
    const QFontMetrics metrics(m_pState->attributes.font);
    return CSize(metrics.horizontalAdvance(ToQString(text)), metrics.height());
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int xSource, int ySource, DWORD rop)
{
    if (!source || rop != SRCCOPY || !source->m_pState->bitmap)
        return FALSE;
    // The source's painter must have finished before its picture is read.
    source->EndPainting();
    QPainter* painter = Painter();
    if (!painter)
        return FALSE;
    CRect target(x, y, x + width, y + height);
    CRect from(xSource, ySource, xSource + width, ySource + height);
    LPtoDP(&target);
    source->LPtoDP(&from);
    painter->save();
    painter->resetTransform();
    painter->drawImage(ToQRect(target), source->m_pState->bitmap->Image(), ToQRect(from));
    painter->restore();
    return TRUE;
}

std::vector<std::unique_ptr<CDC>> CDC::CreateBandContexts(int count)
{
    std::vector<std::unique_ptr<CDC>> bands;
    auto* image = dynamic_cast<QImage*>(m_pState->device);
    if (!image || image->isNull() || m_bPrinting || count < 1)
        return bands;
    uchar* bits = image->bits();
    const QRegion clip = m_pState->ClipRegion();
    for (int i = 0; i < count; ++i) {
        auto band = std::make_unique<CDC>();
        State& s = *band->m_pState;
        s.bandImage = std::make_unique<QImage>(bits, image->width(), image->height(), image->bytesPerLine(),
                                               image->format());
        s.bandImage->setDotsPerMeterX(image->dotsPerMeterX());
        s.bandImage->setDotsPerMeterY(image->dotsPerMeterY());
        s.bandImage->setDevicePixelRatio(image->devicePixelRatio());
        s.device = s.bandImage.get();
        s.referenceDevice = m_pState->referenceDevice;
        s.attributes = m_pState->attributes;
        s.position = m_pState->position;
        const int top = image->height() * i / count;
        const int bottom = image->height() * (i + 1) / count;
        s.attributes.clip = clip.intersected(QRect(0, top, image->width(), bottom - top));
        bands.push_back(std::move(band));
    }
    return bands;
}

CPaintDC::CPaintDC(QWidget* window) : CDC(ClientAreaOf(window)) {}
