// The plan annotation in CAD: where a label's lines and texts go in each layout, the settings a
// run needs, and runs against the CAD stand-in on a straight line due north from the origin,
// read back from the entities they added to its drawing.

#include "../alignment/cross_section_fixture.h"

#include "document/vaza_doc.h"
#include "geometry/plane_geometry.h"
#include "graphics/cad/plan_label_layout.h"
#include "graphics/cad/ui/cad_bzh_dlg.h"
#include "platform/codepage.h"
#include "scripted_cad_program.h"
#include "scripted_interaction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// Builds the list a label is laid out from, one string for a line of the label and in the given
// order.
CStringArray Lines(std::initializer_list<const char*> texts)
{
    CStringArray lines;
    for (const char* text : texts)
        lines.Add(text);
    return lines;
}

TEST(PlanLabelLayout, OneLineEachHangsFromTheLeaderEndBetweenSeparators)
{
    const double h = 2.0;
    // Widths are counted in cells of 0.715 text heights, and the expected values below are built
    // from this cell.
    const double w = 0.715 * h;
    // "板块:x" is six cells: a double-byte character takes two.
    const CStringArray six = Lines({"1", "X=200", "Y=100", "桩号:K0+200", "板块:x", "H=3"});
    // For one line each the length grows with the lines: (6 + 4) heights of 2 give 20. The other
    // two layouts come to 5 and 7 heights here.
    EXPECT_EQ(DefaultLeaderLength(LABEL_ONE_LINE_EACH, 6, h), 20.0);
    EXPECT_EQ(DefaultLeaderLength(LABEL_SINGLE_LINE, 6, h), 10.0);
    EXPECT_EQ(DefaultLeaderLength(LABEL_TWO_ROWS, 6, h), 14.0);
    const CPlanLabelStyle style;
    // The arguments after the lines are the leader end T as x and y, the text direction in radians
    // and whether the leader points backward. The default style has a height of 2, a frame and
    // separators.
    const CPlanLabel label = LayOutPlanLabel(six, 0.0, 0.0, 0.0, false, style);
    // The longest line sets the width for the whole block, with one blank cell at either side: 11
    // + 2.
    const double width = (11 + 2) * w; // "桩号:K0+200" is the longest, 11 cells
    // Four frame lines, then a separator under each line; the block of 24 is centred on T.
    ASSERT_EQ(label.lines.size(), 10u);
    ASSERT_EQ(label.texts.size(), 6u);
    EXPECT_NEAR(label.lines[0].y1, 12.0, 1e-12);
    EXPECT_NEAR(label.lines[0].x2, width, 1e-12);
    EXPECT_NEAR(label.lines[3].y2, -12.0, 1e-12);
    // The pitch is two heights, 4. Separator k lies at 12 - 4k, so the sixth falls on the lower
    // frame line at -12, and a text's baseline is half a height above its separator.
    for (int k = 1; k <= 6; ++k) {
        const CPlanLabelLine& separator = label.lines[3 + k];
        EXPECT_NEAR(separator.y1, 12.0 - 4.0 * k, 1e-12);
        EXPECT_NEAR(separator.x2 - separator.x1, width, 1e-12);
        const CPlanLabelText& text = label.texts[k - 1];
        EXPECT_EQ(text.text, six[k - 1]);
        EXPECT_NEAR(text.x, w, 1e-12);
        EXPECT_NEAR(text.y, 12.0 - 4.0 * k + 1.0, 1e-12) << k;
        EXPECT_EQ(text.rotation, 0.0);
    }

    // Three lines: shifted up by half a pitch, so T lies on the second separator.
    const CPlanLabel three = LayOutPlanLabel(Lines({"a", "b", "c"}), 5.0, 7.0, 0.0, false, style);
    EXPECT_NEAR(three.lines[0].y1, 7.0 + 6.0 + 2.0, 1e-12);
    EXPECT_NEAR(three.lines[5].y1, 7.0, 1e-12);

    // Without separators: a pitch of 1.5h below a first baseline 1.75h down.
    CPlanLabelStyle plain;
    plain.separators = false;
    plain.frame = false;
    // The block is 8 high with its top at 4. The first baseline is 3.5 below that, at 0.5, and the
    // second another 3 lower, at -2.5.
    const CPlanLabel loose = LayOutPlanLabel(Lines({"a", "b"}), 0.0, 0.0, 0.0, false, plain);
    EXPECT_TRUE(loose.lines.empty());
    EXPECT_NEAR(loose.texts[0].y, 4.0 - 3.5, 1e-12); // block height 2 * 1.5h + h = 8
    EXPECT_NEAR(loose.texts[1].y, 4.0 - 3.5 - 3.0, 1e-12);
}

TEST(PlanLabelLayout, ABackwardLeaderPutsTheBlockAndTheUnderlineBehindIt)
{
    const double h = 1.0;
    const double w = 0.715;
    CPlanLabelStyle style;
    style.height = h;
    // The leader ends at 170 degrees from a text direction of 0.
    EXPECT_TRUE(IsLeaderBackward(0, 0, -10, 1.7, 0.0));
    EXPECT_FALSE(IsLeaderBackward(0, 0, 0, 10, 0.0)); // a right angle is not backward
    // The limit is sharp: an end just left of the right angle already counts as backward.
    EXPECT_TRUE(IsLeaderBackward(0, 0, -0.001, 10, 0.0));

    const CPlanLabel block = LayOutPlanLabel(Lines({"abcd", "ef"}), 0.0, 0.0, 0.0, true, style);
    // The longer line has 4 cells, so the block is 6 wide and reaches from -6w to the leader end.
    EXPECT_NEAR(block.lines[0].x1, -6 * w, 1e-12); // the block's right edge at T
    EXPECT_NEAR(block.lines[0].x2, 0.0, 1e-12);

    style.layout = LABEL_SINGLE_LINE;
    const CPlanLabel single = LayOutPlanLabel(Lines({"ab", "cd"}), 0.0, 0.0, 0.0, true, style);
    ASSERT_EQ(single.lines.size(), 1u);
    ASSERT_EQ(single.texts.size(), 1u);
    // The lines are joined with a blank into one text of 5 cells. The underline adds a cell at
    // both ends, hence the 7 below.
    EXPECT_EQ(single.texts[0].text, "ab cd");
    EXPECT_NEAR(single.lines[0].x2, -7 * w, 1e-12);
    // The text of five cells ends one cell before the leader end.
    EXPECT_NEAR(single.texts[0].x + 5 * w, -w, 1e-12);
    EXPECT_NEAR(single.texts[0].y, h / 2, 1e-12);
}

TEST(PlanLabelLayout, TwoRowsSplitAboutTheStationAndStandUpAboveThePoint)
{
    // In an odd count the middle line is the one in question. With "a b" and "d e" equally long it
    // goes up; with "aaaa bb" longer than "d e" it goes down. A station in the middle opens the
    // lower row although the rest is equally long.
    const struct {
        std::initializer_list<const char*> lines;
        const char* upper;
        const char* lower;
    } cases[] = {
        {{"a"}, "a", ""},
        {{"a", "b"}, "a", "b"},
        {{"a", "b", "桩号:K0+100", "d", "e"}, "a b", "桩号:K0+100 d e"},
        {{"a", "b", "c", "d", "e"}, "a b c", "d e"},     // the upper text is not the longer
        {{"aaaa", "bb", "c", "d", "e"}, "aaaa bb", "c d e"}, // it is
        {{"a", "b", "c", "d"}, "a b", "c d"},             // an even count: the middle goes below
    };
    for (const auto& c : cases) {
        CString upper, lower;
        SplitLabelRows(Lines(c.lines), upper, lower);
        EXPECT_EQ(upper, c.upper);
        EXPECT_EQ(lower, c.lower);
    }

    const double h = 2.0;
    const double w = 0.715 * h;
    CPlanLabelStyle style;
    style.layout = LABEL_TWO_ROWS;
    style.position = LABEL_ABOVE;
    // The direction 1.0 has no effect here: with the label above the point, the divider and the
    // texts stand at a right angle to the x axis whatever is passed.
    const CPlanLabel label = LayOutPlanLabel(Lines({"ab", "cdef"}), 10.0, 20.0, 1.0, false, style);
    ASSERT_EQ(label.lines.size(), 1u);
    ASSERT_EQ(label.texts.size(), 2u);
    // The divider runs straight up from T, and both texts read upwards along it.
    EXPECT_NEAR(label.lines[0].x2, 10.0, 1e-12);
    EXPECT_NEAR(label.lines[0].y2, 20.0 + 6 * w, 1e-12);
    for (const CPlanLabelText& text : label.texts)
        EXPECT_NEAR(text.rotation, kHalfPi, 1e-12);
    // Upper text left of the divider, centred on its middle.
    EXPECT_NEAR(label.texts[0].x, 10.0 - h / 2, 1e-12);
    // "ab" is two cells long, so it begins one cell before the middle of the divider, which is 6w
    // long for the four cells of the longer row.
    EXPECT_NEAR(label.texts[0].y, 20.0 + 3 * w - w, 1e-12);
    // A text that reads upwards has its body to the left of its baseline. At 1.5 heights to the
    // right it fills the strip from half a height to one and a half, leaving the same gap as the
    // upper text.
    EXPECT_NEAR(label.texts[1].x, 10.0 + 1.5 * h, 1e-12);
}

// Marks exactly these content rows labelled.
void LabelRows(CCadBzhDlg& d, std::initializer_list<int> rows)
{
    for (int row = 0; row < d.m_grid.GetRowCount(); ++row)
        d.m_grid.SetCellText(row, 2, "");
    for (int row : rows)
        d.m_grid.SetCellText(row, 2, "是");
}

// The fixture adds a document, a scripted CAD program and the annotation dialog to the
// cross-section fixture. A test sets up the line if it needs one, opens the dialog, queues the
// user's answers, runs OnStart and then reads the drawing, the status text and the recorded rows.
class PlanLabelTest : public CrossSectionTest {
protected:
    void SetUp() override
    {
        CrossSectionTest::SetUp();
        // The global must point to this document before a dialog is made, and TearDown sets it
        // back to null so that no pointer to a destroyed document remains.
        g_pDoc = &m_doc;
        // The drawing starts with one point, because a drawing without entities is taken for one
        // that is not open. FirstAdded relies on this entity being at index 0.
        m_cad.OpenDrawingOf({MakeCadEntity(DxfEntityType::Point, {{0, 0, 0, 0}})});
    }

    void TearDown() override
    {
        // The dialog goes first, while the document, the global and the base fixture are still
        // there.
        m_dialog.reset();
        g_pDoc = nullptr;
        CrossSectionTest::TearDown();
    }

    // A line due north from the origin, rising 1 % from 100.
    void BuildLine()
    {
        StraightPlan();
        // 20 of rise over 2000 of length is the 1 %.
        Profile({"0,100", "2000,120"});
    }

    // The dialog as its first opening shows it.
    CCadBzhDlg& Dialog()
    {
        // The dialog is made at the first call, so line data or plates a test needs must be set
        // before it. Later calls return the same dialog with the settings made so far.
        if (!m_dialog) {
            m_dialog = std::make_unique<CCadBzhDlg>();
            m_dialog->BeginModalSession();
        }
        return *m_dialog;
    }

    void LabelOnly(std::initializer_list<int> rows) { LabelRows(Dialog(), rows); }

    // The texts the runs added to the drawing, in order.
    std::vector<CString> Texts() const
    {
        // The starting drawing holds no text, so whatever is found here comes from the runs, and
        // later runs append to earlier ones.
        std::vector<CString> texts;
        for (const CDxfEntity& entity : m_cad.Document()->m_drawing.m_entities)
            if (entity.type == DxfEntityType::Text)
                texts.push_back(entity.text);
        return texts;
    }

    const CDxfEntity* FirstAdded(DxfEntityType type) const
    {
        const auto& all = m_cad.Document()->m_drawing.m_entities;
        // Index 0 is the entity from SetUp and is passed over. The result points into the
        // drawing's list, so it should be used before another run adds to that list; null means
        // that nothing of this type was added.
        for (std::size_t i = 1; i < all.size(); ++i)
            if (all[i].type == type)
                return &all[i];
        return nullptr;
    }

    // Reads m_dialog without creating it, so Dialog() must have been called before.
    CString Status() const { return FromQString(m_dialog->m_stStatus->text()); }

    CVazaDoc m_doc;
    CScriptedCadProgram m_cad;
    CadProgramScope m_scope{&m_cad};
    std::unique_ptr<CCadBzhDlg> m_dialog;
};

// The values are grid rows from 0 and must keep the order of the names checked in the next test,
// since LabelRows uses them as row numbers.
enum { ROW_NAME, ROW_X, ROW_Y, ROW_MEASURED, ROW_STATION, ROW_OFFSET, ROW_DESIGN, ROW_PLATE, ROW_CROSSFALL, ROW_GRADE };

TEST_F(PlanLabelTest, AFreshDialogShowsItsDefaults)
{
    CCadBzhDlg& d = Dialog();
    const char* const names[] = {"点名", "坐标X", "坐标Y", "实测高程", "桩号", "偏距", "设计高程", "板块名称", "横坡", "纵坡"};
    const char* const labelled[] = {"是", "是", "是", "否", "是", "是", "是", "否", "否", "否"};
    const char* const prefixes[] = {"", "X=", "Y=", "H=", "桩号:", "偏距:", "设计高:", "板块:", "横坡:", "纵坡:"};
    ASSERT_EQ(d.m_grid.GetRowCount(), 10);
    for (int row = 0; row < 10; ++row) {
        EXPECT_EQ(d.m_grid.GetCellText(row, 1), names[row]);
        EXPECT_EQ(d.m_grid.GetCellText(row, 2), labelled[row]);
        EXPECT_EQ(d.m_grid.GetCellText(row, 3), prefixes[row]);
    }
    EXPECT_EQ(FromQString(d.m_cbTextHeight->currentText()), "2");
    EXPECT_EQ(FromQString(d.m_cbNextNumber->currentText()), "1");
    EXPECT_EQ(FromQString(d.m_cbLeaderAngle->currentText()), "45");
    // 0 does not mean no leader: with this setting the run on picked points below draws one of the
    // default length.
    EXPECT_EQ(FromQString(d.m_cbLeaderLength->currentText()), "0");
    EXPECT_EQ(FromQString(d.m_cbCrossfall->currentText()), "按各板块");
    EXPECT_EQ(FromQString(d.m_cbMedian->currentText()), "不变");
    EXPECT_TRUE(d.m_rbPoints->isChecked());
    EXPECT_TRUE(d.m_chkFrame->isChecked());
    EXPECT_TRUE(d.m_chkSeparators->isChecked());
    EXPECT_TRUE(d.m_chkFixedLeader->isChecked());
    EXPECT_TRUE(d.m_chkAutoIncrement->isChecked());
    EXPECT_FALSE(d.m_chkRecord->isChecked());
    EXPECT_EQ(Status(), "设置标注内容与样式后，开始标注。");
    // The question is whether the control would be visible if the dialog were shown, so the dialog
    // need not be on the screen.
    EXPECT_TRUE(d.m_cbCrossfall->isVisibleTo(&d));
    EXPECT_FALSE(d.m_cbRotation->isVisibleTo(&d));

    // Only a single leader position leaves the leader to be fixed.
    d.m_cbPosition->setCurrentIndex(LABEL_RIGHT);
    // The handler is called directly after the index is set, so the enabled states read next are
    // those for the new position.
    d.OnOptionChanged();
    EXPECT_FALSE(d.m_chkFixedLeader->isEnabled());
    EXPECT_FALSE(d.m_cbLeaderAngle->isEnabled());
    // A single line has an underline but no frame, so the frame box has nothing to control.
    d.m_cbLineLayout->setCurrentIndex(LABEL_SINGLE_LINE);
    d.OnOptionChanged();
    EXPECT_FALSE(d.m_chkFrame->isEnabled());
}

TEST_F(PlanLabelTest, ATrackLineAsksForTheRotationInsteadOfTheCrossfall)
{
    // This must come before Dialog(), which chooses the controls when it opens.
    SetPlates(6);
    CCadBzhDlg& d = Dialog();
    for (QWidget* shown : std::initializer_list<QWidget*>{d.m_stRotation, d.m_cbRotation, d.m_btnRailSettings})
        EXPECT_TRUE(shown->isVisibleTo(&d));
    for (QWidget* hidden : std::initializer_list<QWidget*>{d.m_stCrossfall, d.m_cbCrossfall, d.m_stMedian, d.m_cbMedian})
        EXPECT_FALSE(hidden->isVisibleTo(&d));
    EXPECT_EQ(FromQString(d.m_cbRotation->currentText()), "否");
}

TEST_F(PlanLabelTest, SettingsThatCannotRunAreNamed)
{
    // No line at all: only the items that need none may run.
    const struct {
        // A case changes just what leads to its own message. Labelling X alone needs no line data,
        // so the checks for missing data stay silent and the one for the height or the batch
        // settings is reached.
        const char* why;
        std::function<void(CCadBzhDlg&)> set;
        const char* message; // empty: the run may start
    } cases[] = {
        {"nothing labelled", [](CCadBzhDlg& d) { LabelRows(d, {}); }, "您没有选择任何标注内容。"},
        {"station without a plan", [](CCadBzhDlg&) {},
         "您选择了标注桩号、偏距，此时应先输入平面设计数据！\n如需标注设计高程，还需输入纵断面及加宽超高数据。"},
        {"design level without grade points", [](CCadBzhDlg& d) { LabelRows(d, {ROW_X, ROW_DESIGN}); },
         "您选择了标注设计高程或纵坡，此时应先输入纵断面及加宽超高数据。"},
        {"text height 0",
         [](CCadBzhDlg& d) {
             LabelRows(d, {ROW_X});
             d.m_cbTextHeight->setCurrentText("0");
         },
         "字体高度不可为0。"},
        {"batch without auto-increment",
         [](CCadBzhDlg& d) {
             LabelRows(d, {ROW_X});
             d.m_rbBatch->setChecked(true);
             d.m_chkAutoIncrement->setChecked(false);
         },
         "批量标注必须使用点名自动递增。"},
        {"batch by samples without a fixed leader, the position right",
         [](CCadBzhDlg& d) {
             LabelRows(d, {ROW_X});
             d.m_rbSamples->setChecked(true);
             d.m_cbPosition->setCurrentIndex(LABEL_RIGHT);
             d.m_chkFixedLeader->setChecked(false);
         },
         "批量标注必须固定引线位置，不能在图中指定引线标注位置。"},
        {"the plate name alone", [](CCadBzhDlg& d) { LabelRows(d, {ROW_PLATE}); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A new dialog for each case keeps the settings of one from reaching the next.
        m_dialog.reset();
        c.set(Dialog());
        // Cleared after the settings are made, so the messages that follow come from
        // CheckSettings.
        Responder().ClearEvents();
        const BOOL ok = Dialog().CheckSettings();
        const std::vector<CString> messages = Responder().Messages();
        if (*c.message) {
            EXPECT_FALSE(ok);
            ASSERT_FALSE(messages.empty());
            EXPECT_EQ(messages.back(), c.message);
        } else {
            EXPECT_TRUE(ok);
        }
    }
}

TEST_F(PlanLabelTest, ThePlateNameAloneNeedsNoLine)
{
    LabelOnly({ROW_PLATE});
    // The point starts a label and the cancel ends the run; without the cancel the script would
    // have no answer to the next request. With no line there is no plate to name, and the prefix
    // is drawn alone.
    m_cad.QueuePoint(3, 4);
    m_cad.QueueCancel();
    Dialog().OnStart();
    EXPECT_EQ(Texts(), std::vector<CString>{"板块:"});
}

TEST_F(PlanLabelTest, PickedPointsAreNumberedRecordedAndLabelledOnAFixedLeader)
{
    BuildLine();
    CCadBzhDlg& d = Dialog();
    // Letters count up as numbers do: three points take A, B and C, and the box is left at D for
    // the next run.
    d.m_cbNextNumber->setCurrentText("A");
    d.m_chkRecord->setChecked(true);
    LabelOnly({ROW_NAME, ROW_X, ROW_Y});
    m_cad.QueuePoint(100, 200, 7);
    m_cad.QueuePoint(110, 300);
    m_cad.QueuePoint(120, 400);
    m_cad.QueueCancel();
    d.OnStart();
    EXPECT_EQ(FromQString(d.m_cbNextNumber->currentText()), "D");
    EXPECT_EQ(Status(), "标注完成。请设置标注内容与样式后继续标注。");
    EXPECT_GE(m_cad.m_nMinimizations, 1);
    const std::vector<CString> texts = Texts();
    // Three points with three lines each; the names are at 0, 3 and 6.
    ASSERT_EQ(texts.size(), 9u);
    // X is the drawing's y.
    EXPECT_EQ(texts[0], "A");
    EXPECT_EQ(texts[1], "X=200");
    EXPECT_EQ(texts[2], "Y=100");
    EXPECT_EQ(texts[6], "C");
    // The leader of (3 + 4) text heights at 45 degrees, from the point.
    const CDxfEntity* leader = FirstAdded(DxfEntityType::Line);
    ASSERT_NE(leader, nullptr);
    EXPECT_EQ(leader->points[0].x, 100.0);
    EXPECT_EQ(leader->points[0].y, 200.0);
    EXPECT_NEAR(leader->points[1].x - 100.0, 14.0 / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(leader->points[1].y - 200.0, 14.0 / std::sqrt(2.0), 1e-9);

    // This refers to the view's own list, so the rows of the second run below show up in it as
    // well.
    const CArray<CPmZdView::CDdFy>& rows = View().m_arrDdFy;
    ASSERT_EQ(rows.GetSize(), 3);
    EXPECT_EQ(rows[0].m_strName, "A");
    EXPECT_EQ(rows[0].m_strX, "200");
    EXPECT_EQ(rows[0].m_strY, "100");
    // The point was picked with a level of 7, but a value that is not labelled is recorded as an
    // empty string.
    EXPECT_EQ(rows[0].m_strH, ""); // the measured level is not labelled
    EXPECT_EQ(rows[0].m_strZoneStation, "");
    EXPECT_EQ(rows[0].m_strDesignOffset, "");
    EXPECT_EQ(rows[0].m_strHeightDiff, "0");
    EXPECT_EQ(rows[0].m_strCrossfallMode, "按各板块");
    EXPECT_EQ(rows[0].m_strMedianMode, "不变");
    EXPECT_EQ(rows[0].m_strRotation, "");
    EXPECT_EQ(rows[2].m_strName, "C");
    EXPECT_TRUE(m_doc.IsModified());

    // Without the point name the number stays, and every row gets the same name.
    LabelOnly({ROW_X});
    m_cad.QueuePoint(1, 2);
    m_cad.QueuePoint(3, 4);
    m_cad.QueueCancel();
    d.OnStart();
    // Recording is still on, so two more rows follow the first three. With the name unlabelled the
    // number is not used up, and both get D.
    ASSERT_EQ(rows.GetSize(), 5);
    EXPECT_EQ(rows[3].m_strName, "D");
    EXPECT_EQ(rows[4].m_strName, "D");
}

TEST_F(PlanLabelTest, APointOnTheLineGetsItsStationOffsetAndDesignLevel)
{
    BuildLine();
    // K0+250, 7.5 left of a line heading north: the drawing's x is the easting.
    m_cad.QueuePoint(-7.5, 250);
    m_cad.QueueCancel();
    Dialog().OnStart();
    CZh station;
    // Stations are kept with an offset of kOrigin, so K0+250 is kOrigin + 250; a bare 250 would
    // name another place.
    station.station = kOrigin + 250.0;
    ASSERT_EQ(View().EvaluateStation(station, true, false), 1);
    double level = 0.0, crossfall = 0.0;
    // The expected level comes from the view itself, at the same station and at -7.5, left being
    // negative. The test therefore holds the dialog to the view's result and not to a fixed
    // number.
    ASSERT_EQ(View().GetDesignLevelAtOffset(station, -7.5, &level, &crossfall, "", 0), 1);
    EXPECT_EQ(Texts(), (std::vector<CString>{"1", "X=250", "Y=-7.5", "桩号:K0+250.000", "偏距:-7.5",
                                             "设计高:" + FormatDouble(level, -3)}));
}

TEST_F(PlanLabelTest, APointOffTheLineKeepsOnlyThePrefixesOfWhatItLacks)
{
    BuildLine();
    CCadBzhDlg& d = Dialog();
    LabelOnly({ROW_NAME, ROW_X, ROW_Y, ROW_MEASURED, ROW_STATION, ROW_OFFSET, ROW_DESIGN, ROW_PLATE, ROW_CROSSFALL,
               ROW_GRADE});
    // The text is to run towards the end of the line, but a point off the line gives no direction
    // to follow, so the rotation stays 0 as checked below.
    d.m_cbOrientation->setCurrentIndex(CCadBzhDlg::ORIENT_TO_END);
    m_cad.QueuePoint(5000, -3000, 12.5);
    m_cad.QueueCancel();
    d.OnStart();
    // The items taken from the pick are complete, the level included; those that depend on the
    // line keep their prefix, so the label still has its ten lines.
    EXPECT_EQ(Texts(), (std::vector<CString>{"1", "X=-3000", "Y=5000", "H=12.5", "桩号:", "偏距:", "设计高:",
                                             "板块:", "横坡:", "纵坡:"}));
    for (const CDxfEntity& entity : m_cad.Document()->m_drawing.m_entities) {
        if (entity.type == DxfEntityType::Text) {
            EXPECT_EQ(entity.rotation, 0.0);
        }
    }
}

TEST_F(PlanLabelTest, ACancelledNameEndsTheRunAndLabelsNothingForThatPoint)
{
    CCadBzhDlg& d = Dialog();
    LabelOnly({ROW_NAME});
    // Without the automatic number a name is asked for after every picked point, so the queue
    // alternates between point and name. The cancel meets the second name, and the point (2, 2)
    // gets no label.
    d.m_chkAutoIncrement->setChecked(false);
    m_cad.QueuePoint(1, 1);
    m_cad.QueueText("P7");
    m_cad.QueuePoint(2, 2);
    m_cad.QueueCancel();
    Responder().ClearEvents();
    d.OnStart();
    EXPECT_EQ(Texts(), std::vector<CString>{"P7"});
    EXPECT_TRUE(Responder().Messages().empty());
    EXPECT_EQ(Status(), "标注完成。请设置标注内容与样式后继续标注。");
    EXPECT_GE(m_cad.m_nMinimizations, 1);
    // The prompts of the point picks are in the same list, so the one for the name is searched for
    // and not expected at a fixed place.
    EXPECT_TRUE(std::any_of(m_cad.m_prompts.begin(), m_cad.m_prompts.end(),
                            [](const CString& p) { return p.Find("请输入该点名或编号(不输前缀): ") >= 0; }));
}

TEST_F(PlanLabelTest, SamplesFilterTheSelectionByClassAndLayer)
{
    // Replaces the drawing from SetUp. The selections below use these positions: 1 and 2 are on
    // "A", 3 is on "B".
    m_cad.OpenDrawingOf({MakeCadEntity(DxfEntityType::Point, {{0, 0, 0, 0}}),
                         MakeCadEntity(DxfEntityType::Line, {{0, 0, 0, 0}, {10, 0, 0, 0}}, "A"),
                         MakeCadEntity(DxfEntityType::Line, {{10, 0, 0, 0}, {10, 10, 0, 0}}, "A"),
                         MakeCadEntity(DxfEntityType::Line, {{50, 50, 0, 0}, {60, 60, 0, 0}}, "B")});
    CCadBzhDlg& d = Dialog();
    LabelOnly({ROW_NAME});
    d.m_rbSamples->setChecked(true);
    // The first selection gives the samples, the second the entities to label, and the cancel
    // answers the request that follows the batch.
    m_cad.QueueSelection({1, 2});
    m_cad.QueueSelection({1, 2, 3});
    m_cad.QueueCancel();
    d.OnStart();
    // The two sample lines agree in class and layer, so they make one rule and not two.
    ASSERT_EQ(d.m_arrSampleRules.GetSize(), 1);
    EXPECT_EQ(d.m_arrSampleRules[0].m_strClassName, "AcDbLine");
    EXPECT_EQ(d.m_arrSampleRules[0].m_strLayer, "A");
    // The three distinct ends of the lines on "A"; the line on "B" is left out.
    EXPECT_EQ(Texts(), (std::vector<CString>{"1", "2", "3"}));
    EXPECT_EQ(FromQString(d.m_cbNextNumber->currentText()), "4");

    // A sample selection that fails ends the run without closing it.
    Responder().ClearEvents();
    m_cad.QueueCancel();
    d.OnStart();
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"选择样本失败"});
    // The status keeps the request to select and does not change to the text of a finished run.
    EXPECT_EQ(Status(), "请在CAD中选择要标注的图形，或在CAD中按“ESC”退出。");
}

} // namespace
