// The element list of chains laid element by element from K0+000 at the origin, due north: the
// rows of each layout, the main-point names, the radii shown as infinite, and the end values of
// each element against the start of the next and against the closed form of an arc's chord.

#include "../alignment/cross_section_fixture.h"
#include "result_reading.h"

#include "geometry/angle_text.h"
#include "platform/c_locale.h"

#include <cmath>
#include <vector>

namespace {

using Texts = std::vector<CString>;

constexpr double kDegree = 3.14159265358979323846 / 180.0;

class ElementListTableTest : public ResultReading<CrossSectionTest> {
protected:
    // Straight, spiral into R 300, arc, spiral out, straight, all turning right.
    void SpiralCurve()
    {
        AddElement('Z', 100.0);
        AddElement('H', 60.0, 0.0, 1, 0.0, 300.0);
        AddElement('Y', 100.0, 300.0);
        AddElement('H', 60.0, 300.0, 1, 0.0, 0.0);
        AddElement('Z', 100.0);
        ClosePlan();
    }

    double Angle(int row, int col) { return ParseAngleText(Cell(row, col)); }
};

TEST_F(ElementListTableTest, OneStraightInBothLayouts)
{
    StraightPlan(100.0);
    View().m_nElementTableType = 0;
    ASSERT_TRUE(View().ShowCalcTable("PMELEMENT", -1));
    EXPECT_EQ(View().m_strTitle, CString("线型单元一览表"));
    ASSERT_EQ(View().GetRowCount(), 1);
    ASSERT_EQ(View().GetColCount(), 15);
    EXPECT_EQ(Cells(1, 1, 10), (Texts{"1", "直线", "100.000", "", "", "", "", "K0+000.000", "0.000",
                                    "0.000"}));
    EXPECT_EQ(Cells(1, 12, 14), (Texts{"K0+100.000", "100.000", "0.000"}));
    EXPECT_NEAR(Angle(1, 11), 0.0, 1e-9);
    EXPECT_NEAR(Angle(1, 15), 0.0, 1e-9);
    for (int c = 1; c <= 15; ++c)
        EXPECT_FALSE(View().GetColumnCarry(c)) << c;

    View().m_nElementTableType = 1;
    ASSERT_TRUE(View().ShowCalcTable("PMELEMENT", -1));
    EXPECT_EQ(View().m_strTitle, CString("线元一览表"));
    ASSERT_EQ(View().GetRowCount(), 2);
    ASSERT_EQ(View().GetColCount(), 10);
    EXPECT_EQ(Cells(1, 1, 4), (Texts{"QD", "K0+000.000", "0.000", "0.000"}));
    EXPECT_EQ(Cells(1, 6, 10), (Texts{"直线", "", "", "", "100.000"}));
    EXPECT_EQ(FilledColumns(2), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Cells(2, 1, 4), (Texts{"ZD", "K0+100.000", "100.000", "0.000"}));
    for (int c = 1; c <= 10; ++c)
        EXPECT_EQ(View().GetColumnCarry(c), c >= 6) << c;
}

TEST_F(ElementListTableTest, SpiralCurveElementByElement)
{
    SpiralCurve();
    View().m_nElementTableType = 0;
    // Six decimals, so that the ends can be held against the next starts to a micrometre.
    View().m_nCoordDecimals = 6;
    View().m_nAngleDecimals = 4;
    ASSERT_TRUE(View().ShowElementListTable());
    ASSERT_EQ(View().GetRowCount(), 5);
    const char* const kinds[] = {"直线", "缓右转", "圆右转", "缓右转", "直线"};
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(Cell(r, 2), CString(kinds[r - 1])) << r;
    EXPECT_EQ(Cells(2, 3, 6), (Texts{"60.000", "∞", "300.000", "134.164"}));
    EXPECT_EQ(Cells(3, 3, 6), (Texts{"100.000", "300.000", "300.000", ""}));
    EXPECT_EQ(Cells(4, 3, 6), (Texts{"60.000", "300.000", "∞", "134.164"}));
    EXPECT_EQ(FilledColumns(1), FilledColumns(5));
    // Turning angles: L / 2R on a spiral from a straight, L / R on the arc.
    EXPECT_NEAR(Angle(2, 7), 0.1, 1e-6);
    EXPECT_NEAR(Angle(3, 7), 1.0 / 3.0, 1e-6);
    EXPECT_NEAR(Angle(4, 7), 0.1, 1e-6);

    for (int r = 1; r < 5; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(Cell(r, 12), Cell(r + 1, 8));
        EXPECT_NEAR(atof_c(Cell(r, 13)), atof_c(Cell(r + 1, 9)), 1.5e-6);
        EXPECT_NEAR(atof_c(Cell(r, 14)), atof_c(Cell(r + 1, 10)), 1.5e-6);
        EXPECT_NEAR(Angle(r, 15), Angle(r + 1, 11), 1e-6);
    }
    // The arc's chord: 2R sin(phi / 2) at the start azimuth plus phi / 2.
    const double phi = 100.0 / 300.0;
    const double chord = 2 * 300.0 * std::sin(phi / 2);
    const double along = Angle(3, 11) + phi / 2;
    EXPECT_NEAR(atof_c(Cell(3, 13)), atof_c(Cell(3, 9)) + chord * std::cos(along), 1e-5);
    EXPECT_NEAR(atof_c(Cell(3, 14)), atof_c(Cell(3, 10)) + chord * std::sin(along), 1e-5);
    EXPECT_NEAR(Angle(5, 11), 0.1 + phi + 0.1, 1e-6);
}

TEST_F(ElementListTableTest, MainPointsAreNamedByTheElementsThatMeet)
{
    SpiralCurve();
    ASSERT_TRUE(View().ShowCalcTable("PMELEMENT", -1));
    ASSERT_EQ(View().GetRowCount(), 6);
    const char* const names[] = {"QD", "ZH", "HY", "YH", "HZ", "ZD"};
    for (int r = 1; r <= 6; ++r)
        EXPECT_EQ(Cell(r, 1), CString(names[r - 1])) << r;
    EXPECT_EQ(Cells(2, 6, 10), (Texts{"缓右转", "∞", "300.000", "134.164", "60.000"}));
    EXPECT_EQ(Cells(3, 6, 10), (Texts{"圆右转", "300.000", "300.000", "", "100.000"}));
    EXPECT_EQ(Cells(4, 6, 10), (Texts{"缓右转", "300.000", "∞", "134.164", "60.000"}));
    EXPECT_EQ(Cells(5, 2, 2), (Texts{"K0+320.000"}));

    // A layout only a project file could hold lists the main points; the setting stays.
    View().m_nElementTableType = 4;
    ASSERT_TRUE(View().ShowCalcTable("PMELEMENT", -1));
    EXPECT_EQ(View().GetRowCount(), 6);
    EXPECT_EQ(View().m_nElementTableType, 4);
}

TEST_F(ElementListTableTest, LeftArcsAndASpiralBetweenArcs)
{
    AddElement('Z', 100.0);
    AddElement('Y', 50.0, 200.0, -1);
    AddElement('H', 40.0, 200.0, -1, 0.0, 100.0);
    AddElement('Y', 30.0, 100.0, -1);
    AddElement('Z', 100.0);
    ClosePlan();
    ASSERT_TRUE(View().ShowCalcTable("PMELEMENT", -1));
    const char* const names[] = {"QD", "ZY", "YH", "HY", "YZ", "ZD"};
    for (int r = 1; r <= 6; ++r)
        EXPECT_EQ(Cell(r, 1), CString(names[r - 1])) << r;
    EXPECT_EQ(Cells(2, 6, 8), (Texts{"圆左转", "200.000", "200.000"}));
    EXPECT_EQ(Cells(3, 6, 8), (Texts{"缓左转", "200.000", "100.000"}));

    View().m_nElementTableType = 0;
    ASSERT_TRUE(View().ShowCalcTable("PMELEMENT", -1));
    EXPECT_EQ(Cell(2, 2), CString("圆左转"));
    EXPECT_NEAR(Angle(2, 7), -0.25, 1e-6);
    // Azimuths stay within a turn: the line heads 0.25 + 0.3 + 0.3 rad west of north at its end.
    EXPECT_NEAR(Angle(5, 11), 2 * 3.14159265358979 - 0.85, 1e-6);
}

TEST_F(ElementListTableTest, AngleHeadingsInDecimalDegrees)
{
    SpiralCurve();
    View().m_nAngleUnit = 4;
    ASSERT_TRUE(View().ShowCalcTable("PMELEMENT", -1));
    View().CalcColumnWidths(-1, -1, FALSE);
    EXPECT_EQ(View().m_arrColumns[5].m_strLine2, CString("( °)"));
    EXPECT_NEAR(atof_c(Cell(6, 5)), (0.1 + 1.0 / 3.0 + 0.1) / kDegree, 1e-4);

    View().m_nElementTableType = 0;
    ASSERT_TRUE(View().ShowCalcTable("PMELEMENT", -1));
    View().CalcColumnWidths(-1, -1, FALSE);
    for (int c : {7, 11, 15}) {
        EXPECT_EQ(View().m_arrColumns[c].m_strLine3, CString("(°'\")")) << c;
        EXPECT_EQ(View().m_arrColumns[c].m_strLine4, CString("")) << c;
    }
    EXPECT_EQ(View().m_arrColumns[2].m_strLine3, CString("类型"));
    EXPECT_EQ(View().m_arrColumns[6].m_strLine3, CString("A"));
    EXPECT_EQ(View().m_nHeaderRows, 3);
}

TEST_F(ElementListTableTest, NoPlanNoTable)
{
    EXPECT_FALSE(View().ShowCalcTable("PMELEMENT", -1));
    // Only the closing element: no element row to show.
    ClosePlan();
    View().m_nElementTableType = 0;
    EXPECT_FALSE(View().ShowCalcTable("PMELEMENT", -1));
    EXPECT_EQ(View().GetColCount(), 0);
}

} // namespace
