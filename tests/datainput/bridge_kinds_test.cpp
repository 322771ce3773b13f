// The bridge tables: repeated pier texts left to the grey "同上" and carried down again, template
// names by group, a bridge that does not exist, the variable-section choices refreshed after an
// extraction, the pier templates with where they are used and the hover texts of their sizes and
// of a centre-and-axis cell, and the bridges and tunnels marked on the line.

#include "data_view_fixture.h"

#include "alignment/bridge_tunnel_row.h"
#include "geometry/number_text.h"
#include "platform/codepage.h"

namespace {

using Pier = CBridge::CQlDt;

// Fills the document's bridge, pier, template and tunnel records, shows them in the view's grid
// and checks cells, column settings and what a store brings back. A test puts its records into
// m_bridges or m_line first and then calls ShowDataType with a table key, since showing a table is
// what copies the records into cells. Edits are made on m_view.m_List and reach the records
// through StoreGridToDoc. The number at the end of a PMZD_BRIDGE key is the zero-based index into
// m_aQl.
class BridgeKinds : public DataViewFixture {
protected:
    // The result refers to the element inside m_aQl, so piers added through it land in the
    // document. Adding a further bridge may move the elements; a reference that is kept has to
    // come from the last call or be used up before the next one.
    CBridge::CQl& AddBridge(const char* name)
    {
        CBridge::CQl bridge;
        bridge.m_strName = name;
        m_bridges.m_aQl.Add(bridge);
        return m_bridges.m_aQl[m_bridges.m_aQl.GetSize() - 1];
    }

    static Pier MakePier(const char* name, const char* station, const char* axis, const char* structure)
    {
        Pier pier;
        pier.m_strName = name;
        pier.m_strStation = station;
        pier.m_strCenter = axis;
        pier.m_strJg = structure;
        return pier;
    }

    std::vector<CString> Choices(int col) const
    {
        const CStringArray& choices = m_view.m_List.m_arrColAttrib[col].m_arrChoices;
        return std::vector<CString>(choices.begin(), choices.end());
    }

    CString Cell(int row, int col) const { return m_view.m_List.GetCellText(row, col); }
};

// A blank cell stands for the text above it, both when the records are shown and when the grid is
// stored; the test goes through both directions and then edits the grid.
TEST_F(BridgeKinds, RepeatedPierTextsShowAsAboveAndStoreCarriedDown)
{
    AddBridge("甲桥");
    CBridge::CQl& bridge = AddBridge("乙桥");
    for (const char* structure : {"A", "B", "C"})
        bridge.m_aDt.Add(MakePier("1#墩", "1200", ";5;;90;;", structure));
    m_view.ShowDataType("PMZD_BRIDGE1");

    CListEx& grid = m_view.m_List;
    ASSERT_EQ(grid.GetColumnCount(), 7);
    ASSERT_EQ(grid.GetRowCount(), 4);
    EXPECT_EQ(grid.GetColumnTitle(3), "墩台中心与轴向");
    const CListEx::CColAttrib& axis = grid.m_arrColAttrib[3];
    EXPECT_EQ(axis.m_nType, 11);
    EXPECT_EQ(axis.m_strHint, "同上");
    EXPECT_EQ((std::vector<int>(axis.m_arrMenuId.begin(), axis.m_arrMenuId.end())), (std::vector<int>{2084, 2084}));
    EXPECT_EQ(axis.m_arrMenuText[0], "由对话框输入");
    EXPECT_EQ(axis.m_pfnTip, &CBridge::FormatPierCenterTip);
    EXPECT_EQ(grid.m_arrColAttrib[4].m_pfnTip, &CBridge::FormatStructureTip);
    EXPECT_EQ(grid.m_arrColAttrib[5].m_pfnTip, &CBridge::FormatStructureElevationTip);
    EXPECT_EQ(grid.m_arrColAttrib[4].m_arrMenuId[0], 2088);
    EXPECT_EQ(grid.m_arrColAttrib[5].m_arrMenuId[0], 2085);
    CStringArray elevationHint;
    SplitString(grid.m_arrColAttrib[5].m_strTip, elevationHint, '\n');
    ASSERT_EQ(elevationHint.GetSize(), 5);
    EXPECT_EQ(elevationHint[4], "C-2表示结构各点桥面高差为-2。");
    EXPECT_TRUE(m_view.m_btnCadImport.isEnabled());
    for (int col = 1; col <= 3; ++col) {
        EXPECT_EQ(Cell(0, col), CString(col == 1 ? "1#墩" : col == 2 ? "1200" : ";5;;90;;"));
        EXPECT_EQ(Cell(1, col), "") << col;
        EXPECT_EQ(Cell(2, col), "") << col;
    }
    EXPECT_EQ(Cell(2, 4), "C");

    // Columns 1 to 3 of rows 1 and 2 are blank at this point. Storing must fill them from row 0,
    // or two of the three piers would lose name, station and axis.
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    for (const Pier& pier : bridge.m_aDt) {
        EXPECT_EQ(pier.m_strName, "1#墩");
        EXPECT_EQ(pier.m_strStation, "1200");
        EXPECT_EQ(pier.m_strCenter, ";5;;90;;");
    }

    // A name typed in row 0 names every pier; one typed in row 3 names them from there on.
    grid.SetRowCount(6);
    grid.SetCellText(3, 1, "2#墩");
    // Row 4 has a structure but no name and still becomes a record: rows 0 to 2 carry 1#墩, row 3
    // has its own name, row 4 takes 2#墩 from row 3, and the blank row 5 is not stored, which
    // leaves five piers.
    grid.SetCellText(4, 4, "D");
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    const char* const names[] = {"1#墩", "1#墩", "1#墩", "2#墩", "2#墩"};
    ASSERT_EQ(bridge.m_aDt.GetSize(), 5);
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(bridge.m_aDt[r].m_strName, names[r]) << r;
    EXPECT_EQ(m_bridges.m_aQl[0].m_aDt.GetSize(), 0);

    // Only the blank row: this bridge's piers go, the bridge stays.
    grid.SetRowCount(0);
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    ASSERT_EQ(m_bridges.m_aQl.GetSize(), 2);
    EXPECT_EQ(bridge.m_aDt.GetSize(), 0);
}

// One bridge exists, at index 0, while the key asks for index 4. The columns are still laid out
// and the input row is there, yet a store answers 0 and the text typed must not end up in another
// bridge.
TEST_F(BridgeKinds, ABridgeThatDoesNotExistShowsNoRowAndStoresNothing)
{
    AddBridge("甲桥").m_aDt.Add(MakePier("0#台", "100", "", ""));
    m_view.ShowDataType("PMZD_BRIDGE4");
    EXPECT_EQ(m_view.m_List.GetColumnCount(), 7);
    EXPECT_EQ(m_view.m_List.GetRowCount(), 1);
    m_view.m_List.SetCellText(0, 1, "1#墩");
    EXPECT_EQ(m_view.StoreGridToDoc(TRUE), 0);
    EXPECT_EQ(m_view.StoreBridgeData(4), 0);
    EXPECT_EQ(m_bridges.m_aQl[0].m_aDt[0].m_strName, "0#台");
}

TEST_F(BridgeKinds, TemplateNamesAreCarriedAndListedOncePerGroup)
{
    LayOut("PMZD_QLDTMB", {"模板名称", "结构部位", "结构形式", "结构定位与尺寸", "纵轴夹角", "图形"},
           {{"圆墩", "桩基", "圆形", "0;0;1.5", "0"}, {"", "承台"}, {"", "墩身"}, {"方墩", "墩身"}, {"圆墩", "盖梁"}});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    const CArray<CBridge::CQlJg>& structures = m_bridges.m_aJgMb;
    ASSERT_EQ(structures.GetSize(), 5);
    // The blank name in row 2 is filled through row 1, itself blank, from 圆墩 in row 0.
    EXPECT_EQ(structures[2].m_strMbName, "圆墩");
    EXPECT_EQ(structures[2].m_strPart, "墩身");
    EXPECT_EQ(structures[0].m_strSize, "0;0;1.5");

    AddBridge("甲桥");
    m_view.ShowDataType("PMZD_BRIDGE0");
    // A name is listed once per run of equal neighbours, not once overall: 圆墩 on three rows gives
    // one entry, 方墩 the second, and 圆墩 on the last row a third.
    EXPECT_EQ(Choices(4), (std::vector<CString>{"圆墩", "方墩", "圆墩"}));
}

static CBridge::CQlJg MakeStructure(const char* name, const char* part, const char* form, const char* sizes)
{
    CBridge::CQlJg structure;
    structure.m_strMbName = name;
    structure.m_strPart = part;
    structure.m_strForm = form;
    structure.m_strSize = sizes;
    return structure;
}

TEST_F(BridgeKinds, PierTemplatesShowTheirNameOnceAndWhereTheyAreUsed)
{
    m_bridges.m_aJgMb.RemoveAll();  // the sample templates aside
    m_bridges.m_aJgMb.Add(MakeStructure("圆墩", "桩基", "圆形", "1;0;0;1.5|2;0;3;1.5"));
    m_bridges.m_aJgMb.Add(MakeStructure("圆墩", "承台", "", "0;0;6;3"));
    m_bridges.m_aJgMb.Add(MakeStructure("圆墩", "墩身", "圆角矩形", ""));
    m_bridges.m_aJgMb.Add(MakeStructure("方墩", "墩身", "矩形", "0;0;2;2"));
    CBridge::CQl& river = AddBridge("沙河大桥");
    // A pier's structure is either a template name alone, which uses every part of that template,
    // or name and part joined by a hyphen, which uses that part alone.
    river.m_aDt.Add(MakePier("1#墩", "1200", "", "圆墩"));
    river.m_aDt.Add(MakePier("1#墩", "1200", "", "圆墩-承台"));
    river.m_aDt.Add(MakePier("2#墩", "1230", "", "圆墩-承台"));
    river.m_aDt.Add(MakePier("3#墩", "1260", "", "方墩"));
    AddBridge("K3跨线桥").m_aDt.Add(MakePier("0#台", "3000", "", "圆墩"));
    CBridge::CBjmQlJgMb varSection;
    varSection.m_strName = "渐变墩";
    varSection.m_strEndMb = "圆墩-墩身";
    m_bridges.m_aBjmMb.Add(varSection);
    m_view.ShowDataType("PMZD_QLDTMB");

    CListEx& grid = m_view.m_List;
    ASSERT_EQ(grid.GetColumnCount(), 7);
    ASSERT_EQ(grid.GetRowCount(), 5);
    EXPECT_TRUE(m_view.m_btnCadImport.isEnabled());
    // Four fixed patterns, then one suggestion per bridge. It is made from the bridge name alone:
    // K3跨线桥 has just 0#台 and still gets 1#墩.
    EXPECT_EQ(Choices(1), (std::vector<CString>{"XX桥0#台", "XX桥1#墩", "XX桥1~8墩", "XX桥通用墩",
                                                 "沙河大桥1#墩", "K3跨线桥1#墩"}));
    const std::vector<std::vector<int>> menus = {{2087, 2074}, {2074}, {2087, 2074}, {2087, 2074}, {}, {}};
    for (int col = 1; col <= 6; ++col) {
        const CListEx::CColAttrib& attrib = grid.m_arrColAttrib[col];
        EXPECT_EQ(std::vector<int>(attrib.m_arrMenuId.begin(), attrib.m_arrMenuId.end()), menus[col - 1]) << col;
    }
    EXPECT_EQ(grid.m_arrColAttrib[1].m_arrMenuText[0], "对话框输入（支持同步更名）");
    EXPECT_EQ(grid.m_arrColAttrib[1].m_strHint, "同上");
    EXPECT_EQ(grid.m_arrColAttrib[6].m_nType, 13);

    // The name shows once per template; where it is used comes from the stored name.
    const char* const names[] = {"圆墩", "", "", "方墩"};
    // Row 0 leaves out 2#墩, which names 承台 alone. Row 1 lists 1#墩 once although two of its records
    // match, one by the whole template and one by the part.
    const char* const uses[] = {"沙河大桥:1#墩 K3跨线桥:0#台", "沙河大桥:1#墩;2#墩 K3跨线桥:0#台",
                                "沙河大桥:1#墩 K3跨线桥:0#台 变截面:渐变墩", "沙河大桥:3#墩"};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(Cell(r, 1), names[r]) << r;
        EXPECT_EQ(Cell(r, 6), uses[r]) << r;
    }
    EXPECT_EQ(m_bridges.DescribeTemplateUse("", "桩基"), "");

    // The sizes as a small table under the titles the form calls for; nothing without a form or
    // sizes, so that the column's hint shows.
    const CListEx::TipProvider sizes = grid.m_arrColAttrib[4].m_pfnTip;
    ASSERT_EQ(sizes, &CBridge::FormatTemplateStructureTip);
    EXPECT_EQ(sizes(&grid, 0, 4), "编号\t纵距\t横距\t直径\n1\t0\t0\t1.5\n2\t0\t3\t1.5\n\n");
    EXPECT_EQ(sizes(&grid, 3, 4), "编号\t纵距\t横距\t横长\t纵长\n0\t0\t2\t2\n\n");
    // The provider reads the form from the cell at the time of the call. Changing it swaps the
    // titles, while the stored numbers pass through unchanged, neither padded nor cut to the
    // number of titles.
    grid.SetCellText(3, 3, "圆角矩形");
    EXPECT_EQ(sizes(&grid, 3, 4), "编号\t纵距\t横距\t横长\t纵长\t半径\n0\t0\t2\t2\n\n");
    grid.SetCellText(3, 3, "其他");
    EXPECT_EQ(sizes(&grid, 3, 4), "编号\t纵距\t横距\t半径\n0\t0\t2\t2\n\n");
    EXPECT_EQ(sizes(&grid, 1, 4), "");   // no form
    EXPECT_EQ(sizes(&grid, 2, 4), "");   // no sizes
    EXPECT_EQ(sizes(nullptr, 0, 4), "");
    EXPECT_EQ(sizes(&grid, -1, 4), "");
    EXPECT_EQ(grid.m_arrColAttrib[4].m_strTip, "结构定位与尺寸。该结构物定位及其尺寸相关数据");
}

TEST_F(BridgeKinds, BridgesAndTunnelsShowTheirTextsAsStored)
{
    m_line.m_arrQlSd.SetSize(1);
    CPmZdView::CQlSdData& tunnel = m_line.m_arrQlSd[0];
    tunnel.m_strStartStation = "1200";
    tunnel.m_strEndStation = "1800.5";
    tunnel.m_strType = "隧道";
    tunnel.m_strName = "东山隧道";
    tunnel.m_strSpans = "";
    m_view.ShowDataType("PMZD_QLSD");
    EXPECT_EQ(Headings(), (std::vector<CString>{"标注桩号", "起点桩号", "终点桩号", "类型", "名称",
                                                "夹角(°' \")", "左幅宽", "右幅宽", "跨径说明"}));
    EXPECT_EQ(RowTexts(0), (std::vector<CString>{"", "1200", "1800.5", "隧道", "东山隧道", "", "", "", ""}));
    EXPECT_EQ(m_view.m_List.GetRowCount(), 2);
    EXPECT_EQ(Choices(4), (std::vector<CString>{"桥梁", "隧道"}));
    // isVisibleTo asks whether the button would show if the view did, so the check holds without a
    // window on screen.
    EXPECT_TRUE(m_view.m_btnSort.isVisibleTo(&m_view));
    EXPECT_FALSE(m_view.m_btnCadImport.isEnabled());
}

TEST_F(BridgeKinds, VarSectionStructuresCarryAndTakeNewTemplatesOnRefresh)
{
    AddBridge("甲桥");
    CBridge::CBjmQlJgMb first;
    first.m_strName = "圆端墩";
    m_bridges.m_aBjmMb.Add(first);
    CBridge::CBjmQlJgFy structure;
    structure.m_strQlName = "甲桥";
    structure.m_strCenter = ";1";
    // The same object is added twice with another pier name, so bridge and centre repeat, the pier
    // differs and the template stays empty.
    for (const char* pier : {"1#墩", "2#墩"}) {
        structure.m_strDtName = pier;
        m_bridges.m_aBjmFy.Add(structure);
    }
    m_view.ShowDataType("PMZD_BJMQLJG_FY");
    CListEx& grid = m_view.m_List;
    ASSERT_EQ(grid.GetColumnCount(), 9);
    EXPECT_EQ(FromQString(m_view.m_btnConvert.text()), "提取");
    EXPECT_EQ(m_view.m_wndToolTip.GetToolText(&m_view.m_btnConvert), "从桥梁数据中提取变截面结构数据");
    EXPECT_EQ(Choices(1), std::vector<CString>{"甲桥"});
    EXPECT_EQ(Choices(5), std::vector<CString>{"圆端墩"});
    EXPECT_EQ(grid.m_arrColAttrib[5].m_nType, 10);
    EXPECT_EQ(Cell(0, 1), "甲桥");
    EXPECT_EQ(Cell(1, 1), "");
    EXPECT_EQ(Cell(1, 2), "2#墩");
    EXPECT_EQ(Cell(1, 4), "");
    EXPECT_EQ(Cell(0, 5), "");   // nothing to carry into row 0

    // Rows typed: the carried columns repeat, an empty template in row 0 stays empty.
    grid.SetCellText(1, 5, "圆端墩");
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    const CArray<CBridge::CBjmQlJgFy>& rows = m_bridges.m_aBjmFy;
    EXPECT_EQ(rows[1].m_strQlName, "甲桥");
    EXPECT_EQ(rows[1].m_strCenter, ";1");
    // Carrying runs downwards: the template typed in row 1 does not fill row 0 above it.
    EXPECT_EQ(rows[0].m_strBjmMb, "");
    EXPECT_EQ(rows[1].m_strBjmMb, "圆端墩");

    // An extraction added a template: the choices follow, the columns stay.
    CBridge::CBjmQlJgMb second;
    second.m_strName = "圆角墩";
    m_bridges.m_aBjmMb.Add(second);
    // A marker: laying out the columns anew would overwrite this tip, so finding it after the
    // refresh shows that the columns were left as they were.
    grid.m_arrColAttrib[3].m_strTip = "mark";
    m_view.ShowVarSectionStakeout(true);
    EXPECT_EQ(grid.GetColumnCount(), 9);
    EXPECT_EQ(grid.m_arrColAttrib[3].m_strTip, "mark");
    EXPECT_EQ(Choices(5), (std::vector<CString>{"圆端墩", "圆角墩"}));
}

TEST_F(BridgeKinds, VarSectionTemplatesRoundTrip)
{
    LayOut("PMZD_BJMQLJG_MB", {"名称", "渐变开始模板", "渐变结束模板", "渐变高度", "横向坡比", "纵向坡比"},
           {{"圆端墩", "A", "", "-20", "45", "0"}});
    m_bridges.m_bBjmMbChecked = 1;
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    EXPECT_EQ(m_bridges.m_bBjmMbChecked, 0);
    // Leaving the table first makes the next call fill the grid from the records, so the cells
    // compared come from the document and not from what was typed.
    m_view.ShowDataType("");
    m_view.ShowDataType("PMZD_BJMQLJG_MB");
    EXPECT_EQ(m_view.m_List.GetRowCount(), 2);
    for (int col = 1; col <= 6; ++col)
        EXPECT_EQ(Cell(0, col), CString(std::vector<const char*>{"圆端墩", "A", "", "-20", "45", "0"}[col - 1]));
    // Column 3 is blank in the stored row. Here a blank means that the value is worked out from
    // the slope ratios, not that it repeats the row above.
    EXPECT_EQ(m_view.m_List.m_arrColAttrib[3].m_strHint, "不输由坡比推算");
}

// The text has six fields: offset mode and offset, then mode and angle of the transverse axis and
// of the longitudinal axis. In ;-5;;30;;90 the three modes are empty and become 斜向偏移, 夹角 and 夹角.
// With 方位角 the label of the value changes too, and 平行中线 has no value, so its line ends the tip. An
// empty text gives an empty tip, not the defaults.
TEST(BridgeCenterAxis, EachModeAndValueOnALineEmptyModesByDefault)
{
    struct Case {
        const char* text;
        const char* tip;
    };
    const Case cases[] = {
        {"", ""},
        {";-5;;30;;90",
         "墩中心偏移方式:\t斜向偏移\n墩中心偏距:\t-5\n横轴定向方式:\t夹角\n横轴夹角:\t30\n纵轴定向方式:\t夹角\n纵轴夹角:\t90"},
        {"垂直偏移;2;方位角;45.3;平行中线",
         "墩中心偏移方式:\t垂直偏移\n墩中心偏距:\t2\n横轴定向方式:\t方位角\n横轴方位角:\t45.3\n纵轴定向方式:\t平行中线"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CBridge::DescribeCenterAxis(c.text), c.tip) << c.text;

    CListEx grid;
    grid.InsertColumn(0, "序号", LVCFMT_LEFT, 40, 0);
    grid.InsertColumn(1, "轴", LVCFMT_LEFT, 40, 1);
    grid.SetRowCount(1);
    grid.SetCellText(0, 1, ";1");
    EXPECT_EQ(CBridge::DescribeCenterAxisCell(&grid, 0, 1), CBridge::DescribeCenterAxis(";1"));
    EXPECT_EQ(CBridge::DescribeCenterAxisCell(&grid, 1, 1), "");
    EXPECT_EQ(CBridge::DescribeCenterAxisCell(&grid, 0, 2), "");
}

} // namespace
