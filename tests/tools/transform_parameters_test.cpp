// The four and seven transformation parameters solved from common points made in the test by
// transformations with known parameters.

#include "../app/started_program_fixture.h"

#include "app/process_objects.h"
#include "geometry/angle_text.h"
#include "platform/c_locale.h"
#include "scripted_interaction.h"
#include "tools/ui/aux_view.h"

#include <cmath>
#include <vector>

namespace {

// Builds point pairs from known transformations, stores them in the view as comma-separated text
// and checks that the solvers return the parameters used. The text passes through the same parsing
// as typed points, so refusals are tested along with the mathematics. A solver returns 1 and fills
// the caller's array, or returns 0 with one message and leaves the array alone. The view's point
// arrays persist between steps, so they are emptied before a new set is built. The constant is the
// number of arc-seconds in a radian, the unit in which angles are compared.
constexpr double kParamRho = 206264.806247096;

struct PlanePoint {
    double x, y;
};

class TransformParametersTest : public StartedProgramTest {
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(Start());
        m_view = g_pAuxView;
        ASSERT_NE(m_view, nullptr);
    }

    // Writes fixed decimals because the parser refuses an exponent such as "1e3". Ten decimals
    // move a value by at most 5e-11, well below the tolerances used here. A single value comes out
    // without a comma, so the function also serves for one cell.
    static CString Joined(std::initializer_list<double> values)
    {
        CString text;
        for (const double v : values) {
            CString field;
            field.Format("%.10f", v);
            text += (text.IsEmpty() ? "" : ",") + field;
        }
        return text;
    }

    CAuxView* m_view = nullptr;
};

} // namespace

TEST_F(TransformParametersTest, FourParametersGiveBackTheSimilarityTheyWereMadeBy)
{
    struct Case {
        double x0, y0, dms, k;
        std::vector<PlanePoint> before;
    };
    const std::vector<PlanePoint> spread = {
        {3381234.5, 512345.25}, {3382100.0, 511000.0}, {3379800.75, 513900.5}, {3380500.0, 512000.0}};
    // The second case has as many equations as unknowns, two per point for four parameters; the
    // others have points to spare.
    const Case cases[] = {
        {1234.567, -765.4321, -1.23456, 1.000023, spread},
        {-55.5, 88.25, 0.0012345, 0.99998, {spread[0], spread[1]}},   // two points: met exactly
        {10.0, -20.0, 0.0, 1.0, spread},                              // a pure shift
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dms);
        const double t = DmsToRadian(c.dms);
        std::vector<PlanePoint> after;
        m_view->m_arrFourParamPoints.RemoveAll();
        for (const PlanePoint& p : c.before) {
            // The model solved for: rotate by t, scale by k, then shift.
            after.push_back({c.x0 + c.k * (p.x * std::cos(t) - p.y * std::sin(t)),
                             c.y0 + c.k * (p.x * std::sin(t) + p.y * std::cos(t))});
            m_view->m_arrFourParamPoints.Add(Joined({p.x, p.y, after.back().x, after.back().y}));
        }
        double out[4] = {};
        ASSERT_EQ(m_view->SolveFourParameters(out), 1);
        // Looser than the fit itself because the origin lies millions of units from the points: an
        // angle error of 1e-12 radian already moves the shift by about 3e-6.
        EXPECT_NEAR(out[0], c.x0, 1e-8 * 1e3);
        EXPECT_NEAR(out[1], c.y0, 1e-8 * 1e3);
        // The angle comes back in the same notation as dms, so it is converted before the
        // comparison.
        EXPECT_NEAR(DmsToRadian(out[2]) * kParamRho, t * kParamRho, 1e-5);
        // The sign is checked separately; for the pure shift, rounding must not leave a tiny
        // negative angle.
        EXPECT_EQ(out[2] < 0, c.dms < 0);
        EXPECT_NEAR(out[3], c.k, 1e-12);

        // The tool applies what was solved: the points land on their "after" coordinates.
        for (int i = 0; i < 4; ++i)
            m_view->m_set.dFourParams[i] = out[i];
        m_view->SelectTool("ZBZHH4CSH");
        // Six decimals round a result by at most 5e-7, which fits the 2e-6 allowed below.
        m_view->m_nCoordDecimals = 6;
        // Row 0 is the heading, so the points start at row 1. Columns 2 and 3 take the input, 4
        // and 5 receive the results.
        m_view->SetRowCount(static_cast<int>(c.before.size()) + 1);
        for (size_t i = 0; i < c.before.size(); ++i) {
            m_view->SetCellText(static_cast<int>(i) + 1, 2, Joined({c.before[i].x}));
            m_view->SetCellText(static_cast<int>(i) + 1, 3, Joined({c.before[i].y}));
        }
        m_view->OnCommand(CTableView::IDC_COMPUTE);
        for (size_t i = 0; i < c.before.size(); ++i) {
            EXPECT_NEAR(atof_c(m_view->GetCellText(static_cast<int>(i) + 1, 4)), after[i].x, 2e-6);
            EXPECT_NEAR(atof_c(m_view->GetCellText(static_cast<int>(i) + 1, 5)), after[i].y, 2e-6);
        }
        m_view->SelectTool("");
    }
}

TEST_F(TransformParametersTest, FourParametersRefusedLeaveTheirOutputAlone)
{
    struct Case {
        std::vector<CString> points;
        const char* message;
    };
    // The third case differs only in blanks: "100 , 200" must read as the same position as
    // "100,200". With all points in one place there is no distance from which to find rotation and
    // scale. Row numbers in the messages count from 1.
    const Case cases[] = {
        {{}, "“项目设置”中四参数公共点坐标尚未设置。"},
        {{"1,2,3,4"}, "“项目设置”中四参数公共点至少两个。"},
        {{"100,200,5,6", "100,200,7,8", "100 , 200,9,9"}, "公共点转换前的坐标全部相同，无法解算四参数。"},
        // A field is read whole or refuses its point, never from the digits before a bad character.
        {{"1,2,3,4", "5,6,7x,8"}, "“项目设置”中四参数公共点第2行处发现错误：\n  “7x”不是有效的数值；"},
        {{"1e3,2,3,4", "5,6,7,8"}, "“项目设置”中四参数公共点第1行处发现错误：\n  “1e3”不是有效的数值；"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        m_view->m_arrFourParamPoints.RemoveAll();
        for (const CString& p : c.points)
            m_view->m_arrFourParamPoints.Add(p);
        // Marker values, so that any write to the output before the refusal shows.
        double out[4] = {7, 7, 7, 7};
        Responder().ClearEvents();
        EXPECT_EQ(m_view->SolveFourParameters(out), 0);
        EXPECT_EQ(Responder().Messages(), std::vector<CString>{c.message});
        for (const double v : out)
            EXPECT_EQ(v, 7);
    }
}

TEST_F(TransformParametersTest, SevenParametersFromOneTwoAndManyPoints)
{
    const double points[][3] = {{-2148744.123, 4426641.456, 4044655.789},
                                {-2150000.0, 4425000.0, 4046000.0},
                                {-2146000.5, 4428000.25, 4043000.0},
                                {-2149500.0, 4427500.0, 4045500.0}};
    // The linear model itself: the parameters come back to rounding.
    const double p[7] = {-15.5, 120.25, 33.125, 4.5, 0.7, -0.4, 1.3};
    const double m = p[3] * 1e-6, ex = p[4] / kParamRho, ey = p[5] / kParamRho, ez = p[6] / kParamRho;
    m_view->m_arrSevenParamPoints.RemoveAll();
    for (const auto& q : points) {
        const double X = q[0], Y = q[1], Z = q[2];
        m_view->m_arrSevenParamPoints.Add(Joined({X, Y, Z, X + p[0] + m * X + ez * Y - ey * Z,
                                                  Y + p[1] + m * Y - ez * X + ex * Z,
                                                  Z + p[2] + m * Z + ey * X - ex * Y}));
    }
    double out[7] = {};
    ASSERT_EQ(m_view->SolveSevenParameters(out), 1);
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(out[i], p[i], 1e-9 * std::fabs(p[i]) + 1e-6) << i;

    // An exact rotation of 5″ about Z: the linearisation differs from it by the square of the
    // angle, 3e-10 of the coordinates, which the shifts and the scale take up.
    const double rz = 5.0 / kParamRho;
    m_view->m_arrSevenParamPoints.RemoveAll();
    for (const auto& q : points)
        m_view->m_arrSevenParamPoints.Add(Joined({q[0], q[1], q[2], std::cos(rz) * q[0] + std::sin(rz) * q[1],
                                                  -std::sin(rz) * q[0] + std::cos(rz) * q[1], q[2]}));
    ASSERT_EQ(m_view->SolveSevenParameters(out), 1);
    EXPECT_NEAR(out[6], 5.0, 1e-4);
    EXPECT_NEAR(out[4], 0.0, 1e-4);
    EXPECT_NEAR(out[5], 0.0, 1e-4);
    EXPECT_NEAR(out[3], 0.0, 1e-3);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(out[i], 0.0, 5e-3) << i;

    // One point: its differences and nothing else.
    m_view->m_arrSevenParamPoints.RemoveAll();
    m_view->m_arrSevenParamPoints.Add("10,20,30,11.5,18,30.25");
    ASSERT_EQ(m_view->SolveSevenParameters(out), 1);
    // 11.5 - 10, 18 - 20 and 30.25 - 30 are exact in binary, so the comparison needs no tolerance.
    // The array still holds the rotation of about 5 from the last solution, so the zeros must be
    // written, not just left.
    const double shift[7] = {1.5, -2, 0.25, 0, 0, 0, 0};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(out[i], shift[i]) << i;

    // Two points leave the normal matrix singular (small integers keep it exactly so): the
    // matrix's message, and nothing is taken for a result.
    m_view->m_arrSevenParamPoints.Add("1,2,3,2,3,4");
    double untouched[7] = {9, 9, 9, 9, 9, 9, 9};
    Responder().ClearEvents();
    EXPECT_EQ(m_view->SolveSevenParameters(untouched), 0);
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"矩阵不能求逆!"});
    for (const double v : untouched)
        EXPECT_EQ(v, 9);

    m_view->m_arrSevenParamPoints.RemoveAll();
    Responder().ClearEvents();
    EXPECT_EQ(m_view->SolveSevenParameters(untouched), 0);
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"“项目设置”中七参数公共点坐标尚未设置。"});

    m_view->m_arrSevenParamPoints.Add("10,20,30,11.5,18,30.25");
    // The third field ends in the letter O, not a zero. Two points could not be solved anyway, but
    // the message is about the field, so the texts are checked before any solving.
    m_view->m_arrSevenParamPoints.Add("10,20,3O,11.5,18,30.25");
    Responder().ClearEvents();
    EXPECT_EQ(m_view->SolveSevenParameters(untouched), 0);
    EXPECT_EQ(Responder().Messages(),
              std::vector<CString>{"“项目设置”中七参数公共点第2行处发现错误：\n  “3O”不是有效的数值；"});
    // The same array went through all three refusals, so one check covers the last two.
    for (const double v : untouched)
        EXPECT_EQ(v, 9);
}
