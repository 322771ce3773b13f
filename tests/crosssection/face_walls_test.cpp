// Protective face walls: the library's faults, a side's placement rows resolved into library
// indices per slope level, the row found at a station, and a wall's outline on a slope segment
// by its height mode against points constructed here.

#include "section_line_fixture.h"

#include <cmath>
#include <vector>

namespace {

CHdm::CHmqMb FaceWall(const char* name, const char* mode = "顶宽不变", double height = 10.0)
{
    CHdm::CHmqMb wall;
    wall.m_strName = name;
    wall.m_dHeight = height;
    wall.m_dBaseDepth = 0.5;
    wall.m_dBaseSlope = 4.0;
    wall.m_dTopWidth = 0.5;
    wall.m_dBaseWidth = 0.8;
    wall.m_strHeightMode = mode;
    return wall;
}

void ExpectPoints(const CArray<CDataUnit>& points, const std::vector<CDataUnit>& expected, double tolerance)
{
    ASSERT_EQ(points.GetSize(), static_cast<int>(expected.size()));
    for (int i = 0; i < points.GetSize(); ++i) {
        EXPECT_NEAR(points[i].x, expected[i].x, tolerance) << "point " << i;
        EXPECT_NEAR(points[i].y, expected[i].y, tolerance) << "point " << i;
    }
}

class FaceWalls : public SectionLineTest {
protected:
    void SetUp() override
    {
        SectionLineTest::SetUp();
        LayLine("0", "3000", 3000.0);
        m_model.m_arHmqMb.RemoveAll();
        m_model.m_arHmqMb.Add(FaceWall("A"));
        m_model.m_arHmqMb.Add(FaceWall("B", "等厚"));
    }

    CHdm::CHmqSet& AddRow(const char* start, const char* end, const char* walls, int side = 1)
    {
        CHdm::CHmqSet row;
        row.m_strStartStation = start;
        row.m_strEndStation = end;
        row.m_strWalls = walls;
        CArray<CHdm::CHmqSet>& rows = m_model.m_arHmqSet[side ? 0 : 1];
        rows.Add(row);
        return rows[rows.GetSize() - 1];
    }
};

} // namespace

TEST_F(FaceWalls, LibraryFaultsAndWhichOfThemEndTheScan)
{
    EXPECT_EQ(m_model.CheckFaceWallLibrary(), 1);
    EXPECT_EQ(Reported(), "");
    // An equal-thickness wall keeps no base width of its own.
    m_model.m_arHmqMb[1].m_dBaseWidth = 0.8;
    EXPECT_EQ(m_model.CheckFaceWallLibrary(), 1);
    EXPECT_EQ(m_model.m_arHmqMb[1].m_dBaseWidth, 0.0);

    struct Case {
        std::vector<CHdm::CHmqMb> walls;
        const char* fault;
    };
    CHdm::CHmqMb noHeight = FaceWall("C");
    noHeight.m_dHeight = 1e-11;
    CHdm::CHmqMb noMode = FaceWall("C", "");
    CHdm::CHmqMb noTopWidth = FaceWall("C");
    noTopWidth.m_dTopWidth = 0.0;
    CHdm::CHmqMb noBaseWidth = FaceWall("C", "底宽不变");
    noBaseWidth.m_dBaseWidth = 0.0;
    CHdm::CHmqMb equalNoBaseWidth = FaceWall("C", "等厚");
    equalNoBaseWidth.m_dBaseWidth = 0.0;
    const Case cases[] = {
        {{FaceWall(""), FaceWall("A")}, "第1行护面墙数据发现错误：护面墙名称必须输入。"},
        {{FaceWall("-")}, "第1行护面墙数据发现错误：护面墙名称不能是“-”。"},
        // Only the ASCII mark is refused as a name.
        {{FaceWall("－")}, ""},
        {{FaceWall("A"), noMode}, "第2行护面墙数据发现错误：请选择护面墙高度变化方式。"},
        {{FaceWall("A"), noTopWidth}, "第2行护面墙数据发现错误：墙顶宽度应大于0。"},
        {{noBaseWidth},
         "第1行护面墙数据发现错误：护面墙高度变化方式不是“等厚”时基础底宽应当输入大于0的值。"},
        {{equalNoBaseWidth}, ""},
        // A repeated name lets the scan go on: a later missing height replaces it.
        {{FaceWall("A"), FaceWall("A"), noHeight}, "第3行护面墙数据发现错误：墙高应大于0。"},
        {{FaceWall("A"), FaceWall("A"), FaceWall("C")}, "第2行护面墙数据发现错误：不应与第1行数据的护面墙同名。"},
        {{FaceWall("A"), FaceWall("B"), FaceWall("A"), FaceWall("C")},
         "第3行护面墙数据发现错误：不应与第1行数据的护面墙同名。"},
    };
    for (const Case& c : cases) {
        m_model.m_arHmqMb.RemoveAll();
        for (const CHdm::CHmqMb& wall : c.walls)
            m_model.m_arHmqMb.Add(wall);
        EXPECT_EQ(m_model.CheckFaceWallLibrary(), *c.fault ? 0 : 1) << c.fault;
        EXPECT_EQ(Reported(), CString(c.fault));
    }
}

TEST_F(FaceWalls, PlacementListsResolveToLibraryIndicesPerLevel)
{
    const struct {
        const char* walls;
        std::vector<int> levels;
        int further;
        const char* fault;
    } cases[] = {
        {"A;B;-", {0, 1}, 1, ""},
        {"A", {0}, -1, ""},
        {" B ; A ", {1, 0}, -1, ""},
        {"A;－", {0}, 0, ""},
        {"A;;B", {}, -1, "第1行护面墙数据发现错误：第2级边坡护面墙模板没有输入名称。"},
        {"-;A", {}, -1,
         "第1行护面墙数据发现错误：省略符“-”不能用于第一级边坡，第二级及以上所有边坡护面墙如均与前一级相同才可以使用“-”符。"},
        {"A;-;B", {}, -1,
         "第1行护面墙数据发现错误：省略符“-”用于该级及以上所有边坡护面墙相同时省略输入，使用该符后不能再为后面的边坡指定护面墙模"
         "板。"},
        {"A;C", {}, -1, "第1行护面墙数据发现错误：第2级边坡护面墙模板(C)没有在护面墙库中找到。"},
        {"", {}, -1,
         "第1行护面墙数据发现错误：护面墙必须选择或输入。设置多级护墙时，可用分号分隔，多级边坡使用相同的防护，可用“-”号省略后面"
         "各级边坡重复的输入。如输入“A”表示仅第一级边坡设护墙，采用护墙模板A，“A;B;-”表示第一级边坡使用护面墙A，第二级使用B，第"
         "三级及以上边坡与第二级相同使用护面墙B。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.walls);
        m_model.m_arHmqSet[1].RemoveAll();
        CHdm::CHmqSet& row = AddRow("100", "200", c.walls, 0);
        EXPECT_EQ(m_model.CheckFaceWallPlacement(0), *c.fault ? 0 : 1);
        EXPECT_EQ(Reported(), CString(c.fault));
        if (*c.fault)
            continue;
        EXPECT_EQ(std::vector<int>(row.m_arLevelWalls.begin(), row.m_arLevelWalls.end()), c.levels);
        EXPECT_EQ(row.m_nFurtherWall, c.further);
        EXPECT_DOUBLE_EQ(row.m_dStartStation, Chainage("100"));
        EXPECT_DOUBLE_EQ(row.m_dEndStation, Chainage("200"));
    }
}

TEST_F(FaceWalls, PlacementRowsAndTheirOrder)
{
    // A list fault does not end the scan: a later row's fault replaces it.
    AddRow("100", "200", "A;C");
    AddRow("300", "300", "A");
    EXPECT_EQ(m_model.CheckFaceWallPlacement(1), 0);
    EXPECT_EQ(Reported(), "第2行护面墙数据发现错误：终点处里程应大于起点处里程。");

    const struct {
        const char* start;
        const char* fault;
    } overlaps[] = {
        {"199.9999995", ""},
        {"199.99999", "第2行护面墙数据发现错误：起点桩号不应小于上一行数据的终点桩号。"},
        {"", "第2行护面墙数据发现错误：起点桩号必须输入。"},
    };
    for (const auto& c : overlaps) {
        m_model.m_arHmqSet[0].RemoveAll();
        AddRow("100", "200", "A");
        AddRow(c.start, "300", "B");
        EXPECT_EQ(m_model.CheckFaceWallPlacement(1), *c.fault ? 0 : 1) << c.start;
        EXPECT_EQ(Reported(), CString(c.fault));
    }

    // Rows need a library, and a faulty library fails every placement without a word of its own.
    m_model.m_arHmqMb.RemoveAll();
    EXPECT_EQ(m_model.CheckFaceWallPlacement(1), 0);
    EXPECT_EQ(Reported(), "请先在护面墙库中输入护面墙。");
    EXPECT_EQ(m_model.CheckFaceWallPlacement(0), 1);
    m_model.m_arHmqMb.Add(FaceWall(""));
    EXPECT_EQ(m_model.CheckFaceWallPlacement(0), 0);
    EXPECT_EQ(Reported(), "第1行护面墙数据发现错误：护面墙名称必须输入。");
}

TEST_F(FaceWalls, TheRowOfAStationWithinTheTolerance)
{
    AddRow("100", "200", "A", 0);
    AddRow("300", "400", "A", 0);
    ASSERT_EQ(m_model.CheckFaceWallPlacement(0), 1);
    const double e = Line().m_dStationTolerance;
    const struct {
        double station;
        int row;
    } cases[] = {
        {250, -1}, {200 + e / 2, 0}, {300 - e / 2, 1}, {100 - 2 * e, -1}, {150, 0}, {400 + 2 * e, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_model.FindFaceWallRow(Chainage("0") + c.station, 0), c.row) << c.station;
    EXPECT_EQ(m_model.FindFaceWallRow(Chainage("150"), 1), -1);
}

TEST(FaceWallOutline, EqualThicknessWallWithAndWithoutEarWalls)
{
    CHdm::CHmqMb wall = FaceWall("A", "等厚");
    CArray<CDataUnit> points;
    EXPECT_EQ(wall.BuildOutline(0, 0, 5, 10, points), 1);
    ExpectPoints(points, {{0, 0}, {-0.25, -0.5}, {0.1944, -0.6111}, {5.5, 10}, {5, 10}}, 1e-4);

    // Ear walls every 3 up the back face, each 0.3 deep and 0.6 high; none within 3 of the top.
    wall.m_dEarSpacing = 3.0;
    wall.m_dEarBaseWidth = 0.3;
    wall.BuildOutline(0, 0, 5, 10, points);
    ASSERT_EQ(points.GetSize(), 11);
    for (int ear = 0; ear < 2; ++ear) {
        const double y = -0.6111 + 3.0 * (ear + 1);
        EXPECT_NEAR(points[3 + 3 * ear].y, y, 1e-4);
        EXPECT_NEAR(points[4 + 3 * ear].x - points[3 + 3 * ear].x, 0.3, 1e-12);
        EXPECT_NEAR(points[5 + 3 * ear].y - points[4 + 3 * ear].y, 0.6, 1e-12);
    }
    // A left-side segment keeps its lower end as given and builds outward.
    wall.m_dEarSpacing = 0.0;
    wall.BuildOutline(-1, 0, -6, 10, points);
    EXPECT_EQ(points[0].x, -1.0);
    EXPECT_NEAR(points[4].x, 6.0, 1e-12);
}

TEST(FaceWallOutline, TopOrBaseWidthKeptOnALowerSegment)
{
    CArray<CDataUnit> points;
    FaceWall("A", "顶宽不变").BuildOutline(0, 0, 2.5, 5, points);
    ExpectPoints(points, {{0, 0}, {-0.25, -0.5}, {0.3825, -0.6581}, {3.0, 5}, {2.5, 5}}, 1e-4);
    FaceWall("A", "底宽不变").BuildOutline(0, 0, 2.5, 5, points);
    ExpectPoints(points, {{0, 0}, {-0.25, -0.5}, {0.55, -0.7}, {3.1869, 5}, {2.5, 5}}, 1e-4);

    // On a segment as high as the wall both modes build the standard wall.
    CArray<CDataUnit> base;
    FaceWall("A", "顶宽不变").BuildOutline(0, 0, 5, 10, points);
    FaceWall("A", "底宽不变").BuildOutline(0, 0, 5, 10, base);
    ExpectPoints(points, std::vector<CDataUnit>(base.begin(), base.end()), 1e-12);
}

TEST(FaceWallOutline, ConstantTopWidthHeelWhereTheBackFaceMeetsTheBase)
{
    // Slope 1:0.5 from (1, 0) up 4 to (3, 4). The standard wall's heel lies 0.8 into the slope
    // below the toe, falling 1 in 4; its back face reaches the top width 0.5 beyond the slope at
    // the full height 10. The heel of the lower wall is where that batter through the top corner
    // meets the base line, solved here as a 2x2 system by Cramer's rule.
    CArray<CDataUnit> points;
    FaceWall("A", "顶宽不变").BuildOutline(1, 0, 3, 4, points);
    const double toeX = 1 - 0.5 * 0.5;
    const double toeY = -0.5;
    const double heelX0 = toeX + 0.8;
    const double heelY0 = toeY - 0.8 / 4;
    const double batter = (1 + 10 * 0.5 + 0.5 - heelX0) / (10 - heelY0);
    const double topX = 3 + 0.5;
    // x - batter*y = topX - batter*4 (back face) and x + 4y = toeX + 4*toeY (base).
    const double a11 = 1, a12 = -batter, b1 = topX - batter * 4;
    const double a21 = 1, a22 = 4, b2 = toeX + 4 * toeY;
    const double det = a11 * a22 - a12 * a21;
    const double heelX = (b1 * a22 - a12 * b2) / det;
    const double heelY = (a11 * b2 - b1 * a21) / det;
    ExpectPoints(points, {{1, 0}, {toeX, toeY}, {heelX, heelY}, {topX, 4}, {3, 4}}, 1e-9);
}
