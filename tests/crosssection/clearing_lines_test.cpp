// Ground lines made ready for capping: extended outward, the stake's topsoil row found, and the
// clearing lines stripped outward of where clearing starts.

#include "alignment/pmzd_view.h"
#include "crosssection/hdm.h"
#include "document/project_objects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

using Points = std::vector<std::pair<double, double>>;

class ClearingLines : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_pPmZdView = &m_line;
        m_sections.m_arDDmSj.SetSize(1);
        Section().m_Zh.station = 1500.0;
        SetLine(Section().m_arGroundL, {{0, 100}, {10, 101}, {20, 103}});
        SetLine(Section().m_arGroundR, {{0, 100}, {10, 100}});
        m_sections.m_nGroundExtendMode = 0;
        m_sections.m_nTopsoilMode = 3;
    }
    void TearDown() override { g_pPmZdView = nullptr; }

    CHdm::CDDmSj& Section() { return m_sections.m_arDDmSj[0]; }

    static void SetLine(CArray<CDataUnit>& line, const Points& points)
    {
        line.RemoveAll();
        for (const auto& [x, y] : points)
            line.Add(CDataUnit{x, y});
    }
    static Points PointsOf(const CArray<CDataUnit>& line)
    {
        Points points;
        for (const CDataUnit& p : line)
            points.emplace_back(p.x, p.y);
        return points;
    }
    static void ExpectNear(const CArray<CDataUnit>& line, const Points& expected)
    {
        ASSERT_EQ(line.GetSize(), static_cast<int>(expected.size()));
        for (int k = 0; k < line.GetSize(); ++k) {
            EXPECT_NEAR(line[k].x, expected[k].first, 1e-9) << k;
            EXPECT_NEAR(line[k].y, expected[k].second, 1e-9) << k;
        }
    }

    void AddTopsoil(double start, double end, double depth, const char* left, const char* right)
    {
        CHdm::CQchBt row;
        row.m_dStartStation = start;
        row.m_dEndStation = end;
        row.m_dThickness = depth;
        row.m_strClearStartL = left;
        row.m_strClearStartR = right;
        m_sections.m_arQchBt.Add(row);
        // As the topsoil check leaves them.
        m_sections.IndexTopsoilRows(m_sections.m_arQchBt.GetSize());
    }

    CPmZdView m_line;
    CHdm m_sections;
};

TEST_F(ClearingLines, GroundLinesAreExtendedByTheMode)
{
    SetLine(Section().m_arGroundL, {{10, 100}, {20, 95}});
    SetLine(Section().m_arGroundR, {{0, 100}});
    m_sections.m_nGroundExtendMode = 1;
    m_sections.m_nTopsoilMode = 0;
    EXPECT_EQ(m_sections.PrepareClearingLines(0), 1);
    // 300 m further along the unit vector of the last segment.
    const double length = std::hypot(10.0, 5.0);
    ExpectNear(Section().m_arGroundL, {{10, 100}, {20, 95}, {20 + 300 * 10 / length, 95 - 300 * 5 / length}});
    EXPECT_NEAR(Section().m_arGroundL[2].x, 288.33, 0.005);
    EXPECT_NEAR(Section().m_arGroundL[2].y, -39.16, 0.005);
    // A lone centre point is not extended; the clearing lines are copies.
    EXPECT_EQ(PointsOf(Section().m_arGroundR), (Points{{0, 100}}));
    EXPECT_EQ(PointsOf(Section().m_arClearL), PointsOf(Section().m_arGroundL));

    // Level, and once more on the same section: both points on the same level line.
    m_sections.m_nGroundExtendMode = 2;
    SetLine(Section().m_arGroundL, {{10, 100}, {20, 95}});
    m_sections.PrepareClearingLines(0);
    m_sections.PrepareClearingLines(0);
    EXPECT_EQ(PointsOf(Section().m_arGroundL), (Points{{10, 100}, {20, 95}, {320, 95}, {620, 95}}));

    m_sections.m_nGroundExtendMode = 3;
    SetLine(Section().m_arGroundL, {{10, 100}, {20, 95}});
    m_sections.PrepareClearingLines(0);
    EXPECT_EQ(Section().m_arGroundL.GetSize(), 2);
}

TEST_F(ClearingLines, TopsoilIsStrippedOutwardOfWhereClearingStarts)
{
    AddTopsoil(1400, 1600, 0.3, "12", "0");
    EXPECT_EQ(m_sections.PrepareClearingLines(0), 1);
    EXPECT_EQ(Section().m_nTopsoil, 0);
    EXPECT_EQ(Section().m_dTopsoilDepth, 0.3);
    ExpectNear(Section().m_arClearL, {{0, 100}, {10, 101}, {12, 101.4}, {12, 101.1}, {20, 102.7}});
    // A start of 0 strips the whole line, the centre included.
    ExpectNear(Section().m_arClearR, {{0, 99.7}, {10, 99.7}});
    // The ground lines stay as they were.
    EXPECT_EQ(PointsOf(Section().m_arGroundL), (Points{{0, 100}, {10, 101}, {20, 103}}));

    // A start beyond the line: the ground itself.
    m_sections.m_arQchBt[0].m_strClearStartL = "30";
    m_sections.PrepareClearingLines(0);
    EXPECT_EQ(PointsOf(Section().m_arClearL), PointsOf(Section().m_arGroundL));
}

TEST_F(ClearingLines, WhenTheClearingLinesAreCopies)
{
    const struct {
        int mode;
        double depth;
        double start, end;
    } cases[] = {
        {2, 0.3, 1400, 1600},     // stripped later, during capping
        {3, 0.0009, 1400, 1600},  // too thin
        {3, 0.3, 1500, 1600},     // the start is included ...
        {3, 0.3, 1400, 1500},     // ... and so is the end, but the row is recorded
        {3, 0.3, 1500.001, 1600}, // no row holds the stake
    };
    for (const auto& c : cases) {
        m_sections.m_arQchBt.RemoveAll();
        AddTopsoil(c.start, c.end, c.depth, "12", "5");
        m_sections.m_nTopsoilMode = c.mode;
        m_sections.PrepareClearingLines(0);
        const bool holds = c.start <= 1500 && 1500 <= c.end;
        EXPECT_EQ(Section().m_nTopsoil, holds ? 0 : -1) << c.start;
        const bool stripped = holds && c.mode == 3 && c.depth >= 0.001;
        EXPECT_EQ(PointsOf(Section().m_arClearL) == PointsOf(Section().m_arGroundL), !stripped) << c.start;
    }
}

TEST_F(ClearingLines, FirstRowHoldingTheStakeWinsAndDeductionsAreLeftAlone)
{
    AddTopsoil(1000, 2000, 0.2, "12", "5");
    AddTopsoil(1400, 1600, 0.5, "12", "5");
    m_sections.PrepareClearingLines(0);
    EXPECT_EQ(Section().m_nTopsoil, 0);
    EXPECT_EQ(Section().m_dTopsoilDepth, 0.2);

    Section().m_nCapKind = -1;
    Section().m_nTopsoil = 7;
    Section().m_arClearL.RemoveAll();
    m_sections.m_nGroundExtendMode = 2;
    EXPECT_EQ(m_sections.PrepareClearingLines(0), 1);
    EXPECT_EQ(Section().m_nTopsoil, 7);
    EXPECT_TRUE(Section().m_arClearL.IsEmpty());
    EXPECT_EQ(Section().m_arGroundL.GetSize(), 3);
}

} // namespace
