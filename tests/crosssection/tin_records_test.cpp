// The terrain model's records and container: reads out of range, merging of nearby points,
// linking triangles into the edge list, node copies and release, the invariant check, and the
// indexed lookups against the backward scans they stand in for.

#include "crosssection/tin/tin.h"
#include "tin_models.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using tin_models::BuildSquare;
using tin_models::Link;

TEST(TinRecords, ReadsOutOfRangeMergingAndLinking)
{
    CTin tin;
    BuildSquare(tin);
    double x = 7, y = 7, z = 7;
    int a = 7, b = 7;
    for (const int i : {-1, tin.GetPointCount()}) {
        EXPECT_FALSE(tin.GetPoint(i, x, y, z)) << i;
        EXPECT_EQ(x, 0.0);
        EXPECT_EQ(y, 0.0);
        EXPECT_EQ(z, 0.0);
    }
    for (const int i : {-1, tin.GetEdgeCount()}) {
        EXPECT_FALSE(tin.GetEdge(i, a, b)) << i;
        EXPECT_EQ(a, -1);
        EXPECT_EQ(b, -1);
    }
    EXPECT_TRUE(tin.GetPoint(3, x, y, z));
    EXPECT_EQ(z, 10.5);

    // 0.00009 away in x and in y with another elevation: the old vertex, its elevation kept.
    EXPECT_EQ(tin.AddPointUnique(10.00009, 9.99991, 99.0), 3);
    EXPECT_EQ(tin.GetPointCount(), 4);
    EXPECT_EQ(tin.GetPoints()[3].z, 10.5);
    EXPECT_EQ(tin.GetMergesWithOtherElevation(), 1);
    // The same elevation merges without being counted; 0.0001 away is another point.
    EXPECT_EQ(tin.AddPointUnique(0.00005, 0, 10.00005), 0);
    EXPECT_EQ(tin.GetMergesWithOtherElevation(), 1);
    EXPECT_EQ(tin.AddPointUnique(20.0001, 0, 9), 4);

    struct Case {
        const char* what;
        int p0, p1, p2;
        int conflicts;
        int sharedEdge;        // an edge whose side the triangle lands on
        int sharedApexAfter;   // that side's apex afterwards
    };
    // Edge 1 runs 2->1; the first triangle holds it on side 2 with apex 3.
    const Case cases[] = {
        {"the second triangle again", 2, 3, 1, 0, 1, 3},
        {"a third triangle onto the held side", 2, 4, 1, 1, 1, 4},
    };
    for (const Case& c : cases) {
        const int nodes = tin.GetNodeCount();
        EXPECT_EQ(Link(tin, c.p0, c.p1, c.p2), c.conflicts) << c.what;
        const CEdge& shared = tin.EdgeAt(c.sharedEdge);
        EXPECT_EQ(shared.apex2, c.sharedApexAfter) << c.what;
        EXPECT_EQ(shared.node2, tin.GetNode(nodes)) << c.what;
    }
    // The Clear empties everything and counts afresh.
    tin.PushUndo(CTin::CUndo());
    tin.Clear(0);
    EXPECT_EQ(tin.GetPointCount() + tin.GetEdgeCount() + tin.GetNodeCount() + tin.GetUndoCount(), 0);
    EXPECT_EQ(tin.GetMergesWithOtherElevation(), 0);
    EXPECT_EQ(tin.m_dMinX, 1e20);
    EXPECT_EQ(tin.m_dMaxZ, -1e20);
}

TEST(TinRecords, DefaultsCopiesAndRelease)
{
    const CEdge edge;
    EXPECT_EQ(edge.a, -1);
    EXPECT_EQ(edge.b, -1);
    EXPECT_EQ(edge.node1, nullptr);
    EXPECT_EQ(edge.node2, nullptr);
    EXPECT_EQ(edge.apex1, -1);
    EXPECT_EQ(edge.apex2, -1);
    EXPECT_EQ(edge.flag, 0);
    const CTin::CUndo undo;
    EXPECT_EQ(undo.m_nKind, -1);
    EXPECT_EQ(undo.m_pNode, nullptr);
    EXPECT_EQ(undo.m_nodeCopy.m_pTriangle, nullptr);
    EXPECT_EQ(undo.m_edgeCopy[2].apex2, -1);

    CTin tin;
    CTin::CNode* source = tin.NewNode();
    *source->m_pTriangle = CTriangle{1, 2, 3, 4, 5, 6};
    source->m_bAlive = 1;
    source->m_nBuild[1] = 9;
    // A node without a triangle gets one of its own holding the indices.
    CTin::CNode copy;
    copy = *source;
    ASSERT_NE(copy.m_pTriangle, nullptr);
    EXPECT_NE(copy.m_pTriangle, source->m_pTriangle);
    EXPECT_EQ(copy.m_pTriangle->p2, 3);
    EXPECT_EQ(copy.m_pTriangle->e0, 4);
    EXPECT_EQ(copy.m_bAlive, 1);
    EXPECT_EQ(copy.m_nBuild[1], 9);
    source->m_pTriangle->p2 = 30;
    EXPECT_EQ(copy.m_pTriangle->p2, 3);
    // Copying an undo record copies its node with a triangle of its own.
    CTin::CUndo record;
    record.m_nodeCopy = *source;
    const CTin::CUndo recordCopy = record;
    EXPECT_NE(recordCopy.m_nodeCopy.m_pTriangle, record.m_nodeCopy.m_pTriangle);
    EXPECT_EQ(recordCopy.m_nodeCopy.m_pTriangle->p2, 30);

    // Releasing frees the children first, each once even where two parents share one, and
    // nulls the pointer it was given; freed slots are made again.
    CTin::CNode* child = tin.NewNode();
    CTin::CNode* grandchild = tin.NewNode();
    source->m_pChild[0] = child;
    source->m_pChild[1] = child;
    child->m_pChild[2] = grandchild;
    CTin::CNode* held = source;
    tin.FreeNode(held);
    EXPECT_EQ(held, nullptr);
    EXPECT_EQ(source->m_pTriangle, nullptr);
    EXPECT_EQ(child->m_pTriangle, nullptr);
    EXPECT_EQ(grandchild->m_pTriangle, nullptr);
    std::vector<CTin::CNode*> again{tin.NewNode(), tin.NewNode(), tin.NewNode()};
    for (CTin::CNode* node : {source, child, grandchild})
        EXPECT_NE(std::find(again.begin(), again.end(), node), again.end());
    EXPECT_NE(again[0]->m_pTriangle, nullptr);
    EXPECT_EQ(again[0]->m_pTriangle->p0, -1);

    // Releasing every node empties the node list and frees the children they hold.
    again[0]->m_pChild[0] = again[2];
    tin.AddNode(again[0]);
    tin.AddNode(again[1]);
    tin.FreeNodes();
    EXPECT_EQ(tin.GetNodeCount(), 0);
    for (const CTin::CNode* node : again)
        EXPECT_EQ(node->m_pTriangle, nullptr);

    double lo = 5, hi = 2;
    OrderPair(lo, hi);
    EXPECT_EQ(lo, 2);
    EXPECT_EQ(hi, 5);
}

TEST(TinRecords, InvariantCheckNamesEachKindOfDamage)
{
    struct Case {
        const char* what;
        void (*damage)(CTin&);
    };
    const Case cases[] = {
        {"sound", [](CTin&) {}},
        {"a corner past the vertices", [](CTin& t) { t.GetNode(1)->m_pTriangle->p1 = 9; }},
        {"an edge index past the edges", [](CTin& t) { t.GetNode(0)->m_pTriangle->e2 = 5; }},
        {"an edge not joining its corners", [](CTin& t) { t.GetNode(0)->m_pTriangle->e0 = 3; }},
        {"a triangle turning the other way",
         [](CTin& t) {
             CTriangle& r = *t.GetNode(0)->m_pTriangle;
             std::swap(r.p1, r.p2);
             std::swap(r.e0, r.e2);
         }},
        {"a wrong apex", [](CTin& t) { const_cast<CEdge&>(t.EdgeAt(1)).apex2 = 0; }},
        {"an apex without a node", [](CTin& t) { const_cast<CEdge&>(t.EdgeAt(0)).apex2 = 3; }},
        {"a side held by a node outside the model",
         [](CTin& t) { const_cast<CEdge&>(t.EdgeAt(0)).node1 = t.NewNode(); }},
        {"a live triangle not marked alive", [](CTin& t) { t.GetNode(1)->m_bAlive = 0; }},
        {"an undo record on a missing edge",
         [](CTin& t) {
             CTin::CUndo flip;
             flip.m_nKind = 5;
             t.PushUndo(flip);
         }},
    };
    for (const Case& c : cases) {
        CTin tin;
        BuildSquare(tin);
        c.damage(tin);
        CString fault;
        const bool sound = &c == &cases[0];
        EXPECT_EQ(tin.CheckInvariants(&fault), sound ? TRUE : FALSE) << c.what << ": " << fault;
        EXPECT_EQ(fault.IsEmpty(), sound) << c.what;
    }
}

// The edge list a backward search would give, linked step by step beside the model.
struct ScannedEdges {
    struct Edge {
        int a, b, apex1 = -1, apex2 = -1;
        int node1 = -1, node2 = -1;
    };
    std::vector<Edge> edges;

    int Link(int node, const int p[3])
    {
        int conflicts = 0;
        for (int k = 0; k < 3; ++k) {
            const int a = p[k], b = p[(k + 1) % 3], c = p[(k + 2) % 3];
            int found = -1;
            for (int e = static_cast<int>(edges.size()) - 1; e >= 0 && found < 0; --e)
                if ((edges[e].a == a && edges[e].b == b) || (edges[e].a == b && edges[e].b == a))
                    found = e;
            if (found < 0) {
                edges.push_back({a, b, c, -1, node, -1});
                continue;
            }
            Edge& edge = edges[found];
            const bool forward = edge.a == a;
            int& apex = forward ? edge.apex1 : edge.apex2;
            int& side = forward ? edge.node1 : edge.node2;
            if ((apex >= 0 || side >= 0) && apex != c)
                ++conflicts;
            apex = c;
            side = node;
        }
        return conflicts;
    }
};

TEST(TinRecords, IndexedLookupsAnswerAsTheBackwardScans)
{
    std::mt19937 random(93);
    // Points near survey magnitudes, many within the merging distance of earlier ones and some
    // just beyond it, so that cell borders and repeats are met often.
    CTin tin;
    std::vector<CVertex> scanned;
    std::uniform_real_distribution<double> spread(0.0, 0.002);
    std::uniform_real_distribution<double> nudge(-0.00015, 0.00015);
    int merges = 0;
    for (int i = 0; i < 20000; ++i) {
        double x = 3512345.0 + spread(random), y = 498765.0 + spread(random);
        if (!scanned.empty() && i % 3 != 0) {
            const CVertex& near = scanned[random() % scanned.size()];
            x = near.x + nudge(random);
            y = near.y + nudge(random);
        }
        const double z = (random() % 2) ? 100.0 : 100.5;
        int expected = -1;
        for (int v = static_cast<int>(scanned.size()) - 1; v >= 0 && expected < 0; --v)
            if (std::fabs(x - scanned[v].x) < 0.0001 && std::fabs(y - scanned[v].y) < 0.0001)
                expected = v;
        if (expected < 0) {
            scanned.emplace_back(x, y, z);
            expected = static_cast<int>(scanned.size()) - 1;
        } else if (std::fabs(z - scanned[expected].z) > 0.0001) {
            ++merges;
        }
        ASSERT_EQ(tin.AddPointUnique(x, y, z), expected) << i;
    }
    EXPECT_EQ(tin.GetMergesWithOtherElevation(), merges);

    // Triangles over a few vertices, so that sides are met again, with and without conflicts.
    CTin linked;
    for (int v = 0; v < 12; ++v)
        linked.AddPoint(v, v * v, 0);
    ScannedEdges reference;
    for (int node = 0; node < 3000; ++node) {
        int p[3] = {static_cast<int>(random() % 12), 0, 0};
        do
            p[1] = static_cast<int>(random() % 12);
        while (p[1] == p[0]);
        do
            p[2] = static_cast<int>(random() % 12);
        while (p[2] == p[0] || p[2] == p[1]);
        ASSERT_EQ(Link(linked, p[0], p[1], p[2]), reference.Link(node, p)) << node;
    }
    ASSERT_EQ(linked.GetEdgeCount(), static_cast<int>(reference.edges.size()));
    for (int e = 0; e < linked.GetEdgeCount(); ++e) {
        const CEdge& edge = linked.EdgeAt(e);
        const ScannedEdges::Edge& expected = reference.edges[e];
        EXPECT_EQ(edge.a, expected.a);
        EXPECT_EQ(edge.b, expected.b);
        EXPECT_EQ(edge.apex1, expected.apex1);
        EXPECT_EQ(edge.apex2, expected.apex2);
        EXPECT_EQ(edge.node1, expected.node1 < 0 ? nullptr : linked.GetNode(expected.node1));
        EXPECT_EQ(edge.node2, expected.node2 < 0 ? nullptr : linked.GetNode(expected.node2));
    }
}

} // namespace
