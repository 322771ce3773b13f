// The staged sections in kilometre columns or one column, and the sketch of a construction line's
// rows, stacked or alone, over the matching capped section or with its own centre line. Scale
// 1:200 and text height 20: the label pitch R is 0.48.

#include "capped_section_fixture.h"

#include <array>
#include <initializer_list>
#include <vector>

namespace {

constexpr double kSketchPitch = 0.48;

class ConstructionLineSketch : public CappedSectionTest {
protected:
    using Row = std::array<const char*, 4>; // stake, centre elevation, left, right

    void SetUp() override
    {
        CappedSectionTest::SetUp();
        m_model.m_nStagedMeasure = 0;
        Line().m_dStationTolerance = 0.01;
    }

    // Construction line 0 with its rows, in the offset and height types.
    void Type(const std::vector<Row>& rows, int offsetType = 0, int heightType = 0)
    {
        CHdm::CShgX& line = m_model.m_arShgX[0];
        line.m_nOffsetType = offsetType;
        line.m_nHeightType = heightType;
        line.m_arDmx.RemoveAll();
        for (const Row& typed : rows) {
            CHdm::CStrDmx row;
            row.m_strStation = typed[0];
            row.m_strCenterElev = typed[1];
            row.m_strGroundL = typed[2];
            row.m_strGroundR = typed[3];
            line.m_arDmx.Add(row);
        }
    }

    // A straight due north from station 0 at the origin.
    void StraightPlan()
    {
        CArray<CPmZdView::CPmElement>& chain = Line().m_arrPmElement;
        CPmZdView::CPmElement straight;
        ASSERT_TRUE(straight.SetElement('Z', 1, 0.0, 0.0, 0.0, 0.0, 2000.0, 0.0, 0.0).IsEmpty());
        chain.Add(straight);
        CPmZdView::CPmElement end;
        ASSERT_TRUE(end.SetElement(' ', 1, 2000.0, 2000.0, 0.0, 0.0, 0.0, 0.0, 0.0).IsEmpty());
        chain.Add(end);
        Line().m_bPlanDone = 1;
    }

    // Ground-line stakes capped by hand at the chainages, the computation range over them.
    void CappedStakes(std::initializer_list<double> chainages)
    {
        int i = 0;
        for (double chainage : chainages) {
            PlainSection(i, chainage, 90.0, 92.0);
            m_model.m_arDmx.Add(CHdm::CStrDmx());
            ++i;
        }
        m_model.m_nCalcFirst = 0;
        m_model.m_nCalcLast = i - 1;
    }

    std::vector<SectionPoints> Sketched() const { return Polylines("施工线"); }
};

TEST_F(ConstructionLineSketch, RowsThatCannotBeDrawnAreNamedInPlaceOfTheDrawing)
{
    const CString choose = "请在数据窗口选择一行数据，并点击“全显”命令查看图形。";
    const struct {
        std::vector<Row> rows;
        int offsetType;
        int line, row;
        CString text;
        size_t drawn; // polylines of the rows before the fault
    } cases[] = {
        // A line outside the list: an empty drawing and nothing said.
        {{}, 0, 2, -2, "", 0},
        {{}, 0, -1, 0, "", 0},
        // No row chosen, or one past the end.
        {{{"K1+000", "100", "2;-1", ""}}, 0, 0, -1, choose, 0},
        {{{"K1+000", "100", "2;-1", ""}}, 0, 0, 1, choose, 0},
        // All rows of a line without rows draw nothing.
        {{}, 0, 0, -2, "", 0},
        {{{"K1+000", "100", "2;-1", ""}, {"", "100", "2;-1", ""}}, 0, 0, -2,
         "第2条施工线数据存在错误或尚未输入完整：桩号必须输入", 1},
        {{{"K1+000", "", "2;-1", ""}}, 0, 0, 0, "第1条施工线数据存在错误或尚未输入完整：施工中桩高程必须输入", 0},
        {{{"K1+000", "100", "2;-1", ""}, {"K1+000", "100", "2;-1", "3;1"}, {"K1+020", "100", "", ""}}, 0, 0, -5,
         "第3条施工线数据存在错误或尚未输入完整：左侧与右侧施工线至少输入一项", 3},
        {{{"*K1+000", "100", "2;-1", ""}}, 0, 0, 0, "第1条施工线数据存在错误：桩号不存在，请检查桩号及断链数据", 0},
        {{{"K1+000", "100", "2", ""}}, 0, 0, 0,
         "第1条施工线左侧数据存在错误：数据输入格式有误，单行输入方式的格式应为“平距;高差|平距;高差”，即平距与高差间以分号"
         "分隔，各组“平距;高差”间以“|”号分隔，或切换到多行输入方式下进行输入。",
         0},
        // The left side is drawn before the right one fails.
        {{{"K1+000", "100", "2;-1", "3;"}}, 0, 0, 0,
         "第1条施工线右侧数据存在错误：数据输入有误，测量点的平距与高差（或高程）应当输入完整。可在“项目”中设置为其它数据"
         "类型。",
         1},
        // Coordinates need the stake's plan point, and there is no plan.
        {{{"K1+000", "100", "1000;-3;98", ""}}, 2, 0, 0,
         "第1条施工线桩号无法获得中桩坐标，“平距类型”不能使用“由坐标反算”。", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Type(c.rows, c.offsetType);
        m_view.SetNoDrawingText("earlier");
        m_model.DrawConstructionLines(c.line, c.row);
        EXPECT_EQ(m_view.m_strNoDrawingText, c.text);
        EXPECT_EQ(Sketched().size(), c.drawn);
    }
}

TEST_F(ConstructionLineSketch, AllRowsStackEachCentreElevationAtItsRowsSpacing)
{
    Type({{"K1+000", "100.5", "2;-1|5;-2", "3;1"},
          {"K1+020", "80", "", "4;0.5"},
          {"K1+040", "120", "1;1", ""},
          {"K1+060", "95.25", "6;-0.5", "6;0.5"}});
    m_model.DrawConstructionLines(0, -2);
    EXPECT_TRUE(m_view.m_strNoDrawingText.IsEmpty());

    // Row r's centre at r x 50 whatever its elevation; its centre line 8 m long around it, the
    // station and the elevation 4R and 6R further below, 4 m under the line.
    const auto centres = Lines("横断面中线");
    const auto stations = Texts("横断面桩号");
    const auto heights = Texts("横断面中桩");
    ASSERT_EQ(centres.size(), 4u);
    ASSERT_EQ(stations.size(), 4u);
    ASSERT_EQ(heights.size(), 4u);
    const char* elevations[] = {"H=100.500", "H=80.000", "H=120.000", "H=95.250"};
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_NEAR(centres[r]->m_ptStart.x, 50.0 * r - 4, 1e-9);
        EXPECT_NEAR(centres[r]->m_ptEnd.x, 50.0 * r + 4, 1e-9);
        EXPECT_EQ(centres[r]->m_ptStart.y, 0.0);
        EXPECT_EQ(stations[r]->m_strText, Station(1000.0 + 20 * r));
        EXPECT_NEAR(stations[r]->m_pt.x, 50.0 * r - 4 * kSketchPitch - 4, 1e-9);
        EXPECT_EQ(heights[r]->m_strText, elevations[r]);
        EXPECT_NEAR(heights[r]->m_pt.x, 50.0 * r - 6 * kSketchPitch - 4, 1e-9);
        EXPECT_EQ(heights[r]->m_pt.y, 0.0);
    }
    // Left to the left and right to the right of each centre, left first.
    const auto lines = Sketched();
    ASSERT_EQ(lines.size(), 6u);
    ExpectPoints(lines[0], {{0.0, 0.0}, {-1.0, -2.0}, {-2.0, -5.0}}, "row 1 left");
    ExpectPoints(lines[1], {{0.0, 0.0}, {1.0, 3.0}}, "row 1 right");
    ExpectPoints(lines[2], {{50.0, 0.0}, {50.5, 4.0}}, "row 2 right alone");
    ExpectPoints(lines[3], {{100.0, 0.0}, {101.0, -1.0}}, "row 3 left alone");
    ExpectPoints(lines[5], {{150.0, 0.0}, {150.5, 6.0}}, "row 4 right");
    // Each point beyond the centre labelled below it with its offset and elevation.
    const auto left = m_view.LabelsOn("地面线标注");
    const auto right = m_view.LabelsOn("施工线标注");
    ASSERT_EQ(left.size(), 4u);
    ASSERT_EQ(right.size(), 3u);
    EXPECT_EQ(left[1].x, -2.0);
    EXPECT_EQ(left[1].y, -5.0);
    EXPECT_EQ(left[1].offset, 5.0);
    EXPECT_EQ(left[1].elevation, 98.5);
    EXPECT_EQ(left[1].up, 0);
    EXPECT_EQ(right[1].offset, 4.0);
    EXPECT_EQ(right[1].elevation, 80.5);

    // One row lies at its true elevation.
    m_view.labels.clear();
    m_model.DrawConstructionLines(0, 3);
    ASSERT_EQ(Lines("横断面中线").size(), 1u);
    EXPECT_NEAR(Lines("横断面中线")[0]->m_ptStart.x, 95.25 - 4, 1e-9);
    ASSERT_EQ(Sketched().size(), 2u);
    ExpectPoints(Sketched()[0], {{95.25, 0.0}, {94.75, -6.0}}, "row 4 alone");
    EXPECT_EQ(m_view.labels.size(), 2u);
}

TEST_F(ConstructionLineSketch, CoordinatesAreMeasuredFromThePlanPointOfTheStake)
{
    StraightPlan();
    Type({{"K1+000", "100", "1000;-3;98", "1004;0;101.5"}}, 2, 2);
    m_model.DrawConstructionLines(0, 0);
    EXPECT_TRUE(m_view.m_strNoDrawingText.IsEmpty());
    const auto lines = Sketched();
    ASSERT_EQ(lines.size(), 2u);
    ExpectPoints(lines[0], {{100.0, 0.0}, {98.0, -3.0}}, "left");
    ExpectPoints(lines[1], {{100.0, 0.0}, {101.5, 4.0}}, "right");
}

TEST_F(ConstructionLineSketch, OnCappedSectionsEachRowLiesOnItsSection)
{
    m_model.m_nStagedMeasure = 1;
    Type({{"K1+020.004", "91", "500;497;89", "500;502;93"}}, 2, 2);
    m_model.m_bCapped = 0;
    m_model.DrawConstructionLines(0, 0);
    EXPECT_EQ(m_view.m_strNoDrawingText, "您选择的是按戴帽断面分期计量，需要输入横断面地面线数据。");
    EXPECT_EQ(m_model.capRuns, 0);

    CappedStakes({1000.0, 1020.0, 1040.0});
    m_model.capResult = 0;
    m_model.DrawConstructionLines(0, 0);
    EXPECT_EQ(m_view.m_strNoDrawingText, "戴帽未成功，请先检查横断面图。");

    // Matched within the tolerance; the centre point is the section's, no plan is asked.
    m_model.capResult = 1;
    m_model.m_arDDmSj[1].m_Zh.x = 500.0;
    m_model.m_arDDmSj[1].m_Zh.y = 500.0;
    m_model.DrawConstructionLines(0, 0);
    EXPECT_TRUE(m_view.m_strNoDrawingText.IsEmpty());
    EXPECT_EQ(m_model.capRuns, 2);
    // The section with its centre line and station, not its labels, at its true elevations.
    ExpectPoints({Polylines("横断面设计线").at(0).front()}, {{92.0, 0.0}}, "section");
    EXPECT_EQ(TextsOf("横断面桩号"), std::vector<CString>{Station(1020.0)});
    EXPECT_TRUE(Texts("横断面面积").empty());
    const auto lines = Sketched();
    ASSERT_EQ(lines.size(), 2u);
    ExpectPoints(lines[0], {{91.0, 0.0}, {89.0, -3.0}}, "left");
    ExpectPoints(lines[1], {{91.0, 0.0}, {93.0, 2.0}}, "right");
    EXPECT_TRUE(m_view.LabelsOn("施工线标注").empty());
    for (const LabelRecordingView::Label& label : m_view.LabelsOn("地面线标注"))
        EXPECT_FALSE(label.x == 89.0 && label.y == -3.0);

    // Stacked, the rows keep their spacing over the sections; capped now, no capping again.
    Type({{"K1+000", "91", "2;1", ""}, {"K1+040", "93", "", "2;1"}}, 0, 0);
    m_model.DrawConstructionLines(0, -2);
    EXPECT_EQ(m_model.capRuns, 2);
    ExpectPoints({Polylines("横断面设计线").at(0).front(), Polylines("横断面设计线").at(2).front()},
                 {{92.0 - 91.0, 0.0}, {92.0 + 50.0 - 93.0, 0.0}}, "stacked sections");

    // Between two sections, beyond the last, or off by more than the tolerance: not capped.
    for (const char* stake : {"K1+030", "K1+100", "K1+020.011"}) {
        SCOPED_TRACE(stake);
        Type({{"K1+000", "91", "2;1", ""}, {stake, "91", "2;1", ""}});
        m_model.DrawConstructionLines(0, -2);
        EXPECT_EQ(m_view.m_strNoDrawingText,
                  "您选择的是按戴帽断面分期，第2条施工线桩号不在已戴帽成功的横断图中，即在横断面地面线数据中无该桩号，"
                  "或不在指定的计算范围中，请先检查横断面图。");
    }
}

TEST_F(ConstructionLineSketch, TreeNodesSketchTheMeasurementStartAndEndLines)
{
    Type({{"", "100", "2;1", ""}});
    m_model.m_arShgX[1].m_arDmx.SetSize(2);
    m_model.m_arShgX[1].m_arDmx[0].m_strStation = "K1+000";
    m_model.m_arShgX[1].m_arDmx[0].m_strCenterElev = "100";
    m_model.m_arShgX[1].m_arDmx[0].m_strGroundR = "2;1";
    m_model.m_arShgX[1].m_arDmx[1].m_strStation = "K1+020";
    m_model.m_nMeasureStartLine = 0;
    m_model.m_nMeasureEndLine = 1;
    m_model.DrawConstructionLines(0);
    EXPECT_EQ(m_view.m_strNoDrawingText, "第1条施工线数据存在错误或尚未输入完整：桩号必须输入");
    m_model.DrawConstructionLines(1);
    EXPECT_EQ(m_view.m_strNoDrawingText, "第2条施工线数据存在错误或尚未输入完整：施工中桩高程必须输入");
    EXPECT_EQ(Sketched().size(), 1u);
    // The ground as start line, the design line as end line, or a line not there have no
    // sketch, and the view says why.
    struct Case {
        int start;
        int end;
        int endNode;
        const char* text;
    };
    const Case cases[] = {
        {-1, 1, 0, "计量开始线为地面线，无开始施工线图形。"},
        {0, 2, 1, "计量结束线为设计线，无结束施工线图形。"},
        {2, 3, 0, "计量开始线不存在，无开始施工线图形。"},
        {0, 3, 1, "计量结束线不存在，无结束施工线图形。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        m_model.m_nMeasureStartLine = c.start;
        m_model.m_nMeasureEndLine = c.end;
        m_model.DrawConstructionLines(c.endNode);
        EXPECT_EQ(m_view.m_strNoDrawingText, c.text);
        EXPECT_TRUE(Sketched().empty());
    }
}

class StagedSections : public CappedSectionTest {
protected:
    // Sections at the chainages with staged fill and cut areas, each end line starting at its
    // centre design elevation, design i above ground; the staged range over them.
    void Staged(const std::vector<std::array<double, 3>>& sections)
    {
        int i = 0;
        for (const auto& [chainage, fill, cut] : sections) {
            CHdm::CDDmSj& section = PlainSection(i, chainage, 100.0, 100.0 + i);
            section.m_dStagedFillArea = fill;
            section.m_dStagedCutArea = cut;
            SetLine(section.m_arStage1R, {{0.0, 100.0}, {10.0, 100.0}});
            SetLine(section.m_arStage2R, {{0.0, 100.0 + i}, {10.0, 100.0 + i}});
            ++i;
        }
        m_model.m_nCalcFirst = m_model.m_nStagedFirst = 0;
        m_model.m_nCalcLast = m_model.m_nStagedLast = i - 1;
        m_model.m_bStagedDone = 1;
    }

    // Where each section's end line starts: its centre design elevation as placed.
    SectionPoints Placed(const char* layer) const
    {
        SectionPoints placed;
        for (const SectionPoints& line : Polylines(layer))
            placed.push_back(line.front());
        return placed;
    }
};

TEST_F(StagedSections, TheStageIsComputedWhenNeededAndItsFailureDrawsNothing)
{
    Staged({{1000.0, 1.0, 0.0}});
    m_model.m_bStagedDone = 0;
    m_model.stagedResult = 0;
    EXPECT_EQ(m_model.DrawStagedSections(), 0);
    EXPECT_EQ(m_model.stagedRuns, 1);
    EXPECT_TRUE(Placed("计量结束线").empty());

    m_model.stagedResult = 1;
    EXPECT_EQ(m_model.DrawStagedSections(), 1);
    EXPECT_EQ(m_model.DrawStagedSections(), 1);
    EXPECT_EQ(m_model.stagedRuns, 2);
    EXPECT_EQ(Placed("计量结束线").size(), 1u);
}

TEST_F(StagedSections, OnCappedSectionsKilometresStartColumns)
{
    // Areas of 0.0001 or less take no place; a deduction stake with areas does.
    Staged({{980.0, 2.0, 0.0},
            {990.0, 0.0001, 0.0001},
            {1020.0, 0.0, 0.0},
            {1030.0, 0.0, 0.00011},
            {1040.0, 0.5, 0.5}});
    m_model.m_arDDmSj[3].m_nCapKind = -1;
    m_model.m_bDrawPageByKm = 1;
    EXPECT_EQ(m_model.DrawStagedSections(), 1);
    EXPECT_EQ(m_model.capRuns, 0);
    ExpectPoints(Placed("计量结束线"), {{0.0, 200.0}, {0.0, 400.0}, {-50.0, 400.0}}, "columns");
    EXPECT_EQ(m_view.m_arrLayers[Layer("计量开始线")].m_nColor, 20);
    EXPECT_EQ(m_view.m_arrLayers[Layer("计量结束线")].m_nColor, 5);

    m_model.m_bDrawPageByKm = 0;
    EXPECT_EQ(m_model.DrawStagedSections(), 1);
    ExpectPoints(Placed("计量结束线"), {{-50.0, 0.0}, {-100.0, 0.0}, {-150.0, 0.0}}, "one column");
}

TEST_F(StagedSections, OnConstructionLinesAloneOneColumnAndCappingMustRunAgain)
{
    Staged({{980.0, 2.0, 0.0}, {990.0, 0.0, 0.0}, {1030.0, 0.0, 1.0}, {1040.0, 0.5, 0.5}});
    m_model.m_nStagedMeasure = 0;
    m_model.m_bDrawPageByKm = 1;
    m_model.m_bPrepared = m_model.m_bCapped = 1;
    EXPECT_EQ(m_model.DrawStagedSections(), 1);
    ExpectPoints(Placed("结束施工线"), {{-50.0, 0.0}, {-100.0, 0.0}, {-150.0, 0.0}}, "one column");
    EXPECT_TRUE(Polylines("横断面设计线").empty());
    EXPECT_EQ(m_model.m_bPrepared, 0);
    EXPECT_EQ(m_model.m_bCapped, 0);
    EXPECT_EQ(m_model.capRuns, 0);
    const CDrawView::CLayer& end = m_view.m_arrLayers[Layer("结束施工线")];
    EXPECT_EQ(end.m_nColor, 1);
    EXPECT_EQ(end.m_nLineStyle, 16);
}

} // namespace
