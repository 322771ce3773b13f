// The plan element chain laid out from intersection points. Element lengths, main-point stations
// and element end points are compared with curves integrated from their curvature in the test
// (curve_reference.h); the failures are read back from what the drawing views were told.

#include "jd_table_fixture.h"

#include "alignment/pm_element.h"
#include "curve_reference.h"

#include <gtest/gtest.h>

namespace {

using namespace curve_reference;

// Lays out chains of plan elements from small tables of intersection points and compares them with
// curves integrated in the test. Each case builds a traverse, enters its points with AddJd, runs
// CheckAndBuild and then reads the elements, the indices stored in the rows or the reported text.
// The table, the view and both drawings belong to the fixture, so cases that loop must empty the
// table before each round. Elements are read after a successful build, since the rows refer to
// them by index and a build renews what those indices mean.
class JdChain : public JdTableTest {
protected:
    // Check and chain, as the plan computation runs them.
    int CheckAndBuild()
    {
        // The -1 keeps a rejected table apart from a failed build, which gives 0. A test expecting
        // 0 therefore also proves that CheckJdData accepted the rows and that the chain itself
        // could not be laid.
        if (!View().CheckJdData())
            return -1;
        return View().BuildChainFromJd();
    }

    const CPmZdView::CPmElement& Element(int k) { return View().m_arrPmElement[k]; }
    int ElementCount() { return View().m_arrPmElement.GetSize(); }

    // One character per element in chain order, so a single comparison covers both the number and
    // the sequence of elements. The chains end in an element whose type is a blank, which is why
    // the expected strings end in a space: "ZYZ " is four elements.
    CString Types()
    {
        CString types;
        for (int k = 0; k < ElementCount(); ++k)
            types += Element(k).m_cType;
        return types;
    }

    // Every element starts where the one before it ends.
    void ExpectContinuous(double tolerance)
    {
        // Starts at 1 because each element is compared with its predecessor; a chain of one or no
        // element passes. Azimuths are not compared, so a chain that bends at a point without
        // curve still counts as continuous. The tolerance applies to coordinates, while stations
        // must agree to 1e-9.
        for (int k = 1; k < ElementCount(); ++k) {
            EXPECT_NEAR(Element(k).m_dStartX, Element(k - 1).m_dEndX, tolerance) << k;
            EXPECT_NEAR(Element(k).m_dStartY, Element(k - 1).m_dEndY, tolerance) << k;
            EXPECT_NEAR(Element(k).m_dStartMileage,
                        Element(k - 1).m_dStartMileage + Element(k - 1).m_dLength, 1e-9)
                << k;
        }
    }
};

const char* const kTurnBackSection =
    "\r\n\r\n三、回头曲线问题：\r\n    如当前及前后交点的设计转角大于180度，请按双交点方式输入，请见"
    "帮助。也可尝试在虚交点的坐标处按右键，选择“虚交转双交点”。如果设计提供了虚交点及其对应的双交点"
    "坐标，请勿重复输入，删除虚交点，把参数输入在双交点的第一个交点中，第二个交点的半径处输入-1，构成"
    "双交点曲线。";
// Expected when the overlap is small (0.0060 m in GapBetweenStartAndCurve) and absent from the
// large one in OverlapBetweenCurvesNamesTheSpirals.
const char* const kToleranceSection =
    "\r\n\r\n四、如果所输数据精度较低，请在“项目设置”中设置较大的“桩号允许偏差”后重试。";

TEST_F(JdChain, SymmetricSpiralCurveAgainstAnIntegratedCurve)
{
    const double alpha = 60 * kDegree;
    // Each pair is a leg's heading in degrees and its length. Headings are absolute, so the turn
    // at a point is the difference of two neighbouring headings, here 60 - 0.
    const auto points = Traverse({0, 0}, {{0, 600}, {60, 700}});
    AddJd("A", "K0+000", points[0]);
    AddJd("JD1", "", points[1], {.ls1 = "100", .radius = "500", .ls2 = "100"});
    AddJd("E", "", points[2]);
    ASSERT_EQ(CheckAndBuild(), 1) << (const char*)Reported();
    EXPECT_EQ(View().m_bPlanDone, 1);
    ASSERT_EQ(Types(), CString("ZHYHZ "));

    // The same curve integrated in the frame of its start: first leg along +x, turning to +y.
    const auto pieces = JdCurve(alpha, 100, 500, 100, 0, 0);
    double t = 0.0;
    double t2 = 0.0;
    TangentLengths(pieces, &t, &t2);
    // Hand check: the shift is 100^2 / (24 x 500) = 0.833 and the spiral adds about 49.983 along
    // the tangent, so T = 500.833 x tan 30 + 49.983 = 339.139. This guards the reference curve
    // itself before the chain is measured against it.
    EXPECT_NEAR(t, 339.139, 0.001);
    EXPECT_NEAR(t2, t, 1e-9);

    const double start = 1000000.0;
    // Each spiral turns 100 / (2 x 500) = 0.1 rad, so the arc keeps alpha - 0.2 rad, which at
    // radius 500 is 500 x alpha - 100 = 423.6 m. The last entry is the closing element of length 0
    // at the end point.
    const double lengths[] = {600 - t, 100, 500 * alpha - 100, 100, 700 - t, 0};
    double station = start;
    Pose pose;
    for (int k = 0; k < 6; ++k) {
        EXPECT_NEAR(Element(k).m_dLength, lengths[k], 1e-4) << k;
        EXPECT_NEAR(Element(k).m_dStartMileage, station, 1e-4) << k;
        station += lengths[k];
        // Elements 1 to 3 are the curve and match pieces 0 to 2. The pose starts at the origin of
        // the curve's own frame, so x is moved by 600 - t, the length of the first straight.
        if (k >= 1 && k <= 3) {
            pose = Advance(pose, pieces[k - 1]);
            EXPECT_NEAR(Element(k).m_dEndX, 600 - t + pose.x, 1e-4) << k;
            EXPECT_NEAR(Element(k).m_dEndY, pose.y, 1e-4) << k;
            EXPECT_NEAR(Element(k).m_dEndAzimuth, pose.heading, 1e-9) << k;
        }
    }
    EXPECT_NEAR(Element(2).m_dStartRadius, 500.0, 0.0);
    EXPECT_NEAR(Element(5).m_dStartX, points[2].x, 1e-4);
    EXPECT_NEAR(Element(5).m_dStartY, points[2].y, 1e-4);
    EXPECT_EQ(Element(5).m_dStartRadius, 1e20);
    ExpectContinuous(1e-6);

    const CPmZdView::CJd& jd = Jd(1);
    EXPECT_NEAR(jd.m_dStation, start + 600, 1e-9) << "the empty station is the computed one";
    // The end station follows the curve, not the legs: 260.861 + 623.599 + 360.861 gives about
    // 1245.32, whereas the legs add up to 1300.
    EXPECT_NEAR(Jd(2).m_dStation, station, 1e-4);
    EXPECT_NEAR(jd.m_dSpecialLength, 500 * alpha + 100, 1e-9);
    // Indices into the element array: the straight leading to the point, then the first and last
    // element of its curve with the spirals and the arc between. -1 means there is no such
    // element, as for the curve of the end point below.
    EXPECT_EQ(jd.m_nStraightElement, 0);
    EXPECT_EQ(jd.m_nFirstElement, 1);
    EXPECT_EQ(jd.m_nFirstSpiralElement, 1);
    EXPECT_EQ(jd.m_nArcElement, 2);
    EXPECT_EQ(jd.m_nLastSpiralElement, 3);
    EXPECT_EQ(jd.m_nLastElement, 3);
    EXPECT_EQ(Jd(2).m_nStraightElement, 4);
    EXPECT_EQ(Jd(2).m_nFirstElement, -1);
}

TEST_F(JdChain, EmptyTableAndSingleRow)
{
    // Cleared first so that the 1 expected below can come from the build alone; the line added
    // next plays the same part for the drawing.
    View().m_bPlanDone = 0;
    m_draw1.AddLine("道路中线", 0, 0, 1, 1);
    EXPECT_EQ(View().BuildChainFromJd(), 1);
    EXPECT_EQ(View().m_bPlanDone, 1);
    EXPECT_EQ(m_draw1.m_nDrawingKind, 10) << "a new plan drawing replaces the old one";
    EXPECT_TRUE(m_draw1.m_arrLines.IsEmpty());
    EXPECT_EQ(ElementCount(), 0);

    AddJd("A", "K0+000", {0, 0});
    ASSERT_EQ(View().CheckChainBreaks(), 1);
    // A reason is planted because an empty report would prove nothing if there had been no text to
    // remove.
    m_draw1.m_strNoDrawingText = "旧图的原因";
    EXPECT_EQ(View().BuildChainFromJd(), 0);
    EXPECT_EQ(View().m_bPlanDone, 0);
    // The new plan drawing took the old reason away, and one row reports nothing.
    EXPECT_EQ(Reported(), CString()) << "one row fails without a message";
}

TEST_F(JdChain, StartStationFromTheSecondRow)
{
    const auto points = Traverse({0, 0}, {{45, 600}, {105, 700}});
    AddJd("A", "", points[0]);
    AddJd("JD1", "K1+000", points[1], {.radius = "500"});
    AddJd("E", "", points[2]);
    ASSERT_EQ(CheckAndBuild(), 1) << (const char*)Reported();
    // The station is carried backwards over the first leg: 1001000 - 600 = 1000400.
    EXPECT_NEAR(Jd(0).m_dStation, 1000400.0, 1e-9);
    EXPECT_NEAR(Element(0).m_dStartMileage, 1000400.0, 1e-9);
    ASSERT_EQ(Types(), CString("ZYZ "));
    EXPECT_NEAR(Element(1).m_dLength, 500 * 60 * kDegree, 1e-9)
        << "a plain arc turns the whole way";
    EXPECT_NEAR(Element(1).m_dStartMileage, 1001000.0 - 500 * std::tan(30 * kDegree), 1e-9);
    ExpectContinuous(1e-6);
}

// The start point placed at T plus a gap before the first curve: short straights are dropped,
// tangents overlapping within the tolerance pass, beyond it the overlap is explained.
TEST_F(JdChain, GapBetweenStartAndCurve)
{
    const double t = 500 * std::tan(30 * kDegree);
    struct Case {
        double gap;
        int result;
        // The straight is dropped at 0.0005 and kept at 0.001. The two negative gaps lie 0.001 on
        // either side of the tolerance of 0.005 set below. The failing case has no chain, so its
        // types are not compared.
        const char* types;
    } cases[] = {{0.0005, 1, "YZ "}, {0.001, 1, "ZYZ "}, {-0.004, 1, "YZ "}, {-0.006, 0, ""}};
    for (const Case& c : cases) {
        View().m_arrJd.RemoveAll();
        View().m_dStationTolerance = 0.005;
        const auto points = Traverse({0, 0}, {{0, t + c.gap}, {60, 700}});
        AddJd("A", "K0+000", points[0]);
        AddJd("JD1", "", points[1], {.radius = "500"});
        AddJd("E", "", points[2]);
        EXPECT_EQ(CheckAndBuild(), c.result) << c.gap;
        if (c.result == 1) {
            EXPECT_EQ(Types(), CString(c.types)) << c.gap;
            continue;
        }
        EXPECT_EQ(View().m_bPlanDone, 0);
        // The start point has no curve, hence a second tangent of 0.0000. The tangent is 500 x tan
        // 30 = 288.6751 and the leg 288.6751 - 0.006 = 288.6691, which leaves the 0.0060 in the
        // text.
        const CString expected =
            CString("计算第2交点(JD1)时出错，按当前参数计算前一交点处的第二切线长为：0.0000，本交点第一"
                    "切线长为：288.6751，两交点间距为：288.6691。两切线长之和大于交点间距0.0060m。可能有"
                    "以下原因:\r\n") +
            "\r\n一、坐标问题：\r\n   第2行交点(JD1)的转角为： 60 00 00.00。如与设计不符，则该交点及其"
            "前后交点的坐标有误。\r\n    可尝试在起点坐标处按右键，选择使用第2交点(JD1)的设计转角与前切"
            "线长推算坐标，把起点坐标推算精确一些。\r\n\r\n二、曲线参数问题：" +
            kTurnBackSection + kToleranceSection;
        EXPECT_EQ(Reported(), expected);
    }
}

// Two curves overlapping on a short leg even after the second one's first spiral was given the
// first one's arc radius: the text lists both turns and the spiral parameters with what to type.
TEST_F(JdChain, OverlapBetweenCurvesNamesTheSpirals)
{
    const auto points = Traverse({0, 0}, {{0, 500}, {30, 300}, {70, 700}});
    AddJd("A", "K0+000", points[0]);
    AddJd("JD1", "", points[1], {.radius = "400"});
    AddJd("JD2", "", points[2], {.ls1 = "80", .radius = "600", .ls2 = "80"});
    AddJd("E", "", points[3]);
    EXPECT_EQ(CheckAndBuild(), 0);
    // The radius was already taken over by CheckJdData, so the build fails with the inferred value
    // in place. The expected first tangent must therefore be integrated with 400 as outer radius,
    // not from a straight.
    EXPECT_EQ(Jd(2).m_dRs1, 400.0);

    const double t2 = 400 * std::tan(15 * kDegree);
    double t1 = 0.0;
    double unused = 0.0;
    // The turn is 70 - 30 = 40 degrees. Only the first tangent matters for the leg between the two
    // curves; the other result is discarded.
    TangentLengths(JdCurve(40 * kDegree, 80, 600, 80, 400, 0), &t1, &unused);
    CString numbers;
    numbers.Format("计算第3交点(JD2)时出错，按当前参数计算前一交点处的第二切线长为：%.4f，本交点第一切线"
                   "长为：%.4f，两交点间距为：300.0000。两切线长之和大于交点间距%.4fm。可能有以下原因:"
                   "\r\n",
                   t2, t1, t2 + t1 - 300);
    // A of the spiral from 400 to 600 over 80 m: A^2 = 80 / (1/400 - 1/600); from 600 out: 600 x 80.
    const CString expected =
        numbers + "\r\n一、坐标问题：\r\n   第2行交点(JD1)的转角为： 30 00 00.00。如与设计不符，则该交点"
                  "及其前后交点的坐标有误。\r\n   第3行交点(JD2)的转角为： 40 00 00.00。如与设计不符，则"
                  "该交点及其前后交点的坐标有误。\r\n\r\n二、曲线参数问题：\r\n    第3交点(JD2)的第一缓和"
                  "曲线参数A = " +
        FormatDouble(std::sqrt(96000.0), -5) +
        "。如与设计不符且该缓和曲线与前一圆曲线同向相接，该缓和曲线的起点半径需要输入前一圆曲线的半径。"
        "在起点半径处按右键可由缓和曲线参数推算。该起点半径可能应输入：400。\r\n    第3交点(JD2)的第"
        "二缓和曲线参数A=" +
        FormatDouble(std::sqrt(48000.0), -5) +
        "。如与设计不符且该缓和曲线与后一圆曲线同向相接，该缓和曲线的终点半径需要输入后一圆曲线的半径。"
        "在终点半径处按右键可由缓和曲线参数推算。\r\n    也可尝试不输本行数据的终点半径，继续输入下一"
        "行数据包括半径等曲线参数后由软件智能判断。" +
        kTurnBackSection;
    // The whole text is compared, so this also shows that the tolerance section is left out. The
    // two parameters in it are sqrt(96000) = 309.84 and sqrt(48000) = 219.09.
    EXPECT_EQ(Reported(), expected);
}

TEST_F(JdChain, SpiralsTurningFurtherThanThePoint)
{
    const char* const causes =
        "\r\n    2、如交点转角不正确，则本交点及前后交点的坐标不正确。或者在坐标处按右键，根据设计转角来"
        "推算交点坐标，多保留一位小数，提高交点坐标的精度。\r\n    3、可考虑适当减小缓和曲线长度。"
        "\r\n    4、如差异较小，可以尝试微量调整交点坐标或在该行圆曲线半径处按右键，选择“构成凸(拱)形"
        "线”功能以求算拱顶半径。";
    const char* const head = "第2交点(JD1)处无法设置该曲线。两缓和曲线的转角之和大于交点转角!交点转角"
                             "太小或缓和曲线太长或圆曲线半径太小!\r\n    1、交点转角为: 10 00 00.0000";
    // A spiral turns Ls / (2R). Twice 100 / 1000 = 0.1 rad is 5 43 46.48 each, together about
    // 11.46 degrees against a turn of 10. A single spiral of 200 turns 0.2 rad, 11 27 32.96, and
    // the text then leaves out the missing first spiral.
    struct Case {
        const char* ls1;
        const char* ls2;
        CString expected;
    } cases[] = {
        {"100", "100",
         CString(head) + "，前缓和曲线转角为:  5 43 46.4806，后缓和曲线转角为:  5 43 46.4806" + causes},
        {"", "200", CString(head) + "，后缓和曲线转角为: 11 27 32.9612" + causes},
    };
    for (const Case& c : cases) {
        View().m_arrJd.RemoveAll();
        const auto points = Traverse({0, 0}, {{0, 600}, {10, 700}});
        AddJd("A", "K0+000", points[0]);
        AddJd("JD1", "", points[1], {.ls1 = c.ls1, .radius = "500", .ls2 = c.ls2});
        AddJd("E", "", points[2]);
        EXPECT_EQ(CheckAndBuild(), 0) << c.ls1;
        EXPECT_EQ(Reported(), c.expected) << c.ls1;
    }

    // Spirals that use up the deflection exactly leave no arc.
    View().m_arrJd.RemoveAll();
    // Dividing by kDegree gives a turn of 0.2 rad, the sum of two spirals of 0.1 rad. The turn
    // passes through point coordinates, so a rounding residue must neither fail the build nor
    // leave a tiny arc in the chain.
    const auto points = Traverse({0, 0}, {{0, 600}, {0.2 / kDegree, 700}});
    AddJd("A", "K0+000", points[0]);
    AddJd("JD1", "", points[1], {.ls1 = "100", .radius = "500", .ls2 = "100"});
    AddJd("E", "", points[2]);
    ASSERT_EQ(CheckAndBuild(), 1) << (const char*)Reported();
    EXPECT_EQ(Types(), CString("ZHHZ "));
    EXPECT_EQ(Jd(1).m_nArcElement, -1);
    ExpectContinuous(1e-6);
}

TEST_F(JdChain, PointWithoutCurveOnlyBendsTheChain)
{
    const auto points = Traverse({0, 0}, {{0, 500}, {20, 600}, {70, 800}});
    AddJd("A", "K0+000", points[0]);
    AddJd("JD1", "", points[1], {.radius = "0"});
    AddJd("JD2", "", points[2], {.radius = "400"});
    AddJd("E", "", points[3]);
    ASSERT_EQ(CheckAndBuild(), 1) << (const char*)Reported();
    // Two straights follow each other: the radius 0 adds no element at JD1, but the straight still
    // ends there and the next one starts on the new heading. JD2 turns 70 - 20 = 50 degrees, so
    // its tangent is 400 x tan 25 = 186.52.
    ASSERT_EQ(Types(), CString("ZZYZ "));
    EXPECT_NEAR(Jd(1).m_dStation, 1000500.0, 1e-9);
    EXPECT_EQ(Jd(1).m_nFirstElement, -1);
    EXPECT_EQ(Jd(1).m_nStraightElement, 0);
    EXPECT_NEAR(Element(1).m_dStartAzimuth, 20 * kDegree, 1e-12);
    EXPECT_NEAR(Element(1).m_dLength, 600 - 400 * std::tan(25 * kDegree), 1e-9);
    ExpectContinuous(1e-6);
}

// One curve through both points of a double-JD pair, compared with the curve integrated around
// the virtual intersection point of the two outer legs.
TEST_F(JdChain, DoubleJdPairLaysOneCurve)
{
    const double a = 30 * kDegree;
    const double b = 40 * kDegree;
    const double d = 200.0;
    const auto points = Traverse({0, 0}, {{0, 600}, {30, d}, {70, 700}});
    AddJd("A", "K0+000", points[0]);
    AddJd("JD1", "", points[1], {.ls1 = "60", .radius = "400", .ls2 = "60"});
    // The radius -1 marks this row as the second point of the pair; the curve's parameters stand
    // in the first row.
    AddJd("JD2", "", points[2], {.radius = "-1"});
    AddJd("E", "", points[3]);
    ASSERT_EQ(CheckAndBuild(), 1) << (const char*)Reported();
    ASSERT_EQ(Types(), CString("ZHYHZ "));

    const auto pieces = JdCurve(a + b, 60, 400, 60, 0, 0);
    double tv1 = 0.0;
    double tv2 = 0.0;
    TangentLengths(pieces, &tv1, &tv2);
    // The sine rule in the triangle of JD1, JD2 and the virtual point gives the distances to the
    // virtual point: 200 x sin 40 / sin 70 = 136.81 from JD1 and 200 x sin 30 / sin 70 = 106.42
    // from JD2. Taking them off the virtual tangents leaves the tangents measured from the real
    // points.
    const double t1 = tv1 - d * std::sin(b) / std::sin(a + b);
    const double t2 = tv2 - d * std::sin(a) / std::sin(a + b);
    EXPECT_NEAR(Element(0).m_dLength, 600 - t1, 1e-4);
    EXPECT_NEAR(Element(2).m_dLength, pieces[1].length, 1e-9);
    EXPECT_NEAR(Element(4).m_dLength, 700 - t2, 1e-4) << "the straight after the pair";
    EXPECT_NEAR(Element(3).m_dEndX, points[2].x + t2 * std::cos(70 * kDegree), 1e-4);
    EXPECT_NEAR(Element(3).m_dEndY, points[2].y + t2 * std::sin(70 * kDegree), 1e-4);
    // The curve is booked on the first row of the pair; the second owns neither a curve nor a
    // straight.
    EXPECT_EQ(Jd(2).m_nFirstElement, -1);
    EXPECT_EQ(Jd(2).m_nStraightElement, -1);
    ExpectContinuous(1e-6);
}

TEST_F(JdChain, SpecialCurvesInTheChain)
{
    const double alpha = 60 * kDegree;
    const double t = 500 * std::tan(alpha / 2);
    const auto points = Traverse({0, 0}, {{0, 600}, {60, 700}});
    // Two arcs of the same radius: the arc index names no single arc.
    const CString half = FormatDouble(500 * alpha / 2, -9);
    // The radius cell holds the whole curve: both tangent lengths after T, then each piece with
    // its length and radius. Here two arcs of 261.80 m make up the 60 degree turn at radius 500.
    const CString text = "T;" + FormatDouble(t, -9) + ";" + FormatDouble(t, -9) + "|圆;" + half +
                         ";500|圆;" + half + ";500";
    AddJd("A", "K0+000", points[0]);
    AddJd("JD1", "", points[1], {.radius = text});
    AddJd("E", "", points[2]);
    ASSERT_EQ(CheckAndBuild(), 1) << (const char*)Reported();
    ASSERT_EQ(Types(), CString("ZYYZ "));
    EXPECT_EQ(Jd(1).m_nArcCount, 2);
    EXPECT_EQ(Jd(1).m_nArcElement, -1);
    EXPECT_EQ(Jd(1).m_nFirstElement, 1);
    EXPECT_EQ(Jd(1).m_nLastElement, 2);
    EXPECT_NEAR(Jd(1).m_dSpecialLength, 500 * alpha, 1e-8);
    ExpectContinuous(1e-6);

    // The second tangent typed 0.02 m short, beyond the tolerance.
    View().m_dStationTolerance = 0.01;
    // The arc now covers the full turn, so the pieces end at the true tangent point while the
    // typed second tangent ends 0.02 m before it. That is twice the tolerance of 0.01.
    Jd(1).m_strRadius = "T;" + FormatDouble(t, -9) + ";" + FormatDouble(t - 0.02, -9) + "|圆;" +
                        FormatDouble(500 * alpha, -9) + ";500";
    EXPECT_EQ(CheckAndBuild(), 0);
    const CString head = "第2行数据有误：特殊曲线按曲线参数计算的曲线终点与按切线长计算的曲线终点不符。"
                         "切线长相差：0.02米";
    // Only the beginning of the report is compared; what follows the 0.02 m is left open.
    EXPECT_EQ(Reported().Left(head.GetLength()), head) << (const char*)Reported();
}

TEST_F(JdChain, TypedStationsAgainstTheComputedOnes)
{
    const auto points = Traverse({0, 0}, {{0, 600}, {60, 800}, {20, 700}});
    const double ta = 500 * std::tan(30 * kDegree);
    const double tb = 400 * std::tan(20 * kDegree);
    // K1+346.2485: the second curve point's station computed by hand from the first curve.
    const double computed = 1000000 + 600 - ta + 500 * 60 * kDegree + 800 - ta;
    EXPECT_NEAR(computed, 1001346.2485064, 1e-6);

    // 0.0025 off: accepted, and the stations after it run on from the typed one.
    AddJd("A", "K0+000", points[0]);
    AddJd("JD1", "", points[1], {.radius = "500"});
    AddJd("JD2", "K1+346.251", points[2], {.radius = "400"});
    AddJd("E", "", points[3]);
    ASSERT_EQ(CheckAndBuild(), 1) << (const char*)Reported();
    ASSERT_EQ(Types(), CString("ZYZYZ "));
    EXPECT_NEAR(Jd(1).m_dStation, 1000600.0, 1e-9);
    // Counted back from the typed 1001346.251, not from the computed 1001346.2485. The next two
    // checks carry the same 0.0025 m through the second curve to the end point.
    EXPECT_NEAR(Element(3).m_dStartMileage, 1001346.251 - tb, 1e-9);
    EXPECT_NEAR(Element(5).m_dStartMileage, 1001346.251 - tb + 400 * 40 * kDegree + 700 - tb, 1e-6);
    EXPECT_NEAR(Jd(3).m_dStation, Element(5).m_dStartMileage, 1e-9);

    // 0.05 off: the mismatch, with the hint on the tolerance.
    Jd(2).m_strStation = "K1+346.3";
    // The typed station is about 0.0515 m off. The text gives the computed one as K1+346.249,
    // rounded from 346.2485.
    EXPECT_EQ(CheckAndBuild(), 0);
    EXPECT_EQ(Reported(),
              CString("第3行数据输入了桩号为：K1+346.3，  但根据上一交点计算的桩号为：K1+346.249。断链、交"
                      "点坐标、前交点曲线参数输入有误以及桩号与坐标的小数位数过少都可能导致本提示，也可尝"
                      "试暂时删除本交点桩号以查看进一步的提示。\r\n    第2交点(JD1)的转角为： 60 00 00.00"
                      "。如与设计不符，则该交点及其前后交点的坐标有误。\r\n    如交点坐标小数位不足，线路"
                      "精度要求不高，也可以考虑在项目设置中把桩号允许偏差改大。"));

    // 0.5 off: no tolerance hint. A previous point turning little adds its hint.
    Jd(2).m_strStation = "K1+346.75";
    EXPECT_EQ(CheckAndBuild(), 0);
    EXPECT_EQ(Reported().Find("桩号允许偏差"), -1);
}

// The previous point's turn decides the closing hint of a station mismatch.
TEST_F(JdChain, TurnHintAfterAStationMismatch)
{
    const CString smallOrLarge = "\r\n    交点转角较小或较大，可尝试在该行坐标处右键，以转角修正交点坐标，"
                                 "或者在半径处按右键，选用“特殊曲线”计算。";
    const CString extreme = "\r\n    交点转角极大或极小，可尝试在半径处按右键，选用“特殊曲线”计算。";
    const CString none = "。如与设计不符，则该交点及其前后交点的坐标有误。";
    struct Case {
        // The size of the turn decides, not its sign: -0.0499 gets the hint for extreme turns.
        // 0.3001 and 0.2999 enclose the limit below which a turn counts as small, and 2.81 already
        // counts as large.
        double turn; // radians
        CString ending;
    } cases[] = {{0.3001, none}, {0.2999, smallOrLarge}, {-0.0499, extreme}, {2.81, smallOrLarge}};
    for (const Case& c : cases) {
        View().m_arrJd.RemoveAll();
        const double turnDeg = c.turn / kDegree;
        const auto points = Traverse({0, 0}, {{0, 900}, {turnDeg, 900}, {turnDeg + 20, 700}});
        AddJd("A", "K0+000", points[0]);
        AddJd("JD1", "", points[1], {.radius = "100"});
        // K9+000 is far from any station these legs can give, so each case ends in the mismatch.
        // The small radius at JD1 keeps the tangents apart even at 2.81 rad: 100 x tan 1.405 is
        // about 598 and JD2 needs about 71 on a leg of 900.
        AddJd("JD2", "K9+000", points[2], {.radius = "400"});
        AddJd("E", "", points[3]);
        EXPECT_EQ(CheckAndBuild(), 0) << c.turn;
        // The ending is compared because the hint comes last. For the first case the text must
        // close with the ordinary sentence about the turn, which shows that no hint follows it.
        EXPECT_EQ(Reported().Right(c.ending.GetLength()), c.ending) << c.turn;
    }
}

} // namespace
