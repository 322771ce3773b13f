// The single measured sections' check: each row's faults in the report, the first faulty row
// ending the check, and the measured points placed in the section frame.

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "graphics/draw_view.h"
#include "tunnel/sui_dao.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using Row = CSuiDao::CSdDClDm;

// A row of the sample tunnel's 二衬 at a centre of (1000, 2000, 50) looking north (+X).
Row SampleRow(const char* station, const char* points)
{
    // The coordinates are typed texts, as the row holds them. With azimuth 0, a point whose Y is
    // above 2000 lies to the right of the centre.
    Row row;
    row.m_strStage = "二衬";
    row.m_strStation = station;
    row.m_strCentreX = "1000";
    row.m_strCentreY = "2000";
    row.m_strCentreH = "50";
    row.m_strAzimuth = "0";
    row.m_strDesignSection = "示例隧道";
    row.m_strMeasuredPoints = points;
    return row;
}

// The check with the views it reports to: the report is the whole-line view's last report and
// the drawing view's text.
class SingleSectionCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The check reports through these two globals, and stations are read with the line's
        // mileage origin, so both must be set before Check is called.
        g_pPmZdView = &m_line;
        g_pDrawView = &m_drawing;
    }

    void TearDown() override
    {
        // Cleared while the two views still exist, since they are destroyed with the fixture and
        // the globals would be left dangling.
        g_pPmZdView = nullptr;
        g_pDrawView = nullptr;
    }

    // Refills the input rows but leaves the result records in m_arDClDmFx as they are, so a test
    // can prepare records first and see which of them the check touches.
    int Check(std::initializer_list<Row> rows)
    {
        m_tunnel.m_arDClDm.RemoveAll();
        for (const Row& row : rows)
            m_tunnel.m_arDClDm.Add(row);
        return m_tunnel.CheckSingleSections();
    }

    // Holds the last report only. A sound check must leave it empty even after a faulty one, which
    // the 支护 case relies on.
    const CString& Report() const { return m_line.m_strLastReport; }

    CPmZdView m_line;
    CDrawView m_drawing;
    CSuiDao m_tunnel;
};

TEST_F(SingleSectionCheck, TheFirstFaultyRowIsReportedWholeAndEndsTheCheck)
{
    const char* point = "P;1003;2000;51";
    // Builds a sound row with one change applied, so a case's report can come only from that
    // change.
    const auto with = [&](auto change) {
        Row row = SampleRow("1", point);
        change(row);
        return row;
    };
    // Row 3 of the second case, at 100.001, is matched against row 1 at 100, so the comparison
    // isn't limited to neighbours. An empty row reports its four faults together, and the row
    // after it isn't reached. A point 100 m away is accepted and one at 100.001 m is not. The
    // three-field case sets the centre height to 500, because a height taken as 0 would be within
    // 100 m of the usual 50.
    const struct {
        const char* what;
        std::initializer_list<Row> rows;
        const char* report;
        int checked;      // rows whose record the check rebuilt
    } cases[] = {
        {"sound rows", {SampleRow("100", point), SampleRow("101", point)}, "", 2},
        // The same station however it is typed, within the station tolerance.
        {"stations, not texts, repeat", {SampleRow("100", point), SampleRow("101", point), SampleRow("K0+100.001", point)},
         "第3行数据桩号不应与第1行数据桩号相同;\r\n", 3},
        {"empty row first", {Row(), SampleRow("101", point)},
         "第1行数据需输入实测断面的桩号;\r\n第1行数据中桩的坐标X、Y、高程H及方位角必须输入;\r\n"
         "第1行数据中设计断面必须选择;\r\n第1行数据中实测断面数据必须输入;\r\n", 1},
        {"no centre, no section", {with([](Row& r) { r.m_strCentreH = ""; r.m_strDesignSection = ""; })},
         "第1行数据中桩的坐标X、Y、高程H及方位角必须输入;\r\n第1行数据中设计断面必须选择;\r\n", 1},
        {"unknown section", {with([](Row& r) { r.m_strDesignSection = "B"; })},
         "第1行数据中设计断面没有在设计断面库中找到;\r\n", 1},
        {"stage without outline", {with([](Row& r) { r.m_strStage = "附一"; })},
         "第1行数据中设计断面没有在设计断面库中找到;\r\n", 1},
        {"支护 is 初支", {with([](Row& r) { r.m_strStage = "支护"; })}, "", 1},
        {"100 m away", {SampleRow("1", "P;1100;2000;50")}, "", 1},
        {"100.001 m away", {SampleRow("1", "P;1100.001;2000;50")},
         "第1行数据中实测断面数据中断面实测点坐标有误，或与中桩点坐标不匹配。\r\n", 1},
        {"three fields", {with([](Row& r) { r.m_strCentreH = "500"; r.m_strMeasuredPoints = "P;1003;2000"; })},
         "第1行数据中实测断面数据中断面实测点高程有误，或与中桩点高程不匹配。\r\n", 1},
    };
    for (const auto& c : cases) {
        // Starting without records proves that the check itself makes them, one per row, even when
        // it stops at the first.
        m_tunnel.m_arDClDmFx.RemoveAll();
        const bool sound = CString(c.report).IsEmpty();
        EXPECT_EQ(Check(c.rows), sound ? 1 : 0) << c.what;
        EXPECT_EQ(Report(), c.report) << c.what;
        EXPECT_EQ(m_drawing.GetShownText(), sound ? CString() : "当前图形无法显示：" + CString(c.report)) << c.what;
        EXPECT_EQ(m_tunnel.m_bSingleSectionResult[CSuiDao::SingleSectionsChecked], sound ? 1 : 0) << c.what;
        // Must hold before the loop below, which uses the same index for the records and for the
        // case's rows.
        ASSERT_EQ(m_tunnel.m_arDClDmFx.GetSize(), static_cast<int>(c.rows.size())) << c.what;
        // A record that wasn't rebuilt, or whose station text is empty, keeps a station at or
        // below -1e9. With the empty row first and checked = 1, record 0 fails on its empty text
        // and record 1 on 1 < 1, so neither may have a station.
        for (int i = 0; i < m_tunnel.m_arDClDmFx.GetSize(); ++i)
            EXPECT_EQ(m_tunnel.m_arDClDmFx[i].m_dStation > -1e9, i < c.checked && !c.rows.begin()[i].m_strStation.IsEmpty())
                << c.what << i;
    }
}

TEST(SingleSectionRow, MeasuredPointsInTheSectionFrame)
{
    // The offset is the horizontal distance from the centre with a sign for the side, and the
    // height is the difference from 50. R at (1003, 2004) is 3 m ahead and 4 m to the right,
    // giving +5 and not 4. A height of 150 gives exactly 100 and passes, while 150.001 is a fault.
    const struct {
        const char* points;
        const char* fault;
        double offset;      // of the first point
        double height;
    } cases[] = {
        {"L;1000;1997;52", "", -3.0, 2.0},           // left of north: negative
        {"B;995;2000;50", "", 5.0, 0.0},             // straight behind: positive
        {"R;1003;2004;50", "", 5.0, 0.0},            // the full distance, not the part across
        {"F;1100;2000;150", "", 100.0, 100.0},
        {"F;1000;2100.001;50", "断面实测点坐标有误，或与中桩点坐标不匹配。", 0.0, 0.0},
        {"H;1001;2000;-50.001", "断面实测点高程有误，或与中桩点高程不匹配。", 1.0, -100.001},
        {"H;1001;2000;150.001", "断面实测点高程有误，或与中桩点高程不匹配。", 1.0, 100.001},
    };
    for (const auto& c : cases) {
        Row row = SampleRow("1", c.points);
        CArray<CSuiDao::CSdClPt> points;
        EXPECT_EQ(row.ParseMeasuredPoints(points), c.fault) << c.points;
        // The faulty point still has its place in the array, so the returned text is the only sign
        // of failure.
        ASSERT_EQ(points.GetSize(), 1) << c.points;
        // Find gives -1 when the text is absent, so only plan faults skip the values. After a
        // height fault both values are still set, for example 1.0 and 100.001.
        if (CString(c.fault).Find("坐标") < 0) {
            EXPECT_NEAR(points[0].m_dOffset, c.offset, 1e-9) << c.points;
            EXPECT_NEAR(points[0].m_dHeight, c.height, 1e-9) << c.points;
        }
    }
    // The points after a fault keep a new record's values; the fields past the fourth are
    // ignored.
    Row row = SampleRow("1", "A;1001;2000;50;x|B;1000;5000;50|C;1001;2000;50");
    // B is 3000 m from the centre and stops the reading. The array nevertheless has three points:
    // A is complete, and C has no name and a parameter of -1.
    CArray<CSuiDao::CSdClPt> points;
    EXPECT_NE(row.ParseMeasuredPoints(points), "");
    ASSERT_EQ(points.GetSize(), 3);
    EXPECT_EQ(points[0].m_strName, "A");
    EXPECT_DOUBLE_EQ(points[0].m_dOffset, 1.0);
    EXPECT_EQ(points[2].m_strName, "");
    EXPECT_EQ(points[2].m_dParameter, -1.0);
}

TEST(SingleSectionRow, TheTunnelOffsetMovesTheCentreToTheRight)
{
    // Azimuth 90° (east, +Y): right of forward is south (-X).
    Row row = SampleRow("1", "P;998.5;2003;50");
    row.m_strAzimuth = "90";
    // The centre moves from (1000, 2000) to (998.5, 2000), which leaves the point 3 m away. From
    // the unmoved centre the distance would be hypot(1.5, 3), about 3.354, so a missed shift can't
    // pass.
    row.m_dTunnelOffset = 1.5;
    CArray<CSuiDao::CSdClPt> points;
    ASSERT_EQ(row.ParseMeasuredPoints(points), "");
    EXPECT_NEAR(points[0].m_dOffset, -3.0, 1e-9);   // ahead of the moved centre, as its full distance
}

TEST_F(SingleSectionCheck, ARowsCentreAndOutlineReachItsRecord)
{
    Row row = SampleRow("1234.5", "P;1003;2000;51|Q;997;2000;49");
    // Looking north, a negative offset goes left, so the centre's Y becomes 1998. P is then 3 m
    // ahead and 2 m to the right, at hypot(3, 2), about 3.606.
    row.m_dTunnelOffset = -2.0;
    row.m_strTunnelName = "一号隧道";
    ASSERT_EQ(Check({row}), 1);
    const CSuiDao::CSdDmFx& result = m_tunnel.m_arDClDmFx[0];
    // A continuous station, as the line reads it.
    EXPECT_DOUBLE_EQ(result.m_dStation, m_line.m_dMileageOrigin + 1234.5);
    EXPECT_NEAR(result.m_dResult[CSuiDao::CSdDmFx::CentreX], 1000.0, 1e-9);
    EXPECT_NEAR(result.m_dResult[CSuiDao::CSdDmFx::CentreY], 1998.0, 1e-9);
    EXPECT_EQ(result.m_dResult[CSuiDao::CSdDmFx::CentreH], 50.0);
    EXPECT_EQ(result.m_dResult[CSuiDao::CSdDmFx::TunnelOffset], -2.0);
    EXPECT_EQ(result.m_strTunnelName, "一号隧道");
    // The record points into the library's array, so it is valid only while that array keeps its
    // elements in place. Adding or removing library sections calls for a new check.
    EXPECT_EQ(result.m_pOutline, &m_tunnel.m_arShjDmK[0].m_Outline[2]);
    EXPECT_EQ(result.m_nOutlineKind, CSuiDao::CSdDmFx::NoOutline);   // referred to, not owned
    EXPECT_EQ(result.m_bOutlineValid, 1);
    ASSERT_EQ(result.m_arPoint.GetSize(), 2);
    EXPECT_NEAR(result.m_arPoint[0].m_dOffset, std::hypot(3.0, 2.0), 1e-9);
    EXPECT_NEAR(result.m_arPoint[1].m_dHeight, -1.0, 1e-12);
}

TEST_F(SingleSectionCheck, AFaultyRowLeavesTheRecordsAfterItAlone)
{
    // Already as long as the row list, so the check has no need to add records and the 777 shows
    // whether the third one was touched.
    m_tunnel.m_arDClDmFx.SetSize(3);
    m_tunnel.m_arDClDmFx[2].m_dStation = 777.0;
    EXPECT_EQ(Check({SampleRow("1", "P;1003;2000;51"), SampleRow("1", "P;1003;2000;51"),
                     SampleRow("3", "P;1003;2000;51")}),
              0);
    EXPECT_EQ(m_tunnel.m_arDClDmFx[2].m_dStation, 777.0);
    // The second row fails because it repeats station 1, yet its record already has that station:
    // the record is filled in before the fault ends the check.
    EXPECT_EQ(m_tunnel.m_arDClDmFx[1].m_dStation, m_line.m_dMileageOrigin + 1.0);
}

TEST_F(SingleSectionCheck, AFaultyLibraryStopsBeforeTheRows)
{
    // With the library's entry renamed, the check stops at the library. The prepared record keeps
    // its 5.0 and the report names no row.
    m_tunnel.m_arShjDmK[0].m_strName = "A断面";
    m_tunnel.m_arDClDmFx.SetSize(1);
    m_tunnel.m_arDClDmFx[0].m_dStation = 5.0;
    EXPECT_EQ(Check({SampleRow("1", "P;1003;2000;51")}), 0);
    EXPECT_EQ(m_tunnel.m_arDClDmFx[0].m_dStation, 5.0);
    EXPECT_EQ(Report(), "请先在隧道设计断面库中输入设计断面。");
    // An emptied library gives the same message as a faulty one.
    m_tunnel.m_arShjDmK.RemoveAll();
    EXPECT_EQ(Check({SampleRow("1", "P;1003;2000;51")}), 0);
    EXPECT_EQ(Report(), "请先在隧道设计断面库中输入设计断面。");
    EXPECT_EQ(m_drawing.GetShownText(), "当前图形无法显示：请先在隧道设计断面库中输入设计断面。");
}

} // namespace
