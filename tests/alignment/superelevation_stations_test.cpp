// Superelevation feature stations inserted between a row of standard crossfall and a row of full
// superelevation, and the rows the insertion refuses.

#include "cross_section_fixture.h"

#include "alignment/width_crossfall_row.h"

#include "platform/c_locale.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class SuperelevationStations : public CrossSectionTest {
protected:
    void SetUp() override
    {
        CrossSectionTest::SetUp();
        StraightPlan();
        Profile({"0,100", "2000,120"});
    }

    // Two rows of the two carriageways' crossfalls (the other plates left empty).
    void TwoRows(const char* left1, const char* right1, const char* left2, const char* right2)
    {
        View().m_arrHpData.RemoveAll();
        AddCrossfallRow(Row("1000", "", {left1, "", ""}, {right1, "", ""}));
        AddCrossfallRow(Row("1100", "", {left2, "", ""}, {right2, "", ""}));
    }

    CPmZdView::CLkHpData& HpRow(int i) { return View().m_arrHpData[i]; }
};

TEST_F(SuperelevationStations, InsertedWhereTheOuterLaneReachesTheStandardCrossfall)
{
    struct Case {
        const char* rows[4];   // left and right carriageway of the two rows, in percent
        int slopeDecimals;
        const char* left;      // the inserted row's carriageway texts
        const char* right;
    };
    const Case cases[] = {
        {{"-2", "-2", "6", "-6"}, 3, "2", "-2"},       // standard row first: 1000 + 100 x 4 / 8
        {{"6", "-6", "-2", "-2"}, 3, "2", "-2"},       // full row first: 1100 - 50
        {{"-1.5", "-1.5", "-4.5", "4.5"}, 3, "-1.5", "1.5"}, // the left side low
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows[2]);
        View().m_nSlopeDecimals = c.slopeDecimals;
        TwoRows(c.rows[0], c.rows[1], c.rows[2], c.rows[3]);
        ASSERT_EQ(View().InsertSuperelevationStations(1), CString());
        ASSERT_EQ(View().m_arrHpData.GetSize(), 3);
        const CPmZdView::CLkHpData& inserted = HpRow(1);
        EXPECT_EQ(inserted.m_strStation, "1050.000");
        EXPECT_EQ(inserted.m_strTransition, CString());
        EXPECT_EQ(inserted.m_strCircleImprovement, CString());
        ASSERT_EQ(inserted.m_arrLeft.GetSize(), 3);
        ASSERT_EQ(inserted.m_arrRight.GetSize(), 3);
        EXPECT_EQ(inserted.m_arrLeft[0].m_strText, c.left);
        EXPECT_EQ(inserted.m_arrRight[0].m_strText, c.right);
        for (int j = 1; j < 3; ++j) {
            EXPECT_EQ(inserted.m_arrLeft[j].m_strText, CString());
            EXPECT_EQ(inserted.m_arrRight[j].m_strText, CString());
        }
        EXPECT_EQ(View().m_bCrossfallsDone, 0) << "the check's row links are stale";
        ASSERT_EQ(View().CheckCrossfallChanges(), 1) << (const char*)Reported();
        double left = 0.0;
        double right = 0.0;
        View().GetCarriagewayCrossfalls(kOrigin + 1050.0, &left, &right);
        EXPECT_NEAR(left, atof_c(c.left) / 100.0, 1e-12);
        EXPECT_NEAR(right, atof_c(c.right) / 100.0, 1e-12);
    }
}

TEST_F(SuperelevationStations, RowsThatDoNotFrameAFeatureStationAreRefused)
{
    const CString incomplete =
        "当前行与前一行的车道横坡应输入完整，且其中一行数据为标准横坡，另一行为全超高横坡。";
    struct Case {
        const char* rows[4];
        int row;
        CString message;
    };
    const Case cases[] = {
        {{"-2", "-2", "2", "-2"}, 1, "全超高横坡要大于标准横坡才需要插入超高特征桩。"},
        {{"-2", "-2", "-2", "-2"}, 1, incomplete},  // two standard rows
        {{"6", "-6", "-6", "6"}, 1, incomplete},    // two full rows
        {{"-2", "-3", "6", "-6"}, 1, incomplete},   // neither
        {{"-2", "-2", "6", "-6"}, 0, "请选择要在前一行插入特征桩的一行数据"},
        {{"-2", "-2", "6", "-6"}, 2, "请选择要在前一行插入特征桩的一行数据"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.str() + " " + std::to_string(c.row));
        TwoRows(c.rows[0], c.rows[1], c.rows[2], c.rows[3]);
        EXPECT_EQ(View().InsertSuperelevationStations(c.row), c.message);
        EXPECT_EQ(View().m_arrHpData.GetSize(), 2);
    }
}

TEST_F(SuperelevationStations, StaleOrIncompleteValuesAreNeverRead)
{
    // A table that fails its check: the check's own message, nothing inserted.
    TwoRows("-2", "-2", "6", "-6");
    HpRow(1).m_strTransition = "正弦";
    EXPECT_EQ(View().InsertSuperelevationStations(1),
              "横坡变化数据第2变化点处发现错误：\n  不支持的过渡方式；\n");
    EXPECT_EQ(View().m_arrHpData.GetSize(), 2);

    // A side without a carriageway plate.
    TwoRows("-2", "-2", "6", "-6");
    ASSERT_EQ(View().CheckCrossfallChanges(), 1);
    View().m_BzhHdm.m_nRightCarriageway = -1;
    EXPECT_EQ(View().InsertSuperelevationStations(1),
              "项目设置的道路板块中左右两侧都应设置车道，才能插入超高特征桩。");
    EXPECT_EQ(View().m_arrHpData.GetSize(), 2);

    // Rows added after the check passed, shorter than the carriageway index.
    SetPlates(1);
    ASSERT_EQ(View().CheckCrossfallChanges(), 1);
    HpRow(0).m_arrRight.RemoveAll();
    EXPECT_EQ(View().InsertSuperelevationStations(1),
              "当前行与前一行没有车道的横坡数据，无法插入超高特征桩。");
    EXPECT_EQ(View().m_arrHpData.GetSize(), 2);
}

} // namespace
