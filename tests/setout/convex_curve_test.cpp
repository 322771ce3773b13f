// The convex curve: two spirals meeting at HH with no arc, from each of the inputs its check lets
// through, against closed forms and a curvature integration (tests/support/curve_reference.h).

#include "curve_reference.h"
#include "stake_cells.h"

#include "app/process_objects.h"
#include "geometry/angle_text.h"
#include "geometry/clothoid.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "graphics/draw_view.h"
#include "setout/convex_curve.h"
#include "setout/ui/dlfy_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

class ConvexCurve : public ::testing::Test {
protected:
    // Fields of a convex curve row.
    enum Field { Method, JdStation, Angle, Spiral1, Radius, Spiral2, Tangent, External, Station, Backsight,
                 JdX, JdY, StartAzimuth, SideAngle, LeftOffsets, RightOffsets, ExtraStakes };
    using Fields = std::initializer_list<std::pair<int, const char*>>;

    void SetUp() override
    {
        g_pDrawView = &m_drawing;
        // Stations are read back as distances along the curve, so rounding them coarsely would
        // move the reference points as well.
        m_view.m_nStationDecimals = 9;
        m_view.m_dStakeInterval = 10.0;
    }
    void TearDown() override { g_pDrawView = nullptr; }

    static CDlFyView::CTxQx MakeRow(Fields fields)
    {
        CDlFyView::CTxQx row;
        // The polar method wants JD's coordinates unless it is staked from main points.
        row.m_str[JdX] = row.m_str[JdY] = row.m_str[StartAzimuth] = "0";
        for (const auto& [field, text] : fields)
            row.m_str[field] = text;
        return row;
    }

    // Replaces the table with one row, so results left in m_view belong to the latest call only.
    CString Compute(Fields fields)
    {
        m_view.m_arTxQx.RemoveAll();
        m_view.m_arTxQx.Add(MakeRow(fields));
        m_view.Calculate("TXQX", 0);
        return m_view.m_strErrorText;
    }

    // Gives lengths and coordinates at full precision, against which the view's formatted notes
    // and cells are checked. After a refusal the test goes on with whatever the solver left in
    // curve, so such a failure may bring others with it.
    CConvexCurve Solve(Fields fields)
    {
        CConvexCurve curve;
        CClothoid spiral;
        EXPECT_EQ(SolveConvexCurve(MakeRow(fields), spiral, &curve), "");
        return curve;
    }

    CDrawView m_drawing;
    CDlFyView m_view;
};

// 30 degrees.
const double kDeflection = kPi / 6.0;

TEST_F(ConvexCurve, SpiralsShareTheDeflection)
{
    // R alone: two equal spirals, each turning through half the deflection.
    ASSERT_EQ(Compute({{Angle, "30"}, {Radius, "100"}}), "");
    // A spiral from a straight to R turns Ls / 2R. Half the deflection each means Ls = R ×
    // deflection = 100 × 0.5236 = 52.36.
    const double ls = 100.0 * kDeflection;
    EXPECT_NEAR(m_view.m_arElements[1].m_dStation, ls, 1e-9);
    // ZH, HH and HZ: with no arc, the end of the first spiral is also the start of the second.
    EXPECT_EQ(m_view.m_arElements.GetSize(), 3);
    const CConvexCurve symmetric = Solve({{Angle, "30"}, {Radius, "100"}});
    CString line1;
    CString line2;
    line1.Format("Ls = %.4f  L = %.4f  R = 100.0000", ls, 2.0 * ls);
    // The two spaces at the end belong to the note, and the comparison fails without them.
    line2.Format("E = %.4f  T = %.4f  ", symmetric.external, symmetric.tangent1);
    EXPECT_EQ(m_view.m_strNotes[1], line1);
    EXPECT_EQ(m_view.m_strNotes[2], line2);
    EXPECT_EQ(m_view.m_strTitle, "凸形曲线极坐标法放样");

    // R with one spiral: the other takes the rest of the turn.
    ASSERT_EQ(Compute({{Angle, "30"}, {Radius, "100"}, {Spiral1, "40"}}), "");
    const CConvexCurve uneven = Solve({{Angle, "30"}, {Radius, "100"}, {Spiral1, "40"}});
    // Together the spirals must turn the whole deflection: (Ls1 + Ls2) / 2R = 0.5236, so their
    // lengths add up to 104.72 and the second is 64.72.
    EXPECT_NEAR(uneven.spiral2, 200.0 * kDeflection - 40.0, 1e-9);
    // Unequal spirals have their own form of notes, with Ls1, Ls2, T1 and T2 where the symmetric
    // curve shows a single Ls and T.
    line1.Format("Ls1 = 40.0000  Ls2 = %.4f  L = %.4f", uneven.spiral2, uneven.length);
    line2.Format("R = 100.0000  T1 = %.4f  T2 = %.4f", uneven.tangent1, uneven.tangent2);
    EXPECT_EQ(m_view.m_strNotes[1], line1);
    EXPECT_EQ(m_view.m_strNotes[2], line2);

    // Both spirals: the radius at which they turn through the deflection together.
    const CString second = FormatDouble(200.0 * kDeflection - 40.0, 9);
    // The reverse of the case before: (40 + 64.72) / (2 × 0.5236) gives 100 again. Fields keeps
    // only a pointer to the text, so second has to outlive the call.
    const CConvexCurve spirals = Solve({{Angle, "30"}, {Spiral1, "40"}, {Spiral2, second}});
    EXPECT_NEAR(spirals.radius, 100.0, 0.01);

    // T or E alone gives the symmetric curve that has it.
    EXPECT_NEAR(Solve({{Angle, "30"}, {Tangent, "60"}}).tangent1, 60.0, 0.001);
    EXPECT_NEAR(Solve({{Angle, "30"}, {External, "3"}}).external, 3.0, 0.001);
}

TEST_F(ConvexCurve, RefusalsAreShownInPlaceOfTheTable)
{
    // HY is not a main point of this curve. With JD's coordinates blank it is refused for needing
    // them, and with them present it is refused as a station that is no coordinate pair. In the
    // last case a first spiral of 120 m turns 120 / 200 = 0.6 rad, more than the 0.5236 available,
    // and nothing is left for the second.
    const struct {
        Fields fields;
        const char* text;
    } cases[] = {
        {{{Angle, "30"}, {Radius, "100"}, {Tangent, "60"}}, "圆曲线半径R与切线长T、外距E最多只能输入一个\r\n"},
        {{{Angle, "30"}, {Radius, "100"}, {Spiral1, "40"}, {Spiral2, "40"}},
         "缓和曲线长Ls1与Ls2已同时输入时，圆曲线半径R与切线长T、外距E不能输入\r\n"},
        {{{Angle, "30"}, {Tangent, "60"}, {Spiral1, "40"}},
         "当输入切线长T或外距E时，默认Ls1与Ls2等长，不应再输入Ls1或Ls2。\r\n"},
        {{{Angle, "30"}}, "数据不足，应该输入R、T、E中的任一个或输入R、Ls1、Ls2中的任意两个。\r\n"},
        {{{Spiral1, "40"}}, "必须输入转角\r\n数据不足，R、T、E都未输入时，Ls1、Ls2应同时输入。\r\n"},
        {{{Angle, "30"}, {Radius, "100"}, {Station, "HY"}, {Backsight, "JD"}, {JdX, ""}, {JdY, ""},
          {StartAzimuth, ""}},
         "当测站点或后视点中有一个不是交点及曲线主点时，交点坐标与起点方位(直缓点至交点方位)必须输入\r\n"},
        {{{Angle, "30"}, {Radius, "100"}, {Station, "HY"}, {Backsight, "JD"}},
         "测站点坐标输入不正确。如果测站点是交点或曲线主点，可以进行选择，否则请直接输入测站点坐标，X、Y中间以半角分号分隔。"},
        {{{Angle, "-180"}, {Radius, "100"}}, "转角应大于0而小于180度"},
        {{{Angle, "30"}, {Radius, "0"}}, "圆半径应大于0"},
        {{{Angle, "30"}, {Tangent, "0"}}, "切线长应大于0"},
        {{{Angle, "30"}, {External, "0"}}, "外距应大于0"},
        {{{Angle, "30"}, {Spiral1, "40"}, {Spiral2, "0"}}, "指定的缓和曲线长度应大于0"},
        {{{Angle, "30"}, {Radius, "100"}, {Spiral1, "-40"}}, "凸形曲线第1行处发现错误：\n  “-40”不是有效的数值；\n"},
        {{{Angle, "30"}, {Radius, "100"}, {Spiral1, "120"}},
         "凸形曲线的第一缓和曲线转角大于交点转角，无法设置第二缓和曲线!"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Compute(c.fields), c.text);
        // A refused row leaves no result notes beside its error text.
        EXPECT_EQ(m_view.m_nNoteLines, 0) << c.text;
    }
}

TEST_F(ConvexCurve, TwoSpiralsEndOnTheExitTangent)
{
    using namespace curve_reference;
    m_view.m_nCoordDecimals = 6;
    // The reference pieces are the same for both directions; the turn is applied only when they
    // are placed at ZH.
    for (const double turn : {1.0, -1.0}) {
        const Fields fields = {{Angle, turn > 0 ? "30" : "-30"}, {Radius, "100"}, {Spiral1, "40"},
                               {JdX, "200"}, {JdY, "300"}, {StartAzimuth, "120"}, {Station, "JD"},
                               {Backsight, "ZH"}};
        const CConvexCurve curve = Solve(fields);
        const double k = 1.0 / 100.0;
        // Each piece is a length with its curvature at the start and at the end. Curvature rises
        // from 0 to 1/100 over 40 m, turning 0.2 rad, then falls back to 0 over 64.72 m, turning
        // 0.3236 rad. The shared k at HH is what lets the spirals meet without an arc.
        const std::vector<Piece> pieces = {{40.0, 0.0, k}, {curve.spiral2, k, 0.0}};
        const CDlFyView::CElement& zh = curve.chain[0];
        const double a0 = 120.0 / kDegreesPerRadian;
        const Pose end = PlaceAt(RunCurve(pieces), zh.m_dX, zh.m_dY, a0, turn);
        // The solver's HZ has to agree with an integration begun at its ZH, so both tangent
        // lengths and the second spiral are tested at once.
        EXPECT_NEAR(end.x, curve.chain[2].m_dX, 1e-4);
        EXPECT_NEAR(end.y, curve.chain[2].m_dY, 1e-4);
        EXPECT_NEAR(end.heading, a0 + turn * kDeflection, 1e-9);

        ASSERT_EQ(Compute(fields), "");
        const int rows = m_view.GetRowCount();
        // The curve is 104.72 m long. HH falls exactly on the stake at 40, and the two share one
        // row instead of being listed twice.
        ASSERT_EQ(rows, 12);   // ZH, HH, HZ and the stakes at 10 .. 100 m but HH's 40
        for (int r = 1; r <= rows; ++r) {
            const Pose at = PlaceAt(PoseAt(pieces, StationOf(m_view.GetCellText(r, 2))), zh.m_dX, zh.m_dY, a0, turn);
            EXPECT_NEAR(Number(m_view.GetCellText(r, 3)), at.x, 1e-4) << turn << " " << r;
            EXPECT_NEAR(Number(m_view.GetCellText(r, 4)), at.y, 1e-4) << turn << " " << r;
        }
        // ZH and the stakes at 10, 20 and 30 come before it.
        EXPECT_EQ(m_view.GetCellText(5, 1), "HH");
    }
}

TEST_F(ConvexCurve, EachSpiralIsStakedFromItsOwnEnd)
{
    ASSERT_EQ(Compute({{Method, "偏角法"}, {Angle, "30"}, {Radius, "100"}}), "");
    EXPECT_EQ(m_view.m_strTitle, "凸形曲线偏角法放样");
    std::vector<CString> references;
    // HH closes the first spiral and opens the second, so it should turn up twice. The order of
    // the collected references matters: first the direction seen from ZH, then the one from HZ.
    for (int r = 1; r <= m_view.GetRowCount(); ++r)
        if (m_view.GetCellText(r, 1) == "HH")
            references.push_back(m_view.GetCellText(r, 6));
    EXPECT_EQ(references, (std::vector<CString>{"ZH->JD", "HZ->JD"}));
}

} // namespace
