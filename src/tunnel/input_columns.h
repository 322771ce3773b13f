#pragma once
// The columns of the tunnel's tables, whose rows the model keeps as typed, in grid order: the
// grid's layouts show the records through them, the section reader judges each row it reads with
// them, and the computations read the rows' numbers through them.

#include "model/kept_columns.h"
#include "tunnel/sui_dao.h"

namespace tunnel_input_columns {

using MeasuredPoint = CSuiDao::CSdLxClPt;
using MeasuredSection = CSuiDao::CSdDClDm;
using ChangePoint = CSuiDao::CSdZhx;
using EmbeddedPart = CSuiDao::CSdAlert;
using SectionRange = CSuiDao::CSdShjDmSet;
using PointQuery = CSuiDao::CSdDdChx;
using RangeStakeout = CSuiDao::CLxSdJgwFy;
using StationStakeout = CSuiDao::CDzhSdJgwFy;
using SideChamber = CSuiDao::CSDFsDsh;
using SlopePoint = CSuiDao::CSdYp;
using CircleFit = CSuiDao::CSdFit;
using ShieldStart = CSuiDao::CDgZtZero;
using ShieldAttitude = CSuiDao::CDgZtKzh;
using SegmentRing = CSuiDao::CGpZtKzh;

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

// A design section of the library: its name, then one outline per lining stage, "x;y" of the
// crown and the left and the right side, four items an element, the three parts joined by '|'.
inline constexpr CInputColumn kSectionName = {"断面名称", 8};
inline constexpr CInputColumn kStageOutline = {"断面", 11};
inline constexpr CInputColumn kOutlineItems[] = {{"平距", 4}, {"高差", 4}, {"半径", 4}, {"圆心角", 7}};

// Where the design sections apply.
inline constexpr CKeptColumn<SectionRange> kSectionRanges[] = {
    {&SectionRange::m_strStartStation, {"起点桩号", 5}},
    {&SectionRange::m_strEndStation, {"终点桩号", 5}},
    {&SectionRange::m_strStartSection, {"起点设计断面", 10}},
    {&SectionRange::m_strEndSection, {"终点设计断面", 10}},
    {&SectionRange::m_strTunnelName, {"隧道名称", 9}},
};

// Points of a lining stage queried against its design section; the structure's lift is a flag of
// the record between the height difference and the grade correction.
inline constexpr CKeptColumn<PointQuery> kPointQueries[] = {
    {&PointQuery::m_strName, kPoint[0]},
    {&PointQuery::m_strX, kPoint[1]},
    {&PointQuery::m_strY, kPoint[2]},
    {&PointQuery::m_strH, kPoint[3]},
    {&PointQuery::m_strDesignSection, {"设计断面", 10}},
    {&PointQuery::m_strThickness, {"结构层厚", 4}},
    {&PointQuery::m_strStructureOffset, {"结构物偏距", 4}},
    {&PointQuery::m_strStructureHeightDiff, {"结构物高差", 4}},
    {&PointQuery::m_strGradeCorrection, {"纵坡校正", 10}},
    {&PointQuery::m_strFacing, {"断面朝向", 10}},
};

// Structure points along a station range and at single stations; the offsets are texts of
// several numbers, the station and back-sight points names or "X;Y". The lift is a flag of the
// record.
inline constexpr CKeptColumn<RangeStakeout> kRangeStakeouts[] = {
    {&RangeStakeout::m_strName, {"名称", 8}},
    {&RangeStakeout::m_strStartStation, {"起点桩号", 5}},
    {&RangeStakeout::m_strEndStation, {"终点桩号", 5}},
    {&RangeStakeout::m_strInterval, {"桩号间隔", 3}},
    {&RangeStakeout::m_strIncrementMode, {"递增方式", 10}},
    {&RangeStakeout::m_strOffsets, {"隧中偏距", 8}},
    {&RangeStakeout::m_strHeightDiff, {"隧中高差", 4}},
    {&RangeStakeout::m_strStationPoint, {"测站点", 8}},
    {&RangeStakeout::m_strBacksightPoint, {"后视点", 8}},
};
inline constexpr CKeptColumn<StationStakeout> kStationStakeouts[] = {
    {&StationStakeout::m_strName, {"名称", 8}},
    {&StationStakeout::m_strStation, {"桩号", 5}},
    {&StationStakeout::m_strOffsets, {"隧中偏距", 8}},
    {&StationStakeout::m_strHeightDiff, {"隧中高差", 4}},
};

// Auxiliary chambers, the grid showing the stage before the thickness; the measured points are
// the coordinate dialog's "name;X;Y;H" records.
inline constexpr CKeptColumn<SideChamber> kSideChambers[] = {
    {&SideChamber::m_strName, {"名称", 8}},
    {&SideChamber::m_strDesignSection, {"设计断面", 10}},
    {&SideChamber::m_strStage, {"施工阶段", 10}},
    {&SideChamber::m_strThickness, {"结构层厚", 4}},
    {&SideChamber::m_strStation, {"桩号", 8}},
    {&SideChamber::m_strAngle, {"夹角", 7}},
    {&SideChamber::m_strEntranceDistance, {"进口距离", 4}},
    {&SideChamber::m_strEntranceElevation, {"进口高程", 8}},
    {&SideChamber::m_strGrade, {"坡度（%）", 4}},
    {&SideChamber::m_strMeasured, {"实测坐标", 11}, kPoint},
};

// The portal slope's settings dialog writes the portal's start station, elevation and ratio,
// then the left and the right side slope's offset, elevation and ratio.
inline constexpr CInputColumn kSlopeSettings[] = {
    {"起坡桩号", 5}, {"起坡高程", 4}, {"坡比", 4}, {"起坡偏距", 4}, {"起坡高程", 4},
    {"坡比", 4},     {"起坡偏距", 4}, {"起坡高程", 4}, {"坡比", 4},
};
inline constexpr CKeptColumn<SlopePoint> kSlopePoints[] = {
    {&SlopePoint::m_strName, kPoint[0]},
    {&SlopePoint::m_strX, kPoint[1]},
    {&SlopePoint::m_strY, kPoint[2]},
    {&SlopePoint::m_strH, kPoint[3]},
    {&SlopePoint::m_strSlopeData, {"仰坡数据", 11}, kSlopeSettings},
};

// Design circles and the points measured on them, the remark last in the grid.
inline constexpr CKeptColumn<CircleFit> kCircleFits[] = {
    {&CircleFit::m_strCentreOffset, {"设计圆心偏距", 4}},
    {&CircleFit::m_strCentreHeightDiff, {"设计圆心高差", 4}},
    {&CircleFit::m_strWithLift, {"计入升降", 22}},
    {&CircleFit::m_strRadius, {"设计圆半径", 4}},
    {&CircleFit::m_strMeasured, {"实测坐标", 11}, kPoint},
    {&CircleFit::m_strRemark, {"备注", 8}},
};

// A shield's initial and measured attitudes, marker points as "name;X;Y;H" records, and the
// segment rings measured with a staff.
inline constexpr CInputColumn kCentreOffset = {"圆心偏距", 4};
inline constexpr CInputColumn kCentreHeight = {"圆心高差", 4};
inline constexpr CKeptColumn<ShieldStart> kShieldStarts[] = {
    {&ShieldStart::m_strName, {"名称", 9}},
    {&ShieldStart::m_strCoordinateData, {"初始姿态坐标数据", 11}, kPoint},
};
inline constexpr CKeptColumn<ShieldAttitude> kShieldAttitudes[] = {
    {&ShieldAttitude::m_strName, {"名称", 8}},
    {&ShieldAttitude::m_strCentreOffset, kCentreOffset},
    {&ShieldAttitude::m_strCentreHeightDiff, kCentreHeight},
    {&ShieldAttitude::m_strInitialAttitude, {"初始姿态", 10}},
    {&ShieldAttitude::m_strAttitudeData, {"实时姿态数据", 11}, kPoint},
};
inline constexpr CKeptColumn<SegmentRing> kSegmentRings[] = {
    {&SegmentRing::m_strRing, {"环号", 8}},
    {&SegmentRing::m_strCentreOffset, kCentreOffset},
    {&SegmentRing::m_strCentreHeightDiff, kCentreHeight},
    {&SegmentRing::m_strStaffHeightDiff, {"标尺高差", 4}},
    {&SegmentRing::m_strX, {"实测X", 4}},
    {&SegmentRing::m_strY, {"实测Y", 4}},
    {&SegmentRing::m_strH, {"实测H", 4}},
};

} // namespace tunnel_input_columns
