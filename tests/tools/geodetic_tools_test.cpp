// The geodetic and transformation tools through the calculate command of the started program,
// against GeographicLib (geocentric conversion, transverse Mercator with k0 = 1, geodesics) and
// against transformations written out in the test.

#include "../app/started_program_fixture.h"

#include "app/process_objects.h"
#include "document/project_objects.h"
#include "document/vaza_doc.h"
#include "geometry/angle_text.h"
#include "graphics/draw_view.h"
#include "platform/c_locale.h"
#include "scripted_interaction.h"
#include "tools/ui/aux_set_dlg.h"
#include "tools/ui/aux_view.h"
#include "watchdog.h"

#include <QLineEdit>

#include <GeographicLib/Geocentric.hpp>
#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/TransverseMercator.hpp>

#include <cmath>
#include <vector>

namespace {

// In a unity batch the unnamed namespaces of the test files become one, so these names have to
// differ from kDeg and kArcSecond in geodesy_test.cpp.
constexpr double kGeoDeg = 3.14159265358979323846 / 180.0;
constexpr double kGeoArcSecond = kGeoDeg / 3600.0;
// Arc seconds in one radian. Dividing by it turns the rotation parameters, given in arc seconds,
// into radians.
constexpr double kRho = 206264.806247096;

struct ToolEllipsoid {
    int code;
    double a;
    double invF;
};
// The custom entry, code 0, repeats the figures of code 3, so both must give the same results
// although the program takes the axis from different places.
const ToolEllipsoid kToolEllipsoids[] = {
    {1, 6378245.0, 298.3},           {2, 6378140.0, 298.257}, {3, 6378137.0, 298.257223563},
    {4, 6378137.0, 298.257222101},   {0, 6378137.0, 298.257223563},
};

// Decimal degrees as the "d m s" text a user types.
CString AngleText(double degrees)
{
    // The sign is set aside and written in front of the text: -0.5 becomes "-0 30 0.0000000",
    // where a zero number of degrees could not carry it.
    const double a = std::fabs(degrees);
    int d = static_cast<int>(a);
    // Degrees and minutes are cut off, not rounded. If a product falls just short of a whole
    // minute, the seconds come out near 60, which is still the same angle. For -120.25 the text is
    // "-120 15 0.0000000".
    int m = static_cast<int>((a - d) * 60.0);
    double s = ((a - d) * 60.0 - m) * 60.0;
    CString text;
    text.Format("%s%d %02d %.7f", degrees < 0 ? "-" : "", d, m, s);
    return text;
}

// Six decimals of a metre keep the rounding of the typed text far below the millimetre tolerances.
// With fewer decimals it also builds the text expected in a result cell.
CString Number(double value, int decimals = 6)
{
    CString text;
    text.Format("%.*f", decimals, value);
    return text;
}

class GeodeticToolsTest : public StartedProgramTest {
protected:
    // A failed assertion here keeps the test body from running, so the tests may use m_view
    // without a check. The view is taken only after Start, which has to create it first.
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(Start());
        m_view = g_pAuxView;
        ASSERT_NE(m_view, nullptr);
    }

    // Rows and columns count from 1 in the table and from 0 in the argument, so rows[0][0] lands
    // in cell (1, 1). The stored rows of the tool are dropped and the current key is emptied
    // first; otherwise results of an earlier run of the same tool could be taken for new ones.
    void Show(const char* key, const std::vector<std::vector<CString>>& rows)
    {
        m_view->m_arrToolRows[CAuxModel::FindTool(key)].RemoveAll();
        m_view->m_strToolKey.Empty();
        m_view->SelectTool(key);
        // The count includes row 0, which holds no data, hence one more than the rows given.
        m_view->SetRowCount(static_cast<int>(rows.size()) + 1);
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c)
                m_view->SetCellText(static_cast<int>(r) + 1, static_cast<int>(c) + 1, rows[r][c]);
    }
    // Returns the messages of this run alone. The command works through its message boxes and
    // dialogs before it returns, so their answers must be queued with the responder beforehand;
    // clearing the events leaves queued answers in place.
    std::vector<CString> Calculate()
    {
        Responder().ClearEvents();
        m_view->OnCommand(CTableView::IDC_COMPUTE);
        return Responder().Messages();
    }
    CString Cell(int r, int c) const { return m_view->GetCellText(r, c); }
    double Value(int r, int c) const { return atof_c(Cell(r, c)); }
    // The result is in radians, so expected values in degrees are multiplied by kGeoDeg.
    double Angle(int r, int c) const { return ParseAngleText(Cell(r, c)); }
    // Sets only the ellipsoid. Meridians, projection heights, the expansion method and the false
    // easting stay as an earlier step left them, which several tests rely on.
    void UseEllipsoid(const ToolEllipsoid& e)
    {
        m_view->m_set.nCoordSystem = e.code;
        m_view->m_set.dCustomA = e.a;
        m_view->m_set.dCustomInvF = e.invF;
    }

    // Borrowed from the running program through g_pAuxView; the fixture does not delete it.
    CAuxView* m_view = nullptr;
};

} // namespace

TEST_F(GeodeticToolsTest, SpaceAndGeodeticCoordinatesAgreeWithGeocentric)
{
    // The rows take in the origin, a southern and western point, a point one arc second from the
    // pole and a pair on either side of latitude 45.
    const double rows[][3] = {{0, 0, 0}, {30.5, 114.5, 100}, {-45, -120.25, 2000}, {89.9997222, 179.9833333, -50},
                              {45.0001, 10, 30}, {44.9999, -10, 30}};
    for (const ToolEllipsoid& e : kToolEllipsoids) {
        SCOPED_TRACE(e.code);
        UseEllipsoid(e);
        const GeographicLib::Geocentric reference(e.a, 1.0 / e.invF);
        std::vector<std::vector<CString>> blh, xyz;
        std::vector<std::vector<double>> expected;
        for (const auto& row : rows) {
            double X, Y, Z;
            reference.Forward(row[0], row[1], row[2], X, Y, Z);
            expected.push_back({X, Y, Z});
            blh.push_back({"", AngleText(row[0]), AngleText(row[1]), Number(row[2])});
            // Nine decimals go in, and they come from the reference, so this direction does not
            // depend on what the program computed for BLHTOXYZ.
            xyz.push_back({"", Number(X, 9), Number(Y, 9), Number(Z, 9)});
        }
        Show("BLHTOXYZ", blh);
        ASSERT_TRUE(Calculate().empty());
        // Columns 1 to 4 hold the name and three inputs, and the results begin in column 5.
        // Comparing text demands the same rounding to the fourth decimal as well as the number of
        // decimals.
        for (size_t r = 0; r < expected.size(); ++r)
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(Cell(static_cast<int>(r) + 1, 5 + k), Number(expected[r][k], 4)) << r << " " << k;
        Show("XYZTOBLH", xyz);
        ASSERT_TRUE(Calculate().empty());
        for (size_t r = 0; r < expected.size(); ++r) {
            const int row = static_cast<int>(r) + 1;
            // 0.0002 arc seconds are about 6 mm along the meridian.
            EXPECT_NEAR(Angle(row, 5), rows[r][0] * kGeoDeg, 0.0002 * kGeoArcSecond) << r;
            EXPECT_NEAR(Angle(row, 6), rows[r][1] * kGeoDeg, 0.0002 * kGeoArcSecond) << r;
            EXPECT_NEAR(Value(row, 7), rows[r][2], 1e-4) << r;
        }
    }

    // On the polar axis: longitude 0, ±90°, and the centre at the height -b.
    UseEllipsoid(kToolEllipsoids[4]);
    Show("XYZTOBLH", {{"", "0", "0", "6400000"}, {"", "0", "0", "-6400000"}, {"", "0", "0", "0"}});
    ASSERT_TRUE(Calculate().empty());
    EXPECT_NEAR(Angle(1, 5), 90 * kGeoDeg, 1e-12);
    EXPECT_NEAR(Angle(2, 5), -90 * kGeoDeg, 1e-12);
    EXPECT_NEAR(Angle(3, 5), 90 * kGeoDeg, 1e-12);
    EXPECT_NEAR(Angle(1, 6), 0.0, 1e-12);
    // The centre is taken as a point under the north pole: its height is 0 - b = -a(1 - f), about
    // -6356752.314 m.
    EXPECT_NEAR(Value(3, 7), -6378137.0 * (1 - 1 / 298.257223563), 1e-4);
}

// Each expansion method lifts the ellipsoid to the projection surface by its own formula.
TEST_F(GeodeticToolsTest, ExpansionMethodsEnlargeTheEllipsoidToTheSurface)
{
    // B is 30 degrees 30 minutes in radians, the same angle that the settings below receive as
    // 30.3.
    const double a = 6378140.0, f = 1 / 298.257, e2 = f * (2 - f), H = 300.0, B = 30.5 * kGeoDeg;
    const double W = std::sqrt(1 - e2 * std::sin(B) * std::sin(B));
    // The entries stand in the order of method numbers. With H = 300 the axis grows by 300.000,
    // 300.259, 300.341, 299.741 and 300.490 m, differences large enough to show in cells with four
    // decimals.
    const double enlarged[] = {a + H, a + H / W, a + H / (1 - 2 * f * B / 3.14159265358979323846), a + H * W,
                               a + H * W * W / std::sqrt(1 - e2)};
    const std::vector<std::vector<CString>> rows = {{"", "30 30 00", "114 30 00", "100"}};
    for (int method = 0; method <= 4; ++method) {
        SCOPED_TRACE(method);
        m_view->m_set.nCoordSystem = 2;
        m_view->m_set.dProjectionHeight = H;
        // The setting is packed as degrees.minutes, so 30.3 means 30 degrees 30 minutes and not
        // 30.3 degrees.
        m_view->m_set.dAreaLatitude = 30.3;
        m_view->m_set.nExpansionMethod = method;
        Show("BLHTOXYZ", rows);
        ASSERT_TRUE(Calculate().empty());
        EXPECT_EQ(m_view->m_strNotes[1], "坐标系：西安80  投影面大地高：300");
        // The texts are copied because the second Show replaces the table they are read from.
        const CString x = Cell(1, 5), y = Cell(1, 6), z = Cell(1, 7);
        // Back to the defaults, with projection height 0; if the height stayed set, the custom
        // ellipsoid, already enlarged by hand, would be enlarged once more. The flattening stays
        // 298.257, since the methods change only the axis.
        m_view->m_set = CAuxModel::CSettings();
        UseEllipsoid({0, enlarged[method], 298.257});
        Show("BLHTOXYZ", rows);
        ASSERT_TRUE(Calculate().empty());
        EXPECT_EQ(Cell(1, 5), x);
        EXPECT_EQ(Cell(1, 6), y);
        EXPECT_EQ(Cell(1, 7), z);
    }
}

TEST_F(GeodeticToolsTest, GaussProjectionAgreesWithTransverseMercator)
{
    const double lat[] = {0.5, 25.0, 52.0, -33.0};
    const double dlon[] = {-3.0, -1.2, 0.0, 0.7, 3.0};
    for (const ToolEllipsoid& e : {kToolEllipsoids[0], kToolEllipsoids[3]}) {
        for (const int falseEasting : {0, 1}) {
            SCOPED_TRACE(testing::Message() << e.code << " " << falseEasting);
            UseEllipsoid(e);
            m_view->m_set.bY500km = falseEasting;
            m_view->m_set.dMeridianBefore = 117.3;    // 117°30'
            const GeographicLib::TransverseMercator tm(e.a, 1 / e.invF, 1.0);
            std::vector<std::vector<CString>> geodetic, plane;
            std::vector<std::vector<double>> expected;
            for (double b : lat)
                for (double d : dlon) {
                    // The reference gets the meridian in decimal degrees, 117.5, while the setting
                    // holds the same meridian as 117.3.
                    double east, north;
                    tm.Forward(117.5, b, 117.5 + d, east, north);
                    east += falseEasting ? 500000.0 : 0.0;
                    expected.push_back({b, 117.5 + d, north, east});
                    // Name, latitude and longitude fill columns 1 to 3, so the results of both
                    // projections stand in columns 4 and 5.
                    geodetic.push_back({"", AngleText(b), AngleText(117.5 + d)});
                    plane.push_back({"", Number(north), Number(east)});
                }
            Show("GSZHSH", geodetic);
            ASSERT_TRUE(Calculate().empty());
            for (size_t r = 0; r < expected.size(); ++r) {
                EXPECT_NEAR(Value(static_cast<int>(r) + 1, 4), expected[r][2], 1e-3) << r;
                EXPECT_NEAR(Value(static_cast<int>(r) + 1, 5), expected[r][3], 1e-3) << r;
            }
            // The command also hands the computed points to the drawing. The count must equal the
            // rows of this run, so points of the previous pass must not pile up.
            EXPECT_EQ(g_pDrawView->m_arrControlPoints.GetSize(), static_cast<int>(expected.size()));
            EXPECT_EQ(m_view->m_strNotes[2], "中央子午线经度：117 30 00");
            Show("GSFSH", plane);
            ASSERT_TRUE(Calculate().empty());
            for (size_t r = 0; r < expected.size(); ++r) {
                EXPECT_NEAR(Angle(static_cast<int>(r) + 1, 4), expected[r][0] * kGeoDeg, 0.0002 * kGeoArcSecond) << r;
                EXPECT_NEAR(Angle(static_cast<int>(r) + 1, 5), expected[r][1] * kGeoDeg, 0.0002 * kGeoArcSecond) << r;
            }
        }
    }

    // On the central meridian y is the false easting alone and x the meridian arc.
    UseEllipsoid(kToolEllipsoids[3]);
    // The meridian is still the 117.3 set in the loop above, as UseEllipsoid does not touch it.
    m_view->m_set.bY500km = 1;
    Show("GSZHSH", {{"P", "40", "117 30 00"}});
    ASSERT_TRUE(Calculate().empty());
    double east, north;
    GeographicLib::TransverseMercator(6378137.0, 1 / 298.257222101, 1.0).Forward(117.5, 40.0, 117.5, east, north);
    EXPECT_NEAR(Value(1, 4), north, 2e-4);
    EXPECT_EQ(Cell(1, 5), "500000.0000");
}

// A y no point of the zone can have is read as zone number and y when the number is that of the
// meridian (6° zone 20 or 3° zone 39 for 117°), else its row is named; no latitude passes ±90°.
TEST_F(GeodeticToolsTest, ZoneNumberInFrontOfYIsTakenOffOrTheRowRefused)
{
    UseEllipsoid(kToolEllipsoids[3]);
    m_view->m_set.dMeridianBefore = 117;
    m_view->m_set.bY500km = 1;
    // The plain y gives the reference texts for the rows with a zone number. The wide tolerance of
    // 0.1 degree only makes sure that a sensible point was computed.
    Show("GSFSH", {{"", "3376031.4244", "524532.0532"}});
    ASSERT_TRUE(Calculate().empty());
    const CString latitude = Cell(1, 4), longitude = Cell(1, 5);
    ASSERT_NEAR(Angle(1, 4), 30.5 * kGeoDeg, 0.1 * kGeoDeg);

    // 20524532.0532 loses its 20, since 6 * 20 - 3 = 117, and 39524532.0532 its 39, since 3 * 39 =
    // 117; both leave 524532.0532. Zone 38 belongs to 114 and is refused. Row 5 has the right
    // zone, but 924532.0532 lies 424.5 km from the meridian, beyond the 334 km or so that 3
    // degrees span at the equator.
    Show("GSFSH", {{"", "3376031.4244", "20524532.0532"}, {"", "3376031.4244", "39524532.0532"},
                   {"", "3376031.4244", "38524532.0532"}, {"", "3376031.4244", "524532.0532"},
                   {"", "3376031.4244", "20924532.0532"}, {"", "10100000", "500000"}});
    // The refused rows are gathered in one message, in row order, and the other rows are still
    // computed.
    EXPECT_EQ(Calculate(), std::vector<CString>{"第3行y坐标不是中央子午线所在投影带的坐标，未计算\n"
                                                "第5行y坐标不是中央子午线所在投影带的坐标，未计算\n"
                                                "第6行x坐标超出投影范围，未计算\n"});
    for (const int row : {1, 2, 4}) {
        EXPECT_EQ(Cell(row, 4), latitude) << row;
        EXPECT_EQ(Cell(row, 5), longitude) << row;
    }
    for (const int row : {3, 5, 6})
        EXPECT_EQ(Cell(row, 4), "") << row;

    // The x itself decides, against the meridian's quadrant from the pole's projection.
    double poleEast = 0.0, quadrant = 0.0;
    // The pole's northing is the length of the meridian quadrant, the largest x a point on the
    // central meridian can have on this side of the pole.
    GeographicLib::TransverseMercator(6378137.0, 1 / 298.257222101, 1.0).Forward(117, 90, 117, poleEast, quadrant);
    Show("GSFSH", {{"", Number(quadrant - 1.0), "500000"}, {"", Number(quadrant + 1.0), "500000"},
                   {"", Number(-quadrant - 1.0), "500000"}});
    // One metre short of the pole passes and one metre beyond is refused, on the southern side
    // too, so the limit must follow the ellipsoid rather than a round figure.
    EXPECT_EQ(Calculate(), std::vector<CString>{"第2行x坐标超出投影范围，未计算\n"
                                                "第3行x坐标超出投影范围，未计算\n"});
    EXPECT_NEAR(Angle(1, 4), 90 * kGeoDeg, 0.01 * kGeoDeg);

    // Without the false easting setting the zone's y keeps the 500 km a zone number comes with.
    m_view->m_set.bY500km = 0;
    // Zone 20 comes off and then the 500 km: 20524532.0532 becomes 24532.0532, the same as the
    // second row, where y is typed without either.
    Show("GSFSH", {{"", "3376031.4244", "20524532.0532"}, {"", "3376031.4244", "24532.0532"}});
    ASSERT_TRUE(Calculate().empty());
    EXPECT_EQ(Cell(1, 4), latitude);
    EXPECT_EQ(Cell(1, 5), longitude);
    EXPECT_EQ(Cell(2, 5), longitude);

    // A meridian of no zone (117°30') has no zone number to take off.
    m_view->m_set.bY500km = 1;
    m_view->m_set.dMeridianBefore = 117.3;
    // 117.5 fits neither 6n - 3 nor 3n for a whole n, so the number in front cannot be matched and
    // the row is refused.
    Show("GSFSH", {{"", "3376031.4244", "20524532.0532"}});
    EXPECT_EQ(Calculate(), std::vector<CString>{"第1行y坐标不是中央子午线所在投影带的坐标，未计算\n"});

    // The zone change and the line reduction read their y the same way.
    m_view->m_set.dMeridianBefore = 117;
    m_view->m_set.dMeridianAfter = 120;
    // Zone 21 has the meridian 6 * 21 - 3 = 123. The number is held against the meridian before
    // the change, 117, since the input y belongs to that one.
    Show("ZBHD1", {{"", "3376031.4244", "20524532.0532"}, {"", "3376031.4244", "524532.0532"},
                   {"", "3376031.4244", "21524532.0532"}});
    EXPECT_EQ(Calculate(), std::vector<CString>{"第3行y坐标不是中央子午线所在投影带的坐标，未计算\n"});
    EXPECT_NE(Cell(1, 4), "");
    EXPECT_EQ(Cell(1, 4), Cell(2, 4));
    EXPECT_EQ(Cell(1, 5), Cell(2, 5));
    // This table has no name column: x, y and height of the start come first, then those of the
    // end, then the distance. Without heights and distance only the direction corrections in
    // columns 9 and 10 are computed.
    Show("FXBCHGH", {{"3376031.4244", "20524532.0532", "", "3377031.4244", "20525532.0532"},
                     {"3376031.4244", "524532.0532", "", "3377031.4244", "525532.0532"}});
    ASSERT_TRUE(Calculate().empty());
    EXPECT_NE(Cell(1, 9), "");
    EXPECT_EQ(Cell(1, 9), Cell(2, 9));
    EXPECT_EQ(Cell(1, 10), Cell(2, 10));
}

TEST_F(GeodeticToolsTest, ZoneChangeCarriesPointsBetweenMeridiansAndSurfaces)
{
    UseEllipsoid(kToolEllipsoids[3]);
    m_view->m_set.bY500km = 1;
    m_view->m_set.dMeridianBefore = 114;
    m_view->m_set.dMeridianAfter = 117;
    const GeographicLib::TransverseMercator tm(6378137.0, 1 / 298.257222101, 1.0);
    // Between the two meridians, so that both projections stay within 2° of their meridian.
    const double points[][2] = {{3300000, 640000}, {4500000, 620000}, {2500000, 700000}};
    // The same rows serve both tools. ZBHD2 reads the fourth cell as the height and writes its
    // results from column 5 on; in ZBHD1 column 4 is the first result, which replaces the 50.
    std::vector<std::vector<CString>> rows;
    for (const auto& p : points)
        rows.push_back({"", Number(p[0]), Number(p[1]), "50"});
    Show("ZBHD1", rows);
    ASSERT_TRUE(Calculate().empty());
    for (int r = 0; r < 3; ++r) {
        double lat, lon, east, north;
        // The false easting comes off before the reference goes back to latitude and longitude,
        // and it is added again after the projection onto the new meridian.
        tm.Reverse(114, points[r][1] - 500000, points[r][0], lat, lon);
        tm.Forward(117, lat, lon, east, north);
        EXPECT_NEAR(Value(r + 1, 4), north, 1e-3) << r;
        EXPECT_NEAR(Value(r + 1, 5), east + 500000, 1e-3) << r;
        // The drawing holds the converted points.
        EXPECT_NEAR(g_pDrawView->m_arrControlPoints[r].m_pt.x, Value(r + 1, 4), 1e-4);
    }
    EXPECT_EQ(m_view->m_strNotes[1], "换带前：中央子午线经度：114 00 00  投影面大地高：0");
    EXPECT_EQ(m_view->m_strNotes[2], "换带后：中央子午线经度：117 00 00  投影面大地高：0");

    // Equal heights: ZBHD2 keeps the height and agrees with ZBHD1.
    Show("ZBHD2", rows);
    ASSERT_TRUE(Calculate().empty());
    EXPECT_EQ(Cell(1, 7), "50.0000");
    // Kept for the comparison at the end, where the surfaces differ and the same input must give
    // another x.
    const CString sameHeights = Cell(1, 5);
    // The same meridian and surface give the input back.
    m_view->m_set.dMeridianAfter = 114;
    Show("ZBHD1", rows);
    ASSERT_TRUE(Calculate().empty());
    EXPECT_NEAR(Value(1, 4), points[0][0], 1e-3);
    EXPECT_NEAR(Value(1, 5), points[0][1], 1e-3);

    // Surfaces at 0 and 500 m: only ZBHD2 follows the change of the ellipsoid's size.
    m_view->m_set.dMeridianAfter = 117;
    m_view->m_set.dProjectionHeightAfter = 500;
    Show("ZBHD1", rows);
    ASSERT_TRUE(Calculate().empty());
    const double plane = Value(1, 4);
    Show("ZBHD2", rows);
    ASSERT_TRUE(Calculate().empty());
    // ZBHD1 has no height to work with and ZBHD2 does, so with surfaces 500 m apart their x values
    // must part by more than a centimetre.
    EXPECT_GT(std::fabs(Value(1, 5) - plane), 0.01);
    EXPECT_NE(Cell(1, 5), sameHeights);
    // The second ellipsoid is about 500 m larger, so a point 50 m above the first comes out near
    // -450 m. The bound of -350 leaves room for the way the height changes in detail.
    EXPECT_LT(Value(1, 7), 50 - 400);
}

TEST_F(GeodeticToolsTest, LineReductionAgreesWithGeodesicsAndReportsFaultyRows)
{
    UseEllipsoid(kToolEllipsoids[1]);    // 西安80
    const GeographicLib::TransverseMercator tm(6378140.0, 1 / 298.257, 1.0);
    const GeographicLib::Geodesic geodesic(6378140.0, 1 / 298.257);
    // Two points about 100 km east of the meridian 114, 5 km apart.
    const double lat1 = 30.0, lon1 = 115.04, lat2 = 30.03, lon2 = 115.08;
    double s12;
    geodesic.Inverse(lat1, lon1, lat2, lon2, s12);
    double y1, x1, y2, x2;
    // The easting comes first in Forward, so y1 is named before x1.
    tm.Forward(114, lat1, lon1, y1, x1);
    tm.Forward(114, lat2, lon2, y2, x2);
    const double plane = std::hypot(x2 - x1, y2 - y1);
    // The surface lies at the same 120 m as both ends of the first row. The reduction for height
    // is then 1, and column 8 shows the projection's part alone.
    m_view->m_set.dReductionHeight = 120;
    // Eight decimals keep the rounding of the cell far below the allowed 1e-7 of 5 km, half a
    // millimetre.
    m_view->m_nDistanceDecimals = 8;
    for (const int falseEasting : {0, 1}) {
        SCOPED_TRACE(falseEasting);
        m_view->m_set.bY500km = falseEasting;
        const double shift = falseEasting ? 500000 : 0;
        // Row 1 is complete, row 2 lacks the y of its start, row 3 runs along y, row 4 has a
        // distance without heights and row 5 is row 1 without distance and heights. In row 7 only
        // the far end passes the pole, so both ends have to be tested.
        Show("FXBCHGH", {{Number(x1), Number(y1 + shift), "120", Number(x2), Number(y2 + shift), "120", Number(s12, 8)},
                         {"0", "", "", "1", "1", "", ""},
                         {"3000000", Number(10000 + shift), "", "3000000", Number(20000 + shift), "", ""},
                         {"0", Number(shift), "", "1000", Number(shift), "", "1000"},
                         {Number(x1), Number(y1 + shift), "", Number(x2), Number(y2 + shift), "", ""},
                         // Beyond the pole at either end: the quadrant of this meridian is 10002.1 km.
                         {"12000000", Number(10000 + shift), "", "12000100", Number(10000 + shift), "", ""},
                         {"9990000", Number(10000 + shift), "", "10010000", Number(10000 + shift), "", ""}});
        EXPECT_EQ(Calculate(), std::vector<CString>{"第2行起、终点坐标应输入完整\n"
                                                    "第4行输入了观测边长，要求边长改化时应该输入两点的高程"
                                                    "第6行x坐标超出投影范围，未计算\n"
                                                    "第7行x坐标超出投影范围，未计算\n"});
        for (const int row : {6, 7})
            EXPECT_EQ(Cell(row, 9), "") << row;
        EXPECT_NEAR(Value(1, 8), plane, 1e-7 * plane);
        // A line along y: both corrections vanish.
        EXPECT_EQ(Cell(3, 9), "0.0000");
        EXPECT_EQ(Cell(3, 10), "0.0000");
        EXPECT_EQ(Cell(3, 8), "");
        // The direction corrections need no heights, but a refused row is left out as a whole.
        EXPECT_EQ(Cell(4, 9), "");
        // The direction corrections of the line, with and without its distance, are alike.
        EXPECT_EQ(Cell(5, 9), Cell(1, 9));
        EXPECT_NE(Cell(5, 9), "0.0000");
    }
    EXPECT_EQ(m_view->m_strNotes[1], "坐标系：西安80  投影面大地高：0  归算高程面：120");
}

TEST_F(GeodeticToolsTest, FourParametersForwardAndInverse)
{
    m_view->m_nCoordDecimals = 3;
    // p points into the view's settings, so an assignment takes effect at the next Calculate. The
    // order is shift in x, shift in y, rotation and scale.
    double* p = m_view->m_set.dFourParams;
    p[0] = 1000;
    p[1] = 2000;
    p[2] = 0;
    p[3] = 1;
    Show("ZBZHH4CSH", {{"A", "100", "200"}});
    ASSERT_TRUE(Calculate().empty());
    EXPECT_EQ(Cell(1, 4), "1100.000");
    EXPECT_EQ(Cell(1, 5), "2200.000");
    EXPECT_EQ(m_view->m_strNotes[1], "坐标平移 X0 = 1000.00000m     Y0 = 2000.00000m");
    EXPECT_EQ(m_view->m_strNotes[2].Right(21), "尺度 = 1.000000000000");
    Show("ZBZHH4CSHFSH", {{"A", "1100", "2200"}});
    ASSERT_TRUE(Calculate().empty());
    EXPECT_EQ(Cell(1, 4), "100.000");
    EXPECT_EQ(Cell(1, 5), "200.000");

    // A quarter turn; its inverse divides by a.
    p[0] = p[1] = 0;
    p[2] = 90;
    // The rotation takes the x axis to the y axis: (100, 0) becomes (0, 100). The cosine of 90
    // degrees is 0 up to rounding, so an inverse that divides by it without care fails here.
    Show("ZBZHH4CSH", {{"", "100", "0"}});
    ASSERT_TRUE(Calculate().empty());
    EXPECT_NEAR(Value(1, 4), 0, 1e-3);
    EXPECT_NEAR(Value(1, 5), 100, 1e-3);
    Show("ZBZHH4CSHFSH", {{"", "0", "100"}});
    ASSERT_TRUE(Calculate().empty());
    EXPECT_NEAR(Value(1, 4), 100, 1e-3);
    EXPECT_NEAR(Value(1, 5), 0, 1e-3);

    // Forward then inverse, against the rotation written out here.
    m_view->m_nCoordDecimals = 6;
    // The angles are packed as degrees.minutes seconds, so 179.5959 is 179 degrees 59 minutes 59
    // seconds, one second short of half a turn.
    for (const double theta : {0.0, 30.0, 90.0, 179.5959, -45.0})
        for (const double k : {0.5, 1.0, 2.0}) {
            SCOPED_TRACE(testing::Message() << theta << " " << k);
            p[0] = 3000;
            p[1] = -700;
            p[2] = theta;
            p[3] = k;
            const double t = DmsToRadian(theta);
            Show("ZBZHH4CSH", {{"", "1234.5", "-876.25"}});
            ASSERT_TRUE(Calculate().empty());
            // x' = X0 + k(x cos t - y sin t) and y' = Y0 + k(x sin t + y cos t), with the negative
            // y = -876.25 already worked into the signs. For t = 0 and k = 2 this gives 5469 and
            // -2452.5.
            EXPECT_NEAR(Value(1, 4), 3000 + k * (std::cos(t) * 1234.5 + std::sin(t) * 876.25), 1e-6);
            EXPECT_NEAR(Value(1, 5), -700 + k * (std::sin(t) * 1234.5 - std::cos(t) * 876.25), 1e-6);
            // The two cells are read into the argument before Show empties the table, so the
            // forward result can feed the inverse directly.
            Show("ZBZHH4CSHFSH", {{"", Cell(1, 4), Cell(1, 5)}});
            ASSERT_TRUE(Calculate().empty());
            // The cells carry six decimals. A scale of 0.5 doubles that rounding on the way back,
            // to at most 1.4e-6 in one axis, and the result is rounded once more by up to 0.5e-6.
            EXPECT_NEAR(Value(1, 4), 1234.5, 2e-6);
            EXPECT_NEAR(Value(1, 5), -876.25, 2e-6);
        }

    // No scale: the message, the settings, and the command ends there.
    p[3] = 0.05;
    Show("ZBZHH4CSH", {{"", "1", "1"}});
    Responder().AnswerDialog<CAuxSetDlg>(IDCANCEL);
    EXPECT_EQ(Calculate(), std::vector<CString>{"未在项目设置中正确输入平面坐标转换参数。\n也可以项目设置中由公共点解算。"});
    EXPECT_EQ(Cell(1, 4), "");
    EXPECT_EQ(m_view->m_bDrawn, 0);
    // An answer left over would mean that the settings dialog did not open.
    Responder().VerifyAllAnswersUsed();

    // In a locked project one box says why and asks to unlock; No ends the command there.
    const CString question =
        "未在项目设置中正确输入平面坐标转换参数。\n也可以项目设置中由公共点解算。\n\n文件已锁定，是否解锁后设置?";
    g_pDoc->m_bLocked = TRUE;
    // Only the box is answered in this run. After No no dialog may follow, and the project must
    // stay locked.
    Responder().AnswerMessageBox(IDNO);
    EXPECT_EQ(Calculate(), std::vector<CString>{question});
    EXPECT_TRUE(Responder().EventsOf(CScriptedInteraction::Kind::Dialog).empty());
    EXPECT_TRUE(g_pDoc->m_bLocked);
    // The answers are queued in the order the program asks: first the question, then the settings.
    // Cancelling the settings does not bring the lock back.
    Responder().AnswerMessageBox(IDYES);
    Responder().AnswerDialog<CAuxSetDlg>(IDCANCEL);
    EXPECT_EQ(Calculate(), std::vector<CString>{question});
    EXPECT_FALSE(g_pDoc->m_bLocked);
    Responder().VerifyAllAnswersUsed();
}

TEST_F(GeodeticToolsTest, SevenParametersAgainstTheSimilarityTransformation)
{
    double* p = m_view->m_set.dSevenParams;
    const std::vector<std::vector<CString>> rows = {{"", "-2148744.123", "4426641.456", "4044655.789"}};
    // None set: the message and the settings; confirmed with a shift of Z, the table is computed.
    Responder().AnswerDialog<CAuxSetDlg>(IDCANCEL);
    Show("ZBZHH7CSH", rows);
    EXPECT_EQ(Calculate(), std::vector<CString>{"未在项目设置中正确输入坐标转换参数。\n也可以项目设置中由公共点解算。"});
    EXPECT_EQ(Cell(1, 5), "");
    // Field 2 is the shift in Z. After OK the command goes on with the new value: 4044655.789 +
    // 0.5 = 4044656.289, while X keeps its figure.
    Responder().AnswerDialog<CAuxSetDlg>(IDOK, [](CAuxSetDlg& d) { d.m_edSevenParams[2]->setText("0.5"); });
    Calculate();
    EXPECT_EQ(Cell(1, 5), "-2148744.1230");
    EXPECT_EQ(Cell(1, 7), "4044656.2890");
    Responder().VerifyAllAnswersUsed();

    // The order is that of the settings: three shifts in metres, the scale in parts per million,
    // then three rotations in arc seconds.
    struct Case {
        double params[7];
    };
    const Case cases[] = {
        {{0, 0, 0, 10, 0, 0, 0}},
        {{0, 0, 0, 0, 0, 0, 1}},
        {{-15.5, 120.25, 33.125, 5, 0.7, -0.4, 1}},
    };
    const double X = -2148744.123, Y = 4426641.456, Z = 4044655.789;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params[6]);
        for (int i = 0; i < 7; ++i)
            p[i] = c.params[i];
        Show("ZBZHH7CSH", rows);
        ASSERT_TRUE(Calculate().empty());
        // The exact similarity in the coordinate-frame convention: (1 + m) Rx Ry Rz P + T.
        const double s = 1 + c.params[3] * 1e-6;
        const double rx = c.params[4] / kRho, ry = c.params[5] / kRho, rz = c.params[6] / kRho;
        const double cx = std::cos(rx), sx = std::sin(rx), cy = std::cos(ry), sy = std::sin(ry),
                     cz = std::cos(rz), sz = std::sin(rz);
        // R = Rx(rx) Ry(ry) Rz(rz) with frame rotations Rz = [[c, s, 0], [-s, c, 0], [0, 0, 1]] ...
        const double Rz[3][3] = {{cz, sz, 0}, {-sz, cz, 0}, {0, 0, 1}};
        const double Ry[3][3] = {{cy, 0, -sy}, {0, 1, 0}, {sy, 0, cy}};
        const double Rx[3][3] = {{1, 0, 0}, {0, cx, sx}, {0, -sx, cx}};
        double R[3][3] = {}, T[3][3] = {};
        // The product is built from the right, first Ry Rz into T and then Rx T into R. Rotations
        // do not commute, so another order would be a different transformation.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < 3; ++k)
                    T[i][j] += Ry[i][k] * Rz[k][j];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < 3; ++k)
                    R[i][j] += Rx[i][k] * T[k][j];
        const double P[3] = {X, Y, Z};
        for (int i = 0; i < 3; ++i) {
            const double expected = s * (R[i][0] * P[0] + R[i][1] * P[1] + R[i][2] * P[2]) + c.params[i];
            // For rotations of about one arc second the second-order terms reach some 0.15 mm at
            // this distance from the centre. The tolerance of 1 mm accepts a small-angle matrix as
            // well as the exact one.
            EXPECT_NEAR(Value(1, 5 + i), expected, 1e-3) << i;
        }
    }
    // ωz = 1″ alone, in closed form; and the note with coordinate decimals 5.
    for (int i = 0; i < 7; ++i)
        p[i] = i == 6 ? 1 : 0;
    // The comparison below works to 1e-5, so the cells need at least five decimals.
    m_view->m_nCoordDecimals = 5;
    Show("ZBZHH7CSH", rows);
    ASSERT_TRUE(Calculate().empty());
    // Y / kRho is about 21.461 m. Here the tolerance does call for the small-angle form: with a
    // true cosine X would differ by 0.025 mm and Y by 0.052 mm, more than the 0.01 mm allowed.
    EXPECT_NEAR(Value(1, 5), X + Y / kRho, 1e-5);
    EXPECT_NEAR(Value(1, 6), Y - X / kRho, 1e-5);
    EXPECT_EQ(m_view->m_strNotes[1], "坐标平移 ΔX=0.0000000m   ΔY=0.0000000m   ΔZ=0.0000000m");
    EXPECT_EQ(m_view->m_strNotes[2],
              "旋转ωx=0.00000000\"   ωy=0.00000000\"   ωz=1.00000000\"   尺度=0.00000000ppm");
}

// Texts the C conversion reads as not finite leave their row like an incomplete one.
TEST_F(GeodeticToolsTest, RowsThatDoNotReadAsNumbersAreRefusedByRow)
{
    // The object has a name so that it lives until the end of the test; an unnamed temporary would
    // be gone after this line.
    const ToolWatchdog watchdog(20);
    // A scale of 1 and one shift other than 0 count as parameters entered. Without them the two
    // transformation tools would stop at their missing-parameter message before they look at the
    // rows.
    m_view->m_set.dFourParams[3] = 1;
    m_view->m_set.dSevenParams[0] = 1;
    struct Case {
        const char* key;
        std::vector<CString> good;
        // The first result column depends on the number of inputs: 4 after a name and two numbers,
        // 5 after a name and three.
        int firstOutput;
    };
    const Case cases[] = {
        {"GSFSH", {"", "3300000", "400000"}, 4},
        {"XYZTOBLH", {"", "-2148744", "4426641", "4044655"}, 5},
        {"ZBHD2", {"", "3300000", "400000", "10"}, 5},
        {"ZBZHH4CSH", {"", "100", "200"}, 4},
        {"ZBZHH7CSH", {"", "1", "2", "3"}, 5},
    };
    // The C conversion reads the first two words as values, and 1e999 overflows to infinity, so a
    // check for unreadable text alone would let them through.
    for (const Case& c : cases)
        for (const char* bad : {"nan", "inf", "1e999"}) {
            SCOPED_TRACE(testing::Message() << c.key << " " << bad);
            std::vector<CString> faulty = c.good;
            // Cell 0 is the name, so this replaces the second number, in column 3 of the table.
            faulty[2] = bad;
            Show(c.key, {c.good, faulty});
            const std::vector<CString> messages = Calculate();
            ASSERT_EQ(messages.size(), 1u);
            // The text is searched for, not compared whole, as the message may say more than this.
            // The conversion is for printing a failure only.
            EXPECT_GE(messages[0].Find(CString("第2行处发现错误：\n  “") + bad + "”不是有效的数值；"), 0)
                << GbkToUtf8(messages[0].str());
            // The sound first row stays empty too, so the whole table is checked before the first
            // result is written. This differs from a y of the wrong zone, where the other rows are
            // computed.
            EXPECT_EQ(Cell(1, c.firstOutput), "") << "no row is computed";
            EXPECT_EQ(Cell(2, c.firstOutput), "");
        }
}
