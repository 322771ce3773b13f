// The whole-line section of the project file: the lines the writer produces, saving and opening a
// project with every table filled (plain and enciphered), the defaults of an empty section, and the
// faults a reader must not have: a cut-off block or section swallowing what follows, failure
// reported as success, separators typed into texts corrupting rows.

#include "whole_line_section_fixture.h"

#include "alignment/header_text_presets.h"
#include "geometry/number_text.h"
#include "scripted_interaction.h"

#include <algorithm>
#include <ctime>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// GBK characters whose second byte is '|' (東 億) or 'K' (塊 終): a byte-blind split would cut
// them apart.
const char* const kTrailBytes = "東億塊終";

// Builds a text that differs from row to row and carries the awkward trail bytes: T("JD", 1) gives
// JD東億塊終1. Base and index stand on either side of those characters, so a reader that split inside
// them would lose one of the two and the comparison of the texts would show it.
CString T(const char* base, int i)
{
    CString text;
    text.Format("%s%s%d", base, kTrailBytes, i);
    return text;
}

// Every table of the whole line filled with two rows of distinct texts.
void FillEveryTable(CPmZdView& v)
{
    v.m_strProjectName = "东塊公路 K12 改建";
    v.m_strClient = T("建设", 0);
    // The text holds the very character that parts a settings line into key and value. Reading it
    // back whole requires the split to stop at the first colon and leave the second one in the
    // value.
    v.m_strDesigner = "张三:设计";
    v.m_strSupervisor = T("监理", 0);
    // A setting proves that it was read only if it differs from what a fresh view holds. Here 25
    // stands against the default 20, and further down the prefix B against the default A.
    v.m_dStationInterval = 25.0;
    v.m_dStationTolerance = 0.01;
    v.m_bStationPrefix = 1;
    v.m_strStationPrefix = "B";
    v.m_nPrefixIncrement = 3;
    v.m_nSuperAxis = 2;
    v.m_dSuperAxisOffset = -1.5;
    v.m_nAngleUnit = 3;
    v.m_nCoordDecimals = 4;
    v.m_nMarginLeft = 25;
    v.m_nHeaderLines = 2;
    v.SetHeaderText(4, T("页眉", 4));
    v.SetHeaderText(11, "日期：2024.01.02");
    v.m_bIntervalOnly = 1;
    v.m_strIntervalStart = "K1+000";
    v.m_strIntervalEnd = "K9+500";
    v.m_nStationTableStations = 771;
    // Both entries flip their default: a view left alone writes its bands as 0,1,1,1,1,1,1,1, so a
    // reader that skipped the line would be noticed at the first and at the sixth place.
    v.m_nProfileBands[0] = 1;
    v.m_nProfileBands[5] = 0;
    v.m_nPaperType = 6;
    v.m_dPaperWidth = 594.5;
    v.m_nFrameType = 1;
    v.m_strPlanTitle = T("平面", 0);
    v.m_bPrintNames = 1;
    // This is a global and not a member of v, so filling one view changes a value that outlives it
    // and is shared with the views created afterwards.
    g_dSpiralLimit = 0.00005;

    // The defaults have to come first: they create the plates that the next lines index, and they
    // would overwrite changes made before them. Type 4 gives four plates a side, which the width
    // and crossfall rows below have to match.
    v.m_BzhHdm.SetDefaultsForType(4);
    v.m_BzhHdm.m_nRiroType = 4;
    v.m_BzhHdm.m_arrLeft[1].m_bShown = 0;
    v.m_BzhHdm.m_arrRight[2].m_dCrossfall = -0.015;

    // The two rows differ wherever i enters, so rows swapped, doubled or dropped on reading change
    // the result. The second row also takes other forms of the same field, such as an empty
    // station in place of 0, because an empty text and a zero must stay distinct.
    for (int i = 0; i < 2; ++i) {
        CPmZdView::CDuanLian chain;
        chain.m_strBackStation = FormatInt(1000 + i);
        chain.m_strAheadStation = FormatInt(1100 + i);
        chain.m_strPrefix = T("", i);
        v.m_arrDuanLian.Add(chain);

        CPmZdView::CJd jd;
        jd.m_strName = T("JD", i);
        jd.m_strStation = i == 0 ? "0" : "";
        jd.m_strX = "3000.5";
        jd.m_strY = "500";
        jd.m_strLs1 = "60";
        // The second form packs elements with semicolons and bars into one field. Its row is
        // separated by commas, so neither character may be treated as a separator or replaced
        // there.
        jd.m_strRadius = i == 0 ? "300" : "Y;400;30|H;0;60";
        jd.m_strStartRadius = "";
        jd.m_strEndRadius = "0";
        v.m_arrJd.Add(jd);

        // Plan rows of both kinds are filled although a file carries just one of the two blocks;
        // the plan data type decides which. The caller sets that type after filling and so chooses
        // the table under test.
        CPmZdView::CJm jm;
        jm.m_strStation = FormatInt(100 * i);
        jm.m_strX = "1";
        jm.m_strAzimuth = "45.3015";
        jm.m_strKind = "缓左转";
        jm.m_strEndRadius = "800";
        v.m_arrJm.Add(jm);

        CPmZdView::CZdmDmx ground;
        ground.m_strStation = FormatInt(20 * i);
        ground.m_strElevation = "101.25";
        v.m_arrZdmDmx.Add(ground);

        CPmZdView::CZdmShj grade;
        grade.m_strStation = FormatInt(300 * i);
        grade.m_strElevation = "100";
        grade.m_strRadius = i == 0 ? "" : "3000";
        v.m_arrZdmShj.Add(grade);

        CPmZdView::CLkHpData width;
        width.m_strStation = FormatInt(50 * i);
        width.m_strTransition = i == 0 ? "线性" : T("", i);
        // Four values a side equal the plate count set above. The writer resizes these lists to
        // the plates, so another size would alter the model during saving and blur the comparison.
        // Plates without a text stay as empty fields: the left side is written as 7.5,,, with its
        // three commas.
        width.m_arrLeft.SetSize(4);
        width.m_arrLeft[0].m_strText = "7.5";
        width.m_arrRight.SetSize(4);
        width.m_arrRight[3].m_strText = FormatInt(3 + i);
        v.m_arrLkData.Add(width);

        CPmZdView::CLkHpData fall;
        fall.m_strStation = FormatInt(60 * i);
        fall.m_strCircleImprovement = i == 0 ? "20" : "";
        fall.m_strTransition = "三次抛物线";
        fall.m_arrLeft.SetSize(4);
        fall.m_arrLeft[2].m_strText = "-2";
        fall.m_arrRight.SetSize(4);
        v.m_arrHpData.Add(fall);

        CDlBx edge;
        // The second edge line is empty on purpose. An edge line is written as one whole line, so
        // this row becomes a blank line inside the block, and the reader has to count it as a row
        // and not skip it.
        edge.m_strInput = i == 0 ? CString("100,3.5,,,线性,|200,4,,,圆左转,300") : CString();
        v.m_arrDlBxLeft.Add(edge);
        v.m_arrDlBxRight.Add(edge);

        CPmZdView::CQlSdData bridge;
        bridge.m_strStartStation = "1200";
        bridge.m_strEndStation = "1340";
        bridge.m_strName = T("大桥", i);
        bridge.m_strAngle = "90";
        bridge.m_strSpans = "20m+4*25m+20m";
        bridge.m_strRightWidth = "12";
        v.m_arrQlSd.Add(bridge);

        CPmZdView::CJchk junction;
        junction.m_strName = T("路口", i);
        junction.m_strStation = "2300";
        junction.m_strData = "1;90;3.75;15;;;;3.5;;;|0;;;;;;;;;;";
        v.m_arrJchk.Add(junction);

        CPmZdView::CKzd point;
        point.m_strName = T("GPS", i);
        point.m_strX = "3000.123";
        point.m_strY = "500.456";
        point.m_strH = "";
        point.m_strRemark = "加密点";
        point.m_strStation = "K1+200";
        v.m_arrKzd.Add(point);

        CPmZdView::CJzh extra;
        extra.m_strStation = FormatInt(555 + i);
        extra.m_strName = T("涵洞", i);
        v.m_arrJzh.Add(extra);
        v.m_arrBkChx.Add(extra);

        CPmZdView::CDzhChx query;
        query.m_strStation = "K0+100";
        query.m_strOffsets = "左行车道+0.5;-3;中";
        query.m_strRemark = T("查", i);
        v.m_arrDzhChx.Add(query);

        CPmZdView::CDdChx pointQuery;
        pointQuery.m_strName = T("P", i);
        pointQuery.m_strX = "1";
        pointQuery.m_strH = "2";
        pointQuery.m_strZoneStation = "K2+000";
        v.m_arrDdChx.Add(pointQuery);

        CPmZdView::CZhxQj line1;
        line1.m_strStartX = "10";
        line1.m_strAzimuth = "30";
        line1.m_strRemark = T("线", i);
        v.m_arrZhxQj.Add(line1);

        CPmZdView::CZhxQjFy line2;
        line2.m_strStationX = "1";
        line2.m_strEndDistance = "9";
        line2.m_strRemark = T("观测", i);
        v.m_arrZhxQjFy.Add(line2);

        CPmZdView::CJzbFy polar;
        polar.m_strStationPoint = "GPS1";
        polar.m_strBacksightPoint = "100;200";
        polar.m_strStartStation = "K0+000";
        polar.m_strEndStation = "K0+500";
        // The loop index serves as the flag, so the first row is saved with 0 and the second with
        // 1. A reader that put the same value into both rows would fail on one of them.
        polar.m_bShowSideStakes = i;
        v.m_arrJzbFy.Add(polar);

        CPmZdView::CSbxJgw quad;
        quad.m_strStation = "K0+300";
        quad.m_strMode = "斜做垂宽";
        quad.m_strRemark = T("箱涵", i);
        quad.m_strDisplay = "全部";
        v.m_arrSbxJgw.Add(quad);

        CQhBody body;
        body.m_strCenterStation = "K0+800";
        body.m_strWidth = "4;3";
        body.m_strOpeningDirection = "斜交正做";
        body.m_strRemark = T("盖板涵", i);
        body.m_strDisplay = "全部";
        v.m_QhData.m_arrBody.Add(body);

        CQhBzq wall;
        wall.m_strCenterStation = "K0+800";
        wall.m_strWingWallPosition = "进口左";
        wall.m_dWallTopWidth = 0.5;
        wall.m_dWallBackSlope = 0.25;
        // Ten significant digits, one more than the file keeps. The row is written with
        // 1.12345679, so after opening the model holds the rounded number, while the file written
        // from it still equals the first one.
        wall.m_dRearWallHeight = 1.123456789;
        wall.m_strFlowGrade = "1%";
        v.m_QhData.m_arrBzq.Add(wall);

        CQhZhp cone;
        cone.m_strCenterStation = "K0+800";
        cone.m_strConePosition = "进口右";
        cone.m_strConeHeight = "3";
        cone.m_strPointSpacing = "1";
        v.m_QhData.m_arrZhp.Add(cone);

        CPmZdView::CDzhFyD single;
        single.m_strStation = "K1+000";
        single.m_strOffsets = "-5;5";
        single.m_strCrossfallMode = "按各板块";
        single.m_strMeasuredElevation = "99.5";
        single.m_strRemark = T("桩", i);
        v.m_arrDzhFyD.Add(single);

        CPmZdView::CDzhFyLx range;
        range.m_strStartStation = "K1+000";
        range.m_strEndStation = "K2+000";
        range.m_strIncrement = "同逐桩表";
        range.m_strDisplayMode = "竖向";
        range.m_strRemark = T("连续", i);
        v.m_arrDzhFyLx.Add(range);

        CPmZdView::CDzhFyFz group;
        group.m_strName = T("分组", i);
        group.m_nCount = 3 + i;
        // The bars belong to the text of the field. They separate stations from offsets inside it
        // and have to pass unchanged through a row that is split at commas.
        group.m_strData = "K1+000|-3;3|K1+020|-4;4";
        v.m_arrDzhFyFz.Add(group);

        CPmZdView::CJgwZb outline;
        outline.m_strStation = "K1+500";
        outline.m_strAnglesDistances = "90;5|90;10|90;5";
        outline.m_strName = T("承台", i);
        outline.m_bShow = i;
        v.m_arrJgwZb.Add(outline);

        CPmZdView::CDdFy stake;
        stake.m_strName = T("Z", i);
        stake.m_strDesignOffset = "-6";
        stake.m_strMedianMode = "不变";
        stake.m_strZoneStation = "K3+000";
        v.m_arrDdFy.Add(stake);

        CPmZdView::CGdJzhCht pile;
        pile.m_strName = T("CPIII", i);
        pile.m_strFormworkOffset = "1.2";
        pile.m_strHeightDiff = "-0.3";
        v.m_arrGdJzhCht.Add(pile);

        CPmZdView::CJchkFy junctionStake;
        junctionStake.m_strJunctionName = T("路口", i);
        junctionStake.m_strStationPoint = "GPS1";
        junctionStake.m_dCurveSpacing = 2.5;
        junctionStake.m_dStraightSpacing = 10;
        v.m_arrJchkFy.Add(junctionStake);

        CPmZdView::CZhpFy coneStake;
        coneStake.m_strName = T("锥坡", i);
        coneStake.m_strPosition = "正向左侧";
        coneStake.m_strCenterStation = "K4+000";
        coneStake.m_dEdgeOffset = 0.75;
        coneStake.m_dPointSpacing = 0.5;
        v.m_arrZhpFy.Add(coneStake);

        CPmZdView::CZhpChqw coneCheck;
        coneCheck.m_strName = T("锥坡", i);
        coneCheck.m_strAAzimuth = "30";
        coneCheck.m_strASlope = "1.5";
        coneCheck.m_strBAngle = "90";
        coneCheck.m_strBSlope = "1.25";
        coneCheck.m_strMeasured = "1;2;3|4;5;6";
        v.m_arrZhpChqw.Add(coneCheck);
    }
}

int IndexOf(const std::vector<std::string>& lines, const char* line)
{
    // Compares whole lines, so an opening line is not confused with its closing line or with a row
    // that merely contains the same words. The first match counts; the result is a zero-based
    // index, or -1 when there is none.
    const auto found = std::find(lines.begin(), lines.end(), std::string(line));
    return found == lines.end() ? -1 : static_cast<int>(found - lines.begin());
}

// The row right after a block's opening line.
std::string FirstRow(const std::vector<std::string>& lines, const char* opening)
{
    const int i = IndexOf(lines, opening);
    // A missing opening line and one that ends the list both give an empty text instead of reading
    // past the vector. For an empty table the result is the closing line, which is how the tests
    // recognise such a table.
    return i < 0 || i + 1 >= static_cast<int>(lines.size()) ? std::string() : lines[i + 1];
}

} // namespace

TEST_F(WholeLineSectionTest, WritesTheBlocksInTheirOrderBetweenMarkerAndTerminator)
{
    const std::vector<std::string> lines = SplitLines(Write(View()));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), kWholeLineSectionMarker);
    EXPECT_EQ(lines.back(), kSectionTerminator);
    EXPECT_EQ(lines[1], "[项目设置]");
    // The marker has index 0 and the opening line index 1, so the 85 settings take 2 to 86 and the
    // closing line lands on 87. A setting added to the writer or removed from it moves this index,
    // and the positions checked here have to move with it.
    EXPECT_EQ(lines[87], "[项目设置结束]") << "85 setting lines";

    const char* const order[] = {
        "左标准板块数据", "右标准板块数据", "断链数据", "交点数据", "纵断面地面线数据",
        "纵断面设计数据", "路幅宽度数据", "左道路边线数据", "右道路边线数据", "路幅横坡数据",
        "桥梁隧道数据", "交叉口数据", "控制点数据", "加桩数据", "定桩查询数据", "定点查询数据",
        "板块宽度横坡查询数据", "直线求交1数据", "直线求交2数据", "极坐标放样数据",
        "四边形结构放样数据", "小桥涵主体数据", "八字墙数据", "小桥涵锥坡数据",
        "单桩号定桩放样数据", "连续定桩放样数据", "分组定桩放样数据", "结构物坐标数据",
        "定点放样数据", "轨道粗调数据", "交叉口放样数据", "锥坡放样数据", "锥坡超欠挖数据"};
    // Starts at the index of the last setting line, so the first table must open behind the
    // settings.
    int previous = 86;
    for (const char* name : order) {
        const std::string opening = std::string("[") + name + "]";
        const int at = IndexOf(lines, opening.c_str());
        // The strict comparison checks presence and order together. IndexOf gives -1 for a missing
        // block, which is below the starting value of 86, so a missing name fails here just as a
        // misplaced one does. The assertion stops the loop, because previous would be useless for
        // the names that follow.
        ASSERT_GT(at, previous) << name;
        previous = at;
    }
    EXPECT_EQ(IndexOf(lines, "[线元数据]"), -1) << "only the plan block of the plan data type";
    // Empty lists: each opening line is followed directly by its closing line.
    EXPECT_EQ(FirstRow(lines, "[断链数据]"), "[断链数据结束]");
    EXPECT_EQ(FirstRow(lines, "[锥坡超欠挖数据]"), "[锥坡超欠挖数据结束]");
}

TEST_F(WholeLineSectionTest, SettingLinesKeepTheirNumberForms)
{
    CPmZdView& v = View();
    // Large enough that a general number format would switch to an exponent. The settings use a
    // fixed form with six decimals, so the digits appear in full: -10000000000.000000.
    v.m_dBackCalcExtension = -1e10;
    v.m_nPlanDataType = 1;
    // Empties the header texts so that the expected line does not depend on their defaults. What
    // remains is the key and the bare separators, which shows that empty entries at the end are
    // still written and keep their places.
    for (int i = 0; i < CTableView::HeaderTextCount; ++i)
        v.SetHeaderText(i, "");
    const std::vector<std::string> lines = SplitLines(Write(v));
    // An empty setting keeps its line with key and colon. Leaving the line out would shift the
    // fixed positions that the order test relies on.
    EXPECT_EQ(lines[2], "工程名称:");
    EXPECT_NE(IndexOf(lines, "桩号间隔:20.000000"), -1);
    EXPECT_NE(IndexOf(lines, "反算允许延伸里程:-10000000000.000000"), -1);
    EXPECT_NE(IndexOf(lines, "签署栏:,,,,,,,,,,,"), -1);
    EXPECT_NE(IndexOf(lines, "纵断面图栏目:0,1,1,1,1,1,1,1"), -1);
    EXPECT_NE(IndexOf(lines, "图纸打印姓名:0"), -1);
    // Plan type 1 exchanges the intersection block for the line element block. Both are checked,
    // since writing the two together would be as wrong as writing neither.
    EXPECT_NE(IndexOf(lines, "[线元数据]"), -1);
    EXPECT_EQ(IndexOf(lines, "[交点数据]"), -1);
}

TEST_F(WholeLineSectionTest, HundredMetreLabelFlagIsSavedAfterThePrintedNames)
{
    View().m_bPlanLabelHundreds = 1;
    const std::string bytes = Write(View());
    const std::vector<std::string> lines = SplitLines(bytes);
    const int names = IndexOf(lines, "图纸打印姓名:0");
    // The search must succeed before its index is used: with -1 the next check would look at the
    // marker line and fail with a misleading text.
    ASSERT_NE(names, -1);
    EXPECT_EQ(lines[names + 1], "平面图形中桩号仅标注至百米桩:1");

    CPmZdView opened;
    ASSERT_EQ(ReadBytes(opened, bytes, CVazaDoc::CurrentFileVersion), TRUE);
    EXPECT_EQ(opened.m_bPlanLabelHundreds, 1);

    // Files written before the flag was kept have no line for it: it opens off.
    std::string older = bytes;
    const std::size_t at = older.find("平面图形中桩号仅标注至百米桩:1");
    // Removes the whole line including its line end. With the text at 100 and the line feed at 135
    // the count is 135 + 1 - 100 = 36, which takes in the carriage return too. A blank line left
    // behind would be a different file from one that has no such setting.
    older.erase(at, older.find('\n', at) + 1 - at);
    // Reads into the view that has just taken the value 1. The expected 0 therefore shows that
    // opening resets a setting whose line is absent, and does not leave it as the previous project
    // had it.
    ASSERT_EQ(ReadBytes(opened, older, CVazaDoc::CurrentFileVersion), TRUE);
    EXPECT_EQ(opened.m_bPlanLabelHundreds, 0);
}

TEST_F(WholeLineSectionTest, RowsWriteTextsAsTypedAndNumbersWithoutTrailingZeros)
{
    CPmZdView& v = View();
    v.m_BzhHdm.SetDefaultsForType(1);
    CPmZdView::CJd jd;
    jd.m_strName = "JD1";
    jd.m_strStation = "100";
    jd.m_strX = "1";
    jd.m_strY = "2";
    jd.m_strRadius = "300";
    v.m_arrJd.Add(jd);
    CPmZdView::CLkHpData width;  // entered with two left plates; the riro now has three
    width.m_strStation = "100";
    width.m_arrLeft.SetSize(2);
    width.m_arrLeft[0].m_strText = "3.5";
    // Five values against three plates on the right. The writer cuts the list to the plate count,
    // so the text in the fifth place must not reach the file, while the left list grows from two
    // values to three.
    width.m_arrRight.SetSize(5);
    width.m_arrRight[4].m_strText = "dropped";
    width.m_strTransition = "线性";
    v.m_arrLkData.Add(width);
    CDlBx edge;
    edge.m_strInput = "100,3.5,,,线性,";
    // A filled and an empty edge line in this order let the checks below tell the blank row from
    // the end of the block by its position.
    v.m_arrDlBxLeft.Add(edge);
    v.m_arrDlBxLeft.Add(CDlBx());
    CQhBzq wall;
    wall.m_dWallTopWidth = 0.5;
    wall.m_dWallBackSlope = 0.25;
    wall.m_dFrontApronWidth = 1.123456789;
    v.m_QhData.m_arrBzq.Add(wall);
    CPmZdView::CZhpFy cone;
    cone.m_bShow = 0;
    v.m_arrZhpFy.Add(cone);

    const std::vector<std::string> lines = SplitLines(Write(v));
    EXPECT_EQ(FirstRow(lines, "[左标准板块数据]"), "左行车道,车道,1,3.75,-0.02,0");
    // Nine fields in all: the unset ones leave nothing between their commas, also at the end of
    // the row. Dropping the last commas would make the row shorter than the fields a reader
    // expects.
    EXPECT_EQ(FirstRow(lines, "[交点数据]"), "JD1,100,1,2,,300,,,");
    // Bars part station, left values, right values and transition; commas part the plates within a
    // side. Three plates give two commas, hence 3.5,, on the left and a bare ,, on the right,
    // where the fifth value is gone.
    EXPECT_EQ(FirstRow(lines, "[路幅宽度数据]"), "100|3.5,,|,,|线性");
    // Saving changes the view as well as writing it. Code that keeps a reference into these lists
    // or remembers their size across a save has to expect three entries here.
    EXPECT_EQ(v.m_arrLkData[0].m_arrLeft.GetSize(), 3) << "the model keeps the resized lists";
    EXPECT_EQ(v.m_arrLkData[0].m_arrRight.GetSize(), 3);
    const int edges = IndexOf(lines, "[左道路边线数据]");
    EXPECT_EQ(lines[edges + 1], "100,3.5,,,线性,");
    EXPECT_EQ(lines[edges + 2], "") << "an empty edge line is an empty line";
    EXPECT_EQ(lines[edges + 3], "[左道路边线数据结束]");
    // The row has numbers where the texts before and after them are empty. Numbers use at most
    // nine significant digits and drop trailing zeros: 1.123456789 becomes 1.12345679, and an
    // unset number is written as 0, not as an empty field.
    EXPECT_EQ(FirstRow(lines, "[八字墙数据]"), ",,,,0.5,0.25,0,0,0,1.12345679,0,,,");
    EXPECT_EQ(FirstRow(lines, "[锥坡放样数据]"), ",,,,0,0,0,1") << "eight fields, no show flag";
}

TEST_F(WholeLineSectionTest, NoLeftPlatesGiveTwoBarsInARow)
{
    CPmZdView& v = View();
    v.m_BzhHdm.Reset();
    v.m_BzhHdm.m_arrRight.SetSize(2);
    // The plate list was resized by hand, so the offsets derived from the plates are brought up to
    // date before the view is written.
    v.m_BzhHdm.ComputeOffsets();
    CPmZdView::CLkHpData fall;
    fall.m_strStation = "0";
    fall.m_arrRight.SetSize(2);
    fall.m_arrRight[0].m_strText = "2";
    fall.m_arrRight[1].m_strText = "3";
    fall.m_strTransition = "线性";
    v.m_arrHpData.Add(fall);
    const std::vector<std::string> lines = SplitLines(Write(v));
    // A side without plates still has its place. Without the empty field between the first two
    // bars the right values 2,3 would move into the left column on reading. The second pair of
    // bars comes from another field left empty, in front of the transition.
    EXPECT_EQ(FirstRow(lines, "[路幅横坡数据]"), "0||2,3||线性");
}

// Saving and opening a project loses nothing: the file written from the opened project is the
// file that was opened, byte for byte, plain and enciphered alike.
TEST_F(WholeLineSectionTest, SavedProjectReadsBackAsItWas)
{
    for (const char* password : {"", "abc"}) {
        SCOPED_TRACE(password);
        // Each plan type writes just one of the two plan tables, so it takes both runs to carry
        // the intersections and the line elements through a file.
        for (int planType : {0, 1}) {
            CPmZdView original;
            FillEveryTable(original);
            original.m_nPlanDataType = planType;
            m_hdm.m_nEarthworkDecimals = 1;
            m_hdm.m_nAreaDecimals = 4;
            const std::string first = Write(original, password);
            // These two values live outside the view yet are saved with the section. They are
            // changed between writing and reading, so that finding 1 and 4 again afterwards proves
            // that they came from the file and were not simply left standing.
            m_hdm.m_nEarthworkDecimals = 2;
            m_hdm.m_nAreaDecimals = 3;

            CPmZdView opened;
            EXPECT_EQ(ReadBytes(opened, first, CVazaDoc::CurrentFileVersion, password), TRUE);
            const std::string second = Write(opened, password);
            EXPECT_EQ(second, first) << "plan type " << planType;

            CPmZdView again;
            EXPECT_EQ(ReadBytes(again, second, CVazaDoc::CurrentFileVersion, password), TRUE);
            // Compared with the first file and not with the second, so a small change in each
            // round of saving and opening cannot pass by adding up slowly.
            EXPECT_EQ(Write(again, password), first);

            EXPECT_EQ(opened.m_strProjectName, original.m_strProjectName);
            EXPECT_EQ(opened.m_strDesigner, "张三:设计");
            EXPECT_EQ(opened.GetHeaderText(4), original.GetHeaderText(4));
            EXPECT_EQ(opened.m_BzhHdm.m_nRiroType, 4);
            EXPECT_EQ(opened.m_BzhHdm.m_nLeftCount, 4);
            EXPECT_EQ(opened.m_BzhHdm.m_arrLeft[1].m_bShown, 0);
            EXPECT_DOUBLE_EQ(opened.m_BzhHdm.m_arrRight[3].m_dOffset, 21.0);
            EXPECT_EQ(opened.m_arrLkData[1].m_strTransition, T("", 1));
            // The second row stored FormatInt(3 + 1) in its fourth right plate. Finding 4 in the
            // same place shows that the three empty values before it were counted and not skipped.
            EXPECT_EQ(opened.m_arrLkData[1].m_arrRight[3].m_strText, "4");
            EXPECT_EQ(opened.m_arrDlBxRight.GetSize(), 2);
            EXPECT_EQ(opened.m_arrZhpFy[1].m_strCenterStation, "K4+000");
            EXPECT_EQ(opened.m_arrZhpFy[1].m_strPosition, "正向左侧");
            EXPECT_EQ(opened.m_arrZhpChqw[0].m_strASlope, "1.5");
            EXPECT_EQ(opened.m_arrZhpChqw[0].m_strBAngle, "90");
            // The expected value is the rounded one. Comparing with the number that was filled in,
            // 1.123456789, would fail, because the file keeps nine significant digits.
            EXPECT_EQ(opened.m_QhData.m_arrBzq[0].m_dRearWallHeight, 1.12345679);
            EXPECT_EQ(opened.m_arrJzbFy[0].m_bShowSideStakes, 0);
            EXPECT_DOUBLE_EQ(g_dSpiralLimit, 0.00005);
            EXPECT_EQ(m_hdm.m_nEarthworkDecimals, 1);
            EXPECT_EQ(m_hdm.m_nAreaDecimals, 4);
            if (password[0] != '\0') {
                EXPECT_EQ(first.find("全线测设"), std::string::npos) << "every line enciphered";
            }
        }
    }
    // The writer announces the texts it had to alter. The filled tables contain colons,
    // semicolons, bars inside comma rows and trail bytes that look like separators, and none of
    // these may cause a message.
    EXPECT_TRUE(Responder().Messages().empty()) << "no text needed changing";
}

// Large enough for the table to be taken in huge pages and backed while the rows are read.
TEST_F(WholeLineSectionTest, LargeGroundLineReadsBackRowForRow)
{
    constexpr int kRows = 100000;
    CPmZdView original;
    for (int i = 0; i < kRows; ++i) {
        CPmZdView::CZdmDmx row;
        // The station follows from the row number, 100000, 100005, 100010 and so on, so a row lost
        // or read twice shifts the stations behind it and is found at once.
        row.m_strStation = FormatInt(100000 + 5 * i);
        // Each seventh elevation, from row 0 on, is empty, and the others run from 1200 to 1249;
        // row 8 holds 1208. The changing field lengths put the line ends at varying distances, and
        // the empty fields must not take the value of a neighbouring row.
        row.m_strElevation = i % 7 == 0 ? CString("") : FormatInt(1200 + i % 50);
        original.m_arrZdmDmx.Add(row);
    }
    const std::string bytes = Write(original);

    CPmZdView opened;
    ASSERT_EQ(ReadBytes(opened, bytes, CVazaDoc::CurrentFileVersion), TRUE);
    // The size has to be right before the loop may index the opened table. The assertions in the
    // loop stop at the first differing row and print its number, which avoids a flood of up to
    // 100000 failures after one slip.
    ASSERT_EQ(opened.m_arrZdmDmx.GetSize(), kRows);
    for (int i = 0; i < kRows; ++i) {
        ASSERT_EQ(opened.m_arrZdmDmx[i].m_strStation, original.m_arrZdmDmx[i].m_strStation) << i;
        ASSERT_EQ(opened.m_arrZdmDmx[i].m_strElevation, original.m_arrZdmDmx[i].m_strElevation) << i;
    }
    EXPECT_EQ(Write(opened), bytes);
}

TEST_F(WholeLineSectionTest, EdgeLinesFollowThePlatesWhenTheyGiveTheWidths)
{
    CPmZdView original;
    original.m_BzhHdm.SetDefaultsForType(2);
    original.m_BzhHdm.m_nWidthType = 1;
    original.m_BzhHdm.CheckPlates();
    for (const char* text : {"0,3.75,,,线性,", "0,7.5,,,线性,|500,8,,,线性,"}) {
        CDlBx edge;
        edge.m_strInput = text;
        original.m_arrDlBxLeft.Add(edge);
    }
    // Type 2 has two plates a side, but the right side is given a single edge line. Opening has to
    // bring the list up to one line per plate, and the line that was added is empty.
    original.m_arrDlBxRight.Add(original.m_arrDlBxLeft[1]);
    const std::string first = Write(original);

    CPmZdView opened;
    EXPECT_EQ(ReadBytes(opened, first, CVazaDoc::CurrentFileVersion), TRUE);
    ASSERT_EQ(opened.m_arrDlBxLeft.GetSize(), 2);
    ASSERT_EQ(opened.m_arrDlBxRight.GetSize(), 2) << "one edge line per plate";
    EXPECT_EQ(opened.m_arrDlBxLeft[1].m_strInput, "0,7.5,,,线性,|500,8,,,线性,");
    EXPECT_EQ(opened.m_arrDlBxRight[1].m_strInput, "");
    const std::string second = Write(opened);
    CPmZdView reopened;
    EXPECT_EQ(ReadBytes(reopened, second, CVazaDoc::CurrentFileVersion), TRUE);
    // The reference is the second file. Reading the first one extended the right list from one
    // line to two, so the first is no measure of stability; from the extended state on, saving and
    // opening must change nothing.
    EXPECT_EQ(Write(reopened), second);
}

TEST_F(WholeLineSectionTest, SectionOfOnlyTheTerminatorGivesTheDefaults)
{
    // Leaves the remains of an earlier project in the view, so that the test shows opening clears
    // them even when the section brings no block at all.
    View().m_strProjectName = "旧项目";
    View().m_arrJd.Add(CPmZdView::CJd());
    EXPECT_EQ(ReadSection("----------------------------\n"), TRUE);

    CPmZdView fresh;
    // Opening such a section leaves no plates on either side, so the view used for comparison has
    // its plates emptied too. Comparing the written form then covers the settings and tables in
    // one step, without naming each of them.
    fresh.m_BzhHdm.Reset();
    EXPECT_EQ(Write(View()), Write(fresh));
    EXPECT_TRUE(View().m_arrJd.IsEmpty());
    EXPECT_TRUE(View().m_BzhHdm.m_arrLeft.IsEmpty());
    EXPECT_TRUE(View().m_BzhHdm.m_arrRight.IsEmpty());
    EXPECT_EQ(View().m_BzhHdm.m_nRiroType, 0);
    EXPECT_EQ(View().m_strStationPrefix, "A");
}

TEST_F(WholeLineSectionTest, HeaderTextPresetsNameTheProjectAndToday)
{
    View().m_strProjectName = "一号路";
    View().m_strContractor = "一公司";
    CStringArray presets;
    BuildHeaderTextPresets(View(), presets);
    ASSERT_EQ(presets.GetSize(), 18);
    EXPECT_EQ(presets[0], "工程名称：一号路");
    // One contractor name fills two presets, the surveying unit and the construction unit, so a
    // change to that field has to show in both entries.
    EXPECT_EQ(presets[4], "测量单位：一公司");
    EXPECT_EQ(presets[5], "施工单位：一公司");
    EXPECT_EQ(presets[16], "日期：");
    char today[32];
    const std::time_t now = std::time(nullptr);
    // Year, month and day with leading zeros and points, as in 2024.01.02, taken from local time.
    // The preset just before this one carries the bare label with no date behind it.
    std::strftime(today, sizeof today, "%Y.%m.%d", std::localtime(&now));
    EXPECT_EQ(presets[17], CString("日期：") + today);
}

// A block whose closing line is missing must not swallow the lines after it, and the read must
// not report success.
TEST_F(WholeLineSectionTest, CutOffBlockKeepsItsRowsReportsFailureAndLeavesTheNextSection)
{
    // The intersection block opens and has two rows but no closing line; the marker of the bridge
    // section follows directly. That marker is the only sign that the block is over, so it has to
    // end the block without being used up.
    const char* const lines[] = {kWholeLineSectionMarker, "[项目设置]", "工程名称:一号路",
                                 "[项目设置结束]", "[交点数据]", "JD0,0,0,0,,,,,",
                                 "JD1,,100,0,,300,,,", "--------桥梁--------", "[桥梁数据]",
                                 kSectionTerminator};
    for (const char* password : {"", "abc"}) {
        for (const char* lineEnd : {"\n", "\r\n"}) {
            SCOPED_TRACE(std::string(password) + (lineEnd[0] == '\r' ? " CR LF" : " LF"));
            std::string bytes;
            for (const char* line : lines)
                bytes += CCryptFile::Encipher(line, CCryptFile::MakeKey(password)).str() + lineEnd;
            CPmZdView view;
            CString next;
            EXPECT_EQ(ReadBytes(view, bytes, CVazaDoc::CurrentFileVersion, password, &next), FALSE);
            EXPECT_EQ(view.m_strProjectName, "一号路");
            // The rows read before the break are kept although the read as a whole reports
            // failure. Stopping at the wrong count here protects the index used in the next check.
            ASSERT_EQ(view.m_arrJd.GetSize(), 2);
            EXPECT_EQ(view.m_arrJd[1].m_strRadius, "300");
            EXPECT_EQ(next, "--------桥梁--------") << "the document still finds the next section";
        }
    }
}

// A file cut off inside a row must not give a row from what is left of it: "816332.62" cut from
// "816332.625" is another coordinate, and the cut row would become the end of the line. The
// damage names the row; a file cut exactly at a line end keeps every whole row.
TEST_F(WholeLineSectionTest, AFileCutInsideARowKeepsNoHalfRow)
{
    const std::string head = std::string(kWholeLineSectionMarker) + "\r\n[交点数据]\r\n"
                             "QD,0,972000,816000,,,,,\r\nJD1,,972300.5,816100,60,800,60,,\r\n";
    // The cut value still looks like a sound coordinate, so neither the number format nor the
    // count of commas is a reliable sign of the damage. What gives it away is that no line end
    // follows.
    const std::string cutRow = "JD2,,972675.581,816332.62";
    struct Case {
        std::string bytes;
        int rows;
        int cutRows;
        const char* cutRow;
        const char* what;
    };
    // A lone carriage return already counts as the end of a line, so the second case keeps its
    // third row. The cut closing line in the last case has no line end either and is treated as a
    // cut row; three rows precede it, which is why it is named as the fourth.
    const Case cases[] = {
        {head + cutRow, 2, 1, "交点数据第3行", "cut inside a row"},
        {head + cutRow + "5,,,,,\r", 3, 0, "", "cut between the CR and the LF of a line end"},
        {head + cutRow + "5,,,,,\r\n", 3, 0, "", "cut at a line end"},
        {head + cutRow + "5,,,,,\r\n[交点数据结", 3, 1, "交点数据第4行", "cut inside the closing line"},
    };
    for (const char* password : {"", "abc"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (*password ? " enciphered" : ""));
            std::string bytes = c.bytes;
            if (*password) {
                // The same file as its key writes it, cut after the same characters.
                bytes.clear();
                const CString key = CCryptFile::MakeKey(password);
                std::string rest = c.bytes;
                // Takes one line at a time off the front and enciphers it without its line end.
                // The end - 1 leaves out the carriage return, which relies on each complete line
                // of these cases ending with CR LF.
                for (size_t end; (end = rest.find('\n')) != std::string::npos; rest.erase(0, end + 1))
                    bytes += CCryptFile::Encipher(rest.substr(0, end - 1).c_str(), key).str() + "\r\n";
                // The carriage return belongs to the line end and not to the text, so it is taken
                // off before enciphering and put back plain. Enciphered with the text it could no
                // longer be recognised as the end of the line.
                const bool carriageReturn = !rest.empty() && rest.back() == '\r';
                if (carriageReturn)
                    rest.pop_back();
                // A file cut exactly at a line end has nothing left here, and no further line may
                // be added, or the case would no longer be the one described.
                if (!rest.empty())
                    bytes += CCryptFile::Encipher(rest.c_str(), key).str() + (carriageReturn ? "\r" : "");
            }
            CPmZdView view;
            CSectionReadStatus status;
            EXPECT_EQ(ReadBytes(view, bytes, CVazaDoc::CurrentFileVersion, password, nullptr, &status), FALSE);
            ASSERT_EQ(view.m_arrJd.GetSize(), c.rows);
            // The last kept row must hold either the full 816332.625 or the value of the row
            // before it, 816100. The shortened 816332.62 may not appear in any case.
            EXPECT_EQ(view.m_arrJd[c.rows - 1].m_strY, c.rows == 3 ? CString("816332.625") : CString("816100"));
            EXPECT_EQ(status.m_nCutRows, c.cutRows);
            EXPECT_EQ(status.m_strCutRow, CString(c.cutRow));
            // A cut row has its own counter and is not reported a second time among the lines that
            // found no place. None of the cases contains the terminator, so the section does not
            // count as ended even where its rows are whole.
            EXPECT_EQ(status.m_nUnplacedLines, 0);
            EXPECT_FALSE(status.m_bEnded);
        }
    }
}

// Two blocks lack their closing line: the settings, ended by the opening of the next block, and
// the control points, ended by the terminator. The closed block between them must be read as
// usual, yet the result stays FALSE.
TEST_F(WholeLineSectionTest, SettingsBlockWithoutItsClosingLineLeavesTheBlocksBehindIt)
{
    EXPECT_EQ(ReadSection("[项目设置]\n桩号间隔:10\n"
                          "[加桩数据]\n100,涵洞\n[加桩数据结束]\n"
                          "[控制点数据]\nP1,1,2,3,,\n----------------------------\n"),
              FALSE);
    EXPECT_DOUBLE_EQ(View().m_dStationInterval, 10.0);
    ASSERT_EQ(View().m_arrJzh.GetSize(), 1);
    EXPECT_EQ(View().m_arrJzh[0].m_strName, "涵洞");
    ASSERT_EQ(View().m_arrKzd.GetSize(), 1) << "a block cut short by the terminator keeps its rows";
}

TEST_F(WholeLineSectionTest, SectionsThatEndBadlyReportFailure)
{
    struct Case {
        const char* body;
        int result;
        const char* why;
    };
    const Case cases[] = {
        {"[加桩数据]\n1,a\n[加桩数据结束]\n----------------------------\n", TRUE, "complete"},
        {"[加桩数据]\n1,a\n[加桩数据结束]\n", FALSE, "no terminator"},
        {"[加桩数据]\n1,a\n", FALSE, "file ends inside a block"},
        {"", FALSE, "nothing after the marker"},
        {"[加桩数据]\n1,a\n[交点数据]\nJD1\n[交点数据结束]\n----------------------------\n", FALSE,
         "a block opened inside another"},
        {"[未知数据]\n1,a\n----------------------------\n", FALSE,
         "lines no block takes are skipped and reported"},
    };
    for (const Case& c : cases) {
        // The cases share one view, so its state is put back before each of them and a row from
        // the case before cannot count for the next.
        View().SetDefaultSettings();
        EXPECT_EQ(ReadSection(c.body), c.result) << c.why;
        // The expected count is derived from the case itself: one row if the body opens the block
        // of extra stations, otherwise none. A failed read therefore does not discard rows, and
        // the unknown block does not place its row 1,a in this table.
        EXPECT_EQ(View().m_arrJzh.GetSize(), CString(c.body).Find("[加桩数据]") >= 0 ? 1 : 0)
            << c.why;
    }
}

TEST_F(WholeLineSectionTest, EncipheredLineTheCipherRefusesIsSkippedAndReported)
{
    CPmZdView original;
    CPmZdView::CJzh extra;
    extra.m_strStation = "100";
    extra.m_strName = "桥";
    original.m_arrJzh.Add(extra);
    original.m_arrJzh.Add(extra);
    std::string bytes = Write(original, "abc");
    // Damage the first extra-station row: an odd number of characters cannot be deciphered.
    const std::vector<std::string> lines = SplitLines(bytes);
    // Lines are enciphered one by one, and the same text with the same key gives the same bytes.
    // That makes it possible to find the opening line in the finished file by enciphering it once
    // more.
    const std::string opening = CCryptFile::Encipher("[加桩数据]", CCryptFile::MakeKey("abc")).str();
    const size_t at = bytes.find(opening + "\r\n");
    ASSERT_NE(at, std::string::npos);
    // The position skips the opening line and its two line-end bytes, so the extra character
    // becomes the first one of the first row. The second row, which has the same content, stays
    // intact and shows that only the damaged line is lost.
    bytes.insert(at + opening.size() + 2, 1, 'x');

    CPmZdView opened;
    CSectionReadStatus status;
    EXPECT_EQ(ReadBytes(opened, bytes, CVazaDoc::CurrentFileVersion, "abc", nullptr, &status),
              FALSE);
    EXPECT_EQ(status.m_nRefusedLines, 1);
    // The terminator was reached, so the section did end. The failure comes from the refused line
    // alone, which is why the status keeps the two facts apart.
    EXPECT_TRUE(status.m_bEnded);
    EXPECT_EQ(opened.m_arrJzh.GetSize(), 1) << "the sound row is kept";
    EXPECT_TRUE(opened.m_arrDlBxLeft.IsEmpty());
}

// What the reader could not take is counted, so the document can name the damage: random bytes
// must not become rows or settings.
TEST_F(WholeLineSectionTest, ReadStatusCountsWhatCouldNotBePlaced)
{
    // The letter q also ends the escape before it: it is no hexadecimal digit, so the second byte
    // stays 0x80 and the text has four bytes.
    const std::string randomBytes = "\x01\x80q\xfe";
    struct Case {
        std::string body;
        bool ended;
        int unplaced;
        int cut;
        int rows;
        const char* why;
    };
    // In the settings case three lines go unplaced for three reasons: an empty key, no colon, and
    // a known key whose value is no sound text. The last case has all counters at zero and still
    // is not whole, because the file stops before the terminator.
    const Case cases[] = {
        {"[加桩数据]\n1,a\n[加桩数据结束]\n----------------------------\n", true, 0, 0, 1, "whole"},
        {"[加桩数据]\n1,a\n" + randomBytes + ",b\n[加桩数据结束]\n----------------------------\n", true,
         1, 0, 1, "random bytes inside a table"},
        {"[项目设置]\n:无键\n无冒号\n工程名称:" + randomBytes + "\n[项目设置结束]\n"
         "----------------------------\n",
         true, 3, 0, 0, "settings lines without key, colon or sound text"},
        {randomBytes + "\n[加桩数据]\n1,a\n[加桩数据结束]\n----------------------------\n", true, 1, 0, 1,
         "random bytes between blocks"},
        {"[加桩数据]\n1,a\n[交点数据]\n[交点数据结束]\n----------------------------\n", true, 0, 1, 1,
         "a block cut short by the next"},
        {"[加桩数据]\n1,a\n", false, 0, 0, 1, "the file ends inside a block"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CSectionReadStatus status;
        const int result = ReadSection(CString(c.body), CVazaDoc::CurrentFileVersion, nullptr, &status);
        // Ties the return value to the status: the read may report success exactly when the status
        // calls the section whole, so a new kind of damage has to enter both.
        EXPECT_EQ(result, status.IsWhole() ? TRUE : FALSE);
        EXPECT_EQ(status.m_bEnded, c.ended);
        EXPECT_EQ(status.m_nUnplacedLines, c.unplaced);
        EXPECT_EQ(status.m_nCutBlocks, c.cut);
        EXPECT_EQ(status.m_nRefusedLines, 0);
        EXPECT_EQ(View().m_arrJzh.GetSize(), c.rows);
        // The settings case offers random bytes as the project name. The name has to stay empty,
        // which shows that the value is rejected as a whole and not shortened to its readable
        // part.
        EXPECT_EQ(View().m_strProjectName, "");
    }
}

// The ground-line block, read in place, ends as every block ends: at its closing line with the
// next block read after it, at another section's marker left for the document, at another
// block's opening, inside a cut row; a line no writer writes is counted, one the cipher refuses too.
TEST_F(WholeLineSectionTest, GroundLineBlockEndsAsEveryBlockEnds)
{
    const std::string randomBytes = "\x01\x80q\xfe";
    // Each case starts with the open block and one good row, so at least one row is expected and
    // the index of the last row is valid. What follows this text decides how the block ends.
    const std::string opening = "[纵断面地面线数据]\n100,1200\n";
    const std::string design = "[纵断面设计数据]\n100,1200,0\n[纵断面设计数据结束]\n----------------------------\n";
    struct Case {
        std::string body;
        int rows;
        int designRows;
        int unplaced;
        int cutBlocks;
        const char* cutRow;
        const char* next;
        const char* why;
    };
    // Only the cases that append the design text contain a design row, and it must be read whether
    // the ground block was closed or was cut short by that very opening line. The marker of
    // another section, in contrast, is handed back in next for the caller.
    const Case cases[] = {
        {opening + "110,1201.5\n[纵断面地面线数据结束]\n" + design, 2, 1, 0, 0, "", "", "closed"},
        {opening + "--------桥梁--------\n", 1, 0, 0, 1, "", "--------桥梁--------", "another section"},
        {opening + design, 1, 1, 0, 1, "", "", "another block"},
        {opening + "110,12", 1, 0, 0, 0, "纵断面地面线数据第2行", "", "cut inside a row"},
        {opening + "110,1201.5\r", 2, 0, 0, 0, "", "", "cut between CR and LF"},
        {opening + randomBytes + "\n110,1201.5\n[纵断面地面线数据结束]\n" + design, 2, 1, 1, 0, "", "",
         "random bytes"},
    };
    for (const char* password : {"", "abc"}) {
        const CString key = CCryptFile::MakeKey(password);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.why) + (*password ? " enciphered" : ""));
            // Every line with CR LF, enciphered with the key; the last as the case ends it.
            std::string bytes;
            std::string rest = std::string(kWholeLineSectionMarker) + "\n" + c.body;
            for (size_t end; (end = rest.find('\n')) != std::string::npos; rest.erase(0, end + 1))
                bytes += CCryptFile::Encipher(CString(rest.substr(0, end).c_str()), key).str() + "\r\n";
            const bool carriageReturn = !rest.empty() && rest.back() == '\r';
            if (carriageReturn)
                rest.pop_back();
            bytes += CCryptFile::Encipher(CString(rest.c_str()), key).str() + (carriageReturn ? "\r" : "");
            // A line the cipher refuses, where it is one.
            if (*password)
                bytes.insert(bytes.find("\r\n", bytes.find("\r\n") + 2) + 2, "x\r\n");

            CPmZdView view;
            CSectionReadStatus status;
            CString next;
            ReadBytes(view, bytes, CVazaDoc::CurrentFileVersion, password, &next, &status);
            ASSERT_EQ(view.m_arrZdmDmx.GetSize(), c.rows);
            // The last kept row identifies the result: with two rows it is 1201.5, with one it is
            // 1200. In the cut case a half-read 12 would appear here if the remainder had become a
            // row.
            EXPECT_EQ(view.m_arrZdmDmx[c.rows - 1].m_strElevation, c.rows == 2 ? "1201.5" : "1200");
            EXPECT_EQ(view.m_arrZdmShj.GetSize(), c.designRows);
            EXPECT_EQ(status.m_nUnplacedLines, c.unplaced);
            // In the runs with a password a line holding a single x was inserted behind the
            // opening line, before the first row. It has an odd number of characters and cannot be
            // deciphered, so exactly one refused line is expected, while the plain runs have none.
            EXPECT_EQ(status.m_nRefusedLines, *password ? 1 : 0);
            EXPECT_EQ(status.m_nCutBlocks, c.cutBlocks);
            // The row number counts rows and not lines of the file: in the enciphered run the
            // refused line stands before 100,1200, and the cut row is still named as the second.
            EXPECT_EQ(status.m_strCutRow, CString(c.cutRow));
            EXPECT_EQ(next, CString(c.next)) << "the document finds what follows";
        }
    }
}

// A typed separator would cut a text in two on reading; the writer stores its full-width twin
// instead, in the file and in the model, and names the rows it changed.
TEST_F(WholeLineSectionTest, SeparatorsTypedIntoTextsAreReplacedAndNamed)
{
    CPmZdView& v = View();
    v.m_BzhHdm.SetDefaultsForType(1);
    // A line end within a setting would start a new line in the file. The pair of carriage return
    // and line feed is replaced together by one blank, not by two.
    v.m_strProjectName = "一号路\r\n二期";
    v.SetHeaderText(3, "甲,乙");
    CPmZdView::CJd jd;
    jd.m_strName = "JD1,主线";
    jd.m_strRadius = "Y;400;30|H;0;60";  // "|" belongs to a comma row's text
    v.m_arrJd.Add(jd);
    v.m_arrJd.Add(jd);
    // The first of the two rows gets a name with just a blank at its end. Blanks are trimmed
    // without a report, so this row must not be named, while the second row with its comma must
    // be.
    v.m_arrJd[0].m_strName = "JD0 ";
    CPmZdView::CLkHpData width;
    width.m_strStation = "1|2";
    width.m_arrLeft.SetSize(3);
    v.m_arrLkData.Add(width);
    CPmZdView::CDzhChx query;
    // The remark ends as the closing line of its own block does, 定桩查询数据结束]. Left as typed it could
    // end the table early, so the bracket is exchanged for its full-width form. Two such rows show
    // that each row is examined and named separately.
    query.m_strRemark = "查询数据结束]";
    v.m_arrDzhChx.Add(query);
    v.m_arrDzhChx.Add(query);
    CDlBx edge;
    // An edge line stands in the file as a whole line, so this text would look like the opening of
    // another block and cut off the one it is in.
    edge.m_strInput = "[交点数据]";
    v.m_arrDlBxLeft.Add(edge);
    CPmZdView::CJzh extra;
    extra.m_strName = kTrailBytes;  // trail bytes '|' and 'K' are no separators
    v.m_arrJzh.Add(extra);

    const std::string first = Write(v);
    // All changes of one save are gathered into a single message; the checks below look for each
    // place in that one text.
    ASSERT_EQ(Responder().Messages().size(), 1u);
    const CString message = Responder().Messages()[0];
    for (const char* place : {"项目设置“工程名称”", "项目设置“签署栏”", "交点数据第2行",
                              "路幅宽度数据第1行", "定桩查询数据第1行", "定桩查询数据第2行",
                              "左道路边线数据第1行"})
        EXPECT_GE(message.Find(place), 0) << place;
    for (const char* place : {"交点数据第1行", "加桩数据"})
        EXPECT_LT(message.Find(place), 0) << place;

    // The model takes over the replaced texts, so what the user sees after saving agrees with the
    // file. The bars in the radius stay, since that row is separated by commas, whereas the bar in
    // the station of the width row is replaced.
    EXPECT_EQ(v.m_strProjectName, "一号路 二期");
    EXPECT_EQ(v.GetHeaderText(3), "甲，乙");
    EXPECT_EQ(v.m_arrJd[0].m_strName, "JD0");
    EXPECT_EQ(v.m_arrJd[1].m_strName, "JD1，主线");
    EXPECT_EQ(v.m_arrJd[1].m_strRadius, "Y;400;30|H;0;60");
    EXPECT_EQ(v.m_arrLkData[0].m_strStation, "1｜2");
    EXPECT_EQ(v.m_arrDzhChx[0].m_strRemark, "查询数据结束］");

    CPmZdView opened;
    EXPECT_EQ(ReadBytes(opened, first, CVazaDoc::CurrentFileVersion), TRUE);
    EXPECT_EQ(opened.m_arrJd.GetSize(), 2);
    EXPECT_EQ(opened.m_arrDzhChx.GetSize(), 2);
    EXPECT_EQ(opened.m_arrJzh[0].m_strName, kTrailBytes);
    EXPECT_EQ(opened.GetHeaderText(4), v.GetHeaderText(4)) << "texts behind the comma stay in place";
    // The recorded messages are cleared first, because the last check would otherwise see the one
    // from the first save. Texts that were already replaced must need no second change, so the
    // same file results and nothing is announced.
    Responder().ClearEvents();
    EXPECT_EQ(Write(opened), first);
    EXPECT_TRUE(Responder().Messages().empty());
}

TEST(WholeLineSectionText, SafeFormOfTextsWrittenIntoRows)
{
    struct Case {
        // The text is held as a std::string because one case contains a zero byte, at which a
        // plain C string would end.
        std::string text;
        int flags;
        const char* safe;
        bool reported;
        const char* why;
    };
    // The flags choose which characters count as separators, so the same text can be changed in
    // one row type and kept in another. Some literals are written in two pieces because B is a
    // hexadecimal digit and would otherwise join the escape before it. In the case cut short, ab,
    // 0x83, 6, 0x84 becomes ab?6?: the two stray bytes are replaced one by one and the 6 between
    // them stays.
    const Case cases[] = {
        {"a,b", SafeComma, "a，b", true, "comma row"},
        {"a|b", SafeComma, "a|b", false, "a bar belongs to a comma row's text"},
        {"a|b,c", SafeBar | SafeComma, "a｜b，c", true, "per-plate values of a bar row"},
        {" ab ", SafeComma, "ab", false, "the reader trims blanks anyway"},
        {" ab ", SafeKeepSpaces, " ab ", false, "setting values are read as they stand"},
        {"x\r\ny\nz", SafeKeepSpaces, "x y z", true, "line breaks"},
        {std::string("a\0b", 3), SafeComma, "a b", true, "a zero byte would end the line"},
        {"東億塊終", SafeComma | SafeBar, "東億塊終", false, "trail bytes '|' and 'K'"},
        {"ab\x81", SafeComma, "ab?", true, "a lead byte would swallow the next separator"},
        // GBK's euro sign and the four-byte forms of the characters GBK lacks are characters.
        {"A\x80" "B,桩\x83\x36\x84\x33", SafeComma, "A\x80" "B，桩\x83\x36\x84\x33", true, "€ and 한"},
        {"abcdefg\x94\x39\xfc\x36|", SafeBar, "abcdefg\x94\x39\xfc\x36｜", true, "an emoji ending a word"},
        {"ab\x83\x36\x84", SafeComma, "ab?6?", true, "a four-byte form cut short"},
        {"ab\xFF", SafeComma, "ab?", true, "0xFF starts no character"},
        {"a\x81\nb", SafeKeepSpaces, "a? b", true, "a lead byte before a line break"},
        {"查询数据结束]", SafeComma | SafeClosingMark, "查询数据结束］", true, "closing mark"},
        {"查询数据结束]", SafeComma, "查询数据结束]", false, "blocks with an exact closing line"},
        // Long texts are looked at eight bytes at a time before byte by byte.
        {"12345678,12345678", SafeComma, "12345678，12345678", true, "a comma in the second word"},
        {"12345678|12345678", SafeComma, "12345678|12345678", false, "a bar in a comma row"},
        {"abcdefgh\tij\x7f", SafeKeepSpaces, "abcdefgh\tij\x7f", false, "a tab and DEL are text"},
        {"abcdefghijklmno\nq", SafeKeepSpaces, "abcdefghijklmno q", true, "a line break late"},
        {"abcdefgh東億塊終|", SafeBar, "abcdefgh東億塊終｜", true, "characters after a word"},
        {"abcdefg\x81", SafeComma, "abcdefg?", true, "a lead byte ending a word"},
        // After a character, eight bytes at a time again.
        {"東abcdefghijklmnop,q", SafeComma, "東abcdefghijklmnop，q", true, "a comma words after a character"},
        {"東億abcdefghijklmnopq\x81", SafeComma, "東億abcdefghijklmnopq?", true, "a lead byte words after"},
        {"塊abcdefghijklmno\nq", SafeKeepSpaces, "塊abcdefghijklmno q", true, "a line break words after"},
    };
    for (const Case& c : cases) {
        CString text(c.text);
        // The text is changed in place and the return value says whether the user has to be told.
        // The two are independent: trimming " ab " to "ab" changes the text but returns false.
        EXPECT_EQ(MakeSectionTextSafe(text, c.flags), c.reported) << c.why;
        EXPECT_EQ(text, c.safe) << c.why;
    }
}

// A row joined by commas is safe exactly when each of its texts is: tested against the texts one
// by one.
TEST(WholeLineSectionText, JoinedRowIsSafeWhenEachTextIs)
{
    const std::vector<std::vector<std::string>> rows = {
        {"极坐标法", "1012.345", "", "abcdefghijklmnopq", "東億塊終"},
        {"1", "2", "3"},
        {""},
        {"", ""},
        {"a b", "c"},
        {"a ", "b"},
        {"a", " b"},
        {" a"},
        {"a", "b "},
        {"12345678", "1,2"},
        {"東億", "ab\x81"},
        {"\x81", "ab"},
        {"abcdefghij\nk", "l"},
        {"abcdefgh", "ij", std::string("k\0", 2)},
        {"查询数据结束]", "1"},
        {"東abcdefghijklmnop", "q\x80"},
        {"桩\x83\x36\x84\x33", "abcdef\x94\x39\xfc\x36"},
        {"ab\x83\x36\x84", "c"},
        {"ab\xFF", "c"},
        // Separators at the ends of eight-byte words, a blank beside them in the next word.
        {"abcdefg", " b"},
        {"abcdefg ", "b"},
        {"abcdefg", "b", "cdefghi", "jklmnop"},
        {"1", "2", "3", "4", "5", "6", "7", "8", "9"},
    };
    for (const auto& fields : rows) {
        std::string row;
        bool eachSafe = true;
        for (size_t i = 0; i < fields.size(); ++i) {
            // Joins the fields as the writer would, without a comma before the first. A stray lead
            // byte at the end of a field then stands directly before the comma, as with \x81 and
            // ab, which is where it could swallow the separator.
            row += (i > 0 ? "," : "") + fields[i];
            eachSafe = eachSafe && IsSectionTextSafe(CString(fields[i]), SafeComma);
        }
        // The number of fields is passed because the joined row alone cannot show a typed comma.
        // 12345678 and 1,2 join to a row with two commas, while two fields account for just one.
        EXPECT_EQ(IsSectionRowSafe(row, static_cast<int>(fields.size())), eachSafe) << row;
    }
    EXPECT_FALSE(IsSectionRowSafe("1,2,3", 2)) << "a comma more than the separators";
    EXPECT_FALSE(IsSectionRowSafe("1,2", 3)) << "fewer texts than the row holds";
}

// A row is split where its commas stand wherever they fall in its last eight bytes, and a stray
// byte there still makes it a row no writer wrote.
TEST(WholeLineSectionText, RowsSplitAtEveryPlaceOfTheirLastBytes)
{
    // Lengths from 1 to 20 cover rows shorter than one word of eight bytes, exactly one or two
    // words long, and with a remainder behind them. The tails add a further two bytes, once as a
    // two-byte character and once as a blank and a letter.
    for (size_t length = 1; length <= 20; ++length) {
        for (size_t at = 0; at < length; ++at) {
            for (const std::string& tail : {std::string(), std::string("\xD7\xAE"), std::string(" b")}) {
                std::string row(length, 'a');
                row[at] = ',';
                row += tail;
                SCOPED_TRACE(row);
                std::string_view fields[3];
                ASSERT_EQ(SplitWrittenRow(row, ',', fields, 3), 2);
                EXPECT_EQ(fields[0], row.substr(0, at));
                // Blanks at the start of a field are trimmed, which matters only when the comma
                // stands directly before the tail: aa, b gives b as its second field, while a,a b
                // keeps the blank inside a b.
                std::string second = row.substr(at + 1);
                if (!second.empty() && second.front() == ' ')
                    second.erase(0, 1);
                EXPECT_EQ(fields[1], second);
                // Puts the stray byte at the end of the run, or at its start if the comma is at
                // the end. With length 5 and the comma at 2 it goes to 4, with the comma at 4 it
                // goes to 0. For length 1 it replaces the comma itself, and the row must be
                // refused all the same.
                row[length - 1 == at ? 0 : length - 1] = '\x01';
                EXPECT_EQ(SplitWrittenRow(row, ',', fields, 3), -1);
            }
        }
    }
}

// A row's fields and the classes of their bytes, found in one walk that looks at its characters
// only past a byte outside printable ASCII, are those of splitting a line a writer can have
// written at every comma; any other line is refused.
TEST(WholeLineSectionText, ClassedRowSplitIsTheSplitAtEveryCommaOfAWrittenLine)
{
    // Mixes what a writer can produce with bytes it cannot: whole characters of two and four bytes
    // beside a lone lead byte, control bytes, and a lead byte with a comma where its second byte
    // should be. The comma is listed twice so that rows with several fields are frequent.
    const char* const pieces[] = {"1", "9", ".", ",", ",", " ", "a", "-", "\xB6\xAB", "\x81\x30\x81\x30",
                                  "\xB6", "\x01", "\t", "\xFF", "\x80", "\x7F", "\xD7,"};
    // The fixed seed gives the same lines on each run, so a failure can be repeated; the trace
    // prints the line that caused it.
    std::mt19937 random(222);
    for (int round = 0; round < 6000; ++round) {
        std::string s;
        // Now and then a long line, so that fields cross and exceed blocks of 64 bytes.
        for (int n = static_cast<int>(random() % (round % 4 == 0 ? 60 : 12)); n > 0; --n)
            s += random() % 4 == 0 ? pieces[random() % std::size(pieces)] : std::string(random() % 3 + 1, '7');
        SCOPED_TRACE(s);
        std::string_view fields[8];
        CByteClasses classes[8];
        // At most eight fields are stored, but the result counts all of them. A row with more
        // fields returns the full number, which is why the comparison of contents further down
        // stops at eight.
        const int count = SplitWrittenRow(s, ',', fields, 8, classes);
        if (!IsWrittenSectionText(CString(s))) {
            EXPECT_EQ(count, -1);
            continue;
        }
        std::vector<std::string> expected;
        // The condition from <= s.size() lets the loop run once more after a comma at the end:
        // "7," gives the fields 7 and an empty one. An empty line is excluded separately, since it
        // has no fields at all and not a single empty one.
        for (size_t from = 0, to = 0; from <= s.size() && !s.empty(); from = to + 1) {
            to = std::min(s.find(',', from), s.size());
            expected.push_back(s.substr(from, to - from));
        }
        ASSERT_EQ(count, static_cast<int>(expected.size()));
        for (int i = 0; i < std::min(count, 8); ++i) {
            std::string trimmed = expected[i];
            // Only blanks are trimmed, so a tab stays part of the field. A field of nothing but
            // blanks has no first other character, and its whole length is erased then.
            trimmed.erase(0, trimmed.find_first_not_of(' ') == std::string::npos ? trimmed.size()
                                                                                   : trimmed.find_first_not_of(' '));
            trimmed.erase(trimmed.find_last_not_of(' ') + 1);
            EXPECT_EQ(fields[i], trimmed);
            // The classes hold one bit per byte in 64-bit words, so longer fields are not compared
            // bit by bit. The length is taken before trimming, which also leaves out a field that
            // only its blanks bring to 64 bytes.
            if (expected[i].size() >= 64)
                continue;
            for (size_t b = 0; b < trimmed.size(); ++b) {
                // Bit b describes byte b of the trimmed field, not of the line. For 7.5 the digits
                // are bits 0 and 2, giving 5, and the point is bit 1, giving 2.
                EXPECT_EQ(classes[i].digits >> b & 1, uint64_t{trimmed[b] >= '0' && trimmed[b] <= '9'});
                EXPECT_EQ(classes[i].points >> b & 1, uint64_t{trimmed[b] == '.'});
            }
        }
    }
}

namespace {

// Blocks the sample project leaves empty: a number their grid column takes, in letters, is named
// by its block and row, and the row is kept as it stood.
TEST_F(WholeLineSectionTest, KeptNumbersOfTheBlocksTheSampleLeavesEmptyAreJudgedAsTyped)
{
    // Each row holds one number spoiled by a letter, such as 3OO with the letter O or 2.l with the
    // letter l. The function beside it fetches the field where that text must still be found; the
    // last one captures this because the pier data goes to the bridge object and not into the
    // view.
    const struct {
        const char* block;
        const char* row;
        std::function<CString(CPmZdView&)> kept;
    } cases[] = {
        {"左道路边线数据", "100,3.5,,,线性,|200,4,,,圆左转,3OO",
         [](CPmZdView& v) { return v.m_arrDlBxLeft[0].m_strInput; }},
        {"右道路边线数据", "100,3.5,,,线性,|200,4x,,,线性,",
         [](CPmZdView& v) { return v.m_arrDlBxRight[0].m_strInput; }},
        {"八字墙数据", "450,左前,15,3.S,0,0.4,4,1.5,1.2,0.3,0.3,0.5,,全部",
         [](CPmZdView& v) { return v.m_QhData.m_arrBzq[0].m_strWingWallLength; }},
        {"小桥涵锥坡数据", "450,左前,2.l,3,4,1",
         [](CPmZdView& v) { return v.m_QhData.m_arrZhp[0].m_strConeHeight; }},
        {"小桥涵主体数据", "450,90 00 00,,2,,12,l2,,斜交斜做,,,箱涵,全部",
         [](CPmZdView& v) { return v.m_QhData.m_arrBody[0].m_strRightLength; }},
        {"四边形结构放样数据", "100,90,,5,5,3.x,3,,斜做斜宽,,,全部",
         [](CPmZdView& v) { return v.m_arrSbxJgw[0].m_strLeft; }},
        {"单桩号定桩放样数据", "100,90,-3,0.5x,,,,,",
         [](CPmZdView& v) { return v.m_arrDzhFyD[0].m_strHeightDiff; }},
        {"结构物坐标数据", "100,90;5|9O;5,房屋,1",
         [](CPmZdView& v) { return v.m_arrJgwZb[0].m_strAnglesDistances; }},
        {"锥坡超欠挖数据", "Z1,3386500,4865OO,150,45,90,1.5,1.5,垂直A轴,",
         [](CPmZdView& v) { return v.m_arrZhpChqw[0].m_strApexY; }},
        // An old file's pier whose structure holds its component's data: judged by its size fields.
        {"桥梁数据", "0#台,K1+200,,桩基;圆形|1;0;0;1.S,100",
         [this](CPmZdView&) { return m_bridge.m_aQl[0].m_aDt[0].m_strJg; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.block);
        CSectionReadStatus status;
        const CString block = c.block;
        // The block is properly closed and the section terminated, so nothing but the unreadable
        // number can make the read return FALSE.
        EXPECT_EQ(ReadSection("[" + block + "]\n" + c.row + "\n[" + block + "结束]\n" + kSectionTerminator + "\n",
                              CVazaDoc::CurrentFileVersion, nullptr, &status),
                  FALSE);
        // Exactly one number is reported even where the field packs several values, as in
        // 90;5|9O;5. The good values beside the bad one must not be counted, and the place is
        // given as block name and row.
        EXPECT_EQ(status.m_nUnreadNumbers, 1);
        EXPECT_EQ(status.m_strUnreadNumber, block + "第1行");
        const CString kept = c.kept(View());
        // Checked before the search, because finding an empty text in the row would say nothing
        // about whether the typed value was kept.
        EXPECT_FALSE(kept.IsEmpty());
        EXPECT_GE(CString(c.row).Find(kept), 0) << "kept as it stood";
    }
}

} // namespace
