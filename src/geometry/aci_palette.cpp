/*
 * Looks colours up in a table of 256 entries that is computed on the first call and only read
 * afterwards. Indexes 0 to 9 and the greys from 250 are fixed; those between are converted from
 * hue, saturation and value.
 */
#include "geometry/aci_palette.h"

#include <array>
#include <cmath>

namespace {

// 255 * channel, rounded to the nearest integer with halves to even.
int ChannelByte(double channel)
{
    const double scaled = 255.0 * channel;
    const double below = std::floor(scaled);
    const double fraction = scaled - below;
    int result = static_cast<int>(below);
    // 127.5 becomes 128 because 127 is odd, while 76.5 stays 76.
    if (fraction > 0.5 || (fraction == 0.5 && result % 2 != 0))
        ++result;
    return result;
}

COLORREF HsvColour(double hueDegrees, double saturation, double value)
{
    const double chroma = value * saturation;
    const double sector = hueDegrees / 60.0;
    // The middle channel rises and falls within each pair of 60 degree sectors: hue 30 gives
    // sector 0.5 and x of half the chroma. The hue must lie in 0 up to 360, as the last case takes
    // whatever is left.
    const double x = chroma * (1.0 - std::fabs(std::fmod(sector, 2.0) - 1.0));
    const double m = value - chroma;
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    switch (static_cast<int>(sector)) {
    case 0: r = chroma; g = x; break;
    case 1: r = x; g = chroma; break;
    case 2: g = chroma; b = x; break;
    case 3: g = x; b = chroma; break;
    case 4: r = x; b = chroma; break;
    default: r = chroma; b = x; break;
    }
    return RGB(ChannelByte(r + m), ChannelByte(g + m), ChannelByte(b + m));
}

std::array<COLORREF, 256> BuildPalette()
{
    std::array<COLORREF, 256> palette{};
    palette[0] = RGB(255, 255, 255);
    palette[1] = RGB(255, 0, 0);
    palette[2] = RGB(255, 255, 0);
    palette[3] = RGB(0, 255, 0);
    palette[4] = RGB(0, 255, 255);
    palette[5] = RGB(0, 0, 255);
    palette[6] = RGB(255, 0, 255);
    palette[7] = RGB(0, 0, 0);
    palette[8] = RGB(128, 128, 128);
    palette[9] = RGB(192, 192, 192);
    // Ten shades of each of 24 hues, 15 degrees apart: five values, each full and half saturated.
    const double values[5] = {1.0, 0.65, 0.5, 0.3, 0.15};
    for (int i = 10; i < 250; ++i) {
        const int k = i - 10;
        const int j = k % 10;
        // Integer division keeps one hue for ten indexes. Index 13 has k 3 and j 3, so hue 0, half
        // saturation and value 0.65, which gives RGB(166, 83, 83).
        palette[i] = HsvColour(15.0 * (k / 10), j % 2 == 0 ? 1.0 : 0.5, values[j / 2]);
    }
    const int greys[6] = {84, 118, 152, 187, 221, 255};
    for (int i = 0; i < 6; ++i)
        palette[250 + i] = RGB(greys[i], greys[i], greys[i]);
    return palette;
}

} // namespace

COLORREF AciToRgb(int index)
{
    static const std::array<COLORREF, 256> palette = BuildPalette();
    if (index < 0 || index > 255)
        return palette[0];
    return palette[index];
}
