// The polyline import dialog: the LIST text from the clipboard, and the pick in the scripted CAD.

#include "graphics/input_cad_dlg.h"
#include "platform/codepage.h"
#include "scripted_cad_program.h"
#include "scripted_interaction.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>

namespace {

// Drives the import dialog without a user: a test loads the clipboard or the scripted CAD, calls
// OnImport, then reads the modal result, the hint text and m_arrVertices. The dialog starts in
// pick mode, so the clipboard is read only after m_rbList is clicked. A successful import ends the
// modal session, while a refused one leaves it open with a hint, so the same dialog can try again.
// SetUp begins that session before each test, since the outcome is judged by whether it has ended.
class InputCadDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dialog.BeginModalSession();
    }

    // The LIST mode's import of this clipboard text.
    int ImportList(const char* clipboard)
    {
        // The text and the mode must both be in place before OnImport runs. The result 0 means the
        // dialog is still open, which keeps a refused import apart from IDOK, which is 1.
        Responder().SetClipboardText(clipboard);
        m_dialog.m_rbList->click();
        m_dialog.OnImport();
        return m_dialog.IsModalSessionEnded() ? m_dialog.GetModalResult() : 0;
    }

    // The order of these members matters: the scope takes the address of m_cad, and destruction
    // runs in reverse, so the dialog goes first and the CAD outlives both.
    CScriptedCadProgram m_cad;
    CadProgramScope m_scope{&m_cad};
    CInputCadDlg m_dialog;
};

TEST_F(InputCadDlgTest, ModesNameTheActionAndShowTheirHints)
{
    EXPECT_EQ(FromQString(m_dialog.m_btnAction->text()), "拾取");
    EXPECT_EQ(m_dialog.GetHintText(), "  请打开CAD图形后，点“拾取”开始在CAD中拾取拟导入的一条多段线。");
    m_dialog.m_rbList->click();
    EXPECT_EQ(FromQString(m_dialog.m_btnAction->text()), "导入");
    EXPECT_EQ(m_dialog.GetHintText().Find("  如无法连接CAD,且数据量不大"), 0);
}

TEST_F(InputCadDlgTest, ListTextGivesTheVerticesWithTheirBulges)
{
    const struct {
        const char* what;
        const char* text;
    } cases[] = {
        {"upper case", "于端点 X=100 Y=200 Z=0\r\n凸度 0.4142\r\n于端点 X=150 Y=200 Z=0\r\n"},
        {"lower case letters", "于端点 x=100 y=200 z=0\n凸度 0.4142\n于端点 x=150 y=200 z=0"},
        // The keyword after other text must not cut a character in two.
        {"keyword inside the line", "于端点 X=100 Y=200 Z=0\n  起点凸度 = 0.4142\n于端点 X=150 Y=200 Z=0"},
        {"English keywords", "at NODE X=100 Y=200 Z=0\nBULGE: 0.4142\nNODE X=150, Y=200, Z=0"},
    };
    for (const auto& c : cases) {
        // A successful import ends the session, so each case gets a new dialog with its own
        // session and an empty vertex array.
        CInputCadDlg dialog;
        dialog.BeginModalSession();
        Responder().SetClipboardText(c.text);
        dialog.m_rbList->click();
        dialog.OnImport();
        ASSERT_TRUE(dialog.IsModalSessionEnded()) << c.what;
        EXPECT_EQ(dialog.GetModalResult(), IDOK) << c.what;
        ASSERT_EQ(dialog.m_arrVertices.GetSize(), 2) << c.what;
        EXPECT_EQ(dialog.m_arrVertices[0].x, 100.0) << c.what;
        EXPECT_EQ(dialog.m_arrVertices[0].y, 200.0) << c.what;
        // A bulge line belongs to the vertex listed before it: 0.4142 goes to (100, 200), and the
        // last vertex, with no such line after it, gets 0.
        EXPECT_EQ(dialog.m_arrVertices[0].bulge, 0.4142) << c.what;
        EXPECT_EQ(dialog.m_arrVertices[1].x, 150.0) << c.what;
        EXPECT_EQ(dialog.m_arrVertices[1].bulge, 0.0) << c.what;
        // The listed Z=0 is required but not taken over; the vertex carries -1e10 instead.
        EXPECT_EQ(dialog.m_arrVertices[1].z, -1e10) << c.what;
    }
}

// A number of the listing is read whole: a slip stops the import rather than giving a vertex
// at the digits before it.
TEST_F(InputCadDlgTest, AVertexLineWithoutZOrWithASlipStopsWithTheIncompleteCopyHint)
{
    // The slips are a missing Z, a letter O in 1O0, an x inside 2x00 and a letter l in 0.4l42. The
    // last text has a good first vertex, yet the array must stay empty, so no partial polyline is
    // left. One dialog serves all four because a refusal keeps its session open.
    for (const char* text : {"于端点 X=100 Y=200\n", "于端点 X=1O0 Y=200 Z=0\n", "于端点 X=100 Y=2x00 Z=0\n",
                             "于端点 X=100 Y=200 Z=0\n凸度 0.4l42\n于端点 X=150 Y=200 Z=0"}) {
        EXPECT_EQ(ImportList(text), 0) << text;
        EXPECT_EQ(m_dialog.m_arrVertices.GetSize(), 0) << text;
        EXPECT_EQ(m_dialog.GetHintText().Find("  多段线信息复制不完整"), 0) << text;
    }
}

TEST_F(InputCadDlgTest, TextWithoutVertexKeywordsEndsWithOkAndNoVertices)
{
    // IDOK alone does not promise a polyline, so whoever uses the result must also check the
    // vertex count.
    EXPECT_EQ(ImportList("LWPOLYLINE 图层: 0\n面积 100\n"), IDOK);
    EXPECT_EQ(m_dialog.m_arrVertices.GetSize(), 0);
}

TEST_F(InputCadDlgTest, AnEmptyClipboardShowsHowToCopy)
{
    EXPECT_EQ(ImportList(""), 0);
    EXPECT_EQ(m_dialog.GetHintText().Find("  未复制有多段线信息"), 0);
    // List mode is still selected from the first try, so OnImport can be called directly; a
    // clipboard that cannot be opened gives the same hint as an empty one.
    Responder().SetClipboardOpenable(false);
    m_dialog.OnImport();
    EXPECT_EQ(m_dialog.GetHintText().Find("  未复制有多段线信息"), 0);
}

TEST_F(InputCadDlgTest, APickTakesThePolylineAndMinimisesCad)
{
    m_cad.OpenDrawingOf({MakeCadEntity(DxfEntityType::Text, {{1, 1, 0, 0}}, "0", "A"),
                         MakeCadEntity(DxfEntityType::LwPolyline, {{0, 0, 0, 0.25}, {30, 40, 0, 0}})});
    // Both entities are selected, the text first, so the import has to pass over entity 0 to reach
    // the polyline.
    m_cad.QueueSelection({0, 1});

    m_dialog.OnImport();
    ASSERT_TRUE(m_dialog.IsModalSessionEnded());
    EXPECT_EQ(m_dialog.GetModalResult(), IDOK);
    ASSERT_EQ(m_dialog.m_arrVertices.GetSize(), 2);
    EXPECT_EQ(m_dialog.m_arrVertices[0].bulge, 0.25);
    EXPECT_EQ(m_dialog.m_arrVertices[1].y, 40.0);
    // The request stands on a line of its own on the CAD command line.
    EXPECT_EQ(m_cad.m_prompts.back(), "\n请选择拟导入的一条多段线：\n");
    EXPECT_GE(m_cad.m_nMinimizations, 1);
}

TEST_F(InputCadDlgTest, AFailedConnectionShowsItsReasonAndEnablesThePickAgain)
{
    // No drawing has been opened in the scripted CAD, so this pick fails at the connection.
    m_dialog.OnImport();
    EXPECT_FALSE(m_dialog.IsModalSessionEnded());
    EXPECT_TRUE(m_dialog.m_btnAction->isEnabled());
    EXPECT_NE(m_dialog.GetHintText().Find("请在准备就绪后点击“拾取”重新导入。"), -1);
    EXPECT_NE(m_dialog.GetHintText().Find("CAD中没有打开的图形"), -1);

    // An empty selection leaves both buttons usable for another try.
    m_cad.NewDrawing();
    // With a drawing present the connection succeeds, and the cancelled selection is what stops
    // the import.
    m_cad.QueueCancel();
    m_dialog.OnImport();
    EXPECT_FALSE(m_dialog.IsModalSessionEnded());
    EXPECT_EQ(m_dialog.GetHintText(), "  未选择任何图形，请点击“拾取”重新导入，或取消导入。");
    EXPECT_TRUE(m_dialog.m_btnAction->isEnabled());
    EXPECT_TRUE(m_dialog.m_btnCancel->isEnabled());
}

} // namespace
