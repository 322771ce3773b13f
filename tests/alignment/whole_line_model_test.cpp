// The whole-line model as an object: its defaults after construction, the project reset, the
// discarding of results, and its life without any main window.

#include "whole_line_model_fixture.h"

#include "bridge/bridge.h"
#include "document/vaza_doc.h"
#include "geometry/clothoid.h"
#include "platform/cwinapp.h"

#include <QSettings>
#include <QTemporaryDir>

namespace {

using WholeLineModel = WholeLineModelTest;

// Reads a model that has only been constructed by SetUp, without SetDefaultSettings, so a member
// the constructor forgets shows up here. The settings proper are followed by the table-view
// settings, the standard cross-section, the done flags and the lists. A new member with a default
// belongs in this list, and in the project reset test below if it is part of the project.
TEST_F(WholeLineModel, ConstructionGivesEverySettingItsDefault)
{
    const CPmZdView& v = View();
    // A station is held as this origin plus metres, so 550 m along a line that starts at zero is
    // 1000550.0, the value the last test of this file formats.
    EXPECT_EQ(v.m_dMileageOrigin, 1000000.0);
    EXPECT_EQ(v.m_strCurrentTable, CString(""));
    EXPECT_EQ(v.m_nCurrentRow, -1);
    EXPECT_EQ(v.m_bStationPrefix, 0);
    EXPECT_EQ(v.m_strStationPrefix, CString("A"));
    EXPECT_EQ(v.m_nPrefixIncrement, 0);
    EXPECT_EQ(v.m_nStationIncrement, 0);
    EXPECT_EQ(v.m_nPolylineCorner, 0);
    EXPECT_EQ(v.m_bAutoStep, 1);
    EXPECT_EQ(v.m_dClothoidStep, 1.0);
    EXPECT_EQ(v.m_dEdgeLineStep, 1.0);
    EXPECT_EQ(v.m_dSuperAxisOffset, 0.0);
    EXPECT_EQ(v.m_nSuperAxis, 0);
    EXPECT_EQ(v.m_dStationTolerance, 0.005);
    EXPECT_EQ(v.m_dProfileStationTolerance, 0.02);
    EXPECT_EQ(v.m_dBackCalcExtension, 20.0);
    EXPECT_EQ(v.m_bIntervalOnly, 0);
    EXPECT_EQ(v.m_strIntervalStart, CString("0"));
    EXPECT_EQ(v.m_strIntervalEnd, CString("0"));
    EXPECT_EQ(v.m_nCurveTableType, 2);
    EXPECT_EQ(v.m_nSubgradeTableType, 1);
    EXPECT_EQ(v.m_nElementTableType, 1);
    EXPECT_EQ(v.m_nSubgradeTableStations, 183);
    EXPECT_EQ(v.m_nStationTableStations, 959);
    EXPECT_EQ(v.m_nStationTableType, 1);
    EXPECT_EQ(v.m_bPlanLabelHundreds, 0);
    EXPECT_EQ(v.m_nPlanLabelDirection, 0);
    EXPECT_EQ(v.m_nProfileStations, 970);
    EXPECT_EQ(v.m_dProfileExaggeration, 10.0);
    EXPECT_EQ(v.m_nProfileScalePrecision, 2);
    EXPECT_EQ(v.m_dPavementThickness, 0.0);
    EXPECT_EQ(v.m_nPaperType, 3);
    EXPECT_EQ(v.m_dPaperWidth, 420.0);
    EXPECT_EQ(v.m_dPaperHeight, 297.0);
    EXPECT_EQ(v.m_dPageMargin, 10.0);
    // The loop goes over pointers, so the texts are read in place and not copied into the list.
    for (const CString* text : {&v.m_strProjectName, &v.m_strClient, &v.m_strDesignUnit,
                                &v.m_strContractor, &v.m_strSupervisingUnit, &v.m_strDesignDate,
                                &v.m_strDesigner, &v.m_strReviewer, &v.m_strChecker,
                                &v.m_strSupervisor})
        EXPECT_TRUE(text->IsEmpty());
    EXPECT_EQ(v.m_strDesignerCaption, CString("设计"));
    EXPECT_EQ(v.m_strReviewerCaption, CString("审核"));
    EXPECT_EQ(v.m_strCheckerCaption, CString("复核"));
    EXPECT_EQ(v.m_strSupervisorCaption, CString("监理"));
    EXPECT_EQ(v.m_nFrameType, 0);
    EXPECT_EQ(v.m_nTunnelFrameType, 1);
    EXPECT_EQ(v.m_strPlanTitle, CString("路 线 平 面 图"));
    EXPECT_EQ(v.m_strPlanNumber, CString("SV-2"));
    EXPECT_EQ(v.m_strProfileTitle, CString("路 线 纵 断 面 图"));
    EXPECT_EQ(v.m_strProfileNumber, CString("SV-3"));
    EXPECT_EQ(v.m_strSectionTitle, CString("路 线 横 断 面 图"));
    EXPECT_EQ(v.m_strSectionNumber, CString("SV-4"));
    EXPECT_EQ(v.m_strTunnelTitle, CString("隧 道 断 面 分 析 图"));
    EXPECT_EQ(v.m_strTunnelNumber, CString("SV-5"));
    EXPECT_EQ(v.m_bPrintNames, 0);
    EXPECT_EQ(v.m_nStationTableColumns, 3);
    // Band 0 starts off and the seven others on. The array takes its length from ProfileBandCount:
    // if the count grows, the added entries are zero here and the test expects the new bands to be
    // off until a value is written for them.
    const int bands[CPmZdView::ProfileBandCount] = {0, 1, 1, 1, 1, 1, 1, 1};
    for (int i = 0; i < CPmZdView::ProfileBandCount; ++i)
        EXPECT_EQ(v.m_nProfileBands[i], bands[i]) << i;
    EXPECT_EQ(v.m_bExactVerticalCurves, 0);
    EXPECT_EQ(v.m_dStationInterval, 20.0);
    EXPECT_EQ(v.m_nPlanDataType, 0);  // no application object, so no profile value
    EXPECT_EQ(v.m_bFullStationsInPlan, 0);
    // This limit is a process-wide variable and not a member of the model. A test that changes it
    // has to bring it back, as the project reset test does through SetDefaultSettings, or the
    // value would leak into later tests.
    EXPECT_EQ(g_dSpiralLimit, 0.0001);

    // The table-view settings the whole line keeps with the project.
    EXPECT_EQ(v.m_nAngleDecimals, 1);
    EXPECT_EQ(v.m_nCoordDecimals, 3);
    EXPECT_EQ(v.m_nElevationDecimals, 3);
    EXPECT_EQ(v.m_nStationDecimals, 3);
    EXPECT_EQ(v.m_nSlopeDecimals, 3);
    EXPECT_EQ(v.m_bStripStationZeros, 0);
    EXPECT_EQ(v.m_bFitPaperWidth, 1);
    EXPECT_EQ(v.m_bFitPaperHeight, 1);
    // The blanks in this caption are full-width spaces, while the page caption at index 2 uses
    // ordinary ones. The comparison is character by character, so an editor that normalises blanks
    // would break it.
    EXPECT_EQ(v.GetHeaderText(0), CString("　　　公路　　　段"));
    EXPECT_EQ(v.GetHeaderText(1), CString(""));
    EXPECT_EQ(v.GetHeaderText(2), CString("第   页  共   页"));
    EXPECT_EQ(v.m_strErrorText, CString(""));

    // The standard cross-section of riro type 0.
    EXPECT_EQ(v.m_BzhHdm.m_nRiroType, 0);
    EXPECT_EQ(v.m_BzhHdm.m_bValid, 1);
    EXPECT_EQ(v.m_BzhHdm.m_arrLeft.GetSize(), 4);
    EXPECT_EQ(v.m_BzhHdm.m_arrRight.GetSize(), 4);
    // The total width is compared with a tolerance of four units in the last place, unlike the
    // exact comparisons of the plain settings above.
    EXPECT_DOUBLE_EQ(v.m_BzhHdm.m_dTotalWidth, 34.5);

    for (int flag : {v.m_bWholeLineDone, v.m_bPlanDone, v.m_bProfileStationsDone,
                     v.m_bChainBreaksDone, v.m_bGroundLineDone, v.m_bProfileDesignDone,
                     v.m_bWidthsDone, v.m_bCrossfallsDone, v.m_bControlPointsDone,
                     v.m_bJunctionsDone})
        EXPECT_EQ(flag, 0);
    // List sizes cannot be negative, so a sum of zero proves each of these lists empty, though a
    // failure does not say which one was filled.
    EXPECT_EQ(v.m_arrDuanLian.GetSize() + v.m_arrJd.GetSize() + v.m_arrPmElement.GetSize() +
                  v.m_arrZh.GetSize() + v.m_arrDlQj.GetSize() + v.m_QhData.m_arrBody.GetSize(),
              0);
}

// Puts the model and a bridge into a fully calculated state, mostly by setting flags and sizing
// lists by hand, then expects ClearResults to undo that state. Input rows must survive: the chain
// break stays, and the body in m_QhData stays as a row and loses just its computed flag.
TEST_F(WholeLineModel, ClearResultsDropsEveryResultButKeepsTheInput)
{
    CPmZdView& v = View();
    CBridge bridge;
    bridge.m_aQl.SetSize(2);
    bridge.m_aQl[0].m_bComputed = 1;
    bridge.m_aQl[1].m_bComputed = 1;
    bridge.m_bJgMbChecked = 1;
    // The bridge is never handed to the model, so ClearResults can reach its flags only through
    // this process-wide pointer.
    g_pBridge = &bridge;

    // The break steps back from 100 to 90, so the stations between them occur twice on the line.
    // It is the one input here that goes through a real check; the lists that follow are merely
    // given a size.
    v.m_arrDuanLian.SetSize(1);
    v.m_arrDuanLian[0].m_strBackStation = "100";
    v.m_arrDuanLian[0].m_strAheadStation = "90";
    ASSERT_EQ(v.CheckChainBreaks(), 1);
    v.m_arrPmElement.SetSize(3);
    v.m_arrBpd.SetSize(2);
    v.m_arrZh.SetSize(5);
    v.m_QhData.m_arrBody.SetSize(1);
    v.m_QhData.m_arrBody[0].m_bComputed = 1;
    v.m_QhData.m_arrZhp.SetSize(1);
    v.m_QhData.m_arrZhp[0].m_bComputed = 1;
    v.m_Clothoid.SetByLengthRadii(50.0, 0.0, 300.0, 1.0);
    // The flags are collected as pointers so that the same list both sets them before the call and
    // reads them after it. A new done flag added here is covered on both sides.
    int* flags[] = {&v.m_bWholeLineDone, &v.m_bPlanDone, &v.m_bProfileStationsDone,
                    &v.m_bChainBreaksDone, &v.m_bGroundLineDone, &v.m_bProfileDesignDone,
                    &v.m_bWidthsDone, &v.m_bCrossfallsDone, &v.m_bControlPointsDone,
                    &v.m_bJunctionsDone};
    for (int* flag : flags)
        *flag = 1;

    v.ClearResults();
    // The bridge is a local object and TearDown resets just the three view pointers, so this
    // pointer has to be dropped here before the bridge goes out of scope.
    g_pBridge = nullptr;

    for (int* flag : flags)
        EXPECT_EQ(*flag, 0);
    EXPECT_EQ(v.m_arrDlQj.GetSize(), 0);
    EXPECT_EQ(v.m_arrPmElement.GetSize(), 0);
    EXPECT_EQ(v.m_arrBpd.GetSize(), 0);
    EXPECT_EQ(v.m_arrZh.GetSize(), 0);
    EXPECT_EQ(v.m_Clothoid.m_bParamsSet, 0);
    // The rows of m_QhData are input and keep their place; what goes is the mark that they have
    // been calculated. The row count is confirmed at the end of the test.
    EXPECT_EQ(v.m_QhData.m_arrBody[0].m_bComputed, 0);
    EXPECT_EQ(v.m_QhData.m_arrZhp[0].m_bComputed, 0);
    EXPECT_EQ(bridge.m_aQl[0].m_bComputed + bridge.m_aQl[1].m_bComputed, 0);
    EXPECT_EQ(bridge.m_bJgMbChecked, 0);
    // Input stays.
    EXPECT_EQ(v.m_arrDuanLian.GetSize(), 1);
    EXPECT_EQ(v.m_QhData.m_arrBody.GetSize(), 1);
}

// Fills three groups of state and calls SetDefaultSettings once. The project's settings must
// return to the constructor's values and the lists must become empty, while the table layout
// chosen by the user must stay as it was set. A new member has to be sorted into one of these
// groups.
TEST_F(WholeLineModel, ProjectResetEmptiesTheInputAndTheProjectsSettings)
{
    CPmZdView& v = View();
    v.m_strSupervisor = "王监理";
    v.m_strDesigner = "李工";
    v.m_dStationInterval = 50.0;
    v.m_dStationTolerance = 0.01;
    v.m_strStationPrefix = "Z";
    v.m_nStationDecimals = 2;
    // Type 6 replaces the standard section of type 0, so finding four plates on the left again
    // after the reset shows that the default section was rebuilt.
    v.m_BzhHdm.SetDefaultsForType(6);
    v.m_strCurrentTable = "LJSHJ";
    v.m_nCurrentRow = 7;
    v.SetErrorText("旧表");
    v.SetHeaderText(0, "某某公路");
    v.SetHeaderText(1, "第一合同段");
    // Header texts are split between the two groups: 0 and 1 go back to their defaults with the
    // project, but 3 stays with the user's table set-up.
    v.SetHeaderText(3, "上个项目");
    v.m_nAngleUnit = 4;
    v.m_nDistanceDecimals = 1;
    v.m_nMarginLeft = 35;
    v.m_nHeaderLines = 3;
    g_dSpiralLimit = 0.01;
    // From here on default rows are enough, because the test compares list sizes and never looks
    // into the rows.
    v.m_arrDuanLian.SetSize(2);
    v.m_arrJd.SetSize(3);
    v.m_arrJm.SetSize(1);
    v.m_arrKzd.SetSize(1);
    v.m_arrZdmDmx.SetSize(1);
    v.m_arrZdmShj.SetSize(1);
    v.m_arrLkData.SetSize(1);
    v.m_arrHpData.SetSize(1);
    v.m_arrDlBxLeft.SetSize(1);
    v.m_arrDlBxRight.SetSize(1);
    v.m_arrQlSd.SetSize(1);
    v.m_arrJchk.SetSize(1);
    v.m_arrJchkFy.SetSize(1);
    v.m_arrJzh.SetSize(1);
    v.m_arrBkChx.SetSize(1);
    v.m_arrDzhChx.SetSize(1);
    v.m_arrDdChx.SetSize(1);
    v.m_arrZhxQj.SetSize(1);
    v.m_arrZhxQjFy.SetSize(1);
    v.m_arrJzbFy.SetSize(1);
    v.m_arrSbxJgw.SetSize(1);
    v.m_arrDzhFyD.SetSize(1);
    v.m_arrDzhFyLx.SetSize(1);
    v.m_arrDzhFyFz.SetSize(1);
    v.m_arrJgwZb.SetSize(1);
    v.m_arrDdFy.SetSize(1);
    v.m_arrGdJzhCht.SetSize(1);
    v.m_arrZhpFy.SetSize(1);
    v.m_arrZhpChqw.SetSize(1);
    // Calculated elements are filled as well as input, since a reset that left them behind would
    // show the old alignment's results under an empty project.
    v.m_arrPmElement.SetSize(2);
    v.m_QhData.m_arrBzq.SetSize(2);
    v.m_QhData.m_nCount = 4;

    v.SetDefaultSettings();

    // Nothing of the project before is left for the next one.
    EXPECT_EQ(v.m_strSupervisor, CString(""));
    EXPECT_EQ(v.m_strDesigner, CString(""));
    EXPECT_EQ(v.m_dStationInterval, 20.0);
    EXPECT_EQ(v.m_dStationTolerance, 0.005);
    EXPECT_EQ(v.m_strStationPrefix, CString("A"));
    EXPECT_EQ(v.m_nStationDecimals, 3);
    EXPECT_EQ(v.m_BzhHdm.m_arrLeft.GetSize(), 4);
    EXPECT_EQ(v.m_strCurrentTable, CString(""));
    EXPECT_EQ(v.m_nCurrentRow, -1);
    EXPECT_EQ(v.m_strErrorText, CString(""));
    EXPECT_EQ(v.GetHeaderText(0), CString("　　　公路　　　段"));
    EXPECT_EQ(v.GetHeaderText(1), CString(""));
    // The user's table set-up carries over to the next project.
    EXPECT_EQ(v.GetHeaderText(3), CString("上个项目"));
    EXPECT_EQ(v.m_nAngleUnit, 4);
    EXPECT_EQ(v.m_nDistanceDecimals, 1);
    EXPECT_EQ(v.m_nMarginLeft, 35);
    EXPECT_EQ(v.m_nHeaderLines, 3);
    EXPECT_EQ(g_dSpiralLimit, 0.0001);
    // The sizes are gathered in the order of the list below, with the plain counter m_nCount as
    // the last entry. Its index is 31, so a failure named "list 31" means the counter and "list 8"
    // means m_arrDlBxLeft.
    const int sizes[] = {
        v.m_arrDuanLian.GetSize(), v.m_arrJd.GetSize(),       v.m_arrJm.GetSize(),
        v.m_arrKzd.GetSize(),      v.m_arrZdmDmx.GetSize(),   v.m_arrZdmShj.GetSize(),
        v.m_arrLkData.GetSize(),   v.m_arrHpData.GetSize(),   v.m_arrDlBxLeft.GetSize(),
        v.m_arrDlBxRight.GetSize(), v.m_arrQlSd.GetSize(),    v.m_arrJchk.GetSize(),
        v.m_arrJchkFy.GetSize(),   v.m_arrJzh.GetSize(),      v.m_arrBkChx.GetSize(),
        v.m_arrDzhChx.GetSize(),   v.m_arrDdChx.GetSize(),    v.m_arrZhxQj.GetSize(),
        v.m_arrZhxQjFy.GetSize(),  v.m_arrJzbFy.GetSize(),    v.m_arrSbxJgw.GetSize(),
        v.m_arrDzhFyD.GetSize(),   v.m_arrDzhFyLx.GetSize(),  v.m_arrDzhFyFz.GetSize(),
        v.m_arrJgwZb.GetSize(),    v.m_arrDdFy.GetSize(),     v.m_arrGdJzhCht.GetSize(),
        v.m_arrZhpFy.GetSize(),    v.m_arrZhpChqw.GetSize(),  v.m_arrPmElement.GetSize(),
        v.m_QhData.m_arrBzq.GetSize(), v.m_QhData.m_nCount,
    };
    for (int i = 0; i < static_cast<int>(std::size(sizes)); ++i)
        EXPECT_EQ(sizes[i], 0) << "list " << i;
}

// The stored number is reduced to 0 or 1 when the defaults are set: 5 and 1 both give plan type 1,
// while 0 and a missing entry give 0. The value is read through the application object, which is
// why a CWinApp has to exist during the calls.
TEST_F(WholeLineModel, PlanDataTypeComesFromTheProfile)
{
    // A private profile folder, so that no test touches the user's own settings.
    static QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The paths are changed before the application writes its first value, because QSettings
    // applies them to objects created afterwards. They stay in force for the rest of the process,
    // so the folder is static and outlives this test.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    CWinApp app;
    app.SetRegistryKey("Orvane");

    struct Case {
        int value;
        bool write;
        int planType;
    };
    for (const Case& c : {Case{0, false, 0}, Case{5, true, 1}, Case{1, true, 1}, Case{0, true, 0}}) {
        // Writing a null text removes the entry. Without this the case that writes nothing would
        // depend on what an earlier case or run had stored.
        app.WriteProfileString("settings", "PMLX", nullptr);
        if (c.write)
            app.WriteProfileInt("settings", "PMLX", c.value);
        // The same model is used for each case, so the reset must also take the type back from 1
        // to 0, which the last case checks.
        View().SetDefaultSettings();
        EXPECT_EQ(View().m_nPlanDataType, c.planType) << c.value;
    }
    app.WriteProfileString("settings", "PMLX", nullptr);
}

// Follows the message through four calls of ActivateTable. A named table sends its text to both
// drawing views, an empty key also sets the model's own error text, and a quiet loading document
// suppresses both. The steps build on each other, so their order matters.
TEST_F(WholeLineModel, TableStateGoesToTheDrawingViewsUnlessTheDocumentLoadsQuietly)
{
    View().ActivateTable("PM", "第2行数据发现错误");
    EXPECT_EQ(m_draw1.m_strNoDrawingText, CString("第2行数据发现错误"));
    EXPECT_EQ(m_draw2.m_strNoDrawingText, CString("第2行数据发现错误"));
    // The key "PM" names another table, so the model's own error text must stay untouched.
    EXPECT_EQ(View().m_strErrorText, CString(""));

    // An empty key speaks to the view's own table as well.
    View().ActivateTable("", "无数据");
    EXPECT_EQ(View().m_strErrorText, CString("无数据"));
    EXPECT_EQ(m_draw1.m_strNoDrawingText, CString("无数据"));

    CVazaDoc doc;
    doc.m_bQuietLoad = TRUE;
    g_pDoc = &doc;
    // With the quiet document registered, even an empty text changes nothing. The earlier message
    // is therefore still there in both places below.
    View().ActivateTable("", "");
    // The document is local to the test, and the pointer must be cleared before the next call,
    // which has to run without the quiet flag.
    g_pDoc = nullptr;
    EXPECT_EQ(View().m_strErrorText, CString("无数据"));
    EXPECT_EQ(m_draw2.m_strNoDrawingText, CString("无数据"));

    // The document is gone, so an empty text now does take the message away from the drawing
    // views.
    View().ActivateTable("DUANLIAN", "");
    EXPECT_EQ(m_draw1.m_strNoDrawingText, CString(""));
    EXPECT_EQ(m_draw1.GetShownText(), CString(""));
}

// A plain TEST is used because the fixture would register drawing views. Three models are built,
// filled, checked and destroyed in turn, so neither the check nor the destructor may rely on a
// window, a view or a document.
TEST(WholeLineModelLife, ManyModelsLiveAndDieWithoutAnyWindow)
{
    // This is the precondition of the whole test: with a main frame left over from elsewhere, the
    // loop would prove nothing.
    ASSERT_EQ(g_pMainFrame, nullptr);
    for (int i = 0; i < 3; ++i) {
        CPmZdView view;
        CPmZdView::CDuanLian row;
        row.m_strBackStation = "500";
        row.m_strAheadStation = "400";
        view.m_arrDuanLian.Add(row);
        view.m_arrJd.SetSize(10);
        view.m_arrDlBxLeft.SetSize(4);
        // No drawing view, no document: the check reports to nobody and still succeeds.
        EXPECT_EQ(view.CheckChainBreaks(), 1);
        // The break is at 500 m and the stationing goes on from 400. The point lies 550 m from the
        // origin, 50 m past the break, so it reads 400 + 50 = 450, with a star in front of the
        // station.
        EXPECT_EQ(view.FormatStation(1000550.0), CString("*K0+450.000"));
    }
}

}  // namespace
