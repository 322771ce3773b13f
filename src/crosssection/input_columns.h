#pragma once
// The columns of the cross-section input tables whose rows the model keeps as typed, in grid
// order: the grid's layouts show and store the records through them, the section reader judges
// each row it reads with them, and the computations read the rows' numbers through them.

#include "crosssection/hdm.h"
#include "model/kept_columns.h"

namespace cross_section_columns {

using TerrainPoint = CHdm::CTinPt;
using GroundLine = CHdm::CStrDmx;
using Template = CHdm::CMbData;
using Wall = CHdm::CDqMb;
using WallStretch = CHdm::CDqSet;
using Deduction = CHdm::CFlKchQj;
using FaceWallStretch = CHdm::CHmqSet;
using DesignLines = CHdm::CStrSjx;
using InterceptingDitch = CHdm::CMbJsg;
using ModifiedSection = CHdm::CXgHdm;
using LandTakeWidening = CHdm::CZhdJk;
using SoilRockRatios = CHdm::CTshFlBl;

// A point of a ground or construction line, "offset;height" or "X;Y;height"; also the centre
// elevation, which by coordinates may be "X;Y;H".
inline constexpr CInputColumn kGroundPoint[] = {{"平距或X", 4}, {"高差或Y", 4}, {"高程", 4}};
// The old carriageway's edge on a side's ground line: the index of its point, or its width after a
// minus.
inline constexpr CInputColumn kOldCarriagewayEdge[] = {{"老路", 4}};
// A step of a design line, "slope;height or width[;kind]": the slope may be a percentage.
inline constexpr CInputColumn kLineStep[] = {{"坡度", 8}, {"高度或宽度", 4}};
// A point of a line given by offsets and elevations, "offset;elevation".
inline constexpr CInputColumn kLinePoint[] = {{"平距", 4}, {"高程", 4}};

// A terrain point; a query point has no code, and the two-model query and the grid earthwork's
// boundary only a name and a place.
inline constexpr CKeptColumn<TerrainPoint> kTerrainPoints[] = {
    {&TerrainPoint::m_strName, {"点号", 8}}, {&TerrainPoint::m_strX, {"X", 4}},
    {&TerrainPoint::m_strY, {"Y", 4}},       {&TerrainPoint::m_strH, {"H", 4}},
    {&TerrainPoint::m_strCode, {"属性", 8}},
};
inline constexpr CKeptColumn<TerrainPoint> kQueryPoints[] = {
    kTerrainPoints[0], kTerrainPoints[1], kTerrainPoints[2], kTerrainPoints[3]};
inline constexpr CKeptColumn<TerrainPoint> kNameAndPlace[] = {kTerrainPoints[0], kTerrainPoints[1], kTerrainPoints[2]};

inline constexpr CKeptColumn<GroundLine> kGroundLines[] = {
    {&GroundLine::m_strStation, {"中桩桩号", 9}},
    {&GroundLine::m_strCenterElev, {"中桩高程", 8}, kGroundPoint},
    {&GroundLine::m_strGroundL, {"左侧地面线", 11}, kGroundPoint},
    {&GroundLine::m_strGroundR, {"右侧地面线", 11}, kGroundPoint},
    {&GroundLine::m_strFillCutL, {"左填挖类型", 10}},
    {&GroundLine::m_strFillCutR, {"右填挖类型", 10}},
    {&GroundLine::m_strOldRiroL, {"左老路", 9}, kOldCarriagewayEdge},
    {&GroundLine::m_strOldRiroR, {"右老路", 9}, kOldCarriagewayEdge},
};
// A construction line's stake: its station, centre elevation and the two lines.
inline constexpr CKeptColumn<GroundLine> kConstructionLines[] = {
    {&GroundLine::m_strStation, {"桩号", 9}},
    {&GroundLine::m_strCenterElev, {"中桩高程", 4}},
    {&GroundLine::m_strGroundL, {"左施工线", 11}, kGroundPoint},
    {&GroundLine::m_strGroundR, {"右施工线", 11}, kGroundPoint},
};

inline constexpr CKeptColumn<Template> kTemplateLibrary[] = {
    {&Template::m_strName, {"模板名称", 8}},
    {&Template::m_strType, {"模板类型", 10}},
    {&Template::m_strDesignLine, {"设计线", 11}, kLineStep},
    {&Template::m_strLiningLine, {"砌护线", 11}, kLineStep},
};
// A stretch's slope or ditch template: its station, its line and a ditch's lining.
inline constexpr CKeptColumn<Template> kTemplateStretches[] = {
    {&Template::m_strStation, {"桩号", 9}},
    {&Template::m_strDesignLine, {"设计线", 11}, kLineStep},
    {&Template::m_strLiningLine, {"砌护线", 11}, kLineStep},
};

// A cut-off ditch's stretch; its distance from the slope's top is a number of the record.
inline constexpr CKeptColumn<InterceptingDitch> kInterceptingDitches[] = {
    {&InterceptingDitch::m_strStation, {"起点桩号", 9}},
    {&InterceptingDitch::m_strEndStation, {"终点桩号", 9}},
    {&InterceptingDitch::m_strDesignLine, {"设计线", 11}, kLineStep},
    {&InterceptingDitch::m_strLiningLine, {"砌护线", 11}, kLineStep},
};

inline constexpr CKeptColumn<Wall> kWallLibrary[] = {
    {&Wall::m_strName, {"挡墙名称", 9}},          {&Wall::m_strType, {"挡墙类型", 10}},
    {&Wall::m_strFillHeight, {"填土高度", 4}},    {&Wall::m_strExposedHeight, {"外露高度", 4}},
    {&Wall::m_strOutline, {"挡墙断面尺寸", 11}, kLineStep},
};
inline constexpr CKeptColumn<WallStretch> kWallStretches[] = {
    {&WallStretch::m_strStartStation, {"起点桩号", 5}},
    {&WallStretch::m_strEndStation, {"终点桩号", 5}},
    {&WallStretch::m_strStartWall, {"起点处挡墙", 10}},
    {&WallStretch::m_strEndWall, {"终点处挡墙", 10}},
    {&WallStretch::m_strStartFillHeight, {"起点填土高度", 9}},
    {&WallStretch::m_strEndFillHeight, {"终点填土高度", 9}},
    {&WallStretch::m_strStartExposedHeight, {"起点外露高度", 4}},
    {&WallStretch::m_strEndExposedHeight, {"终点外露高度", 4}},
};
inline constexpr CKeptColumn<FaceWallStretch> kFaceWallStretches[] = {
    {&FaceWallStretch::m_strStartStation, {"起点桩号", 5}},
    {&FaceWallStretch::m_strEndStation, {"终点桩号", 5}},
    {&FaceWallStretch::m_strWalls, {"护面墙", 9}},
};
inline constexpr CKeptColumn<Deduction> kDeductions[] = {
    {&Deduction::m_strStartStation, {"起点桩号", 5}},
    {&Deduction::m_strEndStation, {"终点桩号", 5}},
    {&Deduction::m_strName, {"扣除说明", 9}},
};

// The lines typed per stake: design lines by steps, trough and clearing lines by points; the
// other lines, each after its name, are drawn only.
inline constexpr CKeptColumn<DesignLines> kDesignLines[] = {
    {&DesignLines::m_strStation, {"中桩桩号", 9}},
    {&DesignLines::m_strDesignL, {"左设计线", 11}, kLineStep},
    {&DesignLines::m_strTroughL, {"左路槽线", 11}, kLinePoint},
    {&DesignLines::m_strClearL, {"左清表线", 11}, kLinePoint},
    {&DesignLines::m_strDesignR, {"右设计线", 11}, kLineStep},
    {&DesignLines::m_strTroughR, {"右路槽线", 11}, kLinePoint},
    {&DesignLines::m_strClearR, {"右清表线", 11}, kLinePoint},
    {&DesignLines::m_strOtherLines, {"其他线", 11}},
};

// A section modified by hand: the fill area stands before the cut area, as the grid shows them.
inline constexpr CKeptColumn<ModifiedSection> kModifiedSections[] = {
    {&ModifiedSection::m_strStation, {"桩号", 9}},
    {&ModifiedSection::m_strFillArea, {"填方面积", 3}},
    {&ModifiedSection::m_strCutArea, {"挖方面积", 3}},
    {&ModifiedSection::m_strToeOffsetL, {"左坡平距", 3}},
    {&ModifiedSection::m_strToeElevL, {"左坡高程", 4}},
    {&ModifiedSection::m_strToeOffsetR, {"右坡平距", 3}},
    {&ModifiedSection::m_strToeElevR, {"右坡高程", 4}},
    {&ModifiedSection::m_strLandWidthL, {"左用地宽", 3}},
    {&ModifiedSection::m_strLandWidthR, {"右用地宽", 3}},
    {&ModifiedSection::m_strRemark, {"备注", 8}},
};

// The stretches of land-take widening and of soil and rock classes keep only their stake as typed.
inline constexpr CKeptColumn<LandTakeWidening> kLandTakeWidening[] = {{&LandTakeWidening::m_strStation, {"中桩桩号", 5}}};
inline constexpr CKeptColumn<SoilRockRatios> kSoilRockRatios[] = {{&SoilRockRatios::m_strStation, {"桩号", 5}}};

} // namespace cross_section_columns
