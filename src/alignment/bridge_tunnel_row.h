#pragma once
// A row of the bridge and tunnel table: the nine cells as typed and the values the check derives.

#include "alignment/pmzd_view.h"

class CPmZdView::CQlSdData {
public:
    CString m_strLabelStation;  // empty: the middle of start and end
    CString m_strStartStation;
    CString m_strEndStation;
    CString m_strType = "桥梁"; // any other text is a tunnel
    CString m_strName;
    CString m_strAngle;         // ddd.mmss, bridges only
    CString m_strLeftWidth;
    CString m_strRightWidth;
    CString m_strSpans;         // span description such as "20m+4*30m+20m"
    double m_dLength = 0.0;
    double m_dCenterStation = 0.0;   // continuous
    double m_dStartStation = 0.0;
    double m_dEndStation = 0.0;
    double m_dFirstSpanStation = 0.0;
    double m_dCrossingAngle = 0.0;   // radians
    CArray<double> m_arrSpans;
    CString m_strLabel;
};
