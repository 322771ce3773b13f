#pragma once
// A row of the intersection-point table: the nine cells as typed and the values that the input
// check, the curve set-up and the plan computation derive from them.

#include "alignment/pmzd_view.h"

class CPmZdView::CJd {
public:
    CJd();

    // Derived values back to their state before any check.
    void ResetComputed();
    // The radius cell holds a whole special curve: records split by "|", fields by ";".
    bool IsSpecialCurve() const;
    // Empties the nine texts as well.
    void Clear();

    CString m_strName;
    CString m_strStation;
    CString m_strX;
    CString m_strY;
    CString m_strLs1;           // first spiral length
    CString m_strLs2;           // second spiral length
    CString m_strStartRadius;   // at the start of the first spiral; empty or 0 infinite
    CString m_strEndRadius;     // at the end of the second spiral; empty or 0 infinite
    CString m_strRadius;        // circle radius, 0 a bare kink, negative a double-JD mark, or a special curve
    int m_nDoubleJd;            // 1: forms a double-JD curve with the point before
    double m_dX;
    double m_dY;
    double m_dDeflection;       // leg out minus leg in, in [-pi, pi]; positive turns right
    double m_dLegAzimuth;       // to the next point
    double m_dLegLength;
    double m_dStation;          // continuous; unset -1e10
    double m_dT1;               // curve start back to the point
    double m_dT2;               // point to the curve end
    double m_dSpecialLength;    // total length of a special curve's elements
    double m_dLs1;
    double m_dLs2;
    double m_dFirstRadius;      // first circular arc of the curve
    double m_dLastRadius;       // last circular arc
    double m_dRs1;              // start of the first spiral; 0 infinite, -1e10 before the check
    double m_dRe2;              // end of the second spiral
    int m_nFirstElement;        // positions in the plan element chain, -1 when absent
    int m_nLastElement;
    int m_nFirstSpiralElement;
    int m_nArcElement;          // -1 when the curve has more than one arc
    int m_nLastSpiralElement;
    int m_nStraightElement;     // the straight before the curve
    int m_nArcCount;
};
