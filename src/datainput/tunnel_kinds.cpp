// The tunnel tables in the data-input grid: the design sections and where they apply, the tunnel
// centre's offset and lift, chambers, embedded parts and the portal slope, measured sections and
// points, blast holes, shield and segment attitudes, structure points and circle fits. Each
// shows one row per record of the tunnel model; the tables whose points come from the instrument
// hand it the whole-line view.

#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "datainput/grid_layout.h"
#include "datainput/stakeout_columns.h"
#include "datainput/tunnel_columns.h"
#include "platform/local_date.h"
#include "tunnel/input_columns.h"
#include "tunnel/sui_dao.h"

#include <vector>

namespace {

constexpr const char* kStationFormHint =
    "以实数表示，如1500.208表示K1+500.208。前加*号表示长链重复桩号的后一个桩号";
constexpr const char* kLiftFlagHint = "该结构物的高程是否要计入隧道升降数据。";

// The library's section names, one per section, repeats kept.
std::vector<CString> DesignSectionNames()
{
    std::vector<CString> names;
    for (const CSuiDao::CSdShjDmK& section : g_pSuiDao->m_arShjDmK)
        names.push_back(section.m_strName);
    return names;
}

std::vector<CString> LiningStageNames()
{
    std::vector<CString> names;
    for (int stage = 0; stage < CSuiDao::StageCount; ++stage)
        names.push_back(GetTunnelStageName(stage));
    return names;
}

// The list of a lining stage; an empty one for an index that names no stage.
template <class T>
const CArray<T>& StageList(const CArray<T> (&lists)[CSuiDao::StageCount], int stage)
{
    static const CArray<T> none;
    return stage >= 0 && stage < CSuiDao::StageCount ? lists[stage] : none;
}

// Point name, X, Y and H of a measured point, as the instrument fills them.
std::vector<CGridColumn> MeasuredPointColumns(const CString& nameHint)
{
    return {
        GridColumn(tunnel_input_columns::kPoint[0], 75, nameHint),
        GridColumn(tunnel_input_columns::kPoint[1], 75, "输入实测点的坐标X"),
        GridColumn(tunnel_input_columns::kPoint[2], 75, "输入实测点的坐标Y"),
        GridColumn(tunnel_input_columns::kPoint[3], 75, "输入实测点的高程H"),
    };
}

CGridColumn CentreOffsetColumn()
{
    return GridColumn(tunnel_input_columns::kCentreOffset, 75, "输入隧道中线至圆心距偏距，在隧道中线左为负右为正，通常为0，不输则同上一行");
}

CGridColumn CentreHeightColumn()
{
    return GridColumn(tunnel_input_columns::kCentreHeight, 75, "输入隧道中线至圆心的高差，在隧道中线上为正，不输则同上一行");
}

void ShowBlastHoleTable(CListEx& grid, const CArray<CSuiDao::CSdDmPy>& holes)
{
    AddGridColumns(grid, {
        GridColumn("桩号", 100, 5, ""),
        GridColumn("炮眼间距", 75, 4, ""),
        GridColumn("径向偏移", 75, 4, "炮眼相对设计断面向内偏移为正，向外为负"),
        GridColumn("含特征点", 100, 20, "是否包含各线段的起终点等特征点"),
    });
    ShowTunnelRows(grid, holes, tunnel_columns::kBlastHoles);
}

} // namespace

void CDataView::ShowTunnelSectionLibrary()
{
    using namespace tunnel_input_columns;
    std::vector<CGridColumn> columns = {GridColumn(kSectionName, 150, "")};
    for (int stage = 0; stage < CSuiDao::StageCount; ++stage) {
        const CString name = GetTunnelStageName(stage);
        columns.push_back(GridColumn(name + kStageOutline.heading, 150, kStageOutline.type, name + "断面数据，点击由对话框输入"));
        columns.back().menu = {{ID_TUNNEL_SECTION_DIALOG, "由对话框输入"}};
    }
    AddGridColumns(m_List, columns);
    const CArray<CSuiDao::CSdShjDmK>& library = g_pSuiDao->m_arShjDmK;
    m_List.SetRows(library.GetSize(), [&](int r, CStringArray& texts) {
        texts[1] = library[r].m_strName;
        for (int stage = 0; stage < CSuiDao::StageCount; ++stage)
            texts[2 + stage] = library[r].m_strStage[stage];
    });
}

void CDataView::ShowTunnelSectionAssignment()
{
    const auto& kRange = tunnel_input_columns::kSectionRanges;
    std::vector<CGridColumn> columns = {
        GridColumn(kRange[0].column, 75, "输入设计隧道断面应用范围的起点桩号"),
        GridColumn(kRange[1].column, 75, "输入设计隧道断面应用范围的终点桩号"),
        GridColumn(kRange[2].column, 120, "选择起点处设计隧道断面名称"),
        GridColumn(kRange[3].column, 120, "选择终点处设计隧道断面名称，如果与起点处断面相同可留空"),
        GridColumn(kRange[4].column, 75, "该隧道的名称"),
    };
    columns[2].choices = columns[3].choices = DesignSectionNames();
    AddGridColumns(m_List, columns);
    ShowTunnelRows(m_List, g_pSuiDao->m_arShjDmSet, tunnel_columns::kSectionAssignments);
}

void CDataView::ShowTunnelOffset()
{
    AddGridColumns(m_List, {
        GridColumn(tunnel_input_columns::kOffsets[0].column, 150, "输入隧道中心与线路中心偏移值变化点的桩号。"),
        GridColumn(tunnel_input_columns::kOffsets[1].column, 150, "输入隧道中心与线路中心偏移值"),
    });
    ShowTunnelRows(m_List, g_pSuiDao->m_arZhx, tunnel_columns::kChangePoints);
}

void CDataView::ShowTunnelLift()
{
    AddGridColumns(m_List, {
        GridColumn(tunnel_input_columns::kLifts[0].column, 150, "输入隧道升降变化点的桩号。"),
        GridColumn(tunnel_input_columns::kLifts[1].column, 150, "输入隧道升降值(升+降-)"),
    });
    ShowTunnelRows(m_List, g_pSuiDao->m_arUpDown, tunnel_columns::kChangePoints);
}

void CDataView::ShowTunnelSideChambers()
{
    const auto& kChamber = tunnel_input_columns::kSideChambers;
    std::vector<CGridColumn> columns = {
        GridColumn(kChamber[0].column, 75, "输入附属洞室名称"),
        GridColumn(kChamber[1].column, 75, "选择附属洞室对应的设计断面"),
        GridColumn(kChamber[2].column, 75, "选择附属洞室施工阶段"),
        GridColumn(kChamber[3].column, 75, "结构层厚度。考虑结构层时输入"),
        GridColumn(kChamber[4].column, 75, "输入附属洞室中线与线路中线相交点的桩号"),
        GridColumn(kChamber[5].column, 75, "输入附属洞室中线相对线路中线的夹角"),
        GridColumn(kChamber[6].column, 75, "输入附属洞室进口到线路中线的距离（斜交为斜距）"),
        GridColumn(kChamber[7].column, 75, "输入附属洞室进口的高程，前加*可表示高差"),
        GridColumn(kChamber[8].column, 75,
                   "输入附属洞室中线从进口往外的坡度，高为正，低为负。仅输入%号前的数字，如2%输入为2。"),
        GridColumn(kChamber[9].column, 75, "输入实测坐标诸欠挖"),
    };
    columns[1].choices = DesignSectionNames();
    columns[2].choices = LiningStageNames();
    columns[9].menu = {{ID_INPUT_COORDINATES_DIALOG, "从对话框输入"}};
    AddGridColumns(m_List, columns);
    ShowTunnelRows(m_List, g_pSuiDao->m_arFsDsh, tunnel_columns::kSideChambers);
}

void CDataView::ShowTunnelEmbeddedParts()
{
    AddGridColumns(m_List, {
        GridColumn(tunnel_input_columns::kEmbeddedParts[0].column, 75, "输入隧道预埋构件的名称"),
        GridColumn(tunnel_input_columns::kEmbeddedParts[1].column, 75, "输入隧道预埋构件的桩号，用于在超欠挖中提醒"),
        GridColumn(tunnel_input_columns::kEmbeddedParts[2].column, 75, "输入隧道预埋构件的隧中偏距"),
        GridColumn(tunnel_input_columns::kEmbeddedParts[3].column, 75, "输入隧道预埋构件的隧中高差"),
        GridColumn(tunnel_input_columns::kEmbeddedParts[4].column, 75, "对隧道预埋构件的备注"),
    });
    ShowTunnelRows(m_List, g_pSuiDao->m_arAlert, tunnel_columns::kEmbeddedParts);
}

void CDataView::ShowPortalSlope()
{
    ExchangePointsWithWholeLineView();
    std::vector<CGridColumn> columns = MeasuredPointColumns("输入实测点的点号。");
    columns.push_back(GridColumn(tunnel_input_columns::kSlopePoints[4].column, 150,
                                 "仰坡相关设置数据，不输则默认与上一行为同一个仰坡数据"));
    columns.back().menu = {{ID_PORTAL_SLOPE_DIALOG, "由对话框输入"}};
    AddGridColumns(m_List, columns);
    ShowTunnelRows(m_List, g_pSuiDao->m_arYp, tunnel_columns::kSlopePoints);
}

void CDataView::ShowTunnelMeasuredSection()
{
    const auto& kSection = tunnel_input_columns::kMeasuredSections;
    std::vector<CGridColumn> columns = {
        GridColumn(kSection[0].column, 75, "输入断面桩号"),
        GridColumn(kSection[1].column, 75, "输入断面对应设计线中桩点的坐标X"),
        GridColumn(kSection[2].column, 75, "输入断面对应设计线中桩点的坐标Y"),
        GridColumn(kSection[3].column, 75, "输入断面对应设计线中桩点的高程H"),
        GridColumn(kSection[4].column, 75, "输入断面对应设计线中桩处前进方向的方位角"),
        GridColumn("隧道偏距", 75, 8, "输入断面隧道中心与线路中心的偏移值，在线路左为负右为正。"),
        GridColumn(kSection[5].column, 75, ""),
        GridColumn(kSection[6].column, 150, "选择本断面应用的设计断面名称"),
        GridColumn(kSection[7].column, 75, "选择隧道施工阶段"),
        GridColumn(kSection[8].column, 200, "输入实测点的数据，点击从对话框输入"),
    };
    for (const CSuiDao::CSdShjDmSet& range : g_pSuiDao->m_arShjDmSet)
        columns[6].choices.push_back(range.m_strTunnelName);
    columns[7].choices = DesignSectionNames();
    columns[8].choices = LiningStageNames();
    columns[9].menu = {{ID_INPUT_COORDINATES_DIALOG, "由对话框输入"}};
    AddGridColumns(m_List, columns);
    ShowTunnelRows(m_List, g_pSuiDao->m_arDClDm, tunnel_columns::kMeasuredSections);
}

void CDataView::ShowSectionBlastHoles()
{
    ShowBlastHoleTable(m_List, g_pSuiDao->m_arDDmPy);
}

void CDataView::ShowTunnelBlastHoles(int stage)
{
    ShowBlastHoleTable(m_List, StageList(g_pSuiDao->m_arLxDmPy, stage));
}

void CDataView::ShowTunnelMeasuredPoints(int stage)
{
    ExchangePointsWithWholeLineView();
    std::vector<CGridColumn> columns = MeasuredPointColumns(
        "输入实测点的点号，不宜同名，应当先输入完里程小的一个断面上所有点再输入下一断面各点。");
    columns.push_back(GridColumn(tunnel_input_columns::kMeasuredPoints[4].column, 75,
                                 "输入实测点的编码或桩号。按指定桩号区分断面时，需要在每个断面的第一个点输入断面桩号"));
    columns.push_back(GridColumn("对应桩号", 150, 12, "显示该点对应的中桩桩号，按右键可按里程自动排序"));
    for (CGridColumn& column : columns)
        column.menu = {{ID_REALTIME_MEASURE, "从全站仪实时测量"}, {ID_SORT_BY_COORDINATES, "按里程排序"}};
    AddGridColumns(m_List, columns);
    AddAssistCommand("生成示例数据", g_pSuiDao, 0, &CSuiDao::ShowSampleDataText);
    ShowTunnelRows(m_List, StageList(g_pSuiDao->m_arLxClPt, stage), tunnel_columns::kMeasuredPoints);
}

void CDataView::ShowTunnelPointQuery(int stage)
{
    ExchangePointsWithWholeLineView();
    std::vector<CGridColumn> columns = MeasuredPointColumns("输入实测点的点号，不宜同名。");
    MeasuredLive(columns, 4);
    const auto& kQuery = tunnel_input_columns::kPointQueries;
    columns.push_back(GridColumn(kQuery[4].column, 75, "指定设计断面"));
    columns.back().choices = {"自动匹配"};
    for (const CString& name : DesignSectionNames())
        columns.back().choices.push_back(name);
    columns.back().menu = {{ID_REALTIME_MEASURE, "从全站仪实时测量"}};
    columns.insert(columns.end(), {
        GridColumn(kQuery[5].column, 75, "结构层厚度。考虑结构层时输入"),
        GridColumn(kQuery[6].column, 75,
                   "结构物相对于隧道中线的设计偏距，在隧道中线左为负，右为正。需要计算实测点与结构物的水平偏差时输入"),
        GridColumn(kQuery[7].column, 75,
                   "结构物相对于隧道中心的设计高差，比隧道中心高为正，低为负。需要计算实测点与结构物的高差时输入"),
        GridColumn("结构物升降", 75, 20,
                   "如果结构物高程随隧道升降数据变化，可以选择该项，由软件自动对结构物高差加上该值"),
        GridColumn(kQuery[8].column, 75, "是否按垂直于纵坡设置断面。不输则默认同前一行"),
        GridColumn(kQuery[9].column, 75, "断面朝向。不输则默认同前一行"),
    });
    // The empty first choice sets a drop-list cell back to "as the row before".
    columns[9].choices = {"", "不校正", "自动校正", "前坡校正", "后坡校正"};
    columns[10].choices = {"", "大里程", "小里程"};
    AddGridColumns(m_List, columns);
    ShowTunnelRows(m_List, StageList(g_pSuiDao->m_arLxDdChx, stage), tunnel_columns::kPointQueries);
}

void CDataView::ShowShieldInitialAttitude()
{
    const CLocalDate today = TodayLocalDate();
    CString date;
    date.Format("%04d.%02d.%02d", today.year, today.month, today.day);
    std::vector<CGridColumn> columns = {
        GridColumn(tunnel_input_columns::kShieldStarts[0].column, 75, "输入盾构初始姿态的名称。"),
        GridColumn(tunnel_input_columns::kShieldStarts[1].column, 200, "输入初始姿态的坐标数据。"),
    };
    columns[0].choices = {"A", "B", "C", "1", "2", "3", date, "XX隧道盾构姿态"};
    columns[1].menu = {{ID_SHIELD_POINTS_DIALOG, "由对话框输入"}};
    AddGridColumns(m_List, columns);
    ShowTunnelRows(m_List, g_pSuiDao->m_arDgZtZero, tunnel_columns::kShieldStarts);
}

void CDataView::ShowShieldAttitude()
{
    const auto& kAttitude = tunnel_input_columns::kShieldAttitudes;
    std::vector<CGridColumn> columns = {
        GridColumn(kAttitude[0].column, 75, ""),
        CentreOffsetColumn(),
        CentreHeightColumn(),
        GridColumn(kAttitude[3].column, 75, "选择初始姿态数据模板。不输入则同上一行。"),
        GridColumn(kAttitude[4].column, 120, "输入盾构各观测标志点的实测坐标"),
    };
    for (const CSuiDao::CDgZtZero& start : g_pSuiDao->m_arDgZtZero)
        columns[3].choices.push_back(start.m_strName);
    columns[4].menu = {{ID_SHIELD_POINTS_DIALOG, "由对话框输入"}};
    AddGridColumns(m_List, columns);
    ShowTunnelRows(m_List, g_pSuiDao->m_arDgZtKzh, tunnel_columns::kShieldAttitudes);
}

void CDataView::ShowSegmentAttitude()
{
    const auto& kRing = tunnel_input_columns::kSegmentRings;
    AddGridColumns(m_List, {
        GridColumn(kRing[0].column, 75, ""),
        CentreOffsetColumn(),
        CentreHeightColumn(),
        GridColumn(kRing[3].column, 75, "输入标尺观测标志到圆心的高差，圆心在上为正，不输则同上一行"),
        GridColumn(kRing[4].column, 75, "输入标尺实测坐标X"),
        GridColumn(kRing[5].column, 75, "输入标尺实测坐标Y"),
        GridColumn(kRing[6].column, 75, "输入标尺实测高程H"),
    });
    ShowTunnelRows(m_List, g_pSuiDao->m_arGpZtKzh, tunnel_columns::kSegmentRings);
}

void CDataView::ShowTunnelCoordinateQuery()
{
    AddGridColumns(m_List, {
        GridColumn(tunnel_input_columns::kStationStakeouts[0].column, 100, ""),
        GridColumn(tunnel_input_columns::kStationStakeouts[1].column, 100, CString("输入该结构物的桩号，") + kStationFormHint),
        GridColumn(tunnel_input_columns::kStationStakeouts[2].column, 100,
                   "输入该结构物距隧道中线的距离，左负右正，多个偏距以分号分隔。"),
        GridColumn(tunnel_input_columns::kStationStakeouts[3].column, 75, "输入距隧道中线的高差"),
        GridColumn("计入升降", 75, 20, kLiftFlagHint),
    });
    ShowTunnelRows(m_List, g_pSuiDao->m_arDzhSdJgwFy, tunnel_columns::kStationPoints);
}

void CDataView::ShowTunnelStructureStakeout()
{
    const auto& kRange = tunnel_input_columns::kRangeStakeouts;
    std::vector<CGridColumn> columns = {
        GridColumn(kRange[0].column, 75, "隧道结构物的名称，并据此确定表格名称。"),
        GridColumn(kRange[1].column, 75, CString("输入需计算隧道中线的起点桩号，") + kStationFormHint),
        GridColumn(kRange[2].column, 75, CString("输入需计算隧道中线的终点桩号，") + kStationFormHint),
        GridColumn(kRange[3].column, 75, "桩号间隔，当桩号递增方式为整桩号时应大于或等于1且为整数"),
        GridColumn(kRange[4].column, 75, "桩号递增方式。"),
        GridColumn(kRange[5].column, 75, "输入距隧道中线的距离，左负右正，多个偏距以分号分隔。"),
        GridColumn(kRange[6].column, 75, "输入距隧道中线的高差"),
        GridColumn("计入升降", 75, 20, kLiftFlagHint),
        GridColumn(kRange[7].column, 100,
                   "输入则计算极坐标放样数据。可以选择已知控制点，也可直接输入坐标X;Y，X与Y间以分号分隔"),
        GridColumn(kRange[8].column, 100,
                   "如果输入则放样数据将计算角度，否则仅计算方位角与距离。可以选择已知控制点，也可直接输入坐标X;Y，X与Y间以分号分隔"),
    };
    columns[4].choices = {"整桩号", "起点递增"};
    AddGridColumns(m_List, columns);
    ShowTunnelRows(m_List, g_pSuiDao->m_arLxSdJgwFy, tunnel_columns::kRangePoints);
}

void CDataView::ShowTunnelCircleFit()
{
    ExchangePointsWithWholeLineView();
    const auto& kFit = tunnel_input_columns::kCircleFits;
    std::vector<CGridColumn> columns = {
        GridColumn(kFit[0].column, 80,
                   "输入设计圆心距隧道中线的偏距，在隧道中线左为负右为正。首行必须输入，其他行不输则默认同前一行"),
        GridColumn(kFit[1].column, 80,
                   "输入设计圆心距隧道中线的高差，在隧道中线下为负上为正。首行必须输入，其他行不输则默认同前一行"),
        GridColumn(kFit[2].column, 80, "如果选择计入升降，则圆心高差输入无升降时的高差，软件自动计算隧道升降值并计入。"),
        GridColumn(kFit[3].column, 80, "输入设计圆曲线的半径"),
        GridColumn(kFit[4].column, 200, "输入隧道断面圆曲线上各点的实测坐标"),
        GridColumn(kFit[5].column, 80, "对该检测进行备注。用于区分检测位置以及作为表格名称"),
    };
    columns[4].menu = {{ID_INPUT_COORDINATES_DIALOG, "由对话框输入"}};
    AddGridColumns(m_List, columns);
    ShowTunnelRows(m_List, g_pSuiDao->m_arFit, tunnel_columns::kCircleFits);
}
