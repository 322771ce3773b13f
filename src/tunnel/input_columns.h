#pragma once
// The columns of the tunnel's measured-point tables, whose rows the model keeps as typed, in
// grid order: the grid's layouts show the records through them, the section reader judges each
// row it reads with them, and the computations read the points' numbers through them.

#include "model/kept_columns.h"
#include "tunnel/sui_dao.h"

namespace tunnel_input_columns {

using MeasuredPoint = CSuiDao::CSdLxClPt;
using MeasuredSection = CSuiDao::CSdDClDm;
using ChangePoint = CSuiDao::CSdZhx;
using EmbeddedPart = CSuiDao::CSdAlert;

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

// The tunnel centre's offset from the route and its lift, each from a station on.
inline constexpr CKeptColumn<ChangePoint> kOffsets[] = {
    {&ChangePoint::m_strStation, {"变化点桩号", 5}},
    {&ChangePoint::m_strValue, {"偏移值(左-右+)", 4}},
};
inline constexpr CKeptColumn<ChangePoint> kLifts[] = {
    {&ChangePoint::m_strStation, {"变化点桩号", 5}},
    {&ChangePoint::m_strValue, {"升降值(升+降-)", 4}},
};
// Parts embedded in the lining; the station is a text the excavation check looks for.
inline constexpr CKeptColumn<EmbeddedPart> kEmbeddedParts[] = {
    {&EmbeddedPart::m_strName, {"名称", 8}},     {&EmbeddedPart::m_strStation, {"桩号", 8}},
    {&EmbeddedPart::m_strOffset, {"偏距", 4}},   {&EmbeddedPart::m_strHeightDiff, {"高差", 4}},
    {&EmbeddedPart::m_strRemark, {"备注", 8}},
};

} // namespace tunnel_input_columns
