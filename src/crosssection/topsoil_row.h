#pragma once
// A row of the topsoil-clearing table ("清除表土").

#include "crosssection/hdm.h"

class CHdm::CQchBt {
public:
    CString m_strStartStation;  // "起点桩号"; empty: the previous row's end
    CString m_strEndStation;    // "终点桩号"
    double m_dStartStation = 0.0;   // continuous; filled by the clearing check
    double m_dEndStation = 0.0;
    // Where clearing begins: a plate name, optionally "+" and a number; empty: the centre line.
    CString m_strClearStartL;   // "左宽度起点"
    CString m_strClearStartR;   // "右宽度起点"
    // Where clearing ends: "坡口坡脚", "排水沟外" or "占地界", optionally "+" and an added
    // width, or a plain offset; empty: "坡口坡脚".
    CString m_strClearEndL;     // "左宽度终点"
    CString m_strClearEndR;     // "右宽度终点"
    // Resolved from the end texts by the check: 0 plain offset, 1 "坡口坡脚", 2 "排水沟外",
    // 3 "占地界"; -1 until checked.
    int m_nEndKindL = -1;
    int m_nEndKindR = -1;
    double m_dEndValueL = 0.0;  // the added width, or the offset of kind 0
    double m_dEndValueR = 0.0;
    double m_dThickness = 0.0;  // "厚度", metres
};
