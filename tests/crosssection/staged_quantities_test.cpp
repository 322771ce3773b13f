// The staged-construction quantities: measured within hand-made capped sections between the
// ground, construction lines and the design line, or between two surveyed construction lines
// with their ends closed three ways, against shoelace areas of polygons built here.

#include "section_table_fixture.h"

#include "crosssection/section_strings.h"
#include "scripted_interaction.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

using Polygon = std::vector<std::pair<double, double>>;

// Checks ComputeStagedQuantities in its two modes, against areas that the capped sections already
// carry or that are worked out from polygons. AddCapped puts hand-made sections into the shared
// m_model, AddLine adds construction lines typed as text, and Measure chooses the mode and the two
// lines to measure between. These come before the computation, which reads its input from the
// model and leaves areas, stage lines, range and done flag there. The later tests cover rebuilding
// the stakes from two lines, the refusals with their messages, and the capping that a run within
// sections needs first.
class StagedQuantitiesTest : public SectionTableTest {
protected:
    static constexpr double kHalfWidth = 6.0;
    static constexpr double kFillRun = 1.5;

    void SetUp() override
    {
        SectionTableTest::SetUp();
        StraightPlan(1000.0);
        Profile({"K0+000,100", "K1+000,100"});
        // An empty list makes the first AddLine index 0. It also makes end index 0 mean the design
        // line in tests that add no line.
        m_model.m_arShgX.RemoveAll();
    }

    // A capped section on flat ground at 100: the left side a fill of height h to the riro at
    // 100 + h, its slope 1:1.5 down to the ground; the right side a cut into ground rising 1:5,
    // by a ditch at 100.5 and a slope 1:1 up to the ground.
    CHdm::CDDmSj& AddCapped(double metres, double h)
    {
        CHdm::CDDmSj& section = AddSection(metres);
        const double top = 100.0 + h;
        section.m_Zh.elevation = top;
        SetLine(section.m_arGroundL, {{0.0, 100.0}, {40.0, 100.0}});
        SetLine(section.m_arRiroL, {{0.0, top}, {kHalfWidth, top}});
        SetLine(section.m_arSideL, {{kHalfWidth + kFillRun * h, 100.0}});
        SetLine(section.m_arGroundR, {{0.0, 100.0}, {30.0, 106.0}});
        SetLine(section.m_arRiroR, {{0.0, 101.0}, {kHalfWidth, 101.0}});
        // The slope starts at (7, 100.5) and rises 1:1, while the ground is 100 + x/5. They meet
        // at x = 8.125, where both are 101.625, so a change to the ditch or the ground needs a new
        // last point.
        SetLine(section.m_arSideR, {{kHalfWidth, 100.5}, {7.0, 100.5}, {8.125, 101.625}});
        section.m_bCutR = 1;
        // The clearing line is given the ground's own points, so a stage starting there has the
        // same lower boundary as the section's cut and fill.
        for (int side : {1, 0}) {
            section.Clear(side).Copy(section.Ground(side));
            section.JoinIndex(side) = 0;
        }
        m_model.ComputeAreas(m_model.m_nCalcLast);
        return section;
    }

    // A construction line of the given types, its rows "stake|centre|left|right".
    CHdm::CShgX& AddLine(const char* name, std::initializer_list<std::vector<CString>> rows, int offsetType = 0,
                         int heightType = 2)
    {
        // The default types read each point as "offset;elevation" with the offset from the centre,
        // so "4;100.5" lies 4 m out at 100.5. Several points are parted by "|", and an empty cell
        // leaves that side without a line.
        CHdm::CShgX line;
        line.m_strName = name;
        line.m_nOffsetType = offsetType;
        line.m_nHeightType = heightType;
        for (const std::vector<CString>& cells : rows) {
            CHdm::CStrDmx row;
            row.m_strStation = cells[0];
            row.m_strCenterElev = cells[1];
            row.m_strGroundL = cells[2];
            row.m_strGroundR = cells[3];
            line.m_arDmx.Add(row);
        }
        m_model.m_arShgX.Add(line);
        // The reference points into the array, so it holds only until another line is added or the
        // list is emptied.
        return m_model.m_arShgX[m_model.m_arShgX.GetSize() - 1];
    }

    // Mode 1 measures within capped sections, mode 0 between two construction lines. Line indexes
    // count from 0, with -1 for the ground and the number of lines for the design line: with two
    // lines, end 2 is the design and 3 does not exist. The done flag is cleared so that a later 1
    // can only come from the run under test.
    void Measure(int mode, int start, int end)
    {
        m_model.m_nStagedMeasure = mode;
        m_model.m_nMeasureStartLine = start;
        m_model.m_nMeasureEndLine = end;
        m_model.m_bStagedDone = 0;
    }
};

TEST_F(StagedQuantitiesTest, FromTheGroundToTheDesignLineTheStageIsTheCappedSection)
{
    AddCapped(0.0, 2.0);
    AddCapped(20.0, 3.5);
    // Over-fill, as the area step counts it in the fill.
    for (int i : {0, 1}) {
        m_model.m_arDDmSj[i].m_dOverfillArea = 1.25;
        // The over-fill goes into the fill area as well, because the staged fill is expected to be
        // that total, less 1.25 when over-fill is not counted.
        m_model.m_arDDmSj[i].m_dFillArea += 1.25;
    }
    Measure(1, -1, 0);
    for (int countOverfill : {0, 1}) {
        SCOPED_TRACE(countOverfill);
        m_model.m_bCountOverfill = countOverfill;
        // The second pass runs with the done flag still set from the first, so a direct call has
        // to compute again and pick up the changed over-fill setting.
        ASSERT_EQ(m_model.ComputeStagedQuantities(), 1);
        EXPECT_EQ(m_model.m_bStagedDone, 1);
        EXPECT_EQ(m_model.m_nStagedFirst, 0);
        EXPECT_EQ(m_model.m_nStagedLast, 1);
        for (int i : {0, 1}) {
            const CHdm::CDDmSj& section = m_model.m_arDDmSj[i];
            ASSERT_GT(section.m_dCutArea, 1.0);
            EXPECT_NEAR(section.m_dStagedCutArea, section.m_dCutArea, 1e-6);
            EXPECT_NEAR(section.m_dStagedFillArea, section.m_dFillArea - (countOverfill ? 0.0 : 1.25), 1e-6);
            EXPECT_EQ(section.m_dStagedOverfillArea, countOverfill ? 1.25 : 0.0);
            // The lines start at the centre: the clearing line and the design line.
            for (const CArray<CDataUnit>* line :
                 {&section.m_arStage1L, &section.m_arStage1R, &section.m_arStage2L, &section.m_arStage2R})
                EXPECT_EQ((*line)[0].x, 0.0);
            EXPECT_EQ(section.m_arStage1L.GetSize(), section.m_arClearL.GetSize());
            // Two points of the riro and one at the slope's foot: for h = 2 these are (0, 102),
            // (6, 102) and (9, 100).
            EXPECT_EQ(section.m_arStage2L.GetSize(), 3);
        }
    }
}

TEST_F(StagedQuantitiesTest, AConstructionLineAboveTheGroundMeasuresTheFillBelowIt)
{
    const double h = 2.0;
    AddCapped(0.0, h);
    AddCapped(20.0, h);
    // Half a metre above the ground on the left of the first stake, nothing on the right.
    AddLine("一期", {{"K0+000", "100.5", "4;100.5|25;100.5", ""}});
    Measure(1, -1, 0);
    ASSERT_EQ(m_model.ComputeStagedQuantities(), 1);
    const double top = 100.0 + h;
    // The construction line is typed out to 25 m but must stop at the fill slope. With the top at
    // 102 it is 1.5 m down the slope, so they meet at 6 + 1.5 x 1.5 = 8.25.
    const double meet = kHalfWidth + kFillRun * (top - 100.5);
    // A trapezoid 8.25 m wide above and 9 m below, 0.5 m high: 4.3125 square metres.
    const Polygon below = {{0.0, 100.0}, {0.0, 100.5}, {meet, 100.5}, {kHalfWidth + kFillRun * h, 100.0}};
    const CHdm::CDDmSj& first = m_model.m_arDDmSj[0];
    EXPECT_NEAR(first.m_dStagedFillArea, ShoelaceArea(below), 1e-9);
    EXPECT_EQ(first.m_dStagedCutArea, 0.0);
    EXPECT_EQ(first.m_arStage2L.GetSize(), 3);
    EXPECT_TRUE(first.m_arStage1R.IsEmpty() && first.m_arStage2R.IsEmpty());
    // The stake the line does not reach keeps no works.
    const CHdm::CDDmSj& second = m_model.m_arDDmSj[1];
    EXPECT_EQ(second.m_dStagedFillArea + second.m_dStagedCutArea, 0.0);
    EXPECT_TRUE(second.m_arStage2L.IsEmpty() && second.m_arStage2R.IsEmpty());
}

TEST_F(StagedQuantitiesTest, TwoSurveyedLinesMeasureApartWithTheirEndsClosed)
{
    // Close mode 0 stops both lines at the shorter offset, 1 joins their outer points, and 2 runs
    // a slope from the end line's outer point to the start line's level. For start "10;100" and
    // end "6;101" the fills are 6, 8 and 6.75, the last because the 1:1.5 slope lands at 6 + 1.5 =
    // 7.5. In cut the slope is 1:1: from (8, 99) it reaches level 100 at 9, past the start line's
    // own end at 4. An end line above the start gives fill, below it cut.
    const struct Case {
        const char* name;
        const char* start;
        const char* end;
        int closeMode;
        Polygon fill;
        Polygon cut;
    } cases[] = {
        {"parallel", "10;100", "10;100.3", 0, {{0, 100}, {10, 100}, {10, 100.3}, {0, 100.3}}, {}},
        {"parallel swapped", "10;100.3", "10;100", 0, {}, {{0, 100}, {10, 100}, {10, 100.3}, {0, 100.3}}},
        {"common offsets", "10;100", "6;101", 0, {{0, 100}, {6, 100}, {6, 101}, {0, 101}}, {}},
        {"outer points joined", "10;100", "6;101", 1, {{0, 100}, {10, 100}, {6, 101}, {0, 101}}, {}},
        {"shorter start joined", "4;100", "8;99", 1, {}, {{0, 100}, {4, 100}, {8, 99}, {0, 99}}},
        {"fill slope", "10;100", "6;101", 2, {{0, 100}, {7.5, 100}, {6, 101}, {0, 101}}, {}},
        {"cut slope beyond the start", "4;100", "8;99", 2, {}, {{0, 100}, {9, 100}, {8, 99}, {0, 99}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_model.m_arShgX.RemoveAll();
        // The centre elevation is the text after the semicolon, "100.3" from "10;100.3", so each
        // line is level from the centre outwards.
        AddLine("一期", {{"K0+010", CString(c.start).Mid(CString(c.start).Find(';') + 1), c.start, ""}});
        AddLine("二期", {{"K0+010", CString(c.end).Mid(CString(c.end).Find(';') + 1), c.end, ""}});
        m_model.m_nShgXCloseMode = c.closeMode;
        Measure(0, 0, 1);
        ASSERT_EQ(m_model.ComputeStagedQuantities(), 1);
        // Both lines name the same stake, which gives one section. The count stays at one through
        // all cases because each run replaces the sections of the run before.
        ASSERT_EQ(m_model.m_arDDmSj.GetSize(), 1);
        const CHdm::CDDmSj& section = m_model.m_arDDmSj[0];
        EXPECT_NEAR(section.m_dStagedFillArea, c.fill.empty() ? 0.0 : ShoelaceArea(c.fill), 1e-9);
        EXPECT_NEAR(section.m_dStagedCutArea, c.cut.empty() ? 0.0 : ShoelaceArea(c.cut), 1e-9);
    }
}

TEST_F(StagedQuantitiesTest, MeasuringApartRebuildsTheStakesFromBothLines)
{
    CHdm::CFlKchQj bridge;
    bridge.m_strStartStation = "K0+010";
    bridge.m_strEndStation = "K0+030";
    bridge.m_strName = "桥梁";
    m_model.m_arFlKchQj.Add(bridge);
    AddCapped(0.0, 2.0);
    m_model.m_bPrepared = 1;
    AddLine("一期", {{"K0+000", "100", "5;100", "5;100"}, {"K0+020", "100", "8;100", "3;100"}});
    // K0+020.002 is 2 mm from the first line's K0+020 and must fall together with it, so four rows
    // make three stakes: 0, 20 and 40.
    AddLine("二期", {{"K0+020.002", "101", "4;101", "6;101"}, {"K0+040", "101", "4;101", "4;101"}});
    m_model.m_nShgXCloseMode = 0;
    Measure(0, 0, 1);
    ASSERT_EQ(m_model.ComputeStagedQuantities(), 1);

    ASSERT_EQ(m_model.m_arDDmSj.GetSize(), 3);
    EXPECT_EQ(m_model.m_nCalcFirst, 0);
    EXPECT_EQ(m_model.m_nCalcLast, 2);
    EXPECT_EQ(m_model.m_nStagedFirst, 0);
    EXPECT_EQ(m_model.m_nStagedLast, 2);
    // The rebuilt stakes replace the capped section, so neither flag may go on claiming that
    // preparation or capping holds.
    EXPECT_EQ(m_model.m_bPrepared + m_model.m_bCapped, 0);
    EXPECT_EQ(m_model.m_bStagedDone, 1);
    const CHdm::CDDmSj& middle = m_model.m_arDDmSj[1];
    EXPECT_NEAR(middle.m_Zh.station, kOrigin + 20.0, 0.005);
    EXPECT_NEAR(middle.m_Zh.x, 20.0, 0.005);
    // The start line supplies the ground elevation and the end line the design elevation.
    EXPECT_EQ(middle.m_dGroundElev, 100.0);
    EXPECT_EQ(middle.m_dDesignElev, 101.0);
    // The land width on each side is the farther reach of the two lines: 8 against 4 on the left,
    // 3 against 6 on the right.
    EXPECT_EQ(middle.m_dLandL, 8.0);
    EXPECT_EQ(middle.m_dLandR, 6.0);
    // The lines are 1 m apart and close mode 0 keeps the shorter offset, giving 4 on the left and
    // 3 on the right.
    EXPECT_NEAR(middle.m_dStagedFillArea, 4.0 + 3.0, 1e-9);
    // The bridge: marked before it and inside it.
    EXPECT_EQ(m_model.m_arDDmSj[0].m_nCapKind, 1);
    EXPECT_EQ(middle.m_nCapKind, -1);
    // A stake of one line alone has no works and no lines.
    for (int i : {0, 2}) {
        const CHdm::CDDmSj& alone = m_model.m_arDDmSj[i];
        EXPECT_EQ(alone.m_dStagedFillArea + alone.m_dStagedCutArea, 0.0);
        EXPECT_TRUE(alone.m_arStage2L.IsEmpty() && alone.m_arStage2R.IsEmpty());
    }
}

TEST_F(StagedQuantitiesTest, EachRefusalIsShownAndComputesNothing)
{
    // Stations K0+100 to K0+200 do not exist.
    AddChainBreak("100", "200");
    AddCapped(0.0, 2.0);
    CString parseFault;
    {
        CArray<CDataUnit> points;
        // The expected text is taken from the parser itself, so the last case checks the row and
        // side put before it without repeating its wording.
        parseFault = ParseGroundLinePoints("4;", points, 0, 2, 100.0, 0.0, 0.0);
        ASSERT_FALSE(parseFault.IsEmpty());
    }
    const struct Case {
        const char* name;
        int mode;
        int start;
        int end;
        const char* station;
        const char* centre;
        const char* left;
        CString message;
    } cases[] = {
        {"end not after start", 1, 1, 1, "K0+000", "101", "4;101", "计量结束线应在计量开始线的期数之后。"},
        {"a line that is not there", 1, 0, 3, "K0+000", "101", "4;101", "计量开始线或计量结束线不存在。"},
        {"apart from the ground", 0, -1, 1, "K0+000", "101", "4;101",
         "您选择的是两期断面独立工计量，计量开始线不可选择地面线，如实际计算的是地面线，您可以用某期施工线来输入地面线。"},
        {"apart to the design", 0, 0, 2, "K0+000", "101", "4;101",
         "您选择的是独立进行施工计量，计量结束线不可选择设计线，如实际计算的是设计线，您可以用某期施工线来输入设计线。"},
        {"no such stake", 1, -1, 1, "K0+150", "101", "4;101", "二期第1行：桩号不存在。"},
        {"no centre elevation", 1, -1, 1, "K0+000", "", "4;101", "二期第1行：中桩高程未输入。"},
        {"a line that does not parse", 1, -1, 1, "K0+000", "101", "4;", "二期第1行：左施工线" + parseFault},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_model.m_arShgX.RemoveAll();
        AddLine("一期", {{"K0+000", "100.5", "4;100.5", ""}});
        // Only this second line takes the case's values, which is why the row faults name 二期 and
        // its first row.
        AddLine("二期", {{c.station, c.centre, c.left, ""}});
        Measure(c.mode, c.start, c.end);
        // A preset of -1 shows whether a refused run has touched the staged range.
        m_model.m_nStagedFirst = m_model.m_nStagedLast = -1;
        Responder().ClearEvents();
        EXPECT_EQ(m_model.ComputeStagedQuantities(), 0);
        EXPECT_EQ(Responder().Messages(), std::vector<CString>{c.message});
        EXPECT_EQ(m_model.m_bStagedDone, 0);
        EXPECT_EQ(m_model.m_nStagedFirst, -1);
        EXPECT_EQ(m_model.m_arDDmSj.GetSize(), 1);
    }
}

TEST_F(StagedQuantitiesTest, MeasuringWithinSectionsCapsThemFirst)
{
    AddCapped(0.0, 2.0);
    m_model.m_bCapped = 0;
    m_model.m_bCapSucceeds = 0;
    Measure(1, -1, 0);
    EXPECT_EQ(m_model.ComputeStagedQuantities(), 0);
    // One capping call is recorded, and its failure is what makes the computation return 0.
    EXPECT_EQ(m_model.m_capCalls, (std::vector<std::pair<int, int>>{{-1, 0}}));
    m_model.m_bCapSucceeds = 1;
    EXPECT_EQ(m_model.ComputeStagedQuantities(), 1);
    // The staged table runs the computation when its results are not there.
    m_model.m_bStagedDone = 0;
    AddCapped(20.0, 2.0);
    ASSERT_EQ(m_model.ShowStagedEarthworkTable(false), 1);
    EXPECT_EQ(m_model.m_bStagedDone, 1);
    // Two rows show that the table's own run took in the section added after the last computation.
    EXPECT_EQ(View().GetRowCount(), 2);
}

} // namespace
