// Measured data made up for layered rows, on the layering fixture's crowned road (the top layer at
// 109.340 on the centre line, falling 2 % outward). The bands are worked out by hand from the
// default tolerances: plan 50 mm → 0.9 × 50 / √2 = 31.8198 mm per axis and at most 45 mm apart,
// elevation −15/+10 mm → −13.5/+9 mm, over-fill 0.30-0.35 m, spot plan 5 mm → 3.18198 mm, spot
// elevation 5 mm → 4.5 mm (levelling 5 mm), spot width 10 mm. Values are written with six
// decimals, so every comparison allows 2e-6 m, and 1e-5 m where staff readings of six decimals
// are reduced back to elevations.

#include "layering_fixture.h"

#include "geometry/number_text.h"
#include "geometry/random_in_range.h"
#include "inspection/ui/jc_view.h"

#include <cmath>
#include <functional>

namespace {

constexpr double kWritten = 2e-6;
constexpr double kLevelled = 1e-5;
constexpr double kPlanHalf = 0.0318198;       // 0.9 × 50 / √2 mm, in metres
constexpr double kSpotPlanHalf = 0.00318198;  // 0.9 × 5 / √2 mm

// Benchmarks above and below the layer, close enough for the staff from one set-up.
const char* const kBenchmarkIn = "BM1;;;;;111.075";
const char* const kBenchmarkOut = "BM2;;;;;109.725";

class MeasuredData : public LayeringTest {
protected:
    void SetUp() override
    {
        LayeringTest::SetUp();
        Line().m_nCoordDecimals = Line().m_nElevationDecimals = Line().m_nDistanceDecimals = 6;
        Line().m_nHeightDiffDecimals = 6;
        Line().m_bStripStationZeros = 1;
        g_pDrawView2 = &m_sections;
        m_sections.NewDrawing(18);
        LayFourFills(m_records);
    }
    void TearDown() override
    {
        g_pDrawView2 = nullptr;
        LayeringTest::TearDown();
    }

    // A row of the key on the top layer over the whole layering, holding the layer's planned
    // points (a levelling row between the two benchmarks); its index.
    int PlannedRow(const CString& key, const char* start = "", const char* layer = "96区第4层")
    {
        CArray<CJcModel::CFcJc>& rows = *m_records.FindLayerRows(key);
        CJcModel::CFcJc row;
        row.m_layerName = layer;
        row.m_startStation = start;
        row.m_stationPoint = "A;60;-20";
        row.m_backsightPoint = "B;200;-20";
        rows.Add(row);
        const int index = rows.GetSize() - 1;
        CStringArray items;
        EXPECT_EQ(m_records.CJcModel::GenerateStationRows(key, index, items), "");
        if (key.Find("LJFC_SHZH") >= 0) {
            items[0] = kBenchmarkIn;
            items.Add(kBenchmarkOut);
        }
        rows[index].SetPointList(items);
        return index;
    }
    CArray<CJcPt> Points(const CString& key, int row)
    {
        CArray<CJcPt> points;
        EXPECT_EQ(m_records.ParseCheckData(key, row, nullptr, points), "");
        if (key.Find("LJFC_SHZH") >= 0) {
            std::vector<CJcModel::CLevellingClosure> closures;
            EXPECT_EQ(CJcModel::ReduceLevelling(points, closures), "");
        }
        return points;
    }
    CString PageText(const char* name) const
    {
        for (int i = 0; i < m_records.m_pageTexts.GetSize(); ++i)
            if (m_records.m_pageTexts.m_arrFirst[i] == name)
                return m_records.m_pageTexts.m_arrSecond[i];
        return "(none)";
    }
    static bool CheckPoint(const CJcPt& point) { return !point.IsKnownPoint() && !point.IsTurningPoint(); }

    CDrawView m_sections;
    CJcView m_records;
};

TEST_F(MeasuredData, EveryValueLiesInsideNinetyPerCentOfItsTolerance)
{
    m_records.m_slopeElevFromLevelling = 0;
    const char* const keys[] = {"LJFC_QZHY", "LJFC_PM", "LJFC_HP", "LJFC_KD", "LJFC_SHZH"};
    for (const char* key : keys)
        PlannedRow(key);
    const CArray<CJcPt> design = Points("LJFC_HP", 0);
    ASSERT_GT(design.GetSize(), 8);
    for (unsigned seed = 0; seed < 200; ++seed) {
        SeedRandom(seed);
        for (const char* key : keys)
            ASSERT_EQ(m_records.GenerateMeasuredData(key, 0), "") << key << " seed " << seed;
        for (const char* key : {"LJFC_QZHY", "LJFC_PM"}) {
            for (const CJcPt& p : Points(key, 0)) {
                EXPECT_LE(std::fabs(p.m_measX - p.x), kPlanHalf + kWritten) << key;
                EXPECT_LE(std::fabs(p.m_measY - p.y), kPlanHalf + kWritten) << key;
                EXPECT_LE(std::hypot(p.m_measX - p.x, p.m_measY - p.y), 0.045 + kWritten) << key;
            }
        }
        for (const CJcPt& p : Points("LJFC_QZHY", 0)) {
            EXPECT_GE(p.m_measZ - p.z, -0.0135 - kWritten);
            EXPECT_LE(p.m_measZ - p.z, 0.009 + kWritten);
        }
        EXPECT_TRUE(std::isnan(Points("LJFC_PM", 0)[0].m_measZ)) << "a plan position has no elevation";
        const CArray<CJcPt> slope = Points("LJFC_HP", 0);
        for (int i = 0; i < slope.GetSize(); ++i) {
            const CJcPt& p = slope[i];
            EXPECT_GE(p.m_measZ - p.z, -0.0135 - kWritten);
            EXPECT_LE(p.m_measZ - p.z, 0.009 + kWritten);
            // Neighbours of a section keep the design slope within 0.3 % / 1.2.
            if (i > 0 && std::fabs(slope[i - 1].m_station - p.m_station) < 1e-4) {
                const CJcPt& q = slope[i - 1];
                EXPECT_LE(std::fabs((p.m_measZ - p.z) - (q.m_measZ - q.z)),
                          std::fabs(p.m_offset - q.m_offset) * 0.3 / 120.0 + kWritten);
            }
        }
        for (const CJcPt& p : Points("LJFC_KD", 0)) {
            EXPECT_GE(p.m_measX - p.x, 0.30 - kWritten);
            EXPECT_LE(p.m_measX - p.x, 0.35 + kWritten);
            EXPECT_GE(p.m_measY - p.y, 0.30 - kWritten);
            EXPECT_LE(p.m_measY - p.y, 0.35 + kWritten);
        }
        const CArray<CJcPt> line = Points("LJFC_SHZH", 0);
        for (const CJcPt& p : line) {
            if (CheckPoint(p)) {
                EXPECT_GE(p.m_measZ - p.z, -0.0135 - kLevelled);
                EXPECT_LE(p.m_measZ - p.z, 0.009 + kLevelled);
            }
        }
    }
    // The sheets built from generated rows pass every check.
    using Builder = std::function<int()>;
    const std::pair<Builder, const char*> sheets[] = {
        {[&] { return m_records.MakeStakeoutRecordTable(false, 0); }, "[合格率]"},
        {[&] { return m_records.MakePlanPositionTable(false, 0); }, "[合格率]"},
        {[&] { return m_records.MakeElevationSlopeTable(false, 0); }, "[高程合格率]"},
        {[&] { return m_records.MakeElevationSlopeTable(false, 0); }, "[横坡合格率]"},
        {[&] { return m_records.MakeWidthTable(false, 0); }, "[合格率]"},
        {[&] { return m_records.MakeLevellingRecordTable(false, 0); }, "[合格率]"},
    };
    for (const auto& [build, rate] : sheets) {
        ASSERT_EQ(build(), 1) << m_records.m_strErrorText;
        EXPECT_EQ(PageText(rate), "100.0%") << rate << " " << m_records.m_strTitle;
    }
}

TEST_F(MeasuredData, ASpotCheckStaysNearTheContractorsValueOfTheSamePoint)
{
    m_records.m_slopeElevFromLevelling = 0;
    for (const char* key : {"LJFC_QZHY", "LJFC_HP", "LJFC_KD", "LJFC_SHZH"}) {
        PlannedRow(key);
        // Another start text that resolves to the same first section.
        PlannedRow(CString(key) + "_JL", "K0+090");
    }
    for (unsigned seed = 0; seed < 200; ++seed) {
        SeedRandom(seed);
        for (const char* key : {"LJFC_QZHY", "LJFC_HP", "LJFC_KD", "LJFC_SHZH"}) {
            ASSERT_EQ(m_records.GenerateMeasuredData(key, 0), "") << key;
            ASSERT_EQ(m_records.GenerateMeasuredData(CString(key) + "_JL", 0), "") << key;
            const CArray<CJcPt> own = Points(key, 0), spot = Points(CString(key) + "_JL", 0);
            ASSERT_EQ(own.GetSize(), spot.GetSize());
            for (int i = 0; i < own.GetSize(); ++i) {
                const CJcPt &p = own[i], &s = spot[i];
                if (CString(key) == "LJFC_QZHY") {
                    EXPECT_LE(std::fabs(s.m_measX - p.m_measX), kSpotPlanHalf + kWritten);
                    EXPECT_LE(std::fabs(s.m_measY - p.m_measY), kSpotPlanHalf + kWritten);
                    EXPECT_LE(std::fabs(s.m_measZ - p.m_measZ), 0.0045 + kWritten);
                } else if (CString(key) == "LJFC_KD") {
                    EXPECT_LE(std::fabs(s.m_measX - p.m_measX), 0.010 + kWritten);
                    EXPECT_LE(std::fabs(s.m_measY - p.m_measY), 0.010 + kWritten);
                } else if (CString(key) == "LJFC_HP") {
                    EXPECT_LE(std::fabs(s.m_measZ - p.m_measZ), 0.0045 + kWritten);
                } else if (CheckPoint(p)) {
                    EXPECT_LE(std::fabs(s.m_measZ - p.m_measZ), 0.005 + kLevelled);
                }
            }
        }
    }
    // Another layer never links, whatever its stations.
    const int other = PlannedRow("LJFC_KD_JL", "", "96区第3层");
    EXPECT_EQ(m_records.FindLinkedRow(m_records.LayerRows(CJcModel::LayerWidth, true)[other],
                                      m_records.LayerRows(CJcModel::LayerWidth, false)),
              -1);
    EXPECT_EQ(m_records.GenerateMeasuredData("LJFC_KD_JL", other),
              "设置中选择了抽检关联自检，但对应的自检表不存在。必须层名与起止桩号相同才能匹配。");
}

TEST_F(MeasuredData, AnExportsLinkIndexResolvesRowsAppendedSinceItsLastLookUp)
{
    CJcModel::CLinkedRowIndex links(m_records);
    const CJcModel::CFcJc spot = m_records.LayerRows(CJcModel::LayerWidth, true)[PlannedRow("LJFC_KD_JL")];
    CArray<CJcModel::CFcJc>& own = m_records.LayerRows(CJcModel::LayerWidth, false);
    EXPECT_EQ(links.Find(spot, own), -1);
    PlannedRow("LJFC_KD", "", "96区第3层");
    PlannedRow("LJFC_KD");
    PlannedRow("LJFC_KD", "K0+090");
    EXPECT_EQ(links.Find(spot, own), 1) << "the first row of the layer and range";
    own.RemoveAll();
    PlannedRow("LJFC_KD", "K0+090");
    EXPECT_EQ(links.Find(spot, own), 0) << "an array cut back is resolved again";
}

TEST_F(MeasuredData, CrossSlopeElevationsCopiedFromTheLevellingLine)
{
    PlannedRow("LJFC_HP");
    EXPECT_EQ(m_records.GenerateMeasuredData("LJFC_HP", 0),
              "设置中选择了纵断高程与横坡表从水准记录导入高程，但对应的水准记录表不存在。必须层名与起止桩号相同才能匹配。");
    PlannedRow("LJFC_SHZH");
    EXPECT_EQ(m_records.GenerateMeasuredData("LJFC_HP", 0),
              "设置中选择了纵断高程与横坡表从水准记录导入高程，但对应的水准记录表存在错误:"
              "检测数据中第1行为起点，必须有后视读数。")
        << "a levelling line without readings cannot be reduced";

    SeedRandom(7);
    ASSERT_EQ(m_records.GenerateMeasuredData("LJFC_SHZH", 0), "");
    ASSERT_EQ(m_records.GenerateMeasuredData("LJFC_HP", 0), "");
    const CString first = m_records.LayerRows(CJcModel::LayerCrossSlope, false)[0].m_data;
    ASSERT_EQ(m_records.GenerateMeasuredData("LJFC_HP", 0), "");
    EXPECT_EQ(m_records.LayerRows(CJcModel::LayerCrossSlope, false)[0].m_data, first) << "nothing drawn";
    const CArray<CJcPt> level = Points("LJFC_SHZH", 0);
    int matched = 0;
    for (const CJcPt& p : Points("LJFC_HP", 0))
        for (const CJcPt& q : level)
            if (CheckPoint(q) && p.IsSamePoint(q)) {
                EXPECT_NEAR(p.m_measZ, q.m_measZ, kWritten) << "the reduced elevation, written";
                ++matched;
            }
    EXPECT_EQ(matched, Points("LJFC_HP", 0).GetSize());
}

TEST_F(MeasuredData, PointsWithoutALinkedValueAreListedAndTheRowKept)
{
    // The contractor's row holds the points without measured values, so none links.
    const struct {
        int points;
        const char* list;
    } cases[] = {
        {12, "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n......\n"},
        {11, "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n......\n"},
        {10, "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n"},
    };
    for (const auto& c : cases) {
        CString data;
        for (int k = 0; k < c.points; ++k)
            data += (k ? "|K0+100;" : "K0+100;") + FormatInt(k - 5);
        for (bool spot : {false, true}) {
            CArray<CJcModel::CFcJc>& rows = m_records.LayerRows(CJcModel::LayerPlan, spot);
            rows.RemoveAll();
            CJcModel::CFcJc row;
            row.m_layerName = "96区第4层";
            row.m_data = data;
            rows.Add(row);
        }
        EXPECT_EQ(m_records.GenerateMeasuredData("LJFC_PM_JL", 0),
                  "在设置中选择了抽检数据关联自检，但关联的自检表或其数据可能有有误。\n共有" + FormatInt(c.points) +
                      "条数据没有从自检表中查询到，序号如下：\n" + c.list);
        EXPECT_EQ(m_records.LayerRows(CJcModel::LayerPlan, true)[0].m_data, data);
    }
}

TEST_F(MeasuredData, RefusalsLeaveTheRowAsItWas)
{
    PlannedRow("LJFC_PM");
    PlannedRow("LJFC_PM_JL");
    // In order: the contractor's row is left unreadable for the spot check's case.
    const struct {
        const char* key;
        int row;
        const char* data;
        const char* layer;
        const char* message;
    } cases[] = {
        {"LJFC_PM", 1, nullptr, nullptr, "请先选择要计算的一行数据。"},
        {"LJFC_PM", 0, "K0+100;中桩", "97区第1层", "分层不存在"},
        {"LJFC_PM", 0, "K0+105;中桩", "96区第4层", "检测数据中第1行(桩号K0+105)不存在"},
        {"LJFC_PM_JL", 0, nullptr, nullptr,
         "设置中选择了抽检关联自检，但对应的自检表存在错误:检测数据中第1行(桩号K0+105)不存在"},
    };
    for (const auto& c : cases) {
        CJcModel::CFcJc& row = m_records.FindLayerRows(c.key)->ElementAt(0);
        if (c.data) {
            row.m_data = c.data;
            row.m_layerName = c.layer;
        }
        const CString before = row.m_data;
        EXPECT_EQ(m_records.GenerateMeasuredData(c.key, c.row), c.message);
        EXPECT_EQ(row.m_data, before);
    }
}

} // namespace
