// The control point table: the check that gives every point its station or its centre-line
// coordinates, the lookups by name or typed coordinates, and the nearest points to a place.

#include "structure_line_fixture.h"

#include "alignment/control_point_row.h"
#include "scripted_interaction.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Fills the control point table with typed rows on a straight line along X, runs
// CheckControlPoints and then queries the table by name, by typed coordinates and by distance. The
// check turns the texts into numbers: points with coordinates get a station by projection, points
// with a station alone get the coordinates of the centre line there. It sets m_bControlPointsDone
// when a table with rows is sound. The lookups depend on that flag and run the check themselves
// when it is not set, so one faulty row makes them find nothing.
class ControlPointTable : public StructureLineTest {
protected:
    void SetUp() override
    {
        StructureLineTest::SetUp();
        AddLine();
    }

    CPmZdView::CKzd& Point(int i) { return View().m_arrKzd[i]; }

    // A sound table: two points beside the line, two benchmarks, and a point off the line.
    void AddSoundTable()
    {
        // The order is part of the data: tests expect the indexes 0 to 4 for D1, BM1, BM2, D2 and
        // D3, and rows they append start at 5.
        AddControlPoint("D1", "300", "5", "101.5");           // 5 m right of K0+300
        AddControlPoint("BM1", "", "", "12.5", "K0+500", "左侧20米");
        AddControlPoint("BM2", "", "", "13");                  // neither coordinates nor station
        AddControlPoint("D2", "700", "-8", "99", "K0+100");  // coordinates win over the station
        AddControlPoint("D3", "-5000", "-9000", "88");         // too far off to project
    }
};

TEST_F(ControlPointTable, EmptyTableIsSoundButNeverDone)
{
    // The second round shows that an empty table leaves the flag at 0 however often it is checked.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(View().CheckControlPoints());
        EXPECT_EQ(View().m_bControlPointsDone, 0);
    }
    EXPECT_EQ(View().FindControlPoint("D1"), -1);
    EXPECT_EQ(View().FindNearestControlPoint(0, 0, true, -1), -1);
    CPmZdView::CKzd point;
    // Typed coordinates need no row of the table, so this succeeds where the search by name
    // returned -1.
    EXPECT_TRUE(View().LookupControlPoint("1000.123;2000.234", &point));
}

TEST_F(ControlPointTable, StationsForPointsAndCoordinatesForBenchmarks)
{
    AddSoundTable();
    ASSERT_EQ(View().ComputePlan(), 1);
    m_draw1.SetNoDrawingText("earlier fault");
    m_draw2.SetNoDrawingText("other view");  // the check speaks only to the first view
    ASSERT_TRUE(View().CheckControlPoints()) << Reported();
    EXPECT_EQ(View().m_bControlPointsDone, 1);
    EXPECT_TRUE(Reported().IsEmpty());
    EXPECT_EQ(m_draw2.m_strNoDrawingText, CString("other view"));

    struct Expected {
        double station;
        double x;
        double y;
        double h;
    };
    // A station of -1e10 stands for none. BM2, with neither coordinates nor station, passes and is
    // left at (0, 0); D3 keeps its typed coordinates though it has no station. For D2 the
    // projection gives 700, not the typed K0+100. BM1 lands on the line itself, so Y is 0 and the
    // remark about 20 m to the left does not move it.
    const Expected expected[] = {
        {kOrigin + 300.0, 300.0, 5.0, 101.5},
        {kOrigin + 500.0, 500.0, 0.0, 12.5},
        {-1e10, 0.0, 0.0, 13.0},
        {kOrigin + 700.0, 700.0, -8.0, 99.0},
        {-1e10, -5000.0, -9000.0, 88.0},
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(Point(i).m_dStation, expected[i].station, 1e-6);
        EXPECT_NEAR(Point(i).m_dX, expected[i].x, 1e-9);
        EXPECT_NEAR(Point(i).m_dY, expected[i].y, 1e-9);
        EXPECT_DOUBLE_EQ(Point(i).m_dH, expected[i].h);
    }
}

TEST_F(ControlPointTable, FirstFaultyRowIsReportedInTheDrawingView)
{
    AddChainBreak("900", "950");  // stations between the two do not exist
    struct Case {
        const char* what;
        const char* name;
        const char* x;
        const char* y;
        const char* h;
        const char* station;
        const char* message;
    };
    // Each case becomes the third row, after two sound ones, which is why the messages name row 3
    // and the duplicate name points back to row 1. X and Y may both be empty but not one alone,
    // and the elevation is required even where coordinates are given.
    const Case cases[] = {
        {"no name", "", "1", "2", "3", "", "第3行数据中点名必须输入。"},
        {"same name as row 1", "A", "1", "2", "3", "", "第3行数据中点名不能与第1行点名相同"},
        {"X without Y", "C", "1", "", "3", "", "第3行数据中X、Y坐标应同时输入或同时不输。"},
        {"Y without X", "C", "", "2", "3", "", "第3行数据中X、Y坐标应同时输入或同时不输。"},
        {"station in a gap", "C", "", "", "3", "K0+920", "第3行数据中所输入的桩号有误。"},
        {"station past the end", "C", "", "", "3", "K2+100",
         "第3行数据中输入了桩号K2+100但不在平面设计线范围内。"},
        {"no elevation", "C", "1", "2", "", "", "第3行数据中高程H必须输入。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        View().m_arrKzd.RemoveAll();
        AddControlPoint("A", "100", "0", "1");
        AddControlPoint("B", "", "", "2", "K0+200");
        AddControlPoint(c.name, c.x, c.y, c.h, c.station);
        CPmZdView::CKzd& after = AddControlPoint("D", "400", "0", "4");
        after.m_dStation = 123.0;  // from an earlier check
        // Set beforehand to prove that the check runs again despite the flag and takes it back to
        // 0 on a fault.
        View().m_bControlPointsDone = 1;
        EXPECT_FALSE(View().CheckControlPoints());
        EXPECT_EQ(View().m_bControlPointsDone, 0);
        EXPECT_EQ(Reported(), CString("全线测设控制点数据有误或尚未输入完整：\n") + c.message);
        EXPECT_EQ(Point(3).m_dStation, 123.0);
        // Rows are worked through in order, so the benchmark before the faulty row already has its
        // coordinates, while the row after it keeps the planted 123.
        EXPECT_NEAR(Point(1).m_dX, 200.0, 1e-9);

        // One bad row hides every control point from the lookups.
        CPmZdView::CKzd point;
        EXPECT_EQ(View().FindControlPoint("A"), -1);
        EXPECT_FALSE(View().LookupControlPoint("A", &point));
        // Even typed coordinates, which need no row, are refused while the table is faulty; with
        // an empty table they are accepted.
        EXPECT_FALSE(View().LookupControlPoint("1;2", &point));
        EXPECT_EQ(View().FindNearestControlPoint(100, 0, true, -1), -1);
    }
    EXPECT_TRUE(Responder().Messages().empty());
}

TEST_F(ControlPointTable, StationJustPastTheEndWithinTheTolerance)
{
    AddControlPoint("BM", "", "", "1", View().FormatStation(LineEnd() + 0.004));
    EXPECT_TRUE(View().CheckControlPoints()) << Reported();
    // The first benchmark, 4 mm past the end, was accepted; half a metre is beyond the tolerance
    // and fails the whole table.
    AddControlPoint("BM2", "", "", "1", View().FormatStation(LineEnd() + 0.5));
    EXPECT_FALSE(View().CheckControlPoints());
}

TEST_F(ControlPointTable, WithoutAPlanNothingIsFound)
{
    // Removes the line laid by SetUp. The flag must be cleared too, or the chain computed from the
    // old rows could still count as the plan.
    View().m_arrJd.RemoveAll();
    AddJd("QD", "K0+000", {0, 0});  // one row: the plan cannot be computed
    View().m_bPlanDone = 0;
    AddControlPoint("A", "1", "2", "3");
    EXPECT_FALSE(View().CheckControlPoints());
    EXPECT_EQ(View().FindControlPoint("A"), -1);
    EXPECT_TRUE(Responder().Messages().empty());
}

TEST_F(ControlPointTable, FindByNameRunsTheCheckOnceAndComparesExactly)
{
    AddSoundTable();
    AddControlPoint("d1", "1", "1", "1");
    // No check was called before this search: it runs one itself, as the flag on the next line
    // shows.
    EXPECT_EQ(View().FindControlPoint("D2"), 3);
    EXPECT_EQ(View().m_bControlPointsDone, 1);
    EXPECT_EQ(View().FindControlPoint("d1"), 5);
    // Names are compared without trimming, so the trailing blank makes this another name, just as
    // "d1" and "D1" are two points.
    EXPECT_EQ(View().FindControlPoint("D1 "), -1);
    EXPECT_EQ(View().FindControlPoint(""), -1);
    EXPECT_EQ(View().FindControlPoint("D9"), -1);
}

TEST_F(ControlPointTable, LookupByNameOrTypedCoordinates)
{
    AddSoundTable();
    struct Case {
        const char* text;
        BOOL found;
        const char* name;
        const char* x;
        const char* y;
        const char* h;
        double station;
        double xValue;  // NaN where unset
        double hValue;
    };
    const double nan = std::nan("");
    // Two fields are X;Y, three are name;X;Y, and a fourth is the elevation; anything after that
    // is dropped. An empty X or Y refuses the text. For BM1 the text fields X and Y stay empty
    // although its computed X is 500. A refused text leaves the point blank, with station -1e10
    // and NaN for the numbers.
    const Case cases[] = {
        {"D1", TRUE, "D1", "300", "5", "101.5", kOrigin + 300.0, 300.0, 101.5},
        {"BM1", TRUE, "BM1", "", "", "12.5", kOrigin + 500.0, 500.0, 12.5},
        {"1000.123;2000.234", TRUE, "", "1000.123", "2000.234", "", -1e10, 1000.123, nan},
        {"P9;10;20", TRUE, "P9", "10", "20", "", -1e10, 10.0, nan},
        {"P9;10;20;30.5;ignored", TRUE, "P9", "10", "20", "30.5", -1e10, 10.0, 30.5},
        {"P9;;20", FALSE, "", "", "", "", -1e10, nan, nan},
        {"1000.123;", FALSE, "", "", "", "", -1e10, nan, nan},
        {"D9", FALSE, "", "", "", "", -1e10, nan, nan},
        {"", FALSE, "", "", "", "", -1e10, nan, nan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CPmZdView::CKzd point = Point(0);  // every field is reset first
        point.m_strRemark = "old";
        EXPECT_EQ(View().LookupControlPoint(c.text, &point), c.found);
        EXPECT_EQ(point.m_strName, CString(c.name));
        EXPECT_EQ(point.m_strX, CString(c.x));
        EXPECT_EQ(point.m_strY, CString(c.y));
        EXPECT_EQ(point.m_strH, CString(c.h));
        EXPECT_NEAR(point.m_dStation, c.station, 1e-6);
        // NaN equals nothing, itself included, so an unset value needs its own test instead of a
        // comparison.
        if (std::isnan(c.xValue)) {
            EXPECT_TRUE(std::isnan(point.m_dX));
        } else {
            EXPECT_DOUBLE_EQ(point.m_dX, c.xValue);
        }
        if (std::isnan(c.hValue)) {
            EXPECT_TRUE(std::isnan(point.m_dH));
        } else {
            EXPECT_DOUBLE_EQ(point.m_dH, c.hValue);
        }
        // BM1 is left out because its own remark is copied from the table; it is compared below.
        // For the others an empty remark proves that "old" was wiped.
        if (CString(c.text) != "BM1") {
            EXPECT_TRUE(point.m_strRemark.IsEmpty());
        }
    }
    CPmZdView::CKzd point;
    ASSERT_TRUE(View().LookupControlPoint("BM1", &point));
    EXPECT_EQ(point.m_strRemark, CString("左侧20米"));
    EXPECT_EQ(point.m_strStation, CString("K0+500"));
}

TEST_F(ControlPointTable, NearestAndNextNearestPoints)
{
    AddSoundTable();
    AddControlPoint("D4", "300", "-5", "1");  // as near to (300, 0) as D1, but later
    struct Case {
        double x;
        double y;
        bool withCoordinatesOnly;
        int skip;
        int expected;
    };
    // The skip value is the index of a row to pass over, -1 for none. From (495, 0) D1 is about
    // 195 m away and D2 about 205 m, so D1 wins until benchmarks count and BM1 is 5 m away. From
    // (90000, 90000) the nearest point is more than 126 km off, beyond the limit, so the result is
    // -1.
    const Case cases[] = {
        {300, 0, true, -1, 0},      // a tie keeps the earlier row
        {300, 0, true, 0, 5},       // the next nearest
        {495, 0, true, -1, 0},      // BM1 has no typed coordinates
        {495, 0, false, -1, 1},     // with benchmarks: BM1 at its centre-line point
        {10, 0, false, -1, 2},      // BM2 stands at (0, 0)
        {10, 0, true, -1, 0},
        {-5000, -9100, true, -1, 4},
        {90000, 90000, true, -1, -1},  // nothing beyond 1e5 m
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " skip " << c.skip);
        EXPECT_EQ(View().FindNearestControlPoint(c.x, c.y, c.withCoordinatesOnly, c.skip),
                  c.expected);
    }
}

} // namespace
