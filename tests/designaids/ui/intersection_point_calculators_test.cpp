// The calculators of the intersection-point table as the user works them: the special curve's
// text read into its fields and composed again, the point-from-the-previous-point dialog's states
// and acceptances, and the virtual point replaced by two. The double points are checked against
// switchbacks the test builds itself, their turns measured back with atan2.

#include "dialog_session.h"

#include "designaids/ui/dialog_controls.h"
#include "designaids/ui/jd_zb_tsh_dlg.h"
#include "designaids/ui/jdf_tsh_qx_dlg.h"
#include "designaids/ui/xjd_to_shjd_dlg.h"
#include "platform/codepage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr double kPiValue = 3.14159265358979323846;

CString Printed(const char* format, double value)
{
    CString text;
    text.Format(format, value);
    return text;
}

// Each element row of the special curve's grid as "type;length;radius".
std::vector<CString> ElementRows(const CJdfTshQxDlg& dialog)
{
    std::vector<CString> rows;
    for (int r = 0; r < dialog.m_grid.GetRowCount(); ++r)
        rows.push_back(dialog.m_grid.GetCellText(r, 1) + ";" + dialog.m_grid.GetCellText(r, 2) + ";" +
                       dialog.m_grid.GetCellText(r, 3));
    return rows;
}

TEST(SpecialCurveDialog, ReadsTheCellTextIntoFieldsAndRows)
{
    struct Case {
        const char* text;
        const char* t1;
        const char* t2;
        std::vector<CString> rows;  // the spare blank row included
    };
    const Case cases[] = {
        {"", "0", "0", {";;"}},
        {"T;100;90|缓;50;|圆;70;250|缓;50;", "100", "90", {"缓;50;", "圆;70;250", "缓;50;", ";;"}},
        {" T ； 100;90 | 缓 ;50;|圆；70 ;250|缓;50；", "100", "90", {"缓;50;", "圆;70;250", "缓;50;", ";;"}},
        // The first group holds the tangents whatever it is called; short groups are padded.
        {"X;1;2|圆;30", "1", "2", {"圆;30;", ";;"}},
        {"T;5|圆;30;100", "0", "0", {"圆;30;100", ";;"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CJdfTshQxDlg dialog;
        dialog.m_strText = c.text;
        dialog.BeginModalSession();
        EXPECT_EQ(Text(dialog.m_editT1), c.t1);
        EXPECT_EQ(Text(dialog.m_editT2), c.t2);
        EXPECT_EQ(ElementRows(dialog), c.rows);
    }

    CJdfTshQxDlg dialog;
    dialog.BeginModalSession();
    ASSERT_EQ(dialog.m_grid.GetColumnCount(), 4);
    const CListEx::CColAttrib& type = dialog.m_grid.m_arrColAttrib[1];
    EXPECT_EQ(type.m_arrChoices.GetSize(), 3);
    EXPECT_EQ(type.m_arrChoices[0], "缓");
    EXPECT_EQ(type.m_arrChoices[1], "圆");
    EXPECT_EQ(type.m_arrChoices[2], "");
    EXPECT_EQ(dialog.m_grid.GetColumnTitle(3), "半径");
    EXPECT_EQ(dialog.m_tips.TextOf(dialog.m_editT2),
              "第二切线长度，如为双交点，则为曲线终点至第二个交点的长度");
}

TEST(SpecialCurveDialog, OkComposesTheTextOrNamesTheFirstIncompleteRow)
{
    struct Case {
        const char* text;
        const char* composed;  // null: refused with the message
        const char* message;
    };
    const Case cases[] = {
        {"T;100;90|缓;50;|圆;70;250|缓;50;", "T;100;90|缓;50;|圆;70;250|缓;50;", nullptr},
        {"T;100 ；90|缓;50;|圆;70;250|缓;50;", "T;100;90|缓;50;|圆;70;250|缓;50;", nullptr},
        {"T;100.50;90|圆;50;300", "T;100.5;90|圆;50;300", nullptr},
        // A length without a type is no element.
        {"T;100;90|;30;|圆;70;250", "T;100;90|圆;70;250", nullptr},
        {"", nullptr, "没有输入线元数据。"},
        {"T;1;2", nullptr, "没有输入线元数据。"},
        {"T;0;0|缓;50;|圆;40;", nullptr, "第2段为圆曲线，必须输入半径"},
        {"T;0;0|缓;50;|圆;40;300|缓;;", nullptr, "第3段必须输入长度"},
        // A spiral takes its radii from the arcs it joins, even when typed with the arc's.
        {"T;0;0|缓;50;250|圆;40;250", nullptr, "第1段为缓和曲线，不需输入半径，其半径按所接圆曲线半径计算。"},
        // The first faulty row stops the check.
        {"T;0;0|圆;40;|圆;;", nullptr, "第1段为圆曲线，必须输入半径"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CJdfTshQxDlg dialog;
        dialog.m_strText = c.text;
        dialog.BeginModalSession();
        bool closed = false;
        const std::vector<CString> messages = PressOk(dialog, closed);
        if (c.composed) {
            EXPECT_TRUE(messages.empty());
            EXPECT_TRUE(closed);
            EXPECT_EQ(dialog.m_strText, c.composed);
        } else {
            EXPECT_EQ(messages, std::vector<CString>{c.message});
            EXPECT_FALSE(closed);
            EXPECT_EQ(dialog.m_strText, c.text);
        }
    }

    // A tangent that is no number gets the number prompt.
    CJdfTshQxDlg dialog;
    dialog.m_strText = "T;1;2|圆;40;300";
    dialog.BeginModalSession();
    dialog.m_editT1->setText("abc");
    bool closed = false;
    EXPECT_EQ(PressOk(dialog, closed), std::vector<CString>{"请输入一个数字。"});
    EXPECT_FALSE(closed);
}

TEST(PointFromPreviousDialog, OpensOnTheWayTheTurnTextAllowsAndSwapsTheAngleEdits)
{
    CJdZbTshDlg infer;
    infer.BeginModalSession();
    EXPECT_FALSE(infer.m_rbCorrect->isEnabled());
    EXPECT_TRUE(infer.m_rbInfer->isChecked());
    EXPECT_TRUE(infer.m_editTurn->isEnabled());
    EXPECT_FALSE(infer.m_editAzimuth->isEnabled());
    EXPECT_FALSE(infer.m_editDesignTurn->isEnabled());
    infer.m_rbByAzimuth->click();
    EXPECT_FALSE(infer.m_editTurn->isEnabled());
    EXPECT_TRUE(infer.m_editAzimuth->isEnabled());
    // An azimuth of 0 is a direction like any other.
    infer.m_editDistance->setText("100");
    infer.m_editAzimuth->setText("0");
    bool closed = false;
    EXPECT_TRUE(PressOk(infer, closed).empty());
    EXPECT_TRUE(closed);
    EXPECT_EQ(infer.m_nAngleChoice, CJdZbTshDlg::ByAzimuth);

    CJdZbTshDlg correct;
    correct.m_strDesignTurn = "35.2015";
    correct.BeginModalSession();
    EXPECT_TRUE(correct.m_rbCorrect->isChecked());
    EXPECT_FALSE(correct.m_rbInfer->isChecked());
    EXPECT_EQ(Text(correct.m_editDesignTurn), "35.2015");
    EXPECT_TRUE(correct.m_editDesignTurn->isEnabled());
    EXPECT_FALSE(correct.m_editDistance->isEnabled());
    EXPECT_FALSE(correct.m_rbByTurn->isEnabled());
    // Five seconds more is a rounding of the coordinates.
    correct.m_editDesignTurn->setText("35.2020");
    EXPECT_TRUE(PressOk(correct, closed).empty());
    EXPECT_TRUE(closed);

    CJdZbTshDlg start;
    start.m_nStartMode = 1;
    start.BeginModalSession();
    EXPECT_EQ(start.GetWindowText(), "由下一交点推算起点坐标");
    EXPECT_EQ(FromQString(start.m_stDistance->text()), "起点至下一交点的距离(m)");
    EXPECT_EQ(FromQString(start.m_rbByAzimuth->text()), "起点至下一交点的方位角(。' \")");
    EXPECT_EQ(FromQString(start.m_rbByTurn->text()), "下一交点转角(。' \")");
}

// The virtual point's dialog in its session, with its fields typed; a null text leaves a field.
struct VirtualPointInput {
    int method = CXjdToShjdDlg::ByPosition;
    bool check = false;
    const char* turn = nullptr;
    const char* extension = "300";
    const char* ax = nullptr;
    const char* ay = nullptr;
    const char* bx = nullptr;
    const char* by = nullptr;
};

void TypeVirtualPoint(CXjdToShjdDlg& dialog, const VirtualPointInput& input)
{
    dialog.BeginModalSession();
    (input.method == CXjdToShjdDlg::ByPosition ? dialog.m_rbByPosition : dialog.m_rbByMainPoints)->setChecked(true);
    dialog.m_chkCheckTurn->setChecked(input.check);
    if (input.turn)
        dialog.m_editDesignTurn->setText(input.turn);
    dialog.m_cbExtension->setEditText(input.extension);
    const std::pair<QLineEdit*, const char*> points[] = {
        {dialog.m_editAx, input.ax}, {dialog.m_editAy, input.ay}, {dialog.m_editBx, input.bx}, {dialog.m_editBy, input.by}};
    for (const auto& [edit, text] : points)
        if (text)
            edit->setText(text);
}

// V at the origin, P 100 m along the x axis, N 100 m from V at 10 degrees.
void SetSwitchbackNeighbours(CXjdToShjdDlg& dialog)
{
    dialog.m_dVirtualX = 0;
    dialog.m_dVirtualY = 0;
    dialog.m_dPrevX = 100;
    dialog.m_dPrevY = 0;
    dialog.m_dNextX = 98.481;
    dialog.m_dNextY = 17.365;
}

TEST(VirtualPointDialog, CasesOfBothMethods)
{
    const char* const mainPointsNeeded = "您选择的是转换方式二，请先输入ZH(或ZY)点与HZ(或YZ)点坐标后再使用本功能";
    struct Case {
        const char* name;
        VirtualPointInput input;
        bool previousSet;
        const char* message;        // the start of the one message; null: accepted
        double jd1x, jd1y, jd2x, jd2y;
    };
    const double jd2x = 400 * std::cos(kPiValue / 18);  // N's leg extended to 400 m from V
    const double jd2y = 400 * std::sin(kPiValue / 18);
    const Case cases[] = {
        {"the defaults", {CXjdToShjdDlg::ByPosition, true}, true,
         "您选择了校核转角，转角应正确输入，本功能仅用于转角大于180度的回头曲线", 0, 0, 0, 0},
        {"method one unchecked", {}, true, nullptr, 400, 0, jd2x, jd2y},
        {"method one at the design turn", {CXjdToShjdDlg::ByPosition, true, "190.0000"}, true, nullptr, 400, 0, jd2x, jd2y},
        {"method one a degree off", {CXjdToShjdDlg::ByPosition, true, "191.0000"}, true,
         "您选择的是转换方式一，根据虚交点位置计算的转角为190 00 00", 0, 0, 0, 0},
        {"method one without P", {}, false, "您选择的是转换方式一，请先输入虚交点的前一交点坐标后再使用本功能", 0, 0, 0, 0},
        {"extension too short", {CXjdToShjdDlg::ByPosition, false, nullptr, "5"}, true, "请输入一个 10 至 2000 之间的数字。",
         0, 0, 0, 0},
        {"extension too long", {CXjdToShjdDlg::ByPosition, false, nullptr, "3000"}, true,
         "请输入一个 10 至 2000 之间的数字。", 0, 0, 0, 0},
        // A and B in one point: the tangents reach at least 30 m.
        // V lies at (10, 0) for method two; with A = B the tangents take their least length.
        {"method two, A = B", {CXjdToShjdDlg::ByMainPoints, false, nullptr, "300", "-20", "0", "-20", "0"}, true, nullptr,
         -50, 0, -50, 0},
        {"method two at (0, 0) is set", {CXjdToShjdDlg::ByMainPoints, false, nullptr, "300", "0", "0", "0", "0"}, true,
         nullptr, -30, 0, -30, 0},
        {"method two without A", {CXjdToShjdDlg::ByMainPoints, false, nullptr, "300", nullptr, nullptr, "5", "5"}, true,
         mainPointsNeeded, 0, 0, 0, 0},
        {"method two without B's y", {CXjdToShjdDlg::ByMainPoints, false, nullptr, "300", "5", "5", "6", nullptr}, true,
         mainPointsNeeded, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CXjdToShjdDlg dialog;
        SetSwitchbackNeighbours(dialog);
        if (!c.previousSet)
            dialog.m_dPrevX = dialog.m_dPrevY = CXjdToShjdDlg::kUnset;
        if (c.input.method == CXjdToShjdDlg::ByMainPoints)
            dialog.m_dVirtualX = 10;
        TypeVirtualPoint(dialog, c.input);
        bool closed = false;
        const std::vector<CString> messages = PressOk(dialog, closed);
        if (c.message) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].Find(c.message), 0) << messages[0];
            EXPECT_FALSE(closed);
            EXPECT_EQ(dialog.m_dJd1X, CXjdToShjdDlg::kUnset);
            continue;
        }
        EXPECT_TRUE(messages.empty());
        EXPECT_TRUE(closed);
        EXPECT_NEAR(dialog.m_dJd1X, c.jd1x, 1e-3);
        EXPECT_NEAR(dialog.m_dJd1Y, c.jd1y, 1e-3);
        EXPECT_NEAR(dialog.m_dJd2X, c.jd2x, 1e-3);
        EXPECT_NEAR(dialog.m_dJd2Y, c.jd2y, 1e-3);
    }
}

// The turn from the first tangent to the last, on the reflex side a switchback turns.
double ReflexTurn(double fromX, double fromY, double toX, double toY, double lastFromX, double lastFromY,
                  double lastToX, double lastToY)
{
    const double first = std::atan2(toY - fromY, toX - fromX);
    const double last = std::atan2(lastToY - lastFromY, lastToX - lastFromX);
    double turn = std::remainder(last - first, 2 * kPiValue);
    return turn > 0 ? turn - 2 * kPiValue : turn + 2 * kPiValue;
}

TEST(VirtualPointDialog, SwitchbacksTurnByTheDesignTurnAfterTheFit)
{
    std::mt19937 random(108);
    std::uniform_int_distribution<int> degrees(181, 350);
    std::uniform_int_distribution<int> sixty(0, 59);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int k = 0; k < 40; ++k) {
        const double sign = k % 2 ? -1.0 : 1.0;
        const int d = degrees(random);
        const int m = sixty(random);
        const int s = sixty(random);
        // The design turn typed as ddd.mmss and the same in radians, converted here by hand.
        const double dms = sign * (d + m / 100.0 + s / 10000.0);
        const double design = sign * (d + m / 60.0 + s / 3600.0) * kPiValue / 180;
        const double disturbance = k % 4 < 2 ? 0.0 : (unit(random) - 0.5) * 0.00039;
        const double a1 = unit(random) * 2 * kPiValue;
        const double a2 = a1 + design + disturbance;
        const double vx = 1000 * unit(random);
        const double vy = 1000 * unit(random);
        const int method = k % 3 == 2 ? CXjdToShjdDlg::ByMainPoints : CXjdToShjdDlg::ByPosition;
        const double d1 = 50 + 200 * unit(random);
        const double d2 = 50 + 200 * unit(random);
        // The first leg leaves V along a1 and the last one arrives at V along a2.
        const double firstX = vx + d1 * std::cos(a1);
        const double firstY = vy + d1 * std::sin(a1);
        const double lastX = vx - d2 * std::cos(a2);
        const double lastY = vy - d2 * std::sin(a2);
        SCOPED_TRACE(testing::Message() << "case " << k << ", turn " << dms);

        CXjdToShjdDlg dialog;
        dialog.m_dVirtualX = vx;
        dialog.m_dVirtualY = vy;
        dialog.m_dPrevX = firstX;
        dialog.m_dPrevY = firstY;
        dialog.m_dNextX = lastX;
        dialog.m_dNextY = lastY;
        VirtualPointInput input;
        input.method = method;
        input.check = true;
        const CString turnText = Printed("%.4f", dms);
        input.turn = turnText.GetString();
        const CString ax = Printed("%.10f", firstX), ay = Printed("%.10f", firstY);
        const CString bx = Printed("%.10f", lastX), by = Printed("%.10f", lastY);
        if (method == CXjdToShjdDlg::ByMainPoints) {
            input.ax = ax.GetString();
            input.ay = ay.GetString();
            input.bx = bx.GetString();
            input.by = by.GetString();
        }
        TypeVirtualPoint(dialog, input);
        bool closed = false;
        EXPECT_TRUE(PressOk(dialog, closed).empty());
        ASSERT_TRUE(closed);
        EXPECT_NEAR(ReflexTurn(firstX, firstY, dialog.m_dJd1X, dialog.m_dJd1Y, dialog.m_dJd2X, dialog.m_dJd2Y, lastX, lastY),
                    design, 1e-9);
        if (method == CXjdToShjdDlg::ByPosition && disturbance == 0.0) {
            // Undisturbed, the new points stay on the legs, the extension beyond the farther neighbour.
            const double reach = std::max(d1, d2) + 300;
            EXPECT_NEAR(std::hypot(dialog.m_dJd1X - vx, dialog.m_dJd1Y - vy), reach, 1e-6);
            EXPECT_NEAR(std::hypot(dialog.m_dJd2X - vx, dialog.m_dJd2Y - vy), reach, 1e-6);
            EXPECT_NEAR((dialog.m_dJd1X - vx) * std::sin(a1) - (dialog.m_dJd1Y - vy) * std::cos(a1), 0, 1e-6);
            EXPECT_NEAR((dialog.m_dJd2X - vx) * std::sin(a2) - (dialog.m_dJd2Y - vy) * std::cos(a2), 0, 1e-6);
        }
    }
}

} // namespace
