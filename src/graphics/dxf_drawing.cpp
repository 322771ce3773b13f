/*
 * Keeps the layer table in step with an index by name and answers from it whether an entity is
 * shown. The version and code page read from the file decide how its texts are decoded and whether
 * class markers belong in it.
 */
#include "graphics/dxf_drawing.h"

#include <utility>

int CDxfDrawing::AddLayer(const CDxfLayer& layer)
{
    // The first layer of a name wins: a later one changes nothing. The index is taken before the
    // push, so it is the place the new layer is about to get.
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
    // Versions are "AC" and four digits, so comparing them as text orders them by number.
    return m_strVersion.Compare("AC1021") >= 0;
}

const char* CDxfDrawing::TextEncoding() const
{
    if (IsUtf8())
        return "UTF-8";
    // The code pages CAD names in $DWGCODEPAGE; ANSI_936 is the system's own text.
    static constexpr std::pair<const char*, const char*> kCodePages[] = {
        {"ANSI_874", "CP874"},   {"ANSI_932", "CP932"},   {"ANSI_949", "CP949"},   {"ANSI_950", "CP950"},
        {"ANSI_1250", "CP1250"}, {"ANSI_1251", "CP1251"}, {"ANSI_1252", "CP1252"}, {"ANSI_1253", "CP1253"},
        {"ANSI_1254", "CP1254"}, {"ANSI_1255", "CP1255"}, {"ANSI_1256", "CP1256"}, {"ANSI_1257", "CP1257"},
        {"ANSI_1258", "CP1258"}, {"ANSI_1361", "JOHAB"},  {"DOS437", "CP437"},     {"DOS850", "CP850"},
        {"DOS866", "CP866"},     {"ISO8859-1", "ISO-8859-1"},
    };
    for (const auto& [name, encoding] : kCodePages)
        if (m_strCodePage.CompareNoCase(name) == 0)
            return encoding;
    return nullptr;
}

bool CDxfDrawing::HasSubclassMarkers() const
{
    return m_strVersion.Compare("AC1012") >= 0;
}
