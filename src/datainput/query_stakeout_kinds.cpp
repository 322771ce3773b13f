// The whole line's point, query and stake-out tables: control points, extra stations, stations
// and points to query, plates to query, stake-out from a station point, structure outlines,
// measured points to check against the design, track base piles and junctions to stake out. The
// point tables exchange their points with the total station through the whole-line view's table.

#include "alignment/control_point_row.h"
#include "alignment/input_columns.h"
#include "alignment/junction_records.h"
#include "alignment/pmzd_view.h"
#include "alignment/query_stakeout_records.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "datainput/grid_layout.h"
#include "datainput/grid_rows.h"
#include "datainput/stakeout_columns.h"
#include "geometry/number_text.h"

namespace {

using CheckPoint = CPmZdView::CDdFy;
using BasePile = CPmZdView::CGdJzhCht;

// Entry k is the text of grid column k + 1 in the road layout, for showing and for storing alike.
// The order has to follow the columns ShowPointStakeout adds: entry 4, the zone station, is column
// 5.
CString CheckPoint::*const kCheckPointRiroFields[] = {
    &CheckPoint::m_strName,         &CheckPoint::m_strX,          &CheckPoint::m_strY,
    &CheckPoint::m_strH,            &CheckPoint::m_strZoneStation, &CheckPoint::m_strDesignOffset,
    &CheckPoint::m_strHeightDiff,   &CheckPoint::m_strCrossfallMode, &CheckPoint::m_strMedianMode,
};
// The track layout has no zone station, crossfall or median column, so the later fields move up:
// the design offset is column 5 here and column 6 in the road layout. Rows shown with one list
// must be stored with the same one, or texts land in the wrong fields.
CString CheckPoint::*const kCheckPointTrackFields[] = {
    &CheckPoint::m_strName,         &CheckPoint::m_strX,          &CheckPoint::m_strY,
    &CheckPoint::m_strH,            &CheckPoint::m_strDesignOffset, &CheckPoint::m_strHeightDiff,
    &CheckPoint::m_strRotation,
};

// Shared by the coordinate query and the road layout of the point stake-out, where the zone
// station means the same.
constexpr const char* kZoneStationHint =
    "当一个坐标对应多个桩号时，如果输入分区桩号，则软件计算结果为在分区桩号之后第一个符合要求的桩号。"
    "在回头曲线等地段有特殊要求时才输入本数据。";

// Point texts of the polar stake-out: full-width semicolons become ASCII, and none is left at
// either end.
void TidyPointText(CString& text)
{
    // The replacement comes first so that a full-width semicolon at an end is trimmed too:
    // "100；200；" becomes "100;200;" and then "100;200".
    text.Replace("；", ";");
    text.Trim(';');
}

// A record's int flag as a yes/no cell shows it.
CString YesNo(int flag)
{
    // Any nonzero flag shows as "是". StorePmzdJzbFy turns the text back into 1 or 0, so a flag
    // does not keep another nonzero value after a round trip.
    return flag ? "是" : "否";
}

// The two columns of a list of named stations: the station and a text that goes with it.
void ShowStationList(CListEx& grid, const CKeptColumn<CPmZdView::CJzh> (&columns)[2], const CString& stationHint,
                     const CString& hint, const CArray<CPmZdView::CJzh>& list)
{
    // Taking the columns as an array of exactly two makes a table with another number of columns
    // fail to compile, so headings and row texts cannot differ in number.
    AddGridColumns(grid, {GridColumn(columns[0].column, 100, stationHint), GridColumn(columns[1].column, 150, hint)});
    ShowRows(grid, list, columns);
}

// The list emptied and sized to the grid's data rows, so that no field of an earlier record
// survives.
template <class T>
int RenewToDataRows(CArray<T>& list, const CListEx& grid)
{
    // Emptying first makes the sizing create new records; sizing alone could leave the old ones in
    // place with fields the table does not write.
    list.RemoveAll();
    return SizeToDataRows(list, grid);
}

} // namespace

void CDataView::ShowControlPoints()
{
    ExchangePointsWithWholeLineView();
    std::vector<CGridColumn> columns = {
        GridColumn(whole_line_columns::kControlPoints[0].column, 80, "输入控制点的点名，不应同名。"),
        GridColumn(whole_line_columns::kControlPoints[1].column, 75, "输入控制点的坐标X，非平面控制点勿输。"),
        GridColumn(whole_line_columns::kControlPoints[2].column, 75, "输入控制点的坐标Y，非平面控制点勿输。"),
        GridColumn(whole_line_columns::kControlPoints[3].column, 75, "输入控制点的高程H"),
        GridColumn(whole_line_columns::kControlPoints[4].column, 100, "输入控制点的说明。水准点可以注明偏距位置等"),
        GridColumn(whole_line_columns::kControlPoints[5].column, 80,
                    "输入水准点的位置桩号。输入有坐标时可以不输入桩号，无坐标且无桩号将不能自动调用。"),
    };
    MeasuredLive(columns, 5);
    // Index 4 is the remark, grid column 5. Choices must be in the vector before AddGridColumns is
    // called with it.
    columns[4].choices = {"三等点", "左侧15m", "右侧15m"};
    AddGridColumns(m_List, columns);
    ShowRows(m_List, g_pPmZdView->m_arrKzd, whole_line_columns::kControlPoints);
}

// Only the first four columns are kept texts. The side-stake flag is an int and the remark is
// placed by hand, so the rows are filled by a callback instead of ShowRows. StorePmzdJzbFy reads
// the same six columns back and must change together with this method.
void CDataView::ShowPolarStakeout()
{
    const CPmZdView& line = *g_pPmZdView;
    const CString rangeHint = "以实数表示，如1500.208表示K1+500.208。前加*号表示长链重复桩号的后一个桩号，"
                              "将计算逐桩坐标表中位于起点桩号到终点桩号之间的所有桩。";
    std::vector<CGridColumn> columns = {
        GridColumn(whole_line_columns::kPolarStakeouts[0].column, 150, "从控制点中选择仪器设站点，或者直接输入测站点坐标X;Y，X与Y间以分号分隔"),
        GridColumn(whole_line_columns::kPolarStakeouts[1].column, 150,
                    "从控制点中选择仪器后视点，或者直接输入测站点坐标X;Y，X与Y间以分号分隔，不输则仅计算方位角与距离。"),
        GridColumn(whole_line_columns::kPolarStakeouts[2].column, 90, "需放样路段的起点桩号，" + rangeHint),
        GridColumn(whole_line_columns::kPolarStakeouts[3].column, 90, "需放样路段的终点桩号，" + rangeHint),
        GridColumn("显示边桩", 90, 20, "是否计算放样边桩。否则只计算中桩"),
        GridColumn("备注", 120, 8, ""),
    };
    // The station point and the backsight offer the same control points, so the list is built once
    // and copied. A cell may also hold typed coordinates as X;Y.
    columns[0].choices = ControlPointsWithCoordinates(line);
    columns[1].choices = columns[0].choices;
    AddGridColumns(m_List, columns);
    const CArray<CPmZdView::CJzbFy>& rows = line.m_arrJzbFy;
    // The index into texts is the grid column number, and data starts at column 1. The four kept
    // texts therefore go to 1 to 4, the flag to 5 and the remark to 6.
    m_List.SetRows(rows.GetSize(), [&](int r, CStringArray& texts) {
        for (int k = 0; k < 4; ++k)
            texts[k + 1] = rows[r].*whole_line_columns::kPolarStakeouts[k].text;
        texts[5] = YesNo(rows[r].m_bShowSideStakes);
        texts[6] = rows[r].m_strRemark;
    });
}

// The headings of the first three columns come from kStructureOutlines, but the texts are set by
// hand because the fourth column shows an int flag. The outline is one text of turn;distance
// pairs, each measured from the point before: "90;5|90;3" turns right by 90 and goes 5, then turns
// right by 90 again and goes 3.
void CDataView::ShowStructureCoordinates()
{
    std::vector<CGridColumn> columns = {
        GridColumn(whole_line_columns::kStructureOutlines[0].column, 100, ""),
        GridColumn(whole_line_columns::kStructureOutlines[1].column, 90, "输入中桩桩号，以实数表示，如1500.208表示K1+500.208。前加*号表示长链重复桩号的后一个桩号"),
        GridColumn(whole_line_columns::kStructureOutlines[2].column, 200,
                    "依次输入结构物各点相对于前点的转角与距离，格式：转角;距离|转角;距离，转角右转为正左转为负，可按右键由对话框输入。"),
        GridColumn("是否显示", 75, 20, "如需在表格中暂时取消该结构物的计算，请选择“否”。"),
    };
    // Index 2 is the outline text in grid column 3, the one cell here with a format of its own, so
    // it also offers a dialog.
    columns[2].menu = {{ID_INPUT_COORDINATES_DIALOG, "由对话框输入"}};
    AddGridColumns(m_List, columns);
    const CArray<CPmZdView::CJgwZb>& rows = g_pPmZdView->m_arrJgwZb;
    m_List.SetRows(rows.GetSize(), [&](int r, CStringArray& texts) {
        texts[1] = rows[r].m_strName;
        texts[2] = rows[r].m_strStation;
        texts[3] = rows[r].m_strAnglesDistances;
        // "否" takes the structure out of the calculation while its row and outline stay in the
        // table.
        texts[4] = YesNo(rows[r].m_bShow);
    });
}

void CDataView::ShowExtraStations()
{
    ShowStationList(m_List, whole_line_columns::kExtraStations, "输入加桩的桩号，以实数表示，如1500.208表示K1+500.208。前加*号表示长链重复桩号的后一个桩号",
                    "输入该桩的名称", g_pPmZdView->m_arrJzh);
}

// Plate queries use the same record type as the extra stations but a list of their own, and the
// second text is a remark instead of a name.
void CDataView::ShowPlateQuery()
{
    ShowStationList(m_List, whole_line_columns::kPlateQueries, "输入待查询的桩号，以实数表示，如1500.208表示K1+500.208。前加*号表示长链重复桩号的后一个桩号",
                    "输入该桩的备注", g_pPmZdView->m_arrBkChx);
}

// Writes the grid back into the polar stake-out records, one per data row. The list is resized
// without being emptied, which is enough here because each field the table shows is overwritten
// below.
int CDataView::StorePmzdJzbFy()
{
    CArray<CPmZdView::CJzbFy>& list = g_pPmZdView->m_arrJzbFy;
    const int n = SizeToDataRows(list, m_List);
    for (int r = 0; r < n; ++r) {
        CPmZdView::CJzbFy& row = list[r];
        // Fills the four kept texts. The tidying below works on the record's copy, so it has to
        // come after this.
        CopyRow(m_List, r, row, whole_line_columns::kPolarStakeouts);
        // Only "是" switches the side stakes on; an empty cell or any other text is stored as 0.
        row.m_bShowSideStakes = m_List.GetCellText(r, 5) == "是" ? 1 : 0;
        row.m_strRemark = m_List.GetCellText(r, 6);
        // Only the record is changed, the cell keeps what was typed. The name of a control point
        // passes through unchanged unless it contains a full-width semicolon or has a semicolon at
        // an end.
        TidyPointText(row.m_strStationPoint);
        TidyPointText(row.m_strBacksightPoint);
    }
    return 1;
}

// Every column of this table is a kept text, so the column table that showed the rows also stores
// them and nothing needs converting.
int CDataView::StoreControlPoints()
{
    CopyRows(g_pPmZdView->m_arrKzd, m_List, whole_line_columns::kControlPoints);
    return 1;
}

int CDataView::StoreExtraStations()
{
    CopyRows(g_pPmZdView->m_arrJzh, m_List, whole_line_columns::kExtraStations);
    return 1;
}

void CDataView::ShowStationQuery()
{
    CPmZdView& line = *g_pPmZdView;
    std::vector<CGridColumn> columns = {
        GridColumn(whole_line_columns::kStationQueries[0].column, 100,
                    "输入需查询信息的桩号，以实数表示，如1500.208表示K1+500.208。前加*号表示长链重复桩号的后一个桩号"),
        GridColumn(whole_line_columns::kStationQueries[1].column, 100, "与中线切向方位的夹角。不输则默认为90度"),
        GridColumn(whole_line_columns::kStationQueries[2].column, 150,
                    "与中桩的距离，左负右正，多个边距以分号分隔。可以选择板块名代替边距。不输则默认全部板块"),
        GridColumn(whole_line_columns::kStationQueries[3].column, 100, "输入该桩的简要说明"),
    };
    // The plate names come from the line's own m_BzhHdm, so the choices are built each time the
    // table is shown. Index 2 is the offset in grid column 3.
    columns[2].choices = StationQueryOffsetChoices(line.m_BzhHdm);
    AddGridColumns(m_List, columns);
    ShowRows(m_List, line.m_arrDzhChx, whole_line_columns::kStationQueries);
}

void CDataView::ShowCoordinateQuery()
{
    ExchangePointsWithWholeLineView();
    std::vector<CGridColumn> columns = {
        GridColumn(whole_line_columns::kPointQueries[0].column, 90, "输入点名"),
        GridColumn(whole_line_columns::kPointQueries[1].column, 90, "输入待查询点的坐标X"),
        GridColumn(whole_line_columns::kPointQueries[2].column, 90, "输入待查询点的坐标Y"),
        GridColumn(whole_line_columns::kPointQueries[3].column, 90, "需计算该点至路面的填挖时可输入待查询点的实测高程"),
        GridColumn(whole_line_columns::kPointQueries[4].column, 90, kZoneStationHint),
    };
    MeasuredLive(columns, 3);
    AddGridColumns(m_List, columns);
    ShowRows(m_List, g_pPmZdView->m_arrDdChx, whole_line_columns::kPointQueries);
}

// Builds one of two layouts for the same records: seven columns for a track line, nine for a road.
// The first four, name to elevation, are common. After them the road layout has the zone station,
// which puts its offset and height difference one column further right.
void CDataView::ShowPointStakeout()
{
    CPmZdView& line = *g_pPmZdView;
    const bool track = line.IsTrackLine();
    // Remembers the layout on screen. StorePointStakeout goes by this flag and does not ask the
    // line again, so the texts return to the fields they were shown from even if the line's kind
    // has changed in between.
    m_bTrackColumns = track;
    ExchangePointsWithWholeLineView();
    std::vector<CGridColumn> columns = {
        GridColumn(whole_line_columns::kCheckPoints[0].column, 75, "输入该检查点的点号。"),
        GridColumn(whole_line_columns::kCheckPoints[1].column, 75, "输入该检查点的实测坐标X"),
        GridColumn(whole_line_columns::kCheckPoints[2].column, 75, "输入该检查点的实测坐标Y"),
        GridColumn(whole_line_columns::kCheckPoints[3].column, 75, "输入该检查点的实测高程H"),
    };
    // Runs while the vector holds just the four columns common to both layouts, so the call needs
    // no case for track or road.
    MeasuredLive(columns, 4);
    if (track) {
        columns.push_back(GridColumn(
            "设计边距", 80, 9,
            "输入需计算的点距轨道中线的距离，左负右正，选择超高旋转时，该距离为按轨顶连线平行方向的距离，不需换算为平距，"
            "不选择超高旋转时该距离为平距。多个边距从小到大以分号分隔。可在选择框中选择板块名，并可以加减一个数值，"
            "如“左轨+0.5”表示左轨外0.5米处"));
        columns.push_back(GridColumn("施工高差", 75, 8,
                                      "结构层施工面比轨顶面低多少米，计算轨顶请勿输入。选择超高旋转时超高段指垂直轨顶面的方向的高差，"
                                      "不需换算为铅垂方向，不选择则是铅垂方向的高差。不输则默认同前一行。"));
        columns.push_back(SuperelevationRotationColumn(9));
    } else {
        // This extra column is the reason for the different indexes after the branch: offset 5
        // instead of 4, height difference 6 instead of 5.
        columns.push_back(GridColumn("分区桩号", 75, 8, kZoneStationHint));
        columns.push_back(GridColumn(
            "设计边距", 75, 9,
            "指该点与中桩的设计距离，左负右正，也可以选择板块名称表示至本板块外边缘。如需检查该点与中桩的距离则输入，"
            "软件按所输设计边距计算设计高程与实测高程做比较。如不输边距则按实测坐标反算边距以计算设计高程作高程比较"));
        columns.push_back(GridColumn("施工高差", 75, 8, "路基施工面的中桩高程比设计路面中桩高程低多少米。不输则默认同前一行"));
        columns.push_back(CrossfallModeColumn(
            line.m_BzhHdm,
            "根据施工阶段的不同选择不同的横坡计算方式。不输则默认同上一行，也可以直接输入指定的横坡值，如-3%输入为-3",
            "同上"));
        columns.push_back(MedianModeColumn("中分带横坡方式，不输则默认同上一行", "同上"));
    }
    // The reference is taken only after the last push_back, since a growing vector may move its
    // elements and leave an earlier reference dangling.
    CGridColumn& offset = columns[track ? 4 : 5];
    offset.choices = PointStakeoutOffsetChoices(line.m_BzhHdm, track);
    // An empty height difference means the value of the row before, and the default hint "同上" says
    // so in the cell. In the road layout the crossfall and median columns receive the same text as
    // an argument.
    columns[track ? 5 : 6].defaultHint = "同上";
    AddGridColumns(m_List, columns);
    // The field list must belong to the layout built above: seven fields for seven track columns,
    // nine for nine road columns.
    if (track)
        ShowRows(m_List, line.m_arrDdFy, kCheckPointTrackFields);
    else
        ShowRows(m_List, line.m_arrDdFy, kCheckPointRiroFields);
}

// All six columns are kept texts, so ShowRows and StoreTrackPileAdjust share kBasePiles. The last
// two, for the formwork, may stay empty when no formwork is staked out.
void CDataView::ShowTrackPileAdjust()
{
    ExchangePointsWithWholeLineView();
    std::vector<CGridColumn> columns = {
        GridColumn(whole_line_columns::kBasePiles[0].column, 75, "输入基桩的点名。"),
        GridColumn(whole_line_columns::kBasePiles[1].column, 75, "输入基桩的实测坐标X"),
        GridColumn(whole_line_columns::kBasePiles[2].column, 75, "输入基桩的实测坐标Y"),
        GridColumn(whole_line_columns::kBasePiles[3].column, 75, "输入基桩的实测高程H"),
        GridColumn(whole_line_columns::kBasePiles[4].column, 75,
                    "模板底面比轨顶面低多少米。超高段指垂直轨顶面的方向的高差，不需换算为铅垂方向。不放样模板可不输入。"),
        GridColumn(whole_line_columns::kBasePiles[5].column, 75,
                    "模板至轨道中线距离。超高段轨顶连线平行方向的距离，不需换算为平距。不放样模板可不输入。"),
    };
    MeasuredLive(columns, 4);
    AddGridColumns(m_List, columns);
    ShowRows(m_List, g_pPmZdView->m_arrGdJzhCht, whole_line_columns::kBasePiles);
}

// Lists which junctions to stake out and from where. The two spacings are numbers in the record,
// unlike the texts of the other tables here, so showing formats them and StoreIntersectionStakeout
// reads them back as numbers.
void CDataView::ShowIntersectionStakeout()
{
    CPmZdView& line = *g_pPmZdView;
    ExchangePointsWithWholeLineView();
    std::vector<CGridColumn> columns = {
        GridColumn("交叉口名称", 150, 10, "选择需放样的交叉口名称。"),
        GridColumn("测站点", 150, 9, "从控制点中选择仪器设站点，或者直接输入测站点坐标X;Y，X与Y间以分号分隔"),
        GridColumn("后视点", 150, 9,
                    "从控制点中选择仪器后视点，或者直接输入测站点坐标X;Y，X与Y间以分号分隔，不输则仅计算方位角与距离。"),
        GridColumn("曲线点间距", 100, 4,
                    "输入交叉口曲线段需放样的点间距，软件按不超过该间距确定为奇数个点，且不少于3个点。"),
        GridColumn("直线点间距", 100, 4, "输入交叉口直线段需放样的点间距。"),
    };
    // Offers the junctions in the line's own order. A row keeps the chosen name as text, not an
    // index, so it does not follow a junction that is renamed later.
    for (int k = 0; k < line.m_arrJchk.GetSize(); ++k)
        columns[0].choices.push_back(line.m_arrJchk[k].m_strName);
    columns[1].choices = ControlPointsWithCoordinates(line);
    columns[2].choices = columns[1].choices;
    AddGridColumns(m_List, columns);

    const CArray<CPmZdView::CJchkFy>& rows = line.m_arrJchkFy;
    m_List.SetRows(rows.GetSize(), [&](int r, CStringArray& texts) {
        texts[1] = rows[r].m_strJunctionName;
        texts[2] = rows[r].m_strStationPoint;
        texts[3] = rows[r].m_strBacksightPoint;
        // The negative count asks for up to eight decimals, so 2.5 shows as "2.5" without trailing
        // zeros. Since only the number is kept, a typed "2.50" also comes back as "2.5".
        texts[4] = FormatDouble(rows[r].m_dCurveSpacing, -8);
        texts[5] = FormatDouble(rows[r].m_dStraightSpacing, -8);
    });
}

int CDataView::StoreStationQuery()
{
    CopyRows(g_pPmZdView->m_arrDzhChx, m_List, whole_line_columns::kStationQueries);
    return 1;
}

int CDataView::StoreCoordinateQuery()
{
    CopyRows(g_pPmZdView->m_arrDdChx, m_List, whole_line_columns::kPointQueries);
    return 1;
}

int CDataView::StorePlateQuery()
{
    CopyRows(g_pPmZdView->m_arrBkChx, m_List, whole_line_columns::kPlateQueries);
    return 1;
}

// Stores the check points by the layout they were shown in, which relies on ShowPointStakeout
// having set m_bTrackColumns before.
int CDataView::StorePointStakeout()
{
    CArray<CheckPoint>& points = g_pPmZdView->m_arrDdFy;
    // The records are renewed because the track layout writes only seven of the nine fields. With
    // resizing alone, a record once filled in the road layout could keep its old zone station or
    // crossfall mode.
    const int n = RenewToDataRows(points, m_List);
    for (int r = 0; r < n; ++r) {
        if (m_bTrackColumns)
            CopyRow(m_List, r, points[r], kCheckPointTrackFields);
        else
            CopyRow(m_List, r, points[r], kCheckPointRiroFields);
    }
    return 1;
}

int CDataView::StoreTrackPileAdjust()
{
    CArray<BasePile>& piles = g_pPmZdView->m_arrGdJzhCht;
    // Starts from new records as well, so anything in a pile beyond the columns of kBasePiles is
    // dropped when the table is stored.
    const int n = RenewToDataRows(piles, m_List);
    for (int r = 0; r < n; ++r)
        CopyRow(m_List, r, piles[r], whole_line_columns::kBasePiles);
    return 1;
}

// Counterpart of ShowIntersectionStakeout with the same column numbers 1 to 5, which must stay in
// step. All five fields it shows are overwritten in each row, so the list is only resized, not
// emptied.
int CDataView::StoreIntersectionStakeout()
{
    CArray<CPmZdView::CJchkFy>& rows = g_pPmZdView->m_arrJchkFy;
    const int n = SizeToDataRows(rows, m_List);
    for (int r = 0; r < n; ++r) {
        rows[r].m_strJunctionName = m_List.GetCellText(r, 1);
        rows[r].m_strStationPoint = m_List.GetCellText(r, 2);
        rows[r].m_strBacksightPoint = m_List.GetCellText(r, 3);
        // The spacings pass through CellNumber because the record holds doubles; the three cells
        // before them are stored as typed.
        rows[r].m_dCurveSpacing = CellNumber(m_List, r, 4);
        rows[r].m_dStraightSpacing = CellNumber(m_List, r, 5);
    }
    return 1;
}
