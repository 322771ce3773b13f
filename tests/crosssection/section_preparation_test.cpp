// The section records built from the ground-line table: which rows are checked, which records the
// computation range holds, the centre elevation and ground lines of each, the old riro's edges and
// the stakes of the earthwork deductions.

#include "section_line_fixture.h"

#include "alignment/chain_break_records.h"

#include <vector>

namespace {

// Each test starts with a design line from 0 to 3000, so stakes up to K3+000 have a design unless
// the test lays a shorter line or removes the data.
class SectionPreparation : public SectionLineTest {
protected:
    void SetUp() override
    {
        SectionLineTest::SetUp();
        LayLine("0", "3000", 3000.0);
    }

    // Builds the expected report. The format must take the row number first and the stake second,
    // as they are passed unchecked to Format. Row numbers count from 1, so m_arDmx[1] is reported
    // as 2.
    CString Fault(const char* format, int n, const char* stake)
    {
        CString text;
        text.Format(format, n, stake);
        return "横断面地面线数据有误：" + text;
    }
};

TEST_F(SectionPreparation, StakesMustRiseExceptTheSecondPassOfALongChain)
{
    AddRow("K1+100");
    AddRow("K1+100");
    EXPECT_EQ(m_model.PrepareSections(), 0);
    EXPECT_EQ(Reported(), Fault("序号%d桩号%s发现错误：桩号需要按顺序输入，应比前一桩号大，如为长链重复桩号的后一个，请前加*"
                                "号。如输入顺序有误，可以尝试使用“排序”命令自动排序。",
                                2, "K1+100"));
    EXPECT_EQ(m_model.m_bPrepared, 0);

    // The chainage runs up to 1150 and starts again at 1100, so the 50 m from 1100 to 1150 occur
    // twice. The plain K1+100 is in the first pass and *K1+100 in the second, right at the break.
    CPmZdView::CDuanLian chainBreak;
    chainBreak.m_strBackStation = "1150";
    chainBreak.m_strAheadStation = "1100";
    Line().m_arrDuanLian.Add(chainBreak);
    // The break was added directly to the list, so the flag is cleared to have the breaks worked
    // out again with it.
    Line().m_bChainBreaksDone = 0;
    m_model.m_arDmx[1].m_strStation = "*K1+100";
    ASSERT_EQ(m_model.PrepareSections(), 1) << Reported();
    EXPECT_TRUE(Reported().IsEmpty());
    // Both stakes read 1100, but along the line the second lies 1150 - 1100 = 50 m further.
    // Stations in the records are continuous distances, not the typed chainages.
    EXPECT_NEAR(m_model.m_arDDmSj[1].m_Zh.station - m_model.m_arDDmSj[0].m_Zh.station, 50.0, 1e-9);
    // The preparation also writes the continuous station back into the table row, so row and
    // record must agree exactly.
    EXPECT_EQ(m_model.m_arDmx[1].m_dStation, m_model.m_arDDmSj[1].m_Zh.station);

    AddRow("");
    EXPECT_EQ(m_model.PrepareSections(), 0);
    EXPECT_EQ(Reported(), Fault("序号%d桩号%s发现错误：桩号不能为空。", 3, ""));
}

TEST_F(SectionPreparation, ACustomRangeKeepsEarlierStakesAsChainagesAndEndsAtItsEnd)
{
    Line().m_bIntervalOnly = 1;
    Line().m_strIntervalStart = "K1+000";
    Line().m_strIntervalEnd = "K2+000";
    // Row i stands at 900 + 20 * i, which gives 61 rows. The range therefore begins at row 5
    // (1000) and ends at row 55 (2000); the emptied rows 2 and 58 stand at 940 and 2060, outside
    // it.
    for (int metres = 900; metres <= 2100; metres += 20) {
        CString stake;
        stake.Format("K%d+%03d", metres / 1000, metres % 1000);
        AddRow(stake.GetString());
    }
    // Faults before the range and after its end are not looked at.
    m_model.m_arDmx[2].m_strGroundL.Empty();
    m_model.m_arDmx[2].m_strGroundR.Empty();
    m_model.m_arDmx[58].m_strGroundL.Empty();
    m_model.m_arDmx[58].m_strGroundR.Empty();

    ASSERT_EQ(m_model.PrepareSections(), 1) << Reported();
    EXPECT_EQ(m_model.m_nCalcFirst, 5);
    EXPECT_EQ(m_model.m_nCalcLast, 55);
    // The list ends with the last stake of the range: 55 + 1 = 56 records, and the rows after
    // K2+000 get none. Rows before the range keep their records, so a record's index stays equal
    // to its row's index.
    ASSERT_EQ(m_model.m_arDDmSj.GetSize(), 56);
    EXPECT_NEAR(m_model.m_arDDmSj[55].m_Zh.station, Chainage("K2+000"), 1e-9);
    for (int i = 0; i < 5; ++i) {
        const CHdm::CDDmSj& before = m_model.m_arDDmSj[i];
        EXPECT_NEAR(before.m_Zh.station, Chainage("K0+900") + 20.0 * i, 1e-9) << i;
        // No done flag and no ground points: a stake before the range has its station converted
        // and nothing else, which is why the emptied row 2 raises no fault.
        EXPECT_EQ(before.m_Zh.doneFlags, 0) << i;
        EXPECT_TRUE(before.m_arGroundL.IsEmpty()) << i;
    }
    EXPECT_EQ(m_model.m_arDDmSj[5].m_Zh.doneFlags, CZh::DoneAll);
    EXPECT_EQ(m_model.m_arDDmSj[5].m_arGroundL.GetSize(), 2);

    // A range that holds no stake.
    Line().m_strIntervalStart = "K2+500";
    // The last stake is K2+100, so nothing falls between K2+500 and K2+800. The preparation that
    // succeeded before must not leave m_bPrepared set.
    Line().m_strIntervalEnd = "K2+800";
    EXPECT_EQ(m_model.PrepareSections(), 0);
    EXPECT_EQ(Reported(), "横断面地面线数据有误：在全线测设的“项目设置中”设置了指定的计算范围，但该范围内尚无数据。请检查该设置或"
                          "继续输入数据。");
    EXPECT_EQ(m_model.m_bPrepared, 0);
}

TEST_F(SectionPreparation, StakesOnBothSidesOfTheDesignOnlyAreNotPrepared)
{
    // The stakes 100 and 200 enclose the design from 150 to 160 without either being on it.
    // Comparing only the first and last stake with the design's ends would find an overlap here.
    LayLine("150", "160", 10.0);
    AddRow("100");
    AddRow("200");
    EXPECT_EQ(m_model.PrepareSections(), 0);
    EXPECT_EQ(Reported(), "横断面地面线数据有误：横断面地面线数据的桩号都不在设计范围（" +
                              Line().FormatStation(Chainage("150"), 1, -100) + "至" +
                              Line().FormatStation(Chainage("160"), 1, -100) +
                              "）内，请检查地面线桩号或平面、纵断面设计数据。");
    EXPECT_EQ(m_model.m_bPrepared, 0);
}

TEST_F(SectionPreparation, TheWholeLineDesignComesFirst)
{
    AddRow("100");
    // Kept so that it can be put back: while the refused type is set, its report would hide those
    // of the next steps.
    const int riroType = Line().m_BzhHdm.m_nRiroType;
    Line().m_BzhHdm.m_nRiroType = 6;
    EXPECT_EQ(m_model.PrepareSections(), 0);
    EXPECT_EQ(Reported(), "在项目设置中选择的道路类型为“铁路轨道”，不能用于计算横断面。请在备份计算文件后暂时选用其他道路类型来"
                          "计算横断面");
    Line().m_BzhHdm.m_nRiroType = riroType;

    // The data goes together with its done flag; with the flag left set, the profile design would
    // still count as worked out.
    Line().m_arrZdmShj.RemoveAll();
    Line().m_bProfileDesignDone = 0;
    EXPECT_EQ(m_model.PrepareSections(), 0);
    EXPECT_EQ(Reported(), "横断面相关功能必须先输入全线测设中的纵断面设计线数据。");

    Line().m_arrJd.RemoveAll();
    Line().m_bPlanDone = 0;
    // Set as if an earlier run had capped the sections. A preparation that stops at the missing
    // plan must still clear it, size the records to the one row and leave the calculation range at
    // -1.
    m_model.m_bCapped = 1;
    EXPECT_EQ(m_model.PrepareSections(), 0);
    EXPECT_EQ(m_model.m_bCapped, 0);
    EXPECT_EQ(m_model.m_arDDmSj.GetSize(), 1);
    EXPECT_EQ(m_model.m_nCalcFirst, -1);

    // Plan and profile are missing as well by now, yet the empty ground-line table is what gets
    // reported, so that check comes before those of the design.
    m_model.m_arDmx.RemoveAll();
    EXPECT_EQ(m_model.PrepareSections(), 0);
    EXPECT_EQ(Reported(), "请输入横断面地面线数据");
}

TEST_F(SectionPreparation, TheCentreElevationIsAnElevationThreeCoordinatesOrTheProfileGround)
{
    // The rows below carry no centre elevation of their own and take it from these profile ground
    // points. 100.0004 is 0.4 mm from stake 100 and still matches it.
    Line().m_arrZdmDmx.SetSize(2);
    Line().m_arrZdmDmx[0].m_strStation = "100.0004";
    Line().m_arrZdmDmx[0].m_strElevation = "61.5";
    Line().m_arrZdmDmx[1].m_strStation = "200";
    Line().m_arrZdmDmx[1].m_strElevation = "62.5";
    Line().m_bGroundLineDone = 0;
    AddRow("100", "");
    AddRow("200", "");
    ASSERT_EQ(m_model.PrepareSections(), 1) << Reported();
    // Within a tenth of the station tolerance only.
    EXPECT_DOUBLE_EQ(m_model.m_arDDmSj[0].m_dGroundElev, 61.5);
    EXPECT_DOUBLE_EQ(m_model.m_arDDmSj[1].m_dGroundElev, 62.5);
    // Index 0 is the centre and index 1 the first typed point. That point keeps its elevation of
    // 51 although the centre comes from the profile at 61.5.
    EXPECT_DOUBLE_EQ(m_model.m_arDDmSj[0].m_arGroundL[1].y, 51.0);
    // The profile ground ends at 200. A stake without a matching point there is refused, and no
    // elevation is carried on or interpolated for it.
    AddRow("300", "");
    EXPECT_EQ(m_model.PrepareSections(), 0);
    EXPECT_EQ(Reported(), Fault("序号%d桩号%s发现错误：该桩号没有输入中桩地面高程，也没有在“纵断面地面线高程”中输入中桩高程。"
                                "可尝试点“辅助”下的“获取中桩高程”，从地面线内插计算高程。",
                                3, "300"));

    // Three coordinates only where the ground points are given by coordinates.
    m_model.m_arDmx.RemoveAll();
    AddRow("100", "500;300;12.5", "503;304;13", "506;308;12");
    EXPECT_EQ(m_model.PrepareSections(), 0);
    EXPECT_EQ(Reported(), Fault("序号%d桩号%s发现错误：只有在项目设置中设置横断面地面线的平距类型为“按坐标反算”，中桩高程处才能"
                                "输入为三维坐标，否则只能输入高程H",
                                1, "100"));
    m_model.m_nGroundOffsetType = 2;
    ASSERT_EQ(m_model.PrepareSections(), 1) << Reported();
    const CHdm::CDDmSj& section = m_model.m_arDDmSj[0];
    EXPECT_DOUBLE_EQ(section.m_dGroundElev, 12.5);
    ASSERT_EQ(section.m_arGroundL.GetSize(), 2);
    EXPECT_DOUBLE_EQ(section.m_arGroundL[1].x, 5.0);  // from (500, 300) to (503, 304)
    // Two parts are neither a single elevation nor three coordinates, so the format itself is
    // reported, not a bad number.
    m_model.m_arDmx[0].m_strCenterElev = "500;300";
    EXPECT_EQ(m_model.PrepareSections(), 0);
    EXPECT_EQ(Reported(), Fault("序号%d桩号%s发现错误：中桩高程处如输入三维坐标，格式应当为“X;Y;H”。XYH间以分号分隔", 1, "100"));
    // A coordinate or elevation that does not read whole is refused, a "%" of it kept as it stood.
    for (const char* text : {"500;3O0;12.5", "500;300;12%"}) {
        m_model.m_arDmx[0].m_strCenterElev = text;
        EXPECT_EQ(m_model.PrepareSections(), 0);
        CStringArray parts;
        SplitString(text, parts, ';');
        // Picks the part that does not read: "3O0" with a letter O in the first text, "12%" in the
        // second, where the middle part is a sound 300.
        const CString bad = parts[1] == "300" ? parts[2] : parts[1];
        // Joined by hand instead of through Fault, because the "%" in the text would be taken
        // there as the start of a conversion.
        EXPECT_EQ(Reported(), "横断面地面线数据有误：序号1桩号100发现错误：中桩高程“" + bad + "”不是有效的数值") << text;
    }
}

TEST_F(SectionPreparation, GroundLinesNeedOneSideAndNoReversedLastStep)
{
    struct Case {
        const char* left;
        const char* right;
        const char* fault;  // empty: prepared
    };
    // Only a last step back towards the centre is a fault: 5 to 4 is refused, while 5 to 5, a
    // vertical step, passes. A lone point at offset 0 counts as no ground line.
    const Case cases[] = {
        {"", "", "序号%d桩号%s左地面线与右地面线至少输入一个\r\n"},
        {"", "5;49", ""},
        {"5;51|4;52", "", "序号%d桩号%s左地面线数据发现错误：最外一条线不应反向，即最外一点偏距不应比第二点偏距小。\r\n"},
        {"5;51|5;53", "", ""},
        {"", "5;49|3;48", "序号%d桩号%s右地面线数据发现错误：最外一条线不应反向，即最外一点偏距不应比第二点偏距小。\r\n"},
        {"0;50", "", "序号%d桩号%s左地面线数据尚未输入。\r\n"},
        // A point that does not read whole is no point at the digits before its letter.
        {"5;51|8;5l", "", "序号%d桩号%s左地面线数据发现错误：“5l”不是有效的数值\r\n"},
        {"", "5;49|6.5.1;48", "序号%d桩号%s右地面线数据发现错误：“6.5.1”不是有效的数值\r\n"},
    };
    for (const Case& c : cases) {
        m_model.m_arDmx.RemoveAll();
        AddRow("100", "50", c.left, c.right);
        // Point number 1 is valid wherever the left side has a sound point, so it adds no fault of
        // its own. It is also set in the cases whose left side is empty, where it must not matter.
        m_model.m_arDmx[0].m_strOldRiroL = "1";
        const bool sound = c.fault[0] == '\0';
        EXPECT_EQ(m_model.PrepareSections(), sound ? 1 : 0) << c.left << " / " << c.right;
        EXPECT_EQ(Reported(), sound ? CString() : Fault(c.fault, 1, "100")) << c.left << " / " << c.right;
    }
    // An empty side's old riro is not looked at.
    m_model.m_arDmx[0].m_strGroundL.Empty();
    m_model.m_arDmx[0].m_strGroundR = "5;49";
    // The number 7 is more than any point count here and would be refused if the left side had
    // points. With that side empty, the section is prepared and its edge stays at 0.
    m_model.m_arDmx[0].m_strOldRiroL = "7";
    ASSERT_EQ(m_model.PrepareSections(), 1);
    EXPECT_TRUE(m_model.m_arDDmSj[0].m_arGroundL.IsEmpty());
    EXPECT_DOUBLE_EQ(m_model.m_arDDmSj[0].m_OldEdgeL.x, 0.0);
}

TEST_F(SectionPreparation, AnOldRiroEdgeIsAGroundPointOrAWidth)
{
    struct Case {
        const char* text;
        const char* fault;  // empty: the edge below
        double offset = 0.0;
        double ground = 0.0;
        // Expected nType: the number of the ground point for an edge given by number, -1 for one
        // given by width. A side without an old riro has 0.
        int index = 0;
    };
    // The centre is point 0, so "3" is the third typed point, (6, 53), and 4 is the highest number
    // allowed; "5" is one too many. A negative entry is a width: -2.5 gives 50 + 1 * 0.5 / 1 =
    // 50.5, and -9 lies beyond the last offset of 8.
    const Case cases[] = {
        {"3", "", 6.0, 53.0, 3},
        {"-2.5", "", 2.5, 50.5, -1},  // halfway from (2, 50) to (3, 51)
        {"5", "序号%d桩号%s左老路边缘在地面线中的序号不应大于左地面线点总数。如输入实际宽度时应前加负号。\r\n"},
        {"2.5", "序号%d桩号%s左老路边缘宽度输入错误：当输入为非负数时，应输入在地面线中的序号，而非实际宽度值。输入实际宽度时应"
                "前加负号。\r\n"},
        // Beyond the surveyed ground there is no elevation to take.
        {"-9", "序号%d桩号%s左老路边缘宽度超出地面线范围。\r\n"},
        {"3x", "序号%d桩号%s左地面线数据发现错误：“3x”不是有效的数值\r\n"},
    };
    for (const Case& c : cases) {
        m_model.m_arDmx.RemoveAll();
        // Five points with the centre: (0, 50), (2, 50), (3, 51), (6, 53), (8, 52).
        AddRow("100", "50", "2;50|3;51|6;53|8;52", "5;49");
        m_model.m_arDmx[0].m_strOldRiroL = c.text;
        const bool sound = c.fault[0] == '\0';
        // An ASSERT, because the values read from the record afterwards mean something only if the
        // preparation ended as expected.
        ASSERT_EQ(m_model.PrepareSections(), sound ? 1 : 0) << c.text;
        const CHdm::CDDmSj& section = m_model.m_arDDmSj[0];
        if (!sound) {
            EXPECT_EQ(Reported(), Fault(c.fault, 1, "100")) << c.text;
            continue;
        }
        EXPECT_DOUBLE_EQ(section.m_OldEdgeL.x, c.offset) << c.text;
        EXPECT_NEAR(section.m_OldEdgeL.y, c.ground, 1e-12) << c.text;
        EXPECT_EQ(section.m_OldEdgeL.nType, c.index) << c.text;
        EXPECT_EQ(section.m_OldEdgeL.dHeight, 1e10) << c.text;
        // No old riro on the right.
        EXPECT_EQ(section.m_OldEdgeR.x, 0.0);
        EXPECT_EQ(section.m_OldEdgeR.y, 1e10);
        EXPECT_EQ(section.m_OldEdgeR.nType, 0);
    }
}

TEST_F(SectionPreparation, DeductionRangesMarkTheStakeBeforeThemAndTheStakesInside)
{
    for (const char* stake : {"K1+000", "K1+020", "K1+040", "K1+060"})
        AddRow(stake);
    m_model.m_arFlKchQj.SetSize(1);
    m_model.m_arFlKchQj[0].m_strStartStation = "K1+010";
    m_model.m_arFlKchQj[0].m_strEndStation = "K1+050";
    ASSERT_EQ(m_model.PrepareSections(), 1) << Reported();
    std::vector<int> marks;
    for (const CHdm::CDDmSj& section : m_model.m_arDDmSj)
        marks.push_back(section.m_nCapKind);
    // The range from 1010 to 1050 is number 1. The stake before its start, 1000, gets 1, the
    // stakes inside, 1020 and 1040, get -1, and 1060 beyond its end stays 0.
    EXPECT_EQ(marks, (std::vector<int>{1, -1, -1, 0}));

    // A second range overwrites the stake before it; one past the stakes marks nothing.
    m_model.m_arFlKchQj.SetSize(3);
    m_model.m_arFlKchQj[1].m_strStartStation = "K1+050";
    m_model.m_arFlKchQj[1].m_strEndStation = "K1+070";
    m_model.m_arFlKchQj[2].m_strStartStation = "K1+100";
    m_model.m_arFlKchQj[2].m_strEndStation = "K1+200";
    ASSERT_EQ(m_model.PrepareSections(), 1) << Reported();
    marks.clear();
    for (const CHdm::CDDmSj& section : m_model.m_arDDmSj)
        marks.push_back(section.m_nCapKind);
    // Range 2 starts at 1050, so 1040 changes from -1 to 2 and 1060 inside it gets -2. Range 3 has
    // no stake inside, and 1060, the last one before it, keeps its -2.
    EXPECT_EQ(marks, (std::vector<int>{1, -1, 2, -2}));
}

// The records a reset dropped are taken over by the next preparation: none of them keeps a result,
// a mark or an edge of before, whether the preparation stops at a faulty row or goes through, and
// the list holds as many records as there are rows.
TEST_F(SectionPreparation, RecordsOfDroppedResultsComeBackAsNewOnes)
{
    for (const char* stake : {"K1+000", "K1+020", "K1+040", "K1+060"})
        AddRow(stake);
    m_model.m_arDmx[3].m_strOldRiroL = "1";
    m_model.m_arFlKchQj.SetSize(1);
    m_model.m_arFlKchQj[0].m_strStartStation = "K1+010";
    m_model.m_arFlKchQj[0].m_strEndStation = "K1+050";
    ASSERT_EQ(m_model.PrepareSections(), 1) << Reported();
    // What the later steps leave in a record.
    for (CHdm::CDDmSj& section : m_model.m_arDDmSj) {
        // The values written here differ from those expected of a new record, 0 against -1 for
        // this one, so anything left over shows up in the checks below.
        section.m_nEditSjx = 0;
        section.m_dCutArea = 12.5;
        section.m_strCapError = "戴帽失败";
        section.m_nSideDitchPtsL = 3;
        section.m_nJoinR = 2;
        section.SideLine(1).Add(CDataUnit{8.0, 49.0});
        section.m_arStage1L.Add(CDataUnit{1.0, 50.0});
        section.AddExtraLine("砌护线", section.SideLine(1), 1, 0.0, 0.0);
    }
    // The edge must be there now, at the first ground point with offset 5; otherwise finding it at
    // 0 later would prove nothing.
    ASSERT_EQ(m_model.m_arDDmSj[3].m_OldEdgeL.x, 5.0);

    // Dropped as a store drops them; the range and the old riro go, and the third stake is emptied.
    m_model.ResetResults();
    EXPECT_TRUE(m_model.m_arDDmSj.IsEmpty());
    m_model.m_arFlKchQj.RemoveAll();
    m_model.m_arDmx[3].m_strOldRiroL.Empty();
    m_model.m_arDmx[2].m_strStation.Empty();
    // Used after both the stopped and the successful preparation. The mark can be expected as 0
    // because the deduction range was removed, and the edge as 0 because the old riro entry was
    // emptied.
    const auto expectNoResults = [](const CHdm::CDDmSj& section, int i) {
        EXPECT_EQ(section.m_nEditSjx, -1) << i;
        EXPECT_EQ(section.m_dCutArea, 0.0) << i;
        EXPECT_TRUE(section.m_strCapError.IsEmpty()) << i;
        EXPECT_EQ(section.m_nCapKind, 0) << i;
        EXPECT_EQ(section.m_nSideDitchPtsL, 0) << i;
        EXPECT_EQ(section.m_nJoinR, -1) << i;
        EXPECT_TRUE(section.m_arSideL.IsEmpty()) << i;
        EXPECT_TRUE(section.m_arStage1L.IsEmpty()) << i;
        EXPECT_TRUE(section.m_arExtraLine.IsEmpty()) << i;
        EXPECT_EQ(section.m_OldEdgeL.x, 0.0) << i;
    };
    EXPECT_EQ(m_model.PrepareSections(), 0);
    EXPECT_EQ(Reported(), Fault("序号%d桩号%s发现错误：桩号不能为空。", 3, ""));
    // The preparation stops at row 3, yet all four rows have their record: the list gets its full
    // size before the rows are checked.
    ASSERT_EQ(m_model.m_arDDmSj.GetSize(), 4);
    for (int i = 0; i < 4; ++i)
        expectNoResults(m_model.m_arDDmSj[i], i);
    // The stake after the faulty row is not looked at: a new record's, not the old one's.
    EXPECT_EQ(m_model.m_arDDmSj[3].m_Zh.station, -1e10);
    EXPECT_TRUE(m_model.m_arDDmSj[3].m_arGroundL.IsEmpty());

    m_model.m_arDmx[2].m_strStation = "K1+040";
    // Drops the records of the failed preparation too, so that the next one takes over records
    // that were only partly filled.
    m_model.ResetResults();
    ASSERT_EQ(m_model.PrepareSections(), 1) << Reported();
    for (int i = 0; i < 4; ++i) {
        expectNoResults(m_model.m_arDDmSj[i], i);
        // Exactly the centre and one typed point. If a record taken over kept its old points, the
        // new ones would be added to them and the count would be higher.
        EXPECT_EQ(m_model.m_arDDmSj[i].m_arGroundL.GetSize(), 2) << i;
    }

    // Fewer rows than records kept, and more.
    const char* const stakes[] = {"K1+000", "K1+020", "K1+040", "K1+060", "K1+080", "K1+100"};
    // Four records were in use before. Two rows leave some of them over, and six need more than
    // there were, so new records must join the ones taken over.
    for (const int rows : {2, 6}) {
        m_model.m_arDmx.RemoveAll();
        for (int i = 0; i < rows; ++i)
            AddRow(stakes[i]);
        m_model.ResetResults();
        ASSERT_EQ(m_model.PrepareSections(), 1) << rows << Reported();
        ASSERT_EQ(m_model.m_arDDmSj.GetSize(), rows);
        // The last record must belong to the last row, which shows that the size is right and that
        // the record was filled anew.
        EXPECT_NEAR(m_model.m_arDDmSj[rows - 1].m_Zh.station, Chainage(stakes[rows - 1]), 1e-9);
    }
}

} // namespace
