// The checks of the tables by stretch: earthwork deduction ranges, drain-ditch slopes and topsoil
// clearing. Stations are resolved into the rows, the first fault is shown in place of the drawing.

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "graphics/draw_view.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

class StretchChecks : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_pPmZdView = &m_line;
        g_pHdm = &m_sections;
        g_pDrawView = &m_drawing;
        // A short chain: stations 1000 to 1100 do not exist.
        CPmZdView::CDuanLian chainBreak;
        chainBreak.m_strBackStation = "1000";
        chainBreak.m_strAheadStation = "1100";
        m_line.m_arrDuanLian.Add(chainBreak);
    }

    void TearDown() override
    {
        g_pPmZdView = nullptr;
        g_pHdm = nullptr;
        g_pDrawView = nullptr;
    }

    void SetRanges(const std::vector<std::pair<const char*, const char*>>& ranges)
    {
        m_sections.m_arFlKchQj.RemoveAll();
        for (const auto& [start, end] : ranges) {
            CHdm::CFlKchQj range;
            range.m_strStartStation = start;
            range.m_strEndStation = end;
            m_sections.m_arFlKchQj.Add(range);
        }
    }

    CPmZdView m_line;
    CHdm m_sections;
    CDrawView m_drawing;
};

TEST_F(StretchChecks, RangesInOrderAndTheirFaults)
{
    struct Case {
        std::vector<std::pair<const char*, const char*>> ranges;
        const char* fault;   // "" when sound
    };
    const Case cases[] = {
        {{}, ""},
        {{{"K1+000", "K1+200"}, {"K1+200", "K1+300"}}, ""},
        {{{"K1+000", "K1+200"}, {"K1+150", "K1+300"}}, "方量扣除数据有误：第2行里程不应小于上一行。"},
        // A range may start where the one before ends.
        {{{"1200", "1400"}, {"1400", "1500"}}, ""},
        {{{"1200", "1400"}, {"1350", "1500"}}, "方量扣除数据有误：第2行里程不应小于上一行。"},
        {{{"1200", "1200"}}, "方量扣除数据有误：第1行输入的终点里程应大于起点里程"},
        {{{"1300", "1200"}}, "方量扣除数据有误：第1行输入的终点里程应大于起点里程"},
        {{{"1200", "1400"}, {"", "1500"}}, "方量扣除数据有误：第2行必须输入扣除段的起点桩号"},
        {{{"1200", ""}}, "方量扣除数据有误：第1行必须输入扣除段的终点桩号"},
        {{{"1050", "1400"}}, "方量扣除数据有误：第1行输入的起点桩号不存在，请对照检查断链数据"},
        {{{"900", "1050"}}, "方量扣除数据有误：第1行输入的终点桩号不存在，请对照检查断链数据"},
        // The order is checked before the end station is looked at.
        {{{"1200", "1400"}, {"1300", ""}}, "方量扣除数据有误：第2行里程不应小于上一行。"},
    };
    for (const Case& c : cases) {
        SetRanges(c.ranges);
        m_drawing.SetNoDrawingText("earlier fault");
        EXPECT_EQ(m_sections.CheckDeductionRanges(), *c.fault ? 0 : 1) << c.fault;
        EXPECT_EQ(m_drawing.m_strNoDrawingText, CString(c.fault));
    }

    SetRanges({{"1200", "1400"}, {"1400", "1500"}});
    ASSERT_EQ(m_sections.CheckDeductionRanges(), 1);
    EXPECT_EQ(m_sections.m_arFlKchQj[0].m_dStartStation, m_line.ParseStation("1200"));
    EXPECT_EQ(m_sections.m_arFlKchQj[1].m_dEndStation, m_line.ParseStation("1500"));
}

TEST_F(StretchChecks, TheCheckStartsANewDrawingOfTheSameKind)
{
    m_drawing.NewDrawing(11);
    m_drawing.AddLine("0", 0, 0, 1, 1);
    SetRanges({{"1200", "1400"}});
    ASSERT_EQ(m_sections.CheckDeductionRanges(), 1);
    EXPECT_EQ(m_drawing.m_nDrawingKind, 11);
    EXPECT_EQ(m_drawing.m_arrLines.GetSize(), 0);
}

TEST_F(StretchChecks, ADrainSlopeRowWithoutStartContinuesTheRowBefore)
{
    struct Row {
        const char* start;
        const char* end;
        double startElev;
        double endElev;
    };
    struct Case {
        std::vector<Row> rows;
        const char* fault;
    };
    const Case cases[] = {
        {{}, ""},
        {{{"1200", "1300", 10, 11}, {"", "1400", 99, 12}}, ""},
        {{{"", "1300", 10, 11}}, "第1排水沟拉坡数据发现错误：第一行数据起点桩号必须输入。"},
        // The end is looked at first.
        {{{"", "", 10, 11}}, "第1排水沟拉坡数据发现错误：终点桩号必须输入。"},
        {{{"1200", "1300", 10, 11}, {"1300", "", 10, 11}}, "第2排水沟拉坡数据发现错误：终点桩号必须输入。"},
        {{{"1050", "1300", 10, 11}}, "第1排水沟拉坡数据发现错误：起点桩号不存在。"},
        {{{"900", "1050", 10, 11}}, "第1排水沟拉坡数据发现错误：终点桩号不存在。"},
        {{{"1300", "1300", 10, 11}}, "第1排水沟拉坡数据发现错误：终点桩号应大于起点桩号。"},
        // Rows may overlap.
        {{{"1200", "1400", 10, 11}, {"1300", "1500", 10, 11}}, ""},
    };
    for (int left = 0; left < 2; ++left) {
        CArray<CHdm::CPsgLp>& table = m_sections.m_arPsgLp[left ? 0 : 1];
        for (const Case& c : cases) {
            table.RemoveAll();
            for (const Row& r : c.rows) {
                CHdm::CPsgLp row;
                row.m_strStartStation = r.start;
                row.m_strEndStation = r.end;
                row.m_dStartElev = r.startElev;
                row.m_dEndElev = r.endElev;
                table.Add(row);
            }
            EXPECT_EQ(m_sections.CheckDrainSlope(left), *c.fault ? 0 : 1) << c.fault;
            EXPECT_EQ(m_drawing.m_strNoDrawingText, CString(c.fault));
        }
        // The continued row: the end of the row before, its elevation over the one typed.
        table.RemoveAll();
        table.SetSize(2);
        table[0].m_strStartStation = "1200";
        table[0].m_strEndStation = "1300";
        table[0].m_dEndElev = 11.0;
        table[1].m_strEndStation = "1400";
        table[1].m_dStartElev = 99.0;
        ASSERT_EQ(m_sections.CheckDrainSlope(left), 1);
        EXPECT_EQ(table[1].m_dStartStation, m_line.ParseStation("1300"));
        EXPECT_EQ(table[1].m_dStartElev, 11.0);
        // A failing row keeps the stations resolved before its fault.
        table[1].m_strEndStation = "1250";
        ASSERT_EQ(m_sections.CheckDrainSlope(left), 0);
        EXPECT_EQ(table[1].m_dEndStation, m_line.ParseStation("1250"));
    }
}

TEST_F(StretchChecks, TopsoilClearingEndsByKindAndWidth)
{
    struct Case {
        const char* text;
        int kind;
        double width;
    };
    const Case cases[] = {
        {"", 1, 0},
        {"坡口坡脚", 1, 0},
        {"坡口坡脚+1", 1, 1},
        {"坡口坡脚-1", 1, 0},
        {"排水沟外2.5", 2, 2.5},
        {"占地界-3", 3, 0},
        {"占地界1.5", 3, 1.5},
        {"12", 0, 12},
        {"-2", 0, 0},
    };
    for (const Case& c : cases) {
        m_sections.m_arQchBt.SetSize(1);
        CHdm::CQchBt& row = m_sections.m_arQchBt[0];
        row.m_strStartStation = "1200";
        row.m_strEndStation = "1300";
        row.m_strClearEndL = c.text;
        row.m_strClearEndR = "占地界2";
        ASSERT_EQ(m_sections.CheckTopsoilRemoval(), 1) << c.text;
        EXPECT_EQ(row.m_nEndKindL, c.kind) << c.text;
        EXPECT_EQ(row.m_dEndValueL, c.width) << c.text;
        EXPECT_EQ(row.m_nEndKindR, 3);
        EXPECT_EQ(row.m_dEndValueR, 2.0);
    }
    // A width is read whole: a text that names no position and is no number, or whose width does
    // not read, refuses the row, never read as 0 or as the digits before a slip.
    for (const char* text : {"占地界 1.5m", "左路肩", " 坡口坡脚1", "x坡口坡脚1", "排水沟外2.5x"}) {
        m_sections.m_arQchBt.SetSize(1);
        m_sections.m_arQchBt[0].m_strClearEndL = text;
        EXPECT_EQ(m_sections.CheckTopsoilRemoval(), 0) << text;
        EXPECT_EQ(m_drawing.m_strNoDrawingText, "第1行清除表土数据发现错误：“" + CString(text) + "”不是有效的数值。");
    }
    m_sections.m_arQchBt[0].m_strClearEndL = "12";

    // A faulty row is not decoded; the row before it is.
    m_sections.m_arQchBt.SetSize(2);
    CHdm::CQchBt& second = m_sections.m_arQchBt[1];
    second.m_strEndStation = "1250";
    second.m_strClearEndL = "12";
    EXPECT_EQ(m_sections.CheckTopsoilRemoval(), 0);
    EXPECT_EQ(m_drawing.m_strNoDrawingText, CString("第2行清除表土数据发现错误：终点桩号应大于起点桩号。"));
    EXPECT_EQ(second.m_dStartStation, m_line.ParseStation("1300"));
    EXPECT_EQ(second.m_nEndKindL, -1);
    EXPECT_EQ(m_sections.m_arQchBt[0].m_nEndKindR, 3);

    // Where stripping starts is an offset read whole: "4x5" was 4 m.
    m_sections.m_arQchBt.SetSize(1);
    m_sections.m_arQchBt[0].m_strClearStartR = "4x5";
    EXPECT_EQ(m_sections.CheckTopsoilRemoval(), 0);
    EXPECT_EQ(m_drawing.m_strNoDrawingText, CString("第1行清除表土数据发现错误：“4x5”不是有效的数值。"));
}

} // namespace
