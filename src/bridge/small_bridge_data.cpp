#include "bridge/small_bridge_data.h"

void CQhData::RemoveAll()
{
    m_arrBody.RemoveAll();
    m_arrBzq.RemoveAll();
    m_arrZhp.RemoveAll();
    m_nCount = 0;
}

void CQhData::ClearComputed()
{
    for (CQhBody& body : m_arrBody)
        body.m_bComputed = 0;
    for (CQhBzq& wall : m_arrBzq)
        wall.m_bComputed = 0;
    for (CQhZhp& cone : m_arrZhp)
        cone.m_bComputed = 0;
}

// Nothing places bodies on the line yet: an unplaced body draws nothing, and the drawings that
// ask one to draw go on without it.
BOOL CQhBody::DrawPlan(CDrawingBuilder& /*drawing*/, int /*withPointNames*/)
{
    return 0;
}

BOOL CQhBody::DrawInProfile(CDrawingBuilder& /*drawing*/, double /*designElevation*/,
                            double /*stationShift*/, double /*baseElevation*/, double /*offsetX*/)
{
    return 0;
}
