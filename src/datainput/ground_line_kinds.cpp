// The ground lines of the cross-section stakes, one row per stake (each side's points as one
// text) or one row per point; the construction lines of staged construction in the same two
// forms; and the boundary of the grid earthwork.

#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "datainput/data_kind_table.h"
#include "datainput/data_view.h"
#include "datainput/grid_layout.h"
#include "datainput/ground_line_types.h"
#include "datainput/section_layout.h"
#include "datainput/section_row_fields.h"
#include "datainput/stakeout_columns.h"
#include "geometry/number_text.h"

#include <algorithm>
#include <cstring>

namespace {

const char* const kCentreStationHint =
    "输入或直接选择中桩桩号，以实数表示，如1500.208表示K1+500.208。前加*号表示长链重复桩号的后一个桩号。";
const char* const kCentreElevationHint = "输入中桩地面高程，不输则从“全线测设”的纵断面地面线数据中读取。";
const char* const kConstructionStationHint =
    "输入或直接选择中桩桩号，以实数表示，如1500.208表示K1+500.208。前加*号表示长链重复桩号的后一个桩号，"
    "该桩号必须已在“横断面地面线”中输入了数据。";
const char* const kConstructionElevationHint = "输入中桩处的施工高程";

// The fill/cut and old-riro columns of a ground line; the old riro by position or width, or by
// position only.
std::vector<CGridColumn> GroundLineTypeColumns(bool oldRiroByWidth)
{
    std::vector<CGridColumn> columns;
    for (const char* side : {"左", "右"})
        columns.push_back(SectionColumn(CString(side) + "填挖类型", 90, 10,
                                        "选择" + CString(side) + "侧填挖类型，不输入则自动判断。", {"自动", "填", "挖"}));
    for (const char* side : {"左", "右"}) {
        std::vector<CString> choices = {"0", "1", "2", "3", "4", "5"};
        if (oldRiroByWidth)
            choices.insert(choices.end(), {"-5", "-10"});
        columns.push_back(SectionColumn(CString(side) + (oldRiroByWidth ? "老路" : "老路序号"), 90, 9,
                                        "选择" + CString(side) + "侧老路边缘点在" + side +
                                            "侧地面线数据中的序号或输入宽度，如为宽度应前加负号。0表示无老路，相同数据可右键自动填充",
                                        choices));
        columns.back().defaultHint = "正为序号负为宽度";
    }
    return columns;
}

// The point columns of one row per point, left side then right side: X, Y and height by
// coordinates (offset type 2), else offset and height. The hints name what a point is: a ground
// point, or a measured point of a construction line; a construction line's right X and Y have
// none.
std::vector<CGridColumn> PointColumns(int offsetType, int heightType, const CString& point, bool rightPlaceHints)
{
    const CString height = heightType == 2 ? "高程" : "高差";
    const CString relation = heightType == 0   ? CString("相对中桩的高差")
                             : heightType == 1 ? "相对前一" + point + "的高差"
                                               : CString("的高程");
    const CString offsetRelation = offsetType == 0 ? CString("相对中桩的平距") : "相对前一" + point + "的平距";
    const bool coordinates = offsetType == 2;
    const CString rows = coordinates ? "多个" + point + "可以分行输入" : CString();
    std::vector<CGridColumn> columns;
    for (const char* side : {"左侧", "右侧"}) {
        const CString about = "输入" + CString(side) + point;
        const bool placeHints = CString(side) == "左侧" || rightPlaceHints;
        auto add = [&](const CString& heading, const CString& hint) {
            columns.push_back(SectionColumn(heading, 90, 4, hint));
        };
        if (coordinates) {
            add(CString(side) + "X", placeHints ? about + "的坐标X。" + rows : CString());
            add(CString(side) + "Y", placeHints ? about + "的坐标Y。" + rows : CString());
        } else {
            add(CString(side) + "平距", about + offsetRelation + "。");
        }
        add(CString(side) + height, about + relation + "。" + rows);
    }
    return columns;
}

// One row per point: a stake's first row holds its station, centre elevation and the first
// point of each side (and, for a ground line, the fill/cut and old-riro texts in the last four
// columns); its further points follow on rows of their own, columns 1, 2 and the last four
// empty; the blank row ends the table. The rows are made in one go and filled stake by stake,
// in the order they stand.
void ShowPointRows(CListEx& grid, const CArray<CHdm::CStrDmx>& stakes, int offsetType, bool groundLine)
{
    static CString CHdm::CStrDmx::*const kTypeFields[] = {
        &CHdm::CStrDmx::m_strFillCutL, &CHdm::CStrDmx::m_strFillCutR,
        &CHdm::CStrDmx::m_strOldRiroL, &CHdm::CStrDmx::m_strOldRiroR,
    };
    const int cells = offsetType == 2 ? 3 : 2;
    const int leftCol = 3;
    const int rightCol = leftCol + cells;
    const int typeCol = rightCol + cells;
    // The points of each side of every stake, and the rows the stake takes.
    std::vector<CStringArray> points(2 * static_cast<size_t>(stakes.GetSize()));
    int rows = 0;
    for (int s = 0; s < stakes.GetSize(); ++s) {
        SplitString(stakes[s].m_strGroundL, points[2 * s], '|');
        SplitString(stakes[s].m_strGroundR, points[2 * s + 1], '|');
        rows += std::max({1, points[2 * s].GetSize(), points[2 * s + 1].GetSize()});
    }
    CStringArray fields;
    auto showPoint = [&](CStringArray& texts, const CStringArray& side, int j, int firstCol) {
        if (j >= side.GetSize())
            return;
        SplitString(side[j], fields, ';');
        const int shown = std::min(fields.GetSize(), cells);
        for (int k = 0; k < shown; ++k)
            texts[firstCol + k] = fields[k];
    };
    int s = -1;
    int j = 0;   // the point of stake s that row r shows
    grid.SetRows(rows, [&](int, CStringArray& texts) {
        if (s < 0 || ++j >= std::max(points[2 * s].GetSize(), points[2 * s + 1].GetSize())) {
            ++s;
            j = 0;
            const CHdm::CStrDmx& stake = stakes[s];
            texts[1] = stake.m_strStation;
            texts[2] = stake.m_strCenterElev;
            if (groundLine)
                for (int k = 0; k < 4; ++k)
                    texts[typeCol + k] = stake.*kTypeFields[k];
        }
        showPoint(texts, points[2 * s], j, leftCol);
        showPoint(texts, points[2 * s + 1], j, rightCol);
    });
}

void AddCentreElevationCommand(CDataView& view)
{
    view.AddAssistCommand("获取中桩高程", g_pHdm, 0, &CHdm::GetCentreElevations);
}

} // namespace

void CDataView::ShowGroundLines()
{
    SetButtonTooltip(m_btnConvert, "将当前地面线格式转换为其他格式");
    std::vector<CGridColumn> columns(4);
    const auto& table = cross_section_columns::kGroundLines;
    columns[0] = SectionColumn(table[0].column, 90, kCentreStationHint, ProfileGroundLineStations());
    columns[1] = SectionColumn(table[1].column, 90, kCentreElevationHint);
    for (int s = 0; s < 2; ++s) {
        const CString side = s == 0 ? "左" : "右";
        columns[2 + s] = SectionColumn(table[2 + s].column, 150, "输入" + side + "侧地面线数据。", {}, {{ID_GROUND_LINE_DIALOG, "由对话框输入"}});
    }
    const std::vector<CGridColumn> types = GroundLineTypeColumns(true);
    columns.insert(columns.end(), types.begin(), types.end());
    AddGridColumns(m_List, columns);
    AddCentreElevationCommand(*this);
    ShowRows(m_List, g_pHdm->m_arDmx, cross_section_columns::kGroundLines);
}

void CDataView::ShowGroundLinePoints()
{
    const int offsetType = g_pHdm->m_nGroundOffsetType;
    std::vector<CGridColumn> columns(2);
    columns[0] = SectionColumn("中桩桩号", 90, 9, "输入或直接选择中桩桩号，以实数表示。一个桩号可以有多个地面点数据,"
                          "不输入桩号则表示本行的地面点数据与前一行属同一断面", ProfileGroundLineStations());
    columns[1] = SectionColumn("中桩高程", 90, 8, kCentreElevationHint);
    const std::vector<CGridColumn> points = PointColumns(offsetType, g_pHdm->m_nGroundHeightType, "地面点", true);
    const std::vector<CGridColumn> types = GroundLineTypeColumns(offsetType == 2);
    columns.insert(columns.end(), points.begin(), points.end());
    columns.insert(columns.end(), types.begin(), types.end());
    AddGridColumns(m_List, columns);
    ShowPointRows(m_List, g_pHdm->m_arDmx, offsetType, true);
}

namespace {

// Columns 1 and 2 of a construction line's tables, both forms.
std::vector<CGridColumn> ConstructionStakeColumns(const char* stationHeading, int width)
{
    const auto& table = cross_section_columns::kConstructionLines;
    return {SectionColumn(stationHeading, width, table[0].column.type, kConstructionStationHint, SectionGroundLineStations()),
            SectionColumn(table[1].column, width, kConstructionElevationHint)};
}

CHdm::CShgX* ConstructionLineAt(int n)
{
    return n >= 0 && n < g_pHdm->m_arShgX.GetSize() ? &g_pHdm->m_arShgX[n] : nullptr;
}

} // namespace

CGroundLineTypes GroundLineTypesOf(const CString& key)
{
    if (!g_pHdm)
        return {};
    if (key == "HDM_DMX")
        return {&g_pHdm->m_nGroundOffsetType, &g_pHdm->m_nGroundHeightType};
    // The set the construction-line table of the key shows.
    const CDataKindRow* kind = FindDataKind(key);
    if (!kind || std::strcmp(kind->key, "HDM_FQSHGX") != 0)
        return {};
    CHdm::CShgX* line = ConstructionLineAt(kind->NumberOf(key));
    if (!line)
        return {};
    return {&line->m_nOffsetType, &line->m_nHeightType};
}

void CDataView::ShowConstructionLinePoints(int n)
{
    std::vector<CGridColumn> columns = ConstructionStakeColumns("中桩桩号", 90);
    const CHdm::CShgX* line = ConstructionLineAt(n);
    // A number naming no line: the stake columns and the blank row.
    if (!line) {
        AddGridColumns(m_List, columns);
        SizeGridRows(m_List, 0);
        return;
    }
    const std::vector<CGridColumn> points = PointColumns(line->m_nOffsetType, line->m_nHeightType, "测量点", false);
    columns.insert(columns.end(), points.begin(), points.end());
    AddGridColumns(m_List, columns);
    ShowPointRows(m_List, line->m_arDmx, line->m_nOffsetType, false);
}

void CDataView::ShowConstructionLineTable(int n)
{
    SetButtonTooltip(m_btnConvert, "将当前施工线格式转换为其他格式");
    std::vector<CGridColumn> columns = ConstructionStakeColumns("桩号", 75);
    for (int s = 2; s < 4; ++s)
        columns.push_back(SectionColumn(cross_section_columns::kConstructionLines[s].column, 200, CString(), {},
                                        {{ID_CONSTRUCTION_LINE_DIALOG, "由对话框输入"}}));
    AddGridColumns(m_List, columns);
    AddCentreElevationCommand(*this);
    if (const CHdm::CShgX* line = ConstructionLineAt(n))
        ShowRows(m_List, line->m_arDmx, cross_section_columns::kConstructionLines);
    else
        SizeGridRows(m_List, 0);
}

void CDataView::ShowEarthworkBoundary()
{
    ExchangePointsWithWholeLineView();
    std::vector<CGridColumn> columns(3);
    const auto& table = cross_section_columns::kNameAndPlace;
    columns[0] = SectionColumn(table[0].column, 75);
    columns[1] = SectionColumn(table[1].column, 75, "输入土石方计算边界点的坐标X", {}, {{ID_PICK_POLYLINE_FROM_CAD, "从CAD导入"}});
    columns[2] = SectionColumn(table[2].column, 75, "输入土石方计算边界点的坐标Y", {}, {{ID_PICK_POLYLINE_FROM_CAD, "从CAD导入"}});
    AddGridColumns(m_List, columns);
    ShowRows(m_List, g_pHdm->m_arGridBoundary, cross_section_columns::kNameAndPlace);
}
