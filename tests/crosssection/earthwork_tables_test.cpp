// The earthwork tables of capped sections, from section records filled here on a straight due
// north: which stakes and intervals they list, the volumes by both formulas against shoelace
// areas and a numerical integration, the balance by soil and rock class, the kilometre rows, the
// staged stretches and the slope strips.

#include "section_table_fixture.h"

#include "geometry/number_text.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace {

using Polygon = std::vector<std::pair<double, double>>;

// The tests write areas straight into section records, build a table in the model and read its
// cells and notes back from the view. Stakes are given in metres from kOrigin, and the plan is
// long enough for all of them.
class EarthworkTableTest : public SectionTableTest {
protected:
    void SetUp() override
    {
        SectionTableTest::SetUp();
        StraightPlan(3000.0);
        Profile({"K0+000,100", "K3+000,100"});
        // The records count as capped, so the tables take the areas as filled in here instead of
        // capping first.
        m_model.m_bCapped = 1;
        // A new project's class row has no chainage until capping checks it.
        m_model.m_arTshFlBl.RemoveAll();
    }

public:
    // A mark of 1 opens a deduction at this stake: it keeps its row, but the interval after it is
    // not counted. A mark of -1 puts the stake inside the deduction, without a row in the plain
    // table. The section is returned so that a caller can set more, such as a capping error.
    CHdm::CDDmSj& AddAreas(double metres, double cut, double fill, int mark = 0)
    {
        CHdm::CDDmSj& section = AddSection(metres, mark);
        section.m_dCutArea = cut;
        section.m_dFillArea = fill;
        return section;
    }

    // A class row from a chainage on, shares of classes Ⅰ to Ⅵ.
    void AddClasses(double metres, std::initializer_list<double> shares)
    {
        CHdm::CTshFlBl row;
        row.m_dStation = kOrigin + metres;
        // The shares fill the classes from the first on, so {0, 100, 0, 0, 0, 0} is all class Ⅱ.
        int k = 0;
        for (double share : shares)
            row.m_dPercent[k++] = share;
        m_model.m_arTshFlBl.Add(row);
    }

    // Expected texts use the model's own number of decimals, so they follow that setting instead
    // of fixing one.
    CString Volume(double value) { return FormatDouble(value, m_model.m_nEarthworkDecimals); }
    CString Area(double value) { return FormatDouble(value, m_model.m_nAreaDecimals); }
    CString Totals(double cut, double fill)
    {
        return "总挖方=" + Volume(cut) + "立方米  总填方=" + Volume(fill) + "立方米";
    }
};

TEST_F(EarthworkTableTest, ThePlainTableListsStakesAndTheIntervalsThatCarryQuantities)
{
    // The sections are built by a function because each case needs its stakes added anew after the
    // records have been cleared.
    const struct Case {
        const char* name;
        std::function<void(EarthworkTableTest&)> sections;
        bool earlierRow;
        std::vector<Texts> rows;   // columns 1 to 6
        Texts notes;
    } cases[] = {
        {"one stake", [](EarthworkTableTest& t) { t.AddAreas(0.0, 10.0, 4.0); }, false,
         {{"K0+000.000", "10.000", "4.000", "", "", ""}}, {"合计", "总挖方=0.00立方米  总填方=0.00立方米", ""}},
        {"interval on the later row",
         [](EarthworkTableTest& t) {
             // From 0 to 20 the cut is (10 + 20) / 2 x 20 = 300 and the fill (0 + 6) / 2 x 20 =
             // 60. From 20 to 50 they are 300 and 180. The first row has no interval before it and
             // stays empty.
             t.AddAreas(0.0, 10.0, 0.0);
             t.AddAreas(20.0, 20.0, 6.0);
             t.AddAreas(50.0, 0.0, 6.0);
         },
         false,
         {{"K0+000.000", "10.000", "0.000", "", "", ""},
          {"K0+020.000", "20.000", "6.000", "20.000", "300.00", "60.00"},
          {"K0+050.000", "0.000", "6.000", "30.000", "300.00", "180.00"}},
         {"合计", "总挖方=600.00立方米  总填方=240.00立方米", ""}},
        {"interval on the earlier row",
         [](EarthworkTableTest& t) {
             // The same stakes as above: the quantities move up to the row where their interval
             // begins, the last row stays empty and the totals do not change.
             t.AddAreas(0.0, 10.0, 0.0);
             t.AddAreas(20.0, 20.0, 6.0);
             t.AddAreas(50.0, 0.0, 6.0);
         },
         true,
         {{"K0+000.000", "10.000", "0.000", "20.000", "300.00", "60.00"},
          {"K0+020.000", "20.000", "6.000", "30.000", "300.00", "180.00"},
          {"K0+050.000", "0.000", "6.000", "", "", ""}},
         {"合计", "总挖方=600.00立方米  总填方=240.00立方米", ""}},
        {"a deduction between two stakes",
         [](EarthworkTableTest& t) {
             // The interval that ends on the opening stake still counts, 10 x 20 = 200; the one
             // from 20 to 40 does not.
             t.AddAreas(0.0, 10.0, 0.0);
             t.AddAreas(20.0, 10.0, 0.0, 1);
             t.AddAreas(40.0, 10.0, 0.0);
         },
         false,
         {{"K0+000.000", "10.000", "0.000", "", "", ""},
          {"K0+020.000", "10.000", "0.000", "20.000", "200.00", "0.00"},
          {"K0+040.000", "10.000", "0.000", "", "", ""}},
         {"合计", "总挖方=200.00立方米  总填方=0.00立方米", ""}},
        {"a stake inside a deduction",
         [](EarthworkTableTest& t) {
             // The areas of 99 belong to the stake inside the deduction, so they would stand out
             // in the totals if it were counted. Counting resumes with the interval from 40 to 60.
             t.AddAreas(0.0, 10.0, 0.0, 1);
             t.AddAreas(20.0, 99.0, 99.0, -1);
             t.AddAreas(40.0, 10.0, 0.0);
             t.AddAreas(60.0, 10.0, 0.0);
         },
         false,
         {{"K0+000.000", "10.000", "0.000", "", "", ""},
          {"K0+040.000", "10.000", "0.000", "", "", ""},
          {"K0+060.000", "10.000", "0.000", "20.000", "200.00", "0.00"}},
         {"合计", "总挖方=200.00立方米  总填方=0.00立方米", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_model.m_arDDmSj.RemoveAll();
        // The calculation range is emptied together with the records, because adding stakes
        // extends it from where it stands.
        m_model.m_nCalcFirst = m_model.m_nCalcLast = -1;
        c.sections(*this);
        EXPECT_EQ(m_model.ShowEarthworkTable(c.earlierRow), 1);
        EXPECT_EQ(View().m_strTitle, CString("路基土石方数量计算表"));
        // A different row count ends the test here, before cells of rows that may not exist are
        // read.
        ASSERT_EQ(View().GetRowCount(), static_cast<int>(c.rows.size()));
        // The view numbers its rows from 1, the expected list from 0.
        for (std::size_t r = 0; r < c.rows.size(); ++r)
            EXPECT_EQ(Cells(static_cast<int>(r) + 1, 1, 6), c.rows[r]) << "row " << r + 1;
        EXPECT_EQ(Notes(), c.notes);
        // The three interval columns carry exactly when the quantities stand on the earlier row.
        for (int col = 4; col <= 6; ++col)
            EXPECT_EQ(View().GetColumnCarry(col) != 0, c.earlierRow);
    }
}

// The stakes lie 10 m either side of the break. Their distance has to stay 20, and the cut 10 x 20
// = 200, however the second station is written.
TEST_F(EarthworkTableTest, ADistanceAcrossAChainBreakIsTheDifferenceOfContinuousMileages)
{
    AddChainBreak("1100", "1200");
    AddAreas(1090.0, 10.0, 0.0);
    AddAreas(1110.0, 10.0, 0.0);
    ASSERT_EQ(m_model.ShowEarthworkTable(false), 1);
    EXPECT_EQ(Cells(2, 1, 5), (Texts{View().FormatStation(kOrigin + 1110.0), "10.000", "0.000", "20.000", "200.00"}));
    // The written station must differ from the plain one, otherwise the break had no effect and
    // the distance above proves nothing.
    EXPECT_NE(Cell(2, 1), KText(1110.0));
}

TEST_F(EarthworkTableTest, AFailedStakeEndsThePlainTableWithoutTotals)
{
    AddAreas(0.0, 10.0, 0.0);
    // The areas here are valid, so the error text alone makes the stake fail.
    AddAreas(20.0, 10.0, 0.0).m_strCapError = "右地面线不足。";
    AddAreas(40.0, 10.0, 0.0);
    // Old notes are set first, so the check below covers a view that already held notes before the
    // failed run.
    View().SetTitleNotes(1, "旧", "旧", "");
    EXPECT_EQ(m_model.ShowEarthworkTable(false), 0);
    EXPECT_EQ(Cells(2, 1, 6), (Texts{"K0+020.000", "有误", "有误", "", "", ""}));
    EXPECT_TRUE(Cell(3, 1).IsEmpty());
    EXPECT_NE(Notes()[0], CString("合计"));
    // The rows made for every stake stay.
    EXPECT_EQ(View().GetRowCount(), 3 + 100);
}

// Method 0 takes the mean of the two areas, method 1 the prismoid (a1 + a2 + sqrt(a1 x a2)) / 3.
// Equal areas give the same under both. From 0 to 12 the means are 6 and 4, so 30 m give 180 and
// 120.
TEST_F(EarthworkTableTest, BothVolumeFormulasMeetTheirClosedForms)
{
    const double a = 12.0;
    const struct Case {
        int method;
        double first;
        double second;
        double mean;
    } cases[] = {
        {0, a, a, a}, {1, a, a, a}, {0, 0.0, a, a / 2.0}, {1, 0.0, a, a / 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.method) + " " + std::to_string(c.first));
        m_model.m_arDDmSj.RemoveAll();
        m_model.m_nCalcFirst = m_model.m_nCalcLast = -1;
        m_model.m_nVolumeMethod = c.method;
        AddAreas(0.0, c.first, 0.0);
        AddAreas(30.0, c.second, 0.0);
        ASSERT_EQ(m_model.ShowEarthworkTable(false), 1);
        EXPECT_EQ(Cell(2, 5), Volume(c.mean * 30.0));
    }
}

// The prismoid is exact for a square section whose side grows linearly along the interval.
TEST(PrismoidFormula, MatchesANumericalIntegrationOfAGrowingSquare)
{
    const double s0 = 2.0;
    const double s1 = 5.0;
    const double length = 40.0;
    const int steps = 100000;
    double integral = 0.0;
    for (int k = 0; k < steps; ++k) {
        // Midpoint rule; its error on a quadratic is far below the tolerance.
        const double side = s0 + (s1 - s0) * (k + 0.5) / steps;
        integral += side * side * length / steps;
    }
    const double a1 = s0 * s0;
    const double a2 = s1 * s1;
    // The sides 2 and 5 give areas of 4 and 25 with a root of 10, so 39 / 3 x 40 = 520, which is
    // also the integral.
    const double prismoid = (a1 + a2 + std::sqrt(a1 * a2)) / 3.0 * length;
    EXPECT_NEAR(prismoid, integral, 1e-9 * integral);
}

TEST_F(EarthworkTableTest, VolumesOfShoelaceAreasByBothFormulas)
{
    // Cut and fill regions of two stakes as the capping would leave them.
    const Polygon cut1 = {{-8, 100}, {-4, 98.5}, {0, 98.5}, {0, 101}, {-8, 101.4}};
    const Polygon fill1 = {{0, 98.5}, {6, 98.5}, {9, 96.2}, {0, 97.1}};
    const Polygon cut2 = {{-9, 100.2}, {-4, 98.5}, {0, 98.5}, {0, 102.3}};
    const Polygon fill2 = {{0, 98.5}, {6, 98.5}, {10.5, 95.0}, {3, 96.0}};
    const double c1 = ShoelaceArea(cut1);
    const double f1 = ShoelaceArea(fill1);
    const double c2 = ShoelaceArea(cut2);
    const double f2 = ShoelaceArea(fill2);
    AddAreas(0.0, c1, f1);
    AddAreas(25.0, c2, f2);
    // The sections stay as they are and just the method changes, so the second pass also shows
    // that a rebuilt table follows the setting.
    for (int method : {0, 1}) {
        SCOPED_TRACE(method);
        m_model.m_nVolumeMethod = method;
        // The factor 25 is the distance between the two stakes.
        const auto volume = [&](double x, double y) {
            return (method == 1 ? (x + y + std::sqrt(x * y)) / 3.0 : (x + y) / 2.0) * 25.0;
        };
        ASSERT_EQ(m_model.ShowEarthworkTable(false), 1);
        EXPECT_EQ(Cells(1, 2, 3), (Texts{Area(c1), Area(f1)}));
        // The expected volumes come from the unrounded areas, not from the rounded ones printed in
        // the row, so the table must not compute from its own text.
        EXPECT_EQ(Cells(2, 2, 6), (Texts{Area(c2), Area(f2), "25.000", Volume(volume(c1, c2)), Volume(volume(f1, f2))}));
        EXPECT_EQ(Notes()[1], Totals(volume(c1, c2), volume(f1, f2)));
    }
}

// Flat ground, a level riro of half width b and a fill slope of 1:m down a height h on both sides:
// the area step gives h(2b + m·h) and the table the mean of two such areas times the distance.
TEST_F(EarthworkTableTest, AFillOnFlatGroundGivesItsClosedFormVolume)
{
    const double b = 6.0;
    const double m = 1.5;
    const double heights[] = {2.0, 3.2};
    for (int k = 0; k < 2; ++k) {
        const double h = heights[k];
        CHdm::CDDmSj& section = AddSection(k * 20.0);
        section.m_Zh.elevation = 100.0 + h;
        // Side 1 is the left one and 0 the right one.
        for (int side : {1, 0}) {
            SetLine(section.Ground(side), {{0.0, 100.0}, {40.0, 100.0}});
            // The clearing line equals the ground, so no stripping enters the fill.
            section.Clear(side).Copy(section.Ground(side));
            SetLine(section.Riro(side), {{0.0, 100.0 + h}, {b, 100.0 + h}});
            // A single point, the foot of the slope, is enough: the slope runs to it from the
            // riro's last point at (b, 100 + h).
            SetLine(section.SideLine(side), {{b + m * h, 100.0}});
            section.JoinIndex(side) = 0;
        }
        // The areas come from the area step here instead of being typed in, so step and table are
        // tested together.
        m_model.ComputeAreas(k);
        ASSERT_NEAR(section.m_dFillArea, h * (2.0 * b + m * h), 1e-9 * section.m_dFillArea);
    }
    const double a1 = heights[0] * (2.0 * b + m * heights[0]);
    const double a2 = heights[1] * (2.0 * b + m * heights[1]);
    ASSERT_EQ(m_model.ShowEarthworkTable(false), 1);
    // The heights 2 and 3.2 give 2 x 15 = 30 and 3.2 x 16.8 = 53.76. Their mean 41.88 over 20 m is
    // 837.6.
    EXPECT_EQ(Cell(2, 6), Volume((a1 + a2) / 2.0 * 20.0));
    EXPECT_EQ(Notes()[1], Totals(0.0, (a1 + a2) / 2.0 * 20.0));
}

TEST_F(EarthworkTableTest, TheTablesCapFirstAndShowAFailedCapping)
{
    // Both checks, a failed and then a successful capping, run against each of these four tables.
    const std::pair<const char*, std::function<int(CHdm&)>> tables[] = {
        {"plain", [](CHdm& model) { return model.ShowEarthworkTable(false); }},
        {"classed", [](CHdm& model) { return model.ShowClassedEarthworkTable(); }},
        {"per kilometre", [](CHdm& model) { return model.ShowEarthworkPerKmTable(); }},
        {"slope areas", [](CHdm& model) { return model.ShowSlopeAreaTable(); }},
    };
    AddAreas(0.0, 1.0, 1.0);
    for (const auto& [name, build] : tables) {
        SCOPED_TRACE(name);
        View().CreateTable(1, 1, "上一表", TRUE);
        // Clearing the flag makes the table ask for a capping, and the fixture both decides its
        // outcome and records the calls.
        m_model.m_bCapped = 0;
        m_model.m_bCapSucceeds = 0;
        m_model.m_capCalls.clear();
        EXPECT_EQ(build(m_model), 0);
        // One call is expected for one build: a failed capping is not tried again.
        EXPECT_EQ(m_model.m_capCalls, (std::vector<std::pair<int, int>>{{-1, 0}}));
        EXPECT_EQ(Error(), CString("戴帽不成功。请检查横断面图"));
        // The model is still not capped after the failure, so the second build has to ask again
        // and can now go on.
        m_model.m_bCapSucceeds = 1;
        // The total station option is switched on by hand, so the check below shows that building
        // a table turns it off.
        View().EnableTotalStation(TRUE);
        EXPECT_EQ(build(m_model), 1);
        EXPECT_FALSE(View().IsTotalStationEnabled());
        EXPECT_TRUE(Error().IsEmpty());
    }
}

class ClassedEarthworkTest : public EarthworkTableTest {
protected:
    // Two stakes 10 m apart whose interval has the given cut and fill volumes.
    void Interval(double cut, double fill)
    {
        // Equal areas at both ends make the volume area x 10 under either volume formula, so the
        // tests do not depend on the method.
        AddAreas(0.0, cut / 10.0, fill / 10.0);
        AddAreas(10.0, cut / 10.0, fill / 10.0);
    }
};

TEST_F(ClassedEarthworkTest, TheBalanceOfOneInterval)
{
    // The balance columns read in order: fill made from soil, fill made from rock, fill still
    // missing, soil left over and rock left over. The first three are compacted volumes, the last
    // two natural ones.
    const struct Case {
        const char* name;
        std::vector<double> shares;
        double cut;
        double fill;
        int preferRock;
        std::vector<int> filledClassColumns;
        Texts balance;   // columns 19 to 23
    } cases[] = {
        {"class Ⅲ only", {0, 0, 100, 0, 0, 0}, 123.0, 0.0, 0, {10, 11}, {"", "", "", "123.00", ""}},
        {"soil covers the fill", {100, 0, 0, 0, 0, 0}, 123.0, 50.0, 0, {6, 7}, {"50.00", "", "", "61.50", ""}},
        {"soil runs short", {100, 0, 0, 0, 0, 0}, 123.0, 150.0, 0, {6, 7}, {"100.00", "", "50.00", "", ""}},
        {"rock covers the fill exactly", {0, 0, 0, 100, 0, 0}, 92.0, 100.0, 0, {12, 13}, {"", "100.00", "", "", ""}},
        // Soil Ⅰ 50, rock Ⅳ 46 natural: soil first makes 40.65 of fill, rock the remaining 9.35.
        {"soil before rock", {50, 0, 0, 50, 0, 0}, 100.0, 50.0, 0, {6, 7, 12, 13},
         {"40.65", "9.35", "", "", "41.40"}},
        {"rock before soil", {50, 0, 0, 50, 0, 0}, 100.0, 50.0, 1, {6, 7, 12, 13},
         {"", "50.00", "", "50.00", "4.00"}},
        {"all fill", {100, 0, 0, 0, 0, 0}, 0.0, 40.0, 0, {6, 7}, {"", "", "40.00", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_model.m_arDDmSj.RemoveAll();
        m_model.m_arTshFlBl.RemoveAll();
        m_model.m_nCalcFirst = m_model.m_nCalcLast = -1;
        m_model.m_bPreferRockFill = c.preferRock;
        Interval(c.cut, c.fill);
        CHdm::CTshFlBl row;
        row.m_dStation = kOrigin;
        std::copy(c.shares.begin(), c.shares.end(), row.m_dPercent);
        m_model.m_arTshFlBl.Add(row);
        ASSERT_EQ(m_model.ShowClassedEarthworkTable(), 1);
        EXPECT_EQ(View().m_strTitle, CString("路基土石方数量计算表"));
        EXPECT_EQ(View().GetColCount(), 23);
        // The interval stands on the later stake, so the one to check is in row 2.
        EXPECT_EQ(Cells(2, 4, 5), (Texts{"10.000", Volume(c.cut)}));
        std::vector<int> classColumns;
        // Columns 6 to 17 hold a pair for each class, share and then volume, so class Ⅲ has 10 and
        // 11. A class without a share leaves both cells blank instead of showing zero.
        for (int col = 6; col <= 17; ++col) {
            if (!Cell(2, col).IsEmpty())
                classColumns.push_back(col);
        }
        EXPECT_EQ(classColumns, c.filledClassColumns);
        EXPECT_EQ(Cell(2, 18), Volume(c.fill));
        EXPECT_EQ(Cells(2, 19, 23), c.balance);
        // The totals row repeats the one interval, without shares.
        EXPECT_EQ(Cell(3, 1), CString("合计"));
        EXPECT_EQ(Cells(3, 18, 23), Cells(2, 18, 23));
        // Two stakes and the totals, which are a row of their own here, not a note as in the plain
        // table.
        EXPECT_EQ(View().GetRowCount(), 3);
    }
    // A share is written without trailing zeros.
    EXPECT_EQ(Cell(2, 6), CString("100"));
}

TEST_F(ClassedEarthworkTest, TheClassRowInForceIsTheLastNotAfterTheLaterStake)
{
    // The rows start at 0, 20 and 30, the stakes stand at 0, 20, 25 and 40. The row at 0 ends up
    // applying to no interval, because the one at 20 already holds for the first.
    AddClasses(0.0, {100, 0, 0, 0, 0, 0});
    AddClasses(20.0, {0, 100, 0, 0, 0, 0});
    AddClasses(30.0, {0, 0, 0, 0, 0, 100});
    AddAreas(0.0, 1.0, 0.0);
    AddAreas(20.0, 1.0, 0.0);
    AddAreas(25.0, 1.0, 0.0);
    AddAreas(40.0, 1.0, 0.0);
    ASSERT_EQ(m_model.ShowClassedEarthworkTable(), 1);
    // The row starting exactly at K0+020 already applies to the interval ending there.
    EXPECT_EQ(Cells(2, 8, 9), (Texts{"100", "20.00"}));
    EXPECT_EQ(Cells(3, 8, 9), (Texts{"100", "5.00"}));
    // The row at K0+030 starts inside the interval from 25 to 40, yet the whole 15 m take it; the
    // interval is not split.
    EXPECT_EQ(Cells(4, 16, 17), (Texts{"100", "15.00"}));
    // The totals keep the volumes by class, 20 + 5 = 25 and 15, and leave the share cells blank,
    // since shares of different intervals do not add up.
    EXPECT_EQ(Cells(5, 7, 17),
              (Texts{"", "", "25.00", "", "", "", "", "", "", "", "15.00"}));
}

TEST_F(ClassedEarthworkTest, MissingClassesAndUnusableFactorsReplaceTheTable)
{
    // The one class row starts beyond the last stake at 10 m, so no interval finds a row in force.
    AddClasses(15.0, {100, 0, 0, 0, 0, 0});
    AddAreas(0.0, 1.0, 0.0);
    AddAreas(10.0, 1.0, 0.0);
    // Both tables need the classes and the factors, so both are run through the same faults.
    for (const auto& build : {&CHdm::ShowClassedEarthworkTable, &CHdm::ShowEarthworkPerKmTable}) {
        EXPECT_EQ((m_model.*build)(), 0);
        // The classed table names the stake in its message, the kilometre table does not.
        EXPECT_EQ(Error(), (build == &CHdm::ShowClassedEarthworkTable ? CString("K0+010.000") : CString()) +
                               "未找到土石分类数据。");
    }

    // With the row moved to the first stake the classes are found, so the factors remain as the
    // one reason to fail.
    m_model.m_arTshFlBl[0].m_dStation = kOrigin;
    const struct {
        int factor;
        double value;
    } faults[] = {{0, 0.0}, {1, -1.16}, {2, NAN}, {3, 10.5}};
    // One fault for each factor: zero, negative, not a number and above the upper limit. A NaN
    // makes both range comparisons false, so it has to be refused by testing that the value lies
    // inside.
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.factor);
        const double kept = m_model.m_dLooseFactor[fault.factor];
        m_model.m_dLooseFactor[fault.factor] = fault.value;
        for (const auto& build : {&CHdm::ShowClassedEarthworkTable, &CHdm::ShowEarthworkPerKmTable}) {
            // A table is put up beforehand, and its title must still be there afterwards: the
            // factors are checked before the view is touched.
            View().CreateTable(1, 1, "上一表", TRUE);
            EXPECT_EQ((m_model.*build)(), 0);
            // The message counts the factors from 1, the array from 0.
            EXPECT_EQ(Error(), "松实系数" + FormatInt(fault.factor + 1) + "应在0.1至10之间。");
            EXPECT_EQ(View().m_strTitle, CString("上一表"));
        }
        // The value is put back, so that the next pass has a single bad factor and the message can
        // name just that one.
        m_model.m_dLooseFactor[fault.factor] = kept;
    }
}

TEST_F(ClassedEarthworkTest, PerKilometreRowsSumTheClassedIntervals)
{
    AddClasses(0.0, {30, 20, 10, 20, 10, 10});
    // The shares change within the second kilometre, so that row has to add up intervals of
    // different classes.
    AddClasses(1300.0, {0, 0, 50, 50, 0, 0});
    // The stakes run from 0 to 2500 m every 20 m, which gives one on each kilometre boundary. The
    // areas repeat after 7 and 5 stakes, so cut and fill vary against each other.
    for (int k = 0; k <= 125; ++k)
        AddAreas(k * 20.0, 3.0 + (k % 7), 2.0 + (k % 5) * 2.5);
    ASSERT_EQ(m_model.ShowClassedEarthworkTable(), 1);
    // Row 127 is the totals row after the 126 stakes. The copy is needed because the next table
    // replaces this one in the view.
    const Texts classedTotals = Cells(127, 5, 23);

    ASSERT_EQ(m_model.ShowEarthworkPerKmTable(), 1);
    EXPECT_EQ(View().m_strTitle, CString("路基每公里土石方数量表"));
    ASSERT_EQ(View().GetRowCount(), 4);
    EXPECT_EQ(Cells(1, 1, 2), (Texts{"K0+000.000~K1+000.000", "1000.000"}));
    EXPECT_EQ(Cells(2, 1, 2), (Texts{"K1+000.000~K2+000.000", "1000.000"}));
    EXPECT_EQ(Cells(3, 1, 2), (Texts{"K2+000.000~K2+500.000", "500.000"}));
    EXPECT_EQ(Cells(4, 1, 2), (Texts{"合计", "2500.000"}));
    // The totals equal those of the classed table: cut, the classes, fill and the balance.
    const Texts perKm = Cells(4, 3, 15);
    EXPECT_EQ(perKm[0], classedTotals[0]);
    // The classed row holds a share before each volume, so its class volumes lie two apart from
    // index 2 on, while those of the kilometre row follow each other directly.
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(perKm[1 + k], classedTotals[2 + 2 * k]) << "class " << k + 1;
    // The last six cells are the fill and the five balance columns, starting at index 7 here and
    // at 13 in the classed row.
    EXPECT_EQ(Texts(perKm.begin() + 7, perKm.end()), Texts(classedTotals.begin() + 13, classedTotals.end()));
}

TEST_F(ClassedEarthworkTest, PerKilometreRowsAtTheEndsOfTheRange)
{
    AddClasses(-1000.0, {100, 0, 0, 0, 0, 0});
    // Starting at K0+990: the first stake tested only records kilometre 1.
    for (double metres : {990.0, 1010.0, 1500.0, 2010.0, 2100.0})
        AddAreas(metres, 1.0, 0.0);
    ASSERT_EQ(m_model.ShowEarthworkPerKmTable(), 1);
    // A row closes at the first stake found in a new kilometre, not on the boundary itself: 2010 -
    // 990 = 1020, and with an area of 1 the volume is the same number.
    EXPECT_EQ(Cells(1, 1, 3), (Texts{"K0+990.000~K2+010.000", "1020.000", "1020.00"}));
    EXPECT_EQ(Cells(2, 1, 3), (Texts{"K2+010.000~K2+100.000", "90.000", "90.00"}));

    // Ending inside a deduction: the intervals before it still close a row of their own.
    m_model.m_arDDmSj.RemoveAll();
    m_model.m_nCalcFirst = m_model.m_nCalcLast = -1;
    AddAreas(900.0, 1.0, 0.0);
    AddAreas(1000.0, 1.0, 0.0);
    // The deduction opens at 1050, and the last stake lies inside it, so no later interval is left
    // to close the row.
    AddAreas(1050.0, 1.0, 0.0, 1);
    AddAreas(1100.0, 1.0, 0.0, -1);
    ASSERT_EQ(m_model.ShowEarthworkPerKmTable(), 1);
    EXPECT_EQ(Cells(1, 1, 3), (Texts{"K0+900.000~K1+050.000", "150.000", "150.00"}));
    // The distance in the totals covers the whole range from 900 to 1100, but the volume just the
    // 150 m that were computed.
    EXPECT_EQ(Cells(2, 1, 3), (Texts{"合计", "200.000", "150.00"}));
}

// If the kilometre were rounded down, -500 would fall into kilometre -1 and the row would already
// close at K0+500.
TEST_F(ClassedEarthworkTest, ANegativeStationReadsInKilometreZero)
{
    AddClasses(-1000.0, {100, 0, 0, 0, 0, 0});
    for (double metres : {-600.0, -500.0, 500.0, 1000.0})
        AddAreas(metres, 1.0, 0.0);
    ASSERT_EQ(m_model.ShowEarthworkPerKmTable(), 1);
    // K-0+500 and K0+500 both lie in kilometre 0, so the first row closes only at K1+000.
    EXPECT_EQ(Cell(1, 1), View().FormatStation(kOrigin - 600.0) + "~" + View().FormatStation(kOrigin + 1000.0));
    // One kilometre row and the totals.
    EXPECT_EQ(View().GetRowCount(), 2);
}

TEST_F(ClassedEarthworkTest, AFailedStakeStopsThePerKilometreTable)
{
    AddClasses(0.0, {100, 0, 0, 0, 0, 0});
    AddAreas(0.0, 1.0, 0.0);
    AddAreas(10.0, 1.0, 0.0).m_strCapError = "失败";
    EXPECT_EQ(m_model.ShowEarthworkPerKmTable(), 0);
    // The kilometre table marks the failure in the row it was filling, with no station text, while
    // the classed table marks it in the stake's own row.
    EXPECT_EQ(Cells(1, 1, 3), (Texts{"", "有误", "有误"}));
    EXPECT_EQ(m_model.ShowClassedEarthworkTable(), 0);
    EXPECT_EQ(Cells(2, 1, 3), (Texts{"K0+010.000", "有误", "有误"}));
    EXPECT_TRUE(Cell(3, 1).IsEmpty());
}

class StagedTableTest : public EarthworkTableTest {
protected:
    // A stake with staged areas; staged when its end line holds a point.
    void AddStaged(double metres, double cut, double fill, bool staged, int mark = 0)
    {
        CHdm::CDDmSj& section = AddSection(metres, mark);
        section.m_dStagedCutArea = cut;
        section.m_dStagedFillArea = fill;
        // One point on the right side's line is enough to mark the stake as staged; the left side
        // is left alone.
        if (staged)
            SetLine(section.m_arStage2R, {{0.0, 100.0}});
        // The staged range is set again with each stake added, so it reaches from the first record
        // to the newest. A test that wants another range sets it afterwards.
        m_model.m_nStagedFirst = 0;
        m_model.m_nStagedLast = m_model.m_nCalcLast;
    }

    std::vector<CString> Stations()
    {
        std::vector<CString> stations;
        for (int r = 1; r <= View().GetRowCount(); ++r)
            stations.push_back(Cell(r, 1));
        return stations;
    }

    void SetUp() override
    {
        EarthworkTableTest::SetUp();
        // The staged areas count as computed, so the tables take the values filled in here.
        m_model.m_bStagedDone = 1;
    }
};

// The staged stakes are 40 to 80. The stakes at 20 and 100 are listed as well, because the volume
// runs out to zero towards them; those at 0 and 120 touch no staged interval and are left out.
TEST_F(StagedTableTest, AStretchIsFramedByTheStakesBeforeAndAfterIt)
{
    AddStaged(0.0, 0.0, 0.0, false);
    AddStaged(20.0, 0.0, 0.0, false);
    AddStaged(40.0, 4.0, 0.0, true);
    AddStaged(60.0, 6.0, 2.0, true);
    AddStaged(80.0, 0.0, 2.0, true);
    AddStaged(100.0, 0.0, 0.0, false);
    AddStaged(120.0, 0.0, 0.0, false);
    for (bool earlierRow : {false, true}) {
        SCOPED_TRACE(earlierRow);
        ASSERT_EQ(m_model.ShowStagedEarthworkTable(earlierRow), 1);
        EXPECT_EQ(View().m_strTitle, CString("分期施工土石方数量计算表"));
        EXPECT_EQ(Stations(), (std::vector<CString>{"K0+020.000", "K0+040.000", "K0+060.000", "K0+080.000",
                                                     "K0+100.000"}));
        // The empty row is the first when an interval stands on its later stake and the last when
        // it stands on its earlier one.
        const int empty = earlierRow ? 5 : 1;
        EXPECT_EQ(Cells(empty, 4, 6), (Texts{"", "", ""}));
        EXPECT_EQ(Cells(earlierRow ? 2 : 3, 4, 6), (Texts{"20.000", "100.00", "20.00"}));
        // The interval cuts are (0 + 4) / 2 x 20 = 40, then 100, 60 and 0; the fills are 0, 20, 40
        // and 20.
        EXPECT_EQ(Notes(), (Texts{"合计", Totals(40.0 + 100.0 + 60.0, 20.0 + 40.0 + 20.0), ""}));
    }
}

TEST_F(StagedTableTest, AStakeBetweenTwoStretchesShowsTwiceAndCountsOnce)
{
    AddStaged(0.0, 2.0, 0.0, true);
    // This stake closes the first stretch and opens the second, so it gets two rows, and the
    // second one carries no quantities.
    AddStaged(20.0, 0.0, 0.0, false);
    AddStaged(40.0, 2.0, 0.0, true);
    AddStaged(60.0, 0.0, 0.0, false, 1);
    AddStaged(80.0, 2.0, 0.0, true, -1);
    AddStaged(100.0, 2.0, 0.0, true);
    ASSERT_EQ(m_model.ShowStagedEarthworkTable(false), 1);
    // The range starts staged. The last stretch opens on the stake inside the deduction, whose
    // interval into the stretch is not computed.
    EXPECT_EQ(Stations(), (std::vector<CString>{"K0+000.000", "K0+020.000", "K0+020.000", "K0+040.000",
                                                 "K0+060.000", "K0+080.000", "K0+100.000"}));
    for (int r : {1, 3, 6, 7})
        EXPECT_EQ(Cells(r, 4, 6), (Texts{"", "", ""})) << "row " << r;
    // Each of these intervals runs between areas of 2 and 0 over 20 m, so it gives 20.
    for (int r : {2, 4, 5})
        EXPECT_EQ(Cells(r, 4, 5), (Texts{"20.000", "20.00"})) << "row " << r;
    EXPECT_EQ(Notes()[1], Totals(20.0 * 3, 0.0));
}

TEST_F(StagedTableTest, NoStagedStakeGivesAnEmptyTableAndOneStakeNoTable)
{
    // The areas are not zero here, so it is the missing end line and not an area of zero that
    // keeps the stakes out.
    for (double metres : {0.0, 20.0, 40.0})
        AddStaged(metres, 1.0, 1.0, false);
    ASSERT_EQ(m_model.ShowStagedEarthworkTable(false), 1);
    EXPECT_EQ(View().GetRowCount(), 0);
    EXPECT_EQ(Notes()[1], Totals(0.0, 0.0));

    View().CreateTable(1, 1, "上一表", TRUE);
    // A range of one stake has no interval, so the table is refused and the previous one stays in
    // the view. The same holds for a range of -1.
    m_model.m_nStagedLast = 0;
    EXPECT_EQ(m_model.ShowStagedEarthworkTable(false), 0);
    m_model.m_nStagedFirst = m_model.m_nStagedLast = -1;
    EXPECT_EQ(m_model.ShowStagedEarthworkTable(false), 0);
    EXPECT_EQ(View().m_strTitle, CString("上一表"));
}

TEST_F(StagedTableTest, ManyStretchesGrowTheTableBeyondItsFirstSize)
{
    // Every other stake staged: each stretch of one opens with a second row of the stake before.
    const int stakes = 301;
    for (int k = 0; k < stakes; ++k)
        AddStaged(k * 10.0, 1.0, 0.0, k % 2 == 1);
    ASSERT_EQ(m_model.ShowStagedEarthworkTable(false), 1);
    // The 150 odd stakes each form a stretch of three rows, the stake before, itself and the stake
    // after: 450 rows for 301 stakes.
    EXPECT_EQ(View().GetRowCount(), 450);
    // The total counts each of the 300 intervals once, 10 x 1 each, although the stakes between
    // the stretches are listed twice.
    EXPECT_EQ(Notes()[1], Totals(10.0 * (stakes - 1), 0.0));
}

class SlopeAreaTest : public EarthworkTableTest {
protected:
    // A stake whose slopes run from the riro edge at 5 m: the left one at (3, 4) steps per unit
    // length, the right one straight down, lengths as given.
    CHdm::CDDmSj& AddSlopes(double metres, double left, bool leftCut, double right, bool rightCut, int mark = 0)
    {
        CHdm::CDDmSj& section = AddSection(metres, mark);
        for (int side : {1, 0}) {
            SetLine(section.Surface(side), {{0.0, 100.0}, {5.0, 100.0}});
            // The step of 0.6 outwards and 0.8 up or down has length 1, so the slope comes out
            // exactly as long as asked: 5 gives 3 across and 4 in height. Both sides are built
            // alike, upwards for a cut and downwards for a fill.
            const double length = side ? left : right;
            const bool cut = side ? leftCut : rightCut;
            (side ? section.m_bCutL : section.m_bCutR) = cut;
            SetLine(section.SideLine(side),
                    {{5.0 + 0.6 * length, 100.0 + (cut ? 0.8 : -0.8) * length}});
        }
        return section;
    }
};

TEST_F(SlopeAreaTest, StripsAreTheMeanSlopeLengthTimesTheDistance)
{
    AddSlopes(0.0, 5.0, true, 3.0, false);
    AddSlopes(20.0, 7.0, true, 1.0, false);
    // The sides swap between cut and fill here, so each kind runs out to zero over the interval:
    // the cut is (7 + 0) / 2 x 10 + (0 + 4) / 2 x 10 = 55 and the fill 10 + 5 = 15.
    AddSlopes(30.0, 2.0, false, 4.0, true, 1);
    // The lengths of 9 lie inside the deduction and would show in the totals if they were counted.
    AddSlopes(40.0, 9.0, false, 9.0, false, -1);
    AddSlopes(50.0, 2.0, false, 4.0, true);
    AddSlopes(60.0, 2.0, false, 4.0, true);
    ASSERT_EQ(m_model.ShowSlopeAreaTable(), 1);
    EXPECT_EQ(View().m_strTitle, CString("边坡面积计算表"));
    // The columns are cut and fill length on the left, the same on the right, the distance and the
    // two strips. The cut is (5 + 7) / 2 x 20 = 120, the fill (3 + 1) / 2 x 20 = 40.
    EXPECT_EQ(Cells(1, 1, 9),
              (Texts{"K0+000.000", "5.000", "0.000", "0.000", "3.000", "20.000", "120.000", "40.000", ""}));
    EXPECT_EQ(Cells(2, 6, 8), (Texts{"10.000", "55.000", "15.000"}));
    // No strip runs into the deduction, none out of it, and the stake inside it has no row.
    EXPECT_EQ(Cells(3, 1, 8),
              (Texts{"K0+030.000", "0.000", "2.000", "4.000", "0.000", "", "", ""}));
    EXPECT_EQ(Cells(4, 1, 8),
              (Texts{"K0+050.000", "0.000", "2.000", "4.000", "0.000", "10.000", "40.000", "20.000"}));
    // A strip stands on the row where its interval begins, so the last stake has none.
    EXPECT_EQ(Cells(5, 6, 8), (Texts{"", "", ""}));
    EXPECT_EQ(View().GetRowCount(), 5);
    for (int col = 6; col <= 8; ++col)
        EXPECT_TRUE(View().GetColumnCarry(col));
    // The sums are 120 + 55 + 40 = 215 for the cut and 40 + 15 + 20 = 75 for the fill.
    EXPECT_EQ(Notes(), (Texts{"合计", "总挖方面积=215.00平方米  总填方面积=75.00平方米", ""}));
}

TEST_F(SlopeAreaTest, AFailedStakeStopsTheTable)
{
    AddSlopes(0.0, 5.0, true, 3.0, false);
    AddSlopes(20.0, 7.0, true, 1.0, false).m_strCapError = "失败";
    EXPECT_EQ(m_model.ShowSlopeAreaTable(), 0);
    EXPECT_EQ(Cells(2, 1, 3), (Texts{"K0+020.000", "有误", "有误"}));
    // The strip from the first stake would need the failed one's lengths, so the first row keeps
    // its interval cells empty.
    EXPECT_TRUE(Cell(1, 6).IsEmpty());
    EXPECT_NE(Notes()[0], CString("合计"));
}

} // namespace
