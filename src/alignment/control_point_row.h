#pragma once
// A row of the control point table: the texts as typed and the values the check derives.

#include "alignment/pmzd_view.h"

#include <limits>

class CPmZdView::CKzd {
public:
    CString m_strName;
    CString m_strX;
    CString m_strY;
    CString m_strH;
    CString m_strStation;       // station of a benchmark
    CString m_strRemark;
    double m_dStation = -1e10;  // continuous; -1e10 not determined
    double m_dX = std::numeric_limits<double>::quiet_NaN();
    double m_dY = std::numeric_limits<double>::quiet_NaN();
    double m_dH = std::numeric_limits<double>::quiet_NaN();
};
