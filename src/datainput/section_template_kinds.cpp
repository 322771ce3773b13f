// The cross-section template library and the fourteen tables that give each stretch of a side
// its slope, ditch or cut-off ditch: line cells offer the library's templates of the table's
// kind by their bracketed names.

#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "crosssection/input_columns.h"
#include "datainput/data_view.h"
#include "datainput/grid_layout.h"
#include "datainput/section_layout.h"
#include "geometry/number_text.h"

#include <algorithm>
#include <iterator>

namespace {

const char* const kDitchDesignHint =
    "水沟设计线。输入格式：“坡度;高差(或平距)|坡度;高差(或平距)”。可以直接选择已定义的默认模板，按右键由对话框输入，可从CAD导入。";
const char* const kDitchLiningHint =
    "水沟砌护线。输入格式：“坡度;高差(或平距)|坡度;高差(或平距)”。可以直接选择已定义的默认模板，按右键由对话框输入，可从CAD导入。";
const char* const kStretchStationHint =
    "输入或直接选择桩号，表示从该桩起至下一行桩号（无则至终点)止的路段使用本模板。";

constexpr const auto& kTemplateLibraryColumns = cross_section_columns::kTemplateLibrary;
constexpr const auto& kTemplateStretchColumns = cross_section_columns::kTemplateStretches;

// Matched by content against the data kind in ShowSlopeDitchTemplates. A key listed here gets the
// slope layout with its transition column, and one that is left out gets the ditch layout, so a
// new slope table has to be added here too.
const char* const kSlopeTemplateKeys[] = {"HDM_LTBP",   "HDM_RTBP",   "HDM_LWBP",   "HDM_RWBP",
                                          "HDM_LGWTBP", "HDM_RGWTBP", "HDM_LGWWBP", "HDM_RGWWBP"};

// Choices start empty: callers that offer templates set them on the returned column, and lining
// columns keep none. The menu text varies because some tables also mention CAD import.
CGridColumn LineColumn(const CInputColumn& column, const char* hint, const char* menuText)
{
    return SectionColumn(column, 300, hint, {}, {{CDataView::ID_LINE_DATA_DIALOG, menuText}});
}

// The bracketed names of the library templates of the key's kind.
std::vector<CString> TemplateChoices(const CString& key)
{
    // The names are copied when the grid is laid out, so a template added to the library later is
    // offered after the next layout.
    CStringArray names;
    g_pHdm->ListTemplatesForTable(key, names);
    return std::vector<CString>(names.begin(), names.end());
}

} // namespace

// The columns stand in the order of kTemplateLibrary, and ShowRows gets that same table for the
// cells. Reordering them here alone would put texts under the wrong headings.
void CDataView::ShowTemplateLibrary()
{
    AddGridColumns(m_List, {
        SectionColumn(kTemplateLibraryColumns[0].column, 90, "输入模板名称，不可重复"),
        SectionColumn(kTemplateLibraryColumns[1].column, 90, "选择模板类型", {"填方边坡", "挖方边坡", "边沟", "排水沟", "截水沟", "沟外填边坡", "沟外挖边坡"}),
        LineColumn(kTemplateLibraryColumns[2].column, kDitchDesignHint, "由对话框输入或从CAD导入"),
        LineColumn(kTemplateLibraryColumns[3].column, kDitchLiningHint, "由对话框输入或从CAD导入"),
    });
    ShowRows(m_List, g_pHdm->m_arMbLib, kTemplateLibraryColumns);
}

void CDataView::ShowSlopeDitchTemplates()
{
    const CString key = m_strDataType;
    const std::vector<CString> stations = SectionGroundLineStations();
    // Find gives -1 when the text is absent. Intercepting ditches branch off and return early
    // because their rows are another record type, with an end station of their own where the other
    // tables run on to the next row's station.
    if (key.Find("JSG") >= 0) {
        const CString endHint = "输入或直接选择截水沟终点桩号，以实数表示，如1500.208表示K1+500.208。前加*号表示长链重复桩号的后一个桩号";
        const auto& ditches = cross_section_columns::kInterceptingDitches;
        CGridColumn design = LineColumn(ditches[2].column, kDitchDesignHint, "由对话框输入或从CAD导入");
        design.choices = TemplateChoices(key);
        AddGridColumns(m_List, {
            SectionColumn(ditches[0].column, 90, "输入或直接选择截水沟起点桩号，以实数表示，如1500.208表示K1+500.208。前加*号表示长链重复桩号的后一个桩号", stations),
            SectionColumn(ditches[1].column, 90, endHint, stations),
            SectionColumn("坡口距离", 90, 8, "截水沟距坡口距离"),
            design,
            LineColumn(ditches[3].column, kDitchLiningHint, "由对话框输入或从CAD导入"),
        });
        // HDM_LJSG takes list 0 and any other key containing JSG takes list 1. Texts are numbered
        // from 1 in the order of the columns above, so text 3 is the distance.
        const CArray<CHdm::CMbJsg>& rows = g_pHdm->m_arJsg[key == "HDM_LJSG" ? 0 : 1];
        m_List.SetRows(rows.GetSize(), [&](int r, CStringArray& texts) {
            texts[1] = rows[r].m_strStation;
            texts[2] = rows[r].m_strEndStation;
            texts[3] = FormatDouble(rows[r].m_dSlopeTopDistance, -8);
            texts[4] = rows[r].m_strDesignLine;
            texts[5] = rows[r].m_strLiningLine;
        });
        return;
    }

    const bool slope = std::find(std::begin(kSlopeTemplateKeys), std::end(kSlopeTemplateKeys), key) !=
                       std::end(kSlopeTemplateKeys);
    if (slope) {
        CGridColumn data = LineColumn({"数据", kTemplateStretchColumns[1].column.type},
                                      "输入格式：“坡度;高差(或平距)|坡度;高差(或平距)”。可以直接选择已定义的默认模板。按右键由对话框输入。",
                                      "由对话框输入");
        data.choices = TemplateChoices(key);
        AddGridColumns(m_List, {
            SectionColumn(kTemplateStretchColumns[0].column, 80, kStretchStationHint, stations),
            SectionColumn("渐变", 70, 21, "边坡是否渐变。渐变表示从本桩到下一行桩号之间边坡是变化的。不渐变则从该桩起至下一行桩号止的路段都使用本模板。"),
            data,
        });
    } else {
        CGridColumn design = LineColumn(kTemplateStretchColumns[1].column, kDitchDesignHint, "由对话框输入");
        design.choices = TemplateChoices(key);
        AddGridColumns(m_List, {
            SectionColumn(kTemplateStretchColumns[0].column, 90, kStretchStationHint, stations),
            design,
            LineColumn(kTemplateStretchColumns[2].column, kDitchLiningHint, "由对话框输入"),
        });
    }
    // A key without a table gives a negative index. The row count is then 0, so the callback,
    // which indexes m_arMb with it, has no row to run for and the grid shows headings alone.
    const int table = CHdm::TemplateTableIndex(key);
    const int n = table >= 0 ? g_pHdm->m_arMb[table].GetSize() : 0;
    m_List.SetRows(n, [&](int r, CStringArray& texts) {
        const CHdm::CMbData& row = g_pHdm->m_arMb[table][r];
        texts[1] = row.m_strStation;
        // Texts 2 and 3 must follow the layout chosen above: for a slope the transition and then
        // the line, for a ditch the design line and then the lining.
        if (slope) {
            texts[2] = row.m_bTransition ? "是" : "否";
            texts[3] = row.m_strDesignLine;
        } else {
            texts[2] = row.m_strDesignLine;
            texts[3] = row.m_strLiningLine;
        }
    });
}
