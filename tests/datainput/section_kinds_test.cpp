// The cross-section kinds in the data-input grid: ground lines by stake and by point, construction
// lines, templates with their library choices, the tables by stretch with their numbers and
// plate columns, edited design lines and sections, and every kind shown, stored and shown again.

#include "data_view_fixture.h"

#include "model/pending_entry_points.h"
#include "platform/codepage.h"

#include <vector>

namespace {

// Fixture for the tables shown in the data grid. A test fills records in m_sections, and plates or
// profile stakes in m_line, calls Show with a key, then reads headings, cells, choices and menus
// back from the grid. The model is read when a table is shown, so a change to it needs another
// Show before it can be checked.
class SectionKinds : public DataViewFixture {
protected:
    void TearDown() override
    {
        // This state belongs to a namespace and not to the fixture object, so it is cleared after
        // each test to keep it from the next one.
        pending_entry_points::Clear();
        DataViewFixture::TearDown();
    }

    CListEx& Grid() { return m_view.m_List; }

    void Show(const char* key)
    {
        // Leaving the kind first makes the second call a change of kind even when the same key is
        // already on display, as in the tests that alter a setting and show the table again.
        m_view.ShowDataType("");
        m_view.ShowDataType(key);
    }



    // Includes the empty row at the end, so expected tables close with a row of empty strings.
    std::vector<std::vector<CString>> AllRows()
    {
        std::vector<std::vector<CString>> rows;
        for (int r = 0; r < Grid().GetRowCount(); ++r)
            rows.push_back(RowTexts(r));
        return rows;
    }

    // Columns count from 1 here, as the first heading belongs to column 1. Read the attributes
    // after Show, since they belong to the kind on display.
    const CListEx::CColAttrib& Column(int c) { return Grid().m_arrColAttrib[c]; }

    std::vector<CString> Choices(int c)
    {
        const CStringArray& choices = Column(c).m_arrChoices;
        return std::vector<CString>(choices.begin(), choices.end());
    }

    std::vector<CString> MenuTexts(int c)
    {
        const CArray<CString>& texts = Column(c).m_arrMenuText;
        return std::vector<CString>(texts.begin(), texts.end());
    }

    // Station 100 at 50, three points left and one right, every type text set.
    static CHdm::CStrDmx StakeOfThreeAndOnePoints()
    {
        // The sides have different lengths, three points against one, so a table by points gets
        // rows whose right cells are empty.
        CHdm::CStrDmx stake;
        stake.m_strStation = "100";
        stake.m_strCenterElev = "50";
        stake.m_strGroundL = "1;0.1|2;0.2|3;0.3";
        stake.m_strGroundR = "4;0.4";
        stake.m_strFillCutL = "填";
        stake.m_strFillCutR = "挖";
        stake.m_strOldRiroL = "2";
        stake.m_strOldRiroR = "-5";
        return stake;
    }

    void AddGroundLine(const char* station, const char* left = "", const char* right = "")
    {
        CHdm::CStrDmx row;
        row.m_strStation = station;
        row.m_strGroundL = left;
        row.m_strGroundR = right;
        m_sections.m_arDmx.Add(row);
    }

    void SetPlates(std::initializer_list<const char*> left, std::initializer_list<const char*> right)
    {
        // Both lists are emptied first, so a second call within a test replaces the plates and
        // does not add to them. Names are given from the centre outwards.
        m_line.m_BzhHdm.m_arrLeft.RemoveAll();
        m_line.m_BzhHdm.m_arrRight.RemoveAll();
        for (const char* name : left) {
            CPmZdView::CBzhHdm::CBk plate;
            plate.m_strName = name;
            m_line.m_BzhHdm.m_arrLeft.Add(plate);
        }
        for (const char* name : right) {
            CPmZdView::CBzhHdm::CBk plate;
            plate.m_strName = name;
            m_line.m_BzhHdm.m_arrRight.Add(plate);
        }
    }

    void AddTemplate(const char* name, const char* kind)
    {
        CHdm::CMbData entry;
        entry.m_strName = name;
        entry.m_strType = kind;
        // The library test expects this same line in the data column of the library table.
        entry.m_strDesignLine = "1;-2";
        m_sections.m_arMbLib.Add(entry);
    }
};

using Cells = std::vector<CString>;

TEST_F(SectionKinds, GroundLinePointsTakeOneRowPerPoint)
{
    // A stake takes as many rows as its longer side has points, and at least one: 3 + 1 + 1 here,
    // plus the empty row. Station, elevation and type texts stand on the first of its rows only.
    const CHdm::CStrDmx stake = StakeOfThreeAndOnePoints();
    m_sections.m_arDmx.Add(stake);
    AddGroundLine("120");            // both lines empty: one row
    AddGroundLine("140", "5", "");   // a point with its offset only
    Show("HDM_DMX2");
    EXPECT_EQ(AllRows(), (std::vector<Cells>{
                           {"100", "50", "1", "0.1", "4", "0.4", "填", "挖", "2", "-5"},
                           {"", "", "2", "0.2", "", "", "", "", "", ""},
                           {"", "", "3", "0.3", "", "", "", "", "", ""},
                           {"120", "", "", "", "", "", "", "", "", ""},
                           {"140", "", "5", "", "", "", "", "", "", ""},
                           {"", "", "", "", "", "", "", "", "", ""},
                       }));

    // By coordinates a point shows three fields, a fourth is dropped.
    m_sections.m_nGroundOffsetType = 2;
    // Keeps just the first stake, whose lines are then replaced by a single point on the left.
    m_sections.m_arDmx.SetSize(1);
    m_sections.m_arDmx[0].m_strGroundL = "1;2;3;4";
    m_sections.m_arDmx[0].m_strGroundR = "";
    Show("HDM_DMX2");
    ASSERT_EQ(Grid().GetRowCount(), 2);
    // Offset type 2 gives each side three columns in place of two, so the row has twelve cells.
    // "1;2;3;4" fills X, Y and height with 1, 2 and 3.
    EXPECT_EQ(RowTexts(0), (Cells{"100", "50", "1", "2", "3", "", "", "", "填", "挖", "2", "-5"}));
}

TEST_F(SectionKinds, GroundLineHeadingsFollowTheTypes)
{
    struct Case {
        int offsetType;
        int heightType;
        Cells headings;
    };
    // Offset type 2 splits the offset into X and Y, which moves the columns after it. Height type
    // 2 names the height an elevation (高程), the other two a difference (高差).
    const Case cases[] = {
        {0, 2, {"中桩桩号", "中桩高程", "左侧平距", "左侧高程", "右侧平距", "右侧高程", "左填挖类型", "右填挖类型", "左老路序号", "右老路序号"}},
        {1, 0, {"中桩桩号", "中桩高程", "左侧平距", "左侧高差", "右侧平距", "右侧高差", "左填挖类型", "右填挖类型", "左老路序号", "右老路序号"}},
        {2, 1, {"中桩桩号", "中桩高程", "左侧X", "左侧Y", "左侧高差", "右侧X", "右侧Y", "右侧高差", "左填挖类型", "右填挖类型", "左老路", "右老路"}},
    };
    for (const Case& c : cases) {
        m_sections.m_nGroundOffsetType = c.offsetType;
        m_sections.m_nGroundHeightType = c.heightType;
        Show("HDM_DMX2");
        EXPECT_EQ(Headings(), c.headings) << c.offsetType;
        const int last = Grid().GetColumnCount() - 1;
        // The negative widths are offered in the point table only with coordinates, while the
        // stake table checked further down offers them too.
        EXPECT_EQ(Choices(last), c.offsetType == 2 ? (Cells{"0", "1", "2", "3", "4", "5", "-5", "-10"})
                                                   : (Cells{"0", "1", "2", "3", "4", "5"}));
        EXPECT_EQ(Column(last).m_strHint, "正为序号负为宽度");
    }
    // The loop ends on its last case, coordinates with heights from the point before, so column 4
    // is the left Y and column 5 the left height.
    EXPECT_EQ(Column(4).m_strTip, "输入左侧地面点的坐标Y。多个地面点可以分行输入");
    EXPECT_EQ(Column(5).m_strTip, "输入左侧地面点相对前一地面点的高差。多个地面点可以分行输入");

    Show("HDM_DMX");
    EXPECT_EQ(Headings(), (Cells{"中桩桩号", "中桩高程", "左侧地面线", "右侧地面线", "左填挖类型", "右填挖类型", "左老路", "右老路"}));
    // The settings are still those of the last case, and in this table the old-road column for the
    // right is number 8.
    EXPECT_EQ(Choices(8), (Cells{"0", "1", "2", "3", "4", "5", "-5", "-10"}));
    EXPECT_EQ(MenuTexts(3), Cells{"由对话框输入"});
    EXPECT_EQ(Column(3).m_arrMenuId[0], 2134);
}

TEST_F(SectionKinds, ConvertButtonAndCentreElevationCommandOfTheGroundLineTable)
{
    AddGroundLine("100");
    Show("HDM_DMX");
    // isVisibleTo asks whether the button would show if the view did, so the check works without
    // the view being on screen.
    EXPECT_TRUE(m_view.m_btnConvert.isVisibleTo(&m_view));
    EXPECT_EQ(FromQString(m_view.m_btnConvert.text()), "转格式");
    EXPECT_EQ(m_view.m_wndToolTip.GetToolText(&m_view.m_btnConvert), "将当前地面线格式转换为其他格式");
    EXPECT_TRUE(m_view.m_btnCadImport.isEnabled());
    // Asserted, because the next line takes a reference to element 0.
    ASSERT_EQ(m_view.m_arrAssist.GetSize(), 1);
    const CDataView::CAssistCommand& fetch = m_view.m_arrAssist[0];
    EXPECT_EQ(fetch.m_strText, "获取中桩高程");
    // The command carries the object it works on beside its callback, so both must belong to the
    // same cross-section data.
    EXPECT_EQ(fetch.m_pContext, &m_sections);
    EXPECT_EQ(fetch.m_pfnCallback, &CHdm::GetCentreElevations);

    Show("HDM_DMX2");
    // Moving to the point table has to undo what the stake table set up: the button is hidden, its
    // tip is back to the general text and the command list is empty.
    EXPECT_FALSE(m_view.m_btnConvert.isVisibleTo(&m_view));
    EXPECT_EQ(m_view.m_wndToolTip.GetToolText(&m_view.m_btnConvert), "数据格式转换");
    EXPECT_TRUE(m_view.m_arrAssist.IsEmpty());
}

TEST_F(SectionKinds, StationColumnsOfferTheirGroundLines)
{
    // The profile stations differ from the cross-section ones, so the checks can tell which of the
    // two lists a column took.
    CPmZdView::CZdmDmx profile;
    profile.m_strStation = "0";
    m_line.m_arrZdmDmx.Add(profile);
    profile.m_strStation = "500";
    m_line.m_arrZdmDmx.Add(profile);
    AddGroundLine("100");
    AddGroundLine("120");
    // A station entered twice is offered twice; the list is not reduced to distinct values.
    AddGroundLine("120");
    // Key HDM_FQSHGX0 needs a construction line with number 0 to show.
    m_sections.m_arShgX.SetSize(1);
    const Cells profileStations{"0", "500"};
    const Cells sectionStations{"100", "120", "120"};
    // The ground-line tables themselves are offered the stakes of the profile's ground line; the
    // tables after them are offered the stakes that already have a cross-section ground line.
    for (const char* key : {"HDM_DMX", "HDM_DMX2"}) {
        Show(key);
        EXPECT_EQ(Choices(1), profileStations) << key;
    }
    for (const char* key : {"HDM_FQSHGX0", "HDM_LTBP", "HDM_RBG", "HDM_LJSG", "HDM_LC", "HDM_LCHT", "HDM_RCHT",
                            "HDM_LPSGLP", "HDM_RPSGLP", "HDM_QCHBT", "HDM_SJX", "HDM_XGHDM"}) {
        Show(key);
        EXPECT_EQ(Choices(1), sectionStations) << key;
    }
    // The other input mode has a different column layout, and its station column must offer the
    // same list.
    m_sections.m_nShgXInputMode = 1;
    Show("HDM_FQSHGX0");
    EXPECT_EQ(Choices(1), sectionStations);
    Show("HDM_LJSG");
    // Column 2 is the end station here, so both ends of a stretch are offered the stations.
    EXPECT_EQ(Choices(2), sectionStations);
    for (const char* key : {"HDM_ZHDJK", "HDM_TSHFLBL"}) {
        Show(key);
        EXPECT_TRUE(Choices(1).empty()) << key;
    }

    // Without ground lines the choices are empty; the two profile stakes are still there and must
    // not be offered in their place.
    m_sections.m_arDmx.RemoveAll();
    for (const char* key : {"HDM_LTBP", "HDM_SJX", "HDM_QCHBT"}) {
        Show(key);
        EXPECT_TRUE(Choices(1).empty()) << key;
    }
}

TEST_F(SectionKinds, ConstructionLineOfTheKeysNumber)
{
    m_sections.m_arShgX.SetSize(3);
    CHdm::CStrDmx stake;
    stake.m_strStation = "100";
    stake.m_strCenterElev = "9";
    stake.m_strGroundL = "1;1|2;2";
    stake.m_strGroundR = "3;3";
    // The digit at the end of the key is the index counted from 0: HDM_FQSHGX2 shows element 2,
    // the last of the three.
    m_sections.m_arShgX[2].m_arDmx.Add(stake);
    // Type 0 measures from the centre stake, which the tip of the height column states in the
    // point layout below.
    m_sections.m_arShgX[2].m_nHeightType = 0;

    Show("HDM_FQSHGX2");
    EXPECT_EQ(Headings(), (Cells{"桩号", "中桩高程", "左施工线", "右施工线"}));
    // Mode 0 keeps each side's line in one cell, points joined by "|".
    EXPECT_EQ(AllRows(), (std::vector<Cells>{{"100", "9", "1;1|2;2", "3;3"}, {"", "", "", ""}}));
    EXPECT_EQ(m_view.m_wndToolTip.GetToolText(&m_view.m_btnConvert), "将当前施工线格式转换为其他格式");
    EXPECT_EQ(MenuTexts(3), Cells{"由对话框输入"});

    m_sections.m_nShgXInputMode = 1;
    Show("HDM_FQSHGX2");
    EXPECT_EQ(Headings(), (Cells{"中桩桩号", "中桩高程", "左侧平距", "左侧高差", "右侧平距", "右侧高差"}));
    EXPECT_EQ(Column(4).m_strTip, "输入左侧测量点相对中桩的高差。");
    // Mode 1 spreads the same line over rows: two points on the left and one on the right make two
    // rows, with the right cells of the second empty.
    EXPECT_EQ(AllRows(), (std::vector<Cells>{{"100", "9", "1", "1", "3", "3"}, {"", "", "2", "2", "", ""}, {"", "", "", "", "", ""}}));
    EXPECT_TRUE(m_view.m_arrAssist.IsEmpty());

    // A number naming no line: the stake columns and one empty row, in either mode.
    m_sections.m_arShgX.SetSize(2);
    // Two lines leave the indexes 0 and 1, so number 2 names none.
    Show("HDM_FQSHGX2");
    EXPECT_EQ(Headings(), (Cells{"中桩桩号", "中桩高程"}));
    EXPECT_EQ(Grid().GetRowCount(), 1);
    m_sections.m_nShgXInputMode = 0;
    Show("HDM_FQSHGX2");
    EXPECT_EQ(Grid().GetRowCount(), 1);
    // Four cells: this mode keeps the columns of both sides even without a line, while the point
    // mode above is left with the two stake columns.
    EXPECT_EQ(RowTexts(0), (Cells{"", "", "", ""}));
}

TEST_F(SectionKinds, TemplateColumnsOfferTheLibraryOfTheirKind)
{
    // One template for each of four kinds. A table whose kind is not among them, such as
    // HDM_RGWWBP, must offer nothing, and not the whole library.
    AddTemplate("A", "填方边坡");
    AddTemplate("B", "挖方边坡");
    AddTemplate("C", "边沟");
    AddTemplate("D", "沟外填边坡");
    struct Case {
        const char* key;
        int column;     // the template column
        Cells offered;
    };
    // The template column moves with what comes before it: slopes have station and transition
    // first, ditches like HDM_LBG only the station, and HDM_RJSG two stations and a distance.
    // Names are offered in square brackets.
    const Case cases[] = {
        {"HDM_LTBP", 3, {"[A]"}},   {"HDM_RTBP", 3, {"[A]"}},   {"HDM_LWBP", 3, {"[B]"}},
        {"HDM_RWBP", 3, {"[B]"}},   {"HDM_LGWTBP", 3, {"[D]"}}, {"HDM_RGWWBP", 3, {}},
        {"HDM_LBG", 2, {"[C]"}},    {"HDM_RBG", 2, {"[C]"}},    {"HDM_LPSG", 2, {}},
        {"HDM_RJSG", 4, {}},
    };
    for (const Case& c : cases) {
        Show(c.key);
        EXPECT_EQ(Choices(c.column), c.offered) << c.key;
        // A lining column never offers templates.
        if (Grid().GetColumnTitle(c.column + 1) == "砌护线") {
            EXPECT_TRUE(Choices(c.column + 1).empty()) << c.key;
        }
    }
    Show("HDM_MBK");
    EXPECT_EQ(AllRows()[0], (Cells{"A", "填方边坡", "1;-2", ""}));
    // The library's own menu text names the CAD import as well; the tables that use templates,
    // checked next, name only the dialog.
    EXPECT_EQ(MenuTexts(3), Cells{"由对话框输入或从CAD导入"});
    Show("HDM_LBG");
    EXPECT_EQ(MenuTexts(2), Cells{"由对话框输入"});

    m_sections.m_arMbLib.RemoveAll();
    Show("HDM_LTBP");
    EXPECT_TRUE(Choices(3).empty());
    // An empty library takes away the choices but not the column type, which stays 11.
    EXPECT_EQ(Column(3).m_nType, 11);
}

TEST_F(SectionKinds, TemplateRowsShowTransitionAndDistance)
{
    // The tables are looked up through the key, so the test does not depend on their order in
    // m_arMb.
    CArray<CHdm::CMbData>& slopes = m_sections.m_arMb[CHdm::TemplateTableIndex("HDM_LTBP")];
    slopes.SetSize(2);
    slopes[0].Set("100", "1;-2", "", "");
    slopes[1].Set("200", "1;-3", "是", "");
    // A flag that is neither 0 nor 1 must still show as 是.
    slopes[1].m_bTransition = 3;
    Show("HDM_LTBP");
    EXPECT_EQ(Headings(), (Cells{"桩号", "渐变", "数据"}));
    EXPECT_EQ(RowTexts(0), (Cells{"100", "否", "1;-2"}));
    EXPECT_EQ(RowTexts(1), (Cells{"200", "是", "1;-3"}));

    // Covers a fraction, a zero and a whole number: they show as "1.5", "0" and "2", so zero is
    // written out and whole numbers have no decimals.
    for (double distance : {1.5, 0.0, 2.0}) {
        CHdm::CMbJsg ditch;
        ditch.Set("100", "200", distance, "1;1", "");
        // Index 0 is the left side, the one HDM_LJSG shows.
        m_sections.m_arJsg[0].Add(ditch);
    }
    Show("HDM_LJSG");
    EXPECT_EQ(Headings(), (Cells{"起点桩号", "终点桩号", "坡口距离", "设计线", "砌护线"}));
    EXPECT_EQ(Grid().GetCellText(0, 3), "1.5");
    EXPECT_EQ(Grid().GetCellText(1, 3), "0");
    EXPECT_EQ(Grid().GetCellText(2, 3), "2");
    EXPECT_EQ(Column(2).m_strTip, "输入或直接选择截水沟终点桩号，以实数表示，如1500.208表示K1+500.208。前加*号表示长链重复桩号的后一个桩号");
}

TEST_F(SectionKinds, NumbersAndPlateColumns)
{
    // The test starts without plates, so the columns and choices that come from plates are first
    // checked empty.
    SetPlates({}, {});
    CHdm::CHmqMb wall;
    wall.m_strName = "W";
    wall.m_dHeight = 2.50;
    m_sections.m_arHmqMb.Add(wall);
    Show("HDM_HMQK");
    // Only name and height were set. The type text is what a new record already holds, and the
    // other sizes show "0" and not blank.
    EXPECT_EQ(RowTexts(0), (Cells{"W", "顶宽不变", "2.5", "0", "0", "0", "0", "0", "0"}));
    EXPECT_TRUE(MenuTexts(1).empty());
    for (int c = 2; c <= 9; ++c)
        EXPECT_EQ(Column(c).m_arrMenuId.GetSize(), 1) << c;
    Show("HDM_RHMQSET");
    // The library's wall names are offered where walls are assigned to stretches.
    EXPECT_EQ(Choices(3), Cells{"W"});

    CHdm::CChaoTian overfill;
    overfill.m_strStation = "100";
    overfill.m_dWidth = 2;
    // Index 1 is the right side: the record shows under HDM_RCHT, while HDM_LCHT has just its
    // empty row.
    m_sections.m_arChaoTian[1].Add(overfill);
    Show("HDM_RCHT");
    EXPECT_EQ(RowTexts(0), (Cells{"100", "2"}));
    Show("HDM_LCHT");
    EXPECT_EQ(Grid().GetRowCount(), 1);

    CHdm::CQchBt topsoil;
    topsoil.m_dThickness = 0.30;
    m_sections.m_arQchBt.Add(topsoil);
    Show("HDM_QCHBT");
    EXPECT_EQ(Grid().GetCellText(0, 3), "0.3");
    const Cells ends{"坡口坡脚", "排水沟外", "占地界", "坡口坡脚+1", "排水沟外+1", "占地界+1", "30"};
    // Without plates the start of clearing offers only "0" and its end only the fixed places.
    EXPECT_EQ(Choices(4), Cells{"0"});
    EXPECT_EQ(Choices(5), ends);

    // A trough row typed with two left plates, shown after a third left plate came.
    CHdm::CLcShd trough;
    trough.m_strStation = "100";
    trough.m_arDepthL.Add(0.2);
    trough.m_arDepthL.Add(0.3);
    m_sections.m_arLcShd.Add(trough);
    Show("HDM_LC");
    EXPECT_EQ(Headings(), Cells{"桩号"});
    // Showing this table fits the depth lists to the plates. With no plates both depths are
    // dropped from the record itself, which is why they are added again below.
    EXPECT_EQ(m_sections.m_arLcShd[0].m_arDepthL.GetSize(), 0);
    m_sections.m_arLcShd[0].m_arDepthL.Add(0.2);
    m_sections.m_arLcShd[0].m_arDepthL.Add(0.3);
    SetPlates({"L0", "L1", "L2"}, {"R0"});
    Show("HDM_LC");
    // The left plates run from the outermost to the innermost and the right ones follow, so the
    // columns read across the road from left to right.
    EXPECT_EQ(Headings(), (Cells{"桩号", "L2", "L1", "L0", "R0"}));
    EXPECT_EQ(Column(2).m_strTip, "输入该段L2的路槽深度。");
    // Depths are stored from the centre outwards, so the new plate L2 is a third element with
    // depth 0. Shown in column order the left side reads 0, 0.3, 0.2; R0 also gets a 0.
    EXPECT_EQ(RowTexts(0), (Cells{"100", "0", "0.3", "0.2", "0"}));
    EXPECT_EQ(m_sections.m_arLcShd[0].m_arDepthL.GetSize(), 3);
    EXPECT_EQ(m_sections.m_arLcShd[0].m_arDepthR.GetSize(), 1);

    Show("HDM_QCHBT");
    EXPECT_EQ(Choices(4), (Cells{"0", "L0", "L1", "L2"}));
    // Plate names come before the fixed places in the list of clearing ends.
    Cells rightEnds{"R0"};
    rightEnds.insert(rightEnds.end(), ends.begin(), ends.end());
    EXPECT_EQ(Choices(7), rightEnds);
}

TEST_F(SectionKinds, DesignLineAndSectionEditTables)
{
    Show("HDM_SJX");
    EXPECT_EQ(Headings(), (Cells{"中桩桩号", "左设计线", "左路槽线", "左清表线", "右设计线", "右路槽线", "右清表线", "其他线"}));
    for (int c = 1; c <= 8; ++c) {
        Cells expected{"由对话框输入", "获取自动戴帽数据"};
        // Only the two design-line columns can be extended or cut off, so only they have the third
        // menu entry.
        if (c == 2 || c == 5)
            expected.push_back("延伸/截断设计线");
        EXPECT_EQ(MenuTexts(c), expected) << c;
    }
    EXPECT_EQ(Column(3).m_strHint, "不输则按板块");
    EXPECT_EQ(Column(7).m_strHint, "不输则自动生成");
    EXPECT_TRUE(Column(2).m_strHint.IsEmpty());
    ASSERT_EQ(m_view.m_arrAssist.GetSize(), 2);
    EXPECT_EQ(m_view.m_arrAssist[0].m_strText, "获取戴帽数据");
    EXPECT_EQ(m_view.m_arrAssist[1].m_strText, "截断/延伸设计线");
    // This command has no callback, unlike the centre-elevation command of the ground-line table.
    EXPECT_EQ(m_view.m_arrAssist[1].m_pfnCallback, nullptr);
    EXPECT_TRUE(m_view.m_btnCadImport.isEnabled());
    EXPECT_EQ(Grid().GetRowCount(), 1);

    CHdm::CXgHdm edit;
    edit.m_strStation = "100";
    // Fill and cut areas differ, so the check shows that column 2 takes the fill and column 3 the
    // cut.
    edit.m_strFillArea = "12.5";
    edit.m_strCutArea = "3";
    m_sections.m_arXgHdm.Add(edit);
    Show("HDM_XGHDM");
    EXPECT_EQ(Grid().GetCellText(0, 2), "12.5");
    EXPECT_EQ(Grid().GetCellText(0, 3), "3");

    CHdm::CZhdJk widening;
    // The table puts fill before cut on each side, so a cut of 1 and a fill of 2 appear as "2",
    // "1".
    widening.m_dCutWidenL = 1;
    widening.m_dFillWidenL = 2;
    m_sections.m_arZhdJk.Add(widening);
    Show("HDM_ZHDJK");
    EXPECT_EQ(Headings(), (Cells{"中桩桩号", "左填加宽", "左挖加宽", "右填加宽", "右挖加宽"}));
    EXPECT_EQ(RowTexts(0), (Cells{"", "2", "1", "0", "0"}));
}

// Every kind: the grid its records give, stored back and shown again, is the same grid. A store
// reading a column the layout fills from another field shows here.
TEST_F(SectionKinds, ShowStoreShowKeepsTheCells)
{
    // Two plates on the left and one on the right match the depths given to the trough record
    // below; with other counts, showing that table would resize the lists.
    SetPlates({"L0", "L1"}, {"R0"});
    const CHdm::CStrDmx stake = StakeOfThreeAndOnePoints();
    m_sections.m_arDmx.Add(stake);
    AddGroundLine("120", "1;1", "");
    m_sections.m_arShgX.SetSize(1);
    m_sections.m_arShgX[0].m_arDmx.Add(stake);
    m_sections.m_arGridBoundary.SetSize(1);
    m_sections.m_arGridBoundary[0].m_strName = "B1";
    m_sections.m_arGridBoundary[0].m_strX = "1";
    m_sections.m_arGridBoundary[0].m_strY = "2";
    AddTemplate("A", "填方边坡");
    m_sections.m_arMb[CHdm::TemplateTableIndex("HDM_LTBP")].SetSize(1);
    m_sections.m_arMb[CHdm::TemplateTableIndex("HDM_LTBP")][0].Set("100", "1;-2", "是", "");
    m_sections.m_arMb[CHdm::TemplateTableIndex("HDM_LBG")].SetSize(1);
    m_sections.m_arMb[CHdm::TemplateTableIndex("HDM_LBG")][0].Set("100", "1;-1", "", "0;-1");
    m_sections.m_arJsg[1].SetSize(1);
    m_sections.m_arJsg[1][0].Set("100", "120", 1.5, "1;1", "0;1");
    CHdm::CHmqMb wall;
    wall.m_strName = "W";
    wall.m_dHeight = 2.5;
    wall.m_dBaseWidth = 0.8;
    m_sections.m_arHmqMb.Add(wall);
    CHdm::CHmqSet walls;
    walls.m_strStartStation = "100";
    walls.m_strEndStation = "120";
    // Walls are joined by ";", and "-" stands in the second place.
    walls.m_strWalls = "W;-";
    m_sections.m_arHmqSet[0].Add(walls);
    // Width and end elevation depend on the side (0.5 and 10 on the left, 1.5 and 9 on the right),
    // so a table that reads or writes the wrong side does not pass unnoticed.
    for (int side = 0; side < 2; ++side) {
        CHdm::CChaoTian overfill;
        overfill.m_strStation = "100";
        overfill.m_dWidth = 0.5 + side;
        m_sections.m_arChaoTian[side].Add(overfill);
        CHdm::CPsgLp levels;
        levels.m_strStartStation = "100";
        levels.m_strEndStation = "120";
        levels.m_dStartElev = 10.25;
        levels.m_dEndElev = 10 - side;
        m_sections.m_arPsgLp[side].Add(levels);
    }
    CHdm::CLcShd trough;
    trough.m_strStation = "100";
    trough.m_arDepthL.Add(0.2);
    trough.m_arDepthL.Add(0.3);
    trough.m_arDepthR.Add(0.4);
    m_sections.m_arLcShd.Add(trough);
    CHdm::CQchBt topsoil;
    topsoil.m_strStartStation = "100";
    topsoil.m_strEndStation = "120";
    // The four clearing limits cover the forms the choices offer: a plate name, a fixed place, the
    // centre "0" and a number.
    topsoil.m_strClearStartL = "L0";
    topsoil.m_strClearEndL = "占地界";
    topsoil.m_strClearStartR = "0";
    topsoil.m_strClearEndR = "30";
    topsoil.m_dThickness = 0.3;
    m_sections.m_arQchBt.Add(topsoil);
    CHdm::CTshFlBl soil;
    soil.m_strStation = "100";
    for (int k = 0; k < 6; ++k)
        soil.m_dPercent[k] = 10.0 + k;
    // Replaces the 15 the loop gave the last class. The six shares are then 10, 11, 12, 13, 14 and
    // 35, all different, so two exchanged columns would show.
    soil.m_dPercent[5] = 35;
    m_sections.m_arTshFlBl.Add(soil);
    CHdm::CZhdJk widening;
    widening.m_strStation = "100";
    widening.m_dCutWidenL = 1;
    widening.m_dFillWidenL = 2;
    widening.m_dCutWidenR = 3;
    widening.m_dFillWidenR = 4;
    m_sections.m_arZhdJk.Add(widening);
    CHdm::CXgHdm edit;
    // Every field has its own value for the same reason: a store that writes a column into a
    // neighbouring field changes the grid when it is shown again.
    edit.m_strStation = "100";
    edit.m_strCutArea = "3";
    edit.m_strFillArea = "12.5";
    edit.m_strToeOffsetL = "4";
    edit.m_strToeElevL = "5";
    edit.m_strToeOffsetR = "6";
    edit.m_strToeElevR = "7";
    edit.m_strLandWidthL = "8";
    edit.m_strLandWidthR = "9";
    edit.m_strRemark = "r";
    m_sections.m_arXgHdm.Add(edit);
    CHdm::CStrSjx lines;
    lines.m_strStation = "100";
    lines.m_strDesignL = "1;2";
    lines.m_strDesignR = "3;4";
    lines.m_strTroughL = "5;6";
    lines.m_strTroughR = "7;8";
    lines.m_strClearL = "9;10";
    lines.m_strClearR = "11;12";
    lines.m_strOtherLines = "13;14";
    m_sections.m_arEditSjx.Add(lines);

    const char* const keys[] = {
        "HDM_DMX",    "HDM_DMX2",   "HDM_FQSHGX0", "HDM_GRIDDEM_BOUNDARY", "HDM_MBK",  "HDM_LTBP",
        "HDM_LBG",    "HDM_RJSG",   "HDM_HMQK",    "HDM_LHMQSET",          "HDM_LCHT", "HDM_RCHT",
        "HDM_LPSGLP", "HDM_RPSGLP", "HDM_LC",      "HDM_QCHBT",            "HDM_TSHFLBL", "HDM_ZHDJK",
        "HDM_XGHDM",  "HDM_SJX",
    };
    // The input mode changes the layout of the construction line, so the whole round is made once
    // for each mode.
    for (int mode = 0; mode < 2; ++mode) {
        m_sections.m_nShgXInputMode = mode;
        for (const char* key : keys) {
            Show(key);
            const std::vector<std::vector<CString>> shown = AllRows();
            // More than the empty row must be there; otherwise a table that shows nothing would
            // equal itself and prove nothing.
            ASSERT_GT(shown.size(), 1u) << key;
            // Nothing was typed in between, so the store has to rebuild the records from the cells
            // alone.
            m_view.StoreGridToDoc(TRUE);
            Show(key);
            EXPECT_EQ(AllRows(), shown) << key;
        }
    }
    // The point rows store the same lines the stake rows show.
    m_view.ShowDataType("HDM_DMX");
    // HDM_DMX2 has by now stored the ground lines from one row per point. They must have been
    // joined again into one line a side, with the same stakes and texts.
    EXPECT_EQ(RowTexts(0), (Cells{"100", "50", "1;0.1|2;0.2|3;0.3", "4;0.4", "填", "挖", "2", "-5"}));
}

} // namespace
