// The cross-section tables of the construction site: retaining walls, the section at measured
// points, the excavation check, the deducted stretches, the subgrade side stakes and the terrain
// points. Their choices follow the standard plates, the libraries and the bridges as they stand
// when the table is shown, and every kind shows back what its store took.

#include "data_view_fixture.h"

#include "app/list_input_dlg.h"
#include "datainput/section_row_fields.h"
#include "instrument/ui/port_dlg.h"

#include <QPointer>

#include <utility>

namespace {

using Cells = std::vector<CString>;
using Plates = std::vector<std::pair<const char*, const char*>>;   // name, kind

// Fixture for the site tables. Tests put records, plates, templates, walls or bridges into the
// model, show a key and read the grid back as whole lists, so an additional entry fails as well as
// a missing one. It also owns an instrument dialog and publishes it through g_pPortDlg, since some
// tables hand their line view to it.
class SectionSiteKinds : public DataViewFixture {
protected:
    void SetUp() override
    {
        DataViewFixture::SetUp();
        g_pPortDlg = &m_port;
    }

    void TearDown() override
    {
        // Cleared first: the global must not go on pointing at m_port once the fixture is
        // destroyed.
        g_pPortDlg = nullptr;
        DataViewFixture::TearDown();
    }

    CListEx& Grid() { return m_view.m_List; }

    void Show(const char* key)
    {
        // The empty key in between makes the next call build the table anew, so that a changed
        // plate, wall or bridge is picked up even if the same key was on display.
        m_view.ShowDataType("");
        m_view.ShowDataType(key);
    }

    const CListEx::CColAttrib& Column(int c) { return Grid().m_arrColAttrib[c]; }

    Cells Headings()
    {
        Cells headings;
        // Column 0 carries no data and is skipped here and in Row, so element 0 of either list is
        // column 1 of the grid.
        for (int c = 1; c < Grid().GetColumnCount(); ++c)
            headings.push_back(Grid().GetColumnTitle(c));
        return headings;
    }

    Cells Row(int r)
    {
        Cells cells;
        for (int c = 1; c < Grid().GetColumnCount(); ++c)
            cells.push_back(Grid().GetCellText(r, c));
        return cells;
    }

    // The empty row at the end is included; a table without records therefore gives one row.
    std::vector<Cells> AllRows()
    {
        std::vector<Cells> rows;
        for (int r = 0; r < Grid().GetRowCount(); ++r)
            rows.push_back(Row(r));
        return rows;
    }

    Cells Choices(int c)
    {
        const CStringArray& choices = Column(c).m_arrChoices;
        return Cells(choices.begin(), choices.end());
    }

    // The right-click entries of a column as "id text".
    Cells Menu(int c)
    {
        Cells entries;
        // Joins identifier and text, as in "2126 由对话框输入", so that one comparison covers the
        // command and its caption. A column without a menu gives an empty list.
        for (int k = 0; k < Column(c).m_arrMenuId.GetSize(); ++k)
            entries.push_back(CString(std::to_string(Column(c).m_arrMenuId[k]).c_str()) + " " +
                              Column(c).m_arrMenuText[k]);
        return entries;
    }

    void SetPlates(const Plates& left, const Plates& right)
    {
        auto fill = [](CArray<CPmZdView::CBzhHdm::CBk>& side, const Plates& plates) {
            // Sizing first makes each call replace the earlier plates, also when the new list is
            // shorter. Plates are listed from the centre outwards.
            side.SetSize(static_cast<int>(plates.size()));
            for (int k = 0; k < side.GetSize(); ++k) {
                side[k].m_strName = plates[k].first;
                side[k].m_strKind = plates[k].second;
            }
        };
        fill(m_line.m_BzhHdm.m_arrLeft, left);
        fill(m_line.m_BzhHdm.m_arrRight, right);
    }

    void AddWall(const char* name)
    {
        CHdm::CDqMb wall;
        wall.m_strName = name;
        wall.m_strType = "路肩墙";
        m_sections.m_arDqMb.Add(wall);
    }

    void AddWallSegment(int side, const char* start, const char* end, const char* wall)
    {
        CHdm::CDqSet segment;
        segment.m_strStartStation = start;
        segment.m_strEndStation = end;
        // The same wall is set at both ends of the stretch, so its name shows in two columns.
        segment.m_strStartWall = wall;
        segment.m_strEndWall = wall;
        m_sections.m_arDqSet[side].Add(segment);
    }

    void AddTemplate(const char* name, const char* type)
    {
        CHdm::CMbData entry;
        entry.m_strName = name;
        entry.m_strType = type;
        entry.m_strDesignLine = "1;-1";
        m_sections.m_arMbLib.Add(entry);
    }

    CPortDlg m_port;
};

// Shared by the crossfall tables, each of which has the median mode in the column right after the
// crossfall mode.
const Cells kMedianModes = {"不变", "从中线起算", "从车道起算"};

TEST_F(SectionSiteKinds, WallLibraryOpensTheWallDialogFromEveryColumn)
{
    AddWall("W1");
    m_sections.m_arDqMb[0].m_strOutline = "0;3|1000;0.5|0;-3";
    Show("HDM_DQK");
    EXPECT_EQ(Headings(), (Cells{"挡墙名称", "挡墙类型", "填土高度", "外露高度", "挡墙断面尺寸"}));
    // Starts at column 0, which has no heading but must open the dialog like the rest.
    for (int c = 0; c <= 5; ++c)
        EXPECT_EQ(Menu(c), Cells{"2126 由对话框输入"}) << c;
    EXPECT_TRUE(Choices(1).empty());
    EXPECT_EQ(Choices(2), (Cells{"路堑墙", "路肩墙", "路堤墙", "护脚墙"}));
    EXPECT_EQ(Column(4).m_strHint, "不限埋深勿输");
    EXPECT_EQ(Column(5).m_nType, 11);
    EXPECT_EQ(Column(5).m_nWidth, 400);
    // Cells(5) is a row of five empty strings: the blank row after the data.
    EXPECT_EQ(AllRows(), (std::vector<Cells>{{"W1", "路肩墙", "", "", "0;3|1000;0.5|0;-3"}, Cells(5)}));
}

TEST_F(SectionSiteKinds, WallSegmentsOfTheKeysSideOfferTheLibraryWalls)
{
    // The names L and R are in no library, which lets the test tell the stored text from the
    // offered choices.
    AddWallSegment(0, "100", "120", "L");
    AddWallSegment(1, "200", "240", "R");
    // An empty library offers nothing, and the stored names still show.
    Show("HDM_LDQSET");
    EXPECT_EQ(Row(0), (Cells{"100", "120", "L", "L", "", "", "", ""}));
    EXPECT_TRUE(Choices(3).empty());
    EXPECT_TRUE(Choices(4).empty());
    EXPECT_EQ(Menu(2), Cells{"2137 挡墙长度推算桩号"});
    EXPECT_EQ(Choices(5), (Cells{"3", "*300"}));
    EXPECT_EQ(Choices(6), (Cells{"3", "*300"}));

    AddWall("A");
    AddWall("B");
    Show("HDM_RDQSET");
    EXPECT_EQ(Grid().GetRowCount(), 2);
    // Only the right stretch is listed, since the key's letter picks the side: index 0 for L, 1
    // for R.
    EXPECT_EQ(Row(0)[0], "200");
    EXPECT_EQ(Choices(3), (Cells{"A", "B"}));
    EXPECT_EQ(Choices(4), (Cells{"A", "B"}));
}

TEST_F(SectionSiteKinds, WallStakeoutShowsItsSideWithTheExtraStakeTable)
{
    // Two stretches on the left and one on the right: the station choices below must be those of
    // the side shown.
    AddWallSegment(0, "100", "120", "A");
    AddWallSegment(0, "150", "170", "A");
    AddWallSegment(1, "200", "240", "A");
    CHdm::CDqFyData left;
    left.m_strStartStation = "100";
    left.m_strEndStation = "120";
    // Rows are joined by "|" and fields by ";", in the order of the three sub-columns checked
    // below: station, joint width, check. The second row leaves its width empty.
    left.m_strExtraStakes = "110;0.02;是|115;;否";
    left.m_strName = "左墙";
    m_sections.m_arDqFyData[0].Add(left);

    Show("HDM_DQFY_L");
    EXPECT_EQ(Headings(), (Cells{"起点桩号", "终点桩号", "加桩", "放样检测", "名称"}));
    EXPECT_EQ(Row(0), (Cells{"100", "120", "110;0.02;是|115;;否", "", "左墙"}));
    EXPECT_EQ(Choices(1), (Cells{"100", "150"}));
    EXPECT_EQ(Choices(2), (Cells{"120", "170"}));
    EXPECT_EQ(Menu(3), Cells{"1124 从对话框输入"});
    EXPECT_EQ(Menu(4), Cells{"2136 挡墙分层浇筑"});
    const CArray<CListEx::CColAttrib>& stakes = Column(3).m_arrSubCol;
    // Asserted because the loop reads three elements by index.
    ASSERT_EQ(stakes.GetSize(), 3);
    // Heading, column type and width of each sub-column.
    const std::tuple<const char*, int, int> expected[] = {{"桩号", 5, 100}, {"缝宽", 3, 80}, {"检测", 20, 80}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(stakes[k].m_strTitle, std::get<0>(expected[k]));
        EXPECT_EQ(stakes[k].m_nType, std::get<1>(expected[k]));
        EXPECT_EQ(stakes[k].m_nWidth, std::get<2>(expected[k]));
    }

    // The layered-pour lines are edited as a table, stored and kept.
    Grid().SetCurCell(0, 4);
    Responder().AnswerDialog<CListInputDlg>(IDOK, [](CListInputDlg& shown) {
        CListEx& lines = shown.m_wndList;
        // Six data columns and column 0.
        ASSERT_EQ(lines.GetColumnCount(), 7);
        const char* const titles[] = {"层名", "特征点", "高差或高程", "分段起点", "分段终点", "是否检测"};
        for (int c = 1; c <= 6; ++c)
            EXPECT_EQ(lines.GetColumnTitle(c), titles[c - 1]);
        EXPECT_EQ(lines.m_arrColAttrib[6].m_nType, 20);
        EXPECT_EQ(lines.m_arrColAttrib[3].m_arrChoices.GetSize(), 5);
        // One row to fill and an empty one after it; the empty row must not turn up in the joined
        // text.
        lines.SetRowCount(2);
        const char* const cells[] = {"1", "2", "0.5", "100", "110", "是"};
        for (int c = 1; c <= 6; ++c)
            lines.SetCellText(0, c, cells[c - 1]);
    });
    // The dialog opens inside this call, so its answer had to be queued first.
    ASSERT_TRUE(m_view.OnCommand(CDataView::ID_WALL_LAYER_LINES));
    Responder().VerifyAllAnswersUsed();
    EXPECT_EQ(Grid().GetCellText(0, 4), "1;2;0.5;100;110;是");
    // No store is called in the test: the command itself has to bring the text into the record and
    // mark the document as changed.
    EXPECT_EQ(m_sections.m_arDqFyData[0][0].m_strCheck, "1;2;0.5;100;110;是");
    EXPECT_TRUE(m_doc.IsModified());

    Show("HDM_DQFY_R");
    EXPECT_EQ(Grid().GetRowCount(), 1);
    // The right side has no stakeout record, yet its choices are there, because they come from the
    // wall stretches.
    EXPECT_EQ(Choices(1), Cells{"200"});
    EXPECT_EQ(Choices(2), Cells{"240"});
}

// Every crossfall list of these tables: key and column.
const std::pair<const char*, int> kCrossfallColumns[] = {
    {"HDM_DDFY", 7}, {"HDM_DZHFY", 6}, {"HDM_CHQWJC", 6}, {"HDM_DZHFY_D", 4}, {"HDM_DZHFY_LX", 6},
};

TEST_F(SectionSiteKinds, CrossfallModesOfferTheCarriagewaysTheStandardSectionHas)
{
    // -1 means the side has no carriageway plate and its entry is left out, while 0 is a valid
    // position and keeps it. The other choices are the same in both cases.
    const struct {
        int left;
        int right;
        Cells choices;
    } cases[] = {
        {-1, 0, {"按各板块", "按车道", "按右车道", "-2", "-3", "-4", "-3;3", "3;-3"}},
        {1, 0, {"按各板块", "按车道", "按左车道", "按右车道", "-2", "-3", "-4", "-3;3", "3;-3"}},
    };
    for (const auto& c : cases) {
        m_line.m_BzhHdm.m_nLeftCarriageway = c.left;
        m_line.m_BzhHdm.m_nRightCarriageway = c.right;
        for (const auto& [key, col] : kCrossfallColumns) {
            Show(key);
            EXPECT_EQ(Grid().GetColumnTitle(col), "横坡方式") << key;
            // The column differs from table to table, so the key is printed along with the left
            // value to identify a failing case.
            EXPECT_EQ(Choices(col), c.choices) << key << " left " << c.left;
            EXPECT_EQ(Choices(col + 1), kMedianModes) << key;
        }
    }
}

TEST_F(SectionSiteKinds, MeasuredPointTablesOfferFillAndCutTemplatesAndLibraryWalls)
{
    AddTemplate("A", "填方边坡");
    AddTemplate("B", "挖方边坡");
    // The side-ditch template must not be offered; only fill and cut slopes are.
    AddTemplate("C", "边沟");
    // The number is that of the template column; the wall and the fill-or-cut choice follow it at
    // +1 and +2.
    for (const auto& [key, col] : {std::pair{"HDM_DDFY", 11}, std::pair{"HDM_DZHFY", 9}}) {
        Show(key);
        EXPECT_EQ(Grid().GetColumnTitle(col), "边坡模板");
        EXPECT_EQ(Choices(col), (Cells{"[A]", "[B]"})) << key;
        EXPECT_EQ(Menu(col), Cells{"2124 由对话框输入"}) << key;
        EXPECT_EQ(Choices(col + 1), (Cells{"自动", "不设置"})) << key;
        EXPECT_EQ(Choices(col + 2), (Cells{"自动", "填", "挖"})) << key;
    }
    AddWall("W1");
    Show("HDM_DZHFY");
    // Library walls come after the two fixed choices. Column 10 is the wall column of this table,
    // one after its templates.
    EXPECT_EQ(Choices(10), (Cells{"自动", "不设置", "W1"}));
}

TEST_F(SectionSiteKinds, PointStakeoutMeasuresLiveAndBothHandTheWholeLineViewToTheInstrument)
{
    Show("HDM_DDFY");
    EXPECT_EQ(Headings(), (Cells{"点号", "测点X", "测点Y", "测点H", "分区桩号", "施工高差", "横坡方式", "中分带横坡",
                                 "幅别", "超宽或边沟宽", "边坡模板", "挡墙", "填挖类型"}));
    // The first four columns, the point's number and coordinates, can be measured. Column 11 takes
    // a template from the dialog, and the rest have no menu.
    for (int c = 1; c <= 13; ++c)
        EXPECT_EQ(Menu(c), c <= 4 ? Cells{"2428 从全站仪实时测量"} : c == 11 ? Cells{"2124 由对话框输入"} : Cells{}) << c;
    for (int c = 1; c <= 13; ++c)
        EXPECT_EQ(Column(c).m_strHint, c >= 6 && c <= 8 ? "同上" : "") << c;
    EXPECT_EQ(Choices(9), (Cells{"自动", "左幅", "右幅"}));
    EXPECT_TRUE(m_view.m_btnTotalStation.isEnabled());
    // The instrument receives the line view, not the data view in which the table is shown.
    EXPECT_EQ(m_port.m_pTableView, &m_line);
    // The live measurement opens the instrument over the view; a second one replaces it.
    ASSERT_TRUE(m_view.OnCommand(CDataView::ID_REALTIME_MEASURE));
    // A QPointer turns null when its object is deleted, so the later check on first proves that
    // the second measurement removed the old window and did not just hide it.
    const QPointer<CPortDlg::CWindow> first = m_port.GetWindow();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->parentWidget(), &m_view);
    EXPECT_EQ(m_port.GetStartMode(), CPortDlg::StartRealTimeMeasure);
    ASSERT_TRUE(m_view.OnCommand(CDataView::ID_REALTIME_MEASURE));
    EXPECT_FALSE(first);
    EXPECT_TRUE(m_port.GetWindow());

    // Reset to null, so that the check further down can succeed only if showing the next table
    // sets it again.
    m_port.m_pTableView = nullptr;
    Show("HDM_DZHFY");
    // Changing to another table has closed the measuring window.
    EXPECT_FALSE(m_port.GetWindow());
    EXPECT_EQ(Headings(), (Cells{"点号", "桩号", "测点偏距", "测点H", "施工高差", "横坡方式", "中分带横坡",
                                 "超宽或边沟宽", "边坡模板", "挡墙", "填挖类型"}));
    for (int c = 1; c <= 4; ++c)
        EXPECT_TRUE(Menu(c).empty()) << c;
    // The button is available here although no column has a measuring entry in its menu.
    EXPECT_TRUE(m_view.m_btnTotalStation.isEnabled());
    EXPECT_EQ(m_port.m_pTableView, &m_line);

    m_view.ShowDataType("HDM_FLKCHQJ");
    // A table without measured points has to switch the button off again after one that had it on.
    EXPECT_FALSE(m_view.m_btnTotalStation.isEnabled());
}

TEST_F(SectionSiteKinds, ExcavationCheckOffersTheMatchingRulesAndExampleSlopes)
{
    Show("HDM_CHQWJC");
    EXPECT_EQ(Headings(), (Cells{"桩号", "实测数据", "左边坡", "右边坡", "路基检测高差", "横坡方式", "中分带横坡"}));
    EXPECT_EQ(Menu(2), Cells{"2033 由对话框输入"});
    EXPECT_EQ(Column(2).m_nType, 11);
    // Five matching rules first, then two example lines that can be taken as they stand: one of
    // falling slopes with -3% platforms, one of rising slopes with 3% platforms.
    const Cells slopes = {"自动匹配", "匹配填方", "匹配挖方", "按戴帽断面", "不检测",
                          "1.5;-6|-3%;1|1.75;-6|-3%;1.5|2;-6|-3%;2|2;-6|-3%;2|2;-6|-3%;2|2;-6",
                          "3%;2|0.5;6|3%;2|0.75;6|3%;2|1;6|3%;2|1;6|3%;2|1;6|3%;2|1;6"};
    for (int c = 3; c <= 4; ++c) {
        EXPECT_EQ(Choices(c), slopes);
        EXPECT_EQ(Menu(c), Cells{"2124 由对话框输入"});
    }
    EXPECT_EQ(Choices(5), (Cells{"不检测", "0", "1", "2"}));
    // Columns 3 to 7 carry the hint 同上; the station and the measured data do not.
    for (int c = 1; c <= 7; ++c)
        EXPECT_EQ(Column(c).m_strHint, c >= 3 ? "同上" : "") << c;
}

TEST_F(SectionSiteKinds, DeductionNotesListTheBridgesAfterTheFixedNotes)
{
    Show("HDM_FLKCHQJ");
    EXPECT_EQ(Headings(), (Cells{"起点桩号", "终点桩号", "扣除说明"}));
    EXPECT_EQ(Choices(3), (Cells{"桥梁", "隧道", "交叉口"}));
    // The bridges are added after the first showing, so the second one must read them again. They
    // follow the three fixed notes in their own order.
    m_bridges.m_aQl.SetSize(2);
    m_bridges.m_aQl[0].m_strName = "A";
    m_bridges.m_aQl[1].m_strName = "大桥";
    Show("HDM_FLKCHQJ");
    EXPECT_EQ(Choices(3), (Cells{"桥梁", "隧道", "交叉口", "A", "大桥"}));
}

TEST_F(SectionSiteKinds, SideStakeOffsetsFollowThePlates)
{
    // Each choice is one offset or a chain of offsets joined by ";". Plates are given from the
    // centre outwards, so a chain that crosses the road lists the left ones in reverse:
    // 左路基;左行车道;左中分带;中桩.
    const struct {
        Plates left;
        Plates right;
        Cells offsets;
    } cases[] = {
        // No plates: the empty plate lists leave their separators.
        {{}, {}, {"中桩", "中左", "中右", "左路基", "右路基", "左路基;中桩;右路基", "中桩;;左路基;;右路基",
                  "左路基;;中桩;;右路基", "左路基;;中左;中右;;右路基"}},
        // A median innermost on both sides adds the median edges.
        {{{"左中分带", "中分带"}, {"左行车道", "车道"}},
         {{"右中分带", "中分带"}, {"右行车道", "车道"}},
         {"中桩", "中左", "中右", "左中分带", "左行车道", "左路基", "右中分带", "右行车道", "右路基",
          "左路基;中桩;右路基", "左路基;左中分带;右中分带;右路基", "左路基;中左;中右;右路基",
          "中桩;左中分带;左行车道;左路基;右中分带;右行车道;右路基",
          "左路基;左行车道;左中分带;中桩;右中分带;右行车道;右路基",
          "左路基;左行车道;左中分带;中左;中右;右中分带;右行车道;右路基"}},
        // One plate a side is no pair of median edges, whatever its kind.
        {{{"左中分带", "中分带"}}, {{"右中分带", "中分带"}},
         {"中桩", "中左", "中右", "左中分带", "左路基", "右中分带", "右路基", "左路基;中桩;右路基",
          "中桩;左中分带;左路基;右中分带;右路基", "左路基;左中分带;中桩;右中分带;右路基",
          "左路基;左中分带;中左;中右;右中分带;右路基"}},
    };
    for (const auto& c : cases) {
        SetPlates(c.left, c.right);
        // Both tables must offer the same offsets, in column 2 for single stakes and in column 4
        // for stretches.
        for (const auto& [key, col] : {std::pair{"HDM_DZHFY_D", 2}, std::pair{"HDM_DZHFY_LX", 4}}) {
            Show(key);
            EXPECT_EQ(Grid().GetColumnTitle(col), "边距(m)");
            EXPECT_EQ(Choices(col), c.offsets) << key << " plates " << c.left.size();
        }
    }
    // A track line gets the same columns.
    m_line.m_BzhHdm.m_nRiroType = 6;
    Show("HDM_DZHFY_LX");
    EXPECT_EQ(Headings(), (Cells{"起点桩号", "终点桩号", "递增方式", "边距(m)", "施工高差", "横坡方式", "中分带横坡",
                                 "显示方式", "备注"}));
    EXPECT_EQ(Choices(3), (Cells{"同逐桩表", "同路基表", "同横断地面线", "20", "15", "10", "5"}));
    EXPECT_EQ(Choices(8), (Cells{"竖向", "横向带坐标", "横向无坐标"}));
    for (int c = 1; c <= 9; ++c)
        EXPECT_TRUE(Column(c).m_strHint.IsEmpty()) << c;
    Show("HDM_DZHFY_D");
    EXPECT_EQ(Headings(), (Cells{"桩号", "边距(m)", "施工高差", "横坡方式", "中分带横坡", "实测高程", "备注"}));
    // The hint stands on the construction height, the crossfall and the median mode. The table by
    // stretches, checked above, has it nowhere.
    for (int c = 1; c <= 7; ++c)
        EXPECT_EQ(Column(c).m_strHint, c >= 3 && c <= 5 ? "同上" : "") << c;
}

TEST_F(SectionSiteKinds, TerrainTablesShowTheirModelsPointsAsTyped)
{
    // Index 1 belongs to TIN_PT_2; the table of index 0 stays empty for the check at the end.
    m_sections.m_arTinPt[1].SetSize(2);
    m_sections.m_arTinPt[1][0].m_strName = "P";
    m_sections.m_arTinPt[1][0].m_strX = "10";
    m_sections.m_arTinPt[1][0].m_strY = "20";
    m_sections.m_arTinPt[1][0].m_strH = "30";
    m_sections.m_arTinPt[1][0].m_strCode = "树";
    // An elevation alone is a level plane to the model; the table keeps it as typed.
    m_sections.m_arTinPt[1][1].m_strH = "12.5";

    for (const char* key : {"TIN_PT_1", "TIN_PT_2"}) {
        Show(key);
        EXPECT_EQ(Headings(), (Cells{"点号", "X", "Y", "H", "属性"})) << key;
        for (int c = 1; c <= 5; ++c)
            EXPECT_EQ(Menu(c), Cells{"2428 从全站仪实时测量"}) << key << c;
        EXPECT_TRUE(m_view.m_btnCadImport.isEnabled());
        EXPECT_TRUE(m_view.m_btnTotalStation.isEnabled());
    }
    // The loop ended on TIN_PT_2, so these are its rows, with the blank one last.
    EXPECT_EQ(AllRows(), (std::vector<Cells>{{"P", "10", "20", "30", "树"}, {"", "", "", "12.5", ""}, Cells(5)}));
    Show("TIN_PT_1");
    EXPECT_EQ(Grid().GetRowCount(), 1);

    // Cleared so that the check inside the loop sees the pointer being set by one of the query
    // tables.
    m_port.m_pTableView = nullptr;
    for (const char* key : {"TIN_CHX_1", "TIN_CHX_2", "TIN_CHX_TWO"}) {
        Show(key);
        // The query over both models has no height column; the two queries over a single model do.
        const bool both = CString(key) == "TIN_CHX_TWO";
        EXPECT_EQ(Headings(), both ? (Cells{"点号", "X", "Y"}) : (Cells{"点号", "X", "Y", "H"})) << key;
        for (int c = 1; c < Grid().GetColumnCount(); ++c)
            EXPECT_TRUE(Menu(c).empty()) << key << c;
        EXPECT_FALSE(m_view.m_btnCadImport.isEnabled()) << key;
        EXPECT_TRUE(m_view.m_btnTotalStation.isEnabled()) << key;
        EXPECT_EQ(m_port.m_pTableView, &m_line);
    }
}

TEST_F(SectionSiteKinds, EveryKindShowsBackWhatItStored)
{
    AddWall("A");
    m_sections.m_arDqMb[0].m_strFillHeight = "2";
    m_sections.m_arDqMb[0].m_strOutline = "0;3|1000;0.5|0;-3";
    AddWallSegment(0, "100", "120", "A");
    // Takes the form with the star, so that the round trip covers it as well as plain numbers.
    m_sections.m_arDqSet[0][0].m_strStartFillHeight = "*300";
    AddWallSegment(1, "200", "240", "A");
    for (int side = 0; side < 2; ++side) {
        CHdm::CDqFyData stakeout;
        // The stakeout stations match the wall stretches of the same side.
        stakeout.m_strStartStation = side ? "200" : "100";
        stakeout.m_strEndStation = side ? "240" : "120";
        stakeout.m_strExtraStakes = "110;0.02;是";
        stakeout.m_strCheck = "1;1;0.5;100;120;是";
        stakeout.m_strName = "N";
        m_sections.m_arDqFyData[side].Add(stakeout);
    }
    // A different letter for each field, so a store that puts a column into the wrong field
    // changes the grid. There are thirteen, as many as the widest table filled from them,
    // HDM_DDFY; a longer field list needs more letters here.
    const char* const cells[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m"};
    // The field lists hold pointers to members, so the one lambda fills records of different
    // types, in the order of the list.
    auto fill = [&cells](auto& list, auto& fields) {
        list.SetSize(1);
        int k = 0;
        for (auto field : fields)
            list[0].*field = cells[k++];
    };
    // The same for lists whose entries keep the member pointer in text.
    auto fillKept = [&cells](auto& list, const auto& columns) {
        list.SetSize(1);
        int k = 0;
        for (const auto& kept : columns)
            list[0].*kept.text = cells[k++];
    };
    fill(m_sections.m_arHdmDdFy, kPointStakeoutFields);
    fill(m_sections.m_arHdmDzhFy, kStationStakeoutFields);
    fill(m_sections.m_arChqwJc, kExcavationCheckFields);
    fillKept(m_sections.m_arFlKchQj, cross_section_columns::kDeductions);
    fill(m_sections.m_arDzhFyD, kSideStakeSingleFields);
    fill(m_sections.m_arDzhFyLx, kSideStakeRangeFields);
    // The store keeps every stretch by whole stations.
    m_sections.m_arDzhFyLx[0].m_strIncrement = "整桩号";
    for (CArray<CHdm::CTinPt>* table : {&m_sections.m_arTinPt[0], &m_sections.m_arTinPt[1], &m_sections.m_arTinQuery[0],
                                       &m_sections.m_arTinQuery[1], &m_sections.m_arTinQuery12})
        fillKept(*table, cross_section_columns::kTerrainPoints);

    for (const char* key : {"HDM_DQK", "HDM_LDQSET", "HDM_RDQSET", "HDM_DQFY_L", "HDM_DQFY_R", "HDM_DDFY", "HDM_DZHFY",
                            "HDM_CHQWJC", "HDM_FLKCHQJ", "HDM_DZHFY_D", "HDM_DZHFY_LX", "TIN_PT_1", "TIN_PT_2",
                            "TIN_CHX_1", "TIN_CHX_2", "TIN_CHX_TWO"}) {
        Show(key);
        const std::vector<Cells> shown = AllRows();
        // One record and the empty row.
        ASSERT_EQ(shown.size(), 2u) << key;
        // A blank first cell would mean that the record did not reach the grid, and two blank
        // tables would compare equal.
        EXPECT_FALSE(shown[0][0].IsEmpty()) << key;
        // The cells are stored unedited, so the second showing must give the same rows from what
        // the store wrote.
        m_view.StoreGridToDoc(TRUE);
        Show(key);
        EXPECT_EQ(AllRows(), shown) << key;
    }
}

} // namespace
