// The riro width table and the crossfall table: their checks with the row messages, the row
// indexes the lookups rely on, and the carriageway and rail lookups at a station.

#include "cross_section_fixture.h"

#include <cmath>

namespace {

// Gives each test a straight plan and a profile rising from 100 to 120 over 2000 m, a steady 1 %,
// because the width check refuses to run without a plan and the crossfall check without grade
// points. Tests of those refusals take the data away again.
class WidthCrossfallCheckTest : public CrossSectionTest {
protected:
    void SetUp() override
    {
        // The base goes first, as the plan and the grade points are put into the model it
        // prepares.
        CrossSectionTest::SetUp();
        StraightPlan();
        Profile({"0,100", "2000,120"});
    }
};

// An empty table returns success and reports nothing, yet leaves m_bWidthsDone at 0. The return
// value tells whether the input is faulty, the flag whether there are checked rows to use.
TEST_F(WidthCrossfallCheckTest, EmptyWidthTableIsSoundButNotDone)
{
    EXPECT_EQ(View().CheckWidthData(), 1);
    EXPECT_EQ(View().m_bWidthsDone, 0);
    EXPECT_EQ(Reported(), CString());
}

TEST_F(WidthCrossfallCheckTest, WidthRowFaultsUnderTheRowHeading)
{
    struct Case {
        const char* why;
        std::initializer_list<CPmZdView::CLkHpData> rows;
        const char* message;
    };
    // Row numbers in the messages count from one, so a fault in the second row is reported at
    // point 2. Each faulty cell gets a line of its own: in the last case "-0.5" and "1.5m" are
    // both listed, and the valid "1" between them is not.
    const Case cases[] = {
        {"an empty station text",
         {Row("", "", {}, {})},
         "路宽变化数据第1变化点处发现错误：\r\n  桩号必须输入；\r\n"},
        {"the same station twice",
         {Row("100", "", {}, {}), Row("100", "", {}, {})},
         "路宽变化数据第2变化点处发现错误：\r\n"
         "  该桩所对应的里程不应与上一桩号相同，如果是宽度突变，请将桩号做微量变化；"
         "如果是分幅或分板块导入的数据，可以点“辅助”，再选择合并分幅数据。\r\n"},
        {"a station before the one above",
         {Row("100", "", {}, {}), Row("90", "", {}, {})},
         "路宽变化数据第2变化点处发现错误：\r\n"
         "  该桩所对应的里程应大于上一桩号所对应的里程，如果只是里程混乱，可以点排序功能；"
         "如果是分幅或分板块导入的数据，可以点“辅助”，再选择合并分幅数据。\r\n"},
        {"a parabola without its power",
         {Row("100", "抛物线", {}, {})},
         "路宽变化数据第1变化点处发现错误：\r\n  不支持的过渡方式；\r\n"},
        {"each width that typing cannot give is refused, a negative one too",
         {Row("100", "", {"-0.5", "1"}, {"1.5m"})},
         "路宽变化数据第1变化点处发现错误：\r\n  “-0.5”不是有效的数值；\r\n  “1.5m”不是有效的数值；\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The table starts empty for each case; rows left from the case before would shift the
        // numbers in the messages.
        View().m_arrLkData.RemoveAll();
        for (const CPmZdView::CLkHpData& row : c.rows)
            AddWidthRow(row);
        EXPECT_EQ(View().CheckWidthData(), 0);
        EXPECT_EQ(View().m_bWidthsDone, 0);
        EXPECT_EQ(Reported(), CString(c.message));
    }
}

TEST_F(WidthCrossfallCheckTest, StationsInTheGapOfAShortChainDoNotExist)
{
    // The stationing jumps from 1500 to 1520, so 1510 does not occur on the line. Station 100 is
    // found, which is why the width message names the second row.
    AddChainBreak("1500", "1520");
    AddWidthRow(Row("100", "", {}, {}));
    AddWidthRow(Row("1510", "", {}, {}));
    EXPECT_EQ(View().CheckWidthData(), 0);
    EXPECT_EQ(Reported(),
              CString("路宽变化数据第2变化点处发现错误：\r\n  该桩号不存在，请与断链数据校核；\r\n"));
    AddCrossfallRow(Row("1510", "", {}, {}));
    // The faulty width row is removed first, so the text read next can only stem from the
    // crossfall table.
    View().m_arrLkData.RemoveAll();
    EXPECT_EQ(View().CheckCrossfallChanges(), 0);
    EXPECT_EQ(Reported(),
              CString("横坡变化数据第1变化点处发现错误：\n  该桩号不存在，请与断链数据校核；\n"));
}

// After a successful check each row has its transition type and, for each plate, links to the rows
// that hold typed values. The lookups walk these links when rows in between were left blank.
TEST_F(WidthCrossfallCheckTest, WidthRowsGetTheirTransitionsAndRowIndexes)
{
    AddWidthRow(Row("100", "", {"3.5", "0"}, {}));
    AddWidthRow(Row("200", "四次抛物线", {}, {}));
    AddWidthRow(Row("300", "", {}, {}));
    AddWidthRow(Row("400", "三次抛物线", {"4.0"}, {"2"}));
    AddWidthRow(Row("500", "线性", {}, {}));
    ASSERT_EQ(View().CheckWidthData(), 1);
    EXPECT_EQ(View().m_bWidthsDone, 1);
    EXPECT_EQ(Reported(), CString());

    const CArray<CPmZdView::CLkHpData>& rows = View().m_arrLkData;
    // The linear law is 0, the cubic 1 and the quartic 2. A blank cell repeats the law of the row
    // above, so the row at 300 becomes 2 like the one at 200; a blank first row is linear.
    const int types[] = {0, 2, 2, 1, 0};
    for (int r = 0; r < 5; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(rows[r].m_dStation, kOrigin + 100.0 * (r + 1));
        EXPECT_EQ(rows[r].m_nTransitionType, types[r]);
        // One entry per standard plate, whatever the row was typed with.
        EXPECT_EQ(rows[r].m_arrLeft.GetSize(), 3);
        EXPECT_EQ(rows[r].m_arrRight.GetSize(), 3);
        const CPmZdView::CLkHpData::CBk& lane = rows[r].m_arrLeft[0];
        // The left lane is typed in rows 0 and 3. The next row lies strictly after the current one
        // and is -1 when there is none, while the previous row may be the row itself: row 0 has
        // links 0 and 3, row 3 has 3 and -1.
        EXPECT_EQ(lane.m_nNextRow, r < 3 ? 3 : -1);
        EXPECT_EQ(lane.m_nPrevRow, r < 3 ? 0 : 3);
        // A zero width is a value; an untyped first row takes the standard plate.
        EXPECT_EQ(rows[r].m_arrLeft[1].m_nPrevRow, 0);
        EXPECT_EQ(rows[r].m_arrLeft[1].m_nNextRow, -1);
    }
    EXPECT_EQ(rows[0].m_arrLeft[0].m_dValue, 3.5);
    EXPECT_EQ(rows[3].m_arrLeft[0].m_dValue, 4.0);
    EXPECT_EQ(rows[0].m_arrLeft[1].m_dValue, 0.0);
    // Plate 2 is typed nowhere and takes the standard 0.75 in the first row. The right lane
    // likewise starts at the standard 3.75 and reaches the typed 2 in row 3.
    EXPECT_EQ(rows[0].m_arrLeft[2].m_dValue, 0.75);
    EXPECT_EQ(rows[0].m_arrRight[0].m_dValue, 3.75);
    EXPECT_EQ(rows[3].m_arrRight[0].m_dValue, 2.0);
}

TEST_F(WidthCrossfallCheckTest, WidthTableNeedsAPlan)
{
    View().m_arrPmElement.RemoveAll();
    // The done flag alone must not satisfy the check: without plan elements the table is refused,
    // with a message that has no row heading.
    View().m_bPlanDone = 1;
    AddWidthRow(Row("100", "", {}, {}));
    EXPECT_EQ(View().CheckWidthData(), 0);
    EXPECT_EQ(Reported(), CString("在输入路宽数据前请先计算平面数据!"));
}

// With edge lines in use the widths come from one line per plate and side, and the table is not
// read. The row with an empty station would make the table check fail, so the success below proves
// that it was skipped.
TEST_F(WidthCrossfallCheckTest, EdgeLinesReplaceTheWidthTable)
{
    SetPlates(1, 1);
    AddWidthRow(Row("", "", {}, {}));  // ignored in this mode
    CPmZdView& v = View();
    v.m_arrDlBxLeft.SetSize(3);
    v.m_arrDlBxRight.SetSize(3);
    for (int i = 0; i < 3; ++i) {
        // The second argument is the side, 1 for left and 0 for right. The call also gives the
        // line its plate name, which the message further down uses.
        v.m_arrDlBxLeft[i].SetSideElementReference(&v, 1, i);
        v.m_arrDlBxRight[i].SetSideElementReference(&v, 0, i);
    }
    EXPECT_EQ(v.m_arrDlBxRight[1].m_strPlateName, CString("右硬路肩"));
    EXPECT_EQ(v.CheckWidthData(), 1);
    EXPECT_EQ(v.m_bWidthsDone, 1);

    // The second row has a station but neither an offset nor coordinates. The check must fail
    // although it passed a moment ago, and must take the done flag back to 0.
    v.m_arrDlBxRight[1].m_strInput = "100,4,,,线性,|200,,,,,";
    EXPECT_EQ(v.CheckWidthData(), 0);
    EXPECT_EQ(v.m_bWidthsDone, 0);
    EXPECT_EQ(Reported(),
              CString("右硬路肩 第2行数据有误：该行应输入变化点的桩号偏距或者输入坐标。"));
}

TEST_F(WidthCrossfallCheckTest, CrossfallChecksAndMessages)
{
    struct Case {
        const char* why;
        int riroType;
        int axis;
        std::initializer_list<CPmZdView::CLkHpData> rows;
        const char* message;
    };
    // The quartic law that the width table accepts is refused here. The rail case shows a limit
    // between 0.3 and 0.35: the right rail passes and just the left one is named. An empty station
    // below a valid row yields two lines, one for the missing text and one for the order.
    const Case cases[] = {
        {"a quartic law belongs to the widths only", 1, 0,
         {Row("100", "四次抛物线", {}, {})},
         "横坡变化数据第1变化点处发现错误：\n  不支持的过渡方式；\n"},
        {"rail superelevation is typed in metres", 6, 0,
         {Row("100", "", {"0.35"}, {"0.3"})},
         "横坡变化数据第1变化点处发现错误：\n  板块 左轨 超高值过大，单位为米；\n"},
        {"an empty station", 1, 0,
         {Row("100", "", {}, {}), Row("", "", {}, {})},
         "横坡变化数据第2变化点处发现错误：\n  桩号必须输入；\n"
         "  该桩所对应的里程应大于上一桩号所对应的里程，如果只是里程混乱，可以点排序功能；"
         "如果是分幅或分板块导入的数据，可以点“辅助”，再选择合并分幅数据。\r\n"},
        {"the same station twice", 1, 0,
         {Row("100", "", {}, {}), Row("100", "", {}, {})},
         "横坡变化数据第2变化点处发现错误：\n  该桩所对应的里程不应与上一桩号相同，"
         "如果是分幅或分板块导入的数据，可以点“辅助”，再选择合并分幅数据。\r\n"},
        {"axis beside the median needs a level median", 0, 3,
         {Row("100", "", {"-1"}, {})},
         "横坡变化数据第1变化点处发现错误：\n  在项目设置中设置的超高旋转轴位置在中分带两侧，"
         "此时中分带横坡度应为0，否则超高旋转轴位置请选择道路中线；\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        SetPlates(c.riroType);
        View().m_nSuperAxis = c.axis;
        View().m_arrHpData.RemoveAll();
        // The plates have just been changed, so a width result from the turn before must not be
        // taken over.
        View().m_bWidthsDone = 0;
        for (const CPmZdView::CLkHpData& row : c.rows)
            AddCrossfallRow(row);
        EXPECT_EQ(View().CheckCrossfallChanges(), 0);
        EXPECT_EQ(View().m_bCrossfallsDone, 0);
        EXPECT_EQ(Reported(), CString(c.message));
    }
}

// Typed crossfalls are percentages on a road and metres on a track: "-2" is stored as -0.02, but
// "0.125" under type 6 stays 0.125. The second half removes the grade points, which the check
// needs for both kinds.
TEST_F(WidthCrossfallCheckTest, CrossfallValuesAndTheProfileTheyNeed)
{
    SetPlates(0);
    View().m_nSuperAxis = 3;
    AddCrossfallRow(Row("100", "", {"", "-2"}, {}));
    AddCrossfallRow(Row("200", "三次", {"", "3"}, {}));  // an empty median is 0 and passes
    ASSERT_EQ(View().CheckCrossfallChanges(), 1);
    EXPECT_EQ(View().m_bCrossfallsDone, 1);
    const CArray<CPmZdView::CLkHpData>& rows = View().m_arrHpData;
    EXPECT_DOUBLE_EQ(rows[0].m_arrLeft[1].m_dValue, -0.02);
    EXPECT_DOUBLE_EQ(rows[1].m_arrLeft[1].m_dValue, 0.03);
    EXPECT_EQ(rows[0].m_arrLeft[2].m_dValue, -0.02);  // the standard hard shoulder
    EXPECT_EQ(rows[1].m_arrLeft[0].m_dValue, 0.0);
    // The short form "三次" is accepted as the cubic law.
    EXPECT_EQ(rows[1].m_nTransitionType, 1);

    SetPlates(6);
    View().m_nSuperAxis = 0;
    View().m_arrHpData[0] = Row("100", "", {"0.125"}, {});
    View().m_bWidthsDone = 0;
    ASSERT_EQ(View().CheckCrossfallChanges(), 1);
    EXPECT_EQ(View().m_arrHpData[0].m_arrLeft[0].m_dValue, 0.125);

    // Without grade points the table cannot be used.
    View().m_arrZdmShj.RemoveAll();
    // The flag is cleared together with the grade points, so that the earlier profile result no
    // longer counts.
    View().m_bProfileDesignDone = 0;
    EXPECT_EQ(View().CheckCrossfallChanges(), 0);
    EXPECT_EQ(Reported(), CString("轨道超高变化数据需要先输入纵断面设计数据"));
    // The refusal is worded by the section type, as track superelevation for type 6 and as
    // crossfall for type 1.
    SetPlates(1);
    View().m_bWidthsDone = 0;
    EXPECT_EQ(View().CheckCrossfallChanges(), 0);
    EXPECT_EQ(Reported(), CString("横坡变化数据需要先输入纵断面设计数据"));
}

// In this section plate 0 is the median and plate 1 the carriageway, so the lane values stand
// second in each row. Each lane is interpolated between its own typed rows, and the law comes from
// the row where the stretch begins.
TEST_F(WidthCrossfallCheckTest, CarriagewayCrossfallsAtAStation)
{
    SetPlates(0);
    double left = 0.0;
    double right = 0.0;
    // An empty table gives the standard carriageways.
    EXPECT_EQ(View().GetCarriagewayCrossfalls(kOrigin + 50.0, &left, &right), 1);
    EXPECT_EQ(left, -0.02);
    EXPECT_EQ(right, -0.02);

    AddCrossfallRow(Row("100", "", {"", "-2"}, {"", "-2"}));
    AddCrossfallRow(Row("200", "", {"", "4"}, {"", ""}));
    AddCrossfallRow(Row("300", "三次抛物线", {"", "-2"}, {"", "-6"}));
    AddCrossfallRow(Row("400", "", {"", "4"}, {"", ""}));
    struct Case {
        double metres;
        double left;
        double right;
        const char* why;
    };
    // At 150 the left lane is halfway from -0.02 to 0.04, which is 0.01. The right lane is blank
    // at 200 and runs from -0.02 at 100 to -0.06 at 300, so a quarter of the way gives -0.03. At
    // 325 the cubic factor is 0.1875 - 0.03125 = 0.15625, giving -0.010625, where a linear law
    // would give -0.005.
    const Case cases[] = {
        {50.0, -0.02, -0.02, "before the first row"},
        {150.0, 0.01, -0.03, "linear halfway; the right lane runs over 100..300"},
        {350.0, 0.01, -0.06, "cubic halfway is linear halfway: 3t^2 - 2t^3 = 0.5"},
        {325.0, -0.02 + 0.06 * (3 * 0.0625 - 2 * 0.015625), -0.06, "cubic quarter way"},
        {500.0, 0.04, -0.06, "after the last row each lane keeps its last value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(View().GetCarriagewayCrossfalls(kOrigin + c.metres, &left, &right), 1);
        EXPECT_NEAR(left, c.left, 1e-12);
        EXPECT_NEAR(right, c.right, 1e-12);
    }

    // A side without a carriageway stays unset.
    View().m_BzhHdm.m_nRightCarriageway = -1;
    View().GetCarriagewayCrossfalls(kOrigin + 150.0, &left, &right);
    // The side without a carriageway gets -1e10 and not 0, since 0 is a possible crossfall.
    EXPECT_EQ(right, -1e10);
}

// The left rail is level up to 1000 and then climbs 0.1 in 100 m; the right rail mirrors it. The
// kink is rounded over 40 m, and the full superelevation must equal the linear ramp plus this
// correction.
TEST_F(WidthCrossfallCheckTest, RailSuperelevationWithCircleImprovement)
{
    SetPlates(6);
    AddCrossfallRow(Row("900", "", {"0"}, {"0"}));
    CPmZdView::CLkHpData kink = Row("1000", "", {"0"}, {"0"});
    kink.m_strCircleImprovement = "40";
    AddCrossfallRow(kink);
    AddCrossfallRow(Row("1100", "", {"0.1"}, {"-0.1"}));
    ASSERT_EQ(View().CheckCrossfallChanges(), 1);

    // The parabola rounding a grade change of 0.001 over 40 m: L * dg / 8 at the row.
    struct Case {
        double metres;
        double ramp;  // linear superelevation of the left rail
        double correction;
    };
    // The rounding reaches 20 m to each side of the row, so it is zero at 980 and 1020. At the row
    // it is 40 * 0.001 / 8 = 0.005. At 990, 10 m inside, it is 10 * 10 * 0.001 / (2 * 40) =
    // 0.00125, and 1010 is symmetrical, giving 0.01125 in total.
    const Case cases[] = {
        {970.0, 0.0, 0.0},        {980.0, 0.0, 0.0},
        {990.0, 0.0, 0.00125},    {1000.0, 0.0, 0.005},
        {1010.0, 0.01, 0.00125},  {1020.0, 0.02, 0.0},
        {1050.0, 0.05, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.metres);
        double left = 0.0;
        double right = 0.0;
        View().GetTrackCircleCorrection(kOrigin + c.metres, &left, &right);
        EXPECT_NEAR(left, c.correction, 1e-12);
        EXPECT_NEAR(right, -c.correction, 1e-12);
        View().GetTrackSuperelevation(kOrigin + c.metres, &left, &right);
        EXPECT_NEAR(left, c.ramp + c.correction, 1e-12);
        EXPECT_NEAR(right, -c.ramp - c.correction, 1e-12);
        // A track line answers the carriageway lookup with its rails.
        View().GetCarriagewayCrossfalls(kOrigin + c.metres, &left, &right);
        EXPECT_NEAR(left, c.ramp + c.correction, 1e-12);
    }

    // The values start at 1 to show that the call writes zero even when it returns 0 because the
    // section is not a track.
    double left = 1.0;
    double right = 1.0;
    SetPlates(1);
    EXPECT_EQ(View().GetTrackCircleCorrection(kOrigin + 1000.0, &left, &right), 0);
    EXPECT_EQ(left, 0.0);
}

}  // namespace
