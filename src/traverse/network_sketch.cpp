// The two drawings of a computed network: the traverse sketch, whose lines show which legs carry
// observed angles and sides, with the error ellipses of a rigorous adjustment; and the point plot,
// every point labelled with its height.

#include "traverse/dx_model.h"

#include "geometry/number_text.h"
#include "model/drawing_builder.h"

namespace {

const char* const kAngleLayer = "角度";
const char* const kSideLayer = "边长";

// Two halves through the midpoint, so that each half tells its own end's observations.
void AddHalves(CDrawingBuilder& drawing, double x1, double y1, double x2, double y2)
{
    const double mx = (x1 + x2) / 2.0;
    const double my = (y1 + y2) / 2.0;
    drawing.AddLine(kAngleLayer, x1, y1, mx, my);
    drawing.AddLine(kAngleLayer, mx, my, x2, y2);
}

} // namespace

void CDxModel::DrawNetworkSketch(CDrawingBuilder& drawing) const
{
    const int n = rows.GetSize();
    for (int i = 0; i < n; ++i) {
        const CUnit& unit = rows[i];
        if (unit.planeIndex == -1)
            continue;
        if (i < n - 1) {
            const CUnit& next = rows[i + 1];
            if (!unit.textAngle.IsEmpty()) {
                if (!next.textAngle.IsEmpty())
                    drawing.AddLine(kAngleLayer, unit.x, unit.y, next.x, next.y);
                else
                    AddHalves(drawing, unit.x, unit.y, next.x, next.y);
                if (i > 0 && rows[i - 1].textAngle.IsEmpty())
                    AddHalves(drawing, unit.x, unit.y, rows[i - 1].x, rows[i - 1].y);
            }
            if (!unit.textSide.IsEmpty())
                drawing.AddLine(kSideLayer, unit.x, unit.y, next.x, next.y);
        }
        if (unit.planeKnown == 1) {
            drawing.AddControlPoint(unit.name, 1, unit.x, unit.y, "", -1.0, -1.0, -1.0);
        } else if (m_nRigorous == 1) {
            const CPd& point = unknownPoints[unit.planeIndex];
            drawing.AddControlPoint(unit.name, 0, unit.x, unit.y, "", point.errE, point.errF, point.errPhi);
        } else {
            drawing.AddControlPoint(unit.name, 0, unit.x, unit.y, "", -1.0, -1.0, -1.0);
        }
    }
}

void CDxModel::DrawPointPlot(CDrawingBuilder& drawing, int heightDecimals) const
{
    for (const CUnit& unit : rows) {
        if (unit.planeIndex == -1)
            continue;
        const double height = unit.heightIndex >= 0 ? unit.h : 0.0;
        drawing.AddControlPoint(unit.name, unit.planeKnown == 1 ? 1 : 0, unit.x, unit.y,
                                FormatDouble(height, heightDecimals), -1.0, -1.0, -1.0);
    }
}
