// The riro surface and trough lines of a prepared section, built plate by plate, and the trough
// depth table they read: expected points are worked out by hand from the plates below.

#include "section_line_fixture.h"

#include <utility>
#include <vector>

namespace {

using RiroPoints = std::vector<std::pair<double, double>>;

constexpr double kH = 120.0;  // the stake's design elevation

// Each test starts from one prepared section at K1+000 with two plates on the left and none on the
// right, so one side shows the plates and the other the bare centre. Tests change the input
// through SetPlates and AddTroughRow before computing.
class StakeDesignData : public SectionLineTest {
protected:
    void SetUp() override
    {
        SectionLineTest::SetUp();
        m_model.m_arDDmSj.SetSize(1);
        // First and last both at 0 hold the whole-range call, ComputeStakeDesignData(-1), to the
        // single section set up here.
        m_model.m_nCalcFirst = m_model.m_nCalcLast = 0;
        m_model.m_bPrepared = 1;
        CZh& station = Section().m_Zh;
        station.station = Chainage("K1+000");
        station.elevation = kH;
        station.doneFlags = CZh::DoneAll;
        SetPlates({{"车道", 0.0, 3.75, -0.075}, {"硬路肩", 0.0, 0.75, -0.09}}, {});
    }

    CHdm::CDDmSj& Section() { return m_model.m_arDDmSj[0]; }

    struct Plate {
        const char* kind;
        double kerb;
        double width;
        double edge;  // outer edge against the design elevation
    };
    // Splits the description over two arrays matched by index: kind and kerb go to the line's
    // standard section, width and outer level to the evaluated station. Both are resized together,
    // so a later call replaces the plates of both sides and an empty list leaves a side with none.
    // The edge becomes an absolute level: 120 - 0.075 = 119.925.
    void SetPlates(const std::vector<Plate>& left, const std::vector<Plate>& right)
    {
        CZh& station = Section().m_Zh;
        for (int side = 0; side < 2; ++side) {
            const std::vector<Plate>& plates = side ? right : left;
            CArray<CPmZdView::CBzhHdm::CBk>& standard =
                side ? Line().m_BzhHdm.m_arrRight : Line().m_BzhHdm.m_arrLeft;
            CArray<CZh::CBk>& evaluated = side ? station.rightPlates : station.leftPlates;
            standard.SetSize(static_cast<int>(plates.size()));
            evaluated.SetSize(static_cast<int>(plates.size()));
            for (int p = 0; p < static_cast<int>(plates.size()); ++p) {
                standard[p].m_strKind = plates[p].kind;
                standard[p].m_dKerbHeight = plates[p].kerb;
                evaluated[p].width = plates[p].width;
                evaluated[p].level = kH + plates[p].edge;
            }
        }
    }

    // Fills left depths only, one per plate from the centre outwards. The checked flag is cleared
    // because the new row has not been through CheckTroughDepth yet.
    void AddTroughRow(const char* stake, std::vector<double> left)
    {
        CHdm::CLcShd row;
        row.m_strStation = stake;
        for (double depth : left)
            row.m_arDepthL.Add(depth);
        m_model.m_arLcShd.Add(row);
        m_model.m_bLcShdChecked = 0;
    }

    static void ExpectLine(const CArray<CDataUnit>& line, const RiroPoints& expected)
    {
        // A size mismatch leaves this helper before the loop can index past the shorter list; the
        // calling test itself goes on.
        ASSERT_EQ(line.GetSize(), static_cast<int>(expected.size()));
        for (int k = 0; k < line.GetSize(); ++k) {
            EXPECT_NEAR(line[k].x, expected[k].first, 1e-9) << k;
            EXPECT_NEAR(line[k].y, expected[k].second, 1e-9) << k;
        }
    }
};

TEST_F(StakeDesignData, PlatesGiveTheSurfaceAndTheTroughWithoutDepthsCopiesIt)
{
    ASSERT_EQ(m_model.ComputeStakeDesignData(-1), "");
    EXPECT_EQ(m_model.m_bStakeDataReady, 1);
    // x adds up the widths, 3.75 + 0.75 = 4.5, while y is the outer level given for the plate.
    const RiroPoints surface = {{0, kH}, {3.75, kH - 0.075}, {4.5, kH - 0.09}};
    ExpectLine(Section().m_arSurfaceL, surface);
    ExpectLine(Section().m_arRiroL, surface);
    // No plates on the right: the centre alone.
    ExpectLine(Section().m_arSurfaceR, {{0, kH}});
    ExpectLine(Section().m_arRiroR, {{0, kH}});
    EXPECT_DOUBLE_EQ(Section().m_dDesignElev, kH);
    EXPECT_EQ(Section().m_nJoinL, -1);
}

TEST_F(StakeDesignData, TroughDepthsStepDownWhereTheyChange)
{
    // The row lies 100 m before the section and still applies to it: a depth row holds until a
    // later one takes over.
    AddTroughRow("K0+900", {0.7, 0.3});
    ASSERT_EQ(m_model.ComputeStakeDesignData(0), "");
    EXPECT_EQ(m_model.m_bStakeDataReady, 0);  // one section only
    ExpectLine(Section().m_arSurfaceL, {{0, kH}, {3.75, kH - 0.075}, {4.5, kH - 0.09}});
    // At 3.75 the surface is 0.075 below the centre, so the trough has two points there: 0.075 +
    // 0.7 = 0.775 for the inner plate and 0.075 + 0.3 = 0.375 for the outer one.
    ExpectLine(Section().m_arRiroL, {{0, kH - 0.7}, {3.75, kH - 0.775}, {3.75, kH - 0.375}, {4.5, kH - 0.39}});
    ExpectLine(Section().m_arRiroR, {{0, kH}});

    // Equal depths leave no step.
    m_model.m_arLcShd[0].m_arDepthL[0] = 0.3;
    // The depth was changed in place without clearing the checked flag, so the new line shows that
    // depths are read from the row at each computation.
    ASSERT_EQ(m_model.ComputeStakeDesignData(0), "");
    ExpectLine(Section().m_arRiroL, {{0, kH - 0.3}, {3.75, kH - 0.375}, {4.5, kH - 0.39}});
}

TEST_F(StakeDesignData, ARaisedSidewalkStepsUpAtItsKerb)
{
    SetPlates({{"车道", 0.0, 3.5, -0.07}, {"人行道", 0.2, 2.0, -0.07 + 0.2 + 0.04}}, {});
    AddTroughRow("K1+000", {0.5, 0.1});
    ASSERT_EQ(m_model.ComputeStakeDesignData(-1), "");
    // The kerb lifts the surface at 3.5 from -0.07 to -0.07 + 0.2 = 0.13, and the sidewalk climbs
    // another 0.04 to its outer edge.
    ExpectLine(Section().m_arSurfaceL, {{0, kH}, {3.5, kH - 0.07}, {3.5, kH + 0.13}, {5.5, kH + 0.17}});
    ExpectLine(Section().m_arRiroL,
               {{0, kH - 0.5}, {3.5, kH - 0.57}, {3.5, kH + 0.13 - 0.1}, {5.5, kH + 0.17 - 0.1}});

    // A kerb of a tenth of a millimetre is no step.
    SetPlates({{"车道", 0.0, 3.5, -0.07}, {"人行道", 0.0001, 2.0, -0.03}}, {});
    ASSERT_EQ(m_model.ComputeStakeDesignData(-1), "");
    ExpectLine(Section().m_arSurfaceL, {{0, kH}, {3.5, kH - 0.07}, {5.5, kH - 0.03}});
}

TEST_F(StakeDesignData, AnIncompleteEvaluationNamesWhatIsMissing)
{
    // Two stages count as done, so the message has to name the two that are not, width and cross
    // slope.
    Section().m_Zh.doneFlags = CZh::DonePlan | CZh::DoneElevation;
    EXPECT_EQ(m_model.ComputeStakeDesignData(-1),
              Line().FormatStation(Chainage("K1+000"), 1, -100) +
                  "桩号处发现错误：无法获得其路幅宽度数据，请先检查桩号及路宽变化数据。\r\n"
                  "无法获得其横坡数据，请先检查桩号及横坡变化数据。\r\n也许该桩超出计算范围。");
    EXPECT_EQ(m_model.m_bStakeDataReady, 0);
    EXPECT_TRUE(Section().m_arSurfaceL.IsEmpty());
}

TEST_F(StakeDesignData, TroughRowsMayShareAStakeAndMustNotFall)
{
    AddTroughRow("K1+000", {0.7});
    AddTroughRow("K1+000", {0.2});
    ASSERT_EQ(m_model.CheckTroughDepth(), "");
    EXPECT_EQ(m_model.m_bLcShdChecked, 1);
    EXPECT_EQ(m_model.m_arLcShd[0].m_bHasDepthL, 1);
    EXPECT_EQ(m_model.m_arLcShd[0].m_bHasDepthR, 0);
    // Of two rows at the same stake the later one wins, here the row with depth 0.2.
    EXPECT_EQ(m_model.FindTroughDepthRow(Chainage("K1+000")), &m_model.m_arLcShd[1]);
    EXPECT_EQ(m_model.FindTroughDepthRow(Chainage("K0+999.99")), nullptr);
    // The row found holds a depth for every plate.
    EXPECT_EQ(m_model.m_arLcShd[1].m_arDepthL.GetSize(), 2);
    EXPECT_EQ(m_model.m_arLcShd[1].m_arDepthR.GetSize(), 0);

    AddTroughRow("K0+500", {0.1});
    EXPECT_EQ(m_model.CheckTroughDepth(), "横断面路槽深度数据存在错误，第3行桩号K0+500不应比上一行小。");
    EXPECT_EQ(m_model.m_bLcShdChecked, 0);
    // The computation runs the table check itself and passes its message on unchanged.
    EXPECT_EQ(m_model.ComputeStakeDesignData(-1), "横断面路槽深度数据存在错误，第3行桩号K0+500不应比上一行小。");
    m_model.m_arLcShd[2].m_strStation = "*K0+500";
    EXPECT_EQ(m_model.CheckTroughDepth(), "横断面路槽深度数据存在错误，第3行桩号*K0+500不存在，请检查该桩号与断链数据。");
}

} // namespace
