#pragma once
// The drawing objects a device context selects: pens, brushes and off-screen bitmaps, with the
// stock objects and the fixed system colours. Like fonts they hold plain attributes; the
// device context turns them into Qt pens and brushes where it draws.

#include "platform/colorref.h"
#include "platform/types.h"

#include <QColor>
#include <QImage>

class CDC;

// The one place a colour of the system's code becomes a Qt colour.
inline QColor ToQColor(COLORREF colour)
{
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

// The base of every object a device context can select.
class CGdiObject {
public:
    virtual ~CGdiObject() = default;
};

inline constexpr int PS_SOLID = 0;
inline constexpr int PS_DASH = 1;
inline constexpr int PS_DOT = 2;
inline constexpr int PS_DASHDOT = 3;
inline constexpr int PS_DASHDOTDOT = 4;
inline constexpr int PS_NULL = 5;

class CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int style, int width, COLORREF colour) { CreatePen(style, width, colour); }

    // Width 0 is one device pixel whatever the mapping; any other width is in logical units.
    BOOL CreatePen(int style, int width, COLORREF colour);
    BOOL DeleteObject();
    bool GetSafeHandle() const { return m_bCreated; }

    int GetStyle() const { return m_nStyle; }
    int GetWidth() const { return m_nWidth; }
    COLORREF GetColor() const { return m_crColor; }

private:
    bool m_bCreated = false;
    int m_nStyle = PS_SOLID;
    int m_nWidth = 0;
    COLORREF m_crColor = 0;
};

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF colour) { CreateSolidBrush(colour); }

    BOOL CreateSolidBrush(COLORREF colour);
    // A brush that paints nothing (the hollow stock brush).
    BOOL CreateHollowBrush();
    BOOL DeleteObject();
    bool GetSafeHandle() const { return m_bCreated; }

    bool IsHollow() const { return m_bHollow; }
    COLORREF GetColor() const { return m_crColor; }

private:
    bool m_bCreated = false;
    bool m_bHollow = false;
    COLORREF m_crColor = 0;
};

// A device-dependent bitmap: an image of the target's pixel format, its pixels undefined until
// drawn (black here).
class CBitmap : public CGdiObject {
public:
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    BOOL DeleteObject();
    bool GetSafeHandle() const { return !m_image.isNull(); }

    QImage& Image() { return m_image; }
    const QImage& Image() const { return m_image; }

private:
    QImage m_image;
};

// Stock objects.
inline constexpr int WHITE_BRUSH = 0;
inline constexpr int LTGRAY_BRUSH = 1;
inline constexpr int GRAY_BRUSH = 2;
inline constexpr int DKGRAY_BRUSH = 3;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int HOLLOW_BRUSH = NULL_BRUSH;
inline constexpr int WHITE_PEN = 6;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;

// The stock pen or brush of that index, null for any other index.
CGdiObject* GetStockObject(int index);

// System colours. They are fixed here: the program paints the same on every desktop.
inline constexpr int COLOR_BTNFACE = 15;
inline constexpr int COLOR_3DFACE = COLOR_BTNFACE;
inline constexpr int COLOR_BTNHIGHLIGHT = 20;
inline constexpr int COLOR_3DHILIGHT = COLOR_BTNHIGHLIGHT;
inline constexpr int COLOR_3DDKSHADOW = 21;
inline constexpr int COLOR_3DLIGHT = 22;

// The colour of a system colour index; 0 (black) for an index without one.
COLORREF GetSysColor(int index);
