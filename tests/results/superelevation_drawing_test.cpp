// The crossfall diagram along the stations (alone and as a band, on a riro and on a track line)
// against crossfalls worked out by hand from the rows, and the superelevation drawing with its
// plan schematic, including the cases that leave the drawing empty.

#include "../alignment/cross_section_fixture.h"
#include "result_reading.h"

#include "alignment/width_crossfall_row.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

class SuperelevationTest : public ResultReading<CrossSectionTest> {
protected:
    void SetUp() override
    {
        ResultReading<CrossSectionTest>::SetUp();
        Drawing().NewDrawing(16);
    }

    // A straight of 2000 m with a steady grade, ready for crossfall rows.
    void Line()
    {
        StraightPlan(2000.0);
        Profile({"0,100", "2000,120"});
    }

    void Diagram(double start, double end, double zeroX, int band)
    {
        ASSERT_EQ(View().CheckCrossfallChanges(), 1) << Reported();
        EXPECT_EQ(View().DrawSuperelevationDiagram(kOrigin + start, kOrigin + end, zeroX, 0.0, 200.0,
                                                   24.0, band),
                  1);
    }

    // The stations (metres from K0+000) of a polyline's vertices.
    static std::vector<double> Metres(const CDrawView::CPolyLine& line)
    {
        std::vector<double> metres;
        for (int i = 0; i < line.m_arrY.GetSize(); ++i)
            metres.push_back(line.m_arrY[i] - kOrigin);
        return metres;
    }
};

TEST_F(SuperelevationTest, DiagramOfTheRowsInRange)
{
    Line();
    // -2 % to +4 % on the left over 100 m, linear; the right cell of the second row left empty.
    AddCrossfallRow(Row("100", "", {"-2"}, {"-2"}));
    AddCrossfallRow(Row("200", "", {"4"}, {""}));
    AddCrossfallRow(Row("300", "", {"4"}, {"-2"}));
    Diagram(100.0, 200.0, 10.0, 0);

    const auto zero = Lines("超高图中线");
    ASSERT_EQ(zero.size(), 1u);
    EXPECT_DOUBLE_EQ(zero[0]->m_ptStart.x, 10.0);
    EXPECT_DOUBLE_EQ(zero[0]->m_ptStart.y, kOrigin + 100.0);
    EXPECT_DOUBLE_EQ(zero[0]->m_ptEnd.y, kOrigin + 200.0);

    // Rows at exactly the start and the end are drawn; the one beyond is not.
    const auto ticks = Lines("横坡变化点");
    const auto marks = Marks("横坡变化点");
    ASSERT_EQ(ticks.size(), 2u);
    ASSERT_EQ(marks.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const double y = kOrigin + 100.0 * (i + 1);
        EXPECT_DOUBLE_EQ(ticks[i]->m_ptStart.x, 10.0 - 24.0);
        EXPECT_DOUBLE_EQ(ticks[i]->m_ptEnd.x, 10.0 + 24.0);
        EXPECT_DOUBLE_EQ(ticks[i]->m_ptStart.y, y);
        EXPECT_EQ(marks[i]->m_strText1, KText(100.0 * (i + 1)));
        EXPECT_TRUE(marks[i]->m_strText2.IsEmpty());
        EXPECT_EQ(marks[i]->m_nStyle, 1);
        EXPECT_EQ(marks[i]->m_dAngle, 0.0);
    }

    // Labels 3 units off the plotted value, away from the zero line: 2 % is 4 units.
    const auto left = TextsOnLayer("左超高");
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0]->m_strText, CString("-2%"));
    EXPECT_NEAR(left[0]->m_pt.x, 10.0 - 4.0 - 3.0, 1e-12);
    EXPECT_EQ(left[1]->m_strText, CString("4%"));
    EXPECT_NEAR(left[1]->m_pt.x, 10.0 + 8.0 + 3.0, 1e-12);
    EXPECT_EQ(left[1]->m_nAlign, 1);
    // The empty right cell of the later row: no label there.
    const auto right = TextsOnLayer("右超高");
    ASSERT_EQ(right.size(), 1u);
    EXPECT_DOUBLE_EQ(right[0]->m_pt.y, kOrigin + 100.0);

    // The left side changes: vertices every 2 m on the linear transition, each end written as the
    // end of one pair and the start of the next (here the end sample, pairing with itself).
    const auto leftLine = PolyLines("左超高");
    ASSERT_EQ(leftLine.size(), 1u);
    const std::vector<double> metres = Metres(*leftLine[0]);
    ASSERT_EQ(metres.size(), 1u + 49u + 1u + 2u);
    for (std::size_t i = 0; i < metres.size(); ++i) {
        SCOPED_TRACE(i);
        const double s = std::min(100.0 + 2.0 * i, 200.0);
        EXPECT_NEAR(metres[i], s, 1e-6);
        EXPECT_NEAR(leftLine[0]->m_arrX[i], 10.0 + 200.0 * (-0.02 + 0.06 * (s - 100.0) / 100.0),
                    1e-9);
    }
    // The right side keeps -2 % up to the row that types it: no steps between.
    const auto rightLine = PolyLines("右超高");
    ASSERT_EQ(rightLine.size(), 1u);
    EXPECT_EQ(Metres(*rightLine[0]), (std::vector<double>{100.0, 200.0, 200.0, 200.0}));
    EXPECT_EQ(Layer("左超高").m_nColor, 3);
    EXPECT_EQ(Layer("右超高").m_nColor, 1);
    EXPECT_EQ(Layer("右超高").m_nLineStyle, 1);
}

TEST_F(SuperelevationTest, DiagramWithoutRowsInRangeAndTheFirstRowAlwaysLabelled)
{
    Line();
    // An empty first cell shows the standard plate's crossfall.
    AddCrossfallRow(Row("100", "", {""}, {"-2"}));
    AddCrossfallRow(Row("200", "", {"4"}, {"-2"}));
    Diagram(500.0, 800.0, 0.0, 0);
    EXPECT_TRUE(Lines("横坡变化点").empty());
    EXPECT_TRUE(Marks("横坡变化点").empty());
    for (const char* layer : {"左超高", "右超高"}) {
        SCOPED_TRACE(layer);
        const auto line = PolyLines(layer);
        ASSERT_EQ(line.size(), 1u);
        EXPECT_EQ(Metres(*line[0]), (std::vector<double>{500.0, 800.0}));
    }

    Drawing().NewDrawing(16);
    Diagram(0.0, 150.0, 0.0, 0);
    const auto left = TextsOnLayer("左超高");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->m_strText, CString("-2%"));
}

TEST_F(SuperelevationTest, TrackLineWritesMetresAndFollowsTheImprovementCircles)
{
    StraightPlan(2000.0);
    Profile({"0,100", "2000,120"});
    SetPlates(6);
    CPmZdView::CLkHpData first = Row("100", "", {"0"}, {"0"});
    CPmZdView::CLkHpData second = Row("300", "", {"0.1"}, {"0"});
    second.m_strCircleImprovement = "40";
    CPmZdView::CLkHpData third = Row("600", "", {"0.05"}, {"0"});
    third.m_strCircleImprovement = "1";
    for (const auto& row : {first, second, third})
        AddCrossfallRow(row);
    Diagram(0.0, 700.0, 0.0, 0);

    const auto left = TextsOnLayer("左超高");
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(left[0]->m_strText, CString("0"));
    EXPECT_EQ(left[1]->m_strText, CString("0.1"));
    // 0.1 m of rail lies 20 units from the zero line.
    EXPECT_NEAR(left[1]->m_pt.x, 20.0 + 3.0, 1e-12);
    EXPECT_EQ(left[2]->m_strText, CString("0.05"));

    // A stroke per labelled side of a row with an improvement text, also of length 1.
    const auto strokes = Lines("圆改善");
    ASSERT_EQ(strokes.size(), 4u);
    EXPECT_NEAR(strokes[0]->m_ptStart.x, 20.0, 1e-12);
    EXPECT_DOUBLE_EQ(strokes[0]->m_ptStart.y, kOrigin + 299.0);
    EXPECT_DOUBLE_EQ(strokes[0]->m_ptEnd.y, kOrigin + 301.0);
    EXPECT_NEAR(strokes[2]->m_ptStart.x, 10.0, 1e-12);

    // The 40 m circle adds samples 20 m either side; the 1 m one adds none.
    const auto line = PolyLines("左超高");
    ASSERT_EQ(line.size(), 1u);
    const std::vector<double> metres = Metres(*line[0]);
    for (double s : {280.0, 300.0, 320.0}) {
        SCOPED_TRACE(s);
        EXPECT_NE(std::find_if(metres.begin(), metres.end(),
                               [&](double m) { return std::fabs(m - s) < 1e-6; }),
                  metres.end());
    }
    for (double s : {599.5, 600.5})
        EXPECT_EQ(std::find_if(metres.begin(), metres.end(),
                               [&](double m) { return std::fabs(m - s) < 1e-6; }),
                  metres.end())
            << s;
}

TEST_F(SuperelevationTest, BandModeDropsTheKilometreAndLabelsOnThePoint)
{
    Line();
    AddCrossfallRow(Row("1234.5", "", {"-2"}, {"3"}));
    Diagram(1000.0, 1500.0, 50.0, 1);
    const auto marks = Marks("横坡变化点");
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0]->m_strText1, CString("+234.500"));
    const auto left = TextsOnLayer("超高图左线");
    const auto right = TextsOnLayer("超高图右线");
    ASSERT_EQ(left.size(), 1u);
    ASSERT_EQ(right.size(), 1u);
    EXPECT_NEAR(left[0]->m_pt.x, 50.0 - 4.0, 1e-12);
    EXPECT_NEAR(right[0]->m_pt.x, 50.0 + 6.0, 1e-12);
    EXPECT_EQ(Layer("超高图左线").m_nColor, 7);
    EXPECT_EQ(Layer("超高图右线").m_nLineStyle, 1);
    EXPECT_EQ(PolyLines("超高图左线").size(), 1u);
    EXPECT_TRUE(PolyLines("左超高").empty());
}

TEST_F(SuperelevationTest, DrawingWithThePlanSchematic)
{
    // Elements whose main points and labels are known: a straight, a left curve with its
    // spirals (A = sqrt(200 x 50) = 100), a straight of 1 cm and a right spiral
    // (A = sqrt(300 x 50)).
    AddElement('Z', 100.0);
    AddElement('H', 50.0, 0.0, -1, 0.0, 200.0);
    AddElement('Y', 100.0, 200.0, -1);
    AddElement('H', 50.0, 200.0, -1, 0.0, 0.0);
    AddElement('Z', 0.01);
    AddElement('H', 50.0, 0.0, 1, 0.0, 300.0);
    ClosePlan();
    Profile({"0,100", "350,110"});
    AddCrossfallRow(Row("50", "", {"-2"}, {"-2"}));
    AddCrossfallRow(Row("150", "", {"4"}, {"-4"}));
    View().DrawSuperelevation();
    EXPECT_EQ(Drawing().m_nDrawingKind, 16);
    ASSERT_TRUE(Reported().IsEmpty()) << Reported();

    // The diagram starts with the plan, before the first row.
    const auto zero = Lines("超高图中线");
    ASSERT_EQ(zero.size(), 1u);
    EXPECT_DOUBLE_EQ(zero[0]->m_ptStart.y, kOrigin);
    EXPECT_NEAR(zero[0]->m_ptEnd.y, kOrigin + 350.01, 1e-9);
    const auto title = TextsOnLayer("超高图");
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0]->m_strText, CString("超高渐变图"));
    EXPECT_DOUBLE_EQ(title[0]->m_pt.y, kOrigin - 10.0);
    EXPECT_GE(LayerIndex("超高图左行车道"), 0);
    EXPECT_EQ(Layer("超高图右行车道").m_nColor, 1);
    const auto left = TextsOnLayer("左超高");
    ASSERT_EQ(left.size(), 2u);
    EXPECT_NEAR(left[0]->m_pt.x, -4.0 - 3.0, 1e-12);

    const double xs = -60.0;
    const auto axis = Lines("平面图");
    ASSERT_EQ(axis.size(), 1u);
    EXPECT_DOUBLE_EQ(axis[0]->m_ptStart.x, xs);
    const auto ticks = Lines("平面主点");
    const auto marks = Marks("平面主点");
    ASSERT_EQ(marks.size(), 7u);
    ASSERT_EQ(ticks.size(), 7u);
    EXPECT_DOUBLE_EQ(ticks[0]->m_ptStart.x, xs - 24.0);
    const double starts[] = {0.0, 100.0, 150.0, 250.0, 300.0, 300.01, 350.01};
    const char* names[] = {"QD", "ZH", "HY", "YH", "HZ", "ZH", "ZD"};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(marks[i]->m_strText1, CString(names[i]) + " " + View().FormatStation(kOrigin + starts[i]));
        EXPECT_NEAR(marks[i]->m_pt.y, kOrigin + starts[i], 1e-9);
    }

    // The 1 cm straight gets no label; the left spiral has no blank before "A=".
    const auto labels = TextsOnLayer("平面线型");
    const char* expected[] = {"直线 L=100.000", "缓左转A=100.000 L=50.000",
                              "圆左转R=200.000 L=100.000", "缓左转A=100.000 L=50.000",
                              "缓右转 A=122.474 L=50.000"};
    ASSERT_EQ(labels.size(), std::size(expected));
    for (std::size_t i = 0; i < labels.size(); ++i)
        EXPECT_EQ(labels[i]->m_strText, CString(expected[i])) << i;
    EXPECT_DOUBLE_EQ(labels[0]->m_pt.x, xs - 15.0);
    EXPECT_NEAR(labels[2]->m_pt.y, kOrigin + 200.0, 1e-9);
    EXPECT_EQ(labels[2]->m_nAlign, 3);
}

TEST_F(SuperelevationTest, TrackLineDrawingIsWider)
{
    Line();
    SetPlates(6);
    AddCrossfallRow(Row("100", "", {"0.1"}, {"0"}));
    View().DrawSuperelevation();
    ASSERT_TRUE(Reported().IsEmpty()) << Reported();
    const auto axis = Lines("平面图");
    ASSERT_EQ(axis.size(), 1u);
    EXPECT_DOUBLE_EQ(axis[0]->m_ptStart.x, -100.0);
    const auto ticks = Lines("横坡变化点");
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_DOUBLE_EQ(ticks[0]->m_ptEnd.x, 40.0);
    // A single element before the terminal one: "QD" and "ZD".
    const auto marks = Marks("平面主点");
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0]->m_strText1.Left(2), CString("QD"));
}

TEST_F(SuperelevationTest, EmptyDrawingWhenThereIsNothingToDraw)
{
    // No crossfall rows.
    Line();
    Drawing().NewDrawing(10);
    Drawing().AddLine("旧", 0, 0, 1, 1);
    View().DrawSuperelevation();
    EXPECT_EQ(Drawing().m_nDrawingKind, 16);
    EXPECT_EQ(EntityCount(), 0);

    // Rows the check refuses: its report, and still the empty drawing.
    AddCrossfallRow(Row("300", "", {"-2"}, {"-2"}));
    AddCrossfallRow(Row("200", "", {"-2"}, {"-2"}));
    View().DrawSuperelevation();
    EXPECT_EQ(Reported().Find("横坡变化数据第2变化点"), 0) << Reported();
    EXPECT_EQ(EntityCount(), 0);
}

TEST_F(SuperelevationTest, EmptyDrawingWithoutAPlan)
{
    // Checked rows, as no reader leaves them, over a plan not computed.
    View().m_arrHpData.Add(Row("100", "", {"-2"}, {"-2"}));
    View().m_bCrossfallsDone = 1;
    View().DrawSuperelevation();
    EXPECT_EQ(Drawing().m_nDrawingKind, 16);
    EXPECT_EQ(EntityCount(), 0);
}

} // namespace
