// A continuous section prepared on the line: its tunnel name, its centre, its outline and its
// points in the section frame, and the texts of the sections that cannot be prepared.

#include "tunnel_line_fixture.h"

#include <cmath>
#include <numbers>

namespace {

// Prepares one continuous section at a time on the test line and checks the record it leaves, or
// the text it returns. SetUp lays out two tunnels with a gap between them and a constant offset of
// 1.5 m. The tests fill the measured rows of a stage, with RowAt or by hand, and Prepare then
// turns a range of them into a section record of the same stage. An empty text means success; a
// failure may still leave a record behind.
constexpr int kLining = 2;  // 二衬

class ContinuousSection : public TunnelOnALine {
protected:
    void SetUp() override
    {
        TunnelOnALine::SetUp();
        m_line.m_dStationTolerance = 0.01;
        SetLayout({{"K0+100", "K0+300"}, {"K0+400", "K0+600"}});
        // A single row holds for the whole line, so the tunnel centre on the arc runs on a circle
        // of radius 300 - 1.5 = 298.5.
        SetRows(m_tunnel.m_arZhx, {{"K0+000", "1.5"}});
        m_tunnel.m_nCrownHeightMode = 1;
        m_tunnel.m_bEliminateChainageDiff = 0;
    }

    // A measured row at a section offset and height from the tunnel centre at a mileage on the
    // arc, placed by the closed form of the concentric circle.
    CSuiDao::CSdLxClPt RowAt(double mileage, double offset, double height)
    {
        // Holds on the arc only, for a mileage that includes kOrigin: K0+260 is 60 m into the
        // curve, so the azimuth is 60/300 = 0.2 rad.
        const double azimuth = (mileage - kArcStart) / kRadius;
        const auto [cx, cy] = OnCircle(mileage, kRadius - 1.5);
        CSuiDao::CSdLxClPt row;
        row.m_strName = "P";
        row.m_dX = cx + offset * std::cos(azimuth + std::numbers::pi / 2.0);
        row.m_dY = cy + offset * std::sin(azimuth + std::numbers::pi / 2.0);
        row.m_dH = 100.0 + 0.01 * (mileage - kOrigin) + height;
        row.m_dStation = mileage;
        return row;
    }

    // Row indices count from zero and the last one is included. The order of mileage and stage
    // differs from the call beneath.
    CString Prepare(double mileage, int first, int last, int stage = kLining)
    {
        return m_tunnel.PrepareContinuousSection(mileage, stage, first, last);
    }
};

TEST_F(ContinuousSection, TheTunnelNameIsTheLayoutRowsWithinTheToleranceAtEitherEnd)
{
    // The tolerance is 0.01 m: 99.995 is 0.005 short of the start and still belongs, 99.98 is 0.02
    // short and does not. 350 lies between the tunnels.
    const struct {
        double station;
        const char* name;
    } cases[] = {
        {99.995, "TK0+100"}, {99.98, ""}, {200.0, "TK0+100"}, {350.0, ""},
        {400.0, "TK0+400"},  {600.005, "TK0+400"}, {600.02, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_tunnel.FindTunnelName(kOrigin + c.station), c.name) << c.station;
}

TEST_F(ContinuousSection, PointsPlacedAroundTheCentreComeBackAtTheirOffsetsAndHeights)
{
    const double mileage = kOrigin + 260.0;
    // The rows carry only coordinates, so offset and height have to be worked out from the
    // section's centre and azimuth. -99 is just inside the 100 m limit on offsets.
    const double placed[][2] = {{-4.5, 1.25}, {3.2, -2.0}, {0.75, 8.1}, {-99.0, 0.0}};
    for (const auto& [offset, height] : placed)
        m_tunnel.m_arLxClPt[kLining].Add(RowAt(mileage, offset, height));
    ASSERT_EQ(Prepare(mileage, 0, 3), "");

    ASSERT_EQ(m_tunnel.m_arLxDmFx[kLining].GetSize(), 1);
    const CSuiDao::CSdDmFx& section = m_tunnel.m_arLxDmFx[kLining][0];
    const auto [cx, cy] = OnCircle(mileage, kRadius - 1.5);
    EXPECT_NEAR(section.m_dResult[CSuiDao::CSdDmFx::CentreX], cx, 1e-9);
    EXPECT_NEAR(section.m_dResult[CSuiDao::CSdDmFx::CentreY], cy, 1e-9);
    // The profile rises 1 in 100 from 100 at K0+000: 100 + 0.01 · 260 = 102.6.
    EXPECT_NEAR(section.m_dResult[CSuiDao::CSdDmFx::CentreH], 102.6, 1e-9);
    EXPECT_NEAR(section.m_dResult[CSuiDao::CSdDmFx::Azimuth], 60.0 / kRadius, 1e-12);
    EXPECT_EQ(section.m_dResult[CSuiDao::CSdDmFx::TunnelOffset], 1.5);
    EXPECT_EQ(section.m_dStation, mileage);
    EXPECT_EQ(section.m_strTunnelName, "TK0+100");
    EXPECT_EQ(section.m_nOutlineKind, CSuiDao::CSdDmFx::LibraryOutline);
    // The section points at the library's own outline and holds no copy, so the library entry has
    // to outlive this use.
    EXPECT_EQ(section.m_pOutline, &m_tunnel.m_arShjDmK[0].m_Outline[kLining]);
    EXPECT_EQ(section.m_bOutlineValid, 1);
    ASSERT_EQ(section.m_arPoint.GetSize(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(section.m_arPoint[i].m_dOffset, placed[i][0], 1e-9) << i;
        EXPECT_NEAR(section.m_arPoint[i].m_dHeight, placed[i][1], 1e-9) << i;
        EXPECT_EQ(section.m_arPoint[i].m_dStation, mileage);
    }
}

TEST_F(ContinuousSection, EliminatingTheChainageDifferenceKeepsEachPointsOwnFrame)
{
    m_tunnel.m_bEliminateChainageDiff = 1;
    // Measured 0.3 m beyond the section; the split gave it its frame at its own station.
    CSuiDao::CSdLxClPt row = RowAt(kOrigin + 260.3, 2.0, 1.0);
    row.m_dOffset = 2.0;
    row.m_dHeight = 1.0;
    m_tunnel.m_arLxClPt[kLining].Add(row);
    ASSERT_EQ(Prepare(kOrigin + 260.0, 0, 0), "");
    const CSuiDao::CSdClPt& point = m_tunnel.m_arLxDmFx[kLining][0].m_arPoint[0];
    // Exact comparison shows the row's frame is taken over. Worked out again from the section at
    // K0+260, the height would be 103.603 - 102.6 = 1.003.
    EXPECT_EQ(point.m_dOffset, 2.0);
    EXPECT_EQ(point.m_dHeight, 1.0);
    EXPECT_EQ(point.m_dStation, kOrigin + 260.3);
}

TEST_F(ContinuousSection, ASectionThatCannotBePreparedSaysWhyByItsGridRows)
{
    // With this on, the offsets and heights stored in the rows are used, so rows without
    // coordinates will do.
    m_tunnel.m_bEliminateChainageDiff = 1;
    CArray<CSuiDao::CSdLxClPt>& rows = m_tunnel.m_arLxClPt[kLining];
    // Room for indices 11 to 18, which the texts count from one as rows 12 to 19.
    rows.SetSize(19);
    const CString head = "第12行至第19行数据输入有误：该断面对应中桩桩号为";
    const double mileage = kOrigin + 150.0;

    // Exactly 100 is accepted and 100.01 to the left is refused, so the fault is named at index
    // 13, row 14.
    rows[12].m_dOffset = 100.0;
    rows[13].m_dOffset = -100.01;
    EXPECT_EQ(Prepare(mileage, 11, 18), "第14行数据坐标输入有误。");
    // The two are indices 11 and 12.
    EXPECT_EQ(m_tunnel.m_arLxDmFx[kLining][0].m_arPoint.GetSize(), 2) << "the rows before stay";
    m_tunnel.m_nSplitMode = 1;
    EXPECT_EQ(Prepare(mileage, 11, 18), "第14行数据坐标输入有误。也可能该点是下一断面的实测点，请在编码处输入正确数据"
                                        "或在项目设置中选择按里程自动区分断面");
    rows[13].m_dOffset = 0.0;
    rows[15].m_dHeight = 100.5;
    EXPECT_EQ(Prepare(mileage, 11, 18), "第16行数据高程输入有误。");

    // The same station has a design section for the lining but none for stage 3.
    m_tunnel.m_arLxClPt[3].SetSize(19);
    EXPECT_EQ(Prepare(mileage, 11, 18, 3),
              head + "K0+150.000，无法查询到其对应的附一设计断面，请检查隧道设计断面库及布置数据。");
    EXPECT_EQ(m_tunnel.m_arLxDmFx[3].GetSize(), 1) << "the record stays, without an outline";
    EXPECT_EQ(m_tunnel.m_arLxDmFx[3][0].m_pOutline, nullptr);
    // K0+350 lies in the gap between the layouts. Index 15 still holds the height 100.5, so this
    // text also shows that the design section is looked for before the points are checked.
    EXPECT_EQ(Prepare(kOrigin + 350.0, 11, 18),
              head + "K0+350.000，无法查询到其对应的二衬设计断面，请检查隧道设计断面库及布置数据。");

    // Beyond the line the plan is missing; only that is said, though the profile is gone too.
    m_line.m_arrBpd.RemoveAll();
    // The line ends at K0+700, so this station is 50 m past it. At K0+150, below, the plan is
    // found and the profile becomes the first thing missing.
    EXPECT_EQ(Prepare(kLineEnd + 50.0, 11, 18),
              head + "K0+750.000，无法查询到其中桩坐标，请检查平面设计数据是否输入完整，或其桩号是否与平面数据匹配 。");
    EXPECT_EQ(Prepare(mileage, 11, 18),
              head + "K0+150.000，无法查询到其设计高程，请检查纵断面设计数据是否输入完整，或其桩号是否与平面数据匹配。"
                     "如果您设置的超高为绕边轴旋转，则需要输入路宽及横坡数据。");
}

} // namespace
