// Stores of the culvert, structure and cone-slope tables, on grids filled through the grid's API:
// carried columns, numbers read whole whatever the locale, the body's offset
// trimmed, full-width separators of an outline, and shown flags cleared only by "否".

#include "data_view_fixture.h"

#include "alignment/query_stakeout_records.h"
#include "test_support.h"

namespace {

using SmallStructureStores = DataViewFixture;

// The rows cover the ways a display can be given: blank with nothing above, left out, typed, and
// blank below a typed one.
TEST_F(SmallStructureStores, CulvertBodiesMapTheirColumnsAndCarryTheDisplayPoints)
{
    // A row may list fewer cells than the table has columns; the rest stay blank. The first row
    // fills all but the last column with distinct texts, so two columns swapped in the store would
    // show up.
    LayOutColumns("PMZD_QH_BODY", 13,
         {{"1200", " \t-5 \r\n", "90", "4", "5", "6", "左", "101", "102", "箱涵", "a|b", "备注", ""},
          {"1300"},
          {"1400"},
          {"1500", "", "", "", "", "", "", "", "", "", "", "", "1;2"},
          {"1600"}});
    // StoreGridToDoc answers 1 when the grid was stored and 0 when it was refused.
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    // A reference to the line's own array, so the checks after the second store read the new
    // contents.
    const CArray<CQhBody>& bodies = m_line.m_QhData.m_arrBody;
    ASSERT_EQ(bodies.GetSize(), 5);
    const CQhBody& body = bodies[0];
    EXPECT_EQ(body.m_strCenterStation, "1200");
    EXPECT_EQ(body.m_strCenterOffset, "-5");
    EXPECT_EQ(body.m_strAngle, "90");
    EXPECT_EQ(body.m_strWidth, "4");
    EXPECT_EQ(body.m_strLeftLength, "5");
    EXPECT_EQ(body.m_strRightLength, "6");
    EXPECT_EQ(body.m_strOpeningDirection, "左");
    EXPECT_EQ(body.m_strLeftElevation, "101");
    EXPECT_EQ(body.m_strRightElevation, "102");
    EXPECT_EQ(body.m_strStructureForm, "箱涵");
    EXPECT_EQ(body.m_strEdgeLines, "a|b");
    EXPECT_EQ(body.m_strRemark, "备注");
    // Rows 0 to 2 find no display above them and get 全部. Row 3 has its own 1;2, which row 4 then
    // takes over.
    const char* const display[] = {"全部", "全部", "全部", "1;2", "1;2"};
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(bodies[r].m_strDisplay, display[r]) << r;

    // Cut to three rows: the records that stay keep what the owner computed for them.
    for (int r = 0; r < 5; ++r)
        m_line.m_QhData.m_arrBody[r].m_bComputed = 1;
    m_view.m_List.SetRowCount(3);   // the store step adds the blank row again
    // No column holds m_bComputed, so a store that built its records from the grid alone would
    // reset it. Finding 1 in the three remaining rows proves that the existing records were
    // updated in place or carried over.
    ASSERT_EQ(m_view.StoreGridToDoc(FALSE), 1);
    ASSERT_EQ(bodies.GetSize(), 3);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(bodies[r].m_bComputed, 1) << r;
}

TEST_F(SmallStructureStores, WingWallsCarryTheStationAndReadTheirNumbersWhole)
{
    // The scope lasts to the end of the test, so the stores below, including the refused ones, run
    // under a locale whose decimal sign is a comma. The cells still use a point, and 3.5 must not
    // be cut to 3.
    CommaLocaleScope comma;
    LayOutColumns("PMZD_QH_BZQ", 14,
         {{"", "左前", "30", "5", "0.5", "3.5", "", "0.25", "0.6", "1.25", "", "0.8", "2%", ""},
          {"1200", "右前"},
          {"", "右后", "", "", "", "-20"},
          {"1300", "", "", "", "", "", "", "", "", "", "", "", "", "2"}});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    const CArray<CQhBzq>& walls = m_line.m_QhData.m_arrBzq;
    ASSERT_EQ(walls.GetSize(), 4);
    const CQhBzq& wall = walls[0];
    EXPECT_EQ(wall.m_strCenterStation, "");   // nothing above row 0
    EXPECT_EQ(wall.m_strWingWallPosition, "左前");
    EXPECT_EQ(wall.m_strFlareAngle, "30");
    EXPECT_EQ(wall.m_strWingWallLength, "5");
    EXPECT_EQ(wall.m_strOpeningHeightDiff, "0.5");
    EXPECT_EQ(wall.m_dRearWallHeight, 3.5);
    // A blank number cell is stored as 0, without a refusal.
    EXPECT_EQ(wall.m_dFrontWallHeight, 0.0);
    EXPECT_EQ(wall.m_dWallBackSlope, 0.25);
    EXPECT_EQ(wall.m_dWallTopWidth, 0.6);
    EXPECT_EQ(wall.m_dFrontApronWidth, 1.25);
    EXPECT_EQ(wall.m_dBackApronWidth, 0.0);
    EXPECT_EQ(wall.m_dFoundationThickness, 0.8);
    EXPECT_EQ(wall.m_strFlowGrade, "2%");
    // Row 2 has no station and takes 1200 from row 1; row 3 brings its own 1300, which ends the
    // carrying.
    EXPECT_EQ(walls[2].m_strCenterStation, "1200");
    EXPECT_EQ(walls[2].m_dRearWallHeight, -20.0);
    EXPECT_EQ(walls[3].m_strCenterStation, "1300");
    const char* const display[] = {"全部", "全部", "全部", "2"};
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(walls[r].m_strDisplay, display[r]) << r;

    // The slope and the widths are drop-downs, which take any typed text: one that is no number
    // is refused with its row, and the walls stay as stored; the heights' number cells take
    // numbers only, so the digits before a slip are never a height.
    const struct {
        int col;
        const char* text;
        const char* refusal;
    } slips[] = {
        {8, "4x", "八字墙数据第1行处发现错误：“4x”不是有效的数值"},
        {11, "0.2O", "八字墙数据第1行处发现错误：“0.2O”不是有效的数值"},
        {6, "3.5m", nullptr},
    };
    for (const auto& slip : slips) {
        // Cleared for each slip, so the message list compared below holds nothing from the one
        // before.
        Responder().ClearEvents();
        // Setting the text directly goes around the check made on typing, which is how a number
        // cell can come to hold 3.5m.
        m_view.m_List.SetCellText(0, slip.col, slip.text);
        if (slip.refusal) {
            EXPECT_EQ(m_view.StoreGridToDoc(TRUE), 0) << slip.text;
            // Grid row 0 is reported as 第1行: messages count rows from 1.
            EXPECT_EQ(Responder().Messages(), std::vector<CString>{CString(slip.refusal)}) << slip.text;
            // 0.25 comes from the first store. By the second slip column 8 has been blanked, so a
            // store that wrote part of the row before refusing would leave 0 here.
            EXPECT_EQ(walls[0].m_dWallBackSlope, 0.25) << slip.text;
        } else {
            EXPECT_EQ(m_view.StoreGridToDoc(TRUE), 1) << slip.text;
            // The height was 3.5 before this store. 3.5m turns it into 0 and not back into 3.5, so
            // the digits in front of the letter were not used.
            EXPECT_EQ(walls[0].m_dRearWallHeight, 0.0) << slip.text;
        }
        // Blanked again so that the next slip is the only bad cell in the row.
        m_view.m_List.SetCellText(0, slip.col, "");
    }
}

TEST_F(SmallStructureStores, CulvertConeSlopesAndQuadrilateralStructures)
{
    LayOutColumns("PMZD_QH_ZHP", 6, {{"1200", "左前", "3", "4", "5", "0.5"}, {"", "右前"}});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    const CArray<CQhZhp>& cones = m_line.m_QhData.m_arrZhp;
    ASSERT_EQ(cones.GetSize(), 2);
    EXPECT_EQ(cones[0].m_strConeHeight, "3");
    EXPECT_EQ(cones[0].m_strLongAxisLength, "4");
    EXPECT_EQ(cones[0].m_strTransAxisLength, "5");
    EXPECT_EQ(cones[0].m_strPointSpacing, "0.5");
    // The cone slopes carry their station down as the wing walls do.
    EXPECT_EQ(cones[1].m_strCenterStation, "1200");
    EXPECT_EQ(cones[1].m_strConePosition, "右前");

    LayOutColumns("PMZD_SBXJGW", 12,
         {{"100", "90", "1", "2", "3", "4", "5", "正做", "101", "2%", "涵洞", ""},
          {"200", "", "", "", "", "", "", "", "", "", "", "A;B"},
          {"300"}});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    const CArray<CPmZdView::CSbxJgw>& quads = m_line.m_arrSbxJgw;
    ASSERT_EQ(quads.GetSize(), 3);
    EXPECT_EQ(quads[0].m_strRight, "5");
    EXPECT_EQ(quads[0].m_strMode, "正做");
    EXPECT_EQ(quads[0].m_strCenterElevation, "101");
    EXPECT_EQ(quads[0].m_strCrossSlope, "2%");
    EXPECT_EQ(quads[0].m_strRemark, "涵洞");
    EXPECT_EQ(quads[0].m_strDisplay, "全部");
    EXPECT_EQ(quads[1].m_strDisplay, "A;B");
    // The display 2 rows up is not looked at: row 2 takes A;B from the row right above it, not the
    // 全部 of row 0.
    EXPECT_EQ(quads[2].m_strDisplay, "A;B");
    EXPECT_EQ(quads[2].m_strStation, "300");   // the station is not carried

    // Only the blank row empties the list.
    LayOutColumns("PMZD_SBXJGW", 12, {});
    // An empty table is a valid one to store: the answer is still 1, and the three records of the
    // store before are gone.
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    EXPECT_EQ(quads.GetSize(), 0);
}

TEST_F(SmallStructureStores, OutlinesAndConeSlopesTakeTheirFlagsAndSeparators)
{
    LayOutColumns("PMZD_JGWZB", 4,
         {{"泵站", "1200", "90；10|－45；5", ""}, {"井", "1300", "", "否"}, {"井2", "", "", "否 "}, {"", "", "", "是"}});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    const CArray<CPmZdView::CJgwZb>& outlines = m_line.m_arrJgwZb;
    ASSERT_EQ(outlines.GetSize(), 4);
    EXPECT_EQ(outlines[0].m_strName, "泵站");
    EXPECT_EQ(outlines[0].m_strStation, "1200");
    // The full-width semicolons and the full-width minus become plain ones, so 90；10|－45；5 is kept
    // as 90;10|-45;5. The bar between the pairs is left as it is.
    EXPECT_EQ(outlines[0].m_strAnglesDistances, "90;10|-45;5");
    // Row 0 is blank and row 3 says 是, so both are shown. Row 2 holds 否 with a trailing space,
    // which is not an exact match and counts as shown too.
    const int shown[] = {1, 0, 1, 1};
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(outlines[r].m_bShow, shown[r]) << r;

    // Set before the cone slopes because their offsets and lengths are doubles; the outlines above
    // have no number to parse.
    CommaLocaleScope comma;
    LayOutColumns("PMZD_ZHPFY", 9,
         {{"Z1", "正向左侧", "1200", "90", "12.5", "3", "4.5", "", "否"}, {"Z2", "", "", "", "", "", "", "0.5", "否 "}});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    const CArray<CPmZdView::CZhpFy>& cones = m_line.m_arrZhpFy;
    ASSERT_EQ(cones.GetSize(), 2);
    EXPECT_EQ(cones[0].m_strPosition, "正向左侧");
    EXPECT_EQ(cones[0].m_strCenterStation, "1200");
    EXPECT_EQ(cones[0].m_strAngle, "90");
    EXPECT_EQ(cones[0].m_dEdgeOffset, 12.5);
    EXPECT_EQ(cones[0].m_dTransLength, 3.0);
    EXPECT_EQ(cones[0].m_dLongLength, 4.5);
    // A blank spacing is stored as 0, although a record that was not given one shows 1 in the
    // layout.
    EXPECT_EQ(cones[0].m_dPointSpacing, 0.0);
    EXPECT_EQ(cones[0].m_bShow, 0);
    EXPECT_EQ(cones[1].m_dPointSpacing, 0.5);
    EXPECT_EQ(cones[1].m_bShow, 1);

    LayOutColumns("PMZD_ZHPCHQW", 10, {{"Z1", "1", "2", "3", "45", "60", "1:1.5", "1:1", "沿B轴", "x;y;h"}});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    // Taken after the store, because the element it refers to belongs to the array that the store
    // fills.
    const CPmZdView::CZhpChqw& check = m_line.m_arrZhpChqw[0];
    EXPECT_EQ(check.m_strApexH, "3");
    EXPECT_EQ(check.m_strAAzimuth, "45");
    EXPECT_EQ(check.m_strBAngle, "60");
    // These slopes are kept as text, so a ratio such as 1:1.5 passes through unparsed.
    EXPECT_EQ(check.m_strASlope, "1:1.5");
    EXPECT_EQ(check.m_strBSlope, "1:1");
    EXPECT_EQ(check.m_strBSlopeDirection, "沿B轴");
    EXPECT_EQ(check.m_strMeasured, "x;y;h");
}

} // namespace
