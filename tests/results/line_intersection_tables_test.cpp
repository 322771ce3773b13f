// Lines crossing a straight route due north from (0, 0), K0+000, 1000 m long: lines given by two
// points or by their azimuth, faulty rows, a line that never crosses, and lines measured from an
// instrument station whose stake-out values are checked against a polar computation made here.

#include "../alignment/cross_section_fixture.h"
#include "result_reading.h"

#include "geometry/angle_text.h"
#include "platform/c_locale.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {


class LineIntersectionTest : public ResultReading<CrossSectionTest> {
protected:
    void SetUp() override
    {
        ResultReading::SetUp();
        View().OnInitialUpdate();
        StraightPlan(1000.0);
    }

    void AddLine(const char* x1, const char* y1, const char* x2, const char* y2,
                 const char* azimuth, const char* remark)
    {
        CPmZdView::CZhxQj line;
        line.m_strStartX = x1;
        line.m_strStartY = y1;
        line.m_strEndX = x2;
        line.m_strEndY = y2;
        line.m_strAzimuth = azimuth;
        line.m_strRemark = remark;
        View().m_arrZhxQj.Add(line);
    }

    void AddObservedLine(const char* sx, const char* sy, const char* bx, const char* by,
                         const char* a1, const char* d1, const char* a2, const char* d2,
                         const char* remark)
    {
        CPmZdView::CZhxQjFy line;
        line.m_strStationX = sx;
        line.m_strStationY = sy;
        line.m_strBacksightX = bx;
        line.m_strBacksightY = by;
        line.m_strStartAngle = a1;
        line.m_strStartDistance = d1;
        line.m_strEndAngle = a2;
        line.m_strEndDistance = d2;
        line.m_strRemark = remark;
        View().m_arrZhxQjFy.Add(line);
    }

    double Angle(int row, int column) { return ParseAngleText(Cell(row, column)); }
};

TEST_F(LineIntersectionTest, CrossingsOfLinesByPointsOrAzimuth)
{
    AddLine("500", "-100", "500", "100", "", "渠");
    AddLine("300", "50", "", "", "270", "路");
    // Parallel to the route 5 m aside: no crossing.
    AddLine("100", "5", "", "", "0", "沟");
    ASSERT_TRUE(View().ShowCalcTable("PMZD_ZHXQJ1", -1)) << Reported();
    EXPECT_EQ(View().m_strTitle, CString("直线与路线交点计算表"));
    using Row = std::vector<CString>;
    EXPECT_EQ(Cells(1, 1, 3), (Row{"1", "500", "-100"}));
    EXPECT_NEAR(Angle(1, 4), std::numbers::pi / 2, 1e-9);
    EXPECT_EQ(Cells(1, 5, 7), (Row{"K0+500.000", "500.000", "0.000"}));
    EXPECT_NEAR(Angle(1, 8), 0.0, 1e-9);
    EXPECT_EQ(Cell(1, 9), CString("渠"));
    EXPECT_EQ(Cells(2, 1, 7), (Row{"2", "300", "50", "270", "K0+300.000", "300.000", "0.000"}));
    EXPECT_EQ(Cell(3, 9), CString("无交点"));
    EXPECT_EQ(FilledColumns(3), (std::vector<int>{1, 2, 3, 4, 9}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(View().m_arrItemRows[i], i + 1);

    const int expectedColumns[] = {5, -1, 6, 7, 0, 0, 0, 0, 0};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(View().m_nPointColumns[i], expectedColumns[i]) << i;
    EXPECT_TRUE(View().IsTotalStationEnabled());

    // Row 1: its two points, the line between them and the line to the crossing; row 2: its
    // start and the line to the crossing; row 3: its start alone.
    EXPECT_EQ(Lines("直线求交").size(), 3u);
    std::vector<CString> marks;
    for (const CDrawView::CDlZh* mark : Marks("直线求交")) {
        marks.push_back(mark->m_strText1 + "/" + mark->m_strText2);
        EXPECT_EQ(mark->m_nStyle, 0);
        EXPECT_NEAR(mark->m_dAngle, std::numbers::pi / 2, 1e-12);
    }
    EXPECT_EQ(marks, (std::vector<CString>{"渠/", "/", "相交点/K0+500.000", "路/",
                                           "相交点/K0+300.000", "沟/"}));
}

TEST_F(LineIntersectionTest, AFaultyRowReplacesTheTableAndKeepsWhatEarlierRowsDrew)
{
    const struct {
        const char* cells[5];
        const char* error;
        int marks;  // rows 1 and 2 leave five; row 3 its start once that is complete
    } cases[] = {
        {{"200", "", "", "", "90"}, "第3行起点坐标应输入完整", 5},
        {{"200", "10", "210", "", ""}, "第3行终点坐标应输入完整", 6},
        {{"200", "10", "210", "10", "90"}, "第3行终点坐标已输入完整，不应输入直线方位角", 6},
        {{"200", "10", "", "", ""}, "第3行终点坐标未输入，此时应该输入直线方位角", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        View().m_arrZhxQj.RemoveAll();
        AddLine("500", "-100", "500", "100", "", "");
        AddLine("300", "50", "", "", "270", "");
        AddLine(c.cells[0], c.cells[1], c.cells[2], c.cells[3], c.cells[4], "");
        AddLine("400", "50", "", "", "270", "");
        EXPECT_FALSE(View().ShowCalcTable("PMZD_ZHXQJ1", -1));
        EXPECT_EQ(View().m_strErrorText, CString(c.error));
        EXPECT_EQ(Marks("直线求交").size(), std::size_t(c.marks));
    }
}

TEST_F(LineIntersectionTest, StakeOutFromTheInstrumentStation)
{
    // Oriented west; the line's start 50 m west of the station, its end 141.4 m south-west:
    // the line crosses the route at (100, 0).
    AddObservedLine("200", "100", "200", "0", "0", "50", "315", "141.42135623731", "井");
    // Both ends due west: through (200, 50) and (200, 0) the line crosses at K0+200, straight
    // ahead of the backsight.
    AddObservedLine("200", "100", "200", "0", "0", "50", "0", "100", "");
    // Both ends north of the station, 5 m east of the route: parallel, no crossing.
    AddObservedLine("200", "5", "300", "5", "0", "10", "0", "60", "桩");
    ASSERT_TRUE(View().ShowCalcTable("PMZD_ZHXQJ2", -1)) << Reported();
    EXPECT_EQ(View().m_strTitle, CString("直线与路线交点放样"));
    using Row = std::vector<CString>;
    EXPECT_EQ(Cells(1, 1, 4), (Row{"1", "K0+100.000", "100.000", "0.000"}));
    EXPECT_EQ(Cells(2, 2, 4), (Row{"K0+200.000", "200.000", "0.000"}));
    EXPECT_EQ(Cell(3, 8), CString("无交点"));
    EXPECT_EQ(Cell(1, 8), CString("井"));

    // Stake-out values by the test's own polar computation from the station, oriented on the
    // backsight: the angle counted clockwise from there into [0, 2 pi).
    const struct {
        int row;
        double x;
        double y;
    } crossings[] = {{1, 100.0, 0.0}, {2, 200.0, 0.0}};
    const double orientation = std::atan2(0.0 - 100.0, 200.0 - 200.0);
    for (const auto& c : crossings) {
        SCOPED_TRACE(c.row);
        const double dx = c.x - 200.0;
        const double dy = c.y - 100.0;
        double angle = std::atan2(dy, dx) - orientation;
        while (angle < 0.0)
            angle += 2 * std::numbers::pi;
        const double shown = Angle(c.row, 6);
        EXPECT_GE(shown, 0.0);
        EXPECT_LT(shown, 2 * std::numbers::pi);
        EXPECT_NEAR(shown, angle, 1e-6);
        EXPECT_NEAR(atof_c(Cell(c.row, 7)), std::hypot(dx, dy), 0.0005);
    }
    EXPECT_NEAR(Angle(1, 6), 315 * std::numbers::pi / 180, 1e-6);
    const int expectedColumns[] = {2, -1, 3, 4, 0, 0, 0, 0, 0};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(View().m_nPointColumns[i], expectedColumns[i]) << i;
    EXPECT_TRUE(View().IsTotalStationEnabled());
    // Station, backsight, start and crossing of rows 1 and 2, and row 3 without its crossing;
    // nothing but the centre line's ends elsewhere.
    EXPECT_EQ(Marks("直线求交").size(), 11u);
    EXPECT_EQ(Drawing().m_nStationMarkCount, 13);
}

TEST_F(LineIntersectionTest, StakeOutRowsNeedStationBacksightAndBothObservations)
{
    const struct {
        const char* cells[8];
        const char* error;
    } cases[] = {
        {{"200", "100", "", "0", "0", "50", "0", "100"}, "第1行测站点及后视坐标应输入完整"},
        {{"200", "100", "200", "0", "0", "50", "0", ""}, "第1行直线起、终点的观测数据应输入完整"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        View().m_arrZhxQjFy.RemoveAll();
        AddObservedLine(c.cells[0], c.cells[1], c.cells[2], c.cells[3], c.cells[4], c.cells[5],
                        c.cells[6], c.cells[7], "");
        EXPECT_FALSE(View().ShowCalcTable("PMZD_ZHXQJ2", -1));
        EXPECT_EQ(View().m_strErrorText, CString(c.error));
    }
}

} // namespace
