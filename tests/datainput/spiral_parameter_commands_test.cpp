// Spiral lengths and end radii worked in the parameter A: the commands fill their dialogs from the
// row and write the dialog's result back. Expected values follow from A² = L·R.

#include "plan_grid_fixture.h"

#include "designaids/ui/hxx_ato_r_dlg.h"
#include "designaids/ui/hxx_csh_dlg.h"

#include <QLineEdit>
#include <QRadioButton>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

using SpiralParameterCommands = PlanGridFixture;

TEST_F(SpiralParameterCommands, LengthFromParameterTakesTheRadiiOfTheSpiralsEnds)
{
    // The last two arguments make row 1, column 5 the current cell, and the command works on that
    // cell. Column 5 is the first spiral's length, column 6 the circle's radius, column 7 the
    // second length, and columns 8 and 9 the start and end radii.
    ShowPlan({{"QD", "0", "0", "0"}, {"JD1", "", "500", "0", "", "600"}, {"ZD", "", "500", "500"}}, 1, 5);
    // An empty start radius is read from the hint the compute left in it.
    m_view.m_List.SetCellHint(1, 8, "0");
    // The answer is queued before the command runs. Its function is called while the dialog is
    // open, first to check what the row filled in and then to type A, and the dialog is closed
    // with IDOK.
    Responder().AnswerDialog<CHxxCshDlg>(IDOK, [](CHxxCshDlg& dialog) {
        EXPECT_EQ(dialog.m_dStartRadius, 0);
        EXPECT_EQ(dialog.m_dEndRadius, 600);
        EXPECT_TRUE(dialog.m_rbAToL->isChecked());
        dialog.m_editA->setText("268.32816");
    });
    ASSERT_TRUE(m_view.OnCommand(CDataView::ID_SPIRAL_FROM_PARAMETER));
    // Fails if the command never opened the dialog, in which case the checks inside the function
    // would not have run at all.
    Responder().VerifyAllAnswersUsed();
    // L = A² / R = 268.32816² / 600, about 120.000002, which the cell shows with four decimals.
    // The record below gets the same text without a separate store.
    EXPECT_EQ(m_view.m_List.GetCellText(1, 5), "120.0000");
    EXPECT_EQ(m_line.m_arrJd[1].m_strLs1, "120.0000");

    // The second spiral runs from the circle to the end radius.
    m_view.m_List.SetCellText(1, 9, "1200");
    // Column 7 is the second spiral's length, so the same command now takes the circle's 600 as
    // the start and column 9 as the end.
    m_view.m_List.SetCurCell(1, 7);
    Responder().AnswerDialog<CHxxCshDlg>(IDCANCEL, [](CHxxCshDlg& dialog) {
        EXPECT_EQ(dialog.m_dStartRadius, 600);
        EXPECT_EQ(dialog.m_dEndRadius, 1200);
    });
    ASSERT_TRUE(m_view.OnCommand(CDataView::ID_SPIRAL_FROM_PARAMETER));
    // Cancelling leaves the length cell as it was, which is empty.
    EXPECT_EQ(m_view.m_List.GetCellText(1, 7), "");
}

TEST_F(SpiralParameterCommands, LengthFromParameterOnASettingOutCurve)
{
    // In this table columns 5, 6 and 7 are the start radius, the length and the end radius, so the
    // command has to find its radii by the kind shown.
    m_view.ShowDataType("DLFY_ZHQX");
    m_view.m_List.SetRowCount(2);
    m_view.m_List.SetCellText(0, 5, "500");
    m_view.m_List.SetCellText(0, 6, "90");
    m_view.m_List.SetCellText(0, 7, "1000");
    m_view.m_List.SetCurCell(0, 6);
    Responder().ClearEvents();
    Responder().AnswerDialog<CHxxCshDlg>(IDCANCEL, [](CHxxCshDlg& dialog) {
        EXPECT_EQ(dialog.m_dStartRadius, 500);
        EXPECT_EQ(dialog.m_dEndRadius, 1000);
        // A² = 90 · 500 · 1000 / 500 = 90000, which gives the 300 checked next.
        EXPECT_EQ(dialog.m_dLength, 90);
        // Opened on a length, the dialog shows the parameter of that length: A² = L·R1·R2 / |R1 − R2|.
        EXPECT_NEAR(dialog.m_dA, 300, 1e-9);
    });
    ASSERT_TRUE(m_view.OnCommand(CDataView::ID_SPIRAL_FROM_PARAMETER));
    Responder().VerifyAllAnswersUsed();
}

TEST_F(SpiralParameterCommands, EndRadiusOfAnElementSpiral)
{
    // Set before ShowPlan, since it decides which columns the plan table is laid out with.
    m_line.m_nPlanDataType = 1;
    // The station difference is the element length, rounded to 120.
    ShowPlan({{"0", "0", "0", "0", "直线"}, {"100", "", "", "", "缓左转", "0", "600"}, {"220.00003", "", "", "", "圆左转", "600"}}, 1,
         7);
    Responder().AnswerDialog<CHxxAtoRDlg>(IDOK, [](CHxxAtoRDlg& dialog) {
        EXPECT_EQ(dialog.m_dLength, 120);
        // The known radius is the start radius in column 6. From a straight end the radius can
        // only decrease, so that choice is preset.
        EXPECT_EQ(dialog.m_dKnownRadius, 0);
        EXPECT_TRUE(dialog.m_rbDecreasing->isChecked());
        // The root of 120 · 600 is 268.3281573, so the tight tolerance holds only because the
        // dialog receives A rounded to five decimals.
        EXPECT_NEAR(dialog.m_dA, 268.32816, 1e-9);
    });
    ASSERT_TRUE(m_view.OnCommand(CDataView::ID_RADIUS_FROM_PARAMETER));
    Responder().VerifyAllAnswersUsed();
    // 268.32816² / 120 gives a little over 600.00001; the cell gets 600, without that remainder.
    EXPECT_EQ(m_view.m_List.GetCellText(1, 7), "600");

    // Row 0 is a straight line and has no spiral to work on, so the command answers with a message
    // and opens no dialog. It still returns true, because it was handled.
    m_view.m_List.SetCurCell(0, 7);
    Responder().ClearEvents();
    ASSERT_TRUE(m_view.OnCommand(CDataView::ID_RADIUS_FROM_PARAMETER));
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"仅适用于缓和曲线由回旋参数求算半径"});
    EXPECT_TRUE(Responder().EventsOf(CScriptedInteraction::Kind::Dialog).empty());
}

// The second spiral of an intersection point ends on the straight when its length is A² / R.
TEST_F(SpiralParameterCommands, EndRadiusOfAnIntersectionPointSpiral)
{
    // The current cell is column 9, the end radius, which holds 0. Length 120 and radius 600 then
    // give A² = 72000, and the test leaves A as the row supplies it.
    ShowPlan({{"QD", "0", "0", "0"}, {"JD1", "", "500", "0", "", "600", "120", "", "0"}, {"ZD", "", "500", "500"}}, 1, 9);
    Responder().AnswerDialog<CHxxAtoRDlg>(IDOK, [](CHxxAtoRDlg& dialog) {
        EXPECT_EQ(dialog.m_dLength, 120);
        EXPECT_EQ(dialog.m_dKnownRadius, 600);
        // The circle of 600 is the known end and the straight the sought one, so the radius grows
        // along the spiral.
        EXPECT_TRUE(dialog.m_rbIncreasing->isChecked());
    });
    ASSERT_TRUE(m_view.OnCommand(CDataView::ID_RADIUS_FROM_PARAMETER));
    Responder().VerifyAllAnswersUsed();
    // 1/600 − 120/72000 = 0, a straight end. It has to be written as 0 and not as some huge
    // radius.
    EXPECT_EQ(m_view.m_List.GetCellText(1, 9), "0");
}

// The curvature of a clothoid changes by L/A² along it; a radius of 0 is a straight end.
void ExpectClothoid(double r1, double r2, double a, double length)
{
    const auto curvature = [](double r) { return r == 0 ? 0.0 : 1 / r; };
    const double change = length / (a * a);
    // The sign is dropped because either end may be the tighter one. The tolerance scales with the
    // change, which is around 0.001 here, so a fixed one would be too loose.
    EXPECT_NEAR(std::fabs(curvature(r2) - curvature(r1)), change, change * 1e-12)
        << "R1 " << r1 << ", R2 " << r2 << ", A " << a << ", L " << length;
}

TEST(ClothoidDialogs, LengthAndParameter)
{
    struct Case {
        double r1, r2, a, length;
        int direction;
        double expected;  // the computed length or parameter
    };
    // From the straight to 500 with A 200: 40000 / 500 = 80. From 1000 to 500 the curvature
    // changes by 0.001, so A 400 gives 160000 · 0.001 = 160, and the third case runs that one
    // backwards.
    const Case cases[] = {
        {0, 500, 200, 0, CHxxCshDlg::LengthFromParameter, 80},
        {1000, 500, 400, 0, CHxxCshDlg::LengthFromParameter, 160},
        {1000, 500, 0, 160, CHxxCshDlg::ParameterFromLength, 400},
    };
    for (const Case& c : cases) {
        // Compute works on the members alone, so the dialog is never opened; a new one per case
        // keeps results from leaking into the next.
        CHxxCshDlg dialog;
        dialog.m_dStartRadius = c.r1;
        dialog.m_dEndRadius = c.r2;
        dialog.m_dA = c.a;
        dialog.m_dLength = c.length;
        ASSERT_TRUE(dialog.Compute(c.direction));
        EXPECT_NEAR(c.direction == CHxxCshDlg::LengthFromParameter ? dialog.m_dLength : dialog.m_dA, c.expected, 1e-9);
        // Checks the pair of A and L together, so an input that Compute altered would be noticed
        // as well.
        ExpectClothoid(c.r1, c.r2, dialog.m_dA, dialog.m_dLength);
    }
    CHxxCshDlg equal;
    equal.m_dStartRadius = equal.m_dEndRadius = 500;
    equal.m_dA = equal.m_dLength = 100;
    EXPECT_FALSE(equal.Compute(CHxxCshDlg::LengthFromParameter));
    EXPECT_FALSE(equal.Compute(CHxxCshDlg::ParameterFromLength));
    // The radii are still equal here, yet the message is about A: a small A, and likewise a zero
    // length below, is reported before the radii are compared.
    equal.m_dA = 0.5;
    EXPECT_FALSE(equal.Compute(CHxxCshDlg::LengthFromParameter));
    equal.m_dLength = 0;
    EXPECT_FALSE(equal.Compute(CHxxCshDlg::ParameterFromLength));
    EXPECT_EQ(Responder().Messages(), (std::vector<CString>{"回旋线起终点处半径相差太小", "回旋线起终点处半径相差太小",
                                                            "回旋参数A设置太小", "回旋线长度设置太小"}));
}

TEST(ClothoidDialogs, SoughtRadius)
{
    struct Case {
        double length, known;
        int change;
        double expected;  // -1: refused
    };
    // A is 300 throughout, so a length of 90 changes the curvature by 90 / 90000 = 0.001, the
    // curvature of radius 1000. With 60 it is 1/1000 − 1/1500 = 1/3000. With 100 the change
    // exceeds 1/1000 and the curvature would turn negative, hence the refusal. Decreasing adds
    // instead: 0.001 + 0.001 gives 500.
    const Case cases[] = {
        {90, 0, CHxxAtoRDlg::Increasing, 1000},  // from a straight end the choice snaps to R2 < R1
        {90, 1000, CHxxAtoRDlg::Increasing, 0},  // the sought end is the straight end
        {60, 1000, CHxxAtoRDlg::Increasing, 3000},
        {100, 1000, CHxxAtoRDlg::Increasing, -1},
        {90, 1000, CHxxAtoRDlg::Decreasing, 500},
    };
    for (const Case& c : cases) {
        CHxxAtoRDlg dialog;
        dialog.m_dA = 300;
        dialog.m_dLength = c.length;
        dialog.m_dKnownRadius = c.known;
        dialog.m_nChange = c.change;
        Responder().ClearEvents();
        if (c.expected < 0) {
            // The refusal keeps the dialog open.
            Responder().AnswerDialog<CHxxAtoRDlg>(IDCANCEL, [](CHxxAtoRDlg& shown) {
                // OK is pressed from inside the open dialog so that its refusal can be observed;
                // the queued IDCANCEL then ends the session, which would otherwise stay open.
                shown.OnOK();
                EXPECT_FALSE(shown.IsModalSessionEnded());
            });
            EXPECT_EQ(dialog.DoModal(), IDCANCEL);
            EXPECT_EQ(Responder().Messages().size(), 1u);
            continue;
        }
        // No function is needed here: accepting the dialog is what computes the sought radius.
        Responder().AnswerDialog<CHxxAtoRDlg>(IDOK);
        const int result = dialog.DoModal();
        EXPECT_EQ(result, IDOK);
        EXPECT_NEAR(dialog.m_dSoughtRadius, c.expected, 1e-9);
        ExpectClothoid(c.known, dialog.m_dSoughtRadius, 300, c.length);
        if (c.known == 0) {
            // The case asked for Increasing, so this shows that accepting the dialog changed the
            // choice itself, not just the result.
            EXPECT_EQ(dialog.m_nChange, CHxxAtoRDlg::Decreasing);
        }
    }
}

// Each field's tip is the program's own, shown at once and for long enough to read, not Qt's.
void ExpectProgramTips(const CControlTips& tips, std::initializer_list<std::pair<QWidget*, const char*>> expected)
{
    EXPECT_EQ(tips.Control().GetDelayTime(TTDT_INITIAL), 50);
    EXPECT_EQ(tips.Control().GetDelayTime(TTDT_AUTOPOP), 30000);
    for (const auto& [control, text] : expected) {
        EXPECT_EQ(tips.TextOf(control), text);
        // A Qt tip on the same control would appear in addition to the program's own.
        EXPECT_TRUE(control->toolTip().isEmpty()) << text;
    }
}

TEST(ClothoidDialogs, FieldsShowTheProgramsTips)
{
    CHxxCshDlg lengths;
    // Starts the session without waiting for an answer, so the controls and their tips exist while
    // the test goes on to read them.
    lengths.BeginModalSession();
    ExpectProgramTips(lengths.m_tips, {{lengths.m_editStartRadius, "回旋线起点处半径。输0表示无穷大"},
                                       {lengths.m_editEndRadius, "回旋线终点处半径。输0表示无穷大"},
                                       {lengths.m_editA, "回旋参数A。"},
                                       {lengths.m_editLength, "回旋线长度。"},
                                       {lengths.m_btnCompute, "计算。"},
                                       {lengths.m_btnOK, "计算并关闭对话框，自动将计算结果填写在数据窗口。"}});

    CHxxAtoRDlg radius;
    radius.BeginModalSession();
    ExpectProgramTips(radius.m_tips,
                      {{radius.m_editKnownRadius, "如为无穷大则输入0"},
                       {radius.m_rbDecreasing, "该缓和曲线从已知半径的一端到待求半径的一端，半径逐渐减小。"},
                       {radius.m_rbIncreasing, "该缓和曲线从已知半径的一端到待求半径的一端，半径逐渐增大。"},
                       {radius.m_editSoughtRadius, "如为无穷大则输出0。"}});
    // A field without a tip answers with an empty text.
    EXPECT_EQ(radius.m_tips.TextOf(radius.m_editA), "");
}

} // namespace
