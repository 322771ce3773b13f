// Design lines typed per stake carried into the prepared sections: which rows find a section,
// the lines built from the steps of a design-line text (worked out by hand below), the order
// rules of its components and the lines taken over as typed.

#include "capping_fixture.h"
#include "section_line_fixture.h"


namespace {

// Feeds typed design rows to GenerateDesignLines and compares the sections it fills, or the
// message it reports, with values worked out from the typed steps. SetUp lays the alignment and
// the ground rows; each test then adds design rows, runs the generation and reads the sections by
// index. Sections follow the stakes, so Section(0) is K0+100 and Section(4) is K0+180. Where a
// test clears m_bPrepared, the next run has to prepare the sections again from the changed input.
class DesignLines : public SectionLineTest {
protected:
    void SetUp() override
    {
        SectionLineTest::SetUp();
        LayLine("0", "1000", 1000.0);
        // Level ground 5 m below the design at K0+100, five stakes 20 m apart.
        for (const char* stake : {"K0+100", "K0+120", "K0+140", "K0+160", "K0+180"})
            AddRow(stake, "96", "30;96", "30;96");
    }

    // The reference points into m_arEditSjx, so use it before adding another row: growth of the
    // array may move its elements.
    CHdm::CStrSjx& AddDesignRow(const char* stake, const char* left = "1.5;-3;边坡", const char* right = "1.5;-3;边坡")
    {
        CHdm::CStrSjx row;
        row.m_strStation = stake;
        row.m_strDesignL = left;
        row.m_strDesignR = right;
        m_model.m_arEditSjx.Add(row);
        return m_model.m_arEditSjx[m_model.m_arEditSjx.GetSize() - 1];
    }

    CHdm::CDDmSj& Section(int i) { return m_model.m_arDDmSj[i]; }

    static void ExpectLine(const CArray<CDataUnit>& line, const Points& expected)
    {
        CappingTest::ExpectLine(line, expected);
    }

    // The arguments are passed in the order number, stake, text, and a frame must place its %d and
    // %s to match. A frame with a single %s leaves the last argument unused.
    static CString Format(const char* frame, int n, const char* stake, const char* text = "")
    {
        CString message;
        message.Format(frame, n, stake, text);
        return message;
    }
};

TEST_F(DesignLines, RowsFindTheirSectionsInOrderAndTheWalkEndsBeyondTheRange)
{
    // With no design rows typed the run still succeeds, and each section keeps -1 as its row
    // index.
    EXPECT_EQ(m_model.GenerateDesignLines(), 1) << Reported();
    EXPECT_EQ(m_model.m_bDesignLinesMade, 1);
    for (const CHdm::CDDmSj& section : m_model.m_arDDmSj)
        EXPECT_EQ(section.m_nEditSjx, -1);

    CHdm::CFlKchQj bridge;
    bridge.m_strStartStation = "K0+130";
    bridge.m_strEndStation = "K0+150";
    m_model.m_arFlKchQj.Add(bridge);
    // The sections were prepared by the first run, before the bridge range existed; without this
    // reset K0+140 would not become a deducted section.
    m_model.m_bPrepared = 0;
    AddDesignRow("K0+090");
    AddDesignRow("K0+100");
    AddDesignRow("K0+110");
    AddDesignRow("K0+140");
    AddDesignRow("K0+160", "1.5;-3;边坡||");
    AddDesignRow("K0+500");
    // Beyond the end of the walk: never read.
    AddDesignRow("");
    ASSERT_EQ(m_model.GenerateDesignLines(), 1) << Reported();
    EXPECT_TRUE(Reported().IsEmpty());
    ASSERT_LT(Section(2).m_nCapKind, 0);
    // K0+090 lies before the first section, K0+110 between two, K0+140 in the deducted range and
    // K0+500 past the end, so these get -1. Only K0+100 and K0+160 match, with sections 0 and 3.
    const int sections[] = {-1, 0, -1, -1, 3, -1, -1};
    for (int r = 0; r < 7; ++r)
        EXPECT_EQ(m_model.m_arEditSjx[r].m_nSection, sections[r]) << r;
    // The same links seen from the sections: section 0 points to row 1 and section 3 to row 4,
    // both counted from 0.
    const int rows[] = {1, -1, -1, 4, -1};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Section(i).m_nEditSjx, rows[i]) << i;
    // The trailing separators are removed in the stored row itself, not just while it is read.
    EXPECT_EQ(m_model.m_arEditSjx[4].m_strDesignL, "1.5;-3;边坡");

    // A later fault leaves the flag clear and names its row.
    m_model.m_arEditSjx[2].m_strStation = "K0+100";
    // The third row now repeats the station of the second, so an equal station breaks the order as
    // a smaller one would. The message counts rows from 1.
    EXPECT_EQ(m_model.GenerateDesignLines(), 0);
    EXPECT_EQ(m_model.m_bDesignLinesMade, 0);
    EXPECT_EQ(Reported(), Format("横断面设计数据序号%d桩号%s有误：桩号需要按顺序输入，应比前一桩号大，如为长链重复桩号的后"
                                 "一个，请前加*号。如输入顺序有误，可以尝试使用“排序”命令自动排序。",
                                 3, "K0+100"));
    m_model.m_arEditSjx[2].m_strStation = "K0+110";

    m_model.m_arEditSjx[1].m_strDesignR.Empty();
    EXPECT_EQ(m_model.GenerateDesignLines(), 0);
    EXPECT_EQ(Reported(), Format("横断面设计线数据发现错误：序号%d桩号%s横断面右设计线必须输入。如果确认不需要设计线，请删除该"
                                 "桩右地面线。",
                                 2, "K0+100"));

    // The second row still lacks its right text, yet the first row is the one reported: the walk
    // stops at the first faulty row.
    m_model.m_arEditSjx[0].m_strStation.Empty();
    EXPECT_EQ(m_model.GenerateDesignLines(), 0);
    EXPECT_EQ(Reported(), Format("横断面设计线数据发现错误：序号%d桩号%s横断面桩号必须输入。", 1, ""));
}

TEST_F(DesignLines, StepsBuildTheSurfaceSideAndOuterLines)
{
    CHdm::CStrSjx& row = AddDesignRow("K0+100", "0%;3;路面|1;-1;边沟|0%;0.5|1;1|1.5;-8;边坡",
                                      "0;0;边沟|1;-1|1.5;-8;边坡|1;-1;排水沟|0%;0.4");
    row.m_strTroughL = "0;99.8|3;99.74";
    ASSERT_EQ(m_model.GenerateDesignLines(), 1) << Reported();
    CHdm::CDDmSj& s = Section(0);
    const double c = s.m_Zh.elevation;
    ExpectLine(s.m_arSurfaceL, {{0, c}, {3, c}});
    // Each step adds to the last point: from (3, c), 1;-1 gives (4, c-1), 0%;0.5 gives (4.5, c-1),
    // 1;1 gives (5.5, c), and 1.5;-8 runs 12 m out to (17.5, c-8). The start (3, c) stays in the
    // surface line only, and the first three points belong to the ditch.
    ExpectLine(s.m_arSideL, {{4, c - 1}, {4.5, c - 1}, {5.5, c}, {17.5, c - 8}});
    EXPECT_EQ(s.m_nSideDitchPtsL, 3);
    EXPECT_NEAR(s.m_OuterL.x, 17.5, 1e-9);
    EXPECT_NEAR(s.m_OuterL.y, c - 8, 1e-9);
    EXPECT_TRUE(s.m_arOuterL.IsEmpty());
    EXPECT_NEAR(s.m_dLandL, 17.5 + m_model.GetSectionLandWidening(0, 1), 1e-9);
    // The typed trough line, carried on along its gradient to the fill slope (from (5.5, c), 1:1.5)
    // that it meets first.
    const double slope = (99.74 - 99.8) / 3.0;
    // The slope is y = c - (x - 5.5)·2/3 and the trough y = 99.8 + slope·x; setting them equal
    // gives this x. With c = 101 and a gradient of -0.02 they meet near x = 7.53, y = 99.65.
    const double meet = (c + 5.5 * 2.0 / 3.0 - 99.8) / (2.0 / 3.0 + slope);
    ExpectLine(s.m_arRiroL, {{0, 99.8}, {meet, 99.8 + slope * meet}});
    // Three side points, at 4, 4.5 and 5.5, lie inside the meeting point.
    EXPECT_EQ(s.m_nJoinL, 3);

    // No riro step: from the riro edge; a zero step only makes the ditch current.
    const double x = s.m_Zh.rightWidth;
    const double y = s.m_Zh.GetSideEdgeElevation(0);
    ExpectLine(s.m_arSideR, {{x + 1, y - 1}, {x + 13, y - 9}});
    EXPECT_EQ(s.m_nSideDitchPtsR, 1);
    // The outer line repeats the slope's end as its first point, so the two lines join; the side
    // line stops there.
    ExpectLine(s.m_arOuterR, {{x + 13, y - 9}, {x + 14, y - 10}, {x + 14.4, y - 10}});
    EXPECT_NEAR(s.m_dLandR, x + 14.4 + m_model.GetSectionLandWidening(0, 0), 1e-9);
    EXPECT_EQ(s.m_bCutL, 0);
    EXPECT_EQ(s.m_bCutR, 0);
}

TEST_F(DesignLines, AnInterceptingDitchStartsOnTheGroundBeyondTheSlopeEnd)
{
    AddDesignRow("K0+100", "0%;3;路面|1.5;-3;边坡|1;1;截水沟5|0%;0.6");
    ASSERT_EQ(m_model.GenerateDesignLines(), 1) << Reported();
    const CHdm::CDDmSj& s = Section(0);
    // The slope ends at 3 + 1.5·3 = 7.5, and the 5 after the ditch's word moves the start out to
    // 12.5, at the ground level of 96 rather than the slope's own 98. The steps 1;1 and 0%;0.6
    // follow from there.
    ExpectLine(s.m_arOuterL, {{12.5, 96}, {13.5, 97}, {14.1, 97}});
    EXPECT_NEAR(s.m_dLandL, 14.1 + m_model.GetSectionLandWidening(0, 1), 1e-9);
}

TEST_F(DesignLines, ComponentsMustComeInTheirOrder)
{
    struct Case {
        const char* left;
        const char* right;
        const char* frame;
        const char* rule;
    };
    // In each case one side breaks the order and the other is sound, so the frame shows which side
    // was blamed.
    const char* leftFrame = "修改横断面设计线数据序号%d桩号%s横断面左设计线发现错误：%s";
    const char* rightFrame = "修改横断面设计线数据序号%d桩号%s横断面右设计线发现错误：%s";
    const Case cases[] = {
        {"1.5;-8;边坡|1;-1;边沟", "1;-1", leftFrame, "边沟应在边坡、排水沟及截水沟之前"},
        {"1;-1;边沟|0%;3;路面", "1;-1", leftFrame, "路面线可以不输入，如果输入则应在最前"},
        // A group without a word belongs to the slope.
        {"1;-1", "1;-1|0%;3;路面", rightFrame, "路面线可以不输入，如果输入则应在最前"},
        {"1;-1", "1;1;截水沟5|1.5;-8;边坡", rightFrame, "边坡应在排水沟及截水沟之前"},
    };
    for (const Case& c : cases) {
        m_model.m_arEditSjx.RemoveAll();
        AddDesignRow("K0+120", c.left, c.right);
        EXPECT_EQ(m_model.GenerateDesignLines(), 0) << c.left;
        EXPECT_EQ(Reported(), Format(c.frame, 1, "K0+120", c.rule)) << c.left;
    }
}

TEST_F(DesignLines, TypedFillOrCutAndTheGroundAtTheEdgeDecideTheSide)
{
    // Ground 9 m above the design on both sides.
    CHdm::CStrDmx& high = m_model.m_arDmx[0];
    high.m_strCenterElev = "110";
    high.m_strGroundL = high.m_strGroundR = "30;110";
    m_model.m_arDmx[0].m_strFillCutL = "填";
    AddDesignRow("K0+100");
    ASSERT_EQ(m_model.GenerateDesignLines(), 1) << Reported();
    // Ground at 110 stands above the design, which alone would make a cut; the typed word
    // overrides it on the left, while the right, with no word, follows the ground.
    EXPECT_EQ(Section(0).m_bCutL, 0);
    EXPECT_EQ(Section(0).m_bCutR, 1);
    // Only the exact word counts.
    m_model.m_arDmx[0].m_strFillCutL = "填方";
    m_model.m_bPrepared = 0;
    ASSERT_EQ(m_model.GenerateDesignLines(), 1) << Reported();
    EXPECT_EQ(Section(0).m_bCutL, 1);
    // Low ground (the other tests) is fill, unless the row says cut.
    m_model.m_arDmx[1].m_strFillCutR = "挖";
    AddDesignRow("K0+120");
    ASSERT_EQ(m_model.GenerateDesignLines(), 1) << Reported();
    EXPECT_EQ(Section(1).m_bCutL, 0);
    EXPECT_EQ(Section(1).m_bCutR, 1);
}

TEST_F(DesignLines, OtherLinesAndClearingLinesAreTakenAsTyped)
{
    // Here the groups are points, offset and elevation, not steps. A group with a word opens a new
    // line and those without one extend it, so five groups make lines of three and two points. The
    // second text differs only by a closing separator, which must add no point.
    for (const char* other : {"2;100;横断面挡墙|2;98|3;98|3;99;砌护线|4;99", "2;100;横断面挡墙|2;98|3;98|3;99;砌护线|4;99|"}) {
        m_model.m_arEditSjx.RemoveAll();
        m_model.m_bPrepared = 0;
        AddDesignRow("K0+100").m_strOtherLines = other;
        ASSERT_EQ(m_model.GenerateDesignLines(), 1) << Reported();
        const CArray<CHdm::CHdmx>& lines = Section(0).m_arExtraLine;
        ASSERT_EQ(lines.GetSize(), 2) << other;
        EXPECT_EQ(lines[0].m_strName, "横断面挡墙");
        ExpectLine(lines[0].m_arPts, {{2, 100}, {2, 98}, {3, 98}});
        EXPECT_EQ(lines[1].m_strName, "砌护线");
        ExpectLine(lines[1].m_arPts, {{3, 99}, {4, 99}});
    }
    m_model.m_arEditSjx.RemoveAll();
    m_model.m_bPrepared = 0;
    // The first group has no word, so its line gets the placeholder name; the word in the second
    // group opens another line.
    AddDesignRow("K0+100").m_strOtherLines = "1;2|3;4;砌护线";
    ASSERT_EQ(m_model.GenerateDesignLines(), 1) << Reported();
    ASSERT_EQ(Section(0).m_arExtraLine.GetSize(), 2);
    EXPECT_EQ(Section(0).m_arExtraLine[0].m_strName, "未定义");

    CHdm::CStrSjx& row = AddDesignRow("K0+120");
    // Clearing lines are accepted only in pairs: the left one alone stops the run until the right
    // is typed too. The ends at 20 and 25 then show that the sides are not mixed up.
    row.m_strClearL = "0;95.8|20;95.8";
    EXPECT_EQ(m_model.GenerateDesignLines(), 0);
    EXPECT_EQ(Reported(), Format("横断面设计线数据发现错误：序号%d桩号%s横断面%s", 2, "K0+120",
                                 "该桩输入了左清表线，此时也应输入右清表线。"));
    m_model.m_arEditSjx[1].m_strClearR = "0;95.7|25;95.7";
    ASSERT_EQ(m_model.GenerateDesignLines(), 1) << Reported();
    ExpectLine(Section(1).m_arClearL, {{0, 95.8}, {20, 95.8}});
    ExpectLine(Section(1).m_arClearR, {{0, 95.7}, {25, 95.7}});
}

} // namespace
