// Special curves typed into the radius cell: the elements laid from the start of the first
// tangent, the miss of their end against the end of the second tangent (measured on curves built
// independently in the test), and the refusals of incomplete texts.

#include "jd_table_fixture.h"

#include "alignment/pm_element.h"
#include "curve_reference.h"
#include "platform/c_locale.h"

#include <gtest/gtest.h>

namespace {

using namespace curve_reference;

class SpecialCurve : public JdTableTest {
protected:
    // Start point, one intersection point turning right by turnDeg, end point; the table has
    // passed its check with an ordinary curve, and the special text then replaces it.
    void LayOneCurve(double turnDeg)
    {
        const auto points = Traverse({1000, 2000}, {{20, 600}, {20 + turnDeg, 700}});
        AddJd("A", "K0+000", points[0]);
        AddJd("JD1", "K0+600", points[1], {.radius = "300"});
        AddJd("E", "", points[2]);
        ASSERT_EQ(View().CheckJdData(), 1) << (const char*)Reported();
    }

    CString Build(const CString& text)
    {
        Jd(1).m_strRadius = text;
        return View().BuildSpecialCurve(1, m_elements, m_dT, m_dN);
    }

    static CString Number(double value) { return FormatDouble(value, -9); }

    CArray<CPmZdView::CPmElement> m_elements;
    double m_dT = 0.0;
    double m_dN = 0.0;
};

TEST_F(SpecialCurve, ElementsEndOnTheSecondTangent)
{
    LayOneCurve(60);
    const double alpha = 60 * kDegree;

    // A plain arc: T = R tan(alpha/2), length R alpha.
    const double t = 500 * std::tan(alpha / 2);
    EXPECT_EQ(Build("T;" + Number(t) + ";" + Number(t) + "|圆;" + Number(500 * alpha) + ";500"),
              CString());
    ASSERT_EQ(m_elements.GetSize(), 1);
    EXPECT_EQ(m_elements[0].m_cType, 'Y');
    EXPECT_EQ(m_elements[0].m_nTurn, 1);
    EXPECT_NEAR(m_dT, 0.0, 1e-8);
    EXPECT_NEAR(m_dN, 0.0, 1e-8);
    EXPECT_NEAR(Jd(1).m_dSpecialLength, 500 * alpha, 1e-8);
    EXPECT_NEAR(m_elements[0].m_dStartMileage, 1000600.0 - t, 1e-8);

    // Spirals of unequal lengths around the arc, tangent lengths from the integrated curve.
    const auto pieces = JdCurve(alpha, 80, 500, 120, 0, 0);
    double t1 = 0.0;
    double t2 = 0.0;
    TangentLengths(pieces, &t1, &t2);
    const CString text = "T;" + Number(t1) + ";" + Number(t2) + "|缓;80;|圆;" +
                         Number(pieces[1].length) + ";500|缓;120;";
    EXPECT_EQ(Build(text), CString());
    ASSERT_EQ(m_elements.GetSize(), 3);
    EXPECT_EQ(m_elements[0].m_cType, 'H');
    EXPECT_GT(m_elements[0].m_dStartRadius, 1e9) << "a first spiral from the straight";
    EXPECT_EQ(m_elements[0].m_dEndRadius, 500.0);
    EXPECT_EQ(m_elements[2].m_dStartRadius, 500.0);
    EXPECT_GT(m_elements[2].m_dEndRadius, 1e9);
    EXPECT_NEAR(m_dT, 0.0, 1e-4);
    EXPECT_NEAR(m_dN, 0.0, 1e-4);
    EXPECT_DOUBLE_EQ(Jd(1).m_dT1, atof_c(Number(t1)));
    EXPECT_DOUBLE_EQ(Jd(1).m_dT2, atof_c(Number(t2)));
    for (int k = 1; k < 3; ++k) {
        EXPECT_NEAR(m_elements[k].m_dStartX, m_elements[k - 1].m_dEndX, 1e-9);
        EXPECT_NEAR(m_elements[k].m_dStartY, m_elements[k - 1].m_dEndY, 1e-9);
    }

    // A left turn mirrors the curve.
    View().m_arrJd.RemoveAll();
    LayOneCurve(-60);
    EXPECT_EQ(Build("T;" + Number(t) + ";" + Number(t) + "|圆;" + Number(500 * alpha) + ";500"),
              CString());
    EXPECT_EQ(m_elements[0].m_nTurn, -1);
    EXPECT_NEAR(m_dN, 0.0, 1e-8);
}

TEST_F(SpecialCurve, EndBeyondTheTangentAgainstTheTolerance)
{
    LayOneCurve(60);
    const double alpha = 60 * kDegree;
    const double t = 500 * std::tan(alpha / 2);
    // The second tangent typed 0.02 m short: the curve ends 0.02 m beyond it.
    const CString text =
        "T;" + Number(t) + ";" + Number(t - 0.02) + "|圆;" + Number(500 * alpha) + ";500";

    View().m_dStationTolerance = 0.01;
    const CString message = Build(text);
    const CString head = "特殊曲线按曲线参数计算的曲线终点与按切线长计算的曲线终点不符。切线长相差："
                         "0.02米，线路垂直方向偏差：";
    const CString tail = "米,请检查所输线元、切线长及该交点的起终点半径。如差值较小，也可以考虑在项目"
                         "设置中把桩号允许偏差改大。";
    EXPECT_EQ(message.Left(head.GetLength()), head) << (const char*)message;
    EXPECT_EQ(message.Right(tail.GetLength()), tail);
    EXPECT_EQ(m_elements.GetSize(), 1) << "the elements are all built";

    View().m_dStationTolerance = 0.05;
    EXPECT_EQ(Build(text), CString());
    EXPECT_NEAR(m_dT, 0.02, 1e-8);
}

TEST_F(SpecialCurve, IncompleteTextsAreRefused)
{
    LayOneCurve(60);
    const CString incomplete =
        "特殊曲线输入的数据不足，请在该行圆曲线半径处按右键，选择“特殊曲线”在对话框中输入完整。";
    struct Case {
        const char* text;
        CString message;
    } cases[] = {
        {"T;100;100", incomplete},
        {"T;100|圆;50;500", incomplete},
        {"T;100;100|圆;50", incomplete},
        {"T;100;100|缓;50;|缓;50;", incomplete},
        {"T;100;100|缓;50;|圆;50", incomplete},
        {"T;100;100|圆;50;0.0005", "特殊曲线中存在有圆曲线没有输入半径"},
        {"T;100;100|圆;50;500|缓;0;", "特殊曲线中存在有缓和曲线没有输入长度"},
        {"T;100;100|圆;50;500|缓;50;|圆;50;500", "处设置了特殊曲线，其中存在有缓和曲线有误:缓和曲线两端半径不可相等"},
        // No element is laid from the digits before a bad character.
        {"T;100;100|圆;50;1e20", "特殊曲线中“1e20”不是有效的数值"},
        {"T;10O;100|圆;50;500", "特殊曲线中“10O”不是有效的数值"},
        {"T;100;100|圆;5O;500", "特殊曲线中“5O”不是有效的数值"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Build(c.text), c.message) << c.text;
        EXPECT_EQ(m_dT, 1e10) << c.text;
        EXPECT_EQ(m_dN, 1e10) << c.text;
    }

    // Nothing to build: an ordinary radius, or a row that is not an intersection point.
    EXPECT_EQ(Build("300"), CString());
    EXPECT_EQ(m_elements.GetSize(), 0);
    EXPECT_EQ(View().BuildSpecialCurve(0, m_elements, m_dT, m_dN), CString());
    EXPECT_EQ(m_dT, 1e10);
}

TEST_F(SpecialCurve, ArcOfNoLengthGivesTheNextSpiralItsStartRadius)
{
    LayOneCurve(60);
    Build("T;300;300|圆;0;500|缓;60;|圆;100;300|其它;7;1");
    ASSERT_GE(m_elements.GetSize(), 2);
    EXPECT_EQ(m_elements[0].m_cType, 'H');
    EXPECT_EQ(m_elements[0].m_dStartRadius, 500.0);
    EXPECT_EQ(m_elements[0].m_dEndRadius, 300.0);
    EXPECT_EQ(m_elements[1].m_cType, 'Y');
    EXPECT_EQ(m_elements.GetSize(), 2) << "a record of another kind builds nothing";
    EXPECT_DOUBLE_EQ(Jd(1).m_dSpecialLength, 167.0) << "but its length counts";
}

// One arc through both points of a double-JD curve: T1 runs to the first point, T2 from the
// second, and the end is measured on the second point's outgoing leg.
TEST_F(SpecialCurve, DoubleJdCurveEndsOnTheSecondPointsLeg)
{
    const double a = 30 * kDegree;
    const double b = 40 * kDegree;
    const double d = 200.0;
    const double r = 400.0;
    const auto points = Traverse({0, 0}, {{0, 500}, {30, d}, {70, 600}});
    const double tv = r * std::tan((a + b) / 2);
    const double t1 = tv - d * std::sin(b) / std::sin(a + b);
    const double t2 = tv - d * std::sin(a) / std::sin(a + b);
    const CString text =
        "T;" + Number(t1) + ";" + Number(t2) + "|圆;" + Number(r * (a + b)) + ";400";
    AddJd("A", "K0+000", points[0]);
    AddJd("JD1", "", points[1], {.radius = text});
    AddJd("JD2", "", points[2], {.radius = "-1"});
    AddJd("E", "", points[3]);
    ASSERT_EQ(View().CheckJdData(), 1) << (const char*)Reported();
    EXPECT_DOUBLE_EQ(Jd(2).m_dT2, Jd(1).m_dT2);

    EXPECT_EQ(View().BuildSpecialCurve(1, m_elements, m_dT, m_dN), CString());
    EXPECT_NEAR(m_dT, 0.0, 1e-8);
    EXPECT_NEAR(m_dN, 0.0, 1e-8);
}

} // namespace
