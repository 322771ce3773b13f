// "插入车道超高特征桩" on the crossfall table: before the current row by the right-click command,
// before the current or every row from the assist menu, and the tables they refuse.

#include "data_view_fixture.h"

namespace {

// Grid columns of the default riro plates: left outermost first, right innermost first.
enum { kStation = 1, kLeftLane = 5, kRightLane = 6 };

// Each test starts with a straight plan, a profile rising from 100 to 110 between stations 0 and
// 1000, and riro type 1. The stations 100 to 400 used below therefore lie on the profile.
class SuperelevationStakes : public DataViewFixture {
protected:
    void SetUp() override
    {
        DataViewFixture::SetUp();
        ComputeStraightPlan(m_line);
        // Crossfalls are checked against the profile.
        const char* const gradePoints[2][2] = {{"0", "100"}, {"1000", "110"}};
        for (const auto& point : gradePoints) {
            CPmZdView::CZdmShj row;
            row.m_strStation = point[0];
            row.m_strElevation = point[1];
            m_line.m_arrZdmShj.Add(row);
        }
        ASSERT_TRUE(m_line.CheckProfileDesign());
        SetRiroType(1);
    }

    void SetRiroType(int type)
    {
        // The default plates are filled in for the type before CheckPlates judges them. A failed
        // assertion leaves only this helper, not the SetUp that called it.
        CPmZdView::CBzhHdm& plates = m_line.m_BzhHdm;
        plates.SetDefaultsForType(type);
        plates.m_nRiroType = type;
        ASSERT_EQ(plates.CheckPlates(), 1);
    }

    // Rows of station and carriageway crossfalls, the shoulders falling 3 %; shown, current row
    // row.
    void Show(const std::vector<std::vector<const char*>>& rows, int row)
    {
        m_line.m_arrHpData.RemoveAll();
        for (const auto& texts : rows) {
            CPmZdView::CLkHpData record;
            record.m_strStation = texts[0];
            record.m_arrLeft.SetSize(3);
            record.m_arrRight.SetSize(3);
            // Index 0 on either side is the lane, shown in columns 5 and 6; indexes 1 and 2 are
            // the shoulders, which get -3 below.
            record.m_arrLeft[0].m_strText = texts[1];
            record.m_arrRight[0].m_strText = texts[2];
            for (int k = 1; k < 3; ++k)
                record.m_arrLeft[k].m_strText = record.m_arrRight[k].m_strText = "-3";
            m_line.m_arrHpData.Add(record);
        }
        m_line.m_bCrossfallsDone = 0;
        // From the second Show of a test on, the crossfall table is already the current one, so it
        // is left first and then shown anew with the records added above.
        m_view.ShowDataType("");
        m_view.ShowDataType("PMZD_HP");
        m_view.m_List.SetCurCell(row, 1);
        // Comes last, so that the tests see only the messages of the command they run.
        Responder().ClearEvents();
    }

    std::vector<CString> Stations()
    {
        std::vector<CString> stations;
        // The last grid row is the blank one for further input and is left out.
        for (int r = 0; r < m_view.m_List.GetRowCount() - 1; ++r)
            stations.push_back(m_view.m_List.GetCellText(r, kStation));
        return stations;
    }

    // Runs the assist item with this choice of rows.
    void RunAssist(int choice)
    {
        // The answer picks the rows: 2 takes all of them, 1 the current one, and 0 gives up. The
        // question itself also counts as a message.
        Responder().AnswerMessageDlg(choice, "本功能用于插入车道超高特征桩。");
        ASSERT_TRUE(m_view.OnCommand(CDataView::ID_ASSIST_FIRST + 2));
    }
};

TEST_F(SuperelevationStakes, TheStakeGoesBeforeTheCurrentRowWithItsCarriagewaysOnly)
{
    Show({{"100", "-2", "-2"}, {"160", "4", "-4"}}, 1);
    ASSERT_TRUE(m_view.OnCommand(CDataView::ID_INSERT_SUPERELEVATION_STATIONS));
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{});
    ASSERT_EQ(m_view.m_List.GetRowCount(), 4);
    // The left lane turns from -2 to 4 over 60 m and reaches 2, the standard crossfall with its
    // sign reversed, after 60 * 4 / 6 = 40 m, hence 140. The right lane is still at -2 there, not
    // at the -3.33 of a straight line between the rows. The shoulders stay empty.
    EXPECT_EQ(RowTexts(1), (std::vector<CString>{"140.000", "", "", "", "2", "-2", "", ""}));
    // RowTexts counts from 0 and the grid columns from 1, hence the - 1.
    EXPECT_EQ(RowTexts(2)[kLeftLane - 1], "4");
    ASSERT_EQ(m_line.m_arrHpData.GetSize(), 3);
    EXPECT_EQ(m_line.m_arrHpData[1].m_arrLeft[0].m_strText, "2");
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_TRUE(m_view.m_List.GetEnabledCommands() & 16);

    // From the full superelevation to the standard crossfall the stake lies before the latter.
    Show({{"100", "4", "-4"}, {"160", "-2", "-2"}}, 1);
    ASSERT_TRUE(m_view.OnCommand(CDataView::ID_INSERT_SUPERELEVATION_STATIONS));
    EXPECT_EQ(Stations(), (std::vector<CString>{"100", "120.000", "160"}));
}

TEST_F(SuperelevationStakes, RefusalsLeaveTableAndModelAsTheyWere)
{
    struct Case {
        std::vector<std::vector<const char*>> rows;
        int row;
        const char* message;
    };
    // In order: a full crossfall of 2 that does not exceed the standard 2, no superelevated row at
    // all, a first row with nothing before it, the blank row at the end, and a single row. The
    // third and the last both select row 0, so the last also shows that the lack of rows is
    // reported rather than the choice of row.
    const Case cases[] = {
        {{{"100", "2", "-2"}, {"160", "-2", "-2"}}, 1, "全超高横坡要大于标准横坡才需要插入超高特征桩。"},
        {{{"100", "-2", "-2"}, {"160", "-2", "-2"}}, 1,
         "当前行与前一行的车道横坡应输入完整，且其中一行数据为标准横坡，另一行为全超高横坡。"},
        {{{"100", "-2", "-2"}, {"160", "4", "-4"}}, 0, "请选择要在前一行插入特征桩的一行数据"},
        {{{"100", "-2", "-2"}, {"160", "4", "-4"}}, 2, "请先选择要在前插入特征桩的一行数据。"},
        {{{"100", "-2", "-2"}}, 0, "至少要先输入两行横坡变化数据。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Show(c.rows, c.row);
        ASSERT_TRUE(m_view.OnCommand(CDataView::ID_INSERT_SUPERELEVATION_STATIONS));
        EXPECT_EQ(Responder().Messages(), std::vector<CString>{c.message});
        // The grid has one row more than the model, the blank one, so both counts together show
        // that nothing was inserted on either side.
        EXPECT_EQ(m_view.m_List.GetRowCount(), static_cast<int>(c.rows.size()) + 1);
        EXPECT_EQ(m_line.m_arrHpData.GetSize(), static_cast<int>(c.rows.size()));
    }

    Show({{"100", "-2", "-2"}, {"160", "4", "-4"}}, 1);
    // -1 stands for a side without a carriageway plate; the rows themselves would be accepted, as
    // in the first test.
    m_line.m_BzhHdm.m_nRightCarriageway = -1;
    ASSERT_TRUE(m_view.OnCommand(CDataView::ID_INSERT_SUPERELEVATION_STATIONS));
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"项目设置的板块设置中，左右侧都必须有属性为车道的板块。"});

    // A locked project stays locked and unchanged when the user declines to unlock it.
    Show({{"100", "-2", "-2"}, {"160", "4", "-4"}}, 1);
    m_doc.m_bLocked = TRUE;
    Responder().AnswerMessageBox(IDNO, "文件已锁定，请解锁后再使用本功能。");
    ASSERT_TRUE(m_view.OnCommand(CDataView::ID_INSERT_SUPERELEVATION_STATIONS));
    EXPECT_EQ(m_line.m_arrHpData.GetSize(), 2);
    EXPECT_TRUE(m_doc.m_bLocked);
}

TEST_F(SuperelevationStakes, AllRowsGetTheirStakesInStationOrder)
{
    // Each of the three neighbouring pairs changes between standard and full superelevation, so
    // each gets a stake: 100 + 400 / 6 = 166.667, 200 + 200 / 6 = 233.333 and 300 + 400 / 6 =
    // 366.667. The current row 0 has no influence on this choice.
    Show({{"100", "-2", "-2"}, {"200", "4", "-4"}, {"300", "-2", "-2"}, {"400", "4", "-4"}}, 0);
    RunAssist(2);
    EXPECT_EQ(Responder().Messages().back(), "已插入3个超高特征桩。");
    EXPECT_EQ(Stations(),
              (std::vector<CString>{"100", "166.667", "200", "233.333", "300", "366.667", "400"}));
    EXPECT_EQ(m_line.m_arrHpData.GetSize(), 7);
    // Row 3 is the stake at 233.333, after 100, 166.667 and 200.
    EXPECT_EQ(m_view.m_List.GetCellText(3, kLeftLane), "2");
    EXPECT_EQ(m_view.m_List.GetCellText(3, kRightLane), "-2");
}

TEST_F(SuperelevationStakes, TheAssistItemRefusesWithoutAPairOrBeforeTheFirstRow)
{
    Show({{"100", "-2", "-2"}, {"200", "-2", "-2"}, {"300", "-2", "-2"}}, 0);
    RunAssist(2);
    EXPECT_EQ(Responder().Messages().back(),
              "未成功已插入超高特征桩。必须在相邻的两行数据中，一行输入标准横坡数据，另一行输入全超高横坡数据，才可以插入超高特征桩。");
    RunAssist(1);
    EXPECT_EQ(Responder().Messages().back(), "第一行数据无法在前插入特征桩，请选择其他行。");
    RunAssist(0);
    // Two runs with a question and a refusal each, then a question alone: 2 + 2 + 1 = 5. Choice 0
    // thus adds no message of its own.
    EXPECT_EQ(Responder().Messages().size(), 5u);
    EXPECT_EQ(m_line.m_arrHpData.GetSize(), 3);
    EXPECT_EQ(m_view.m_List.GetRowCount(), 4);
}

} // namespace
