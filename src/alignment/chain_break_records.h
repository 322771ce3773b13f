#pragma once
// A row of the chain-break table and the mileage segment between two chain breaks.

#include "alignment/pmzd_view.h"

// One chain break: the back station (before the break) and the ahead station (after it) name the
// same point; both are plain decimal numbers as typed.
class CPmZdView::CDuanLian {
public:
    CString m_strBackStation;
    CString m_strAheadStation;
    CString m_strPrefix;        // prefix of the stations after this break, "自由输入" mode only
};

// The stretch between two chain breaks. Inside it, continuous mileage = station + offset.
class CPmZdView::CDlQj {
public:
    double m_dStartStation = 0.0;
    double m_dEndStation = 0.0;
    double m_dStartMileage = 0.0;
    double m_dEndMileage = 0.0;
    double m_dOffset = 0.0;
    CString m_strPrefix;
};
