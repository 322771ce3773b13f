// Editing a terrain model in its drawing: flipping a diagonal, deleting a boundary triangle and
// undoing both, checked on the records, on the drawn lines and against the plain location scan;
// and the three commands run from the drawing view's 修改 menu with synthesised clicks.

#include "../graphics/drawing_view_fixture.h"
#include "scripted_interaction.h"
#include "tin_models.h"

#include "crosssection/tin/tin.h"
#include "crosssection/tin/tin_indexes.h"
#include "geometry/plane_geometry.h"
#include "platform/cdc.h"
#include "platform/cfile.h"
#include "platform/file_paths.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

namespace {

using tin_models::BuildGrid;
using tin_models::BuildSquare;
using tin_models::Link;
using tin_models::ScanLocate;

using Segment = std::array<double, 4>;

Segment Normalised(double x1, double y1, double x2, double y2)
{
    if (std::tie(x2, y2) < std::tie(x1, y1)) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    return {x1, y1, x2, y2};
}

// The lines a triangle drawing shows: one per live edge.
std::vector<Segment> LiveEdges(const CTin& tin)
{
    std::vector<Segment> out;
    for (int e = 0; e < tin.GetEdgeCount(); ++e) {
        const CEdge& edge = tin.EdgeAt(e);
        if (edge.IsDead())
            continue;
        const CVertex& a = tin.GetPoints()[edge.a];
        const CVertex& b = tin.GetPoints()[edge.b];
        out.push_back(Normalised(a.x, a.y, b.x, b.y));
    }
    std::sort(out.begin(), out.end());
    return out;
}

struct Snapshot {
    std::vector<std::tuple<int, int, const void*, const void*, int, int>> edges;
    std::vector<std::array<int, 7>> triangles;   // per node: alive, p0..p2, e0..e2 (-1 without one)

    bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const CTin& tin)
{
    Snapshot s;
    for (int e = 0; e < tin.GetEdgeCount(); ++e) {
        const CEdge& edge = tin.EdgeAt(e);
        s.edges.emplace_back(edge.a, edge.b, edge.node1, edge.node2, edge.apex1, edge.apex2);
    }
    for (int i = 0; i < tin.GetNodeCount(); ++i) {
        const CTin::CNode* node = tin.GetNode(i);
        const CTriangle* t = node->m_pTriangle;
        s.triangles.push_back({node->m_bAlive, t ? t->p0 : -1, t ? t->p1 : -1, t ? t->p2 : -1, t ? t->e0 : -1,
                               t ? t->e1 : -1, t ? t->e2 : -1});
    }
    return s;
}

// What a model shows, whatever order its records hold it in: each live triangle by its corners
// from the lowest (keeping their turn), and each live edge by its ends.
struct Shape {
    std::vector<std::array<int, 3>> triangles;
    std::vector<std::array<int, 2>> edges;

    bool operator==(const Shape&) const = default;
};

Shape ShapeOf(const CTin& tin)
{
    Shape s;
    for (int i = 0; i < tin.GetNodeCount(); ++i) {
        const CTriangle* t = tin.GetNode(i)->m_pTriangle;
        if (!t)
            continue;
        std::array<int, 3> p = {t->p0, t->p1, t->p2};
        std::rotate(p.begin(), std::min_element(p.begin(), p.end()), p.end());
        s.triangles.push_back(p);
    }
    for (int e = 0; e < tin.GetEdgeCount(); ++e) {
        const CEdge& edge = tin.EdgeAt(e);
        if (!edge.IsDead())
            s.edges.push_back({std::min(edge.a, edge.b), std::max(edge.a, edge.b)});
    }
    std::sort(s.triangles.begin(), s.triangles.end());
    std::sort(s.edges.begin(), s.edges.end());
    return s;
}

class TinEdit : public DrawingViewTest {
protected:
    void SetUp() override
    {
        DrawingViewTest::SetUp();
        View().NewDrawing(1);
    }

    // Draws the model's live edges as the triangle drawing does.
    void Draw(const CTin& tin)
    {
        for (const Segment& s : LiveEdges(tin))
            View().AddLine("数模三角网", s[0], s[1], s[2], s[3]);
    }

    std::vector<Segment> DrawnLines() const
    {
        std::vector<Segment> out;
        for (const CDrawView::CLine& line : m_pView->m_arrLines)
            out.push_back(Normalised(line.m_ptStart.x, line.m_ptStart.y, line.m_ptEnd.x, line.m_ptEnd.y));
        std::sort(out.begin(), out.end());
        return out;
    }

    // The records hold together, the drawing shows the live edges, and the indexed location
    // answers as the scan over the nodes does, inside, on edges and outside.
    void ExpectConsistent(const CTin& tin, const char* step)
    {
        SCOPED_TRACE(step);
        CString fault;
        EXPECT_TRUE(tin.CheckInvariants(&fault)) << fault;
        EXPECT_EQ(DrawnLines(), LiveEdges(tin));
        double minX = 1e20, maxX = -1e20, minY = 1e20, maxY = -1e20;
        for (const CVertex& v : tin.GetPoints()) {
            minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
            minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
        }
        for (int i = -2; i <= 42; ++i) {
            for (int j = -2; j <= 42; ++j) {
                const double x = minX + (maxX - minX) * i / 40.0, y = minY + (maxY - minY) * j / 40.0;
                double z = 0.0;
                int node = -1;
                tin.GetElevation(x, y, z, node);
                ASSERT_EQ(node, ScanLocate(tin, x, y)) << x << "," << y;
            }
        }
    }
};

TEST_F(TinEdit, FlipsTheSquaresDiagonalBackAndUndoesIt)
{
    CTin tin;
    BuildSquare(tin);   // triangles 0,2,1 and 2,3,1 share edge 1 running 2->1
    Draw(tin);
    const Shape before = ShapeOf(tin);
    const CTin::CNode* t1 = tin.GetNode(0);
    const CTin::CNode* t2 = tin.GetNode(1);
    ASSERT_EQ(tin.FindEdgeNear(5.2, 5.0, 0.5), 1);

    EXPECT_EQ(CTin::CmdFlipEdge(&tin, 0, 5.2, 5.0, 0.5, ""), "");
    // A = 2, B = 1, C1 = 0 (apex of the side running A->B), C2 = 3; F1 = B-C1 = edge 2,
    // G1 = C1-A = edge 0, F2 = A-C2 = edge 3, G2 = C2-B = edge 4.
    const CEdge& flipped = tin.EdgeAt(1);
    EXPECT_EQ(std::make_tuple(flipped.a, flipped.b, flipped.apex1, flipped.apex2), std::make_tuple(0, 3, 1, 2));
    EXPECT_EQ(flipped.node1, t1);
    EXPECT_EQ(flipped.node2, t2);
    const CTriangle& first = *t1->m_pTriangle;
    const CTriangle& second = *t2->m_pTriangle;
    EXPECT_EQ(std::make_tuple(first.p0, first.p1, first.p2, first.e0, first.e1, first.e2),
              std::make_tuple(0, 3, 1, 1, 4, 2));
    EXPECT_EQ(std::make_tuple(second.p0, second.p1, second.p2, second.e0, second.e1, second.e2),
              std::make_tuple(0, 2, 3, 0, 3, 1));
    EXPECT_EQ(tin.GetUndoCount(), 1);
    ExpectConsistent(tin, "flipped");
    const Shape flippedShape = ShapeOf(tin);
    EXPECT_EQ(DrawnLines().size(), 5u);
    EXPECT_NE(std::find(DrawnLines().begin(), DrawnLines().end(), Normalised(0, 0, 10, 10)), DrawnLines().end());

    // Flipped again: the old triangles, the edge now running B->A.
    EXPECT_EQ(CTin::CmdFlipEdge(&tin, 0, 5.0, 5.0, 0.5, ""), "");
    EXPECT_EQ(std::make_tuple(tin.EdgeAt(1).a, tin.EdgeAt(1).b), std::make_tuple(1, 2));
    EXPECT_EQ(ShapeOf(tin), before);
    ExpectConsistent(tin, "flipped back");

    EXPECT_EQ(CTin::CmdUndo(&tin, 0, 0, 0, 0, ""), "");
    EXPECT_EQ(ShapeOf(tin), flippedShape);
    ExpectConsistent(tin, "first undo");
    EXPECT_EQ(CTin::CmdUndo(&tin, 0, 0, 0, 0, ""), "");
    EXPECT_EQ(ShapeOf(tin), before);
    ExpectConsistent(tin, "second undo");
    EXPECT_EQ(tin.GetUndoCount(), 0);
    EXPECT_EQ(Responder().BeepCount(), 0);
}

// Two triangles A, B, C1 and B, A, C2 sharing the edge A->B (edge 0), for the flip's refusals.
TEST_F(TinEdit, FlipRefusesWithoutChangingAnything)
{
    struct Case {
        const char* what;
        double a[2], b[2], c1[2], c2[2];
        int edge;
        const char* message;
    };
    const Case cases[] = {
        {"a boundary edge", {0, 0}, {0, 10}, {10, 5}, {-10, 5}, 1, "必须选中左右两侧都有三角形的边，才能进行三角形重组"},
        {"reflex at A", {0, 0}, {0, 10}, {10, -3}, {-10, -3}, 0, "该三角形无法重组。"},
        {"reflex at B", {0, 0}, {0, 10}, {10, 13}, {-10, 13}, 0, "该三角形无法重组。"},
        {"three corners in line", {0, 0}, {0, 10}, {10, 0}, {-10, 0}, 0, "该三角形无法重组。"},
        // C1, A and C2 turn left by 2e-15 rad; the turn from rounded azimuths says right.
        {"a sliver far out", {3500000, 0}, {3500000, 5}, {3500010, -1e-14}, {3499990, -1e-14}, 0, "该三角形无法重组。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTin tin;
        tin.AddPoint(c.a[0], c.a[1], 1);
        tin.AddPoint(c.b[0], c.b[1], 2);
        tin.AddPoint(c.c1[0], c.c1[1], 3);
        tin.AddPoint(c.c2[0], c.c2[1], 4);
        ASSERT_EQ(Link(tin, 0, 1, 2), 0);
        ASSERT_EQ(Link(tin, 1, 0, 3), 0);
        ASSERT_TRUE(tin.CheckInvariants(nullptr));
        if (c.what == std::string("a sliver far out")) {
            EXPECT_LT(DeflectionAngle(c.c1[0], c.c1[1], c.a[0], c.a[1], c.c2[0], c.c2[1]), 0.0);
            EXPECT_LT(DeflectionAngle(c.c2[0], c.c2[1], c.b[0], c.b[1], c.c1[0], c.c1[1]), 0.0);
        }
        const Snapshot before = Take(tin);
        EXPECT_EQ(tin.FlipEdge(c.edge), c.message);
        EXPECT_EQ(Take(tin), before);
    }
}

TEST_F(TinEdit, DeletePicksBoundaryEdgesAtTheToleranceAndRefusesInnerOnes)
{
    CTin tin;
    BuildSquare(tin);
    Draw(tin);
    const Snapshot before = Take(tin);
    // Edge 3 runs 2->3 along y = 10, so the pick lies exactly 0.5 across it.
    EXPECT_EQ(CTin::CmdFlipEdge(&tin, 0, 5.0, 9.5, 0.5, ""), "未选中可重组的三角形边");
    EXPECT_EQ(CTin::CmdDeleteTriangle(&tin, 0, 5.2, 5.0, 0.5, ""),
              "请选择三角网边缘的一条边进行删除，中间三角形不可删除。");
    EXPECT_EQ(Take(tin), before);
    EXPECT_EQ(tin.GetUndoCount(), 0);

    EXPECT_EQ(CTin::CmdDeleteTriangle(&tin, 0, 5.0, 9.5, 0.5, ""), "");
    EXPECT_EQ(tin.GetNode(1)->m_pTriangle, nullptr);
    EXPECT_EQ(tin.GetNode(1)->m_bAlive, 0);
    EXPECT_EQ(tin.GetNodeCount(), 2);
    // The triangle 2,3,1 had the diagonal as its only inner edge: that stays, as a boundary edge.
    EXPECT_TRUE(tin.EdgeAt(3).IsDead());
    EXPECT_TRUE(tin.EdgeAt(4).IsDead());
    EXPECT_FALSE(tin.EdgeAt(1).IsDead());
    ExpectConsistent(tin, "deleted");
    EXPECT_EQ(CTin::CmdUndo(&tin, 0, 0, 0, 0, ""), "");
    EXPECT_EQ(Take(tin), before);
    ExpectConsistent(tin, "undone");
}

TEST_F(TinEdit, NeighbouringDeletesAndFlipsUndoInReverse)
{
    CTin tin;
    BuildGrid(tin, 3, 3, 10, 0, 0, [](double x, double y) { return 100 + 0.1 * x - 0.2 * y; });
    Draw(tin);
    const Shape before = ShapeOf(tin);
    const std::vector<Segment> linesBefore = LiveEdges(tin);
    std::vector<Shape> steps{before};

    // The corner square at the origin: its triangle on the edge y = 0, then the other one through
    // the diagonal that is now a boundary edge, then a flip beside them.
    EXPECT_EQ(CTin::CmdDeleteTriangle(&tin, 0, 5, 0.3, 0.5, ""), "");
    ExpectConsistent(tin, "first delete");
    steps.push_back(ShapeOf(tin));
    EXPECT_EQ(CTin::CmdDeleteTriangle(&tin, 0, 5, 5.1, 0.5, ""), "");
    ExpectConsistent(tin, "second delete");
    steps.push_back(ShapeOf(tin));
    EXPECT_EQ(CTin::CmdFlipEdge(&tin, 0, 15, 15.1, 0.5, ""), "");
    ExpectConsistent(tin, "flip");
    EXPECT_EQ(DrawnLines().size(), linesBefore.size() - 3);

    for (int undo = 0; undo < 3; ++undo) {
        EXPECT_EQ(CTin::CmdUndo(&tin, 0, 0, 0, 0, ""), "");
        EXPECT_EQ(ShapeOf(tin), steps[steps.size() - 1 - undo]) << undo;
        ExpectConsistent(tin, "undo");
    }
    EXPECT_EQ(DrawnLines(), linesBefore);
    EXPECT_EQ(ShapeOf(tin), before);
    EXPECT_EQ(Responder().BeepCount(), 0);
    EXPECT_EQ(CTin::CmdUndo(&tin, 0, 0, 0, 0, ""), "");
    EXPECT_EQ(Responder().BeepCount(), 1);
}

TEST_F(TinEdit, UndoAfterTheModelIsReadAgainOnlyBeeps)
{
    CTin tin;
    BuildSquare(tin);
    EXPECT_EQ(CTin::CmdFlipEdge(&tin, 0, 5, 5, 0.5, ""), "");
    QTemporaryDir dir;
    const CString path = FromQtPath(dir.path()) + "\\model.txt";
    {
        CStdioFile file(path, CFile::modeCreate | CFile::modeWrite);
        ASSERT_TRUE(tin.WriteText(file, 0));
    }
    CStdioFile file(path, CFile::modeRead);
    ASSERT_TRUE(tin.ReadText(file, 0));
    const Snapshot read = Take(tin);
    EXPECT_EQ(CTin::CmdUndo(&tin, 0, 0, 0, 0, ""), "");
    EXPECT_EQ(Responder().BeepCount(), 1);
    EXPECT_EQ(Take(tin), read);
    tin.Clear(0);
    EXPECT_EQ(CTin::CmdUndo(&tin, 0, 0, 0, 0, ""), "");
    EXPECT_EQ(Responder().BeepCount(), 2);
}

// A model grown triangle by triangle past a huge page of points, edges and nodes moves its point
// and edge tables as they grow, but never a node: the edges hold their triangles by address.
TEST_F(TinEdit, AModelGrownPastHugePagesKeepsItsNodesWhereTheyWereMade)
{
    constexpr int kSide = 260;   // 68,121 points, 135,200 triangles, 202,800 edges
    CTin tin;
    BuildGrid(tin, kSide, kSide, 10, 0, 0, [](double x, double y) { return 100 + 0.01 * x - 0.02 * y; });
    ASSERT_EQ(tin.GetNodeCount(), 2 * kSide * kSide);
    std::vector<const CTin::CNode*> made;
    for (int i = 0; i < tin.GetNodeCount(); ++i)
        made.push_back(tin.GetNode(i));
    CString fault;
    ASSERT_TRUE(tin.CheckInvariants(&fault)) << fault;

    // The last square's diagonal lies in the last node block and at the end of the edge table.
    const double x = (kSide - 0.5) * 10, y = (kSide - 0.5) * 10;
    EXPECT_EQ(CTin::CmdFlipEdge(&tin, 0, x + 0.1, y, 0.5, ""), "");
    EXPECT_EQ(CTin::CmdFlipEdge(&tin, 0, 5.1, 5.0, 0.5, ""), "");
    ASSERT_TRUE(tin.CheckInvariants(&fault)) << fault;
    EXPECT_EQ(CTin::CmdUndo(&tin, 0, 0, 0, 0, ""), "");
    EXPECT_EQ(CTin::CmdUndo(&tin, 0, 0, 0, 0, ""), "");
    ASSERT_TRUE(tin.CheckInvariants(&fault)) << fault;
    for (int i = 0; i < tin.GetNodeCount(); ++i)
        ASSERT_EQ(tin.GetNode(i), made[i]) << i;
}

// The pick grid must answer as the walk over all edges does, also after edits moved edges.
TEST_F(TinEdit, PicksAnswerAsTheWalkOverAllEdges)
{
    CTin tin;
    BuildGrid(tin, 12, 9, 7.5, 3500000, 420000, [](double x, double y) { return 0.001 * (x + y); });
    const auto walk = [&tin](double x, double y, double tolerance) {
        for (int e = 0; e < tin.GetEdgeCount(); ++e) {
            const CEdge& edge = tin.EdgeAt(e);
            if (edge.IsDead())
                continue;
            const CVertex& a = tin.GetPoints()[edge.a];
            const CVertex& b = tin.GetPoints()[edge.b];
            double azimuth = 0, length = 0, along = 0, across = 0;
            InverseAzimuth(a.x, a.y, b.x, b.y, &azimuth, &length);
            WorldToLocal(a.x, a.y, azimuth, x, y, &along, &across);
            if (along >= 0 && along <= length && std::fabs(across) < tolerance)
                return e;
        }
        return -1;
    };
    const auto compare = [&](const char* step) {
        SCOPED_TRACE(step);
        for (int i = -3; i < 100; ++i) {
            for (int j = -3; j < 75; ++j) {
                const double x = 3500000 + i * 0.93, y = 420000 + j * 0.97;
                for (const double tolerance : {0.3, 2.0, 500.0})
                    ASSERT_EQ(tin.FindEdgeNear(x, y, tolerance), walk(x, y, tolerance)) << x << "," << y;
            }
        }
    };
    compare("built");
    for (const double at : {10.0, 25.0, 40.0})
        EXPECT_EQ(CTin::CmdFlipEdge(&tin, 0, 3500000 + at + 1.2, 420000 + at - 0.6, 2.0, ""), "") << at;
    EXPECT_EQ(CTin::CmdDeleteTriangle(&tin, 0, 3500000 + 20, 420000 + 0.2, 0.5, ""), "");
    compare("edited");
}

// Edits list edges in cells one at a time: a list outgrows its cache line, then its room in the
// overflow again and again, and must still hold each item once, in the order first listed.
TEST(CellLists, ListsGrownPastTheirLineAndRoomKeepEachItemOnceInOrder)
{
    const std::vector<int> sizes = {0, 1, 15, 16, 40};
    std::vector<size_t> start = {0};
    std::vector<int> items;
    std::vector<std::vector<int>> expected;
    for (const int size : sizes) {
        expected.emplace_back();
        for (int i = 0; i < size; ++i) {
            items.push_back(1000 * static_cast<int>(expected.size()) + i);
            expected.back().push_back(items.back());
        }
        start.push_back(items.size());
    }
    CCellLists lists;
    lists.Take(start, items);
    // Cells in turn, so that each move leaves others' lists behind it in the overflow; every
    // third item is one the cell lists already.
    for (int round = 0; round < 100; ++round) {
        for (size_t c = 0; c < sizes.size(); ++c) {
            const int item = round % 3 == 2 && !expected[c].empty() ? expected[c][round % expected[c].size()]
                                                                    : 100000 * static_cast<int>(c + 1) + round;
            lists.Add(c, item);
            if (std::find(expected[c].begin(), expected[c].end(), item) == expected[c].end())
                expected[c].push_back(item);
        }
    }
    for (size_t c = 0; c < sizes.size(); ++c) {
        ASSERT_EQ(lists.Count(c), static_cast<int>(expected[c].size())) << c;
        EXPECT_EQ(std::vector<int>(lists.Items(c), lists.Items(c) + lists.Count(c)), expected[c]) << c;
    }
}

// The commands as the triangle drawing registers them, chosen from the view's 修改 menu and run
// by clicks on the view.
class TinEditInView : public TinEdit {
protected:
    void SetUp() override
    {
        TinEdit::SetUp();
        View().OnInitialUpdate();
        View().resize(800, 600);
        BuildSquare(m_tin);
        Draw(m_tin);
        View().ZoomAll();
        View().AddUndoStep("重组三角形", &m_tin, CDrawView::MODIFY_PICK, &CTin::CmdFlipEdge);
        View().AddUndoStep("删除三角形", &m_tin, CDrawView::MODIFY_PICK, &CTin::CmdDeleteTriangle);
        View().AddUndoStep("撤销修改\tCtrl+Z", &m_tin, CDrawView::MODIFY_IMMEDIATE, &CTin::CmdUndo);
    }

    void Choose(int command)
    {
        Responder().AnswerMenu(CDrawView::ID_DRAW_MODIFY_FIRST + command);
        ASSERT_TRUE(View().RunCommand(CDrawView::ID_DRAW_MODIFY));
    }

    void ClickAt(double x, double y)
    {
        CPtEx world;
        world.x = x;
        world.y = y;
        CPoint pixel = View().WorldToScreen(world);
        {
            CDC dc(m_pView.get());
            View().SetMetricMapMode(&dc);
            dc.LPtoDP(&pixel);
        }
        const QPointF at(pixel.x, pixel.y);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, QPointF(View().mapToGlobal(at)), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(m_pView.get(), &event);
        }
    }

    CTin m_tin;
};

TEST_F(TinEditInView, MenuCommandsEditTheModelAndItsLines)
{
    const Shape before = ShapeOf(m_tin);
    Choose(0);
    ClickAt(5, 5);
    EXPECT_TRUE(Responder().Messages().empty());
    EXPECT_EQ(m_tin.EdgeAt(1).a, 0);
    ExpectConsistent(m_tin, "flipped in the view");

    // A refusal is shown after the command's menu text.
    ClickAt(0, 5);
    EXPECT_EQ(Responder().Messages(),
              std::vector<CString>{"重组三角形功能使用错误:\n必须选中左右两侧都有三角形的边，才能进行三角形重组"});

    Choose(1);
    ClickAt(10, 5);
    ExpectConsistent(m_tin, "deleted in the view");
    EXPECT_EQ(DrawnLines().size(), 3u);

    Choose(2);
    ExpectConsistent(m_tin, "undone from the menu");
    ASSERT_TRUE(View().RunUndoCommand());
    EXPECT_EQ(ShapeOf(m_tin), before);
    ExpectConsistent(m_tin, "undone by Ctrl+Z");
    EXPECT_EQ(Responder().BeepCount(), 0);
}

} // namespace
