// The grid's table operations dialog: the selected-cell operations, find, filter and sort, their
// messages, the owner's notices and undo.

#include "grid_fixture.h"

#include "geometry/number_text.h"
#include "geometry/random_in_range.h"
#include "platform/codepage.h"
#include "table/list_calc_dlg.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// The dialog is opened through the grid's own command, as a user would open it, over a grid with
// the row numbers in column 0 and the data columns A and B. Tests fill the grid, type into the
// dialog's fields and call its handlers directly; results are read from the grid, the recorded
// messages and the owner's notices.
class ListCalcDlgTest : public GridFixture {
protected:
    void SetUp() override
    {
        GridFixture::SetUp();
        AddColumns({"A", "B"});
        m_grid.OnComputeAndFind();
        m_dialog = dynamic_cast<CListCalcDlg*>(m_grid.m_pCalcDlgWindow.data());
        // The cast gives null when the command made no such dialog. A fatal failure in SetUp keeps
        // the test body from running, so the tests can use the pointer unchecked.
        ASSERT_NE(m_dialog, nullptr);
        Responder().ClearEvents();
    }

    static void Type(QLineEdit* edit, const char* text) { edit->setText(ToQString(text)); }

    // The messages shown since the last call.
    std::vector<CString> TakeMessages()
    {
        // Copied before the clearing, which would empty the list. Clearing drops the recorded
        // events as a whole, so a beep count must be read on its own.
        std::vector<CString> messages = Responder().Messages();
        Responder().ClearEvents();
        return messages;
    }

    // Not owned here: the grid keeps the dialog, and the pointer stays good because hiding it does
    // not destroy it.
    CListCalcDlg* m_dialog = nullptr;
};

TEST_F(ListCalcDlgTest, TheCommandCreatesTheDialogOnceAndTheGridSetsItsList)
{
    EXPECT_EQ(m_dialog->m_pList, &m_grid);
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_FALSE(m_dialog->isModal());
    EXPECT_EQ(FromQString(m_dialog->windowTitle()), CString("运算与查找"));
    // The values at construction, shown in the fields.
    EXPECT_EQ(m_dialog->m_editConst->text(), "1");
    EXPECT_EQ(m_dialog->m_editRandMin->text(), "-0.01");
    EXPECT_EQ(m_dialog->m_editRandMax->text(), "0.01");
    EXPECT_EQ(m_dialog->m_cbDecimals->currentText(), "3");
    EXPECT_EQ(m_dialog->m_cbDecimals->count(), 7);
    EXPECT_EQ(m_dialog->m_editFilterMin->text(), "0");

    m_dialog->OnCancel();
    EXPECT_FALSE(m_dialog->isVisible()) << "退出 hides the dialog";
    // Typed while the dialog is hidden; the value must still be there when the command shows it
    // again.
    Type(m_dialog->m_editConst, "2.5");
    m_grid.OnComputeAndFind();
    EXPECT_EQ(m_grid.m_pCalcDlgWindow.data(), m_dialog) << "one dialog per grid";
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_EQ(m_dialog->m_editConst->text(), "2.5") << "the fields survive between uses";

    m_doc.m_bLocked = TRUE;
    m_dialog->hide();
    // Answering No leaves the project locked, and the command must then end without showing the
    // dialog.
    Responder().AnswerMessageBox(IDNO, "文件已锁定，请解锁后再使用本功能。\n是否解锁?");
    m_grid.OnComputeAndFind();
    EXPECT_FALSE(m_dialog->isVisible());
    Responder().VerifyAllAnswersUsed();

    // With the lock still on, the command would ask again, and no answer is queued for that.
    m_doc.m_bLocked = FALSE;
    m_grid.OnComputeAndFind();
    m_grid.Reset();
    EXPECT_FALSE(m_dialog->isVisible()) << "the grid's reset hides it";
}

TEST_F(ListCalcDlgTest, OperationsOnTheSelectedCells)
{
    struct Case {
        const char* name;
        // The handler and the field are pointers to members, so one loop can drive every operation
        // on the same dialog.
        void (CListCalcDlg::*handler)();
        const char* field;       // typed into the field the case names, when not null
        QLineEdit* CListCalcDlg::*edit;
        // An index into the drop-down, which here equals the number of decimals: index 2 gives
        // "2位".
        int decimals;
        Texts column1;           // rows 0-2 of column 1 after the operation
        const char* message;
    };
    // Adding a constant reaches each number in a cell, so "1.5;2" becomes "2.5;3", yet the message
    // counts cells: two, as the empty one is passed over. Negating and rounding count just the
    // cell that holds a single number.
    const Case cases[] = {
        {"constant 0", &CListCalcDlg::OnAddConstant, "0", &CListCalcDlg::m_editConst, 3,
         {"1.5;2", "", "2.346"}, "加常数不应为0"},
        {"constant 1", &CListCalcDlg::OnAddConstant, "1", &CListCalcDlg::m_editConst, 3,
         {"2.5;3", "", "3.346"}, "已为选中的 2 条数据加上常数 1"},
        // A cell that is no one number ("1.5;2", a name, a slip) is left as it is, never written
        // over with the number of its first digits.
        {"negate", &CListCalcDlg::OnNegate, nullptr, nullptr, 3, {"1.5;2", "", "-2.346"},
         "已为选中的 1 条数据变更为相反数。"},
        {"round to 2", &CListCalcDlg::OnRoundDecimals, nullptr, nullptr, 2, {"1.5;2", "", "2.35"},
         "已为选中的 1 条数据的小数保留为 2位。"},
        {"replace by nothing", &CListCalcDlg::OnReplaceText, "2", &CListCalcDlg::m_editFind, 3,
         {"1.5;", "", ".346"}, "已替换2处文本"},
    };
    for (const Case& c : cases) {
        Fill({{"1.5;2", "x"}, {"", "y"}, {"2.346", "z"}});
        m_grid.SelectCells(-1, 1, 0);   // column 1 only; row numbers and column 2 stay
        // Records the filled grid as the state that a single OnUndo must bring back.
        m_grid.PushUndo();
        const Texts before = Column(1);
        const Texts rowNumbers = Column(0);
        // Drops the notices caused by filling and selecting, so that those read later come from
        // the operation.
        TakeNotices();
        // The dialog lives through all the cases, so the constant and the replacement are set back
        // before a case types its own; otherwise the 0 of the first case would stay.
        Type(m_dialog->m_editConst, "1");
        Type(m_dialog->m_editReplace, "");
        if (c.field)
            Type(m_dialog->*c.edit, c.field);
        m_dialog->m_cbDecimals->setCurrentIndex(c.decimals);
        // Through a local pointer: GCC's sanitizers check the fixture behind m_dialog on a path
        // that never loaded it when the member-function pointer is not virtual.
        CListCalcDlg* dialog = m_dialog;
        (dialog->*c.handler)();

        const Texts after = Column(1);
        // The column has a fourth entry, the blank row at the end, which is left out of the
        // comparison.
        EXPECT_EQ(Texts(after.begin(), after.begin() + 3), c.column1) << c.name;
        EXPECT_EQ(Column(2), (Texts{"x", "y", "z", ""})) << c.name;
        EXPECT_EQ(Column(0), rowNumbers) << c.name;
        EXPECT_EQ(TakeMessages(), std::vector<CString>{c.message}) << c.name;
        // Adding 0 is refused and changes nothing, so it must send no notice, and there is no step
        // to undo.
        const bool changed = after != before;
        EXPECT_EQ(TakeNotices(), changed ? Codes{CListEx::NOTIFY_DATA_CHANGED} : Codes{}) << c.name;
        if (changed) {
            m_grid.OnUndo();
            EXPECT_EQ(Column(1), before) << c.name << ": one undo step";
        }
    }
}

TEST_F(ListCalcDlgTest, ReplaceCountsCellsAndFindSelectsTheFirstHit)
{
    Fill({{"abab ab", "ab"}, {"cd", ""}});
    m_grid.SelectCells(-1, 0, 0);
    Type(m_dialog->m_editFind, "ab");
    Type(m_dialog->m_editReplace, "X");
    m_dialog->OnFindText();
    EXPECT_TRUE(m_grid.IsCellSelected(0, 1));
    EXPECT_FALSE(m_grid.IsCellSelected(0, 2)) << "the found cell alone";
    // Finding left one cell selected. Replacing works on the selection, so both cells have to be
    // selected again first.
    m_grid.SelectCells(-1, 0, 0);
    m_dialog->OnReplaceText();
    // Three hits in this cell and one in the next make two in the message, because it counts
    // cells.
    EXPECT_EQ(m_grid.GetCellText(0, 1), CString("XX X"));
    EXPECT_EQ(m_grid.GetCellText(0, 2), CString("X"));
    // The text is nowhere in the grid, so replacing and finding each report it as not found; the
    // empty text after that gets a message of its own.
    Type(m_dialog->m_editFind, "zz");
    m_dialog->OnReplaceText();
    m_dialog->OnFindText();
    Type(m_dialog->m_editFind, "");
    m_dialog->OnFindText();
    EXPECT_EQ(TakeMessages(), (std::vector<CString>{"已替换2处文本", "未找到该文本", "未找到该文本",
                                                    "请先输入要查找的文本。"}));
}

TEST_F(ListCalcDlgTest, NothingSelectedOrOnlyEmptyCellsChangesNothing)
{
    Fill({{"1", ""}, {"2", ""}});
    // Column 2 holds empty cells alone. The numbers in column 1 are not selected and must stay.
    m_grid.SelectCells(-1, 2, 0);
    TakeNotices();
    m_dialog->OnAddConstant();
    m_dialog->OnAddRandom();
    m_dialog->OnNegate();
    m_dialog->OnRoundDecimals();
    const std::vector<CString> messages = TakeMessages();
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[0], CString("没有数据加上常数。\n请先选择要加上常数的单元格后再使用本功能。"));
    // Find returns 0 when the message begins with these words.
    for (const CString& message : messages)
        EXPECT_EQ(message.Find("没有数据"), 0) << message.GetString();
    EXPECT_TRUE(TakeNotices().empty());
    EXPECT_EQ(Column(1), (Texts{"1", "2", ""}));
}

TEST_F(ListCalcDlgTest, RandomRangeAndDecimals)
{
    Fill({{"10"}, {"20"}});
    m_grid.SelectCells(-1, 1, 0);
    Type(m_dialog->m_editRandMin, "-0.01");
    // The range is 0.0005 wide, less than the 0.001 required, so nothing may be added.
    Type(m_dialog->m_editRandMax, "-0.0095");
    m_dialog->OnAddRandom();
    EXPECT_EQ(TakeMessages(), std::vector<CString>{"随机数的最大值应至少大于最小值0.001，否则请选择加常数"});
    EXPECT_EQ(Column(1), (Texts{"10", "20", ""}));

    Type(m_dialog->m_editRandMax, "0");
    // One decimal is chosen, yet the results below have three; fewer would round away most of an
    // addition this small.
    m_dialog->m_cbDecimals->setCurrentIndex(1);
    SeedRandom(7);
    const double first = RandomInRange(-0.01, 0);
    const double second = RandomInRange(-0.01, 0);
    // Seeding again with the same number repeats the two draws, so the handler must get the first
    // for row 0 and the second for row 1. A single draw shared by both cells, or an extra one,
    // would break the match.
    SeedRandom(7);
    m_dialog->OnAddRandom();
    EXPECT_EQ(Column(1), (Texts{FormatDouble(10 + first, 3), FormatDouble(20 + second, 3), ""}))
        << "a fresh draw per cell, at least 3 decimals";
    EXPECT_EQ(TakeMessages(), std::vector<CString>{"已为选中的 2 条数据加上随机数。"});

    Type(m_dialog->m_editRandMin, "abc");
    m_dialog->OnAddRandom();
    EXPECT_EQ(TakeMessages(), std::vector<CString>{"请输入一个数字。"}) << "a field that is no number";
}

TEST_F(ListCalcDlgTest, FindMinimumAndMaximumOfTheCurrentColumn)
{
    Fill({{"3"}, {"7"}, {"7"}, {""}, {"-2"}, {"7"}, {"-2"}});
    m_grid.SetCurCell(0, 1);
    m_dialog->OnFindMax();
    // The 7 stands in rows 1, 2 and 5, and the search ends on the one furthest down.
    EXPECT_EQ(m_grid.GetCurRow(), 5) << "the lowest of equal maxima";
    EXPECT_TRUE(m_grid.IsCellSelected(5, 1));
    // Either search fills in both filter bounds, so the whole range of the column is ready for a
    // filter.
    EXPECT_EQ(m_dialog->m_editFilterMin->text(), "-2");
    EXPECT_EQ(m_dialog->m_editFilterMax->text(), "7");
    m_dialog->OnFindMin();
    EXPECT_EQ(m_grid.GetCurRow(), 6);

    Fill({});
    m_grid.SetCurCell(0, 1);
    m_dialog->OnFindMin();
    // With no data the bounds keep the values the search starts from, a minimum above its maximum,
    // which marks an empty range.
    EXPECT_EQ(m_dialog->m_dFilterMin, 1e20);
    EXPECT_EQ(m_dialog->m_dFilterMax, -1e20);
    // Column 0 holds the row numbers and cannot be searched. The single message below also shows
    // that the searches before it were silent.
    m_grid.SetCurCell(0, 0);
    m_dialog->OnFindMax();
    EXPECT_EQ(TakeMessages(), std::vector<CString>{"请先选择查找哪一列的最大值。"});
}

TEST_F(ListCalcDlgTest, FilterDeletesTheRowsOutsideTheRangeAndTellsTheOwner)
{
    Fill({{"0.5", "a"}, {"", "b"}, {"3", "c"}, {"1", "d"}, {"-1", "e"}});
    m_grid.PushUndo();
    const Texts before = Column(2);
    m_grid.SetCurCell(0, 1);
    TakeNotices();
    // From 0 to 0.05 is narrower than the 0.1 required, so the filter stops before it asks
    // anything.
    Type(m_dialog->m_editFilterMin, "0");
    Type(m_dialog->m_editFilterMax, "0.05");
    m_dialog->OnFilter();
    EXPECT_EQ(TakeMessages(), std::vector<CString>{"该过滤范围的最大值应至少大于最小值0.1"});

    Type(m_dialog->m_editFilterMin, "0.5");
    Type(m_dialog->m_editFilterMax, "1");
    Responder().AnswerMessageBox(IDYES);
    m_dialog->OnFilter();
    // The rows with 3, with -1 and with the empty cell go. Those with 0.5 and 1 lie exactly on the
    // bounds and stay.
    EXPECT_EQ(Column(2), (Texts{"a", "d", ""})) << "empty cells count as 0; the bounds stay";
    EXPECT_EQ(TakeMessages(),
              (std::vector<CString>{"即将对表格按当前列(标题：A)进行过滤，该列中如果数据大于1或小于0.5，"
                                    "则删除本行数据，\n是否继续？",
                                    "已过滤删除了3行数据"}));
    ASSERT_EQ(m_owner.notices.size(), 2u);
    EXPECT_EQ(m_owner.notices[0].code, CListEx::NOTIFY_ROWS_DELETED);
    // The rows carry their old numbers, from the bottom up, so an owner can delete its own in this
    // order without one deletion shifting the next.
    EXPECT_EQ(m_owner.notices[0].changedRows, (std::vector<int>{4, 2, 1}));
    EXPECT_EQ(m_owner.notices[1].code, CListEx::NOTIFY_DATA_CHANGED);
    EXPECT_EQ(m_grid.GetItemCount(), 3);
    TakeNotices();

    Responder().AnswerMessageBox(IDYES);
    m_dialog->OnFilter();
    EXPECT_EQ(TakeMessages().back(), CString("无数据超出过滤条件，未删除数据。"));
    // The second filter deleted nothing and must have added no undo step, or this undo would not
    // reach the full table.
    m_grid.OnUndo();
    EXPECT_EQ(Column(2), before) << "one undo step";

    m_grid.m_bFixedRows = TRUE;
    // The bounds are still 0.5 and 1, so the row with 5 would be deleted if the grid were not
    // fixed.
    Fill({{"5"}, {"0.7"}});
    TakeNotices();
    // Read as a difference, since the count may already hold earlier beeps. No answer is queued:
    // the refusal has to come before the question.
    const int beeps = Responder().BeepCount();
    m_dialog->OnFilter();
    EXPECT_EQ(Responder().BeepCount(), beeps + 1) << "a fixed grid never loses rows";
    EXPECT_EQ(Column(1), (Texts{"5", "0.7"}));
    EXPECT_TRUE(TakeNotices().empty());
    Responder().VerifyAllAnswersUsed();
}

TEST_F(ListCalcDlgTest, SortOrdersTheDataRowsByTheCurrentColumn)
{
    // A single data row is too few to sort, even though the blank row makes two.
    Fill({{"3"}});
    m_grid.SetCurCell(0, 1);
    m_dialog->OnSort();
    EXPECT_EQ(TakeMessages(), std::vector<CString>{"数据量太少不需排序。"});

    Fill({{"3", "c"}, {"", "z"}, {"-1", "a"}});
    m_grid.PushUndo();
    m_grid.SetCurCell(0, 2);
    TakeNotices();
    Responder().AnswerMessageBox(IDNO);
    m_dialog->OnSort();
    // After No the order stays. This first try was on column 2, which would have put the rows in
    // the order a, c, z.
    EXPECT_EQ(Column(1), (Texts{"3", "", "-1", ""}));
    Responder().AnswerMessageBox(IDYES);
    m_grid.SetCurCell(0, 1);
    m_dialog->OnSort();
    // The empty cell sorts as 0, between -1 and 3, while the blank row keeps its place at the end.
    EXPECT_EQ(Column(2), (Texts{"a", "z", "c", ""}));
    EXPECT_EQ(TakeMessages().back(), CString("即将对表格按当前列(标题：A)进行排序，会改变数据顺序。"
                                             "排序后如不合适，请及时撤销。\n是否继续？"));
    // One notice for the two tries: the refused sort sent none.
    EXPECT_EQ(TakeNotices(), Codes{CListEx::NOTIFY_DATA_CHANGED});
    m_grid.OnUndo();
    EXPECT_EQ(Column(2), (Texts{"c", "z", "a", ""}));
}

} // namespace
