// Whole-line sections written by older versions: settings converted by the file version, the old
// plate keys and the ten-slot width and crossfall rows, old block layouts and old blocks, and a
// whole project file of version 600 kept as a fixture.

#include "whole_line_section_fixture.h"

#include "platform/file_paths.h"

#include <QFile>

#include <functional>
#include <vector>

namespace {

// Ends the section, and has to come last in a body, behind all its blocks.
const char* const kEnd = "----------------------------\n";

// The caller's lines must end in a line break themselves, because the end marker is appended
// directly behind them.
CString SettingsBlock(const char* lines)
{
    return CString("[项目设置]\n") + lines + "[项目设置结束]\n";
}

// For a section that holds nothing but settings. Tests that need further blocks use SettingsBlock
// and add the terminator themselves.
CString Settings(const char* lines)
{
    return SettingsBlock(lines) + kEnd;
}

} // namespace

// Runs one settings text per case through a real read and lets the case look at the view. Cases
// that differ only in version fix the limit of a conversion: frame type 2 becomes 0 at 12510 and
// stays 2 at 12511.
TEST_F(WholeLineSectionTest, SettingsAreConvertedByTheFileVersion)
{
    struct Case {
        int version;
        const char* lines;
        std::function<void(CPmZdView&)> check;
        // The expected result of the read. It is FALSE just for the two cases with a value that is
        // not a number; short or overlong lists and empty values still count as whole.
        BOOL whole = TRUE;
    };
    const Case cases[] = {
        {13500, "回旋线模拟步长:0.05\n道路边线模拟步长:0.5\n",
         [](CPmZdView& v) {
             // The written 0.05 is replaced by 0.2 even at version 13500, while the edge line step
             // beside it is taken as written.
             EXPECT_DOUBLE_EQ(v.m_dClothoidStep, 0.2);
             EXPECT_DOUBLE_EQ(v.m_dEdgeLineStep, 0.5);
         }},
        // Read as damaged, keeping the default rather than the 0 of no digits, whatever the
        // conversion would make of that: the plain Save must not write the default over the file.
        {13500, "回旋线模拟步长:步长\n",
         [](CPmZdView& v) { EXPECT_DOUBLE_EQ(v.m_dClothoidStep, 1.0); }, FALSE},
        // An item of a list line keeps its default alone; "0x1" once read as 0.
        {13500, "纵断面图栏目:1,0,0x1,0,0,0,0,0\n",
         [](CPmZdView& v) {
             EXPECT_EQ(v.m_nProfileBands[0], 1);
             EXPECT_EQ(v.m_nProfileBands[1], 0);
             // The malformed item falls back to its default of 1. The 0 of the last item shows
             // that reading goes on behind it.
             EXPECT_EQ(v.m_nProfileBands[2], 1);
             EXPECT_EQ(v.m_nProfileBands[7], 0);
         },
         FALSE},
        {13500, "冠号为:\n工程名称:\n",
         [](CPmZdView& v) {
             // An empty value means different things by key: the prefix comes out as A, while the
             // project name really becomes empty.
             EXPECT_EQ(v.m_strStationPrefix, "A");
             EXPECT_EQ(v.m_strProjectName, "");
         }},
        {13500, "工程名称:一号路:二期 \n",
         [](CPmZdView& v) { EXPECT_EQ(v.m_strProjectName, "一号路:二期 "); }},
        {13500, "签署栏:甲,乙,丙\n",
         [](CPmZdView& v) {
             EXPECT_EQ(v.GetHeaderText(2), "丙");
             EXPECT_EQ(v.GetHeaderText(3), "") << "texts without an item keep their value";
             EXPECT_EQ(v.GetHeaderText(9), "计算：");
         }},
        {13500, "签署栏:0,1,2,3,4,5,6,7,8,9,10,11,12,13\n",
         [](CPmZdView& v) {
             // Fourteen items are more than the highest index looked at here, and the read still
             // reports the section as whole.
             EXPECT_EQ(v.GetHeaderText(0), "0");
             EXPECT_EQ(v.GetHeaderText(11), "11");
         }},
        {13500, "纵断面图栏目:1,0,0\n",
         [](CPmZdView& v) {
             EXPECT_EQ(v.m_nProfileBands[0], 1);
             EXPECT_EQ(v.m_nProfileBands[2], 0);
             // An earlier case set this band to 0 in the same view. Finding 1 again shows that a
             // read starts from the defaults and does not build on the previous file.
             EXPECT_EQ(v.m_nProfileBands[3], 1);
         }},
        {400, "逐桩表显示:3\n纵断面显示:3\n",
         [](CPmZdView& v) {
             // The same 3 stays 3 in the version 13500 case that follows, so only the file's
             // version decides whether it is converted.
             EXPECT_EQ(v.m_nStationTableStations, 771);
             EXPECT_EQ(v.m_nProfileStations, 771);
         }},
        {13500, "逐桩表显示:3\n", [](CPmZdView& v) { EXPECT_EQ(v.m_nStationTableStations, 3); }},
        {12510, "图框类型:2\n", [](CPmZdView& v) { EXPECT_EQ(v.m_nFrameType, 0); }},
        {12511, "图框类型:2\n", [](CPmZdView& v) { EXPECT_EQ(v.m_nFrameType, 2); }},
        {850, "分页纸张类型:5\n", [](CPmZdView& v) { EXPECT_EQ(v.m_nPaperType, 6); }},
        {851, "纵断面纸张:5\n纵断面纸宽:841\n纵断面边距:15\n",
         [](CPmZdView& v) {
             // The version 850 case turns a 5 into 6 under another key. From 851 the number is
             // taken as it is, so the conversion must not run on it.
             EXPECT_EQ(v.m_nPaperType, 5);
             EXPECT_DOUBLE_EQ(v.m_dPaperWidth, 841.0);
             EXPECT_DOUBLE_EQ(v.m_dPageMargin, 15.0);
         }},
        {500, "区间起点桩号:K1-200\n区间终点桩号:K2-300\n",
         [](CPmZdView& v) {
             // In files this old the minus sign inside a station marks the repeated stretch, which
             // is now written with a star.
             EXPECT_EQ(v.m_strIntervalStart, "K1*200");
             EXPECT_EQ(v.m_strIntervalEnd, "K2*300");
         }},
        {13500, "纵断桩号允许偏差:0.05\n桩号允许偏差:0.002\n回旋线计算精度:0.001\n",
         [](CPmZdView& v) {
             // The first key ends with the full text of the second one, so a search for part of a
             // line would mix up 0.05 and 0.002.
             EXPECT_DOUBLE_EQ(v.m_dProfileStationTolerance, 0.05);
             EXPECT_DOUBLE_EQ(v.m_dStationTolerance, 0.002);
             // This precision lives in a global, not in the view.
             EXPECT_DOUBLE_EQ(g_dSpiralLimit, 0.001);
         }},
    };
    // All cases share one view, so each of them relies on the read to bring back the defaults of
    // the settings it does not name.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        EXPECT_EQ(ReadSection(Settings(c.lines), c.version), c.whole);
        c.check(View());
    }
}

TEST_F(WholeLineSectionTest, LaterSettingsBlockWinsAndKeepsWhatItLacks)
{
    // Defaults are restored once per read and not once per block: the second block changes the
    // name, and the interval of 10 from the first one survives.
    ReadSection("[项目设置]\n工程名称:甲\n桩号间隔:10\n[项目设置结束]\n"
                "[项目设置]\n工程名称:乙\n[项目设置结束]\n----------------------------\n");
    EXPECT_EQ(View().m_strProjectName, "乙");
    EXPECT_DOUBLE_EQ(View().m_dStationInterval, 10.0);
}

// Old files kept the start of the line among the settings. The test reads the same four settings
// with three plan layouts, to see when they are moved into the first row and when the row's own
// values count.
TEST_F(WholeLineSectionTest, LegacyStartPointGoesIntoTheFirstPlanRow)
{
    const CString start =
        SettingsBlock("起点坐标X:3000.5\n起点坐标Y:500.25\n起点方位角:45.3\n起点桩号:K1-200.500\n");
    // At version 600 the rows have just three fields and no coordinates, so the start point can
    // come only from the settings.
    ReadSection(start +
                    "[线元数据]\n0,0,直线\n100,300,圆左转\n[线元数据结束]\n" + kEnd,
                600);
    ASSERT_EQ(View().m_arrJm.GetSize(), 2);
    EXPECT_EQ(View().m_arrJm[0].m_strX, "3000.5");
    EXPECT_EQ(View().m_arrJm[0].m_strY, "500.25");
    EXPECT_EQ(View().m_arrJm[0].m_strAzimuth, "45.3");
    // The row's own values stay in place; the settings only add the start point and the azimuth.
    EXPECT_EQ(View().m_arrJm[0].m_strStartRadius, "0");
    EXPECT_EQ(View().m_arrJm[1].m_strKind, "圆左转");

    ReadSection(start + "[交点数据]\nQD,3000.5,500.25,,,,,\nJD1,3100,600,40,300,40,,\n[交点数据结束]\n" +
                    kEnd,
                500);
    ASSERT_EQ(View().m_arrJd.GetSize(), 2);
    // The settings give K1-200.500. On the way into the first row the minus becomes a star and the
    // trailing zeros go.
    EXPECT_EQ(View().m_arrJd[0].m_strStation, "K1*200.5");
    EXPECT_EQ(View().m_arrJd[1].m_strRadius, "300");

    // From here the row has its own coordinate fields, so 3000.5 from the settings must not
    // overwrite the 1 in the row.
    ReadSection(start + "[线元数据]\n0,1,2,3,4,直线\n[线元数据结束]\n" + kEnd,
                651);
    EXPECT_EQ(View().m_arrJm[0].m_strX, "1") << "a file of version 651 keeps its own start";
}

// Reads identical text under two versions. The last two fields are radius and kind at version
// 1000, and kind and radius at 1111.
TEST_F(WholeLineSectionTest, ElementRowLayoutsFollowTheFileVersion)
{
    const CString body = CString("[线元数据]\n0,1,2,3,300,圆左转\n[线元数据结束]\n") + kEnd;
    ReadSection(body, 1000);
    EXPECT_EQ(View().m_arrJm[0].m_strStartRadius, "300");
    EXPECT_EQ(View().m_arrJm[0].m_strKind, "圆左转");
    EXPECT_EQ(View().m_arrJm[0].m_strEndRadius, "");
    ReadSection(body, 1111);
    // The values land in each other's fields because the text is in the old order. That is the
    // point of the check: the version alone selects the layout, and the content is not used to
    // guess it.
    EXPECT_EQ(View().m_arrJm[0].m_strKind, "300");
    EXPECT_EQ(View().m_arrJm[0].m_strStartRadius, "圆左转");
}

TEST_F(WholeLineSectionTest, OldStationsMarkTheRepeatedStretchWithAStar)
{
    const CString body = CString("[纵断面地面线数据]\nK1-050,100\n[纵断面地面线数据结束]\n") +
                         "[纵断面设计数据]\n-20,101\n[纵断面设计数据结束]\n" + kEnd;
    // Both forms are converted: K1-050 becomes K1*050, and -20, which has no kilometre part,
    // becomes *20.
    ReadSection(body, 500);
    EXPECT_EQ(View().m_arrZdmDmx[0].m_strStation, "K1*050");
    EXPECT_EQ(View().m_arrZdmShj[0].m_strStation, "*20");
    EXPECT_EQ(View().m_arrZdmShj[0].m_strRadius, "") << "short rows are padded";
    ReadSection(body, 511);
    // At version 511 the minus is left as it was written.
    EXPECT_EQ(View().m_arrZdmDmx[0].m_strStation, "K1-050");
}

// Width and crossfall rows carry no plate count of their own. They take it from the plate blocks
// read before them, so the order of blocks in the section matters.
TEST_F(WholeLineSectionTest, PlateBlocksSizeTheWidthRowsThatFollow)
{
    const CString plates = "[左标准板块数据]\n左车道,车道,1,3.5,-0.02,0\n左路肩,土路肩,0,1,-0.03,0\n"
                           "[左标准板块数据结束]\n"
                           "[右标准板块数据]\n右车道,车道,1,3.5,-0.02,0\n右路肩,土路肩,1,1,-0.03,0\n"
                           "右边沟,其它,1,0.5,0,0\n[右标准板块数据结束]\n";
    // The first width row comes before the plates and the second after them. With two left and
    // three right plates, 3,4 leaves the third right value empty, and the four right crossfalls
    // are cut to three.
    ReadSection(CString("[路幅宽度数据]\n0|1,2|3,4|线性\n[路幅宽度数据结束]\n") + plates +
                "[路幅宽度数据]\n100|1,2|3,4|\n[路幅宽度数据结束]\n" +
                "[路幅横坡数据]\n0|-2|-2,-2,-2,-2|20|线性\n[路幅横坡数据结束]\n" + kEnd);
    CPmZdView& v = View();
    ASSERT_EQ(v.m_arrLkData.GetSize(), 2);
    EXPECT_EQ(v.m_arrLkData[0].m_arrLeft.GetSize(), 0) << "read before any plate block";
    EXPECT_EQ(v.m_arrLkData[1].m_arrLeft[1].m_strText, "2");
    ASSERT_EQ(v.m_arrLkData[1].m_arrRight.GetSize(), 3);
    EXPECT_EQ(v.m_arrLkData[1].m_arrRight[2].m_strText, "");
    EXPECT_EQ(v.m_arrHpData[0].m_arrLeft[1].m_strText, "");
    EXPECT_EQ(v.m_arrHpData[0].m_arrRight.GetSize(), 3) << "surplus values dropped";
    EXPECT_EQ(v.m_arrHpData[0].m_strCircleImprovement, "20");
    EXPECT_EQ(v.m_BzhHdm.m_arrLeft[1].m_bShown, 0);
    // Offsets add up from the centre outwards: 3.5 + 1 + 0.5 = 5.0 at the outer edge of the third
    // plate.
    EXPECT_DOUBLE_EQ(v.m_BzhHdm.m_arrRight[2].m_dOffset, 5.0);
    EXPECT_EQ(v.m_BzhHdm.m_bValid, 1);
}

// The ten slots run from the left outer edge across the centre to the right outer edge. The plates
// of each side are stored from the centre outwards, so the left half has to be turned round.
TEST_F(WholeLineSectionTest, OldPlateKeysBuildThePlatesFromTenSlots)
{
    // Slots 0, 2, 4, 5, 7 and 9 are switched on. That makes the left plates slots 4, 2, 0 and the
    // right ones slots 5, 7, 9. The names, widths and crossfalls of the other slots are not used.
    ReadSection(Settings("分隔带高度:0.2\n人行道高度:0.15\n"
                         "板块名称:左人行道,左侧分带,左行车道,左路肩,左中分带,"
                         "右中分带,右路肩,右行车道,右侧分带,右人行道\n"
                         "板块设置:1,0,1,0,1,1,0,1,0,1\n"
                         "板块显示:1,1,0,1,1,1,1,1,1,0\n"
                         "板块宽度:5,2,7.5,1,1.5,1.5,1,7.5,2,5\n"
                         "板块横坡:2,0,-2,0,0,0,0,-2,0,2\n"),
                800);
    const CPmZdView::CBzhHdm& plates = View().m_BzhHdm;
    ASSERT_EQ(plates.m_arrLeft.GetSize(), 3);
    ASSERT_EQ(plates.m_arrRight.GetSize(), 3);
    // The count is stored beside the array and must agree with its size.
    EXPECT_EQ(plates.m_nLeftCount, 3);
    struct Expected {
        const char* name;
        const char* kind;
        double width;
        double crossfall;
        double kerb;
        int shown;
    };
    // The kerb heights come from the two height lines: 0.2 for the median plates and 0.15 for the
    // footways, with 0 for the carriageway. The hidden left carriageway is the 0 in slot 2 of the
    // display line.
    const Expected left[] = {{"左中分带", "中分带", 1.5, 0, 0.2, 1},
                             {"左行车道", "车道", 7.5, -2, 0, 0},
                             {"左人行道", "人行道", 5, 2, 0.15, 1}};
    const Expected right[] = {{"右中分带", "中分带", 1.5, 0, 0.2, 1},
                              {"右行车道", "车道", 7.5, -2, 0, 1},
                              {"右人行道", "人行道", 5, 2, 0.15, 0}};
    for (int i = 0; i < 3; ++i) {
        // Pairs each plate with its expected row, so one set of checks serves both sides.
        for (const auto& [plate, want] : {std::pair{plates.m_arrLeft[i], left[i]},
                                          std::pair{plates.m_arrRight[i], right[i]}}) {
            SCOPED_TRACE(want.name);
            EXPECT_EQ(plate.m_strName, want.name);
            EXPECT_EQ(plate.m_strKind, want.kind);
            EXPECT_DOUBLE_EQ(plate.m_dWidth, want.width);
            EXPECT_DOUBLE_EQ(plate.m_dCrossfall, want.crossfall);
            EXPECT_DOUBLE_EQ(plate.m_dKerbHeight, want.kerb);
            EXPECT_EQ(plate.m_bShown, want.shown);
        }
    }
    // 1.5 + 7.5 + 5 = 14 from the centre to the outer edge of the left footway.
    EXPECT_DOUBLE_EQ(plates.m_arrLeft[2].m_dOffset, 14.0);
}

TEST_F(WholeLineSectionTest, SplitPlateColumnsTakesTheSwitchedOnSlots)
{
    CPmZdView::CBzhHdm plates;
    CStringArray values, left, right;
    // A newly made object with no values reports 0; once slots are switched on, the call below
    // reports 1.
    EXPECT_EQ(plates.SplitPlateColumns(values, left, right), 0);
    values.Add("a");
    values.Add("b");
    values.Add("c");
    for (BYTE& slot : plates.m_bLegacySlots)
        slot = 1;
    // Only three values stand against ten slots. The sides still get five columns each, so the
    // missing values are padded and not skipped.
    EXPECT_EQ(plates.SplitPlateColumns(values, left, right), 1);
    ASSERT_EQ(left.GetSize(), 5);
    // Left columns run from slot 4 down to slot 0, which puts the value of slot 2 at index 2 and
    // that of slot 0 at index 4.
    EXPECT_EQ(left[2], "c");
    EXPECT_EQ(left[4], "a");
    EXPECT_EQ(right.GetSize(), 5);
    for (BYTE& slot : plates.m_bLegacySlots)
        slot = 0;
    plates.m_bLegacySlots[4] = plates.m_bLegacySlots[5] = 1;
    values.SetSize(10);
    values[4] = "four";
    values[5] = "five";
    // The two output arrays still hold five columns from the call before. Ending with one each
    // shows that the call empties them first.
    plates.SplitPlateColumns(values, left, right);
    ASSERT_EQ(left.GetSize(), 1);
    EXPECT_EQ(left[0], "four");
    ASSERT_EQ(right.GetSize(), 1);
    EXPECT_EQ(right[0], "five");
}

TEST_F(WholeLineSectionTest, OldTenSlotWidthAndCrossfallRows)
{
    ReadSection(SettingsBlock("板块名称:,,,左路肩,左车道,右车道,右路肩,,,\n"
                              "板块设置:0,0,0,1,1,1,1,0,0,0\n") +
                    "[路宽数据]\nK0-100,,,,1.5,3.75,3.75,1.5\n[路宽数据结束]\n"
                    "[横坡数据]\n0,,,,-3,-2,-2,,,-3\n[横坡数据结束]\n" + kEnd,
                500);
    CPmZdView& v = View();
    ASSERT_EQ(v.m_arrLkData.GetSize(), 1);
    EXPECT_EQ(v.m_arrLkData[0].m_strStation, "K0*100");
    ASSERT_EQ(v.m_arrLkData[0].m_arrLeft.GetSize(), 2);
    // Slots 3 to 6 are on, so the left side takes slot 4 with 3.75 first and then slot 3 with 1.5.
    // The row breaks off after slot 6, which does no harm because the slots behind it are off.
    EXPECT_EQ(v.m_arrLkData[0].m_arrLeft[0].m_strText, "3.75");
    EXPECT_EQ(v.m_arrLkData[0].m_arrLeft[1].m_strText, "1.5");
    EXPECT_EQ(v.m_arrLkData[0].m_arrRight[1].m_strText, "1.5");
    ASSERT_EQ(v.m_arrHpData.GetSize(), 1);
    EXPECT_EQ(v.m_arrHpData[0].m_arrLeft[0].m_strText, "-2");
    EXPECT_EQ(v.m_arrHpData[0].m_arrLeft[1].m_strText, "-3");
    EXPECT_EQ(v.m_arrHpData[0].m_arrRight[0].m_strText, "-2");
    // Slot 6 is empty in the row. The -3 further on belongs to slot 8, which is off here, and must
    // not slide into its place.
    EXPECT_EQ(v.m_arrHpData[0].m_arrRight[1].m_strText, "0")
        << "an empty value of an old file takes the plate's standard crossfall";

    // Old crossfall rows left slots 1 and 8 empty where they equal slots 3 and 6.
    ReadSection(SettingsBlock("板块名称:a,b,c,d,e,f,g,h,i,j\n板块设置:1,1,1,1,1,1,1,1,1,1\n") +
                    "[横坡数据]\n0,s0,,s2,s3,s4,s5,s6,s7,,s9\n[横坡数据结束]\n" + kEnd,
                500);
    ASSERT_EQ(v.m_arrHpData[0].m_arrLeft.GetSize(), 5);
    // Index 3 on the left is slot 1, which the row leaves empty, so it receives s3. On the right,
    // index 3 is slot 8 and receives s6.
    EXPECT_EQ(v.m_arrHpData[0].m_arrLeft[3].m_strText, "s3");
    EXPECT_EQ(v.m_arrHpData[0].m_arrRight[3].m_strText, "s6");
}

// Reads three old block kinds from one section. The bridge rows behind the culvert and passage
// block arrive intact, so that block does not disturb what follows it.
TEST_F(WholeLineSectionTest, OldBlocksOfStructures)
{
    ReadSection(CString("[桥梁隧道数据]\n,1200,1340,桥梁,,,,,\n,2000,2500,隧道,长隧道,,,,\n"
                        "[桥梁隧道数据结束]\n") +
                    "[涵洞通道数据]\n1,2,3\n[涵洞通道数据结束]\n"
                    "[桥梁数据]\n一号桥\n0#台,K1+200,,桩基,100\n,,,承台,101\n\n1,2,3,4,5\n"
                    "[桥梁数据结束]\n" + kEnd,
                13000);
    ASSERT_EQ(View().m_arrQlSd.GetSize(), 2);
    ASSERT_EQ(m_bridge.m_aQl.GetSize(), 2);
    const CBridge::CQl& first = m_bridge.m_aQl[0];
    EXPECT_EQ(first.m_strName, "一号桥");
    ASSERT_EQ(first.m_aDt.GetSize(), 2);
    // The second pier row leaves number and station empty and takes both from the row above, while
    // structure and elevation are its own.
    EXPECT_EQ(first.m_aDt[1].m_strName, "0#台");
    EXPECT_EQ(first.m_aDt[1].m_strStation, "K1+200");
    EXPECT_EQ(first.m_aDt[1].m_strJg, "承台");
    EXPECT_EQ(m_bridge.m_aQl[1].m_strName, "大桥") << "an empty line starts a bridge";
    EXPECT_EQ(m_bridge.m_aQl[1].m_aDt[0].m_strElev, "5");
    // Versions before 13100 took bridges and tunnels out of the earthwork.
    ASSERT_EQ(m_hdm.m_arFlKchQj.GetSize(), 2);
    EXPECT_EQ(m_hdm.m_arFlKchQj[0].m_strStartStation, "1200");
    EXPECT_EQ(m_hdm.m_arFlKchQj[0].m_strEndStation, "1340");
    // The first row has no name, so its kind is used instead; the tunnel row below brings its own
    // name.
    EXPECT_EQ(m_hdm.m_arFlKchQj[0].m_strName, "桥梁");
    EXPECT_EQ(m_hdm.m_arFlKchQj[1].m_strName, "长隧道");

    // Emptied by hand, so that anything found after the next read must have been put there by that
    // read.
    m_hdm.m_arFlKchQj.RemoveAll();
    ReadSection(CString("[桥梁隧道数据]\n,1200,1340,桥梁,,,,,\n[桥梁隧道数据结束]\n") + kEnd, 13100);
    EXPECT_TRUE(m_hdm.m_arFlKchQj.IsEmpty());
}

TEST_F(WholeLineSectionTest, AReadStartsWithoutThePreviousProjectsBridgeTemplates)
{
    // Fills the templates directly, as a project read earlier would have left them.
    m_bridge.m_aJgMb.SetSize(2);
    m_bridge.m_aBjmMb.SetSize(1);
    m_bridge.m_aBjmFy.SetSize(1);
    ReadSection(CString("[桥梁结构模板数据]\n圆墩,桩基\n[桥梁结构模板数据结束]\n") + kEnd, 13000);
    // The section even contains a template block with one row, and the array is still empty
    // afterwards: neither the old entries nor this row may remain.
    EXPECT_TRUE(m_bridge.m_aJgMb.IsEmpty());
    EXPECT_TRUE(m_bridge.m_aBjmMb.IsEmpty());
    EXPECT_EQ(m_bridge.m_aBjmFy.GetSize(), 1);   // the bridge section's own
}

// The old bridges and pile coordinates are read into the bridge model, which saves them in its
// own section: the whole-line section writes neither block back, in a file with a password too.
TEST_F(WholeLineSectionTest, OldBridgeBlocksGoToTheBridgeModelAndAreNotWrittenBack)
{
    const CString key = CCryptFile::MakeKey("abc");
    const char* const lines[] = {"[桥桩坐标数据]", "一号桥", "1#墩,K1+200,,桩基,0,0,1.5,1,", "[桥桩坐标数据结束]",
                                 "[桥梁数据]", "二号桥", "0#台,K1+200,,桩基,100", "", "[桥梁数据结束]",
                                 kSectionTerminator};
    // Each line is enciphered on its own and the line ends stay plain, so the reader can split the
    // file before it deciphers.
    std::string bytes = CCryptFile::Encipher(kWholeLineSectionMarker, key).str() + "\n";
    for (const char* line : lines)
        bytes += CCryptFile::Encipher(line, key).str() + "\n";
    EXPECT_EQ(ReadBytes(View(), bytes, 1100, "abc"), TRUE);
    // One bridge comes from the pile block and two from the bridge block, where the empty line
    // before the end marker starts a bridge of its own.
    ASSERT_EQ(m_bridge.m_aQl.GetSize(), 3);
    EXPECT_EQ(m_bridge.m_aQl[0].m_aDt[0].m_strJg, "桩基;圆形|1;0;0;1.5");
    EXPECT_EQ(m_bridge.m_aQl[1].m_aDt[0].m_strStation, "K1+200");

    for (const char* password : {"", "abc"}) {
        const std::string saved = Write(View(), password);
        // The opening line is enciphered with the password of the saved file before the search.
        // Searching for plain text in an enciphered file would find nothing and prove nothing.
        for (const char* opening : {"[桥桩坐标数据]", "[桥梁数据]"})
            EXPECT_EQ(saved.find(CCryptFile::Encipher(opening, CCryptFile::MakeKey(password)).str()),
                      std::string::npos)
                << opening;
    }
}

TEST_F(WholeLineSectionTest, EmptyLineInsideAnEdgeLineBlockIsAnEdgeLine)
{
    // The blank line stands between the only row and the end marker, so it cannot be skipped as
    // padding without losing an edge line.
    ReadSection(CString("[左道路边线数据]\n0,3,,,线性,\n\n[左道路边线数据结束]\n") + kEnd);
    ASSERT_EQ(View().m_arrDlBxLeft.GetSize(), 2);
    EXPECT_EQ(View().m_arrDlBxLeft[1].m_strInput, "");
}

// Culvert rows went through several layouts with small version steps. Each case reads one row and
// compares the fields that are calculated or renamed on the way in.
TEST_F(WholeLineSectionTest, OldCulvertBodiesGetWidthsElevationsAndOpeningKinds)
{
    struct Case {
        int version;
        const char* row;
        const char* width;
        const char* leftElevation;
        const char* rightElevation;
        const char* opening;
    };
    // Two equal widths are added, so 4 and 4 give 8, while unequal ones stay apart as 4;3. The
    // elevations are 100 - 5 * 0.02 = 99.9 on the left and 100 + 6 * 0.02 = 100.12 on the right.
    // With the skew, 4 and 3 become 2;1.5, and 4 and 4 become 2 + 2 = 4. Opening code 2 becomes
    // one text, and codes 0 and 1 the other.
    const Case cases[] = {
        {1200, "K1+000,90,0,4,4,5,6,,2,,,", "8", "", "", "斜交正做"},
        {1200, "K1+000,90,0,4,3,5,6,,1,,,", "4;3", "", "", "斜交斜做"},
        // Centre elevation 100 and a cross grade of 2 %, lengths 5 and 6.
        {1213, "K1+000,,0,4,4,5,6,,斜交正做,100,2,", "8", "99.9", "100.12", "斜交正做"},
        // A 30 degree skew: both widths times sin 30.
        {1212, "K1+000,30,0,4,3,,,,0,,,", "2;1.5", "", "", "斜交斜做"},
        {1212, "K1+000,30,0,4,4,,,,0,,,", "4", "", "", "斜交斜做"},
        {1221, "K1+000,30,0,4,边线,,,,0,,,", "4", "", "", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        ReadSection(CString("[小桥涵主体数据]\n") + c.row + "\n[小桥涵主体数据结束]\n" + kEnd,
                    c.version);
        ASSERT_EQ(View().m_QhData.m_arrBody.GetSize(), 1);
        const CQhBody& body = View().m_QhData.m_arrBody[0];
        EXPECT_EQ(body.m_strWidth, c.width);
        EXPECT_EQ(body.m_strLeftElevation, c.leftElevation);
        EXPECT_EQ(body.m_strRightElevation, c.rightElevation);
        EXPECT_EQ(body.m_strOpeningDirection, c.opening);
        // From version 1221 the field behind the first width holds the edge lines and no longer a
        // second width. The width then stays at 4 despite the 30 degree angle, and the opening
        // code is kept as text.
        EXPECT_EQ(body.m_strEdgeLines, c.version <= 1220 ? "" : "边线");
    }
}

// Puts one small block of each query and stake-out kind through a version 500 read, where offsets,
// stations and mode names are all rewritten, and then follows the point query row through two
// later versions.
TEST_F(WholeLineSectionTest, OldQueryAndStakeOutRows)
{
    CPmZdView& v = View();
    ReadSection(CString("[定点查询数据]\nP1,1,2,K3+000\n[定点查询数据结束]\n") +
                    "[桩号查询数据]\n100,桥头,1\n200,,0\n[桩号查询数据结束]\n"
                    "[斜交边桩数据]\n100,90,3;5,4,备注\n[斜交边桩数据结束]\n"
                    "[分组边桩数据]\n组,,,1,2,a|b|3|4|c|d|5;左1|6|x,0\n[分组边桩数据结束]\n"
                    "[极坐标放样数据]\n1,2,3,4,K0-100,K0-200,注\n[极坐标放样数据结束]\n"
                    "[连续边桩数据]\n1,2,整桩号,按间距,5,6,,,,,,注\n[连续边桩数据结束]\n" + kEnd,
                500);
    ASSERT_EQ(v.m_arrDdChx.GetSize(), 1);
    EXPECT_EQ(v.m_arrDdChx[0].m_strH, "K3+000") << "version 500 has the five-field layout";
    ASSERT_EQ(v.m_arrDzhChx.GetSize(), 2);
    // The 1 of the first row turns into an empty offset text, while the 0 of the second row is
    // kept as 0.
    EXPECT_EQ(v.m_arrDzhChx[0].m_strOffsets, "");
    EXPECT_EQ(v.m_arrDzhChx[1].m_strOffsets, "0");
    EXPECT_EQ(v.m_arrDzhChx[0].m_strRemark, "桥头");
    ASSERT_EQ(v.m_arrJzh.GetSize(), 1) << "version 582 and older: a named query is an extra station";
    EXPECT_EQ(v.m_arrJzh[0].m_strName, "桥头");
    ASSERT_EQ(v.m_arrDzhFyD.GetSize(), 1);
    // The old row keeps left and right distances in separate fields. They are joined into one list
    // in which the left ones are negative: 3;5 and 4 become -3;-5;4.
    EXPECT_EQ(v.m_arrDzhFyD[0].m_strOffsets, "-3;-5;4");
    EXPECT_EQ(v.m_arrDzhFyD[0].m_strRemark, "备注");
    ASSERT_EQ(v.m_arrDzhFyFz.GetSize(), 1);
    EXPECT_EQ(v.m_arrDzhFyFz[0].m_nCount, 3);
    // The same joining is done inside each group. A left entry that is not a plain number, such as
    // 左1, gets no minus sign.
    EXPECT_EQ(v.m_arrDzhFyFz[0].m_strData, "a|b|-3;4|c|d|-5;左1;6") << "the ninth item is dropped";
    EXPECT_EQ(v.m_arrDzhFyFz[0].m_strDisplayMode, "横向带坐标");
    ASSERT_EQ(v.m_arrJzbFy.GetSize(), 1);
    EXPECT_EQ(v.m_arrJzbFy[0].m_strStationPoint, "1;2");
    EXPECT_EQ(v.m_arrJzbFy[0].m_strBacksightPoint, "3;4");
    EXPECT_EQ(v.m_arrJzbFy[0].m_strStartStation, "K0*100");
    EXPECT_EQ(v.m_arrJzbFy[0].m_bShowSideStakes, 1);
    ASSERT_EQ(v.m_arrDzhFyLx.GetSize(), 1);
    EXPECT_EQ(v.m_arrDzhFyLx[0].m_strIncrement, "起点递增");
    // The fields are counted from 0 here: field 5 holds the 6, which gets the minus sign, field 6
    // is empty, and the 5 before them is not an offset.
    EXPECT_EQ(v.m_arrDzhFyLx[0].m_strOffsets, "-6") << "left offsets of field 5, right of field 6";
    EXPECT_EQ(v.m_arrDzhFyLx[0].m_strRemark, "注");

    // The meaning of the fourth field does not change just once: it is the elevation text at
    // version 500, the zone station at 1100, and the elevation text again at 1200.
    ReadSection(CString("[定点查询数据]\nP1,1,2,K3+000\n[定点查询数据结束]\n") + kEnd, 1100);
    EXPECT_EQ(v.m_arrDdChx[0].m_strH, "");
    EXPECT_EQ(v.m_arrDdChx[0].m_strZoneStation, "K3+000");
    ReadSection(CString("[定点查询数据]\nP1,1,2,K3+000\n[定点查询数据结束]\n") + kEnd, 1200);
    EXPECT_EQ(v.m_arrDdChx[0].m_strH, "K3+000");
}

// Reads four old block kinds at version 650 and checks that rows whose own block has changed reach
// their present arrays, with old mode names replaced by the current ones.
TEST_F(WholeLineSectionTest, OldSubgradeAndCheckRowsMapTheirCrossfallModes)
{
    CPmZdView& v = View();
    ReadSection(CString("[路基施工高程数据]\n100,200,注,0.1,竖向,3;左2,4,全按车道,,1\n"
                        "[路基施工高程数据结束]\n") +
                    "[路基测量检查数据]\nP,1,2,3,-5,0.1,全按板块,是,,K1+000\n"
                    "[路基测量检查数据结束]\n"
                    "[结构物坐标数据]\nK1+000,90;5,甲,\nK1+000,90;5,乙,0\nK1+000,90;5,丙,2\n"
                    "[结构物坐标数据结束]\n"
                    "[锥坡放样数据]\n锥,K4+000,正向左侧,90,0.75,3,4,0.5\n[锥坡放样数据结束]\n" + kEnd,
                650);
    ASSERT_EQ(v.m_arrDzhFyLx.GetSize(), 1);
    // Subgrade rows end up among the continuous side stakes, with the same joining of left and
    // right offsets.
    EXPECT_EQ(v.m_arrDzhFyLx[0].m_strOffsets, "-3;左2;4");
    EXPECT_EQ(v.m_arrDzhFyLx[0].m_strCrossfallMode, "按车道");
    EXPECT_EQ(v.m_arrDzhFyLx[0].m_strMedianMode, "从中线起算");
    EXPECT_EQ(v.m_arrDzhFyLx[0].m_strDisplayMode, "竖向");
    ASSERT_EQ(v.m_arrDdFy.GetSize(), 1);
    // The old crossfall name also settles the name used now for each kind of row: 全按车道 became 按车道
    // above, and 全按板块 becomes 按各板块 here.
    EXPECT_EQ(v.m_arrDdFy[0].m_strCrossfallMode, "按各板块");
    EXPECT_EQ(v.m_arrDdFy[0].m_strMedianMode, "不变");
    EXPECT_EQ(v.m_arrDdFy[0].m_strZoneStation, "K1+000");
    ASSERT_EQ(v.m_arrJgwZb.GetSize(), 3);
    // Only a written 0 hides a structure; an empty field and the 2 of the third row both count as
    // shown.
    EXPECT_EQ(v.m_arrJgwZb[0].m_bShow, 1);
    EXPECT_EQ(v.m_arrJgwZb[1].m_bShow, 0);
    EXPECT_EQ(v.m_arrJgwZb[2].m_bShow, 1);
    ASSERT_EQ(v.m_arrZhpFy.GetSize(), 1);
    // The old cone row ends with the point spacing and has no display field, so it comes out as
    // shown.
    EXPECT_EQ(v.m_arrZhpFy[0].m_bShow, 1);
    EXPECT_EQ(v.m_arrZhpFy[0].m_strCenterStation, "K4+000");
    EXPECT_DOUBLE_EQ(v.m_arrZhpFy[0].m_dPointSpacing, 0.5);
}

// A whole project file of version 600, as that version wrote it (tests/fixtures/README.md).
TEST_F(WholeLineSectionTest, ProjectFileOfVersion600)
{
    // The path is put together at compile time from a macro. ReadBytes works on a copy of the
    // bytes in the temporary directory, so the fixture file itself is not written to.
    QFile fixture(QStringLiteral(TESSELIN_FIXTURES "/whole_line_v600.kvf"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const std::string bytes = fixture.readAll().toStdString();
    CString next;
    // The version is passed in by the test and not taken from the file's text. The checks below
    // mean little if this read fails, so the test stops here.
    ASSERT_EQ(ReadBytes(View(), bytes, 600, CString(), &next), TRUE);
    // Reading has to stop exactly behind the section, with the bridge section's marker as the next
    // line.
    EXPECT_EQ(next, "--------桥梁--------");

    CPmZdView& v = View();
    EXPECT_EQ(v.m_strProjectName, "东塊公路");
    EXPECT_DOUBLE_EQ(v.m_dClothoidStep, 0.2);
    EXPECT_EQ(v.m_nStationTableStations, 959);
    EXPECT_EQ(v.m_nPaperType, 6);
    ASSERT_EQ(v.m_BzhHdm.m_arrLeft.GetSize(), 2);
    EXPECT_EQ(v.m_BzhHdm.m_arrLeft[0].m_strName, "左行车道");
    EXPECT_DOUBLE_EQ(v.m_BzhHdm.m_arrLeft[1].m_dOffset, 11.25);
    EXPECT_EQ(v.m_BzhHdm.m_bValid, 1);
    ASSERT_EQ(v.m_arrJm.GetSize(), 3);
    EXPECT_EQ(v.m_arrJm[0].m_strX, "4231000.125");
    EXPECT_EQ(v.m_arrJm[0].m_strAzimuth, "87.3025");
    EXPECT_EQ(v.m_arrJm[1].m_strStartRadius, "1000");
    EXPECT_EQ(v.m_arrJm[1].m_strKind, "圆左转");
    EXPECT_DOUBLE_EQ(v.m_BzhHdm.m_arrRight[1].m_dCrossfall, -0.03);
    ASSERT_EQ(v.m_arrLkData.GetSize(), 2);
    EXPECT_EQ(v.m_arrLkData[1].m_arrRight[0].m_strText, "4.5");
    EXPECT_EQ(v.m_arrLkData[0].m_strTransition, "三次抛物线") << "the old widening transition mode";
    EXPECT_EQ(v.m_arrHpData[0].m_strTransition, "线性");
    ASSERT_EQ(v.m_arrDzhFyD.GetSize(), 1);
    EXPECT_EQ(v.m_arrDzhFyD[0].m_strOffsets, "-3;-5;4");
    EXPECT_EQ(v.m_arrDzhFyLx[0].m_strCrossfallMode, "按各板块");
    // This line is laid out by elements, so the array of intersection points has to stay empty.
    EXPECT_TRUE(v.m_arrJd.IsEmpty());
}

// The same body is read on both sides of the limit: at 1050 the width rows are turned into one
// edge line per left plate, and at 1051 they stay width rows.
TEST_F(WholeLineSectionTest, OldWidthRowsBecomeEdgeLinesWhenPlatesGiveOffsets)
{
    const CString plates = "[左标准板块数据]\n左车道,车道,1,3.5,-0.02,0\n左路肩,土路肩,1,1,-0.03,0\n"
                           "[左标准板块数据结束]\n";
    const CString body = SettingsBlock("路幅宽度类型:1\n") + plates +
                         "[路幅宽度数据]\n0|3.5,4.5||线性\n100|4,|||\n[路幅宽度数据结束]\n" + kEnd;
    ReadSection(body, 1050);
    CPmZdView& v = View();
    EXPECT_TRUE(v.m_arrLkData.IsEmpty());
    ASSERT_EQ(v.m_arrDlBxLeft.GetSize(), 2);
    // Each edge line gathers its plate's column over all rows as station and value. The row at 100
    // names no transition and still gets 线性.
    EXPECT_EQ(v.m_arrDlBxLeft[0].m_strInput, "0,3.5,,,线性,|100,4,,,线性,|");
    // The second plate has no value at 100, so its line gets no point there.
    EXPECT_EQ(v.m_arrDlBxLeft[1].m_strInput, "0,4.5,,,线性,|");
    EXPECT_EQ(v.m_arrDlBxLeft[1].m_strPlateName, "左路肩");
    EXPECT_EQ(v.m_arrDlBxLeft[1].m_nSide, 1);
    // The edge line keeps a pointer back to the view it was read into, so the conversion has to
    // set it for the lines it makes.
    EXPECT_EQ(v.m_arrDlBxLeft[1].m_pOwner, &v);

    ReadSection(body, 1051);
    EXPECT_EQ(v.m_arrLkData.GetSize(), 2) << "newer files keep their width rows";
    // An edge line for the plate still exists at this version, but nothing from the width rows has
    // been written into it.
    EXPECT_EQ(v.m_arrDlBxLeft[0].m_strInput, "");
}
