// The fixed-point query on a straight route due north with the default plates of riro type 1
// (lane 3.75 m and hard shoulder 1.5 m at -2 %, earth shoulder 0.75 m at -3 %) under a grade of
// 1 %: levels across worked by hand from the crossfalls, what a point without coordinates or
// beyond the line gives, the drawing over the centre line and the picture it paints.

#include "../alignment/cross_section_fixture.h"
#include "result_reading.h"

#include "geometry/angle_text.h"
#include "platform/c_locale.h"

#include <cmath>
#include <vector>

namespace {

class PointQueryTableTest : public ResultReading<CrossSectionTest> {
protected:
    void SetUp() override
    {
        ResultReading::SetUp();
        StraightPlan(1000.0);
        AddGradeRows({"K0+000,100", "K1+000,110"});
    }

    void AddPoint(const char* name, const char* x, const char* y, const char* h,
                  const char* hint = "")
    {
        CPmZdView::CDdChx point;
        point.m_strName = name;
        point.m_strX = x;
        point.m_strY = y;
        point.m_strH = h;
        point.m_strZoneStation = hint;
        View().m_arrDdChx.Add(point);
    }
};

TEST_F(PointQueryTableTest, StationOffsetLevelAndFillOfEachPoint)
{
    AddPoint("P1", "300", "5", "102.5");
    AddPoint("P2", "600", "-2", "");
    AddPoint("P3", "100", "", "99");
    AddPoint("P4", "4000", "0", "");
    AddPoint("P5", "700", "0", "106.25");
    ASSERT_TRUE(View().ShowCalcTable("PMZD_ZBCHX", -1)) << Reported();
    EXPECT_EQ(View().m_strTitle, CString("定点查询计算表"));
    ASSERT_EQ(View().GetRowCount(), 5);
    using Row = std::vector<CString>;
    // 5 m right at K0+300: the centre at 103, less 3.75 m and 1.25 m at 2 %; 102.9 above 102.5.
    EXPECT_EQ(Cells(1, 1, 11), (Row{"P1", "300", "5", "102.5", "K0+300.000", "+5.000", "102.900",
                                    "0.400", "300.000", "0.000", "103.000"}));
    EXPECT_NEAR(ParseAngleText(Cell(1, 12)), 0.0, 1e-9);
    // 2 m left at K0+600 on the lane, with no level typed.
    EXPECT_EQ(Cells(2, 5, 11), (Row{"K0+600.000", "-2.000", "105.960", "", "600.000", "0.000",
                                    "106.000"}));
    EXPECT_EQ(FilledColumns(3), (std::vector<int>{1, 5}));
    EXPECT_EQ(Cell(3, 5), CString("坐标不全"));
    EXPECT_EQ(FilledColumns(4), (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(Cell(4, 5), CString("未找到"));
    // On the centre line the fill is the centre level less the level typed.
    EXPECT_EQ(atof_c(Cell(5, 6)), 0.0);
    EXPECT_EQ(Cell(5, 8), CString("0.750"));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(View().m_arrItemRows[i], i + 1);

    // The three points found, over the centre line of the plan drawing.
    EXPECT_EQ(Drawing().m_nDrawingKind, 10);
    EXPECT_EQ(Lines("平面道路中线").size(), 1u);
    const auto links = Lines("边桩连线");
    const auto feet = Marks("查询中桩");
    const auto points = Marks("查询边桩");
    ASSERT_EQ(links.size(), 3u);
    ASSERT_EQ(feet.size(), 3u);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(links[0]->m_ptStart.x, 300.0);
    EXPECT_NEAR(links[0]->m_ptStart.y, 0.0, 1e-9);
    EXPECT_EQ(links[0]->m_ptEnd.y, 5.0);
    EXPECT_EQ(feet[1]->m_strText1, CString());
    EXPECT_EQ(feet[1]->m_strText2, CString("K0+600.000"));
    EXPECT_EQ(feet[1]->m_nStyle, 0);
    EXPECT_NEAR(feet[1]->m_dAngle, 3.14159265358979 / 2, 1e-12);
    EXPECT_EQ(points[1]->m_strText1, CString("P2"));
    EXPECT_EQ(points[1]->m_nStyle, 7);
    EXPECT_EQ(points[1]->m_pt.y, -2.0);
    EXPECT_NEAR(points[1]->m_dAngle, 0.0, 1e-12);
    EXPECT_EQ(Layer("查询边桩").m_nColor, 1);
}

TEST_F(PointQueryTableTest, NoRowsNoTable)
{
    EXPECT_FALSE(View().ShowCalcTable("PMZD_ZBCHX", -1));
    EXPECT_EQ(View().GetRowCount(), 0);
    EXPECT_EQ(Lines("平面道路中线").size(), 1u) << "the dispatcher's centre line stays";
}

TEST_F(PointQueryTableTest, PaintedQueryDrawingShowsTheStartMarkUntilItsLayerIsOff)
{
    AddPoint("P1", "300", "5", "102.5");
    ASSERT_TRUE(View().ShowCalcTable("PMZD_ZBCHX", -1)) << Reported();
    CDrawView& drawing = Drawing();
    drawing.resize(800, 600);
    drawing.ZoomAll();
    CPtEx start;
    start.x = 0.0;
    start.y = 0.0;
    const CPoint at = drawing.WorldToScreen(start);

    const QImage shown = Painted();
    int inkOverall = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            inkOverall += shown.pixelColor(x, y).lightness() < 200;
    EXPECT_GT(inkOverall, 500);

    drawing.SetLayer("曲线主点", 0, -1, -1, FALSE);
    const PixelsNear near = CompareNear(shown, Painted(), at);
    EXPECT_GT(near.ink, 20);
    EXPECT_GT(near.changed, 10) << "the QD mark is gone";
}

} // namespace
