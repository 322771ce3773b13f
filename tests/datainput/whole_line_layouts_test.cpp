// The whole line's width, profile, point, station-list, stake-out and line-intersection tables as
// their layouts build them from the records, and what those rows store back.

#include "data_view_fixture.h"

#include "test_support.h"

#include "alignment/control_point_row.h"
#include "alignment/pm_element.h"
#include "alignment/profile_records.h"
#include "alignment/query_stakeout_records.h"
#include "instrument/ui/port_dlg.h"

namespace {

// Builds a table's grid from records the test puts straight into m_line, then reads back headings,
// type codes, choices, tips, menus and cells. A test fills the record arrays, calls Show and only
// then asks the helpers, which read the grid as it stands at that moment. Column 0 is not a data
// column, so data columns count from 1 here and in the checks.
class WholeLineLayouts : public DataViewFixture {
protected:
    CListEx& Grid() { return m_view.m_List; }
    // The reference is into the grid's live column array, so read it after Show rather than
    // holding it across another Show.
    const CListEx::CColAttrib& Column(int c) { return Grid().m_arrColAttrib[c]; }

    // Shows the kind afresh.
    void Show(const char* key)
    {
        // Tests call Show again with the same key after changing plates, chain or records. Leaving
        // the current kind first makes that second call a change of kind instead of a repeat, so
        // the layout is built from the new data.
        m_view.ShowDataType("");
        m_view.ShowDataType(key);
    }

    std::vector<CString> Choices(int c)
    {
        // Copied into a std::vector so that the whole list compares in one EXPECT_EQ, order and
        // duplicates included.
        std::vector<CString> choices;
        for (const CString& choice : Column(c).m_arrChoices)
            choices.push_back(choice);
        return choices;
    }

    // Type codes of columns 1.., in order.
    std::vector<int> Types()
    {
        std::vector<int> types;
        for (int c = 1; c < Grid().GetColumnCount(); ++c)
            types.push_back(Column(c).m_nType);
        return types;
    }

    std::vector<int> MenuIds(int c)
    {
        std::vector<int> ids;
        for (int id : Column(c).m_arrMenuId)
            ids.push_back(id);
        return ids;
    }

    // A chain of elements of these type letters, 100 m each from station 1000.
    void Chain(const char* types)
    {
        // Each call replaces the chain of the call before. The elements get a type letter and a
        // start mileage and nothing else, no length or geometry, so this chain suits only code
        // that reads those two fields.
        m_line.m_arrPmElement.RemoveAll();
        for (int i = 0; types[i]; ++i) {
            CPmZdView::CPmElement element;
            element.m_cType = types[i];
            element.m_dStartMileage = m_line.ParseStation("1000") + 100.0 * i;
            m_line.m_arrPmElement.Add(element);
        }
    }
    // Start of element i as the station column writes it, so At(0) is "1000.000". It must keep the
    // same origin and 100 m step as Chain, or the expected choices drift from the elements.
    CString At(int i) { return m_line.FormatStation(m_line.ParseStation("1000") + 100.0 * i, 0); }
};

TEST_F(WholeLineLayouts, WidthColumnsRunFromTheLeftEdgeToTheRightEdge)
{
    CPmZdView::CBzhHdm& plates = m_line.m_BzhHdm;
    plates.m_arrLeft.SetSize(2);
    plates.m_arrLeft[0].m_strName = "L1";
    plates.m_arrLeft[1].m_strName = "L2";
    plates.m_arrRight.SetSize(2);
    plates.m_arrRight[0].m_strName = "R1";
    plates.m_arrRight[1].m_strName = "R2";
    m_line.m_arrLkData.SetSize(1);
    // A reference into the array, used to the end of the test to watch Show resize the record's
    // own plate lists. Resizing m_arrLkData in between would leave it dangling.
    CPmZdView::CLkHpData& record = m_line.m_arrLkData[0];
    record.m_strStation = "1500";
    record.m_strTransition = "线性";
    record.m_arrLeft.SetSize(3);   // typed while the left side had three plates
    for (int i = 0; i < 3; ++i)
        record.m_arrLeft[i].m_strText.Format("%d", i + 1);
    record.m_arrRight.SetSize(1);
    record.m_arrRight[0].m_strText = "3.5";

    Show("PMZD_LK");
    // The left plates are stored from the centre line outwards but shown from the edge inwards, so
    // L2 comes before L1, while the right plates keep their stored order.
    EXPECT_EQ(Headings(), (std::vector<CString>{"变化点桩号", "过渡方式", "L2", "L1", "R1", "R2"}));
    EXPECT_EQ(Types(), (std::vector<int>{9, 10, 3, 3, 3, 3}));
    EXPECT_EQ(Choices(2), (std::vector<CString>{"线性", "三次抛物线", "四次抛物线"}));
    EXPECT_EQ(Column(2).m_strHint, "同上");
    EXPECT_EQ(Column(3).m_strTip, "L2宽度，只输入过渡段两端，处于过渡段中间可以留空不输。");
    EXPECT_TRUE(Column(1).m_strTip.Find("路宽变化点桩号") >= 0);
    ASSERT_EQ(m_view.m_arrAssist.GetSize(), 3);
    EXPECT_EQ(m_view.m_arrAssist[0].m_strText, "自动加宽超高设计");
    EXPECT_EQ(m_view.m_arrAssist[1].m_strText, "合并分幅/分板块数据");
    EXPECT_EQ(m_view.m_arrAssist[2].m_strText, "加宽超高辅助输入");
    EXPECT_TRUE(m_view.m_btnCadImport.isEnabled());
    EXPECT_TRUE(m_view.m_btnSort.isVisibleTo(&m_view));
    // The record keeps two left entries and gets a second right one.
    EXPECT_EQ(record.m_arrLeft.GetSize(), 2);
    EXPECT_EQ(record.m_arrRight.GetSize(), 2);
    // The left texts were 1, 2, 3. Cutting to two plates drops the 3, and the reversed order shows
    // 2 then 1. The right side keeps 3.5 for R1 and gets an empty cell for R2.
    EXPECT_EQ(RowTexts(0), (std::vector<CString>{"1500", "线性", "2", "1", "3.5", ""}));

    // Plates given by their distance from the centre line, and the track gauge.
    plates.m_nWidthType = 1;
    Show("PMZD_LK");
    EXPECT_EQ(Column(4).m_strTip, "L1距中线距离。");
    // The width type goes back to 0 so that the distance wording checked next can come only from
    // riro type 6.
    plates.m_nWidthType = 0;
    plates.m_nRiroType = 6;
    Show("PMZD_LK");
    EXPECT_EQ(Column(6).m_strTip, "R2距中线距离。");
    EXPECT_TRUE(Column(1).m_strTip.Find("轨距变化点桩号") >= 0);

    // Without plates the table keeps the station and transition columns.
    plates.m_arrLeft.RemoveAll();
    plates.m_arrRight.RemoveAll();
    Show("PMZD_LK");
    // Three counts column 0 as well as the two that remain. The record's plate entries are cut to
    // none along with the plates.
    EXPECT_EQ(Grid().GetColumnCount(), 3);
    EXPECT_EQ(record.m_arrLeft.GetSize(), 0);
}

TEST_F(WholeLineLayouts, WidthStationsOfferTheSpiralEnds)
{
    // The numbers are element indices for At. The line's first and last stations are offered
    // besides the spiral ends: in "HYZ " the spiral gives 0 and 1, the closing element gives 3,
    // and 2, where the arc meets the straight, is left out because no spiral touches it.
    const std::vector<std::pair<const char*, std::vector<int>>> cases = {
        {"ZHYHZ ", {0, 1, 2, 3, 4, 5}},  // both ends of each spiral of a curve
        {"ZHHZ ", {0, 1, 2, 2, 3, 4}},   // adjacent spirals give their common station twice
        {"HYZ ", {0, 1, 3}},             // a start on a spiral is offered once
    };
    for (const auto& [types, offered] : cases) {
        Chain(types);
        Show("PMZD_LK");
        std::vector<CString> expected;
        for (int i : offered)
            expected.push_back(At(i));
        EXPECT_EQ(Choices(1), expected) << types;
    }
    // Offered as a station is typed, not in the K form.
    EXPECT_EQ(Choices(1).front(), "1000.000");
    Chain("");
    Show("PMZD_LK");
    EXPECT_TRUE(Choices(1).empty());
}

TEST_F(WholeLineLayouts, ProfileTables)
{
    CPmZdView::CZdmShj point;
    point.m_strStation = "1000";
    point.m_strRadius = "3000";    // kept, though the cell is not editable
    point.m_strElevation = "101.5";
    m_line.m_arrZdmShj.Add(point);

    Show("PMZD_ZDMSHJ");
    EXPECT_EQ(Headings(), (std::vector<CString>{"变坡点桩号", "变坡点高程(m)", "竖曲线半径(m)"}));
    EXPECT_EQ(Types(), (std::vector<int>{5, 4, 3}));
    EXPECT_EQ(RowTexts(0), (std::vector<CString>{"1000", "101.5", "3000"}));
    EXPECT_EQ(MenuIds(2), (std::vector<int>{2037}));
    EXPECT_EQ(MenuIds(3), (std::vector<int>{2035, 2036, 2034}));
    EXPECT_EQ(Column(3).m_arrMenuText[2], "与前曲线相接");
    // The radius is locked in the first row only. Row 1, the blank row after the single record,
    // accepts one.
    EXPECT_FALSE(Grid().IsCellEditable(0, 3));
    EXPECT_TRUE(Grid().IsCellEditable(0, 2));
    EXPECT_TRUE(Grid().IsCellEditable(1, 3));
    // The rows store back into the same fields.
    Grid().SetCellText(0, 2, "102");
    // The store reads every column back, so the locked radius has to survive the trip while the
    // elevation changes.
    m_view.StoreProfileDesign();
    EXPECT_EQ(m_line.m_arrZdmShj[0].m_strElevation, "102");
    EXPECT_EQ(m_line.m_arrZdmShj[0].m_strRadius, "3000");

    m_line.m_arrZdmShj.RemoveAll();
    Show("PMZD_ZDMSHJ");
    // An empty table still shows one blank row, and as the first row its radius is locked too.
    EXPECT_EQ(Grid().GetRowCount(), 1);
    EXPECT_FALSE(Grid().IsCellEditable(0, 3));

    Show("PMZD_ZDMDMX");
    EXPECT_EQ(Headings(), (std::vector<CString>{"桩号", "地面高程(m)"}));
    EXPECT_EQ(Types(), (std::vector<int>{5, 4}));
    EXPECT_EQ(Column(2).m_strTip, "地面现状高程");
}

TEST_F(WholeLineLayouts, ControlPointsAndThePolarStakeoutOfferedAmongThem)
{
    CPortDlg port;
    // The global points at a local dialog, so it is set before the table is shown and cleared
    // before the dialog goes out of scope. The checks in between are all EXPECT, which do not
    // return early, so a failed one still reaches the clearing line.
    g_pPortDlg = &port;
    auto point = [](const char* name, const char* x, const char* y) {
        CPmZdView::CKzd row;
        row.m_strName = name;
        row.m_strX = x;
        row.m_strY = y;
        row.m_strRemark = "三等点";
        row.m_strStation = "1200";
        return row;
    };
    m_line.m_arrKzd.Add(point("A", "100", "200"));
    m_line.m_arrKzd.Add(point("BM1", "", ""));
    m_line.m_arrKzd.Add(point("C", "300", ""));
    m_line.m_arrKzd.Add(point("D", "1", "2"));

    Show("PMZD_KZD");
    EXPECT_EQ(Headings(), (std::vector<CString>{"点名", "X", "Y", "H", "备注", "水准点桩号"}));
    EXPECT_EQ(Types(), (std::vector<int>{8, 4, 4, 4, 9, 5}));
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(MenuIds(c), c <= 5 ? std::vector<int>{2428} : std::vector<int>{}) << c;
    // All four points carry the same remark, yet it is offered once, ahead of the two offset
    // remarks.
    EXPECT_EQ(Choices(5), (std::vector<CString>{"三等点", "左侧15m", "右侧15m"}));
    EXPECT_EQ(RowTexts(0), (std::vector<CString>{"A", "100", "200", "", "三等点", "1200"}));
    EXPECT_TRUE(m_view.m_btnTotalStation.isEnabled());
    EXPECT_EQ(port.m_pTableView, &m_line);

    m_line.m_arrJzbFy.SetSize(2);
    m_line.m_arrJzbFy[0].m_strStationPoint = "A";
    m_line.m_arrJzbFy[0].m_bShowSideStakes = 0;
    m_line.m_arrJzbFy[1].m_strStationPoint = "D";
    m_line.m_arrJzbFy[1].m_bShowSideStakes = 3;
    Show("PMZD_JZBFY");
    EXPECT_EQ(Headings(), (std::vector<CString>{"测站点", "后视点", "起点桩号", "终点桩号", "显示边桩", "备注"}));
    EXPECT_EQ(Types(), (std::vector<int>{9, 9, 5, 5, 20, 8}));
    // Only points with both coordinates can be a station or backsight: BM1 has neither and C lacks
    // Y, which leaves A and D.
    EXPECT_EQ(Choices(1), (std::vector<CString>{"A", "D"}));
    EXPECT_EQ(Choices(2), Choices(1));
    EXPECT_EQ(Grid().GetCellText(0, 5), "否");
    // The stored flag is 3, so the text depends on the flag being nonzero, not on its being
    // exactly 1.
    EXPECT_EQ(Grid().GetCellText(1, 5), "是");
    EXPECT_EQ(Grid().GetCellText(0, 1), "A");
    g_pPortDlg = nullptr;
}

TEST_F(WholeLineLayouts, StructureOutlinesAndStationLists)
{
    CPmZdView::CJgwZb outline;
    outline.m_strStation = "1500";
    outline.m_strAnglesDistances = "90;5|90;3";
    outline.m_strName = "涵洞";
    outline.m_bShow = 0;
    m_line.m_arrJgwZb.Add(outline);
    Show("PMZD_JGWZB");
    EXPECT_EQ(Headings(), (std::vector<CString>{"结构物名称", "中桩桩号", "依次输入转角、距离", "是否显示"}));
    EXPECT_EQ(Types(), (std::vector<int>{8, 5, 11, 20}));
    // The columns do not follow the order in which the fields are filled above: the name leads and
    // the station comes second.
    EXPECT_EQ(RowTexts(0), (std::vector<CString>{"涵洞", "1500", "90;5|90;3", "否"}));
    EXPECT_EQ(MenuIds(3), (std::vector<int>{2033}));
    EXPECT_EQ(Column(3).m_strTip,
              "依次输入结构物各点相对于前点的转角与距离，格式：转角;距离|转角;距离，转角右转为正左转为负，可按右键由对话框输入。");

    CPmZdView::CJzh named;
    named.m_strStation = "1234";
    named.m_strName = "桥头";
    m_line.m_arrJzh.Add(named);
    // One record type serves both lists, so the same row goes into each and the loop expects the
    // tables to differ only in the second heading.
    m_line.m_arrBkChx.Add(named);
    for (const auto& [key, heading] : {std::pair{"PMZD_JZH", "名称"}, std::pair{"PMZD_BKCHX", "备注"}}) {
        Show(key);
        EXPECT_EQ(Headings(), (std::vector<CString>{"桩号", heading})) << key;
        EXPECT_EQ(Types(), (std::vector<int>{5, 8})) << key;
        EXPECT_EQ(RowTexts(0), (std::vector<CString>{"1234", "桥头"})) << key;
        // One record plus the blank row for typing.
        EXPECT_EQ(Grid().GetRowCount(), 2) << key;
    }
}

TEST_F(WholeLineLayouts, LineIntersectionColumns)
{
    CPmZdView::CZhxQj line;
    line.m_strStartX = "1";
    line.m_strAzimuth = "45.3";
    line.m_strRemark = "渠";
    m_line.m_arrZhxQj.Add(line);
    Show("PMZD_ZHXQJ1");
    EXPECT_EQ(Headings(), (std::vector<CString>{"起点坐标X", "起点坐标Y", "终点坐标X", "终点坐标Y", "方位角", "备注"}));
    EXPECT_EQ(Types(), (std::vector<int>{4, 4, 4, 4, 6, 8}));
    EXPECT_EQ(RowTexts(0), (std::vector<CString>{"1", "", "", "", "45.3", "渠"}));
    EXPECT_EQ(Column(2).m_strTip, "注意起终点顺序，当该直线与线路有多个交点时，以与直线起点最近的交点为准。。");

    Show("PMZD_ZHXQJ2");
    // Nine data columns and column 0.
    EXPECT_EQ(Grid().GetColumnCount(), 10);
    EXPECT_EQ(Types(), (std::vector<int>{4, 4, 4, 4, 6, 3, 6, 3, 8}));
    // Only the blank row appears although m_arrZhxQj holds a line, so this table does not take its
    // rows from that array.
    EXPECT_EQ(Grid().GetRowCount(), 1);
    EXPECT_TRUE(Column(4).m_strTip.IsEmpty());
}

} // namespace
