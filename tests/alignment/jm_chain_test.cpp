// The element chain laid out from checked element rows: lengths from stations or from the next
// point, typed coordinates held against the running position, and the failure texts.

#include "jm_table_fixture.h"

#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Lays element rows out into a chain of plan elements and checks its geometry, the values written
// back into the rows and the texts given on failure. Build runs CheckElementData first, because
// the layout works from the numbers the check leaves in the rows, and then
// BuildChainFromElementRows. Success sets m_bPlanDone to 1 and failure sets it to 0 with a
// message, except for a single-row table, which fails silently. Faults tested through Build must
// therefore pass the input check and only show up during layout.
class JmChain : public JmTableTest {
protected:
    // Check and lay out; the check must pass.
    int Build()
    {
        // EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value. A
        // failed check is recorded, and the layout still runs.
        EXPECT_EQ(View().CheckElementData(), 1) << Reported();
        return View().BuildChainFromElementRows();
    }
};

TEST_F(JmChain, EmptyAndSingleRowTables)
{
    // A line from an earlier drawing is planted so that the empty line list below shows it was
    // replaced.
    m_draw1.AddLine("道路中线", 0, 0, 1, 1);
    EXPECT_EQ(View().BuildChainFromElementRows(), 1);
    EXPECT_EQ(ElementCount(), 0);
    EXPECT_EQ(View().m_bPlanDone, 1);
    EXPECT_EQ(m_draw1.m_nDrawingKind, 10) << "a new plan drawing replaces the old one";
    EXPECT_TRUE(m_draw1.m_arrLines.IsEmpty());

    // The layout is called directly here, since the input check refuses a table of one row. The
    // done flag was 1 after the empty table and has to fall back to 0.
    AddJm({"0", "0", "0", "0", "直线"});
    EXPECT_EQ(View().BuildChainFromElementRows(), 0);
    EXPECT_EQ(View().m_bPlanDone, 0);
    EXPECT_EQ(Reported(), CString()) << "a single row fails without a message";
}

TEST_F(JmChain, StraightSpiralArcSpiralStraightFromStationsOnly)
{
    AddJm({"0", "1000", "2000", "45", "直线"});
    // Only the end radius is typed. The blank start radius is taken as straight, because no arc
    // comes before this row.
    AddJm({"100", "", "", "", "缓右转", "", "300"});
    AddJm({"160", "", "", "", "圆右转", "300"});
    // Both radii are blank: the start takes 300 from the arc before it, which turns the same way,
    // and the end becomes infinite before the straight.
    AddJm({"240", "", "", "", "缓右转"});
    AddJm({"300", "", "", "", "直线"});
    // The last row only closes the chain. It becomes an element of type ' ' with length 0 that
    // carries the end point and azimuth.
    AddJm({"400"});
    ASSERT_EQ(Build(), 1) << Reported();
    EXPECT_EQ(View().m_bPlanDone, 1);

    // Each length is the next station minus the row's own, for example 160 - 100 = 60. An infinite
    // radius is 1e20 in the chain, although the rows hold it as 0.
    struct Expected {
        char type;
        double station;
        double length;
        double startRadius;
        double endRadius;
    } expected[] = {
        {'Z', 1000000, 100, 1e20, 1e20}, {'H', 1000100, 60, 1e20, 300},
        {'Y', 1000160, 80, 300, 300},    {'H', 1000240, 60, 300, 1e20},
        {'Z', 1000300, 100, 1e20, 1e20}, {' ', 1000400, 0, 1e20, 1e20},
    };
    ASSERT_EQ(ElementCount(), 6);
    for (int i = 0; i < 6; ++i) {
        const CPmZdView::CPmElement& e = Element(i);
        EXPECT_EQ(e.m_cType, expected[i].type) << i;
        EXPECT_NEAR(e.m_dStartMileage, expected[i].station, 1e-9) << i;
        EXPECT_NEAR(e.m_dLength, expected[i].length, 1e-9) << i;
        EXPECT_EQ(e.m_dStartRadius, expected[i].startRadius) << i;
        EXPECT_EQ(e.m_dEndRadius, expected[i].endRadius) << i;
        EXPECT_EQ(e.m_nTurn, 1) << i;
        // Every element must start where the one before it ends, in position and direction, so an
        // error in one element cannot hide behind a restart at the next.
        if (i > 0) {
            const CPmZdView::CPmElement& before = Element(i - 1);
            EXPECT_NEAR(e.m_dStartX, before.m_dEndX, 1e-9) << i;
            EXPECT_NEAR(e.m_dStartY, before.m_dEndY, 1e-9) << i;
            EXPECT_NEAR(e.m_dStartAzimuth, before.m_dEndAzimuth, 1e-12) << i;
            EXPECT_NEAR(Jm(i).m_dX, e.m_dStartX, 1e-9) << "rows without coordinates get them";
            EXPECT_NEAR(Jm(i).m_dAzimuth, e.m_dStartAzimuth, 1e-12) << i;
        }
    }
    // Each spiral turns by L / 2R, the arc by L / R.
    const double turn = 30.0 / 300.0 + 80.0 / 300.0 + 30.0 / 300.0;
    // The turns add up to 0.1 + 0.2667 + 0.1 = 0.4667 rad, which on top of the starting 45 degrees
    // gives about 1.2521.
    EXPECT_NEAR(Element(5).m_dStartAzimuth, kPi / 4.0 + turn, 1e-9);
}

TEST_F(JmChain, RowsThatLayNoElementOrTakeTheirLengthFromThePoint)
{
    // Row 2 repeats row 1's station: no element; row 3 has no station: its length comes from the
    // point on row 4.
    AddJm({"0", "0", "0", "0", "直线"});
    AddJm({"100", "", "", "", "圆右转", "500"});
    AddJm({"100", "", "", "", "直线"});
    // The point lies 50 m beyond the straight that starts at 100, so that straight gets length 50
    // and this row receives station 1000150.
    AddJm({"", "150", "0", "", "直线"});
    AddJm({"250"});
    ASSERT_EQ(Build(), 1) << Reported();
    // Five rows leave four elements, because the arc at 100 ends at its own station. From there on
    // element indexes run one behind row indexes: Jm(3) belongs to Element(2).
    ASSERT_EQ(ElementCount(), 4);
    EXPECT_EQ(Element(0).m_cType, 'Z');
    EXPECT_EQ(Element(1).m_cType, 'Z');
    EXPECT_NEAR(Element(1).m_dLength, 50.0, 1e-9);
    EXPECT_NEAR(Jm(3).m_dStation, 1000150.0, 1e-9) << "the running station is written back";
    EXPECT_NEAR(Element(2).m_dLength, 100.0, 1e-9);
    EXPECT_NEAR(Element(3).m_dStartX, 250.0, 1e-9);
}

TEST_F(JmChain, TypedCoordinatesAndAzimuths)
{
    // The first row has no azimuth: it is fitted to the point on the second row. The third row's
    // point lies within the tolerance and is taken; its azimuth makes a kink.
    AddJm({"0", "0", "0", "", "直线"});
    AddJm({"100", "60", "80", "", "直线"});
    // The straight arrives at (120, 160), so the typed point is about 0.0036 m off. The next
    // element starts from the typed point, which is why the chain ends at y = 159.998 + 100.
    AddJm({"200", "120.003", "159.998", "90", "直线"});
    AddJm({"300"});
    ASSERT_EQ(Build(), 1) << Reported();
    ASSERT_EQ(ElementCount(), 4);
    EXPECT_NEAR(Element(0).m_dStartAzimuth, std::atan2(80.0, 60.0), 1e-12);
    EXPECT_NEAR(Jm(0).m_dAzimuth, std::atan2(80.0, 60.0), 1e-12);
    EXPECT_DOUBLE_EQ(Element(2).m_dStartX, 120.003);
    EXPECT_DOUBLE_EQ(Element(2).m_dStartY, 159.998);
    EXPECT_NEAR(Element(2).m_dStartAzimuth, kHalfPi, 1e-12);
    EXPECT_NEAR(Element(3).m_dStartY, 259.998, 1e-9);
}

TEST_F(JmChain, FailureTexts)
{
    const CString spiralRule =
        "通常如果该缓和曲线前接同向圆曲线，则开始半径填写前圆曲线半径，如果后接同向圆曲线，则结束"
        "半径可填写后圆半径，接直线或接反向曲线则填写0表示无穷大。按右键可由缓和曲线参数反算半径。";
    // The row array has a fixed size, so count tells how many rows are really used; adding the
    // blank remainder would change the table.
    struct Case {
        const char* what;
        JmCells rows[3];
        int count;
        CString expected;
    } cases[] = {
        {"a typed point off the straight, the row before it without coordinates",
         {{"0", "0", "0", "0", "直线"}, {"100", "", "", "", "直线"}, {"200", "200.05", "0"}},
         3,
         CString("计算第3行数据时出错，当前桩号所输入的坐标为：x=200.05 y=0 方位角=，但根据上一线元"
                 "计算得本桩号处坐标为：x=200 y=0，为防止发生错误，请检查数据的准确性。") +
             "\r\n\r\n  第2行数据未输入坐标,从前一线元计算得本桩号处坐标为：x=100 y=0，如与设计"
             "不符，则在该行之前的线元已经输入错误。建议尽可能多地输入各线元的坐标，以更便于软件"
             "自动复核出错位置，并可控制误差的累积。" +
             "\r\n\r\n  如果数据精度不足，可尝试在项目设置中将“桩号允许偏差”适当改大。"},
        {"a typed point that a spiral of the first row misses",
         {{"0", "0", "0", "0", "缓右转", "0", "500"}, {"100", "100", "0"}},
         2,
         CString("计算第2行数据时出错，当前桩号所输入的坐标为：x=100 y=0 方位角=，但根据上一线元计算"
                 "得本桩号处坐标为：x=") +
             "%s y=%s，为防止发生错误，请检查数据的准确性。\r\n  第1行缓和曲线长度L = 100，如与设计"
             "不符，则第1行或第2行桩号输入有误。请对照是否存在断链。\r\n  第1行缓和曲线参数A = "
             "223.60679775，如与设计不符，则该行缓和曲线的开始或结束半径有误。可在输入第1与第2行的"
             "桩号与方位角(至少精确到毫米与秒)后，尝试先不输入半径，由软件智能推算，有不符再修改半"
             "径。" +
             spiralRule},
        {"stations going back",
         {{"0", "0", "0", "0", "直线"}, {"100", "", "", "", "直线"}, {"90"}},
         3,
         "计算第3线元时出错，该行所输入的桩号不应比前一行小，如为长链后重复桩号的后一个，可前加*"
         "表示。"},
        {"a spiral between two infinite radii",
         {{"0", "0", "0", "0", "缓左转", "0"}, {"100"}},
         2,
         CString("计算第1线元时出错，缓和曲线长度或开始与结束半径有误：\r\n  1、缓和曲线长度L = 100，"
                 "如与设计不符，则第1行或第2行桩号输入有误，或检查断链数据。\r\n  2、该行缓和曲线的"
                 "开始或结束半径有误，开始与结束半径不可相等或过于相近。可尝试不输入半径继续输入下一"
                 "行数据，由软件智能判断缓和曲线半径;也可直接输入该行数据中的开始与结束半径。") +
             spiralRule},
    };
    for (const Case& c : cases) {
        View().m_arrJm.RemoveAll();
        for (int i = 0; i < c.count; ++i)
            AddJm(c.rows[i]);
        EXPECT_EQ(Build(), 0) << c.what;
        EXPECT_EQ(View().m_bPlanDone, 0) << c.what;
        CString expected = c.expected;
        if (expected.Find("%s") >= 0) {
            // The spiral's own end, which the message quotes.
            CPmZdView::CPmElement spiral;
            // The spiral repeats row 1 of that case, from the origin at azimuth 0, so its end
            // supplies the two numbers that fill the %s marks.
            spiral.SetElement('H', 1, 0, 0, 0, 0, 100, 1e20, 500);
            expected.Format(c.expected, (const char*)FormatDouble(spiral.m_dEndX, -8),
                            (const char*)FormatDouble(spiral.m_dEndY, -8));
        }
        EXPECT_EQ(Reported(), expected) << c.what;
    }
}

} // namespace
