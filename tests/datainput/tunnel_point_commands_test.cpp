// The commands on the tunnel's measured points: the sort by the stations their coordinates lie
// at, and the live measurement whose points the instrument dialog records into the grid.

#include "data_view_fixture.h"

#include "instrument/ui/port_dlg.h"

#include <QPointer>

namespace {

using Cells = std::vector<CString>;

class TunnelPointCommands : public DataViewFixture {
protected:
    void SetUp() override
    {
        DataViewFixture::SetUp();
        g_pPortDlg = &m_port;
        g_pDataView = &m_view;
    }

    void TearDown() override
    {
        m_port.DestroyWindow();
        g_pDataView = nullptr;
        g_pPortDlg = nullptr;
        DataViewFixture::TearDown();
    }

    CListEx& Grid() { return m_view.m_List; }

    // Measured points of the excavation stage, shown: name and X (the station on the straight
    // plan), Y beside the line.
    void ShowPoints(const std::vector<std::pair<const char*, const char*>>& points)
    {
        m_tunnel.m_arLxClPt[0].SetSize(static_cast<int>(points.size()));
        for (int i = 0; i < static_cast<int>(points.size()); ++i) {
            m_tunnel.m_arLxClPt[0][i].m_strName = points[i].first;
            m_tunnel.m_arLxClPt[0][i].m_strX = points[i].second;
            m_tunnel.m_arLxClPt[0][i].m_strY = "3";
        }
        m_view.ShowDataType("");
        m_view.ShowDataType("SD_LXCLDM0");
    }

    Cells Names()
    {
        Cells names;
        for (int r = 0; r < Grid().GetRowCount(); ++r)
            names.push_back(Grid().GetCellText(r, 1));
        return names;
    }

    // The points as a measurement leaves them in the dialog's grid, before its empty last row.
    void Receive(const std::vector<std::pair<const char*, const char*>>& points)
    {
        if (!m_port.GetWindow())
            m_port.Create(CPortDlg::IDD, &m_view);
        CListEx& grid = m_port.GetWindow()->m_grid;
        grid.SetRows(static_cast<int>(points.size()), [&](int row, CStringArray& cells) {
            const char* const values[] = {points[row].first, "100.5", "2", "50", points[row].second};
            for (int f = 0; f < 5; ++f)
                cells[CPortDlg::ColName + f] = values[f];
        });
        m_port.m_nTransferState = CPortDlg::TransferMeasuring;
    }

    CPortDlg m_port;
};

TEST_F(TunnelPointCommands, SortOrdersRowsByTheirStationAndCanBeUndone)
{
    ComputeStraightPlan(m_line);
    ShowPoints({{"a", "12.5"}, {"b", "11"}, {"c", "11.5"}});
    Grid().SetCellText(0, 3, "-40");   // far beside the line: its offset plays no part
    ASSERT_TRUE(m_view.OnCommand(CDataView::ID_SORT_BY_COORDINATES));
    EXPECT_EQ(Names(), (Cells{"b", "c", "a", ""}));
    EXPECT_TRUE(Responder().Messages().empty());
    // The context command leaves the model's order to the next store.
    EXPECT_EQ(m_tunnel.m_arLxClPt[0][0].m_strName, CString("a"));
    m_view.OnUndo();
    EXPECT_EQ(Names(), (Cells{"a", "b", "c", ""}));
}

TEST_F(TunnelPointCommands, SortRefusesAndLeavesTheGridAsItWas)
{
    const struct {
        bool plan;
        std::vector<std::pair<const char*, const char*>> points;
        int emptyY;           // row whose Y is emptied, -1 none
        const char* message;
    } cases[] = {
        {true, {{"a", "1"}}, -1, "数据过少，不需排序。"},
        {false, {{"a", "2"}, {"b", "1"}}, -1, "全线测设的平面设计数据尚未正确输入。"},
        // The empty Y of row 3 is met before the point of row 5 past the line's end.
        {true, {{"a", "5"}, {"b", "4"}, {"c", "3"}, {"d", "2"}, {"e", "5000"}}, 2,
         "第3行数据的X、Y坐标输入不完整。"},
        {true, {{"a", "5"}, {"b", "4"}, {"c", "3"}, {"d", "2"}, {"e", "5000"}}, -1,
         "第5行数据的X、Y坐标未能查询到其对应的桩号。请检查坐标及全线测设数据"},
        // And the point of row 2 past the line's end before the empty Y of row 4.
        {true, {{"a", "5"}, {"b", "5000"}, {"c", "3"}, {"d", "2"}, {"e", "1"}}, 3,
         "第2行数据的X、Y坐标未能查询到其对应的桩号。请检查坐标及全线测设数据"},
        // A coordinate its column would not take, as the project file may have brought it.
        {true, {{"a", "5"}, {"b", "4"}, {"c", "1x5"}, {"d", "2"}}, -1, "第3行处发现错误：“1x5”不是有效的数值"},
    };
    for (const auto& c : cases) {
        m_line.m_arrJd.RemoveAll();
        m_line.ClearResults();
        if (c.plan)
            ComputeStraightPlan(m_line);
        ShowPoints(c.points);
        if (c.emptyY >= 0)
            Grid().SetCellText(c.emptyY, 3, "");
        const Cells before = Names();
        Responder().ClearEvents();
        m_view.OnSortByCoordinates();
        EXPECT_EQ(Responder().Messages(), (Cells{c.message}));
        EXPECT_EQ(Names(), before) << c.message;
    }
}

TEST_F(TunnelPointCommands, SortButtonAsksTheLockThenStoresAndComputes)
{
    ComputeStraightPlan(m_line);
    ShowPoints({{"a", "20"}, {"b", "10"}});
    m_doc.m_bLocked = TRUE;
    m_doc.SetModifiedFlag(FALSE);
    Responder().AnswerMessageBox(IDYES, "文件已锁定");
    ASSERT_TRUE(m_view.OnCommand(CDataView::IDC_SORT));
    EXPECT_FALSE(m_doc.m_bLocked);
    EXPECT_EQ(Names(), (Cells{"b", "a", ""}));
    EXPECT_EQ(m_tunnel.m_arLxClPt[0][0].m_strName, CString("b"));
    EXPECT_TRUE(m_doc.IsModified());
    // The split ran on the sorted points: the layout it needs is missing.
    EXPECT_NE(m_line.m_strErrorText.Find("必须先输入隧道设计断面布置数据"), -1) << m_line.m_strErrorText;
}

TEST_F(TunnelPointCommands, LiveMeasuringRecordsPointsUnderTheRightHeadings)
{
    ShowPoints({{"a", "10"}});
    ASSERT_TRUE(m_view.OnCommand(CDataView::ID_REALTIME_MEASURE));
    const QPointer<CPortDlg::CWindow> first = m_port.GetWindow();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->parentWidget(), &m_view);
    EXPECT_FALSE(first->isModal());
    EXPECT_EQ(first->GetWindowText(), CString("全站仪通讯--数据下载"));
    ASSERT_TRUE(m_view.OnCommand(CDataView::ID_REALTIME_MEASURE));
    EXPECT_FALSE(first);

    // No point came back from the measurement.
    m_port.m_nTransferState = CPortDlg::TransferMeasuring;
    m_port.OnRecordCompute();
    EXPECT_EQ(Responder().Messages(), (Cells{"未接受到数据"}));
    EXPECT_TRUE(m_port.GetWindow());

    Receive({{"p1", "1510"}, {"p2", ""}});
    m_port.OnRecordCompute();
    EXPECT_EQ(Names(), (Cells{"a", "p1", "p2", ""}));
    EXPECT_EQ(Grid().GetCellText(1, 4), CString("50"));
    EXPECT_EQ(Grid().GetCellText(1, 5), CString("1510"));
    ASSERT_EQ(m_tunnel.m_arLxClPt[0].GetSize(), 3);
    EXPECT_EQ(m_tunnel.m_arLxClPt[0][1].m_strCode, CString("1510"));
    EXPECT_FALSE(m_port.GetWindow());
    EXPECT_EQ(m_port.m_nTransferState, int(CPortDlg::TransferIdle));

    // Nothing under way: the button does nothing.
    Responder().ClearEvents();
    m_port.OnRecordCompute();
    EXPECT_TRUE(Responder().Messages().empty());
}

// Which headings of columns 4 and 5 take the height and the code.
TEST_F(TunnelPointCommands, RecordedHeightAndCodeFollowTheHeadings)
{
    const struct {
        std::vector<const char*> headings;
        const char* h;
        const char* code;
    } cases[] = {
        {{"点号", "X", "Y", "H", "编码或桩号"}, "50", "K"},
        {{"点号", "X", "Y", "H", "设计断面"}, "50", ""},
        {{"点号", "X", "Y", "高程", "备注"}, "", "K"},
        {{"点号", "X", "Y", "实测H", "CODE"}, "50", "K"},
    };
    for (const auto& c : cases) {
        AcceptAnyStore("SD_LXDDCHX1");
        LayOutHeadings("SD_LXDDCHX1", c.headings, {});
        Receive({{"p", "K"}});
        m_port.OnRecordCompute();
        EXPECT_EQ(Grid().GetCellText(0, 4), CString(c.h)) << c.headings[4];
        EXPECT_EQ(Grid().GetCellText(0, 5), CString(c.code)) << c.headings[4];
        EXPECT_EQ(Grid().GetRowCount(), 2);
    }
}

} // namespace
