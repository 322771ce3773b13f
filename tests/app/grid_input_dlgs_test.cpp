// The two grid input dialogs: the table text in and out, the columns they lay out, the dialog's
// growth with wide columns, and the checks of the point list.

#include "scripted_interaction.h"

#include "app/input_pt_dlg.h"
#include "app/list_input_dlg.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"

#include <QPushButton>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Every column gets the same weight, and its other attributes keep their defaults. CListInputDlg
// takes a pointer to such an array, so a test keeps the result in a local variable that outlives
// DoModal.
CArray<CListEx::CColAttrib> Columns(std::initializer_list<const char*> titles, int weight = 60)
{
    CArray<CListEx::CColAttrib> columns;
    for (const char* title : titles) {
        CListEx::CColAttrib column;
        column.m_strTitle = title;
        column.m_nWidth = weight;
        columns.Add(column);
    }
    return columns;
}

// Setting the count to 0 first drops whatever the dialog loaded from its text. The count is then
// one more than the data rows: three rows give 4, with rows 0 to 2 filled. Column 0 holds the row
// number, so the values start at column 1, and a row with fewer values leaves its remaining cells
// unset.
void FillGrid(CListEx& grid, const std::vector<std::vector<const char*>>& rows)
{
    grid.SetRowCount(0);
    grid.SetRowCount(static_cast<int>(rows.size()) + 1);
    for (int row = 0; row < static_cast<int>(rows.size()); ++row)
        for (int col = 0; col < static_cast<int>(rows[row].size()); ++col)
            grid.SetCellText(row, col + 1, rows[row][col]);
}

// The text goes both ways: the grid must open with a row count that fits it, and after the grid is
// emptied and refilled from the same rows, OK must give the same text back.
TEST(CListInputDlg, TableTextOfOneAndOfSeveralColumns)
{
    struct Case {
        std::initializer_list<const char*> titles;
        std::vector<std::vector<const char*>> rows;
        const char* text;
    };
    // With one column a semicolon parts the rows; with several it parts the cells, and a bar parts
    // the rows.
    const Case cases[] = {
        {{"厚度"}, {{"a"}, {"b"}, {"c"}}, "a;b;c"},
        {{"层", "厚度"}, {{"a", "1"}, {"b", "2"}}, "a;1|b;2"},
    };
    for (const Case& c : cases) {
        CArray<CListEx::CColAttrib> columns = Columns(c.titles);
        // A type and a choice that differ from the defaults show in the dialog's grid whether the
        // whole column was copied or just its title and width.
        columns[0].m_nType = 9;
        columns[0].m_arrChoices.Add("a");
        CListInputDlg dialog;
        dialog.m_pSubCols = &columns;
        dialog.m_strText = c.text;
        dialog.m_strTitle = "分层";
        // The answer is registered before DoModal, which blocks until the dialog ends. It may hold
        // the case by reference because it runs inside that call.
        Responder().AnswerDialog<CListInputDlg>(IDOK, [&c](CListInputDlg& shown) {
            EXPECT_EQ(shown.GetWindowText(), CString("输入 分层"));
            EXPECT_TRUE(shown.m_btnHelp->isHidden()) << "no help page, no Help button";
            CListEx& grid = shown.m_wndList;
            ASSERT_EQ(grid.GetColumnCount(), static_cast<int>(c.titles.size()) + 1);
            EXPECT_EQ(grid.GetColumnTitle(0), CString("序号"));
            EXPECT_EQ(grid.m_arrColAttrib[0].m_nWidth, 60);
            EXPECT_EQ(grid.m_arrColAttrib[1].m_nType, 9) << "the caller's column is copied";
            EXPECT_EQ(grid.m_arrColAttrib[1].m_arrChoices.GetSize(), 1);
            EXPECT_EQ(grid.GetRowCount(), static_cast<int>(c.rows.size()) + 1);
            FillGrid(grid, c.rows);
            grid.SetRowCount(grid.GetRowCount() + 2);   // blank rows are left out
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_strText, CString(c.text));
    }
}

TEST(CListInputDlg, GrowsWithTheColumnsWithinHalfTheScreen)
{
    struct Case {
        int weight;
        CSize screen;
        CSize grown;
    };
    // Four columns of 80 after the number column's 60: r = 380 / 260.
    const double r = 380 / 260.0;
    // The first case gives 400 * 1.4615 = 584 by 300 * 1.2308 = 369, both cut to whole pixels. On
    // the 1000 by 700 screen both pass half the screen, so the size stops at 500 by 350. A weight
    // of 260 gives a ratio of 1, and 200 shows that narrow columns never shrink the dialog.
    const Case cases[] = {
        {380, CSize(4000, 3000), CSize(static_cast<int>(400 * r), static_cast<int>(300 * (r + 1) / 2))},
        {380, CSize(1000, 700), CSize(500, 350)},
        {260, CSize(4000, 3000), CSize(400, 300)},
        {200, CSize(4000, 3000), CSize(400, 300)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CListInputDlg::GrownSize(CSize(400, 300), c.weight, c.screen), c.grown) << c.weight;
    // The same growth against plain rounded ratios, so that the check does not rest solely on the
    // formula repeated in the table: 584 / 400 = 1.46 and 369 / 300 = 1.23.
    const CSize wide = CListInputDlg::GrownSize(CSize(400, 300), 380, CSize(4000, 3000));
    EXPECT_NEAR(wide.cx / 400.0, 1.46, 0.01);
    EXPECT_NEAR(wide.cy / 300.0, 1.23, 0.01);
}

TEST(CListInputDlg, KeepUsableClosesTheDataPanesOnlyWhileItRuns)
{
    CDataView dataView;
    g_pDataView = &dataView;
    CArray<CListEx::CColAttrib> columns = Columns({"值"});
    CListInputDlg dialog;
    dialog.m_pSubCols = &columns;
    dialog.m_bKeepUsable = 1;
    dialog.m_nHelpPage = 12;
    // The disabled state can be seen only from inside the modal run. Ending with IDCANCEL shows
    // that the pane is enabled again without an OK.
    Responder().AnswerDialog<CListInputDlg>(IDCANCEL, [&dataView](CListInputDlg& shown) {
        EXPECT_FALSE(dataView.isEnabled());
        EXPECT_FALSE(shown.m_btnHelp->isHidden());
    });
    dialog.DoModal();
    EXPECT_TRUE(dataView.isEnabled());
    // The view is a local of this test, so the global pointer must not outlive it.
    g_pDataView = nullptr;
}

// Presses OK after the edit and returns the text the dialog then holds. When OnOK refuses the rows
// the session goes on, and DoModal would keep waiting, so the dialog is ended with IDCANCEL. A
// result of IDCANCEL therefore means that the rows were refused.
CString RunPoints(CInputPtDlg& dialog, const std::function<void(CInputPtDlg&)>& edit, int* result = nullptr)
{
    Responder().AnswerDialog<CInputPtDlg>(IDOK, [&edit](CInputPtDlg& shown) {
        edit(shown);
        shown.OnOK();
        if (!shown.IsModalSessionEnded())
            shown.EndDialog(IDCANCEL);
    });
    const int ended = dialog.DoModal();
    if (result)
        *result = ended;
    return dialog.m_strText;
}

TEST(CInputPtDlg, ColumnsAndTheInitialTextWithoutSpaces)
{
    CInputPtDlg dialog;
    dialog.m_arrNames.Add("A1");
    // The spaces stand inside a name and before a number; the grid must show "P1" and "10".
    dialog.m_strText = "P 1; 10;20;3|P2;11;21;4";
    Responder().AnswerDialog<CInputPtDlg>(IDCANCEL, [](CInputPtDlg& shown) {
        EXPECT_EQ(shown.GetWindowText(), CString("输入坐标数据"));
        CListEx& grid = shown.m_wndList;
        ASSERT_EQ(grid.GetColumnCount(), 5);
        EXPECT_EQ(grid.GetColumnTitle(1), CString("点名"));
        EXPECT_EQ(grid.m_arrColAttrib[1].m_nType, 9);
        EXPECT_EQ(grid.m_arrColAttrib[1].m_arrChoices.GetSize(), 1);
        EXPECT_EQ(grid.GetColumnTitle(4), CString("H"));
        EXPECT_EQ(grid.m_arrColAttrib[4].m_nType, 4);
        EXPECT_EQ(grid.GetCellText(0, 1), CString("P1"));
        EXPECT_EQ(grid.GetCellText(0, 2), CString("10"));
    });
    dialog.DoModal();

    // The name mode picks the type of the name column: 9 by default, as checked above, and 10 for
    // mode 2.
    CInputPtDlg limited;
    limited.m_nNameMode = 2;
    Responder().AnswerDialog<CInputPtDlg>(IDCANCEL, [](CInputPtDlg& shown) {
        EXPECT_EQ(shown.m_wndList.m_arrColAttrib[1].m_nType, 10);
    });
    limited.DoModal();
}

TEST(CInputPtDlg, StoresCompleteRowsWithDistinctNames)
{
    struct Case {
        int nameMode;
        std::vector<std::vector<const char*>> rows;
        const char* message;   // empty: stored
        const char* text;      // the table text afterwards
    };
    // Messages count rows from 1, so the short row at index 1 is reported as row 2. Names are
    // compared exactly: "P1 " with a trailing space differs from "P1" and is stored with its
    // space. Mode 0 has no names, so two equal rows pass.
    const Case cases[] = {
        {1, {{"P1", "1", "2", "3"}, {"P2", "4", "5", "6"}}, "", "P1;1;2;3|P2;4;5;6"},
        {1, {{"P1", "1", "2", "3"}, {"P2", "4"}}, "第2行数据 输入不完整", "old"},
        {1, {{"P1", "1", "2", "3"}, {"P2", "4", "5", "6"}, {"P1", "7", "8", "9"}},
         "数据中的第3行点名不应与第1行点名相同", "old"},
        {1, {{"P1", "1", "2", "3"}, {"P1 ", "4", "5", "6"}}, "", "P1;1;2;3|P1 ;4;5;6"},
        {0, {{"1", "2", "3"}, {"1", "2", "3"}}, "", "1;2;3|1;2;3"},
    };
    for (const Case& c : cases) {
        // The messages are compared as a whole list, so those of the case before must be gone.
        Responder().ClearEvents();
        CInputPtDlg dialog;
        dialog.m_nNameMode = c.nameMode;
        // A marker that must survive a refusal: the text is replaced only when the rows are
        // accepted.
        dialog.m_strText = "old";
        int result = 0;
        const CString text = RunPoints(dialog, [&c](CInputPtDlg& shown) { FillGrid(shown.m_wndList, c.rows); }, &result);
        EXPECT_EQ(text, CString(c.text)) << c.text;
        if (*c.message == '\0') {
            EXPECT_EQ(result, IDOK);
            EXPECT_TRUE(Responder().Messages().empty());
        } else {
            EXPECT_EQ(result, IDCANCEL) << "the dialog stayed open";
            EXPECT_EQ(Responder().Messages(), std::vector<CString>{CString(c.message)});
        }
    }
}

// Without the name column X moves from column 2 to column 1, which is why the rows given for mode
// 0 above hold three values instead of four.
TEST(CInputPtDlg, NameModeZeroHasCoordinatesOnly)
{
    CInputPtDlg dialog;
    dialog.m_nNameMode = 0;
    Responder().AnswerDialog<CInputPtDlg>(IDCANCEL, [](CInputPtDlg& shown) {
        CListEx& grid = shown.m_wndList;
        ASSERT_EQ(grid.GetColumnCount(), 4);
        EXPECT_EQ(grid.GetColumnTitle(1), CString("X"));
    });
    dialog.DoModal();
}

} // namespace
