// The section grid of the records' generation, on plain cells: batches and their numbering, the
// spot-check sampling, the grid made from the layering and the proposed station set-ups.

#include "layering_fixture.h"

#include "alignment/control_point_row.h"
#include "geometry/number_text.h"
#include "geometry/random_in_range.h"
#include "inspection/section_batches.h"

#include <set>
#include <vector>

namespace {

class TestGrid : public CSectionGridCells {
public:
    // Stations of the rows, an empty one for a separator; the closing row is added.
    explicit TestGrid(const std::vector<const char*>& stations)
    {
        // One row more than the stations, for the closing row. ResetRows is virtual, but during
        // construction the call resolves to this class's own version.
        ResetRows(static_cast<int>(stations.size()) + 1);
        // Stored directly instead of through SetCellText, so that writes still stands at 0 when a
        // test starts.
        for (size_t i = 0; i < stations.size(); ++i)
            m_cells[i][Station] = stations[i];
    }
    int GetRowCount() const override { return static_cast<int>(m_cells.size()); }
    const CString& GetCellText(int row, int col) const override { return m_cells[row][col]; }
    void SetCellText(int row, int col, const CString& text) override
    {
        m_cells[row][col] = text;
        ++writes;
    }
    void ResetRows(int count) override { m_cells.assign(static_cast<size_t>(count), std::vector<CString>(ColumnCount)); }

    // The rows marked "是".
    std::vector<int> Marked() const
    {
        // An empty cell and 否 both count as unmarked. Rows come out ascending and once each, which
        // the random test relies on.
        std::vector<int> rows;
        for (int i = 0; i < GetRowCount(); ++i)
            if (m_cells[i][SpotCheck] == "是")
                rows.push_back(i);
        return rows;
    }
    std::vector<CString> Column(int col) const
    {
        std::vector<CString> cells;
        for (const auto& row : m_cells)
            cells.push_back(row[col]);
        return cells;
    }

    int writes = 0;

private:
    std::vector<std::vector<CString>> m_cells;
};

std::vector<const char*> Sections(int n)
{
    // The stations may all be equal because sampling depends on which rows are filled, not on
    // their values; n filled rows form one batch.
    return std::vector<const char*>(static_cast<size_t>(n), "K0+000");
}

TEST(SectionBatches, EmptyRowsCutTheSectionsIntoNumberedBatches)
{
    // Leading and doubled separators open no empty batch, so K0+040 is 2-1 and not a higher
    // number.
    TestGrid grid({"", "", "K0+000", "K0+020", "", "", "K0+040"});
    EXPECT_EQ(grid.RenumberAndCount(), "批数:2\r\n点数:3\r\n抽取:0\r\n比例:0%");
    EXPECT_EQ(grid.Column(CSectionGridCells::Number), (std::vector<CString>{" ", " ", "1-1", "1-2", " ", " ", "2-1", " "}));
    EXPECT_EQ(grid.Column(CSectionGridCells::SpotCheck), (std::vector<CString>{"否", "否", "", "", "否", "否", "", "否"}));

    TestGrid closingOnly({});
    EXPECT_EQ(closingOnly.RenumberAndCount(), "批数:0\r\n点数:0\r\n抽取:0");
    // A grid with nothing but its closing row is not written to at all, not even the blank number
    // and 否 that separators otherwise get.
    EXPECT_EQ(closingOnly.writes, 0);
    TestGrid separatorsOnly({"", ""});
    EXPECT_EQ(separatorsOnly.RenumberAndCount(), "批数:0\r\n点数:0\r\n抽取:0");
}

TEST(SectionBatches, EvenlySpacedMarks)
{
    // The number of marks rounds up: 30 % of 5 is 1.5, so two, and 0.02 % of one row still marks
    // it. The spacing is rows over marks: 10 / 3 gives 0, 3.33 and 6.67, marked as 0, 3 and 7,
    // while 2.5 and 1.5 both mark row 2.
    const struct {
        int rows;
        double ratio;
        std::vector<int> marked;
    } cases[] = {
        {10, 30, {0, 3, 7}}, {5, 30, {0, 2}}, {3, 50, {0, 2}}, {1, 0.02, {0}}, {7, 99.98, {0, 1, 2, 3, 4, 5, 6}},
    };
    for (const auto& c : cases) {
        TestGrid grid(Sections(c.rows));
        grid.SampleSpotChecks(true, c.ratio, false);
        EXPECT_EQ(grid.Marked(), c.marked) << c.rows << " at " << c.ratio;
    }

    TestGrid twoBatches({"K0+000", "K0+000", "K0+000", "K0+000", "", "K0+000", "K0+000"});
    EXPECT_EQ(twoBatches.SampleSpotChecks(true, 50, false), "批数:2\r\n点数:6\r\n抽取:3\r\n比例:50%");
    // Each batch is sampled by itself from its own first row: two of four give rows 0 and 2, one
    // of two gives row 5, just after the separator.
    EXPECT_EQ(twoBatches.Marked(), (std::vector<int>{0, 2, 5}));

    // Every section from 99.99 on, none at 0.01 or without the spot check.
    TestGrid grid({"K0+000", "", "K0+000", "K0+000"});
    grid.SampleSpotChecks(true, 99.99, false);
    EXPECT_EQ(grid.Column(CSectionGridCells::SpotCheck), (std::vector<CString>{"是", "否", "是", "是", "否"}));
    // The grid still carries the marks of the previous call, so this also shows that sampling
    // clears old marks and writes 否 into unmarked sections.
    for (const auto& [spotCheck, ratio] : {std::pair{true, 0.01}, std::pair{false, 50.0}}) {
        grid.SampleSpotChecks(spotCheck, ratio, false);
        EXPECT_EQ(grid.Column(CSectionGridCells::SpotCheck), (std::vector<CString>{"否", "否", "否", "否", "否"}));
    }
}

TEST(SectionBatches, RandomMarksAreExactlyKDistinctRowsOfEachBatch)
{
    // Batches of 7 and 3 at 40 %: 3 and 2 marks.
    std::set<int> drawn;
    for (unsigned seed = 0; seed < 500; ++seed) {
        SeedRandom(seed);
        TestGrid grid({"A", "A", "A", "A", "A", "A", "A", "", "A", "A", "A"});
        grid.SampleSpotChecks(true, 40, true);
        const std::vector<int> marked = grid.Marked();
        // A row drawn twice would appear once in Marked, so an exact count also proves the draws
        // distinct. Row 7 is the separator.
        ASSERT_EQ(std::count_if(marked.begin(), marked.end(), [](int r) { return r < 7; }), 3) << seed;
        ASSERT_EQ(std::count_if(marked.begin(), marked.end(), [](int r) { return r > 7; }), 2) << seed;
        drawn.insert(marked.begin(), marked.end());
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 8, 9, 10})) << "every row drawn at some seed";

    // Beyond the generator's 32,768 values every row can still be drawn, and the draws end.
    TestGrid large(Sections(100000));
    SeedRandom(1);
    large.SampleSpotChecks(true, 30, true);
    const std::vector<int> marked = large.Marked();
    EXPECT_EQ(marked.size(), 30000u);
    // The last entry is the highest marked row. Draws confined to 32,768 values could not reach
    // past row 32767.
    EXPECT_GT(marked.back(), 90000);
}

class SectionGridOfTheLayering : public LayeringTest {};

TEST_F(SectionGridOfTheLayering, OneRowASectionWithItsFillAndDeepestLayers)
{
    TestGrid grid({"K0+000", "", "K0+020"});
    // An old mark, which must outlast the refused fill and be gone after the successful one.
    grid.SetCellText(0, CSectionGridCells::SpotCheck, "是");
    EXPECT_EQ(grid.FillAllSections(m_jc, &Line()), "请先进行分层，查看分层图形无误后再进行资料制作");
    EXPECT_EQ(grid.GetRowCount(), 4) << "nothing changed";

    Line().m_bStripStationZeros = 1;
    m_jc.m_layerCount = 3;
    LayeredSection(0, 100.0, 100.0);
    LayeredSection(1, 120.0, 110.0);   // ground at the centre's design elevation
    ASSERT_TRUE(m_jc.BuildLayering());
    ASSERT_EQ(grid.FillAllSections(m_jc, &Line()), "");
    ASSERT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(grid.GetCellText(0, CSectionGridCells::Station), "K0+100");
    // Design elevation 110 less ground at 100 gives 10.000; the second section, with ground at
    // 110, gives 0.000.
    EXPECT_EQ(grid.GetCellText(0, CSectionGridCells::CentreFill), "填10.000");
    ASSERT_EQ(m_jc.m_sections[0].m_leftLayers.GetSize(), 3);
    // Layer indexes start at 0, so the deepest of three is index 2.
    EXPECT_EQ(grid.GetCellText(0, CSectionGridCells::LeftLayers), m_jc.LayerNameFromIndex(2) + " (共3层)");
    EXPECT_EQ(grid.GetCellText(1, CSectionGridCells::CentreFill), "填0.000");
    EXPECT_EQ(grid.GetCellText(1, CSectionGridCells::Number), "1-2");
    EXPECT_EQ(grid.Marked(), std::vector<int>{}) << "one batch, no marks";
}

TEST_F(SectionGridOfTheLayering, StationSetUpsFromTheNearestControlPoints)
{
    TestGrid grid({"K0+100"});
    EXPECT_EQ(grid.SetUpStations(Line()), "全线测测设下未输入控制点数据，或者控制点数据有误。请先输入控制点。");

    // Plane points A (near the middle) and B, and a benchmark C with coordinates from its station.
    auto add = [&](const char* name, double x, double y, bool plane) {
        CPmZdView::CKzd point;
        point.m_strName = name;
        if (plane) {
            point.m_strX = FormatDouble(x, 3);
            point.m_strY = FormatDouble(y, 3);
        }
        point.m_dX = x;
        point.m_dY = y;
        Line().m_arrKzd.Add(point);
    };
    add("A", 150.0, 30.0, true);
    add("B", 300.0, -40.0, true);
    add("C", 95.0, 5.0, false);
    Line().m_bControlPointsDone = 1;
    // The line has no plan elements: no station lies on it.
    grid.SetCellText(0, CSectionGridCells::StationSetup, "A;B;C;C");
    EXPECT_EQ(grid.SetUpStations(Line()), "第1行桩号超出平面设计线范围，请尝试点“全部断面”恢复断面数据");
    // The old proposal is cleared even though the row is refused.
    EXPECT_EQ(grid.GetCellText(0, CSectionGridCells::StationSetup), "");

    CZh first, last;
    first.Reset();
    last.Reset();
    first.doneFlags = last.doneFlags = CZh::DonePlan;
    first.x = 100.0;
    first.y = 0.0;
    last.x = 200.0;
    last.y = 0.0;
    int indices[4];
    // From the middle (150, 0), A is 30 m away and B 155. Benchmarks are measured from the first
    // end (100, 0), where C at 7 m comes before A at 58; from the middle A would come first.
    EXPECT_EQ(ProposeStationSetup(Line(), first, last, indices), "A;B;C;A");
    EXPECT_EQ(std::vector<int>(indices, indices + 4), (std::vector<int>{0, 1, 2, 0}));
    // Both ends need their plan position computed; with one flag missing there is no proposal, and
    // the indices are set to -1 instead of keeping the earlier result.
    last.doneFlags = 0;
    EXPECT_EQ(ProposeStationSetup(Line(), first, last, indices), "");
    EXPECT_EQ(indices[0], -1);
}

} // namespace
