// The editable grid's data, selection and notices as its owners use them.

#include "recording_owner.h"

#include "app/data_view_font.h"
#include "platform/cfont.h"
#include "platform/window_styles.h"
#include "table/list_ex.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

// LVS_OWNERDATA makes the list virtual: the control knows a row count while the grid keeps the
// texts itself. That is why some tests compare GetItemCount with GetRowCount.
constexpr DWORD kGridStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA;

// Drives the editable grid directly through its data, selection and column calls, inside a parent
// that records the notices and commands sent to it. Set-up creates the grid in a 500 by 400 owner
// and gives it a row-number column and two data columns; the tests then fill rows, call a method
// and compare whole columns. An ordinary grid keeps a blank row after its data, and a fixed one
// does not, so m_bFixedRows has to be set before the rows are filled.
class ListExTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The grid gets the same size as its owner; the width of 500 enters the numbers of the
        // column width and scrolling tests.
        m_owner.resize(500, 400);
        m_grid.Create(kGridStyle, CRect(0, 0, 500, 400), &m_owner, 1010);
        AddColumns({"A", "B"});
        m_owner.show();
    }

    // Column 0 "序号" and the data columns, all free text.
    void AddColumns(std::initializer_list<const char*> titles)
    {
        m_grid.InsertColumn(0, "序号", LVCFMT_LEFT, 40, 0);
        int col = 1;
        for (const char* title : titles) {
            m_grid.InsertColumn(col, title, LVCFMT_LEFT, 60, col);
            ++col;
        }
    }

    // Data rows of texts in columns 1 on, and the blank row unless the rows are fixed.
    void Fill(const std::vector<std::vector<const char*>>& rows)
    {
        // The row count is set first, since a text cannot be put into a row that does not exist.
        // Cells not listed are not written here, so they keep what SetRowCount leaves in them.
        m_grid.SetRowCount(static_cast<int>(rows.size()) + (m_grid.m_bFixedRows ? 0 : 1));
        for (int row = 0; row < static_cast<int>(rows.size()); ++row)
            for (int col = 0; col < static_cast<int>(rows[row].size()); ++col)
                m_grid.SetCellText(row, col + 1, rows[row][col]);
    }

    std::vector<CString> Column(int col)
    {
        // The blank row is included, which is why most expected columns end with an empty text.
        std::vector<CString> texts;
        for (int row = 0; row < m_grid.GetRowCount(); ++row)
            texts.push_back(m_grid.GetCellText(row, col));
        return texts;
    }

    // Declared before the grid so that it is destroyed after it: the grid still has its parent
    // while it goes.
    CRecordingOwner m_owner{CListEx::WM_GRID_NOTIFY};
    CListEx m_grid;
};

using Texts = std::vector<CString>;

// Writes the table to one text and reads it back. Row numbers and the blank row are left out of
// the text, so two data rows give a;b|;c although the grid has three rows.
TEST_F(ListExTest, TableTextRoundTrip)
{
    Fill({{"a", "b"}, {"", "c"}});
    m_grid.SetCellHint(0, 1, "旧");
    EXPECT_EQ(m_grid.GetTableText('|', ';'), CString("a;b|;c"));

    EXPECT_TRUE(m_grid.SetTableText("a;b|;c", '|', ';'));
    EXPECT_EQ(m_grid.GetRowCount(), 3);
    EXPECT_EQ(Column(1), (Texts{"a", "", ""}));
    EXPECT_EQ(Column(2), (Texts{"b", "c", ""}));
    EXPECT_EQ(m_grid.GetCellHint(0, 1), CString()) << "the old rows went with their hints";

    // The grid has two data columns, so z has no place, and the row with u alone gets an empty
    // second cell.
    EXPECT_TRUE(m_grid.SetTableText("x;y;z|u", '|', ';'));
    EXPECT_EQ(m_grid.GetTableText('\n', ','), CString("x,y\nu,")) << "surplus parts are dropped";

    // An empty text returns FALSE but still clears the table. So FALSE means that no data came in,
    // not that the old rows are still there.
    EXPECT_FALSE(m_grid.SetTableText("", '|', ';'));
    EXPECT_EQ(m_grid.GetRowCount(), 1) << "one blank row is left";
    EXPECT_EQ(m_grid.GetTableText('|', ';'), CString());

    // With fixed rows the count equals the rows in the text, and an empty text leaves none.
    m_grid.m_bFixedRows = TRUE;
    EXPECT_TRUE(m_grid.SetTableText("1;2|3;4", '|', ';'));
    EXPECT_EQ(m_grid.GetRowCount(), 2) << "fixed rows have no blank row";
    EXPECT_EQ(m_grid.GetTableText('|', ';'), CString("1;2|3;4"));
    EXPECT_FALSE(m_grid.SetTableText("", '|', ';'));
    EXPECT_EQ(m_grid.GetRowCount(), 0);
}

// KeepOneBlankRow both trims and adds: surplus empty rows at the end shrink to one, and a last row
// with data gets a new one below.
TEST_F(ListExTest, OneBlankRowIsKeptAtTheEnd)
{
    m_grid.Reset();
    AddColumns({"数据", "只读", "勾选"});
    // Type 13 is read-only and type 21 a check column. Their texts are not typed by the user, so
    // they must not keep a row from counting as blank at the end.
    m_grid.m_arrColAttrib[2].m_nType = 13;
    m_grid.m_arrColAttrib[3].m_nType = 21;

    // One row with data, two without and the blank row make 4, of which rows 2 and 3 go.
    Fill({{"1"}, {}, {}});
    EXPECT_EQ(m_grid.GetRowCount(), 4);
    m_grid.KeepOneBlankRow();
    EXPECT_EQ(m_grid.GetRowCount(), 2) << "three empty rows at the end become one";
    // The control's own row count has to follow the grid's, or it would go on drawing rows that
    // are gone.
    EXPECT_EQ(m_grid.GetItemCount(), 2);

    // Read-only and check columns do not count here, but do for IsRowEmpty.
    m_grid.SetCellText(1, 2, "计算值");
    m_grid.SetCellText(1, 3, "是");
    EXPECT_FALSE(m_grid.IsRowEmpty(1));
    m_grid.KeepOneBlankRow();
    EXPECT_EQ(m_grid.GetRowCount(), 2);

    // Now an editable column of row 1 has a text, so the row is data and row 2 is added.
    m_grid.SetCellText(1, 1, "2");
    m_grid.KeepOneBlankRow();
    EXPECT_EQ(m_grid.GetRowCount(), 3) << "a typed last row gets a blank row below";
    EXPECT_TRUE(m_grid.IsRowEmpty(2));

    m_grid.m_bFixedRows = TRUE;
    m_grid.SetRowCount(5);
    m_grid.KeepOneBlankRow();
    EXPECT_EQ(m_grid.GetRowCount(), 5) << "fixed rows are left alone";

    m_grid.m_bFixedRows = FALSE;
    // The rule of one blank row does not create a first row in a grid that has none.
    m_grid.SetRowCount(0);
    m_grid.KeepOneBlankRow();
    EXPECT_EQ(m_grid.GetRowCount(), 0) << "a grid without rows stays without";
}

// Positions outside the grid are answered, not trusted to the caller: inserting appends, reading
// gives an empty text, writing returns FALSE.
TEST_F(ListExTest, RowsAndCells)
{
    Fill({{"a", "b"}});
    // The grid has rows 0 and 1, so index 9 becomes 2. The text given to InsertRow goes into
    // column 0.
    EXPECT_EQ(m_grid.InsertRow(9, "小计"), 2) << "a row past the end is appended";
    EXPECT_EQ(m_grid.GetCellText(2, 0), CString("小计"));
    EXPECT_EQ(m_grid.GetRowCount(), 3);

    EXPECT_EQ(m_grid.GetCellText(5, 1), CString());
    // Columns run from 0 to 2, so 3 is the first one outside.
    EXPECT_EQ(m_grid.GetCellText(0, 3), CString());
    EXPECT_FALSE(m_grid.SetCellText(3, 1, "x"));
    EXPECT_FALSE(m_grid.SetCellText(0, 3, "x"));
    EXPECT_FALSE(m_grid.SetCellHint(3, 1, "x"));

    // The last row is made current and then deleted; left at 2, the current row would point past
    // the end.
    m_grid.SetCurCell(2, 1);
    EXPECT_TRUE(m_grid.DeleteItem(2));
    EXPECT_EQ(m_grid.GetCurRow(), 1) << "the current row stays inside the grid";
    EXPECT_FALSE(m_grid.DeleteItem(2));
    EXPECT_TRUE(m_grid.DeleteAllRows());
    EXPECT_EQ(m_grid.GetRowCount(), 0);
}

// SetRows hands each new row to a callback as an array of empty texts to fill in, and adds the
// blank row itself.
TEST_F(ListExTest, WholeRowsReplaceTheOldOnes)
{
    Fill({{"旧", "旧"}, {"旧", "旧"}, {"旧", "旧"}});
    m_grid.SetCellHint(1, 1, "旧");
    // The array includes the row-number column, so width 3 means two data columns. Row 0 writes
    // column 1 and row 1 writes column 2, leaving a gap in each to show that no old text remains
    // there. A failed ASSERT leaves just the callback.
    m_grid.SetRows(2, [](int row, CStringArray& texts) {
        ASSERT_EQ(texts.GetSize(), 3) << "as wide as the grid";
        texts[row + 1] = row ? "b" : "a";
    });
    EXPECT_EQ(m_grid.GetRowCount(), 3) << "the rows and the blank row";
    EXPECT_EQ(Column(1), (Texts{"a", "", ""}));
    EXPECT_EQ(Column(2), (Texts{"", "b", ""}));
    EXPECT_EQ(m_grid.GetCellHint(1, 1), CString()) << "the old rows went with their hints";

    m_grid.m_bFixedRows = TRUE;
    m_grid.SetRows(1, [](int, CStringArray& texts) { texts[1] = "x"; });
    EXPECT_EQ(Column(1), (Texts{"x"})) << "fixed rows have no blank row";
    // A negative count acts as none: the rows go and the callback is not called.
    m_grid.SetRows(-1, [](int, CStringArray&) { FAIL() << "no row to fill"; });
    EXPECT_EQ(m_grid.GetRowCount(), 0);
}

// A grid reset and shown again takes over the rows of the table before: none of its texts,
// long or short, nor its hints may show through, whatever the new table's width and length.
TEST_F(ListExTest, ATableShownAfterAResetKeepsNothingOfTheOldRows)
{
    const CString longText = "一段超过十五个字节的旧文字";
    struct Case {
        std::initializer_list<const char*> columns;
        int rows;
    };
    // The old table has 5 rows and 3 columns with the blank row and row numbers. The cases cover a
    // narrower and shorter one, a wider and longer one, and one of the same size, since each
    // reuses the old rows differently.
    for (const Case& next : {Case{{"新"}, 2}, Case{{"甲", "乙", "丙", "丁"}, 6}, Case{{"甲", "乙"}, 4}}) {
        Fill({{"旧", longText}, {longText, "旧"}, {"旧", "旧"}, {longText, longText}});
        // The hint sits in row 2, column 1, a place that each of the new tables has too.
        m_grid.SetCellHint(2, 1, "旧");
        m_grid.Reset();
        AddColumns(next.columns);
        const int width = static_cast<int>(next.columns.size()) + 1;
        // As the data view lays a kind out: one blank row, then the kind's rows.
        m_grid.SetRowCount(1);
        EXPECT_EQ(m_grid.GetCellText(0, 1), CString());
        m_grid.SetRows(next.rows, [&](int row, CStringArray& texts) {
            ASSERT_EQ(texts.GetSize(), width) << "as wide as the grid";
            for (const CString& text : texts)
                EXPECT_EQ(text, CString()) << "row " << row << " is empty before it is written";
            if (row % 2)
                texts[1] = "新";
        });
        ASSERT_EQ(m_grid.GetRowCount(), next.rows + 1);
        for (int row = 0; row < m_grid.GetRowCount(); ++row) {
            // Reading a cell outside a row gives an empty text, so a row of the wrong width would
            // pass the text checks. The array is measured directly for that reason.
            EXPECT_EQ(m_grid.m_arrItems[row].m_arrText.GetSize(), width);
            for (int col = 1; col < width; ++col) {
                EXPECT_EQ(m_grid.GetCellText(row, col), CString(col == 1 && row % 2 && row < next.rows ? "新" : ""))
                    << "row " << row << ", column " << col;
                EXPECT_EQ(m_grid.GetCellHint(row, col), CString());
            }
        }
        // Rows grown one by one, after the grid lost them all, are as empty.
        m_grid.SetRowCount(0);
        m_grid.SetRowCount(next.rows + 3);
        for (int row = 0; row < m_grid.GetRowCount(); ++row)
            for (int col = 1; col < width; ++col)
                EXPECT_EQ(m_grid.GetCellText(row, col), CString()) << "row " << row << ", column " << col;
        // Back to two data columns, because the next case fills the old table again first.
        m_grid.Reset();
        AddColumns({"A", "B"});
    }
}

// Rows made aside, in the spare rows of a table shown before, land from their first row on: a row
// already there keeps its hints and the texts the new row leaves empty; nothing of the spare rows
// shows through, and rows never written go back to be the spare rows again.
TEST_F(ListExTest, RowsMadeAsideAreWrittenFromTheirFirstRow)
{
    const CString longText = "一段超过十五个字节的旧文字";
    using Rows = std::vector<std::vector<const char*>>;
    // Each case names the rows before, the row where writing starts, the rows made aside and the
    // two data columns expected after it.
    struct Case {
        Rows before;   // the data rows, the blank row after them
        int first;
        Rows made;
        Texts column1;
        Texts column2;
    };
    // An empty text in a made row leaves the old one standing. In the second case the made row
    // with an empty text and b lands on x, y and gives x, b; in the last, a and an empty text land
    // on z, w and give a, w.
    const Case cases[] = {
        // Into a grid of its blank row alone, as into an empty table.
        {{}, 0, {{"a", "b"}, {"", "d"}}, {"a", "", ""}, {"b", "d", ""}},
        // From the first row of a table, over its rows and beyond them.
        {{{"x", "y"}}, 0, {{"", "b"}, {"c", ""}, {"e", "f"}}, {"x", "c", "e", ""}, {"b", "", "f", ""}},
        // After the rows there, from the blank row on.
        {{{"x", "y"}}, 1, {{"a", ""}}, {"x", "a", ""}, {"y", "", ""}},
        // Over the last row and the blank row.
        {{{"x", "y"}, {"z", "w"}}, 1, {{"a", ""}, {"c", "d"}}, {"x", "a", "c", ""}, {"y", "w", "d", ""}},
    };
    for (const Case& c : cases) {
        // Failures inside the loop name the number of rows expected, which helps to tell the cases
        // apart.
        SCOPED_TRACE(c.column1.size());
        // Builds six rows full of texts and hints, which the reset turns into spare rows. The
        // hints are in column 2, so they cannot be mistaken for the one set in column 1
        // afterwards.
        Fill({{"旧", longText}, {longText, "旧"}, {"旧", "旧"}, {longText, longText}, {"旧", "旧"}, {"旧", "旧"}});
        for (int row = 0; row < 6; ++row)
            m_grid.SetCellHint(row, 2, "旧");
        m_grid.Reset();
        AddColumns({"A", "B"});
        Fill(c.before);
        m_grid.SetCellHint(0, 1, "提示");
        // Width 3 counts the row-number column. The second argument is the grid whose spare rows
        // are used.
        CListEx::CNewRows made(3, &m_grid);
        for (const auto& texts : c.made) {
            // The reference is used up before the next Add, so it does not matter whether adding
            // moves the rows made earlier.
            CStringArray& row = made.Add();
            ASSERT_EQ(row.GetSize(), 3);
            for (const CString& text : row)
                EXPECT_EQ(text, CString()) << "a row is empty before it is written";
            row[1] = texts[0];
            row[2] = texts[1];
        }
        // The rows are moved in, so made must not be used afterwards. Rows past the old end are
        // appended and one blank row follows them.
        m_grid.WriteRowsFrom(c.first, std::move(made));
        EXPECT_EQ(Column(1), c.column1);
        EXPECT_EQ(Column(2), c.column2);
        EXPECT_EQ(m_grid.GetCellHint(0, 1), CString("提示")) << "a row already there keeps its hints";
        for (int row = 0; row < m_grid.GetRowCount(); ++row) {
            EXPECT_EQ(m_grid.m_arrItems[row].m_arrText.GetSize(), 3) << "row " << row;
            EXPECT_EQ(m_grid.GetCellHint(row, 2), CString()) << "row " << row;
        }
    }

    {
        // The inner block ends the life of these rows without writing them. Their long text goes
        // back with them and must be gone when the row is used again.
        CListEx::CNewRows refused(3, &m_grid);
        refused.Add()[1] = longText;
    }
    EXPECT_EQ(Column(1), (Texts{"x", "a", "c", ""})) << "rows never written change nothing";
    // Twelve rows are more than the table had, so spare rows are called on, and each has to come
    // out empty.
    m_grid.SetRows(12, [](int, CStringArray& texts) {
        for (const CString& text : texts)
            EXPECT_EQ(text, CString());
    });
}

// A cell shows its own hint first, then that of its column. The column hint 同上 means the same as
// above, so it has no sense in row 0.
TEST_F(ListExTest, HintsOfCellsAndColumns)
{
    m_grid.m_arrColAttrib[1].m_strHint = "同上";
    m_grid.m_arrColAttrib[2].m_strHint = "自动";
    // Three rows without texts and the blank row, which is row 3.
    Fill({{}, {}, {}});
    EXPECT_EQ(m_grid.GetCellHint(0, 1), CString()) << "no row above row 0";
    EXPECT_EQ(m_grid.GetCellHint(1, 1), CString("同上"));
    EXPECT_EQ(m_grid.GetCellHint(0, 2), CString("自动"));
    m_grid.SetCellHint(1, 2, "120.5");
    EXPECT_EQ(m_grid.GetCellHint(1, 2), CString("120.5")) << "a cell's own hint wins";
    EXPECT_EQ(m_grid.GetCellHint(3, 2), CString()) << "the blank row has no hints";
    // Without a blank row, row 3 is an ordinary data row and takes the column's hint.
    m_grid.m_bFixedRows = TRUE;
    EXPECT_EQ(m_grid.GetCellHint(3, 2), CString("自动"));
}

// Permission is found in two stages: the column's type and choices give a kind, and single cells
// can then be barred.
TEST_F(ListExTest, EditPermissionOfColumnsAndCells)
{
    struct Case {
        int type;
        bool choices;
        int kind;
    };
    // Choices change the outcome for some types: 11 goes from 3 to 2 and 30 from 0 to 2. Type 13
    // stays at 0 and 8 at 1 even with choices.
    const Case cases[] = {{13, true, 0}, {0, false, 1}, {8, true, 1}, {9, false, 2}, {10, false, 2},
                          {11, true, 2}, {11, false, 3}, {21, false, 4}, {22, true, 2}, {12, false, 0},
                          {30, false, 0}, {30, true, 2}};
    for (const Case& c : cases) {
        m_grid.m_arrColAttrib[1].m_nType = c.type;
        // The same column serves all cases, so the choice of the case before has to be removed.
        m_grid.m_arrColAttrib[1].m_arrChoices.RemoveAll();
        if (c.choices)
            m_grid.m_arrColAttrib[1].m_arrChoices.Add("是");
        EXPECT_EQ(m_grid.GetColumnEditKind(1), c.kind) << "type " << c.type;
    }

    Fill({{"1"}, {"2"}});
    // The -1 is kept as it is and matched with the last row when a cell is asked about. With three
    // rows it bars row 2, and after the append it bars row 3 and frees row 2 again.
    m_grid.AddNoEditCell(-1, 2);
    m_grid.AddNoEditCell(0, 2);
    EXPECT_FALSE(m_grid.IsCellEditable(0, 2));
    EXPECT_TRUE(m_grid.IsCellEditable(1, 2));
    EXPECT_FALSE(m_grid.IsCellEditable(2, 2)) << "-1 is the last row";
    m_grid.InsertRow(3, "");
    EXPECT_TRUE(m_grid.IsCellEditable(2, 2));
    EXPECT_FALSE(m_grid.IsCellEditable(3, 2)) << "after an append -1 protects the new last row";
    // A read-only column overrides the cell, though row 1 itself was never barred.
    m_grid.m_arrColAttrib[2].m_nType = 13;
    EXPECT_FALSE(m_grid.IsCellEditable(1, 2));
}

// Sorting moves whole rows and leaves the blank row out of it.
TEST_F(ListExTest, SortingByAColumnKeepsTheBlankRowLast)
{
    Fill({{"10", "十"}, {"9", "九"}, {"abc", "字"}});
    m_grid.SetCellHint(1, 2, "提示");
    // Numbers are compared by value, so 9 comes before 10, which text order would reverse. A text
    // that is no number comes before both.
    EXPECT_TRUE(m_grid.SortByColumn(1, TRUE));
    EXPECT_EQ(Column(1), (Texts{"abc", "9", "10", ""}));
    EXPECT_EQ(Column(2), (Texts{"字", "九", "十", ""}));
    EXPECT_EQ(m_grid.GetCellHint(1, 2), CString("提示")) << "hints travel with their rows";

    EXPECT_TRUE(m_grid.SortByColumn(1, FALSE));
    EXPECT_EQ(Column(1), (Texts{"10", "9", "abc", ""}));
    // Column 0 with the row numbers and column 3 beyond the last are refused.
    EXPECT_FALSE(m_grid.SortByColumn(0, TRUE));
    EXPECT_FALSE(m_grid.SortByColumn(3, TRUE));

    // One key for each data row, none for the blank one. The rows 10, 9 and abc have the keys 3, 1
    // and 2, so 9 comes first. The array is sorted along with the rows, so callers that need the
    // old order must keep a copy.
    double keys[] = {3, 1, 2};
    EXPECT_TRUE(m_grid.SortRowsByKeys(keys, TRUE));
    EXPECT_EQ(Column(1), (Texts{"9", "abc", "10", ""}));
    EXPECT_EQ(keys[0], 1.0) << "the keys end up in the rows' order";
    EXPECT_EQ(keys[2], 3.0);
    EXPECT_FALSE(m_grid.SortRowsByKeys(nullptr, TRUE));
}

// Neighbouring rows with equal keys become one. The second row's y fills the gap next to x, and
// its own empty text does not erase the x.
TEST_F(ListExTest, EqualKeysMergeIntoTheirFirstRow)
{
    Fill({{"x", ""}, {"", "y"}, {"z", "w"}});
    // Row 2 is selected in advance, because it moves to row 1 when the row above it is merged
    // away.
    m_grid.SelectCells(2, 0, 0);
    const double keys[] = {1, 1, 2};
    EXPECT_TRUE(m_grid.MergeEqualRows(keys));
    EXPECT_EQ(Column(1), (Texts{"x", "z", ""}));
    EXPECT_EQ(Column(2), (Texts{"y", "w", ""}));
    EXPECT_EQ(m_grid.GetItemCount(), 3);
    EXPECT_TRUE(m_grid.IsCellSelected(1, 1)) << "the selected row's flag moved up with it";
    EXPECT_FALSE(m_grid.MergeEqualRows(nullptr));
}

// Selection tests run on eight empty rows and four data columns, large enough for blocks that
// leave cells free on each side.
class ListExSelectionTest : public ListExTest {
protected:
    void SetUp() override
    {
        ListExTest::SetUp();
        m_grid.Reset();
        AddColumns({"A", "B", "C", "D"});
        m_grid.SetRowCount(8);
        // The notices of the set-up are dropped, so that a test counts just those it causes.
        m_owner.notices.clear();
    }

    // The selected cells as rows × columns.
    std::vector<std::pair<int, int>> Selected()
    {
        std::vector<std::pair<int, int>> cells;
        // Column 0 is looked at as well, because selecting everything includes it while selecting
        // a row does not.
        for (int row = 0; row < m_grid.GetRowCount(); ++row)
            for (int col = 0; col < m_grid.GetColumnCount(); ++col)
                if (m_grid.IsCellSelected(row, col))
                    cells.emplace_back(row, col);
        return cells;
    }

    static std::vector<std::pair<int, int>> Block(int row0, int row1, int col0, int col1)
    {
        // Both ends belong to the block, and the cells come in the same order as in Selected, so
        // the two lists can be compared directly.
        std::vector<std::pair<int, int>> cells;
        for (int row = row0; row <= row1; ++row)
            for (int col = col0; col <= col1; ++col)
                cells.emplace_back(row, col);
        return cells;
    }
};

// Column 0 and row -1 widen a selection: both together take everything, column 0 alone the row,
// row -1 alone the column. The mode is then 7, 1 or 2, and 0 for a single cell.
TEST_F(ListExSelectionTest, PlainSelections)
{
    EXPECT_TRUE(m_grid.SelectCells(-1, 0, 0));
    EXPECT_EQ(m_grid.m_nSelMode, 7);
    EXPECT_EQ(Selected(), Block(0, 7, 0, 4)) << "everything, the row numbers included";
    EXPECT_EQ(m_grid.GetCurRow(), 0);
    // Column 0 cannot be edited like data, so the current cell goes to column 1 when everything or
    // a whole row is selected.
    EXPECT_EQ(m_grid.GetCurCol(), 1);

    EXPECT_TRUE(m_grid.SelectCells(3, 0, 0));
    EXPECT_EQ(m_grid.m_nSelMode, 1);
    EXPECT_EQ(Selected(), Block(3, 3, 1, 4));
    EXPECT_EQ(m_grid.GetCurRow(), 3);
    EXPECT_EQ(m_grid.GetCurCol(), 1);

    EXPECT_TRUE(m_grid.SelectCells(-1, 2, 0));
    EXPECT_EQ(m_grid.m_nSelMode, 2);
    EXPECT_EQ(Selected(), Block(0, 7, 2, 2));
    EXPECT_EQ(m_grid.GetCurRow(), 0);
    EXPECT_EQ(m_grid.GetCurCol(), 2);

    EXPECT_TRUE(m_grid.SelectCells(4, 3, 0));
    EXPECT_EQ(m_grid.m_nSelMode, 0);
    EXPECT_EQ(Selected(), Block(4, 4, 3, 3));

    // Outside the grid the current cell stands in, unless the selection was to grow.
    EXPECT_TRUE(m_grid.SelectCells(20, 1, 0));
    EXPECT_EQ(Selected(), Block(4, 4, 3, 3));
    // Growing or toggling needs a real target, so with 4 or 8 a place outside is refused rather
    // than replaced by the current cell.
    EXPECT_FALSE(m_grid.SelectCells(20, 1, 4));
    EXPECT_FALSE(m_grid.SelectCells(2, 9, 8));
}

// Flag 4 spans a block from the starting cell to the new corner, and flag 8 turns one cell or row
// on or off while the rest stays.
TEST_F(ListExSelectionTest, ShiftExtendsAndCtrlToggles)
{
    m_grid.SelectCells(2, 2, 0);
    EXPECT_TRUE(m_grid.SelectCells(5, 4, 4));
    EXPECT_EQ(m_grid.m_nSelMode, 4);
    EXPECT_EQ(Selected(), Block(2, 5, 2, 4));
    EXPECT_EQ(m_grid.GetCurRow(), 2) << "the current cell stays at the start";
    // FALSE tells that the selection did not change, although the call was a proper one.
    EXPECT_FALSE(m_grid.SelectCells(5, 4, 4)) << "the same corner again";
    // The block is spanned anew from the start at row 2, column 2, so rows 4 and 5 and column 4
    // fall out of it.
    EXPECT_TRUE(m_grid.SelectCells(3, 3, 4));
    EXPECT_EQ(Selected(), Block(2, 3, 2, 3)) << "a nearer corner shrinks the block";

    m_grid.SelectCells(1, 0, 0);
    EXPECT_TRUE(m_grid.SelectCells(3, 0, 4));
    EXPECT_EQ(Selected(), Block(1, 3, 1, 4));

    // Row 6 is added to rows 1 to 3 and becomes current; the same flag on row 2, already selected,
    // takes it out.
    EXPECT_TRUE(m_grid.SelectCells(6, 0, 8));
    EXPECT_EQ(m_grid.m_nSelMode, 1);
    EXPECT_TRUE(m_grid.IsCellSelected(6, 2));
    EXPECT_EQ(m_grid.GetCurRow(), 6);
    EXPECT_TRUE(m_grid.SelectCells(2, 0, 8));
    EXPECT_FALSE(m_grid.IsCellSelected(2, 2)) << "Ctrl takes a selected row out again";

    m_grid.SelectCells(4, 1, 0);
    EXPECT_TRUE(m_grid.SelectCells(0, 1, 8));
    EXPECT_TRUE(m_grid.IsCellSelected(0, 1));
    EXPECT_EQ(m_grid.GetCurRow(), 0) << "row 0 becomes current like any other row";
}

// SetRowCount leaves the current row alone, so shrinking from 8 to 7 rows leaves it at 7, one past
// the end. SelectCells has to cope with that.
TEST_F(ListExSelectionTest, CurrentRowPastTheEndAfterRowsWentIsReset)
{
    m_grid.SelectCells(7, 2, 0);
    m_grid.SetRowCount(7);
    ASSERT_EQ(m_grid.GetCurRow(), 7);
    // Row 9 is outside, so the current cell would stand in, but row 7 is gone too. The row then
    // falls back to 0 while column 2 is kept.
    EXPECT_NO_THROW(EXPECT_TRUE(m_grid.SelectCells(9, 1, 0)));
    EXPECT_EQ(m_grid.GetCurRow(), 0);
    EXPECT_EQ(Selected(), Block(0, 0, 2, 2));
    m_grid.SetRowCount(0);
    EXPECT_FALSE(m_grid.SelectCells(0, 1, 0)) << "nothing to select";
}

// Moving to another column in the same row is reported as well, so the first two calls give two
// notices for row 3.
TEST_F(ListExSelectionTest, OwnerHearsOfEveryCurrentCellInOrder)
{
    m_grid.SetCurCell(3, 1);
    m_grid.SetCurCell(3, 2);
    m_grid.SetCurCell(5, -1);
    EXPECT_EQ(m_grid.GetCurCol(), 2) << "a negative column keeps the current column";
    ASSERT_EQ(m_owner.notices.size(), 3u);
    for (const CRecordingOwner::Notice& notice : m_owner.notices) {
        EXPECT_EQ(notice.code, CListEx::NOTIFY_CUR_ROW_CHANGED);
        EXPECT_EQ(notice.lParam, reinterpret_cast<LPARAM>(&m_grid));
    }
    // The grid remembers the row it last reported.
    EXPECT_EQ(m_grid.m_nNotifiedRow, 5);

    m_owner.notices.clear();
    m_grid.m_arrChangedRows.RemoveAll();
    // The rows are put in out of order, because sorting them is the work of SendNotice.
    for (int row : {2, 7, 4})
        m_grid.m_arrChangedRows.Add(row);
    m_grid.SendNotice(CListEx::NOTIFY_ROWS_DELETED);
    m_grid.SendNotice(CListEx::NOTIFY_DATA_CHANGED);
    ASSERT_EQ(m_owner.notices.size(), 2u);
    // For deleted rows lParam points at the grid's own list instead of the grid. The next change
    // can overwrite that list, so an owner has to read it while it handles the notice.
    EXPECT_EQ(m_owner.notices[0].lParam, reinterpret_cast<LPARAM>(&m_grid.m_arrChangedRows));
    EXPECT_EQ(m_owner.notices[0].changedRows, (std::vector<int>{7, 4, 2})) << "largest first";
    EXPECT_EQ(m_owner.notices[1].code, CListEx::NOTIFY_DATA_CHANGED);
}

// The result is a set of bits: 4 for moving up, 8 for moving down, 16 and 32 for the two
// directions of the history.
TEST_F(ListExSelectionTest, CommandsThatTheCurrentRowAllows)
{
    m_grid.SetCurCell(1, 1);
    EXPECT_EQ(m_grid.GetEnabledCommands(), 4u | 8u);
    // Of eight rows the last, row 7, is the blank one, so row 6 is the end for data.
    m_grid.SetCurCell(6, 1);
    EXPECT_EQ(m_grid.GetEnabledCommands(), 4u) << "the last data row cannot go down";
    m_grid.SetCurCell(0, 1);
    EXPECT_EQ(m_grid.GetEnabledCommands(), 8u);
    m_grid.m_arrUndo.Add("1");
    m_grid.m_arrUndo.Add("2");
    m_grid.m_arrUndo.Add("3");
    // The middle of three snapshots has one on either side, so both history bits are set. The
    // fixed rows switch both moves off at the same time.
    m_grid.m_nUndoPos = 1;
    m_grid.m_bFixedRows = TRUE;
    EXPECT_EQ(m_grid.GetEnabledCommands(), 16u | 32u);
}

// Reset takes away columns, rows, barred cells and history, and hides the calculation window. The
// selection mode of 7 outlasts it.
TEST_F(ListExTest, ResetEmptiesTheGridButKeepsTheSelectionMode)
{
    QWidget calcWindow;
    // The grid holds a plain pointer to a window owned by the test. It is cleared in the last line
    // because the window is destroyed before the fixture's grid.
    m_grid.m_pCalcDlgWindow = &calcWindow;
    calcWindow.show();
    Fill({{"a"}});
    m_grid.m_bFixedRows = TRUE;
    m_grid.AddNoEditCell(0, 1);
    m_grid.SelectCells(-1, 0, 0);
    m_grid.Reset();
    EXPECT_FALSE(m_grid.m_bFixedRows);
    EXPECT_EQ(m_grid.GetColumnCount(), 0);
    EXPECT_EQ(m_grid.GetRowCount(), 0);
    EXPECT_EQ(m_grid.GetItemCount(), 0);
    EXPECT_TRUE(m_grid.m_arrColAttrib.IsEmpty());
    EXPECT_TRUE(m_grid.m_arrNoEdit.IsEmpty());
    EXPECT_EQ(m_grid.GetCurRow(), -1);
    EXPECT_EQ(m_grid.m_nUndoPos, -1);
    EXPECT_EQ(m_grid.m_nSelMode, 7);
    EXPECT_FALSE(calcWindow.isVisible());

    calcWindow.show();
    m_grid.hide();
    EXPECT_FALSE(calcWindow.isVisible()) << "the table operations dialog goes with its grid";
    m_grid.m_pCalcDlgWindow = nullptr;
}

// Each column has a descriptor beside its header item, the row-number column included. Title
// changes go to the header alone, so the two can differ.
TEST_F(ListExTest, ColumnsAndTheirDescriptors)
{
    EXPECT_EQ(m_grid.GetColumnCount(), 3);
    EXPECT_EQ(m_grid.m_arrColAttrib.GetSize(), 3);
    EXPECT_EQ(m_grid.m_arrColAttrib[2].m_strTitle, CString("B"));
    EXPECT_EQ(m_grid.m_arrColAttrib[2].m_nWidth, 60);
    EXPECT_EQ(m_grid.m_arrColAttrib[2].m_nType, 8);
    HDITEM format;
    format.mask = HDI_FORMAT;
    m_grid.GetHeaderCtrl()->GetItem(2, &format);
    EXPECT_TRUE(format.fmt & HDF_OWNERDRAW);

    EXPECT_TRUE(m_grid.SetColumnTitle(2, "高程(m)"));
    EXPECT_EQ(m_grid.GetColumnTitle(2), CString("高程(m)"));
    EXPECT_EQ(m_grid.m_arrColAttrib[2].m_strTitle, CString("B")) << "the descriptor keeps its title";
    EXPECT_FALSE(m_grid.SetColumnTitle(3, "x"));
    EXPECT_EQ(m_grid.GetColumnTitle(3), CString());

    Fill({{"a", "b"}});
    // Rows that already exist must get a fourth cell, or writing to the new column would be
    // refused.
    m_grid.InsertColumn(3, "C", LVCFMT_LEFT, 80, 3);
    EXPECT_EQ(m_grid.m_arrItems[0].m_arrText.GetSize(), 4) << "rows are widened";
    EXPECT_TRUE(m_grid.SetCellText(0, 3, "c"));

    CArray<CListEx::CColAttrib> sub;
    sub.SetSize(2);
    sub[0].m_strTitle = "偏距";
    sub[0].m_nType = 4;
    sub[0].m_nWidth = 50;
    sub[0].m_strTip = "左负右正";
    sub[0].m_strHint = "不复制";
    sub[1].m_arrChoices.Add("土");
    sub[1].m_nWidth = 90;
    // A reference and not a copy, so that the sub-columns end up in the grid's descriptor.
    CListEx::CColAttrib& group = m_grid.m_arrColAttrib[3];
    group.m_nType = 11;
    group.SetSubColumns(sub);
    ASSERT_EQ(group.m_arrSubCol.GetSize(), 2);
    EXPECT_EQ(group.m_arrSubCol[0].m_strTitle, CString("偏距"));
    EXPECT_EQ(group.m_arrSubCol[0].m_nType, 4);
    EXPECT_EQ(group.m_arrSubCol[0].m_strTip, CString("左负右正"));
    EXPECT_EQ(group.m_arrSubCol[0].m_strHint, CString());
    // A width of 50 is raised to 75, while the 90 of the second sub-column is kept. The hint is
    // the one text of the first that is not taken over.
    EXPECT_EQ(group.m_arrSubCol[0].m_nWidth, 75);
    EXPECT_EQ(group.m_arrSubCol[1].m_nWidth, 90);
    EXPECT_EQ(group.m_arrSubCol[1].m_arrChoices.GetSize(), 1);
    ASSERT_EQ(group.m_arrMenuId.GetSize(), 1);
    EXPECT_EQ(group.m_arrMenuId[0], CListEx::ID_INPUT_FROM_DIALOG);
    EXPECT_EQ(group.m_arrMenuText[0], CString("从对话框输入"));
    // An empty list removes the sub-columns, but the menu entry added by the call before stays, so
    // the count is still 1.
    group.SetSubColumns(CArray<CListEx::CColAttrib>());
    EXPECT_TRUE(group.m_arrSubCol.IsEmpty());
    EXPECT_EQ(group.m_arrMenuId.GetSize(), 1) << "no sub-table, no new entry";
}

// Uses its own owner instead of the fixture, because the font must be on the parent before the
// grid is created and takes it over.
TEST(ListExAttach, FontAndHeaderComeFromTheParent)
{
    QWidget owner;
    CFont dialogFont;
    // A negative height asks for the character height, so -16 gives the 16 found in the grid.
    dialogFont.CreateFont(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, "宋体");
    SetWindowFont(&owner, &dialogFont);
    CListEx grid;
    CRect row;
    grid.Create(kGridStyle, CRect(0, 0, 300, 200), &owner, 1010);
    EXPECT_EQ(grid.m_nFontHeight, 16);
    ASSERT_NE(grid.m_pFont, nullptr);
    EXPECT_EQ(grid.GetHeaderCtrl(), &grid.m_wndHeader);
    EXPECT_EQ(grid.m_wndHeader.m_nHeight, static_cast<int>(1.5 * 16 + 6));
    grid.InsertColumn(0, "序号", LVCFMT_LEFT, 40, 0);
    grid.SetRowCount(2);
    grid.GetItemRect(1, &row, LVIR_BOUNDS);
    // The header is 1.5 * 16 + 6 = 30 high. Row 1 starts one row of 18 below it, at 48, and ends
    // at 66; its right edge is the 40 of the sole column.
    EXPECT_EQ(row, CRect(0, 30 + 18, 40, 30 + 36)) << "rows of 18 below the header";

    grid.SetRowHeight(10);
    grid.GetItemRect(1, &row, LVIR_BOUNDS);
    EXPECT_EQ(row.Height(), 20) << "rows are at least 20 high";

    CFont dataFont;
    dataFont.CreateFont(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, "宋体");
    // The grid keeps the pointer it is given, which the next line checks, and works out its font
    // height again.
    grid.SetFont(&dataFont);
    EXPECT_EQ(grid.m_pFont, &dataFont);
    EXPECT_EQ(grid.m_nFontHeight, 14);
}

// Column widths are shares of the client width by weight, with a floor for the heading and a cap
// on the unit.
TEST_F(ListExTest, ColumnWidthsFollowTheirWeights)
{
    // The 12 in the sums below goes with this row height, so another setting has to stop the test
    // here rather than fail in each sum.
    ASSERT_EQ(g_nRowHeight, 24);
    m_grid.m_arrColAttrib[0].m_nWidth = 1;
    m_grid.m_arrColAttrib[1].m_nWidth = 110;
    m_grid.m_arrColAttrib[2].m_nWidth = 109;
    m_grid.FitColumnWidths();
    // A unit of (500 - 26) / 220 pixels, below the cap of max(2, 12 / 4.5).
    const double unit = (500.0 - 26) / 220;
    EXPECT_EQ(m_grid.GetColumnWidth(0), 12 * 4 / 2 + 6) << "never narrower than the heading";
    EXPECT_EQ(m_grid.GetColumnWidth(1), static_cast<int>(110 * unit));
    EXPECT_EQ(m_grid.GetColumnWidth(2), static_cast<int>(109 * unit));
    EXPECT_EQ(m_grid.m_wndHeader.m_nHeight, static_cast<int>(1.5 * 12 + 6));
    CRect row;
    m_grid.SetRowCount(1);
    m_grid.GetItemRect(0, &row, LVIR_BOUNDS);
    EXPECT_EQ(row.Height(), 20);

    // The weights now add up to 12 and the unit would be 39.5, so the cap applies and column 1
    // becomes 26 wide, leaving part of the grid unused.
    m_grid.m_arrColAttrib[1].m_nWidth = 10;
    m_grid.m_arrColAttrib[2].m_nWidth = 1;
    m_grid.FitColumnWidths();
    EXPECT_EQ(m_grid.GetColumnWidth(1), static_cast<int>(10 * (12 / 4.5))) << "the unit is capped";
}

// The columns take 40 + 10 * 100 = 1040 pixels in a grid of 500, so some are out of sight at
// either end of the scroll range.
TEST_F(ListExTest, ColumnOutOfSightIsScrolledToTheLeftEdge)
{
    m_grid.Reset();
    m_grid.InsertColumn(0, "序号", LVCFMT_LEFT, 40, 0);
    for (int col = 1; col <= 10; ++col)
        m_grid.InsertColumn(col, "列", LVCFMT_LEFT, 100, col);
    m_grid.SetRowCount(3);
    m_grid.EnsureColumnVisible(2);
    EXPECT_EQ(m_grid.GetScrollPos(SB_HORZ), 0) << "already visible";
    // Column 5 runs from 440 to 540 and is cut off at 500. It is moved to the left edge, not just
    // far enough to show its end.
    m_grid.EnsureColumnVisible(5);
    EXPECT_EQ(m_grid.GetScrollPos(SB_HORZ), 40 + 4 * 100);
    // Column 1 now lies left of the view. It too goes to the edge, so the position is 40 and the
    // row numbers stay out of sight.
    m_grid.EnsureColumnVisible(1);
    EXPECT_EQ(m_grid.GetScrollPos(SB_HORZ), 40);
}

} // namespace
