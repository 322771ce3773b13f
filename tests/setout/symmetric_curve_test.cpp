// The symmetric basic curve: its input check, the five ways it is solved, and its chain and polar
// rows against a curvature integration (tests/support/curve_reference.h), which knows nothing of
// the clothoid series.

#include "curve_reference.h"
#include "stake_cells.h"

#include "app/process_objects.h"
#include "geometry/angle_text.h"
#include "geometry/clothoid.h"
#include "geometry/plane_geometry.h"
#include "graphics/draw_view.h"
#include "setout/symmetric_curve.h"
#include "setout/ui/dlfy_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

using namespace curve_reference;

// Solves symmetric curves given as rows of text and checks them against an independently
// integrated curve. MakeRow turns field and text pairs into a row; Solve passes it straight to the
// solver for the chain and its totals, while Compute sends it through the view's dispatcher, which
// leaves a table or an error text in the view. The integrated curve starts in a local frame and is
// placed at the chain's first point before the two are compared. FixedText writes a solved value
// with enough digits to serve as input again.
CString FixedText(double value)
{
    CString text;
    text.Format("%.12f", value);
    return text;
}

class SymmetricCurve : public ::testing::Test {
protected:
    // Fields of a symmetric curve row.
    enum Field { Method, JdStation, Angle, Spiral, Radius, Tangent, External, Station, Backsight, JdX, JdY,
                 StartAzimuth, SideAngle, LeftOffsets, RightOffsets, ExtraStakes };
    using Fields = std::initializer_list<std::pair<int, const char*>>;

    // The Field values index the row's text array directly, so their order has to follow the order
    // of the row's columns.
    static CDlFyView::CDchJbx MakeRow(Fields fields)
    {
        CDlFyView::CDchJbx row;
        // The polar method wants JD's coordinates unless it is staked from main points.
        row.m_str[JdX] = row.m_str[JdY] = row.m_str[StartAzimuth] = "0";
        // The given fields come after the defaults, so a test can also blank one, as with an empty
        // JdY.
        for (const auto& [field, text] : fields)
            row.m_str[field] = text;
        return row;
    }

    void SetUp() override
    {
        g_pDrawView = &m_drawing;
        m_view.m_nAngleUnit = 5;
        m_view.m_nAngleDecimals = 6;
        // The coordinates are compared within 1e-4, which three decimals could not resolve.
        m_view.m_nCoordDecimals = 6;
        // The stations are read back from the cells to place the reference points. At three
        // decimals they could be off by 0.5 mm, more than the 1e-4 allowed for coordinates.
        m_view.m_nStationDecimals = 9;
        m_view.m_dStakeInterval = 20.0;
    }
    void TearDown() override { g_pDrawView = nullptr; }

    // Computes a row through the dispatcher; the error text shown.
    CString Compute(Fields fields)
    {
        // The row is always the only one, which is why index 0 is computed and the error texts
        // speak of row 1.
        m_view.m_arDchJbx.RemoveAll();
        m_view.m_arDchJbx.Add(MakeRow(fields));
        m_view.Calculate("DCHJBX", 0);
        return m_view.m_strErrorText;
    }

    // A caller that expects success passes no pointer, and any error text then fails the test
    // here. A caller that expects a refusal passes one and judges the text itself.
    CSymmetricCurve Solve(Fields fields, CString* failure = nullptr)
    {
        CSymmetricCurve curve;
        CClothoid spiral;
        const CString text = SolveSymmetricCurve(MakeRow(fields), spiral, &curve);
        if (failure)
            *failure = text;
        else
            EXPECT_EQ(text, "");
        return curve;
    }

    CDrawView m_drawing;
    CDlFyView m_view;
};

const double kA30 = 30.0 / kDegreesPerRadian;

TEST_F(SymmetricCurve, SpiralsArcAndSpiralCloseOnTheExitTangent)
{
    // A negative angle is a left turn; the chain and the reference are then mirrored.
    for (const double turn : {1.0, -1.0}) {
        const Fields fields = {{Angle, turn > 0 ? "30" : "-30"}, {Spiral, "100"}, {Radius, "500"}, {JdX, "1000"},
                               {JdY, "2000"}, {StartAzimuth, "30"}, {Station, "JD"}, {Backsight, "ZH"}};
        const CSymmetricCurve curve = Solve(fields);
        const CArray<CDlFyView::CElement>& chain = curve.chain;
        ASSERT_EQ(chain.GetSize(), 5);
        // Each spiral turns 0.1 rad, which leaves 0.5236 - 0.2 for the arc: 161.80 m.
        const double arc = 500.0 * (kA30 - 0.2);   // beta = Ls / 2R = 0.1
        // The main points lie at 0, 100, 180.90, 261.80 and 361.80.
        const double stations[] = {0.0, 100.0, 100.0 + arc / 2.0, 100.0 + arc, 200.0 + arc};
        for (int i = 0; i < 5; ++i) {
            EXPECT_NEAR(chain[i].m_dStation, stations[i], 1e-9) << i;
            // The closing element keeps a turn of 1 even on a left curve.
            EXPECT_EQ(chain[i].m_nTurn, i < 4 ? static_cast<int>(turn) : 1) << i;
        }
        EXPECT_EQ(chain[2].m_strName, "QZ");

        // ZH lies T back along A0 from JD; the integrated curve must end T on along A0 + a.
        const std::vector<Piece> pieces = JdCurve(kA30, 100.0, 500.0, 100.0, 0.0, 0.0);
        const double a0 = kA30;
        // The pieces are integrated from the origin along +x, then turned to a0, mirrored for a
        // left turn and moved to ZH.
        const Pose end = PlaceAt(RunCurve(pieces), chain[0].m_dX, chain[0].m_dY, a0, turn);
        // The exit azimuth is 60 degrees for the right turn and 0 for the left one.
        const double exit = a0 + turn * kA30;
        // Both tangents are equal on a symmetric curve, so the length that led back from JD to ZH
        // must also lead on to HZ.
        EXPECT_NEAR(end.x, 1000.0 + curve.tangent * std::cos(exit), 1e-4);
        EXPECT_NEAR(end.y, 2000.0 + curve.tangent * std::sin(exit), 1e-4);
        EXPECT_NEAR(end.heading, exit, 1e-9);

        // Every polar row on the integrated curve at its station.
        ASSERT_EQ(Compute(fields), "");
        // JD's coordinates and the start azimuth were given, so the table is in those coordinates.
        EXPECT_EQ(m_view.m_bCoordinates, 1);
        const int rows = m_view.GetRowCount();
        // Eighteen multiples of 20 within the curve, one of them HY.
        ASSERT_EQ(rows, 22);
        for (int r = 1; r <= rows; ++r) {
            const double s = StationOf(m_view.GetCellText(r, 2));
            const Pose at = PlaceAt(PoseAt(pieces, s), chain[0].m_dX, chain[0].m_dY, a0, turn);
            EXPECT_NEAR(Number(m_view.GetCellText(r, 3)), at.x, 1e-4) << turn << " " << r;
            EXPECT_NEAR(Number(m_view.GetCellText(r, 4)), at.y, 1e-4) << turn << " " << r;
            // The station is JD, so column 8 is the distance from (1000, 2000).
            EXPECT_NEAR(Number(m_view.GetCellText(r, 8)), std::hypot(at.x - 1000.0, at.y - 2000.0), 1e-4) << r;
        }
        const char* const names[] = {"ZH", "HY", "QZ", "YH", "HZ"};
        // Moves on only when the next name in order turns up, so 5 at the end means that all main
        // points are present and in sequence.
        int next = 0;
        for (int r = 1; r <= rows; ++r)
            if (next < 5 && m_view.GetCellText(r, 1) == names[next])
                ++next;
        EXPECT_EQ(next, 5);
    }
}

TEST_F(SymmetricCurve, EachPairOfGivenValuesGivesTheSameCurve)
{
    // T and E as the integrated curve has them, and what was given reproduced.
    const struct {
        const char* what;
        Fields fields;
        // A 0 means that the value was not given and is compared only with the integrated curve.
        double tangent;    // given, or 0
        double external;
    } cases[] = {
        {"Ls and R", {{Angle, "30"}, {Spiral, "100"}, {Radius, "500"}}, 0.0, 0.0},
        {"Ls and T", {{Angle, "30"}, {Spiral, "100"}, {Tangent, "150"}}, 150.0, 0.0},
        {"Ls and E", {{Angle, "30"}, {Spiral, "100"}, {External, "20"}}, 0.0, 20.0},
        {"R and T", {{Angle, "30"}, {Radius, "500"}, {Tangent, "150"}}, 150.0, 0.0},
        {"R and E", {{Angle, "30"}, {Radius, "500"}, {External, "20"}}, 0.0, 20.0},
    };
    for (const auto& c : cases) {
        const CSymmetricCurve curve = Solve(c.fields);
        // The reference is built from the solved spiral and radius, so a wrong solution shows up
        // as a different T or E.
        const std::vector<Piece> pieces = JdCurve(kA30, curve.spiral, curve.radius, curve.spiral, 0.0, 0.0);
        double t1 = 0.0;
        double t2 = 0.0;
        TangentLengths(pieces, &t1, &t2);
        const Pose middle = PoseAt(pieces, curve.length / 2.0);
        // In the local frame ZH is the origin and the entry tangent runs along x, so JD is (t1,
        // 0). E is its distance from the curve's middle point.
        const double external = std::hypot(middle.x - t1, middle.y);
        EXPECT_NEAR(t1, curve.tangent, 0.001) << c.what;
        EXPECT_NEAR(external, curve.external, 0.001) << c.what;
        if (c.tangent > 0.0) {
            // Compared exactly: the given T is returned as it was entered, not worked out again
            // from the spiral and radius found.
            EXPECT_EQ(curve.tangent, c.tangent) << c.what;
        }
        if (c.external > 0.0) {
            EXPECT_EQ(curve.external, c.external) << c.what;
        }
    }

    // R and T of the case-A curve give back its spiral, and its curve.
    const CSymmetricCurve a = Solve({{Angle, "30"}, {Spiral, "100"}, {Radius, "500"}});
    // Twelve decimals keep the rounding of the text far below the tolerances here.
    const CSymmetricCurve c1 = Solve({{Angle, "30"}, {Radius, "500"}, {Tangent, FixedText(a.tangent)}});
    EXPECT_NEAR(c1.spiral, 100.0, 0.01);
    // Solved again with the spiral just found and not with 100, so both chains stand for the same
    // Ls even if that is a few millimetres off.
    const CSymmetricCurve again = Solve({{Angle, "30"}, {Spiral, FixedText(c1.spiral)}, {Radius, "500"}});
    EXPECT_NEAR(again.tangent, a.tangent, 0.001);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(c1.chain[i].m_dStation, again.chain[i].m_dStation, 0.002) << i;
        EXPECT_NEAR(c1.chain[i].m_dX, again.chain[i].m_dX, 0.002) << i;
        EXPECT_NEAR(c1.chain[i].m_dY, again.chain[i].m_dY, 0.002) << i;
    }

    // No spiral: the circular curve.
    const CSymmetricCurve circle = Solve({{Angle, "30"}, {Spiral, "0"}, {Radius, "500"}});
    // T = 500 tan 15 degrees = 133.975, and the length is 261.799.
    EXPECT_NEAR(circle.tangent, 500.0 * std::tan(kA30 / 2.0), 1e-9);
    EXPECT_NEAR(circle.length, 500.0 * kA30, 1e-9);
    ASSERT_EQ(Compute({{Angle, "30"}, {Spiral, "0"}, {Radius, "500"}}), "");
    // Without spirals the ends are named as on a circular curve, not ZH and HZ.
    EXPECT_EQ(m_view.GetCellText(1, 1), "ZY");
    EXPECT_EQ(m_view.GetCellText(m_view.GetRowCount(), 1), "YZ");

    // An external distance the plain arc already exceeds leaves no room for spirals.
    const CSymmetricCurve bare = Solve({{Angle, "30"}, {Radius, "500"}, {External, "10"}});
    EXPECT_EQ(bare.spiral, 0.0);
    EXPECT_EQ(bare.external, 10.0);
}

TEST_F(SymmetricCurve, RefusalsAreShownInPlaceOfTheTable)
{
    // Missing or surplus inputs are collected, so giving both T and E beside Ls and R yields two
    // lines of text. Blanking JdY and the azimuth leaves JdX at its default "0", which makes the
    // coordinates incomplete. In the last case the spirals turn 0.2 rad together, more than the 10
    // degrees, or 0.1745 rad, at JD.
    const struct {
        Fields fields;
        const char* text;
    } cases[] = {
        {{{Spiral, "100"}}, "必须输入转角\r\n缓和曲线长Ls与圆曲线半径R仅输入一个时，切线长T、外距E需输入其中一个\r\n"},
        {{{Angle, "30"}}, "缓和曲线长Ls与圆曲线半径R至少输入一个\r\n"},
        {{{Angle, "30"}, {Spiral, "100"}, {Radius, "500"}, {Tangent, "150"}},
         "缓和曲线长Ls与圆曲线半径R已输入完整时切线长T、外距E都不需输入\r\n"},
        {{{Angle, "30"}, {Spiral, "100"}, {Radius, "500"}, {Tangent, "150"}, {External, "20"}},
         "缓和曲线长Ls与圆曲线半径R已输入完整时切线长T、外距E都不需输入\r\n切线长T、外距E不需同时输入\r\n"},
        {{{Angle, "30"}, {Spiral, "100"}, {Radius, "500"}, {Station, "ZH"}, {Backsight, "QZ"}, {JdY, ""},
          {StartAzimuth, ""}},
         "交点坐标与起点方位(直缓点至交点方位)必须同时输入\r\n"},
        {{{Angle, "180"}, {Spiral, "100"}, {Radius, "500"}}, "转角应大于0而小于180度"},
        {{{Angle, "0"}, {Spiral, "100"}, {Radius, "500"}}, "转角应大于0而小于180度"},
        {{{Angle, "30"}, {Spiral, "100"}, {Radius, "0"}}, "圆半径应大于0"},
        {{{Angle, "30"}, {Spiral, "100"}, {Tangent, "0"}}, "切线长应大于0"},
        {{{Angle, "30"}, {Spiral, "100"}, {External, "-2"}}, "对称基本型第1行处发现错误：\n  “-2”不是有效的数值；\n"},
        {{{Angle, "30"}, {Radius, "0"}, {Tangent, "100"}}, "在没有指定缓和曲线长度时，圆半径应大于0"},
        {{{Angle, "30"}, {Radius, "500"}, {External, "0"}}, "外距应大于0"},
        {{{Angle, "30"}, {Spiral, "-10"}, {Radius, "500"}}, "对称基本型第1行处发现错误：\n  “-10”不是有效的数值；\n"},
        {{{Angle, "10"}, {Spiral, "100"}, {Radius, "500"}}, "无法设置该曲线，两缓和曲线的转角之和大于交点转角!"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Compute(c.fields), c.text);
        // The error text replaces the result entirely: neither notes nor rows of the refused curve
        // may remain.
        EXPECT_EQ(m_view.m_nNoteLines, 0) << c.text;
        EXPECT_EQ(m_view.GetRowCount(), 0) << c.text;
    }
    // None of these rows names a method, yet the stored row reads as the polar one.
    EXPECT_EQ(m_view.m_arDchJbx[0].m_str[Method], "极坐标法");
}

TEST_F(SymmetricCurve, AnExternalDistanceOutOfReachEndsTheSearch)
{
    // Below the least external distance any radius gives these spirals the search runs the radius
    // down to nothing, where no spiral can be set up.
    CString failure;
    Solve({{Angle, "30"}, {Spiral, "100"}, {External, "0.5"}}, &failure);
    // Only that the search ends with a refusal is checked; its wording is left open.
    EXPECT_NE(failure, "");
    // A radius that is no number used to keep the search stepping for ever; it reads as none now.
    Solve({{Angle, "30"}, {Radius, "nan"}, {External, "5"}}, &failure);
    // The same text as for a radius of 0 given with T.
    EXPECT_EQ(failure, "在没有指定缓和曲线长度时，圆半径应大于0");
}

TEST_F(SymmetricCurve, HalvesMeetAtQz)
{
    const struct {
        const char* method;
        // The reference text expected in the rows of each half: the first is staked from ZH, the
        // second from HZ.
        const char* first;
        const char* second;
    } cases[] = {
        {"切线支距法", "ZH->JD", "HZ->JD"},
        {"弦线支距法", "ZH->HZ", "HZ->ZH"},
        {"偏角法", "ZH->JD", "HZ->JD"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Compute({{Method, c.method}, {Angle, "30"}, {Spiral, "100"}, {Radius, "500"}}), "");
        EXPECT_EQ(m_view.m_strTitle, CString("对称基本型曲线") + c.method + "放样");
        const int rows = m_view.GetRowCount();
        // Deflections fill column 3, its complement and the chord, which moves the reference text
        // one column to the right of where the offset methods have it.
        const int column = CString(c.method) == "偏角法" ? 6 : 5;
        int qz = 0;
        for (int r = 1; r <= rows; ++r) {
            if (m_view.GetCellText(r, 1) != "QZ")
                continue;
            // QZ closes the first half and opens the second, so its first row carries one
            // reference and its second row the other.
            EXPECT_EQ(m_view.GetCellText(r, column), qz == 0 ? c.first : c.second) << c.method;
            ++qz;
        }
        EXPECT_EQ(qz, 2) << c.method;
        EXPECT_EQ(m_view.GetCellText(1, 1), "ZH");
        EXPECT_EQ(m_view.GetCellText(rows, 1), "HZ");
        // The last row must still be referred to HZ.
        EXPECT_EQ(m_view.GetCellText(rows, column), c.second);
    }
    const CSymmetricCurve curve = Solve({{Angle, "30"}, {Spiral, "100"}, {Radius, "500"}});
    CString line1;
    CString line2;
    // With coordinates to six decimals.
    line1.Format("a = 30  Ls = 100.000000  R = 500.000000  T = %.6f", curve.tangent);
    // q is what the curve saves over the two tangents: with T = 184.18 and L = 361.80 it is about
    // 6.56.
    line2.Format("L = %.6f    E = %.6f    q = %.6f", curve.length, curve.external, 2.0 * curve.tangent - curve.length);
    // The notes are those of the last method computed; the curve's values are the same for all
    // three.
    EXPECT_EQ(m_view.m_strNotes[1], line1);
    EXPECT_EQ(m_view.m_strNotes[2], line2);
}

} // namespace
