#pragma once
// A riro edge line: the outer edge of one standard plate on one side, typed as change points.

#include "platform/carray.h"
#include "platform/cstring.h"

class CCadPt;
class CDrawingBuilder;
class CPmZdView;
class CZh;

class CDlBx {
public:
    // One change point together with the segment that begins there.
    class CDlBxElement {
    public:
        int m_nKind = 0;            // 0 linear, 1 cubic, 2 quartic, 3 straight in plan, 4 arc in plan
        double m_dStation = -1e10;  // continuous
        double m_dOffset = 0.0;     // signed, right positive
        double m_dX = 0.0;
        double m_dY = 0.0;
        double m_dLength = 0.0;     // to the next change point
        double m_dAzimuth = 0.0;
        double m_dRadius = 0.0;     // negative: the arc longer than a half circle
        int m_nTurn = 1;
        int m_nCorner = 0;          // -1: moved to a plan element boundary
        int m_nPlanElement = -2;
        double m_dReach = -1e10;    // greatest station of this change point and those before it
    };

    CDlBx() = default;
    // A copy is not built and has no plate name of its own.
    CDlBx(const CDlBx& other);
    // The target keeps its plate name and built flag.
    CDlBx& operator=(const CDlBx& other);
    // Moving (as a growing list does) keeps everything.
    CDlBx(CDlBx&& other) noexcept = default;
    CDlBx& operator=(CDlBx&& other) noexcept = default;
    ~CDlBx() = default;

    // Forgets the built elements; the user changed the rows.
    void Reset();

    // Binds the edge line to plate `plate` of a side (1 left, 0 right) of the owner's plates.
    void SetSideElementReference(CPmZdView* owner, int side, int plate);
    // Signed offset (right positive) of the edge at the station of an evaluated record, and the
    // edge point; builds the elements first when needed. 0 with offset 1e10 on failure.
    int GetOffsetAt(CZh& zh, double& offset, double& x, double& y);
    // The first change point past the station, where the segment holding the station ends; the
    // count of change points when there is none.
    int FirstChangePointAfter(double station) const;
    // Writes the plate's outer-edge distance and point into the record's plate entry.
    int SetPlateEdge(CZh& zh);
    int EvaluateAt(CZh& zh) { return SetPlateEdge(zh); }
    // Change points from the input text; empty on success, else the message naming plate and row.
    CString BuildElements();

    // Adds the edge line to the drawing as one polyline on the layer of its plate; 0 when there
    // is nothing to draw. A build fault is shown in the view instead of the drawing.
    int DrawEdgeLine(CDrawingBuilder& view);
    // Replaces the rows by the vertices of a polyline drawn in CAD (x east, y north), simplified;
    // empty on success, else the message of the first vertex that cannot be taken, the rows then
    // unchanged. The edge line is built again at its next use.
    CString ImportPolyline(const CArray<CCadPt>& polyline);
    // Writes the change points back as rows after merging what a few rows say as well: runs along
    // a plan arc, collinear straights, runs of an even widening. Always empty.
    CString SimplifyToText();

    CString m_strInput;         // rows split by "|", six cells by ","
    CArray<CDlBxElement> m_arrElements;
    int m_bBuilt = 0;
    int m_nSide = 0;            // 1 left, 0 right
    int m_nPlate = 0;           // index in that side's standard plates
    CString m_strPlateName;
    CPmZdView* m_pOwner = nullptr;
};
