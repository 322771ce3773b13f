#pragma once
// A device context in the class library's manner, drawing through a QPainter on a window, an
// off-screen image or a printer page. It keeps the selected pen, brush and font, the text colours
// and background mode, the mapping (logical units to device pixels) and the clipping in device
// pixels, and applies them to the painter where it draws. Coordinates given to it are logical;
// edges follow the class library: a rectangle's right and bottom lie outside it, and a line
// leaves out its end point.

#include "platform/cfont.h"
#include "platform/cstring.h"
#include "platform/gdi_objects.h"
#include "platform/geometry_types.h"
#include "platform/types.h"

#include <memory>
#include <vector>

class QFont;
class QFontMetrics;
class QString;
class QTransform;

class QPaintDevice;
class QPainter;
class QPixmap;
class QWidget;

inline constexpr int MM_TEXT = 1;
// A printer's page in 0.1 mm with y up.
inline constexpr int MM_LOMETRIC = 2;
inline constexpr int MM_ANISOTROPIC = 8;

inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

inline constexpr UINT DT_TOP = 0x0000;
inline constexpr UINT DT_LEFT = 0x0000;
inline constexpr UINT DT_CENTER = 0x0001;
inline constexpr UINT DT_RIGHT = 0x0002;
inline constexpr UINT DT_VCENTER = 0x0004;
inline constexpr UINT DT_BOTTOM = 0x0008;
inline constexpr UINT DT_WORDBREAK = 0x0010;
inline constexpr UINT DT_SINGLELINE = 0x0020;
inline constexpr UINT DT_EXPANDTABS = 0x0040;
inline constexpr UINT DT_NOCLIP = 0x0100;
inline constexpr UINT DT_CALCRECT = 0x0400;
inline constexpr UINT DT_NOPREFIX = 0x0800;

// Device capabilities.
inline constexpr int HORZSIZE = 4;
inline constexpr int VERTSIZE = 6;
inline constexpr int HORZRES = 8;
inline constexpr int VERTRES = 10;
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;
inline constexpr int PHYSICALWIDTH = 110;
inline constexpr int PHYSICALHEIGHT = 111;
inline constexpr int PHYSICALOFFSETX = 112;
inline constexpr int PHYSICALOFFSETY = 113;

inline constexpr DWORD SRCCOPY = 0x00CC0020;

// Region kinds the clipping calls return.
inline constexpr int NULLREGION = 1;
inline constexpr int SIMPLEREGION = 2;
inline constexpr int COMPLEXREGION = 3;

class CDC {
public:
    // No device yet: CreateCompatibleDC makes it a memory context.
    CDC();
    // Draws on device; a printer page is drawn with printing set.
    explicit CDC(QPaintDevice* device, BOOL printing = FALSE);
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // A memory context for images like the target's; it draws once a bitmap is selected.
    BOOL CreateCompatibleDC(CDC* target);
    BOOL DeleteDC();

    BOOL IsPrinting() const { return m_bPrinting; }
    // Begins drawing on the device, so that a printer page with nothing drawn on it is still a page.
    BOOL StartPage();
    int GetDeviceCaps(int index) const;

    // Selecting returns what was selected before, for selecting it again.
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);
    CGdiObject* SelectObject(CGdiObject* object);
    CGdiObject* SelectStockObject(int index);
    // Saves the selected objects, colours, mapping and clipping; returns the level saved (from 1).
    int SaveDC();
    // A negative level restores the last one saved.
    BOOL RestoreDC(int savedLevel);

    COLORREF SetTextColor(COLORREF colour);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF colour);
    COLORREF GetBkColor() const;
    int SetBkMode(int mode);
    int GetBkMode() const;

    // Mapping: device = viewport origin + (logical - window origin) × viewport extent / window
    // extent. Extents are set only in MM_ANISOTROPIC; MM_TEXT maps one to one, MM_LOMETRIC fixes
    // them from the device's resolution.
    int SetMapMode(int mode);
    int GetMapMode() const;
    CPoint SetWindowOrg(int x, int y);
    CPoint GetWindowOrg() const;
    CPoint SetViewportOrg(int x, int y);
    CPoint GetViewportOrg() const;
    CSize SetWindowExt(int cx, int cy);
    CSize GetWindowExt() const;
    CSize SetViewportExt(int cx, int cy);
    CSize GetViewportExt() const;
    void LPtoDP(CPoint* points, int count = 1) const;
    void LPtoDP(CRect* rect) const;
    void DPtoLP(CPoint* points, int count = 1) const;
    void DPtoLP(CRect* rect) const;

    // Clipping rectangles are logical; they are kept in device pixels, as the class library does.
    int IntersectClipRect(const CRect& rect);
    int ExcludeClipRect(const CRect& rect);
    // The smallest logical rectangle around what may be drawn.
    int GetClipBox(CRect* rect) const;

    CPen* GetCurrentPen() const;
    CFont* GetCurrentFont() const;

    // The drawing calls are virtual, so that a context may record what is drawn instead.
    virtual CPoint MoveTo(int x, int y);
    CPoint MoveTo(const CPoint& point) { return MoveTo(point.x, point.y); }
    virtual BOOL LineTo(int x, int y);
    BOOL LineTo(const CPoint& point) { return LineTo(point.x, point.y); }
    CPoint GetCurrentPosition() const;
    virtual BOOL Polyline(const CPoint* points, int count);
    // Several polylines in one call, counts[i] points each, with the same pen.
    virtual BOOL PolyPolyline(const CPoint* points, const DWORD* counts, int polylines);
    // Outlined with the pen and filled with the brush.
    virtual BOOL Polygon(const CPoint* points, int count);
    // The ellipse inside the rectangle, outlined with the pen and filled with the brush.
    virtual BOOL Ellipse(int x1, int y1, int x2, int y2);
    // Cubic Bezier arcs: a start point, then three points for each arc.
    virtual BOOL PolyBezier(const CPoint* points, int count);
    // One device pixel at the logical point.
    virtual COLORREF SetPixel(int x, int y, COLORREF colour);
    BOOL Rectangle(const CRect& rect);
    void FillRect(const CRect& rect, CBrush* brush);
    // Like the class library, leaves colour as the background colour.
    void FillSolidRect(const CRect& rect, COLORREF colour);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF colour);
    // A one-pixel frame: top and left edges in topLeft, right and bottom edges in bottomRight.
    void Draw3dRect(const CRect& rect, COLORREF topLeft, COLORREF bottomRight);

    // Writes text into rect by the DT_ format; with DT_CALCRECT it only sizes rect to the text.
    // Returns the height of the text.
    // Text is upright on the page whatever direction the mapping gives the y axis.
    virtual int DrawText(const CString& text, CRect* rect, UINT format);
    // Writes text with its top-left corner at (x, y), turned about it by the font's escapement.
    virtual BOOL TextOut(int x, int y, const CString& text);
    CSize GetTextExtent(const CString& text) const;

    // Draws a picture (an icon) into the logical rectangle of size at point.
    BOOL DrawState(CPoint point, CSize size, const QPixmap& picture);

    // Copies a block of the source's picture onto this context, logical positions on both sides.
    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int xSource, int ySource, DWORD rop);

    // Contexts drawing on this one's image, each clipped to one of count bands of rows (top to
    // bottom), with its mapping, selected objects, colours and clipping, so that the bands of a
    // picture can be drawn at once on several threads. Each sees the whole image as its device,
    // so that the toolkit clips lines at the same edges and draws the same pixels as this context
    // would. None when the device is no image or a printer.
    std::vector<std::unique_ptr<CDC>> CreateBandContexts(int count);

protected:
    struct State;
    // A context whose drawing goes through another's state (a printing memory context).
    void ShareState(CDC* other);
    void ForgetSharedState();

    BOOL m_bPrinting = FALSE;

private:
    QPainter* Painter();
    // The painter with the selected pen and the brush set, for outlines and shapes.
    QPainter* ShapePainter(bool withBrush);
    // The selected font at its device size.
    QFont DeviceFont() const;
    void EndPainting();
    // Draws text turned by place through the memo of turned texts where the device is an image.
    void DrawTurnedText(QPainter* painter, const QTransform& place, const QString& line, const QFontMetrics& metrics);

    std::unique_ptr<State> m_ownState;
    State* m_pState;
};

// The device context of a paint handler: it draws on the window's client area (for a scrolling
// window, its viewport). Made only while the window paints.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(QWidget* window);
};
