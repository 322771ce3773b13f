// The generation dialog over a layering of 33 layers in three zones: its layer list bottom first,
// and its window's size rules (enlarged about its centre, never smaller than its template, the
// controls on the grid label's row spread by at most half as much again).

#include "../layering_fixture.h"
#include "scripted_interaction.h"

#include "inspection/ui/fc_jc_helper_dlg.h"
#include "inspection/ui/jc_view.h"
#include "platform/codepage.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

class GenerationDialogLayout : public LayeringTest {
protected:
    void SetUp() override
    {
        LayeringTest::SetUp();
        LayFourFills(m_records);
    }
    static int Left(CFcJcHelperDlg& dialog, int id) { return dialog.findChild<QWidget*>(QString::number(id))->x(); }

    CJcView m_records;
};

TEST_F(GenerationDialogLayout, LayersListedFromTheBottomWithTheirNumbers)
{
    ASSERT_EQ(m_records.m_builtLayerCount, 33);
    Responder().AnswerDialog<CFcJcHelperDlg>(IDCANCEL, [](CFcJcHelperDlg& d) {
        ASSERT_EQ(d.m_layerList->count(), 33);
        EXPECT_EQ(FromQString(d.m_layerList->item(0)->text()), "93区第1层(第1层)");
        EXPECT_EQ(FromQString(d.m_layerList->item(26)->text()), "94区第1层(第27层)");
        EXPECT_EQ(FromQString(d.m_layerList->item(32)->text()), "96区第4层(第33层)");
    });
    m_records.CheckReadyForRecords();
    Responder().VerifyAllAnswersUsed();
}

TEST_F(GenerationDialogLayout, TheWindowGrowsFromItsTemplateAndSpreadsItsControls)
{
    Responder().AnswerDialog<CFcJcHelperDlg>(IDCANCEL, [](CFcJcHelperDlg& d) {
        const QSize screen = QGuiApplication::primaryScreen()->size();
        const int w = d.minimumWidth(), h = d.minimumHeight();
        ASSERT_GT(w, 0);
        // Up to two thirds of the screen, by at most half the template's own size.
        const int wide = 2 * screen.width() / 3 > w ? w + std::min(w / 2, 2 * screen.width() / 3 - w) : w;
        const int high = 2 * screen.height() / 3 > h ? h + std::min(h / 2, 2 * screen.height() / 3 - h) : h;
        EXPECT_NEAR(d.width(), wide, 1);
        EXPECT_NEAR(d.height(), high, 1);
        EXPECT_LE(d.width(), w + w / 2 + 1);

        // A hidden window gets its resize event when shown: the arrangement is run here.
        d.resize(w / 2, h / 2);
        d.ArrangeControls();
        EXPECT_EQ(d.width(), w) << "never smaller than the template";
        EXPECT_EQ(d.height(), h);
        const int label = Left(d, CFcJcHelperDlg::IDC_BATCH_LABEL);
        const int atTemplate = Left(d, CFcJcHelperDlg::IDC_INSERT_ROW) - label;
        ASSERT_GT(atTemplate, 0);
        d.resize(2 * w, h);
        d.ArrangeControls();
        EXPECT_NEAR(Left(d, CFcJcHelperDlg::IDC_INSERT_ROW) - label, 1.5 * atTemplate, 1.0)
            << "spread by 1.5 at the most";
        EXPECT_EQ(d.m_grid.x() + d.m_grid.width(), 2 * w - d.m_layerList->x()) << "the grid fills the width";
    });
    m_records.CheckReadyForRecords();
    Responder().VerifyAllAnswersUsed();
}

} // namespace
