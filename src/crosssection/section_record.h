#pragma once
// The section record of one stake: built by the section preparation from its ground-line row,
// then filled step by step by the design data, the design lines, the capping and the areas.

#include "alignment/station_records.h"
#include "crosssection/design_line_rows.h"
#include "crosssection/hdm.h"
#include "geometry/data_unit.h"
#include "platform/carray.h"
#include "platform/cstring.h"

class CHdm::CDDmSj {
public:
    // Out of line: a header that reaches this one through hdm.h may not have completed CHdmx yet.
    CDDmSj();

    // Back to the state before preparation: no lines, no results, no links to other rows.
    void Reset();

    // One side's lines and marks: side 1 the left, 0 the right.
    CArray<CDataUnit>& Ground(int side) { return side ? m_arGroundL : m_arGroundR; }
    CArray<CDataUnit>& Clear(int side) { return side ? m_arClearL : m_arClearR; }
    CArray<CDataUnit>& Surface(int side) { return side ? m_arSurfaceL : m_arSurfaceR; }
    CArray<CDataUnit>& Riro(int side) { return side ? m_arRiroL : m_arRiroR; }
    CArray<CDataUnit>& SideLine(int side) { return side ? m_arSideL : m_arSideR; }
    CArray<CDataUnit>& FaceWall(int side) { return side ? m_arFaceWallL : m_arFaceWallR; }
    int& JoinIndex(int side) { return side ? m_nJoinL : m_nJoinR; }
    int SideDitchPoints(int side) const { return side ? m_nSideDitchPtsL : m_nSideDitchPtsR; }
    int IsCut(int side) const { return side ? m_bCutL : m_bCutR; }
    CArray<CDataUnit>& Outer(int side) { return side ? m_arOuterL : m_arOuterR; }
    CDataUnit& OuterPoint(int side) { return side ? m_OuterL : m_OuterR; }
    CDataUnit& OldEdge(int side) { return side ? m_OldEdgeL : m_OldEdgeR; }
    double& ClearWidth(int side) { return side ? m_dClearWidthL : m_dClearWidthR; }
    int WallKind(int side) const { return side ? m_nWallKindL : m_nWallKindR; }
    double Land(int side) const { return side ? m_dLandL : m_dLandR; }
    // The surface before and after the construction stage, each from the centre line.
    CArray<CDataUnit>& StageStart(int side) { return side ? m_arStage1L : m_arStage1R; }
    CArray<CDataUnit>& StageEnd(int side) { return side ? m_arStage2L : m_arStage2R; }

    // A named line of the section, such as a ditch's lining: from (x0, y0) along the steps. None
    // for no step.
    void AddExtraLine(CString name, const CArray<CDataUnit>& steps, int kind, double x0, double y0);

    CString m_strCapReport[2];     // what the capping did, per side: 0 right, 1 left
    CZh m_Zh;                      // the stake's station record; station is its chainage
    int m_nEditSjx = -1;           // the edited design-line row used for the section, -1 none
    int m_nXgHdm = -1;             // the modified-section row of the stake, -1 none
    double m_dGroundElev = 0.0;    // ground elevation at the centre stake
    double m_dDesignElev = 0.0;    // design elevation at the centre stake
    double m_dCutArea = 0.0;
    double m_dFillArea = 0.0;
    CString m_strCapError;         // not empty: the section failed and gets no areas
    double m_dStagedCutArea = 0.0; // of the staged construction
    double m_dStagedFillArea = 0.0;
    int m_bCutL = 0;               // the side is in cut
    int m_bCutR = 0;
    double m_dLandL = 0.0;         // land boundary, offset from the centre
    double m_dLandR = 0.0;
    double m_dOverfillArea = 0.0;
    double m_dStagedOverfillArea = 0.0; // counted in the staged fill area
    double m_dTopsoilArea = 0.0;
    // The topsoil row covering the stake, by its index in m_arQchBt (-1 none): every stored edit
    // of that table resizes it, so a pointer would not outlive the next edit.
    int m_nTopsoil = -1;
    double m_dTopsoilDepth = 0.0;
    double m_dClearWidthL = 0.0;   // topsoil clearing width
    double m_dClearWidthR = 0.0;
    double m_dBenchArea = 0.0;     // benching, both sides
    double m_dLowY = 0.0;          // lowest and highest elevation, for laying out sheets
    double m_dHighY = 0.0;
    // Where the capping of a side stands: x the offset, y the elevation.
    CDataUnit m_OuterL;
    CDataUnit m_OuterR;
    int m_nWallKindL = 0;          // the retaining wall placed: 0 none, 2 shoulder, 3 embankment, 4 toe
    int m_nWallKindR = 0;
    // Lines of the section, offsets from the centre counted outward on both sides.
    CArray<CDataUnit> m_arWallL;   // retaining-wall outlines
    CArray<CDataUnit> m_arWallR;
    CArray<CDataUnit> m_arFaceWallL;   // protective face walls
    CArray<CDataUnit> m_arFaceWallR;
    CArray<CDataUnit> m_arGroundL; // ground lines, the centre point first
    CArray<CDataUnit> m_arGroundR;
    CArray<CDataUnit> m_arClearL;  // ground after topsoil clearing
    CArray<CDataUnit> m_arClearR;
    CArray<CDataUnit> m_arSurfaceL;    // riro surface from the plates
    CArray<CDataUnit> m_arSurfaceR;
    CArray<CDataUnit> m_arRiroL;   // riro trough: the surface lowered by the trough depths
    CArray<CDataUnit> m_arRiroR;
    CArray<CDataUnit> m_arSideL;   // side ditch, then slope, beyond the riro edge
    CArray<CDataUnit> m_arSideR;
    CArray<CDataUnit> m_arOuterL;  // outer ditch and the slope beyond it
    CArray<CDataUnit> m_arOuterR;
    CArray<CDataUnit> m_arStage1L; // lines of the staged construction
    CArray<CDataUnit> m_arStage1R;
    CArray<CDataUnit> m_arStage2L;
    CArray<CDataUnit> m_arStage2R;
    CArray<CHdmx> m_arExtraLine;   // named lines, such as lining lines
    // Earthwork deduction: d+1 where range d starts, -(d+1) inside it, 0 none. A negative kind is
    // not capped automatically.
    int m_nCapKind = 0;
    int m_nSideDitchPtsL = 0;      // leading points of the side line that belong to the side ditch
    int m_nSideDitchPtsR = 0;
    // From which point of the side line the design line continues the riro part, -1 not known.
    int m_nJoinL = -1;
    int m_nJoinR = -1;
    // The old riro's edge: x its offset (0 none), y the ground and dHeight the design elevation
    // there, nType its point in the ground line (-1 when given as a width).
    CDataUnit m_OldEdgeL;
    CDataUnit m_OldEdgeR;
};
