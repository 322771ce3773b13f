// Cross-section tables that hold values along stretches of the line: face walls and where they
// stand, over-fill widths, drain-ditch bottom levels, riro-trough depths per plate, topsoil
// stripping, soil and rock classes and land-take widening. Numbers show up to eight decimals.

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "crosssection/input_columns.h"
#include "datainput/data_view.h"
#include "datainput/grid_layout.h"
#include "datainput/section_layout.h"
#include "geometry/number_text.h"

namespace {

// The first row must have a start; a later empty one means the end of the row before. With 1000 to
// 1200 in row one, an empty start in row two stands for 1200. The layouts here show the stored
// text unchanged and do not fill that value in.
const char* const kStretchStartHint =
    "输入该段起点桩号，以实数表示，如1500.208表示K1+500.208。前加*号表示长链重复桩号的后一个桩号。"
    "首行必须输入，其它行如不输则默认等于前一行数据的终点桩号。";
// Unlike the start, the end has no default to fall back on.
const char* const kStretchEndHint =
    "输入该段终点桩号，以实数表示，如1500.208表示K1+500.208。前加*号表示长链重复桩号的后一个桩号。";

// Serves both sides. The side word goes into the heading and the tooltip only, so the caller has
// to pass the rows of that same side.
void ShowOverfillWidths(CListEx& grid, const char* side, const CArray<CHdm::CChaoTian>& rows)
{
    AddGridColumns(grid, {
        SectionColumn("中桩桩号", 90, 9, "输入分段中桩桩号，以实数表示，如1500.208表示K1+500.208。前加*号表示长链重复桩号的后一个桩号。", SectionGroundLineStations()),
        SectionColumn(CString(side) + "超填宽度", 100, 3, "输入该段" + CString(side) + "超填宽度。"),
    });
    // The texts are indexed by grid column, so the data begins at 1 and column 0 is left alone.
    grid.SetRows(rows.GetSize(), [&](int r, CStringArray& texts) {
        texts[1] = rows[r].m_strStation;
        texts[2] = FormatDouble(rows[r].m_dWidth, -8);
    });
}

void ShowDitchLevels(CListEx& grid, const CArray<CHdm::CPsgLp>& rows)
{
    // Fetched once and given to both station columns, so start and end offer the same list.
    const std::vector<CString> stations = SectionGroundLineStations();
    AddGridColumns(grid, {
        SectionColumn("起点桩号", 100, 9, kStretchStartHint, stations),
        SectionColumn("终点桩号", 100, 9, kStretchEndHint, stations),
        SectionColumn("起点高程", 100, 4, "输入该段起点处沟底高程。"),
        SectionColumn("终点高程", 100, 4, "输入该段终点处沟底高程。"),
    });
    grid.SetRows(rows.GetSize(), [&](int r, CStringArray& texts) {
        texts[1] = rows[r].m_strStartStation;
        texts[2] = rows[r].m_strEndStation;
        texts[3] = FormatDouble(rows[r].m_dStartElev, -8);
        texts[4] = FormatDouble(rows[r].m_dEndElev, -8);
    });
}

// The plates of a side of the standard cross-section, from the centre line outward; none without
// a whole-line design.
const CArray<CPmZdView::CBzhHdm::CBk>& StandardPlates(bool left)
{
    // The function returns a reference, so the empty case needs an object that outlives the call;
    // a local one would leave the caller with a dangling reference.
    static const CArray<CPmZdView::CBzhHdm::CBk> kNone;
    if (!g_pPmZdView)
        return kNone;
    return left ? g_pPmZdView->m_BzhHdm.m_arrLeft : g_pPmZdView->m_BzhHdm.m_arrRight;
}

} // namespace

void CDataView::ShowFaceWallLibrary()
{
    // Joins a heading and its tooltip to the record member shown under it. Columns and cells are
    // both produced by walking the one table of these, so they cannot get out of step.
    struct Size {
        const char* heading;
        const char* hint;
        double CHdm::CHmqMb::*value;
    };
    // The order of the entries is the order of the columns from 3 on: the wall height is in column
    // 3, the base depth in 4, and the last of the seven in 9. A new size needs one line here, but
    // whatever stores the grid has to follow the same order.
    static const Size kSizes[] = {
        {"墙高", "输入该护面墙的墙身高度。按右键由对话框输入。", &CHdm::CHmqMb::m_dHeight},
        {"基础埋深", "输入该护面墙的基础埋深。按右键由对话框输入。", &CHdm::CHmqMb::m_dBaseDepth},
        {"基础底坡", "输入该护面墙的基础底坡度。输入1:m中的m值。按右键由对话框输入。", &CHdm::CHmqMb::m_dBaseSlope},
        {"墙顶宽", "输入该护面墙的墙顶宽度。按右键由对话框输入。", &CHdm::CHmqMb::m_dTopWidth},
        {"基础底宽", "输入该护面墙的墙底宽度。变高方式为“等厚”时不需输入。按右键由对话框输入。", &CHdm::CHmqMb::m_dBaseWidth},
        {"耳墙间距", "如护面墙需设置耳墙，请输入其间距，不输或输0表示不设。按右键由对话框输入。", &CHdm::CHmqMb::m_dEarSpacing},
        {"耳墙底宽", "如护面墙需设置耳墙，请输入耳墙底宽。按右键由对话框输入。", &CHdm::CHmqMb::m_dEarBaseWidth},
    };
    // One command shared by every column except the wall name.
    const std::pair<int, CString> dialog{ID_FACE_WALL_DIALOG, "由对话框输入"};
    std::vector<CGridColumn> columns = {
        SectionColumn("护面墙名称", 100, 8, "输入该护面墙的名称。"),
        SectionColumn("变高方式", 75, 10, "选择该护面墙的高度变化方式。按右键由对话框输入。", {"顶宽不变", "底宽不变", "等厚"}, {dialog}),
    };
    for (const Size& size : kSizes)
        columns.push_back(SectionColumn(size.heading, 75, 3, size.hint, {}, {dialog}));
    AddGridColumns(m_List, columns);

    const CArray<CHdm::CHmqMb>& walls = g_pHdm->m_arHmqMb;
    m_List.SetRows(walls.GetSize(), [&](int r, CStringArray& texts) {
        texts[1] = walls[r].m_strName;
        texts[2] = walls[r].m_strHeightMode;
        // Name and height mode take columns 1 and 2, so the sizes start at 3.
        int col = 3;
        for (const Size& size : kSizes)
            texts[col++] = FormatDouble(walls[r].*size.value, -8);
    });
}

void CDataView::ShowFaceWallSegments()
{
    // The names are offered as choices, but a cell may also list walls by slope level, split by
    // semicolons. "A;B;-" puts A on the first level, B on the second, and B again on the third and
    // all above it.
    std::vector<CString> names;
    for (const CHdm::CHmqMb& wall : g_pHdm->m_arHmqMb)
        names.push_back(wall.m_strName);
    AddGridColumns(m_List, {
        SectionColumn(cross_section_columns::kFaceWallStretches[0].column, 75, "输入该段护面墙的起点桩号。以实数表示，如1500.208表示K1+500.208。前加*号表示长链重复桩号的后一个桩号"),
        SectionColumn(cross_section_columns::kFaceWallStretches[1].column, 75, "输入该段护面墙的终点桩号。以实数表示，如1500.208表示K1+500.208。前加*号表示长链重复桩号的后一个桩号"),
        SectionColumn(cross_section_columns::kFaceWallStretches[2].column, 300, "从护面墙库中选择或输入护面墙。设置多级护墙时，可用分号分隔，多级边坡使用相同的防护，"
                 "可用“-”号省略重复的输入。如“A;B;-”表示第一级边坡使用护面墙A，第二级使用B，第三级及以上与第二级相同使用B", names),
    });
    // One method shows both tables: the type "HDM_LHMQSET" picks list 0 and any other type picks
    // list 1.
    ShowRows(m_List, g_pHdm->m_arHmqSet[m_strDataType == "HDM_LHMQSET" ? 0 : 1], cross_section_columns::kFaceWallStretches);
}

void CDataView::ShowLeftOverfillWidths()
{
    // Index 0 is the left side and 1 the right, in the over-fill lists as in the ditch lists
    // below; the side word has to agree with the index.
    ShowOverfillWidths(m_List, "左", g_pHdm->m_arChaoTian[0]);
}

void CDataView::ShowRightOverfillWidths()
{
    ShowOverfillWidths(m_List, "右", g_pHdm->m_arChaoTian[1]);
}

void CDataView::ShowLeftDitchLevels()
{
    ShowDitchLevels(m_List, g_pHdm->m_arPsgLp[0]);
}

void CDataView::ShowRightDitchLevels()
{
    ShowDitchLevels(m_List, g_pHdm->m_arPsgLp[1]);
}

// The columns depend on the standard cross-section: one for the station, then one for each plate.
// With no whole-line view both plate lists are empty and only the station column is left.
void CDataView::ShowTroughDepth()
{
    const CArray<CPmZdView::CBzhHdm::CBk>& left = StandardPlates(true);
    const CArray<CPmZdView::CBzhHdm::CBk>& right = StandardPlates(false);
    const int n = left.GetSize();
    const int m = right.GetSize();
    std::vector<CGridColumn> columns = {
        SectionColumn("桩号", 75, 9, "输入该段起点桩号，表示从该桩到下一行桩号（无则到终点）适用本行的路槽深度。"
                 "桩号以实数表示，如1500.208表示K1+500.208。前加*号表示长链重复桩号的后一个桩号。", SectionGroundLineStations()),
    };
    // Across the section from the left edge to the right edge.
    auto addPlate = [&](const CPmZdView::CBzhHdm::CBk& plate) {
        columns.push_back(SectionColumn(plate.m_strName, 75, 4, "输入该段" + plate.m_strName + "的路槽深度。"));
    };
    // The plate lists run outward from the centre line, so the left one is walked backwards. With
    // two plates a side, columns 2 to 5 are left[1], left[0], right[0], right[1].
    for (int p = n - 1; p >= 0; --p)
        addPlate(left[p]);
    for (int p = 0; p < m; ++p)
        addPlate(right[p]);
    AddGridColumns(m_List, columns);

    // The depth lists follow the plates of the moment: surplus depths go, new plates get 0.
    CArray<CHdm::CLcShd>& rows = g_pHdm->m_arLcShd;
    // Showing this table changes the records, which is why the rows are not const. The resizing
    // has to come before the loops below, as they index the depths up to n - 1 and m - 1. The
    // callback refers to n and m, which are locals, so it is good only during this call.
    m_List.SetRows(rows.GetSize(), [&](int r, CStringArray& texts) {
        CHdm::CLcShd& row = rows[r];
        row.m_arDepthL.SetSize(n);
        row.m_arDepthR.SetSize(m);
        texts[1] = row.m_strStation;
        // Depths start after the station column and repeat the plate order of the headings;
        // changing one pair of loops without the other would show depths under the wrong plate.
        int col = 2;
        for (int p = n - 1; p >= 0; --p)
            texts[col++] = FormatDouble(row.m_arDepthL[p], -8);
        for (int p = 0; p < m; ++p)
            texts[col++] = FormatDouble(row.m_arDepthR[p], -8);
    });
}

void CDataView::ShowTopsoilStripping()
{
    const std::vector<CString> stations = SectionGroundLineStations();
    const char* const kEndPositions[] = {"坡口坡脚", "排水沟外", "占地界", "坡口坡脚+1", "排水沟外+1", "占地界+1", "30"};
    std::vector<CString> starts[2], ends[2];
    // Side 0 is left and 1 is right. With plates A and B, the start choices are 0, A, B, and the
    // end choices are A, B and then the fixed positions.
    for (int s = 0; s < 2; ++s) {
        starts[s].push_back("0");
        for (const CPmZdView::CBzhHdm::CBk& plate : StandardPlates(s == 0)) {
            starts[s].push_back(plate.m_strName);
            ends[s].push_back(plate.m_strName);
        }
        // The fixed end positions follow the plates. The entries with "+1" show how an extra width
        // is added to a position, and "30" shows a plain distance from the centre line.
        ends[s].insert(ends[s].end(), std::begin(kEndPositions), std::end(kEndPositions));
    }
    std::vector<CGridColumn> columns = {
        SectionColumn("起点桩号", 75, 9, kStretchStartHint, stations),
        SectionColumn("终点桩号", 75, 9, kStretchEndHint, stations),
        SectionColumn("厚度", 75, 4, "输入该段清除表土的厚度。"),
    };
    // Adds the left start and end as columns 4 and 5, then the right pair as 6 and 7. Each column
    // offers the plates of its own side.
    for (int s = 0; s < 2; ++s) {
        const CString side = s == 0 ? "左" : "右";
        columns.push_back(SectionColumn(side + "宽度起点", 75, 9, "中线" + side + "侧多少米以外开始清表。可以选择板块名称,并可以板块名称上加一个数字，如“" +
                                   side + "行车道+1”，不输默认为0", starts[s]));
        columns.push_back(SectionColumn(side + "宽度终点", 75, 9, "中线" + side + "侧清表到哪个位置止。可以选择位置并可加上一个附加宽度,也可直接输入至中桩的偏距，不输默认为坡口坡脚", ends[s]));
    }
    AddGridColumns(m_List, columns);

    const CArray<CHdm::CQchBt>& rows = g_pHdm->m_arQchBt;
    m_List.SetRows(rows.GetSize(), [&](int r, CStringArray& texts) {
        const CHdm::CQchBt& row = rows[r];
        // Follows the column order above. Only the thickness is a number and needs formatting; the
        // limits are texts, since they can hold a plate name with an added distance.
        const CString cells[] = {row.m_strStartStation, row.m_strEndStation, FormatDouble(row.m_dThickness, -8),
                                 row.m_strClearStartL,  row.m_strClearEndL,  row.m_strClearStartR,
                                 row.m_strClearEndR};
        // The count 7 has to match both the cells array and the number of columns.
        for (int c = 0; c < 7; ++c)
            texts[c + 1] = cells[c];
    });
}

void CDataView::ShowSoilRockRatios()
{
    // A row has no end station: it holds from its station up to that of the next row, and the last
    // row holds to the end of the line.
    std::vector<CGridColumn> columns = {
        SectionColumn(cross_section_columns::kSoilRockRatios[0].column, 90, "输入土石分段中桩桩号，表示从该桩到下一行桩号（无则到终点）适用本行的土石分类比例。"
                 "以实数表示，如1500.208表示K1+500.208。前加*号表示长链重复桩号的后一个桩号。"),
    };
    const char* const kClasses[] = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ"};
    // The first three classes are soil and the last three rock, a split that changes only the
    // tooltip. Class k goes in column k + 2, so class Ⅳ, with k = 3, is in column 5.
    for (int k = 0; k < 6; ++k) {
        const CString material = k < 3 ? "土" : "石";
        columns.push_back(SectionColumn(CString(kClasses[k]) + "类(%)", 80, 3, "输入" + CString(kClasses[k]) + "类" + material + "所占比例，不输则为0"));
    }
    AddGridColumns(m_List, columns);

    const CArray<CHdm::CTshFlBl>& rows = g_pHdm->m_arTshFlBl;
    m_List.SetRows(rows.GetSize(), [&](int r, CStringArray& texts) {
        texts[1] = rows[r].m_strStation;
        for (int k = 0; k < 6; ++k)
            texts[k + 2] = FormatDouble(rows[r].m_dPercent[k], -8);
    });
}

void CDataView::ShowLandTakeWidening()
{
    std::vector<CGridColumn> columns = {
        SectionColumn(cross_section_columns::kLandTakeWidening[0].column, 90, "输入占地加宽分段中桩桩号，以实数表示，如1500.208表示K1+500.208。前加*号表示长链重复桩号的后一个桩号。"),
    };
    // The nested loops give left fill, left cut, right fill, right cut as columns 2 to 5. The
    // cells below are written out one by one in that order, so a change to the loops has to be
    // made there too.
    for (const char* side : {"左", "右"})
        for (const char* work : {"填", "挖"})
            columns.push_back(SectionColumn(CString(side) + work + "加宽", 90, 3, "输入该段" + CString(side) + "侧" + work + "方占地加宽。"));
    AddGridColumns(m_List, columns);

    // Fill before cut on each side, while the record keeps cut first.
    const CArray<CHdm::CZhdJk>& rows = g_pHdm->m_arZhdJk;
    m_List.SetRows(rows.GetSize(), [&](int r, CStringArray& texts) {
        texts[1] = rows[r].m_strStation;
        texts[2] = FormatDouble(rows[r].m_dFillWidenL, -8);
        texts[3] = FormatDouble(rows[r].m_dCutWidenL, -8);
        texts[4] = FormatDouble(rows[r].m_dFillWidenR, -8);
        texts[5] = FormatDouble(rows[r].m_dCutWidenR, -8);
    });
}
