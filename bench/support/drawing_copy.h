/*
 * The constructor takes layer names and entity records out of a drawing into vectors, and AddTo
 * replays them into a view one kind of entity after another. Entities keep the layer number of the
 * source drawing, which is turned back into a name through the layer list at each adder call.
 * AddTo changes nothing in the copy, so one copy can fill several drawings.
 */
#pragma once
// What a drawing holds, kept apart and added again through the adders into another drawing: the
// least a command that must draw the same entities costs for its drawing.

#include "graphics/draw_view.h"

#include <vector>

class CDrawingCopy {
public:
    explicit CDrawingCopy(const CDrawView& drawn)
    {
        // Names go in by position, without skipping or sorting, because the entities' layer
        // numbers index this list.
        for (int i = 0; i < drawn.m_arrLayers.GetSize(); ++i)
            m_layers.push_back(drawn.m_arrLayers[i].m_strName);
        // Lines, texts and station marks are bounded by the drawing's own counters, not by the
        // size of their arrays.
        for (int i = 0; i < drawn.m_nLineCount; ++i)
            m_lines.push_back(drawn.m_arrLines[i]);
        for (int i = 0; i < drawn.m_nTextCount; ++i)
            m_texts.push_back(drawn.m_arrTexts[i]);
        for (int i = 0; i < drawn.m_nStationMarkCount; ++i)
            m_marks.push_back(drawn.m_arrStationMarks[i]);
        for (const CDrawView::CPolyLine& polyline : drawn.m_arrPolyLines)
            m_polylines.push_back(polyline);
        for (const CDrawView::CArc& arc : drawn.m_arrArcs)
            m_arcs.push_back(arc);
        for (const CDrawView::CCircle& circle : drawn.m_arrCircles)
            m_circles.push_back(circle);
    }

    // Into a new drawing of the kind.
    void AddTo(CDrawView& view, int kind) const
    {
        view.NewDrawing(kind);
        // Lines, arcs and circles index the layer list directly, so their layer number must be a
        // valid, non-negative index.
        for (const CDrawView::CLine& line : m_lines)
            view.AddLine(m_layers[line.m_nLayer], line.m_ptStart.x, line.m_ptStart.y, line.m_ptEnd.x, line.m_ptEnd.y);
        for (const CDrawView::CText& text : m_texts)
            view.AddText(Layer(text.m_nLayer), text.m_strText, text.m_pt.x, text.m_pt.y, text.m_nAlign, text.m_dAngle,
                         text.m_nSize);
        for (const CDrawView::CDlZh& mark : m_marks)
            view.AddStationMark(Layer(mark.m_nLayer), mark.m_pt.x, mark.m_pt.y, mark.m_strText1, mark.m_strText2,
                                mark.m_nStyle, mark.m_dAngle, mark.m_bSymbol, mark.m_dLeader);
        for (const CDrawView::CPolyLine& polyline : m_polylines) {
            // The vertices that follow need the index returned here to reach their own polyline.
            const int added = view.AddPolyLine(Layer(polyline.m_nLayer));
            for (int k = 0; k < polyline.m_arrX.GetSize(); ++k)
                view.AddPolyLineVertex(polyline.m_arrX[k], polyline.m_arrY[k],
                                       k < polyline.m_arrBulge.GetSize() ? polyline.m_arrBulge[k] : 0.0, added);
        }
        for (const CDrawView::CArc& arc : m_arcs)
            view.AddArc(m_layers[arc.m_nLayer], arc.m_ptCenter.x, arc.m_ptCenter.y, arc.m_ptStart.x, arc.m_ptStart.y,
                        arc.m_ptEnd.x, arc.m_ptEnd.y, arc.m_dRadius, -1);
        for (const CDrawView::CCircle& circle : m_circles)
            view.AddCircle(m_layers[circle.m_nLayer], circle.m_ptCenter.x, circle.m_ptCenter.y, circle.m_dRadius);
    }

private:
    // A negative number means no layer and gives an empty name.
    CString Layer(int layer) const { return layer >= 0 ? m_layers[layer] : CString(); }

    std::vector<CString> m_layers;
    std::vector<CDrawView::CLine> m_lines;
    std::vector<CDrawView::CText> m_texts;
    std::vector<CDrawView::CDlZh> m_marks;
    std::vector<CDrawView::CPolyLine> m_polylines;
    std::vector<CDrawView::CArc> m_arcs;
    std::vector<CDrawView::CCircle> m_circles;
};
