/*
 * Maps the text keys of the inspection settings to members of the model and of the table settings,
 * and converts each value to and from text. One table row holds a setting's key, written form,
 * member pointer, default text and optional range. Value, Set and SetDefault visit that pointer
 * and choose the conversion from the member's type. The sign-off entry has no member and is
 * handled by its form, as one comma-joined list of the header texts.
 */
#include "inspection/jc_settings.h"

#include "geometry/number_text.h"
#include "platform/cstringarray.h"

#include <cmath>
#include <type_traits>

namespace {

using S = CJcSetting;

// The position is the meaning: a text's index here is its index in headerTexts and its place in
// the joined sign-off value, so reordering would shift the texts of values already written.
const char* const kDefaultHeaderTexts[CJcTableSettings::HeaderTextCount] = {
    "承包单位：", "", "合同号：", "监理单位：", "", "编　号：", "工程名称：", "部位：", "日　期：", "测量：", "复核：", "监理：",
};

// The two numbers after the default text are the accepted range, ends included; rows without them
// rely on the member initialisers of CJcSetting. A default should lie inside its own range, since
// Set falls back to it unchecked. Keys must stay unique, as a lookup stops at the first match.
const CJcSetting kJcSettings[] = {
    {"分层起点桩号", S::Text, &CJcModel::m_layerStartStation, ""},
    {"分层终点桩号", S::Text, &CJcModel::m_layerEndStation, ""},
    {"分层结构层厚度", S::Fixed, &CJcModel::m_pavementThickness, "0.66"},
    {"分层反挖深度", S::Fixed, &CJcModel::m_backCutDepth, "0.8"},
    {"分层反挖边坡", S::Fixed, &CJcModel::m_backCutSlope, "1.5"},
    {"分层最小厚度", S::Fixed, &CJcModel::m_minLayerThickness, "0.12", 0.02, 1.0},
    {"分层总层数", S::Integer, &CJcModel::m_layerCount, "0"},
    {"分层中线偏位限差", S::Fixed, &CJcModel::m_tolPlan, "50"},
    {"分层高程限差小", S::Trimmed, &CJcModel::m_tolElevLow, "-15"},
    {"分层高程限差大", S::Trimmed, &CJcModel::m_tolElevHigh, "10"},
    {"分层超填限差小", S::Trimmed, &CJcModel::m_tolOverfillLow, "0.3", 0.0, 10.0},
    {"分层超填限差大", S::Trimmed, &CJcModel::m_tolOverfillHigh, "0.35", 0.0, 10.0},
    {"分层横坡限差", S::Fixed, &CJcModel::m_tolCrossSlope, "0.3"},
    {"分层水准闭合限差", S::Fixed, &CJcModel::m_tolClosure, "6", 0.1, 20.0},
    {"全站仪放样显示角度", S::Integer, &CJcModel::m_showAngleDistance, "1", 0, 1},
    {"全站仪放样显示高程", S::Integer, &CJcModel::m_showStakeoutElevation, "1", 0, 1},
    {"全站仪放样显示偏位", S::Integer, &CJcModel::m_showDisplacement, "0", 0, 1},
    {"全站仪放样显示所有点", S::Integer, &CJcModel::m_showAllPoints, "0", 0, 1, S::AllPointsBefore13201},
    {"放线偏位显示序号", S::Integer, &CJcModel::m_showSerialNumbers, "0", 0, 1},
    {"水准记录显示中视", S::Integer, &CJcModel::m_showIntermediateSight, "1", 0, 1},
    {"横坡表样式", S::Integer, &CJcModel::m_crossSlopeStyle, "1", 0, 4, S::StylePlusOne12601To12610},
    {"桩号偏距合并一列", S::Integer, &CJcModel::m_showStationOffsetOneColumn, "1", 0, 1},
    {"转点显示高程", S::Integer, &CJcModel::m_showTurningPointElevation, "0", 0, 1},
    {"水准尺最小读数", S::Fixed, &CJcModel::m_staffMinReading, "0.3", 0.1, 0.8},
    {"水准尺最大读数", S::Fixed, &CJcModel::m_staffMaxReading, "4.7", 2.0, 10.0},
    {"施监平面互差", S::Fixed, &CJcModel::m_diffPlan, "5"},
    {"施监高程互差", S::Fixed, &CJcModel::m_diffElev, "5"},
    {"施监宽度互差", S::Fixed, &CJcModel::m_diffWidth, "10"},
    {"施监关联", S::Integer, &CJcModel::m_linkSpotToSelf, "1", 0, 1},
    {"横坡表导自水准", S::Integer, &CJcModel::m_slopeElevFromLevelling, "1", 0, 1},
    {"上方行数", S::Integer, &CJcTableSettings::rowsAbove, "3", 0, 3},
    {"下方行数", S::Integer, &CJcTableSettings::rowsBelow, "1", 0, 1},
    {"签署栏", S::SignOff, std::monostate(), ""},
    {"结构物EXCEL模板", S::FileName, &CJcTableSettings::structureTemplate, ""},
    {"路基分层EXCEL模板", S::FileName, &CJcTableSettings::layerTemplate, ""},
};

// A double as "%f", or, where that would not read back equal, with every digit it needs.
CString WrittenDouble(double value, bool fixed)
{
    CString text;
    if (fixed)
        text.Format("%f", value);
    else
        text = FormatDouble(value, -8);
    // "%f" keeps six decimals, so 0.66 reads back equal, while 0.1234567 becomes "0.123457" and is
    // written again with 17 significant digits, enough to restore a double exactly.
    if (ReadOwnNumber(text) != value)
        text.Format("%.17g", value);
    return text;
}

// The member a setting names, in the model or in the table.
template <class Model, class Table, class T>
auto& FieldOf(Model& model, Table&, T CJcModel::*member)
{
    // The class in the member pointer's type selects the overload. Model and Table are deduced, so
    // Value gets a const reference and Set a writable one.
    return model.*member;
}
template <class Model, class Table, class T>
auto& FieldOf(Model&, Table& table, T CJcTableSettings::*member)
{
    return table.*member;
}

} // namespace

CJcTableSettings::CJcTableSettings()
{
    for (int i = 0; i < HeaderTextCount; ++i)
        headerTexts[i] = kDefaultHeaderTexts[i];
}

CString CJcSetting::Value(const CJcModel& model, const CJcTableSettings& table) const
{
    if (form == SignOff) {
        CString joined;
        for (int i = 0; i < CJcTableSettings::HeaderTextCount; ++i)
            joined += (i ? CString(",") : CString()) + table.headerTexts[i];
        return joined;
    }
    return std::visit(
        [&](auto pointer) -> CString {
            // The empty alternative must be discarded at compile time, because FieldOf has no
            // overload for it.
            if constexpr (std::is_same_v<decltype(pointer), std::monostate>) {
                return CString();
            } else {
                const auto& value = FieldOf(model, table, pointer);
                using V = std::remove_cvref_t<decltype(value)>;
                if constexpr (std::is_same_v<V, double>)
                    return WrittenDouble(value, form == Fixed);
                else if constexpr (std::is_same_v<V, int>)
                    return FormatInt(value);
                else
                    return value;
            }
        },
        member);
}

// Gives false only when a number cannot be read, and the member then keeps its value. A number
// that reads but is refused is replaced by the default, and the result is still true.
bool CJcSetting::Set(CJcModel& model, CJcTableSettings& table, const CString& value) const
{
    if (form == SignOff) {
        // Texts the value does not reach keep theirs.
        CStringArray items;
        SplitString(value, items, ',');
        for (int i = 0; i < items.GetSize() && i < CJcTableSettings::HeaderTextCount; ++i)
            table.headerTexts[i] = items[i];
        return true;
    }
    bool read = true;
    std::visit(
        [&](auto pointer) {
            if constexpr (!std::is_same_v<decltype(pointer), std::monostate>) {
                auto& field = FieldOf(model, table, pointer);
                using V = std::remove_cvref_t<decltype(field)>;
                if constexpr (std::is_same_v<V, CString>) {
                    field = value;
                } else {
                    double number = 0.0;
                    read = ReadFileNumber(value.view(), std::is_same_v<V, int>, number);
                    // Leaves only the lambda; the false in read is then what Set returns.
                    if (!read)
                        return;
                    // A low above high switches the range check off. With 0.1 to 0.8 and the
                    // default "0.3", "0.8" is stored as typed, while "0.9" stores 0.3.
                    const bool inRange = low > high || (number >= low && number <= high);
                    // The finite test matters where no range applies, since infinity or NaN would
                    // otherwise reach the member.
                    if (std::isfinite(number) && inRange)
                        field = V(number);
                    else
                        field = std::is_same_v<V, double> ? V(ReadOwnNumber(defaultText)) : V(ReadOwnInteger(defaultText));
                }
            }
        },
        member);
    return read;
}

// Only members of the model match a branch. For table settings and the sign-off entry this does
// nothing, so their default text serves only as the fallback in Set.
void CJcSetting::SetDefault(CJcModel& model) const
{
    std::visit(
        [&](auto pointer) {
            using P = decltype(pointer);
            if constexpr (std::is_same_v<P, double CJcModel::*>)
                model.*pointer = ReadOwnNumber(defaultText);
            else if constexpr (std::is_same_v<P, int CJcModel::*>)
                model.*pointer = ReadOwnInteger(defaultText);
            else if constexpr (std::is_same_v<P, CString CJcModel::*>)
                model.*pointer = defaultText;
        },
        member);
}

std::span<const CJcSetting> JcSettings()
{
    return kJcSettings;
}

// Null for an unknown key. The pointer refers to the static table, so it stays valid and must not
// be freed.
const CJcSetting* FindJcSetting(const CString& key)
{
    for (const CJcSetting& setting : kJcSettings)
        if (key == setting.key)
            return &setting;
    return nullptr;
}
