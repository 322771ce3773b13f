// The whole line's side-stake, query and point stake-out tables: the offsets offered from the
// standard plates, the riro and track column sets, and stores that write only the set shown,
// also when the riro type changed while the table was shown.

#include "data_view_fixture.h"

#include "alignment/control_point_row.h"
#include "alignment/junction_records.h"
#include "alignment/query_stakeout_records.h"
#include "datainput/stakeout_columns.h"
#include "instrument/ui/port_dlg.h"
#include "test_support.h"

#include <utility>

namespace {

using Plates = std::vector<std::pair<const char*, const char*>>;   // name, kind

// Adds a port dialog to the shared fixture and helpers that set the plates and the riro type the
// column sets depend on. Plates and type have to be set before Show, because choices and columns
// are built at layout time and do not follow later changes by themselves.
class StakeoutKinds : public DataViewFixture {
protected:
    // The global has to point at a dialog before a point table is shown, since the layouts hand
    // the whole-line view to it.
    void SetUp() override
    {
        DataViewFixture::SetUp();
        g_pPortDlg = &m_port;
    }

    // Cleared first, while m_port is still alive; otherwise the global would outlast the fixture
    // and point at a destroyed dialog in the next test.
    void TearDown() override
    {
        g_pPortDlg = nullptr;
        DataViewFixture::TearDown();
    }

    // Replaces both sides completely, so a case in a loop sees no plates of the case before. The
    // plates are given from the centre line outwards: index 0 is the innermost.
    void SetPlates(const Plates& left, const Plates& right)
    {
        auto fill = [](CArray<CPmZdView::CBzhHdm::CBk>& side, const Plates& plates) {
            side.SetSize(static_cast<int>(plates.size()));
            for (int k = 0; k < side.GetSize(); ++k) {
                side[k].m_strName = plates[k].first;
                side[k].m_strKind = plates[k].second;
            }
        };
        fill(m_line.m_BzhHdm.m_arrLeft, left);
        fill(m_line.m_BzhHdm.m_arrRight, right);
    }

    // Of the riro types, 6 selects the track columns and 0 stands for the others in these tests.
    void SetTrack(bool track) { m_line.m_BzhHdm.m_nRiroType = track ? 6 : 0; }

    // Shows the kind afresh.
    void Show(const char* key)
    {
        m_view.ShowDataType("");
        m_view.ShowDataType(key);
    }


    const CListEx::CColAttrib& Attrib(int col) const { return m_view.m_List.m_arrColAttrib[col]; }

    // Copied out of the grid, so the result stays valid when the next Show rebuilds the columns.
    std::vector<CString> Choices(int col) const
    {
        const CStringArray& choices = Attrib(col).m_arrChoices;
        std::vector<CString> out;
        for (int k = 0; k < choices.GetSize(); ++k)
            out.push_back(choices[k]);
        return out;
    }


    // Keeps a blank row below the one filled: Fill(1, ...) needs at least three rows. The grid
    // grows but does not shrink, and cells past the end of the list keep what they held.
    void Fill(int r, const std::vector<const char*>& cells)
    {
        if (m_view.m_List.GetRowCount() < r + 2)
            m_view.m_List.SetRowCount(r + 2);
        for (int c = 0; c < static_cast<int>(cells.size()); ++c)
            m_view.m_List.SetCellText(r, c + 1, cells[c]);
    }

    CPortDlg m_port;
};

// The second text is the plate's kind, and it is the kind 中分带 on the innermost plate that marks a
// side as having a median.
const Plates kMedianLeft = {{"左中分带", "中分带"}, {"左行车道", "车道"}};
const Plates kMedianRight = {{"右中分带", "中分带"}, {"右行车道", "车道"}};

TEST_F(StakeoutKinds, OffsetChoicesFollowThePlates)
{
    enum class List { SideStakes, StationQuery, PointStakeout };
    struct Case {
        const char* what;
        List list;
        bool track;
        Plates left, right;
        std::vector<CString> expected;
    };
    // Single plates are offered innermost first, while the entries that cross the road turn the
    // left side round to run from edge to edge: 左行车道;左中分带;中桩;右中分带;右行车道. The side stakes of a riro
    // add 中左 and 中右, those of a track do not. Among these cases the entry without a centre point
    // appears only with two plates a side and a median innermost on both. Without plates the
    // query's combinations shrink to 中桩, which is then listed three times.
    const Case cases[] = {
        {"riro without plates", List::SideStakes, false, {}, {},
         {"中桩", "中左", "中右", "中桩;;", ";中桩;", ";中左;中右;"}},
        {"riro with medians", List::SideStakes, false, kMedianLeft, kMedianRight,
         {"中桩", "中左", "中右", "左中分带", "左行车道", "右中分带", "右行车道",
          "中桩;左中分带;左行车道;右中分带;右行车道", "左行车道;左中分带;中桩;右中分带;右行车道",
          "左行车道;左中分带;中左;中右;右中分带;右行车道", "左行车道;左中分带;右中分带;右行车道"}},
        {"track with medians", List::SideStakes, true, kMedianLeft, kMedianRight,
         {"中桩", "左中分带", "左行车道", "右中分带", "右行车道", "左行车道;左中分带;右中分带;右行车道"}},
        {"one plate a side", List::SideStakes, false, {{"左中分带", "中分带"}}, {{"右中分带", "中分带"}},
         {"中桩", "中左", "中右", "左中分带", "右中分带", "中桩;左中分带;右中分带", "左中分带;中桩;右中分带",
          "左中分带;中左;中右;右中分带"}},
        {"innermost plate no median", List::SideStakes, false, {{"左行车道", "车道"}, {"左硬路肩", "硬路肩"}},
         kMedianRight,
         {"中桩", "中左", "中右", "左行车道", "左硬路肩", "右中分带", "右行车道",
          "中桩;左行车道;左硬路肩;右中分带;右行车道", "左硬路肩;左行车道;中桩;右中分带;右行车道",
          "左硬路肩;左行车道;中左;中右;右中分带;右行车道"}},
        {"query without plates", List::StationQuery, false, {}, {}, {"中桩", "中桩", "中桩"}},
        {"query, right plates only", List::StationQuery, false, {}, kMedianRight,
         {"中桩", "右中分带", "右行车道", "中桩;右中分带;右行车道", "中桩;右中分带;右行车道"}},
        {"query with medians", List::StationQuery, false, kMedianLeft, kMedianRight,
         {"中桩", "左中分带", "左行车道", "右中分带", "右行车道", "左行车道;左中分带;中桩;右中分带;右行车道",
          "中桩;左行车道;左中分带;右中分带;右行车道", "左行车道;左中分带;右中分带;右行车道"}},
        {"checked point on a riro", List::PointStakeout, false, kMedianLeft, kMedianRight,
         {"中桩", "中左", "中右", "左行车道", "左中分带", "右中分带", "右行车道"}},
        {"checked point on a track", List::PointStakeout, true, kMedianLeft, kMedianRight, {"左轨", "右轨"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetPlates(c.left, c.right);
        SetTrack(c.track);
        // Through the layouts that offer them.
        switch (c.list) {
        // Single stakes and ranges share one list, in column 3 of the first table and column 5 of
        // the second.
        case List::SideStakes:
            Show("PMZD_DZHFY_D");
            EXPECT_EQ(Choices(3), c.expected);
            Show("PMZD_DZHFY_LX");
            EXPECT_EQ(Choices(5), c.expected);
            break;
        case List::StationQuery:
            Show("PMZD_ZHCHX");
            EXPECT_EQ(Choices(3), c.expected);
            break;
        case List::PointStakeout:
            Show("PMZD_DDFY");
            // A track has no zone station column, so its offset column comes one place earlier. It
            // offers the two rails whatever the plates are, while on a riro the left plates run
            // from the outside in.
            EXPECT_EQ(Choices(c.track ? 5 : 6), c.expected);
            break;
        }
    }
}

TEST_F(StakeoutKinds, CrossfallModesOfferOnlyTheCarriagewaysThatExist)
{
    const std::vector<CString> values = {"-2", "-3", "-4", "-3;3", "3;-3"};
    struct Case {
        int left, right;
        std::vector<CString> carriageways;
    };
    // −1 means that the side has no carriageway. 0 is a valid index, so the third case would fail
    // if the layout tested for a value above zero.
    const Case cases[] = {
        {-1, -1, {}}, {1, -1, {"按左车道"}}, {-1, 0, {"按右车道"}}, {1, 1, {"按左车道", "按右车道"}},
    };
    // The crossfall mode column exists in the riro set alone.
    SetTrack(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << "," << c.right);
        m_line.m_BzhHdm.m_nLeftCarriageway = c.left;
        m_line.m_BzhHdm.m_nRightCarriageway = c.right;
        // The order matters as well: the two general modes, then the carriageways that exist, then
        // the fixed values.
        std::vector<CString> expected = {"按各板块", "按车道"};
        expected.insert(expected.end(), c.carriageways.begin(), c.carriageways.end());
        expected.insert(expected.end(), values.begin(), values.end());
        Show("PMZD_DZHFY_FZ");
        EXPECT_EQ(Choices(6), expected);
        Show("PMZD_DDFY");
        EXPECT_EQ(Choices(8), expected);
    }
}

TEST_F(StakeoutKinds, RiroAndTrackColumnSets)
{
    struct Case {
        const char* key;
        bool track;
        std::vector<CString> headings;
        int rotationColumn;   // 0: none
        int rotationType;
    };
    // A track has one rotation column where a riro has the crossfall mode and the median
    // crossfall, so later columns move one place left. The point stake-out also loses 分区桩号 and is
    // two columns shorter.
    const Case cases[] = {
        {"PMZD_DZHFY_D", false, {"桩号", "边桩夹角", "边距(m)", "施工高差", "横坡方式", "中分带横坡", "实测高程", "备注"}, 0, 0},
        {"PMZD_DZHFY_D", true, {"桩号", "边桩夹角", "边距(m)", "施工高差", "超高旋转", "实测高程", "备注"}, 5, 11},
        {"PMZD_DZHFY_FZ", false, {"名称", "边桩数", "数据", "分行显示", "施工高差", "横坡方式", "中分带横坡"}, 0, 0},
        {"PMZD_DZHFY_FZ", true, {"名称", "边桩数", "数据", "分行显示", "施工高差", "超高旋转"}, 6, 9},
        {"PMZD_DZHFY_LX", false,
         {"起点桩号", "终点桩号", "递增方式", "边桩夹角", "边距(m)", "施工高差", "横坡方式", "中分带横坡", "显示方式", "备注"}, 0, 0},
        {"PMZD_DZHFY_LX", true,
         {"起点桩号", "终点桩号", "递增方式", "边桩夹角", "边距(m)", "施工高差", "超高旋转", "显示方式", "备注"}, 7, 11},
        {"PMZD_DDFY", false, {"点号", "X", "Y", "H", "分区桩号", "设计边距", "施工高差", "横坡方式", "中分带横坡"}, 0, 0},
        {"PMZD_DDFY", true, {"点号", "X", "Y", "H", "设计边距", "施工高差", "超高旋转"}, 7, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << (c.track ? " track" : " riro"));
        SetTrack(c.track);
        Show(c.key);
        EXPECT_EQ(Headings(), c.headings);
        // A riro set has no rotation column, so there is nothing further to check.
        if (c.rotationColumn == 0)
            continue;
        const CListEx::CColAttrib& rotation = Attrib(c.rotationColumn);
        EXPECT_EQ(rotation.m_nType, c.rotationType);
        EXPECT_EQ(rotation.m_strHint, "同上");
        // Asserted, not just expected, because the next lines index the menu arrays.
        ASSERT_EQ(rotation.m_arrMenuId.GetSize(), 1);
        EXPECT_EQ(rotation.m_arrMenuId[0], CDataView::ID_RAIL_SUPERELEVATION_DIALOG);
        EXPECT_EQ(rotation.m_arrMenuText[0], "由对话框输入");
        // The first choice is empty, which lets the user return a cell to the hint 同上.
        EXPECT_EQ(rotation.m_arrChoices.GetSize(), 7);
        EXPECT_EQ(rotation.m_arrChoices[0], "");
    }
}

// Each set stores into its own fields; what the other set holds is kept for when the line
// changes back.
TEST_F(StakeoutKinds, StoresKeepTheFieldsOfTheOtherSet)
{
    // The record holds fields of both sets at once, as after a line has been stored under one type
    // and then changed to the other.
    CPmZdView::CDzhFyD single;
    single.m_strStation = "100";
    single.m_strCrossfallMode = "按车道";
    single.m_strMedianMode = "不变";
    single.m_strRotation = "0.255;是";
    m_line.m_arrDzhFyD.Add(single);

    SetTrack(false);
    Show("PMZD_DZHFY_D");
    // The rotation is in the record but has no column here, so it does not appear in the row.
    EXPECT_EQ(RowTexts(0), (std::vector<CString>{"100", "", "", "", "按车道", "不变", "", ""}));
    Fill(0, {"120", "-90", "左行车道", "0.3", "-2", "从中线起算", "101.5", "路基"});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    const CPmZdView::CDzhFyD& riro = m_line.m_arrDzhFyD[0];
    EXPECT_EQ(riro.m_strStation, "120");
    EXPECT_EQ(riro.m_strAngle, "-90");
    EXPECT_EQ(riro.m_strOffsets, "左行车道");
    EXPECT_EQ(riro.m_strHeightDiff, "0.3");
    EXPECT_EQ(riro.m_strCrossfallMode, "-2");
    EXPECT_EQ(riro.m_strMedianMode, "从中线起算");
    EXPECT_EQ(riro.m_strMeasuredElevation, "101.5");
    EXPECT_EQ(riro.m_strRemark, "路基");
    // The store had no cell for the rotation and left it alone, which is what keeps it for a
    // change back to a track.
    EXPECT_EQ(riro.m_strRotation, "0.255;是");

    SetTrack(true);
    Show("PMZD_DZHFY_D");
    // The same record by the other set: the rotation reappears in column 5, and the measured
    // elevation stands in column 6 instead of 7.
    EXPECT_EQ(RowTexts(0), (std::vector<CString>{"120", "-90", "左行车道", "0.3", "0.255;是", "101.5", "路基"}));
    Fill(0, {"130", "", "左轨", "", "否", "", "轨道"});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    // Taken anew after the store, because a store may rebuild the array that the earlier reference
    // pointed into.
    const CPmZdView::CDzhFyD& track = m_line.m_arrDzhFyD[0];
    EXPECT_EQ(track.m_strRotation, "否");
    EXPECT_EQ(track.m_strRemark, "轨道");
    // A field that both sets show follows the grid even when its cell is blank, so 101.5 is gone.
    // Only the fields without a column are kept.
    EXPECT_EQ(track.m_strMeasuredElevation, "");
    EXPECT_EQ(track.m_strCrossfallMode, "-2");
    EXPECT_EQ(track.m_strMedianMode, "从中线起算");

    // Ranges: the display mode and the remark move one column left on a track.
    SetTrack(true);
    Show("PMZD_DZHFY_LX");
    Fill(0, {"100", "500", "20", "", "-3;3", "0.5", "是", "竖向", "K段"});
    Fill(1, {"600", "900"});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    // The grid has three rows by now; the blank last one makes no record.
    ASSERT_EQ(m_line.m_arrDzhFyLx.GetSize(), 2);
    const CPmZdView::CDzhFyLx& range = m_line.m_arrDzhFyLx[0];
    EXPECT_EQ(range.m_strIncrement, "20");
    EXPECT_EQ(range.m_strOffsets, "-3;3");
    EXPECT_EQ(range.m_strRotation, "是");
    EXPECT_EQ(range.m_strDisplayMode, "竖向");
    EXPECT_EQ(range.m_strRemark, "K段");
    EXPECT_EQ(m_line.m_arrDzhFyLx[1].m_strEndStation, "900");
    SetTrack(false);
    Show("PMZD_DZHFY_LX");
    // On the riro the two crossfall columns come back, empty because the track store had no cells
    // for them, and the display mode returns to column 9.
    EXPECT_EQ(RowTexts(0), (std::vector<CString>{"100", "500", "20", "", "-3;3", "0.5", "", "", "竖向", "K段"}));

    // Every row deleted: the store step keeps only the blank row, and no record.
    Show("PMZD_DZHFY_LX");
    // This removes the blank row too, so the store step has to put one back before it reads the
    // grid.
    m_view.m_List.SetRowCount(0);
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    EXPECT_EQ(m_line.m_arrDzhFyLx.GetSize(), 0);
    // The blank row has the full ten cells of the riro set.
    EXPECT_EQ(RowTexts(0).size(), 10u);
}

// The riro type can change while a table is shown (project settings, a plate change): the grid
// still holds the columns of the set it was laid out with, and is stored by that set.
TEST_F(StakeoutKinds, AStoreFollowsTheColumnsShownNotTheCurrentRiroType)
{
    SetTrack(false);
    Show("PMZD_DZHFY_D");
    Fill(0, {"100", "", "-3;3", "", "按车道", "不变", "", "左侧"});
    // Only the type changes; without a Show the grid keeps its eight riro columns.
    SetTrack(true);
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    const CPmZdView::CDzhFyD& row = m_line.m_arrDzhFyD[0];
    EXPECT_EQ(row.m_strOffsets, "-3;3");
    EXPECT_EQ(row.m_strCrossfallMode, "按车道");
    EXPECT_EQ(row.m_strMedianMode, "不变");
    // Read by the track set, column 5 would have gone to the rotation and the remark would have
    // been looked for in column 7, which is blank here, so 左侧 would have been lost.
    EXPECT_EQ(row.m_strRemark, "左侧");
    EXPECT_EQ(row.m_strRotation, "");

    Show("PMZD_DDFY");   // the next layout follows the new type
    Fill(0, {"P1", "10", "20", "5", "右轨", "0.2", "是"});
    // The opposite change, with the seven track columns on show.
    SetTrack(false);
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    const CPmZdView::CDdFy& point = m_line.m_arrDdFy[0];
    EXPECT_EQ(point.m_strDesignOffset, "右轨");
    EXPECT_EQ(point.m_strRotation, "是");
    // By the riro set column 5 is the zone station, so 右轨 would have ended up here.
    EXPECT_EQ(point.m_strZoneStation, "");
}

// The count's cells take whole numbers only; any other text, which a cell could only hold by a
// way around its check, is no count rather than the digits before a slip.
TEST_F(StakeoutKinds, GroupCountIsReadWhole)
{
    SetTrack(false);
    Show("PMZD_DZHFY_FZ");
    // A count is taken only if the whole text is a number: 12段 gives 0, not 12. A leading blank is
    // allowed, so " -3" gives −3, and a number too large for an int gives 0 instead of being cut
    // to the largest value.
    const std::pair<const char*, int> counts[] = {
        {"", 0}, {"12", 12}, {"12段", 0}, {" -3", -3}, {"段12", 0}, {"99999999999", 0},
    };
    for (int r = 0; r < static_cast<int>(std::size(counts)); ++r)
        Fill(r, {"组", counts[r].first, "1,2|3,4", "横向带坐标", "0.1", "按各板块", "不变"});
    // The slips do not stop the store: it answers 1, and the rows with no readable count are kept
    // as records with a count of 0.
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    const CArray<CPmZdView::CDzhFyFz>& groups = m_line.m_arrDzhFyFz;
    ASSERT_EQ(groups.GetSize(), static_cast<int>(std::size(counts)));
    for (int r = 0; r < groups.GetSize(); ++r)
        EXPECT_EQ(groups[r].m_nCount, counts[r].second) << counts[r].first;
    // The commas inside the data turn full-width, while the bar between the groups stays.
    EXPECT_EQ(groups[0].m_strData, "1，2|3，4");   // the file row's safe form
    EXPECT_EQ(groups[0].m_strDisplayMode, "横向带坐标");
    EXPECT_EQ(groups[0].m_strMedianMode, "不变");

    Show("PMZD_DZHFY_FZ");
    // The cell was blank when stored; it comes back as 0 because the record holds a number, not a
    // text.
    EXPECT_EQ(m_view.m_List.GetCellText(0, 2), "0");
    EXPECT_EQ(m_view.m_List.GetCellText(1, 2), "12");
    const CListEx::CColAttrib& data = Attrib(3);
    ASSERT_EQ(data.m_arrMenuId.GetSize(), 1);
    EXPECT_EQ(data.m_arrMenuId[0], CDataView::ID_GROUPED_STAKES_DIALOG);
}

TEST_F(StakeoutKinds, QueriesAndPointTablesStoreTheirColumns)
{
    Show("PMZD_ZHCHX");
    Fill(0, {"1500.208", "80", "中桩;右行车道", "桥头"});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    ASSERT_EQ(m_line.m_arrDzhChx.GetSize(), 1);
    EXPECT_EQ(m_line.m_arrDzhChx[0].m_strAngle, "80");
    EXPECT_EQ(m_line.m_arrDzhChx[0].m_strRemark, "桥头");

    Show("PMZD_ZBCHX");
    Fill(0, {"A", "100", "200", "", ""});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    ASSERT_EQ(m_line.m_arrDdChx.GetSize(), 1);
    EXPECT_EQ(m_line.m_arrDdChx[0].m_strY, "200");
    // A blank zone station is stored as empty text, with nothing filled in for it.
    EXPECT_EQ(m_line.m_arrDdChx[0].m_strZoneStation, "");

    // The plate query has no layout of its own here: its two columns as a layout would make them.
    LayOut("PMZD_BKCHX", {"桩号", "备注"}, {{"300", "a"}, {"400", ""}});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    ASSERT_EQ(m_line.m_arrBkChx.GetSize(), 2);
    // The second column is stored in m_strName, although its heading is 备注.
    EXPECT_EQ(m_line.m_arrBkChx[0].m_strName, "a");
    EXPECT_EQ(m_line.m_arrBkChx[1].m_strStation, "400");
    // The store of the plate query must not add to this other list.
    EXPECT_EQ(m_line.m_arrJzh.GetSize(), 0);

    // A point stake-out stored on a track empties the road fields of every record.
    CPmZdView::CDdFy old;
    old.m_strZoneStation = "900";
    old.m_strCrossfallMode = "按车道";
    old.m_strMedianMode = "不变";
    // The old record has road fields set, so the empty ones found after the store were cleared by
    // it and not simply unset from the start.
    m_line.m_arrDdFy.Add(old);
    SetTrack(true);
    Show("PMZD_DDFY");
    Fill(0, {"P1", "10", "20", "5", "左轨", "0.2", ""});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    ASSERT_EQ(m_line.m_arrDdFy.GetSize(), 1);
    // This differs from the single side stakes above, where the fields of the set not shown
    // survive a store.
    EXPECT_EQ(m_line.m_arrDdFy[0].m_strZoneStation, "");
    EXPECT_EQ(m_line.m_arrDdFy[0].m_strCrossfallMode, "");
    EXPECT_EQ(m_line.m_arrDdFy[0].m_strMedianMode, "");
    EXPECT_EQ(m_line.m_arrDdFy[0].m_strHeightDiff, "0.2");

    // Track base piles: the grid shows the height difference before the template offset.
    CPmZdView::CGdJzhCht pile;
    // The two values differ so that a swap would show. The height difference belongs in column 5
    // and the formwork offset in column 6, both on layout and on store.
    pile.m_strName = "J1";
    pile.m_strFormworkOffset = "1.2";
    pile.m_strHeightDiff = "0.35";
    m_line.m_arrGdJzhCht.Add(pile);
    Show("PMZD_GDJZHCHT");
    EXPECT_EQ(RowTexts(0), (std::vector<CString>{"J1", "", "", "", "0.35", "1.2"}));
    Fill(0, {"J1", "1", "2", "3", "0.4", "1.5"});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    EXPECT_EQ(m_line.m_arrGdJzhCht[0].m_strHeightDiff, "0.4");
    EXPECT_EQ(m_line.m_arrGdJzhCht[0].m_strFormworkOffset, "1.5");
}

TEST_F(StakeoutKinds, IntersectionStakeoutOffersJunctionsAndControlPointsWithCoordinates)
{
    // Covers the layout as well as the store: the spacings must be written with a point and read
    // back with one.
    CommaLocaleScope comma;
    m_line.m_arrJchk.SetSize(2);
    m_line.m_arrJchk[0].m_strName = "东口";
    m_line.m_arrJchk[1].m_strName = "西口";
    // Only K1 and K4 have both coordinates. K2 lacks Y and K3 lacks X, so neither is offered as a
    // station or backsight point.
    const char* const points[][3] = {{"K1", "100", "200"}, {"K2", "100", ""}, {"K3", "", "5"}, {"K4", "1", "2"}};
    for (const auto& p : points) {
        CPmZdView::CKzd point;
        point.m_strName = p[0];
        point.m_strX = p[1];
        point.m_strY = p[2];
        m_line.m_arrKzd.Add(point);
    }
    m_line.m_arrJchkFy.SetSize(2);
    m_line.m_arrJchkFy[0].m_dCurveSpacing = 20.0;
    m_line.m_arrJchkFy[0].m_dStraightSpacing = 2.5;

    Show("PMZD_JCHKFY");
    EXPECT_EQ(Choices(1), (std::vector<CString>{"东口", "西口"}));
    EXPECT_EQ(Choices(2), (std::vector<CString>{"K1", "K4"}));
    EXPECT_EQ(Choices(3), (std::vector<CString>{"K1", "K4"}));
    // 20.0 is written as 20, and the unset spacing of the second record as 0 instead of an empty
    // cell.
    EXPECT_EQ(m_view.m_List.GetCellText(0, 4), "20");
    EXPECT_EQ(m_view.m_List.GetCellText(0, 5), "2.5");
    EXPECT_EQ(m_view.m_List.GetCellText(1, 4), "0");

    Fill(0, {"西口", "K1", "K4", "", "7.5"});
    // The station column takes typed coordinates such as 100;200 as well as a point's name, since
    // its choices are only suggestions.
    Fill(1, {"东口", "100;200", "", "abc", "12.25"});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    const CPmZdView::CJchkFy& first = m_line.m_arrJchkFy[0];
    EXPECT_EQ(first.m_strJunctionName, "西口");
    EXPECT_EQ(first.m_strStationPoint, "K1");
    EXPECT_EQ(first.m_strBacksightPoint, "K4");
    // The blank cell replaces the earlier 20 with 0; the old spacing is not kept.
    EXPECT_EQ(first.m_dCurveSpacing, 0.0);
    EXPECT_EQ(first.m_dStraightSpacing, 7.5);
    // The text abc counts as 0 and the store still succeeds, unlike the wall slopes and widths,
    // where such a text is refused.
    EXPECT_EQ(m_line.m_arrJchkFy[1].m_dCurveSpacing, 0.0);
    EXPECT_EQ(m_line.m_arrJchkFy[1].m_dStraightSpacing, 12.25);
}

// The point tables exchange their points with the total station through the whole-line view.
TEST_F(StakeoutKinds, PointTablesUseTheTotalStation)
{
    struct Case {
        const char* key;
        bool cadImport;
        int measuredColumns;   // carrying "从全站仪实时测量"
    };
    // The measuring command sits on the leading columns: three for the coordinate query, four
    // where the point also has a height, and none for the intersection stake-out, which names its
    // points instead.
    const Case cases[] = {
        {"PMZD_ZBCHX", true, 3}, {"PMZD_DDFY", true, 4}, {"PMZD_GDJZHCHT", false, 4}, {"PMZD_JCHKFY", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Reset before each Show, so a pointer left by the previous kind cannot pass for one set
        // by this layout.
        m_port.m_pTableView = nullptr;
        Show(c.key);
        EXPECT_EQ(m_port.m_pTableView, &m_line);
        EXPECT_TRUE(m_view.m_btnTotalStation.isEnabled());
        EXPECT_EQ(m_view.m_btnCadImport.isEnabled(), c.cadImport);
        for (int col = 1; col < m_view.m_List.GetColumnCount(); ++col) {
            const CListEx::CColAttrib& attrib = Attrib(col);
            const bool measured = attrib.m_arrMenuId.GetSize() == 1 &&
                                  attrib.m_arrMenuId[0] == CDataView::ID_REALTIME_MEASURE &&
                                  attrib.m_arrMenuText[0] == "从全站仪实时测量";
            // Checks both directions: columns up to the limit must carry the command as their
            // single menu entry, and those after it must not.
            EXPECT_EQ(measured, col <= c.measuredColumns) << col;
        }
    }
    // These tables come after kinds that enabled the total station, so the layouts have to switch
    // the buttons off again, not merely leave them alone.
    for (const char* key : {"PMZD_ZHCHX", "PMZD_DZHFY_D"}) {
        Show(key);
        EXPECT_FALSE(m_view.m_btnTotalStation.isEnabled()) << key;
        EXPECT_FALSE(m_view.m_btnCadImport.isEnabled()) << key;
    }
}

} // namespace
