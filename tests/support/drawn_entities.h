#pragma once
// What a drawing view holds, layer by layer: polylines as their vertices, texts, lines,
// dimensions and marks, for the tests of whatever is drawn into it.

#include "graphics/draw_view.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// (X, Y) vertices of one polyline.
using DrawnVertices = std::vector<std::pair<double, double>>;

inline void ExpectVertices(const DrawnVertices& actual, const DrawnVertices& expected, double tolerance = 1e-9)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t k = 0; k < actual.size(); ++k) {
        EXPECT_NEAR(actual[k].first, expected[k].first, tolerance) << "vertex " << k;
        EXPECT_NEAR(actual[k].second, expected[k].second, tolerance) << "vertex " << k;
    }
}

class DrawnEntities {
public:
    explicit DrawnEntities(const CDrawView& view) : m_view(view) {}

    // The layer's entry, null when the drawing has no such layer.
    const CDrawView::CLayer* Layer(const char* name) const
    {
        const int index = LayerIndex(name);
        return index >= 0 ? &m_view.m_arrLayers[index] : nullptr;
    }
    std::vector<DrawnVertices> Polylines(const char* layer) const
    {
        std::vector<DrawnVertices> found;
        for (const CDrawView::CPolyLine* polyline : OnLayer(m_view.m_arrPolyLines, m_view.m_arrPolyLines.GetSize(), layer)) {
            DrawnVertices vertices;
            for (int k = 0; k < polyline->m_arrX.GetSize(); ++k)
                vertices.emplace_back(polyline->m_arrX[k], polyline->m_arrY[k]);
            found.push_back(vertices);
        }
        return found;
    }
    std::vector<const CDrawView::CText*> Texts(const char* layer) const
    {
        return OnLayer(m_view.m_arrTexts, m_view.m_nTextCount, layer);
    }
    std::vector<const CDrawView::CLine*> Lines(const char* layer) const
    {
        return OnLayer(m_view.m_arrLines, m_view.m_nLineCount, layer);
    }
    std::vector<const CDrawView::CDim*> Dimensions(const char* layer) const
    {
        return OnLayer(m_view.m_arrDimensions, m_view.m_arrDimensions.GetSize(), layer);
    }
    std::vector<const CDrawView::CDlZh*> Marks(const char* layer) const
    {
        return OnLayer(m_view.m_arrStationMarks, m_view.m_nStationMarkCount, layer);
    }
    // Every entity of any kind.
    int Count() const
    {
        return m_view.m_nLineCount + m_view.m_nTextCount + m_view.m_nStationMarkCount +
               m_view.m_arrPolyLines.GetSize() + m_view.m_arrDimensions.GetSize() + m_view.m_arrArcs.GetSize() +
               m_view.m_arrCircles.GetSize();
    }

    // The layer's place in the view's list, -1 when there is none.
    int LayerIndex(const char* name) const
    {
        for (int i = 0; i < m_view.m_arrLayers.GetSize(); ++i)
            if (m_view.m_arrLayers[i].m_strName == name)
                return i;
        return -1;
    }
    // The first count entities of a list that lie on the layer.
    template <class Entity>
    std::vector<const Entity*> OnLayer(const CArray<Entity>& list, int count, const char* layer) const
    {
        const int index = LayerIndex(layer);
        std::vector<const Entity*> found;
        for (int i = 0; i < count; ++i)
            if (index >= 0 && list[i].m_nLayer == index)
                found.push_back(&list[i]);
        return found;
    }

private:
    const CDrawView& m_view;
};
