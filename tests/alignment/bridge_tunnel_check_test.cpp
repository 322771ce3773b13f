// The bridge and tunnel table checked against a computed plan: derived stations, spans, angles and
// labels, and the row report that names the first faulty row.

#include "structure_line_fixture.h"

#include "geometry/plane_geometry.h"
#include "scripted_interaction.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Types rows of the bridge and tunnel table as text, runs CheckBridgeTunnelData on them and
// compares the numbers and label it writes back into the same rows. The check returns 1 or 0;
// faults of a row are read through Reported(), while a plan without elements is announced as a
// message by the responder. Most tests lay the line first, because rows need a computed plan. Rows
// are examined in table order up to the first faulty one, so both the order of AddRow calls and
// the row number in the report matter.
class BridgeTunnelCheck : public StructureLineTest {
protected:
    // Stores a copy of the row and returns a reference to the stored one, so a test can still
    // change it. A later Add may move the array's storage, so the reference must not be used after
    // another row is appended; fetch it again through Row.
    CPmZdView::CQlSdData& AddRow(const char* start, const char* end, const char* name,
                                 const char* spans = "", const char* type = "桥梁",
                                 const char* angle = "", const char* label = "")
    {
        CPmZdView::CQlSdData row;
        row.m_strStartStation = start;
        row.m_strEndStation = end;
        row.m_strName = name;
        row.m_strSpans = spans;
        row.m_strType = type;
        row.m_strAngle = angle;
        row.m_strLabelStation = label;
        View().m_arrQlSd.Add(row);
        return Row(View().m_arrQlSd.GetSize() - 1);
    }

    CPmZdView::CQlSdData& Row(int i) { return View().m_arrQlSd[i]; }

    // The row number in the text counts from 1, while Row counts from 0: Report(3, ...) speaks of
    // Row(2). The messages follow the heading unchanged and bring their own line ends.
    static CString Report(int row, const CString& messages)
    {
        CString text;
        text.Format("桥梁隧道数据第%d点处发现错误：\r\n", row);
        return text + messages;
    }
};

// Expected last, after the span messages, in the cases where the typed spans are at fault; faults
// of stations, angle, type or name come without it.
const char* const kSpanHint = "  桥梁跨径说明可以不输入，此时仅绘制桥梁起终点及标注桩号；\r\n";

TEST_F(BridgeTunnelCheck, EmptyTableIsSoundWithoutAnyPlan)
{
    // The planted text shows that even a check with no rows clears the report of an earlier one.
    m_draw1.SetNoDrawingText("earlier fault");
    EXPECT_EQ(View().CheckBridgeTunnelData(), 1);
    EXPECT_TRUE(Reported().IsEmpty());
    EXPECT_EQ(View().m_bPlanDone, 0);
}

TEST_F(BridgeTunnelCheck, RowsNeedAPlanWithElements)
{
    AddRow("K0+100", "K0+240", "A桥");
    // No intersection points: the plan computes to an empty chain.
    EXPECT_EQ(View().CheckBridgeTunnelData(), 0);
    ASSERT_EQ(Responder().Messages().size(), 1u);
    EXPECT_EQ(Responder().Messages()[0], CString("输入桥梁隧道之前请先输入平面数据。"));

    // A plan that cannot be computed ends the check without a message of its own.
    Responder().ClearEvents();
    AddJd("QD", "K0+000", {0, 0});
    // Clearing the flag makes the check compute the plan again from the single point, instead of
    // relying on the first call. The row added above is still in the table, so the early way out
    // for an empty table does not apply.
    View().m_bPlanDone = 0;
    EXPECT_EQ(View().CheckBridgeTunnelData(), 0);
    EXPECT_TRUE(Responder().Messages().empty());
}

TEST_F(BridgeTunnelCheck, SpansAreCentredOnTheLabelStationButNeverBeforeTheStart)
{
    AddLine();
    struct Case {
        const char* label;
        const char* end;
        double firstSpan;  // metres after K0+000
    };
    // The spans add up to 140 m, so centring puts the first one 70 m before the label station.
    // K0+185 gives 115, and the last span ends at 255, inside the bridge. K0+150 would give 80,
    // which is before the start at 100, so the start is taken. Without a label station the middle
    // of the bridge, 170, gives 100.
    const Case cases[] = {
        {"", "K0+240", 100.0},        // spans fill the bridge
        {"K0+185", "K0+260", 115.0},  // centred on the label station
        {"K0+150", "K0+260", 100.0},  // centring would begin before the start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        View().m_arrQlSd.RemoveAll();
        AddRow("K0+100", c.end, "A大桥", "20m+4*25m+20m", "桥梁", "", c.label);
        ASSERT_EQ(View().CheckBridgeTunnelData(), 1);
        const CPmZdView::CQlSdData& row = Row(0);
        EXPECT_DOUBLE_EQ(row.m_dStartStation, kOrigin + 100.0);
        EXPECT_NEAR(row.m_dFirstSpanStation, kOrigin + c.firstSpan, 1e-9);
        EXPECT_NEAR(row.m_dCrossingAngle, kHalfPi, 1e-15);
        // The label is the span text with "*" shown as "×", then a space and the name.
        EXPECT_EQ(row.m_strLabel, CString("20m+4×25m+20m A大桥"));

        // Piers stand at the joints between spans.
        const double expectedSpans[] = {20, 25, 25, 25, 25, 20};
        const double expectedPiers[] = {20, 45, 70, 95, 120};
        ASSERT_EQ(row.m_arrSpans.GetSize(), 6);
        double station = row.m_dFirstSpanStation;
        // Adds up the spans as drawing them would: before span i is added, the running station is
        // the pier between spans i-1 and i, hence no comparison at i = 0. After the last span the
        // sum must be the full 140 m.
        for (int i = 0; i < 6; ++i) {
            EXPECT_DOUBLE_EQ(row.m_arrSpans[i], expectedSpans[i]);
            if (i > 0) {
                EXPECT_NEAR(station, row.m_dFirstSpanStation + expectedPiers[i - 1], 1e-9);
            }
            station += row.m_arrSpans[i];
        }
        EXPECT_NEAR(station - row.m_dFirstSpanStation, 140.0, 1e-9);
    }
}

TEST_F(BridgeTunnelCheck, DerivedValuesOfSoundRows)
{
    AddLine();
    // The starts must not decrease from row to row, or the check would stop early. Overlaps are
    // accepted: the tunnel of Row(4) runs to K1+450, past the starts of the two rows after it.
    AddRow("K0+100", "K0+250", "甲桥");
    AddRow("K0+100", "K0+140", "乙桥", "", "桥梁", "200");
    AddRow("K0+300", "K0+400", "丙桥", "", "桥梁", "180");
    AddRow("K0+500", "K0+540", "丁桥", "", "桥梁", "45.3");
    AddRow("K0+600", "K1+450", "某隧道", "", "隧道");
    AddRow("K0+700", "K0+750", "戊隧道", "2*25", "隧道");
    AddRow("K0+800", "K0+900", "己桥", "30+2*20M+30", "桥梁");
    ASSERT_EQ(View().CheckBridgeTunnelData(), 1) << Reported();
    EXPECT_TRUE(Reported().IsEmpty());

    // Without spans: one span, the whole bridge, from its start; the label is the name alone.
    EXPECT_DOUBLE_EQ(Row(0).m_dLength, 150.0);
    EXPECT_DOUBLE_EQ(Row(0).m_dCenterStation, kOrigin + 175.0);
    ASSERT_EQ(Row(0).m_arrSpans.GetSize(), 1);
    EXPECT_DOUBLE_EQ(Row(0).m_arrSpans[0], 150.0);
    EXPECT_DOUBLE_EQ(Row(0).m_dFirstSpanStation, kOrigin + 100.0);
    // The space that separates span text and name stays when there is no span text.
    EXPECT_EQ(Row(0).m_strLabel, CString(" 甲桥"));

    // The axis is a line: 200 degrees is 20, 180 stays 180.
    EXPECT_NEAR(Row(1).m_dCrossingAngle, 20 * kDegree, 1e-12);
    EXPECT_NEAR(Row(2).m_dCrossingAngle, 180 * kDegree, 1e-12);
    // The typed 45.3 gives 45.5 degrees: the digits after the point count as minutes, 45 degrees
    // 30 minutes, and not as a decimal fraction.
    EXPECT_NEAR(Row(3).m_dCrossingAngle, 45.5 * kDegree, 1e-12);

    // Tunnels: no spans, the label gives the length or the span text.
    EXPECT_EQ(Row(4).m_strLabel, CString("850m 某隧道"));
    EXPECT_EQ(Row(4).m_arrSpans.GetSize(), 0);
    EXPECT_NEAR(Row(4).m_dCrossingAngle, kHalfPi, 1e-15);
    // A tunnel's span text goes into the label, yet the span list stays empty.
    EXPECT_EQ(Row(5).m_strLabel, CString("2×25 戊隧道"));
    EXPECT_EQ(Row(5).m_arrSpans.GetSize(), 0);

    EXPECT_EQ(Row(6).m_arrSpans.GetSize(), 4);
    EXPECT_EQ(Row(6).m_strLabel, CString("30+2×20M+30 己桥"));
    EXPECT_DOUBLE_EQ(Row(6).m_dFirstSpanStation, kOrigin + 800.0);
}

TEST_F(BridgeTunnelCheck, FaultyRowsAreReportedWithTheirMessagesInOrder)
{
    AddLine();
    AddChainBreak("500", "600");  // stations between the two do not exist
    struct Case {
        const char* what;
        const char* start;
        const char* end;
        const char* name;
        const char* spans;
        const char* type;
        const char* angle;
        const char* label;
        CString messages;
    };
    // One fault can bring others with it: a start and an end that are missing or lie in the gap
    // also draw the message that the end must exceed the start. Messages on stations come before
    // those on type and name. Span messages repeat for each zero span, so 3*0 gives three, whereas
    // 0*20 gives one because there is no span to judge. From K0+100 to K0+238 is 138 m, 2 m less
    // than the spans need.
    const Case cases[] = {
        {"no stations", "", "", "X桥", "", "桥梁", "", "",
         "  起点桩号必须输入；\r\n  终点桩号必须输入；\r\n"
         "  起、终点桩号输入有误，终点里程应大于起点里程；\r\n"},
        {"stations in the gap", "K0+520", "K0+540", "X桥", "", "桥梁", "", "",
         "  起点桩号不存在，请校核；\r\n  终点桩号不存在，请校核；\r\n"
         "  起、终点桩号输入有误，终点里程应大于起点里程；\r\n"},
        {"end before start", "K0+200", "K0+150", "", "", "", "", "",
         "  起、终点桩号输入有误，终点里程应大于起点里程；\r\n"
         "  请选择构造物类型；\r\n  桥梁或隧道名称必须输入；\r\n"},
        {"label in the gap", "K0+400", "K0+700", "X桥", "", "桥梁", "", "K0+550",
         "  该中心桩号不存在，请与断链数据校核；\r\n"},
        {"angle too small", "K0+100", "K0+200", "X桥", "", "桥梁", "5.4346", "",
         "  夹角太小；\r\n"},
        {"angle zero", "K0+100", "K0+200", "X桥", "", "桥梁", "0", "", "  夹角太小；\r\n"},
        {"tunnel with angle", "K0+100", "K0+200", "X隧道", "", "隧道", "30", "",
         "  隧道不需输入夹角；\r\n"},
        {"spans longer than the bridge", "K0+100", "K0+238", "X桥", "20m+4*25m+20m", "桥梁", "",
         "",
         CString("  桥梁按起、终点桩号计算的长度L1为138m，  按跨径计算的长度L2为140m，"
                 "L1不应短于L2；\r\n") + kSpanHint},
        {"zero spans", "K0+100", "K0+200", "X桥", "3*0", "桥梁", "", "",
         CString("  桥梁跨径说明中孔径必须大于0；\r\n  桥梁跨径说明中孔径必须大于0；\r\n"
                 "  桥梁跨径说明中孔径必须大于0；\r\n  桥梁跨径说明输入有误；\r\n") + kSpanHint},
        {"no span count", "K0+100", "K0+200", "X桥", "0*20", "桥梁", "", "",
         CString("  桥梁跨径说明中孔数必须大于0；\r\n  桥梁跨径说明输入有误；\r\n") + kSpanHint},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With a single row per case the report names row 1, and no earlier row can add a fault of
        // order.
        View().m_arrQlSd.RemoveAll();
        AddRow(c.start, c.end, c.name, c.spans, c.type, c.angle, c.label);
        EXPECT_EQ(View().CheckBridgeTunnelData(), 0);
        EXPECT_EQ(Reported(), Report(1, c.messages));
    }
    EXPECT_TRUE(Responder().Messages().empty());
}

TEST_F(BridgeTunnelCheck, SpansWithinTheToleranceOrShorterAreAccepted)
{
    AddLine();
    AddRow("K0+100", "K0+239.996", "X桥", "20m+4*25m+20m");  // 4 mm short, tolerance 5 mm
    AddRow("K0+300", "K0+500", "Y桥", "20m+4*25m+20m");
    EXPECT_EQ(View().CheckBridgeTunnelData(), 1) << Reported();
    // The bridge runs from 300 to 500 without a label station, so its middle, 400, less half of
    // the 140 m of spans gives 330.
    EXPECT_NEAR(Row(1).m_dFirstSpanStation, kOrigin + 330.0, 1e-9);
}

TEST_F(BridgeTunnelCheck, RowsMustNotStartBeforeThePreviousRowAndLaterRowsWait)
{
    AddLine();
    AddRow("K0+300", "K0+400", "甲桥");
    AddRow("K0+300", "K0+350", "乙桥");  // equal starts are allowed
    AddRow("K0+200", "K0+250", "丙桥");
    CPmZdView::CQlSdData& later = AddRow("K0+500", "K0+600", "丁桥");
    // A length no check would compute, so a later change of the value shows whether this row was
    // reached.
    later.m_dLength = -7.0;  // from an earlier check
    EXPECT_EQ(View().CheckBridgeTunnelData(), 0);
    EXPECT_EQ(Reported(), Report(3, "  该起点桩号不应小于前一行数据的起点桩号；\r\n"));
    // The faulty row's values are written; rows after it keep their earlier ones.
    EXPECT_DOUBLE_EQ(Row(2).m_dLength, 50.0);
    EXPECT_EQ(Row(2).m_strLabel, CString(" 丙桥"));
    EXPECT_EQ(Row(3).m_dLength, -7.0);

    // Moving the third row's start to 310, after the 300 of the row before, removes the fault. The
    // next check reads the texts again and reaches the fourth row, whose planted -7 becomes 100.
    Row(2).m_strStartStation = "K0+310";
    Row(2).m_strEndStation = "K0+320";
    EXPECT_EQ(View().CheckBridgeTunnelData(), 1);
    EXPECT_TRUE(Reported().IsEmpty());
    EXPECT_DOUBLE_EQ(Row(3).m_dLength, 100.0);
}

} // namespace
