// What the coordinate sheets read before their tables: the instrument set-up, a structure row's
// points, the stake-out tolerances, and a measured point's deviations.

#include "../crosssection/capped_section_fixture.h"

#include "inspection/jc_model.h"
#include "inspection/sheet_checks.h"

#include <cmath>

namespace {

class CoordinateChecks : public CappedSectionTest {
protected:
    void SetUp() override
    {
        CappedSectionTest::SetUp();
        CPmZdView::CKzd benchmark;
        benchmark.m_strName = "BM1";
        benchmark.m_strH = "101.234";
        CPmZdView::CKzd control;
        control.m_strName = "A";
        control.m_strX = "3456700.000";
        control.m_strY = "512300.000";
        control.m_dX = 3456700.0;
        control.m_dY = 512300.0;
        Line().m_arrKzd.Add(benchmark);
        Line().m_arrKzd.Add(control);
        Line().m_bControlPointsDone = 1;
    }

    CJcModel m_records;
};

TEST_F(CoordinateChecks, TheSetUpIsCheckedInOrder)
{
    const CString stationMissing = "测站点不正确或非平面控制点。请选择控制点库中的平面控制点，或者直接输入控制点信息，格式“点名;X;Y;H”，H可以不输，中间以分号分隔。";
    const CString backsightMissing = "后视点不正确或非平面控制点。请选择控制点库中的平面控制点，或者直接输入控制点信息，格式“点名;X;Y;H”，H可以不输，中间以分号分隔。";
    const struct {
        const char* station;
        const char* backsight;
        CString message;
    } cases[] = {
        {"", "", ""},
        {"A", "", ""},
        {"", "A", "输入有后视点，则测站点必须正确输入。"},
        {"BM1", "A", stationMissing},
        {"A", "Z9", backsightMissing},
        {"A;100;200", "B;100;200", "测站点与后视点不应相同。"},
        {"A;100;200", "B;100.0;200", ""},
        {"A", "B;3456800.0;512300.0;99.5", ""},
    };
    for (const auto& c : cases) {
        CPmZdView::CKzd station, backsight;
        EXPECT_EQ(CJcModel::CheckStationBacksight(c.station, c.backsight, station, backsight), c.message)
            << c.station << " / " << c.backsight;
    }
    CPmZdView::CKzd station, backsight;
    ASSERT_EQ(CJcModel::CheckStationBacksight("A", "B;3456800.0;512300.0;99.5", station, backsight), "");
    EXPECT_EQ(station.m_strX, "3456700.000");
    EXPECT_EQ(backsight.m_strName, "B");
    EXPECT_EQ(backsight.m_strX, "3456800.0");
    EXPECT_EQ(backsight.m_strH, "99.5");
}

TEST_F(CoordinateChecks, AStructureRowsLinesBecomeItsPoints)
{
    CJcModel::CJgwJc plan;
    plan.m_data = "P1;100.10;200.20;100.104;200.2|P2; 3 ;5;100.0|;1;2";
    m_records.StructureRows(CJcModel::StructurePlan, false).Add(plan);
    CArray<CJcPt> points;
    ASSERT_EQ(m_records.ParseStructureData("JGWJC_PM", 0, points), "");
    ASSERT_EQ(points.GetSize(), 3);
    EXPECT_EQ(points[0].name, "P1");
    EXPECT_EQ(points[0].m_backsightText, "100.10");
    EXPECT_EQ(points[0].m_intermediateText, "200.20");
    EXPECT_DOUBLE_EQ(points[0].m_measX, 100.104);
    EXPECT_DOUBLE_EQ(points[0].m_measY, 200.2);
    EXPECT_EQ(points[1].x, 3.0) << "blanks around a number";
    EXPECT_TRUE(std::isnan(points[1].m_measX)) << "a measured X alone is not taken";
    EXPECT_TRUE(points[2].name.IsEmpty());

    CJcModel::CJgwJc stakeout;
    stakeout.m_data = "S1;10;20;;11;21;|S2;10;20;5.5;11;21;5.6";
    m_records.StructureRows(CJcModel::StructureStakeout, true).Add(stakeout);
    ASSERT_EQ(m_records.ParseStructureData("JGWJC_QZHY_JL", 0, points), "");
    EXPECT_TRUE(std::isnan(points[0].z));
    EXPECT_TRUE(std::isnan(points[0].m_measZ));
    EXPECT_DOUBLE_EQ(points[0].m_measX, 11.0);
    EXPECT_EQ(points[1].m_foresightText, "5.5");
    EXPECT_DOUBLE_EQ(points[1].m_measZ, 5.6);

    m_records.StructureRows(CJcModel::StructurePlan, false)[0].m_data = "P1;1;2|";
    EXPECT_EQ(m_records.ParseStructureData("JGWJC_PM", 0, points), "检测数据中设计坐标XY必须输入");
    // Letters are no coordinate, nor are the digits before them.
    for (const char* letters : {"abc", "10O.5"}) {
        m_records.StructureRows(CJcModel::StructurePlan, false)[0].m_data = CString("P1;1;2|P2;3;4;") + letters + ";5";
        EXPECT_EQ(m_records.ParseStructureData("JGWJC_PM", 0, points),
                  CString("检测数据中第2行发现错误：“") + letters + "”不是有效的数值");
    }
    m_records.StructureRows(CJcModel::StructurePlan, false)[0].m_data = "P1;;2";
    EXPECT_EQ(m_records.ParseStructureData("JGWJC_PM", 0, points), "检测数据中设计坐标XY必须输入");
}

TEST(CoordinateDeviations, StakeoutTolerancesAndPlanOffsets)
{
    // A part that does not read whole reads as 0, and is refused.
    const struct {
        const char* text;
        double plan, low, high;
        const char* fault;
    } cases[] = {
        {"5;-10;10", 5, -10, 10, ""},
        {"abc", 0, -15, 10, "“abc”不是有效的数值"},
        {"20", 20, -15, 10, ""},
        {"30;-20", 30, -20, 20, ""},
        {"30;-30;30", 30, -30, 30, ""},
        {"30;-2O;1O", 30, 0, 0, "“-2O”不是有效的数值"},
    };
    for (const auto& c : cases) {
        const CStakeoutTolerance tolerance(c.text);
        EXPECT_EQ(tolerance.plan, c.plan) << c.text;
        EXPECT_EQ(tolerance.low, c.low) << c.text;
        EXPECT_EQ(tolerance.high, c.high) << c.text;
        EXPECT_EQ(tolerance.fault, c.fault) << c.text;
    }
    // Survey coordinates 30 and 40 mm apart lie 50.00000014 mm apart in doubles: on the bound.
    const CPlanDeviation onBound(3456789.002, 512345.000, 3456789.032, 512345.040);
    EXPECT_NEAR(onBound.offset, 50.0, 1e-6);
    EXPECT_TRUE(PassesTolerance(onBound.offset, 0.0, 50.0));
    const CPlanDeviation beyond(3456789.002, 512345.000, 3456789.032, 512345.040001);
    EXPECT_FALSE(PassesTolerance(beyond.offset, 0.0, 50.0));
    const CPlanDeviation fourThree(100.0, 200.0, 100.004, 200.003);
    EXPECT_NEAR(fourThree.offset, 5.0, 1e-9);
    EXPECT_EQ(FormatDeviation(50.0004, 0, false, 0.0, 50.0), "50.0004");
}

} // namespace
