// The profile ground line: its check, which lists every faulty point, and the ground elevation
// interpolated at any mileage.

#include "whole_line_model_fixture.h"

namespace {

class GroundLineTest : public WholeLineModelTest {
protected:
    void AddPoint(const char* station, const char* elevation)
    {
        CPmZdView::CZdmDmx point;
        point.m_strStation = station;
        point.m_strElevation = elevation;
        View().m_arrZdmDmx.Add(point);
        View().m_bGroundLineDone = 0;
    }
};

TEST_F(GroundLineTest, ElevationBetweenAndAtThePoints)
{
    AddPoint("K0+100", "10");
    AddPoint("K0+200", "20");
    AddPoint("K0+200", "30");  // equal mileages pass; the first one answers
    AddPoint("K0+300", "0");
    ASSERT_EQ(View().CheckGroundLine(), 1);
    EXPECT_EQ(View().m_bGroundLineDone, 1);
    EXPECT_EQ(View().m_arrZdmDmx[1].m_dMileage, 1000200.0);
    EXPECT_EQ(m_draw1.m_strNoDrawingText, CString());

    struct Case {
        double mileage;
        int found;
        double elevation;
    };
    // Tolerance 0.005: a point within it answers with its own elevation.
    const Case cases[] = {
        {1000150.0, 1, 15.0},   {1000100.0, 1, 10.0},  {1000099.996, 1, 10.0},
        {1000099.994, 0, 0.0},  {1000200.003, 1, 20.0}, {1000250.0, 1, 15.0},
        {1000300.004, 1, 0.0},  {1000300.006, 0, 0.0},  {-1e10, 0, 0.0},
    };
    for (const Case& c : cases) {
        double elevation = -99.0;
        EXPECT_EQ(View().GetGroundElevation(c.mileage, elevation), c.found) << c.mileage;
        if (c.found) {
            EXPECT_NEAR(elevation, c.elevation, 1e-9) << c.mileage;
        }
    }
}

TEST_F(GroundLineTest, EveryFaultyPointIsListed)
{
    AddChainBreak("1100", "1200");  // stations 1100..1200 do not exist
    AddPoint("K0+500", "10");
    AddPoint("K0+400", "");
    AddPoint("K1+150", "11");
    AddPoint("K0+600", "12");
    AddPoint("K0+700", "");
    AddPoint("K0+800", "15x"); // not read as 15: no digits before a bad character are a number

    EXPECT_EQ(View().CheckGroundLine(), 0);
    EXPECT_EQ(View().m_bGroundLineDone, 0);
    const CString expected =
        "纵断面地面线数据有误:"
        "桩号应按顺序输入，第2号桩的桩号（K0+400)对应的实际里程应比上一桩对应的里程大，"
        "如为长链重复桩号的后一个，请前加*号。\n"
        "第2号桩（K0+400）的的高程尚未输入。\n"
        "第3号桩的桩号（K1+150)不存在，请与断链数据校核。\n"
        "第5号桩（K0+700）的的高程尚未输入。\n"
        "纵断面地面线数据第6行(桩号:K0+800)处发现错误：\n"
        "  “15x”不是有效的数值；\n";
    EXPECT_EQ(m_draw1.m_strNoDrawingText, expected);
    EXPECT_EQ(m_draw2.m_strNoDrawingText, expected);
    double elevation = 0.0;
    EXPECT_EQ(View().GetGroundElevation(1000550.0, elevation), 0);

    // Every user asks again and gets the check's answer until the rows are mended.
    View().m_arrZdmDmx.RemoveAt(2);
    View().m_arrZdmDmx[1].m_strStation = "K0+550";
    View().m_arrZdmDmx[1].m_strElevation = "11";
    View().m_arrZdmDmx[3].m_strElevation = "13";
    View().m_arrZdmDmx[4].m_strElevation = "15";
    EXPECT_EQ(View().GetGroundElevation(1000550.0, elevation), 1);
    EXPECT_DOUBLE_EQ(elevation, 11.0);
    EXPECT_EQ(m_draw1.m_strNoDrawingText, CString());
}

TEST_F(GroundLineTest, LengthOfTheList)
{
    AddPoint("K0+100", "10");
    EXPECT_EQ(View().CheckGroundLine(), 0);
    EXPECT_EQ(m_draw1.m_strNoDrawingText, CString("纵断面地面线数据应至少两个桩号！请继续输入"));

    // An emptied table is sound again and no longer shows the old fault.
    View().m_arrZdmDmx.RemoveAll();
    EXPECT_EQ(View().CheckGroundLine(), 1);
    EXPECT_EQ(View().m_bGroundLineDone, 1);
    EXPECT_EQ(m_draw1.m_strNoDrawingText, CString());
    double elevation = 0.0;
    EXPECT_EQ(View().GetGroundElevation(1000000.0, elevation), 0);
}

TEST_F(GroundLineTest, FaultyChainBreaksStopTheCheck)
{
    AddChainBreak("1100", "");
    AddPoint("K0+100", "10");
    AddPoint("K0+200", "20");
    EXPECT_EQ(View().CheckGroundLine(), 0);
    EXPECT_EQ(View().m_bGroundLineDone, 0);
    double elevation = 0.0;
    EXPECT_EQ(View().GetGroundElevation(1000150.0, elevation), 0);
}

}  // namespace
