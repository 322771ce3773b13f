// A variable-section template on one sheet: the plans of its start and end sections as model
// piers with their axes, and a front and a side view of how each outline corner moves from the
// start section to the end section over the transition height.

#include "alignment/pmzd_view.h"
#include "bridge/bridge.h"
#include "bridge/bridge_geometry.h"
#include "geometry/plane_geometry.h"
#include "model/drawing_builder.h"
#include "model/model_host.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kVarTemplateDrawingKind = 11;
constexpr const char* kVarTemplateAxisLayer = "墩台轴线方向";
constexpr const char* kVarTemplateTitleLayer = "变截面模板";
constexpr const char* kVarTemplateSectionLayer = "渐变开始模板";
// Axes reach this far beyond the outline.
constexpr double kVarTemplateOverhang = 2.0;

// The plan extent of a section's shown corners, always taking in the point it starts from.
struct VarTemplateExtent {
    double x1;
    double x2;
    double y1;
    double y2;
};

VarTemplateExtent ShownCornerExtent(CBridge& model, const CBridge::CQlDt& section, double x0)
{
    VarTemplateExtent extent{x0, x0, 0.0, 0.0};
    for (const CBridge::CQlJg& component : section.m_aJg) {
        if (!model.FindShowSetting(component.m_strPart).m_bShow)
            continue;
        for (const CBridge::CQlJgUnit& unit : component.m_aUnit)
            for (const CCadPt& corner : unit.m_aCorner) {
                extent.x1 = std::min(extent.x1, corner.x);
                extent.x2 = std::max(extent.x2, corner.x);
                extent.y1 = std::min(extent.y1, corner.y);
                extent.y2 = std::max(extent.y2, corner.y);
            }
    }
    return extent;
}

// An interpolated section placed about its centre and drawn; "" or why it cannot be placed.
CString PlaceAndDrawSection(CBridge::CQlDt& section)
{
    const CString fault = section.PlaceComponents();
    if (fault.IsEmpty())
        section.DrawComponents(2);
    return fault;
}

// The transverse axis of a section's plan and its longitudinal axis from x1 − 2 to x2 + 2, with
// the section's title at the lower end.
void DrawSectionAxes(CDrawingBuilder& drawing, const CBridge::CQlDt& section, const VarTemplateExtent& extent,
                     const CString& title, double h)
{
    const double x0 = section.m_dCenterX;
    drawing.AddLine(kVarTemplateAxisLayer, x0, extent.y1 - kVarTemplateOverhang, x0, extent.y2 + kVarTemplateOverhang);
    for (const double reach : {extent.x1 - x0 - kVarTemplateOverhang, extent.x2 - x0 + kVarTemplateOverhang}) {
        double x = 0.0, y = 0.0;
        PolarPoint(x0, 0.0, section.m_dZzAzimuth, reach, &x, &y);
        drawing.AddLine(kVarTemplateAxisLayer, x0, 0.0, x, y);
    }
    drawing.AddText(kVarTemplateTitleLayer, title, extent.x1 - kVarTemplateOverhang - h, 0.0, 3, kHalfPi, 0);
}

// A corner in its section's frame: a along the transverse axis, b across it.
void SectionLocal(const CBridge::CQlDt& section, const CCadPt& corner, double& a, double& b)
{
    WorldToLocal(section.m_dCenterX, section.m_dCenterY, section.m_dHzAzimuth, corner.x, corner.y, &a, &b);
}

} // namespace

int CBridge::DrawVariableSectionTemplate(int row)
{
    CDrawingBuilder* drawing = model_host::MainDrawing();
    double h = 0.0;
    if (drawing) {
        drawing->NewDrawing(kVarTemplateDrawingKind);
        drawing->SetFixedTextHeight(0);
        h = 1.2 * (drawing->GetScale() / 1000.0) * (drawing->GetTextHeight() / 10.0);
    }
    CPmZdView* line = model_host::WholeLineModel();
    if (line)
        line->ActivateTable("", CString());
    if (!m_bBjmMbChecked && !CheckVariableSectionTemplates())
        return 0;
    if (row < 0 || row >= m_aBjmMb.GetSize() || !drawing)
        return 0;
    const CBjmQlJgMb& varTemplate = m_aBjmMb[row];
    const double height = varTemplate.m_dHeight;
    const auto report = [line](const CString& fault) {
        if (line)
            line->ActivateTable("", fault);
        return 0;
    };

    // The start section about the origin, its transverse axis along +Y.
    CQlDt start;
    start.m_dCenterX = 0.0;
    start.m_dCenterY = 0.0;
    start.m_dHzAzimuth = kHalfPi;
    CString fault = InterpolateVariableSection(varTemplate, 0.0, start.m_aJg);
    if (fault.IsEmpty()) {
        // A start section always has a first component.
        start.m_dZzAzimuth = TemplateLongitudinalAzimuth(start.m_aJg[0].m_strZzAngle);
        fault = PlaceAndDrawSection(start);
    }
    if (!fault.IsEmpty())
        return report(fault);
    const VarTemplateExtent s = ShownCornerExtent(*this, start, 0.0);
    DrawSectionAxes(*drawing, start, s, "渐变开始模板", h);

    // The end section beside it, far enough for the plans not to meet, on the side of the height.
    double d = std::max(3.0 * (s.x2 - s.x1), std::fabs(height));
    if (height < 0.0)
        d = -d;
    CQlDt end = start;
    end.m_dCenterX = d;
    fault = InterpolateVariableSection(varTemplate, height, end.m_aJg);
    if (fault.IsEmpty())
        fault = PlaceAndDrawSection(end);
    if (!fault.IsEmpty())
        return report(fault);
    const VarTemplateExtent e = ShownCornerExtent(*this, end, d);
    DrawSectionAxes(*drawing, end, e, "渐变结束模板", h);

    const double yf = 2.0 * std::max(e.y2 - e.y1, s.y2 - s.y1) + 16.0;
    const double ys = 2.0 * yf;
    // Both sections come from one template: component for component, unit for unit. Only what
    // both hold is paired.
    const int components = std::min(start.m_aJg.GetSize(), end.m_aJg.GetSize());
    for (int i = 0; i < components; ++i) {
        const CQlJg& from = start.m_aJg[i];
        if (!FindShowSetting(from.m_strPart).m_bShow)
            continue;
        const CQlJg& to = end.m_aJg[i];
        const int units = std::min(from.m_aUnit.GetSize(), to.m_aUnit.GetSize());
        for (int j = 0; j < units; ++j) {
            const CArray<CCadPt>& corners0 = from.m_aUnit[j].m_aCorner;
            const CArray<CCadPt>& corners1 = to.m_aUnit[j].m_aCorner;
            const int front0 = drawing->AddPolyLine(kVarTemplateSectionLayer);
            const int side0 = drawing->AddPolyLine(kVarTemplateSectionLayer);
            const int front1 = drawing->AddPolyLine(kVarTemplateSectionLayer);
            const int side1 = drawing->AddPolyLine(kVarTemplateSectionLayer);
            const int corners = std::min(corners0.GetSize(), corners1.GetSize());
            for (int k = 0; k < corners; ++k) {
                double a0 = 0.0, b0 = 0.0, a1 = 0.0, b1 = 0.0;
                SectionLocal(start, corners0[k], a0, b0);
                SectionLocal(end, corners1[k], a1, b1);
                drawing->AddPolyLineVertex(0.0, yf + a0, 0.0, front0);
                drawing->AddPolyLineVertex(0.0, ys + b0, 0.0, side0);
                drawing->AddPolyLineVertex(height, yf + a1, 0.0, front1);
                drawing->AddPolyLineVertex(height, ys + b1, 0.0, side1);
                drawing->AddLine(from.m_strPart, 0.0, yf + a0, height, yf + a1);
                drawing->AddLine(from.m_strPart, 0.0, ys + b0, height, ys + b1);
            }
        }
    }

    // Each view's title stands 3h beyond its lower end.
    const double low = std::min(height, 0.0);
    const double high = std::max(height, 0.0);
    const double planLow = height < 0.0 ? e.x1 : s.x1;
    drawing->AddText(kVarTemplateTitleLayer, "平面图", planLow - kVarTemplateOverhang - 3.0 * h, 0.0, 3, kHalfPi, 2);
    drawing->AddText(kVarTemplateTitleLayer, "正面图", low - kVarTemplateOverhang - 3.0 * h, yf, 3, kHalfPi, 2);
    drawing->AddText(kVarTemplateTitleLayer, "侧面图", low - kVarTemplateOverhang - 3.0 * h, ys, 3, kHalfPi, 2);
    for (const double y : {yf, ys})
        drawing->AddLine(kVarTemplateTitleLayer, low - kVarTemplateOverhang, y, high + kVarTemplateOverhang, y);
    return 1;
}
