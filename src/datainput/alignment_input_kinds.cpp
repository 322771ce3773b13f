// The chain-break, profile and bridge-and-tunnel tables of the data-input view. The model keeps
// the texts as typed; its checks parse them.

#include "alignment/bridge_tunnel_row.h"
#include "alignment/input_columns.h"
#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "datainput/grid_layout.h"
#include "datainput/grid_rows.h"
#include "geometry/number_text.h"

namespace {

// Each chain-break stretch carries a prefix of its own only with prefixes on and set to be typed.
bool HasChainBreakPrefixColumn(const CPmZdView& line)
{
    // Showing and storing both ask this, so they agree on whether cell column 3 holds a prefix or
    // the description. A changed setting between the two would make the store read the grid with
    // shifted columns.
    return line.m_bStationPrefix && line.m_nPrefixIncrement == 3;
}

// "短链" or "长链" with the length of the break. A row that lacks either station describes no
// break.
CString ChainBreakDescription(const CPmZdView::CDuanLian& row)
{
    // The empty result matters to the caller: written into the grid, it wipes the description left
    // by an earlier store once a station is deleted.
    if (row.m_strBackStation.IsEmpty() || row.m_strAheadStation.IsEmpty())
        return CString();
    // Stations a file kept that do not read whole describe no break.
    double ahead = 0.0;
    double back = 0.0;
    // Entry 1 of the column table is the ahead station and entry 0 the back station. Swapping them
    // would turn every 短链 into a 长链.
    if (!ReadKeptNumber(whole_line_columns::kChainBreakStations[1].column, row.m_strAheadStation, ahead) ||
        !ReadKeptNumber(whole_line_columns::kChainBreakStations[0].column, row.m_strBackStation, back))
        return CString();
    const double d = ahead - back;
    // The sign picks the word and the length is printed positive: back 1000 and ahead 1020 give d
    // = 20, a 短链 of 20 m; back 1020 and ahead 1000 give d = -20, a 长链 of 20 m. Equal stations
    // count as a 短链 of zero length.
    return d >= 0.0 ? "短链" + FormatDouble(d, -8) + "m" : "长链" + FormatDouble(-d, -8) + "m";
}

} // namespace

// Lays out the stations, the optional prefix and the description, in that order; StoreChainBreaks
// relies on it. Only the heading of the description is set up here, its texts are written on
// storing. The global line model must exist already.
void CDataView::ShowChainBreaks()
{
    const CPmZdView& line = *g_pPmZdView;
    const bool prefixes = HasChainBreakPrefixColumn(line);
    std::vector<CGridColumn> columns;
    for (const auto& station : whole_line_columns::kChainBreakStations)
        columns.push_back(GridColumn(station.column, 100, ""));
    if (prefixes) {
        // This reference dies with the block, before the next emplace_back can move the vector's
        // elements.
        CGridColumn& prefix = columns.emplace_back();
        prefix.heading = "桩号冠号";
        prefix.width = 80;
        prefix.hint = "输入从该桩起至下一断链桩止的桩号K前的字符串。第一条断链数据前的冠号按“项目设置”";
    }
    CGridColumn& description = columns.emplace_back();
    description.heading = "断链描述";
    description.width = 150;
    description.type = 12;
    AddGridColumns(m_List, columns);

    // The station table does not cover the prefix, so the loop below fills that column by hand, as
    // the store reads it by hand.
    ShowRows(m_List, line.m_arrDuanLian, whole_line_columns::kChainBreakStations);
    if (prefixes)
        for (int r = 0; r < line.m_arrDuanLian.GetSize(); ++r)
            m_List.SetCellText(r, 3, line.m_arrDuanLian[r].m_strPrefix);
}

// Takes the typed rows into the model, then refreshes the descriptions, then checks. The
// descriptions therefore follow the new texts even when the check fails.
int CDataView::StoreChainBreaks()
{
    CPmZdView& line = *g_pPmZdView;
    const bool prefixes = HasChainBreakPrefixColumn(line);
    // Without prefixes the description moves up into cell column 3. That is why the prefix is read
    // only under the same flag: otherwise the description would be stored as a prefix.
    const int descriptionColumn = prefixes ? 4 : 3;
    const int n = CopyRows(line.m_arrDuanLian, m_List, whole_line_columns::kChainBreakStations);
    for (int r = 0; r < n; ++r) {
        CPmZdView::CDuanLian& row = line.m_arrDuanLian[r];
        if (prefixes)
            row.m_strPrefix = m_List.GetCellText(r, 3);
        m_List.SetCellText(r, descriptionColumn, ChainBreakDescription(row));
    }
    return line.CheckChainBreaks();
}

void CDataView::ShowBridgesTunnels()
{
    std::vector<CGridColumn> columns = {
        GridColumn(whole_line_columns::kBridgesTunnels[0].column, 75, "输入标注桩号，不输则由起、终点桩号取中"),
        GridColumn(whole_line_columns::kBridgesTunnels[1].column, 75, "输入桥梁、隧道起点处桩号"),
        GridColumn(whole_line_columns::kBridgesTunnels[2].column, 75, "输入桥梁、隧道终点处桩号"),
        GridColumn(whole_line_columns::kBridgesTunnels[3].column, 75, "选择类型"),
        GridColumn(whole_line_columns::kBridgesTunnels[4].column, 120, "输入桥梁、隧道名称"),
        GridColumn(whole_line_columns::kBridgesTunnels[5].column, 90, "桥梁与中线切向方位的右夹角，不输默认为90度。隧道不输"),
        GridColumn(whole_line_columns::kBridgesTunnels[6].column, 75, "桥梁左幅宽度，斜交桥按斜宽。不输则按默认，输0表示无左幅"),
        GridColumn(whole_line_columns::kBridgesTunnels[7].column, 75, "桥梁右幅宽度，斜交桥按斜宽。不输则按默认，输0表示无右幅"),
        GridColumn(whole_line_columns::kBridgesTunnels[8].column, 150, "输入构造物跨径说明。形式如“20m+4*25m+20m”,隧道可不输"),
    };
    // Choices are attached by position, so a column inserted above must shift these indices too.
    columns[3].choices = {"桥梁", "隧道"};
    columns[4].choices = {"XX大桥", "XX隧道"};
    columns[8].choices = {"20m+4*30m+20m"};
    AddGridColumns(m_List, columns);
    ShowRows(m_List, g_pPmZdView->m_arrQlSd, whole_line_columns::kBridgesTunnels);
}

// Unlike the other stores here, this one runs no check and reports 1 whatever was typed.
int CDataView::StoreBridgesTunnels()
{
    CopyRows(g_pPmZdView->m_arrQlSd, m_List, whole_line_columns::kBridgesTunnels);
    return 1;
}

void CDataView::ShowProfileGround()
{
    AddGridColumns(m_List, {
        GridColumn(whole_line_columns::kGroundProfile[0].column, 100, "输入桩号，以实数表示，如1500.208表示K1+500.208。前加*号表示长链重复桩号的后一个桩号"),
        GridColumn(whole_line_columns::kGroundProfile[1].column, 100, "地面现状高程"),
    });
    ShowRows(m_List, g_pPmZdView->m_arrZdmDmx, whole_line_columns::kGroundProfile);
}

void CDataView::ShowProfileDesign()
{
    std::vector<CGridColumn> columns = {
        GridColumn(whole_line_columns::kGradePoints[0].column, 100,
                    "输入路段起、终点及各变坡点桩号，以实数表示，如1500.208表示K1+500.208。前加*号表示长链重复桩号的后一个桩号"),
        GridColumn(whole_line_columns::kGradePoints[1].column, 100, "变坡点高程。按右键由坡度推算"),
        GridColumn(whole_line_columns::kGradePoints[2].column, 100, "竖曲线半径。按右键由其它控制条件反算"),
    };
    columns[1].menu = {{ID_GRADE_POINT_ELEVATION, "推算变坡点高程"}};
    columns[2].menu = {{ID_VERTICAL_RADIUS_FROM_TANGENT, "由切线长T反算半径"},
                       {ID_VERTICAL_RADIUS_FROM_EXTERNAL, "由外距E反算半径"},
                       {ID_JOIN_PREVIOUS_VERTICAL_CURVE, "与前曲线相接"}};
    AddGridColumns(m_List, columns);
    // Cell columns run one ahead of the list above: the radius is columns[2] but cell column 3,
    // the one locked below in row 0.
    ShowRows(m_List, g_pPmZdView->m_arrZdmShj, whole_line_columns::kGradePoints);
    // The first grade point starts the line: it has no vertical curve.
    m_List.AddNoEditCell(0, 3);
}

int CDataView::StoreProfileGround()
{
    // Storing goes through the same column table as showing, which keeps each cell tied to its
    // field. The check comes after the copy because it works on the model, not on the grid.
    CopyRows(g_pPmZdView->m_arrZdmDmx, m_List, whole_line_columns::kGroundProfile);
    return g_pPmZdView->CheckGroundLine();
}

int CDataView::StoreProfileDesign()
{
    // No vertical curve of the old rows outlives a check that fails on the new ones.
    g_pPmZdView->m_arrBpd.RemoveAll();
    CopyRows(g_pPmZdView->m_arrZdmShj, m_List, whole_line_columns::kGradePoints);
    return g_pPmZdView->CheckProfileDesign();
}
