// The curves of two circles between JDA and JDB: compound, oval, C and S curves, one radius typed
// and the other solved so that both curves take the line JDA-JDB as their tangent. Checked
// against the closed form of two plain arcs and a curvature integration
// (tests/support/curve_reference.h).

#include "curve_reference.h"
#include "stake_cells.h"

#include "app/process_objects.h"
#include "geometry/angle_text.h"
#include "geometry/clothoid.h"
#include "geometry/plane_geometry.h"
#include "graphics/draw_view.h"
#include "setout/two_circle_curve.h"
#include "setout/ui/dlfy_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

using curve_reference::Rad;

// Each test describes a curve as sparse index/text pairs, which MakeRow turns into one input row.
// Solve hands that row straight to SolveTwoCircleCurve and returns the geometry, while Compute
// puts it into the view and runs the whole calculation, returning the error text. After Compute
// the title, notes, table and main points are read from m_view, so they belong to the latest call.
// The drawing is reached through the global g_pDrawView, which therefore has to be set before a
// calculation.
class TwoCircleCurve : public ::testing::Test {
protected:
    // The values index m_str of a CSxQx row, so their order must stay that of the row's fields:
    // Distance is 2, Radius1 is 6, StartAzimuth is 15. A name put in the middle would shift every
    // later field.
    enum Field { Method, JdaStation, Distance, AngleA, AngleB, Spiral1, Radius1, Spiral2, Spiral3, Radius2,
                 Spiral4, Station, Backsight, JdaX, JdaY, StartAzimuth };
    using Fields = std::initializer_list<std::pair<int, const char*>>;

    void SetUp() override
    {
        g_pDrawView = &m_drawing;
        // Stations are read back from the table's cells to find the reference point, so they are
        // shown finely enough for their rounding to vanish beside the 1e-4 tolerance on
        // coordinates.
        m_view.m_nStationDecimals = 9;
        m_view.m_dStakeInterval = 10.0;
    }
    // The global points at a member of the fixture, so it is cleared before that member is
    // destroyed.
    void TearDown() override { g_pDrawView = nullptr; }

    // Staked by tangent offsets unless told, which ask nothing of the station and coordinates.
    static CDlFyView::CSxQx MakeRow(Fields fields)
    {
        CDlFyView::CSxQx row;
        // Set before the loop, so a Method pair in the fields replaces it. Fields not named keep
        // what the row's constructor gave them.
        row.m_str[Method] = "切线支距法";
        for (const auto& [field, text] : fields)
            row.m_str[field] = text;
        return row;
    }

    static CTwoCircleCurve Solve(Fields fields)
    {
        CTwoCircleCurve curve;
        CClothoid spiral;
        // EXPECT, not ASSERT, because the fatal form cannot be used in a function that returns a
        // value. On a refusal the caller still gets a curve and its own checks go on.
        EXPECT_EQ(SolveTwoCircleCurve(MakeRow(fields), spiral, &curve), "");
        return curve;
    }

    CString Compute(Fields fields)
    {
        // Calculate is told to take row 0, so rows left by an earlier call in the same test must
        // go first.
        m_view.m_arSxQx.RemoveAll();
        m_view.m_arSxQx.Add(MakeRow(fields));
        m_view.Calculate("SXQX", 0);
        return m_view.m_strErrorText;
    }

    CDrawView m_drawing;
    CDlFyView m_view;
};

TEST_F(TwoCircleCurve, TwoArcsMeetOnTheLineBetweenTheJds)
{
    const Fields fields = {{Method, "切线支距法"}, {JdaStation, "1000"}, {Distance, "200"}, {AngleA, "30"},
                           {AngleB, "20"},       {Radius1, "500"}};
    const CTwoCircleCurve curve = Solve(fields);
    // Without spirals both tangents of an arc are R tan(angle/2): T1 = T2 = 500 tan 15 = 133.975.
    const double t1 = 500.0 * std::tan(Rad(15.0));
    // T2 and T3 together fill the line JDA-JDB, so T3 = 200 - 133.975 = 66.025, and R2 = 66.025 /
    // tan 10 = 374.449.
    const double t3 = 200.0 - t1;
    const double r2 = t3 / std::tan(Rad(10.0));
    const double la = 500.0 * Rad(30.0);
    const double lb = r2 * Rad(20.0);
    EXPECT_STREQ(curve.name, "复曲线");
    EXPECT_NEAR(curve.tangent1, t1, 1e-9);
    EXPECT_NEAR(curve.tangent2, t1, 1e-9);
    EXPECT_NEAR(curve.tangent3, t3, 1e-9);
    EXPECT_NEAR(curve.tangent4, t3, 1e-9);
    EXPECT_NEAR(curve.radius2, r2, 1e-8);
    const CArray<CDlFyView::CElement>& chain = curve.chain;
    // The chain has nine entries even with no spirals, so the fixed indices hold: 0 is ZH, 4 the
    // end of arc 1, 8 the end of the curve. The fatal check keeps the lines below from indexing
    // past a shorter chain.
    ASSERT_EQ(chain.GetSize(), 9);
    const double zh = 1000.0 - t1;
    EXPECT_NEAR(chain[0].m_dStation, zh, 1e-9);
    // With no coordinates typed, JDA is the origin and the incoming tangent runs along +X, which
    // puts ZH at x = -T1.
    EXPECT_NEAR(chain[0].m_dX, -t1, 1e-9);
    EXPECT_NEAR(chain[4].m_dStation, zh + la, 1e-9);
    EXPECT_NEAR(chain[8].m_dStation, zh + la + lb, 1e-8);
    // The common tangent point lies on both arcs: HH from JDA and the end of arc 1 agree.
    EXPECT_NEAR(chain[3].m_dX, chain[4].m_dX, 1e-6);
    EXPECT_NEAR(chain[3].m_dY, chain[4].m_dY, 1e-6);
    EXPECT_NEAR(curve.jdbX, 200.0 * std::cos(Rad(30.0)), 1e-9);
    EXPECT_NEAR(curve.jdbY, 100.0, 1e-9);

    ASSERT_EQ(Compute(fields), "");
    EXPECT_EQ(m_view.m_strTitle, "复曲线切线支距法放样");
    CString line1;
    CString line2;
    // The notes are compared as whole strings, so the blanks count: one before R1, two between the
    // other items.
    line1.Format("L1 = %.4f  L2 = %.4f R1 = %.4f  R2 = %.4f", la, lb, 500.0, r2);
    line2.Format("T1 = %.4f  T2 = %.4f  T3 = %.4f  T4 = %.4f", t1, t1, t3, t3);
    EXPECT_EQ(m_view.m_strNotes[1], line1);
    EXPECT_EQ(m_view.m_strNotes[2], line2);

    // The solved R2 typed gives R1 back.
    CString typed;
    // Ten decimals keep the rounding of the typed radius far below the 1e-6 allowed for R1.
    typed.Format("%.10f", r2);
    const CTwoCircleCurve back = Solve({{Distance, "200"}, {AngleA, "30"}, {AngleB, "20"}, {Radius2, typed}});
    EXPECT_NEAR(back.radius1, 500.0, 1e-6);
}

TEST_F(TwoCircleCurve, TheInnerSpiralsAndTurnsNameTheCurve)
{
    // With equal signs one inner spiral, on either side, makes an oval and two make a C curve.
    // With opposite signs an inner spiral makes an S curve, and none at all leaves the plain
    // compound name.
    const struct {
        const char* angleB;
        const char* spiral2;
        const char* spiral3;
        const char* name;
    } cases[] = {
        {"-20", "", "", "复曲线"},     {"25", "50", "", "卵形线"},  {"25", "", "50", "卵形线"},
        {"25", "40", "40", "C形曲线"}, {"-25", "40", "", "S形曲线"}, {"-25", "40", "40", "S形曲线"},
    };
    for (const auto& c : cases) {
        const Fields fields = {{Method, "切线支距法"}, {Distance, "250"}, {AngleA, "30"}, {AngleB, c.angleB},
                               {Spiral1, "60"},       {Radius1, "400"},  {Spiral2, c.spiral2},
                               {Spiral3, c.spiral3},  {Spiral4, "60"}};
        EXPECT_STREQ(Solve(fields).name, c.name) << c.angleB << " " << c.spiral2 << " " << c.spiral3;
        ASSERT_EQ(Compute(fields), "") << c.name;
        EXPECT_EQ(m_view.m_strTitle, CString(c.name) + "切线支距法放样");
    }
}

// The curve integrated from ZH by its curvature: curve A to HH, then curve B (turning the other
// way for an S curve).
std::vector<curve_reference::Piece> Pieces(const CTwoCircleCurve& c, bool oval)
{
    // Curvature is counted positive towards curve A's turn, so k1 is positive whatever the sign of
    // angleA, and k2 is negative only when the turns differ: 30 and -25 give -1/R2.
    const double k1 = 1.0 / c.radius1;
    const double sign = (c.angleA > 0.0) == (c.angleB > 0.0) ? 1.0 : -1.0;
    const double k2 = sign / c.radius2;
    // An oval's spiral runs from k1 straight to k2; otherwise curvature falls to 0 at HH and rises
    // again in spiral3. The oval case expects its length in spiral2: spiral3 is always begun from
    // zero curvature, which would not fit an oval typed there.
    const double kA2 = oval ? k2 : 0.0;
    return {{c.spiral1, 0.0, k1}, {c.arcA, k1, k1},  {c.spiral2, k1, kA2},
            {c.spiral3, 0.0, k2}, {c.arcB, k2, k2}, {c.spiral4, k2, 0.0}};
}

TEST_F(TwoCircleCurve, OvalAndSCurvesFollowTheirCurvature)
{
    using namespace curve_reference;
    // Coordinates are compared to 1e-4 after being read from cell text, so they need more decimals
    // than that.
    m_view.m_nCoordDecimals = 6;
    const struct {
        const char* angleB;
        const char* spiral2;
        const char* spiral3;
        bool oval;
    } cases[] = {{"25", "50", "", true}, {"-25", "40", "40", false}};
    for (const auto& c : cases) {
        const Fields fields = {{Method, "极坐标法"}, {Distance, "250"},    {AngleA, "30"},      {AngleB, c.angleB},
                               {Spiral1, "60"},     {Radius1, "400"},      {Spiral2, c.spiral2}, {Spiral3, c.spiral3},
                               {Spiral4, "60"},     {JdaX, "1000"},        {JdaY, "2000"},       {StartAzimuth, "10"},
                               {Station, "JDA"},    {Backsight, "ZH"}};
        const CTwoCircleCurve curve = Solve(fields);
        // The solver searches for R2 until T2 + T3 meets the typed distance, so the sum is only as
        // close as its limit. The tolerance follows g_dSpiralLimit but never exceeds 0.01.
        EXPECT_LE(std::fabs(curve.tangent2 + curve.tangent3 - 250.0), 10.0 * std::min(0.001, g_dSpiralLimit));
        const std::vector<Piece> pieces = Pieces(curve, c.oval);
        const CDlFyView::CElement& zh = curve.chain[0];
        const double a0 = Rad(10.0);
        // The integrated curve is moved to the solver's ZH, so a wrong T1 or ZH shows up as a miss
        // at HH and at the end.
        const auto placed = [&](const Pose& pose) { return PlaceAt(pose, zh.m_dX, zh.m_dY, a0, 1.0); };
        // HH on the line JDA-JDB, T2 from JDA, heading along it.
        const double line = a0 + Rad(30.0);
        // The first three pieces are all of curve A: outer spiral, arc and inner spiral.
        const Pose hh = placed(RunCurve({pieces[0], pieces[1], pieces[2]}));
        EXPECT_NEAR(hh.x, 1000.0 + curve.tangent2 * std::cos(line), 1e-4) << c.angleB;
        EXPECT_NEAR(hh.y, 2000.0 + curve.tangent2 * std::sin(line), 1e-4) << c.angleB;
        EXPECT_NEAR(hh.heading, line, 1e-6);
        const Pose end = placed(RunCurve(pieces));
        // The sign of angle B is kept, so the exit azimuth is 40 + 25 = 65 degrees for the oval
        // and 40 - 25 = 15 for the S curve.
        const double exit = line + ParseAngleText(c.angleB);
        EXPECT_NEAR(end.x, curve.jdbX + curve.tangent4 * std::cos(exit), 1e-4) << c.angleB;
        EXPECT_NEAR(end.y, curve.jdbY + curve.tangent4 * std::sin(exit), 1e-4) << c.angleB;
        EXPECT_NEAR(end.heading, exit, 1e-6);

        ASSERT_EQ(Compute(fields), "") << c.angleB;
        const int rows = m_view.GetRowCount();
        // Stops a short or empty table from passing the loop below with little or nothing
        // compared.
        ASSERT_GT(rows, 20);
        for (int r = 1; r <= rows; ++r) {
            // PoseAt wants the length along the curve from ZH, hence ZH's station is taken off the
            // one shown in column 2. Columns 3 and 4 hold X and Y.
            const Pose at = placed(PoseAt(pieces, StationOf(m_view.GetCellText(r, 2)) - zh.m_dStation));
            EXPECT_NEAR(Number(m_view.GetCellText(r, 3)), at.x, 1e-4) << c.angleB << " row " << r;
            EXPECT_NEAR(Number(m_view.GetCellText(r, 4)), at.y, 1e-4) << c.angleB << " row " << r;
        }
    }
}

TEST_F(TwoCircleCurve, RefusalsAreShownInPlaceOfTheTable)
{
    // Missing entries are gathered into one text, as the empty row shows, but a value out of range
    // ends the check: angles of 180 and 0 report only A. In the search cases 267.949 = 2 * 500 tan
    // 15, the distance at which plain arcs of 30 degrees have equal radii, which leaves an oval
    // spiral no change of curvature to cover.
    const struct {
        Fields fields;
        const char* text;
    } cases[] = {
        {{}, "必须两交点的距离。\r\n必须输入交点A转角\r\n必须输入交点B转角\r\n圆曲线半径R1与R2必须且只能输入一个\r\n"},
        {{{Distance, "200"}, {AngleA, "30"}, {AngleB, "20"}, {Radius1, "500"}, {Radius2, "400"}},
         "圆曲线半径R1与R2必须且只能输入一个\r\n"},
        {{{Distance, "200"}, {AngleA, "180"}, {AngleB, "0"}, {Radius1, "500"}}, "交点A转角应大于0而小于180度"},
        {{{Distance, "200"}, {AngleA, "0"}, {AngleB, "20"}, {Radius1, "500"}}, "交点A转角应大于0而小于180度"},
        {{{Distance, "200"}, {AngleA, "30"}, {AngleB, "180"}, {Radius1, "500"}}, "交点B转角应大于0而小于180度"},
        {{{Distance, "200"}, {AngleA, "30"}, {AngleB, "20"}, {Radius1, "0"}}, "第一圆曲线半径 R1应大于0"},
        {{{Distance, "200"}, {AngleA, "30"}, {AngleB, "20"}, {Radius2, "-5"}}, "S型曲线第1行处发现错误：\n  “-5”不是有效的数值；\n"},
        // An oval spiral too long for the radii it joins: the search keeps landing beside R1.
        {{{Distance, "267.949"}, {AngleA, "30"}, {AngleB, "30"}, {Radius1, "500"}, {Spiral2, "60"}},
         "反算半径R2失败，可能由于R1与R2半径相差太近，使得中间卵形线无法设置。"},
        {{{Distance, "267.949"}, {AngleA, "30"}, {AngleB, "30"}, {Radius2, "500"}, {Spiral3, "60"}},
         "反算半径R1失败，可能由于R1与R2半径相差太近，使得中间卵形线无法设置。"},
        {{{Method, "极坐标法"}, {Distance, "200"}, {AngleA, "30"}, {AngleB, "20"}, {Radius1, "500"}, {Station, "HH"},
          {Backsight, "JDB"}, {JdaX, "0"}, {JdaY, "0"}, {StartAzimuth, "0"}},
         "测站点坐标输入不正确。如果测站点是交点或曲线主点，可以进行选择，否则请直接输入测站点坐标，X、Y中间以半角分号分隔。"},
    };
    for (const auto& c : cases) {
        const CString shown = Compute(c.fields);
        EXPECT_EQ(shown, CString(c.text));
        EXPECT_EQ(m_view.m_nNoteLines, 0) << shown;
    }
}

TEST_F(TwoCircleCurve, APolarRowIsOrientedFromAMainPoint)
{
    // The row is accepted without JDA's coordinates because both the station and the backsight are
    // main points or JDs.
    ASSERT_EQ(Compute({{Method, "极坐标法"}, {Distance, "250"}, {AngleA, "30"}, {AngleB, "-25"}, {Spiral1, "60"},
                       {Radius1, "400"}, {Spiral2, "40"}, {Spiral3, "40"}, {Spiral4, "60"}, {Station, "HH或GQ"},
                       {Backsight, "JDB"}}),
              "");
    const CDlFyView::CElement& hh = m_view.m_arElements[4];
    EXPECT_EQ(m_view.m_strRefText, "HH或GQ->JDB");
    EXPECT_EQ(m_view.m_dStationX, hh.m_dX);
    EXPECT_EQ(m_view.m_dStationY, hh.m_dY);
    // HH lies on the line JDA-JDB, so the sight to JDB has that line's azimuth, angle A itself
    // when the start azimuth is 0.
    EXPECT_NEAR(m_view.m_dRefAzimuth, Rad(30.0), 1e-9);
    EXPECT_EQ(m_view.m_bCoordinates, 0);

    // Typed coordinates stand for themselves; a lone number is no point.
    ASSERT_EQ(Compute({{Method, "极坐标法"}, {Distance, "250"}, {AngleA, "30"}, {AngleB, "-25"}, {Radius1, "400"},
                       {Spiral2, "40"}, {Station, "100;200"}, {Backsight, "JDB"}, {JdaX, "0"}, {JdaY, "0"}, {StartAzimuth, "0"}}),
              "");
    // The same view showed a main-point reference just before, so an empty text also proves that
    // the old one was dropped.
    EXPECT_EQ(m_view.m_strRefText, "");
    EXPECT_EQ(m_view.m_dStationX, 100.0);
    EXPECT_EQ(m_view.m_dStationY, 200.0);
    // A typed "0" counts as a coordinate, unlike the blank fields of the first row.
    EXPECT_EQ(m_view.m_bCoordinates, 1);
}

} // namespace
