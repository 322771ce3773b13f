// The radius commands of the intersection-point table: each reads the rows, checks them, solves
// the curve and writes the radius text of the current row, or names what stops it and changes
// nothing. Expected radii come from the forward curve solvers or closed forms.

#include "plan_grid_fixture.h"

#include "datainput/pi_rows.h"
#include "geometry/curve_solvers.h"
#include "geometry/plane_geometry.h"
#include "platform/codepage.h"
#include "table/get_data_dlg.h"

#include <cmath>

namespace {

// QD, a right turn of 90 degrees at JD1, ZD.
const GridRows kRightAngle = {{"QD", "0", "0", "0"}, {"JD1", "", "500", "0"}, {"ZD", "", "500", "500"}};

class PlanBackCalculation : public PlanGridFixture {
protected:
    void ShowPlan(const GridRows& rows, int curRow) { PlanGridFixture::ShowPlan(rows, curRow, 6); }

    // Runs a command whose dialog is answered with this tangent length.
    void RunWithTangent(UINT id, const char* tangent)
    {
        Responder().AnswerDialog<CGetDataDlg>(IDOK, [tangent](CGetDataDlg& dialog) {
            dialog.m_editValue->setText(tangent);
        });
        ASSERT_TRUE(m_view.OnCommand(id));
        Responder().VerifyAllAnswersUsed();
    }

    // The command ends with this one message and the grid as it was.
    void ExpectRefused(UINT id, const char* message)
    {
        const std::vector<CString> before = Texts();
        ASSERT_TRUE(m_view.OnCommand(id));
        EXPECT_EQ(Responder().Messages(), std::vector<CString>{message});
        EXPECT_EQ(Texts(), before);
        Responder().ClearEvents();
    }

    std::vector<CString> Texts()
    {
        std::vector<CString> texts;
        for (int r = 0; r < m_view.m_List.GetRowCount(); ++r)
            for (CString& text : RowTexts(r))
                texts.push_back(text);
        return texts;
    }

    const CString& Radius(int row) { return m_view.m_List.GetCellText(row, 6); }
};

TEST_F(PlanBackCalculation, FirstTangentGivesTheRadiusOfARightAngle)
{
    ShowPlan(kRightAngle, 1);
    RunWithTangent(CDataView::ID_RADIUS_FROM_FIRST_TANGENT, "100");
    EXPECT_EQ(Radius(1), "100.0000");
    EXPECT_EQ(m_line.m_arrJd[1].m_strRadius, "100.0000");
    EXPECT_TRUE(m_doc.IsModified());
    const std::vector<CScriptedInteraction::Event> dialogs = Responder().EventsOf(CScriptedInteraction::Kind::Dialog);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].caption, "获取第一切线长T");
}

// The second tangent runs on the side of the next point: with spirals of different lengths the
// forward solver must give the typed length as the second tangent, not the first.
TEST_F(PlanBackCalculation, SecondTangentSolvesTheCurveFromTheOtherEnd)
{
    GridRows rows = kRightAngle;
    rows[1] = {"JD1", "", "500", "0", "", "", "60", "", ""};
    ShowPlan(rows, 1);
    RunWithTangent(CDataView::ID_RADIUS_FROM_SECOND_TANGENT, "120");
    EXPECT_EQ(Responder().EventsOf(CScriptedInteraction::Kind::Dialog)[0].caption, "获取第二切线长T");
    const double radius = atof_c(Radius(1));
    ASSERT_GT(radius, 0);
    double t1 = 0;
    double t2 = 0;
    ASSERT_EQ(ComputeCurveTangentLengths(kHalfPi, 0, radius, 60, 0, 0, &t1, &t2), "");
    EXPECT_NEAR(t2, 120, 0.001);
    EXPECT_GT(std::fabs(t1 - 120), 1);
}

TEST_F(PlanBackCalculation, TangentDialogAndSolverRefusals)
{
    ShowPlan(kRightAngle, 1);
    // Below the dialog's smallest magnitude the dialog stays open.
    Responder().AnswerDialog<CGetDataDlg>(IDCANCEL, [](CGetDataDlg& dialog) {
        dialog.m_editValue->setText("0.005");
        dialog.OnOK();
        EXPECT_FALSE(dialog.IsModalSessionEnded());
    });
    ExpectRefused(CDataView::ID_RADIUS_FROM_FIRST_TANGENT, "输入的数值太小，请重输！");
    Responder().AnswerDialog<CGetDataDlg>(IDOK, [](CGetDataDlg& dialog) { dialog.m_editValue->setText("-50"); });
    ExpectRefused(CDataView::ID_RADIUS_FROM_FIRST_TANGENT, "综合曲线由切线长反算半径R时T应大于0");
}

TEST_F(PlanBackCalculation, RowChecksNameTheRow)
{
    struct Case {
        UINT id;
        int row;
        const char* message;
    };
    const Case cases[] = {
        {CDataView::ID_RADIUS_FROM_FIRST_TANGENT, 0, "起点处无曲线!"},
        {CDataView::ID_CONVEX_CURVE, 0, "起点不应设置半径!"},
        {CDataView::ID_JOIN_PREVIOUS_CURVE, 1, "前一交点处无曲线!"},
        {CDataView::ID_TANGENT_BASELINE_CURVE, 0, "起点不能与下一交点构成切基线平曲线!"},
        // The blank row after the end point.
        {CDataView::ID_RADIUS_FROM_FIRST_TANGENT, 3, "该交点不存在，或尚未输入!"},
        {CDataView::ID_CONVEX_CURVE, 3, "该交点不存在，或尚未输入!"},
        // The end point reaches the blank row in its coordinate check.
        {CDataView::ID_RADIUS_FROM_SECOND_TANGENT, 2, "第4交点的坐标必须输入"},
        {CDataView::ID_CONVEX_CURVE, 2, "您正在反算第3交点的拱顶半径，后一交点的坐标应输入完整"},
        {CDataView::ID_TANGENT_BASELINE_CURVE, 2, "要与下一交点构成切基线平曲线，该交点后至少还有两个交点!"},
        {CDataView::ID_TANGENT_BASELINE_CURVE, 1, "要与下一交点构成切基线平曲线，第4交点的坐标必须输入"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        ShowPlan(kRightAngle, c.row);
        ExpectRefused(c.id, c.message);
    }
    // A named last row is an end point without its blank row.
    ShowPlan(kRightAngle, 2);
    m_view.m_List.SetRowCount(3);
    ExpectRefused(CDataView::ID_RADIUS_FROM_FIRST_TANGENT, "终点不应设置半径!如果不是终点请先输入下一点坐标后反算半径");
    ExpectRefused(CDataView::ID_CONVEX_CURVE, "终点不应设置半径!如果不是终点请先输入下一点坐标后反算拱顶半径");
}

// JD1 and JD2 turn right by 90 and by 90 - bend degrees; the pair's turns add up to 180 - bend.
GridRows Hairpin(double bendDegrees, const char* marker)
{
    static std::vector<std::string> end;
    const double azimuth = (180 - bendDegrees) * kPi / 180;
    end = {std::to_string(1000 + 1000 * std::cos(azimuth)), std::to_string(200 + 1000 * std::sin(azimuth))};
    return {{"QD", "0", "0", "0"},
            {"JD1", "", "1000", "0"},
            {"JD2", "", "1000", "200", "", marker},
            {"ZD", "", end[0].c_str(), end[1].c_str()}};
}

TEST_F(PlanBackCalculation, DoublePairNearAHalfTurnKeepsAFifthDecimalOrIsRefused)
{
    ShowPlan(Hairpin(3, "-1"), 1);
    RunWithTangent(CDataView::ID_RADIUS_FROM_FIRST_TANGENT, "100");
    const CString text = Radius(1);
    EXPECT_EQ(text.GetLength() - text.Find('.'), 6) << text;
    const CPiRows rows(m_view.m_List);
    double t1 = 0;
    double t2 = 0;
    ASSERT_EQ(ComputeDoubleJdCurve(rows.Turn(1), rows.Turn(2), 200, 0, atof_c(text), 0, 0, 0, &t1, &t2), "");
    EXPECT_NEAR(t1, 100, 0.001);

    // Far from a half turn: four decimals.
    ShowPlan(Hairpin(30, "-1"), 1);
    RunWithTangent(CDataView::ID_RADIUS_FROM_FIRST_TANGENT, "100");
    EXPECT_EQ(Radius(1).GetLength() - Radius(1).Find('.'), 5) << Radius(1);

    ShowPlan(Hairpin(0, "-1"), 1);
    Responder().AnswerDialog<CGetDataDlg>(IDOK, [](CGetDataDlg& dialog) { dialog.m_editValue->setText("100"); });
    ExpectRefused(CDataView::ID_RADIUS_FROM_FIRST_TANGENT,
                  "该曲线为双交点曲线，\r\n此时第2交点与第3交点的转向之和不应太接近180度!");
}

TEST_F(PlanBackCalculation, OnlyTheExactMinusOneMarksAPair)
{
    ShowPlan(Hairpin(0, "-1.0"), 1);
    RunWithTangent(CDataView::ID_RADIUS_FROM_FIRST_TANGENT, "100");
    EXPECT_EQ(Radius(1), "100.0000");
    EXPECT_EQ(Radius(2), "-1.0");
}

TEST_F(PlanBackCalculation, ConvexCurveApexRadiusFromItsSpirals)
{
    GridRows rows = kRightAngle;
    rows[1] = {"JD1", "", "500", "0", "100", "", "100"};
    ShowPlan(rows, 1);
    ASSERT_TRUE(m_view.OnCommand(CDataView::ID_CONVEX_CURVE));
    EXPECT_TRUE(Responder().Messages().empty());
    // Two spirals from straights turning L / (2R) each make up the whole turn: R = L / (π / 2).
    EXPECT_NEAR(atof_c(Radius(1)), 100 / kHalfPi, 0.0002);

    rows[1][6] = "";
    ShowPlan(rows, 1);
    ExpectRefused(CDataView::ID_CONVEX_CURVE, "您正在反算第2交点的拱顶半径，第一、二缓和段长度都应大于0");
}

// JD1 and JD2 both turn right by 90 degrees, 500 apart.
const GridRows kTwoRightAngles = {
    {"QD", "0", "0", "0"}, {"JD1", "", "500", "0"}, {"JD2", "", "500", "500"}, {"ZD", "", "0", "500"}};

TEST_F(PlanBackCalculation, JoinedCurveStartsWhereThePreviousEnds)
{
    GridRows rows = kTwoRightAngles;
    rows[1] = {"JD1", "", "500", "0", "", "100"};
    ShowPlan(rows, 2);
    ASSERT_TRUE(m_view.OnCommand(CDataView::ID_JOIN_PREVIOUS_CURVE));
    EXPECT_TRUE(Responder().Messages().empty());
    // The previous curve takes 100 of the 500 m leg.
    EXPECT_EQ(Radius(2), "400.0000");

    // A previous curve using more than the whole leg leaves no tangent.
    rows[1][5] = "600";
    ShowPlan(rows, 2);
    ExpectRefused(CDataView::ID_JOIN_PREVIOUS_CURVE, "综合曲线由切线长反算半径R时T应大于0");
    rows[1][5] = "";
    ShowPlan(rows, 2);
    ExpectRefused(CDataView::ID_JOIN_PREVIOUS_CURVE, "前一交点(第2)处的圆曲线半径应大于0");
}

// JD1 and JD2 both turn right by 60 degrees, 500 apart.
const GridRows kTwoSixties = {
    {"QD", "0", "0", "0"}, {"JD1", "", "500", "0"}, {"JD2", "", "750", "433.0127"}, {"ZD", "", "500", "866.0254"}};

TEST_F(PlanBackCalculation, TangentBaselineCurveMakesADoublePair)
{
    GridRows rows = kTwoSixties;
    rows[2] = {"JD2", "", "750", "433.0127", "30", "", "40", "900", "800"};
    ShowPlan(rows, 1);
    ASSERT_TRUE(m_view.OnCommand(CDataView::ID_TANGENT_BASELINE_CURVE));
    EXPECT_TRUE(Responder().Messages().empty());
    // Tangents of R·tan 30° at both points fill the 500 m baseline.
    EXPECT_NEAR(atof_c(Radius(1)), 250 / std::tan(kPi / 6), 0.001);
    EXPECT_EQ(RowTexts(2), (std::vector<CString>{"JD2", "", "750", "433.0127", "", "-1", "", "", ""}));
    EXPECT_EQ(m_line.m_arrJd[2].m_strRadius, "-1");
    EXPECT_TRUE(m_line.m_bPlanDone);

    // Opposite turns: the solver's message.
    rows = kTwoSixties;
    rows[3] = {"ZD", "", "1250", "433.0127"};
    ShowPlan(rows, 1);
    ExpectRefused(CDataView::ID_TANGENT_BASELINE_CURVE, "切基线曲线交点A转向与交点B转向应该相同，即转角应同号");
}

} // namespace
