// The bridge tables: the piers and abutments of one bridge, the pier templates, and the
// variable-section templates and structures. Texts move as typed; in a carried column an empty
// cell repeats the text above it, and the layout leaves a repeated text out so that the grey
// "同上" shows instead.

#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "bridge/input_columns.h"
#include "datainput/data_view.h"
#include "datainput/grid_layout.h"
#include "datainput/grid_rows.h"
#include "platform/codepage.h"

namespace {

using Pier = CBridge::CQlDt;
using VarSectionTemplate = CBridge::CBjmQlJgMb;
using VarSectionStructure = CBridge::CBjmQlJgFy;

// It is set only as a column's defaultHint and never written into a cell text, so a carried cell
// that looks filled with it is really empty when the grid is read back.
constexpr const char* kAsAbove = "同上";

// Entry k belongs to grid column k + 1, so m_strName is column 1 and m_strSlopeZ column 6. Showing
// and storing both use this table; its order has to follow the column list in
// ShowVarSectionTemplates, or texts would land under another heading.
CString VarSectionTemplate::*const kVarSectionTemplateFields[] = {
    &VarSectionTemplate::m_strName,   &VarSectionTemplate::m_strStartMb,
    &VarSectionTemplate::m_strEndMb, &VarSectionTemplate::m_strHeight,
    &VarSectionTemplate::m_strSlopeH, &VarSectionTemplate::m_strSlopeZ,
};
// The variable-section structure's columns whose empty cell repeats the row above.
constexpr int kCarriedStructureColumns[] = {1, 4, 5};

// Returns a pointer into m_aQl, or null when there is no bridge object or n is out of range. With
// three bridges 0 to 2 give a record, while -1 and 3 give null. The pointer must not be kept
// across a change of the array's size.
CBridge::CQl* BridgeNumber(int n)
{
    // The null test stands first because the size is read through the same pointer.
    return g_pBridge && n >= 0 && n < g_pBridge->m_aQl.GetSize() ? &g_pBridge->m_aQl[n] : nullptr;
}

// Copies the texts into the container that GridColumn::choices takes, so the source array may go
// out of scope afterwards.
std::vector<CString> ChoiceList(const CStringArray& texts)
{
    return std::vector<CString>(texts.begin(), texts.end());
}

} // namespace

// The columns are laid out before the bridge is looked up, so an unknown n still gives a table
// with the right headings, only without data rows. StoreBridgeData reads back the same column
// numbers.
void CDataView::ShowBridgeData(int n)
{
    std::vector<CGridColumn> columns = {
        GridColumn(bridge_columns::kPiers[0].column, 75, "输入该桥梁的墩台号。首行必须输入，其它行数据与前一行相同时可不输"),
        GridColumn(bridge_columns::kPiers[1].column, 75, "墩台中心的桩号。首行必须输入，其它行数据与前一行相同时可不输"),
        GridColumn(bridge_columns::kPiers[2].column, 100, "墩台中心位置与轴线方向。首行必须输入，其它行数据与前一行相同时可不输"),
        GridColumn(bridge_columns::kPiers[3].column, 120, "桥梁结构模板。请在桥梁结构模板中定义好模板后，再在此处选择。"),
        GridColumn(bridge_columns::kPiers[4].column, 75,
                   "结构高程。多个结构不同高程可右键以对话框输入，统一高程可以直接输入。\n"
                   "输入实数表示直接输入的是高程\n"
                   "D-2表示结构水平，桥面高差为-2\n"
                   "G-2表示结构考虑横坡，纵向水平，桥面高差为-2\n"
                   "C-2表示结构各点桥面高差为-2。"),
        GridColumn(bridge_columns::kPiers[5].column, 75, ""),
    };
    // These three are the columns filled through UnlessAsAbove below and read through
    // CarriedColumn when storing. All three places must agree, or a blank cell would promise a
    // repeated text that is not stored.
    for (int k = 0; k < 3; ++k)
        columns[k].defaultHint = kAsAbove;
    columns[0].choices = {"0#台", "1#墩", "1#墩Z", "1#墩Y", "2#墩"};
    columns[1].menu = {{ID_PIER_CENTER_DIALOG, "从CAD导入"}};
    columns[2].menu = {{ID_PIER_CENTER_DIALOG, "由对话框输入"}, {ID_PIER_CENTER_DIALOG, "从CAD导入"}};
    columns[2].hover = &CBridge::FormatPierCenterTip;
    // Without a bridge object the structure column simply offers no template names; the rest of
    // the layout does not need it.
    if (g_pBridge) {
        CStringArray names;
        g_pBridge->GetTemplateNames(names);
        columns[3].choices = ChoiceList(names);
    }
    columns[3].menu = {{ID_STRUCTURE_TEMPLATE_DIALOG, "由对话框输入"}, {ID_PIER_CENTER_DIALOG, "从CAD导入"}};
    columns[3].hover = &CBridge::FormatStructureTip;
    columns[4].choices = {"300", "D-2", "G-2", "C-2", "300;300.1", "D-2;D-2.1"};
    columns[4].hover = &CBridge::FormatStructureElevationTip;
    columns[4].menu = {{ID_PIER_ELEVATION_DIALOG, "由对话框输入"}};
    AddGridColumns(m_List, columns);

    const CBridge::CQl* bridge = BridgeNumber(n);
    if (!bridge) {
        SizeGridRows(m_List, 0);
        return;
    }
    const CArray<Pier>& piers = bridge->m_aDt;
    // The indices of texts are one higher than those of the columns vector: columns[0] is filled
    // by texts[1], columns[5] by texts[6].
    m_List.SetRows(piers.GetSize(), [&](int r, CStringArray& texts) {
        texts[1] = UnlessAsAbove(piers, r, &Pier::m_strName);
        texts[2] = UnlessAsAbove(piers, r, &Pier::m_strStation);
        texts[3] = UnlessAsAbove(piers, r, &Pier::m_strCenter);
        // Structure, elevation and remark are not carried. They are shown in full even when equal
        // to the row above, because an empty cell here means an empty text.
        texts[4] = piers[r].m_strJg;
        texts[5] = piers[r].m_strElev;
        texts[6] = piers[r].m_strRemark;
    });
}

// Returns 0 and changes nothing when bridge n does not exist, otherwise 1 after every data row has
// been copied into its pier.
int CDataView::StoreBridgeData(int n)
{
    CBridge::CQl* bridge = BridgeNumber(n);
    if (!bridge)
        return 0;
    CArray<Pier>& piers = bridge->m_aDt;
    // The array gets its size before the loop, since the loop takes references to its elements and
    // overwrites them in place.
    const int count = SizeToDataRows(piers, m_List);
    // One reader per carried column, used from the top row down. Names typed as "1#墩", blank,
    // "2#墩" are stored as "1#墩", "1#墩", "2#墩", and ShowBridgeData leaves the second one blank
    // again.
    CarriedColumn name(1), station(2), centerAxis(3);
    for (int r = 0; r < count; ++r) {
        Pier& pier = piers[r];
        pier.m_strName = name.Read(m_List, r);
        pier.m_strStation = station.Read(m_List, r);
        pier.m_strCenter = centerAxis.Read(m_List, r);
        pier.m_strJg = m_List.GetCellText(r, 4);
        pier.m_strElev = m_List.GetCellText(r, 5);
        pier.m_strRemark = m_List.GetCellText(r, 6);
    }
    return 1;
}

// One row is one component of a template, and consecutive rows with the same name form that
// template. Only the name is carried; the last column is worked out on showing and has no field
// behind it.
void CDataView::ShowPierTemplates()
{
    std::vector<CGridColumn> columns = {
        GridColumn(bridge_columns::kComponents[0].column, 90,
                   "输入该模板名称，同一模板可以连续包括多个桥梁结构，不输入则表示与一行属于同一模板。按右键从对话框输入或从CAD导入"),
        GridColumn(bridge_columns::kComponents[1].column, 75, "结构部位。不可使用特殊字符，否则可能影响输出到CAD。按右键从对话框输入"),
        GridColumn(bridge_columns::kComponents[2].column, 75, "结构形式。选择结构形式"),
        GridColumn(bridge_columns::kComponents[3].column, 200, "结构定位与尺寸。该结构物定位及其尺寸相关数据"),
        GridColumn(bridge_columns::kComponents[4].column, 75,
                   "墩台纵轴与横轴的夹角,默认90度，仅用于绘制模板图形。当纵轴不垂直于横轴时，输入该值，使图形更接近于实际。"
                   "通常由CAD导入时自动填写。"),
        GridColumn("调用统计", 150, 13, "自动统计该模板在桥梁墩台数据中的调用情况"),
    };
    columns[0].choices = {"XX桥0#台", "XX桥1#墩", "XX桥1~8墩", "XX桥通用墩"};
    // Adds a suggested name for each bridge after the fixed ones: a bridge named "A" gives "A1#墩".
    for (const CBridge::CQl& bridge : g_pBridge->m_aQl)
        columns[0].choices.push_back(bridge.m_strName + "1#墩");
    columns[0].defaultHint = kAsAbove;
    columns[0].menu = {{ID_PIER_TEMPLATE_DIALOG, "对话框输入（支持同步更名）"}};
    columns[1].choices = {"桩基", "承台", "系梁", "墩柱", "墩身", "顶帽", "盖梁",
                          "托盘", "垫石", "支座", "侧墙", "背墙", "挡块"};
    columns[1].defaultHint = "勿用特殊字符";
    columns[2].menu = {{ID_PIER_TEMPLATE_DIALOG, "由对话框输入"}};
    columns[3].menu = {{ID_PIER_TEMPLATE_DIALOG, "由对话框输入"}};
    columns[3].hover = &CBridge::FormatTemplateStructureTip;
    // An angle left blank shows 90 in grey but is stored as an empty text, so whoever reads the
    // field has to apply the default.
    columns[4].defaultHint = "90";
    // Runs after the menus above are assigned, because an assignment would drop an entry appended
    // earlier. The part column gets this entry alone, and the angle column none.
    for (int k = 0; k < 4; ++k)
        columns[k].menu.emplace_back(ID_CONTEXT_CAD_IMPORT, "从CAD导入");
    AddGridColumns(m_List, columns);

    const CArray<CBridge::CQlJg>& structures = g_pBridge->m_aJgMb;
    m_List.SetRows(structures.GetSize(), [&](int r, CStringArray& texts) {
        const CBridge::CQlJg& structure = structures[r];
        texts[1] = UnlessAsAbove(structures, r, &CBridge::CQlJg::m_strMbName);
        texts[2] = structure.m_strPart;
        texts[3] = structure.m_strForm;
        texts[4] = structure.m_strSize;
        texts[5] = structure.m_strZzAngle;
        // Counted anew for each row from its template name and part. It uses the record's full
        // name, not the cell text, which may have been left blank as a repeat.
        texts[6] = g_pBridge->DescribeTemplateUse(structure.m_strMbName, structure.m_strPart);
    });
}

// Reads columns 1 to 5 only. Column 6 holds the usage text made while showing, so anything in it
// is ignored here.
int CDataView::StorePierTemplates()
{
    CArray<CBridge::CQlJg>& structures = g_pBridge->m_aJgMb;
    const int count = SizeToDataRows(structures, m_List);
    CarriedColumn name(1);
    for (int r = 0; r < count; ++r) {
        CBridge::CQlJg& structure = structures[r];
        structure.m_strMbName = name.Read(m_List, r);
        structure.m_strPart = m_List.GetCellText(r, 2);
        structure.m_strForm = m_List.GetCellText(r, 3);
        structure.m_strSize = m_List.GetCellText(r, 4);
        structure.m_strZzAngle = m_List.GetCellText(r, 5);
    }
    return 1;
}

// No column is carried in this table: a name or height equal to the one above is shown again, and
// a blank cell is stored as blank.
void CDataView::ShowVarSectionTemplates()
{
    std::vector<CGridColumn> columns = {
        GridColumn("名称", 90, 9, "输入该模板名称，可注明结构类型及适用高度以便于调用"),
        GridColumn("渐变开始模板", 90, 11, "输入作为变截面起算基准的模板，可以是结构顶部或底部模板。"),
        GridColumn("渐变结束模板", 90, 11, "输入变截面渐变结束时的模板。不输则由开始模板与坡比自动推算。"),
        GridColumn("渐变高度", 75, 9,
                   "输入开始模板渐变到结束模板的高度，开始模板位于结构底部需向上渐变时为正，位于顶部需向下渐变时为负。"
                   "模板可无限延伸，不代表实际结构高度。使用坡比时，该高度仅用于绘制模板图形"),
        GridColumn("横向坡比", 75, 9,
                   "四边形（含圆端圆角形）结构横向长度变化的坡比。只输入分子，如45:1只输入45，0表示不变。"
                   "同时输入顶与底结构模板时，坡比可不输入"),
        GridColumn("纵向坡比", 75, 9,
                   "四边形（含圆端圆角形）结构纵向长度变化的坡比。只输入分子，如45:1只输入45，0表示不变。"
                   "同时输入顶与底结构模板时，坡比可不输入。"),
    };
    columns[0].choices = {"圆端墩", "圆端墩12~20m", "圆端墩20~25m", "圆端墩25~30m", "圆角墩", "斜桩"};
    columns[1].menu = {{ID_STRUCTURE_TEMPLATE_DIALOG, "由对话框输入"}};
    columns[2].menu = {{ID_STRUCTURE_TEMPLATE_DIALOG, "由对话框输入"}};
    columns[2].defaultHint = "不输由坡比推算";
    columns[3].choices = {"-20", "-45", "20"};
    // Vector indices 4 and 5, the two slope columns. The text "0" is a value of its own, meaning
    // no change, and differs from a blank cell.
    for (int k : {4, 5}) {
        columns[k].defaultHint = "有结束模板可不输";
        columns[k].choices = {"40", "45", "70", "80", "0"};
    }
    AddGridColumns(m_List, columns);
    ShowRows(m_List, g_pBridge->m_aBjmMb, kVarSectionTemplateFields);
}

int CDataView::StoreVarSectionTemplates()
{
    CopyRows(g_pBridge->m_aBjmMb, m_List, kVarSectionTemplateFields);
    return 1;
}

// With refresh set, the existing columns stay and only the template choices and the rows are
// filled again. Without it the columns are made first. The button is set up in both cases.
void CDataView::ShowVarSectionStakeout(bool refresh)
{
    m_btnConvert.setText(ToQString("提取"));
    m_btnConvert.show();
    SetButtonTooltip(m_btnConvert, "从桥梁数据中提取变截面结构数据");
    if (!refresh) {
        std::vector<CGridColumn> columns = {
            GridColumn(bridge_columns::kVarSectionStructures[0].column, 75, ""),
            GridColumn(bridge_columns::kVarSectionStructures[1].column, 75, ""),
            GridColumn(bridge_columns::kVarSectionStructures[2].column, 75, "该结构所属墩台中心的桩号。按右键从CAD导入"),
            GridColumn(bridge_columns::kVarSectionStructures[3].column, 100, "墩台中心位置与轴线方向。"),
            GridColumn(bridge_columns::kVarSectionStructures[4].column, 75, "选择变截面结构模板名称"),
            GridColumn(bridge_columns::kVarSectionStructures[5].column, 75, "该变截面渐变开始处的高程"),
            GridColumn(bridge_columns::kVarSectionStructures[6].column, 75, "当前施工位置的高程。多个高程以分号分隔。不输则计算模板渐变开始处的高程"),
            GridColumn(bridge_columns::kVarSectionStructures[7].column, 75, ""),
        };
        // The carried list holds grid column numbers, which start at 1, hence the - 1 for the
        // vector: 1, 4 and 5 become indices 0, 3 and 4.
        for (int column : kCarriedStructureColumns)
            columns[column - 1].defaultHint = kAsAbove;
        for (const CBridge::CQl& bridge : g_pBridge->m_aQl)
            columns[0].choices.push_back(bridge.m_strName);
        columns[1].choices = {"0#台", "1#墩"};
        columns[3].menu = {{ID_PIER_CENTER_DIALOG, "由对话框输入"}};
        columns[5].choices = {"300", "D-3", "C-3"};
        columns[6].defaultHint = "不输同左";
        AddGridColumns(m_List, columns);
    }
    // Column 5 is indexed just below, so a grid that has no such column is left as it is, rows
    // included.
    if (m_List.GetColumnCount() <= 5)
        return;
    // An extraction may have added templates since the columns were made.
    CArray<CString>& templates = m_List.m_arrColAttrib[5].m_arrChoices;
    // Emptied first, as the names of an earlier call would otherwise stay in the list and appear
    // twice.
    templates.RemoveAll();
    for (const VarSectionTemplate& varTemplate : g_pBridge->m_aBjmMb)
        templates.Add(varTemplate.m_strName);

    const CArray<VarSectionStructure>& structures = g_pBridge->m_aBjmFy;
    m_List.SetRows(structures.GetSize(), [&](int r, CStringArray& texts) {
        // Fills all eight columns in full; the loop after it then replaces the carried ones by
        // their shortened form. In the reverse order the full texts would come back and no cell
        // would show as repeated.
        for (int c = 0; c < 8; ++c)
            texts[c + 1] = structures[r].*bridge_columns::kVarSectionStructures[c].text;
        for (int column : kCarriedStructureColumns)
            texts[column] = UnlessAsAbove(structures, r, bridge_columns::kVarSectionStructures[column - 1].text);
    });
}

// Keep the column numbers 1, 4 and 5 here in step with kCarriedStructureColumns, which decides
// what the layout leaves blank.
int CDataView::StoreVarSectionStakeout()
{
    CArray<VarSectionStructure>& structures = g_pBridge->m_aBjmFy;
    const int count = SizeToDataRows(structures, m_List);
    CarriedColumn bridge(1), centerAxis(4), varTemplate(5);
    for (int r = 0; r < count; ++r) {
        // Copies the cells as they stand, blanks included. The three carried fields are
        // overwritten right after with the text they repeat, so this call has to come first.
        CopyRow(m_List, r, structures[r], bridge_columns::kVarSectionStructures);
        structures[r].m_strQlName = bridge.Read(m_List, r);
        structures[r].m_strCenter = centerAxis.Read(m_List, r);
        structures[r].m_strBjmMb = varTemplate.Read(m_List, r);
    }
    return 1;
}
