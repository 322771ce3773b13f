// A levelling line checked and read into points: known points, turning points and check points on
// a layer or with typed design elevations; and the grid of texts a point list is read through.

#include "layering_fixture.h"

#include "inspection/sheet.h"

#include <vector>

namespace {

class LevellingData : public LayeringTest {
protected:
    void SetUp() override
    {
        LayeringTest::SetUp();
        LayeredSection(0, 100.0, 100.0);
        ASSERT_TRUE(m_jc.BuildLayering());
    }
    CString Validate(int layer, const CString& text)
    {
        m_points.RemoveAll();
        return m_jc.ValidateLevellingData(layer, text, m_points);
    }
    CArray<CJcPt> m_points;
};

TEST_F(LevellingData, MessagesOfALevellingLine)
{
    const CString k100 = Station(100.0);
    const CString k105 = Station(105.0);
    struct Case {
        int layer;
        CString text;
        CString message;
    };
    const Case cases[] = {
        {0, "", "水准数据至少两行。"},
        {0, "BM1;;1.2;;;100", ""},
        {0, "|BM1;;1.2;;;100", "第一行必须为已知点，请输入或选择已知点，并输入其高程"},
        {0, k100 + ";左路基;;1.1", "第一行必须为已知点，请按右键插入一行，输入或选择已知点，并输入其高程"},
        {0, "BM1;;1.2;;;100|" + k100 + ";左路基;;1.1|BM2;;;;1.3;99|BM3;;;;1.3;98",
         "第3行为已知点，第4行不应为已知点。"},
        {0, "BM1;;1.2;;;100|abc;左路基;;1.1", "检测数据中第2行(桩号abc)不存在"},
        {0, "BM1;;1.2;;;100|" + k105 + ";左路基;;1.1", "检测数据中第2行(桩号" + k105 + ")不存在"},
        {0, "BM1;;1.2;;;100|" + k100 + ";-30;;1.1", "检测数据中第2行(桩号" + k100 + ")的横向位置不位于分层线上。"},
        {-1, "BM1;;1.2;;;100|墩顶;10.5;;1.1|;;0.9;;1.2|BM2;;;;1.3;99", ""},
        // A structure point's design elevation is read whole or not at all.
        {-1, "BM1;;1.2;;;100|墩顶;10.5O;;1.1", "检测数据中第2行发现错误：“10.5O”不是有效的数值"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Validate(c.layer, c.text), c.message) << c.text;
}

TEST_F(LevellingData, PointsOfACheckedLine)
{
    const CString k100 = Station(100.0);
    ASSERT_EQ(Validate(0, "BM1;5;1.2;;;100|" + k100 + ";左路基;;1.1|;;1.5;;1.4|" + k100 + ";3.75;;;1.2|||"), "");
    ASSERT_EQ(m_points.GetSize(), 4) << "trailing turning points dropped, an inner one kept";
    EXPECT_EQ(m_points[0].m_levelPosition, "") << "a known point keeps no position";
    EXPECT_DOUBLE_EQ(m_points[0].z, 100.0);
    EXPECT_DOUBLE_EQ(m_points[0].m_measZ, 100.0);
    // On the top layer: 109.34 falling 2 % out to the left edge at 9.974 m.
    const double edge = 6.45 / (2.0 / 3.0 - 0.02);
    EXPECT_NEAR(m_points[1].m_offset, -edge, 1e-9);
    EXPECT_NEAR(m_points[1].z, 109.34 - 0.02 * edge, 1e-9);
    EXPECT_NEAR(m_points[1].m_measZ, m_points[1].z, 1e-12);
    EXPECT_TRUE(m_points[2].IsTurningPoint());
    EXPECT_NEAR(m_points[3].z, 109.34 - 0.075, 1e-9);

    // A structure's design elevation is typed, whatever the layer.
    ASSERT_EQ(Validate(-1, "BM1;;1.2;;;100|墩顶;10.5;;1.1"), "");
    EXPECT_DOUBLE_EQ(m_points[1].z, 10.5);
}

TEST_F(LevellingData, KnownElevationsRoundedToTheMillimetreAtThreeDecimals)
{
    struct Case {
        int decimals;
        const char* typed;
        double z;
    };
    const Case cases[] = {
        {3, "100.0004", 100.000}, {3, "100.0005", 100.001}, {3, "-100.000", -100.000}, {3, "-100.0005", -100.001},
        {3, "-1.0004", -1.000},   {3, "-2.0006", -2.001},   {2, "12.34567", 12.346},   {4, "12.34567", 12.34567},
    };
    for (const Case& c : cases) {
        Line().m_nElevationDecimals = c.decimals;
        ASSERT_EQ(Validate(-1, CString("BM1;;1.2;;;") + c.typed), "");
        EXPECT_DOUBLE_EQ(m_points[0].z, c.z) << c.typed << " at " << c.decimals;
    }
}

TEST(CJcPtRowText, TurningPointsAreNamedAndTheStaffFlagEndsTheRow)
{
    CJcPt point;
    EXPECT_EQ(point.ToRowText(), "ZD;;;;;;");
    ASSERT_TRUE(point.FromRowText("K0+100;左路基;;1.25;;;是"));
    EXPECT_EQ(point.m_inverted, 1);
    EXPECT_EQ(point.ToRowText(), "K0+100;左路基;;1.25;;;是");
    EXPECT_FALSE(point.FromRowText(""));
    EXPECT_TRUE(point.IsTurningPoint());
}

TEST(CSheetParse, RowsAndCells)
{
    struct Case {
        const char* text;
        int cells;
        std::vector<std::vector<CString>> rows;
    };
    const Case cases[] = {
        {"a;b|c", -1, {{"a", "b"}, {"c"}}},
        {"a;b|", -1, {{"a", "b"}, {}}},
        {"a;b;c", 2, {{"a", "b"}}},
        {"a", 3, {{"a", "", ""}}},
        {" a ; b ", -1, {{"a", "b"}}},
        {"a||b", 2, {{"a", ""}, {}, {"b", ""}}},
    };
    for (const Case& c : cases) {
        CSheet sheet;
        ASSERT_TRUE(sheet.Parse(c.text, '|', ';', c.cells)) << c.text;
        std::vector<std::vector<CString>> rows;
        for (const CSheet::CRow& row : sheet.m_rows)
            rows.emplace_back(row.m_cells.begin(), row.m_cells.end());
        EXPECT_EQ(rows, c.rows) << c.text;
    }
    // A GBK character whose second byte is "|" stays inside its cell.
    CSheet sheet;
    ASSERT_TRUE(sheet.Parse(CString("\x81\x7C;1|2"), '|', ';', -1));
    ASSERT_EQ(sheet.m_rows.GetSize(), 2);
    EXPECT_EQ(sheet.m_rows[0].m_cells[0], CString("\x81\x7C"));
    EXPECT_FALSE(sheet.Parse("", '|', ';', -1));
    EXPECT_EQ(sheet.m_rows.GetSize(), 2) << "an empty text keeps the rows";
}

} // namespace
