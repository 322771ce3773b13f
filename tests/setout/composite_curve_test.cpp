// The composite curve: spirals from and to any radius around the arc, solved from R or either
// tangent length, checked against closed forms and a curvature integration
// (tests/support/curve_reference.h).

#include "curve_reference.h"
#include "stake_cells.h"

#include "app/process_objects.h"
#include "geometry/angle_text.h"
#include "geometry/clothoid.h"
#include "geometry/plane_geometry.h"
#include "graphics/draw_view.h"
#include "setout/composite_curve.h"
#include "setout/ui/dlfy_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

class CompositeCurve : public ::testing::Test {
protected:
    // Fields of a composite curve row.
    enum Field { Method, JdStation, Angle, OuterRadius1, Spiral1, Radius, Spiral2, OuterRadius2, Tangent1,
                 Tangent2, Station, Backsight, JdX, JdY, StartAzimuth, SideAngle, LeftOffsets, RightOffsets,
                 ExtraStakes };
    using Fields = std::initializer_list<std::pair<int, const char*>>;

    void SetUp() override
    {
        g_pDrawView = &m_drawing;
        m_view.m_nAngleUnit = 5;
        m_view.m_nAngleDecimals = 6;
        m_view.m_nStationDecimals = 9;
        m_view.m_dStakeInterval = 20.0;
    }
    void TearDown() override { g_pDrawView = nullptr; }

    // Static and free of the view, so that Compute and Solve can be fed exactly the same input.
    static CDlFyView::CZhQx MakeRow(Fields fields)
    {
        CDlFyView::CZhQx row;
        // The polar method wants JD's coordinates unless it is staked from main points.
        row.m_str[JdX] = row.m_str[JdY] = row.m_str[StartAzimuth] = "0";
        for (const auto& [field, text] : fields)
            row.m_str[field] = text;
        return row;
    }

    // Runs one row through the whole view. An empty result means it was accepted, and the notes,
    // elements and cells can then be read from m_view until the next call.
    CString Compute(Fields fields)
    {
        m_view.m_arZhQx.RemoveAll();
        m_view.m_arZhQx.Add(MakeRow(fields));
        m_view.Calculate("ZHQX", 0);
        return m_view.m_strErrorText;
    }

    // Calls the solver directly to get unrounded values, and leaves the view's table and notes
    // alone. A refusal is recorded by EXPECT and not ASSERT, because ASSERT returns from the
    // function without a value and so does not compile in one that returns something.
    CCompositeCurve Solve(Fields fields)
    {
        CCompositeCurve curve;
        CClothoid spiral;
        EXPECT_EQ(SolveCompositeCurve(MakeRow(fields), spiral, &curve), "");
        return curve;
    }

    CDrawView m_drawing;
    CDlFyView m_view;
};

// Takes degrees and returns radians, despite what the name may suggest.
double Degrees(double degrees)
{
    return degrees / kDegreesPerRadian;
}

TEST_F(CompositeCurve, WorkedExamples)
{
    // No spirals: a plain arc from its tangent length.
    ASSERT_EQ(Compute({{Angle, "90"}, {Tangent1, "100"}}), "");
    // R = T / tan 45° = 100. An outer radius left blank is shown as infinite, the spiral there
    // starting or ending on a straight.
    EXPECT_EQ(m_view.m_strNotes[2], "R = 100.0000  Rs = ∞  Re = ∞");
    CString line1;
    // Without spirals the arc LY is the whole curve, so both figures are 100 × π / 2 = 157.0796.
    line1.Format("LY = %.4f  L = %.4f  T1 = 100.0000  T2 = 100.0000", 50.0 * kPi, 50.0 * kPi);
    EXPECT_EQ(m_view.m_strNotes[1], line1);
    EXPECT_EQ(m_view.m_strTitle, "综合曲线极坐标法放样");

    const CCompositeCurve arc = Solve({{Angle, "60"}, {Radius, "200"}});
    EXPECT_NEAR(arc.tangent1, 200.0 * std::tan(Degrees(30.0)), 1e-9);
    EXPECT_NEAR(arc.tangent2, arc.tangent1, 1e-9);
    EXPECT_NEAR(arc.length, 200.0 * kPi / 3.0, 1e-9);
    // The chain keeps its places for the spirals when they have no length: points 0 and 1 fall
    // together, as do 3 and 4. Code that indexes the chain can thus use the same positions with or
    // without spirals.
    EXPECT_EQ(arc.chain[1].m_dX, arc.chain[0].m_dX);
    EXPECT_NEAR(arc.chain[3].m_dX, arc.chain[4].m_dX, 1e-9);
    EXPECT_NEAR(arc.chain[3].m_dY, arc.chain[4].m_dY, 1e-9);

    // Spirals of 0.1 rad each.
    const CCompositeCurve both = Solve({{Angle, "40"}, {Radius, "300"}, {Spiral1, "60"}, {Spiral2, "60"}});
    // A spiral from a straight turns through Ls / 2R = 60 / 600 = 0.1 rad. The arc takes what is
    // left of the 40 degrees: 0.6981 - 0.2 = 0.4981 rad, or 149.44 m.
    EXPECT_NEAR(both.arc, 300.0 * (Degrees(40.0) - 0.2), 1e-9);
    EXPECT_NEAR(both.length, both.arc + 120.0, 1e-9);
    EXPECT_NEAR(both.tangent1, both.tangent2, 1e-9);

    // The same tangent length at either end of a symmetric curve gives one radius.
    const CCompositeCurve fromT1 = Solve({{Angle, "40"}, {Tangent1, "150"}, {Spiral1, "60"}, {Spiral2, "60"}});
    const CCompositeCurve fromT2 = Solve({{Angle, "40"}, {Tangent2, "150"}, {Spiral1, "60"}, {Spiral2, "60"}});
    EXPECT_NEAR(fromT1.radius, fromT2.radius, 1e-6);
    // The tangent length is matched only to a millimetre here, while values that follow directly
    // from R are held to 1e-9.
    EXPECT_NEAR(fromT1.tangent1, 150.0, 0.001);

    // An incomplete first spiral keeps its outer radius.
    ASSERT_EQ(Compute({{Angle, "40"}, {Radius, "300"}, {OuterRadius1, "1500"}, {Spiral1, "50"}}), "");
    EXPECT_EQ(m_view.m_arElements[0].m_dRadius1, 1500.0);
    EXPECT_EQ(m_view.m_strNotes[2], "R = 300.0000  Rs = 1500.0000  Re = ∞");
}

TEST_F(CompositeCurve, RefusalsAreShownInPlaceOfTheTable)
{
    // The last case fails on the sum of its spirals: 20 m at R = 100 turns 0.1 rad, and two of
    // them make 11.46 degrees, more than the deflection of 10.
    const struct {
        Fields fields;
        const char* text;
    } cases[] = {
        {{{Angle, "30"}, {Radius, "300"}, {Tangent2, "100"}},
         "圆曲线半径R与第一切线长T1、第二切线长T2必须且仅需输入一个\r\n"},
        {{}, "必须输入转角\r\n圆曲线半径R与第一切线长T1、第二切线长T2必须且仅需输入一个\r\n"},
        {{{Angle, "30"}, {Radius, "300"}, {Station, "100;200"}, {Backsight, "JD"}, {JdY, ""}, {StartAzimuth, ""}},
         "当测站点或后视点中有一个不是交点及曲线主点时，交点坐标与起点方位(直缓点至交点方位))必须输入\r\n"
         "交点坐标与起点方位(直缓点至交点方位)必须同时输入\r\n"},
        {{{Angle, "180"}, {Radius, "300"}}, "转角应大于0而小于180度"},
        {{{Angle, "0"}, {Radius, "300"}}, "转角应大于0而小于180度"},
        {{{Angle, "30"}, {Radius, "0"}}, "圆半径应大于0"},
        {{{Angle, "30"}, {Tangent1, "0"}}, "切线长应大于0"},
        {{{Angle, "30"}, {Tangent2, "-3"}}, "综合曲线第1行处发现错误：\n  “-3”不是有效的数值；\n"},
        {{{Angle, "30"}, {Radius, "300"}, {Spiral2, "-20"}}, "综合曲线第1行处发现错误：\n  “-20”不是有效的数值；\n"},
        {{{Angle, "30"}, {Radius, "300"}, {Spiral1, "20"}, {OuterRadius1, "-900"}}, "综合曲线第1行处发现错误：\n  “-900”不是有效的数值；\n"},
        {{{Angle, "10"}, {Radius, "100"}, {Spiral1, "20"}, {Spiral2, "20"}},
         "无法设置该曲线，两缓和曲线的转角之和大于交点转角!"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Compute(c.fields), c.text);
        EXPECT_EQ(m_view.m_nNoteLines, 0) << c.text;
    }
    // Even a refused row has its method named; the last case gave none.
    EXPECT_EQ(m_view.m_arZhQx[0].m_str[Method], "极坐标法");
}

TEST_F(CompositeCurve, SpiralsFromAndToAnyRadiusCloseOnTheExitTangent)
{
    using namespace curve_reference;
    m_view.m_nCoordDecimals = 6;
    const Fields fields = {{Angle, "40"},     {OuterRadius1, "1500"}, {Spiral1, "50"},    {Radius, "300"},
                           {Spiral2, "80"},   {JdX, "500"},           {JdY, "800"},       {StartAzimuth, "70"},
                           {Station, "JD"},   {Backsight, "ZH"}};
    const CCompositeCurve curve = Solve(fields);
    // These numbers repeat the row above and must change with it. The first spiral runs from
    // radius 1500 to 300 and turns 50 × (1/1500 + 1/300) / 2 = 0.1 rad, the second 80 / 600 =
    // 0.1333 rad, leaving 0.4648 rad for the arc.
    const std::vector<Piece> pieces = JdCurve(Degrees(40.0), 50.0, 300.0, 80.0, 1500.0, 0.0);
    const CDlFyView::CElement& zh = curve.chain[0];
    const double a0 = Degrees(70.0);
    const double exit = a0 + Degrees(40.0);
    // Only the starting point comes from the solver; the rest is integrated separately. A wrong
    // first tangent length would shift the whole curve, and its end would miss the exit tangent.
    const Pose end = PlaceAt(RunCurve(pieces), zh.m_dX, zh.m_dY, a0, 1.0);
    // Seen from JD at (500, 800), the curve must end tangent2 away along 70 + 40 = 110 degrees.
    EXPECT_NEAR(end.x, 500.0 + curve.tangent2 * std::cos(exit), 1e-4);
    EXPECT_NEAR(end.y, 800.0 + curve.tangent2 * std::sin(exit), 1e-4);
    EXPECT_NEAR(end.heading, exit, 1e-9);

    ASSERT_EQ(Compute(fields), "");
    const int rows = m_view.GetRowCount();
    // Stops a nearly empty table from passing because the loop has little to compare.
    ASSERT_GT(rows, 10);
    for (int r = 1; r <= rows; ++r) {
        // The row has no JD station, so the curve starts at 0 and a station cell can serve
        // directly as the distance along the pieces.
        const Pose at = PlaceAt(PoseAt(pieces, StationOf(m_view.GetCellText(r, 2))), zh.m_dX, zh.m_dY, a0, 1.0);
        EXPECT_NEAR(Number(m_view.GetCellText(r, 3)), at.x, 1e-4) << r;
        EXPECT_NEAR(Number(m_view.GetCellText(r, 4)), at.y, 1e-4) << r;
    }
}

} // namespace
