#pragma once
// A construction line of staged construction: the surface of the works at one stage, measured
// stake by stake like a ground line, in its own offset and height types.

#include "crosssection/ground_line_row.h"
#include "crosssection/hdm.h"

class CHdm::CShgX {
public:
    CString m_strName;             // "一期", "二期" ...
    CString m_strText2;
    int m_nOffsetType = 0;         // 0 "相对中桩", 1 "相对前点", 2 "由坐标反算"
    int m_nHeightType = 2;         // 0 "相对中桩", 1 "相对前点", 2 "绝对高程"
    double m_dSetting1 = 1.5;
    double m_dSetting2 = 1.0;
    CArray<CStrDmx> m_arDmx;       // per stake: stake, centre construction elevation, left, right
};
