// The structure inspection tables made from the records dialog's point table on a straight line
// with control points: one table a batch, kind and version, IDs and spot-check links, data texts
// the sheets read back, generated values inside their bands, levelling between benchmarks, and
// the dialog's export taken back by content.

#include "../alignment/structure_line_fixture.h"
#include "scripted_interaction.h"

#include "app/process_objects.h"
#include "geometry/number_text.h"
#include "geometry/random_in_range.h"
#include "inspection/point_batches.h"
#include "inspection/structure_export.h"
#include "inspection/ui/fy_jc_dlg.h"
#include "inspection/ui/jc_view.h"
#include "platform/codepage.h"
#include "platform/local_date.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <array>
#include <cmath>
#include <vector>

namespace {

// Rows of cells 1..8 "name,X,Y,H,part,mark,station,inverted", then the trailing blank row.
class ExportPointRows : public CPointTableCells {
public:
    // Each text becomes one row, and an empty text becomes a row with no cell filled, which is the
    // break between two batches.
    explicit ExportPointRows(const std::vector<const char*>& rows)
    {
        for (const char* text : rows) {
            std::array<CString, ColCount> row;
            CStringArray cells;
            SplitString(text, cells, ',');
            // Field k lands in column k + 1 and column 0 stays empty. In "B,302,1,10.5,,是" the
            // name goes to column 1, 302 to column 2 and the mark to column 6. Fields beyond the
            // last column are dropped.
            for (int k = 0; k < cells.GetSize() && k + 1 < ColCount; ++k)
                row[k + 1] = cells[k];
            m_rows.push_back(row);
        }
        m_rows.emplace_back();
    }
    int GetRowCount() const override { return static_cast<int>(m_rows.size()); }
    const CString& GetCellText(int row, int col) const override { return m_rows[row][col]; }
    void SetCellText(int row, int col, const CString& text) override { m_rows[row][col] = text; }
    void DeleteRow(int row) override { m_rows.erase(m_rows.begin() + row); }
    void InsertBlankRow(int row) override { m_rows.insert(m_rows.begin() + row, {}); }

private:
    std::vector<std::array<CString, ColCount>> m_rows;
};

// Two batches of two points, B and D marked: the first with its set-up and benchmarks, the
// second with a set-up alone.
const std::vector<const char*> kTwoBatches{
    "A,300,0,10,墩,,P;Q;BM1;BM2", "B,302,1,10.5,,是", "", "C,400,0,11,台,,P;Q", "D,402,-1,11.5,,是,,是"};

// Every test starts from a computed line, two control points with coordinates (P, Q), two with a
// height alone (BM1, BM2), a fixed date and a records view of its own. The view is also reachable
// through g_pJcView, so what the dialog exports can be read back from m_records.
class StructureExport : public StructureLineTest {
protected:
    void SetUp() override
    {
        StructureLineTest::SetUp();
        AddLine();
        // A failure here ends SetUp early and the test body is skipped, but TearDown still runs.
        ASSERT_EQ(View().ComputePlan(), 1);
        AddControlPoint("P", "300", "20", "100");
        AddControlPoint("Q", "420", "20", "100");
        AddControlPoint("BM1", "", "", "9.500");
        AddControlPoint("BM2", "", "", "10.200");
        View().CheckControlPoints();
        // A fixed day keeps the date written into the tables comparable with "2024.03.05".
        SetLocalDateSource([] { return CLocalDate{2024, 3, 5}; });
        g_pJcView = &m_records;
    }
    void TearDown() override
    {
        // The global must be cleared here: m_records is destroyed with the fixture right after
        // TearDown, and the pointer would dangle into the next test.
        g_pJcView = nullptr;
        SetLocalDateSource(nullptr);
        StructureLineTest::TearDown();
    }
    // Returns the view's own list, not a copy, so adding or editing through it changes what the
    // export and the undo work on.
    CArray<CJcModel::CJgwJc>& Tables(CJcModel::StructureKind kind, bool spotCheck = false)
    {
        return m_records.StructureRows(kind, spotCheck);
    }

    CJcView m_records;
};

TEST_F(StructureExport, EveryBatchMakesItsTablesWithLinkedSpotChecksTheSheetsReadBack)
{
    CJcModel::CJgwJc typed;
    // The typed table takes ID 7 in the plan list alone: the exported plan tables become 8 and 9,
    // while the stakeout list, empty before, numbers its second table 2.
    typed.m_id = 7;
    Tables(CJcModel::StructurePlan).Add(typed);
    ExportPointRows table(kTwoBatches);
    CStructureExportChoice choice;
    choice.kinds[CJcModel::StructureStakeout] = choice.kinds[CJcModel::StructurePlan] = true;
    choice.selfCheck = choice.spotCheck = choice.measured = true;
    choice.projectPart = "桥";
    choice.tolerance = "50;-15;10;6";
    SeedRandom(11);
    EXPECT_EQ(ExportStructureBatches(m_records, View(), table, choice), "导出完成，共生成8个检测表。");
    // Two kinds, two batches and two versions make the 8 exported tables. The third count is 3
    // because it includes the typed plan table.
    EXPECT_EQ(CountStructureTables(m_records), (StructureTableCounts{2, 2, 3, 2, 0, 0}));

    const CArray<CJcModel::CJgwJc>& plan = Tables(CJcModel::StructurePlan);
    EXPECT_EQ(plan[1].m_id, 8) << "numbered on from the largest ID";
    EXPECT_EQ(plan[2].m_id, 9);
    EXPECT_EQ(Tables(CJcModel::StructureStakeout)[1].m_id, 2);
    EXPECT_EQ(Tables(CJcModel::StructurePlan, true)[1].m_id, 9) << "linked to its batch's own table";
    EXPECT_EQ(plan[1].m_workElement, "桥墩");
    // The part typed on a batch's first row is put behind the project part: "桥" and "台" give "桥台".
    EXPECT_EQ(plan[2].m_workElement, "桥台");
    // Each kind keeps only the leading parts of "50;-15;10;6" that it uses: one for the plan
    // table, three for the stakeout table.
    EXPECT_EQ(plan[1].m_tolerance, "50");
    EXPECT_EQ(Tables(CJcModel::StructureStakeout)[0].m_tolerance, "50;-15;10");
    EXPECT_EQ(plan[1].m_date, "2024.03.05");
    EXPECT_EQ(plan[1].m_tableName, "");
    // In the batch's set-up text "P;Q;BM1;BM2" the first name is the station and the second the
    // backsight.
    EXPECT_EQ(plan[1].m_stationPoint, "P");
    EXPECT_EQ(plan[1].m_backsightPoint, "Q");

    // The sheets' own parser reads the texts back: the design values as typed, the measured
    // ones inside nine tenths of the tolerance.
    const double axis = 0.9 * 50 / std::sqrt(2.0) / 1000 + 5e-5;
    CArray<CJcPt> points;
    ASSERT_EQ(m_records.ParseStructureData("JGWJC_QZHY", 1, points), "");
    ASSERT_EQ(points.GetSize(), 2);
    EXPECT_EQ(points[1].name, "D");
    EXPECT_EQ(points[1].x, 402.0);
    EXPECT_EQ(points[1].y, -1.0);
    EXPECT_EQ(points[1].z, 11.5);
    for (const CJcPt& point : points) {
        EXPECT_LE(std::fabs(point.m_measX - point.x), axis);
        EXPECT_LE(std::fabs(point.m_measY - point.y), axis);
        // The height band is lopsided, as the tolerance is: nine tenths of -15 mm and of 10 mm
        // give -0.0135 m and 0.009 m.
        EXPECT_GE(point.m_measZ - point.z, -0.0135 - 5e-5);
        EXPECT_LE(point.m_measZ - point.z, 0.009 + 5e-5);
    }
    ASSERT_EQ(m_records.ParseStructureData("JGWJC_PM_JL", 0, points), "");
    ASSERT_EQ(points.GetSize(), 1) << "the spot check holds the marked point";
    EXPECT_EQ(points[0].name, "B");
}

TEST_F(StructureExport, LevellingRunsBetweenTheBatchBenchmarksOrIsNamedMissing)
{
    ExportPointRows table(kTwoBatches);
    CStructureExportChoice choice;
    choice.kinds[CJcModel::StructureLevelling] = true;
    choice.selfCheck = true;
    EXPECT_EQ(ExportStructureBatches(m_records, View(), table, choice),
              "导出完成，共生成1个检测表。\n第2批未设置水准起点和终点，未生成水准高程检测表。");
    ASSERT_EQ(Tables(CJcModel::StructureLevelling).GetSize(), 1);
    // Points are separated by "|" and each has seven fields. A benchmark carries its known height
    // in the sixth, a batch point its design height in the second; the other fields stay empty
    // because measured values are not asked for.
    EXPECT_EQ(Tables(CJcModel::StructureLevelling)[0].m_data, "BM1;;;;;9.500;|A;10;;;;;|B;10.5;;;;;|BM2;;;;;10.200;");
    EXPECT_EQ(Tables(CJcModel::StructureLevelling)[0].m_stationPoint, "");

    // With measured values the line is booked with readings that reduce within the band.
    choice.measured = true;
    choice.tolerance = "50;-15;10;6";
    SeedRandom(3);
    // This export appends to the first one, so the booked line is the table at index 1.
    ExportStructureBatches(m_records, View(), table, choice);
    CArray<CJcPt> points;
    std::vector<CJcModel::CLevellingClosure> closures;
    ASSERT_EQ(m_records.ValidateLevellingData(-1, Tables(CJcModel::StructureLevelling)[1].m_data, points), "");
    // The reduction works on the list that the validation has just filled, so the two calls must
    // keep this order.
    ASSERT_EQ(CJcModel::ReduceLevelling(points, closures), "");
    for (const CJcPt& point : points)
        if (point.name == "A" || point.name == "B") {
            // The slack is half a millimetre here, ten times that of the plan heights above.
            EXPECT_GE(point.m_measZ - point.z, -0.0135 - 5e-4) << point.name;
            EXPECT_LE(point.m_measZ - point.z, 0.009 + 5e-4) << point.name;
        }
}

// A typed tolerance is read whole, as the sheets read it: "5O" once gave measured values within
// 5 mm. Nothing is made from it.
TEST_F(StructureExport, ATolerancePartThatDoesNotReadWholeMakesNoTable)
{
    ExportPointRows table(kTwoBatches);
    CStructureExportChoice choice;
    choice.kinds[CJcModel::StructureStakeout] = true;
    choice.selfCheck = choice.measured = true;
    // The first two texts hold a letter in place of a digit. The third has four good parts and a
    // fifth that is no number: it is refused although a stakeout table uses only the first three.
    for (const char* tolerance : {"5O;-15;10", "50;-l5;10", "50;-15;10;6;x"}) {
        choice.tolerance = tolerance;
        EXPECT_TRUE(ExportStructureBatches(m_records, View(), table, choice).Find("限差“") == 0) << tolerance;
        EXPECT_EQ(CountStructureTables(m_records), StructureTableCounts{}) << tolerance;
    }
    choice.tolerance = "5O;-15;10";
    EXPECT_EQ(ExportStructureBatches(m_records, View(), table, choice), "限差“5O”不是有效的数值");
}

TEST_F(StructureExport, TheDialogTakesBackExactlyTheTablesItAppended)
{
    CFyJcDlg d;
    d.BeginModalSession();
    // "导出到检测表" and "撤回导出".
    auto* exportButton = d.findChild<QPushButton*>("1205");
    auto* undo = d.findChild<QPushButton*>("1211");
    EXPECT_FALSE(undo->isEnabled());
    d.m_grid.SetRows(static_cast<int>(kTwoBatches.size()), [&](int row, CStringArray& cells) {
        CStringArray fields;
        SplitString(kTwoBatches[row], fields, ',');
        for (int k = 0; k < fields.GetSize() && k + 1 < cells.GetSize(); ++k)
            cells[k + 1] = fields[k];
    });
    // With the third box off, no levelling is tried, so the message has no line about the second
    // batch's missing benchmarks.
    d.m_checks[2]->setChecked(false);
    exportButton->click();
    EXPECT_EQ(Responder().Messages().back(), "导出完成，共生成8个检测表。");
    EXPECT_TRUE(undo->isEnabled());
    d.OnExit();
    d.BeginModalSession();
    EXPECT_TRUE(undo->isEnabled()) << "the export can be taken back at a later opening";

    // A table typed before the exported ones, and one exported table edited: both stay.
    CJcModel::CJgwJc typed;
    typed.m_workElement = "typed";
    // Inserting in front shifts every exported plan table by one, so an undo that went by position
    // would remove the wrong ones.
    Tables(CJcModel::StructurePlan).InsertAt(0, typed);
    Tables(CJcModel::StructureStakeout)[1].m_data = "edited";
    // The answer has to be queued before the click, which asks for it at once.
    Responder().AnswerMessageBox(IDYES, "准备对上次导出的检测表进行撤回");
    undo->click();
    EXPECT_EQ(Responder().Messages().back(), "撤销完成，其中1个检测表已被修改，未撤回。");
    // Seven of the eight exported tables are gone. The edited stakeout table and the typed plan
    // table remain.
    EXPECT_EQ(CountStructureTables(m_records), (StructureTableCounts{1, 0, 1, 0, 0, 0}));
    EXPECT_EQ(Tables(CJcModel::StructurePlan)[0].m_workElement, "typed");
    EXPECT_FALSE(undo->isEnabled());
    // Qt ignores click() on a disabled button, so it is enabled by force to reach the handler's
    // own check for an empty export.
    undo->setEnabled(true);
    undo->click();
    EXPECT_EQ(Responder().Messages().back(), "无导出的检测数据，不需撤回。");
    Responder().VerifyAllAnswersUsed();
}

TEST_F(StructureExport, TheDialogSamplesEveryBatch)
{
    CFyJcDlg d;
    d.BeginModalSession();
    // Row 7 stays blank and splits the grid into a batch of seven points (rows 0 to 6) and one of
    // three (rows 8 to 10).
    d.m_grid.SetRows(11, [&](int row, CStringArray& cells) {
        if (row != 7)
            cells[1] = FormatInt(row);
    });
    d.m_cbSpotRatio->setEditText("30");
    d.m_grid.PushUndo();
    d.findChild<QPushButton*>("1204")->click();
    std::vector<int> marked;
    for (int row = 0; row < d.m_grid.GetRowCount(); ++row)
        if (d.m_grid.GetCellText(row, CPointTableCells::ColSpotCheck) == "是")
            marked.push_back(row);
    EXPECT_EQ(marked, (std::vector<int>{0, 2, 5, 8})) << "7 points at 30 %: rows 1, 3, 6; 3 points: row 1";
    // Each batch's share is rounded up: 2.1 becomes 3 and 0.9 becomes 1. That makes 4 of 10
    // points, so the ratio shown is 40%, not the 30% typed.
    EXPECT_EQ(FromQString(d.m_stStatistics->text()), "批数:2\r\n点数:10\r\n抽取:4\r\n比例:40%");
    d.m_grid.OnUndo();
    EXPECT_EQ(d.m_grid.GetCellText(0, CPointTableCells::ColSpotCheck), "") << "one undo snapshot";

    // Random: three distinct points of ten, never the break row.
    d.m_grid.SetCellText(7, 1, "7");
    // With row 7 named and row 10 emptied, rows 0 to 9 form a single batch of ten, and 30% of it
    // is exactly 3.
    d.m_grid.SetCellText(10, 1, "");
    SeedRandom(5);
    d.findChild<QPushButton*>("1207")->click();
    int count = 0;
    for (int row = 0; row < 11; ++row)
        count += d.m_grid.GetCellText(row, CPointTableCells::ColSpotCheck) == "是";
    EXPECT_EQ(count, 3);
    // The draw writes "否" into the blank row too, rather than leaving its mark empty.
    EXPECT_EQ(d.m_grid.GetCellText(10, CPointTableCells::ColSpotCheck), "否") << "the break row";
}

} // namespace
