// Edge lines taken from a CAD polyline: the change points measured onto the centre line, the
// messages of vertices that cannot be taken, the simplification into few rows, and a polyline
// that comes back vertex for vertex when its rows are drawn again.

#include "cross_section_fixture.h"

#include "geometry/plane_geometry.h"
#include "model/cad_pt.h"

#include <cmath>
#include <vector>

namespace {

class EdgeLineImportTest : public CrossSectionTest {
protected:
    struct Vertex {
        double x;  // north, as the model's x
        double y;  // east
        double bulge;
    };

    CDlBx& RightLine()
    {
        CPmZdView& v = View();
        v.m_arrDlBxRight.SetSize(v.m_BzhHdm.m_arrRight.GetSize());
        CDlBx& line = v.m_arrDlBxRight[0];
        line.SetSideElementReference(&v, 0, 0);
        return line;
    }

    // The vertices as CAD hands them: its x is east, its y north.
    static CArray<CCadPt> Polyline(const std::vector<Vertex>& vertices)
    {
        CArray<CCadPt> polyline;
        for (const Vertex& v : vertices)
            AddCadPt(polyline, v.y, v.x, CCadPt::kUnsetZ, v.bulge, CString());
        return polyline;
    }

    // Vertices at stations (metres) and offsets, on the plan as evaluated.
    std::vector<Vertex> Along(const std::vector<std::pair<double, double>>& stationOffsets)
    {
        std::vector<Vertex> vertices;
        for (const auto& [metres, offset] : stationOffsets) {
            CZh zh;
            zh.station = kOrigin + metres;
            EXPECT_EQ(View().EvaluatePlan(zh, false), 1);
            Vertex v{0.0, 0.0, 0.0};
            PolarPoint(zh.x, zh.y, zh.azimuth + kHalfPi, offset, &v.x, &v.y);
            vertices.push_back(v);
        }
        return vertices;
    }

    static CString Row(double x, double y, const char* kind)
    {
        CString row;
        row.Format(",,%.4f,%.4f,%s", x, y, kind);
        return row;
    }

    // Straight of 100 m, then an arc of radius 500 m and 300 m turning right.
    void ArcPlan()
    {
        AddElement('Z', 100.0);
        AddElement('Y', 300.0, 500.0, 1);
        AddElement('Z', 100.0);
        ClosePlan();
    }
};

TEST_F(EdgeLineImportTest, VerticesThatCannotBeTakenLeaveTheRows)
{
    StraightPlan();
    CDlBx& line = RightLine();
    line.m_strInput = "1000,3.5,,,,";

    // Drawn against the direction of the riro.
    EXPECT_EQ(line.ImportPolyline(Polyline({{200.0, 3.0, 0.0}, {100.25, 3.0, 0.0}})),
              CString("右行车道 数据有误：坐标X=100.25 Y=3 对应里程(K0+100.250）不应小于上一点里程"
                      "(K0+200.000)。边线是从起点到终点的一条多段线，如顺序反了，请在CAD的多段线"
                      "修改中反转顺序后再导入。边线也不应出现来回的折线，并且不可相互交叉。"));
    EXPECT_EQ(line.m_strInput, CString("1000,3.5,,,,"));
    EXPECT_EQ(line.m_arrElements.GetSize(), 0);
    EXPECT_EQ(line.m_bBuilt, 0);

    // Up to 10 m back is taken.
    EXPECT_EQ(line.ImportPolyline(Polyline({{200.0, 3.0, 0.0}, {191.0, 3.0, 0.0}})), CString());

    line.m_strInput = "1000,3.5,,,,";
    EXPECT_EQ(line.ImportPolyline(Polyline({{10.0, 3.0, 0.0}, {-500.123456789, 3.25, 0.0}})),
              CString("右行车道 数据有误：坐标X=-500.12345679 Y=3.25 无法查询到对应的桩号。"
                      "可能超出平面设计线范围，或者位于折线外侧无法计算。"));
    EXPECT_EQ(line.m_strInput, CString("1000,3.5,,,,"));

    // Nothing picked: the rows stay.
    EXPECT_EQ(line.ImportPolyline(CArray<CCadPt>()), CString());
    EXPECT_EQ(line.m_strInput, CString("1000,3.5,,,,"));
}

TEST_F(EdgeLineImportTest, BulgesGiveArcRowsAndDuplicatesOneChangePoint)
{
    StraightPlan();
    CDlBx& line = RightLine();
    struct Case {
        std::vector<Vertex> vertices;
        CString rows;
    };
    const double longer = 10.0 / std::sin(2.0 * std::atan(2.0));  // chord 20, bulge 2
    CString major;
    major.Format("%.4f", -longer);
    const Case cases[] = {
        // A half circle: the radius is half the chord; a positive bulge turns left.
        {{{100.0, 3.0, 1.0}, {120.0, 3.0, 0.0}},
         Row(100, 3, "圆左转,10.0000") + "|" + Row(120, 3, "直线,")},
        {{{100.0, 3.0, -2.0}, {120.0, 3.0, 0.0}},
         Row(100, 3, "圆右转,") + major + "|" + Row(120, 3, "直线,")},
        // Too small to be an arc.
        {{{100.0, 3.0, 0.5}, {100.1, 3.0, 0.0}, {130.0, 4.0, 0.0}},
         Row(100, 3, "直线,") + "|" + Row(100.1, 3, "直线,") + "|" + Row(130, 4, "直线,")},
        {{{100.0, 3.0, 0.0}, {100.0, 3.0, 0.0}, {130.0, 4.0, 0.0}},
         Row(100, 3, "直线,") + "|" + Row(130, 4, "直线,")},
        // The bulge of the last vertex leads nowhere.
        {{{100.0, 3.0, 0.0}, {130.0, 4.0, 0.7}}, Row(100, 3, "直线,") + "|" + Row(130, 4, "直线,")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows.str());
        EXPECT_EQ(line.ImportPolyline(Polyline(c.vertices)), CString());
        EXPECT_EQ(line.m_strInput, c.rows);
        EXPECT_EQ(line.m_bBuilt, 0);
    }
}

TEST_F(EdgeLineImportTest, StraightsAlongAPlanArcBecomeOneArcOfTheParallelRadius)
{
    ArcPlan();
    CDlBx& line = RightLine();
    struct Case {
        double offset;
        const char* kind;  // with the parallel radius
    };
    const Case cases[] = {{3.5, "圆右转,496.5000"}, {-3.5, "圆右转,503.5000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        std::vector<std::pair<double, double>> points;
        for (int k = 0; k <= 40; ++k)
            points.emplace_back(100.0 + 5.0 * k, c.offset);
        const std::vector<Vertex> vertices = Along(points);
        EXPECT_EQ(line.ImportPolyline(Polyline(vertices)), CString());
        EXPECT_EQ(line.m_strInput, Row(vertices[0].x, vertices[0].y, c.kind) + "|" +
                                       Row(vertices[40].x, vertices[40].y, "直线,"));
    }

    // Five segments are too few.
    std::vector<std::pair<double, double>> five;
    for (int k = 0; k <= 5; ++k)
        five.emplace_back(100.0 + 5.0 * k, 3.5);
    EXPECT_EQ(line.ImportPolyline(Polyline(Along(five))), CString());
    CStringArray rows;
    SplitString(line.m_strInput, rows, '|');
    EXPECT_EQ(rows.GetSize(), 6);
}

TEST_F(EdgeLineImportTest, EvenWideningBecomesOneLinearRowAndCollinearStraightsOneStraight)
{
    std::vector<std::pair<double, double>> points;
    for (int k = 0; k <= 12; ++k)
        points.emplace_back(120.0 + 10.0 * k, 3.5 + 0.125 * k);

    ArcPlan();
    CDlBx& line = RightLine();
    std::vector<Vertex> vertices = Along(points);
    EXPECT_EQ(line.ImportPolyline(Polyline(vertices)), CString());
    EXPECT_EQ(line.m_strInput, Row(vertices[0].x, vertices[0].y, "线性,") + "|" +
                                   Row(vertices[12].x, vertices[12].y, "直线,"));

    View().m_arrPmElement.RemoveAll();
    StraightPlan();
    vertices = Along(points);
    EXPECT_EQ(line.ImportPolyline(Polyline(vertices)), CString());
    EXPECT_EQ(line.m_strInput, Row(vertices[0].x, vertices[0].y, "直线,") + "|" +
                                   Row(vertices[12].x, vertices[12].y, "直线,"));
}

// The passes on change points as an import leaves them: straights with their direction to the
// next point.
TEST_F(EdgeLineImportTest, RunsThatMustStayAsTheyAre)
{
    AddElement('Z', 100.0);
    AddElement('Y', 200.0, 20.0, 1);  // a tight right bend
    ClosePlan();
    CDlBx& line = RightLine();
    const auto straight = [](double metres, double offset, double x, double y, int k) {
        CDlBx::CDlBxElement point;
        point.m_nKind = 3;
        point.m_dStation = kOrigin + metres;
        point.m_dOffset = offset;
        point.m_dX = x;
        point.m_dY = y;
        point.m_nPlanElement = k;
        return point;
    };
    // An edge 25 m right of a bend of radius 20 lies beyond its centre: no parallel arc.
    line.m_arrElements.RemoveAll();
    for (int j = 0; j <= 8; ++j) {
        line.m_arrElements.Add(straight(110.0 + 5.0 * j, 25.0, j, j * j, 1));
        line.m_arrElements[j].m_dAzimuth = 0.3 * j;
    }
    EXPECT_EQ(line.SimplifyToText(), CString());
    EXPECT_EQ(line.m_arrElements.GetSize(), 9);

    // Three points on one line: the first straight takes the second's place, then the last
    // straight has no point after it to turn to.
    line.m_arrElements.RemoveAll();
    line.m_arrElements.Add(straight(10.0, 3.0, 10.0, 3.0, 0));
    line.m_arrElements.Add(straight(20.0, 3.0, 20.0, 3.0, 0));
    line.m_arrElements.Add(straight(30.0, 3.0, 30.0, 3.0, 0));
    for (int j = 0; j < 2; ++j) {
        CDlBx::CDlBxElement& point = line.m_arrElements[j];
        const CDlBx::CDlBxElement& next = line.m_arrElements[j + 1];
        InverseAzimuth(point.m_dX, point.m_dY, next.m_dX, next.m_dY, &point.m_dAzimuth,
                       &point.m_dLength);
    }
    EXPECT_EQ(line.SimplifyToText(), CString());
    EXPECT_EQ(line.m_strInput, Row(10, 3, "直线,") + "|" + Row(30, 3, "直线,"));
    EXPECT_NEAR(line.m_arrElements[0].m_dLength, 20.0, 1e-12);
}

TEST_F(EdgeLineImportTest, PolylineComesBackFromItsRows)
{
    StraightPlan();
    SetPlates(1, 1);
    CDlBx& line = RightLine();
    // The rows keep four decimals of a radius: the steep arc's radius is whole (13 m over a
    // chord of 24 m), or its rounding would show in the bulge drawn again.
    const std::vector<Vertex> vertices{
        {100.0, 3.0, 0.0}, {130.0, 5.0, 0.2}, {170.0, 5.0, 0.0},
        {200.0, 8.0, -0.3}, {240.0, 8.0, 1.5}, {264.0, 8.0, 0.0},
    };
    ASSERT_EQ(line.ImportPolyline(Polyline(vertices)), CString());
    CStringArray rows;
    SplitString(line.m_strInput, rows, '|');
    EXPECT_EQ(rows.GetSize(), 6) << "no pass merges these";

    ASSERT_EQ(line.DrawEdgeLine(m_draw1), 1);
    ASSERT_EQ(m_draw1.m_arrPolyLines.GetSize(), 1);
    const CDrawView::CPolyLine& drawn = m_draw1.m_arrPolyLines[0];
    // The constant runs before and after are drawn as well: the vertices follow in order.
    int at = 0;
    for (const Vertex& v : vertices) {
        SCOPED_TRACE(v.x);
        while (at < drawn.m_arrX.GetSize() &&
               PointDistance(drawn.m_arrX[at], drawn.m_arrY[at], v.x, v.y) > 0.001)
            ++at;
        ASSERT_LT(at, drawn.m_arrX.GetSize());
        EXPECT_NEAR(drawn.m_arrBulge[at], v.bulge, 1e-6);
    }
}

} // namespace
