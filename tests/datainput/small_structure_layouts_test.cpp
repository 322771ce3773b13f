// The culvert, quadrilateral-structure and cone-slope tables as their layouts build them: the
// body list of the wing walls and cone slopes, repeated texts left to the grey "同上", numbers of
// the records written without trailing zeros, and the show flag as a toggle.

#include "data_view_fixture.h"

#include "alignment/query_stakeout_records.h"

namespace {

// Rows are counted from 0 and columns from 1. The tests put records straight into m_line and then
// call Show, so what they check is the step from records to grid, with no store before it.
class SmallStructureLayouts : public DataViewFixture {
protected:
    CListEx& Grid() { return m_view.m_List; }
    const CListEx::CColAttrib& Column(int c) { return Grid().m_arrColAttrib[c]; }
    CString Cell(int r, int c) { return Grid().GetCellText(r, c); }

    // Passing through the empty key first makes the second call lay the table out again, so
    // records changed since the last Show reach the grid even when the kind stays the same.
    void Show(const char* key)
    {
        m_view.ShowDataType("");
        m_view.ShowDataType(key);
    }

    std::vector<CString> Choices(int c)
    {
        const CStringArray& choices = Column(c).m_arrChoices;
        return std::vector<CString>(choices.begin(), choices.end());
    }

    // Column 0 is skipped, so entry k of the result belongs to column k + 1: the 10 at index 9 of
    // PMZD_QH_BODY is the type of column 10.
    std::vector<int> Types()
    {
        std::vector<int> types;
        for (int c = 1; c < Grid().GetColumnCount(); ++c)
            types.push_back(Column(c).m_nType);
        return types;
    }

    std::vector<int> MenuIds(int c)
    {
        return std::vector<int>(Column(c).m_arrMenuId.begin(), Column(c).m_arrMenuId.end());
    }

    // Sets just the fields that the body list and the display column are checked on; the others
    // keep what a new CQhBody holds.
    void AddBody(const char* station, const char* remark, const char* form, const char* display = "")
    {
        CQhBody body;
        body.m_strCenterStation = station;
        body.m_strRemark = remark;
        body.m_strStructureForm = form;
        body.m_strDisplay = display;
        m_line.m_QhData.m_arrBody.Add(body);
    }
};

TEST_F(SmallStructureLayouts, EmptyTablesHaveAllTheirColumnsAndTheBlankRow)
{
    const struct {
        const char* key;
        std::vector<int> types;
    } cases[] = {
        {"PMZD_QH_BODY", {5, 9, 7, 9, 4, 4, 9, 9, 9, 10, 11, 9, 9}},
        {"PMZD_QH_BZQ", {10, 10, 9, 4, 9, 3, 3, 9, 9, 9, 9, 3, 9, 10}},
        {"PMZD_QH_ZHP", {10, 10, 3, 3, 3, 9}},
        {"PMZD_SBXJGW", {5, 7, 9, 4, 4, 4, 4, 10, 9, 9, 8, 9}},
        {"PMZD_ZHPCHQW", {8, 4, 4, 4, 7, 7, 9, 9, 10, 11}},
        {"PMZD_ZHPFY", {8, 10, 5, 7, 4, 4, 3, 3, 20}},
    };
    // Comparing whole type vectors also pins the number of columns, since a missing or extra one
    // changes the length. With no records, the single row expected is the blank row for entry.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Show(c.key);
        EXPECT_EQ(Types(), c.types);
        EXPECT_EQ(Grid().GetRowCount(), 1);
        EXPECT_TRUE(m_view.IsLaidOut());
        EXPECT_EQ(m_view.m_arrAssist.GetSize(), 0);
    }
    Show("PMZD_QH_BZQ");
    EXPECT_TRUE(Choices(1).empty());   // no body to pick
}

TEST_F(SmallStructureLayouts, CulvertBodiesBlankARepeatedDisplayAndOfferThemselvesToTheWingWalls)
{
    AddBody("1500.208", "钢筋混凝土箱涵", "箱涵", "全部");
    AddBody("1600", "", "圆管涵", "全部");
    AddBody("1700", "", "", "角点");
    m_line.m_QhData.m_arrBody[0].m_strEdgeLines = "0.5|1";
    Show("PMZD_QH_BODY");
    EXPECT_EQ(Grid().GetColumnTitle(3), "夹角(°' \")");
    EXPECT_EQ(Grid().GetColumnTitle(13), "显示");
    EXPECT_EQ(MenuIds(11), std::vector<int>{2033});
    EXPECT_EQ(Column(11).m_arrMenuText[0], "由对话框输入");
    EXPECT_EQ(Choices(2), (std::vector<CString>{"", "1", "*1", "-1", "*-1"}));
    EXPECT_EQ(Column(13).m_strHint, "同上");
    EXPECT_EQ(RowTexts(0), (std::vector<CString>{"1500.208", "", "", "", "", "", "", "", "", "箱涵", "0.5|1",
                                                 "钢筋混凝土箱涵", "全部"}));
    // Row 1 has the same display as row 0, so its cell is left empty for the grey hint to speak;
    // row 2 differs and is written out.
    EXPECT_EQ(Cell(1, 13), "");
    EXPECT_EQ(Cell(2, 13), "角点");
    // isVisibleTo asks whether the button would show if its parent did, so the check holds even
    // while the view itself is not on screen.
    EXPECT_TRUE(m_view.m_btnSort.isVisibleTo(&m_view));

    // The remark names a body, else its structure type, else nothing but its station.
    const std::vector<CString> bodies{"1500.208,钢筋混凝土箱涵", "1600,圆管涵", "1700"};
    // Wing walls and cone slopes take their first two columns' choices from the same lists. The
    // second body has no remark and falls back to 圆管涵; the third has neither and is offered as
    // 1700 without a comma.
    for (const char* key : {"PMZD_QH_BZQ", "PMZD_QH_ZHP"}) {
        SCOPED_TRACE(key);
        Show(key);
        EXPECT_EQ(Choices(1), bodies);
        EXPECT_EQ(Column(1).m_strHint, "同上");
        EXPECT_EQ(Choices(2), (std::vector<CString>{"左后", "左前", "右后", "右前"}));
    }
}

TEST_F(SmallStructureLayouts, WingWallsAndConeSlopesOfOneBodyShowItsStationOnce)
{
    CArray<CQhBzq>& walls = m_line.m_QhData.m_arrBzq;
    walls.SetSize(3);
    // Picked entries are stored with the file's full-width comma.
    walls[0].m_strCenterStation = walls[1].m_strCenterStation = "1500.208，钢筋混凝土箱涵";
    walls[2].m_strCenterStation = "1600，圆管涵";
    // The display is the same in all three rows although the station changes at row 2. Station and
    // display are each compared with the row above on their own, so row 2 shows its station and
    // still leaves its display empty.
    walls[0].m_strDisplay = walls[1].m_strDisplay = walls[2].m_strDisplay = "墙身";
    walls[0].m_dFoundationThickness = 1.20;
    walls[0].m_dWallBackSlope = -3.75;
    walls[0].m_dWallTopWidth = 0.4;
    walls[0].m_dRearWallHeight = 3.0;
    walls[0].m_strFlowGrade = "同主体";
    Show("PMZD_QH_BZQ");
    // The doubles lose their trailing zeros: 1.20 becomes 1.2 and 3.0 becomes 3. A number that was
    // not set reads 0, while an unset text stays empty.
    EXPECT_EQ(RowTexts(0), (std::vector<CString>{"1500.208，钢筋混凝土箱涵", "", "", "", "", "3", "0", "-3.75", "0.4",
                                                 "0", "0", "1.2", "同主体", "墙身"}));
    EXPECT_EQ(Cell(1, 1), "");
    EXPECT_EQ(Cell(1, 14), "");
    EXPECT_EQ(Cell(2, 1), "1600，圆管涵");
    EXPECT_EQ(Cell(2, 14), "");

    CArray<CQhZhp>& cones = m_line.m_QhData.m_arrZhp;
    cones.SetSize(2);
    cones[0].m_strCenterStation = cones[1].m_strCenterStation = "1600，圆管涵";
    // The sizes of a cone slope are texts, unlike those of a wing wall, so they appear just as
    // stored. Row 1 keeps its own sizes while its repeated station is blanked.
    cones[1].m_strConeHeight = "3";
    cones[1].m_strLongAxisLength = "4";
    cones[1].m_strTransAxisLength = "5";
    cones[1].m_strPointSpacing = "0.5";
    Show("PMZD_QH_ZHP");
    EXPECT_EQ(Cell(0, 1), "1600，圆管涵");
    EXPECT_EQ(RowTexts(1), (std::vector<CString>{"", "", "3", "4", "5", "0.5"}));
}

TEST_F(SmallStructureLayouts, QuadrilateralStructuresBlankARepeatedDisplay)
{
    CArray<CPmZdView::CSbxJgw>& quads = m_line.m_arrSbxJgw;
    quads.SetSize(3);
    quads[0].m_strStation = "100";
    quads[0].m_strMode = "正做";
    quads[0].m_strRemark = "泵房";
    quads[0].m_strDisplay = quads[1].m_strDisplay = "中心;轴线";
    quads[2].m_strDisplay = "全部";
    Show("PMZD_SBXJGW");
    // Row 0 has no row above it to repeat, so its display is written in full.
    EXPECT_EQ(RowTexts(0), (std::vector<CString>{"100", "", "", "", "", "", "", "正做", "", "", "泵房", "中心;轴线"}));
    EXPECT_EQ(Cell(1, 12), "");
    EXPECT_EQ(Cell(2, 12), "全部");
    EXPECT_EQ(Column(12).m_strHint, "同上");
    EXPECT_EQ(Choices(8), (std::vector<CString>{"斜做斜宽", "斜做垂宽", "正做"}));
}

TEST_F(SmallStructureLayouts, ConeSlopeCheckOffersTheMultiStageSlopeAndItsDialogs)
{
    m_line.m_arrZhpChqw.SetSize(1);
    CPmZdView::CZhpChqw& check = m_line.m_arrZhpChqw[0];
    check.m_strName = "Z1";
    check.m_strAAzimuth = "45";
    check.m_strASlope = "1.5";
    check.m_strBAngle = "60";
    check.m_strMeasured = "1;2;3";
    Show("PMZD_ZHPCHQW");
    // The record is given no slope direction, yet column 9 reads 垂直A轴: that is what a fresh record
    // shows there.
    EXPECT_EQ(RowTexts(0), (std::vector<CString>{"Z1", "", "", "", "45", "60", "1.5", "", "垂直A轴", "1;2;3"}));
    // Columns 7 and 8 hold the slopes of A and B, which share one list of presets and one dialog
    // command. A preset with semicolons and bars is a single choice, not several.
    for (int c : {7, 8}) {
        EXPECT_EQ(Choices(c), (std::vector<CString>{"1", "1.5", "2", "1.5;-6|-3%;1|1.75;-6|-3%;1|2;-6"})) << c;
        EXPECT_EQ(MenuIds(c), std::vector<int>{2124}) << c;
    }
    EXPECT_EQ(MenuIds(10), std::vector<int>{2033});
    EXPECT_FALSE(m_view.m_btnSort.isVisibleTo(&m_view));
}

TEST_F(SmallStructureLayouts, ConeSlopeStakeoutShowsNumbersAndItsFlag)
{
    CArray<CPmZdView::CZhpFy>& cones = m_line.m_arrZhpFy;
    cones.SetSize(2);
    cones[0].m_strName = "Z1";
    cones[0].m_strPosition = "正向左侧";
    cones[0].m_dEdgeOffset = 12.5;
    cones[0].m_dTransLength = -3.25;
    cones[0].m_dLongLength = 4.0;
    // The flag has to be cleared by hand to get 否; the second cone leaves it alone and reads 是.
    cones[0].m_bShow = 0;
    cones[1].m_strName = "Z1";
    Show("PMZD_ZHPFY");
    // The 1 in column 8 is the point spacing of a record that was not given one; the other unset
    // numbers of the second cone read 0.
    EXPECT_EQ(RowTexts(0), (std::vector<CString>{"Z1", "正向左侧", "", "", "12.5", "-3.25", "4", "1", "否"}));
    EXPECT_EQ(RowTexts(1), (std::vector<CString>{"Z1", "", "", "", "0", "0", "0", "1", "是"}));
    EXPECT_FALSE(m_view.m_btnSort.isVisibleTo(&m_view));

    // Starting to edit the flag toggles it, and the table is stored at once.
    Grid().SetCurCell(0, 9);
    // StartEdit works on the current cell, so SetCurCell has to come first.
    EXPECT_EQ(Grid().StartEdit(), 4);
    EXPECT_EQ(Cell(0, 9), "是");
    // No store is called here: m_bShow going from 0 to 1 proves that the toggle itself wrote the
    // grid back to the records.
    EXPECT_EQ(cones[0].m_bShow, 1);
}

} // namespace
