/*
 * Resets and clears a row of the intersection-point table and recognises a special curve by the
 * semicolon in its radius cell.
 */
#include "alignment/jd_row.h"

CPmZdView::CJd::CJd()
{
    ResetComputed();
}

// Leaves the typed texts alone, so a check can derive everything afresh from them. Station and
// spiral end radii get -1e10 because 0 is a valid value there.
void CPmZdView::CJd::ResetComputed()
{
    m_nDoubleJd = 0;
    m_dX = 0.0;
    m_dY = 0.0;
    m_dDeflection = 0.0;
    m_dLegAzimuth = 0.0;
    m_dLegLength = 0.0;
    m_dStation = -1e10;
    m_dT1 = 0.0;
    m_dT2 = 0.0;
    m_dSpecialLength = 0.0;
    m_dLs1 = 0.0;
    m_dLs2 = 0.0;
    m_dFirstRadius = 0.0;
    m_dLastRadius = 0.0;
    m_dRs1 = -1e10;
    m_dRe2 = -1e10;
    m_nFirstElement = -1;
    m_nLastElement = -1;
    m_nFirstSpiralElement = -1;
    m_nArcElement = -1;
    m_nLastSpiralElement = -1;
    m_nStraightElement = -1;
    m_nArcCount = 0;
}

bool CPmZdView::CJd::IsSpecialCurve() const
{
    return m_strRadius.Find(';') >= 0;
}

void CPmZdView::CJd::Clear()
{
    m_strName.Empty();
    m_strStation.Empty();
    m_strX.Empty();
    m_strY.Empty();
    m_strLs1.Empty();
    m_strLs2.Empty();
    m_strStartRadius.Empty();
    m_strEndRadius.Empty();
    m_strRadius.Empty();
    ResetComputed();
}
