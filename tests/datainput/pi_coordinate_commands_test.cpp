// Coordinates of the intersection-point table placed by their commands: a point from the
// previous one (the start point from the next one) or corrected to its turn, and a virtual
// point replaced by two. Expected points are built independently: by polar steps or by the
// construction of the two real points on the legs.

#include "plan_grid_fixture.h"

#include "designaids/ui/jd_zb_tsh_dlg.h"
#include "designaids/ui/xjd_to_shjd_dlg.h"
#include "geometry/angle_text.h"
#include "geometry/plane_geometry.h"
#include "platform/c_locale.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>

namespace {

class PiCoordinateCommands : public PlanGridFixture {
protected:
    void ShowPlan(const GridRows& rows, int curRow) { PlanGridFixture::ShowPlan(rows, curRow, 3); }

    // The dialog of 2025 answered OK after its fields were typed; a null text leaves a field.
    void InferWith(const char* distance, const char* azimuth, const char* turn)
    {
        Responder().AnswerDialog<CJdZbTshDlg>(IDOK, [=](CJdZbTshDlg& dialog) {
            if (distance)
                dialog.m_editDistance->setText(distance);
            if (azimuth) {
                dialog.m_rbByAzimuth->setChecked(true);
                dialog.m_editAzimuth->setText(azimuth);
            }
            if (turn)
                dialog.m_editTurn->setText(turn);
        });
        ASSERT_TRUE(m_view.OnCommand(CDataView::ID_COORDINATES_FROM_PREVIOUS));
        Responder().VerifyAllAnswersUsed();
    }

    void ExpectRefused(UINT id, const char* message)
    {
        std::vector<std::vector<CString>> before;
        for (int r = 0; r < m_view.m_List.GetRowCount(); ++r)
            before.push_back(RowTexts(r));
        ASSERT_TRUE(m_view.OnCommand(id));
        EXPECT_EQ(Responder().Messages(), std::vector<CString>{message});
        ASSERT_EQ(m_view.m_List.GetRowCount(), static_cast<int>(before.size()));
        for (int r = 0; r < m_view.m_List.GetRowCount(); ++r)
            EXPECT_EQ(RowTexts(r), before[r]) << r;
        Responder().ClearEvents();
    }
};

TEST_F(PiCoordinateCommands, PointFromThePreviousByAzimuthAndDistance)
{
    struct Case {
        int coordDecimals;
        const char* x;
        const char* y;
    };
    // One decimal more than the project's, never fewer than five.
    for (const Case& c : {Case{3, "100.00000", "300.00000"}, Case{6, "100.0000000", "300.0000000"}}) {
        m_line.m_nCoordDecimals = c.coordDecimals;
        ShowPlan({{"QD", "0", "100", "200"}, {"JD1", "", "", "", "", "300"}, {"ZD", "", "500", "900"}}, 1);
        InferWith("100", "90", nullptr);
        EXPECT_EQ(RowTexts(1), (std::vector<CString>{"JD1", "", c.x, c.y, "", "300", "", "", ""}));
        EXPECT_EQ(m_line.m_arrJd[1].m_strX, c.x);
        EXPECT_TRUE(m_view.m_btnUndo.isEnabled());
    }
}

TEST_F(PiCoordinateCommands, PointFromThePreviousTurn)
{
    // JD1 turns left by 30 degrees: JD2 lies 200 m along azimuth 330 from JD1.
    ShowPlan({{"QD", "0", "0", "0"}, {"JD1", "", "100", "0"}, {"JD2"}, {"ZD", "", "500", "900"}}, 2);
    InferWith("200", nullptr, "-30");
    EXPECT_NEAR(Value(2, 3), 100 + 200 * std::cos(-kPi / 6), 1e-5);
    EXPECT_NEAR(Value(2, 4), 200 * std::sin(-kPi / 6), 1e-5);

    // The start point behind the next point: JD1 turns right by 90, so the first leg runs north.
    ShowPlan({{"QD"}, {"JD1", "", "500", "0"}, {"JD2", "", "500", "500"}}, 0);
    InferWith("500", nullptr, "90");
    EXPECT_NEAR(Value(0, 3), 0, 1e-5);
    EXPECT_NEAR(Value(0, 4), 0, 1e-5);
    const std::vector<CScriptedInteraction::Event> dialogs = Responder().EventsOf(CScriptedInteraction::Kind::Dialog);
    EXPECT_EQ(dialogs.back().caption, "由下一交点推算起点坐标");
}

TEST_F(PiCoordinateCommands, CorrectingWithThePresentTurnKeepsThePoint)
{
    ShowPlan({{"QD", "0", "0", "0"}, {"JD1", "", "500", "0"}, {"ZD", "", "500", "500"}}, 1);
    Responder().AnswerDialog<CJdZbTshDlg>(IDOK, [](CJdZbTshDlg& dialog) {
        EXPECT_TRUE(dialog.m_rbCorrect->isChecked());
        EXPECT_NEAR(ParseAngleText(dialog.m_strProposedTurn), DmsToRadian(90), 1e-12);
        EXPECT_EQ(atof_c(dialog.m_editDistance->text().toStdString().c_str()), 500);
    });
    ASSERT_TRUE(m_view.OnCommand(CDataView::ID_COORDINATES_FROM_PREVIOUS));
    EXPECT_EQ(m_view.m_List.GetCellText(1, 3), "500.00000");
    EXPECT_NEAR(Value(1, 4), 0, 1e-9);

    // A slightly larger turn moves the point, both legs turning by half the change.
    ShowPlan({{"QD", "0", "0", "0"}, {"JD1", "", "500", "0"}, {"ZD", "", "500", "500"}}, 1);
    Responder().AnswerDialog<CJdZbTshDlg>(IDOK, [](CJdZbTshDlg& dialog) { dialog.m_editDesignTurn->setText("90.2"); });
    ASSERT_TRUE(m_view.OnCommand(CDataView::ID_COORDINATES_FROM_PREVIOUS));
    const double half = DmsToRadian(0.2) / 2;
    // On the ray from QD turned by -half, and on the ray back from ZD turned by +half.
    EXPECT_NEAR(std::atan2(Value(1, 4), Value(1, 3)), -half, 1e-7);
    EXPECT_NEAR(std::atan2(Value(1, 3) - 500, 500 - Value(1, 4)), half, 1e-7);
}

TEST_F(PiCoordinateCommands, InferenceRefusals)
{
    ShowPlan({{"QD", "0", "0", "0"}, {"JD1", "", "500", "0"}, {"ZD", "", "500", "500"}}, 1);
    m_view.m_List.SetCurCell(-1, 3);
    ExpectRefused(CDataView::ID_COORDINATES_FROM_PREVIOUS, "需要在需推算的坐标数据处按右键，选择推算坐标!");

    ShowPlan({{"QD", "0", "0", "0"}}, 0);
    ExpectRefused(CDataView::ID_COORDINATES_FROM_PREVIOUS, "仅一行数据无法推算坐标");

    ShowPlan({{"QD"}, {"JD1", "", "500", "0"}, {"ZD"}}, 0);
    Responder().AnswerDialog<CJdZbTshDlg>(IDOK, [](CJdZbTshDlg& dialog) {
        dialog.m_editDistance->setText("100");
        dialog.m_editTurn->setText("10");
    });
    ExpectRefused(CDataView::ID_COORDINATES_FROM_PREVIOUS,
                  "您选择的是由交点转角推算起点坐标，\r\n但第3行交点坐标尚未输入，无法计算下一交点的转角!");

    ShowPlan({{"QD", "0", "0", "0"}, {"JD1"}, {"ZD", "", "500", "500"}}, 1);
    Responder().AnswerDialog<CJdZbTshDlg>(IDOK, [](CJdZbTshDlg& dialog) {
        // Nothing to propose: the defaults, with the correction unavailable.
        EXPECT_TRUE(dialog.m_rbByTurn->isChecked());
        EXPECT_FALSE(dialog.m_rbCorrect->isEnabled());
        dialog.m_editDistance->setText("100");
        dialog.m_editTurn->setText("10");
    });
    ExpectRefused(CDataView::ID_COORDINATES_FROM_PREVIOUS, "您选择的是由上一交点转角与距离计算本交点坐标，\r\n但上一交点无转角!");

    ShowPlan({{"QD", "0", "0", "0"}, {"JD1"}, {"ZD"}}, 2);
    ExpectRefused(CDataView::ID_COORDINATES_FROM_PREVIOUS, "请先输入或推算上一交点坐标!");
}

TEST_F(PiCoordinateCommands, DialogRefusalsKeepItOpen)
{
    struct Case {
        const char* designTurn;  // proposed at opening; null infers
        const char* distance;
        const char* turn;
        const char* typedDesignTurn;
        const char* message;
    };
    const Case cases[] = {
        {nullptr, "0.05", "10", nullptr, "距离不可过小"},
        {nullptr, "100", "179.5959", nullptr, "交点转角不可过小或过于接近180度。如确实存在，请在半径处按右键，选用“特殊曲线”计算"},
        {nullptr, "100", "200", nullptr, "交点转角不可过小或过于接近180度。如确实存在，请在半径处按右键，选用“特殊曲线”计算"},
        {"35.2015", nullptr, nullptr, "", "修正交点坐标，必须输入本交点转角。"},
        {"35.2015", nullptr, nullptr, "0.0001", "本交点转角不可过小或过于接近180度。如确实存在，请在半径处按右键，选用“特殊曲线”计算"},
        {"35.2015", nullptr, nullptr, "36.2015",
         "修正交点坐标仅用于修正坐标误差，本交点原根据坐标计算的转角为：35.2015，现输入为：36.2015。相差过大，可能有误，请检查该转角及原输入的坐标。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        CJdZbTshDlg dialog;
        if (c.designTurn)
            dialog.m_strDesignTurn = c.designTurn;
        Responder().AnswerDialog<CJdZbTshDlg>(IDCANCEL, [&c](CJdZbTshDlg& shown) {
            if (c.distance)
                shown.m_editDistance->setText(c.distance);
            if (c.turn)
                shown.m_editTurn->setText(c.turn);
            if (c.typedDesignTurn)
                shown.m_editDesignTurn->setText(c.typedDesignTurn);
            shown.OnOK();
            EXPECT_FALSE(shown.IsModalSessionEnded());
        });
        Responder().ClearEvents();
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(Responder().Messages(), std::vector<CString>{c.message});
    }
}

// The virtual point JD5 at (0, 0) between P = (100, 0) and N, 100 m from it at 5 degrees (or at
// -5 degrees for a left switchback).
GridRows VirtualPoint(const char* nextY, const char* previousX = "100")
{
    return {{"JD4", "100", previousX, "0"}, {"JD5", "300", "0", "0", "20", "50", "30"}, {"ZD", "", "99.619470", nextY}};
}

TEST_F(PiCoordinateCommands, VirtualPointBecomesTwoRowsOfADoublePair)
{
    struct Case {
        const char* nextY;
        bool check;
        const char* designTurn;
        int decimals;
    };
    // A checked switchback under 190 degrees either way keeps a fifth decimal.
    const Case cases[] = {{"8.715574", false, "0", 4}, {"8.715574", true, "185", 5}, {"-8.715574", true, "-185", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.designTurn);
        ShowPlan(VirtualPoint(c.nextY), 1);
        Responder().AnswerDialog<CXjdToShjdDlg>(IDOK, [&c](CXjdToShjdDlg& dialog) {
            EXPECT_EQ(dialog.m_dPrevX, 100);
            dialog.m_chkCheckTurn->setChecked(c.check);
            dialog.m_editDesignTurn->setText(c.designTurn);
        });
        ASSERT_TRUE(m_view.OnCommand(CDataView::ID_VIRTUAL_TO_DOUBLE));
        Responder().VerifyAllAnswersUsed();
        ASSERT_EQ(m_view.m_List.GetRowCount(), 5);
        const std::vector<CString> first = RowTexts(1);
        const std::vector<CString> second = RowTexts(2);
        EXPECT_EQ(first[0], "JD5-1");
        EXPECT_EQ(first[1], "");
        EXPECT_EQ(first[2].GetLength() - first[2].Find('.'), c.decimals + 1) << first[2];
        EXPECT_EQ((std::vector<CString>(first.begin() + 4, first.end())),
                  (std::vector<CString>{"20", "50", "30", "", ""}));
        EXPECT_EQ(second[0], "JD5-2");
        EXPECT_EQ((std::vector<CString>(second.begin() + 4, second.end())),
                  (std::vector<CString>{"", "-1", "", "", ""}));
        // Both new points lie 400 m from the virtual point, on its legs extended past P and N.
        const double side = c.nextY[0] == '-' ? -1 : 1;
        EXPECT_NEAR(Value(1, 3), 400, 1e-3);
        EXPECT_NEAR(Value(1, 4), 0, 1e-3);
        EXPECT_NEAR(Value(2, 3), 400 * std::cos(kPi / 36), 1e-3);
        EXPECT_NEAR(Value(2, 4), side * 400 * std::sin(kPi / 36), 1e-3);
        EXPECT_EQ(m_line.m_arrJd.GetSize(), 4);
    }
}

TEST_F(PiCoordinateCommands, VirtualPointRefusals)
{
    // An empty neighbour reaches the dialog unset, which names it and stays open.
    ShowPlan(VirtualPoint("8.715574", ""), 1);
    Responder().AnswerDialog<CXjdToShjdDlg>(IDCANCEL, [](CXjdToShjdDlg& dialog) {
        dialog.m_chkCheckTurn->setChecked(false);
        dialog.OnOK();
        EXPECT_FALSE(dialog.IsModalSessionEnded());
    });
    ExpectRefused(CDataView::ID_VIRTUAL_TO_DOUBLE, "您选择的是转换方式一，请先输入虚交点的前一交点坐标后再使用本功能");

    ShowPlan(VirtualPoint("8.715574"), 1);
    // With the check on, the design turn must be a switchback's.
    Responder().AnswerDialog<CXjdToShjdDlg>(IDCANCEL, [](CXjdToShjdDlg& dialog) { dialog.OnOK(); });
    ExpectRefused(CDataView::ID_VIRTUAL_TO_DOUBLE, "您选择了校核转角，转角应正确输入，本功能仅用于转角大于180度的回头曲线");

    ShowPlan(VirtualPoint("8.715574"), 0);
    ExpectRefused(CDataView::ID_VIRTUAL_TO_DOUBLE, "起点不能转换!");
    ShowPlan(VirtualPoint("8.715574"), 3);
    ExpectRefused(CDataView::ID_VIRTUAL_TO_DOUBLE, "终点不能转换!如非终点请先输入下一交点坐标");
    ShowPlan({{"QD", "0", "0", "0"}, {"JD1", "", "", "5"}, {"ZD", "", "9", "9"}}, 1);
    ExpectRefused(CDataView::ID_VIRTUAL_TO_DOUBLE, "当前虚交点坐标必须输入");
}

} // namespace
