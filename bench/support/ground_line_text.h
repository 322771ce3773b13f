#pragma once
// One side's ground line of stake i as the cross-section benchmarks type it: 20 points, offsets
// rising outward, elevations absolute.

#include "geometry/number_text.h"
#include "platform/cstring.h"

constexpr int kGroundLinePointsPerSide = 20;

inline CString GroundLineText(int i)
{
    CString text;
    for (int k = 1; k <= kGroundLinePointsPerSide; ++k) {
        if (k > 1)
            text += "|";
        text += FormatDouble(k * 1.75 + (i % 7) * 0.013, -3) + ";" + FormatDouble(1234.5 + (k * i % 13) * 0.11, -3);
    }
    return text;
}
