// The grade table against vertical curves worked by hand (T = R |g2 - g1| / 2, E = T^2 / 2R), and
// the profile elevation table against a parabola and a ground line evaluated here: its columns
// with and without a subgrade depth, the range of the grade points and the station mask.

#include "../alignment/station_list_fixture.h"
#include "result_reading.h"

#include "platform/c_locale.h"

#include <cmath>
#include <vector>

namespace {

class GradeTableTest : public ResultReading<StationListTest> {};

TEST_F(GradeTableTest, VerticalCurvesAndIntervalsWorkedByHand)
{
    AddGradeRows({"K0+000,100", "K0+300,106,4000", "K0+700,102,10000", "K1+000,104.4"});
    ASSERT_TRUE(View().ShowCalcTable("ZDMELEMENT", -1)) << Reported();
    EXPECT_EQ(View().m_strTitle, CString("纵坡及竖曲线表"));
    ASSERT_EQ(View().GetRowCount(), 4);
    ASSERT_EQ(View().GetColCount(), 12);
    using Row = std::vector<CString>;
    // Grades 2 %, -1 %, 0.8 %: a crest with T 60, E 0.45 and a sag with T 90, E 0.405.
    EXPECT_EQ(Cells(1, 1, 12), (Row{"1", "K0+000.000", "100.000", "", "", "", "", "", "", "300.000",
                                    "240.000", "2.000"}));
    EXPECT_EQ(Cells(2, 1, 12), (Row{"2", "K0+300.000", "106.000", "凸", "4000.000", "60.000", "0.450",
                                    "K0+240.000", "K0+360.000", "400.000", "250.000", "-1.000"}));
    EXPECT_EQ(Cells(3, 1, 12), (Row{"3", "K0+700.000", "102.000", "凹", "10000.000", "90.000",
                                    "0.405", "K0+610.000", "K0+790.000", "300.000", "210.000",
                                    "0.800"}));
    EXPECT_EQ(FilledColumns(4), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Cells(4, 1, 3), (Row{"4", "K1+000.000", "104.400"}));
    for (int column = 1; column <= 12; ++column)
        EXPECT_EQ(View().GetColumnCarry(column), column >= 10) << column;
}

TEST_F(GradeTableTest, TwoPointsHaveNoCurveAndAnUnchangedGradeIsASag)
{
    AddGradeRows({"K0+000,100", "K0+500,95"});
    ASSERT_TRUE(View().ShowCalcTable("ZDMELEMENT", -1));
    ASSERT_EQ(View().GetRowCount(), 2);
    EXPECT_EQ(FilledColumns(1), (std::vector<int>{1, 2, 3, 10, 11, 12}));
    EXPECT_EQ(Cell(1, 12), CString("-1.000"));
    EXPECT_EQ(FilledColumns(2), (std::vector<int>{1, 2, 3}));

    View().m_arrZdmShj.RemoveAll();
    AddGradeRows({"K0+000,100", "K0+100,101,1000", "K0+200,102"});
    View().m_bProfileDesignDone = 0;
    ASSERT_TRUE(View().ShowCalcTable("ZDMELEMENT", -1));
    EXPECT_EQ(Cell(2, 4), CString("凹"));
    EXPECT_EQ(Cell(2, 6), CString("0.000"));

    // One grade point is no profile: the check says so, and no table is built.
    View().m_arrZdmShj.RemoveAt(1, 2);
    View().m_bProfileDesignDone = 0;
    EXPECT_FALSE(View().ShowCalcTable("ZDMELEMENT", -1));
    EXPECT_EQ(View().GetRowCount(), 0);
}

class ProfileElevationTableTest : public ResultReading<StationListTest> {
protected:
    static constexpr double kCrestRadius = 20000.0;

    // Grades of +1 % and -1 % meeting at K1+000 under a crest of T 200 m; ground rising from
    // 99 m at K0+000 by 1 m a kilometre.
    void AddProfileAndGround()
    {
        AddShiftedLine();
        AddProfile({"K0+100,100", "K1+000,109,20000", "K1+900,100"});
        AddGroundRows({"K0+000,99", "K2+000,101"});
    }

    static double Design(double metres)
    {
        const double tangent = metres <= 1000.0 ? 100.0 + (metres - 100.0) * 0.01
                                                : 109.0 - (metres - 1000.0) * 0.01;
        const double intoCurve = metres - 800.0;
        return intoCurve > 0.0 && intoCurve < 400.0
                   ? tangent - std::pow(std::min(intoCurve, 400.0 - intoCurve), 2) / (2 * kCrestRadius)
                   : tangent;
    }
    static double Ground(double metres) { return 99.0 + metres / 1000.0; }

    double Number(int row, int column) { return atof_c(Cell(row, column)); }
};

TEST_F(ProfileElevationTableTest, DesignAndFillAgainstTheParabolaWithAndWithoutSubgrade)
{
    AddProfileAndGround();
    for (const double thickness : {0.0, 0.7}) {
        SCOPED_TRACE(thickness);
        View().m_dPavementThickness = thickness;
        ASSERT_TRUE(View().ShowCalcTable("JSHZDM", -1)) << Reported();
        const int columns = thickness > 0.0 ? 7 : 6;
        ASSERT_EQ(View().GetColCount(), columns);
        EXPECT_EQ(View().m_strTitle, CString("纵断面高程计算表"));

        // The listed stations within the grade points whose kinds the mask shows.
        int expectedRows = 0;
        for (const CZh& zh : List())
            expectedRows += zh.station >= kOrigin + 100 - 0.005 && zh.station <= kOrigin + 1900.005 &&
                            (zh.kind & View().m_nProfileStations) != 0;
        ASSERT_EQ(View().GetRowCount(), expectedRows);
        ASSERT_GT(expectedRows, 80);

        for (int r = 1; r <= View().GetRowCount(); ++r) {
            SCOPED_TRACE(r);
            EXPECT_EQ(Cell(r, 1), FormatInt(r));
            const double metres = View().ParseStation(Cell(r, 2)) - kOrigin;
            EXPECT_NEAR(Number(r, 3), Ground(metres), 0.0005);
            EXPECT_NEAR(Number(r, 4), Design(metres), 0.0005);
            const double level = Design(metres) - thickness;
            if (thickness > 0.0) {
                EXPECT_NEAR(Number(r, 5), level, 0.0005);
            }
            const CString fill = Cell(r, columns - 1);
            EXPECT_NEAR(atof_c(fill), level - Ground(metres), 0.0006);
            if (level - Ground(metres) > 0.001) {
                EXPECT_EQ(fill[0], '+');
            }
        }
        // The curve's middle merged into the whole station K0+980 names it in the remark.
        bool middleNamed = false;
        for (int r = 1; r <= View().GetRowCount(); ++r)
            middleNamed = middleNamed || (Cell(r, columns) == "QZ" && Cell(r, 2) == KText(980));
        EXPECT_TRUE(middleNamed);
    }
}

TEST_F(ProfileElevationTableTest, RangeOfTheGradePointsAndTheStationMask)
{
    AddProfileAndGround();
    ASSERT_TRUE(View().ShowCalcTable("JSHZDM", -1)) << Reported();
    // A list made here: the first grade point less the tolerance counts, a micrometre further
    // out does not; a kind outside the mask is left out; past the last grade point the walk ends.
    const double first = kOrigin + 100.0 - View().m_dStationTolerance;
    const double last = kOrigin + 1900.0 + View().m_dStationTolerance;
    const struct {
        double station;
        int kind;
    } stations[] = {{first - 1e-6, 2}, {first, 2}, {kOrigin + 500, 4}, {kOrigin + 520, 8},
                    {last, 64}, {last + 1e-6, 2}};
    CArray<CZh>& list = View().m_arrZh;
    list.RemoveAll();
    for (const auto& s : stations) {
        CZh zh;
        zh.station = s.station;
        zh.kind = s.kind;
        zh.elevation = 100.0;
        zh.doneFlags = CZh::DoneAll;
        list.Add(zh);
    }
    ASSERT_TRUE(View().ShowCalcTable("JSHZDM", -1));
    ASSERT_EQ(View().GetRowCount(), 3);
    EXPECT_EQ(Cell(1, 2), View().FormatStation(first));
    EXPECT_EQ(Cell(2, 2), KText(520));
    EXPECT_EQ(Cell(3, 2), View().FormatStation(last));

    // A station without an elevation keeps its design and fill columns empty.
    list[1].doneFlags = CZh::DonePlan;
    ASSERT_TRUE(View().ShowCalcTable("JSHZDM", -1));
    EXPECT_EQ(FilledColumns(1), (std::vector<int>{1, 2, 3}));
}

TEST_F(ProfileElevationTableTest, WithoutProfileRowsTheTableSaysSo)
{
    AddShiftedLine();
    EXPECT_FALSE(View().ShowCalcTable("JSHZDM", -1));
    EXPECT_EQ(View().m_strErrorText, CString("无纵断面数据！"));
    EXPECT_EQ(View().GetRowCount(), 0);
}

} // namespace
