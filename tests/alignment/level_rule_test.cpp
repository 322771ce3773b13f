// The elevation rule of the CAD plan annotation, built from the dialog's texts: a road's
// crossfall and median modes, and a track's rotation with its drop and shift checked against the
// closed forms of a plane turned by the crossfall i (s = sqrt(1 + i^2)).

#include "alignment/side_point_records.h"
#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(CLevelRule, RoadModesComeFromTheDialogTexts)
{
    const struct {
        const char* crossfall;
        const char* median;
        const char* mode;
        int medianMode;
    } cases[] = {
        {"按各板块", "不变", "", 0},
        {"按车道", "从中线起算", "按车道", 2},
        {"-3;3", "从车道起算", "-3;3", 3},
        {"-2", "", "-2", 0},
        {"按左车道", "从两侧起算", "按左车道", 3},
    };
    for (const auto& c : cases) {
        CLevelRule rule;
        rule.m_dShift = 7.0;
        rule.SetForHighway(0.25, c.crossfall, c.median);
        EXPECT_EQ(rule.m_strCrossfallMode, c.mode) << GbkToUtf8(c.crossfall);
        EXPECT_EQ(rule.m_nMedian, c.medianMode) << GbkToUtf8(c.median);
        EXPECT_EQ(rule.m_dDrop, 0.25);
        EXPECT_EQ(rule.m_dShift, 0.0);
        EXPECT_EQ(rule.m_bRotate, 0);
    }
}

TEST(CLevelRule, TrackRotationGivesTheDropAndShiftOfTheTurnedPlane)
{
    const double i = 0.06;
    const double s = std::sqrt(1.0 + i * i);
    // The height a of the plane's offset, turned: its vertical part a/s and its horizontal part.
    const auto turned = [&](double a) { return a / s; };
    const auto across = [&](double a) { return std::sqrt(a * a - turned(a) * turned(a)); };
    const struct {
        const char* rotation;
        double d;
        double slope;
        int rotate;
        double drop;
        double shift;
    } cases[] = {
        {"否", 0.5, i, 0, 0.5, 0.0},
        {"是", 0.5, i, 1, 0.5 / s, across(0.5)},
        {"", 0.5, i, 1, 0.5 / s, across(0.5)},
        {"是", 0.5, -i, 1, 0.5 / s, -across(0.5)},
        {"是", 0.5, 0.0, 1, 0.5, 0.0},
        {"旋转不偏移", 0.5, i, 1, 0.5, 0.0},
        // 0.255 + 0.001 <= 0.3: not turned, though the shift of the plane is kept.
        {"0.255", 0.3, i, 0, 0.3, across(0.255)},
        {"0.255;是", 0.3, i, 1, (0.3 - 0.255) + turned(0.255), across(0.255)},
        {"0.255;否", 0.2, i, 0, 0.2, across(0.255)},
        {"0.515", 0.2, i, 1, turned(0.515) - (0.515 - 0.2) * s, across(0.515)},
        {"0.515;是", 0.2, -i, 1, turned(0.515) - (0.515 - 0.2) * s, -across(0.515)},
        {"0", 0.2, i, 0, 0.2, 0.0},
    };
    for (const auto& c : cases) {
        CLevelRule rule;
        rule.SetForTrack(c.d, c.slope, c.rotation);
        const std::string what = GbkToUtf8(c.rotation) + " i " + std::to_string(c.slope);
        EXPECT_EQ(rule.m_bRotate, c.rotate) << what;
        EXPECT_NEAR(rule.m_dDrop, c.drop, 1e-12) << what;
        EXPECT_NEAR(rule.m_dShift, c.shift, 1e-12) << what;
        EXPECT_EQ(rule.m_dSlope, c.slope);
        EXPECT_EQ(rule.m_strCrossfallMode, "");
    }
    CLevelRule rule;
    rule.SetForTrack(0.5, i, "是");
    EXPECT_GT(rule.m_dShift, 0.0);
}

} // namespace
