#pragma once
// The columns of the whole-line input tables whose rows the model keeps as typed, in grid order:
// the grid's layouts show and store the records through them, the section reader judges each
// row it reads with them, and the checks read the rows' numbers through them.

#include "alignment/bridge_tunnel_row.h"
#include "alignment/chain_break_records.h"
#include "alignment/control_point_row.h"
#include "alignment/jd_row.h"
#include "alignment/jm_row.h"
#include "alignment/pmzd_view.h"
#include "alignment/profile_records.h"
#include "alignment/query_stakeout_records.h"
#include "model/kept_columns.h"

namespace whole_line_columns {

using Jd = CPmZdView::CJd;
using Jm = CPmZdView::CJm;
using GroundPoint = CPmZdView::CZdmDmx;
using GradePoint = CPmZdView::CZdmShj;
using ChainBreak = CPmZdView::CDuanLian;
using Structure = CPmZdView::CQlSdData;
using ControlPoint = CPmZdView::CKzd;
using NamedStation = CPmZdView::CJzh;
using PointQuery = CPmZdView::CDdChx;
using CrossingLine = CPmZdView::CZhxQj;
using ObservedCrossingLine = CPmZdView::CZhxQjFy;
using StationQuery = CPmZdView::CDzhChx;
using BasePile = CPmZdView::CGdJzhCht;

inline constexpr CKeptColumn<Jd> kIntersectionPoints[] = {
    {&Jd::m_strName, {"交点名", 8}},          {&Jd::m_strStation, {"桩号", 5}},
    {&Jd::m_strX, {"坐标X(m)", 4}},           {&Jd::m_strY, {"坐标Y(m)", 4}},
    {&Jd::m_strLs1, {"前缓长度(m)", 3}},      {&Jd::m_strRadius, {"圆曲半径(m)", 8}},
    {&Jd::m_strLs2, {"后缓长度(m)", 3}},      {&Jd::m_strStartRadius, {"起点半径(m)", 3}},
    {&Jd::m_strEndRadius, {"终点半径(m)", 3}},
};
inline constexpr CKeptColumn<Jm> kElements[] = {
    {&Jm::m_strStation, {"桩号", 5}},      {&Jm::m_strX, {"X(m)", 4}},
    {&Jm::m_strY, {"Y(m)", 4}},            {&Jm::m_strAzimuth, {"方位角", 7}},
    {&Jm::m_strKind, {"线型及转向", 10}},  {&Jm::m_strStartRadius, {"开始半径", 3}},
    {&Jm::m_strEndRadius, {"结束半径", 3}},
};
inline constexpr CKeptColumn<GroundPoint> kGroundProfile[] = {
    {&GroundPoint::m_strStation, {"桩号", 5}},
    {&GroundPoint::m_strElevation, {"地面高程(m)", 4}},
};
// The grid shows the elevation before the radius.
inline constexpr CKeptColumn<GradePoint> kGradePoints[] = {
    {&GradePoint::m_strStation, {"变坡点桩号", 5}},
    {&GradePoint::m_strElevation, {"变坡点高程(m)", 4}},
    {&GradePoint::m_strRadius, {"竖曲线半径(m)", 3}},
};
// The two stations of a chain break; the stretch's prefix is a text.
inline constexpr CKeptColumn<ChainBreak> kChainBreakStations[] = {
    {&ChainBreak::m_strBackStation, {"来向(断前)桩号", 4}},
    {&ChainBreak::m_strAheadStation, {"去向(断后)桩号", 4}},
};
inline constexpr CKeptColumn<Structure> kBridgesTunnels[] = {
    {&Structure::m_strLabelStation, {"标注桩号", 5}}, {&Structure::m_strStartStation, {"起点桩号", 5}},
    {&Structure::m_strEndStation, {"终点桩号", 5}},   {&Structure::m_strType, {"类型", 10}},
    {&Structure::m_strName, {"名称", 9}},             {&Structure::m_strAngle, {"夹角(°' \")", 7}},
    {&Structure::m_strLeftWidth, {"左幅宽", 3}},      {&Structure::m_strRightWidth, {"右幅宽", 3}},
    {&Structure::m_strSpans, {"跨径说明", 9}},
};
inline constexpr CKeptColumn<ControlPoint> kControlPoints[] = {
    {&ControlPoint::m_strName, {"点名", 8}},     {&ControlPoint::m_strX, {"X", 4}},
    {&ControlPoint::m_strY, {"Y", 4}},           {&ControlPoint::m_strH, {"H", 4}},
    {&ControlPoint::m_strRemark, {"备注", 9}},   {&ControlPoint::m_strStation, {"水准点桩号", 5}},
};
// Extra stations: the station and its name.
inline constexpr CKeptColumn<NamedStation> kExtraStations[] = {
    {&NamedStation::m_strStation, {"桩号", 5}},
    {&NamedStation::m_strName, {"名称", 8}},
};
// Plate queries: the station and a remark.
inline constexpr CKeptColumn<NamedStation> kPlateQueries[] = {
    {&NamedStation::m_strStation, {"桩号", 5}},
    {&NamedStation::m_strName, {"备注", 8}},
};

// Points whose station is asked for; the zone station is a text.
inline constexpr CKeptColumn<PointQuery> kPointQueries[] = {
    {&PointQuery::m_strName, {"点名", 8}},       {&PointQuery::m_strX, {"坐标X(m)", 4}},
    {&PointQuery::m_strY, {"坐标Y(m)", 4}},      {&PointQuery::m_strH, {"高程H(m)", 4}},
    {&PointQuery::m_strZoneStation, {"分区桩号", 8}},
};
// Lines crossed with the route, by their end points or by what a station observed of them.
inline constexpr CKeptColumn<CrossingLine> kCrossingLines[] = {
    {&CrossingLine::m_strStartX, {"起点坐标X", 4}}, {&CrossingLine::m_strStartY, {"起点坐标Y", 4}},
    {&CrossingLine::m_strEndX, {"终点坐标X", 4}},   {&CrossingLine::m_strEndY, {"终点坐标Y", 4}},
    {&CrossingLine::m_strAzimuth, {"方位角", 6}},   {&CrossingLine::m_strRemark, {"备注", 8}},
};
inline constexpr CKeptColumn<ObservedCrossingLine> kObservedCrossingLines[] = {
    {&ObservedCrossingLine::m_strStationX, {"测站点X", 4}},
    {&ObservedCrossingLine::m_strStationY, {"测站点Y", 4}},
    {&ObservedCrossingLine::m_strBacksightX, {"后视点X", 4}},
    {&ObservedCrossingLine::m_strBacksightY, {"后视点Y", 4}},
    {&ObservedCrossingLine::m_strStartAngle, {"起点角度", 6}},
    {&ObservedCrossingLine::m_strStartDistance, {"起点距离", 3}},
    {&ObservedCrossingLine::m_strEndAngle, {"终点角度", 6}},
    {&ObservedCrossingLine::m_strEndDistance, {"终点距离", 3}},
    {&ObservedCrossingLine::m_strRemark, {"备注", 8}},
};

// Stations whose offsets are asked for; the offsets may name plates.
inline constexpr CKeptColumn<StationQuery> kStationQueries[] = {
    {&StationQuery::m_strStation, {"桩号", 5}},  {&StationQuery::m_strAngle, {"边桩夹角", 7}},
    {&StationQuery::m_strOffsets, {"边距(m)", 9}}, {&StationQuery::m_strRemark, {"备注", 8}},
};
// The base piles of a track's adjustment; the grid shows the height difference before the
// template offset.
inline constexpr CKeptColumn<BasePile> kBasePiles[] = {
    {&BasePile::m_strName, {"基桩点名", 8}},         {&BasePile::m_strX, {"基桩X", 4}},
    {&BasePile::m_strY, {"基桩Y", 4}},               {&BasePile::m_strH, {"基桩H", 4}},
    {&BasePile::m_strHeightDiff, {"施工高差", 4}},   {&BasePile::m_strFormworkOffset, {"模板边距", 4}},
};

} // namespace whole_line_columns
