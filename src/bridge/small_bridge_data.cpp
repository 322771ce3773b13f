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
