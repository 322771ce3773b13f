// The lane-width drawing and the single edge line: stretches between the width table's stations,
// the carriageway's change layers, the sampling steps measured back onto the centre line by the
// point projection, and what is drawn when the rows or the requested edge line are wrong.

#include "../alignment/cross_section_fixture.h"
#include "result_reading.h"

#include <cmath>
#include <vector>

namespace {

class LaneWidthDrawingTest : public ResultReading<CrossSectionTest> {
protected:
    void SetUp() override
    {
        ResultReading<CrossSectionTest>::SetUp();
        // Carriageway 7.5 and sidewalk 5.0 a side.
        SetPlates(2);
    }

    // The left carriageway's width from the stations on (metres from K0+000).
    void LeftWidths(std::initializer_list<std::pair<const char*, const char*>> rows)
    {
        for (const auto& [station, width] : rows)
            AddWidthRow(Row(station, "", {width}, {}));
    }

    // Metres from K0+000 of a vertex, and its offset, by the projection onto the line.
    void Measure(double x, double y, double* metres, double* offset)
    {
        double station = 0.0;
        ASSERT_TRUE(View().PointToStationOffset(x, y, &station, offset)) << x << ", " << y;
        *metres = station - kOrigin;
    }

    // The vertices lie at a, a + step, ... and at the stretch's end b, the offset away unless
    // it is NaN.
    void ExpectSampled(const CDrawView::CPolyLine& polyline, double a, double b, double step,
                       int count, double offset = std::nan(""))
    {
        ASSERT_EQ(polyline.m_arrX.GetSize(), count);
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE(i);
            double metres = 0.0;
            double measured = 0.0;
            Measure(polyline.m_arrX[i], polyline.m_arrY[i], &metres, &measured);
            // The projection takes a point 1e-5 before an element's end for its end.
            EXPECT_NEAR(metres, i + 1 < count ? a + i * step : b, 2e-5);
            if (!std::isnan(offset)) {
                EXPECT_NEAR(measured, offset, 1e-6);
            }
        }
    }
};

TEST_F(LaneWidthDrawingTest, StretchesAndChangeLayersByTheWidthRows)
{
    const struct {
        const char* why;
        std::initializer_list<std::pair<const char*, const char*>> rows;
        bool leftWithoutCarriageway;
        std::size_t unchanged;  // left carriageway polylines on the plate's own layer
        std::size_t changed;    // on "左车道宽度变化段"
    } cases[] = {
        // The row at the second element's start splits nothing; K0+150 splits the element.
        {"a widening inside an element", {{"100", "7.5"}, {"150", "9.5"}}, false, 2, 1},
        {"0.0001 is no change", {{"100", "7.5"}, {"150", "7.5001"}}, false, 3, 0},
        {"a side without carriageway", {{"100", "7.5"}, {"150", "9.5"}}, true, 3, 0},
        {"no rows", {}, false, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        View().m_arrPmElement.RemoveAll();
        AddElement('Z', 100.0);
        AddElement('Z', 100.0);
        ClosePlan();
        SetPlates(2);
        if (c.leftWithoutCarriageway) {
            View().m_BzhHdm.m_arrLeft[0].m_strKind = "硬路肩";
            ASSERT_EQ(View().m_BzhHdm.CheckPlates(), 1);
        }
        View().m_arrLkData.RemoveAll();
        LeftWidths(c.rows);
        View().DrawLaneWidthChanges();
        ASSERT_EQ(Reported(), CString());
        EXPECT_EQ(Drawing().m_nDrawingKind, 10);
        EXPECT_EQ(PolyLines("左车行道").size(), c.unchanged);
        EXPECT_EQ(PolyLines("左车道宽度变化段").size(), c.changed);
        EXPECT_TRUE(PolyLines("右车道宽度变化段").empty());
        EXPECT_EQ(PolyLines("右车行道").size(), c.rows.size() == 0 ? 2u : 3u);
        EXPECT_EQ(PolyLines("左人行道").size(), PolyLines("右人行道").size());
        EXPECT_FALSE(Lines("平面道路中线").empty());
    }
    // The change layers are red and dashed.
    EXPECT_EQ(Layer("左车道宽度变化段").m_nColor, 1);
    EXPECT_EQ(Layer("右车道宽度变化段").m_nLineStyle, 16);
}

TEST_F(LaneWidthDrawingTest, StepsByCurveAndChange)
{
    // A straight of 20 m, an arc of 20 m, and a straight of 60 m on which the left carriageway
    // widens from K0+040 to K0+060. Every stretch ends 1e-5 short of the next element.
    const double end = 1e-5;
    const struct {
        double radius;
        int automatic;
        double stored;
        double arcStep;
        int arcVertices;
        double changeStep;
        int changeVertices;
    } cases[] = {
        // 0.1 sqrt(400) = 2; points while t < b - 0.5.
        {400.0, 1, 5.0, 2.0, 11, 0.5, 40},
        // 0.1 sqrt(50) < 1: the least step.
        {50.0, 1, 5.0, 1.0, 21, 0.5, 40},
        {400.0, 0, 5.0, 5.0, 5, 5.0, 5},
        // A stored step of no length would never end: a metre.
        {400.0, 0, 0.0, 1.0, 21, 1.0, 21},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.radius << " " << c.automatic << " " << c.stored);
        View().m_arrPmElement.RemoveAll();
        AddElement('Z', 20.0);
        AddElement('Y', 20.0, c.radius, 1);
        AddElement('Z', 60.0);
        ClosePlan();
        View().m_arrLkData.RemoveAll();
        LeftWidths({{"40", "7.5"}, {"60", "9.5"}});
        View().m_bAutoStep = c.automatic;
        View().m_dEdgeLineStep = c.stored;
        View().DrawLaneWidthChanges();

        // The right side is the same throughout: one polyline per stretch.
        const auto right = PolyLines("右车行道");
        ASSERT_EQ(right.size(), 4u);
        ExpectSampled(*right[0], 0.0, 20.0 - end, 0.0, 2, 7.5);
        ExpectSampled(*right[1], 20.0, 40.0 - end, c.arcStep, c.arcVertices, 7.5);
        // The stretch where the left side changes is followed on both sides.
        ExpectSampled(*right[2], 40.0, 60.0, c.changeStep, c.changeVertices, 7.5);
        ExpectSampled(*right[3], 60.0, 100.0 - end, 0.0, 2, 7.5);
        const auto changed = PolyLines("左车道宽度变化段");
        ASSERT_EQ(changed.size(), 1u);
        ExpectSampled(*changed[0], 40.0, 60.0, c.changeStep, c.changeVertices);
        double metres = 0.0;
        double offset = 0.0;
        Measure(changed[0]->m_arrX[0], changed[0]->m_arrY[0], &metres, &offset);
        EXPECT_NEAR(offset, -7.5, 1e-6);
        Measure(changed[0]->m_arrX[c.changeVertices - 1],
                changed[0]->m_arrY[c.changeVertices - 1], &metres, &offset);
        EXPECT_NEAR(offset, -9.5, 1e-6);
    }
}

TEST_F(LaneWidthDrawingTest, FailingWidthCheckStartsNoDrawing)
{
    StraightPlan(200.0);
    LeftWidths({{"100", "7.5"}, {"90", "9.5"}});
    Drawing().NewDrawing(17);
    View().DrawLaneWidthChanges();
    EXPECT_EQ(Drawing().m_nDrawingKind, 17);
    EXPECT_EQ(EntityCount(), 0);
    EXPECT_NE(Reported().Find("路宽变化数据第2变化点处发现错误"), -1) << Reported();
}

class EdgeLinesDrawingTest : public ResultReading<CrossSectionTest> {
protected:
    // A straight of 200 m whose three right plates have edge lines typed as rows.
    void SetUp() override
    {
        ResultReading<CrossSectionTest>::SetUp();
        StraightPlan(200.0);
        SetPlates(1, 1);
        CPmZdView& v = View();
        v.m_arrDlBxRight.SetSize(v.m_BzhHdm.m_arrRight.GetSize());
        for (int i = 0; i < v.m_arrDlBxRight.GetSize(); ++i) {
            v.m_arrDlBxRight[i].SetSideElementReference(&v, 0, i);
            v.m_arrDlBxRight[i].m_strInput = "0,7.5,,,,";
        }
    }
};

TEST_F(EdgeLinesDrawingTest, RequestedEdgeLineOverTheCentreLine)
{
    View().DrawCenterLine(-1, FALSE);
    const int centreEntities = EntityCount();
    ASSERT_GT(centreEntities, 0);
    View().DrawEdgeLines(0, 0);
    EXPECT_EQ(Drawing().m_nDrawingKind, 10);
    EXPECT_EQ(EntityCount(), centreEntities + 1);
    const auto edge = PolyLines("右行车道");
    ASSERT_EQ(edge.size(), 1u);
    EXPECT_NEAR(edge[0]->m_arrY[0], 7.5, 1e-9);
    EXPECT_NEAR(edge[0]->m_arrX[edge[0]->m_arrX.GetSize() - 1], 200.0, 1e-9);
    EXPECT_EQ(Reported(), CString());
}

TEST_F(EdgeLinesDrawingTest, FaultyRowsOrAStaleNumberDrawTheCentreLineOnly)
{
    View().DrawCenterLine(-1, FALSE);
    const int centreEntities = EntityCount();
    ASSERT_GT(centreEntities, 0);

    CDlBx& line = View().m_arrDlBxRight[1];
    line.m_strInput = "0,,,,,";
    View().DrawEdgeLines(0, 1);
    const CString fault = line.BuildElements();
    ASSERT_FALSE(fault.IsEmpty());
    EXPECT_EQ(Reported(), fault);
    EXPECT_EQ(EntityCount(), centreEntities);

    // A data kind kept from before plates were removed.
    Drawing().SetNoDrawingText("");
    View().DrawEdgeLines(0, 9);
    EXPECT_EQ(Drawing().m_nDrawingKind, 10);
    EXPECT_EQ(EntityCount(), centreEntities);
    EXPECT_EQ(Reported(), CString());
}

} // namespace
