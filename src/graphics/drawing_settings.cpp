// The drawing settings with their defaults, the default layer table, and the graphics section of
// the project file that keeps both for the first drawing view.

#include "document/crypt_file.h"
#include "document/project_file_format.h"
#include "geometry/number_text.h"
#include "graphics/draw_view.h"
#include "model/model_host.h"
#include "platform/c_locale.h"
#include "platform/cstringarray.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// A setting the section carries: a scale or text height, or the whole-number screen text height.
struct DrawingSetting {
    const char* key;
    double CDrawView::*number;
    int CDrawView::*whole;
    double defaultValue;
    const char* oldKey;
};

// In the order of the section.
const DrawingSetting kSettings[] = {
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

const char* const kSettingsOpening = "[图形设置]";
const char* const kSettingsClosing = "[图形设置结束]";
const char* const kLayersOpening = "[图层数据]";
const char* const kLayersClosing = "[图层数据结束]";
// Files before this version drew the wall joins in the default colour.
constexpr int kWallJoinColourVersion = 12803;

// The line styles a layer can take: five pen styles and solid lines of 0.5 to 1.0 mm.
bool IsLineStyle(int style)
{
    return (style >= 0 && style <= 4) || (style >= 15 && style <= 20);
}

int WholeNumber(const CString& text)
{
    return static_cast<int>(std::clamp<long>(atol_c(text), INT_MIN, INT_MAX));
}

const DrawingSetting* FindSetting(const CString& key)
{
    for (const DrawingSetting& setting : kSettings)
        if (key == setting.key || (setting.oldKey && key == setting.oldKey))
            return &setting;
    return nullptr;
}

// A scale or text height that is not a positive number would be divided by; such a value, like
// any other out of range, is not taken.
void ReadSettingLine(CDrawView& view, const CString& line)
{
    const int colon = line.Find(':');
    if (colon <= 0)
        return;
    const DrawingSetting* setting = FindSetting(line.Left(colon));
    if (!setting)
        return;
    const CString value = line.Mid(colon + 1);
    if (setting->whole) {
        const int number = WholeNumber(value);
        if (number >= 1)
            view.*setting->whole = number;
    } else {
        const double number = atof_c(value);
        if (std::isfinite(number) && number > 0.0)
            view.*setting->number = number;
    }
}

void ReadLayerLine(CDrawView& view, const CString& line, CStringArray& fields)
{
    SplitString(line, fields, ',');
    fields.SetSize(4);
    const int color = WholeNumber(fields[2]);
    const int style = WholeNumber(fields[3]);
    view.SetLayer(fields[0], WholeNumber(fields[1]) != 0 ? 1 : 0,
                  color >= 1 && color <= 255 ? color : 0, IsLineStyle(style) ? style : 0, FALSE);
}

} // namespace

void CDrawView::SetDefaults()
{
    m_bOverlayGone = 0;
    m_nOriginX = 200;
    m_nOriginY = -200;
    SetViewScale(10000.0);

    for (const DrawingSetting& setting : kSettings) {
        if (setting.whole)
            this->*setting.whole = static_cast<int>(setting.defaultValue);
        else
            this->*setting.number = setting.defaultValue;
    }
    m_nKnownPointType = 2;
    m_nOtherPointType = 3;
    m_dEllipseScale = 1.0;

    m_arrLayers.RemoveAll();
    ShowSwitchButtons(0);
    for (const DefaultLayer& layer : kDefaultLayers)
        SetLayer(layer.name, layer.on, layer.color, layer.lineStyle, TRUE);

    ClearDrawing();
}

BOOL CDrawView::WriteSettings(CCryptFile* file)
{
    auto write = [file](const CString& line) { file->WriteString(line + "\n", TRUE); };
    write(ProjectSectionMarker(SectionGraphics));
    write(kSettingsOpening);
    for (const DrawingSetting& setting : kSettings) {
        const CString value = setting.whole ? FormatInt(this->*setting.whole)
                                            : FormatDouble(this->*setting.number, -8);
        write(CString(setting.key) + ":" + value);
    }
    write(kSettingsClosing);
    write(kLayersOpening);
    CString line;
    for (const CLayer& layer : m_arrLayers) {
        line.Format("%s,%d,%d,%d", layer.m_strName.GetString(), layer.m_bOn, layer.m_nColor,
                    layer.m_nLineStyle);
        write(line);
    }
    write(kLayersClosing);
    write(kSectionEndLine);
    return TRUE;
}

BOOL CDrawView::ReadSettings(CCryptFile* file)
{
    SetDefaults();
    enum class Block { None, Settings, Layers } block = Block::None;
    CStringArray fields;
    CString line;
    for (;;) {
        if (!file->ReadString(line, TRUE)) {
            // A line the cipher refuses is skipped like any malformed line.
            if (file->IsLastLineDamaged())
                continue;
            break;
        }
        if (line == kSectionEndLine)
            break;
        // A section cut short leaves the next one to the document.
        if (FindSectionMarker(line, true) >= 0) {
            file->PutBack(line);
            break;
        }
        if (line.IsEmpty())
            continue;
        switch (block) {
        case Block::None:
            if (line == kSettingsOpening)
                block = Block::Settings;
            else if (line == kLayersOpening)
                block = Block::Layers;
            break;
        case Block::Settings:
            if (line == kSettingsClosing)
                block = Block::None;
            else
                ReadSettingLine(*this, line);
            break;
        case Block::Layers:
            if (line == kLayersClosing)
                block = Block::None;
            else
                ReadLayerLine(*this, line, fields);
            break;
        }
    }

    if (model_host::FileVersion() < kWallJoinColourVersion)
        SetLayer("挡墙接线", -1, 6, -1, FALSE);
    return TRUE;
}
