// The terrain models in the drawing view: elevations, edges and cross lines of a model built on a
// plane, the question before a large drawing and its count, the models too small for triangles,
// deleted edges, the triangle areas against cross products, and the point drawing with its
// commands.

#include "../alignment/cross_section_fixture.h"
#include "../results/result_reading.h"
#include "scripted_interaction.h"
#include "test_support.h"
#include "tin_models.h"

#include "crosssection/hdm.h"
#include "geometry/plane_geometry.h"
#include "platform/cfile.h"
#include "platform/file_paths.h"

#include <QTemporaryDir>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// One plane gives both the heights written into the rows and the labels expected back.
// TinPlane(10, -20) is 100 + 0.2 + 0.2 = 100.4.
double TinPlane(double x, double y)
{
    return 100.0 + 0.02 * x - 0.01 * y;
}

// Fixture that drives m_hdm and then reads back what landed in Drawing(), layer by layer. A test
// either fills m_arTinPt and lets the draw call build the model, or fills m_tin directly and sets
// m_bTinBuilt itself.
class TinDrawingTest : public ResultReading<CrossSectionTest> {
protected:
    void SetUp() override
    {
        ResultReading::SetUp();
        m_hdm.SetDefaults();
        StraightPlan(200.0);
        // The elevation labels are compared with heights formatted to three decimals, so this must
        // agree with the 3 passed to FormatDouble in the tests.
        View().m_nElevationDecimals = 3;
    }

    // Point rows of a grid of n x n points 10 m apart on the plane.
    void AddPlaneRows(int model, int n)
    {
        for (int j = 0; j < n; ++j) {
            for (int i = 0; i < n; ++i) {
                CHdm::CTinPt row;
                row.m_strName.Format("P%d", j * n + i + 1);
                row.m_strX.Format("%d", 10 * i);
                // Y starts at -20, so five rows reach from -20 to 20 and lie on both sides of the
                // road line at y = 0. Row index j * n + i is what later tests use: with n = 3,
                // index 4 is i = 1, j = 1, at (10, -10).
                row.m_strY.Format("%d", 10 * j - 20);
                row.m_strH = FormatDouble(TinPlane(10.0 * i, 10.0 * j - 20.0), 6);
                m_hdm.m_arTinPt[model].Add(row);
            }
        }
        // The rows went straight into the array, so any earlier check of them no longer counts.
        m_hdm.m_bTinPtChecked[model] = 0;
    }

    // Points without triangles, taken as a built model: the drawings read the points alone.
    void SetPoints(int count)
    {
        CTin& tin = m_hdm.m_tin[0];
        tin.Clear(count);
        // Points fill lines of 1000 along x. Point 1500 lies at (500, 1) with height 100 + 1500 %
        // 7 = 102, and with 1001 points the last one, index 1000, is at (0, 1).
        for (int i = 0; i < count; ++i)
            tin.AddPoint(i % 1000, i / 1000, 100.0 + i % 7);
        // Set by hand so that the drawing takes these points as they stand; no rows in m_arTinPt
        // back them.
        m_hdm.m_bTinBuilt[0] = 1;
    }

    std::vector<std::pair<CString, int>> Commands()
    {
        std::vector<std::pair<CString, int>> commands;
        for (const CDrawView::CModifyCommand& command : Drawing().m_arrModifyCommands)
            commands.emplace_back(command.m_strMenuText, command.m_nCommandKind);
        return commands;
    }

    // The plan points of a model's live edges, each pair in order.
    static std::set<std::vector<double>> LiveEdges(const CTin& tin)
    {
        // The set ignores the order of the edges and swallows repeats, so a caller that must catch
        // an edge drawn twice has to compare the counts as well.
        std::set<std::vector<double>> edges;
        for (int e = 0; e < tin.GetEdgeCount(); ++e) {
            int a = -1, b = -1;
            // A dead edge hands back a negative first point, and reading its coordinates would
            // index outside the point table.
            tin.GetEdge(e, a, b);
            if (a < 0)
                continue;
            double xa, ya, xb, yb, z;
            tin.GetPoint(a, xa, ya, z);
            tin.GetPoint(b, xb, yb, z);
            edges.insert({xa, ya, xb, yb});
        }
        return edges;
    }

    // Coordinates are compared exactly and with their direction: a line drawn from b to a, or one
    // with rounded ends, does not match its edge in LiveEdges.
    std::set<std::vector<double>> DrawnEdges(const char* layer)
    {
        std::set<std::vector<double>> edges;
        for (const CDrawView::CLine* line : Lines(layer))
            edges.insert({line->m_ptStart.x, line->m_ptStart.y, line->m_ptEnd.x, line->m_ptEnd.y});
        return edges;
    }

    CHdm m_hdm;
};

TEST_F(TinDrawingTest, OwnDrawingShowsElevationsEdgesAndStakeCrossLines)
{
    // Stakes of three kinds, two of them in the stake table; one not placed in plan.
    View().m_arrZh.RemoveAll();
    const struct {
        double metres;
        int kind;
        int done;
    } stakes[] = {{0.0, 1, CZh::DonePlan}, {20.0, 2, CZh::DonePlan}, {40.0, 4, CZh::DonePlan}, {60.0, 1, 0}};
    for (const auto& s : stakes) {
        CZh z = OnStraight(s.metres);
        z.azimuth = 0.3;
        z.kind = s.kind;
        z.doneFlags = s.done;
        View().m_arrZh.Add(z);
    }
    View().m_bWholeLineDone = 1;
    // The value is a set of stake kinds. Kinds 1 and 4 are in it, so the stakes at 0 and 40 m get
    // cross lines; the one at 20 m has kind 2, and the one at 60 m has a listed kind but lacks
    // DonePlan.
    View().m_nStationTableStations = 1 | 4;
    AddPlaneRows(0, 5);

    // The arguments are the model, whether to add to the drawing on show, and the edit flag. Only
    // rows exist so far, so this call also has to build the model, which the built flag then
    // confirms.
    ASSERT_EQ(m_hdm.DrawTin(0, 0, 1), 1);
    EXPECT_EQ(m_hdm.m_bTinBuilt[0], 1);
    EXPECT_EQ(Drawing().GetDrawingKind(), 13);
    EXPECT_FALSE(Lines("道路中线加粗").empty());
    const CTin& tin = m_hdm.m_tin[0];
    const std::vector<const CDrawView::CText*> labels = TextsOnLayer("数模高程点");
    ASSERT_EQ(labels.size(), 25u);
    // Label j must belong to point j: the labels are expected in the order of the model's points,
    // not merely as the same set.
    for (int j = 0; j < 25; ++j) {
        double x, y, z;
        tin.GetPoint(j, x, y, z);
        EXPECT_EQ(labels[j]->m_strText, FormatDouble(TinPlane(x, y), 3));
        EXPECT_EQ(labels[j]->m_pt.x, x);
        EXPECT_EQ(labels[j]->m_pt.y, y);
        EXPECT_EQ(labels[j]->m_nAlign, 1);
    }
    EXPECT_EQ(DrawnEdges("数模三角网"), LiveEdges(tin));
    // Equal sets would hide a shared edge drawn once for each of its triangles; equal counts rule
    // that out.
    EXPECT_EQ(Lines("数模三角网").size(), LiveEdges(tin).size());

    const std::vector<const CDrawView::CLine*> cross = Lines("数模横断面线");
    const std::vector<const CDrawView::CText*> stations = TextsOnLayer("数模横断面线");
    ASSERT_EQ(cross.size(), 2u);
    ASSERT_EQ(stations.size(), 2u);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const double metres = k == 0 ? 0.0 : 40.0;
        const double length = PointDistance(cross[k]->m_ptStart.x, cross[k]->m_ptStart.y, cross[k]->m_ptEnd.x,
                                            cross[k]->m_ptEnd.y);
        EXPECT_NEAR(length, 60.0, 1e-9);
        // Centred on the stake and square to its azimuth.
        EXPECT_NEAR((cross[k]->m_ptStart.x + cross[k]->m_ptEnd.x) / 2, metres, 1e-9);
        EXPECT_NEAR((cross[k]->m_ptStart.y + cross[k]->m_ptEnd.y) / 2, 0.0, 1e-9);
        // The dot product of the line with the stake's direction (cos 0.3, sin 0.3) is zero when
        // the two are perpendicular. Azimuths are measured from the x axis, hence cosine with x.
        EXPECT_NEAR((cross[k]->m_ptEnd.x - cross[k]->m_ptStart.x) * std::cos(0.3) +
                        (cross[k]->m_ptEnd.y - cross[k]->m_ptStart.y) * std::sin(0.3),
                    0.0, 1e-9);
        EXPECT_EQ(stations[k]->m_strText, View().FormatStation(kOrigin + metres, 1, -100));
        EXPECT_EQ(stations[k]->m_nAlign, 13);
        EXPECT_NEAR(stations[k]->m_dAngle, 0.3 - M_PI / 2, 1e-12);
    }
    EXPECT_EQ(Commands(), (std::vector<std::pair<CString, int>>{
                              {"重组三角形", 3044}, {"删除三角形", 3044}, {"撤销修改\tCtrl+Z", 3054}}));

    // Without the edit flag the commands stay away; added to the drawing on show the model takes
    // its own layers and leaves the drawing's kind.
    ASSERT_EQ(m_hdm.DrawTin(0, 0, 0), 1);
    EXPECT_TRUE(Commands().empty());
    Drawing().NewDrawing(10);
    ASSERT_EQ(m_hdm.DrawTin(0, 1, 0), 1);
    EXPECT_EQ(Drawing().GetDrawingKind(), 10);
    EXPECT_EQ(TextsOnLayer("自然地形点").size(), 25u);
    EXPECT_EQ(DrawnEdges("自然数模三角网"), LiveEdges(tin));
    // The stake cross lines belong to the model's own drawing and are left out when it is added to
    // another.
    EXPECT_TRUE(Lines("数模横断面线").empty());
}

TEST_F(TinDrawingTest, LargeModelsAskFirstAndDropTheLabels)
{
    // The question starts at exactly 200000 points and states the number in units of 万 (10,000),
    // cut off rather than rounded: 209999 / 10000 gives 20. A null count marks the size that draws
    // without asking.
    const struct {
        int points;
        const char* count;
    } cases[] = {{199999, nullptr}, {200000, "20"}, {209999, "20"}, {250000, "25"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        SetPoints(c.points);
        Drawing().NewDrawing(10);
        // A witness from the earlier drawing: if it survives the answer No, the question came
        // before the old drawing was cleared.
        Drawing().AddLine("前图", 0, 0, 1, 1);
        Responder().ClearEvents();
        if (c.count) {
            const std::string question = std::string("数模已生成，已经可以用于生成横断面地面线或施工线、计算数模高程等。\n当前数模点数量：") +
                                         c.count + "万。\n绘制数模图形预计费时。\n是否确定要绘制图形？";
            Responder().AnswerMessageBox(IDNO);
            // Declining still returns 1, so the result does not tell whether anything was drawn; 0
            // is kept for a model that cannot be built.
            EXPECT_EQ(m_hdm.DrawTin(0, 0, 1), 1);
            EXPECT_EQ(Responder().Messages(), std::vector<CString>{question.c_str()});
            EXPECT_EQ(Drawing().GetDrawingKind(), 10);
            EXPECT_EQ(Lines("前图").size(), 1u);
            Responder().AnswerMessageBox(IDYES);
        }
        // Shared by both kinds of case: the large models use up the Yes queued just above, the
        // small one needs no answer.
        EXPECT_EQ(m_hdm.DrawTin(0, 0, 1), 1);
        EXPECT_EQ(Drawing().GetDrawingKind(), 13);
        EXPECT_EQ(TextsOnLayer("数模高程点").size(), c.count ? 0u : static_cast<size_t>(c.points));
        // Added to the drawing on show it never asks.
        Responder().ClearEvents();
        EXPECT_EQ(m_hdm.DrawTin(0, 1, 0), 1);
        EXPECT_TRUE(Responder().Messages().empty());
    }
}

TEST_F(TinDrawingTest, ModelsOfOneToThreePointsAreJoinedByAPolyline)
{
    SetPoints(1);
    Drawing().NewDrawing(10);
    // A single point added to another drawing leaves no entity at all, not even its label, whereas
    // the model's own drawing below does label it.
    EXPECT_EQ(m_hdm.DrawTin(0, 1, 0), 1);
    EXPECT_EQ(EntityCount(), 0);
    EXPECT_EQ(m_hdm.DrawTin(0, 0, 0), 1);
    EXPECT_EQ(TextsOnLayer("数模高程点").size(), 1u);
    EXPECT_TRUE(PolyLines("数模三角网").empty());

    SetPoints(2);
    EXPECT_EQ(m_hdm.DrawTin(0, 0, 0), 1);
    ASSERT_EQ(PolyLines("数模三角网").size(), 1u);
    EXPECT_EQ(PolyLines("数模三角网")[0]->m_arrX.GetSize(), 2);
    EXPECT_EQ(TextsOnLayer("数模高程点").size(), 2u);

    // Three points build one triangle: the polyline closes on its first point.
    m_hdm.m_bTinBuilt[0] = 0;
    m_hdm.m_arTinPt[0].RemoveAll();
    for (const char* xy : {"0,0", "30,0", "0,40"}) {
        CHdm::CTinPt row;
        SplitInto(xy, ',', {&row.m_strX, &row.m_strY});
        row.m_strH = "100";
        m_hdm.m_arTinPt[0].Add(row);
    }
    m_hdm.m_bTinPtChecked[0] = 0;
    EXPECT_EQ(m_hdm.DrawTin(0, 0, 0), 1);
    const CDrawView::CPolyLine& joined = *PolyLines("数模三角网")[0];
    // Three corners plus the first one repeated. The triangle's three edges are drawn as separate
    // lines on the same layer too, as checked below.
    ASSERT_EQ(joined.m_arrX.GetSize(), 4);
    EXPECT_EQ(joined.m_arrX[3], joined.m_arrX[0]);
    EXPECT_EQ(joined.m_arrY[3], joined.m_arrY[0]);
    EXPECT_EQ(TextsOnLayer("数模高程点").size(), 3u);
    EXPECT_EQ(Lines("数模三角网").size(), 3u);

    // A model that cannot be built draws nothing.
    m_hdm.m_bTinBuilt[1] = 0;
    Responder().ClearEvents();
    // Model 1 has no rows to build from. Both calls must fail before they start a new drawing, so
    // the kind and the three labels of the previous one remain.
    EXPECT_EQ(m_hdm.DrawTin(1, 0, 1), 0);
    EXPECT_EQ(m_hdm.DrawTinArea(1), 0);
    EXPECT_EQ(Drawing().GetDrawingKind(), 13);
    EXPECT_EQ(TextsOnLayer("数模高程点").size(), 3u);
}

TEST_F(TinDrawingTest, DeletedEdgesAreNotDrawn)
{
    // Edge 1 is written dead and the trailing edge dies on reading, having no triangle.
    QTemporaryDir folder;
    const CString path = FromQtPath(folder.path()) + "\\model.txt";
    // The header counts 4 points, 7 edges and 2 triangles. Edge rows hold two ends and the
    // opposite corners, with -1 for none; triangle rows hold three points and three edges. Edge 1
    // starts with -1, and the last edge, 1 to 2, is named by no triangle, so 7 - 2 = 5 edges are
    // left to draw.
    WriteFileBytes(path, "4,7,2\n0,0,10\n10,0,11.5\n0,10,12\n10,10,10.5\n0,2,1,-1\n-1,3,-1,-1\n"
                         "2,1,0,3\n1,0,2,-1\n2,3,1,-1\n3,1,2,-1\n1,2,-1,\n0,2,1,0,2,3\n2,3,1,4,5,2\n");
    CStdioFile file(path, CFile::modeRead);
    ASSERT_TRUE(m_hdm.m_tin[0].ReadText(file, 0));
    m_hdm.m_bTinBuilt[0] = 1;
    ASSERT_EQ(m_hdm.DrawTin(0, 0, 0), 1);
    EXPECT_EQ(Lines("数模三角网").size(), 5u);
    EXPECT_EQ(DrawnEdges("数模三角网"), LiveEdges(m_hdm.m_tin[0]));
}

TEST_F(TinDrawingTest, AreaMapNumbersEverySlotAndWritesBothAreas)
{
    CTin& tin = m_hdm.m_tin[0];
    tin_models::BuildSquare(tin);
    // An emptied node keeps its slot. The square fills slots 0 and 1, this one takes 2, and the
    // triangle linked next gets 3.
    CTin::CNode* empty = tin.NewNode();
    empty->DeleteTriangle();
    tin.AddNode(empty);
    tin.AddPoint(20, 0, 9);
    tin_models::Link(tin, 1, 3, 4);
    m_hdm.m_bTinBuilt[0] = 1;

    ASSERT_EQ(m_hdm.DrawTinArea(0), 1);
    EXPECT_EQ(Drawing().GetDrawingKind(), 11);
    // Spacing between the text lines at a triangle, in drawing units: the text height at the
    // current scale, times 1.2. At scale 1000 and height 3 it would be 0.1 * 3 * 1.2 = 0.36.
    const double row = Drawing().GetScale() / 10000.0 * Drawing().GetTextHeight() * 1.2;
    EXPECT_GT(row, 0.0);
    EXPECT_EQ(TextsOnLayer("数模高程点").size(), 5u);
    EXPECT_EQ(DrawnEdges("数模三角网"), LiveEdges(tin));
    const std::vector<const CDrawView::CText*> numbers = TextsOnLayer("数模编号");
    const std::vector<const CDrawView::CText*> areas = TextsOnLayer("数模面积");
    ASSERT_EQ(numbers.size(), 3u);
    ASSERT_EQ(areas.size(), 6u);
    // Numbers follow the slot, not a running count, so the labels read (1), (2) and (4), and
    // deleting a triangle does not renumber the others.
    const int filledSlots[] = {0, 1, 3};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const CTriangle& t = *tin.GetNode(filledSlots[k])->m_pTriangle;
        CVertex v[3];
        for (int c = 0; c < 3; ++c)
            tin.GetPoint(t.Point(c), v[c].x, v[c].y, v[c].z);
        // The shoelace area in plan; half the cross product of two edges in space.
        const double plan = std::fabs((v[1].x - v[0].x) * (v[2].y - v[0].y) - (v[2].x - v[0].x) * (v[1].y - v[0].y)) / 2;
        // Two edges from the first corner, heights included. For a level triangle uz and wz are
        // zero and the area in space equals the one in plan; any slope makes it larger.
        const double ux = v[1].x - v[0].x, uy = v[1].y - v[0].y, uz = v[1].z - v[0].z;
        const double wx = v[2].x - v[0].x, wy = v[2].y - v[0].y, wz = v[2].z - v[0].z;
        const double space = std::sqrt(std::pow(uy * wz - uz * wy, 2) + std::pow(uz * wx - ux * wz, 2) +
                                       std::pow(ux * wy - uy * wx, 2)) / 2;
        const double cx = (v[0].x + v[1].x + v[2].x) / 3, cy = (v[0].y + v[1].y + v[2].y) / 3;
        EXPECT_EQ(numbers[k]->m_strText, CString("(") + FormatInt(filledSlots[k] + 1) + ")");
        EXPECT_NEAR(numbers[k]->m_pt.x, cx + row, 1e-9);
        EXPECT_NEAR(numbers[k]->m_pt.y, cy, 1e-9);
        EXPECT_EQ(numbers[k]->m_nAlign, 3);
        // Each triangle writes two texts in a fixed order, plan area at 2k and area in space at 2k
        // + 1. Along x the number, the plan area and the area in space sit at cx + row, cx and cx
        // - row.
        EXPECT_EQ(areas[2 * k]->m_strText, "水平" + FormatDouble(plan, -3));
        EXPECT_EQ(areas[2 * k + 1]->m_strText, "三维" + FormatDouble(space, -3));
        EXPECT_NEAR(areas[2 * k]->m_pt.x, cx, 1e-9);
        EXPECT_NEAR(areas[2 * k + 1]->m_pt.x, cx - row, 1e-9);
    }
}

TEST_F(TinDrawingTest, AreaMapAsksAboveTheLimitAndNeedsTriangles)
{
    // Points alone: no triangle list.
    SetPoints(1001);
    EXPECT_EQ(m_hdm.DrawTinArea(0), 0);
    EXPECT_EQ(Reported(), CString("尚未生成数字地面模型"));
    EXPECT_EQ(View().m_strErrorText, CString("尚未生成数字地面模型"));

    CTin& tin = m_hdm.m_tin[0];
    // Emptied nodes are enough to make a triangle list, so the map is now drawn although it has no
    // triangle to show. Exactly 200000 slots still pass without a question.
    for (int i = 0; i < 200000; ++i) {
        CTin::CNode* empty = tin.NewNode();
        empty->DeleteTriangle();
        tin.AddNode(empty);
    }
    Responder().ClearEvents();
    EXPECT_EQ(m_hdm.DrawTinArea(0), 1);
    EXPECT_TRUE(Responder().Messages().empty());
    EXPECT_EQ(Drawing().GetDrawingKind(), 11);

    // The 200001st slot brings the question. Only this one triangle is live, so the limit counts
    // slots, emptied ones included. Points 0, 1000 and 1 are (0, 0), (0, 1) and (1, 0), which do
    // not lie in line.
    tin_models::Link(tin, 0, 1000, 1);
    Drawing().NewDrawing(10);
    Responder().AnswerMessageBox(IDNO);
    EXPECT_EQ(m_hdm.DrawTinArea(0), 1);
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"本数据量较大，是否确定要绘制面积图？"});
    EXPECT_EQ(Drawing().GetDrawingKind(), 10);
}

TEST_F(TinDrawingTest, PointDrawingShowsTheRowsWithTheirCommands)
{
    AddPlaneRows(1, 3);
    m_hdm.m_arTinPt[1][4].m_strName = "中心";
    // The flag only chooses the layer of the points; rows, commands, notice and centre line must
    // come out the same both times.
    for (int modelLayer : {0, 1}) {
        SCOPED_TRACE(modelLayer);
        m_hdm.DrawTinPoints(1, modelLayer);
        EXPECT_EQ(Drawing().GetDrawingKind(), 13);
        const CArray<CDrawView::CSbd>& points = Drawing().m_arrDetailPoints;
        ASSERT_EQ(points.GetSize(), 9);
        EXPECT_EQ(points[4].m_nLayer, LayerIndex(modelLayer ? "设计地形点" : "数模高程点"));
        EXPECT_EQ(points[4].m_strText1, CString("中心"));
        EXPECT_EQ(points[4].m_strText2, m_hdm.m_arTinPt[1][4].m_strH);
        EXPECT_EQ(points[4].m_pt.x, 10.0);
        EXPECT_EQ(points[4].m_pt.y, -10.0);
        EXPECT_EQ(points[4].m_nFlag, m_hdm.m_nTinPointShow);
        EXPECT_EQ(Commands(), (std::vector<std::pair<CString, int>>{{"添加坐标点", 3026}, {"删除坐标点", 3025}}));
        EXPECT_EQ(Drawing().m_strNoticeText, CString("本数据修改后，需要在“数模管理”中重新生成才会更新数模数据"));
        EXPECT_FALSE(Lines("道路中线加粗").empty());
    }

    // A row without Y leaves the new drawing empty behind the check's text.
    m_hdm.m_arTinPt[1][2].m_strY.Empty();
    // The rows passed their check in the loop above; without withdrawing it, the emptied Y could
    // go unnoticed. The message counts rows from 1, so index 2 is reported as row 3.
    m_hdm.m_bTinPtChecked[1] = 0;
    m_hdm.DrawTinPoints(1, 0);
    EXPECT_EQ(Reported(), CString("数字地面模型第3行三维点坐标XY必须输入"));
    // The new drawing is begun before the rows are checked, so a failed check still replaces the
    // old one: the kind is set, but the nine points, the centre line and the commands are gone.
    EXPECT_EQ(Drawing().GetDrawingKind(), 13);
    EXPECT_EQ(EntityCount(), 0);
    EXPECT_EQ(Drawing().m_arrDetailPoints.GetSize(), 0);
    EXPECT_TRUE(Commands().empty());
}

} // namespace
