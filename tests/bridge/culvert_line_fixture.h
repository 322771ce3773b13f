#pragma once
// A riro due north from K0+000 (x = station, y = 0) for 1000 m, then 60 degrees to the right on
// an arc of radius 500; and a culvert body that sits square on its straight.

#include "../alignment/jd_table_fixture.h"

#include "bridge/small_bridge_data.h"

class CulvertLineTest : public JdTableTest {
protected:
    static constexpr double kOrigin = 1000000.0;  // continuous mileage of K0+000

    void SetUp() override
    {
        JdTableTest::SetUp();
        const auto points = Traverse({0, 0}, {{0, 1000}, {60, 1000}});
        AddJd("QD", "K0+000", points[0]);
        AddJd("JD1", "", points[1], {.radius = "500"});
        AddJd("ZD", "", points[2]);
    }

    // At K0+500, 6 m wide, 5 m of axis to the left and 7 m to the right.
    static CQhBody Body(const char* station = "500")
    {
        CQhBody body;
        body.m_strCenterStation = station;
        body.m_strWidth = "6";
        body.m_strLeftLength = "5";
        body.m_strRightLength = "7";
        return body;
    }
};
