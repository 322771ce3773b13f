// The stores of the cross-section kinds: stake-out rows with their template names, ground and
// construction lines in both forms, the per-section rows with the modified-section check, and the
// terrain-model points.

#include "data_view_fixture.h"

#include "model/pending_entry_points.h"

#include <vector>

namespace {

// Each test lays out a table, calls StoreGridToDoc and compares the record's fields with the
// cells. The numbered texts name their own origin: "a3" in a field means row 0, column 3, so two
// swapped columns show up as a mismatch.
class SectionStores : public DataViewFixture {
protected:
    void TearDown() override
    {
        // The pending entry points live outside the fixture object and would outlast it, so they
        // are cleared here, ahead of the base class's own teardown.
        pending_entry_points::Clear();
        DataViewFixture::TearDown();
    }

    // Shows a kind with columns 1..count, row r's cell c holding "<letter r><c>".
    void LayOutNumbered(const char* key, int count, int rows = 1)
    {
        ShowWithoutItsColumns(key);
        CListEx& grid = m_view.m_List;
        // All columns get the same heading "h", so a store that fills the right fields from this
        // layout cannot be finding its columns by heading.
        for (int col = 1; col <= count; ++col)
            grid.InsertColumn(col, "h", LVCFMT_LEFT, 60, col);
        // The extra row stays blank, like the grid's own last row. With rows = 0 it is the only
        // row, which is how the empty table is tested.
        grid.SetRowCount(rows + 1);
        for (int r = 0; r < rows; ++r)
            for (int col = 1; col <= count; ++col)
                grid.SetCellText(r, col, Cell(r, col));
        m_view.MarkLaidOut();
    }

    static CString Cell(int row, int col)
    {
        // Row 0 gives "a" and all later rows give "b", so Cell(0, 3) is "a3" while rows 1 and 2
        // both hold "b3" in column 3. Tests that must tell later rows apart set their own cells.
        return CString(row == 0 ? "a" : "b") + std::to_string(col).c_str();
    }

    // The cells of row 0 that the record's fields should hold, a column per field ("" for 0).
    static std::vector<CString> FromColumns(std::initializer_list<int> columns)
    {
        std::vector<CString> texts;
        for (int col : columns)
            texts.push_back(col ? Cell(0, col) : CString());
        return texts;
    }
};

TEST_F(SectionStores, StakeoutColumnsLandInTheirFields)
{
    LayOutNumbered("HDM_DZHFY_D", 7);
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    const CHdm::CDzhFyD& single = m_sections.m_arDzhFyD[0];
    // The left list is in record order and the numbers on the right are the grid columns. The
    // remark, third here, comes from column 7, while column 3 goes to the construction value.
    EXPECT_EQ((std::vector<CString>{single.m_strStation, single.m_strOffsets, single.m_strRemark,
                                    single.m_strMeasuredElev, single.m_strConstructionDz,
                                    single.m_strCrossfallMode, single.m_strMedianCrossfall}),
              FromColumns({1, 2, 7, 6, 3, 4, 5}));

    // The increment of a stretch is always whole stations; the grid keeps what was typed.
    LayOutNumbered("HDM_DZHFY_LX", 9);
    // Column 3 is missing from the expected list below because its text does not reach the record:
    // "20" is typed, the record gets the fixed text, and the grid is not written back.
    m_view.m_List.SetCellText(0, 3, "20");
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    const CHdm::CDzhFyLx& stretch = m_sections.m_arDzhFyLx[0];
    EXPECT_EQ((std::vector<CString>{stretch.m_strStartStation, stretch.m_strEndStation, stretch.m_strOffsets,
                                    stretch.m_strConstructionDz, stretch.m_strCrossfallMode,
                                    stretch.m_strMedianCrossfall, stretch.m_strDisplayMode, stretch.m_strRemark}),
              FromColumns({1, 2, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(stretch.m_strIncrement, "整桩号");
    EXPECT_EQ(m_view.m_List.GetCellText(0, 3), "20");

    LayOutNumbered("HDM_DZHFY", 11);
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    const CHdm::CHdmDzhFy& measured = m_sections.m_arHdmDzhFy[0];
    EXPECT_EQ((std::vector<CString>{measured.m_strPointName, measured.m_strStation, measured.m_strOffset,
                                    measured.m_strH, measured.m_strConstructionDz, measured.m_strCrossfallMode,
                                    measured.m_strMedianCrossfall, measured.m_strWidenOrDitch,
                                    measured.m_strSlopeTemplate, measured.m_strWall, measured.m_strFillCut}),
              FromColumns({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));

    LayOutNumbered("HDM_DDFY", 13);
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    const CHdm::CHdmDdFy& point = m_sections.m_arHdmDdFy[0];
    // Two columns sit out of record order: column 5 fills m_strZoneStation, eighth in this list,
    // and column 9 fills m_strSide, the last one.
    EXPECT_EQ((std::vector<CString>{point.m_strPointName, point.m_strX, point.m_strY, point.m_strH,
                                    point.m_strConstructionDz, point.m_strCrossfallMode,
                                    point.m_strMedianCrossfall, point.m_strZoneStation, point.m_strWidenOrDitch,
                                    point.m_strSlopeTemplate, point.m_strWall, point.m_strFillCut,
                                    point.m_strSide}),
              FromColumns({1, 2, 3, 4, 6, 7, 8, 5, 10, 11, 12, 13, 9}));

    // The blank row alone empties the list.
    LayOutNumbered("HDM_DDFY", 13, 0);
    // An empty table counts as a successful store, so the result is 1 and not 0. A result of 0 is
    // kept for a store that was refused.
    EXPECT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    EXPECT_EQ(m_sections.m_arHdmDdFy.GetSize(), 0);
}

TEST_F(SectionStores, BracketedTemplateNamesReadAsTheirDesignLine)
{
    m_sections.m_arMbLib.SetSize(2);
    m_sections.m_arMbLib[0].m_strName = "挖方B";
    m_sections.m_arMbLib[0].m_strDesignLine = "1;-6";
    // The template that the cases look up is the second entry, so a lookup that stopped at the
    // first would fail.
    m_sections.m_arMbLib[1].m_strName = "填方A";
    m_sections.m_arMbLib[1].m_strDesignLine = "1.5;-8|0%;2";
    // Each pair is the typed text and the text expected after the store. Only a bracketed name
    // that matches a template is replaced: "[填方A]" becomes "1.5;-8|0%;2". A bare name, a leading
    // space before the bracket or an unknown name leaves the text as typed.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"[填方A]", "1.5;-8|0%;2"}, {"填方A", "填方A"},           {" [填方A]", " [填方A]"},
        {"[无此模板]", "[无此模板]"},  {"同上", "同上"},          {"", ""},
    };
    // The number is the slope template's column, 9 in one table and 11 in the other. It also
    // serves as the column count, so the template is the last column laid out.
    for (const auto& [key, col] : {std::pair{"HDM_DZHFY", 9}, std::pair{"HDM_DDFY", 11}}) {
        SCOPED_TRACE(key);
        LayOutNumbered(key, col, static_cast<int>(cases.size()));
        for (size_t r = 0; r < cases.size(); ++r)
            m_view.m_List.SetCellText(static_cast<int>(r), col, cases[r].first);
        ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
        for (size_t r = 0; r < cases.size(); ++r) {
            const int row = static_cast<int>(r);
            // The string_view makes this a comparison of characters. Comparing the const char* key
            // directly would compare addresses.
            const CString stored = std::string_view(key) == "HDM_DDFY" ? m_sections.m_arHdmDdFy[row].m_strSlopeTemplate
                                                                      : m_sections.m_arHdmDzhFy[row].m_strSlopeTemplate;
            EXPECT_EQ(stored, cases[r].second) << cases[r].first;
            // The replacement is written back to the grid as well, so the cell shows the design
            // line and no longer the bracketed name.
            EXPECT_EQ(m_view.m_List.GetCellText(row, col), cases[r].second) << cases[r].first;
        }
    }
}

TEST_F(SectionStores, GroundLinesSingleRow)
{
    m_sections.m_arDmx.SetSize(3);
    m_sections.m_arDmx[0].m_dStation = 1500.0;   // not a column: kept
    m_sections.m_arDmx[2].m_strStation = "300";  // shown rows that are not blank
    LayOutNumbered("HDM_DMX", 8, 2);
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    // Three records go in and two rows are stored, so the list shrinks to the typed rows. Record 0
    // is overwritten in place, not created anew, which is why its m_dStation of 1500 survives
    // below.
    ASSERT_EQ(m_sections.m_arDmx.GetSize(), 2);
    const CHdm::CStrDmx& line = m_sections.m_arDmx[0];
    EXPECT_EQ((std::vector<CString>{line.m_strStation, line.m_strCenterElev, line.m_strGroundL, line.m_strGroundR,
                                    line.m_strFillCutL, line.m_strFillCutR, line.m_strOldRiroL, line.m_strOldRiroR}),
              FromColumns({1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(line.m_dStation, 1500.0);
}

TEST_F(SectionStores, MultiRowGroundLinesJoinTheRowsOfAStake)
{
    // Offset type 0: stake, centre, left offset and height, right offset and height, fill/cut
    // left and right, old riro left and right.
    m_sections.m_nGroundOffsetType = 0;
    // A row with a stake cell starts a stake, and a row without one continues the stake above.
    // Rows 0 to 2 therefore belong to 100 and rows 3 and 4 to 120, whose left point is in row 3
    // and right point in row 4.
    LayOut("HDM_DMX2", {"中桩桩号", "中桩高程", "左侧平距", "左侧高程", "右侧平距", "右侧高程", "左填挖类型",
                        "右填挖类型", "左老路序号", "右老路序号"},
           {{"100", "50", "1", "-0.1", "", "", "填", "挖", "2", "-7"},
            {"", "", "2", "0.3", "3", "", "挖", "填", "5", "5"},
            {"", "", "", "", " ", ""},
            {"120", "51", "5.2", ""},
            {"", "", "", "", "4", "1"}});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    ASSERT_EQ(m_sections.m_arDmx.GetSize(), 2);
    const CHdm::CStrDmx& first = m_sections.m_arDmx[0];
    EXPECT_EQ(first.m_strStation, "100");
    EXPECT_EQ(first.m_strCenterElev, "50");
    // Cells of a point are joined by ";" and points by "|". Row 2 has both left cells empty and
    // adds nothing, not even a trailing "|".
    EXPECT_EQ(first.m_strGroundL, "1;-0.1|2;0.3");
    // One filled cell is enough to keep a point: row 1 has "3" and an empty height, giving "3;".
    // Row 0 has neither right cell, so the text does not begin with "|".
    EXPECT_EQ(first.m_strGroundR, "3;| ;");   // a one-space cell is a field
    EXPECT_EQ((std::vector<CString>{first.m_strFillCutL, first.m_strFillCutR, first.m_strOldRiroL,
                                    first.m_strOldRiroR}),
              (std::vector<CString>{"填", "挖", "2", "-7"}));   // continuation rows' cells are lost
    EXPECT_EQ(m_sections.m_arDmx[1].m_strGroundL, "5.2;");
    EXPECT_EQ(m_sections.m_arDmx[1].m_strGroundR, "4;1");
    std::vector<CString> numbers;
    for (int r = 0; r < m_view.m_List.GetRowCount(); ++r)
        numbers.push_back(m_view.m_List.GetCellText(r, 0));
    // The store also numbers column 0: a row that starts a stake gets the stake's number, and
    // continuation rows get one space. The sixth entry is the blank last row, which gets a space
    // too.
    EXPECT_EQ(numbers, (std::vector<CString>{"1", " ", " ", "2", " ", " "}));

    // Offset type 2 reads X, Y and height per side; row 0 without a stake still starts a stake.
    m_sections.m_nGroundOffsetType = 2;
    LayOut("HDM_DMX2", {"中桩桩号", "中桩高程", "左侧X", "左侧Y", "左侧高程", "右侧X", "右侧Y", "右侧高程",
                        "左填挖类型", "右填挖类型", "左老路", "右老路"},
           {{"", "", "2.1", "", "95.3", "", "", "", "自动", "", "", "3"}});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    ASSERT_EQ(m_sections.m_arDmx.GetSize(), 1);
    EXPECT_EQ(m_sections.m_arDmx[0].m_strStation, "");
    // With three cells per point the empty Y keeps its place, so "2.1", "" and "95.3" give
    // "2.1;;95.3". Dropping it would make the height read as Y.
    EXPECT_EQ(m_sections.m_arDmx[0].m_strGroundL, "2.1;;95.3");
    EXPECT_EQ(m_sections.m_arDmx[0].m_strGroundR, "");
    EXPECT_EQ(m_sections.m_arDmx[0].m_strFillCutL, "自动");
    // The wider points push the fill/cut and old riro columns two places to the right, so the last
    // one is read from column 12 here and from column 10 in type 0.
    EXPECT_EQ(m_sections.m_arDmx[0].m_strOldRiroR, "3");

    // The blank row alone empties the list and still takes its blank number.
    LayOut("HDM_DMX2", {"中桩桩号"});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    EXPECT_EQ(m_sections.m_arDmx.GetSize(), 0);
    EXPECT_EQ(m_view.m_List.GetCellText(0, 0), " ");
}

TEST_F(SectionStores, ConstructionLinesByTheirOwnForm)
{
    m_sections.m_arShgX.SetSize(1);
    // This reference points into the array and is used to the end of the test, so m_arShgX must
    // not be resized in between.
    CHdm::CShgX& line = m_sections.m_arShgX[0];
    line.m_arDmx.SetSize(1);
    line.m_arDmx[0].m_strStation = "90";    // a shown row that is not blank
    line.m_arDmx[0].m_strFillCutL = "填";   // members 5-8 are not the construction line's

    // A number that names no line stores nothing.
    LayOutNumbered("HDM_FQSHGX1", 4);
    EXPECT_EQ(m_view.StoreGridToDoc(TRUE), 0);
    EXPECT_EQ(line.m_arDmx[0].m_strStation, "90");

    LayOutNumbered("HDM_FQSHGX", 4);
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    const CHdm::CStrDmx& stake = line.m_arDmx[0];
    EXPECT_EQ((std::vector<CString>{stake.m_strStation, stake.m_strCenterElev, stake.m_strGroundL,
                                    stake.m_strGroundR, stake.m_strFillCutL}),
              (std::vector<CString>{"a1", "a2", "a3", "a4", "填"}));

    // Several rows per stake, in the line's own offset type; only columns 1-8 are read.
    m_sections.m_nShgXInputMode = 1;
    m_sections.m_nGroundOffsetType = 0;
    // The ground lines' type is 0 and this line's own is 2. Three cells per point in the result,
    // "1;2;3", show that the line's own type decides; type 0 would pair the cells by two.
    line.m_nOffsetType = 2;
    LayOut("HDM_FQSHGX0", {"桩号", "中桩高程", "左侧X", "左侧Y", "左侧高程", "右侧X", "右侧Y", "右侧高程", "x"},
           {{"100", "50", "1", "2", "3", "", "", "", "填"}, {"", "", "4", "5", "6"}});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    ASSERT_EQ(line.m_arDmx.GetSize(), 1);
    EXPECT_EQ(line.m_arDmx[0].m_strGroundL, "1;2;3|4;5;6");
    // The earlier "填" is gone and the one typed in column 9 is not read. The single-row form above
    // left this field alone, so the two forms differ in what they keep.
    EXPECT_EQ(line.m_arDmx[0].m_strFillCutL, "");
}

TEST_F(SectionStores, ExcavationChecksAndSectionEdits)
{
    LayOutNumbered("HDM_CHQWJC", 7);
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    const CHdm::CHdmChqwJc& check = m_sections.m_arChqwJc[0];
    // The measured value is column 2 in the grid but fourth in this list, after the two slopes
    // from columns 3 and 4.
    EXPECT_EQ((std::vector<CString>{check.m_strStation, check.m_strSlopeL, check.m_strSlopeR, check.m_strMeasured,
                                    check.m_strCheckDz, check.m_strCrossfallMode, check.m_strMedianCrossfall}),
              FromColumns({1, 3, 4, 2, 5, 6, 7}));

    // Sections prepared at 100 and 120 (continuous stations).
    m_sections.m_arDDmSj.SetSize(2);
    m_sections.m_arDDmSj[0].m_Zh.station = m_line.ParseStation("100");
    m_sections.m_arDDmSj[1].m_Zh.station = m_line.ParseStation("120");
    // With this flag set, the store checks against the two sections given above. With 0 it would
    // first try to prepare sections itself, as the end of this test shows.
    m_sections.m_bPrepared = 1;
    // The grid has the fill area before the cut area, the reverse of the field list compared
    // below: 12.5 in column 2 is fill, and 3 in column 3 is cut.
    const std::vector<const char*> sound = {"100", "12.5", "3", "5", "48", "6", "47", "12", "13", "改"};
    const std::initializer_list<const char*> headings = {"桩号",     "填方面积", "挖方面积", "左坡平距",
                                                         "左坡高程", "右坡平距", "右坡高程", "左用地宽",
                                                         "右用地宽", "备注"};
    LayOut("HDM_XGHDM", headings, {sound});
    // An old error text is put in place first, so the empty text checked afterwards proves that a
    // good store clears it.
    m_drawing.SetNoDrawingText("第9行横断面不存在，也可能位于桥梁隧道段内。");
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    const CHdm::CXgHdm& edit = m_sections.m_arXgHdm[0];
    EXPECT_EQ((std::vector<CString>{edit.m_strStation, edit.m_strCutArea, edit.m_strFillArea, edit.m_strToeOffsetL,
                                    edit.m_strToeElevL, edit.m_strToeOffsetR, edit.m_strToeElevR,
                                    edit.m_strLandWidthL, edit.m_strLandWidthR, edit.m_strRemark}),
              (std::vector<CString>{"100", "3", "12.5", "5", "48", "6", "47", "12", "13", "改"}));
    EXPECT_EQ(m_drawing.m_strNoDrawingText, "");

    // The first bad row is named in place of the drawing; the rows stay as typed.
    struct Case {
        std::vector<const char*> row;
        const char* message;
    };
    // The rows follow the order of the checks: station, fill area, cut area, the six toe and width
    // cells, then whether the section exists. The first row also lacks the widths, yet only the
    // station is reported. The fourth lacks just the right land width. The last is complete
    // without a remark, but 110 lies between the sections at 100 and 120.
    const std::vector<Case> cases = {
        {{"", "12.5", "3"}, "第2行修改横断面数据发现错误：桩号必须输入"},
        {{"120", "", "3"}, "第2行修改横断面数据发现错误：填方面积必须输入"},
        {{"120", "1", ""}, "第2行修改横断面数据发现错误：挖方面积必须输入"},
        {{"120", "1", "2", "5", "48", "6", "47", "12"},
         "第2行修改横断面数据发现错误：修改横断面后，为更新坡口坡脚放样及道路用地数据请完整填写左右坡口坡脚平距、"
         "高程及左右用地宽度数据。"},
        {{"110", "1", "2", "5", "48", "6", "47", "12", "13"}, "第2行横断面不存在，也可能位于桥梁隧道段内。"},
    };
    for (const Case& c : cases) {
        LayOut("HDM_XGHDM", headings, {sound, c.row});
        EXPECT_EQ(m_view.StoreGridToDoc(TRUE), 0) << c.message;
        EXPECT_EQ(m_drawing.m_strNoDrawingText, c.message);
        // The result is 0 although both rows are already in the list, so a caller must not read 0
        // as meaning that the document is unchanged.
        EXPECT_EQ(m_sections.m_arXgHdm.GetSize(), 2);
        EXPECT_EQ(m_sections.m_arXgHdm[1].m_strFillArea, c.row[1]);
    }

    // A section inside a deduction range is none; past the last section nothing is said.
    m_sections.m_arDDmSj[0].m_nCapKind = -1;
    LayOut("HDM_XGHDM", headings, {sound});
    EXPECT_EQ(m_view.StoreGridToDoc(TRUE), 0);
    EXPECT_EQ(m_drawing.m_strNoDrawingText, "第1行横断面不存在，也可能位于桥梁隧道段内。");
    // Only the station changes, so the rest of the row still passes the checks for required cells.
    // 130 is beyond the last section at 120 and is accepted, while 110 between two sections was
    // refused.
    m_view.m_List.SetCellText(0, 1, "130");
    EXPECT_EQ(m_view.StoreGridToDoc(TRUE), 1);

    // Sections not prepared are prepared first, which stops the store when it fails.
    m_sections.m_bPrepared = 0;
    // The row is the one just accepted, so this 0 comes from the preparation, which has no ground
    // lines to work on in this test.
    EXPECT_EQ(m_view.StoreGridToDoc(TRUE), 0);
    EXPECT_EQ(m_drawing.m_strNoDrawingText, "请输入横断面地面线数据");
}

TEST_F(SectionStores, TerrainPointsKeepTheirDerivedNumbers)
{
    m_sections.m_arTinPt[0].SetSize(1);
    m_sections.m_arTinPt[0][0].m_strName = "P1";
    // Showing a table stores it: rows without any text would leave the list there.
    m_sections.m_arTinPt[1].SetSize(2);
    m_sections.m_arTinPt[1][0].m_strName = "old";
    m_sections.m_arTinPt[1][0].m_dX = 7.5;
    // The number in the key counts from 1 and the arrays from 0: "TIN_PT_2" fills m_arTinPt[1],
    // and the point in m_arTinPt[0] has to stay as it was.
    LayOut("TIN_PT_2", {"点号", "X", "Y", "H", "属性"}, {{"A", "1", "2", "3", "树"}});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    EXPECT_EQ(m_sections.m_arTinPt[0][0].m_strName, "P1");
    ASSERT_EQ(m_sections.m_arTinPt[1].GetSize(), 1);
    const CHdm::CTinPt& point = m_sections.m_arTinPt[1][0];
    EXPECT_EQ((std::vector<CString>{point.m_strName, point.m_strX, point.m_strY, point.m_strH, point.m_strCode}),
              (std::vector<CString>{"A", "1", "2", "3", "树"}));
    // The store replaces the texts but does not recompute the number, so m_dX is still 7.5 beside
    // the new text "1". Code that runs after a store cannot take the two as matching.
    EXPECT_EQ(point.m_dX, 7.5);
    EXPECT_EQ(point.m_dResult, -1e10);

    // A query keeps its code; without H it stores "".
    m_sections.m_arTinQuery[0].SetSize(1);
    m_sections.m_arTinQuery[0][0].m_strName = "old";
    m_sections.m_arTinQuery[0][0].m_strCode = "c";
    LayOut("TIN_CHX_1", {"点号", "X", "Y", "H"}, {{"Q", "1", "2"}});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    EXPECT_EQ(m_sections.m_arTinQuery[0][0].m_strH, "");
    EXPECT_EQ(m_sections.m_arTinQuery[0][0].m_strCode, "c");
    EXPECT_EQ(m_sections.m_arTinQuery[1].GetSize(), 0);

    LayOut("TIN_CHX_TWO", {"点号", "X", "Y", "H"}, {{"T", "4", "5", "6"}});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    EXPECT_EQ(m_sections.m_arTinQuery12[0].m_strY, "5");
    // "6" was typed under H, yet the record's height is empty: the store does not take a query's
    // height from the grid.
    EXPECT_EQ(m_sections.m_arTinQuery12[0].m_strH, "");

    LayOut("HDM_GRIDDEM_BOUNDARY", {"点号", "X", "Y"}, {{"B3", "9", "9"}, {"B1", "0", "0"}, {"B2", "9", "0"}});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    std::vector<CString> names;
    for (int i = 0; i < m_sections.m_arGridBoundary.GetSize(); ++i)
        names.push_back(m_sections.m_arGridBoundary[i].m_strName);
    // The names are out of order to tell grid order from sorted order: a store that sorted them
    // would give B1, B2, B3.
    EXPECT_EQ(names, (std::vector<CString>{"B3", "B1", "B2"}));
}

} // namespace
