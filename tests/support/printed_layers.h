#pragma once
// A drawing as a printer page draws it, every entity at the drawing's scale, and the texts of some
// of its layers printed alone with their boxes as the font draws them, beside the segments of the
// lines of others.

#include "recording_dc.h"
#include "text_boxes.h"

#include "graphics/draw_view.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class CPrintedPageDC : public CRecordingDC {
public:
    CPrintedPageDC() : CRecordingDC(8, 8) { m_bPrinting = TRUE; }
};

struct PrintedLayers {
    std::vector<PageShape> labels;
    std::vector<CString> texts;
    std::vector<PageShape> lines;
};

// The texts of the label layers, in the order drawn, and the lines of the layers the second
// answers for.
inline PrintedLayers PrintLayers(CDrawView& view, const std::vector<CString>& labelLayers,
                                 const std::function<bool(const CString&)>& lineLayer)
{
    PrintedLayers printed;
    const auto paintOnly = [&view](const std::function<bool(const CString&)>& shown) {
        std::vector<int> kept;
        for (CDrawView::CLayer& layer : view.m_arrLayers) {
            kept.push_back(layer.m_bOn);
            layer.m_bOn = shown(layer.m_strName);
        }
        auto dc = std::make_unique<CPrintedPageDC>();
        view.DrawEntities(dc.get());
        for (int i = 0; i < view.m_arrLayers.GetSize(); ++i)
            view.m_arrLayers[i].m_bOn = kept[static_cast<std::size_t>(i)];
        return dc;
    };
    const auto labels = paintOnly([&labelLayers](const CString& name) {
        return std::find(labelLayers.begin(), labelLayers.end(), name) != labelLayers.end();
    });
    for (const CRecordingDC::Primitive& text : labels->Of(CRecordingDC::Kind::Text)) {
        printed.labels.push_back(TextBoxOf(text));
        printed.texts.push_back(text.text);
    }
    const auto lines = paintOnly(lineLayer);
    for (const CRecordingDC::Primitive& line : lines->m_primitives)
        if (line.kind == CRecordingDC::Kind::Line || line.kind == CRecordingDC::Kind::Polyline)
            for (std::size_t k = 0; k + 1 < line.points.size(); ++k)
                printed.lines.push_back(SegmentOf(line, k));
    return printed;
}
