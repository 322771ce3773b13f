// The plan tables of "PMZD_PM": their columns, their rows as the records hold them, and what the
// compute writes back into them.

#include "data_view_fixture.h"

#include "datainput/plan_hints.h"
#include "platform/codepage.h"

namespace {

class PlanInput : public DataViewFixture {
protected:
    // Types the rows into the shown plan table, each cell through the grid's end of edit.
    void Type(const std::vector<std::vector<const char*>>& rows)
    {
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
                if (*rows[r][c])
                    TypeCell(m_view.m_List, r, c + 1, rows[r][c]);
    }
};

TEST_F(PlanInput, IntersectionPointTableShowsTheRecordsAsTyped)
{
    m_line.m_arrJd.SetSize(2);
    m_line.m_arrJd[0].m_strName = "QD";
    m_line.m_arrJd[0].m_strX = "1.50";
    m_line.m_arrJd[1].m_strRadius = "-1";
    m_line.m_arrJd[1].m_strEndRadius = "300";
    m_view.ShowDataType("PMZD_PM");
    CListEx& grid = m_view.m_List;
    ASSERT_EQ(grid.GetColumnCount(), 10);
    ASSERT_EQ(grid.m_arrColAttrib.GetSize(), 10);
    ASSERT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(grid.GetCellText(0, 1), "QD");
    EXPECT_EQ(grid.GetCellText(0, 3), "1.50");
    EXPECT_EQ(grid.GetCellText(1, 6), "-1");
    EXPECT_EQ(grid.GetCellText(1, 9), "300");
    EXPECT_EQ(grid.GetColumnTitle(6), "圆曲半径(m)");
    EXPECT_EQ(grid.m_arrColAttrib[2].m_nType, 5);
    EXPECT_EQ(grid.m_arrColAttrib[3].m_nWidth, 80);
    const CListEx::CColAttrib& radius = grid.m_arrColAttrib[6];
    ASSERT_EQ(radius.m_arrMenuId.GetSize(), 7);
    const int ids[] = {2026, 2027, 2028, 2030, 2031, 2029, 2038};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(radius.m_arrMenuId[i], ids[i]);
    EXPECT_EQ(radius.m_arrMenuText[5], "与下一交点构成切基线曲线");
    // The start point has no curve.
    for (int col = 1; col <= 9; ++col)
        EXPECT_EQ(grid.IsCellEditable(0, col), col < 5) << col;
    EXPECT_TRUE(grid.IsCellEditable(1, 5));
    EXPECT_TRUE(m_view.m_btnConvert.isVisibleTo(&m_view));
    EXPECT_EQ(FromQString(m_view.m_btnConvert.text()), "转线元");
    EXPECT_EQ(m_view.m_wndToolTip.GetToolText(&m_view.m_btnConvert), "将当前交点法数据转换为线元法");
    EXPECT_TRUE(m_view.m_btnCadImport.isEnabled());
}

TEST_F(PlanInput, ElementTableLeavesTheDescriptionToTheCompute)
{
    m_line.m_nPlanDataType = 1;
    m_line.m_arrJm.SetSize(1);
    m_line.m_arrJm[0].m_strKind = "直线";
    m_view.ShowDataType("PMZD_PM");
    CListEx& grid = m_view.m_List;
    ASSERT_EQ(grid.GetColumnCount(), 9);
    EXPECT_EQ(grid.GetCellText(0, 5), "直线");
    EXPECT_EQ(grid.m_arrColAttrib[5].m_arrChoices.GetSize(), 5);
    EXPECT_EQ(grid.m_arrColAttrib[8].m_nType, 12);
    EXPECT_EQ(grid.m_arrColAttrib[6].m_arrMenuText[0], "由回旋参数计算开始半径");
    EXPECT_EQ(grid.m_arrColAttrib[7].m_arrMenuText[0], "由回旋参数计算结束半径");
    EXPECT_EQ(FromQString(m_view.m_btnConvert.text()), "转交点");
    EXPECT_EQ(m_view.m_wndToolTip.GetToolText(&m_view.m_btnConvert), "将当前线元法数据转换为交点法");
    EXPECT_EQ(grid.GetCellText(0, 8), "");
}

TEST_F(PlanInput, TypedIntersectionPointsGetTheirStationsAsHints)
{
    m_view.ShowDataType("PMZD_PM");
    // A right angle at JD1 with radius 100: tangents of 100, an arc of 50π.
    Type({{"QD", "0", "0", "0"}, {"JD1", "", "500", "0", "", "100"}, {"ZD", "", "500", "500"}});
    ASSERT_EQ(m_line.m_arrJd.GetSize(), 3);
    EXPECT_EQ(m_line.m_arrJd[1].m_strRadius, "100");
    CListEx& grid = m_view.m_List;
    EXPECT_EQ(grid.GetCellHint(0, 2), "");
    EXPECT_EQ(grid.GetCellHint(1, 2), "500");
    EXPECT_EQ(grid.GetCellHint(2, 2), "957.0796");
    // No spiral: no radius hints.
    EXPECT_EQ(grid.GetCellHint(1, 8), "");
    EXPECT_EQ(grid.GetCellHint(1, 9), "");

    TypeCell(grid, 1, 2, "500");
    EXPECT_EQ(grid.GetCellHint(1, 2), "");
    EXPECT_EQ(grid.GetCellHint(2, 2), "957.0796");
}

TEST_F(PlanInput, TypedElementsAreDescribed)
{
    m_line.m_nPlanDataType = 1;
    m_view.ShowDataType("PMZD_PM");
    CListEx& grid = m_view.m_List;
    // A 200 m straight due east (X north, Y east) to the end point.
    Type({{"0", "0", "0", "90", "直线"}, {"200"}});
    EXPECT_EQ(grid.GetCellText(0, 8), "直线 长度200");
    EXPECT_EQ(grid.GetCellText(1, 8), "该点为终点或继续输入下一行数据。");
    EXPECT_EQ(grid.GetCellHint(1, 2), "0");
    EXPECT_EQ(grid.GetCellHint(1, 3), "200");
    // With the end point's X typed, its Y has no hint either.
    grid.SetCellText(1, 2, "0");
    WritePlanHints(grid, m_line);
    EXPECT_EQ(grid.GetCellHint(1, 2), "");
    EXPECT_EQ(grid.GetCellHint(1, 3), "");
}

TEST_F(PlanInput, ElementDescriptions)
{
    // Records as the computation leaves them: stations and radii set or not (0 an infinite radius).
    struct Element {
        const char* kind;
        const char* radius;
        double station;
        double startRadius;
        double endRadius;
    };
    const struct {
        std::vector<Element> elements;
        const char* description;  // of the first
    } cases[] = {
        {{{"直线", "", 0.0, 0.0, 0.0}}, "需继续输入数据。"},
        {{{"", "", 0.0, 0.0, 0.0}, {"", "", 100.0, 0.0, 0.0}}, "需选择线型。"},
        {{{"圆左转", "", 0.0, 0.0, 0.0}, {"", "", 100.0, 0.0, 0.0}}, "需输入圆曲线半径。"},
        {{{"圆左转", "0", 0.0, 0.0, 0.0}, {"", "", 100.0, 0.0, 0.0}}, "需输入圆曲线半径。"},
        {{{"圆右转", "500", 0.0, 500.0, 500.0}, {"", "", 152.3, 0.0, 0.0}}, "圆右转 长度152.3 半径500"},
        {{{"缓右转", "", -1e20, 0.0, 0.0}, {"", "", -1e20, 0.0, 0.0}}, "缓右转 长度 半径从∞变化到∞"},
        // A = sqrt(R L) from the straight: sqrt(400 × 100) = 200.
        {{{"缓左转", "", 0.0, 0.0, 400.0}, {"", "", 100.0, 0.0, 0.0}}, "缓左转 长度100 A=200 半径从∞变化到400"},
    };
    for (const auto& c : cases) {
        CArray<CPmZdView::CJm> elements;
        for (const Element& e : c.elements) {
            CPmZdView::CJm jm;
            jm.m_strKind = e.kind;
            jm.m_strStartRadius = e.radius;
            jm.m_dStation = e.station;
            jm.m_dStartRadius = e.startRadius;
            jm.m_dEndRadius = e.endRadius;
            elements.Add(jm);
        }
        EXPECT_EQ(DescribeElement(elements, 0), c.description) << c.description;
    }
}

} // namespace
