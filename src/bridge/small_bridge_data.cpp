/*
 * Empties the small-bridge lists or single records, and can withdraw all placements while the
 * typed texts stay.
 */
#include "bridge/small_bridge_data.h"

void CQhData::RemoveAll()
{
    m_arrBody.RemoveAll();
    m_arrBzq.RemoveAll();
    m_arrZhp.RemoveAll();
    m_nCount = 0;
    m_arrLeftOut.RemoveAll();
}

// Computed points and azimuths keep their old values here, so a record's results hold only while
// its flag is set.
void CQhData::ClearComputed()
{
    for (CQhBody& body : m_arrBody)
        body.m_bComputed = 0;
    for (CQhBzq& wall : m_arrBzq)
        wall.m_bComputed = wall.m_nState = 0;
    for (CQhZhp& cone : m_arrZhp)
        cone.m_bComputed = cone.m_nState = 0;
    // These faults came from placements that no longer stand.
    m_arrLeftOut.RemoveAll();
}

// The constructor relies on this for the plain numbers and the flag, which have no initialisers in
// the class; a new field of that kind must be set here too.
void CQhBody::Reset()
{
    m_strCenterStation.Empty();
    m_strCenterOffset.Empty();
    m_strAngle.Empty();
    m_strWidth.Empty();
    m_strEdgeLines.Empty();
    m_strLeftLength.Empty();
    m_strRightLength.Empty();
    m_strRemark.Empty();
    m_strOpeningDirection.Empty();
    m_strLeftElevation.Empty();
    m_strRightElevation.Empty();
    m_strStructureForm.Empty();
    m_zhStation.Reset();
    m_dAxisAzimuth = 0.0;
    m_dLeftOpening = 0.0;
    m_dRightOpening = 0.0;
    for (CPtEx& corner : m_ptCorners)
        corner = CPtEx();
    for (CPtEx& end : m_ptAxisEnds)
        end = CPtEx();
    m_arrStructurePoints.RemoveAll();
    m_dAxisGrade = 0.0;
    m_bComputed = 0;
    m_strDisplay.Empty();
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
    // The array's size is fixed, so its 3 x 4 = 12 points are overwritten rather than removed.
    for (auto& group : m_ptGroups)
        for (CPtEx& point : group)
            point = CPtEx();
    m_bComputed = 0;
    m_strDisplay.Empty();
}
