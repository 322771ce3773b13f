/*
 * Holds the scheme's values as one constant table of key, member, default and valid range,
 * together with the model methods that work directly on them. Resetting walks the table and writes
 * through pointers to members, while lookup and range checks serve callers that hold a key or a
 * number. The grade presets then overwrite a few of the same members. The error and closure-limit
 * methods compute from whatever those members hold at the call, so a reset or preset shows in the
 * next result.
 */
#include "traverse/dx_scheme.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

namespace {

// Default and bounds travel as doubles so that both kinds of value share one struct. A double
// holds every 32-bit int exactly, so the cast back in ResetScheme loses nothing, even at INT_MAX.
constexpr DxSchemeValue SchemeInt(const char* key, int CDxModel::*member, int defaultValue, int min, int max)
{
    return {key, DxSchemeForm::Int, member, nullptr, static_cast<double>(defaultValue), static_cast<double>(min),
            static_cast<double>(max)};
}

constexpr DxSchemeValue SchemeReal(const char* key, double CDxModel::*member, double defaultValue,
                                   double min, double max, DxSchemeForm form = DxSchemeForm::Real)
{
    return {key, form, nullptr, member, defaultValue, min, max};
}

// An a-priori error of zero would weigh its observations infinitely: the least one above 1e-10.
constexpr double kDxLeastAngleError = 0x1.b7cdfd9d7bdbcp-34;
// The range check accepts the minimum itself, so the bound has to lie strictly above 1e-10.
static_assert(kDxLeastAngleError > 1e-10);

// Constant-initialised, so that a model made before main (a static view) finds it filled.
constexpr DxSchemeValue kDxScheme[] = {
    SchemeInt("导线类型", &CDxModel::m_nTraverseType, CDxModel::ClosedTraverse, CDxModel::ClosedTraverse,
        CDxModel::Levelling),
    SchemeInt("概算", &CDxModel::m_nPreliminaryReduction, 0, 0, 1),
    SchemeInt("坐标系", &CDxModel::m_nCoordinateSystem, 2, 0, 4),
    SchemeInt("Y含500", &CDxModel::m_nYIncludes500, 0, 0, 1),
    SchemeReal("自定义椭球长半轴", &CDxModel::m_dCustomAxis, 6378137.0, 6.3e6, 7.0e6),
    SchemeReal("自定义椭球扁率分母", &CDxModel::m_dCustomFlattening, 298.257222101, 200.0, 400.0,
         DxSchemeForm::FineReal),
    SchemeInt("方向边长投影改化", &CDxModel::m_nProjectionCorrections, 1, 0, 1),
    SchemeInt("边长归算", &CDxModel::m_nReduceSidesToHeight, 1, 0, 1),
    SchemeReal("边长归算高程面", &CDxModel::m_dReferenceHeight, 0.0, -DBL_MAX, DBL_MAX),
    SchemeInt("近似平差反算", &CDxModel::m_nRecomputeFromCoords, 0, 0, 1),
    SchemeInt("显示改正后坐标增量", &CDxModel::m_nShowCorrectedIncrements, 1, 0, 1),
    SchemeInt("角度改正前坐标闭合差", &CDxModel::m_nClosureBeforeAngleCorrection, 0, 0, 1),
    SchemeInt("严密平差", &CDxModel::m_nRigorous, 1, 0, 1),
    SchemeInt("验后方差定权", &CDxModel::m_nHelmert, 0, 0, 1),
    SchemeReal("测角中误差", &CDxModel::m_dAngleError, 2.5, kDxLeastAngleError, DBL_MAX),
    SchemeInt("测距类型", &CDxModel::m_nDistanceErrorFormula, 0, 0, 2),
    SchemeReal("测距A值", &CDxModel::m_dDistanceErrorA, 2.0, -DBL_MAX, DBL_MAX),
    SchemeReal("测距B值", &CDxModel::m_dDistanceErrorB, 2.0, -DBL_MAX, DBL_MAX),
    // The limits and the angle error are those of the default grade's preset (四等).
    SchemeInt("平面等级", &CDxModel::m_nPlaneGrade, 1, 0, 7),
    SchemeReal("方位角闭合差限差", &CDxModel::m_dAzimuthClosureLimit, 5.0, 0.0, 1000.0),
    SchemeInt("导线全长闭合差限差", &CDxModel::m_nRelativeClosureLimit, 35000, 1, INT_MAX),
    SchemeInt("高程等级", &CDxModel::m_nHeightGrade, 2, 0, 5),
    SchemeReal("高程闭合差限差", &CDxModel::m_dHeightClosureLimit, 20.0, -DBL_MAX, DBL_MAX),
    SchemeInt("高程类型", &CDxModel::m_nHeightType, 0, 0, 1),
    SchemeInt("水准定权", &CDxModel::m_nLevellingWeight, 0, 0, 1),
    SchemeInt("高程距离单位", &CDxModel::m_nHeightDistanceUnit, 0, 0, 1),
    SchemeInt("坐标导线闭合差分配方式", &CDxModel::m_nCoordTraverseDistribution, 1, 0, 2),
};

// Below this a distance error constant counts as none.
constexpr double kDxNoDistanceError = 1e-10;

// The plane preset of each grade; a negative number leaves the value as it is.
struct CDxPlanePreset {
    // Seconds per √n.
    double azimuthLimit;
    int relativeLimit;
    double angleError;
    // 0 and 1 are both real choices here, so only a negative number can mean "leave as it is".
    int rigorous;
};

// Indexed by m_nPlaneGrade, so the order of the rows is the meaning of the grade; a row added or
// removed also needs the 0 to 7 range in kDxScheme changed.
const CDxPlanePreset kDxPlanePresets[] = {
    {3.6, 55000, 1.8, 1},   // 三等
    {5.0, 35000, 2.5, 1},   // 四等
    {10.0, 15000, 5.0, 1},  // 一级
    {16.0, 10000, 8.0, -1}, // 二级
    {24.0, 5000, 12.0, -1}, // 三级
    {40.0, 2000, -1.0, 0},  // 图根首级
    {60.0, 2000, -1.0, 0},  // 图根一般
    {-1.0, -1, -1.0, -1},   // 自定义
};

// The height closure limit of each grade, weighted by section length and by station count.
struct CDxHeightPreset {
    // mm per √km; the station figure below is mm per √station.
    double byLength;
    double byStations;
};

// Indexed by m_nHeightGrade, whose range in kDxScheme is 0 to 5.
const CDxHeightPreset kDxHeightPresets[] = {
    {4.0, -1.0},   // 二等: levelled by lengths only
    {12.0, 4.0},   // 三等
    {20.0, 6.0},   // 四等
    {30.0, 9.0},   // 五等
    {40.0, 12.0},  // 图根
    {-1.0, -1.0},  // 自定义
};

} // namespace

std::span<const DxSchemeValue> DxSchemeValues()
{
    return kDxScheme;
}

// The result points into the constant table, so it stays valid for the whole run and must not be
// freed.
const DxSchemeValue* FindDxSchemeValue(const CString& key)
{
    const auto found = std::find_if(std::begin(kDxScheme), std::end(kDxScheme),
                                    [&](const DxSchemeValue& value) { return key == value.key; });
    return found == std::end(kDxScheme) ? nullptr : found;
}

// Tests the range only, not whether the number is whole for an Int value.
bool IsValidDxSchemeNumber(const DxSchemeValue& value, double number)
{
    return std::isfinite(number) && number >= value.min && number <= value.max;
}

// Touches only members listed in the table; points, rows and results keep their contents.
void CDxModel::ResetScheme()
{
    for (const DxSchemeValue& value : kDxScheme) {
        if (value.integer)
            this->*value.integer = static_cast<int>(value.defaultValue);
        else
            this->*value.real = value.defaultValue;
    }
}

// One constant above the threshold is enough, and a negative one counts as none.
bool CDxModel::HasDistanceError() const
{
    return m_dDistanceErrorA > kDxNoDistanceError || m_dDistanceErrorB > kDxNoDistanceError;
}

// Grade 3, for example, sets 16″, 1/10000 and 8″ but keeps the chosen method; grade 5 switches the
// rigorous method off and keeps the angle error.
void CDxModel::ApplyPlanePreset()
{
    if (m_nPlaneGrade < 0 || m_nPlaneGrade >= static_cast<int>(std::size(kDxPlanePresets)))
        return;
    const CDxPlanePreset& preset = kDxPlanePresets[m_nPlaneGrade];
    if (preset.azimuthLimit >= 0.0)
        m_dAzimuthClosureLimit = preset.azimuthLimit;
    if (preset.relativeLimit >= 0)
        m_nRelativeClosureLimit = preset.relativeLimit;
    if (preset.angleError >= 0.0)
        m_dAngleError = preset.angleError;
    if (preset.rigorous >= 0)
        m_nRigorous = preset.rigorous;
}

void CDxModel::ApplyHeightPreset()
{
    if (m_nHeightGrade < 0 || m_nHeightGrade >= static_cast<int>(std::size(kDxHeightPresets)))
        return;
    const CDxHeightPreset& preset = kDxHeightPresets[m_nHeightGrade];
    // Must come before the limit is picked: grade 0 with station weighting falls back to lengths
    // and gets 4.0. The custom grade has neither figure, so its weighting stays.
    if (m_nLevellingWeight == 1 && preset.byStations < 0.0 && preset.byLength >= 0.0)
        m_nLevellingWeight = 0;
    const double limit = m_nLevellingWeight == 1 ? preset.byStations : preset.byLength;
    if (limit >= 0.0)
        m_dHeightClosureLimit = limit;
}

// With A = B = 2 and 1500 m: type 0 gives 2 + 2 × 1.5 = 5 mm, type 1 gives √(4 + 9) ≈ 3.6 mm, and
// type 2 ignores B and gives 2 × √1500 ≈ 77.5 mm.
double CDxModel::DistanceError(double metres) const
{
    const double km = metres / 1000.0;
    switch (m_nDistanceErrorFormula) {
    case 0:
        return m_dDistanceErrorA + m_dDistanceErrorB * km;
    case 1:
        return std::sqrt(m_dDistanceErrorA * m_dDistanceErrorA + m_dDistanceErrorB * m_dDistanceErrorB * km * km);
    default:
        return m_dDistanceErrorA * std::sqrt(metres);
    }
}

double CDxModel::AzimuthClosureLimit(int stations) const
{
    // A negative count is taken as 0, since its root would be NaN. At 5″ and 9 stations the limit
    // is 15″.
    return m_dAzimuthClosureLimit * std::sqrt(static_cast<double>(std::max(stations, 0)));
}

double CDxModel::RelativeClosureLimit() const
{
    // The scheme's minimum of 1 for N keeps this division defined.
    return 1.0 / m_nRelativeClosureLimit;
}

double CDxModel::HeightClosureLimit(double routeKm, double stations) const
{
    // The length must already be in km, as m_nHeightDistanceUnit is not consulted here. At 20 mm
    // and 4 km the limit is 40 mm.
    return m_dHeightClosureLimit * std::sqrt(std::max(m_nLevellingWeight == 1 ? stations : routeKm, 0.0));
}

void CDxModel::SetUpGeodesy()
{
    // The custom axis and flattening are passed whichever coordinate system is chosen.
    geodesy.SetEllipsoid(m_nCoordinateSystem, m_nYIncludes500, m_dCustomAxis, m_dCustomFlattening, 0.0, 0.0, 0);
    geodesy.SetReferenceHeight(m_dReferenceHeight);
}
