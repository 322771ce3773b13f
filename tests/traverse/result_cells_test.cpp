/*
 * Checks the text that results are printed as: single table cells, the relative side error, the
 * closure notes and the accuracy note. No adjustment is run; the tests write computed values
 * straight into a model and compare the strings made from them. The cell tests take a model from
 * Computed and pass it through Cell, which fills one cell of a fresh table, so an empty string
 * means nothing was written there. The note tests change one model step by step, so later
 * expectations depend on settings left by earlier steps.
 */
#include "traverse/dx_model.h"

#include "scripted_interaction.h"
#include "text_table.h"
#include "traverse_rows.h"

#include <gtest/gtest.h>

using namespace traverse_test;

namespace {

// A connecting traverse A, B, P1, C, D as a computation leaves it: A, B, C, D known, P1 unknown
// with its accuracy; the angle of B and the side B-P1 typed.
CDxModel Computed(int type)
{
    CDxModel model;
    model.m_nTraverseType = type;
    SetRows(model, {{"A", "1", "1"}, {"B", "2", "2", "", "90", "500"}, {"P1", "", "", "", "180", "300"},
                    {"C", "5", "5", "", "270"}, {"D", "6", "6"}});
    for (int i = 0; i < 5; ++i) {
        CDxModel::CUnit& unit = model.rows[i];
        // Known and unknown points are numbered separately: A, B, C and D get 0 to 3, while P1
        // gets 0 as its place in unknownPoints. planeKnown tells which numbering a row uses.
        unit.planeIndex = i == 2 ? 0 : (i < 2 ? i : i - 1);
        unit.planeKnown = i == 2 ? 0 : 1;
        // The same non-zero values go into every row, even where no angle or side was typed, so a
        // blank cell comes from the rule of its key and not from a zero.
        unit.observedAngle = 1.0;
        unit.angle = 1.0;
        unit.side = 500.0;
        unit.sideError = 4.0;
        unit.azimuthError = 1.5;
        unit.relativeError = 2.5;
        unit.dx = 12.0;
    }
    CDxModel::CPd point;
    point.name = "P1";
    point.mx = 3.0;
    // Must be the first unknown point, because the row of P1 refers to it by index 0.
    model.unknownPoints.Add(point);
    model.hasPlaneData = 1;
    model.planeSigma0 = 2.0;
    return model;
}

// Rows count from 1 here, so row 2 is B and row 5 is D, the last one. The new table on each call
// keeps text from an earlier cell out of the result.
CString Cell(const CDxModel& model, int row, const char* key, const char* code = "CHENGGUO")
{
    CTextTable table;
    table.CreateTable(model.rows.GetSize(), 1, "", FALSE);
    model.FillResultCell(table, row, 1, CDxModel::ResultKeyOf(key), code, CDxModel::CDecimals());
    return table.GetCellText(row, 1);
}

} // namespace

TEST(ResultCells, EachKeyShowsItsQuantityOnlyWhereItApplies)
{
    const CDxModel network = Computed(CDxModel::Network);
    // shown says only whether the cell has any text; the exact text is compared for a few cells
    // after the loop.
    struct Case { const char* what; const CDxModel* model; int row; const char* key; bool shown; };
    CDxModel open = Computed(CDxModel::OpenTraverse);
    CDxModel approximate = Computed(CDxModel::Network);
    // The one difference from network, so the increments that appear for this model depend on this
    // flag alone.
    approximate.m_nRigorous = 0;
    const Case cases[] = {
        {"observed angle typed", &network, 2, "QJD", true},
        {"no angle typed", &network, 1, "QJD", false},
        {"no angle: no correction", &network, 1, "VJD", false},
        {"no angle: no adjusted angle", &network, 1, "HJD", false},
        {"unknown point's error", &network, 3, "MX", true},
        {"known point: no error", &network, 2, "MX", false},
        {"known point: no ellipse", &network, 2, "MF", false},
        {"leg to an unknown point", &network, 2, "MFW", true},
        {"leg between known points", &network, 1, "MFW", false},
        {"relative error between known points", &network, 1, "MDJ", false},
        {"to-point", &network, 4, "ZDM", true},
        {"no to-point on the last row", &network, 5, "ZDM", false},
        {"no azimuth from the last row", &network, 5, "FW", false},
        {"open traverse: no angle correction", &open, 2, "VJD", false},
        {"open traverse: no side correction", &open, 2, "VBCH", false},
        {"open traverse: no increment correction", &open, 2, "VDX", false},
        {"increments only without the rigorous adjustment", &network, 2, "DX", false},
        {"increments of an approximate adjustment", &approximate, 2, "DX", true},
        {"a key without a rule", &network, 2, "DJMG", false},
    };
    // The open traverse is asked about row 2, where both an angle and a side are typed, so its
    // blanks come from the traverse type and not from missing input.
    for (const Case& c : cases)
        EXPECT_EQ(!Cell(*c.model, c.row, c.key).IsEmpty(), c.shown) << c.what;
    // After a rigorous adjustment the increments stay blank under this table code too.
    EXPECT_EQ(Cell(network, 2, "DX", "PMJSH"), CString());
    EXPECT_EQ(Cell(approximate, 2, "DX"), CString("+12.000"));
    EXPECT_EQ(Cell(network, 3, "MX"), CString("3.00"));
}

TEST(ResultCells, RelativeSideErrorInTenThousandsFromTheRoundedValue)
{
    // side is in metres and error in millimetres, so k = 500 * 1000 / 4 = 125000. From 100000 up
    // the text counts in ten thousands, 12.5 becoming 13; below that k is written in full.
    // Rounding comes before this choice, which is why 99999.6 takes the short form and 99999.4
    // does not. An error as tiny as 5e-9 gives an empty text instead of a huge ratio.
    struct Case { double side, error; const char* text; };
    const Case cases[] = {
        {500.0, 4.0, "1/ 13万"},   // k = 125000
        {500.0, 8.0, "1/62500"},
        {99.9996, 1.0, "1/ 10万"}, // k = 99999.6 rounds to 100000
        {99.9994, 1.0, "1/99999"},
        {500.0, 5e-9, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CDxModel::RelativeSideErrorText(c.side, c.error), CString(c.text)) << c.side << " " << c.error;
}

TEST(ResultCells, ClosureNotesUnderThePlaneAndHeightTables)
{
    CDxModel model;
    model.m_nTraverseType = CDxModel::ClosedTraverse;
    // The limits of 一级.
    model.m_dAzimuthClosureLimit = 10.0;
    model.m_nRelativeClosureLimit = 15000;
    SetRows(model, {{"A"}, {"B"}, {"P1"}, {"P2"}, {"B"}, {"P1"}});
    model.angularClosure = 12.0;
    model.fx = 3.0;
    model.fy = -4.0;
    model.fs = 5.0;
    // Given directly, not derived: 1234.5 m over 5 mm would be 246900. The notes print and compare
    // this stored figure.
    model.relF = 10000;
    model.angleCount = 5;
    model.totalLength = 1234.5;
    CString line1;
    CString line2;
    model.PlaneTableNotes(&line1, &line2);
    // Pieces padded to 20 characters; one angle fewer since row 3 and the last row are P1.
    EXPECT_EQ(line1, CString("fβ = 12.00\"         fx = 3.00mm         fy = -4.00mm        fs = 5.00mm"));
    // The allowance is 10″ times √4, or 20″. The sign compares the fractions, not their
    // denominators: 1/10000 is the larger one, so it reads as greater than the limit.
    EXPECT_EQ(line2, CString("fβ允 = 20.00\"        ΣD = 1234.500m      1/F = 1/10000 > 1/15000"));
    model.relF = 15000;
    model.PlaneTableNotes(&line1, &line2);
    EXPECT_NE(line2.Find("1/F = 1/15000 = 1/15000"), -1);
    // relF is still 15000 here, so the infinite ratio comes from the zero closure and not from the
    // stored figure.
    model.fs = 0.0;
    model.PlaneTableNotes(&line1, &line2);
    EXPECT_NE(line2.Find("1/F = 1/∞ < 1/15000"), -1);

    struct HeightCase { int weight; int unit; double length; const char* line1; const char* line2; };
    // The limit is the 20 mm of a new model: √16 stations give 80 mm and √4 km give 40 mm. A
    // length in metres is turned into kilometres before the root, so 4000 m gives 40 mm as well.
    const HeightCase heights[] = {
        {1, 0, 16.0, "Wh = 6.00mm       总测站数 = 16", "Wh允 = 80.00mm"},
        {0, 1, 4.0, "Wh = 6.00mm       ΣD = 4.000km", "Wh允 = 40.00mm"},
        {0, 0, 4000.0, "Wh = 6.00mm       ΣD = 4000.0m", "Wh允 = 40.00mm"},
    };
    for (const HeightCase& c : heights) {
        model.m_nLevellingWeight = c.weight;
        model.m_nHeightDistanceUnit = c.unit;
        model.heightLength = c.length;
        model.wh = 6.0;
        model.HeightTableNotes(&line1, &line2);
        EXPECT_EQ(line1, CString(c.line1));
        EXPECT_EQ(line2, CString(c.line2));
    }
}

TEST(ResultCells, AccuracyNoteByWeightingAndUnit)
{
    CDxModel model;
    model.hasHeightData = 1;
    // About 14.142; the default settings scale it by √1000 to the 447.21 per kilometre expected
    // below.
    model.heightSigma0 = std::sqrt(200.0);
    EXPECT_EQ(model.AccuracyNote(), CString("  高程：单位权中误差(每公里) = 447.21mm"));
    // This height type scales by 1000 instead of √1000, giving 14142.14.
    model.m_nHeightType = 1;
    EXPECT_EQ(model.AccuracyNote(), CString("  高程：单位权中误差(每公里) = 14142.14mm"));
    // Weighting by stations prints the value unscaled. The height type is still 1 but no longer
    // has an effect.
    model.m_nLevellingWeight = 1;
    EXPECT_EQ(model.AccuracyNote(), CString("  高程：单位权中误差(每测站) = 14.14mm"));
    model.hasPlaneData = 1;
    // Multiplied by the 2.5″ set next, this gives the 2.48″ of the note.
    model.planeSigma0 = 0.992;
    model.m_dAngleError = 2.5;
    model.hasHeightData = 0;
    EXPECT_EQ(model.AccuracyNote(), CString("平面：测角中误差 = 2.48\"      "));

    // A unit-weight error not computed (−1) is not written, nor is its label.
    model.hasHeightData = 1;
    model.heightSigma0 = -1.0;
    EXPECT_EQ(model.AccuracyNote(), CString("平面：测角中误差 = 2.48\"      "));
    model.planeSigma0 = -1.0;
    EXPECT_EQ(model.AccuracyNote(), CString(""));
    model.m_nRigorous = 0;
    // Zero counts as a computed value and is written, unlike -1. planeSigma0 is still -1, so the
    // plane part stays away.
    model.heightSigma0 = 0.0;
    EXPECT_EQ(model.AccuracyNote(), CString("  高程：单位权中误差(每测站) = 0.00mm"));
}
