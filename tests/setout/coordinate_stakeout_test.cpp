// A straight line, an arc and a spiral placed by coordinates: their refusals, collected in one
// text, the solution from the end point or from the start azimuth and length, and every stake
// against the circle's closed form and a curvature integration (tests/support/curve_reference.h).

#include "curve_reference.h"
#include "stake_cells.h"

#include "app/process_objects.h"
#include "geometry/clothoid.h"
#include "geometry/plane_geometry.h"
#include "graphics/draw_view.h"
#include "setout/coordinate_stakeout.h"
#include "setout/ui/dlfy_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

using curve_reference::Rad;

// Feeds one typed row at a time through the view's calculation and compares the resulting error
// text, element chain and table with known geometry. The fixture owns the drawing and the view
// that the calculation works on. Its helper puts a single row into the list of the chosen kind,
// runs the calculation and hands back the error text, where an empty text means success. Stakes
// are then read back from the table cells, so they carry the table's rounding, and they belong to
// the latest calculation.
constexpr const char* kStationText = "设测站点坐标输入不正确。如果测站点是起终点，可以进行选择，否则请直接输入测站点坐标，"
                                     "X、Y中间以半角分号分隔。\r\n";
// Differs from the station text in its opening words alone, so an exact comparison is needed to
// tell which of the two points was refused.
constexpr const char* kBacksightText = "后视点坐标输入不正确。如果测站点是起终点，可以进行选择，否则请直接输入测站点坐标，"
                                       "X、Y中间以半角分号分隔。\r\n";
// Expected when both radii of a spiral come to infinite although one was typed as 0. With a typed
// end point it follows the text of the failed fit.
constexpr const char* kClothoidText = "回旋线未正确设置，或尚未设置起点绝对坐标，不能计算回旋线的坐标";

// Records every text shown in place of the table.
class RecordingView : public CDlFyView {
public:
    void ShowError(CString text) override
    {
        // Empty texts are passed on but not recorded, so the size of m_shown counts real messages.
        if (!text.IsEmpty())
            m_shown.push_back(text);
        // The base class still runs, so the view ends up in the state a user's refusal would
        // leave.
        CDlFyView::ShowError(text);
    }
    std::vector<CString> m_shown;
};

class CoordinateStakeout : public ::testing::Test {
protected:
    using Fields = std::initializer_list<std::pair<int, const char*>>;
    // The values are indices into the record's m_str, so their order must match the record:
    // SStation is 1, SStart is 9 and SExtra is 13.
    enum StraightField { SMethod, SStation, SBacksight, SX0, SY0, SAzimuth, SLength, SXE, SYE, SStart, SSideAngle,
                         SLeft, SRight, SExtra };
    // Shared by arc and spiral up to Radius1 at index 9. Radius2 at index 10 is for spirals; in an
    // arc row that index already holds the station point.
    enum CurveField { Method, Start, X0, Y0, XE, YE, Azimuth, Turn, Length, Radius1, Radius2 };
    // The arc's station point follows its one radius, the spiral's its two.
    enum { ArcStation = 10, ArcBacksight, SpiralStation = 11, SpiralBacksight };

    void SetUp() override
    {
        // The global points into this fixture, so TearDown has to clear it before the drawing is
        // destroyed.
        g_pDrawView = &m_drawing;
        // The stake counts expected below depend on this interval.
        m_view.m_dStakeInterval = 20.0;
        // Six decimals keep the rounding of a cell within 0.0000005, below the 1e-6 tolerance of
        // the position checks.
        m_view.m_nCoordDecimals = 6;
        // Expected points are computed from the station read back from the table, so a coarsely
        // rounded station would shift the expected point along the curve.
        m_view.m_nStationDecimals = 9;
    }
    void TearDown() override { g_pDrawView = nullptr; }

    // The list and the kind key must belong together, or the row would be stored in one list and
    // another one calculated. Fields not named keep the record's default.
    template <class Record>
    CString Compute(CArray<Record>& list, const char* kind, Fields fields)
    {
        Record row;
        for (const auto& [field, text] : fields)
            row.m_str[field] = text;
        // Clearing first makes the new row number 0, the one calculated below, and gives the “第1行”
        // in the expected texts.
        list.RemoveAll();
        list.Add(row);
        // Messages of an earlier case would otherwise be counted with this one.
        m_view.m_shown.clear();
        m_view.Calculate(kind, 0);
        return m_view.m_strErrorText;
    }
    CString Straight(Fields fields) { return Compute(m_view.m_arZhxFy, "ZHXFY", fields); }
    CString Arc(Fields fields) { return Compute(m_view.m_arYqxFy, "YQXFY", fields); }
    CString Spiral(Fields fields) { return Compute(m_view.m_arHxxFy, "HXXFY", fields); }

    struct Stake {
        double station;
        double x;
        double y;
    };
    // The centre stakes of the table, main points included, extra stakes and side stakes not.
    std::vector<Stake> CentreStakes() const
    {
        std::vector<Stake> stakes;
        // Rows and columns of the table count from 1.
        for (int r = 1; r <= m_view.GetRowCount(); ++r) {
            const CString name = m_view.GetCellText(r, 1);
            // This must come before the station is parsed: the second cell of a side stake holds a
            // text such as “左5.000m”, not a station.
            if (name.IsEmpty() || name == "JZ")
                continue;
            stakes.push_back({StationOf(m_view.GetCellText(r, 2)), Number(m_view.GetCellText(r, 3)),
                              Number(m_view.GetCellText(r, 4))});
        }
        return stakes;
    }

    CDrawView m_drawing;
    RecordingView m_view;
};

// Faults are joined in a fixed order, start point, end point, then station against backsight, as
// the last case shows. A typed station needs exactly one X;Y pair: “100” lacks its Y and
// “100;200;” has a separator too many. A negative number gives a text of another form, with the
// row number and the rejected value.
TEST_F(CoordinateStakeout, AStraightIsRefusedWithEveryFaultOfItsRow)
{
    const struct {
        Fields fields;
        const char* text;
    } cases[] = {
        {{{SY0, "0"}, {SXE, "0"}, {SYE, "100"}}, "直线段起点坐标未输入完整\r\n"},
        {{{SX0, "0"}, {SY0, "0"}, {SXE, "100"}}, "直线段终点坐标未输入完整\r\n"},
        {{{SX0, "0"}, {SY0, "0"}, {SXE, "0"}, {SYE, "100"}, {SAzimuth, "90"}},
         "您已经输入了直线段终点坐标，方位角及直线段长度不应输入\r\n"},
        {{{SX0, "0"}, {SY0, "0"}, {SAzimuth, "90"}}, "您没有输入直线段终点坐标，方位角及直线段长度应输入完整\r\n"},
        {{{SX0, "0"}, {SY0, "0"}, {SXE, "0"}, {SYE, "100"}, {SStation, "起点"}, {SBacksight, "起点"}},
         "设测站点与后视点不应输入相同\r\n"},
        {{{SX0, "0"}, {SY0, "0"}, {SXE, "0"}, {SYE, "100"}, {SStation, "100"}}, kStationText},
        {{{SX0, "0"}, {SY0, "0"}, {SXE, "0"}, {SYE, "100"}, {SStation, "100;200;"}}, kStationText},
        {{{SX0, "0"}, {SY0, "0"}, {SXE, "0"}, {SYE, "100"}, {SStation, "起点"}, {SBacksight, "JD"}}, kBacksightText},
        // Before, these staked a chain of no length or one running backwards.
        {{{SX0, "0"}, {SY0, "0"}, {SAzimuth, "90"}, {SLength, "0"}}, "直线段长度应大于0\r\n"},
        {{{SX0, "0"}, {SY0, "0"}, {SAzimuth, "90"}, {SLength, "-5"}}, "直线放样第1行处发现错误：\n  “-5”不是有效的数值；\n"},
        {{{SX0, "5"}, {SY0, "5"}, {SXE, "5"}, {SYE, "5"}}, "直线段长度应大于0\r\n"},
        {{{SX0, "0"}, {SXE, "100"}, {SStation, "终点"}, {SBacksight, "终点"}},
         "直线段起点坐标未输入完整\r\n直线段终点坐标未输入完整\r\n设测站点与后视点不应输入相同\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Straight(c.fields), CString(c.text));
        // One message per row, even where three faults are joined.
        EXPECT_EQ(m_view.m_shown.size(), 1u) << c.text;
        EXPECT_EQ(m_view.GetRowCount(), 0) << c.text;
        EXPECT_TRUE(m_view.m_arElements.IsEmpty()) << c.text;
    }
}

TEST_F(CoordinateStakeout, AStraightIsSolvedFromItsEndOrItsAzimuthAndLength)
{
    // Azimuths run from the X axis towards Y, so the line from (0, 0) to (0, 100) has azimuth 90
    // degrees, and a start at 1000 puts its end at 1100.
    ASSERT_EQ(Straight({{SX0, "0"}, {SY0, "0"}, {SXE, "0"}, {SYE, "100"}, {SStart, "1000"}}), "");
    // The row named no method, yet it holds the polar one after the calculation.
    EXPECT_EQ(m_view.m_arZhxFy[0].m_str[SMethod], "极坐标法");
    EXPECT_EQ(m_view.m_strTitle, "直线放样计算表");
    EXPECT_EQ(m_view.m_bCoordinates, 1);
    // Negative values here are markers, not directions: -1000 without a station point, and -100
    // further down for a station without a backsight.
    EXPECT_EQ(m_view.m_dRefAzimuth, -1000.0);
    ASSERT_EQ(m_view.m_arElements.GetSize(), 2);
    const CDlFyView::CElement& qd = m_view.m_arElements[0];
    const CDlFyView::CElement& zd = m_view.m_arElements[1];
    EXPECT_EQ(qd.m_strName, "QD");
    EXPECT_EQ(qd.m_cType, 'Z');
    EXPECT_NEAR(qd.m_dAzimuth, kHalfPi, 1e-12);
    EXPECT_NEAR(qd.m_dLength, 100.0, 1e-12);
    EXPECT_EQ(zd.m_strName, "ZD");
    EXPECT_NEAR(zd.m_dStation, 1100.0, 1e-9);
    EXPECT_NEAR(zd.m_dY, 100.0, 1e-12);
    // QD, four stakes at the interval, ZD.
    const std::vector<Stake> stakes = CentreStakes();
    ASSERT_EQ(stakes.size(), 6u);
    for (const Stake& s : stakes) {
        EXPECT_NEAR(s.x, 0.0, 1e-6);
        // The line runs along Y from the origin, so Y equals the distance from the start station.
        EXPECT_NEAR(s.y, s.station - 1000.0, 1e-6);
    }
    EXPECT_EQ(m_view.GetCellText(1, 1), "QD");
    EXPECT_EQ(m_view.GetCellText(6, 1), "ZD");

    // From the azimuth and length, staked from a typed station without a backsight; an extra stake
    // with its side stake owns the top rows.
    ASSERT_EQ(Straight({{SX0, "0"}, {SY0, "0"}, {SAzimuth, "90"}, {SLength, "100"}, {SStation, "100;200"},
                        {SLeft, "5"}, {SExtra, "50"}}),
              "");
    // The end comes from the cosine of 90 degrees, which is not exactly 0 in floating point, hence
    // a tolerance.
    EXPECT_NEAR(m_view.m_arElements[1].m_dX, 0.0, 1e-12);
    EXPECT_NEAR(m_view.m_arElements[1].m_dY, 100.0, 1e-12);
    EXPECT_EQ(m_view.m_dStationX, 100.0);
    EXPECT_EQ(m_view.m_dStationY, 200.0);
    EXPECT_EQ(m_view.m_dRefAzimuth, -100.0);
    EXPECT_EQ(m_view.GetCellText(1, 1), "JZ");
    EXPECT_EQ(m_view.GetCellText(2, 2), "左5.000m");
    EXPECT_EQ(m_view.GetCellText(3, 1), "QD");
    // Six centre stakes from 0 to 100 and the extra one at 50 make seven, each with one left side
    // stake: 14 rows.
    EXPECT_EQ(m_view.GetRowCount(), 14);

    // The end as the station, the start as the backsight.
    ASSERT_EQ(Straight({{SX0, "0"}, {SY0, "0"}, {SXE, "0"}, {SYE, "100"}, {SStation, "终点"}, {SBacksight, "起点"}}),
              "");
    EXPECT_EQ(m_view.m_dStationY, 100.0);
    // Looking from (0, 100) back to (0, 0) gives 270 degrees, so the result is expected as a
    // positive angle and not as -90.
    EXPECT_NEAR(m_view.m_dRefAzimuth, 3.0 * kHalfPi, 1e-12);
}

// A typed end is refused once its chord reaches the diameter: with radius 100, both the chord of
// 200 and that of 300 fail.
TEST_F(CoordinateStakeout, AnArcIsRefusedWithEveryFaultOfItsRowInOneText)
{
    const struct {
        Fields fields;
        // A CString, unlike in the straight's table, because one case joins two texts.
        CString text;
    } cases[] = {
        {{{X0, "0"}, {Turn, "右"}, {Radius1, "100"}, {Azimuth, "0"}, {Length, "10"}}, "起点坐标未输入完整\r\n"},
        {{{X0, "0"}, {Y0, "0"}, {Radius1, "100"}, {Azimuth, "0"}, {Length, "10"}}, "请选择圆曲线偏向\r\n"},
        {{{X0, "0"}, {Y0, "0"}, {Turn, "右"}, {Azimuth, "0"}}, "请输入圆曲线半径\r\n未输入终点坐标时，起点方位角及线元长度必须输入\r\n"},
        {{{X0, "0"}, {Y0, "0"}, {Turn, "右"}, {Radius1, "100"}, {XE, "5"}, {Length, "5"}},
         "圆曲线终点坐标X、Y应同时输入或同时不输\r\n输入终点坐标时，起点方位角及线元长度不应输入\r\n"},
        // Before, a radius of 0 gave coordinates that are no numbers, a negative length a chain
        // running backwards.
        {{{X0, "0"}, {Y0, "0"}, {Turn, "右"}, {Radius1, "0"}, {Azimuth, "0"}, {Length, "10"}}, "圆曲线半径应大于0\r\n"},
        {{{X0, "0"}, {Y0, "0"}, {Turn, "右"}, {Radius1, "-100"}, {Azimuth, "0"}, {Length, "10"}},
         "圆曲线放样第1行处发现错误：\n  “-100”不是有效的数值；\n"},
        {{{X0, "0"}, {Y0, "0"}, {Turn, "右"}, {Radius1, "100"}, {Azimuth, "0"}, {Length, "0"}}, "线元长度应大于0\r\n"},
        {{{X0, "0"}, {Y0, "0"}, {Turn, "右"}, {Radius1, "100"}, {Azimuth, "0"}, {Length, "-5"}}, "圆曲线放样第1行处发现错误：\n  “-5”不是有效的数值；\n"},
        {{{X0, "3"}, {Y0, "4"}, {Turn, "右"}, {Radius1, "100"}, {XE, "3"}, {YE, "4"}}, "线元长度应大于0\r\n"},
        // Before, the radius was shown first and the station only once the radius was mended.
        {{{X0, "0"}, {Y0, "0"}, {Turn, "右"}, {Azimuth, "0"}, {Length, "10"}, {ArcStation, "100"}},
         CString("请输入圆曲线半径\r\n") + kStationText},
        {{{X0, "0"}, {Y0, "0"}, {Turn, "右"}, {Radius1, "100"}, {XE, "0"}, {YE, "200"}}, "圆曲线坐标输入有误"},
        {{{X0, "0"}, {Y0, "0"}, {Turn, "右"}, {Radius1, "100"}, {XE, "0"}, {YE, "300"}}, "圆曲线坐标输入有误"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Arc(c.fields), c.text);
        // Comparing the whole list checks the wording and that a single message was shown.
        EXPECT_EQ(m_view.m_shown, std::vector<CString>{c.text});
        EXPECT_EQ(m_view.GetRowCount(), 0) << c.text;
    }
}

// The point at arc length s of the circle of radius r from (x0, y0) heading a0, turning turn.
void CirclePoint(double x0, double y0, double a0, double r, int turn, double s, double* x, double* y)
{
    // turn is 1 for right and -1 for left. With heading 0, radius 100 and a right turn, the centre
    // lies at (0, 100).
    const double toCentre = a0 + turn * kHalfPi;
    const double cx = x0 + r * std::cos(toCentre);
    const double cy = y0 + r * std::sin(toCentre);
    // The direction from the centre to the point, which starts opposite to toCentre and advances
    // by s / r. In the same example s = 157.08 adds 90 degrees, giving 360 in all and the point
    // (100, 100).
    const double back = toCentre + kPi + turn * s / r;
    *x = cx + r * std::cos(back);
    *y = cy + r * std::sin(back);
}

TEST_F(CoordinateStakeout, AnArcIsSolvedFromItsEndOrItsAzimuthAndLength)
{
    // The length is 50 times pi, a quarter of the circle of radius 100, so the arc ends at (100,
    // 100) heading 90 degrees.
    ASSERT_EQ(Arc({{X0, "0"}, {Y0, "0"}, {Turn, "右"}, {Radius1, "100"}, {Azimuth, "0"}, {Length, "157.0796326794897"}}),
              "");
    EXPECT_EQ(m_view.m_strTitle, "圆曲线放样计算表");
    const CDlFyView::CElement& end = m_view.m_arElements[1];
    EXPECT_NEAR(end.m_dX, 100.0, 1e-9);
    EXPECT_NEAR(end.m_dY, 100.0, 1e-9);
    EXPECT_NEAR(end.m_dAzimuth, kHalfPi, 1e-9);
    EXPECT_EQ(m_view.m_arElements[0].m_cType, 'Y');

    // The same arc in reverse: the chord of 141.42 subtends 90 degrees, so the length is 157.08
    // and the start heading is the chord's 45 degrees less half the turn, 0.
    ASSERT_EQ(Arc({{X0, "0"}, {Y0, "0"}, {Turn, "右"}, {Radius1, "100"}, {XE, "100"}, {YE, "100"}}), "");
    EXPECT_NEAR(m_view.m_arElements[0].m_dAzimuth, 0.0, 1e-9);
    EXPECT_NEAR(m_view.m_arElements[0].m_dLength, 50.0 * kPi, 1e-9);

    // Every stake on the circle, turning either way, from a start at station 1003.
    for (const char* turn : {"左", "右"}) {
        const int t = CString(turn) == "左" ? -1 : 1;
        ASSERT_EQ(Arc({{Start, "1003"}, {X0, "500"}, {Y0, "-200"}, {Turn, turn}, {Radius1, "250"}, {Azimuth, "30"},
                       {Length, "180"}, {ArcStation, "起点"}, {ArcBacksight, "终点"}}),
                  "");
        const std::vector<Stake> stakes = CentreStakes();
        // Eleven fits the two ends plus the nine multiples of 20 between 1003 and 1183, from 1020
        // to 1180.
        ASSERT_EQ(stakes.size(), 11u) << turn;
        for (const Stake& s : stakes) {
            double x = 0.0;
            double y = 0.0;
            CirclePoint(500.0, -200.0, Rad(30.0), 250.0, t, s.station - 1003.0, &x, &y);
            EXPECT_NEAR(s.x, x, 1e-6) << turn << " " << s.station;
            EXPECT_NEAR(s.y, y, 1e-6) << turn << " " << s.station;
        }
        // The backsight is the arc's end, which is also the last centre stake; the tolerance
        // covers the rounding of the cell.
        EXPECT_NEAR(m_view.m_dBacksightX, stakes.back().x, 1e-6);
    }
}

TEST_F(CoordinateStakeout, ASpiralIsRefusedWithEveryFaultOfItsRow)
{
    const struct {
        Fields fields;
        const char* text;
    } cases[] = {
        {{{X0, "0"}, {Y0, "0"}, {Turn, "右"}, {Azimuth, "0"}, {Length, "50"}}, "缓和曲线起、终点处半径不应同时为无穷大\r\n"},
        {{{X0, "0"}, {Y0, "0"}, {Radius1, "300"}, {Azimuth, "0"}, {Length, "50"}}, "请选择缓和曲线偏向\r\n"},
        {{{X0, "0"}, {Y0, "0"}, {Turn, "右"}, {Radius2, "-300"}, {Azimuth, "0"}, {Length, "50"}},
         "缓和曲线放样第1行处发现错误：\n  “-300”不是有效的数值；\n"},
        {{{X0, "0"}, {Y0, "0"}, {Turn, "右"}, {Radius2, "300"}, {Azimuth, "0"}, {Length, "-50"}}, "缓和曲线放样第1行处发现错误：\n  “-50”不是有效的数值；\n"},
        {{{X0, "0"}, {Y0, "0"}, {Turn, "右"}, {Radius2, "300"}, {YE, "5"}},
         "缓和曲线终点坐标X、Y应同时输入或同时不输\r\n"},
        {{{X0, "0"}, {Y0, "0"}, {Turn, "右"}, {Radius2, "300"}, {Azimuth, "0"}, {Length, "50"},
          {SpiralStation, "起点"}, {SpiralBacksight, "起点"}},
         "设测站点与后视点不应输入相同\r\n"},
        // Empty and 0 are both infinite: no spiral joins them.
        {{{X0, "0"}, {Y0, "0"}, {Turn, "右"}, {Radius2, "0"}, {Azimuth, "0"}, {Length, "50"}}, kClothoidText},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Spiral(c.fields), CString(c.text));
        EXPECT_EQ(m_view.m_shown, std::vector<CString>{c.text});
        EXPECT_EQ(m_view.GetRowCount(), 0) << c.text;
    }
    // With a typed end the fit fails first, and its text stands before the other without a line
    // break.
    EXPECT_EQ(Spiral({{X0, "0"}, {Y0, "0"}, {Turn, "右"}, {Radius2, "0"}, {XE, "50"}, {YE, "1"}}),
              CString("缓和曲线数据有误") + kClothoidText);
}

// The spiral of the typed radii (empty: infinite) from (x0, y0) heading a0, by integrating its
// curvature.
curve_reference::Pose SpiralPose(double r1, double r2, double length, double x0, double y0, double a0, int turn,
                                 double s)
{
    using namespace curve_reference;
    // One piece covers the whole spiral, described by the curvature at its two ends.
    const std::vector<Piece> pieces = {{length, Curvature(r1), Curvature(r2)}};
    // The pose is found in the curve's own frame first; start point, heading and turning side are
    // applied afterwards.
    return PlaceAt(PoseAt(pieces, s), x0, y0, a0, turn);
}

TEST_F(CoordinateStakeout, EverySpiralStakeLiesOnTheIntegratedCurve)
{
    // The cases cover a spiral leaving a straight, one running into a straight, and both
    // directions between two finite radii.
    const struct {
        const char* r1;
        const char* r2;
        const char* turn;
    } cases[] = {{"", "300", "右"}, {"300", "", "左"}, {"800", "300", "右"}, {"300", "800", "左"}};
    for (const auto& c : cases) {
        ASSERT_EQ(Spiral({{Start, "2000"}, {X0, "1000"}, {Y0, "3000"}, {Turn, c.turn}, {Radius1, c.r1},
                          {Radius2, c.r2}, {Azimuth, "120"}, {Length, "130"}}),
                  "");
        EXPECT_EQ(m_view.m_strTitle, "缓和曲线放样计算表");
        const int turn = CString(c.turn) == "左" ? -1 : 1;
        const std::vector<Stake> stakes = CentreStakes();
        // The two ends plus the six multiples of 20 from 2020 to 2120.
        ASSERT_EQ(stakes.size(), 8u) << c.r1 << " " << c.r2;
        for (const Stake& s : stakes) {
            const curve_reference::Pose p =
                SpiralPose(Number(c.r1), Number(c.r2), 130.0, 1000.0, 3000.0, Rad(120.0), turn, s.station - 2000.0);
            EXPECT_NEAR(s.x, p.x, 1e-4) << c.r1 << " " << c.r2 << " " << s.station;
            EXPECT_NEAR(s.y, p.y, 1e-4) << c.r1 << " " << c.r2 << " " << s.station;
        }
    }
}

TEST_F(CoordinateStakeout, ASpiralIsFittedToItsTypedEnd)
{
    const struct {
        double r1;
        double r2;
        int turn;
    } cases[] = {{0.0, 300.0, 1}, {300.0, 0.0, -1}, {800.0, 300.0, 1}};
    for (const auto& c : cases) {
        const double a0 = Rad(47.0);
        // The end is generated from a known length of 120 and a known azimuth, so the fit has
        // definite values to recover.
        const curve_reference::Pose end = SpiralPose(c.r1, c.r2, 120.0, 100.0, 200.0, a0, c.turn, 120.0);
        CClothoid spiral;
        CSpiralFit fit;
        // The fit is called directly before the same data goes through the view, which separates a
        // failing fit from a failure in handling the typed row.
        ASSERT_EQ(FitSpiralToEndPoint(spiral, 100.0, 200.0, end.x, end.y, c.r1, c.r2, c.turn, &fit), "");
        EXPECT_LE(fit.passes, 100);
        EXPECT_NEAR(fit.length, 120.0, 0.001) << c.r1;
        EXPECT_NEAR(fit.startAzimuth, a0, 1e-5) << c.r1;

        CString r1;
        CString r2;
        CString xe;
        CString ye;
        // An infinite radius is typed as “0” here, where the stake test above leaves it empty, so
        // both ways of entering it are covered.
        r1.Format("%.0f", c.r1);
        r2.Format("%.0f", c.r2);
        // Nine decimals keep the typed end practically equal to the computed one, so the
        // differences measured below come from the fit.
        xe.Format("%.9f", end.x);
        ye.Format("%.9f", end.y);
        ASSERT_EQ(Spiral({{X0, "100"}, {Y0, "200"}, {Turn, c.turn < 0 ? "左" : "右"}, {Radius1, r1}, {Radius2, r2},
                          {XE, xe}, {YE, ye}}),
                  "");
        // The chain ends at the fitted end, within the fit's tolerance of the typed one along the chord.
        const CDlFyView::CElement& zd = m_view.m_arElements[1];
        const double fittedChord = PointDistance(100.0, 200.0, zd.m_dX, zd.m_dY);
        // Tighter than the 0.002 allowed for each coordinate below, since a small error in the
        // fitted heading moves the end across the chord while hardly changing its length.
        EXPECT_NEAR(fittedChord, PointDistance(100.0, 200.0, end.x, end.y), 0.0004);
        const std::vector<Stake> stakes = CentreStakes();
        EXPECT_NEAR(stakes.back().x, zd.m_dX, 1e-6);
        EXPECT_NEAR(stakes.back().y, zd.m_dY, 1e-6);
        EXPECT_NEAR(zd.m_dX, end.x, 0.002);
        EXPECT_NEAR(zd.m_dY, end.y, 0.002);
    }
}

} // namespace
