// The whole line's input tables in the data-input grid: chain breaks with their description, the
// copying and checking stores, the edge line of one plate as one text, the crossfall and width
// rows with a value per plate, and the junctions.

#include "data_view_fixture.h"

#include "test_support.h"

#include "alignment/edge_line.h"

namespace {

// Tests either show a table from records set in m_line or type rows with Fill and call a store,
// then compare the records with the cells. Fill bypasses the table's own layout, so a store can be
// tested without showing its table first.
class AlignmentInputKinds : public DataViewFixture {
protected:
    CListEx& Grid() { return m_view.m_List; }


    // The rows given and the blank row, into columns 1.., which exist afterwards.
    void Fill(const std::vector<std::vector<const char*>>& rows)
    {
        // Column 0 is not written, so a row of n values needs n + 1 columns. Columns are added but
        // not removed, and a table shown earlier keeps its extra ones.
        for (const auto& row : rows)
            while (Grid().GetColumnCount() <= static_cast<int>(row.size()))
                Grid().InsertColumn(Grid().GetColumnCount(), "", LVCFMT_LEFT, 60, -1);
        // The extra row stands for the blank one at the end of the table, which the stores do not
        // turn into a record.
        Grid().SetRowCount(static_cast<int>(rows.size()) + 1);
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
                Grid().SetCellText(r, c + 1, rows[r][c]);
    }

    // Plates and edge lines are sized together, because an edge line belongs to the plate with the
    // same index on its side.
    void AddPlates(int left, int right)
    {
        m_line.m_BzhHdm.m_arrLeft.SetSize(left);
        for (int i = 0; i < left; ++i)
            m_line.m_BzhHdm.m_arrLeft[i].m_strName.Format("L%d", i);
        m_line.m_BzhHdm.m_arrRight.SetSize(right);
        for (int i = 0; i < right; ++i)
            m_line.m_BzhHdm.m_arrRight[i].m_strName.Format("R%d", i);
        m_line.m_arrDlBxLeft.SetSize(left);
        m_line.m_arrDlBxRight.SetSize(right);
    }
};

TEST_F(AlignmentInputKinds, ChainBreakDescriptions)
{
    m_view.ShowDataType("PMZD_DUANLIAN");
    EXPECT_EQ(Headings(), (std::vector<CString>{"来向(断前)桩号", "去向(断后)桩号", "断链描述"}));
    struct Case {
        const char* back;
        const char* ahead;
        const char* description;
    };
    // The description is the back station minus the ahead station: 12500.568 - 12488.235 = 12.333
    // is a long chain, the negative difference a short one, and zero falls to the short side. With
    // no ahead station the description is cleared.
    const Case cases[] = {
        {"12500.568", "12488.235", "长链12.333m"},
        {"13488.235", "13500.568", "短链12.333m"},
        {"14000", "14000", "短链0m"},
        {"15000", "", ""},   // the old text describes no break any more
    };
    Fill({{cases[0].back, cases[0].ahead}, {cases[1].back, cases[1].ahead},
          {cases[2].back, cases[2].ahead}, {cases[3].back, cases[3].ahead, "长链5m"}});
    // One call does two things: it copies the stations into the records and writes the description
    // back into column 3.
    m_view.StoreChainBreaks();
    ASSERT_EQ(m_line.m_arrDuanLian.GetSize(), 4);
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(Grid().GetCellText(r, 3), cases[r].description) << r;
        EXPECT_EQ(m_line.m_arrDuanLian[r].m_strBackStation, cases[r].back);
        EXPECT_EQ(m_line.m_arrDuanLian[r].m_strAheadStation, cases[r].ahead);
    }

    // The same under a desktop locale whose decimal separator is a comma.
    CommaLocaleScope comma;
    m_view.StoreChainBreaks();
    // A conversion that expected a comma would stop at the point and give 12500 - 12488 = 12
    // instead of 12.333.
    EXPECT_EQ(Grid().GetCellText(0, 3), "长链12.333m");
}

TEST_F(AlignmentInputKinds, ChainBreakPrefixColumnNeedsBothSettings)
{
    m_line.m_arrDuanLian.SetSize(1);
    m_line.m_arrDuanLian[0].m_strBackStation = "1000";
    m_line.m_arrDuanLian[0].m_strAheadStation = "990";
    m_line.m_arrDuanLian[0].m_strPrefix = "AK";
    struct Case {
        int prefixes;
        int increment;
        int columns;
    };
    // The counts include column 0. The prefix column appears for settings 1 and 3 together;
    // changing either one leaves four columns.
    for (const Case& c : {Case{1, 3, 5}, Case{1, 2, 4}, Case{0, 3, 4}}) {
        m_line.m_bStationPrefix = c.prefixes;
        m_line.m_nPrefixIncrement = c.increment;
        // Leaving the table and showing it again lays the columns out under the changed settings.
        m_view.ShowDataType("");
        m_view.ShowDataType("PMZD_DUANLIAN");
        ASSERT_EQ(Grid().GetColumnCount(), c.columns);
        EXPECT_EQ(Grid().GetColumnTitle(c.columns - 1), "断链描述");
        if (c.columns == 5) {
            EXPECT_EQ(Grid().GetColumnTitle(3), "桩号冠号");
            EXPECT_EQ(Grid().GetCellText(0, 3), "AK");
        }
        // The store that the compute runs after the switch keeps the prefix either way.
        EXPECT_EQ(m_line.m_arrDuanLian[0].m_strPrefix, "AK");
        EXPECT_EQ(Grid().GetCellText(0, c.columns - 1), "长链10m");
    }
    // The last case of the loop left the prefixes off, so both settings are restored before the
    // prefix cell is edited.
    m_line.m_bStationPrefix = 1;
    m_line.m_nPrefixIncrement = 3;
    m_view.ShowDataType("");
    m_view.ShowDataType("PMZD_DUANLIAN");
    Grid().SetCellText(0, 3, "BK");
    m_view.StoreChainBreaks();
    EXPECT_EQ(m_line.m_arrDuanLian[0].m_strPrefix, "BK");
}

TEST_F(AlignmentInputKinds, CopyingStoresPutColumnsIntoTheirFields)
{
    Fill({{"1500", "加1"}});
    EXPECT_EQ(m_view.StoreExtraStations(), 1);
    EXPECT_EQ(m_line.m_arrJzh[0].m_strName, "加1");

    Fill({{"K1", "100", "200", "30", "备注", "1500"}, {"K2"}});
    EXPECT_EQ(m_view.StoreControlPoints(), 1);
    // The second row holds a name alone and still becomes a record, with its other fields empty.
    ASSERT_EQ(m_line.m_arrKzd.GetSize(), 2);
    const CPmZdView::CKzd& point = m_line.m_arrKzd[0];
    EXPECT_EQ(point.m_strY, "200");
    EXPECT_EQ(point.m_strRemark, "备注");
    EXPECT_EQ(point.m_strStation, "1500");
    EXPECT_EQ(m_line.m_arrKzd[1].m_strX, "");

    Fill({{"", "100", "200", "隧道", "一号", "90", "5", "6", "2*50m"}});
    EXPECT_EQ(m_view.StoreBridgesTunnels(), 1);
    const CPmZdView::CQlSdData& tunnel = m_line.m_arrQlSd[0];
    EXPECT_EQ(tunnel.m_strType, "隧道");
    EXPECT_EQ(tunnel.m_strName, "一号");
    EXPECT_EQ(tunnel.m_strRightWidth, "6");
    // The last column is free text; the count and span stay together exactly as typed.
    EXPECT_EQ(tunnel.m_strSpans, "2*50m");

    // Only the blank row: no records.
    Fill({});
    m_view.StoreControlPoints();
    EXPECT_EQ(m_line.m_arrKzd.GetSize(), 0);
}

TEST_F(AlignmentInputKinds, ProfileStoresReturnTheirChecks)
{
    Fill({{"100", "5"}});
    // One station is refused with 0, and the reason is left in m_strLastReport.
    EXPECT_EQ(m_view.StoreProfileGround(), 0);
    EXPECT_EQ(m_line.m_strLastReport, "纵断面地面线数据应至少两个桩号！请继续输入");
    Fill({});
    // An empty table passes, so the rule of two stations applies once something has been entered.
    EXPECT_EQ(m_view.StoreProfileGround(), 1);

    // A failing check finds no grade point of the old rows left.
    m_line.m_arrBpd.SetSize(3);
    // The three grade points set above stand for an earlier result. A single design row fails the
    // check, yet the row itself is recorded and the old points are gone.
    Fill({{"100", "5", "2000"}});
    EXPECT_EQ(m_view.StoreProfileDesign(), 0);
    EXPECT_EQ(m_line.m_arrBpd.GetSize(), 0);
    ASSERT_EQ(m_line.m_arrZdmShj.GetSize(), 1);
    EXPECT_EQ(m_line.m_arrZdmShj[0].m_strElevation, "5");
    EXPECT_EQ(m_line.m_arrZdmShj[0].m_strRadius, "2000");
}

TEST_F(AlignmentInputKinds, EdgeLineRowsAreOneText)
{
    AddPlates(3, 1);
    // A bar separates rows and a comma separates fields, so this text is two rows: one of eight
    // fields and one of a single field.
    m_line.m_arrDlBxLeft[2].m_strInput = "1,2,3,4,线性,6,7,8|100";
    // The key ends in the side and the plate's index from zero; L2 is the third left plate, the
    // one StoreEdgeLines(1, 2) writes.
    m_view.ShowDataType("PMZD_DLBXL2");
    ASSERT_EQ(Grid().GetColumnCount(), 7);
    // Two stored rows and the blank one.
    ASSERT_EQ(Grid().GetRowCount(), 3);
    EXPECT_EQ(Grid().GetCellText(0, 5), "线性");
    EXPECT_EQ(Grid().GetCellText(0, 6), "6");    // fields past the sixth are not shown
    EXPECT_EQ(Grid().GetCellText(1, 1), "100");
    EXPECT_EQ(Grid().GetCellText(1, 2), "");
    EXPECT_EQ(Grid().m_arrColAttrib[5].m_strHint, "同上");
    EXPECT_EQ(Grid().m_arrColAttrib[5].m_arrChoices.GetSize(), 6);

    Fill({{"1500", "", "3000.1", "500.2", "线性", ""}, {"1600", "2.5"}});
    EXPECT_EQ(m_view.StoreEdgeLines(1, 2), 1);
    // Each row is written with six fields, so the short second row is padded with commas and its
    // columns keep their places when read back.
    EXPECT_EQ(m_line.m_arrDlBxLeft[2].m_strInput, "1500,,3000.1,500.2,线性,|1600,2.5,,,,");
    Fill({});
    m_view.StoreEdgeLines(1, 2);
    EXPECT_EQ(m_line.m_arrDlBxLeft[2].m_strInput, "");

    // Through the store step a typed separator stays inside its cell.
    m_view.ShowDataType("PMZD_DLBXR0");
    Fill({{"A,B", "1|2"}});
    EXPECT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    // The typed comma and bar become their full-width forms, so splitting the text later yields
    // the same two cells, not extra fields or rows.
    EXPECT_EQ(m_line.m_arrDlBxRight[0].m_strInput, "A，B,1｜2,,,,");
}

TEST_F(AlignmentInputKinds, EdgeLineNumbersBeyondTheSideStoreNothing)
{
    AddPlates(3, 0);
    m_line.m_arrDlBxLeft[0].m_strInput = "1";
    // Index 7 is past the three left plates, -1 is below the first, and the right side has no
    // plates, so even its index 0 does not exist.
    for (const char* key : {"PMZD_DLBXL7", "PMZD_DLBXL-1", "PMZD_DLBXR0"}) {
        SCOPED_TRACE(key);
        m_view.ShowDataType(key);
        // The table still appears, with its columns and one blank row, so what refuses the number
        // is the store and not the display.
        EXPECT_EQ(Grid().GetColumnCount(), 7);
        EXPECT_EQ(Grid().GetRowCount(), 1);
        Fill({{"100", "2"}});
        EXPECT_EQ(m_view.StoreGridToDoc(TRUE), 0);
    }
    // Index 3 is the first past the plates 0 to 2. The next call asks for the right side, given as
    // 0, which is empty.
    EXPECT_EQ(m_view.StoreEdgeLines(1, 3), 0);
    EXPECT_EQ(m_view.StoreEdgeLines(0, 0), 0);
    EXPECT_EQ(m_line.m_arrDlBxLeft[0].m_strInput, "1");
    EXPECT_TRUE(Responder().Messages().empty());
}

TEST_F(AlignmentInputKinds, CrossfallColumnsFollowThePlates)
{
    AddPlates(2, 3);
    m_line.m_arrHpData.SetSize(1);
    CPmZdView::CLkHpData& row = m_line.m_arrHpData[0];
    row.m_strStation = "100";
    // Four values on the left for two plates and one on the right for three, so that showing the
    // table has to shorten one side and lengthen the other.
    row.m_arrLeft.SetSize(4);
    for (int i = 0; i < 4; ++i)
        row.m_arrLeft[i].m_strText.Format("l%d", i);
    row.m_arrRight.SetSize(1);
    row.m_arrRight[0].m_strText = "r0";
    row.m_strCircleImprovement = "30";

    const char* const riroMenu[] = {"变化点桩号", "过渡方式", "L1", "L0", "R0", "R1", "R2"};
    m_view.ShowDataType("PMZD_HP");
    // Left plates run from the outermost to the innermost and right plates the other way, so the
    // columns read across the road. L1 comes before L0, and column 3 holds the left value with
    // index 1.
    EXPECT_EQ(Headings(), (std::vector<CString>{riroMenu, riroMenu + 7}));
    ASSERT_EQ(m_view.m_arrAssist.GetSize(), 4);
    EXPECT_EQ(m_view.m_arrAssist[3].m_strText, "加宽超高辅助输入");
    for (int c = 1; c <= 7; ++c)
        EXPECT_EQ(Grid().m_arrColAttrib[c].m_arrMenuId.GetSize(), 1) << c;
    EXPECT_EQ(Grid().m_arrColAttrib[3].m_strTip.Find("L1横坡"), 0);
    // The record now holds as many values per side as there are plates.
    EXPECT_EQ(row.m_arrLeft.GetSize(), 2);
    EXPECT_EQ(row.m_arrRight.GetSize(), 3);
    EXPECT_EQ(Grid().GetCellText(0, 3), "l1");
    EXPECT_EQ(Grid().GetCellText(0, 4), "l0");
    EXPECT_EQ(Grid().GetCellText(0, 5), "r0");

    // With this type the table gains the circle column, two of the four assist entries go, and the
    // menus remain on the transition column alone.
    m_line.m_BzhHdm.m_nRiroType = 6;
    m_view.ShowDataType("");
    m_view.ShowDataType("PMZD_HP");
    ASSERT_EQ(Grid().GetColumnCount(), 9);
    EXPECT_EQ(Grid().GetColumnTitle(8), "圆改善");
    EXPECT_EQ(Grid().GetCellText(0, 8), "30");
    EXPECT_EQ(m_view.m_arrAssist.GetSize(), 2);
    for (int c = 1; c <= 8; ++c)
        EXPECT_EQ(Grid().m_arrColAttrib[c].m_arrMenuId.GetSize(), c == 2 ? 1 : 0) << c;
    EXPECT_EQ(Grid().m_arrColAttrib[2].m_arrMenuId[0], 2090);

    Fill({{"200", "线性", "a1", "a0", "b0", "b1", "b2", "40"}});
    m_view.StoreCrossfall();
    const CPmZdView::CLkHpData& stored = m_line.m_arrHpData[0];
    EXPECT_EQ(stored.m_strStation, "200");
    EXPECT_EQ(stored.m_strTransition, "线性");
    // The store undoes the mirrored order: a1 was typed before a0, but a0 goes to index 0.
    EXPECT_EQ(stored.m_arrLeft[0].m_strText, "a0");
    EXPECT_EQ(stored.m_arrLeft[1].m_strText, "a1");
    EXPECT_EQ(stored.m_arrRight[2].m_strText, "b2");
    EXPECT_EQ(stored.m_strCircleImprovement, "40");

    // The width rows take the same shape without the circle column.
    Fill({{"300", "", "w1", "w0", "v0", "v1", "v2"}});
    m_view.StoreWidthTable();
    ASSERT_EQ(m_line.m_arrLkData.GetSize(), 1);
    EXPECT_EQ(m_line.m_arrLkData[0].m_arrLeft[1].m_strText, "w1");
    EXPECT_EQ(m_line.m_arrLkData[0].m_arrRight[0].m_strText, "v0");
    // The crossfall layout with its eighth column is still in the grid, and the width store leaves
    // this field empty all the same.
    EXPECT_EQ(m_line.m_arrLkData[0].m_strCircleImprovement, "");
}

TEST_F(AlignmentInputKinds, PlateValuesAndRowTextsTakeTheirOwnSafeForm)
{
    AddPlates(1, 1);
    m_view.ShowDataType("PMZD_LK");
    Fill({{"1,5|", "线性", "3,5", "4|5"}});
    m_view.StoreGridToDoc(TRUE);
    // The station cell changes its bar but keeps its comma, while in the plate cells below both
    // are replaced.
    EXPECT_EQ(Grid().GetCellText(0, 1), "1,5｜");
    EXPECT_EQ(Grid().GetCellText(0, 3), "3，5");
    EXPECT_EQ(Grid().GetCellText(0, 4), "4｜5");
    // The record receives the replaced text, so the grid and the record agree.
    EXPECT_EQ(m_line.m_arrLkData[0].m_arrLeft[0].m_strText, "3，5");
}

TEST_F(AlignmentInputKinds, OfferedStationsAreThePlansMainPoints)
{
    using Element = CPmZdView::CPmElement;
    // Builds one element per letter, starting 100 m apart from 1000, and returns the station
    // choices of column 1. The table is left and shown again because the choices are gathered when
    // it is laid out.
    auto chain = [&](const char* types) {
        m_line.m_arrPmElement.RemoveAll();
        for (int i = 0; types[i]; ++i) {
            Element element;
            element.m_cType = types[i];
            element.m_dStartMileage = 1000.0 + 100.0 * i;
            m_line.m_arrPmElement.Add(element);
        }
        m_view.ShowDataType("");
        m_view.ShowDataType("PMZD_HP");
        std::vector<CString> offered;
        for (const CString& choice : Grid().m_arrColAttrib[1].m_arrChoices)
            offered.push_back(choice);
        return offered;
    };
    // Uses the line's own formatting, so the comparison depends on which stations are offered and
    // not on how they are written.
    auto at = [&](int i) { return m_line.FormatStation(1000.0 + 100.0 * i, 0); };
    EXPECT_EQ(chain("ZHYHZ "), (std::vector<CString>{at(0), at(1), at(2), at(3), at(4), at(5)}));
    // A line that begins with a clothoid offers its start once, as a clothoid end.
    EXPECT_EQ(chain("HY "), (std::vector<CString>{at(0), at(1), at(2)}));
    // A clothoid at the end of a chain offers no end beyond it.
    EXPECT_EQ(chain("ZH"), (std::vector<CString>{at(0), at(1)}));
    // Without plan elements there is nothing to offer, and the column has no choices.
    EXPECT_TRUE(chain("").empty());
}

TEST_F(AlignmentInputKinds, JunctionRows)
{
    m_line.m_arrJchk.SetSize(1);
    m_line.m_arrJchk[0].m_strName = "东";
    // The semicolons and bars belong to the junction's own data, which passes through the grid as
    // one cell without being split.
    m_line.m_arrJchk[0].m_strData = "1;2|3;4";
    m_view.ShowDataType("PMZD_JCHK");
    EXPECT_EQ(Headings(), (std::vector<CString>{"交叉口名称", "桩号", "交叉口数据"}));
    EXPECT_EQ(Grid().m_arrColAttrib[3].m_nType, 11);
    EXPECT_EQ(Grid().m_arrColAttrib[3].m_arrMenuId[0], 2045);
    EXPECT_EQ(Grid().GetCellText(0, 3), "1;2|3;4");
    Fill({{"西", "1500", "5;6"}, {"北"}});
    EXPECT_EQ(m_view.StoreIntersections(), 1);
    ASSERT_EQ(m_line.m_arrJchk.GetSize(), 2);
    EXPECT_EQ(m_line.m_arrJchk[0].m_strStation, "1500");
    EXPECT_EQ(m_line.m_arrJchk[0].m_strData, "5;6");
    // A row with just a name is kept as a junction too.
    EXPECT_EQ(m_line.m_arrJchk[1].m_strName, "北");
}

} // namespace
