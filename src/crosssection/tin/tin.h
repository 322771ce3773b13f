#pragma once
// The terrain model: a triangulated irregular network over 3-D points, its records, its text
// forms and its queries. Triangles run clockwise in the x-y plane; an edge's side 1 is the
// triangle in whose corner order it runs a->b, side 2 the one in which it runs b->a.

#include "crosssection/tin/tin_indexes.h"
#include "crosssection/tin/vertex.h"
#include "platform/carray.h"
#include "platform/cstring.h"
#include "platform/types.h"

#include <memory>
#include <vector>

class CStdioFile;
class CEdge;
struct CTriangleMesh;

// Edge e0 joins p0 and p1 (apex p2), e1 joins p1 and p2 (apex p0), e2 joins p2 and p0 (apex p1).
class CTriangle {
public:
    int p0 = -1, p1 = -1, p2 = -1;
    int e0 = -1, e1 = -1, e2 = -1;

    int Point(int k) const { return k == 0 ? p0 : (k == 1 ? p1 : p2); }
    int Edge(int k) const { return k == 0 ? e0 : (k == 1 ? e1 : e2); }
    void SetPoint(int k, int value) { (k == 0 ? p0 : (k == 1 ? p1 : p2)) = value; }
    void SetEdge(int k, int value) { (k == 0 ? e0 : (k == 1 ? e1 : e2)) = value; }
};

class CTin {
public:
    class CNode;
    class CUndo;

    // Where a section trace goes next: across edge via from node from, or about vertex vertex,
    // starting at (x, y); or nowhere when the trace has ended.
    struct TraceStep {
        enum Kind { Stop, Across, FromVertex };
        Kind kind = Stop;
        double x = 0.0, y = 0.0;
        CNode* from = nullptr;
        int via = -1;        // the edge entered through (Across), or the vertex (FromVertex)
    };

    CTin();
    ~CTin();
    CTin(const CTin&) = delete;
    CTin& operator=(const CTin&) = delete;

    // Empties the model (edges, nodes, vertices, undo list, value range, merge count) and makes
    // room for reserve vertices.
    void Clear(int reserve);
    void AddPoint(double x, double y, double z);
    // Empties the model as Clear does and takes these vertices, as AddPoint would add them in order.
    void SetPoints(CArray<CVertex> points);
    // The last vertex within 0.0001 of (x, y) in x and in y, keeping its own elevation; else the
    // point appended. Merges whose elevations differ by more than 0.0001 are counted.
    int AddPointUnique(double x, double y, double z);
    // Empties the model and adds its vertices again in order as AddPointUnique adds them.
    void KeepUniquePoints();
    int GetMergesWithOtherElevation() const { return m_nMergesWithOtherZ; }

    int GetPointCount() const { return m_arVertex.GetSize(); }
    BOOL GetPoint(int i, double& x, double& y, double& z) const;
    const CArray<CVertex>& GetPoints() const { return m_arVertex; }
    int GetEdgeCount() const;
    // Dead edges answer TRUE with a = -1.
    BOOL GetEdge(int i, int& a, int& b) const;
    const CEdge& EdgeAt(int i) const;
    int GetNodeCount() const { return m_arNode.GetSize(); }
    CNode* GetNode(int i) const { return m_arNode[i]; }

    // Twice the signed area of i, j and the third point: positive when it lies left of i->j.
    double Orient(int i, int j, int k) const;
    double Orient(int i, int j, double px, double py) const;

    // A node of this model with a triangle of indices -1; it stays at its address until the model
    // is cleared, and becomes part of the model through AddNode.
    CNode* NewNode();
    int AddNode(CNode* node);
    // Attaches the node's triangle to the edge list, taking over each side it lands on; the number
    // of sides that another triangle held with another apex.
    int LinkTriangle(CNode* node);
    void FreeNode(CNode*& node);
    void FreeNodes();
    // Replaces the triangles and edges by the mesh's, over the vertices the model holds: a node
    // for each triangle in mesh order, edges made as the triangles reach them.
    void SetTriangles(CTriangleMesh mesh);
    // Drops the triangles and reserves the nodes of a triangulation of vertexCount vertices before
    // it is made, so that the room its own arrays take and leave lies above the nodes, where the
    // edges take it again, rather than below them and too small for the edges.
    void ReserveTriangles(int vertexCount);
    int PushUndo(const CUndo& undo);
    int GetUndoCount() const;

    // Whether the records hold together: indices in range, each triangle clockwise by the exact
    // sign and joined to its edges side by side, each apex where a node is, the undo list on
    // current records. The first fault found goes to fault.
    BOOL CheckInvariants(CString* fault) const;

    // The model text (mode 0) or a CASS triangle file (mode 1), through the file's plain lines.
    BOOL WriteText(CStdioFile& file, int mode) const;
    BOOL ReadText(CStdioFile& file, int mode);
    // A mode-0 read that fails keeps the points that read, and no edge or triangle; a mode-1
    // read that fails leaves the model as it was.
    // Why the last mode-0 read failed, as "第" + line + "行：" + what, the header being line
    // firstLine; empty after a sound read.
    CString GetReadFault(int firstLine) const;

    // 1 inside the node's triangle, 0 on its boundary, -1 outside; edge gets the last edge tested.
    int LocateInTriangle(double x, double y, const CNode* node, int& edge) const;
    BOOL GetElevation(double x, double y, double& z, int& nodeIndex) const;
    BOOL GetElevationNear(double x, double y, double& z, double maxDistance) const;
    // The crossings of the segment with the model's edges, in order from its start; startNode is
    // the node GetElevation gave for the start.
    BOOL TraceSection(double x1, double y1, double x2, double y2, int startNode,
                      CArray<CVertex>& out) const;
    TraceStep TraceAcross(double x1, double y1, double x2, double y2, CNode* from, int via,
                          CArray<CVertex>& out) const;
    TraceStep TraceFromVertex(double x1, double y1, double x2, double y2, CNode* from, int vertex,
                              CArray<CVertex>& out, int& budget) const;
    double TriangleArea(const CTriangle* triangle, BOOL threeD) const;

    // The edits of the model's drawing: handlers of the drawing view's commands, given the model,
    // the picked point and the pick tolerance in drawing units; each returns "" or why it refused.
    // The drawn lines of the main drawing follow each edit.
    static CString CmdFlipEdge(CTin* tin, int argument, double x, double y, double tolerance, CString text);
    static CString CmdDeleteTriangle(CTin* tin, int argument, double x, double y, double tolerance,
                                     CString text);
    static CString CmdUndo(CTin* tin, int argument, double x, double y, double tolerance, CString text);
    // The first live edge in order whose span the point lies beside, nearer than the tolerance;
    // -1 for none, or when an edge before it has ends that are no vertices.
    int FindEdgeNear(double x, double y, double tolerance) const;
    // Swaps the diagonal of the two triangles beside the edge; "" or why not, nothing changed then.
    CString FlipEdge(int edge);
    // Takes away the triangle of the first boundary edge in order that the point lies beside,
    // within the tolerance; "" or why not, nothing changed then.
    CString DeleteTriangleNear(double x, double y, double tolerance);
    // Undoes the last edit; false when there was none to undo.
    bool Undo();
    void RecordFlipUndo(int edge);
    void RecordDeleteUndo(CNode* node);

    // The range of the points' values; the minima +1e20 and the maxima -1e20 while it is empty.
    double m_dMinX = 1e20, m_dMaxX = -1e20;
    double m_dMinY = 1e20, m_dMaxY = -1e20;
    double m_dMinZ = 1e20, m_dMaxZ = -1e20;

    // Kept for the builder.
    int m_nBuildLevels = 5;
    double m_dBuildAngle = 0.261799;

private:
    BOOL ReadModelText(CStdioFile& file);
    BOOL ReadCassText(CStdioFile& file);
    BOOL WriteModelText(CStdioFile& file) const;
    BOOL WriteCassText(CStdioFile& file) const;
    // Whether the triangle's corners and edges are in range, its edges join its corners and it
    // runs clockwise; else the fault.
    bool CheckTriangle(const CTriangle& triangle, CString* fault) const;
    // Widens the range of the points' values to the vertex.
    void IncludeInRange(const CVertex& vertex);
    // The last live edge joining a and b in either direction, or -1.
    int FindEdge(int a, int b) const;
    int AppendEdge(const CEdge& edge);
    // LinkTriangle with the edge of each side given (-1 for none) when found is not null: the
    // edges FindEdge gives for the sides of a triangle with three distinct corners.
    int LinkSides(CNode* node, const int* found);
    // The node across the edge from node.
    CNode* NodeAcross(int edge, const CNode* node) const;
    bool CornersValid(const CTriangle& triangle) const;
    double PlaneElevation(const CTriangle& triangle, double x, double y) const;
    // The triangle of the first node in order that holds (x, y) on or inside, or null.
    const CTriangleLocator::Triangle* LocateByIndex(double x, double y) const;
    // The live edges with a triangle on one side only, in order.
    const std::vector<int>& BoundaryEdges() const;
    // Drops what the queries derived from the triangles.
    void TrianglesChanged();
    // The same after an edit, which keeps the edge grid up to date itself but moves edges the edge
    // lookup holds.
    void TrianglesEdited();
    // 1 when the point lies beside the edge's span within the tolerance (inclusive: or at it),
    // 0 when not, -1 when the edge's ends are no vertices.
    int PickTest(int edge, double x, double y, double tolerance, bool inclusive) const;
    // The first edge in order that PickTest picks, among live edges (with boundaryOnly, those with
    // no triangle on one side); -1 for none. unreadable tells whether an edge without readable
    // ends came first.
    int PickEdge(double x, double y, double tolerance, bool boundaryOnly, bool inclusive,
                 bool& unreadable) const;
    // The position of the edge in the node's triangle, -1 when it is none of its edges.
    static int EdgePosition(const CTriangle& triangle, int edge);
    // Takes the node off the edge's side that holds it.
    void DetachSide(int edge, const CNode* node);
    // Empties the nodes, edges and undo list; the vertices stay.
    void DropTriangles();
    // Each of count points in order as AddPointUnique adds it; indices, when given, gets the index
    // each point ends at.
    void AddEachPointUnique(const CVertex* points, size_t count, int* indices);
    // Room for count more nodes in the blocks, so that a model of known size takes one block.
    void ReserveNodes(int count);
    int GrownNodeBlock() const;
    void StartNodeBlock(int size);

    CArray<CUndo> m_arUndo;
    CArray<CNode*> m_arNode;
    CArray<CVertex> m_arVertex;
    CArray<CEdge> m_arEdge;
    CNode* m_pChainHead = nullptr;
    int m_nChainCount = 0;

    int m_nMergesWithOtherZ = 0;
    int m_nReadFaultLine = 0;
    CString m_strReadFault;

    // Nodes are made in blocks, each reserved whole, and never move; freed ones are made again first.
    std::vector<std::vector<CNode>> m_nodeBlocks;
    std::vector<CNode*> m_freeNodes;

    mutable CEdgeIndex m_edgeIndex;
    mutable CPointIndex m_pointIndex;
    mutable std::unique_ptr<CTriangleLocator> m_locator;
    mutable std::unique_ptr<std::vector<int>> m_boundaryEdges;
    mutable CEdgeGrid m_edgeGrid;
};

class CTin::CNode {
public:
    CNode() = default;
    CNode(const CNode& other) { *this = other; }
    // Copies the fields and the six indices of other's triangle into a triangle of this node's
    // own, made when it has none; a node without a triangle leaves this one without one.
    CNode& operator=(const CNode& other);

    void CreateTriangle();
    void DeleteTriangle() { m_pTriangle = nullptr; }

    int m_nBuild[2] = {0, 0};      // the builder's own
    CNode* m_pChain = nullptr;
    CNode* m_pChild[3] = {nullptr, nullptr, nullptr};
    CTriangle* m_pTriangle = nullptr;
    unsigned char m_bAlive = 0;

private:
    friend class CTin;
    // The triangle lives in the node, so nodes and their triangles are made and freed together.
    CTriangle m_triangle;
    bool m_bFree = false;
};

class CEdge {
public:
    int a = -1;                             // -1: a dead edge, kept so later indices stay valid
    int b = -1;
    CTin::CNode* node1 = nullptr;           // the triangle running a->b
    CTin::CNode* node2 = nullptr;           // the triangle running b->a
    int apex1 = -1;
    int apex2 = -1;
    int flag = 0;

    bool IsDead() const { return a < 0; }
};

class CTin::CUndo {
public:
    int m_nKind = -1;               // a flipped edge, or -1 for a deleted triangle
    CNode* m_pNode = nullptr;       // the deleted triangle's node
    CNode m_nodeCopy;               // that node as it was
    CEdge m_edgeCopy[3];            // its edges e0, e1, e2 as they were
};

void OrderPair(double& lo, double& hi);
