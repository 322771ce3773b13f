// The capping run's own steps: what is left of the ground and clearing lines after capping.

#include "capping_fixture.h"

namespace {

// Lays the same ground and clearing lines on a section, calls TrimGroundLines and compares what is
// left of both. The outcome follows from the auto cut flag, the cut width, the section's error
// text, the extend mode and whether a typed design-line row is linked.
class GroundLineTrimming : public CappingTest {};

TEST_F(GroundLineTrimming, CutNearTheLandBoundaryOrLoseTheExtensionPoint)
{
    // The last point is the one that extended the line for capping.
    const Points ground = {{0, 100}, {5, 100}, {20, 85}, {40, 85}};
    struct Case {
        const char* name;
        int autoCut;
        double cutWidth;
        const char* error;
        int extendMode;
        bool typedLines;
        Points expected;
    };
    // With auto cut the limit is the larger of land width plus 1 and the cut width: max(10 + 1,
    // 30) = 30 falls on the last segment, so the extension point must still be there when the cut
    // is made.
    const Case cases[] = {
        // Limit 11: on the segment from (5, 100) falling 1:1.
        {"cut 1 m beyond the land", 1, 0.0, "", 1, false, {{0, 100}, {5, 100}, {11, 94}}},
        {"cut at the wider cut width", 1, 30.0, "", 1, false, {{0, 100}, {5, 100}, {20, 85}, {30, 85}}},
        {"a failed section is not cut", 1, 0.0, "失败", 1, false, {{0, 100}, {5, 100}, {20, 85}}},
        {"no cut, extended", 0, 0.0, "", 1, false, {{0, 100}, {5, 100}, {20, 85}}},
        {"no cut, not extended", 0, 0.0, "", 0, false, ground},
        {"typed lines are never extended", 0, 0.0, "", 1, true, ground},
        {"the cut width beyond the line", 1, 50.0, "", 0, false, ground},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_model.m_bGroundAutoCut = c.autoCut;
        m_model.m_dGroundCutWidth = c.cutWidth;
        m_model.m_nGroundExtendMode = c.extendMode;
        m_model.m_arEditSjx.SetSize(1);
        m_model.m_arEditSjx[0].m_strDesignL = "1.5;-3;边坡";
        m_model.m_arEditSjx[0].m_strDesignR = "1.5;-3;边坡";
        // The row's texts are filled in every case, so this index alone decides whether the
        // section counts as typed.
        Section().m_nEditSjx = c.typedLines ? 0 : -1;
        Section().m_strCapError = c.error;
        Section().m_dLandL = Section().m_dLandR = 10.0;
        // Trimming changes the lines in place, so each case lays them afresh.
        for (int side : {kLeft, kRight})
            SetGround(side, ground);
        EXPECT_EQ(m_model.TrimGroundLines(0), 1);
        for (int side : {kLeft, kRight}) {
            ExpectLine(Section().Ground(side), c.expected);
            ExpectLine(Section().Clear(side), c.expected);
        }
    }
}

TEST_F(GroundLineTrimming, ARowIndexPastTheTableCountsAsAutomatic)
{
    m_model.m_nGroundExtendMode = 1;
    m_model.m_bGroundAutoCut = 0;
    // The table has no rows here, so index 3 must not be used to read one.
    Section().m_nEditSjx = 3;
    SetGround(kLeft, {{0, 100}, {5, 100}});
    m_model.TrimGroundLines(0);
    ExpectLine(Section().Ground(kLeft), {{0, 100}});
}

} // namespace
