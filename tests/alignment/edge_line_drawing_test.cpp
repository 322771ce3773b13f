// Edge lines drawn as polylines, alone and on the plan sheet: every vertex measured back onto the
// centre line by the point projection, the sampling step, and what is drawn when nothing can be.

#include "cross_section_fixture.h"

#include "geometry/plane_geometry.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

class EdgeLineDrawingTest : public CrossSectionTest {
protected:
    // Straight of 100 m, clothoid of 80 m into an arc of radius 300 m and 150 m, all to the
    // right, with per-plate edge lines.
    void CurvedPlan()
    {
        AddElement('Z', 100.0);
        AddElement('H', 80.0, 0.0, 1, 0.0, kRadius);
        AddElement('Y', 150.0, kRadius, 1);
        ClosePlan();
        SetPlates(1, 1);
    }

    CDlBx& RightLine(const char* rows)
    {
        CPmZdView& v = View();
        v.m_arrDlBxRight.SetSize(v.m_BzhHdm.m_arrRight.GetSize());
        CDlBx& line = v.m_arrDlBxRight[0];
        line.SetSideElementReference(&v, 0, 0);
        line.m_strInput = rows;
        line.Reset();
        return line;
    }

    // Station (metres from K0+000) and offset of a point, by the projection onto the line.
    void Measure(double x, double y, double* metres, double* offset)
    {
        double station = 0.0;
        ASSERT_TRUE(View().PointToStationOffset(x, y, &station, offset)) << x << ", " << y;
        *metres = station - kOrigin;
    }

    // The vertices lie at the stations (metres) and the offset, within a millimetre.
    void ExpectVerticesAt(const CDrawView::CPolyLine& polyline, const std::vector<double>& stations,
                          double offset)
    {
        ASSERT_EQ(polyline.m_arrX.GetSize(), static_cast<int>(stations.size()));
        for (int i = 0; i < polyline.m_arrX.GetSize(); ++i) {
            SCOPED_TRACE(i);
            double metres = 0.0;
            double measured = 0.0;
            Measure(polyline.m_arrX[i], polyline.m_arrY[i], &metres, &measured);
            EXPECT_NEAR(measured, offset, 0.001);
            EXPECT_NEAR(metres, stations[i], 0.001);
        }
    }

    const CDrawView::CPolyLine& OnlyPolyline() const
    {
        EXPECT_EQ(m_draw1.m_arrPolyLines.GetSize(), 1);
        return m_draw1.m_arrPolyLines[0];
    }

    static constexpr double kRadius = 300.0;
};

TEST_F(EdgeLineDrawingTest, ConstantEdgeMeasuredBackAlongStraightClothoidAndArc)
{
    CurvedPlan();
    View().m_bAutoStep = 1;
    View().m_dEdgeLineStep = 5.0;  // not used with the automatic step
    CDlBx& line = RightLine("0,7.5,,,,");
    ASSERT_EQ(line.DrawEdgeLine(m_draw1), 1);
    const CDrawView::CPolyLine& polyline = OnlyPolyline();
    EXPECT_EQ(m_draw1.m_arrLayers[polyline.m_nLayer].m_strName, CString("右行车道"));

    // The straight's two ends, the clothoid every metre from 101 to 178 and its end, where the
    // arc's one segment starts, and the end of the line.
    std::vector<double> stations{0.0, 100.0};
    for (int s = 101; s <= 178; ++s)
        stations.push_back(s);
    stations.push_back(180.0);
    stations.push_back(330.0);
    ExpectVerticesAt(polyline, stations, 7.5);
    for (int i = 0; i < polyline.m_arrX.GetSize(); ++i) {
        if (i != polyline.m_arrX.GetSize() - 2) {
            EXPECT_EQ(polyline.m_arrBulge[i], 0.0) << i;
        }
    }

    // The arc's segment: its bulge turns right through the plan arc's angle, and the middle of
    // the arc it describes lies 7.5 m off the centre line as well.
    const int a = polyline.m_arrX.GetSize() - 2;
    const double bulge = polyline.m_arrBulge[a];
    EXPECT_LT(bulge, 0.0);
    EXPECT_NEAR(4.0 * std::atan(-bulge), 150.0 / kRadius, 1e-9);
    double chordAzimuth = 0.0;
    double chord = 0.0;
    InverseAzimuth(polyline.m_arrX[a], polyline.m_arrY[a], polyline.m_arrX[a + 1],
                   polyline.m_arrY[a + 1], &chordAzimuth, &chord);
    double mx = 0.0;
    double my = 0.0;
    PolarPoint((polyline.m_arrX[a] + polyline.m_arrX[a + 1]) / 2.0,
               (polyline.m_arrY[a] + polyline.m_arrY[a + 1]) / 2.0, chordAzimuth + kHalfPi,
               bulge * chord / 2.0, &mx, &my);
    double metres = 0.0;
    double offset = 0.0;
    Measure(mx, my, &metres, &offset);
    EXPECT_NEAR(offset, 7.5, 0.001);
    EXPECT_NEAR(metres, 255.0, 0.001);
}

TEST_F(EdgeLineDrawingTest, TransitionsAreSampledAtTheStep)
{
    StraightPlan();
    SetPlates(1, 1);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        int automatic;
        double setting;
        double step;  // expected
    };
    const Case cases[] = {
        {1, 5.0, 1.0},  // the automatic step whatever the setting says
        {0, 5.0, 5.0},
        {0, 2.5, 2.5},
        // A step that is no positive number never ended the sampling.
        {0, 0.0, 1.0},
        {0, -2.0, 1.0},
        {0, nan, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        m_draw1.ClearDrawing();
        View().m_bAutoStep = c.automatic;
        View().m_dEdgeLineStep = c.setting;
        // Widening from 3.5 to 5.0 between 1000 and 1040.
        CDlBx& line = RightLine("1000,3.5,,,,|1040,5.0,,,,");
        ASSERT_EQ(line.DrawEdgeLine(m_draw1), 1);
        const CDrawView::CPolyLine& polyline = OnlyPolyline();
        // Line start, the change point at 1000, samples before 1040 - step, 1040, line end.
        const int samples = static_cast<int>(std::ceil((40.0 - c.step) / c.step)) - 1;
        ASSERT_EQ(polyline.m_arrX.GetSize(), 4 + samples);
        for (int j = 1; j <= samples; ++j) {
            const double metres = 1000.0 + j * c.step;
            EXPECT_NEAR(polyline.m_arrX[1 + j], metres, 1e-9);
            EXPECT_NEAR(polyline.m_arrY[1 + j], 3.5 + 1.5 * (metres - 1000.0) / 40.0, 1e-9);
        }
    }
}

TEST_F(EdgeLineDrawingTest, NothingIsAddedWhenThereIsNothingToDraw)
{
    StraightPlan();
    SetPlates(1, 1);
    // A fault of the rows is shown instead of the drawing.
    CDlBx& faulty = RightLine("1000,,,,,");
    EXPECT_EQ(faulty.DrawEdgeLine(m_draw1), 0);
    EXPECT_EQ(Reported(), CString("右行车道 第1行数据有误：该行应输入变化点的桩号偏距或者输入坐标。"));
    EXPECT_EQ(m_draw1.m_arrPolyLines.GetSize(), 0);

    // Built while the plan had its straight; the plan has lost it since.
    CDlBx& line = RightLine("1000,3.5,,,,");
    ASSERT_EQ(line.BuildElements(), CString());
    View().m_arrPmElement.RemoveAt(0);
    EXPECT_EQ(line.DrawEdgeLine(m_draw1), 0);
    EXPECT_EQ(m_draw1.m_arrPolyLines.GetSize(), 0) << "no empty polyline";
}

TEST_F(EdgeLineDrawingTest, PlanSheetFollowsThePlan)
{
    CurvedPlan();
    View().m_bAutoStep = 0;
    View().m_dClothoidStep = 10.0;

    // The sheet starts a plan drawing: the edge of every shown plate, then the centre line.
    View().m_BzhHdm.m_arrLeft[2].m_bShown = 0;
    CPmZdView& v = View();
    v.m_arrDlBxLeft.SetSize(v.m_BzhHdm.m_arrLeft.GetSize());
    v.m_arrDlBxRight.SetSize(v.m_BzhHdm.m_arrRight.GetSize());
    for (int i = 0; i < v.m_arrDlBxLeft.GetSize(); ++i)
        v.m_arrDlBxLeft[i].SetSideElementReference(&v, 1, i);
    for (int i = 0; i < v.m_arrDlBxRight.GetSize(); ++i)
        v.m_arrDlBxRight[i].SetSideElementReference(&v, 0, i);
    EXPECT_TRUE(v.DrawPlanSheet(0));
    EXPECT_EQ(m_draw1.m_nDrawingKind, 10);
    std::vector<CString> layers;
    for (const CDrawView::CPolyLine& polyline : m_draw1.m_arrPolyLines)
        layers.push_back(m_draw1.m_arrLayers[polyline.m_nLayer].m_strName);
    const std::vector<CString> expected{"左行车道", "左硬路肩", "右行车道", "右硬路肩", "右土路肩",
                                        "道路中线"};
    EXPECT_EQ(layers, expected);
    // The centre line's clothoid, chorded every 10 m from its start to its end.
    const CDrawView::CPolyLine& centre = m_draw1.m_arrPolyLines[5];
    ExpectVerticesAt(centre, {100, 110, 120, 130, 140, 150, 160, 170, 180}, 0.0);
    // Each plate edge at its plate's outer edge.
    const CDrawView::CPolyLine& outer = m_draw1.m_arrPolyLines[4];
    double metres = 0.0;
    double offset = 0.0;
    Measure(outer.m_arrX[40], outer.m_arrY[40], &metres, &offset);
    EXPECT_NEAR(offset, v.m_BzhHdm.m_arrRight[2].m_dOffset, 0.001);

    // Without a plan the computation's new drawing stays empty.
    v.m_arrPmElement.RemoveAll();
    v.m_nPlanDataType = 1;
    v.m_bPlanDone = 0;
    v.m_bWholeLineDone = 0;
    EXPECT_FALSE(v.DrawPlanSheet(0));
    EXPECT_EQ(m_draw1.m_arrPolyLines.GetSize(), 0);
}

} // namespace
