// The whole line's side-stake tables: stakes at single stations, in named groups and over station
// ranges. Roads and track lines have their own columns; the texts are kept as typed and read by
// the computation.

#include "alignment/input_columns.h"
#include "alignment/pmzd_view.h"
#include "alignment/query_stakeout_records.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "datainput/grid_layout.h"
#include "datainput/grid_rows.h"
#include "datainput/stakeout_columns.h"
#include "geometry/number_text.h"


namespace {

using StakesAtStation = CPmZdView::CDzhFyD;
using StakeGroup = CPmZdView::CDzhFyFz;
using StakeRange = CPmZdView::CDzhFyLx;

// Entry i belongs to grid column i + 1 in the layout of ShowSideStakesSingle, and
// StoreSideStakesSingle reads back through the same table. Adding, dropping or moving a column
// means changing the layout and this table together.
CString StakesAtStation::*const kSingleRiroFields[] = {
    &StakesAtStation::m_strStation,      &StakesAtStation::m_strAngle,        &StakesAtStation::m_strOffsets,
    &StakesAtStation::m_strHeightDiff,   &StakesAtStation::m_strCrossfallMode, &StakesAtStation::m_strMedianMode,
    &StakesAtStation::m_strMeasuredElevation, &StakesAtStation::m_strRemark,
};
// One entry shorter than the road set: the rotation takes the place of the crossfall and median
// modes, so the measured elevation is column 6 here and column 7 there.
CString StakesAtStation::*const kSingleTrackFields[] = {
    &StakesAtStation::m_strStation,    &StakesAtStation::m_strAngle,    &StakesAtStation::m_strOffsets, &StakesAtStation::m_strHeightDiff,
    &StakesAtStation::m_strRotation,   &StakesAtStation::m_strMeasuredElevation, &StakesAtStation::m_strRemark,
};
// A group's texts after its name and stake count, from column 3 on.
constexpr int kGroupTextColumn = 3;
CString StakeGroup::*const kGroupedRiroFields[] = {
    &StakeGroup::m_strData,         &StakeGroup::m_strDisplayMode, &StakeGroup::m_strHeightDiff,
    &StakeGroup::m_strCrossfallMode, &StakeGroup::m_strMedianMode,
};
CString StakeGroup::*const kGroupedTrackFields[] = {
    &StakeGroup::m_strData, &StakeGroup::m_strDisplayMode, &StakeGroup::m_strHeightDiff, &StakeGroup::m_strRotation,
};
CString StakeRange::*const kRangeRiroFields[] = {
    &StakeRange::m_strStartStation, &StakeRange::m_strEndStation,   &StakeRange::m_strIncrement,
    &StakeRange::m_strAngle,        &StakeRange::m_strOffsets,      &StakeRange::m_strHeightDiff,
    &StakeRange::m_strCrossfallMode, &StakeRange::m_strMedianMode,  &StakeRange::m_strDisplayMode,
    &StakeRange::m_strRemark,
};
CString StakeRange::*const kRangeTrackFields[] = {
    &StakeRange::m_strStartStation, &StakeRange::m_strEndStation, &StakeRange::m_strIncrement,
    &StakeRange::m_strAngle,        &StakeRange::m_strOffsets,    &StakeRange::m_strHeightDiff,
    &StakeRange::m_strRotation,     &StakeRange::m_strDisplayMode, &StakeRange::m_strRemark,
};

constexpr const char* kTrackOffsetHint =
    "输入需计算的点距轨道中线的距离，左负右正，选择超高旋转时，该距离为按轨顶连线平行方向的距离，不需换算为平距，"
    "不选择超高旋转时该距离为平距。多个边距从小到大以分号分隔。可在选择框中选择板块名，并可以加减一个数值，"
    "如“左轨+0.5”表示左轨外0.5米处";
constexpr const char* kTrackHeightHint =
    "结构层施工面比轨顶面低多少米。选择超高旋转时超高段指垂直轨顶面的方向的高差，不需换算为铅垂方向，"
    "不选择则是铅垂方向的高差。不输则默认同前一行。";
constexpr const char* kRiroHeightHint = "路基施工面的中桩高程比设计路面中桩高程低多少米";
constexpr const char* kAngleHint = "与中线切向方位的夹角，左负右正。不输则默认为90度";

// The offset choices are built from the line's own m_BzhHdm and from whether it is a track.
// riroHint is ignored for a track line, which uses one hint in both tables that have this column.
CGridColumn SideStakeOffsetColumn(const CPmZdView& line, bool track, const char* riroHint)
{
    CGridColumn column = GridColumn("边距(m)", 100, 9, track ? kTrackOffsetHint : riroHint);
    column.choices = SideStakeOffsetChoices(line.m_BzhHdm, track);
    return column;
}

// N is taken from the array argument, so the loop follows the table's length. With either set, i =
// 2 is the height difference and lands in column 5; columns 1 and 2 are filled by the caller.
template <size_t N>
void ShowGroupTexts(CStringArray& texts, const StakeGroup& group, CString StakeGroup::*const (&fields)[N])
{
    for (size_t i = 0; i < N; ++i)
        texts[kGroupTextColumn + static_cast<int>(i)] = group.*fields[i];
}

// Reverse of ShowGroupTexts: given the same field table, it reads back the columns that one
// filled.
template <size_t N>
void StoreGroupTexts(const CListEx& grid, int r, StakeGroup& group, CString StakeGroup::*const (&fields)[N])
{
    for (size_t i = 0; i < N; ++i)
        group.*fields[i] = grid.GetCellText(r, kGroupTextColumn + static_cast<int>(i));
}

// The road and track sets differ in length and therefore in array type, so both are passed in and
// a branch picks one for the row. SizeToDataRows must run first, since list[r] is written up to
// the count it returns.
template <class T, size_t N, size_t M>
void StoreColumnSet(CArray<T>& list, const CListEx& grid, bool track,
                    CString T::*const (&riro)[N], CString T::*const (&rail)[M])
{
    const int n = SizeToDataRows(list, grid);
    for (int r = 0; r < n; ++r) {
        if (track)
            CopyRow(grid, r, list[r], rail);
        else
            CopyRow(grid, r, list[r], riro);
    }
}

} // namespace

void CDataView::ShowSideStakesSingle()
{
    // The line view is dereferenced at once, so it must exist before this table is shown.
    CPmZdView& line = *g_pPmZdView;
    const bool track = line.IsTrackLine();
    // Remembered for StoreSideStakesSingle, which goes by the columns laid out rather than asking
    // the line again. If the line changed kind in between, asking again would read cells into the
    // wrong fields.
    m_bTrackColumns = track;
    std::vector<CGridColumn> columns = {
        GridColumn(whole_line_columns::kStakesAtStation[0].column, 75,
               "输入中桩桩号，以实数表示，如1500.208表示K1+500.208。前加*号表示长链重复桩号的后一个桩号"),
        GridColumn(whole_line_columns::kStakesAtStation[1].column, 75, kAngleHint),
        SideStakeOffsetColumn(line, track,
                     "输入需计算的点距中线的距离，左负右正，如-3表示左侧3米；多个边距以分号分隔。有加宽路段可在选择框中选择板块名，"
                     "并可以加减一个数值，如“左行车道+0.5”表示按左车道横坡往左车道边线外延伸0.5米处"),
        GridColumn(whole_line_columns::kStakesAtStation[2].column, 75,
               track ? kTrackHeightHint : "路基施工面的中桩高程比设计路面中桩高程低多少米，不输则默认同前一行。"),
    };
    // At this point back() is the height column, grid column 4, so the line has to come before
    // anything more is appended.
    columns.back().defaultHint = "同上";
    if (track) {
        columns.push_back(SuperelevationRotationColumn(11));
    } else {
        columns.push_back(
            CrossfallModeColumn(line.m_BzhHdm,
                                "根据施工阶段的不同选择不同的横坡计算方式。可以直接输入指定的横坡值，如-3%输入为-3，"
                                "左右同时输入则以分号分隔。不输则默认同上一行",
                                "同上"));
        columns.push_back(MedianModeColumn("中分带横坡处理方式。不输则默认同上一行", "同上"));
    }
    columns.push_back(GridColumn("实测高程", 75, 8, "如输入实测高程则计算与设计高程的填挖。此时边距中只能输入一个值"));
    columns.push_back(GridColumn("备注", 75, 8, "对该桩的说明。"));
    AddGridColumns(m_List, columns);
    if (track)
        ShowRows(m_List, line.m_arrDzhFyD, kSingleTrackFields);
    else
        ShowRows(m_List, line.m_arrDzhFyD, kSingleRiroFields);
}

void CDataView::ShowSideStakesGrouped()
{
    CPmZdView& line = *g_pPmZdView;
    const bool track = line.IsTrackLine();
    m_bTrackColumns = track;
    std::vector<CGridColumn> columns = {
        GridColumn("名称", 75, 8, "该组边桩的说明，将作为表格名称显示。"),
        GridColumn("边桩数", 75, 1, "边桩的数量。"),
        GridColumn("数据", 75, 11, ""),
        DisplayModeColumn("分行显示", "选择表格显示方式"),
        GridColumn(whole_line_columns::kStakeGroups[0].column, 75, track ? kTrackHeightHint : kRiroHeightHint),
    };
    // Vector indexes run one behind the grid's columns: columns[2] is grid column 3, the group's
    // data.
    columns[2].menu = {{ID_GROUPED_STAKES_DIALOG, "由对话框输入"}};
    if (track) {
        columns.push_back(SuperelevationRotationColumn(9));
    } else {
        columns.push_back(
            CrossfallModeColumn(line.m_BzhHdm,
                                "根据施工阶段的不同选择不同的横坡计算方式。可以直接输入指定的横坡值，如-3%输入为-3", ""));
        columns.push_back(MedianModeColumn("", ""));
    }
    AddGridColumns(m_List, columns);

    const CArray<StakeGroup>& groups = line.m_arrDzhFyFz;
    // Name and count are written here because the count is an integer, while the field tables hold
    // CString members. The remaining texts go through the set that matches the columns just laid
    // out.
    m_List.SetRows(groups.GetSize(), [&](int r, CStringArray& texts) {
        const StakeGroup& group = groups[r];
        texts[1] = group.m_strName;
        texts[2] = FormatInt(group.m_nCount);
        if (track)
            ShowGroupTexts(texts, group, kGroupedTrackFields);
        else
            ShowGroupTexts(texts, group, kGroupedRiroFields);
    });
}

void CDataView::ShowSideStakesRange()
{
    CPmZdView& line = *g_pPmZdView;
    const bool track = line.IsTrackLine();
    m_bTrackColumns = track;
    std::vector<CGridColumn> columns = {
        GridColumn(whole_line_columns::kStakeRanges[0].column, 60,
               "输入需计算边桩的路线段起点桩号，以实数表示，如1500.208表示K1+500.208。前加*号表示长链重复桩号的后一个桩号"),
        GridColumn(whole_line_columns::kStakeRanges[1].column, 60,
               "输入需计算边桩的路线段终点桩号，以实数表示，如1500.208表示K1+500.208。前加*号表示长链重复桩号的后一个桩号"),
        GridColumn("递增方式", 60, 9, "桩号递增方式。可以选择同逐桩表和路基表，或者直接输入一个桩号间隔"),
        GridColumn(whole_line_columns::kStakeRanges[2].column, 65, kAngleHint),
        SideStakeOffsetColumn(line, track,
                     "输入需计算的点距中线的距离，左负右正，多个边距以分号分隔。有加宽路段可在选择框中选择板块名，"
                     "并可以加减一个数值，如“左行车道+0.5”表示按左车道横坡往左车道边线外延伸0.5米处"),
        GridColumn(whole_line_columns::kStakeRanges[3].column, 75, track ? kTrackHeightHint : kRiroHeightHint),
    };
    // Either the stations of another table or a fixed interval; the cell is kept as a text because
    // it holds both kinds.
    columns[2].choices = {"同逐桩表", "同路基表", "20", "15", "10", "5"};
    // After the six common columns a track line adds three and a road four, so the display mode is
    // column 8 on a track and column 9 on a road, as the range field tables have it.
    if (track) {
        columns.push_back(SuperelevationRotationColumn(11));
        columns.push_back(DisplayModeColumn("显示方式", "选择表格数据的显示方式"));
        columns.push_back(GridColumn("备注", 75, 8, "对边桩计算的说明，将作为表格名称显示。"));
    } else {
        columns.push_back(
            CrossfallModeColumn(line.m_BzhHdm,
                                "根据施工阶段的不同选择不同的横坡计算方式。可以直接输入指定的横坡值，如-3%输入为-3，"
                                "左右同时输入则以分号分隔",
                                ""));
        columns.push_back(MedianModeColumn("", ""));
        columns.push_back(DisplayModeColumn("显示方式", "选择表格显示方式"));
        columns.push_back(GridColumn("备注", 75, 8, "对边桩计算的说明，并据此确定表格名称。"));
    }
    AddGridColumns(m_List, columns);
    if (track)
        ShowRows(m_List, line.m_arrDzhFyLx, kRangeTrackFields);
    else
        ShowRows(m_List, line.m_arrDzhFyLx, kRangeRiroFields);
}

// Returns 1 for stored: no cell is checked here, so there is no path that refuses the data.
int CDataView::StoreSideStakesSingle()
{
    StoreColumnSet(g_pPmZdView->m_arrDzhFyD, m_List, m_bTrackColumns, kSingleRiroFields, kSingleTrackFields);
    return 1;
}

// The groups are written field by field in place, so a member that has no column in the current
// layout is not assigned here.
int CDataView::StoreSideStakesGrouped()
{
    CArray<StakeGroup>& groups = g_pPmZdView->m_arrDzhFyFz;
    const int n = SizeToDataRows(groups, m_List);
    for (int r = 0; r < n; ++r) {
        StakeGroup& group = groups[r];
        group.m_strName = m_List.GetCellText(r, 1);
        // The cast cuts toward zero, so a count read as 3.7 is stored as 3.
        group.m_nCount = static_cast<int>(CellNumber(m_List, r, 2));
        if (m_bTrackColumns)
            StoreGroupTexts(m_List, r, group, kGroupedTrackFields);
        else
            StoreGroupTexts(m_List, r, group, kGroupedRiroFields);
    }
    return 1;
}

// Relies on ShowSideStakesRange having laid out the grid and set m_bTrackColumns. The three
// side-stake tables share that flag, so it describes whichever of them was laid out last.
int CDataView::StoreSideStakesRange()
{
    StoreColumnSet(g_pPmZdView->m_arrDzhFyLx, m_List, m_bTrackColumns, kRangeRiroFields, kRangeTrackFields);
    return 1;
}
