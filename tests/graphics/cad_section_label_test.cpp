// The cross-section annotation in CAD: the calibration that ties drawing points to offsets and
// elevations, the slope texts, the point and slope labels read back from the CAD stand-in's
// drawing, and the runs of both pick modes against scripted picks and selections.

#include "graphics/cad/section_labels.h"
#include "graphics/cad/ui/cad_bzh_dm_dlg.h"
#include "graphics/cad/ui/cad_dm_jzh_dlg.h"
#include "graphics/cad_link.h"
#include "platform/codepage.h"
#include "scripted_cad_program.h"
#include "scripted_interaction.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace {

// Entities store their rotation in degrees, while std::atan2 gives radians.
constexpr double kDegree = 3.14159265358979323846 / 180.0;

// The ratio is 1:m with m = |dx / dy|, and N is 10 here. For (10, -0.2) m is 50, flatter than
// 1:10, so the text is the crossfall 0.2 / 10 = 2% or nothing, depending on the option. For (7, 3)
// m is 2.333 at three decimals. The sign of the slope is dropped, and ends that nearly coincide
// give an empty text.
TEST(SectionSlopeText, RatiosPercentsAndNothing)
{
    const struct {
        double dx, dy;
        int option;
        const char* text;
    } cases[] = {
        {10, -0.2, FLAT_SLOPE_AS_CROSSFALL, "2%"},
        {3, 2, FLAT_SLOPE_AS_CROSSFALL, "1:1.5"},
        {10, 1, FLAT_SLOPE_AS_CROSSFALL, "1:10"}, // m = N takes the ratio
        {10, 0, FLAT_SLOPE_AS_CROSSFALL, "0%"},
        {0, 3, FLAT_SLOPE_AS_CROSSFALL, "1:0"},
        {1e-7, -1e-7, FLAT_SLOPE_AS_CROSSFALL, ""},
        {7, 3, FLAT_SLOPE_AS_CROSSFALL, "1:2.333"},
        {10, -0.2, FLAT_SLOPE_SKIP, ""},
        {3, 2, FLAT_SLOPE_SKIP, "1:1.5"},
        {0, -3, FLAT_SLOPE_SKIP, "1:0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SectionSlopeText(c.dx, c.dy, 10.0, c.option, 3), c.text) << c.dx << " " << c.dy;
}

class SectionLabelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Entity 0 is there before any label, and Drawn() counts on it by starting at index 1.
        m_cad.OpenDrawingOf({MakeCadEntity(DxfEntityType::Point, {{0, 0, 0, 0}})});
        m_dialog.BeginModalSession();
    }

    // The calibration dialog answered with a known offset and elevation and the button of
    // result 0 ("校准") or 1 ("校准后标注").
    static void AnswerCalibration(double offset, double elevation, int result)
    {
        // The lambda runs later, when the dialog opens, so it copies the offset and elevation;
        // references to the parameters would be dangling by then.
        Responder().AnswerDialog<CCadDmJzhDlg>(IDOK, [=](CCadDmJzhDlg& d) {
            d.m_edOffset->setText(QString::number(offset));
            d.m_edElevation->setText(QString::number(elevation));
            if (result == 0)
                d.OnCalibrate();
        });
    }

    // What the run drew, from the first entity after the drawing's own one.
    std::vector<const CDxfEntity*> Drawn(DxfEntityType type) const
    {
        // The pointers lead into the open drawing's own list. Fetch them again after more labels
        // are drawn or another drawing is opened.
        std::vector<const CDxfEntity*> found;
        const auto& all = m_cad.Document()->m_drawing.m_entities;
        for (std::size_t i = 1; i < all.size(); ++i)
            if (all[i].type == type)
                found.push_back(&all[i]);
        return found;
    }

    CString Hint() const { return FromQString(m_dialog.m_stHint->text()); }

    CScriptedCadProgram m_cad;
    CadProgramScope m_scope{&m_cad};
    CCadBzhDmDlg m_dialog;
};

// Runs a cancelled dialog, a completed calibration and a cancelled pick on one dialog object, so
// each step also checks what the one before it left behind.
TEST_F(SectionLabelTest, ACalibrationShiftsTheDrawingToTheKnownOffsetAndElevation)
{
    EXPECT_FALSE(m_dialog.m_btnStart->isEnabled());
    CString info;
    m_cad.QueuePoint(12.3456789, 50);
    // The capture by reference works because the dialog is answered inside OnCalibrate, while info
    // is still alive.
    Responder().AnswerDialog<CCadDmJzhDlg>(IDCANCEL, [&](CCadDmJzhDlg& d) { info = d.GetInfoText(); });
    m_dialog.OnCalibrate();
    EXPECT_EQ(info, "当前在CAD中拾取的基准点坐标为X=12.3457，Y=50\r\n请输入该点对应的实际偏距和高程值，"
                    "然后点击“校准”或“校准后标注”按钮。\r\n每个断面在标注前均应进行校准。");
    // The cancelled dialog changed nothing.
    EXPECT_EQ(m_dialog.m_dOffsetShift, -1e20);
    EXPECT_FALSE(m_dialog.m_btnStart->isEnabled());

    m_cad.QueuePoint(50, 20);
    AnswerCalibration(0, 100, 0);
    m_dialog.OnCalibrate();
    // A shift is the known value minus the drawing coordinate: 0 - 50 = -50 for the offset and 100
    // - 20 = 80 for the elevation. Adding it to a drawing coordinate gives the real one.
    EXPECT_EQ(m_dialog.m_dOffsetShift, -50.0);
    EXPECT_EQ(m_dialog.m_dElevationShift, 80.0);
    EXPECT_TRUE(m_dialog.m_btnStart->isEnabled());
    EXPECT_EQ(Hint(), "已拾取校准点，请输入该校准点对应的偏距和高程后开始标注");
    // The plain 校准 button calibrates without starting to label, so the drawing has no texts yet.
    EXPECT_TRUE(Drawn(DxfEntityType::Text).empty());

    // A cancelled pick keeps the calibration, the hint and the button.
    m_cad.QueueCancel();
    Responder().ClearEvents();
    m_dialog.OnCalibrate();
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"未拾取到断面图中的基准点"});
    EXPECT_EQ(m_dialog.m_dOffsetShift, -50.0);
    EXPECT_TRUE(m_dialog.m_btnStart->isEnabled());
    EXPECT_EQ(Hint(), "已拾取校准点，请输入该校准点对应的偏距和高程后开始标注");
}

// With the shifts -50 and 80, the point (45, 22) has offset -5 and elevation 102. The two texts
// stand upright on either side of a leader that rises from the point.
TEST_F(SectionLabelTest, StyleZeroLabelsOffsetAndElevationBesideAnUpwardLeader)
{
    // "校准后标注" starts the labelling at once: one point, then Esc.
    m_cad.QueuePoint(50, 20);
    AnswerCalibration(0, 100, 1);
    // Queued after the calibration point, because the picks are used up in the order they were
    // queued.
    m_cad.QueuePoint(45, 22);
    m_cad.QueueCancel();
    m_dialog.OnCalibrate();
    const double h = 0.56;
    // A character counts as 0.7 of the text height, so seven of them are 2.744 wide. The leader is
    // 1.176 + 2.744 = 3.92 long and ends at y = 25.92.
    const double w = 7 * 0.7 * h; // "102.000", the longer text
    const double length = 2.1 * h + w;
    const auto lines = Drawn(DxfEntityType::Line);
    const auto texts = Drawn(DxfEntityType::Text);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(lines[0]->layer, "高程标注");
    EXPECT_EQ(lines[0]->points[0].y, 22.0);
    EXPECT_NEAR(lines[0]->points[1].y, 22.0 + length, 1e-12);
    EXPECT_EQ(texts[0]->text, "5.000"); // the offset -5, without its sign
    // Text turned by 90 degrees extends to the left of its insertion point. This one ends 0.35 h
    // left of the leader; the other starts at 1.35 h, its own height plus the same gap, so both
    // keep equal distance.
    EXPECT_NEAR(texts[0]->points[0].x, 45 - 0.35 * h, 1e-12);
    EXPECT_NEAR(texts[0]->points[0].y, 22 + length / 2 - 5 * 0.7 * h / 2, 1e-12);
    EXPECT_EQ(texts[1]->text, "102.000");
    EXPECT_NEAR(texts[1]->points[0].x, 45 + 1.35 * h, 1e-12);
    EXPECT_NEAR(texts[1]->points[0].y, 22 + length / 2 - w / 2, 1e-12);
    for (const CDxfEntity* text : texts) {
        EXPECT_NEAR(text->rotation, 90.0, 1e-9);
        EXPECT_EQ(text->height, h);
        EXPECT_EQ(text->layer, "高程标注");
    }
    EXPECT_EQ(Hint(), "已标注1个点，0个坡度。退出请在CAD中按ESC。");
    EXPECT_GE(m_cad.m_nMinimizations, 1);
}

// Setting the shifts directly replaces the calibration, and with 0 the elevation is the drawing's
// y. At text height 1 the triangle is 0.7 high and the text keeps a gap of 0.5. Below the point
// the offset is 1.5, because the insertion point is at the foot of the text.
TEST_F(SectionLabelTest, ElevationStylesDrawTheTriangleAndTheirLeaders)
{
    m_dialog.m_dOffsetShift = 0;
    m_dialog.m_dElevationShift = 0;
    m_dialog.m_dTextHeight = 1;
    CCadLink link;
    CString error;
    link.Connect(error);
    const struct {
        int style;
        double leader;
        int lines;
        double textX, textY; // of "2.000" (w = 3.5) labelled at (10, 2)
    } cases[] = {
        {CCadBzhDmDlg::STYLE_ABOVE, 3, 3, 10 - 1.75, 2 + 0.7 + 0.5},
        {CCadBzhDmDlg::STYLE_BELOW, 3, 3, 10 - 1.75, 2 - 0.7 - 1.5},
        {CCadBzhDmDlg::STYLE_RIGHT_LEADER, 3, 5, 10 + 1, 2 + 0.7 + 3 + 0.5},
        {CCadBzhDmDlg::STYLE_LEFT_LEADER, 0, 5, 10 - 3.5 - 1, 2 + 0.7 + 0.5},
    };
    for (const auto& c : cases) {
        // A new drawing per style keeps the counts from adding up. The link connects again
        // afterwards, so that it draws into the new one.
        m_cad.OpenDrawingOf({MakeCadEntity(DxfEntityType::Point, {{0, 0, 0, 0}})});
        link.Connect(error);
        m_dialog.m_nPointStyle = c.style;
        // The first two styles get a leader height of 3 but draw no leader, and their text stays
        // where it would be without one.
        m_dialog.m_dLeaderHeight = c.leader;
        EXPECT_EQ(m_dialog.LabelPoint(link, 10, 2), 1);
        const auto lines = Drawn(DxfEntityType::Line);
        const auto texts = Drawn(DxfEntityType::Text);
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(c.lines)) << c.style;
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0]->text, "2.000");
        EXPECT_NEAR(texts[0]->points[0].x, c.textX, 1e-12) << c.style;
        EXPECT_NEAR(texts[0]->points[0].y, c.textY, 1e-12) << c.style;
        EXPECT_EQ(texts[0]->rotation, 0.0);
        // The triangle's apex sits on the point.
        EXPECT_EQ(lines[0]->points[0].x, 10.0);
        EXPECT_EQ(lines[0]->points[0].y, 2.0);
        // The first three lines are the triangle, the fourth is the vertical leader and the fifth
        // the horizontal one. The last is 5 long: the text width 3.5 plus 1.5.
        if (c.lines == 5) {
            // The vertical leader, zero long for a leader height of 0.
            EXPECT_NEAR(lines[3]->points[1].y - lines[3]->points[0].y, c.leader, 1e-12);
            EXPECT_NEAR(lines[4]->points[1].x - lines[4]->points[0].x,
                        (c.style == CCadBzhDmDlg::STYLE_RIGHT_LEADER ? 1 : -1) * (3.5 + 1.5), 1e-12);
        }
    }
}

// No calibration is needed, since a slope depends on differences that a shift doesn't change. Both
// calls must give the same text at the same place, so a segment drawn from right to left doesn't
// turn its label upside down.
TEST_F(SectionLabelTest, ASlopeIsLabelledFromItsLeftEndWhicheverEndComesFirst)
{
    m_dialog.m_dTextHeight = 0.5;
    m_dialog.m_nFlatSlopeOption = FLAT_SLOPE_AS_CROSSFALL;
    CCadLink link;
    CString error;
    link.Connect(error);
    for (const int position : {0, 1}) {
        m_dialog.m_nSlopePosition = position;
        ASSERT_EQ(m_dialog.LabelSlope(link, 3, 2, 0, 0), 1);
        ASSERT_EQ(m_dialog.LabelSlope(link, 0, 0, 3, 2), 1);
        const auto texts = Drawn(DxfEntityType::Text);
        // The labels of both passes collect in one drawing, so the two newest texts are the ones
        // this pass made.
        const CDxfEntity& a = *texts[texts.size() - 2];
        const CDxfEntity& b = *texts.back();
        EXPECT_EQ(a.text, "1:1.5");
        EXPECT_EQ(a.layer, "坡度标注");
        EXPECT_EQ(a.points[0].x, b.points[0].x);
        EXPECT_EQ(a.points[0].y, b.points[0].y);
        EXPECT_EQ(a.rotation, b.rotation);
        // Centred along the segment, half a height above or one and a half below it.
        const double angle = std::atan2(2.0, 3.0);
        // The segment is 3.606 long and "1:1.5" is 1.75 wide, which leaves 0.928 before the text.
        // The side offset is measured at right angles to the segment; -0.75 is the gap of 0.25
        // plus the text height of 0.5.
        const double along = (std::hypot(3.0, 2.0) - 5 * 0.7 * 0.5) / 2;
        const double side = position == 0 ? 0.25 : -0.75;
        EXPECT_NEAR(a.points[0].x, along * std::cos(angle) - side * std::sin(angle), 1e-12);
        EXPECT_NEAR(a.points[0].y, along * std::sin(angle) + side * std::cos(angle), 1e-12);
        EXPECT_NEAR(a.rotation * kDegree, angle, 1e-12);
    }
    // Ends 1e-7 apart have no slope text, so nothing is drawn and the count returned is 0.
    EXPECT_EQ(m_dialog.LabelSlope(link, 1, 1, 1 + 1e-7, 1), 0);
}

// The slope of the good pair is 0.2 / 10, flatter than 1:10, hence 2%. It is drawn after the point
// labels and so is the last text.
TEST_F(SectionLabelTest, PickedPairsGetTheirPointsAndSlopeLabelled)
{
    m_dialog.m_dOffsetShift = 0;
    m_dialog.m_dElevationShift = 100;
    m_dialog.m_chkLabelSlope->click(); // point by point: flat slopes as crossfalls
    m_cad.QueuePoint(0, 0);
    m_cad.QueuePoint(0, 0); // too close: the user is told and picks again
    // The z of 1 sets this pick apart from the two before it at the same place, so the check of
    // m_basePoints[3] can tell which point the last pick was drawn from.
    m_cad.QueuePoint(0, 0, 1);
    m_cad.QueuePoint(10, -0.2);
    m_cad.QueueCancel();
    Responder().ClearEvents();
    m_dialog.OnStartLabel();
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"两个点位置过于接近，无法计算坡度，请重新拾取"});
    // Three first points labelled, one second point; the slope of the last pair.
    EXPECT_EQ(Hint(), "已标注3个点，1个坡度。退出请在CAD中按ESC。");
    const auto texts = Drawn(DxfEntityType::Text);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back()->text, "2%");
    // The second pick of a pair draws from the first.
    EXPECT_EQ(m_cad.m_basePoints[1].x, 0.0);
    EXPECT_EQ(m_cad.m_basePoints[3].z, 1.0);
    EXPECT_EQ(m_cad.m_prompts[1], "请点取文字的标注位置：");
}

// The closed triangle has slopes of 1:20, about 1:1.71 and about 1:1.33. The first is written as a
// crossfall under one option and left out under the other, so the slope count drops from 3 to 2
// while the points stay at 4.
TEST_F(SectionLabelTest, SelectedLinesLabelEveryVertexAndSegment)
{
    CDxfEntity closed = MakeCadEntity(DxfEntityType::LwPolyline, {{0, 0, 0, 0}, {10, 0.5, 0, 0}, {4, -3, 0, 0}});
    closed.closed = true;
    m_cad.OpenDrawingOf({MakeCadEntity(DxfEntityType::Point, {{0, 0, 0, 0}}), closed,
                         MakeCadEntity(DxfEntityType::Circle, {{5, 5, 0, 0}})});
    m_dialog.m_dOffsetShift = 0;
    m_dialog.m_dElevationShift = 0;
    m_dialog.m_chkLabelSlope->setChecked(true);
    m_dialog.m_rbSelectLines->setChecked(true);
    for (const int option : {FLAT_SLOPE_AS_CROSSFALL, FLAT_SLOPE_SKIP}) {
        m_dialog.m_cbFlatSlope->setCurrentIndex(option);
        // Index 0 is the drawing's own point. The labels of the first pass are added behind the
        // line and the circle, so the same indices still fit in the second.
        m_cad.QueueSelection({1, 2});
        // Line selection repeats until it is cancelled, so a run needs this to end. The counts in
        // the hint start afresh with the next run.
        m_cad.QueueCancel();
        m_dialog.OnStartLabel();
        // The closing vertex repeats the first: four points; the circle is left alone.
        if (option == FLAT_SLOPE_AS_CROSSFALL) {
            EXPECT_EQ(Hint(), "已标注4个点，3个坡度。退出请在CAD中按ESC。");
        } else {
            // (0,0)-(10,0.5) is flatter than 1:10 and goes unlabelled.
            EXPECT_EQ(Hint(), "已标注4个点，2个坡度。退出请在CAD中按ESC。");
        }
    }
}

// The question comes before any pick: after a No there is no prompt in CAD, and the drawing still
// has its single entity.
TEST_F(SectionLabelTest, WithoutACalibrationTheUserIsAskedAndNoDrawsNothing)
{
    Responder().AnswerMessageBox(IDNO, "请先校准断面图后再标注。\n是否现在校准？");
    m_dialog.OnStartLabel();
    EXPECT_EQ(m_cad.Document()->m_drawing.m_entities.size(), 1u);
    EXPECT_TRUE(m_cad.m_prompts.empty());
}

// Covers which controls are enabled as the checks, the pick mode and the point style change,
// starting from a dialog that doesn't label slopes.
TEST_F(SectionLabelTest, TheControlsFollowTheirChecks)
{
    EXPECT_FALSE(m_dialog.m_cbThreshold->isEnabled());
    m_dialog.m_chkLabelSlope->click();
    EXPECT_TRUE(m_dialog.m_cbThreshold->isEnabled());
    EXPECT_TRUE(m_dialog.m_cbSlopePosition->isEnabled());
    // Point by point forces the crossfall form.
    EXPECT_FALSE(m_dialog.m_cbFlatSlope->isEnabled());
    EXPECT_EQ(m_dialog.m_cbFlatSlope->currentIndex(), FLAT_SLOPE_AS_CROSSFALL);
    // Choosing lines gives the flat slope option back to the user; in the point by point mode it
    // is locked.
    m_dialog.m_rbSelectLines->click();
    EXPECT_TRUE(m_dialog.m_cbFlatSlope->isEnabled());
    m_dialog.m_cbPointStyle->setCurrentIndex(CCadBzhDmDlg::STYLE_RIGHT_LEADER);
    // Called by hand after the index is set in code, so the leader height follows the new style
    // whether or not the combo's signal is connected to it.
    m_dialog.OnLabelStyleChange();
    EXPECT_TRUE(m_dialog.m_cbLeaderHeight->isEnabled());
    // Toggling this check disables both style controls, even though the chosen style has a leader.
    m_dialog.m_chkLabelOffset->click();
    EXPECT_FALSE(m_dialog.m_cbPointStyle->isEnabled());
    EXPECT_FALSE(m_dialog.m_cbLeaderHeight->isEnabled());
}

} // namespace
