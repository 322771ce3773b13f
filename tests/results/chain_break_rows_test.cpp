// A chain break on the last straight of the shifted line, on and off whole stations, long and
// short, as the centre stake table and the centre and side stake table list it: one row at the
// break, its back station with "=" and the ahead station in the remark; every station text read
// back by hand to a mileage above the row before, and the coordinates of the rows on the straight
// those of the point that far before the end point.

#include "../alignment/station_list_fixture.h"
#include "result_reading.h"

#include "platform/c_locale.h"

#include <cmath>
#include <vector>

namespace {

class ChainBreakRowsTest : public ResultReading<StationListTest> {};

struct StakeRow {
    CString station;
    CString remark;
    double x;
    double y;
};

TEST_F(ChainBreakRowsTest, BreakIsOneRowWhicheverStationIsWhole)
{
    struct Case {
        const char* why;
        const char* back;
        const char* ahead;
        const char* before;  // the row before the break and the one after it
        const char* after;
    };
    const Case cases[] = {
        {"whole ahead, short", "1582.655", "1620", "K1+580.000", "K1+640.000"},
        {"whole ahead, long", "1582.655", "1560", "K1+580.000", "*K1+580.000"},
        {"whole back, short", "1580", "1593.5", "K1+560.000", "K1+600.000"},
        // The back station met again after the break is a repeat as well.
        {"whole back, long", "1580", "1567.5", "K1+560.000", "*K1+580.000"},
        {"both whole, short", "1580", "1620", "K1+560.000", "K1+640.000"},
        {"both whole, long", "1580", "1540", "K1+560.000", "*K1+560.000"},
        {"neither whole, short", "1582.655", "1620.4", "K1+580.000", "K1+640.000"},
        {"neither whole, long", "1582.655", "1560.4", "K1+580.000", "*K1+580.000"},
    };
    // Both write the station in column 2.
    const struct {
        const char* id;
        int x;
        int remark;
    } tables[] = {{"ZHXZHZHZB1", 3, 7}, {"ZHBZHZB1", 5, 9}};

    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        SetUp();
        View().OnInitialUpdate();
        AddShiftedLine();
        AddChainBreak(c.back, c.ahead);
        const double back = atof_c(c.back);
        const double ahead = atof_c(c.ahead);
        const double aheadOffset = kOrigin + back - ahead;

        // The mileage a station text names: a repeat lies after the break, a plain station up to
        // the back station before it.
        auto handMileage = [&](CString text) {
            const bool repeat = text.Remove('*') > 0;
            const int plus = text.Find('+');
            const double station = atof_c(text.Mid(1, plus - 1)) * 1000 + atof_c(text.Mid(plus + 1));
            return station + (repeat || station > back ? aheadOffset : kOrigin);
        };
        // Whole stations of 20 m more than the tolerance inside (lo, hi).
        auto wholeStations = [](double lo, double hi) {
            int n = 0;
            for (double s = 20.0; s < hi - 0.005; s += 20.0)
                n += s > lo + 0.005;
            return n;
        };
        // QD, ZY, YZ, ZD (the curve middle merged into K0+980) and the break.
        const double zdAhead = Zd() - back + ahead;
        const int expectedRows = wholeStations(0, back) + wholeStations(ahead, zdAhead) + 5;

        const double zd = kOrigin + Zd();
        const double endX = 1000.0 + 1000.0 * std::cos(60 * kDegree);
        const double endY = 1000.0 * std::sin(60 * kDegree);

        for (const auto& table : tables) {
            SCOPED_TRACE(table.id);
            ASSERT_TRUE(View().ShowCalcTable(table.id, -1)) << Reported();
            std::vector<StakeRow> rows;
            for (int r = 1; r <= View().GetRowCount(); ++r) {
                if (!Cell(r, 2).IsEmpty())  // not a side stake's row
                    rows.push_back({Cell(r, 2), Cell(r, table.remark),
                                    atof_c(Cell(r, table.x)), atof_c(Cell(r, table.x + 1))});
            }
            EXPECT_EQ(static_cast<int>(rows.size()), expectedRows);

            int breakRow = -1;
            for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
                const StakeRow& row = rows[i];
                SCOPED_TRACE(row.station.GetString());
                if (row.remark.Left(1) == "=") {
                    EXPECT_EQ(breakRow, -1) << "a second break row";
                    breakRow = i;
                }
                const double mileage = handMileage(row.station);
                if (i > 0) {
                    EXPECT_GT(mileage, handMileage(rows[i - 1].station));
                }
                if (mileage > kOrigin + Yz()) {
                    const double d = zd - mileage;
                    EXPECT_NEAR(row.x, endX - d * std::cos(60 * kDegree), 1e-3);
                    EXPECT_NEAR(row.y, endY - d * std::sin(60 * kDegree), 1e-3);
                }
            }
            ASSERT_TRUE(breakRow > 0 && breakRow + 1 < static_cast<int>(rows.size())) << breakRow;
            EXPECT_EQ(rows[breakRow].station, KText(back));
            EXPECT_EQ(rows[breakRow].remark, "=" + KText(ahead));
            EXPECT_EQ(rows[breakRow - 1].station, CString(c.before));
            EXPECT_EQ(rows[breakRow + 1].station, CString(c.after));
        }
    }
}

} // namespace
