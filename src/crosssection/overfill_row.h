#pragma once
// An over-fill row ("[左超填数据]", "[右超填数据]"): the width filled beyond the design from a
// stake on.

#include "crosssection/hdm.h"

class CHdm::CChaoTian {
public:
    CString m_strStation;
    double m_dStation = -1e10;    // continuous; set by the check
    double m_dWidth = 0.0;        // over-fill width
};
