// The tunnel's design sections, centre line, embedded parts and shield markers computed in the
// running program from rows typed into the grid.

#include "../app/navigation_tree_helpers.h"
#include "../app/started_program_fixture.h"
#include "../document/password_answer.h"
#include "grid_typing.h"

#include "alignment/pm_element.h"
#include "alignment/pmzd_view.h"
#include "app/command_ids.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "graphics/draw_view.h"
#include "platform/file_paths.h"
#include "scripted_interaction.h"
#include "test_support.h"
#include "tunnel/sui_dao.h"
#include "crosssection/hdm.h"
#include "geometry/number_text.h"
#include "tunnel/ui/sd_shj_dm_dlg.h"
#include "tunnel/ui/tin_to_sd_dlg.h"

#include <QCheckBox>
#include <QPlainTextEdit>

#include <QComboBox>
#include <QTemporaryDir>

#include <cmath>
#include <numbers>

namespace {

using TunnelProgram = StartedProgramTest;

int EntitiesOnLayer(const CDrawView& drawing, const char* layer)
{
    auto on = [&](int index) { return drawing.m_arrLayers[index].m_strName == layer ? 1 : 0; };
    int count = 0;
    for (int i = 0; i < drawing.m_nLineCount; ++i)
        count += on(drawing.m_arrLines[i].m_nLayer);
    for (const CDrawView::CArc& arc : drawing.m_arrArcs)
        count += on(arc.m_nLayer);
    for (const CDrawView::CPolyLine& polyLine : drawing.m_arrPolyLines)
        count += on(polyLine.m_nLayer);
    for (int i = 0; i < drawing.m_nStationMarkCount; ++i)
        count += on(drawing.m_arrStationMarks[i].m_nLayer);
    return count;
}

// A straight 300 m due north from K0+000, the whole line's tables taken as checked.
void LayNorthboundLine(CPmZdView& line)
{
    CArray<CPmZdView::CPmElement>& chain = line.m_arrPmElement;
    chain.SetSize(2);
    chain[0].SetElement('Z', 1, line.m_dMileageOrigin, 1000.0, 2000.0, 0.0, 300.0, 1e10, 1e10);
    chain[1].SetElement(' ', 1, line.m_dMileageOrigin + 300.0, chain[0].m_dEndX, chain[0].m_dEndY, 0.0, 0.0,
                        1e10, 1e10);
    line.m_bPlanDone = line.m_bGroundLineDone = line.m_bProfileDesignDone = 1;
    line.m_bWidthsDone = line.m_bCrossfallsDone = line.m_bJunctionsDone = 1;
}

TEST_F(TunnelProgram, ComputeShowsTheDrawingTableOrTextOfEachTunnelPage)
{
    ASSERT_TRUE(StartAndRefresh());
    CDataView& view = *g_pDataView;
    CDrawView& drawing = *g_pDrawView;
    const auto Compute = [&](CDataView& shown, int row) {
        shown.m_List.SetCurCell(row, 1);
        ASSERT_TRUE(Frame()->RunCommand(CDataView::IDC_COMPUTE));
    };

    view.ShowDataType("SD_SHJDMK");
    Compute(view, 0);
    EXPECT_EQ(drawing.GetShownText(), "");
    EXPECT_EQ(EntitiesOnLayer(drawing, "隧道设计二衬"), 8);
    Compute(view, 1);
    EXPECT_EQ(drawing.GetShownText(), "当前图形无法显示：请在设计断面库中选择需显示的设计断面。");
    EXPECT_EQ(EntitiesOnLayer(drawing, "隧道设计二衬"), 0);

    LayNorthboundLine(*g_pPmZdView);
    view.ShowDataType("SD_SHJDMSET");
    const char* layout[] = {"K0+050", "K0+250", "示例隧道", "", "一号隧道"};
    for (int c = 0; c < 5; ++c)
        TypeCell(view.m_List, 0, c + 1, layout[c]);
    view.ShowDataType("SD_ZHX");
    TypeCell(view.m_List, 0, 1, "K0+100");
    TypeCell(view.m_List, 0, 2, "1");
    Compute(view, 0);
    EXPECT_EQ(drawing.GetShownText(), "");
    EXPECT_EQ(EntitiesOnLayer(drawing, "隧道平面中线"), 2);
    EXPECT_EQ(EntitiesOnLayer(drawing, "隧道中线桩"), 3);

    view.ShowDataType("SD_ALERT");
    const char* part[] = {"预埋钢板", "120", "0.5", "", ""};
    for (int c = 0; c < 5; ++c)
        TypeCell(view.m_List, 0, c + 1, part[c]);
    Compute(view, 0);
    EXPECT_EQ(g_pPmZdView->m_strTitle, "隧道预埋构件表");
    EXPECT_EQ(g_pPmZdView->GetCellText(1, 3), "K0+120.000");

    view.ShowDataType("SD_DGZT_ZERO");
    TypeCell(view.m_List, 0, 1, "A");
    TypeCell(view.m_List, 0, 2, "F;100;200;10|R;100;202;12|A;101;200;11|B;99;200;11|C;100;200.5;13");
    Compute(view, 0);
    EXPECT_EQ(EntitiesOnLayer(drawing, "盾构标志点"), 5);
    EXPECT_EQ(EntitiesOnLayer(drawing, "盾构中线"), 1);
}

// Points typed into a lining stage's table reach the project file, enciphered around them, and
// come back when the project is opened with its password.
TEST_F(TunnelProgram, StagePointsAreSavedWithThePasswordAndOpenedAgain)
{
    ASSERT_TRUE(StartAndRefresh());
    QTemporaryDir folder;
    const CString path = FromQtPath(folder.filePath("tunnel.kvf"));
    // Opening a project shows the whole-line tree again.
    const auto showStage = [] {
        g_pLeftView->SelectMode(CLeftView::ModeTunnel);
        SendMessage(g_pLeftView, WM_TREEITEM, static_cast<WPARAM>(CLeftView::ModeTunnel), static_cast<LPARAM>(3100));
    };
    showStage();
    CDataView& view = *g_pDataView;
    ASSERT_EQ(view.m_strDataType, "SD_LXCLDM1");
    const char* const rows[][5] = {{"P1", "3000100.125", "500020.5", "101.3", "K0+120"},
                                   {"P2", "3000101", "500021", "101.25", ""}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c)
            if (*rows[r][c])
                TypeCell(view.m_List, r, c + 1, rows[r][c]);
    ASSERT_EQ(g_pSuiDao->m_arLxClPt[1].GetSize(), 2);

    g_pDoc->m_strPassword = "Tun9";
    Responder().ClearEvents();
    Responder().AnswerFileDialog(path);
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_SAVE));
    EXPECT_TRUE(Responder().Messages().empty());
    Responder().VerifyAllAnswersUsed();

    ASSERT_TRUE(App().OpenDocumentFile(nullptr));
    EXPECT_EQ(g_pSuiDao->m_arLxClPt[1].GetSize(), 0);
    AnswerPassword("Tun9");
    ASSERT_TRUE(App().OpenDocumentFile(path));
    view.ShowDataType("");
    showStage();
    ASSERT_EQ(view.m_strDataType, "SD_LXCLDM1");
    ASSERT_EQ(view.m_List.GetRowCount(), 3);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(view.m_List.GetCellText(r, c + 1), rows[r][c]) << r << "," << c + 1;
}

// The design section dialog opened on a library cell: a sample chosen in it is written into the
// cell, stored and checked, and the library's node shows the sound check.
TEST_F(TunnelProgram, ASampleChosenInTheSectionDialogIsStoredAndChecked)
{
    ASSERT_TRUE(StartAndRefresh());
    g_pLeftView->SelectMode(CLeftView::ModeTunnel);
    CTree& tree = *g_pLeftView->GetTree(CLeftView::ModeTunnel);
    const HTREEITEM library = g_pLeftView->m_tunnelNodes.hDesignLibrary;
    tree.SetItemImage(library, CLeftView::ImageLeaf, CLeftView::ImageLeaf);
    CDataView& view = *g_pDataView;
    view.ShowDataType("SD_SHJDMK");
    view.m_List.SetCurCell(0, 2);
    Responder().AnswerMessageBox(IDYES, "选择样板断面将替换");
    Responder().AnswerDialog<CSdShjDmDlg>(IDOK, [](CSdShjDmDlg& d) {
        d.m_cbTemplate->setCurrentIndex(2);
        d.OnSelchangeTemplate();
    });
    ASSERT_TRUE(view.OnCommand(2224));
    Responder().VerifyAllAnswersUsed();
    EXPECT_EQ(view.m_List.GetCellText(0, 2), "0;5.2|;;3.1;180|;;3.1;180");
    EXPECT_EQ(g_pSuiDao->m_arShjDmK[0].m_strStage[0], "0;5.2|;;3.1;180|;;3.1;180");
    EXPECT_EQ(g_pSuiDao->m_bLibraryChecked, 1);
    EXPECT_EQ(NodeImages(tree, library),
              std::make_pair(int(CLeftView::ImageLeafSelected), int(CLeftView::ImageLeafSelectedAlt)));
}

// A profile rising 1 % from 100.0 at K0+000 over the straight line.
void LayProfile(CPmZdView& line)
{
    CArray<CPmZdView::CBpd>& grades = line.m_arrBpd;
    grades.SetSize(2);
    for (int k = 0; k < 2; ++k) {
        grades[k].m_dMileage = line.m_dMileageOrigin - 1000.0 + 3000.0 * k;
        grades[k].m_dElevation = 90.0 + 30.0 * k;
        grades[k].m_dGradeIn = grades[k].m_dGradeOut = 0.01;
        grades[k].m_dCenterMileage = grades[k].m_dMileage;
        grades[k].m_dCenterElevation = grades[k].m_dElevation;
    }
}

// Points typed into a stage's table are split into sections by 计算, their stations shown beside
// them and the stage's node marked; a point off the line is named instead. A scan loaded as a
// terrain model then gives the stage more points from the cross-section tree.
TEST_F(TunnelProgram, StagePointsAreSplitAndMoreComeFromAScan)
{
    ASSERT_TRUE(StartAndRefresh());
    LayNorthboundLine(*g_pPmZdView);
    LayProfile(*g_pPmZdView);
    CDataView& view = *g_pDataView;
    view.ShowDataType("SD_SHJDMSET");
    const char* layout[] = {"K0+050", "K0+250", "示例隧道", "", "一号隧道"};
    for (int c = 0; c < 5; ++c)
        TypeCell(view.m_List, 0, c + 1, layout[c]);
    g_pLeftView->SelectMode(CLeftView::ModeTunnel);
    CTree& tree = *g_pLeftView->GetTree(CLeftView::ModeTunnel);
    const HTREEITEM node = g_pLeftView->m_tunnelNodes.hStageMeasured[0];
    tree.SelectItem(node);
    ASSERT_EQ(view.m_strDataType, "SD_LXCLDM0");
    const char* const rows[][4] = {{"A1", "1100", "2003", "103"}, {"A2", "1100.2", "1997", "103"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            TypeCell(view.m_List, r, c + 1, rows[r][c]);
    view.m_List.SetCurCell(0, 1);
    ASSERT_TRUE(Frame()->RunCommand(CDataView::IDC_COMPUTE));
    ASSERT_EQ(g_pSuiDao->m_arLxDmFx[0].GetSize(), 1) << g_pDrawView->GetShownText();
    EXPECT_EQ(view.m_List.GetCellText(0, 6), g_pPmZdView->FormatStation(g_pPmZdView->m_dMileageOrigin + 100.0, 0, -100));
    EXPECT_NE(view.m_List.GetCellText(1, 6), "");
    EXPECT_EQ(NodeImages(tree, node), std::make_pair(int(CLeftView::ImageLeafSelected), int(CLeftView::ImageLeafSelectedAlt)));

    const char* offLine[] = {"A3", "500", "2000", "103"};
    for (int c = 0; c < 4; ++c)
        TypeCell(view.m_List, 2, c + 1, offLine[c]);
    ASSERT_TRUE(Frame()->RunCommand(CDataView::IDC_COMPUTE));
    EXPECT_EQ(g_pPmZdView->m_strErrorText.Find("隧道连续断面实测数据有误或尚未输入完整：\r\n第3行数据输入有误：该点无法在全线测设线路中求得桩号，"),
              0)
        << g_pPmZdView->m_strErrorText;
    EXPECT_EQ(NodeImages(tree, node).first, int(CLeftView::ImageFault));

    // The crown half of a circular scan of radius 5.45 about the tunnel centre at K0+100, rings
    // 0.02 m apart: no two points above each other, so that it builds as a terrain model.
    CHdm& sections = *g_pHdm;
    for (int ring = -2; ring <= 2; ++ring)
        for (int k = -40; k <= 40; ++k) {
            const double theta = k * std::numbers::pi / 90.0;
            CHdm::CTinPt p;
            p.m_strName = "S" + FormatInt(ring) + "_" + FormatInt(k);
            p.m_strX = FormatDouble(1100.0 + 0.02 * ring, 4);
            p.m_strY = FormatDouble(2000.0 + 5.45 * std::sin(theta), 4);
            p.m_strH = FormatDouble(101.0 + 2.75 + 5.45 * std::cos(theta), 4);
            sections.m_arTinPt[0].Add(p);
        }
    sections.m_bTinPtChecked[0] = 0;
    g_pLeftView->SelectMode(CLeftView::ModeCrossSection);
    Responder().ClearEvents();
    Responder().AnswerDialog<CTinToSdDlg>(IDOK, [](CTinToSdDlg& d) {
        d.m_chkCustomStations->setChecked(true);
        d.OnCustomStations();
        d.m_editCustomList->setPlainText(QStringLiteral("K0+100"));
    });
    Responder().AnswerMessageBox(IDNO, "已经存在有实测数据");
    SendMessage(g_pLeftView, WM_TREEITEM, static_cast<WPARAM>(CLeftView::ModeCrossSection), static_cast<LPARAM>(50));
    Responder().VerifyAllAnswersUsed();
    const CArray<CSuiDao::CSdLxClPt>& points = g_pSuiDao->m_arLxClPt[0];
    ASSERT_GT(points.GetSize(), 3 + 20);
    EXPECT_EQ(points[2].m_strName, "A3");
    EXPECT_EQ(points[3].m_strName, "1-1");
    EXPECT_EQ(g_pSuiDao->m_bStageResult[0][CSuiDao::StagePointsSplit], 0);
}

// A stage measured on a circular design: 计算 splits and fits it, and the stage's fit nodes show
// three rows per section in the circle-fit table and one in the ellipse table.
TEST_F(TunnelProgram, AStageOnACircularDesignIsFittedForItsTables)
{
    ASSERT_TRUE(StartAndRefresh());
    LayNorthboundLine(*g_pPmZdView);
    LayProfile(*g_pPmZdView);
    CDataView& view = *g_pDataView;
    view.ShowDataType("SD_SHJDMK");
    TypeCell(view.m_List, 0, 2, "0;5.2|;;5.2;180|;;5.2;180");
    view.ShowDataType("SD_SHJDMSET");
    const char* layout[] = {"K0+050", "K0+250", "示例隧道", "", "一号隧道"};
    for (int c = 0; c < 5; ++c)
        TypeCell(view.m_List, 0, c + 1, layout[c]);
    view.ShowDataType("SD_LXCLDM0");
    int row = 0;
    for (double mileage : {100.0, 110.0})
        for (int k = 0; k < 8; ++k) {
            const double t = 2.0 * std::numbers::pi * k / 8 + 0.1;
            const CString cells[] = {"P" + FormatInt(row + 1), FormatDouble(1000.0 + mileage, 4),
                                     FormatDouble(2000.0 + 5.2 * std::sin(t), 4),
                                     FormatDouble(100.0 + 0.01 * mileage + 5.2 * std::cos(t), 4)};
            for (int c = 0; c < 4; ++c)
                TypeCell(view.m_List, row, c + 1, cells[c].GetString());
            ++row;
        }
    view.m_List.SetCurCell(0, 1);
    ASSERT_TRUE(Frame()->RunCommand(CDataView::IDC_COMPUTE));
    ASSERT_EQ(g_pSuiDao->m_arLxDmFx[0].GetSize(), 2) << g_pDrawView->GetShownText();
    EXPECT_EQ(g_pSuiDao->m_bStageResult[0][CSuiDao::StageFitted], 1);

    g_pLeftView->SelectMode(CLeftView::ModeTunnel);
    SendMessage(g_pLeftView, WM_TREEITEM, static_cast<WPARAM>(CLeftView::ModeTunnel), static_cast<LPARAM>(3010));
    EXPECT_EQ(g_pPmZdView->m_strTitle, "开挖隧道断面圆心拟合数据表");
    EXPECT_EQ(g_pPmZdView->GetRowCount(), 6);
    EXPECT_EQ(g_pPmZdView->GetCellText(2, 1), "全圆");
    SendMessage(g_pLeftView, WM_TREEITEM, static_cast<WPARAM>(CLeftView::ModeTunnel), static_cast<LPARAM>(3011));
    EXPECT_EQ(g_pPmZdView->m_strTitle, "开挖隧道圆心与椭圆度检测数据表");
    EXPECT_EQ(g_pPmZdView->GetRowCount(), 2);
    EXPECT_EQ(g_pPmZdView->GetCellText(1, 3), "5.200");
}

} // namespace
