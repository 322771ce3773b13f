#pragma once
// The ground line of one stake as typed: a row of the ground-line table, and a per-stake line of a
// construction line. The texts are the table's columns in order.

#include "crosssection/hdm.h"

class CHdm::CStrDmx {
public:
    CString m_strStation;       // "中桩桩号"
    CString m_strCenterElev;    // "中桩高程"; empty: taken from the profile ground line
    // Points outward from the centre stake, "平距;高差|..." or "X;Y;H|..." by the project's
    // ground-line types.
    CString m_strGroundL;       // "左侧地面线"
    CString m_strGroundR;       // "右侧地面线"
    CString m_strFillCutL;      // "左填挖类型"; empty: decided automatically
    CString m_strFillCutR;      // "右填挖类型"
    // A positive number is the position (from 1) of the existing carriageway's edge point in the
    // ground line, a negative one its width, 0 none.
    CString m_strOldRiroL;      // "左老路"
    CString m_strOldRiroR;      // "右老路"
    double m_dStation = 0.0;    // working chainage of the model; neither shown nor saved
};
