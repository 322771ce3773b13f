// The batches of the stake-out and inspection point table: labels, break marks and statistics,
// splitting into batches, point names from the line, the proposed set-up of every batch, and the
// lines of measured-point files.

#include "../alignment/structure_line_fixture.h"

#include "inspection/point_batches.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// Rows of cells, the last the trailing blank row.
class PointRowsTable : public CPointTableCells {
public:
    using Row = std::array<CString, ColCount>;

    // Rows "name;X;Y;H;part;mark" (shorter ones leave the rest empty), then the blank row.
    explicit PointRowsTable(const std::vector<const char*>& rows)
    {
        for (const char* text : rows) {
            Row row;
            CStringArray cells;
            // Column 0 is the label, so field k lands in column k + 1: "B;1;;;;是" puts B in 1, 1
            // in 2 and 是 in 6. A seventh field reaches the station column.
            SplitString(text, cells, ';');
            for (int k = 0; k < cells.GetSize() && k + 1 < ColCount; ++k)
                row[k + 1] = cells[k];
            m_rows.push_back(row);
        }
        // Added even for an empty list, so the columns expected below are one cell longer than the
        // rows given.
        m_rows.push_back(Row{});
    }

    int GetRowCount() const override { return static_cast<int>(m_rows.size()); }
    const CString& GetCellText(int row, int col) const override { return m_rows[row][col]; }
    void SetCellText(int row, int col, const CString& text) override { m_rows[row][col] = text; }
    void DeleteRow(int row) override { m_rows.erase(m_rows.begin() + row); }
    void InsertBlankRow(int row) override { m_rows.insert(m_rows.begin() + row, Row{}); }

    std::vector<CString> Column(int col) const
    {
        std::vector<CString> cells;
        for (const Row& row : m_rows)
            cells.push_back(row[col]);
        return cells;
    }

private:
    std::vector<Row> m_rows;
};

using PointCells = std::vector<CString>;

TEST(PointBatches, LabelsMarksAndStatistics)
{
    struct Case {
        const char* name;
        std::vector<const char*> rows;
        PointCells labels;
        PointCells marks;
        const char* statistics;
    };
    // A name without coordinates is enough to make a point, as A and C show in the rounding case.
    // A row with only a part and a mark separates batches like a blank one, and its mark goes back
    // to 否. Runs of separators open no empty batches.
    const Case cases[] = {
        {"three and two points",
         {"A;1", "B;1;;;;是", "C;1", "", "D;1", "E;1;;;;是"},
         {"1-1", "1-2", "1-3", " ", "2-1", "2-2", " "},
         {"", "是", "", "否", "", "是", "否"},
         "批数:2\r\n点数:5\r\n抽取:2\r\n比例:40%"},
        {"two blank rows, a blank first row and a part name alone",
         {"", "A;1", "", "", "B;1", ";;;;桩基;是", "C;1"},
         {" ", "1-1", " ", " ", "2-1", " ", "3-1", " "},
         {"否", "", "否", "否", "", "否", "", "否"},
         "批数:3\r\n点数:3\r\n抽取:0\r\n比例:0%"},
        {"one marked of three rounds to 33", {"A", "B;;;;;是", "C"}, {"1-1", "1-2", "1-3", " "}, {"", "是", "", "否"},
         "批数:1\r\n点数:3\r\n抽取:1\r\n比例:33%"},
        {"no points", {";;;;部位"}, {" ", " "}, {"否", "否"}, "批数:0\r\n点数:\r\n抽取:\r\n"},
        {"the blank row alone is left as it is", {}, {""}, {""}, "批数:0\r\n点数:\r\n抽取:\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PointRowsTable table(c.rows);
        // The call rewrites the label and mark columns besides returning the text, so it has to
        // come before the two column checks.
        EXPECT_EQ(table.RenumberAndCount(), c.statistics);
        EXPECT_EQ(table.Column(CPointTableCells::ColLabel), c.labels);
        EXPECT_EQ(table.Column(CPointTableCells::ColSpotCheck), c.marks);
    }
}

TEST(PointBatches, SplittingRemovesBlankRowsAndCutsEveryNPoints)
{
    const std::vector<const char*> seven{"1", "", "2", "3", "4", "", "", "5", "6", "7"};
    // With 3, seven points fall into 3, 3 and 1. Zero makes no cuts, and 7 gives the same table
    // because the trailing blank row already closes a full last batch.
    const std::pair<int, PointCells> cases[] = {
        {3, {"1", "2", "3", "", "4", "5", "6", "", "7", ""}},
        {1, {"1", "", "2", "", "3", "", "4", "", "5", "", "6", "", "7", ""}},
        {0, {"1", "2", "3", "4", "5", "6", "7", ""}},
        {7, {"1", "2", "3", "4", "5", "6", "7", ""}},
    };
    for (const auto& [n, names] : cases) {
        SCOPED_TRACE(n);
        PointRowsTable table(seven);
        SplitIntoBatches(table, n);
        EXPECT_EQ(table.Column(CPointTableCells::ColName), names);
    }
    PointRowsTable table(seven);
    SplitIntoBatches(table, 3);
    EXPECT_EQ(table.RenumberAndCount().Find("批数:3\r\n"), 0);
}

TEST(MeasuredPointFiles, KindsAndLines)
{
    EXPECT_EQ(MeasuredFileKindOf("/data/POINTS.DAT"), MeasuredFileKind::Cass);
    EXPECT_EQ(MeasuredFileKindOf("a.dat"), MeasuredFileKind::Cass);
    EXPECT_EQ(MeasuredFileKindOf("a.txt"), MeasuredFileKind::Columns);
    EXPECT_EQ(MeasuredFileKindOf("a.csv"), MeasuredFileKind::Columns);
    struct Case {
        MeasuredFileKind kind;
        const char* line;
        bool row;
        int fields;
        PointCells cells;   // columns 1 to 8
    };
    const PointCells none(8);
    // In a Cass line the second field is dropped and the next two change places: 20.5,10.5 ends as
    // 10.5 in column 2 and 20.5 in column 3. Column lines keep their order, and a ninth field is
    // counted but not stored. A line of spaces is no row for Cass, yet an empty row for Columns.
    const Case cases[] = {
        {MeasuredFileKind::Cass, "A1,,20.5,10.5,3.2", true, 5, {"A1", "10.5", "20.5", "3.2", "", "", "", ""}},
        {MeasuredFileKind::Cass, " A1 , c , 20.5 , 10.5 , 3.2 , x", true, 6, {"A1", "10.5", "20.5", "3.2", "", "", "", ""}},
        // Cut short: told by its fields, its cells empty.
        {MeasuredFileKind::Cass, "A1,,20.5,10.5", true, 4, none},
        {MeasuredFileKind::Cass, "   ", false, 0, {}},
        {MeasuredFileKind::Columns, "A1,,20.5,10.5,3.2", true, 5, {"A1", "", "20.5", "10.5", "3.2", "", "", ""}},
        {MeasuredFileKind::Columns, "1,2,3,4,5,6,7,8,9", true, 9, {"1", "2", "3", "4", "5", "6", "7", "8"}},
        {MeasuredFileKind::Columns, "   ", true, 0, none},
        {MeasuredFileKind::Columns, "", false, 0, {}},
        {MeasuredFileKind::Cass, "", false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        CStringArray cells;
        int fields = -1;
        ASSERT_EQ(ReadMeasuredLine(c.kind, c.line, cells, fields), c.row);
        // For a line that is no row the field count and cells are not compared; the 0 and {} in
        // those cases are fillers.
        if (!c.row)
            continue;
        EXPECT_EQ(fields, c.fields);
        EXPECT_EQ(PointCells(cells.begin(), cells.end()), c.cells);
    }
}

class PointNamesAndStations : public StructureLineTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first, and the plan is computed once the line exists, since names
        // and set-ups depend on positions along it.
        StructureLineTest::SetUp();
        AddLine();
        ASSERT_EQ(View().ComputePlan(), 1);
    }
};

TEST_F(PointNamesAndStations, NamesFromTheStationAndTheOffset)
{
    // The decimals are upper limits: 300.25 keeps two of three, and 3 is written without any,
    // while 3.26 rounds to 3.3. A negative offset is 左, and half a millimetre counts as 中.
    View().m_nStationDecimals = 3;
    View().m_nDistanceDecimals = 1;
    EXPECT_EQ(PointNameText(View(), kOrigin + 300.0, 0.0005), "K0+300中");
    EXPECT_EQ(PointNameText(View(), kOrigin + 300.0, -2.5), "K0+300左2.5m");
    EXPECT_EQ(PointNameText(View(), kOrigin + 300.25, 3.26), "K0+300.25右3.3m");

    // Two full batches: six names and nothing to report, the separating row being no point.
    PointRowsTable table({";300;0.0005", ";310;-2.5", ";320;3", "", ";400;1", ";410;2", ";420;-1"});
    EXPECT_EQ(NamePointRows(View(), table), "");
    EXPECT_EQ(table.Column(CPointTableCells::ColName),
              (PointCells{"K0+300中", "K0+310左2.5m", "K0+320右3m", "", "K0+400右1m", "K0+410右2m", "K0+420左1m", ""}));

    // The first row lies off the line and the third has no X, so both count as failed and keep
    // their old names.
    PointRowsTable partly({"keep;-9000;-9000", ";300;1", "old;;5"});
    EXPECT_EQ(NamePointRows(View(), partly), "1条数据生成了点名，还有2条数据无法生成，请确认输入了坐标且坐标在线路范围内。");
    EXPECT_EQ(partly.GetCellText(0, 1), "keep");
    EXPECT_EQ(partly.GetCellText(2, 1), "old");
    PointRowsTable none({"old;;5"});
    EXPECT_EQ(NamePointRows(View(), none), "无数据生成了点名。请确认输入了坐标且坐标在线路范围内。");
    PointRowsTable empty({});
    EXPECT_EQ(NamePointRows(View(), empty), "无数据要生成点名。");
}

// A coordinate or elevation that does not read whole is refused with its row before any row is
// named or any batch's stations are proposed, not placed from the digits before the letter.
TEST_F(PointNamesAndStations, APointThatDoesNotReadWholeIsRefusedByItsRow)
{
    AddControlPoint("P", "300", "5", "100");
    // 31O ends in a letter, so reading its leading digits would give 31. The refusal counts rows
    // from 1 and includes the blank one, hence 第3行 for index 2.
    PointRowsTable table({"a;300;0", "", "b;31O;1;;;;x", "c;320;2;1e2"});
    const CString refusal = "检测点第3行(点名:b)处发现错误：\n  “31O”不是有效的数值；\n";
    EXPECT_EQ(NamePointRows(View(), table), refusal);
    EXPECT_EQ(ProposeBatchStations(View(), table), refusal);
    // Row a is valid and comes first, yet it keeps its name, because every row is read before the
    // first write.
    EXPECT_EQ(table.Column(CPointTableCells::ColName), (PointCells{"a", "", "b", "c", ""}));
    EXPECT_EQ(table.GetCellText(2, CPointTableCells::ColStation), "x");

    // With this X corrected, the next bad cell is an elevation, refused although names do not use
    // it and atof would read 1e2 as 100.
    table.SetCellText(2, CPointTableCells::ColX, "310");
    EXPECT_EQ(NamePointRows(View(), table), "检测点第4行(点名:c)处发现错误：\n  “1e2”不是有效的数值；\n");
}

TEST_F(PointNamesAndStations, EveryBatchGetsTheControlPointsNearestIt)
{
    PointRowsTable table({"a;300;0;;;;x", "b;302;0", "", "c;;;1", "", "d;600;0"});
    EXPECT_EQ(ProposeBatchStations(View(), table), "全线测测设下未输入控制点数据，或者控制点数据有误。请先输入控制点。");
    EXPECT_EQ(table.GetCellText(0, CPointTableCells::ColStation), "x");

    AddControlPoint("P", "300", "5", "100");
    EXPECT_EQ(ProposeBatchStations(View(), table), "");
    // The text holds set-up, backsight and two benchmarks, in the first row of each batch. One
    // control point leaves the second of each pair empty, and c, without coordinates, gets no text
    // and causes no error.
    EXPECT_EQ(table.Column(CPointTableCells::ColStation), (PointCells{"P;;P;", "", "", "", "", "P;;P;", ""}));

    // The set-up and backsight nearest the batch's mean among points with typed coordinates; the
    // benchmarks nearest its first point, a benchmark without typed coordinates among them.
    AddControlPoint("Q", "601", "5", "100");
    AddControlPoint("BM", "", "", "12.5", "K0+599");
    AddControlPoint("R", "560", "0", "100");
    EXPECT_EQ(ProposeBatchStations(View(), table), "");
    // The mean is (301, 0): P is about 5 m away, R 259 and Q 300.
    EXPECT_EQ(table.GetCellText(0, CPointTableCells::ColStation), "P;R;P;R");
    // From d at (600, 0), Q is about 5 m away and R 40. BM, at K0+599, is the nearest benchmark
    // but cannot be a set-up without typed coordinates.
    EXPECT_EQ(table.GetCellText(5, CPointTableCells::ColStation), "Q;R;BM;Q");
    std::array<int, 4> found{};
    EXPECT_EQ(BatchStationText(View(), table, {3}, found), "");
    EXPECT_EQ(found, (std::array<int, 4>{-1, -1, -1, -1}));
}

} // namespace
