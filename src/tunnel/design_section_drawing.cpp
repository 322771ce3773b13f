// Drawings of the design sections: one library section, or a layout row's start and end
// sections side by side, each with its axes, elevation mark and name. A section point (offset,
// height) is drawn at (height, offset), height up the page.

#include "model/drawing_builder.h"
#include "model/model_host.h"
#include "tunnel/sui_dao.h"

#include <utility>

namespace {

// The second section's centre line stands this far right of the first's.
constexpr double kSecondSectionShift = 30.0;
// Axes reach this far beyond a section's extents.
constexpr double kAxisOverhang = 2.5;

struct DesignLayer {
    const char* name;
    int color;
    int lineStyle;
};

constexpr DesignLayer kStageLayers[] = {
    {"隧道设计开挖", 1, 16}, {"隧道设计初支", 3, 16}, {"隧道设计二衬", 6, 16},
    {"隧道设计附一", 30, 16}, {"隧道设计附二", 7, 16}, {"隧道圆心角开挖", 5, 2},
    {"隧道圆心角初支", 5, 2}, {"隧道圆心角二衬", 5, 2},
};

constexpr const char* kLineCentreLayer = "线路中线";
constexpr const char* kTunnelCentreLayer = "隧道中线";
constexpr const char* kSectionTextLayer = "隧道断面文字";

void AddSectionText(CDrawingBuilder& drawing, const CString& text, double height, double offset)
{
    drawing.AddText(kSectionTextLayer, text, height, offset, 3, 0.0, 1);
}

// One library section with its centre line at the offset shift; with the line's centre line,
// its vertical axis is drawn on that layer too.
void DrawSectionAt(CDrawingBuilder& drawing, const CSuiDao::CSdShjDmK& section, double shift,
                   bool onLineCentre, double textHeight)
{
    drawing.AddPolyLine("隧道高程标注");
    for (const auto& [height, offset] : {std::pair{0.0, 0.0}, {0.5, 0.25}, {0.5, -0.25}, {0.0, 0.0}})
        drawing.AddPolyLineVertex(height, offset + shift, 0.0, -1);
    const double bottom = section.m_dMinHeight - kAxisOverhang, top = section.m_dMaxHeight + kAxisOverhang;
    if (onLineCentre)
        drawing.AddLine(kLineCentreLayer, bottom, shift, top, shift);
    drawing.AddLine(kTunnelCentreLayer, 0.0, section.m_dMinOffset - kAxisOverhang + shift, 0.0,
                    section.m_dMaxOffset + kAxisOverhang + shift);
    drawing.AddLine(kTunnelCentreLayer, bottom, shift, top, shift);
    for (int stage = 0; stage < CSuiDao::StageCount; ++stage)
        section.m_Outline[stage].Draw(stage == 0, shift, 0.0);
    AddSectionText(drawing, section.m_strName, section.m_dMinHeight - 3.0 - textHeight, shift);
}

} // namespace

void CSuiDao::CSdShjDmX::Draw(int withCentralAngles, double offsetShift, double heightShift) const
{
    CDrawingBuilder* drawing = model_host::MainDrawing();
    if (!drawing || m_arElement.IsEmpty())
        return;
    // The name ends in the stage's two characters.
    const CString stage = m_strName.Right(4);
    const CString layer = "隧道设计" + stage;
    for (const CSdElement& element : m_arElement) {
        const double startHeight = element.m_dStartHeight + heightShift;
        const double startOffset = element.m_dStartOffset + offsetShift;
        const double endHeight = element.m_dEndHeight + heightShift;
        const double endOffset = element.m_dEndOffset + offsetShift;
        if (!element.IsArc()) {
            drawing->AddLine(layer, startHeight, startOffset, endHeight, endOffset);
            continue;
        }
        // Directions from straight up, clockwise, are the drawing's azimuths.
        drawing->AddArcFromTangent(layer, startHeight, startOffset, endHeight, endOffset, element.m_dRadius,
                                   element.m_dStartDirection, element.m_nTurn);
        if (withCentralAngles) {
            drawing->AddPolyLine("隧道圆心角" + stage);
            drawing->AddPolyLineVertex(startHeight, startOffset, 0.0, -1);
            drawing->AddPolyLineVertex(element.m_dCentreHeight + heightShift, element.m_dCentreOffset + offsetShift,
                                       0.0, -1);
            drawing->AddPolyLineVertex(endHeight, endOffset, 0.0, -1);
        }
    }
}

void CSuiDao::DrawDesignSections(int first, int second)
{
    CDrawingBuilder* drawing = model_host::MainDrawing();
    if (!drawing)
        return;
    const int librarySize = m_arShjDmK.GetSize();
    // Without a section (the grid's blank last row) a drawing of bare layers would say nothing.
    if (first < 0 || first >= librarySize) {
        drawing->NewDrawing(20);
        drawing->SetNoDrawingText("请在设计断面库中选择需显示的设计断面。");
        return;
    }
    drawing->NewDrawing(20);
    for (const DesignLayer& layer : kStageLayers)
        drawing->SetLayer(layer.name, -1, layer.color, layer.lineStyle, 1);
    if (!m_bLibraryChecked && !CheckSectionLibrary())
        return;
    drawing->SetLayer(kLineCentreLayer, -1, 6, 1, 1);
    drawing->SetLayer(kTunnelCentreLayer, -1, 1, -1, 1);

    const double textHeight = drawing->GetScale() / 10000.0 * drawing->GetTextHeight() * 1.2;
    const CSdShjDmK& start = m_arShjDmK[first];
    DrawSectionAt(*drawing, start, 0.0, false, textHeight);
    if (second < 0 || second == first || second >= librarySize)
        return;
    AddSectionText(*drawing, "起点处断面", start.m_dMinHeight - 5.0 - 2.0 * textHeight, 0.0);
    const CSdShjDmK& end = m_arShjDmK[second];
    DrawSectionAt(*drawing, end, kSecondSectionShift, true, textHeight);
    AddSectionText(*drawing, "终点处断面", end.m_dMinHeight - 5.0 - 2.0 * textHeight, kSecondSectionShift);
}
