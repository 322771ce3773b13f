/*
 * Keeps one table of project settings, each with a function that finds its value in the model, and
 * runs reset, reading and writing from it. Reset and reading share a path: SplitValues cuts a text
 * into items and Assign parses and stores them, with version conversion and range checks only when
 * a file version is given. Writing goes the other way, from the place to text. A refused value
 * leaves what is already there, so the reset has to run before a file is read. Some values live
 * outside the view, in the cross-section model or a global.
 */
#include "alignment/file/whole_line_settings.h"

#include "alignment/file/whole_line_section_format.h"
#include "alignment/pmzd_view.h"
#include "crosssection/hdm.h"
#include "geometry/clothoid.h"
#include "geometry/number_text.h"
#include "model/model_host.h"
#include "platform/cstringarray.h"
#include "platform/cwinapp.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>

namespace {

// The overload picks the pointer from the member's C++ type, while Assign and the writer pick it
// from the type named in the table. The two must agree for each entry, or the code goes through a
// null pointer.
SettingPlace PlaceOf(CString& value) { return {&value, nullptr, nullptr}; }
SettingPlace PlaceOf(int& value) { return {nullptr, &value, nullptr}; }
SettingPlace PlaceOf(double& value) { return {nullptr, nullptr, &value}; }
// Gives the first element of an array; the others are reached by index, so the setting's count
// must not exceed the array's length.
template <size_t N>
SettingPlace PlaceOf(CString (&values)[N])
{
    return PlaceOf(values[0]);
}
template <size_t N>
SettingPlace PlaceOf(int (&values)[N])
{
    return PlaceOf(values[0]);
}

// The member pointer is a template argument, so each member gets a plain function of its own that
// fits the table's function pointer; nothing has to be captured.
template <auto Member>
SettingPlace InView(CPmZdView& view)
{
    return PlaceOf(view.*Member);
}

SettingPlace RiroType(CPmZdView& view) { return PlaceOf(view.m_BzhHdm.m_nRiroType); }
SettingPlace WidthType(CPmZdView& view) { return PlaceOf(view.m_BzhHdm.m_nWidthType); }
// A process-wide value of the clothoid functions, kept with the project.
SettingPlace SpiralLimit(CPmZdView&) { return PlaceOf(g_dSpiralLimit); }

SettingPlace EarthworkDecimals(CPmZdView&)
{
    // Asked anew on each call, as the model may be absent. The empty place then makes reset and
    // reading pass the setting over, and the writer put its default.
    CHdm* crossSection = model_host::CrossSectionModel();
    return crossSection ? PlaceOf(crossSection->m_nEarthworkDecimals) : SettingPlace{};
}

SettingPlace AreaDecimals(CPmZdView&)
{
    CHdm* crossSection = model_host::CrossSectionModel();
    return crossSection ? PlaceOf(crossSection->m_nAreaDecimals) : SettingPlace{};
}

// The limits are doubles because Int and Real settings share the same fields; a double holds each
// 32-bit int exactly. Used as a range, the pair accepts any int, yet still keeps the later cast to
// int within bounds.
constexpr double kIntMin = INT_MIN;
constexpr double kIntMax = INT_MAX;
using Place = SettingPlace (*)(CPmZdView&);
using enum SettingConversion;

// Text settings have no range, so the two zeros are fillers that ConvertText does not look at.
constexpr WholeLineSetting Text(const char* key, Place place, const char* defaultText, int flags = 0,
                                SettingConversion conversion = None)
{
    return {key, SettingType::Text, place, defaultText, 1, 0.0, 0.0, nullptr, flags, conversion};
}

// The key of older files comes before the flags, so an entry that needs flags but has no old key
// must pass nullptr for it.
constexpr WholeLineSetting Int(const char* key, Place place, const char* defaultText, double min,
                               double max, SettingConversion conversion = None,
                               const char* oldKey = nullptr, int flags = 0)
{
    return {key, SettingType::Int, place, defaultText, 1, min, max, oldKey, flags, conversion};
}

// A setting of the table page that a reset leaves as the user set it.
constexpr WholeLineSetting KeptInt(const char* key, Place place, const char* defaultText, double min,
                                   double max)
{
    return Int(key, place, defaultText, min, max, None, nullptr, SettingKeptByReset);
}

constexpr WholeLineSetting Real(const char* key, Place place, const char* defaultText, double min,
                                double max, SettingConversion conversion = None,
                                const char* oldKey = nullptr, int flags = 0)
{
    return {key, SettingType::Real, place, defaultText, 1, min, max, oldKey, flags, conversion};
}

// In the order of the block's lines. Ranges are those the settings pages accept, widened where
// files hold more (the spiral precision reaches below the page's 0.01 mm; frame type 2 came after
// version 12510).
const WholeLineSetting kSettings[] = {
    Text("工程名称", InView<&CPmZdView::m_strProjectName>, ""),
    Text("建设单位", InView<&CPmZdView::m_strClient>, ""),
    Text("设计单位", InView<&CPmZdView::m_strDesignUnit>, ""),
    Text("施工单位", InView<&CPmZdView::m_strContractor>, ""),
    Text("监理单位", InView<&CPmZdView::m_strSupervisingUnit>, ""),
    Text("设计日期", InView<&CPmZdView::m_strDesignDate>, ""),
    Text("设计者", InView<&CPmZdView::m_strDesigner>, ""),
    Text("复核者", InView<&CPmZdView::m_strChecker>, ""),
    Text("审核者", InView<&CPmZdView::m_strReviewer>, ""),
    Text("监理", InView<&CPmZdView::m_strSupervisor>, ""),
    Text("设计替换", InView<&CPmZdView::m_strDesignerCaption>, "设计"),
    Text("复核替换", InView<&CPmZdView::m_strCheckerCaption>, "复核"),
    Text("审核替换", InView<&CPmZdView::m_strReviewerCaption>, "审核"),
    Text("监理替换", InView<&CPmZdView::m_strSupervisorCaption>, "监理"),
    Real("桩号间隔", InView<&CPmZdView::m_dStationInterval>, "20", 0.1, 100000.0),
    Int("桩号递增方式", InView<&CPmZdView::m_nStationIncrement>, "0", 0, 1),
    Real("桩号允许偏差", InView<&CPmZdView::m_dStationTolerance>, "0.005", 0.0001, 0.1),
    Real("反算允许延伸里程", InView<&CPmZdView::m_dBackCalcExtension>, "20", 0.0, 1000.0),
    Real("回旋线计算精度", SpiralLimit, "0.0001", 1e-9, 0.1),
    Real("回旋线模拟步长", InView<&CPmZdView::m_dClothoidStep>, "1", 0.2, 10.0, MinimumStep),
    Real("道路边线模拟步长", InView<&CPmZdView::m_dEdgeLineStep>, "1", 0.2, 10.0, MinimumStep),
    Int("自动确定步长", InView<&CPmZdView::m_bAutoStep>, "1", 0, 1),
    Int("折线处理方式", InView<&CPmZdView::m_nPolylineCorner>, "0", 0, 1),
    Int("是否冠号", InView<&CPmZdView::m_bStationPrefix>, "0", 0, 1),
    Text("冠号为", InView<&CPmZdView::m_strStationPrefix>, "A", SettingNotEmpty),
    Int("按断链依次冠号", InView<&CPmZdView::m_nPrefixIncrement>, "0", 0, 3),
    Int("平面数据类型", InView<&CPmZdView::m_nPlanDataType>, nullptr, kIntMin, kIntMax),
    Int("道路类型", RiroType, "0", 0, 6),
    Int("路幅宽度类型", WidthType, "0", 0, 1),
    Int("超高旋转轴位置", InView<&CPmZdView::m_nSuperAxis>, "0", 0, 5),
    Real("超高旋转轴距中线", InView<&CPmZdView::m_dSuperAxisOffset>, "0", -1000.0, 1000.0),
    KeptInt("角度单位", InView<&CPmZdView::m_nAngleUnit>, "1", 0, 5),
    Int("角度取位", InView<&CPmZdView::m_nAngleDecimals>, "1", 0, 6),
    KeptInt("距离取位", InView<&CPmZdView::m_nDistanceDecimals>, "3", 0, 6),
    Int("坐标取位", InView<&CPmZdView::m_nCoordDecimals>, "3", 0, 6),
    KeptInt("高差取位", InView<&CPmZdView::m_nHeightDiffDecimals>, "3", 0, 6),
    Int("高程取位", InView<&CPmZdView::m_nElevationDecimals>, "3", 0, 6),
    Int("桩号取位", InView<&CPmZdView::m_nStationDecimals>, "3", 0, 6),
    Int("坡度取位", InView<&CPmZdView::m_nSlopeDecimals>, "3", 0, 6),
    Int("土石方取位", EarthworkDecimals, "2", 0, 6),
    Int("面积取位", AreaDecimals, "3", 0, 6),
    Int("桩号去0", InView<&CPmZdView::m_bStripStationZeros>, "0", 0, 1),
    KeptInt("表格页面左边距", InView<&CPmZdView::m_nMarginLeft>, "20", 0, 50),
    KeptInt("表格页面右边距", InView<&CPmZdView::m_nMarginRight>, "20", 0, 50),
    KeptInt("表格页面上边距", InView<&CPmZdView::m_nMarginTop>, "20", 0, 50),
    KeptInt("表格页面下边距", InView<&CPmZdView::m_nMarginBottom>, "20", 0, 50),
    Int("适应纸宽", InView<&CPmZdView::m_bFitPaperWidth>, "1", 0, 1),
    Int("适应纸高", InView<&CPmZdView::m_bFitPaperHeight>, "1", 0, 1),
    KeptInt("上方行数", InView<&CPmZdView::m_nHeaderLines>, "1", 0, 3),
    KeptInt("下方行数", InView<&CPmZdView::m_nFooterLines>, "1", 0, 1),
    {"签署栏", SettingType::Text, InView<&CPmZdView::m_strHeaderTexts>,
     "　　　公路　　　段,,第   页  共   页,,,,,,,计算：,复核：,日期：", CTableView::HeaderTextCount, 0.0,
     0.0, nullptr, SettingKeptByReset, None},
    Int("计算指定区间", InView<&CPmZdView::m_bIntervalOnly>, "0", 0, 1),
    Text("区间起点桩号", InView<&CPmZdView::m_strIntervalStart>, "0", 0, OldStation),
    Text("区间终点桩号", InView<&CPmZdView::m_strIntervalEnd>, "0", 0, OldStation),
    Int("直曲表类型", InView<&CPmZdView::m_nCurveTableType>, "2", 0, 2),
    Int("线元表类型", InView<&CPmZdView::m_nElementTableType>, "1", 0, 1),
    Int("路基表类型", InView<&CPmZdView::m_nSubgradeTableType>, "1", 0, 2),
    Int("中线逐桩表列数", InView<&CPmZdView::m_nStationTableColumns>, "3", 1, 20),
    // A layout the settings pages carry through unchanged.
    Int("逐桩表类型", InView<&CPmZdView::m_nStationTableType>, "1", kIntMin, kIntMax),
    Int("平面图绘制完整桩号", InView<&CPmZdView::m_bFullStationsInPlan>, "0", 0, 1),
    Int("平面图桩号朝向", InView<&CPmZdView::m_nPlanLabelDirection>, "0", 0, 1),
    Int("路基表显示", InView<&CPmZdView::m_nSubgradeTableStations>, "183", 0, kIntMax),
    Int("逐桩表显示", InView<&CPmZdView::m_nStationTableStations>, "959", 0, kIntMax,
        OldStationKinds),
    Int("纵断面显示", InView<&CPmZdView::m_nProfileStations>, "970", 0, kIntMax, OldStationKinds),
    Int("竖曲线精确计算", InView<&CPmZdView::m_bExactVerticalCurves>, "0", 0, 1),
    Real("纵断面路基比路面低", InView<&CPmZdView::m_dPavementThickness>, "0", -100.0, 100.0),
    Real("纵断面纵横比", InView<&CPmZdView::m_dProfileExaggeration>, "10", 0.01, 1000.0),
    Int("纵断面标尺精度", InView<&CPmZdView::m_nProfileScalePrecision>, "2", 1, 10),
    {"纵断面图栏目", SettingType::Int, InView<&CPmZdView::m_nProfileBands>, "0,1,1,1,1,1,1,1",
     CPmZdView::ProfileBandCount, 0, 1, nullptr, 0, None},
    Int("分页纸张类型", InView<&CPmZdView::m_nPaperType>, "3", 0, 6, OldPaperType, "纵断面纸张"),
    Real("分页纸宽", InView<&CPmZdView::m_dPaperWidth>, "420", 200.0, 10000.0, None, "纵断面纸宽"),
    Real("分页纸高", InView<&CPmZdView::m_dPaperHeight>, "297", 100.0, 10000.0, None, "纵断面纸高"),
    Real("分页边距", InView<&CPmZdView::m_dPageMargin>, "10", 4.0, 100.0, None, "纵断面边距"),
    Int("图框类型", InView<&CPmZdView::m_nFrameType>, "0", 0, 2, OldFrameType),
    Int("隧道图框类型", InView<&CPmZdView::m_nTunnelFrameType>, "1", 0, 2),
    Text("平面图名", InView<&CPmZdView::m_strPlanTitle>, "路 线 平 面 图"),
    Text("平面图号", InView<&CPmZdView::m_strPlanNumber>, "SV-2"),
    Text("纵断面图名", InView<&CPmZdView::m_strProfileTitle>, "路 线 纵 断 面 图"),
    Text("纵断面图号", InView<&CPmZdView::m_strProfileNumber>, "SV-3"),
    Text("横断面图名", InView<&CPmZdView::m_strSectionTitle>, "路 线 横 断 面 图"),
    Text("横断面图号", InView<&CPmZdView::m_strSectionNumber>, "SV-4"),
    Text("隧道断面图名", InView<&CPmZdView::m_strTunnelTitle>, "隧 道 断 面 分 析 图"),
    Text("隧道断面图号", InView<&CPmZdView::m_strTunnelNumber>, "SV-5"),
    Int("图纸打印姓名", InView<&CPmZdView::m_bPrintNames>, "0", 0, 1),
    Int("平面图形中桩号仅标注至百米桩", InView<&CPmZdView::m_bPlanLabelHundreds>, "0", 0, 1),
    // Older files only; no computation uses it.
    Real("纵断桩号允许偏差", InView<&CPmZdView::m_dProfileStationTolerance>, "0.02", 0.0001, 1.0,
         None, nullptr, SettingNotWritten),
};

// The values of a line: one, or the items of a list line.
void SplitValues(const WholeLineSetting& setting, const CString& text, CStringArray& values)
{
    // A single value is taken whole, commas included: a project name "A,B" stays one text. Only
    // list settings are cut at commas.
    if (setting.count == 1) {
        // The reset uses one array for all settings, so the size is set each time to drop the
        // items of a list handled before.
        values.SetSize(1);
        values[0] = text;
    } else {
        SplitString(text, values, ',');
    }
}

// A number as the file holds it, brought to today's meaning; false when it is out of range.
bool ConvertNumber(const WholeLineSetting& setting, double& value, int version)
{
    switch (setting.conversion) {
    case MinimumStep:
        value = std::max(0.2, value);
        break;
    case OldStationKinds:
        // Sets bits 8 and 9 and leaves the others: 183 from a file of version 431 becomes 183 +
        // 768 = 951, while from version 432 on it stays 183.
        if (version < 432)
            value = static_cast<double>(static_cast<int>(value) | 0x300);
        break;
    case OldPaperType:
        // The version matters because 5 is a valid type in newer files too: from version 850 it
        // becomes 6, from version 851 it stays 5.
        if (version <= 850 && value == 5)
            value = 6;
        break;
    case OldFrameType:
        // In a file up to version 12510 a 2, or even a 7, becomes 0. In a later file 2 is kept and
        // 7 is refused by the range check.
        if (version <= 12510 && value > 1)
            value = 0;
        break;
    default:
        break;
    }
    // Both ends belong to the range. A NaN fails the comparisons and is refused as well.
    return value >= setting.min && value <= setting.max;
}

bool ConvertText(const WholeLineSetting& setting, CString& value, int version)
{
    // Each "-" in the text is replaced, not just the first: "1-200" from version 510 becomes
    // "1*200", and from version 511 it is left alone.
    if (setting.conversion == OldStation && version <= 510)
        value.Replace('-', '*');
    // False only for an empty text in a setting that needs one; the caller then leaves the stored
    // value as it is.
    return !(setting.flags & SettingNotEmpty) || !value.IsEmpty();
}

// Takes the values of a line read from a file of a version; without a version they are the
// setting's defaults and go in unchecked. Items beyond the setting's count are passed over,
// missing ones left as they are. False when an item meant to be a number is none: it keeps its
// value; the first such item's text and value go to unread.
bool Assign(const WholeLineSetting& setting, const SettingPlace& place, const CStringArray& values,
            std::optional<int> version, CUnreadSetting* unread = nullptr)
{
    // Stays true until the first item that is no number, which also lets the code below tell the
    // first such item from later ones.
    bool read = true;
    const bool withDefaults = !version;
    // The smaller of the two counts keeps the loop inside both the items read and the model's
    // array. The line "1,0" for the eight values of "纵断面图栏目" sets the first two only.
    const int n = std::min(values.GetSize(), setting.count);
    for (int i = 0; i < n; ++i) {
        // A copy, because ConvertText may rewrite it while the list of values stays const.
        CString text = values[i];
        if (setting.type == SettingType::Text) {
            // The order of the test matters: the version is empty when defaults go in, and the
            // left side stops it from being read then.
            if (withDefaults || ConvertText(setting, text, *version))
                place.text[i] = text;
            continue;
        }
        const bool integer = setting.type == SettingType::Int;
        double value = 0.0;
        if (!ReadFileNumber(text.view(), integer, value)) {
            // Takes the item's text with the number the model holds now, which is the one it will
            // keep. The test on read comes before read is cleared, so later bad items do not
            // overwrite the first.
            if (read && unread)
                *unread = {text, integer ? place.integer[i] : place.real[i]};
            read = false;
            continue;
        }
        // A number out of range is skipped without clearing read: the caller hears of items that
        // are no numbers, not of numbers refused here.
        if (!withDefaults && !ConvertNumber(setting, value, *version))
            continue;
        // For values from a file the range check above has run, and the limits of the Int settings
        // lie within int, so the cast cannot overflow.
        if (integer)
            place.integer[i] = static_cast<int>(value);
        else
            place.real[i] = value;
    }
    return read;
}

bool IsPlaced(const SettingPlace& place)
{
    return place.text || place.integer || place.real;
}

} // namespace

std::span<const WholeLineSetting> WholeLineSettings()
{
    return kSettings;
}

// Looks the key up exactly as given, with no trimming or change of case.
const WholeLineSetting* FindWholeLineSetting(const CString& key)
{
    // Built on the first call and kept for the rest of the run. It stores pointers into the
    // constant table, which lives as long as the program, so results can be held freely.
    static const std::unordered_map<std::string, const WholeLineSetting*> byKey = [] {
        std::unordered_map<std::string, const WholeLineSetting*> keys;
        for (const WholeLineSetting& setting : kSettings) {
            // emplace does not replace an existing entry, so if two settings claimed the same key,
            // the one earlier in the table would win. An old key leads to the same setting:
            // "纵断面纸宽" finds "分页纸宽".
            keys.emplace(setting.key, &setting);
            if (setting.oldKey)
                keys.emplace(setting.oldKey, &setting);
        }
        return keys;
    }();
    const auto found = byKey.find(key.str());
    return found == byKey.end() ? nullptr : found->second;
}

// Goes through the whole table and passes over settings without an owner and those the user keeps.
// It also resets values outside the view, such as the spiral limit, which other views share.
void ResetWholeLineSettings(CPmZdView& view)
{
    CStringArray values;
    for (const WholeLineSetting& setting : kSettings) {
        const SettingPlace place = setting.place(view);
        if (!IsPlaced(place) || (setting.flags & SettingKeptByReset))
            continue;
        // A null default is only possible for an Int setting, since the value is stored through
        // the integer pointer without a look at the type. Any non-zero profile value counts as 1,
        // and without an application object the result is 0.
        if (!setting.defaultText) {
            // The user's choice of the plan input method for new projects.
            CWinApp* app = AfxGetApp();
            *place.integer = (app && app->GetProfileInt("settings", "PMLX", 0) != 0) ? 1 : 0;
            continue;
        }
        SplitValues(setting, setting.defaultText, values);
        // With no version given, neither conversion nor range check runs, so a default in the
        // table has to be a readable number within its own range.
        Assign(setting, place, values, std::nullopt);
    }
}

// Passes the file's version on to Assign, which turns on conversion and checks. For a list each
// item is judged alone: good ones are stored even when a neighbour is refused.
bool ReadWholeLineSetting(CPmZdView& view, const WholeLineSetting& setting, const CString& value,
                          int version, CUnreadSetting& unread)
{
    const SettingPlace place = setting.place(view);
    // With no owner there is nowhere to store the value, so it is dropped and counts as read, and
    // unread is left untouched.
    if (!IsPlaced(place))
        return true;
    CStringArray values;
    SplitValues(setting, value, values);
    return Assign(setting, place, values, version, &unread);
}

// Takes the view as non-const because a text may be corrected in it. Numbers are only formatted,
// so they never set changed.
CString WholeLineSettingText(CPmZdView& view, const WholeLineSetting& setting, bool& changed)
{
    changed = false;
    SettingPlace place = setting.place(view);
    // Without its owner a setting is written as a new project holds it.
    CString defaults[CTableView::HeaderTextCount];
    // These arrays take the defaults when the owner is absent. They are as long as the list lines
    // of their type, and a longer list setting would need them enlarged.
    int defaultInts[CPmZdView::ProfileBandCount] = {};
    double defaultReal = 0.0;
    if (!IsPlaced(place)) {
        // Without a cross-section model "土石方取位" is written as 2, its default. The same steps as in
        // the reset are used, so both give the same value; a setting with no default text falls
        // back to "0".
        CStringArray values;
        SplitValues(setting, setting.defaultText ? setting.defaultText : "0", values);
        // The place now points at locals of this function, which is fine because the text is
        // finished before the return.
        place = setting.type == SettingType::Text ? PlaceOf(defaults)
                : setting.type == SettingType::Int ? PlaceOf(defaultInts)
                                                   : PlaceOf(defaultReal);
        Assign(setting, place, values, std::nullopt);
    }

    CString text;
    for (int i = 0; i < setting.count; ++i) {
        // Commas go between items only, so a single value has none added and a list of eight has
        // seven, matching the cut in SplitValues.
        if (i > 0)
            text += ",";
        switch (setting.type) {
        case SettingType::Text:
            // The items of a list line are trimmed and kept free of commas; a single text is
            // the rest of its line, blanks included.
            if (MakeSectionTextSafe(place.text[i], setting.count > 1 ? SafeComma : SafeKeepSpaces))
                changed = true;
            text += place.text[i];
            break;
        case SettingType::Int:
            text += FormatInt(place.integer[i]);
            break;
        case SettingType::Real:
            text += FormatSettingReal(place.real[i]);
            break;
        }
    }
    return text;
}

// Tries the usual number of decimals first and adds more only if the text does not read back as
// the same double. So 20 gives "20.000000", while 0.0000001 would give "0.000000", reads back as
// 0, and is written as "0.0000001" instead.
CString FormatSettingReal(double value, int decimals)
{
    CString text;
    text.Format("%.*f", decimals, value);
    // Infinity and NaN leave at once: more decimals would not change their text, and a NaN is not
    // equal even to itself, so no comparison could succeed.
    if (!std::isfinite(value) || ReadOwnNumber(text) == value)
        return text;
    // Starts one above the number just tried and stops at the first text that reads back equal,
    // which makes it the shortest that works.
    for (++decimals; decimals <= 17; ++decimals) {
        text.Format("%.*f", decimals, value);
        if (ReadOwnNumber(text) == value)
            return text;
    }
    // Reached when even 17 decimals lose digits, as with 1e-20, which would print as zeros.
    // Seventeen significant digits are enough to identify any double, at the price of an exponent
    // in the text.
    text.Format("%.17g", value);
    return text;
}
