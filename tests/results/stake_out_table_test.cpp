// The stake-out data table on a straight line due north from K0+000 with the default plates of
// riro type 1 (three a side, all shown): the checks of an input row, the stretch it lists, the
// set-up's notes and drawing, and the values against azimuths computed here.

#include "../alignment/cross_section_fixture.h"
#include "result_reading.h"

#include "geometry/angle_text.h"
#include "platform/c_locale.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

using Texts = std::vector<CString>;

class StakeOutTableTest : public ResultReading<CrossSectionTest> {
protected:
    void SetUp() override
    {
        ResultReading::SetUp();
        StraightPlan(2000.0);
        AddGradeRows({"K0+000,100", "K2+000,120"});
        CPmZdView::CKzd point;
        point.m_strName = "GP1";
        point.m_strX = "1400.5";
        point.m_strY = "-35.25";
        point.m_strH = "101.5";
        View().m_arrKzd.Add(point);
        View().m_bControlPointsDone = 0;
    }

    void SetJob(const char* station, const char* backsight, const char* start, const char* end,
                int sideStakes = 0)
    {
        CPmZdView::CJzbFy job;
        job.m_strStationPoint = station;
        job.m_strBacksightPoint = backsight;
        job.m_strStartStation = start;
        job.m_strEndStation = end;
        job.m_bShowSideStakes = sideStakes;
        View().m_arrJzbFy.RemoveAll();
        View().m_arrJzbFy.Add(job);
    }

    BOOL Show(int row = 0) { return View().ShowCalcTable("PMZD_JZBFY", row); }
    CString Error() const { return m_pView->m_strErrorText; }

    static double Azimuth(double x0, double y0, double x, double y)
    {
        const double a = std::atan2(y - y0, x - x0);
        return a < 0 ? a + 2 * std::numbers::pi : a;
    }
};

TEST_F(StakeOutTableTest, ARowThatCannotBeStakedOutIsNamed)
{
    const CString stationNotFound =
        "测站点未能在控制点数据中找到，如为新的控制点，可以直接输入其坐标，X与Y间以分号分隔，"
        "如“1000.123;2000.234”";
    const CString backsightNotFound =
        "后视点未能在控制点数据中找到，如为新的控制点，可以直接输入其坐标，X与Y间以分号分隔，"
        "如“1000.123;2000.234”，如不需计算放样角度可不输。";
    const struct {
        int row;
        const char* station;
        const char* backsight;
        const char* start;
        const char* end;
        CString message;
    } cases[] = {
        {-1, "GP1", "", "K1+000", "K1+100", "请选择或输入需要计算的一行数据"},
        {1, "GP1", "", "K1+000", "K1+100", "请选择或输入需要计算的一行数据"},
        {0, "", "", "K1+000", "K1+100", "测站点坐标必须输入"},
        {0, "GP9", "", "K1+000", "K1+100", stationNotFound},
        // Neither a name nor two numbers: no point at all, not (0, 1000).
        {0, "P1;1000;2000", "", "K1+000", "K1+100", stationNotFound},
        {0, "1000;2000m", "", "K1+000", "K1+100", stationNotFound},
        {0, "GP1", "", "", "K1+100", "该行数据需放样的起、终点桩号必须输入！"},
        {0, "GP1", "", "K1+000", "", "该行数据需放样的起、终点桩号必须输入！"},
        {0, "GP1", "GP1", "K1+000", "K1+100", "该行数据测站点与后视点不能相同！"},
        {0, "1000;5", "1000;5", "K1+000", "K1+100", "该行数据测站点与后视点不能相同！"},
        {0, "GP1", "GP2", "K1+000", "K1+100", backsightNotFound},
        {0, "GP1", "P2;1000;2000", "K1+000", "K1+100", backsightNotFound},
        // A repeated station where the line has no long chain does not exist.
        {0, "GP1", "", "*K1+000", "K1+100", "所输入的起点桩号不存在！"},
        {0, "GP1", "", "K1+000", "*K1+100", "所输入的终点桩号不存在！"},
        {0, "GP1", "", "K2+000.5", "K2+100", "所输起点桩号太大！"},
        {0, "GP1", "", "K1+100", "K1+000", "终点桩号不应小于起点桩号！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.station + CString(" ") + c.backsight + " " + c.start + " " + c.end);
        SetJob(c.station, c.backsight, c.start, c.end);
        EXPECT_FALSE(Show(c.row));
        EXPECT_EQ(Error(), c.message);
        EXPECT_EQ(Reported(), c.message);
        EXPECT_EQ(View().GetRowCount(), 0);
    }
}

TEST_F(StakeOutTableTest, TheStretchGrowsToTheEnclosingStations)
{
    SetJob("1000.123;2000.234", "", "K1+510", "K1+530");
    ASSERT_TRUE(Show()) << Error();
    EXPECT_EQ(View().m_strTitle, CString("K1+510－K1+530放样数据计算表"));
    ASSERT_EQ(View().GetRowCount(), 3);
    EXPECT_EQ((Texts{Cell(1, 1), Cell(2, 1), Cell(3, 1)}),
              (Texts{"K1+500.000", "K1+520.000", "K1+540.000"}));
    EXPECT_EQ(View().m_nNoteLines, 1);
    EXPECT_EQ(View().m_strNotes[0], CString("备注"));
    EXPECT_EQ(View().m_strNotes[1], CString("测站点X=1000.123    Y=2000.234"));
    // Without a backsight: no angle, no backsight mark and no orientation line.
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(Cell(r, 6), CString()) << r;
    ASSERT_EQ(Marks("极坐标放样").size(), 4u);
    EXPECT_EQ(Marks("极坐标放样")[0]->m_strText1, CString("测站"));
    EXPECT_EQ(Lines("极坐标放样").size(), 3u);

    // An end beyond the last station takes the last one; the side stakes follow their centre.
    SetJob("GP1", "", "1980", "2500", 1);
    ASSERT_TRUE(Show()) << Error();
    EXPECT_EQ(View().m_strTitle, CString("K1+980－K2+500放样数据计算表"));
    ASSERT_EQ(View().GetRowCount(), 2 * 7);
    EXPECT_EQ(Cell(8, 1), CString("K2+000.000"));
    EXPECT_EQ(Cells(9, 1, 2), (Texts{"", "左土路肩"}));
    EXPECT_EQ(Cell(9, 8), CString("距中6.000"));
    EXPECT_EQ(Cells(14, 1, 2), (Texts{"", "右土路肩"}));
    EXPECT_EQ(Cell(14, 8), CString("距中6.000"));
    EXPECT_EQ(View().m_strNotes[1], CString("测站点：GP1    X=1400.500    Y=-35.250"));
}

TEST_F(StakeOutTableTest, ValuesAgreeWithAzimuthsComputedApart)
{
    View().m_nCoordDecimals = 6;
    View().m_nDistanceDecimals = 6;
    View().m_nAngleDecimals = 3;
    View().m_nAngleUnit = AngleStyleSymbols;
    SetJob("GP1", "1000.123;2000.234", "K1+500", "K2+000", 1);
    ASSERT_TRUE(Show()) << Error();
    EXPECT_EQ(View().m_strTitle, CString("K1+500－K2+000放样数据计算表"));
    const double sx = 1400.5;
    const double sy = -35.25;
    const double orientation = Azimuth(sx, sy, 1000.123, 2000.234);
    // The note writes the orientation by blanks whatever the table's angle unit.
    EXPECT_EQ(View().m_nNoteLines, 2);
    EXPECT_EQ(View().m_strNotes[1],
              "测站点：GP1    X=1400.500000    Y=-35.250000  方位角：" +
                  FormatAngle(orientation, AngleStyleBlanks, 3, FALSE));
    char distance[64];
    std::snprintf(distance, sizeof distance, "%.6f", std::hypot(1000.123 - sx, 2000.234 - sy));
    EXPECT_EQ(View().m_strNotes[2],
              CString("后视点X=1000.123    Y=2000.234  距离：") + distance);

    // Every stake against its own coordinates read back from the table.
    int centres = 0;
    for (int r = 1; r <= View().GetRowCount(); ++r) {
        SCOPED_TRACE(r);
        const double x = atof_c(Cell(r, 3));
        const double y = atof_c(Cell(r, 4));
        const double azimuth = Azimuth(sx, sy, x, y);
        EXPECT_NEAR(ParseAngleText(Cell(r, 5)), azimuth, 1e-8);
        double angle = azimuth - orientation;
        if (angle < 0)
            angle += 2 * std::numbers::pi;
        EXPECT_NEAR(ParseAngleText(Cell(r, 6)), angle, 1e-8);
        EXPECT_NEAR(atof_c(Cell(r, 7)), std::hypot(x - sx, y - sy), 1e-6);
        centres += Cell(r, 2) == "中桩";
    }
    EXPECT_EQ(View().GetRowCount(), 7 * centres);
    // The side stakes lie square to the line at their offsets.
    EXPECT_EQ(Cells(2, 2, 4), (Texts{"左土路肩", "1500.000000", "-6.000000"}));
    EXPECT_EQ(Cells(7, 2, 4), (Texts{"右土路肩", "1500.000000", "6.000000"}));
    // One ray a centre stake, and the orientation line.
    EXPECT_EQ(Lines("极坐标放样").size(), static_cast<size_t>(centres + 1));
    ASSERT_EQ(Marks("极坐标放样").size(), static_cast<size_t>(centres + 2));
    EXPECT_EQ(Marks("极坐标放样")[1]->m_strText1, CString("后视"));
    EXPECT_EQ(Marks("极坐标放样")[2]->m_strText2, CString("K1+500.000"));

    // A stake on the station point: no distance, no angle.
    SetJob("1500;0", "GP1", "K1+500", "K1+500");
    ASSERT_TRUE(Show()) << Error();
    EXPECT_NEAR(ParseAngleText(Cell(1, 6)), 0.0, 1e-12);
    EXPECT_EQ(Cell(1, 7), CString("0.000000"));
}

} // namespace
