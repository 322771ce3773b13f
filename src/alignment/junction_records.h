#pragma once
// Plane junctions on the main line: the junction rows with their computed corners, and the
// junction stake-out requests.

#include "alignment/pmzd_view.h"

#include <vector>

class CDrawingBuilder;

class CPmZdView::CJchk {
public:
    // One corner between the main riro and a crossing riro. Pairs hold the lane edge first and the
    // subgrade edge second.
    class CCorner {
    public:
        double m_dMainDirection = 0.0;      // along the main riro away from the junction
        double m_dCrossDirection = 0.0;     // along the crossing riro away from the main riro
        double m_dGamma = 0.0;              // corner angle; 0 when the side is not computed
        int m_nSide = 0;                    // main edge at main direction + side * pi/2
        double m_dMainEdgeOffset[2] = {};
        double m_dCrossEdgeDistance[2] = {};
        double m_dRadius[2] = {};           // 0 or less: a chamfer
        double m_dJunctionX = 0.0;
        double m_dBranchEndX = 0.0;
        double m_dJunctionY = 0.0;
        double m_dBranchEndY = 0.0;
        double m_dTangent[2] = {-1.0, -1.0}; // -1: no curve at this corner
        double m_dExternal[2] = {};
        double m_dMainTangentDistance[2] = {};
        double m_dCrossTangentDistance[2] = {};
        double m_dCurveLength[2] = {};
        double m_dEdgeX[2 * 4] = {};        // P0..P3 of the lane edge, then of the subgrade edge
        double m_dEdgeY[2 * 4] = {};

        // No curve on either edge: tangent lengths -1, the other curve values 0.
        void ClearCurves();
        // Curve or chamfer values of both edges from the corner angle, offsets and radii.
        void ComputeCurveValues();
        // Branch end and the four points of each edge line; mainLength runs along the main riro,
        // branchLength along the crossing riro.
        void ComputeEdgePoints(double mainLength, double branchLength);

        // The corner's edge lines with its arc or chamfer, in survey coordinates or mapped into
        // the page frame at the origin turned by the frame azimuth and shifted. 0, drawing
        // nothing, when the corner angle admits no corner.
        BOOL Draw(CDrawingBuilder& drawing) const;
        BOOL DrawInFrame(CDrawingBuilder& drawing, double originX, double originY,
                         double frameAzimuth, double shiftX, double shiftY) const;
    };

    enum { LeftAhead = 0, LeftBehind = 1, RightAhead = 2, RightBehind = 3 };

    CString m_strName;
    CString m_strStation;
    CString m_strData;          // left side "|" right side, eleven ";" fields each
    CString m_strNote;          // "非直线段" off a straight
    CString m_strError;         // the fault the last check found in this row
    double m_dStation = -1.0;   // continuous
    double m_dZoneStart = 0.0;
    double m_dZoneEnd = 0.0;
    double m_dX = 0.0;
    double m_dY = 0.0;
    double m_dAzimuth = 0.0;
    int m_bLeftComputed = 0;
    int m_bRightComputed = 0;
    double m_dAheadLength = 0.0;
    double m_dBehindLength = 0.0;
    double m_dLeftBranchLength = 0.0;
    double m_dRightBranchLength = 0.0;
    CCorner m_Corners[4];

    // The junction's mark, crossing centre lines and corners, the same two ways; 0, drawing
    // nothing, when the row has a fault. The view writes the station text.
    BOOL Draw(CPmZdView* view, CDrawingBuilder& drawing) const;
    BOOL DrawInFrame(CPmZdView* view, CDrawingBuilder& drawing, double originX, double originY,
                     double frameAzimuth, double shiftX, double shiftY) const;

    // The rows' indexes in station order, rows of one station in table order: the paged
    // drawings walk them page by page.
    static std::vector<int> ByStation(const CArray<CJchk>& rows);
};

class CPmZdView::CJchkFy {
public:
    CString m_strJunctionName;
    CString m_strStationPoint;  // a control-point name or coordinates
    CString m_strBacksightPoint;
    double m_dCurveSpacing = 0.0;
    double m_dStraightSpacing = 0.0;
};
