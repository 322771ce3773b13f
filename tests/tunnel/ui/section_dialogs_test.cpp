// The design section dialog (text into grids and back, the row checks and the closure, the
// assisted closure with its undo, mirroring, samples, CAD measuring and polyline imports) and the
// portal slope dialog (its nine checks and the coded text it builds).

#include "graphics/dxf_drawing.h"
#include "platform/codepage.h"
#include "platform/user_interaction.h"
#include "scripted_cad_program.h"
#include "scripted_interaction.h"
#include "tunnel/ui/sd_shj_dm_dlg.h"
#include "tunnel/ui/yp_set_dlg.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

// The coded text has three parts split by "|": the crown's offset and height, the left side, the
// right side. A side is a run of rows with four fields each: distance d, height h, radius R, angle
// a. Here each side is a quarter arc of radius 5.48, a drop of 1.99 and a straight of 5.48 back to
// the centre line. The "-0" is kept because the text must come back character for character.
const char* const kWallArch = "0;5.48|;;5.48;90;0;-1.99;;;5.48;0;;|;;5.48;90;-0;-1.99;;;-5.48;0;;";
// OK puts this text in front of the row check's message when a refused section is also not closed;
// both appear in one message.
constexpr const char* kNotClosed = "隧道设计线没有闭合，如果检查数据无误，可尝试使用“闭合设计线”功能进行辅助闭合。\n\n";

// The text must be set before the session begins, as opening is what fills the edits and grids
// from it. The dialog stays open on return, and the pointer lets a test replace it with a new one.
std::unique_ptr<CSdShjDmDlg> OpenSection(const char* text)
{
    auto dialog = std::make_unique<CSdShjDmDlg>();
    dialog->m_strText = text;
    dialog->BeginModalSession();
    return dialog;
}

// Every row of a grid, its cells joined by ";".
std::vector<CString> Rows(const CListEx& grid)
{
    // Data columns start at 1. The empty row that the grid keeps after the last segment is
    // included and reads ";;;".
    std::vector<CString> rows;
    for (int r = 0; r < grid.GetRowCount(); ++r)
        rows.push_back(grid.GetCellText(r, 1) + ";" + grid.GetCellText(r, 2) + ";" + grid.GetCellText(r, 3) + ";" +
                       grid.GetCellText(r, 4));
    return rows;
}

using Rows_t = std::vector<CString>;

TEST(SectionDialog, TextGoesIntoTheGridsAndComesBack)
{
    struct Case {
        const char* text;
        const char* offset;
        const char* height;
        Rows_t left;
        Rows_t right;
        const char* refusal;   // null: OK gives the text back
    };
    // The texts show how incomplete input is spread. Without a ";" the first part is the offset
    // alone, and a row cut short, such as "-1", fills its first cell and leaves the rest empty. An
    // empty row between filled ones is refused, the one at the end is not. With both sides empty
    // only the left is named, so the left is checked first.
    const Case cases[] = {
        {"", "0", "", {";;;"}, {";;;"}, "左侧未输入断面数据。"},
        {"0;5.2|;;3.1;180", "0", "5.2", {";;3.1;180", ";;;"}, {";;;"}, "右侧未输入断面数据。"},
        {"5.2", "5.2", "", {";;;"}, {";;;"}, "左侧未输入断面数据。"},
        {"0;5|;;5;90;-1", "0", "5", {";;5;90", "-1;;;", ";;;"}, {";;;"},
         "左侧断面数据中，第2行平距d与高差h应同时输入，或同时不输。"},
        {"0;5|;;5;90;;;;;5;-5;;|;;5;90;-5;0;;", "0", "5", {";;5;90", ";;;", "5;-5;;", ";;;"}, {";;5;90", "-5;0;;", ";;;"},
         "左侧断面数据中，第2行没有输入数据。"},
        {"0;5|;;5;90;5;0;;|;;5;90;-5;", "0", "5", {";;5;90", "5;0;;", ";;;"}, {";;5;90", "-5;;;", ";;;"},
         "右侧断面数据中，第2行平距d与高差h应同时输入，或同时不输。"},
        {kWallArch, "0", "5.48", {";;5.48;90", "0;-1.99;;", "5.48;0;;", ";;;"},
         {";;5.48;90", "-0;-1.99;;", "-5.48;0;;", ";;;"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The responder is shared by all the cases, so the refusal of the last one has to go
        // first.
        Responder().ClearEvents();
        auto dialog = OpenSection(c.text);
        EXPECT_EQ(dialog->m_editCrownOffset->text(), QString::fromLatin1(c.offset));
        EXPECT_EQ(dialog->m_editCrownHeight->text(), QString::fromLatin1(c.height));
        EXPECT_EQ(Rows(dialog->m_gridLeft), c.left);
        EXPECT_EQ(Rows(dialog->m_gridRight), c.right);
        dialog->OnOK();
        if (c.refusal) {
            EXPECT_FALSE(dialog->IsModalSessionEnded());
            EXPECT_EQ(Responder().Messages(), std::vector<CString>{CString(kNotClosed) + c.refusal});
        } else {
            EXPECT_TRUE(dialog->IsModalSessionEnded());
            // The comparison is of text, not numbers: "-0" or "5.48" written in another way would
            // fail.
            EXPECT_EQ(dialog->m_strText, c.text);
        }
    }
}

TEST(SectionDialog, EverySampleClosesAndComesBackAsItStands)
{
    // Index 0 is the entry that stands for no sample, so the samples begin at 1.
    for (int sample = 1; sample <= 6; ++sample) {
        SCOPED_TRACE(sample);
        auto dialog = OpenSection("");
        dialog->m_cbTemplate->setCurrentIndex(sample);
        // The handler is called by the test itself after the index is set. It also writes the
        // sample's coded text to m_strText, which is read before OK and compared after it.
        dialog->OnSelchangeTemplate();
        const CString text = dialog->m_strText;
        dialog->OnOK();
        EXPECT_TRUE(dialog->IsModalSessionEnded());
        EXPECT_EQ(dialog->m_strText, text);
    }
    // Looked at once after the loop, this covers all six samples: a question or a refusal in one
    // of them would be left here.
    EXPECT_TRUE(Responder().Messages().empty());
}

TEST(SectionDialog, OkWantsTheCrownHeight)
{
    auto dialog = OpenSection(kWallArch);
    // The rows of the wall arch are complete, so the crown height is the only thing missing, and
    // its message comes without the closure text.
    dialog->m_editCrownHeight->clear();
    dialog->OnOK();
    EXPECT_FALSE(dialog->IsModalSessionEnded());
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"请输入拱顶高差（拱顶高程-隧道中心高程）。"});
}

// The assisted closure by the ends' gap: nothing below 2 mm, the last rows moved onto the centre
// line below 20 cm, a straight to the centre line from ends far apart; each change can be undone.
TEST(SectionDialog, AssistedClosureByTheGap)
{
    // acceptedAsTyped tells whether OK takes the text before any assisted closure; the rows are
    // those expected after it.
    struct Case {
        const char* text;
        bool acceptedAsTyped;
        Rows_t left;
        Rows_t right;
    };
    // With -5.479 the right side ends 1 mm from the left, and nothing is changed. With -5.477 the
    // gap is 3 mm, so both last rows are written anew with four decimals, though the left one was
    // already right. In the third case the arcs end at -5 and 5, and each side gets a straight of
    // 5 m to the centre.
    const Case cases[] = {
        {"0;5.48|;;5.48;90;0;-1.99;;;5.48;0;;|;;5.48;90;-0;-1.99;;;-5.479;0;;", true,
         {";;5.48;90", "0;-1.99;;", "5.48;0;;", ";;;"}, {";;5.48;90", "-0;-1.99;;", "-5.479;0;;", ";;;"}},
        {"0;5.48|;;5.48;90;0;-1.99;;;5.48;0;;|;;5.48;90;-0;-1.99;;;-5.477;0;;", true,
         {";;5.48;90", "0;-1.99;;", "5.4800;0.0000;;", ";;;"}, {";;5.48;90", "-0;-1.99;;", "-5.4800;0.0000;;", ";;;"}},
        {"0;5|;;5;90|;;5;90", false, {";;5;90", "5.0000;0.0000;;", ";;;"}, {";;5;90", "-5.0000;0.0000;;", ";;;"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Responder().ClearEvents();
        auto dialog = OpenSection(c.text);
        dialog->OnOK();
        EXPECT_EQ(dialog->IsModalSessionEnded(), c.acceptedAsTyped);
        // OK may have ended the first dialog, so the closure is tried on a new one with the same
        // text.
        dialog = OpenSection(c.text);
        const Rows_t left = Rows(dialog->m_gridLeft), right = Rows(dialog->m_gridRight);
        // The third case is refused by the OK above, and its message must not be taken for one of
        // the closure's.
        Responder().ClearEvents();
        dialog->OnCloseDesignLine();
        EXPECT_TRUE(Responder().Messages().empty());
        EXPECT_EQ(Rows(dialog->m_gridLeft), c.left);
        EXPECT_EQ(Rows(dialog->m_gridRight), c.right);
        // When the closure changed nothing there is no step to undo, and the checks below do not
        // apply.
        if (c.left == left)
            continue;
        EXPECT_EQ(dialog->CheckDesignLines(0), "");
        // Each grid has its own undo, so taking the closure back needs one step on both.
        dialog->m_gridLeft.OnUndo();
        dialog->m_gridRight.OnUndo();
        EXPECT_EQ(Rows(dialog->m_gridLeft), left);
        EXPECT_EQ(Rows(dialog->m_gridRight), right);
    }
}

// A last arc that stops short of the bottom turns on, with its start and radius kept, until both
// sides meet.
TEST(SectionDialog, AssistedClosureTurnsTangentArcsOn)
{
    // Both sides are two arcs of radius 5. The right one makes the full half circle to the bottom,
    // while the left stops a little before it, so the ends do not meet.
    auto dialog = OpenSection("0;5|;;5;90;;;5;89.30|;;5;90;;;5;90");
    EXPECT_NE(dialog->CheckDesignLines(0), "");
    dialog->OnCloseDesignLine();
    EXPECT_TRUE(Responder().Messages().empty());
    EXPECT_EQ(dialog->CheckDesignLines(0), "");
    EXPECT_EQ(dialog->m_gridLeft.GetCellText(0, 4), "90");
    // The new angles are tested only as different from what was typed. Both sides give way, even
    // the right one that had its full 90, while the first arc keeps its angle.
    EXPECT_NE(dialog->m_gridLeft.GetCellText(1, 4), "89.30");
    EXPECT_NE(dialog->m_gridRight.GetCellText(1, 4), "90");
}

TEST(SectionDialog, ClosureThatCannotHelpOffersTheUndo)
{
    auto dialog = OpenSection(kWallArch);
    // An edit of each grid, recorded as the grid records a typed cell.
    dialog->m_gridLeft.SetCellText(0, 3, "");
    // The cell is changed first and the step recorded after it; the undo below relies on that
    // order.
    dialog->m_gridLeft.PushUndo();
    dialog->m_gridRight.SetCellText(2, 1, "-5.1");
    dialog->m_gridRight.PushUndo();
    // With its radius gone, row 1 holds an angle alone, which no arc can be drawn from, so the
    // closure has nothing to work on.
    EXPECT_EQ(dialog->CheckDesignLines(0), "左侧断面数据中，第1行输入了圆心角a，需另外输入半径R。");
    // The answer has to be queued before the call that asks. A part of the question's text is
    // enough to match it.
    Responder().AnswerMessageBox(IDYES, "隧道设计线辅助闭合失败");
    dialog->OnCloseDesignLine();
    Responder().VerifyAllAnswersUsed();
    // Yes takes both grids back by a step, which returns the 5.48 and the -5.48 that stood before
    // the edits.
    EXPECT_EQ(dialog->m_gridLeft.GetCellText(0, 3), "5.48");
    EXPECT_EQ(dialog->m_gridRight.GetCellText(2, 1), "-5.48");

    // Sides that cross: each arc takes the angle of the chord to the middle, which brings them no
    // nearer; the user keeps the change.
    dialog = OpenSection("0;1|;;1;270|;;1;270");
    Responder().AnswerMessageBox(IDNO, "隧道设计线辅助闭合失败");
    dialog->OnCloseDesignLine();
    Responder().VerifyAllAnswersUsed();
    // The arcs start at the crown (0, 1) and run 270 degrees round the origin, so the left ends at
    // (1, 0) and the right at (-1, 0), with the middle at (0, 0). The chord from the crown to
    // there is 1 long, equal to the radius, and so spans 60 degrees. The angle is written in
    // degrees, minutes and seconds.
    EXPECT_EQ(Rows(dialog->m_gridLeft), (Rows_t{";;1; 60 00 00.00", ";;;"}));
}

TEST(SectionDialog, MirroringCopiesTheSideWithItsDistancesTurned)
{
    // The right side starts with a row of its own to show that mirroring replaces the rows and
    // does not add to them.
    auto dialog = OpenSection("0;5|;;5;90;0;-1;;;-5.48;0;;|1;1;1;");
    dialog->OnLeftToRight();
    // Only the distance d changes its sign; height, radius and angle are copied. A distance of "0"
    // stays "0" and does not become "-0".
    EXPECT_EQ(Rows(dialog->m_gridRight), (Rows_t{";;5;90", "0;-1;;", "5.48;0;;", ";;;"}));
    dialog->OnRightToLeft();
    // Mirroring back turns the signs again, so the left side ends as it began.
    EXPECT_EQ(Rows(dialog->m_gridLeft), (Rows_t{";;5;90", "0;-1;;", "-5.48;0;;", ";;;"}));
    EXPECT_TRUE(Responder().Messages().empty());
}

// A sample replaces what was typed only when the user agrees, and undo brings the rows back.
TEST(SectionDialog, ASampleAsksBeforeItReplacesTypedRows)
{
    auto dialog = OpenSection(kWallArch);
    const Rows_t left = Rows(dialog->m_gridLeft);
    dialog->m_cbTemplate->setCurrentIndex(2);
    Responder().AnswerMessageBox(IDNO, "选择样板断面将替换当前输入的断面数据，是否继续？");
    dialog->OnSelchangeTemplate();
    EXPECT_EQ(Rows(dialog->m_gridLeft), left);
    EXPECT_EQ(dialog->m_editCrownHeight->text(), QStringLiteral("5.48"));
    // After No the list goes back to its first entry, so it does not name a sample that was not
    // taken.
    EXPECT_EQ(dialog->m_cbTemplate->currentIndex(), 0);

    dialog->m_cbTemplate->setCurrentIndex(2);
    Responder().AnswerMessageBox(IDYES, "选择样板断面");
    dialog->OnSelchangeTemplate();
    EXPECT_EQ(Rows(dialog->m_gridLeft), (Rows_t{";;3.1;180", ";;;"}));
    EXPECT_EQ(dialog->m_editCrownHeight->text(), QStringLiteral("5.2"));
    // One undo brings back all the rows, although the sample put a single row in place of three.
    dialog->m_gridLeft.OnUndo();
    EXPECT_EQ(Rows(dialog->m_gridLeft), left);
    Responder().VerifyAllAnswersUsed();

    // Nothing typed: no question.
    Responder().ClearEvents();
    dialog = OpenSection("");
    dialog->m_cbTemplate->setCurrentIndex(1);
    dialog->OnSelchangeTemplate();
    // Three segments and the empty row after them.
    EXPECT_EQ(Rows(dialog->m_gridRight).size(), 4u);
    EXPECT_TRUE(Responder().Messages().empty());
}

class SectionDialogCad : public ::testing::Test {
protected:
    // The left side of the wall arch drawn from the crown at (100, 50).
    static CDxfEntity WallArchLeft()
    {
        // The bulge of a polyline vertex is the tangent of a quarter of the arc's angle. For the
        // quarter circle that is tan(90/4 degrees) = tan(pi/8), about 0.4142, and it is positive
        // because the arc runs counterclockwise from the crown to the wall.
        const double bulge = std::tan(std::numbers::pi / 8.0);
        return MakeCadEntity(DxfEntityType::LwPolyline,
                             {{100, 50, 0, bulge}, {94.52, 44.52, 0, 0}, {94.52, 42.53, 0, 0}, {100, 42.53, 0, 0}});
    }

    // Declared before the scope that points to it, as members are destroyed in reverse order: the
    // scope ends while the program still exists.
    CScriptedCadProgram m_cad;
    CadProgramScope m_scope{&m_cad};
};

TEST_F(SectionDialogCad, TheCrownIsMeasuredFromTheTunnelCentre)
{
    m_cad.OpenDrawingOf({});
    // The first point is the centre and the second the crown. The edits get the difference: 100.5
    // - 100 = 0.5 and 58.97 - 50 = 8.97.
    m_cad.QueuePoint(100, 50);
    m_cad.QueuePoint(100.5, 58.97);
    auto dialog = OpenSection("");
    dialog->OnMeasureInCad();
    EXPECT_EQ(dialog->m_editCrownOffset->text(), QStringLiteral("0.5"));
    EXPECT_EQ(dialog->m_editCrownHeight->text(), QStringLiteral("8.97"));
    EXPECT_GE(m_cad.m_nMinimizations, 1);
    EXPECT_TRUE(Responder().Messages().empty());

    m_cad.QueueCancel();
    // The counter runs on from the first measurement, so the second is judged against the value
    // just before it.
    const int minimized = m_cad.m_nMinimizations;
    dialog->OnMeasureInCad();
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"未拾取到隧道中心"});
    EXPECT_GT(m_cad.m_nMinimizations, minimized);
    // A cancelled pick leaves the measured height in place.
    EXPECT_EQ(dialog->m_editCrownHeight->text(), QStringLiteral("8.97"));
}

// The left side picked in CAD, the right left out and so mirrored; and the same polyline pasted as
// its vertex list.
TEST_F(SectionDialogCad, PolylinesGiveTheRowsOfTheirSide)
{
    // Each row is the step from one vertex to the next, going down from the crown: 94.52 - 100 =
    // -5.48 and 44.52 - 50 = -5.48 for the arc, then 42.53 - 44.52 = -1.99. An imported arc is
    // given by its end and radius, so its angle cell is empty.
    const Rows_t left{"-5.48;-5.48;5.48;", "0;-1.99;;", "5.48;0;;", ";;;"};
    const Rows_t right{"5.48;-5.48;5.48;", "0;-1.99;;", "-5.48;0;;", ";;;"};
    m_cad.OpenDrawingOf({WallArchLeft()});
    // The selection answers the pick for the left side, the cancel after it the pick for the
    // right.
    m_cad.QueueSelection({0});
    m_cad.QueueCancel();
    auto dialog = OpenSection("");
    dialog->OnImportFromCad();
    EXPECT_EQ(Rows(dialog->m_gridLeft), left);
    EXPECT_EQ(Rows(dialog->m_gridRight), right);
    // The crown height is entered by hand before the closure is checked; the rows hold only steps
    // between vertices, not the height they start from.
    dialog->m_editCrownHeight->setText(QStringLiteral("5.48"));
    EXPECT_EQ(dialog->CheckDesignLines(0), "");

    dialog = OpenSection("");
    // The list runs from the bottom up to the crown, so the arc is passed in the other direction
    // and its bulge is negative. The rows must still come out from the crown down, equal to those
    // of the drawing.
    SetClipboardText("100,42.53\r\n94.52,42.53\r\n94.52,44.52,-0.41421356237\r\n100,50\r\n");
    dialog->OnImportFromList();
    EXPECT_EQ(Rows(dialog->m_gridLeft), left);
    EXPECT_EQ(Rows(dialog->m_gridRight), right);
    EXPECT_TRUE(Responder().Messages().empty());

    // A line that is no vertex is named, and the outline keeps every vertex it had.
    for (const char* bad : {"5,3x2", "abc,3", "5"}) {
        SCOPED_TRACE(bad);
        Responder().ClearEvents();
        // The empty second line is no error but is counted, which makes the bad line the fourth.
        // The three texts are a number with letters behind it, no number at all, and a single
        // coordinate.
        SetClipboardText(CString("100,42.53\r\n\r\n94.52,42.53\r\n") + bad + "\r\n100,50\r\n");
        dialog->OnImportFromList();
        EXPECT_EQ(Responder().Messages(),
                  std::vector<CString>{CString("复制的第4行“") + bad
                                       + "”不是顶点坐标，每行一个顶点，格式为“X,Y”或“X,Y,凸度”。未导入任何数据。"});
        // The good vertices before the bad line are not taken either: the import is all or
        // nothing.
        EXPECT_EQ(Rows(dialog->m_gridLeft), left);
        EXPECT_EQ(Rows(dialog->m_gridRight), right);
    }
}

// As with the section dialog, the text is set first because the edits are filled when the session
// begins.
std::unique_ptr<CYpSetDlg> OpenSlope(const char* text)
{
    auto dialog = std::make_unique<CYpSetDlg>();
    dialog->m_strText = text;
    dialog->BeginModalSession();
    return dialog;
}

TEST(PortalSlopeDialog, TheCodedTextFillsTheEdits)
{
    auto few = OpenSlope("K1+200;350");
    EXPECT_EQ(few->m_edit[1]->text(), QStringLiteral("350"));
    EXPECT_TRUE(few->m_edit[2]->text().isEmpty());
    // Eleven fields for nine edits: the tenth and eleventh are dropped on loading, and OK builds
    // its text from the nine that are left.
    auto many = OpenSlope("1;2;3;4;5;6;7;8;9;10;11");
    EXPECT_EQ(many->m_edit[8]->text(), QStringLiteral("9"));
    many->OnOK();
    EXPECT_EQ(many->m_strText, "1;2;3;4;5;6;7;8;9");
}

TEST(PortalSlopeDialog, ChecksInOrderAndTheCodedText)
{
    struct Case {
        std::vector<const char*> values;   // the nine edits, missing ones empty
        const char* result;                // the message, or the text OK builds
        bool accepted;
    };
    // A side is checked only when its offset is entered: with the fourth edit empty, "119" and "x"
    // go into the text unchecked. The side slopes may be 0.05 and 20 themselves, while 0.04 and
    // 20.5 are refused. Spaces alone count as empty. Full-width signs become plain ones, "k0 +
    // 150" becomes "K0+150" and "3,50" becomes 350. The text has nine fields even when the last
    // are empty.
    const Case cases[] = {
        {{}, "仰坡起坡桩号必须输入", false},
        {{"   ", "350", "1.5"}, "仰坡起坡桩号必须输入", false},
        {{"K1", "", "1.5"}, "仰坡起坡点高程必须输入", false},
        {{"K1", "350", " "}, "仰坡坡比必须输入", false},
        {{"K1", "350", "1.5", "-5"}, "输入有左起坡点偏距，则必须输入左起坡点高程", false},
        {{"K1", "350", "1.5", "-5", "120"}, "输入有左起坡点偏距，则必须输入左坡坡比", false},
        {{"K1", "350", "1.5", "-5", "120", "0.04"}, "左侧边坡坡比应在0.05至20之间", false},
        {{"K1", "350", "1.5", "-5", "120", "20.5"}, "左侧边坡坡比应在0.05至20之间", false},
        {{"K1", "350", "1.5", "-5", "120", "abc"}, "左侧边坡坡比应在0.05至20之间", false},
        {{"K1", "350", "1.5", "", "", "", "6", "", "1"}, "输入有右起坡点偏距，则必须输入右起坡点高程", false},
        {{"K1", "350", "1.5", "", "", "", "6", "348"}, "输入有右起坡点偏距，则必须输入右坡坡比", false},
        {{"K1", "350", "1.5", "", "", "", "6", "348", "25"}, "右侧边坡坡比应在0.05至20之间", false},
        {{"K1", "350", "1.5", "-5", "120", "0.05", "6", "348", "20"}, "K1;350;1.5;-5;120;0.05;6;348;20", true},
        {{"k0 + 150", "3,50", "－1.5", "", "119", "x"}, "K0+150;350;-1.5;;119;x;;;", true},
        {{"K1+200", "350。5", "＋1.5"}, "K1+200;350.5;+1.5;;;;;;", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        Responder().ClearEvents();
        auto dialog = OpenSlope("");
        // Only the given values are set; the other edits are empty because the dialog was opened
        // on an empty text.
        for (size_t i = 0; i < c.values.size(); ++i)
            dialog->m_edit[i]->setText(ToQString(CString(c.values[i])));
        dialog->OnOK();
        EXPECT_EQ(dialog->IsModalSessionEnded(), c.accepted);
        if (c.accepted)
            EXPECT_EQ(dialog->m_strText, c.result);
        else
            EXPECT_EQ(Responder().Messages(), std::vector<CString>{c.result});
    }
}

} // namespace

// Escape and 取消 drop typed segments only when the user agrees; with nothing changed they close
// at once.
TEST(SectionDialog, CancellingAsksBeforeTypedChangesAreDropped)
{
    auto dialog = OpenSection(kWallArch);
    // The dialog was opened on data, but loading it is no change, so Escape closes without a
    // question.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(dialog->IsModalSessionEnded());
    EXPECT_EQ(dialog->GetModalResult(), IDCANCEL);
    EXPECT_TRUE(Responder().Messages().empty());

    const char* const question = "设计断面数据已修改，是否放弃修改并关闭？";
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; each gets its
        // dialog as the argument.
        void (*change)(CSdShjDmDlg&);
    } const cases[] = {
        {"a segment", [](CSdShjDmDlg& d) { d.m_gridLeft.SetCellText(0, 1, "2"); }},
        {"the crown", [](CSdShjDmDlg& d) { d.m_editCrownHeight->setText("6"); }},
        {"a sample", [](CSdShjDmDlg& d) {
             d.m_cbTemplate->setCurrentIndex(2);
             // The wall arch counts as typed data, so choosing the sample asks a question of its
             // own, which needs its answer before the closing one.
             Responder().AnswerMessageBox(IDYES, "选择样板断面");
             d.OnSelchangeTemplate();
         }},
    };
    for (const Case& c : cases) {
        dialog = OpenSection(kWallArch);
        c.change(*dialog);
        Responder().AnswerMessageBox(IDNO, question);
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        // No keeps the dialog open with its change, so the same dialog can be cancelled again,
        // this time by the button.
        EXPECT_FALSE(dialog->IsModalSessionEnded()) << c.what;
        Responder().AnswerMessageBox(IDYES, question);
        // The button is found by its object name, which is the number of its command ID.
        dialog->findChild<QPushButton*>(QString::number(IDCANCEL))->click();
        EXPECT_TRUE(dialog->IsModalSessionEnded()) << c.what;
        EXPECT_EQ(dialog->GetModalResult(), IDCANCEL);
        // Both ways out must have asked: an answer left over would mean that Escape or the button
        // closed without the question.
        Responder().VerifyAllAnswersUsed();
    }
}
