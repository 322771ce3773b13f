// Capped sections laid out: the failed ones, runs in kilometre columns, paper sheets (A3 at 1:200:
// W 84, H 59.4, M 2, R 0.48, AW 76, AH 53.48, sheets 20 apart) and staged sheets; and the
// section drawn by its construction lines alone.

#include "capped_section_fixture.h"

#include "scripted_interaction.h"

#include <cmath>

namespace {

constexpr double kR = 0.48;
// The area text under a construction-line section is placed with this value: 10.0 - 6 * 0.756 +
// 100.0 = 105.464.
constexpr double kRunS = 0.756;

// The tests fill m_model directly, call one of its draw methods and read the outcome back by layer
// name. Centres reduces the design lines to one point per section, which is enough to check the
// layout.
class SectionRuns : public CappedSectionTest {
protected:
    // Sections 0 .. count - 1, 20 m apart from K1+000 unless told, design i above ground.
    void Sections(int count, double first = 1000.0, double step = 20.0)
    {
        // Ground is 100 throughout and design i is 100 + i. Expected centres that do not depend on
        // i therefore show that the design elevation itself is what gets placed.
        for (int i = 0; i < count; ++i)
            PlainSection(i, first + step * i, 100.0, 100.0 + i);
        // The range covers all the sections just added. A test that needs another range sets it
        // after this call, since it is overwritten here.
        m_model.m_nCalcFirst = 0;
        m_model.m_nCalcLast = count - 1;
    }

    // Where each drawn section's centre design elevation landed: the first vertex of its left
    // design line.
    SectionPoints Centres() const
    {
        // Each section leaves two polylines on the layer, the left one first, so a step of 2 picks
        // the left ones. A section with a single design line would shift the reading of those
        // after it.
        SectionPoints centres;
        const auto design = Polylines("横断面设计线");
        for (size_t k = 0; k < design.size(); k += 2)
            centres.push_back(design[k].front());
        return centres;
    }
};

TEST_F(SectionRuns, FailedSectionsHangOneUnderTheOther)
{
    Sections(21);
    m_model.m_nCalcFirst = 10;
    // Both failures lie within 10..20. Their designs stand at 112 and 117, yet they land at -50
    // and -100: the place follows from the order among the failed sections, not from index or
    // elevation.
    m_model.m_arDDmSj[12].m_strCapError = "左地面线不足。";
    m_model.m_arDDmSj[17].m_strCapError = "右地面线不足。";
    m_model.FindFailedSections();
    EXPECT_EQ(m_model.capRuns, 1);
    ExpectPoints(Centres(), {{-50.0, 0.0}, {-100.0, 0.0}}, "failed sections");
    EXPECT_TRUE(m_view.m_strNoDrawingText.IsEmpty());

    // Capped now: the second run draws the same without capping again.
    m_model.FindFailedSections();
    EXPECT_EQ(m_model.capRuns, 1);
    ExpectPoints(Centres(), {{-50.0, 0.0}, {-100.0, 0.0}}, "second run");
}

TEST_F(SectionRuns, FailedSectionsSayWhyNothingIsDrawn)
{
    const CString bridges = "所有横断面位于桥梁隧道段，无有效横断面，请检查地面线桩号及全线测设的“桥梁隧道”数据。";
    // In the first row section 1 carries an error, but its marker -1 leaves it out, so no valid
    // section remains. The last two rows have valid sections and a range, 2..1 or -1..-1, that
    // reaches none of them; both cases give the same text.
    const struct {
        std::vector<int> markers;  // deduction marker per section
        std::vector<int> failed;
        int first, last;
        const char* text;
    } cases[] = {
        {{-1, -1, -1}, {1}, 0, 2, bridges},
        {{0, -1, 0}, {}, 0, 2, "戴帽成功，未发现错误横断面"},
        {{0, 0, 0}, {}, 2, 1, bridges},
        {{0, 0, 0}, {}, -1, -1, bridges},
    };
    for (const auto& c : cases) {
        // Without this the records of the row before would stay in the array, together with their
        // markers and error texts.
        m_model.m_arDDmSj.RemoveAll();
        Sections(static_cast<int>(c.markers.size()));
        for (size_t i = 0; i < c.markers.size(); ++i)
            m_model.m_arDDmSj[static_cast<int>(i)].m_nCapKind = c.markers[i];
        for (int i : c.failed)
            m_model.m_arDDmSj[i].m_strCapError = "右地面线不足。";
        // Set after Sections, which has just written its own range.
        m_model.m_nCalcFirst = c.first;
        m_model.m_nCalcLast = c.last;
        m_model.FindFailedSections();
        EXPECT_EQ(m_view.m_strNoDrawingText, c.text) << c.first << " " << c.last;
        EXPECT_TRUE(Polylines("横断面设计线").empty());
    }

    // Capping that cannot run leaves the drawing empty and says nothing more.
    m_model.m_bCapped = 0;
    // The range is still -1..-1 and the view still holds the text of the last row. An empty text
    // afterwards shows that the failed capping is met before the range is judged, and that the old
    // text is cleared.
    m_model.capResult = 0;
    m_model.FindFailedSections();
    EXPECT_TRUE(m_view.m_strNoDrawingText.IsEmpty());
}

TEST_F(SectionRuns, RunStartsAColumnForEachKilometre)
{
    // Once the stations are changed, 980 lies in the first kilometre and 1020 and 1040 in the
    // second. The columns stand at 200 and 400, and each starts at 0 and goes down by 50.
    Sections(4, 980.0);
    m_model.m_arDDmSj[1].m_Zh.station = 1020.0;
    m_model.m_arDDmSj[2].m_Zh.station = 1030.0;
    m_model.m_arDDmSj[3].m_Zh.station = 1040.0;
    m_model.m_arDDmSj[2].m_nCapKind = -1;
    m_model.m_arDDmSj[3].m_strCapReport[0] = "右填挖类型:填\r\n";
    m_model.m_bCapped = 1;
    // Index -1 draws the whole range; an index from 0 up draws that section alone. The report is
    // stored with a line end, which the drawn text no longer has.
    EXPECT_EQ(m_model.DrawSections(-1), 1);
    EXPECT_EQ(m_model.capRuns, 0);
    // The bridge stake takes no place.
    ExpectPoints(Centres(), {{0.0, 200.0}, {0.0, 400.0}, {-50.0, 400.0}}, "columns");
    EXPECT_EQ(TextsOf("横断面戴帽步骤"), std::vector<CString>{"右填挖类型:填"});

    // With paging off the kilometres share one column at 0, and its first section stands at -50
    // instead of 0.
    m_model.m_bDrawPageByKm = 0;
    EXPECT_EQ(m_model.DrawSections(-1), 1);
    ExpectPoints(Centres(), {{-50.0, 0.0}, {-100.0, 0.0}, {-150.0, 0.0}}, "one column");
}

TEST_F(SectionRuns, SingleSectionIgnoresPagingAndCapsItself)
{
    // Section 1 stands at station 1000, where paging would give it a kilometre column. Drawn alone
    // it goes to (-50, 0), the first place of the unpaged column.
    Sections(3, 980.0);
    EXPECT_EQ(m_model.DrawSections(1), 1);
    EXPECT_EQ(m_model.capRuns, 1);
    ExpectPoints(Centres(), {{-50.0, 0.0}}, "single section");

    // The refusal can reach the second call only through capping, so the section is capped again
    // for this draw. The drawing of the first call is gone as well.
    m_model.capResult = 0;
    EXPECT_EQ(m_model.DrawSections(1), 0);
    EXPECT_TRUE(Centres().empty());
}

// Marks the model as capped, so that no capping run disturbs the records a test fills, and fixes
// one column per sheet, so that sheet and column breaks coincide.
class SectionSheets : public SectionRuns {
protected:
    void SetUp() override
    {
        // The base set-up goes first, so that the values below are the ones the tests start from.
        SectionRuns::SetUp();
        m_model.m_bCapped = 1;
        m_model.m_bPageColumnsSet = 1;
        m_model.m_nPageColumns = 1;
    }

    // Sections whose slope reaches 15 m below the centre: boxes of 15 + 12R, two to a column.
    void TallSections(int count)
    {
        Sections(count);
        for (int i = 0; i < count; ++i) {
            CHdm::CDDmSj& section = m_model.m_arDDmSj[i];
            // Undoes the rising designs of Sections, so that all boxes are equally high: from 85 -
            // 5R = 82.6 to 103.36, that is 20.76. Two take 41.52 of the 53.48 available; three
            // would need 62.28.
            section.m_dDesignElev = section.m_dGroundElev = 100.0;
            SetLine(section.m_arSurfaceL, {{0.0, 100.0}, {7.5, 100.0}});
            section.m_OuterL = {20.0, 85.0};
        }
    }
};

TEST_F(SectionSheets, PaperTooSmallIsRefused)
{
    // A margin of 40 on a sheet of 100 by 100 leaves too little room. The refusal comes as a
    // message box and a result of 0, before anything is drawn.
    Sections(2);
    Line().m_nPaperType = 6;
    Line().m_dPaperWidth = 100.0;
    Line().m_dPaperHeight = 100.0;
    Line().m_dPageMargin = 40.0;
    m_view.m_dSectionScale = 100.0;
    EXPECT_EQ(m_model.DrawSectionSheets(0), 0);
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"纸张设置中纸张太小或页边距过大。"});
    EXPECT_TRUE(Polylines("横断面设计线").empty());
}

TEST_F(SectionSheets, ColumnCountIsComputedUnlessTheUserSetIt)
{
    // Capping is not run here, so the greatest width is set by hand: 76 / (2.88 + 20) = 3.32, cut
    // to 3 columns.
    Sections(2);
    m_model.m_bPageColumnsSet = 0;
    m_model.m_dMaxSectionWidth = 20.0;
    EXPECT_EQ(m_model.DrawSectionSheets(0), 1);
    // trunc(76 / (6 R + 20))
    EXPECT_EQ(m_model.m_nPageColumns, 3);

    m_model.m_bPageColumnsSet = 1;
    m_model.m_nPageColumns = 2;
    EXPECT_EQ(m_model.DrawSectionSheets(0), 1);
    EXPECT_EQ(m_model.m_nPageColumns, 2);
}

TEST_F(SectionSheets, ColumnsFillFromTheBottomAndSheetsCarryTheirStations)
{
    TallSections(4);
    EXPECT_EQ(m_model.DrawSectionSheets(0), 1);
    const double height = 15.0 + 12 * kR;
    EXPECT_NEAR(m_model.m_arDDmSj[0].m_dLowY, 85.0 - 5 * kR, 1e-9);
    // The box reaches 5R below the lowest point and 7R above the highest: 82.6 to 103.36.
    EXPECT_NEAR(m_model.m_arDDmSj[0].m_dHighY - m_model.m_arDDmSj[0].m_dLowY, height, 1e-9);
    // Two to a column: the gaps share what the two leave free of AH.
    const double gap = (53.48 - 2 * height) / 3;
    // Takes an elevation to its place on the sheet when no gap is added: the box bottom 82.6 goes
    // to 2 + 8R = 5.84, so the lift is -76.76.
    const double lift = 2.0 + 8 * kR - (85.0 - 5 * kR);
    // The gap is 11.96 / 3 = 3.987, so the centres stand at 27.227 and 51.973. The lower place
    // goes to the smaller station.
    const double first = 100.0 + gap + lift;
    const double second = 100.0 + 2 * gap + height + lift;
    // Column centres: M + 20 s + AW / 2, the second sheet 104 further.
    ExpectPoints(Centres(), {{first, 44.0}, {second, 44.0}, {first, 148.0}, {second, 148.0}}, "placed");

    // The sheet height less its margin: 59.4 - 2.
    const double top = 57.4;
    // The order matters for the indices below: first the station ranges of both sheets, then
    // number and total of sheet 1, then those of sheet 2.
    const auto pageTexts = Texts("页码");
    ASSERT_EQ(pageTexts.size(), 6u);
    EXPECT_EQ(pageTexts[0]->m_strText, Station(1000.0) + "～" + Station(1020.0));
    EXPECT_NEAR(pageTexts[0]->m_pt.x, top - kR, 1e-9);
    EXPECT_NEAR(pageTexts[0]->m_pt.y, 82.0 - 12 * kR, 1e-9);
    EXPECT_EQ(pageTexts[1]->m_strText, Station(1040.0) + "～" + Station(1060.0));
    EXPECT_NEAR(pageTexts[1]->m_pt.y, 186.0 - 12 * kR, 1e-9);
    EXPECT_EQ(pageTexts[2]->m_strText, "第 1 页");
    EXPECT_NEAR(pageTexts[2]->m_pt.x, top - 3 * kR, 1e-9);
    EXPECT_NEAR(pageTexts[2]->m_pt.y, 82.0 - 18 * kR, 1e-9);
    EXPECT_EQ(pageTexts[3]->m_strText, "共 2 页");
    EXPECT_EQ(pageTexts[4]->m_strText, "第 2 页");
    EXPECT_EQ(Lines("页码").size(), 8u);
    // The full-width tilde is GBK A1 AB.
    EXPECT_NE(pageTexts[0]->m_strText.Find("\xA1\xAB"), -1);

    // The second frame lies one sheet width and one space further: 84 + 20 = 104.
    const auto frames = Polylines("图内框");
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_NEAR(frames[1][0].second - frames[0][0].second, 104.0, 1e-9);
    EXPECT_TRUE(m_view.m_strNoticeText.IsEmpty());
}

TEST_F(SectionSheets, SectionTallerThanTheSheetIsNamed)
{
    TallSections(3);
    // The ground end at 160 above the design at 100 makes a box of 60 + 12R = 65.76, more than the
    // 53.48 available. Section 0 keeps its height and still fits.
    for (int i : {1, 2}) {
        m_model.m_arDDmSj[i].m_dGroundElev = 160.0;
        m_model.m_arDDmSj[i].m_OuterL = {20.0, 160.0};
    }
    EXPECT_EQ(m_model.DrawSectionSheets(0), 1);
    // A column of its own each, 2R above the bottom.
    const auto centres = Centres();
    ASSERT_EQ(centres.size(), 3u);
    EXPECT_NEAR(centres[1].first, 100.0 + 2 * kR + 2.0 + 8 * kR - (100.0 - 5 * kR), 1e-9);
    EXPECT_NEAR(centres[1].second, 104.0 + 44.0, 1e-9);
    // The notice names the first section that is too tall, at 1020, and counts 2, so section 0 is
    // not among them. The sheets are drawn all the same.
    EXPECT_EQ(m_view.m_strNoticeText,
              "横断面" + Station(1020.0) + "等2个断面高度超出图纸可用高度，请加大纸张或减小横断面图比例。");
}

TEST_F(SectionSheets, FailedSectionStopsTheSheets)
{
    Sections(3);
    m_model.m_arDDmSj[1].m_strCapError = "右地面线不足。";
    EXPECT_EQ(m_model.DrawSectionSheets(0), 0);
    EXPECT_EQ(m_view.m_strNoDrawingText,
              "横断面" + Station(1020.0) + "戴帽失败，请使用“查找错误横断面”功能查看。");
    // With the error text emptied below, the invalid range alone accounts for the second 0.
    m_model.m_nCalcFirst = -1;
    m_model.m_arDDmSj[1].m_strCapError.Empty();
    EXPECT_EQ(m_model.DrawSectionSheets(0), 0);
}

TEST_F(SectionSheets, SheetWithoutSectionsNamesNoStations)
{
    // Bridge stakes are passed over without counting as a failure: one sheet still comes out,
    // numbered but without a station range.
    Sections(2);
    for (int i : {0, 1})
        m_model.m_arDDmSj[i].m_nCapKind = -1;
    EXPECT_EQ(m_model.DrawSectionSheets(0), 1);
    EXPECT_EQ(TextsOf("页码"), (std::vector<CString>{"第 1 页", "共 1 页"}));
}

TEST_F(SectionSheets, StagedSheetsKeepSectionsWithStagedAreas)
{
    Sections(4);
    // A section stays when either area reaches 0.0001 by itself. The third has 0.00009 twice and
    // goes although the sum is larger, which leaves sections 1 and 3, at 1020 and 1060.
    const double areas[][2] = {{0.0, 0.0}, {0.0001, 0.0}, {0.00009, 0.00009}, {1.0, 1.0}};
    for (int i = 0; i < 4; ++i) {
        m_model.m_arDDmSj[i].m_dStagedFillArea = areas[i][0];
        m_model.m_arDDmSj[i].m_dStagedCutArea = areas[i][1];
        // Lines are given on the right side alone, so each section kept adds one polyline per
        // layer and the counts below are 2, not 4.
        SetLine(m_model.m_arDDmSj[i].m_arStage2R, {{0.0, 101.0}, {10.0, 101.0}});
        SetLine(m_model.m_arDDmSj[i].m_arStage1R, {{0.0, 100.0}, {10.0, 100.0}});
    }
    m_model.m_bStagedDone = 0;
    m_model.stagedResult = 0;
    EXPECT_EQ(m_model.DrawStagedSectionSheets(), 0);
    EXPECT_EQ(m_model.stagedRuns, 1);
    EXPECT_TRUE(Lines("横断面中线").empty());

    // The failed run did not count as done, so this call computes the staged areas again and the
    // counter reaches 2.
    m_model.stagedResult = 1;
    EXPECT_EQ(m_model.DrawStagedSectionSheets(), 1);
    EXPECT_EQ(m_model.stagedRuns, 2);
    EXPECT_EQ(Lines("横断面中线").size(), 2u);
    EXPECT_EQ(Polylines("计量结束线").size(), 2u);
    EXPECT_EQ(TextsOf("页码").front(), Station(1020.0) + "～" + Station(1060.0));
    EXPECT_EQ(m_view.m_arrLayers[Layer("计量开始线")].m_nColor, 20);
    EXPECT_EQ(m_view.m_arrLayers[Layer("计量结束线")].m_nColor, 5);

    // Measured on the construction lines alone: no capping, the lines drawn as they stand.
    m_model.m_nStagedMeasure = 0;
    m_model.m_bCapped = 0;
    EXPECT_EQ(m_model.DrawStagedSectionSheets(), 1);
    EXPECT_EQ(m_model.capRuns, 0);
    EXPECT_EQ(Polylines("结束施工线").size(), 2u);
    EXPECT_TRUE(Polylines("横断面设计线").empty());
}

class ConstructionLineSection : public CappedSectionTest {
protected:
    CHdm::CDDmSj& Staged(double ground, double design)
    {
        CHdm::CDDmSj& r = PlainSection(0, 1000.0, ground, design);
        // Unequal areas, so that fill and cut cannot be mixed up in the text: At=3.500 is the
        // fill, Aw=0.250 the cut.
        r.m_dStagedFillArea = 3.5;
        r.m_dStagedCutArea = 0.25;
        return r;
    }
};

TEST_F(ConstructionLineSection, GridOfTheWorkedExample)
{
    CHdm::CDDmSj& r = Staged(21.2, 23.6);
    SetLine(r.m_arStage1L, {{0.0, 21.2}, {18.4, 20.0}});
    SetLine(r.m_arStage2L, {{0.0, 23.6}, {18.4, 19.8}});
    SetLine(r.m_arStage1R, {{0.0, 21.2}, {22.7, 23.0}});
    SetLine(r.m_arStage2R, {{0.0, 23.6}, {22.7, 24.1}});
    r.m_dLandL = 20.0;
    r.m_dLandR = 21.0;
    // A grid step of 5. Elevations run from 19.8 to 24.1 and the grid from 10 to 30, leaving one
    // whole cell free on either side of the cells that hold the extremes.
    m_model.m_bDrawGrid = 5;
    EXPECT_EQ(m_model.DrawConstructionLineSection(0, 0.0, 0.0), 1);
    const auto [across, along] = GridLines();
    EXPECT_EQ(across, (std::vector<double>{10, 15, 20, 25, 30}));
    EXPECT_EQ(along, (std::vector<double>{-25, -20, -15, -10, -5, 0, 5, 10, 15, 20, 25}));
    // Labels stand at multiples of 10 only. Each elevation appears twice and each offset once.
    EXPECT_EQ(TextsOf("网格"), (std::vector<CString>{"10", "10", "20", "20", "30", "30", "-20", "-10", "0", "10",
                                                    "20"}));
    // Left end, left start, right end, right start.
    const auto ends = Polylines("结束施工线");
    ASSERT_EQ(ends.size(), 2u);
    // Drawn from origin (0, 0), a point becomes (elevation, offset), with offsets to the left
    // negative.
    ExpectPoints(ends[0], {{23.6, 0.0}, {19.8, -18.4}}, "left end line");
    EXPECT_EQ(Polylines("开始施工线").size(), 2u);
}

TEST_F(ConstructionLineSection, BreaksOutwardAreLabelledAboveOrBelowByFillOrCut)
{
    CHdm::CDDmSj& r = Staged(10.0, 12.0);
    // The point at 3.005 lies just 0.005 beyond the one before it and gets no label, so of the
    // three breaks beyond the centre those at 3 and 8 are labelled.
    SetLine(r.m_arStage2R, {{0, 12}, {3, 12}, {3.005, 11}, {8, 11}});
    SetLine(r.m_arStage1R, {{0, 10}, {3, 10}, {3, 9}});
    m_model.DrawConstructionLineSection(0, 100.0, 50.0);
    const auto ends = m_view.LabelsOn("结束施工线标注");
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0].offset, 3.0);
    EXPECT_EQ(ends[1].offset, 8.0);
    EXPECT_NEAR(ends[1].y, 58.0, 1e-12);
    // Fill: the end line above, its labels up, the start line's down.
    EXPECT_EQ(ends[0].up, 1);
    const auto starts = m_view.LabelsOn("开始施工线标注");
    ASSERT_EQ(starts.size(), 1u);  // the vertical step gets none
    EXPECT_EQ(starts[0].up, 0);
    EXPECT_EQ(TextsOf("横断面中桩标高"), std::vector<CString>{"H1=10.000  H2=12.000  Ht=2.000"});
    const auto areas = Texts("横断面面积");
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0]->m_strText, "At=3.500  Aw=0.250");
    // The 10 is the elevation at the centre; the start line's fall to 9 at offset 3 does not move
    // the text.
    EXPECT_NEAR(areas[0]->m_pt.x, 10.0 - 6 * kRunS + 100.0, 1e-9);
    EXPECT_EQ(TextsOf("横断面桩号"), std::vector<CString>{Station(1000.0)});

    // In cut the placements swap.
    m_view.NewDrawing(18);
    // Index 0 below has to be a label of the second drawing, so the recorded labels are emptied
    // too.
    m_view.labels.clear();
    // Raising the ground above the end line's 12 is what turns fill into cut; the lines themselves
    // stay as they were.
    r.m_dGroundElev = 13.0;
    m_model.DrawConstructionLineSection(0, 100.0, 50.0);
    EXPECT_EQ(m_view.LabelsOn("结束施工线标注")[0].up, 0);
}

TEST_F(ConstructionLineSection, TextsUnderTheCentre)
{
    // The heights come from the construction lines, not from the record's 10 and 12. An overfill
    // of 1e-6 adds no text, while 2e-6 does, even though it prints as 0.000. Marker -1 replaces
    // the areas and drops the heights, but the lines are still drawn.
    const struct {
        int marker;
        double overfill;
        bool endLine, startLine;
        std::vector<CString> heights, areas;
    } cases[] = {
        {0, 1e-6, true, true, {"H1=12.000  H2=11.000  Hw=1.000"}, {"At=3.500  Aw=0.250"}},
        {0, 2e-6, true, true, {"H1=12.000  H2=11.000  Hw=1.000"}, {"At=3.500  Aw=0.250", "(已计入超填:0.000)"}},
        {-1, 1.0, true, true, {}, {"扣除段"}},
        // No end lines: no lines and no heights, the areas still.
        {0, 0.0, false, false, {}, {"At=3.500  Aw=0.250"}},
        // An end line whose start line is missing gives no heights.
        {0, 0.0, true, false, {}, {"At=3.500  Aw=0.250"}},
    };
    for (const auto& c : cases) {
        m_view.NewDrawing(18);
        CHdm::CDDmSj& r = Staged(10.0, 12.0);
        r.m_nCapKind = c.marker;
        r.m_dStagedOverfillArea = c.overfill;
        // Lines of the row before would otherwise remain where this row asks for none.
        r.m_arStage1L.RemoveAll();
        r.m_arStage2L.RemoveAll();
        if (c.endLine)
            SetLine(r.m_arStage2L, {{0, 11}, {5, 11}});
        if (c.startLine)
            SetLine(r.m_arStage1L, {{0, 12}, {5, 12}});
        m_model.DrawConstructionLineSection(0, 0.0, 0.0);
        EXPECT_EQ(TextsOf("横断面中桩标高"), c.heights) << c.marker << c.overfill;
        EXPECT_EQ(TextsOf("横断面面积"), c.areas) << c.marker << c.overfill;
        EXPECT_EQ(Polylines("结束施工线").size(), c.endLine ? 1u : 0u);
        EXPECT_EQ(Lines("横断面中线").size(), 1u);
        EXPECT_EQ(TextsOf("横断面桩号").size(), 1u);
    }
}

} // namespace
