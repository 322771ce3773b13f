// Design outlines from the coded stage texts: the sample tunnel's three stages, the grammar's
// faults, and outlines whose measures have a closed form.

#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "tunnel/sui_dao.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// A library entry with one stage text (二衬 unless another stage is named).
CSuiDao::CSdShjDmK Entry(const char* text, int stage = 2)
{
    CSuiDao::CSdShjDmK entry;
    entry.m_strName = "A";
    entry.m_strStage[stage] = text;
    return entry;
}

double Closure(const CSuiDao::CSdShjDmX& outline)
{
    const CSuiDao::CSdElement& first = outline.m_arElement[0];
    const CSuiDao::CSdElement& last = outline.m_arElement[outline.m_arElement.GetSize() - 1];
    return PointDistance(first.m_dStartOffset, first.m_dStartHeight, last.m_dEndOffset, last.m_dEndHeight);
}

TEST(DesignOutline, TheSampleTunnelBuildsItsThreeStages)
{
    CSuiDao tunnel;
    ASSERT_EQ(tunnel.m_arShjDmK.GetSize(), 1);
    CSuiDao::CSdShjDmK& sample = tunnel.m_arShjDmK[0];
    ASSERT_EQ(sample.BuildOutlines(), "");

    // Areas and perimeters as the section's designer states them (±0.01 m², m); closures and
    // bottoms as the closure message writes them, to 4 decimals.
    const struct {
        int stage;
        const char* name;
        int elements;
        double area;
        double perimeter;   // < 0: not stated
        const char* closure;
        const char* bottom;
    } stages[] = {
        {0, "示例隧道开挖", 10, 123.69, -1.0, "0.0009", "-2.7001"},
        {1, "示例隧道初支", 10, 115.86, -1.0, "0.0001", "-2.5996"},
        {2, "示例隧道二衬", 8, 95.74, 35.22, "0.0000", "-2.1000"},
    };
    for (const auto& s : stages) {
        const CSuiDao::CSdShjDmX& outline = sample.m_Outline[s.stage];
        EXPECT_EQ(outline.m_strName, s.name);
        ASSERT_EQ(outline.m_arElement.GetSize(), s.elements) << s.name;
        EXPECT_NEAR(outline.m_dArea, s.area, 0.01) << s.name;
        if (s.perimeter > 0) {
            EXPECT_NEAR(outline.m_dPerimeter, s.perimeter, 0.01) << s.name;
        }
        EXPECT_EQ(FormatDouble(Closure(outline), 4), s.closure) << s.name;
        EXPECT_EQ(FormatDouble(outline.m_arElement[0].m_dStartHeight, 4), s.bottom) << s.name;
        // The sides mirror each other: each misses the centre line by half the closure.
        EXPECT_NEAR(std::fabs(outline.m_arElement[0].m_dStartOffset), Closure(outline) / 2, 1e-9) << s.name;
        EXPECT_EQ(outline.m_nLeftCount, s.elements / 2) << s.name;
    }
    for (int stage : {3, 4})
        EXPECT_TRUE(sample.m_Outline[stage].m_arElement.IsEmpty());

    const CSuiDao::CSdShjDmX& lining = sample.m_Outline[2];
    EXPECT_NEAR(lining.m_arElement[0].m_dStartDirection, 3 * std::numbers::pi / 2, 1e-9);
    EXPECT_NEAR(lining.m_arElement[4].m_dStartOffset, 0.0, 1e-12);
    EXPECT_NEAR(lining.m_arElement[4].m_dStartHeight, 8.15, 1e-12);
    EXPECT_NEAR(lining.m_arElement[4].m_dStartDirection, std::numbers::pi / 2, 1e-12);
    EXPECT_NEAR(lining.m_dStartParameter, lining.m_dPerimeter / 2, 1e-9);   // the sides mirror
    // The entry's extents cover the widest stage, 开挖.
    EXPECT_NEAR(sample.m_dMaxHeight, 8.97, 1e-12);
    EXPECT_NEAR(sample.m_dMinHeight, -2.7001, 0.00005);
}

TEST(DesignOutline, GrammarFaultsStopTheBuild)
{
    const char* closure =
        "隧道二衬断面未能闭合，左侧起点为：（0.0000,8.0000)，右侧终点为：(5.0000,8.0000)，相差5.0000米。\r\n"
        "请检查对照数据,尝试使用软件的辅助闭合设计线功能。\r\n也可在CAD中先绘制精确一些，再导入软件中。";
    const struct {
        const char* text;
        const char* fault;
    } cases[] = {
        {"0;8|;;5.4;60 00 00;|", "二衬断面左侧数据有误"},
        {"0;8||;;5.4;60 00 00;;", "二衬断面右侧数据有误"},
        {"0;8|;;5.4", "二衬断面左侧数据有误"},
        {"0;8", "隧道二衬断面无法计算面积"},
        {"0;8||5;0;;", closure},
        {"0;8|;;5.4;60 00 00;0.0004;0.0009;;", "二衬断面左侧数据有误：第2行平距与高差太小"},
        {"0;8||4;0;1.998;", "二衬断面右侧数据有误：第1行平距与高差太大或半径太小"},
        {"0;8||;;;0.0005", "二衬断面右侧数据有误第1行圆心角太小"},
        {"0;8||;;;60", "二衬断面右侧数据有误第1行未输入半径，不应输入圆心角"},
        {"0;8||;;1000000;60", "二衬断面右侧数据有误第1行未输入半径，不应输入圆心角"},
    };
    for (const auto& c : cases) {
        CSuiDao::CSdShjDmK entry = Entry(c.text);
        EXPECT_EQ(entry.BuildOutlines(), c.fault) << c.text;
    }

    // The first faulty stage ends the build; the later stages keep what they held.
    CSuiDao::CSdShjDmK entry = Entry("0;8");
    entry.m_strStage[0] = "0;5.2|;;3.1;180|;;3.1;180";
    entry.m_Outline[3].m_strName = "earlier";
    EXPECT_EQ(entry.BuildOutlines(), "隧道二衬断面无法计算面积");
    EXPECT_EQ(entry.m_Outline[0].m_arElement.GetSize(), 2);
    EXPECT_EQ(entry.m_Outline[3].m_strName, "earlier");
}

TEST(DesignOutline, ChordGroupTakesItsFourthItemFromTheTrailingSeparator)
{
    // A lens of two chord arcs of radius 3 over a chord of 4, each group closed by ";".
    CSuiDao::CSdShjDmK lens = Entry("0;2|0;-4;3;|0;-4;3;");
    ASSERT_EQ(lens.BuildOutlines(), "");
    const double angle = 2 * std::asin(2.0 / 3.0);
    EXPECT_NEAR(lens.m_Outline[2].m_dArea, 9 * (angle - std::sin(angle)), 1e-9);
    EXPECT_NEAR(lens.m_Outline[2].m_dPerimeter, 6 * angle, 1e-12);
    // Both arcs bulge outwards: their centres lie across the chord.
    EXPECT_NEAR(lens.m_Outline[2].m_arElement[0].m_dCentreOffset, std::sqrt(5.0), 1e-12);
    EXPECT_NEAR(lens.m_Outline[2].m_arElement[1].m_dCentreOffset, -std::sqrt(5.0), 1e-12);
}

TEST(DesignOutline, CirclesAndChordsMatchTheirClosedForms)
{
    // Two half circles of radius 3.1 about (0, 2.1), angles as whole degrees.
    CSuiDao::CSdShjDmK circle = Entry("0;5.2|;;3.1;180|;;3.1;180");
    ASSERT_EQ(circle.BuildOutlines(), "");
    const CSuiDao::CSdShjDmX& round = circle.m_Outline[2];
    ASSERT_EQ(round.m_arElement.GetSize(), 2);
    EXPECT_NEAR(Closure(round), 0.0, 1e-12);
    EXPECT_NEAR(round.m_dArea, std::numbers::pi * 3.1 * 3.1, 1e-9);
    EXPECT_NEAR(round.m_dPerimeter, 2 * std::numbers::pi * 3.1, 1e-9);
    for (const CSuiDao::CSdElement& half : round.m_arElement) {
        EXPECT_NEAR(half.m_dCentreOffset, 0.0, 1e-12);
        EXPECT_NEAR(half.m_dCentreHeight, 2.1, 1e-12);
    }
    EXPECT_NEAR(round.m_dMinOffset, -3.1, 1e-12);
    EXPECT_NEAR(round.m_dMaxOffset, 3.1, 1e-12);

    // A chord of 4 with radius 2 is a half circle; its mirror closes the circle of radius 2.
    CSuiDao::CSdShjDmK chord = Entry("0;2|0;-4;2;|0;-4;2;");
    ASSERT_EQ(chord.BuildOutlines(), "");
    EXPECT_NEAR(chord.m_Outline[2].m_arElement[1].m_dLength, 2 * std::numbers::pi, 1e-12);
    EXPECT_NEAR(chord.m_Outline[2].m_dArea, std::numbers::pi * 4, 1e-9);
    // Within a millimetre of the radius the chord is still taken as a diameter.
    CSuiDao::CSdShjDmK nearly = Entry("0;2|0;-4;1.9995;|0;-4;1.9995;");
    ASSERT_EQ(nearly.BuildOutlines(), "");
    EXPECT_NEAR(nearly.m_Outline[2].m_arElement[1].m_dLength, 1.9995 * std::numbers::pi, 1e-12);

    // One right arc of 360° around the crown's circle: no width from its start points, so
    // the box is that of the circle.
    CSuiDao::CSdShjDmK full = Entry("0;3||;;3;360");
    ASSERT_EQ(full.BuildOutlines(), "");
    const CSuiDao::CSdShjDmX& ring = full.m_Outline[2];
    EXPECT_NEAR(Closure(ring), 0.0, 1e-9);
    EXPECT_NEAR(ring.m_dMinOffset, -3.0, 0.0);
    EXPECT_NEAR(ring.m_dMaxOffset, 3.0, 0.0);
    EXPECT_NEAR(ring.m_dArea, std::numbers::pi * 9, 1e-9);
    EXPECT_EQ(ring.m_nLeftCount, 0);
}

TEST(DesignOutline, RectangleOfStraights)
{
    CSuiDao::CSdShjDmK box = Entry("0;2|-2;0;;;0;-4;;;2;0;;|2;0;;;0;-4;;;-2;0;;");
    ASSERT_EQ(box.BuildOutlines(), "");
    const CSuiDao::CSdShjDmX& outline = box.m_Outline[2];
    ASSERT_EQ(outline.m_arElement.GetSize(), 6);
    EXPECT_DOUBLE_EQ(outline.m_dArea, 16.0);
    EXPECT_DOUBLE_EQ(outline.m_dPerimeter, 16.0);
    EXPECT_DOUBLE_EQ(outline.m_dStartParameter, 8.0);
    // The outline runs clockwise: up the left wall first.
    EXPECT_NEAR(outline.m_arElement[1].m_dStartDirection, 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(outline.m_arElement[1].m_dStartParameter, 2.0);
    EXPECT_EQ(box.m_dMinOffset, -2.0);
    EXPECT_EQ(box.m_dMaxHeight, 2.0);
}

TEST(DesignOutline, AnEntryWithoutTextsKeepsItsInvertedExtents)
{
    CSuiDao::CSdShjDmK entry;
    EXPECT_EQ(entry.BuildOutlines(), "");
    EXPECT_EQ(entry.m_dMinHeight, 1000.0);
    EXPECT_EQ(entry.m_dMinOffset, 1000.0);
    EXPECT_EQ(entry.m_dMaxHeight, -1000.0);
    EXPECT_EQ(entry.m_dMaxOffset, -1000.0);
}

} // namespace
