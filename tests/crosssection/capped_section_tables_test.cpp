// The tables built on capped sections, from section records filled here on a straight due north:
// the shared frame (capping on demand, its failure, the total-station button), the topsoil and
// benching quantities, the clearing lines, the slope edges and the land tables, with volumes and
// areas against sums worked out by hand.

#include "section_table_fixture.h"

#include "geometry/number_text.h"

#include <cmath>
#include <functional>

namespace {

class CappedTableTest : public SectionTableTest {
protected:
    void SetUp() override
    {
        SectionTableTest::SetUp();
        StraightPlan(1000.0);
        Profile({"K0+000,100", "K1+000,110"});
    }

    // A deduction range between two chainages from K0+000.
    void AddDeduction(double from, double to, const char* name)
    {
        CHdm::CFlKchQj range;
        range.m_dStartStation = kOrigin + from;
        range.m_dEndStation = kOrigin + to;
        range.m_strName = name;
        m_model.m_arFlKchQj.Add(range);
    }

    // Clearing area, thickness and benching area of a section.
    static void SetAreas(CHdm::CDDmSj& section, double clearing, double thickness, double bench)
    {
        section.m_dTopsoilArea = clearing;
        section.m_dTopsoilDepth = thickness;
        section.m_dBenchArea = bench;
    }
};

struct CTableBuilder {
    const char* name;
    std::function<void(CHdm&)> build;
    const char* cappingFault;
    bool totalStation;
};

const CTableBuilder kCappedTables[] = {
    {"clearing lines", [](CHdm& m) { m.ShowClearingLineTable(); }, "需要先戴帽成功", false},
    {"topsoil and benching", [](CHdm& m) { m.ShowTopsoilBenchingTable(); }, "戴帽不成功。请检查横断面图", false},
    {"benching", [](CHdm& m) { m.ShowBenchingTable(); }, "戴帽不成功。请检查横断面图", false},
    {"slope edges", [](CHdm& m) { m.ShowSlopeEdgeTable(); }, "戴帽不成功。请检查横断面图", true},
    {"land boundary", [](CHdm& m) { m.ShowLandBoundaryTable(); }, "戴帽不成功。请检查横断面图", false},
    {"land area", [](CHdm& m) { m.ShowLandAreaTable(); }, "戴帽不成功。请检查横断面图", false},
};

TEST_F(CappedTableTest, TheTablesCapOnceAndShowAFailedCappingInPlaceOfTheTable)
{
    m_model.m_bBenching = 1;
    AddSection(0.0);
    AddSection(20.0);
    for (const CTableBuilder& table : kCappedTables) {
        SCOPED_TRACE(table.name);
        View().CreateTable(1, 1, "上一表", TRUE);
        m_model.m_bCapped = 0;
        m_model.m_bCapSucceeds = 0;
        m_model.m_capCalls.clear();
        table.build(m_model);
        EXPECT_EQ(m_model.m_capCalls, (std::vector<std::pair<int, int>>{{-1, 0}}));
        EXPECT_EQ(Error(), CString(table.cappingFault));
        EXPECT_EQ(Reported(), CString(table.cappingFault));

        m_model.m_bCapSucceeds = 1;
        table.build(m_model);
        EXPECT_EQ(m_model.m_capCalls.size(), 2u);
        EXPECT_TRUE(Error().IsEmpty());
        EXPECT_NE(View().m_strTitle, CString("上一表"));
        EXPECT_EQ(View().IsTotalStationEnabled() != 0, table.totalStation);
        // Capped: built again without capping.
        table.build(m_model);
        EXPECT_EQ(m_model.m_capCalls.size(), 2u);
    }

    // A range outside the section list builds nothing and leaves the view as it was.
    m_model.m_nCalcFirst = 0;
    m_model.m_nCalcLast = 2;
    for (const CTableBuilder& table : kCappedTables) {
        if (table.name == std::string("clearing lines"))
            continue;
        SCOPED_TRACE(table.name);
        View().CreateTable(1, 1, "上一表", TRUE);
        table.build(m_model);
        EXPECT_EQ(View().m_strTitle, CString("上一表"));
    }
}

TEST_F(CappedTableTest, TheTopsoilAndBenchingChecksInTheirOrder)
{
    m_model.m_bCapped = 1;
    AddSection(0.0);
    const auto built = [&](int (CHdm::*build)()) {
        View().CreateTable(1, 1, "上一表", TRUE);
        const int result = (m_model.*build)();
        return std::make_pair(result, result ? View().m_strTitle : Error());
    };
    using Outcome = std::pair<int, CString>;
    CHdm::CQchBt topsoil;

    // Benching off and no design-line row: the topsoil table takes over.
    m_model.m_nTopsoilMode = 0;
    EXPECT_EQ(built(&CHdm::ShowTopsoilBenchingTable), Outcome(0, "项目设置中未选择清除表土"));
    m_model.m_arEditSjx.SetSize(1);
    EXPECT_EQ(built(&CHdm::ShowTopsoilBenchingTable), Outcome(0, "项目设置中未选择清除表土以及挖台阶"));
    m_model.m_nTopsoilMode = 2;
    EXPECT_EQ(built(&CHdm::ShowTopsoilBenchingTable), Outcome(0, "未填写清除表土数据，不需清表,且未设置挖台阶"));
    m_model.m_arQchBt.Add(topsoil);
    EXPECT_EQ(built(&CHdm::ShowTopsoilBenchingTable), Outcome(1, "清除表土及挖台阶数量表"));
    // Benching on needs no topsoil row.
    m_model.m_arQchBt.RemoveAll();
    m_model.m_bBenching = 1;
    EXPECT_EQ(built(&CHdm::ShowTopsoilBenchingTable), Outcome(1, "清除表土及挖台阶数量表"));

    EXPECT_EQ(built(&CHdm::ShowTopsoilTable), Outcome(0, "未填写清除表土数据，不需清表"));
    m_model.m_arQchBt.Add(topsoil);
    EXPECT_EQ(built(&CHdm::ShowTopsoilTable), Outcome(1, "清除表土数量表"));
    EXPECT_EQ(built(&CHdm::ShowBenchingTable), Outcome(1, "挖台阶数量表"));
    m_model.m_bBenching = 0;
    EXPECT_EQ(built(&CHdm::ShowBenchingTable), Outcome(0, "项目设置中未选择挖台阶处理"));
}

TEST_F(CappedTableTest, TopsoilAndBenchingIntegrateBetweenStakesOutsideTheDeductions)
{
    m_model.m_bCapped = 1;
    m_model.m_bBenching = 1;
    AddSection(0.0);
    SetAreas(AddSection(20.0), 0.0, 0.0, 0.0);
    SetAreas(AddSection(40.0), 10.0, 0.5, 0.0008);
    SetAreas(AddSection(60.0), 10.0, 0.5, 4.0);
    SetAreas(AddSection(80.0, 1), 6.0, 0.3, 0.0);
    // Inside the deduction: no row, though its area brings in the stake after it.
    SetAreas(AddSection(100.0, -1), 8.0, 0.4, 0.0);
    AddSection(120.0);
    AddSection(140.0);

    ASSERT_EQ(m_model.ShowTopsoilBenchingTable(), 1);
    EXPECT_EQ(View().GetColCount(), 11);
    for (int col = 1; col <= 11; ++col)
        EXPECT_EQ(View().GetColumnCarry(col) != 0, col >= 7) << col;
    ASSERT_EQ(View().GetRowCount(), 5);
    // Widths C / t; surfaces (w + w') / 2 d; volumes (a + b) / 2 d.
    EXPECT_EQ(Cells(1, 1, 11), (Texts{"K0+020.000", "", "", "", "", "0.000", "20.000", "200.000", "100.000",
                                       "0.008", "100.008"}));
    // A benching area of 0.001 or less is shown nowhere but counted.
    EXPECT_EQ(Cells(2, 1, 11), (Texts{"K0+040.000", "20.000", "0.500", "10.000", "", "10.001", "20.000",
                                       "400.000", "200.000", "40.008", "240.008"}));
    EXPECT_EQ(Cells(3, 1, 11), (Texts{"K0+060.000", "20.000", "0.500", "10.000", "4.000", "14.000", "20.000",
                                       "400.000", "160.000", "40.000", "200.000"}));
    // The stake before the deduction has no interval.
    EXPECT_EQ(Cells(4, 1, 11),
              (Texts{"K0+080.000", "20.000", "0.300", "6.000", "", "6.000", "", "", "", "", ""}));
    EXPECT_EQ(Cells(5, 1, 11), (Texts{"K0+120.000", "", "", "", "", "0.000", "20.000", "", "", "", "0.000"}));
    EXPECT_EQ(View().m_nNoteLines, 2);
    EXPECT_EQ(Notes(), (Texts{"合计", "总清表与挖台阶体积：540.02立方米", "清表总表面积：1000.000平方米"}));

    // Without benching counted the notes name clearing alone.
    m_model.m_arDDmSj[3].m_dBenchArea = 0.0;
    ASSERT_EQ(m_model.ShowTopsoilBenchingTable(), 1);
    EXPECT_EQ(Notes(), (Texts{"合计", "清表总体积：460.02立方米", "清表总表面积：1000.000平方米"}));

    // An entered clearing line holds the benching: its stake shows one area, its interval one
    // volume, and the second note goes.
    m_model.m_arEditSjx.SetSize(1);
    m_model.m_arEditSjx[0].m_strClearL = "1;-0.5";
    m_model.m_arDDmSj[3].m_nEditSjx = 0;
    ASSERT_EQ(m_model.ShowTopsoilBenchingTable(), 1);
    EXPECT_EQ(Cells(3, 1, 11),
              (Texts{"K0+060.000", "", "", "", "", "10.000", "20.000", "", "", "", "160.000"}));
    EXPECT_EQ(Notes(), (Texts{"合计", "总清表与挖台阶体积：460.02立方米", ""}));
}

TEST_F(CappedTableTest, AStakeWhoseCappingFailedEndsTheQuantityTablesAtItsRow)
{
    m_model.m_bCapped = 1;
    m_model.m_bBenching = 1;
    m_model.m_arQchBt.SetSize(1);
    for (int i = 0; i < 6; ++i)
        SetAreas(AddSection(20.0 * i), 5.0, 0.5, 1.0);
    m_model.m_arDDmSj[2].m_strCapError = "左地面线不足。";
    const struct Case {
        int (CHdm::*build)();
        Texts markedRow;
    } cases[] = {
        {&CHdm::ShowTopsoilBenchingTable, {"K0+040.000", "有误", "", "", ""}},
        {&CHdm::ShowTopsoilTable, {"K0+040.000", "有误", "有误", "", ""}},
        {&CHdm::ShowBenchingTable, {"K0+040.000", "", "", "", "有误"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ((m_model.*c.build)(), 0);
        ASSERT_EQ(View().GetRowCount(), 3);
        EXPECT_EQ(Cells(3, 1, 5), c.markedRow);
        EXPECT_EQ(View().m_nNoteLines, 0);
    }
}

TEST_F(CappedTableTest, TheTopsoilTableListsClearedStakesOnly)
{
    m_model.m_bCapped = 1;
    m_model.m_arQchBt.SetSize(1);
    SetAreas(AddSection(0.0), 4.0, 0.2, 0.0);
    SetAreas(AddSection(20.0), 6.0, 0.3, 0.0);
    SetAreas(AddSection(40.0), 1.0, 0.0009, 0.0);
    SetAreas(AddSection(60.0), 6.0, 0.3, 0.0);
    for (int mode : {1, 2}) {
        m_model.m_nTopsoilMode = mode;
        ASSERT_EQ(m_model.ShowTopsoilTable(), 1);
        ASSERT_EQ(View().GetRowCount(), 3);
        EXPECT_EQ(Cells(1, 1, 7), (Texts{"K0+000.000", "20.000", "0.200", "4.000", "20.000", "400.000", "100.000"}));
        // The interval to a stake thinner than 0.001 is not measured.
        EXPECT_EQ(Cells(2, 1, 7), (Texts{"K0+020.000", "20.000", "0.300", "6.000", "", "", ""}));
        EXPECT_EQ(Cells(3, 1, 1), (Texts{"K0+060.000"}));
        if (mode == 1)
            EXPECT_EQ(Notes(), (Texts{"合计", "填方清表表面积：400.000平方米", "填方清表体积：100.00立方米"}));
        else
            EXPECT_EQ(Notes(), (Texts{"合计", "总表面积：400.000平方米", "总体积：100.00立方米"}));
    }
}

TEST_F(CappedTableTest, VolumesByAverageEndAreasOrByFrustum)
{
    m_model.m_bCapped = 1;
    m_model.m_bBenching = 1;
    m_model.m_nEarthworkDecimals = 4;
    const double length = 30.0;
    const double area = 12.0;
    const struct Case {
        int method;
        double first;
        double second;
        double volume;  // A L, A L / 3 or A L / 2
    } cases[] = {
        {0, area, area, area * length},
        {1, area, area, area * length},
        {0, 0.0, area, area * length / 2.0},
        {1, 0.0, area, area * length / 3.0},
    };
    AddSection(0.0);
    AddSection(length);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        m_model.m_nVolumeMethod = c.method;
        m_model.m_arDDmSj[0].m_dBenchArea = c.first;
        m_model.m_arDDmSj[1].m_dBenchArea = c.second;
        ASSERT_EQ(m_model.ShowBenchingTable(), 1);
        EXPECT_EQ(Cells(1, 3, 4), (Texts{"30.000", FormatDouble(c.volume, 3)}));
        EXPECT_EQ(Notes(), (Texts{"合计", "挖台阶总方量：" + FormatDouble(c.volume, 4) + "立方米", ""}));
    }
}

TEST_F(CappedTableTest, ClearingLinesPointByPointAcrossEveryStake)
{
    m_model.m_bCapped = 1;
    CHdm::CDDmSj& first = AddSection(100.0);
    SetLine(first.m_arClearL, {{0.0, 50.0}});
    SetLine(first.m_arClearR, {{0.0, 50.2}, {3.0, 49.0}, {6.0, 48.0}});
    AddSection(120.0, -1);
    CHdm::CDDmSj& third = AddSection(140.0);
    SetLine(third.m_arClearL, {{0.0, 51.0}, {5.0, 52.0}});
    AddSection(160.0);
    // Stakes beyond the computation range are listed too.
    m_model.m_nCalcLast = 0;

    m_model.ShowClearingLineTable();
    EXPECT_EQ(View().m_strTitle, CString("清表线数据表"));
    ASSERT_EQ(View().GetColCount(), 8);
    ASSERT_EQ(View().GetRowCount(), 6);
    EXPECT_EQ(Cells(1, 1, 8), (Texts{"1", "K0+100.000", "中桩", "0", "100.000", "0.000", "50.000", ""}));
    EXPECT_EQ(Cells(2, 1, 8), (Texts{"", "", "右", "3.000", "100.000", "3.000", "49.000", ""}));
    EXPECT_EQ(Cells(3, 1, 8), (Texts{"", "", "", "6.000", "100.000", "6.000", "48.000", ""}));
    EXPECT_TRUE(Joined(2, 1) && Joined(2, 2) && !Joined(2, 3));
    EXPECT_TRUE(Joined(3, 1) && Joined(3, 2) && Joined(3, 3));
    // The deducted stake leaves a gap in the numbers; a left point 5 m out lies at Y - 5.
    EXPECT_EQ(Cells(4, 1, 7), (Texts{"3", "K0+140.000", "中桩", "0", "140.000", "0.000", "51.000"}));
    EXPECT_EQ(Cells(5, 3, 7), (Texts{"左", "-5.000", "140.000", "-5.000", "52.000"}));
    EXPECT_EQ(Cells(6, 1, 8), (Texts{"4", "K0+160.000", "", "", "", "", "", ""}));

    // A failed stake ends the table at its row.
    m_model.m_arDDmSj[2].m_strCapError = "左地面线不足。";
    m_model.ShowClearingLineTable();
    ASSERT_EQ(View().GetRowCount(), 4);
    EXPECT_EQ(Cells(4, 1, 8), (Texts{"3", "K0+140.000", "", "", "", "", "", "戴帽有误"}));

    // More points than rows: the table grows and is cut to the rows used.
    m_model.m_arDDmSj[2].m_strCapError.Empty();
    for (int k = 1; k <= 1200; ++k)
        m_model.m_arDDmSj[0].m_arClearR.Add(CDataUnit{6.0 + k, 48.0, 0.0, 0});
    m_model.ShowClearingLineTable();
    EXPECT_EQ(View().GetRowCount(), 1 + 1202 + 2 + 1);
    EXPECT_EQ(Cell(1203, 4), CString("1206.000"));
}

TEST_F(CappedTableTest, SlopeEdgesAPairOfRowsPerListedSection)
{
    m_model.m_bCapped = 1;
    View().m_nStationDecimals = 3;
    CHdm::CDDmSj& first = AddSection(100.0);
    SetLine(first.m_arGroundL, {{0.0, 50.0}, {9.0, 50.0}});
    SetLine(first.m_arGroundR, {{0.0, 50.0}, {9.0, 50.0}});
    first.m_OuterL = CDataUnit{7.5, 48.25, 0.0, 0};
    first.m_OuterR = CDataUnit{6.0, 49.5, 0.0, 0};
    AddSection(120.0, -1);
    // Only a right ground line: the left row names its side alone.
    CHdm::CDDmSj& third = AddSection(140.0, 1);
    SetLine(third.m_arGroundR, {{0.0, 50.0}, {9.0, 50.0}});
    third.m_OuterL = CDataUnit{5.0, 51.0, 0.0, 0};
    third.m_OuterR = CDataUnit{8.0, 52.0, 0.0, 0};

    m_model.ShowSlopeEdgeTable();
    EXPECT_EQ(View().m_strTitle, CString("坡口坡脚计算表"));
    EXPECT_EQ(PointColumns(), (std::vector<int>{2, 3, 5, 6, 7, 0, 0, 0, 0}));
    EXPECT_TRUE(View().IsTotalStationEnabled());
    ASSERT_EQ(View().GetRowCount(), 4);
    EXPECT_EQ(Cells(1, 1, 8), (Texts{"1", "K0+100.000", "左", "7.500", "100.000", "-7.500", "48.250", ""}));
    EXPECT_EQ(Cells(2, 1, 8), (Texts{"", "", "右", "6.000", "100.000", "6.000", "49.500", ""}));
    EXPECT_EQ(Cells(3, 1, 8), (Texts{"3", "K0+140.000", "左", "", "", "", "", ""}));
    EXPECT_EQ(Cells(4, 1, 8), (Texts{"", "", "右", "8.000", "140.000", "8.000", "52.000", ""}));
    EXPECT_TRUE(Joined(2, 1) && Joined(2, 2) && Joined(4, 1) && Joined(4, 2) && !Joined(3, 1));

    for (CHdm::CDDmSj& section : m_model.m_arDDmSj)
        section.m_nCapKind = -1;
    m_model.ShowSlopeEdgeTable();
    EXPECT_EQ(View().GetColCount(), 8);
    EXPECT_EQ(View().GetRowCount(), 0);
}

// Land widening beyond the capped section: left fill 1, left cut 2, right fill 1.5, right cut 2.5.
class LandTableTest : public CappedTableTest {
protected:
    void SetUp() override
    {
        CappedTableTest::SetUp();
        m_model.m_bCapped = 1;
        m_model.m_arZhdJk.RemoveAll();
        CHdm::CZhdJk widening;
        widening.m_dStation = kOrigin;
        widening.m_dFillWidenL = 1.0;
        widening.m_dCutWidenL = 2.0;
        widening.m_dFillWidenR = 1.5;
        widening.m_dCutWidenR = 2.5;
        m_model.m_arZhdJk.Add(widening);
    }

    // The plate widths at metres from K0+000.
    std::pair<double, double> Plates(double metres)
    {
        CZh zh;
        zh.station = kOrigin + metres;
        zh.doneFlags = 0;
        View().EvaluatePlan(zh, true);
        View().EvaluatePlateWidths(zh, 0);
        EXPECT_TRUE(zh.doneFlags & CZh::DoneWidths);
        return {zh.leftWidth, zh.rightWidth};
    }

    CHdm::CDDmSj& AddLand(double metres, double left, double right, int mark = 0)
    {
        CHdm::CDDmSj& section = AddSection(metres, mark);
        section.m_dLandL = left;
        section.m_dLandR = right;
        return section;
    }
};

TEST_F(LandTableTest, ADeductionBetweenTwoSectionsAddsItsStartAndEndRows)
{
    AddLand(0.0, 12.0, 13.0);
    // Cut on the left: the area table's start row takes the cut widening there.
    AddLand(20.0, 14.0, 15.0, 1).m_bCutL = 1;
    AddLand(40.0, 16.0, 17.0);
    AddLand(60.0, 18.0, 19.0);
    AddDeduction(25.0, 35.0, "桥梁");
    const auto [left, right] = Plates(25.0);
    const auto [endLeft, endRight] = Plates(35.0);

    m_model.ShowLandBoundaryTable();
    EXPECT_EQ(View().m_strTitle, CString("占地界坐标计算表"));
    EXPECT_FALSE(View().IsTotalStationEnabled());
    ASSERT_EQ(View().GetRowCount(), 6);
    EXPECT_EQ(Cells(1, 1, 9), (Texts{"1", "K0+000.000", "12.000", "0.000", "-12.000", "13.000", "0.000", "13.000", ""}));
    EXPECT_EQ(Cells(2, 1, 2), (Texts{"2", "K0+020.000"}));
    EXPECT_EQ(Cells(3, 1, 9), (Texts{"", "K0+025.000", FormatDouble(left + 1.0, 3), "25.000",
                                      FormatDouble(-(left + 1.0), 3), FormatDouble(right + 1.5, 3), "25.000",
                                      FormatDouble(right + 1.5, 3), "桥梁"}));
    EXPECT_EQ(Cells(4, 1, 3), (Texts{"", "K0+035.000", FormatDouble(endLeft + 1.0, 3)}));
    EXPECT_EQ(Cell(4, 9), CString("桥梁"));
    EXPECT_EQ(Cells(5, 1, 2), (Texts{"3", "K0+040.000"}));
    EXPECT_EQ(Cell(5, 9), CString(""));

    m_model.ShowLandAreaTable();
    EXPECT_EQ(View().m_strTitle, CString("用地面积计算表"));
    ASSERT_EQ(View().GetRowCount(), 6);
    for (int col = 1; col <= 9; ++col)
        EXPECT_EQ(View().GetColumnCarry(col) != 0, col >= 6 && col <= 8) << col;
    // Rows with their chainage and total width; each strip stands on the row where it starts.
    const double widths[] = {25.0, 29.0, left + 2.0 + right + 1.5, endLeft + 1.0 + endRight + 1.5, 33.0, 37.0};
    const double chainages[] = {0.0, 20.0, 25.0, 35.0, 40.0, 60.0};
    EXPECT_EQ(Cells(3, 3, 5), (Texts{FormatDouble(left + 2.0, 3), FormatDouble(right + 1.5, 3),
                                      FormatDouble(widths[2], 3)}));
    double total = 0.0;
    for (int r = 1; r < 6; ++r) {
        SCOPED_TRACE(r);
        const double d = chainages[r] - chainages[r - 1];
        const double area = (widths[r - 1] + widths[r]) / 2.0 * d;
        total += area;
        EXPECT_EQ(Cells(r, 6, 8), (Texts{FormatDouble(d, 3), FormatDouble(area, 3),
                                          FormatDouble(area * 0.0015, r == 3 ? 3 : 4)}));
    }
    EXPECT_EQ(Cells(6, 6, 8), (Texts{"", "", ""}));
    EXPECT_EQ(Notes(), (Texts{"合计", FormatDouble(total, 3) + "平方米(" + FormatDouble(total * 0.0015, 4) + "亩)", ""}));
}

TEST_F(LandTableTest, MarkedSectionsAndRowsThatCannotBeEvaluated)
{
    // Sections 10 to 13 listed: the first marked with range 1, the next inside it, the third
    // marked with range 2 and the last inside that one, so no end row follows.
    for (int i = 0; i < 10; ++i)
        AddLand(2.0 * i, 10.0, 10.0);
    AddLand(100.0, 10.0, 10.0, 1);
    AddLand(120.0, 10.0, 10.0, -1);
    AddLand(140.0, 10.0, 10.0, 2);
    AddLand(160.0, 10.0, 10.0, -2);
    m_model.m_nCalcFirst = 10;
    AddDeduction(110.0, 150.0, "桥梁");
    // Off the plan's end by far more than the evaluation's extension.
    AddDeduction(1500.0, 1600.0, "隧道");
    m_model.m_nAreaDecimals = 1;

    m_model.ShowLandAreaTable();
    ASSERT_EQ(View().GetRowCount(), 6);
    EXPECT_EQ(Cells(1, 1, 2), (Texts{"11", "K0+100.000"}));
    EXPECT_EQ(Cells(2, 1, 2), (Texts{"", "K0+110.000"}));
    EXPECT_EQ(Cells(3, 1, 2), (Texts{"12", "K0+120.000"}));
    EXPECT_EQ(Cell(3, 9), CString("桥梁"));
    EXPECT_EQ(Cells(4, 1, 2), (Texts{"13", "K0+140.000"}));
    // Not evaluated: its description alone, and the strip from the section before it to the
    // next row with widths.
    EXPECT_EQ(Cells(5, 1, 9), (Texts{"", "", "", "", "", "20.000", "400.0", "0.60", "隧道"}));
    EXPECT_EQ(Cells(4, 6, 8), (Texts{"", "", ""}));
    EXPECT_EQ(Cells(6, 1, 2), (Texts{"14", "K0+160.000"}));
    EXPECT_EQ(Cell(6, 9), CString("隧道"));
}

} // namespace
