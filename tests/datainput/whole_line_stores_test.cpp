// The whole-line stores of the data-input view: columns into the records' texts, the clean-ups
// of azimuths and point texts, and the plan check's verdict.

#include "data_view_fixture.h"

namespace {

using WholeLineStores = DataViewFixture;

// Both lists of the intersection-point test use these headings. Their order is the column order,
// counted from 1 in the grid.
const std::initializer_list<const char*> kJdHeadings = {
    "交点名", "桩号", "坐标X(m)", "坐标Y(m)", "前缓长度(m)", "圆曲半径(m)", "后缓长度(m)",
    "起点半径(m)", "终点半径(m)"};

TEST_F(WholeLineStores, IntersectionPointsLandInTheirTexts)
{
    // Only the blank row: an empty list, which the check accepts.
    m_line.m_arrJd.SetSize(3);
    LayOut("PMZD_PM", kJdHeadings);
    EXPECT_NE(m_view.StoreGridToDoc(TRUE), 0);
    // The three records set beforehand are gone, so the store replaces the list rather than
    // merging into it.
    EXPECT_EQ(m_line.m_arrJd.GetSize(), 0);

    // One row is refused by the check and kept as typed.
    LayOut("PMZD_PM", kJdHeadings, {{"JD1", "100", "500", "600", "30", "200", "40", "", ""}});
    // A result of 0 is only the check's verdict: the record is stored all the same and the reason
    // goes into the report text.
    EXPECT_EQ(m_view.StoreGridToDoc(TRUE), 0);
    ASSERT_EQ(m_line.m_arrJd.GetSize(), 1);
    EXPECT_FALSE(m_line.m_strLastReport.IsEmpty());
    const CPmZdView::CJd& jd = m_line.m_arrJd[0];
    // The order must follow kJdHeadings, since each text is compared with the one typed at the
    // same index. The last two show that blank cells are stored as empty texts.
    const CString stored[] = {jd.m_strName, jd.m_strStation, jd.m_strX, jd.m_strY, jd.m_strLs1,
                              jd.m_strRadius, jd.m_strLs2, jd.m_strStartRadius, jd.m_strEndRadius};
    const char* typed[] = {"JD1", "100", "500", "600", "30", "200", "40", "", ""};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(stored[i], typed[i]) << "column " << i + 1;
}

TEST_F(WholeLineStores, ElementAzimuthTakesAsciiMarks)
{
    // With this data type the rows of PMZD_PM go to m_arrJm instead of m_arrJd, so it is set
    // before the grid is laid out and stored.
    m_line.m_nPlanDataType = 1;
    LayOut("PMZD_PM", {"桩号", "X(m)", "Y(m)", "方位角", "线型及转向", "开始半径", "结束半径"},
           {{"0", "0", "0", "30°15′20″", "直线", "", ""}});
    m_view.StoreGridToDoc(TRUE);
    ASSERT_EQ(m_line.m_arrJm.GetSize(), 1);
    // Only the minute and second marks change to ASCII; the degree sign stays as typed.
    EXPECT_EQ(m_line.m_arrJm[0].m_strAzimuth, "30°15'20\"");
    EXPECT_EQ(m_line.m_arrJm[0].m_strKind, "直线");
}

TEST_F(WholeLineStores, PolarStakeoutRows)
{
    LayOut("PMZD_JZBFY", {"测站点", "后视点", "起点桩号", "终点桩号", "显示边桩", "备注"},
           {{"；100；200；", "K1;", "0", "500", "", "r"}, {"A", "B", "0", "100", "是", ""},
            {"A", "B", "0", "100", "是 ", ""}});
    EXPECT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    ASSERT_EQ(m_line.m_arrJzbFy.GetSize(), 3);
    // Full-width semicolons become ASCII ones and those at either end are dropped, while the one
    // between the points stays as separator.
    EXPECT_EQ(m_line.m_arrJzbFy[0].m_strStationPoint, "100;200");
    EXPECT_EQ(m_line.m_arrJzbFy[0].m_strBacksightPoint, "K1");
    EXPECT_EQ(m_line.m_arrJzbFy[0].m_strRemark, "r");
    // Only exactly "是" shows the side stakes; a new record starts with 1.
    EXPECT_EQ(m_line.m_arrJzbFy[0].m_bShowSideStakes, 0);
    EXPECT_EQ(m_line.m_arrJzbFy[1].m_bShowSideStakes, 1);
    // The text is compared untrimmed: the trailing blank in the third row is enough to turn the
    // stakes off.
    EXPECT_EQ(m_line.m_arrJzbFy[2].m_bShowSideStakes, 0);
}

TEST_F(WholeLineStores, LinesCrossingTheRouteKeepHalfTypedRows)
{
    m_line.m_arrZhxQj.SetSize(5);
    LayOut("PMZD_ZHXQJ1", {"起点坐标X", "起点坐标Y", "终点坐标X", "终点坐标Y", "方位角", "备注"},
           {{"1", "2", "3", "4", "", "a"}, {"5", "", "", "", "", ""}, {"7", "8", "9", "10", "", ""}});
    // Unlike the intersection points, an incomplete row does not make this store return 0.
    EXPECT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    ASSERT_EQ(m_line.m_arrZhxQj.GetSize(), 3);
    EXPECT_EQ(m_line.m_arrZhxQj[0].m_strRemark, "a");
    // The half-typed row keeps its place, so the third row is still found at index 2.
    EXPECT_EQ(m_line.m_arrZhxQj[1].m_strStartX, "5");
    EXPECT_EQ(m_line.m_arrZhxQj[1].m_strEndY, "");
    EXPECT_EQ(m_line.m_arrZhxQj[2].m_strEndY, "10");

    LayOut("PMZD_ZHXQJ2", {"测站点X", "测站点Y", "后视点X", "后视点Y", "起点角度", "起点距离",
                           "终点角度", "终点距离", "备注"},
           {{"1", "2", "3", "4", "5", "6", "7", "8", "9"}});
    EXPECT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    ASSERT_EQ(m_line.m_arrZhxQjFy.GetSize(), 1);
    EXPECT_EQ(m_line.m_arrZhxQjFy[0].m_strStationX, "1");
    // Each cell holds its own column number, so a text stored in the wrong field shows at once.
    EXPECT_EQ(m_line.m_arrZhxQjFy[0].m_strEndDistance, "8");
    EXPECT_EQ(m_line.m_arrZhxQjFy[0].m_strRemark, "9");
}

TEST_F(WholeLineStores, TypingStoresAndComputing)
{
    LayOut("PMZD_ZHXQJ1", {"起点坐标X", "起点坐标Y", "终点坐标X", "终点坐标Y", "方位角", "备注"});
    // No store is called here: typing the cell must by itself create the record and mark the
    // document modified.
    TypeCell(m_view.m_List, 0, 1, "100");
    ASSERT_EQ(m_line.m_arrZhxQj.GetSize(), 1);
    EXPECT_EQ(m_line.m_arrZhxQj[0].m_strStartX, "100");
    EXPECT_TRUE(m_doc.IsModified());
    // The compute button by its id stores the grid as well.
    m_view.m_List.SetCellText(0, 6, "note");
    EXPECT_TRUE(m_view.OnCommand(CDataView::IDC_COMPUTE));
    EXPECT_EQ(m_line.m_arrZhxQj[0].m_strRemark, "note");
}

} // namespace
