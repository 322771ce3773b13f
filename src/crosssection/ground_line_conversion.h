#pragma once
// Rewrites the point texts of a ground-line or construction-line row from one ground-line format
// into another. A side text is its points joined by "|", a point its offset and height (or X, Y
// and height) joined by ";".

#include "platform/cstring.h"

class CPmZdView;

// Offset types: 0 from the centre stake, 1 from the previous point, 2 by plane coordinates.
// Height types: 0 to the centre elevation, 1 to the previous point, 2 absolute.
struct CGroundLineFormat {
    int offsetType = 0;
    int heightType = 2;
};

class CGroundLineConverter {
public:
    // The plan places stations when either format works with coordinates; offsets and heights
    // are written with its distance rounding, coordinates with its coordinate rounding.
    CGroundLineConverter(CPmZdView* plan, CGroundLineFormat source, CGroundLineFormat target);

    // Converts one row, numbered from 1 in the messages. On success the sides hold their new
    // texts and the result is empty; otherwise the message, and both sides are left as they were.
    CString ConvertRow(int number, const CString& station, const CString& centreElevation,
                       CString& left, CString& right) const;

private:
    struct Centre {
        double x = 0.0;
        double y = 0.0;
        double azimuth = 0.0;
        double z = 0.0;
    };

    // The side's new text, or the message.
    bool ConvertSide(int number, bool leftSide, const Centre& centre, CString& text,
                     CString& message) const;

    CPmZdView* m_plan;
    CGroundLineFormat m_source;
    CGroundLineFormat m_target;
    int m_distanceDecimals;
    int m_coordDecimals;
};
