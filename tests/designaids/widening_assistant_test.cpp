// The widening and superelevation input assistant's model: the rule tables of the design
// standard, the crossfall rows it sets by plate kind, and what its generation writes into the
// line, checked against the line's own evaluation of the tables.

#include "../alignment/cross_section_fixture.h"
#include "scripted_interaction.h"
#include "width_crossfall_rows.h"

#include "alignment/edge_line.h"
#include "designaids/road_widening_design.h"
#include "designaids/widening_assistant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using CLkHpData = CPmZdView::CLkHpData;

std::vector<std::pair<double, double>> Bands(const CArray<CDataUnit>& table)
{
    std::vector<std::pair<double, double>> bands;
    for (int r = 0; r < table.GetSize(); ++r)
        bands.emplace_back(table[r].x, table[r].y);
    return bands;
}

// The superelevation bands of a speed, friction and largest superelevation, computed here from
// the friction's closed form f0 + (f - f0) * S(i) / S(n), S(i) = 2² + … + i², and the rounding of
// the radii to 10 m (5 m below 50 m).
std::vector<std::pair<double, double>> ExpectedSuperelevation(int V, double f, int n, double R0,
                                                              double k)
{
    std::vector<std::pair<double, double>> bands = {{R0, k}};
    const double f0 = 0.00015 * V;
    double total = 0.0;
    for (int i = 2; i <= n; ++i)
        total += i * i;
    double sum = 0.0;
    for (int i = 2; i <= n; ++i) {
        sum += i * i;
        const double e = i / 100.0;
        double R = std::floor(V * V / 127.0 / (e + f0 + (f - f0) * sum / total));
        R = R >= 50.0 ? std::floor(R / 10.0 + 0.5) * 10.0 : std::floor((R + 4.9) / 5.0) * 5.0;
        if (bands.back().first - R < 1.0)
            R = bands.back().first - 5.0;
        bands.emplace_back(R, e);
    }
    return bands;
}

void ExpectBands(const CArray<CDataUnit>& table, const std::vector<std::pair<double, double>>& expected)
{
    const auto bands = Bands(table);
    ASSERT_EQ(bands.size(), expected.size());
    for (size_t r = 0; r < bands.size(); ++r) {
        EXPECT_DOUBLE_EQ(bands[r].first, expected[r].first) << "row " << r;
        EXPECT_NEAR(bands[r].second, expected[r].second, 1e-12) << "row " << r;
    }
}

TEST(StandardRuleTables, SuperelevationBandsOfTheStandard)
{
    // Where the route design code's table is not known here the bands follow from the friction.
    CStandardRuleTables tables;

    struct Case {
        const char* what;
        int grade;
        const char* speed;
        const char* maximum;
        double crossfall;
        std::vector<std::pair<double, double>> expected;
    };
    const Case cases[] = {
        {"a steeper crown takes the second radius", 2, "60", "6%", -0.025,
         ExpectedSuperelevation(60, 0.15, 6, 1900, -0.025)},
        {"the table holds a crown of 2 % or less", 2, "80", "8%", -0.025,
         ExpectedSuperelevation(80, 0.13, 8, 3350, -0.025)},
        {"80 km/h at 6 %", 2, "80", "6%", -0.02, ExpectedSuperelevation(80, 0.13, 6, 2500, -0.02)},
        {"the custom grade keeps the typed R0 and f", 5, "80", "8", -0.02,
         ExpectedSuperelevation(80, 0.14, 8, 3000, -0.02)},
        {"a speed the standard has no figures for", 1, "90", "10", -0.02,
         ExpectedSuperelevation(90, 0.14, 10, 3000, -0.02)},
        {"two per cent at most", 3, "40", "2", -0.02, {{600, -0.02}, ExpectedSuperelevation(40, 0.15, 2, 600, -0.02)[1]}},
        {"no superelevation: every curve keeps the crown", 2, "80", "不超高", -0.02, {{2500, -0.02}}},
        // At 20 km/h the bands come closer than the rounding: each keeps 5 m below the last.
        {"small radii round to 5 m", 4, "20", "10", -0.02, ExpectedSuperelevation(20, 0.17, 10, 150, -0.02)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tables.m_nGrade = c.grade;
        tables.m_strSpeed = c.speed;
        tables.m_strMaxSuperelevation = c.maximum;
        tables.m_dNoSuperelevationRadius = 3000.0;
        tables.m_dFriction = 0.14;
        tables.BuildTables(c.crossfall);
        ExpectBands(tables.m_arrSuperelevation, c.expected);
    }
}

TEST(StandardRuleTables, WideningByClass)
{
    CStandardRuleTables tables;
    const auto widenings = [&](int wideningClass) {
        tables.m_nWideningClass = wideningClass;
        tables.BuildTables(-0.02);
        std::vector<double> values;
        for (const auto& band : Bands(tables.m_arrWidening))
            values.push_back(band.second);
        return values;
    };
    EXPECT_EQ(widenings(5), (std::vector<double>{0, 0.3, 0.35, 0.45, 0.6, 0.75, 1.0}));
    EXPECT_EQ(widenings(3), (std::vector<double>{0, 0.8, 1.0, 1.5, 2.0, 2.5}));
    EXPECT_EQ(widenings(1).size(), 10u);
    EXPECT_TRUE(widenings(0).empty());
    EXPECT_TRUE(widenings(7).empty()) << "the custom class has no table of the standard";
}

TEST(RuleTableLookup, FirstBandReachedElseTheLast)
{
    CArray<CDataUnit> table;
    EXPECT_EQ(LookupRuleTable(table, 100.0), 0.0);
    EXPECT_EQ(LookupWidening(table, 100.0), 0.0);
    for (const CDataUnit band : {CDataUnit{250, 0}, CDataUnit{200, 0.4}, CDataUnit{150, 0.6}})
        table.Add(band);
    const std::pair<double, double> cases[] = {{1e10, 0}, {250, 0}, {249.9, 0.4}, {200, 0.4}, {150, 0.6}, {10, 0.6}};
    for (const auto& [radius, value] : cases)
        EXPECT_EQ(LookupRuleTable(table, radius), value) << radius;
    // A widening table's first radius lies in the band below it.
    const std::pair<double, double> widenings[] = {{1e10, 0}, {250.01, 0}, {250, 0.4}, {200, 0.4}, {199.9, 0.6}, {10, 0.6}};
    for (const auto& [radius, value] : widenings)
        EXPECT_EQ(LookupWidening(table, radius), value) << radius;
}

// The route design code's band "250~200" holds 250: both designers widen a curve of R 250.
TEST(WideningRules, ARadiusOf250IsWidenedByEitherDesigner)
{
    const struct {
        int wideningClass;
        double widening;  // of the band 250~200
    } cases[] = {{1, 0.4}, {2, 0.6}, {3, 0.8}, {4, 0.2}, {5, 0.3}, {6, 0.4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wideningClass);
        CStandardRuleTables tables;
        tables.m_nWideningClass = c.wideningClass;
        tables.BuildTables(-0.02);
        CRoadWideningDesign design;
        design.m_nWideningClass = c.wideningClass;
        design.BuildWideningRules();
        for (const auto& [radius, widening] : {std::pair{250.5, 0.0}, {250.0, c.widening}, {200.0, c.widening}}) {
            EXPECT_DOUBLE_EQ(LookupWidening(tables.m_arrWidening, radius), widening) << radius;
            EXPECT_DOUBLE_EQ(design.GetWidening(radius), widening) << radius;
        }
    }
}

// Superelevation at 8 % and a crown of 2 % or less, from a published copy of the route design
// code's table of superelevation by radius: per speed the radius below which the crown is turned
// and the smallest radius of each band from 2 % up. The 80 km/h column is also the road
// designer's default custom grid.
struct CodeColumn {
    int grade;
    const char* speed;
    double crownRadius;
    std::vector<double> bands;
};
const CodeColumn kCodeColumns[] = {
    {0, "120", 5500, {2860, 1990, 1500, 1190, 980, 790, 650}},
    {1, "100", 4000, {2150, 1480, 1100, 860, 690, 530, 400}},
    {2, "80", 2500, {1410, 960, 710, 550, 420, 320, 250}},
    {2, "60", 1500, {870, 590, 430, 320, 240, 170, 125}},
};

// The table read as a designer reads it: a band from its smallest radius up to the next band's.
double CodeSuperelevation(const CodeColumn& column, double radius)
{
    if (radius >= column.crownRadius)
        return -0.02;
    for (size_t band = 0; band < column.bands.size(); ++band) {
        if (radius >= column.bands[band])
            return (band + 2) / 100.0;
    }
    return 0.08;
}

TEST(WideningRules, SuperelevationByTheCodesTableAtEachBandEdge)
{
    for (const CodeColumn& column : kCodeColumns) {
        SCOPED_TRACE(column.speed);
        CStandardRuleTables tables;
        tables.m_nGrade = column.grade;
        tables.m_strSpeed = column.speed;
        tables.m_strMaxSuperelevation = "8%";
        tables.BuildTables(-0.02);
        CRoadWideningDesign design;
        design.m_nGrade = column.grade;
        design.m_strSpeed = column.speed;
        design.m_strMaxSuperelevation = "8";
        design.m_dCrossfall = -0.02;
        design.BuildSuperelevationRules({});
        std::vector<double> edges = column.bands;
        edges.push_back(column.crownRadius);
        for (const double edge : edges) {
            for (const double radius : {edge - 1.0, edge, edge + 1.0}) {
                const double expected = CodeSuperelevation(column, radius);
                EXPECT_NEAR(LookupRuleTable(tables.m_arrSuperelevation, radius), expected, 1e-12) << radius;
                EXPECT_NEAR(design.GetSuperelevation(radius), expected, 1e-12) << radius;
            }
        }
    }
}

class WideningAssistant : public CrossSectionTest {
protected:
    void SetUp() override
    {
        CrossSectionTest::SetUp();
        // Carriageways of 3.75 m falling 2 %, hard shoulders of 1.5 m, earth shoulders of 0.75 m
        // falling 3 %, on either side.
        SetPlates(1);
        m_standard.BuildTables(-0.02);
    }

    // A straight, then a curve: a spiral into the radius, the arc and a spiral out.
    void Curve(double straight, double spiral, double arc, double radius, int turn)
    {
        AddElement('Z', straight);
        AddElement('H', spiral, 0.0, turn, 0.0, radius);
        AddElement('Y', arc, radius, turn);
        AddElement('H', spiral, radius, turn, 0.0, 0.0);
    }

    double StartOf(int element) const { return m_pView->m_arrPmElement[element].m_dStartMileage; }
    CString Station(double mileage) { return View().FormatStation(mileage, 0); }

    int Generate()
    {
        return m_assistant.GenerateData(View(), m_standard.m_arrWidening, m_standard.m_arrSuperelevation);
    }

    // The line's own evaluation of the written tables at a station.
    CZh Evaluate(double station)
    {
        CZh zh;
        zh.station = station;
        EXPECT_EQ(View().EvaluatePlan(zh, false), 1);
        EXPECT_EQ(View().EvaluateElevation(zh, false), 1);
        EXPECT_EQ(View().EvaluatePlateWidths(zh), 1);
        EXPECT_EQ(View().EvaluatePlateLevels(zh), 1);
        return zh;
    }

    CStandardRuleTables m_standard;
    CWideningAssistant m_assistant;
};

// One transition by plate kind, for a curve turning left at s = K0+100: the inner side is the
// left one; lanes, hard shoulders and earth shoulders are plates 0, 1 and 2 of either side.
TEST_F(WideningAssistant, CrossfallRowsByPlateKind)
{
    StraightPlan();
    const CString s = Station(kOrigin + 100.0);
    const CString middle = Station(kOrigin + 130.0);
    const CString end = Station(kOrigin + 160.0);
    struct Case {
        const char* what;
        double len, c0, c1;
        int twoPhase, limit;
        std::vector<CString> rows;  // after the line's first crossfall row
    };
    const Case cases[] = {
        {"too short to turn", 0.09, -0.02, 0.06, 1, 1, {}},
        {"the shortest run turns", 0.1, 0.04, 0.06, 1, 1,
         {s + "|-4,-4,-4|4,4,-3", Station(kOrigin + 100.1) + "|-6,-5,-5|6,5,-3"}},
        {"from the crown to 6 % in two phases", 60.0, -0.02, 0.06, 1, 1,
         {s + "|-2,-2,-3|-2,-2,-3", middle + "|-2,-2,-3|,,", end + "|-6,-5,-5|6,5,-3"}},
        {"in one phase, without the limit", 60.0, -0.02, 0.06, 0, 0,
         {s + "|-2,-2,-3|-2,-2,-3", end + "|-6,-6,-6|6,6,-3"}},
        {"a target not above the crown's slope needs no middle row", 60.0, -0.02, 0.02, 1, 1,
         {s + "|-2,-2,-3|-2,-2,-3", end + "|-2,-2,-3|2,2,-3"}},
        {"from the flat common point of a reverse curve", 60.0, 0.0, 0.06, 1, 1,
         {s + "|0,0,-3|0,0,-3", end + "|-6,-5,-5|6,5,-3"}},
        {"back to the crown, the hard shoulders held at 5 %", 60.0, 0.06, -0.02, 1, 1,
         {s + "|-6,-5,-5|6,5,-3", middle + "|-2,-2,-3|,,", end + "|-2,-2,-3|-2,-2,-3"}},
        {"back to the crown without the limit", 60.0, 0.06, -0.02, 0, 0,
         {s + "|-6,-6,-6|6,6,-3", end + "|-2,-2,-3|-2,-2,-3"}},
        {"down to a smaller superelevation: the next transition ends it", 60.0, 0.06, 0.04, 1, 1,
         {s + "|-6,-5,-5|6,5,-3"}},
        {"a flat section at a reverse curve's common point", 60.0, 0.06, 0.0, 1, 1,
         {s + "|-6,-5,-5|6,5,-3"}},
        {"no change of crossfall writes nothing", 60.0, -0.02, -0.02, 1, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_assistant.m_bTwoPhase = c.twoPhase;
        m_assistant.m_bHardShoulderLimit = c.limit;
        CArray<CLkHpData> widths;
        CArray<CLkHpData> crossfalls;
        CWideningAssistantRun run(m_assistant, View(), m_standard.m_arrWidening,
                                  m_standard.m_arrSuperelevation, widths, crossfalls);
        run.Run();
        ASSERT_EQ(crossfalls.GetSize(), 1);
        run.AddCrossfallTransition(-1, kOrigin + 100.0, c.len, c.c0, c.c1);
        std::vector<CString> rows = LkHpRows(crossfalls);
        rows.erase(rows.begin());
        EXPECT_EQ(rows, c.rows);
    }
}

// A median is never turned; a section without lanes or shoulders keeps its standard rows.
TEST_F(WideningAssistant, PlatesOfOtherKindsAreLeftAlone)
{
    SetPlates(0);
    StraightPlan();
    CArray<CLkHpData> widths;
    CArray<CLkHpData> crossfalls;
    CWideningAssistantRun run(m_assistant, View(), m_standard.m_arrWidening,
                              m_standard.m_arrSuperelevation, widths, crossfalls);
    run.Run();
    run.AddCrossfallTransition(1, kOrigin + 100.0, 60.0, -0.02, 0.06);
    EXPECT_EQ(LkHpRows(crossfalls),
              (std::vector<CString>{Station(kOrigin) + "|0,-2,-2,-3|0,-2,-2,-3",
                                    Station(kOrigin + 100.0) + "|0,-2,-2,-3|0,-2,-2,-3",
                                    Station(kOrigin + 130.0) + "|,,,|,-2,-2,-3",
                                    Station(kOrigin + 160.0) + "|,6,5,-3|,-6,-5,-5"}));
}

TEST_F(WideningAssistant, ASingleElementEmptiesBothTables)
{
    AddWidthRow(Row("1000", "", {"4"}, {"4"}));
    AddCrossfallRow(Row("1000", "", {"-2"}, {"-2"}));
    StraightPlan();
    ASSERT_EQ(Generate(), 1);
    EXPECT_EQ(View().m_arrLkData.GetSize(), 0);
    EXPECT_EQ(View().m_arrHpData.GetSize(), 0);
    EXPECT_EQ(View().m_bWidthsDone, 0);
    EXPECT_EQ(View().m_bCrossfallsDone, 0);
}

// What the generation cannot start from is said before anything changes.
TEST_F(WideningAssistant, RefusesWithoutAPlanOrACarriageway)
{
    AddWidthRow(Row("1000", "", {"4"}, {"4"}));
    Responder().ClearEvents();
    EXPECT_EQ(Generate(), 0);
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"请先输入平面数据。"});

    ArcPlan();
    View().m_BzhHdm.m_nRightCarriageway = -1;
    Responder().ClearEvents();
    EXPECT_EQ(Generate(), 0);
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{kCarriagewaysRequired});
    EXPECT_EQ(View().m_arrLkData.GetSize(), 1) << "the rows are kept";
}

// Two spirals meeting: turning opposite ways (an S-curve) the section is flat and unwidened where
// they meet; turning the same way (a curve of two spirals) it has the apex radius's values there.
TEST_F(WideningAssistant, SpiralsMeetingAtACommonPoint)
{
    Profile({"0,100", "5000,100"});
    for (const bool reverse : {true, false}) {
        SCOPED_TRACE(reverse);
        View().m_arrPmElement.RemoveAll();
        AddElement('Z', 200.0);
        AddElement('H', 80.0, 0.0, 1, 0.0, 200.0);
        if (reverse) {
            AddElement('Y', 100.0, 200.0, 1);
            AddElement('H', 80.0, 200.0, 1, 0.0, 0.0);
            AddElement('H', 80.0, 0.0, -1, 0.0, 200.0);
            AddElement('Y', 100.0, 200.0, -1);
        }
        AddElement('H', 80.0, 200.0, reverse ? -1 : 1, 0.0, 0.0);
        AddElement('Z', 200.0);
        ClosePlan();
        ASSERT_EQ(Generate(), 1);
        ASSERT_EQ(View().CheckCrossfallChanges(), 1) << "one row per station";
        const CZh common = Evaluate(StartOf(reverse ? 4 : 2));
        const double widening = reverse ? 0.0 : LookupWidening(m_standard.m_arrWidening, 200.0);
        const double crossfall = reverse ? 0.0 : 0.08;
        EXPECT_NEAR(common.rightPlates[0].width, 3.75 + widening, 1e-9);
        EXPECT_NEAR(common.leftPlates[0].width, 3.75, 1e-9);
        EXPECT_NEAR(common.leftPlates[0].crossfall, crossfall, 1e-9);
        EXPECT_NEAR(common.rightPlates[0].crossfall, -crossfall, 1e-9);
    }
}

// A line starting on an arc: its first rows carry the arc's values, and the spiral after it
// leads back to the standard section.
TEST_F(WideningAssistant, ALineStartingOnAnArcLeadsBackFromIt)
{
    AddElement('Y', 100.0, 200.0, -1);
    AddElement('H', 80.0, 200.0, -1, 0.0, 0.0);
    AddElement('Z', 200.0);
    ClosePlan();
    ASSERT_EQ(Generate(), 1);
    const CString start = Station(kOrigin);
    const CString spiralEnd = Station(StartOf(2));
    EXPECT_EQ(LkHpRows(View().m_arrLkData),
              (std::vector<CString>{start + "|4.55,1.5,0.75|3.75,1.5,0.75", Station(StartOf(1)) + "|4.55,,|3.75,,",
                                    spiralEnd + "|3.75,,|3.75,,"}));
    ASSERT_EQ(View().m_arrHpData.GetSize(), 4);
    EXPECT_EQ(LkHpRowText(View().m_arrHpData[0]), start + "|-8,-5,-5|8,5,-3");
    EXPECT_EQ(LkHpRowText(View().m_arrHpData[3]), spiralEnd + "|-2,-2,-3|-2,-2,-3");
}

TEST_F(WideningAssistant, AStartWithinTheToleranceWritesOnlyTheEndRow)
{
    StraightPlan();
    CArray<CLkHpData> widths;
    CArray<CLkHpData> crossfalls;
    CWideningAssistantRun run(m_assistant, View(), m_standard.m_arrWidening,
                              m_standard.m_arrSuperelevation, widths, crossfalls);
    run.Run();
    run.AddWidthTransition(1, kOrigin + 100.0, 40.0, 0.0, 0.8);
    run.AddWidthTransition(1, kOrigin + 140.0 + View().m_dStationTolerance / 2.0, 40.0, 0.8, 0.0);
    EXPECT_EQ(LkHpRows(widths),
              (std::vector<CString>{Station(kOrigin) + "|3.75,1.5,0.75|3.75,1.5,0.75",
                                    Station(kOrigin + 100.0) + "|3.75,,|3.75,,",
                                    Station(kOrigin + 140.0) + "|3.75,,|4.55,,",
                                    Station(kOrigin + 180.0 + View().m_dStationTolerance / 2.0) + "|3.75,,|3.75,,"}));
}

// With widths from edge lines the carriageway edge lines carry the widening, one change point
// per row, and the width table stays empty.
TEST_F(WideningAssistant, EdgeLinesCarryTheWideningInTheirWidthMode)
{
    SetPlates(1, 1);
    View().BindEdgeLinesToPlates();
    Curve(200.0, 80.0, 100.0, 200.0, 1);
    AddElement('Z', 200.0);
    ClosePlan();
    ASSERT_EQ(Generate(), 1);
    EXPECT_EQ(View().m_arrLkData.GetSize(), 0);
    const auto line = [&](double station, const char* width) {
        return Station(station) + "," + width + ",,,,";
    };
    CDlBx& right = View().m_arrDlBxRight[0];
    EXPECT_EQ(right.m_strInput, line(kOrigin, "3.75") + "|" + line(StartOf(1), "3.75") + "|" +
                                    line(StartOf(2), "4.55") + "|" + line(StartOf(3), "4.55") + "|" +
                                    line(StartOf(4), "3.75"));
    CDlBx& left = View().m_arrDlBxLeft[0];
    EXPECT_EQ(left.m_strInput, line(kOrigin, "3.75") + "|" + line(StartOf(1), "3.75") + "|" +
                                   line(StartOf(2), "3.75") + "|" + line(StartOf(3), "3.75") + "|" +
                                   line(StartOf(4), "3.75"));
    EXPECT_EQ(right.BuildElements(), CString());
    EXPECT_EQ(left.BuildElements(), CString());
    EXPECT_EQ(View().m_arrDlBxLeft[1].m_strInput, CString()) << "other plates' edge lines stay";
}

// Six curves apart from each other, turning right and left in turn: the line's evaluation of the
// written tables gives each arc the widening and superelevation the tables give its radius, on
// its lanes and hard shoulders, and the straights between them the standard carriageway.
TEST_F(WideningAssistant, EvaluationAlongTheGenerationAgreesWithTheTables)
{
    Profile({"0,100", "5000,100"});
    const double radii[] = {150, 220, 300, 450, 800, 1200};
    for (int k = 0; k < 6; ++k)
        Curve(300.0, 70.0, 120.0, radii[k], k % 2 ? -1 : 1);
    AddElement('Z', 300.0);
    ClosePlan();
    // Hard shoulders held at 5 % would leave the arc's superelevation only on the lanes.
    m_assistant.m_bHardShoulderLimit = 0;
    ASSERT_EQ(Generate(), 1);
    ASSERT_EQ(View().CheckWidthData(), 1) << View().m_strLastReport;
    ASSERT_EQ(View().CheckCrossfallChanges(), 1) << View().m_strLastReport;

    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(radii[k]);
        const bool left = k % 2 != 0;
        const int arc = 4 * k + 2;
        const CZh middle = Evaluate(StartOf(arc) + 60.0);
        const CArray<CZh::CBk>& inner = left ? middle.leftPlates : middle.rightPlates;
        const CArray<CZh::CBk>& outer = left ? middle.rightPlates : middle.leftPlates;
        const double e = LookupRuleTable(m_standard.m_arrSuperelevation, radii[k]);
        EXPECT_NEAR(inner[0].width, 3.75 + LookupWidening(m_standard.m_arrWidening, radii[k]), 1e-9);
        EXPECT_NEAR(outer[0].width, 3.75, 1e-9);
        for (const int plate : {0, 1}) {
            EXPECT_NEAR(outer[plate].crossfall, e, 1e-9) << plate;
            EXPECT_NEAR(inner[plate].crossfall, -e, 1e-9) << plate;
        }
        const CZh straight = Evaluate(StartOf(arc - 2) + 150.0);
        for (const CArray<CZh::CBk>* side : {&straight.leftPlates, &straight.rightPlates}) {
            EXPECT_NEAR((*side)[0].width, 3.75, 1e-9);
            EXPECT_NEAR((*side)[0].crossfall, -0.02, 1e-9);
            EXPECT_NEAR((*side)[1].crossfall, -0.02, 1e-9);
        }
    }
    EXPECT_GT(LookupWidening(m_standard.m_arrWidening, 150), 0.9) << "the case needs widened curves";
    EXPECT_GT(LookupRuleTable(m_standard.m_arrSuperelevation, 150), 0.05);
}

// A spiralled arc, an arc without spirals and a reverse pair at 80 km/h and 8 %, read through the
// line's own evaluation every metre, with the hard shoulders held at 5 % and not: wherever the
// lanes hold an arc's superelevation every plate holds one value, the outer earth shoulder keeps
// its own fall across the whole arc, the inner earth shoulder steepens without flattening on the
// way in, and the straights after each curve are back at the standard section.
TEST_F(WideningAssistant, SectionsAlongALineOfCurvesHold)
{
    Profile({"0,100", "5000,100"});
    AddElement('Z', 200.0);
    AddElement('H', 80.0, 0.0, 1, 0.0, 200.0);
    AddElement('Y', 100.0, 200.0, 1);       // K0+280 to K0+380
    AddElement('H', 80.0, 200.0, 1, 0.0, 0.0);
    AddElement('Z', 300.0);
    AddElement('Y', 160.0, 400.0, -1);      // K0+760 to K0+920
    AddElement('Z', 300.0);
    AddElement('Y', 200.0, 600.0, 1);       // K0+1220 to K0+1420
    AddElement('Y', 200.0, 900.0, -1);      // K0+1420 to K0+1620
    AddElement('Z', 300.0);
    ClosePlan();
    const double lineEnd = StartOf(10);
    const double earth = -0.03;  // the earth shoulders' own fall; lanes and hard shoulders -2 %
    const struct {
        int element;
        int turn;
        double superelevation;  // the code's table at 80 km/h, 8 %
        bool wholeArc;          // no transition lies on the arc
        double runInFrom;       // a station before the run-in
    } arcs[] = {
        {2, 1, 0.08, true, kOrigin + 100.0},
        {5, -1, 0.07, true, kOrigin + 610.0},
        {7, 1, 0.05, false, kOrigin + 1070.0},
        {8, -1, 0.04, false, kOrigin + 1320.0},
    };
    const double straights[] = {kOrigin + 100.0, kOrigin + 610.0, kOrigin + 1070.0, kOrigin + 1770.0, lineEnd};

    for (const int limit : {1, 0}) {
        SCOPED_TRACE(limit ? "hard shoulders at 5 % at most" : "hard shoulders turned with the lanes");
        m_assistant.m_bHardShoulderLimit = limit;
        ASSERT_EQ(Generate(), 1);
        ASSERT_EQ(View().CheckWidthData(), 1) << View().m_strLastReport;
        ASSERT_EQ(View().CheckCrossfallChanges(), 1) << View().m_strLastReport;

        for (const auto& arc : arcs) {
            SCOPED_TRACE(arc.element);
            const double e = arc.superelevation;
            const double h = limit ? std::min(e, 0.05) : e;
            // Lane, hard shoulder and earth shoulder of the outer and of the inner side.
            const double outerHeld[] = {e, h, earth};
            const double innerHeld[] = {-e, -h, std::min(earth, -h)};
            const double S = StartOf(arc.element);
            const double L = m_pView->m_arrPmElement[arc.element].m_dLength;
            const auto sides = [&](const CZh& zh) {
                return arc.turn < 0 ? std::pair{&zh.rightPlates, &zh.leftPlates}
                                    : std::pair{&zh.leftPlates, &zh.rightPlates};
            };
            int held = 0;
            for (double station = S; station <= S + L + 1e-9; station += 1.0) {
                const CZh zh = Evaluate(station);
                const auto [outer, inner] = sides(zh);
                ASSERT_NEAR((*outer)[2].crossfall, earth, 1e-9) << "outer earth shoulder at " << station;
                if (std::fabs((*outer)[0].crossfall - e) > 1e-9)
                    continue;
                ++held;
                for (int plate = 0; plate < 3; ++plate) {
                    ASSERT_NEAR((*outer)[plate].crossfall, outerHeld[plate], 1e-9) << plate << " at " << station;
                    ASSERT_NEAR((*inner)[plate].crossfall, innerHeld[plate], 1e-9) << plate << " at " << station;
                }
            }
            EXPECT_GE(held, arc.wholeArc ? L + 1.0 : L / 2.0);

            double last = 1.0;
            for (double station = arc.runInFrom; station <= S + L / 2.0; station += 1.0) {
                const CZh zh = Evaluate(station);
                const double fall = (*sides(zh).second)[2].crossfall;
                ASSERT_LE(fall, last + 1e-12) << "inner earth shoulder flattens at " << station;
                last = fall;
            }
        }
        for (const double station : straights) {
            SCOPED_TRACE(station);
            const CZh zh = Evaluate(station);
            for (const CArray<CZh::CBk>* side : {&zh.leftPlates, &zh.rightPlates}) {
                EXPECT_NEAR((*side)[0].width, 3.75, 1e-9);
                EXPECT_NEAR((*side)[0].crossfall, -0.02, 1e-9);
                EXPECT_NEAR((*side)[1].crossfall, -0.02, 1e-9);
                EXPECT_NEAR((*side)[2].crossfall, earth, 1e-9);
            }
        }
    }
}

} // namespace
