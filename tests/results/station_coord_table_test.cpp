// The station coordinate table: the values of the stations of a line laid out by hand (a straight
// due north, a 500 m arc turning 60 degrees, a straight at 60 degrees), which stations it lists,
// the elevation it shows by what was evaluated, and the compact layout's rows and groups.

#include "../alignment/station_list_fixture.h"
#include "result_reading.h"

#include "alignment/query_stakeout_records.h"
#include "geometry/angle_text.h"
#include "platform/c_locale.h"

#include <cmath>
#include <vector>

namespace {

class StationCoordTableTest : public ResultReading<StationListTest> {
protected:
    // A station list set by hand, standing computed: each station plan-evaluated unless told.
    void SetStations(int count, int kind = 2)
    {
        CArray<CZh>& list = View().m_arrZh;
        list.RemoveAll();
        for (int i = 0; i < count; ++i) {
            CZh zh;
            zh.station = kOrigin + 20.0 * i;
            zh.x = 20.0 * i;
            zh.y = 1.5;
            zh.kind = kind;
            zh.doneFlags = CZh::DonePlan;
            list.Add(zh);
        }
        View().m_bWholeLineDone = 1;
    }
    CZh& Station(int i) { return View().m_arrZh[i]; }
};

TEST_F(StationCoordTableTest, RowsOfTheLineWorkedByHand)
{
    AddShiftedLine();
    // 1 % up from K0+010 at 100 m.
    AddProfile({"K0+010,100", "K1+960,119.5"});
    ASSERT_TRUE(View().ShowCalcTable("ZHXZHZHZB1", -1)) << Reported();
    EXPECT_EQ(View().m_strTitle, CString("逐桩坐标计算表"));
    ASSERT_EQ(View().GetColCount(), 7);
    using Row = std::vector<CString>;
    const struct {
        int column;
        const char* heading;
        const char* line2;
        int span;
    } headings[] = {{1, "序号", "", 1},   {2, "桩号", "", 1},     {3, "坐标", "X(m)", 2},
                    {4, "", "Y(m)", 1},   {5, "高程", "(m)", 1},  {6, "切线方位", "(°' \")", 1},
                    {7, "备注", "", 1}};
    for (const auto& h : headings) {
        const CTableView::CColumn& column = View().m_arrColumns[h.column];
        EXPECT_EQ(column.m_strHeading, CString(h.heading)) << h.column;
        EXPECT_EQ(column.m_strLine2, CString(h.line2)) << h.column;
        EXPECT_EQ(column.m_nSpan, h.span) << h.column;
        EXPECT_EQ(column.m_nMinChars, 4) << h.column;
    }

    // The last grade point lies beyond the line's end, off the plan: every other station has its
    // row, numbered in order.
    ASSERT_EQ(View().GetRowCount(), List().GetSize() - 1);
    EXPECT_FALSE(List()[List().GetSize() - 1].doneFlags & CZh::DonePlan);
    for (int r = 1; r <= View().GetRowCount(); ++r)
        ASSERT_EQ(Cell(r, 1), FormatInt(r));
    // The start point lies ahead of the profile: no elevation.
    EXPECT_EQ(Cells(1, 2, 7), (Row{KText(kShift), "0.000", "0.000", "", Cell(1, 6), "QD"}));
    const int k20 = RowWith(2, "K0+020.000");
    ASSERT_GT(k20, 0);
    EXPECT_EQ(Cells(k20, 2, 5), (Row{"K0+020.000", "13.124", "0.000", "100.100"}));
    EXPECT_NEAR(ParseAngleText(Cell(k20, 6)), 0.0, 1e-9);

    // The end point: 1000 m on from JD1 at 60 degrees; 1 % up.
    const int last = View().GetRowCount();
    EXPECT_EQ(Cells(last, 2, 5), (Row{KText(Zd()), "1500.000", "866.025",
                                      FormatDouble(100 + (Zd() - 10) * 0.01, 3)}));
    EXPECT_NEAR(ParseAngleText(Cell(last, 6)), 60 * kDegree, 1e-6);
    EXPECT_EQ(Cell(last, 7), CString("ZD"));

    // The middle of the arc: 30 degrees turned, R (1 - cos 30) off the first leg's line.
    const int qz = RowWith(7, "QZ");
    ASSERT_GT(qz, 0);
    const double t = Tangent();
    const double half = 30 * kDegree;
    EXPECT_NEAR(atof_c(Cell(qz, 3)), 1000 - t + kRadius * std::sin(half), 1e-3);
    EXPECT_NEAR(atof_c(Cell(qz, 4)), kRadius * (1 - std::cos(half)), 1e-3);
    EXPECT_NEAR(ParseAngleText(Cell(qz, 6)), 30 * kDegree, 1e-6);
}

TEST_F(StationCoordTableTest, AnExtraStationHasItsRowWhenTheSettingShowsExtraStations)
{
    AddShiftedLine();
    AddProfile({"K0+010,100", "K1+960,119.5"});
    CPmZdView::CJzh extra;
    extra.m_strStation = "210.5";
    extra.m_strName = "水井";
    View().m_arrJzh.Add(extra);
    // The default kinds hold the extra stations; whole stations alone do not.
    struct Case {
        int kinds;
        bool listed;
    };
    for (const Case& c : {Case{View().m_nStationTableStations, true}, Case{2, false}}) {
        SCOPED_TRACE(c.kinds);
        View().m_nStationTableStations = c.kinds;
        View().m_bWholeLineDone = 0;
        ASSERT_TRUE(View().ShowCalcTable("ZHXZHZHZB1", -1)) << Reported();
        const int row = RowWith(2, "K0+210.500");
        ASSERT_EQ(row > 0, c.listed);
        // On the first straight, due north from the start point at K0+006.876; 1 % up from K0+010.
        if (c.listed) {
            EXPECT_EQ(Cells(row, 2, 7), (std::vector<CString>{"K0+210.500", "203.624", "0.000", "102.005",
                                                                Cell(row, 6), "水井"}));
        }
    }
}

TEST_F(StationCoordTableTest, ListedStationsAndTheirElevationCell)
{
    View().OnInitialUpdate();
    SetStations(5);
    // Evaluated levels show the centre line's level; without them the design elevation only
    // where the design line is the centre line.
    Station(0).doneFlags = CZh::DonePlan | CZh::DoneElevation | CZh::DoneLevels;
    Station(0).elevation = 100.0;
    Station(0).centreLevel = 100.25;
    Station(1).doneFlags = CZh::DonePlan | CZh::DoneElevation;
    Station(1).elevation = 101.0;
    Station(2).doneFlags = 0;  // off the plan
    Station(4).kind = 16 | 32 | 256 | 512;  // never listed here
    View().m_nStationTableStations = 0xFFFF;

    ASSERT_TRUE(View().ShowStationCoordTable(1));
    ASSERT_EQ(View().GetRowCount(), 3);
    EXPECT_EQ(Cells(1, 1, 5), (std::vector<CString>{"1", "K0+000.000", "0.000", "1.500", "100.250"}));
    EXPECT_EQ(Cells(2, 1, 5), (std::vector<CString>{"2", "K0+020.000", "20.000", "1.500", "101.000"}));
    EXPECT_EQ(Cells(3, 1, 5), (std::vector<CString>{"3", "K0+060.000", "60.000", "1.500", ""}));
    EXPECT_TRUE(View().IsTotalStationEnabled());
    const int points[] = {2, -1, 3, 4, 5, 0, 0, 0, 0};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(View().m_nPointColumns[k], points[k]) << k;

    View().m_nSuperAxis = 1;
    ASSERT_TRUE(View().ShowCalcTable("ZHXZHZHZB1", -1));
    EXPECT_EQ(Cell(1, 5), CString("100.250"));
    EXPECT_EQ(Cell(2, 5), CString(""));

    // Only width change points asked for: the headings and no row.
    View().m_nStationTableStations = 16;
    ASSERT_TRUE(View().ShowCalcTable("ZHXZHZHZB1", -1));
    EXPECT_EQ(View().GetColCount(), 7);
    EXPECT_EQ(View().GetRowCount(), 0);
}

TEST_F(StationCoordTableTest, CompactLayoutFillsItsRowsGroupByGroup)
{
    View().OnInitialUpdate();
    SetStations(11);
    Station(10).kind = 16;  // counted for the size, not listed
    struct Case {
        int stored;
        int rows;
        int columns;
    };
    // 11 stations in the list make (11 - 1) / G + 1 rows; a stored count out of the settings'
    // range 1..20 builds as its nearest end.
    for (const Case& c : {Case{3, 4, 9}, Case{1, 10, 3}, Case{0, 10, 3}, Case{-4, 10, 3},
                          Case{1000000, 1, 60}}) {
        SCOPED_TRACE(c.stored);
        View().m_nStationTableColumns = c.stored;
        ASSERT_TRUE(View().ShowCalcTable("ZHXZHZHZB2", -1));
        EXPECT_EQ(View().m_nStationTableColumns, c.stored);
        ASSERT_EQ(View().GetRowCount(), c.rows);
        ASSERT_EQ(View().GetColCount(), c.columns);
        EXPECT_FALSE(View().IsTotalStationEnabled());
        EXPECT_EQ(View().m_nPointColumns[2], 0);
        for (int col = 1; col <= c.columns; col += 3) {
            EXPECT_EQ(View().m_arrColumns[col].m_strHeading, CString("桩号"));
            EXPECT_EQ(View().m_arrColumns[col + 1].m_strHeading, CString("坐标"));
            EXPECT_EQ(View().m_arrColumns[col + 1].m_strLine2, CString("X(m)"));
            EXPECT_EQ(View().m_arrColumns[col + 1].m_nSpan, 2);
            EXPECT_EQ(View().m_arrColumns[col + 2].m_strLine2, CString("Y(m)"));
        }
        // Station k (from 0) stands in row k / G + 1, group k % G.
        const int groups = c.columns / 3;
        for (int k = 0; k < 10; ++k) {
            const int row = k / groups + 1;
            const int col = 3 * (k % groups) + 1;
            EXPECT_EQ(Cells(row, col, col + 2),
                      (std::vector<CString>{KText(20.0 * k), FormatDouble(20.0 * k, 3), "1.500"}))
                << k;
        }
        if (groups == 3) {
            EXPECT_EQ(FilledColumns(4), (std::vector<int>{1, 2, 3}));
        }
    }

    // No station listed: one empty row under the headings here, none in the full layout.
    View().m_nStationTableColumns = 3;
    View().m_nStationTableStations = 16;
    Station(10).kind = 2;
    ASSERT_TRUE(View().ShowCalcTable("ZHXZHZHZB2", -1));
    EXPECT_EQ(View().GetRowCount(), 1);
    EXPECT_TRUE(FilledColumns(1).empty());
    ASSERT_TRUE(View().ShowCalcTable("ZHXZHZHZB1", -1));
    EXPECT_EQ(View().GetRowCount(), 0);
}

TEST_F(StationCoordTableTest, NoStationListNoTable)
{
    // Nothing typed: the list cannot be built, the builder says so itself.
    EXPECT_FALSE(View().ShowCalcTable("ZHXZHZHZB1", -1));
    EXPECT_EQ(View().GetColCount(), 0);
    SetStations(0);
    EXPECT_FALSE(View().ShowStationCoordTable(2));
    EXPECT_EQ(View().GetColCount(), 0);
}

} // namespace
