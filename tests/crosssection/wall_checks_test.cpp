// Retaining walls: the library check, a placement row resolved into its two shapes and tested for
// a transition, a side's placement table, the wall at a chainage blended between the row's walls,
// its insertion point by type against hand calculations, and the check of all tables before
// capping.

#include "section_line_fixture.h"
#include "wall_records.h"

#include "alignment/station_records.h"

#include <memory>
#include <vector>

namespace {

// Twice as high and wide as kOutline, so each vector is larger.
const char* const kLargerWall = "1000; -0.2 | 0; -3 | 1000; 1.75 | -0.25; 3 | 1000; -0.8";
// kOutline with its top split in two: six vectors.
const char* const kSixVectors = "1000; -0.05 | 1000; -0.05 | 0; -1.5 | 1000; 0.875 | -0.25; 1.5 | 1000; -0.4";
// Cutting walls whose highest point is their third and their fifth.
const char* const kHighestThird = "1000;1 | 0;3 | 1000;-1 | 0;-3";
const char* const kHighestFifth = "1000;1 | 0;3 | 1000;-0.5 | 0;1 | 1000;-0.5 | 0;-4";

CHdm::CDqMb Shoulder(const char* name)
{
    return Wall("路肩墙", kOutline, "", "", name);
}

CHdm::CDqSet Row(const char* start, const char* end, const char* startWall, const char* endWall = "")
{
    CHdm::CDqSet row;
    row.m_strStartStation = start;
    row.m_strEndStation = end;
    row.m_strStartWall = startWall;
    row.m_strEndWall = endWall;
    return row;
}

class Walls : public SectionLineTest {
protected:
    void SetUp() override
    {
        SectionLineTest::SetUp();
        LayLine("0", "3000", 3000.0);
        ASSERT_EQ(Line().CheckAllData(), 1);
        m_model.m_arDqMb.RemoveAll();
        for (const CHdm::CDqMb& wall :
             {Wall("路堤墙", kOutline, "", "3", "W1"), Wall("路堤墙", kLargerWall, "", "1", "W2"),
              Wall("路堤墙", kSixVectors, "", "", "W6"), Wall("路肩墙", kOutline, "", "", "S1"),
              Wall("路堑墙", kHighestThird, "", "", "C3"), Wall("路堑墙", kHighestFifth, "", "", "C5"),
              Wall("护脚墙", kOutline, "0.7", "", "T1"), Wall("路堤墙", kOutline, "0.7", "", "E1"),
              Wall("路堤墙", kSixVectors, "0.7", "", "E2")})
            m_model.m_arDqMb.Add(wall);
        ASSERT_EQ(m_model.CheckWallLibrary(), 1) << Reported();
    }

    // A row resolved by the check of one placement row.
    CHdm::CDqSet Resolved(CHdm::CDqSet row, BOOL left = TRUE)
    {
        EXPECT_EQ(m_model.CheckWallTransition(&row, left), "");
        return row;
    }

    // The station evaluated as the wall placement receives it.
    CZh Evaluated(const char* stake)
    {
        CZh station;
        station.station = Chainage(stake);
        EXPECT_EQ(Line().EvaluateStation(station, false, false), 1);
        return station;
    }
};

} // namespace

TEST_F(Walls, LibraryFaultsTheLastMessageSetWins)
{
    struct Case {
        std::vector<CHdm::CDqMb> walls;
        const char* fault;
    };
    const Case cases[] = {
        {{}, ""},
        {{Shoulder("A"), Shoulder("B"), Shoulder("A")}, "第3行挡墙数据发现错误：不应与第1行数据的挡墙同名。"},
        {{Shoulder("A"), Shoulder("A"), Shoulder("B"), Shoulder("B")},
         "第4行挡墙数据发现错误：不应与第3行数据的挡墙同名。"},
        // A shape fault of a later entry replaces the repeated name and ends the scan.
        {{Shoulder("A"), Shoulder("A"), Wall("", kOutline, "", "", "B"), Shoulder("B")},
         "第3行挡墙数据发现错误：挡墙类型必须选择。"},
    };
    for (const Case& c : cases) {
        m_model.m_arDqMb.RemoveAll();
        for (const CHdm::CDqMb& wall : c.walls)
            m_model.m_arDqMb.Add(wall);
        m_model.m_bWallLibChecked = *c.fault ? 1 : 0;
        EXPECT_EQ(m_model.CheckWallLibrary(), *c.fault ? 0 : 1) << c.fault;
        EXPECT_EQ(Reported(), CString(c.fault));
        EXPECT_EQ(m_model.m_bWallLibChecked, *c.fault ? 0 : 1);
    }
}

TEST_F(Walls, TransitionFaultsInTheirOrder)
{
    CHdm::CDqSet startOnly = Row("100", "200", "E1", "W1");
    startOnly.m_strStartExposedHeight = "0.5";
    CHdm::CDqSet cutFill = Row("100", "200", "C3");
    cutFill.m_strStartFillHeight = "2";
    CHdm::CDqSet cutFillAtEnd = Row("100", "200", "C3");
    cutFillAtEnd.m_strEndFillHeight = "2";
    CHdm::CDqSet cutExposed = Row("100", "200", "C3");
    cutExposed.m_strStartExposedHeight = cutExposed.m_strEndExposedHeight = "1";
    CHdm::CDqSet shoulderFill = Row("100", "200", "S1");
    shoulderFill.m_strStartFillHeight = shoulderFill.m_strEndFillHeight = "2";
    CHdm::CDqSet toeZeroFill = Row("100", "200", "T1");
    toeZeroFill.m_strStartFillHeight = toeZeroFill.m_strEndFillHeight = "0";
    CHdm::CDqSet unevenExposed = Row("100", "200", "E1", "E2");
    // Heights that do not read whole are not taken from the digits before their letters.
    CHdm::CDqSet lettersInFill = Row("100", "200", "W1");
    lettersInFill.m_strEndFillHeight = "2.5m";
    CHdm::CDqSet lettersInTop = Row("100", "200", "W1");
    lettersInTop.m_strStartFillHeight = "*1O5";
    CHdm::CDqSet lettersInExposed = Row("100", "200", "E1", "E1");
    lettersInExposed.m_strStartExposedHeight = lettersInExposed.m_strEndExposedHeight = "0,5";
    const struct {
        CHdm::CDqSet row;
        const char* fault;
    } cases[] = {
        {Row("", "200", "W1"), "起点桩号必须输入。"},
        {Row("100", "", "W1"), "终点桩号必须输入。"},
        {Row("100", "100", "W1"), "终点处里程应大于起点处里程。"},
        {Row("100", "200", ""), "起点处挡墙必须选择。"},
        {Row("100", "200", "X"), "起点处挡墙没能在挡墙库中找到，请重新选择。"},
        {Row("100", "200", "W1", "X"), "终点处挡墙没能在挡墙库中找到，请重新选择。"},
        {Row("100", "200", "W1", "W1"), ""},
        {Row("100", "200", "W1", "W2"), ""},
        {Row("100", "200", "W1", "S1"), "起点处挡墙类型为路堤墙，终点处挡墙类型为路肩墙，不同类型挡墙不可渐变"},
        {Row("100", "200", "W1", "W6"),
         "起点处挡墙与终点处挡墙不同，起终点的挡墙必须具有相同的形式,构成挡墙的线条数量一致，仅尺寸不同才能渐变。"},
        {Row("100", "200", "C3", "C5"), "起点处挡墙与终点处挡墙为路堑墙，两挡墙的最高点应为同一位置，才能渐变。"},
        {unevenExposed, "起点处挡墙与终点处挡墙的外露高度设置要协调合理，才能渐变。"},
        {startOnly, "起点处挡墙与终点处挡墙应同时输入外露高度或同时不输入外露高度"},
        // The row's heights obey the library's type rules.
        {cutFill, "起点处挡墙类型不为“路堤墙”，填土高度请勿输入。"},
        {cutFillAtEnd, "终点处挡墙类型不为“路堤墙”，填土高度请勿输入。"},
        {cutExposed, "起点处挡墙类型为“路堑墙”，外露高度请勿输入。"},
        {shoulderFill, "起点处挡墙类型不为“路堤墙”，填土高度请勿输入。"},
        {toeZeroFill, ""},
        {lettersInFill, "终点处挡墙填土高度“2.5m”不是有效的数值。"},
        {lettersInTop, "起点处挡墙填土高度“1O5”不是有效的数值。"},
        {lettersInExposed, "起点处挡墙外露高度“0,5”不是有效的数值。"},
    };
    for (const auto& c : cases) {
        CHdm::CDqSet row = c.row;
        EXPECT_EQ(m_model.CheckWallTransition(&row, TRUE), CString(c.fault)) << c.fault;
    }

    // A sound row holds its chainages and both shapes, the end repeating the start without a name.
    CHdm::CDqSet row = Row("100", "200", "W1");
    row.m_strEndFillHeight = "2.5";
    ASSERT_EQ(m_model.CheckWallTransition(&row, TRUE), "");
    EXPECT_DOUBLE_EQ(row.m_dStartStation, Chainage("100"));
    EXPECT_DOUBLE_EQ(row.m_dEndStation, Chainage("200"));
    EXPECT_EQ(row.m_StartWall.m_strName, "W1");
    EXPECT_EQ(row.m_EndWall.m_strName, "W1");
    EXPECT_DOUBLE_EQ(row.m_StartWall.m_dFillHeight, 3.0);
    EXPECT_DOUBLE_EQ(row.m_EndWall.m_dFillHeight, 2.5);
    EXPECT_EQ(row.m_EndWall.m_arrOutline.GetSize(), 5);
}

TEST_F(Walls, AStarredFillHeightIsTheWallTopBelowTheOuterEdge)
{
    const CZh station = Evaluated("100");
    for (BOOL left : {TRUE, FALSE}) {
        const double edge = station.GetSideEdgeElevation(left);
        CHdm::CDqSet row = Row("100", "200", "W1");
        row.m_strStartFillHeight = "*" + FormatDouble(edge - 2.734, -8);
        ASSERT_EQ(m_model.CheckWallTransition(&row, left), "");
        EXPECT_EQ(row.m_StartWall.m_strFillHeight, "2.734");
        EXPECT_NEAR(row.m_StartWall.m_dFillHeight, 2.734, 1e-12);
    }

    // Beyond the profile's end there is no design elevation.
    Line().m_arrZdmShj[1].m_strStation = "2000";
    Line().m_bProfileDesignDone = 0;
    ASSERT_EQ(Line().CheckAllData(), 1);
    CHdm::CDqSet row = Row("2500", "2600", "W1");
    row.m_strStartFillHeight = "*312.5";
    EXPECT_EQ(m_model.CheckWallTransition(&row, TRUE),
              "起点处挡墙填土高度前带有*号，表示输入的是墙顶高程。但该桩无法获取设计高程，请检查纵断面设计等相关数据。");
    row.m_strStartFillHeight.Empty();
    row.m_strEndFillHeight = "*312.5";
    EXPECT_EQ(m_model.CheckWallTransition(&row, TRUE),
              "终点处挡墙填土高度前带有*号，表示输入的是墙顶高程。但该桩无法获取设计高程，请检查纵断面设计等相关数据。");
}

TEST_F(Walls, PlacementTablesInOrderWithoutOverlap)
{
    const struct {
        std::vector<CHdm::CDqSet> rows;
        const char* fault;
    } cases[] = {
        {{}, ""},
        {{Row("100", "200", "W1"), Row("200", "300", "W1", "W2")}, ""},
        {{Row("100", "200", "W1"), Row("199.9", "300", "W1")},
         "第2行挡墙数据发现错误：起点桩号不应小于上一行数据的终点桩号。"},
        {{Row("100", "200", "W1"), Row("300", "300", "W1")}, "第2行挡墙数据发现错误：终点处里程应大于起点处里程。"},
    };
    for (const auto& c : cases) {
        m_model.m_arDqSet[0].RemoveAll();
        for (const CHdm::CDqSet& row : c.rows)
            m_model.m_arDqSet[0].Add(row);
        EXPECT_EQ(m_model.CheckWallPlacement(1), *c.fault ? 0 : 1) << c.fault;
        EXPECT_EQ(Reported(), CString(c.fault));
    }

    // The library is checked again only once it has changed.
    m_model.m_arDqSet[0].RemoveAll();
    m_model.m_arDqSet[0].Add(Row("100", "200", "W1"));
    m_model.m_arDqMb.Add(Shoulder(""));
    m_model.m_bWallLibChecked = 0;
    EXPECT_EQ(m_model.CheckWallPlacement(1), 0);
    EXPECT_EQ(Reported(), "第10行挡墙数据发现错误：挡墙名称必须输入。");
    m_model.m_bWallLibChecked = 1;
    EXPECT_EQ(m_model.CheckWallPlacement(1), 1);

    // Rows need a library.
    m_model.m_arDqMb.RemoveAll();
    m_model.m_bWallLibChecked = 0;
    EXPECT_EQ(m_model.CheckWallPlacement(1), 0);
    EXPECT_EQ(Reported(), "请先在挡墙库中输入挡墙。");
    EXPECT_EQ(m_model.m_bWallLibChecked, 1);
    EXPECT_EQ(m_model.CheckWallPlacement(0), 1);
}

TEST_F(Walls, TheWallAtAChainageIsARowsShapeOrTheirBlend)
{
    m_model.m_arDqSet[0].Add(Resolved(Row("100", "200", "W1", "W2")));
    m_model.m_arDqSet[0].Add(Resolved(Row("300", "400", "W1", "W1")));
    m_model.m_arDqSet[0].Add(Resolved(Row("500", "600", "C3")));
    const CHdm::CDqSet& first = m_model.m_arDqSet[0][0];
    const double start = Chainage("100");

    CHdm::CDqMb* wall = nullptr;
    std::unique_ptr<CHdm::CDqMb> made;
    EXPECT_EQ(m_model.GetWallAt(start + 0.0005, 1, FALSE, wall, made), 1);
    EXPECT_EQ(wall, &first.m_StartWall);
    EXPECT_EQ(m_model.GetWallAt(start - 0.0005, 1, FALSE, wall, made), 1);
    EXPECT_EQ(wall, &first.m_StartWall);
    EXPECT_EQ(m_model.GetWallAt(Chainage("200") - 0.0005, 1, FALSE, wall, made), 1);
    EXPECT_EQ(wall, &first.m_EndWall);

    // Halfway, every number and vector is the mean of the two walls'.
    ASSERT_EQ(m_model.GetWallAt(Chainage("150"), 1, FALSE, wall, made), 2);
    ASSERT_EQ(wall, made.get());
    const CHdm::CDqMb& a = first.m_StartWall;
    const CHdm::CDqMb& b = first.m_EndWall;
    EXPECT_EQ(wall->m_strType, "路堤墙");
    EXPECT_NEAR(wall->m_dFillHeight, (3.0 + 1.0) / 2, 1e-12);
    ASSERT_EQ(wall->m_arrOutline.GetSize(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(wall->m_arrOutline[i].x, (a.m_arrOutline[i].x + b.m_arrOutline[i].x) / 2, 1e-12);
        EXPECT_NEAR(wall->m_arrOutline[i].y, (a.m_arrOutline[i].y + b.m_arrOutline[i].y) / 2, 1e-12);
    }
    EXPECT_TRUE(wall->m_strName.IsEmpty());

    // Two equal walls need no blend.
    made.reset();
    EXPECT_EQ(m_model.GetWallAt(Chainage("350"), 1, FALSE, wall, made), 1);
    EXPECT_EQ(wall, &m_model.m_arDqSet[0][1].m_StartWall);
    EXPECT_FALSE(made);

    const double tolerance = 0.005;
    Line().m_dStationTolerance = tolerance;
    const struct {
        double chainage;
        BOOL cut;
        int found;
    } cases[] = {
        {Chainage("250"), FALSE, 0},
        // Within the tolerance of a start the row is taken but holds no wall there.
        {Chainage("300") - 0.003, FALSE, 0},
        {Chainage("700"), FALSE, 0},
        {Chainage("550"), FALSE, 0},
        {Chainage("550"), TRUE, 1},
        {Chainage("150"), TRUE, 0},
        {Chainage("0"), FALSE, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m_model.GetWallAt(c.chainage, 1, c.cut, wall, made), c.found) << c.chainage;
        EXPECT_EQ(wall != nullptr, c.found != 0);
    }
    // The right side has no rows.
    EXPECT_EQ(m_model.GetWallAt(Chainage("150"), 0, FALSE, wall, made), 0);
}

TEST_F(Walls, TheWallFoundDoesNotHangOnTheOrderOfTheLookups)
{
    CArray<CHdm::CDqSet>& rows = m_model.m_arDqSet[0];
    rows.Add(Resolved(Row("100", "200", "W1", "W2")));
    rows.Add(Resolved(Row("300", "400", "W1", "W1")));
    rows.Add(Resolved(Row("500", "600", "C3")));
    // The wall expected at each chainage: a row's own shape, a blend (null), or none (found 0).
    struct Lookup {
        const char* station;
        BOOL cut;
        int found;
        const CHdm::CDqMb* wall;
    };
    const Lookup lookups[] = {
        {"50", FALSE, 0, nullptr},
        {"100", FALSE, 1, &rows[0].m_StartWall},
        {"150", FALSE, 2, nullptr},
        {"200", FALSE, 1, &rows[0].m_EndWall},
        {"250", FALSE, 0, nullptr},
        {"350", FALSE, 1, &rows[1].m_StartWall},
        {"400", FALSE, 1, &rows[1].m_EndWall},
        {"550", TRUE, 1, &rows[2].m_StartWall},
        {"650", TRUE, 0, nullptr},
    };
    const auto check = [&](const Lookup& l) {
        CHdm::CDqMb* wall = nullptr;
        std::unique_ptr<CHdm::CDqMb> made;
        EXPECT_EQ(m_model.GetWallAt(Chainage(l.station), 1, l.cut, wall, made), l.found) << l.station;
        EXPECT_EQ(wall, l.found == 2 ? made.get() : l.wall) << l.station;
    };
    const std::vector<int> orders[] = {
        {0, 1, 2, 3, 4, 5, 6, 7, 8},
        {8, 7, 6, 5, 4, 3, 2, 1, 0},
        {7, 1, 5, 8, 2, 0, 6, 4, 3},
    };
    for (const auto& order : orders)
        for (int k : order)
            check(lookups[k]);

    // Rows taken away after a lookup in the last one leave nothing behind.
    check(lookups[7]);
    rows.SetSize(1);
    for (const Lookup& l : {Lookup{"550", TRUE, 0, nullptr}, Lookup{"350", FALSE, 0, nullptr}, lookups[2],
                            lookups[1], lookups[4]})
        check(l);
}

TEST_F(Walls, InsertionPointByTheWallsType)
{
    CZh station = Evaluated("150");
    const double x = station.leftWidth;
    const double y = station.GetSideEdgeElevation(TRUE);
    CArray<CDataUnit> outline;
    CArray<CDataUnit> path;

    // A shoulder wall stands at the riro edge; its outline follows the vectors from there.
    CHdm::CDqSet shoulder = Resolved(Row("100", "200", "S1"));
    ASSERT_EQ(m_model.PlaceRetainingWall(&station, TRUE, &shoulder, outline, path, FALSE), "");
    const double corners[][2] = {{0, 0}, {-0.1, 0}, {-0.1, -1.5}, {0.775, -1.5}, {0.4, 0}, {0, 0}};
    ASSERT_EQ(outline.GetSize(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(outline[i].x, x + corners[i][0], 1e-12);
        EXPECT_NEAR(outline[i].y, y + corners[i][1], 1e-12);
    }
    ASSERT_EQ(path.GetSize(), 1);
    ASSERT_EQ(m_model.PlaceRetainingWall(&station, TRUE, &shoulder, outline, path, TRUE), "");
    EXPECT_EQ(outline.GetSize(), 1);

    // An embankment wall with a fill height: down the fill slope by that height.
    CHdm::CDqSet embankment = Resolved(Row("100", "200", "W1"));
    const auto slope = [this](std::vector<CDataUnit> steps) {
        m_model.m_arMb[0].RemoveAll();
        if (steps.empty())
            return;
        CHdm::CMbData row;
        row.m_dStation = Chainage("0");
        for (const CDataUnit& step : steps)
            row.m_arDesignPts.Add(step);
        m_model.m_arMb[0].Add(row);
    };
    const struct {
        std::vector<CDataUnit> steps;
        double fillHeight;
        double out;     // insertion point from the riro edge
        double down;
        int pathPoints;
        const char* fault;
    } cases[] = {
        // No template: a vertical face of 6 m.
        {{}, 3.0, 0.0, 3.0, 2, ""},
        // 1:1.5 falling 6 over 9: at 2 down the slope is 3 out.
        {{{9, -6}}, 2.0, 3.0, 2.0, 2, ""},
        // A berm first, then the slope; the last step extended where it still falls.
        {{{3, -2}, {1, 0}, {3, -2}}, 5.0, 3 + 1 + 3 + 1.5, 5.0, 4, ""},
        {{{3, -2}, {5, 0}}, 10.0, 0, 0, 0, "填方边坡模板无法达到挡墙填土高度"},
    };
    for (const auto& c : cases) {
        slope(c.steps);
        embankment.m_StartWall.m_dFillHeight = embankment.m_EndWall.m_dFillHeight = c.fillHeight;
        const CString fault = m_model.PlaceRetainingWall(&station, TRUE, &embankment, outline, path, TRUE);
        EXPECT_EQ(fault, CString(c.fault)) << c.fillHeight;
        if (*c.fault) {
            EXPECT_EQ(outline.GetSize(), 0);
            continue;
        }
        ASSERT_EQ(outline.GetSize(), 1);
        EXPECT_NEAR(outline[0].x, x + c.out, 1e-9) << c.fillHeight;
        EXPECT_NEAR(outline[0].y, y - c.down, 1e-9) << c.fillHeight;
        EXPECT_EQ(path.GetSize(), c.pathPoints);
        EXPECT_EQ(path[path.GetSize() - 1].x, outline[0].x);
    }

    // A cutting wall stands at the outer end of the side ditch in force.
    CHdm::CDqSet cutting = Resolved(Row("100", "200", "C3"));
    CHdm::CMbData ditch;
    ditch.m_dStation = Chainage("120");
    ditch.m_arDesignPts.Add(CDataUnit{0.5, -0.6});
    ditch.m_arDesignPts.Add(CDataUnit{0.4, 0});
    ditch.m_arDesignPts.Add(CDataUnit{0.5, 0.6});
    m_model.m_arMb[4].RemoveAll();
    m_model.m_arMb[4].Add(ditch);
    ASSERT_EQ(m_model.PlaceRetainingWall(&station, TRUE, &cutting, outline, path, TRUE), "");
    EXPECT_NEAR(outline[0].x, x + 1.4, 1e-12);
    EXPECT_NEAR(outline[0].y, y, 1e-12);
    EXPECT_EQ(path.GetSize(), 4);
    // Before the ditch's first row there is none.
    CZh early = Evaluated("110");
    ASSERT_EQ(m_model.PlaceRetainingWall(&early, TRUE, &cutting, outline, path, TRUE), "");
    EXPECT_NEAR(outline[0].x, early.leftWidth, 1e-12);

    CHdm::CDqSet toe = Resolved(Row("100", "200", "T1"));
    EXPECT_EQ(m_model.PlaceRetainingWall(&station, TRUE, &toe, outline, path, FALSE),
              "护脚墙无法使用本功能，可改路堤墙并指定填土高度。");
    EXPECT_EQ(m_model.PlaceRetainingWall(&station, TRUE, nullptr, outline, path, FALSE), "挡墙布置错误");
    CZh beyond = Evaluated("250");
    EXPECT_EQ(m_model.PlaceRetainingWall(&beyond, TRUE, &shoulder, outline, path, FALSE),
              "获取挡墙模板错误，桩号:" + Line().FormatStation(beyond.station, 1, -100));
    EXPECT_EQ(outline.GetSize(), 0);
}

TEST_F(Walls, AllTablesStopAtTheFirstFault)
{
    m_model.m_bWallLibChecked = 0;
    ASSERT_EQ(m_model.CheckAllTables(), 1) << Reported();
    EXPECT_EQ(Reported(), "");
    EXPECT_EQ(m_model.m_bWallLibChecked, 1);

    // A soil-class fault is capping's own to find.
    CHdm::CTshFlBl classes;
    classes.m_strStation = "100";
    classes.m_dPercent[0] = 50;
    classes.m_dPercent[1] = 49.9;
    m_model.m_arTshFlBl.Add(classes);
    // With the library checked it is not checked again.
    m_model.m_arDqMb.Add(Shoulder(""));
    EXPECT_EQ(m_model.CheckAllTables(), 1) << Reported();

    // Only the first faulty table is reported; the over-fill is not reached.
    CHdm::CChaoTian overfill;
    overfill.m_strStation = "100";
    m_model.m_arChaoTian[0].Add(overfill);
    m_model.m_arChaoTian[0].Add(overfill);
    EXPECT_EQ(m_model.CheckAllTables(), 0);
    EXPECT_EQ(Reported(), "左超填数据发现错误：第2行数据的桩号不应比前一行小。");
    m_model.m_arChaoTian[0][0].m_dStation = m_model.m_arChaoTian[0][1].m_dStation = -1e10;
    CHdm::CMbData ditch;
    ditch.Set("100", "x", "", "");
    m_model.m_arMb[4].Add(ditch);
    EXPECT_EQ(m_model.CheckAllTables(), 0);
    EXPECT_NE(Reported(), "");
    EXPECT_EQ(Reported().Find("超填"), -1);
    EXPECT_EQ(m_model.m_arChaoTian[0][0].m_dStation, -1e10);
}
