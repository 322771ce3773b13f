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
#include "alignment/width_crossfall_row.h"
#include "model/kept_columns.h"
#include "platform/cstringarray.h"

#include <algorithm>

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
// The fields of the records of a special curve in an intersection point's radius cell, as its
// dialog takes them: "T;T1;T2", then "kind;length;radius" of each element.
inline constexpr CInputColumn kSpecialCurveFields[] = {{"线型", 10}, {"长度", 4}, {"半径", 4}};
enum SpecialCurveField { CurveKind, CurveLength, CurveRadius };

// The refusal of the first field of the row's special curve that does not read whole; empty for
// a row without one.
inline CString SpecialCurveFault(const Jd& row)
{
    return row.IsSpecialCurve() ? KeptTextFault(kIntersectionPoints[5].column, kSpecialCurveFields, row.m_strRadius)
                                : CString();
}

// A number of a special curve's field that was found to read whole.
inline double SpecialCurveNumber(const CString& field, SpecialCurveField k)
{
    return TakenNumber(kSpecialCurveFields[k], field);
}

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

// The small structures' rows, in grid order. Their offsets, widths, elevations and angles of
// the openings are texts of their own forms ("*1", "2;3", "*300"), read where they are laid out.
using CulvertBody = CQhBody;
using WingWall = CQhBzq;
using CulvertCone = CQhZhp;
inline constexpr CKeptColumn<CulvertBody> kCulvertBodies[] = {
    {&CulvertBody::m_strCenterStation, {"中心桩号", 5}},  {&CulvertBody::m_strCenterOffset, {"中心偏距", 9}},
    {&CulvertBody::m_strAngle, {"夹角(°' \")", 7}},      {&CulvertBody::m_strWidth, {"宽度", 9}},
    {&CulvertBody::m_strLeftLength, {"左长", 4}},        {&CulvertBody::m_strRightLength, {"右长", 4}},
    {&CulvertBody::m_strOpeningDirection, {"洞口方向", 9}}, {&CulvertBody::m_strLeftElevation, {"左高程", 9}},
    {&CulvertBody::m_strRightElevation, {"右高程", 9}},  {&CulvertBody::m_strStructureForm, {"结构形式", 10}},
    {&CulvertBody::m_strEdgeLines, {"结构边线", 11}},    {&CulvertBody::m_strRemark, {"备注", 9}},
    {&CulvertBody::m_strDisplay, {"显示", 9}},
};
// The texts of a wing wall; its heights, slope and widths are kept as numbers.
inline constexpr CKeptColumn<WingWall> kWingWallTexts[] = {
    {&WingWall::m_strCenterStation, {"中心桩号", 10}},   {&WingWall::m_strWingWallPosition, {"翼墙位置", 10}},
    {&WingWall::m_strFlareAngle, {"扩散角", 9}},         {&WingWall::m_strWingWallLength, {"翼墙长度", 4}},
    {&WingWall::m_strOpeningHeightDiff, {"洞口高差", 9}}, {&WingWall::m_strFlowGrade, {"流水坡度", 9}},
    {&WingWall::m_strDisplay, {"显示", 10}},
};
inline constexpr CKeptColumn<CulvertCone> kCulvertCones[] = {
    {&CulvertCone::m_strCenterStation, {"中心桩号", 10}},  {&CulvertCone::m_strConePosition, {"锥坡位置", 10}},
    {&CulvertCone::m_strConeHeight, {"锥坡高度", 3}},      {&CulvertCone::m_strLongAxisLength, {"纵轴长度", 3}},
    {&CulvertCone::m_strTransAxisLength, {"横轴长度", 3}}, {&CulvertCone::m_strPointSpacing, {"点间距", 9}},
};

// The stake-out tables. Where roads and track lines lay out other columns, the tables hold the
// columns both lay out that take a number, a station or an angle.
using PolarStakeout = CPmZdView::CJzbFy;
using Quadrilateral = CPmZdView::CSbxJgw;
using StakesAtStation = CPmZdView::CDzhFyD;
using StakeRange = CPmZdView::CDzhFyLx;
using StakeGroup = CPmZdView::CDzhFyFz;
using StructureOutline = CPmZdView::CJgwZb;
using CheckPoint = CPmZdView::CDdFy;
using Junction = CPmZdView::CJchk;
using ConeStakeout = CPmZdView::CZhpFy;
using ConeCheck = CPmZdView::CZhpChqw;

inline constexpr CKeptColumn<PolarStakeout> kPolarStakeouts[] = {
    {&PolarStakeout::m_strStationPoint, {"测站点", 9}},  {&PolarStakeout::m_strBacksightPoint, {"后视点", 9}},
    {&PolarStakeout::m_strStartStation, {"起点桩号", 5}}, {&PolarStakeout::m_strEndStation, {"终点桩号", 5}},
};
inline constexpr CKeptColumn<Quadrilateral> kQuadrilaterals[] = {
    {&Quadrilateral::m_strStation, {"桩号", 5}},          {&Quadrilateral::m_strAngle, {"夹角(°' \")", 7}},
    {&Quadrilateral::m_strOffset, {"偏距", 9}},           {&Quadrilateral::m_strFront, {"前距", 4}},
    {&Quadrilateral::m_strBack, {"后距", 4}},             {&Quadrilateral::m_strLeft, {"左距", 4}},
    {&Quadrilateral::m_strRight, {"右距", 4}},            {&Quadrilateral::m_strMode, {"方式", 10}},
    {&Quadrilateral::m_strCenterElevation, {"中心高程", 9}}, {&Quadrilateral::m_strCrossSlope, {"坡度", 9}},
    {&Quadrilateral::m_strRemark, {"备注", 8}},           {&Quadrilateral::m_strDisplay, {"显示", 9}},
};
inline constexpr CKeptColumn<StakesAtStation> kStakesAtStation[] = {
    {&StakesAtStation::m_strStation, {"桩号", 5}},
    {&StakesAtStation::m_strAngle, {"边桩夹角", 7}},
    {&StakesAtStation::m_strHeightDiff, {"施工高差", 4}},
};
inline constexpr CKeptColumn<StakeRange> kStakeRanges[] = {
    {&StakeRange::m_strStartStation, {"起点桩号", 5}}, {&StakeRange::m_strEndStation, {"终点桩号", 5}},
    {&StakeRange::m_strAngle, {"边桩夹角", 7}},        {&StakeRange::m_strHeightDiff, {"施工高差", 4}},
};
inline constexpr CKeptColumn<StakeGroup> kStakeGroups[] = {
    {&StakeGroup::m_strHeightDiff, {"施工高差", 4}},
};
// An outline's points as its dialog writes them: "turn;distance|…".
inline constexpr CInputColumn kOutlineLegs[] = {{"转角", 7}, {"距离", 4}};
inline constexpr CKeptColumn<StructureOutline> kStructureOutlines[] = {
    {&StructureOutline::m_strName, {"结构物名称", 8}},
    {&StructureOutline::m_strStation, {"中桩桩号", 5}},
    {&StructureOutline::m_strAnglesDistances, {"依次输入转角、距离", 11}, kOutlineLegs},
};
inline constexpr CKeptColumn<CheckPoint> kCheckPoints[] = {
    {&CheckPoint::m_strName, {"点号", 8}}, {&CheckPoint::m_strX, {"X", 4}},
    {&CheckPoint::m_strY, {"Y", 4}},       {&CheckPoint::m_strH, {"H", 4}},
};
// A junction's sides as its dialog writes them, "left|right", each "computed;angle;branch
// length;" then its two radii ahead and behind and its four edge distances.
inline constexpr CInputColumn kJunctionSideFields[] = {
    {"计算", 1},     {"交角", 7},     {"支路长度", 4}, {"前半径", 4}, {"前半径", 4}, {"后半径", 4},
    {"后半径", 4},   {"前边距", 4},   {"前边距", 4},   {"后边距", 4}, {"后边距", 4},
};
inline constexpr CKeptColumn<Junction> kJunctions[] = {
    {&Junction::m_strName, {"交叉口名称", 0}},
    {&Junction::m_strStation, {"桩号", 5}},
    {&Junction::m_strData, {"交叉口数据", 11}, kJunctionSideFields},
};
// The texts of a cone slope to stake out; its lengths are kept as numbers.
inline constexpr CKeptColumn<ConeStakeout> kConeStakeoutTexts[] = {
    {&ConeStakeout::m_strName, {"锥坡名称", 8}},         {&ConeStakeout::m_strPosition, {"锥坡位置", 10}},
    {&ConeStakeout::m_strCenterStation, {"中心桩号", 5}}, {&ConeStakeout::m_strAngle, {"夹角", 7}},
};
inline constexpr CKeptColumn<ConeCheck> kConeChecks[] = {
    {&ConeCheck::m_strName, {"锥坡名称", 8}},   {&ConeCheck::m_strApexX, {"锥顶X", 4}},
    {&ConeCheck::m_strApexY, {"锥顶Y", 4}},     {&ConeCheck::m_strApexH, {"锥顶H", 4}},
    {&ConeCheck::m_strAAzimuth, {"A轴方位", 7}}, {&ConeCheck::m_strBAngle, {"B轴夹角", 7}},
    {&ConeCheck::m_strASlope, {"A轴边坡", 9}},  {&ConeCheck::m_strBSlope, {"B轴边坡", 9}},
    {&ConeCheck::m_strBSlopeDirection, {"B轴坡向", 10}}, {&ConeCheck::m_strMeasured, {"实测坐标", 11}},
};

// A plate's value in a width or a crossfall row: the grid names each such column after its plate.
inline constexpr CInputColumn kPlateWidth{"宽度", 3};
inline constexpr CInputColumn kPlateCrossfall{"横坡", 4};
// A track's crossfall rows end with the length of the circle that improves the superelevation.
inline constexpr CInputColumn kCircleImprovement{"圆改善", 3};
// The cells of one change point of an edge line, in the order its text holds them
// ("station,offset,X,Y,transition,radius|…").
inline constexpr CInputColumn kEdgeLineCells[] = {
    {"变化点桩号", 9}, {"偏距", 4}, {"坐标X", 4}, {"坐标Y", 4}, {"过渡方式", 10}, {"半径", 8},
};

// The refusal of the first plate value (or circle improvement) of a width or crossfall row that
// its column does not take; empty when the row's every text is taken.
inline CString PlateRowFault(const CPmZdView::CLkHpData& row, bool crossfall)
{
    const CInputColumn& plate = crossfall ? kPlateCrossfall : kPlateWidth;
    for (const CArray<CPmZdView::CLkHpData::CBk>* side : {&row.m_arrLeft, &row.m_arrRight})
        for (int j = 0; j < side->GetSize(); ++j)
            if (const CString fault = KeptTextFault(plate, (*side)[j].m_strText); !fault.IsEmpty())
                return fault;
    return crossfall ? KeptTextFault(kCircleImprovement, row.m_strCircleImprovement) : CString();
}

// The refusal of the first cell of an edge line's text that its column does not take.
inline CString EdgeLineFault(const CString& input)
{
    CStringArray points;
    CStringArray cells;
    SplitString(input, points, '|');
    for (int p = 0; p < points.GetSize(); ++p) {
        SplitString(points[p], cells, ',');
        const int judged = std::min(cells.GetSize(), static_cast<int>(std::size(kEdgeLineCells)));
        for (int k = 0; k < judged; ++k)
            if (const CString fault = KeptTextFault(kEdgeLineCells[k], cells[k]); !fault.IsEmpty())
                return fault;
    }
    return CString();
}

} // namespace whole_line_columns
