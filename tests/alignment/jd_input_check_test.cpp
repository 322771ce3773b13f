// The intersection-point input check: the table-level messages, the row items of crafted rows
// (read back from what the drawing views were told), the derived values a sound table leaves for
// the chain, and the turn-back test before the tangent lengths.

#include "jd_table_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Feeds typed intersection-point tables to CheckJdData and compares the return value, the reported
// text and the derived row values with what is expected. Rows are appended through AddJd, the
// check leaves its numbers in those same rows, and Reported() gives back the message, which is
// empty for a sound table. The view keeps its table between calls, so tests that run several
// tables clear it before filling in the next. A fault found in a row is reported under a head
// naming the one-based row and its point.
class JdInputCheck : public JdTableTest {};

const char* const kEndRowItem = "  最后一行数据为终点，不应输入曲线参数，或者当前数据尚未输入到路段终点，"
                                "请继续输入下一交点坐标；\n";

// The steps build on one another: the table grows from no rows to one and then two, and station
// cells are edited between the calls, so their order matters.
TEST_F(JdInputCheck, TableLevelMessages)
{
    // A message is planted first; without it, the empty text expected after the call would not
    // show that the check clears anything.
    m_draw1.m_strNoDrawingText = "上次的错误";
    EXPECT_EQ(View().CheckJdData(), 1);
    EXPECT_EQ(Reported(), CString()) << "an empty table is sound and clears the old fault";

    AddJd("A", "K0+000", {0, 0});
    EXPECT_EQ(View().CheckJdData(), 0);
    EXPECT_EQ(Reported(), CString("平面数据交点数应至少两个(路段起终点)，请继续输入。"));

    // With two rows the count rule is met, so blanking the first station leaves both leading
    // stations empty and brings out the next message.
    Jd(0).m_strStation.Empty();
    AddJd("B", "", {100, 0});
    EXPECT_EQ(View().CheckJdData(), 0);
    EXPECT_EQ(Reported(),
              CString("平面数据第一行的桩号与第二行数据的桩号至少输入一个，请继续输入。"));

    Jd(1).m_strStation = "K0+100";
    EXPECT_EQ(View().CheckJdData(), 1) << "a station on the second row is enough";
    EXPECT_EQ(Reported(), CString());
    // -1e10 marks a row whose station was not typed. A typed one becomes 1000000 plus its metres
    // here, so K0+100 gives 1000100.
    EXPECT_DOUBLE_EQ(Jd(0).m_dStation, -1e10);
    EXPECT_DOUBLE_EQ(Jd(1).m_dStation, 1000100.0);
}

// The stations differ by 100 m, and that is held against the coordinate distance. A gap of 0.25 m
// gets two reasons, 0.15 m gets a third about precision, and 0.005 m passes under the tolerance of
// 0.01. The limit for the third reason therefore lies between 0.15 and 0.25 at this tolerance.
TEST_F(JdInputCheck, FirstTwoStationsAgainstTheirDistance)
{
    const CString reasons =
        "  第2行与第1行所输入的桩号之间里程差为：100米，但两坐标间的距离为：%s米，可能有如下原因："
        "\n  1、第一行的起点不是直线段上的点，如为前一点交点，请删除该桩号，并在坐标处右键，使用后"
        "一交点的转角（或方位角）与切线长推算起点坐标。\n  2、可能存在断链，请检查断链数据。";
    const CString thirdReason =
        "\n  3、坐标及桩号数据精度不足，需要多保留小数位或将项目设置中桩号允许偏差改大。";
    struct Case {
        double distance;
        const char* distanceText;
        bool third;
    } cases[] = {{100.25, "100.25", false}, {100.15, "100.15", true}};
    for (const Case& c : cases) {
        View().m_arrJd.RemoveAll();
        View().m_dStationTolerance = 0.01;
        AddJd("A", "K0+000", {0, 0});
        AddJd("B", "K0+100", {c.distance, 0});
        EXPECT_EQ(View().CheckJdData(), 0);
        CString item;
        item.Format(reasons, c.distanceText);
        // The closing line break follows the last reason, so the optional third one has to go in
        // before it.
        const CString expected =
            "平面数据第2行(交点:B)处发现错误：\n" + item + (c.third ? thirdReason : CString()) + "\n";
        EXPECT_EQ(Reported(), expected) << c.distance;
    }

    View().m_arrJd.RemoveAll();
    AddJd("A", "K0+000", {0, 0});
    AddJd("B", "K0+100", {100.005, 0});
    EXPECT_EQ(View().CheckJdData(), 1) << "within the station tolerance";
}

// One crafted table per row item; the rows before the faulty one are sound.
TEST_F(JdInputCheck, RowItemsOfCraftedRows)
{
    // Four legs give five points. Differences between successive azimuths make the deflections 60,
    // -40 and -30 degrees, far from a half turn, so the crafted cells alone decide what is
    // reported.
    const auto points = Traverse({0, 0}, {{0, 600}, {60, 700}, {20, 500}, {-10, 400}});
    struct Case {
        const char* what;
        // Rows come from a function because AddJd writes straight into the view's table, so it may
        // only run once the loop has cleared that table.
        std::function<void()> rows;
        const char* expected;
    } cases[] = {
        {"curve on the end row",
         [&] {
             AddJd("A", "K0+000", points[0]);
             AddJd("JD1", "", points[1], {.radius = "300"});
             AddJd("E", "", points[2], {.radius = "300"});
         },
         "平面数据第3行(交点:E)处发现错误：\n  最后一行数据为终点，不应输入曲线参数，或者当前数据尚未输入"
         "到路段终点，请继续输入下一交点坐标；\n"},
        {"double-JD mark on the start row",
         [&] {
             // Radius -1 joins a row to the one before it, which a first row lacks. This mark is
             // reported, whereas ordinary curve cells on the first row are dropped without a
             // message.
             AddJd("A", "K0+000", points[0], {.radius = "-1"});
             AddJd("E", "", points[1]);
         },
         "平面数据第1行(交点:A)处发现错误：\n  当半径输入-1时表示与前一交点构成双交点曲线，第一行是起点，"
         "无法与前交点构成双交点曲线；\n"},
        {"two marks in a row",
         [&] {
             AddJd("A", "K0+000", points[0]);
             AddJd("JD1", "", points[1], {.radius = "300"});
             AddJd("JD2", "", points[2], {.radius = "-1"});
             // JD2 may carry the mark because JD1 holds the curve. JD3 would join a row that is
             // itself joined, so the report names row 4 and not row 3.
             AddJd("JD3", "", points[3], {.radius = "-1"});
             AddJd("E", "", points[4]);
         },
         "平面数据第4行(交点:JD3)处发现错误：\n  不能连续两个或两个以上交点的半径输入-1，对于三个或三个以上"
         "的多交点，仅需输入最前与最后两个交点作为双交点曲线计算；\n"},
        {"curve parameters on the second point of a double-JD curve",
         [&] {
             AddJd("A", "K0+000", points[0]);
             AddJd("JD1", "", points[1], {.radius = "300"});
             AddJd("JD2", "", points[2], {.ls1 = "50", .radius = "-1"});
             AddJd("E", "", points[3]);
         },
         "平面数据第3行(交点:JD2)处发现错误：\n  当半径输入-1时表示与前一交点构成双交点曲线，曲线参数如缓和"
         "曲线长度等都应输入在前一交点；\n"},
        {"spiral at a bare kink",
         [&] {
             AddJd("A", "K0+000", points[0]);
             AddJd("JD1", "", points[1], {.ls1 = "50", .radius = "0"});
             AddJd("E", "", points[2]);
         },
         "平面数据第2行(交点:JD1)处发现错误：\n  圆曲线半径为0表示该交点处为折线，缓和段长度及起终点半径不应"
         "输入；\n"},
        {"start radius without a first spiral",
         [&] {
             AddJd("A", "K0+000", points[0]);
             AddJd("JD1", "", points[1], {.radius = "300", .startRadius = "800"});
             AddJd("E", "", points[2]);
         },
         "平面数据第2行(交点:JD1)处发现错误：\n  前缓和段长度为0不应输入前缓和段的起点处半径；\n"},
        {"both outer radii close to the circle",
         [&] {
             AddJd("A", "K0+000", points[0]);
             // 301 and 299 lie 1 m to either side of the circle's 300, so closeness counts in both
             // directions. Each spiral adds its own item under the single head.
             AddJd("JD1", "", points[1],
                     {.ls1 = "60", .radius = "300", .ls2 = "60", .startRadius = "301",
                      .endRadius = "299"});
             AddJd("E", "", points[2]);
         },
         "平面数据第2行(交点:JD1)处发现错误：\n  前缓和段的起点处半径不应与圆半径相等或相近；\n  后缓和段的"
         "终点处半径不应与圆半径相等或相近；\n"},
        {"spiral lengths beside a special curve",
         [&] {
             AddJd("A", "K0+000", points[0]);
             AddJd("JD1", "", points[1], {.ls1 = "50", .radius = "T;10;10|圆;20;300"});
             AddJd("E", "", points[2]);
         },
         "平面数据第2行(交点:JD1)处发现错误：\n  您在圆曲线半径处输入为特殊曲线，不必输入前后缓和段的长度，在"
         "圆曲线半径处按右键选择特殊曲线，可以将该交点的所有曲线都输入在特殊曲线对话框中；\n"},
        {"special curve without elements",
         [&] {
             AddJd("A", "K0+000", points[0]);
             // The text stops before any element after a bar. Its message has no closing line
             // break, unlike the other row items in this table.
             AddJd("JD1", "", points[1], {.radius = "T;10;10"});
             AddJd("E", "", points[2]);
         },
         "平面数据第2行(交点:JD1)处发现错误：\n  该交点设置了特殊曲线，但所输入的数据不足，请在该行圆曲线半径"
         "处按右键，选择“特殊曲线”在对话框中输入完整。"},
        {"identical coordinates",
         [&] {
             AddJd("A", "K0+000", points[0]);
             AddJd("B", "", points[0]);
         },
         "平面数据第2行(交点:B)处发现错误：\n  坐标不应与前一行相同；\n"},
        {"several items under one head, later rows not reported",
         [&] {
             AddChainBreak("1000", "1100");
             AddJd("A", "", points[0]);
             // The reference points into the table and is finished with before the next AddJd,
             // since adding a row may move the array's storage.
             CPmZdView::CJd& b = AddJd("B", "K1+050", points[0]); // inside the skipped stretch
             b.m_strX.Empty();
             b.m_strY.Empty();
             // A radius on the end row is a fault by itself, as the first case shows, but it stays
             // out of the expected text because row 2 has already stopped the check.
             AddJd("E", "", points[1], {.radius = "300"});
         },
         "平面数据第2行(交点:B)处发现错误：\n  桩号不存在，请检查断链数据；\n  坐标应输入完整；\n  坐标不应"
         "与前一行相同；\n"},
    };
    for (const Case& c : cases) {
        View().m_arrJd.RemoveAll();
        View().m_arrDuanLian.RemoveAll();
        // Chain breaks and their done flag are reset together with the rows, so a case sees only
        // the breaks it adds itself.
        View().m_bChainBreaksDone = 0;
        c.rows();
        EXPECT_EQ(View().CheckJdData(), 0) << c.what;
        EXPECT_EQ(Reported(), CString(c.expected)) << c.what;
    }
}

TEST_F(JdInputCheck, OuterRadiusJustOutsideTheBandPasses)
{
    const auto points = Traverse({0, 0}, {{0, 600}, {60, 700}});
    AddJd("A", "K0+000", points[0]);
    // 303 is 3 m away from the circle's 300 and is accepted, while 301 and 299 are refused above,
    // so at this radius the band ends somewhere between 1 m and 3 m.
    AddJd("JD1", "", points[1], {.ls1 = "60", .radius = "300", .startRadius = "303"});
    AddJd("E", "", points[2]);
    EXPECT_EQ(View().CheckJdData(), 1) << (const char*)Reported();
    EXPECT_DOUBLE_EQ(Jd(1).m_dRs1, 303.0);
}

TEST_F(JdInputCheck, CurveOnTheStartRowIsDroppedSilently)
{
    const auto points = Traverse({0, 0}, {{0, 600}, {60, 700}});
    AddJd("A", "K0+000", points[0],
          {.ls1 = "50", .radius = "300", .ls2 = "50", .startRadius = "900", .endRadius = "800"});
    AddJd("JD1", "", points[1], {.radius = "300"});
    AddJd("E", "", points[2]);
    EXPECT_EQ(View().CheckJdData(), 1);
    EXPECT_EQ(Reported(), CString());
    const CPmZdView::CJd& a = Jd(0);
    // All five curve cells are covered: the check must empty the typed texts as well as leave the
    // numbers at zero.
    for (const CString* text : {&a.m_strLs1, &a.m_strRadius, &a.m_strLs2, &a.m_strStartRadius,
                                &a.m_strEndRadius})
        EXPECT_TRUE(text->IsEmpty());
    EXPECT_EQ(a.m_dLs1, 0.0);
    EXPECT_EQ(a.m_dFirstRadius, 0.0);
    EXPECT_EQ(a.m_dRs1, 0.0);
    EXPECT_EQ(a.m_dT1, 0.0);
}

// What a sound table leaves for the chain: legs, deflections, curve values and tangent lengths.
TEST_F(JdInputCheck, SoundTableDerivesLegsDeflectionsAndTangents)
{
    const auto points = Traverse({100, 200}, {{30, 600}, {90, 900}, {45, 800}});
    AddJd("A", "K1+000", points[0]);
    AddJd("JD1", "", points[1], {.ls1 = "100", .radius = "500", .ls2 = "100"});
    AddJd("JD2", "K2+000", points[2], {.radius = "1000"});
    AddJd("E", "", points[3]);
    ASSERT_EQ(View().CheckJdData(), 1) << (const char*)Reported();

    // A deflection is the outgoing azimuth minus the incoming one: 90 - 30 = 60, then 45 - 90 =
    // -45, negative to the left. The end row has no leg of its own, so its length is 0 and it
    // repeats the last azimuth, which makes its deflection 0.
    const double legs[] = {600, 900, 800, 0};
    const double azimuths[] = {30, 90, 45, 45};
    const double deflections[] = {0, 60, -45, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(Jd(i).m_dLegLength, legs[i], 1e-8) << i;
        EXPECT_NEAR(Jd(i).m_dLegAzimuth, azimuths[i] * kDegree, 1e-12) << i;
        EXPECT_NEAR(Jd(i).m_dDeflection, deflections[i] * kDegree, 1e-12) << i;
    }
    EXPECT_DOUBLE_EQ(Jd(0).m_dStation, 1001000.0);
    EXPECT_DOUBLE_EQ(Jd(1).m_dStation, -1e10);
    EXPECT_DOUBLE_EQ(Jd(2).m_dStation, 1002000.0);

    // 288.675 without spirals and 339.139 with 100 m spirals at 60 degrees and R 500.
    EXPECT_NEAR(Jd(1).m_dT1, 339.139, 0.001);
    // The spirals shift the circle inwards by about 100²/(24·500) = 0.833 and add about 49.983
    // along the tangent, so 500.833·tan 30° + 49.983 gives 339.139. Equal spirals make both
    // tangents equal.
    EXPECT_NEAR(Jd(1).m_dT2, 339.139, 0.001);
    EXPECT_EQ(Jd(1).m_nArcCount, 1);
    // The tangent uses the size of the deflection, so the left turn of 45 degrees still gives a
    // positive 414.214.
    EXPECT_NEAR(Jd(2).m_dT1, 1000 * std::tan(22.5 * kDegree), 1e-9);
    EXPECT_EQ(Jd(1).m_dRs1, 0.0) << "left empty: infinite";
    EXPECT_EQ(Jd(3).m_dT1, 0.0);
}

TEST_F(JdInputCheck, LineTurningBackOnItselfIsRefusedBeforeTheTangents)
{
    // The cases stand 0.05 and 0.2 degrees from a half turn, so the refusal limit lies between
    // them and applies to left and right turns alike.
    struct Case {
        double turnDeg;
        int result;
    } cases[] = {{179.95, 0}, {179.8, 1}, {-179.95, 0}};
    for (const Case& c : cases) {
        View().m_arrJd.RemoveAll();
        // The first leg runs at azimuth 0, so the second leg's azimuth is itself the deflection.
        const auto points = Traverse({0, 0}, {{0, 500}, {c.turnDeg, 400}});
        AddJd("A", "K0+000", points[0]);
        AddJd("JD", "", points[1], {.radius = "300"});
        AddJd("E", "", points[2]);
        EXPECT_EQ(View().CheckJdData(), c.result) << c.turnDeg;
        if (c.result == 0) {
            // The angle is written in [0, 360): a left turn of 179.95 shows as 180 03 00.00.
            const CString angle = c.turnDeg > 0 ? "179 57 00.00" : "180 03 00.00";
            EXPECT_EQ(Reported(),
                      "平面数据第2行(交点:JD)处发现错误：交点转角为" + angle +
                          "，如与设计不符，请检查本交点及前后交点坐标。如确实本交点转角接近180度，为"
                          "避免误差扩大，请在半径处按右键，选择“特殊曲线”进行计算!")
                << c.turnDeg;
        } else {
            // Near a half turn the tangent length magnifies the last digits of the coordinates.
            EXPECT_NEAR(Jd(1).m_dT1, 300 * std::tan(89.9 * kDegree), 0.01);
        }
    }
}

// The first spiral alone turns 320 / (2·500) = 0.32 rad, about 18.3 degrees, while the line bends
// by only 10. Each cell is acceptable by itself, so the failure comes from the tangent
// calculation, and only the start of the message is compared.
TEST_F(JdInputCheck, SolverFailureGetsTheRowHead)
{
    const auto points = Traverse({0, 0}, {{0, 600}, {10, 700}});
    AddJd("A", "K0+000", points[0]);
    AddJd("JD1", "", points[1], {.ls1 = "320", .radius = "500"});
    AddJd("E", "", points[2]);
    EXPECT_EQ(View().CheckJdData(), 0);
    const CString head = "平面数据第2行(交点:JD1)处发现错误：\n计算切线长时出错!";
    EXPECT_EQ(Reported().Left(head.GetLength()), head) << (const char*)Reported();
}

} // namespace
