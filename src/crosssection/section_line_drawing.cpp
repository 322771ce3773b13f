#include "crosssection/design_line_rows.h"

#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "model/drawing_builder.h"
#include "model/model_host.h"

#include <cmath>

void CHdm::CHdmx::AddToDrawing(double h, double e, BOOL numbered, CDrawingBuilder* view) const
{
    CDrawingBuilder* drawing = view ? view : model_host::MainDrawing();
    if (!drawing)
        return;
    drawing->AddPolyLine(m_strName);
    // Left-side lines keep their offsets positive outward; the drawing mirrors them.
    const double side = m_nKind == 0 ? 1.0 : -1.0;
    for (int k = 0; k < m_arPts.GetSize(); ++k) {
        const double x = e + m_arPts[k].y;
        const double y = h + side * m_arPts[k].x;
        drawing->AddPolyLineVertex(x, y, 0.0, -1);
        if (numbered)
            drawing->AddStationMark(m_strName, x, y, FormatInt(k + 1), "", 0, M_PI / 2, 1, 0.0);
    }
}

void DrawSlopeRatioLabel(double h1, double e1, double h2, double e2, double se, double sh, int mode,
                         CDrawingBuilder* view)
{
    if (std::fabs(e2 - e1) < 1e-10)
        return;
    if (!view)
        view = model_host::MainDrawing();
    if (!view)
        return;
    const double ratio = std::fabs((h2 - h1) / (e2 - e1));
    view->AddText("横断面坡比标注", "1:" + FormatDouble(ratio, -3), (e1 + e2) / 2 + se, (h1 + h2) / 2 + sh,
                  mode + 12, AzimuthOf(e1, h1, e2, h2), 0);
}
