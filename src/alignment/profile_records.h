#pragma once
// The profile's rows: ground points, grade points as typed, and the computed grade points with
// their vertical curves.

#include "alignment/pmzd_view.h"

class CPmZdView::CZdmDmx {
public:
    CString m_strStation;
    CString m_strElevation;
    double m_dMileage = 0.0;    // continuous, written by the check
    double m_dElevation = 0.0;
};

class CPmZdView::CZdmShj {
public:
    CString m_strStation;
    CString m_strRadius;        // vertical-curve radius; empty or 0 no curve
    CString m_strElevation;
};

class CPmZdView::CBpd {
public:
    double m_dElevation = 0.0;
    double m_dMileage = 0.0;
    double m_dGradeIn = 0.0;
    double m_dGradeOut = 0.0;
    double m_dT = 0.0;          // tangent length
    double m_dRadius = 0.0;
    double m_dE = 0.0;          // external
    double m_dT1 = 0.0;         // curve start to the grade point, along the mileage axis
    double m_dT2 = 0.0;         // grade point to the curve end
    double m_dCenterMileage = 0.0;
    double m_dCenterElevation = 0.0;
    double m_dCumulativeLength = 0.0;
    double m_dArcLength = 0.0;
    double m_dSlopeTangent = 0.0; // tangent along the slope
};
