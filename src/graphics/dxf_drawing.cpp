#include "graphics/dxf_drawing.h"

int CDxfDrawing::AddLayer(const CDxfLayer& layer)
{
    const auto [it, added] = m_layerIndex.emplace(layer.name.str(), static_cast<int>(m_layers.size()));
    if (added)
        m_layers.push_back(layer);
    return it->second;
}

int CDxfDrawing::FindLayer(const CString& name) const
{
    const auto it = m_layerIndex.find(name.str());
    return it == m_layerIndex.end() ? -1 : it->second;
}

bool CDxfDrawing::IsShown(const CDxfEntity& entity) const
{
    if (!entity.visible)
        return false;
    const int layer = FindLayer(entity.layer);
    return layer < 0 || (m_layers[static_cast<std::size_t>(layer)].on &&
                         !m_layers[static_cast<std::size_t>(layer)].frozen);
}

bool CDxfDrawing::IsUtf8() const
{
    return m_strVersion.Compare("AC1021") >= 0;
}

bool CDxfDrawing::HasSubclassMarkers() const
{
    return m_strVersion.Compare("AC1012") >= 0;
}
