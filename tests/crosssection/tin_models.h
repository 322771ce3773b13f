#pragma once
// Small terrain models the tests build through the model's own linking, and the plain scans the
// indexed lookups must agree with.

#include "crosssection/tin/tin.h"

#include <functional>

namespace tin_models {

// Links a clockwise triangle of three vertices; its node joins the model. The conflicts.
inline int Link(CTin& tin, int p0, int p1, int p2)
{
    CTin::CNode* node = tin.NewNode();
    node->m_pTriangle->p0 = p0;
    node->m_pTriangle->p1 = p1;
    node->m_pTriangle->p2 = p2;
    node->m_bAlive = 1;
    const int conflicts = tin.LinkTriangle(node);
    tin.AddNode(node);
    return conflicts;
}

// Four vertices of a 10 m square and its two clockwise triangles 0,2,1 and 2,3,1, which share
// edge 2-1.
inline void BuildSquare(CTin& tin)
{
    tin.Clear(0);
    tin.AddPoint(0, 0, 10);
    tin.AddPoint(10, 0, 11.5);
    tin.AddPoint(0, 10, 12);
    tin.AddPoint(10, 10, 10.5);
    Link(tin, 0, 2, 1);
    Link(tin, 2, 3, 1);
}

// A grid of nx x ny squares of the given size from (x0, y0), x along rows; vertex (i, j) is
// j * (nx + 1) + i, and each square is cut by its diagonal from (i + 1, j) to (i, j + 1).
inline void BuildGrid(CTin& tin, int nx, int ny, double size, double x0, double y0,
                      const std::function<double(double, double)>& elevation)
{
    tin.Clear(0);
    for (int j = 0; j <= ny; ++j) {
        for (int i = 0; i <= nx; ++i) {
            const double x = x0 + i * size, y = y0 + j * size;
            tin.AddPoint(x, y, elevation(x, y));
        }
    }
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            const int a = j * (nx + 1) + i, b = a + 1, c = a + nx + 1, d = c + 1;
            Link(tin, a, c, b);
            Link(tin, b, c, d);
        }
    }
}

// What GetElevation's node must be: the first node, in order, that holds the point.
inline int ScanLocate(const CTin& tin, double x, double y)
{
    for (int i = 0; i < tin.GetNodeCount(); ++i) {
        int edge = -1;
        if (tin.LocateInTriangle(x, y, tin.GetNode(i), edge) >= 0)
            return i;
    }
    return -1;
}

} // namespace tin_models
