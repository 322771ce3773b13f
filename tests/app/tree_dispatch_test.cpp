// What a node of the navigation trees does in the started program: the views it switches to, the
// help page, the data kind shown, the owner's entry point with its arguments and the drawing
// buttons; one table of cases, then the nodes that select another node.

#include "navigation_tree_helpers.h"
#include "started_program_fixture.h"

#include "alignment/pmzd_view.h"
#include "app/help_view.h"
#include "app/left_view.h"
#include "app/qx_set_dlg.h"
#include "app/process_objects.h"
#include "bridge/ui/ql_mng_dlg.h"
#include "crosssection/hdm.h"
#include "crosssection/ui/input_tin_dlg.h"
#include "datainput/data_view.h"
#include "graphics/cad/ui/cad_bzh_dlg.h"
#include "graphics/cad/ui/cad_bzh_dm_dlg.h"
#include "graphics/draw_view.h"
#include "inspection/ui/jc_view.h"
#include "model/pending_entry_points.h"
#include "platform/window_message.h"
#include "scripted_interaction.h"
#include "setout/ui/dlfy_view.h"
#include "table/flat_splitter_wnd.h"
#include "tools/ui/aux_view.h"
#include "traverse/ui/dx_view.h"
#include "traverse/ui/fan_set_dlg.h"

#include <string>

namespace {

const char* const kUnchanged = "-";
const int kNoDrawing = -1;
// Showing a data kind clears the drawing, which leaves this kind.
const int kClearedDrawing = 1;

class TreeDispatchTest : public StartedProgramTest {
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(StartAndRefresh());
    }

    // Shows a mode, then puts a mark on everything a node may change.
    void ShowModeAndMark(int mode)
    {
        g_pLeftView->SelectMode(mode);
        Frame()->SwitchView("DATA");
        Frame()->SetHelpPage(1);
        g_pDataView->m_strDataType = kUnchanged;
        g_pPmZdView->m_strCurrentTable = kUnchanged;
        g_pDxView->m_strTableKey = kUnchanged;
        g_pAuxView->m_strToolKey = kUnchanged;
        g_pDlFyView->m_strCalcKey = kUnchanged;
        g_pPmZdView->m_nGraphicsButtons = -1;
        g_pJcView->m_nGraphicsButtons = -1;
        g_pDrawView->m_nDrawingKind = kNoDrawing;
        g_pHelpView->LoadFromResource(180);
        pending_entry_points::Clear();
        Responder().ClearEvents();
    }

    // A tree's message, as the tree of that mode sends it.
    void Dispatch(int mode, DWORD_PTR code)
    {
        SendMessage(g_pLeftView, WM_TREEITEM, static_cast<WPARAM>(mode), static_cast<LPARAM>(code));
    }

    // The name SwitchView was given last, read back from the panes.
    static std::string ShownView(CMainFrame* frame)
    {
        QWidget* right = frame->GetRightPaneWindow();
        const struct {
            QWidget* view;
            const char* name;
        } single[] = {{g_pDxView, "DX"},      {g_pDrawView, "DRAW"},  {g_pPmZdView, "PMZD_TABLE"},
                      {g_pJcView, "JC_TABLE"}, {g_pDataView, "DATA"}, {g_pAuxView, "AUX"},
                      {g_pHelpView, "HELP"}};
        for (const auto& entry : single)
            if (right == entry.view)
                return entry.name;
        QWidget* bottom = frame->m_wndSplitter2->GetPane(1, 0);
        if (bottom == g_pDrawView)
            return "PMZD_DATADRAW";
        if (bottom == g_pPmZdView)
            return "PMZD_DATATABLE";
        if (bottom == g_pJcView)
            return "JC_DATATABLE";
        return bottom == g_pDlFyView ? "DLFY_DATATABLE" : "?";
    }

    // The entry points called, in order, then the keys the owners keep.
    static std::string Calls()
    {
        std::string calls;
        auto add = [&](const CString& call) {
            calls += (calls.empty() ? "" : "; ") + GbkToUtf8(call.str());
        };
        for (int i = 0; i < pending_entry_points::Log().GetSize(); ++i)
            add(pending_entry_points::Log()[i]);
        const struct {
            const char* call;
            const CString& key;
        } kept[] = {{"ShowCalcTable", g_pPmZdView->m_strCurrentTable},
                    {"BuildTables", g_pDxView->m_strTableKey},
                    {"SelectTool", g_pAuxView->m_strToolKey},
                    {"Calculate", g_pDlFyView->m_strCalcKey}};
        for (const auto& entry : kept)
            if (entry.key != kUnchanged)
                add(CString(entry.call) + "(" + entry.key + ")");
        if (g_pDrawView->m_nDrawingKind != kNoDrawing &&
            g_pDrawView->m_nDrawingKind != kClearedDrawing) {
            CString drawing;
            drawing.Format("NewDrawing(%d)", g_pDrawView->m_nDrawingKind);
            add(drawing);
        }
        if (g_pHelpView->source() != CHelpBrowser::PageUrl(180))
            add(CString("LoadFromResource(") + FromQString(g_pHelpView->source().toString()) + ")");
        for (const CScriptedInteraction::Event& event : Responder().Events())
            if (event.kind == CScriptedInteraction::Kind::OpenUrl)
                add(CString("OpenUrl(") + event.text + ")");
        return calls;
    }
};

TEST_F(TreeDispatchTest, EachNodeSwitchesItsViewsSetsItsHelpPageAndCallsItsOwner)
{
    // "-" where the node leaves the view, the data kind or the buttons as they were; help page 1
    // is the mark left in place.
    const struct Case {
        int shownMode;
        int mode;
        DWORD_PTR code;
        const char* view;
        int help;
        const char* dataKind;
        const char* calls;
        int buttons;
    } cases[] = {
        // Another mode's node (a rebuilt tree's start node) does nothing at all.
        {1, 2, 300, "DATA", 1, "-", "", -1},
        // The scheme, cancelled here: without rows it shows the empty table.
        {0, 0, 0, "DATA", 181, "-", "", -1},
        {0, 0, 1, "DX", 181, "-", "BuildTables()", -1},
        // Without rows the input table opens the scheme instead.
        {0, 0, 10, "DX", 182, "-", "BuildTables()", -1},
        // The export selects the results' group first (its folder's help page) and, with nothing
        // entered, refuses.
        {0, 0, 41, "DX", 181, "-", "", -1},
        // The point plot starts its drawing (kind 1, as a cleared drawing), then computes first.
        {0, 0, 92, "DRAW", 183, "-", "", -1},
        {0, 0, 95, "DRAW", 183, "-", "", -1},
        {0, 0, 105, "DX", 183, "-", "BuildTables(CUSTABLE5)", -1},
        // A folder clears the result table and the drawing buttons.
        {1, 1, 0, "DATA", 184, "-", "ShowCalcTable()", 0},
        {1, 1, 20, "PMZD_DATADRAW", 186, "PMZD_PM", "ShowCalcTable()", 0},
        {1, 1, 90, "PMZD_DATADRAW", 210, "PMZD_JZH", "ShowCalcTable()", 0},
        // The subgrade table computes the whole line, which lays the plan out on a new plan drawing;
        // the next node finds the plan computed.
        {1, 1, 1040, "PMZD_TABLE", 190, "-", "ShowCalcTable(LJSHJ); NewDrawing(10)", 0},
        {1, 1, 1111, "DRAW", 190, "-", "ShowCalcTable()", 0},
        // The pavement marking is not built: the centre line's plan stands for it.
        {1, 1, 1130, "DRAW", 190, "-", "CPmZdView::OpenControlPointDrawing(); ShowCalcTable(); NewDrawing(10)", 0},
        {1, 1, 1220, "DRAW", 190, "-", "ShowCalcTable()", 0},
        {1, 1, 2030, "PMZD_DATATABLE", 191, "PMZD_DZHFY_D", "ShowCalcTable()", 2},
        {1, 1, 2040, "PMZD_DATATABLE", 191, "PMZD_DDFY", "ShowCalcTable()", 2},
        {1, 1, 2070, "PMZD_DATATABLE", 215, "PMZD_JCHKFY", "ShowCalcTable()", 1},
        {1, 1, 2210, "DRAW", 210, "-", "ShowCalcTable(); NewDrawing(12)", 1},
        {1, 1, 3000, "PMZD_DATADRAW", 191, "PMZD_DLBXL0", "ShowCalcTable()", 1},
        {1, 1, 3001, "PMZD_DATADRAW", 191, "PMZD_DLBXL1", "ShowCalcTable()", 1},
        {1, 1, 3102, "PMZD_DATADRAW", 191, "PMZD_DLBXR2", "ShowCalcTable()", 1},
        // The manager, closed at once, selects the bridge folder: its help page and no buttons.
        {1, 1, 5000, "DATA", 184, "", "ShowCalcTable()", 0},
        {1, 1, 5032, "PMZD_DATATABLE", 229, "PMZD_BJMQLJG_FY", "ShowCalcTable()", 2},
        {1, 1, 5050, "DRAW", 219, "-", "ShowCalcTable()", 1},
        {1, 1, 5100, "PMZD_DATATABLE", 219, "PMZD_BRIDGE0", "ShowCalcTable()", 1},
        // A terrain model without points is not drawn.
        {2, 2, 120, "DRAW", 218, "", "ShowCalcTable()", 0},
        // A table not built records the node and empties the view, which says so.
        {2, 2, 122, "PMZD_TABLE", 218, "-", "tree node(2, 122); ShowCalcTable()", 0},
        {2, 2, 130, "PMZD_DATATABLE", 218, "TIN_CHX_2", "ShowCalcTable()", 1},
        // Without a plan the ground lines from a model give up on the model's points.
        {2, 2, 140, "PMZD_DATADRAW", 218, "TIN_PT_2", "ShowCalcTable()", 0},
        {2, 2, 610, "PMZD_DATADRAW", 227, "HDM_SJX", "ShowCalcTable()", 0},
        // A table of capped sections caps first, which stops without ground-line rows.
        {2, 2, 842, "PMZD_TABLE", 207, "-", "", 0},
        {2, 2, 893, "PMZD_DATATABLE", 208, "HDM_DQFY_R", "ShowCalcTable()", 2},
        {2, 2, 1003, "PMZD_DATADRAW", 214, "HDM_FQSHGX3", "ShowCalcTable()", 0},
        // A new project's end line has no rows: an empty sketch.
        {2, 2, 1515, "DRAW", 214, "-", "NewDrawing(18)", 0},
        {3, 3, 2000, "PMZD_DATADRAW", 211, "SD_SHJDMK", "ShowCalcTable(); NewDrawing(20)", 0},
        {3, 3, 2151, "PMZD_DATATABLE", 222, "SD_DGZT_KZH", "ShowCalcTable()", 1},
        // A stage without points has no fits to table.
        {3, 3, 3111, "PMZD_TABLE", 212, "-", "", 0},
        {3, 3, 3240, "PMZD_DATATABLE", 212, "SD_LXDDCHX2", "ShowCalcTable()", 1},
        // Stage 2, item 99: the common steps only.
        {3, 3, 3299, "DATA", 212, "-", "", 0},
        {3, 3, 4040, "PMZD_DATATABLE", 213, "SD_DDMPYZB", "ShowCalcTable()", 1},
        // The layering needs capped sections, which a new project without ground lines cannot give.
        {4, 4, 1010, "DRAW", 225, "-", "", 0},
        // Without a layering the generation dialog does not open.
        {4, 4, 1011, "JC_DATATABLE", 225, "", "ShowCalcTable()", 0},
        {4, 4, 1151, "JC_DATATABLE", 225, "LJFC_KD_JL", "ShowCalcTable()", 2},
        {5, 5, 410, "DLFY_DATATABLE", 193, "DLFY_ZHPFY", "ShowCalcTable(); Calculate()", -1},
        {6, 6, 37, "AUX", 194, "-", "SelectTool(ZBZHH7CSH); NewDrawing(14)", -1},
        {7, 7, 0, "DATA", 179, "-", "", -1},
        {7, 7, 216, "DATA", 179, "-", "LoadFromResource(qrc:/help/216)", -1},
        {7, 7, 500, "DATA", 179, "-", "OpenUrl(https://www.orvane.example/tesselin)", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " code " + std::to_string(c.code));
        // Showing the traverse tree the first time runs its input node, which without rows opens
        // the scheme; so do the scheme's own node and the input node.
        if (c.mode == CLeftView::ModeTraverse && (c.code == 0 || c.code == 1 || c.code == 10))
            Responder().AnswerDialog<CFAnSetDlg>(IDCANCEL);
        ShowModeAndMark(c.shownMode);
        if (c.code == 5000)
            Responder().AnswerDialog<CQlMngDlg>(IDCANCEL);
        Dispatch(c.mode, c.code);
        EXPECT_EQ(ShownView(Frame()), c.view);
        EXPECT_EQ(Frame()->m_nHelpPage, c.help);
        EXPECT_EQ(g_pDataView->m_strDataType, CString(c.dataKind));
        EXPECT_EQ(Calls(), c.calls);
        const CTableView* buttons = c.mode == CLeftView::ModeInspection
                                        ? static_cast<CTableView*>(g_pJcView)
                                        : static_cast<CTableView*>(g_pPmZdView);
        EXPECT_EQ(buttons->m_nGraphicsButtons, c.buttons);
    }
}

TEST_F(TreeDispatchTest, TheCrossSectionTableNodesBuildIntoTheWholeLineTable)
{
    CHdm& sections = *g_pHdm;
    CHdm::CStrDmx row;
    row.m_strStation = "K0+100";
    sections.m_arDmx.Add(row);
    sections.m_arDDmSj.SetSize(1);
    sections.m_nCalcFirst = sections.m_nCalcLast = 0;
    sections.m_bPrepared = sections.m_bCapped = 1;
    sections.m_bBenching = 0;
    const struct Case {
        DWORD_PTR code;
        const char* title;
        const char* fault;
        BOOL totalStation;
    } cases[] = {
        {800, "横断面地面线数据表", "", FALSE},
        {831, "", "项目设置中未选择挖台阶处理", FALSE},
        {850, "坡口坡脚计算表", "", TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ShowModeAndMark(CLeftView::ModeCrossSection);
        g_pPmZdView->CreateTable(1, 1, "", TRUE);
        Dispatch(CLeftView::ModeCrossSection, c.code);
        EXPECT_EQ(ShownView(Frame()), "PMZD_TABLE");
        EXPECT_EQ(Frame()->m_nHelpPage, 207);
        EXPECT_EQ(g_pPmZdView->m_strTitle, CString(c.title));
        EXPECT_EQ(g_pPmZdView->m_strErrorText, CString(c.fault));
        EXPECT_EQ(g_pPmZdView->IsTotalStationEnabled(), c.totalStation);
    }
}

TEST_F(TreeDispatchTest, TheSettingsNodesOpenTheProjectSettingsThenTheWholeLinePlan)
{
    for (int mode : {CLeftView::ModeWholeLine, CLeftView::ModeCrossSection, CLeftView::ModeInspection}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        ShowModeAndMark(mode);
        Responder().AnswerDialog<CQxSetDlg>(IDCANCEL);
        Dispatch(mode, 1);
        Responder().VerifyAllAnswersUsed();
        const CTree& tree = *g_pLeftView->GetTree(CLeftView::ModeWholeLine);
        EXPECT_EQ(tree.GetItemText(tree.GetSelectedItem()), CString("平面设计线数据"));
    }
    // Shown, the whole-line tree's plan node runs at once.
    ShowModeAndMark(CLeftView::ModeWholeLine);
    Responder().AnswerDialog<CQxSetDlg>(IDCANCEL);
    Dispatch(CLeftView::ModeWholeLine, 1);
    EXPECT_EQ(g_pDataView->m_strDataType, CString("PMZD_PM"));
}

TEST_F(TreeDispatchTest, TerrainModelManagementGoesOnToTheDrawingOrThePointsOfTheModel)
{
    CTree& tree = *g_pLeftView->GetTree(CLeftView::ModeCrossSection);
    // Deleting points when there are none answers 1; leaving the dialog answers 0.
    const struct {
        int result;
        DWORD_PTR selected;
        const char* calls;
    } cases[] = {
        {IDOK, 120, "ShowCalcTable()"},
        {IDCANCEL, 110, "ShowCalcTable()"},
    };
    for (const auto& c : cases) {
        ShowModeAndMark(CLeftView::ModeCrossSection);
        Responder().AnswerDialog<CInputTinDlg>(c.result, [&c](CInputTinDlg& dialog) {
            if (c.result == IDOK)
                dialog.OnDeletePoints();
        });
        g_pLeftView->SelectTreeNode(FindNode(tree, {"数模与方格网土石方", "设计地形数模", "数模管理"}));
        EXPECT_EQ(tree.GetItemData(tree.GetSelectedItem()), c.selected);
        EXPECT_EQ(Calls(), c.calls);
    }
    EXPECT_EQ(g_pDataView->m_strDataType, CString("TIN_PT_2"));
}

TEST_F(TreeDispatchTest, AfterThePlanAnnotationDialogThePointStakeOutIsShown)
{
    ShowModeAndMark(CLeftView::ModeWholeLine);
    Responder().AnswerDialog<CCadBzhDlg>(IDCANCEL);
    g_pLeftView->SelectTreeNode(
        FindNode(*g_pLeftView->GetTree(CLeftView::ModeWholeLine), {"查询与放样", "CAD平面图标注"}));
    EXPECT_EQ(g_pLeftView->m_nDispatchedCode, 2040u);
    EXPECT_EQ(ShownView(Frame()), "PMZD_DATATABLE");
    EXPECT_EQ(g_pDataView->m_strDataType, CString("PMZD_DDFY"));

    // The cross-section annotation stays on its node.
    Responder().AnswerDialog<CCadBzhDmDlg>(IDCANCEL);
    g_pLeftView->SelectTreeNode(
        FindNode(*g_pLeftView->GetTree(CLeftView::ModeWholeLine), {"查询与放样", "CAD断面图标注"}));
    EXPECT_EQ(g_pLeftView->m_nDispatchedCode, 2051u);
    EXPECT_EQ(g_pDataView->m_strDataType, CString(""));
    Responder().VerifyAllAnswersUsed();
}

} // namespace
