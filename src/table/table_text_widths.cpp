/*
 * Measures a text by adding up per-character advances taken once from the font, and empties the
 * stored column extents.
 */
#include "table/table_text_widths.h"

#include <QFontMetricsF>

#include <cmath>
#include <string_view>

CTableTextWidths::CTableTextWidths(const QFont& font)
{
    const QFontMetricsF metrics(font);
    for (int ch = 0; ch < 128; ++ch)
        m_narrow[ch] = static_cast<int>(std::ceil(metrics.horizontalAdvance(QChar(ch)) * 64.0));
    m_wide = static_cast<int>(std::ceil(metrics.horizontalAdvance(QChar(0x4E2D)) * 64.0));
}

int CTableTextWidths::Of(const CString& text) const
{
    const std::string_view s = text.view();
    int width = 0;
    for (size_t i = 0; i < s.size();) {
        const auto byte = static_cast<unsigned char>(s[i]);
        if (byte < 0x80) {
            width += m_narrow[byte];
            ++i;
        } else {
            width += m_wide;
            // Steps over the whole character, since a later byte of it may lie below 0x80 and
            // would be counted as ASCII.
            i += CharacterLengthAt(s, i);
        }
    }
    // Rounds up once at the end: 65 sixty-fourths become 2 pixels.
    return (width + 63) / 64;
}

void CColumnTextExtents::Forget()
{
    // A stride of 0 matches no table, so the next Measure starts anew.
    m_stride = 0;
    m_widths.reset();
    m_bands.clear();
    m_dirty.clear();
    m_widest.clear();
}
