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
        wall.m_bComputed = wall.m_nState = 0;
    for (CQhZhp& cone : m_arrZhp)
        cone.m_bComputed = cone.m_nState = 0;
}

void CQhBzq::Reset()
{
    m_nState = 0;
    m_strCenterStation.Empty();
    m_strWingWallPosition.Empty();
    m_strFlareAngle.Empty();
    m_strWingWallLength.Empty();
    m_strOpeningHeightDiff.Empty();
    m_dRearWallHeight = 0.0;
    m_dFrontWallHeight = 0.0;
    m_dWallBackSlope = 0.0;
    m_dWallTopWidth = 0.0;
    m_dFoundationThickness = 0.0;
    m_dFrontApronWidth = 0.0;
    m_dBackApronWidth = 0.0;
    m_strFlowGrade.Empty();
    m_dWallValue = 0.0;
    for (auto& group : m_ptGroups)
        for (CPtEx& point : group)
            point = CPtEx();
    m_bComputed = 0;
    m_strDisplay.Empty();
}
