// Closing a side's trough against its capped side line: where it meets the side line, and how it
// is joined when it meets it nowhere.

#include "capping_fixture.h"

#include <cmath>

namespace {

class TroughClosing : public CappingTest {
protected:
    void SetUp() override
    {
        CappingTest::SetUp();
        Section().m_dDesignElev = 100.0;
    }
    void Lay(int side, const Points& surface, const Points& trough, const Points& sideLine)
    {
        SetLine(Section().Surface(side), surface);
        SetLine(Section().Riro(side), trough);
        SetLine(Section().SideLine(side), sideLine);
    }
};

TEST_F(TroughClosing, ClosesOnTheFirstSideLineSegmentItCrosses)
{
    const Points surface = {{0, 100}, {10, 99.8}};
    const Points trough = {{0, 99.5}, {10, 99.3}};
    const struct {
        Points sideLine;
        int join;
    } cases[] = {
        // The fill slope itself, met beyond the trough's end.
        {{{13, 97.8}}, 0},
        // A berm above the trough first, then the slope.
        {{{11, 99.8}, {14, 97.8}}, 1},
    };
    for (const auto& c : cases) {
        Lay(kRight, surface, trough, c.sideLine);
        m_model.CloseTroughLine(0, kRight);
        Points outer = {surface.back()};
        outer.insert(outer.end(), c.sideLine.begin(), c.sideLine.end());
        const auto crossing = LineCrossing(trough[0], trough[1], outer[c.join], outer[c.join + 1]);
        ExpectLine(Section().m_arRiroR, {trough[0], crossing});
        EXPECT_EQ(Section().m_nJoinR, c.join);
    }
}

TEST_F(TroughClosing, AnEndOnTheTemplateEdgeOrNoExtensionLeavesLittleToDo)
{
    // Already at the template's edge, within 0.01: nothing added, the join unknown.
    Lay(kRight, {{0, 100}, {10, 99.8}}, {{0, 99.5}, {10, 99.5}, {10.005, 99.795}}, {{13, 97.8}});
    m_model.CloseTroughLine(0, kRight);
    ExpectLine(Section().m_arRiroR, {{0, 99.5}, {10, 99.5}, {10.005, 99.795}});
    EXPECT_EQ(Section().m_nJoinR, -1);

    // Not extended on the side's state: the template's edge appended, joined at the start.
    for (const int cut : {0, 1}) {
        m_model.m_bFillTroughExtend = cut;
        m_model.m_bCutTroughExtend = !cut;
        Section().m_bCutR = cut;
        Lay(kRight, {{0, 100}, {10, 99.8}}, {{0, 99.5}, {10, 99.3}}, {{13, 97.8}});
        m_model.CloseTroughLine(0, kRight);
        ExpectLine(Section().m_arRiroR, {{0, 99.5}, {10, 99.3}, {10, 99.8}});
        EXPECT_EQ(Section().m_nJoinR, 0);
    }

    // Without a template line the centre's design point stands for its edge.
    m_model.m_bFillTroughExtend = 0;
    Section().m_bCutR = 0;
    Lay(kRight, {}, {{0, 99.5}}, {{13, 97.8}});
    m_model.CloseTroughLine(0, kRight);
    ExpectLine(Section().m_arRiroR, {{0, 99.5}, {0, 100}});

    // A trough of one point cannot be extended.
    m_model.m_bFillTroughExtend = 1;
    Lay(kRight, {{0, 100}, {10, 99.8}}, {{0, 99.5}}, {{13, 97.8}});
    m_model.CloseTroughLine(0, kRight);
    ExpectLine(Section().m_arRiroR, {{0, 99.5}});
    EXPECT_EQ(Section().m_nJoinR, 0);
}

TEST_F(TroughClosing, OnTheLeftAnEndOnASideLinePointClosesThere)
{
    // The first trough segment ends on the side line's first point: the right side takes it as a
    // crossing of segment 0, the left side as the point itself.
    const Points trough = {{0, 99.5}, {12, 99.2}, {12, 98.5}};
    for (const int side : {kRight, kLeft}) {
        Lay(side, {{0, 100}, {10, 99.8}}, trough, {{12, 99.2}, {15, 97.2}});
        m_model.CloseTroughLine(0, side);
        ExpectLine(Section().Riro(side), {{0, 99.5}, {12, 99.2}});
        EXPECT_EQ(Section().JoinIndex(side), side == kLeft ? 1 : 0);
    }
}

TEST_F(TroughClosing, WithoutACrossingJoinsTheNearerEndInLevel)
{
    // A cut slope rising away above the trough: its foot is nearer in level.
    Section().m_bCutR = 1;
    Lay(kRight, {{0, 100}, {10, 99.8}}, {{0, 99.5}, {10, 99.3}}, {{10.5, 99.8}, {12, 101}});
    m_model.CloseTroughLine(0, kRight);
    ExpectLine(Section().m_arRiroR, {{0, 99.5}, {10, 99.3}, {10, 99.8}});
    EXPECT_EQ(Section().m_nJoinR, 0);

    // A trough falling away below a side line that ends nearer its level: continued along its
    // last segment to the side line's end offset, then joined to that end.
    Section().m_bCutR = 0;
    const Points trough = {{0, 99.5}, {10, 98.0}};
    Lay(kRight, {{0, 100}, {10, 99.8}}, trough, {{10.5, 99.7}, {11, 99.6}});
    m_model.CloseTroughLine(0, kRight);
    const double slope = (trough[1].second - trough[0].second) / (trough[1].first - trough[0].first);
    ExpectLine(Section().m_arRiroR, {trough[0], trough[1], {11, trough[1].second + slope * 1.0}, {11, 99.6}});
    EXPECT_EQ(Section().m_nJoinR, 2);
}

} // namespace
