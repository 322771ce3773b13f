// The wall transition generator driven through its controls: walls picked from the library, the
// mode's fields typed, OK pressed; refusals leave the dialog open with their message.

#include "alignment/chain_break_records.h"
#include "alignment/pmzd_view.h"
#include "app/help_browser.h"
#include "app/html_help_dlg.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "crosssection/section_strings.h"
#include "crosssection/ui/wall_transition_dlg.h"
#include "platform/codepage.h"
#include "scripted_interaction.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Embankment walls of height H: top 0.5 m to the left, the back face down, the base, a face
// battered 1:0.25 back up, and the top to the insertion point.
const char* const kWall6 = "1000;-0.5|0;-6|1000;2.5|-0.25;6|1000;-0.5";
// The base grows with the height so that the outline closes: the 1:0.25 face moves in by 0.25 * 8
// = 2, and -0.5 + 3 - 2 - 0.5 = 0. For the 6 m wall the same sum is -0.5 + 2.5 - 1.5 - 0.5 = 0.
const char* const kWall8 = "1000;-0.5|0;-8|1000;3|-0.25;8|1000;-0.5";
// The expected result halfway between the two walls above: its base 2.75 is the mean of 2.5 and 3,
// and its height 7 the mean of 6 and 8.
const char* const kWall7 = "1000;-0.5|0;-7|1000;2.75|-0.25;7|1000;-0.5";

// The values serve both as library indices and as rows in the wall lists, so their order must
// match the AddWall calls in SetUp. WallCount is also the index of the first wall that a test adds
// for itself.
enum WallIndex { Wall6, Wall8, Wall6Copy, ShoulderWall, SixSegments, NoExposed, NoType, WallCount };

// The dialog takes no arguments, so it meets the library and the alignment through the two global
// pointers. The fixture owns both objects and builds them anew for each test, so a wall or chain
// break added in one test does not reach the next.
class WallTransitionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_pHdm = &m_hdm;
        g_pPmZdView = &m_view;
        AddWall("六米", "路堤墙", kWall6, "2", "1");
        AddWall("八米", "路堤墙", kWall8, "3", "2");
        AddWall("六米副本", "路堤墙", kWall6, "2", "1");
        AddWall("肩墙", "路肩墙", kWall6, "", "1");
        AddWall("六段", "路堤墙", "1000;-0.5|0;-6|1000;2.5|-0.25;6|1000;-0.25|1000;-0.25", "2", "1");
        AddWall("无外露", "路堤墙", kWall8, "3", "");
        AddWall("无类型", "", kWall8, "", "");
        // Stops the test when the enum and the list of walls have drifted apart, since every index
        // used later would then name a wrong wall.
        ASSERT_EQ(m_hdm.m_arDqMb.GetSize(), WallCount);
    }

    void TearDown() override
    {
        // The pointers refer to members of this fixture, which is destroyed after each test; left
        // set, they would dangle.
        g_pHdm = nullptr;
        g_pPmZdView = nullptr;
    }

    // Fill height comes before exposed height here. Just the texts are set: the parsed increments
    // that a later test reads from the library walls have to come from the code under test.
    void AddWall(const char* name, const char* type, const char* outline, const char* fill,
                 const char* exposed)
    {
        CHdm::CDqMb wall;
        wall.m_strName = name;
        wall.m_strType = type;
        wall.m_strOutline = outline;
        wall.m_strFillHeight = fill;
        wall.m_strExposedHeight = exposed;
        m_hdm.m_arDqMb.Add(wall);
    }

    CHdm m_hdm;
    CPmZdView m_view;
};

// What the user does before pressing OK.
struct Entry {
    // Start and end are rows of the wall lists, -1 meaning that no wall is chosen.
    int start;
    int end;
    int mode;                   // radio button clicked: 0 height, 1 station, 2 progress
    const char* startValue;     // typed over what the dialog put there; null leaves it
    const char* endValue;
    const char* target;
};

// Qt emits activated for a user's choice but not for setCurrentIndex, so it is emitted by hand;
// without it a handler tied to that signal would not run.
void SelectWall(QComboBox* combo, int index)
{
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Null and empty differ: null keeps the text the dialog filled in, while an empty string clears
// the field.
void Type(QComboBox* combo, const char* text)
{
    if (text)
        combo->setEditText(ToQString(text));
}

void Enter(CDqGenDlg& dialog, const Entry& entry)
{
    // The order matters. The mode button refills the lists and a wall selection writes that wall's
    // height into its field, so the mode comes first, the walls next and the typed values last;
    // otherwise the dialog would overwrite them.
    dialog.m_radioMode[entry.mode]->click();
    SelectWall(dialog.m_cbStartWall, entry.start);
    SelectWall(dialog.m_cbEndWall, entry.end);
    Type(dialog.m_cbStartValue, entry.startValue);
    Type(dialog.m_cbEndValue, entry.endValue);
    Type(dialog.m_cbTargetValue, entry.target);
    dialog.m_cbNewName->setEditText(ToQString("新墙"));
}

// Runs the dialog through OK; the new wall when it closed with OK.
bool Generate(const Entry& entry, CHdm::CDqMb& wall, CString* name = nullptr)
{
    CDqGenDlg dialog;
    // The answer is registered before DoModal, because the callback fills in the fields while the
    // modal dialog is running.
    Responder().AnswerDialog<CDqGenDlg>(IDOK, [&](CDqGenDlg& d) { Enter(d, entry); });
    if (dialog.DoModal() != IDOK)
        return false;
    // Reached after an accepted OK only; on any other ending the caller's wall and name stay as
    // they were.
    wall = dialog.m_wallNew;
    if (name)
        *name = dialog.m_strNewName;
    return true;
}

// Presses OK, which must refuse with one message; the dialog is then cancelled.
CString Refusal(const Entry& entry)
{
    CDqGenDlg dialog;
    bool stayedOpen = false;
    std::size_t before = 0;
    Responder().AnswerDialog<CDqGenDlg>(IDCANCEL, [&](CDqGenDlg& d) {
        Enter(d, entry);
        // Counted after the fields are filled, so that a message raised while filling them is not
        // taken for the refusal.
        before = Responder().Messages().size();
        d.m_btnOK->click();
        // Read inside the callback, before the dialog is cancelled, since the cancelling ends the
        // session in any case.
        stayedOpen = !d.IsModalSessionEnded();
    });
    dialog.DoModal();
    EXPECT_TRUE(stayedOpen);
    const std::vector<CString> messages = Responder().Messages();
    // The placeholder matches none of the expected texts, so silence or a second message fails the
    // comparison in the test as well as a wrong text does.
    return messages.size() == before + 1 ? messages.back() : CString("(not one message)");
}

} // namespace

TEST_F(WallTransitionTest, OpensWithTheLibraryInOrderAndNoWallSelected)
{
    CDqGenDlg dialog;
    Responder().AnswerDialog<CDqGenDlg>(IDCANCEL, [](CDqGenDlg& d) {
        ASSERT_EQ(d.m_cbStartWall->count(), WallCount);
        EXPECT_EQ(d.m_cbEndWall->itemText(ShoulderWall), ToQString("肩墙"));
        EXPECT_EQ(d.m_cbStartWall->currentIndex(), -1);
        EXPECT_EQ(d.m_cbEndWall->currentIndex(), -1);
        EXPECT_TRUE(d.m_radioMode[0]->isChecked());
        EXPECT_EQ(d.m_cbStartValue->count(), 9);
        // On opening, 2.5 is the second of 17 entries. After a mode button has refilled the list
        // it is the first of 16, as the next test checks.
        EXPECT_EQ(d.m_cbTargetValue->count(), 17);
        EXPECT_EQ(d.m_cbTargetValue->itemText(1), QString("2.5"));
        EXPECT_EQ(d.m_cbStartValue->currentText(), QString());
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.windowTitle(), ToQString("挡墙渐变生成"));
}

TEST_F(WallTransitionTest, ModesSetTheirListsAndLabels)
{
    CDqGenDlg dialog;
    Responder().AnswerDialog<CDqGenDlg>(IDCANCEL, [](CDqGenDlg& d) {
        d.m_radioMode[2]->click();
        EXPECT_FALSE(d.m_cbStartValue->isEnabled());
        EXPECT_FALSE(d.m_cbEndValue->isEnabled());
        EXPECT_EQ(d.m_cbStartValue->count(), 0);
        EXPECT_EQ(d.m_stTargetLabel->text(), ToQString("渐变进度:"));
        EXPECT_EQ(d.m_stStartLabel->text(), ToQString("开始墙高："));
        ASSERT_EQ(d.m_cbTargetValue->count(), 9);
        EXPECT_EQ(d.m_cbTargetValue->itemText(0), QString("0.1"));
        // The nine steps leave out 0 and 1, the ends of the open range that a progress must lie
        // in.
        EXPECT_EQ(d.m_cbTargetValue->itemText(8), QString("0.9"));

        d.m_radioMode[1]->click();
        EXPECT_TRUE(d.m_cbStartValue->isEnabled());
        EXPECT_EQ(d.m_cbTargetValue->count(), 0);
        EXPECT_EQ(d.m_stStartLabel->text(), ToQString("开始桩号:"));
        EXPECT_EQ(d.m_stEndLabel->text(), ToQString("结束桩号:"));
        EXPECT_EQ(d.m_stTargetLabel->text(), ToQString("渐变到桩号:"));
        // Heights are shown in the height mode only.
        SelectWall(d.m_cbStartWall, Wall8);
        // The wall is chosen in station mode, where its height 8 would be wrong as a station, so
        // the field stays empty.
        EXPECT_EQ(d.m_cbStartValue->currentText(), QString());

        d.m_radioMode[0]->click();
        EXPECT_EQ(d.m_stTargetLabel->text(), ToQString("渐变到墙高:"));
        EXPECT_EQ(d.m_cbStartValue->count(), 9);
        ASSERT_EQ(d.m_cbTargetValue->count(), 16);
        EXPECT_EQ(d.m_cbTargetValue->itemText(0), QString("2.5"));
        EXPECT_EQ(d.m_cbTargetValue->itemText(15), QString("10"));
        // The wall chosen in station mode is still selected, so returning to height mode fills in
        // its height without a new selection.
        EXPECT_EQ(d.m_cbStartValue->currentText(), QString("8"));
    });
    dialog.DoModal();
}

TEST_F(WallTransitionTest, WallHeightsFollowTheSelectionUnlessAWallHasNone)
{
    // Added before the dialog is built so that the wall lists include it, at row WallCount.
    AddWall("空墙", "路堤墙", "", "", "");
    CDqGenDlg dialog;
    Responder().AnswerDialog<CDqGenDlg>(IDCANCEL, [](CDqGenDlg& d) {
        SelectWall(d.m_cbStartWall, Wall6);
        SelectWall(d.m_cbEndWall, Wall8);
        EXPECT_EQ(d.m_cbStartValue->currentText(), QString("6"));
        EXPECT_EQ(d.m_cbEndValue->currentText(), QString("8"));
        // A wall that fails its check, or has no outline, leaves its field as it was.
        SelectWall(d.m_cbStartWall, NoType);
        SelectWall(d.m_cbEndWall, WallCount);
        EXPECT_EQ(d.m_cbStartValue->currentText(), QString("6"));
        EXPECT_EQ(d.m_cbEndValue->currentText(), QString("8"));
    });
    dialog.DoModal();
}

TEST_F(WallTransitionTest, MidHeightGivesTheMeanOfEveryIncrementAndOfTheFillHeight)
{
    CHdm::CDqMb wall;
    CString name;
    // The null values keep the heights 6 and 8 that the selection filled in, so the target 7 gives
    // t = (7 - 6) / (8 - 6) = 0.5.
    ASSERT_TRUE(Generate({Wall6, Wall8, 0, nullptr, nullptr, "7"}, wall, &name));
    EXPECT_EQ(name, CString("新墙"));
    // The typed name is handed over beside the record, whose own name field stays empty.
    EXPECT_EQ(wall.m_strName, CString());
    EXPECT_EQ(wall.m_strType, CString("路堤墙"));
    EXPECT_EQ(wall.m_strFillHeight, CString("2.5"));
    EXPECT_DOUBLE_EQ(wall.m_dFillHeight, 2.5);
    EXPECT_EQ(wall.m_strOutline, CString(kWall7));

    // Each increment is the mean of the two walls', and the text reads back to them.
    const CHdm::CDqMb& a = m_hdm.m_arDqMb[Wall6];
    const CHdm::CDqMb& b = m_hdm.m_arDqMb[Wall8];
    CArray<CDataUnit> parsed;
    ASSERT_EQ(ParseSlopeSegments(wall.m_strOutline, parsed), CString());
    ASSERT_EQ(wall.m_arrOutline.GetSize(), 5);
    ASSERT_EQ(parsed.GetSize(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(wall.m_arrOutline[i].x, (a.m_arrOutline[i].x + b.m_arrOutline[i].x) / 2);
        EXPECT_DOUBLE_EQ(wall.m_arrOutline[i].y, (a.m_arrOutline[i].y + b.m_arrOutline[i].y) / 2);
        // The tolerance is half a unit in the fourth decimal, which leaves room for rounding in
        // the text; the stored increments are compared more strictly above.
        EXPECT_NEAR(parsed[i].x, wall.m_arrOutline[i].x, 0.00005) << i;
        EXPECT_NEAR(parsed[i].y, wall.m_arrOutline[i].y, 0.00005) << i;
    }

    // Exposed heights 1 and 2 meet the battered faces at x 0.75 and 1.0.
    EXPECT_EQ(wall.m_strExposedHeight, CString("1.5"));
    // The exposed height is measured down from the top at y = 0. At 1.5 down, the face lies at 0.5
    // + 0.25 * 1.5 = 0.875, which is also the mean of 0.75 and 1.0.
    EXPECT_DOUBLE_EQ(wall.m_dExposedY, -1.5);
    EXPECT_DOUBLE_EQ(wall.m_dExposedX, 0.875);
    // Counted from zero, so 3 is the fourth segment, the battered face.
    EXPECT_EQ(wall.m_nExposedSegment, 3);
}

TEST_F(WallTransitionTest, EveryModeFindsWhereTheNewWallLies)
{
    // Fill heights 2 and 3 give 2 + t.
    struct Case {
        const char* what;
        Entry entry;
        const char* fillHeight;
    };
    // t is (target - start) / (end - start), whichever end is larger: from 10 down to 2 the target
    // 8 gives -2 / -8 = 0.25, hence 2.25. The height 6.001 gives 0.001 / 2 = 0.0005, hence 2.0005.
    // Two library entries of equal shape are accepted, because they are different rows.
    const Case cases[] = {
        {"just above the start height", {Wall6, Wall8, 0, nullptr, nullptr, "6.001"}, "2.0005"},
        {"typed heights, not the walls'", {Wall6, Wall8, 0, "10", "2", "8"}, "2.25"},
        {"progress, whatever the disabled fields hold", {Wall6, Wall8, 2, "100", "3", "0.5"}, "2.5"},
        {"stations", {Wall6, Wall8, 1, "K1+000", "K1+100", "K1+025"}, "2.25"},
        {"stations as plain metres", {Wall6, Wall8, 1, "1000", "1100", "1075"}, "2.75"},
        {"two entries of one shape", {Wall6, Wall6Copy, 2, nullptr, nullptr, "0.5"}, "2"},
    };
    for (const Case& c : cases) {
        CHdm::CDqMb wall;
        ASSERT_TRUE(Generate(c.entry, wall)) << c.what;
        EXPECT_EQ(wall.m_strFillHeight, CString(c.fillHeight)) << c.what;
    }
}

TEST_F(WallTransitionTest, StationsAcrossAChainBreak)
{
    // 10 m of stations are skipped after K1+010: K1+100 lies 90 m after K1+000, so a quarter of
    // the way is at K1+032.5.
    CPmZdView::CDuanLian chainBreak;
    chainBreak.m_strBackStation = "1010";
    chainBreak.m_strAheadStation = "1020";
    m_view.m_arrDuanLian.Add(chainBreak);
    m_view.m_bChainBreaksDone = 0;

    CHdm::CDqMb wall;
    // A quarter of 90 m is 22.5 m: 10 m up to the break and 12.5 m on from 1020, which is 1032.5.
    // Plain subtraction of the stations would give t = 0.325 and a fill height of 2.325.
    ASSERT_TRUE(Generate({Wall6, Wall8, 1, "K1+000", "K1+100", "K1+032.5"}, wall));
    EXPECT_EQ(wall.m_strFillHeight, CString("2.25"));
}

TEST_F(WallTransitionTest, RefusalsNameTheirProblem)
{
    struct Case {
        Entry entry;
        const char* message;
    };
    // Both ends are excluded, so targets 6 and 8 are refused between walls of 6 and 8. Heights
    // differing by 0.000001 count as equal. Empty stations are not reported as invalid numbers but
    // count as equal, and an empty progress gets the range message.
    const Case cases[] = {
        {{-1, Wall8, 0, nullptr, nullptr, "7"}, "请正确选择渐变开始挡墙"},
        {{Wall6, -1, 0, nullptr, nullptr, "7"}, "请正确选择渐变结束挡墙"},
        {{Wall6, Wall6, 0, nullptr, nullptr, "7"}, "开始挡墙与结束挡墙相同，不需渐变"},
        {{NoType, Wall8, 2, nullptr, nullptr, "0.5"}, "渐变开始挡墙有误:挡墙类型必须选择。"},
        {{Wall6, NoType, 2, nullptr, nullptr, "0.5"}, "渐变结束挡墙有误:挡墙类型必须选择。"},
        {{Wall6, ShoulderWall, 2, nullptr, nullptr, "0.5"},
         "渐变开始挡墙与结束挡墙的类型不同,无法渐变。\n渐变开始挡墙类型为：路堤墙\n渐变结束挡墙类型为：路肩墙\n请重新选择。"},
        {{Wall6, SixSegments, 2, nullptr, nullptr, "0.5"},
         "渐变开始挡墙与结束挡墙的线段数量应相同且应当一一对应,才能渐变。\n渐变开始挡墙线段数为：5\n渐变结束挡墙线段数为：6\n请重新选择。"},
        {{Wall6, NoExposed, 2, nullptr, nullptr, "0.5"},
         "渐变开始挡墙与结束挡墙应同时输入外露高度或同时不输入外露高度"},
        {{Wall6, Wall8, 0, nullptr, nullptr, "6"}, "渐变后的新挡墙高度应位于开始与结束挡墙墙高之间。"},
        {{Wall6, Wall8, 0, nullptr, nullptr, "8"}, "渐变后的新挡墙高度应位于开始与结束挡墙墙高之间。"},
        {{Wall6, Wall8, 0, "6", "6.000001", "7"}, "开始高度与结束高度相同，无需渐变"},
        {{Wall6, Wall8, 1, "", "", "K1+025"}, "渐变开始桩号与结束桩号相同，无需渐变"},
        // Values typed are read whole, stations as stations: a slip is named, not read as 0 or
        // as the digits before it.
        {{Wall6, Wall8, 1, "abc", "", "K1+025"}, "“abc”不是有效的数值"},
        {{Wall6, Wall8, 1, "K1+000", "K1+1OO", "K1+050"}, "“K1+1OO”不是有效的数值"},
        {{Wall6, Wall8, 0, "6", "8", "7m"}, "“7m”不是有效的数值"},
        {{Wall6, Wall8, 2, nullptr, nullptr, "0.5x"}, "“0.5x”不是有效的数值"},
        {{Wall6, Wall8, 1, "K1+000", "K1+100", "K1+200"},
         "渐变后的新挡墙桩号应位于开始与结束挡墙桩号之间。"},
        {{Wall6, Wall8, 2, nullptr, nullptr, "1"}, "渐变进度应位于0与1之间。"},
        {{Wall6, Wall8, 2, nullptr, nullptr, ""}, "渐变进度应位于0与1之间。"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Refusal(c.entry), CString(c.message)) << c.message;
}

TEST_F(WallTransitionTest, OutlineGroupsOfNearlyLevelAndFlatSegments)
{
    // The second segments fall and rise 1:500 (dy -0.002 and 0.002); at t = 0.5125 the new one
    // rises 0.00005 over 1 m, which is written as level. The third segments fall 1 over 2.
    AddWall("甲", "路肩墙", "0;-3|-500;1|-2;2|0;4", "", "");
    AddWall("乙", "路肩墙", "0;-3|500;1|-2;2|0;4", "", "");
    CHdm::CDqMb wall;
    ASSERT_TRUE(Generate({WallCount, WallCount + 1, 2, nullptr, nullptr, "0.5125"}, wall));
    // The second group is written with 1000, the level slope, and keeps its run of 1; the third is
    // the same in both walls and passes through unchanged.
    EXPECT_EQ(wall.m_strOutline, CString("0;-3|1000;1|-2;2|0;4"));
    EXPECT_EQ(wall.m_strFillHeight, CString());
    EXPECT_EQ(wall.m_strExposedHeight, CString());
    // Neither wall gives an exposed height, so there is no face to meet and the index is -1.
    EXPECT_EQ(wall.m_nExposedSegment, -1);

    CArray<CDataUnit> parsed;
    // In a flat group the second number is the run, so -2;2 goes 2 across and 2 / -2 = -1 in
    // height. In a steep group such as -0.25;6 it is the height, and the run is -0.25 * 6 = -1.5.
    ASSERT_EQ(ParseSlopeSegments("-2;2", parsed), CString());
    EXPECT_DOUBLE_EQ(parsed[0].x, 2.0);
    EXPECT_DOUBLE_EQ(parsed[0].y, -1.0);
}

TEST_F(WallTransitionTest, HelpAsksForTheWallTopic)
{
    // The dialog is not handed a frame, yet its help page is looked for in the frame's m_dlgHelp,
    // so the frame must exist before the button is clicked.
    auto* frame = new CMainFrame;
    CDqGenDlg dialog;
    Responder().AnswerDialog<CDqGenDlg>(IDCANCEL, [](CDqGenDlg& d) { d.m_btnHelp->click(); });
    dialog.DoModal();
    ASSERT_NE(frame->m_dlgHelp, nullptr);
    EXPECT_EQ(frame->m_dlgHelp->m_pBrowser->source(), QUrl("qrc:/help/208#DQMB"));
    delete frame;
}
