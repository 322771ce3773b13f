// The stake-out table of a solved curve: the columns of each method, the stakes walked along the
// chain (main points, interval stakes, extra stakes, side stakes), the values each method writes,
// and the drawing the walk leaves. Coordinates are checked against the arc's closed form.

#include "stake_cells.h"

#include "app/process_objects.h"
#include "geometry/angle_text.h"
#include "geometry/plane_geometry.h"
#include "graphics/draw_view.h"
#include "setout/ui/dlfy_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

using Element = CDlFyModel::CElement;

// Walks hand-built circular curves through the view's stake-out table and reads back the cells,
// the row counter, the error text and the drawing. BuildCircularChain fills the view's chain,
// BuildPolar sets up the table and walks that chain, and the fixture's readers turn cells and
// marks into values to compare. The view draws through the global g_pDrawView, which the fixture
// points at its own drawing, so one walk can be checked in both places. A table has to exist
// before rows go into it. Some tests skip the walk and hand a single point to WriteStakeRows.
constexpr double kArcRadius = 100.0;

// A circular curve turning right from ZY at the origin heading along +x, in two arcs of half
// each, the second named QZ, and the closing element at YZ.
void BuildCircularChain(CDlFyView& view, double startStation, double half)
{
    CArray<Element>& chain = view.m_arElements;
    // Tests that loop over cases rebuild the chain in the same view, so the elements of the case
    // before must go first.
    chain.RemoveAll();
    for (int k = 0; k < 3; ++k) {
        // Distance of the element's start from ZY: with half = 30 the three elements start at 0,
        // 30 and 60.
        const double s = k * half;
        Element e;
        // The closing 'Z' element has no length and only holds the end point, so a walk needs it
        // as its last index to reach YZ.
        e.m_cType = k < 2 ? 'Y' : 'Z';
        // The ends stay unnamed here; the ZY and YZ that the tests read in the table come from the
        // walk.
        e.m_strName = k == 1 ? "QZ" : "";
        e.m_dStation = startStation + s;
        e.m_dLength = k < 2 ? half : 0.0;
        // The centre lies at (0, 100), to the right of the heading. At s = 30 the point is
        // (29.552, 4.466).
        e.m_dX = kArcRadius * std::sin(s / kArcRadius);
        e.m_dY = kArcRadius * (1.0 - std::cos(s / kArcRadius));
        // The entry heading is 0, so the tangent's azimuth equals the angle swept: 0.3 rad at s =
        // 30, 0.6 rad at the end.
        e.m_dAzimuth = s / kArcRadius;
        e.m_dRadius1 = e.m_dRadius2 = k < 2 ? kArcRadius : 0.0;
        chain.Add(e);
    }
}

// The arc's point at a distance from ZY.
std::pair<double, double> ArcPoint(double s)
{
    return {kArcRadius * std::sin(s / kArcRadius), kArcRadius * (1.0 - std::cos(s / kArcRadius))};
}

class StakeoutTable : public ::testing::Test {
protected:
    void SetUp() override { g_pDrawView = &m_drawing; }
    // The drawing dies with the fixture, so the global must not go on pointing at it.
    void TearDown() override { g_pDrawView = nullptr; }

    // Builds the polar table of the whole chain from row counter start; the final counter.
    int BuildPolar(int rows, int start = 0)
    {
        // ASSERT_EQ returns void and cannot stand in a function that returns int, so a failed
        // setup is reported here and the walk still runs.
        EXPECT_EQ(m_view.SetupStakeoutTable("极坐标法", "t", rows), 1);
        int row = start;
        // The counter holds the last row used and is moved on by the walk. From 0 it ends as the
        // number of rows; from 4 the first stake of the chain goes to row 5.
        EXPECT_EQ(m_view.BuildStakeoutRows("极坐标法", 0, m_view.m_arElements.GetSize() - 1, &row), 1);
        return row;
    }

    // Cell rows count from 1, as do the columns: 1 holds the name and 2 the station or the side
    // offset.
    std::vector<std::pair<CString, CString>> NamesAndStations(int rows)
    {
        std::vector<std::pair<CString, CString>> cells;
        for (int r = 1; r <= rows; ++r)
            cells.emplace_back(m_view.GetCellText(r, 1), m_view.GetCellText(r, 2));
        return cells;
    }

    // A mark stores the index of its layer, so the name is looked up in the layer table. The
    // counter bounds the loop, not the size of the mark array.
    int MarksOn(const char* layer) const
    {
        int count = 0;
        for (int i = 0; i < m_drawing.m_nStationMarkCount; ++i)
            count += m_drawing.m_arrLayers[m_drawing.m_arrStationMarks[i].m_nLayer].m_strName == layer;
        return count;
    }

    // Declared before the view and therefore destroyed after it.
    CDrawView m_drawing;
    CDlFyView m_view;
};

TEST_F(StakeoutTable, EachMethodHasItsColumns)
{
    const struct {
        const char* method;
        int columns;
        // Column 5 tells the methods apart best, so both lines of its heading are compared.
        const char* heading5;
        const char* line5;
    } cases[] = {
        {"极坐标法", 8, "切线方位", "(°' \")"},
        {"切线支距法", 6, "坐标原点", "及X轴"},
        {"任意直线支距法", 6, "坐标原点", "及X轴"},
        {"偏角法", 6, "", "弦长(m)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m_view.SetupStakeoutTable(c.method, "title", 3), 1) << c.method;
        EXPECT_EQ(m_view.GetColCount(), c.columns) << c.method;
        EXPECT_EQ(m_view.GetRowCount(), 3) << c.method;
        EXPECT_EQ(m_view.m_arrColumns[5].m_strHeading, c.heading5) << c.method;
        EXPECT_EQ(m_view.m_arrColumns[5].m_strLine2, c.line5) << c.method;
        EXPECT_EQ(m_view.m_arrColumns[3].m_strHeading, c.columns == 8 ? "坐标" : "放样数据") << c.method;
    }
    // This reads the table of the last case, 偏角法, whose shared heading 放样数据 covers columns 3 to 5.
    EXPECT_EQ(m_view.m_arrColumns[3].m_nSpan, 3);
    // A table without rows is refused with 0.
    EXPECT_EQ(m_view.SetupStakeoutTable("极坐标法", "title", 0), 0);
    // Emptied first, so that the 0 columns read below belong to the unknown method and are not
    // left from an earlier table. Such a method still returns 1.
    m_view.CreateTable(0, 0, "");
    EXPECT_EQ(m_view.SetupStakeoutTable("XYZ", "title", 5), 1);
    EXPECT_EQ(m_view.GetColCount(), 0);
}

TEST_F(StakeoutTable, StakesStepFromMainPointToMainPoint)
{
    using Rows = std::vector<std::pair<CString, CString>>;
    const struct {
        const char* what;
        double start;
        double half;
        // 0 stakes the multiples of the interval, 1 counts the interval from the start. Starting
        // at 5 with a 20 m interval, mode 1 stakes 25 and 45, and the count runs on through QZ at
        // 35.
        int mode;
        // An interval stake is named by its place in the table, main points included: after ZY, 2
        // and QZ comes 4.
        Rows rows;
    } cases[] = {
        {"60 m from 0", 0.0, 30.0, 0,
         {{"ZY", "K0+000.000"}, {"2", "K0+020.000"}, {"QZ", "K0+030.000"}, {"4", "K0+040.000"},
          {"YZ", "K0+060.000"}}},
        // 60 lies 1.6 mm before YZ, within the station tolerance: only the main point stands.
        {"YZ just past a multiple", 0.0, 30.0008, 0,
         {{"ZY", "K0+000.000"}, {"2", "K0+020.000"}, {"QZ", "K0+030.001"}, {"4", "K0+040.000"},
          {"YZ", "K0+060.002"}}},
        {"start on a multiple", 40.0, 30.0, 0,
         {{"ZY", "K0+040.000"}, {"2", "K0+060.000"}, {"QZ", "K0+070.000"}, {"4", "K0+080.000"},
          {"YZ", "K0+100.000"}}},
        {"start below 0", -15.0, 30.0, 0,
         {{"ZY", "-K0+015.000"}, {"2", "K0+000.000"}, {"QZ", "K0+015.000"}, {"4", "K0+020.000"},
          {"5", "K0+040.000"}, {"YZ", "K0+045.000"}}},
        {"stepping from the start", 5.0, 30.0, 1,
         {{"ZY", "K0+005.000"}, {"2", "K0+025.000"}, {"QZ", "K0+035.000"}, {"4", "K0+045.000"},
          {"YZ", "K0+065.000"}}},
    };
    m_view.m_dStakeInterval = 20.0;
    m_view.m_bCoordinates = 1;
    // Six decimals round by at most 5e-7, which leaves room within the 2e-6 tolerance below.
    m_view.m_nCoordDecimals = 6;
    for (const auto& c : cases) {
        m_view.m_nIncrementMode = c.mode;
        BuildCircularChain(m_view, c.start, c.half);
        const int rows = BuildPolar(10);
        // The counter must match before the cells are compared, since it also bounds the arc
        // check.
        ASSERT_EQ(rows, static_cast<int>(c.rows.size())) << c.what;
        EXPECT_EQ(NamesAndStations(rows), c.rows) << c.what;
        // The interval stakes against the arc; the main points are the chain's own.
        for (int r = 2; r < rows; ++r) {
            // The loop bounds already leave out ZY and YZ. QZ has to be left out too: in the
            // second case it lies at 30.0008 but its cell reads 30.001, and 0.2 mm is far beyond
            // the tolerance.
            if (m_view.GetCellText(r, 1) == "QZ")
                continue;
            // The station is read back from its cell. Interval stakes fall on whole metres, so its
            // three decimals lose nothing. With a start of -15 the stake at 20 lies 35 m along the
            // arc.
            const auto [x, y] = ArcPoint(StationOf(m_view.GetCellText(r, 2)) - c.start);
            EXPECT_NEAR(Number(m_view.GetCellText(r, 3)), x, 2e-6) << c.what << " " << r;
            EXPECT_NEAR(Number(m_view.GetCellText(r, 4)), y, 2e-6) << c.what << " " << r;
        }
    }
}

TEST_F(StakeoutTable, SideStakesFollowTheirCentreStake)
{
    m_view.m_dStakeInterval = 20.0;
    m_view.m_bCoordinates = 1;
    m_view.m_nCoordDecimals = 6;
    BuildCircularChain(m_view, 0.0, 30.0);
    // The second argument lists the left offsets, the third the right ones.
    m_view.SetSideStakes("", "5", "5");
    const int rows = BuildPolar(20);
    // Five centre stakes, each followed by its left and its right stake.
    ASSERT_EQ(rows, 15);
    const char* const names[] = {"ZY", "2", "QZ", "4", "YZ"};
    const double stations[] = {0.0, 20.0, 30.0, 40.0, 60.0};
    for (int k = 0; k < 5; ++k) {
        // The centre rows are 1, 4, 7, 10 and 13.
        const int r = 3 * k + 1;
        EXPECT_EQ(m_view.GetCellText(r, 1), names[k]);
        EXPECT_EQ(m_view.GetCellText(r + 1, 2), "左5.000m");
        EXPECT_EQ(m_view.GetCellText(r + 2, 2), "右5.000m");
        // A side stake has coordinates but no tangent azimuth.
        EXPECT_EQ(m_view.GetCellText(r + 1, 5), "");
        // At right angles to the tangent: the left stake toward the centre's other side.
        const double s = stations[k];
        const auto [x, y] = ArcPoint(s);
        const double a = s / kArcRadius;
        // For heading a the unit vector to the left is (sin a, -cos a) and to the right (-sin a,
        // cos a). At ZY, where a = 0, the left stake is (0, -5) and the right one (0, 5), 95 m
        // from the centre.
        EXPECT_NEAR(Number(m_view.GetCellText(r + 1, 3)), x + 5.0 * std::sin(a), 2e-6) << k;
        EXPECT_NEAR(Number(m_view.GetCellText(r + 1, 4)), y - 5.0 * std::cos(a), 2e-6) << k;
        EXPECT_NEAR(Number(m_view.GetCellText(r + 2, 3)), x - 5.0 * std::sin(a), 2e-6) << k;
        EXPECT_NEAR(Number(m_view.GetCellText(r + 2, 4)), y + 5.0 * std::cos(a), 2e-6) << k;
    }

    // The walk drew the centre line, one line per side stake, and a mark per stake.
    ASSERT_EQ(m_drawing.m_arrPolyLines.GetSize(), 3);
    const char* const layers[] = {"中线", "左5.000m", "右5.000m"};
    for (int i = 0; i < 3; ++i) {
        const CDrawView::CPolyLine& line = m_drawing.m_arrPolyLines[i];
        EXPECT_EQ(m_drawing.m_arrLayers[line.m_nLayer].m_strName, layers[i]);
        // Each line runs through all five stakes, one point for each centre stake.
        EXPECT_EQ(line.m_arrX.GetSize(), 5) << layers[i];
    }
    EXPECT_EQ(MarksOn("曲线主点"), 3);
    EXPECT_EQ(MarksOn("中桩"), 2);
    // This test sets no station, so none is marked.
    EXPECT_EQ(MarksOn("测站"), 0);
}

TEST_F(StakeoutTable, ExtraStakesTakeTheTopRows)
{
    m_view.m_dStakeInterval = 20.0;
    BuildCircularChain(m_view, 0.0, 30.0);
    m_view.SetSideStakes("", "", "5");
    // The result is the number of stakes read from the text.
    ASSERT_EQ(m_view.SetExtraStakes("25;90"), 2);
    // The second extra stake lies off the curve: its rows stay empty.
    const int rows = BuildPolar(20, 4);
    EXPECT_EQ(rows, 14);
    EXPECT_EQ(m_view.GetCellText(1, 1), "JZ");
    EXPECT_EQ(m_view.GetCellText(1, 2), "K0+025.000");
    EXPECT_EQ(m_view.GetCellText(2, 2), "右5.000m");
    EXPECT_EQ(m_view.GetCellText(3, 1), "");
    EXPECT_EQ(m_view.GetCellText(5, 1), "ZY");
    // The stake at 20 is the fourth stake of the table.
    EXPECT_EQ(m_view.GetCellText(7, 1), "4");
    // The stake at 90 is past the end at 60 and leaves no mark, just as it leaves no text.
    EXPECT_EQ(MarksOn("加桩"), 1);
}

TEST_F(StakeoutTable, TangentOffsetsStakeEachHalfFromItsOwnEnd)
{
    m_view.m_dStakeInterval = 20.0;
    m_view.m_nCoordDecimals = 6;
    BuildCircularChain(m_view, 0.0, 30.0);
    // The arc turns 0.6 rad in all, so the tangent length is R tan 0.3 = 30.934 and JD lies at
    // (30.934, 0).
    const double tangent = kArcRadius * std::tan(0.3);
    ASSERT_EQ(m_view.SetupStakeoutTable("切线支距法", "t", 8), 1);
    // Both halves share the counter, so the second goes on at row 4.
    int row = 0;
    // The reference is set by hand before each half: the origin at that half's end of the curve,
    // the axis along its tangent to JD.
    m_view.m_dStationX = m_view.m_dStationY = 0.0;
    m_view.m_dRefAzimuth = 0.0;
    m_view.m_strRefText = "ZY->JD";
    // The last index counts only with its start point: elements 0 and 1 run from ZY to QZ and
    // leave the second arc alone.
    ASSERT_EQ(m_view.BuildStakeoutRows("切线支距法", 0, 1, &row), 1);
    const Element& end = m_view.m_arElements[2];
    m_view.m_dStationX = end.m_dX;
    m_view.m_dStationY = end.m_dY;
    // From YZ the axis points back along the exit tangent to JD.
    m_view.m_dRefAzimuth = AzimuthOf(end.m_dX, end.m_dY, tangent, 0.0);
    m_view.m_strRefText = "YZ->JD";
    // Starting at element 1 stakes QZ a second time, now from the other origin.
    ASSERT_EQ(m_view.BuildStakeoutRows("切线支距法", 1, 2, &row), 1);
    ASSERT_EQ(row, 6);
    const std::vector<std::pair<CString, CString>> names = {
        {"ZY", "K0+000.000"}, {"2", "K0+020.000"}, {"QZ", "K0+030.000"},
        {"QZ", "K0+030.000"}, {"5", "K0+040.000"}, {"YZ", "K0+060.000"}};
    EXPECT_EQ(NamesAndStations(6), names);
    // Both interval stakes lie 20 m along the arc from their origin.
    for (const int r : {2, 5}) {
        EXPECT_NEAR(Number(m_view.GetCellText(r, 3)), kArcRadius * std::sin(0.2), 2e-6) << r;
        // The arc bends to opposite sides of the two axes, so only the size of the offset, 1.993,
        // is the same for both halves.
        EXPECT_NEAR(std::abs(Number(m_view.GetCellText(r, 4))), kArcRadius * (1.0 - std::cos(0.2)), 2e-6) << r;
    }
    EXPECT_EQ(m_view.GetCellText(2, 5), "ZY->JD");
    EXPECT_EQ(m_view.GetCellText(5, 5), "YZ->JD");
    // Each half is a walk of its own and draws its own centre line.
    EXPECT_EQ(m_drawing.m_arrPolyLines.GetSize(), 2);
}

TEST_F(StakeoutTable, AZeroLengthTransitionIsPassedOver)
{
    m_view.m_dStakeInterval = 20.0;
    BuildCircularChain(m_view, 0.0, 30.0);
    // A copy of the first arc, so it shares ZY's station and point.
    Element transition = m_view.m_arElements[0];
    transition.m_cType = 'H';
    transition.m_dLength = 0.0;
    // Unlike the arc it was copied from, the element now has two different radii; equal radii
    // would end the walk, as the last test shows.
    transition.m_dRadius1 = 1e10;
    m_view.m_arElements.InsertAt(0, transition);
    const int rows = BuildPolar(10);
    // The chain has four elements now, yet the rows are those of the plain curve.
    ASSERT_EQ(rows, 5);
    EXPECT_EQ(m_view.GetCellText(1, 1), "ZY");
    EXPECT_EQ(m_view.GetCellText(5, 1), "YZ");
}

TEST_F(StakeoutTable, PolarValuesNeedTheirReferences)
{
    // A stake at (10, 10) seen from a station at the origin oriented along +x.
    const struct {
        const char* what;
        int coordinates;
        // An azimuth of 0 is a real backsight direction, so the absent cases are marked by large
        // negative values: -100 for a station without backsight, -1000 for no station either.
        double refAzimuth;
        std::vector<int> filled;
    } cases[] = {
        {"coordinates, station and backsight", 1, 0.0, {3, 4, 5, 6, 7, 8}},
        {"coordinates, station only", 1, -100.0, {3, 4, 5, 6, 8}},
        {"coordinates alone", 1, -1000.0, {3, 4, 5}},
        {"a local frame with backsight", 0, 0.0, {7, 8}},
        {"a local frame with a station only", 0, -100.0, {}},
    };
    m_view.m_nAngleUnit = 4;
    m_view.m_nAngleDecimals = 0;
    for (const auto& c : cases) {
        // Set up anew for each case: the first fills columns that later cases expect empty.
        m_view.SetupStakeoutTable("极坐标法", "t", 1);
        m_view.m_bCoordinates = c.coordinates;
        m_view.m_dRefAzimuth = c.refAzimuth;
        int row = 1;
        // Here the counter is the row to write, not the last one used. With no side stakes it
        // stays where it is. The -1 stands where a polyline index would go.
        m_view.WriteStakeRows("极坐标法", &row, -1, 10.0, 10.0, 0.5);
        EXPECT_EQ(row, 1);
        for (int col = 3; col <= 8; ++col) {
            const bool filled = std::find(c.filled.begin(), c.filled.end(), col) != c.filled.end();
            // Checked both ways, so a value written without its reference fails as much as a
            // missing one.
            EXPECT_EQ(m_view.GetCellText(1, col).IsEmpty(), !filled) << c.what << " " << col;
        }
        // True only for the cases with a backsight. Columns 7 and 8 then hold atan2(10, 10) = 45
        // degrees and sqrt(200) = 14.142, in the local frame as well.
        if (c.refAzimuth > -10.0) {
            EXPECT_EQ(m_view.GetCellText(1, 7), "45.0000") << c.what;
            EXPECT_EQ(m_view.GetCellText(1, 8), "14.142") << c.what;
        }
    }
}

TEST_F(StakeoutTable, DeflectionsAreCountedFromTheReference)
{
    m_view.m_nAngleUnit = 4;
    m_view.m_nAngleDecimals = 0;
    m_view.m_dRefAzimuth = 0.0;
    m_view.m_strRefText = "ZY->JD";
    m_view.SetupStakeoutTable("偏角法", "t", 2);
    int row = 1;
    const double a = 30.0 / kDegreesPerRadian;
    // A point 10 m away, 30 degrees to the right of the reference.
    m_view.WriteStakeRows("偏角法", &row, -1, 10.0 * std::cos(a), 10.0 * std::sin(a), 0.0);
    EXPECT_EQ(m_view.GetCellText(1, 3), "30.0000");
    // The same direction counted the other way round: 360 - 30 = 330.
    EXPECT_EQ(m_view.GetCellText(1, 4), "330.0000");
    EXPECT_EQ(m_view.GetCellText(1, 5), "10.000");
    EXPECT_EQ(m_view.GetCellText(1, 6), "ZY->JD");
    row = 2;
    m_view.WriteStakeRows("偏角法", &row, -1, 10.0, 0.0, 0.0);
    // A stake on the reference line itself reads zero.
    EXPECT_EQ(m_view.GetCellText(2, 3), "0.0000");
}

TEST_F(StakeoutTable, TheRowWriterFollowsTheMethodAndDrawsEveryStake)
{
    const struct {
        const char* method;
        std::vector<int> filled;   // columns 3 to 8 of the centre row
    } cases[] = {
        {"极坐标法", {3, 4, 5, 6, 7, 8}},
        {"切线支距法", {3, 4, 5}},
        {"弦线支距法", {3, 4, 5}},
        {"任意直线支距法", {3, 4, 5}},
        {"偏角法", {3, 4, 5, 6}},
        {"显示图形", {}},
    };
    m_view.m_bCoordinates = 1;
    m_view.m_dRefAzimuth = 0.0;
    m_view.m_strRefText = "ZY->JD";
    m_view.SetSideStakes("", "5;10", "5");
    for (const auto& c : cases) {
        // A new drawing for each case, as the polylines' points would otherwise add up from case
        // to case.
        m_drawing.NewDrawing(14);
        for (int i = 0; i < 9; ++i)
            m_drawing.AddPolyLine("线");
        // Eight columns for every method, so that columns 7 and 8 can be read for the methods that
        // use fewer.
        m_view.CreateTable(4, 8, "t");
        int row = 1;
        m_view.WriteStakeRows(c.method, &row, 5, 10.0, 10.0, 0.5);
        // The centre on row 1, two left stakes and one right stake. The counter moves on to 4 even
        // for 显示图形, which writes no cells.
        EXPECT_EQ(row, 4) << c.method;
        for (int col = 3; col <= 8; ++col) {
            const bool filled = std::find(c.filled.begin(), c.filled.end(), col) != c.filled.end();
            EXPECT_EQ(m_view.GetCellText(1, col).IsEmpty(), !filled) << c.method << " " << col;
        }
        const std::vector<CString> labels = {m_view.GetCellText(2, 2), m_view.GetCellText(3, 2),
                                             m_view.GetCellText(4, 2)};
        const std::vector<CString> written = {"左5.000m", "左10.000m", "右5.000m"};
        // A method that fills no columns leaves the side labels empty too.
        EXPECT_EQ(labels, c.filled.empty() ? std::vector<CString>(3) : written) << c.method;
        // The centre and its three side stakes on polylines 5 to 8, whatever the method.
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(m_drawing.m_arrPolyLines[i].m_arrX.GetSize(), i >= 5 ? 1 : 0) << c.method << " " << i;
    }
}

TEST_F(StakeoutTable, TheStationAndBacksightAreDrawn)
{
    BuildCircularChain(m_view, 0.0, 30.0);
    m_view.m_dStationX = 50.0;
    m_view.m_dBacksightX = 80.0;
    m_view.m_dRefAzimuth = 0.0;
    BuildPolar(10);
    // One mark for the station at x = 50 and one for the backsight at x = 80, with a single line
    // drawn.
    EXPECT_EQ(MarksOn("测站"), 2);
    EXPECT_EQ(m_drawing.m_nLineCount, 1);
}

TEST_F(StakeoutTable, AFullTableGrowsToTheRowsWritten)
{
    // Before, a short estimate threw on the first cell past the table's end.
    m_view.m_dStakeInterval = 5.0;
    BuildCircularChain(m_view, 0.0, 30.0);
    const int rows = BuildPolar(2);
    // The multiples of 5 from 0 to 60 make 13 stakes. ZY, QZ at 30 and YZ are among them and add
    // no rows.
    EXPECT_EQ(rows, 13);
    EXPECT_EQ(m_view.GetCellText(13, 1), "YZ");
    m_view.SetRowCount(rows);
    EXPECT_EQ(m_view.GetRowCount(), 13);
}

TEST_F(StakeoutTable, AClothoidThatCannotBeEvaluatedEndsTheWalk)
{
    m_view.m_dStakeInterval = 20.0;
    BuildCircularChain(m_view, 0.0, 30.0);
    // Equal radii at both ends make no spiral.
    m_view.m_arElements[0].m_cType = 'H';
    // Set up here and not through BuildPolar, which expects the walk to succeed.
    ASSERT_EQ(m_view.SetupStakeoutTable("极坐标法", "t", 10), 1);
    int row = 0;
    EXPECT_EQ(m_view.BuildStakeoutRows("极坐标法", 0, 2, &row), 0);
    // ZY is written and marked before the spiral's first interval stake is worked out, so one row
    // and one mark remain after the failure.
    EXPECT_EQ(row, 1);
    EXPECT_EQ(m_view.m_strErrorText, "回旋线未正确设置，或尚未设置起点绝对坐标，不能计算回旋线的坐标");
    EXPECT_EQ(MarksOn("曲线主点"), 1);
}

} // namespace
