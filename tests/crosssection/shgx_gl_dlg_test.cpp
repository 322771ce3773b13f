// The staged-construction manager: its grid and combo boxes in step with the list of construction
// lines, the line commands and how they keep the start and end lines, and the checks of 确定.

#include "crosssection/construction_line.h"
#include "crosssection/ui/shgx_gl_dlg.h"
#include "platform/codepage.h"
#include "scripted_interaction.h"

#include <QComboBox>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

std::vector<CString> Items(const QComboBox* combo)
{
    std::vector<CString> out;
    for (int i = 0; i < combo->count(); ++i)
        out.push_back(FromQString(combo->itemText(i)));
    return out;
}

// Runs the dialog in a modal session without blocking, on a list the test owns. The dialog works
// on m_lines itself, so the effect of a command can be read there.
class ShgxGlDlg : public ::testing::Test {
protected:
    // n lines named "1期", "2期" ...; the dialog opened on them with start and end indices.
    CShgxGlDlg& Open(int n, int startIndex, int endIndex, int measureMode = 1)
    {
        m_lines.SetSize(n);
        for (int i = 0; i < n; ++i)
            m_lines[i].m_strName.Format("%d期", i + 1);
        m_dialog = std::make_unique<CShgxGlDlg>(m_lines);
        // Set before the session begins, which fills the boxes from them. Start index 0 is 地面线 and
        // s is line s; end index e is line e + 1, and the number of lines is 设计线. With two lines,
        // 1 and 2 mean 1期 to 设计线.
        m_dialog->m_nStartIndex = startIndex;
        m_dialog->m_nEndIndex = endIndex;
        m_dialog->m_nMeasureMode = measureMode;
        m_dialog->BeginModalSession();
        return *m_dialog;
    }

    std::vector<CString> Names() const
    {
        std::vector<CString> out;
        for (const CHdm::CShgX& line : m_lines)
            out.push_back(line.m_strName);
        return out;
    }

    // The start and end lines as the combo boxes name them.
    std::pair<CString, CString> Bounds() const
    {
        return {FromQString(m_dialog->m_cbStart->currentText()), FromQString(m_dialog->m_cbEnd->currentText())};
    }

    // Declared before the dialog and so destroyed after it, as the dialog works on this list.
    CArray<CHdm::CShgX> m_lines;
    std::unique_ptr<CShgxGlDlg> m_dialog;
};

TEST_F(ShgxGlDlg, GridShowsTheLinesAndStoresTypedCells)
{
    CShgxGlDlg& dialog = Open(2, 1, 2);
    // Changed behind the dialog's back, so the grid has to be filled again to show it.
    m_lines[1].m_nOffsetType = 2;
    m_lines[1].m_dSetting1 = 1.25;
    dialog.FillGrid();
    EXPECT_EQ(dialog.m_grid.GetColumnTitle(3), "平距类型");
    EXPECT_EQ(dialog.m_grid.m_arrColAttrib[4].m_arrChoices.GetAt(2), "绝对高程");
    EXPECT_EQ(dialog.m_grid.m_arrColAttrib[5].m_nType, 3);
    EXPECT_EQ(dialog.m_grid.GetRowCount(), 2);
    EXPECT_EQ(dialog.m_grid.GetCellText(1, 3), "由坐标反算");
    EXPECT_EQ(dialog.m_grid.GetCellText(1, 4), "绝对高程");
    EXPECT_EQ(dialog.m_grid.GetCellText(1, 5), "1.25");
    EXPECT_EQ(dialog.m_grid.GetCellText(1, 6), "1");
    EXPECT_EQ(Items(dialog.m_cbStart), (std::vector<CString>{"地面线", "1期", "2期"}));
    EXPECT_EQ(Items(dialog.m_cbEnd), (std::vector<CString>{"1期", "2期", "设计线"}));
    EXPECT_EQ(Bounds(), std::make_pair(CString("1期"), CString("设计线")));

    // A typed name shows in both boxes at once; a type cell naming no choice keeps the type, a
    // slope that does not read whole the slope.
    dialog.m_grid.SetCellText(0, 1, "路基");
    dialog.m_grid.SetCellText(1, 3, "");
    dialog.m_grid.SetCellText(1, 4, "相对前点");
    dialog.m_grid.SetCellText(1, 5, "1.2x");
    dialog.m_grid.SetCellText(1, 6, "0.75");
    // The edits above are stored in the lines on this notice: the type 相对前点 becomes 1 and the
    // slope 0.75, while the empty cell and 1.2x leave 2 and 1.25 in place.
    dialog.m_grid.SendNotice(CListEx::NOTIFY_DATA_CHANGED);
    EXPECT_EQ(Items(dialog.m_cbStart)[1], "路基");
    EXPECT_EQ(Items(dialog.m_cbEnd)[0], "路基");
    EXPECT_EQ(Bounds().first, "路基");
    EXPECT_EQ(m_lines[1].m_nOffsetType, 2);
    EXPECT_EQ(m_lines[1].m_nHeightType, 1);
    EXPECT_EQ(m_lines[1].m_dSetting1, 1.25);
    EXPECT_EQ(m_lines[1].m_dSetting2, 0.75);
}

TEST_F(ShgxGlDlg, OkChecksNamesCountAndBounds)
{
    struct Case {
        const char* what;
        int lines, start, end, mode;
        const char* message;   // null: the dialog closes with IDOK
    };
    // Indices as in Open: start 3 and end 2 both name 3期 and are refused, while 3 and 3 run from
    // 3期 to 4期. With no lines the boxes hold just 地面线 and 设计线; measured independently both are
    // wrong, and the start line is the one reported.
    const Case cases[] = {
        {"no lines, measured independently", 0, 0, 0, 0,
         "您选择的是两期断面独立工计量，计量开始线不可选择地面线，如实际计算的是地面线，您可以用某期施工线来输入地面线。"},
        {"no lines, capped sections staged", 0, 0, 0, 1, nullptr},
        {"ground line to design line, staged", 3, 0, 3, 1, nullptr},
        {"ending on the design line independently", 3, 1, 3, 0,
         "您选择的是独立进行施工计量，计量结束线不可选择设计线，如实际计算的是设计线，您可以用某期施工线来输入设计线。"},
        {"start line 2, end line 2", 4, 3, 2, 1, "计量结束线应在计量开始线的期数之后。"},
        {"start line 2, end line 3", 4, 3, 3, 1, nullptr},
        {"start line 2, end line 3, independently", 4, 3, 3, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Messages pile up over the rows, and each row is compared with its own message alone.
        Responder().ClearEvents();
        CShgxGlDlg& dialog = Open(c.lines, c.start, c.end, c.mode);
        EXPECT_EQ(Items(dialog.m_cbStart).size(), static_cast<size_t>(c.lines + 1));
        dialog.OnOK();
        EXPECT_EQ(dialog.IsModalSessionEnded(), c.message == nullptr);
        EXPECT_EQ(Responder().Messages(), c.message ? std::vector<CString>{c.message} : std::vector<CString>{});
        // A refused 确定 leaves the session open; it is ended here before the next Open replaces the
        // dialog.
        if (!dialog.IsModalSessionEnded())
            dialog.EndDialog(IDCANCEL);
    }

    CShgxGlDlg& dialog = Open(3, 1, 2);
    // Row 1 of the grid is named 第2期 in the message, as lines are counted from 1 for the user.
    dialog.m_grid.SetCellText(1, 1, "");
    Responder().ClearEvents();
    dialog.OnOK();
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"第2期施工线名称不可为空"});
    dialog.EndDialog(IDCANCEL);
}

TEST_F(ShgxGlDlg, DeleteAndInsertKeepNamingTheSameLines)
{
    struct Case {
        const char* what;
        std::vector<int> selected;
        int startIndex, endIndex;
        std::vector<CString> names;
        std::pair<CString, CString> bounds;
    };
    // A deleted start line gives way to the one before it, at last 地面线; a deleted end line to the
    // one after it, at last 设计线. In the first row start index 2 drops to 1期, and end index 3
    // becomes 2, which is still 4期.
    const Case cases[] = {
        {"the start line", {1}, 2, 3, {"1期", "3期", "4期"}, {"1期", "4期"}},
        {"the first line as the start", {0}, 1, 2, {"2期", "3期", "4期"}, {"地面线", "3期"}},
        {"the end line", {2}, 1, 2, {"1期", "2期", "4期"}, {"1期", "4期"}},
        {"the last line as the end", {3}, 1, 3, {"1期", "2期", "3期"}, {"1期", "设计线"}},
        {"two lines around the bounds", {0, 2}, 2, 4, {"2期", "4期"}, {"2期", "设计线"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CShgxGlDlg& dialog = Open(4, c.startIndex, c.endIndex);
        // The first pick starts a new selection and the later ones add to it, so that rows 0 and 2
        // can be deleted together.
        for (size_t k = 0; k < c.selected.size(); ++k)
            dialog.m_grid.SelectCells(c.selected[k], 0, k == 0 ? 0 : 8);
        // The answer has to be ready before OnDelete asks. The check at the end of the loop fails
        // if the question did not come.
        Responder().AnswerMessageBox(IDYES, "即将删除所选择施工线的全部数据，删除后将不可恢复，\r\n是否继续？");
        dialog.OnDelete();
        EXPECT_EQ(Names(), c.names);
        EXPECT_EQ(Bounds(), c.bounds);
        Responder().VerifyAllAnswersUsed();
    }

    // No stops the deletion before anything goes; with nothing selected nothing is asked.
    CShgxGlDlg& dialog = Open(2, 1, 2);
    dialog.m_grid.SelectCells(0, 0, 0);
    Responder().AnswerMessageBox(IDNO);
    dialog.OnDelete();
    EXPECT_EQ(Names(), (std::vector<CString>{"1期", "2期"}));
    // No answer is prepared for this call, as no question is expected.
    Open(2, 1, 2).OnDelete();
    EXPECT_EQ(Names(), (std::vector<CString>{"1期", "2期"}));

    // Inserting before the end line keeps it; "设计线" stays "设计线"; the start follows its line.
    CShgxGlDlg& inserting = Open(3, 2, 1);
    // Start index 2 and end index 1 both name 2期. A line inserted at row 0 moves them to 3 and 2,
    // so the same name stays in both boxes.
    inserting.m_grid.SetCurCell(0, 1);
    inserting.OnInsert();
    EXPECT_EQ(Names(), (std::vector<CString>{"", "1期", "2期", "3期"}));
    EXPECT_EQ(Bounds(), std::make_pair(CString("2期"), CString("2期")));
    // With four lines, 4 is 设计线. The insertion at row 3 makes it 5, while the start line lies
    // before that row and keeps its index.
    inserting.m_nEndIndex = 4;
    inserting.m_grid.SetCurCell(3, 1);
    inserting.OnInsert();
    EXPECT_EQ(Bounds(), std::make_pair(CString("2期"), CString("设计线")));
    inserting.OnAdd();
    EXPECT_EQ(m_lines.GetSize(), 6);
    // A new line comes with height type 2 and a first slope of 1.5.
    EXPECT_EQ(m_lines[5].m_nHeightType, 2);
    EXPECT_EQ(m_lines[5].m_dSetting1, 1.5);
}

// Unlike deleting and inserting, a move leaves the start and end indices alone, so the boxes name
// whatever line now stands at those positions.
TEST_F(ShgxGlDlg, MovesKeepThePositionsAndBeepAtTheEnds)
{
    CShgxGlDlg& dialog = Open(3, 1, 2);
    dialog.m_grid.SetCurCell(0, 1);
    dialog.OnMoveDown();
    EXPECT_EQ(Names(), (std::vector<CString>{"2期", "1期", "3期"}));
    // The current row goes along with the moved line, so that repeated clicks keep moving the same
    // one.
    EXPECT_EQ(dialog.m_grid.GetCurRow(), 1);
    EXPECT_EQ(Bounds(), std::make_pair(CString("2期"), CString("3期")));
    dialog.m_grid.SetCurCell(2, 1);
    dialog.OnMoveUp();
    EXPECT_EQ(Names(), (std::vector<CString>{"2期", "3期", "1期"}));
    EXPECT_EQ(dialog.m_grid.GetCurRow(), 1);
    EXPECT_EQ(std::make_pair(dialog.m_nStartIndex, dialog.m_nEndIndex), std::make_pair(1, 2));

    // The first line cannot go up nor the last one down: each attempt beeps and the order stays.
    dialog.m_grid.SetCurCell(0, 1);
    dialog.OnMoveUp();
    dialog.m_grid.SetCurCell(2, 1);
    dialog.OnMoveDown();
    EXPECT_EQ(Responder().BeepCount(), 2);
    CShgxGlDlg& fresh = Open(3, 1, 2);
    // Without a current row a move only beeps. The counter runs on from the two beeps above, hence
    // 4.
    ASSERT_EQ(fresh.m_grid.GetCurRow(), -1);
    fresh.OnMoveDown();
    fresh.OnMoveUp();
    EXPECT_EQ(Responder().BeepCount(), 4);
    EXPECT_EQ(Names(), (std::vector<CString>{"1期", "2期", "3期"}));
}

TEST_F(ShgxGlDlg, TheFiveHundredAndFirstLineIsRefused)
{
    // End index 500 is 设计线, as the last line has index 499 there.
    CShgxGlDlg& dialog = Open(500, 1, 500);
    // Typed without a notice, yet the name is found in the list afterwards: the grid is stored
    // even though the new line is refused.
    dialog.m_grid.SetCellText(499, 1, "末期");
    dialog.OnAdd();
    dialog.m_grid.SetCurCell(3, 1);
    dialog.OnInsert();
    EXPECT_EQ(m_lines.GetSize(), 500);
    EXPECT_EQ(m_lines[499].m_strName, "末期");
    // One message from OnAdd and one from OnInsert, so both commands keep the limit.
    EXPECT_EQ(Responder().Messages(), (std::vector<CString>{"施工线数量不能大于500，请删除部分施工线。",
                                                            "施工线数量不能大于500，请删除部分施工线。"}));
}

TEST_F(ShgxGlDlg, CloseModeFollowsTheMeasurementMode)
{
    // Measure mode 1 goes with the capped sections, where the close mode cannot be chosen; mode 0
    // measures independently and opens it. Clicking a radio button switches the box at once,
    // without 确定.
    EXPECT_FALSE(Open(1, 1, 1, 1).m_cbCloseMode->isEnabled());
    CShgxGlDlg& dialog = Open(1, 1, 1, 0);
    EXPECT_TRUE(dialog.m_cbCloseMode->isEnabled());
    dialog.m_rbCappedStaged->click();
    EXPECT_FALSE(dialog.m_cbCloseMode->isEnabled());
    dialog.m_rbIndependent->click();
    EXPECT_TRUE(dialog.m_cbCloseMode->isEnabled());
}

} // namespace
