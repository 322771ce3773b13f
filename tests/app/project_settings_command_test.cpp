// The project settings command in the started program: the pages filled from the models, the
// first page chosen from the navigation panel, what OK stores (limits, units, masks, the track
// line's rules, the median message, the header texts), and the trees rebuilt and reselected on
// every outcome.

#include "started_program_fixture.h"

#include "alignment/pmzd_view.h"
#include "alignment/width_crossfall_row.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "app/qx_set_bzh_hdm_dlg.h"
#include "app/qx_set_dlg.h"
#include "crosssection/hdm.h"
#include "datainput/data_view.h"
#include "document/document_lock.h"
#include "document/vaza_doc.h"
#include "inspection/ui/jc_view.h"
#include "platform/cwinapp.h"
#include "scripted_interaction.h"
#include "tunnel/sui_dao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <ctime>
#include <functional>
#include <vector>

namespace {

// The question that OK raises on a locked project. One test answers it No and then Yes.
constexpr const char* kApplyQuestion = "文件已锁定，是否解除锁定，使改动生效？";

// The tests set up the models, run the settings command with a scripted dialog and then read the
// models, the trees and the messages. The events are cleared in SetUp, so the messages a test sees
// are those it caused itself.
class ProjectSettingsCommandTest : public StartedProgramTest {
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(StartAndRefresh());
        Responder().ClearEvents();
    }

    CPmZdView& View() { return *g_pPmZdView; }

    // Runs command 1124 with the dialog answered: the filler acts on the opened dialog, then the
    // button of the result is pressed unless the filler ended the dialog.
    void RunCommand(int result, const std::function<void(CQxSetDlg&)>& filler = {})
    {
        // The callback runs inside OnCommand below, while this function is still active, so
        // holding the filler by reference is sound. The same holds for the locals that the tests'
        // own fillers write to.
        Responder().AnswerDialog<CQxSetDlg>(result, [&filler](CQxSetDlg& dialog) {
            if (filler)
                filler(dialog);
        });
        View().OnCommand(CTableView::IDC_PROJECT);
        // Fails when the dialog never opened, and also when a message box answer queued by the
        // test before this call was not asked for.
        Responder().VerifyAllAnswersUsed();
    }

    // Searches depth first: a node is compared before its children, and its children before its
    // next sibling, so the first match in display order wins. A null parent starts at the roots;
    // null comes back when no node has the text.
    static HTREEITEM FindText(const CTree& tree, HTREEITEM parent, const char* text)
    {
        for (HTREEITEM node = parent ? tree.GetChildItem(parent) : tree.GetRootItem(); node;
             node = tree.GetNextSiblingItem(node)) {
            if (tree.GetItemText(node) == text)
                return node;
            if (HTREEITEM found = FindText(tree, node, text))
                return found;
        }
        return nullptr;
    }

    // A null text clears the tree's selection. A text that no node has is a failure, so a renamed
    // node cannot pass for an empty selection.
    static void SelectInTree(int mode, const char* text)
    {
        CTree& tree = *g_pLeftView->GetTree(mode);
        HTREEITEM node = text ? FindText(tree, nullptr, text) : nullptr;
        ASSERT_TRUE(node || !text) << text;
        tree.SelectItem(node);
    }

    // Gives an empty string when nothing is selected.
    static CString SelectedText(int mode)
    {
        const CTree& tree = *g_pLeftView->GetTree(mode);
        const HTREEITEM node = tree.GetSelectedItem();
        return node ? tree.GetItemText(node) : CString();
    }

    // The page tree's selection, read as soon as the dialog has opened, tells which page it opened
    // on.
    static CString CaptionOfFirstPage(CQxSetDlg& dialog)
    {
        return dialog.m_pTree->GetItemText(dialog.m_pTree->GetSelectedItem());
    }

    // The tests' literals are GBK while Qt takes Unicode, hence the way through UTF-8.
    static void TypeInto(CQxSetPage& page, int id, const char* text)
    {
        page.Item<QLineEdit>(id)->setText(QString::fromUtf8(GbkToUtf8(text).c_str()));
    }
};

TEST_F(ProjectSettingsCommandTest, OkStoresThePagesAndDiscardsEveryResult)
{
    View().m_strProjectName = "某某公路";
    View().m_strContractor = "某某路桥公司";
    // Checked before the command as well as after it, so that the later 959 means the value was
    // kept.
    ASSERT_EQ(View().m_nStationTableStations, 959);
    // These marks are set so that the zeros after OK show a reset and not merely the value they
    // started with.
    View().m_bWholeLineDone = 1;
    View().m_bPlanDone = 1;
    View().m_bControlPointsDone = 1;
    g_pSuiDao->m_bLibraryChecked = 1;
    g_pDoc->SetModifiedFlag(FALSE);

    int shownTolerance = 0;
    RunCommand(IDOK, [&](CQxSetDlg& dialog) {
        // Metres in the model, millimetres on the page.
        shownTolerance = static_cast<int>(dialog.m_dlgBase.m_dStationTolerance + 0.5);
        TypeInto(dialog.m_dlgBase, CQxSetBaseDlg::IDC_TOLERANCE, "5");
        TypeInto(dialog.m_dlgXshQw, CQxSetXshQwDlg::IDC_DISPLAY_HEIGHT, "14");
    });
    EXPECT_EQ(shownTolerance, 5);
    EXPECT_DOUBLE_EQ(View().m_dStationTolerance, 0.005);
    // "构造物" left as it opened keeps the default's structure kinds, the piers' not among them.
    EXPECT_EQ(View().m_nStationTableStations, 959);
    EXPECT_EQ(View().m_nSubgradeTableStations, 183);
    EXPECT_EQ(View().m_nProfileStations, 970);
    for (int done : {View().m_bWholeLineDone, View().m_bPlanDone, View().m_bProfileStationsDone,
                     View().m_bChainBreaksDone, View().m_bGroundLineDone,
                     View().m_bProfileDesignDone, View().m_bWidthsDone, View().m_bCrossfallsDone,
                     View().m_bControlPointsDone, View().m_bJunctionsDone})
        EXPECT_EQ(done, 0);
    EXPECT_EQ(g_pSuiDao->m_bLibraryChecked, 0);
    EXPECT_TRUE(g_pDoc->IsModified());
    // The fonts of both table views.
    EXPECT_EQ(View().m_nTextHeight, 14);
    EXPECT_EQ(g_pJcView->m_nTextHeight, 14);

    // The header texts offered in the table carry the project's parties.
    const CInPlaceCombo& choices = View().m_wndInPlaceCombo;
    // Fatal, as the checks below rely on positions up to 18.
    ASSERT_EQ(choices.count(), 19);
    EXPECT_EQ(FromQString(choices.itemText(0)), CString("工程名称：某某公路"));
    EXPECT_EQ(FromQString(choices.itemText(2)), CString("　　　铁路　　　段"));
    // The one contractor's name set above fills both the measuring and the building party's line.
    EXPECT_EQ(FromQString(choices.itemText(5)), CString("测量单位：某某路桥公司"));
    EXPECT_EQ(FromQString(choices.itemText(6)), CString("施工单位：某某路桥公司"));
    // The date is offered twice: blank here, to be filled in by hand, and in the last entry with
    // the first of the project page's choices for the current time.
    EXPECT_EQ(FromQString(choices.itemText(17)), CString("日期："));
    EXPECT_EQ(FromQString(choices.itemText(18)),
              "日期：" + CQxSetProjectDlg::DateChoices(std::time(nullptr))[0]);
}

TEST_F(ProjectSettingsCommandTest, TheStationIntervalIsLimited)
{
    // The bounds are 0.1 and 100000: 0.05 is raised to the lower one, 200000 is cut to the upper
    // one, and 25 lies between them and is stored as entered.
    const struct {
        double entered;
        double stored;
    } cases[] = {{0.05, 0.1}, {200000.0, 100000.0}, {25.0, 25.0}};
    for (const auto& c : cases) {
        // Past the page's own range check, as an interval from another source would come.
        RunCommand(IDOK, [&c](CQxSetDlg& dialog) {
            dialog.m_dlgBase.m_dInterval = c.entered;
            // Ending the dialog here means that the OK button is not pressed, so the page does not
            // read its edit field over the value just set.
            dialog.EndDialog(IDOK);
        });
        EXPECT_DOUBLE_EQ(View().m_dStationInterval, c.stored) << c.entered;
    }
}

TEST_F(ProjectSettingsCommandTest, TheFirstPageFollowsTheNavigationPanel)
{
    // In the whole-line mode the selected node decides the page, and without a node the station
    // interval page opens. In the cross-section mode it depends on whether terrain points are
    // present.
    const struct {
        int mode;
        const char* node;
        bool terrainPointsOnly;
        const char* page;
    } cases[] = {
        {CLeftView::ModeWholeLine, "中线逐桩坐标表1", false, "逐桩坐标及平面图"},
        {CLeftView::ModeWholeLine, "路基设计表", false, "路基设计表"},
        {CLeftView::ModeWholeLine, "平面设计线数据", false, "平面设计线"},
        {CLeftView::ModeWholeLine, "纵断面设计数据", false, "纵断面"},
        {CLeftView::ModeWholeLine, "横坡变化数据", false, "加宽超高与高程设计线"},
        {CLeftView::ModeWholeLine, nullptr, false, "桩号间隔与计算范围"},
        {CLeftView::ModeCrossSection, nullptr, true, "数模与方格网土石方"},
        {CLeftView::ModeCrossSection, nullptr, false, "横断面戴帽"},
        {CLeftView::ModeTunnel, nullptr, false, "隧道断面分析"},
    };
    for (const auto& c : cases) {
        // Set for every case, so that the one point of the terrain case is gone again before the
        // next case runs.
        g_pHdm->m_arTinPt[0].SetSize(c.terrainPointsOnly ? 1 : 0);
        g_pLeftView->SelectMode(c.mode);
        // The node is always selected in the whole-line tree, whichever mode is shown. A null node
        // therefore also clears what the case before left selected.
        SelectInTree(CLeftView::ModeWholeLine, c.node);
        CString page;
        // Cancel stores nothing, so the cases do not build on each other's settings.
        RunCommand(IDCANCEL, [&page](CQxSetDlg& dialog) { page = CaptionOfFirstPage(dialog); });
        EXPECT_EQ(page, CString(c.page)) << (c.node ? c.node : c.page);
    }
}

TEST_F(ProjectSettingsCommandTest, CancelAndARefusedUnlockChangeNothingButReselectTheTrees)
{
    // 7 mm differs from the stored 0.005 m, so a value stored by mistake would show.
    const auto typeTolerance = [](CQxSetDlg& dialog) {
        TypeInto(dialog.m_dlgBase, CQxSetBaseDlg::IDC_TOLERANCE, "7");
    };
    // One node in each of the three trees, so that the reselection after the command can be told
    // apart: the whole-line tree moves to its plan data, an ordinary cross-section node stays, and
    // the tunnel's settings node gives way to another.
    SelectInTree(CLeftView::ModeWholeLine, "路基设计表");
    SelectInTree(CLeftView::ModeCrossSection, "模板库");
    SelectInTree(CLeftView::ModeTunnel, "项目设置");
    g_pDoc->SetModifiedFlag(FALSE);
    RunCommand(IDCANCEL, typeTolerance);
    EXPECT_FALSE(g_pDoc->IsModified()) << "a cancelled dialog changes nothing";
    EXPECT_DOUBLE_EQ(View().m_dStationTolerance, 0.005);
    EXPECT_EQ(SelectedText(CLeftView::ModeWholeLine), CString("平面设计线数据"));
    EXPECT_EQ(SelectedText(CLeftView::ModeCrossSection), CString("模板库"));
    // The settings node would open these settings again.
    EXPECT_EQ(SelectedText(CLeftView::ModeTunnel), CString("设计断面库"));

    SelectInTree(CLeftView::ModeWholeLine, "路基设计表");
    // This time the cross-section tree stands on its settings node, which must not stay selected;
    // the ground line node takes its place below.
    SelectInTree(CLeftView::ModeCrossSection, "项目设置");
    SetDocumentLocked(true);
    // Queued before the command, because the question comes up while RunCommand is still inside
    // OnCommand.
    Responder().AnswerMessageBox(IDNO, kApplyQuestion);
    RunCommand(IDOK, typeTolerance);
    // After No the dialog's OK counts for nothing: the lock stays and the tolerance is still 5 mm,
    // yet the trees are reselected as after Cancel.
    EXPECT_TRUE(IsDocumentLocked());
    EXPECT_DOUBLE_EQ(View().m_dStationTolerance, 0.005);
    EXPECT_EQ(SelectedText(CLeftView::ModeWholeLine), CString("平面设计线数据"));
    EXPECT_EQ(SelectedText(CLeftView::ModeCrossSection), CString("横断面地面线(单行输入)"));

    // Unlocked on Yes, and applied.
    Responder().AnswerMessageBox(IDYES, kApplyQuestion);
    RunCommand(IDOK, typeTolerance);
    EXPECT_FALSE(IsDocumentLocked());
    // The 7 typed in millimetres is stored as 0.007 metres.
    EXPECT_DOUBLE_EQ(View().m_dStationTolerance, 0.007);
}

TEST_F(ProjectSettingsCommandTest, ATrackLineKeepsItsTunnelDatumAndPlateWidths)
{
    // The project is already a track line, type 6, before the dialog opens. Width type 1 and crown
    // height mode 0 are values that the command does not leave on such a line.
    View().m_BzhHdm.SetDefaultsForType(6);
    View().m_BzhHdm.m_nRiroType = 6;
    View().m_BzhHdm.m_nWidthType = 1;
    g_pSuiDao->m_nCrownHeightMode = 0;
    int shownDatum = -1;
    RunCommand(IDOK, [&shownDatum](CQxSetDlg& dialog) {
        shownDatum = dialog.m_dlgSd.m_nDatum;
        // Entry 2 is chosen on purpose: the page opened with 1 although the model held 0, and 1 is
        // what OK stores in spite of the choice.
        dialog.m_dlgSd.Item<QComboBox>(CQxSetSdDlg::IDC_DATUM)->setCurrentIndex(2);
    });
    EXPECT_EQ(shownDatum, 1);
    EXPECT_EQ(g_pSuiDao->m_nCrownHeightMode, 1);
    EXPECT_EQ(View().m_BzhHdm.m_nWidthType, 0);
    EXPECT_TRUE(View().IsTrackLine());
}

TEST_F(ProjectSettingsCommandTest, ARoadSwitchedToATrackWithWidthRowsIsToldToSetTheRailWidths)
{
    // The whole list is compared, so the notice has to come exactly once and alone.
    const std::vector<CString> told = {"道路类型已改为“铁路轨道”，“路幅宽度”中的数据仍为原道路各板块的宽度。\n"
                                       "请在“路幅宽度”中输入左轨、右轨距线路中线的距离。"};
    const auto toTrack = [](CQxSetDlg& dialog) {
        auto* type = dialog.m_dlgBzhHdm.Item<QComboBox>(CQxSetBzhHdmDlg::IDC_RIRO_TYPE);
        type->setCurrentIndex(6);
        // Qt sends activated only for a user's choice, not for setCurrentIndex, so the signal is
        // sent by hand for the page to react as it does to a user.
        emit type->activated(6);
    };
    // Without width rows the rails stand where the plate page shows them.
    RunCommand(IDOK, toTrack);
    EXPECT_TRUE(View().IsTrackLine());
    EXPECT_TRUE(Responder().Messages().empty());

    // Back to a road, now with one width row. That row is what makes the same switch to a track
    // raise the notice.
    View().m_BzhHdm.SetDefaultsForType(1);
    View().m_BzhHdm.m_nRiroType = 1;
    CPmZdView::CLkHpData row;
    row.m_strStation = "0";
    View().m_arrLkData.Add(row);
    RunCommand(IDOK, toTrack);
    EXPECT_TRUE(View().IsTrackLine());
    EXPECT_EQ(Responder().Messages(), told);
    // Once a track, the settings stored again say nothing.
    Responder().ClearEvents();
    // The width row is still there, but the type does not change this time, so the row alone must
    // not bring the notice back.
    RunCommand(IDOK);
    EXPECT_TRUE(Responder().Messages().empty());
}

TEST_F(ProjectSettingsCommandTest, PlateEdgesByEdgeLinesBindOneEdgeLinePerPlate)
{
    RunCommand(IDOK, [](CQxSetDlg& dialog) {
        // The page's own copy of the plates is changed directly and the dialog ended at once, so
        // these values reach the command without passing through the page's controls.
        dialog.m_dlgBzhHdm.m_BzhHdm.m_nWidthType = 1;
        dialog.m_dlgBzhHdm.m_nEdgeInput = 1;
        dialog.EndDialog(IDOK);
    });
    const CPmZdView::CBzhHdm& plates = View().m_BzhHdm;
    ASSERT_EQ(plates.m_nWidthType, 1);
    // Each side gets as many edge lines as it has plates. The counts are fatal because the entries
    // are indexed below.
    ASSERT_EQ(View().m_arrDlBxLeft.GetSize(), plates.m_nLeftCount);
    ASSERT_EQ(View().m_arrDlBxRight.GetSize(), plates.m_nRightCount);
    // An edge line and its plate share the same index, and the line carries the plate's name. One
    // pair is sampled on each side.
    EXPECT_EQ(View().m_arrDlBxLeft[1].m_strPlateName, plates.m_arrLeft[1].m_strName);
    EXPECT_EQ(View().m_arrDlBxRight[0].m_strPlateName, plates.m_arrRight[0].m_strName);
}

TEST_F(ProjectSettingsCommandTest, SlopedMediansAreNamedOnceWhenTheAxisLiesBesideThem)
{
    RunCommand(IDOK, [](CQxSetDlg& dialog) {
        dialog.m_dlgJkChg.m_cbAxis->setCurrentIndex(3);
        // The first plate of both sides gets a slope, which gives two causes for a single expected
        // message.
        for (CListEx* grid : {&dialog.m_dlgBzhHdm.m_listLeft, &dialog.m_dlgBzhHdm.m_listRight})
            grid->SetCellText(0, CQxSetBzhHdmDlg::COL_CROSSFALL, "-2");
    });
    EXPECT_EQ(Responder().Messages(),
              std::vector<CString>{"高程设计线位置选择的是中分带两侧，此时中分带横坡应为0。\n"
                                   "否则高程设计线位置请采用“道路中线”、“平面设计线左侧”或“平面设计线右侧”等选项。"});
    // The message is a notice and not a refusal: the axis is stored as chosen, and the -2 typed as
    // a percentage becomes -0.02.
    EXPECT_EQ(View().m_nSuperAxis, 3);
    EXPECT_DOUBLE_EQ(View().m_BzhHdm.m_arrLeft[0].m_dCrossfall, -0.02);
}

TEST_F(ProjectSettingsCommandTest, ANewPlanMethodWithoutRowsSwitchesAndCanBecomeTheDefault)
{
    // The start value is checked first, so the 1 after OK proves a switch.
    ASSERT_EQ(View().m_nPlanDataType, 0);
    RunCommand(IDOK, [](CQxSetDlg& dialog) {
        dialog.m_dlgPm.Item<QRadioButton>(CQxSetPmDlg::IDC_METHOD_ELEMENT)->setChecked(true);
        dialog.m_dlgPm.Item<QCheckBox>(CQxSetPmDlg::IDC_MAKE_DEFAULT)->setChecked(true);
    });
    EXPECT_EQ(View().m_nPlanDataType, 1);
    // This reads the program's settings, not the project. The fallback is 0, so a 1 can only come
    // from a stored value.
    EXPECT_EQ(AfxGetApp()->GetProfileInt("settings", "PMLX", 0), 1);
}

TEST_F(ProjectSettingsCommandTest, TheInspectionViewAndTheDataViewOpenTheSameSettings)
{
    // One answer is queued for each view. A view that did not open the dialog would leave its
    // answer unused and fail the check at the end.
    Responder().AnswerDialog<CQxSetDlg>(IDCANCEL);
    g_pJcView->OnCommand(CTableView::IDC_PROJECT);
    // The data view is given a data type to show before its own command is run.
    g_pDataView->ShowDataType("HDM_DMX");
    Responder().AnswerDialog<CQxSetDlg>(IDCANCEL);
    g_pDataView->OnCommand(CDataView::IDC_PROJECT);
    Responder().VerifyAllAnswersUsed();
}

} // namespace
