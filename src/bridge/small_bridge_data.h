#pragma once
// Small bridges and culverts placed on the whole line: their bodies, wing walls and cone slopes as
// typed, each with the flag that says whether it has been placed on the alignment.

#include "alignment/station_records.h"
#include "platform/carray.h"
#include "platform/cstring.h"
#include "platform/types.h"

class CDrawingBuilder;

class CQhBody {
public:
    // The body drawn by itself, in plan (with the names of its structure points when asked) or
    // into a profile drawing, a station s at s - stationShift and a level e at
    // (e - baseElevation) x the profile's exaggeration + offsetX. Only a placed body can be
    // drawn; bodies are not placed on the line yet, so both draw nothing and give 0.
    BOOL DrawPlan(CDrawingBuilder& drawing, int withPointNames);
    BOOL DrawInProfile(CDrawingBuilder& drawing, double designElevation, double stationShift,
                       double baseElevation, double offsetX);

    CString m_strCenterStation;
    CString m_strCenterOffset;
    CString m_strAngle;
    CString m_strWidth;
    CString m_strEdgeLines;      // structure outline
    CString m_strLeftLength;
    CString m_strRightLength;
    CString m_strRemark;
    CString m_strOpeningDirection;
    CString m_strLeftElevation;
    CString m_strRightElevation;
    CString m_strStructureForm;
    CString m_strDisplay;
    int m_bComputed = 0;
    // The placement: the centre-line station of the body, and its corners ZT1 left back, ZT2
    // right back, ZT3 left front, ZT4 right front.
    CZh m_zhCenter;
    double m_dCornerX[4] = {};
    double m_dCornerY[4] = {};
};

class CQhBzq {
public:
    CString m_strCenterStation;
    CString m_strWingWallPosition;
    CString m_strFlareAngle;
    CString m_strWingWallLength;
    CString m_strOpeningHeightDiff;
    double m_dRearWallHeight = 0.0;
    double m_dFrontWallHeight = 0.0;
    double m_dWallBackSlope = 0.0;
    double m_dWallTopWidth = 0.0;
    double m_dFoundationThickness = 0.0;
    double m_dFrontApronWidth = 0.0;
    double m_dBackApronWidth = 0.0;
    CString m_strFlowGrade;
    CString m_strDisplay;
    int m_bComputed = 0;
};

class CQhZhp {
public:
    CString m_strCenterStation;
    CString m_strConePosition;
    CString m_strLongAxisLength;
    CString m_strTransAxisLength;
    CString m_strConeHeight;
    CString m_strPointSpacing;
    int m_bComputed = 0;
};

class CQhData {
public:
    // Empties the three lists and the counter (project reset).
    void RemoveAll();
    // Every record must be placed on the alignment again before it is used.
    void ClearComputed();

    CArray<CQhBody> m_arrBody;
    CArray<CQhBzq> m_arrBzq;
    CArray<CQhZhp> m_arrZhp;
    int m_nCount = 0;
};
