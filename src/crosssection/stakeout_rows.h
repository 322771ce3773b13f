#pragma once
// The rows of the four cross-section stake-out kinds, kept as typed: stations, offsets, "同上"
// and empty cells are resolved only when the stake-out is computed.

#include "crosssection/hdm.h"

// Fixed stakes at single stations ("HDM_DZHFY_D").
class CHdm::CDzhFyD {
public:
    CString m_strStation;          // "桩号"
    CString m_strOffsets;          // "边距(m)": left negative, several separated by ";"
    CString m_strRemark;           // "备注"
    CString m_strMeasuredElev;     // "实测高程"
    CString m_strConstructionDz;   // "施工高差"
    CString m_strCrossfallMode;    // "横坡方式"
    CString m_strMedianCrossfall;  // "中分带横坡"
};

// Fixed stakes over a stretch ("HDM_DZHFY_LX").
class CHdm::CDzhFyLx {
public:
    CString m_strStartStation;     // "起点桩号"
    CString m_strEndStation;       // "终点桩号"
    CString m_strIncrement;        // "递增方式"
    CString m_strOffsets;          // "边距(m)"
    CString m_strConstructionDz;   // "施工高差"
    CString m_strCrossfallMode;    // "横坡方式"
    CString m_strMedianCrossfall;  // "中分带横坡"
    CString m_strDisplayMode;      // "显示方式"
    CString m_strRemark;           // "备注", also the result table's name
};

// The designed section at points measured by station and offset ("HDM_DZHFY").
class CHdm::CHdmDzhFy {
public:
    CString m_strPointName;        // "点号"
    CString m_strStation;          // "桩号"
    CString m_strOffset;           // "测点偏距"
    CString m_strH;                // "测点H"
    CString m_strConstructionDz;   // "施工高差"
    CString m_strCrossfallMode;    // "横坡方式"
    CString m_strMedianCrossfall;  // "中分带横坡"
    CString m_strWidenOrDitch;     // "超宽或边沟宽"
    CString m_strSlopeTemplate;    // "边坡模板": "坡度;高差|..."
    CString m_strWall;             // "挡墙"
    CString m_strFillCut;          // "填挖类型"
};

// The designed section at points measured by coordinates ("HDM_DDFY").
class CHdm::CHdmDdFy {
public:
    CString m_strPointName;        // "点号"
    CString m_strX;                // "测点X"
    CString m_strY;                // "测点Y"
    CString m_strH;                // "测点H"
    CString m_strConstructionDz;   // "施工高差"
    CString m_strCrossfallMode;    // "横坡方式"
    CString m_strMedianCrossfall;  // "中分带横坡"
    CString m_strZoneStation;      // "分区桩号"
    CString m_strWidenOrDitch;     // "超宽或边沟宽"
    CString m_strSlopeTemplate;    // "边坡模板"
    CString m_strWall;             // "挡墙"
    CString m_strFillCut;          // "填挖类型"
    CString m_strSide;             // "幅别"
};
