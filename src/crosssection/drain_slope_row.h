#pragma once
// A drain-ditch longitudinal-slope row: the ditch bottom laid from one elevation to another over a
// stretch.

#include "crosssection/hdm.h"

class CHdm::CPsgLp {
public:
    CString m_strStartStation;
    CString m_strEndStation;
    double m_dStartStation = 0.0;  // continuous; set by the check
    double m_dEndStation = 0.0;
    double m_dStartElev = 0.0;     // ditch bottom at the start
    double m_dEndElev = 0.0;
};
