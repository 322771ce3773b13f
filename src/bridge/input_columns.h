#pragma once
// The columns of the bridge input tables in grid order: the grid's layouts show the records
// through them, the section reader judges each row it reads with them, and the placement reads
// the rows' numbers through them.

#include "bridge/bridge.h"
#include "model/kept_columns.h"

namespace bridge_columns {

using Component = CBridge::CQlJg;
using Pier = CBridge::CQlDt;
using VarSectionStructure = CBridge::CBjmQlJgFy;

// A pier's centre and axes as the centre dialog writes them: offset mode, offset, transverse
// mode and value, longitudinal mode and value.
inline constexpr CInputColumn kCentreFields[] = {
    {"偏移方式", 10}, {"偏距", 4}, {"横轴方式", 10}, {"横轴", 7}, {"纵轴方式", 10}, {"纵轴", 7},
};
// A component's positions and sizes, item by item: serial, the longitudinal and transverse
// distances, then the sizes and a radius, each signed (a minus marks a perpendicular axis).
inline constexpr CInputColumn kSizeFields[] = {
    {"编号", 8}, {"纵向距离", 4}, {"横向距离", 4}, {"横向长度", 4}, {"纵向长度", 4}, {"圆角半径", 4},
};

inline constexpr CKeptColumn<Component> kComponents[] = {
    {&Component::m_strMbName, {"模板名称", 9}},
    {&Component::m_strPart, {"结构部位", 9}},
    {&Component::m_strForm, {"结构形式", 11}},
    {&Component::m_strSize, {"结构定位与尺寸", 11}, kSizeFields},
    {&Component::m_strZzAngle, {"纵轴夹角", 7}},
};
inline constexpr CKeptColumn<Pier> kPiers[] = {
    {&Pier::m_strName, {"墩台号", 9}},
    {&Pier::m_strStation, {"桩号", 8}},
    {&Pier::m_strCenter, {"墩台中心与轴向", 11}, kCentreFields},
    {&Pier::m_strJg, {"桥梁结构模板或数据", 11}},
    {&Pier::m_strElev, {"高程", 9}},
    {&Pier::m_strRemark, {"备注", 8}},
};
inline constexpr CKeptColumn<VarSectionStructure> kVarSectionStructures[] = {
    {&VarSectionStructure::m_strQlName, {"桥梁名称", 9}},
    {&VarSectionStructure::m_strDtName, {"墩台名称", 9}},
    {&VarSectionStructure::m_strStation, {"桩号", 5}},
    {&VarSectionStructure::m_strCenter, {"墩台中心与轴向", 11}, kCentreFields},
    {&VarSectionStructure::m_strBjmMb, {"变截面模板", 10}},
    {&VarSectionStructure::m_strStartElev, {"渐变开始高程", 9}},
    {&VarSectionStructure::m_strSgElev, {"施工高程", 8}},
    {&VarSectionStructure::m_strRemark, {"备注", 8}},
};

// The sizes of a pier's structure text that holds its component's data ("部位;形式|编号;纵向距离;…"),
// which the size fields judge as they judge a template's; empty for a template's name.
inline CString DirectStructureSizes(const CString& structure)
{
    const int bar = structure.Find('|');
    return bar > 0 ? structure.Mid(bar + 1) : CString();
}

// The refusal of the first of a pier's texts that its column, or for direct structure data its
// size field, does not take; empty when every text is taken.
inline CString PierTextFault(const Pier& pier)
{
    if (CString fault = FirstUntakenTextFault<Pier>(pier, kPiers); !fault.IsEmpty())
        return fault;
    return KeptTextFault(kPiers[3].column, kSizeFields, DirectStructureSizes(pier.m_strJg));
}

} // namespace bridge_columns
