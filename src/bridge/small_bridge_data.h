#pragma once
// Small bridges and culverts placed on the whole line: their bodies, wing walls and cone slopes as
// typed, each with the flag that says whether it has been placed on the alignment. Only bodies
// are placed and drawn; wing walls and cone slopes are kept, saved and read back.

inline constexpr const char* kWingWallsKeptOnly = "八字墙和锥坡数据仅作保存，不参与计算与绘图。";

#include "alignment/station_records.h"
#include "platform/carray.h"
#include "platform/cstringarray.h"
#include "platform/cstring.h"
#include "platform/types.h"

class CDrawingBuilder;

class CQhBody {
public:
    CQhBody() { Reset(); }

    // Back to an empty, unplaced record; the centre point is left alone, as every placement
    // clears it first.
    void Reset();

    // Places the body on the plan from its texts; "" on success, else the first fault found.
    // Empty texts that have a default, full-width "＊" and "；" are written back normalised.
    CString ComputePlacement();

    // The body drawn by itself in plan: its mark at its centre, and the body as DrawPlanBody
    // draws it; FALSE, drawing nothing, when it cannot be placed.
    BOOL DrawPlan(CDrawingBuilder& drawing, BOOL drawNames);
    // All but the mark: the outline, axis and structure lines, the line to a centre off the
    // centre line, and the names of the structure and corner points when asked.
    BOOL DrawPlanBody(CDrawingBuilder& drawing, BOOL drawNames);
    // The layer of its marks in plan.
    static constexpr const char* kPlanMarkLayer = "小桥涵标注";
    // Its mark in a profile drawing: a station s at s - stationOrigin and a level e at
    // (e - elevationOrigin) x the profile's exaggeration + verticalOffset. The body must be placed.
    BOOL DrawInProfile(CDrawingBuilder& drawing, double designElevation, double stationOrigin,
                       double elevationOrigin, double verticalOffset);

    // The label of its marks and of its table rows.
    const CString& Label() const { return m_strRemark.IsEmpty() ? m_strStructureForm : m_strRemark; }
    // Whether the display selection names the word, or "全部".
    bool Shows(const char* word) const
    {
        return m_strDisplay.Find(word) >= 0 || m_strDisplay.Find("全部") >= 0;
    }
    // A structure point is shown with all structures, or by its structure name; one without a
    // name always is.
    bool ShowsStructurePoint(const CPtEx& point) const
    {
        return Shows("结构") || point.code.IsEmpty() || m_strDisplay.Find(point.code) >= 0;
    }
    bool HasElevations() const
    {
        return !m_strLeftElevation.IsEmpty() && !m_strRightElevation.IsEmpty();
    }

    CString m_strCenterStation;
    CString m_strCenterOffset;     // "*" first: square to the riro, else along the axis
    CString m_strAngle;            // from the tangent to the axis; empty is 90 degrees
    CString m_strWidth;            // total, or "front;back" from the axis
    CString m_strEdgeLines;        // "name;first point;distance;height|..."
    CString m_strLeftLength;
    CString m_strRightLength;
    CString m_strRemark;
    CString m_strOpeningDirection; // "正做", "斜做", or one or two angles from the axis
    CString m_strLeftElevation;    // "*" first: that opening is level
    CString m_strRightElevation;
    CString m_strStructureForm;

    // The placement. Front is the side of the larger station; left is the end against the axis
    // azimuth. Corners are ZT1 left back, ZT2 right back, ZT3 left front, ZT4 right front; the
    // opening directions are the azimuths of the cap lines, pointing to the front.
    CZh m_zhStation;
    CPtEx m_ptCenter;
    double m_dAxisAzimuth;
    double m_dLeftOpening;
    double m_dRightOpening;
    CPtEx m_ptCorners[4];
    CPtEx m_ptAxisEnds[2];
    CArray<CPtEx> m_arrStructurePoints;  // two per structure line, left then right
    double m_dAxisGrade;                 // rise per metre from the left end to the right
    int m_bComputed;

    // Which points the table lists and the plan shows: "中心", "轴线", "角点", "结构", "全部",
    // structure names, or "不显示", separated by ";".
    CString m_strDisplay;
};

class CQhBzq {
public:
    CQhBzq() { Reset(); }
    void Reset();

    int m_nState;
    CString m_strCenterStation;
    CString m_strWingWallPosition;
    CString m_strFlareAngle;
    CString m_strWingWallLength;
    CString m_strOpeningHeightDiff;
    double m_dRearWallHeight;
    double m_dFrontWallHeight;
    double m_dWallBackSlope;
    double m_dWallTopWidth;
    double m_dFoundationThickness;
    double m_dFrontApronWidth;
    double m_dBackApronWidth;
    CString m_strFlowGrade;
    double m_dWallValue;
    CPtEx m_ptGroups[3][4];
    int m_bComputed;
    CString m_strDisplay;
};

class CQhZhp {
public:
    int m_nState = 0;
    CString m_strCenterStation;
    CString m_strConePosition;
    CString m_strLongAxisLength;
    CString m_strTransAxisLength;
    CString m_strConeHeight;
    CString m_strPointSpacing;
    CPtEx m_ptApex;
    CArray<CPtEx> m_arrToePoints;
    int m_bComputed = 0;
};

class CQhData {
public:
    // Empties the three lists and the counter (project reset).
    void RemoveAll();
    // Every record must be placed on the alignment again before it is used.
    void ClearComputed();
    // Places every body not placed yet; "" when all are, else the first fault with its row and
    // station.
    CString CheckBodies();
    // Places the body of the row unless it is placed; "" on success, else the fault named with
    // its row and station, as CheckBodies names it.
    CString PlaceBody(int row);
    // The general drawing's part: every body that can be placed drawn in plan with its point
    // names; the others named in the drawing's notice.
    void DrawBodiesInPlan(CDrawingBuilder& drawing);
    // The notice of a drawing that leaves out the bodies of the faults: the drawing's other
    // notice and the faults, joined; none when both are empty.
    static void SetLeftOutNotice(CDrawingBuilder& drawing, const CStringArray& faults,
                                 const CString& otherNotice = CString());

    CArray<CQhBody> m_arrBody;
    CArray<CQhBzq> m_arrBzq;
    CArray<CQhZhp> m_arrZhp;
    int m_nCount = 0;
    // The faults of the bodies the last station list could not place, in row order.
    CStringArray m_arrLeftOut;
};
