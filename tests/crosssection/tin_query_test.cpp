// The terrain model's queries: point location and elevations for every vertex count, elevations
// just outside the model, section traces against closed-form crossings of a planar grid, triangle
// areas against cross products, and the point-location index against the plain scan.

#include "crosssection/tin/tin.h"
#include "platform/cfile.h"
#include "platform/file_paths.h"
#include "tin_models.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

using tin_models::BuildGrid;
using tin_models::BuildSquare;
using tin_models::Link;
using tin_models::ScanLocate;

// The plane through three points solved here by Cramer's rule, independently of the model.
double PlaneAt(const CVertex& a, const CVertex& b, const CVertex& c, double x, double y)
{
    // z = u + v x + w y through the three points.
    const double det = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    const double v = ((b.z - a.z) * (c.y - a.y) - (c.z - a.z) * (b.y - a.y)) / det;
    const double w = ((b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z)) / det;
    return a.z + v * (x - a.x) + w * (y - a.y);
}

double NodePlane(const CTin& tin, int node, double x, double y)
{
    const CTriangle& t = *tin.GetNode(node)->m_pTriangle;
    const CArray<CVertex>& v = tin.GetPoints();
    return PlaneAt(v[t.p0], v[t.p1], v[t.p2], x, y);
}

TEST(TinQuery, ElevationForEveryVertexCount)
{
    struct Case {
        const char* what;
        std::vector<CVertex> vertices;
        bool linked;          // the three vertices linked as triangle 0,1,2
        double x, y;
        BOOL found;
        double z;
        int node;
    };
    const Case cases[] = {
        {"no vertex", {}, false, 1, 1, FALSE, -1e20, -1},
        {"one vertex", {{5, 5, 7}}, false, 100, -3, TRUE, 7, -1},
        {"two vertices, beyond the second", {{0, 0, 10}, {10, 0, 20}}, false, 20, 5, TRUE, 30, -1},
        {"two vertices at one place", {{1, 1, 10}, {1, 1, 20}}, false, 5, 5, TRUE, 10, -1},
        {"three, far outside their plane's triangle", {{0, 0, 10}, {0, 10, 12}, {10, 0, 11}}, true, 100, 100, TRUE,
         10 + 0.1 * 100 + 0.2 * 100, -1},
        {"three, inside their linked triangle", {{0, 0, 10}, {0, 10, 12}, {10, 0, 11}}, true, 2, 3, TRUE,
         10 + 0.1 * 2 + 0.2 * 3, 0},
        {"three, on their triangle's edge", {{0, 0, 10}, {0, 10, 12}, {10, 0, 11}}, true, 0, 3, TRUE, 10.6, -1},
        {"three, inside but not linked", {{0, 0, 10}, {0, 10, 12}, {10, 0, 11}}, false, 2, 3, TRUE, 10.8, -1},
        {"three on a line: the line through the farthest two", {{5, 0, 15}, {0, 0, 10}, {10, 0, 20}}, false, 20, 3,
         TRUE, 30, -1},
    };
    for (const Case& c : cases) {
        CTin tin;
        for (const CVertex& v : c.vertices)
            tin.AddPoint(v.x, v.y, v.z);
        if (c.linked)
            Link(tin, 0, 1, 2);
        double z = 0;
        int node = 7;
        EXPECT_EQ(tin.GetElevation(c.x, c.y, z, node), c.found) << c.what;
        EXPECT_NEAR(z, c.z, 1e-9) << c.what;
        EXPECT_EQ(node, c.node) << c.what;
    }

    CTin square;
    BuildSquare(square);
    double z = 0;
    int node = 0, edge = 0;
    // On the shared edge: the first node, on its boundary.
    EXPECT_EQ(square.LocateInTriangle(5, 5, square.GetNode(0), edge), 0);
    EXPECT_EQ(square.LocateInTriangle(5, 5, square.GetNode(1), edge), 0);
    ASSERT_TRUE(square.GetElevation(5, 5, z, node));
    EXPECT_EQ(node, 0);
    EXPECT_EQ(square.LocateInTriangle(8, 8, square.GetNode(1), edge), 1);
    EXPECT_EQ(edge, square.GetNode(1)->m_pTriangle->e2) << "all three edges were tested";
    ASSERT_TRUE(square.GetElevation(8, 8, z, node));
    EXPECT_EQ(node, 1);
    EXPECT_NEAR(z, NodePlane(square, 1, 8, 8), 1e-12);
    EXPECT_FALSE(square.GetElevation(20, 20, z, node));
    EXPECT_EQ(z, -1e20);
    EXPECT_EQ(node, -1);
    EXPECT_FALSE(square.GetElevation(std::nan(""), 5, z, node));
}

TEST(TinQuery, ElevationNearTheModel)
{
    CTin square;
    BuildSquare(square);
    struct Case {
        const char* what;
        double x, y, maxDistance;
        BOOL found;
        int plane;   // node whose plane answers, -1 for none
    };
    const Case cases[] = {
        {"inside, no distance", 8, 8, 0, TRUE, 1},
        {"outside, no distance", 12, 5, 0, FALSE, -1},
        // Across the right boundary edge on the way from its triangle's apex.
        {"2 m outside within 5", 12, 5, 5, TRUE, 1},
        {"beyond a corner: the nearest boundary corner's triangle", -3, -3, 5, TRUE, 0},
        {"too far", 100, 100, 5, FALSE, -1},
    };
    for (const Case& c : cases) {
        double z = 0, direct = 0;
        int node = -1;
        EXPECT_EQ(square.GetElevationNear(c.x, c.y, z, c.maxDistance), c.found) << c.what;
        if (c.plane < 0) {
            EXPECT_EQ(z, -1e20) << c.what;
            continue;
        }
        EXPECT_NEAR(z, NodePlane(square, c.plane, c.x, c.y), 1e-9) << c.what;
        if (c.maxDistance == 0) {
            ASSERT_TRUE(square.GetElevation(c.x, c.y, direct, node));
            EXPECT_EQ(z, direct) << c.what;
        }
    }
}

// The plane of the grid the traces run over.
double Ground(double x, double y)
{
    return 0.5 * x + 0.25 * y + 100;
}

// The crossings of the segment with the grid lines x = i, y = j and the diagonals x + y = k of
// an nx x ny grid of 1 m from the origin, in order along it; crossings closer than `from` to the
// start and beyond the end, or outside the grid, are left out, and crossings at one place counted
// once.
std::vector<CVertex> GridCrossings(double x1, double y1, double x2, double y2, double from = 0.0,
                                   int nx = 10, int ny = 10)
{
    std::vector<double> ts;
    const double dx = x2 - x1, dy = y2 - y1;
    for (int k = 0; k <= nx + ny; ++k) {
        if (k <= nx && dx != 0)
            ts.push_back((k - x1) / dx);
        if (k <= ny && dy != 0)
            ts.push_back((k - y1) / dy);
        if (dx + dy != 0)
            ts.push_back((k - x1 - y1) / (dx + dy));
    }
    std::sort(ts.begin(), ts.end());
    const double length = std::hypot(dx, dy);
    std::vector<CVertex> crossings;
    for (const double t : ts) {
        const double x = x1 + t * dx, y = y1 + t * dy;
        if (t * length < from || t > 1 || x < -1e-12 || x > nx + 1e-12 || y < -1e-12 || y > ny + 1e-12)
            continue;
        if (!crossings.empty() && std::hypot(x - crossings.back().x, y - crossings.back().y) < 1e-9)
            continue;
        crossings.emplace_back(x, y, Ground(x, y));
    }
    return crossings;
}

TEST(TinQuery, SectionTracesCrossTheGridWhereTheClosedFormSays)
{
    CTin grid;
    BuildGrid(grid, 10, 10, 1.0, 0.0, 0.0, Ground);
    struct Case {
        const char* what;
        double x1, y1, x2, y2;
        double from;   // crossings nearer the start than this are not expected
    };
    const Case cases[] = {
        {"slanted", 0.3, 0.2, 9.6, 7.9, 0},
        {"through the vertices (2, 1), (4, 2), (6, 3), (8, 4)", 0.2, 0.1, 9.2, 4.6, 0},
        {"backwards and steep", 9.7, 9.1, 1.15, 0.35, 0},
        {"along a grid line", 0.5, 3.0, 9.5, 3.0, 0},
        // Starting 0.0005 off a vertex it turns about the vertex first and reports no crossing there.
        {"from beside a vertex", 2.9996, 1.9997, 8.5, 4.4, 0.002},
        {"ending in the start triangle", 0.2, 0.1, 0.3, 0.15, 0},
        {"leaving the model", 5.2, 5.1, 15, 7, 0},
    };
    for (const Case& c : cases) {
        double z = 0;
        int start = -1;
        ASSERT_TRUE(grid.GetElevation(c.x1, c.y1, z, start)) << c.what;
        CArray<CVertex> out;
        out.Add(CVertex(1, 2, 3));
        grid.TraceSection(c.x1, c.y1, c.x2, c.y2, start, out);
        const std::vector<CVertex> expected = GridCrossings(c.x1, c.y1, c.x2, c.y2, c.from);
        ASSERT_EQ(out.GetSize(), static_cast<int>(expected.size())) << c.what;
        for (int i = 0; i < out.GetSize(); ++i) {
            EXPECT_NEAR(out[i].x, expected[i].x, 1e-9) << c.what << " #" << i;
            EXPECT_NEAR(out[i].y, expected[i].y, 1e-9) << c.what << " #" << i;
            EXPECT_NEAR(out[i].z, expected[i].z, 1e-9) << c.what << " #" << i;
        }
    }
    // A vertex passed through stands once, with its own elevation.
    CArray<CVertex> out;
    double z = 0;
    int start = -1;
    ASSERT_TRUE(grid.GetElevation(0.2, 0.1, z, start));
    grid.TraceSection(0.2, 0.1, 9.2, 4.6, start, out);
    int atVertex = 0;
    for (const CVertex& v : out)
        if (std::fabs(v.x - 4) < 1e-9 && std::fabs(v.y - 2) < 1e-9 && v.z == Ground(4, 2))
            ++atVertex;
    EXPECT_EQ(atVertex, 1);

    // Fewer than four vertices: the end point alone.
    CTin three;
    three.AddPoint(0, 0, 10);
    three.AddPoint(0, 10, 12);
    three.AddPoint(10, 0, 11);
    ASSERT_TRUE(three.TraceSection(1, 1, 4, 5, -1, out));
    ASSERT_EQ(out.GetSize(), 1);
    EXPECT_NEAR(out[0].z, 10 + 0.4 + 1.0, 1e-12);
}

TEST(TinQuery, TraceEndsRoundADamagedFanAndAlongALongSection)
{
    // A fan whose links lead round in a circle that never comes back to the first triangle: the
    // turn about the vertex has to end anyway.
    CTin grid;
    BuildGrid(grid, 4, 4, 1.0, 0.0, 0.0, Ground);
    const int vertex = 2 * 5 + 2;   // (2, 2), inside
    std::vector<int> fan;
    for (int i = 0; i < grid.GetNodeCount(); ++i) {
        const CTriangle& t = *grid.GetNode(i)->m_pTriangle;
        if (t.p0 == vertex || t.p1 == vertex || t.p2 == vertex)
            fan.push_back(i);
    }
    ASSERT_EQ(fan.size(), 6u);
    // Turning forward, the triangle before the first now leads to the second.
    const auto forward = [&](const CTin::CNode* node) {
        const CTriangle& t = *node->m_pTriangle;
        const int k = t.p0 == vertex ? 0 : (t.p1 == vertex ? 1 : 2);
        const CEdge& edge = grid.EdgeAt(t.Edge(k));
        return edge.node1 == node ? edge.node2 : edge.node1;
    };
    const CTin::CNode* first = grid.GetNode(fan[0]);
    const CTin::CNode* second = forward(first);
    const CTin::CNode* before = first;
    while (forward(before) != first)
        before = forward(before);
    const CTriangle& last = *before->m_pTriangle;
    const int k = last.p0 == vertex ? 0 : (last.p1 == vertex ? 1 : 2);
    CEdge& link = const_cast<CEdge&>(grid.EdgeAt(last.Edge(k)));
    (link.node1 == before ? link.node2 : link.node1) = const_cast<CTin::CNode*>(second);
    const CTin::CNode* walked = second;
    for (int step = 0; step < 12; ++step)
        walked = forward(walked);
    ASSERT_NE(walked, first);
    CArray<CVertex> out;
    grid.TraceSection(2, 2, 2 + 1e-7, 2 + 1e-7, fan[0], out);
    EXPECT_EQ(out.GetSize(), 0);

    // 3000 m along a strip of 1 m squares, never near a vertex: 5999 crossings, traced without
    // recursion.
    CTin strip;
    BuildGrid(strip, 3000, 2, 1.0, 0.0, 0.0, Ground);
    double z = 0;
    int start = -1;
    ASSERT_TRUE(strip.GetElevation(0.1, 0.3, z, start));
    strip.TraceSection(0.1, 0.3, 2999.9, 0.7, start, out);
    const std::vector<CVertex> expected = GridCrossings(0.1, 0.3, 2999.9, 0.7, 0.0, 3000, 2);
    EXPECT_EQ(expected.size(), 5999u);
    ASSERT_EQ(out.GetSize(), static_cast<int>(expected.size()));
    EXPECT_NEAR(out[out.GetSize() - 1].x, expected.back().x, 1e-9);
}

TEST(TinQuery, TriangleAreasMatchCrossProducts)
{
    CTin tin;
    const auto area = [&tin](CVertex a, CVertex b, CVertex c, BOOL threeD) {
        tin.Clear(0);
        tin.AddPoint(a.x, a.y, a.z);
        tin.AddPoint(b.x, b.y, b.z);
        tin.AddPoint(c.x, c.y, c.z);
        const CTriangle triangle{0, 1, 2, -1, -1, -1};
        return tin.TriangleArea(&triangle, threeD);
    };
    EXPECT_EQ(tin.TriangleArea(nullptr, TRUE), 0.0);
    EXPECT_NEAR(area({0, 0, 5}, {3, 0, 5}, {0, 4, 5}, FALSE), 6.0, 1e-12);
    EXPECT_NEAR(area({0, 0, 5}, {3, 0, 5}, {0, 4, 5}, TRUE), 6.0, 1e-12);
    EXPECT_NEAR(area({0, 0, 0}, {3, 0, 3}, {0, 4, 0}, FALSE), 6.0, 1e-12);
    EXPECT_GT(area({0, 0, 0}, {3, 0, 3}, {0, 4, 0}, TRUE), 6.5);

    std::mt19937_64 random(1000);
    std::uniform_real_distribution<double> coordinate(-50.0, 50.0);
    for (int n = 0; n < 1000; ++n) {
        CVertex p[3];
        for (CVertex& v : p)
            v = CVertex(3512345.0 + coordinate(random), 498765.0 + coordinate(random), 100 + coordinate(random));
        // Half the norm of the cross product of two edge vectors.
        const double ux = p[1].x - p[0].x, uy = p[1].y - p[0].y, uz = p[1].z - p[0].z;
        const double vx = p[2].x - p[0].x, vy = p[2].y - p[0].y, vz = p[2].z - p[0].z;
        const double cx = uy * vz - uz * vy, cy = uz * vx - ux * vz, cz = ux * vy - uy * vx;
        const double plan = 0.5 * std::fabs(cz);
        const double surface = 0.5 * std::sqrt(cx * cx + cy * cy + cz * cz);
        EXPECT_NEAR(area(p[0], p[1], p[2], FALSE), plan, 1e-9 * plan) << n;
        EXPECT_NEAR(area(p[0], p[1], p[2], TRUE), surface, 1e-9 * surface) << n;
    }
    // Three points on one line whose rounded sides break the triangle inequality: Heron's
    // product comes out negative.
    EXPECT_EQ(area({1.3534597739545295, 5.511704740692165, 0}, {-2.6037902458993347, 0.9030827266612711, 0},
                   {-6.561040265753198, -3.705539287369623, 0}, FALSE),
              0.0);
}

TEST(TinQuery, IndexAnswersAsTheScanAtSurveyCoordinates)
{
    // A 30 x 30 grid of 2 m near X 3,512,345 and Y 498,765 whose vertices are moved up to 0.4 m,
    // so that its edges run at every angle.
    std::mt19937_64 random(498765);
    std::uniform_real_distribution<double> jitter(-0.4, 0.4);
    const double x0 = 3512345.0, y0 = 498765.0;
    CTin tin;
    BuildGrid(tin, 30, 30, 2.0, x0, y0, [&](double x, double y) { return 100 + 0.01 * (x - x0) - 0.02 * (y - y0); });
    CTin moved;
    for (const CVertex& v : tin.GetPoints()) {
        const bool border = v.x == x0 || v.y == y0 || v.x == x0 + 60 || v.y == y0 + 60;
        moved.AddPoint(v.x + (border ? 0 : jitter(random)), v.y + (border ? 0 : jitter(random)),
                       v.z + jitter(random));
    }
    for (int i = 0; i < tin.GetNodeCount(); ++i) {
        const CTriangle& t = *tin.GetNode(i)->m_pTriangle;
        Link(moved, t.p0, t.p1, t.p2);
    }
    CString fault;
    ASSERT_TRUE(moved.CheckInvariants(&fault)) << fault;

    // 1000 points on inner edges, each computed on its edge: every one is found.
    const CArray<CVertex>& v = moved.GetPoints();
    std::uniform_real_distribution<double> along(0.0, 1.0);
    std::vector<int> inner;
    for (int e = 0; e < moved.GetEdgeCount(); ++e)
        if (moved.EdgeAt(e).node1 && moved.EdgeAt(e).node2)
            inner.push_back(e);
    for (int n = 0; n < 1000; ++n) {
        const CEdge& edge = moved.EdgeAt(inner[random() % inner.size()]);
        const double t = along(random);
        const double x = v[edge.a].x + t * (v[edge.b].x - v[edge.a].x);
        const double y = v[edge.a].y + t * (v[edge.b].y - v[edge.a].y);
        double z = 0;
        int node = -1;
        ASSERT_TRUE(moved.GetElevation(x, y, z, node)) << n;
        EXPECT_EQ(node, ScanLocate(moved, x, y)) << n;
    }

    // 20,000 queries, some at vertices, some on edges, some outside: the scan's node and its plane,
    // also after the model is cleared and read back.
    std::uniform_real_distribution<double> anywhere(-3.0, 63.0);
    std::vector<std::pair<double, double>> queries;
    for (int n = 0; n < 20000; ++n) {
        if (n % 4 == 0) {
            const CVertex& corner = v[random() % v.GetSize()];
            queries.emplace_back(corner.x, corner.y);
        } else if (n % 4 == 1) {
            const CEdge& edge = moved.EdgeAt(random() % moved.GetEdgeCount());
            queries.emplace_back((v[edge.a].x + v[edge.b].x) / 2, (v[edge.a].y + v[edge.b].y) / 2);
        } else {
            queries.emplace_back(x0 + anywhere(random), y0 + anywhere(random));
        }
    }
    QTemporaryDir folder;
    const CString path = FromQtPath(folder.path()) + "\\model.txt";
    for (int round = 0; round < 2; ++round) {
        int outside = 0;
        for (const auto& [x, y] : queries) {
            double z = 0;
            int node = -1;
            const int expected = ScanLocate(moved, x, y);
            ASSERT_EQ(moved.GetElevation(x, y, z, node), expected >= 0 ? TRUE : FALSE);
            ASSERT_EQ(node, expected);
            if (expected >= 0) {
                EXPECT_NEAR(z, NodePlane(moved, expected, x, y), 1e-6);
            }
            outside += expected < 0;
        }
        EXPECT_GT(outside, 100);
        {
            CStdioFile file(path, CFile::modeCreate | CFile::modeWrite);
            ASSERT_TRUE(moved.WriteText(file, 0));
        }
        moved.Clear(0);
        CStdioFile file(path, CFile::modeRead);
        ASSERT_TRUE(moved.ReadText(file, 0));
    }
}


TEST(TinQuery, IndexAnswersAsTheScanWhereManyTrianglesMeetOneCell)
{
    // A wheel of 60 thin triangles round a hub: every one's box holds the hub's cell, more than
    // a cell holds in its own line.
    const double x0 = 3512345.0, y0 = 498765.0;
    constexpr int kSpokes = 60;
    CTin wheel;
    wheel.AddPoint(x0, y0, 100);
    for (int i = 0; i < kSpokes; ++i) {
        const double angle = 2 * M_PI * i / kSpokes;
        wheel.AddPoint(x0 + 50 * std::cos(angle), y0 + 50 * std::sin(angle), 100 + 0.1 * i);
    }
    for (int i = 0; i < kSpokes; ++i)
        Link(wheel, 0, 1 + (i + 1) % kSpokes, 1 + i);
    CString fault;
    ASSERT_TRUE(wheel.CheckInvariants(&fault)) << fault;

    std::mt19937_64 random(60);
    std::uniform_real_distribution<double> near(-3.0, 3.0), anywhere(-55.0, 55.0);
    std::vector<std::pair<double, double>> queries = {{x0, y0}};
    for (int n = 0; n < 4000; ++n) {
        const CVertex& rim = wheel.GetPoints()[1 + n % kSpokes];
        const double t = near(random) / 3.0;
        if (n % 3 == 0)
            queries.emplace_back(x0 + t * (rim.x - x0), y0 + t * (rim.y - y0));   // on a spoke
        else if (n % 3 == 1)
            queries.emplace_back(x0 + near(random), y0 + near(random));
        else
            queries.emplace_back(x0 + anywhere(random), y0 + anywhere(random));
    }
    for (const auto& [x, y] : queries) {
        double z = 0;
        int node = -1;
        const int expected = ScanLocate(wheel, x, y);
        ASSERT_EQ(wheel.GetElevation(x, y, z, node), expected >= 0 ? TRUE : FALSE) << x << "," << y;
        ASSERT_EQ(node, expected) << x << "," << y;
        if (expected >= 0) {
            EXPECT_NEAR(z, NodePlane(wheel, expected, x, y), 1e-6);
        }
    }
}

TEST(TinQuery, IndexAnswersAsTheScanWhenNodesLieInNoPlanOrder)
{
    // A 40 x 40 grid of 2 m whose triangles are linked in random order, as a triangulation leaves
    // them: at a shared vertex or edge the lowest node holding the point is anywhere in plan.
    const double x0 = 3512345.0, y0 = 498765.0;
    constexpr int kSide = 40;
    CTin grid;
    BuildGrid(grid, kSide, kSide, 2.0, x0, y0, [](double, double) { return 100.0; });
    std::vector<CTriangle> triangles;
    for (int i = 0; i < grid.GetNodeCount(); ++i)
        triangles.push_back(*grid.GetNode(i)->m_pTriangle);
    std::mt19937_64 random(40);
    std::shuffle(triangles.begin(), triangles.end(), random);
    CTin shuffled;
    for (const CVertex& v : grid.GetPoints())
        shuffled.AddPoint(v.x, v.y, v.z + 0.001 * (v.x - x0) * (v.y - y0));   // no two planes alike
    for (const CTriangle& t : triangles)
        Link(shuffled, t.p0, t.p1, t.p2);

    const CArray<CVertex>& v = shuffled.GetPoints();
    std::vector<std::pair<double, double>> queries;
    for (const CVertex& corner : v)
        queries.emplace_back(corner.x, corner.y);
    for (int e = 0; e < shuffled.GetEdgeCount(); ++e) {
        const CEdge& edge = shuffled.EdgeAt(e);
        queries.emplace_back((v[edge.a].x + v[edge.b].x) / 2, (v[edge.a].y + v[edge.b].y) / 2);
    }
    std::uniform_real_distribution<double> anywhere(-2.0, 2.0 * kSide + 2.0);
    for (int n = 0; n < 5000; ++n)
        queries.emplace_back(x0 + anywhere(random), y0 + anywhere(random));
    for (const auto& [x, y] : queries) {
        double z = 0;
        int node = -1;
        const int expected = ScanLocate(shuffled, x, y);
        ASSERT_EQ(shuffled.GetElevation(x, y, z, node), expected >= 0 ? TRUE : FALSE) << x << "," << y;
        ASSERT_EQ(node, expected) << x << "," << y;
        if (expected >= 0) {
            EXPECT_NEAR(z, NodePlane(shuffled, expected, x, y), 1e-6);
        }
    }
}

} // namespace
