// The tables of the whole line's small structures: culvert bodies, wing walls and cone slopes,
// quadrilateral structures, structure outlines and the cone slopes to stake out or check. An
// empty cell of a carried column repeats the text above it, and the layouts leave a repeated
// text out so that the grey "同上" shows instead; the computed fields of the records that stay
// are left to their owner.

#include "alignment/input_columns.h"
#include "alignment/pmzd_view.h"
#include "alignment/query_stakeout_records.h"
#include "app/process_objects.h"
#include "bridge/small_bridge_data.h"
#include "datainput/data_view.h"
#include "datainput/grid_layout.h"
#include "datainput/grid_rows.h"
#include "geometry/number_text.h"

namespace {

// Grey text for a cell left empty because its value equals the one above. UnlessAsAbove empties
// such cells on display and CarriedColumn fills them again on storing, so a column with this hint
// needs both ends.
constexpr const char* kRepeatedText = "同上";
constexpr const char* kStationHint =
    "输入桩号，以实数表示，如1500.208表示K1+500.208。前加*号表示长链重复桩号的后一个桩号";
constexpr const char* kSkewAngleHint = "横轴与中线切向方位的夹角，不输默认为90度，请参考软件帮助中的图形。";

// The wing walls and cone slopes name their body by an entry of this list: the body's station,
// with its remark or else its structure type after a comma.
std::vector<CString> CulvertBodyChoices()
{
    std::vector<CString> choices;
    for (const CQhBody& body : g_pPmZdView->m_QhData.m_arrBody) {
        const CString& name = body.m_strRemark.IsEmpty() ? body.m_strStructureForm : body.m_strRemark;
        // Station 1500 with no remark and the form 圆管涵 gives "1500,圆管涵"; with both empty it is
        // just "1500". Wing walls and cone slopes store the chosen text, so another separator or
        // order would no longer match texts stored before.
        choices.push_back(name.IsEmpty() ? body.m_strCenterStation : body.m_strCenterStation + "," + name);
    }
    return choices;
}

// The choices are a copy taken when the table is laid out, so the bodies have to be stored before
// that to be offered. The wing wall and cone slope tables share this column; in both it is grid
// column 1 and is carried down.
CGridColumn CulvertBodyColumn()
{
    CGridColumn column = GridColumn("中心桩号", 75, 10, "选择小桥涵的中心桩号，需先在小桥涵主体数据中输入有数据");
    column.choices = CulvertBodyChoices();
    column.defaultHint = kRepeatedText;
    return column;
}

// Heading and hint differ between wing walls and cone slopes, while the four corners are the same.
// The corner is not carried down: an empty cell is stored empty.
CGridColumn CulvertPositionColumn(const char* heading, const char* hint)
{
    CGridColumn column = GridColumn(heading, 75, 10, hint);
    column.choices = {"左后", "左前", "右后", "右前"};
    return column;
}

// Display points: an empty first cell shows every point.
CarriedColumn DisplayPoints(int column)
{
    // The second argument stands in for an empty cell that has no filled cell above it to repeat.
    return CarriedColumn(column, "全部");
}

// Only the exact "否" hides; anything else, the empty cell too, shows.
int ShownFlag(const CListEx& grid, int r, int c)
{
    // The comparison is exact, so 否 followed by a blank counts as shown.
    return grid.GetCellText(r, c) == "否" ? 0 : 1;
}

} // namespace

// Entries 0 to 12 of kCulvertBodies become grid columns 1 to 13. The cells are filled and read
// back by literal column number, so inserting a column shifts the numbers both here and in
// StoreCulvertBodies.
void CDataView::ShowCulvertBodies()
{
    std::vector<CGridColumn> columns = {
        GridColumn(whole_line_columns::kCulvertBodies[0].column, 75, kStationHint),
        GridColumn(whole_line_columns::kCulvertBodies[1].column, 80, "中心点偏离道路中线的距离，左负右正"),
        GridColumn(whole_line_columns::kCulvertBodies[2].column, 75, kSkewAngleHint),
        GridColumn(whole_line_columns::kCulvertBodies[3].column, 75,
                   "输入小桥涵的总宽度。即两边线之间的垂直距离。如果两边线到轴线的距离不一样，"
                   "可以分别输入前后边线到轴线的距离，中间用分号分隔。"),
        GridColumn(whole_line_columns::kCulvertBodies[4].column, 75, "中心点左侧的横向长度，请参考软件帮助中的图形。"),
        GridColumn(whole_line_columns::kCulvertBodies[5].column, 75, "中心点右侧的横向长度，请参考软件帮助中的图形。"),
        GridColumn(whole_line_columns::kCulvertBodies[6].column, 75,
                   "洞口方向选择斜做时左右侧洞口帽石方向平行于道路中线，正做则垂直于桥涵轴线。"
                   "自定义角度时，可以分别输入左右洞口帽石方向与桥涵轴线的夹角，以分号分开。"),
        GridColumn(whole_line_columns::kCulvertBodies[7].column, 75, "轴线左侧高程。不输则不计算高程，前加*号则表示洞口水平"),
        GridColumn(whole_line_columns::kCulvertBodies[8].column, 75, "轴线右侧高程。不输则不计算高程，前加*号则表示洞口水平"),
        GridColumn(whole_line_columns::kCulvertBodies[9].column, 75, "选择构造物结构形式。"),
        GridColumn(whole_line_columns::kCulvertBodies[10].column, 75,
                   "如需要放样小桥涵各结构部位，可以输入该线到轴线的距离。不计算其他线可以不输入"),
        GridColumn(whole_line_columns::kCulvertBodies[11].column, 75, "对该小桥涵的说明。可以包括名称与跨径等"),
        GridColumn(whole_line_columns::kCulvertBodies[12].column, 75, "选择桥涵主体要显示的点位。不输则同上一行"),
    };
    // These indexes are one lower than the grid column they set. A leading star is part of the
    // value, and some cells hold two values split by a semicolon, which is why the fields are kept
    // as texts rather than numbers.
    columns[1].choices = {"", "1", "*1", "-1", "*-1"};
    columns[3].choices = {"4", "6", "2;3"};
    columns[6].choices = {"斜交斜做", "斜交正做", "90", "60;110"};
    columns[7].choices = {"300", "*300"};
    columns[8].choices = {"300", "*300"};
    columns[9].choices = {"", "圆管涵", "盖板涵", "箱涵", "拱涵", "通道", "天桥", "其他"};
    columns[10].menu = {{ID_INPUT_COORDINATES_DIALOG, "由对话框输入"}};
    columns[11].choices = {"1-3m*2m箱涵", "1-1.5m圆管涵", "圆管涵", "钢筋混凝土盖板涵", "钢筋混凝土箱涵",
                           "石拱涵", "汽车通道", "天桥"};
    // The leading empty choice lets a row go back to following the row above. In the first row,
    // with nothing above it, an empty cell is stored as 全部.
    columns[12].choices = {"", "全部", "不显示", "角点", "轴线", "结构", "中心;轴线", "中心;角点;结构",
                           "轴线;角点;结构", "中心;轴线;角点;结构", "轴线;角点;墙身;基础"};
    columns[12].defaultHint = kRepeatedText;
    AddGridColumns(m_List, columns);

    const CArray<CQhBody>& bodies = g_pPmZdView->m_QhData.m_arrBody;
    m_List.SetRows(bodies.GetSize(), [&](int r, CStringArray& texts) {
        const CQhBody& body = bodies[r];
        texts[1] = body.m_strCenterStation;
        texts[2] = body.m_strCenterOffset;
        texts[3] = body.m_strAngle;
        texts[4] = body.m_strWidth;
        texts[5] = body.m_strLeftLength;
        texts[6] = body.m_strRightLength;
        texts[7] = body.m_strOpeningDirection;
        texts[8] = body.m_strLeftElevation;
        texts[9] = body.m_strRightElevation;
        texts[10] = body.m_strStructureForm;
        texts[11] = body.m_strEdgeLines;
        texts[12] = body.m_strRemark;
        // Compares records, not cells, so it gets the array and the row. Displays 全部, 全部, 角点
        // appear as 全部, empty, 角点, and StoreCulvertBodies turns the empty cell back into 全部.
        texts[13] = UnlessAsAbove(bodies, r, &CQhBody::m_strDisplay);
    });
}

// The carried columns stand at the two ends of the row, the station in grid column 1 and the
// display in 14. Columns 6 to 12 hold numbers, formatted here and parsed again in
// StoreCulvertWingWalls; the others are texts.
void CDataView::ShowCulvertWingWalls()
{
    std::vector<CGridColumn> columns = {
        CulvertBodyColumn(),
        CulvertPositionColumn("翼墙位置", "选择该八字墙相对线路的位置"),
        GridColumn(whole_line_columns::kWingWallTexts[2].column, 75, "八字墙与小桥涵轴线的夹角"),
        GridColumn(whole_line_columns::kWingWallTexts[3].column, 75, "八字墙前后两端垂直于端墙方向的长度。如输入沿轴线方向的斜长，则需前加负号"),
        GridColumn(whole_line_columns::kWingWallTexts[4].column, 75, "八字墙墙脚与主体数据中所输入的洞口高程之间的高差，低为负。"),
        GridColumn("后端墙高", 75, 3, "八字墙后墙高度"),
        GridColumn("前端墙高", 75, 3, "八字墙前墙高度"),
        GridColumn("墙背坡比", 75, 9, "八字墙墙背垂直坡比n:1，仅输入n值。如为按端墙方向的斜向背比，则前加负号。"),
        GridColumn("墙顶宽度", 75, 9,
                   "八字墙顶垂直宽度。如为按端墙方向的斜宽，则前加负号。如0.4表示垂直宽度，-0.46表示斜宽。"),
        GridColumn("正襟边宽", 75, 9, "八字墙正面基础襟边垂直宽度。如为按端墙方向的斜宽，则前加负号。"),
        GridColumn("背襟边宽", 75, 9, "八字墙背面基础襟边垂直宽度。如为按端墙方向的斜宽，则前加负号。"),
        GridColumn("基础厚度", 75, 3, "八字墙基础厚度"),
        GridColumn(whole_line_columns::kWingWallTexts[5].column, 75, "八字墙部分的流水坡度。方向为从左至右沿轴线方向，高为正，低为负。"),
        GridColumn("显示", 75, 10, ""),
    };
    columns[2].choices = {"10", "15", "20", "25", "30"};
    columns[4].choices = {"0", "-0.4", "-0.8"};
    // A minus here does not make the size negative: it marks a value taken along the end wall
    // instead of square to the wing wall. The same goes for the top width and both apron widths,
    // so the sign must survive display and storing.
    columns[7].choices = {"4", "3.5", "-3.75"};
    columns[8].choices = {"0.4", "0.5", "-0.46"};
    columns[9].choices = {"0.5", "0.4", "0.2", "-0.23"};
    columns[10].choices = {"0.4", "0.2", "-0.23"};
    // The flow grade takes words such as 同主体 besides numbers, so it stays a text and is not among
    // the cells StoreCulvertWingWalls checks.
    columns[12].choices = {"", "水平", "同主体", "1", "-1", "2", "-2"};
    columns[13].choices = {"", "全部", "基础", "墙身", "墙顶"};
    columns[13].defaultHint = kRepeatedText;
    AddGridColumns(m_List, columns);

    const CArray<CQhBzq>& walls = g_pPmZdView->m_QhData.m_arrBzq;
    m_List.SetRows(walls.GetSize(), [&](int r, CStringArray& texts) {
        const CQhBzq& wall = walls[r];
        // Just the row directly above counts: stations 1500, 1600, 1500 are shown in full, while
        // 1500, 1500 shows the second one empty.
        texts[1] = UnlessAsAbove(walls, r, &CQhBzq::m_strCenterStation);
        texts[2] = wall.m_strWingWallPosition;
        texts[3] = wall.m_strFlareAngle;
        texts[4] = wall.m_strWingWallLength;
        texts[5] = wall.m_strOpeningHeightDiff;
        texts[6] = FormatDouble(wall.m_dRearWallHeight, -8);
        texts[7] = FormatDouble(wall.m_dFrontWallHeight, -8);
        texts[8] = FormatDouble(wall.m_dWallBackSlope, -8);
        texts[9] = FormatDouble(wall.m_dWallTopWidth, -8);
        texts[10] = FormatDouble(wall.m_dFrontApronWidth, -8);
        texts[11] = FormatDouble(wall.m_dBackApronWidth, -8);
        texts[12] = FormatDouble(wall.m_dFoundationThickness, -8);
        texts[13] = wall.m_strFlowGrade;
        texts[14] = UnlessAsAbove(walls, r, &CQhBzq::m_strDisplay);
    });
}

// The six fields are texts, the measurements included, so an empty spacing stays empty and the
// default of 1 named in the hint is not written into the record here.
void CDataView::ShowCulvertConeSlopes()
{
    std::vector<CGridColumn> columns = {
        CulvertBodyColumn(),
        CulvertPositionColumn("锥坡位置", "选择该锥坡相对线路的位置"),
        GridColumn(whole_line_columns::kCulvertCones[2].column, 75, ""),
        GridColumn(whole_line_columns::kCulvertCones[3].column, 75, "锥坡沿道路方向的长度。"),
        GridColumn(whole_line_columns::kCulvertCones[4].column, 75, "锥坡从锥顶沿涵洞横轴方向的长度。"),
        GridColumn(whole_line_columns::kCulvertCones[5].column, 75, "锥坡坡脚计算点位的间距，不输默认为1。"),
    };
    columns[5].choices = {"0.5", "1", "1.5", "2"};
    AddGridColumns(m_List, columns);

    const CArray<CQhZhp>& cones = g_pPmZdView->m_QhData.m_arrZhp;
    m_List.SetRows(cones.GetSize(), [&](int r, CStringArray& texts) {
        const CQhZhp& cone = cones[r];
        texts[1] = UnlessAsAbove(cones, r, &CQhZhp::m_strCenterStation);
        texts[2] = cone.m_strConePosition;
        texts[3] = cone.m_strConeHeight;
        texts[4] = cone.m_strLongAxisLength;
        texts[5] = cone.m_strTransAxisLength;
        texts[6] = cone.m_strPointSpacing;
    });
}

// Entries 0 to 11 of kQuadrilaterals become grid columns 1 to 12. The display is the one carried
// column; a station left empty is not filled from above.
void CDataView::ShowQuadStructureStakeout()
{
    std::vector<CGridColumn> columns = {
        GridColumn(whole_line_columns::kQuadrilaterals[0].column, 75, kStationHint),
        GridColumn(whole_line_columns::kQuadrilaterals[1].column, 75, kSkewAngleHint),
        GridColumn(whole_line_columns::kQuadrilaterals[2].column, 75,
                   "中心点相对线路的偏移量，左负右正，偏移方向为沿横轴。当按线路垂直方向偏移时，可前加*，"
                   "如“*1”表示垂直偏移1米。"),
        GridColumn(whole_line_columns::kQuadrilaterals[3].column, 75, "与所输中桩在切线前进方向的距离S1，请参考软件帮助中的图形。"),
        GridColumn(whole_line_columns::kQuadrilaterals[4].column, 75, "与所输中桩在切线后退方向的距离S2，请参考软件帮助中的图形。"),
        GridColumn(whole_line_columns::kQuadrilaterals[5].column, 75, "与所输中桩的左横向距离S3，请参考软件帮助中的图形。"),
        GridColumn(whole_line_columns::kQuadrilaterals[6].column, 75, "与所输中桩的右横向距离S4，请参考软件帮助中的图形。"),
        GridColumn(whole_line_columns::kQuadrilaterals[7].column, 75,
                   "选择斜做斜宽则s1、S2指为沿中桩切线方向的距离值，其他则指S1、S2为按与S3、S4连线相垂直的距离值。"),
        GridColumn(whole_line_columns::kQuadrilaterals[8].column, 75, "高程计算规则。可直接输入中心处高程，其他详见帮助中的说明"),
        GridColumn(whole_line_columns::kQuadrilaterals[9].column, 75,
                   "坡度。从左至右，高为正低为负，只输入%前的数据值，如2%仅输入2即可。默认按垂直横轴水平计算各点高程，"
                   "前加*号表示按纵轴水平计算各点高程。"),
        GridColumn(whole_line_columns::kQuadrilaterals[10].column, 75, "对该结构物的说明。"),
        GridColumn(whole_line_columns::kQuadrilaterals[11].column, 75, ""),
    };
    // A star changes the direction of the offset: 1 runs along the transverse axis, *1 square to
    // the line. In the cross slope choices below, the star instead makes the longitudinal axis the
    // level one.
    columns[2].choices = {"", "1", "-1", "*1", "*-1"};
    columns[7].choices = {"斜做斜宽", "斜做垂宽", "正做"};
    columns[8].choices = {"300", "S-2", "D-2", "G-2"};
    columns[9].choices = {"0", "1", "-1", "*1", "*-1"};
    columns[11].choices = {"", "全部", "角点", "轴线", "中心;轴线", "中心;角点", "轴线;角点"};
    columns[11].defaultHint = kRepeatedText;
    AddGridColumns(m_List, columns);

    using Quad = CPmZdView::CSbxJgw;
    const CArray<Quad>& structures = g_pPmZdView->m_arrSbxJgw;
    m_List.SetRows(structures.GetSize(), [&](int r, CStringArray& texts) {
        const Quad& structure = structures[r];
        texts[1] = structure.m_strStation;
        texts[2] = structure.m_strAngle;
        texts[3] = structure.m_strOffset;
        texts[4] = structure.m_strFront;
        texts[5] = structure.m_strBack;
        texts[6] = structure.m_strLeft;
        texts[7] = structure.m_strRight;
        texts[8] = structure.m_strMode;
        texts[9] = structure.m_strCenterElevation;
        texts[10] = structure.m_strCrossSlope;
        texts[11] = structure.m_strRemark;
        texts[12] = UnlessAsAbove(structures, r, &Quad::m_strDisplay);
    });
}

void CDataView::ShowConeSlopeExcavationCheck()
{
    const char* const slopeHint[2] = {
        "输入锥坡A轴的边坡。单级边坡可只输入坡比的分母，如1.5表示1:1.5。多级边坡请参考示例或帮助。按右键由对话框输入。",
        "输入锥坡B轴的边坡。单级边坡可只输入坡比的分母，如1.5表示1:1.5。多级边坡请参考示例或帮助。按右键由对话框输入。",
    };
    std::vector<CGridColumn> columns = {
        GridColumn(whole_line_columns::kConeChecks[0].column, 75, "输入锥坡名称"),
        GridColumn(whole_line_columns::kConeChecks[1].column, 75, "输入锥坡顶点坐标X"),
        GridColumn(whole_line_columns::kConeChecks[2].column, 75, "输入锥坡顶点坐标Y"),
        GridColumn(whole_line_columns::kConeChecks[3].column, 75, "输入锥坡顶点高程H"),
        GridColumn(whole_line_columns::kConeChecks[4].column, 75, "输入锥坡A轴的方位角"),
        GridColumn(whole_line_columns::kConeChecks[5].column, 75, "输入锥坡B轴相对于A轴的夹角，顺时针方向为正，逆时针为负"),
        GridColumn(whole_line_columns::kConeChecks[6].column, 100, slopeHint[0]),
        GridColumn(whole_line_columns::kConeChecks[7].column, 100, slopeHint[1]),
        GridColumn(whole_line_columns::kConeChecks[8].column, 75, "选择B轴边坡模板是按哪个方向输入的。"),
        GridColumn(whole_line_columns::kConeChecks[9].column, 75, "实测坐标"),
    };
    // Vector entries 6 and 7 are the slopes of the A and B axes, grid columns 7 and 8. They take
    // the same choices and dialog, so one loop sets both.
    for (int k : {6, 7}) {
        // A bare 1.5 means 1:1.5. The last choice is a sample of a multi-stage slope: five parts
        // split by bars, with the two values of a part split by a semicolon.
        columns[k].choices = {"1", "1.5", "2", "1.5;-6|-3%;1|1.75;-6|-3%;1|2;-6"};
        columns[k].menu = {{ID_LINE_DATA_DIALOG, "由对话框输入"}};
    }
    columns[8].choices = {"垂直A轴", "沿B轴"};
    columns[9].menu = {{ID_INPUT_COORDINATES_DIALOG, "由对话框输入"}};
    AddGridColumns(m_List, columns);
    // Display goes through kConeChecks, and StoreConeSlopeExcavationCheck copies back through the
    // same table, so the columns above must keep its order.
    ShowRows(m_List, g_pPmZdView->m_arrZhpChqw, whole_line_columns::kConeChecks);
}

// Nothing is carried down here: repeated texts are shown in full and an empty cell is stored
// empty. A cone without a name, which the hint allows for one in the same group as the cone above,
// therefore keeps an empty name.
void CDataView::ShowConeSlopeStakeout()
{
    std::vector<CGridColumn> columns = {
        GridColumn(whole_line_columns::kConeStakeoutTexts[0].column, 75, "输入锥坡名称，如与上一锥属于同一组，可以不输"),
        GridColumn(whole_line_columns::kConeStakeoutTexts[1].column, 75, "输入锥坡位置。正向指坡脚在大里程方向，如桥头锥坡"),
        GridColumn(whole_line_columns::kConeStakeoutTexts[2].column, 75, "输入锥坡中心桩号，以实数表示，前加*号表示长链重复桩号的后一个桩号"),
        GridColumn(whole_line_columns::kConeStakeoutTexts[3].column, 75, "输入锥坡与道路中线形成的夹角"),
        GridColumn("路幅边距", 75, 4, "锥坡中心点到中线的垂直距离。斜交时不需换算为斜长。"),
        GridColumn("横向长度", 75, 4, "在垂直路线方向上锥坡坡脚到道路边线的距离。当采用斜长时以前加负号表示。"),
        GridColumn("纵向长度", 75, 3, "在沿路线方向上锥坡坡脚到中心点的距离。"),
        GridColumn("点间距", 75, 3, "锥坡放样点的间距。"),
        GridColumn("是否显示", 75, 20, "是否在成果中显示该锥坡"),
    };
    columns[1].choices = {"正向左侧", "正向右侧", "逆向左侧", "逆向右侧"};
    AddGridColumns(m_List, columns);

    const CArray<CPmZdView::CZhpFy>& cones = g_pPmZdView->m_arrZhpFy;
    m_List.SetRows(cones.GetSize(), [&](int r, CStringArray& texts) {
        const CPmZdView::CZhpFy& cone = cones[r];
        texts[1] = cone.m_strName;
        texts[2] = cone.m_strPosition;
        texts[3] = cone.m_strCenterStation;
        texts[4] = cone.m_strAngle;
        texts[5] = FormatDouble(cone.m_dEdgeOffset, -8);
        texts[6] = FormatDouble(cone.m_dTransLength, -8);
        texts[7] = FormatDouble(cone.m_dLongLength, -8);
        texts[8] = FormatDouble(cone.m_dPointSpacing, -8);
        texts[9] = cone.m_bShow ? "是" : "否";
    });
}

// Cells are found by column number, not by the order of the assignments: the edge lines come from
// column 11 before the lengths from 5 and 6. No value is refused, so the result is 1 throughout.
int CDataView::StoreCulvertBodies()
{
    CArray<CQhBody>& bodies = g_pPmZdView->m_QhData.m_arrBody;
    const int n = SizeToDataRows(bodies, m_List);
    // Declared outside the loop because it keeps the last text read. Rows have to be read from the
    // top down for an empty cell to get the text above it.
    CarriedColumn display = DisplayPoints(13);
    for (int r = 0; r < n; ++r) {
        CQhBody& body = bodies[r];
        body.m_strCenterStation = m_List.GetCellText(r, 1);
        body.m_strCenterOffset = m_List.GetCellText(r, 2);
        // Cutting blanks and line ends around the offset leaves a star or sign as its first
        // character.
        body.m_strCenterOffset.Trim(" \t\r\n");
        body.m_strAngle = m_List.GetCellText(r, 3);
        body.m_strWidth = m_List.GetCellText(r, 4);
        body.m_strEdgeLines = m_List.GetCellText(r, 11);
        body.m_strLeftLength = m_List.GetCellText(r, 5);
        body.m_strRightLength = m_List.GetCellText(r, 6);
        body.m_strRemark = m_List.GetCellText(r, 12);
        body.m_strOpeningDirection = m_List.GetCellText(r, 7);
        body.m_strLeftElevation = m_List.GetCellText(r, 8);
        body.m_strRightElevation = m_List.GetCellText(r, 9);
        body.m_strStructureForm = m_List.GetCellText(r, 10);
        body.m_strDisplay = display.Read(m_List, r);
    }
    return 1;
}

// Works in two passes, checking and then storing, so a refusal returns 0 with the stored walls and
// their number unchanged. For a row count of 4 the check runs over rows 0 to 2, without the grid's
// last row.
int CDataView::StoreCulvertWingWalls()
{
    // The slope and the widths are typed in drop-downs, which take any text, and kept as numbers:
    // a text that is no number is refused with its row before anything is stored.
    for (int r = 0; r + 1 < m_List.GetRowCount(); ++r) {
        for (const int col : {8, 9, 10, 11}) {
            double value = 0.0;
            // An empty fault text means the number was read. The value itself is dropped, and the
            // second pass reads the cell again through CellNumber. The first fault ends the check,
            // so one message appears per attempt.
            if (const CString fault = ReadTextNumber(m_List.GetCellText(r, col), value); !fault.IsEmpty()) {
                AfxMessageBox(RowFaultHead("八字墙数据", r + 1, CString(), CString()) + fault, MB_OK);
                return 0;
            }
        }
    }
    // Sizing changes the stored list, so it must not move above the check.
    CArray<CQhBzq>& walls = g_pPmZdView->m_QhData.m_arrBzq;
    const int n = SizeToDataRows(walls, m_List);
    // The station is given no fallback text, while the display falls back to 全部. With stations
    // 1500, empty, empty, the three walls are stored with 1500.
    CarriedColumn station(1);
    CarriedColumn display = DisplayPoints(14);
    for (int r = 0; r < n; ++r) {
        CQhBzq& wall = walls[r];
        wall.m_strCenterStation = station.Read(m_List, r);
        wall.m_strWingWallPosition = m_List.GetCellText(r, 2);
        wall.m_strFlareAngle = m_List.GetCellText(r, 3);
        wall.m_strWingWallLength = m_List.GetCellText(r, 4);
        wall.m_strOpeningHeightDiff = m_List.GetCellText(r, 5);
        wall.m_dRearWallHeight = CellNumber(m_List, r, 6);
        wall.m_dFrontWallHeight = CellNumber(m_List, r, 7);
        wall.m_dWallBackSlope = CellNumber(m_List, r, 8);
        wall.m_dWallTopWidth = CellNumber(m_List, r, 9);
        wall.m_dFoundationThickness = CellNumber(m_List, r, 12);
        wall.m_dFrontApronWidth = CellNumber(m_List, r, 10);
        wall.m_dBackApronWidth = CellNumber(m_List, r, 11);
        wall.m_strFlowGrade = m_List.GetCellText(r, 13);
        wall.m_strDisplay = display.Read(m_List, r);
    }
    return 1;
}

// The station is carried, so a cone can leave it out below another of the same body. The height is
// column 3, although it is read after the axis lengths.
int CDataView::StoreCulvertConeSlopes()
{
    CArray<CQhZhp>& cones = g_pPmZdView->m_QhData.m_arrZhp;
    const int n = SizeToDataRows(cones, m_List);
    CarriedColumn station(1);
    for (int r = 0; r < n; ++r) {
        CQhZhp& cone = cones[r];
        cone.m_strCenterStation = station.Read(m_List, r);
        cone.m_strConePosition = m_List.GetCellText(r, 2);
        cone.m_strLongAxisLength = m_List.GetCellText(r, 4);
        cone.m_strTransAxisLength = m_List.GetCellText(r, 5);
        cone.m_strConeHeight = m_List.GetCellText(r, 3);
        cone.m_strPointSpacing = m_List.GetCellText(r, 6);
    }
    return 1;
}

// Offset, mode, elevation and cross slope go in as typed, stars and letters included; the display
// is the one cell that is replaced when empty.
int CDataView::StoreQuadStructureStakeout()
{
    CArray<CPmZdView::CSbxJgw>& structures = g_pPmZdView->m_arrSbxJgw;
    const int n = SizeToDataRows(structures, m_List);
    CarriedColumn display = DisplayPoints(12);
    for (int r = 0; r < n; ++r) {
        CPmZdView::CSbxJgw& structure = structures[r];
        structure.m_strStation = m_List.GetCellText(r, 1);
        structure.m_strAngle = m_List.GetCellText(r, 2);
        structure.m_strOffset = m_List.GetCellText(r, 3);
        structure.m_strFront = m_List.GetCellText(r, 4);
        structure.m_strBack = m_List.GetCellText(r, 5);
        structure.m_strLeft = m_List.GetCellText(r, 6);
        structure.m_strRight = m_List.GetCellText(r, 7);
        structure.m_strRemark = m_List.GetCellText(r, 11);
        structure.m_strMode = m_List.GetCellText(r, 8);
        structure.m_strCenterElevation = m_List.GetCellText(r, 9);
        structure.m_strCrossSlope = m_List.GetCellText(r, 10);
        structure.m_strDisplay = display.Read(m_List, r);
    }
    return 1;
}

// The columns run name, station, angles with distances, shown flag, so the station is column 2
// although it is stored first.
int CDataView::StoreStructureCoordinates()
{
    CArray<CPmZdView::CJgwZb>& outlines = g_pPmZdView->m_arrJgwZb;
    const int n = SizeToDataRows(outlines, m_List);
    for (int r = 0; r < n; ++r) {
        CPmZdView::CJgwZb& outline = outlines[r];
        outline.m_strStation = m_List.GetCellText(r, 2);
        // Typed with a Chinese input method the separators and the minus come full-width.
        outline.m_strAnglesDistances = m_List.GetCellText(r, 3);
        // Both replacements work on the stored text after the assignment: 90；－5 becomes 90;-5,
        // while the grid cell keeps what was typed.
        outline.m_strAnglesDistances.Replace("；", ";");
        outline.m_strAnglesDistances.Replace("－", "-");
        outline.m_strName = m_List.GetCellText(r, 1);
        outline.m_bShow = ShownFlag(m_List, r, 4);
    }
    return 1;
}

// Columns 5 to 8 are parsed into numbers, which ShowConeSlopeStakeout formats again. A minus in
// column 6 marks a slant length, so the sign has to be kept.
int CDataView::StoreConeSlopeStakeout()
{
    CArray<CPmZdView::CZhpFy>& cones = g_pPmZdView->m_arrZhpFy;
    const int n = SizeToDataRows(cones, m_List);
    for (int r = 0; r < n; ++r) {
        CPmZdView::CZhpFy& cone = cones[r];
        cone.m_strName = m_List.GetCellText(r, 1);
        cone.m_strCenterStation = m_List.GetCellText(r, 3);
        cone.m_strPosition = m_List.GetCellText(r, 2);
        cone.m_strAngle = m_List.GetCellText(r, 4);
        cone.m_bShow = ShownFlag(m_List, r, 9);
        cone.m_dEdgeOffset = CellNumber(m_List, r, 5);
        cone.m_dTransLength = CellNumber(m_List, r, 6);
        cone.m_dLongLength = CellNumber(m_List, r, 7);
        cone.m_dPointSpacing = CellNumber(m_List, r, 8);
    }
    return 1;
}

// The field order comes from kConeChecks, as on display. There is no check of the numbers here, so
// the result is 1 in any case.
int CDataView::StoreConeSlopeExcavationCheck()
{
    CopyRows(g_pPmZdView->m_arrZhpChqw, m_List, whole_line_columns::kConeChecks);
    return 1;
}
