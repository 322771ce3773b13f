// Building a terrain model from its 3-D points: the triangulation checked against rational
// arithmetic (every inner edge, and for small sets every circle against every point), a hull of
// the test's own and the counts a triangulation of n points must have; repeated and collinear
// points; planes reproduced; the edge filter; and the same model from the same points.

#include "crosssection/hdm.h"
#include "crosssection/tin/tin.h"
#include "platform/cfile.h"
#include "platform/file_paths.h"
#include "scripted_interaction.h"
#include "test_support.h"

#include <QTemporaryDir>
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using VertexList = std::vector<CVertex>;

// Offsets of survey size make rounding matter: near 3.5e6 neighbouring doubles are about 4.7e-10
// apart, and a product of the two coordinates is about 1.75e12, where the spacing is about
// 0.00024.
constexpr double kSurveyX = 3.5e6;
constexpr double kSurveyY = 5e5;

// Sign of the cross product (b - a) x (c - a): 1 for a counter-clockwise turn, -1 for a clockwise
// one, 0 when collinear. For (0,0), (1,0), (0,1) it is 1 * 1 - 0 * 0, so 1.
int RationalOrient(const CVertex& a, const CVertex& b, const CVertex& c)
{
    // The first operand is wrapped in mpq_class so that the subtraction itself is rational; a
    // plain b.x - a.x would be rounded before the conversion.
    const mpq_class d = (mpq_class(b.x) - a.x) * (mpq_class(c.y) - a.y) - (mpq_class(b.y) - a.y) * (mpq_class(c.x) - a.x);
    return sgn(d);
}

// The in-circle determinant's sign: for a clockwise triangle negative when d lies inside.
int RationalInCircle(const CVertex& a, const CVertex& b, const CVertex& c, const CVertex& d)
{
    // Moving d to the origin reduces the test to a 3 x 3 determinant. The result is 0 when d lies
    // on the circle, and its sign flips with the triangle's direction, so callers must pass the
    // corners clockwise.
    const mpq_class adx = mpq_class(a.x) - d.x, ady = mpq_class(a.y) - d.y;
    const mpq_class bdx = mpq_class(b.x) - d.x, bdy = mpq_class(b.y) - d.y;
    const mpq_class cdx = mpq_class(c.x) - d.x, cdy = mpq_class(c.y) - d.y;
    const mpq_class det = (adx * adx + ady * ady) * (bdx * cdy - bdy * cdx)
                          + (bdx * bdx + bdy * bdy) * (cdx * ady - cdy * adx)
                          + (cdx * cdx + cdy * cdy) * (adx * bdy - ady * bdx);
    return sgn(det);
}

// The corners of the convex hull by a monotone chain, counter-clockwise, collinear points left out.
std::vector<CVertex> ConvexHull(VertexList points)
{
    // Ties in x are ordered by y, so points in one column are met in a fixed order along the
    // chain.
    std::sort(points.begin(), points.end(), [](const CVertex& a, const CVertex& b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    std::vector<CVertex> hull(2 * points.size());
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        // Dropping the middle point at 0 as well as at right turns is what leaves collinear and
        // repeated points out of the hull.
        while (k >= 2 && RationalOrient(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    // The way back starts at the second-last point, since the last one already ends the lower
    // chain. The bound k + 1 keeps that end point from being popped: at least one upper point must
    // lie above it first.
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && RationalOrient(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    // The upper chain ends by adding the first point again, so the last entry is cut off.
    hull.resize(k - 1);
    return hull;
}

double ShoelaceArea(const std::vector<CVertex>& polygon)
{
    double twice = 0.0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const CVertex& p = polygon[i];
        const CVertex& q = polygon[(i + 1) % polygon.size()];
        // Taking coordinates from the survey origin keeps the products small; with full
        // coordinates, terms near 1e12 would cancel and lose the digits the area needs.
        twice += (p.x - kSurveyX) * (q.y - kSurveyY) - (q.x - kSurveyX) * (p.y - kSurveyY);
    }
    return std::fabs(twice) / 2.0;
}

// Collinearity alone would accept points beyond the ends, so the coordinate ranges are tested too,
// both of them because a vertical or horizontal segment has no extent in one. The end points count
// as on the segment.
bool OnSegment(const CVertex& a, const CVertex& b, const CVertex& p)
{
    return RationalOrient(a, b, p) == 0 && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x)
           && std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
}

// Whether one side of the hull holds every point given.
bool OnOneHullSide(const std::vector<CVertex>& hull, std::initializer_list<CVertex> points)
{
    // The points must share one side. An edge cutting across a corner has both ends on the hull
    // but on different sides, and is refused.
    for (size_t i = 0; i < hull.size(); ++i) {
        const CVertex& a = hull[i];
        const CVertex& b = hull[(i + 1) % hull.size()];
        if (std::all_of(points.begin(), points.end(), [&](const CVertex& p) { return OnSegment(a, b, p); }))
            return true;
    }
    return false;
}

// A fixed seed repeats the same points from run to run. Elevations spread from 100 to 120, as the
// offset of up to 1000 is divided by 50.
VertexList Uniform(int count, unsigned seed)
{
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> offset(0.0, 1000.0);
    VertexList points;
    for (int i = 0; i < count; ++i)
        points.emplace_back(kSurveyX + offset(random), kSurveyY + offset(random), 100.0 + offset(random) / 50);
    return points;
}

// Points are dealt in turn to 12 centres with a spread of 3 m, giving dense groups with wide gaps
// between them: 2000 points make 166 or 167 per group.
VertexList Clustered(int count, unsigned seed)
{
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> centre(0.0, 1000.0);
    std::normal_distribution<double> spread(0.0, 3.0);
    std::vector<std::pair<double, double>> centres(12);
    for (auto& c : centres)
        c = {centre(random), centre(random)};
    VertexList points;
    for (int i = 0; i < count; ++i) {
        const auto& c = centres[i % centres.size()];
        points.emplace_back(kSurveyX + c.first + spread(random), kSurveyY + c.second + spread(random), 100.0);
    }
    return points;
}

// Squares of side size, every four corners on one circle.
VertexList Grid(int nx, int ny, double size, double x0, double y0)
{
    VertexList points;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            points.emplace_back(x0 + i * size, y0 + j * size, 100.0 + i + 0.5 * j);
    return points;
}

// What is in use in a model, with dead edges and empty nodes left out. The triangle pointers
// belong to the model, so the records are collected anew after a build.
struct LiveRecords {
    std::vector<const CTriangle*> triangles;
    std::vector<int> innerEdges;
    std::vector<int> boundaryEdges;
    std::set<int> vertices;   // the vertices of the triangles
};

LiveRecords Live(const CTin& tin)
{
    LiveRecords live;
    for (int i = 0; i < tin.GetNodeCount(); ++i) {
        const CTin::CNode* node = tin.GetNode(i);
        if (!node || !node->m_pTriangle)
            continue;
        live.triangles.push_back(node->m_pTriangle);
        for (int k = 0; k < 3; ++k)
            live.vertices.insert(node->m_pTriangle->Point(k));
    }
    for (int e = 0; e < tin.GetEdgeCount(); ++e) {
        const CEdge& edge = tin.EdgeAt(e);
        if (edge.IsDead())
            continue;
        // The number of nodes beside an edge decides its kind: two make it an inner edge, one a
        // boundary edge. An edge with none goes into neither list.
        if (edge.node1 && edge.node2)
            live.innerEdges.push_back(e);
        else if (edge.node1 || edge.node2)
            live.boundaryEdges.push_back(e);
    }
    return live;
}

// Whether the boundary edges make one closed ring that passes each of its vertices once.
bool BoundaryIsOneSimpleRing(const CTin& tin, const LiveRecords& live)
{
    std::map<int, std::vector<int>> around;
    for (const int e : live.boundaryEdges) {
        around[tin.EdgeAt(e).a].push_back(tin.EdgeAt(e).b);
        around[tin.EdgeAt(e).b].push_back(tin.EdgeAt(e).a);
    }
    // On a simple ring a vertex has exactly two boundary neighbours. Where two pieces touch in a
    // single point it has four.
    for (const auto& [vertex, others] : around)
        if (others.size() != 2)
            return false;
    size_t walked = 0;
    int previous = -1, current = around.begin()->first;
    do {
        const std::vector<int>& next = around[current];
        // Steps to the neighbour it did not come from; at the start previous is -1, which matches
        // no vertex, so the first neighbour is taken.
        const int step = next[0] != previous ? next[0] : next[1];
        previous = current;
        current = step;
        ++walked;
    } while (current != around.begin()->first && walked <= around.size());
    // Separate rings also give two neighbours per vertex, but the walk closes early: with rings of
    // 3 and 4 vertices it counts 3 or 4, not 7.
    return walked == around.size();
}

class TinBuild : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_hdm.SetDefaults();
        // These limits are loose enough to keep the whole hull, which the triangulation tests rely
        // on; the filter tests set their own before building.
        SetFilter(1000, 0);
    }

    void SetFilter(int factor, int angle)
    {
        m_hdm.m_nTinEdgeFactor = factor;
        m_hdm.m_nTinEdgeAngle = angle;
    }

    // The points put into model 0 as the direct import does, then built.
    int Build(const VertexList& points)
    {
        // The points go straight into the model after clearing it, and the second argument 1
        // builds from them; BuildFromRows passes 0 to build from the table instead.
        CTin& tin = m_hdm.m_tin[0];
        tin.Clear(0);
        for (const CVertex& p : points)
            tin.AddPoint(p.x, p.y, p.z);
        return m_hdm.BuildTerrainModel(0, 1);
    }

    // The same points as the rows of model 0's table, built from the rows.
    int BuildFromRows(const VertexList& points)
    {
        m_hdm.m_arTinPt[0].RemoveAll();
        // The rows are new text, so the flag of an earlier check must not stand for them.
        m_hdm.m_bTinPtChecked[0] = 0;
        for (const CVertex& p : points) {
            CHdm::CTinPt row;
            // Seventeen significant digits bring a double back unchanged from text. With fewer,
            // points would shift and the model could differ from the imported one.
            row.m_strX.Format("%.17g", p.x);
            row.m_strY.Format("%.17g", p.y);
            row.m_strH.Format("%.17g", p.z);
            m_hdm.m_arTinPt[0].Add(row);
        }
        return m_hdm.BuildTerrainModel(0, 0);
    }

    const CTin& Tin() const { return m_hdm.m_tin[0]; }
    CVertex Vertex(int i) const { return Tin().GetPoints()[i]; }

    std::string ModelText()
    {
        const CString path = FromQtPath(m_dir.path()) + "\\model.txt";
        {
            // The inner block ends the file object's life before the bytes are read back.
            CStdioFile file(path, CFile::modeCreate | CFile::modeWrite);
            EXPECT_TRUE(Tin().WriteText(file, 0));
        }
        return ReadFileBytes(path);
    }

    // Checks the built model in three ways: its own invariants, the empty circles, and its
    // boundary and counts against the separately computed hull. It needs an unfiltered build,
    // since a removed edge triangle would break the hull comparison.
    void ExpectDelaunayOverHull(const char* name)
    {
        SCOPED_TRACE(name);
        CString fault;
        ASSERT_TRUE(Tin().CheckInvariants(&fault)) << fault;
        const LiveRecords live = Live(Tin());
        // Delaunay's lemma: no inner edge fails the in-circle test, so no circle holds a point.
        for (const int e : live.innerEdges) {
            const CEdge& edge = Tin().EdgeAt(e);
            // The triangle a, b, apex1 is tested against the far corner apex2. Zero passes because
            // four corners of a grid square share a circle and either diagonal is right.
            ASSERT_GE(RationalInCircle(Vertex(edge.a), Vertex(edge.b), Vertex(edge.apex1), Vertex(edge.apex2)), 0)
                << "edge " << e;
        }
        const int n = Tin().GetPointCount();
        // The direct check costs triangles times points: about 600 * 300 determinants for the
        // small sets, but about 4000 * 2000 for the large ones.
        if (n <= 300) {
            for (const CTriangle* t : live.triangles)
                for (int v = 0; v < n; ++v)
                    ASSERT_GE(RationalInCircle(Vertex(t->p0), Vertex(t->p1), Vertex(t->p2), Vertex(v)), 0)
                        << "point " << v << " inside the circle of " << t->p0 << "," << t->p1 << "," << t->p2;
        }
        const VertexList points(Tin().GetPoints().GetData(), Tin().GetPoints().GetData() + n);
        const std::vector<CVertex> hull = ConvexHull(points);
        int onHull = 0;
        // Counts points lying along a hull side as well as its corners, because the triangulation
        // has a boundary vertex at each of them.
        for (const CVertex& p : points)
            onHull += OnOneHullSide(hull, {p});
        for (const int e : live.boundaryEdges) {
            const CEdge& edge = Tin().EdgeAt(e);
            ASSERT_TRUE(OnOneHullSide(hull, {Vertex(edge.a), Vertex(edge.b)})) << "boundary edge " << e;
        }
        EXPECT_EQ(static_cast<int>(live.boundaryEdges.size()), onHull);
        // These counts follow from Euler's formula for n points with h on the hull. The 17 x 17
        // grid has n = 289 and h = 64: 578 - 2 - 64 = 512 triangles, two for each of 256 squares,
        // and 867 - 3 - 64 = 800 edges.
        EXPECT_EQ(static_cast<int>(live.triangles.size()), 2 * n - 2 - onHull);
        EXPECT_EQ(static_cast<int>(live.innerEdges.size() + live.boundaryEdges.size()), 3 * n - 3 - onHull);
        EXPECT_EQ(m_hdm.m_bTinBuilt[0], 1);
    }

    CHdm m_hdm;
    QTemporaryDir m_dir;
};

TEST_F(TinBuild, TriangulatesDelaunayOverTheHull)
{
    struct Case {
        const char* name;
        VertexList points;
    };
    // The 1 m grid has whole-number coordinates, so its circle ties are exact. Steps of 0.1 m are
    // rounded, which leaves four corners only nearly on one circle, a harder case for the sign.
    const Case cases[] = {
        {"2000 uniform", Uniform(2000, 1)},
        {"2000 clustered", Clustered(2000, 2)},
        {"45 x 45 grid, four points on each circle", Grid(45, 45, 1.0, kSurveyX, kSurveyY)},
        {"300 uniform", Uniform(300, 3)},
        {"300 clustered", Clustered(300, 4)},
        {"17 x 17 grid at 0.1 m", Grid(17, 17, 0.1, kSurveyX + 0.05, kSurveyY)},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Build(c.points), 1) << c.name;
        ExpectDelaunayOverHull(c.name);
    }
    EXPECT_TRUE(Responder().Messages().empty());
}

TEST_F(TinBuild, RefusesTooFewOrCollinearPointsAndMergesRepeats)
{
    VertexList line;
    for (int i = 0; i < 10; ++i)
        line.emplace_back(kSurveyX + 3.0 * i, kSurveyY + 4.0 * i, 10.0 + i);
    // The steps of 3 and 4 m are exact in doubles, so the ten points are truly collinear and not
    // just nearly so.
    for (const VertexList& points : {VertexList{{0, 0, 1}, {5, 5, 1}}, line}) {
        // The flag is set beforehand so that reading 0 afterwards proves the refused build cleared
        // it.
        m_hdm.m_bTinBuilt[0] = 1;
        Responder().ClearEvents();
        EXPECT_EQ(Build(points), 0);
        EXPECT_EQ(m_hdm.m_bTinBuilt[0], 0);
        EXPECT_EQ(Tin().GetNodeCount(), 0);
        EXPECT_EQ(Responder().Messages(),
                  std::vector<CString>{"自然地形数模：三维点少于3个或全部位于一条直线上，无法生成数模。"});
    }

    VertexList offLine = line;
    offLine.emplace_back(kSurveyX + 10.0, kSurveyY, 5.0);
    ASSERT_EQ(Build(offLine), 1);
    // The one point off the line forms a triangle with each of the 9 gaps between the ten others.
    EXPECT_EQ(Live(Tin()).triangles.size(), 9u);

    // Each grid point again exactly and 0.00005 off, twice with another elevation.
    VertexList repeated = Grid(5, 5, 2.0, kSurveyX, kSurveyY);
    const VertexList firsts = repeated;
    for (size_t i = 0; i < firsts.size(); ++i) {
        const CVertex& p = firsts[i];
        // Points 3 and 7 get one repeat each with another elevation, so the message below counts 2
        // although 50 points were merged.
        repeated.emplace_back(p.x, p.y, i == 3 ? p.z + 1.0 : p.z);
        repeated.emplace_back(p.x + 0.00005, p.y - 0.00005, i == 7 ? p.z - 2.0 : p.z);
    }
    Responder().ClearEvents();
    ASSERT_EQ(Build(repeated), 1);
    ASSERT_EQ(Tin().GetPointCount(), 25);
    // Comparing by index also shows that the merged points keep the order of their first
    // appearance.
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(Vertex(i).z, firsts[i].z) << i;
    EXPECT_EQ(Live(Tin()).triangles.size(), 32u);
    EXPECT_EQ(Responder().Messages(),
              std::vector<CString>{"有2个三维点与前面的点平面位置相同（X、Y相差小于0.0001）而高程不同，已采用先出现的点的高程。"});
}

TEST_F(TinBuild, ReproducesAPlane)
{
    struct Case {
        const char* name;
        double x0, y0;
        // At survey size the stored coordinates are themselves rounded, so the result there is
        // allowed a wider error.
        double tolerance;
    };
    // The plane's own formula is the reference, local to the grid's corner.
    for (const Case& c : {Case{"small coordinates", 0.0, 0.0, 1e-9}, Case{"survey coordinates", kSurveyX, kSurveyY, 1e-6}}) {
        SCOPED_TRACE(c.name);
        const auto plane = [&c](double x, double y) { return 2.0 * (x - c.x0) + 3.0 * (y - c.y0) + 5.0; };
        VertexList points;
        for (int j = 0; j <= 10; ++j)
            for (int i = 0; i <= 10; ++i)
                points.emplace_back(c.x0 + i, c.y0 + j, plane(c.x0 + i, c.y0 + j));
        ASSERT_EQ(Build(points), 1);
        double z = 0.0;
        int node = -1;
        for (const CVertex& p : points) {
            ASSERT_TRUE(Tin().GetElevation(p.x, p.y, z, node));
            // At a vertex the stored elevation must come back exactly, without interpolation
            // error.
            EXPECT_EQ(z, p.z);
        }
        std::mt19937_64 random(7);
        // Staying 0.001 inside the 10 m square keeps rounding from pushing a query over the
        // border, where no triangle would be found.
        std::uniform_real_distribution<double> inside(0.001, 9.999);
        for (int n = 0; n < 10000; ++n) {
            const double x = c.x0 + inside(random), y = c.y0 + inside(random);
            ASSERT_TRUE(Tin().GetElevation(x, y, z, node));
            ASSERT_NEAR(z, plane(x, y), c.tolerance);
        }
    }
}

TEST_F(TinBuild, TrianglesCoverTheHullArea)
{
    const VertexList points = Uniform(2000, 11);
    ASSERT_EQ(Build(points), 1);
    double area = 0.0;
    // Binding the loop to a member of the temporary keeps the whole record alive until the loop
    // ends. Holes or overlaps in the triangulation would make the sum miss the hull area.
    for (const CTriangle* t : Live(Tin()).triangles)
        area += Tin().TriangleArea(t, FALSE);
    const double hullArea = ShoelaceArea(ConvexHull(points));
    // The tolerance is relative: for a hull near 1000 x 1000 m it allows about 0.001 square
    // metres.
    EXPECT_NEAR(area, hullArea, 1e-9 * hullArea);
}

TEST_F(TinBuild, FiltersLongAndThinEdgeTrianglesKeepingOneSimplePiece)
{
    VertexList spur = Grid(10, 10, 1.0, kSurveyX, kSurveyY);
    // The far point joins the 10 points of the right column in 9 triangles, so 2 * 81 = 162 grid
    // triangles become 171. Its edges are 41 m or longer, against at most 1.42 m in the grid.
    spur.emplace_back(kSurveyX + 50, kSurveyY + 5, 100.0);
    // VertexList on a shallow arc below the bottom row, each on the hull and outside the circles of the
    // row's squares: slivers of 27 degrees at most along that side.
    VertexList arc = Grid(10, 10, 1.0, kSurveyX, kSurveyY);
    // The arc runs from -0.244 at the ends to -0.26 in the middle. It adds 9 triangles on the
    // bottom edges and 8 between neighbouring arc points, the 17 in the table below.
    for (int i = 0; i < 9; ++i) {
        const double x = 0.5 + i;
        arc.emplace_back(kSurveyX + x, kSurveyY - 0.26 + 0.001 * (x - 4.5) * (x - 4.5), 100.0);
    }
    struct Case {
        const char* name;
        const VertexList& points;
        int factor, angle;
        size_t triangles;
    };
    const Case cases[] = {
        {"long spur, 10 times the mean edge", spur, 10, 0, 162},
        {"long spur kept at 1000 times", spur, 1000, 0, 171},
        {"arc slivers below 30 degrees", arc, 1000, 30, 162},
        {"arc slivers kept at 0 degrees", arc, 1000, 0, 162 + 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetFilter(c.factor, c.angle);
        ASSERT_EQ(Build(c.points), 1);
        CString fault;
        ASSERT_TRUE(Tin().CheckInvariants(&fault)) << fault;
        const LiveRecords live = Live(Tin());
        EXPECT_EQ(live.triangles.size(), c.triangles);
        const size_t edges = live.innerEdges.size() + live.boundaryEdges.size();
        // Vertices minus edges plus triangles is 1 for one piece without holes: the bare grid
        // gives 100 - 261 + 162. The casts are needed because the unsigned difference would wrap
        // below zero.
        EXPECT_EQ(static_cast<long>(live.vertices.size()) - static_cast<long>(edges)
                      + static_cast<long>(live.triangles.size()),
                  1);
        // Needed beside the count above, which is also 1 for two pieces joined at a single vertex.
        EXPECT_TRUE(BoundaryIsOneSimpleRing(Tin(), live));
        // The filter takes triangles away but no points: the spur stays among the 101 points even
        // when no triangle uses it.
        EXPECT_EQ(Tin().GetPointCount(), static_cast<int>(c.points.size()));
    }
}

TEST_F(TinBuild, SamePointsGiveTheSameModelFromRowsOrImport)
{
    // With both limits active, the comparison covers what the filter removes as well as the
    // triangulation.
    SetFilter(10, 5);
    VertexList points = Clustered(500, 5);
    const VertexList grid = Grid(12, 12, 1.0, kSurveyX + 400, kSurveyY + 400);
    points.insert(points.end(), grid.begin(), grid.end());
    ASSERT_EQ(Build(points), 1);
    const std::string imported = ModelText();
    // The second build reuses the cleared model, so leftovers of the first would show up as a
    // difference in the text.
    ASSERT_EQ(Build(points), 1);
    EXPECT_EQ(ModelText(), imported);
    ASSERT_EQ(BuildFromRows(points), 1);
    EXPECT_EQ(ModelText(), imported);
    EXPECT_EQ(Tin().GetUndoCount(), 0);
}

} // namespace
