// The typed points looked up on both terrain models: the natural and the design elevation and
// the fill or cut between them.

#include "crosssection/input_columns.h"
#include "crosssection/tables/section_tables.h"

#include "model/drawing_builder.h"
#include "model/model_host.h"
#include "platform/c_locale.h"

#include <cmath>

using namespace section_tables;

namespace {

const CResultColumn kTinQueryColumns[] = {
    {"点号", "", 1, 4},      {"坐标", "X", 2, 4},      {"", "Y", 1, 4},    {"自然高程", "(m)", 1, 4},
    {"设计高程", "(m)", 1, 4}, {"填挖", "(m)", 1, 4}, {"备注", "", 1, 4},
};

} // namespace

void CHdm::ShowTinQueryTable()
{
    CPmZdView* view = model_host::WholeLineModel();
    if (!view)
        return;
    const char* const missing[2] = {"尚未生成自然地形数模", "尚未生成设计地形数模"};
    for (int model : {0, 1}) {
        // The table is recomputed after every cell typed: a message box here would take the keys
        // typed next, so the reason is shown in place of the drawing.
        CString failure;
        if (!m_bTinBuilt[model] && !BuildTerrainModel(model, 0, &failure)) {
            ShowFault(*view, missing[model]);
            if (!failure.IsEmpty())
                model_host::ShowNoDrawingText(failure);
            return;
        }
    }
    CDrawingBuilder* drawing = model_host::MainDrawing();
    if (drawing)
        drawing->SetLayer("数模查询", -1, 1, -1, TRUE);
    const int n = m_arTinQuery12.GetSize();
    if (n == 0)
        return;
    StartTable(*view, n, "数字模型高程查询表", kTinQueryColumns);
    for (int k = 1; k <= n; ++k) {
        const CTinPt& point = m_arTinQuery12[k - 1];
        view->SetCellText(k, 1, point.m_strName);
        view->SetCellText(k, 2, point.m_strX);
        view->SetCellText(k, 3, point.m_strY);
        view->SetCellText(k, 4, point.m_strH);
        if (point.m_strX.IsEmpty() || point.m_strY.IsEmpty()) {
            view->SetCellText(k, 7, "坐标不完整");
            continue;
        }
        // The row tells of a coordinate that does not read whole.
        const auto& place = cross_section_columns::kNameAndPlace;
        double x = 0.0;
        double y = 0.0;
        if (!ReadKeptNumber(place[1].column, point.m_strX, x)) {
            view->SetCellText(k, 7, KeptTextFault(place[1].column, point.m_strX));
            continue;
        }
        if (!ReadKeptNumber(place[2].column, point.m_strY, y)) {
            view->SetCellText(k, 7, KeptTextFault(place[2].column, point.m_strY));
            continue;
        }
        if (drawing)
            drawing->AddStationMark("数模查询", x, y, point.m_strName, "", 0, M_PI / 2, 1, 0.0);
        double natural = 0.0;
        double design = 0.0;
        const BOOL onNatural = m_tin[0].GetElevationNear(x, y, natural, 0.0);
        const BOOL onDesign = m_tin[1].GetElevationNear(x, y, design, 0.0);
        if (onNatural)
            view->SetCellDouble(k, 4, natural, view->m_nElevationDecimals);
        if (onDesign)
            view->SetCellDouble(k, 5, design, view->m_nElevationDecimals);
        if (onNatural && onDesign)
            view->SetCellDouble(k, 6, design - natural, view->m_nElevationDecimals);
    }
}
