#pragma once
// The texts of the cross-section labels drawn into CAD.

#include "platform/cstring.h"

// Choices of what a slope flatter than 1:N gets.
enum { FLAT_SLOPE_SKIP = 0, FLAT_SLOPE_AS_CROSSFALL = 1 };

// The label of a segment that rises dy over dx: "1:0" when vertical, the crossfall in percent
// when flatter than 1:threshold (or nothing with FLAT_SLOPE_SKIP), else "1:m"; numbers at most
// slopeDecimals decimals. Empty when the two ends lie within 1e-6 of each other or nothing is
// labelled.
CString SectionSlopeText(double dx, double dy, double threshold, int flatOption, int slopeDecimals);

// The width a text takes in a cross-section label: 0.7 text heights a byte.
inline double SectionTextWidth(const CString& text, double height)
{
    return text.GetLength() * 0.7 * height;
}
