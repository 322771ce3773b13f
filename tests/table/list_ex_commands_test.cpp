// The grid's editing commands as the user runs them from its menus and keys.

#include "grid_fixture.h"

#include "table/data_fill_dlg.h"
#include "app/list_input_dlg.h"
#include "table/get_data_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Runs the grid's command handlers against a grid with three data columns, with queued answers
// standing in for the user. A test fills rows, selects cells, queues the dialog, message box or
// menu answers the command will ask for, calls the handler, then reads back texts, notices,
// messages and beeps. Answers must be queued before the handler runs, because the question comes
// up inside the call. Texts start in column 1, since column 0 holds the row numbers, and an
// ordinary grid ends with one blank row.
class GridCommandsTest : public GridFixture {
protected:
    void SetUp() override
    {
        // The base set-up goes first, since the columns are added to the grid it prepares.
        GridFixture::SetUp();
        AddColumns({"A", "B", "C"});
    }

    // Undo steps available: how many times undo runs before it beeps.
    int UndoSteps()
    {
        // Counting is relative to the beeps so far, so earlier refusals in the same test do no
        // harm. The probe uses up the history: afterwards the grid shows its oldest snapshot and
        // one more beep is on record.
        const int beeps = Responder().BeepCount();
        int steps = 0;
        // The bound of 100 lies well above the greatest depth of 30, so it ends the loop just when
        // undo fails to beep at all.
        while (steps < 100) {
            m_grid.OnUndo();
            if (Responder().BeepCount() != beeps)
                break;
            ++steps;
        }
        return steps;
    }
};

// Pushes more snapshots than the history may hold and counts what is left, for a small, a large
// and an oversized table.
TEST_F(GridCommandsTest, UndoDepthFollowsTheTableSize)
{
    struct Case {
        int rows;
        int pushes;
        int kept;   // snapshots in the list
    };
    // depth = 10000 / (rows + 10) within 3..30; the list holds depth + 1 snapshots.
    const Case cases[] = {{100, 40, 31}, {5000, 10, 4}, {10001, 5, 0}};
    for (const Case& c : cases) {
        // One row fewer is filled than the case asks for, because the blank row at the end counts
        // towards the table size.
        FillNumbered(c.rows - 1);
        // The list and the position are reset together, so that snapshots of the case before
        // neither count nor leave the position pointing into an empty list.
        m_grid.m_arrUndo.RemoveAll();
        m_grid.m_nUndoPos = -1;
        for (int i = 0; i < c.pushes; ++i) {
            // Each push needs a new text: a push that finds nothing changed adds no snapshot.
            m_grid.SetCellText(0, 2, CString(std::to_string(i).c_str()));
            m_grid.PushUndo();
        }
        EXPECT_EQ(m_grid.m_arrUndo.GetSize(), c.kept) << c.rows << " rows";
        // The newest snapshot is the state on screen, so 31 snapshots give 30 steps back. The max
        // keeps an empty list at 0 instead of -1.
        EXPECT_EQ(UndoSteps(), std::max(c.kept - 1, 0)) << c.rows << " rows";
    }
}

// Growing past the row limit makes the next push fail, and the failed push must also throw away
// the snapshots taken before.
TEST_F(GridCommandsTest, AnUnrecordedChangeEmptiesTheHistory)
{
    FillNumbered(3);
    m_grid.PushUndo();
    m_grid.PushUndo();
    // 10000 numbered rows and the blank row make 10001, one above the limit.
    FillNumbered(10000);
    EXPECT_FALSE(m_grid.PushUndo()) << "above 10000 rows no snapshot is taken";
    EXPECT_TRUE(m_grid.m_arrUndo.IsEmpty()) << "older steps would skip over the change";
    // With the history gone undo can do nothing but beep, and the 10001 rows must stay as they
    // are.
    const int beeps = Responder().BeepCount();
    m_grid.OnUndo();
    EXPECT_EQ(Responder().BeepCount(), beeps + 1);
    EXPECT_EQ(m_grid.GetRowCount(), 10001);
}

// Walks back and forth through three states: the first fill, the odd texts, and the table after a
// row was deleted. A snapshot has to bring back rows and texts character for character.
TEST_F(GridCommandsTest, UndoAndRedoRestoreTextsExactly)
{
    Fill({{"1", "x"}, {"2", "y"}});
    m_grid.PushUndo();
    // Owners may set texts that the user cannot type: commas, outer blanks, escapes.
    m_grid.SetCellText(0, 1, "a,b");
    // Outer blanks, a comma and backslashes would be lost or split if a snapshot joined its cells
    // with a separator and did not protect them.
    m_grid.SetCellText(1, 2, " x ");
    m_grid.SetCellText(1, 3, "c:\\路径\\,");
    m_grid.PushUndo();
    const Texts changed1 = Column(1);
    const Texts changed2 = Column(2);
    const Texts changed3 = Column(3);

    // Column 0 in SelectCells stands for the whole row, so the delete takes row 1. No push follows
    // in the test: the undo below relies on the command having recorded the deletion itself.
    m_grid.SetCurCell(1, 1);
    m_grid.SelectCells(1, 0, 0);
    m_grid.OnDeleteRow();
    EXPECT_EQ(m_grid.GetRowCount(), 2);
    // Drops the notices of the selection and the deletion, so that the check after undo sees
    // undo's own notice alone.
    TakeNotices();

    m_grid.OnUndo();
    EXPECT_EQ(m_grid.GetRowCount(), 3) << "the deleted row is back";
    EXPECT_EQ(Column(1), changed1);
    EXPECT_EQ(Column(2), changed2);
    EXPECT_EQ(Column(3), changed3);
    EXPECT_EQ(TakeNotices(), (Codes{CListEx::NOTIFY_DATA_CHANGED}));

    // The second step reaches the first snapshot, where column 1 still reads 1 and 2.
    m_grid.OnUndo();
    EXPECT_EQ(Column(1), (Texts{"1", "2", ""}));
    m_grid.OnRedo();
    EXPECT_EQ(Column(1), changed1);
    EXPECT_EQ(Column(3), changed3);

    // A change pushed after two undos drops the redo steps; a push that changed nothing is no
    // step and drops none.
    m_grid.OnUndo();
    // The position is now at the oldest snapshot with later ones ahead of it. An idle push must
    // leave the list this long, whereas the push after the new text cuts the later ones off, and
    // redo then beeps.
    const int steps = m_grid.m_arrUndo.GetSize();
    m_grid.PushUndo();
    EXPECT_EQ(m_grid.m_arrUndo.GetSize(), steps);
    m_grid.SetCellText(0, 1, "new");
    m_grid.PushUndo();
    const int beeps = Responder().BeepCount();
    m_grid.OnRedo();
    EXPECT_EQ(Responder().BeepCount(), beeps + 1);
}

// Copy writes TAB between cells and a line feed after each row. Cut does the same and then empties
// what may be edited.
TEST_F(GridCommandsTest, CopyAndCutTheSelectedBlock)
{
    Fill({{"", "", ""}, {"", "a", "b"}, {"", "c", "d"}});
    // Type 13 makes column 3 read-only, which matters for cut but not for copy.
    m_grid.m_arrColAttrib[3].m_nType = 13;
    m_grid.OnEditCopy();
    EXPECT_EQ(Responder().ClipboardText(), CString()) << "nothing selected copies an empty text";

    // Flag 0 starts a new selection and 4 stretches it, as Shift does, giving rows 1 to 2 of
    // columns 2 and 3.
    m_grid.SelectCells(1, 2, 0);
    m_grid.SelectCells(2, 3, 4);
    m_grid.OnEditCopy();
    EXPECT_EQ(Responder().ClipboardText(), CString("a\tb\nc\td\n"));

    // Cut must not empty cells whose texts never reached the clipboard, or the data would be lost.
    Responder().SetClipboardOpenable(false);
    m_grid.OnEditCut();
    EXPECT_EQ(Column(2), (Texts{"", "a", "c", ""})) << "no clipboard, nothing emptied";
    Responder().SetClipboardOpenable(true);

    m_grid.OnEditCut();
    EXPECT_EQ(Responder().ClipboardText(), CString("a\tb\nc\td\n"));
    EXPECT_EQ(Column(2), (Texts{"", "", "", ""}));
    EXPECT_EQ(Column(3), (Texts{"", "b", "d", ""})) << "read-only cells are kept, as clear keeps them";
}

// A line feed in the clipboard text decides between the two ways of pasting: with one it is a
// block placed at a corner, without one it is a single value for all selected cells.
TEST_F(GridCommandsTest, PasteASingleValueIntoTheSelection)
{
    Fill({{"1", "1", "1"}, {"2", "2", "2"}});
    m_grid.m_arrColAttrib[2].m_nType = 13;
    m_grid.SelectCells(0, 1, 0);
    m_grid.SelectCells(1, 2, 4);
    // Flag 0 discards the block selected just above. The selection then spans row 0 and flag 8, as
    // Ctrl does, toggles its first cell.
    m_grid.SelectCells(0, 1, 0);
    m_grid.SelectCells(0, 3, 4);
    m_grid.SelectCells(0, 1, 8);
    SetClipboardText("9\r\n");
    m_grid.OnEditPaste();
    // "9\r\n" holds a line feed: a block of one line at the selection's corner.
    EXPECT_EQ(m_grid.GetCellText(0, 1), CString("9"));

    m_grid.SelectCells(0, 1, 0);
    m_grid.SelectCells(1, 3, 4);
    // No line feed here, so the x goes into the six selected cells except the two in read-only
    // column 2.
    SetClipboardText("x");
    m_grid.OnEditPaste();
    EXPECT_EQ(Column(1), (Texts{"x", "x", ""}));
    EXPECT_EQ(Column(2), (Texts{"1", "2", ""})) << "a read-only column gets nothing";
    EXPECT_EQ(Column(3), (Texts{"x", "x", ""}));
}

// One cell is selected and two lines of four fields are pasted. Yes lets the block grow past the
// selection as far as the table's columns go; No cuts it to the selected cell.
TEST_F(GridCommandsTest, PasteABlockBeyondTheSelection)
{
    struct Case {
        int answer;
        Texts row0;
        Texts row1;
    };
    const Case cases[] = {{IDYES, {"1", "2", "3"}, {"4", "5", "6"}}, {IDNO, {"1", "", ""}, {"", "", ""}}};
    for (const Case& c : cases) {
        // The second case expects blanks where the first one pasted 2 to 6, so the rows have to
        // start empty each time.
        Fill({{}, {}, {}});
        m_grid.SelectCells(0, 1, 0);
        SetClipboardText("1\t2\t3\t9\n4\t5\t6\t9\n");
        Responder().ClearEvents();
        // The expected text is queued with the answer, and the check after the paste that no
        // answer is left proves the question was asked.
        Responder().AnswerMessageBox(c.answer, "要粘贴的内容超出当前选择区域");
        m_grid.OnEditPaste();
        Responder().VerifyAllAnswersUsed();
        // Let past the selection, the column the table has no room for is named.
        const std::vector<CString> said = Responder().Messages();
        // Yes brings the question and then the note on the fourth column; No brings the question
        // alone. The assertion also guards the access to the second message below.
        ASSERT_EQ(said.size(), c.answer == IDYES ? 2u : 1u);
        if (c.answer == IDYES) {
            EXPECT_EQ(said[1], "粘贴内容有4列，表格只有3列，第4列未粘贴。");
        }
        EXPECT_EQ((Texts{m_grid.GetCellText(0, 1), m_grid.GetCellText(0, 2), m_grid.GetCellText(0, 3)}), c.row0);
        EXPECT_EQ((Texts{m_grid.GetCellText(1, 1), m_grid.GetCellText(1, 2), m_grid.GetCellText(1, 3)}), c.row1);
        // Two lines from row 0 fit into the three data rows, so neither answer adds a row.
        EXPECT_EQ(m_grid.GetRowCount(), 4);
    }

    // From the second column the table has room for two of the three fields.
    Fill({{}, {}, {}});
    m_grid.SelectCells(0, 2, 0);
    SetClipboardText("7\t8\t9\n");
    Responder().ClearEvents();
    Responder().AnswerMessageBox(IDYES, "要粘贴的内容超出当前选择区域");
    m_grid.OnEditPaste();
    Responder().VerifyAllAnswersUsed();
    EXPECT_EQ((Texts{m_grid.GetCellText(0, 1), m_grid.GetCellText(0, 2), m_grid.GetCellText(0, 3)}),
              (Texts{"", "7", "8"}));
    EXPECT_EQ(Responder().Messages().back(), "粘贴内容有3列，表格从第2列起只有2列，粘贴内容的第3列未粘贴。");
}

// The separator is chosen for each line: a line with a TAB is split at TABs, one without is split
// at commas. So the first line gives x_y and z, the second p and q.
TEST_F(GridCommandsTest, PasteSplitsLinesAtTabsOrCommas)
{
    Fill({{}, {}, {}});
    // With everything selected the block stays inside the selection and no question has to be
    // answered.
    m_grid.SelectCells(-1, 0, 0);
    SetClipboardText("x,y\tz\r\np,q\n");
    m_grid.OnEditPaste();
    EXPECT_EQ(m_grid.GetCellText(0, 1), CString("x_y")) << "a comma inside a TAB line is kept as _";
    EXPECT_EQ(m_grid.GetCellText(0, 2), CString("z"));
    EXPECT_EQ(m_grid.GetCellText(1, 1), CString("p"));
    EXPECT_EQ(m_grid.GetCellText(1, 2), CString("q"));

    // The anchor in row 0 and the current cell below: the block starts at row 0.
    m_grid.SelectCells(2, 3, 0);
    m_grid.SelectCells(0, 2, 4);
    SetClipboardText("k\tl\n");
    m_grid.OnEditPaste();
    EXPECT_EQ(m_grid.GetCellText(0, 2), CString("k"));
    EXPECT_EQ(m_grid.GetCellText(0, 3), CString("l"));
}

// Three lines pasted at the last of two data rows need two rows more. An ordinary grid grows for
// them, a fixed one takes what fits and says what was left out.
TEST_F(GridCommandsTest, PasteAtTheLastDataRowAddsRows)
{
    Fill({{"1"}, {"2"}});
    m_grid.SelectCells(1, 1, 0);
    SetClipboardText("a\nb\nc\n");
    Responder().AnswerMessageBox(IDYES);
    m_grid.OnEditPaste();
    EXPECT_EQ(Column(1), (Texts{"1", "a", "b", "c", ""})) << "one blank row stays at the end";

    m_grid.m_bFixedRows = TRUE;
    // Cuts the grid to the rows 1 and a. The clipboard still holds the three lines, of which just
    // the first has a row.
    m_grid.SetRowCount(2);
    m_grid.SelectCells(1, 1, 0);
    Responder().ClearEvents();
    m_grid.OnEditPaste();
    EXPECT_EQ(m_grid.GetRowCount(), 2) << "a fixed grid stops at its last row";
    EXPECT_EQ(m_grid.GetCellText(1, 1), CString("a"));
    ASSERT_FALSE(Responder().Messages().empty());
    // Counted from the row the paste starts at, the second: room for one of its three lines.
    EXPECT_EQ(Responder().Messages().back(), "粘贴内容有3行，表格从第2行起只有1行，粘贴内容的第2-3行未粘贴。");
}

// Hints are turned into data where a cell is empty, then everything selected is cleared, with the
// read-only column left alone by clear.
TEST_F(GridCommandsTest, ClearAndHintsToData)
{
    Fill({{"1", "2", "3"}, {"", "", ""}});
    m_grid.m_arrColAttrib[3].m_nType = 13;
    m_grid.m_arrColAttrib[1].m_strHint = "同上";
    // A hint set on one cell, in contrast to the column hint above it. It becomes the text 7.5,
    // while the 2 in the row above stays because that cell has no hint to take over.
    m_grid.SetCellHint(1, 2, "7.5");
    m_grid.SelectCells(-1, 0, 0);
    m_grid.OnHintsToData();
    EXPECT_EQ(Column(1), (Texts{"1", "", ""})) << "同上 stays a hint";
    EXPECT_EQ(Column(2), (Texts{"2", "7.5", ""}));
    m_grid.OnEditClear();
    EXPECT_EQ(Column(1), (Texts{"", "", ""}));
    EXPECT_EQ(Column(3), (Texts{"3", "", ""})) << "read-only cells are kept";
}

// Runs the row commands one after another on the same grid, so each expected list builds on the
// rows the step before left.
TEST_F(GridCommandsTest, RowCommands)
{
    FillNumbered(9);
    m_grid.SelectCells(0, 1, 0);
    TakeNotices();
    // The rows notice comes first; the current row's follows it.
    auto rowsNotice = [this] {
        const auto& notices = m_owner.notices;
        const bool rowFollows = notices.size() > 1 && notices.back().code == CListEx::NOTIFY_CUR_ROW_CHANGED;
        return notices[notices.size() - (rowFollows ? 2 : 1)];
    };
    // The new row goes in above the current one, so the blank is row 0 and the text 0 moves to row
    // 1.
    m_grid.OnInsertRow();
    ASSERT_EQ(rowsNotice().code, CListEx::NOTIFY_ROWS_INSERTED);
    EXPECT_EQ(rowsNotice().changedRows, (std::vector<int>{0}));
    EXPECT_EQ(Column(1)[0], CString());
    EXPECT_EQ(Column(1)[1], CString("0"));

    // Flag 8 adds whole rows to the selection. After the insertion rows 2, 3 and 7 hold 1, 2 and
    // 6, the texts missing from the list below. They are reported from the largest down, so an
    // owner can drop its own rows in that order without shifting those still to go.
    m_grid.SelectCells(2, 0, 0);
    m_grid.SelectCells(3, 0, 8);
    m_grid.SelectCells(7, 0, 8);
    m_grid.OnDeleteRow();
    ASSERT_EQ(rowsNotice().code, CListEx::NOTIFY_ROWS_DELETED);
    EXPECT_EQ(rowsNotice().changedRows, (std::vector<int>{7, 3, 2}));
    EXPECT_EQ(Column(1), (Texts{"", "0", "3", "4", "5", "7", "8", ""}));

    // Row 1 holds the text 0. It changes places with the blank row above and the current row goes
    // along with it.
    m_grid.SelectCells(1, 1, 0);
    m_grid.OnMoveRowUp();
    EXPECT_EQ(Column(1)[0], CString("0"));
    EXPECT_EQ(Column(1)[1], CString());
    EXPECT_EQ(m_grid.GetCurRow(), 0);

    // The copy is put below its source and becomes current, hence row 2.
    m_grid.SelectCells(1, 2, 0);
    m_grid.OnCopyInsertRow();
    EXPECT_EQ(m_grid.GetCurRow(), 2);
    EXPECT_EQ(Column(1)[2], CString()) << "a copy of the row above";

    const int beeps = Responder().BeepCount();
    // The last row is the blank one, so the last data row is at the count minus 2. Moving it down
    // would put data behind the blank row.
    m_grid.SelectCells(m_grid.GetRowCount() - 2, 1, 0);
    m_grid.OnMoveRowDown();
    EXPECT_EQ(Responder().BeepCount(), beeps + 1) << "the last data row cannot move down";

    m_grid.SelectCells(-1, 0, 0);
    m_grid.OnDeleteRow();
    EXPECT_EQ(m_grid.GetRowCount(), 1) << "the blank row is left";
}

// A fixed grid's row count belongs to its owner, so all five row commands must beep and leave the
// texts alone.
TEST_F(GridCommandsTest, FixedGridsRefuseRowCommands)
{
    m_grid.m_bFixedRows = TRUE;
    FillNumbered(3);
    m_grid.SelectCells(1, 1, 0);
    const int beeps = Responder().BeepCount();
    m_grid.OnInsertRow();
    m_grid.OnDeleteRow();
    m_grid.OnCopyInsertRow();
    m_grid.OnMoveRowUp();
    m_grid.OnMoveRowDown();
    EXPECT_EQ(Responder().BeepCount(), beeps + 5);
    EXPECT_EQ(Column(1), (Texts{"0", "1", "2"}));

    CRect cell;
    m_grid.GetCellRect(1, 1, &cell);
    m_grid.OnRButtonUp(0, cell.CenterPoint());
    // The row commands are tested as a range of ids. Clear and fill are let through by name, since
    // they change texts without needing to change the number of rows.
    for (const CMenu::Item& item : Responder().LastMenu())
        EXPECT_TRUE(item.id < CListEx::ID_GRID_INSERT_ROW || item.id > CListEx::ID_GRID_COPY_INSERT_ROW
                    || item.id == CListEx::ID_GRID_CLEAR || item.id == CListEx::ID_GRID_FILL_ROWS)
            << "row command " << item.id << " in a fixed grid's menu";
}

// Answers the fill dialog with its set-up kept, or changed by change.
void AnswerFill(std::function<void(CDataFillDlg&)> change = {})
{
    // The answer runs later, when OnFillRows opens the dialog, so change is captured by value and
    // does not depend on this call's argument. An empty function accepts the set-up the grid
    // proposed.
    Responder().AnswerDialog<CDataFillDlg>(IDOK, [change](CDataFillDlg& dialog) {
        if (change)
            change(dialog);
    });
}

// The dialog's proposal is accepted unchanged, so the results show what the title alone decides:
// titles with 桩号 step by 20, 编号 by 1, and 高程 repeats the value.
TEST_F(GridCommandsTest, FillIncrementsByTheColumnTitle)
{
    struct Case {
        const char* title;
        const char* start;
        Texts filled;
        int lastRow;
    };
    // A leading letter is kept while its number counts on, as K5 to K25. A single letter steps
    // through the alphabet: x reaches z in row 2, so the fill ends there and the text in row 3
    // survives.
    const Case cases[] = {
        {"中桩桩号", "100", {"100", "120", "140", "160"}, 3},
        {"桩号", "K5", {"K5", "K25", "K45", "K65"}, 3},
        {"编号", "A1", {"A1", "A2", "A3", "A4"}, 3},
        {"编号", "A", {"A", "B", "C", "D"}, 3},
        {"编号", "x", {"x", "y", "z", "末"}, 2},
        {"高程", "3.5", {"3.5", "3.5", "3.5", "3.5"}, 3},
    };
    for (const Case& c : cases) {
        m_grid.SetColumnTitle(1, c.title);
        Fill({{c.start}, {}, {}, {"末"}});
        m_grid.SelectCells(0, 1, 0);
        CString dialogColumn;
        // Capturing by reference works because the dialog is answered inside OnFillRows, while
        // dialogColumn still exists.
        AnswerFill([&dialogColumn](CDataFillDlg& dialog) { dialogColumn = dialog.m_strColumn; });
        m_grid.OnFillRows();
        Responder().VerifyAllAnswersUsed();
        EXPECT_EQ(dialogColumn, CString("1 ") + c.title);
        EXPECT_EQ(Column(1), (Texts{c.filled[0], c.filled[1], c.filled[2], c.filled[3], ""})) << c.title;
        EXPECT_EQ(m_grid.GetCurRow(), c.lastRow) << c.title;
    }
}

// Five rows are asked for, but Y has just one letter after it, so one row is written.
TEST_F(GridCommandsTest, FillOfLettersStopsAtZ)
{
    Fill({{"Y"}});
    m_grid.SelectCells(0, 1, 0);
    AnswerFill([](CDataFillDlg& dialog) {
        dialog.m_btnIncrement->click();
        dialog.m_cbInterval->setEditText("1");
        dialog.m_editRows->setText("5");
    });
    m_grid.OnFillRows();
    EXPECT_EQ(Column(1), (Texts{"Y", "Z", ""})) << "the fill ends where it would pass Z";
}

// The row count in the dialog does not include the starting row, which the three fills show for
// overwriting, inserting and a fixed grid.
TEST_F(GridCommandsTest, FillOverwriteInsertAndFixedRows)
{
    m_grid.SetColumnTitle(1, "桩号");
    Fill({{"0", "a"}, {"5", "b"}});
    m_grid.SelectCells(1, 1, 0);
    AnswerFill();
    m_grid.OnFillRows();
    EXPECT_EQ(Column(1), (Texts{"0", "5", "25", ""})) << "from the last data row one row is added";

    // Inserting 2 rows below the 0 gives 20 and 40 and pushes the 5 down. The row of the 25 never
    // had a text in column 2, so that stays blank.
    m_grid.SelectCells(0, 1, 0);
    AnswerFill([](CDataFillDlg& dialog) {
        dialog.m_btnInsert->click();
        dialog.m_editRows->setText("2");
        dialog.m_chkCopyOthers->setChecked(true);
    });
    m_grid.OnFillRows();
    EXPECT_EQ(Column(1), (Texts{"0", "20", "40", "5", "25", ""}));
    EXPECT_EQ(Column(2), (Texts{"a", "a", "a", "b", "", ""})) << "other columns copied from above";

    m_grid.m_bFixedRows = TRUE;
    Fill({{"0"}, {""}});
    m_grid.SelectCells(0, 1, 0);
    AnswerFill([](CDataFillDlg& dialog) {
        EXPECT_FALSE(dialog.m_btnInsert->isEnabled());
        // Five rows are asked for, yet one row lies below the start, so just 20 is written.
        dialog.m_editRows->setText("5");
    });
    m_grid.OnFillRows();
    EXPECT_EQ(Column(1), (Texts{"0", "20"})) << "a fixed grid writes only existing rows";
}

// Answering No to the question for 2500 rows must leave the data row and the blank row as they
// were.
TEST_F(GridCommandsTest, ALargeFillAsksFirst)
{
    Fill({{"1"}});
    m_grid.SelectCells(0, 1, 0);
    AnswerFill([](CDataFillDlg& dialog) { dialog.m_editRows->setText("2500"); });
    Responder().AnswerMessageBox(IDNO, "即将填充的行数为2500，数据量较大，是否继续？");
    m_grid.OnFillRows();
    Responder().VerifyAllAnswersUsed();
    EXPECT_EQ(m_grid.GetRowCount(), 2);
}

// Presses OK on dialogs driven by hand. A refused input shows one message and keeps the dialog
// open, an accepted one ends the session.
TEST_F(GridCommandsTest, FillDialogChecks)
{
    struct Case {
        int mode;
        const char* interval;
        const char* rows;
        const char* message;   // null: accepted
    };
    // The interval limit applies to its size, so -0.5 passes and 0.05 does not. In copy mode the
    // interval is not checked, so 0 passes. Row counts from 1 to 10000 pass, with both ends tried.
    const Case cases[] = {
        {0, "0.05", "10", "递增间隔不可小于0.1"}, {0, "-0.5", "10", nullptr}, {1, "0", "10", nullptr},
        {0, "1", "1", nullptr},                  {0, "1", "10000", nullptr}, {0, "1", "0", "填充行数要大于1"},
        {0, "1", "10001", "填充行数不可大于1万"}, {0, "abc", "1", "请输入一个数字。"},
        {0, "1", "2.5", "请输入一个整数。"},
    };
    for (const Case& c : cases) {
        CDataFillDlg dialog;
        dialog.BeginModalSession();
        (c.mode == 0 ? dialog.m_btnIncrement : dialog.m_btnCopy)->click();
        dialog.m_cbInterval->setEditText(c.interval);
        dialog.m_editRows->setText(c.rows);
        Responder().ClearEvents();
        dialog.OnOK();
        EXPECT_EQ(dialog.IsModalSessionEnded(), c.message == nullptr) << c.interval << " " << c.rows;
        if (c.message) {
            ASSERT_EQ(Responder().Messages().size(), 1u);
            EXPECT_EQ(Responder().Messages()[0], CString(c.message));
        }
    }
    CDataFillDlg empty;
    empty.m_strValue = "";
    empty.BeginModalSession();
    empty.OnOK();
    EXPECT_EQ(Responder().Messages().back(), CString("当前值必须输入"));

    // Copying needs no interval, so the box starts disabled and switching the mode must enable it
    // at once.
    CDataFillDlg copying;
    copying.m_nFillMode = 1;
    copying.BeginModalSession();
    EXPECT_FALSE(copying.m_cbInterval->isEnabled());
    copying.m_btnIncrement->click();
    EXPECT_TRUE(copying.m_cbInterval->isEnabled());
}

// The minimum is held against the absolute value, so -0.005 fails against 0.01 as 0.005 does,
// while 0.01 itself passes. A negative minimum lets 0 through.
TEST_F(GridCommandsTest, ValueDialogMinimum)
{
    struct Case {
        double minimum;
        const char* value;
        bool accepted;
    };
    const Case cases[] = {{0.01, "0.005", false}, {0.01, "-0.005", false}, {0.01, "0.01", true}, {-1.0, "0", true}};
    for (const Case& c : cases) {
        CGetDataDlg dialog;
        dialog.m_dMinAbs = c.minimum;
        dialog.BeginModalSession();
        dialog.m_editValue->setText(c.value);
        Responder().ClearEvents();
        dialog.OnOK();
        EXPECT_EQ(dialog.IsModalSessionEnded(), c.accepted) << c.value;
        if (!c.accepted) {
            EXPECT_EQ(Responder().Messages(), (std::vector<CString>{"输入的数值太小，请重输！"}));
        }
    }
}

// One queued No for each of the 13 commands, all used up at the end, shows that each asks. Copy is
// left out of the list because it changes nothing.
TEST_F(GridCommandsTest, LockedDocumentAsksBeforeEveryChange)
{
    Fill({{"1", "2"}, {"3", "4"}});
    m_grid.PushUndo();
    m_grid.SelectCells(0, 1, 0);
    m_doc.m_bLocked = TRUE;
    const char* question = "文件已锁定，解除锁定后才能进行本操作。\n是否解锁?";
    void (CListEx::*commands[])() = {&CListEx::OnUndo,       &CListEx::OnRedo,        &CListEx::OnEditCut,
                                     &CListEx::OnEditPaste,  &CListEx::OnEditClear,   &CListEx::OnHintsToData,
                                     &CListEx::OnInsertRow,  &CListEx::OnDeleteRow,   &CListEx::OnCopyInsertRow,
                                     &CListEx::OnMoveRowUp,  &CListEx::OnMoveRowDown, &CListEx::OnFillRows,
                                     &CListEx::OnEditDataGroup};
    SetClipboardText("x");
    for (auto command : commands) {
        Responder().AnswerMessageBox(IDNO, question);
        (m_grid.*command)();
    }
    Responder().VerifyAllAnswersUsed();
    EXPECT_EQ(Column(1), (Texts{"1", "3", ""})) << "No changes nothing";
    EXPECT_TRUE(m_doc.m_bLocked);

    m_grid.OnEditCopy();
    EXPECT_EQ(Responder().ClipboardText(), CString("1\n")) << "copy never asks";

    CRect cell;
    m_grid.GetCellRect(0, 1, &cell);
    m_grid.OnRButtonUp(0, cell.CenterPoint());
    const std::vector<CMenu::Item> menu = Responder().LastMenu();
    ASSERT_EQ(menu.size(), 2u);
    EXPECT_EQ(menu[0].label, CString("复制\tCtrl+C"));
    EXPECT_EQ(menu[1].label, CString("解锁文件"));

    Responder().AnswerMessageBox(IDYES, question);
    m_grid.OnEditClear();
    EXPECT_FALSE(m_doc.m_bLocked) << "Yes unlocks the project for later commands";
    // No answer is queued for this second clear: the document is unlocked by now, so it must run
    // without a question.
    m_grid.OnEditClear();
    EXPECT_EQ(Column(1), (Texts{"", "3", ""}));

    m_doc.m_bLocked = TRUE;
    // The choice is queued for the menu, and no message box answer goes with it.
    Responder().AnswerMenu(CListEx::ID_GRID_UNLOCK_FILE);
    m_grid.OnRButtonUp(0, cell.CenterPoint());
    EXPECT_FALSE(m_doc.m_bLocked) << "unlocking from the menu asks nothing";
}

// A cell's menu starts with the entries of its column, followed by a separator and the common
// commands. A column header has its own shorter menu.
TEST_F(GridCommandsTest, MenusOfCellsAndHeaders)
{
    Fill({{"1"}, {"2"}});
    m_grid.m_arrColAttrib[1].AddMenuItem(2100, "选择桩号");
    m_grid.SelectCells(0, 1, 0);
    CRect cell;
    m_grid.GetCellRect(0, 1, &cell);
    Responder().AnswerMenu(2100);
    m_grid.OnRButtonUp(0, cell.CenterPoint());
    std::vector<CMenu::Item> menu = Responder().LastMenu();
    ASSERT_GE(menu.size(), 3u);
    EXPECT_EQ(menu[0].label, CString("选择桩号"));
    EXPECT_TRUE(menu[1].separator);
    EXPECT_EQ(menu[2].label, CString("撤消\tCtrl+Z"));
    // Nothing has been pushed to the history yet, so undo is greyed.
    EXPECT_FALSE(menu[2].enabled);
    EXPECT_EQ(m_owner.commands, (std::vector<UINT>{2100})) << "the column command goes to the parent";

    CRect header;
    m_grid.GetHeaderCtrl()->GetItemRect(2, &header);
    m_grid.OnHeaderMouse(Qt::RightButton, 0, header.CenterPoint());
    EXPECT_TRUE(m_grid.IsCellSelected(1, 2)) << "the column is selected";
    menu = Responder().LastMenu();
    // Each menu item adds a label, a separator too, so the comparison also fixes the number and
    // order of the entries.
    Texts labels;
    for (const CMenu::Item& item : menu)
        labels.push_back(item.label);
    EXPECT_EQ(labels, (Texts{"撤消\tCtrl+Z", "恢复\tCtrl+Y", "剪切\tCtrl+X", "复制\tCtrl+C", "粘贴\tCtrl+V",
                             "清除数据\tDel", "删除行\tCtrl+D", "运算与查找"}));
}

} // namespace
