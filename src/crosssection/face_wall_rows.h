#pragma once
// The protective face-wall library ("[护面墙库]") and where face walls stand ("[左护面墙数据]",
// "[右护面墙数据]").

#include "geometry/data_unit.h"
#include "crosssection/hdm.h"

class CHdm::CHmqMb {
public:
    // The wall's outline on the rising slope segment from its lower end (x1, y1) to its upper end
    // (x2, y2), offsets outward from the centre line: the lower end, the foundation toe and
    // heel, the ear walls, the top back corner and the upper end. Always 1.
    int BuildOutline(double x1, double y1, double x2, double y2, CArray<CDataUnit>& points) const;

    CString m_strName;
    double m_dHeight = 0.0;        // wall height
    double m_dBaseDepth = 0.0;     // "基础埋深"
    double m_dBaseSlope = 0.0;     // "基础底坡", m of 1:m
    double m_dTopWidth = 0.0;      // "墙顶宽"
    double m_dBaseWidth = 0.0;     // "基础底宽"; not used with "等厚"
    CString m_strHeightMode = "顶宽不变";   // "变高方式": "顶宽不变", "底宽不变" or "等厚"
    double m_dEarSpacing = 0.0;    // "耳墙间距", 0 no ear walls
    double m_dEarBaseWidth = 0.0;  // "耳墙底宽"
};

class CHdm::CHmqSet {
public:
    CString m_strStartStation;
    CString m_strEndStation;
    CString m_strWalls;            // one name per slope level, ";" between, "-" repeats the level above
    double m_dStartStation = -1e10;    // continuous; set by the check
    double m_dEndStation = -1e10;
    int m_nFurtherWall = -1;       // library index of the wall of every level beyond the list
    CArray<int> m_arLevelWalls;    // library index of the wall of level 1, 2, ...
};
