/*
 * Ties grid columns to record texts through arrays of member pointers, one array for each record
 * type. Entry i belongs to grid column i + 1, so the order here has to match the order in which
 * the layout of that table adds its columns. Because showing and storing go through the same
 * array, moving a field without moving its column puts texts under the wrong heading and also
 * saves them from there.
 */
#pragma once
// Which record text each grid column of the cross-section site tables holds, columns 1.. in
// order: the layouts show the records through these lists and the stores write them back, so
// that a row comes back as it was typed.

#include "crosssection/hdm.h"
#include "crosssection/input_columns.h"

inline CString CHdm::CDqFyData::*const kWallStakeoutFields[] = {
    &CHdm::CDqFyData::m_strStartStation, &CHdm::CDqFyData::m_strEndStation,
    &CHdm::CDqFyData::m_strExtraStakes,  &CHdm::CDqFyData::m_strCheck,
    &CHdm::CDqFyData::m_strName,
};
// The slope template is entry 10, so grid column 11. StoreHdmDdFy passes that number to
// ExpandTemplateNames, and a field inserted before it means changing the number too.
inline CString CHdm::CHdmDdFy::*const kPointStakeoutFields[] = {
    &CHdm::CHdmDdFy::m_strPointName,     &CHdm::CHdmDdFy::m_strX,
    &CHdm::CHdmDdFy::m_strY,             &CHdm::CHdmDdFy::m_strH,
    &CHdm::CHdmDdFy::m_strZoneStation,   &CHdm::CHdmDdFy::m_strConstructionDz,
    &CHdm::CHdmDdFy::m_strCrossfallMode, &CHdm::CHdmDdFy::m_strMedianCrossfall,
    &CHdm::CHdmDdFy::m_strSide,          &CHdm::CHdmDdFy::m_strWidenOrDitch,
    &CHdm::CHdmDdFy::m_strSlopeTemplate, &CHdm::CHdmDdFy::m_strWall,
    &CHdm::CHdmDdFy::m_strFillCut,
};
// There is no zone station and no side here, so the slope template is entry 8, grid column 9, the
// number that StoreHdmDzhFy uses.
inline CString CHdm::CHdmDzhFy::*const kStationStakeoutFields[] = {
    &CHdm::CHdmDzhFy::m_strPointName,       &CHdm::CHdmDzhFy::m_strStation,
    &CHdm::CHdmDzhFy::m_strOffset,          &CHdm::CHdmDzhFy::m_strH,
    &CHdm::CHdmDzhFy::m_strConstructionDz,  &CHdm::CHdmDzhFy::m_strCrossfallMode,
    &CHdm::CHdmDzhFy::m_strMedianCrossfall, &CHdm::CHdmDzhFy::m_strWidenOrDitch,
    &CHdm::CHdmDzhFy::m_strSlopeTemplate,   &CHdm::CHdmDzhFy::m_strWall,
    &CHdm::CHdmDzhFy::m_strFillCut,
};
inline CString CHdm::CHdmChqwJc::*const kExcavationCheckFields[] = {
    &CHdm::CHdmChqwJc::m_strStation,       &CHdm::CHdmChqwJc::m_strMeasured,
    &CHdm::CHdmChqwJc::m_strSlopeL,        &CHdm::CHdmChqwJc::m_strSlopeR,
    &CHdm::CHdmChqwJc::m_strCheckDz,       &CHdm::CHdmChqwJc::m_strCrossfallMode,
    &CHdm::CHdmChqwJc::m_strMedianCrossfall,
};
inline CString CHdm::CDzhFyD::*const kSideStakeSingleFields[] = {
    &CHdm::CDzhFyD::m_strStation,         &CHdm::CDzhFyD::m_strOffsets,
    &CHdm::CDzhFyD::m_strConstructionDz,  &CHdm::CDzhFyD::m_strCrossfallMode,
    &CHdm::CDzhFyD::m_strMedianCrossfall, &CHdm::CDzhFyD::m_strMeasuredElev,
    &CHdm::CDzhFyD::m_strRemark,
};
inline CString CHdm::CDzhFyLx::*const kSideStakeRangeFields[] = {
    &CHdm::CDzhFyLx::m_strStartStation,    &CHdm::CDzhFyLx::m_strEndStation,
    &CHdm::CDzhFyLx::m_strIncrement,       &CHdm::CDzhFyLx::m_strOffsets,
    &CHdm::CDzhFyLx::m_strConstructionDz,  &CHdm::CDzhFyLx::m_strCrossfallMode,
    &CHdm::CDzhFyLx::m_strMedianCrossfall, &CHdm::CDzhFyLx::m_strDisplayMode,
    &CHdm::CDzhFyLx::m_strRemark,
};
