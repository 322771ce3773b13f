// The template library, the slope and ditch tables with their library references, and the
// construction tables: stored as typed, then judged by the model's check of the table.

#include "data_view_fixture.h"

#include "crosssection/slope_template.h"

namespace {

// Tests lay rows into the grid under a table key and call StoreGridToDoc, which writes them to the
// section model and returns 1, or 0 when a check refuses them. The refusal is then read through
// Shown. A refused table is still stored as typed, so a zero does not mean that the model kept its
// former rows.
class TemplateStores : public DataViewFixture {
protected:
    // A short chain: stations 1000 to 1100 do not exist.
    void AddChainGap()
    {
        // With this break 900 and 1150 are stations of the line, while 1050 falls into the gap.
        CPmZdView::CDuanLian chainBreak;
        chainBreak.m_strBackStation = "1000";
        chainBreak.m_strAheadStation = "1100";
        m_line.m_arrDuanLian.Add(chainBreak);
        m_line.m_bChainBreaksDone = 0;
    }

    void LayOutLibrary(const std::vector<std::vector<const char*>>& rows)
    {
        LayOut("HDM_MBK", {"模板名称", "模板类型", "设计线", "砌护线"}, rows);
    }

    // The checks put their complaint where the drawing shows its text; it is empty after a store
    // that passes.
    CString Shown() const { return m_drawing.m_strNoDrawingText; }
};

TEST(SlopeTemplateText, StepsControlsAndFaults)
{
    // The defaults serve the faulty texts, which give no expected step.
    struct Case {
        const char* text;
        const char* fault;   // nullptr: parsed
        double run = 0, rise = 0;
        int control = 0;
        double limit = 0;
    };
    // Without "%" the first number is m of a slope 1:m and the second a height: "1.5;-8" runs 1.5
    // × 8 = 12 and drops 8. With "%" the second is the horizontal distance: "-2%;2" runs 2 and
    // drops 0.04. A bare third number acts as a limit: 3 is below the height 5 and so gives the
    // same control as "最小3".
    const Case cases[] = {
        {"1.5;-8", nullptr, 12, -8, 0, 0},
        {"-2%;2", nullptr, 2, -0.04, 0, 0},
        {"0;-1", nullptr, 0, -1, 0, 0},
        {" 1.5 ; -8 |", nullptr, 12, -8, 0, 0},
        {"1;5;强制", nullptr, 5, 5, 1, 0},
        {"1;5;变坡", nullptr, 5, 5, 2, 0},
        {"1;5;最大8", nullptr, 5, 5, 3, 8},
        {"1;5;3", nullptr, 5, 5, 4, 3},
        {"1;5;最小3", nullptr, 5, 5, 4, 3},
        {"1;0", "数据输入有误，“坡度”后的“高差(或平距)”不可输0。"},
        {"1.5", "数据输入格式有误，格式应为“坡度;高差|坡度;高差”，即坡度与高差间以分号分隔，各组“坡度;高差”间以“|”"
                "号分隔。坡度仅需输入1：m中的m值，垂直时输入0，水平或坡度很小时可用%，如0%表水平，-2%表由中向外方向下"
                "2%，以%表示坡度时其后面的“高差”实际应输入水平距离。"},
        {"1;5;最大5", "数据输入有误，控制类型为“最大坡高”控制，此时后面的最大坡高应大于正常坡高。"},
        {"1;5;最小5", "数据输入有误，控制类型为“最小坡高”控制，该最小坡高应小于正常坡高。"},
        {"0%;5;最大8", "数据输入有误，控制类型为“最大坡高”控制，此边坡不应为平台，正常坡高不应太小。"},
        // A height control's limit is read whole, never as the digits before a slip.
        {"1;5;最大8x", "“8x”不是有效的数值"},
        {"1;5;最小3O", "“3O”不是有效的数值"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop, so the count of one step below can come from this text alone.
        CArray<CDataUnit> steps;
        const CString fault = ParseSlopeTemplate(c.text, steps);
        // After a fault just the message is compared; nothing is expected of the steps.
        if (c.fault) {
            EXPECT_EQ(fault, CString(c.fault)) << c.text;
            continue;
        }
        EXPECT_TRUE(fault.IsEmpty()) << c.text;
        ASSERT_EQ(steps.GetSize(), 1) << c.text;
        EXPECT_NEAR(steps[0].x, c.run, 1e-9) << c.text;
        EXPECT_NEAR(steps[0].y, c.rise, 1e-9) << c.text;
        EXPECT_EQ(steps[0].nType, c.control) << c.text;
        EXPECT_DOUBLE_EQ(steps[0].dHeight, c.limit) << c.text;
    }
    CArray<CDataUnit> steps;
    // An empty text is valid and means no steps, which is different from a fault.
    EXPECT_TRUE(ParseSlopeTemplate("", steps).IsEmpty());
    EXPECT_EQ(steps.GetSize(), 0);
}

TEST_F(TemplateStores, LibraryNamesAndDrainDepths)
{
    LayOutLibrary({{"", "边沟", "1;-1"}});
    EXPECT_EQ(m_view.StoreGridToDoc(TRUE), 0);
    EXPECT_EQ(Shown(), "第1模板数据发现错误：模板名称不可为空。");

    // Rows are numbered from 1 in the message, and the later of the two equal names is the one
    // reported.
    LayOutLibrary({{"A", "边沟", "1;-1"}, {"A", "边沟", "1;-1"}});
    EXPECT_EQ(m_view.StoreGridToDoc(TRUE), 0);
    EXPECT_EQ(Shown(), "第2模板数据发现错误：模板名称不可与1模板相同。");

    LayOutLibrary({{"A", "边沟", "1;-1", "0;-0.3"}});
    EXPECT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    EXPECT_TRUE(Shown().IsEmpty());
    EXPECT_EQ(m_sections.m_arMbLib[0].m_arLiningPts.GetSize(), 1);

    // Left: the lowest point of every step; right: the last step left out.
    struct Case {
        const char* key;
        const char* design;
        double depth;
    };
    // "-3%;2|1;-1|0%;1|1;1" passes the levels -0.06, -1.06, -1.06 and -0.06, so the depth is 1.06
    // on both sides, the last step being a rise. "0;-1" has a single step: it counts on the left
    // and gives 1, but on the right it is the one left out, and the depth is 0.
    for (const Case& c : {Case{"HDM_LPSG", "-3%;2|1;-1|0%;1|1;1", 1.06}, Case{"HDM_RPSG", "-3%;2|1;-1|0%;1|1;1", 1.06},
                          Case{"HDM_LPSG", "0;-1", 1.0}, Case{"HDM_RPSG", "0;-1", 0.0}}) {
        LayOut(c.key, {"桩号", "设计线", "砌护线"}, {{"100", c.design}});
        ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1) << c.key << c.design;
        // Character 4 of the key, L or R, tells the side; left depths are in array 0 and right
        // ones in array 1.
        const CArray<double>& depths = m_sections.m_arDrainDepth[c.key[4] == 'L' ? 0 : 1];
        ASSERT_EQ(depths.GetSize(), 1);
        EXPECT_NEAR(depths[0], c.depth, 1e-9) << c.key << c.design;
    }
}

TEST_F(TemplateStores, AnEmptyDrainTableHasNoDepthsAndTablesListTheirOwnKind)
{
    // A leftover depth that no row accounts for; storing the table without rows has to remove it.
    m_sections.m_arDrainDepth[1].Add(0.5);
    LayOut("HDM_RPSG", {"桩号", "设计线", "砌护线"}, {});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    EXPECT_EQ(m_sections.m_arDrainDepth[1].GetSize(), 0);

    LayOutLibrary({{"A", "沟外填边坡", "1;-1"}, {"B", "填方边坡", "1;-1"}, {"C", "沟外填边坡", "1;-2"}});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    CStringArray names;
    // The table takes templates of type 沟外填边坡, so A and C are listed in library order and B is
    // passed over.
    m_sections.ListTemplatesForTable("HDM_RGWTBP", names);
    ASSERT_EQ(names.GetSize(), 2);
    EXPECT_EQ(names[0], "[A]");
    EXPECT_EQ(names[1], "[C]");
    // A template is named in square brackets only.
    EXPECT_EQ(m_sections.FindTemplate("B"), nullptr);
    // The result points at the library's own element, not at a copy.
    EXPECT_EQ(m_sections.FindTemplate("[B]"), &m_sections.m_arMbLib[1]);
}

TEST_F(TemplateStores, SlopeRowsExpandLibraryReferences)
{
    // The library has to be stored first, as the references in the tables below are looked up in
    // it.
    LayOutLibrary({{"填方A", "填方边坡", "1.5;-8|0%;2"}, {"边沟A", "边沟", "1;-1", "0;-0.3"}});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);

    LayOut("HDM_LTBP", {"桩号", "渐变", "数据"}, {{"100", "是", "[填方A]"}, {"120", "否", "1;-2"}, {"140", "", "1;-2"}});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    const CArray<CHdm::CMbData>& fill = m_sections.m_arMb[0];
    // The reference is replaced by its text in the grid as well as in the model, so the stored row
    // holds the steps themselves.
    EXPECT_EQ(m_view.m_List.GetCellText(0, 3), "1.5;-8|0%;2");
    EXPECT_EQ(fill[0].m_strDesignLine, "1.5;-8|0%;2");
    EXPECT_EQ(fill[0].m_arDesignPts.GetSize(), 2);
    // 是 gives 1; both 否 and a blank cell give 0.
    EXPECT_EQ((std::vector<int>{fill[0].m_bTransition, fill[1].m_bTransition, fill[2].m_bTransition}),
              (std::vector<int>{1, 0, 0}));

    // A reference typed into the lining column, the current one, brings both lines.
    LayOut("HDM_LBG", {"桩号", "设计线", "砌护线"}, {{"100", "", "[边沟A]"}});
    m_view.m_List.SetCurCell(0, 3);
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    EXPECT_EQ(m_view.m_List.GetCellText(0, 2), "1;-1");
    EXPECT_EQ(m_view.m_List.GetCellText(0, 3), "0;-0.3");
    EXPECT_EQ(m_sections.m_arMb[4][0].m_strLiningLine, "0;-0.3");

    // A name that the library lacks refuses the store, and the typed text stays in the cell where
    // it can be corrected.
    LayOut("HDM_RTBP", {"桩号", "渐变", "数据"}, {{"100", "", "[无此模板]"}});
    EXPECT_EQ(m_view.StoreGridToDoc(TRUE), 0);
    EXPECT_EQ(m_view.m_List.GetCellText(0, 3), "[无此模板]");

    // Equal stations are refused too: slope rows must strictly increase. Both rows are in the
    // model all the same.
    LayOut("HDM_LWBP", {"桩号", "渐变", "数据"}, {{"100", "", "1;2"}, {"100", "", "1;2"}});
    EXPECT_EQ(m_view.StoreGridToDoc(TRUE), 0);
    EXPECT_EQ(Shown(), "第2模板数据发现错误：桩号应比前一行桩号大。");
    EXPECT_EQ(m_sections.m_arMb[2].GetSize(), 2);

    // The blank distance is stored as 0 and does not refuse the row.
    LayOut("HDM_RJSG", {"起点桩号", "终点桩号", "坡口距离", "设计线", "砌护线"}, {{"100", "200", "", "1;-1"}});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    EXPECT_EQ(m_sections.m_arJsg[1][0].m_dSlopeTopDistance, 0.0);
    EXPECT_EQ(m_sections.m_arJsg[1][0].m_strEndStation, "200");
}

TEST_F(TemplateStores, ConstructionTablesAndTheirChecks)
{
    // The columns run fill before cut, left before right, while the comparison below lists cut
    // first. "abc" is not a number and is stored as 0 without failing the table.
    LayOut("HDM_ZHDJK", {"中桩桩号", "左填加宽", "左挖加宽", "右填加宽", "右挖加宽"}, {{"100", "2", "0", "abc", "1.5"}});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    const CHdm::CZhdJk& widening = m_sections.m_arZhdJk[0];
    EXPECT_EQ((std::vector<double>{widening.m_dCutWidenL, widening.m_dFillWidenL, widening.m_dCutWidenR,
                                   widening.m_dFillWidenR}),
              (std::vector<double>{0, 2, 1.5, 0}));

    // 59.6, 34.7 and 5.7 make 100 in decimals, though a double holds none of them exactly; the
    // classes left blank count as 0.
    LayOut("HDM_TSHFLBL", {"桩号", "Ⅰ类(%)", "Ⅱ类(%)", "Ⅲ类(%)", "Ⅳ类(%)", "Ⅴ类(%)", "Ⅵ类(%)"},
           {{"100", "59.6", "34.7", "5.7"}});
    EXPECT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    // The sum is 99.9, so whatever rounding the check allows has to stay below 0.1.
    LayOut("HDM_TSHFLBL", {"桩号", "Ⅰ类(%)", "Ⅱ类(%)"}, {{"100", "50", "49.9"}});
    EXPECT_EQ(m_view.StoreGridToDoc(TRUE), 0);
    EXPECT_EQ(Shown(), "土石分类数据发现错误：第1行数据的各比例之和不等于100%。");

    LayOut("HDM_LCHT", {"中桩桩号", "左超填宽度"}, {{"200", "1"}, {"150", "1"}});
    EXPECT_EQ(m_view.StoreGridToDoc(TRUE), 0);
    EXPECT_EQ(Shown(), "左超填数据发现错误：第2行数据的桩号不应比前一行小。");
    // Added after the test of the order, and the rows below do increase, so the gap is the one
    // thing left to complain about.
    AddChainGap();
    LayOut("HDM_LCHT", {"中桩桩号", "左超填宽度"}, {{"900", "1"}, {"1050", "1"}});
    EXPECT_EQ(m_view.StoreGridToDoc(TRUE), 0);
    EXPECT_EQ(Shown(), "左超填数据发现错误：第2行数据的桩号不存在。");

    // A later row without a start continues the row before, elevation included.
    LayOut("HDM_LPSGLP", {"起点桩号", "终点桩号", "起点高程", "终点高程"}, {{"", "200", "1", "2"}});
    EXPECT_EQ(m_view.StoreGridToDoc(TRUE), 0);
    EXPECT_EQ(Shown(), "第1排水沟拉坡数据发现错误：第一行数据起点桩号必须输入。");
    // The second row types 9 as its start elevation but leaves the start station blank, so it
    // starts at 200 with the elevation 2 that ended the first row.
    LayOut("HDM_RPSGLP", {"起点桩号", "终点桩号", "起点高程", "终点高程"},
           {{"100", "200", "1", "2"}, {"", "300", "9", "3"}});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    EXPECT_EQ(m_sections.m_arPsgLp[1][1].m_dStartStation, m_sections.m_arPsgLp[1][0].m_dEndStation);
    EXPECT_EQ(m_sections.m_arPsgLp[1][1].m_dStartElev, 2.0);

    // An edge is given by a named line with an offset or by a plain number: "坡口坡脚+1" is kind 1
    // with value 1, "12" is kind 0 with value 12. The blank left end of the second row is kind 1
    // as well.
    LayOut("HDM_QCHBT", {"起点桩号", "终点桩号", "厚度", "左宽度起点", "左宽度终点", "右宽度起点", "右宽度终点"},
           {{"100", "200", "0.3", "", "坡口坡脚+1", "", "占地界-2"}, {"", "300", "0.3", "", "", "", "12"}});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    const CHdm::CQchBt& first = m_sections.m_arQchBt[0];
    const CHdm::CQchBt& second = m_sections.m_arQchBt[1];
    // The kinds are integers, cast so that one vector can compare them together with the widths.
    EXPECT_EQ((std::vector<double>{double(first.m_nEndKindL), first.m_dEndValueL, double(first.m_nEndKindR),
                                   first.m_dEndValueR, double(second.m_nEndKindL), double(second.m_nEndKindR),
                                   second.m_dEndValueR, first.m_dThickness}),
              (std::vector<double>{1, 1, 3, 0, 1, 0, 12, 0.3}));
}

TEST_F(TemplateStores, TroughDepthsByPlateAndEveryRowKept)
{
    // The plate counts of the line fix how many depths a row has: three on the left and two on the
    // right, matching the columns a to e below.
    m_line.m_BzhHdm.m_arrLeft.SetSize(3);
    m_line.m_BzhHdm.m_arrRight.SetSize(2);
    AddChainGap();
    LayOut("HDM_LC", {"桩号", "a", "b", "c", "d", "e"},
           {{"100", "2", "1", "0", "0", "1"}, {"1050", "5"}, {"1200", "7", "8"}});
    EXPECT_EQ(m_view.StoreGridToDoc(TRUE), 0);
    EXPECT_EQ(Shown(), "第2行桩号(1050)不存在，请检查该桩号或断链数据。");
    // A reference to the model's array, so after the second store below it shows the new rows.
    const CArray<CHdm::CLcShd>& rows = m_sections.m_arLcShd;
    ASSERT_EQ(rows.GetSize(), 3);
    // Left plates are numbered outwards from the centre but stand in the grid from the outermost
    // in: a, b and c fill left 2, 1 and 0, then d and e fill right 0 and 1.
    EXPECT_EQ((std::vector<double>{rows[0].m_arDepthL[2], rows[0].m_arDepthL[1], rows[0].m_arDepthL[0],
                                   rows[0].m_arDepthR[0], rows[0].m_arDepthR[1]}),
              (std::vector<double>{2, 1, 0, 0, 1}));
    // The row after the faulty one is stored as well; the check does not cut the table short.
    EXPECT_EQ(rows[2].m_strStation, "1200");
    EXPECT_EQ(rows[2].m_arDepthL[1], 8.0);
    // The row typed two cells, yet its right side has both plates.
    EXPECT_EQ(rows[2].m_arDepthR.GetSize(), 2);

    // A grid laid out for fewer plates reads the plates it lacks as 0.
    LayOut("HDM_LC", {"桩号", "a"}, {{"1150", "4"}});
    EXPECT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    // The single column a is the outermost left plate and keeps its 4; 1150 lies behind the gap
    // and is accepted.
    EXPECT_EQ((std::vector<double>{rows[0].m_arDepthL[2], rows[0].m_arDepthL[0], rows[0].m_arDepthR[1]}),
              (std::vector<double>{4, 0, 0}));
}

} // namespace

namespace {

using WallStores = TemplateStores;

TEST_F(WallStores, NumbersListsAndSides)
{
    // An area and four outline points from before the store; both must be gone afterwards and not
    // stay beside the newly typed sizes.
    m_sections.m_arDqMb.SetSize(1);
    m_sections.m_arDqMb[0].m_dArea = 3.0;
    m_sections.m_arDqMb[0].m_arrOutline.SetSize(4);
    LayOut("HDM_DQK", {"挡墙名称", "挡墙类型", "填土高度", "外露高度", "挡墙断面尺寸"},
           {{"W1", "路堤墙", "2.5", "", "0;3"}, {"W2", "路肩墙", "2.5m"}, {"W3", "路肩墙", ""}});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    const CArray<CHdm::CDqMb>& walls = m_sections.m_arDqMb;
    // "2.5m" is not a number as a whole and gives 0, not 2.5; a blank gives 0 too. The text itself
    // is kept beside the number.
    EXPECT_EQ((std::vector<double>{walls[0].m_dFillHeight, walls[1].m_dFillHeight, walls[2].m_dFillHeight,
                                   walls[0].m_dArea, double(walls[0].m_arrOutline.GetSize())}),
              (std::vector<double>{2.5, 0, 0, 0, 0}));
    EXPECT_EQ(walls[1].m_strFillHeight, "2.5m");
    EXPECT_EQ(walls[0].m_strOutline, "0;3");

    LayOut("HDM_HMQK", {"护面墙名称", "变高方式", "墙高", "基础埋深", "基础底坡", "墙顶宽", "基础底宽", "耳墙间距", "耳墙底宽"},
           {{"H", "等厚", "", "1", "0.2", "0.5", "0.6", "10", "0.8"}});
    // The blank height is read as 0, and the other six numbers follow in column order.
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    const CHdm::CHmqMb& face = m_sections.m_arHmqMb[0];
    EXPECT_EQ((std::vector<double>{face.m_dHeight, face.m_dBaseDepth, face.m_dBaseSlope, face.m_dTopWidth,
                                   face.m_dBaseWidth, face.m_dEarSpacing, face.m_dEarBaseWidth}),
              (std::vector<double>{0, 1, 0.2, 0.5, 0.6, 10, 0.8}));
    EXPECT_EQ(face.m_strHeightMode, "等厚");

    LayOut("HDM_RHMQSET", {"起点桩号", "终点桩号", "护面墙"}, {{"100", "200", "；A；B；"}, {"200", "300", "A;;B"}});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    // Full-width semicolons become plain ones and those at the ends are dropped.
    EXPECT_EQ(m_sections.m_arHmqSet[1][0].m_strWalls, "A;B");
    // An empty entry between two names stays, so the list is tidied at its ends only.
    EXPECT_EQ(m_sections.m_arHmqSet[1][1].m_strWalls, "A;;B");
    EXPECT_EQ(m_sections.m_arHmqSet[0].GetSize(), 0);

    // The side letter stands at a different place in these two keys, yet both mean the right side,
    // index 1.
    LayOut("HDM_RDQSET", {"起点桩号", "终点桩号"}, {{"100", "200"}});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    LayOut("HDM_DQFY_R", {"起点桩号", "终点桩号", "加桩", "放样检测", "名称"}, {{"100", "200", "", "", "N"}});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    EXPECT_EQ(m_sections.m_arDqSet[1][0].m_strEndStation, "200");
    EXPECT_EQ(m_sections.m_arDqFyData[1][0].m_strName, "N");
    // Sizes cannot be negative, so a sum of 0 proves both left lists empty.
    EXPECT_EQ(m_sections.m_arDqSet[0].GetSize() + m_sections.m_arDqFyData[0].GetSize(), 0);

    LayOut("HDM_DQFY_L", {"起点桩号"}, {{"100"}});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    EXPECT_EQ(m_sections.m_arDqFyData[0].GetSize(), 1);
}

} // namespace
