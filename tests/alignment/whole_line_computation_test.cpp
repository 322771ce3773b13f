// The whole line at once: the re-check of every input table in its fixed order, the evaluation of
// the whole station list, and the failures that name the station or the setting at fault.

#include "station_list_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

class WholeLineComputationTest : public StationListTest {
protected:
    void AddGround(std::initializer_list<const char*> stations)
    {
        for (const char* station : stations) {
            CPmZdView::CZdmDmx row;
            row.m_strStation = station;
            row.m_strElevation = "100";
            View().m_arrZdmDmx.Add(row);
        }
        View().m_bGroundLineDone = 0;
    }

    void AddChangeRow(CArray<CPmZdView::CLkHpData>& table, const char* station,
                      const char* transition)
    {
        CPmZdView::CLkHpData row;
        row.m_strStation = station;
        row.m_strTransition = transition;
        table.Add(row);
    }

    void AddStructure(const char* start, const char* end, const char* name)
    {
        CPmZdView::CQlSdData row;
        row.m_strStartStation = start;
        row.m_strEndStation = end;
        row.m_strName = name;
        View().m_arrQlSd.Add(row);
    }

    void AddJunction(const char* name, const char* station)
    {
        CPmZdView::CJchk row;
        row.m_strName = name;
        row.m_strStation = station;
        row.m_strData = "1;90;50;15;-10;15;-10;3.5;5;3.5;5";
        View().m_arrJchk.Add(row);
    }
};

TEST_F(WholeLineComputationTest, CheckAllDataStopsAtTheFirstFaultyTable)
{
    // Every table from the faulty one on is faulty as well: the text reported is the one of the
    // first, so none of the later checks ran.
    const char* const messages[] = {
        "平面数据交点数应至少两个(路段起终点)，请继续输入。",
        "纵断面地面线数据应至少两个桩号！请继续输入",
        "纵断面数据变坡点数应至少两个(路段起、终点)，请继续输入。",
        "路宽变化数据第1变化点处发现错误：\r\n  桩号必须输入；\r\n",
        "横坡变化数据第1变化点处发现错误：\n  不支持的过渡方式；\n",
        "桥梁隧道数据第1点处发现错误：\r\n  桥梁或隧道名称必须输入；\r\n",
        "第1行交叉口数据名称必须输入",
    };
    for (int faulty = 0; faulty <= 7; ++faulty) {
        SCOPED_TRACE(faulty);
        SetUp();
        View().m_BzhHdm.SetDefaultsForType(1);
        if (faulty > 0)
            AddShiftedLine();
        else
            AddJd("QD", "K0+000", {0, 0});
        AddGround(faulty > 1 ? std::initializer_list<const char*>{"K0+000", "K1+000"}
                             : std::initializer_list<const char*>{"K0+000"});
        if (faulty > 2)
            AddProfile({"K0+000,100", "K2+000,101"});
        else
            AddProfile({"K0+000,100"});
        if (faulty <= 3)
            AddChangeRow(View().m_arrLkData, "", "");
        if (faulty <= 4)
            AddChangeRow(View().m_arrHpData, "K0+100", "四次抛物线");
        AddStructure("K0+100", "K0+240", faulty <= 5 ? "" : "A桥");
        if (faulty <= 6)
            AddJunction("", "K0+300");

        if (faulty < 7) {
            EXPECT_EQ(View().CheckAllData(), 0);
            EXPECT_EQ(Reported(), CString(messages[faulty]));
        } else {
            EXPECT_EQ(View().CheckAllData(), 1) << Reported();
            EXPECT_EQ(View().m_bJunctionsDone, 1);
            // Done tables are not checked again: a plan table spoiled behind the model's back
            // goes unseen until its store clears the flag.
            View().m_arrJd.SetSize(1);
            EXPECT_EQ(View().CheckAllData(), 1);
            View().m_bPlanDone = 0;
            EXPECT_EQ(View().CheckAllData(), 0);
            EXPECT_EQ(Reported(), CString(messages[0]));
        }
    }
}

TEST_F(WholeLineComputationTest, EveryStationEvaluatedInFull)
{
    View().m_BzhHdm.SetDefaultsForType(1);
    AddShiftedLine();
    AddProfile({"K0+000,100", "K1+000,104,10000", "K2+000,101"});
    AddStructure("K0+100", "K0+240", "A桥");
    AddJunction("J1", "K0+300");
    ASSERT_EQ(View().ComputeWholeLine(), 1) << Reported();
    EXPECT_EQ(View().m_bWholeLineDone, 1);
    EXPECT_EQ(View().m_bProfileStationsDone, 1);
    ASSERT_GT(List().GetSize(), 100);
    // The profile reaches from K0+000 to K2+000, past both ends of the plan.
    for (const CZh& zh : List()) {
        const bool onPlan = zh.station > kOrigin + 1 && zh.station < kOrigin + 1954;
        EXPECT_EQ(zh.doneFlags, onPlan ? CZh::DoneAll : CZh::DoneElevation) << zh.station;
    }
    // The position of a whole station on the first straight, due north from the origin.
    EXPECT_NEAR(One(500).x, 500 - kShift, 1e-6);
    EXPECT_NEAR(One(500).y, 0.0, 1e-9);
}

TEST_F(WholeLineComputationTest, StationsBeyondThePlanOrTheProfileAreNoFailure)
{
    AddShiftedLine();
    AddProfile({"K0+000,100", "K1+000,101"});
    ASSERT_EQ(View().ComputeWholeLine(), 1) << Reported();
    // K0+000 lies before the plan, everything after K1+000 beyond the profile.
    for (const CZh& zh : List()) {
        const bool onPlan = zh.station > kOrigin + 1;
        const bool onProfile = zh.station < kOrigin + 1000.001;
        const int expected = (onPlan ? CZh::DonePlan | CZh::DoneWidths : 0) |
                             (onProfile ? CZh::DoneElevation : 0) |
                             (onPlan && onProfile ? CZh::DoneLevels : 0);
        EXPECT_EQ(zh.doneFlags, expected) << zh.station;
    }
    EXPECT_EQ(One(0).doneFlags, CZh::DoneElevation);
    EXPECT_EQ(One(1940).doneFlags, CZh::DonePlan | CZh::DoneWidths);
}

TEST_F(WholeLineComputationTest, StationThatCannotBeEvaluatedFailsTheWholeLine)
{
    // Plate edges taken from edge lines, but no edge line drawn: no station gets its widths.
    View().m_BzhHdm.SetDefaultsForType(1);
    View().m_BzhHdm.m_nWidthType = 1;
    AddShiftedLine();
    View().m_bWholeLineDone = 1;
    EXPECT_EQ(View().ComputeWholeLine(), 0);
    EXPECT_EQ(Reported(), CString("全线逐桩计算失败：桩号K0+006.876的路幅宽度无法计算。\n"
                                  "共有101个桩号未能完整计算，请检查道路边线数据。"));
    EXPECT_EQ(View().m_strErrorText, Reported());
    EXPECT_EQ(View().m_bWholeLineDone, 0);
    EXPECT_EQ(View().m_bProfileStationsDone, 0);
}

TEST_F(WholeLineComputationTest, StationIntervalOutsideItsRangeIsReported)
{
    struct Case {
        double interval;
        const char* shown;
    };
    const Case cases[] = {
        {0.0, "0"},
        {0.005, "0.005"},
        {2000000.0, "2000000"},
        {-20.0, "-20"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        SetUp();
        AddShiftedLine();
        View().m_dStationInterval = c.interval;
        View().m_bWholeLineDone = 1;
        View().m_arrZh.SetSize(3);
        EXPECT_EQ(View().ComputeWholeLine(), 0);
        EXPECT_EQ(Reported(), "桩号间隔（" + CString(c.shown) +
                                  "米）应在0.01米至1000000米之间，请在项目设置中重新输入。");
        // The setting is the user's to correct; the earlier list is left alone.
        if (std::isnan(c.interval))
            EXPECT_TRUE(std::isnan(View().m_dStationInterval));
        else
            EXPECT_EQ(View().m_dStationInterval, c.interval);
        EXPECT_EQ(View().m_bWholeLineDone, 0);
        EXPECT_EQ(List().GetSize(), 3);
    }

    // The bounds themselves are usable intervals.
    SetUp();
    AddShiftedLine();
    View().m_dStationInterval = 1000000.0;
    EXPECT_EQ(View().ComputeWholeLine(), 1) << Reported();
    EXPECT_EQ(List().GetSize(), 5);  // the main points only
}

TEST_F(WholeLineComputationTest, ProfileElevationsOnly)
{
    AddShiftedLine();
    EXPECT_EQ(View().ComputeProfileElevations(), 0);  // no grade points

    AddProfile({"K0+000,100", "K1+000,104,10000", "K2+000,101"});
    ASSERT_EQ(View().ComputeProfileElevations(), 1) << Reported();
    EXPECT_EQ(View().m_bProfileStationsDone, 1);
    EXPECT_EQ(View().m_bWholeLineDone, 0);
    for (const CZh& zh : List())
        EXPECT_EQ(zh.doneFlags, CZh::DoneElevation) << zh.station;
    EXPECT_NEAR(One(500).elevation, 102.0, 1e-9);

    // After the whole line nothing is rebuilt.
    ASSERT_EQ(View().ComputeWholeLine(), 1) << Reported();
    View().m_arrZh.RemoveAll();
    EXPECT_EQ(View().ComputeProfileElevations(), 1);
    EXPECT_EQ(List().GetSize(), 0);
}

} // namespace
