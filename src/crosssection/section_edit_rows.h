#pragma once
// Rows typed per section: the over/under-excavation checks and the sections modified by hand.

#include "crosssection/hdm.h"

class CHdm::CHdmChqwJc {
public:
    CString m_strStation;          // "桩号"
    CString m_strSlopeL;           // "左边坡"
    CString m_strSlopeR;           // "右边坡"
    CString m_strMeasured;         // "实测数据"
    CString m_strCheckDz;          // "路基检测高差"
    CString m_strCrossfallMode;    // "横坡方式"; empty: as the row above
    CString m_strMedianCrossfall;  // "中分带横坡"; empty: as the row above
};

// A section whose areas, slope ends and land widths the user enters after editing it elsewhere.
class CHdm::CXgHdm {
public:
    CString m_strStation;          // "桩号"
    double m_dStation = 0.0;       // continuous; set by the check
    CString m_strCutArea;          // "挖方面积"
    CString m_strFillArea;         // "填方面积"
    CString m_strToeOffsetL;       // "左坡平距"
    CString m_strToeElevL;         // "左坡高程"
    CString m_strToeOffsetR;       // "右坡平距"
    CString m_strToeElevR;         // "右坡高程"
    CString m_strLandWidthL;       // "左用地宽"
    CString m_strLandWidthR;       // "右用地宽"
    CString m_strRemark;           // "备注"
};
