// The inspection view's layering command: the capping it needs first, the settings handed to the
// dialog and back, and what an accepted change drops; in the running program, the layering made
// and drawn once the dialog is accepted, and the view's button row.

#include "../../app/started_program_fixture.h"
#include "../../crosssection/prepared_line_capped.h"
#include "../layering_fixture.h"

#include "app/left_view.h"
#include "app/process_objects.h"
#include "document/vaza_doc.h"
#include "graphics/draw_view.h"
#include "inspection/ui/jc_view.h"
#include "inspection/ui/lj_fc_dlg.h"
#include "instrument/ui/port_dlg.h"
#include "platform/codepage.h"
#include "scripted_interaction.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr const char* kNeedsCapping = "分层填筑需先进行横断面戴帽。\n请先在横断工程下生成横断面图。";

class LayeringCommand : public LayeringTest {
protected:
    CJcView m_jc;
};

TEST_F(LayeringCommand, WithoutSectionsTheCappingMessageAndNoDialog)
{
    m_model.m_bCapped = 0;
    m_jc.OnLayering();
    EXPECT_EQ(m_model.capRuns, 1);
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{kNeedsCapping});
    EXPECT_TRUE(Responder().EventsOf(CScriptedInteraction::Kind::Dialog).empty());

    LayeredSection(0, 100.0, 100.0);
    m_model.m_bCapped = 0;
    m_model.capResult = 0;
    Responder().ClearEvents();
    m_jc.OnLayering();
    EXPECT_EQ(m_model.capRuns, 2);
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{kNeedsCapping});
}

TEST_F(LayeringCommand, CappedSectionsAreNotCappedAgainAndCancelChangesNothing)
{
    LayeredSection(0, 100.0, 100.0);
    ASSERT_TRUE(m_jc.BuildLayering());
    m_jc.m_sectionBatches = "1,K0+100";
    Responder().AnswerDialog<CLjFcDlg>(IDCANCEL, [](CLjFcDlg& d) { d.m_editStructure->setText("0.5"); });
    m_jc.OnLayering();
    EXPECT_EQ(m_model.capRuns, 0);
    EXPECT_DOUBLE_EQ(m_jc.m_pavementThickness, 0.66);
    EXPECT_EQ(m_jc.m_layeringReady, 1);
    EXPECT_EQ(m_jc.m_sectionBatches, "1,K0+100");
}

TEST_F(LayeringCommand, TheEightSettingsGoInAndComeBackAndTheLayeringIsDropped)
{
    LayeredSection(0, 100.0, 100.0);
    ASSERT_TRUE(m_jc.BuildLayering());
    m_jc.m_sectionBatches = "1,K0+100";
    m_jc.m_layerStartStation = "K0+100";
    m_jc.m_layerCount = 5;
    m_jc.m_backCutSlope = 1.0;
    m_jc.m_minLayerThickness = 0.1;
    Responder().AnswerDialog<CLjFcDlg>(IDOK, [](CLjFcDlg& d) {
        EXPECT_EQ(d.m_layerRows.GetSize(), 4);
        EXPECT_EQ(d.m_grid.GetRowCount(), 5);
        EXPECT_EQ(d.m_cbStart->currentText(), "K0+100");
        EXPECT_EQ(d.m_editTotalLayers->text(), "5");
        EXPECT_EQ(d.m_cbBackSlope->currentText(), "1");
        EXPECT_EQ(d.m_editMinThickness->text(), "0.1");
        EXPECT_EQ(d.m_editStructure->text(), "0.66");
        EXPECT_EQ(d.m_editBackDig->text(), "0.8");
        d.m_grid.SetCellText(0, 1, "3");
        d.m_editStructure->setText("0.7");
        d.m_editBackDig->setText("0.6");
        d.m_cbEnd->setEditText("K0+200");
    });
    m_jc.OnLayering();
    EXPECT_EQ(m_jc.m_layerPresets[0], "3,0.2,96,按车道,不变");
    EXPECT_EQ(m_jc.m_layerPresets.GetSize(), 4);
    EXPECT_DOUBLE_EQ(m_jc.m_pavementThickness, 0.7);
    EXPECT_DOUBLE_EQ(m_jc.m_backCutDepth, 0.6);
    EXPECT_EQ(m_jc.m_layerEndStation, "K0+200");
    EXPECT_EQ(m_jc.m_layerCount, 5);
    EXPECT_EQ(m_jc.m_layeringReady, 0);
    EXPECT_EQ(m_jc.m_sections.GetSize(), 0);
    EXPECT_TRUE(m_jc.m_sectionBatches.IsEmpty());
}

class LayeringCommandProgram : public StartedProgramTest {
protected:
    static int PolylinesOn(const CDrawView& view, const char* layer)
    {
        int count = 0;
        for (const CDrawView::CPolyLine& polyline : view.m_arrPolyLines)
            count += view.m_arrLayers[polyline.m_nLayer].m_strName == layer;
        return count;
    }
};

TEST_F(LayeringCommandProgram, AcceptingTheDialogDrawsTheLayeredSections)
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
}

} // namespace
