// The curves given by two intersection points: the tangent-baseline curve, whose arc touches the
// baseline JDA-JDB, and the virtual-intersection curve, solved for the sum of both deflections.
// Checked against closed forms of the plain arc and a curvature integration
// (tests/support/curve_reference.h).

#include "curve_reference.h"
#include "stake_cells.h"

#include "app/process_objects.h"
#include "geometry/angle_text.h"
#include "geometry/clothoid.h"
#include "geometry/plane_geometry.h"
#include "graphics/draw_view.h"
#include "setout/tangent_baseline_curve.h"
#include "setout/ui/dlfy_view.h"
#include "setout/virtual_jd_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

using curve_reference::Rad;

// Both kinds of curve are tested along two paths: SolveBaseline and SolveVirtual call the solver
// alone and return its geometry, while ComputeBaseline and ComputeVirtual run the view and return
// its error text. All four build their row with MakeRow, so the same fields give the same input on
// either path. ExpectRowsOn joins the two, comparing the table left in m_view by the last Compute
// call with a curve placed at the solver's ZH; the row must therefore be computed first.
class TwoJdCurves : public ::testing::Test {
protected:
    using Fields = std::initializer_list<std::pair<int, const char*>>;
    // Fields of both kinds up to the spirals; the virtual-intersection curve has R between them.
    enum Field { Method, JdaStation, Baseline, AngleA, AngleB, Spiral1 };
    // From index 6 on the two rows differ: 6 is the second spiral here but the radius in
    // VirtualField, and each later field sits one place further there. A name from the wrong enum
    // compiles and quietly fills another field.
    enum BaselineField { Spiral2 = 6, BStation, BBacksight, BJdaX, BJdaY, BStartAzimuth };
    enum VirtualField { VRadius = 6, VSpiral2, VStation, VBacksight, VJdaX, VJdaY, VStartAzimuth };

    void SetUp() override
    {
        g_pDrawView = &m_drawing;
        m_view.m_nStationDecimals = 9;
        m_view.m_dStakeInterval = 10.0;
    }
    void TearDown() override { g_pDrawView = nullptr; }

    // Works for both row types because X, Y and the start azimuth stand side by side in each, at 9
    // to 11 for CQjx and 10 to 12 for CXjdQx; jdaX is the first of them.
    template <class Row>
    static Row MakeRow(Fields fields, int jdaX)
    {
        Row row;
        // The polar method wants JDA's coordinates unless it is staked from main points.
        row.m_str[jdaX] = row.m_str[jdaX + 1] = row.m_str[jdaX + 2] = "0";
        // Runs after the zeros are set, so a test can replace them, or blank one again with "" to
        // have it count as missing.
        for (const auto& [field, text] : fields)
            row.m_str[field] = text;
        return row;
    }

    CString ComputeBaseline(Fields fields)
    {
        // The row is always calculated as number 0, so the array may hold nothing from an earlier
        // call.
        m_view.m_arQjx.RemoveAll();
        m_view.m_arQjx.Add(MakeRow<CDlFyView::CQjx>(fields, BJdaX));
        m_view.Calculate("QJXQX", 0);
        return m_view.m_strErrorText;
    }

    CString ComputeVirtual(Fields fields)
    {
        m_view.m_arXjdQx.RemoveAll();
        m_view.m_arXjdQx.Add(MakeRow<CDlFyView::CXjdQx>(fields, VJdaX));
        m_view.Calculate("XJDQX", 0);
        return m_view.m_strErrorText;
    }

    CTwoJdCurve SolveBaseline(Fields fields)
    {
        CTwoJdCurve curve;
        CClothoid spiral;
        EXPECT_EQ(SolveTangentBaselineCurve(MakeRow<CDlFyView::CQjx>(fields, BJdaX), spiral, &curve), "");
        return curve;
    }

    CTwoJdCurve SolveVirtual(Fields fields)
    {
        CTwoJdCurve curve;
        CClothoid spiral;
        EXPECT_EQ(SolveVirtualJdCurve(MakeRow<CDlFyView::CXjdQx>(fields, VJdaX), spiral, &curve), "");
        return curve;
    }

    // Every polar row on the integrated curve placed at ZH.
    void ExpectRowsOn(const std::vector<curve_reference::Piece>& pieces, const CTwoJdCurve& curve, double a0)
    {
        using namespace curve_reference;
        // Only the start of the curve comes from the solver; every other point follows from the
        // pieces. The stations in the cells go to PoseAt as they stand, so this fits only tables
        // whose stations count from ZH. Both callers leave the JDA station blank.
        const CDlFyView::CElement& zh = curve.chain[0];
        const int rows = m_view.GetRowCount();
        // A fatal check, so that a nearly empty table cannot pass for want of rows.
        ASSERT_GT(rows, 10);
        for (int r = 1; r <= rows; ++r) {
            const Pose at = PlaceAt(PoseAt(pieces, StationOf(m_view.GetCellText(r, 2))), zh.m_dX, zh.m_dY, a0, 1.0);
            EXPECT_NEAR(Number(m_view.GetCellText(r, 3)), at.x, 1e-4) << r;
            EXPECT_NEAR(Number(m_view.GetCellText(r, 4)), at.y, 1e-4) << r;
        }
    }

    CDrawView m_drawing;
    CDlFyView m_view;
};

TEST_F(TwoJdCurves, TheBaselineCurveTouchesTheBaseline)
{
    const CTwoJdCurve even = SolveBaseline(
        {{Method, "切线支距法"}, {JdaStation, "1000"}, {Baseline, "100"}, {AngleA, "30"}, {AngleB, "30"}});
    // Each half of the arc has its tangent on the baseline, so R (tan 15 + tan 15) = 100 and R =
    // 186.603.
    const double r = 100.0 / (2.0 * std::tan(Rad(15.0)));
    EXPECT_NEAR(even.radius, r, 0.01);
    EXPECT_NEAR(even.tangentA, 50.0, 0.001);
    EXPECT_NEAR(even.tangentB, 50.0, 0.001);
    // Measured against the radius found, not the ideal r: the radius may be off by up to 0.01, but
    // the length must follow from it exactly. The total turn of 60 degrees is kPi / 3.
    EXPECT_NEAR(even.length, even.radius * kPi / 3.0, 1e-9);
    const CArray<CDlFyView::CElement>& chain = even.chain;
    EXPECT_NEAR(chain[0].m_dStation, 1000.0 - even.tangentA, 1e-9);
    EXPECT_NEAR(chain[0].m_dX, -50.0, 0.001);
    EXPECT_EQ(chain[2].m_strName, "GQ");
    EXPECT_NEAR(chain[2].m_dStation, chain[0].m_dStation + even.length / 2.0, 1e-9);
    // GQ is 50 along the baseline, which leaves JDA at 30 degrees: (43.301, 25).
    EXPECT_NEAR(chain[2].m_dX, 50.0 * std::cos(Rad(30.0)), 0.001);
    EXPECT_NEAR(chain[2].m_dY, 25.0, 0.001);
    EXPECT_NEAR(even.jdbX, 100.0 * std::cos(Rad(30.0)), 1e-9);
    EXPECT_NEAR(even.jdbY, 50.0, 1e-9);
    // The end lies 50 beyond JDB on the outgoing tangent, whose azimuth is the sum of both
    // deflections: (111.603, 93.301).
    EXPECT_NEAR(chain[4].m_dX, even.jdbX + 50.0 * std::cos(Rad(60.0)), 0.001);
    EXPECT_NEAR(chain[4].m_dY, even.jdbY + 50.0 * std::sin(Rad(60.0)), 0.001);

    const CTwoJdCurve uneven = SolveBaseline({{Baseline, "150"}, {AngleA, "40"}, {AngleB, "20"}});
    // Unequal deflections share the baseline unequally, R tan 20 to JDA's side and R tan 10 to
    // JDB's, which gives R = 150 / 0.5403 = 277.625.
    EXPECT_NEAR(uneven.radius, 150.0 / (std::tan(Rad(20.0)) + std::tan(Rad(10.0))), 0.01);

    // A hairpin: the deflections together turn more than half round.
    const CTwoJdCurve hairpin = SolveBaseline({{Baseline, "50"}, {AngleA, "100"}, {AngleB, "100"}});
    // Each half turns 100 degrees, still under 180, so the half-angle formula holds although the
    // whole turns 200: R = 25 / tan 50 = 20.977.
    EXPECT_NEAR(hairpin.radius, 25.0 / std::tan(Rad(50.0)), 0.01);
    EXPECT_NEAR(hairpin.tangentA, 25.0, 0.001);
    EXPECT_NEAR(hairpin.tangentB, 25.0, 0.001);

    // A station in K notation is no plain number: it reads 0.
    const CTwoJdCurve k = SolveBaseline({{JdaStation, "K1+000"}, {Baseline, "100"}, {AngleA, "30"}, {AngleB, "30"}});
    // With JDA at 0, ZH comes out at about -50.
    EXPECT_NEAR(k.chain[0].m_dStation, -k.tangentA, 1e-9);

    // Staked from both ends, the halves meeting at GQ.
    ASSERT_EQ(ComputeBaseline({{Method, "切线支距法"}, {Baseline, "100"}, {AngleA, "30"}, {AngleB, "30"}}), "");
    EXPECT_EQ(m_view.m_strTitle, "切基线平曲线切线支距法放样");
    std::vector<CString> references;
    for (int r = 1; r <= m_view.GetRowCount(); ++r)
        if (m_view.GetCellText(r, 1) == "GQ")
            references.push_back(m_view.GetCellText(r, 5));
    // GQ is staked twice, first at the end of the half set out from ZH, then in the half set out
    // from HZ. Comparing the whole list checks the number of such rows and their order too.
    EXPECT_EQ(references, (std::vector<CString>{"ZH->JDA", "HZ->JDB"}));
}

TEST_F(TwoJdCurves, TheBaselineCurveWithSpiralsFollowsItsCurvature)
{
    using namespace curve_reference;
    m_view.m_nCoordDecimals = 6;
    // The spirals differ in length and the deflections in size, so a mix-up of the two ends would
    // not cancel out.
    const Fields fields = {{Baseline, "150"}, {AngleA, "30"},  {AngleB, "25"},     {Spiral1, "40"},
                           {Spiral2, "60"},   {BJdaX, "1000"}, {BJdaY, "2000"},    {BStartAzimuth, "10"},
                           {BStation, "JDA"}, {BBacksight, "ZH"}};
    const CTwoJdCurve curve = SolveBaseline(fields);
    const double a0 = Rad(10.0);
    const double r = curve.radius;
    // Built from the solver's own radius and arc, since the radius is the unknown here. The test
    // is whether a curve of these values touches the baseline and ends on the outgoing tangent.
    const std::vector<Piece> pieces = {{40.0, 0.0, 1.0 / r}, {curve.arc, 1.0 / r, 1.0 / r}, {60.0, 1.0 / r, 0.0}};
    const CDlFyView::CElement& zh = curve.chain[0];
    // GQ lies on the baseline, the arc there heading along it.
    const Pose gq = PlaceAt(PoseAt(pieces, curve.chain[2].m_dStation - zh.m_dStation), zh.m_dX, zh.m_dY, a0, 1.0);
    const double baseline = a0 + Rad(30.0);
    // The cross product of GQ - JDA with the baseline's direction is GQ's distance from that line,
    // so 0 means it lies on it. The heading is checked as well, because a curve that merely
    // crosses the baseline would pass this line.
    EXPECT_NEAR((gq.y - 2000.0) * std::cos(baseline) - (gq.x - 1000.0) * std::sin(baseline), 0.0, 1e-4);
    EXPECT_NEAR(gq.heading, baseline, 1e-6);
    const Pose end = PlaceAt(RunCurve(pieces), zh.m_dX, zh.m_dY, a0, 1.0);
    // Start azimuth and both deflections: 10 + 30 + 25 = 65 degrees.
    const double exit = a0 + Rad(55.0);
    EXPECT_NEAR(end.x, curve.jdbX + curve.tangentB * std::cos(exit), 1e-4);
    EXPECT_NEAR(end.y, curve.jdbY + curve.tangentB * std::sin(exit), 1e-4);
    EXPECT_NEAR(end.heading, exit, 1e-6);
    ASSERT_EQ(ComputeBaseline(fields), "");
    ExpectRowsOn(pieces, curve, a0);
    CString line2;
    // Six decimals of the directly solved values must match the note, so the view has to reach the
    // same solution from the same row.
    line2.Format("R = %.6f  TA = %.6f  TB = %.6f", r, curve.tangentA, curve.tangentB);
    EXPECT_EQ(m_view.m_strNotes[2], line2);
}

TEST_F(TwoJdCurves, TheVirtualIntersectionCurveTurnsThroughBothDeflections)
{
    // The tangents meet at a point V. The sine law puts V at 100 sin 20 / sin 140 = 53.209 from
    // JDA, and the full tangent is 200 tan 20 = 72.794, so ZH lies 72.794 - 53.209 = 19.585 before
    // JDA.
    const double ta = 200.0 * std::tan(Rad(20.0)) - 100.0 * std::sin(Rad(20.0)) / std::sin(Rad(140.0));
    for (const double turn : {1.0, -1.0}) {
        // Both hands are tried: lengths, stations and X stay the same and only Y changes sign.
        const char* angle = turn > 0 ? "20" : "-20";
        const CTwoJdCurve curve = SolveVirtual({{Method, "切线支距法"}, {JdaStation, "1000"}, {Baseline, "100"},
                                                {AngleA, angle}, {AngleB, angle}, {VRadius, "200"}});
        EXPECT_NEAR(curve.tangentA, ta, 1e-6);
        EXPECT_NEAR(curve.tangentB, ta, 1e-6);
        EXPECT_NEAR(curve.length, 200.0 * Rad(40.0), 1e-9);
        const CArray<CDlFyView::CElement>& chain = curve.chain;
        EXPECT_NEAR(chain[0].m_dStation, 1000.0 - ta, 1e-9);
        EXPECT_NEAR(chain[0].m_dX, -ta, 1e-9);
        EXPECT_EQ(chain[2].m_strName, "QZ");
        EXPECT_NEAR(chain[2].m_dStation, 1000.0 - ta + curve.length / 2.0, 1e-9);
        // The middle of the arc lies on the bisector of the total turn, R (1/cos 20 - 1) beyond it.
        const double e = 200.0 / std::cos(Rad(20.0)) - 200.0;
        // V lies on the incoming tangent, here the X axis, at x = 53.209. The bisector points to
        // 110 degrees from there, hence minus the sine for X and plus the cosine for Y: about
        // (48.819, 12.062).
        const double vx = -ta + 200.0 * std::tan(Rad(20.0));
        EXPECT_NEAR(chain[2].m_dX, vx - e * std::sin(Rad(20.0)), 1e-6);
        EXPECT_NEAR(chain[2].m_dY, turn * e * std::cos(Rad(20.0)), 1e-6);
        EXPECT_NEAR(chain[4].m_dStation, 1000.0 - ta + curve.length, 1e-9);
    }
    // A hairpin: the tangents' own intersection lies behind ZH and HZ.
    const CTwoJdCurve hairpin =
        SolveVirtual({{Baseline, "100"}, {AngleA, "100"}, {AngleB, "100"}, {VRadius, "200"}});
    // The same sine-law formula for a total of 200 degrees, where sin 200 and tan 100 are both
    // negative and the two terms change sign: 287.939 - 1134.256 = -846.317.
    EXPECT_NEAR(hairpin.tangentA, 100.0 * std::sin(Rad(80.0)) / std::sin(Rad(20.0)) - 200.0 * std::tan(Rad(80.0)),
                1e-6);
    // A negative tangent is a valid result, not a refusal: ZH then lies past JDA along the
    // incoming tangent.
    EXPECT_LT(hairpin.tangentA, 0.0);
    // The arc keeps the full 200 degrees, 698.132 long, and is not folded to the shorter way
    // round.
    EXPECT_NEAR(hairpin.arc, 200.0 * Rad(200.0), 1e-9);
}

TEST_F(TwoJdCurves, TheVirtualIntersectionCurveWithSpiralsFollowsItsCurvature)
{
    using namespace curve_reference;
    m_view.m_nCoordDecimals = 6;
    const Fields fields = {{Baseline, "120"}, {AngleA, "25"},   {AngleB, "35"},     {Spiral1, "40"},
                           {VRadius, "300"},  {VSpiral2, "60"}, {VJdaX, "1000"},    {VJdaY, "2000"},
                           {VStartAzimuth, "10"}, {VStation, "JDA"}, {VBacksight, "QZ"}};
    const CTwoJdCurve curve = SolveVirtual(fields);
    const double a0 = Rad(10.0);
    // The radius is typed for this curve, so the reference is built from the input alone: the
    // total turn of 25 + 35 = 60 degrees, the spirals and R. Only its placing at ZH relies on the
    // solver.
    const std::vector<Piece> pieces = JdCurve(Rad(60.0), 40.0, 300.0, 60.0, 0.0, 0.0);
    const CDlFyView::CElement& zh = curve.chain[0];
    // ZH on the incoming tangent through JDA, TA before it.
    EXPECT_NEAR(zh.m_dX, 1000.0 - curve.tangentA * std::cos(a0), 1e-9);
    EXPECT_NEAR(zh.m_dY, 2000.0 - curve.tangentA * std::sin(a0), 1e-9);
    const Pose end = PlaceAt(RunCurve(pieces), zh.m_dX, zh.m_dY, a0, 1.0);
    const double exit = a0 + Rad(60.0);
    // The end is reached by integrating from ZH, so it meets JDB's outgoing tangent at TB only if
    // TA, TB and JDB agree with one another.
    EXPECT_NEAR(end.x, curve.jdbX + curve.tangentB * std::cos(exit), 1e-4);
    EXPECT_NEAR(end.y, curve.jdbY + curve.tangentB * std::sin(exit), 1e-4);
    EXPECT_NEAR(end.heading, exit, 1e-6);
    ASSERT_EQ(ComputeVirtual(fields), "");
    ExpectRowsOn(pieces, curve, a0);
}

TEST_F(TwoJdCurves, RefusalsAreShownInPlaceOfTheTable)
{
    // The flag picks the kind of curve. MakeRow fills JDA's coordinates with "0", so the empty row
    // is not told that they are missing; the case that blanks VJdaX is. "GQ" is used as a station
    // there because this curve calls its middle QZ: the name is no main point of it, and with the
    // coordinates present it is refused as a coordinate text. Angles of 90 and 89 are refused for
    // their sum of 179, though each is in range.
    const struct {
        bool virtualJd;
        Fields fields;
        const char* text;
    } cases[] = {
        {false, {}, "必须两交点的距离，即基线长\r\n必须输入交点A转角\r\n必须输入交点B转角\r\n"},
        {true, {{Baseline, "100"}, {AngleA, "20"}, {AngleB, "20"}}, "圆曲线半径必须输入\r\n"},
        {false, {{Baseline, "100"}, {AngleA, "0"}, {AngleB, "30"}}, "交点A转角应大于0而小于180度"},
        {false, {{Baseline, "100"}, {AngleA, "30"}, {AngleB, "180"}}, "交点B转角应大于0而小于180度"},
        {false, {{Baseline, "100"}, {AngleA, "30"}, {AngleB, "-20"}}, "交点A转角与交点B转角应同号"},
        {true, {{Baseline, "100"}, {AngleA, "90"}, {AngleB, "89"}, {VRadius, "200"}},
         "两交点转角之和接近180度，不宜使用本程序计算!"},
        {true, {{Baseline, "100"}, {AngleA, "20"}, {AngleB, "-20"}, {VRadius, "200"}}, "交点A转角与交点B转角应同号"},
        // Before, a radius of 0 staked a curve of no length away from its tangent.
        {true, {{Baseline, "100"}, {AngleA, "20"}, {AngleB, "20"}, {VRadius, "0"}}, "圆半径应大于0"},
        {true, {{Baseline, "100"}, {AngleA, "20"}, {AngleB, "20"}, {VRadius, "200"}, {VStation, "GQ"},
                {VBacksight, "JDA"}, {VJdaX, ""}},
         "当测站点或后视点中有一个不是交点及曲线主点时，交点坐标与起点方位(直缓点至交点方位)必须输入\r\n"
         "交点A坐标与起点方位(直缓点至交点A方位)必须同时输入\r\n"},
        {true, {{Baseline, "100"}, {AngleA, "20"}, {AngleB, "20"}, {VRadius, "200"}, {VStation, "GQ"},
                {VBacksight, "JDA"}},
         "测站点坐标输入不正确。如果测站点是交点或曲线主点，可以进行选择，否则请直接输入测站点坐标，X、Y中间以半角分号分隔。"},
    };
    for (const auto& c : cases) {
        const CString shown = c.virtualJd ? ComputeVirtual(c.fields) : ComputeBaseline(c.fields);
        EXPECT_EQ(shown, c.text);
        // No note lines may stand beside a refusal; the view is shared by all the cases.
        EXPECT_EQ(m_view.m_nNoteLines, 0) << shown;
    }
}

} // namespace
