// The rail track designer: gauge widening and outer-rail superelevation rows from the spirals of
// the plan, against the hand calculations h = k·V·V/R rounded down to the step.

#include "../alignment/cross_section_fixture.h"
#include "scripted_interaction.h"

#include "designaids/rail_widening_design.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using CLkHpData = CPmZdView::CLkHpData;

// Each test builds a plan, runs the designer on the view and compares the rows as texts. A test
// that designs again must clear the elements first, because AddElement appends, and also the old
// rows unless it means to be asked about them.
class RailWideningDesign : public CrossSectionTest {
protected:
    void SetUp() override
    {
        CrossSectionTest::SetUp();
        SetPlates(6);
    }

    // Straight, spiral, arc, spiral, straight, turning one way.
    void CurvePlan(double radius, int turn = 1)
    {
        // The elements get indices 0 to 4, so At(1) to At(4) are the ends of the two spirals. A
        // radius of 0 at a spiral's end stands for the straight.
        AddElement('Z', 200.0);
        AddElement('H', 60.0, 0.0, turn, 0.0, radius);
        AddElement('Y', 100.0, radius, turn);
        AddElement('H', 60.0, radius, turn, 0.0, 0.0);
        AddElement('Z', 200.0);
        ClosePlan();
    }

    // "station:left/right" per row; the station must match its text.
    std::vector<CString> Rows(const CArray<CLkHpData>& rows)
    {
        std::vector<CString> texts;
        for (int r = 0; r < rows.GetSize(); ++r) {
            const CLkHpData& row = rows[r];
            // The function returns a value, so the ASSERT macros, which need a void function,
            // cannot be used here.
            EXPECT_EQ(row.m_arrLeft.GetSize(), 1);
            EXPECT_EQ(row.m_arrRight.GetSize(), 1);
            EXPECT_EQ(View().FormatStation(row.m_dStation, 0), row.m_strStation);
            texts.push_back(row.m_strStation + ":" + row.m_arrLeft[0].m_strText + "/" +
                            row.m_arrRight[0].m_strText);
        }
        return texts;
    }

    // Expected stations pass through the same formatter as the rows, so the texts can be compared
    // exactly.
    CString At(int element) { return View().FormatStation(View().m_arrPmElement[element].m_dStartMileage, 0); }

    // Settings changed on it last for the rest of the test; the next test gets a new fixture with
    // the defaults.
    CRailWideningDesign m_design;
};

TEST_F(RailWideningDesign, GaugeWideningOnTightCurves)
{
    // The radii sit on both sides of each limit: below 300 either side gets 7.5 mm on top of 0.75,
    // from 300 to below 350 it gets 2.5 mm, and from 350 on nothing is written.
    const struct {
        double radius;
        const char* widened;  // null: no width rows
    } cases[] = {{280, "0.7575"}, {299.9, "0.7575"}, {300, "0.7525"}, {320, "0.7525"},
                 {349.9, "0.7525"}, {350, nullptr}, {2000, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radius);
        View().m_arrPmElement.RemoveAll();
        View().m_arrLkData.RemoveAll();
        View().m_arrHpData.RemoveAll();
        CurvePlan(c.radius);
        ASSERT_EQ(m_design.Design(View()), 1);
        std::vector<CString> expected;
        if (c.widened) {
            const CString w = c.widened;
            // The offset grows along the entry spiral, holds through the arc and falls back along
            // the exit spiral, hence four rows.
            expected = {At(1) + ":0.75/0.75", At(2) + ":" + w + "/" + w, At(3) + ":" + w + "/" + w,
                        At(4) + ":0.75/0.75"};
        }
        EXPECT_EQ(Rows(View().m_arrLkData), expected);
    }
}

TEST_F(RailWideningDesign, OuterRailHeightsRoundedDownToTheStepAndCapped)
{
    // V = 300, k = 7.6: c = 684000; R 5000: 136.8 + 2.5 -> 139 -> 135 mm; R 2000: 342 + 2.5 ->
    // 344 -> 340, capped at 150 mm.
    const struct {
        // Heights are in metres, so 135 mm reads 0.135. Turn 1 raises the left rail and -1 the
        // right, the outer one in either case.
        double radius;
        int turn;
        std::vector<const char*> heights;  // left/right at the entry spiral's ends
    } cases[] = {
        {5000, 1, {"0/0", "0.135/0", "0.135/0", "0/0"}},
        {2000, 1, {"0/0", "0.15/0", "0.15/0", "0/0"}},
        {2000, -1, {"0/0", "0/0.15", "0/0.15", "0/0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radius);
        View().m_arrPmElement.RemoveAll();
        // The width rows need no clearing, as curves this wide get no widening at the default
        // offset.
        View().m_arrHpData.RemoveAll();
        CurvePlan(c.radius, c.turn);
        ASSERT_EQ(m_design.Design(View()), 1);
        const CString stations[] = {At(1), At(2), At(3), At(4)};
        std::vector<CString> expected;
        for (int k = 0; k < 4; ++k)
            expected.push_back(stations[k] + ":" + c.heights[k]);
        EXPECT_EQ(Rows(View().m_arrHpData), expected);
    }
}

TEST_F(RailWideningDesign, ASpiralBetweenTwoArcs)
{
    // At V = 80: 48640 / 360 = 135.1 -> 137.6 -> 137 -> 135 mm; 48640 / 500 = 97.28 -> 99 -> 95.
    AddElement('Z', 200.0);
    AddElement('H', 60.0, 0.0, 1, 0.0, 360.0);
    AddElement('Y', 100.0, 360.0, 1);
    // This spiral joins two radii, so its rows lead from the height of R 360 at At(3) to that of R
    // 500 at At(4), without returning to 0.
    AddElement('H', 60.0, 360.0, 1, 0.0, 500.0);
    AddElement('Y', 100.0, 500.0, 1);
    AddElement('H', 60.0, 500.0, 1, 0.0, 0.0);
    AddElement('Z', 200.0);
    ClosePlan();
    m_design.m_dSpeed = 80.0;
    ASSERT_EQ(m_design.Design(View()), 1);
    EXPECT_TRUE(View().m_arrLkData.IsEmpty()) << "no widening, and d is 0.75";
    EXPECT_EQ(Rows(View().m_arrHpData),
              (std::vector<CString>{At(1) + ":0/0", At(2) + ":0.135/0", At(3) + ":0.135/0",
                                    At(4) + ":0.095/0", At(5) + ":0.095/0", At(6) + ":0/0"}));

    // At 300 km/h both ends of the middle spiral reach the cap: no rows for it.
    m_design.m_dSpeed = 300.0;
    // The crossfall rows of the first run are still there, and they alone are enough to raise the
    // question although the width table is empty.
    Responder().AnswerMessageBox(IDYES, "，\r\n将清空已输入的路幅宽度与横坡数据");
    ASSERT_EQ(m_design.Design(View()), 1);
    // Without rows at At(3) and At(4) the height simply stays at 0.15 from At(2) to At(5).
    EXPECT_EQ(Rows(View().m_arrHpData),
              (std::vector<CString>{At(1) + ":0/0", At(2) + ":0.15/0", At(5) + ":0.15/0", At(6) + ":0/0"}));
    Responder().VerifyAllAnswersUsed();
}

TEST_F(RailWideningDesign, PlansWithoutSpiralsAndTheLastElement)
{
    // No spiral: with d of 0.80 one width row at the start, nothing else.
    AddElement('Z', 200.0);
    // Rows come from spirals, so an arc that meets the straights directly gets no superelevation.
    AddElement('Y', 100.0, 1000.0, 1);
    AddElement('Z', 200.0);
    ClosePlan();
    m_design.m_dRailOffset = 0.80;
    ASSERT_EQ(m_design.Design(View()), 1);
    EXPECT_EQ(Rows(View().m_arrLkData), std::vector<CString>{At(0) + ":0.8/0.8"});
    EXPECT_TRUE(View().m_arrHpData.IsEmpty());

    // A spiral ending the line is never examined.
    View().m_arrPmElement.RemoveAll();
    View().m_arrLkData.RemoveAll();
    // Back at 0.75 the offset itself asks for no row, so any row found below would have come from
    // the spiral.
    m_design.m_dRailOffset = 0.75;
    AddElement('Z', 200.0);
    // A radius of 250 is tight enough to be widened, so the empty tables are due to the spiral's
    // place at the end.
    AddElement('H', 60.0, 0.0, 1, 0.0, 250.0);
    ClosePlan();
    ASSERT_EQ(m_design.Design(View()), 1);
    EXPECT_TRUE(View().m_arrLkData.IsEmpty());
    EXPECT_TRUE(View().m_arrHpData.IsEmpty());
}

TEST_F(RailWideningDesign, ExistingRowsKeptOnNoAndAnEmptyPlanChangesNothing)
{
    // One width row typed beforehand is enough to make the designer ask before it replaces
    // anything.
    AddWidthRow(Row("50", "", {"0.76"}, {"0.76"}));
    CurvePlan(280.0);
    Responder().AnswerMessageBox(IDNO);
    EXPECT_EQ(m_design.Design(View()), 0);
    EXPECT_EQ(View().m_arrLkData.GetSize(), 1);
    EXPECT_EQ(View().m_arrLkData[0].m_strStation, "50");

    View().m_arrPmElement.RemoveAll();
    // The old row is still there but no second answer is scripted: an empty plan returns 1 before
    // any question and leaves the row alone.
    EXPECT_EQ(m_design.Design(View()), 1) << "closes, with nothing to design";
    EXPECT_EQ(View().m_arrLkData.GetSize(), 1);
    Responder().VerifyAllAnswersUsed();
}

} // namespace
