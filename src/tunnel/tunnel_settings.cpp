/*
 * Binds the keys of the tunnel settings to CSuiDao members through one table, which also holds
 * each default, format and permitted range. Resetting, reading and writing all follow that table,
 * so a new setting needs only a new row. Exactly one of a row's three member pointers is set, and
 * it decides whether the value is handled as integer, real or text. A reader finds the row by key,
 * then hands it to ReadTunnelSetting with the value's text.
 */
#include "tunnel/tunnel_settings.h"

#include "alignment/file/whole_line_section_format.h"
#include "alignment/file/whole_line_settings.h"
#include "geometry/number_text.h"

#include <cmath>
#include <limits>

namespace {

// Stands for no limit, though InRange still refuses infinities and NaN.
constexpr double kAny = std::numeric_limits<double>::max();

constexpr CSdSetting TunnelIntSetting(const char* key, int CSuiDao::*member, const char* value, int min, int max)
{
    return {key, member, nullptr, nullptr, "%d", value, static_cast<double>(min), static_cast<double>(max)};
}

constexpr CSdSetting TunnelRealSetting(const char* key, double CSuiDao::*member, const char* value, double min,
                                       double max)
{
    return {key, nullptr, member, nullptr, "%f", value, min, max};
}

// Used as -kAnyInt to kAnyInt, so the lowest int, -2147483648, falls just outside the range.
constexpr int kAnyInt = std::numeric_limits<int>::max();

// Defaults are kept as text and are not range checked on reset, so each must lie within its own
// bounds. The text row's 0.0 bounds are never consulted.
constexpr CSdSetting kTunnelSettings[] = {
    TunnelIntSetting("连续断面分解方式", &CSuiDao::m_nSplitMode, "0", 0, 2),
    TunnelRealSetting("连续断面分解偏差", &CSuiDao::m_dSplitTolerance, "0.4", 0.01, 3.0),
    {"连续断面分解编码", nullptr, nullptr, &CSuiDao::m_strSplitCode, "%s", "SEC", 0.0, 0.0},
    TunnelIntSetting("拱顶高差方式", &CSuiDao::m_nCrownHeightMode, "1", 0, 2),
    TunnelRealSetting("隧道图形间距", &CSuiDao::m_dDrawingSpacing, "25.0", 10.0, 200.0),
    TunnelIntSetting("断面图显示点名", &CSuiDao::m_bShowPointNames, "1", 0, 1),
    TunnelIntSetting("断面图显示超欠挖", &CSuiDao::m_bShowOverUnder, "1", 0, 1),
    TunnelIntSetting("消除里程差", &CSuiDao::m_bEliminateChainageDiff, "1", 0, 1),
    TunnelIntSetting("测量点排序", &CSuiDao::m_nPointOrdering, "1", 0, 1),
    TunnelIntSetting("超欠挖符号", &CSuiDao::m_nOverUnderSign, "1", 0, 2),
    TunnelIntSetting("超欠挖单位", &CSuiDao::m_nOverUnderUnit, "1", 0, 2),
    TunnelIntSetting("面积计算方式", &CSuiDao::m_nAreaMode, "0", 0, 1),
    TunnelIntSetting("计算局部面积", &CSuiDao::m_bPartialAreas, "0", 0, 1),
    TunnelRealSetting("面积计算间隔", &CSuiDao::m_dAreaInterval, "3.0", -kAny, kAny),
    TunnelIntSetting("分页图调整", &CSuiDao::m_nPagedAdjust, "0", -kAnyInt, kAnyInt),
    TunnelIntSetting("分页图页数", &CSuiDao::m_nPageCount, "0", 0, 100),
};

bool InRange(const CSdSetting& setting, double value)
{
    return std::isfinite(value) && value >= setting.min && value <= setting.max;
}

} // namespace

std::span<const CSdSetting> TunnelSettings()
{
    return kTunnelSettings;
}

// Compares the whole key and returns null for an unknown one, which the caller must test before
// dereferencing.
const CSdSetting* FindTunnelSetting(const CString& key)
{
    for (const CSdSetting& setting : kTunnelSettings)
        if (key == setting.key)
            return &setting;
    return nullptr;
}

void ResetTunnelSettings(CSuiDao& tunnel)
{
    for (const CSdSetting& setting : kTunnelSettings) {
        if (setting.integer)
            tunnel.*setting.integer = ReadOwnInteger(setting.defaultText);
        else if (setting.real)
            tunnel.*setting.real = ReadOwnNumber(setting.defaultText);
        else
            tunnel.*setting.text = setting.defaultText;
    }
}

// False means only that the text is not a number. A number out of range returns true and leaves
// the member as it was: a page count of 150 against 0 to 100 is ignored without an error. Text is
// stored as given.
bool ReadTunnelSetting(CSuiDao& tunnel, const CSdSetting& setting, const CString& value)
{
    if (setting.integer) {
        int number = 0;
        if (!ReadFileInteger(value.view(), number))
            return false;
        if (InRange(setting, number))
            tunnel.*setting.integer = number;
    } else if (setting.real) {
        double number = 0.0;
        if (!ReadFileNumber(value.view(), number))
            return false;
        if (InRange(setting, number))
            tunnel.*setting.real = number;
    } else {
        tunnel.*setting.text = value;
    }
    return true;
}

// The flag is only ever raised, never cleared, so one variable can gather changes over several
// settings if the caller starts it at false. Making text safe works on the member itself, which is
// why tunnel is not const, and it stands left of the || so that it runs even when the flag is
// already true.
CString TunnelSettingText(CSuiDao& tunnel, const CSdSetting& setting, bool& changed)
{
    CString text;
    if (setting.integer) {
        text.Format(setting.format, tunnel.*setting.integer);
    } else if (setting.real) {
        text = FormatSettingReal(tunnel.*setting.real);
    } else {
        // The reader takes everything after the colon, blanks included.
        changed = MakeSectionTextSafe(tunnel.*setting.text, SafeKeepSpaces) || changed;
        text.Format(setting.format, (tunnel.*setting.text).GetString());
    }
    return text;
}
