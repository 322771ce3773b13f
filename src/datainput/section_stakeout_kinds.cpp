// The cross-section tables of the construction site: the designed section at measured points
// (by coordinates or by station and offset), the over- and under-excavation check of whole
// sections, the stretches deducted from the quantities, and the subgrade side stakes at single
// stations and over stretches of line.

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "crosssection/hdm.h"
#include "datainput/data_view.h"
#include "datainput/grid_layout.h"
#include "datainput/section_layout.h"
#include "datainput/section_row_fields.h"
#include "datainput/stakeout_columns.h"

namespace {

// Means "same as above". It becomes the defaultHint of columns where an empty cell takes the value
// of the previous row.
constexpr const char* kSameAsAbove = "同上";
// The value is how many metres the construction surface lies below the designed pavement at the
// centre stake, so a positive number means lower.
constexpr const char* kConstructionDzHint = "路基施工面的中桩高程比设计路面中桩高程低多少米。不输则默认同上一行";
constexpr const char* kCrossfallHint =
    "根据施工阶段的不同选择不同的横坡计算方式，也可以直接输入指定的横坡值，如-3%输入为-3。不输则默认同上一行";
constexpr const char* kMedianHint = "中分带横坡处理方式。不输则默认同上一行";
// For the side-stake tables. Unlike kCrossfallHint it allows a left and a right value split by a
// semicolon, and it leaves out the rule for empty cells, because only the single-station table has
// that rule and appends it itself.
constexpr const char* kRuleCrossfallHint =
    "根据施工阶段的不同选择不同的横坡计算方式。可以直接输入指定的横坡值，如-3%输入为-3，左右同时输入则以分号分隔";

// Dereferences g_pPmZdView, so the whole-line view must exist before a layout that calls this is
// shown. The result refers into that object and is not a copy.
const CPmZdView::CBzhHdm& StandardSection()
{
    return g_pPmZdView->m_BzhHdm;
}

// "施工高差", "横坡方式" and "中分带横坡" of the measured-point tables: empty repeats the row above.
std::vector<CGridColumn> ConstructionStageColumns()
{
    // SectionColumn has no parameter for the default hint, so it is set on the column afterwards;
    // the other two columns take it as an argument.
    CGridColumn height = SectionColumn("施工高差", 75, 4, kConstructionDzHint);
    height.defaultHint = kSameAsAbove;
    return {height, CrossfallModeColumn(StandardSection(), kCrossfallHint, kSameAsAbove),
            MedianModeColumn(kMedianHint, kSameAsAbove)};
}

// "超宽或边沟宽", "边坡模板", "挡墙" and "填挖类型": what of the designed section applies at a
// measured point.
std::vector<CGridColumn> DesignSectionColumns()
{
    std::vector<CString> templates;
    // The type is matched by substring, so 填方边坡 and 挖方边坡 both pass. The brackets mark the entry as
    // a library name: when the rows are stored, ExpandTemplateNames looks for "[" and replaces a
    // name it can find with the design line of that template.
    for (const CHdm::CMbData& entry : g_pHdm->m_arMbLib)
        if (entry.m_strType.Find("方边坡") >= 0)
            templates.push_back("[" + entry.m_strName + "]");
    // The two fixed choices, automatic and none, come before the names from the wall library.
    std::vector<CString> walls = {"自动", "不设置"};
    for (const CHdm::CDqMb& wall : g_pHdm->m_arDqMb)
        walls.push_back(wall.m_strName);
    return {
        SectionColumn("超宽或边沟宽", 75, 4,
                      "填方指超填宽度，无可输0，不输则按横断面中超填数据。挖方则指边沟开口宽度，不输则按横断面中边沟模板。"),
        SectionColumn("边坡模板", 75, 11,
                      "不输则自动选用横断面中所设置的边坡模板。边坡模板输入格式为“坡度;高差|坡度;高差，或按右键由对话框输入。",
                      templates, {{CDataView::ID_LINE_DATA_DIALOG, "由对话框输入"}}),
        SectionColumn("挡墙", 75, 10, "设置挡墙，不输则按默认", walls),
        SectionColumn("填挖类型", 75, 10, "实测点高程与路肩高程接近，自动判断的填挖类型不正确时可指定填挖类型",
                      {"自动", "填", "挖"}),
    };
}

void Append(std::vector<CGridColumn>& columns, const std::vector<CGridColumn>& more)
{
    columns.insert(columns.end(), more.begin(), more.end());
}

} // namespace

// The columns are put together in the order of kPointStakeoutFields: five for the measured point,
// three for the construction stage, one for the side and four for the designed section, 13 in all.
// A change to a shared group also shifts the station table.
void CDataView::ShowSectionPointStakeout()
{
    ExchangePointsWithWholeLineView();
    std::vector<CGridColumn> columns = {
        SectionColumn("点号", 75, 8, "输入实测点的点号"),
        SectionColumn("测点X", 75, 4, "输入实测点的坐标X"),
        SectionColumn("测点Y", 75, 4, "输入实测点的坐标Y"),
        SectionColumn("测点H", 75, 4, "输入实测点的高程H"),
        SectionColumn("分区桩号", 75, 8,
                      "当该坐标对应有多个桩号时，如果输入分区桩号，则软件反算的桩号为分区桩号后的第一个符合要求的桩号。"
                      "在回头曲线等地段有特殊要求时才输入。"),
    };
    MeasuredLive(columns, 4);
    Append(columns, ConstructionStageColumns());
    // Only this table has a side column, so it is pushed between the two shared groups. It becomes
    // grid column 9 and moves the slope template to column 11, against column 9 in the station
    // table.
    columns.push_back(SectionColumn("幅别", 75, 10, "左右幅别。不选择为自动判断", {"自动", "左幅", "右幅"}));
    Append(columns, DesignSectionColumns());
    AddGridColumns(m_List, columns);
    ShowRows(m_List, g_pHdm->m_arHdmDdFy, kPointStakeoutFields);
}

// Same build as the point table, but located by station and offset: four columns of its own, then
// the shared three and four, which gives the 11 entries of kStationStakeoutFields.
void CDataView::ShowSectionStationStakeout()
{
    ExchangePointsWithWholeLineView();
    std::vector<CGridColumn> columns = {
        SectionColumn("点号", 75, 8, "输入实测点的点号"),
        SectionColumn("桩号", 75, 4, "输入实测点的桩号"),
        SectionColumn("测点偏距", 75, 4, "输入实测点距中线的距离"),
        SectionColumn("测点H", 75, 4, "输入实测点的高程H"),
    };
    Append(columns, ConstructionStageColumns());
    Append(columns, DesignSectionColumns());
    AddGridColumns(m_List, columns);
    ShowRows(m_List, g_pHdm->m_arHdmDzhFy, kStationStakeoutFields);
}

void CDataView::ShowSectionExcavationCheck()
{
    // The first five entries are keywords. The last two are ready-made slopes written as
    // grade;height parts split by "|": one starts with "1.5;-6", a fall of 6 at 1.5, the other
    // with "0.5;6" after its first part, a rise of 6 at 0.5. Both sides of the road share the
    // list.
    const std::vector<CString> slopes = {
        "自动匹配", "匹配填方", "匹配挖方", "按戴帽断面", "不检测",
        "1.5;-6|-3%;1|1.75;-6|-3%;1.5|2;-6|-3%;2|2;-6|-3%;2|2;-6|-3%;2|2;-6",
        "3%;2|0.5;6|3%;2|0.75;6|3%;2|1;6|3%;2|1;6|3%;2|1;6|3%;2|1;6",
    };
    const std::pair<int, CString> lineDialog{ID_LINE_DATA_DIALOG, "由对话框输入"};
    std::vector<CGridColumn> columns = {
        SectionColumn("桩号", 75, 8, "输入断面桩号。导入数据时可以自动生成"),
        SectionColumn("实测数据", 150, 11, "实测数据。在窗口上方可以批量“导入”。", {},
                      {{ID_INPUT_COORDINATES_DIALOG, "由对话框输入"}}),
        SectionColumn("左边坡", 75, 9, "左边坡。可以自动匹配或自行输入。", slopes, {lineDialog}),
        SectionColumn("右边坡", 75, 9, "右边坡。可以自动匹配或自行输入。", slopes, {lineDialog}),
        SectionColumn("路基检测高差", 75, 9, kConstructionDzHint, {"不检测", "0", "1", "2"}),
        CrossfallModeColumn(StandardSection(), kCrossfallHint, kSameAsAbove),
        MedianModeColumn(kMedianHint, kSameAsAbove),
    };
    // These are positions in the vector, one less than the grid columns: left slope, right slope
    // and check height. The two columns after them already got the hint as an argument, while
    // station and measured data have none because they belong to their own row.
    for (int c = 2; c <= 4; ++c)
        columns[c].defaultHint = kSameAsAbove;
    AddGridColumns(m_List, columns);
    ShowRows(m_List, g_pHdm->m_arChqwJc, kExcavationCheckFields);
}

void CDataView::ShowQuantityDeductions()
{
    // Three general reasons, bridge, tunnel and junction, followed by the name of every bridge in
    // the project, so a deduction can name the structure it stands for.
    std::vector<CString> notes = {"桥梁", "隧道", "交叉口"};
    for (const CBridge::CQl& bridge : g_pBridge->m_aQl)
        notes.push_back(bridge.m_strName);
    // Heading and type come from kDeductions, the same table that ShowRows reads below, so the
    // columns and the cells keep one order.
    AddGridColumns(m_List, {
        SectionColumn(cross_section_columns::kDeductions[0].column, 90),
        SectionColumn(cross_section_columns::kDeductions[1].column, 90),
        SectionColumn(cross_section_columns::kDeductions[2].column, 200, CString(), notes),
    });
    ShowRows(m_List, g_pHdm->m_arFlKchQj, cross_section_columns::kDeductions);
}

void CDataView::ShowSectionSideStakesSingle()
{
    const CPmZdView::CBzhHdm& plates = StandardSection();
    CGridColumn height = SectionColumn("施工高差", 75, 4, "路基施工面的中桩高程比设计路面中桩高程低多少米，不输则默认同前一行。");
    height.defaultHint = kSameAsAbove;
    // An offset cell may hold several distances split by semicolons, negative to the left, but a
    // row with a measured elevation may hold only one, as the tooltip of that column tells the
    // user. The plates feed both the offset choices and the crossfall modes.
    AddGridColumns(m_List, {
        SectionColumn("桩号", 75, 5, "输入中桩桩号，以实数表示，如1500.208表示K1+500.208。前加*号表示长链重复桩号的后一个桩号"),
        SectionColumn("边距(m)", 100, 9,
                      "输入需计算的点距中线的距离，左负右正，如-3表示左侧3米；多个边距以分号分隔。有加宽路段可在选择框中选择板块名，"
                      "并可以加减一个数值，如“左行车道+0.5”表示按左车道横坡往左车道边线外延伸0.5米处",
                      SubgradeSideStakeOffsetChoices(plates)),
        height,
        CrossfallModeColumn(plates, CString(kRuleCrossfallHint) + "。不输则默认同上一行", kSameAsAbove),
        MedianModeColumn(kMedianHint, kSameAsAbove),
        SectionColumn("实测高程", 75, 8, "如输入实测高程则计算与设计高程的填挖。此时边距中只能输入一个值"),
        SectionColumn("备注", 75, 8, "对该桩的说明。"),
    });
    ShowRows(m_List, g_pHdm->m_arDzhFyD, kSideStakeSingleFields);
}

void CDataView::ShowSectionSideStakesRange()
{
    // Rows here do not lean on the row above: construction height, crossfall and median mode get
    // no default hint, and the crossfall tooltip is used without the sentence on empty cells that
    // the single-station table adds.
    const CPmZdView::CBzhHdm& plates = StandardSection();
    AddGridColumns(m_List, {
        SectionColumn("起点桩号", 60, 5,
                      "输入需计算边桩的路线段起点桩号，以实数表示，如1500.208表示K1+500.208。前加*号表示长链重复桩号的后一个桩号"),
        SectionColumn("终点桩号", 60, 5,
                      "输入需计算边桩的路线段终点桩号，以实数表示，如1500.208表示K1+500.208。前加*号表示长链重复桩号的后一个桩号"),
        SectionColumn("递增方式", 60, 9, "桩号递增方式。可以选择同逐桩表和路基表，或者直接输入一个桩号间隔",
                      {"同逐桩表", "同路基表", "同横断地面线", "20", "15", "10", "5"}),
        SectionColumn("边距(m)", 100, 9,
                      "输入需计算的点距中线的距离，左负右正，多个边距以分号分隔。有加宽路段可在选择框中选择板块名，"
                      "并可以加减一个数值，如“左行车道+0.5”表示按左车道横坡往左车道边线外延伸0.5米处",
                      SubgradeSideStakeOffsetChoices(plates)),
        SectionColumn("施工高差", 75, 4, "路基施工面的中桩高程比设计路面中桩高程低多少米"),
        CrossfallModeColumn(plates, kRuleCrossfallHint, CString()),
        MedianModeColumn(CString(), CString()),
        DisplayModeColumn("显示方式", "选择表格数据 的显示方式"),
        SectionColumn("备注", 75, 8, "对边桩计算的说明，并据此确定表格名称。"),
    });
    // The nine columns above have to stay in the order of kSideStakeRangeFields, since the store
    // reads them back through the same list.
    ShowRows(m_List, g_pHdm->m_arDzhFyLx, kSideStakeRangeFields);
}
