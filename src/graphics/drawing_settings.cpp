// The drawing settings with their defaults and the default layer table.

#include "graphics/drawing_settings.h"

namespace {

// Each row fills exactly one of the two member pointers and leaves the other null. SetDefaults
// tests whole first and otherwise writes through number, so a row with both null would write
// through a null member pointer.
const CDrawingSetting kSettings[] = {
    {"打印比例", &CDrawView::m_dScale, nullptr, 1000, nullptr},
    {"横断面图比例", &CDrawView::m_dSectionScale, nullptr, 200, nullptr},
    {"横断面模板比例", &CDrawView::m_dTemplateScale, nullptr, 100, nullptr},
    {"轨道横断面比例", &CDrawView::m_dTrackSectionScale, nullptr, 50, nullptr},
    {"隧道图比例", &CDrawView::m_dTunnelScale, nullptr, 100, nullptr},
    {"方格网图比例", &CDrawView::m_dGridScale, nullptr, 1000, nullptr},
    {"平面图大比例", &CDrawView::m_dPlanLargeScale, nullptr, 50, "路面标注图比例"},
    {"平面图中等比例", &CDrawView::m_dPlanMediumScale, nullptr, 300, nullptr},
    {"其他图比例", &CDrawView::m_dOtherScale, nullptr, 1000, nullptr},
    {"显示字高", nullptr, &CDrawView::m_nDisplayTextHeight, 40, nullptr},
    {"打印字高", &CDrawView::m_dTextHeight, nullptr, 25, nullptr},
    {"横断面图字高", &CDrawView::m_dSectionTextHeight, nullptr, 20, nullptr},
    {"隧道图字高", &CDrawView::m_dTunnelTextHeight, nullptr, 20, nullptr},
    {"方格网图字高", &CDrawView::m_dGridTextHeight, nullptr, 20, nullptr},
    {"其他图字高", &CDrawView::m_dOtherTextHeight, nullptr, 20, nullptr},
};

struct DefaultLayer {
    const char* name;
    int on;
    int color;
    int lineStyle;
};

// Arguments of SetLayer with keep set: -1 leaves the new layer's value (on, colour 7, style 0).
const DefaultLayer kDefaultLayers[] = {
    {"道路中线", -1, 1, 3},         {"纵断面设计线", -1, 1, 16},   {"构造物", -1, 6, -1},
    {"左行车道", -1, 7, 16},        {"右行车道", -1, 7, 16},       {"左快车道", -1, 7, 16},
    {"右快车道", -1, 7, 16},        {"左机动车道", -1, 7, 16},     {"右机动车道", -1, 7, 16},
    {"加桩", -1, 1, -1},            {"查询放样", -1, 1, -1},       {"边桩", -1, 6, -1},
    {"实测点", -1, 6, -1},          {"横断面中线", -1, 1, -1},     {"道路横断面中线", -1, -1, 1},
    {"道路横断面", -1, 1, 16},      {"高程标注", -1, 3, -1},       {"横断面绿化带", -1, 3, 16},
    {"横断设计线", -1, 1, 16},      {"横断面设计线", -1, 1, 16},   {"横断面挡墙", -1, 5, 16},
    {"横断面护面墙", -1, 5, 16},    {"占地界", -1, 3, -1},         {"横断面路槽线", -1, 4, -1},
    {"横断面清表线", -1, 3, -1},    {"老路分界线", -1, 252, 1},    {"检测点", -1, 6, -1},
    {"水准点", -1, 130, -1},        {"施工线", -1, 5, -1},         {"挡墙", 1, 1, 16},
    {"护面墙", 1, 1, 16},           {"砌护线", -1, 5, 16},         {"路基施工线", -1, 4, -1},
    {"轨道中线", -1, 6, -1},        {"网格", -1, 252, -1},         {"网格高程", -1, 252, -1},
    {"网格偏距", -1, 252, -1},      {"小桥涵", -1, 6, -1},         {"桥梁", -1, 1, -1},
    {"承台", -1, 1, -1},            {"墩柱", -1, 5, 15},           {"墩身", -1, 5, -1},
    {"盖梁", -1, 6, 15},            {"垫石", -1, 3, -1},
};

} // namespace

std::span<const CDrawingSetting> DrawingFileSettings()
{
    // The span views a static array, so it stays valid for the whole run and a caller may hold on
    // to it without copying.
    return kSettings;
}

// Walks the same table that DrawingFileSettings hands out, so a setting added there gets its
// default here without a line of its own.
void CDrawView::SetDefaults()
{
    m_bOverlayGone = 0;
    m_nOriginX = 200;
    m_nOriginY = -200;
    SetViewScale(10000.0);

    for (const CDrawingSetting& setting : kSettings) {
        // The table keeps its defaults as doubles; a row with whole set, such as the screen text
        // height of 40, is cast back to int.
        if (setting.whole)
            this->*setting.whole = static_cast<int>(setting.defaultValue);
        else
            this->*setting.number = setting.defaultValue;
    }
    // These three have no row in kSettings, so the loop above does not reach them and they are
    // reset by hand.
    m_nKnownPointType = 2;
    m_nOtherPointType = 3;
    m_dEllipseScale = 1.0;

    // The list is emptied before the loop so that a -1 stands for a new layer's value and not for
    // one left by the drawing before. The row {"老路分界线", -1, 252, 1} thus gives a layer that is on,
    // in colour 252 and line style 1.
    m_arrLayers.RemoveAll();
    ShowSwitchButtons(0);
    for (const DefaultLayer& layer : kDefaultLayers)
        SetLayer(layer.name, layer.on, layer.color, layer.lineStyle, TRUE);

    ClearDrawing();
}
