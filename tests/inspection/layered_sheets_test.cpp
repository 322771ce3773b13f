// The width and the elevation and cross-slope sheets of a fill layer, on the crowned road of the
// layering fixture: every design value from the layer line worked out by hand (its top 0.66 m and
// more below the centre at 110.000, falling 2 % to where it meets the 1:1.5 fill slope).

#include "layering_fixture.h"

#include "geometry/number_text.h"
#include "inspection/ui/jc_view.h"

#include <cmath>

namespace {

// The top layer: 109.34 at the centre, out to the fill slope from the shoulder edge (9, 109.79).
constexpr double kTop = 110.0 - 0.66;
// The fill slope is z = 109.79 - (d - 9) / 1.5 and the layer is z = kTop - 0.02 d. Setting them
// equal gives d = 6.45 / 0.646667, about 9.974 m.
const double kTopWidth = (109.79 + 6.0 - kTop) / (1.0 / 1.5 - 0.02);
// The crown falls alike on both sides, so the sign of the offset does not matter. At the edge this
// gives about 109.1405.
double TopZ(double offset)
{
    return kTop - 0.02 * std::fabs(offset);
}

// Sheets are computed from one record row at a time. Row() adds the record, a Make...Table() call
// turns it into cells, notes and page texts or stops with an error text, and Cell(), RowCells()
// and Pairs() read the result. SetUp() lays four fills over the fixture's sections and provides a
// second view for the section drawings, so every test starts from the same layer lines.
class LayeredSheets : public LayeringTest {
protected:
    void SetUp() override
    {
        LayeringTest::SetUp();
        // Stations read "K0+100", as the range placeholders write them.
        Line().m_bStripStationZeros = 1;
        // The global view points at a member of this fixture, so TearDown() has to clear it before
        // the member is destroyed.
        g_pDrawView2 = &m_sections;
        m_sections.NewDrawing(18);
        LayFourFills(m_records);
    }
    void TearDown() override
    {
        g_pDrawView2 = nullptr;
        LayeringTest::TearDown();
    }

    // The returned reference points into the CArray and may dangle once another row of the same
    // list is added. Fill in the remaining fields before calling Row() again.
    CJcModel::CFcJc& Row(CJcModel::LayerKind kind, const char* layer, const char* data, bool spotCheck = false)
    {
        CArray<CJcModel::CFcJc>& rows = m_records.LayerRows(kind, spotCheck);
        CJcModel::CFcJc row;
        row.m_layerName = layer;
        row.m_data = data;
        row.m_date = "2024.03.05";
        rows.Add(row);
        return rows[rows.GetSize() - 1];
    }
    CString Cell(int row, int col) const { return m_records.GetCellText(row, col); }
    std::vector<CString> RowCells(int row) const
    {
        std::vector<CString> cells;
        for (int c = 1; c <= m_records.GetColCount(); ++c)
            cells.push_back(Cell(row, c));
        return cells;
    }
    // The pairs keep the order in which the sheet wrote them, so a comparison checks the order as
    // well as the values.
    std::vector<std::pair<CString, CString>> Pairs() const
    {
        std::vector<std::pair<CString, CString>> pairs;
        for (int i = 0; i < m_records.m_pageTexts.GetSize(); ++i)
            pairs.emplace_back(m_records.m_pageTexts.m_arrFirst[i], m_records.m_pageTexts.m_arrSecond[i]);
        return pairs;
    }
    static CString Text(double value, int decimals) { return FormatDouble(value, decimals); }

    CDrawView m_sections;
    CJcView m_records;
};

// One fault is met at a time: the row index, the layer name, the station range, the layer's
// presence in that range, and finally the data items. The item number in a message counts from 1.
TEST_F(LayeredSheets, TheFrameStopsWithItsReasonInOrder)
{
    struct Case {
        const char* layer;
        const char* start;
        const char* end;
        const char* data;
        int row;
        const char* message;
    };
    // The list holds a single row, so index 1 is already past its end. Layer 2 of zone 96 is the
    // third from the top, which the section at K0+160 does not have.
    const Case cases[] = {
        {"96区第4层", "", "", "", 1, "请先选择需计算的一行数据。"},
        {"96区第4层", "", "", "", 7, "请先选择需计算的一行数据。"},
        {"97区第1层", "", "", "", 0, "层名不存在。"},
        {"0", "", "", "", 0, "层名不存在。"},
        {"96区第4层", "K1+000", "", "", 0, "起止桩号有误，该范围内无断面。"},
        {"96区第2层", "K0+160", "K0+160", "", 0, "该分层线在起终点桩号范围内无数据"},
        {"96区第4层", "", "", "K0+100;9;9|K0+120;9;9|K0+105;9;9", 0, "检测数据中第3行(桩号K0+105)不存在"},
        {"96区第4层", "", "", "K0+100;9;9|;9;9", 0, "桩号必须输入。"},
    };
    for (const Case& c : cases) {
        // The list is emptied so that the case's own row is index 0.
        m_records.LayerRows(CJcModel::LayerWidth, false).RemoveAll();
        CJcModel::CFcJc& row = Row(CJcModel::LayerWidth, c.layer, c.data);
        row.m_startStation = c.start;
        row.m_endStation = c.end;
        m_records.m_strErrorText.Empty();
        EXPECT_EQ(m_records.MakeWidthTable(false, c.row), 0) << c.message;
        EXPECT_EQ(m_records.m_strErrorText, c.message);
        EXPECT_EQ(m_sections.m_strNoDrawingText, c.message);
    }
    // The item walk stopped at item 3 with the two rows before it written.
    Row(CJcModel::LayerWidth, "96区第4层", "K0+100;9;9|K0+120;9;9|K0+105;9;9");
    // The last case left its row in the list, so the new one is index 1.
    m_records.MakeWidthTable(false, 1);
    EXPECT_EQ(Cell(2, 1), "K0+120");

    // A later item may leave out its station and take the one before it, but the first has nothing
    // to take.
    Row(CJcModel::LayerCrossSlope, "96区第4层", ";-3;109.3");
    EXPECT_EQ(m_records.MakeElevationSlopeTable(false, 0), 0);
    EXPECT_EQ(m_records.m_strErrorText, "首行桩号必须输入，其他行不输则默认同上一行桩号。");

    // An offset or a position is read whole before any point is placed: "A.0" was the centre
    // line, "4x5" 4 m, and a point off the layer left out without a word.
    const struct {
        const char* positions;
        const char* data;
        const char* message;
    } positions[] = {
        {"", "K0+100;-3;109.3|K0+100;A.0;109.3", "检测数据中第2行发现错误：“A.0”不是有效的数值"},
        {"", "K0+100;4x5;109.3", "检测数据中第1行发现错误：“4x5”不是有效的数值"},
        {"", "K0+100;左路基x;109.3", "检测数据中第1行发现错误：“x”不是有效的数值"},
        {"左路基;-1.5O;右路基", "", "检测位置中“-1.5O”不是有效的数值"},
    };
    // The message names the unreadable part only: 左路基x gives x, because the name before it was
    // understood. For planned positions it gives no item number.
    for (const auto& p : positions) {
        m_records.LayerRows(CJcModel::LayerCrossSlope, false).RemoveAll();
        Row(CJcModel::LayerCrossSlope, "96区第4层", p.data).m_positions = p.positions;
        EXPECT_EQ(m_records.MakeElevationSlopeTable(false, 0), 0) << p.message;
        EXPECT_EQ(m_records.m_strErrorText, p.message);
    }
}

// Spot checks have a list of their own, so the same index 0 means a different row once the flag is
// true. A typed table name replaces the whole title, the suffix included.
TEST_F(LayeredSheets, ASpotCheckTakesTheStandardTitleWithItsSuffixUnlessOneIsTyped)
{
    Row(CJcModel::LayerWidth, "96区第4层", "", true);
    ASSERT_EQ(m_records.MakeWidthTable(true, 0), 1);
    EXPECT_EQ(m_records.m_strTitle, "路基宽度检测表(监理抽检)");
    m_records.LayerRows(CJcModel::LayerWidth, true)[0].m_tableName = "三标段宽度";
    ASSERT_EQ(m_records.MakeWidthTable(true, 0), 1);
    EXPECT_EQ(m_records.m_strTitle, "三标段宽度");
    EXPECT_TRUE(m_records.m_strErrorText.IsEmpty());
}

// Any shortfall fails, however small: -0.4 mm counts against the row while +0.4 mm passes. The
// empty right width at K0+120 is not counted, so two of three pass, 66.7%.
TEST_F(LayeredSheets, WidthsAgainstTheLayersDesignWidth)
{
    // Ten decimals carry the 0.4 mm difference into the data; at three decimals both widths could
    // read like the design.
    const CString narrow = Text(kTopWidth - 0.0004, 10), wide = Text(kTopWidth + 0.0004, 10);
    CJcModel::CFcJc& row = Row(CJcModel::LayerWidth, "96区第4层",
                               "K0+100;" + narrow + ";" + wide + "|K0+120;" + Text(kTopWidth + 0.01, 10) + ";");
    row.m_startStation = "K0+100";
    row.m_endStation = "K0+160";
    ASSERT_EQ(m_records.MakeWidthTable(false, 0), 1);
    ASSERT_EQ(m_records.GetRowCount(), 2);
    const CString design = Text(kTopWidth, 3);
    EXPECT_EQ(RowCells(1), (std::vector<CString>{"K0+100", design, Text(kTopWidth - 0.0004, 3), "-0.4", design,
                                                 Text(kTopWidth + 0.0004, 3), "+0", ""}));
    EXPECT_EQ(RowCells(2), (std::vector<CString>{"K0+120", design, Text(kTopWidth + 0.01, 3), "+10", design, "", "", ""}));
    EXPECT_EQ(m_records.m_strNotes[0], "备注");
    EXPECT_EQ(m_records.m_strNotes[1], "检测数:3  合格数:2  合格率:66.7%");
    EXPECT_EQ(Pairs(), (std::vector<std::pair<CString, CString>>{{"[桩号范围]", "K0+100-K0+160"},
                                                                  {"[层名]", "96区第4层"},
                                                                  {"[工程部位]", "K0+100-K0+160 96区第4层"},
                                                                  {"[日期]", "2024.03.05"},
                                                                  {"[检测数]", "3"},
                                                                  {"[合格数]", "2"},
                                                                  {"[合格率]", "66.7%"}}));
}

TEST_F(LayeredSheets, WidthsOfALayerSomeSectionsLack)
{
    // The third layer: 108.94 at the centre, below the shallow section's ground.
    const double width = (109.79 + 6.0 - 108.94) / (1.0 / 1.5 - 0.02);
    // Without data the sheet lists the design widths. K0+160 lacks this layer and gets no row, and
    // the notes keep their labels without numbers.
    Row(CJcModel::LayerWidth, "96区第2层", "");
    ASSERT_EQ(m_records.MakeWidthTable(false, 0), 1);
    ASSERT_EQ(m_records.GetRowCount(), 3) << "one row for each section holding the layer";
    EXPECT_EQ(RowCells(3), (std::vector<CString>{"K0+140", Text(width, 3), "", "", Text(width, 3), "", "", ""}));
    EXPECT_EQ(m_records.m_strNotes[1], "检测数:  合格数:  合格率:");
    EXPECT_EQ(Pairs().size(), 4u) << "no count pairs";

    // An item at a section without the layer is passed over and is no error. The design is 6.85 /
    // 0.646667, about 10.593 m, so 10.6 passes.
    Row(CJcModel::LayerWidth, "96区第2层", "K0+160;9;9|K0+100;10.6;");
    ASSERT_EQ(m_records.MakeWidthTable(false, 1), 1);
    ASSERT_EQ(m_records.GetRowCount(), 1);
    EXPECT_EQ(Cell(1, 1), "K0+100");
    EXPECT_EQ(m_records.m_strNotes[1], "检测数:1  合格数:1  合格率:100.0%");
}

// The items decide what is drawn, not the sections: four items give four section drawings, the
// repeated station included.
TEST_F(LayeredSheets, EveryWidthItemDrawsItsSectionOneSpacingBelowTheLast)
{
    Row(CJcModel::LayerWidth, "96区第4层", "K0+100;;|K0+120;;|K0+140;;|K0+140;;");
    ASSERT_EQ(m_records.MakeWidthTable(false, 0), 1);
    EXPECT_EQ(m_view.GetDrawingKind(), 10);
    EXPECT_EQ(m_sections.GetDrawingKind(), 18);
    int marks = 0;
    for (int i = 0; i < m_view.m_arrStationMarks.GetSize(); ++i)
        marks += m_view.m_arrLayers[m_view.m_arrStationMarks[i].m_nLayer].m_strName == "断面桩号";
    EXPECT_EQ(marks, 4) << "two items at one station draw it twice";
    // The centre of each section's design at D; the layer's line 0.66 m below it, the next 0.2 m lower.
    std::vector<double> tops;
    for (const CDrawView::CPolyLine& polyline : m_sections.m_arrPolyLines)
        if (m_sections.m_arrLayers[polyline.m_nLayer].m_strName == "横断面左分层线")
            tops.push_back(polyline.m_arrX[0]);
    ASSERT_EQ(tops.size(), 8u);
    const double d[] = {-50, -100, -150, -200};
    // Each section adds two layer lines in turn, so the tops of drawing k are at 2k and 2k + 1.
    // Its design centre lies at -50 (k + 1), which puts the first line at -50.66 and the second at
    // -50.86.
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(tops[2 * k], d[k] - 0.66, 1e-9);
        EXPECT_NEAR(tops[2 * k + 1], d[k] - 0.86, 1e-9);
    }
}

// Left edge, centre and right edge of the top layer at K0+100, measured 9.915 mm low, 10 mm high
// and 10.485 mm high.
const char* const kThreePoints = "K0+100;左路基;109.1306|;中桩;109.350|K0+100;右路基;109.151";

// The sheet has one row for each measured point. The centre's row has no slope cells because both
// slopes are measured from it outward and written at the edges.
TEST_F(LayeredSheets, OneRowAPointWithSlopesOnTheOuterPointsRows)
{
    m_records.m_crossSlopeStyle = 0;
    Row(CJcModel::LayerCrossSlope, "96区第4层", kThreePoints);
    ASSERT_EQ(m_records.MakeElevationSlopeTable(false, 0), 1);
    ASSERT_EQ(m_records.GetRowCount(), 3);
    const CString edge = Text(TopZ(kTopWidth), 3), width = Text(kTopWidth, 3);
    // The slope is the edge minus the centre over the width: -0.2194 / 9.974 gives about -2.200%,
    // which is -0.200 from the design. On the right -0.199 gives -1.995%, hence +0.005.
    const double left = (109.1306 - 109.35) / kTopWidth * 100, right = (109.151 - 109.35) / kTopWidth * 100;
    EXPECT_EQ(RowCells(1), (std::vector<CString>{"K0+100左" + width + "m", edge, "109.131", "-10", width, "-2.000",
                                                 Text(left, 3), FormatDouble(left + 2.0, 3)}));
    EXPECT_EQ(RowCells(2), (std::vector<CString>{"K0+100中", "109.340", "109.350", "+10", "", "", "", ""}));
    // 10.485 mm above fails against +10 and never reads "+10".
    EXPECT_EQ(RowCells(3), (std::vector<CString>{"K0+100右" + width + "m", edge, "109.151", "+10.5", width, "-2.000",
                                                 Text(right, 3), "+" + Text(right + 2.0, 3)}));
    EXPECT_EQ(m_records.m_strNotes[1], "高程检测数:3  合格数:2  合格率:66.7%  ");
    EXPECT_EQ(m_records.m_strNotes[2], "横坡检测数:2  合格数:2  合格率:100.0%");
    const auto pairs = Pairs();
    // Four general pairs are followed by three for the elevations and three for the slopes.
    ASSERT_EQ(pairs.size(), 10u);
    EXPECT_EQ(pairs[4], (std::pair<CString, CString>{"[高程检测数]", "3"}));
    EXPECT_EQ(pairs[9], (std::pair<CString, CString>{"[横坡合格率]", "100.0%"}));

    // Station and position in columns of their own.
    m_records.m_showStationOffsetOneColumn = 0;
    // Splitting the first column moves every later one by one place, so the slope deviation is now
    // column 9.
    ASSERT_EQ(m_records.MakeElevationSlopeTable(false, 0), 1);
    EXPECT_EQ(m_records.GetColCount(), 9);
    EXPECT_EQ(Cell(1, 2), "-" + width);
    EXPECT_EQ(Cell(3, 9), "+" + Text(right + 2.0, 3));
}

// Three points make two rows, one for each side, and the centre is repeated as the inner end of
// both. Here a positive slope deviation has no plus sign, unlike in the layout with one row a
// point.
TEST_F(LayeredSheets, OneRowASlopeInLayoutOne)
{
    Row(CJcModel::LayerCrossSlope, "96区第4层", kThreePoints, true);
    ASSERT_EQ(m_records.MakeElevationSlopeTable(true, 0), 1);
    EXPECT_EQ(m_records.m_strTitle, "纵断高程与横坡检测表(监理抽检)");
    ASSERT_EQ(m_records.GetRowCount(), 2);
    const CString edge = Text(TopZ(kTopWidth), 3), width = Text(kTopWidth, 3);
    const double left = (109.1306 - 109.35) / kTopWidth * 100, right = (109.151 - 109.35) / kTopWidth * 100;
    EXPECT_EQ(RowCells(1), (std::vector<CString>{"K0+100", "左", "0.000", "109.340", "109.350", "+10", "-" + width, edge,
                                                 "109.131", "-10", width, "-2.000", Text(left, 3),
                                                 Text(left + 2.0, 3)}));
    EXPECT_EQ(RowCells(2), (std::vector<CString>{"K0+100", "右", "0.000", "109.340", "109.350", "+10", width, edge,
                                                 "109.151", "+10.5", width, "-2.000", Text(right, 3),
                                                 Text(right + 2.0, 3)}));
}

// Points on opposite sides make no pair, and neither do points exactly 0.5 m apart. From -3 to
// -2.4 is 0.6 m, which is enough.
TEST_F(LayeredSheets, PointsGiveASlopeOnlyOnOneSideAndMoreThanHalfAMetreApart)
{
    struct Case {
        const char* data;
        int slopeRows;
        bool measuredSlope;
    };
    // In the last case the pairs are neighbours, -6 with -3 and -3 with 0. The missing elevation
    // at -3 spoils both, and -6 is not paired with 0 to get round it.
    const Case cases[] = {
        {"K0+100;-3;109.28|K0+100;3;109.28", 0, false},
        {"K0+100;-3;109.28|K0+100;-2.5;109.29", 0, false},
        {"K0+100;-3;109.28|K0+100;-2.4;109.29", 1, true},
        // A line without its measured elevation gives its pairs design slopes only.
        {"K0+100;-6;109.22|K0+100;-3;|K0+100;0;109.34", 2, false},
    };
    for (const Case& c : cases) {
        m_records.LayerRows(CJcModel::LayerCrossSlope, false).RemoveAll();
        Row(CJcModel::LayerCrossSlope, "96区第4层", c.data);
        ASSERT_EQ(m_records.MakeElevationSlopeTable(false, 0), 1) << c.data;
        EXPECT_EQ(m_records.GetRowCount(), c.slopeRows) << c.data;
        for (int r = 1; r <= m_records.GetRowCount(); ++r)
            EXPECT_EQ(Cell(r, 13).IsEmpty(), !c.measuredSlope) << c.data;
    }
    // This reads the sheet of the last case, where neither row has a measured slope, so nothing is
    // counted.
    EXPECT_EQ(m_records.m_strNotes[2], "横坡检测数:  合格数:  合格率:");
}

TEST_F(LayeredSheets, WithoutDataTheSheetListsTheLayersPlannedPointsWithTheirDesign)
{
    m_records.m_crossSlopeStyle = 0;
    CJcModel::CFcJc& row = Row(CJcModel::LayerCrossSlope, "96区第4层", "");
    // Only the end is given, so the range starts at the first section and covers K0+100 and
    // K0+120.
    row.m_endStation = "K0+120";
    ASSERT_EQ(m_records.MakeElevationSlopeTable(false, 0), 1);
    // The inner positions of this road lie on the centre line: three points a section.
    ASSERT_EQ(m_records.GetRowCount(), 6);
    const double offsets[] = {-kTopWidth, 0.0, kTopWidth};
    for (int r = 1; r <= 6; ++r) {
        // The rows repeat left, centre and right for each section, so the remainder by 3 gives the
        // offset: row 4 is the left edge at K0+120.
        const double offset = offsets[(r - 1) % 3];
        EXPECT_EQ(Cell(r, 2), Text(TopZ(offset), 3)) << r;
        EXPECT_TRUE(Cell(r, 3).IsEmpty());
    }
    EXPECT_EQ(Cell(1, 6), "-2.000");
    EXPECT_EQ(Cell(3, 6), "-2.000");
    EXPECT_EQ(m_records.m_strNotes[1], "高程检测数:  合格数:  合格率:  ");
    EXPECT_EQ(m_records.m_strNotes[2], "横坡检测数:  合格数:  合格率:");

    // The design point of every planned row, against the layer line worked out by hand.
    CCheckPt point;
    for (const char* position : {"左路基", "中桩", "右路基", "-4.25", "7.5"}) {
        ASSERT_TRUE(m_records.PointOnLayer(0, 0, position, point)) << position;
        EXPECT_NEAR(point.z, TopZ(point.m_offset), 1e-9) << position;
    }
    // The point still holds the last position of the loop, 7.5, and the offset must be the typed
    // number itself.
    EXPECT_NEAR(point.m_offset, 7.5, 1e-12);
}

// Each side shows its innermost and outermost points, here -2 and -6. The one at -4 between them
// neither appears nor counts.
TEST_F(LayeredSheets, OneRowASectionWithItsFourPositions)
{
    m_records.m_crossSlopeStyle = 2;
    Row(CJcModel::LayerCrossSlope, "96区第4层",
        "K0+100;-2;109.31|K0+100;-6;109.226|K0+100;-4;109.26|K0+100;5;109.25|K0+120;中桩;109.345");
    ASSERT_EQ(m_records.MakeElevationSlopeTable(false, 0), 1);
    ASSERT_EQ(m_records.GetRowCount(), 2);
    // The measured slope is -0.084 m over 4 m, or -2.1%, which is -0.1 from the design.
    const double measured = (109.226 - 109.31) / 4 * 100;
    EXPECT_EQ(RowCells(1), (std::vector<CString>{"K0+100", "109.310", "109.226", "-0.084", "4.000", "-2.000",
                                                 Text(measured, 3), Text(measured + 2.0, 3), "109.250", "109.250",
                                                 "", "", "", "", ""}));
    // A lone centre point fills the inner cell of both sides, and no slope comes from it.
    EXPECT_EQ(RowCells(2), (std::vector<CString>{"K0+120", "109.345", "", "", "", "", "", "", "109.345", "", "", "", "",
                                                 "", ""}));
    // The centre point and the one right point count once each, the slope only on the left.
    EXPECT_EQ(m_records.m_strNotes[1], "高程检测数:4  合格数:4  合格率:100.0%  ");
    EXPECT_EQ(m_records.m_strNotes[2], "横坡检测数:1  合格数:1  合格率:100.0%");

    // This layout refuses a point without an elevation, while layout 1 leaves the cells empty.
    m_records.LayerRows(CJcModel::LayerCrossSlope, false)[0].m_data = "K0+100;-2;";
    EXPECT_EQ(m_records.MakeElevationSlopeTable(false, 0), 0);
    EXPECT_EQ(m_records.m_strErrorText, "检测数据中第1行高程必须输入。");
}

// Deviations come from the typed elevations, not from the rounded ones in the cells. The left edge
// is about 0.09 mm high and the right about 0.19 mm, so both read 0 and pass.
TEST_F(LayeredSheets, LeftCentreRightDeviationsComeFromTheValuesTheCountTakes)
{
    m_records.m_crossSlopeStyle = 3;
    // The upper bound is lowered to 0.3 mm so that the centre's 0.4 mm fails and leaves two passes
    // out of three.
    m_records.m_tolElevHigh = 0.3;
    Row(CJcModel::LayerCrossSlope, "96区第4层", "K0+100;左路基;109.1406|K0+100;中桩;109.3404|K0+100;右路基;109.1407");
    ASSERT_EQ(m_records.MakeElevationSlopeTable(false, 0), 1);
    const CString edge = Text(TopZ(kTopWidth), 3);
    // The centre's 0.4 mm fails the 0.3 mm bound: its cell must not read 0, as the shown
    // elevations 109.340 and 109.340 would give.
    EXPECT_EQ(RowCells(1), (std::vector<CString>{"K0+100", "109.141", "109.340", "109.141", edge, "109.340", edge, "0",
                                                 "0.4", "0", Text(kTopWidth, 3), Text(kTopWidth, 3),
                                                 Text((109.1406 - 109.3404) / kTopWidth * 100, 3), "-2.000",
                                                 Text((109.1406 - 109.3404) / kTopWidth * 100 + 2.0, 3),
                                                 Text((109.1407 - 109.3404) / kTopWidth * 100, 3), "-2.000",
                                                 Text((109.1407 - 109.3404) / kTopWidth * 100 + 2.0, 3)}));
    EXPECT_EQ(m_records.m_strNotes[1], "高程检测数:3  合格数:2  合格率:66.7%  ");
}

TEST_F(LayeredSheets, ALoneFailingPointReadsAsFailingInBothLeftCentreRightLayouts)
{
    // The left edge's design 109.1405 (shown 109.141) against 109.1509 (shown 109.151): 10.4 mm
    // over the 10 mm bound, where the shown texts give a passing 10. The lone point stands for
    // the centre too.
    ASSERT_EQ(Text(TopZ(kTopWidth), 3), "109.141");
    ASSERT_EQ(Text(TopZ(kTopWidth) + 0.0104, 3), "109.151");
    const CString data = "K0+100;左路基;" + Text(TopZ(kTopWidth) + 0.0104, 4);
    struct Case {
        int style;
        std::pair<int, int> leftCell, centreCell;
    };
    // The two layouts are transposed: style 3 puts the deviations side by side in row 1, style 4
    // one below the other in column 4.
    for (const Case& c : {Case{3, {1, 8}, {1, 9}}, Case{4, {8, 4}, {9, 4}}}) {
        m_records.LayerRows(CJcModel::LayerCrossSlope, false).RemoveAll();
        m_records.m_crossSlopeStyle = c.style;
        Row(CJcModel::LayerCrossSlope, "96区第4层", data);
        ASSERT_EQ(m_records.MakeElevationSlopeTable(false, 0), 1) << c.style;
        EXPECT_EQ(Cell(c.leftCell.first, c.leftCell.second), "10.4") << c.style;
        EXPECT_EQ(Cell(c.centreCell.first, c.centreCell.second), "10.4") << c.style;
        // The point appears in two cells but is counted once.
        EXPECT_EQ(m_records.m_strNotes[1], "高程检测数:1  合格数:0  合格率:0.0%  ") << c.style;
    }
}

// Three label columns and seven sections make ten columns. Eight sections need two blocks of 16
// rows, so the eighth starts the second block at row 17.
TEST_F(LayeredSheets, SevenSectionsABlockInTheUprightLayout)
{
    for (int i = 4; i < 8; ++i)
        LayeredSection(i, 100.0 + 20.0 * i, 100.0);
    // The four added sections are not part of the layering made in SetUp(), so it is built again
    // before their stations are looked up.
    ASSERT_TRUE(m_records.BuildLayering());
    m_records.m_crossSlopeStyle = 4;
    CString data;
    for (int i = 0; i < 8; ++i)
        data += (i ? "|K0+" : "K0+") + FormatInt(100 + 20 * i) + ";中桩;109.341";
    Row(CJcModel::LayerCrossSlope, "96区第4层", data);
    ASSERT_EQ(m_records.MakeElevationSlopeTable(false, 0), 1);
    EXPECT_EQ(m_records.GetColCount(), 10);
    ASSERT_EQ(m_records.GetRowCount(), 32);
    EXPECT_EQ(Cell(1, 4), "K0+100");
    EXPECT_EQ(Cell(1, 10), "K0+220");
    EXPECT_EQ(Cell(17, 4), "K0+240");
    // The second block holds one section and leaves its other columns empty.
    EXPECT_TRUE(Cell(17, 5).IsEmpty());
    // The centre's measured, design and deviation rows.
    EXPECT_EQ(Cell(3, 4), "109.341");
    EXPECT_EQ(Cell(6, 4), "109.340");
    EXPECT_EQ(Cell(9, 4), "1");
    // Adding 16 to a row of the first block gives its twin in the second: rows 18 to 20 are the
    // measured elevations, and 27 and 28 are the left and right rows of a slope group.
    const std::vector<CString> labels = {Cell(18, 3), Cell(19, 3), Cell(20, 3), Cell(27, 3), Cell(28, 3)};
    EXPECT_EQ(labels, (std::vector<CString>{"左", "中", "右", "左", "右"}));
    EXPECT_EQ(Cell(19, 2), "实测");
    EXPECT_EQ(Cell(21, 1), "断");
    // Row 20 continues the group begun above it and is joined, while row 27 opens a new group and
    // is not.
    EXPECT_TRUE(m_records.RowCells(20)[1].m_bJoined);
    EXPECT_FALSE(m_records.RowCells(27)[1].m_bJoined);

    // A style no layout knows: the headings of the upright layout, no rows, the counts kept.
    m_records.m_crossSlopeStyle = 7;
    ASSERT_EQ(m_records.MakeElevationSlopeTable(false, 0), 1);
    EXPECT_EQ(m_records.GetColCount(), 10);
    EXPECT_EQ(m_records.GetRowCount(), 0);
    // The counts do not depend on the layout, so all eight points are still counted although no
    // row is written.
    EXPECT_EQ(m_records.m_strNotes[1], "高程检测数:8  合格数:8  合格率:100.0%  ");
}

} // namespace
