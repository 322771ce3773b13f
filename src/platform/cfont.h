#pragma once
// A font as the class library describes one: a logical font (height in pixels, negative for the
// character height and positive for the cell height, weight, face name) that becomes a QFont where
// text is drawn. It holds no Qt object, so a process-wide font may outlive the application object.
// The face "宋体" (SimSun) maps to an installed CJK face when SimSun itself is missing; an empty
// face is the system's, with its Chinese in a Simplified Chinese face. A width narrows or widens
// the face to character cells of that width.

#include "platform/cstring.h"
#include "platform/gdi_objects.h"
#include "platform/types.h"

#include <QFont>

class QWidget;

inline constexpr int FW_DONTCARE = 0;
inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_BOLD = 700;
inline constexpr int FW_HEAVY = 900;
inline constexpr BYTE DEFAULT_CHARSET = 1;
inline constexpr BYTE GB2312_CHARSET = 134;

struct LOGFONT {
    LONG lfHeight = 0;
    LONG lfWidth = 0;
    LONG lfEscapement = 0;
    LONG lfOrientation = 0;
    LONG lfWeight = FW_DONTCARE;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = DEFAULT_CHARSET;
    CString lfFaceName;
};

// Vertical dots per inch of the screen: 96 without a screen.
int ScreenDotsPerInchY();

class CFont : public CGdiObject {
public:
    CFont() = default;

    // A font of pointSize tenths of a point for the screen: its height is the character height
    // dpi × pointSize / 720 pixels, truncated.
    BOOL CreatePointFont(int pointSize, LPCTSTR faceName);
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                    BYTE underline, BYTE strikeOut, BYTE charSet, LPCTSTR faceName);
    BOOL CreateFontIndirect(const LOGFONT& logFont);
    // Drops the font; FALSE when none was held.
    BOOL DeleteObject();

    // True while a font is held.
    bool GetSafeHandle() const { return m_bCreated; }
    BOOL GetLogFont(LOGFONT* logFont) const;

    // The font for drawing; the application font when none is held.
    QFont ToQFont() const;

private:
    bool m_bCreated = false;
    LOGFONT m_logFont;
};

// The font a window was given (the answer to WM_GETFONT): FALSE when none was set on it, so that
// it draws with the system font.
BOOL GetWindowFont(const QWidget* window, LOGFONT* logFont);
// Gives a window a font (WM_SETFONT); a null font gives it the system font again.
void SetWindowFont(QWidget* window, const CFont* font);
