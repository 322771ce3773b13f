// The control-point table drawn: plane control points in plan with their elevations, bench marks
// in a profile drawing sized by their texts' bytes, and a failing check that draws nothing.

#include "../alignment/structure_line_fixture.h"
#include "result_reading.h"

#include <vector>

namespace {

class ControlPointPlotsTest : public ResultReading<StructureLineTest> {
protected:
    void SetUp() override
    {
        ResultReading<StructureLineTest>::SetUp();
        AddLine();
    }

    // Bench marks by station, plane points by coordinates, and points the profile leaves out.
    void AddTable()
    {
        AddControlPoint("B1", "", "", "101.5", "K0+100", "左侧高");      // 2-byte name, 6-byte remark
        AddControlPoint("BM2", "500", "-15", "99.25", "", "左侧15米处");  // projected to K0+500
        AddControlPoint("BM3", "", "", "98", "K0+600", "右20m");
        AddControlPoint("BM4", "", "", "97", "K0+700", "右20m");        // past the range asked for
        AddControlPoint("D5", "-5000", "-9000", "88");                  // too far off for a station
    }

    double UnitLength() const { return m_draw1.GetScale() / 10000.0 * m_draw1.GetTextHeight(); }
};

TEST_F(ControlPointPlotsTest, PlanShowsThePointsWithCoordinates)
{
    AddTable();
    ASSERT_TRUE(View().DrawControlPoints()) << Reported();
    EXPECT_EQ(Drawing().m_nDrawingKind, 10);
    EXPECT_FALSE(Lines("平面道路中线").empty());
    const CArray<CDrawView::CKzd>& points = Drawing().m_arrControlPoints;
    ASSERT_EQ(points.GetSize(), 2);
    const struct {
        const char* name;
        double x;
        double y;
        const char* label;
    } expected[] = {{"BM2", 500, -15, "99.250"}, {"D5", -5000, -9000, "88.000"}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(points[i].m_strName, CString(expected[i].name));
        EXPECT_EQ(points[i].m_nKind, 1);
        EXPECT_DOUBLE_EQ(points[i].m_pt.x, expected[i].x);
        EXPECT_DOUBLE_EQ(points[i].m_pt.y, expected[i].y);
        EXPECT_EQ(points[i].m_strLabel, CString(expected[i].label));
        EXPECT_EQ(points[i].m_dEllipseA, -1.0);
    }
}

TEST_F(ControlPointPlotsTest, BenchMarksOfTheRangeSizedByTheirTexts)
{
    AddTable();
    Drawing().NewDrawing(17);
    const double h = UnitLength();
    ASSERT_GT(h, 0.0);
    // Both ends of the range are bench marks' stations.
    ASSERT_TRUE(View().DrawBenchMarks(kOrigin, 50.0, kOrigin + 100.0, kOrigin + 600.0));
    const auto lines = Lines("水准点");
    ASSERT_EQ(lines.size(), 6u);
    std::vector<const CDrawView::CText*> texts;
    for (int i = 0; i < Drawing().m_nTextCount; ++i)
        texts.push_back(&Drawing().m_arrTexts[i]);
    ASSERT_EQ(texts.size(), 9u);

    const struct {
        double s;
        double staff;  // in units of h
        double bar;
        const char* remark;
        const char* level;
        const char* name;
    } marks[] = {
        // 6 bytes of remark give the least staff, 9h/2; 2 bytes of name the least bar, 5h/4.
        {100.0, 9.0 / 2.0, 5.0 / 4.0, "左侧高", "101.5", "B1"},
        // 10 bytes of remark: 11h/2; 3 bytes of name still 5h/4.
        {500.0, 11.0 / 2.0, 5.0 / 4.0, "左侧15米处", "99.25", "BM2"},
        {600.0, 9.0 / 2.0, 5.0 / 4.0, "右20m", "98", "BM3"},
    };
    for (int m = 0; m < 3; ++m) {
        SCOPED_TRACE(m);
        const double s = marks[m].s;
        const double top = 50.0 + marks[m].staff * h;
        const CDrawView::CLine& staff = *lines[2 * m];
        EXPECT_NEAR(staff.m_ptStart.x, 50.0, 1e-9);
        EXPECT_NEAR(staff.m_ptStart.y, s, 1e-6);
        EXPECT_NEAR(staff.m_ptEnd.x, top, 1e-9);
        EXPECT_NEAR(staff.m_ptEnd.y, s, 1e-6);
        const CDrawView::CLine& bar = *lines[2 * m + 1];
        EXPECT_NEAR(bar.m_ptStart.x, top, 1e-9);
        EXPECT_NEAR(bar.m_ptEnd.x, top, 1e-9);
        EXPECT_NEAR(bar.m_ptStart.y, s - marks[m].bar * h, 1e-6);
        EXPECT_NEAR(bar.m_ptEnd.y, s + marks[m].bar * h, 1e-6);

        const CDrawView::CText& remark = *texts[3 * m];
        const CDrawView::CText& level = *texts[3 * m + 1];
        const CDrawView::CText& name = *texts[3 * m + 2];
        EXPECT_EQ(remark.m_strText, CString(marks[m].remark));
        EXPECT_NEAR(remark.m_pt.x, 50.0 + (top - 50.0) / 2.0, 1e-9);
        EXPECT_NEAR(remark.m_pt.y, s - h, 1e-6);
        EXPECT_EQ(remark.m_nAlign, 5);
        EXPECT_EQ(level.m_strText, CString(marks[m].level));
        EXPECT_NEAR(level.m_pt.y, s + h, 1e-6);
        EXPECT_EQ(level.m_nAlign, 5);
        EXPECT_EQ(name.m_strText, CString(marks[m].name));
        EXPECT_NEAR(name.m_pt.x, top + h, 1e-9);
        EXPECT_NEAR(name.m_pt.y, s, 1e-6);
        EXPECT_EQ(name.m_nAlign, 3);
    }
}

TEST_F(ControlPointPlotsTest, AFailingCheckDrawsNothing)
{
    AddTable();
    AddControlPoint("B1", "", "", "7");  // the name again
    ASSERT_TRUE(View().ComputePlan());
    Drawing().NewDrawing(17);
    Drawing().AddLine("旧图", 0, 0, 1, 1);
    EXPECT_FALSE(View().DrawBenchMarks(kOrigin, 50.0, kOrigin, kOrigin + 2000.0));
    EXPECT_FALSE(View().DrawControlPoints());
    EXPECT_EQ(Drawing().m_nDrawingKind, 17);
    EXPECT_EQ(EntityCount(), 1);
}

} // namespace
