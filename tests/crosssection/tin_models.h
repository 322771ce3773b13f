#pragma once
// Small terrain models the tests build through the model's own linking, the plain scans the
// indexed lookups must agree with, and the groups of a ground line cut from a model.

#include "crosssection/tin/tin.h"
#include "geometry/number_text.h"
#include "platform/c_locale.h"

#include <functional>
#include <vector>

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

// One group of a ground line's point text, its fields read as numbers.
using GroundGroup = std::vector<double>;

inline std::vector<GroundGroup> GroundGroups(const CString& text)
{
    std::vector<GroundGroup> groups;
    CStringArray parts;
    SplitString(text, parts, '|');
    for (int i = 0; i < parts.GetSize() && !text.IsEmpty(); ++i) {
        CStringArray fields;
        SplitString(parts[i], fields, ';');
        GroundGroup group;
        for (int k = 0; k < fields.GetSize(); ++k)
            group.push_back(atof_c(fields[k]));
        groups.push_back(group);
    }
    return groups;
}

} // namespace tin_models
