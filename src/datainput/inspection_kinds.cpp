// The inspection tables: batches of the layered fill's sheets and inspections of structures, each
// kind in the contractor's list and in the supervisor's spot-check list. Texts move as typed; the
// inspection view reads them when it builds a sheet. A structure's contractor row gets an ID that
// its spot checks refer to.

#include "alignment/pm_element.h"
#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "datainput/grid_layout.h"
#include "datainput/grid_rows.h"
#include "datainput/stakeout_columns.h"
#include "geometry/number_text.h"
#include "inspection/ui/jc_view.h"
#include "platform/local_date.h"

#include <algorithm>
#include <initializer_list>

namespace {

using BatchRow = CJcView::CFcJc;
using InspectionRow = CJcView::CJgwJc;

constexpr int kInspectionWidth = 75;
constexpr const char* kSpotCheckSuffix = "(监理抽检)";

// The batch fields of each kind's columns 1.., in column order.
CString BatchRow::*const kSlopeLevelFields[] = {
    &BatchRow::m_layerName, &BatchRow::m_startStation, &BatchRow::m_endStation, &BatchRow::m_positions,
    &BatchRow::m_data,      &BatchRow::m_tableName,    &BatchRow::m_date,
};
CString BatchRow::*const kWidthFields[] = {
    &BatchRow::m_layerName, &BatchRow::m_startStation, &BatchRow::m_endStation,
    &BatchRow::m_data,      &BatchRow::m_tableName,    &BatchRow::m_date,
};
CString BatchRow::*const kPointBatchFields[] = {
    &BatchRow::m_layerName,    &BatchRow::m_startStation,   &BatchRow::m_endStation,
    &BatchRow::m_positions,    &BatchRow::m_data,           &BatchRow::m_stationPoint,
    &BatchRow::m_backsightPoint, &BatchRow::m_tableName,    &BatchRow::m_date,
};
// The inspection's text fields of columns 1.., the ID column after them.
CString InspectionRow::*const kPointInspectionFields[] = {
    &InspectionRow::m_workElement,           &InspectionRow::m_tolerance, &InspectionRow::m_data,
    &InspectionRow::m_stationPoint,   &InspectionRow::m_backsightPoint, &InspectionRow::m_tableName,
    &InspectionRow::m_date,
};
CString InspectionRow::*const kLevelInspectionFields[] = {
    &InspectionRow::m_workElement, &InspectionRow::m_tolerance, &InspectionRow::m_data, &InspectionRow::m_tableName,
    &InspectionRow::m_date,
};

constexpr const char* kLayerHint =
    "选择层。没有列出的层，可以选择后进行修改。可以使用分区层名如“94区第1层”，或者直接使用数字表示总层号，如“10”表示总层号的第10 层";
constexpr const char* kStakeoutLayerHint =
    "选择层。没有列出的层，可以选择后进行修改。可以使用分区层名如“94区第1层”，或者直接使用数字表示总层号，如“10”表示总层号的第10层";
constexpr const char* kPositionHint =
    "根据分层的不同阶段选择检测位置的偏距，左负右正，可以用板块名表示。多个位置用分号分隔，必须从左到右按顺序输入所有横坡有变化的位置。不输按默认";
constexpr const char* kSlopeDataHint =
    "输入检测点的设计桩号偏距以及实测数据，不输则显示拟检测的点设计数据。点击从对话框输入";

// The sheet title column: the kind's titles, marked as the supervisor's for a spot check.
CGridColumn TableNameColumn(std::initializer_list<const char*> titles, bool spotCheck)
{
    CGridColumn column = GridColumn("表格名称", kInspectionWidth, 9, "");
    for (const char* title : titles)
        column.choices.push_back(spotCheck ? CString(title) + kSpotCheckSuffix : CString(title));
    return column;
}

// Today in the two forms a sheet prints.
CGridColumn DateColumn()
{
    const CLocalDate today = TodayLocalDate();
    CString dotted, written;
    dotted.Format("%04d.%02d.%02d", today.year, today.month, today.day);
    written.Format("%04d年%02d月%02d日", today.year, today.month, today.day);
    CGridColumn column = GridColumn("日期", kInspectionWidth, 9, "");
    column.choices = {dotted, written};
    return column;
}

// Measured or stake-out points, typed in the coordinate dialog.
CGridColumn PointDataColumn(const CString& heading, const CString& hint)
{
    CGridColumn column = GridColumn(heading, kInspectionWidth, 11, hint);
    column.menu = {{CDataView::ID_INPUT_COORDINATES_DIALOG, "由对话框输入"}};
    return column;
}

// The instrument's station and backsight: control points with coordinates, then the starts of
// the first two plan elements.
std::vector<CGridColumn> InstrumentPointColumns()
{
    CGridColumn station = GridColumn("测站点", kInspectionWidth, 9,
                                     "从控制点库中选择仪器设站点。或者直接输入控制点信息，格式“点名;X;Y”，中间以分号分隔。");
    CGridColumn backsight = GridColumn("后视点", kInspectionWidth, 9,
                                       "从控制点库中选择仪器后视点。或者直接输入控制点信息，格式“点名;X;Y”，中间以分号分隔。");
    const CPmZdView& line = *g_pPmZdView;
    station.choices = backsight.choices = ControlPointsWithCoordinates(line);
    if (line.m_arrPmElement.GetSize() > 1) {
        const auto start = [&](int k) {
            return FormatDouble(line.m_arrPmElement[k].m_dStartX, 0) + ";" +
                   FormatDouble(line.m_arrPmElement[k].m_dStartY, 0);
        };
        station.choices.push_back("自定义A;" + start(0));
        backsight.choices.push_back("自定义B;" + start(1));
    }
    return {station, backsight};
}

// The name of plate index of a side's list, when the index names one.
const CString* PlateName(const CArray<CPmZdView::CBzhHdm::CBk>& plates, int index)
{
    return index >= 0 && index < plates.GetSize() ? &plates[index].m_strName : nullptr;
}

// Check positions from left to right: the fixed sets, then by the carriageway plates and the
// median of the standard cross-section.
std::vector<CString> PositionChoices(const CPmZdView::CBzhHdm& plates)
{
    std::vector<CString> choices = {"左路基;左内侧;右内侧;右路基", "左路基;中桩;右路基"};
    const CString* left = PlateName(plates.m_arrLeft, plates.m_nLeftCarriageway);
    const CString* right = PlateName(plates.m_arrRight, plates.m_nRightCarriageway);
    const CString* leftMedian = plates.m_nLeftMedian == 0 ? PlateName(plates.m_arrLeft, 0) : nullptr;
    const CString* rightMedian = plates.m_nRightMedian == 0 ? PlateName(plates.m_arrRight, 0) : nullptr;
    const auto item = [](const CString* name) { return name ? *name + ";" : CString(); };
    const bool carriageway = left || right;
    const bool median = leftMedian && rightMedian;
    if (carriageway)
        choices.push_back("左路基;" + item(left) + "中桩;" + item(right) + "右路基");
    if (median)
        choices.push_back("左路基;" + item(leftMedian) + item(rightMedian) + "右路基");
    if (median && carriageway)
        choices.push_back("左路基;" + item(left) + item(leftMedian) + item(rightMedian) + item(right) + "右路基");
    return choices;
}

CGridColumn PositionColumn()
{
    CGridColumn column = GridColumn("检测位置", kInspectionWidth, 9, kPositionHint);
    column.choices = PositionChoices(g_pPmZdView->m_BzhHdm);
    return column;
}

// The stake-out record's points: besides the layer lines, or only these.
CGridColumn StakeoutPointColumn(const CJcView& jc)
{
    CGridColumn column =
        jc.m_showAllPoints
            ? GridColumn("添加放样点", kInspectionWidth, 9,
                         "在分层线之外需要增加放样的位置，左负右正，以分号分隔，可以使用板块名。")
            : GridColumn("指定放样点", kInspectionWidth, 9, "指定要放线的位置，左负右正，以分号分隔，可以使用板块名。");
    const CPmZdView::CBzhHdm& plates = g_pPmZdView->m_BzhHdm;
    const CString* left = PlateName(plates.m_arrLeft, plates.m_nLeftCarriageway);
    const CString* right = PlateName(plates.m_arrRight, plates.m_nRightCarriageway);
    CString carriageways = left ? *left : CString();
    if (left && right)
        carriageways += ";" + *right;
    else if (right)
        carriageways = *right;
    column.choices = {carriageways, "-10;10"};
    return column;
}

// The layer, start and end columns every layered kind begins with.
std::vector<CGridColumn> LayerRangeColumns(const CJcView& jc, const char* layerHint)
{
    CGridColumn layer = GridColumn("层名", kInspectionWidth, 9, layerHint);
    const int n = std::max(jc.m_layerTotal, jc.m_layerUnits.GetSize());
    for (int i = 0; i < n; ++i)
        layer.choices.push_back(jc.LayerNameFromIndex(i));
    for (int i = 0; i < n; ++i)
        layer.choices.push_back(FormatInt(jc.m_builtLayerCount - i));
    CGridColumn start = GridColumn("起点桩号", kInspectionWidth, 9, "输入该检测批起点桩号，不输则与分层设置中的起点桩号相同");
    CGridColumn end = GridColumn("终点桩号", kInspectionWidth, 9, "输入该检测批终点桩号，不输则与分层设置中的终点桩号相同");
    for (const CJcView::CFcDm& section : jc.m_sections)
        if (section.m_section)
            start.choices.push_back(g_pPmZdView->FormatStation(section.m_section->m_Zh.station, 1, -100));
    end.choices = start.choices;
    return {layer, start, end};
}

// Lays a layered kind out when the layering exists: the range columns, the kind's own columns,
// and the rows of the chosen list.
template <std::size_t N>
void ShowLayerKind(CListEx& grid, CJcView::LayerKind kind, bool spotCheck, const char* layerHint,
                   const std::vector<CGridColumn>& kindColumns, CString BatchRow::*const (&fields)[N])
{
    CJcView& jc = *g_pJcView;
    std::vector<CGridColumn> columns = LayerRangeColumns(jc, layerHint);
    columns.insert(columns.end(), kindColumns.begin(), kindColumns.end());
    AddGridColumns(grid, columns);
    ShowRows(grid, jc.LayerRows(kind, spotCheck), fields);
}

// The layered kinds are laid out on the layering, made first where it is not (as in a project
// just opened, whose saved rows would else look lost); where it cannot be, the user has been
// told why.
bool LayeringMissing()
{
    CJcView& jc = *g_pJcView;
    return !jc.m_layeringReady && !jc.BuildLayering();
}

void ShowSheetButtons()
{
    g_pPmZdView->ShowGraphicsButtons(2);
}

template <std::size_t N>
int StoreLayerKind(CListEx& grid, CJcView::LayerKind kind, bool spotCheck,
                   CString BatchRow::*const (&fields)[N])
{
    // Without the layering the layout built no columns: the rows stay as they are.
    if (grid.GetColumnCount() != static_cast<int>(N) + 1)
        return 0;
    CopyRows(g_pJcView->LayerRows(kind, spotCheck), grid, fields);
    return 1;
}

// The columns every structure kind begins with: the work element and the tolerance.
std::vector<CGridColumn> WorkElementToleranceColumns(const char* toleranceHint, std::initializer_list<const char*> presets)
{
    CGridColumn workElement = GridColumn("工程部位", kInspectionWidth, 9, "工程部位");
    workElement.choices = {"桥0#台", "桥1#墩", "挡土墙", "涵洞"};
    CGridColumn tolerance = GridColumn("限差", kInspectionWidth, 11, toleranceHint);
    tolerance.choices.assign(presets.begin(), presets.end());
    tolerance.menu = {{CDataView::ID_STRUCTURE_TOLERANCE_DIALOG, "由对话框输入"}};
    return {workElement, tolerance};
}

// The ID column: the contractor's own IDs, read-only, or the contractor row a spot check
// checks, chosen from the contractor's IDs.
CGridColumn IdColumn(CJcView::StructureKind kind, bool spotCheck)
{
    if (!spotCheck)
        return GridColumn("ID", kInspectionWidth, 13, "");
    CGridColumn column = GridColumn("关联自检ID", kInspectionWidth, 9, "");
    for (const InspectionRow& inspection : g_pJcView->StructureRows(kind, false))
        column.choices.push_back(FormatInt(inspection.m_id));
    return column;
}

template <std::size_t N>
void ShowStructureKind(CListEx& grid, CJcView::StructureKind kind, bool spotCheck,
                       std::vector<CGridColumn> columns, CString InspectionRow::*const (&fields)[N])
{
    columns.push_back(IdColumn(kind, spotCheck));
    AddGridColumns(grid, columns);
    const CArray<InspectionRow>& rows = g_pJcView->StructureRows(kind, spotCheck);
    grid.SetRows(rows.GetSize(), [&](int r, CStringArray& texts) {
        for (std::size_t i = 0; i < N; ++i)
            texts[static_cast<int>(i) + 1] = rows[r].*fields[i];
        if (!spotCheck || rows[r].m_id > 0)
            texts[static_cast<int>(N) + 1] = FormatInt(rows[r].m_id);
    });
}

template <std::size_t N>
int StoreStructureKind(CListEx& grid, CJcView::StructureKind kind, bool spotCheck,
                       CString InspectionRow::*const (&fields)[N])
{
    CJcView& jc = *g_pJcView;
    CArray<InspectionRow>& rows = jc.StructureRows(kind, spotCheck);
    const int idColumn = static_cast<int>(N) + 1;
    int& lastId = jc.LastStructureId(kind);
    if (!spotCheck) {
        // IDs read from a file, or typed, may lie above the counter: a new row must not repeat one.
        for (const InspectionRow& inspection : rows)
            lastId = std::max(lastId, inspection.m_id);
        for (int r = 0; r + 1 < grid.GetRowCount(); ++r)
            lastId = std::max(lastId, static_cast<int>(CellNumber(grid, r, idColumn)));
    }
    const int n = CopyRows(rows, grid, fields);
    for (int r = 0; r < n; ++r) {
        InspectionRow& inspection = rows[r];
        inspection.m_tolerance.Replace("；", ";");
        const CString& id = grid.GetCellText(r, idColumn);
        if (!spotCheck && id.IsEmpty()) {
            inspection.m_id = ++lastId;
            grid.SetCellText(r, idColumn, FormatInt(inspection.m_id));
        } else {
            // An ID that does not read whole links to no record; a spot check's is named below.
            double number = 0.0;
            inspection.m_id = ReadTextNumber(id, number).IsEmpty() ? static_cast<int>(number) : spotCheck ? -1 : 0;
        }
    }
    // A spot check links only to a contractor row that exists, as reading the project demands.
    if (spotCheck) {
        const CArray<InspectionRow>& own = jc.StructureRows(kind, false);
        CString refused;
        for (int r = 0; r < n; ++r) {
            InspectionRow& inspection = rows[r];
            if (inspection.m_id == 0 || CJcModel::FindStructureRowById(&own, inspection.m_id) >= 0)
                continue;
            CString typed = grid.GetCellText(r, idColumn);
            refused += (refused.IsEmpty() ? "" : "、") + typed.Trim();
            inspection.m_id = 0;
            grid.SetCellText(r, idColumn, "");
        }
        if (!refused.IsEmpty())
            AfxMessageBox("自检资料中没有ID为" + refused + "的记录，这些抽检记录未关联自检ID。", MB_OK);
    }
    return 1;
}

} // namespace

void CDataView::ShowLayerCrossfallCheck(bool spotCheck)
{
    if (LayeringMissing())
        return;
    ShowSheetButtons();
    ShowLayerKind(m_List, CJcView::LayerCrossSlope, spotCheck, kLayerHint,
                  {PositionColumn(), PointDataColumn("检测数据", kSlopeDataHint),
                   TableNameColumn({"纵断高程与横坡检测表"}, spotCheck), DateColumn()},
                  kSlopeLevelFields);
}

void CDataView::ShowLayerLevelCheck(bool spotCheck)
{
    if (LayeringMissing())
        return;
    ShowSheetButtons();
    ShowLayerKind(m_List, CJcView::LayerLevelling, spotCheck, kLayerHint,
                  {PositionColumn(), PointDataColumn("检测数据", kSlopeDataHint),
                   TableNameColumn({"路基高程测量记录表", "水准仪高程测量记录表"}, spotCheck), DateColumn()},
                  kSlopeLevelFields);
}

void CDataView::ShowLayerWidthCheck(bool spotCheck)
{
    if (LayeringMissing())
        return;
    ShowSheetButtons();
    ShowLayerKind(m_List, CJcView::LayerWidth, spotCheck, kLayerHint,
                  {PointDataColumn("检测数据", "输入各桩号的实测宽度，不输则只显示各断面的设计宽度。点击从对话框输入"),
                   TableNameColumn({"路基宽度检测表"}, spotCheck), DateColumn()},
                  kWidthFields);
}

void CDataView::ShowLayerPlaneCheck(bool spotCheck)
{
    if (LayeringMissing())
        return;
    ShowSheetButtons();
    std::vector<CGridColumn> columns = {
        PositionColumn(), PointDataColumn("检测数据", "输入实测点的数据，不输则显示拟检测的点设计数据。点击从对话框输入")};
    for (CGridColumn& column : InstrumentPointColumns())
        columns.push_back(column);
    columns.push_back(TableNameColumn({"平面位置检测表", "中线偏位检测表"}, spotCheck));
    columns.push_back(DateColumn());
    ShowLayerKind(m_List, CJcView::LayerPlan, spotCheck, kLayerHint, columns, kPointBatchFields);
}

void CDataView::ShowLayerStationCheck(bool spotCheck)
{
    if (LayeringMissing())
        return;
    ShowSheetButtons();
    std::vector<CGridColumn> columns = {
        StakeoutPointColumn(*g_pJcView),
        PointDataColumn("放样数据", "输入实测点的放样数据，不输则显示拟放样的点设计数据。点击从对话框输入")};
    for (CGridColumn& column : InstrumentPointColumns())
        columns.push_back(column);
    columns.push_back(TableNameColumn({"全站仪放样记录表"}, spotCheck));
    columns.push_back(DateColumn());
    ShowLayerKind(m_List, CJcView::LayerStakeout, spotCheck, kStakeoutLayerHint, columns, kPointBatchFields);
}

int CDataView::StoreLayerCrossfallCheck(bool spotCheck)
{
    return StoreLayerKind(m_List, CJcView::LayerCrossSlope, spotCheck, kSlopeLevelFields);
}

int CDataView::StoreLayerLevelCheck(bool spotCheck)
{
    return StoreLayerKind(m_List, CJcView::LayerLevelling, spotCheck, kSlopeLevelFields);
}

int CDataView::StoreLayerWidthCheck(bool spotCheck)
{
    return StoreLayerKind(m_List, CJcView::LayerWidth, spotCheck, kWidthFields);
}

int CDataView::StoreLayerPlaneCheck(bool spotCheck)
{
    return StoreLayerKind(m_List, CJcView::LayerPlan, spotCheck, kPointBatchFields);
}

int CDataView::StoreLayerStationCheck(bool spotCheck)
{
    return StoreLayerKind(m_List, CJcView::LayerStakeout, spotCheck, kPointBatchFields);
}

void CDataView::ShowStructurePlaneCheck(bool spotCheck)
{
    std::vector<CGridColumn> columns =
        WorkElementToleranceColumns("输入该检测的限差。", {"5", "10", "15", "20", "30", "50", "100"});
    columns.push_back(PointDataColumn("检测数据", "输入各点的检测数据。点击从对话框输入"));
    for (CGridColumn& column : InstrumentPointColumns())
        columns.push_back(column);
    columns.push_back(TableNameColumn({"平面位置检测记录表"}, spotCheck));
    columns.push_back(DateColumn());
    ShowStructureKind(m_List, CJcView::StructurePlan, spotCheck, columns, kPointInspectionFields);
}

void CDataView::ShowStructureStationCheck(bool spotCheck)
{
    std::vector<CGridColumn> columns =
        WorkElementToleranceColumns("输入该检测的相关限差。", {"5;-10;10", "10;-10;10", "20;-10;10", "20;-15;10", "30;-20;10",
                                                   "30;-30;30", "50;-15;10", "100;-20;10"});
    columns.push_back(PointDataColumn("放样数据", "输入各点的放样数据。点击从对话框输入"));
    for (CGridColumn& column : InstrumentPointColumns())
        columns.push_back(column);
    columns.push_back(TableNameColumn({"全站仪放样记录表"}, spotCheck));
    columns.push_back(DateColumn());
    ShowStructureKind(m_List, CJcView::StructureStakeout, spotCheck, columns, kPointInspectionFields);
}

void CDataView::ShowStructureLevelCheck(bool spotCheck)
{
    std::vector<CGridColumn> columns =
        WorkElementToleranceColumns("输入该检测的相关限差。", {"-5;5;4", "-10;10;4", "-10;10;6", "-15;10;6", "-20;10;6",
                                                   "-15;15;6", "-20;20;6", "-30;30;6", "-3;3;2;2", "-20;20;6;20"});
    columns.push_back(PointDataColumn("检测数据", "输入各点的检测数据。点击从对话框输入"));
    columns.push_back(TableNameColumn({"水准仪高程检测记录表"}, spotCheck));
    columns.push_back(DateColumn());
    ShowStructureKind(m_List, CJcView::StructureLevelling, spotCheck, columns, kLevelInspectionFields);
}

int CDataView::StoreStructurePlaneCheck(bool spotCheck)
{
    return StoreStructureKind(m_List, CJcView::StructurePlan, spotCheck, kPointInspectionFields);
}

int CDataView::StoreStructureStationCheck(bool spotCheck)
{
    return StoreStructureKind(m_List, CJcView::StructureStakeout, spotCheck, kPointInspectionFields);
}

int CDataView::StoreStructureLevelCheck(bool spotCheck)
{
    return StoreStructureKind(m_List, CJcView::StructureLevelling, spotCheck, kLevelInspectionFields);
}
