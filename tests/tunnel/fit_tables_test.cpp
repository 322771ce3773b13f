// The fits of a stage's sections and their two tables: what a fit holds for a circle and an
// ellipse, the ellipticity's reference diameter, the texts without fits, and the cells by the
// fits' flags, centres placed in plan independently here.

#include "tunnel_line_fixture.h"

#include "geometry/number_text.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int kFitStage = 3;
const char* const kFitCircle = "0;5.2|;;5.2;180|;;5.2;180";

class FitTables : public TunnelOnALine {
protected:
    void SetUp() override
    {
        TunnelOnALine::SetUp();
        m_tunnel.m_arShjDmK[0].m_strStage[kFitStage] = kFitCircle;
        m_tunnel.m_arShjDmK[0].BuildOutlines();
        m_tunnel.m_arLxClPt[kFitStage].SetSize(1);
        m_tunnel.m_bStageResult[kFitStage][CSuiDao::StagePointsSplit] = 1;
    }

    // A section at (1100, 2000), level 101, looking north, on the outline of the stage given.
    CSuiDao::CSdDmFx& AddSection(int outlineStage)
    {
        CArray<CSuiDao::CSdDmFx>& sections = m_tunnel.m_arLxDmFx[kFitStage];
        sections.SetSize(sections.GetSize() + 1);
        CSuiDao::CSdDmFx& s = sections[sections.GetSize() - 1];
        s.m_dStation = kOrigin + 100.0;
        s.m_dResult[CSuiDao::CSdDmFx::CentreX] = 1100.0;
        s.m_dResult[CSuiDao::CSdDmFx::CentreY] = 2000.0;
        s.m_dResult[CSuiDao::CSdDmFx::CentreH] = 101.0;
        s.m_dResult[CSuiDao::CSdDmFx::Azimuth] = 0.3;
        s.m_nOutlineKind = CSuiDao::CSdDmFx::LibraryOutline;
        s.m_pOutline = &m_tunnel.m_arShjDmK[0].m_Outline[outlineStage];
        s.m_bOutlineValid = 1;
        return s;
    }

    // Points on a circle about the section's tunnel centre, every step radians over the arc.
    static void PutPointsOnCircle(CSuiDao::CSdDmFx& s, double cx, double cy, double r, double from, double to, int count)
    {
        for (int i = 0; i < count; ++i) {
            const double t = from + (to - from) * i / (count - 1);
            CSuiDao::CSdClPt p;
            p.m_strName = "P" + FormatInt(i);
            p.m_dOffset = cx + r * std::sin(t);
            p.m_dHeight = cy + r * std::cos(t);
            s.m_arPoint.Add(p);
        }
    }

    CString Cell(int row, int col) const { return m_line.GetCellText(row, col); }
};

TEST_F(FitTables, EllipticityIsMeasuredAgainstTheReferenceDiameter)
{
    CSuiDao::CLxDmFit fit;
    fit.m_bEllipseFitted = 1;
    fit.m_dLongAxis = 10.1;
    fit.m_dShortAxis = 9.9;
    EXPECT_NEAR(fit.GetEllipticity(5.0), 0.02, 1e-12);
    EXPECT_NEAR(fit.GetEllipticity(0.0), 0.2 / 10.0, 1e-12) << "the mean of the axes";
    fit.m_bCircleFitted = 1;
    fit.m_dFittedRadius = 5.05;
    EXPECT_NEAR(fit.GetEllipticity(0.0), 0.2 / 10.1, 1e-12);
    fit.m_bEllipseFitted = 0;
    EXPECT_EQ(fit.GetEllipticity(5.0), 0.0);
    CSuiDao::CLxDmFit zero;
    zero.m_bEllipseFitted = 1;
    EXPECT_EQ(zero.GetEllipticity(0.0), 0.0);
}

// Sections on the full circle and on the sample's 初支, whose crown arc is one of three or more
// elements: the fits find both circles, the ellipse only on the full one.
TEST_F(FitTables, SectionsAreFittedAgainstTheirCrownCircles)
{
    CSuiDao::CSdDmFx& full = AddSection(kFitStage);
    PutPointsOnCircle(full, 0.0, 0.0, 5.21, 0.0, 2 * std::numbers::pi * 11 / 12, 12);
    CSuiDao::CSdDmFx& crown = AddSection(1);
    const CSuiDao::CSdElement& arc = crown.m_pOutline->m_arElement[crown.m_pOutline->m_nLeftCount];
    PutPointsOnCircle(crown, arc.m_dCentreOffset, arc.m_dCentreHeight, arc.m_dRadius, -0.9, 0.9, 7);
    // Two points of the crown only: no circle.
    CSuiDao::CSdDmFx& sparse = AddSection(1);
    PutPointsOnCircle(sparse, arc.m_dCentreOffset, arc.m_dCentreHeight, arc.m_dRadius, -0.3, 0.3, 2);

    ASSERT_EQ(m_tunnel.ComputeStageFits(kFitStage), 1);
    EXPECT_EQ(m_tunnel.m_bStageResult[kFitStage][CSuiDao::StageFitted], 1);
    const CArray<CSuiDao::CLxDmFit>& fits = m_tunnel.m_arLxDmFit[kFitStage];
    ASSERT_EQ(fits.GetSize(), 3);
    EXPECT_EQ(fits[0].m_pSection, &m_tunnel.m_arLxDmFx[kFitStage][0]);
    EXPECT_EQ(fits[0].m_bCircleFitted, 1);
    EXPECT_NEAR(fits[0].m_dFittedRadius, 5.21, 1e-9);
    EXPECT_EQ(fits[0].m_dDesignRadius, 5.2);
    EXPECT_EQ(fits[0].m_bEllipseFitted, 1);
    EXPECT_NEAR(fits[0].m_dLongAxis, 10.42, 1e-6);
    EXPECT_EQ(fits[1].m_bCircleFitted, 1);
    EXPECT_NEAR(fits[1].m_dFittedCentreHeight, arc.m_dCentreHeight, 1e-9);
    EXPECT_EQ(fits[1].m_bEllipseFitted, 0);
    EXPECT_EQ(fits[2].m_bCircleFitted, 0);
    EXPECT_EQ(fits[2].m_dDesignRadius, arc.m_dRadius);
}

TEST_F(FitTables, WithoutFitsBothTablesSayWhy)
{
    const struct {
        BOOL (CSuiDao::*make)(int);
        const char* text;
    } cases[] = {
        {&CSuiDao::MakeCircleFitTable, "无隧道圆心拟合数据。可能有以下原因：\r\n    1、隧道不是圆形断面或者拱顶不是圆曲线，"
                                       "或者拱部曲线数据精度不足。\r\n    2、每个断面的有效实测点数量不足3个。"},
        {&CSuiDao::MakeCentreEllipseTable, "无隧道圆心及椭圆度检测数据。可能有以下原因：\r\n    1、隧道不是圆形断面或者拱顶不是"
                                           "圆曲线，或者拱部曲线数据精度不足。\r\n    2、每个断面的有效实测点数量不足3个。"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE((m_tunnel.*c.make)(kFitStage));
        EXPECT_EQ(m_line.m_strErrorText, c.text);
        EXPECT_EQ(m_drawing.GetShownText(), CString("当前图形无法显示：") + c.text);
    }
    m_tunnel.m_arLxClPt[kFitStage].RemoveAll();
    EXPECT_FALSE(m_tunnel.MakeCircleFitTable(kFitStage));
    EXPECT_EQ(m_line.m_strErrorText, "无隧道实测数据。");
}

TEST_F(FitTables, CellsFollowTheFitsFlags)
{
    for (int outline : {kFitStage, 1})
        AddSection(outline);
    m_tunnel.ComputeStageFits(kFitStage);
    CArray<CSuiDao::CLxDmFit>& fits = m_tunnel.m_arLxDmFit[kFitStage];
    fits[0].m_bCircleFitted = 1;
    fits[0].m_dFittedCentreOffset = 0.01;
    fits[0].m_dFittedCentreHeight = -0.02;
    fits[0].m_dFittedRadius = 5.25;
    fits[1].m_bEllipseFitted = 1;
    fits[1].m_dLongAxis = 10.1;
    fits[1].m_dShortAxis = 9.9;
    fits[1].m_dDesignRadius = 5.0;

    ASSERT_TRUE(m_tunnel.MakeCircleFitTable(kFitStage));
    EXPECT_EQ(m_line.m_strTitle, "附一隧道断面圆心拟合数据表");
    ASSERT_EQ(m_line.GetRowCount(), 6);
    EXPECT_EQ(Cell(1, 1), "K0+100.000");
    EXPECT_EQ(Cell(2, 1), "全圆");
    EXPECT_EQ(Cell(5, 1), "拱部");
    EXPECT_EQ(Cell(2, 5), "5.250");
    EXPECT_EQ(Cell(3, 3), "0.010");
    EXPECT_EQ(Cell(3, 5), "0.050");
    // The design centre at its offset right of the forward direction, placed here by hand.
    const double designX = 1100.0 + 0.0 * std::cos(0.3 + std::numbers::pi / 2);
    EXPECT_EQ(Cell(1, 6), FormatDouble(designX, 3));
    const double fittedX = 1100.0 + 0.01 * std::cos(0.3 + std::numbers::pi / 2);
    const double fittedY = 2000.0 + 0.01 * std::sin(0.3 + std::numbers::pi / 2);
    EXPECT_EQ(Cell(2, 6), FormatDouble(fittedX, 3));
    EXPECT_EQ(Cell(2, 7), FormatDouble(fittedY, 3));
    EXPECT_EQ(Cell(2, 8), FormatDouble(101.0 - 0.02, 3));
    // No fitted circle: labels, but no values.
    EXPECT_EQ(Cell(5, 2), "拟合圆心");
    for (int c = 3; c <= 8; ++c) {
        EXPECT_EQ(Cell(5, c), "") << c;
        EXPECT_EQ(Cell(6, c), "") << c;
    }

    ASSERT_TRUE(m_tunnel.MakeCentreEllipseTable(kFitStage));
    ASSERT_EQ(m_line.GetRowCount(), 2);
    EXPECT_EQ(Cell(1, 3), "5.250");
    EXPECT_EQ(Cell(1, 10), "");
    for (int c = 3; c <= 9; ++c)
        EXPECT_EQ(Cell(2, c), "") << c;
    EXPECT_EQ(Cell(2, 1), "K0+100.000");
    EXPECT_NE(Cell(2, 2), "");
    EXPECT_EQ(Cell(2, 10), "10.100");
    EXPECT_EQ(Cell(2, 11), "9.900");
    EXPECT_EQ(Cell(2, 13), "20.0‰");
    EXPECT_NE(Cell(2, 12), "");

    // A fitted ellipse that is a circle at the table's decimals has no long axis to turn.
    fits[1].m_dLongAxis = 11.1000004;
    fits[1].m_dShortAxis = 11.1;
    fits[1].m_dRotation = 1.247;
    ASSERT_TRUE(m_tunnel.MakeCentreEllipseTable(kFitStage));
    EXPECT_EQ(Cell(2, 10), Cell(2, 11));
    EXPECT_EQ(Cell(2, 12), "");
}

} // namespace
