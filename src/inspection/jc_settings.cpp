#include "inspection/jc_settings.h"

#include <cstdlib>

namespace {

const CJcSetting kJcSettings[] = {
    {"分层起点桩号", &CJcModel::m_layerStartStation, ""},
    {"分层终点桩号", &CJcModel::m_layerEndStation, ""},
    {"分层结构层厚度", &CJcModel::m_pavementThickness, "0.66"},
    {"分层反挖深度", &CJcModel::m_backCutDepth, "0.8"},
    {"分层总层数", &CJcModel::m_layerCount, "0"},
    {"分层最小厚度", &CJcModel::m_minLayerThickness, "0.12"},
    {"分层反挖边坡", &CJcModel::m_backCutSlope, "1.5"},
    {"分层中线偏位限差", &CJcModel::m_tolPlan, "50"},
    {"分层高程限差小", &CJcModel::m_tolElevLow, "-15"},
    {"分层高程限差大", &CJcModel::m_tolElevHigh, "10"},
    {"分层横坡限差", &CJcModel::m_tolCrossSlope, "0.3"},
    {"分层水准闭合限差", &CJcModel::m_tolClosure, "6"},
    {"分层超填限差小", &CJcModel::m_tolOverfillLow, "0.3"},
    {"分层超填限差大", &CJcModel::m_tolOverfillHigh, "0.35"},
    {"桩号偏距合并一列", &CJcModel::m_showStationOffsetOneColumn, "1"},
    {"全站仪放样显示角度", &CJcModel::m_showAngleDistance, "1"},
    {"全站仪放样显示高程", &CJcModel::m_showStakeoutElevation, "1"},
    {"水准记录显示中视", &CJcModel::m_showIntermediateSight, "1"},
    {"放线偏位显示序号", &CJcModel::m_showSerialNumbers, "0"},
    {"横坡表样式", &CJcModel::m_crossSlopeStyle, "1"},
    {"转点显示高程", &CJcModel::m_showTurningPointElevation, "0"},
    {"全站仪放样显示偏位", &CJcModel::m_showDisplacement, "0"},
    {"全站仪放样显示所有点", &CJcModel::m_showAllPoints, "0"},
    {"水准尺最小读数", &CJcModel::m_staffMinReading, "0.3"},
    {"水准尺最大读数", &CJcModel::m_staffMaxReading, "4.7"},
    {"施监平面互差", &CJcModel::m_diffPlan, "5"},
    {"施监高程互差", &CJcModel::m_diffElev, "5"},
    {"施监宽度互差", &CJcModel::m_diffWidth, "10"},
    {"施监关联", &CJcModel::m_linkSpotToSelf, "1"},
    {"横坡表导自水准", &CJcModel::m_slopeElevFromLevelling, "1"},
};

} // namespace

void CJcSetting::Set(CJcModel& model, const CString& text) const
{
    std::visit(
        [&](auto pointer) {
            using Value = std::remove_reference_t<decltype(model.*pointer)>;
            if constexpr (std::is_same_v<Value, double>)
                model.*pointer = std::atof(text);
            else if constexpr (std::is_same_v<Value, int>)
                model.*pointer = std::atoi(text);
            else
                model.*pointer = text;
        },
        member);
}

std::span<const CJcSetting> JcSettings()
{
    return kJcSettings;
}

const CJcSetting* FindJcSetting(const CString& key)
{
    for (const CJcSetting& setting : kJcSettings)
        if (key == setting.key)
            return &setting;
    return nullptr;
}
