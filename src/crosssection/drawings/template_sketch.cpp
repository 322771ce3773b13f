// The sketch of a slope or ditch template beside its table: the design line from where the
// template joins the section, its steep steps labelled with ratio and height, and the lining line.

#include "crosssection/drawings/section_drawing_parts.h"

#include "crosssection/hdm.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "model/drawing_builder.h"
#include "model/model_host.h"
#include "platform/user_interaction.h"

#include <cmath>

namespace {

// The label written where the template of a per-side table joins the section; the intercepting
// ditches have none.
struct JoiningLabel {
    const char* key;
    const char* label;
};

constexpr JoiningLabel kJoiningLabels[] = {
    {"HDM_LTBP", "接左路基边缘"}, {"HDM_RTBP", "接右路基边缘"}, {"HDM_LWBP", "接左边沟"},
    {"HDM_RWBP", "接右边沟"},     {"HDM_LGWTBP", "接左排水沟"},  {"HDM_RGWTBP", "接右排水沟"},
    {"HDM_LGWWBP", "接排水沟"},   {"HDM_RGWWBP", "接排水沟"},   {"HDM_LBG", "接左路基边缘"},
    {"HDM_RBG", "接右路基边缘"},  {"HDM_LPSG", "接左边坡"},     {"HDM_RPSG", "接右边坡"},
};

// A step this high or lower is too short to carry labels.
constexpr double kLabelledStepHeight = 1.5;

CString StepHeightText(const CDataUnit& step, int decimals)
{
    CString text = "坡高" + FormatDouble(step.y, -decimals);
    switch (step.nType) {
    case 1:
        text += " 强制";
        break;
    case 2:
        text += " 变坡";
        break;
    case 3:
        text += " 最大" + FormatDouble(step.dHeight, -decimals);
        break;
    case 4:
        text += " 最小" + FormatDouble(step.dHeight, -decimals);
        break;
    default:
        break;
    }
    return text;
}

} // namespace

void CHdm::DrawTemplate(CString key, int row)
{
    CDrawingBuilder* drawing = model_host::MainDrawing();
    if (!drawing)
        return;
    drawing->NewDrawing(19);
    drawing->SetLayer("设计线", 1, 1, 16, 1);
    drawing->SetLayer("砌护线", 1, 5, 16, 1);
    if (row < 0) {
        AskForATableRow(*drawing);
        return;
    }
    const bool left = key.Find("HDM_L") >= 0;

    const CMbData* templateRow = nullptr;
    CString joiningLabel;
    CString hintKey = key;
    if (key == "HDM_MBK") {
        if (row >= m_arMbLib.GetSize()) {
            AskForATableRow(*drawing);
            return;
        }
        templateRow = &m_arMbLib[row];
        hintKey = templateRow->m_strType;
    } else {
        const int table = TemplateTableIndex(key);
        if (table < 0 && key != "HDM_LJSG" && key != "HDM_RJSG") {
            AfxMessageBox("未知的数据类型：" + key);
            return;
        }
        // The data view's blank last row lies past the table's end.
        const int count = table >= 0 ? m_arMb[table].GetSize() : m_arJsg[left ? 0 : 1].GetSize();
        if (row >= count) {
            AskForATableRow(*drawing);
            return;
        }
        templateRow = table >= 0 ? &m_arMb[table][row] : &m_arJsg[left ? 0 : 1][row];
        for (const JoiningLabel& label : kJoiningLabels)
            if (key == label.key)
                joiningLabel = label.label;
    }

    const CArray<CDataUnit>& design = templateRow->m_arDesignPts;
    if (design.IsEmpty()) {
        // Slopes may be left empty only knowingly, ditches whenever a stretch has none.
        drawing->SetHintText(hintKey.Find("BP", 1) >= 0
                                 ? "尚未输入数据，不能绘制本模板的参考图形。边坡模板通常不应为空，此时软件将默认边坡垂直。"
                                 : "尚未输入数据，不能绘制本模板的参考图形。本段确实不设置该模板时允许为空。");
        return;
    }

    const double across = left ? -1.0 : 1.0;
    const int decimals = WholeLineTexts().distanceDecimals;
    int polyline = drawing->AddPolyLine("设计线");
    drawing->AddPolyLineVertex(0.0, 0.0, 0.0, polyline);
    drawing->AddText("横断面标注", joiningLabel, 0.0, -0.15 * across, left ? 1 : 2, 0.0, 0);
    double xp = 0.0;
    double yp = 0.0;
    for (const CDataUnit& step : design) {
        const double xc = xp + step.y;
        const double yc = yp + across * step.x;
        drawing->AddPolyLineVertex(xc, yc, 0.0, polyline);
        if (std::fabs(step.y) > kLabelledStepHeight) {
            // Both labels read from the step's left end to its right end.
            const double xl = left ? xc : xp;
            const double yl = left ? yc : yp;
            const double xr = left ? xp : xc;
            const double yr = left ? yp : yc;
            DrawSlopeRatioLabel(yl, xl, yr, xr, 0.0, 0.0, 0, drawing);
            drawing->AddText("横断面标注", StepHeightText(step, decimals), (xc + xp) / 2.0, (yc + yp) / 2.0, 13,
                             AzimuthOf(xl, yl, xr, yr), 0);
        }
        // A slope change branches: the next step starts again where this one did.
        if (step.nType == 2) {
            polyline = drawing->AddPolyLine("设计线");
            drawing->AddPolyLineVertex(xp, yp, 0.0, polyline);
        } else {
            xp = xc;
            yp = yc;
        }
    }

    const CArray<CDataUnit>& lining = templateRow->m_arLiningPts;
    if (lining.IsEmpty())
        return;
    const int liningLine = drawing->AddPolyLine("砌护线");
    double x = 0.0;
    double y = 0.0;
    drawing->AddPolyLineVertex(x, y, 0.0, liningLine);
    for (const CDataUnit& step : lining) {
        x += step.y;
        y += across * step.x;
        drawing->AddPolyLineVertex(x, y, 0.0, liningLine);
    }
}
