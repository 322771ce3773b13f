/*
 * Fills and clears the attribute records behind pens, brushes and bitmaps, and hands out the stock
 * objects and system colours. An object goes from empty to created and back: a create call on one
 * already created returns FALSE and changes nothing, so DeleteObject must come first.
 */
#include "platform/gdi_objects.h"

#include "platform/cdc.h"

BOOL CPen::CreatePen(int style, int width, COLORREF colour)
{
    // The class library refuses to create over an object it still holds.
    if (m_bCreated)
        return FALSE;
    m_bCreated = true;
    m_nStyle = style;
    // A negative width becomes 0, the one-pixel pen.
    m_nWidth = width < 0 ? 0 : width;
    m_crColor = colour;
    return TRUE;
}

BOOL CPen::DeleteObject()
{
    if (!m_bCreated)
        return FALSE;
    *this = CPen();
    return TRUE;
}

BOOL CBrush::CreateSolidBrush(COLORREF colour)
{
    if (m_bCreated)
        return FALSE;
    m_bCreated = true;
    m_crColor = colour;
    return TRUE;
}

BOOL CBrush::CreateHollowBrush()
{
    if (m_bCreated)
        return FALSE;
    m_bCreated = true;
    m_bHollow = true;
    return TRUE;
}

BOOL CBrush::DeleteObject()
{
    // Resetting the whole object also clears m_bHollow; CreateSolidBrush doesn't touch that flag,
    // so a solid brush created next would otherwise still count as hollow.
    if (!m_bCreated)
        return FALSE;
    *this = CBrush();
    return TRUE;
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height)
{
    // dc is only tested for null; the format is RGB32 for any device context.
    if (!m_image.isNull() || !dc || width <= 0 || height <= 0)
        return FALSE;
    m_image = QImage(width, height, QImage::Format_RGB32);
    m_image.fill(Qt::black);
    return TRUE;
}

BOOL CBitmap::DeleteObject()
{
    if (m_image.isNull())
        return FALSE;
    m_image = QImage();
    return TRUE;
}

// The objects are built on the first call and shared by all callers, who get a pointer to the one
// instance and don't own it. Calling DeleteObject on it would empty it for everyone.
CGdiObject* GetStockObject(int index)
{
    static CBrush white(RGB(255, 255, 255));
    static CBrush lightGrey(RGB(192, 192, 192));
    static CBrush grey(RGB(128, 128, 128));
    static CBrush darkGrey(RGB(64, 64, 64));
    static CBrush black(RGB(0, 0, 0));
    // No constructor makes a hollow brush, hence the lambda.
    static CBrush hollow = [] {
        CBrush brush;
        brush.CreateHollowBrush();
        return brush;
    }();
    static CPen whitePen(PS_SOLID, 0, RGB(255, 255, 255));
    static CPen blackPen(PS_SOLID, 0, RGB(0, 0, 0));
    static CPen nullPen(PS_NULL, 0, RGB(0, 0, 0));
    switch (index) {
    case WHITE_BRUSH:
        return &white;
    case LTGRAY_BRUSH:
        return &lightGrey;
    case GRAY_BRUSH:
        return &grey;
    case DKGRAY_BRUSH:
        return &darkGrey;
    case BLACK_BRUSH:
        return &black;
    case NULL_BRUSH:
        return &hollow;
    case WHITE_PEN:
        return &whitePen;
    case BLACK_PEN:
        return &blackPen;
    case NULL_PEN:
        return &nullPen;
    default:
        return nullptr;
    }
}

COLORREF GetSysColor(int index)
{
    switch (index) {
    case COLOR_BTNFACE:
        return RGB(240, 240, 240);
    case COLOR_3DHILIGHT:
        return RGB(255, 255, 255);
    case COLOR_3DDKSHADOW:
        return RGB(105, 105, 105);
    case COLOR_3DLIGHT:
        return RGB(227, 227, 227);
    default:
        return 0;
    }
}
