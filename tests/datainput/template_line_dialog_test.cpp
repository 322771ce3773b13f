// The segment dialog of slope, ditch and template cells: set up by the kind of template the cell
// holds, and its rows written back into the cell.

#include "data_view_fixture.h"

#include "crosssection/ui/get_hdm_data_dlg.h"

namespace {

// LayOut fills a table of the given key, and Run opens the segment dialog on one of its cells. The
// dialog exists only while the command runs, so Run copies what it showed into a Shown for the
// test to compare.
class TemplateLineDialog : public DataViewFixture {
protected:
    // The -1 defaults match neither 0 nor 1, so a dialog that never opened cannot pass for one
    // without CAD import or control column.
    struct Shown {
        CString title;
        CString headings[3];
        int columns = 0;
        int cadImport = -1;
        int controlType = -1;
        CString hint;
    };

    // Runs 2124 on a cell and answers the dialog; what it showed.
    Shown Run(int row, int col, int answer, std::function<void(CGetHdmDataDlg&)> edit = {})
    {
        Shown shown;
        Responder().AnswerDialog<CGetHdmDataDlg>(answer, [&](CGetHdmDataDlg& dialog) {
            shown.title = dialog.GetWindowText();
            shown.columns = dialog.m_grid.GetColumnCount();
            // Column 0 is passed over, so headings[0] belongs to column 1. The three places are
            // enough for a grid of up to four columns.
            for (int c = 1; c < shown.columns; ++c)
                shown.headings[c - 1] = dialog.m_grid.GetColumnTitle(c);
            shown.cadImport = dialog.m_bCadImport;
            shown.controlType = dialog.m_bControlType;
            shown.hint = dialog.m_strHint;
            // Runs after the copy is taken, so Shown holds the opening state whatever the edit
            // does to the grid.
            if (edit)
                edit(dialog);
        });
        m_view.m_List.SetCurCell(row, col);
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns one.
        EXPECT_TRUE(m_view.OnCommand(CDataView::ID_LINE_DATA_DIALOG));
        Responder().VerifyAllAnswersUsed();
        return shown;
    }
};

TEST_F(TemplateLineDialog, SetUpByTheKindOfTemplate)
{
    // The key decides the kind, except for HDM_MBK, where the type in the row does; a library row
    // without a type falls back to the plain cross-section form, which has no help text.
    const struct {
        const char* key;
        const char* type;  // "模板类型" of a library row
        const char* title;
        int cadImport;
        int controlType;
        const char* helpMark;  // a phrase only that kind's help has
    } cases[] = {
        {"HDM_MBK", "排水沟", "获取指定的模板参数", 1, 0, "排水沟通常包含下护坡道"},
        {"HDM_MBK", "沟外挖边坡", "获取指定的边坡模板参数", 1, 1, "边坡控制类型"},
        {"HDM_MBK", "填方边坡", "获取指定的边坡模板参数", 1, 1, "边坡控制类型"},
        {"HDM_LPSG", "", "获取指定的模板参数", 1, 0, "排水沟通常包含下护坡道"},
        {"HDM_RGWWBP", "", "获取指定的边坡模板参数", 1, 1, "边坡控制类型"},
        {"PMZD_ZHPCHQW", "", "获取指定的模板参数", 1, 0, "排水沟通常包含下护坡道"},
        {"HDM_DZHFY", "", "获取指定的横断面模板参数", 1, 0, "数据应输入平距"},
        {"HDM_MBK", "", "获取横断面数据", 0, 0, nullptr},
        {"HDM_CHQWJC", "", "获取横断面数据", 0, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.type);
        LayOut(c.key, {"名称", "模板类型", "设计线"}, {{"T1", c.type, "1.5;-6"}});
        const Shown shown = Run(0, 3, IDCANCEL);
        EXPECT_EQ(shown.title, c.title);
        EXPECT_EQ(shown.cadImport, c.cadImport);
        EXPECT_EQ(shown.controlType, c.controlType);
        // Slope kinds have a column for the control besides the two values, which makes 4 with
        // column 0 instead of 3.
        EXPECT_EQ(shown.columns, c.controlType ? 4 : 3);
        if (c.helpMark) {
            EXPECT_EQ(shown.headings[0], "坡度");
            EXPECT_EQ(shown.headings[1], "高度或宽度");
            EXPECT_NE(shown.hint.Find(c.helpMark), -1);
            EXPECT_EQ(shown.hint.Find("输入指定的横断面模板数据：\r\n"), 0);
        } else {
            EXPECT_EQ(shown.headings[0], "平距");
            EXPECT_EQ(shown.headings[1], "高差");
            EXPECT_EQ(shown.hint, "");
        }
    }
}

TEST_F(TemplateLineDialog, RowsGoBackIntoTheCellOnlyOnOk)
{
    LayOut("HDM_LTBP", {"桩号", "设计线"}, {{"100", " 1.5; -6|0%;2|最大8|"}});
    m_doc.SetModifiedFlag(FALSE);
    Run(0, 2, IDOK, [](CGetHdmDataDlg& dialog) {
        // Three groups and one blank input row. The closing "|" opens no further group, and the
        // blanks around the values are gone.
        EXPECT_EQ(dialog.m_grid.GetRowCount(), 4);
        EXPECT_EQ(dialog.m_grid.GetCellText(0, 2), "-6");
        // Puts a control on the second group, turning "0%;2" into "0%;2;强制".
        dialog.m_grid.SetCellText(1, 3, "强制");
    });
    // Each group is written with all three fields, so one without a control ends in ";" and the
    // lone "最大8" becomes "最大8;;". The blank fourth row adds nothing, not even a separator.
    EXPECT_EQ(m_view.m_List.GetCellText(0, 2), "1.5;-6;|0%;2;强制|最大8;;");
    EXPECT_TRUE(m_doc.IsModified());

    // Cleared again so that the flag after the cancelled run tells about that run alone.
    m_doc.SetModifiedFlag(FALSE);
    Run(0, 2, IDCANCEL, [](CGetHdmDataDlg& dialog) { dialog.m_grid.SetCellText(0, 1, "3"); });
    EXPECT_EQ(m_view.m_List.GetCellText(0, 2), "1.5;-6;|0%;2;强制|最大8;;");
    EXPECT_FALSE(m_doc.IsModified());
}

} // namespace
