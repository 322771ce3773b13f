// The grid's notices to the data-input view: an edit stores and computes at once (unless the grid
// is too large to redraw), setting-out records follow inserted and deleted rows, and a row change
// shows the row's setting-out values.

#include "data_view_fixture.h"

#include "app/left_view.h"
#include "geometry/number_text.h"
#include "model/pending_entry_points.h"
#include "platform/window_styles.h"
#include "table/property_list.h"

namespace {

class GridNotice : public DataViewFixture {
protected:
    void SetUp() override
    {
        DataViewFixture::SetUp();
        m_properties.Create(WS_CHILD | LVS_REPORT, CRect(), &m_view, 1);
        m_properties.InsertColumn(0, "项目");
        m_properties.InsertColumn(1, "数据");
        m_properties.m_arrItem.SetSize(7);
        for (int row = 0; row < 7; ++row)
            m_properties.InsertItem(row, "");
        m_left.m_pPropertyList = &m_properties;
        g_pLeftView = &m_left;
        pending_entry_points::Clear();
    }

    void TearDown() override
    {
        g_pLeftView = nullptr;
        m_left.m_pPropertyList = nullptr;
        pending_entry_points::Clear();
        DataViewFixture::TearDown();
    }

    CString Value(int row) const { return m_properties.GetItemText(row, 1); }

    static CArray<int> Rows(std::initializer_list<int> rows)
    {
        CArray<int> list;
        for (int row : rows)
            list.Add(row);
        return list;
    }

    CPropertyList m_properties;
    CLeftView m_left;
};

TEST_F(GridNotice, LargeGridIsStoredButDrawnOnlyOnRequest)
{
    AcceptAnyStore("PMZD_ZDMDMX");
    ShowWithoutItsColumns("PMZD_ZDMDMX");
    m_view.m_List.InsertColumn(1, "桩号", LVCFMT_LEFT, 80, 1);
    m_view.MarkLaidOut();
    m_view.m_List.SetRowCount(CDataView::MaxDrawnRows + 1);
    for (int r = 0; r < CDataView::MaxDrawnRows; ++r)
        m_view.m_List.SetCellText(r, 1, "1");
    m_drawing.show();
    m_drawing.NewDrawing(10);
    m_view.OnGridNotify(CListEx::NOTIFY_DATA_CHANGED, 0);
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_EQ(m_drawing.m_strHintText, "本图数据量较大，如需显示图形，请手工点“计算”命令。");
    EXPECT_EQ(m_drawing.m_strNoticeText, "本数据量较大，不自动绘制，如需刷新图形，请手工点“计算”命令。");
    EXPECT_EQ(m_drawing.m_nDrawingKind, 10);

    // Hidden, the drawing is made at once.
    m_drawing.hide();
    m_drawing.NewDrawing(10);
    m_view.OnGridNotify(CListEx::NOTIFY_DATA_CHANGED, 0);
    EXPECT_EQ(m_drawing.m_nDrawingKind, 17);
}

TEST_F(GridNotice, DeletedSetoutRowsTakeTheirRecordsWithThem)
{
    // The station point is a setting-out value: only the records hold it.
    m_setOut.m_arYqx.SetSize(9);
    std::vector<std::vector<const char*>> rows;
    const char* names[] = {"r0", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8"};
    for (int i = 0; i < 9; ++i) {
        m_setOut.m_arYqx[i].m_str[1] = names[i];
        m_setOut.m_arYqx[i].m_str[6] = CString("S") + names[i];
        rows.push_back({names[i]});
    }
    LayOut("DLFY_YQX", {"交点名"}, rows);
    CListEx& grid = m_view.m_List;
    grid.SelectCells(2, 0, 0);
    grid.SelectCells(5, 0, 8);
    grid.SelectCells(7, 0, 8);
    grid.OnDeleteRow();
    ASSERT_EQ(m_setOut.m_arYqx.GetSize(), 6);
    const char* kept[] = {"Sr0", "Sr1", "Sr3", "Sr4", "Sr6", "Sr8"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(m_setOut.m_arYqx[i].m_str[6], kept[i]) << i;
}

TEST_F(GridNotice, RowInsertedBeforeTheFirstGetsAnEmptyRecord)
{
    m_setOut.m_arShqx.SetSize(2);
    m_setOut.m_arShqx[0].m_str[7] = "a";
    m_setOut.m_arShqx[1].m_str[7] = "b";
    // Rows without a typed cell would be trimmed as the blank end when the kind is shown.
    m_setOut.m_arShqx[0].m_str[0] = "100";
    m_setOut.m_arShqx[1].m_str[0] = "200";
    LayOut("DLFY_SHQX", {"变坡点桩号"}, {{"100"}, {"200"}});
    m_view.m_List.SelectCells(0, 1, 0);
    m_view.m_List.OnInsertRow();
    ASSERT_EQ(m_setOut.m_arShqx.GetSize(), 3);
    EXPECT_EQ(m_setOut.m_arShqx[0].m_str[7], "");
    EXPECT_EQ(m_setOut.m_arShqx[1].m_str[7], "a");
    EXPECT_EQ(m_setOut.m_arShqx[2].m_str[7], "b");
}

TEST_F(GridNotice, RowIndicesBeyondTheRecordsAreSafe)
{
    m_setOut.m_arYqx.SetSize(2);
    m_setOut.MirrorGridRows("DLFY_YQX", Rows({9, -1}), FALSE);
    EXPECT_EQ(m_setOut.m_arYqx.GetSize(), 2);
    m_setOut.MirrorGridRows("DLFY_YQX", Rows({9}), TRUE);
    EXPECT_EQ(m_setOut.m_arYqx.GetSize(), 3);
    m_setOut.MirrorGridRows("DLFY_YXNH", Rows({0}), TRUE);
    EXPECT_EQ(m_setOut.m_arYxNh.GetSize(), 0);
}

TEST_F(GridNotice, RowChangeComputesOnlyKindsOfTheRow)
{
    LayOut("PMZD_ZHCHX", {"桩号"}, {{"100"}, {"200"}, {"300"}});
    m_line.CreateTable(6, 2, "表");
    for (int item = 0; item < 3; ++item)
        m_line.SetItemRow(item, 2 * item + 1);
    m_line.show();
    m_line.m_strCurrentTable = "";
    m_view.m_List.SetCurCell(2, 1);
    EXPECT_EQ(m_line.m_nCurRow, 5);
    EXPECT_EQ(m_line.m_strCurrentTable, "") << "no compute";

    // The plan recomputes: a station typed without a notice shows up as the others' hints.
    m_view.ShowDataType("PMZD_PM");
    CListEx& grid = m_view.m_List;
    TypeCell(grid, 0, 3, "0");
    TypeCell(grid, 0, 4, "0");
    TypeCell(grid, 1, 3, "100");
    TypeCell(grid, 1, 4, "0");
    grid.SetCellText(0, 2, "50");
    grid.SetCurCell(1, 1);
    EXPECT_EQ(grid.GetCellHint(1, 2), "150");
}

TEST_F(GridNotice, NoticesKeepTheUndoButtonInStep)
{
    LayOut("PMZD_JZH", {"桩号"}, {{"100"}});
    m_view.m_List.m_arrUndo.RemoveAll();
    m_view.m_List.m_nUndoPos = -1;
    m_view.m_btnUndo.setEnabled(true);
    m_view.OnGridNotify(CListEx::NOTIFY_CUR_ROW_CHANGED, 0);
    EXPECT_FALSE(m_view.m_btnUndo.isEnabled());
}

TEST_F(GridNotice, SetoutValuesOfTheCurrentRow)
{
    // Positions 0, 10, 11, 15, 16, 17, 18 of a composite curve's record.
    m_setOut.m_arZhQx.SetSize(1);
    for (int i = 0; i < 19; ++i)
        m_setOut.m_arZhQx[0].m_str[i] = FormatInt(i);
    LayOut("DLFY_ZHQX", {"交点名"}, {{"JD"}});
    m_view.m_List.SetCurCell(0, 1);
    const char* composite[] = {"0", "10", "11", "15", "16", "17", "18"};
    for (int row = 0; row < 7; ++row)
        EXPECT_EQ(Value(row), composite[row]) << row;
    EXPECT_EQ(m_properties.m_arrItem[3].m_nType, 7);
    // The blank row has no record: nothing, not even the method.
    m_view.m_List.SetCurCell(1, 1);
    for (int row = 0; row < 7; ++row)
        EXPECT_EQ(Value(row), "") << row;

    // A method kept as "显示图形" shows as the default; showing leaves the record as it is.
    m_setOut.m_arZhQx[0].m_str[0] = "显示图形";
    m_view.m_List.m_nCurRow = 0;
    m_view.ShowStakeoutParameters();
    EXPECT_EQ(Value(0), "极坐标法");
    EXPECT_EQ(m_setOut.m_arZhQx[0].m_str[0], "显示图形");

    // The vertical curve takes only the extra stakes.
    m_setOut.m_arShqx.SetSize(1);
    m_setOut.m_arShqx[0].m_str[7] = "K1";
    m_setOut.m_arShqx[0].m_str[0] = "100";
    LayOut("DLFY_SHQX", {"变坡点桩号"}, {{"100"}});
    m_view.m_List.SetCurCell(0, 1);
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(m_properties.m_arrItem[row].m_nType, 12) << row;
        EXPECT_EQ(m_properties.m_arrItem[row].m_strTip, "当前计算不可用") << row;
        EXPECT_EQ(Value(row), "") << row;
    }
    EXPECT_EQ(m_properties.m_arrItem[6].m_nType, 8);
    EXPECT_EQ(Value(6), "K1");

    // The cone slope keeps no method: the default shows.
    m_setOut.m_arZhpFy.SetSize(1);
    m_setOut.m_arZhpFy[0].m_str[7] = "A";
    m_setOut.m_arZhpFy[0].m_str[0] = "Z";
    LayOut("DLFY_ZHPFY", {"锥坡名"}, {{"Z"}});
    m_view.m_List.SetCurCell(0, 1);
    EXPECT_EQ(Value(0), "极坐标法");
    EXPECT_EQ(Value(1), "A");
    EXPECT_EQ(m_properties.m_arrItem[3].m_nType, 12);

    // Circle fitting keeps no values in records: every row, the blank one too, shows the method.
    LayOut("DLFY_YXNH", {"点名"}, {{"P"}});
    m_view.m_List.SetCurCell(1, 1);
    EXPECT_EQ(Value(0), "极坐标法");
}

} // namespace
