/*
 * Turns a polyline into design-line text, one group per step joined by '|', in the ratio or
 * percent form ParseDesignSteps reads back.
 */
#include "crosssection/hdm.h"

#include "geometry/data_unit.h"
#include "geometry/number_text.h"

#include <cmath>

CString CHdm::FormatDesignLineText(CString& text, const CArray<CDataUnit>& points, CString label)
{
    text.Empty();
    for (int i = 1; i < points.GetSize(); ++i) {
        const double dx = points[i].x - points[i - 1].x;
        const double dy = points[i].y - points[i - 1].y;
        CString piece;
        // From a 10% grade up, the run per unit of height, then the height: (3, -2) gives 1.5 and
        // -2; flatter, (2, -0.04) gives -2% and 2.
        if (std::fabs(dx) >= 0.0001 && std::fabs(dy) >= 0.1 * std::fabs(dx))
            piece = FormatDouble(dx / std::fabs(dy), -4) + ";" + FormatDouble(dy, -4);
        else if (std::fabs(dx) >= 0.0001)
            piece = FormatDouble(dy * 100.0 / std::fabs(dx), -2) + "%;" + FormatDouble(dx, -4);
        else if (std::fabs(dy) > 0.0001)
            piece = "0;" + FormatDouble(dy, -4);
        else
            continue;
        // The label names the component that starts with the first step.
        if (text.IsEmpty()) {
            text = piece;
            // Coincident leading points write nothing, so the label waits for the first step
            // written.
            if (!label.IsEmpty())
                text += ";" + label;
        } else {
            text += "|" + piece;
        }
    }
    return text;
}
