#pragma once
// Where retaining walls stand ("[左挡墙数据]", "[右挡墙数据]") and how they are staked out
// ("[左挡墙放样数据]", "[右挡墙放样数据]").

#include "crosssection/hdm.h"
#include "crosssection/retaining_wall.h"

class CHdm::CDqSet {
public:
    // The wall at a chainage of the row: 0 none, 1 the start or end shape, 2 a shape blended
    // between them for the chainage, which made owns.
    int GetWallAt(double chainage, CDqMb*& wall, std::unique_ptr<CDqMb>& made);

    CString m_strStartStation;
    CString m_strEndStation;
    CString m_strStartWall;        // wall names of the library
    CString m_strEndWall;
    CString m_strStartFillHeight;
    CString m_strEndFillHeight;
    CString m_strStartExposedHeight;
    CString m_strEndExposedHeight;
    double m_dStartStation = -1e10;    // continuous; set by the check
    double m_dEndStation = -1e10;
    CDqMb m_StartWall;             // the shapes resolved by the check
    CDqMb m_EndWall;
};

class CHdm::CDqFyData {
public:
    CString m_strName;             // "名称"
    CString m_strStartStation;
    CString m_strEndStation;
    CString m_strExtraStakes;      // "加桩": sub-rows of stake, joint width and check
    CString m_strCheck;            // "放样检测": layered-pour stake-out check
};
