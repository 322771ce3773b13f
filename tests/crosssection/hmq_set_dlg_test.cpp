// The face-wall dialog driven through its fields: the equal-thickness rule on the base width, the
// number fields, the sketch's place and the help page.

#include "app/help_browser.h"
#include "app/html_help_dlg.h"
#include "app/main_frame.h"
#include "crosssection/ui/hmq_set_dlg.h"
#include "scripted_interaction.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The script is registered before DoModal(), which blocks until the dialog closes; body runs while
// the dialog is open. Holding body by reference is enough, as the modal loop ends before this
// function returns.
int RunFaceWallDialog(CHmqSetDlg& dialog, int answer, const std::function<void(CHmqSetDlg&)>& body)
{
    Responder().AnswerDialog<CHmqSetDlg>(answer, [&body](CHmqSetDlg& d) { body(d); });
    return dialog.DoModal();
}

TEST(FaceWallDialog, EqualThicknessFixesTheBaseWidthAtZero)
{
    CHmqSetDlg dialog;
    dialog.m_strHeightMode = "等厚";
    // A width that breaks the rule, so the "0" seen on opening comes from the rule and not from
    // the member.
    dialog.m_dBaseWidth = 1.5;
    dialog.m_dTopWidth = 0.123456789012345;
    EXPECT_EQ(RunFaceWallDialog(dialog, IDOK, [](CHmqSetDlg& d) {
                  EXPECT_EQ(d.m_editBaseWidth->text(), "0");
                  EXPECT_TRUE(d.m_editBaseWidth->isReadOnly());
                  EXPECT_EQ(d.m_editTopWidth->text(), "0.123456789012345");
                  d.m_cbHeightMode->setCurrentIndex(0);
                  // Called directly, so the step does not depend on a signal from the combo box.
                  // Leaving the mode unlocks the field but does not bring 1.5 back.
                  d.OnSelchangeHeightMode();
                  EXPECT_FALSE(d.m_editBaseWidth->isReadOnly());
                  EXPECT_EQ(d.m_editBaseWidth->text(), "0");
                  d.m_cbHeightMode->setCurrentIndex(2);
                  // Typed after the mode is chosen, so the handler has something to overwrite.
                  d.m_editBaseWidth->setText("2");
                  d.OnSelchangeHeightMode();
                  EXPECT_EQ(d.m_editBaseWidth->text(), "0");
              }),
              IDOK);
    EXPECT_EQ(dialog.m_strHeightMode, "等厚");
    EXPECT_EQ(dialog.m_dBaseWidth, 0.0);
}

TEST(FaceWallDialog, ANonNumberKeepsTheDialogOpen)
{
    CHmqSetDlg dialog;
    RunFaceWallDialog(dialog, IDCANCEL, [](CHmqSetDlg& d) {
        d.m_editEarSpacing->setText("x");
        d.m_btnOK->click();
        EXPECT_FALSE(d.IsModalSessionEnded());
        EXPECT_EQ(Responder().Messages().size(), 1u);
        d.m_editEarSpacing->setText("2.5");
        // The stored 2.5 comes from this click, although the scripted answer is IDCANCEL.
        d.m_btnOK->click();
        EXPECT_TRUE(d.IsModalSessionEnded());
    });
    EXPECT_EQ(dialog.m_dEarSpacing, 2.5);
}

TEST(FaceWallDialog, SketchKeepsItsAspectUnderThePictureControl)
{
    CHmqSetDlg dialog;
    const CRect sketch = dialog.SketchRect();
    const QRect picture = dialog.m_picture->geometry();
    EXPECT_GT(sketch.Width(), 0);
    EXPECT_EQ(sketch.Width(), picture.width());
    // Multiplying first matters in integers: a width of 201 gives 603 / 2 = 301, whereas 3 / 2
    // taken first would give 201.
    EXPECT_EQ(sketch.Height(), sketch.Width() * 3 / 2);
    EXPECT_EQ(sketch.TopLeft(), CPoint(picture.left(), picture.top()));
    // The wall height is typed left of the sketch, the ear-wall spacing right of it.
    EXPECT_LT(dialog.m_editWallHeight->geometry().right(), sketch.left);
    EXPECT_GT(dialog.m_editEarSpacing->geometry().left(), sketch.right);
}

TEST(FaceWallDialog, HelpShowsTheWallPage)
{
    // The frame must exist before the click, because the help window is looked up in its
    // m_dlgHelp.
    auto* frame = new CMainFrame;
    CHmqSetDlg dialog;
    RunFaceWallDialog(dialog, IDCANCEL, [](CHmqSetDlg& d) { d.m_btnHelp->click(); });
    ASSERT_NE(frame->m_dlgHelp, nullptr);
    EXPECT_EQ(frame->m_dlgHelp->m_pBrowser->source(), QUrl("qrc:/help/208"));
    delete frame;
}

} // namespace
