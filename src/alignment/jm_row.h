#pragma once
// A row of the element table: the main point where an element starts, as typed, and the values
// the element-method check derives from it.

#include "alignment/pmzd_view.h"

class CPmZdView::CJm {
public:
    CString m_strStation;
    CString m_strX;
    CString m_strY;
    CString m_strAzimuth;
    CString m_strKind;          // "直线", "圆左转", "圆右转", "缓左转" or "缓右转"
    CString m_strStartRadius;   // 0 infinite
    CString m_strEndRadius;
    double m_dStation = -1e20;  // continuous; -1e20 none derived
    double m_dX = -1e20;        // -1e20 not given
    double m_dY = -1e20;
    double m_dAzimuth = -1e20;
    int m_nTurn = 1;            // +1 right, -1 left
    double m_dStartRadius = 0.0; // 0 infinite
    double m_dEndRadius = 0.0;
};
