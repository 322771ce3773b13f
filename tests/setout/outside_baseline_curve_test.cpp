// The compound and the oval curve on an outside baseline between JDA and JDB: one radius typed with
// its spiral, the other end solved from the baseline. Checked against the closed form of two
// plain arcs and a curvature integration (tests/support/curve_reference.h).

#include "curve_reference.h"
#include "stake_cells.h"

#include "app/process_objects.h"
#include "geometry/angle_text.h"
#include "geometry/clothoid.h"
#include "geometry/plane_geometry.h"
#include "graphics/draw_view.h"
#include "setout/outside_baseline_compound.h"
#include "setout/outside_baseline_oval.h"
#include "setout/ui/dlfy_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

using curve_reference::Rad;

// Twelve decimals let a computed double pass through the row's text fields almost unchanged. A
// solved radius typed back in differs by at most 5e-13, far below any tolerance used here.
CString Text(double value)
{
    CString text;
    text.Format("%.12f", value);
    return text;
}

// The shift of a spiral from the straight into radius r against its arc, by integration.
double IntegratedShift(double spiral, double radius)
{
    // The spiral starts at the origin heading along +x, so end.y is the offset from the tangent
    // and end.heading the angle turned.
    const curve_reference::Pose end = curve_reference::Advance({}, {spiral, 0.0, 1.0 / radius});
    // The arc's circle, continued back until it runs parallel to the tangent, lies this far inside
    // it. For 80 m into R 500 the heading is 0.08, end.y about 2.133 and the arc's share about
    // 1.599, which leaves about 0.533.
    return end.y - radius * (1.0 - std::cos(end.heading));
}

// The length of the spiral into radius whose arc lies shift inside the tangent, by bisection.
double SpiralOfShift(double radius, double shift)
{
    double shorter = 0.0;
    // The shift is close to L² / (24 R), so the root is already nearly the length and twice the
    // root is a sure upper bound. For R 500 and a shift of 0.444 the root is about 73 m and the
    // bracket starts at 0 to 146 m.
    double longer = 2.0 * std::sqrt(24.0 * radius * shift);
    // The shift grows with the length, so halving keeps the solution bracketed. Sixty halvings
    // shrink 146 m to about 1e-16 m, below what a double of this size resolves.
    for (int i = 0; i < 60; ++i) {
        const double middle = (shorter + longer) / 2.0;
        (IntegratedShift(middle, radius) < shift ? shorter : longer) = middle;
    }
    return (shorter + longer) / 2.0;
}

// Two ways lead to a curve. The Solve functions call the solver directly and give unrounded
// values; the Compute functions put the same fields through the view, so that texts, table and
// error message can be checked. Both return an empty text on success.
class OutsideBaselineCurve : public ::testing::Test {
protected:
    // The values are indices into m_str of the compound and the oval row alike, so their order is
    // the column order: Method is 0, StartAzimuth 13, and ExtraStakes skips ahead to 17. Inserting
    // a name in the middle would shift the fields behind it.
    enum Field { Method, JdaStation, Baseline, AngleA, AngleB, Spiral1, Radius1, Radius2, Spiral2, Station,
                 Backsight, JdaX, JdaY, StartAzimuth, ExtraStakes = 17 };
    using Fields = std::initializer_list<std::pair<int, CString>>;

    void SetUp() override
    {
        // The global points at a member of the fixture, so TearDown must clear it before that
        // member is destroyed.
        g_pDrawView = &m_drawing;
        // Nine decimals keep the stations read back from the table within 5e-10 m, which the
        // search for the element with its 1e-9 margin relies on.
        m_view.m_nStationDecimals = 9;
        m_view.m_dStakeInterval = 10.0;
    }
    void TearDown() override { g_pDrawView = nullptr; }

    // Staked by tangent offsets unless told, which ask nothing of the station and coordinates.
    template <class Row>
    static Row MakeRow(Fields fields)
    {
        Row row;
        // The default is written before the caller's fields, so a Method among them replaces it.
        // If a field is given twice, the later text wins.
        row.m_str[Method] = "切线支距法";
        for (const auto& [field, text] : fields)
            row.m_str[field] = text;
        return row;
    }

    // The spiral is a scratch object for the solver. The result comes back through curve, the
    // refusal through the returned text.
    static CString SolveCompound(Fields fields, COutsideBaselineCurve* curve)
    {
        CClothoid spiral;
        return SolveOutsideBaselineCompound(MakeRow<CDlFyView::CYwFqx>(fields), spiral, curve);
    }

    static CString SolveOval(Fields fields, COutsideBaselineCurve* curve)
    {
        CClothoid spiral;
        return SolveOutsideBaselineOval(MakeRow<CDlFyView::CYwLxx>(fields), 0, spiral, curve);
    }

    // The list is emptied first so that index 0 is the row just made. The view keeps its table,
    // notes and title afterwards for the test to read.
    CString ComputeCompound(Fields fields)
    {
        m_view.m_arYwFqx.RemoveAll();
        m_view.m_arYwFqx.Add(MakeRow<CDlFyView::CYwFqx>(fields));
        m_view.Calculate("YWFQX", 0);
        return m_view.m_strErrorText;
    }

    // Works as ComputeCompound does, on the oval's own row list and kind key.
    CString ComputeOval(Fields fields)
    {
        m_view.m_arYwLxx.RemoveAll();
        m_view.m_arYwLxx.Add(MakeRow<CDlFyView::CYwLxx>(fields));
        m_view.Calculate("YWLXX", 0);
        return m_view.m_strErrorText;
    }

    // The references of the rows of a main point, in table order.
    std::vector<CString> ReferencesAt(const char* name)
    {
        std::vector<CString> references;
        // Table rows count from 1. Column 1 holds the point's name and column 5 the reference; the
        // other tests read the station from column 2 and the coordinates from 3 and 4.
        for (int r = 1; r <= m_view.GetRowCount(); ++r)
            if (m_view.GetCellText(r, 1) == name)
                references.push_back(m_view.GetCellText(r, 5));
        return references;
    }

    CDrawView m_drawing;
    CDlFyView m_view;
};

TEST_F(OutsideBaselineCurve, TwoArcsTouchAtTheirCommonTangentPoint)
{
    const Fields fields = {{Method, "切线支距法"}, {JdaStation, "1000"}, {Baseline, "200"},
                           {AngleA, "30"},       {AngleB, "20"},       {Radius1, "500"}};
    COutsideBaselineCurve curve;
    ASSERT_EQ(SolveCompound(fields, &curve), "");
    // Without spirals both arcs touch the baseline at GQ, so it splits into the two tangent
    // lengths. Here TA is 133.975, which leaves TB 66.025 and so R2 = 66.025 / tan 10° = 374.45;
    // the arcs are 261.80 and 130.71 m long.
    const double ta = 500.0 * std::tan(Rad(15.0));
    const double tb = 200.0 - ta;
    const double r2 = tb / std::tan(Rad(10.0));
    const double ly1 = 500.0 * Rad(30.0);
    const double ly2 = r2 * Rad(20.0);
    EXPECT_NEAR(curve.tangentA, ta, 1e-9);
    EXPECT_NEAR(curve.tangentB, tb, 1e-9);
    EXPECT_NEAR(curve.radius2, r2, 1e-8);
    EXPECT_EQ(curve.spiral2, 0.0);
    const CArray<CDlFyView::CElement>& chain = curve.chain;
    // The spirals keep their places in the chain even at zero length, so GQ is at index 2 and the
    // end at 4 with or without them.
    ASSERT_EQ(chain.GetSize(), 5);
    const double zh = 1000.0 - ta;
    EXPECT_NEAR(chain[0].m_dStation, zh, 1e-9);
    // No coordinates or start azimuth are typed: JDA is then the origin and the first tangent runs
    // along +x, which puts ZH at (-TA, 0).
    EXPECT_NEAR(chain[0].m_dX, -ta, 1e-9);
    EXPECT_NEAR(chain[0].m_dY, 0.0, 1e-9);
    EXPECT_EQ(chain[2].m_strName, "GQ");
    EXPECT_NEAR(chain[2].m_dStation, zh + ly1, 1e-9);
    EXPECT_NEAR(chain[2].m_dAzimuth, Rad(30.0), 1e-9);
    EXPECT_NEAR(chain[4].m_dStation, zh + ly1 + ly2, 1e-8);
    EXPECT_NEAR(chain[4].m_dAzimuth, Rad(50.0), 1e-9);
    // HZ on the outgoing tangent, TB beyond JDB.
    EXPECT_NEAR(chain[4].m_dX, curve.jdbX + tb * std::cos(Rad(50.0)), 1e-6);
    EXPECT_NEAR(chain[4].m_dY, curve.jdbY + tb * std::sin(Rad(50.0)), 1e-6);

    // The same fields now go through the view, to check what the user is shown.
    ASSERT_EQ(ComputeCompound(fields), "");
    EXPECT_EQ(m_view.m_strTitle, "圆外基线复曲线切线支距法放样");
    // GQ ends one half of the curve and starts the other, so it has two rows, one measured from
    // the tangent at ZH and one from that at HZ.
    EXPECT_EQ(ReferencesAt("GQ"), (std::vector<CString>{"ZH->JDA", "HZ->JDB"}));
    CString line1;
    CString line2;
    line1.Format("Ls1 = %.4f  Ls2 = %.4f  LY1 = %.4f  LY2 = %.4f", 0.0, 0.0, ly1, ly2);
    line2.Format("R1 = %.4f  R2 = %.4f  TA = %.4f  TB = %.4f", 500.0, r2, ta, tb);
    // The notes are compared as text, so the solved values must agree with the closed form to all
    // four printed decimals.
    EXPECT_EQ(m_view.m_strNotes[1], line1);
    EXPECT_EQ(m_view.m_strNotes[2], line2);
}

TEST_F(OutsideBaselineCurve, TheCompoundWithSpiralsKeepsOneShiftFromTheBaseline)
{
    using namespace curve_reference;
    // Six decimals keep the rounding of the table's coordinates at 5e-7 m, well under the 1e-4 m
    // compared below.
    m_view.m_nCoordDecimals = 6;
    const Fields fields = {{Method, "极坐标法"}, {Baseline, "220"}, {AngleA, "30"},      {AngleB, "20"},  {Spiral1, "80"},
                           {Radius1, "500"},  {JdaX, "1000"},      {JdaY, "2000"},  {StartAzimuth, "10"},
                           {Station, "JDA"},  {Backsight, "ZH"}};
    COutsideBaselineCurve curve;
    ASSERT_EQ(SolveCompound(fields, &curve), "");
    const double p1 = IntegratedShift(80.0, 500.0);
    // The second spiral is not typed: the solver must find the length that gives the second arc
    // the same shift as the first, about 0.533 m, since both arcs meet at GQ.
    EXPECT_NEAR(IntegratedShift(curve.spiral2, curve.radius2), p1, std::min(0.001, g_dSpiralLimit));

    const double k1 = 1.0 / curve.radius1;
    const double k2 = 1.0 / curve.radius2;
    // A piece is a length with the curvature at its start and end. The curvature jumps from k1 to
    // k2 at GQ, where the two arcs meet without a spiral between them.
    const std::vector<Piece> pieces = {
        {80.0, 0.0, k1}, {curve.arc1, k1, k1}, {curve.arc2, k2, k2}, {curve.spiral2, k2, 0.0}};
    const CDlFyView::CElement& zh = curve.chain[0];
    const double a0 = Rad(10.0);
    // The integration runs in a frame that starts at the origin along +x. This moves it to the
    // solver's ZH at 10 degrees, so an error in ZH shows up at GQ and at the end.
    const auto placed = [&](const Pose& pose) { return PlaceAt(pose, zh.m_dX, zh.m_dY, a0, 1.0); };
    // GQ lies p1 inside the baseline, heading along it.
    const double baseline = a0 + Rad(30.0);
    const Pose gq = placed(RunCurve({pieces[0], pieces[1]}));
    EXPECT_NEAR(gq.x, curve.chain[2].m_dX, 1e-4);
    EXPECT_NEAR(gq.y, curve.chain[2].m_dY, 1e-4);
    // The distance of GQ from the baseline through JDA, as the cross product of the baseline's
    // direction with the vector from JDA. It is positive on the right, where the curve lies.
    EXPECT_NEAR((gq.y - 2000.0) * std::cos(baseline) - (gq.x - 1000.0) * std::sin(baseline), p1, 1e-4);
    EXPECT_NEAR(gq.heading, baseline, 1e-6);
    const Pose end = placed(RunCurve(pieces));
    // The azimuths add up: 10 + 30 + 20 = 60 degrees.
    const double exit = baseline + Rad(20.0);
    EXPECT_NEAR(end.x, curve.jdbX + curve.tangentB * std::cos(exit), 1e-4);
    EXPECT_NEAR(end.y, curve.jdbY + curve.tangentB * std::sin(exit), 1e-4);
    EXPECT_NEAR(end.heading, exit, 1e-6);

    ASSERT_EQ(ComputeCompound(fields), "");
    const int rows = m_view.GetRowCount();
    // Guards the loop below, which would pass without checking anything on an empty table.
    ASSERT_GT(rows, 20);
    for (int r = 1; r <= rows; ++r) {
        // The integration counts from 0 at ZH, so the start station is taken off. The check
        // therefore does not depend on the station JDA gets when none is typed.
        const Pose at = placed(PoseAt(pieces, StationOf(m_view.GetCellText(r, 2)) - zh.m_dStation));
        EXPECT_NEAR(Number(m_view.GetCellText(r, 3)), at.x, 1e-4) << r;
        EXPECT_NEAR(Number(m_view.GetCellText(r, 4)), at.y, 1e-4) << r;
    }

    // Typed from the other end, the first radius and spiral come back.
    COutsideBaselineCurve mirror;
    ASSERT_EQ(SolveCompound({{Baseline, "220"}, {AngleA, "30"}, {AngleB, "20"}, {Radius2, Text(curve.radius2)},
                             {Spiral2, Text(curve.spiral2)}},
                            &mirror),
              "");
    EXPECT_NEAR(mirror.radius1, 500.0, 0.01);
    // The length reacts strongly to the shift, by 12 R / L: at R 500 and 80 m, one millimetre of
    // shift is 75 mm of spiral. Hence the wider tolerance than for the radius.
    EXPECT_NEAR(mirror.spiral1, 80.0, 0.05);
}

TEST_F(OutsideBaselineCurve, AnOvalWithoutSpiralsIsTheCompoundCurve)
{
    COutsideBaselineCurve curve;
    // The oval requires both spiral lengths to be typed, so a curve without spirals has to say
    // "0".
    ASSERT_EQ(SolveOval({{Method, "切线支距法"}, {JdaStation, "1000"}, {Baseline, "200"}, {AngleA, "30"},
                         {AngleB, "20"}, {Spiral1, "0"}, {Radius1, "500"}, {Spiral2, "0"}},
                        &curve),
              "");
    EXPECT_NEAR(curve.radius2, (200.0 - 500.0 * std::tan(Rad(15.0))) / std::tan(Rad(10.0)), 1e-8);
    EXPECT_EQ(curve.transition, 0.0);
    const CArray<CDlFyView::CElement>& chain = curve.chain;
    // Two more elements than the compound: YH1 is at 2, GQ at 3, HY2 at 4, YH2 at 5, and the chain
    // ends at 6.
    ASSERT_EQ(chain.GetSize(), 7);
    // YH1, GQ and HY2 (traced back from JDB) are one point.
    for (const int i : {3, 4}) {
        EXPECT_NEAR(chain[i].m_dX, chain[2].m_dX, 1e-3) << i;
        EXPECT_NEAR(chain[i].m_dY, chain[2].m_dY, 1e-3) << i;
        EXPECT_NEAR(chain[i].m_dAzimuth, Rad(30.0), 1e-6) << i;
    }

    // Spirals of equal shift need no spiral between the arcs.
    double spiral2 = 60.0;
    // Equal shifts need Ls2 = Ls1 sqrt(R2 / R1), but R2 itself depends on Ls2 through the
    // baseline. Repeating the solution settles both, at R2 about 373.7 and Ls2 about 51.9 m.
    for (int pass = 0; pass < 20; ++pass) {
        ASSERT_EQ(SolveOval({{Baseline, "200"}, {AngleA, "30"}, {AngleB, "20"}, {Spiral1, "60"}, {Radius1, "500"},
                             {Spiral2, Text(spiral2)}},
                            &curve),
                  "");
        // The checks after the loop read the curve of the last pass, which was solved before this
        // final update; by then the length no longer changes noticeably.
        spiral2 = 60.0 * std::sqrt(curve.radius2 / 500.0);
    }
    EXPECT_LT(curve.transition, 1e-3);
    EXPECT_NEAR(curve.chain[3].m_dX, curve.chain[2].m_dX, 1e-3);
    EXPECT_NEAR(curve.chain[3].m_dY, curve.chain[2].m_dY, 1e-3);
}

TEST_F(OutsideBaselineCurve, TheOvalsExitSpiralEndsOnTheOutgoingTangent)
{
    // Both turning directions are tried, as a lost sign shows only on the left-turning curve.
    for (const double turn : {1.0, -1.0}) {
        const CString angleA = turn > 0 ? "30" : "-30";
        const CString angleB = turn > 0 ? "20" : "-20";
        COutsideBaselineCurve curve;
        ASSERT_EQ(SolveOval({{Baseline, "200"}, {AngleA, angleA}, {AngleB, angleB}, {Spiral1, "60"},
                             {Radius1, "500"}, {Spiral2, "60"}, {StartAzimuth, "10"}},
                            &curve),
                  "");
        // Turning left gives 10 - 50 = -40 degrees, which has to be normalized before it can be
        // compared with an azimuth of the chain.
        const double a2 = NormalizedAngle(Rad(10.0) + turn * Rad(50.0));
        const CDlFyView::CElement& yh2 = curve.chain[5];
        // A spiral between radius R and the straight turns by L / (2 R), here about 60 / 747 =
        // 0.080 rad. The curve still lacks that much of the outgoing azimuth at YH2.
        EXPECT_NEAR(yh2.m_dAzimuth, a2 - turn * 60.0 / (2.0 * curve.radius2), 1e-12);
        CClothoid spiral;
        // The spiral is set up anew from YH2's stored point and azimuth, from radius R2 to the
        // straight (radius 0). Its full length must then lead to the stored end point.
        spiral.SetByLengthRadii(60.0, curve.radius2, 0.0, turn);
        spiral.SetStartPoint(yh2.m_dX, yh2.m_dY, yh2.m_dAzimuth);
        double x = 0.0, y = 0.0, azimuth = 0.0;
        ASSERT_EQ(spiral.GetPointAt(60.0, &x, &y, &azimuth), "");
        EXPECT_NEAR(x, curve.chain[6].m_dX, 1e-4) << turn;
        EXPECT_NEAR(y, curve.chain[6].m_dY, 1e-4) << turn;
        EXPECT_NEAR(azimuth, a2, 1e-9) << turn;
    }
}

TEST_F(OutsideBaselineCurve, EveryOvalElementFollowsItsCurvature)
{
    using namespace curve_reference;
    m_view.m_nCoordDecimals = 6;
    const Fields fields = {{Method, "极坐标法"}, {Baseline, "200"}, {AngleA, "30"},  {AngleB, "20"},  {Spiral1, "60"},
                           {Radius1, "500"},  {Spiral2, "60"}, {JdaX, "1000"},  {JdaY, "2000"},
                           {StartAzimuth, "10"}, {Station, "JDA"}, {Backsight, "ZH"}};
    ASSERT_EQ(ComputeOval(fields), "");
    EXPECT_EQ(m_view.m_strTitle, "卵形线极坐标法放样");
    const CArray<CDlFyView::CElement>& chain = m_view.m_arElements;
    // Integrates from the element's own stored start, with the curvature changing linearly along
    // it: halfway through the 60 m entry spiral to R 500 it is 0.001. The division needs a length
    // above zero, so the closing element must not come here with a distance.
    const auto poseIn = [&](int i, double d) {
        const CDlFyView::CElement& e = chain[i];
        const double k1 = Curvature(e.m_dRadius1);
        const double k2 = Curvature(e.m_dRadius2);
        const Pose local = Advance({}, {d, k1, k1 + (k2 - k1) * d / e.m_dLength});
        return PlaceAt(local, e.m_dX, e.m_dY, e.m_dAzimuth, e.m_nTurn);
    };
    const Pose gqEnd = poseIn(3, chain[3].m_dLength);
    // The gap at HY2 is only printed; no expectation depends on it.
    std::printf("The intermediate spiral ends %.4f m from HY2\n",
                std::hypot(gqEnd.x - chain[4].m_dX, gqEnd.y - chain[4].m_dY));
    const int rows = m_view.GetRowCount();
    ASSERT_GT(rows, 20);
    for (int r = 1; r <= rows; ++r) {
        const double station = StationOf(m_view.GetCellText(r, 2));
        int i = 0;
        // Finds the last element that starts at or before the station. The margin covers the
        // rounding of the station text; without it, a stake at an element's start could be
        // computed from the end of the one before.
        while (i + 1 < chain.GetSize() && chain[i + 1].m_dStation <= station + 1e-9)
            ++i;
        const double d = station - chain[i].m_dStation;
        // At an element's start its stored point is taken as it is, which also keeps the
        // zero-length closing element out of poseIn. The heading of 0 is never read, since only x
        // and y are compared.
        const Pose at = d > 1e-9 ? poseIn(i, d) : Pose{chain[i].m_dX, chain[i].m_dY, 0.0};
        EXPECT_NEAR(Number(m_view.GetCellText(r, 3)), at.x, 1e-4) << r;
        EXPECT_NEAR(Number(m_view.GetCellText(r, 4)), at.y, 1e-4) << r;
    }
}

TEST_F(OutsideBaselineCurve, AnOvalsSmallerCircleMustLieInsideTheLarger)
{
    // Both centres lie on one normal of the baseline, R + p from it, so the circles are
    // |R1 + p1 - R2 - p2| apart: the smaller lies inside the larger when its shift is the larger
    // one, touches it at equal shifts, and crosses it below. Each row's baseline is laid for the
    // designed radii, so the solved radius is the designed one; the larger circle's spiral is 80 m.
    const double larger = 600.0;
    const double smaller = 500.0;
    // About 80² / (24 * 600) = 0.444 m. The smaller circle needs a spiral of about 73 m for the
    // same shift, and the margins of a millimetre change that by less than 0.1 m.
    const double largerShift = IntegratedShift(80.0, larger);
    for (const bool smallerFirst : {false, true}) {
        for (const double margin : {0.001, 0.0, -0.001}) { // the smaller circle's shift beyond the larger's
            const double smallerSpiral = SpiralOfShift(smaller, largerShift + margin);
            const double r1 = smallerFirst ? smaller : larger;
            const double r2 = smallerFirst ? larger : smaller;
            const double ls1 = smallerFirst ? smallerSpiral : 80.0;
            const double ls2 = smallerFirst ? 80.0 : smallerSpiral;
            const double p1 = IntegratedShift(ls1, r1);
            const double p2 = IntegratedShift(ls2, r2);
            // Checks the setup itself: the radii differ by 100 and the centres lie 100 - margin
            // apart, so what remains is the margin.
            EXPECT_NEAR(std::fabs(r1 - r2) - std::fabs(r1 + p1 - r2 - p2), margin, 1e-9);
            // The baseline is the sum of both tangent lengths, (R + p) times the tangent of half
            // the deflection. With the larger circle first and equal shifts that is 160.89 +
            // 110.95 = 271.83 m.
            const CString baseline = Text((r1 + p1) * std::tan(Rad(15.0)) + (r2 + p2) * std::tan(Rad(12.5)));
            // Either radius may be the typed one, and the solver must judge the circles alike when
            // it has to find the other.
            for (const bool firstTyped : {true, false}) {
                const Fields fields = {{Baseline, baseline},
                                       {AngleA, "30"},
                                       {AngleB, "25"},
                                       {Spiral1, Text(ls1)},
                                       {Spiral2, Text(ls2)},
                                       {firstTyped ? Radius1 : Radius2, Text(firstTyped ? r1 : r2)}};
                const CString shown = ComputeOval(fields);
                // Touching circles, at margin 0, must still be accepted although the solved radius
                // carries rounding; a millimetre below that is refused.
                if (margin < 0.0) {
                    EXPECT_EQ(shown, "第1行：两圆曲线相交，其间无法设置缓和曲线，小圆必须位于大圆之内")
                        << smallerFirst << firstTyped;
                    EXPECT_EQ(m_view.GetRowCount(), 0);
                    // A refused row has no radius to compare.
                    continue;
                }
                EXPECT_EQ(shown, "") << smallerFirst << margin << firstTyped;
                COutsideBaselineCurve curve;
                ASSERT_EQ(SolveOval(fields, &curve), "");
                EXPECT_NEAR(firstTyped ? curve.radius2 : curve.radius1, firstTyped ? r2 : r1, 1e-3);
            }
        }
    }
}

TEST_F(OutsideBaselineCurve, AnOvalWhoseCirclesCrossNamesItsRow)
{
    // R1 > R2 while the first shift, 0.456, exceeds the second, 0.109: the circles cross and no
    // spiral joins them. Before, the chain was staked with its halves 0.69 m apart at HY2.
    const Fields crossing = {{Method, "极坐标法"}, {JdaStation, "1000"}, {Baseline, "343.091"}, {AngleA, "-27.0747"},
                             {AngleB, "-41.1011"}, {Spiral1, "82.895"}, {Radius1, "627.717"}, {Spiral2, "36.538"},
                             {JdaX, "0"}, {JdaY, "0"}, {StartAzimuth, "0"}, {Station, "JDA"}, {Backsight, "JDB"},
                             {ExtraStakes, "1220.857992"}};
    m_view.m_arYwLxx.RemoveAll();
    // A valid row stands first, so that the message for index 1 must count its row as the second.
    m_view.m_arYwLxx.Add(MakeRow<CDlFyView::CYwLxx>({{Baseline, "200"}, {AngleA, "30"}, {AngleB, "20"},
                                                      {Spiral1, "60"}, {Radius1, "500"}, {Spiral2, "60"}}));
    m_view.m_arYwLxx.Add(MakeRow<CDlFyView::CYwLxx>(crossing));
    m_view.Calculate("YWLXX", 1);
    EXPECT_EQ(m_view.m_strErrorText, "第2行：两圆曲线相交，其间无法设置缓和曲线，小圆必须位于大圆之内");
    EXPECT_EQ(m_view.GetRowCount(), 0);
    EXPECT_EQ(m_view.m_nNoteLines, 0);
    // Computing the valid row afterwards must clear the error text left by the refused one.
    m_view.Calculate("YWLXX", 0);
    EXPECT_EQ(m_view.m_strErrorText, "");
}

TEST_F(OutsideBaselineCurve, RefusalsAreShownInPlaceOfTheTable)
{
    // This baseline, 267.95 m, leaves exactly R2 = 500. Equal circles with no spirals give the
    // spiral between them nothing to join.
    const CString equalRadii = Text(2.0 * 500.0 * std::tan(Rad(15.0)));
    // Input faults end in a line break and are collected, as the first case shows with four of
    // them. A single space counts as typed, an empty text does not. Numbers behind two refusals:
    // 500 tan 15° = 133.97 exceeds the baseline of 133.9, and a 100 m spiral into R 100 turns 0.5
    // rad, or 28.6 degrees, more than the deflection of 20.
    const struct {
        bool oval;
        Fields fields;
        const char* text;
    } cases[] = {
        {false, {}, "必须输入两交点的距离。\r\n必须输入交点A转角\r\n必须输入交点B转角\r\n圆曲线半径R1与R2必须且只能输入一个\r\n"},
        {false, {{Baseline, "200"}, {AngleA, "30"}, {AngleB, "20"}, {Radius1, "500"}, {Spiral2, ""}},
         ""},
        {false, {{Baseline, "200"}, {AngleA, "30"}, {AngleB, "20"}, {Radius1, "500"}, {Spiral2, " "}},
         "输入了圆曲线半径R1，则只能输入Ls1，不能输入Ls2\r\n"},
        {false, {{Baseline, "200"}, {AngleA, "30"}, {AngleB, "20"}, {Radius2, "500"}, {Spiral1, "0"}},
         "输入了圆曲线半径R2，则只能输入Ls2，不能输入Ls1\r\n"},
        {false, {{Baseline, "200"}, {AngleA, "30"}, {AngleB, "-20"}, {Radius1, "500"}}, "交点A转角与交点B转角应同号"},
        {false, {{Baseline, "200"}, {AngleA, "30"}, {AngleB, "20"}, {Radius1, "0"}}, "第一圆曲线半径R1应大于0"},
        {false, {{Baseline, "133.9"}, {AngleA, "30"}, {AngleB, "20"}, {Radius1, "500"}},
         "基线太短，或第一圆曲线半径R1太大"},
        // The shift of the typed spiral leaves the solved arc no radius.
        {false, {{Baseline, "28"}, {AngleA, "30"}, {AngleB, "60"}, {Radius1, "100"}, {Spiral1, "100"}},
         "基线太短，或第一圆曲线半径R1太大"},
        {false, {{Baseline, "28"}, {AngleA, "60"}, {AngleB, "30"}, {Radius2, "100"}, {Spiral2, "100"}},
         "基线太短，或第二圆曲线半径R2太大"},
        // Before, the spiral turning past the deflection staked a chain running backwards.
        {false, {{Baseline, "200"}, {AngleA, "20"}, {AngleB, "20"}, {Radius1, "100"}, {Spiral1, "100"}},
         "第一交点处无法设置该曲线，两缓和曲线的转角之和大于交点转角!"},
        {true, {{Baseline, "200"}, {AngleA, "30"}, {AngleB, "20"}, {Radius1, "500"}, {Spiral2, "50"}},
         "第一缓和曲线长Ls1必须输入\r\n"},
        {true, {{Baseline, "200"}, {AngleA, "30"}, {AngleB, "20"}, {Radius1, "500"}, {Spiral1, "50"}},
         "第二缓和曲线长Ls2必须输入\r\n"},
        {true, {{Baseline, equalRadii}, {AngleA, "30"}, {AngleB, "30"}, {Radius1, "500"}, {Spiral1, "0"},
                {Spiral2, "0"}},
         "回旋线未正确设置，或尚未设置起点绝对坐标，不能计算回旋线的坐标"},
        // No real radius keeps its own shift on what is left of the baseline: before, the radius
        // went negative and the spiral's own text named no cause.
        {true, {{Baseline, "135.37"}, {AngleA, "30"}, {AngleB, "30"}, {Radius1, "500"}, {Spiral1, "50"},
                {Spiral2, "40"}},
         "基线太短，或第一圆曲线半径R1太大"},
        {true, {{Baseline, "140"}, {AngleA, "30"}, {AngleB, "30"}, {Radius1, "500"}, {Spiral1, "50"},
                {Spiral2, "60"}},
         "第二交点处无法设置该曲线，两缓和曲线的转角之和大于交点转角!"},
        {true, {{Baseline, "200"}, {AngleA, "20"}, {AngleB, "20"}, {Radius1, "100"}, {Spiral1, "100"},
                {Spiral2, "50"}},
         "第一交点处无法设置该曲线，两缓和曲线的转角之和大于交点转角!"},
    };
    for (const auto& c : cases) {
        const CString shown = c.oval ? ComputeOval(c.fields) : ComputeCompound(c.fields);
        EXPECT_EQ(shown, CString(c.text));
        // An accepted row fills the notes, so only refusals are expected to leave none.
        if (*c.text) {
            EXPECT_EQ(m_view.m_nNoteLines, 0) << shown;
        }
    }
}

} // namespace
