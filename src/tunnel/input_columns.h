#pragma once
// The columns of the tunnel's measured-point tables, whose rows the model keeps as typed, in
// grid order: the grid's layouts show the records through them, the section reader judges each
// row it reads with them, and the computations read the points' numbers through them.

#include "model/kept_columns.h"
#include "tunnel/sui_dao.h"

namespace tunnel_input_columns {

using MeasuredPoint = CSuiDao::CSdLxClPt;
using MeasuredSection = CSuiDao::CSdDClDm;

// A measured point: its name and coordinates; also the fields of each point of a single
// section's point text.
inline constexpr CInputColumn kPoint[] = {{"点号", 8}, {"X", 4}, {"Y", 4}, {"H", 4}};

// The continuous measured points of a lining stage.
inline constexpr CKeptColumn<MeasuredPoint> kMeasuredPoints[] = {
    {&MeasuredPoint::m_strName, kPoint[0]}, {&MeasuredPoint::m_strX, kPoint[1]},
    {&MeasuredPoint::m_strY, kPoint[2]},    {&MeasuredPoint::m_strH, kPoint[3]},
    {&MeasuredPoint::m_strCode, {"编码或桩号", 8}},
};

// A single measured section; the tunnel's offset, a number of the record, stands between the
// azimuth and the tunnel's name.
inline constexpr CKeptColumn<MeasuredSection> kMeasuredSections[] = {
    {&MeasuredSection::m_strStation, {"桩号", 5}},
    {&MeasuredSection::m_strCentreX, {"中桩X", 4}},
    {&MeasuredSection::m_strCentreY, {"中桩Y", 4}},
    {&MeasuredSection::m_strCentreH, {"中桩H", 4}},
    {&MeasuredSection::m_strAzimuth, {"方位角", 7}},
    {&MeasuredSection::m_strTunnelName, {"隧道名称", 9}},
    {&MeasuredSection::m_strDesignSection, {"设计断面名", 10}},
    {&MeasuredSection::m_strStage, {"施工阶段", 10}},
    {&MeasuredSection::m_strMeasuredPoints, {"实测点数据", 11}, kPoint},
};

} // namespace tunnel_input_columns
