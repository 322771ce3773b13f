// The check points typed for layered rows, on the layering fixture's four sections (the top
// layer at 109.340 on the centre line, falling 2 % outward; the line running north along x).

#include "layering_fixture.h"

#include <cmath>

namespace {

class CheckData : public LayeringTest {
protected:
    void SetUp() override
    {
        LayeringTest::SetUp();
        LayFourFills(m_jc);
    }
    CString Parse(const char* key, const CString& data, CArray<CJcPt>& points, const char* layer = "96区第4层")
    {
        CArray<CJcModel::CFcJc>& rows = *m_jc.FindLayerRows(key);
        rows.RemoveAll();
        CJcModel::CFcJc row;
        row.m_layerName = layer;
        row.m_data = data;
        rows.Add(row);
        return m_jc.ParseCheckData(key, 0, nullptr, points);
    }
};

TEST_F(CheckData, PointsOnTheLayerWithWhatWasMeasured)
{
    CArray<CJcPt> points;
    ASSERT_EQ(Parse("LJFC_HP", "K0+100;中桩|K0+120;5;|K0+140;-5;0", points), "");
    ASSERT_EQ(points.GetSize(), 3);
    EXPECT_NEAR(points[0].z, 109.34, 1e-9);
    EXPECT_TRUE(std::isnan(points[0].m_measZ));
    EXPECT_TRUE(std::isnan(points[1].m_measZ)) << "an empty cell measures nothing";
    EXPECT_EQ(points[2].m_measZ, 0.0) << "a typed 0 is a measurement";
    EXPECT_NEAR(points[1].z, 109.34 - 0.1, 1e-9);
    EXPECT_NEAR(points[1].x, 120.0, 1e-9);
    EXPECT_NEAR(points[1].y, 5.0, 1e-9) << "5 m right of the line running north";
    EXPECT_EQ(points[2].m_stationText, "K0+140");
    EXPECT_EQ(points[2].m_positionText, "-5");

    ASSERT_EQ(Parse("LJFC_QZHY_JL", "K0+100;中桩;120.5|K0+100;中桩;120.5;3.25;109.3;P2", points), "");
    EXPECT_TRUE(std::isnan(points[0].m_measX) && std::isnan(points[0].m_measY)) << "X alone sets neither";
    EXPECT_EQ(points[1].m_measX, 120.5);
    EXPECT_EQ(points[1].m_measY, 3.25);
    EXPECT_EQ(points[1].m_measZ, 109.3);
    EXPECT_EQ(points[1].m_foresightText, "P2");
    ASSERT_EQ(Parse("LJFC_PM", "K0+100;中桩;1;2;P1", points), "");
    EXPECT_EQ(points[0].m_intermediateText, "P1");
    EXPECT_TRUE(std::isnan(points[0].m_measZ));

    // Widths: the design width of each side's layer line and the widths typed.
    ASSERT_EQ(Parse("LJFC_KD", "K0+100;10.2", points), "");
    EXPECT_DOUBLE_EQ(points[0].x, m_jc.m_sections[0].Layer(true, m_jc.LayerIndexFromName("96区第4层"))->m_width);
    EXPECT_EQ(points[0].m_measX, 10.2);
    EXPECT_TRUE(std::isnan(points[0].m_measY));
}

TEST_F(CheckData, TheFirstFaultEndsTheList)
{
    const struct {
        const char* key;
        const char* data;
        const char* layer;
        const char* message;
    } cases[] = {
        {"LJFC_HP", "", "96区第4层", "无检测数据"},
        {"LJFC_HP", "K0+100;中桩", "97区第1层", "分层不存在"},
        {"LJFC_HP", "K0+100;中桩|;中桩", "96区第4层", "检测数据中第2行数据中桩号必须输入"},
        {"LJFC_HP", "K0+100;中桩|K0+105;中桩", "96区第4层", "检测数据中第2行(桩号K0+105)不存在"},
        {"LJFC_PM", "K0+100;中桩|K0+1x0;中桩", "96区第4层", "检测数据中第2行(桩号K0+1x0)不存在"},
        {"LJFC_PM", "K0+100;40", "96区第4层", "检测数据中第1行(桩号K0+100)的横向位置不位于分层线上。"},
        {"LJFC_SHZH", "K0+100;中桩;;1.2;;", "96区第4层",
         "第一行必须为已知点，请按右键插入一行，输入或选择已知点，并输入其高程"},
    };
    for (const auto& c : cases) {
        CArray<CJcPt> points;
        EXPECT_EQ(Parse(c.key, c.data, points, c.layer), c.message) << c.data;
    }
    CArray<CJcPt> points;
    const CString empty;
    EXPECT_EQ(m_jc.ParseCheckData("LJFC_HP", 0, &empty, points), "检测数据中未输入有效数据");
    EXPECT_EQ(m_jc.ParseCheckData("LJFC_HP", 1, nullptr, points), "请先选择要计算的一行数据。");
}

TEST_F(CheckData, StationRowsOfARowsLayerAndStretch)
{
    CArray<CJcPt> points;
    Parse("LJFC_SHZH", "", points);
    CStringArray rows;
    ASSERT_EQ(m_jc.GenerateStationRows("LJFC_SHZH", 0, rows), "");
    ASSERT_GT(rows.GetSize(), 1);
    EXPECT_EQ(rows[0], "选择已知点;") << "the starting benchmark's place first";
    CStringArray planned;
    Parse("LJFC_HP", "", points);
    ASSERT_EQ(m_jc.GenerateStationRows("LJFC_HP", 0, planned), "");
    EXPECT_EQ(planned.GetSize(), rows.GetSize() - 1) << "the same planned points, without the benchmark";

    EXPECT_EQ(m_jc.GenerateStationRows("LJFC_HP", -1, rows), "请先选择需计算的一行数据。");
    Parse("LJFC_KD", "", points, "97区第1层");
    EXPECT_EQ(m_jc.GenerateStationRows("LJFC_KD", 0, rows), "层名不存在。");
    m_jc.FindLayerRows("LJFC_KD")->ElementAt(0).m_layerName = "96区第4层";
    m_jc.FindLayerRows("LJFC_KD")->ElementAt(0).m_startStation = "K1+000";
    EXPECT_EQ(m_jc.GenerateStationRows("LJFC_KD", 0, rows), "起止桩号有误，该范围内无断面。");
}

} // namespace
