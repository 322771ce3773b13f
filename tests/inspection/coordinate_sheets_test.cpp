// The coordinate sheets: a structure's plan position and stake-out records from typed points, the
// layered plan position and stake-out records on the layering fixture's crowned road (its line
// running north along x, sections at x = chainage), and the remark block they all end with.

#include "layering_fixture.h"

#include "geometry/angle_text.h"
#include "geometry/number_text.h"
#include "inspection/ui/jc_view.h"

#include <cmath>

namespace {

class CoordinateSheets : public LayeringTest {
protected:
    void SetUp() override
    {
        LayeringTest::SetUp();
        Line().m_bStripStationZeros = 1;
        Line().m_bControlPointsDone = 1;
        g_pDrawView2 = &m_sections;
        m_sections.NewDrawing(18);
        LayeredSection(0, 100.0, 100.0);
        LayeredSection(1, 120.0, 100.0);
        ASSERT_TRUE(m_records.BuildLayering());
    }
    void TearDown() override
    {
        g_pDrawView2 = nullptr;
        LayeringTest::TearDown();
    }

    CJcModel::CJgwJc& Structure(CJcModel::StructureKind kind, const char* tolerance, const CString& data)
    {
        CJcModel::CJgwJc row;
        row.m_workElement = "桥1#墩";
        row.m_tolerance = tolerance;
        row.m_data = data;
        CArray<CJcModel::CJgwJc>& rows = m_records.StructureRows(kind, false);
        rows.Add(row);
        return rows[rows.GetSize() - 1];
    }
    CJcModel::CFcJc& Layered(CJcModel::LayerKind kind, const CString& data)
    {
        CJcModel::CFcJc row;
        row.m_layerName = "96区第4层";
        row.m_data = data;
        CArray<CJcModel::CFcJc>& rows = m_records.LayerRows(kind, false);
        rows.Add(row);
        return rows[rows.GetSize() - 1];
    }
    std::vector<CString> RowCells(int row) const
    {
        std::vector<CString> cells;
        for (int c = 1; c <= m_records.GetColCount(); ++c)
            cells.push_back(m_records.GetCellText(row, c));
        return cells;
    }
    std::vector<CString> Headings() const
    {
        std::vector<CString> headings;
        for (int c = 1; c <= m_records.GetColCount(); ++c)
            headings.push_back(m_records.m_arrColumns[c].m_strHeading + "/" + m_records.m_arrColumns[c].m_strLine2);
        return headings;
    }

    CDrawView m_sections;
    CJcView m_records;
};

TEST_F(CoordinateSheets, TheRemarksNameTheSetUpAsTypedAndCountThePoints)
{
    CPmZdView::CKzd station, backsight;
    m_records.WriteSheetRemarks(station, backsight, 0, 0, AngleStyleBlanks);
    EXPECT_EQ(m_records.m_strNotes[1], "测站:  后视:");
    EXPECT_EQ(m_records.m_strNotes[2], "放样点数:  合格点数:  合格率:");
    EXPECT_EQ(m_records.m_pageTexts.GetSize(), 0);

    ASSERT_EQ(CJcModel::CheckStationBacksight("A;100.10;200", "", station, backsight), "");
    m_records.WriteSheetRemarks(station, backsight, 0, 0, AngleStyleBlanks);
    EXPECT_EQ(m_records.m_strNotes[1], "测站:A  X=100.10  Y=200  后视:");
    EXPECT_EQ(m_records.m_pageTexts.GetSize(), 0) << "no set-up pair without a backsight";

    ASSERT_EQ(CJcModel::CheckStationBacksight("A;100.10;200", "B;200.10;200;9.5", station, backsight), "");
    m_records.WriteSheetRemarks(station, backsight, 3, 2, AngleStyleBlanks);
    EXPECT_EQ(m_records.m_strNotes[1], "测站:A  X=100.10  Y=200  后视:B  X=200.10  Y=200");
    // Due north, 100 m.
    EXPECT_EQ(m_records.m_strNotes[2], "放样点数:3  合格点数:2  合格率:66.7%  后视方位=" +
                                           FormatAngle(0.0, AngleStyleBlanks, Line().m_nAngleDecimals, 0) +
                                           "  距离=" + FormatDouble(100.0, Line().m_nDistanceDecimals));
    const std::vector<CString> names = {"[测站点名]", "[测站X]", "[测站Y]", "[测站H]", "[后视点名]", "[后视X]", "[后视Y]",
                                        "[后视H]", "[后视方位]", "[后视距离]", "[检测数]", "[合格数]", "[合格率]"};
    ASSERT_EQ(m_records.m_pageTexts.GetSize(), static_cast<int>(names.size()));
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(m_records.m_pageTexts.m_arrFirst[static_cast<int>(i)], names[i]);
    EXPECT_EQ(m_records.m_pageTexts.m_arrSecond[7], "9.5");
    EXPECT_EQ(m_records.m_pageTexts.m_arrSecond[12], "66.7%");
}

TEST_F(CoordinateSheets, AStructuresPlanPositions)
{
    Structure(CJcModel::StructurePlan, "4", "P1;100.0;200.0;100.004;200.003|P2;3456789.002;512345.000");
    ASSERT_EQ(m_records.MakeStructurePlanTable(false, 0), 1) << m_records.m_strErrorText;
    EXPECT_EQ(m_records.m_strTitle, "平面位置检测表");
    EXPECT_EQ(m_records.GetColCount(), 9);
    EXPECT_EQ(RowCells(1), (std::vector<CString>{"P1", "100.0", "200.0", "100.004", "200.003", "+4", "+3", "5", ""}));
    EXPECT_EQ(RowCells(2), (std::vector<CString>{"P2", "3456789.002", "512345.000", "", "", "", "", "", ""}));
    EXPECT_EQ(m_records.m_strNotes[2], "放样点数:1  合格点数:0  合格率:0.0%");

    // A survey-sized offset on its 50 mm bound passes; one 0.4 µm beyond it fails and says so.
    m_records.StructureRows(CJcModel::StructurePlan, false)[0].m_tolerance = "50";
    m_records.StructureRows(CJcModel::StructurePlan, false)[0].m_data =
        "P1;3456789.002;512345.000;3456789.032;512345.040|P2;3456789.002;512345.000;3456789.032;512345.0400003";
    m_records.m_showSerialNumbers = 5;
    ASSERT_EQ(m_records.MakeStructurePlanTable(false, 0), 1);
    EXPECT_EQ(m_records.m_showSerialNumbers, 1);
    EXPECT_EQ(m_records.GetColCount(), 10);
    EXPECT_EQ(m_records.GetCellText(1, 1), "1");
    EXPECT_EQ(m_records.GetCellText(1, 9), "50");
    EXPECT_EQ(m_records.GetCellText(2, 9), "50.0002");
    EXPECT_EQ(m_records.m_strNotes[2], "放样点数:2  合格点数:1  合格率:50.0%");
    // The total station is sent the names and design coordinates, past the sequence column.
    CStringArray upload;
    ASSERT_TRUE(m_records.CollectPoints(TRUE, FALSE, FALSE, &upload));
    ASSERT_EQ(upload.GetSize(), 2);
    EXPECT_EQ(upload[0], "P1,3456789.002,512345.000,,");

    const struct {
        const char* tolerance;
        const char* data;
        const char* message;
    } faults[] = {
        {"", "P;1;2", "请先输入或选择限差。"},
        {"10", "", "检测数据必须输入。"},
        {"10", "P;1;2|", "检测数据中设计坐标XY必须输入"},
    };
    for (const auto& f : faults) {
        CJcModel::CJgwJc& row = m_records.StructureRows(CJcModel::StructurePlan, false)[0];
        row.m_tolerance = f.tolerance;
        row.m_data = f.data;
        EXPECT_EQ(m_records.MakeStructurePlanTable(false, 0), 0);
        EXPECT_EQ(m_records.m_strErrorText, f.message);
    }
    EXPECT_EQ(m_records.MakeStructurePlanTable(false, 3), 0);
    EXPECT_EQ(m_records.m_strErrorText, "请先选择需计算的一行数据。");
}

TEST_F(CoordinateSheets, AStructuresStakeoutRecordWithItsOptionalGroups)
{
    CJcModel::CJgwJc& row = Structure(CJcModel::StructureStakeout, "20;-15;10",
                                      "S1;1000.000;2000.000;50.000;1000.003;2000.004;50.010|"
                                      "S2;1000.000;2000.000;50.000;1000.003;2000.004;50.0104|"
                                      "S3;1000.000;2000.000;;1000.003;2000.004;50.0|"
                                      "S4;1000.000;2000.000;50.000;1000.003;2000.004");
    m_records.m_showSerialNumbers = 0;
    m_records.m_showStakeoutElevation = 0;
    m_records.m_showAngleDistance = 0;
    m_records.m_showDisplacement = 0;
    ASSERT_EQ(m_records.MakeStructureStakeoutTable(false, 0), 1) << m_records.m_strErrorText;
    EXPECT_EQ(Headings(), (std::vector<CString>{"点名/", "设计坐标(m)/X", "/Y", "实测坐标(m)/X", "/Y", "坐标偏差(mm)/△X",
                                                "/△Y"}));
    EXPECT_EQ(m_records.m_strNotes[2], "放样点数:4  合格点数:4  合格率:100.0%");

    m_records.m_showDisplacement = 1;
    ASSERT_EQ(m_records.MakeStructureStakeoutTable(false, 0), 1);
    EXPECT_EQ(Headings().back(), "/位移");

    m_records.m_showStakeoutElevation = 1;
    m_records.m_showSerialNumbers = 1;
    m_records.m_showAngleDistance = 1;
    ASSERT_EQ(m_records.MakeStructureStakeoutTable(false, 0), 1);
    EXPECT_EQ(m_records.GetColCount(), 17);
    const std::vector<CString> headings = Headings();
    EXPECT_EQ(headings[15], "/偏位");
    EXPECT_EQ(headings[16], "/△H");
    EXPECT_EQ(headings[8], "计算方位角/(°' \")");
    // +10 passes; +10.4 fails and does not read "+10"; no design H fails with its ΔH empty; no
    // measured H decides on the plan.
    EXPECT_EQ(m_records.GetCellText(1, 17), "+10");
    EXPECT_EQ(m_records.GetCellText(2, 17), "+10.4");
    EXPECT_TRUE(m_records.GetCellText(3, 17).IsEmpty());
    EXPECT_TRUE(m_records.GetCellText(4, 17).IsEmpty());
    EXPECT_TRUE(m_records.GetCellText(4, 8).IsEmpty());
    EXPECT_EQ(m_records.m_strNotes[2], "放样点数:4  合格点数:2  合格率:50.0%");
    // No station: the five angle and distance cells stay empty.
    for (int c = 9; c <= 13; ++c)
        EXPECT_TRUE(m_records.GetCellText(1, c).IsEmpty()) << c;

    // From a station, azimuths and distances as atan2 and hypot give them.
    row.m_stationPoint = "A;990.000;1990.000";
    ASSERT_EQ(m_records.MakeStructureStakeoutTable(false, 0), 1) << m_records.m_strErrorText;
    const double design = std::hypot(10.0, 10.0), measured = std::hypot(10.003, 10.004);
    EXPECT_EQ(m_records.GetCellText(1, 11), FormatDouble(RoundToDecimals(design, 3), 3));
    EXPECT_EQ(m_records.GetCellText(1, 12), FormatDouble(RoundToDecimals(measured, 3), 3));
    EXPECT_EQ(m_records.GetCellText(1, 13),
              FormatDouble((RoundToDecimals(measured, 3) - RoundToDecimals(design, 3)) * 1000.0, 0));
    EXPECT_EQ(m_records.GetCellText(1, 9), FormatAngle(std::atan2(10.0, 10.0), m_records.m_nAngleUnit, Line().m_nAngleDecimals, 0));
}

TEST_F(CoordinateSheets, TheLayersPlanPositions)
{
    const double edge = (109.79 + 6.0 - (110.0 - 0.66)) / (1.0 / 1.5 - 0.02);
    Layered(CJcModel::LayerPlan,
            "K0+100;-3.5;100.001;-3.496|;99;;|;0;100.0;0.0506|K0+120;右路基;120.0;" + FormatDouble(edge, 4) + ";R1");
    ASSERT_EQ(m_records.MakePlanPositionTable(false, 0), 1) << m_records.m_strErrorText;
    EXPECT_EQ(m_records.GetColCount(), 9);
    ASSERT_EQ(m_records.GetRowCount(), 3) << "the unresolved position leaves no row";
    // The line runs north: an offset to the right lies east, at y = offset.
    EXPECT_EQ(RowCells(1), (std::vector<CString>{"K0+100左3.5m", "100.000", "-3.500", "100.001", "-3.496", "+1", "+4",
                                                 "4", ""}));
    EXPECT_EQ(RowCells(2)[0], "K0+100中");
    EXPECT_EQ(RowCells(2)[7], "51") << "50.6 mm fails the 50 mm bound";
    EXPECT_EQ(m_records.m_strNotes[2], "放样点数:3  合格点数:2  合格率:66.7%");
    CStringArray upload;
    ASSERT_TRUE(m_records.CollectPoints(TRUE, FALSE, FALSE, &upload));
    ASSERT_EQ(upload.GetSize(), 3);
    EXPECT_EQ(upload[0], "K0+100左3.5m,100.000,-3.500,,");

    m_records.LayerRows(CJcModel::LayerPlan, false)[0].m_data = "K0+100;-3.5;100.001;";
    EXPECT_EQ(m_records.MakePlanPositionTable(false, 0), 0);
    EXPECT_EQ(m_records.m_strErrorText, "检测数据中第1行坐标与高程就差完整输入。");
    m_records.LayerRows(CJcModel::LayerPlan, false)[0].m_backsightPoint = "B;1;2";
    EXPECT_EQ(m_records.MakePlanPositionTable(false, 0), 0);
    EXPECT_EQ(m_records.m_strErrorText, "输入有后视点，则测站点必须正确输入。");
}

TEST_F(CoordinateSheets, TheLayersStakeoutRecord)
{
    m_records.m_showAngleDistance = 0;
    m_records.m_showStakeoutElevation = 1;
    m_records.m_showDisplacement = 0;
    Layered(CJcModel::LayerStakeout, "K0+100;0;100.0;0.0;109.35|;-3;100.0;-3.0;109.2");
    ASSERT_EQ(m_records.MakeStakeoutRecordTable(false, 0), 1) << m_records.m_strErrorText;
    EXPECT_EQ(m_records.GetColCount(), 10);
    const std::vector<CString> first = RowCells(1);
    EXPECT_EQ(std::vector<CString>(first.begin(), first.begin() + 7),
              (std::vector<CString>{"K0+100中", "100.000", "0.000", "109.340", "100.000", "0.000", "109.350"}));
    EXPECT_EQ(first[9], "+10");
    EXPECT_EQ(m_records.GetCellText(2, 10), "-80") << "fails the -15 mm bound";
    EXPECT_EQ(m_records.m_strNotes[2], "放样点数:2  合格点数:1  合格率:50.0%");

    m_records.LayerRows(CJcModel::LayerStakeout, false)[0].m_data = "K0+100;0;100.0;";
    EXPECT_EQ(m_records.MakeStakeoutRecordTable(false, 0), 0);
    EXPECT_EQ(m_records.m_strErrorText, "放样数据中第1行坐标应完整输入。");
    m_records.LayerRows(CJcModel::LayerStakeout, false)[0].m_data = "K0+105;0;100.0;0.0";
    EXPECT_EQ(m_records.MakeStakeoutRecordTable(false, 0), 0);
    EXPECT_EQ(m_records.m_strErrorText, "放样数据中第1行(桩号K0+105)不存在");
}

} // namespace
