// Topsoil stripped from a capped side's clearing line: at the capping step its limit names, over
// the whole width or only under the fill, the stripping prepared before capping stepped back up
// at the limit or undone, and the stripped width kept for the areas.

#include "capping_fixture.h"

namespace {

class TopsoilClearing : public CappingTest {
protected:
    void SetUp() override
    {
        CappingTest::SetUp();
        CHdm::CQchBt row;
        row.m_dStartStation = 0.0;
        row.m_dEndStation = 1000.0;
        row.m_dThickness = 0.3;
        m_model.m_arQchBt.Add(row);
        m_model.IndexTopsoilRows(1);
        m_model.m_nGroundExtendMode = 0;
        m_model.m_nTopsoilMode = 2;
        Section().m_nTopsoil = 0;
        Section().m_dTopsoilDepth = 0.3;
        SetGround(kRight, {{0, 100}, {30, 100}});
    }
    CHdm::CQchBt& Row() { return m_model.m_arQchBt[0]; }
    // The right side's start and limit as the topsoil check resolves them.
    void SetRight(const char* start, const char* end, int kind, double width)
    {
        Row().m_strClearStartR = start;
        Row().m_strClearEndR = end;
        Row().m_nEndKindR = kind;
        Row().m_dEndValueR = width;
    }
};

TEST_F(TopsoilClearing, OnlyTheStepOfTheRowsLimitKindStrips)
{
    const struct {
        const char* end;
        int kind;
        double width;
        double x;
        Points clear;
    } cases[] = {
        // To the slope end, 8 here, plus 1.5.
        {"坡口坡脚1.5", 1, 1.5, 8.0, {{0, 99.7}, {9.5, 99.7}, {9.5, 100}, {30, 100}}},
        // A plain offset from the centre, at the last step.
        {"12", 0, 12.0, 0.0, {{0, 99.7}, {12, 99.7}, {12, 100}, {30, 100}}},
    };
    for (const auto& c : cases) {
        SetRight("", c.end, c.kind, c.width);
        SetGround(kRight, {{0, 100}, {30, 100}});
        for (int kind = 0; kind <= 3; ++kind) {
            if (kind != c.kind) {
                EXPECT_EQ(m_model.ApplyTopsoilClearing(0, kRight, 20.0, kind), 1);
                EXPECT_EQ(PointsOf(Section().m_arClearR), (Points{{0, 100}, {30, 100}})) << c.end << kind;
            }
        }
        EXPECT_EQ(m_model.ApplyTopsoilClearing(0, kRight, c.x, c.kind), 1);
        ExpectLine(Section().m_arClearR, c.clear);
        EXPECT_NEAR(Section().m_dClearWidthR, c.clear[1].first, 1e-9);
    }
}

TEST_F(TopsoilClearing, WholeWidthSteppedDownAtTheStartAndUpAtTheLimit)
{
    const struct {
        const char* start;
        const char* end;
        Points clear;
        double width;
    } cases[] = {
        {"2", "10", {{0, 100}, {2, 100}, {2, 99.7}, {10, 99.7}, {10, 100}, {30, 100}}, 8},
        // From the centre there is no step down.
        {"0", "10", {{0, 99.7}, {10, 99.7}, {10, 100}, {30, 100}}, 10},
        // A limit beyond the line strips to its end, without a step back up.
        {"2", "50", {{0, 100}, {2, 100}, {2, 99.7}, {30, 99.7}}, 48},
        {"10", "10", {{0, 100}, {30, 100}}, 0},
    };
    for (const auto& c : cases) {
        SetRight(c.start, c.end, 0, 0.0);
        SetGround(kRight, {{0, 100}, {30, 100}});
        EXPECT_EQ(m_model.ApplyTopsoilClearing(0, kRight, 0.0, 0), 1);
        ExpectLine(Section().m_arClearR, c.clear);
        EXPECT_NEAR(Section().m_dClearWidthR, c.width, 1e-9) << c.start << "-" << c.end;
    }
    // Kind -1 takes the limit from the record: here the slope end plus the row's width.
    SetRight("2", "坡口坡脚", 1, 1.0);
    SetGround(kRight, {{0, 100}, {30, 100}});
    Section().m_OuterR = CDataUnit{9.0, 98.0};
    m_model.ApplyTopsoilClearing(0, kRight, 0.0, -1);
    ExpectLine(Section().m_arClearR, {{0, 100}, {2, 100}, {2, 99.7}, {10, 99.7}, {10, 100}, {30, 100}});
}

TEST_F(TopsoilClearing, PreparedStrippingStepsUpAtTheLimitOrIsUndone)
{
    m_model.m_nTopsoilMode = 3;
    const struct {
        const char* end;
        Points clear;
    } cases[] = {
        {"10", {{0, 100}, {2, 100}, {2, 99.7}, {10, 99.7}, {10, 100}, {30, 100}}},
        // The limit inside the start: nothing is stripped after all.
        {"1.5", {{0, 100}, {2, 100}, {30, 100}}},
    };
    for (const auto& c : cases) {
        SetRight("2", c.end, 0, 0.0);
        SetGround(kRight, {{0, 100}, {30, 100}});
        // Preparation strips outward of the start, so that the slopes meet the stripped ground.
        m_model.PrepareClearingLines(0);
        ExpectLine(Section().m_arClearR, {{0, 100}, {2, 100}, {2, 99.7}, {30, 99.7}});
        EXPECT_EQ(m_model.ApplyTopsoilClearing(0, kRight, 0.0, 0), 1);
        ExpectLine(Section().m_arClearR, c.clear);
    }
}

TEST_F(TopsoilClearing, UnderFillOnlyWhereTheDesignLiesAbove)
{
    m_model.m_nTopsoilMode = 1;
    SetRight("", "坡口坡脚", 1, 0.0);
    Section().m_nJoinR = 0;

    // A cut side: no fill stretch.
    Section().m_bCutR = 1;
    SetLine(Section().m_arRiroR, {{0, 98}, {10, 98}});
    Section().m_dClearWidthR = 5.0;
    EXPECT_EQ(m_model.ApplyTopsoilClearing(0, kRight, 10.0, 1), 1);
    EXPECT_EQ(Section().m_dClearWidthR, 0.0);
    EXPECT_EQ(PointsOf(Section().m_arClearR), (Points{{0, 100}, {30, 100}}));

    // Two fill stretches meeting where the design touches the ground are stripped as one.
    Section().m_bCutR = 0;
    SetLine(Section().m_arRiroR, {{0, 101}, {5, 100}, {10, 101}});
    SetLine(Section().m_arSideR, {{12, 100}});
    EXPECT_EQ(m_model.ApplyTopsoilClearing(0, kRight, 12.0, 1), 1);
    ExpectLine(Section().m_arClearR, {{0, 99.7}, {5, 99.7}, {12, 99.7}, {12, 100}, {30, 100}});
    EXPECT_NEAR(Section().m_dClearWidthR, 12.0, 1e-9);

    // Clipped to the start.
    SetRight("3", "坡口坡脚", 1, 0.0);
    SetGround(kRight, {{0, 100}, {30, 100}});
    m_model.ApplyTopsoilClearing(0, kRight, 12.0, 1);
    ExpectLine(Section().m_arClearR, {{0, 100}, {3, 100}, {3, 99.7}, {5, 99.7}, {12, 99.7}, {12, 100}, {30, 100}});
    EXPECT_NEAR(Section().m_dClearWidthR, 9.0, 1e-9);

    // Other modes, or no depth, leave it to the whole-width stripping.
    m_model.m_nTopsoilMode = 2;
    EXPECT_EQ(m_model.ClearTopsoilUnderFill(0, kRight, 12.0), 0);
}

TEST(StretchIndex, FirstStretchInTableOrderHoldingAChainage)
{
    CStretchIndex index;
    EXPECT_EQ(index.Find(5.0), -1);
    // Overlapping and out of order; both ends held.
    index.Build({{100, 200}, {50, 150}, {150, 300}, {120, 130}, {400, 500}});
    const struct {
        double chainage;
        int row;
    } cases[] = {{49.9, -1}, {50, 1}, {99.9, 1}, {100, 0}, {125, 0}, {200, 0}, {200.1, 2}, {300, 2},
                 {300.1, -1}, {400, 4}, {500, 4}, {501, -1}};
    for (const auto& c : cases) {
        // Against the walk from the first row.
        const std::vector<CStretchIndex::CStretch> rows = {{100, 200}, {50, 150}, {150, 300}, {120, 130}, {400, 500}};
        int walked = -1;
        for (int k = 0; k < static_cast<int>(rows.size()) && walked < 0; ++k)
            if (rows[k].start <= c.chainage && c.chainage <= rows[k].end)
                walked = k;
        EXPECT_EQ(walked, c.row) << c.chainage;
        EXPECT_EQ(index.Find(c.chainage), c.row) << c.chainage;
    }
    index.Clear();
    EXPECT_EQ(index.Find(125.0), -1);
}

} // namespace
