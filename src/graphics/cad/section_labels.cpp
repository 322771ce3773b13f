/*
 * Turns a segment's run and rise into its slope label; the signs are dropped, so 3 over -2 gives
 * "1:1.5".
 */
#include "graphics/cad/section_labels.h"

#include "geometry/number_text.h"

#include <cmath>
#include <limits>

CString SectionSlopeText(double dx, double dy, double threshold, int flatOption, int slopeDecimals)
{
    if (std::fabs(dx) < 1e-6)
        return std::fabs(dy) < 1e-6 ? CString() : CString("1:0");
    // Infinity for a level segment avoids dividing by zero and later yields "0%".
    const double m = dy == 0.0 ? std::numeric_limits<double>::infinity() : std::fabs(dx / dy);
    if (m <= threshold)
        return "1:" + FormatDouble(m, -slopeDecimals);
    if (flatOption == FLAT_SLOPE_SKIP)
        return CString();
    return FormatDouble(100.0 / m, -slopeDecimals) + "%";
}
