#pragma once
// The query and stake-out tables of the whole line, as typed: stations and points to query,
// lines to intersect with the route, stake-out ranges, structures, side stakes, check points,
// track base piles and cone slopes. Offsets in the texts are left negative, right positive.

#include "alignment/pmzd_view.h"

// Station query.
class CPmZdView::CDzhChx {
public:
    CString m_strStation;
    CString m_strAngle;         // side-stake angle to the tangent; empty 90 degrees
    CString m_strOffsets;       // ";"-separated, plate names allowed; empty all plates
    CString m_strRemark;
};

// Point query.
class CPmZdView::CDdChx {
public:
    CString m_strName;
    CString m_strX;
    CString m_strY;
    CString m_strH;             // measured elevation
    CString m_strZoneStation;   // the result is the first matching station after it
};

// A station with a text: an extra station (station, name) or a plate query (station, remark).
class CPmZdView::CJzh {
public:
    CString m_strStation;
    CString m_strName;
};

// A line given by coordinates, to intersect with the route.
class CPmZdView::CZhxQj {
public:
    CString m_strStartX;
    CString m_strStartY;
    CString m_strEndX;
    CString m_strEndY;
    CString m_strAzimuth;       // either the end point or the azimuth
    CString m_strRemark;
};

// A line given by observations from a station, to intersect with the route.
class CPmZdView::CZhxQjFy {
public:
    CString m_strStationX;
    CString m_strStationY;
    CString m_strBacksightX;
    CString m_strBacksightY;
    CString m_strStartAngle;
    CString m_strStartDistance;
    CString m_strEndAngle;
    CString m_strEndDistance;
    CString m_strRemark;
};

// Polar stake-out range.
class CPmZdView::CJzbFy {
public:
    CString m_strStationPoint;  // a control point name or "X;Y"
    CString m_strBacksightPoint; // the same; empty: azimuth and distance only
    CString m_strStartStation;
    CString m_strEndStation;
    CString m_strRemark;
    int m_bShowSideStakes = 1;
};

// Quadrilateral structure stake-out.
class CPmZdView::CSbxJgw {
public:
    CString m_strStation;
    CString m_strAngle;         // ddd.mmss; empty 90 degrees
    CString m_strOffset;        // of the centre
    CString m_strFront;         // S1
    CString m_strBack;          // S2
    CString m_strLeft;          // S3
    CString m_strRight;         // S4
    CString m_strRemark;
    CString m_strMode;          // "斜做斜宽", "斜做垂宽" or "正做"
    CString m_strCenterElevation;
    CString m_strCrossSlope;
    CString m_strDisplay;
};

// Side stakes at one station.
class CPmZdView::CDzhFyD {
public:
    CString m_strStation;
    CString m_strAngle;
    CString m_strOffsets;
    CString m_strMeasuredElevation;
    CString m_strRemark;
    CString m_strHeightDiff;    // construction height difference
    CString m_strCrossfallMode; // "按各板块", "按车道" or a value
    CString m_strMedianMode;    // "不变", "从中线起算", "从车道起算"
    CString m_strRotation;      // superelevation rotation, track lines
};

// Side stakes over a station range.
class CPmZdView::CDzhFyLx {
public:
    CString m_strStartStation;
    CString m_strEndStation;
    CString m_strIncrement;     // "同逐桩表", "同路基表" or an interval
    CString m_strAngle;
    CString m_strOffsets;
    CString m_strHeightDiff;
    CString m_strCrossfallMode;
    CString m_strMedianMode;
    CString m_strRotation;
    CString m_strDisplayMode;   // "竖向", "横向带坐标" or "横向无坐标"
    CString m_strRemark;
};

// Grouped side stakes.
class CPmZdView::CDzhFyFz {
public:
    CString m_strName;          // also the title of the result table
    CString m_strDisplayMode;
    int m_nCount = 0;
    CString m_strHeightDiff;
    CString m_strCrossfallMode;
    CString m_strMedianMode;
    CString m_strRotation;
    CString m_strData;          // the groups of stakes
};

// Structure outline by turn angles and distances from a centre-line station.
class CPmZdView::CJgwZb {
public:
    CString m_strStation;
    CString m_strAnglesDistances; // pairs "angle;distance" joined by "|", right turns positive
    CString m_strName;
    int m_bShow = 1;
};

// Point stake-out and subgrade check.
class CPmZdView::CDdFy {
public:
    CString m_strName;
    CString m_strX;
    CString m_strY;
    CString m_strH;
    CString m_strZoneStation;
    CString m_strDesignOffset;
    CString m_strHeightDiff;
    CString m_strCrossfallMode;
    CString m_strMedianMode;
    CString m_strRotation;
};

// Track base pile coarse adjustment.
class CPmZdView::CGdJzhCht {
public:
    CString m_strName;
    CString m_strX;
    CString m_strY;
    CString m_strH;
    CString m_strFormworkOffset;
    CString m_strHeightDiff;
};

// Cone slope stake-out.
class CPmZdView::CZhpFy {
public:
    CString m_strName;
    CString m_strPosition;      // "正向左侧", "正向右侧", "逆向左侧" or "逆向右侧"
    CString m_strCenterStation;
    CString m_strAngle;
    int m_bShow = 1;
    double m_dEdgeOffset = 0.0; // riro-edge offset
    double m_dTransLength = 0.0;
    double m_dLongLength = 0.0;
    double m_dPointSpacing = 1.0;
};

// Cone slope over- and under-excavation check.
class CPmZdView::CZhpChqw {
public:
    CString m_strName;
    CString m_strApexX;
    CString m_strApexY;
    CString m_strApexH;
    CString m_strAAzimuth;
    CString m_strASlope;
    CString m_strBAngle;
    CString m_strBSlope;
    CString m_strBSlopeDirection = "垂直A轴"; // or "沿B轴"
    CString m_strMeasured;      // measured coordinates
};
