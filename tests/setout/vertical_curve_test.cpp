// The vertical curve at a grade point: its elevation table against the parabola, the refusals of
// its check and of equal grades, and its profile drawing.

#include "app/process_objects.h"
#include "graphics/draw_view.h"
#include "setout/ui/dlfy_view.h"
#include "setout/vertical_curve_stakeout.h"
#include "stake_cells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

class VerticalCurve : public ::testing::Test {
protected:
    // These values index a row's m_str, so their order must stay that of the row's columns.
    enum Field { Station, Elevation, GradeIn, GradeOut, Radius, Tangent, External, ExtraStakes };
    using Fields = std::initializer_list<std::pair<int, const char*>>;

    void SetUp() override
    {
        // The drawing is reached through a global pointer; TearDown clears it because m_drawing is
        // destroyed with the fixture.
        g_pDrawView = &m_drawing;
        m_view.m_dStakeInterval = 20.0;
    }
    void TearDown() override { g_pDrawView = nullptr; }

    CString Compute(Fields fields)
    {
        CDlFyView::CShqx row;
        for (const auto& [field, text] : fields)
            row.m_str[field] = text;
        // Emptying the list first puts the row at index 0, the one Calculate is given, so a test
        // may compute several times. Fields left out keep the row's default.
        m_view.m_arShqx.RemoveAll();
        m_view.m_arShqx.Add(row);
        m_view.Calculate("SHQX", 0);
        return m_view.m_strErrorText;
    }

    // Columns 1 to 4 of every row.
    std::vector<std::vector<CString>> Rows() const
    {
        std::vector<std::vector<CString>> rows;
        for (int r = 1; r <= m_view.GetRowCount(); ++r)
            rows.push_back({m_view.GetCellText(r, 1), m_view.GetCellText(r, 2), m_view.GetCellText(r, 3),
                            m_view.GetCellText(r, 4)});
        return rows;
    }

    CDrawView m_drawing;
    CDlFyView m_view;
};

// The parabola through the curve's start at the grades given, in the test's own terms.
double Parabola(double startElevation, double g1, double g2, double t, double x)
{
    // The curve is 2t long, so the grade changes by (g2 - g1) / 2t per metre and the height by
    // half of that times x squared. With start 98.8, grades 2 % and -1 %, t = 60 and x = 60: 98.8
    // + 1.2 - 0.45 = 99.55.
    return startElevation + g1 * x + (g2 - g1) * x * x / (4.0 * t);
}

TEST_F(VerticalCurve, TheCrestIsListedFromItsStartToItsEnd)
{
    // T = 0.03 * 4000 / 2 = 60, so the curve runs from 940 to 1060 and starts at 100 - 0.02 * 60 =
    // 98.8; E = 60 * 60 / 8000 = 0.45.
    ASSERT_EQ(Compute({{Station, "1000"}, {Elevation, "100"}, {GradeIn, "2"}, {GradeOut, "-1"}, {Radius, "4000"}}), "");
    EXPECT_EQ(m_view.m_strTitle, "竖曲线高程计算表");
    // Stakes every 20 m also fall on 940, 1000 and 1060, yet each of these is listed once, under
    // its main point's name. The highest row is 1020, not the middle, because the two grades
    // differ in size.
    const std::vector<std::vector<CString>> expected = {
        {"SZY", "K0+940.000", "98.800", ""}, {"2", "K0+960.000", "99.150", ""}, {"3", "K0+980.000", "99.400", ""},
        {"SQZ", "K1+000.000", "99.550", ""}, {"5", "K1+020.000", "99.600", ""}, {"6", "K1+040.000", "99.550", ""},
        {"SYZ", "K1+060.000", "99.400", ""},
    };
    EXPECT_EQ(Rows(), expected);
    EXPECT_EQ(m_view.m_strNotes[1], "R = 4000.0000  T = 60.0000");
    EXPECT_EQ(m_view.m_strNotes[2], "L = 120.0000  E = 0.4500");

    // The tangent length or the external distance gives the same curve.
    for (const auto& given : {std::make_pair(int(Tangent), "60"), std::make_pair(int(External), "0.45")}) {
        // Exactly one of radius, tangent and external distance may be given, so the radius is left
        // out here. From E the tangent follows as 4 * 0.45 / 0.03 = 60.
        ASSERT_EQ(Compute({{Station, "1000"}, {Elevation, "100"}, {GradeIn, "2"}, {GradeOut, "-1"}, given}), "");
        EXPECT_EQ(Rows(), expected) << given.second;
        EXPECT_EQ(m_view.m_strNotes[1], "R = 4000.0000  T = 60.0000");
    }

    // A sag rises above its grade point.
    ASSERT_EQ(Compute({{Station, "1000"}, {Elevation, "100"}, {GradeIn, "-2"}, {GradeOut, "1"}, {Radius, "4000"}}),
              "");
    EXPECT_EQ(m_view.GetCellText(4, 1), "SQZ");
    EXPECT_EQ(m_view.GetCellText(4, 3), "100.450");
}

TEST_F(VerticalCurve, EveryElevationLiesOnTheParabola)
{
    // Six decimals keep the table's rounding within the 2e-6 allowed below; with three it could
    // reach half a millimetre.
    m_view.m_nElevationDecimals = 6;
    m_view.m_nStationDecimals = 6;
    const struct {
        const char* gradeIn;
        const char* gradeOut;
        const char* radius;
        double interval;
        int incrementMode;
    } cases[] = {{"2", "-1", "4000", 7.0, 0}, {"-3.5", "1.2", "2500", 5.0, 1}, {"0.5", "4", "6000", 20.0, 0}};
    for (const auto& c : cases) {
        m_view.m_dStakeInterval = c.interval;
        m_view.m_nIncrementMode = c.incrementMode;
        ASSERT_EQ(Compute({{Station, "1234.5"}, {Elevation, "321"}, {GradeIn, c.gradeIn}, {GradeOut, c.gradeOut},
                           {Radius, c.radius}}),
                  "");
        const double g1 = Number(c.gradeIn) / 100.0;
        const double g2 = Number(c.gradeOut) / 100.0;
        const double t = std::fabs(g2 - g1) * Number(c.radius) / 2.0;
        const double start = 1234.5 - t;
        const int rows = m_view.GetRowCount();
        // A table cut short would otherwise pass with little checked.
        ASSERT_GT(rows, 10);
        // One metre before the start, so that the first row also meets the strictly rising check.
        double previous = start - 1.0;
        for (int r = 1; r <= rows; ++r) {
            const double station = StationOf(m_view.GetCellText(r, 2));
            EXPECT_GT(station, previous) << r;
            previous = station;
            EXPECT_NEAR(Number(m_view.GetCellText(r, 3)), Parabola(321.0 - t * g1, g1, g2, t, station - start), 2e-6)
                << c.gradeIn << " row " << r;
            // Interval stakes fall on whole multiples of the interval, counted from 0 or from the start.
            if (r > 1 && r < rows && m_view.GetCellText(r, 1) != "SQZ") {
                // In mode 0 an interval of 7 with the start at 1174.5 first gives 1176 = 168 * 7;
                // in mode 1 an interval of 5 counts from 1175.75 and first gives 1180.75. The main
                // points are exempt, as they fall wherever the curve puts them.
                const double base = c.incrementMode == 0 ? 0.0 : start;
                const double steps = (station - base) / c.interval;
                EXPECT_NEAR(steps, std::round(steps), 1e-6) << c.gradeIn << " row " << r;
            }
        }
    }
}

TEST_F(VerticalCurve, ExtraStakesOffTheCurveAreNotFound)
{
    ASSERT_EQ(Compute({{Station, "1000"}, {Elevation, "100"}, {GradeIn, "2"}, {GradeOut, "-1"}, {Radius, "4000"},
                       {ExtraStakes, "930;1060;K0+945"}}),
              "");
    // 930 lies before the start at 940, so its row has no elevation; 1060 is the end itself and
    // still counts as on the curve. 945 gives 98.8 + 0.1 - 0.003 = 98.897. Extras keep the order
    // typed and come before the table.
    const std::vector<std::vector<CString>> extras = {
        {"JZ", "K0+930.000", "", "未找到"}, {"JZ", "K1+060.000", "99.400", ""}, {"JZ", "K0+945.000", "98.897", ""}};
    const std::vector<std::vector<CString>> rows = Rows();
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(std::vector<std::vector<CString>>(rows.begin(), rows.begin() + 3), extras);
    EXPECT_EQ(rows[3][0], "SZY");
    // Interval stakes are named by their row.
    EXPECT_EQ(rows[4][0], "5");
}

TEST_F(VerticalCurve, TheProfileIsDrawnTenfoldAcrossTheStations)
{
    ASSERT_EQ(Compute({{Station, "1000"}, {Elevation, "100"}, {GradeIn, "2"}, {GradeOut, "-1"}, {Radius, "4000"}}), "");
    const CDrawView& drawing = m_drawing;
    const auto layerOf = [&](int layer) { return drawing.m_arrLayers[layer].m_strName; };
    std::vector<CString> named;
    for (int i = 0; i < drawing.m_nStationMarkCount; ++i) {
        const CDrawView::CDlZh& mark = drawing.m_arrStationMarks[i];
        EXPECT_EQ(layerOf(mark.m_nLayer), "桩");
        if (!mark.m_strText1.IsEmpty())
            named.push_back(mark.m_strText1);
    }
    EXPECT_EQ(named, (std::vector<CString>{"SZY", "SJD", "SQZ", "SYZ"}));
    // The seven table rows plus SJD, which has no row of its own; the four interval stakes are
    // marked without a name.
    EXPECT_EQ(drawing.m_nStationMarkCount, 8);
    int gradeLines = 0;
    for (const CDrawView::CLine& line : drawing.m_arrLines)
        gradeLines += layerOf(line.m_nLayer) == "变坡线";
    EXPECT_EQ(gradeLines, 2);
    ASSERT_EQ(drawing.m_arrPolyLines.GetSize(), 1);
    const CDrawView::CPolyLine& profile = drawing.m_arrPolyLines[0];
    EXPECT_EQ(layerOf(profile.m_nLayer), "竖曲线");
    ASSERT_EQ(profile.m_arrX.GetSize(), 7);
    for (int i = 0; i < 7; ++i) {
        // X holds ten times the elevation and Y the plain station, so the first vertex is at 988,
        // 940. The table's rounding of up to 0.0005 grows tenfold too, hence the tolerance of
        // 0.005.
        EXPECT_NEAR(profile.m_arrX[i], 10.0 * Number(m_view.GetCellText(i + 1, 3)), 0.005) << i;
        EXPECT_NEAR(profile.m_arrY[i], StationOf(m_view.GetCellText(i + 1, 2)), 1e-9) << i;
    }
}

TEST_F(VerticalCurve, RefusalsAreShownInPlaceOfTheTable)
{
    // Missing inputs and a wrong count among R, T and E are gathered in one text, a line for each;
    // a value out of range or equal grades give a single sentence with no line break. Grades left
    // out draw no complaint of their own.
    const struct {
        Fields fields;
        const char* text;
    } cases[] = {
        {{{Radius, "4000"}, {Tangent, "60"}},
         "请输入变坡点桩号\r\n请输入变坡点高程\r\n圆曲线半径R、切线长T、外距E必须且仅需输入一个\r\n"},
        {{{Station, "1000"}, {Elevation, "100"}}, "圆曲线半径R、切线长T、外距E必须且仅需输入一个\r\n"},
        {{{Station, "1000"}, {Elevation, "100"}, {GradeIn, "2"}, {Radius, "0"}}, "半径R应输入大于0的数"},
        {{{Station, "1000"}, {Elevation, "100"}, {GradeIn, "2"}, {Tangent, "-5"}}, "切线长T应输入大于0的数"},
        {{{Station, "1000"}, {Elevation, "100"}, {GradeIn, "2"}, {External, "0"}}, "外距E应输入大于0的数"},
        // Before, equal grades gave an infinite tangent whose stakes never ended.
        {{{Station, "1000"}, {Elevation, "100"}, {GradeIn, "1"}, {GradeOut, "1"}, {Tangent, "50"}},
         "前后纵坡相同时不能由切线长T或外距E计算竖曲线，请输入半径R"},
        {{{Station, "1000"}, {Elevation, "100"}, {GradeIn, "1"}, {GradeOut, "1"}, {External, "0.5"}},
         "前后纵坡相同时不能由切线长T或外距E计算竖曲线，请输入半径R"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Compute(c.fields), CString(c.text));
        EXPECT_EQ(m_view.GetRowCount(), 0) << c.text;
    }

    // With a radius, equal grades put the three main points on the grade point.
    ASSERT_EQ(Compute({{Station, "1000"}, {Elevation, "100"}, {GradeIn, "1"}, {GradeOut, "1"}, {Radius, "3000"}}),
              "");
    // Equal grades make T = 0, so start, middle and end share station 1000 and elevation 100. No
    // interval stake is added, though 1000 is a multiple of 20.
    const std::vector<std::vector<CString>> expected = {{"SZY", "K1+000.000", "100.000", ""},
                                                        {"SQZ", "K1+000.000", "100.000", ""},
                                                        {"SYZ", "K1+000.000", "100.000", ""}};
    EXPECT_EQ(Rows(), expected);
}

} // namespace
