// The intersections, resections, open traverse, angle tools, trigonometric levelling and area
// through the calculate command of the started program: points placed in the test and measured
// back, and the worked examples of each tool.

#include "../app/started_program_fixture.h"

#include "app/process_objects.h"
#include "drawn_entities.h"
#include "geometry/angle_text.h"
#include "platform/c_locale.h"
#include "scripted_interaction.h"
#include "tools/ui/aux_view.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

// Drives the survey tools as a user would: Show fills a tool's table, Calculate sends the compute
// command and returns the messages it raised, and the tests then read result cells, notes, control
// points and drawn entities. Expected values come from small worked examples or from points placed
// at random, whose measurements are typed in and must lead back to the same points. Angles are
// handled in radians here and typed as text. The table, the drawing and the message log are shared
// within a test, so Show and Calculate must run in that order before anything is read.
constexpr double kSurveyPi = 3.14159265358979323846;
constexpr double kSurveyDeg = kSurveyPi / 180.0;

// Azimuth from +X towards +Y in [0, 2π), written here apart from the program's own.
double Bearing(double x1, double y1, double x2, double y2)
{
    const double a = std::atan2(y2 - y1, x2 - x1);
    // atan2 returns negative angles for directions below the X axis; from (0, 0) to (0, -1) it
    // gives -π/2, which becomes 3π/2.
    return a < 0 ? a + 2 * kSurveyPi : a;
}

// Brings any angle into one turn. fmod keeps the sign, so -450° first becomes -90° and then 270°.
double Turn(double a)
{
    a = std::fmod(a, 2 * kSurveyPi);
    return a < 0 ? a + 2 * kSurveyPi : a;
}

// Ten decimals keep the rounding of typed values far below the 1e-6 tolerance of the placed-point
// tests.
CString Num(double v)
{
    CString text;
    text.Format("%.10f", v);
    return text;
}

// An angle typed to a hundred-millionth of a second.
CString Ang(double radians)
{
    // One step of the last decimal is about 4.8e-14 radians, or 1.6e-10 units across a sight line
    // of 3200, so typing the angle does not disturb the comparisons.
    return FormatAngle(radians, AngleStyleBlanks, 8, 1);
}

// Starts the program for each test and works on its auxiliary view. The view belongs to the
// program; the fixture only borrows the pointer.
class SurveyToolsTest : public StartedProgramTest {
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so the bodies can use m_view
        // without testing it.
        ASSERT_TRUE(Start());
        m_view = g_pAuxView;
        ASSERT_NE(m_view, nullptr);
    }

    // Puts rows into the tool named by key. The stored rows and the current key are emptied before
    // SelectTool, so that an earlier Show of the same tool leaves nothing behind. Cells count from
    // 1, so rows[0][0] goes to cell (1, 1), which is also why the row count is one more than the
    // data. A short row leaves its remaining cells unset.
    void Show(const char* key, const std::vector<std::vector<CString>>& rows)
    {
        m_view->m_arrToolRows[CAuxModel::FindTool(key)].RemoveAll();
        m_view->m_strToolKey.Empty();
        m_view->SelectTool(key);
        m_view->SetRowCount(static_cast<int>(rows.size()) + 1);
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c)
                m_view->SetCellText(static_cast<int>(r) + 1, static_cast<int>(c) + 1, rows[r][c]);
    }
    // Clears the log first, so the returned messages come from this calculation alone.
    std::vector<CString> Calculate()
    {
        Responder().ClearEvents();
        m_view->OnCommand(CTableView::IDC_COMPUTE);
        return Responder().Messages();
    }
    CString Cell(int r, int c) const { return m_view->GetCellText(r, c); }
    // Angle text can be padded with leading blanks, which are dropped here before an exact
    // comparison.
    CString Trimmed(int r, int c) const { return Cell(r, c).TrimLeft(' '); }
    double Value(int r, int c) const { return atof_c(Cell(r, c)); }
    double Angle(int r, int c) const { return ParseAngleText(Cell(r, c)); }

    CAuxView* m_view = nullptr;
};

} // namespace

TEST_F(SurveyToolsTest, WorkedExamplesOfTheIntersectionsAndResections)
{
    struct Case {
        const char* key;
        std::vector<CString> row;
        double x, y;            // expected P; NAN for none
        const char* message;    // "" for none
    };
    const double none = NAN;
    // In QFJH, A and B are 100 apart along Y with 45° at each end, so P lies 50 along and 50 to
    // the side; exchanging A and B puts it on the other side, at 950. In BCHJH, P lies (60² + 100²
    // - 80²) / 200 = 36 along AB and 48 off it, giving (136, 52) or, with A and B exchanged, (136,
    // 148). Sides of 30 and 40 cannot span 100. The azimuths 225 and 135 meet only when extended
    // backwards.
    const Case cases[] = {
        {"QFJH", {"1000", "1000", "45", "1000", "1100", "45"}, 1050, 1050, ""},
        {"QFJH", {"1000", "1100", "45", "1000", "1000", "45"}, 950, 1050, ""},
        {"QFJH", {"1000", "1000", "100", "1000", "1100", "80"}, none, none, "第1行两角度之和大于等于180度，无法交会\n"},
        {"FWJH", {"1000", "1000", "45", "1000", "1100", "315"}, 1050, 1050, ""},
        {"FWJH", {"1000", "1000", "225", "1000", "1100", "135"}, none, none, "第1行两方位无法交会，交点可能在反向延长线上\n"},
        {"FWJH", {"1000", "1000", "45", "1000", "1100", "45"}, none, none, "第1行两方位无法交会，交点可能在反向延长线上\n"},
        {"BCHJH", {"100", "100", "60", "200", "100", "80"}, 136, 52, ""},
        {"BCHJH", {"200", "100", "80", "100", "100", "60"}, 136, 148, ""},
        {"BCHJH", {"100", "100", "30", "200", "100", "40"}, none, none, "第1行两边长无法相交，可能边长太短\n"},
        {"HFJH", {"1000", "1100", "1100", "1000", "1000", "900", "90", "90"}, 1000, 1000, ""},
        // An angle of 0 passes the danger-circle test and would give no finite point.
        {"HFJH", {"1000", "1100", "1100", "1000", "1000", "900", "0", "30"}, none, none, "第1行已知点或观测角度不合理，无法计算\n"},
        {"BJHFJH", {"100", "100", "60", "200", "100", "80", "90"}, 136, 52, ""},
        {"BJHFJH", {"200", "100", "80", "100", "100", "60", "90"}, 136, 148, ""},
        {"BJHFJH", {"100", "100", "0", "200", "100", "0", "90"}, none, none, "第1行已知点或观测角度不合理，无法计算\n"},
        {"BJHFJH", {"100", "100", "60", "100", "100", "80", "90"}, none, none, "第1行已知点或观测角度不合理，无法计算\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.row[2] << " " << c.row[5]);
        Show(c.key, {c.row, {"1", "2", "3"}});    // an incomplete row after it adds nothing
        const std::vector<CString> messages = Calculate();
        // Results start in the first column after the inputs: six inputs for most of these tools,
        // seven for BJHFJH and eight for HFJH. CString compares the text and not the pointers.
        const int xCol = CString(c.key) == "HFJH" ? 9 : CString(c.key) == "BJHFJH" ? 8 : 7;
        // A NaN never equals itself, so the marker for "no point" has to be tested with isnan.
        if (std::isnan(c.x)) {
            EXPECT_EQ(messages, std::vector<CString>{c.message});
            EXPECT_EQ(Cell(1, xCol), "");
            EXPECT_EQ(g_pDrawView->m_arrControlPoints.GetSize(), 0);
            continue;
        }
        EXPECT_TRUE(messages.empty());
        EXPECT_NEAR(Value(1, xCol), c.x, 1e-4);
        EXPECT_NEAR(Value(1, xCol + 1), c.y, 1e-4);
        EXPECT_EQ(Cell(2, xCol), "");
        const auto& points = g_pDrawView->m_arrControlPoints;
        // HFJH also has a known point C, so the number of points varies and P is looked up from
        // the end. Names carry the row number, and the kind is 1 for a known point and 0 for a
        // computed one.
        ASSERT_GE(points.GetSize(), 3);
        EXPECT_EQ(points[0].m_strName, "A1");
        EXPECT_EQ(points[1].m_strName, "B1");
        EXPECT_EQ(points[points.GetSize() - 1].m_strName, "P1");
        EXPECT_EQ(points[points.GetSize() - 1].m_nKind, 0);
        EXPECT_EQ(points[0].m_nKind, 1);
    }

    // The layers and lines: A→B, A→P, B→P, and the distance intersection on the azimuth's layer.
    Show("BCHJH", {{"100", "100", "60", "200", "100", "80"}});
    ASSERT_TRUE(Calculate().empty());
    const auto lines = DrawnEntities(*g_pDrawView).Lines("方位交会");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->m_ptEnd.x, 200);
    EXPECT_NEAR(lines[1]->m_ptEnd.y, 52, 1e-9);
    EXPECT_EQ(lines[2]->m_ptStart.x, 200);

    // Outside the limit of 1/2000: "超限", no coordinates, nothing drawn, no message.
    Show("BJHFJH", {{"100", "100", "61", "200", "100", "80", "90"}});
    // Sides of 61 and 80 with a right angle between them make AB 100.60, against 100 from the
    // coordinates, a difference of about 1/166.
    EXPECT_TRUE(Calculate().empty());
    EXPECT_EQ(Cell(1, 8), "超限");
    EXPECT_EQ(Cell(1, 9), "");
    EXPECT_EQ(g_pDrawView->m_arrControlPoints.GetSize(), 0);
}

TEST_F(SurveyToolsTest, SideIntersectionReportsEachFaultInRowOrder)
{
    // Rows 1 and 2 describe the same triangle with the angle given at A or at B; the third angle
    // is 180 - 90 - 45 = 45. The others each break one rule: no angle at P, both angles given,
    // neither given, a sum of 190°, and an angle of 0 at P.
    Show("CFJH", {{"1000", "1000", "45", "1000", "1100", "", "90"},
                  {"1000", "1000", "", "1000", "1100", "45", "90"},
                  {"1000", "1000", "45", "1000", "1100", "", ""},
                  {"1000", "1000", "45", "1000", "1100", "45", "90"},
                  {"1000", "1000", "", "1000", "1100", "", "90"},
                  {"1000", "1000", "100", "1000", "1100", "", "90"},
                  {"1000", "1000", "30", "1000", "1100", "", "0"}});
    // The faults arrive as one message with a line for each bad row, and they do not stop the good
    // rows from being calculated.
    EXPECT_EQ(Calculate(), std::vector<CString>{"第3行A、B两点坐标及角P必须输入\n"
                                                "第4行角A与角B不应同时输入\n"
                                                "第5行角A与角B不应同时为空\n"
                                                "第6行度角度输入不合理\n"
                                                "第7行两角度角度输入不合理，无法交会\n"});
    for (int r : {1, 2}) {
        EXPECT_NEAR(Value(r, 8), 1050, 1e-4);
        EXPECT_NEAR(Value(r, 9), 1050, 1e-4);
    }
    EXPECT_EQ(Cell(1, 6), "");    // the derived angle is not written
    // Three lines for each of the two rows that could be calculated.
    EXPECT_EQ(DrawnEntities(*g_pDrawView).Lines("侧方交会").size(), 6u);
}

// P and the known points placed by the test, numbered counter-clockwise around P, and the
// measurements taken from them.
TEST_F(SurveyToolsTest, IntersectionsAndResectionsReturnThePointsPlaced)
{
    std::mt19937 random(159);
    std::uniform_real_distribution<double> coordinate(-20000.0, 20000.0);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    constexpr int kCases = 200;
    // Results are read back from cell text, so enough decimals must be shown for a 1e-6 comparison
    // to mean anything.
    m_view->m_nCoordDecimals = 9;
    struct Placed {
        double A[2], B[2], C[2], P[2];
    };
    // Placed points, typed rows and danger flags share one index: case i is table row i + 1 for
    // each tool.
    std::vector<Placed> placed(kCases);
    std::vector<std::vector<CString>> qfjh, cfjhA, cfjhB, fwjh, bchjh, hfjh, bjhfjh;
    std::vector<bool> nearDangerCircle(kCases);
    for (int i = 0; i < kCases; ++i) {
        Placed& p = placed[i];
        p.P[0] = coordinate(random);
        p.P[1] = coordinate(random);
        // Sight lines from P turning counter-clockwise (azimuths decreasing) from A to B to C.
        const double tA = unit(random) * 2 * kSurveyPi;
        // Angles between 30° and 150° keep P well off the lines AB and BC, where the intersections
        // would be poorly determined.
        const double alpha = (30 + 120 * unit(random)) * kSurveyDeg;
        const double beta = (30 + 120 * unit(random)) * kSurveyDeg;
        const double* targets[] = {p.A, p.B, p.C};
        const double bearings[] = {tA, tA - alpha, tA - alpha - beta};
        for (int k = 0; k < 3; ++k) {
            const double d = 200 + 3000 * unit(random);
            // Lets one loop fill A, B and C in turn. The cast is allowed because the Placed
            // objects themselves are not const.
            double* q = const_cast<double*>(targets[k]);
            q[0] = p.P[0] + d * std::cos(bearings[k]);
            q[1] = p.P[1] + d * std::sin(bearings[k]);
        }
        const double dA = std::hypot(p.P[0] - p.A[0], p.P[1] - p.A[1]);
        const double dB = std::hypot(p.P[0] - p.B[0], p.P[1] - p.B[1]);
        const double azAB = Bearing(p.A[0], p.A[1], p.B[0], p.B[1]);
        const double azAP = Bearing(p.A[0], p.A[1], p.P[0], p.P[1]);
        const double azBA = Bearing(p.B[0], p.B[1], p.A[0], p.A[1]);
        const double azBP = Bearing(p.B[0], p.B[1], p.P[0], p.P[1]);
        // Differences of azimuths need Turn because they can cross north: 10° - 350° = -340°
        // becomes 20°. With A, B and P in this order both angles come out as interior angles below
        // 180°.
        const double atA = Turn(azAB - azAP);    // interior angles of the triangle ABP
        const double atB = Turn(azBP - azBA);
        const double atP = kSurveyPi - atA - atB;
        const double apb = Turn(Bearing(p.P[0], p.P[1], p.A[0], p.A[1]) - Bearing(p.P[0], p.P[1], p.B[0], p.B[1]));
        const double bpc = Turn(Bearing(p.P[0], p.P[1], p.B[0], p.B[1]) - Bearing(p.P[0], p.P[1], p.C[0], p.C[1]));
        const double atBofABC = Turn(Bearing(p.B[0], p.B[1], p.C[0], p.C[1]) - azBA);
        // A, B, C and P lie on one circle when the angle at P between A and C and the angle at B
        // add up to 180°. A resection from three points has no unique answer there, so cases
        // within 20° of that sum are expected to be refused.
        nearDangerCircle[i] = std::fabs(apb + bpc + atBofABC - kSurveyPi) < 20 * kSurveyDeg;
        const CString a0 = Num(p.A[0]), a1 = Num(p.A[1]), b0 = Num(p.B[0]), b1 = Num(p.B[1]);
        qfjh.push_back({a0, a1, Ang(atA), b0, b1, Ang(atB)});
        // CFJH is tried in both its forms, with the angle at A or at B left blank.
        cfjhA.push_back({a0, a1, Ang(atA), b0, b1, "", Ang(atP)});
        cfjhB.push_back({a0, a1, "", b0, b1, Ang(atB), Ang(atP)});
        fwjh.push_back({a0, a1, Ang(azAP), b0, b1, Ang(azBP)});
        bchjh.push_back({a0, a1, Num(dA), b0, b1, Num(dB)});
        hfjh.push_back({a0, a1, b0, b1, Num(p.C[0]), Num(p.C[1]), Ang(apb), Ang(bpc)});
        bjhfjh.push_back({a0, a1, Num(dA), b0, b1, Num(dB), Ang(apb)});
    }
    struct Tool {
        const char* key;
        const std::vector<std::vector<CString>>* rows;
        int xCol;
    };
    const Tool tools[] = {{"QFJH", &qfjh, 7},   {"CFJH", &cfjhA, 8}, {"CFJH", &cfjhB, 8}, {"FWJH", &fwjh, 7},
                          {"BCHJH", &bchjh, 7}, {"HFJH", &hfjh, 9},  {"BJHFJH", &bjhfjh, 8}};
    for (const Tool& tool : tools) {
        SCOPED_TRACE(tool.key);
        Show(tool.key, *tool.rows);
        const std::vector<CString> messages = Calculate();
        CString expectedMessages;
        for (int i = 0; i < kCases; ++i) {
            SCOPED_TRACE(i);
            // Only HFJH depends on that circle; the other tools must solve these same cases. The
            // refusals gather in row order into the single message expected after the loop.
            if (CString(tool.key) == "HFJH" && nearDangerCircle[i]) {
                CString line;
                line.Format("第%d行中四点位于危险圆附近，不进行计算\n", i + 1);
                expectedMessages += line;
                EXPECT_EQ(Cell(i + 1, tool.xCol), "");
                continue;
            }
            EXPECT_NEAR(Value(i + 1, tool.xCol), placed[i].P[0], 1e-6);
            EXPECT_NEAR(Value(i + 1, tool.xCol + 1), placed[i].P[1], 1e-6);
        }
        // With no refused row there is no message at all, which is compared as an empty string.
        EXPECT_EQ(messages.empty() ? CString() : messages[0], expectedMessages);
    }
}

TEST_F(SurveyToolsTest, OpenTraverse)
{
    // Each row's azimuth and distance lead to the next row's point. From (100, 200), 50 at 90°
    // gives (100, 250), and 30 at 180° from there gives (70, 250).
    Show("ZHDX", {{"", "90", "50", "100", "200"}, {"P2", "180", "30", "", ""}, {"", "", "", "", ""}});
    // The end point has only a name, as nothing is measured from it.
    m_view->SetCellText(3, 1, "Q");
    EXPECT_TRUE(Calculate().empty());
    EXPECT_EQ(Cell(2, 4), "100.0000");
    EXPECT_EQ(Cell(2, 5), "250.0000");
    EXPECT_EQ(Cell(3, 4), "70.0000");
    EXPECT_EQ(Cell(3, 5), "250.0000");
    const auto& points = g_pDrawView->m_arrControlPoints;
    ASSERT_EQ(points.GetSize(), 3);
    // A point left without a name takes its row number.
    EXPECT_EQ(points[0].m_strName, "1");
    EXPECT_EQ(points[0].m_nKind, 1);
    EXPECT_EQ(points[1].m_strName, "P2");
    EXPECT_EQ(points[1].m_nKind, 0);
    ASSERT_EQ(DrawnEntities(*g_pDrawView).Polylines("支导线计算").size(), 1u);
    EXPECT_EQ(DrawnEntities(*g_pDrawView).Polylines("支导线计算")[0].size(), 3u);
    EXPECT_EQ(m_view->m_bDrawn, 1);

    struct Case {
        std::vector<std::vector<CString>> rows;
        CString message;
    };
    // Too few rows, a first point without its second coordinate, and a middle row without a
    // distance.
    const Case failures[] = {
        {{{"", "90", "50", "100", "200"}}, "数据太少，无法计算。"},
        {{{"", "90", "50", "100", ""}, {"B"}}, "第一点应为已知点，必须输入坐标。"},
        {{{"", "90", "50", "100", "200"}, {"P2", "0", ""}, {"C"}}, "第2行(P2)方位角与边长必须输入\n"},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.message);
        Show("ZHDX", c.rows);
        EXPECT_EQ(Calculate(), std::vector<CString>{c.message});
        EXPECT_EQ(m_view->m_bDrawn, 0);
        // Picks out the last failure: row 2 was already reached from row 1 and keeps its
        // coordinates, while row 3, which depends on the missing distance, stays blank.
        if (c.rows.size() == 3) {
            EXPECT_EQ(Cell(2, 5), "250.0000");
            EXPECT_EQ(Cell(3, 4), "");
        }
    }
}

TEST_F(SurveyToolsTest, AngleConversionAndIncludedAngles)
{
    // Rows 1 to 3 give the same angle: 30.5 decimal degrees in column 1, or 30.3 in column 2 read
    // as 30°30'. When both are filled, as in row 3, column 1 wins and column 2 is blanked.
    Show("JDZHH", {{"30.5", "", ""}, {"", "30.3", "1"}, {"30.5", "40", ""}, {"-30", "", ""}, {"400", "", ""}});
    ASSERT_TRUE(Calculate().empty());
    for (int r : {1, 2, 3}) {
        SCOPED_TRACE(r);
        EXPECT_EQ(Cell(r, 4), "30.500000");
        EXPECT_EQ(Trimmed(r, 7), "30°30'00.00\"");
        // These columns show the angle in other notations, so they are parsed back and compared as
        // radians.
        for (int c : {5, 6, 8})
            EXPECT_NEAR(ParseAngleText(Cell(r, c)), 30.5 * kSurveyDeg, 1e-12) << c;
        EXPECT_EQ(Cell(r, 9), "0.53232542");
        EXPECT_EQ(Cell(r, 3), "");
    }
    EXPECT_EQ(Cell(1, 2), "");
    EXPECT_EQ(Cell(3, 2), "");
    // A negative angle must keep its sign in each of the result columns.
    for (int c = 4; c <= 9; ++c)
        EXPECT_EQ(Cell(4, c).Left(1), "-") << c;
    // The decimal column keeps 400 as typed, while the degree, minute and second form is reduced
    // by a full turn to 40°.
    EXPECT_EQ(Cell(5, 4), "400.000000");
    EXPECT_EQ(Trimmed(5, 7), "40°00'00.00\"");

    struct Case {
        const char* cx;
        const char* cy;
        double left, right, turn;    // degrees
    };
    // A is (0, 0) and B is (100, 0), so the direction from B back to A is 180°. For C at (100,
    // 100) the direction from B is 90°: the left angle is 90 - 180, taken as 270, the right angle
    // is 90, and the turn from the direction of AB is +90.
    const Case cases[] = {
        {"100", "100", 270, 90, 90},
        {"100", "-100", 90, 270, -90},
        {"200", "0", 180, 180, 0},
        {"50", "0", 0, 0, -180},    // straight back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cy);
        Show("JJZHJ", {{"0", "0", "100", "0", c.cx, c.cy}});
        ASSERT_TRUE(Calculate().empty());
        EXPECT_NEAR(Angle(1, 7), c.left * kSurveyDeg, 1e-9);
        // Both sides go through Turn, so that 0 and a full turn count as the same right angle.
        EXPECT_NEAR(Turn(Angle(1, 8)), Turn(c.right * kSurveyDeg), 1e-9);
        EXPECT_NEAR(Angle(1, 9), c.turn * kSurveyDeg, 1e-9);
        EXPECT_EQ(g_pDrawView->m_arrControlPoints[2].m_strName, "C1");
        EXPECT_EQ(DrawnEntities(*g_pDrawView).Lines("夹角转角计算").size(), 2u);
    }
}

TEST_F(SurveyToolsTest, TrigonometricLevelling)
{
    struct Case {
        int type;
        double k;
        std::vector<CString> row;
        const char* distance;    // "" when the layout has no such column
        const char* height;
    };
    // In the first case the sight is level, so the height difference is 1.5 - 2 = -0.5. In the
    // second the heights cancel and only the term 0.86 · 1000² / 12742029.4 = 0.0675 remains; k =
    // 1 removes it. At 60° the stadia distance is 100 · 0.25 = 25, and the height 25 · 1.73205 =
    // 43.3013.
    const Case cases[] = {
        {0, 1.0, {"A", "B", "0", "100", "1.5", "2"}, "100.0000", "-0.5000"},
        // The curvature and refraction term (1 - k) D² / 12742029.4.
        {1, 0.14, {"A", "B", "0", "1000", "1.5", "1.5"}, "", "0.0675"},
        {1, 1.0, {"A", "B", "0", "1000", "1.5", "1.5"}, "", "0.0000"},
        // Stadia at 60°: D = L cos² α, h = D tan α.
        {2, 1.0, {"A", "B", "60", "100", "1.5", "1.5"}, "25.0000", "43.3013"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The settings go in before Show selects the tool, so that the columns read below belong
        // to this distance type. Type 1 has no distance column, which moves the height from column
        // 8 to column 7.
        m_view->m_set.nDistanceType = c.type;
        m_view->m_set.dRefraction = c.k;
        Show("SJGCH", {c.row});
        ASSERT_TRUE(Calculate().empty());
        if (c.type == 1) {
            EXPECT_EQ(m_view->GetColCount(), 7);
            EXPECT_EQ(Cell(1, 7), c.height);
        } else {
            EXPECT_EQ(Cell(1, 7), c.distance);
            EXPECT_EQ(Cell(1, 8), c.height);
        }
    }
}

TEST_F(SurveyToolsTest, AreaOfPolygons)
{
    // Either direction round the square must give the same positive area.
    for (const bool reversed : {false, true}) {
        std::vector<std::vector<CString>> square = {{"", "0", "0"}, {"", "100", "0"}, {"", "100", "100"}, {"", "0", "100"}};
        if (reversed)
            std::reverse(square.begin(), square.end());
        Show("MJJSH", square);
        ASSERT_TRUE(Calculate().empty());
        EXPECT_EQ(m_view->m_strNotes[0], "面积");
        // One square metre is 0.0015 亩, so 10000 square metres make 15.
        EXPECT_EQ(m_view->m_strNotes[1], "10000.000平方米，15.000亩");
        const auto texts = DrawnEntities(*g_pDrawView).Texts("面积");
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0]->m_strText, "面积:10000㎡");
        EXPECT_NEAR(texts[0]->m_pt.x, 50, 1e-9);
        EXPECT_NEAR(texts[0]->m_pt.y, 50, 1e-9);
        EXPECT_EQ(DrawnEntities(*g_pDrawView).Marks("面积")[3]->m_strText1, "4");
        // Four corners and the first one again, which closes the outline.
        EXPECT_EQ(DrawnEntities(*g_pDrawView).Polylines("面积计算")[0].size(), 5u);
    }
    // At survey coordinates the third decimal holds: 134.532119 m² (exact rational sum).
    Show("MJJSH", {{"A", "4237375.475", "520778.769"}, {"B", "4237355.2", "520767.916"},
                   {"C", "4237378.613", "520767.178"}});
    ASSERT_TRUE(Calculate().empty());
    // A product such as 4237375 · 520778 is about 2.2e12, where neighbouring doubles are about
    // 0.0005 apart, so summing raw coordinate products would put the third decimal at risk.
    EXPECT_EQ(m_view->m_strNotes[1], "134.532平方米，0.202亩");
    Show("MJJSH", {{"", "3", "4"}});
    ASSERT_TRUE(Calculate().empty());
    EXPECT_EQ(m_view->m_strNotes[1], "0.000平方米，0.000亩");

    Show("MJJSH", {{"", "0", "0"}, {"", "100", "0"}, {"", "100", ""}, {"", "0", "100"}, {"", "5", "5"}});
    // Row 3 lacks a coordinate. The two points before it are already marked, but no area is noted
    // and the drawing does not count as done.
    EXPECT_EQ(Calculate(), std::vector<CString>{"数据输入不完整"});
    EXPECT_EQ(DrawnEntities(*g_pDrawView).Marks("面积").size(), 2u);
    EXPECT_EQ(m_view->m_nNoteLines, 1);
    EXPECT_EQ(m_view->m_strNotes[1], "");
    EXPECT_EQ(m_view->m_bDrawn, 0);

    // Star-shaped polygons about a kernel point: the sum of the triangles about it.
    std::mt19937 random(1590);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < 100; ++i) {
        // Between 3 and 50 corners.
        const int n = 3 + static_cast<int>(unit(random) * 48);
        const double cx = 1000 * unit(random), cy = 1000 * unit(random);
        std::vector<double> angles(n);
        for (double& a : angles)
            a = unit(random) * 2 * kSurveyPi;
        // Taking the corners in order of angle makes the outline go round the centre once.
        std::sort(angles.begin(), angles.end());
        std::vector<std::vector<CString>> rows;
        std::vector<double> xs, ys;
        for (double a : angles) {
            const double r = 10 + 500 * unit(random);
            xs.push_back(cx + r * std::cos(a));
            ys.push_back(cy + r * std::sin(a));
            rows.push_back({"", Num(xs.back()), Num(ys.back())});
        }
        double expected = 0.0;
        for (int k = 0; k < n; ++k) {
            const int m = (k + 1) % n;
            // Each triangle (kernel, k, k + 1), half the cross product of its two sides.
            expected += 0.5 * ((xs[k] - cx) * (ys[m] - cy) - (xs[m] - cx) * (ys[k] - cy));
        }
        // The signed triangles add up to the polygon's signed area wherever the centre lies; only
        // its size is compared.
        expected = std::fabs(expected);
        m_view->m_nCoordDecimals = 4;
        Show("MJJSH", rows);
        ASSERT_TRUE(Calculate().empty());
        // The note begins with the area in square metres, and the number is read up to the unit
        // that follows it.
        const double shown = atof_c(m_view->m_strNotes[1]);
        // The note has three decimals, so rounding alone can cost 0.0005; the relative bound takes
        // over only for areas above 500000.
        EXPECT_NEAR(shown, expected, std::max(1e-9 * expected, 0.0005)) << i;
    }
}
