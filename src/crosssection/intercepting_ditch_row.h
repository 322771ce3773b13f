#pragma once
// A row of the left or right intercepting-ditch table ("截水沟"): a template row whose station is
// the start of the ditch, with the end station and the ditch's distance from the slope top.

#include "crosssection/hdm.h"
#include "crosssection/template_row.h"

class CHdm::CMbJsg : public CHdm::CMbData {
public:
    CMbJsg() = default;
    // A copy carries what a ditch row uses; template name, type and transition flag stay at
    // their defaults.
    CMbJsg(const CMbJsg& other);
    CMbJsg& operator=(const CMbJsg& other);
    CMbJsg(CMbJsg&& other) noexcept = default;
    CMbJsg& operator=(CMbJsg&& other) noexcept = default;
    ~CMbJsg() = default;

    // A ditch row as typed, without parsed points.
    void Set(CString startStation, CString endStation, double slopeTopDistance, CString designLine,
                CString liningLine);

    CString m_strEndStation;    // "终点桩号"
    double m_dEndStation = -1e10;
    double m_dSlopeTopDistance = 0.0;   // "坡口距离": horizontal, from the top of the cut slope
};
