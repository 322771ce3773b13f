// The layered records made from the generation dialog's section grid, on the layering fixture's
// four sections: the records of a batch, their point lists, set-ups and dates, the walk over the
// batches of a layer, and taking an export back by content.

#include "layering_fixture.h"

#include "alignment/control_point_row.h"
#include "geometry/number_text.h"
#include "inspection/layer_export.h"
#include "inspection/record_withdrawal.h"
#include "inspection/section_batches.h"
#include "platform/local_date.h"

#include <vector>

namespace {

// Rows of the section grid: station, spot-check mark, set-up; an empty station cuts a batch.
struct ExportGridRow {
    const char* station;
    const char* mark = "";
    const char* setup = "";
};

// Holds the grid's cells in memory behind the CSectionGridCells interface, so ExportLayer can walk
// a grid written out in the test.
class ExportGrid : public CSectionGridCells {
public:
    explicit ExportGrid(const std::vector<ExportGridRow>& rows)
    {
        // One row more than was given, so the grid ends in a row with an empty station: four given
        // rows make five.
        ResetRows(static_cast<int>(rows.size()) + 1);
        for (size_t i = 0; i < rows.size(); ++i) {
            m_cells[i][Station] = rows[i].station;
            m_cells[i][SpotCheck] = rows[i].mark;
            m_cells[i][StationSetup] = rows[i].setup;
        }
    }
    int GetRowCount() const override { return static_cast<int>(m_cells.size()); }
    const CString& GetCellText(int row, int col) const override { return m_cells[row][col]; }
    void SetCellText(int row, int col, const CString& text) override { m_cells[row][col] = text; }
    // Every cell is replaced, so earlier texts are lost and references handed out by GetCellText
    // no longer hold. Rows must be sized here before a cell is set.
    void ResetRows(int count) override { m_cells.assign(static_cast<size_t>(count), std::vector<CString>(ColumnCount)); }

private:
    std::vector<std::vector<CString>> m_cells;
};

class LayerExport : public LayeringTest {
protected:
    // The base fixture comes first, as the fills are laid on what it sets up. The date is pinned
    // to 5 March 2024 so that the date written into a record can be compared with a fixed text.
    void SetUp() override
    {
        LayeringTest::SetUp();
        SetLocalDateSource([] { return CLocalDate{2024, 3, 5}; });
        LayFourFills(m_jc);
    }
    void TearDown() override
    {
        // The date source outlives the fixture, so it is put back here, or later tests in the same
        // process would still get the pinned day.
        SetLocalDateSource(nullptr);
        LayeringTest::TearDown();
    }
    // A benchmark has an elevation and no plane coordinates typed.
    void AddControlPoint(const char* name, double x, double y, const char* h)
    {
        CPmZdView::CKzd point;
        point.m_strName = name;
        // The typed texts, not the doubles, tell the two sorts of point apart: with an elevation
        // given, X and Y stay empty as text although m_dX and m_dY are filled below.
        if (!*h) {
            point.m_strX = FormatDouble(x, 3);
            point.m_strY = FormatDouble(y, 3);
        }
        point.m_strH = h;
        point.m_dX = x;
        point.m_dY = y;
        Line().m_arrKzd.Add(point);
        Line().m_bControlPointsDone = 1;
    }
    // Hands out the list itself, not a copy. A reference to one of its rows must not be used after
    // a call that adds to the same list, as the rows may move.
    CArray<CJcModel::CFcJc>& Rows(CJcModel::LayerKind kind, bool spotCheck = false)
    {
        return m_jc.LayerRows(kind, spotCheck);
    }
    static int Items(const CString& list)
    {
        CStringArray items;
        SplitString(list, items, '|');
        return items.GetSize();
    }
    // Only the kinds named are switched on, and records go to the own-check lists. A test that
    // wants spot checks from ExportLayer changes the flags itself; AddBatchRecords is told by its
    // last argument.
    CLayerRecordExport Exporter(const CString& positions, std::initializer_list<CJcModel::LayerKind> kinds)
    {
        CLayerRecordExport exporter(m_jc, Line(), positions);
        for (const CJcModel::LayerKind kind : kinds)
            exporter.m_kinds[kind] = true;
        exporter.m_selfCheck = true;
        return exporter;
    }
};

TEST_F(LayerExport, ABatchGivesOneRecordOfEveryKindChosen)
{
    CLayerRecordExport exporter =
        Exporter("默认", {CJcModel::LayerStakeout, CJcModel::LayerPlan, CJcModel::LayerLevelling,
                         CJcModel::LayerCrossSlope, CJcModel::LayerWidth});
    // Indexes into the fixture's sections, not stations; the station texts passed beside them only
    // fill the record's start and end.
    const std::vector<int> sections{0, 1, 2};
    ASSERT_EQ(exporter.AddBatchRecords(0, "K0+100", "K0+140", "A;B", sections, false), 1);
    const CJcModel::CFcJc& plan = Rows(CJcModel::LayerPlan)[0];
    EXPECT_EQ(plan.m_layerName, m_jc.LayerNameFromIndex(0));
    EXPECT_EQ(plan.m_startStation, "K0+100");
    EXPECT_EQ(plan.m_endStation, "K0+140");
    EXPECT_EQ(plan.m_positions, "") << "the default positions are not written";
    EXPECT_EQ(plan.m_tableName, "");
    EXPECT_EQ(plan.m_date, "2024年03月05日");
    // Without a median the two inner edges meet at the centre: three points a section.
    EXPECT_EQ(Items(plan.m_data), 9);
    EXPECT_EQ(plan.m_data.Left(8), "K0+100;-") << "the left edge first";
    CStringArray first;
    SplitString(plan.m_data.Left(plan.m_data.Find('|')), first, ';');
    // Counts the characters after the point: "-12.250" has length 7 and its point at 3, so 7 - 3 -
    // 1 = 3.
    EXPECT_EQ(first[1].GetLength() - first[1].Find('.') - 1, 3) << "offsets with three decimals";

    // A three-byte set-up is used as typed: parts 3 and 4 empty, no benchmark found.
    const CJcModel::CFcJc& levelling = Rows(CJcModel::LayerLevelling)[0];
    EXPECT_EQ(levelling.m_data, "选择已知点|" + plan.m_data + "|选择已知点");
    EXPECT_EQ(levelling.m_stationPoint, "A") << "every kind of the batch once plan or stake-out is chosen";
    EXPECT_EQ(levelling.m_backsightPoint, "B");
    EXPECT_EQ(Rows(CJcModel::LayerCrossSlope)[0].m_data, plan.m_data);
    // A width record lists the stations alone, one part for each section, where the other kinds
    // list points with offsets.
    EXPECT_EQ(Rows(CJcModel::LayerWidth)[0].m_data, "K0+100|K0+120|K0+140");
    EXPECT_EQ(Items(Rows(CJcModel::LayerStakeout)[0].m_data), 9);
    for (const bool spotCheck : {false, true})
        for (int kind = 0; kind < CJcModel::LayerKindCount; ++kind)
            EXPECT_EQ(Rows(CJcModel::LayerKind(kind), spotCheck).GetSize(), spotCheck ? 0 : 1);

    // Typed positions are kept; without plan or stake-out the set-up stays out of the record.
    CLayerRecordExport levellingOnly = Exporter("左路基;右路基", {CJcModel::LayerLevelling});
    levellingOnly.AddBatchRecords(0, "K0+100", "K0+100", "A;B", {0}, true);
    const CJcModel::CFcJc& spot = Rows(CJcModel::LayerLevelling, true)[0];
    EXPECT_EQ(spot.m_positions, "左路基;右路基");
    // One section with two positions gives two points, and the known point that opens and closes a
    // levelling text makes four parts.
    EXPECT_EQ(Items(spot.m_data), 4);
    EXPECT_EQ(spot.m_stationPoint, "");
    // The result is 1 even though nothing is added, so it is no count of records; the size of the
    // list is what shows that the empty batch left no trace.
    EXPECT_EQ(levellingOnly.AddBatchRecords(0, "", "", "", {}, true), 1);
    EXPECT_EQ(Rows(CJcModel::LayerLevelling, true).GetSize(), 1) << "no sections, no record";
}

TEST_F(LayerExport, SetUpProposedFromTheBatchEndsAndBenchmarksAsKnownRows)
{
    // P1 and P2 have plane coordinates and no elevation, BM1 the reverse. The set-up can thus come
    // only from the first two and the levelling's known point only from the third.
    AddControlPoint("P1", 110.0, 20.0, "");
    AddControlPoint("P2", 170.0, -30.0, "");
    AddControlPoint("BM1", 120.0, 2.0, "101.250");
    // The flag marks the plan part of each section's station as done. The layered sections point
    // to their cross-sections as const, hence the cast.
    for (int s = 0; s < m_jc.m_sections.GetSize(); ++s)
        const_cast<CHdm::CDDmSj*>(m_jc.m_sections[s].m_section)->m_Zh.doneFlags |= CZh::DonePlan;
    CLayerRecordExport exporter = Exporter("", {CJcModel::LayerPlan, CJcModel::LayerLevelling});
    // "x" is too short to be taken as a typed set-up, unlike "A;B" above, so the exporter proposes
    // one from the control points.
    exporter.AddBatchRecords(0, "K0+100", "K0+140", "x", {0, 1, 2}, false);
    const CJcModel::CFcJc& plan = Rows(CJcModel::LayerPlan)[0];
    EXPECT_EQ(plan.m_stationPoint, "P1");
    EXPECT_EQ(plan.m_backsightPoint, "P2");
    const CString& levelling = Rows(CJcModel::LayerLevelling)[0].m_data;
    // A known row is the name, four empty parts and the elevation. The same benchmark is expected
    // before the first "|" and after the last one, as the run starts and closes on it.
    EXPECT_EQ(levelling.Left(levelling.Find('|')), "BM1;;;;;101.250");
    EXPECT_EQ(levelling.Mid(levelling.ReverseFind('|') + 1), "BM1;;;;;101.250");
}

TEST_F(LayerExport, LayersWalkTheBatchesOfTheGrid)
{
    Line().m_bStripStationZeros = 1;
    // The last layer that the section at K0+160 still has. If that section had three layers, this
    // would be 2, and layer 3 would exist only in deeper sections; the assertion makes sure that
    // such a layer exists for the second part of the test.
    const int deepest = m_jc.m_sections[3].m_leftLayers.GetSize() - 1;
    ASSERT_LT(deepest + 1, m_jc.m_sections[0].m_leftLayers.GetSize()) << "the shallow section has fewer layers";
    ExportGrid grid({{"K0+100", "是"}, {"K0+120"}, {""}, {"K0+140", "", "S;T"}, {"K0+160", "是"}});
    CLayerRecordExport exporter =
        Exporter("", {CJcModel::LayerPlan, CJcModel::LayerCrossSlope, CJcModel::LayerWidth});
    exporter.m_spotCheck = true;
    exporter.m_selfCheck = false;
    // An empty text means the whole grid was walked; otherwise the result is the message for the
    // row that stopped it.
    ASSERT_EQ(exporter.ExportLayer(deepest, grid), "");
    // Spot checks only: two batches, the spot check of a batch from its marked sections, its
    // stations spanning the whole batch.
    for (const CJcModel::LayerKind kind : {CJcModel::LayerPlan, CJcModel::LayerCrossSlope, CJcModel::LayerWidth}) {
        EXPECT_EQ(Rows(kind).GetSize(), 0);
        ASSERT_EQ(Rows(kind, true).GetSize(), 2);
    }
    const CArray<CJcModel::CFcJc>& widths = Rows(CJcModel::LayerWidth, true);
    EXPECT_EQ(widths[0].m_startStation, "K0+100");
    EXPECT_EQ(widths[0].m_endStation, "K0+120");
    EXPECT_EQ(widths[0].m_data, "K0+100");
    EXPECT_EQ(widths[1].m_startStation, "K0+140");
    EXPECT_EQ(widths[1].m_endStation, "K0+160");
    EXPECT_EQ(widths[1].m_data, "K0+160");
    // That first row, K0+140, has no spot-check mark and is not in the record's data, yet its
    // set-up still counts for the batch.
    EXPECT_EQ(Rows(CJcModel::LayerPlan, true)[1].m_stationPoint, "S") << "the set-up of the batch's first row";

    // A layer the shallow section lacks leaves it out; a batch of such sections adds nothing.
    ExportGrid shallowLast({{"K0+100"}, {""}, {"K0+160"}});
    // The same exporter is used again with the flags swapped, so its records now go to the
    // own-check lists, which the first export left empty.
    exporter.m_selfCheck = true;
    exporter.m_spotCheck = false;
    ASSERT_EQ(exporter.ExportLayer(deepest + 1, shallowLast), "");
    ASSERT_EQ(Rows(CJcModel::LayerWidth).GetSize(), 1);
    EXPECT_EQ(Rows(CJcModel::LayerWidth)[0].m_data, "K0+100");

    // A station without a layered section stops the walk; the batches before it stay.
    ExportGrid unknown({{"K0+100"}, {""}, {"K0+130"}, {"K0+140"}});
    // Rows are counted from 1 in the message: K0+130 stands at index 2, so row 3 is named.
    EXPECT_EQ(exporter.ExportLayer(0, unknown), "第3行断面不存在");
    // One width record was there before and the batch of K0+100 adds the second; K0+140 is never
    // reached.
    EXPECT_EQ(Rows(CJcModel::LayerWidth).GetSize(), 2);
}

TEST_F(LayerExport, StationTextsLoseTrailingZeros)
{
    // Only zeros after the decimal point go: 105.5 keeps its 5 with two decimals set, and 160
    // keeps the zero of its whole number with three.
    const struct {
        int decimals;
        double chainage;
        const char* text;
    } cases[] = {{1, 120.0, "K0+120"}, {2, 105.5, "K0+105.5"}, {3, 160.0, "K0+160"}};
    for (const auto& c : cases) {
        Line().m_nStationDecimals = c.decimals;
        const_cast<CHdm::CDDmSj*>(m_jc.m_sections[1].m_section)->m_Zh.station = c.chainage;
        CLayerRecordExport exporter = Exporter("", {CJcModel::LayerWidth});
        ExportGrid grid({{"K0+100"}, {""}, {Station(c.chainage)}});
        ASSERT_EQ(exporter.ExportLayer(0, grid), "") << Station(c.chainage);
        // The list keeps the records of the earlier cases, and each pass also adds one for the
        // batch of K0+100, so the record in question is the last.
        EXPECT_EQ(Rows(CJcModel::LayerWidth)[Rows(CJcModel::LayerWidth).GetSize() - 1].m_data, c.text);
    }
}

TEST_F(LayerExport, MeasuredValuesAskedForEveryRecordAndTheirFaultsCounted)
{
    CLayerRecordExport exporter = Exporter("", {CJcModel::LayerStakeout, CJcModel::LayerWidth});
    std::vector<CString> asked;
    exporter.m_makeMeasured = [&](const CString& key, int row) {
        asked.push_back(key + FormatInt(row));
        // An empty answer means no fault; any other text is one. Here only the width records fail.
        return key == "LJFC_KD_JL" ? CString("无数据") : CString();
    };
    // Two blank rows put the width list ahead of the stake-out list, so the rows asked for must be
    // 2 and 3 there against 0 and 1: each is the index of the new record in its own list.
    Rows(CJcModel::LayerWidth, true).SetSize(2);
    exporter.AddBatchRecords(0, "", "", "", {0, 1}, true);
    exporter.AddBatchRecords(0, "", "", "", {2}, true);
    EXPECT_EQ(asked, (std::vector<CString>{"LJFC_QZHY_JL0", "LJFC_KD_JL2", "LJFC_QZHY_JL1", "LJFC_KD_JL3"}));
    // Both width records fail, one for each batch; the count adds up over the calls, while only
    // the first text is kept.
    EXPECT_EQ(exporter.m_measuredFaults, 2);
    EXPECT_EQ(exporter.m_firstMeasuredFault, "无数据");
}

TEST(RecordWithdrawal, TakesBackTheAddedRecordsWhereverTheyStand)
{
    CArray<CJcModel::CFcJc> rows;
    auto record = [](const char* layer) {
        CJcModel::CFcJc r;
        r.m_layerName = layer;
        return r;
    };
    for (const char* layer : {"typed", "A", "B", "C"})
        rows.Add(record(layer));
    // The second argument is the list's size before the export: from index 1 on, the records A, B
    // and C are taken as copies, so later edits to the list do not reach them.
    const std::vector<CJcModel::CFcJc> added = RecordsAddedSince(rows, 1);
    ASSERT_EQ(added.size(), 3u);
    // The user inserts a row before them and edits one: the typed rows and the edited one stay.
    rows.InsertAt(1, record("inserted"));
    // After the insertion the list is typed, inserted, A, B, C, so index 3 is B. Its content no
    // longer equals the copy, so A and C go, B stays, and the result 1 counts the record not
    // found.
    rows[3].m_data = "edited";
    EXPECT_TRUE(HoldsAnyOf(rows, added));
    EXPECT_EQ(WithdrawRecords(rows, added), 1);
    ASSERT_EQ(rows.GetSize(), 3);
    EXPECT_EQ(rows[0].m_layerName, "typed");
    EXPECT_EQ(rows[1].m_layerName, "inserted");
    EXPECT_EQ(rows[2].m_data, "edited");
    EXPECT_FALSE(HoldsAnyOf(rows, added));
    EXPECT_EQ(WithdrawalDoneText(0), "撤销完成");
    EXPECT_EQ(WithdrawalDoneText(1), "撤销完成，其中1个检测表已被修改，未撤回。");

    // A twin typed before the export stays: the last match goes.
    CArray<CJcModel::CFcJc> twins;
    twins.Add(record("A"));
    twins.Add(record("typed"));
    twins.Add(record("A"));
    WithdrawRecords(twins, RecordsAddedSince(twins, 2));
    ASSERT_EQ(twins.GetSize(), 2);
    // Were the first match removed, the list would be "typed", "A" and this row would hold "A".
    EXPECT_EQ(twins[1].m_layerName, "typed");
}

} // namespace
