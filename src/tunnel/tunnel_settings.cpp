#include "tunnel/tunnel_settings.h"

#include "platform/c_locale.h"

namespace {

constexpr CSdSetting TunnelIntSetting(const char* key, int CSuiDao::*member, const char* value)
{
    return {key, member, nullptr, nullptr, value};
}

constexpr CSdSetting TunnelRealSetting(const char* key, double CSuiDao::*member, const char* value)
{
    return {key, nullptr, member, nullptr, value};
}

constexpr CSdSetting kTunnelSettings[] = {
    TunnelIntSetting("拱顶高差方式", &CSuiDao::m_nCrownHeightMode, "1"),
    TunnelIntSetting("断面图显示点名", &CSuiDao::m_bShowPointNames, "1"),
    TunnelIntSetting("断面图显示超欠挖", &CSuiDao::m_bShowOverUnder, "1"),
    TunnelIntSetting("面积计算方式", &CSuiDao::m_nAreaMode, "0"),
    TunnelIntSetting("计算局部面积", &CSuiDao::m_bPartialAreas, "0"),
    TunnelRealSetting("面积计算间隔", &CSuiDao::m_dAreaInterval, "3.0"),
    TunnelIntSetting("测量点排序", &CSuiDao::m_nPointOrdering, "1"),
    TunnelIntSetting("超欠挖符号", &CSuiDao::m_nOverUnderSign, "1"),
    TunnelIntSetting("超欠挖单位", &CSuiDao::m_nOverUnderUnit, "1"),
    TunnelIntSetting("消除里程差", &CSuiDao::m_bEliminateChainageDiff, "1"),
    TunnelIntSetting("分页图调整", &CSuiDao::m_nPagedAdjust, "0"),
    TunnelIntSetting("分页图页数", &CSuiDao::m_nPageCount, "0"),
    TunnelRealSetting("隧道图形间距", &CSuiDao::m_dDrawingSpacing, "25.0"),
    TunnelIntSetting("连续断面分解方式", &CSuiDao::m_nSplitMode, "0"),
    TunnelRealSetting("连续断面分解偏差", &CSuiDao::m_dSplitTolerance, "0.4"),
    {"连续断面分解编码", nullptr, nullptr, &CSuiDao::m_strSplitCode, "SEC"},
};

} // namespace

std::span<const CSdSetting> TunnelSettings()
{
    return kTunnelSettings;
}

void ResetTunnelSettings(CSuiDao& tunnel)
{
    for (const CSdSetting& setting : kTunnelSettings) {
        if (setting.integer)
            tunnel.*setting.integer = atoi_c(setting.defaultText);
        else if (setting.real)
            tunnel.*setting.real = atof_c(setting.defaultText);
        else
            tunnel.*setting.text = setting.defaultText;
    }
}
