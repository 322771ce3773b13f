// The plan sheet of a whole test project: intersection points, centre-line elements with their
// labels at the middles worked out by hand, station marks, structures, control points and
// junctions; what it leaves out and when it draws nothing; several routes in one drawing; and
// the sheet as painted.

#include "../alignment/structure_line_fixture.h"
#include "result_reading.h"

#include "alignment/bridge_tunnel_row.h"
#include "alignment/junction_records.h"
#include "document/vaza_doc.h"

#include <cmath>
#include <set>

namespace {

class PlanSheetTest : public ResultReading<StructureLineTest> {
protected:
    void SetUp() override
    {
        ResultReading<StructureLineTest>::SetUp();
        View().m_BzhHdm.SetDefaultsForType(1);
    }

    // The line of the fixture with a grade line, a bridge, a tunnel, a junction on the first
    // straight and three control points.
    void AddProject()
    {
        AddLine();
        AddGradeRows({"K0+000,100", "K2+000,101"});
        AddStructure("桥梁", "甲桥", "K0+100", "K0+160", "3*20m");
        AddStructure("隧道", "乙隧", "K1+500", "K1+700", "");
        AddJunction("J1", "K0+300");
        AddControlPoint("D1", "400", "5", "101.5");
        AddControlPoint("BM1", "", "", "12.5", "K0+500");
        // Neither coordinates nor a station: it has no place in plan.
        AddControlPoint("BM2", "", "", "12.5");
    }

    static CString Label(const char* format, double value)
    {
        CString text;
        text.Format(format, value);
        return text;
    }
};

TEST_F(PlanSheetTest, WholeProjectInOneDrawing)
{
    AddProject();
    ASSERT_TRUE(View().DrawPlanSheet(0)) << Reported();
    EXPECT_EQ(Drawing().m_nDrawingKind, 10);
    EXPECT_TRUE(Drawing().m_strNoticeText.IsEmpty());

    // The intersection points: a vertex each, and a right turn's mark on the bisector of the
    // legs at 0 and 60 degrees.
    const auto jdLine = PolyLines("交点线");
    ASSERT_EQ(jdLine.size(), 1u);
    ASSERT_EQ(jdLine[0]->m_arrX.GetSize(), View().m_arrJd.GetSize());
    const auto jdMarks = Marks("交点");
    ASSERT_EQ(jdMarks.size(), 1u);
    EXPECT_EQ(jdMarks[0]->m_strText1, CString("JD1"));
    EXPECT_EQ(jdMarks[0]->m_strText2, KText(1000.0));
    EXPECT_EQ(jdMarks[0]->m_nStyle, 1);
    EXPECT_NEAR(jdMarks[0]->m_dAngle, 30 * kDegree, 1e-9);

    // Four element records: a straight, the arc, a straight and the end record, which draws
    // nothing. Each labelled at its middle: the straights' halfway points, the arc's middle E
    // from JD1 towards the arc's centre, at 120 degrees.
    const double t = Tangent();
    EXPECT_EQ(Lines("道路中线").size(), 2u);
    EXPECT_EQ(Arcs("道路中线").size(), 1u);
    EXPECT_TRUE(PolyLines("道路中线").empty());
    const double e = kRadius / std::cos(30 * kDegree) - kRadius;
    const double straight = 1000.0 - t;
    const struct {
        CString text;
        double x;
        double y;
        double angle;
    } labels[] = {
        {Label("L=%.3f", straight), straight / 2.0, 0.0, 0.0},
        {Label("R=%.3f", kRadius), 1000.0 + e * std::cos(120 * kDegree),
         e * std::sin(120 * kDegree), 30 * kDegree},
        {Label("L=%.3f", straight), 1000.0 + (t + straight / 2.0) * std::cos(60 * kDegree),
         (t + straight / 2.0) * std::sin(60 * kDegree), 60 * kDegree},
    };
    const auto texts = TextsOnLayer("曲线参数");
    ASSERT_EQ(texts.size(), std::size(labels));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(texts[i]->m_strText, labels[i].text);
        EXPECT_NEAR(texts[i]->m_pt.x, labels[i].x, 1e-6);
        EXPECT_NEAR(texts[i]->m_pt.y, labels[i].y, 1e-6);
        EXPECT_NEAR(texts[i]->m_dAngle, labels[i].angle, 1e-9);
        EXPECT_EQ(texts[i]->m_nAlign, 12);
    }

    // Station marks: the kilometre on the arc, the main points with both ends.
    const auto kilometres = Marks("公里桩");
    ASSERT_EQ(kilometres.size(), 1u);
    EXPECT_EQ(kilometres[0]->m_strText1, CString("K1"));
    std::set<CString> mainPoints;
    for (const CDrawView::CDlZh* mark : Marks("曲线主点"))
        mainPoints.insert(mark->m_strText1);
    EXPECT_EQ(mainPoints, (std::set<CString>{"QD", "ZY", "QZ", "YZ", "ZD"}));
    // Every 20 m up to K1+940 but K0+000 (QD), K0+300 (the junction's added stake) and K1+000;
    // those where a bridge or tunnel mark stands give way to it (K0+100, K0+160, K1+500, K1+600
    // and K1+700), and so does K0+820, whose label the intersection points' line would cross.
    std::set<CString> wholeStations;
    for (const CDrawView::CDlZh* mark : Marks("整桩号"))
        wholeStations.insert(mark->m_strText2);
    EXPECT_EQ(wholeStations.size(), 89u);
    for (const char* station : {"K0+100.000", "K0+160.000", "K0+820.000", "K1+500.000", "K1+600.000", "K1+700.000"})
        EXPECT_EQ(wholeStations.count(station), 0u) << station;

    // Bridge and tunnel: a mark at each end and at the label station.
    std::set<CString> structures;
    for (const CDrawView::CDlZh* mark : Marks("构造物"))
        structures.insert(mark->m_strText1);
    EXPECT_EQ(structures, (std::set<CString>{"甲桥 起点", "3×20m 甲桥", "甲桥 终点", "乙隧 起点",
                                             "200m 乙隧", "乙隧 终点"}));
    // Both sides at the bridge's four span boundaries (shown as whole stations), and the
    // tunnel's two portals.
    EXPECT_EQ(Lines("构造物").size(), 10u);

    EXPECT_EQ(Marks("交叉口").size(), 1u);
    EXPECT_EQ(Arcs("交叉口曲线").size(), 2u);
    EXPECT_EQ(Drawing().m_arrControlPoints.GetSize(), 2);
    // Plate edges traced along the stations; the left ones give way to the junction's corners.
    EXPECT_EQ(PolyLines("左行车道").size(), 2u);
    EXPECT_EQ(PolyLines("右土路肩").size(), 1u);
}

TEST_F(PlanSheetTest, IntersectionPointsOnlyForAPlanByThem)
{
    // JD1 does not turn the line: its mark is a right turn's.
    AddJd("QD", "K0+000", {0, 0});
    AddJd("JD1", "", {500, 0});
    AddJd("ZD", "", {1000, 0});
    ASSERT_TRUE(View().DrawPlanSheet(0)) << Reported();
    const auto marks = Marks("交点");
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0]->m_nStyle, 1);
    EXPECT_EQ(Lines("道路中线").size(), 2u);

    View().m_nPlanDataType = 1;
    ASSERT_TRUE(View().DrawPlanSheet(0));
    EXPECT_TRUE(PolyLines("交点线").empty());
    EXPECT_TRUE(Marks("交点").empty());
    EXPECT_EQ(Lines("道路中线").size(), 2u);
}

TEST_F(PlanSheetTest, WithoutAPlanTheDrawingShownStays)
{
    // A grade line alone computes; the plan has no element.
    AddGradeRows({"K0+000,100", "K2+000,101"});
    ASSERT_TRUE(View().ComputeWholeLine()) << Reported();
    Drawing().NewDrawing(17);
    Drawing().AddLine("旧图", 0, 0, 1, 1);
    EXPECT_FALSE(View().DrawPlanSheet(0));
    EXPECT_EQ(Drawing().m_nDrawingKind, 17);
    EXPECT_EQ(EntityCount(), 1);

    // A whole line that does not compute.
    View().m_dStationInterval = 0.0;
    View().m_bWholeLineDone = 0;
    EXPECT_FALSE(View().DrawPlanSheet(0));
    EXPECT_EQ(EntityCount(), 1);
}

TEST_F(PlanSheetTest, FailingControlPointsAreLeftOut)
{
    AddProject();
    View().m_arrKzd[1].m_strName = "D1";
    ASSERT_TRUE(View().DrawPlanSheet(0));
    EXPECT_EQ(Drawing().m_arrControlPoints.GetSize(), 0);
    EXPECT_EQ(Arcs("道路中线").size(), 1u);
    EXPECT_EQ(Marks("交叉口").size(), 1u);
}

TEST_F(PlanSheetTest, FaultyJunctionRowsAreNamedOverTheSheet)
{
    AddProject();
    AddJunction("J2", "K0+600");
    AddJunction("J3", "K1+800");
    ASSERT_TRUE(View().ComputeWholeLine()) << Reported();
    View().m_arrJchk[0].m_strError = "桩号未找到";
    View().m_arrJchk[2].m_strError = "不能同名";
    ASSERT_TRUE(View().DrawPlanSheet(0));
    const auto marks = Marks("交叉口");
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0]->m_strText1, CString("J2"));
    EXPECT_TRUE(Reported().IsEmpty()) << "the sheet stays shown";
    EXPECT_EQ(Drawing().m_strNoticeText,
              CString("第1行交叉口数据有误：桩号未找到；第3行交叉口数据有误：不能同名"));
}

TEST_F(PlanSheetTest, RoutesReadQuietlyShareOneDrawing)
{
    CVazaDoc document;
    document.m_bQuietLoad = TRUE;
    Drawing().NewDrawing(10);
    for (int route = 0; route < 3; ++route) {
        SCOPED_TRACE(route);
        View().m_arrJd.RemoveAll();
        View().m_bPlanDone = 0;
        View().m_bWholeLineDone = 0;
        View().m_bJunctionsDone = 0;
        const auto points = Traverse({0, 3000.0 * route}, {{0, 1000}, {60, 1000}});
        AddJd("QD", "K0+000", points[0]);
        AddJd("JD1", "", points[1], {.radius = "500"});
        AddJd("ZD", "", points[2]);
        ASSERT_TRUE(View().DrawPlanSheet(0)) << Reported();
    }
    EXPECT_EQ(Marks("交点").size(), 3u);
    EXPECT_EQ(Marks("曲线主点").size(), 3u * 5u);
    EXPECT_EQ(TextsOnLayer("曲线参数").size(), 3u * 3u);
    EXPECT_EQ(Arcs("道路中线").size(), 3u);
    double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
    ASSERT_TRUE(Drawing().GetExtents(&minX, &minY, &maxX, &maxY));
    EXPECT_LT(minY, 10.0);
    EXPECT_GT(maxY, 6000.0);
}

TEST_F(PlanSheetTest, PaintedSheetShowsItsKilometreMark)
{
    AddProject();
    // At 1:20000 the whole line fits the window with its station texts legible.
    Drawing().m_dOtherScale = 20000.0;
    Drawing().resize(800, 600);
    ASSERT_TRUE(View().DrawPlanSheet(0));
    const auto kilometres = Marks("公里桩");
    ASSERT_EQ(kilometres.size(), 1u);
    const CPoint at = Drawing().WorldToScreen(kilometres[0]->m_pt);

    const QImage shown = Painted();
    int inkOverall = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            inkOverall += shown.pixelColor(x, y).lightness() < 200;
    EXPECT_GT(inkOverall, 1000);

    Drawing().SetLayer("公里桩", 0, -1, -1, FALSE);
    const PixelsNear near = CompareNear(shown, Painted(), at);
    EXPECT_GT(near.ink, 20);
    EXPECT_GT(near.changed, 10) << "the K1 mark is gone";
}

} // namespace
