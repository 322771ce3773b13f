// "分层断面图" from the navigation tree in the running program: a project's sections capped by
// hand, the layering built on demand, drawn into the second drawing view and shown whole, also
// once its settings dialog is accepted.

#include "../app/started_program_fixture.h"
#include "../crosssection/prepared_line_capped.h"

#include "app/left_view.h"
#include "app/process_objects.h"
#include "crosssection/section_record.h"
#include "graphics/draw_view.h"
#include "document/document_lock.h"
#include "document/vaza_doc.h"
#include "geometry/number_text.h"
#include "inspection/ui/fc_jc_helper_dlg.h"
#include "inspection/ui/jc_view.h"
#include "inspection/ui/lj_fc_dlg.h"
#include "instrument/ui/port_dlg.h"
#include "platform/codepage.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

class LayeringProgram : public StartedProgramTest {
protected:
    static int PolylinesOn(const CDrawView& view, const char* layer)
    {
        int count = 0;
        for (const CDrawView::CPolyLine& polyline : view.m_arrPolyLines)
            count += view.m_arrLayers[polyline.m_nLayer].m_strName == layer;
        return count;
    }
};

TEST_F(LayeringProgram, TheTreesLayeredSectionsDrawEveryLayerOfEverySection)
{
    ASSERT_TRUE(StartAndRefresh());
    OpenPreparedLineCapped(*Frame(), true);
    if (HasFatalFailure())
        return;
    // The fixture's inspection section is empty, which leaves no layering rows: a new project's.
    ASSERT_EQ(g_pJcView->m_layerPresets.GetSize(), 0);
    for (const char* row : {"4,0.2,96,按车道,不变", "1,0.2,94,按车道,不变", "2,0.25,94,按车道,不变", "1,0.3,93,按车道,不变"})
        g_pJcView->m_layerPresets.Add(row);
    CHdm::CDDmSj& first = g_pHdm->m_arDDmSj[g_pHdm->m_nCalcFirst];
    CHdm::CHdmx named;
    named.m_strName = "边沟沟底线";
    named.m_arPts.Add(CDataUnit{8.0, 99.0});
    named.m_arPts.Add(CDataUnit{8.6, 99.0});
    first.m_arExtraLine.Add(named);

    g_pLeftView->SelectMode(CLeftView::ModeInspection);
    SendMessage(g_pLeftView, WM_TREEITEM, CLeftView::ModeInspection, 1020);
    CJcView& jc = *g_pJcView;
    ASSERT_EQ(jc.m_layeringReady, 1);
    ASSERT_EQ(jc.m_sections.GetSize(), 3);
    int left = 0, right = 0;
    for (const CJcModel::CFcDm& section : jc.m_sections) {
        ASSERT_GT(section.m_leftLayers.GetSize(), 0);
        for (const CJcModel::CFcx& layer : section.m_leftLayers)
            left += !layer.m_points.IsEmpty();
        for (const CJcModel::CFcx& layer : section.m_rightLayers)
            right += !layer.m_points.IsEmpty();
    }
    const CDrawView& drawing = *g_pDrawView2;
    EXPECT_EQ(drawing.GetDrawingKind(), 18);
    EXPECT_EQ(PolylinesOn(drawing, "横断面左分层线"), left);
    EXPECT_EQ(PolylinesOn(drawing, "横断面右分层线"), right);
    EXPECT_EQ(PolylinesOn(drawing, "边沟沟底线"), 1) << "the section's named line in the same view";
    EXPECT_EQ(PolylinesOn(*g_pDrawView, "边沟沟底线"), 0);

    // The view drawn into is the one shown, and once the command has run, shown whole.
    EXPECT_EQ(Frame()->GetRightPaneWindow(), g_pDrawView2);
    QTest::qWait(1);
    const double shown = g_pDrawView2->m_dViewScale;
    const int x = g_pDrawView2->m_nOriginX, y = g_pDrawView2->m_nOriginY;
    g_pDrawView2->ZoomAll();
    EXPECT_DOUBLE_EQ(shown, g_pDrawView2->m_dViewScale);
    EXPECT_EQ(x, g_pDrawView2->m_nOriginX);
    EXPECT_EQ(y, g_pDrawView2->m_nOriginY);
}

// The layering dialog accepted from the tree makes the layering anew and draws it; the view's
// button row as its initial update leaves it.
TEST_F(LayeringProgram, AcceptingTheSettingsDialogDrawsTheLayeredSections)
{
    ASSERT_TRUE(StartAndRefresh());
    OpenPreparedLineCapped(*Frame(), true);
    if (HasFatalFailure())
        return;
    CJcView& jc = *g_pJcView;
    EXPECT_TRUE(jc.GetButton(CTableView::IDC_PROJECT)->isVisibleTo(&jc));
    EXPECT_EQ(jc.GetButton(CTableView::IDC_TABLE_SETTINGS)->text(), ToQString("设置"));
    EXPECT_TRUE(jc.GetButton(CTableView::IDC_TOTAL_STATION)->isVisibleTo(&jc));
    for (UINT id : std::initializer_list<UINT>{CTableView::IDC_GRAPHICS, CTableView::IDC_INSPECTION, CTableView::IDC_CUSTOM_TABLE,
                    CTableView::IDC_COMPUTE})
        EXPECT_FALSE(jc.GetButton(id)->isVisibleTo(&jc)) << id;
    ASSERT_NE(g_pPortDlg, nullptr);
    EXPECT_EQ(g_pPortDlg->m_nPointNameConversion, 1);

    g_pDoc->SetModifiedFlag(FALSE);
    Responder().AnswerDialog<CLjFcDlg>(IDOK, [](CLjFcDlg& d) {
        d.m_cbTemplate->setCurrentIndex(2);
        d.OnSelchangeTemplate();
    });
    g_pLeftView->SelectMode(CLeftView::ModeInspection);
    SendMessage(g_pLeftView, WM_TREEITEM, CLeftView::ModeInspection, 1010);
    Responder().VerifyAllAnswersUsed();
    EXPECT_EQ(jc.m_layerPresets.GetSize(), 4);
    EXPECT_TRUE(g_pDoc->IsModified());
    ASSERT_EQ(jc.m_layeringReady, 1);
    ASSERT_GT(jc.m_sections.GetSize(), 0);
    int left = 0, right = 0;
    for (const CJcModel::CFcDm& section : jc.m_sections) {
        for (const CJcModel::CFcx& layer : section.m_leftLayers)
            left += !layer.m_points.IsEmpty();
        for (const CJcModel::CFcx& layer : section.m_rightLayers)
            right += !layer.m_points.IsEmpty();
    }
    EXPECT_GT(left, 0);
    EXPECT_EQ(PolylinesOn(*g_pDrawView2, "横断面左分层线"), left);
    EXPECT_EQ(PolylinesOn(*g_pDrawView2, "横断面右分层线"), right);

    // With the layering drawn, "资料批量生成" opens the generation dialog over its sections once
    // the opened project is unlocked; a row inserted there cuts two batches, kept with the
    // project when the dialog is left.
    g_pDoc->SetModifiedFlag(FALSE);
    SetDocumentLocked(true);
    Responder().ClearEvents();
    Responder().AnswerMessageBox(IDYES, "文件已锁定，请解锁后再使用本功能。");
    Responder().AnswerDialog<CFcJcHelperDlg>(IDCANCEL, [&](CFcJcHelperDlg& d) {
        ASSERT_EQ(d.m_grid.GetRowCount(), jc.m_sections.GetSize() + 1) << "every section and the closing row";
        d.m_grid.SetCurCell(2, 1);
        d.findChild<QPushButton*>(QString::number(CFcJcHelperDlg::IDC_INSERT_ROW))->click();
        EXPECT_EQ(FromQString(d.findChild<QLabel*>(QString::number(CFcJcHelperDlg::IDC_STATISTICS))->text()).Left(6),
                  "批数:2");
    });
    SendMessage(g_pLeftView, WM_TREEITEM, CLeftView::ModeInspection, 1011);
    Responder().VerifyAllAnswersUsed();
    EXPECT_FALSE(IsDocumentLocked());
    EXPECT_EQ(Responder().Messages().size(), 1u) << "the unlock question alone";
    CStringArray kept;
    SplitString(jc.m_sectionBatches, kept, '\n');
    ASSERT_GT(kept.GetSize(), 3);
    CStringArray separator;
    SplitString(kept[2], separator, ',');
    ASSERT_GT(separator.GetSize(), 1);
    EXPECT_EQ(separator[1], "") << "the separator row has no station";
    EXPECT_FALSE(g_pDoc->IsModified());
}

// Saved records come back as they were: a project reopened has no capped sections and no
// layering, and every layered grid makes them first instead of showing an empty table.
TEST_F(LayeringProgram, SavedRecordsAreShownAsTheyWereAfterReopening)
{
    ASSERT_TRUE(StartAndRefresh());
    OpenPreparedLineOnLevelGround(*Frame(), 4.0);
    if (HasFatalFailure())
        return;
    CJcView& jc = *g_pJcView;
    jc.m_layerPresets.Add("4,0.2,96,按车道,不变");
    const char* const keys[] = {"LJFC_QZHY", "LJFC_QZHY_JL", "LJFC_PM", "LJFC_PM_JL", "LJFC_SHZH",
                                "LJFC_SHZH_JL", "LJFC_HP", "LJFC_HP_JL", "LJFC_KD", "LJFC_KD_JL"};
    for (int k = 0; k < 10; ++k) {
        CJcModel::CFcJc row;
        row.m_layerName = k % 2 ? "96区第1层" : "96区第2层";
        row.m_startStation = "K0+100";
        row.m_endStation = k < 4 ? "K0+140" : "";
        row.m_data = "K0+120;中桩;" + FormatDouble(99.0 + k * 0.001, 3) + "|K0+120;-3.5;" + FormatDouble(98.9 + k * 0.001, 3);
        row.m_positions = "左路基;中桩;右路基";
        row.m_stationPoint = "A;1000;2000";
        row.m_backsightPoint = "B;1100;2000";
        row.m_tableName = CString("表") + FormatInt(k);
        row.m_date = "2024.03." + FormatInt(10 + k);
        jc.FindLayerRows(keys[k])->Add(row);
    }
    // As the user saw them: the sections capped and the layering drawn.
    ASSERT_EQ(g_pHdm->CapSections(-1, FALSE), 1);
    ASSERT_TRUE(jc.BuildLayering());
    CDataView& view = *g_pDataView;
    CListEx& grid = view.m_List;
    g_pLeftView->SelectMode(CLeftView::ModeInspection);
    auto gridRows = [&](const char* key) {
        view.ShowDataType(key);
        std::vector<CString> cells;
        for (int r = 0; r < grid.GetRowCount(); ++r)
            for (int c = 1; c < grid.GetColumnCount(); ++c)
                cells.push_back(grid.GetCellText(r, c));
        return cells;
    };
    std::vector<std::vector<CString>> shown;
    for (const char* key : keys)
        shown.push_back(gridRows(key));
    ASSERT_EQ(shown[0].size(), 18u) << "the row and the blank row of nine columns";
    ASSERT_EQ(shown[8].size(), 12u);
    const CString batches = "1,K0+100,是\n";
    jc.m_sectionBatches = batches;

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const CString path = FromQString(folder.filePath("records.kvf"));
    SetDocumentLocked(false);
    Responder().AnswerFileDialog(path);
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_SAVE_AS));
    ASSERT_TRUE(Frame()->RunCommand(ID_FILE_NEW));
    ASSERT_TRUE(App().OpenDocumentFile(path));
    ASSERT_EQ(g_pHdm->m_bCapped, 0);
    ASSERT_EQ(jc.m_layeringReady, 0);
    EXPECT_EQ(jc.m_sectionBatches, batches);

    Responder().ClearEvents();
    g_pLeftView->SelectMode(CLeftView::ModeInspection);
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(gridRows(keys[k]), shown[k]) << keys[k];
    EXPECT_TRUE(Responder().Messages().empty()) << GbkToUtf8(Responder().Messages().front().str());
    EXPECT_EQ(jc.m_layeringReady, 1);
    EXPECT_EQ(jc.m_sectionBatches, batches) << "making the layering keeps the batches";

    // "资料批量生成" opens on the kept batches without a warning, once the opened project is
    // unlocked.
    Responder().AnswerMessageBox(IDYES, "文件已锁定，请解锁后再使用本功能。");
    Responder().AnswerDialog<CFcJcHelperDlg>(IDCANCEL, [&](CFcJcHelperDlg&) {});
    SendMessage(g_pLeftView, WM_TREEITEM, CLeftView::ModeInspection, 1011);
    Responder().VerifyAllAnswersUsed();
    EXPECT_EQ(Responder().Messages().size(), 1u) << "the unlock question alone";
}

// "资料模板设置" opens the template settings window over each template set; it goes and comes back
// with the records view.
TEST_F(LayeringProgram, TheTemplateSettingsNodesShowTheirTemplateSet)
{
    ASSERT_TRUE(StartAndRefresh());
    CJcView& jc = *g_pJcView;
    CExcelMbDlg& window = jc.m_excelTemplateDlg;
    EXPECT_FALSE(window.HasWindow());
    g_pLeftView->SelectMode(CLeftView::ModeInspection);
    SendMessage(g_pLeftView, WM_TREEITEM, CLeftView::ModeInspection, 1015);
    ASSERT_TRUE(window.isVisible());
    ASSERT_EQ(window.m_pModel, &jc.m_layerTemplates);
    ASSERT_EQ(window.m_gridTables.GetRowCount(), 10);
    EXPECT_EQ(window.m_gridTables.GetCellText(9, 1), "路基宽度检测表(抽检)");
    ASSERT_TRUE(window.SelectTable(1));
    const CStringArray& offered = window.m_gridCells.m_arrColAttrib[2].m_arrChoices;
    ASSERT_EQ(offered.GetSize(), jc.m_layerTemplates.m_arrTables[1].m_arrVariables.GetSize());
    EXPECT_EQ(offered[0], "[桩号范围]");

    SendMessage(g_pLeftView, WM_TREEITEM, CLeftView::ModeInspection, 15);
    EXPECT_EQ(window.m_pModel, &jc.m_structureTemplates);
    EXPECT_EQ(window.m_gridTables.GetRowCount(), 6);

    SendMessage(g_pLeftView, WM_TREEITEM, CLeftView::ModeInspection, 1110);
    ASSERT_TRUE(jc.isVisible());
    EXPECT_TRUE(window.isVisible());
    jc.hide();
    EXPECT_FALSE(window.isVisible());
    jc.show();
    EXPECT_TRUE(window.isVisible());

    // Closed, it stays closed whatever the view does.
    window.OnCancelCommand();
    jc.hide();
    jc.show();
    EXPECT_FALSE(window.isVisible());
}

} // namespace
