// The levelling records of a fill layer and of a structure, on the layering fixture's crowned road:
// the top layer lies at 109.340 on the centre line, falling 2 % outward. Elevations by hand from
// the readings booked.

#include "layering_fixture.h"

#include "alignment/control_point_row.h"
#include "geometry/number_text.h"
#include "geometry/random_in_range.h"
#include "inspection/ui/jc_view.h"
#include "platform/c_locale.h"

#include <cmath>

namespace {

using Pairs = std::vector<std::pair<CString, CString>>;
using Cells = std::vector<CString>;

// BM1 at 111.075, a turning point, the centre of K0+100 and BM2 typed 4 mm below its reduced
// 109.729: two set-ups, 8.5 mm allowed.
const char* const kLayerLine = "BM1;;1.234;;;111.075|;;0.876;;2.345;|K0+100;中桩;;1.500;;|BM2;;;;1.111;109.725";

class LevellingSheets : public LayeringTest {
protected:
    void SetUp() override
    {
        LayeringTest::SetUp();
        Line().m_bStripStationZeros = 1;
        Line().m_bControlPointsDone = 1;
        CPmZdView::CKzd benchmark;
        benchmark.m_strName = "BM1";
        benchmark.m_strX = "90";
        benchmark.m_strY = "20";
        benchmark.m_dX = 90.0;
        benchmark.m_dY = 20.0;
        Line().m_arrKzd.Add(benchmark);
        g_pDrawView2 = &m_sections;
        m_sections.NewDrawing(18);
        LayFourFills(m_records);
    }
    void TearDown() override
    {
        g_pDrawView2 = nullptr;
        LayeringTest::TearDown();
    }

    CJcModel::CFcJc& Layered(const CString& data, const char* layer = "96区第4层")
    {
        CArray<CJcModel::CFcJc>& rows = m_records.LayerRows(CJcModel::LayerLevelling, false);
        rows.RemoveAll();
        CJcModel::CFcJc row;
        row.m_layerName = layer;
        row.m_data = data;
        row.m_date = "2024.03.05";
        rows.Add(row);
        return rows[0];
    }
    CJcModel::CJgwJc& Structure(const CString& data, const char* tolerance = "")
    {
        CArray<CJcModel::CJgwJc>& rows = m_records.StructureRows(CJcModel::StructureLevelling, false);
        rows.RemoveAll();
        CJcModel::CJgwJc row;
        row.m_workElement = "桥1#台";
        row.m_tolerance = tolerance;
        row.m_data = data;
        row.m_date = "2024.03.06";
        rows.Add(row);
        return rows[0];
    }
    int LayerSheet(const CString& data)
    {
        Layered(data);
        return m_records.MakeLevellingRecordTable(false, 0);
    }
    int StructureSheet(const CString& data, const char* tolerance = "")
    {
        Structure(data, tolerance);
        return m_records.MakeStructureLevellingTable(false, 0);
    }
    Cells RowCells(int row) const
    {
        Cells cells;
        for (int c = 1; c <= m_records.GetColCount(); ++c)
            cells.push_back(m_records.GetCellText(row, c));
        return cells;
    }
    Cells Headings() const
    {
        Cells headings;
        for (int c = 1; c <= m_records.GetColCount(); ++c)
            headings.push_back(m_records.m_arrColumns[c].m_strHeading + "/" + m_records.m_arrColumns[c].m_strLine2);
        return headings;
    }
    Pairs PageTexts() const
    {
        Pairs pairs;
        for (int i = 0; i < m_records.m_pageTexts.GetSize(); ++i)
            pairs.emplace_back(m_records.m_pageTexts.m_arrFirst[i], m_records.m_pageTexts.m_arrSecond[i]);
        return pairs;
    }
    CString Value(const char* key) const
    {
        for (const auto& [name, value] : PageTexts())
            if (name == key)
                return value;
        return "(none)";
    }
    // The heights of the layer's line on the centre of every section drawn, top down.
    std::vector<double> LayerLineTops() const
    {
        std::vector<double> tops;
        for (const CDrawView::CPolyLine& polyline : m_sections.m_arrPolyLines)
            if (m_sections.m_arrLayers[polyline.m_nLayer].m_strName == "横断面左分层线")
                tops.push_back(polyline.m_arrX[0]);
        return tops;
    }

    CDrawView m_sections;
    CJcView m_records;
};

TEST_F(LevellingSheets, ALayersLineReducedClosedAndCounted)
{
    ASSERT_EQ(LayerSheet(kLayerLine), 1) << m_records.m_strErrorText;
    EXPECT_EQ(m_records.m_strTitle, "水准仪高程测量记录表");
    ASSERT_EQ(m_records.GetRowCount(), 4);
    EXPECT_EQ(RowCells(1), (Cells{"BM1", "1.234", "", "", "112.309", "", "111.075", "", "", ""}));
    EXPECT_EQ(RowCells(2), (Cells{"ZD1", "0.876", "", "2.345", "110.840", "", "", "", "", ""}));
    EXPECT_EQ(RowCells(3), (Cells{"K0+100中", "", "1.500", "", "", "109.340", "109.340", "+0", "+10", ""}));
    EXPECT_EQ(RowCells(4), (Cells{"BM2", "", "", "1.111", "", "109.729", "109.725", "+4", "8.5", "闭合差"}));
    EXPECT_EQ(m_records.m_strNotes[0], "备注");
    EXPECT_EQ(m_records.m_strNotes[1], "测站数n=2  fh=+4mm  fh容=±6√n=8.5mm  |fh|<|fh容|  符合规范要求");
    EXPECT_EQ(m_records.m_strNotes[2], "检测点数:1  合格点数:1  合格率:100.0%");
    EXPECT_EQ(PageTexts(), (Pairs{{"[桩号范围]", "K0+100-K0+160"},
                                  {"[层名]", "96区第4层"},
                                  {"[工程部位]", "K0+100-K0+160 96区第4层"},
                                  {"[日期]", "2024.03.05"},
                                  {"[已知点1名称]", "BM1"},
                                  {"[已知点1高程]", "111.075"},
                                  {"[已知点2名称]", "BM2"},
                                  {"[已知点2高程]", "109.725"},
                                  {"[测站数]", "2"},
                                  {"[限差]", "6"},
                                  {"[允许闭合差]", "±8.5"},
                                  {"[闭合差]", "+4"},
                                  {"[检测数]", "1"},
                                  {"[合格数]", "1"},
                                  {"[合格率]", "100.0%"}}));
    // BM1 is a control point with coordinates and is drawn with its elevation; BM2 is not one.
    int labelled = 0, unknown = 0;
    for (const CDrawView::CKzd& point : m_view.m_arrControlPoints) {
        labelled += point.m_strName == "BM1" && point.m_strLabel == "111.075";
        unknown += point.m_strName == "BM2";
    }
    EXPECT_EQ(labelled, 1);
    EXPECT_EQ(unknown, 0);
    // The check point's section, the first drawn, lies one spacing below 0.
    const std::vector<double> tops = LayerLineTops();
    ASSERT_FALSE(tops.empty());
    EXPECT_NEAR(tops[0], -50.66, 1e-9);

    // The turning point's elevation where asked; the same closure shown with its sign when short.
    m_records.m_showTurningPointElevation = 1;
    ASSERT_EQ(LayerSheet("BM1;;1.234;;;111.075|;;0.876;;2.345;|K0+100;中桩;;1.500;;|BM2;;;;1.111;109.733"), 1);
    EXPECT_EQ(m_records.GetCellText(2, 6), "109.964");
    EXPECT_EQ(m_records.GetCellText(4, 8), "-4");
}

TEST_F(LevellingSheets, ColumnsFollowTheTwoSettings)
{
    const struct {
        int oneColumn, intermediate, count;
        Cells leading;   // up to the line-of-sight height
    } cases[] = {
        {1, 1, 10, {"桩号及位置/", "水准尺读数(m)/后视", "/中视", "/前视", "视线高/(m)"}},
        {0, 0, 10, {"桩号/", "横向位置/", "水准尺读数(m)/后视", "/前视", "视线高/(m)"}},
        {1, 0, 9, {"桩号及位置/", "水准尺读数(m)/后视", "/前视", "视线高/(m)"}},
        {0, 1, 11, {"桩号/", "横向位置/", "水准尺读数(m)/后视", "/中视", "/前视", "视线高/(m)"}},
    };
    for (const auto& c : cases) {
        m_records.m_showStationOffsetOneColumn = c.oneColumn;
        m_records.m_showIntermediateSight = c.intermediate;
        ASSERT_EQ(LayerSheet(""), 1);
        const Cells headings = Headings();
        ASSERT_EQ(static_cast<int>(headings.size()), c.count);
        EXPECT_EQ(Cells(headings.begin(), headings.begin() + c.leading.size()), c.leading);
        EXPECT_EQ(Cells(headings.end() - 5, headings.end()),
                  (Cells{"实测高程/(m)", "设计高程/(m)", "偏差值/(mm)", "允许偏差/(mm)", "备注/"}));
        EXPECT_EQ(m_records.m_arrColumns[c.oneColumn ? 2 : 3].m_nSpan, c.intermediate ? 3 : 2);
    }
}

TEST_F(LevellingSheets, CheckPointsAgainstTheirBounds)
{
    // A set-up on BM1 at 112.309; the centre of K0+100 lies at 109.340, 5.25 m right at 109.235.
    const CString line = "BM1;;1.234;;;111.075|K0+100;中桩;;2.959;;|K0+100;中桩;;2.9589;;|K0+100;中桩;;2.984;;|"
                         "K0+100;中桩;;2.969;;|K0+100;5.25;;3.074;;";
    ASSERT_EQ(LayerSheet(line), 1) << m_records.m_strErrorText;
    ASSERT_EQ(m_records.GetRowCount(), 6);
    const struct {
        int row;
        const char* station;
        const char* deviation;
        const char* allowed;
    } rows[] = {
        {2, "K0+100中", "+10", "+10"},
        {3, "K0+100中", "+10.1", "+10"},
        {4, "K0+100中", "-15", "-15"},
        {5, "K0+100中", "+0", "+10"},
        {6, "K0+100右5.25m", "+0", "+10"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(m_records.GetCellText(r.row, 1), r.station) << r.row;
        EXPECT_EQ(m_records.GetCellText(r.row, 8), r.deviation) << r.row;
        EXPECT_EQ(m_records.GetCellText(r.row, 9), r.allowed) << r.row;
    }
    EXPECT_EQ(m_records.m_strNotes[1], "检测点数:5  合格点数:4  合格率:80.0%");
    EXPECT_EQ(m_records.m_strNotes[2], "") << "no closure on an open line";
    EXPECT_EQ(Value("[测站数]"), "(none)");

    m_records.m_showStationOffsetOneColumn = 0;
    ASSERT_EQ(LayerSheet(line), 1);
    EXPECT_EQ(RowCells(6)[0], "K0+100");
    EXPECT_EQ(RowCells(6)[1], "5.250");

    // 5.4 mm above its design elevation of 109.2346 (shown 109.235) fails against +5 and shows so.
    m_records.m_tolElevHigh = 5.0;
    ASSERT_EQ(LayerSheet("BM1;;1.234;;;111.075|K0+100;5.27;;3.069;;"), 1);
    EXPECT_EQ(RowCells(2), (Cells{"K0+100", "5.270", "", "3.069", "", "", "109.240", "109.235", "+5.4", "+5", ""}));
    EXPECT_EQ(m_records.m_strNotes[1], "检测点数:1  合格点数:0  合格率:0.0%");
}

TEST_F(LevellingSheets, PlannedPointsWhereNothingIsMeasured)
{
    CJcModel::CFcJc& row = Layered("");
    row.m_endStation = "K0+140";
    ASSERT_EQ(m_records.MakeLevellingRecordTable(false, 0), 1);
    ASSERT_EQ(m_records.GetRowCount(), 12) << "the four standard positions of three sections";
    // The carriageway's inner edge is the centre line here.
    EXPECT_EQ(m_records.GetCellText(2, 1), "K0+100中");
    EXPECT_EQ(m_records.GetCellText(2, 7), "109.340");
    EXPECT_EQ(m_records.GetCellText(2, 2), "") << "no readings";
    EXPECT_EQ(m_records.m_strNotes[1], "检测点数:  合格点数:  合格率:");
    EXPECT_EQ(PageTexts().size(), 4u) << "no counts";
    const std::vector<double> tops = LayerLineTops();
    ASSERT_EQ(tops.size(), 6u) << "each section with the layer below it";
    EXPECT_NEAR(tops[0], -0.66, 1e-9) << "the first drawn at 0";
    EXPECT_NEAR(tops[2], -50.66, 1e-9);

    // The third layer lies below the shallow section's ground at K0+160: no row there.
    Layered("", "96区第2层");
    ASSERT_EQ(m_records.MakeLevellingRecordTable(false, 0), 1);
    EXPECT_EQ(m_records.GetRowCount(), 12);
}

TEST_F(LevellingSheets, ARefusedLineLeavesTheTableUnfilled)
{
    const struct {
        const char* data;
        const char* message;
    } cases[] = {
        {"K0+100;中桩;;1.5;;", "检测数据有误:第一行必须为已知点，请按右键插入一行，输入或选择已知点，并输入其高程"},
        {"BM1;;1.2;;;111|K0+105;中桩;;1.5;;", "检测数据有误:检测数据中第2行(桩号K0+105)不存在"},
        {"BM1;;1.2;;;111|", "检测数据至少2行"},
        {"BM1;;1.2;;;111|K0+100;中桩;;;;", "检测数据中第2行没有读数。"},
    };
    for (const auto& c : cases) {
        m_records.m_strErrorText.Empty();
        EXPECT_EQ(LayerSheet(c.data), 0) << c.data;
        EXPECT_EQ(m_records.m_strErrorText, c.message);
        EXPECT_EQ(m_sections.m_strNoDrawingText, c.message);
        EXPECT_EQ(m_records.GetCellText(1, 1), "") << c.data;
        EXPECT_EQ(Value("[检测数]"), "(none)");
    }
}

TEST_F(LevellingSheets, AStructuresLineWithItsOwnTolerances)
{
    // n = 4 set-ups to BM2, 2 mm short.
    const CString line = "BM1;;1.5;;;100.000|;;1.5;;1.5;|;;1.5;;1.5;|P1;100.004;;1.496;;|;;1.5;;1.5;|BM2;;;;1.502;100.000";
    ASSERT_EQ(StructureSheet(line, "-5;5;4"), 1) << m_records.m_strErrorText;
    EXPECT_EQ(m_records.m_strTitle, "水准仪高程检测记录表");
    EXPECT_FALSE(m_records.IsTotalStationEnabled());
    EXPECT_EQ(Headings()[0], "点名/");
    EXPECT_EQ(m_records.GetColCount(), 10);
    EXPECT_EQ(RowCells(4), (Cells{"P1", "", "1.496", "", "", "100.004", "100.004", "+0", "+5", ""}));
    EXPECT_EQ(RowCells(6), (Cells{"BM2", "", "", "1.502", "", "99.998", "100.000", "-2", "8.0", "闭合差"}));
    EXPECT_EQ(m_records.m_strNotes[1], "测站数n=4  fh=-2mm  fh容=±4√n=8.0mm  |fh|<|fh容|  符合规范要求");
    const Pairs pairs = PageTexts();
    ASSERT_GE(pairs.size(), 10u);
    EXPECT_EQ(Pairs(pairs.begin(), pairs.begin() + 2), (Pairs{{"[工程部位]", "桥1#台"}, {"[日期]", "2024.03.06"}}));
    EXPECT_EQ(Pairs(pairs.begin() + 6, pairs.begin() + 10),
              (Pairs{{"[测站数]", "4"}, {"[限差]", "4"}, {"[闭合差]", "-2"}, {"[允许闭合差]", "±8.0"}}));

    // One value bounds both sides; none gives ±10 and k 6 whatever the settings say.
    m_records.m_tolElevHigh = 3.0;
    m_records.m_tolClosure = 9.0;
    const CString low = "BM1;;1.5;;;100.000|P1;100.009;;1.509;;|P2;100.000;;1.491;;|BM2;;;;1.5;100.000";
    const struct {
        const char* tolerance;
        const char* p1Allowed;
        const char* p2Allowed;
        const char* closureAllowed;
        const char* rate;
    } cases[] = {
        {"-8", "-8", "+8", "6.0", "0.0%"},
        {"", "-10", "+10", "6.0", "50.0%"},
        {"8", "-8", "+8", "6.0", "0.0%"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(StructureSheet(low, c.tolerance), 1) << c.tolerance;
        EXPECT_EQ(m_records.GetCellText(2, 9), c.p1Allowed) << c.tolerance;
        EXPECT_EQ(m_records.GetCellText(3, 9), c.p2Allowed) << c.tolerance;
        EXPECT_EQ(m_records.GetCellText(4, 9), c.closureAllowed) << c.tolerance;
        EXPECT_EQ(Value("[合格率]"), c.rate) << c.tolerance;
    }
}

TEST_F(LevellingSheets, StructureClosuresAgainstTheirAllowance)
{
    // Two set-ups to BM2; its foresight sets the closure.
    const struct {
        const char* foresight;
        const char* ending;
        const char* fh;
    } cases[] = {
        {"0.9915", "mm  |fh|>|fh容|  闭合差超限", "+8.5"},
        {"0.99151472", "mm  |fh|=|fh容|  符合规范要求", "+8"},
        {"1.003", "mm  |fh|<|fh容|  符合规范要求", "-3"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(StructureSheet("BM1;;1.000;;;100.000|;;1.000;;1.000;|BM2;;;;" + CString(c.foresight) + ";100.000"), 1);
        EXPECT_EQ(m_records.m_strNotes[1], "测站数n=2  fh=" + CString(c.fh) + "mm  fh容=±6√n=8.5" + c.ending);
        EXPECT_EQ(m_records.m_strNotes[2], "") << "no check points: one line";
    }

    // Three known points: both closures allowed for, no closure reported.
    ASSERT_EQ(StructureSheet("BM1;;1;;;100|P1;99.5;;1.5;;|BM2;;1.2;;1.0;100.000|P2;99;;2.2;;|BM3;;;;2.2;99.000"), 1);
    EXPECT_EQ(RowCells(3)[8], "6.0");
    EXPECT_EQ(RowCells(5)[8], "6.0");
    EXPECT_EQ(RowCells(5)[9], "闭合差");
    EXPECT_EQ(m_records.m_strNotes[1], "检测点数:2  合格点数:2  合格率:100.0%");
    EXPECT_EQ(Value("[测站数]"), "(none)");

    // A last empty row is a turning point dropped: the line closes on BM2.
    ASSERT_EQ(StructureSheet("BM1;;1.000;;;100.000|P1;99.5;;1.5;;|BM2;;;;1.0;100.000|"), 1);
    EXPECT_EQ(m_records.GetRowCount(), 3);
    EXPECT_EQ(Value("[测站数]"), "1");
}

TEST_F(LevellingSheets, StructureReadingsAndRefusals)
{
    // Without an intermediate column the intermediate sight goes under "前视"; an inverted staff
    // reads negative and is marked.
    m_records.m_showIntermediateSight = 0;
    ASSERT_EQ(StructureSheet("BM1;;1.2;;;100.000|P1;102.4;;-1.2;;;是|P2;100.000;;1.2;;|BM2;;;;1.2;100.000"), 1);
    EXPECT_EQ(m_records.GetColCount(), 9);
    EXPECT_EQ(Headings()[2], "/前视");
    EXPECT_EQ(RowCells(2), (Cells{"P1", "", "-1.2", "", "102.400", "102.400", "+0", "+10", "倒尺"}));
    EXPECT_EQ(RowCells(3)[2], "1.2");
    EXPECT_EQ(RowCells(3)[8], "");

    const struct {
        const char* data;
        const char* message;
    } cases[] = {
        {"", "检测数据必须输入。"},
        {"BM1;;1.2;;;100.000", "检测数据至少2行"},
        {"P1;100;;1.2;;|BM1;;;;1.2;100", "第一行必须为已知点，请按右键插入一行，输入或选择已知点，并输入其高程"},
        {"BM1;;1.2;;;100|P1;99;;;;", "检测数据中第2行没有读数。"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StructureSheet(c.data), 0) << c.data;
        EXPECT_EQ(m_records.m_strErrorText, c.message);
    }
    EXPECT_EQ(m_records.MakeStructureLevellingTable(true, 0), 0);
    EXPECT_EQ(m_records.m_strErrorText, "请先选择需计算的一行数据。");
}

// A line over eight sections 100 m apart: a benchmark, 30 check points over ground varying 3 m,
// measured within 8 mm of design, and a closing benchmark within 3 mm.
CArray<CJcPt> GeneratedLine(unsigned seed)
{
    SeedRandom(seed * 7919 + 1);
    CArray<CJcPt> points;
    auto known = [&](const char* name, double elevation, double measured) {
        CJcPt point;
        point.name = name;
        point.m_knownElevText = FormatDouble(elevation, 3);
        point.z = elevation;
        point.m_measZ = measured;
        points.Add(point);
    };
    known("BM1", 100.0, 100.0);
    for (int k = 0; k < 30; ++k) {
        CJcPt point;
        point.m_station = 700.0 * k / 29;
        point.name = "P" + FormatInt(k + 1);
        point.z = RoundToDecimals(100.0 + 1.5 * std::sin(point.m_station / 90.0) + RandomInRange(-0.75, 0.75), 3);
        point.m_levelPosition = FormatDouble(point.z, 3);
        point.m_measZ = point.z + RandomInRange(-0.008, 0.008);
        points.Add(point);
    }
    known("BM2", 101.0, 101.0 + RandomInRange(-0.003, 0.003));
    return points;
}

CString Joined(const CStringArray& rows)
{
    CString text;
    for (int i = 0; i < rows.GetSize(); ++i)
        text += (i ? "|" : "") + rows[i];
    return text;
}

TEST_F(LevellingSheets, GeneratedReadingsReduceBackAndPassTheirSheet)
{
    for (unsigned seed = 0; seed < 200; ++seed) {
        const CArray<CJcPt> line = GeneratedLine(seed);
        CStringArray rows;
        SeedRandom(seed);
        ASSERT_EQ(m_records.GenerateLevellingReadings(line, rows), "") << seed;
        for (int i = 0; i < rows.GetSize(); ++i) {
            CStringArray cells;
            SplitString(rows[i], cells, ';');
            for (int c = 2; c <= 4; ++c)
                if (!cells[c].IsEmpty()) {
                    ASSERT_GE(atof_c(cells[c]), 0.3 - 0.1) << seed << ": " << rows[i];
                    ASSERT_LE(atof_c(cells[c]), 4.7 + 0.1) << seed << ": " << rows[i];
                }
        }
        CArray<CJcPt> reduced;
        std::vector<CJcModel::CLevellingClosure> closures;
        ASSERT_EQ(m_records.ValidateLevellingData(-1, Joined(rows), reduced), "");
        ASSERT_EQ(CJcModel::ReduceLevelling(reduced, closures), "");
        int k = 0;
        for (int i = 0; i < reduced.GetSize(); ++i) {
            if (reduced[i].IsTurningPoint())
                continue;
            if (k > 0) {
                ASSERT_NEAR(reduced[i].m_measZ, line[k].m_measZ, 0.0005 + 1e-9) << seed << " row " << i + 1;
            }
            ++k;
        }
        ASSERT_EQ(k, line.GetSize());

        ASSERT_EQ(StructureSheet(Joined(rows)), 1) << seed << m_records.m_strErrorText;
        ASSERT_EQ(Value("[合格率]"), "100.0%") << seed;
        ASSERT_TRUE(m_records.m_strNotes[1].Find("符合规范要求") > 0) << seed << m_records.m_strNotes[1];
    }
    // A seed gives its rows again.
    const CArray<CJcPt> line = GeneratedLine(3);
    CStringArray first, second;
    SeedRandom(11);
    ASSERT_EQ(m_records.GenerateLevellingReadings(line, first), "");
    SeedRandom(11);
    ASSERT_EQ(m_records.GenerateLevellingReadings(line, second), "");
    EXPECT_EQ(Joined(first), Joined(second));
}

} // namespace
