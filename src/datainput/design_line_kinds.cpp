// Tables that override what the cross-section design makes of single stakes: design, trough,
// stripping and other lines typed per stake, and the areas, slope ends and land widths of
// sections corrected by hand.

#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "crosssection/input_columns.h"
#include "datainput/data_view.h"
#include "datainput/grid_layout.h"
#include "datainput/section_layout.h"

#include <iterator>

// Lays out m_List for two tables keyed by stake, one of typed design lines and one of corrected
// section values, then fills it from the rows kept in g_pHdm. Each method builds its columns from
// the same column table it passes to ShowRows, so the order in that table and in the grid must
// agree. StoreSectionDesignLines reads the first table back through kDesignLines, while
// FetchAutoDesignLines writes its cells by fixed column numbers.
void CDataView::ShowSectionDesignLines()
{
    const auto& kLines = cross_section_columns::kDesignLines;
    const CString slopes = "输入格式：“坡度;高度或宽度|坡度;高度或宽度”，按右键由对话框输入或获取自动戴帽数据。";
    const CString points = "输入格式：“平距;高程|平距;高程”，按右键由对话框输入或获取自动戴帽数据。";
    std::vector<CGridColumn> columns = {
        SectionColumn(kLines[0].column, 75, "输入或直接选择中桩桩号，以实数表示，如1500.208表示K1+500.208。前加*号表示长链重复桩号的后一个桩号，"
                 "该桩号必须已在“横断面地面线”数据中输入了地面线数据。", SectionGroundLineStations()),
    };
    for (int side = 0; side < 2; ++side) {
        const CString s = side ? "右" : "左";
        // Index 0 is the station, so the left side's three lines start at 1 and the right side's
        // at 4, leaving 7 for the other lines.
        const CKeptColumn<CHdm::CStrSjx>* lines = kLines + 1 + 3 * side;
        columns.push_back(SectionColumn(lines[0].column, 90, "输入" + s + "侧设计线。包括路面板块、边坡和水沟等模板，" + slopes));
        columns.push_back(SectionColumn(lines[1].column, 90, "输入" + s + "侧路槽线，不输则按板块生成。" + points));
        columns.back().defaultHint = "不输则按板块";
        columns.push_back(SectionColumn(lines[2].column, 90, "输入" + s + "侧清表线，不输则自动生成。" + points));
        columns.back().defaultHint = "不输则自动生成";
    }
    columns.push_back(SectionColumn(kLines[7].column, 90, "其他需要在图形中绘制的组件，如挡墙、砌护线，仅显示图形，不作为方量计算依据。"
                               "输入格式：“平距;高程|平距;高程”。"));
    for (int k = 0; k < static_cast<int>(columns.size()); ++k) {
        columns[k].menu = {{ID_DESIGN_LINE_DIALOG, "由对话框输入"}, {ID_FETCH_AUTO_CAP_DATA, "获取自动戴帽数据"}};
        // Indexes 1 and 4 are the left and right design lines, grid columns 2 and 5 in
        // FetchAutoDesignLines. The assignment above replaces the whole menu, so this entry must
        // follow it.
        if (k == 1 || k == 4)
            columns[k].menu.push_back({ID_FIT_CURRENT_DESIGN_LINES, "延伸/截断设计线"});
    }
    AddGridColumns(m_List, columns);
    // Both are run by the assist handler by their place in the menu.
    AddAssistCommand("获取戴帽数据", nullptr, 0, nullptr);
    AddAssistCommand("截断/延伸设计线", nullptr, 0, nullptr);

    ShowRows(m_List, g_pHdm->m_arEditSjx, cross_section_columns::kDesignLines);
}

void CDataView::ShowSectionEdits()
{
    const auto& kEdits = cross_section_columns::kModifiedSections;
    static const char* const kHints[] = {
        "输入需修改横断面面积的断面桩号，以实数表示，如1500.208表示K1+500.208。前加*号表示长链重复桩号的后一个桩号。",
        "输入该断面的填方面积。",
        "输入该断面的挖方面积。",
        "输入该断面左坡口或坡脚至中线的距离。",
        "输入该断面左坡口或坡脚的高程。",
        "输入该断面右坡口或坡脚至中线的距离。",
        "输入该断面右坡口或坡脚的高程。",
        "输入该断面左用地宽度。",
        "输入该断面右用地宽度。",
        "",
    };
    // Hints pair with columns by index; without this check, a column added without its hint would
    // make the loop read past kHints.
    static_assert(std::size(kHints) == std::size(kEdits));
    std::vector<CGridColumn> columns;
    for (size_t c = 0; c < std::size(kEdits); ++c)
        columns.push_back(SectionColumn(kEdits[c].column, 70, kHints[c]));
    columns[0].choices = SectionGroundLineStations();
    AddGridColumns(m_List, columns);

    ShowRows(m_List, g_pHdm->m_arXgHdm, kEdits);
}
