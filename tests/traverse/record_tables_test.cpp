/*
 * Checks the printed levelling record and coordinate traverse tables against figures worked by
 * hand. The levelling tests load readings as text through SetReadings, run the adjustment and only
 * then build the table, comparing both its cells and the heights in the model's rows. The
 * coordinate test runs no adjustment: it sets coordinates and closures directly, so it exercises
 * table building alone. Model rows count from 0 and table rows from 1, so model row i is read back
 * from table row i + 1.
 */
#include "traverse/dx_model.h"

#include "scripted_interaction.h"
#include "text_table.h"
#include "traverse_rows.h"

#include <gtest/gtest.h>

using namespace traverse_test;

namespace {

// One row of the field record as text. An empty string means nothing was entered in that column,
// and a non-empty known makes the point a benchmark.
struct Reading {
    const char* name;
    const char* back;
    const char* middle;
    const char* fore;
    const char* known;
};

// Switches the model to levelling and replaces its rows. Nothing is computed here, so the caller
// must run RunAdjustment before building a table.
void SetReadings(CDxModel& model, const std::vector<Reading>& readings)
{
    model.m_nTraverseType = CDxModel::Levelling;
    model.rows.RemoveAll();
    for (const Reading& r : readings) {
        CDxModel::CUnit unit;
        unit.name = r.name;
        unit.textBacksight = r.back;
        unit.textIntermediate = r.middle;
        unit.textForesight = r.fore;
        unit.textH = r.known;
        model.rows.Add(unit);
    }
}

// True heights A 10.0, T1 10.5, T2 10.8, B 11.2; every set-up reads its difference 2 mm large,
// so the section closes +6 mm over three set-ups.
std::vector<Reading> ThreeSetUps(const char* endHeight)
{
    // A difference is the backsight of one row minus the foresight of the next: 1.5 - 0.998 =
    // 0.502, 1.2 - 0.898 = 0.302 and 1.4 - 0.998 = 0.402. Together they make 1.206 against a known
    // 1.2.
    return {{"A", "1.5", "", "", "10.0"},
            {"T1", "1.2", "", "0.998", ""},
            {"T2", "1.4", "", "0.898", ""},
            {"B", "", "", "0.998", endHeight}};
}

} // namespace

TEST(LevellingRecord, ASectionSpreadsItsMisclosureOverItsSetUps)
{
    CDxModel model;
    SetReadings(model, ThreeSetUps("11.2"));
    ASSERT_EQ(model.RunAdjustment(), 1);
    CTextTable table;
    model.MakeLevellingRecordTable(table, 3, 3);
    EXPECT_EQ(table.title, CString("水准测量记录计算表"));
    EXPECT_EQ(table.headings[4].first, CString("高差"));
    // A set-up's figures stand in the row of its backsight point, so row 1 carries A to T1: +0.502
    // less 2 mm gives +0.500.
    EXPECT_EQ(table.GetCellText(1, 4), CString("+0.502"));
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(table.GetCellText(r, 5), CString("-2.00")) << r;
    EXPECT_EQ(table.GetCellText(1, 6), CString("+0.500"));
    // B ends the line and starts no set-up, so its correction cell stays empty.
    EXPECT_EQ(table.GetCellText(4, 5), CString());
    const double truth[4] = {10.0, 10.5, 10.8, 11.2};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(model.rows[i].h, truth[i], 1e-9) << i;
        EXPECT_EQ(table.GetCellText(i + 1, 7), FormatDouble(truth[i], 3)) << i;
    }
    EXPECT_EQ(table.noteLines, 1);
    // A lone section is noted as plain Wh; the tests with several sections expect the W(from-to)
    // form.
    EXPECT_EQ(table.notes[1], CString("Wh = 6.00mm  "));
    EXPECT_TRUE(Responder().Messages().empty());

    // Built again from the heights it stored: the same heights.
    model.MakeLevellingRecordTable(table, 3, 3);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(model.rows[i].h, truth[i], 1e-9) << i;
}

TEST(LevellingRecord, AnOpenTailCountsAsASectionWithoutANote)
{
    CDxModel model;
    SetReadings(model, ThreeSetUps("11.2"));
    // Copied first, so that Add is not handed a reference into the array it is growing.
    const CDxModel::CUnit end = model.rows[3];
    model.rows.Add(end);
    // The backsight makes B a turning point. It keeps its foresight and known height, so the first
    // section still closes there and a second one runs on to T4.
    model.rows[3].textBacksight = "1.0";
    model.rows[4].name = "T4";
    model.rows[4].textH = "";
    model.rows[4].textForesight = "0.5";
    ASSERT_EQ(model.RunAdjustment(), 1);
    ASSERT_EQ(model.sections.GetSize(), 2);
    // The tail reaches no known height and has no misclosure to spread. It still counts as a
    // section, which is why the first note names its end points.
    EXPECT_EQ(model.sections[1].stations, 0);
    CTextTable table;
    model.MakeLevellingRecordTable(table, 3, 3);
    EXPECT_EQ(table.notes[1], CString("W(A-B) = 6.00mm  "));
    // Carried on from the known height of B without a correction: 11.2 + 1.0 - 0.5.
    EXPECT_NEAR(model.rows[4].h, 11.7, 1e-9);
}

TEST(LevellingRecord, TheInstrumentFormCarriesAMiddleBenchmark)
{
    // A (10.0) - I (intermediate) - T1 - M (known 10.8, reached 10.806) - B (known 11.0, exact).
    CDxModel model;
    SetReadings(model, {{"A", "1.5", "", "", "10.0"},
                        {"I", "", "1.3", "", ""},
                        {"T1", "1.2", "", "0.998", ""},
                        {"M", "1.0", "", "0.896", "10.8"},
                        {"B", "", "", "0.8", "11.0"}});
    ASSERT_EQ(model.RunAdjustment(), 1);
    CTextTable table;
    model.MakeLevellingRecordTable(table, 3, 3);
    // With an intermediate sight among the readings, column 5 holds the height of the line of
    // sight, where the first test has the correction.
    EXPECT_EQ(table.headings[5].first, CString("视线高"));
    // Computed 10.806 before distribution, the known 10.8 kept.
    EXPECT_EQ(table.GetCellText(4, 6), CString("10.806"));
    EXPECT_EQ(table.GetCellText(4, 7), CString("10.800"));
    // The intermediate sight takes no correction of its own set-up: 11.5 - 1.3.
    EXPECT_NEAR(model.rows[1].h, 10.2, 1e-9);
    // Two set-ups share the 6 mm between A and M, 3 mm each: 11.5 - 0.998 = 10.502, less 0.003.
    EXPECT_NEAR(model.rows[2].h, 10.499, 1e-9);
    EXPECT_EQ(table.notes[1], CString("W(A-M) = 6.00mm  W(M-B) = 0.00mm  "));
}

TEST(LevellingRecord, ManySectionsFillTheFirstNoteLineThenTheSecond)
{
    std::vector<Reading> readings;
    const char* names[] = {"K0", "K1", "K2", "K3", "K4", "K5"};
    const char* heights[] = {"10", "11", "12", "13", "14", "15"};
    // Each section is a single set-up reading 2.0 - 0.994 = 1.006 for a known rise of 1, so each
    // closes +6 mm. K0 has no foresight and K5 no backsight.
    for (int k = 0; k < 6; ++k)
        readings.push_back({names[k], k < 5 ? "2.0" : "", "", k > 0 ? "0.994" : "", heights[k]});
    CDxModel model;
    SetReadings(model, readings);
    ASSERT_EQ(model.RunAdjustment(), 1);
    CTextTable table;
    model.MakeLevellingRecordTable(table, 3, 3);
    EXPECT_EQ(table.noteLines, 2);
    EXPECT_EQ(table.notes[1], CString("W(K0-K1) = 6.00mm  W(K1-K2) = 6.00mm  W(K2-K3) = 6.00mm  "));
    EXPECT_EQ(table.notes[2], CString("W(K3-K4) = 6.00mm  W(K4-K5) = 6.00mm  "));
}

TEST(CoordinateTraverseTable, ColumnsCorrectionsAndNotes)
{
    CDxModel model;
    model.m_nTraverseType = CDxModel::CoordinateTraverse;
    SetRows(model, {{"A"}, {"P"}, {"B"}});
    const char* observed[3][2] = {{"100.000", "200.000"}, {"150.004", "250.000"}, {"200.010", "300.000"}};
    for (int i = 0; i < 3; ++i) {
        model.rows[i].textObservedX = observed[i][0];
        model.rows[i].textObservedY = observed[i][1];
        model.rows[i].x = atof(observed[i][0]);
        model.rows[i].y = atof(observed[i][1]);
    }
    // Only these two x values move away from the observed ones. A correction is final minus
    // observed: 150.000 - 150.004 gives -4 mm for P, and B gets -10 mm.
    model.rows[1].x = 150.0;
    model.rows[2].x = 200.0;
    model.wx = 10.0;
    model.ws = 10.0;
    // Set by hand but consistent with the other figures: 141.421 m over a closure of 0.010 m is
    // 14142.
    model.relT = 14142;
    model.totalLength = 141.421;
    for (int method : {1, 0}) {
        model.m_nCoordTraverseDistribution = method;
        CTextTable table;
        model.MakeCoordTraverseTable(table, CDxModel::CDecimals());
        // Method 1 has one more column, placed before the x correction, so that column and those
        // after it are read one further right. Column 4 stays where it is.
        const int s = method == 1 ? 1 : 0;
        EXPECT_EQ(table.GetColCount(), 11 + s);
        EXPECT_EQ(table.GetCellText(1, 5 + s), CString());    // the start shows no correction
        EXPECT_EQ(table.GetCellText(2, 5 + s), CString("-4.00"));
        EXPECT_EQ(table.GetCellText(3, 5 + s), CString("-10.00"));
        EXPECT_EQ(table.GetCellText(2, 4), CString());        // no height content
        EXPECT_EQ(table.GetCellText(2, 10 + s), CString());
        EXPECT_EQ(table.notes[1], CString("Wx = 10.00mm             Wy = 0.00mm              Ws = 10.00mm"));
        // Without height content the Wh label stays and its value is left blank.
        EXPECT_EQ(table.notes[2], CString("Wh =                     ΣD = 141.421m           1/T = 1/14142"));
    }
    // A piece wider than 25 bytes pushes the next one; a perfect closure has no finite ratio.
    model.wx = 123456789012345.0;
    model.ws = 0.0;
    CTextTable table;
    model.MakeCoordTraverseTable(table, CDxModel::CDecimals());
    // The 43 bytes are the first piece with 25, seven spaces, and the Wy piece with 11.
    EXPECT_EQ(table.notes[1].Left(43), CString("Wx = 123456789012345.00mm       Wy = 0.00mm"));
    // Ten bytes: eight for the plain characters and two for the infinity sign.
    EXPECT_EQ(table.notes[2].Right(10), CString("1/T = 1/∞"));
}
