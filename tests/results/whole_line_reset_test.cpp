// The project reset and the discarding of results as the result tables meet them: no table left
// behind, the instrument set-up and sign-off texts back to a new project's, and a station list
// built again from the input on the next table.

#include "../alignment/station_list_fixture.h"
#include "result_reading.h"

namespace {

class WholeLineResetTest : public ResultReading<StationListTest> {};

TEST_F(WholeLineResetTest, ProjectResetLeavesNoTableAndANewProjectsSetup)
{
    AddShiftedLine();
    ASSERT_TRUE(View().ShowCalcTable("ZHXZHZHZB1", -1)) << Reported();
    ASSERT_GT(View().GetRowCount(), 0);
    CPmZdView& v = View();
    v.m_strSupervisor = "王监理";
    v.m_strSetupStationName = "KZ1";
    v.m_dSetupStationX = 3500000.0;
    v.m_dSetupStationY = 500000.0;
    v.m_dSetupStationElevation = 85.2;
    v.m_strInstrumentHeight = "1.52";
    v.m_dPrismHeight = 2.0;
    v.m_bPlanLabelHundreds = 1;
    v.SetHeaderText(0, "某某公路");
    v.SetHeaderText(1, "第一合同段");

    v.SetDefaultSettings();
    EXPECT_EQ(v.GetRowCount(), 0);
    EXPECT_EQ(v.GetColCount(), 0);
    EXPECT_EQ(v.m_strTitle, CString(""));
    EXPECT_EQ(v.GetHeaderText(0), CString("　　　公路　　　段"));
    EXPECT_EQ(v.GetHeaderText(1), CString(""));
    EXPECT_EQ(v.m_strSupervisor, CString(""));
    EXPECT_EQ(v.m_strSetupStationName, CString(""));
    EXPECT_EQ(v.m_dSetupStationX, 0.0);
    EXPECT_EQ(v.m_dSetupStationY, 0.0);
    EXPECT_EQ(v.m_dSetupStationElevation, 0.0);
    EXPECT_EQ(v.m_strInstrumentHeight, CString(""));
    EXPECT_EQ(v.m_dPrismHeight, 1.68);
    EXPECT_EQ(v.m_bPlanLabelHundreds, 0);
}

TEST_F(WholeLineResetTest, AfterClearingResultsTheNextTableBuildsTheStationListAgain)
{
    AddShiftedLine();
    ASSERT_TRUE(View().ShowCalcTable("ZHXZHZHZB1", -1)) << Reported();
    const int rows = View().GetRowCount();
    // An interval the list built so far does not know of.
    View().m_dStationInterval = 50.0;
    View().ClearResults();
    EXPECT_EQ(View().GetColCount(), 0);
    EXPECT_EQ(List().GetSize(), 0);

    ASSERT_TRUE(View().ShowCalcTable("ZHXZHZHZB1", -1)) << Reported();
    EXPECT_EQ(View().GetRowCount(), List().GetSize());
    EXPECT_LT(View().GetRowCount(), rows);
    EXPECT_EQ(View().m_bWholeLineDone, 1);
}

} // namespace
