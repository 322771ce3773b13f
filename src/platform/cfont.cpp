#include "platform/cfont.h"

#include "platform/codepage.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cstdlib>

namespace {

// Faces the system names, with the installed faces that stand in for them.
void RegisterFaceSubstitutes()
{
    static const bool registered = [] {
        const QStringList cjk = {QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC"),
                                 QStringLiteral("Noto Sans CJK SC"),
                                 QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("AR PL UMing CN")};
        QFont::insertSubstitutions(QStringLiteral("宋体"), cjk);
        QFont::insertSubstitutions(QStringLiteral("SimSun"), cjk.mid(1));
        return true;
    }();
    (void)registered;
}

} // namespace

int ScreenDotsPerInchY()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 96;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? static_cast<int>(screen->logicalDotsPerInchY()) : 96;
}

BOOL CFont::CreatePointFont(int pointSize, LPCTSTR faceName)
{
    LOGFONT logFont;
    logFont.lfHeight = -(ScreenDotsPerInchY() * pointSize / 720);
    logFont.lfWeight = FW_NORMAL;
    logFont.lfFaceName = faceName;
    return CreateFontIndirect(logFont);
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight,
                       BYTE italic, BYTE underline, BYTE strikeOut, BYTE charSet, LPCTSTR faceName)
{
    LOGFONT logFont;
    logFont.lfHeight = height;
    logFont.lfWidth = width;
    logFont.lfEscapement = escapement;
    logFont.lfOrientation = orientation;
    logFont.lfWeight = weight;
    logFont.lfItalic = italic;
    logFont.lfUnderline = underline;
    logFont.lfStrikeOut = strikeOut;
    logFont.lfCharSet = charSet;
    logFont.lfFaceName = faceName;
    return CreateFontIndirect(logFont);
}

BOOL CFont::CreateFontIndirect(const LOGFONT& logFont)
{
    // The class library refuses to create over a font it still holds.
    if (m_bCreated)
        return FALSE;
    m_logFont = logFont;
    m_bCreated = true;
    return TRUE;
}

BOOL CFont::DeleteObject()
{
    if (!m_bCreated)
        return FALSE;
    m_bCreated = false;
    m_logFont = LOGFONT();
    return TRUE;
}

BOOL CFont::GetLogFont(LOGFONT* logFont) const
{
    if (!m_bCreated || !logFont)
        return FALSE;
    *logFont = m_logFont;
    return TRUE;
}

QFont CFont::ToQFont() const
{
    QFont font;
    if (!m_bCreated)
        return font;
    RegisterFaceSubstitutes();
    if (!m_logFont.lfFaceName.IsEmpty())
        font.setFamily(ToQString(m_logFont.lfFaceName));
    const int height = std::abs(static_cast<int>(m_logFont.lfHeight));
    if (height > 0)
        font.setPixelSize(height);
    if (m_logFont.lfWeight > 0)
        // Qt's weights are the same 1 to 1000 scale.
        font.setWeight(static_cast<QFont::Weight>(qBound(1, static_cast<int>(m_logFont.lfWeight), 1000)));
    font.setItalic(m_logFont.lfItalic != 0);
    font.setUnderline(m_logFont.lfUnderline != 0);
    font.setStrikeOut(m_logFont.lfStrikeOut != 0);
    return font;
}

BOOL GetWindowFont(const QWidget* window, LOGFONT* logFont)
{
    if (!window || !logFont || !window->testAttribute(Qt::WA_SetFont))
        return FALSE;
    const QFont font = window->font();
    const int pixels = font.pixelSize() > 0
                           ? font.pixelSize()
                           : qRound(font.pointSizeF() * ScreenDotsPerInchY() / 72.0);
    *logFont = LOGFONT();
    logFont->lfHeight = -pixels;
    logFont->lfWeight = font.weight();
    logFont->lfItalic = font.italic() ? 1 : 0;
    logFont->lfUnderline = font.underline() ? 1 : 0;
    logFont->lfStrikeOut = font.strikeOut() ? 1 : 0;
    logFont->lfFaceName = FromQString(font.family());
    return TRUE;
}

void SetWindowFont(QWidget* window, const CFont* font)
{
    if (!window)
        return;
    if (font && font->GetSafeHandle()) {
        window->setFont(font->ToQFont());
        return;
    }
    window->setFont(QFont());
    window->setAttribute(Qt::WA_SetFont, false);
}
