// The result pages of the tunnel's compute commands on the test line: what each shows without its
// rows, over- and under-excavation in each unit and sign, blast holes on a circle, a shield moved
// by a known rotation and shift, and a point under a portal face; each value by construction here.

#include "tunnel_line_fixture.h"

#include "geometry/number_text.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

const char* const kPageCircle = "0;5.2|;;5.2;180|;;5.2;180";

class ResultPages : public TunnelOnALine {
protected:
    void SetUp() override
    {
        TunnelOnALine::SetUp();
        m_line.m_dStationTolerance = 0.01;
        SetLayout({{"K0+040", "K0+300"}});
    }

    double Number(int row, int col) const { return std::stod(m_line.GetCellText(row, col).str()); }
};

TEST_F(ResultPages, PagesWithoutRows)
{
    m_tunnel.ShowShieldAttitudePage(0);
    EXPECT_EQ(m_line.m_strErrorText, "请在数据窗口选中需计算的一行数据");
    EXPECT_EQ(m_drawing.m_nDrawingKind, 12);

    m_tunnel.ShowSegmentAttitudePage();
    EXPECT_EQ(m_line.m_strErrorText, "");
    EXPECT_EQ(m_drawing.GetShownText(), "");
    EXPECT_EQ(m_drawing.m_nDrawingKind, 10);
    EXPECT_EQ(m_drawing.m_nLineCount + m_drawing.m_arrCircles.GetSize(), 0);

    m_line.CreateTable(2, 2, "earlier", TRUE);
    m_tunnel.ShowPointQueryPage(0, 0);
    EXPECT_EQ(m_line.GetRowCount(), 0);
    EXPECT_EQ(m_drawing.m_nDrawingKind, 20);

    // A failed split's page stays: the section page shows only split stages.
    m_tunnel.m_arLxClPt[0].SetSize(1);
    EXPECT_EQ(m_tunnel.SplitContinuousSections(0), 0);
    const CString page = m_line.m_strErrorText;
    EXPECT_NE(page, "");
    m_tunnel.ShowContinuousSectionPage(0);
    EXPECT_EQ(m_line.m_strErrorText, page);
}

// A point 5 cm above the crown of the sample's 二衬 (an arc of radius 5.4 about 2.75 m up).
TEST_F(ResultPages, OverAndUnderExcavationInEachUnitAndSign)
{
    const int lining = 2;
    CSuiDao::CSdLxClPt p;
    p.m_strName = "P1";
    p.m_strX = "1100";
    p.m_strY = "2000";
    p.m_strH = FormatDouble(101.0 + 8.15 + 0.05, 6);
    m_tunnel.m_arLxClPt[lining].Add(p);
    ASSERT_EQ(m_tunnel.SplitContinuousSections(lining), 1) << m_line.m_strErrorText;
    const struct {
        int sign;
        int unit;
        const char* text;
    } cases[] = {{0, 1, "超5.0"}, {1, 1, "5.0"}, {2, 1, "-5.0"}, {1, 2, "50"}, {0, 0, "超0.050"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        m_tunnel.m_nOverUnderSign = c.sign;
        m_tunnel.m_nOverUnderUnit = c.unit;
        m_tunnel.ShowContinuousSectionPage(lining);
        ASSERT_EQ(m_line.GetRowCount(), 2);
        EXPECT_EQ(m_line.GetCellText(1, 5), c.text);
    }
}

// Holes on a circle of radius 5.2 every 0.5 m, moved 0.1 m in: each lies 5.1 m from the centre,
// and neighbours subtend the angle of 0.5 m of the outline.
TEST_F(ResultPages, BlastHolesLieInsideTheOutlineAtTheirSpacing)
{
    m_tunnel.m_arShjDmK[0].m_strStage[0] = kPageCircle;
    m_tunnel.m_bLibraryChecked = 0;
    SetLayout({{"K0+040", "K0+300"}});
    CSuiDao::CSdDmPy setting;
    setting.m_strStation = "K0+100";
    setting.m_dHoleSpacing = 0.5;
    setting.m_dRadialOffset = 0.1;
    m_tunnel.m_arLxDmPy[0].Add(setting);
    m_line.m_nDistanceDecimals = m_line.m_nHeightDiffDecimals = 9;
    m_tunnel.ShowContinuousOffsetPage(0, 0);
    const int holes = m_line.GetRowCount();
    ASSERT_EQ(holes, static_cast<int>(std::ceil(2 * std::numbers::pi * 5.2 / 0.5)));
    for (int r = 1; r <= holes; ++r) {
        const double offset = Number(r, 3), height = Number(r, 4);
        EXPECT_NEAR(std::hypot(offset, height), 5.1, 1e-8) << r;
        if (r < holes) {
            const double next = std::atan2(Number(r + 1, 3), Number(r + 1, 4));
            const double turn = std::remainder(next - std::atan2(offset, height), 2 * std::numbers::pi);
            EXPECT_NEAR(std::fabs(turn) * 5.2, 0.5, 1e-7) << r;
        }
    }
}

// The shield's initial markers turned and shifted by a known motion: the front and rear centres
// land where the same motion takes them, and the markers fit without residue.
TEST_F(ResultPages, ShieldAttitudeFollowsTheMarkersRigidMotion)
{
    const double initial[][3] = {{1100, 2000, 101}, {1094, 2000, 101}, {1097, 2002, 103}, {1097, 1998, 103},
                                 {1095, 2000, 104.5}};
    const char* const names[] = {"F", "R", "A", "B", "C"};
    // About the vertical by 0.02 and about north by 0.01, then shifted.
    const double a = 0.02, b = 0.01;
    const auto move = [&](const double* p) {
        const double x = p[0] - 1097, y = p[1] - 2000, z = p[2] - 101;
        const double x1 = x * std::cos(a) - y * std::sin(a), y1 = x * std::sin(a) + y * std::cos(a);
        const double y2 = y1 * std::cos(b) - z * std::sin(b), z2 = y1 * std::sin(b) + z * std::cos(b);
        return std::array<double, 3>{x1 + 1097.3, y2 + 2000.1, z2 + 101.05};
    };
    CString zero, seen;
    for (int i = 0; i < 5; ++i) {
        zero += (i ? "|" : "") + CString(names[i]) + ";" + FormatDouble(initial[i][0], 6) + ";" +
                FormatDouble(initial[i][1], 6) + ";" + FormatDouble(initial[i][2], 6);
        if (i >= 2) {
            const auto m = move(initial[i]);
            seen += (i > 2 ? "|" : "") + CString(names[i]) + ";" + FormatDouble(m[0], 12) + ";" +
                    FormatDouble(m[1], 12) + ";" + FormatDouble(m[2], 12);
        }
    }
    CSuiDao::CDgZtZero start;
    start.m_strName = "Z";
    start.m_strCoordinateData = zero;
    m_tunnel.m_arDgZtZero.Add(start);
    CSuiDao::CDgZtKzh row;
    row.m_strName = "S1";
    row.m_strInitialAttitude = "Z";
    row.m_strAttitudeData = seen;
    m_tunnel.m_arDgZtKzh.Add(row);
    m_line.m_nCoordDecimals = m_line.m_nElevationDecimals = m_line.m_nDistanceDecimals = 12;
    m_tunnel.ShowShieldAttitudePage(0);
    ASSERT_EQ(m_line.GetRowCount(), 3) << m_line.m_strErrorText;
    for (int k = 0; k < 2; ++k) {
        const auto m = move(initial[k]);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(Number(k + 1, c + 2), m[c], 1e-6) << k << "," << c;
    }
    EXPECT_LT(Number(3, 7), 1e-9);
}

TEST_F(ResultPages, APointUnderThePortalFace)
{
    CSuiDao::CSdYp point;
    point.m_strName = "Y1";
    point.m_strX = "1097";
    point.m_strY = "2000";
    point.m_strH = "352.5";
    point.m_strSlopeData = "K0+100;350;1.5;;;;;;";
    m_tunnel.m_arYp.Add(point);
    CSuiDao::CSdYp beside = point;
    beside.m_strName = "Y2";
    beside.m_strY = "2010";
    beside.m_strSlopeData = "K0+100;350;1.5;;;;6;340;2";
    m_tunnel.m_arYp.Add(beside);
    m_tunnel.ShowSlopeAndFitPage(0);
    ASSERT_EQ(m_line.GetRowCount(), 2) << m_line.m_strErrorText;
    EXPECT_EQ(m_line.GetCellText(1, 5), "352.000");
    EXPECT_EQ(m_line.GetCellText(1, 6), "0.500");
    EXPECT_EQ(m_line.GetCellText(1, 7), "仰坡");
    // 4 m beyond the right slope's start at 1:2: 2 m above its start.
    EXPECT_EQ(m_line.GetCellText(2, 5), "342.000");
    EXPECT_EQ(m_line.GetCellText(2, 7), "右边坡");
}

} // namespace
