// The adjustment scheme: a new model's values, the reset, the grade presets, the distance-error
// formulas and the closure limits, worked by hand.

#include "traverse/dx_model.h"
#include "traverse/dx_scheme.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace {

// A scheme value points to either an int member or a double member of the model, and a null
// integer pointer means the real one is used. Both come back as double, so one map of expected
// numbers serves both kinds.
double ValueOf(const CDxModel& model, const DxSchemeValue& value)
{
    return value.integer ? model.*value.integer : model.*value.real;
}

} // namespace

TEST(AdjustmentScheme, ANewModelHoldsTheDefaultsAndTheResetBringsThemBack)
{
    // Written out here instead of being taken from defaultValue, so a default changed in the
    // scheme table makes the test fail.
    const std::map<std::string, double> expected = {
        {"导线类型", 0},           {"概算", 0},
        {"坐标系", 2},             {"Y含500", 0},
        {"自定义椭球长半轴", 6378137.0}, {"自定义椭球扁率分母", 298.257222101},
        {"方向边长投影改化", 1},     {"边长归算", 1},
        {"边长归算高程面", 0.0},     {"近似平差反算", 0},
        {"显示改正后坐标增量", 1},   {"角度改正前坐标闭合差", 0},
        {"严密平差", 1},           {"验后方差定权", 0},
        {"测角中误差", 2.5},        {"测距类型", 0},
        {"测距A值", 2.0},          {"测距B值", 2.0},
        {"平面等级", 1},           {"方位角闭合差限差", 5.0},
        {"导线全长闭合差限差", 35000}, {"高程等级", 2},
        {"高程闭合差限差", 20.0},    {"高程类型", 0},
        {"水准定权", 0},           {"高程距离单位", 0},
        {"坐标导线闭合差分配方式", 1},
    };
    CDxModel model;
    // Together with the key lookup in the loop, the equal sizes also catch an entry that was added
    // to or dropped from only one side.
    ASSERT_EQ(DxSchemeValues().size(), expected.size());
    for (const DxSchemeValue& value : DxSchemeValues()) {
        SCOPED_TRACE(CString(value.key).str());
        // Stops the test before at() could throw on a key that the map does not hold.
        ASSERT_EQ(expected.count(CString(value.key).str()), 1u);
        EXPECT_EQ(ValueOf(model, value), expected.at(CString(value.key).str()));
    }

    // Every value moved to the other end of its range, then reset.
    for (const DxSchemeValue& value : DxSchemeValues()) {
        // A default equal to the maximum moves to the minimum; any other moves to the maximum.
        // Either way the value leaves its default, unless the range is a single number, so the
        // reset has something to undo.
        const double other = value.defaultValue == value.max ? value.min : value.max;
        if (value.integer)
            model.*value.integer = static_cast<int>(other);
        else
            model.*value.real = other;
    }
    // The reset must also empty the rows and clear the computed flag, not just restore the scheme.
    model.rows.SetSize(4);
    model.isComputed = 1;
    model.ResetData();
    for (const DxSchemeValue& value : DxSchemeValues())
        EXPECT_EQ(ValueOf(model, value), expected.at(CString(value.key).str())) << CString(value.key).str();
    EXPECT_EQ(model.rows.GetSize(), 0);
    EXPECT_EQ(model.isComputed, 0);

    // The grades a new model shows are those its limits come from.
    CDxModel preset;
    // The presets read the default grades, plane 1 and height 2, and must arrive at the limits a
    // new model already has: 5.0, 35000, 2.5 and 20.0.
    preset.ApplyPlanePreset();
    preset.ApplyHeightPreset();
    EXPECT_EQ(preset.m_dAzimuthClosureLimit, model.m_dAzimuthClosureLimit);
    EXPECT_EQ(preset.m_nRelativeClosureLimit, model.m_nRelativeClosureLimit);
    EXPECT_EQ(preset.m_dAngleError, model.m_dAngleError);
    EXPECT_EQ(preset.m_nRigorous, model.m_nRigorous);
    EXPECT_EQ(preset.m_dHeightClosureLimit, model.m_dHeightClosureLimit);
}

// Each model starts from marker values that no preset uses, such as 99 and 77, so a field the
// preset left alone can be told from one it set.
TEST(AdjustmentScheme, GradePresetsSetTheirValuesAndLeaveTheRest)
{
    // A negative expectation: the value before the preset stays.
    const struct {
        int grade;
        double azimuthLimit;
        int relativeLimit;
        double angleError;
        int rigorous;
    } planes[] = {
        {0, 3.6, 55000, 1.8, 1},  {1, 5.0, 35000, 2.5, 1},  {2, 10.0, 15000, 5.0, 1},
        {3, 16.0, 10000, 8.0, -1}, {4, 24.0, 5000, 12.0, -1}, {5, 40.0, 2000, -1, 0},
        {6, 60.0, 2000, -1, 0},    {7, -1, -1, -1, -1},
    };
    // Both starting values of the rigorous flag are tried, since with one alone a grade that keeps
    // the flag could look like a grade that sets it. Grades 3 and 4 keep it, 5 and 6 clear it, and
    // 7 changes nothing.
    for (const auto& c : planes)
        for (int rigorousBefore : {0, 1}) {
            // The trace number joins both inputs: 51 is grade 5 with the flag at 1.
            SCOPED_TRACE(c.grade * 10 + rigorousBefore);
            CDxModel model;
            model.m_dAzimuthClosureLimit = 99.0;
            model.m_nRelativeClosureLimit = 99;
            model.m_dAngleError = 9.9;
            model.m_nRigorous = rigorousBefore;
            model.m_nPlaneGrade = c.grade;
            model.ApplyPlanePreset();
            EXPECT_EQ(model.m_dAzimuthClosureLimit, c.azimuthLimit < 0 ? 99.0 : c.azimuthLimit);
            EXPECT_EQ(model.m_nRelativeClosureLimit, c.relativeLimit < 0 ? 99 : c.relativeLimit);
            EXPECT_EQ(model.m_dAngleError, c.angleError < 0 ? 9.9 : c.angleError);
            EXPECT_EQ(model.m_nRigorous, c.rigorous < 0 ? rigorousBefore : c.rigorous);
        }

    // Grade 0 turns weighting by stations back to 0 and has the one limit 4.0. Grades 1 to 4 keep
    // the weighting and take their limit from it, and grade 5 leaves both values as they were.
    const struct {
        int grade;
        int weighting;
        int weightingAfter;
        double limit;
    } heights[] = {
        {0, 0, 0, 4.0},  {0, 1, 0, 4.0},  {1, 0, 0, 12.0}, {1, 1, 1, 4.0},  {2, 0, 0, 20.0}, {2, 1, 1, 6.0},
        {3, 0, 0, 30.0}, {3, 1, 1, 9.0},  {4, 0, 0, 40.0}, {4, 1, 1, 12.0}, {5, 0, 0, 77.0}, {5, 1, 1, 77.0},
    };
    for (const auto& c : heights) {
        SCOPED_TRACE(c.grade * 10 + c.weighting);
        CDxModel model;
        model.m_dHeightClosureLimit = 77.0;
        model.m_nHeightGrade = c.grade;
        // Must be set before the preset is applied, because the preset reads it to pick the limit.
        model.m_nLevellingWeight = c.weighting;
        model.ApplyHeightPreset();
        EXPECT_EQ(model.m_nLevellingWeight, c.weightingAfter);
        EXPECT_EQ(model.m_dHeightClosureLimit, c.limit);
    }
}

TEST(AdjustmentScheme, DistanceErrorsAndClosureLimitsWorkedByHand)
{
    CDxModel model;
    // 2 mm + 2 mm/km over 2.5 km.
    model.m_nDistanceErrorFormula = 0;
    // The length is passed in metres and the B term counts kilometres: 2 + 2 * 2.5 = 7. The next
    // formula takes the root of the summed squares of the same two terms, 2 and 5.
    EXPECT_DOUBLE_EQ(model.DistanceError(2500.0), 7.0);
    model.m_nDistanceErrorFormula = 1;
    EXPECT_DOUBLE_EQ(model.DistanceError(2500.0), std::sqrt(4.0 + 25.0));
    // A taped 2,500 m: 2 mm times 50.
    model.m_nDistanceErrorFormula = 2;
    EXPECT_DOUBLE_EQ(model.DistanceError(2500.0), 100.0);
    // B is still 2.0, and one non-zero term is enough. The 1e-10 below is small enough to count as
    // zero.
    model.m_dDistanceErrorA = 0.0;
    EXPECT_TRUE(model.HasDistanceError());
    model.m_dDistanceErrorB = 1e-10;
    EXPECT_FALSE(model.HasDistanceError());

    // Grade 三级 and 四等 heights: 24″√16, 1/5000, 20 mm√4 km; by stations 6 mm√9.
    model.m_nPlaneGrade = 4;
    model.ApplyPlanePreset();
    EXPECT_DOUBLE_EQ(model.AzimuthClosureLimit(16), 96.0);
    EXPECT_DOUBLE_EQ(model.RelativeClosureLimit(), 1.0 / 5000.0);
    model.m_nHeightGrade = 2;
    model.ApplyHeightPreset();
    // Takes the length in kilometres and then the number of stations; the weighting decides which
    // of them goes under the root.
    EXPECT_DOUBLE_EQ(model.HeightClosureLimit(4.0, 9.0), 40.0);
    model.m_nLevellingWeight = 1;
    // Needed again after the weighting changes, since the stored limit is still the 20 mm per
    // kilometre; the preset replaces it with 6 mm per station.
    model.ApplyHeightPreset();
    EXPECT_DOUBLE_EQ(model.HeightClosureLimit(4.0, 9.0), 18.0);
}
