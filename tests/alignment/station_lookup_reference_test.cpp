// The lookups of a station along the line (plan element, grade point, width and crossfall rows,
// ground points, edge-line change points, rail circle improvements) against the plain scans from
// the first entry kept in linear_reference.h: bit for bit at every boundary and next to it, in a
// gap, in an overlap within the station tolerance and beyond both ends of the line.

#include "cross_section_fixture.h"
#include "linear_reference.h"

#include "geometry/plane_geometry.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <vector>

namespace {

// Bit for bit, so that a different zero or a different NaN shows.
bool Same(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

#define EXPECT_SAME(actual, expected)                                                      \
    EXPECT_TRUE(Same(actual, expected)) << #actual << " " << (actual) << " against " \
                                        << (expected)

// Stations at, just before and just after each given mileage, and a few millimetres and
// centimetres around it (the station tolerance is 5 mm).
std::vector<double> StationsAround(const std::vector<double>& mileages)
{
    std::vector<double> stations;
    for (const double m : mileages) {
        stations.push_back(m);
        stations.push_back(std::nextafter(m, -1e300));
        stations.push_back(std::nextafter(m, 1e300));
        for (const double d : {0.001, 0.004, 0.006, 0.02, 0.7})
            for (const double sign : {-1.0, 1.0})
                stations.push_back(m + sign * d);
    }
    return stations;
}

class StationLookupTest : public CrossSectionTest {
protected:
    // Appends an element after the chain so far; bend turns its start, skip moves its start
    // station and aside its start point square to its start tangent.
    void Append(char type, int turn, double length, double r1 = 0.0, double r2 = 0.0,
                double bend = 0.0, double skip = 0.0, double aside = 0.0)
    {
        CArray<CPmZdView::CPmElement>& chain = View().m_arrPmElement;
        double x = 0.0;
        double y = 0.0;
        double azimuth = 0.2;
        double station = kOrigin;
        if (chain.GetSize() > 0) {
            const CPmZdView::CPmElement& last = chain[chain.GetSize() - 1];
            x = last.m_dEndX;
            y = last.m_dEndY;
            azimuth = last.m_dEndAzimuth + bend;
            station = last.m_dStartMileage + last.m_dLength + skip;
        }
        PolarPoint(x, y, azimuth + kHalfPi, aside, &x, &y);
        CPmZdView::CPmElement element;
        ASSERT_EQ(element.SetElement(type, turn, station, x, y, azimuth, length, r1, r2),
                  CString());
        chain.Add(element);
    }

    // Straights, spirals and arcs; a zero-length straight and arc; a gap of 5 m with a kink;
    // an arc that starts 3 mm before the element ahead of it ends.
    void LayAwkwardChain()
    {
        Append('Z', 1, 100.0);
        Append('H', 1, 60.0, 0.0, 300.0);
        Append('Y', 1, 80.0, 300.0);
        Append('H', 1, 60.0, 300.0, 0.0);
        Append('Z', 1, 0.0);
        Append('Z', 1, 50.0);
        Append('Z', 1, 40.0, 0.0, 0.0, 0.2, 5.0, 2.0);
        Append('H', -1, 40.0, 0.0, 500.0);
        Append('Y', -1, 0.0, 500.0);
        Append('Y', -1, 50.0, 500.0, 0.0, 0.0, -0.003);
        Append('H', -1, 70.0, 500.0, 0.0);
        Append('Z', 1, 100.0);
        ClosePlan();
    }

    // The element starts and ends, the grade points with their curve ends, and a sweep over the
    // line and 25 m beyond each end.
    std::vector<double> Mileages()
    {
        std::vector<double> mileages;
        for (const CPmZdView::CPmElement& e : View().m_arrPmElement) {
            mileages.push_back(e.m_dStartMileage);
            mileages.push_back(e.m_dStartMileage + e.m_dLength);
        }
        for (const CPmZdView::CBpd& p : View().m_arrBpd) {
            mileages.push_back(p.m_dMileage);
            mileages.push_back(p.m_dMileage - p.m_dT1);
            mileages.push_back(p.m_dMileage + p.m_dT2);
        }
        for (const CPmZdView::CLkHpData& row : View().m_arrLkData)
            mileages.push_back(row.m_dStation);
        for (const CPmZdView::CLkHpData& row : View().m_arrHpData)
            mileages.push_back(row.m_dStation);
        for (double m = kOrigin - 25.0; m < kOrigin + 690.0; m += 1.3)
            mileages.push_back(m);
        return mileages;
    }

    static CPmZdView::CZdmDmx GroundPoint(const char* station, const char* elevation)
    {
        CPmZdView::CZdmDmx point;
        point.m_strStation = station;
        point.m_strElevation = elevation;
        return point;
    }
};

TEST_F(StationLookupTest, PlanElevationAndPlatesAgreeWithTheScans)
{
    LayAwkwardChain();
    Profile({"0,100", "150,103,3000", "330,100,2000", "520,104,4000", "700,104.5"});
    AddWidthRow(Row("0", "", {}, {}));
    AddWidthRow(Row("200", "线性", {"4.5"}, {"4"}));
    AddWidthRow(Row("400", "三次抛物线", {"3.5"}, {}));
    AddWidthRow(Row("600", "", {}, {"5"}));
    AddCrossfallRow(Row("100", "", {"-2"}, {"-2"}));
    AddCrossfallRow(Row("300", "", {"4"}, {"-4"}));
    AddCrossfallRow(Row("500", "三次", {"-2"}, {"-2"}));
    ASSERT_EQ(View().CheckCrossfallChanges(), 1);
    ASSERT_EQ(View().m_bWidthsDone, 1);

    int complete = 0;
    for (const double station : StationsAround(Mileages())) {
        for (const bool extend : {false, true}) {
            SCOPED_TRACE(testing::Message() << std::setprecision(17) << station
                                            << (extend ? " extended" : ""));
            CZh expected;
            expected.station = station;
            CZh actual = expected;
            EXPECT_EQ(View().EvaluatePlan(actual, extend),
                      linear_reference::EvaluatePlan(View(), expected, extend));
            EXPECT_SAME(actual.x, expected.x);
            EXPECT_SAME(actual.y, expected.y);
            EXPECT_SAME(actual.azimuth, expected.azimuth);
            EXPECT_EQ(actual.doneFlags, expected.doneFlags);
            EXPECT_EQ(View().EvaluateElevation(actual, extend),
                      linear_reference::EvaluateElevation(View(), expected, extend));
            EXPECT_SAME(actual.elevation, expected.elevation);
            EXPECT_SAME(actual.grade, expected.grade);

            // The plates of the whole evaluation, wherever it reached them.
            CZh full;
            full.station = station;
            complete += View().EvaluateStation(full, extend, false);
            for (int side = 0; side < 2 && (full.doneFlags & CZh::DoneWidths); ++side) {
                const CArray<CZh::CBk>& plates = side == 0 ? full.leftPlates : full.rightPlates;
                for (int i = 0; i < plates.GetSize(); ++i) {
                    double width = 0.0;
                    ASSERT_EQ(linear_reference::LookupPlateValue(View().m_arrLkData, side, i,
                                                                 station, false, &width),
                              1);
                    EXPECT_SAME(plates[i].width, width);
                    if (!(full.doneFlags & CZh::DoneLevels))
                        continue;
                    double crossfall = 0.0;
                    ASSERT_EQ(linear_reference::LookupPlateValue(View().m_arrHpData, side, i,
                                                                 station, true, &crossfall),
                              1);
                    EXPECT_SAME(plates[i].crossfall, crossfall);
                }
            }
        }
        EXPECT_EQ(View().FindPlanElement(station),
                  linear_reference::FindPlanElement(View(), station));
        double actual = 0.0;
        double expected = 0.0;
        EXPECT_EQ(View().GetGradeLineElevation(station, actual),
                  linear_reference::GetGradeLineElevation(View(), station, expected));
        EXPECT_SAME(actual, expected);
    }
    EXPECT_GT(complete, 1000);
}

TEST_F(StationLookupTest, GroundPointsAgreeWithTheScan)
{
    StraightPlan();
    // Two points at one station are allowed; the scan takes the first.
    for (const auto& point : {GroundPoint("0", "50"), GroundPoint("40", "51"),
                              GroundPoint("40", "49"), GroundPoint("40.004", "52"),
                              GroundPoint("100", "50"), GroundPoint("250.5", "55")}) {
        View().m_arrZdmDmx.Add(point);
    }
    ASSERT_EQ(View().CheckGroundLine(), 1);
    std::vector<double> mileages;
    for (const CPmZdView::CZdmDmx& point : View().m_arrZdmDmx)
        mileages.push_back(point.m_dMileage);
    for (const double tolerance : {0.005, 0.0, 0.05}) {
        View().m_dStationTolerance = tolerance;
        for (const double station : StationsAround(mileages)) {
            SCOPED_TRACE(testing::Message() << std::setprecision(17) << station << " within "
                                            << tolerance);
            double actual = -1.0;
            double expected = -1.0;
            EXPECT_EQ(View().GetGroundElevation(station, actual),
                      linear_reference::GetGroundElevation(View(), station, expected));
            EXPECT_SAME(actual, expected);
        }
    }
}

TEST_F(StationLookupTest, EdgeLineChangePointsAgreeWithTheScan)
{
    StraightPlan();
    SetPlates(1, 1);
    CPmZdView& view = View();
    view.m_arrDlBxRight.SetSize(view.m_BzhHdm.m_arrRight.GetSize());
    CDlBx& line = view.m_arrDlBxRight[0];
    line.SetSideElementReference(&view, 0, 0);
    // The second row steps back by less than the 10 m the rows allow; two rows share a station.
    line.m_strInput = "100,3.5,,,,|95,4,,,,|300,5,,,三次抛物线,|300,5.5,,,,|700,5,,,,";
    ASSERT_EQ(line.BuildElements(), CString());
    std::vector<double> mileages;
    for (const CDlBx::CDlBxElement& e : line.m_arrElements)
        mileages.push_back(e.m_dStation);
    for (const double station : StationsAround(mileages)) {
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << station);
        EXPECT_EQ(line.FirstChangePointAfter(station),
                  linear_reference::FirstChangePointAfter(line, station));
    }
}

TEST_F(StationLookupTest, RailCircleImprovementsAgreeWithTheScan)
{
    StraightPlan();
    Profile({"0,100", "2000,120"});
    SetPlates(6);
    // Improvements of 40 and 60 m whose zones touch at 220, one of none and a short one.
    struct Rail {
        const char* station;
        const char* left;
        const char* improvement;
    };
    const Rail rails[] = {{"100", "0", ""},     {"200", "0.1", "40"}, {"250", "0.1", "60"},
                          {"400", "0", "0"},    {"500", "0.05", "20"}, {"800", "0", "30"}};
    std::vector<double> mileages;
    for (const Rail& rail : rails) {
        CPmZdView::CLkHpData row = Row(rail.station, "", {rail.left}, {"0"});
        row.m_strCircleImprovement = rail.improvement;
        AddCrossfallRow(row);
        const double at = kOrigin + std::atof(rail.station);
        const double half = std::fabs(std::atof(rail.improvement)) / 2.0;
        for (const double m : {at, at - half, at + half})
            mileages.push_back(m);
    }
    ASSERT_EQ(View().CheckCrossfallChanges(), 1);
    for (const double station : StationsAround(mileages)) {
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << station);
        double left = -1.0;
        double right = -1.0;
        double expectedLeft = -1.0;
        double expectedRight = -1.0;
        EXPECT_EQ(View().GetTrackCircleCorrection(station, &left, &right),
                  linear_reference::GetTrackCircleCorrection(View(), station, &expectedLeft,
                                                             &expectedRight));
        EXPECT_SAME(left, expectedLeft);
        EXPECT_SAME(right, expectedRight);
    }
}

} // namespace
