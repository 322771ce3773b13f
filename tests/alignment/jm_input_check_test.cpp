// The element-method input check: table-level messages, the items of crafted faulty rows (read
// back from what the drawing views were told), the values a sound table leaves for the chain, and
// the fitting of one element to the next main point.

#include "jm_table_fixture.h"

#include "geometry/clothoid.h"
#include "geometry/plane_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// Checks the element-method rows and the fitting of single elements to a following point. The
// first group of tests fills the table through AddJm, runs CheckElementData and compares either
// the message for the first faulty row or the numbers left in sound rows. The second group skips
// the table: it drafts one element, hands it to FitElementToPoint with a target, and reads the
// fitted length and start azimuth back from that same element. In both groups an empty text means
// no fault.
class JmInputCheck : public JmTableTest {};

// Builds the head of a row message. The row is counted from 1, and the station is the text as
// typed, so a row without one shows empty brackets after the colon.
CString Head(int row, const char* station)
{
    CString head;
    head.Format("平面数据第%d行数据(桩号：%s)处发现错误：\n", row, station);
    return head;
}

TEST_F(JmInputCheck, TableLevelMessages)
{
    m_draw1.m_strNoDrawingText = "上次的错误";
    EXPECT_EQ(View().CheckElementData(), 1);
    EXPECT_EQ(Reported(), CString()) << "an empty table is sound and clears the old fault";

    AddJm({"0", "0", "0", "0", "直线"});
    EXPECT_EQ(View().CheckElementData(), 0);
    EXPECT_EQ(Reported(), CString("平面数据应至少两行，请继续输入。"));

    // A station is all the closing row needs. The same bare row anywhere before the end is told to
    // choose a kind.
    AddJm({"100"});
    EXPECT_EQ(View().CheckElementData(), 1);
    EXPECT_EQ(Reported(), CString());
}

// One crafted table per fault; the rows before the faulty one are sound and the rows after it
// are never read.
TEST_F(JmInputCheck, ItemsOfTheFirstFaultyRow)
{
    struct Case {
        const char* what;
        std::function<void()> rows;
        CString expected;
    };
    const Case cases[] = {
        {"station in no chain segment and no kind, the example of a five-row table",
         [this] {
             AddChainBreak("1000", "1100");
             AddJm({"0", "0", "0", "0", "直线"});
             AddJm({"500", "", "", "", "直线"});
             // 1050 falls in the stretch that the break from 1000 to 1100 skips. The row is not
             // the last, so its missing kind is a second item.
             AddJm({"1050"});
             AddJm({"1200", "", "", "", "直线"});
             AddJm({"1500"});
         },
         Head(3, "1050") + "    1、该桩号不存在，请检查桩号与断链数据；\n    2、应选择线型及转向；\n"},
        {"unnumbered items stand between the numbered ones",
         [this] {
             AddJm({"0", "0", "0", "0", "直线"});
             AddJm({"100", "", "", "", "直线"});
             // Four faults meet in one row: no station, Y without X, an azimuth of 400 and no
             // kind. Only the first and last carry numbers, and the unnumbered items do not
             // advance the count, so the kind is item 2.
             AddJm({"", "", "5", "400"});
             AddJm({"300"});
         },
         Head(3, "") +
             "    1、应输入桩号，如果不输入桩号，则坐标应输入完整；\n坐标XY应当同时输入完整或同时不"
             "输入；\n方位角输入有误；\n    2、应选择线型及转向；\n"},
        {"first row with only an X coordinate",
         [this] {
             AddJm({"0", "10", "", "0", "直线"});
             AddJm({"100"});
         },
         Head(1, "0") + "第一行数据为起点，坐标必须完整输入；\n"},
        {"second row without coordinates after a first row without azimuth",
         [this] {
             // Without a typed azimuth the first element's direction has to come from the second
             // row's point, so the fault is reported on row 2, where the coordinates are missing.
             AddJm({"0", "0", "0", "", "直线"});
             AddJm({"100"});
         },
         Head(2, "100") + "第一行数据没有输入方位角，此时第2行的坐标必须输入；\n"},
        {"no station but an azimuth",
         [this] {
             AddJm({"0", "0", "0", "0", "直线"});
             // The coordinates are complete, so the missing station is allowed here; the typed
             // azimuth is what gets refused.
             AddJm({"", "100", "0", "0.3", "直线"});
             AddJm({"300"});
         },
         Head(2, "") + "    1、未输入桩号，此时请不要输入方位角，软件自动采用坐标法一并推算；\n"},
        {"straight with a radius",
         [this] {
             // A start radius of 500 is refused on a straight, while a typed 0 passes and an end
             // radius is simply emptied, as the sound table below shows.
             AddJm({"0", "0", "0", "0", "直线", "500"});
             AddJm({"100"});
         },
         Head(1, "0") + "    1、直线不应输入半径；\n"},
        {"arc without radius",
         [this] {
             AddJm({"0", "0", "0", "0", "圆右转"});
             AddJm({"100"});
         },
         Head(1, "0") + "    1、圆曲线半径应大于0；\n"},
    };
    for (const Case& c : cases) {
        // Rows, chain breaks and the done flag outlive a call, so all three are reset before each
        // case; the first case's break would otherwise shift the stations of the later ones.
        View().m_arrJm.RemoveAll();
        View().m_arrDuanLian.RemoveAll();
        View().m_bChainBreaksDone = 0;
        c.rows();
        EXPECT_EQ(View().CheckElementData(), 0) << c.what;
        EXPECT_EQ(Reported(), c.expected) << c.what;
    }
}

TEST_F(JmInputCheck, SoundTableValues)
{
    // The 0 counts as no radius, and the 7 in the end radius cell is discarded. The blank station
    // is allowed on this first row only because its coordinates are there.
    AddJm({"", "100", "200", "90", "直线", "0", "7"});
    AddJm({"K0+050", "", "", "", "圆右转", "600", "9"});
    AddJm({"100", "", "", "", "缓右转", "", ""});
    AddJm({"150", "", "", "", "缓左转"});
    AddJm({"200", "", "", "", "圆左转", "300"});
    AddJm({"250", "", "", "", "缓左转"});
    AddJm({"300", "", "", "", "圆右转", "400"});
    // The kind is no valid choice and both radii are stray; none of it may cause a message,
    // because the last row only marks where the line ends.
    AddJm({"350", "", "", "", "这一行不检查", "5", "7"});
    ASSERT_EQ(View().CheckElementData(), 1) << Reported();

    EXPECT_EQ(Jm(0).m_strStation, CString("0")) << "an empty first station becomes 0";
    EXPECT_DOUBLE_EQ(Jm(0).m_dStation, 1000000.0);
    EXPECT_DOUBLE_EQ(Jm(0).m_dX, 100.0);
    EXPECT_DOUBLE_EQ(Jm(0).m_dY, 200.0);
    EXPECT_NEAR(Jm(0).m_dAzimuth, kHalfPi, 1e-12);
    EXPECT_TRUE(Jm(0).m_strEndRadius.IsEmpty()) << "a straight's end radius text is emptied";
    EXPECT_EQ(Jm(0).m_dStartRadius, 0.0);
    EXPECT_DOUBLE_EQ(Jm(1).m_dStation, 1000050.0);
    // -1e20 marks a coordinate that was not typed, so that 0 stays usable as a real value.
    EXPECT_EQ(Jm(1).m_dX, -1e20);
    EXPECT_TRUE(Jm(1).m_strEndRadius.IsEmpty()) << "an arc's end radius text is emptied";
    EXPECT_EQ(Jm(1).m_dEndRadius, 600.0);
    EXPECT_EQ(Jm(1).m_nTurn, 1);

    // Blank spiral radii are filled from the neighbours: an arc on that side with the same turn
    // lends its radius, and anything else leaves 0, meaning infinite. Row 5 shows both: it takes
    // 300 from the left arc before it but not 400 from the right arc after it.
    struct Radii {
        int row;
        int turn;
        double start;
        double end;
        const char* why;
    } radii[] = {
        {2, 1, 600.0, 0.0, "after an arc of the same turn; the next row turns the other way"},
        {3, -1, 0.0, 300.0, "after a spiral; before an arc of the same turn"},
        {5, -1, 300.0, 0.0, "after an arc of the same turn; before an arc turning right"},
    };
    for (const Radii& r : radii) {
        EXPECT_EQ(Jm(r.row).m_nTurn, r.turn) << r.why;
        EXPECT_EQ(Jm(r.row).m_dStartRadius, r.start) << r.why;
        EXPECT_EQ(Jm(r.row).m_dEndRadius, r.end) << r.why;
    }
    EXPECT_EQ(Jm(7).m_nTurn, 1) << "the last row's kind is not read";
    EXPECT_EQ(Jm(7).m_dStartRadius, 0.0);
}

// The left arc's 600 is not lent to a spiral turning right. Both ends of the spiral are then
// infinite, which this check accepts although the layout refuses such an element.
TEST_F(JmInputCheck, SpiralAfterAnArcOfTheOtherTurnStartsStraight)
{
    AddJm({"0", "0", "0", "0", "圆左转", "600"});
    AddJm({"100", "", "", "", "缓右转"});
    AddJm({"200"});
    ASSERT_EQ(View().CheckElementData(), 1) << Reported();
    EXPECT_EQ(Jm(1).m_dStartRadius, 0.0);
}

// Drafts lone elements for FitElementToPoint, which changes the element it is given. A length of
// -1.0 asks the fit to find the length, and a positive one is checked against the target. The
// draft azimuth of 1.0 differs from the fitted azimuths expected below, so a fit that left it
// alone would be noticed.
class FitElement : public JmTableTest {
protected:
    CPmZdView::CPmElement Draft(char kind, int turn, double length, double startRadius,
                                double endRadius)
    {
        CPmZdView::CPmElement e;
        e.m_cType = kind;
        e.m_nTurn = turn;
        e.m_dStartX = 1000.0;
        e.m_dStartY = 2000.0;
        e.m_dStartAzimuth = 1.0;
        e.m_dLength = length;
        e.m_dStartRadius = startRadius;
        e.m_dEndRadius = endRadius;
        return e;
    }
};

TEST_F(FitElement, Straight)
{
    CPmZdView::CPmElement e = Draft('Z', 1, -1.0, 1e20, 1e20);
    // The offsets are 30 and 40, so the length must come out as 50 and the direction as that of
    // the chord.
    EXPECT_EQ(View().FitElementToPoint(e, 1030.0, 2040.0), CString());
    EXPECT_DOUBLE_EQ(e.m_dLength, 50.0);
    EXPECT_NEAR(e.m_dStartAzimuth, std::atan2(40.0, 30.0), 1e-12);

    // The element is drafted anew because the previous call overwrote its length and azimuth. A
    // length of 50.004 is off by 0.004 and passes; 50.03 is off by 0.03 and is refused with that
    // figure.
    e = Draft('Z', 1, 50.004, 1e20, 1e20);
    EXPECT_EQ(View().FitElementToPoint(e, 1030.0, 2040.0), CString()) << "within the tolerance";
    e = Draft('Z', 1, 50.03, 1e20, 1e20);
    EXPECT_EQ(View().FitElementToPoint(e, 1030.0, 2040.0),
              CString("由桩号计算的线元长度与由起终点坐标计算的长度不相符.相差：0.0300米。请检查本行"
                      "及下一行的坐标与桩号数据。"));
}

TEST_F(FitElement, Arc)
{
    const double r = 200.0;
    // A chord 0.001 short of the diameter is a half circle, whatever length was given.
    for (int turn : {1, -1}) {
        CPmZdView::CPmElement e = Draft('Y', turn, 100.0, r, r);
        // The chord runs at azimuth 0, so a half circle starts square to it: at 270 degrees
        // turning right, at 90 turning left. A plain arcsine on this chord would give an arc about
        // 0.89 m shorter than pi·r, so the closeness to the diameter has to be treated as a case
        // of its own.
        EXPECT_EQ(View().FitElementToPoint(e, 1000.0 + 2 * r - 0.001, 2000.0), CString());
        EXPECT_NEAR(e.m_dLength, kPi * r, 1e-9) << turn;
        EXPECT_NEAR(e.m_dStartAzimuth, turn > 0 ? kTwoPi - kHalfPi : kHalfPi, 1e-9) << turn;
    }

    CPmZdView::CPmElement e = Draft('Y', 1, -1.0, r, r);
    // Here the chord is 0.01 longer than the diameter, and no circle of this radius can join the
    // two points.
    EXPECT_EQ(View().FitElementToPoint(e, 1000.0 + 2 * r + 0.01, 2000.0),
              CString("圆曲线起终点直线距离大于直径。起终点坐标有误或半径太小。"));

    // An arc of 60 degrees to the left from azimuth 0.4, built in closed form.
    const double angle = kPi / 3.0;
    const double start = 0.4;
    // Azimuths grow to the right, so the centre of a left arc lies at the start azimuth minus 90
    // degrees. Seen from the centre, the arc begins at start + 90 degrees and moves back by the
    // angle.
    const double cx = 1000.0 + r * std::cos(start - kHalfPi);
    const double cy = 2000.0 + r * std::sin(start - kHalfPi);
    const double ex = cx + r * std::cos(start - angle + kHalfPi);
    const double ey = cy + r * std::sin(start - angle + kHalfPi);
    e = Draft('Y', -1, -1.0, r, r);
    EXPECT_EQ(View().FitElementToPoint(e, ex, ey), CString());
    EXPECT_NEAR(e.m_dLength, r * angle, 1e-9);
    EXPECT_NEAR(e.m_dStartAzimuth, start, 1e-12);
    EXPECT_NEAR(e.m_dEndX, ex, 1e-9);

    // The given length is 0.5 m too long. Only the text around the figure is compared, because the
    // reported miss is a straight distance between points and not the 0.5 along the arc.
    e = Draft('Y', -1, r * angle + 0.5, r, r);
    const CString miss = View().FitElementToPoint(e, ex, ey);
    EXPECT_EQ(miss.Find("由参数计算的下一行坐标与所输入的下一行坐标不相符.相差："), 0) << miss;
    EXPECT_GT(miss.Find("米。请检查本行及下一行的坐标与桩号数据。"), 0) << miss;
}

TEST_F(FitElement, SpiralOfUnknownLengthReachesThePoint)
{
    // The target is the end of a 70 m spiral from 800 to 300, laid out on its own.
    CClothoid spiral;
    spiral.SetByLengthRadii(70.0, 800.0, 300.0, 1);
    spiral.SetStartPoint(1000.0, 2000.0, 2.0);
    double tx = 0.0;
    double ty = 0.0;
    double ta = 0.0;
    ASSERT_EQ(spiral.GetPointAt(70.0, &tx, &ty, &ta), CString());

    // The draft has the right radii but neither the length nor the azimuth, so the fit must find
    // 70 and 2.0 together from the target point alone.
    CPmZdView::CPmElement e = Draft('H', 1, -1.0, 800.0, 300.0);
    EXPECT_EQ(View().FitElementToPoint(e, tx, ty), CString());
    EXPECT_NEAR(e.m_dLength, 70.0, 0.001);
    EXPECT_NEAR(e.m_dStartAzimuth, 2.0, 1e-4);
    // The end is computed again from the fitted values, which shows that length and azimuth fit
    // together and are not just each close to its own target.
    EXPECT_EQ(e.ComputeEnd(), CString());
    EXPECT_LT(PointDistance(e.m_dEndX, e.m_dEndY, tx, ty), 0.001);

    // With equal radii there is no change of curvature to lay out, so the fit refuses before any
    // length is sought.
    e = Draft('H', 1, -1.0, 300.0, 300.0);
    EXPECT_EQ(View().FitElementToPoint(e, tx, ty), CString("缓和曲线数据有误"));
}

TEST_F(FitElement, SpiralOfGivenLengthAgainstTheChord)
{
    CClothoid spiral;
    // The start radius is 0 here and 1e20 in the draft below; both describe a spiral that begins
    // straight.
    spiral.SetByLengthRadii(80.0, 0.0, 250.0, -1);
    spiral.SetStartPoint(0.0, 0.0, 0.0);
    double cx = 0.0;
    double cy = 0.0;
    double ca = 0.0;
    ASSERT_EQ(spiral.GetPointAt(80.0, &cx, &cy, &ca), CString());
    // Length and radii fix the chord, so a fit with a given length can only turn the element. A
    // target at another distance cannot be reached.
    const double chord = std::hypot(cx, cy);

    // The target lies on a direction of its own at the chord's length: only the start azimuth
    // turns.
    const double direction = 0.9;
    CPmZdView::CPmElement e = Draft('H', -1, 80.0, 1e20, 250.0);
    EXPECT_EQ(View().FitElementToPoint(e, 1000.0 + chord * std::cos(direction),
                                       2000.0 + chord * std::sin(direction)),
              CString());
    // The helper spiral started at azimuth 0, so atan2(cy, cx) is the angle from its start tangent
    // to its chord. Taking it off the target direction leaves the start azimuth.
    EXPECT_NEAR(e.m_dStartAzimuth, direction - std::atan2(cy, cx), 1e-9);

    const CString mismatch = "曲线参数与输入的起终点坐标不匹配。相差：";
    const CString check = "米。请检查本行及下一行的数据。";
    const CString hint = "在精度允许的情况下，可以尝试在项目设置中将桩号允许偏差改大。";
    struct Case {
        double miss;
        CString expected;
    } cases[] = {
        {0.03, mismatch + "0.0300" + check + hint},
        {0.06, mismatch + "0.0600" + check},
    };
    for (const Case& c : cases) {
        e = Draft('H', -1, 80.0, 1e20, 250.0);
        EXPECT_EQ(View().FitElementToPoint(e, 1000.0 + (chord + c.miss) * std::cos(direction),
                                           2000.0 + (chord + c.miss) * std::sin(direction)),
                  c.expected);
    }
}

} // namespace
