// The cross-section template library and the fourteen tables that give each stretch of a side
// its slope, ditch or cut-off ditch: line cells offer the library's templates of the table's
// kind by their bracketed names.

#include "app/process_objects.h"
#include "crosssection/hdm.h"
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

const char* const kSlopeTemplateKeys[] = {"HDM_LTBP",   "HDM_RTBP",   "HDM_LWBP",   "HDM_RWBP",
                                          "HDM_LGWTBP", "HDM_RGWTBP", "HDM_LGWWBP", "HDM_RGWWBP"};

CGridColumn LineColumn(const char* heading, const char* hint, const char* menuText)
{
    return SectionColumn(heading, 300, 11, hint, {}, {{CDataView::ID_LINE_DATA_DIALOG, menuText}});
}

// The bracketed names of the library templates of the key's kind.
std::vector<CString> TemplateChoices(const CString& key)
{
    CStringArray names;
    g_pHdm->ListTemplatesForTable(key, names);
    return std::vector<CString>(names.begin(), names.end());
}

} // namespace

void CDataView::ShowTemplateLibrary()
{
    AddGridColumns(m_List, {
        SectionColumn("模板名称", 90, 8, "输入模板名称，不可重复"),
        SectionColumn("模板类型", 90, 10, "选择模板类型", {"填方边坡", "挖方边坡", "边沟", "排水沟", "截水沟", "沟外填边坡", "沟外挖边坡"}),
        LineColumn("设计线", kDitchDesignHint, "由对话框输入或从CAD导入"),
        LineColumn("砌护线", kDitchLiningHint, "由对话框输入或从CAD导入"),
    });
    static CString CHdm::CMbData::*const kLibraryFields[] = {
        &CHdm::CMbData::m_strName, &CHdm::CMbData::m_strType,
        &CHdm::CMbData::m_strDesignLine, &CHdm::CMbData::m_strLiningLine,
    };
    ShowRows(m_List, g_pHdm->m_arMbLib, kLibraryFields);
}

void CDataView::ShowSlopeDitchTemplates()
{
    const CString key = m_strDataType;
    const std::vector<CString> stations = SectionGroundLineStations();
    if (key.Find("JSG") >= 0) {
        const CString endHint = "输入或直接选择截水沟终点桩号，以实数表示，如1500.208表示K1+500.208。前加*号表示长链重复桩号的后一个桩号";
        CGridColumn design = LineColumn("设计线", kDitchDesignHint, "由对话框输入或从CAD导入");
        design.choices = TemplateChoices(key);
        AddGridColumns(m_List, {
            SectionColumn("起点桩号", 90, 9, "输入或直接选择截水沟起点桩号，以实数表示，如1500.208表示K1+500.208。前加*号表示长链重复桩号的后一个桩号", stations),
            SectionColumn("终点桩号", 90, 9, endHint, stations),
            SectionColumn("坡口距离", 90, 8, "截水沟距坡口距离"),
            design,
            LineColumn("砌护线", kDitchLiningHint, "由对话框输入或从CAD导入"),
        });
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
        CGridColumn data = LineColumn("数据",
                                      "输入格式：“坡度;高差(或平距)|坡度;高差(或平距)”。可以直接选择已定义的默认模板。按右键由对话框输入。",
                                      "由对话框输入");
        data.choices = TemplateChoices(key);
        AddGridColumns(m_List, {
            SectionColumn("桩号", 80, 9, kStretchStationHint, stations),
            SectionColumn("渐变", 70, 21, "边坡是否渐变。渐变表示从本桩到下一行桩号之间边坡是变化的。不渐变则从该桩起至下一行桩号止的路段都使用本模板。"),
            data,
        });
    } else {
        CGridColumn design = LineColumn("设计线", kDitchDesignHint, "由对话框输入");
        design.choices = TemplateChoices(key);
        AddGridColumns(m_List, {
            SectionColumn("桩号", 90, 9, kStretchStationHint, stations),
            design,
            LineColumn("砌护线", kDitchLiningHint, "由对话框输入"),
        });
    }
    const int table = CHdm::TemplateTableIndex(key);
    const int n = table >= 0 ? g_pHdm->m_arMb[table].GetSize() : 0;
    m_List.SetRows(n, [&](int r, CStringArray& texts) {
        const CHdm::CMbData& row = g_pHdm->m_arMb[table][r];
        texts[1] = row.m_strStation;
        if (slope) {
            texts[2] = row.m_bTransition ? "是" : "否";
            texts[3] = row.m_strDesignLine;
        } else {
            texts[2] = row.m_strDesignLine;
            texts[3] = row.m_strLiningLine;
        }
    });
}
