// The retaining-wall tables: the wall library, the wall segments of one side and their
// stake-out with extra stakes, construction joints and layered-pour checks.

#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "datainput/data_view.h"
#include "datainput/grid_layout.h"
#include "datainput/section_layout.h"
#include "datainput/section_row_fields.h"

namespace {

// The names of the library walls, in library order.
std::vector<CString> WallLibraryNames()
{
    // Empty and repeated names are kept, so the list has one entry for each library wall. It is a
    // copy, and a later change to the library does not reach it.
    std::vector<CString> names;
    for (const CHdm::CDqMb& wall : g_pHdm->m_arDqMb)
        names.push_back(wall.m_strName);
    return names;
}

// Describes one column of the table that opens inside a cell. Without choices the column's
// drop-down list stays empty.
CListEx::CColAttrib SubColumn(const CString& heading, int type, int width, const CString& hint,
                              const std::vector<CString>& choices = {})
{
    CListEx::CColAttrib column;
    column.m_strTitle = heading;
    column.m_nType = type;
    column.m_nWidth = width;
    column.m_strTip = hint;
    for (const CString& choice : choices)
        column.m_arrChoices.Add(choice);
    return column;
}

} // namespace

void CDataView::ShowWallLibrary()
{
    const std::pair<int, CString> dialog{ID_WALL_TEMPLATE_DIALOG, "由对话框输入"};
    // The same command is put on column attribute 0 and on each data column below, so both use one
    // id and one caption.
    m_List.m_arrColAttrib[0].AddMenuItem(dialog.first, dialog.second);
    std::vector<CGridColumn> columns = {
        // The standard walls are chosen in the wall dialog, so the drop-down starts empty.
        SectionColumn(cross_section_columns::kWallLibrary[0].column, 75, "输入该挡墙的名称或选择默认挡墙。", {}, {dialog}),
        SectionColumn(cross_section_columns::kWallLibrary[1].column, 75, "选择该挡墙的类型。", {"路堑墙", "路肩墙", "路堤墙", "护脚墙"}, {dialog}),
        SectionColumn(cross_section_columns::kWallLibrary[2].column, 75, "输入该挡墙的填土高度。路堤墙输入。按右键采用对话框输入。", {}, {dialog}),
        SectionColumn(cross_section_columns::kWallLibrary[3].column, 75,
                      "需限制埋深时输入该挡墙露出地面的高度。护脚墙必须输入，路肩或路堤墙需要指定埋深时才输入，其他请务必留空。",
                      {}, {dialog}),
        SectionColumn(cross_section_columns::kWallLibrary[4].column, 400, "输入该挡墙的断面尺寸。点击采用对话框输入。", {}, {dialog}),
    };
    // Index 3 is the column of the height left above ground, where an empty cell means that the
    // depth is not limited. The hint is set before the columns are handed to the grid.
    columns[3].defaultHint = "不限埋深勿输";
    AddGridColumns(m_List, columns);
    // Headings and rows come from the same kWallLibrary table, which StoreWallLibrary also reads
    // back, so its order fixes the grid's columns in both directions.
    ShowRows(m_List, g_pHdm->m_arDqMb, cross_section_columns::kWallLibrary);
}

void CDataView::ShowWallSegments()
{
    // Taken once and offered for both the start wall and the end wall, so the two drop-downs list
    // the same names in the same order.
    const std::vector<CString> walls = WallLibraryNames();
    // The two entries show the two accepted forms: 3 is a fill height, while *300 with its star is
    // the elevation of the wall top.
    const std::vector<CString> fillHeights = {"3", "*300"};
    AddGridColumns(m_List, {
        SectionColumn(cross_section_columns::kWallStretches[0].column, 75, "输入该段挡墙的起点桩号。以实数表示，如1500.208表示K1+500.208。前加*号表示长链重复桩号的后一个桩号"),
        SectionColumn(cross_section_columns::kWallStretches[1].column, 75, "输入该段挡墙的终点桩号。按右键可以由挡墙长度推算该桩号。", {},
                      {{ID_WALL_LENGTH_TO_STATION, "挡墙长度推算桩号"}}),
        SectionColumn(cross_section_columns::kWallStretches[2].column, 120, "从挡墙库中选择该段挡墙起点处的挡墙。", walls),
        SectionColumn(cross_section_columns::kWallStretches[3].column, 120,
                      "从挡墙库中选择该段挡墙终点处的挡墙。起终点挡墙如不相同则软件做渐变处理，此时起终点挡墙应形式相同且插入点位置相同，只有尺寸上不同才可渐变。",
                      walls),
        SectionColumn(cross_section_columns::kWallStretches[4].column, 100,
                      "起点处挡墙如为路堤墙且需要改变填土高度时输入填土高度，前加星号表示输入的是墙顶高程，此时应确保该段挡墙纵坡不变。不输则按挡墙库默认。",
                      fillHeights),
        SectionColumn(cross_section_columns::kWallStretches[5].column, 100,
                      "终点处挡墙如为路堤墙且需要改变填土高度时输入填土高度，前加星号表示输入的是墙顶高程，此时应确保该段挡墙纵坡不变。不输则按挡墙库默认。",
                      fillHeights),
        SectionColumn(cross_section_columns::kWallStretches[6].column, 100, "起点处挡墙如为填方挡墙且需要改变外露高度时输入外露高度，不输则按挡墙库默认。"),
        SectionColumn(cross_section_columns::kWallStretches[7].column, 100, "终点处挡墙如为填方挡墙且需要改变外露高度时输入外露高度，不输则按挡墙库默认。"),
    });
    // Only HDM_LDQSET picks index 0; other data types get index 1. StoreWallRanges makes the same
    // choice, and the two must agree or a table would be saved to the other side.
    ShowRows(m_List, g_pHdm->m_arDqSet[m_strDataType == "HDM_LDQSET" ? 0 : 1], cross_section_columns::kWallStretches);
}

void CDataView::ShowWallStakeout(int side)
{
    // Side 1 is index 0 and other values are index 1. The index picks both the wall segments
    // offered as choices and the stake-out rows shown.
    const int index = side == 1 ? 0 : 1;
    std::vector<CString> starts;
    std::vector<CString> ends;
    // The start and end stations of this side's segments become the drop-down choices, in segment
    // order and as typed.
    for (const CHdm::CDqSet& segment : g_pHdm->m_arDqSet[index]) {
        starts.push_back(segment.m_strStartStation);
        ends.push_back(segment.m_strEndStation);
    }
    std::vector<CGridColumn> columns = {
        SectionColumn("起点桩号", 75, 9, "输入该段挡墙的起点桩号。前加*号表示长链重复桩号的后一个桩号", starts),
        SectionColumn("终点桩号", 75, 9, "输入该段挡墙的终点桩号。前加*号表示长链重复桩号的后一个桩号", ends),
        SectionColumn("加桩", 120, 11, "输入该段挡墙起终点及变化桩外需放样的其他桩号，包括施工缝设置。按右键从对话框输入。"),
        SectionColumn("放样检测", 75, 11, "挡墙分层浇筑放样检测数据，不输表示计算全部特征点。", {},
                      {{ID_WALL_LAYER_LINES, "挡墙分层浇筑"}}),
        SectionColumn("名称", 120, 8),
    };
    // The station has to stay the first sub-column: LayerStations splits the cell at "|" and takes
    // the text before the first ";" as the stake. From "1520;0.02|1540" it reads the stakes 1520
    // and 1540. Index 2 here is grid column 3, since the grid counts its data columns from 1.
    columns[2].subColumns.Add(SubColumn("桩号", 5, 100, "输入该段挡墙起终点及变化桩外需放样的其他桩号。必须在起终点桩号之间。"));
    columns[2].subColumns.Add(SubColumn("缝宽", 3, 80, "该桩号如为挡墙缝，且需要绘图与计算数据，可以输入缝宽。"));
    columns[2].subColumns.Add(SubColumn("检测", 20, 80, "该桩号处是否在表格中显示放样检测数据，不选则该桩只用于绘图。"));
    AddGridColumns(m_List, columns);
    ShowRows(m_List, g_pHdm->m_arDqFyData[index], kWallStakeoutFields);
}
