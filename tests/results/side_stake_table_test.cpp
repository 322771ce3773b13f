// The centre and side stake table of the whole line with the default plates of riro type 0 (all
// eight shown): every side stake against the point laid off square to the tangent from the centre
// stake, then stations set by hand for what each layout leaves out.

#include "../alignment/station_list_fixture.h"
#include "result_reading.h"

#include "platform/c_locale.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using Texts = std::vector<CString>;

class SideStakeTableTest : public ResultReading<StationListTest> {
protected:
    // Two stations due north at X 0 and 20, Y 1.5, with one plate a side 3 m wide; the first
    // evaluated in full, the second as told.
    void SetStations(int secondFlags)
    {
        CArray<CZh>& list = View().m_arrZh;
        list.RemoveAll();
        for (int i = 0; i < 2; ++i) {
            CZh zh;
            zh.station = kOrigin + 20.0 * i;
            zh.x = 20.0 * i;
            zh.y = 1.5;
            zh.kind = 2;
            zh.doneFlags = i == 0 ? CZh::DoneAll : secondFlags;
            zh.elevation = 100.0;
            zh.centreLevel = 100.5;
            zh.text = i == 0 ? "QD" : "";
            for (int side = 0; side < 2; ++side) {
                CZh::CBk bk;
                bk.width = 3.0;
                bk.offset = 3.0;
                bk.x = zh.x;
                bk.y = side == 0 ? -1.5 : 4.5;
                bk.level = side == 0 ? 100.44 : 100.41;
                (side == 0 ? zh.leftPlates : zh.rightPlates).Add(bk);
            }
            list.Add(zh);
        }
        View().m_bWholeLineDone = 1;
        CPmZdView::CBzhHdm& plates = View().m_BzhHdm;
        plates.SetDefaultsForType(0);
        plates.m_arrLeft.SetSize(1);
        plates.m_arrRight.SetSize(1);
        ASSERT_EQ(plates.CheckPlates(), 1);
    }
};

TEST_F(SideStakeTableTest, EveryStakeLiesSquareToTheTangentAtItsOffset)
{
    View().OnInitialUpdate();
    AddShiftedLine();
    // Within the line, so that every station is on the plan.
    AddProfile({"K0+010,100", "K1+900,119"});
    View().m_nCoordDecimals = 6;
    View().m_nDistanceDecimals = 6;
    ASSERT_TRUE(View().ShowCalcTable("ZHBZHZB1", -1)) << Reported();
    EXPECT_EQ(View().m_strTitle, CString("中边桩坐标计算表"));
    ASSERT_EQ(View().GetColCount(), 9);
    EXPECT_TRUE(View().IsTotalStationEnabled());
    const int points[] = {2, 4, 5, 6, 7, 0, 0, 0, 0};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(View().m_nPointColumns[k], points[k]) << k;

    const int stations = List().GetSize();
    ASSERT_EQ(View().GetRowCount(), 9 * stations);
    const Texts names = {"左土路肩", "左硬路肩", "左行车道", "左中分带", "右中分带", "右行车道",
                       "右硬路肩", "右土路肩"};
    // Outer edges of the plates from the centre outward: 1.5, 13.5, 16.5, 17.25 m.
    const double offsets[] = {-17.25, -16.5, -13.5, -1.5, 1.5, 13.5, 16.5, 17.25};
    for (int k = 0; k < stations; ++k) {
        SCOPED_TRACE(k);
        const int centre = 9 * k + 1;
        EXPECT_EQ(Cell(centre, 1), FormatInt(k + 1));
        EXPECT_EQ(Cells(centre, 3, 4), (Texts{"中桩", "0"}));
        const CZh& zh = List()[k];
        for (int j = 0; j < 8; ++j) {
            const int r = centre + 1 + j;
            EXPECT_EQ(Cells(r, 1, 3), (Texts{"", "", names[j]}));
            EXPECT_EQ(View().m_arrRows[r].m_arrCols[1].m_bJoined, 1);
            EXPECT_EQ(View().m_arrRows[r].m_arrCols[2].m_bJoined, 1);
            const double offset = atof_c(Cell(r, 4));
            EXPECT_NEAR(offset, offsets[j], 1e-6);
            const double square = zh.azimuth + std::numbers::pi / 2;
            EXPECT_NEAR(atof_c(Cell(r, 5)), zh.x + offset * std::cos(square), 2e-6);
            EXPECT_NEAR(atof_c(Cell(r, 6)), zh.y + offset * std::sin(square), 2e-6);
        }
    }

    // One row a station: four columns a side stake.
    ASSERT_TRUE(View().ShowCalcTable("ZHBZHZB2", -1));
    ASSERT_EQ(View().GetColCount(), 4 * 8 + 5);
    EXPECT_EQ(View().GetRowCount(), stations);
    EXPECT_TRUE(View().IsTotalStationEnabled());
    const int stationPoints[] = {1, -1, 2, 3, 4, 0, 0, 0, 0};
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(View().m_nPointColumns[k], stationPoints[k]) << k;
    EXPECT_EQ(View().m_arrColumns[6].m_strHeading, CString("左土路肩"));
    EXPECT_EQ(View().m_arrColumns[6].m_nSpan, 4);
    EXPECT_EQ(View().m_arrColumns[34].m_strHeading, CString("右土路肩"));
    EXPECT_EQ(Cell(1, 6), CString("-17.250000"));
    EXPECT_EQ(Cell(1, 34), CString("17.250000"));
}

TEST_F(SideStakeTableTest, WhatAStationLacksStaysEmpty)
{
    // The second station without plate levels; the design line off the centre line.
    SetStations(CZh::DonePlan | CZh::DoneElevation | CZh::DoneWidths);
    View().m_nSuperAxis = 1;
    ASSERT_TRUE(View().ShowSideStakeTable(1));
    ASSERT_EQ(View().GetRowCount(), 6);
    EXPECT_EQ(Cells(1, 1, 9), (Texts{"1", "K0+000.000", "中桩", "0", "0.000", "1.500", "100.500",
                                   Cell(1, 8), "QD"}));
    EXPECT_EQ(Cells(2, 3, 7), (Texts{"左中分带", "-3.000", "0.000", "-1.500", "100.440"}));
    EXPECT_EQ(Cells(3, 3, 7), (Texts{"右中分带", "3.000", "0.000", "4.500", "100.410"}));
    EXPECT_EQ(Cells(4, 1, 7), (Texts{"2", "K0+020.000", "中桩", "0", "20.000", "1.500", ""}));
    EXPECT_EQ(Cell(5, 7), CString(""));
    View().m_nSuperAxis = 0;
    ASSERT_TRUE(View().ShowSideStakeTable(0));
    EXPECT_EQ(Cells(2, 1, 13), (Texts{"K0+020.000", "20.000", "1.500", "100.000", Cell(2, 5), "-3.000",
                                    "20.000", "-1.500", "", "3.000", "20.000", "4.500", ""}));

    // Without widths: the centre row alone, the groups empty.
    SetStations(CZh::DonePlan);
    ASSERT_TRUE(View().ShowSideStakeTable(1));
    EXPECT_EQ(View().GetRowCount(), 4);
    EXPECT_EQ(Cells(4, 1, 7), (Texts{"2", "K0+020.000", "中桩", "0", "20.000", "1.500", ""}));
    ASSERT_TRUE(View().ShowSideStakeTable(0));
    EXPECT_EQ(FilledColumns(2), (std::vector<int>{1, 2, 3, 5}));
}

TEST_F(SideStakeTableTest, ListedStationsAndShownPlates)
{
    SetStations(CZh::DoneAll);
    // No plate shown: one row a station, five columns.
    View().m_BzhHdm.m_arrLeft[0].m_bShown = 0;
    View().m_BzhHdm.m_arrRight[0].m_bShown = 0;
    ASSERT_TRUE(View().ShowCalcTable("ZHBZHZB1", -1));
    EXPECT_EQ(View().GetRowCount(), 2);
    ASSERT_TRUE(View().ShowCalcTable("ZHBZHZB2", -1));
    EXPECT_EQ(View().GetColCount(), 5);

    // Width change, crossfall change and structure stations are never listed; off the plan
    // neither.
    View().m_nStationTableStations = 0xFFFF;
    View().m_arrZh[0].kind = 16 | 32 | 256 | 512;
    View().m_arrZh[1].doneFlags = 0;
    ASSERT_TRUE(View().ShowCalcTable("ZHBZHZB1", -1));
    EXPECT_EQ(View().GetColCount(), 9);
    EXPECT_EQ(View().GetRowCount(), 0);
    View().m_arrZh[0].kind = 16 | 2;
    ASSERT_TRUE(View().ShowCalcTable("ZHBZHZB1", -1));
    EXPECT_EQ(View().GetRowCount(), 1);

    View().m_arrZh.RemoveAll();
    EXPECT_FALSE(View().ShowSideStakeTable(1));
}

} // namespace
