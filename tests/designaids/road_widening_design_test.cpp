// The road designer's run: the width and crossfall rows it writes for plans of straights, arcs
// and spirals, their stations and texts, and what the line's own width and crossfall evaluation
// then gives along it.

#include "../alignment/cross_section_fixture.h"
#include "scripted_interaction.h"
#include "width_crossfall_rows.h"

#include "designaids/road_widening_design.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using CLkHpData = CPmZdView::CLkHpData;

class RoadWideningDesign : public CrossSectionTest {
protected:
    void SetUp() override
    {
        CrossSectionTest::SetUp();
        // Carriageways of 3.75 m falling 2 %, hard shoulders of 1.5 m, earth shoulders of 0.75 m
        // falling 3 %, on either side.
        SetPlates(1);
        m_design.m_dCrossfall = -0.02;
        m_design.m_dLaneWidth = 3.75;
    }

    // Rules of a grade and speed, with the widening class and both switches that matter most.
    void Rules(int grade, const char* speed, int wideningClass, int wholeSpiral)
    {
        m_design.m_nGrade = grade;
        m_design.m_strSpeed = speed;
        m_design.m_nWideningClass = wideningClass;
        m_design.m_bWholeSpiral = wholeSpiral;
        m_design.BuildSuperelevationRules({});
        m_design.BuildWideningRules();
    }

    // A straight, then a curve: a spiral from the straight to the radius, the arc and a spiral
    // back, all turning one way.
    void Curve(double straight, double spiral, double arc, double radius, int turn)
    {
        AddElement('Z', straight);
        AddElement('H', spiral, 0.0, turn, 0.0, radius);
        AddElement('Y', arc, radius, turn);
        AddElement('H', spiral, radius, turn, 0.0, 0.0);
    }

    double StartOf(int element) const { return m_pView->m_arrPmElement[element].m_dStartMileage; }

    int Design() { return m_design.DesignWidthsAndCrossfalls(View()); }

    CString Station(double mileage) { return View().FormatStation(mileage, 0); }

    // The outer crossfall and the inner carriageway width at a station, by the line's own
    // evaluation of the tables.
    double InnerWidth(double station, int turn)
    {
        CZh zh;
        zh.station = station;
        EXPECT_EQ(View().EvaluatePlan(zh, false), 1);
        EXPECT_EQ(View().EvaluatePlateWidths(zh), 1);
        return (turn < 0 ? zh.leftPlates : zh.rightPlates)[0].width;
    }

    double OuterCrossfall(double station, int turn)
    {
        double left = 0.0;
        double right = 0.0;
        EXPECT_EQ(View().GetCarriagewayCrossfalls(station, &left, &right), 1);
        return turn < 0 ? right : left;
    }

    CRoadWideningDesign m_design;
};

TEST_F(RoadWideningDesign, StraightsOnlyGiveTheStandardRowAlone)
{
    Rules(2, "80", 3, 1);
    AddElement('Z', 300.0);
    AddElement('Z', 500.0, 0.0, 1, 0.3);
    ClosePlan();
    ASSERT_EQ(Design(), 1);
    EXPECT_EQ(LkHpRows(View().m_arrLkData),
              std::vector<CString>{Station(kOrigin) + "|3.75,1.5,0.75|3.75,1.5,0.75"});
    EXPECT_EQ(LkHpRows(View().m_arrHpData), std::vector<CString>{Station(kOrigin) + "|-2,-2,-3|-2,-2,-3"});
    EXPECT_EQ(View().m_bWidthsDone, 0);
    EXPECT_EQ(View().m_bCrossfallsDone, 0);
    EXPECT_EQ(View().m_bWholeLineDone, 0);
}

// A 2 % curve at 120 km/h with spirals of 60 m: the runoff needs 0.04 * 3.75 * 250 = 37.5 m,
// 40 m rounded, well inside the spirals (1/330 would need 49.5 m, still less than 60 m).
TEST_F(RoadWideningDesign, SpiralTransitionsByLengthOrOverTheWholeSpiral)
{
    for (const int wholeSpiral : {0, 1}) {
        SCOPED_TRACE(wholeSpiral);
        View().m_arrPmElement.RemoveAll();
        View().m_arrHpData.RemoveAll();
        View().m_arrLkData.RemoveAll();
        Rules(0, "120", 0, wholeSpiral);
        ASSERT_DOUBLE_EQ(m_design.GetSuperelevation(3000.0), 0.02);
        Curve(200.0, 60.0, 200.0, 3000.0, 1);
        AddElement('Z', 200.0);
        ClosePlan();
        ASSERT_EQ(Design(), 1);

        const double entryEnd = StartOf(2);
        const double exitStart = StartOf(3);
        const double length = wholeSpiral ? 60.0 : 40.0;
        // A right turn: the outer side is the left one.
        const std::vector<CString> expected = {
            Station(kOrigin) + "|-2,-2,-3|-2,-2,-3",
            Station(entryEnd - length) + "|-2,,|-2,,",
            Station(entryEnd) + "|2,,|-2,,",
            Station(exitStart) + "|2,,|-2,,",
            Station(exitStart + length) + "|-2,,|-2,,",
        };
        EXPECT_EQ(LkHpRows(View().m_arrHpData), expected);
        EXPECT_EQ(View().m_arrLkData.GetSize(), 1) << "no widening";
    }
}

TEST_F(RoadWideningDesign, CrossfallRowsOfOneTransition)
{
    Rules(2, "80", 3, 1);
    StraightPlan();
    CRoadWideningRun run(m_design, View());
    const double s = kOrigin + 100.0;
    const CString start = Station(s);
    const CString middle = Station(s + 20.0);
    const CString end = Station(s + 40.0);
    const struct {
        const char* what;
        int twoPhase;
        int turn;
        double c0, c1;
        std::vector<CString> rows;  // after the first row
    } cases[] = {
        {"up to 6 % in two phases, turning left", 1, -1, -0.02, 0.06,
         {start + "|-1.5,,|-2.5,,", middle + "|-2,,|,,", end + "|-6,,|6,,"}},
        {"up to 6 % in one", 0, -1, -0.02, 0.06, {start + "|-1.5,,|-2.5,,", end + "|-6,,|6,,"}},
        {"back from 6 % to the crown, turning right", 1, 1, 0.06, -0.02,
         {start + "|-1.5,,|-2.5,,", middle + "|,,|-2,,", end + "|-2,,|-2,,"}},
        {"to a superelevation that equals the crown's slope: no middle row", 1, 1, -0.02, 0.02,
         {start + "|-1.5,,|-2.5,,", end + "|2,,|-2,,"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_design.m_bTwoPhase = c.twoPhase;
        View().m_arrHpData.RemoveAll();
        AddCrossfallRow(Row("0", "", {"-1.5", "", ""}, {"-2.5", "", ""}));
        run.AddCrossfallTransition(c.turn, s, 40.0, c.c0, c.c1);
        std::vector<CString> rows = LkHpRows(View().m_arrHpData);
        rows.erase(rows.begin());
        // The start row copies the carriageway entries of the row before it.
        EXPECT_EQ(rows, c.rows);
    }
}

TEST_F(RoadWideningDesign, StartRowsWithinTheToleranceAndShortCrossfallRuns)
{
    Rules(2, "80", 3, 1);
    StraightPlan();
    CRoadWideningRun run(m_design, View());
    View().m_arrLkData.RemoveAll();
    View().m_arrHpData.RemoveAll();
    const double s = kOrigin + 100.0;
    run.AddWidthTransition(-1, s, 50.0, 0.0, 0.8);
    // Within the station tolerance of 0.005 m the last row stands for the start row.
    run.AddWidthTransition(-1, s + 50.004, 20.0, 0.8, 1.0);
    EXPECT_EQ(LkHpRows(View().m_arrLkData),
              (std::vector<CString>{Station(s) + "|3.75,,|3.75,,", Station(s + 50.0) + "|4.55,,|3.75,,",
                                    Station(s + 70.004) + "|4.75,,|3.75,,"}));
    run.AddWidthTransition(-1, s + 70.01, 20.0, 1.0, 0.0);
    EXPECT_EQ(View().m_arrLkData.GetSize(), 5);

    // A crossfall run under 0.1 m writes nothing; its widening is written all the same.
    run.AddCrossfallTransition(-1, s, 0.09, -0.02, 0.06);
    EXPECT_TRUE(View().m_arrHpData.IsEmpty());
    run.AddCrossfallTransition(-1, s, 0.1, -0.02, 0.06);
    EXPECT_EQ(View().m_arrHpData.GetSize(), 3);
}

TEST_F(RoadWideningDesign, ArcsWithoutSpirals)
{
    // Grade 2 at 80 km/h, class 3: R 200 takes 0.8 m and 8 %, R 300 no widening and 7 %.
    Rules(2, "80", 3, 1);
    AddElement('Z', 300.0);
    AddElement('Y', 200.0, 200.0, -1);
    AddElement('Z', 300.0);
    AddElement('Y', 200.0, 300.0, 1);
    ClosePlan();
    ASSERT_EQ(Design(), 1);

    // Entry from the straight: 0.1 * 3.75 * 200 = 75 m, reaching at most half the arc in.
    const double arc = StartOf(1);
    const std::vector<CString> widths = {
        Station(kOrigin) + "|3.75,1.5,0.75|3.75,1.5,0.75",
        Station(arc - 75.0) + "|3.75,,|3.75,,",
        Station(arc) + "|4.55,,|3.75,,",
        // Exit: 75 m into the straight, from the arc's middle at the earliest.
        Station(arc + 200.0) + "|4.55,,|3.75,,",
        Station(arc + 275.0) + "|3.75,,|3.75,,",
    };
    EXPECT_EQ(LkHpRows(View().m_arrLkData), widths);
    const std::vector<CString> crossfalls = {
        Station(kOrigin) + "|-2,-2,-3|-2,-2,-3",
        Station(arc - 75.0) + "|-2,,|-2,,",
        Station(arc - 75.0 + 30.0) + "|-2,,|,,",
        Station(arc) + "|-8,,|8,,",
        Station(arc + 200.0) + "|-8,,|8,,",
        Station(arc + 245.0) + "|-2,,|,,",
        Station(arc + 275.0) + "|-2,,|-2,,",
    };
    EXPECT_EQ(LkHpRows(View().m_arrHpData), crossfalls) << "the last element, an arc, gets no rows";
}

TEST_F(RoadWideningDesign, ExistingRowsAreKeptWhenTheUserSaysNo)
{
    Rules(2, "80", 3, 1);
    Curve(200.0, 60.0, 100.0, 200.0, 1);
    AddElement('Z', 200.0);
    ClosePlan();
    AddWidthRow(Row("100", "", {"4"}, {"4"}));
    View().m_bWidthsDone = 1;
    Responder().AnswerMessageBox(IDNO, "将清空已输入的路幅宽度与横坡数据，是否继续？");
    EXPECT_EQ(Design(), 0);
    EXPECT_EQ(LkHpRows(View().m_arrLkData), std::vector<CString>{"100|4|4"});
    EXPECT_TRUE(View().m_arrHpData.IsEmpty());
    ASSERT_EQ(Responder().EventsOf(CScriptedInteraction::Kind::MessageBox).size(), 1u);
    EXPECT_EQ(Responder().EventsOf(CScriptedInteraction::Kind::MessageBox)[0].type,
              MB_YESNO | MB_ICONQUESTION);

    Responder().AnswerMessageBox(IDYES);
    EXPECT_EQ(Design(), 1);
    EXPECT_GT(View().m_arrHpData.GetSize(), 1);
    Responder().VerifyAllAnswersUsed();

    View().m_arrPmElement.RemoveAll();
    EXPECT_EQ(Design(), 0) << "no plan";
}

// The line starts on an arc: the first rows carry its widening and superelevation, and the
// spiral leading out of it brings the section back to the standard one.
TEST_F(RoadWideningDesign, ALineStartingOnAnArcReturnsToTheStandardSection)
{
    Rules(2, "80", 3, 1);
    Profile({"0,100", "2000,100"});
    AddElement('Y', 100.0, 200.0, -1);
    AddElement('H', 80.0, 200.0, -1, 0.0, 0.0);
    AddElement('Z', 400.0);
    ClosePlan();
    ASSERT_EQ(Design(), 1);
    const double spiral = StartOf(1);
    const double straight = StartOf(2);
    EXPECT_EQ(LkHpRows(View().m_arrLkData),
              (std::vector<CString>{Station(kOrigin) + "|4.55,1.5,0.75|3.75,1.5,0.75", Station(spiral) + "|4.55,,|3.75,,",
                                    Station(straight) + "|3.75,,|3.75,,"}));
    EXPECT_EQ(LkHpRows(View().m_arrHpData),
              (std::vector<CString>{Station(kOrigin) + "|-8,-2,-3|8,-2,-3", Station(spiral) + "|-8,,|8,,",
                                    Station(spiral + 48.0) + "|-2,,|,,",
                                    Station(straight) + "|-2,,|-2,,"}));
    for (const double station : {straight + 1.0, straight + 300.0}) {
        EXPECT_NEAR(InnerWidth(station, -1), 3.75, 1e-9);
        EXPECT_NEAR(OuterCrossfall(station, -1), -0.02, 1e-9);
    }
    EXPECT_NEAR(InnerWidth(kOrigin + 50.0, -1), 4.55, 1e-9);
    EXPECT_NEAR(OuterCrossfall(kOrigin + 50.0, -1), 0.08, 1e-9);
}

// Six curves apart from each other, turning right and left in turn: the evaluation of the
// written tables gives each arc the widening and superelevation of its radius from the rules,
// and the straights between them the standard section.
TEST_F(RoadWideningDesign, EvaluationAlongTheDesignAgreesWithTheRules)
{
    Rules(2, "80", 3, 1);
    Profile({"0,100", "5000,100"});
    const double radii[] = {150, 220, 300, 450, 800, 1200};
    for (int k = 0; k < 6; ++k)
        Curve(300.0, 70.0, 120.0, radii[k], k % 2 ? -1 : 1);
    AddElement('Z', 300.0);
    ClosePlan();
    ASSERT_EQ(Design(), 1);
    ASSERT_EQ(View().CheckWidthData(), 1) << View().m_strLastReport;
    ASSERT_EQ(View().CheckCrossfallChanges(), 1) << View().m_strLastReport;

    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(radii[k]);
        const int turn = k % 2 ? -1 : 1;
        const int arc = 4 * k + 2;
        const double middle = StartOf(arc) + 60.0;
        EXPECT_NEAR(InnerWidth(middle, turn), 3.75 + m_design.GetWidening(radii[k]), 1e-9);
        EXPECT_NEAR(OuterCrossfall(middle, turn), m_design.GetSuperelevation(radii[k]), 1e-9);
        const double straightMiddle = StartOf(arc - 2) + 150.0;
        EXPECT_NEAR(InnerWidth(straightMiddle, turn), 3.75, 1e-9);
        EXPECT_NEAR(OuterCrossfall(straightMiddle, turn), -0.02, 1e-9);
    }
    EXPECT_GT(m_design.GetWidening(150), 0.9) << "the case needs widened curves";
}

} // namespace
