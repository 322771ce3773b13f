// The data-input form: the button row and the grid placed over the view, the assist list, and the
// drawing position of the current row.

#include "data_view_fixture.h"

#include "alignment/station_records.h"
#include "app/left_view.h"
#include "platform/window_styles.h"
#include "table/property_list.h"

namespace {

class DataViewForm : public DataViewFixture {
protected:
    void SetUp() override
    {
        DataViewFixture::SetUp();
        g_nTextHeight = 12;
        g_nRowHeight = 24;
    }

    void Place(int width, int height)
    {
        m_view.resize(width, height);
        m_view.LayoutControls();
    }

    int LeftOf(int id) { return m_view.GetButton(id)->geometry().left(); }
};

TEST_F(DataViewForm, ButtonStepFollowsWidthAndVisibleButtons)
{
    // The button rectangle is (2 + i·w, 2, w + i·w, 24): w - 2 wide and 22 high.
    m_view.m_btnConvert.show();
    m_view.m_btnSort.show();
    m_view.m_btnAssist.show();
    Place(100, 300);
    EXPECT_EQ(LeftOf(CDataView::IDC_PROJECT), 2);
    EXPECT_EQ(LeftOf(CDataView::IDC_IMPORT), 22);   // trunc(94 / 16) = 5, raised to 20
    EXPECT_EQ(LeftOf(CDataView::IDC_REDO), 302);    // past the right edge, not wrapped
    EXPECT_EQ(m_view.GetButton(CDataView::IDC_REDO)->geometry().size(), QSize(18, 22));

    m_view.ShowDataType("PMZD_KZD");                // hides the optional buttons
    Place(3000, 300);
    EXPECT_EQ(LeftOf(CDataView::IDC_IMPORT), 86);   // 4 × 12 + 36 = 84 caps the step
    EXPECT_EQ(LeftOf(CDataView::IDC_TOTAL_STATION), 2 + 4 * 84);
    EXPECT_EQ(LeftOf(CDataView::IDC_REDO), 2 + 12 * 84);
    EXPECT_EQ(m_view.m_List.geometry(), QRect(0, 24, 3002, 276));
}

TEST_F(DataViewForm, AssistCommandShowsItsButtonAtOnce)
{
    m_view.ShowDataType("");
    Place(3000, 300);
    int calls = 0;
    m_view.AddAssistCommand("获取中桩高程", &calls, 0, [](void* context, CString key, int row) {
        ++*static_cast<int*>(context);
        return CString(key + (row < 0 ? "" : "?"));
    });
    ASSERT_EQ(m_view.m_arrAssist.GetSize(), 1);
    const CDataView::CAssistCommand& entry = m_view.m_arrAssist[0];
    EXPECT_EQ(entry.m_strText, "获取中桩高程");
    EXPECT_EQ(entry.m_pfnCallback(entry.m_pContext, "K", -1), "K");
    EXPECT_EQ(calls, 1);
    // 转换 and 排序 are hidden and take no slot: 辅助 is the fifth button.
    EXPECT_TRUE(m_view.m_btnAssist.isVisibleTo(&m_view));
    EXPECT_EQ(LeftOf(CDataView::IDC_ASSIST), 2 + 4 * 84);
    EXPECT_EQ(LeftOf(CDataView::IDC_TOTAL_STATION), 2 + 5 * 84);

    m_view.ShowDataType("PMZD_PM");
    EXPECT_EQ(m_view.m_arrAssist.GetSize(), 0);
    EXPECT_FALSE(m_view.m_btnAssist.isVisibleTo(&m_view));
}

TEST_F(DataViewForm, SwitchingKindsResetsTheGridAndTheStakeoutProperties)
{
    CPropertyList properties;
    properties.Create(WS_CHILD | LVS_REPORT, CRect(), &m_view, 1);
    CLeftView left;
    left.m_pPropertyList = &properties;
    g_pLeftView = &left;
    properties.InsertColumn(0, "项目");
    properties.InsertColumn(1, "数据");
    properties.m_arrItem.SetSize(7);
    for (int row = 0; row < 7; ++row)
        properties.InsertItem(row, "");
    properties.m_arrItem[0].m_arrChoices.Add("极坐标法");
    LayOut("DLFY_YQX", {"桩号"}, {{"100"}});
    properties.SetItemText(0, 1, "极坐标法");
    properties.SetItemText(5, 1, "2.5");
    m_view.ShowDataType("ABC");   // a kind without a layout
    g_pLeftView = nullptr;
    left.m_pPropertyList = nullptr;

    EXPECT_EQ(properties.m_arrItem[0].m_arrChoices.GetSize(), 0);
    EXPECT_EQ(properties.GetItemText(0, 1), "");
    EXPECT_EQ(properties.GetItemText(5, 1), "2.5");   // only rows 0-4 belong to the kind
    EXPECT_EQ(m_view.m_List.GetColumnCount(), 1);
    EXPECT_EQ(m_view.m_List.GetColumnTitle(0), "序号");
    EXPECT_EQ(m_view.m_List.GetRowCount(), 1);
    EXPECT_FALSE(m_view.IsLaidOut());
}

TEST_F(DataViewForm, CopiedImportPointStartsFromZero)
{
    CDataView::CSwPoint point;
    point.m_strName = "P1";
    const CDataView::CSwPoint copy(point);
    EXPECT_EQ(copy.m_strName, "P1");
    EXPECT_EQ(copy.m_dStation, 0.0);
    EXPECT_EQ(copy.m_dOffset, 0.0);
}

TEST_F(DataViewForm, DrawPointOfTheCurrentRow)
{
    double x = -1, y = -1;
    // No current row.
    // Showing a kind clears the drawing, so the drawing kind is set after it.
    LayOut("PMZD_ZBCHX", {"点名", "坐标X(m)", "坐标Y(m)"}, {{"A", "100.5", "200.25"}, {"B", "100.5m", "200.25"}});
    m_drawing.m_nDrawingKind = 11;
    EXPECT_FALSE(m_view.GetCurrentRowDrawPoint(&x, &y));
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
    // The X and Y cells place the row even with the plan not computed.
    m_view.m_List.SetCurCell(0, 1);
    EXPECT_TRUE(m_view.GetCurrentRowDrawPoint(&x, &y));
    EXPECT_EQ(x, 100.5);
    EXPECT_EQ(y, 200.25);
    // A coordinate that does not read whole places the row nowhere.
    m_view.m_List.SetCurCell(1, 1);
    EXPECT_FALSE(m_view.GetCurrentRowDrawPoint(&x, &y));
    // A heading whose double-byte character ends in the byte "X" names no X column.
    LayOut("PMZD_ZBCHX", {"点名", "乆", "坐标Y(m)"}, {{"A", "100", "200"}});
    m_drawing.m_nDrawingKind = 11;
    m_view.m_List.SetCurCell(0, 1);
    EXPECT_FALSE(m_view.GetCurrentRowDrawPoint(&x, &y));
}

TEST_F(DataViewForm, DrawPointFromStations)
{
    ComputeStraightPlan(m_line);
    auto planPoint = [this](const char* station) {
        CZh zh;
        zh.station = m_line.ParseStation(station);
        EXPECT_TRUE(m_line.EvaluatePlan(zh, false));
        return std::pair(zh.x, zh.y);
    };
    double x = 0, y = 0;

    // An empty cell with the hint "同上" takes the nearest station above; the last column is a
    // station column too.
    LayOut("PMZD_DZHFY_D", {"备注", "桩号"}, {{"a", "300"}, {"b", ""}, {"c", ""}});
    m_drawing.m_nDrawingKind = 12;
    m_view.m_List.m_arrColAttrib[2].m_strHint = "同上";
    m_view.m_List.SetCurCell(2, 1);
    ASSERT_TRUE(m_view.GetCurrentRowDrawPoint(&x, &y));
    EXPECT_EQ(std::pair(x, y), planPoint("300"));

    // Another hint skips the empty cell for the next station column.
    LayOut("PMZD_DZHFY_LX", {"起点桩号", "终点桩号", "备注"}, {{"100", "400", ""}, {"", "500", ""}});
    m_drawing.m_nDrawingKind = 12;
    m_view.m_List.m_arrColAttrib[1].m_strHint = "0";
    m_view.m_List.SetCurCell(1, 1);
    ASSERT_TRUE(m_view.GetCurrentRowDrawPoint(&x, &y));
    EXPECT_EQ(std::pair(x, y), planPoint("500"));

    // A station beyond the line places nothing.
    LayOut("PMZD_ZHCHX", {"桩号", "备注"}, {{"5000", ""}});
    m_drawing.m_nDrawingKind = 12;
    m_view.m_List.SetCurCell(0, 1);
    EXPECT_FALSE(m_view.GetCurrentRowDrawPoint(&x, &y));
}

TEST_F(DataViewForm, DrawPointOnTheProfile)
{
    m_line.m_dProfileExaggeration = 10;
    double x = 0, y = 0;
    LayOut("PMZD_ZDMDMX", {"桩号", "高程"}, {{"1500.208", "101.25"}, {"1600", ""}});
    m_drawing.m_nDrawingKind = 17;
    m_view.m_List.SetCurCell(0, 1);
    ASSERT_TRUE(m_view.GetCurrentRowDrawPoint(&x, &y));
    EXPECT_DOUBLE_EQ(x, 1012.5);
    EXPECT_DOUBLE_EQ(y, m_line.ParseStation("1500.208"));
    // An empty elevation cell places nothing.
    m_view.m_List.SetCurCell(1, 1);
    EXPECT_FALSE(m_view.GetCurrentRowDrawPoint(&x, &y));
    // Other drawing kinds place nothing.
    m_drawing.m_nDrawingKind = 15;
    m_view.m_List.SetCurCell(0, 1);
    EXPECT_FALSE(m_view.GetCurrentRowDrawPoint(&x, &y));
}

} // namespace
