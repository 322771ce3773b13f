// The inspection view's layering command: the capping it needs first, the settings handed to the
// dialog and back, and what an accepted change drops.

#include "../layering_fixture.h"

#include "inspection/ui/jc_view.h"
#include "inspection/ui/lj_fc_dlg.h"
#include "scripted_interaction.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// Compared whole, line break included, and as the only entry in the message list, so a second
// message would fail the tests as well.
constexpr const char* kNeedsCapping = "分层填筑需先进行横断面戴帽。\n请先在横断工程下生成横断面图。";

class LayeringCommand : public LayeringTest {
protected:
    CJcView m_jc;
};

// Two ways to be refused: first there is no section at all, then a section exists but the capping
// run reports 0. Capping is attempted both times, and capRuns adds up over the test, hence 1 and
// then 2.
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
    // Drops the first message, so that the list below holds only what the second call shows.
    Responder().ClearEvents();
    m_jc.OnLayering();
    EXPECT_EQ(m_model.capRuns, 2);
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{kNeedsCapping});
}

// The dialog's edit to 0.5 is thrown away by the cancel: the thickness stays 0.66, and the built
// layering and its batches survive.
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
    // These checks run while the dialog is open, before IDOK is given. Four stored rows make five
    // grid rows, the last being the blank input row.
    Responder().AnswerDialog<CLjFcDlg>(IDOK, [](CLjFcDlg& d) {
        EXPECT_EQ(d.m_layerRows.GetSize(), 4);
        EXPECT_EQ(d.m_grid.GetRowCount(), 5);
        EXPECT_EQ(d.m_cbStart->currentText(), "K0+100");
        EXPECT_EQ(d.m_editTotalLayers->text(), "5");
        EXPECT_EQ(d.m_cbBackSlope->currentText(), "1");
        EXPECT_EQ(d.m_editMinThickness->text(), "0.1");
        EXPECT_EQ(d.m_editStructure->text(), "0.66");
        EXPECT_EQ(d.m_editBackDig->text(), "0.8");
        // Cell 1 is the layer count, the first field of the stored row, so only the leading number
        // of preset 0 changes, to 3.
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
    // The layering was built from the old settings, so accepting new ones clears the ready flag,
    // the sections and the batches together.
    EXPECT_EQ(m_jc.m_layeringReady, 0);
    EXPECT_EQ(m_jc.m_sections.GetSize(), 0);
    EXPECT_TRUE(m_jc.m_sectionBatches.IsEmpty());
}

} // namespace
