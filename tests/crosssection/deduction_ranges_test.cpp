// The check of the earthwork deduction ranges: stations resolved into the rows, ranges in order,
// the first fault shown in place of a new drawing.

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "graphics/draw_view.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Puts station texts into a section model, runs CheckDeductionRanges and compares its return value
// with the text left on the drawing. The check takes no arguments, so the fixture publishes its
// line, sections and drawing through the global pointers before each test. The line also needs its
// chain break first, since the cases with station 1050 rely on that station falling in the gap.
// After a sound check, the numeric stations are read back from the ranges.
class DeductionRanges : public ::testing::Test {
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

    // The three objects die with the fixture, so a global left set would point at a destroyed
    // object in the next test.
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

TEST_F(DeductionRanges, RangesInOrderAndTheirFaults)
{
    struct Case {
        std::vector<std::pair<const char*, const char*>> ranges;
        const char* fault;   // "" when sound
    };
    const Case cases[] = {
        {{}, ""},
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
        // A text is planted first so that a sound case proves the check clears it: the expected
        // text is then empty.
        m_drawing.SetNoDrawingText("earlier fault");
        // An empty fault string has a zero first character, so it expects 1; a message expects 0.
        EXPECT_EQ(m_sections.CheckDeductionRanges(), *c.fault ? 0 : 1) << c.fault;
        EXPECT_EQ(m_drawing.m_strNoDrawingText, CString(c.fault));
    }

    SetRanges({{"1200", "1400"}, {"1400", "1500"}});
    ASSERT_EQ(m_sections.CheckDeductionRanges(), 1);
    // ParseStation supplies the expected number, so the test does not fix how a station beyond the
    // chain break is counted.
    EXPECT_EQ(m_sections.m_arFlKchQj[0].m_dStartStation, m_line.ParseStation("1200"));
    EXPECT_EQ(m_sections.m_arFlKchQj[1].m_dEndStation, m_line.ParseStation("1500"));
}

TEST_F(DeductionRanges, TheCheckStartsANewDrawingOfTheSameKind)
{
    m_drawing.NewDrawing(11);
    // This line must be gone afterwards while kind 11 stays, so anything drawn before the check is
    // lost.
    m_drawing.AddLine("0", 0, 0, 1, 1);
    SetRanges({{"1200", "1400"}});
    ASSERT_EQ(m_sections.CheckDeductionRanges(), 1);
    EXPECT_EQ(m_drawing.m_nDrawingKind, 11);
    EXPECT_EQ(m_drawing.m_arrLines.GetSize(), 0);
}

} // namespace
