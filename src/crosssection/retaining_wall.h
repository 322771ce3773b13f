#pragma once
// A retaining-wall shape of the wall library ("[挡墙库]"), and the start or end shape of a wall
// placement: a named, typed outline of a wall on the right side of the riro, entered
// counter-clockwise from its insertion point. The texts are what the user typed and what the
// project file keeps; everything else is derived from them by Check.

// Include crosssection/hdm.h rather than this header: the wall placements there hold this record
// by value, so it must be defined first.
#include "geometry/data_unit.h"
#include "crosssection/hdm.h"

class CHdm::CDqMb {
public:
    CDqMb() { Reset(); }

    void Reset();
    // The derived numbers from the texts and the parsed outline; the outline text is not read.
    void UpdateDerived();
    // Parses the outline, derives, and returns the first fault, empty for a usable wall.
    CString Check();
    // The vertical extent of the outline's segment ends; FALSE for an outline without segments.
    BOOL GetWallHeight(double& height) const;
    // How the wall joins the riro from its insertion point at (originV up, originH across) and
    // the ground beyond its exposed point, by its type; side non-zero for a left wall, whose riro
    // lies towards +across. Adds to the drawing on show.
    void DrawConnectionLines(CDrawingBuilder* view, int side, double originH, double originV) const;

    CString m_strName;          // "挡墙名称"
    CString m_strType;          // "挡墙类型": "路堑墙", "路肩墙", "路堤墙" or "护脚墙"
    CString m_strFillHeight;    // "填土高度"; only a "路堤墙" may carry one that is not 0
    // "外露高度": the wall face above the ground, down from the insertion point.
    CString m_strExposedHeight;
    double m_dFillHeight;
    double m_dArea;             // signed, positive for a counter-clockwise outline
    // The exposed point relative to the insertion point, and the segment that holds it (-1 none);
    // for a "路堑墙" its highest vertex.
    double m_dExposedX;
    double m_dExposedY;
    int m_nExposedSegment;
    // "m;v|m;v...", the slope as m of 1:m (0 vertical, 1000 or more horizontal) and v the height,
    // or the width where |m| > 1.
    CString m_strOutline;
    CArray<CDataUnit> m_arrOutline;    // segment increments: x to the right, y up
};
