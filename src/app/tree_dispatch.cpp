// What a node of the navigation trees does when it is selected or double-clicked: the views it
// switches to, the help page it sets, and the entry point of its owner, or a record of the call
// where the work is not built. The rules are a table: each mode's first steps, its help pages by
// code, then one row per node or run of nodes.

#include "alignment/pmzd_view.h"
#include "app/help_view.h"
#include "app/left_view.h"
#include "app/main_frame.h"
#include "app/maker_web_page.h"
#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "crosssection/hdm.h"
#include "datainput/data_view.h"
#include "document/vaza_doc.h"
#include "geometry/number_text.h"
#include "graphics/draw_view.h"
#include "inspection/ui/jc_view.h"
#include "model/pending_entry_points.h"
#include "setout/ui/dlfy_view.h"
#include "tools/ui/aux_view.h"
#include "traverse/ui/dx_view.h"
#include "tunnel/sui_dao.h"

#include <limits>

namespace {

// Upper bound for a run without an end: {0, kLast, page} holds for every code.
constexpr DWORD_PTR kLast = std::numeric_limits<DWORD_PTR>::max();

// A help page for a run of codes; a mode's runs are tried in order, the first that holds wins.
struct CHelpRun {
    // Both bounds belong to the run, so {0, 1, 184} covers the codes 0 and 1.
    DWORD_PTR first;
    DWORD_PTR last;
    // Zero marks an unused slot; RunModeHelp skips it.
    int page;
};

// The array has room for eleven runs, and the cross-section mode fills them all, so one more run
// there needs a larger bound. Slots left out are zero-filled.
struct CModeHelp {
    int mode;
    CHelpRun runs[11];
};

// Where runs overlap, the narrower one has to stand first: cross-section code 610 gets 227 because
// its run precedes 370 to 799 with 221, and traverse code 10 gets 182 before the run over all
// codes gives 183. A code that no run holds, such as 50 in the whole-line mode, leaves the page to
// its row.
const CModeHelp kModeHelp[] = {
    {CLeftView::ModeTraverse, {{0, 1, 181}, {10, 10, 182}, {0, kLast, 183}}},
    // Codes 2 to 999 set their page in their rows.
    {CLeftView::ModeWholeLine, {{0, 1, 184}, {1000, 1999, 190}, {2000, 4999, 191}, {5000, kLast, 219}}},
    {CLeftView::ModeCrossSection,
     {{0, 1, 184}, {2, 299, 218}, {300, 304, 206}, {305, 349, 221}, {350, 369, 208}, {610, 610, 227},
      {370, 799, 221}, {800, 879, 207}, {880, 899, 208}, {900, 920, 224}, {921, kLast, 214}}},
    {CLeftView::ModeTunnel, {{0, 1, 184}, {2, 2149, 212}, {2150, 2159, 222}, {2160, 3999, 212}, {4000, kLast, 213}}},
    {CLeftView::ModeInspection, {{0, 999, 226}, {1000, 1999, 225}}},
    {CLeftView::ModeLocalCurve, {{0, kLast, 193}}},
    {CLeftView::ModeTools, {{0, kLast, 194}}},
    {CLeftView::ModeHelp, {{0, kLast, CHelpBrowser::StartPage}}},
};

// One step of a node's rule.
enum class Do {
    // The default of CStep, so the slots a row leaves out stop RunRule.
    End,
    Show,           // the data-input view shows the key, followed by the node's index when indexed
    Buttons,        // the drawing buttons of the mode's table view
    Help,           // the help page
    HelpOnTrack,    // the help page, on a rail track
    PlanHelp,       // the help page of the plan's input method
    CalcTable,      // the whole-line result table of the key
    TraverseTable,  // the traverse table of the key, followed by the node's index when indexed
    Call,           // an entry point, given the node's index
    Gate,           // an entry point; the rule goes on only when it answers non-zero
    PendingDrawing, // a drawing not built: recorded as a pending call, and the drawing's place says so
    PendingTable,   // a table or command not built: recorded as a pending call, and the emptied
                    // table's place says so
};

// A tagged record: what decides which of the other fields count, and the rest keep their defaults.
// The builder functions below fill it by position, so a change in the order of the members has to
// be followed there.
struct CStep {
    Do what = Do::End;
    // The data or table key, or for the two pending kinds the note shown to the user.
    const char* key = nullptr;
    int value = 0;
    bool indexed = false;
    // A plain function pointer, so the lambdas in the table cannot capture and reach the views
    // through globals.
    void (*call)(int index) = nullptr;
    int (*gate)() = nullptr;
};

constexpr CStep Show(const char* key) { return {Do::Show, key}; }
// The 0 only fills the place of value so that the flag lands in indexed.
constexpr CStep ShowIndexed(const char* key) { return {Do::Show, key, 0, true}; }
// An empty key is still sent to the data view, unlike a row without a Show step, which does not
// call the view at all.
constexpr CStep ShowNone() { return {Do::Show, ""}; }
constexpr CStep Buttons(int mode) { return {Do::Buttons, nullptr, mode}; }
constexpr CStep Help(int page) { return {Do::Help, nullptr, page}; }
constexpr CStep HelpOnTrack(int page) { return {Do::HelpOnTrack, nullptr, page}; }
constexpr CStep PlanHelp() { return {Do::PlanHelp}; }
constexpr CStep CalcTable(const char* key) { return {Do::CalcTable, key}; }
constexpr CStep TraverseTable(const char* key) { return {Do::TraverseTable, key}; }
constexpr CStep TraverseTableIndexed(const char* key) { return {Do::TraverseTable, key, 0, true}; }
constexpr CStep Call(void (*call)(int index)) { return {Do::Call, nullptr, 0, false, call}; }
constexpr CStep Gate(int (*gate)()) { return {Do::Gate, nullptr, 0, false, nullptr, gate}; }
// The note names the drawing and, where there is one, the node that shows the same work.
constexpr CStep PendingDrawing(const char* note) { return {Do::PendingDrawing, note}; }
// The note names the table or command, and the part it belongs to where another has its name.
constexpr CStep PendingTable(const char* note) { return {Do::PendingTable, note}; }

// Codes first, first + step, ... up to last; the node's index is (code - first) / step. A row
// without a view switches none.
struct CNodeRule {
    // Compared with the tree index that OnTreeItem receives; the rows write it as a plain number.
    int mode;
    DWORD_PTR first;
    DWORD_PTR last;
    // Must not be zero, since IndexIn divides by it. A step of 100 lets one row serve the same
    // node of several models or stages.
    DWORD_PTR step;
    const char* view;
    // RunRule performs these in order and stops at the first empty slot or after the fourth. The
    // row of code 2210 uses all four.
    CStep steps[4];
};

// With this step a row takes each code from first to last, and the index counts up from 0.
constexpr DWORD_PTR One = 1;

// The unnamed parameter is there for the signature of CStep::call. The settings are those of the
// whole-line view, also when the node belongs to the cross-section, tunnel or inspection tree.
void ProjectSettings(int)
{
    if (g_pPmZdView)
        g_pPmZdView->OnSettings();
}

// Declared ahead because the table stores its address; the body follows the helpers below.
void ManageTin(int model);

// The structure records are made from points typed, pasted or imported: no table owns them.
void StructureRecordsDialog(int)
{
    if (!g_pJcView)
        return;
    // Cleared before each run, since the dialog object is a member of the view and would keep an
    // owner set earlier.
    g_pJcView->m_dlgFyJc.m_ownerView = nullptr;
    g_pJcView->m_dlgFyJc.DoModal();
}

// FindRule takes the first row that fits, so a new row whose codes overlap an earlier one is not
// reached for the shared codes. Families of nodes with a step share a range but differ in their
// start: the rows from 3001, 3002 and 3010 up to 3999 in steps of 100 do not meet, because their
// last two digits differ. The entry points check their global pointers themselves, as RunRule does
// not. A node without a row still gets its mode's first steps and help page.
const CNodeRule kNodeRules[] = {
    // Traverse and levelling adjustment; the view and the help page come first.
    {0, 1, 1, One, nullptr, {Call([](int) { if (g_pDxView) g_pDxView->OnSchemeSettings(); })}},
    {0, 10, 10, One, nullptr, {TraverseTable("SHUJUSHURU")}},
    {0, 20, 20, One, nullptr, {TraverseTable("PMJSH")}},
    {0, 21, 21, One, nullptr, {TraverseTable("GCHJSH")}},
    {0, 30, 30, One, nullptr, {TraverseTable("KZD")}},
    {0, 31, 31, One, nullptr, {TraverseTable("CHENGGUO")}},
    {0, 32, 32, One, nullptr, {TraverseTable("JINGDU")}},
    {0, 40, 41, One, nullptr, {Call([](int i) { if (g_pDxView) g_pDxView->ExportTables(1 - i); })}},
    {0, 70, 70, One, nullptr, {TraverseTable("SEEKERR")}},
    {0, 90, 90, One, nullptr, {Call([](int) { if (g_pDxView) g_pDxView->SeekTraverseError(); })}},
    {0, 91, 91, One, nullptr, {Call([](int) { if (g_pDxView) g_pDxView->DrawTraverseSketch(); })}},
    {0, 92, 92, One, nullptr, {Call([](int) { if (g_pDxView) g_pDxView->DrawHeightSketch(); })}},
    {0, 100, 109, One, nullptr, {TraverseTableIndexed("CUSTABLE")}},

    // Whole-line design.
    {1, 1, 1, One, nullptr, {ShowNone(), Call(ProjectSettings)}},
    {1, 10, 10, One, "PMZD_DATADRAW", {Show("PMZD_DUANLIAN"), Help(185)}},
    {1, 20, 20, One, "PMZD_DATADRAW", {Show("PMZD_PM"), PlanHelp()}},
    {1, 30, 30, One, "PMZD_DATADRAW", {Show("PMZD_ZDMDMX"), Help(188)}},
    {1, 31, 31, One, "PMZD_DATADRAW", {Show("PMZD_ZDMSHJ"), Help(188)}},
    {1, 40, 40, One, "PMZD_DATADRAW",
     {ShowNone(), Call([](int) { if (g_pPmZdView) g_pPmZdView->AutoWidenAndSuperelevate(); }), Help(189)}},
    {1, 50, 50, One, "PMZD_DATADRAW", {Show("PMZD_LK"), Help(189)}},
    {1, 51, 51, One, "PMZD_DATADRAW", {Show("PMZD_HP"), Help(189)}},
    {1, 81, 81, One, "PMZD_DATADRAW", {Show("PMZD_QLSD"), Help(210)}},
    {1, 82, 82, One, "PMZD_DATADRAW", {Show("PMZD_JCHK"), Help(215)}},
    {1, 90, 90, One, "PMZD_DATADRAW", {Show("PMZD_JZH"), Help(210)}},
    {1, 100, 100, One, "PMZD_DATADRAW", {Show("PMZD_KZD"), Help(210)}},
    {1, 3000, 3099, One, "PMZD_DATADRAW", {ShowIndexed("PMZD_DLBXL")}},
    {1, 3100, 3199, One, "PMZD_DATADRAW", {ShowIndexed("PMZD_DLBXR")}},
    {1, 1000, 1000, One, "PMZD_TABLE", {CalcTable("ZHQZHJ")}},
    {1, 1010, 1010, One, "PMZD_TABLE", {CalcTable("PMELEMENT")}},
    {1, 1020, 1020, One, "PMZD_TABLE", {CalcTable("ZDMELEMENT")}},
    {1, 1030, 1030, One, "PMZD_TABLE", {CalcTable("JSHZDM")}},
    {1, 1040, 1040, One, "PMZD_TABLE", {CalcTable("LJSHJ")}},
    {1, 1050, 1050, One, "PMZD_TABLE", {CalcTable("ZHXZHZHZB1")}},
    {1, 1051, 1051, One, "PMZD_TABLE", {CalcTable("ZHXZHZHZB2")}},
    {1, 1052, 1052, One, "PMZD_TABLE", {CalcTable("ZHBZHZB1")}},
    {1, 1053, 1053, One, "PMZD_TABLE", {CalcTable("ZHBZHZB2")}},
    {1, 1100, 1100, One, "DRAW", {Call([](int) { if (g_pPmZdView) g_pPmZdView->DrawStandardCrossSection(); })}},
    {1, 1110, 1111, One, "DRAW", {Call([](int i) { if (g_pPmZdView) g_pPmZdView->DrawPlanSheet(i); })}},
    {1, 1112, 1112, One, "DRAW", {Call([](int) { if (g_pPmZdView) g_pPmZdView->DrawPlanPages(); })}},
    {1, 1120, 1120, One, "DRAW", {Call([](int) { if (g_pPmZdView) g_pPmZdView->DrawProfileSheet(); })}},
    {1, 1121, 1121, One, "DRAW", {Call([](int) { if (g_pPmZdView) g_pPmZdView->DrawProfilePages(); })}},
    {1, 1130, 1130, One, "DRAW", {Call([](int) { if (g_pPmZdView) g_pPmZdView->OpenControlPointDrawing(); })}},
    {1, 1200, 1200, One, "DRAW", {Call([](int) { if (g_pDoc) g_pDoc->DrawRouteCentreLines(); })}},
    {1, 1210, 1220, 10, "DRAW", {Call([](int i) { if (g_pDoc) g_pDoc->DrawRoutePlans(i); })}},
    {1, 2010, 2010, One, "PMZD_DATATABLE", {Show("PMZD_ZHCHX")}},
    {1, 2011, 2011, One, "PMZD_DATATABLE", {Show("PMZD_ZBCHX")}},
    {1, 2012, 2012, One, "PMZD_DATATABLE", {Show("PMZD_BKCHX")}},
    {1, 2030, 2030, One, "PMZD_DATATABLE", {Show("PMZD_DZHFY_D"), Buttons(2)}},
    {1, 2031, 2031, One, "PMZD_DATATABLE", {Show("PMZD_DZHFY_LX"), Buttons(2)}},
    {1, 2032, 2032, One, "PMZD_DATATABLE", {Show("PMZD_DZHFY_FZ"), Buttons(1)}},
    {1, 2040, 2040, One, "PMZD_DATATABLE", {Buttons(2), Show("PMZD_DDFY"), HelpOnTrack(192)}},
    {1, 2041, 2041, One, "PMZD_DATATABLE", {Show("PMZD_GDJZHCHT"), HelpOnTrack(192)}},
    {1, 2050, 2050, One, "PMZD_DATATABLE",
     {ShowNone(), Call([](int) { if (g_pPmZdView) g_pPmZdView->ShowCadPlanLabelDlg(); })}},
    {1, 2051, 2051, One, "PMZD_DATATABLE",
     {ShowNone(), Call([](int) { if (g_pPmZdView) g_pPmZdView->ShowCadSectionLabelDlg(); })}},
    {1, 2060, 2060, One, "PMZD_DATATABLE", {Show("PMZD_JZBFY")}},
    {1, 2070, 2070, One, "PMZD_DATATABLE", {Show("PMZD_JCHKFY"), Help(215)}},
    {1, 2080, 2080, One, "PMZD_DATATABLE", {Show("PMZD_ZHPFY")}},
    {1, 2081, 2081, One, "PMZD_DATATABLE", {Show("PMZD_ZHPCHQW"), Buttons(2)}},
    {1, 2090, 2090, One, "PMZD_DATATABLE", {Show("PMZD_ZHXQJ1")}},
    {1, 2100, 2100, One, "PMZD_DATATABLE", {Show("PMZD_SBXJGW")}},
    {1, 2101, 2101, One, "PMZD_DATATABLE", {Show("PMZD_JGWZB")}},
    {1, 2200, 2200, One, "PMZD_DATATABLE", {Show("PMZD_QH_BODY"), Help(210)}},
    // Wing walls and cone slopes are only kept: their computation has a notice to show, no table.
    {1, 2201, 2201, One, "PMZD_DATADRAW", {Show("PMZD_QH_BZQ"), Help(210)}},
    {1, 2202, 2202, One, "PMZD_DATADRAW", {Show("PMZD_QH_ZHP"), Help(210)}},
    // The general drawing of the small structures: the centre line and every culvert body.
    {1, 2210, 2210, One, "DRAW",
     {Call([](int) { if (g_pDrawView) g_pDrawView->NewDrawing(12); }), Help(210),
      Call([](int) { if (g_pPmZdView) g_pPmZdView->DrawCenterLine(-1, 0); }),
      Call([](int) {
          // Draws into the drawing that the first step of this row began, after the centre line.
          // Both pointers are tested because the bodies belong to one view and the drawing to the
          // other.
          if (g_pPmZdView && g_pDrawView)
              g_pPmZdView->m_QhData.DrawBodiesInPlan(*g_pDrawView);
      })}},
    {1, 5000, 5000, One, nullptr, {ShowNone(), Call([](int) { if (g_pBridge) g_pBridge->OnBridgeManager(); })}},
    {1, 5010, 5010, One, nullptr, {ShowNone(), Call([](int) { if (g_pBridge) g_pBridge->OnDisplaySettings(); })}},
    {1, 5020, 5020, One, "PMZD_DATADRAW", {Show("PMZD_QLDTMB")}},
    {1, 5030, 5030, One, "PMZD_DATADRAW", {Show("PMZD_BJMQLJG_MB"), Help(229)}},
    {1, 5032, 5032, One, "PMZD_DATATABLE", {Show("PMZD_BJMQLJG_FY"), Help(229), Buttons(2)}},
    {1, 5050, 5050, One, "DRAW", {Call([](int) { if (g_pBridge) g_pBridge->DrawBridgePlan(-1, 1, 1); })}},
    {1, 5100, 6999, One, "PMZD_DATATABLE", {ShowIndexed("PMZD_BRIDGE")}},

    // Cross-section works; terrain model k is code 100 k + n.
    {2, 1, 1, One, nullptr, {ShowNone(), Call(ProjectSettings)}},
    {2, 10, 10, One, "PMZD_DATADRAW", {Show("TIN_PT_1")}},
    {2, 110, 110, One, "PMZD_DATADRAW", {Show("TIN_PT_2")}},
    {2, 19, 119, 100, nullptr, {Call(ManageTin)}},
    {2, 20, 120, 100, "DRAW", {ShowNone(), Call([](int k) { if (g_pHdm) g_pHdm->DrawTin(k, 0, 1); })}},
    {2, 21, 121, 100, "PMZD_TABLE", {PendingTable("“面积计算表1”尚未实现。")}},
    {2, 22, 122, 100, "PMZD_TABLE", {PendingTable("“面积计算表2”尚未实现。")}},
    {2, 26, 126, 100, "DRAW", {Call([](int k) { if (g_pHdm) g_pHdm->DrawTinArea(k); })}},
    {2, 30, 30, One, "PMZD_DATATABLE", {Buttons(1), Show("TIN_CHX_1")}},
    {2, 130, 130, One, "PMZD_DATATABLE", {Buttons(1), Show("TIN_CHX_2")}},
    {2, 40, 140, 100, nullptr, {ShowNone(), Call([](int k) { if (g_pHdm) g_pHdm->GenerateGroundLinesFromTin(k); })}},
    // A scanned tunnel loaded as a terrain model gives a lining stage its measured points.
    {2, 50, 150, 100, nullptr, {ShowNone(), Call([](int k) { if (g_pSuiDao) g_pSuiDao->GenerateSectionsFromTin(k); })}},
    {2, 210, 210, One, "PMZD_DATADRAW", {Show("HDM_GRIDDEM_BOUNDARY")}},
    {2, 220, 220, One, "PMZD_DATATABLE", {Buttons(1), Show("TIN_CHX_TWO")}},
    {2, 230, 230, One, "PMZD_TABLE", {PendingTable("方格网的“土石方数量表”尚未实现。")}},
    {2, 240, 240, One, "DRAW", {PendingDrawing("方格网的“土石方数量图”尚未实现。")}},
    {2, 300, 300, One, "PMZD_DATADRAW", {Show("HDM_DMX")}},
    {2, 301, 301, One, "PMZD_DATADRAW", {Show("HDM_DMX2")}},
    {2, 305, 305, One, "PMZD_DATADRAW", {Show("HDM_MBK")}},
    {2, 310, 310, One, "PMZD_DATADRAW", {Show("HDM_LTBP")}},
    {2, 311, 311, One, "PMZD_DATADRAW", {Show("HDM_RTBP")}},
    {2, 312, 312, One, "PMZD_DATADRAW", {Show("HDM_LWBP")}},
    {2, 313, 313, One, "PMZD_DATADRAW", {Show("HDM_RWBP")}},
    {2, 320, 320, One, "PMZD_DATADRAW", {Show("HDM_LBG")}},
    {2, 321, 321, One, "PMZD_DATADRAW", {Show("HDM_RBG")}},
    {2, 330, 330, One, "PMZD_DATADRAW", {Show("HDM_LPSG")}},
    {2, 331, 331, One, "PMZD_DATADRAW", {Show("HDM_RPSG")}},
    {2, 332, 332, One, "PMZD_DATADRAW", {Show("HDM_LGWTBP")}},
    {2, 333, 333, One, "PMZD_DATADRAW", {Show("HDM_RGWTBP")}},
    {2, 334, 334, One, "PMZD_DATADRAW", {Show("HDM_LGWWBP")}},
    {2, 335, 335, One, "PMZD_DATADRAW", {Show("HDM_RGWWBP")}},
    {2, 338, 338, One, "PMZD_DATADRAW", {Show("HDM_LPSGLP")}},
    {2, 339, 339, One, "PMZD_DATADRAW", {Show("HDM_RPSGLP")}},
    {2, 340, 340, One, "PMZD_DATADRAW", {Show("HDM_LJSG")}},
    {2, 341, 341, One, "PMZD_DATADRAW", {Show("HDM_RJSG")}},
    {2, 360, 360, One, "PMZD_DATADRAW", {Show("HDM_DQK")}},
    {2, 362, 362, One, "PMZD_DATADRAW", {Show("HDM_HMQK")}},
    {2, 365, 365, One, "PMZD_DATADRAW", {Show("HDM_LDQSET")}},
    {2, 366, 366, One, "PMZD_DATADRAW", {Show("HDM_RDQSET")}},
    {2, 367, 367, One, "PMZD_DATADRAW", {Show("HDM_LHMQSET")}},
    {2, 368, 368, One, "PMZD_DATADRAW", {Show("HDM_RHMQSET")}},
    {2, 370, 370, One, "PMZD_DATADRAW", {Show("HDM_ZHDJK")}},
    {2, 400, 400, One, "PMZD_DATADRAW", {Show("HDM_LCHT")}},
    {2, 401, 401, One, "PMZD_DATADRAW", {Show("HDM_RCHT")}},
    {2, 410, 410, One, "PMZD_DATADRAW", {Show("HDM_QCHBT")}},
    {2, 420, 420, One, "PMZD_DATADRAW", {Show("HDM_TSHFLBL")}},
    {2, 430, 430, One, "PMZD_DATADRAW", {Show("HDM_LC")}},
    {2, 431, 431, One, "PMZD_DATADRAW", {Show("HDM_FLKCHQJ")}},
    {2, 610, 610, One, "PMZD_DATADRAW", {Show("HDM_SJX")}},
    {2, 800, 800, One, "PMZD_TABLE", {Call([](int) { if (g_pHdm) g_pHdm->ShowGroundLineSurveyTable(); })}},
    {2, 801, 801, One, "PMZD_TABLE", {Call([](int) { if (g_pHdm) g_pHdm->ShowGroundLineTable(); })}},
    {2, 803, 805, One, "PMZD_TABLE", {Call([](int i) { if (g_pHdm) g_pHdm->ShowGroundLineXyzTable(i); })}},
    {2, 806, 806, One, "DRAW", {Call([](int) { if (g_pHdm) g_pHdm->DrawGroundLineSection(-2); })}},
    {2, 807, 807, One, "PMZD_TABLE", {Call([](int) { if (g_pHdm) g_pHdm->ShowClearingLineTable(); })}},
    {2, 810, 810, One, "DRAW", {Call([](int) { if (g_pHdm) g_pHdm->FindFailedSections(); })}},
    {2, 820, 820, One, "DRAW", {Call([](int) { if (g_pHdm) g_pHdm->DrawSections(-1); })}},
    {2, 821, 821, One, "DRAW", {Call([](int) { if (g_pHdm) g_pHdm->DrawSectionSheets(0); })}},
    {2, 830, 830, One, "PMZD_TABLE", {Call([](int) { if (g_pHdm) g_pHdm->ShowTopsoilBenchingTable(); })}},
    {2, 831, 831, One, "PMZD_TABLE", {Call([](int) { if (g_pHdm) g_pHdm->ShowBenchingTable(); })}},
    {2, 840, 840, One, "PMZD_TABLE", {Call([](int) { if (g_pHdm) g_pHdm->ShowClassedEarthworkTable(); })}},
    {2, 841, 842, One, "PMZD_TABLE", {Call([](int i) { if (g_pHdm) g_pHdm->ShowEarthworkTable(i); })}},
    {2, 843, 843, One, "PMZD_TABLE", {Call([](int) { if (g_pHdm) g_pHdm->ShowEarthworkPerKmTable(); })}},
    {2, 850, 850, One, "PMZD_TABLE", {Call([](int) { if (g_pHdm) g_pHdm->ShowSlopeEdgeTable(); })}},
    {2, 851, 851, One, "DRAW", {Call([](int) { if (g_pHdm) g_pHdm->DrawSlopeEdgePlan(); })}},
    {2, 852, 852, One, "PMZD_TABLE", {PendingTable("“边坡数据表”尚未实现。")}},
    {2, 853, 853, One, "PMZD_TABLE", {PendingTable("“边坡数据表（带坐标)”尚未实现。")}},
    {2, 854, 854, One, "PMZD_TABLE", {Call([](int) { if (g_pHdm) g_pHdm->ShowSlopeAreaTable(); })}},
    {2, 860, 860, One, "PMZD_TABLE", {Call([](int) { if (g_pHdm) g_pHdm->ShowLandBoundaryTable(); })}},
    {2, 861, 861, One, "PMZD_TABLE", {Call([](int) { if (g_pHdm) g_pHdm->ShowLandAreaTable(); })}},
    {2, 870, 870, One, "DRAW", {Call([](int) { if (g_pHdm) g_pHdm->DrawLandUseMap(); })}},
    {2, 890, 890, One, "PMZD_TABLE", {PendingTable("“挡墙工程数量统计表”尚未实现。")}},
    {2, 891, 891, One, "DRAW", {PendingDrawing("“挡墙布置总平面图”尚未实现。")}},
    {2, 892, 892, One, "PMZD_DATATABLE", {Show("HDM_DQFY_L"), Buttons(2)}},
    {2, 893, 893, One, "PMZD_DATATABLE", {Show("HDM_DQFY_R"), Buttons(2)}},
    {2, 899, 899, One, "PMZD_TABLE", {PendingTable("“戴帽断面挡墙数据表”尚未实现。")}},
    {2, 900, 900, One, "PMZD_DATATABLE", {Show("HDM_DZHFY_D"), Buttons(2)}},
    {2, 901, 901, One, "PMZD_DATATABLE", {Show("HDM_DZHFY_LX"), Buttons(2)}},
    {2, 910, 910, One, "PMZD_DATATABLE", {Show("HDM_DZHFY"), Buttons(2)}},
    {2, 911, 911, One, "PMZD_DATATABLE", {Show("HDM_DDFY"), Buttons(2)}},
    {2, 920, 920, One, "PMZD_DATATABLE", {Show("HDM_CHQWJC"), Buttons(2)}},
    {2, 990, 990, One, nullptr, {ShowNone(), Call([](int) { if (g_pHdm) g_pHdm->ManageConstructionLines(); })}},
    {2, 1000, 1499, One, "PMZD_DATADRAW", {ShowIndexed("HDM_FQSHGX")}},
    {2, 1500, 1500, One, "PMZD_TABLE", {PendingTable("“开始施工线原始数据表”尚未实现。")}},
    {2, 1501, 1501, One, "PMZD_TABLE", {PendingTable("“开始施工线三维坐标数据表1”尚未实现。")}},
    {2, 1502, 1502, One, "PMZD_TABLE", {PendingTable("“开始施工线三维坐标数据表2”尚未实现。")}},
    {2, 1503, 1503, One, "PMZD_TABLE", {PendingTable("“开始施工线三维坐标数据表3”尚未实现。")}},
    {2, 1510, 1510, One, "PMZD_TABLE", {PendingTable("“结束施工线原始数据表”尚未实现。")}},
    {2, 1511, 1511, One, "PMZD_TABLE", {PendingTable("“结束施工线三维坐标数据表1”尚未实现。")}},
    {2, 1512, 1512, One, "PMZD_TABLE", {PendingTable("“结束施工线三维坐标数据表2”尚未实现。")}},
    {2, 1513, 1513, One, "PMZD_TABLE", {PendingTable("“结束施工线三维坐标数据表3”尚未实现。")}},
    {2, 1505, 1515, 10, "DRAW", {Call([](int i) { if (g_pHdm) g_pHdm->DrawConstructionLines(i); })}},
    {2, 1520, 1520, One, "DRAW", {Call([](int) { if (g_pHdm) g_pHdm->DrawStagedSections(); })}},
    {2, 1521, 1521, One, "DRAW", {Call([](int) { if (g_pHdm) g_pHdm->DrawStagedSectionSheets(); })}},
    {2, 1530, 1531, One, "PMZD_TABLE", {Call([](int i) { if (g_pHdm) g_pHdm->ShowStagedEarthworkTable(i); })}},

    // Tunnel analysis; stage s of the continuous sections is code 3000 + 100 s + n.
    {3, 1, 1, One, nullptr, {ShowNone(), Call(ProjectSettings)}},
    {3, 2000, 2000, One, "PMZD_DATADRAW", {Show("SD_SHJDMK"), Help(211)}},
    {3, 2100, 2100, One, "PMZD_DATADRAW", {Show("SD_SHJDMSET")}},
    {3, 2110, 2110, One, "PMZD_DATADRAW", {Show("SD_ZHX")}},
    {3, 2115, 2115, One, "PMZD_DATADRAW", {Show("SD_UPDOWN")}},
    {3, 2116, 2116, One, "PMZD_DATATABLE", {Show("SD_ALERT")}},
    {3, 2117, 2117, One, "PMZD_DATATABLE", {Buttons(1), Show("SD_FSDSH")}},
    {3, 2120, 2120, One, "PMZD_DATATABLE", {Buttons(1), Show("SD_LXJGWFY")}},
    {3, 2121, 2121, One, "PMZD_DATATABLE", {Buttons(1), Show("SD_ZHXZBCHX")}},
    {3, 2130, 2130, One, "PMZD_DATATABLE", {Buttons(1), Show("SD_YP")}},
    {3, 2140, 2140, One, "PMZD_DATATABLE", {Buttons(1), Show("SD_FIT")}},
    {3, 2150, 2150, One, "PMZD_DATADRAW", {Show("SD_DGZT_ZERO")}},
    {3, 2151, 2151, One, "PMZD_DATATABLE", {Buttons(1), Show("SD_DGZT_KZH")}},
    {3, 2152, 2152, One, "PMZD_DATATABLE", {Buttons(1), Show("SD_GPZT_KZH")}},
    {3, 3000, 3999, 100, "PMZD_DATATABLE", {ShowIndexed("SD_LXCLDM")}},
    // A stage's section table and drawing, split first; its paged drawings, fit drawings,
    // stake-out table and quantity tables have no builder yet.
    {3, 3001, 3999, 100, "PMZD_TABLE", {Call([](int s) { if (g_pSuiDao) g_pSuiDao->ShowStageSectionResults(s); })}},
    {3, 3002, 3999, 100, "DRAW", {Call([](int s) { if (g_pSuiDao) g_pSuiDao->ShowStageSectionResults(s); })}},
    {3, 3003, 3999, 100, "DRAW", {PendingDrawing("“断面分析分页图”尚未实现，请查看本期的“断面分析图”。")}},
    {3, 3010, 3999, 100, "PMZD_TABLE", {Call([](int s) { if (g_pSuiDao) g_pSuiDao->MakeCircleFitTable(s); })}},
    {3, 3011, 3999, 100, "PMZD_TABLE", {Call([](int s) { if (g_pSuiDao) g_pSuiDao->MakeCentreEllipseTable(s); })}},
    {3, 3012, 3999, 100, "DRAW",
     {PendingDrawing("“圆心与椭圆度检测图”尚未实现，请查看本期的“圆心与椭圆度检测数据表”。")}},
    {3, 3013, 3999, 100, "DRAW",
     {PendingDrawing("“圆心与椭圆度检测分页图”尚未实现，请查看本期的“圆心与椭圆度检测数据表”。")}},
    {3, 3020, 3999, 100, "PMZD_TABLE", {PendingTable("“断面测量放样计算表”尚未实现。")}},
    {3, 3030, 3999, 100, "PMZD_TABLE", {PendingTable("“设计断面面积与方量统计表”尚未实现。")}},
    {3, 3031, 3999, 100, "PMZD_TABLE", {PendingTable("“隧道超欠挖方量统计表”尚未实现。")}},
    {3, 3040, 3999, 100, "PMZD_DATATABLE", {Buttons(1), ShowIndexed("SD_LXDDCHX")}},
    {3, 3050, 3999, 100, "PMZD_DATATABLE", {Buttons(1), ShowIndexed("SD_LXDMPYZB")}},
    {3, 4010, 4010, One, "PMZD_DATATABLE", {Buttons(1), Show("SD_DCLDM")}},
    // The single sections' table and drawing, as a stage's, each from its own node.
    {3, 4015, 4015, One, "PMZD_TABLE", {Call([](int) { if (g_pSuiDao) g_pSuiDao->ShowSingleSectionResults(); })}},
    {3, 4020, 4020, One, "DRAW", {Call([](int) { if (g_pSuiDao) g_pSuiDao->ShowSingleSectionResults(); })}},
    // The single sections' paged drawing has no builder yet.
    {3, 4030, 4030, One, "DRAW", {PendingDrawing("单实测断面的“断面图分页”尚未实现。")}},
    {3, 4040, 4040, One, "PMZD_DATATABLE", {Buttons(1), Show("SD_DDMPYZB")}},

    // Inspection records; the batch commands and ledger tables have no work of their own yet, and
    // the table under the grid says so.
    {4, 1, 1, One, "JC_DATATABLE", {ShowNone(), Call(ProjectSettings)}},
    {4, 2, 2, One, "JC_DATATABLE", {ShowNone(), Call([](int) { if (g_pJcView) g_pJcView->OnDataSettings(); })}},
    {4, 10, 10, One, "JC_DATATABLE", {ShowNone(), Call(StructureRecordsDialog)}},
    {4, 1011, 1011, One, "JC_DATATABLE",
     {ShowNone(), Gate([] { return g_pJcView ? int(g_pJcView->CheckReadyForRecords()) : 0; })}},
    {4, 11, 11, One, "JC_DATATABLE", {ShowNone(), PendingTable("“资料批量导出到EXCEL”尚未实现。")}},
    {4, 1012, 1012, One, "JC_DATATABLE", {ShowNone(), PendingTable("“资料批量导出到EXCEL”尚未实现。")}},
    {4, 15, 15, One, "DRAW", {Call([](int) { if (g_pJcView) g_pJcView->OnTemplateSettings(false); })}},
    {4, 1015, 1015, One, "DRAW", {Call([](int) { if (g_pJcView) g_pJcView->OnTemplateSettings(true); })}},
    {4, 16, 16, One, "JC_DATATABLE", {ShowNone(), PendingTable("“资料批量导出到模板”尚未实现。")}},
    {4, 1016, 1016, One, "JC_DATATABLE", {ShowNone(), PendingTable("“资料批量导出到模板”尚未实现。")}},
    {4, 20, 20, One, "JC_DATATABLE", {Show("JGWJC_QZHY"), Buttons(1)}},
    {4, 21, 21, One, "JC_DATATABLE", {Show("JGWJC_QZHY_JL"), Buttons(1)}},
    {4, 30, 30, One, "JC_DATATABLE", {Show("JGWJC_PM"), Buttons(1)}},
    {4, 31, 31, One, "JC_DATATABLE", {Show("JGWJC_PM_JL"), Buttons(1)}},
    {4, 40, 40, One, "JC_DATATABLE", {Show("JGWJC_SHZH")}},
    {4, 41, 41, One, "JC_DATATABLE", {Show("JGWJC_SHZH_JL")}},
    {4, 1010, 1010, One, "DRAW", {Call([](int) { if (g_pJcView) g_pJcView->OnLayering(); })}},
    {4, 1020, 1020, One, "DRAW", {Call([](int) { if (g_pJcView) g_pJcView->DrawLayering(); })}},
    {4, 1030, 1030, One, "JC_TABLE", {PendingTable("“台帐表(按桩号)”尚未实现。")}},
    {4, 1040, 1040, One, "JC_TABLE", {PendingTable("“台帐表(按桩号简)”尚未实现。")}},
    {4, 1050, 1050, One, "JC_TABLE", {PendingTable("“台帐表(按层)”尚未实现。")}},
    {4, 1060, 1060, One, "JC_TABLE", {PendingTable("“台帐表(按层简)”尚未实现。")}},
    {4, 1110, 1110, One, "JC_DATATABLE", {Show("LJFC_QZHY"), Buttons(2)}},
    {4, 1111, 1111, One, "JC_DATATABLE", {Show("LJFC_QZHY_JL"), Buttons(2)}},
    {4, 1120, 1120, One, "JC_DATATABLE", {Show("LJFC_PM"), Buttons(2)}},
    {4, 1121, 1121, One, "JC_DATATABLE", {Show("LJFC_PM_JL"), Buttons(2)}},
    {4, 1130, 1130, One, "JC_DATATABLE", {Show("LJFC_SHZH"), Buttons(2)}},
    {4, 1131, 1131, One, "JC_DATATABLE", {Show("LJFC_SHZH_JL"), Buttons(2)}},
    {4, 1140, 1140, One, "JC_DATATABLE", {Show("LJFC_HP"), Buttons(2)}},
    {4, 1141, 1141, One, "JC_DATATABLE", {Show("LJFC_HP_JL"), Buttons(2)}},
    {4, 1150, 1150, One, "JC_DATATABLE", {Show("LJFC_KD"), Buttons(2)}},
    {4, 1151, 1151, One, "JC_DATATABLE", {Show("LJFC_KD_JL"), Buttons(2)}},
};

// The node's index in the rule, -1 when the rule is not the node's.
int IndexIn(const CNodeRule& rule, int mode, DWORD_PTR code)
{
    // The lower bound is tested before the subtraction: the codes are unsigned, and a smaller code
    // would wrap to a huge difference. For the row 3010 to 3999 with step 100, code 3210 leaves no
    // remainder and gets index 2, while 3215 leaves 5 and is refused.
    if (rule.mode != mode || code < rule.first || code > rule.last || (code - rule.first) % rule.step)
        return -1;
    return static_cast<int>((code - rule.first) / rule.step);
}

int NodeCode(const CNodeRule& rule, int index)
{
    // The inverse of IndexIn: first 3003, step 100 and index 4 give 3403. RunRule uses it to
    // record a pending call by its code, since it is handed only the row and the index.
    return static_cast<int>(rule.first + static_cast<DWORD_PTR>(index) * rule.step);
}

const CNodeRule* FindRule(int mode, DWORD_PTR code, int& index)
{
    // A linear search in table order. Code 1220 of the whole-line mode stops at the row 1210 to
    // 1220 with step 10 and returns index 1.
    for (const CNodeRule& rule : kNodeRules) {
        index = IndexIn(rule, mode, code);
        if (index >= 0)
            return &rule;
    }
    // index is -1 here; the caller must look at the pointer first.
    return nullptr;
}

void SetHelpPage(int page)
{
    // Without a main window nothing happens, as in the next two helpers without their window, and
    // the remaining steps of a rule still run.
    if (g_pMainFrame)
        g_pMainFrame->SetHelpPage(page);
}

void SwitchView(const char* view)
{
    if (g_pMainFrame)
        g_pMainFrame->SwitchView(view);
}

void ShowDataType(const CString& key)
{
    if (g_pDataView)
        g_pDataView->ShowDataType(key);
}

// The table view whose drawing buttons a mode sets.
CTableView* ButtonsView(int mode)
{
    // The cross-section and tunnel modes share the whole-line view's buttons; only inspection has
    // its own. Either pointer may be null, which ShowGraphicsButtons tests.
    if (mode == CLeftView::ModeInspection)
        return g_pJcView;
    return g_pPmZdView;
}

// The table view a rule's view shows, emptied of the table it showed before.
CTableView* EmptiedTable(const char* view)
{
    // view is null in rows that switch none; the empty name then matches no table.
    const CString name = view ? view : "";
    if (name == "PMZD_TABLE" && g_pPmZdView) {
        // The whole-line mode has already made this call in its first steps; the cross-section and
        // tunnel modes have not, and their pending tables rely on it.
        g_pPmZdView->ShowCalcTable("", -1);
        return g_pPmZdView;
    }
    if ((name == "JC_TABLE" || name == "JC_DATATABLE") && g_pJcView) {
        g_pJcView->ResetTable(TRUE);
        return g_pJcView;
    }
    // Reached for drawings and other views, or when the table's view does not exist; the caller
    // then shows no note.
    return nullptr;
}

void ShowGraphicsButtons(int mode, int buttons)
{
    if (CTableView* view = ButtonsView(mode))
        view->ShowGraphicsButtons(buttons);
}

// Then the terrain model's drawing node when the management changed the model, else its points
// node; selecting the node runs it.
void ManageTin(int model)
{
    // Both are needed: one does the management, the other holds the nodes to go to.
    if (!g_pHdm || !g_pLeftView)
        return;
    const CLeftView::CCrossSectionNodes& nodes = g_pLeftView->m_crossSectionNodes;
    // model is 0 or 1, as the row 19 to 119 with step 100 yields no other index. nodes is a
    // reference, so the handles are read after ManageTin has returned. The selection starts a
    // second dispatch inside this one.
    g_pLeftView->SelectTreeNode(g_pHdm->ManageTin(model) ? nodes.hTinNet[model] : nodes.hTinPoints[model]);
}

// A mode's own first steps, before its help page.
void RunModeFirstSteps(int mode, DWORD_PTR code)
{
    // Tools and help have no first steps and fall to the default.
    switch (mode) {
    case CLeftView::ModeTraverse:
        // The traverse rows name no view, so it is chosen here: 91 goes to the drawing, 30 and 100
        // to the traverse view, and 0 leaves the view as it is.
        if (code >= 90 && code <= 99)
            SwitchView("DRAW");
        else if (code > 0)
            SwitchView("DX");
        return;
    case CLeftView::ModeWholeLine:
        // Each whole-line node starts from an emptied result table; a CalcTable step fills it
        // afterwards, as the rule runs last.
        if (g_pPmZdView)
            g_pPmZdView->ShowCalcTable("", -1);
        // A starting value that Buttons steps may replace: code 2010 keeps 1, code 2030 ends with
        // 2, and code 1000 gets 0.
        ShowGraphicsButtons(mode, code >= 2000 ? 1 : 0);
        return;
    case CLeftView::ModeCrossSection:
    case CLeftView::ModeTunnel:
    case CLeftView::ModeInspection:
        // Buttons set by the node before must not stay, so these modes go back to 0; cross-section
        // code 892 then sets 2 in its row, while 300 stays at 0.
        ShowGraphicsButtons(mode, 0);
        return;
    case CLeftView::ModeLocalCurve:
        // This mode has no rows: the view is switched and its calculation called with an empty key
        // here, and OnTreeItem shows the data type of the node afterwards.
        SwitchView("DLFY_DATATABLE");
        if (g_pDlFyView)
            g_pDlFyView->Calculate("", -1);
        return;
    default:
        return;
    }
}

void RunModeHelp(int mode, DWORD_PTR code)
{
    for (const CModeHelp& help : kModeHelp) {
        if (help.mode != mode)
            continue;
        // Stops at the first hit, so the order of the runs counts. The test of page keeps out the
        // zero-filled slots, which as {0, 0, 0} would hold code 0 and set page 0.
        for (const CHelpRun& run : help.runs)
            if (run.page && code >= run.first && code <= run.last) {
                SetHelpPage(run.page);
                return;
            }
        // A mode has one entry in kModeHelp, so with no run found the search ends and the page
        // stays as it was.
        return;
    }
}

void RunRule(const CNodeRule& rule, int index)
{
    // Done for each row, also those that draw nothing, and before a step can start a new drawing.
    if (g_pDrawView)
        g_pDrawView->ForgetUserView();
    // The view is switched before the first step, so the steps fill a view that has already been
    // asked for.
    if (rule.view)
        SwitchView(rule.view);
    for (const CStep& step : rule.steps) {
        // Built only when a step asks for it, because Call, Gate, Buttons and help steps carry a
        // null key. For whole-line code 3005 the index 5 is appended to PMZD_DLBXL; without the
        // flag the key is used as it stands.
        const auto key = [&] {
            return step.indexed ? CString(step.key) + FormatInt(index) : CString(step.key);
        };
        switch (step.what) {
        // Reached in rows with fewer than four steps.
        case Do::End:
            return;
        case Do::Show:
            ShowDataType(key());
            break;
        case Do::Buttons:
            // Replaces the value that the mode's first steps set for the same view.
            ShowGraphicsButtons(rule.mode, step.value);
            break;
        case Do::Help:
            // Runs after RunModeHelp and so replaces its page: code 2200 first gets 191, then 210.
            SetHelpPage(step.value);
            break;
        case Do::HelpOnTrack:
            // On other lines, or without the view, the page of the mode's runs stays: code 2040
            // keeps 191 instead of 192.
            if (g_pPmZdView && g_pPmZdView->IsTrackLine())
                SetHelpPage(step.value);
            break;
        case Do::PlanHelp:
            // 187 for a non-zero input method, 186 for zero and also when there is no view.
            SetHelpPage(g_pPmZdView && g_pPmZdView->m_nPlanDataType != 0 ? 187 : 186);
            break;
        case Do::CalcTable:
            if (g_pPmZdView)
                g_pPmZdView->ShowCalcTable(key(), -1);
            break;
        case Do::TraverseTable:
            if (g_pDxView)
                g_pDxView->BuildTables(key());
            break;
        case Do::Call:
            // The index reaches the entry point even where it is ignored. The export row 40 to 41
            // turns it round: code 40 has index 0 and passes 1, code 41 passes 0.
            step.call(index);
            break;
        case Do::Gate:
            // Leaves the whole rule, not just this step. In the inspection row a missing view
            // answers 0 as well.
            if (!step.gate())
                return;
            break;
        case Do::PendingDrawing:
            // Recorded before the view is tested, so the call is noted even without a drawing
            // view.
            pending_entry_points::Called("tree node", {rule.mode, NodeCode(rule, index)});
            if (g_pDrawView) {
                // Emptied first, so the note does not stand beside the drawing of an earlier node.
                g_pDrawView->ClearDrawing();
                g_pDrawView->SetNoDrawingText(step.key);
            }
            break;
        case Do::PendingTable:
            pending_entry_points::Called("tree node", {rule.mode, NodeCode(rule, index)});
            // The view name of the row picks the table; for a null result the call is recorded but
            // no note appears.
            if (CTableView* table = EmptiedTable(rule.view))
                table->SetHintText(step.key);
            break;
        }
    }
}

// The local-curve kinds and the tools: their keys stand in the trees' tables.
const char* KeyOf(const CLeftView::CKeyedNode* nodes, int count, DWORD_PTR code)
{
    // count travels with the pointer because the array's length is lost in the call. The first
    // node with the code wins, and null means that the caller does nothing.
    for (int i = 0; i < count; ++i)
        if (nodes[i].code == code)
            return nodes[i].key;
    return nullptr;
}

} // namespace

LRESULT CLeftView::OnTreeItem(WPARAM tree, LPARAM code)
{
    // A hidden panel ignores the message, so selecting a node in it runs nothing.
    if (!isVisible())
        return 0;
    // A quiet state left behind by an interrupted drawing of all routes ends here.
    if (g_pDoc)
        g_pDoc->m_bQuietLoad = FALSE;
    const int mode = static_cast<int>(tree);
    // Each mode has its own tree, and a selection reported by a tree other than the current mode's
    // is dropped before anything is recorded.
    if (mode != m_nMode)
        return 0;
    const auto node = static_cast<DWORD_PTR>(code);
    // Kept before any step runs, so code called from the steps can see which node is being
    // dispatched. A nested dispatch, as after ManageTin, replaces both values.
    m_nDispatchedTree = mode;
    m_nDispatchedCode = node;

    // The order matters: first steps, then the help page, then the rule, because a later one
    // overrides what an earlier one set. Whole-line code 2070 thus gets buttons 1 and page 191
    // first, and page 215 from its row.
    RunModeFirstSteps(mode, node);
    RunModeHelp(mode, node);
    switch (mode) {
    case ModeLocalCurve:
        // A code missing from the table shows nothing new, but the view has already been switched.
        if (const char* key = KeyOf(kLocalCurveNodes, LocalCurveNodeCount, node))
            ShowDataType(key);
        return 0;
    case ModeTools:
        // Needs both a known code and the tool view.
        if (const char* key = KeyOf(kToolNodes, ToolNodeCount, node); key && g_pAuxView)
            g_pAuxView->SelectTool(key);
        return 0;
    case ModeHelp:
        // Code 500 is the one that opens the web page; the other non-zero codes serve directly as
        // resource numbers, and 0 loads nothing.
        if (node == 500 && g_pHelpView)
            g_pHelpView->Navigate(kMakerWebPage);
        else if (node != 0 && g_pHelpView)
            g_pHelpView->LoadFromResource(static_cast<int>(node));
        return 0;
    default:
        break;
    }
    // FindRule fills this in; it is passed on only together with a row, so -1 never reaches
    // RunRule.
    int index = 0;
    if (const CNodeRule* rule = FindRule(mode, node, index))
        RunRule(*rule, index);
    return 0;
}
