// The circular curve: its input check, its solution from R, T or E with the refusals, and the
// stake-out rows of each method against the arc's closed form computed here.

#include "stake_cells.h"

#include "app/process_objects.h"
#include "geometry/angle_text.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "graphics/draw_view.h"
#include "setout/circular_curve.h"
#include "setout/ui/dlfy_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

// Apart by a whole turn is no difference.
double AngleGap(double a, double b)
{
    // std::remainder brings the difference into -π .. π, so a cell printed as 6.283185 and an
    // expected 0 come out about 2e-7 apart rather than a full turn.
    return std::fabs(std::remainder(a - b, kTwoPi));
}

// GoogleTest builds a new fixture for each TEST_F, so settings changed in one test do not reach
// the next. Within a test they stay, and the loops below rely on Row to start each case afresh.
class CircularCurve : public ::testing::Test {
protected:
    // Fields of a circular curve row.
    enum Field { Method, JdStation, Angle, Radius, Tangent, External, Station, Backsight, JdX, JdY,
                 StartAzimuth, SideAngle, LeftOffsets, RightOffsets, ExtraStakes };

    void SetUp() override
    {
        // Calculate draws as well as tabulating. The last test reads the result from m_drawing, so
        // the global pointer has to be set before the first calculation.
        g_pDrawView = &m_drawing;
        m_view.m_nAngleUnit = 5;    // radians, so that cells read back as numbers
        m_view.m_nAngleDecimals = 6;
        // Main points off the interval read back to the nanometre.
        m_view.m_nStationDecimals = 9;
    }
    // m_drawing dies with the fixture after this call, so the global must not go on pointing at
    // it.
    void TearDown() override { g_pDrawView = nullptr; }

    // Makes the table a single row holding only the given fields. Field values index m_str
    // directly, so the enum has to keep the order of the row's columns. The returned reference
    // points into m_arYqx and is good only until the array is resized.
    CDlFyView::CYqx& Row(std::initializer_list<std::pair<int, const char*>> fields)
    {
        m_view.m_arYqx.SetSize(1);
        CDlFyView::CYqx& row = m_view.m_arYqx[0];
        // SetSize(1) alone would keep the row of the previous case, and a leftover R beside a new
        // T would be refused as two inputs.
        row = CDlFyView::CYqx();
        // The polar method wants JD's coordinates unless it is staked from main points.
        row.m_str[JdX] = row.m_str[JdY] = row.m_str[StartAzimuth] = "0";
        // Given fields are written after the zeros above, so a case can blank a coordinate by
        // passing "".
        for (const auto& [field, text] : fields)
            row.m_str[field] = text;
        return row;
    }

    CDrawView m_drawing;
    CDlFyView m_view;
};

TEST_F(CircularCurve, ElementsFromOneOfRadiusTangentOrExternal)
{
    // The arc formulas work on half the deflection, so 30 degrees enters as 15, which is 0.2618
    // rad.
    const double h30 = 15.0 / kDegreesPerRadian;
    const double h90 = 45.0 / kDegreesPerRadian;
    // Each case gives one of R, T and E, and the radius column holds what must be recovered. For
    // E, R = E / (sec h - 1): 17.638 / 0.035276 is about 499.997, not exactly 500, because the
    // typed E is rounded. That is why the expected radius is computed instead of written as 500.
    const struct {
        const char* angle;
        int given;
        const char* value;
        double radius;   // closed forms of the arc at half the deflection h
        double halfAngle;
    } cases[] = {
        {"30", Radius, "500", 500.0, h30},
        {"90", Tangent, "100", 100.0, h90},
        {"-30", External, "17.638", 17.638 / (1.0 / std::cos(h30) - 1.0), h30},
    };
    for (const auto& c : cases) {
        Row({{Angle, c.angle}, {c.given, c.value}});
        ASSERT_EQ(m_view.Calculate("YQX", 0), 1);
        ASSERT_EQ(m_view.m_strErrorText, "") << c.angle;
        const double r = c.radius;
        // With R = 500 and h = 15 degrees, T = 133.9746, E = 17.6381 and L = 261.7994. The last
        // figure of the notes, q, is the way saved by following the arc instead of the tangents:
        // 2T - L = 6.1498.
        const double t = r * std::tan(c.halfAngle);
        const double e = r / std::cos(c.halfAngle) - r;
        const double l = 2.0 * r * c.halfAngle;
        CString line1;
        CString line2;
        // The angle is printed as typed, sign included, while R, T and the other lengths stay
        // positive for a left-hand curve as well.
        line1.Format("a = %s    R = %.4f    T = %.4f", c.angle, r, t);
        line2.Format("L = %.4f    E = %.4f    q = %.4f", l, e, 2.0 * t - l);
        // The count covers the two result lines only; the heading at index 0 is not included in
        // it.
        EXPECT_EQ(m_view.m_nNoteLines, 2);
        EXPECT_EQ(m_view.m_strNotes[0], "备注");
        EXPECT_EQ(m_view.m_strNotes[1], line1);
        EXPECT_EQ(m_view.m_strNotes[2], line2);
        EXPECT_EQ(m_view.m_strTitle, "圆曲线极坐标法放样");
        // From station 0 without a JD station: QZ at half the length, YZ at its end.
        const CArray<CDlFyView::CElement>& chain = m_view.m_arElements;
        ASSERT_EQ(chain.GetSize(), 3);
        EXPECT_NEAR(chain[1].m_dStation, l / 2.0, 1e-9);
        EXPECT_NEAR(chain[2].m_dStation, l, 1e-9);
        // The sign of the typed angle becomes the turn. Only the -30 case begins with a minus, so
        // it alone expects -1.
        EXPECT_EQ(chain[2].m_nTurn, c.angle[0] == '-' ? -1 : 1);
    }
    // The worked example, as the table shows it.
    Row({{Angle, "30"}, {Radius, "500"}});
    m_view.Calculate("YQX", 0);
    EXPECT_EQ(m_view.m_strNotes[1], "a = 30    R = 500.0000    T = 133.9746");
    EXPECT_EQ(m_view.m_strNotes[2], "L = 261.7994    E = 17.6381    q = 6.1498");
    // Row was given no Method, yet the row names the polar method once it has been calculated.
    EXPECT_EQ(m_view.m_arYqx[0].m_str[Method], "极坐标法");

    // A JD station puts ZY a tangent length before it.
    Row({{JdStation, "1000"}, {Angle, "90"}, {Tangent, "100"}});
    // T = 100 puts ZY at 1000 - 100 = 900, and three decimals give the text compared below.
    m_view.m_nStationDecimals = 3;
    m_view.Calculate("YQX", 0);
    EXPECT_EQ(m_view.GetCellText(1, 1), "ZY");
    EXPECT_EQ(m_view.GetCellText(1, 2), "K0+900.000");
}

TEST_F(CircularCurve, RefusalsAreShownInPlaceOfTheTable)
{
    // The inner lists hold only pointers to their pairs. Those pairs live as long as cases because
    // the array is initialised directly from the braces; a list copied into something longer-lived
    // would dangle.
    const struct {
        std::initializer_list<std::pair<int, const char*>> fields;
        const char* text;
    } cases[] = {
        {{{Angle, "30"}, {Radius, "500"}, {Tangent, "100"}}, "圆曲线半径R、切线长T、外距E必须且仅需输入一个\r\n"},
        {{}, "必须输入转角\r\n圆曲线半径R、切线长T、外距E必须且仅需输入一个\r\n"},
        {{{Angle, "180"}, {Radius, "500"}}, "交点转角不能大于180度"},
        {{{Angle, "-180"}, {Radius, "500"}}, "交点转角不能大于180度"},
        {{{Angle, "0"}, {Radius, "500"}}, "转角应大于0"},
        {{{Angle, "30"}, {Radius, "0"}}, "半径应大于0"},
        {{{Angle, "30"}, {Radius, "R"}}, "圆曲线第1行处发现错误：\n  “R”不是有效的数值；\n"},
        {{{Angle, "30"}, {Tangent, "-1"}}, "圆曲线第1行处发现错误：\n  “-1”不是有效的数值；\n"},
        {{{Angle, "30"}, {External, "0"}}, "外距应大于0"},
        {{{Angle, "30"}, {Radius, "500"}, {Station, "100;200"}, {Backsight, "JD"}, {JdY, ""}, {StartAzimuth, ""}},
         "当测站点或后视点中有一个不是交点及曲线主点时，交点坐标与起点方位(直圆点至交点方位)必须输入\r\n"
         "交点坐标与起点方位(直圆点至交点方位)必须同时输入\r\n"},
        {{{Angle, "30"}, {Radius, "500"}, {Station, "100"}, {JdX, "1"}, {JdY, "2"}, {StartAzimuth, "0"}},
         "测站点坐标输入不正确。如果测站点是交点或曲线主点，"
                                                              "可以进行选择，否则请直接输入测站点坐标，X、Y中间以半角分号分隔。"},
    };
    for (const auto& c : cases) {
        Row(c.fields);
        m_view.Calculate("YQX", 0);
        // The whole text is compared, line ends included, so an extra message fails the case. The
        // empty row shows that missing inputs are reported together: one line for the angle and
        // one for R, T and E. A blank JdY beside the default JdX of "0" likewise draws two lines,
        // one for coordinates being needed and one for their being incomplete.
        EXPECT_EQ(m_view.m_strErrorText, c.text);
        EXPECT_EQ(m_view.m_nNoteLines, 0) << c.text;
    }
}

// A stake's place on the curve: its station from the table, its distance along the arc from the
// end it is staked from.
struct CircularFrame {
    double jdX = 1000.0;
    double jdY = 2000.0;
    double a0 = 30.0 / kDegreesPerRadian;
    double radius = 100.0;
    // turn is +1 or -1 and has no default, nor has half. Both must be named when a frame is made,
    // in this order, since designated initialisers follow the order of declaration. A half left
    // out would be zero and give a curve without length.
    double turn;
    double half;     // of the deflection
    double t() const { return radius * std::tan(half); }
    double length() const { return 2.0 * radius * half; }
    // The arc from ZY, its centre the radius along the normal toward the turn.
    void Point(double s, double* x, double* y, double* azimuth) const
    {
        // ZY lies a tangent length back from JD against the starting azimuth, x going with the
        // cosine and y with the sine. With the defaults and h = 30 degrees, T = 57.735 and ZY is
        // (950, 1971.132).
        const double zyX = jdX - t() * std::cos(a0);
        const double zyY = jdY - t() * std::sin(a0);
        // A positive turn increases the azimuth, so the centre lies a quarter turn further on: 120
        // degrees here, and -60 for the opposite turn.
        const double normal = a0 + turn * kPi / 2.0;
        const double cx = zyX + radius * std::cos(normal);
        const double cy = zyY + radius * std::sin(normal);
        // The heading changes by s / R along the arc, and the point is the centre less the radius
        // along the current normal. At s = 0 this gives ZY back. For the positive turn at s =
        // 104.72 the heading is 90 degrees and the point (1000, 2057.735), a tangent length from
        // JD on the exit tangent.
        const double heading = a0 + turn * s / radius;
        *x = cx - radius * std::cos(heading + turn * kPi / 2.0);
        *y = cy - radius * std::sin(heading + turn * kPi / 2.0);
        *azimuth = NormalizedAngle(heading);
    }
};

TEST_F(CircularCurve, PolarRowsLieOnTheArc)
{
    // Six decimals round by at most 5e-7, which leaves the 1e-6 tolerances below room to hold.
    m_view.m_nCoordDecimals = 6;
    m_view.m_dStakeInterval = 10.0;
    for (const double turn : {1.0, -1.0}) {
        const CircularFrame frame{.turn = turn, .half = 30.0 / kDegreesPerRadian};
        Row({{Angle, turn > 0 ? "60" : "-60"}, {Radius, "100"}, {JdX, "1000"}, {JdY, "2000"}, {StartAzimuth, "30"},
             {Station, "JD"}, {Backsight, "ZY"}});
        m_view.Calculate("YQX", 0);
        ASSERT_EQ(m_view.m_strErrorText, "");
        EXPECT_EQ(m_view.m_bCoordinates, 1);
        const int rows = m_view.GetRowCount();
        // L = 200 × 0.5236 = 104.72, so QZ at 52.36 falls between the stakes at 50 and 60. The
        // multiple at 0 coincides with ZY and gets no row of its own.
        ASSERT_EQ(rows, 13);   // ZY, stakes at 10 .. 50, QZ, stakes at 60 .. 100, YZ
        for (int r = 1; r <= rows; ++r) {
            const double s = StationOf(m_view.GetCellText(r, 2));
            double x = 0.0, y = 0.0, azimuth = 0.0;
            frame.Point(s, &x, &y, &azimuth);
            EXPECT_NEAR(Number(m_view.GetCellText(r, 3)), x, 1e-6) << turn << " " << r;
            EXPECT_NEAR(Number(m_view.GetCellText(r, 4)), y, 1e-6) << turn << " " << r;
            // For the negative turn the heading runs from 30 degrees through 0 to -30, so the
            // printed azimuth may differ from the expected one by a full turn near zero.
            EXPECT_LT(AngleGap(Number(m_view.GetCellText(r, 5)), azimuth), 1e-6) << turn << " " << r;
            // Column 8 is the distance from the station, which this row sets to JD.
            EXPECT_NEAR(Number(m_view.GetCellText(r, 8)), std::hypot(x - frame.jdX, y - frame.jdY), 1e-6) << r;
        }
        EXPECT_EQ(m_view.GetCellText(7, 1), "QZ");
        EXPECT_EQ(m_view.GetCellText(13, 1), "YZ");
    }
}

TEST_F(CircularCurve, HalvesAreStakedFromTheirOwnEnds)
{
    m_view.m_nCoordDecimals = 6;
    m_view.m_dStakeInterval = 10.0;
    const double radius = 100.0;
    for (const double turn : {1.0, -1.0}) {
        for (const char* method : {"切线支距法", "偏角法"}) {
            Row({{Method, method}, {Angle, turn > 0 ? "60" : "-60"}, {Radius, "100"}});
            m_view.Calculate("YQX", 0);
            ASSERT_EQ(m_view.m_strErrorText, "") << method;
            const double length = 2.0 * radius * 30.0 / kDegreesPerRadian;
            // ZY .. QZ from ZY, then QZ .. YZ from YZ.
            ASSERT_EQ(m_view.GetRowCount(), 14) << method;
            for (int r = 1; r <= 14; ++r) {
                // QZ ends the first half and opens the second. Rows 7 and 8 therefore share a
                // station but are measured from different ends.
                const bool second = r > 7;
                const double s = StationOf(m_view.GetCellText(r, 2));
                // phi is the angle turned since the half's own end. It grows from 0 to 30 degrees
                // in the first half and falls back to 0 at YZ in the second.
                const double phi = (second ? length - s : s) / radius;
                // Seen from YZ toward JD the curve turns the other way.
                const double side = second ? -turn : turn;
                const CString where = CString(method) + " " + FormatDouble(s, 3);
                if (CString(method) == "切线支距法") {
                    // Offsets from the tangent: at QZ, phi = 30 degrees gives x = 50 and y =
                    // 13.397, signed by the side the curve turns to.
                    EXPECT_NEAR(Number(m_view.GetCellText(r, 3)), radius * std::sin(phi), 1e-6) << where;
                    EXPECT_NEAR(Number(m_view.GetCellText(r, 4)), side * radius * (1.0 - std::cos(phi)), 1e-6) << where;
                    EXPECT_EQ(m_view.GetCellText(r, 5), second ? "YZ->JD" : "ZY->JD") << where;
                } else {
                    // The angle between tangent and chord is half the arc's angle. It is counted
                    // round in one direction, so at QZ it reads 15 degrees on one side and 345 on
                    // the other.
                    const double deflection = side > 0 ? phi / 2.0 : kTwoPi - phi / 2.0;
                    EXPECT_LT(AngleGap(Number(m_view.GetCellText(r, 3)), deflection), 1e-6) << where;
                    EXPECT_NEAR(Number(m_view.GetCellText(r, 5)), 2.0 * radius * std::sin(phi / 2.0), 1e-6) << where;
                    EXPECT_EQ(m_view.GetCellText(r, 6), second ? "YZ->JD" : "ZY->JD") << where;
                }
            }
            EXPECT_EQ(m_view.GetCellText(7, 1), "QZ");
            EXPECT_EQ(m_view.GetCellText(8, 1), "QZ");
            EXPECT_EQ(m_view.m_strTitle, CString("圆曲线") + method + "放样");
        }
    }
}

TEST_F(CircularCurve, ChordOffsetsRunAlongTheChord)
{
    m_view.m_nCoordDecimals = 6;
    m_view.m_dStakeInterval = 10.0;
    Row({{Method, "弦线支距法"}, {Angle, "60"}, {Radius, "100"}});
    m_view.Calculate("YQX", 0);
    ASSERT_EQ(m_view.m_strErrorText, "");
    EXPECT_EQ(m_view.m_strTitle, "圆曲线弦线支距法放样");
    EXPECT_EQ(m_view.m_arrColumns[5].m_strHeading, "坐标原点");
    // The chord of a 60 degree arc of radius 100 is 100 long; YZ lies at its end, QZ 100 - 100 cos 30
    // off its middle.
    EXPECT_EQ(m_view.GetCellText(7, 5), "ZY->YZ");
    EXPECT_NEAR(Number(m_view.GetCellText(7, 3)), 50.0, 1e-6);
    // The arc bulges away from its centre. With a positive turn the centre is on the positive side
    // of ZY->YZ, so the offset of QZ is negative, about -13.397.
    EXPECT_NEAR(Number(m_view.GetCellText(7, 4)), -100.0 * (1.0 - std::cos(kPi / 6.0)), 1e-6);
    EXPECT_EQ(m_view.GetCellText(14, 5), "YZ->ZY");
    // The second half takes YZ as its origin, so the last row is at zero along the chord, not at
    // 100.
    EXPECT_NEAR(Number(m_view.GetCellText(14, 3)), 0.0, 1e-6);
}

TEST_F(CircularCurve, TheDrawingShowsTheTangentsAndJd)
{
    Row({{Angle, "90"}, {Tangent, "100"}, {JdX, "10"}, {JdY, "20"}, {StartAzimuth, "0"}});
    m_view.Calculate("YQX", 0);
    ASSERT_EQ(m_view.m_strErrorText, "");
    // Index 0 relies on the tangents being the first polyline drawn; likewise JD must be the first
    // station mark.
    const CDrawView::CPolyLine& tangents = m_drawing.m_arrPolyLines[0];
    EXPECT_EQ(m_drawing.m_arrLayers[tangents.m_nLayer].m_strName, "交点线");
    // The azimuth is 0 and T = 100, so ZY is 100 before JD in x. After the right-angle turn YZ is
    // 100 further in y.
    const double xs[] = {-90.0, 10.0, 10.0};
    const double ys[] = {20.0, 20.0, 120.0};
    ASSERT_EQ(tangents.m_arrX.GetSize(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(tangents.m_arrX[i], xs[i], 1e-9) << i;
        EXPECT_NEAR(tangents.m_arrY[i], ys[i], 1e-9) << i;
    }
    const auto& jd = m_drawing.m_arrStationMarks[0];
    EXPECT_EQ(m_drawing.m_arrLayers[jd.m_nLayer].m_strName, "交点");
    EXPECT_EQ(jd.m_strText1, "JD");
}

} // namespace
