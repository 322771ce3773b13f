// The plan entry points: the chain of the current plan data type computed once, its count, and
// the element that holds a mileage.

#include "jm_table_fixture.h"

#include "alignment/jd_row.h"

#include <gtest/gtest.h>

namespace {

class PlanEntryPoints : public JmTableTest {
protected:
    // A straight of 100 m, an arc of 50 m and the closing element, from K0+000.
    void TypeElementPlan()
    {
        View().m_nPlanDataType = 1;
        AddJm({"0", "0", "0", "0", "直线"});
        AddJm({"100", "", "", "", "圆右转", "500"});
        AddJm({"150"});
    }
};

TEST_F(PlanEntryPoints, FailuresLeaveThePlanUndone)
{
    View().m_nPlanDataType = 1;
    AddJm({"0", "0", "0", "0", "直线"});
    EXPECT_EQ(View().ComputePlan(), 0);
    EXPECT_EQ(View().GetPlanElementCount(), 0);
    EXPECT_EQ(View().m_bPlanDone, 0);
    EXPECT_EQ(View().FindPlanElement(1000000.0), -2);
    EXPECT_EQ(Reported(), CString("平面数据应至少两行，请继续输入。"));

    // The intersection-point method reads its own table.
    View().m_nPlanDataType = 0;
    View().m_arrJd.Add(CPmZdView::CJd());
    EXPECT_EQ(View().ComputePlan(), 0);
    EXPECT_EQ(Reported(), CString("平面数据交点数应至少两个(路段起终点)，请继续输入。"));

    View().m_arrJd.RemoveAll();
    EXPECT_EQ(View().ComputePlan(), 1) << "an empty table is a plan of no elements";
    EXPECT_EQ(View().m_bPlanDone, 1);
    EXPECT_EQ(View().FindPlanElement(1000000.0), -2);
}

TEST_F(PlanEntryPoints, ComputedOnceUntilTheFlagIsCleared)
{
    TypeElementPlan();
    EXPECT_EQ(View().GetPlanElementCount(), 3);
    EXPECT_EQ(View().m_bPlanDone, 1);

    AddJm({"200"});
    Jm(2).m_strKind = "直线";
    EXPECT_EQ(View().GetPlanElementCount(), 3) << "the done flag keeps the chain";
    View().m_bPlanDone = 0;
    EXPECT_EQ(View().GetPlanElementCount(), 4);
    EXPECT_EQ(View().ComputePlan(), 1) << "always recomputes";
}

TEST_F(PlanEntryPoints, FindPlanElement)
{
    TypeElementPlan();
    struct Case {
        double mileage;
        int index;
        const char* why;
    } cases[] = {
        {999999.0, -1, "before the first element"},
        {1000000.0, 0, "at the start"},
        {1000099.9995, 1, "within 0.001 of the arc's start"},
        {1000099.998, 0, "inside the straight"},
        {1000120.0, 1, "inside the arc"},
        {1000150.0, 2, "at the end of the line"},
        {1000170.0, 2, "past the end: the closing element, an index every caller can read"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(View().FindPlanElement(c.mileage), c.index) << c.why;
}

} // namespace
