// The "计算" command of the data-input view, which every change of the current kind's rows ends
// with: the grid is stored, the kind's owner computes, draws or tables it, and a few kinds get
// computed values back into the grid, as grey hints of the cells left empty or as cell text.

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "crosssection/hdm.h"
#include "datainput/data_kind_table.h"
#include "datainput/data_view.h"
#include "datainput/plan_hints.h"
#include "geometry/number_text.h"
#include "graphics/draw_view.h"
#include "inspection/ui/jc_view.h"
#include "model/model_host.h"
#include "platform/user_interaction.h"
#include "platform/wait_cursor.h"
#include "setout/ui/dlfy_view.h"
#include "tunnel/sui_dao.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// A computed double at or below this has not been computed.
constexpr double kComputeUnset = -1e9;

// The comparison is strict: exactly -1e9 still counts as not computed, while an ordinary negative
// value such as -50.0 counts as set. A NaN compares false and so also reads as not computed.
bool IsSet(double value)
{
    return value > kComputeUnset;
}

// What a dispatch row's routine gets: the view, the key, the current row (-1 none), the grid's
// row count and the number a prefix key carries.
struct ComputeCall {
    CDataView& view;
    // Bound to the view's own m_strDataType, not to a copy: a routine that made the view change
    // its kind would see the key change while it is still running.
    const CString& key;
    // Read once in OnCompute, after the store and before the routine runs, so a routine may still
    // get -1 and has to test it before using it as an index.
    int row;
    // Counts the blank last row too: with rows = 5 the data rows are 0 to 3.
    int rows;
    // Stays 0 when the kind carries no number or has no row in the kinds table, so 0 alone does
    // not prove that a number was typed into the key.
    int n;
};

using ComputeStep = void (*)(const ComputeCall& call);

// Exact compares the whole key; Prefix compares only as many characters as the row's own text has,
// so the row PMZD_BRIDGE takes PMZD_BRIDGE3. The prefix rows below are the same kinds that carry a
// number in the kinds table, and the two tables have to stay in step for n to be filled.
enum class ComputeMatch { Exact, Prefix };

// A plain aggregate with a function pointer, so lambdas without captures can stand in the table. A
// row with a notBuilt text still has its routine run; the text is placed afterwards.
struct ComputeRow {
    const char* key;
    ComputeMatch match;
    ComputeStep run;
    // For a table that is not built, what the pane under the grid says in its place; on a rail
    // track the track's own name where it has one.
    const char* notBuilt = nullptr;
    // Looked at only when notBuilt is set as well: a track text alone would leave the row counted
    // as built.
    const char* notBuiltOnTrack = nullptr;
};

// Dereferences the global directly, so the line view must exist before a routine that calls this
// is run. The same holds for Sections and Tunnel with their own globals.
CPmZdView& Line()
{
    return *g_pPmZdView;
}

CHdm& Sections()
{
    return *g_pHdm;
}

CSuiDao& Tunnel()
{
    return *g_pSuiDao;
}

// A row of the grid's data rows (the blank row excluded).
bool IsDataRow(const ComputeCall& call)
{
    // With rows = 5, rows 0 to 3 pass and row 4, the blank one, does not. With one row or none
    // nothing passes, and neither does -1.
    return call.row >= 0 && call.row < call.rows - 1;
}

// Ground lines and construction lines that take several rows per section number the section in
// column 0 of its first row only: the section of a row is the number found upwards, -1 for none.
int SectionAboveRow(const CListEx& grid, int row)
{
    // Example: column 0 holds "3", "", "" in rows 0 to 2. From row 2 the walk passes two empty
    // cells, reads 3 in row 0 and returns index 2, since typed numbers start at 1 and sections at
    // 0.
    for (int r = row; r >= 0; --r) {
        const CString text = grid.GetCellText(r, 0);
        // A cell holding a single space counts as empty, otherwise the walk would stop there and
        // read a number from blank text.
        if (!text.IsEmpty() && text != " ")
            return ReadOwnInteger(text) - 1;
    }
    return -1;
}

// Storing, computing and drawing are separate steps here: the plan is drawn only after a
// successful computation, and DrawPlan may still put the drawing off when ComputeStored asked for
// that.
void ComputePlan(const ComputeCall& call)
{
    CPmZdView& line = Line();
    // The compute command runs only once the plan table's store has checked its rows.
    if (line.ComputeCheckedPlan())
        call.view.DrawPlan(call.row);
    // Hints are written whether or not the computation succeeded, and the grid is then asked to
    // repaint so that they show.
    WritePlanHints(call.view.m_List, line);
    call.view.m_List.update();
}

// The points' array index is used as the grid row, so the array must keep the order of the rows.
// The station goes into column 6 as a hint, not as cell text; a point without a computed station
// is skipped and its cell left alone.
void ComputeControlPoints(const ComputeCall& call)
{
    CPmZdView& line = Line();
    line.DrawControlPoints();
    for (int i = 0; i < line.m_arrKzd.GetSize(); ++i)
        if (IsSet(line.m_arrKzd[i].m_dStation))
            call.view.m_List.SetCellHint(i, 6, line.FormatStation(line.m_arrKzd[i].m_dStation, 1, -100));
}

// The fill and exposed heights of each row's walls from the library, where the row leaves them
// to the library.
void ComputeWallPlacement(const ComputeCall& call, int left)
{
    // Used for both sides: left = 1 reads m_arDqSet[0] and left = 0 reads m_arDqSet[1], so the
    // argument and the array index run opposite ways.
    CHdm& sections = Sections();
    // A failed check ends the work before the preview and the hints, so neither is made from
    // placements that did not pass.
    if (!sections.CheckWallPlacement(left))
        return;
    // The preview needs a current data row, but the hints below are written for every wall, even
    // when the cursor stands on the blank row.
    if (IsDataRow(call))
        sections.DrawWallPreview(call.row, left);
    CListEx& grid = call.view.m_List;
    const CArray<CHdm::CDqSet>& walls = sections.m_arDqSet[left ? 0 : 1];
    for (int i = 0; i < walls.GetSize(); ++i) {
        const CHdm::CDqSet& wall = walls[i];
        // In each pair the first text is what the row itself says and the second is what the
        // library wall gives. The order of the pairs is the order of the grid columns and cannot
        // be changed on its own.
        const std::pair<const CString*, const CString*> cells[] = {
            {&wall.m_strStartFillHeight, &wall.m_StartWall.m_strFillHeight},
            {&wall.m_strEndFillHeight, &wall.m_EndWall.m_strFillHeight},
            {&wall.m_strStartExposedHeight, &wall.m_StartWall.m_strExposedHeight},
            {&wall.m_strEndExposedHeight, &wall.m_EndWall.m_strExposedHeight},
        };
        // k = 0 to 3 lands in columns 5 to 8: start fill, end fill, start exposed, end exposed. A
        // height the row gives itself gets no library hint.
        for (int k = 0; k < 4; ++k)
            if (cells[k].first->IsEmpty())
                grid.SetCellHint(i, 5 + k, *cells[k].second);
    }
}

// Goes from the grid row to the section through m_arEditSjx, since a row of design lines need not
// belong to a section that can be drawn.
void DrawDesignLineSection(const ComputeCall& call)
{
    CHdm& sections = Sections();
    // The lines are generated only when the flag says they are not made yet; when generation fails
    // nothing is drawn and the earlier picture is left.
    if (!sections.m_bDesignLinesMade && !sections.GenerateDesignLines())
        return;
    // The array is tested, not the grid's row count, so the blank row and a row without an entry
    // both end here.
    if (call.row < 0 || call.row >= sections.m_arEditSjx.GetSize())
        return;
    // A negative section marks a row without a matching section. The view then says why in words,
    // counting rows from 1: row index 4 is named as row 5.
    const int s = sections.m_arEditSjx[call.row].m_nSection;
    if (s >= 0) {
        sections.CapSections(s, 0);
        sections.DrawSections(s);
    } else if (g_pDrawView) {
        g_pDrawView->SetNoDrawingText("第" + FormatInt(call.row + 1) +
                                      "行横断面没有在“横断面地面线”中输入地面线数据，或者位于桥梁隧道段内，"
                                      "或者不位于在项目设置中指定的计算区间内。");
    }
}

// Wing walls and cone slopes have no geometry to compute or draw: the drawing views say so rather
// than showing an empty table.
void ShowWingWallsKeptOnly(const ComputeCall&)
{
    model_host::ShowViews("PMZD_DATADRAW");
    // Either view may be absent, so each pointer is tested; those that exist get the same text.
    for (CDrawView* view : {g_pDrawView, g_pDrawView2})
        if (view)
            view->SetNoDrawingText(kWingWallsKeptOnly);
}

// The stage is the number at the end of the key. Splitting, fitting and showing the page depend on
// each other in that order, while the stations in column 6 are refreshed in any case, even after a
// split that failed.
void ComputeContinuousSections(const ComputeCall& call)
{
    CSuiDao& tunnel = Tunnel();
    const int stage = call.n;
    // The stage indexes fixed arrays below, and a key can end in a digit that names no stage, so
    // the range is tested first.
    if (stage < 0 || stage >= CSuiDao::StageCount)
        return;
    // A split already made for this stage is reused, and its fits are then not computed again.
    bool split = tunnel.m_bStageResult[stage][CSuiDao::StagePointsSplit] != 0;
    // The fits follow every new split, so that the fit tables show the sections split last.
    if (!split && tunnel.SplitContinuousSections(stage)) {
        tunnel.ComputeStageFits(stage);
        split = true;
    }
    if (split)
        tunnel.ShowContinuousSectionPage(stage);
    CPmZdView& line = Line();
    const CArray<CSuiDao::CSdLxClPt>& points = tunnel.m_arLxClPt[stage];
    // Limited by both the points and the data rows, so the blank row gets no text. With no grid
    // rows m is -1 and the loop does not run.
    const int m = std::min(points.GetSize(), call.rows - 1);
    // This writes real cell text, unlike the control points' hints. A point without a station gets
    // an empty text, so a station from an earlier computation does not stay in the cell.
    for (int i = 0; i < m; ++i)
        call.view.m_List.SetCellText(i, 6, IsSet(points[i].m_dStation)
                                               ? line.FormatStation(points[i].m_dStation, 0, -100)
                                               : CString());
}

// The check covers the whole table and runs only while its flag is unset; the analysis covers the
// current row alone.
void ComputeSingleSections(const ComputeCall& call)
{
    CSuiDao& tunnel = Tunnel();
    // The notice of an earlier analysis does not stand over rows that fail their check.
    model_host::ShowStatusText("就绪");
    if (!tunnel.m_bSingleSectionResult[CSuiDao::SingleSectionsChecked] &&
        !tunnel.CheckSingleSections())
        return;
    // The row indexes the sections and their analyses, which are two arrays, so it must lie inside
    // both.
    if (call.row < 0 || call.row >= tunnel.m_arDClDm.GetSize() || call.row >= tunnel.m_arDClDmFx.GetSize())
        return;
    // A failed analysis keeps its message in the record, for the pages that show it.
    CSuiDao::CSdDmFx& section = tunnel.m_arDClDmFx[call.row];
    section.Compute(tunnel.m_nPointOrdering);
    section.ClearResult();
    section.ShowStoredPage(1, 0.0, 0.0, 0, 0);
    // The pane under the grid shows the analysis in place of its empty table.
    tunnel.ShowSingleSectionResults();
}

// The current row names a range of sections, from m_nStartSection to m_nEndSection, and that range
// is drawn. The check is skipped while its flag says the table has already passed.
void ComputeSectionLayout(const ComputeCall& call)
{
    CSuiDao& tunnel = Tunnel();
    if (!tunnel.m_bSectionLayoutChecked && !tunnel.CheckSectionLayout())
        return;
    if (call.row >= 0 && call.row < tunnel.m_arShjDmSet.GetSize()) {
        const CSuiDao::CSdShjDmSet& layout = tunnel.m_arShjDmSet[call.row];
        tunnel.DrawDesignSections(layout.m_nStartSection, layout.m_nEndSection);
    }
}

// Passes -1 in place of the row: these tables are asked for by key alone, whatever row the cursor
// is on.
void ShowCalcTableOfKey(const ComputeCall& call)
{
    Line().ShowCalcTable(call.key, -1);
}

// The row goes through untested, so ShowCalcTable gets -1 when the grid has no current row.
void ShowCalcTableOfRow(const ComputeCall& call)
{
    Line().ShowCalcTable(call.key, call.row);
}

void CheckAndDrawTemplate(const ComputeCall& call)
{
    // The order of the two tests matters: the templates are checked on every compute, even from
    // the blank row, and only the drawing depends on a data row.
    if (Sections().CheckTemplates(call.key) && IsDataRow(call))
        Sections().DrawTemplate(call.key, call.row);
}

void ComputeSetout(const ComputeCall& call)
{
    // Cuts the five characters of the prefix: DLFY_YQX is passed on as YQX.
    g_pDlFyView->Calculate(call.key.Mid(static_cast<int>(std::strlen("DLFY_"))), call.row);
}

// The member function and the flag are template arguments, so each instance is an ordinary
// function with the ComputeStep signature and fits the table without a capture. The kinds ending
// in _JL use the same sheets with Supervisor true.
template <int (CJcView::*Make)(bool, int), bool Supervisor>
void MakeInspectionSheet(const ComputeCall& call)
{
    (g_pJcView->*Make)(Supervisor, call.row);
}

// Short names that keep the table's rows readable; FindComputeRow uses them too.
constexpr ComputeMatch Exact = ComputeMatch::Exact;
constexpr ComputeMatch Prefix = ComputeMatch::Prefix;

// In the order of comparison.
const ComputeRow kComputeRows[] = {
    {"PMZD_PM", Exact, ComputePlan},
    {"PMZD_ZDMDMX", Exact, [](const ComputeCall&) { Line().DrawGroundProfile(); }},
    {"PMZD_ZDMSHJ", Exact, [](const ComputeCall&) { Line().DrawProfileLines(); }},
    {"PMZD_LK", Exact, [](const ComputeCall&) { Line().DrawLaneWidthChanges(); }},
    {"PMZD_DLBXL", Prefix, [](const ComputeCall& c) { Line().DrawEdgeLines(1, c.n); }},
    {"PMZD_DLBXR", Prefix, [](const ComputeCall& c) { Line().DrawEdgeLines(0, c.n); }},
    {"PMZD_HP", Exact, [](const ComputeCall&) { Line().DrawSuperelevation(); }},
    {"PMZD_QLSD", Exact, [](const ComputeCall&) { Line().DrawStructures(); }},
    {"PMZD_JCHK", Exact, [](const ComputeCall&) { Line().DrawIntersections(); }},
    {"PMZD_KZD", Exact, ComputeControlPoints},
    {"PMZD_JZH", Exact, [](const ComputeCall&) { Line().StartNamedPlanDrawing(); }},
    {"PMZD_ZHCHX", Exact, ShowCalcTableOfKey, "“定桩查询”尚未实现。"},
    {"PMZD_ZBCHX", Exact, ShowCalcTableOfKey},
    {"PMZD_BKCHX", Exact, ShowCalcTableOfKey, "“板块查询”尚未实现。"},
    {"PMZD_ZHXQJ1", Exact, ShowCalcTableOfKey},
    {"PMZD_ZHXQJ2", Exact, ShowCalcTableOfKey},
    {"PMZD_JZBFY", Exact, ShowCalcTableOfRow},
    {"PMZD_SBXJGW", Exact, [](const ComputeCall&) { Line().ActivateCodedStructureTable(); },
     "“简易四边形结构计算”尚未实现。"},
    {"PMZD_QH_BODY", Exact, [](const ComputeCall&) { Line().ShowCulvertBodyTable(); }},
    {"PMZD_QH_BZQ", Exact, ShowWingWallsKeptOnly},
    {"PMZD_QH_ZHP", Exact, ShowWingWallsKeptOnly},
    {"PMZD_DZHFY_D", Exact, ShowCalcTableOfKey, "“定桩放样(单桩号)”尚未实现。",
     "“轨道定桩放样(单桩号)”尚未实现。"},
    {"PMZD_DZHFY_LX", Exact, ShowCalcTableOfRow, "“定桩放样(连续)”尚未实现。",
     "“轨道定桩放样(连续)”尚未实现。"},
    {"PMZD_DZHFY_FZ", Exact, ShowCalcTableOfRow, "“定桩放样(分组)”尚未实现。",
     "“轨道定桩放样(分组)”尚未实现。"},
    {"PMZD_JGWZB", Exact, ShowCalcTableOfKey, "“复杂结构计算”尚未实现。"},
    {"PMZD_QLDTMB", Exact, [](const ComputeCall& c) { g_pBridge->DrawPierTemplate(c.row); }},
    {"PMZD_BJMQLJG_MB", Exact, [](const ComputeCall& c) { g_pBridge->DrawVariableSectionTemplate(c.row); }},
    {"PMZD_BJMQLJG_FY", Exact, [](const ComputeCall& c) { g_pBridge->MakeVariableSectionTable(c.row); }},
    {"PMZD_BRIDGE", Prefix, [](const ComputeCall& c) {
         // The number comes from behind the eleven characters of the prefix: PMZD_BRIDGE12 makes
         // the table and the plan of number 12.
         g_pBridge->MakeCoordinateTable(c.n);
         g_pBridge->DrawBridgePlan(c.n, 1, 1);
     }},
    {"PMZD_DDFY", Exact, ShowCalcTableOfRow, "“定点放样”尚未实现。", "“轨道定点放样”尚未实现。"},
    {"PMZD_GDJZHCHT", Exact, [](const ComputeCall&) { Line().ActivateCodedTable3(); },
     "“轨道粗调计算”尚未实现。"},
    {"PMZD_JCHKFY", Exact, [](const ComputeCall& c) { Line().ActivateCodedTable2(c.row); },
     "“平面交叉口放样”尚未实现。"},
    {"PMZD_ZHPFY", Exact, [](const ComputeCall&) { Line().ActivateCodedTable1(); },
     "“桥梁锥坡坡脚放样”尚未实现。"},
    {"PMZD_ZHPCHQW", Exact, [](const ComputeCall& c) { Line().ActivateCodedTable2(c.row); },
     "“锥坡超欠挖”尚未实现。"},
    {"TIN_PT_1", Exact, [](const ComputeCall&) {
         Sections().DrawTinPoints(0, 0);
         Sections().UpdateTerrainModel(0);
     }},
    {"TIN_CHX_1", Exact, [](const ComputeCall&) { Sections().QueryTerrainPoints(0); },
     "“查询数模高程”尚未实现。"},
    {"TIN_PT_2", Exact, [](const ComputeCall&) {
         Sections().DrawTinPoints(1, 0);
         Sections().UpdateTerrainModel(0);
     }},
    {"TIN_CHX_2", Exact, [](const ComputeCall&) { Sections().QueryTerrainPoints(1); },
     "“查询数模高程”尚未实现。"},
    {"TIN_CHX_TWO", Exact, [](const ComputeCall&) { Sections().ShowTinQueryTable(); }},
    {"HDM_GRIDDEM_BOUNDARY", Exact, [](const ComputeCall&) {
         // Here the terrain model is updated before both models are drawn; the point kinds above
         // draw their points first and update afterwards.
         Sections().UpdateTerrainModel(1);
         Sections().DrawTin(0, 1, 0);
         Sections().DrawTin(1, 1, 0);
     }},
    {"HDM_DMX", Exact, [](const ComputeCall& c) { Sections().DrawGroundLineSection(c.row, 0.0, 0.0); }},
    {"HDM_DMX2", Exact, [](const ComputeCall& c) {
         // Several rows make up one section here, so the grid row cannot serve as the section the
         // way it does for HDM_DMX. With no number at or above the row nothing is drawn.
         const int s = c.row < 0 ? -1 : SectionAboveRow(c.view.m_List, c.row);
         if (s >= 0)
             Sections().DrawGroundLineSection(s, 0.0, 0.0);
     }},
    {"HDM_FLKCHQJ", Exact, [](const ComputeCall&) { Sections().CheckDeductionRanges(); }},
    {"HDM_SJX", Exact, DrawDesignLineSection},
    {"HDM_MBK", Exact, [](const ComputeCall& c) { Sections().DrawTemplate(c.key, c.row); }},
    {"HDM_LTBP", Exact, CheckAndDrawTemplate},
    {"HDM_RTBP", Exact, CheckAndDrawTemplate},
    {"HDM_LWBP", Exact, CheckAndDrawTemplate},
    {"HDM_RWBP", Exact, CheckAndDrawTemplate},
    {"HDM_LGWTBP", Exact, CheckAndDrawTemplate},
    {"HDM_RGWTBP", Exact, CheckAndDrawTemplate},
    {"HDM_LGWWBP", Exact, CheckAndDrawTemplate},
    {"HDM_RGWWBP", Exact, CheckAndDrawTemplate},
    {"HDM_LBG", Exact, CheckAndDrawTemplate},
    {"HDM_RBG", Exact, CheckAndDrawTemplate},
    {"HDM_LPSG", Exact, CheckAndDrawTemplate},
    {"HDM_RPSG", Exact, CheckAndDrawTemplate},
    {"HDM_LJSG", Exact, CheckAndDrawTemplate},
    {"HDM_RJSG", Exact, CheckAndDrawTemplate},
    {"HDM_DQK", Exact, [](const ComputeCall& c) {
         if (Sections().CheckWallLibrary() && IsDataRow(c))
             Sections().DrawWallShape(c.row);
     }},
    {"HDM_HMQK", Exact, [](const ComputeCall& c) {
         if (Sections().CheckFaceWallLibrary() && IsDataRow(c))
             Sections().DrawFaceWall(c.row);
     }},
    {"HDM_LDQSET", Exact, [](const ComputeCall& c) { ComputeWallPlacement(c, 1); }},
    {"HDM_RDQSET", Exact, [](const ComputeCall& c) { ComputeWallPlacement(c, 0); }},
    {"HDM_DQFY_L", Exact, [](const ComputeCall& c) { Sections().ComputeWallStakeout(c.row, 1); },
     "“左挡墙放样数据与详图”尚未实现。"},
    {"HDM_DQFY_R", Exact, [](const ComputeCall& c) { Sections().ComputeWallStakeout(c.row, 0); },
     "“右挡墙放样数据与详图”尚未实现。"},
    {"HDM_LHMQSET", Exact, [](const ComputeCall&) { Sections().CheckFaceWallPlacement(1); }},
    {"HDM_RHMQSET", Exact, [](const ComputeCall&) { Sections().CheckFaceWallPlacement(0); }},
    {"HDM_DZHFY_D", Exact, [](const ComputeCall&) { Sections().ComputeSideStakesSingle(); },
     "“定桩路基放样(单桩号)”尚未实现。"},
    {"HDM_DZHFY_LX", Exact, [](const ComputeCall& c) { Sections().ComputeSideStakesRange(c.row); },
     "“定桩路基放样(连续)”尚未实现。"},
    {"HDM_DZHFY", Exact, [](const ComputeCall& c) { Sections().ComputeSectionPointsByOffset(c.row); },
     "“定桩横断放样”尚未实现。"},
    {"HDM_DDFY", Exact, [](const ComputeCall& c) { Sections().ComputeSectionPointsByCoordinates(c.row); },
     "“定点横断放样”尚未实现。"},
    {"HDM_CHQWJC", Exact, [](const ComputeCall&) { Sections().CheckExcavation(); },
     "“横断面超欠挖检测”尚未实现。"},
    {"LJFC_QZHY", Exact, MakeInspectionSheet<&CJcView::MakeStakeoutRecordTable, false>},
    {"LJFC_PM", Exact, MakeInspectionSheet<&CJcView::MakePlanPositionTable, false>},
    {"LJFC_SHZH", Exact, MakeInspectionSheet<&CJcView::MakeLevellingRecordTable, false>},
    {"LJFC_HP", Exact, MakeInspectionSheet<&CJcView::MakeElevationSlopeTable, false>},
    {"LJFC_KD", Exact, MakeInspectionSheet<&CJcView::MakeWidthTable, false>},
    {"LJFC_QZHY_JL", Exact, MakeInspectionSheet<&CJcView::MakeStakeoutRecordTable, true>},
    {"LJFC_PM_JL", Exact, MakeInspectionSheet<&CJcView::MakePlanPositionTable, true>},
    {"LJFC_SHZH_JL", Exact, MakeInspectionSheet<&CJcView::MakeLevellingRecordTable, true>},
    {"LJFC_HP_JL", Exact, MakeInspectionSheet<&CJcView::MakeElevationSlopeTable, true>},
    {"LJFC_KD_JL", Exact, MakeInspectionSheet<&CJcView::MakeWidthTable, true>},
    {"JGWJC_QZHY", Exact, MakeInspectionSheet<&CJcView::MakeStructureStakeoutTable, false>},
    {"JGWJC_PM", Exact, MakeInspectionSheet<&CJcView::MakeStructurePlanTable, false>},
    {"JGWJC_SHZH", Exact, MakeInspectionSheet<&CJcView::MakeStructureLevellingTable, false>},
    {"JGWJC_QZHY_JL", Exact, MakeInspectionSheet<&CJcView::MakeStructureStakeoutTable, true>},
    {"JGWJC_PM_JL", Exact, MakeInspectionSheet<&CJcView::MakeStructurePlanTable, true>},
    {"JGWJC_SHZH_JL", Exact, MakeInspectionSheet<&CJcView::MakeStructureLevellingTable, true>},
    {"HDM_FQSHGX", Prefix, [](const ComputeCall& c) {
         // In input mode 0 the grid row is itself the section. In the other modes the number found
         // upwards replaces it; when none is found the row is kept.
         int section = c.row;
         if (Sections().m_nShgXInputMode != 0 && c.row >= 0) {
             const int above = SectionAboveRow(c.view.m_List, c.row);
             if (above >= 0)
                 section = above;
         }
         Sections().DrawConstructionLines(c.n, section);
     }},
    {"SD_SHJDMK", Exact, [](const ComputeCall& c) { Tunnel().DrawDesignSections(c.row, -1); }},
    {"SD_ZHX", Exact, [](const ComputeCall&) {
         if (Tunnel().CheckOffsetTable())
             Tunnel().DrawCentreLinePlan(10);
     }},
    {"SD_UPDOWN", Exact, [](const ComputeCall&) { Tunnel().CheckLiftTable(); }},
    {"SD_ALERT", Exact, [](const ComputeCall&) { Tunnel().MakeEmbeddedPartsTable(); }},
    {"SD_FSDSH", Exact, [](const ComputeCall& c) { Tunnel().ComputeSideChambers(c.row); },
     "“隧道附属洞室”尚未实现。"},
    {"SD_YP", Exact, [](const ComputeCall& c) { Tunnel().ShowSlopeAndFitPage(c.row); }},
    {"SD_FIT", Exact, [](const ComputeCall& c) { Tunnel().ShowSlopeAndFitPage(c.row); }},
    {"SD_DGZT_ZERO", Exact, [](const ComputeCall& c) { Tunnel().CheckShieldMarkers(c.row, 1); }},
    {"SD_DGZT_KZH", Exact, [](const ComputeCall& c) { Tunnel().ShowShieldAttitudePage(c.row); }},
    {"SD_GPZT_KZH", Exact, [](const ComputeCall&) { Tunnel().ShowSegmentAttitudePage(); }},
    {"SD_SHJDMSET", Exact, ComputeSectionLayout},
    {"SD_LXCLDM", Prefix, ComputeContinuousSections},
    {"SD_LXDDCHX", Prefix, [](const ComputeCall& c) { Tunnel().ShowPointQueryPage(c.n, c.row); }},
    {"SD_LXDMPYZB", Prefix, [](const ComputeCall& c) { Tunnel().ShowContinuousOffsetPage(c.n, c.row); }},
    {"SD_LXJGWFY", Exact, [](const ComputeCall& c) { Tunnel().ComputeStructurePointsAlongRange(c.row); },
     "“连续隧道中边线及结构物放样”尚未实现。"},
    {"SD_ZHXZBCHX", Exact, [](const ComputeCall&) { Tunnel().ComputePointsByStation(); },
     "“单桩号隧道中边线及结构物放样”尚未实现。"},
    {"SD_DCLDM", Exact, ComputeSingleSections},
    {"SD_DDMPYZB", Exact, [](const ComputeCall& c) { Tunnel().ShowSingleOffsetTablePage(c.row); }},
    {"DLFY_ZHXFY", Exact, ComputeSetout},
    {"DLFY_YQXFY", Exact, ComputeSetout},
    {"DLFY_HXXFY", Exact, ComputeSetout},
    {"DLFY_YQX", Exact, ComputeSetout},
    {"DLFY_DCHJBX", Exact, ComputeSetout},
    {"DLFY_ZHQX", Exact, ComputeSetout},
    {"DLFY_TXQX", Exact, ComputeSetout},
    {"DLFY_QJXQX", Exact, ComputeSetout},
    {"DLFY_XJDQX", Exact, ComputeSetout},
    {"DLFY_SXQX", Exact, ComputeSetout},
    {"DLFY_YWFQX", Exact, ComputeSetout},
    {"DLFY_YWLXX", Exact, ComputeSetout},
    {"DLFY_SHQX", Exact, ComputeSetout},
    {"DLFY_ZHPFY", Exact, ComputeSetout},
    {"DLFY_YXNH", Exact, [](const ComputeCall& c) { g_pDlFyView->FitCircleCentre(c.row); }},
};

// The first match wins. A prefix row takes every longer key that begins with its text, so a new
// exact key of that kind has to stand above it.
const ComputeRow* FindComputeRow(const CString& key)
{
    for (const ComputeRow& row : kComputeRows) {
        // A key shorter than the prefix differs at its terminator, so it does not match and
        // nothing is read past its end.
        const bool matches = row.match == Exact
                                 ? key == row.key
                                 : std::strncmp(key.GetString(), row.key, std::strlen(row.key)) == 0;
        if (matches)
            return &row;
    }
    // Some kinds have no row here, such as PMZD_DUANLIAN and HDM_LC: for them a compute only
    // stores the grid.
    return nullptr;
}

} // namespace

// An empty text means either that the kind is built or that it has no compute row; callers treat
// both alike.
CString CDataView::NotBuiltText() const
{
    const ComputeRow* dispatch = FindComputeRow(m_strDataType);
    if (!dispatch || !dispatch->notBuilt)
        return CString();
    // The track text needs three things at once: the row has one, the line view exists and the
    // line is a track. For PMZD_JGWZB, which has no track text, the ordinary one is used on a
    // track too.
    return dispatch->notBuiltOnTrack && g_pPmZdView && g_pPmZdView->IsTrackLine() ? dispatch->notBuiltOnTrack
                                                                                  : dispatch->notBuilt;
}

void CDataView::SayWhenNotBuilt()
{
    // OnCompute calls this after the routine, so the text is set last and is not replaced by what
    // the routine itself shows.
    if (const CString text = NotBuiltText(); !text.IsEmpty() && g_pPmZdView)
        g_pPmZdView->SetHintText(text);
}

// A row count of 1 or less means only the blank row is there. Grids with fixed rows are let
// through, and so is an empty kind.
void CDataView::OnComputeButton()
{
    // Rows would not make unbuilt work compute: its compute says so instead.
    if (!m_strDataType.IsEmpty() && !m_List.m_bFixedRows && m_List.GetRowCount() <= 1 && NotBuiltText().IsEmpty()) {
        AfxMessageBox("没有数据可以计算", MB_OK);
        return;
    }
    OnCompute();
}

// For callers that have already stored the grid. Both flags are meant for this one compute only.
void CDataView::ComputeStored(int stored)
{
    // OnCompute clears this flag as it reads it, so the next compute stores the grid again.
    m_bGridStored = stored != 0;
    // The blank row is taken off before comparing, so a plan with exactly kPlanDrawnAtOnce data
    // rows is still drawn at once.
    m_bHoldPlanDrawing = m_strDataType == "PMZD_PM" && m_List.GetRowCount() - 1 > kPlanDrawnAtOnce;
    OnCompute();
    // Must be cleared before the pause ends: DrawHeldPlan goes through DrawPlan, which would
    // otherwise start the timer again instead of drawing.
    m_bHoldPlanDrawing = false;
}

// The row is remembered first, so a held drawing uses the row of the latest call.
void CDataView::DrawPlan(int row)
{
    m_nPlanDrawingRow = row;
    if (m_bHoldPlanDrawing) {
        // Starting a running timer begins its pause anew, so changes that follow each other
        // quickly lead to one drawing after the last of them.
        m_planDrawingTimer.start(kPlanDrawingPauseMs);
        return;
    }
    // Drawing now makes a waiting drawing pointless; without the stop the same plan would be drawn
    // a second time.
    m_planDrawingTimer.stop();
    if (g_pDrawView)
        g_pDrawView->NewDrawing(10);
    g_pPmZdView->DrawCenterLine(row, 0);
}

// Brings a held drawing forward. When no timer runs nothing is waiting, and the call does nothing.
void CDataView::DrawWaitingPlan()
{
    if (!m_planDrawingTimer.isActive())
        return;
    m_planDrawingTimer.stop();
    DrawHeldPlan();
}

void CDataView::DrawHeldPlan()
{
    // Another kind shown since, or a plan that no longer computes, is not drawn.
    if (m_strDataType == "PMZD_PM" && g_pPmZdView && g_pPmZdView->m_bPlanDone)
        DrawPlan(m_nPlanDrawingRow);
}

// The common path of every compute: store, find the routine, run it, then give the focus back and
// select the row in the line view.
void CDataView::OnCompute()
{
    if (m_List.HasWindow())
        m_List.setFocus();
    // The exchange reads and clears the flag in one step. When it was unset the grid is stored
    // here, and a store that fails ends the compute before any routine sees the data.
    if (!std::exchange(m_bGridStored, false) && !StoreGridToDoc(FALSE))
        return;
    const int row = m_List.GetCurRow();
    {
        // The inner block ends the wait cursor before the focus and the selection are set.
        CWaitCursor wait;
        if (const ComputeRow* dispatch = FindComputeRow(m_strDataType)) {
            // A prefix key carries the number of its table, the same way it is shown.
            const CDataKindRow* kind = FindDataKind(m_strDataType);
            const int n = kind ? kind->NumberOf(m_strDataType) : 0;
            dispatch->run(ComputeCall{*this, m_strDataType, row, m_List.GetRowCount(), n});
            SayWhenNotBuilt();
        }
    }
    m_List.setFocus();
    // Uses the row read before the routine ran, even if the routine moved the grid's cursor.
    if (g_pPmZdView && g_pPmZdView->isVisible())
        g_pPmZdView->SelectItemRow(row);
}
