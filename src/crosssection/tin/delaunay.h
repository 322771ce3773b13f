#pragma once
// The Delaunay triangulation of distinct plan points over their convex hull, and the thinning of
// a triangulation's long and thin edge triangles. Both work on flat arrays; the terrain model
// turns the result into its records once.

#include <vector>

struct CPlanPoint {
    double x = 0.0;
    double y = 0.0;
};

// Three corners (indices into the points), clockwise; across side k, from corner k to corner
// k + 1, the neighbouring triangle or -1 on the boundary.
struct CMeshTriangle {
    int corners[3];
    int neighbours[3];
};

// One record a triangle, laid out as the triangulation's own slots, so that the mesh is made in
// their room.
struct CTriangleMesh {
    std::vector<CMeshTriangle> triangles;

    int TriangleCount() const { return static_cast<int>(triangles.size()); }
};

// The Delaunay triangulation of the points, decided by exact orientation and in-circle signs.
// Points go in along a space-filling curve over random rounds of a fixed seed, and a point on
// the circle of a triangle leaves it standing, so the result depends only on the points and
// their order. A point equal to an earlier one is left out. False, with the mesh empty, for
// fewer than three points or points all on one line.
bool TriangulateDelaunay(const std::vector<CPlanPoint>& points, CTriangleMesh& mesh);

// Takes away boundary triangles whose longest edge exceeds maxEdgeFactor times the mean edge
// length of the mesh, or whose smallest angle is below minAngleDegrees, as long as the mesh stays
// one piece with a simple boundary and keeps a triangle. Boundary triangles are tried in mesh
// order and those laid bare by a removal after them, first come first tried.
void FilterEdgeTriangles(const std::vector<CPlanPoint>& points, double maxEdgeFactor, double minAngleDegrees,
                         CTriangleMesh& mesh);
