// What the range tables give at one chainage: the land widening by side and cut or fill, the
// drain-ditch bottom on its longitudinal slope, and the drain-ditch template row in force.

#include "crosssection/hdm.h"

#include <gtest/gtest.h>

namespace {

class RangeLookups : public ::testing::Test {
protected:
    CHdm m_sections;
};

TEST_F(RangeLookups, LandWideningTakesTheLastRowStartedBySideAndState)
{
    for (double start : {100.0, 200.0}) {
        CHdm::CZhdJk row;
        row.m_dStation = start;
        row.m_dCutWidenL = start + 1;
        row.m_dFillWidenL = start + 2;
        row.m_dCutWidenR = start + 3;
        row.m_dFillWidenR = start + 4;
        m_sections.m_arZhdJk.Add(row);
    }
    const struct {
        double chainage;
        int side;
        BOOL cut;
        double expected;
    } cases[] = {
        {150, 1, TRUE, 101}, {150, 1, FALSE, 102}, {150, 0, TRUE, 103}, {150, 0, FALSE, 104},
        {250, 1, TRUE, 201}, {200, 0, FALSE, 204},  // a row holds from its own start
        {50, 1, TRUE, 0},    {99.999, 0, FALSE, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_sections.GetLandWidening(c.chainage, c.side, c.cut), c.expected) << c.chainage;

    // A section's own chainage and cut flag of the side.
    m_sections.m_arDDmSj.SetSize(1);
    m_sections.m_arDDmSj[0].m_Zh.station = 250;
    m_sections.m_arDDmSj[0].m_bCutL = 1;
    m_sections.m_arDDmSj[0].m_bCutR = 0;
    EXPECT_EQ(m_sections.GetSectionLandWidening(0, 1), 201);
    EXPECT_EQ(m_sections.GetSectionLandWidening(0, 0), 204);

    m_sections.m_arZhdJk.RemoveAll();
    EXPECT_EQ(m_sections.GetLandWidening(150, 1, TRUE), 0.0);
}

TEST_F(RangeLookups, DrainSlopeLevelIsInterpolatedInsideItsStretchOnly)
{
    // Left: 100 to 200 from 10 to 12, then 200 to 300 up to 13; right: none.
    const double rows[][4] = {{100, 200, 10, 12}, {200, 300, 12, 13}};
    for (const auto& r : rows) {
        CHdm::CPsgLp row;
        row.m_dStartStation = r[0];
        row.m_dEndStation = r[1];
        row.m_dStartElev = r[2];
        row.m_dEndElev = r[3];
        m_sections.m_arPsgLp[0].Add(row);
    }
    const struct {
        double chainage;
        bool found;
        double level;
    } cases[] = {
        {150, true, 11.0},
        {200 + 5e-7, true, 12.0},       // within 1e-6 beyond the end: still the first stretch
        {250, true, 12.5},
        {100 - 5e-7, true, 10.0},
        {99, false, 0},
        {300.5, false, 0},
    };
    for (const auto& c : cases) {
        double level = -1;
        EXPECT_EQ(m_sections.GetDrainSlopeLevel(c.chainage, 1, level), c.found ? TRUE : FALSE) << c.chainage;
        if (c.found) {
            EXPECT_NEAR(level, c.level, 1e-6) << c.chainage;
        }
    }
    double level = -1;
    EXPECT_FALSE(m_sections.GetDrainSlopeLevel(150, 0, level));
    EXPECT_EQ(level, -1);
}

TEST_F(RangeLookups, DrainRowIsTheLastStartedOnItsSide)
{
    const int right = CHdm::TemplateTableIndex("HDM_RPSG");
    for (double start : {100.0, 200.0}) {
        CHdm::CMbData row;
        row.m_dStation = start;
        m_sections.m_arMb[right].Add(row);
    }
    EXPECT_EQ(m_sections.FindDrainRow(50, 0), -1);
    EXPECT_EQ(m_sections.FindDrainRow(100, 0), 0);
    EXPECT_EQ(m_sections.FindDrainRow(199, 0), 0);
    EXPECT_EQ(m_sections.FindDrainRow(1e6, 0), 1);
    // The left table is empty.
    EXPECT_EQ(m_sections.FindDrainRow(150, 1), -1);
}

} // namespace
