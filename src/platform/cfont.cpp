#include "platform/cfont.h"

#include "platform/codepage.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cstdlib>

namespace {

// Faces that set Chinese in its simplified forms, the first one installed taken. WenQuanYi Micro
// Hei leads because a PDF's text of it maps back to the characters printed: with the Noto faces
// the PDF writer names some ideographs by their Kangxi radicals and drops digits from their Latin,
// so a search of the printed file fails.
QStringList SimplifiedChineseFaces()
{
    return {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Serif CJK SC"),
            QStringLiteral("Noto Sans CJK SC"), QStringLiteral("AR PL UMing CN")};
}

// The installed face the application's font resolves to: a generic name such as "Sans Serif"
// in a list of faces would not be looked up.
QString SystemFace()
{
    static const QString face = QFontInfo(QFont()).family();
    return face;
}

// Faces the system names, with the installed faces that stand in for them.
void RegisterFaceSubstitutes()
{
    static const bool registered = [] {
        QFont::insertSubstitutions(QStringLiteral("宋体"),
                                   QStringList{QStringLiteral("SimSun")} + SimplifiedChineseFaces());
        QFont::insertSubstitutions(QStringLiteral("SimSun"), SimplifiedChineseFaces());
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
    else
        // The system's own face, its Chinese in a Simplified Chinese face: the toolkit's fallback
        // for the ideographs would take whichever CJK face it finds first.
        font.setFamilies(QStringList{SystemFace()} + SimplifiedChineseFaces());
    const int height = std::abs(static_cast<int>(m_logFont.lfHeight));
    if (height > 0) {
        font.setPixelSize(height);
        // A width asks for a character cell of that many pixels: half an ideograph, which is as
        // wide as the face's em.
        if (m_logFont.lfWidth > 0)
            font.setStretch(qBound(1, qRound(200.0 * m_logFont.lfWidth / height), 4000));
    }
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
