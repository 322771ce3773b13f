// Stores of the tunnel tables on grids filled through the grid's API: the conversions of numbers
// and flags (whatever the process locale), columns whose grid order differs from the record's,
// the lining stage a key names, and the fields the tunnel model computes surviving a store.

#include "data_view_fixture.h"

#include "test_support.h"

#include "geometry/number_text.h"

#include <functional>

namespace {

class TunnelStores : public DataViewFixture {
protected:
    // One data row: the given cell, and a name in column 1 so that the row is not blank.
    void OneCell(const char* key, int columns, int column, const char* text)
    {
        std::vector<const char*> row(columns, "");
        row[0] = "P";
        row[column - 1] = text;
        LayOutColumns(key, columns, {row});
    }
};

TEST_F(TunnelStores, CellsBecomeNumbersFlagsOrTextsByTheirColumn)
{
    CommaLocaleScope comma;   // a process locale with a decimal comma reads numbers the same
    CSuiDao& t = m_tunnel;
    struct Case {
        const char* key;
        int columns;
        int column;
        const char* text;
        std::function<double()> field;
        double expected;
    };
    const auto features = [&] { return double(t.m_arDDmPy[0].m_bFeaturePoints); };
    const auto queryLift = [&] { return double(t.m_arDzhSdJgwFy[0].m_bWithLift); };
    const auto structureLift = [&] { return double(t.m_arLxDdChx[3][0].m_bStructureWithLift); };
    const auto stakeoutLift = [&] { return double(t.m_arLxSdJgwFy[0].m_bWithLift); };
    const auto offset = [&] { return t.m_arDClDm[0].m_dTunnelOffset; };
    const auto spacing = [&] { return t.m_arLxDmPy[1][0].m_dHoleSpacing; };
    const auto radial = [&] { return t.m_arDDmPy[0].m_dRadialOffset; };
    const Case cases[] = {
        // No flag: only an exact "否" clears it.
        {"SD_DDMPYZB", 4, 4, "", features, 1},
        {"SD_DDMPYZB", 4, 4, "是", features, 1},
        {"SD_DDMPYZB", 4, 4, "x", features, 1},
        {"SD_DDMPYZB", 4, 4, "否", features, 0},
        // Yes flags: only an exact "是" sets them.
        {"SD_ZHXZBCHX", 5, 5, "是", queryLift, 1},
        {"SD_ZHXZBCHX", 5, 5, "是 ", queryLift, 0},
        {"SD_ZHXZBCHX", 5, 5, "", queryLift, 0},
        {"SD_LXDDCHX3", 11, 9, "是", structureLift, 1},
        {"SD_LXDDCHX3", 11, 9, "否", structureLift, 0},
        {"SD_LXJGWFY", 10, 8, "是", stakeoutLift, 1},
        {"SD_LXJGWFY", 10, 8, "是 ", stakeoutLift, 0},
        // Numbers: read whole, else 0, never the digits before a slip.
        {"SD_DCLDM", 10, 6, "-1.25", offset, -1.25},
        {"SD_DCLDM", 10, 6, "3m", offset, 0},
        {"SD_DCLDM", 10, 6, "米3", offset, 0},
        {"SD_DCLDM", 10, 6, "", offset, 0},
        {"SD_LXDMPYZB1", 4, 2, "0.8", spacing, 0.8},
        {"SD_DDMPYZB", 4, 3, "-2e-1mm", radial, 0},
    };
    for (const Case& c : cases) {
        OneCell(c.key, c.columns, c.column, c.text);
        ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1) << c.key << " " << c.text;
        EXPECT_EQ(c.field(), c.expected) << c.key << " \"" << c.text << "\"";
    }

    // Texts stay as typed: the circle fit's lift, a station with its star.
    for (const char* text : {"是", ""}) {
        OneCell("SD_FIT", 6, 3, text);
        ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
        EXPECT_EQ(t.m_arFit[0].m_strWithLift, text);
    }
    OneCell("SD_ALERT", 5, 2, "*1200");
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    EXPECT_EQ(t.m_arAlert[0].m_strStation, "*1200");
}

TEST_F(TunnelStores, ColumnsReachTheirFieldsWhateverTheRecordsOrder)
{
    LayOutColumns("SD_DCLDM", 10, {{"1200", "x", "y", "h", "az", "0.5", "隧道", "断面A", "二衬", "P1;1;2;3"}});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    const CSuiDao::CSdDClDm& section = m_tunnel.m_arDClDm[0];
    EXPECT_EQ(section.m_strStation, "1200");
    EXPECT_EQ(section.m_strCentreX, "x");
    EXPECT_EQ(section.m_strCentreY, "y");
    EXPECT_EQ(section.m_strCentreH, "h");
    EXPECT_EQ(section.m_strAzimuth, "az");
    EXPECT_EQ(section.m_dTunnelOffset, 0.5);
    EXPECT_EQ(section.m_strTunnelName, "隧道");
    EXPECT_EQ(section.m_strDesignSection, "断面A");
    EXPECT_EQ(section.m_strStage, "二衬");
    EXPECT_EQ(section.m_strMeasuredPoints, "P1;1;2;3");

    LayOutColumns("SD_SHJDMSET", 5, {{"100", "200", "A", "B", "隧道"}});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    const CSuiDao::CSdShjDmSet& layout = m_tunnel.m_arShjDmSet[0];
    EXPECT_EQ(layout.m_strStartStation, "100");
    EXPECT_EQ(layout.m_strEndStation, "200");
    EXPECT_EQ(layout.m_strStartSection, "A");
    EXPECT_EQ(layout.m_strEndSection, "B");
    EXPECT_EQ(layout.m_strTunnelName, "隧道");
    EXPECT_EQ(layout.m_dStartStation, -1e10);
    EXPECT_EQ(layout.m_nEndSection, -1);

    LayOutColumns("SD_FSDSH", 10, {{"洞", "断面", "初支", "0.3", "1500", "90", "5", "101", "2", "c"}});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    const CSuiDao::CSDFsDsh& chamber = m_tunnel.m_arFsDsh[0];
    EXPECT_EQ(chamber.m_strStage, "初支");
    EXPECT_EQ(chamber.m_strThickness, "0.3");
    EXPECT_EQ(chamber.m_strStation, "1500");
    EXPECT_EQ(chamber.m_strMeasured, "c");

    LayOutColumns("SD_FIT", 6, {{"0.1", "0.2", "是", "5.5", "c", "备注"}});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    EXPECT_EQ(m_tunnel.m_arFit[0].m_strRemark, "备注");
    EXPECT_EQ(m_tunnel.m_arFit[0].m_strCentreOffset, "0.1");
    EXPECT_EQ(m_tunnel.m_arFit[0].m_strMeasured, "c");

    // The section library: one text per lining stage. Showing the page drew its first section;
    // the store leaves the library to be checked again, which builds the outlines and extents
    // from the new texts.
    LayOutColumns("SD_SHJDMK", 6, {{"A", "s0", "s1", "s2", "s3", "s4"}});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    const CSuiDao::CSdShjDmK& library = m_tunnel.m_arShjDmK[0];
    EXPECT_EQ(library.m_strName, "A");
    for (int stage = 0; stage < CSuiDao::StageCount; ++stage)
        EXPECT_EQ(library.m_strStage[stage], "s" + FormatInt(stage));
    EXPECT_EQ(m_tunnel.m_bLibraryChecked, 0);
}

TEST_F(TunnelStores, AStageKeyStoresIntoItsOwnStageOnly)
{
    const auto stored = [&](int stage) { return m_tunnel.m_arLxClPt[stage].GetSize(); };
    LayOutColumns("SD_LXCLDM2", 6, {{"P1", "1", "2", "3", "1200", "9999"}});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    for (int stage = 0; stage < CSuiDao::StageCount; ++stage)
        EXPECT_EQ(stored(stage), stage == 2 ? 1 : 0) << stage;
    EXPECT_EQ(m_tunnel.m_arLxClPt[2][0].m_strCode, "1200");
    EXPECT_EQ(m_tunnel.m_arLxClPt[2][0].m_dStation, -1e10);   // the computed column is not read

    LayOutColumns("SD_LXCLDM", 6, {{"Q"}});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    EXPECT_EQ(m_tunnel.m_arLxClPt[0][0].m_strName, "Q");

    LayOutColumns("SD_LXCLDM12", 6, {{"R"}, {"S"}});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    EXPECT_EQ(stored(2), 2);
    EXPECT_EQ(m_tunnel.m_arLxClPt[2][1].m_strName, "S");

    // A stage the model does not have: nothing stored, and no computation runs on it.
    m_tunnel.m_bStageResult[2][0] = 1;
    LayOutColumns("SD_LXCLDM7", 6, {{"T"}});
    EXPECT_EQ(m_view.StoreGridToDoc(TRUE), 0);
    EXPECT_EQ(m_view.StoreTunnelMeasuredPoints(7), 0);
    EXPECT_EQ(m_view.StoreTunnelPointQuery(-1), 0);
    EXPECT_EQ(m_view.StoreTunnelBlastHoles(5), 0);
    for (int stage = 0; stage < CSuiDao::StageCount; ++stage)
        EXPECT_EQ(stored(stage), stage == 2 ? 2 : stage == 0 ? 1 : 0) << stage;
    EXPECT_EQ(m_tunnel.m_bStageResult[2][0], 1);
}

TEST_F(TunnelStores, CuttingRowsKeepsWhatTheModelComputedForTheRest)
{
    LayOutColumns("SD_LXDDCHX4", 11, {{"A"}, {"B"}, {"C"}, {"D"}, {"E"}});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    CArray<CSuiDao::CSdDdChx>& points = m_tunnel.m_arLxDdChx[4];
    for (int r = 0; r < 5; ++r)
        points[r].m_dStation = 100.0 + r;
    m_view.m_List.SetRowCount(3);   // the store step adds the blank row again
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    ASSERT_EQ(points.GetSize(), 3);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(points[r].m_dStation, 100.0 + r) << r;

    LayOutColumns("SD_UPDOWN", 2, {{"1200", "0.5"}});
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    m_tunnel.m_arUpDown[0].m_dValue = 0.5;
    ASSERT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    EXPECT_EQ(m_tunnel.m_arUpDown[0].m_dValue, 0.5);
    EXPECT_EQ(m_tunnel.m_arZhx.GetSize(), 0);   // the offset table is another list

    // Only the blank row: the table empties.
    LayOutColumns("SD_LXDDCHX4", 11, {});
    EXPECT_EQ(m_view.StoreGridToDoc(TRUE), 1);
    EXPECT_EQ(points.GetSize(), 0);
}

} // namespace
